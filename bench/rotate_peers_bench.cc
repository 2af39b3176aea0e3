// Layout conversions, split and merge, mirror and rotation at 1920x1080 beside OpenCV (and
// libswscale where it has the conversion) on the same buffers, single-threaded, and beside a
// memcpy that reads and writes as many bytes as the operation (half of input plus output each
// way).
//
// tarvex runs under the flag masks of bench_support.h (reference kernels only, up to SSSE3, up to
// AVX2, everything), on its columns and buffers. After the Google Benchmark report (on stderr)
// one markdown table of median times goes to stdout.
//
//   rotate_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_support.h"
#include "tarvex.h"

#if TARVEX_BENCH_SWSCALE
extern "C" {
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

// Times a fixed set of frame operations and prints them as a comparison table. Operations() holds
// the rows, with closures that take a raw source and destination pointer, and Columns() holds the
// implementations to compare. main registers a benchmark for the pairs that have an
// implementation; RunBenchmark then binds the closure to buffers and hands it to the shared
// support code. PrintTable runs last and finds the medians by the same "title/key" string used at
// registration, so that string is the link between the two phases. Both tables are function-local
// statics because registered benchmarks keep pointers into them.
constexpr int kW = 1920, kH = 1080, kCW = kW / 2, kCH = kH / 2;

// One frame's planes laid out contiguously in a buffer.
struct Frame {
  // Four entries match the plane and stride arrays that sws_scale takes, so a Frame can be passed
  // to it directly. Three-plane layouts fill the last entry with nullptr and 0.
  uint8_t* p[4];
  int stride[4];
};

using Run = std::function<void(const uint8_t* src, uint8_t* dst)>;

// The title is both the row label and the first half of the benchmark name, so it has to be unique
// or two rows would share medians. The byte counts size the buffers and the memcpy baseline, so
// they must cover what the closures read and write.
struct Operation {
  std::string title;
  size_t src_bytes, dst_bytes;
  Run tarvex;
  Run opencv;   // empty: no such peer
  Run swscale;  // empty: no such peer
};

// Plane offsets of an I420 frame and an NV12 frame in one contiguous buffer.
Frame I420(uint8_t* base) {
  // Strides equal the plane widths, so there is no padding: Y takes 2,073,600 bytes, U starts
  // there and V starts 518,400 bytes later, at 2,592,000. NV12 has the same luma size, so its
  // interleaved chroma also starts at kW * kH.
  return {{base, base + kW * kH, base + kW * kH + kCW * kCH, nullptr}, {kW, kCW, kCW, 0}};
}
// Chroma keeps the full height here, so each chroma plane is 960 * 1080 = 1,036,800 bytes, V
// starts at 3,110,400 and the frame is 4,147,200 bytes long.
Frame I422(uint8_t* base) {
  return {{base, base + kW * kH, base + kW * kH + kCW * kH, nullptr}, {kW, kCW, kCW, 0}};
}
// The I420 frame of a 90-degree turn: kH wide, kW tall.
Frame I420Turned(uint8_t* base) {
  // Turning a plane swaps its sides but keeps its area, so the offsets are those of I420 and only
  // the strides change, to 1080 for luma and 540 for chroma.
  return {{base, base + kW * kH, base + kW * kH + kCW * kCH, nullptr}, {kH, kCH, kCH, 0}};
}

#if TARVEX_BENCH_OPENCV
// Builds a Mat header over existing memory without copying or owning it. Width counts elements of
// the given type while stride counts bytes: 960 CV_8UC2 elements fill a 1920-byte row. The
// const_cast is needed because Mat takes a mutable pointer, so a Mat made from a source buffer
// must be used as input only. For outputs, size and type must match what the OpenCV call produces,
// otherwise OpenCV may allocate new storage and the result misses the benchmark buffer.
cv::Mat Wrap(const uint8_t* p, int w, int h, int stride, int type = CV_8UC1) {
  return cv::Mat(h, w, type, const_cast<uint8_t*>(p), static_cast<size_t>(stride));
}
#endif

#if TARVEX_BENCH_SWSCALE
// One context per conversion, made on first use.
void Swscale(AVPixelFormat from, AVPixelFormat to, const uint8_t* const src[], const int sstride[],
             uint8_t* const dst[], const int dstride[]) {
  // The map has no lock, which fits the single-threaded runs. Contexts stay in it for the life of
  // the process, so later calls do not pay for the setup again.
  static std::map<std::pair<int, int>, SwsContext*> contexts;
  // Indexing with a new format pair inserts a null pointer, and the reference lets the next line
  // fill that slot in place.
  SwsContext*& c = contexts[{from, to}];
  // Input and output sizes are equal, so luma is not scaled; the bilinear flag matters where the
  // chroma resolution of the two formats differs.
  if (!c) c = sws_getContext(kW, kH, from, kW, kH, to, SWS_BILINEAR, nullptr, nullptr, nullptr);
  // The slice starts at row 0 and spans kH rows, so the whole frame is converted in one call.
  sws_scale(c, src, sstride, 0, kH, dst, dstride);
}
#endif

// Builds the list once, on the first call, and returns the same const vector afterwards, so
// element addresses stay valid for the registered benchmarks. Insertion order is the row order of
// the printed table. An empty Run stands for a peer that lacks the operation or was not compiled
// in.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> ops = [] {
    std::vector<Operation> v;
    // 2,073,600 + 2 * 518,400 = 3,110,400 bytes. NV12 holds the same samples in another order, so
    // this size serves both layouts.
    const size_t i420 = kW * kH + 2 * kCW * kCH;
    v.push_back({"NV12ToI420", i420, i420,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame o = I420(d);
                   // The interleaved chroma has stride kW, not kCW, because a row holds 960 pairs
                   // of two bytes.
                   tarvex::NV12ToI420(s, kW, s + kW * kH, kW, o.p[0], o.stride[0], o.p[1],
                                      o.stride[1], o.p[2], o.stride[2], kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   Frame o = I420(d);
                   // The destination header is a temporary, but the pixels land in the memory it
                   // points at, so nothing is lost when it goes away.
                   Wrap(s, kW, kH, kW).copyTo(Wrap(o.p[0], kW, kH, kW));
                   // The vector already holds two headers of the size and type that split
                   // produces, so split writes through them into the output planes instead of
                   // allocating.
                   std::vector<cv::Mat> uv = {Wrap(o.p[1], kCW, kCH, kCW),
                                              Wrap(o.p[2], kCW, kCH, kCW)};
                   // Viewing the chroma as 960x540 two-channel elements turns de-interleaving into
                   // a channel split.
                   cv::split(Wrap(s + kW * kH, kCW, kCH, kW, CV_8UC2), uv);
                 },
#else
                 {},
#endif
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame o = I420(d);
                   const uint8_t* src[4] = {s, s + kW * kH, nullptr, nullptr};
                   const int ss[4] = {kW, kW, 0, 0};
                   Swscale(AV_PIX_FMT_NV12, AV_PIX_FMT_YUV420P, src, ss, o.p, o.stride);
                 }
#else
                 {}
#endif
    });
    // The input is 4,147,200 bytes and the output 3,110,400, because the chroma loses half its
    // rows.
    v.push_back({"I422ToI420", kW * kH + 2 * kCW * kH, i420,
                 [](const uint8_t* s, uint8_t* d) {
                   // The layout helpers take a mutable pointer, hence the const_cast; the source
                   // frame is only read.
                   Frame f = I422(const_cast<uint8_t*>(s)), o = I420(d);
                   tarvex::I422ToI420(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], o.p[0], o.stride[0], o.p[1], o.stride[1],
                                      o.p[2], o.stride[2], kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I422(const_cast<uint8_t*>(s)), o = I420(d);
                   Wrap(f.p[0], kW, kH, kW).copyTo(Wrap(o.p[0], kW, kH, kW));
                   // Luma was copied above, so the loop starts at 1 and handles the two chroma
                   // planes.
                   for (int i = 1; i < 3; ++i) {
                     cv::Mat out = Wrap(o.p[i], kCW, kCH, kCW);
                     // The target size comes from the output header, and the zero factors tell
                     // resize to derive the scale from it. Width stays 960 and height goes from
                     // 1080 to 540, so output row 0 is sampled at source row 0.5, halfway between
                     // rows 0 and 1.
                     cv::resize(Wrap(f.p[i], kCW, kH, kCW), out, out.size(), 0, 0,
                                cv::INTER_LINEAR);
                   }
                 },
#else
                 {},
#endif
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I422(const_cast<uint8_t*>(s)), o = I420(d);
                   Swscale(AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV420P, f.p, f.stride, o.p, o.stride);
                 }
#else
                 {}
#endif
    });
    // This is a full-resolution pair plane, not NV12 chroma: a row has 1920 pairs in 3840 bytes,
    // and the two output planes of kW * kH follow each other.
    v.push_back({"SplitUVPlane", 2 * kW * kH, 2 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   tarvex::SplitUVPlane(s, 2 * kW, d, kW, d + kW * kH, kW, kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   std::vector<cv::Mat> out = {Wrap(d, kW, kH, kW), Wrap(d + kW * kH, kW, kH, kW)};
                   cv::split(Wrap(s, kW, kH, 2 * kW, CV_8UC2), out);
                 },
#else
                 {},
#endif
                 {}});
    v.push_back({"MergeUVPlane", 2 * kW * kH, 2 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   tarvex::MergeUVPlane(s, kW, s + kW * kH, kW, d, 2 * kW, kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   std::vector<cv::Mat> in = {Wrap(s, kW, kH, kW), Wrap(s + kW * kH, kW, kH, kW)};
                   // The header is shaped in advance as two-channel with a 3840-byte stride, which
                   // is what merging two 1920-wide planes yields, so merge fills d in place.
                   cv::Mat out = Wrap(d, kW, kH, 2 * kW, CV_8UC2);
                   cv::merge(in, out);
                 },
#else
                 {},
#endif
                 {}});
    v.push_back({"I420Mirror", i420, i420,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s)), o = I420(d);
                   tarvex::I420Mirror(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], o.p[0], o.stride[0], o.p[1], o.stride[1],
                                      o.p[2], o.stride[2], kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s)), o = I420(d);
                   for (int i = 0; i < 3; ++i) {
                     // Plane 0 is full-size luma and the other two are half-size chroma in both
                     // directions; the width doubles as the stride because rows are packed.
                     const int w = i ? kCW : kW, h = i ? kCH : kH;
                     cv::Mat out = Wrap(o.p[i], w, h, w);
                     // A positive flip code mirrors around the vertical axis, reversing the pixels
                     // within a row; 0 would swap the rows instead.
                     cv::flip(Wrap(f.p[i], w, h, w), out, 1);
                   }
                 },
