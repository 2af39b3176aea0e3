# Shared by scripts/demo, scripts/test, scripts/bench and .ci/run (sourced, not run).
#
#   tarvex_bootstrap [m32] [clang] [fuzz] [aarch64] [peers] [python]
#
# Installs the build dependencies that are missing, with apt-get, and nothing else: cmake, g++,
# make, pkg-config, GoogleTest's sources (/usr/src/googletest) and Google Benchmark; with "m32",
# also g++-multilib unless g++ can already build and link 32-bit programs; with "clang", clang;
# with "fuzz", clang's libFuzzer and sanitizer runtimes (libclang-rt-dev); with "aarch64", clang,
# Debian's aarch64 cross binutils and C++ library (binutils-aarch64-linux-gnu,
# libstdc++-12-dev-arm64-cross) and qemu-user to run the programs; with "peers"
# (only scripts/bench asks), the development packages of the benchmark peers: FFmpeg's
# libswscale and OpenCV's core and imgproc; with "python", what the Python module builds and is
# tested with for Debian's interpreter: python3-dev, python3-numpy, python3-pybind11,
# python3-pytest and python3-opencv. Runs as root, or through sudo when that is there.
# Needs no terminal.

TARVEX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

tarvex_say() { printf 'tarvex: %s\n' "$*" >&2; }

# True when the Debian package is installed.
tarvex_has_package() {
  dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Packages whose files are absent, on stdout, one a line.
tarvex_missing_packages() {
  command -v cmake >/dev/null 2>&1 || echo cmake
  command -v g++ >/dev/null 2>&1 || echo g++
  command -v make >/dev/null 2>&1 || echo make
  command -v pkg-config >/dev/null 2>&1 || echo pkg-config
  [ -f /usr/src/googletest/CMakeLists.txt ] || echo googletest
  tarvex_has_package libbenchmark-dev || echo libbenchmark-dev
  local want package
  for want in "$@"; do
    case "$want" in
      m32) tarvex_can_build_m32 || echo g++-multilib ;;
      clang) command -v clang++ >/dev/null 2>&1 || echo clang ;;
      fuzz)
        command -v clang++ >/dev/null 2>&1 || echo clang
        tarvex_can_link_fuzzer || echo libclang-rt-dev
        ;;
      aarch64)
        # Not g++-aarch64-linux-gnu: Debian will not install it next to g++-multilib. clang
        # drives the same cross binutils and libraries instead.
        command -v clang++ >/dev/null 2>&1 || echo clang
        command -v aarch64-linux-gnu-ld >/dev/null 2>&1 || echo binutils-aarch64-linux-gnu
        tarvex_can_cross_aarch64 || echo libstdc++-12-dev-arm64-cross
        command -v qemu-aarch64 >/dev/null 2>&1 || echo qemu-user
        ;;
      python)
        for package in python3-dev python3-numpy python3-pybind11 python3-pytest python3-opencv; do
          tarvex_has_package "$package" || echo "$package"
        done
        ;;
      peers)
        for package in libswscale-dev libopencv-core-dev libopencv-imgproc-dev; do
          tarvex_has_package "$package" || echo "$package"
        done
        ;;
    esac
  done
}

# True when g++ builds and links a 32-bit C++ program that uses the standard library.
tarvex_can_build_m32() {
  command -v g++ >/dev/null 2>&1 || return 1
  local dir rc
  dir="$(mktemp -d)"
  printf '#include <string>\nint main() { std::string s("x"); return static_cast<int>(s.size()) - 1; }\n' \
    >"$dir/probe.cc"
  g++ -m32 -o "$dir/probe" "$dir/probe.cc" >/dev/null 2>&1
  rc=$?
  rm -rf "$dir"
  return $rc
}

# True when clang++ builds and links a C++ program for aarch64-linux-gnu.
tarvex_can_cross_aarch64() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local dir rc
  dir="$(mktemp -d)"
  printf '#include <string>\nint main() { std::string s("x"); return static_cast<int>(s.size()) - 1; }\n' \
    >"$dir/probe.cc"
  clang++ --target=aarch64-linux-gnu -o "$dir/probe" "$dir/probe.cc" >/dev/null 2>&1
  rc=$?
  rm -rf "$dir"
  return $rc
}

# True when clang++ links a libFuzzer program.
tarvex_can_link_fuzzer() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local dir rc
  dir="$(mktemp -d)"
  printf '#include <stddef.h>\n#include <stdint.h>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
    >"$dir/probe.cc"
  clang++ -fsanitize=fuzzer,address,undefined -o "$dir/probe" "$dir/probe.cc" >/dev/null 2>&1
  rc=$?
  rm -rf "$dir"
  return $rc
}

tarvex_bootstrap() {
  local missing
  missing="$(tarvex_missing_packages "$@" | tr '\n' ' ')"
  missing="${missing% }"
  [ -z "$missing" ] && return 0

  if ! command -v apt-get >/dev/null 2>&1; then
    tarvex_say "missing build dependencies: $missing"
    tarvex_say "this machine has no apt-get; install them with its package manager and run again"
    return 1
  fi
  local -a as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      tarvex_say "missing build dependencies: $missing"
      tarvex_say "run as root, or install them: apt-get install $missing"
      return 1
    fi
    # Without a terminal sudo cannot ask for a password: fail at once instead of hanging.
    if [ -t 0 ]; then as_root=(sudo); else as_root=(sudo -n); fi
  fi

  tarvex_say "installing build dependencies: $missing"
  export DEBIAN_FRONTEND=noninteractive
  local -a apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q
                -o DPkg::Lock::Timeout=600)
  # One package-list refresh per run, however many times this is called.
  local log
  log="$(mktemp)"
  if [ -z "${TARVEX_APT_UPDATED:-}" ]; then
    "${apt[@]}" update >"$log" 2>&1 || {
      cat "$log"; rm -f "$log"; tarvex_say "apt-get update failed"; return 1; }
    export TARVEX_APT_UPDATED=1
  fi
  # shellcheck disable=SC2086
  "${apt[@]}" install --no-install-recommends $missing >"$log" 2>&1 || {
    cat "$log"; rm -f "$log"; tarvex_say "apt-get install failed: $missing"; return 1; }
  rm -f "$log"

  missing="$(tarvex_missing_packages "$@" | tr '\n' ' ')"
  if [ -n "${missing% }" ]; then
    tarvex_say "still missing after install: $missing"
    return 1
  fi
}

# Parallel jobs: TARVEX_JOBS, else every processor.
tarvex_jobs() {
  if [ -n "${TARVEX_JOBS:-}" ]; then echo "$TARVEX_JOBS"; else nproc 2>/dev/null || echo 2; fi
}
