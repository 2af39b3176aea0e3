// Whole-image scaling entry points: argument checks, chroma plane sizes, and one plane scaler
// call per plane.
#include <stdint.h>
#include <stdlib.h>

#include "core/image.h"
#include "core/last_error.h"
#include "scale/scale_geometry.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace {

using detail::ChromaHalf;
using detail::kMaxScaleSize;

// The checks every planar entry point makes once its planes are known to be present. Sources
// above 32768 in either direction (flipped ones included) would take the 16.16 positions out of
// 32-bit range.
bool SizesAccepted(int src_width, int src_height, int dst_width, int dst_height) {
  // Only the height may be negative, which marks a source stored upside down. The lower bound on
  // src_height also shuts out INT32_MIN, so callers can negate an accepted height without
  // overflow. The destination only has to be positive; no upper limit is set on it here.
  return src_width > 0 && src_height != 0 && src_width <= kMaxScaleSize &&
         src_height <= kMaxScaleSize && src_height >= -kMaxScaleSize && dst_width > 0 &&
         dst_height > 0;
}

// One signature for ScalePlane (uint8_t) and for ScalePlane_16 and ScalePlane_12 (uint16_t):
// source, stride, width, height, then the same four for the destination, then the mode. Callers
// here take any nonzero result as failure.
template <typename T>
using PlaneScaler = int (*)(const T*, int, int, int, T*, int, int, int, FilterMode);