#else
                 {},
#endif
                 {}});
    // The closures capture mode by value because they outlive the loop variable.
    for (int mode : {90, 180}) {
      v.push_back({"I420Rotate " + std::to_string(mode), i420, i420,
                   [mode](const uint8_t* s, uint8_t* d) {
                     Frame f = I420(const_cast<uint8_t*>(s));
                     // A quarter turn makes the output 1080 wide, so it needs the turned strides;
                     // a half turn keeps the input layout.
                     Frame o = mode == 90 ? I420Turned(d) : I420(d);
                     tarvex::I420Rotate(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                        f.stride[2], o.p[0], o.stride[0], o.p[1], o.stride[1],
                                        o.p[2], o.stride[2], kW, kH, mode);
                   },
#if TARVEX_BENCH_OPENCV
                   [mode](const uint8_t* s, uint8_t* d) {
                     Frame f = I420(const_cast<uint8_t*>(s));
                     Frame o = mode == 90 ? I420Turned(d) : I420(d);
                     for (int i = 0; i < 3; ++i) {
                       const int w = i ? kCW : kW, h = i ? kCH : kH;
                       // For 90 degrees the output header swaps width and height, and its stride
                       // becomes h: a 960x540 chroma plane turns into 540x960 with 540-byte rows.
                       // Without the swap the shape would not match and rotate would allocate its
                       // own output.
                       cv::Mat out = mode == 90 ? Wrap(o.p[i], h, w, h) : Wrap(o.p[i], w, h, w);
                       cv::rotate(Wrap(f.p[i], w, h, w), out,
                                  mode == 90 ? cv::ROTATE_90_CLOCKWISE : cv::ROTATE_180);
                     }
                   },
#else
                   {},
#endif
                   {}});
    }
    // Luma alone, so its time can be set against the three-plane rotation above. The destination
    // stride is kH because the turned plane is 1080 wide.
    v.push_back({"RotatePlane 90", kW * kH, kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   tarvex::RotatePlane(s, kW, d, kH, kW, kH, 90);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   cv::Mat out = Wrap(d, kH, kW, kH);
                   cv::rotate(Wrap(s, kW, kH, kW), out, cv::ROTATE_90_CLOCKWISE);
                 },
#else
                 {},
#endif
                 {}});
    // Four bytes per pixel give 8,294,400 bytes each way. The turned rows hold 1080 pixels, so the
    // destination stride is 4320.
    v.push_back({"ARGBRotate 90", 4 * kW * kH, 4 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   tarvex::ARGBRotate(s, 4 * kW, d, 4 * kH, kW, kH, 90);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   // Four-channel elements make rotate move whole pixels; single bytes would
                   // scramble the channels. Channel order does not matter, as no value is
                   // interpreted.
                   cv::Mat out = Wrap(d, kH, kW, 4 * kH, CV_8UC4);
                   cv::rotate(Wrap(s, kW, kH, 4 * kW, CV_8UC4), out, cv::ROTATE_90_CLOCKWISE);
                 },
#else
                 {},
#endif
                 {}});
    v.push_back({"ARGBRotate 180", 4 * kW * kH, 4 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   tarvex::ARGBRotate(s, 4 * kW, d, 4 * kW, kW, kH, 180);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   // A half turn keeps the dimensions, so width, height and the 7680-byte stride
                   // are those of the source.
                   cv::Mat out = Wrap(d, kW, kH, 4 * kW, CV_8UC4);
                   cv::rotate(Wrap(s, kW, kH, 4 * kW, CV_8UC4), out, cv::ROTATE_180);
                 },
#else
                 {},
#endif
                 {}});
    v.push_back({"I420ToNV12", i420, i420,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   tarvex::I420ToNV12(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], d, kW, d + kW * kH, kW, kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   Wrap(f.p[0], kW, kH, kW).copyTo(Wrap(d, kW, kH, kW));
                   std::vector<cv::Mat> uv = {Wrap(f.p[1], kCW, kCH, kCW),
                                              Wrap(f.p[2], kCW, kCH, kCW)};
                   // Interleaved chroma is seen as 960 two-byte elements over a 1920-byte stride,
                   // the mirror image of the split in NV12ToI420.
                   cv::Mat out = Wrap(d + kW * kH, kCW, kCH, kW, CV_8UC2);
                   cv::merge(uv, out);
                 },
#else
                 {},
#endif
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   uint8_t* dst[4] = {d, d + kW * kH, nullptr, nullptr};
                   const int ds[4] = {kW, kW, 0, 0};
                   Swscale(AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12, f.p, f.stride, dst, ds);
                 }
