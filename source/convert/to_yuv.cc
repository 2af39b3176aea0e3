// Packed RGB to planar YUV drivers.
#include "core/image.h"
#include "core/row_dispatch.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_yuv.h"

namespace tarvex {

using detail::ChooseRowKernel;

extern "C" {

int ARGBToI420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  if (!src_argb || !dst_y || !dst_u || !dst_v || width <= 0 || detail::BadHeight(height)) {
    return -1;
  }
  if (height < 0) {
    height = -height;
    src_argb = src_argb + static_cast<ptrdiff_t>(height - 1) * src_stride_argb;
    if (height > 1) src_stride_argb = -src_stride_argb;  // one row: unused, may be INT_MIN
  }
  auto ARGBToYRow = ChooseRowKernel(ARGBToYRow_C, width, {
#if TARVEX_HAS_X86
    {kFeatureSsse3, 16, ARGBToYRow_SSSE3, ARGBToYRow_Any_SSSE3},
    {kFeatureAvx2, 32, ARGBToYRow_AVX2, ARGBToYRow_Any_AVX2},
#endif
  });
  auto ARGBToUVRow = ChooseRowKernel(ARGBToUVRow_C, width, {
#if TARVEX_HAS_X86
    {kFeatureSsse3, 16, ARGBToUVRow_SSSE3, ARGBToUVRow_Any_SSSE3},
    {kFeatureAvx2, 32, ARGBToUVRow_AVX2, ARGBToUVRow_Any_AVX2},
#endif
  });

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
  if (height & 1) {
    ARGBToUVRow(src_argb, 0, dst_u, dst_v, width);
    ARGBToYRow(src_argb, dst_y, width);
  }
  return 0;
}

}  // extern "C"
}  // namespace tarvex
