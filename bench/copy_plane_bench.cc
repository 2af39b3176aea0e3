// CopyPlane on a 1920 x 1080 plane under each processor flag mask, beside memcpy of the same
// bytes (the memory-bandwidth limit). After the usual table it prints each run's time as a
// ratio to the matching memcpy run.
#include <benchmark/benchmark.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPaddedStride = 2048;

using tarvex_bench::kMaskAll;
using tarvex_bench::kMaskReference;
using tarvex_bench::kMaskSse2;
using tarvex_bench::Path;

constexpr int kAvx = kMaskSse2 | tarvex::kFeatureSsse3 | tarvex::kFeatureSse41 |
                     tarvex::kFeatureSse42 | tarvex::kFeatureAvx;
// The string-move kernel replaces every other copy when its flag is present, so the vector
// kernels are measured without it.
constexpr Path kMasks[] = {
    {"reference", kMaskReference}, {"sse2", kMaskSse2}, {"avx", kAvx}, {"all", kMaskAll}};

// Source and destination of one layout, 64-byte aligned, every page touched.
struct Buffers {
  explicit Buffers(int stride)
      : bytes(static_cast<size_t>(stride) * kHeight),
        src(tarvex_bench::AllocateFilled(bytes, 1)),
        dst(tarvex_bench::AllocateAligned(bytes)) {
    memset(dst.get(), 0, bytes);
  }
  size_t bytes;
  tarvex_bench::Buffer src, dst;
};

const int64_t kPlaneBytes = static_cast<int64_t>(kWidth) * kHeight;

void CopyPlaneRun(benchmark::State& state, int flags, int stride) {
  Buffers b(stride);
  tarvex::MaskCpuFlags(flags);
  for (auto _ : state) {
    tarvex::CopyPlane(b.src.get(), stride, b.dst.get(), stride, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  tarvex::MaskCpuFlags(-1);
  for (int y = 0; y < kHeight; ++y) {
    const ptrdiff_t row = static_cast<ptrdiff_t>(y) * stride;
    if (memcmp(b.src.get() + row, b.dst.get() + row, kWidth) != 0) {
      state.SkipWithError("copy differs from source");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * kPlaneBytes);
}

// The bandwidth limit: one block for the contiguous plane, one call per row for the padded one.
void MemcpyRun(benchmark::State& state, int stride) {
  Buffers b(stride);
  for (auto _ : state) {
    if (stride == kWidth) {
      memcpy(b.dst.get(), b.src.get(), static_cast<size_t>(kPlaneBytes));
    } else {
      for (int y = 0; y < kHeight; ++y) {
        memcpy(b.dst.get() + static_cast<ptrdiff_t>(y) * stride,
               b.src.get() + static_cast<ptrdiff_t>(y) * stride, kWidth);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPlaneBytes);
}

std::string LayoutName(int stride) { return stride == kWidth ? "contiguous" : "stride2048"; }

// Prints each run's time relative to the memcpy run of its layout.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      const double t = run.GetAdjustedRealTime();
      auto it = best_.find(name);
      if (it == best_.end() || t < it->second) best_[name] = t;
      if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    printf("\nTime relative to memcpy of the same bytes (1.00 = memcpy):\n");
    for (const std::string& name : order_) {
      const std::string layout = name.substr(name.rfind('/') + 1);
      auto base = best_.find("memcpy/" + layout);
      if (base == best_.end() || name.rfind("memcpy/", 0) == 0) continue;
      printf("  %-36s %.3f\n", name.c_str(), best_[name] / base->second);
    }
  }

 private:
  std::map<std::string, double> best_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  for (int stride : {kWidth, kPaddedStride}) {
    const std::string layout = LayoutName(stride);
    benchmark::RegisterBenchmark(("memcpy/" + layout).c_str(), MemcpyRun, stride);
    for (const Path& m : kMasks) {
      benchmark::RegisterBenchmark(("CopyPlane/" + std::string(m.name) + "/" + layout).c_str(),
                                   CopyPlaneRun, m.mask, stride);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
