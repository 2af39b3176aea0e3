// General-ratio plane scalers: bilinear shrinking and enlarging, and the vertical-only scaler,
// for 8-bit and 16-bit samples. A filtered scale is separable: a vertical blend of two rows
// and a two-tap pass over the columns.
#include <stdint.h>
#include <stdlib.h>

#include <algorithm>
#include <utility>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/prefetch_rows.h"
#include "core/row_dispatch.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_plane_range.h"
#include "scale/scale_plane_strategy.h"
#include "scale/scale_geometry.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace {

using detail::ChooseRowKernel;
using detail::PrefetchRow;

template <typename T>
using InterpolateFn = void (*)(T*, const T*, ptrdiff_t, int, int);
template <typename T>
using ColsFn = void (*)(T*, const T*, int, int, int);

// Heap scratch rounded up to a 64-byte boundary, released when it goes out of scope.
using detail::AlignedBuffer;

struct Slope {
  int x = 0, y = 0, dx = 0, dy = 0;
};

Slope SlopeFor(int src_width, int src_height, int dst_width, int dst_height,
               FilterMode filtering) {
  Slope s;
  ScaleSlope(src_width, src_height, dst_width, dst_height, filtering, &s.x, &s.y, &s.dx, &s.dy);
  return s;
}

InterpolateFn<uint8_t> ChooseInterpolateRow(int width) {
  return ChooseRowKernel(detail::kInterpolateRowForms, width);
}

// The two-tap column pass for a source `w` samples wide: 64-bit positions when 32 bits would
// not hold them, the x86 forms (16-bit indices) while w <= 32767.
ColsFn<uint8_t> ChooseFilterCols(bool wide, int w, int dst_width) {
  if (wide) return ScaleFilterCols64_C;
  return ChooseRowKernel(detail::kScaleFilterColsForms, dst_width, detail::Reach{w});
}

template <typename T>
const T* Row(const T* plane, int64_t row, int stride) {
  return plane + static_cast<ptrdiff_t>(row) * stride;
}

// Each destination row blends two fresh source rows (unless linear mode takes one), then the
// column pass writes it. Rows [row_begin, row_end) of the destination: a row's position is
// the first row's plus its index times the step, clamped to the last source row, so any range
// gives the rows of the whole.
template <typename T>
void BilinearDownRows(int src_width, int src_height, int dst_width, int row_begin, int row_end,
                      int src_stride, int dst_stride, const T* src_ptr, T* dst_ptr,
                      FilterMode filtering, const Slope& s, T* row,
                      InterpolateFn<T> interpolate, ColsFn<T> cols) {
  const int w = abs(src_width);
  const int64_t y_limit = static_cast<int64_t>(src_height - 1) * detail::kFixedOne;
  int64_t y = std::min<int64_t>(s.y + static_cast<int64_t>(row_begin) * s.dy, y_limit);
  dst_ptr += static_cast<ptrdiff_t>(row_begin) * dst_stride;
  const bool blended = filtering != kScaleFilterLinear;
  const ptrdiff_t row_bytes = static_cast<ptrdiff_t>(w) * static_cast<ptrdiff_t>(sizeof(T));
  for (int j = row_begin; j < row_end; ++j) {
    const int64_t next_y = std::min<int64_t>(y + s.dy, y_limit);
    // The next output row's source rows are fetched while this one is worked on: a reduction
    // by more than two skips rows, which no hardware prefetcher follows.
    if (j + 1 < row_end) {
      PrefetchRow(Row(src_ptr, next_y >> 16, src_stride), row_bytes);
      if (blended && (next_y >> 16) + 1 < src_height) {
        PrefetchRow(Row(src_ptr, (next_y >> 16) + 1, src_stride), row_bytes);
      }
    }
    const T* src = Row(src_ptr, y >> 16, src_stride);
    if (blended) {
      interpolate(row, src, src_stride, w, static_cast<int>((y >> 8) & 255));
      src = row;
    }
    cols(dst_ptr, src, dst_width, s.x, s.dx);
    dst_ptr += dst_stride;
    y = next_y;
  }
}

