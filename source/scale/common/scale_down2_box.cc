// Reference kernels: 2:1 down-scaling of a row pair by rounded 2x2 averages.
#include "scale/common/scale_down_rows.h"
#include "tarvex/row_kernels.h"

namespace tarvex {

extern "C" {

void ScaleRowDown2Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                        int dst_width) {
  detail::RowDown2Box(src_ptr, src_stride, dst, dst_width);
}

// The source has 2 * dst_width - 1 columns: the last output sees one column only.
void ScaleRowDown2Box_Odd_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                            int dst_width) {
  if (dst_width <= 0) return;
  const int last = dst_width - 1;
  ScaleRowDown2Box_C(src_ptr, src_stride, dst, last);
  const uint8_t* s = src_ptr + 2 * last;
  dst[last] = static_cast<uint8_t>((s[0] + s[src_stride] + 1) >> 1);
}

}  // extern "C"
}  // namespace tarvex