#else
                 {}
#endif
    });
    // Input and output are both 4,147,200 bytes: packed 4:2:2 also averages two bytes per pixel,
    // so this only rearranges samples. The OpenCV slot is empty in all builds.
    v.push_back({"I422ToYUY2", kW * kH + 2 * kCW * kH, 2 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I422(const_cast<uint8_t*>(s));
                   tarvex::I422ToYUY2(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], d, 2 * kW, kW, kH);
                 },
                 {},
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I422(const_cast<uint8_t*>(s));
                   // The packed format has a single plane, so the other three pointers and strides
                   // stay null and zero.
                   uint8_t* dst[4] = {d, nullptr, nullptr, nullptr};
                   const int ds[4] = {2 * kW, 0, 0, 0};
                   Swscale(AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUYV422, f.p, f.stride, dst, ds);
                 }
#else
                 {}
#endif
    });
    // The output is larger than the input, 4,147,200 against 3,110,400 bytes, because the 540
    // chroma rows have to supply 1080 packed rows.
    v.push_back({"I420ToYUY2", i420, 2 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   tarvex::I420ToYUY2(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], d, 2 * kW, kW, kH);
                 },
                 {},
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   uint8_t* dst[4] = {d, nullptr, nullptr, nullptr};
                   const int ds[4] = {2 * kW, 0, 0, 0};
                   Swscale(AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUYV422, f.p, f.stride, dst, ds);
                 }
