// The resamplers beside FFmpeg's libswscale, zimg and OpenCV: quality first, then speed.
//
// Quality: each filter is evaluated in double precision (the same kernel, widened when
// shrinking, pixel centres aligned, edges repeated) on natural-looking pictures, 1920x1080 to
// 1280x720: ffmpeg's testsrc2 and smptehdbars when the ffmpeg program is found, and a generated
// photo-like picture (smooth shading, texture and hard edges). For tarvex and for each peer at
// the same filter: the largest difference from the double result rounded, and the PSNR against
// the unrounded double result. A peer without the filter shows "-"; OpenCV's cubic and
// Lanczos are other kernels (a = -0.75, not widened when shrinking), listed for what they are.
//
// Speed: 1920x1080 to 1280x720 and 3840x2160 to 1920x1080 for a plane, I420 and ARGB, each
// filter, one thread, fastest of the repetitions; tarvex's ratio to the fastest peer.
//
// 10-bit planes (ResamplePlane_16 at depth 10 beside libswscale's GRAY10 and zimg's 16-bit
// words at depth 10): the same quality measures on the pictures at 10 bits, and the same
// speed cases for a plane.
//
// tarvex's forms: ARGB and NV12 whole calls with every form beside every form but the AVX-512
// ones, the same cases, in the same run.
//
//   resample_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
#include <libswscale/swscale.h>
}
#endif
#if TARVEX_BENCH_ZIMG
#include <zimg.h>
#endif
#if TARVEX_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using tarvex::ResampleFilter;
using tarvex::ResampleParams;
using tarvex_bench::Buffer;

// ---- Filters ------------------------------------------------------------------------------

struct Filter {
  // Label in the tables and the last part of a benchmark key, so it has to be unique within
  // kFilters.
  const char* name;
  ResampleFilter filter;
  // What tarvex is given. The cubic and lobe values below repeat the same settings for the double
  // model and the peers, so a change to a row has to be made in both places. Catmull-Rom, for
  // example, carries 0.5 here and again as c.
  ResampleParams params;
  // Read where IsCubic holds, by Kernel and by the peers that accept B and C. The spline and area
  // rows leave them 0 and take other branches.
  double b, c;   // cubic
  int lobes;     // Lanczos
  // The quality tables use the whole list; the speed and forms cases take just the rows with this
  // set, four of the nine.
  bool timed;    // in the speed table
};

// Has static lifetime, and the runs rely on that: they keep pointers to the params of these rows
// until the benchmarks have finished.
const Filter kFilters[] = {
    {"catmull-rom", tarvex::kResampleCatmullRom, {0, 0.5, 0}, 0, 0.5, 0, true},
    {"mitchell", tarvex::kResampleMitchell, {}, 1.0 / 3, 1.0 / 3, 0, false},
    // Bicubic with its B and C given: the cubic B-spline.
    {"bicubic 1, 0", tarvex::kResampleBicubic, {1, 0, 0}, 1, 0, 0, false},
    {"lanczos2", tarvex::kResampleLanczos, {0, 0, 2}, 0, 0, 2, false},
    {"lanczos3", tarvex::kResampleLanczos, {0, 0, 3}, 0, 0, 3, true},
    {"lanczos4", tarvex::kResampleLanczos, {0, 0, 4}, 0, 0, 4, false},
    {"spline16", tarvex::kResampleSpline16, {}, 0, 0, 0, false},
    {"spline36", tarvex::kResampleSpline36, {}, 0, 0, 0, true},
    {"area", tarvex::kResampleArea, {}, 0, 0, 0, true},
};

// These three filters share one piecewise formula and differ just in b and c, so the model and the
// peers treat them as a single family.
bool IsCubic(const Filter& f) {
  return f.filter == tarvex::kResampleCatmullRom || f.filter == tarvex::kResampleMitchell ||
         f.filter == tarvex::kResampleBicubic;
}

// ---- The double-precision model -----------------------------------------------------------

double Kernel(const Filter& f, double x) {
  // The kernels are symmetric, so the distance is enough. x is in kernel units: Axis has already
  // divided by the widening scale.
  const double ax = std::fabs(x);
  if (f.filter == tarvex::kResampleLanczos) {
    if (ax >= f.lobes) return 0;
    // The formula below would be 0 / 0 at the centre; its limit is 1.
    if (ax == 0) return 1;
    const double px = M_PI * ax;
    // Lanczos as a windowed sinc, sin(px)/px times sin(px/n)/(px/n) with n lobes, gathered over
    // one denominator. At whole distances sin(px) is zero up to rounding, so an unscaled, aligned
    // sample is left as it is.
    return f.lobes * std::sin(px) * std::sin(px / f.lobes) / (px * px);
  }
  if (f.filter == tarvex::kResampleSpline16) {
    // The pieces are in Horner form, the outer ones in the distance from their own inner knot.
    // They meet at zero: at ax = 1 this gives ((1 - 1.8) - 0.2) + 1 = 0, and the next piece starts
    // from 0.
    if (ax < 1) return ((ax - 9.0 / 5.0) * ax - 1.0 / 5.0) * ax + 1.0;
    if (ax < 2) return ((-1.0 / 3.0 * (ax - 1) + 4.0 / 5.0) * (ax - 1) - 7.0 / 15.0) * (ax - 1);
    return 0;
  }
  if (f.filter == tarvex::kResampleSpline36) {
    if (ax < 1) return ((13.0 / 11.0 * ax - 453.0 / 209.0) * ax - 3.0 / 209.0) * ax + 1.0;
    if (ax < 2) return ((-6.0 / 11.0 * (ax - 1) + 270.0 / 209.0) * (ax - 1) - 156.0 / 209.0) * (ax - 1);
    if (ax < 3) return ((1.0 / 11.0 * (ax - 2) - 45.0 / 209.0) * (ax - 2) + 26.0 / 209.0) * (ax - 2);
    return 0;
  }
  // The two-parameter cubic family. At ax = 0 it gives (6 - 2b) / 6: 1 for Catmull-Rom, which
  // keeps samples it lands on, and 4/6 for the B-spline (b = 1), which blurs even without scaling.
  const double b = f.b, c = f.c;
  if (ax < 1) return ((12 - 9 * b - 6 * c) * ax * ax * ax + (-18 + 12 * b + 6 * c) * ax * ax + 6 - 2 * b) / 6;
  if (ax < 2) {
    return ((-b - 6 * c) * ax * ax * ax + (6 * b + 30 * c) * ax * ax + (-12 * b - 48 * c) * ax +
            8 * b + 24 * c) / 6;
  }
  return 0;
}

