// YUV to ARGB beside FFmpeg's libswscale and OpenCV's imgproc doing the same job on the same
// buffers, single-threaded, and beside memcpy of the source plus destination bytes.
//
// tarvex runs under three flag masks (reference kernels only, up to SSSE3, everything);
// libswscale converts with plain sws_scale (one thread, BT.601 limited-range YUV, BGRA output,
// which is tarvex's ARGB byte order); OpenCV with cvtColor after cv::setNumThreads(1). After
// Google Benchmark's report (stderr) a markdown table of the fastest run of each goes to
// stdout, with tarvex's best path against the fastest peer and against memcpy, and how closely
// each peer's bytes agree with tarvex's.
//
//   to_rgb_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex.h"

#if TARVEX_BENCH_SWSCALE
extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/opt.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}
#endif

#if TARVEX_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using tarvex_bench::Buffer;

// Times YUV to ARGB conversion of eight format and size pairs through tarvex, the peer libraries
// compiled in and memcpy, then prints a comparison table. Each Case owns its source and
// destination memory, and RunnerFor turns a Case and a column key into a callable that converts
// the frame once. main registers a benchmark for each case and column, measures byte agreement,
// runs the benchmarks, and then PrintTable looks the times up by the strings Key builds. Runners
// refer to their Case and may capture its plane pointers, so Allocate has to come before
// RunnerFor, and the case list must not move afterwards.
enum class Format { kI420, kNV12, kI444, kYUY2 };
const char* FormatName(Format f) {
  switch (f) {
    case Format::kI420: return "I420";
    case Format::kNV12: return "NV12";
    case Format::kI444: return "I444";
    case Format::kYUY2: return "YUY2";
  }
  return "?";
}

// A smooth picture with a little noise, so peers that interpolate chroma and those that
// repeat it agree closely where their arithmetic does.
void Smooth(uint8_t* plane, int row_bytes, int rows, int index) {
  // The seed depends on the plane index alone, so a plane of a given size gets the same bytes in
  // each run while the planes of one frame get different noise.
  uint32_t seed = 12345u + static_cast<uint32_t>(index);
  for (int y = 0; y < rows; ++y) {
    for (int i = 0; i < row_bytes; ++i) {
      // Unsigned arithmetic wraps modulo 2^32 by definition, which the generator relies on. The
      // top three bits taken below give 0 to 7, so the noise added is -4 to 3.
      seed = seed * 1664525u + 1013904223u;
      // The wave swings 90 around 128 and the noise adds -4 to 3, so values stay within about 34
      // to 221 and the clamp below is a margin for changed amplitudes.
      const double v = 128.0 + 90.0 * std::sin(0.021 * i + 1.3 * index) *
                                   std::cos(0.017 * y + 0.7 * index) +
                       static_cast<int>(seed >> 29) - 4;
      plane[static_cast<ptrdiff_t>(y) * row_bytes + i] =
          static_cast<uint8_t>(std::min(255.0, std::max(0.0, v)));
    }
  }
}

// One contiguous source frame (planes back to back) and one ARGB destination.
struct Case {
  Format format;
  int width, height;
  Buffer data;
  // Pointers into data, not separate allocations. Planes a format lacks stay null with stride 0:
  // NV12 leaves the third unset, YUY2 the second and third.
  uint8_t* plane[3] = {nullptr, nullptr, nullptr};
  int stride[3] = {0, 0, 0};
  size_t src_bytes = 0;
  Buffer dst;
  int dst_stride = 0;
  Buffer copy_src, copy_dst;  // memcpy of (source + destination) / 2 bytes each way

  std::string Name() const {
    return std::string(FormatName(format)) + "ToARGB/" + std::to_string(width) + "x" +
           std::to_string(height);
  }
  size_t DstBytes() const { return static_cast<size_t>(dst_stride) * height; }
  // Bytes a conversion reads plus bytes it writes. At 1280x720 I420 this is 1382400 + 3686400 =
  // 5068800, so the memcpy column copies 2534400 bytes, reading and writing the same total.
  size_t Traffic() const { return src_bytes + DstBytes(); }

