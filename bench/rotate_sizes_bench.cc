// Quarter turns at 1920x1080, 3840x2160 and 7680x4320, one thread, every kernel the processor
// has: what a pixel costs as the planes outgrow the caches and the TLB's reach, beside
// CopyPlane of the same bytes. After the Google Benchmark report (on stderr) one markdown
// table of the fastest run's nanoseconds per pixel goes to stdout, with each size's figure
// over its 1080p figure.
//
//   rotate_sizes_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex.h"

namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{1920, 1080}, {3840, 2160}, {7680, 4320}};

// One operation on planes of `bytes_per_pixel` bytes a pixel in and out.
struct Operation {
  const char* name;
  int bytes_per_pixel;
  std::function<void(const uint8_t*, uint8_t*, int, int)> run;
};

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> ops = {
      {"RotatePlane 90", 1,
       [](const uint8_t* s, uint8_t* d, int w, int h) { tarvex::RotatePlane(s, w, d, h, w, h, 90); }},
      {"RotatePlane 270", 1,
       [](const uint8_t* s, uint8_t* d, int w, int h) {
         tarvex::RotatePlane(s, w, d, h, w, h, 270);
       }},
      {"SplitRotateUV 90", 2,
       [](const uint8_t* s, uint8_t* d, int w, int h) {
         tarvex::SplitRotateUV(s, 2 * w, d, h, d + static_cast<size_t>(w) * h, h, w, h, 90);
       }},
      {"ARGBRotate 90", 4,
       [](const uint8_t* s, uint8_t* d, int w, int h) {
         tarvex::ARGBRotate(s, 4 * w, d, 4 * h, w, h, 90);
       }},
      {"CopyPlane", 1,
       [](const uint8_t* s, uint8_t* d, int w, int h) { tarvex::CopyPlane(s, w, d, w, w, h); }},
  };
  return ops;
}

// Fastest seconds per pixel, by operation and size.
std::map<std::string, std::map<int, double>>& Fastest() {
  static std::map<std::string, std::map<int, double>> fastest;
  return fastest;
}

void Run(benchmark::State& state, const Operation* op, Size size) {
  const size_t bytes = static_cast<size_t>(size.width) * size.height * op->bytes_per_pixel;
  tarvex_bench::CaseBuffers& b =
      tarvex_bench::BuffersFor(std::string(op->name) + std::to_string(size.width), bytes, bytes);
  const double pixels = static_cast<double>(size.width) * size.height;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    op->run(b.src.get(), b.dst.get(), size.width, size.height);
    benchmark::ClobberMemory();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double& best = Fastest()[op->name][size.width];
    if (best == 0 || seconds / pixels < best) best = seconds / pixels;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 *
                          static_cast<int64_t>(bytes));
}

void PrintTable() {
  std::printf("| Operation | 1920x1080 ns/px | 3840x2160 ns/px | 7680x4320 ns/px | 4K ÷ 1080p | "
              "8K ÷ 1080p |\n|---|---:|---:|---:|---:|---:|\n");
  for (const Operation& op : Operations()) {
    const std::map<int, double>& f = Fastest()[op.name];
    if (f.empty()) continue;  // filtered out
    auto at = [&f](int width) {
      const auto it = f.find(width);
      return it == f.end() ? 0.0 : it->second * 1e9;
    };
    const double hd = at(1920), uhd = at(3840), eight = at(7680);
    std::printf("| %s | %.3f | %.3f | %.3f | %.2f× | %.2f× |\n", op.name, hd, uhd, eight,
                hd > 0 ? uhd / hd : 0.0, hd > 0 ? eight / hd : 0.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Operation& op : Operations()) {
    for (const Size& size : kSizes) {
      std::string name = op.name;
      for (char& c : name) c = c == ' ' ? '_' : c;
      name += "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
      benchmark::RegisterBenchmark(name.c_str(), Run, &op, size)->UseRealTime();
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::fflush(stdout);
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable();
  return 0;
}