#else
                 {}
#endif
    });
    v.push_back({"I420ToI422", i420, kW * kH + 2 * kCW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s)), o = I422(d);
                   tarvex::I420ToI422(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], o.p[0], o.stride[0], o.p[1], o.stride[1],
                                      o.p[2], o.stride[2], kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s)), o = I422(d);
                   Wrap(f.p[0], kW, kH, kW).copyTo(Wrap(o.p[0], kW, kH, kW));
                   for (int i = 1; i < 3; ++i) {
                     cv::Mat out = Wrap(o.p[i], kCW, kH, kCW);
                     // Only the height changes, from 540 to 1080 rows, so the interpolation is
                     // purely vertical.
                     cv::resize(Wrap(f.p[i], kCW, kCH, kCW), out, out.size(), 0, 0,
                                cv::INTER_LINEAR);
                   }
                 },
#else
                 {},
#endif
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s)), o = I422(d);
                   Swscale(AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV422P, f.p, f.stride, o.p, o.stride);
                 }
#else
                 {}
#endif
    });
    // Three full-size planes make 6,220,800 output bytes, twice the input.
    v.push_back({"I420ToI444", i420, 3 * kW * kH,
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   tarvex::I420ToI444(f.p[0], f.stride[0], f.p[1], f.stride[1], f.p[2],
                                      f.stride[2], d, kW, d + kW * kH, kW, d + 2 * kW * kH, kW,
                                      kW, kH);
                 },
#if TARVEX_BENCH_OPENCV
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   Wrap(f.p[0], kW, kH, kW).copyTo(Wrap(d, kW, kH, kW));
                   for (int i = 1; i < 3; ++i) {
                     // The full-size planes lie back to back, so plane 1 starts at 2,073,600 and
                     // plane 2 at 4,147,200. Unlike the I422 case, chroma here doubles in both
                     // directions.
                     cv::Mat out = Wrap(d + i * kW * kH, kW, kH, kW);
                     cv::resize(Wrap(f.p[i], kCW, kCH, kCW), out, out.size(), 0, 0,
                                cv::INTER_LINEAR);
                   }
                 },