// One source sample's share in a destination sample. The index is already clamped to the picture,
// so Model can use it without a bounds check.
struct Tap {
  int index;
  double weight;
};

// Per destination sample: its source samples (edges repeated) and weights summing to 1.
std::vector<std::vector<Tap>> Axis(const Filter& f, int src, int dst) {
  std::vector<std::vector<Tap>> axis(dst);
  // Ratio is source samples per destination sample. Scale widens the kernel when shrinking so that
  // the skipped samples are averaged in, and stays 1 when enlarging. 1920 to 1280 gives 1.5 for
  // both; 1280 to 1920 gives a ratio of 0.67 and a scale of 1.
  const double ratio = static_cast<double>(src) / dst, scale = std::max(ratio, 1.0);
  // Half the span to search, in source samples. It may be generous, since zero weights are dropped
  // below, but must not be smaller than the kernel's support or the result would lose taps. A
  // filter with wider support than 2 needs its own case here.
  const double radius = f.filter == tarvex::kResampleArea ? ratio / 2 + 1
                        : f.filter == tarvex::kResampleLanczos ? f.lobes * scale
                        : f.filter == tarvex::kResampleSpline36 ? 3 * scale
                                                                : 2 * scale;
  for (int j = 0; j < dst; ++j) {
    // Position of destination sample j on the source axis with pixel centres aligned. At ratio
    // 1.5, j = 0 lands at 0.25 and j = 1 at 1.75.
    const double centre = (j + 0.5) * ratio - 0.5;
    double sum = 0;
    for (int i = static_cast<int>(std::floor(centre - radius)); i <= std::ceil(centre + radius); ++i) {
      double v;
      if (f.filter == tarvex::kResampleArea) {
        // The area weight is the overlap of source pixel [i - 0.5, i + 0.5] with the destination
        // pixel's footprint. At ratio 1.5, j = 0 covers -0.5 to 1.0, so pixel 0 gets 1 and pixel 1
        // gets 0.5, which become 2/3 and 1/3 after normalising.
        const double lo = std::max(i - 0.5, centre - ratio / 2), hi = std::min(i + 0.5, centre + ratio / 2);
        v = hi > lo ? hi - lo : 0;
      } else {
        v = Kernel(f, (i - centre) / scale);
      }
      // Taps beyond the edge fold onto the edge sample, which repeats it. With Catmull-Rom at
      // ratio 1.5 and j = 0, i runs over -2 to 3 with nonzero weight, and -2, -1 and 0 become
      // three separate taps on index 0. They are not merged; Model simply adds them.
      if (v != 0) axis[j].push_back({std::min(std::max(i, 0), src - 1), v});
      sum += v;
    }
    // A widened kernel sampled at whole positions does not sum to exactly 1 or to scale, so the
    // weights are divided by their actual sum. Without this a flat area would change brightness
    // from one destination sample to the next.
    for (Tap& t : axis[j]) t.weight /= sum;
  }
  return axis;
}

// Takes tightly packed samples, with no stride, of 8 or 16 bits. The result is left unrounded and
// unclamped: negative lobes can push it below 0 or above the peak, and the measuring functions
// deal with that.
template <typename Sample>
std::vector<double> Model(const Filter& f, const std::vector<Sample>& src, int sw, int sh, int dw,
                          int dh) {
  const auto ax = Axis(f, sw, dw), ay = Axis(f, sh, dh);
  // The filter is separable, so the horizontal pass fills an intermediate of source height by
  // destination width (1080 x 1280 here) and the vertical pass reads that. It stays in double, so
  // nothing is rounded between the passes.
  std::vector<double> rows(static_cast<size_t>(sh) * dw), out(static_cast<size_t>(dh) * dw);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < dw; ++x) {
      double s = 0;
      for (const Tap& t : ax[x]) s += t.weight * src[static_cast<size_t>(y) * sw + t.index];
      rows[static_cast<size_t>(y) * dw + x] = s;
    }
  }
  for (int y = 0; y < dh; ++y) {
    for (int x = 0; x < dw; ++x) {
      double s = 0;
      // The vertical taps index rows of the intermediate, hence the row length dw and not sw.
      for (const Tap& t : ay[y]) s += t.weight * rows[static_cast<size_t>(t.index) * dw + x];
      out[static_cast<size_t>(y) * dw + x] = s;
    }
  }
  return out;
}

// One cell of a quality table: the first value shows the worst sample, the second the error over
// the whole picture.
struct Quality {
  int worst;     // largest difference from the rounded model
  double psnr;   // against the unrounded model
};

// Expects got and model to have the same length and packed order, and at least one sample, since
// the squared error is divided by the count.
Quality Measure(const std::vector<uint8_t>& got, const std::vector<double>& model) {
  Quality q{0, 0};
  double se = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    // The best an 8-bit result can be: rounded half up, then clamped. A model value of 99.6
    // becomes 100 and an overshoot of 260.3 becomes 255. Both sides are then whole numbers, so the
    // cast to int below loses nothing.
    const double rounded = std::min(255.0, std::max(0.0, std::floor(model[i] + 0.5)));
    q.worst = std::max(q.worst, static_cast<int>(std::fabs(got[i] - rounded)));
    // Overshoot is clamped here too, as no byte could represent it, but the fraction is kept. A
    // perfectly rounded result therefore still has error: if the fractions are evenly spread the
    // mean square is 1/12, about 58.9 dB, which is a practical ceiling for detailed pictures.
    const double clamped = std::min(255.0, std::max(0.0, model[i]));
    se += (got[i] - clamped) * (got[i] - clamped);
  }
  const double mse = se / got.size();
  // An exact match would divide by zero, so it is reported as 99 dB.
  q.psnr = mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
  return q;
}

// ---- Pictures -----------------------------------------------------------------------------

// A frame of ffmpeg's test sources as grey bytes, or nothing without the program.
std::vector<uint8_t> FfmpegPicture(const char* source, int w, int h) {
  char command[256];
  std::snprintf(command, sizeof(command),
                "ffmpeg -v error -f lavfi -i %s=size=%dx%d -frames:v 1 -pix_fmt gray -f rawvideo - "
                "2>/dev/null",
                source, w, h);
  std::vector<uint8_t> picture(static_cast<size_t>(w) * h);
  // popen starts a shell, so it usually succeeds even when ffmpeg does not exist. That case shows
  // up as a short read below, with the shell's message discarded by the redirection in the
  // command.
  FILE* pipe = popen(command, "r");
  if (!pipe) return {};
  const size_t got = std::fread(picture.data(), 1, picture.size(), pipe);
  pclose(pipe);
  // A partial frame counts as no frame. Callers test for an empty vector.
  if (got != picture.size()) return {};
  return picture;
}

