// YUV to RGB24, RGB565 and RGBA, I420 with alpha to ARGB, and I420 to ARGB with bilinear chroma
// beside FFmpeg's libswscale and OpenCV's imgproc doing the same job on the same buffers,
// single-threaded, and beside memcpy of the source plus destination bytes.
//
// tarvex runs under three flag masks (reference kernels only, up to SSSE3, everything);
// libswscale converts with sws_scale (one thread, BT.601 limited-range source, the matching
// byte order: BGR24, RGB565LE, ABGR, YUVA420P to BGRA; the filtered case with
// SWS_FULL_CHR_H_INT, which interpolates chroma across the row); OpenCV with cvtColor after
// cv::setNumThreads(1) where it has the conversion. A markdown table of the fastest run of each
// goes to stdout, with tarvex's best path against the fastest peer and against memcpy, and how
// closely each peer's channel values agree with tarvex's.
//
//   to_rgb_packed_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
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

// The job fixes the destination layout, the tarvex call, each peer's formats and the way Channels
// reads a pixel. kAlpha and kFiltered share one four-byte layout and differ in what is done with
// the source.
enum class Job { kRGB24, kRGB565, kRGBA, kAlpha, kFiltered };
const char* JobName(Job j) {
  switch (j) {
    case Job::kRGB24: return "I420ToRGB24";
    case Job::kRGB565: return "I420ToRGB565";
    case Job::kRGBA: return "I420ToRGBA";
    case Job::kAlpha: return "I420AlphaToARGB";
    case Job::kFiltered: return "I420ToARGB_Bilinear";
  }
  // Reached only for a value outside the enum; the switch itself covers every job.
  return "?";
}
int BytesPerPixel(Job j) {
  switch (j) {
    case Job::kRGB24: return 3;
    case Job::kRGB565: return 2;
    // RGBA, the alpha case and the filtered case all write four bytes a pixel.
    default: return 4;
  }
}

// A smooth picture with a little noise, so peers that interpolate chroma and those that
// repeat it agree closely where their arithmetic does.
void Smooth(uint8_t* plane, int row_bytes, int rows, int index) {
  // Seeding from the plane index alone makes the picture repeatable from run to run, with
  // different noise in each plane.
  uint32_t seed = 12345u + static_cast<uint32_t>(index);
  for (int y = 0; y < rows; ++y) {
    for (int i = 0; i < row_bytes; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // The wave spans 38 to 218 and the top three bits of the seed add -4 to 3, so values stay
      // between 34 and 221 and the clamp is not reached.
      const double v = 128.0 + 90.0 * std::sin(0.021 * i + 1.3 * index) *
                                   std::cos(0.017 * y + 0.7 * index) +
                       static_cast<int>(seed >> 29) - 4;
      plane[static_cast<ptrdiff_t>(y) * row_bytes + i] =
          static_cast<uint8_t>(std::min(255.0, std::max(0.0, v)));
    }
  }
}

// One contiguous I420 frame (Y, U, V, then alpha) and one destination.
struct Case {
  // The only field Cases sets; the size comes from the defaults and the rest is filled by
  // Allocate.
  Job job;
  int width = 1920, height = 1080;
  Buffer data, dst, copy_src, copy_dst;
  // These point into data and own nothing. The fourth stays null unless the job has an alpha
  // plane.
  uint8_t* plane[4] = {nullptr, nullptr, nullptr, nullptr};
  int stride[4] = {0, 0, 0, 0};
  size_t src_bytes = 0;
  // Zero until Allocate runs, and DstBytes and Traffic depend on it.
  int dst_stride = 0;

  std::string Name() const {
    return std::string(JobName(job)) + "/" + std::to_string(width) + "x" +
           std::to_string(height);
  }
  size_t DstBytes() const { return static_cast<size_t>(dst_stride) * height; }
  size_t Traffic() const { return src_bytes + DstBytes(); }

