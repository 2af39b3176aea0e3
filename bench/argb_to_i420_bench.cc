// ARGBToI420 under each processor-feature mask, beside a memcpy that moves as many bytes
// (read plus written) as the conversion does: the memory-bandwidth limit for the same traffic.
//
// Counters: vs_ref = reference time / this time, vs_memcpy = memcpy time / this time (both are
// speed ratios; higher is faster), against the fastest baseline run so far at the same size;
// the registration order runs the baselines first. The closing summary compares fastest runs;
// --benchmark_repetitions=N steadies it on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tarvex.h"

namespace {

struct FreeDeleter {
  void operator()(uint8_t* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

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

struct Frame {
  int width, height, chroma_width, chroma_height;
  size_t bytes_read, bytes_written;
  Buffer argb, y, u, v;
  Buffer copy_src, copy_dst;  // memcpy of (bytes_read + bytes_written) / 2 bytes

  Frame(int w, int h)
      : width(w),
        height(h),
        chroma_width((w + 1) / 2),
        chroma_height((h + 1) / 2),
        bytes_read(static_cast<size_t>(w) * h * 4),
        bytes_written(static_cast<size_t>(w) * h +
                      2 * static_cast<size_t>(chroma_width) * chroma_height),
        argb(AllocateFilled(bytes_read, 1)),
        y(AllocateFilled(static_cast<size_t>(w) * h, 2)),
        u(AllocateFilled(static_cast<size_t>(chroma_width) * chroma_height, 3)),
        v(AllocateFilled(static_cast<size_t>(chroma_width) * chroma_height, 4)),
        copy_src(AllocateFilled(CopyBytes(), 5)),
        copy_dst(AllocateFilled(CopyBytes(), 6)) {}

  size_t CopyBytes() const { return (bytes_read + bytes_written) / 2; }
  size_t Traffic() const { return bytes_read + bytes_written; }
};

struct Size {
  int width, height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

const Size kSizes[] = {{1280, 720}, {1920, 1080}};

struct Path {
  const char* name;
  int mask;
};

const Path kPaths[] = {
    {"reference", 1},
#if TARVEX_HAS_X86
    {"ssse3", tarvex::kFeatureReady | tarvex::kFeatureX86 | tarvex::kFeatureSse2 |
                  tarvex::kFeatureSsse3},
#endif
    {"all", -1},
};

Frame& FrameFor(const Size& size) {
  static std::map<std::string, std::unique_ptr<Frame>> frames;
  std::unique_ptr<Frame>& frame = frames[size.Name()];
  if (!frame) frame.reset(new Frame(size.width, size.height));
  return *frame;
}

// Fastest seconds per iteration seen for each benchmark, by name: the least disturbed by other
// work on the machine.
std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

using Clock = std::chrono::steady_clock;

void Record(benchmark::State& state, const std::string& key, Clock::time_point start,
            const std::string& size_name) {
  if (state.iterations() == 0) return;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double per_iteration = seconds / static_cast<double>(state.iterations());
  const auto best = Timings().find(key);
  if (best == Timings().end() || per_iteration < best->second) Timings()[key] = per_iteration;
  const auto memcpy_time = Timings().find("memcpy/" + size_name);
  if (memcpy_time != Timings().end()) {
    state.counters["vs_memcpy"] = memcpy_time->second / per_iteration;
  }
  const auto ref_time = Timings().find("ARGBToI420/" + size_name + "/reference");
  if (ref_time != Timings().end()) state.counters["vs_ref"] = ref_time->second / per_iteration;
}

void BM_Memcpy(benchmark::State& state, Size size) {
  Frame& f = FrameFor(size);
  const auto start = Clock::now();
  for (auto _ : state) {
    std::memcpy(f.copy_dst.get(), f.copy_src.get(), f.CopyBytes());
    benchmark::DoNotOptimize(f.copy_dst.get());
    benchmark::ClobberMemory();
  }
  Record(state, "memcpy/" + size.Name(), start, size.Name());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.Traffic()));
}

const char* KernelName(int flags) {
  if (flags & tarvex::kFeatureAvx2) return "AVX2";
  if (flags & tarvex::kFeatureSsse3) return "SSSE3";
  return "C";
}

void BM_ARGBToI420(benchmark::State& state, Size size, Path path) {
  Frame& f = FrameFor(size);
  const int flags = tarvex::MaskCpuFlags(path.mask);
  const auto start = Clock::now();
  for (auto _ : state) {
    const int result = tarvex::ARGBToI420(f.argb.get(), f.width * 4, f.y.get(), f.width,
                                          f.u.get(), f.chroma_width, f.v.get(),
                                          f.chroma_width, f.width, f.height);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
  Record(state, std::string("ARGBToI420/") + size.Name() + "/" + path.name, start, size.Name());
  tarvex::MaskCpuFlags(-1);
  state.SetLabel(KernelName(flags));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.Traffic()));
}

void PrintSummary() {
  std::fprintf(stderr, "\nARGBToI420 speed ratios, fastest runs (higher is faster):\n");
  for (const Size& size : kSizes) {
    const auto& t = Timings();
    const auto memcpy_time = t.find("memcpy/" + size.Name());
    const auto ref_time = t.find("ARGBToI420/" + size.Name() + "/reference");
    for (const Path& path : kPaths) {
      const auto mine = t.find("ARGBToI420/" + size.Name() + "/" + path.name);
      if (mine == t.end()) continue;
      std::fprintf(stderr, "  %-10s %-9s", size.Name().c_str(), path.name);
      if (ref_time != t.end()) std::fprintf(stderr, "  %5.2fx reference", ref_time->second / mine->second);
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
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark(("memcpy/" + size.Name()).c_str(), BM_Memcpy, size)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const Path& path : kPaths) {
      benchmark::RegisterBenchmark(
          (std::string("ARGBToI420/") + size.Name() + "/" + path.name).c_str(), BM_ARGBToI420,
          size, path)
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
