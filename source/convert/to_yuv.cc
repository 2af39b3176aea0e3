// Packed RGB to planar YUV drivers.
#include <stddef.h>

#include "convert/to_yuv_forms.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "tarvex/to_yuv.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::FlipPlanes;
using detail::Plane;

extern "C" {

// Converts ARGB to I420 by walking the source in row pairs, each pair giving two luma rows and one
// chroma row. Arguments are checked before any kernel runs, and a failed check returns through
// Refuse. The kernels are chosen once, from the width, and serve every row.
int ARGBToI420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  if (!src_argb || !dst_y || !dst_u || !dst_v) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipPlanes(height, Plane(src_argb, src_stride_argb, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto ARGBToYRow = ChooseRowKernel(detail::kARGBToYRowForms, width);
  auto ARGBToUVRow = ChooseRowKernel(detail::kARGBToUVRowForms, width);

  int y = 0;
  for (; y < height - 1; y += 2) {
    ARGBToUVRow(src_argb, src_stride_argb, dst_u, dst_v, width);
    ARGBToYRow(src_argb, dst_y, width);
    ARGBToYRow(src_argb + src_stride_argb, dst_y + dst_stride_y, width);
    src_argb += static_cast<ptrdiff_t>(src_stride_argb) * 2;
    dst_y += static_cast<ptrdiff_t>(dst_stride_y) * 2;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  // An odd height leaves one row without a partner, and stride 0 makes it its own. With height 5
  // the loop takes rows 0 to 3 and this takes row 4.
  if (height & 1) {
    ARGBToUVRow(src_argb, 0, dst_u, dst_v, width);
    ARGBToYRow(src_argb, dst_y, width);
  }
  return 0;
}

}  // extern "C"
}  // namespace tarvex