  void Allocate() {
    // A second call returns at once, so plane pointers taken after the first call stay valid for
    // every later column.
    if (data) return;
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    const size_t y = static_cast<size_t>(width) * height, c = static_cast<size_t>(cw) * ch;
    // A size of zero marks the alpha plane as absent, and the loop below then leaves its pointer
    // null.
    const size_t bytes[4] = {y, c, c, job == Job::kAlpha ? y : 0};
    stride[0] = stride[3] = width;
    stride[1] = stride[2] = cw;
    // At 1920x1080 this is 2073600 + 2 * 518400 = 3110400 bytes, or 5184000 with alpha.
    src_bytes = bytes[0] + bytes[1] + bytes[2] + bytes[3];
    data = tarvex_bench::AllocateFilled(src_bytes, 7);
    size_t offset = 0;
    for (int i = 0; i < 4; ++i) {
      if (bytes[i] == 0) continue;
      plane[i] = data.get() + offset;
      // The planes have no row padding, so size over stride gives the row count: 518400 / 960 =
      // 540 for chroma.
      Smooth(plane[i], stride[i], static_cast<int>(bytes[i] / stride[i]), i);
      offset += bytes[i];
    }
    // Must be set before the three allocations below, whose sizes come from it. For RGB24 it is 3
    // * 1920 = 5760 bytes.
    dst_stride = BytesPerPixel(job) * width;
    dst = tarvex_bench::AllocateFilled(DstBytes(), 8);
    // Half the traffic in each buffer makes the copy read and write as many bytes in total as the
    // conversion: for RGB24, (3110400 + 6220800) / 2 = 4665600.
    copy_src = tarvex_bench::AllocateFilled(Traffic() / 2, 9);
    copy_dst = tarvex_bench::AllocateFilled(Traffic() / 2, 10);
  }
};

// The list is complete before anyone sees it and must not grow later, since registered benchmarks
// and runners refer to its elements by address.
std::vector<Case>& Cases() {
  static std::vector<Case> cases = [] {
    std::vector<Case> list;
    for (Job j : {Job::kRGB24, Job::kRGB565, Job::kRGBA, Job::kAlpha, Job::kFiltered}) {
      Case c;
      c.job = j;
      list.push_back(std::move(c));
    }
    return list;
  }();
  return cases;
}

using Runner = std::function<void()>;

// The plane pointers are read inside the closure, at each call, so this runner may be built before
// the case is allocated.
Runner TarvexRunner(Case& c) {
  return [&c] {
    const uint8_t *y = c.plane[0], *u = c.plane[1], *v = c.plane[2];
    const int sy = c.stride[0], su = c.stride[1], sv = c.stride[2];
    uint8_t* d = c.dst.get();
    switch (c.job) {
      case Job::kRGB24:
        tarvex::I420ToRGB24(y, sy, u, su, v, sv, d, c.dst_stride, c.width, c.height);
        break;
      case Job::kRGB565:
        tarvex::I420ToRGB565(y, sy, u, su, v, sv, d, c.dst_stride, c.width, c.height);
        break;
      case Job::kRGBA:
        tarvex::I420ToRGBA(y, sy, u, su, v, sv, d, c.dst_stride, c.width, c.height);
        break;
      case Job::kAlpha:
        tarvex::I420AlphaToARGB(y, sy, u, su, v, sv, c.plane[3], c.stride[3], d, c.dst_stride,
                                c.width, c.height, 0);
        break;
      case Job::kFiltered:
        // The one job that asks for a chroma filter; its output layout is the same as that of the
        // alpha case.
        tarvex::I420ToARGBMatrixFilter(y, sy, u, su, v, sv, d, c.dst_stride,
                                       &tarvex::kYuvI601Constants, c.width, c.height,
                                       tarvex::kScaleFilterBilinear);
        break;
    }
  };
}

