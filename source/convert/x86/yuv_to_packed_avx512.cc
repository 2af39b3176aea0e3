// AVX-512 kernels: 8-bit YUV rows straight to RGB565, 32 pixels a step, byte-identical to the
// reference (the arithmetic is in yuv_simd_avx512.h).
#include <stddef.h>

#include "convert/x86/yuv_simd_avx512.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

namespace {

// A channel's word as the reference's byte: shifted by 6 and clamped to 0 ... 255.
TARVEX_TARGET_AVX512BW inline __m512i Channel8(__m512i sum) {
  return _mm512_min_epi16(_mm512_max_epi16(_mm512_srai_epi16(sum, 6), _mm512_setzero_si512()),
                          _mm512_set1_epi16(255));
}

// 32 pixels as RGB565 words, from the kernels' pixel order (lane k: pixels 4k..4k+3 and
// 16+4k..16+4k+3) into memory order.
TARVEX_TARGET_AVX512BW inline void StoreRgb565(const Sums512& s, uint8_t* dst) {
  const __m512i b = Channel8(s.b), g = Channel8(s.g), r = Channel8(s.r);
  const __m512i packed = _mm512_or_si512(
      _mm512_or_si512(_mm512_srli_epi16(b, 3),
                      _mm512_slli_epi16(_mm512_srli_epi16(g, 2), 5)),
      _mm512_slli_epi16(_mm512_srli_epi16(r, 3), 11));
  const __m512i order = _mm512_set_epi16(31, 30, 29, 28, 23, 22, 21, 20, 15, 14, 13, 12, 7, 6, 5,
                                         4, 27, 26, 25, 24, 19, 18, 17, 16, 11, 10, 9, 8, 3, 2,
                                         1, 0);
  _mm512_storeu_si512(reinterpret_cast<void*>(dst), _mm512_permutexvar_epi16(order, packed));
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512BW void I422ToRGB565Row_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                                     const uint8_t* src_v, uint8_t* dst_rgb565,
                                                     const YuvMatrixConstants* yuvconstants,
                                                     int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m128i u = Load128(src_u + x / 2), v = Load128(src_v + x / 2);
    const __m256i pairs = _mm256_set_m128i(_mm_unpackhi_epi8(u, v), _mm_unpacklo_epi8(u, v));
    StoreRgb565(YuvSums(Luma32(src_y + x), SpreadPairs32(pairs), m), dst_rgb565 + 2 * x);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
