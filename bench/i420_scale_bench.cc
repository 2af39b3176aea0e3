// I420Scale (ScalePlane on a Y plane and two half-size chroma planes) under each
// processor-feature mask, beside a memcpy that moves as
// many bytes as the scale reads and writes: the memory-bandwidth limit for the same traffic.
//
// Counters: vs_ref = reference time / this time, vs_memcpy = memcpy time / this time (speed
// ratios; higher is faster), against the fastest baseline run so far for the same case. The
// closing summary compares fastest runs; --benchmark_repetitions=N steadies it on a busy
// machine.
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

// The planes of one case, allocated once: Y, U, V packed one after another.
CaseBuffers& BuffersFor(const Case& c) {
  return tarvex_bench::BuffersFor(c.Name(), c.SrcBytes(), c.DstBytes());
}

std::string MemcpyKey(const Case& c) { return "memcpy/" + c.Name(); }
std::string ScaleKey(const Case& c, const Path& p) {
  return "I420Scale/" + c.Name() + "/" + p.name;
}
RatioKeys Keys(const Case& c, const std::string& run) {
  return {run, ScaleKey(c, kPaths[0]), MemcpyKey(c)};
}

void BM_Memcpy(benchmark::State& state, Case c) {
  tarvex_bench::RunMemcpy(state, BuffersFor(c), Keys(c, MemcpyKey(c)), c.Traffic());
}

void BM_I420Scale(benchmark::State& state, Case c, Path path) {
  CaseBuffers& b = BuffersFor(c);
  const int flags = tarvex::MaskCpuFlags(path.mask);
  const int sw = c.src_width, sh = c.src_height, dw = c.dst_width, dh = c.dst_height;
  const int csw = Half(sw), csh = Half(sh), cdw = Half(dw), cdh = Half(dh);
  uint8_t* const src_y = b.src.get();
  uint8_t* const src_u = src_y + static_cast<size_t>(sw) * sh;
  uint8_t* const src_v = src_u + static_cast<size_t>(csw) * csh;
  uint8_t* const dst_y = b.dst.get();
  uint8_t* const dst_u = dst_y + static_cast<size_t>(dw) * dh;
  uint8_t* const dst_v = dst_u + static_cast<size_t>(cdw) * cdh;
  const double seconds = tarvex_bench::TimeIterations(state, [&] {
    const int result = tarvex::I420Scale(src_y, sw, src_u, csw, src_v, csw, sw, sh, dst_y, dw,
                                         dst_u, cdw, dst_v, cdw, dw, dh, c.mode);
    benchmark::DoNotOptimize(result);
  });
  tarvex_bench::Record(state, Keys(c, ScaleKey(c, path)), seconds, c.Traffic());
  tarvex::MaskCpuFlags(-1);
  state.SetLabel(tarvex_bench::KernelName(flags));
}

void PrintSummary() {
  std::fprintf(stderr, "\nI420Scale speed ratios, fastest runs (higher is faster):\n");
  for (const Case& c : kCases) {
    for (const Path& path : kPaths) {
      tarvex_bench::PrintRatioLine(32, c.Name(), path.name, Keys(c, ScaleKey(c, path)), true);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Case& c : kCases) {
    tarvex_bench::RegisterTimed(MemcpyKey(c), BM_Memcpy, c);
    for (const Path& path : kPaths) {
      tarvex_bench::RegisterTimed(ScaleKey(c, path), BM_I420Scale, c, path);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
