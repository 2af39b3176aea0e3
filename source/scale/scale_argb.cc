// ARGB scaling: ARGBScale, ARGBScaleClip and the strategies of their shared core. The core
// picks a strategy from the exact 16.16 steps, so exact ratios take exact shortcuts.
#include <stdint.h>
#include <stdlib.h>

#include <algorithm>
#include <utility>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "scale/scale_argb_forms.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_filter_rows.h"
#include "scale/scale_packed_strategy.h"
#include "scale/scale_geometry.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace {

using detail::AlignedBuffer;
using detail::ChooseRowKernel;
using Down2Fn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using EvenFn = void (*)(const uint8_t*, ptrdiff_t, int, uint8_t*, int);
using ColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);
using InterpolateFn = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);

// The source and destination of one rectangle, after the core has moved both pointers to it.
struct Rect {
  const uint8_t* src;
  ptrdiff_t src_stride;
  int src_width, src_height;  // the whole source; the height is positive
  uint8_t* dst;
  ptrdiff_t dst_stride;
  int dst_width;              // the whole destination
  int width, height;          // the rectangle
  int x, y, dx, dy;           // relative to the moved source pointer
  int64_t column_offset;      // whole source pixels the source pointer moved right
  int row_offset;             // and down
  FilterMode filtering;
};

Down2Fn ChooseDown2(FilterMode filtering, int width) {
  if (filtering == kScaleFilterPoint) {
    return ChooseRowKernel(detail::kScaleARGBRowDown2Forms, width);
  }
  if (filtering == kScaleFilterLinear) {
    return ChooseRowKernel(detail::kScaleARGBRowDown2LinearForms, width);
  }
  return ChooseRowKernel(detail::kScaleARGBRowDown2BoxForms, width);
}

EvenFn ChooseDownEven(FilterMode filtering, int width) {
  if (filtering == kScaleFilterPoint) {
    return ChooseRowKernel(detail::kScaleARGBRowDownEvenForms, width);
  }
  return ChooseRowKernel(detail::kScaleARGBRowDownEvenBoxForms, width);
}

// Wider sources than the 32-bit positions hold take the 64-bit reference; the x86 column
// kernels take 16-bit source indices, which hold the others.
ColsFn ChooseFilterCols(int src_width, int width) {
  if (src_width > detail::kMax32BitColumnSource) return ScaleARGBFilterCols64_C;
  return ChooseRowKernel(detail::kScaleARGBFilterColsForms, width, detail::Reach{src_width});
}

InterpolateFn ChooseInterpolate(int bytes) {
  return ChooseRowKernel(detail::kInterpolateRowForms, bytes);
}

// dx = 2.0, dy an even whole step.
void ScaleARGBDown2(const Rect& r) {
  TARVEX_ASSERT(detail::MultipleOf(r.dy, 2));
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(r.dy >> 16) * r.src_stride;
  // The point kernel takes the second pixel of each pair; the filters start at the pair.
  const int col = r.filtering == kScaleFilterPoint ? (r.x >> 16) - 1 : r.x >> 16;
  const uint8_t* src = r.src + static_cast<ptrdiff_t>(r.y >> 16) * r.src_stride + col * 4;
  const ptrdiff_t filter_stride = r.filtering == kScaleFilterLinear ? 0 : r.src_stride;
  const Down2Fn row = ChooseDown2(r.filtering, r.width);
  uint8_t* dst = r.dst;
  for (int j = 0; j < r.height; ++j) {
    row(src, filter_stride, dst, r.width);
    src += row_step;
    dst += r.dst_stride;
  }
}

// dx = 4.0 in box mode, dy a multiple of 4.0: a 2:1 box of two 2:1 boxes (a rounded mean of
// rounded means).
int ScaleARGBDown4Box(const Rect& r) {
  TARVEX_ASSERT(detail::MultipleOf(r.dy, 4));
  const int scratch_row_bytes = (r.width * 8 + 31) & ~31;
  AlignedBuffer scratch(2 * static_cast<size_t>(scratch_row_bytes));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* upper = scratch.get<uint8_t>();
  uint8_t* lower = upper + scratch_row_bytes;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(r.dy >> 16) * r.src_stride;
  const uint8_t* src =
      r.src + static_cast<ptrdiff_t>(r.y >> 16) * r.src_stride + (r.x >> 16) * 4;
  // One choice for all three passes, by the destination width.
  const Down2Fn box = ChooseDown2(kScaleFilterBox, r.width);
  uint8_t* dst = r.dst;
  for (int j = 0; j < r.height; ++j) {
    box(src, r.src_stride, upper, r.width * 2);
    box(src + 2 * r.src_stride, r.src_stride, lower, r.width * 2);
    box(upper, scratch_row_bytes, dst, r.width);
    src += row_step;
    dst += r.dst_stride;
  }
  return 0;
}