// Smooth shading, a fine texture, a disc and bars with hard edges, and mild noise.
std::vector<uint8_t> PhotoLike(int w, int h) {
  std::vector<uint8_t> p(static_cast<size_t>(w) * h);
  // A fixed seed makes the picture the same on each run, so quality figures can be compared
  // between runs.
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
      double s = 110 + 60 * std::sin(3.1 * u + 1.3 * v) * std::cos(2.3 * v - 0.7 * u);
      s += 18 * std::sin(x * 0.31) * std::sin(y * 0.27);          // texture
      const double dx = u - 0.62, dy = v - 0.45;
      // The order of these steps matters: the disc replaces the shading and texture, the bars then
      // replace the disc where they cross it, and the noise goes on top of whatever is left. The
      // threshold is in fractions of width and height, so on a 16:9 frame the disc is an ellipse.
      if (dx * dx + dy * dy < 0.03) s = 225 - 40 * v;              // a bright disc
      // Bars 9 columns wide, repeating after 97 columns, below the top third. Their edges fall at
      // varying phases against the destination grid.
      if (x % 97 < 9 && y > h / 3) s = 20;                          // dark bars
      // A linear congruential step that relies on unsigned wrap-around. The top four bits are
      // used, as the low bits of such a generator have short periods; they give 0 to 15, so the
      // noise runs from -7.5 to 7.5.
      seed = seed * 1664525u + 1013904223u;
      s += static_cast<double>(seed >> 28) - 7.5;                  // sensor-like noise
      p[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, s)));
    }
  }
  return p;
}

// ---- Peers on one plane -------------------------------------------------------------------

enum class Layout { kPlane, kI420, kARGB };
const char* LayoutName(Layout l) { return l == Layout::kPlane ? "plane" : l == Layout::kI420 ? "I420" : "ARGB"; }

// A contiguous image with 64-byte aligned planes and strides.
struct Image {
  int w = 0, h = 0;
  int planes = 0;
  // Width and height are in pixels of the plane, stride in bytes. For ARGB a row therefore holds
  // four times width bytes, and for an interleaved chroma plane twice.
  int width[3] = {}, height[3] = {}, stride[3] = {};
  Buffer data[3];
  // Gives writable pixels even from a const Image: constness covers the description, not the
  // samples. The callers that fill a source picture and the OpenCV wrapper use this.
  uint8_t* p(int i) const { return data[i].get(); }
};

Image MakeImage(Layout layout, int w, int h, uint32_t seed) {
  Image im;
  im.w = w;
  im.h = h;
  const int bpp = layout == Layout::kARGB ? 4 : 1;
  im.planes = layout == Layout::kI420 ? 3 : 1;
  for (int i = 0; i < im.planes; ++i) {
    // Chroma is half size rounded up, so an odd luma width still has a chroma sample for its last
    // column: 1281 gives 641.
    im.width[i] = i == 0 ? w : (w + 1) / 2;
    im.height[i] = i == 0 ? h : (h + 1) / 2;
    // Rounds the row up to a multiple of 64 bytes: 100 bytes become 128, and 1920 stays 1920. Rows
    // may thus carry padding, which is why pictures are copied in and out row by row.
    im.stride[i] = (im.width[i] * bpp + 63) / 64 * 64;
    im.data[i] = tarvex_bench::AllocateFilled(static_cast<size_t>(im.stride[i]) * im.height[i], seed + i);
  }
  return im;
}

using Run = std::function<void()>;

// Binds a call without making it. The images are captured by reference and the params by pointer,
// so s, d and the Filter must outlive the Run and must not move. The other Run builders hold the
// images in the same way.
Run TarvexRun(Layout layout, const Filter& f, const Image& s, Image& d) {
  const ResampleParams* p = &f.params;
  switch (layout) {
    case Layout::kPlane:
      return [=, &s, &d] {
        tarvex::ResamplePlane(s.p(0), s.stride[0], s.w, s.h, d.p(0), d.stride[0], d.w, d.h, f.filter, p);
      };
    case Layout::kARGB:
      return [=, &s, &d] {
        tarvex::ARGBResample(s.p(0), s.stride[0], s.w, s.h, d.p(0), d.stride[0], d.w, d.h, f.filter, p);
      };
    default:
      return [=, &s, &d] {
        tarvex::I420Resample(s.p(0), s.stride[0], s.p(1), s.stride[1], s.p(2), s.stride[2], s.w, s.h,
                             d.p(0), d.stride[0], d.p(1), d.stride[1], d.p(2), d.stride[2], d.w, d.h,
                             f.filter, p);
      };
  }
}

#if TARVEX_BENCH_SWSCALE
// libswscale's filter for ours, with its parameters; false where it has none (its spline is
// another kernel, its area is not an exact area average: it is listed for what it is).
bool SwsFilter(const Filter& f, int* flags, double param[2]) {
  // Start from the library's default marker so that a parameter a filter does not set, such as the
  // second one for Lanczos, is left to libswscale.
  param[0] = param[1] = SWS_PARAM_DEFAULT;
  if (IsCubic(f)) {
    *flags = SWS_BICUBIC;
    param[0] = f.b;
    param[1] = f.c;
  } else if (f.filter == tarvex::kResampleLanczos) {
    *flags = SWS_LANCZOS;
    param[0] = f.lobes;
  } else if (f.filter == tarvex::kResampleArea) {
    *flags = SWS_AREA;
  } else {
    // Both splines end here. The caller turns this into an empty Run, which the tables show as
    // "-".
    return false;
  }
  return true;
}