#else
                 {},
#endif
#if TARVEX_BENCH_SWSCALE
                 [](const uint8_t* s, uint8_t* d) {
                   Frame f = I420(const_cast<uint8_t*>(s));
                   uint8_t* dst[4] = {d, d + kW * kH, d + 2 * kW * kH, nullptr};
                   const int ds[4] = {kW, kW, kW, 0};
                   Swscale(AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV444P, f.p, f.stride, dst, ds);
                 }
#else
                 {}
#endif
    });
    return v;
  }();
  return ops;
}

using tarvex_bench::Column;

// tarvex under each path, the peers this program has, memcpy.
const std::vector<Column>& Columns() {
  // Built once like the operations, since benchmarks hold pointers to these elements too. The
  // order decides the order of the table's columns.
  static const std::vector<Column> columns = [] {
    std::vector<Column> c = tarvex_bench::TarvexColumns();
    for (const Column& peer : tarvex_bench::PeerColumns()) c.push_back(peer);
    // The key must stay "memcpy", because RunBenchmark spells out that suffix when it names the
    // baseline.
    c.push_back({"memcpy", "memcpy in+out", Column::kMemcpy, 0});
    return c;
  }();
  return columns;
}

// Gives names such as "NV12ToI420/memcpy". Registration and the median lookup both go through
// here, so a change of format stays consistent between them; the literal suffixes in RunBenchmark
// have to follow it.
std::string BenchName(const Operation& op, const Column& c) { return op.title + "/" + c.key; }