// Keeps two column-filtered source rows and blends between them; the row step is below one,
// so at most one new source row is filtered per destination row. Rows [row_begin, row_end) of
// the destination: the rows the pair holds at row_begin are found by walking the positions
// alone, then filtered, so any range gives the rows of the whole.
template <typename T>
void BilinearUpRows(int src_height, int dst_width, int row_begin, int row_end, int src_stride,
                    int dst_stride, const T* src_ptr, T* dst_ptr, FilterMode filtering,
                    const Slope& s, T* rows, int row_size, InterpolateFn<T> interpolate,
                    ColsFn<T> cols) {
  const int64_t y_limit = static_cast<int64_t>(src_height - 1) * detail::kFixedOne;
  int64_t y = std::min<int64_t>(s.y, y_limit);
  int64_t last_row = y >> 16;
  int64_t upper_row = last_row;
  int64_t lower_row = src_height > 1 ? last_row + 1 : last_row;
  int64_t next_row = lower_row + 1;
  // One step of the walk: at the limit the pair moves onto the last source row and never
  // fetches below it (a position can land exactly on the limit). True when a row is fetched.
  auto advance = [&]() {
    if ((y >> 16) == last_row) return false;
    if (y >= y_limit) {
      y = y_limit;
      next_row = src_height - 1;
    }
    if ((y >> 16) == last_row) return false;
    upper_row = lower_row;
    lower_row = next_row++;
    last_row = y >> 16;
    return true;
  };
  for (int j = 0; j < row_begin; ++j) {
    advance();
    y += s.dy;
  }
  T* upper = rows;
  T* lower = rows + row_size;
  cols(upper, Row(src_ptr, upper_row, src_stride), dst_width, s.x, s.dx);
  cols(lower, Row(src_ptr, lower_row, src_stride), dst_width, s.x, s.dx);
  dst_ptr += static_cast<ptrdiff_t>(row_begin) * dst_stride;
  for (int j = row_begin; j < row_end; ++j) {
    if (advance()) {
      cols(upper, Row(src_ptr, lower_row, src_stride), dst_width, s.x, s.dx);
      std::swap(upper, lower);
    }
    if (filtering == kScaleFilterLinear) {
      interpolate(dst_ptr, upper, 0, dst_width, 0);
    } else {
      interpolate(dst_ptr, upper, lower - upper, dst_width, static_cast<int>((y >> 8) & 255));
    }
    dst_ptr += dst_stride;
    y += s.dy;
  }
}

// `row_samples` samples a row from source row (y >> 16), blended with the row below at the
// 8-bit fraction of y unless the mode is point.
template <typename T>
void VerticalRows(int src_height, int row_samples, int dst_height, int src_stride,
                  int dst_stride, const T* src_ptr, T* dst_ptr, int y, int dy,
                  FilterMode filtering, InterpolateFn<T> interpolate) {
  // Blends stop one unit short of the last row (the last pair at fraction 255), so the row
  // below always exists; point sampling copies rows and may reach the last row itself.
  int64_t y_limit = 0;
  if (src_height > 1) {
    y_limit = filtering == kScaleFilterPoint
                  ? static_cast<int64_t>(src_height - 1) * detail::kFixedOne
                  : static_cast<int64_t>(src_height) * detail::kFixedOne - (detail::kFixedOne + 1);
  }
  int64_t yy = y;
  for (int j = 0; j < dst_height; ++j) {
    yy = std::min(yy, y_limit);
    const int fraction =
        filtering == kScaleFilterPoint ? 0 : static_cast<int>((yy >> 8) & 255);
    interpolate(dst_ptr, Row(src_ptr, yy >> 16, src_stride), src_stride, row_samples, fraction);
    dst_ptr += dst_stride;
    yy += dy;
  }
}

}  // namespace

