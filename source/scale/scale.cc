// The 8-bit plane scaler: the choice of strategy, the exact 1/2, 1/4, 3/4 and 3/8 shrinkers,
// the box (area-averaging) scaler and the point sampler.
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_geometry.h"
#include "scale/scale_plane_rows.h"
#include "scale/scale_plane_strategy.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace {

using detail::AlignedBuffer;

using detail::ChooseRowKernel;
using RowDown = detail::RowDownFn<uint8_t>;

inline ptrdiff_t Rows(int count, int stride) { return static_cast<ptrdiff_t>(count) * stride; }

// ---- Fixed ratios ----------------------------------------------------------------------------

// 2:1 both ways: point takes the odd rows and columns, linear the even rows with column pairs
// averaged, bilinear the rounded 2 x 2 mean.
void ScalePlaneHalve(int dst_width, int dst_height, int src_stride, int dst_stride,
                     const uint8_t* src, uint8_t* dst, FilterMode filtering) {
  RowDown row;
  ptrdiff_t filter_stride = 0;
  if (filtering == kScaleFilterPoint) {
    src += src_stride;
    row = ChooseRowKernel(detail::kScaleRowDown2Forms, dst_width);
  } else if (filtering == kScaleFilterLinear) {
    row = ChooseRowKernel(detail::kScaleRowDown2LinearForms, dst_width);
  } else {
    filter_stride = src_stride;
    row = ChooseRowKernel(detail::kScaleRowDown2BoxForms, dst_width);
  }
  detail::DownRows(2, dst_width, dst_height, src_stride, dst_stride, src, dst, row,
                   filter_stride);
}

// 4:1 both ways, point (row and column 4k + 2) or box (rounded 4 x 4 mean).
void ScalePlaneQuarter(int dst_width, int dst_height, int src_stride, int dst_stride,
                       const uint8_t* src, uint8_t* dst, FilterMode filtering) {
  RowDown row;
  if (filtering == kScaleFilterPoint) {
    src += Rows(2, src_stride);
    row = ChooseRowKernel(detail::kScaleRowDown4Forms, dst_width);
  } else {
    row = ChooseRowKernel(detail::kScaleRowDown4BoxForms, dst_width);
  }
  detail::DownRows(4, dst_width, dst_height, src_stride, dst_stride, src, dst, row,
                   src_stride);
}

// 4:3 both ways. Each 4 source rows give 3: row 0 weighted 3:1 with row 1, rows 1 and 2 1:1,
// row 3 weighted 3:1 with row 2. Linear mode filters columns only (filter stride 0).
void ScalePlaneDown34(int dst_width, int dst_height, int src_stride, int dst_stride,
                      const uint8_t* src, uint8_t* dst, FilterMode filtering) {
  RowDown row0, row1;
  if (filtering == kScaleFilterPoint) {
    row0 = row1 = ChooseRowKernel(detail::kScaleRowDown34Forms, dst_width);
  } else {
    row0 = ChooseRowKernel(detail::kScaleRowDown34_0_BoxForms, dst_width);
    row1 = ChooseRowKernel(detail::kScaleRowDown34_1_BoxForms, dst_width);
  }
  const ptrdiff_t filter_stride = filtering == kScaleFilterLinear ? 0 : src_stride;
  detail::Down34Rows(dst_width, dst_height, src_stride, dst_stride, src, dst, row0, row1,
                     filter_stride);
}

// 8:3 both ways. Each 8 source rows give 3: rows 0-2 and 3-5 averaged in threes, rows 6-7 in
// a pair. Linear mode averages columns of one row (filter stride 0).
void ScalePlaneDown38(int dst_width, int dst_height, int src_stride, int dst_stride,
                      const uint8_t* src, uint8_t* dst, FilterMode filtering) {
  RowDown row3, row2;
  if (filtering == kScaleFilterPoint) {
    row3 = row2 = ChooseRowKernel(detail::kScaleRowDown38Forms, dst_width);
  } else {
    row3 = ChooseRowKernel(detail::kScaleRowDown38_3_BoxForms, dst_width);
    row2 = ChooseRowKernel(detail::kScaleRowDown38_2_BoxForms, dst_width);
  }
  const ptrdiff_t filter_stride = filtering == kScaleFilterLinear ? 0 : src_stride;
  detail::Down38Rows(dst_width, dst_height, src_stride, dst_stride, src, dst, row3, row2,
                     filter_stride);
}

// ---- Box -------------------------------------------------------------------------------------
// The column reducers divide the column sums of an n-row box by multiplying with truncated
// reciprocals of the box area. Boxes of more than 257 samples take 32-bit sums and an exact
// division: a truncated 16-bit reciprocal would be off by more than one level (a flat white box
// of 40000 samples would come out 155), and more than 257 rows would overflow the 16-bit sums.