#if TARVEX_BENCH_SWSCALE
Runner SwscaleRunner(Case& c) {
  // BGRA is the default because the alpha and filtered jobs both write it; the switch changes only
  // what differs.
  AVPixelFormat dst_format = AV_PIX_FMT_BGRA;
  int64_t flags = SWS_BILINEAR;
  switch (c.job) {
    case Job::kRGB24: dst_format = AV_PIX_FMT_BGR24; break;
    case Job::kRGB565: dst_format = AV_PIX_FMT_RGB565LE; break;
    // ABGR puts alpha in the first byte, then blue, green and red, which is the order Channels
    // expects of tarvex's RGBA.
    case Job::kRGBA: dst_format = AV_PIX_FMT_ABGR; break;
    case Job::kAlpha: break;
    case Job::kFiltered: flags |= SWS_FULL_CHR_H_INT; break;
  }
  SwsContext* raw = sws_alloc_context();
  if (!raw) return nullptr;
  // The closure must be copyable to fit std::function, so its copies share the context and the
  // last one frees it. A failed init below releases it the same way.
  std::shared_ptr<SwsContext> ctx(raw, [](SwsContext* s) { sws_freeContext(s); });
  av_opt_set_int(raw, "srcw", c.width, 0);
  av_opt_set_int(raw, "srch", c.height, 0);
  // Only the alpha job declares a fourth source plane; for the others plane[3] is null when it is
  // passed to sws_scale.
  av_opt_set_int(raw, "src_format", c.job == Job::kAlpha ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P,
                 0);
  av_opt_set_int(raw, "dstw", c.width, 0);
  av_opt_set_int(raw, "dsth", c.height, 0);
  av_opt_set_int(raw, "dst_format", dst_format, 0);
  av_opt_set_int(raw, "sws_flags", flags, 0);
  av_opt_set_int(raw, "threads", 1, 0);
  if (sws_init_context(raw, nullptr, nullptr) < 0) return nullptr;
  const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
  // Limited-range source (0), full-range destination (1), and neutral brightness, contrast and
  // saturation, the last two being 1.0 in 16.16 fixed point. The same BT.601 table serves both
  // sides.
  sws_setColorspaceDetails(raw, bt601, 0, bt601, 1, 0, 1 << 16, 1 << 16);
  return [ctx, &c] {
    uint8_t* dst[4] = {c.dst.get(), nullptr, nullptr, nullptr};
    int dst_stride[4] = {c.dst_stride, 0, 0, 0};
    const uint8_t* src[4] = {c.plane[0], c.plane[1], c.plane[2], c.plane[3]};
    int src_stride[4] = {c.stride[0], c.stride[1], c.stride[2], c.stride[3]};
    sws_scale(ctx.get(), src, src_stride, 0, c.height, dst, dst_stride);
  };
}
#endif

#if TARVEX_BENCH_OPENCV
// OpenCV has I420 to BGR and to RGBA (R, G, B, A: the same work in another byte order); it has
// no RGB565, alpha-plane or chroma-interpolating I420 conversion.
Runner OpenCvRunner(Case& c) {
  // A code of -1 means OpenCV has no match for the job, and the caller then gets an empty runner.
  int code = -1, type = CV_8UC3;
  if (c.job == Job::kRGB24) code = cv::COLOR_YUV2BGR_I420;
  // The element type has to change along with the code, because RGBA output has four channels.
  if (c.job == Job::kRGBA) code = cv::COLOR_YUV2RGBA_I420, type = CV_8UC4;
  if (code < 0) return nullptr;
  // OpenCV takes I420 as one single-channel image half as tall again: 1080 * 3 / 2 = 1620 rows of
  // 1920 bytes, exactly Y, U and V. This works because the planes lie back to back without
  // padding, and it needs plane[0] to be set already.
  auto src = std::make_shared<cv::Mat>(c.height * 3 / 2, c.width, CV_8UC1, c.plane[0]);
  // The header wraps the case's own destination. As its size and type already match the result,
  // cvtColor writes there instead of allocating a new image.
  auto dst = std::make_shared<cv::Mat>(c.height, c.width, type, c.dst.get());
  return [src, dst, code] { cv::cvtColor(*src, *dst, code); };
}
#endif

// tarvex under each path, the peers this program was built with, memcpy.
const std::vector<tarvex_bench::Column>& Columns() {
  static const std::vector<tarvex_bench::Column> columns = [] {
    std::vector<tarvex_bench::Column> c = tarvex_bench::TarvexColumns();
    for (const tarvex_bench::Column& peer : tarvex_bench::PeerColumns()) c.push_back(peer);
    c.push_back({"memcpy", "memcpy", tarvex_bench::Column::kMemcpy, 0});
    return c;
  }();
  return columns;
}

