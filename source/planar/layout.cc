// YUV layout conversions: compositions of the plane copies, fills, splits, merges and scalers,
// and the packed-row converters with their scratch rows.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "convert/rgb_to_yuv_forms.h"
#include "planar/copy_forms.h"
#include "planar/split_merge_forms.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::FlipPlanes;
using detail::kMaxScaleSize;
using detail::Plane;
using detail::Subsampled;

namespace {

// The usual refusals: width <= 0, a height of 0 or INT_MIN.
bool BadSize(int width, int height) { return width <= 0 || BadHeight(height); }

// Bytes of an interleaved chroma row of a width-pixel image: (width + 1) rounded down to even.
// Beyond int for width = INT_MAX, which the converters refuse.
int64_t PairBytes(int width) { return (static_cast<int64_t>(width) + 1) & ~int64_t{1}; }

// A null destination Y skips luma; a present one needs its source.
bool LumaMissing(const void* src_y, const void* dst_y) { return dst_y && !src_y; }

// The scalers' size limit for a source plane of w x |h|.
bool TooLargeToScale(int w, int h) { return w > kMaxScaleSize || AbsHeight(h) > kMaxScaleSize; }

// Carries luma over at its own size for the conversions whose chroma goes through a scaler. Only
// the 8-bit and 16-bit specializations below have a body, so a call with another sample type does
// not build. The source gets the signed height and the destination its absolute value: 640 x -480
// in fills 640 x 480 out, read bottom-up.
template <typename S>
int ScaleLumaIfWanted(const S* src_y, int src_stride_y, S* dst_y, int dst_stride_y, int width,
                      int height);
// The 8-bit form, used by PlanarToI420, I422ToNV21 and the 8-bit SemiPlanarToNV24.
template <>
int ScaleLumaIfWanted(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                      int width, int height) {
  // A skipped luma plane counts as success, because callers return this result as their own.
  if (!dst_y) return 0;
  return ScalePlane(src_y, src_stride_y, width, height, dst_y, dst_stride_y, width,
                    AbsHeight(height), kScaleFilterBilinear);
}
// The 16-bit form, reached through SemiPlanarToNV24 from P010ToP410 and P210ToP410.
template <>
int ScaleLumaIfWanted(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y, int dst_stride_y,
                      int width, int height) {
  if (!dst_y) return 0;
  return ScalePlane_16(src_y, src_stride_y, width, height, dst_y, dst_stride_y, width,
                       AbsHeight(height), kScaleFilterBilinear);
}

// I422 or I444 (chroma width cw, full height) to I420: each chroma plane scaled to
// (width + 1) / 2 x (|height| + 1) / 2. The signed height reads the sources bottom-up.
int PlanarToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height, int src_chroma_width) {
  // Both sizes round up, so an odd last column or row still gets a chroma sample: a 5 x -7 image
  // has 3 x 4 chroma.
  const int dst_chroma_width = Subsampled(width, 1);
  const int dst_chroma_rows = Subsampled(AbsHeight(height), 1);
  // Tested before the first scaler call, so a stride refusal leaves the destinations untouched.
  // The chroma sources have as many rows as luma here, hence -height for them too, which is the
  // row count when height is negative. A skipped luma plane is described with 0 rows.
  if (detail::FlipUnwalkable(height, Plane(src_y, src_stride_y, dst_y ? -height : 0),
                             Plane(src_u, src_stride_u, -height),
                             Plane(src_v, src_stride_v, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Chroma first: its scaler is the step that may fail (scratch memory).
  if (ScalePlane(src_u, src_stride_u, src_chroma_width, height, dst_u, dst_stride_u,
                 dst_chroma_width, dst_chroma_rows, kScaleFilterBilinear) != 0 ||
      ScalePlane(src_v, src_stride_v, src_chroma_width, height, dst_v, dst_stride_v,
                 dst_chroma_width, dst_chroma_rows, kScaleFilterBilinear) != 0) {
    // Luma has not been touched yet. When it is V that fails, dst_u has already been scaled.
    return -1;
  }
  // Last step, so its result becomes the result of the whole conversion; with dst_y null it is 0.
  return ScaleLumaIfWanted(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
}

// Why PlanarToI420 would be refused; kTarvexOk (false) when it would not.
TarvexError PlanarToI420Refused(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                                const uint8_t* dst_y, const uint8_t* dst_u, const uint8_t* dst_v,
                                int width, int height, int src_chroma_width) {
  // Pointers are judged before sizes, so a call wrong in both reports the null pointer.
  if (!src_u || !src_v || !dst_u || !dst_v || LumaMissing(src_y, dst_y)) {
    return kTarvexErrorNullPointer;
  }
  // The order matters: BadSize turns away INT_MIN before TooLargeToScale takes an absolute height.
  // The scaler limit is applied to the source chroma width, which is about half of width for I422
  // and all of it for I444.
  if (BadSize(width, height) || width == INT_MAX || TooLargeToScale(src_chroma_width, height)) {
    return kTarvexErrorSize;
  }
  return kTarvexOk;
}

// NV12 or NV21 luma copy and chroma split; `dst_first` receives the first byte of each pair.
int SemiPlanarToPlanar(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                       int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_first,
                       int dst_stride_first, uint8_t* dst_second, int dst_stride_second,
                       int width, int height) {
  // Both chroma outputs are required, while a null dst_y asks for the chroma split alone.
  if (!src_uv || !dst_first || !dst_second || LumaMissing(src_y, dst_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // Taken from the absolute height, so the count is the same before and after FlipPlanes: a height
  // of 5 or -5 gives 3 rows.
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  // Everything that can refuse the call comes before the first write. Luma is described with
  // -height rows, the true count when height is negative, and chroma with its own rounded-up
  // count, since each plane has to be turned over from its own last row.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_uv, src_stride_uv, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // Width here counts pairs, not bytes: a 5-pixel row has 3 pairs, so 6 source bytes become 3
  // bytes in each output.
  SplitUVPlane(src_uv, src_stride_uv, dst_first, dst_stride_first, dst_second,
               dst_stride_second, Subsampled(width, 1), chroma_rows);
  return 0;
}

// Copies both planes without looking inside the pairs, so one body serves NV12 and NV21. The byte
// order of the source is the byte order of the result.
int CopySemiPlanar(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                   int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                   int dst_stride_uv, int width, int height) {
  // All four pointers are required: this copy has no luma skip, unlike the conversions that use
  // LumaMissing.
  if (!src_y || !src_uv || !dst_y || !dst_uv) return detail::Refuse(kTarvexErrorNullPointer);
  // A width of INT_MAX has to go, because its chroma row of INT_MAX + 1 bytes would not survive
  // the cast to int below.
  if (BadSize(width, height) || width == INT_MAX) return detail::Refuse(kTarvexErrorSize);
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_uv, src_stride_uv, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // The chroma row is copied as plain bytes, so the width is PairBytes and not width: a 5-pixel
  // row carries 6 chroma bytes, and copying 5 would lose the second half of the last pair.
  CopyPlane(src_uv, src_stride_uv, dst_uv, dst_stride_uv, static_cast<int>(PairBytes(width)),
            chroma_rows);
  return 0;
}

// Full-size chroma planes to one half-size interleaved plane. The source passed as src_first
// supplies the first byte of each pair, so the caller chooses NV12 or NV21 by the order of its
// arguments.
int I444ToSemiPlanar(const uint8_t* src_y, int src_stride_y, const uint8_t* src_first,
                     int src_stride_first, const uint8_t* src_second, int src_stride_second,
                     uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                     int width, int height) {
  if (!src_first || !src_second || !dst_uv || LumaMissing(src_y, dst_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // The chroma sources are as tall as luma, so all three planes are described with -height rows;
  // the halving happens only on the output side.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_first, src_stride_first, -height),
                  Plane(src_second, src_stride_second, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // Takes the full luma width and height, not the subsampled ones, because it does the halving
  // itself while it interleaves.
  HalfMergeUVPlane(src_first, src_stride_first, src_second, src_stride_second, dst_uv,
                   dst_stride_uv, width, height);
  return 0;
}

// YUY2 (luma at even bytes) or UYVY (luma at odd bytes) to NV12.
int Packed422ToNV12(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_uv, int dst_stride_uv, int width, int height,
                    bool luma_first) {
  // Luma is not optional here, because each packed row holds both kinds of sample and is split in
  // one go.
  if (!src || !dst_y || !dst_uv) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height) || width == INT_MAX) return detail::Refuse(kTarvexErrorSize);
  const int pairs_bytes = static_cast<int>(PairBytes(width));  // e: luma or chroma bytes a row
  // Three rows of pairs_bytes each: one for luma, two for the chroma of a row pair. A width of 5
  // gives rows of 6 bytes and 18 bytes of scratch. The buffer is local, so every return below
  // releases it.
  detail::AlignedBuffer scratch(3 * static_cast<size_t>(pairs_bytes));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  // The loops below count up to height, so they need the positive height and the adjusted source
  // start and stride that this step leaves behind.
  if (!FlipPlanes(height, Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Luma is split into scratch and not straight into dst_y, because the split yields whole pairs:
  // at width 5 it writes 6 luma bytes, one more than the destination row is promised to hold. The
  // copy then moves just width bytes.
  uint8_t* luma = scratch.get<uint8_t>();
  uint8_t* chroma0 = luma + pairs_bytes;
  uint8_t* chroma1 = chroma0 + pairs_bytes;
  // Each kernel is chosen for the length it is called with: the split and the blend run over whole
  // pairs, the copy over the exact width.
  auto split = ChooseRowKernel(detail::kSplitUVRowForms, pairs_bytes);
  auto copy = ChooseRowKernel(detail::kCopyRowForms, width);
  auto blend = ChooseRowKernel(detail::kInterpolateRowForms, pairs_bytes);
  // Splits one packed row: luma into `luma`, chroma into `chroma`.
  auto split_row = [&](const uint8_t* row, uint8_t* chroma) {
    // The split sends even bytes to its first output and odd bytes to its second, so swapping the
    // two outputs is all that separates YUY2 from UYVY.
    if (luma_first) {
      split(row, luma, chroma, pairs_bytes);
    } else {
      split(row, chroma, luma, pairs_bytes);
    }
  };
  int y = 0;
  // Two source rows make two luma rows and one chroma row. The bound of height - 1 keeps the
  // second row inside the image: height 5 runs at y = 0 and 2 and leaves row 4 for the tail.
  for (; y < height - 1; y += 2) {
    split_row(src, chroma0);
    copy(luma, dst_y, width);
    // The luma row in scratch is overwritten here, so the first row must have been copied out
    // before this split. The chroma of the first row survives in chroma0.
    split_row(src + src_stride, chroma1);
    copy(luma, dst_y + dst_stride_y, width);
    // The distance between the two scratch rows serves as the stride to the second one. A fraction
    // of 128 out of 256 weighs them equally, so chroma values 100 and 110 become 105.
    blend(dst_uv, chroma0, chroma1 - chroma0, pairs_bytes, 128);
    // Widened before the pointer moves, so doubling a large stride does not overflow int.
    src += 2 * static_cast<ptrdiff_t>(src_stride);
    dst_y += 2 * static_cast<ptrdiff_t>(dst_stride_y);
    dst_uv += dst_stride_uv;
  }
  // The last row of an odd height has no partner to blend with, so its chroma goes straight to
  // dst_uv. This fits because an output chroma row is exactly pairs_bytes long.
  if (y < height) {
    split_row(src, dst_uv);
    copy(luma, dst_y, width);
  }
  return 0;
}

// YUY2 or UYVY to I422: per row, the family's luma kernel and its 4:2:2 chroma kernel.
template <size_t NY, size_t NUV>
int Packed422ToI422(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                    int width, int height,
                    const detail::RowForm<detail::YRowFn> (&luma_forms)[NY],
                    const detail::RowForm<detail::UVOneRowFn> (&chroma_forms)[NUV]) {
  // The 4:2:2 output keeps one chroma row for each luma row, so no rows are blended and no scratch
  // is needed.
  if (!src || !dst_y || !dst_u || !dst_v) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipPlanes(height, Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // One long row only when every row follows the last without a gap; an odd width ends each
  // row on half a pair, so it keeps its rows.
  if (width % 2 == 0 && src_stride == 2 * static_cast<int64_t>(width) && dst_stride_y == width &&
      dst_stride_u == width / 2 && dst_stride_v == width / 2 &&
      static_cast<int64_t>(width) * height <= kMaxScaleSize) {
    // Has to follow FlipPlanes, since the product needs a positive height. A gapless 4 x 3 image
    // becomes one row of 12 pixels: 24 source bytes, 12 luma bytes and 6 in each chroma plane. The
    // 64-bit test above keeps the product within int.
    width *= height;
    height = 1;
  }
  // Chosen after the possible merge, so the choice is made for the row length that is really run.
  auto luma = ChooseRowKernel(luma_forms, width);
  auto chroma = ChooseRowKernel(chroma_forms, width);
  for (int y = 0; y < height; ++y) {
    luma(src, dst_y, width);
    chroma(src, dst_u, dst_v, width);
    src += src_stride;
    dst_y += dst_stride_y;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  return 0;
}

// AYUV to NV12 or NV21. The chroma kernel passed in fixes the byte order of the pairs; the luma
// kernel and the walk over the rows are shared.
int AYUVToSemiPlanar(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y,
                     int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width, int height,
                     void (*chroma)(const uint8_t*, int, uint8_t*, int)) {
  if (!src_ayuv || !dst_y || !dst_uv) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipPlanes(height, Plane(src_ayuv, src_stride_ayuv, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  int y = 0;
  // Works in row pairs like Packed422ToNV12, stopping before an unpaired last row.
  for (; y < height - 1; y += 2) {
    // The kernel gets the stride so that it can reach the second row of the pair and write one
    // chroma row for both.
    chroma(src_ayuv, src_stride_ayuv, dst_uv, width);
    AYUVToYRow_C(src_ayuv, dst_y, width);
    AYUVToYRow_C(src_ayuv + src_stride_ayuv, dst_y + dst_stride_y, width);
    src_ayuv += 2 * static_cast<ptrdiff_t>(src_stride_ayuv);
    dst_y += 2 * static_cast<ptrdiff_t>(dst_stride_y);
    dst_uv += dst_stride_uv;
  }
  if (y < height) {
    // A stride of 0 makes the last row its own partner, so the two-row kernel does not read past
    // the end of the image.
    chroma(src_ayuv, 0, dst_uv, width);
    AYUVToYRow_C(src_ayuv, dst_y, width);
  }
  return 0;
}

// Semi-planar chroma of cw x ch (ch signed) enlarged to width x |height|; luma scaled (copied).
template <typename T>
int SemiPlanarToNV24(const T* src_y, int src_stride_y, const T* src_uv, int src_stride_uv,
                     T* dst_y, int dst_stride_y, T* dst_uv, int dst_stride_uv, int width,
                     int height, bool half_height) {
  // Chroma is required on both sides; luma may be skipped by a null dst_y.
  if (!src_uv || !dst_uv || LumaMissing(src_y, dst_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  const int chroma_width = Subsampled(width, 1);
  // Unlike the row counts elsewhere this one keeps its sign, because the scaler reads the
  // turned-over image from a negative source height. Full-height chroma (NV16, P210) passes height
  // unchanged.
  const int chroma_height = half_height ? detail::ChromaHalf(height) : height;
  // The limit is tested on the chroma plane, the one that goes through the UV scaler; BadSize has
  // already removed an INT_MIN height.
  if (TooLargeToScale(chroma_width, chroma_height)) return detail::Refuse(kTarvexErrorSize);
  // Chroma first: the UV scaler is the step that can refuse.
  int result;
  // Decided at compile time, so only the call that matches the sample type is instantiated; the
  // other one would not accept pointers to T.
  if constexpr (sizeof(T) == 1) {
    result = UVScale(src_uv, src_stride_uv, chroma_width, chroma_height, dst_uv, dst_stride_uv,
                     width, AbsHeight(height), kScaleFilterBilinear);
  } else {
    result = UVScale_16(src_uv, src_stride_uv, chroma_width, chroma_height, dst_uv,
                        dst_stride_uv, width, AbsHeight(height), kScaleFilterBilinear);
  }
  // Stops before luma is written.
  if (result != 0) return -1;
  return ScaleLumaIfWanted(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
}

// Planar 10-bit or 12-bit samples to a semi-planar layout that keeps them in the high bits of
// 16-bit words: in P010 a 10-bit 512 is stored as 32768. Luma and chroma get the same depth, so
// both end up on the same scale.
int PlanarToP0xx(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                 int src_stride_u, const uint16_t* src_v, int src_stride_v, uint16_t* dst_y,
                 int dst_stride_y, uint16_t* dst_uv, int dst_stride_uv, int width, int height,
                 int depth, bool half_height) {
  // Every plane is required; there is no luma skip in this family.
  if (!src_y || !src_u || !src_v || !dst_y || !dst_uv) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // 4:2:0 sources have half the rows, rounded up, and 4:2:2 sources all of them: height 5 gives 3
  // or 5. Chroma width is halved in both cases.
  const int chroma_rows = half_height ? Subsampled(AbsHeight(height), 1) : AbsHeight(height);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_u, src_stride_u, chroma_rows),
                  Plane(src_v, src_stride_v, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  ConvertToMSBPlane_16(src_y, src_stride_y, dst_y, dst_stride_y, width, height, depth);
  // Interleaves and moves the samples to the high bits in one pass, with U first in each pair.
  MergeUVPlane_16(src_u, src_stride_u, src_v, src_stride_v, dst_uv, dst_stride_uv,
                  Subsampled(width, 1), chroma_rows, depth);
  return 0;
}

}  // namespace

extern "C" {

// Only the chroma rows are reduced, as I422 chroma already has half the width.
int I422ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  // Computed before the arguments have been checked, so a width of zero or less is replaced by 0
  // here and then refused by the size test.
  const int chroma_width = width > 0 ? Subsampled(width, 1) : 0;
  if (const TarvexError why = PlanarToI420Refused(src_y, src_u, src_v, dst_y, dst_u, dst_v,
                                                  width, height, chroma_width)) {
    return detail::Refuse(why);
  }
  return PlanarToI420(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                      dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                      chroma_width);
}

// I444 chroma is as wide as luma, so width itself is the source chroma width, and the scaler
// reduces chroma in both directions.
int I444ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  if (const TarvexError why = PlanarToI420Refused(src_y, src_u, src_v, dst_y, dst_u, dst_v,
                                                  width, height, width)) {
    return detail::Refuse(why);
  }
  return PlanarToI420(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                      dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                      width);
}

// Goes through a temporary I420: chroma is scaled into two scratch planes and then interleaved
// with V first. Luma never enters the scratch.
int I422ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  const int chroma_width = width > 0 ? Subsampled(width, 1) : 0;
  // The scratch planes stand in for the I420 chroma destinations.
  if (!dst_vu) return detail::Refuse(kTarvexErrorNullPointer);
  // There is one chroma output, so dst_vu fills both chroma destination slots of the shared check.
  if (const TarvexError why = PlanarToI420Refused(src_y, src_u, src_v, dst_y, dst_vu, dst_vu,
                                                  width, height, chroma_width)) {
    return detail::Refuse(why);
  }
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  // Size of one gapless chroma plane: a 5 x 4 image has 3 x 2 chroma, so 6 bytes a plane and 12 in
  // the buffer.
  const size_t plane = static_cast<size_t>(chroma_width) * static_cast<size_t>(chroma_rows);
  // Keeps 2 * plane from wrapping around size_t, with 64 bytes to spare.
  if (plane > (SIZE_MAX - 64) / 2) return detail::Refuse(kTarvexErrorSize);
  detail::AlignedBuffer scratch(2 * plane);
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* u = scratch.get<uint8_t>();
  uint8_t* v = u + plane;
  // The null dst_y makes this a chroma-only pass. The strides equal chroma_width because the
  // scratch planes have no gaps, with v starting right behind the last row of u.
  if (PlanarToI420(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, nullptr, 0, u,
                   chroma_width, v, chroma_width, width, height, chroma_width) != 0) {
    return -1;
  }
  // Luma after the chroma scaler succeeded, so a refusal writes nothing.
  if (ScaleLumaIfWanted(src_y, src_stride_y, dst_y, dst_stride_y, width, height) != 0) return -1;
  // V is passed first to get the NV21 order. The row count is positive because the scaler has
  // already turned the image over.
  MergeUVPlane(v, chroma_width, u, chroma_width, dst_vu, dst_stride_vu, chroma_width,
               chroma_rows);
  return 0;
}

// U is passed first, so it comes first in each pair.
int I444ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return I444ToSemiPlanar(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                          dst_stride_y, dst_uv, dst_stride_uv, width, height);
}

// Same conversion with the chroma sources exchanged, so V leads each pair.
int I444ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return I444ToSemiPlanar(src_y, src_stride_y, src_v, src_stride_v, src_u, src_stride_u, dst_y,
                          dst_stride_y, dst_vu, dst_stride_vu, width, height);
}

// The first byte of an NV12 pair is U, so dst_u is the first output of the split.
int NV12ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
               uint8_t* dst_v, int dst_stride_v, int width, int height) {
  return SemiPlanarToPlanar(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y,
                            dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
}

// The first byte of an NV21 pair is V, so the destinations change places and the split itself
// stays the same.
int NV21ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
               uint8_t* dst_v, int dst_stride_v, int width, int height) {
  return SemiPlanarToPlanar(src_y, src_stride_y, src_vu, src_stride_vu, dst_y, dst_stride_y,
                            dst_v, dst_stride_v, dst_u, dst_stride_u, width, height);
}

int NV12Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
             uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
             int height) {
  return CopySemiPlanar(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y, dst_uv,
                        dst_stride_uv, width, height);
}

int NV21Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
             uint8_t* dst_y, int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
             int height) {
  return CopySemiPlanar(src_y, src_stride_y, src_vu, src_stride_vu, dst_y, dst_stride_y, dst_vu,
                        dst_stride_vu, width, height);
}

// Luma is copied as it is and the two bytes of each chroma pair change places. Exchanging them is
// its own inverse, so the same call also turns NV12 into NV21.
int NV21ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height) {
  if (!src_vu || !dst_uv || LumaMissing(src_y, dst_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_vu, src_stride_vu, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // The width counts pairs: 3 for a 5-pixel row, which covers all 6 chroma bytes.
  SwapUVPlane(src_vu, src_stride_vu, dst_uv, dst_stride_uv, Subsampled(width, 1), chroma_rows);
  return 0;
}

// YUY2 starts each pair with luma, hence the true.
int YUY2ToNV12(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return Packed422ToNV12(src_yuy2, src_stride_yuy2, dst_y, dst_stride_y, dst_uv, dst_stride_uv,
                         width, height, true);
}

// UYVY starts each pair with chroma, hence the false.
int UYVYToNV12(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return Packed422ToNV12(src_uyvy, src_stride_uyvy, dst_y, dst_stride_y, dst_uv, dst_stride_uv,
                         width, height, false);
}

// The two kernel tables carry everything specific to YUY2; their lengths are deduced as NY and
// NUV. They must belong to the same packed format.
int YUY2ToI422(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return Packed422ToI422(src_yuy2, src_stride_yuy2, dst_y, dst_stride_y, dst_u, dst_stride_u,
                         dst_v, dst_stride_v, width, height, detail::kYUY2ToYRowForms,
                         detail::kYUY2ToUV422RowForms);
}

int UYVYToI422(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return Packed422ToI422(src_uyvy, src_stride_uyvy, dst_y, dst_stride_y, dst_u, dst_stride_u,
                         dst_v, dst_stride_v, width, height, detail::kUYVYToYRowForms,
                         detail::kUYVYToUV422RowForms);
}

// Extracts luma alone, so one kernel per row is enough and chroma bytes are passed over.
int YUY2ToY(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
            int width, int height) {
  if (!src_yuy2 || !dst_y) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipPlanes(height, Plane(src_yuy2, src_stride_yuy2, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // An odd width ends each row on half a pair: such rows cannot follow one another.
  if (width % 2 == 0) {
    // Given 2 bytes a pixel in the source and 1 in the destination, this can join gapless rows by
    // changing width and height, which is why the kernel is chosen and the loop bound read only
    // afterwards.
    detail::MergeContiguousPlanes(width, height, detail::Packed(src_stride_yuy2, 2),
                                  detail::Packed(dst_stride_y, 1));
  }
  auto luma = ChooseRowKernel(detail::kYUY2ToYRowForms, width);
  for (int y = 0; y < height; ++y) {
    luma(src_yuy2, dst_y, width);
    src_yuy2 += src_stride_yuy2;
    dst_y += dst_stride_y;
  }
  return 0;
}

// The UV kernel puts U first in each pair; AYUVToNV21 differs only in taking the VU kernel.
int AYUVToNV12(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return AYUVToSemiPlanar(src_ayuv, src_stride_ayuv, dst_y, dst_stride_y, dst_uv, dst_stride_uv,
                          width, height, AYUVToUVRow_C);
}

int AYUVToNV21(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return AYUVToSemiPlanar(src_ayuv, src_stride_ayuv, dst_y, dst_stride_y, dst_vu, dst_stride_vu,
                          width, height, AYUVToVURow_C);
}

// NV12 chroma has half the rows, so the UV scaler enlarges it in both directions.
int NV12ToNV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height) {
  return SemiPlanarToNV24(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y,
                          dst_uv, dst_stride_uv, width, height, true);
}

// NV16 chroma already has all its rows, so only its width is enlarged.
int NV16ToNV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height) {
  return SemiPlanarToNV24(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y,
                          dst_uv, dst_stride_uv, width, height, false);
}

// The 16-bit counterpart of NV12ToNV24; T is deduced as uint16_t from the plane pointers.
int P010ToP410(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
               int src_stride_uv, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv,
               int dst_stride_uv, int width, int height) {
  return SemiPlanarToNV24(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y,
                          dst_uv, dst_stride_uv, width, height, true);
}

// The 16-bit counterpart of NV16ToNV24.
int P210ToP410(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
               int src_stride_uv, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv,
               int dst_stride_uv, int width, int height) {
  return SemiPlanarToNV24(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y,
                          dst_uv, dst_stride_uv, width, height, false);
}

// Stamps out the exported functions, which differ only in name, sample depth and whether the
// chroma has half the rows.
#define TARVEX_TO_P0XX(name, depth, half_height)                                              \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u, \
           const uint16_t* src_v, int src_stride_v, uint16_t* dst_y, int dst_stride_y,       \
           uint16_t* dst_uv, int dst_stride_uv, int width, int height) {                     \
    return PlanarToP0xx(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y, \
                        dst_stride_y, dst_uv, dst_stride_uv, width, height, depth,           \
                        half_height);                                                        \
  }
// The I0xx sources are 4:2:0 and pass true; the I2xx sources are 4:2:2 and pass false.
TARVEX_TO_P0XX(I010ToP010, 10, true)
TARVEX_TO_P0XX(I012ToP012, 12, true)
TARVEX_TO_P0XX(I210ToP210, 10, false)
TARVEX_TO_P0XX(I212ToP212, 12, false)
#undef TARVEX_TO_P0XX

int I400ToI420(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  // With dst_y null, src_y may be null too, and the call only fills the chroma planes.
  if (!dst_u || !dst_v || LumaMissing(src_y, dst_y)) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // 128 is the zero point of 8-bit chroma, so the result is grey. The planes hold one value
  // throughout, so they need no turning over for a negative height.
  SetPlane(dst_u, dst_stride_u, Subsampled(width, 1), chroma_rows, 128);
  SetPlane(dst_v, dst_stride_v, Subsampled(width, 1), chroma_rows, 128);
  return 0;
}

// The interleaved counterpart of I400ToI420. U and V are both 128, so the byte order within a pair
// makes no difference.
int I400ToNV21(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  if (!dst_vu || LumaMissing(src_y, dst_y)) return detail::Refuse(kTarvexErrorNullPointer);
  // INT_MAX is refused because PairBytes would exceed int in the cast below.
  if (BadSize(width, height) || width == INT_MAX) return detail::Refuse(kTarvexErrorSize);
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // One fill covers both chroma components, so the width is in bytes: 6 for a 5-pixel row, the
  // same as 3 pairs.
  SetPlane(dst_vu, dst_stride_vu, static_cast<int>(PairBytes(width)), chroma_rows, 128);
  return 0;
}

}  // extern "C"
}  // namespace tarvex