// dx = 1.0: one column per output.
void BoxColsSingle(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                   uint8_t* dst_ptr) {
  (void)dx;
  const uint32_t scale =
      static_cast<uint32_t>(detail::kFixedOne) / static_cast<uint32_t>(boxheight);
  const uint16_t* sums = src_ptr + (x >> 16);
  for (int i = 0; i < dst_width; ++i) {
    dst_ptr[i] = static_cast<uint8_t>((sums[i] * scale) >> 16);
  }
}

void AddRowWide(const uint8_t* src_ptr, uint32_t* dst_ptr, int src_width) {
  for (int i = 0; i < src_width; ++i) dst_ptr[i] += src_ptr[i];
}

// Both axes shrink by more than 2: each output is the mean of the source area it covers.
// Boxes start at the left and top edges (x = y = 0). A mirrored source mirrors the result.
int ScalePlaneArea(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                   int dst_stride, const uint8_t* src, uint8_t* dst) {
  const int width = abs(src_width);
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(width, src_height, dst_width, dst_height, kScaleFilterBox, &x, &y, &dx, &dy);
  // The largest box: ceil of the steps.
  const int64_t max_rows = (static_cast<int64_t>(dy) + detail::kFixedOne - 1) >> 16;
  const int64_t max_cols = (static_cast<int64_t>(dx) + detail::kFixedOne - 1) >> 16;
  const bool wide = max_rows * max_cols > 257;

  AlignedBuffer scratch(static_cast<size_t>(width) * (wide ? 4 : 2));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  auto ScaleAddRow = ChooseRowKernel(detail::kScaleAddRowForms, width);
  auto BoxCols = detail::BoxColsFixed<uint16_t, uint8_t>;
  if (dx & detail::kFixedFractionMask) {
    BoxCols = detail::BoxColsVariable<uint16_t, uint8_t>;
  } else if (dx == detail::kFixedOne) {
    BoxCols = BoxColsSingle;
  }
  if (wide) {
    detail::BoxRows(src, src_stride, src_height, width, src_width < 0, dst, dst_stride, dst_width,
                    dst_height, x, dx, y, dy, scratch.get<uint32_t>(), AddRowWide,
                    detail::BoxColsWide<uint8_t>);
  } else {
    detail::BoxRows(src, src_stride, src_height, width, src_width < 0, dst, dst_stride, dst_width,
                    dst_height, x, dx, y, dy, scratch.get<uint16_t>(), ScaleAddRow, BoxCols);
  }
  return 0;
}

// ---- Point -----------------------------------------------------------------------------------

void ScalePlanePoint(int src_width, int src_height, int dst_width, int dst_height,
                     int src_stride, int dst_stride, const uint8_t* src, uint8_t* dst) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, kScaleFilterPoint, &x, &y, &dx, &dy);
  auto cols = ChooseRowKernel(detail::kScaleColsForms, dst_width);
  if (static_cast<int64_t>(dst_width) == 2 * static_cast<int64_t>(abs(src_width)) &&
      x < detail::kFixedHalf) {
    cols = ScaleColsUp2_C;
  }
  // 64 bits: the position after the last row may pass 2^31 on the tallest sources.
  int64_t pos = y;
  for (int j = 0; j < dst_height; ++j) {
    cols(dst, src + Rows(static_cast<int>(pos >> 16), src_stride), dst_width, x, dx);
    dst += dst_stride;
    pos += dy;
  }
}

// The drivers each strategy goes to.
struct PlaneOps {
  using Sample = uint8_t;
  static constexpr auto Copy = CopyPlane;
  static constexpr auto Vertical = ScalePlaneVertical;
  static constexpr auto Halve = ScalePlaneHalve;
  static constexpr auto Quarter = ScalePlaneQuarter;
  static constexpr auto Down34 = ScalePlaneDown34;
  static constexpr auto Down38 = ScalePlaneDown38;
  static constexpr auto Area = ScalePlaneArea;
  static constexpr auto Up2Linear = ScalePlaneUp2_Linear;
  static constexpr auto Up2Bilinear = ScalePlaneUp2_Bilinear;
  static constexpr auto Point = ScalePlanePoint;
  static constexpr auto BilinearUp = ScalePlaneBilinearUp;
  static constexpr auto BilinearDown = ScalePlaneBilinearDown;
};

}  // namespace

extern "C" {

int ScalePlane(const uint8_t* src, int src_stride, int src_width, int src_height, uint8_t* dst,
               int dst_stride, int dst_width, int dst_height, FilterMode filtering) {
  if (const TarvexError why = detail::PlaneScaleRefused(src_width, src_height, filtering)) {
    return detail::Refuse(why);
  }
  return detail::ScalePlaneStrategy<PlaneOps>(src, src_stride, src_width, src_height, dst,
                                              dst_stride, dst_width, dst_height, filtering);
}

}  // extern "C"
}  // namespace tarvex
