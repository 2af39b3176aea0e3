// tarvex's headline operations side by side with FFmpeg's libswscale and OpenCV's imgproc doing
// the same job on the same buffers, single-threaded, beside memcpy of the operation's output
// bytes and of its input plus output bytes.
//
// tarvex runs under three flag masks (reference kernels only, up to SSSE3, everything). Peers
// are optional: a peer the build did not find is skipped with a line saying so. After the
// Google Benchmark report (on stderr) the program prints one markdown table of median times on
// stdout, with tarvex's best path against the fastest peer and against memcpy, followed by
// notes on where a peer does cheaper or costlier work and how closely its output agrees.
//
//   peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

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

// ---- Buffers and images -------------------------------------------------------------------

using tarvex_bench::Buffer;

// Every page touched, so no run pays for first-touch faults.
Buffer Allocate(size_t size) {
  Buffer buffer = tarvex_bench::AllocateAligned(size);
  std::memset(buffer.get(), 0x5a, tarvex_bench::AlignedSize(size));
  return buffer;
}

// The layout fixes the plane count, strides and chroma size in MakeImage, the pixel format in
// SwsFormat, the Mat types in CvPlanes and the way Compare splits the bytes. A new layout needs a
// case in each of those switches.
enum class Layout { kPlane, kARGB, kI420, kNV12 };

// One contiguous frame: planes follow each other, strides equal the row bytes.
struct Image {
  Layout layout = Layout::kPlane;
  int width = 0, height = 0;
  size_t bytes = 0;
  Buffer data;
  // Raw pointers into data, set by MakeImage. They are valid only while data holds that
  // allocation, and entries from index planes upward stay null with a stride of 0.
  uint8_t* plane[3] = {nullptr, nullptr, nullptr};
  int stride[3] = {0, 0, 0};
  size_t plane_bytes[3] = {0, 0, 0};
  int planes = 0;
};

Image MakeImage(Layout layout, int width, int height) {
  Image image;
  image.layout = layout;
  image.width = width;
  image.height = height;
  // Chroma rounds up, so an odd last column or row still has a sample: a 5x3 picture gets 3x2
  // chroma, and 1920x1080 gets 960x540.
  const int cw = (width + 1) / 2, ch = (height + 1) / 2;
  const size_t luma = static_cast<size_t>(width) * height;
  const size_t chroma = static_cast<size_t>(cw) * ch;
  switch (layout) {
    case Layout::kPlane:
      image.planes = 1;
      image.stride[0] = width;
      image.plane_bytes[0] = luma;
      break;
    case Layout::kARGB:
      image.planes = 1;
      image.stride[0] = 4 * width;
      image.plane_bytes[0] = 4 * luma;
      break;
    case Layout::kI420:
      image.planes = 3;
      image.stride[0] = width;
      image.stride[1] = image.stride[2] = cw;
      image.plane_bytes[0] = luma;
      image.plane_bytes[1] = image.plane_bytes[2] = chroma;
      break;
    case Layout::kNV12:
      image.planes = 2;
      image.stride[0] = width;
      // U and V bytes alternate in one row, hence two bytes per chroma sample. With an odd width
      // this stride is one more than the luma stride.
      image.stride[1] = 2 * cw;
      image.plane_bytes[0] = luma;
      image.plane_bytes[1] = 2 * chroma;
      break;
  }
  // The total has to be known before allocating, because the planes are offsets into a single
  // block. For I420 at 1920x1080 it is 2073600 + 2 * 518400 = 3110400 bytes.
  for (int i = 0; i < image.planes; ++i) image.bytes += image.plane_bytes[i];
  image.data = Allocate(image.bytes);
  size_t offset = 0;
  for (int i = 0; i < image.planes; ++i) {
    // No padding goes between planes. OpenCVRunner relies on this when it treats an I420 frame as
    // one tall plane, and Compare relies on it to walk the chroma straight after the luma.
    image.plane[i] = image.data.get() + offset;
    offset += image.plane_bytes[i];
  }
  return image;
}

// A smooth picture with a little noise: scalers of different phase conventions then agree
// closely, and the kernels still see varied bytes. Alpha varies over the whole range.
void FillPicture(Image& image) {
  // A fixed seed gives the same noise on each run, so timings and agreement figures from different
  // runs rest on the same input.
  uint32_t seed = 12345;
  const int channels = image.layout == Layout::kARGB ? 4 : 1;
  for (int p = 0; p < image.planes; ++p) {
    const int row_bytes = image.stride[p];
    const int rows = static_cast<int>(image.plane_bytes[p] / static_cast<size_t>(row_bytes));
    // Distance in bytes between neighbouring samples of one channel: 4 for ARGB, 2 in the
    // interleaved UV plane of NV12, otherwise 1.
    const int step = image.layout == Layout::kNV12 && p == 1 ? 2 : channels;
    // Separable waves, one table per axis: sample i of a row is channel i % step.
    std::vector<double> across(static_cast<size_t>(row_bytes)), down(static_cast<size_t>(rows) * step);
    for (int i = 0; i < row_bytes; ++i) {
      // The pixel index x drives the wave and c shifts its phase, so channels differ. Adding p
      // gives U the number 1 and V the number 2 in both I420, where they are planes 1 and 2, and
      // NV12, where they are bytes 0 and 1 of plane 1.
      const int x = i / step, c = i % step + p;
      across[i] = channels == 4 && c == 3 ? std::sin(0.013 * x) : std::sin(0.021 * x + 1.3 * c);
    }
    for (int y = 0; y < rows; ++y) {
      for (int k = 0; k < step; ++k) {
        const int c = k + p;
        // The vertical factor also carries the amplitude. Colour at 90 stays between 30 and 225
        // once the 128 offset and the noise are added, so it never clips. Alpha at 127 can reach
        // -7 or 262 and depends on the clamp below.
        down[static_cast<size_t>(y) * step + k] =
            channels == 4 && c == 3 ? 127.0 * std::cos(0.011 * y) : 90.0 * std::cos(0.017 * y + 0.7 * c);
      }
    }
    for (int y = 0; y < rows; ++y) {
      uint8_t* row = image.plane[p] + static_cast<ptrdiff_t>(y) * row_bytes;
      const double* scale = &down[static_cast<size_t>(y) * step];
      for (int i = 0; i < row_bytes; ++i) {
        // A linear congruential step that relies on unsigned wraparound at 32 bits. The low bits
        // of such a generator repeat quickly, so the noise comes from the top four: 0 to 15, less
        // 8, gives -8 to 7.
        seed = seed * 1664525u + 1013904223u;
        const int noise = static_cast<int>(seed >> 28) - 8;
        const double v = 128.0 + across[i] * scale[i % step] + noise;
        // The clamp has to come before the cast, since converting an out-of-range double to
        // uint8_t is undefined in C++.
        row[i] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, v)));
      }
    }
  }
}

// ---- Operations ---------------------------------------------------------------------------