// Three planes, the chroma ones at `chroma` (ChromaHalf for 4:2:0, the identity for 4:4:4).
template <typename T>
int ScaleThreePlanes(PlaneScaler<T> scale_plane, int (*chroma)(int), const T* src_y,
                     int src_stride_y, const T* src_u, int src_stride_u, const T* src_v,
                     int src_stride_v, int src_width, int src_height, T* dst_y,
                     int dst_stride_y, T* dst_u, int dst_stride_u, T* dst_v, int dst_stride_v,
                     int dst_width, int dst_height, FilterMode filtering) {
  // The order of the checks decides which error is returned when several arguments are wrong:
  // pointers first, then sizes, mode and strides. All six planes are required, luma included,
  // unlike in Scale10BitTo420.
  if (!src_y || !src_u || !src_v || !dst_y || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  // Must come before the negations below, which rely on the height being within kMaxScaleSize
  // either way.
  if (!SizesAccepted(src_width, src_height, dst_width, dst_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  if (!detail::IsFilterMode(filtering)) return detail::Refuse(kTarvexErrorMode);
  // The source height goes in with its sign, and src_ch is handed on to the plane scaler as it
  // comes back, so that a flip reaches the chroma planes as well as luma.
  const int src_cw = chroma(src_width), src_ch = chroma(src_height);
  const int dst_cw = chroma(dst_width), dst_ch = chroma(dst_height);
  // These are true row counts only for a flipped source: a src_height of -480 gives rows = 480,
  // while an upright 480 gives -480.
  const int rows = -src_height, chroma_rows = -src_ch;
  // All three source planes are checked before the first one is scaled, so a stride refused here
  // leaves the destination untouched, with no Y plane already written.
  if (detail::FlipUnwalkable(src_height, detail::Plane(src_y, src_stride_y, rows),
                             detail::Plane(src_u, src_stride_u, chroma_rows),
                             detail::Plane(src_v, src_stride_v, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The planes run in the order Y, U, V, and the first failure skips the rest. Planes finished
  // before it stay written, so after -1 the destination may hold a mix of new and old planes. The
  // plane scaler's own result is not passed on.
  if (scale_plane(src_y, src_stride_y, src_width, src_height, dst_y, dst_stride_y, dst_width,
                  dst_height, filtering) != 0 ||
      scale_plane(src_u, src_stride_u, src_cw, src_ch, dst_u, dst_stride_u, dst_cw, dst_ch,
                  filtering) != 0 ||
      scale_plane(src_v, src_stride_v, src_cw, src_ch, dst_v, dst_stride_v, dst_cw, dst_ch,
                  filtering) != 0) {
    return -1;
  }
  return 0;
}

// Gives 4:4:4 a function to pass where 4:2:0 passes ChromaHalf. A negative height comes back
// unchanged, so -480 stays a flipped 480 rows.
int Full(int v) { return v; }

// 10-bit 4:4:4 (shift 0) or 4:2:2 (shift 1) to 4:2:0: Y copied, chroma scaled bilinearly.
int Scale10BitTo420(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                    int src_stride_u, const uint16_t* src_v, int src_stride_v, uint16_t* dst_y,
                    int dst_stride_y, uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v,
                    int dst_stride_v, int width, int height, int subsample_x) {
  // Luma is optional: a null dst_y means only chroma is converted, and src_y may then be null too.
  // A dst_y without a src_y is refused.
  if (!src_u || !src_v || !dst_u || !dst_v || (dst_y && !src_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  // INT32_MIN has no positive counterpart in 32 bits, so it has to be refused before height is
  // negated below.
  if (width <= 0 || height == 0 || height == INT32_MIN) return detail::Refuse(kTarvexErrorSize);
  // Held in 64 bits so that the rounding up further down cannot overflow: a height of 2147483647
  // gives (rows + 1) >> 1 = 1073741824.
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  const int flipped_rows = -height;
  // With no dst_y the luma plane is passed with 0 rows, because it will not be read.
  if (detail::FlipUnwalkable(height, detail::Plane(src_y, src_stride_y, dst_y ? flipped_rows : 0),
                             detail::Plane(src_u, src_stride_u, flipped_rows),
                             detail::Plane(src_v, src_stride_v, flipped_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Only the source chroma width depends on subsample_x. The destination is 4:2:0 either way, so a
  // width of 640 gives dst_cw = 320 from a src_cw of 640 (shift 0) or 320 (shift 1).
  const int src_cw = detail::Subsampled(width, subsample_x);
  const int dst_cw = ChromaHalf(width);
  // Taken from rows, not height, so it is positive for a flipped source too, and an odd count
  // rounds up: a height of -5 gives rows = 5 and dst_ch = 3.
  const int dst_ch = static_cast<int>((rows + 1) >> 1);
  // Source and destination have the same size. The signed height goes in on the source side only,
  // which carries the flip, while the destination takes the positive row count.
  if (dst_y && ScalePlane_12(src_y, src_stride_y, width, height, dst_y, dst_stride_y, width,
                             static_cast<int>(rows), kScaleFilterBilinear) != 0) {
    return -1;
  }
  // Both source formats have as many chroma rows as luma rows, so the full signed height is passed
  // and the scaler halves it. If U or V fails, luma and any chroma plane already done stay
  // written.
  if (ScalePlane_12(src_u, src_stride_u, src_cw, height, dst_u, dst_stride_u, dst_cw, dst_ch,
                    kScaleFilterBilinear) != 0 ||
      ScalePlane_12(src_v, src_stride_v, src_cw, height, dst_v, dst_stride_v, dst_cw, dst_ch,
                    kScaleFilterBilinear) != 0) {
    return -1;
  }
  return 0;
}

}  // namespace

extern "C" {

// The caller's U and V destinations must hold ChromaHalf(dst_width) by ChromaHalf(dst_height)
// samples. Returns 0 on success, the refusal's code for bad arguments, or -1 when a plane fails.
int I420Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
              const uint8_t* src_v, int src_stride_v, int src_width, int src_height,
              uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
              int dst_stride_v, int dst_width, int dst_height, FilterMode filtering) {
  return ScaleThreePlanes<uint8_t>(ScalePlane, ChromaHalf, src_y, src_stride_y, src_u,
                                   src_stride_u, src_v, src_stride_v, src_width, src_height, dst_y,
                                   dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,
                                   dst_width, dst_height, filtering);
}

// Same path as I420Scale on uint16_t samples, with ScalePlane_16 doing each plane.
int I420Scale_16(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                 int src_stride_u, const uint16_t* src_v, int src_stride_v, int src_width,
                 int src_height, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                 int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int dst_width,
                 int dst_height, FilterMode filtering) {
  return ScaleThreePlanes<uint16_t>(ScalePlane_16, ChromaHalf, src_y, src_stride_y, src_u,
                                    src_stride_u, src_v, src_stride_v, src_width, src_height,
                                    dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                                    dst_stride_v, dst_width, dst_height, filtering);
}

// Differs from I420Scale_16 only in using ScalePlane_12 for the planes.
int I420Scale_12(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                 int src_stride_u, const uint16_t* src_v, int src_stride_v, int src_width,
                 int src_height, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                 int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int dst_width,
                 int dst_height, FilterMode filtering) {
  return ScaleThreePlanes<uint16_t>(ScalePlane_12, ChromaHalf, src_y, src_stride_y, src_u,
                                    src_stride_u, src_v, src_stride_v, src_width, src_height,
                                    dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                                    dst_stride_v, dst_width, dst_height, filtering);
}

// Passing Full makes U and V the same size as Y on both sides, so each destination plane needs
// room for dst_width by dst_height samples.
int I444Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
              const uint8_t* src_v, int src_stride_v, int src_width, int src_height,
              uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
              int dst_stride_v, int dst_width, int dst_height, FilterMode filtering) {
  return ScaleThreePlanes<uint8_t>(ScalePlane, Full, src_y, src_stride_y, src_u, src_stride_u,
                                   src_v, src_stride_v, src_width, src_height, dst_y,
                                   dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,
                                   dst_width, dst_height, filtering);
}

// The uint16_t counterpart of I444Scale; chroma keeps the luma size, and a flipped source is
// accepted here too.
int I444Scale_16(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                 int src_stride_u, const uint16_t* src_v, int src_stride_v, int src_width,
                 int src_height, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                 int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int dst_width,
                 int dst_height, FilterMode filtering) {
  return ScaleThreePlanes<uint16_t>(ScalePlane_16, Full, src_y, src_stride_y, src_u,
                                    src_stride_u, src_v, src_stride_v, src_width, src_height,
                                    dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                                    dst_stride_v, dst_width, dst_height, filtering);
}

// Takes the same checks and plane order as I444Scale_16, but scales through ScalePlane_12.
int I444Scale_12(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                 int src_stride_u, const uint16_t* src_v, int src_stride_v, int src_width,
                 int src_height, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                 int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int dst_width,
                 int dst_height, FilterMode filtering) {
  return ScaleThreePlanes<uint16_t>(ScalePlane_12, Full, src_y, src_stride_y, src_u,
                                    src_stride_u, src_v, src_stride_v, src_width, src_height,
                                    dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                                    dst_stride_v, dst_width, dst_height, filtering);
}

// Makes the checks of ScaleThreePlanes in the same order, for two planes instead of three, since U
// and V share one interleaved plane.
int NV12Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
              int src_width, int src_height, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
              int dst_stride_uv, int dst_width, int dst_height, FilterMode filtering) {
  if (!src_y || !src_uv || !dst_y || !dst_uv) return detail::Refuse(kTarvexErrorNullPointer);
  if (!SizesAccepted(src_width, src_height, dst_width, dst_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  if (!detail::IsFilterMode(filtering)) return detail::Refuse(kTarvexErrorMode);
  // The UV plane is checked with its own halved row count, and before Y is scaled, so a refusal
  // writes nothing.
  if (detail::FlipUnwalkable(src_height, detail::Plane(src_y, src_stride_y, -src_height),
                             detail::Plane(src_uv, src_stride_uv, -ChromaHalf(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Luma goes first; if it fails the UV plane is left alone, whereas a later UV failure leaves the
  // new luma in place.
  if (ScalePlane(src_y, src_stride_y, src_width, src_height, dst_y, dst_stride_y, dst_width,
                 dst_height, filtering) != 0) {
    return -1;
  }
  // The half sizes always pass UVScale's checks, so -1 here means it ran out of memory.
  return UVScale(src_uv, src_stride_uv, ChromaHalf(src_width), ChromaHalf(src_height), dst_uv,
                 dst_stride_uv, ChromaHalf(dst_width), ChromaHalf(dst_height), filtering) != 0
             ? -1
             : 0;
}

// Takes the three pointers first and then the three strides, where I420Scale pairs each pointer
// with its stride; the call below reorders them.
int Scale(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v, int src_stride_y,
          int src_stride_u, int src_stride_v, int src_width, int src_height, uint8_t* dst_y,
          uint8_t* dst_u, uint8_t* dst_v, int dst_stride_y, int dst_stride_u, int dst_stride_v,
          int dst_width, int dst_height, int interpolate) {
  // Any nonzero interpolate asks for box. ScaleFilterReduce keeps box only when both sides shrink
  // by more than half: a width of 1920 going to 960 becomes bilinear (2 * 960 >= 1920), while 959
  // can stay box.
  return I420Scale(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, src_width,
                   src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,
                   dst_width, dst_height, interpolate ? kScaleFilterBox : kScaleFilterPoint);
}

// Shift 0: source chroma has full width, so it shrinks in both directions. A null dst_y skips
// luma.
int I410ToI010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,
               const uint16_t* src_v, int src_stride_v, uint16_t* dst_y, int dst_stride_y,
               uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int width,
               int height) {
  return Scale10BitTo420(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                         dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                         0);
}

// Shift 1: source chroma is already at half width, so only its rows are reduced.
int I210ToI010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,
               const uint16_t* src_v, int src_stride_v, uint16_t* dst_y, int dst_stride_y,
               uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int width,
               int height) {
  return Scale10BitTo420(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                         dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                         1);
}

}  // extern "C"
}  // namespace tarvex
