// AVX-512 kernel: the inner pixels of a filtered-chroma row to ARGB, 32 pixels a step,
// byte-identical to the reference: the chroma blend of yuv_filter_to_rgb.cc with each 128-bit
// lane's pixels in the order of yuv_simd_avx512.h, converted there.
#include <stddef.h>

#include "convert/x86/yuv_simd_avx512.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

namespace {

// Lane k holds pixels 4k..4k+3 and 16+4k..16+4k+3, which take samples 2k .. 2k + 2 and
// 8 + 2k .. 10 + 2k: lanes 0 and 1 see samples 0-15, lanes 2 and 3 samples 4-19, so that two
// shuffle patterns serve all four.
TARVEX_TARGET_AVX512BW inline __m512i Samples32(__m128i from0, __m128i from4) {
  const __m256i low = _mm256_broadcastsi128_si256(from0);
  const __m256i high = _mm256_broadcastsi128_si256(from4);
  return _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
}
TARVEX_TARGET_AVX512BW inline __m512i Samples32(const uint8_t* row) {
  return Samples32(Load128(row), Load128(row + 4));
}
// The last step of a row reads samples 0 .. 16 exactly: samples 4-16 come from a load of 1-16
// moved down three bytes (a masked load whose masked bytes lie on an unmapped page would cost a
// fault-suppression assist at every row end that meets a page end).
TARVEX_TARGET_AVX512BW inline __m512i LastSamples32(const uint8_t* row) {
  return Samples32(Load128(row), _mm_srli_si128(Load128(row + 1), 3));
}

// Each pixel's samples weighed 3:1 (even pixels) or 1:3 (odd ones).
TARVEX_TARGET_AVX512BW inline __m512i Sums32(__m512i samples) {
  const __m512i pattern = _mm512_broadcast_i64x4(
      _mm256_setr_epi8(0, 1, 0, 1, 1, 2, 1, 2, 8, 9, 8, 9, 9, 10, 9, 10,  //
                       2, 3, 2, 3, 3, 4, 3, 4, 10, 11, 10, 11, 11, 12, 11, 12));
  return _mm512_maddubs_epi16(_mm512_shuffle_epi8(samples, pattern),
                              _mm512_set1_epi32(0x03010103));
}

// Near times three plus far, rounded, shifted by 4.
TARVEX_TARGET_AVX512BW inline __m512i Blend(__m512i near, __m512i far) {
  const __m512i n3 = _mm512_add_epi16(near, _mm512_add_epi16(near, near));
  return _mm512_srli_epi16(_mm512_add_epi16(n3, _mm512_add_epi16(far, _mm512_set1_epi16(8))), 4);
}

TARVEX_TARGET_AVX512BW inline void Step32(const uint8_t* y, __m512i un, __m512i uf, __m512i vn,
                                          __m512i vf, const Matrix512& m, uint8_t* dst) {
  const __m512i u = Blend(Sums32(un), Sums32(uf));
  const __m512i v = Blend(Sums32(vn), Sums32(vf));
  YuvPixels(Luma32(y), _mm512_or_si512(u, _mm512_slli_epi16(v, 8)), m, dst);
}

TARVEX_TARGET_AVX512BW inline void PairStep32(const uint8_t* y, ptrdiff_t y_stride, __m512i ua,
                                              __m512i ub, __m512i va, __m512i vb,
                                              const Matrix512& m, uint8_t* dst,
                                              ptrdiff_t dst_stride) {
  // 3a + b + 8 and 3b + a + 8 share a + b + 8.
  const __m512i sua = Sums32(ua), sub = Sums32(ub), sva = Sums32(va), svb = Sums32(vb);
  const __m512i eight = _mm512_set1_epi16(8);
  const __m512i su = _mm512_add_epi16(_mm512_add_epi16(sua, sub), eight);
  const __m512i sv = _mm512_add_epi16(_mm512_add_epi16(sva, svb), eight);
  const __m512i up_u = _mm512_srli_epi16(_mm512_add_epi16(su, _mm512_add_epi16(sua, sua)), 4);
  const __m512i up_v = _mm512_srli_epi16(_mm512_add_epi16(sv, _mm512_add_epi16(sva, sva)), 4);
  const __m512i down_u = _mm512_srli_epi16(_mm512_add_epi16(su, _mm512_add_epi16(sub, sub)), 4);
  const __m512i down_v = _mm512_srli_epi16(_mm512_add_epi16(sv, _mm512_add_epi16(svb, svb)), 4);
  YuvPixels(Luma32(y), _mm512_or_si512(up_u, _mm512_slli_epi16(up_v, 8)), m, dst);
  YuvPixels(Luma32(y + y_stride), _mm512_or_si512(down_u, _mm512_slli_epi16(down_v, 8)), m,
            dst + dst_stride);
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512BW void FilteredChromaToARGBRow_AVX512BW(
    const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_u_far, const uint8_t* src_v,
    const uint8_t* src_v_far, uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
    int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  ptrdiff_t x = 0;
  for (; x < width - 32; x += 32) {
    const ptrdiff_t k = x / 2;
    Step32(src_y + x, Samples32(src_u + k), Samples32(src_u_far + k), Samples32(src_v + k),
           Samples32(src_v_far + k), m, dst_argb + 4 * x);
  }
  const ptrdiff_t k = x / 2;
  Step32(src_y + x, LastSamples32(src_u + k), LastSamples32(src_u_far + k),
         LastSamples32(src_v + k), LastSamples32(src_v_far + k), m, dst_argb + 4 * x);
}

// Both rows of a 4:2:0 pair share the four rows' sums.
TARVEX_TARGET_AVX512BW void FilteredChromaToARGBRowPair_AVX512BW(
    const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u_a, const uint8_t* src_u_b,
    const uint8_t* src_v_a, const uint8_t* src_v_b, uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
    const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  ptrdiff_t x = 0;
  for (; x < width - 32; x += 32) {
    const ptrdiff_t k = x / 2;
    PairStep32(src_y + x, src_stride_y, Samples32(src_u_a + k), Samples32(src_u_b + k),
               Samples32(src_v_a + k), Samples32(src_v_b + k), m, dst_argb + 4 * x,
               dst_stride_argb);
  }
  const ptrdiff_t k = x / 2;
  PairStep32(src_y + x, src_stride_y, LastSamples32(src_u_a + k), LastSamples32(src_u_b + k),
             LastSamples32(src_v_a + k), LastSamples32(src_v_b + k), m, dst_argb + 4 * x,
             dst_stride_argb);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
