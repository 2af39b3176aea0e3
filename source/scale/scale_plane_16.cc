// The 16-bit plane scaler: the 8-bit plane scaler's choice of strategy on 16-bit samples, with
// reference kernels only apart from the 2x enlargers; the 12-bit scaler takes the same
// strategies with the 12-bit 2x enlargers.
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "scale/scale_geometry.h"
#include "scale/scale_plane_rows.h"
#include "scale/scale_plane_strategy.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace {

using RowDown = detail::RowDownFn<uint16_t>;

inline ptrdiff_t Rows(int64_t count, int stride) {
  return static_cast<ptrdiff_t>(count) * stride;
}

// ---- Same size -------------------------------------------------------------------------------

// A contiguous plane is one block copy; otherwise rows are copied and the samples between them
// are left alone.
void CopySamples(const uint16_t* src, int src_stride, uint16_t* dst, int dst_stride, int width,
                 int height) {
  if (width == src_stride && width == dst_stride) {
    memcpy(dst, src, static_cast<size_t>(width) * static_cast<size_t>(height) * 2);
    return;
  }
  for (int y = 0; y < height; ++y) {
    memcpy(dst, src, static_cast<size_t>(width) * 2);
    src += src_stride;
    dst += dst_stride;
  }
}

// ---- Fixed ratios ----------------------------------------------------------------------------

// 2:1 both ways: point takes the odd rows and columns, linear the even rows with column pairs
// averaged, bilinear the rounded 2 x 2 mean.
void ScalePlaneHalve_16(int dst_width, int dst_height, int src_stride, int dst_stride,
                        const uint16_t* src, uint16_t* dst, FilterMode filtering) {
  RowDown row = ScaleRowDown2Box_16_C;
  ptrdiff_t filter_stride = src_stride;
  if (filtering == kScaleFilterPoint) {
    src += src_stride;
    row = ScaleRowDown2_16_C;
    filter_stride = 0;
  } else if (filtering == kScaleFilterLinear) {
    row = ScaleRowDown2Linear_16_C;
    filter_stride = 0;
  }
  detail::DownRows(2, dst_width, dst_height, src_stride, dst_stride, src, dst, row,
                   filter_stride);
}

// 4:1 both ways, point (row and column 4k + 2) or box (rounded 4 x 4 mean).
void ScalePlaneQuarter_16(int dst_width, int dst_height, int src_stride, int dst_stride,
                          const uint16_t* src, uint16_t* dst, FilterMode filtering) {
  RowDown row = ScaleRowDown4Box_16_C;
  if (filtering == kScaleFilterPoint) {
    src += Rows(2, src_stride);
    row = ScaleRowDown4_16_C;
  }
  detail::DownRows(4, dst_width, dst_height, src_stride, dst_stride, src, dst, row,
                   src_stride);
}

// 4:3 both ways. Each 4 source rows give 3: row 0 weighted 3:1 with row 1, rows 1 and 2 1:1,
// row 3 weighted 3:1 with row 2. Linear mode filters columns only (filter stride 0).
void ScalePlaneDown34_16(int dst_width, int dst_height, int src_stride, int dst_stride,
                         const uint16_t* src, uint16_t* dst, FilterMode filtering) {
  RowDown row0 = ScaleRowDown34_0_Box_16_C;
  RowDown row1 = ScaleRowDown34_1_Box_16_C;
  if (filtering == kScaleFilterPoint) row0 = row1 = ScaleRowDown34_16_C;
  const ptrdiff_t filter_stride = filtering == kScaleFilterLinear ? 0 : src_stride;
  detail::Down34Rows(dst_width, dst_height, src_stride, dst_stride, src, dst, row0, row1,
                     filter_stride);
}

// 8:3 both ways. Each 8 source rows give 3: rows 0-2 and 3-5 averaged in threes, rows 6-7 in
// a pair. Linear mode averages columns of one row (filter stride 0).
void ScalePlaneDown38_16(int dst_width, int dst_height, int src_stride, int dst_stride,
                         const uint16_t* src, uint16_t* dst, FilterMode filtering) {
  RowDown row3 = ScaleRowDown38_3_Box_16_C;
  RowDown row2 = ScaleRowDown38_2_Box_16_C;
  if (filtering == kScaleFilterPoint) row3 = row2 = ScaleRowDown38_16_C;
  const ptrdiff_t filter_stride = filtering == kScaleFilterLinear ? 0 : src_stride;
  detail::Down38Rows(dst_width, dst_height, src_stride, dst_stride, src, dst, row3, row2,
                     filter_stride);
}

