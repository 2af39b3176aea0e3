// AVX-512 kernels of the float Gaussian: the reference's operations in its order, 16 columns a
// pass, the last columns under a mask. This file is compiled without contraction of multiplies
// and adds into fused multiply-adds, which AVX-512 has and the reference does not use.
#include "core/x86_target.h"
#include "planar/filters_forms.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace detail {
namespace {

// Columns i .. i + 15, or the `mask`ed ones of them.
TARVEX_TARGET_AVX512BW inline __m512 Load16(const float* p, __mmask16 mask) {
  return _mm512_maskz_loadu_ps(mask, p);
}

TARVEX_TARGET_AVX512BW inline __mmask16 ColumnsLeft(int left) {
  return left >= 16 ? static_cast<__mmask16>(0xFFFF)
                    : static_cast<__mmask16>((1u << left) - 1u);
}

}  // namespace

TARVEX_TARGET_AVX512BW void GaussCol_F32_AVX512BW(const float* src0, const float* src1,
                                                  const float* src2, const float* src3,
                                                  const float* src4, float* dst, int width) {
  const __m512 four = _mm512_set1_ps(4.0f), six = _mm512_set1_ps(6.0f);
  for (int i = 0; i < width; i += 16) {
    const __mmask16 m = ColumnsLeft(width - i);
    __m512 sum = _mm512_add_ps(Load16(src0 + i, m), _mm512_mul_ps(four, Load16(src1 + i, m)));
    sum = _mm512_add_ps(sum, _mm512_mul_ps(six, Load16(src2 + i, m)));
    sum = _mm512_add_ps(sum, _mm512_mul_ps(four, Load16(src3 + i, m)));
    _mm512_mask_storeu_ps(dst + i, m, _mm512_add_ps(sum, Load16(src4 + i, m)));
  }
}

TARVEX_TARGET_AVX512BW void GaussRow_F32_AVX512BW(const float* src, float* dst, int width) {
  const __m512 four = _mm512_set1_ps(4.0f), six = _mm512_set1_ps(6.0f);
  const __m512 scale = _mm512_set1_ps(0.00390625f);
  for (int i = 0; i < width; i += 16) {
    const __mmask16 m = ColumnsLeft(width - i);
    __m512 sum = _mm512_add_ps(Load16(src + i, m), _mm512_mul_ps(four, Load16(src + i + 1, m)));
    sum = _mm512_add_ps(sum, _mm512_mul_ps(six, Load16(src + i + 2, m)));
    sum = _mm512_add_ps(sum, _mm512_mul_ps(four, Load16(src + i + 3, m)));
    sum = _mm512_add_ps(sum, Load16(src + i + 4, m));
    _mm512_mask_storeu_ps(dst + i, m, _mm512_mul_ps(sum, scale));
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
