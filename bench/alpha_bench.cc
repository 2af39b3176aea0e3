// ARGBAttenuate, ARGBUnattenuate and ARGBBlend on a 1920 x 1080 frame under each flag mask,
// beside a memcpy of the same frame. The "vs_memcpy" counter is the driver's speed as a
// fraction of memcpy's (1.0: as fast as copying the frame once).
#include <benchmark/benchmark.h>
#include <string.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"

namespace {

using namespace tarvex;  // NOLINT

// Times three alpha operations on whole frames and gives each one's speed as a fraction of
// memcpy's. main registers one benchmark for each pair of operation and mask; Driver applies the
// mask, Measure runs the timed loop, and the mask is lifted afterwards because it is shared state
// that would otherwise carry over into the next benchmark. The input frames and the memcpy time
// are made once, on first use, and shared by the runs.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStride = 4 * kWidth;
constexpr size_t kFrameBytes = static_cast<size_t>(kStride) * kHeight;

using tarvex_bench::Path;
const Path kMasks[] = {{"reference", tarvex_bench::kMaskReference},
                       {"sse2", tarvex_bench::kMaskSse2},
                       {"ssse3", tarvex_bench::kMaskSsse3},
                       {"all", tarvex_bench::kMaskAll}};

struct Frames {
  Frames() : foreground(kFrameBytes), background(kFrameBytes), destination(kFrameBytes) {
    // The fixed seed gives the same pixels in each run of the program, so timings that depend on
    // the data stay comparable.
    std::mt19937 rng(1);
    for (size_t i = 0; i < kFrameBytes; ++i) {
      foreground[i] = static_cast<uint8_t>(rng());
      background[i] = static_cast<uint8_t>(rng());
    }
    // Attenuated in place, since ARGBUnattenuate and ARGBBlend are timed on premultiplied pixels.
    // The background stays as generated because it is the input ARGBAttenuate is timed on.
    ARGBAttenuate(foreground.data(), kStride, foreground.data(), kStride, kWidth, kHeight);
  }
  std::vector<uint8_t> foreground, background, destination;
};

Frames& TheFrames() {
  static Frames frames;
  return frames;
}

// Seconds memcpy takes for one frame, measured once.
double MemcpySecondsPerFrame() {
  static const double seconds = [] {
    Frames& f = TheFrames();
    const int rounds = 50;
    // An untimed copy first, so that the timed rounds start with both buffers already touched.
    memcpy(f.destination.data(), f.background.data(), kFrameBytes);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
      memcpy(f.destination.data(), f.background.data(), kFrameBytes);
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / rounds;
  }();
  return seconds;
}

// Runs `body` once a benchmark iteration and reports bytes per second and the ratio to memcpy.
template <typename Body>
void Measure(benchmark::State& state, Body body) {
  const double seconds = tarvex_bench::TimeIterations(state, body);
  const double iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFrameBytes);
  // Memcpy's seconds per frame over the driver's: with 0.001 s for memcpy and 100 iterations in
  // 0.2 s, 0.001 * 100 / 0.2 = 0.5. The test keeps a zero time from being a divisor.
  if (seconds > 0) state.counters["vs_memcpy"] = MemcpySecondsPerFrame() * iterations / seconds;
}

void Memcpy(benchmark::State& state) {
  Frames& f = TheFrames();
  Measure(state, [&] { memcpy(f.destination.data(), f.background.data(), kFrameBytes); });
}

enum class Op { kAttenuate, kUnattenuate, kBlend };

void Driver(benchmark::State& state, Op op, int mask) {
  Frames& f = TheFrames();
  // Set after TheFrames(), so that frames built by this call are attenuated before the mask
  // applies.
  MaskCpuFlags(mask);
  Measure(state, [&] {
    switch (op) {
      case Op::kAttenuate:
        ARGBAttenuate(f.background.data(), kStride, f.destination.data(), kStride, kWidth, kHeight);
        break;
      case Op::kUnattenuate:
        ARGBUnattenuate(f.foreground.data(), kStride, f.destination.data(), kStride, kWidth,
                        kHeight);
        break;
      case Op::kBlend:
        ARGBBlend(f.foreground.data(), kStride, f.background.data(), kStride,
                  f.destination.data(), kStride, kWidth, kHeight);
        break;
    }
  });
  MaskCpuFlags(-1);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("memcpy/1920x1080", Memcpy);
  const struct {
    const char* name;
    Op op;
  } ops[] = {{"ARGBAttenuate", Op::kAttenuate},
             {"ARGBUnattenuate", Op::kUnattenuate},
             {"ARGBBlend", Op::kBlend}};
  for (const auto& o : ops) {
    for (const Path& m : kMasks) {
      // Gives names such as "ARGBBlend/1920x1080/ssse3", which a benchmark filter can select by
      // operation or by mask.
      const std::string name = std::string(o.name) + "/1920x1080/" + m.name;
      benchmark::RegisterBenchmark(name.c_str(), Driver, o.op, m.mask);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
