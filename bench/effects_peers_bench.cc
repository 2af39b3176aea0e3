// tarvex's pixel effects and neighbourhood filters beside OpenCV's nearest operations on a
// 1920 x 1080 frame, single-threaded, and beside memcpy of the operation's input plus output
// bytes. After Google Benchmark's report (stderr) one markdown table of the fastest times goes
// to stdout, with notes on where OpenCV's work differs.
//
//   effects_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex.h"

#if TARVEX_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Frame size shared by the cases, the buffers and the table heading. The tarvex strides derive
// from it: kWidth * 4 bytes for ARGB, kWidth for byte planes and kWidth floats for float planes.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kPixels = static_cast<size_t>(kWidth) * kHeight;
// Sets both the ARGBBlur radius and the size of the work buffer; the OpenCV peer uses the matching
// 2 * 5 + 1 = 11 pixel square.
constexpr int kRadius = 5;

using namespace tarvex;  // NOLINT
using tarvex_bench::Buffer;

// One set of buffers serves all the cases, so out and float_out hold whatever the last call left
// there. A new case must fit these sizes: out has four bytes a pixel, and a memcpy half may be at
// most kPixels * 8 bytes.
struct Frames {
  Frames()
      : argb(tarvex_bench::AllocateFilled(kPixels * 4, 1)),
        argb1(tarvex_bench::AllocateFilled(kPixels * 4, 2)),
        out(tarvex_bench::AllocateFilled(kPixels * 4, 3)),
        floats(tarvex_bench::AllocateAligned(kPixels * 4)),
        float_out(tarvex_bench::AllocateAligned(kPixels * 4)),
        work(tarvex_bench::AllocateAligned((2 * kRadius + 2) * kPixels / kHeight * 16)),
        copy_src(tarvex_bench::AllocateFilled(kPixels * 8, 4)),
        copy_dst(tarvex_bench::AllocateFilled(kPixels * 8, 5)) {
    // AllocateAligned leaves its memory unwritten, so both float planes are set here, which also
    // keeps first-touch faults out of the timed loops. The first kPixels bytes of argb become
    // floats in 0..1; a byte of 51 gives 0.2.
    float* f = reinterpret_cast<float*>(floats.get());
    for (size_t i = 0; i < kPixels; ++i) f[i] = static_cast<float>(argb[i]) / 255.0f;
    std::memset(float_out.get(), 0, kPixels * 4);
  }
  Buffer argb, argb1, out, floats, float_out, work, copy_src, copy_dst;
};

// Built on the first call, which the benchmarks make before their timed loop, so filling the
// buffers is not counted.
Frames& TheFrames() {
  static Frames frames;
  return frames;
}

// A warm tone with weights within -64..64, where the x86 kernel runs.
const int8_t kToneMatrix[16] = {17, 60, 35, 0, 22, 64, 45, 0, 24, 64, 50, 0, 0, 0, 0, 64};
// Swaps bytes 0 and 2 of each four-byte pixel and leaves bytes 1 and 3 in place, with the indices
// spelled out for four pixels. The from_to pairs of the OpenCV peer describe the same swap and
// must change with it.
const uint8_t kShuffler[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};

// One row of the table. The key prefixes the names of the row's benchmarks, and the note is stored
// without a final full stop because PrintTable adds one.
struct Case {
  std::string key, title;
  size_t traffic;  // input plus output bytes
  std::function<void(Frames&)> tarvex;
  std::function<void(Frames&)> opencv;  // empty when OpenCV is missing
  std::string note;
};

