// Interleaved UV scaling. UVScale picks a strategy from the exact 16.16 steps, as the ARGB
// scaler does, on pixels of two bytes, so exact ratios take exact shortcuts. UVScale_16 serves
// the two 16-bit cases its callers need. The 2x enlargers apply fixed 3:1 weights per channel.
#include <stdint.h>

#include <algorithm>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_up2_forms.h"
#include "scale/scale_uv_forms.h"
#include "scale/scale_filter_rows.h"
#include "scale/scale_packed_strategy.h"
#include "scale/scale_geometry.h"
#include "scale/scale_up2_rows.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace {

using detail::AlignedBuffer;
using detail::ChooseRowKernel;
using detail::Up2Bilinear;
using detail::Up2Linear;
using Down2Fn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using EvenFn = void (*)(const uint8_t*, ptrdiff_t, int, uint8_t*, int);
using ColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);
using InterpolateFn = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);
template <typename T>
using LinearUpFn = detail::Up2LinearRow<T>;
template <typename T>
using BilinearUpFn = detail::Up2BilinearRow<T>;

// One scale after the flip: the source height is positive and the geometry is known.
struct UVJob {
  const uint8_t* src;
  int src_stride;
  int src_width, src_height;
  uint8_t* dst;
  int dst_stride;
  int dst_width, dst_height;
  int x, y, dx, dy;
  FilterMode mode;

  const uint8_t* Row(int64_t row) const {
    return src + static_cast<ptrdiff_t>(row) * src_stride;
  }
};

// The reduced mode; values outside the four filter like bilinear.
FilterMode ReduceMode(int src_width, int src_height, int dst_width, int dst_height,
                      FilterMode filtering) {
  return ScaleFilterReduce(src_width, src_height, dst_width, dst_height,
                           detail::KnownFilterMode(filtering));
}

// The 2:1 kernel of every filtered shrink (see kScaleUVRowDown2BoxForms); linear mode reads it
// through a stride of 0, and its reference is the linear kernel.
Down2Fn ChooseFilteredDown2(FilterMode mode, int width) {
  const Down2Fn kernel = ChooseRowKernel(detail::kScaleUVRowDown2BoxForms, width);
  return mode == kScaleFilterLinear && kernel == ScaleUVRowDown2Box_C ? ScaleUVRowDown2Linear_C
                                                                      : kernel;
}

// The vertical blend for rows of `bytes` bytes.
InterpolateFn ChooseInterpolate(int bytes) {
  return ChooseRowKernel(detail::kInterpolateRowForms, bytes);
}

// The x86 column filters take 32-bit positions, as the reference does below 32768 pixels.
ColsFn ChooseFilterCols(int src_width) {
  if (src_width > detail::kMax32BitColumnSource) return ScaleUVFilterCols64_C;
  return ChooseRowKernel(detail::kScaleUVFilterColsForms, 0, detail::Reach{src_width});
}

// dx = 2.0, an even row step.
void ScaleUVDown2(const UVJob& j) {
  TARVEX_ASSERT(detail::MultipleOf(j.dy, 2));
  // The point kernel takes the second pixel of each pair; the filtered ones average the pair
  // starting at the pointer.
  const int col = j.mode == kScaleFilterPoint ? (j.x >> 16) - 1 : j.x >> 16;
  const uint8_t* src = j.Row(j.y >> 16) + static_cast<ptrdiff_t>(col) * 2;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(j.dy >> 16) * j.src_stride;
  const Down2Fn kernel = j.mode == kScaleFilterPoint ? ScaleUVRowDown2_C
                                                     : ChooseFilteredDown2(j.mode, j.dst_width);
  const ptrdiff_t kernel_stride = j.mode == kScaleFilterLinear ? 0 : j.src_stride;
  uint8_t* dst = j.dst;
  for (int row = 0; row < j.dst_height; ++row) {
    kernel(src, kernel_stride, dst, j.dst_width);
    src += row_step;
    dst += j.dst_stride;
  }
}