// An empty Run means the filter or the context is unavailable. The accurate variant adds
// libswscale's more precise rounding and has a column in the quality tables; the speed cases use
// the default.
Run SwsRun(Layout layout, const Filter& f, const Image& s, Image& d, bool accurate = false) {
  int flags;
  double param[2];
  if (!SwsFilter(f, &flags, param)) return nullptr;
  if (accurate) flags |= SWS_ACCURATE_RND;
  const AVPixelFormat fmt = layout == Layout::kPlane ? AV_PIX_FMT_GRAY8
                            : layout == Layout::kI420 ? AV_PIX_FMT_YUV420P
                                                      : AV_PIX_FMT_BGRA;
  // The context is created here and not inside the Run, so timed iterations measure the scaling
  // without the filter setup. Source and destination share a format, so no colour conversion is
  // requested.
  SwsContext* ctx = sws_getContext(s.w, s.h, fmt, d.w, d.h, fmt, flags, nullptr, nullptr, param);
  if (!ctx) return nullptr;
  // Captures the context as a pointer, so copies of this Run share one context and must not be run
  // at the same time.
  return [ctx, &s, &d] {
    const uint8_t* src[4] = {s.p(0), s.planes > 1 ? s.p(1) : nullptr, s.planes > 2 ? s.p(2) : nullptr, nullptr};
    uint8_t* dst[4] = {d.p(0), d.planes > 1 ? d.p(1) : nullptr, d.planes > 2 ? d.p(2) : nullptr, nullptr};
    // Passes the whole picture as a single slice, from row 0 for s.h rows.
    sws_scale(ctx, src, s.stride, 0, s.h, dst, d.stride);
  };
}
#endif

#if TARVEX_BENCH_ZIMG
// zimg works on planes: ARGB would take a split and a merge, so it is left out.
Run ZimgRun(Layout layout, const Filter& f, const Image& s, Image& d) {
  // With area refused here, the last branch of the filter choice below means Spline36. A filter
  // added to kFilters would also land there unless it gets its own branch or is refused as well.
  if (layout == Layout::kARGB || f.filter == tarvex::kResampleArea) return nullptr;
  zimg_image_format sf, df;
  zimg_image_format_default(&sf, ZIMG_API_VERSION);
  zimg_image_format_default(&df, ZIMG_API_VERSION);
  sf.width = s.w, sf.height = s.h, df.width = d.w, df.height = d.h;
  for (zimg_image_format* fmt : {&sf, &df}) {
    fmt->pixel_type = ZIMG_PIXEL_BYTE;
    fmt->depth = 8;
    fmt->pixel_range = ZIMG_RANGE_LIMITED;
    if (layout == Layout::kI420) {
      fmt->color_family = ZIMG_COLOR_YUV;
      fmt->subsample_w = fmt->subsample_h = 1;
      fmt->chroma_location = ZIMG_CHROMA_LEFT;
    }
  }
  zimg_graph_builder_params params;
  zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
  zimg_resample_filter_e kind;
  // NAN tells zimg to use a filter's default parameter, and it stays in place for the splines,
  // which have none to set.
  double a = NAN, b = NAN;
  if (IsCubic(f)) {
    kind = ZIMG_RESIZE_BICUBIC, a = f.b, b = f.c;
  } else if (f.filter == tarvex::kResampleLanczos) {
    kind = ZIMG_RESIZE_LANCZOS, a = f.lobes;
  } else if (f.filter == tarvex::kResampleSpline16) {
    kind = ZIMG_RESIZE_SPLINE16;
  } else {
    kind = ZIMG_RESIZE_SPLINE36;
  }
  // Luma and chroma are set separately in zimg. Both get the same kernel and parameters so that
  // I420 is filtered alike on its three planes.
  params.resample_filter = params.resample_filter_uv = kind;
  params.filter_param_a = params.filter_param_a_uv = a;
  params.filter_param_b = params.filter_param_b_uv = b;
  zimg_filter_graph* graph = zimg_filter_graph_build(&sf, &df, &params);
  if (!graph) return nullptr;
  size_t tmp_size = 0;
  zimg_filter_graph_get_tmp_size(graph, &tmp_size);
  // zimg needs caller-supplied scratch memory of the size the graph reports. The shared_ptr lets
  // the Run be copied, as std::function requires, and keeps the memory alive until the last copy
  // is gone.
  auto tmp = std::make_shared<Buffer>(tarvex_bench::AllocateAligned(tmp_size));
  return [graph, tmp, &s, &d] {
    zimg_image_buffer_const src{};
    zimg_image_buffer dst{};
    src.version = dst.version = ZIMG_API_VERSION;
    for (int i = 0; i < s.planes; ++i) {
      // The full mask says that the buffer holds the entire plane, not a ring of a few rows.
      src.plane[i].data = s.p(i), src.plane[i].stride = s.stride[i], src.plane[i].mask = ZIMG_BUFFER_MAX;
      dst.plane[i].data = d.p(i), dst.plane[i].stride = d.stride[i], dst.plane[i].mask = ZIMG_BUFFER_MAX;
    }
    zimg_filter_graph_process(graph, &src, &dst, tmp->get(), nullptr, nullptr, nullptr, nullptr);
  };
}
#endif

#if TARVEX_BENCH_OPENCV
// OpenCV's area is an exact area average like ours; its cubic (a = -0.75) and Lanczos (4 lobes)
// keep their width when shrinking, so they are other filters there.
Run OpenCVRun(Layout layout, const Filter& f, const Image& s, Image& d) {
  int interpolation;
  if (f.filter == tarvex::kResampleArea) {
    interpolation = cv::INTER_AREA;
  } else if (f.filter == tarvex::kResampleCatmullRom) {
    // Offered for Catmull-Rom, the nearest of the cubics; the other two get an empty Run because
    // OpenCV's resize takes no B and C.
    interpolation = cv::INTER_CUBIC;
  } else if (f.filter == tarvex::kResampleLanczos && f.lobes == 4) {
    interpolation = cv::INTER_LANCZOS4;
  } else {
    return nullptr;
  }
  // The type carries the channel count, so the Mat sizes below stay in pixels for ARGB as well.
  const int type = layout == Layout::kARGB ? CV_8UC4 : CV_8UC1;
  return [=, &s, &d] {
    for (int i = 0; i < s.planes; ++i) {
      const cv::Mat in(s.height[i], s.width[i], type, s.p(i), s.stride[i]);
      // Wraps the destination memory without copying. resize keeps writing there because size and
      // type already match what it would create; on a mismatch it would allocate its own storage
      // and leave d untouched.
      cv::Mat out(d.height[i], d.width[i], type, d.p(i), d.stride[i]);
      cv::resize(in, out, out.size(), 0, 0, interpolation);
    }
  };
}
#endif

// ---- Quality table ------------------------------------------------------------------------

std::string Cell(const Quality* q) {
  // A null pointer comes from an empty Run, that is, a peer without this filter. Otherwise the
  // cell reads like "1 / 58.92".
  if (!q) return "-";
  char text[64];
  std::snprintf(text, sizeof(text), "%d / %.2f", q->worst, q->psnr);
  return text;
}