extern "C" {

void ScalePlaneBilinearDown(int src_width, int src_height, int dst_width, int dst_height,
                            int src_stride, int dst_stride, const uint8_t* src_ptr,
                            uint8_t* dst_ptr, FilterMode filtering) {
  detail::ScalePlaneBilinearDownRange(src_width, src_height, dst_width, dst_height, src_stride,
                                      dst_stride, src_ptr, dst_ptr, filtering, 0, dst_height);
}

void ScalePlaneBilinearUp(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint8_t* src_ptr,
                          uint8_t* dst_ptr, FilterMode filtering) {
  detail::ScalePlaneBilinearUpRange(src_width, src_height, dst_width, dst_height, src_stride,
                                    dst_stride, src_ptr, dst_ptr, filtering, 0, dst_height);
}

void ScalePlaneBilinearDown_16(int src_width, int src_height, int dst_width, int dst_height,
                               int src_stride, int dst_stride, const uint16_t* src_ptr,
                               uint16_t* dst_ptr, FilterMode filtering) {
  detail::ScalePlaneBilinearDownRange_16(src_width, src_height, dst_width, dst_height,
                                         src_stride, dst_stride, src_ptr, dst_ptr, filtering, 0,
                                         dst_height);
}

void ScalePlaneBilinearUp_16(int src_width, int src_height, int dst_width, int dst_height,
                             int src_stride, int dst_stride, const uint16_t* src_ptr,
                             uint16_t* dst_ptr, FilterMode filtering) {
  detail::ScalePlaneBilinearUpRange_16(src_width, src_height, dst_width, dst_height, src_stride,
                                       dst_stride, src_ptr, dst_ptr, filtering, 0, dst_height);
}

void ScalePlaneVertical(int src_height, int dst_width, int dst_height, int src_stride,
                        int dst_stride, const uint8_t* src_argb, uint8_t* dst_argb, int x, int y,
                        int dy, int bpp, FilterMode filtering) {
  TARVEX_ASSERT(bpp >= 1 && bpp <= 4);
  if (src_height < 2) TARVEX_ASSERT(src_height != 0);
  TARVEX_ASSERT(dst_width > 0);
  TARVEX_ASSERT(dst_height > 0);
  const int row_bytes = dst_width * bpp;
  const InterpolateFn<uint8_t> interpolate = ChooseInterpolateRow(row_bytes);
  VerticalRows(src_height, row_bytes, dst_height, src_stride, dst_stride,
               src_argb + static_cast<ptrdiff_t>(x >> 16) * bpp, dst_argb, y, dy, filtering,
               interpolate);
}

void ScalePlaneVertical_16(int src_height, int dst_width, int dst_height, int src_stride,
                           int dst_stride, const uint16_t* src_argb, uint16_t* dst_argb, int x,
                           int y, int dy, int wpp, FilterMode filtering) {
  TARVEX_ASSERT(wpp >= 1 && wpp <= 2);
  if (src_height < 2) TARVEX_ASSERT(src_height != 0);
  TARVEX_ASSERT(dst_width > 0);
  TARVEX_ASSERT(dst_height > 0);
  VerticalRows(src_height, dst_width * wpp, dst_height, src_stride, dst_stride,
               src_argb + static_cast<ptrdiff_t>(x >> 16) * wpp, dst_argb, y, dy, filtering,
               InterpolateRow_16_C);
}

}  // extern "C"

