// Reference kernels: enlargement by two with fixed 3:1 weights. Each destination sample lies a
// quarter of a source pixel from its nearest source sample.
#include "scale/common/up2_inner.h"
#include "tarvex/row_kernels.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace {

// Outputs 2k and 2k + 1 of the vertical 3:1 blend of rows s and t, columns k and k + 1.
template <typename T>
inline T UpperEven(const T* s, const T* t, int k) {
  return static_cast<T>((9 * s[k] + 3 * s[k + 1] + 3 * t[k] + t[k + 1] + 8) >> 4);
}
template <typename T>
inline T UpperOdd(const T* s, const T* t, int k) {
  return static_cast<T>((3 * s[k] + 9 * s[k + 1] + t[k] + 3 * t[k + 1] + 8) >> 4);
}

}  // namespace

extern "C" {

void ScaleRowUp2_Linear_C(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  detail::Up2LinearInner<1>(src_ptr, dst_ptr, dst_width);
}

void ScaleRowUp2_Linear_16_C(const uint16_t* src_ptr, uint16_t* dst_ptr, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  detail::Up2LinearInner<1>(src_ptr, dst_ptr, dst_width);
}

void ScaleRowUp2_Bilinear_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst_ptr,
                            ptrdiff_t dst_stride, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  detail::Up2BilinearInner<1>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

void ScaleRowUp2_Bilinear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst_ptr,
                               ptrdiff_t dst_stride, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  detail::Up2BilinearInner<1>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

void ScaleRowUp2_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                      int dst_width) {
  const uint16_t* t = src_ptr + src_stride;
  int k = 0;
  for (; 2 * k + 1 < dst_width; ++k) {
    dst[2 * k] = UpperEven(src_ptr, t, k);
    dst[2 * k + 1] = UpperOdd(src_ptr, t, k);
  }
  if (dst_width & 1) dst[2 * k] = UpperEven(src_ptr, t, k);
}

}  // extern "C"
}  // namespace tarvex