// For each picture and filter the double model is computed once, then tarvex and the peers write
// into the same destination in turn and are measured against it. This runs before the benchmarks
// are registered and is independent of their options.
void QualityTable() {
  const int sw = 1920, sh = 1080, dw = 1280, dh = 720;
  struct Picture {
    const char* name;
    std::vector<uint8_t> data;
  };
  std::vector<Picture> pictures;
  for (const char* source : {"testsrc2", "smptehdbars"}) {
    auto p = FfmpegPicture(source, sw, sh);
    if (p.empty()) {
      std::printf("(ffmpeg not found: no %s picture)\n", source);
    } else {
      pictures.push_back({source, std::move(p)});
    }
  }
  pictures.push_back({"photo-like", PhotoLike(sw, sh)});
  std::printf("\n### Quality, %dx%d to %dx%d, grey plane: largest difference from the double "
              "result rounded / PSNR (dB) against it\n\n",
              sw, sh, dw, dh);
  std::printf("| picture | filter | tarvex | libswscale | libswscale accurate | zimg | OpenCV |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const Picture& pic : pictures) {
    Image s = MakeImage(Layout::kPlane, sw, sh, 1);
    // Repacks the picture into the strided image. The tight copy in pic.data is kept as the
    // model's input, so both sides start from identical samples.
    for (int y = 0; y < sh; ++y) std::memcpy(s.p(0) + static_cast<size_t>(y) * s.stride[0], &pic.data[static_cast<size_t>(y) * sw], sw);
    for (const Filter& f : kFilters) {
      const std::vector<double> model = Model(f, pic.data, sw, sh, dw, dh);
      // The output is copied out straight after the call, because the next implementation
      // overwrites d. The copy drops the row padding, giving Measure the model's packed layout.
      auto measure = [&](Run run, Image& d) -> std::unique_ptr<Quality> {
        if (!run) return nullptr;
        run();
        std::vector<uint8_t> got(static_cast<size_t>(dw) * dh);
        for (int y = 0; y < dh; ++y) std::memcpy(&got[static_cast<size_t>(y) * dw], d.p(0) + static_cast<size_t>(y) * d.stride[0], dw);
        return std::make_unique<Quality>(Measure(got, model));
      };
      Image d = MakeImage(Layout::kPlane, dw, dh, 2);
      const auto mine = measure(TarvexRun(Layout::kPlane, f, s, d), d);
      std::unique_ptr<Quality> sws, sws_accurate, zimg, opencv;
#if TARVEX_BENCH_SWSCALE
      sws = measure(SwsRun(Layout::kPlane, f, s, d), d);
      sws_accurate = measure(SwsRun(Layout::kPlane, f, s, d, true), d);
#endif
#if TARVEX_BENCH_ZIMG
      zimg = measure(ZimgRun(Layout::kPlane, f, s, d), d);
#endif
#if TARVEX_BENCH_OPENCV
      opencv = measure(OpenCVRun(Layout::kPlane, f, s, d), d);
#endif
      std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", pic.name, f.name, Cell(mine.get()).c_str(),
                  Cell(sws.get()).c_str(), Cell(sws_accurate.get()).c_str(), Cell(zimg.get()).c_str(),
                  Cell(opencv.get()).c_str());
    }
  }
  // Standard output to a file is buffered in large blocks; this makes the finished table visible
  // before the long timing phase.
  std::fflush(stdout);
}

// ---- 10-bit planes -----------------------------------------------------------------------

constexpr int kDepth = 10;
// 1023, used both as the clamp limit and, having its low ten bits set, as the mask for random
// words.
constexpr int kMax10 = (1 << kDepth) - 1;

// A plane of 10-bit samples in 16-bit words, 64-byte aligned rows (stride in bytes).
Image MakeImage10(int w, int h, uint32_t seed) {
  Image im;
  im.w = w, im.h = h, im.planes = 1;
  im.width[0] = w, im.height[0] = h;
  im.stride[0] = (w * 2 + 63) / 64 * 64;
  im.data[0] = tarvex_bench::AllocateFilled(static_cast<size_t>(im.stride[0]) * h, seed);
  for (int y = 0; y < h; ++y) {
    uint16_t* row = reinterpret_cast<uint16_t*>(im.p(0) + static_cast<size_t>(y) * im.stride[0]);
    // The filler bytes make arbitrary 16-bit words; masking brings them into 0 to 1023, the range
    // that depth 10 promises to the resamplers.
    for (int x = 0; x < w; ++x) row[x] &= kMax10;
  }
  return im;
}

// Goes through the byte pointer because the stride is in bytes; adding it to a uint16_t pointer
// would advance twice as far.
uint16_t* Row10(const Image& im, int y) {
  return reinterpret_cast<uint16_t*>(im.p(0) + static_cast<size_t>(y) * im.stride[0]);
}

Run TarvexRun10(const Filter& f, const Image& s, Image& d) {
  const ResampleParams* p = &f.params;
  return [=, &s, &d] {
    // The strides passed here are in samples, unlike those given to libswscale and zimg. The rows
    // are multiples of 64 bytes, so halving is exact: 1280 samples are 2560 bytes and a stride of
    // 1280.
    tarvex::ResamplePlane_16(reinterpret_cast<const uint16_t*>(s.p(0)), s.stride[0] / 2, s.w, s.h,
                             reinterpret_cast<uint16_t*>(d.p(0)), d.stride[0] / 2, d.w, d.h, kDepth,
                             f.filter, p);
  };
}

#if TARVEX_BENCH_SWSCALE
Run SwsRun10(const Filter& f, const Image& s, Image& d, bool accurate = false) {
  int flags;
  double param[2];
  if (!SwsFilter(f, &flags, param)) return nullptr;
  if (accurate) flags |= SWS_ACCURATE_RND;
  // The format names little-endian words explicitly, which matches the uint16_t samples on a
  // little-endian machine. Strides stay in bytes.
  SwsContext* ctx = sws_getContext(s.w, s.h, AV_PIX_FMT_GRAY10LE, d.w, d.h, AV_PIX_FMT_GRAY10LE,
                                   flags, nullptr, nullptr, param);
  if (!ctx) return nullptr;
  return [ctx, &s, &d] {
    const uint8_t* src[4] = {s.p(0), nullptr, nullptr, nullptr};
    uint8_t* dst[4] = {d.p(0), nullptr, nullptr, nullptr};
    sws_scale(ctx, src, s.stride, 0, s.h, dst, d.stride);
  };
}
#endif