// Both steps even whole numbers: every (dx >> 16)-th column of every (dy >> 16)-th row, or the
// 2 x 2 box there.
void ScaleARGBDownEven(const Rect& r) {
  TARVEX_ASSERT(IS_ALIGNED(r.src_width, 2));
  TARVEX_ASSERT(IS_ALIGNED(r.src_height, 2));
  const int col_step = r.dx >> 16;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(r.dy >> 16) * r.src_stride;
  const uint8_t* src =
      r.src + static_cast<ptrdiff_t>(r.y >> 16) * r.src_stride + (r.x >> 16) * 4;
  const ptrdiff_t filter_stride = r.filtering == kScaleFilterLinear ? 0 : r.src_stride;
  const EvenFn row = ChooseDownEven(r.filtering, r.width);
  uint8_t* dst = r.dst;
  for (int j = 0; j < r.height; ++j) {
    row(src, filter_stride, col_step, dst, r.width);
    src += row_step;
    dst += r.dst_stride;
  }
}

// Filtered shrink (dy >= 1.0): blend the two source rows around each position over the span of
// columns the rectangle touches, then filter the columns.
int ScaleARGBFilterDown(const Rect& r) {
  const int64_t xlast = r.x + static_cast<int64_t>(r.width - 1) * r.dx;
  const int64_t left = std::min<int64_t>(r.x, xlast);
  const int64_t right = std::max<int64_t>(r.x, xlast);
  int64_t xl = (left >> 16) & ~int64_t{3};
  int64_t xr = ((right >> 16) + 5) & ~int64_t{3};
  // The span is aligned relative to the moved source pointer; keep it inside the source row.
  xl = std::max(xl, -r.column_offset);
  xr = std::min(xr, static_cast<int64_t>(r.src_width) - r.column_offset);
  // A clip's source is unbounded: the span may pass INT_MAX bytes, and is blended in pieces.
  const int64_t span_bytes = (xr - xl) * 4;
  const uint8_t* src = r.src + xl * 4;
  const int x = static_cast<int>(r.x - xl * detail::kFixedOne);

  const ColsFn cols = ChooseFilterCols(r.src_width, r.width);
  // Every piece but the last is a whole number of kernel steps: choose by the last.
  const InterpolateFn interpolate =
      ChooseInterpolate(static_cast<int>(span_bytes % detail::kBlendPieceBytes));
  const bool blend = r.filtering != kScaleFilterLinear;
  if (blend && static_cast<uint64_t>(span_bytes) > SIZE_MAX - 31) {
    return detail::Refuse(kTarvexErrorSize);
  }
  AlignedBuffer scratch(blend ? (static_cast<size_t>(span_bytes) + 31) & ~size_t{31} : 0);
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  const detail::FilterRows rows = {src,   r.src_stride, r.src_height - 1,
                                   r.dst, r.dst_stride, r.width, r.height,
                                   x,     r.dx,         r.y,     r.dy,
                                   cols,  interpolate};
  detail::FilterDownRows(rows, span_bytes, blend ? scratch.get<uint8_t>() : nullptr);
  return 0;
}

// Filtered enlarge (dy < 1.0): keep two column-filtered source rows and blend between them,
// filtering a new source row only when the position crosses into it.
int ScaleARGBFilterUp(const Rect& r) {
  const int row_bytes = r.width * 4;
  const InterpolateFn interpolate = ChooseInterpolate(row_bytes);
  const ColsFn cols = ChooseFilterCols(r.src_width, r.width);
  const int scratch_row_bytes = (row_bytes + 31) & ~31;
  AlignedBuffer scratch(2 * static_cast<size_t>(scratch_row_bytes));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* upper = scratch.get<uint8_t>();
  uint8_t* lower = upper + scratch_row_bytes;

  // The last source row relative to the moved pointer; no row below it is fetched.
  const detail::FilterRows rows = {r.src, r.src_stride, r.src_height - 1 - r.row_offset,
                                   r.dst, r.dst_stride, r.width, r.height,
                                   r.x,   r.dx,         r.y,     r.dy,
                                   cols,  interpolate};
  detail::FilterUpRows(rows, row_bytes, upper, lower, r.filtering == kScaleFilterLinear);
  return 0;
}