// Timing and table look results up by this string, such as "I420ToRGB24/1920x1080/opencv", so both
// must build it here.
std::string Key(const Case& c, const char* impl) { return c.Name() + "/" + impl; }

Runner RunnerFor(Case& c, const std::string& impl) {
  if (impl.rfind("tarvex", 0) == 0) return TarvexRunner(c);
#if TARVEX_BENCH_SWSCALE
  if (impl == "swscale") return SwscaleRunner(c);
#endif
#if TARVEX_BENCH_OPENCV
  if (impl == "opencv") return OpenCvRunner(c);
#endif
  // A peer name that was not compiled in ends here with an empty runner instead of being timed as
  // a copy.
  if (impl != "memcpy") return nullptr;
  return [&c] {
    std::memcpy(c.copy_dst.get(), c.copy_src.get(), c.Traffic() / 2);
    benchmark::DoNotOptimize(c.copy_dst.get());
  };
}

void RunBenchmark(benchmark::State& state, Case* c, const tarvex_bench::Column* column) {
  // Has to come before RunnerFor: the OpenCV runner stores the plane and destination pointers when
  // it is built.
  c->Allocate();
  tarvex_bench::RunColumn(state, *column, RunnerFor(*c, column->key),
                          {Key(*c, column->key.c_str()), Key(*c, "tarvex_reference"),
                           Key(*c, "memcpy")},
                          c->Traffic(), "the peer has no such conversion");
}

// Blue, green and red of pixel i of a destination in the case's layout (the peer's OpenCV RGBA
// stand-in has red and blue in the other places).
void Channels(const Case& c, const uint8_t* d, size_t i, bool opencv_rgba, int out[3]) {
  switch (c.job) {
    case Job::kRGB24: out[0] = d[3 * i], out[1] = d[3 * i + 1], out[2] = d[3 * i + 2]; return;
    case Job::kRGB565: {
      const int w = d[2 * i] | d[2 * i + 1] << 8;
      // The 5- and 6-bit fields are scaled to the 8-bit range, so 0xFFFF reads as 248, 252, 248.
      // One step of difference therefore counts as 8 in blue and red and as 4 in green.
      out[0] = (w & 31) << 3, out[1] = (w >> 5 & 63) << 2, out[2] = (w >> 11) << 3;
      return;
    }
    case Job::kRGBA:
      if (opencv_rgba) {
        out[0] = d[4 * i + 2], out[1] = d[4 * i + 1], out[2] = d[4 * i];
      } else {
        out[0] = d[4 * i + 1], out[1] = d[4 * i + 2], out[2] = d[4 * i + 3];
      }
      return;
    // The alpha byte is left out, so agreement covers colour only, even for the alpha job.
    default: out[0] = d[4 * i], out[1] = d[4 * i + 1], out[2] = d[4 * i + 2]; return;
  }
}

// Largest and mean difference per channel between a peer's output and tarvex's.
std::string Agreement(Case& c, const char* peer) {
  c.Allocate();
  const Runner run = RunnerFor(c, peer);
  // An empty string stands for "no such conversion", and PrintTable drops it.
  if (!run) return "";
  TarvexRunner(c)();
  // The peer writes into the same destination, so tarvex's result must be saved before run is
  // called.
  std::vector<uint8_t> mine(c.dst.get(), c.dst.get() + c.DstBytes());
  run();
  // Only the peer's pixels are read in the swapped order; tarvex's are read in its own layout.
  const bool opencv_rgba = c.job == Job::kRGBA && std::string(peer) == "opencv";
  int worst = 0;
  double sum = 0;
  const size_t pixels = static_cast<size_t>(c.width) * c.height;
  for (size_t i = 0; i < pixels; ++i) {
    int a[3], b[3];
    Channels(c, mine.data(), i, false, a);
    Channels(c, c.dst.get(), i, opencv_rgba, b);
    for (int k = 0; k < 3; ++k) {
      worst = std::max(worst, std::abs(a[k] - b[k]));
      sum += std::abs(a[k] - b[k]);
    }
  }
  char line[160];
  std::snprintf(line, sizeof(line), "%s %s: largest difference %d, mean %.2f", c.Name().c_str(),
                peer, worst, sum / static_cast<double>(3 * pixels));
  return line;
}