// Builds the rows with empty OpenCV calls, then fills those in by position when OpenCV is built
// in. Inserting or moving a row therefore means renumbering the cases[n] assignments; adding one
// at the end does not.
std::vector<Case> Cases() {
  std::vector<Case> cases = {
      {"ARGBBlur_r5", "ARGBBlur radius 5", kPixels * 8,
       [](Frames& f) {
         // The work stride counts int32_t values, four to a pixel. A row takes 1920 * 16 = 30720
         // bytes, and the buffer holds 2 * 5 + 2 = 12 such rows, 368640 bytes in all.
         ARGBBlur(f.argb.get(), kWidth * 4, f.out.get(), kWidth * 4,
                  reinterpret_cast<int32_t*>(f.work.get()), kWidth * 4, kWidth, kHeight, kRadius);
       },
       nullptr, "cv::blur 11x11 on 4 channels (reflected borders, rounded averages)"},
      {"ARGBSobel", "ARGBSobel", kPixels * 8,
       [](Frames& f) {
         ARGBSobel(f.argb.get(), kWidth * 4, f.out.get(), kWidth * 4, kWidth, kHeight);
       },
       nullptr,
       "cv::cvtColor to grey, cv::Sobel x and y (16-bit), cv::convertScaleAbs, cv::add: a grey "
       "plane, where tarvex writes ARGB"},
      {"GaussPlane_F32", "GaussPlane_F32", kPixels * 8,
       [](Frames& f) {
         GaussPlane_F32(reinterpret_cast<const float*>(f.floats.get()), kWidth,
                        reinterpret_cast<float*>(f.float_out.get()), kWidth, kWidth, kHeight);
       },
       nullptr, "cv::GaussianBlur 5x5 on float (same 1 4 6 4 1 weights)"},
      {"ARGBColorMatrix", "ARGBColorMatrix", kPixels * 8,
       [](Frames& f) {
         ARGBColorMatrix(f.argb.get(), kWidth * 4, f.out.get(), kWidth * 4, kToneMatrix, kWidth,
                         kHeight);
       },
       nullptr, "cv::transform with a 4x4 float matrix (rounds where tarvex truncates)"},
      {"ARGBShuffle", "ARGBShuffle", kPixels * 8,
       [](Frames& f) {
         ARGBShuffle(f.argb.get(), kWidth * 4, f.out.get(), kWidth * 4, kShuffler, kWidth,
                     kHeight);
       },
       nullptr, "cv::mixChannels"},
      {"ARGBGrayTo", "ARGBGrayTo", kPixels * 8,
       [](Frames& f) {
         ARGBGrayTo(f.argb.get(), kWidth * 4, f.out.get(), kWidth * 4, kWidth, kHeight);
       },
       nullptr, "cv::cvtColor BGRA to GRAY: writes one byte a pixel, tarvex four"},
      {"ARGBMultiply", "ARGBMultiply", kPixels * 12,
       [](Frames& f) {
         // Two ARGB inputs and one ARGB output make 4 + 4 + 4 = 12 bytes a pixel, the traffic
         // given above.
         ARGBMultiply(f.argb.get(), kWidth * 4, f.argb1.get(), kWidth * 4, f.out.get(),
                      kWidth * 4, kWidth, kHeight);
       },
       nullptr, "cv::multiply with scale 1/255 (rounded), tarvex (a * 257 * b) >> 16"},
      {"ARGBSobelToPlane", "ARGBSobelToPlane", kPixels * 5,
       [](Frames& f) {
         // The destination stride is kWidth because the output has one byte a pixel; with four
         // bytes read, that gives the traffic of 5 bytes a pixel.
         ARGBSobelToPlane(f.argb.get(), kWidth * 4, f.out.get(), kWidth, kWidth, kHeight);
       },
       nullptr, "the ARGBSobel pipeline: both write a grey plane"},
      {"GaussPlane_F32_AVX2", "GaussPlane_F32, AVX2 (no AVX-512)", kPixels * 8,
       [](Frames& f) {
         // The mask is set inside the call because the plain tarvex column sets none of its own,
         // so both flag changes fall within the measured time.
         MaskCpuFlags(~(kFeatureAvx512Bw | kFeatureAvx512Vl | kFeatureAvx512Vnni |
                        kFeatureAvx512Vbmi | kFeatureAvx512Vbmi2 | kFeatureAvx512Bitalg |
                        kFeatureAvx512Vpopcntdq));
         GaussPlane_F32(reinterpret_cast<const float*>(f.floats.get()), kWidth,
                        reinterpret_cast<float*>(f.float_out.get()), kWidth, kWidth, kHeight);
         // Lifts the limit again, since later tarvex runs rely on finding the flags unrestricted.
         MaskCpuFlags(-1);
       },
       nullptr, "as GaussPlane_F32"},
      {"ARGBSepia", "ARGBSepia (in place)", kPixels * 8,
       [](Frames& f) { ARGBSepia(f.out.get(), kWidth * 4, 0, 0, kWidth, kHeight); }, nullptr,
       "cv::transform in place with the sepia weights / 128 as a 4x4 float matrix (rounds)"},
      {"ARGBShade", "ARGBShade", kPixels * 8,
       [](Frames& f) {
         ARGBShade(f.argb.get(), kWidth * 4, f.out.get(), kWidth * 4, kWidth, kHeight,
                   0x80C0E0FFu);
       },
       nullptr, "cv::multiply by a per-channel scalar / 255 (rounded)"},
      {"ARGBQuantize", "ARGBQuantize (in place)", kPixels * 8,
       [](Frames& f) { ARGBQuantize(f.out.get(), kWidth * 4, 8192, 8, 4, 0, 0, kWidth, kHeight); },
       nullptr, "no OpenCV peer"},
  };
#if TARVEX_BENCH_OPENCV
  // These headers wrap the frame's memory without copying it. As size and type already match what
  // the operations produce, OpenCV writes straight into f.out instead of allocating a new result.
  auto argb = [](Frames& f) { return cv::Mat(kHeight, kWidth, CV_8UC4, f.argb.get()); };
  auto out = [](Frames& f) { return cv::Mat(kHeight, kWidth, CV_8UC4, f.out.get()); };
  cases[0].opencv = [argb, out](Frames& f) {
    cv::Mat dst = out(f);
    cv::blur(argb(f), dst, cv::Size(2 * kRadius + 1, 2 * kRadius + 1));
  };
  cases[1].opencv = [argb](Frames& f) {
    // Static so that the intermediate planes are allocated on the first call and reused
    // afterwards, keeping allocation out of later iterations.
    static cv::Mat grey, gx, gy, ax, ay;
    cv::Mat sum(kHeight, kWidth, CV_8UC1, f.out.get());
    cv::cvtColor(argb(f), grey, cv::COLOR_BGRA2GRAY);
    // A 3x3 Sobel on bytes reaches 4 * 255 = 1020 in either direction, so the gradients need
    // signed 16 bits; convertScaleAbs then saturates their magnitudes to 255.
    cv::Sobel(grey, gx, CV_16S, 1, 0, 3);
    cv::Sobel(grey, gy, CV_16S, 0, 1, 3);
    cv::convertScaleAbs(gx, ax);
    cv::convertScaleAbs(gy, ay);
    cv::add(ax, ay, sum);
  };
  cases[2].opencv = [](Frames& f) {
    cv::Mat src(kHeight, kWidth, CV_32FC1, f.floats.get());
    cv::Mat dst(kHeight, kWidth, CV_32FC1, f.float_out.get());
    // With a sigma of 0 OpenCV picks the kernel from the size, which for 5 is 1 4 6 4 1 over 16.
    cv::GaussianBlur(src, dst, cv::Size(5, 5), 0);
  };
  cases[3].opencv = [argb, out](Frames& f) {
    cv::Mat m(4, 4, CV_32F);
    // The tone weights are in 64ths: 17 becomes about 0.266, and the closing 64 becomes 1.0, which
    // keeps alpha unchanged.
    for (int i = 0; i < 16; ++i) m.at<float>(i / 4, i % 4) = kToneMatrix[i] / 64.0f;
    cv::Mat dst = out(f);
    cv::transform(argb(f), dst, m);
  };
  cases[4].opencv = [argb, out](Frames& f) {
    cv::Mat src = argb(f), dst = out(f);
    // Pairs of source and destination channel: 0 to 2, 1 to 1, 2 to 0 and 3 to 3.
    const int from_to[] = {0, 2, 1, 1, 2, 0, 3, 3};
    cv::mixChannels(&src, 1, &dst, 1, from_to, 4);
  };
  cases[5].opencv = [argb](Frames& f) {
    cv::Mat dst(kHeight, kWidth, CV_8UC1, f.out.get());
    cv::cvtColor(argb(f), dst, cv::COLOR_BGRA2GRAY);
  };
  cases[6].opencv = [argb, out](Frames& f) {
    cv::Mat b(kHeight, kWidth, CV_8UC4, f.argb1.get());
    cv::Mat dst = out(f);
    cv::multiply(argb(f), b, dst, 1.0 / 255.0);
  };
  // Copies the functions assigned above, so these two lines must stay after cases[1] and cases[2]
  // are filled in; copied earlier, they would be empty and the rows would get no OpenCV run.
  cases[7].opencv = cases[1].opencv;
  cases[8].opencv = cases[2].opencv;
  cases[9].opencv = [out](Frames& f) {
    // Weights in 128ths, one row per output channel in B, G, R, A order. White gives 255 * 120 /
    // 128, about 239, in blue, while red would reach about 343 and saturates at 255.
    static const float kSepia[16] = {17, 68, 35, 0, 22, 88, 45, 0, 24, 98, 50, 0, 0, 0, 0, 128};
    cv::Mat m(4, 4, CV_32F);
    for (int i = 0; i < 16; ++i) m.at<float>(i / 4, i % 4) = kSepia[i] / 128.0f;
    cv::Mat dst = out(f);
    // Source and destination are the same image, to match the in-place ARGBSepia; each iteration
    // therefore starts from the previous one's result.
    cv::transform(dst, dst, m);
  };
  cases[10].opencv = [argb, out](Frames& f) {
    cv::Mat dst = out(f);
    // The bytes of 0x80C0E0FF from lowest to highest, which is the B, G, R, A channel order of the
    // frame in memory.
    cv::multiply(argb(f), cv::Scalar(0xFF, 0xE0, 0xC0, 0x80), dst, 1.0 / 255.0);
  };
#endif
  return cases;
}