void ScaleARGBPoint(const Rect& r) {
  ColsFn cols = r.src_width > detail::kMax32BitColumnSource
                    ? ScaleARGBCols64_C
                    : ChooseRowKernel(detail::kScaleARGBColsForms, r.width,
                                      detail::Reach{r.src_width});
  // Each source pixel twice, only when the whole image doubles and this rectangle starts on
  // the first copy of a pixel; a rectangle as wide as twice the source of a larger
  // enlargement does not qualify.
  if (2 * static_cast<int64_t>(r.src_width) == r.dst_width && r.x < detail::kFixedHalf) {
    cols = ChooseRowKernel(detail::kScaleARGBColsUp2Forms, r.width);
  }
  int64_t y = r.y;
  uint8_t* dst = r.dst;
  for (int j = 0; j < r.height; ++j) {
    cols(dst, r.src + static_cast<ptrdiff_t>(y >> 16) * r.src_stride, r.width, r.x, r.dx);
    dst += r.dst_stride;
    y += r.dy;
  }
}

// The unbounded source of a clip, limited to what the 16.16 geometry holds: a magnitude for
// each dimension, a ratio below 32768 in each axis (one destination column or row is stepped
// unscaled, so any size suits it), and for a mirrored source a start position (the last
// column's) inside 32 bits.
bool ClipSourceComputable(int src_width, int src_height, int dst_width, int dst_height,
                          FilterMode filtering) {
  if (src_width == INT32_MIN || src_height == INT32_MIN) return false;
  const int64_t w = std::abs(src_width);
  const int64_t h = std::abs(src_height);
  if ((dst_width != 1 && w >= int64_t{32768} * dst_width) ||
      (dst_height != 1 && h >= int64_t{32768} * dst_height)) {
    return false;
  }
  if (src_width > 0) return true;
  // ScaleSlope's horizontal step and start, in 64 bits.
  const int64_t dw = dst_width == 1 && w >= 32768 ? w : dst_width;
  const FilterMode mode = ScaleFilterReduce(src_width, src_height, dst_width, dst_height,
                                            detail::KnownFilterMode(filtering));
  int64_t dx = (w << 16) / dw;
  int64_t x = dx >> 1;
  if (mode == kScaleFilterBox) {
    x = 0;
  } else if (mode != kScaleFilterPoint) {
    if (dw <= w) {
      x = (dx >> 1) - 32768;
    } else {
      dx = ((w << 16) - 65537) / (dw - 1);
      x = 0;
    }
  }
  return x + (dw - 1) * dx <= INT32_MAX;
}