#if TARVEX_BENCH_ZIMG
Run ZimgRun10(const Filter& f, const Image& s, Image& d) {
  if (f.filter == tarvex::kResampleArea) return nullptr;
  zimg_image_format sf, df;
  zimg_image_format_default(&sf, ZIMG_API_VERSION);
  zimg_image_format_default(&df, ZIMG_API_VERSION);
  sf.width = s.w, sf.height = s.h, df.width = d.w, df.height = d.h;
  for (zimg_image_format* fmt : {&sf, &df}) {
    // Samples sit in 16-bit words, while the depth tells zimg that ten bits are in use, so its
    // output is limited to 1023 and not 65535.
    fmt->pixel_type = ZIMG_PIXEL_WORD;
    fmt->depth = kDepth;
    fmt->pixel_range = ZIMG_RANGE_FULL;
  }
  zimg_graph_builder_params params;
  zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
  zimg_resample_filter_e kind;
  double a = NAN, b = NAN;
  if (IsCubic(f)) {
    kind = ZIMG_RESIZE_BICUBIC, a = f.b, b = f.c;
  } else if (f.filter == tarvex::kResampleLanczos) {
    kind = ZIMG_RESIZE_LANCZOS, a = f.lobes;
  } else if (f.filter == tarvex::kResampleSpline16) {
    kind = ZIMG_RESIZE_SPLINE16;
  } else {
    kind = ZIMG_RESIZE_SPLINE36;
  }
  params.resample_filter = kind;
  params.filter_param_a = a;
  params.filter_param_b = b;
  zimg_filter_graph* graph = zimg_filter_graph_build(&sf, &df, &params);
  if (!graph) return nullptr;
  size_t tmp_size = 0;
  zimg_filter_graph_get_tmp_size(graph, &tmp_size);
  auto tmp = std::make_shared<Buffer>(tarvex_bench::AllocateAligned(tmp_size));
  return [graph, tmp, &s, &d] {
    zimg_image_buffer_const src{};
    zimg_image_buffer dst{};
    src.version = dst.version = ZIMG_API_VERSION;
    src.plane[0].data = s.p(0), src.plane[0].stride = s.stride[0], src.plane[0].mask = ZIMG_BUFFER_MAX;
    dst.plane[0].data = d.p(0), dst.plane[0].stride = d.stride[0], dst.plane[0].mask = ZIMG_BUFFER_MAX;
    zimg_filter_graph_process(graph, &src, &dst, tmp->get(), nullptr, nullptr, nullptr, nullptr);
  };
}
#endif

// The 8-bit pictures at 10 bits: each sample times 4 plus a random 0 .. 3, the fine detail a
// 10-bit camera adds.
std::vector<uint16_t> TenBit(const std::vector<uint8_t>& picture) {
  std::vector<uint16_t> p(picture.size());
  uint32_t seed = 777;
  for (size_t i = 0; i < p.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top two bits of the generator give 0 to 3, so the largest value is 255 * 4 + 3 = 1023
    // and no clamp is needed.
    p[i] = static_cast<uint16_t>(picture[i] * 4 + (seed >> 30));
  }
  return p;
}

// The same measures as Measure with the limit and the PSNR peak at 1023. By the same reckoning,
// evenly spread rounding error alone gives about 71 dB here, so these figures should not be
// compared directly with the 8-bit ones.
Quality Measure10(const std::vector<uint16_t>& got, const std::vector<double>& model) {
  Quality q{0, 0};
  double se = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    const double rounded = std::min<double>(kMax10, std::max(0.0, std::floor(model[i] + 0.5)));
    q.worst = std::max(q.worst, static_cast<int>(std::fabs(got[i] - rounded)));
    const double clamped = std::min<double>(kMax10, std::max(0.0, model[i]));
    se += (got[i] - clamped) * (got[i] - clamped);
  }
  const double mse = se / got.size();
  q.psnr = mse == 0 ? 99.0 : 10 * std::log10(double(kMax10) * kMax10 / mse);
  return q;
}

void QualityTable10() {
  const int sw = 1920, sh = 1080, dw = 1280, dh = 720;
  struct Picture {
    const char* name;
    std::vector<uint16_t> data;
  };
  std::vector<Picture> pictures;
  for (const char* source : {"testsrc2", "smptehdbars"}) {
    auto p = FfmpegPicture(source, sw, sh);
    // Stays silent when a picture is unavailable, as QualityTable has already printed a note for
    // the same source.
    if (!p.empty()) pictures.push_back({source, TenBit(p)});
  }
  pictures.push_back({"photo-like", TenBit(PhotoLike(sw, sh))});
  std::printf("\n### Quality, 10-bit plane, %dx%d to %dx%d: largest difference from the double "
              "result rounded / PSNR (dB, peak 1023) against it\n\n",
              sw, sh, dw, dh);
  std::printf("| picture | filter | tarvex | libswscale | libswscale accurate | zimg |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const Picture& pic : pictures) {
    Image s = MakeImage10(sw, sh, 1);
    // The length is in bytes, two for each sample, while the index into pic.data counts samples.
    for (int y = 0; y < sh; ++y) std::memcpy(Row10(s, y), &pic.data[static_cast<size_t>(y) * sw], 2 * sw);
    for (const Filter& f : kFilters) {
      const std::vector<double> model = Model(f, pic.data, sw, sh, dw, dh);
      auto measure = [&](Run run, Image& d) -> std::unique_ptr<Quality> {
        if (!run) return nullptr;
        run();
        std::vector<uint16_t> got(static_cast<size_t>(dw) * dh);
        for (int y = 0; y < dh; ++y) std::memcpy(&got[static_cast<size_t>(y) * dw], Row10(d, y), 2 * dw);
        return std::make_unique<Quality>(Measure10(got, model));
      };
      Image d = MakeImage10(dw, dh, 2);
      const auto mine = measure(TarvexRun10(f, s, d), d);
      std::unique_ptr<Quality> sws, sws_accurate, zimg;
#if TARVEX_BENCH_SWSCALE
      sws = measure(SwsRun10(f, s, d), d);
      sws_accurate = measure(SwsRun10(f, s, d, true), d);
#endif
#if TARVEX_BENCH_ZIMG
      zimg = measure(ZimgRun10(f, s, d), d);
#endif
      std::printf("| %s | %s | %s | %s | %s | %s |\n", pic.name, f.name, Cell(mine.get()).c_str(),
                  Cell(sws.get()).c_str(), Cell(sws_accurate.get()).c_str(), Cell(zimg.get()).c_str());
    }
  }
  std::fflush(stdout);
}