void PrintTable(const std::vector<std::string>& agreement) {
  std::printf("### YUV to other packed layouts, with alpha, with bilinear chroma; single thread "
              "(fastest of the repetitions, microseconds)\n\n");
  std::printf("| Conversion | tarvex C | tarvex SSSE3 | tarvex AVX2 | tarvex all | libswscale | "
              "OpenCV | memcpy | all vs fastest peer | all vs memcpy |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Case& c : Cases()) {
    auto cell = [&](const char* impl) {
      const double s = tarvex_bench::BestSeconds(Key(c, impl));
      return s > 0 ? std::to_string(static_cast<int>(s * 1e6 + 0.5)) : std::string("—");
    };
    const double all = tarvex_bench::BestSeconds(Key(c, "tarvex_all"));
    double peer = 0;
    for (const char* p : {"swscale", "opencv"}) {
      const double s = tarvex_bench::BestSeconds(Key(c, p));
      // Zero means no peer seen yet. With libswscale at 900 microseconds and OpenCV at 600, the
      // peer time is 600, and tarvex at 300 then shows 2.00x.
      if (s > 0) peer = peer == 0 ? s : std::min(peer, s);
    }
    const double copy = tarvex_bench::BestSeconds(Key(c, "memcpy"));
    char ratio[32] = "—", vs_copy[32] = "—";
    if (all > 0 && peer > 0) std::snprintf(ratio, sizeof(ratio), "%.2fx", peer / all);
    if (all > 0 && copy > 0) std::snprintf(vs_copy, sizeof(vs_copy), "%.2fx", copy / all);
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", c.Name().c_str(),
                cell("tarvex_reference").c_str(), cell("tarvex_ssse3").c_str(),
                cell("tarvex_avx2").c_str(), cell("tarvex_all").c_str(), cell("swscale").c_str(), cell("opencv").c_str(),
                cell("memcpy").c_str(), ratio, vs_copy);
  }
  std::printf("\nKernels: %s. libswscale: sws_scale, threads=1, SWS_BILINEAR (the bilinear "
              "chroma row adds SWS_FULL_CHR_H_INT), BT.601 limited-range source; destinations "
              "BGR24, RGB565LE, ABGR, BGRA (YUVA420P source for the alpha row). OpenCV: "
              "cvtColor, setNumThreads(1), I420 to BGR and to RGBA only. memcpy moves half the "
              "source plus destination bytes each way.\n",
              tarvex_bench::KernelName(tarvex::MaskCpuFlags(-1)));
  if (!agreement.empty()) {
    std::printf("\nAgreement with tarvex's channel values:\n\n");
    for (const std::string& line : agreement) {
      if (!line.empty()) std::printf("- %s\n", line.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#if TARVEX_BENCH_OPENCV
  // Set before the agreement runs and the benchmarks, so that OpenCV is held to one thread like
  // the others.
  cv::setNumThreads(1);
#endif
  for (Case& c : Cases()) {
    for (const tarvex_bench::Column& column : Columns()) {
      tarvex_bench::RegisterTimed(Key(c, column.key.c_str()), RunBenchmark, &c, &column);
    }
  }
  std::vector<std::string> agreement;
  for (Case& c : Cases()) {
#if TARVEX_BENCH_SWSCALE
    // The comparisons are made before the benchmarks start, while no column has run, and they
    // allocate the buffers that the timing then reuses.
    agreement.push_back(Agreement(c, "swscale"));
#endif
#if TARVEX_BENCH_OPENCV
    agreement.push_back(Agreement(c, "opencv"));
#endif
    (void)c;
  }
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stderr);
  // Comes after the run because the table is read from the times the benchmarks recorded.
  PrintTable(agreement);
  benchmark::Shutdown();
  return 0;
}