// The Matrix kinds convert under the operation's record (BT.601 or BT.709 limited range).
enum class Kind {
  kARGBToI420,
  kARGBToI420Matrix,
  kARGBToNV12Matrix,
  kI420Scale,
  kARGBScale,
  kNV12Scale,
  kCopyPlane,
  kAttenuate
};

// One job and one row of the final table, together with its buffers. Runners and registered
// benchmarks keep references or pointers to it, so an Operation must stay at its address once a
// runner exists.
struct Operation {
  // Combined with Size() and ImplKey it forms the benchmark name under which PrintTable looks up
  // the time. Operations may share a key, as the I420Scale_bilinear ones do, as long as their
  // sizes differ.
  std::string key;    // benchmark name part, no spaces
  std::string title;  // table text
  Kind kind;
  int src_width, src_height, dst_width, dst_height;
  tarvex::FilterMode mode;
  Image src, dst;
  // Set for the Matrix kinds and null for the rest, whose runners do not read it.
  const tarvex::RgbToYuvConstants* record = nullptr;
  // Read by the peers rather than by tarvex, which gets the record itself: it selects libswscale's
  // coefficient table and makes OpenCVRunner decline the I420 conversion.
  bool bt709 = false;

  Layout SrcLayout() const {
    switch (kind) {
      case Kind::kARGBToI420: case Kind::kARGBToI420Matrix: case Kind::kARGBToNV12Matrix:
      case Kind::kARGBScale: case Kind::kAttenuate: return Layout::kARGB;
      case Kind::kI420Scale: return Layout::kI420;
      case Kind::kNV12Scale: return Layout::kNV12;
      case Kind::kCopyPlane: return Layout::kPlane;
    }
    return Layout::kPlane;
  }
  Layout DstLayout() const {
    switch (kind) {
      case Kind::kARGBToI420: case Kind::kARGBToI420Matrix: case Kind::kI420Scale:
        return Layout::kI420;
      case Kind::kARGBScale: case Kind::kAttenuate: return Layout::kARGB;
      case Kind::kARGBToNV12Matrix: case Kind::kNV12Scale: return Layout::kNV12;
      case Kind::kCopyPlane: return Layout::kPlane;
    }
    return Layout::kPlane;
  }
  // Gives "1280x720" when the size is unchanged and "1920x1080_to_1280x720" for a scale. It is
  // part of the benchmark name, so it has no spaces, and SizeText depends on the "_to_" separator.
  std::string Size() const {
    std::string s = std::to_string(src_width) + "x" + std::to_string(src_height);
    if (dst_width != src_width || dst_height != src_height) {
      s += "_to_" + std::to_string(dst_width) + "x" + std::to_string(dst_height);
    }
    return s;
  }
  std::string SizeText() const {
    std::string s = Size();
    const size_t at = s.find("_to_");
    // The 4 is the length of "_to_", so the separator is replaced whole and the digits on both
    // sides are kept.
    if (at != std::string::npos) s.replace(at, 4, " → ");
    return s;
  }
  // MakeRunner calls this each time, and the check on src.data makes repeat calls free. The early
  // return also keeps existing runners valid, because their planes are not replaced. Only the
  // source gets the picture; the destination keeps the fill byte from the allocation.
  void Allocate() {
    if (src.data) return;
    src = MakeImage(SrcLayout(), src_width, src_height);
    dst = MakeImage(DstLayout(), dst_width, dst_height);
    FillPicture(src);
  }
};

// Built once on the first call and returned by reference, so main, AgreementLines and PrintTable
// see the same objects and buffers. Nothing may be added afterwards: growth would move the
// elements that runners and benchmarks point to. The order here is the order of the table rows.
std::vector<Operation>& Operations() {
  static std::vector<Operation> ops = [] {
    std::vector<Operation> v;
    auto add = [&v](const char* key, const char* title, Kind kind, int sw, int sh, int dw,
                    int dh, tarvex::FilterMode mode) {
      v.push_back(Operation{key, title, kind, sw, sh, dw, dh, mode, Image(), Image()});
    };
    using tarvex::kScaleFilterBilinear;
    using tarvex::kScaleFilterBox;
    using tarvex::kScaleFilterPoint;
    for (const auto& s : {std::make_pair(1280, 720), std::make_pair(1920, 1080)}) {
      add("ARGBToI420", "ARGB to I420", Kind::kARGBToI420, s.first, s.second, s.first,
          s.second, kScaleFilterPoint);
    }
    // RGB to YUV under a record, beside today's BT.601 path above.
    const struct {
      const char* key;
      const char* title;
      Kind kind;
      const tarvex::RgbToYuvConstants* record;
      bool bt709;
    } matrix[] = {
        {"ARGBToI420Matrix_BT601", "ARGBToI420Matrix BT.601", Kind::kARGBToI420Matrix,
         &tarvex::kRgbToYuvI601Constants, false},
        {"ARGBToI420Matrix_BT709", "ARGBToI420Matrix BT.709", Kind::kARGBToI420Matrix,
         &tarvex::kRgbToYuvH709Constants, false},
        {"ARGBToNV12Matrix_BT601", "ARGBToNV12 (BT.601)", Kind::kARGBToNV12Matrix,
         &tarvex::kRgbToYuvI601Constants, false},
        {"ARGBToNV12Matrix_BT709", "ARGBToNV12Matrix BT.709", Kind::kARGBToNV12Matrix,
         &tarvex::kRgbToYuvH709Constants, false},
    };
    for (const auto& m : matrix) {
      // The add helper knows nothing of colour records, so the entry is pushed first and then
      // completed through v.back().
      add(m.key, m.title, m.kind, 1920, 1080, 1920, 1080, kScaleFilterPoint);
      v.back().record = m.record;
      v.back().bt709 = m.record == &tarvex::kRgbToYuvH709Constants;
    }
    add("I420Scale_bilinear", "I420Scale bilinear", Kind::kI420Scale, 1920, 1080, 1280, 720,
        kScaleFilterBilinear);
    add("I420Scale_box", "I420Scale box", Kind::kI420Scale, 1920, 1080, 1280, 720,
        kScaleFilterBox);
    add("I420Scale_point", "I420Scale point", Kind::kI420Scale, 1920, 1080, 1280, 720,
        kScaleFilterPoint);
    add("I420Scale_bilinear", "I420Scale bilinear", Kind::kI420Scale, 960, 540, 1920, 1080,
        kScaleFilterBilinear);
    // Large reductions: the source (50 MB at 8K) is larger than the last-level cache.
    add("I420Scale_bilinear", "I420Scale bilinear", Kind::kI420Scale, 7680, 4320, 1920, 1080,
        kScaleFilterBilinear);
    add("I420Scale_linear", "I420Scale linear", Kind::kI420Scale, 7680, 4320, 1920, 1080,
        tarvex::kScaleFilterLinear);
    add("I420Scale_box", "I420Scale box", Kind::kI420Scale, 7680, 4320, 1920, 1080,
        kScaleFilterBox);
    add("I420Scale_box", "I420Scale box", Kind::kI420Scale, 5760, 3240, 1920, 1080,
        kScaleFilterBox);
    add("ARGBScale_bilinear", "ARGBScale bilinear", Kind::kARGBScale, 1920, 1080, 1280, 720,
        kScaleFilterBilinear);
    add("ARGBScale_point", "ARGBScale point", Kind::kARGBScale, 1920, 1080, 1280, 720,
        kScaleFilterPoint);
    add("ARGBScale_box", "ARGBScale box", Kind::kARGBScale, 1920, 1080, 960, 540,
        kScaleFilterBox);
    add("NV12Scale_bilinear", "NV12Scale bilinear", Kind::kNV12Scale, 1920, 1080, 1280, 720,
        kScaleFilterBilinear);
    for (const auto& s : {std::make_pair(1280, 720), std::make_pair(1920, 1080)}) {
      add("CopyPlane", "CopyPlane", Kind::kCopyPlane, s.first, s.second, s.first, s.second,
          kScaleFilterPoint);
    }
    for (const auto& s : {std::make_pair(1280, 720), std::make_pair(1920, 1080)}) {
      add("ARGBAttenuate", "ARGBAttenuate", Kind::kAttenuate, s.first, s.second, s.first,
          s.second, kScaleFilterPoint);
    }
    return v;
  }();
  return ops;
}

