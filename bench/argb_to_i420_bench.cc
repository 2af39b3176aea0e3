// ARGBToI420 under each processor-feature mask, beside a memcpy that moves as many bytes
// (read plus written) as the conversion does: the memory-bandwidth limit for the same traffic.
//
// Counters: vs_ref = reference time / this time, vs_memcpy = memcpy time / this time (both are
// speed ratios; higher is faster), against the fastest baseline run so far at the same size;
// the registration order runs the baselines first. The closing summary compares fastest runs;
// --benchmark_repetitions=N steadies it on a busy machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "tarvex.h"

namespace {

using tarvex_bench::CaseBuffers;
using tarvex_bench::kPaths;
using tarvex_bench::Path;
using tarvex_bench::RatioKeys;

struct Size {
  int width, height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
  int ChromaWidth() const { return (width + 1) / 2; }
  int ChromaHeight() const { return (height + 1) / 2; }
  size_t BytesRead() const { return static_cast<size_t>(width) * height * 4; }
  size_t BytesWritten() const {
    return static_cast<size_t>(width) * height +
           2 * static_cast<size_t>(ChromaWidth()) * ChromaHeight();
  }
  size_t Traffic() const { return BytesRead() + BytesWritten(); }
};

const Size kSizes[] = {{1280, 720}, {1920, 1080}};

// The ARGB frame, and the Y, U and V planes packed one after another.
CaseBuffers& BuffersFor(const Size& size) {
  return tarvex_bench::BuffersFor(size.Name(), size.BytesRead(), size.BytesWritten());
}

std::string MemcpyName(const Size& size) { return "memcpy/" + size.Name(); }
std::string ConvertName(const Size& size, const Path& path) {
  return "ARGBToI420/" + size.Name() + "/" + path.name;
}
RatioKeys Keys(const Size& size, const std::string& run) {
  return {run, ConvertName(size, kPaths[0]), MemcpyName(size)};
}

void BM_Memcpy(benchmark::State& state, Size size) {
  tarvex_bench::RunMemcpy(state, BuffersFor(size), Keys(size, MemcpyName(size)),
                          size.Traffic());
}

void BM_ARGBToI420(benchmark::State& state, Size size, Path path) {
  CaseBuffers& b = BuffersFor(size);
  const int w = size.width, cw = size.ChromaWidth();
  uint8_t* const y = b.dst.get();
  uint8_t* const u = y + static_cast<size_t>(w) * size.height;
  uint8_t* const v = u + static_cast<size_t>(cw) * size.ChromaHeight();
  const int flags = tarvex::MaskCpuFlags(path.mask);
  const double seconds = tarvex_bench::TimeIterations(state, [&] {
    const int result =
        tarvex::ARGBToI420(b.src.get(), w * 4, y, w, u, cw, v, cw, w, size.height);
    benchmark::DoNotOptimize(result);
  });
  tarvex_bench::Record(state, Keys(size, ConvertName(size, path)), seconds, size.Traffic());
  tarvex::MaskCpuFlags(-1);
  state.SetLabel(tarvex_bench::KernelName(flags));
}

void PrintSummary() {
  std::fprintf(stderr, "\nARGBToI420 speed ratios, fastest runs (higher is faster):\n");
  for (const Size& size : kSizes) {
    for (const Path& path : kPaths) {
      tarvex_bench::PrintRatioLine(10, size.Name(), path.name,
                                   Keys(size, ConvertName(size, path)), false);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Size& size : kSizes) {
    tarvex_bench::RegisterTimed(MemcpyName(size), BM_Memcpy, size);
    for (const Path& path : kPaths) {
      tarvex_bench::RegisterTimed(ConvertName(size, path), BM_ARGBToI420, size, path);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