// The operation's call for a tarvex or peer column; empty when the peer has none.
const Run& RunOf(const Operation& op, const Column& c) {
  // Selection is by key, and any key not matched falls through to tarvex. A new peer therefore
  // needs its own branch, or its column would time tarvex under the peer's name.
  if (c.key == "opencv") return op.opencv;
  if (c.key == "swscale") return op.swscale;
  return op.tarvex;
}

// Runs one table cell. It gets the buffers and ratio names for the operation, then either times
// the memcpy baseline or wraps the selected closure in a call without arguments for RunColumn.
void RunBenchmark(benchmark::State& state, const Operation* op, const Column* column) {
  tarvex_bench::CaseBuffers& b =
      tarvex_bench::BuffersFor(op->title, op->src_bytes, op->dst_bytes);
  // Besides its own name, the cell carries the names of the operation's reference and memcpy
  // cells, written in the same "title/key" form as BenchName.
  const tarvex_bench::RatioKeys keys{BenchName(*op, *column), op->title + "/tarvex_reference",
                                     op->title + "/memcpy"};
  // For I422ToI420 this is 4,147,200 + 3,110,400 = 7,257,600 bytes, so the matching memcpy moves
  // half of that, 3,628,800 bytes, which are read once and written once.
  const size_t traffic = op->src_bytes + op->dst_bytes;
  // This has to come before RunOf, which would return the tarvex closure for the memcpy key.
  if (column->kind == Column::kMemcpy) {
    tarvex_bench::RunMemcpy(state, b, keys, traffic);
    return;
  }
  const Run& run = RunOf(*op, *column);
  std::function<void()> call;
  // Without an implementation, call stays empty and RunColumn receives it along with the reason
  // text. main does not register such peer cells, so this is a second guard.
  if (run) {
    call = [&run, &b] {
      run(b.src.get(), b.dst.get());
      // Exposes the output pointer to the compiler as used, so the stores behind it cannot be
      // dropped as dead.
      benchmark::DoNotOptimize(b.dst.get());
    };
  }
  tarvex_bench::RunColumn(state, *column, call, keys, traffic, "the peer has no such operation");
}

// Formats seconds as microseconds; a negative value means no measurement and becomes a dash. From
// 100 µs up the decimals go: 0.0001234 s prints as "123" and 0.0000423 s as "42.3". The test
// precedes rounding, so 99.96 µs prints as "100.0".
std::string Us(double seconds) {
  if (seconds < 0) return "—";
  char text[32];
  std::snprintf(text, sizeof text, seconds * 1e6 >= 100 ? "%.0f" : "%.1f", seconds * 1e6);
  return text;
}