// ---- Implementations ----------------------------------------------------------------------

// Runs the operation once; prepared outside the timed loop (peer contexts, Mat headers).
using Runner = std::function<void()>;

// Each value is one table column. A new one needs a key, a title, a case in MakeRunner and a place
// in kImpls, and Offers accepts it for each kind unless told otherwise.
enum class Impl {
  kTarvexReference,
  kTarvexSsse3,
  kTarvexAvx2,
  kSwscale,
  kOpenCV,
  kMemcpyOut,
  kMemcpyInOut,
  kRowsRead
};
// Sets both the order of registration within an operation and the order of the columns. An
// implementation left out of this array is neither run nor printed.
const Impl kImpls[] = {Impl::kTarvexReference, Impl::kTarvexSsse3, Impl::kTarvexAvx2,
                       Impl::kSwscale,         Impl::kOpenCV,      Impl::kMemcpyOut,
                       Impl::kMemcpyInOut,     Impl::kRowsRead};

// The last part of the benchmark name. The keys must be distinct, or two implementations would
// share one entry in the reporter's maps.
const char* ImplKey(Impl impl) {
  switch (impl) {
    case Impl::kTarvexReference: return "tarvex_reference";
    case Impl::kTarvexSsse3: return "tarvex_ssse3";
    case Impl::kTarvexAvx2: return "tarvex_avx2";
    case Impl::kSwscale: return "swscale";
    case Impl::kOpenCV: return "opencv";
    case Impl::kMemcpyOut: return "memcpy_out";
    case Impl::kMemcpyInOut: return "memcpy_in_out";
    case Impl::kRowsRead: return "rows_read";
  }
  return "";
}

const char* ImplTitle(Impl impl) {
  switch (impl) {
    case Impl::kTarvexReference: return "tarvex C";
    case Impl::kTarvexSsse3: return "tarvex SSSE3";
    case Impl::kTarvexAvx2: return "tarvex AVX2";
    case Impl::kSwscale: return "libswscale";
    case Impl::kOpenCV: return "OpenCV";
    case Impl::kMemcpyOut: return "memcpy out";
    case Impl::kMemcpyInOut: return "memcpy in+out";
    case Impl::kRowsRead: return "rows read";
  }
  return "";
}

bool IsTarvex(Impl impl) {
  return impl == Impl::kTarvexReference || impl == Impl::kTarvexSsse3 ||
         impl == Impl::kTarvexAvx2;
}
bool IsPeer(Impl impl) { return impl == Impl::kSwscale || impl == Impl::kOpenCV; }

// RunBenchmark calls this for the tarvex implementations alone, so the default case stands for
// kTarvexAvx2 and leaves every kernel available.
int MaskFor(Impl impl) {
  switch (impl) {
    case Impl::kTarvexReference: return tarvex_bench::kMaskReference;
    case Impl::kTarvexSsse3: return tarvex_bench::kMaskSsse3;
    default: return tarvex_bench::kMaskAll;
  }
}

// The three tarvex columns share this runner; what sets them apart is the CPU mask that
// RunBenchmark applies around the loop. The lambdas capture the images and the operation by
// reference, so a runner must not outlive the operation.
Runner TarvexRunner(Operation& op, std::string* why) {
  (void)why;  // used only while an entry point is missing from the build
  Image& s = op.src;
  Image& d = op.dst;
  switch (op.kind) {
    case Kind::kARGBToI420:
      return [&s, &d] {
        tarvex::ARGBToI420(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1],
                           d.stride[1], d.plane[2], d.stride[2], s.width, s.height);
      };
    case Kind::kARGBToI420Matrix:
      return [&s, &d, &op] {
        tarvex::ARGBToI420Matrix(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1],
                                 d.stride[1], d.plane[2], d.stride[2], op.record, s.width,
                                 s.height);
      };
    case Kind::kARGBToNV12Matrix:
      // The BT.601 case goes through ARGBToNV12, which takes no record, while BT.709 goes through
      // the Matrix call. That is why its title names ARGBToNV12 without Matrix.
      if (op.record == &tarvex::kRgbToYuvI601Constants) {
        return [&s, &d] {
          tarvex::ARGBToNV12(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1],
                             d.stride[1], s.width, s.height);
        };
      }
      return [&s, &d, &op] {
        tarvex::ARGBToNV12Matrix(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1],
                                 d.stride[1], op.record, s.width, s.height);
      };
    case Kind::kI420Scale:
#if TARVEX_BENCH_HAS_I420SCALE
      return [&s, &d, &op] {
        tarvex::I420Scale(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2],
                          s.stride[2], s.width, s.height, d.plane[0], d.stride[0], d.plane[1],
                          d.stride[1], d.plane[2], d.stride[2], d.width, d.height, op.mode);
      };
#else
      *why = "I420Scale is not in this build of tarvex";
      return nullptr;
#endif
    case Kind::kARGBScale:
#if TARVEX_BENCH_HAS_ARGBSCALE
      return [&s, &d, &op] {
        tarvex::ARGBScale(s.plane[0], s.stride[0], s.width, s.height, d.plane[0], d.stride[0],
                          d.width, d.height, op.mode);
      };
#else
      *why = "ARGBScale is not in this build of tarvex";
      return nullptr;
#endif
    case Kind::kNV12Scale:
#if TARVEX_BENCH_HAS_NV12SCALE
      return [&s, &d, &op] {
        tarvex::NV12Scale(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.width, s.height,
                          d.plane[0], d.stride[0], d.plane[1], d.stride[1], d.width, d.height,
                          op.mode);
      };