// dx = 4.0 in box mode, a row step that is a multiple of 4: two 2:1 box passes of source rows
// 0-1 and 2-3 into scratch, then a third over the two scratch rows.
int ScaleUVDown4Box(const UVJob& j) {
  TARVEX_ASSERT(detail::MultipleOf(j.dy, 4));
  const size_t row_bytes = (static_cast<size_t>(j.dst_width) * 4 + 15) & ~size_t{15};
  AlignedBuffer scratch(2 * row_bytes);
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* upper = scratch.get<uint8_t>();
  uint8_t* lower = upper + row_bytes;
  const Down2Fn kernel = ChooseFilteredDown2(kScaleFilterBox, j.dst_width);
  const uint8_t* src = j.Row(j.y >> 16) + static_cast<ptrdiff_t>(j.x >> 16) * 2;
  const ptrdiff_t stride = j.src_stride;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(j.dy >> 16) * stride;
  uint8_t* dst = j.dst;
  for (int row = 0; row < j.dst_height; ++row) {
    kernel(src, stride, upper, j.dst_width * 2);
    kernel(src + 2 * stride, stride, lower, j.dst_width * 2);
    kernel(upper, static_cast<ptrdiff_t>(row_bytes), dst, j.dst_width);
    src += row_step;
    dst += j.dst_stride;
  }
  return 0;
}

// Both steps even integers: a pixel (point) or a 2 x 2 box (filtered) at every step.
void ScaleUVDownEven(const UVJob& j) {
  TARVEX_ASSERT(IS_ALIGNED(j.src_width, 2));
  TARVEX_ASSERT(IS_ALIGNED(j.src_height, 2));
  const int col_step = j.dx >> 16;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(j.dy >> 16) * j.src_stride;
  const uint8_t* src = j.Row(j.y >> 16) + static_cast<ptrdiff_t>(j.x >> 16) * 2;
  const EvenFn kernel =
      j.mode == kScaleFilterPoint ? ScaleUVRowDownEven_C : ScaleUVRowDownEvenBox_C;
  const ptrdiff_t kernel_stride = j.mode == kScaleFilterLinear ? 0 : j.src_stride;
  uint8_t* dst = j.dst;
  for (int row = 0; row < j.dst_height; ++row) {
    kernel(src, kernel_stride, col_step, dst, j.dst_width);
    src += row_step;
    dst += j.dst_stride;
  }
}

// Filtered, rows at least one source row apart: blend the touched span of two source rows,
// then filter the columns (linear mode filters the source row directly).
int ScaleUVFilterDown(const UVJob& j) {
  const int64_t x_last = j.x + static_cast<int64_t>(j.dst_width - 1) * j.dx;
  const int64_t left = std::min<int64_t>(j.x, x_last);
  const int64_t right = std::max<int64_t>(j.x, x_last);
  // The span of touched columns, aligned to 4 pixels for the blend.
  const int xl = static_cast<int>(left >> 16) & ~3;
  const int xr = std::min(static_cast<int>((right >> 16) + 5) & ~3, j.src_width);
  const int span = xr - xl;
  const uint8_t* src = j.src + static_cast<ptrdiff_t>(xl) * 2;
  const int x = j.x - xl * detail::kFixedOne;
  const ColsFn cols = ChooseFilterCols(j.src_width);
  const bool blend = j.mode != kScaleFilterLinear;
  const InterpolateFn interpolate = ChooseInterpolate(span * 2);
  AlignedBuffer scratch(blend ? static_cast<size_t>(span) * 4 : 0);
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  const detail::FilterRows rows = {src,   j.src_stride, j.src_height - 1,
                                   j.dst, j.dst_stride, j.dst_width, j.dst_height,
                                   x,     j.dx,         j.y,         j.dy,
                                   cols,  interpolate};
  detail::FilterDownRows(rows, span * 2, blend ? scratch.get<uint8_t>() : nullptr);
  return 0;
}

// Filtered, rows closer than one source row: keep two column-filtered source rows and blend
// between them, filtering a new source row only when the position crosses into it.
int ScaleUVFilterUp(const UVJob& j) {
  const int bytes = j.dst_width * 2;
  const InterpolateFn interpolate = ChooseInterpolate(bytes);
  const ColsFn cols = ChooseFilterCols(j.src_width);
  const size_t row_bytes = (static_cast<size_t>(bytes) + 15) & ~size_t{15};
  AlignedBuffer scratch(2 * row_bytes);
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  const detail::FilterRows rows = {j.src, j.src_stride, j.src_height - 1,
                                   j.dst, j.dst_stride, j.dst_width, j.dst_height,
                                   j.x,   j.dx,         j.y,         j.dy,
                                   cols,  interpolate};
  detail::FilterUpRows(rows, bytes, scratch.get<uint8_t>(), scratch.get<uint8_t>() + row_bytes,
                       j.mode == kScaleFilterLinear);
  return 0;
}