// Registration, Record and PrintTable all build their names here, so a suffix changed in one place
// must change in the others or the time is not found.
std::string Key(const Case& c, const char* who) { return c.key + "/" + who; }

// The order within a case matters: Record can only compare with baselines already timed, so memcpy
// comes first and tarvex precedes OpenCV.
void Register(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const size_t traffic = c.traffic;
    tarvex_bench::RegisterTimed(Key(c, "memcpy"), [traffic, c](benchmark::State& state) {
      Frames& f = TheFrames();
      // Copying half the traffic reads that half and writes it once, so the total equals the
      // operation's: 8 bytes a pixel means copying 4.
      const size_t half = traffic / 2;
      const double s = tarvex_bench::TimeIterations(state, [&] {
        std::memcpy(f.copy_dst.get(), f.copy_src.get(), half);
        benchmark::DoNotOptimize(f.copy_dst.get());
      });
      tarvex_bench::Record(state, {Key(c, "memcpy"), "", Key(c, "memcpy")}, s, traffic);
    });
    tarvex_bench::RegisterTimed(Key(c, "tarvex"), [c](benchmark::State& state) {
      Frames& f = TheFrames();
      const double s = tarvex_bench::TimeIterations(state, [&] { c.tarvex(f); });
      tarvex_bench::Record(state, {Key(c, "tarvex"), "", Key(c, "memcpy")}, s, c.traffic);
    });
#if TARVEX_HAS_X86
    // The same call with the AVX-512 forms masked off: the AVX2 column beside them.
    tarvex_bench::RegisterTimed(Key(c, "tarvex_avx2"), [c](benchmark::State& state) {
      Frames& f = TheFrames();
      MaskCpuFlags(tarvex_bench::kMaskNoAvx512);
      const double s = tarvex_bench::TimeIterations(state, [&] { c.tarvex(f); });
      MaskCpuFlags(tarvex_bench::kMaskAll);
      tarvex_bench::Record(state, {Key(c, "tarvex_avx2"), "", Key(c, "memcpy")}, s, c.traffic);
    });
#endif
    // A case without a peer registers nothing, and its table cells become dashes.
    if (c.opencv) {
      tarvex_bench::RegisterTimed(Key(c, "opencv"), [c](benchmark::State& state) {
        Frames& f = TheFrames();
        const double s = tarvex_bench::TimeIterations(state, [&] { c.opencv(f); });
        // Here tarvex is the reference, so vs_ref above 1 means OpenCV was faster, the inverse of
        // the table's OpenCV / tarvex column.
        tarvex_bench::Record(state, {Key(c, "opencv"), Key(c, "tarvex"), Key(c, "memcpy")}, s,
                             c.traffic);
      });
    }
  }
}

