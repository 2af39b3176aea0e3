// Internal: the driver of every one-row-per-row packed conversion: refuse, flip the source,
// merge contiguous rows, choose the kernel, run it on each row.
#ifndef TARVEX_SOURCE_CONVERT_PACKED_ROWS_DRIVER_H_
#define TARVEX_SOURCE_CONVERT_PACKED_ROWS_DRIVER_H_

#include <stddef.h>
#include <stdint.h>

#include "core/image.h"
#include "core/last_error.h"
#include "core/merge_rows.h"
#include "core/row_dispatch.h"

namespace tarvex {
namespace detail {

// Source rows hold `src_units` stride units a pixel (bytes, or 16-bit samples for AR64 and
// AB64), destination rows `dst_bytes` bytes a pixel. Returns 0, or -1 (nothing written) for a
// null pointer, width <= 0 or a height of 0 or INT_MIN.
template <typename S, typename Fn, size_t N>
int ConvertRows(const S* src, int src_stride, uint8_t* dst, int dst_stride, int width, int height,
                int src_units, int dst_bytes, const RowForm<Fn> (&forms)[N]) {
  if (!src || !dst) return Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return Refuse(kTarvexErrorSize);
  if (!detail::FlipPlanes(height, detail::Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Both strides must be packed; the merged width must fit an int (else row by row).
  if (dst_stride == static_cast<int64_t>(width) * dst_bytes &&
      MergeContiguousRows(static_cast<int64_t>(width) * src_units, width, height, src_stride)) {
    dst_stride = 0;
  }
  const Fn row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src, dst, width);
    src += src_stride;
    dst += dst_stride;
  }
  return 0;
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_PACKED_ROWS_DRIVER_H_