  void Allocate() {
    // The data buffer doubles as the flag for a finished setup. RunBenchmark and Agreement both
    // call this on the same case, and a second pass would invalidate pointers that runners hold.
    if (data) return;
    // Chroma sizes round up so an odd last column or row keeps its sample: a width of 5 gives 3
    // chroma columns.
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    size_t bytes[3] = {0, 0, 0};
    switch (format) {
      case Format::kI420:
        stride[0] = width, stride[1] = stride[2] = cw;
        bytes[0] = static_cast<size_t>(width) * height;
        bytes[1] = bytes[2] = static_cast<size_t>(cw) * ch;
        break;
      case Format::kNV12:
        stride[0] = width, stride[1] = 2 * cw;
        bytes[0] = static_cast<size_t>(width) * height;
        bytes[1] = static_cast<size_t>(2 * cw) * ch;
        break;
      case Format::kI444:
        stride[0] = stride[1] = stride[2] = width;
        bytes[0] = bytes[1] = bytes[2] = static_cast<size_t>(width) * height;
        break;
      case Format::kYUY2:
        // YUY2 stores two pixels in four bytes, so a row is rounded up to whole pairs: 5 pixels
        // take 4 * 3 = 12 bytes.
        stride[0] = 4 * cw;
        bytes[0] = static_cast<size_t>(4 * cw) * height;
        break;
    }
    src_bytes = bytes[0] + bytes[1] + bytes[2];
    data = tarvex_bench::AllocateFilled(src_bytes, 7);
    size_t offset = 0;
    for (int i = 0; i < 3; ++i) {
      // Skipping absent planes also avoids dividing by their zero stride when the row count is
      // derived below. For a 1280x720 I420 chroma plane that count is 230400 / 640 = 360.
      if (bytes[i] == 0) continue;
      plane[i] = data.get() + offset;
      Smooth(plane[i], stride[i], static_cast<int>(bytes[i] / stride[i]), i);
      offset += bytes[i];
    }
    dst_stride = 4 * width;
    dst = tarvex_bench::AllocateFilled(DstBytes(), 8);
    copy_src = tarvex_bench::AllocateFilled(Traffic() / 2, 9);
    copy_dst = tarvex_bench::AllocateFilled(Traffic() / 2, 10);
  }
};

std::vector<Case>& Cases() {
  // Built once and not resized afterwards. Benchmarks and runners keep pointers and references to
  // the elements, so adding a case later could leave them dangling.
  static std::vector<Case> cases = [] {
    std::vector<Case> list;
    for (Format f : {Format::kI420, Format::kNV12, Format::kI444, Format::kYUY2}) {
      // Both sizes are even in each direction. OpenCvRunner depends on that for 4:2:0, where it
      // treats luma and chroma as one image of height * 3 / 2 rows.
      for (auto size : {std::make_pair(1280, 720), std::make_pair(1920, 1080)}) {
        Case c;
        c.format = f;
        c.width = size.first;
        c.height = size.second;
        list.push_back(std::move(c));
      }
    }
    return list;
  }();
  return cases;
}

using Runner = std::function<void()>;

Runner TarvexRunner(Case& c) {
  // Captures the case by reference and reads its pointers at call time, so the case must outlive
  // the runner and be allocated before the first call.
  return [&c] {
    switch (c.format) {
      case Format::kI420:
        tarvex::I420ToARGB(c.plane[0], c.stride[0], c.plane[1], c.stride[1], c.plane[2],
                           c.stride[2], c.dst.get(), c.dst_stride, c.width, c.height);
        break;
      case Format::kNV12:
        tarvex::NV12ToARGB(c.plane[0], c.stride[0], c.plane[1], c.stride[1], c.dst.get(),
                           c.dst_stride, c.width, c.height);
        break;
      case Format::kI444:
        tarvex::I444ToARGB(c.plane[0], c.stride[0], c.plane[1], c.stride[1], c.plane[2],
                           c.stride[2], c.dst.get(), c.dst_stride, c.width, c.height);
        break;
      case Format::kYUY2:
        tarvex::YUY2ToARGB(c.plane[0], c.stride[0], c.dst.get(), c.dst_stride, c.width,
                           c.height);
        break;
    }
  };
}