// The rectangle (rect_x, rect_y, rect_width, rect_height) of the dst_width x dst_height scale.
// Returns -1, with nothing written, when scratch memory is unavailable or a flipped source's
// stride has no negation (INT_MIN).
int ScaleARGBRect(const uint8_t* src_argb, int src_stride, int src_width, int src_height,
                  uint8_t* dst_argb, int dst_stride, int dst_width, int dst_height, int rect_x,
                  int rect_y, int rect_width, int rect_height, FilterMode filtering) {
  if (rect_width == 0 || rect_height == 0) return 0;
  filtering = ScaleFilterReduce(src_width, src_height, dst_width, dst_height,
                                detail::KnownFilterMode(filtering));
  ptrdiff_t stride = src_stride;
  if (!detail::FlipPlanes(src_height,
                          detail::Plane(src_argb, stride, detail::AbsHeight(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, filtering, &x, &y, &dx, &dy);
  src_width = abs(src_width);

  int64_t column_offset = 0;
  int row_offset = 0;
  if (rect_x != 0) {
    const int64_t p = static_cast<int64_t>(rect_x) * dx;
    x = static_cast<int>(x + (p & detail::kFixedFractionMask));
    column_offset = p >> 16;
    src_argb += column_offset * 4;
    dst_argb += static_cast<ptrdiff_t>(rect_x) * 4;
  }
  if (rect_y != 0) {
    const int64_t p = static_cast<int64_t>(rect_y) * dy;
    y = static_cast<int>(y + (p & detail::kFixedFractionMask));
    row_offset = static_cast<int>(p >> 16);
    src_argb += static_cast<ptrdiff_t>(row_offset) * stride;
    dst_argb += static_cast<ptrdiff_t>(rect_y) * dst_stride;
  }
  Rect r{src_argb, stride,     src_width, src_height, dst_argb, dst_stride, dst_width,
         rect_width, rect_height, x, y, dx, dy, column_offset, row_offset, filtering};

  const detail::PackedChoice choice = detail::ChoosePackedStrategy(x, dx, dy, filtering, false);
  r.filtering = choice.mode;
  switch (choice.strategy) {
    case detail::PackedStrategy::kCopy:
      ARGBCopy(src_argb + static_cast<ptrdiff_t>(y >> 16) * stride + (x >> 16) * 4,
               static_cast<int>(stride), dst_argb, dst_stride, rect_width, rect_height);
      return 0;
    case detail::PackedStrategy::kDown2:
      ScaleARGBDown2(r);
      return 0;
    case detail::PackedStrategy::kDown4Box:
      return ScaleARGBDown4Box(r);
    case detail::PackedStrategy::kDownEven:
      ScaleARGBDownEven(r);
      return 0;
    case detail::PackedStrategy::kVertical:
      ScalePlaneVertical(src_height, rect_width, rect_height, static_cast<int>(stride),
                         dst_stride, src_argb, dst_argb, x, y, dy, 4, r.filtering);
      return 0;
    case detail::PackedStrategy::kFilterUp:
      return ScaleARGBFilterUp(r);
    case detail::PackedStrategy::kFilterDown:
    case detail::PackedStrategy::kLinearUp2:  // not offered to the ARGB scaler
      return ScaleARGBFilterDown(r);
    case detail::PackedStrategy::kPoint:
      break;
  }
  ScaleARGBPoint(r);
  return 0;
}

}  // namespace

extern "C" {

int ARGBScale(const uint8_t* src_argb, int src_stride_argb, int src_width, int src_height,
              uint8_t* dst_argb, int dst_stride_argb, int dst_width, int dst_height,
              FilterMode filtering) {
  // Mirrored and flipped sources are bounded like the others: positions stay in 32 bits.
  using detail::kMaxScaleSize;
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (src_width == 0 || src_height == 0 || src_width > kMaxScaleSize ||
      src_height > kMaxScaleSize || src_width < -kMaxScaleSize || src_height < -kMaxScaleSize ||
      dst_width <= 0 || dst_height <= 0) {
    return detail::Refuse(kTarvexErrorSize);
  }
  if (!detail::IsFilterMode(filtering)) return detail::Refuse(kTarvexErrorMode);
  return ScaleARGBRect(src_argb, src_stride_argb, src_width, src_height, dst_argb,
                       dst_stride_argb, dst_width, dst_height, 0, 0, dst_width, dst_height,
                       filtering);
}

int ARGBScaleClip(const uint8_t* src_argb, int src_stride_argb, int src_width, int src_height,
                  uint8_t* dst_argb, int dst_stride_argb, int dst_width, int dst_height,
                  int rect_x, int rect_y, int rect_width, int rect_height,
                  FilterMode filtering) {
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (!detail::IsFilterMode(filtering)) return detail::Refuse(kTarvexErrorMode);
  if (src_width == 0 || src_height == 0 || dst_width <= 0 ||
      dst_height <= 0 || rect_x < 0 || rect_y < 0 || rect_width < 0 || rect_height < 0 ||
      rect_width > detail::kMaxScaleSize || rect_height > detail::kMaxScaleSize ||
      static_cast<int64_t>(rect_x) + rect_width > dst_width ||
      static_cast<int64_t>(rect_y) + rect_height > dst_height ||
      !ClipSourceComputable(src_width, src_height, dst_width, dst_height, filtering)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  return ScaleARGBRect(src_argb, src_stride_argb, src_width, src_height, dst_argb,
                       dst_stride_argb, dst_width, dst_height, rect_x, rect_y, rect_width,
                       rect_height, filtering);
}

}  // extern "C"
}  // namespace tarvex