void ScaleUVPoint(const UVJob& j) {
  ColsFn cols = j.src_width > detail::kMax32BitColumnSource
                    ? ScaleUVCols64_C
                    : ChooseRowKernel(detail::kScaleUVColsForms, 0, detail::Reach{j.src_width});
  if (static_cast<int64_t>(j.src_width) * 2 == j.dst_width && j.x < detail::kFixedHalf) {
    cols = ScaleUVColsUp2_C;
  }
  uint8_t* dst = j.dst;
  int64_t y = j.y;
  for (int row = 0; row < j.dst_height; ++row) {
    cols(dst, j.Row(y >> 16), j.dst_width, j.x, j.dx);
    dst += j.dst_stride;
    y += j.dy;
  }
}

// Returns -1, with nothing written, when scratch memory is unavailable or a flipped source's
// stride has no negation (INT_MIN).
int ScaleUV(const uint8_t* src_uv, int src_stride, int src_width, int src_height,
            uint8_t* dst_uv, int dst_stride, int dst_width, int dst_height,
            FilterMode filtering) {
  const FilterMode mode = ReduceMode(src_width, src_height, dst_width, dst_height, filtering);
  if (!detail::FlipPlanes(src_height,
                          detail::Plane(src_uv, src_stride, detail::AbsHeight(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, mode, &x, &y, &dx, &dy);
  UVJob j{src_uv, src_stride, src_width, src_height, dst_uv, dst_stride, dst_width, dst_height,
          x,      y,          dx,        dy,         mode};
  const detail::PackedChoice choice = detail::ChoosePackedStrategy(
      x, dx, dy, mode, src_width == (dst_width + 1) / 2);
  j.mode = choice.mode;
  switch (choice.strategy) {
    case detail::PackedStrategy::kCopy:
      CopyPlane(j.Row(y >> 16) + static_cast<ptrdiff_t>(x >> 16) * 2, src_stride, dst_uv,
                dst_stride, dst_width * 2, dst_height);
      return 0;
    case detail::PackedStrategy::kDown2:
      ScaleUVDown2(j);
      return 0;
    case detail::PackedStrategy::kDown4Box:
      return ScaleUVDown4Box(j);
    case detail::PackedStrategy::kDownEven:
      ScaleUVDownEven(j);
      return 0;
    case detail::PackedStrategy::kVertical:
      ScalePlaneVertical(j.src_height, j.dst_width, j.dst_height, j.src_stride, j.dst_stride,
                         j.src, j.dst, j.x, j.y, j.dy, 2, j.mode);
      return 0;
    case detail::PackedStrategy::kLinearUp2:
      ScaleUVLinearUp2(src_width, src_height, dst_width, dst_height, src_stride, dst_stride,
                       src_uv, dst_uv);
      return 0;
    case detail::PackedStrategy::kFilterUp:
      return ScaleUVFilterUp(j);
    case detail::PackedStrategy::kFilterDown:
      return ScaleUVFilterDown(j);
    case detail::PackedStrategy::kPoint:
      break;
  }
  ScaleUVPoint(j);
  return 0;
}

// Why a call is refused; kTarvexOk (false) when it is not.
TarvexError Refused(const void* src, int src_width, int src_height, const void* dst,
                    int dst_width, int dst_height, FilterMode filtering) {
  // Flipped sources are bounded like the others: positions stay in 32 bits.
  using detail::kMaxScaleSize;
  if (!src || !dst) return kTarvexErrorNullPointer;
  if (src_width <= 0 || src_height == 0 || src_width > kMaxScaleSize ||
      src_height > kMaxScaleSize || src_height < -kMaxScaleSize || dst_width <= 0 ||
      dst_height <= 0) {
    return kTarvexErrorSize;
  }
  if (!detail::IsFilterMode(filtering)) return kTarvexErrorMode;
  return kTarvexOk;
}

}  // namespace

extern "C" {

int UVScale(const uint8_t* src_uv, int src_stride_uv, int src_width, int src_height,
            uint8_t* dst_uv, int dst_stride_uv, int dst_width, int dst_height,
            FilterMode filtering) {
  if (const TarvexError why =
          Refused(src_uv, src_width, src_height, dst_uv, dst_width, dst_height, filtering)) {
    return detail::Refuse(why);
  }
  return ScaleUV(src_uv, src_stride_uv, src_width, src_height, dst_uv, dst_stride_uv, dst_width,
                 dst_height, filtering);
}

int UVScale_16(const uint16_t* src_uv, int src_stride_uv, int src_width, int src_height,
               uint16_t* dst_uv, int dst_stride_uv, int dst_width, int dst_height,
               FilterMode filtering) {
  if (const TarvexError why =
          Refused(src_uv, src_width, src_height, dst_uv, dst_width, dst_height, filtering)) {
    return detail::Refuse(why);
  }
  const FilterMode mode = ReduceMode(src_width, src_height, dst_width, dst_height, filtering);
  if (!detail::FlipPlanes(src_height,
                          detail::Plane(src_uv, src_stride_uv, detail::AbsHeight(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (mode != kScaleFilterPoint) {
    if (src_width != (dst_width + 1) / 2) return detail::Refuse(kTarvexErrorSize);
    ScaleUVLinearUp2_16(src_width, src_height, dst_width, dst_height, src_stride_uv,
                        dst_stride_uv, src_uv, dst_uv);
    return 0;
  }
  if (src_width != dst_width || src_height % dst_height != 0) {
    return detail::Refuse(kTarvexErrorSize);
  }
  // Row subsampling by a whole factor k: rows (k - 1) / 2 + j * k.
  const int k = src_height / dst_height;
  const uint16_t* src = src_uv + static_cast<ptrdiff_t>((k - 1) / 2) * src_stride_uv;
  const int64_t stepped = static_cast<int64_t>(k) * src_stride_uv;
  if (dst_height == 1 || (stepped >= INT32_MIN && stepped <= INT32_MAX)) {
    // Contiguous rows go as one block.
    CopyPlane_16(src, dst_height == 1 ? 0 : static_cast<int>(stepped), dst_uv, dst_stride_uv,
                 dst_width * 2, dst_height);
    return 0;
  }
  for (int j = 0; j < dst_height; ++j) {
    CopyPlane_16(src + static_cast<ptrdiff_t>(stepped) * j, 0,
                 dst_uv + static_cast<ptrdiff_t>(dst_stride_uv) * j, 0, dst_width * 2, 1);
  }
  return 0;
}

void ScaleUVLinearUp2(int src_width, int src_height, int dst_width, int dst_height,
                      int src_stride, int dst_stride, const uint8_t* src_uv, uint8_t* dst_uv) {
  auto row = ChooseRowKernel(detail::kScaleUVRowUp2LinearRows.forms, dst_width);
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_uv,
            dst_uv, row);
}

void ScaleUVBilinearUp2(int src_width, int src_height, int dst_width, int dst_height,
                        int src_stride, int dst_stride, const uint8_t* src_uv,
                        uint8_t* dst_uv) {
  auto row = ChooseRowKernel(detail::kScaleUVRowUp2BilinearRows.forms, dst_width);
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_uv,
              dst_uv, row);
}

void ScaleUVLinearUp2_16(int src_width, int src_height, int dst_width, int dst_height,
                         int src_stride, int dst_stride, const uint16_t* src_uv,
                         uint16_t* dst_uv) {
  auto row = ChooseRowKernel(detail::kScaleUVRowUp2Linear16Rows.forms, dst_width);
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_uv,
            dst_uv, row);
}

void ScaleUVBilinearUp2_16(int src_width, int src_height, int dst_width, int dst_height,
                           int src_stride, int dst_stride, const uint16_t* src_uv,
                           uint16_t* dst_uv) {
  auto row =
      ChooseRowKernel(detail::kScaleUVRowUp2Bilinear16Rows.forms, dst_width);
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_uv,
              dst_uv, row);
}

}  // extern "C"
}  // namespace tarvex