namespace detail {

int ScalePlaneBilinearDownRange(int src_width, int src_height, int dst_width, int dst_height,
                                int src_stride, int dst_stride, const uint8_t* src_ptr,
                                uint8_t* dst_ptr, FilterMode filtering, int row_begin,
                                int row_end) {
  filtering = KnownFilterMode(filtering);
  const int w = abs(src_width);
  AlignedBuffer scratch(static_cast<size_t>(w));
  if (!scratch.ok()) return -1;
  const Slope s = SlopeFor(src_width, src_height, dst_width, dst_height, filtering);
  const InterpolateFn<uint8_t> interpolate = ChooseInterpolateRow(w);
  const ColsFn<uint8_t> cols = ChooseFilterCols(src_width > kMax32BitColumnSource, w, dst_width);
  BilinearDownRows(src_width, src_height, dst_width, row_begin, row_end, src_stride, dst_stride,
                   src_ptr, dst_ptr, filtering, s, scratch.get<uint8_t>(), interpolate, cols);
  return 0;
}

int ScalePlaneBilinearDownRange_16(int src_width, int src_height, int dst_width, int dst_height,
                                   int src_stride, int dst_stride, const uint16_t* src_ptr,
                                   uint16_t* dst_ptr, FilterMode filtering, int row_begin,
                                   int row_end) {
  filtering = KnownFilterMode(filtering);
  const int w = abs(src_width);
  AlignedBuffer scratch(2 * static_cast<size_t>(w));
  if (!scratch.ok()) return -1;
  const Slope s = SlopeFor(src_width, src_height, dst_width, dst_height, filtering);
  const ColsFn<uint16_t> cols =
      src_width > kMax32BitColumnSource ? ScaleFilterCols64_16_C : ScaleFilterCols_16_C;
  BilinearDownRows(src_width, src_height, dst_width, row_begin, row_end, src_stride, dst_stride,
                   src_ptr, dst_ptr, filtering, s, scratch.get<uint16_t>(), InterpolateRow_16_C,
                   cols);
  return 0;
}

int ScalePlaneBilinearUpRange(int src_width, int src_height, int dst_width, int dst_height,
                              int src_stride, int dst_stride, const uint8_t* src_ptr,
                              uint8_t* dst_ptr, FilterMode filtering, int row_begin,
                              int row_end) {
  filtering = KnownFilterMode(filtering);
  const int w = abs(src_width);
  const Slope s = SlopeFor(src_width, src_height, dst_width, dst_height, filtering);
  const InterpolateFn<uint8_t> interpolate = ChooseInterpolateRow(dst_width);
  ColsFn<uint8_t> cols = ScaleCols_C;
  if (filtering != kScaleFilterPoint) {
    cols = ChooseFilterCols(w > kMax32BitColumnSource, w, dst_width);
  } else if (dst_width == 2 * static_cast<int64_t>(w) && s.x < kFixedHalf) {
    cols = ScaleColsUp2_C;
  }
  const int row_size = (dst_width + 31) & ~31;
  AlignedBuffer scratch(2 * static_cast<size_t>(row_size));
  if (!scratch.ok()) return -1;
  BilinearUpRows(src_height, dst_width, row_begin, row_end, src_stride, dst_stride, src_ptr,
                 dst_ptr, filtering, s, scratch.get<uint8_t>(), row_size, interpolate, cols);
  return 0;
}

int ScalePlaneBilinearUpRange_16(int src_width, int src_height, int dst_width, int dst_height,
                                 int src_stride, int dst_stride, const uint16_t* src_ptr,
                                 uint16_t* dst_ptr, FilterMode filtering, int row_begin,
                                 int row_end) {
  filtering = KnownFilterMode(filtering);
  const int w = abs(src_width);
  const Slope s = SlopeFor(src_width, src_height, dst_width, dst_height, filtering);
  ColsFn<uint16_t> cols =
      w <= kMax32BitColumnSource ? ScaleFilterCols_16_C : ScaleFilterCols64_16_C;
  if (filtering == kScaleFilterPoint) {
    const bool doubled = dst_width == 2 * static_cast<int64_t>(w) && s.x < kFixedHalf;
    cols = doubled ? ScaleColsUp2_16_C : ScaleCols_16_C;
  }
  const int row_size = (dst_width + 31) & ~31;
  AlignedBuffer scratch(4 * static_cast<size_t>(row_size));
  if (!scratch.ok()) return -1;
  // Linear mode copies the upper row: InterpolateRow_16_C at fraction 0 is a plain copy.
  BilinearUpRows(src_height, dst_width, row_begin, row_end, src_stride, dst_stride, src_ptr,
                 dst_ptr, filtering, s, scratch.get<uint16_t>(), row_size, InterpolateRow_16_C,
                 cols);
  return 0;
}

namespace {

PlaneStrategy StrategyOf(int src_width, int src_height, int dst_width, int dst_height,
                         FilterMode filtering) {
  const FilterMode mode =
      ScaleFilterReduce(src_width, src_height, dst_width, dst_height, filtering);
  return ChoosePlaneStrategy(src_width, src_height, dst_width, dst_height, mode);
}

}  // namespace

bool PlaneScaleHasRowRange(int src_width, int src_height, int dst_width, int dst_height,
                           FilterMode filtering) {
  if (src_width <= 0 || src_height <= 0 || dst_width <= 0 || dst_height <= 0 ||
      !IsFilterMode(filtering)) {
    return false;
  }
  const PlaneStrategy s = StrategyOf(src_width, src_height, dst_width, dst_height, filtering);
  return s == PlaneStrategy::kBilinearDown || s == PlaneStrategy::kBilinearUp;
}

int ScalePlaneRowRange(int src_width, int src_height, int dst_width, int dst_height,
                       int src_stride, int dst_stride, const uint8_t* src, uint8_t* dst,
                       FilterMode filtering, int row_begin, int row_end) {
  const FilterMode mode =
      ScaleFilterReduce(src_width, src_height, dst_width, dst_height, filtering);
  switch (ChoosePlaneStrategy(src_width, src_height, dst_width, dst_height, mode)) {
    case PlaneStrategy::kBilinearDown:
      return ScalePlaneBilinearDownRange(src_width, src_height, dst_width, dst_height,
                                         src_stride, dst_stride, src, dst, mode, row_begin,
                                         row_end);
    case PlaneStrategy::kBilinearUp:
      return ScalePlaneBilinearUpRange(src_width, src_height, dst_width, dst_height, src_stride,
                                       dst_stride, src, dst, mode, row_begin, row_end);
    default:
      return -1;
  }
}

int ScalePlaneRowRange_16(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint16_t* src, uint16_t* dst,
                          FilterMode filtering, int row_begin, int row_end) {
  const FilterMode mode =
      ScaleFilterReduce(src_width, src_height, dst_width, dst_height, filtering);
  switch (ChoosePlaneStrategy(src_width, src_height, dst_width, dst_height, mode)) {
    case PlaneStrategy::kBilinearDown:
      return ScalePlaneBilinearDownRange_16(src_width, src_height, dst_width, dst_height,
                                            src_stride, dst_stride, src, dst, mode, row_begin,
                                            row_end);
    case PlaneStrategy::kBilinearUp:
      return ScalePlaneBilinearUpRange_16(src_width, src_height, dst_width, dst_height,
                                          src_stride, dst_stride, src, dst, mode, row_begin,
                                          row_end);
    default:
      return -1;
  }
}

}  // namespace detail
}  // namespace tarvex
