// Reference kernel: 8-bit YUV to ARGB with the chroma enlarged twice on the way, 3:1 across
// between neighbouring samples and 3:1 between the near and far chroma rows (the weights 9:3:3:1
// of the 2x bilinear enlarger, in its rounding), each pixel then converted as a 4:4:4 one.
#include <stddef.h>

#include "convert/yuv_pixel.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the pixel arithmetic

namespace {

// Inner pixel i of a chroma row pair: even pixels lean 3:1 toward sample i / 2, odd ones toward
// sample i / 2 + 1; the near row weighs three times the far one.
inline int Blend(const uint8_t* near, const uint8_t* far, int i) {
  const int k = i >> 1;
  const int a = near[k], b = near[k + 1], c = far[k], d = far[k + 1];
  const int n = (i & 1) ? a + 3 * b : 3 * a + b;
  const int f = (i & 1) ? c + 3 * d : 3 * c + d;
  return (3 * n + f + 8) >> 4;
}

}  // namespace

extern "C" {

void FilteredChromaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u,
                               const uint8_t* src_u_far, const uint8_t* src_v,
                               const uint8_t* src_v_far, uint8_t* dst_argb,
                               const YuvMatrixConstants* yuvconstants, int width) {
  const YuvFactors f = FactorsOf(yuvconstants);
  for (int i = 0; i < width; ++i) {
    StoreARGB(YuvSums(Luma16From8(src_y[i]), Blend(src_u, src_u_far, i),
                      Blend(src_v, src_v_far, i), f),
              dst_argb + static_cast<ptrdiff_t>(i) * 4);
  }
}

void FilteredChromaToARGBRowPair_C(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                   const uint8_t* src_u_a, const uint8_t* src_u_b,
                                   const uint8_t* src_v_a, const uint8_t* src_v_b,
                                   uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                   const YuvMatrixConstants* yuvconstants, int width) {
  FilteredChromaToARGBRow_C(src_y, src_u_a, src_u_b, src_v_a, src_v_b, dst_argb, yuvconstants,
                            width);
  FilteredChromaToARGBRow_C(src_y + src_stride_y, src_u_b, src_u_a, src_v_b, src_v_a,
                            dst_argb + dst_stride_argb, yuvconstants, width);
}

}  // extern "C"
}  // namespace tarvex
