#!/usr/bin/env bash
# The whole converter on a 1920x1080 clip of 60 frames beside ffmpeg doing the same conversion
# (-sws_flags bilinear) in the same run: NV12 to 1280x720 I420, and Y4M I420 to 1280x720 ARGB,
# on one thread (tarvex-convert -j 1, ffmpeg -threads 1) and on four (-j 4, -threads 4).
# Prints a markdown table of frames per second (best of three runs each). Skipped, saying so,
# when ffmpeg is absent.
#
#   bench/converter_clips.sh [build directory with tools/ built]   (default build-native)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-native}" && pwd)"
convert="$build/tools/converter/tarvex-convert"
make_clip="$build/tools/make_clip/tarvex-make-clip"
for tool in "$convert" "$make_clip"; do
  [ -x "$tool" ] || { echo "converter_clips: $tool is not built" >&2; exit 1; }
done
if ! command -v ffmpeg >/dev/null 2>&1; then
  echo "converter_clips: ffmpeg is not installed: benchmark skipped"
  exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tarvex_clips_XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$make_clip" clip.1920x1080_ARGB.raw 1920 1080 60 >/dev/null
"$convert" clip.1920x1080_ARGB.raw clip.1920x1080_NV12.yuv clip.1920x1080.y4m

frames=60
# Best wall-clock seconds of three runs of a command.
best_seconds() {
  local best="" t
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}
fps() { echo "scale=1; $frames / $1" | bc -l; }

row() {  # name, tarvex args..., --, ffmpeg args...
  local name="$1"; shift
  local tv=() ff=()
  while [ "$1" != "--" ]; do tv+=("$1"); shift; done
  shift
  ff=("$@")
  for threads in 1 4; do
    local t f
    t=$(best_seconds "$convert" -j "$threads" "${tv[@]}")
    f=$(best_seconds ffmpeg -v error -y -threads "$threads" -filter_threads "$threads" "${ff[@]}")
    printf '| %s | %d | %s | %s | %.2fx |\n' "$name" "$threads" "$(fps "$t")" "$(fps "$f")" \
      "$(echo "$f / $t" | bc -l)"
  done
}

echo "| Conversion (60 frames of 1920x1080) | Threads | tarvex-convert fps | ffmpeg fps | ratio |"
echo "|---|---|---|---|---|"
row "NV12 to 1280x720 I420" clip.1920x1080_NV12.yuv out.1280x720_I420.yuv -- \
  -f rawvideo -pix_fmt nv12 -s 1920x1080 -i clip.1920x1080_NV12.yuv -sws_flags bilinear \
  -s 1280x720 -pix_fmt yuv420p -f rawvideo out_ff.yuv
row "Y4M I420 to 1280x720 ARGB" clip.1920x1080.y4m out.1280x720_ARGB.raw -- \
  -i clip.1920x1080.y4m -sws_flags bilinear -s 1280x720 -pix_fmt bgra -f rawvideo out_ff.raw
echo
echo "Processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
echo "ffmpeg: $(ffmpeg -version | head -n1)"