#else
      *why = "NV12Scale is not in this build of tarvex";
      return nullptr;
#endif
    case Kind::kCopyPlane:
      return [&s, &d] {
        tarvex::CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], s.width, s.height);
      };
    case Kind::kAttenuate:
      return [&s, &d] {
        tarvex::ARGBAttenuate(s.plane[0], s.stride[0], d.plane[0], d.stride[0], s.width,
                              s.height);
      };
  }
  return nullptr;
}

#if TARVEX_BENCH_SWSCALE
// Source and destination layouts both pass through here, so one mapping serves conversions and
// scales alike.
AVPixelFormat SwsFormat(Layout layout) {
  switch (layout) {
    case Layout::kARGB: return AV_PIX_FMT_BGRA;  // tarvex ARGB is B, G, R, A in memory
    case Layout::kI420: return AV_PIX_FMT_YUV420P;
    case Layout::kNV12: return AV_PIX_FMT_NV12;
    case Layout::kPlane: return AV_PIX_FMT_GRAY8;
  }
  return AV_PIX_FMT_NONE;
}

int SwsFlags(const Operation& op) {
  // The conversion filters its 2x2 chroma with the bilinear filter, the nearest to averaging.
  if (op.kind == Kind::kARGBToI420 || op.kind == Kind::kARGBToI420Matrix ||
      op.kind == Kind::kARGBToNV12Matrix) {
    // Conversions carry kScaleFilterPoint as a placeholder mode because they do not resize, so
    // they have to be handled before the switch on the mode.
    return SWS_BILINEAR;
  }
  switch (op.mode) {
    case tarvex::kScaleFilterPoint: return SWS_POINT;
    case tarvex::kScaleFilterBox: return SWS_AREA;
    // Linear and bilinear both end up here, as the switch has no separate case for linear.
    default: return SWS_BILINEAR;
  }
}

