// Reference kernels: enlargement by two with fixed 3:1 weights. Each destination sample lies a
// quarter of a source pixel from its nearest source sample.
#include "tarvex/row_kernels.h"
#include "tarvex_assert.h"

namespace tarvex {
namespace {

template <typename T>
void LinearInner(const T* src, T* dst, int dst_width) {
  for (int k = 0; k < dst_width / 2; ++k) {
    const int a = src[k], b = src[k + 1];
    dst[2 * k] = static_cast<T>((3 * a + b + 2) >> 2);
    dst[2 * k + 1] = static_cast<T>((a + 3 * b + 2) >> 2);
  }
}

// Upper-row outputs of the bilinear blend of columns k and k + 1 of rows s and t.
template <typename T>
inline T UpperEven(const T* s, const T* t, int k) {
  return static_cast<T>((9 * s[k] + 3 * s[k + 1] + 3 * t[k] + t[k + 1] + 8) >> 4);
}
template <typename T>
inline T UpperOdd(const T* s, const T* t, int k) {
  return static_cast<T>((3 * s[k] + 9 * s[k + 1] + t[k] + 3 * t[k + 1] + 8) >> 4);
}

template <typename T>
void BilinearInner(const T* src, ptrdiff_t src_stride, T* dst, ptrdiff_t dst_stride,
                   int dst_width) {
  const T* s = src;
  const T* t = src + src_stride;
  T* d = dst;
  T* e = dst + dst_stride;
  for (int k = 0; k < dst_width / 2; ++k) {
    // The lower row is the upper one with the source rows exchanged.
    d[2 * k] = UpperEven(s, t, k);
    d[2 * k + 1] = UpperOdd(s, t, k);
    e[2 * k] = UpperEven(t, s, k);
    e[2 * k + 1] = UpperOdd(t, s, k);
  }
}

}  // namespace

extern "C" {

void ScaleRowUp2_Linear_C(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  LinearInner(src_ptr, dst_ptr, dst_width);
}

void ScaleRowUp2_Linear_16_C(const uint16_t* src_ptr, uint16_t* dst_ptr, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  LinearInner(src_ptr, dst_ptr, dst_width);
}

void ScaleRowUp2_Bilinear_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst_ptr,
                            ptrdiff_t dst_stride, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  BilinearInner(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

void ScaleRowUp2_Bilinear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst_ptr,
                               ptrdiff_t dst_stride, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  BilinearInner(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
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
