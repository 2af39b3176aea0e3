// Internal: the row loops of the 2x enlargers with fixed 3:1 weights, shared by the plane and
// the interleaved UV drivers (a row kernel handles whichever sample layout it was built for).
#ifndef TARVEX_SOURCE_SCALE_UP2_ROWS_H_
#define TARVEX_SOURCE_SCALE_UP2_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/image.h"
#include "scale/scale_up2_forms.h"
#include "scale/scale_geometry.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace detail {

// Widths doubled by `row`, rows point-sampled.
template <typename T>
void Up2Linear(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
               int dst_stride, const T* src_ptr, T* dst_ptr, Up2LinearRow<T> row) {
  TARVEX_ASSERT(src_width == ((dst_width + 1) / 2));
  if (dst_height == 1) {
    row(src_ptr + static_cast<ptrdiff_t>((src_height - 1) / 2) * src_stride, dst_ptr, dst_width);
    return;
  }
  // Rows end to end; starting just under half a row sends ties to the upper row. 64 bits keep
  // the position exact for planes taller than 32767 rows.
  const int64_t dy = FixedDiv(src_height - 1, dst_height - 1);
  int64_t y = kFixedHalf - 1;
  for (int j = 0; j < dst_height; ++j) {
    row(src_ptr + static_cast<ptrdiff_t>(y >> 16) * src_stride, dst_ptr, dst_width);
    dst_ptr += dst_stride;
    y += dy;
  }
}

// Both axes doubled: `row` writes two output rows from a pair of source rows.
template <typename T>
void Up2Bilinear(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                 int dst_stride, const T* src_ptr, T* dst_ptr, Up2BilinearRow<T> row) {
  TARVEX_ASSERT(src_width == ((dst_width + 1) / 2));
  TARVEX_ASSERT(src_height == ((dst_height + 1) / 2));
  // The first and (for an even height) last rows pair a source row with itself.
  row(src_ptr, 0, dst_ptr, 0, dst_width);
  dst_ptr += dst_stride;
  for (int i = 0; i < src_height - 1; ++i) {
    row(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
    src_ptr += src_stride;
    dst_ptr += static_cast<ptrdiff_t>(dst_stride) * 2;
  }
  if ((dst_height & 1) == 0) row(src_ptr, 0, dst_ptr, 0, dst_width);
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_UP2_ROWS_H_