Runner SwscaleRunner(Operation& op, std::string* why) {
  // Offers already keeps these kinds from being registered for libswscale, but AgreementLines asks
  // for peers without consulting it and skips an empty runner. No reason is written because that
  // caller does not print one.
  if (op.kind == Kind::kCopyPlane || op.kind == Kind::kAttenuate) return nullptr;
  SwsContext* raw = sws_alloc_context();
  if (!raw) {
    *why = "sws_alloc_context failed";
    return nullptr;
  }
  // The context is owned from here on, so the early return after a failed init frees it too. It is
  // a shared_ptr because std::function needs a copyable callable, and the runner's lambda holds it
  // for as long as the runner lives.
  std::shared_ptr<SwsContext> ctx(raw, [](SwsContext* c) { sws_freeContext(c); });
  // The options describe both pictures and must be in place before sws_init_context, which builds
  // the filters and picks the conversion path from them.
  av_opt_set_int(raw, "srcw", op.src_width, 0);
  av_opt_set_int(raw, "srch", op.src_height, 0);
  av_opt_set_int(raw, "src_format", SwsFormat(op.SrcLayout()), 0);
  av_opt_set_int(raw, "dstw", op.dst_width, 0);
  av_opt_set_int(raw, "dsth", op.dst_height, 0);
  av_opt_set_int(raw, "dst_format", SwsFormat(op.DstLayout()), 0);
  av_opt_set_int(raw, "sws_flags", SwsFlags(op), 0);
  av_opt_set_int(raw, "threads", 1, 0);
  if (sws_init_context(raw, nullptr, nullptr) < 0) {
    *why = "sws_init_context refused the formats";
    return nullptr;
  }
  // BT.601 (BT.709 for the BT.709 operations); RGB full range, YUV limited range.
  const int* coefficients = sws_getCoefficients(op.bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
  // The range flags follow the layout: 1 marks full range for ARGB, 0 marks limited range for YUV.
  // Scaling I420 to I420 therefore has 0 on both sides and asks for no range change.
  const int src_full = op.SrcLayout() == Layout::kARGB ? 1 : 0;
  const int dst_full = op.DstLayout() == Layout::kARGB ? 1 : 0;
  // The last three arguments are brightness, contrast and saturation. The latter two are 16.16
  // fixed point, so 1 << 16 means 1.0 and leaves the picture unadjusted.
  sws_setColorspaceDetails(raw, coefficients, src_full, coefficients, dst_full, 0, 1 << 16,
                           1 << 16);
  Image& s = op.src;
  Image& d = op.dst;
  // Capturing ctx by value keeps the context alive inside the runner. The call passes the whole
  // picture as one slice, from row 0 for s.height rows.
  return [ctx, &s, &d] {
    sws_scale(ctx.get(), s.plane, s.stride, 0, s.height, d.plane, d.stride);
  };
}
#endif

#if TARVEX_BENCH_OPENCV
// As in SwsFlags, linear has no case of its own and shares INTER_LINEAR with bilinear.
int CvInterpolation(tarvex::FilterMode mode) {
  switch (mode) {
    case tarvex::kScaleFilterPoint: return cv::INTER_NEAREST;
    case tarvex::kScaleFilterBox: return cv::INTER_AREA;
    default: return cv::INTER_LINEAR;
  }
}

// Mat headers over the image's planes (no copies); UV of NV12 as two channels.
std::vector<cv::Mat> CvPlanes(Image& image) {
  std::vector<cv::Mat> mats;
  const int cw = (image.width + 1) / 2, ch = (image.height + 1) / 2;
  switch (image.layout) {
    case Layout::kPlane:
      mats.emplace_back(image.height, image.width, CV_8UC1, image.plane[0], image.stride[0]);
      break;
    case Layout::kARGB:
      mats.emplace_back(image.height, image.width, CV_8UC4, image.plane[0], image.stride[0]);
      break;
    case Layout::kI420:
      mats.emplace_back(image.height, image.width, CV_8UC1, image.plane[0], image.stride[0]);
      mats.emplace_back(ch, cw, CV_8UC1, image.plane[1], image.stride[1]);
      mats.emplace_back(ch, cw, CV_8UC1, image.plane[2], image.stride[2]);
      break;
    case Layout::kNV12:
      mats.emplace_back(image.height, image.width, CV_8UC1, image.plane[0], image.stride[0]);
      // Two-channel pixels make cv::resize blend U with U and V with V. As a single-channel plane
      // of twice the width, neighbouring U and V bytes would mix.
      mats.emplace_back(ch, cw, CV_8UC2, image.plane[1], image.stride[1]);
      break;
  }
  return mats;
}

Runner OpenCVRunner(Operation& op, std::string* why) {
  // CopyPlane has no OpenCV counterpart here. AgreementLines can still ask for it, and takes the
  // empty runner as a reason to move on.
  if (op.kind == Kind::kCopyPlane) return nullptr;
  Image& s = op.src;
  Image& d = op.dst;
  // Offers does not filter out these kinds, so they are registered, and RunBenchmark then reports
  // this text through SkipWithError. Their table cells show a dash.
  if (op.kind == Kind::kARGBToNV12Matrix || (op.kind == Kind::kARGBToI420Matrix && op.bt709)) {
    *why = "OpenCV's RGB to YUV conversions are BT.601 to I420 only";
    return nullptr;
  }
  if (op.kind == Kind::kARGBToI420 || op.kind == Kind::kARGBToI420Matrix) {
    if (s.width % 2 || s.height % 2) {
      *why = "COLOR_BGRA2YUV_I420 needs even sizes";
      return nullptr;
    }
    // The destination is the whole contiguous I420 frame as one (3h/2) x w plane.
    auto src = std::make_shared<cv::Mat>(s.height, s.width, CV_8UC4, s.plane[0], s.stride[0]);
    // At 1920x1080 this is 1620 rows of 1920 bytes, 3110400 in total, exactly the frame MakeImage
    // allocated. Size and type must match what cvtColor produces, because OpenCV gives a
    // mismatched output Mat new storage and op.dst would then go unwritten.
    auto dst = std::make_shared<cv::Mat>(d.height * 3 / 2, d.width, CV_8UC1, d.plane[0]);
    return [src, dst] { cv::cvtColor(*src, *dst, cv::COLOR_BGRA2YUV_I420); };
  }
  if (op.kind == Kind::kAttenuate) {
    auto src = std::make_shared<cv::Mat>(s.height, s.width, CV_8UC4, s.plane[0], s.stride[0]);
    auto dst = std::make_shared<cv::Mat>(d.height, d.width, CV_8UC4, d.plane[0], d.stride[0]);
    // The conversion multiplies the first three channels by the fourth and treats those three
    // alike, so the RGBA name also fits tarvex's B, G, R, A byte order.
    return [src, dst] { cv::cvtColor(*src, *dst, cv::COLOR_RGBA2mRGBA); };
  }
  // The Mat headers are built once, outside the timed loop, and shared with the lambda. They point
  // into op.src and op.dst and do not own the pixels.
  auto src = std::make_shared<std::vector<cv::Mat>>(CvPlanes(s));
  auto dst = std::make_shared<std::vector<cv::Mat>>(CvPlanes(d));
  const int interpolation = CvInterpolation(op.mode);
  return [src, dst, interpolation] {
    for (size_t i = 0; i < src->size(); ++i) {
      // The destination already has the requested size and type, so resize writes into op.dst
      // instead of allocating. The two zeros tell OpenCV to derive the scale factors from the
      // sizes.
      cv::resize((*src)[i], (*dst)[i], (*dst)[i].size(), 0, 0, interpolation);
    }
  };
}
#endif

// Shared memcpy buffers, as large as the largest input plus output.
struct CopyBuffers {
  size_t bytes = 0;
  Buffer src, dst;
};
CopyBuffers& Copies() {
  static CopyBuffers copies;
  return copies;
}

Runner MemcpyRunner(Operation& op, bool with_input) {
  const size_t bytes = op.dst.bytes + (with_input ? op.src.bytes : 0);
  CopyBuffers& c = Copies();
  // The buffers grow and never shrink, so after the largest operation has run, smaller ones copy
  // within the same pair.
  if (c.bytes < bytes) {
    c.src = Allocate(bytes);
    c.dst = Allocate(bytes);
    c.bytes = bytes;
  }
  // The lambda captures the byte count alone and fetches the buffers on each call, because a later
  // MemcpyRunner with a larger size replaces them and a stored pointer would dangle.
  return [bytes] {
    std::memcpy(Copies().dst.get(), Copies().src.get(), bytes);
    benchmark::DoNotOptimize(Copies().dst.get());
  };
}

// The memory floor of a plane scale: reads, and only reads, the source rows the filter needs
// (box every row; bilinear the two rows around each output row's centre; point and linear the
// one nearest it), summing 64-bit words so the loop runs at the memory's read bandwidth.
Runner RowsReadRunner(Operation& op) {
  // Start address and length in 64-bit words of each row to read. The list is made once, so the
  // timed loop does no filter arithmetic.
  auto rows = std::make_shared<std::vector<std::pair<const uint8_t*, size_t>>>();
  for (int p = 0; p < op.src.planes; ++p) {
    // Chroma planes have half the height, rounded up as in MakeImage: (1080 + 1) >> 1 is 540.
    const int shift = p == 0 ? 0 : 1;
    const int sh = (op.src.height + shift) >> shift, dh = (op.dst.height + shift) >> shift;
    const size_t row_bytes = static_cast<size_t>(op.src.stride[p]);
    // Marks rows instead of listing them, since neighbouring output rows can need the same source
    // row. Each row is then read once, in memory order.
    std::vector<char> needed(static_cast<size_t>(sh), 0);
    for (int j = 0; j < dh; ++j) {
      // Centre of output row j in source rows, with pixel centres at half positions. Going from
      // 4320 to 1080 rows, j = 1 gives 1.5 * 4 - 0.5 = 5.5, so bilinear needs rows 5 and 6.
      const double y = (j + 0.5) * sh / dh - 0.5;
      // When enlarging, the first centre can be negative: 540 to 1080 gives -0.25 for j = 0. The
      // cast truncates that to 0, and the clamp keeps the index within the plane at both ends.
      const int y0 = std::max(0, std::min(sh - 1, static_cast<int>(y)));
      if (op.mode == tarvex::kScaleFilterBox) {
        // The end of one box is the start of the next, so no source row falls between boxes. From
        // 1080 to 720 rows, j = 0 covers row 0 and j = 1 covers rows 1 and 2.
        const int end = std::min(sh, static_cast<int>((j + 1.0) * sh / dh));
        for (int r = static_cast<int>(1.0 * j * sh / dh); r < end; ++r) needed[r] = 1;
      } else {
        needed[y0] = 1;
        // The lower neighbour is clamped, so at the bottom edge the last row stands in for the one
        // past the end.
        if (op.mode == tarvex::kScaleFilterBilinear) needed[std::min(sh - 1, y0 + 1)] = 1;
      }
    }
    for (int r = 0; r < sh; ++r) {
      // Lengths are counted in whole 8-byte words. The row widths of the I420 operations listed
      // above, luma and chroma, are multiples of 8, so no trailing bytes are dropped.
      if (needed[r]) rows->emplace_back(op.src.plane[p] + r * row_bytes, row_bytes / 8);
    }
  }
  // Each next row is asked for while one is summed: rows that skip others are streams the
  // hardware prefetchers do not follow from one to the next.
  return [rows] {
    uint64_t sum = 0;
    for (size_t k = 0; k < rows->size(); ++k) {
      if (k + 1 < rows->size()) {
        const uint8_t* next = (*rows)[k + 1].first;
        // One prefetch per 64 bytes, the usual cache line size, covers the whole next row. The
        // bound converts the stored word count back to bytes.
        for (size_t b = 0; b < 8 * (*rows)[k + 1].second; b += 64) __builtin_prefetch(next + b);
      }
      const uint64_t* words = reinterpret_cast<const uint64_t*>((*rows)[k].first);
      const size_t n = (*rows)[k].second;
      uint64_t a = 0, b = 0, c = 0, d = 0;  // independent sums: the loads, not the adds, bound it
      size_t i = 0;
      for (; i + 4 <= n; i += 4) {
        a += words[i];
        b += words[i + 1];
        c += words[i + 2];
        d += words[i + 3];
      }
      // Picks up the one to three words left when n is not a multiple of four.
      for (; i < n; ++i) a += words[i];
      sum += a + b + c + d;
    }
    // Without a use of the sum the compiler could drop the reads, and the loop would time nothing.
    benchmark::DoNotOptimize(sum);
  };
}

// Whether the implementation has a call for this job at all.
bool Offers(Kind kind, Impl impl) {
  // The first of three filters. A false here drops the pair silently, Missing reports what the
  // build lacks, and a runner may still decline a particular operation with its own reason.
  switch (impl) {
    case Impl::kRowsRead: return kind == Kind::kI420Scale;
    case Impl::kSwscale: return kind != Kind::kCopyPlane && kind != Kind::kAttenuate;
    case Impl::kOpenCV: return kind != Kind::kCopyPlane;
    default: return true;
  }
}

// Why this build lacks the implementation, or null.
const char* Missing(Kind kind, Impl impl) {
  // Checked in main before registration, so an absent library or entry point costs one line on
  // stderr instead of a failed benchmark for each operation.
  if (IsTarvex(impl)) {
#if !TARVEX_BENCH_HAS_I420SCALE
    if (kind == Kind::kI420Scale) return "I420Scale is not in this build of tarvex";
#endif
#if !TARVEX_BENCH_HAS_ARGBSCALE
    if (kind == Kind::kARGBScale) return "ARGBScale is not in this build of tarvex";
#endif
#if !TARVEX_BENCH_HAS_NV12SCALE
    if (kind == Kind::kNV12Scale) return "NV12Scale is not in this build of tarvex";
#endif
  }
#if !TARVEX_BENCH_SWSCALE
  if (impl == Impl::kSwscale) return "libswscale was not found when this program was built";
#endif
#if !TARVEX_BENCH_OPENCV
  if (impl == Impl::kOpenCV) {
    return "OpenCV (core, imgproc) was not found when this program was built";
  }
#endif
  (void)kind;
  return nullptr;
}

Runner MakeRunner(Operation& op, Impl impl, std::string* why) {
  // Runners capture plane pointers or build headers over them, so the buffers must exist first.
  // Allocation is lazy and happens once per operation, whichever caller comes first.
  op.Allocate();
  switch (impl) {
    case Impl::kTarvexReference:
    case Impl::kTarvexSsse3:
    case Impl::kTarvexAvx2:
      return TarvexRunner(op, why);
    case Impl::kSwscale:
#if TARVEX_BENCH_SWSCALE
      return SwscaleRunner(op, why);
#else
      *why = "libswscale was not found when this program was built";
      return nullptr;
#endif
    case Impl::kOpenCV:
#if TARVEX_BENCH_OPENCV
      return OpenCVRunner(op, why);
#else
      *why = "OpenCV (core, imgproc) was not found when this program was built";
      return nullptr;
#endif
    case Impl::kMemcpyOut: return MemcpyRunner(op, false);
    case Impl::kMemcpyInOut: return MemcpyRunner(op, true);
    case Impl::kRowsRead: return RowsReadRunner(op);
  }
  return nullptr;
}

// Used both to register a benchmark and to look up its median, so the two always agree, for
// instance "CopyPlane/1280x720/memcpy_out".
std::string BenchName(const Operation& op, Impl impl) {
  return op.key + "/" + op.Size() + "/" + ImplKey(impl);
}

void RunBenchmark(benchmark::State& state, Operation* op, Impl impl) {
  std::string why;
  // Contexts, headers and row lists are built here, before the loop starts, so their cost stays
  // out of the measurement.
  Runner run = MakeRunner(*op, impl, &why);
  if (!run) {
    state.SkipWithError(why.c_str());
    // After SkipWithError the range-for makes no iterations. The reporter sees an errored run and
    // leaves it out of the medians.
    for (auto _ : state) {
    }
    return;
  }
  // The mask is set after the runner is made and lifted right after the loop, so it covers the
  // timed calls and does not carry over into the next benchmark.
  if (IsTarvex(impl)) tarvex::MaskCpuFlags(MaskFor(impl));
  for (auto _ : state) {
    run();
    // Makes the compiler assume memory is observed after each call, so writes to the destination
    // cannot be treated as dead.
    benchmark::ClobberMemory();
  }
  if (IsTarvex(impl)) tarvex::MaskCpuFlags(-1);
  // A memcpy both reads and writes its bytes, hence the factor of two. For in+out the copied
  // length is already input plus output, and that sum is doubled.
  const size_t traffic = impl == Impl::kMemcpyOut     ? 2 * op->dst.bytes
                         : impl == Impl::kMemcpyInOut ? 2 * (op->dst.bytes + op->src.bytes)
                                                      : op->dst.bytes + op->src.bytes;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(traffic));
}

