// Packed RGB and packed YUV conversions at 1920x1080 beside FFmpeg's libswscale and OpenCV's
// imgproc doing the same conversion on the same buffers, single-threaded, and memcpy of the
// conversion's input plus output bytes.
//
// tarvex runs under three flag masks (reference kernels only, up to SSSE3, everything). After
// Google Benchmark's report (stderr) the program prints a markdown table of the fastest runs on
// stdout, with tarvex's best path against the fastest peer and against memcpy.
//
//   packed_rgb_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex.h"

#if TARVEX_BENCH_SWSCALE
extern "C" {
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

// Rows are packed without padding: strides throughout are the width times the bytes a pixel, which
// lets the tarvex calls and both peers share the same buffers.
constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kChromaWidth = (kWidth + 1) / 2, kChromaHeight = (kHeight + 1) / 2;

// kI420 is three planes one after another; kPacked is a single plane, which includes the one-byte
// grey outputs.
enum class Dst { kI420, kPacked };

// The table in Conversions fills this by position, so a new or moved field, including those under
// the #if blocks, needs the same change in every row.
struct Conversion {
  // Names the shared buffers and, through Key, the benchmark runs that PrintTable looks up later,
  // so it must be unique among the rows.
  const char* key;
  const char* title;
  int src_bpp;  // bytes a pixel; YUY2 counts 2
  Dst dst;
  // The I420 rows give 0 here; their sizes and strides come from the plane dimensions instead.
  int dst_bpp;  // packed destinations
  // tarvex's call on contiguous buffers.
  std::function<void(const uint8_t*, uint8_t*)> tarvex;
#if TARVEX_BENCH_SWSCALE
  AVPixelFormat sws_src, sws_dst;
  int sws_flags;
#endif
#if TARVEX_BENCH_OPENCV
  int cv_code;  // -1: OpenCV has no such conversion
#endif
  // Printed as a bullet under the table; an empty string prints nothing.
  const char* note;
};

// Lays the planes out back to back: Y takes 1920 * 1080 = 2073600 bytes, U starts there, and V
// starts 960 * 540 = 518400 bytes later, at 2592000. DstBytes and SwscaleRunner use the same
// layout, so a change here must be made there too.
void ToI420(int (*f)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int),
            int src_bpp, const uint8_t* s, uint8_t* d) {
  uint8_t* u = d + kWidth * kHeight;
  uint8_t* v = u + kChromaWidth * kChromaHeight;
  f(s, src_bpp * kWidth, d, kWidth, u, kChromaWidth, v, kChromaWidth, kWidth, kHeight);
}
// The same under a record: beside today's BT.601 entry points of each source.
void ToI420Matrix(int (*f)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int,
                           const tarvex::RgbToYuvConstants*, int, int),
                  int src_bpp, const uint8_t* s, uint8_t* d) {
  // The plane offsets are those of ToI420, so both forms write to the same places in the
  // destination.
  uint8_t* u = d + kWidth * kHeight;
  uint8_t* v = u + kChromaWidth * kChromaHeight;
  f(s, src_bpp * kWidth, d, kWidth, u, kChromaWidth, v, kChromaWidth,
    &tarvex::kRgbToYuvI601Constants, kWidth, kHeight);
}

