// Internal: the parts of the 8-bit and 16-bit plane scalers that do the same arithmetic on
// either sample type: the row loops of the fixed-ratio shrinkers (the drivers pick the row
// kernels) and the box scaler's column reducers.
#ifndef TARVEX_SOURCE_SCALE_PLANE_ROWS_H_
#define TARVEX_SOURCE_SCALE_PLANE_ROWS_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "core/image.h"

namespace tarvex {
namespace detail {

template <typename T>
using RowDownFn = void (*)(const T*, ptrdiff_t, T*, int);

// ---- Fixed ratios ----------------------------------------------------------------------------

// One output row from each `step` source rows (1/2 and 1/4).
template <typename T>
void DownRows(int step, int dst_width, int dst_height, int src_stride, int dst_stride,
              const T* src, T* dst, RowDownFn<T> row, ptrdiff_t filter_stride) {
  for (int y = 0; y < dst_height; ++y) {
    row(src, filter_stride, dst, dst_width);
    src += static_cast<ptrdiff_t>(step) * src_stride;
    dst += dst_stride;
  }
}

// 4:3 both ways. Each 4 source rows give 3: row 0 weighted 3:1 with row 1, rows 1 and 2 1:1,
// row 3 weighted 3:1 with row 2. Linear mode filters columns only (filter stride 0).
template <typename T>
void Down34Rows(int dst_width, int dst_height, int src_stride, int dst_stride, const T* src,
                T* dst, RowDownFn<T> row0, RowDownFn<T> row1, ptrdiff_t filter_stride) {
  const ptrdiff_t stride = src_stride;
  int y = 0;
  for (; y < dst_height - 2; y += 3) {
    row0(src, filter_stride, dst, dst_width);
    dst += dst_stride;
    row1(src + stride, filter_stride, dst, dst_width);
    dst += dst_stride;
    row0(src + 3 * stride, -filter_stride, dst, dst_width);
    dst += dst_stride;
    src += 4 * stride;
  }
  // The last row is never blended downward.
  if (dst_height % 3 == 2) {
    row0(src, filter_stride, dst, dst_width);
    row1(src + stride, 0, dst + dst_stride, dst_width);
  } else if (dst_height % 3 == 1) {
    row0(src, 0, dst, dst_width);
  }
}

// 8:3 both ways. Each 8 source rows give 3: rows 0-2 and 3-5 averaged in threes, rows 6-7 in
// a pair. Linear mode averages columns of one row (filter stride 0).
template <typename T>
void Down38Rows(int dst_width, int dst_height, int src_stride, int dst_stride, const T* src,
                T* dst, RowDownFn<T> row3, RowDownFn<T> row2, ptrdiff_t filter_stride) {
  const ptrdiff_t stride = src_stride;
  int y = 0;
  for (; y < dst_height - 2; y += 3) {
    row3(src, filter_stride, dst, dst_width);
    dst += dst_stride;
    row3(src + 3 * stride, filter_stride, dst, dst_width);
    dst += dst_stride;
    row2(src + 6 * stride, filter_stride, dst, dst_width);
    dst += dst_stride;
    src += 8 * stride;
  }
  if (dst_height % 3 == 2) {
    row3(src, filter_stride, dst, dst_width);
    row3(src + 3 * stride, 0, dst + dst_stride, dst_width);
  } else if (dst_height % 3 == 1) {
    row3(src, 0, dst, dst_width);
  }
}

// ---- Box column reducers ---------------------------------------------------------------------
// Column sums of an n-row box (Sum wide) to samples (T). The narrow reducers multiply by the
// truncated reciprocal of the box area in 32 bits; the drivers keep boxes within the size for
// which that product is exact.

// Boxes of kBoxWidth columns: a width known to the compiler unrolls the sum and lets it
// vectorise the row (the large integer reductions, 2:1 to 4:1, spend most of their time here).
template <int kBoxWidth, typename Sum, typename T>
void BoxColsOfWidth(int dst_width, uint32_t scale, const Sum* sums, T* dst_ptr) {
  for (int i = 0; i < dst_width; ++i) {
    uint32_t sum = 0;
    for (int k = 0; k < kBoxWidth; ++k) sum += sums[kBoxWidth * i + k];
    dst_ptr[i] = static_cast<T>((sum * scale) >> 16);
  }
}

// Whole dx (1.0 included): boxes of a fixed width.
template <typename Sum, typename T>
void BoxColsFixed(int dst_width, int boxheight, int x, int dx, const Sum* src_ptr, T* dst_ptr) {
  const int boxwidth = std::max(dx >> 16, 1);
  const uint32_t scale =
      static_cast<uint32_t>(kFixedOne) / static_cast<uint32_t>(boxwidth * boxheight);
  const Sum* sums = src_ptr + (x >> 16);
  switch (boxwidth) {
    case 1: return BoxColsOfWidth<1>(dst_width, scale, sums, dst_ptr);
    case 2: return BoxColsOfWidth<2>(dst_width, scale, sums, dst_ptr);
    case 3: return BoxColsOfWidth<3>(dst_width, scale, sums, dst_ptr);
    case 4: return BoxColsOfWidth<4>(dst_width, scale, sums, dst_ptr);
    default: break;
  }
  for (int i = 0; i < dst_width; ++i, sums += boxwidth) {
    uint32_t sum = 0;
    for (int k = 0; k < boxwidth; ++k) sum += sums[k];
    dst_ptr[i] = static_cast<T>((sum * scale) >> 16);
  }
}

// dx with a fraction: box widths alternate between m and m + 1 columns.
template <typename Sum, typename T>
void BoxColsVariable(int dst_width, int boxheight, int x, int dx, const Sum* src_ptr,
                     T* dst_ptr) {
  const int m = dx >> 16;
  const uint32_t one = kFixedOne;
  const uint32_t scale[2] = {one / static_cast<uint32_t>(boxheight * std::max(m, 1)),
                             one / static_cast<uint32_t>(boxheight * (m + 1))};
  int64_t pos = x;  // the end of the last box is 2^31 at the widest source
  for (int i = 0; i < dst_width; ++i) {
    const int ix = static_cast<int>(pos >> 16);
    pos += dx;
    const int boxwidth = std::max(static_cast<int>(pos >> 16) - ix, 1);
    uint32_t sum = 0;
    for (int k = 0; k < boxwidth; ++k) sum += src_ptr[ix + k];
    dst_ptr[i] = static_cast<T>((sum * scale[boxwidth - m]) >> 16);
  }
}

// Large boxes: 64-bit sums of the 32-bit column sums and an exact division give the true
// (truncated) mean.
template <typename T>
void BoxColsWide(int dst_width, int boxheight, int x, int dx, const uint32_t* src_ptr,
                 T* dst_ptr) {
  int64_t pos = x;
  for (int i = 0; i < dst_width; ++i) {
    const int ix = static_cast<int>(pos >> 16);
    pos += dx;
    const int boxwidth = std::max(static_cast<int>(pos >> 16) - ix, 1);
    uint64_t sum = 0;
    for (int k = 0; k < boxwidth; ++k) sum += src_ptr[ix + k];
    dst_ptr[i] = static_cast<T>(sum / (static_cast<uint64_t>(boxwidth) * boxheight));
  }
}

// The box rows: each output row adds the source rows of its box into `sums` (`width` columns)
// and reduces the columns; boxes start at the top edge, the last one ends at the bottom. A
// mirrored source mirrors each output row.
template <typename T, typename Sum>
void BoxRows(const T* src, int src_stride, int src_height, int width, bool mirrored, T* dst,
             int dst_stride, int dst_width, int dst_height, int x, int dx, int y, int dy,
             Sum* sums, void (*add_row)(const T*, Sum*, int),
             void (*box_cols)(int, int, int, int, const Sum*, T*)) {
  const int64_t y_limit = static_cast<int64_t>(src_height) << 16;
  int64_t pos = y;
  for (int j = 0; j < dst_height; ++j) {
    const int iy = static_cast<int>(pos >> 16);
    pos = std::min(pos + dy, y_limit);
    const int boxheight = std::max(static_cast<int>(pos >> 16) - iy, 1);
    const T* row = src + static_cast<ptrdiff_t>(iy) * src_stride;
    memset(sums, 0, static_cast<size_t>(width) * sizeof(Sum));
    for (int k = 0; k < boxheight; ++k, row += src_stride) add_row(row, sums, width);
    box_cols(dst_width, boxheight, x, dx, sums, dst);
    if (mirrored) std::reverse(dst, dst + dst_width);
    dst += dst_stride;
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_PLANE_ROWS_H_