// ---- Agreement: how closely each peer's bytes match tarvex's ---------------------------------

std::string PlaneDifference(const uint8_t* a, const uint8_t* b, size_t n) {
  uint64_t sum = 0;
  int worst = 0;
  for (size_t i = 0; i < n; ++i) {
    const int diff = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    sum += static_cast<uint64_t>(diff);
    worst = std::max(worst, diff);
  }
  char text[64];
  // The average is taken over bytes, not pixels, and n = 0 gives 0.00 instead of dividing by zero.
  // Differences of 0, 0, 1 and 3 print "mean 1.00, max 3".
  std::snprintf(text, sizeof text, "mean %.2f, max %d", n ? static_cast<double>(sum) / n : 0.0,
                worst);
  return text;
}

// Both images must have the same layout and size, since the byte counts come from the first alone.
// AgreementLines ensures this by building its copy from the operation's own destination layout and
// size.
std::string Compare(const Image& tarvex_out, const Image& peer_out) {
  const uint8_t* a = tarvex_out.data.get();
  const uint8_t* b = peer_out.data.get();
  switch (tarvex_out.layout) {
    case Layout::kPlane:
    case Layout::kARGB:
      return PlaneDifference(a, b, tarvex_out.bytes);
    case Layout::kI420:
    case Layout::kNV12: {
      const size_t luma = tarvex_out.plane_bytes[0];
      // Strides equal the row bytes, so everything after the luma is chroma: the U and V planes of
      // I420 or the interleaved plane of NV12. Luma is reported apart because chroma filtering is
      // where the implementations differ more.
      return "Y " + PlaneDifference(a, b, luma) + "; chroma " +
             PlaneDifference(a + luma, b + luma, tarvex_out.bytes - luma);
    }
  }
  return "";
}