void PrintTable(const std::vector<Case>& cases) {
  const std::map<std::string, double>& t = tarvex_bench::Timings();
  // Fastest time in microseconds, or -1 for a benchmark that did not run, for example one left out
  // by --benchmark_filter.
  auto us = [&](const std::string& key) {
    const auto it = t.find(key);
    return it == t.end() ? -1.0 : it->second * 1e6;
  };
  std::printf("\n## Pixel effects and filters, %dx%d, one thread\n\n", kWidth, kHeight);
  std::printf("| Operation | tarvex µs | tarvex AVX2 µs | OpenCV µs | OpenCV / tarvex | memcpy µs | memcpy / tarvex |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
  for (const Case& c : cases) {
    const double mine = us(Key(c, "tarvex")), peer = us(Key(c, "opencv")),
                 copy = us(Key(c, "memcpy"));
    // Each ratio divides by the tarvex time, so a row without one is dropped.
    if (mine < 0) continue;
    const double avx2 = us(Key(c, "tarvex_avx2"));
    std::printf("| %s | %.0f | ", c.title.c_str(), mine);
    if (avx2 > 0) {
      std::printf("%.0f | ", avx2);
    } else {
      std::printf("– | ");
    }
    if (peer > 0) {
      // Peer time over tarvex time: 900 µs against 300 µs prints 3.00x, meaning tarvex is three
      // times as fast.
      std::printf("%.0f | %.2fx | ", peer, peer / mine);
    } else {
      std::printf("– | – | ");
    }
    std::printf("%.0f | %.2f |\n", copy, copy / mine);
  }
  std::printf("\nmemcpy moves the operation's input plus output bytes. Where the work differs:\n\n");
  for (const Case& c : cases) std::printf("- %s: %s.\n", c.title.c_str(), c.note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
#if TARVEX_BENCH_OPENCV
  // Zero turns off OpenCV's own threading, so its calls run on the calling thread as the table
  // heading promises.
  cv::setNumThreads(0);
#endif
  const std::vector<Case> cases = Cases();
  Register(cases);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::ConsoleReporter report;  // Google Benchmark's report to stderr, the table to stdout
  report.SetOutputStream(&std::cerr);
  report.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  // Has to follow the run, which is what fills the timings the table reads.
  PrintTable(cases);
  return 0;
}
