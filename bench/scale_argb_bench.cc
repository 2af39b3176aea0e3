// ARGBScale at common video sizes under each processor-feature mask, beside a memcpy that moves
// as many bytes as the scale reads and writes (source plus destination frame): the
// memory-bandwidth limit for the same traffic.
//
// Counters: vs_ref = reference time / this time, vs_memcpy = memcpy time / this time (speed
// ratios; higher is faster), against the fastest baseline run so far for the same case. The
// closing summary compares fastest runs; --benchmark_repetitions=N steadies it on a busy
// machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "tarvex.h"

namespace {

// Memory from std::aligned_alloc must go back through std::free; the default deleter of unique_ptr
// would use delete[].
struct FreeDeleter {
  void operator()(uint8_t* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

Buffer AllocateFilled(size_t size, uint32_t seed) {
  // Rounds up to a multiple of the 64-byte alignment, as aligned_alloc expects: 100 becomes 163 /
  // 64 * 64 = 128.
  const size_t rounded = (size + 63) / 64 * 64;
  Buffer buffer(static_cast<uint8_t*>(std::aligned_alloc(64, rounded)));
  if (!buffer) {
    std::fprintf(stderr, "out of memory\n");
    std::exit(1);
  }
  for (size_t i = 0; i < rounded; ++i) {
    // Unsigned arithmetic wraps, so a given seed repeats the same bytes on every run. The top byte
    // is used because the low bits of such a generator repeat after short cycles.
    seed = seed * 1664525u + 1013904223u;
    buffer[i] = static_cast<uint8_t>(seed >> 24);
  }
  return buffer;
}

struct Case {
  int src_width, src_height, dst_width, dst_height;
  tarvex::FilterMode mode;
  const char* mode_name;
  // Also serves as the key for frames and timings, so two cases of equal size must differ in
  // mode_name.
  std::string Name() const {
    return std::to_string(src_width) + "x" + std::to_string(src_height) + "->" +
           std::to_string(dst_width) + "x" + std::to_string(dst_height) + "/" + mode_name;
  }
  // The cast comes first so that the whole product is computed in size_t.
  size_t SrcBytes() const { return static_cast<size_t>(src_width) * src_height * 4; }
  size_t DstBytes() const { return static_cast<size_t>(dst_width) * dst_height * 4; }
  // For 1920x1080 to 1280x720 this is 8,294,400 + 3,686,400 = 11,980,800 bytes. The memcpy copies
  // half, 5,990,400, which it both reads and writes.
  size_t Traffic() const { return SrcBytes() + DstBytes(); }
};

const Case kCases[] = {
    {1920, 1080, 1280, 720, tarvex::kScaleFilterBilinear, "bilinear"},
    {1920, 1080, 1280, 720, tarvex::kScaleFilterLinear, "linear"},
    {1920, 1080, 1280, 720, tarvex::kScaleFilterPoint, "point"},
    {1920, 1080, 960, 540, tarvex::kScaleFilterBilinear, "bilinear"},
    {1920, 1080, 960, 540, tarvex::kScaleFilterBox, "box"},
    {1280, 720, 1920, 1080, tarvex::kScaleFilterBilinear, "bilinear"},
};

struct Path {
  const char* name;
  int mask;
};

// The reference entry must stay first: kPaths[0] is the baseline of every vs_ref ratio.
const Path kPaths[] = {
    {"reference", 1},
#if TARVEX_HAS_X86
    {"ssse3", tarvex::kFeatureReady | tarvex::kFeatureX86 | tarvex::kFeatureSse2 |
                  tarvex::kFeatureSsse3},
#endif
    {"all", -1},
};

// The frames of one case, allocated once.
struct Frames {
  explicit Frames(const Case& c)
      : src(AllocateFilled(c.SrcBytes(), 1)),
        dst(AllocateFilled(c.DstBytes(), 2)),
        copy_src(AllocateFilled(c.Traffic() / 2, 3)),
        copy_dst(AllocateFilled(c.Traffic() / 2, 4)) {}
  Buffer src, dst, copy_src, copy_dst;  // memcpy of (source + destination bytes) / 2
};

// The map holds pointers, so a returned reference stays valid as further cases are added. Memcpy
// and all scale paths of a case share one set of frames.
Frames& FramesFor(const Case& c) {
  static std::map<std::string, std::unique_ptr<Frames>> frames;
  std::unique_ptr<Frames>& f = frames[c.Name()];
  if (!f) f.reset(new Frames(c));
  return *f;
}

// Fastest seconds per iteration seen for each benchmark, by name.
std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

using Clock = std::chrono::steady_clock;

std::string MemcpyKey(const Case& c) { return "memcpy/" + c.Name(); }
// The same string is the registered benchmark name and the key in Timings().
std::string ScaleKey(const Case& c, const Path& p) {
  return "ARGBScale/" + c.Name() + "/" + p.name;
}

// Keeps the fastest time per iteration under key and derives the ratios from it. The caller takes
// start just before its loop, so setup such as masking is not counted.
void Record(benchmark::State& state, const std::string& key, Clock::time_point start,
            const Case& c) {
  // Avoids dividing by zero when the loop never ran.
  if (state.iterations() == 0) return;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double per_iteration = seconds / static_cast<double>(state.iterations());
  const auto best = Timings().find(key);
  // The best time is updated before the ratios are computed, so a baseline compared with itself
  // reaches 1 at most: a best of 2 ms against 2.5 ms now gives 0.8.
  if (best == Timings().end() || per_iteration < best->second) Timings()[key] = per_iteration;
  const auto memcpy_time = Timings().find(MemcpyKey(c));
  // The ratio is left out until the baseline has run, as happens when a filter excludes it.
  if (memcpy_time != Timings().end()) {
    state.counters["vs_memcpy"] = memcpy_time->second / per_iteration;
  }
  const auto ref_time = Timings().find(ScaleKey(c, kPaths[0]));
  if (ref_time != Timings().end()) state.counters["vs_ref"] = ref_time->second / per_iteration;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(c.Traffic()));
}

void BM_Memcpy(benchmark::State& state, Case c) {
  Frames& f = FramesFor(c);
  const auto start = Clock::now();
  for (auto _ : state) {
    std::memcpy(f.copy_dst.get(), f.copy_src.get(), c.Traffic() / 2);
    benchmark::DoNotOptimize(f.copy_dst.get());
    benchmark::ClobberMemory();
  }
  Record(state, MemcpyKey(c), start, c);
}

const char* KernelName(int flags) {
  // AVX2 is tested first because a mask that allows it can include SSSE3 as well.
  if (flags & tarvex::kFeatureAvx2) return "AVX2";
  if (flags & tarvex::kFeatureSsse3) return "SSSE3";
  return "C";
}

void BM_ARGBScale(benchmark::State& state, Case c, Path path) {
  Frames& f = FramesFor(c);
  // The mask stays in force until the reset after the loop. The returned flags choose the label,
  // so it reflects the features left after masking rather than the path's name.
  const int flags = tarvex::MaskCpuFlags(path.mask);
  const auto start = Clock::now();
  for (auto _ : state) {
    // Strides are in bytes, four per ARGB pixel, with no row padding.
    const int result = tarvex::ARGBScale(f.src.get(), c.src_width * 4, c.src_width,
                                         c.src_height, f.dst.get(), c.dst_width * 4,
                                         c.dst_width, c.dst_height, c.mode);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
  Record(state, ScaleKey(c, path), start, c);
  tarvex::MaskCpuFlags(-1);
  state.SetLabel(KernelName(flags));
}

// Compares the fastest runs once everything has finished, so unlike the counters it does not
// depend on run order. Paths without a timing are skipped, and a missing baseline drops just its
// own ratio.
void PrintSummary() {
  std::fprintf(stderr, "\nARGBScale speed ratios, fastest runs (higher is faster):\n");
  const auto& t = Timings();
  for (const Case& c : kCases) {
    const auto memcpy_time = t.find(MemcpyKey(c));
    const auto ref_time = t.find(ScaleKey(c, kPaths[0]));
    for (const Path& path : kPaths) {
      const auto mine = t.find(ScaleKey(c, path));
      if (mine == t.end()) continue;
      std::fprintf(stderr, "  %-32s %-9s", c.Name().c_str(), path.name);
      if (ref_time != t.end()) {
        std::fprintf(stderr, "  %5.2fx reference", ref_time->second / mine->second);
      }
      if (memcpy_time != t.end()) {
        std::fprintf(stderr, "  %5.2fx memcpy", memcpy_time->second / mine->second);
      }
      std::fprintf(stderr, "\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Case& c : kCases) {
    // Memcpy is registered ahead of the scale paths, and the reference path leads those, so in
    // registration order both baselines exist when later runs need them.
    benchmark::RegisterBenchmark(MemcpyKey(c).c_str(), BM_Memcpy, c)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const Path& path : kPaths) {
      benchmark::RegisterBenchmark(ScaleKey(c, path).c_str(), BM_ARGBScale, c, path)
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