// Runs tarvex (all kernels) and each peer once and records how far apart their bytes are.
std::vector<std::string> AgreementLines() {
  std::vector<std::string> lines;
  for (Operation& op : Operations()) {
    std::string why;
    // The kTarvexAvx2 value merely selects the tarvex runner here; no mask is applied, as that
    // happens in RunBenchmark. This has to run while no narrower mask is in force.
    Runner mine = MakeRunner(op, Impl::kTarvexAvx2, &why);
    if (!mine) continue;
    mine();
    // The peers write into the same op.dst, so tarvex's output has to be copied aside before the
    // first of them runs.
    Image reference = MakeImage(op.DstLayout(), op.dst_width, op.dst_height);
    std::memcpy(reference.data.get(), op.dst.data.get(), op.dst.bytes);
    for (Impl peer : {Impl::kSwscale, Impl::kOpenCV}) {
      Runner theirs = MakeRunner(op, peer, &why);
      if (!theirs) continue;
      // Clears what the previous implementation left, so a peer that failed to write its output
      // would show up as a large difference and not as perfect agreement.
      std::memset(op.dst.data.get(), 0, op.dst.bytes);
      theirs();
      lines.push_back(op.title + " " + op.SizeText() + ", " + ImplTitle(peer) + ": " +
                      Compare(reference, op.dst));
    }
  }
  return lines;
}

// ---- Medians and the markdown table -------------------------------------------------------

class TableReporter : public benchmark::ConsoleReporter {
 public:
  explicit TableReporter(OutputOptions options) : ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // GetAdjustedRealTime is expressed in the run's own time unit. Dividing by the units per
      // second turns it into seconds: 250 µs / 1e6 = 0.00025.
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string& name = run.run_name.function_name;  // without "/real_time"
      if (run.run_type == Run::RT_Aggregate) {
        // Of the aggregates, the median alone is kept; mean, deviation and the like would
        // otherwise overwrite one another under the same name.
        if (run.aggregate_name == "median") medians_[name] = seconds;
      } else {
        samples_[name].push_back(seconds);
      }
    }
    // The base class still prints the normal report. The maps above merely record values on the
    // way through, for PrintTable to read after the benchmarks have finished.
    ConsoleReporter::ReportRuns(runs);
  }

  // Google Benchmark's median aggregate when there were repetitions, else the one run's time;
  // negative when the benchmark did not run.
  double Median(const std::string& name) const {
    const auto median = medians_.find(name);
    if (median != medians_.end()) return median->second;
    const auto samples = samples_.find(name);
    if (samples == samples_.end() || samples->second.empty()) return -1;
    // Sorts a copy because the method is const and the stored samples keep their order.
    std::vector<double> v = samples->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the two middle values: samples 1, 2, 4 and 9 give 3.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

 private:
  std::map<std::string, double> medians_;
  std::map<std::string, std::vector<double>> samples_;
};

// A negative input is Median's mark for a benchmark that did not run, and shows as a dash. From
// 100 µs up the decimals go: 0.0001234 s prints "123" and 0.00001234 s prints "12.3".
std::string Microseconds(double seconds) {
  if (seconds < 0) return "—";
  char text[32];
  const double us = seconds * 1e6;
  std::snprintf(text, sizeof text, us >= 100 ? "%.0f" : "%.1f", us);
  return text;
}

std::string Ratio(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f×", value);
  return text;
}

// x86 listings name the model; Arm ones give the implementer and part numbers instead.
std::string ProcessorName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, implementer, part;
  auto value = [&line]() {
    const size_t colon = line.find(':');
    // Lines in /proc/cpuinfo read "name : value", so the value begins two characters after the
    // colon.
    return colon == std::string::npos ? std::string() : line.substr(colon + 2);
  };
  while (std::getline(cpuinfo, line)) {
    if (line.compare(0, 10, "model name") == 0) return value();
    // The file lists each core in turn, so the emptiness test keeps the first core's values.
    // Scanning goes on because a "model name" line further down would still take precedence.
    if (implementer.empty() && line.compare(0, 15, "CPU implementer") == 0) implementer = value();
    if (part.empty() && line.compare(0, 8, "CPU part") == 0) part = value();
  }
  if (!part.empty()) return "Arm CPU implementer " + implementer + ", part " + part;
  return "unknown";
}

std::string TarvexFlags() {
  // The call hands back the flags in use while lifting any restriction, so the printed list
  // describes the unmasked tarvex column.
  const int flags = tarvex::MaskCpuFlags(-1);
  std::string s;
  const struct {
    int bit;
    const char* name;
  } names[] = {{tarvex::kFeatureNeon, "NEON"},   {tarvex::kFeatureSse2, "SSE2"},
               {tarvex::kFeatureSsse3, "SSSE3"},
               {tarvex::kFeatureAvx, "AVX"},     {tarvex::kFeatureAvx2, "AVX2"},
               {tarvex::kFeatureErms, "ERMS"},   {tarvex::kFeatureAvx512Bw, "AVX512BW"}};
  for (const auto& n : names) {
    if (flags & n.bit) s += std::string(s.empty() ? "" : " ") + n.name;
  }
  return s.empty() ? "none" : s;
}

std::vector<std::string> PeerVersions() {
  std::vector<std::string> v;
#if TARVEX_BENCH_SWSCALE
  const unsigned sws = swscale_version();
  // The version is packed into one integer: micro in the low 8 bits, minor in the next 8, major
  // above them.
  v.push_back("libswscale " + std::to_string(sws >> 16) + "." + std::to_string((sws >> 8) & 255) +
              "." + std::to_string(sws & 255) + " (FFmpeg " + av_version_info() +
              "), sws_scale with threads=1");
#else
  v.push_back("libswscale: not found when this program was built; its column is skipped");
#endif
#if TARVEX_BENCH_OPENCV
  v.push_back("OpenCV " + cv::getVersionString() + ", cv::setNumThreads(1) (getNumThreads " +
              std::to_string(cv::getNumThreads()) + ")");
#else
  v.push_back("OpenCV: core and imgproc not found when this program was built; its column is "
              "skipped");
#endif
  return v;
}

const char* ModeName(tarvex::FilterMode mode) {
  switch (mode) {
    case tarvex::kScaleFilterPoint: return "point";
    case tarvex::kScaleFilterLinear: return "linear";
    case tarvex::kScaleFilterBilinear: return "bilinear";
    case tarvex::kScaleFilterBox: return "box";
  }
  return "?";
}

