// ScalePlane on the three planes of an I420 frame (a Y plane and two half-size chroma planes,
// the work of one I420 scale) under each processor-feature mask, beside a memcpy that moves as
// many bytes as the scale reads and writes: the memory-bandwidth limit for the same traffic.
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

// Times plane scaling against a plain copy for a fixed list of cases and reports the speed ratios.
// main registers a memcpy run and then one scaling run per feature mask for each case. A run
// borrows its buffers from FramesFor, notes the clock, loops, and passes the start time to Record,
// which keeps the fastest time per string key in Timings. Ratios are found through those same
// keys, so a live counter appears once its baseline has run, while PrintSummary works from the
// finished map.
struct FreeDeleter {
  void operator()(uint8_t* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

// aligned_alloc expects a size that is a multiple of the alignment, so the size is rounded up: 100
// bytes become (100 + 63) / 64 * 64 = 128. The fill covers the rounding tail too, and a given seed
// gives the same contents in each run. The process exits when memory runs out, so callers need no
// null check.
Buffer AllocateFilled(size_t size, uint32_t seed) {
  const size_t rounded = (size + 63) / 64 * 64;
  Buffer buffer(static_cast<uint8_t*>(std::aligned_alloc(64, rounded)));
  if (!buffer) {
    std::fprintf(stderr, "out of memory\n");
    std::exit(1);
  }
  for (size_t i = 0; i < rounded; ++i) {
    seed = seed * 1664525u + 1013904223u;
    buffer[i] = static_cast<uint8_t>(seed >> 24);
  }
  return buffer;
}

// Rounds up so that an odd luma size still has a chroma sample for its last column or row: 5 gives
// 3, 1080 gives 540.
inline int Half(int v) { return (v + 1) / 2; }

struct Case {
  int src_width, src_height, dst_width, dst_height;
  tarvex::FilterMode mode;
  const char* mode_name;
  std::string Name() const {
    return std::to_string(src_width) + "x" + std::to_string(src_height) + "->" +
           std::to_string(dst_width) + "x" + std::to_string(dst_height) + "/" + mode_name;
  }
  size_t SrcBytes() const {
    return static_cast<size_t>(src_width) * src_height +
           2 * static_cast<size_t>(Half(src_width)) * Half(src_height);
  }
  size_t DstBytes() const {
    return static_cast<size_t>(dst_width) * dst_height +
           2 * static_cast<size_t>(Half(dst_width)) * Half(dst_height);
  }
  // For 1920x1080 to 1280x720 this is 3110400 + 1382400 = 4492800 bytes. The copy moves half of
  // that, 2246400, because it both reads and writes what it moves.
  size_t Traffic() const { return SrcBytes() + DstBytes(); }
};

const Case kCases[] = {
    {1920, 1080, 1280, 720, tarvex::kScaleFilterBilinear, "bilinear"},
    {1920, 1080, 1280, 720, tarvex::kScaleFilterBox, "box"},
    {1920, 1080, 1280, 720, tarvex::kScaleFilterPoint, "point"},
    {1920, 1080, 960, 540, tarvex::kScaleFilterBilinear, "bilinear"},
    {1920, 1080, 960, 540, tarvex::kScaleFilterBox, "box"},
    {960, 540, 1920, 1080, tarvex::kScaleFilterBilinear, "bilinear"},
    {1920, 1080, 1440, 810, tarvex::kScaleFilterBilinear, "bilinear"},
};

struct Path {
  const char* name;
  int mask;
};

// Entry 0 must stay the reference, because Record and PrintSummary build the baseline key from
// kPaths[0].
const Path kPaths[] = {
    {"reference", 1},
#if TARVEX_HAS_X86
    {"ssse3", tarvex::kFeatureReady | tarvex::kFeatureX86 | tarvex::kFeatureSse2 |
                  tarvex::kFeatureSsse3},
#endif
    {"all", -1},
};

// The planes of one case, allocated once: Y, U, V packed one after another.
struct Frames {
  explicit Frames(const Case& c)
      : src(AllocateFilled(c.SrcBytes(), 1)),
        dst(AllocateFilled(c.DstBytes(), 2)),
        copy_src(AllocateFilled(c.Traffic() / 2, 3)),
        copy_dst(AllocateFilled(c.Traffic() / 2, 4)) {}
  Buffer src, dst, copy_src, copy_dst;  // memcpy of (source + destination bytes) / 2
};

// Buffers are made on first use and kept until the program ends, so repetitions of a case reuse
// the same memory and a case that is filtered out allocates nothing. The key includes the filter
// mode, so cases of equal size but different mode have separate buffers.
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
std::string ScaleKey(const Case& c, const Path& p) {
  return "ScalePlane/I420/" + c.Name() + "/" + p.name;
}

void Record(benchmark::State& state, const std::string& key, Clock::time_point start,
            const Case& c) {
  // Without iterations there is no time per iteration, and the division below would store a
  // meaningless best time.
  if (state.iterations() == 0) return;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double per_iteration = seconds / static_cast<double>(state.iterations());
  const auto best = Timings().find(key);
  // The map is updated before the ratios are taken, so a baseline run is compared with a best that
  // already includes it: its own ratio is at most 1.
  if (best == Timings().end() || per_iteration < best->second) Timings()[key] = per_iteration;
  const auto memcpy_time = Timings().find(MemcpyKey(c));
  if (memcpy_time != Timings().end()) {
    // A 200 us memcpy beside a 500 us scale gives 0.40.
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
    // Makes the compiler assume the copied bytes are read, so it can't drop repeated copies of
    // unchanged data.
    benchmark::ClobberMemory();
  }
  Record(state, MemcpyKey(c), start, c);
}

const char* KernelName(int flags) {
  // AVX2 is tested first, since a processor that has it also has SSSE3.
  if (flags & tarvex::kFeatureAvx2) return "AVX2";
  if (flags & tarvex::kFeatureSsse3) return "SSSE3";
  return "C";
}

void BM_ScalePlaneI420(benchmark::State& state, Case c, Path path) {
  Frames& f = FramesFor(c);
  // The returned flags are kept for the label, which is set after the mask has been lifted again.
  const int flags = tarvex::MaskCpuFlags(path.mask);
  const int sw = c.src_width, sh = c.src_height, dw = c.dst_width, dh = c.dst_height;
  const int csw = Half(sw), csh = Half(sh), cdw = Half(dw), cdh = Half(dh);
  uint8_t* const src_y = f.src.get();
  // The plane offsets must match the sum in SrcBytes. For 1920x1080, U starts at 2073600 and V at
  // 2592000, and V ends at 3110400, the size of the buffer.
  uint8_t* const src_u = src_y + static_cast<size_t>(sw) * sh;
  uint8_t* const src_v = src_u + static_cast<size_t>(csw) * csh;
  uint8_t* const dst_y = f.dst.get();
  uint8_t* const dst_u = dst_y + static_cast<size_t>(dw) * dh;
  uint8_t* const dst_v = dst_u + static_cast<size_t>(cdw) * cdh;
  const auto start = Clock::now();
  for (auto _ : state) {
    // The results are ORed together so that one DoNotOptimize covers the three calls.
    int result = tarvex::ScalePlane(src_y, sw, sw, sh, dst_y, dw, dw, dh, c.mode);
    result |= tarvex::ScalePlane(src_u, csw, csw, csh, dst_u, cdw, cdw, cdh, c.mode);
    result |= tarvex::ScalePlane(src_v, csw, csw, csh, dst_v, cdw, cdw, cdh, c.mode);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
  Record(state, ScaleKey(c, path), start, c);
  tarvex::MaskCpuFlags(-1);
  state.SetLabel(KernelName(flags));
}

void PrintSummary() {
  std::fprintf(stderr, "\nScalePlane (I420 planes) speed ratios, fastest runs (higher is faster):\n");
  const auto& t = Timings();
  for (const Case& c : kCases) {
    const auto memcpy_time = t.find(MemcpyKey(c));
    const auto ref_time = t.find(ScaleKey(c, kPaths[0]));
    for (const Path& path : kPaths) {
      const auto mine = t.find(ScaleKey(c, path));
      // A benchmark that a filter left out has no time, so its row is skipped.
      if (mine == t.end()) continue;
      std::fprintf(stderr, "  %-32s %-9s %9.1f us", c.Name().c_str(), path.name,
                   mine->second * 1e6);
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
    // The memcpy run is registered ahead of the scaling runs, and the reference is the first of
    // those, so in registration order both baselines are in Timings when the other paths look them
    // up.
    benchmark::RegisterBenchmark(MemcpyKey(c).c_str(), BM_Memcpy, c)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const Path& path : kPaths) {
      benchmark::RegisterBenchmark(ScaleKey(c, path).c_str(), BM_ScalePlaneI420, c, path)
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