#if TARVEX_BENCH_SWSCALE
AVPixelFormat SwsFormat(Format f) {
  switch (f) {
    case Format::kI420: return AV_PIX_FMT_YUV420P;
    case Format::kNV12: return AV_PIX_FMT_NV12;
    case Format::kI444: return AV_PIX_FMT_YUV444P;
    case Format::kYUY2: return AV_PIX_FMT_YUYV422;
  }
  return AV_PIX_FMT_NONE;
}

Runner SwscaleRunner(Case& c) {
  SwsContext* raw = sws_alloc_context();
  // A null return becomes an empty Runner, which callers test for to tell that the peer cannot do
  // this conversion.
  if (!raw) return nullptr;
  // The deleter frees the context on the early return below as well as when the last copy of the
  // runner goes. Shared ownership is needed because std::function requires a copyable callable.
  std::shared_ptr<SwsContext> ctx(raw, [](SwsContext* s) { sws_freeContext(s); });
  // Sizes, formats, flags and the thread count have to be set before sws_init_context, which
  // builds the scaler from them.
  av_opt_set_int(raw, "srcw", c.width, 0);
  av_opt_set_int(raw, "srch", c.height, 0);
  av_opt_set_int(raw, "src_format", SwsFormat(c.format), 0);
  av_opt_set_int(raw, "dstw", c.width, 0);
  av_opt_set_int(raw, "dsth", c.height, 0);
  av_opt_set_int(raw, "dst_format", AV_PIX_FMT_BGRA, 0);
  av_opt_set_int(raw, "sws_flags", SWS_BILINEAR, 0);
  av_opt_set_int(raw, "threads", 1, 0);
  if (sws_init_context(raw, nullptr, nullptr) < 0) return nullptr;
  const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
  // The 0 marks the source as limited range and the 1 the destination as full range. Brightness
  // stays at 0, and contrast and saturation are 16.16 fixed point, so 1 << 16 means 1.0.
  sws_setColorspaceDetails(raw, bt601, 0, bt601, 1, 0, 1 << 16, 1 << 16);
  return [ctx, &c] {
    uint8_t* dst[4] = {c.dst.get(), nullptr, nullptr, nullptr};
    int dst_stride[4] = {c.dst_stride, 0, 0, 0};
    const uint8_t* src[4] = {c.plane[0], c.plane[1], c.plane[2], nullptr};
    int src_stride[4] = {c.stride[0], c.stride[1], c.stride[2], 0};
    // Starting at row 0 with c.height rows hands over the whole frame as a single slice.
    sws_scale(ctx.get(), src, src_stride, 0, c.height, dst, dst_stride);
  };
}
#endif

#if TARVEX_BENCH_OPENCV
// OpenCV has no planar 4:4:4 source: its I444 stand-in converts an interleaved 3-channel YUV
// image of the same bytes to 3-channel BGR (less output, different matrix), noted in the table.
Runner OpenCvRunner(Case& c) {
  switch (c.format) {
    case Format::kI420:
    case Format::kNV12: {
      // The Mat wraps existing memory, so the chroma must follow the luma without a gap and rows
      // must be exactly width bytes. At 1280x720 it has 1080 rows of 1280 bytes, which equals
      // src_bytes.
      auto src = std::make_shared<cv::Mat>(c.height * 3 / 2, c.width, CV_8UC1, c.plane[0]);
      // Size and type match what cvtColor produces, so it keeps this memory instead of allocating
      // its own. With a mismatch the result would not land in c.dst, which Agreement reads.
      auto dst = std::make_shared<cv::Mat>(c.height, c.width, CV_8UC4, c.dst.get());
      const int code = c.format == Format::kI420 ? cv::COLOR_YUV2BGRA_I420
                                                 : cv::COLOR_YUV2BGRA_NV12;
      return [src, dst, code] { cv::cvtColor(*src, *dst, code); };
    }
    case Format::kYUY2: {
      auto src = std::make_shared<cv::Mat>(c.height, c.width, CV_8UC2, c.plane[0]);
      auto dst = std::make_shared<cv::Mat>(c.height, c.width, CV_8UC4, c.dst.get());
      return [src, dst] { cv::cvtColor(*src, *dst, cv::COLOR_YUV2BGRA_YUY2); };
    }
    case Format::kI444: {
      // Three bytes per pixel span all three planes, so the source covers exactly src_bytes; the
      // output fills three quarters of the destination buffer.
      auto src = std::make_shared<cv::Mat>(c.height, c.width, CV_8UC3, c.plane[0]);
      auto dst = std::make_shared<cv::Mat>(c.height, c.width, CV_8UC3, c.dst.get());
      return [src, dst] { cv::cvtColor(*src, *dst, cv::COLOR_YUV2BGR); };
    }
  }
  return nullptr;
}
#endif