// ---- Speed --------------------------------------------------------------------------------

struct Geometry {
  int sw, sh, dw, dh;
};
// Shrinks by 1.5, where the filter phase alternates between destination samples, and by exactly 2,
// where it is the same for each of them.
const Geometry kGeometries[] = {{1920, 1080, 1280, 720}, {3840, 2160, 1920, 1080}};
// The order is shared with SpeedCase::run, the ms array and the columns of SpeedTable. An
// implementation has to keep the same index in all four.
const char* kImpls[] = {"tarvex", "libswscale", "zimg", "OpenCV"};

std::string CaseName(const Geometry& g, Layout l, const Filter& f) {
  char name[128];
  std::snprintf(name, sizeof(name), "%dx%d_to_%dx%d/%s/%s", g.sw, g.sh, g.dw, g.dh, LayoutName(l), f.name);
  return name;
}

struct SpeedCase {
  std::string name;
  Image src, dst;
  // Indexed like kImpls. An empty entry is an implementation without this case; it is not
  // registered and shows as "-".
  Run run[4];
};
// Owns the cases until the program ends. They are held by pointer because the runs refer to src
// and dst inside them, and the benchmarks to the case itself: the vector may grow and move its
// pointers, but the cases stay where they are.
std::vector<std::unique_ptr<SpeedCase>>& SpeedCases() {
  static std::vector<std::unique_ptr<SpeedCase>> cases;
  return cases;
}

void RegisterSpeed() {
#if TARVEX_BENCH_OPENCV
  // OpenCV's resize may otherwise spread over several threads, which would spoil a single-thread
  // comparison.
  cv::setNumThreads(1);
#endif
  for (const Geometry& g : kGeometries) {
    for (Layout l : {Layout::kPlane, Layout::kI420, Layout::kARGB}) {
      for (const Filter& f : kFilters) {
        if (!f.timed) continue;
        auto c = std::make_unique<SpeedCase>();
        c->name = CaseName(g, l, f);
        // The images must be in place before the runs are built, since the builders read their
        // sizes at once and keep references to them. Two geometries, three layouts and four timed
        // filters make 24 cases, with their images allocated together up front.
        c->src = MakeImage(l, g.sw, g.sh, 1);
        c->dst = MakeImage(l, g.dw, g.dh, 2);
        c->run[0] = TarvexRun(l, f, c->src, c->dst);
#if TARVEX_BENCH_SWSCALE
        c->run[1] = SwsRun(l, f, c->src, c->dst);
#endif
#if TARVEX_BENCH_ZIMG
        c->run[2] = ZimgRun(l, f, c->src, c->dst);
#endif
#if TARVEX_BENCH_OPENCV
        c->run[3] = OpenCVRun(l, f, c->src, c->dst);
#endif
        SpeedCase* raw = c.get();
        for (int i = 0; i < 4; ++i) {
          if (!raw->run[i]) continue;
          // SpeedTable rebuilds this same string to look up the result, so the two spellings must
          // agree.
          const std::string key = raw->name + "/" + kImpls[i];
          tarvex_bench::RegisterTimed(key, [raw, i, key](benchmark::State& state) {
            const double seconds = tarvex_bench::TimeIterations(state, raw->run[i]);
            tarvex_bench::Record(state, {key, "", ""}, seconds, 0);
          });
        }
        SpeedCases().push_back(std::move(c));
      }
    }
  }
}

// The 10-bit plane cases, in the same table (OpenCV has no column there: its resize of 16-bit
// planes is not at a depth).
void RegisterSpeed10() {
  for (const Geometry& g : kGeometries) {
    for (const Filter& f : kFilters) {
      if (!f.timed) continue;
      auto c = std::make_unique<SpeedCase>();
      char name[128];
      std::snprintf(name, sizeof(name), "%dx%d_to_%dx%d/plane10/%s", g.sw, g.sh, g.dw, g.dh, f.name);
      c->name = name;
      c->src = MakeImage10(g.sw, g.sh, 1);
      c->dst = MakeImage10(g.dw, g.dh, 2);
      c->run[0] = TarvexRun10(f, c->src, c->dst);
#if TARVEX_BENCH_SWSCALE
      c->run[1] = SwsRun10(f, c->src, c->dst);
#endif
#if TARVEX_BENCH_ZIMG
      c->run[2] = ZimgRun10(f, c->src, c->dst);
#endif
      SpeedCase* raw = c.get();
      // Stops before the OpenCV slot, which stays empty. The lookup in SpeedTable then finds
      // nothing and prints "-".
      for (int i = 0; i < 3; ++i) {
        if (!raw->run[i]) continue;
        const std::string key = raw->name + "/" + kImpls[i];
        tarvex_bench::RegisterTimed(key, [raw, i, key](benchmark::State& state) {
          const double seconds = tarvex_bench::TimeIterations(state, raw->run[i]);
          tarvex_bench::Record(state, {key, "", ""}, seconds, 0);
        });
      }
      SpeedCases().push_back(std::move(c));
    }
  }
}

// Must come after the benchmarks have run, because it reads the recorded timings. A case left out
// by a benchmark filter has no entry and is treated like an unsupported one.
void SpeedTable() {
  const auto& t = tarvex_bench::Timings();
  std::printf("\n### Speed, one thread: milliseconds (fastest run); tarvex against the fastest "
              "peer with the filter\n\n");
  std::printf("| case | tarvex | libswscale | zimg | OpenCV | tarvex speed-up |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const auto& c : SpeedCases()) {
    // -1 marks a case without a timing, which cannot be confused with a real duration.
    double ms[4] = {-1, -1, -1, -1};
    double fastest_peer = -1;
    for (int i = 0; i < 4; ++i) {
      const auto it = t.find(c->name + "/" + kImpls[i]);
      if (it == t.end()) continue;
      ms[i] = it->second * 1e3;
      // Index 0 is tarvex itself, so it is kept out of the search for the fastest peer.
      if (i > 0 && (fastest_peer < 0 || ms[i] < fastest_peer)) fastest_peer = ms[i];
    }
    std::printf("| %s |", c->name.c_str());
    for (double v : ms) v < 0 ? std::printf(" - |") : std::printf(" %.2f |", v);
    // A peer at 3.00 ms against tarvex at 1.50 ms gives 2.00x; values below 1 mean that the peer
    // was faster. Without a peer or without tarvex's own time there is no ratio.
    fastest_peer < 0 || ms[0] < 0 ? std::printf(" - |\n") : std::printf(" %.2fx |\n", fastest_peer / ms[0]);
  }
}

