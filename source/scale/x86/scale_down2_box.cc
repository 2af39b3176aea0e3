// x86 kernels: 2:1 down-scaling of a row pair by rounded 2x2 averages, equal to the reference.
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Sums of horizontal byte pairs of both rows, then (sum + 2) >> 2 per word.
TARVEX_TARGET_SSSE3 inline __m128i BoxWords(__m128i s, __m128i t) {
  const __m128i ones = _mm_set1_epi8(1);
  const __m128i sum = _mm_add_epi16(_mm_maddubs_epi16(s, ones), _mm_maddubs_epi16(t, ones));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(2)), 2);
}

TARVEX_TARGET_AVX2 inline __m256i BoxWords(__m256i s, __m256i t) {
  const __m256i ones = _mm256_set1_epi8(1);
  const __m256i sum =
      _mm256_add_epi16(_mm256_maddubs_epi16(s, ones), _mm256_maddubs_epi16(t, ones));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(2)), 2);
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void ScaleRowDown2Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                uint8_t* dst, int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr + 2 * x);
    const __m128i* t = reinterpret_cast<const __m128i*>(src_ptr + src_stride + 2 * x);
    const __m128i lo = BoxWords(_mm_loadu_si128(s), _mm_loadu_si128(t));
    const __m128i hi = BoxWords(_mm_loadu_si128(s + 1), _mm_loadu_si128(t + 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowDown2Box_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width) {
  for (int x = 0; x < dst_width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_ptr + 2 * x);
    const __m256i* t = reinterpret_cast<const __m256i*>(src_ptr + src_stride + 2 * x);
    const __m256i lo = BoxWords(_mm256_loadu_si256(s), _mm256_loadu_si256(t));
    const __m256i hi = BoxWords(_mm256_loadu_si256(s + 1), _mm256_loadu_si256(t + 1));
    // Packing works per 128-bit lane; put the 8-byte groups back in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x),
                        _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8));
  }
}

// The x86 kernel takes the whole steps before the last output (which has one source column);
// the reference odd kernel does the rest.
TARVEX_TARGET_SSSE3 void ScaleRowDown2Box_Odd_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst, int dst_width) {
  const int n = dst_width > 0 ? (dst_width - 1) / 16 * 16 : 0;
  if (n > 0) ScaleRowDown2Box_SSSE3(src_ptr, src_stride, dst, n);
  ScaleRowDown2Box_Odd_C(src_ptr + 2 * n, src_stride, dst + n, dst_width - n);
}

TARVEX_TARGET_AVX2 void ScaleRowDown2Box_Odd_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst, int dst_width) {
  const int n = dst_width > 0 ? (dst_width - 1) / 32 * 32 : 0;
  if (n > 0) ScaleRowDown2Box_AVX2(src_ptr, src_stride, dst, n);
  ScaleRowDown2Box_Odd_C(src_ptr + 2 * n, src_stride, dst + n, dst_width - n);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