void PrintTable(const tarvex_bench::MedianReporter& r) {
  std::printf("| Operation (1920x1080) |");
  for (const Column& c : Columns()) std::printf(" %s |", c.title.c_str());
  std::printf(" fastest peer ÷ best tarvex | best tarvex ÷ memcpy in+out |\n|---|");
  // The two extra cells are the ratio columns; the operation name has its own left-aligned cell in
  // the line above.
  for (size_t i = 0; i < Columns().size() + 2; ++i) std::printf("---:|");
  std::printf("\n");
  for (const Operation& op : Operations()) {
    std::vector<double> t;
    // -1 marks a value not seen yet, so the first valid median is accepted whatever its size.
    double best = -1, peer = -1, copy = -1;
    for (const Column& c : Columns()) {
      // Missing medians are stored as well, so the cells stay under their headings; the check
      // below merely keeps them out of the minimums.
      t.push_back(r.Median(BenchName(op, c)));
      const double v = t.back();
      if (v < 0) continue;
      if (c.kind == Column::kTarvex && (best < 0 || v < best)) best = v;
      if (c.kind == Column::kPeer && (peer < 0 || v < peer)) peer = v;
      if (c.kind == Column::kMemcpy) copy = v;
    }
    // With no tarvex median there is nothing to compare, for instance when a benchmark filter
    // excluded the operation, and the row is left out.
    if (best < 0) continue;
    std::printf("| %s |", op.title.c_str());
    for (double v : t) std::printf(" %s |", Us(v).c_str());
    // Above 1 means tarvex is faster: a best peer of 300 µs against 150 µs gives 2.00×.
    if (peer > 0) std::printf(" %.2f× |", peer / best); else std::printf(" — |");
    // Here lower is better: 150 µs against a 100 µs memcpy gives 1.50×, and 1.00× would be plain
    // copy speed.
    if (copy > 0) std::printf(" %.2f× |\n", best / copy); else std::printf(" — |\n");
  }
  std::printf(
      "\nMedian wall time per call in µs, single thread; kernels: %s. \"memcpy in+out\" reads "
      "and writes as many bytes as the operation (half of input plus output each way). Peers: "
      "OpenCV cv::split / cv::merge / cv::flip / cv::rotate / cv::resize (INTER_LINEAR) per "
      "plane with a Y copyTo; libswscale sws_scale (SWS_BILINEAR) for NV12 and I422 to I420 (its "
      "vertical chroma filter differs from tarvex's bilinear halving), I420 to NV12 and I444 and "
      "I422 to YUY2.\n",
      tarvex_bench::KernelName(tarvex::MaskCpuFlags(-1)));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so whatever remains is an error and stops
  // the program before anything is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#if TARVEX_BENCH_OPENCV
  // OpenCV may otherwise spread a call over several threads, which would make its times
  // incomparable with the single-threaded columns.
  cv::setNumThreads(1);
#endif
  for (const Operation& op : Operations()) {
    for (const Column& column : Columns()) {
      // Peers without the operation are skipped, so they do not clutter the report; their table
      // cell shows a dash.
      if (column.kind == Column::kPeer && !RunOf(op, column)) continue;
      // The loop variables are references into the static vectors, so these addresses are still
      // valid when the benchmarks run later.
      tarvex_bench::RegisterTimed(BenchName(op, column), RunBenchmark, &op, &column);
    }
  }
  // Colour is used when stderr is a terminal; redirected output gets the tabular layout without
  // escape codes.
  tarvex_bench::MedianReporter reporter(isatty(STDERR_FILENO)
                                            ? benchmark::ConsoleReporter::OO_Defaults
                                            : benchmark::ConsoleReporter::OO_Tabular);
  // Both streams must be redirected before the run, so that stdout carries nothing but the table
  // and can be sent to a file.
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stderr);
  // The reporter has its medians only after the run above, so the table cannot be printed earlier.
  PrintTable(reporter);
  benchmark::Shutdown();
  return 0;
}