// ---- tarvex's AVX-512 forms against its AVX2 ones ---------------------------------------------

// ARGB and NV12 whole calls with every form and with every form but the AVX-512 ones, timed
// side by side in the same run.
const int kNoAvx512 = ~(tarvex::kFeatureAvx512Bw | tarvex::kFeatureAvx512Vl |
                        tarvex::kFeatureAvx512Vnni | tarvex::kFeatureAvx512Vbmi |
                        tarvex::kFeatureAvx512Vbmi2 | tarvex::kFeatureAvx512Bitalg |
                        tarvex::kFeatureAvx512Vpopcntdq);

Image MakeNV12(int w, int h, uint32_t seed) {
  Image im;
  im.w = w;
  im.h = h;
  im.planes = 2;
  // The second plane holds interleaved chroma pairs: for a width of 1281 there are 641 pairs, so
  // 1282 bytes and a stride of 1344. Its width field counts pairs, not bytes.
  const int row[2] = {w, 2 * ((w + 1) / 2)};
  for (int i = 0; i < 2; ++i) {
    im.width[i] = i == 0 ? w : (w + 1) / 2;
    im.height[i] = i == 0 ? h : (h + 1) / 2;
    im.stride[i] = (row[i] + 63) / 64 * 64;
    im.data[i] = tarvex_bench::AllocateFilled(static_cast<size_t>(im.stride[i]) * im.height[i], seed + i);
  }
  return im;
}

struct FormsCase {
  std::string name;
  Image src, dst;
  Run run;
};
std::vector<std::unique_ptr<FormsCase>>& FormsCases() {
  static std::vector<std::unique_ptr<FormsCase>> cases;
  return cases;
}
// Index 0 runs with the full feature set and index 1 with kNoAvx512. The labels are also the key
// endings that FormsTable looks up.
const char* kMasks[] = {"AVX-512", "AVX2"};

void RegisterForms() {
  for (const Geometry& g : kGeometries) {
    for (bool nv12 : {false, true}) {
      for (const Filter& f : kFilters) {
        if (!f.timed) continue;
        auto c = std::make_unique<FormsCase>();
        char name[128];
        std::snprintf(name, sizeof(name), "%dx%d_to_%dx%d/%s/%s", g.sw, g.sh, g.dw, g.dh,
                      nv12 ? "NV12" : "ARGB", f.name);
        c->name = name;
        if (nv12) {
          c->src = MakeNV12(g.sw, g.sh, 1);
          c->dst = MakeNV12(g.dw, g.dh, 2);
          const ResampleParams* p = &f.params;
          // Names the images inside the heap-allocated case, not locals, so the references
          // captured below stay valid after c is moved into the list.
          const Image& s = c->src;
          Image& d = c->dst;
          const tarvex::ResampleFilter filter = f.filter;
          c->run = [p, &s, &d, filter] {
            tarvex::NV12Resample(s.p(0), s.stride[0], s.p(1), s.stride[1], s.w, s.h, d.p(0),
                                 d.stride[0], d.p(1), d.stride[1], d.w, d.h, filter, p);
          };
        } else {
          c->src = MakeImage(Layout::kARGB, g.sw, g.sh, 1);
          c->dst = MakeImage(Layout::kARGB, g.dw, g.dh, 2);
          c->run = TarvexRun(Layout::kARGB, f, c->src, c->dst);
        }
        FormsCase* raw = c.get();
        for (int m = 0; m < 2; ++m) {
          const std::string key = raw->name + "/" + kMasks[m];
          tarvex_bench::RegisterTimed(key, [raw, m, key](benchmark::State& state) {
            // The mask is set inside the benchmark body, since registration happens long before
            // the run. Setting it outside the timed part keeps its cost out of the result, and -1
            // has all bits set, so it hides nothing.
            tarvex::MaskCpuFlags(m == 0 ? -1 : kNoAvx512);
            const double seconds = tarvex_bench::TimeIterations(state, raw->run);
            // Lifts the mask again so that a benchmark that runs afterwards is not held to the
            // reduced set.
            tarvex::MaskCpuFlags(-1);
            tarvex_bench::Record(state, {key, "", ""}, seconds, 0);
          });
        }
        FormsCases().push_back(std::move(c));
      }
    }
  }
}

void FormsTable() {
  const auto& t = tarvex_bench::Timings();
  std::printf("\n### tarvex's forms, one thread: milliseconds (fastest run), every form against "
              "every form but AVX-512\n\n");
  std::printf("| case | AVX-512 | AVX2 | AVX-512 speed-up |\n|---|---|---|---|\n");
  for (const auto& c : FormsCases()) {
    const auto a = t.find(c->name + "/" + kMasks[0]), b = t.find(c->name + "/" + kMasks[1]);
    // A ratio needs both timings, so a row with just one is dropped, unlike in SpeedTable, where
    // gaps show as "-".
    if (a == t.end() || b == t.end()) continue;
    // The AVX2 time over the AVX-512 time: 2.00 ms against 1.60 ms prints 1.25x.
    std::printf("| %s | %.2f | %.2f | %.2fx |\n", c->name.c_str(), a->second * 1e3,
                b->second * 1e3, b->second / a->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Takes the benchmark options out of the command line first; the filter and repetition count set
  // here govern the timed part, not the quality tables.
  benchmark::Initialize(&argc, argv);
  const char* cpu = tarvex_bench::KernelName(tarvex::InitCpuFlags());
  std::printf("## Resampling beside libswscale, zimg and OpenCV (tarvex kernels: %s)\n", cpu);
#if !TARVEX_BENCH_SWSCALE
  std::printf("(libswscale not found: skipped)\n");
#endif
#if !TARVEX_BENCH_ZIMG
  std::printf("(zimg not found: skipped)\n");
#endif
#if !TARVEX_BENCH_OPENCV
  std::printf("(OpenCV not found: skipped)\n");
#endif
  QualityTable();
  QualityTable10();
  // Registration has to precede RunSpecifiedBenchmarks, and the two timing tables have to follow
  // it, because they read what the benchmarks record.
  RegisterSpeed();
  RegisterSpeed10();
  RegisterForms();
  benchmark::ConsoleReporter report;  // Google Benchmark's report to stderr, the tables to stdout
  // Keeps the live report out of standard output, so redirecting that to a file yields just the
  // Markdown tables and notes.
  report.SetOutputStream(&std::cerr);
  report.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&report);
  SpeedTable();
  FormsTable();
  return 0;
}