// The list is built on the first call and the same object is returned afterwards. Runners keep
// pointers to its elements, so nothing may be added or removed once Register has run.
std::vector<Conversion>& Conversions() {
  static std::vector<Conversion> v = {
      {"RGB24ToI420", "RGB24 to I420", 3, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420(tarvex::RGB24ToI420, 3, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGR24, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGR2YUV_I420,
#endif
       "libswscale filters chroma with its bilinear filter (costlier than a 2x2 average)"},
      {"RGB24ToARGB", "RGB24 to ARGB", 3, Dst::kPacked, 4,
       [](const uint8_t* s, uint8_t* d) {
         // tarvex's RGB24 is B, G, R in memory, which is why both peers are given their BGR
         // formats.
         tarvex::RGB24ToARGB(s, 3 * kWidth, d, 4 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGR24, AV_PIX_FMT_BGRA, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGR2BGRA,
#endif
       ""},
      {"RAWToRGB24", "RAW to RGB24", 3, Dst::kPacked, 3,
       [](const uint8_t* s, uint8_t* d) {
         // RAW has the opposite byte order, R, G, B, so this conversion only swaps the outer two
         // bytes of a pixel. Its peers read RGB and write BGR.
         tarvex::RAWToRGB24(s, 3 * kWidth, d, 3 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_RGB2BGR,
#endif
       ""},
      {"RGB565ToARGB", "RGB565 to ARGB", 2, Dst::kPacked, 4,
       [](const uint8_t* s, uint8_t* d) {
         tarvex::RGB565ToARGB(s, 2 * kWidth, d, 4 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_RGB565LE, AV_PIX_FMT_BGRA, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGR5652BGRA,
#endif
       "OpenCV widens 5 and 6-bit fields by shifting alone (no bit replication)"},
      {"YUY2ToI420", "YUY2 to I420", 2, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420(tarvex::YUY2ToI420, 2, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_YUYV422, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       "OpenCV has no YUY2-to-I420 conversion; libswscale filters the chroma vertically"},
      {"ARGBToRGB24", "ARGB to RGB24", 4, Dst::kPacked, 3,
       [](const uint8_t* s, uint8_t* d) {
         tarvex::ARGBToRGB24(s, 4 * kWidth, d, 3 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGRA, AV_PIX_FMT_BGR24, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGRA2BGR,
#endif
       ""},
      {"ARGBToRAW", "ARGB to RAW", 4, Dst::kPacked, 3,
       [](const uint8_t* s, uint8_t* d) {
         // Differs from the ARGBToRGB24 row only in the order of the bytes written, so the peers'
         // destination changes from BGR to RGB.
         tarvex::ARGBToRAW(s, 4 * kWidth, d, 3 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGRA, AV_PIX_FMT_RGB24, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGRA2RGB,
#endif
       ""},
      {"ARGBToARGB1555", "ARGB to ARGB1555", 4, Dst::kPacked, 2,
       [](const uint8_t* s, uint8_t* d) {
         tarvex::ARGBToARGB1555(s, 4 * kWidth, d, 2 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGRA, AV_PIX_FMT_RGB555LE, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGRA2BGR555,
#endif
       "the peers write no alpha bit (RGB555); libswscale dithers"},
      {"ARGBToAR30", "ARGB to AR30", 4, Dst::kPacked, 4,
       [](const uint8_t* s, uint8_t* d) {
         // The output is also 4 bytes a pixel, so source and destination strides are equal
         // although the fields are packed differently.
         tarvex::ARGBToAR30(s, 4 * kWidth, d, 4 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGRA, AV_PIX_FMT_X2RGB10LE, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       "OpenCV has no 10-bit packed layout; libswscale writes no alpha bits (X2RGB10)"},
      {"ARGBToAR64", "ARGB to AR64", 4, Dst::kPacked, 8,
       [](const uint8_t* s, uint8_t* d) {
         // This stride counts 16-bit units, not bytes: 4 * 1920 = 7680 units are 15360 bytes,
         // which agrees with the 8 bytes a pixel given as dst_bpp.
         tarvex::ARGBToAR64(s, 4 * kWidth, reinterpret_cast<uint16_t*>(d), 4 * kWidth, kWidth,
                            kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGRA, AV_PIX_FMT_BGRA64LE, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       "OpenCV has no 16-bit conversion of this kind (convertTo scales differently)"},
      {"ARGBToRGB565", "ARGB to RGB565", 4, Dst::kPacked, 2,
       [](const uint8_t* s, uint8_t* d) {
         tarvex::ARGBToRGB565(s, 4 * kWidth, d, 2 * kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGRA, AV_PIX_FMT_RGB565LE, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGRA2BGR565,
#endif
       "libswscale dithers when it drops bits to RGB565; tarvex and OpenCV truncate"},
      {"ABGRToI420", "ABGR to I420", 4, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420(tarvex::ABGRToI420, 4, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_RGBA, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_RGBA2YUV_I420,
#endif
       ""},
      {"RGB24ToI420Matrix", "RGB24ToI420Matrix BT.601", 3, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420Matrix(tarvex::RGB24ToI420Matrix, 3, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGR24, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGR2YUV_I420,
#endif
       "under kRgbToYuvI601Constants: RGB24ToI420's bytes"},
      {"ABGRToI420Matrix", "ABGRToI420Matrix BT.601", 4, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420Matrix(tarvex::ABGRToI420Matrix, 4, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_RGBA, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_RGBA2YUV_I420,
#endif
       ""},
      {"BGRAToI420", "BGRA to I420", 4, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420(tarvex::BGRAToI420, 4, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_ARGB, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       "tarvex BGRA is A, R, G, B in memory: libswscale's ARGB"},
      {"BGRAToI420Matrix", "BGRAToI420Matrix BT.601", 4, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420Matrix(tarvex::BGRAToI420Matrix, 4, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_ARGB, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       ""},
      {"RGBAToI420", "RGBA to I420", 4, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420(tarvex::RGBAToI420, 4, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_ABGR, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       "tarvex RGBA is A, B, G, R in memory: libswscale's ABGR"},
      {"RGBAToI420Matrix", "RGBAToI420Matrix BT.601", 4, Dst::kI420, 0,
       [](const uint8_t* s, uint8_t* d) { ToI420Matrix(tarvex::RGBAToI420Matrix, 4, s, d); },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_ABGR, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
#endif
#if TARVEX_BENCH_OPENCV
       -1,
#endif
       ""},
      {"RGB24ToJ400", "RGB24 to J400", 3, Dst::kPacked, 1,
       [](const uint8_t* s, uint8_t* d) {
         // The output is one grey byte a pixel, so its stride is just the width, and dst_bpp of 1
         // makes DstBytes come to 2073600.
         tarvex::RGB24ToJ400(s, 3 * kWidth, d, kWidth, kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGR24, AV_PIX_FMT_GRAY8, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGR2GRAY,
#endif
       ""},
      {"RGB24ToI400Matrix", "RGB24ToI400Matrix JPEG", 3, Dst::kPacked, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Has the same peers as the RGB24ToJ400 row, so the two rows compare the fixed entry
         // point with the one that takes its constants as an argument.
         tarvex::RGB24ToI400Matrix(s, 3 * kWidth, d, kWidth, &tarvex::kRgbToYuvJPEGConstants,
                                   kWidth, kHeight);
       },
#if TARVEX_BENCH_SWSCALE
       AV_PIX_FMT_BGR24, AV_PIX_FMT_GRAY8, SWS_POINT,
#endif
#if TARVEX_BENCH_OPENCV
       cv::COLOR_BGR2GRAY,
#endif
       "under kRgbToYuvJPEGConstants: RGB24ToJ400's bytes"},
  };
  return v;
}

size_t SrcBytes(const Conversion& c) { return static_cast<size_t>(c.src_bpp) * kWidth * kHeight; }
// For I420 this is 2073600 + 2 * 518400 = 3110400 bytes, or 1.5 bytes a pixel. The casts make the
// products size_t rather than int.
size_t DstBytes(const Conversion& c) {
  return c.dst == Dst::kI420 ? static_cast<size_t>(kWidth) * kHeight +
                                   2 * static_cast<size_t>(kChromaWidth) * kChromaHeight
                             : static_cast<size_t>(c.dst_bpp) * kWidth * kHeight;
}

// Gives names such as "RGB24ToARGB/tarvex_all". Register records under these names and PrintTable
// reads them back, so both must go through here.
std::string Key(const Conversion& c, const char* impl) { return std::string(c.key) + "/" + impl; }

using Runner = std::function<void()>;

#if TARVEX_BENCH_SWSCALE
// Prepares everything outside the timed call and returns a runner that only converts. An empty
// runner means that the context could not be made or initialised, and Register then skips the
// column.
Runner SwscaleRunner(const Conversion& c, tarvex_bench::CaseBuffers& b) {
  SwsContext* ctx = sws_alloc_context();
  if (!ctx) return nullptr;
  av_opt_set_int(ctx, "srcw", kWidth, 0);
  av_opt_set_int(ctx, "srch", kHeight, 0);
  av_opt_set_int(ctx, "src_format", c.sws_src, 0);
  av_opt_set_int(ctx, "dstw", kWidth, 0);
  av_opt_set_int(ctx, "dsth", kHeight, 0);
  av_opt_set_int(ctx, "dst_format", c.sws_dst, 0);
  av_opt_set_int(ctx, "sws_flags", c.sws_flags, 0);
  // One thread, to match the single-threaded comparison.
  av_opt_set_int(ctx, "threads", 1, 0);
  if (sws_init_context(ctx, nullptr, nullptr) < 0) {
    sws_freeContext(ctx);
    return nullptr;
  }
  const uint8_t* src[4] = {b.src.get(), nullptr, nullptr, nullptr};
  int src_stride[4] = {c.src_bpp * kWidth, 0, 0, 0};
  uint8_t* dst[4] = {b.dst.get(), nullptr, nullptr, nullptr};
  int dst_stride[4] = {c.dst_bpp * kWidth, 0, 0, 0};
  // The packed setup above is wrong for I420, where dst_bpp is 0 and would give a stride of 0, so
  // the luma stride is replaced and the two chroma planes are added at ToI420's offsets.
  if (c.dst == Dst::kI420) {
    dst[1] = b.dst.get() + kWidth * kHeight;
    dst[2] = dst[1] + kChromaWidth * kChromaHeight;
    dst_stride[0] = kWidth;
    dst_stride[1] = dst_stride[2] = kChromaWidth;
  }
  // std::function needs a copyable callable and the runner is copied into the benchmark's lambda,
  // so the context is shared and freed with the last copy. Ownership starts only here, which is
  // why the failed initialisation above frees it by hand.
  std::shared_ptr<SwsContext> owner(ctx, [](SwsContext* p) { sws_freeContext(p); });
  // The pointer and stride arrays are captured by value because the locals are gone by the time
  // the benchmark runs. The pixel memory they point to must outlive the runner.
  return [owner, src, src_stride, dst, dst_stride] {
    const uint8_t* const* s = src;
    // Passes the whole picture as one slice, starting at row 0.
    sws_scale(owner.get(), s, src_stride, 0, kHeight, dst, dst_stride);
  };
}
#endif

#if TARVEX_BENCH_OPENCV
// Wraps the shared buffers in Mat headers without copying. A negative code gives an empty runner,
// so the column is skipped.
Runner OpenCVRunner(const Conversion& c, tarvex_bench::CaseBuffers& b) {
  if (c.cv_code < 0) return nullptr;
  // A process-wide setting; one thread, as for libswscale.
  cv::setNumThreads(1);
  const int src_type = c.src_bpp == 4 ? CV_8UC4 : c.src_bpp == 3 ? CV_8UC3 : CV_8UC2;
  cv::Mat src(kHeight, kWidth, src_type, b.src.get());
  // I420 is a single-channel image of 1080 * 3 / 2 = 1620 rows, which is the 3110400 bytes of
  // DstBytes. The packed choice has no case for 8 bytes a pixel: the AR64 row has a code of -1 and
  // has already returned, so giving it a code means adding a type here.
  cv::Mat dst = c.dst == Dst::kI420
                    ? cv::Mat(kHeight * 3 / 2, kWidth, CV_8UC1, b.dst.get())
                    : cv::Mat(kHeight, kWidth,
                              c.dst_bpp == 4   ? CV_8UC4
                              : c.dst_bpp == 3 ? CV_8UC3
                              : c.dst_bpp == 2 ? CV_8UC2
                                               : CV_8UC1,
                              b.dst.get());
  const int code = c.cv_code;
  // dst already has the size and channel count the conversion produces, so OpenCV writes into the
  // benchmark's buffer rather than allocating a new one. The lambda is mutable because cvtColor
  // needs a non-const output.
  return [src, dst, code]() mutable { cv::cvtColor(src, dst, code); };
}
#endif

using tarvex_bench::Column;

// The conversion's call for a column; empty when the peer has no such conversion.
Runner RunnerFor(const Conversion& c, const Column& column, tarvex_bench::CaseBuffers& b) {
  if (column.kind == Column::kTarvex) {
    // Pointers are enough because the conversion sits in the static list and the buffers come from
    // BuffersFor. Passing a temporary for either would leave the runner dangling.
    const Conversion* cp = &c;
    tarvex_bench::CaseBuffers* bp = &b;
    return [cp, bp] { cp->tarvex(bp->src.get(), bp->dst.get()); };
  }
#if TARVEX_BENCH_SWSCALE
  if (column.key == "swscale") return SwscaleRunner(c, b);
#endif
#if TARVEX_BENCH_OPENCV
  if (column.key == "opencv") return OpenCVRunner(c, b);
#endif
  // Reached for a peer that is not compiled in or a key not handled above.
  return nullptr;
}

// Every conversion under every column: tarvex under each path, the peers that have it, memcpy.
void Register() {
  std::vector<Column> columns = tarvex_bench::TarvexColumns();
  for (const Column& peer : tarvex_bench::PeerColumns()) columns.push_back(peer);
  columns.push_back({"memcpy", "memcpy in+out", Column::kMemcpy, 0});
  for (Conversion& c : Conversions()) {
    const size_t traffic = SrcBytes(c) + DstBytes(c);
    // All columns of a conversion share these buffers, so tarvex, the peers and memcpy work on the
    // same memory.
    tarvex_bench::CaseBuffers* b = &tarvex_bench::BuffersFor(c.key, SrcBytes(c), DstBytes(c));
    for (const Column& column : columns) {
      // The run's own name, followed by the two baselines that its ratios are taken against:
      // tarvex's reference kernels and the memcpy.
      const tarvex_bench::RatioKeys keys{Key(c, column.key.c_str()), Key(c, "tarvex_reference"),
                                         Key(c, "memcpy")};
      // The copy has no Runner, so it must be handled before RunnerFor, which would return an
      // empty one and drop the column.
      if (column.kind == Column::kMemcpy) {
        tarvex_bench::RegisterTimed(keys.run, [b, keys, traffic](benchmark::State& state) {
          tarvex_bench::RunMemcpy(state, *b, keys, traffic);
        });
        continue;
      }
      Runner run = RunnerFor(c, column, *b);
      // Nothing is registered for a missing conversion, so no time is recorded under its key and
      // the table shows a dash.
      if (!run) continue;
      // Captures by value, since column, run and keys belong to loops that have ended when the
      // benchmark runs.
      tarvex_bench::RegisterTimed(keys.run, [column, run, keys, traffic](benchmark::State& state) {
        tarvex_bench::RunColumn(state, column, run, keys, traffic, "");
      });
    }
  }
}

// Converts seconds to the microseconds shown in the table.
double Time(const std::string& key) { return tarvex_bench::BestSeconds(key) * 1e6; }

// Zero or less means that there is no time for this key, and a dash is printed so the columns
// still line up.
void Cell(double us) {
  if (us > 0) {
    std::printf(" %.0f |", us);
  } else {
    std::printf(" — |");
  }
}

void PrintTable() {
  std::printf("\n## Packed RGB and packed YUV conversions, %dx%d, one thread (fastest run, us)\n\n",
              kWidth, kHeight);
  std::printf(
      "| Conversion | tarvex C | tarvex SSSE3 | tarvex AVX2 | tarvex all | libswscale | OpenCV | "
      "memcpy in+out | fastest peer / tarvex | tarvex / memcpy |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Conversion& c : Conversions()) {
    // The suffixes must match the column keys used in Register, or the cell finds no recorded run.
    // Where a build lacks a peer, its cells are dashes.
    const double ref = Time(Key(c, "tarvex_reference")), ssse3 = Time(Key(c, "tarvex_ssse3")),
                 avx2 = Time(Key(c, "tarvex_avx2")), all = Time(Key(c, "tarvex_all")),
                 sws = Time(Key(c, "swscale")), cv = Time(Key(c, "opencv")),
                 mem = Time(Key(c, "memcpy"));
    std::printf("| %s |", c.title);
    for (double t : {ref, ssse3, avx2, all, sws, cv, mem}) Cell(t);
    // 0 means no peer found yet. With libswscale at 900 and OpenCV at 600 this ends at 600; a peer
    // without a time is passed over.
    double best_peer = 0;
    for (double t : {sws, cv}) {
      if (t > 0 && (best_peer == 0 || t < best_peer)) best_peer = t;
    }
    if (best_peer > 0 && all > 0) {
      // Above 1 means tarvex is faster: a best peer of 600 us against 300 us for tarvex prints
      // 2.00x.
      std::printf(" %.2fx |", best_peer / all);
    } else {
      std::printf(" — |");
    }
    if (mem > 0 && all > 0) {
      // This ratio runs the other way, with tarvex's time on top, so lower is better: 300 us
      // against a memcpy of 400 us prints 0.75x.
      std::printf(" %.2fx |\n", all / mem);
    } else {
      std::printf(" — |\n");
    }
  }
  std::printf("\n");
  for (const Conversion& c : Conversions()) {
    if (c.note[0]) std::printf("- %s: %s.\n", c.title, c.note);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Must come before RunSpecifiedBenchmarks, which runs only what is registered by then.
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Comes after the runs because the table is read from the fastest times they recorded.
  PrintTable();
  return 0;
}