// tarvex under each path, the peers this program was built with, memcpy.
const std::vector<tarvex_bench::Column>& Columns() {
  // main passes the addresses of these elements to the registered benchmarks, so the list must
  // stay unchanged once built.
  static const std::vector<tarvex_bench::Column> columns = [] {
    std::vector<tarvex_bench::Column> c = tarvex_bench::TarvexColumns();
    for (const tarvex_bench::Column& peer : tarvex_bench::PeerColumns()) c.push_back(peer);
    c.push_back({"memcpy", "memcpy", tarvex_bench::Column::kMemcpy, 0});
    return c;
  }();
  return columns;
}

// Gives names such as "I420ToARGB/1280x720/tarvex_all". Registration and the table lookups both
// build them here, so a changed format stays consistent between them.
std::string Key(const Case& c, const char* impl) { return c.Name() + "/" + impl; }

Runner RunnerFor(Case& c, const std::string& impl) {
  // A prefix test: all tarvex columns share one runner, which does not select kernels itself.
  if (impl.rfind("tarvex", 0) == 0) return TarvexRunner(c);
#if TARVEX_BENCH_SWSCALE
  if (impl == "swscale") return SwscaleRunner(c);
#endif
#if TARVEX_BENCH_OPENCV
  if (impl == "opencv") return OpenCvRunner(c);
#endif
  // Whatever key was not matched above ends up as memcpy, including a peer that is not compiled
  // in. Ask for a peer only under its own macro, as main does.
  return [&c] {
    std::memcpy(c.copy_dst.get(), c.copy_src.get(), c.Traffic() / 2);
    benchmark::DoNotOptimize(c.copy_dst.get());
  };
}

void RunBenchmark(benchmark::State& state, Case* c, const tarvex_bench::Column* column) {
  c->Allocate();
  // The runner is built before RunColumn is entered, so creating a scaler context or Mat headers
  // is not part of the repeated conversion.
  tarvex_bench::RunColumn(state, *column, RunnerFor(*c, column->key),
                          {Key(*c, column->key.c_str()), Key(*c, "tarvex_reference"),
                           Key(*c, "memcpy")},
                          c->Traffic(), "the peer refused the conversion");
}

// Largest difference per B, G, R byte between a peer's output and tarvex's, over the frame.
std::string Agreement(Case& c, const char* peer) {
  c.Allocate();
  const Runner run = RunnerFor(c, peer);
  if (!run) return "";
  TarvexRunner(c)();
  // Both converters write to c.dst, so tarvex's output is copied out before the peer overwrites
  // it.
  std::vector<uint8_t> mine(c.dst.get(), c.dst.get() + c.DstBytes());
  run();
  int worst = 0;
  double sum = 0;
  size_t n = 0;
  // Steps over whole pixels and compares the first three bytes of each, leaving alpha out. A
  // 1920x1080 frame gives 6220800 comparisons.
  for (size_t i = 0; i < c.DstBytes(); i += 4) {
    for (int k = 0; k < 3; ++k) {
      const int d = std::abs(static_cast<int>(mine[i + k]) - c.dst[i + k]);
      worst = std::max(worst, d);
      sum += d;
      ++n;
    }
  }
  char line[160];
  std::snprintf(line, sizeof(line), "%s %s: largest difference %d, mean %.2f", c.Name().c_str(),
                peer, worst, sum / static_cast<double>(n));
  return line;
}