// Where the peers' work differs from tarvex's, so unlike work is not compared blindly.
std::vector<std::string> WorkNotes() {
  std::vector<std::string> notes = {
      "OpenCV's COLOR_BGRA2YUV_I420 is cheaper work: it takes each 2x2 block's U and V from one "
      "pixel instead of averaging the four, as tarvex does (see its chroma agreement below).",
      "libswscale's BGRA to YUV420P (SWS_BILINEAR) converts with its own chroma filter "
      "(horizontal pairs, then its vertical filter) in 15-bit intermediates.",
      "libswscale's SWS_BILINEAR and SWS_AREA widen their filter with the shrink ratio (more "
      "taps per output than tarvex's two), so at 1920 → 1280 they do costlier work; OpenCV's "
      "INTER_LINEAR, like tarvex, blends two taps per axis.",
      "OpenCV's INTER_AREA at a non-integer ratio (1920 → 1280) averages fractional footprints: "
      "costlier work than tarvex's box row there, which tarvex reduces to bilinear (see below).",
      "OpenCV's ARGBAttenuate peer is cvtColor(COLOR_RGBA2mRGBA) (v * a / 255, rounded), "
      "libswscale has none; CopyPlane has memcpy only.",
      "NV12: libswscale scales NV12 directly; OpenCV resizes the Y plane and the UV plane as "
      "two-channel pixels."};
  // Asks tarvex's own filter reduction whether the requested mode survives at this size, so the
  // notes follow the library's behaviour and need no upkeep when operations are added.
  for (const Operation& op : Operations()) {
    if (op.kind != Kind::kI420Scale && op.kind != Kind::kARGBScale) continue;
    const tarvex::FilterMode used = tarvex::ScaleFilterReduce(op.src_width, op.src_height,
                                                              op.dst_width, op.dst_height,
                                                              op.mode);
    if (used != op.mode) {
      notes.push_back(op.title + " " + op.SizeText() + ": tarvex reduces " + ModeName(op.mode) +
                      " to " + ModeName(used) + " at this ratio (box needs a shrink of more "
                      "than 2 on both axes).");
    }
  }
  return notes;
}

// Called after all benchmarks have finished, since it reads the medians from the reporter. It
// writes to stdout, which the reports and skip messages leave free.
void PrintTable(const TableReporter& reporter, const std::vector<std::string>& agreement) {
  std::printf("| Operation | Size |");
  for (Impl impl : kImpls) std::printf(" %s |", ImplTitle(impl));
  std::printf(" fastest peer ÷ best tarvex | best tarvex ÷ memcpy out | best tarvex ÷ rows read "
              "|\n|---|---|");
  // One right-aligned separator per implementation, taken from the array size so that the header
  // stays in step with kImpls. The two text columns come before it and the three ratio columns
  // after.
  for (size_t i = 0; i < sizeof kImpls / sizeof kImpls[0]; ++i) std::printf("---:|");
  std::printf("---:|---:|---:|\n");
  for (const Operation& op : Operations()) {
    std::map<Impl, double> t;
    // An implementation that was skipped, refused or filtered out gives -1, which Microseconds
    // prints as a dash and the minimum search below passes over.
    for (Impl impl : kImpls) t[impl] = reporter.Median(BenchName(op, impl));
    bool ran = false;
    for (const auto& entry : t) ran = ran || entry.second >= 0;
    // With --benchmark_filter most operations may have no times at all, and their rows are dropped
    // instead of being printed as dashes.
    if (!ran) continue;  // filtered out
    double best = -1, peer = -1;
    for (Impl impl : kImpls) {
      const double v = t[impl];
      if (v < 0) continue;
      // A value of -1 means none found yet, so the first valid time is accepted and later ones
      // must be smaller. The memcpy and rows-read columns belong to neither group and cannot win.
      if (IsTarvex(impl) && (best < 0 || v < best)) best = v;
      if (IsPeer(impl) && (peer < 0 || v < peer)) peer = v;
    }
    std::printf("| %s | %s |", op.title.c_str(), op.SizeText().c_str());
    for (Impl impl : kImpls) std::printf(" %s |", Microseconds(t[impl]).c_str());
    // A ratio needs both sides, so an operation without a working peer shows a dash. With a peer
    // at 900 µs and tarvex at 450 µs it prints 2.00×.
    std::printf(" %s |", best > 0 && peer > 0 ? Ratio(peer / best).c_str() : "—");
    const double copy = t[Impl::kMemcpyOut];
    std::printf(" %s |", best > 0 && copy > 0 ? Ratio(best / copy).c_str() : "—");
    // Rows read is offered for I420Scale alone, so other operations have no time here and show a
    // dash.
    const double read = t[Impl::kRowsRead];
    std::printf(" %s |\n", best > 0 && read > 0 ? Ratio(best / read).c_str() : "—");
  }
  std::printf(
      "\nMedian wall time per call in µs, single thread; \"fastest peer ÷ best tarvex\" above 1 "
      "means tarvex is faster; \"best tarvex ÷ memcpy out\" is tarvex's time over a memcpy of "
      "its output bytes; \"rows read\" only reads the source rows the filter needs (every row for "
      "box, two around each output row for bilinear, one for point and linear).\n\n");
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  std::printf("- Measured: %s\n", date);
  std::printf("- Processor: %s; tarvex uses %s\n", ProcessorName().c_str(),
              TarvexFlags().c_str());
  for (const std::string& v : PeerVersions()) std::printf("- %s\n", v.c_str());
  std::printf("\nWork that differs:\n\n");
  for (const std::string& note : WorkNotes()) std::printf("- %s\n", note.c_str());
  if (!agreement.empty()) {
    std::printf("\nAgreement with tarvex's bytes (absolute difference per byte):\n\n");
    for (const std::string& line : agreement) std::printf("- %s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Google Benchmark takes its own flags out of argv first, so whatever is left is unknown and
  // ends the program before any work is done.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#if TARVEX_BENCH_OPENCV
  // Has to come before the first OpenCV call, which AgreementLines makes, so that both the
  // agreement pass and the timings run on one thread.
  cv::setNumThreads(1);
#endif
  // Remembers which reasons have been printed. A missing library affects many operations, but its
  // line appears once.
  std::map<std::string, bool> said;
  for (Operation& op : Operations()) {
    for (Impl impl : kImpls) {
      if (!Offers(op.kind, impl)) continue;
      if (const char* why = Missing(op.kind, impl)) {
        if (!said[why]) std::fprintf(stderr, "peers: %s: skipped\n", why);
        said[why] = true;
        continue;
      }
      // Registers without allocating: the buffers come later, when a runner is first made. The
      // benchmark keeps &op, which stays valid because the list lives in a static vector that is
      // not resized.
      tarvex_bench::RegisterTimed(BenchName(op, impl), RunBenchmark, &op, impl);
    }
  }

  // Runs before the benchmarks and covers every operation whatever the filter says, so even a
  // narrow filter pays for allocating and running each one once.
  const std::vector<std::string> agreement = AgreementLines();
  // Colour codes are used when stderr is a terminal; a redirected report gets the plain tabular
  // form.
  TableReporter reporter(isatty(STDERR_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                : benchmark::ConsoleReporter::OO_Tabular);
  // ConsoleReporter writes to stdout by default. Sending both streams to stderr is what lets the
  // caller redirect stdout and receive just the markdown.
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stderr);
  PrintTable(reporter, agreement);
  benchmark::Shutdown();
  return 0;
}