// ---- Box -------------------------------------------------------------------------------------
// The column reducers divide the 32-bit column sums of an n-row box by multiplying with the
// truncated reciprocal of the box area; sum * reciprocal stays below 65535 * 65536, so the
// 32-bit product is exact. Boxes of more than 257 samples take 64-bit sums and an exact
// division: the truncated reciprocal would be off by more than 1 part in 256 (a flat 65535 box
// of 40000 samples would come out 40000, of 65537 or more 0), and sums of more than 65537
// samples would not fit 32 bits.

// Both axes shrink by more than 2: each output is the mean of the source area it covers.
// Boxes start at the left and top edges (x = y = 0). A mirrored source mirrors the result.
int ScalePlaneArea_16(int src_width, int src_height, int dst_width, int dst_height,
                      int src_stride, int dst_stride, const uint16_t* src, uint16_t* dst) {
  const int width = abs(src_width);
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(width, src_height, dst_width, dst_height, kScaleFilterBox, &x, &y, &dx, &dy);
  // The largest box: the steps rounded up.
  const int64_t max_rows = (static_cast<int64_t>(dy) + detail::kFixedOne - 1) >> 16;
  const int64_t max_cols = (static_cast<int64_t>(dx) + detail::kFixedOne - 1) >> 16;
  auto BoxCols = (dx & detail::kFixedFractionMask) ? detail::BoxColsVariable<uint32_t, uint16_t>
                               : detail::BoxColsFixed<uint32_t, uint16_t>;
  if (max_rows * max_cols > 257) BoxCols = detail::BoxColsWide<uint16_t>;

  detail::AlignedBuffer scratch(static_cast<size_t>(width) * 4);
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  detail::BoxRows(src, src_stride, src_height, width, src_width < 0, dst, dst_stride, dst_width,
                  dst_height, x, dx, y, dy, scratch.get<uint32_t>(), ScaleAddRow_16_C, BoxCols);
  return 0;
}

// ---- Point -----------------------------------------------------------------------------------

void ScalePlanePoint_16(int src_width, int src_height, int dst_width, int dst_height,
                        int src_stride, int dst_stride, const uint16_t* src, uint16_t* dst) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, kScaleFilterPoint, &x, &y, &dx, &dy);
  auto cols = ScaleCols_16_C;
  if (dst_width == 2 * static_cast<int64_t>(abs(src_width)) && x < detail::kFixedHalf) {
    cols = ScaleColsUp2_16_C;
  }
  // 64 bits: the position after the last row may pass 2^31 on the tallest sources.
  int64_t pos = y;
  for (int j = 0; j < dst_height; ++j) {
    cols(dst, src + Rows(pos >> 16, src_stride), dst_width, x, dx);
    dst += dst_stride;
    pos += dy;
  }
}

// The drivers each strategy goes to.
struct Plane16Ops {
  using Sample = uint16_t;
  static constexpr auto Copy = CopySamples;
  static constexpr auto Vertical = ScalePlaneVertical_16;
  static constexpr auto Halve = ScalePlaneHalve_16;
  static constexpr auto Quarter = ScalePlaneQuarter_16;
  static constexpr auto Down34 = ScalePlaneDown34_16;
  static constexpr auto Down38 = ScalePlaneDown38_16;
  static constexpr auto Area = ScalePlaneArea_16;
  static constexpr auto Up2Linear = ScalePlaneUp2_16_Linear;
  static constexpr auto Up2Bilinear = ScalePlaneUp2_16_Bilinear;
  static constexpr auto Point = ScalePlanePoint_16;
  static constexpr auto BilinearUp = ScalePlaneBilinearUp_16;
  static constexpr auto BilinearDown = ScalePlaneBilinearDown_16;
};

// 12-bit samples: the same strategies, with the 12-bit 2x enlargers.
struct Plane12Ops : Plane16Ops {
  static constexpr auto Up2Linear = ScalePlaneUp2_12_Linear;
  static constexpr auto Up2Bilinear = ScalePlaneUp2_12_Bilinear;
};

}  // namespace

extern "C" {

int ScalePlane_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                  uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                  FilterMode filtering) {
  if (const TarvexError why = detail::PlaneScaleRefused(src_width, src_height, filtering)) {
    return detail::Refuse(why);
  }
  return detail::ScalePlaneStrategy<Plane16Ops>(src, src_stride, src_width, src_height, dst,
                                                dst_stride, dst_width, dst_height, filtering);
}

int ScalePlane_12(const uint16_t* src, int src_stride, int src_width, int src_height,
                  uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                  FilterMode filtering) {
  if (const TarvexError why = detail::PlaneScaleRefused(src_width, src_height, filtering)) {
    return detail::Refuse(why);
  }
  return detail::ScalePlaneStrategy<Plane12Ops>(src, src_stride, src_width, src_height, dst,
                                                dst_stride, dst_width, dst_height, filtering);
}

}  // extern "C"
}  // namespace tarvex