void PrintTable(const std::vector<std::string>& agreement) {
  std::printf("### YUV to ARGB, single thread (fastest of the repetitions, microseconds)\n\n");
  std::printf("| Conversion | tarvex C | tarvex SSSE3 | tarvex AVX2 | tarvex all | libswscale | "
              "OpenCV | memcpy | all vs fastest peer | all vs memcpy |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Case& c : Cases()) {
    auto cell = [&](const char* impl) {
      const double s = tarvex_bench::BestSeconds(Key(c, impl));
      // Seconds become whole microseconds, rounded to nearest: 0.0004567 gives 456.7 + 0.5, cut to
      // 457. A missing time shows as a dash.
      return s > 0 ? std::to_string(static_cast<int>(s * 1e6 + 0.5)) : std::string("—");
    };
    const double all = tarvex_bench::BestSeconds(Key(c, "tarvex_all"));
    double peer = 0;
    for (const char* p : {"swscale", "opencv"}) {
      const double s = tarvex_bench::BestSeconds(Key(c, p));
      // OpenCV's I444 stand-in does less work; it is not counted as the fastest peer.
      if (s > 0 && !(c.format == Format::kI444 && std::string(p) == "opencv")) {
        // Zero stands for no peer time yet, so the first one is taken as it is and later ones
        // compete through min.
        peer = peer == 0 ? s : std::min(peer, s);
      }
    }
    const double copy = tarvex_bench::BestSeconds(Key(c, "memcpy"));
    char ratio[32] = "—", vs_copy[32] = "—";
    // Time ratios with tarvex below the line, so above 1 means tarvex is faster: a peer at 600 and
    // tarvex at 300 microseconds give 2.00x.
    if (all > 0 && peer > 0) std::snprintf(ratio, sizeof(ratio), "%.2fx", peer / all);
    if (all > 0 && copy > 0) std::snprintf(vs_copy, sizeof(vs_copy), "%.2fx", copy / all);
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", c.Name().c_str(),
                cell("tarvex_reference").c_str(), cell("tarvex_ssse3").c_str(),
                cell("tarvex_avx2").c_str(), cell("tarvex_all").c_str(),
                cell("swscale").c_str(), cell("opencv").c_str(),
                cell("memcpy").c_str(), ratio, vs_copy);
  }
  std::printf("\nKernels of \"all\": %s (\"AVX2\": every flag but AVX-512). libswscale: "
              "sws_scale, threads=1, SWS_BILINEAR, BT.601 limited-range source, BGRA "
              "destination. OpenCV: cvtColor, setNumThreads(1); its I444 column converts "
              "interleaved YUV to 3-channel BGR (no planar 4:4:4 source exists) and is left out "
              "of the ratio. memcpy moves half the source plus destination bytes each way.\n",
              tarvex_bench::KernelName(tarvex::MaskCpuFlags(-1)));
  if (!agreement.empty()) {
    std::printf("\nAgreement with tarvex's bytes:\n\n");
    for (const std::string& line : agreement) std::printf("- %s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows from argv, so whatever remains is a mistyped or foreign
  // argument and ends the program before any work.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#if TARVEX_BENCH_OPENCV
  cv::setNumThreads(1);
#endif
  for (Case& c : Cases()) {
    for (const tarvex_bench::Column& column : Columns()) {
      tarvex_bench::RegisterTimed(Key(c, column.key.c_str()), RunBenchmark, &c, &column);
    }
  }
  std::vector<std::string> agreement;
  for (Case& c : Cases()) {
    // Compares I420, NV12 and YUY2 at the larger size. I444 is left out because OpenCV's output
    // there has three bytes per pixel and would not line up with ARGB.
    if (c.width != 1920 || c.format == Format::kI444) continue;
    for (const char* peer : {"swscale", "opencv"}) {
      (void)peer;
#if TARVEX_BENCH_SWSCALE
      if (std::string(peer) == "swscale") agreement.push_back(Agreement(c, peer));
#endif
#if TARVEX_BENCH_OPENCV
      if (std::string(peer) == "opencv") agreement.push_back(Agreement(c, peer));
#endif
    }
  }
  benchmark::ConsoleReporter reporter;
  // Both reporter streams go to stderr so that stdout carries nothing but the markdown table and
  // can be redirected to a file.
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stderr);
  // Has to follow the benchmark run, since the times it looks up are recorded by then.
  PrintTable(agreement);
  benchmark::Shutdown();
  return 0;
}
