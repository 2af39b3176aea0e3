// x86 kernels: ARGB to BT.601 limited-range Y, U and V, byte-identical to the reference.
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Luma: bytes are biased by -128 to fit signed multiplies by the unsigned weights 25, 129, 66,
// 0 (B, G, R, A); adding 0x7E80 (= 0x1080 + 128 * 220) restores the reference sum exactly, and
// it never leaves 16 bits.
TARVEX_TARGET_SSSE3 inline __m128i LumaWords4x2(__m128i p0, __m128i p1) {
  const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i weights = _mm_set1_epi32(0x00428119);  // 25, 129, 66, 0
  const __m128i m0 = _mm_maddubs_epi16(weights, _mm_xor_si128(p0, bias));
  const __m128i m1 = _mm_maddubs_epi16(weights, _mm_xor_si128(p1, bias));
  const __m128i sum = _mm_add_epi16(_mm_hadd_epi16(m0, m1), _mm_set1_epi16(0x7E80));
  return _mm_srli_epi16(sum, 8);
}

TARVEX_TARGET_AVX2 inline __m256i LumaWords8x2(__m256i p0, __m256i p1) {
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i weights = _mm256_set1_epi32(0x00428119);
  const __m256i m0 = _mm256_maddubs_epi16(weights, _mm256_xor_si256(p0, bias));
  const __m256i m1 = _mm256_maddubs_epi16(weights, _mm256_xor_si256(p1, bias));
  const __m256i sum = _mm256_add_epi16(_mm256_hadd_epi16(m0, m1), _mm256_set1_epi16(0x7E80));
  return _mm256_srli_epi16(sum, 8);
}

// Chroma of averaged pixels: unsigned bytes by signed weights, floor(S / 256) + 128.
TARVEX_TARGET_SSSE3 inline __m128i ChromaWords(__m128i c0, __m128i c1, __m128i weights) {
  const __m128i s = _mm_hadd_epi16(_mm_maddubs_epi16(c0, weights), _mm_maddubs_epi16(c1, weights));
  return _mm_add_epi16(_mm_srai_epi16(s, 8), _mm_set1_epi16(128));
}

TARVEX_TARGET_AVX2 inline __m256i ChromaWords(__m256i c0, __m256i c1, __m256i weights) {
  const __m256i s =
      _mm256_hadd_epi16(_mm256_maddubs_epi16(c0, weights), _mm256_maddubs_epi16(c1, weights));
  return _mm256_add_epi16(_mm256_srai_epi16(s, 8), _mm256_set1_epi16(128));
}

// Average of even and odd pixels of a and b (4-byte pixels, within 128-bit lanes).
TARVEX_TARGET_SSSE3 inline __m128i PairAverage(__m128i a, __m128i b) {
  const __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
  const __m128i even = _mm_castps_si128(_mm_shuffle_ps(fa, fb, 0x88));
  const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(fa, fb, 0xDD));
  return _mm_avg_epu8(even, odd);
}

TARVEX_TARGET_AVX2 inline __m256i PairAverage(__m256i a, __m256i b) {
  const __m256 fa = _mm256_castsi256_ps(a), fb = _mm256_castsi256_ps(b);
  const __m256i even = _mm256_castps_si256(_mm256_shuffle_ps(fa, fb, 0x88));
  const __m256i odd = _mm256_castps_si256(_mm256_shuffle_ps(fa, fb, 0xDD));
  return _mm256_avg_epu8(even, odd);
}

constexpr int kUWeights = static_cast<int>(0x00DAB670u);  // 112, -74, -38, 0
constexpr int kVWeights = static_cast<int>(0x0070A2EEu);  // -18, -94, 112, 0

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void ARGBToYRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  for (int x = 0; x < width; x += 16) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_argb + 4 * x);
    const __m128i lo = LumaWords4x2(_mm_loadu_si128(s), _mm_loadu_si128(s + 1));
    const __m128i hi = LumaWords4x2(_mm_loadu_si128(s + 2), _mm_loadu_si128(s + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + x), _mm_packus_epi16(lo, hi));
  }
}

TARVEX_TARGET_AVX2 void ARGBToYRow_AVX2(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  for (int x = 0; x < width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_argb + 4 * x);
    const __m256i lo = LumaWords8x2(_mm256_loadu_si256(s), _mm256_loadu_si256(s + 1));
    const __m256i hi = LumaWords8x2(_mm256_loadu_si256(s + 2), _mm256_loadu_si256(s + 3));
    // hadd and pack work per 128-bit lane; put the 4-pixel groups back in order.
    const __m256i y = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), y);
  }
}

TARVEX_TARGET_SSSE3 void ARGBToUVRow_SSSE3(const uint8_t* src_argb, int src_stride_argb,
                                           uint8_t* dst_u, uint8_t* dst_v, int width) {
  const uint8_t* row1 = src_argb + src_stride_argb;
  const __m128i wu = _mm_set1_epi32(kUWeights);
  const __m128i wv = _mm_set1_epi32(kVWeights);
  for (int x = 0; x < width; x += 16) {
    __m128i a[4];
    for (int i = 0; i < 4; ++i) {
      const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * x) + i);
      const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + 4 * x) + i);
      a[i] = _mm_avg_epu8(p0, p1);
    }
    const __m128i c0 = PairAverage(a[0], a[1]);
    const __m128i c1 = PairAverage(a[2], a[3]);
    const __m128i uv = _mm_packus_epi16(ChromaWords(c0, c1, wu), ChromaWords(c0, c1, wv));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_u + x / 2), uv);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_v + x / 2), _mm_srli_si128(uv, 8));
  }
}

TARVEX_TARGET_AVX2 void ARGBToUVRow_AVX2(const uint8_t* src_argb, int src_stride_argb,
                                         uint8_t* dst_u, uint8_t* dst_v, int width) {
  const uint8_t* row1 = src_argb + src_stride_argb;
  const __m256i wu = _mm256_set1_epi32(kUWeights);
  const __m256i wv = _mm256_set1_epi32(kVWeights);
  for (int x = 0; x < width; x += 32) {
    __m256i a[4];
    for (int i = 0; i < 4; ++i) {
      const __m256i p0 =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb + 4 * x) + i);
      const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row1 + 4 * x) + i);
      a[i] = _mm256_avg_epu8(p0, p1);
    }
    const __m256i c0 = PairAverage(a[0], a[1]);
    const __m256i c1 = PairAverage(a[2], a[3]);
    // Lane-wise shuffles leave the outputs as byte pairs alternating between the lanes: lane 0
    // holds U0 U1 U4 U5 ... V0 V1 V4 V5 ..., lane 1 U2 U3 U6 U7 ...; interleave the lanes.
    const __m256i uv = _mm256_packus_epi16(ChromaWords(c0, c1, wu), ChromaWords(c0, c1, wv));
    const __m256i swapped = _mm256_permute4x64_epi64(uv, 0x4E);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_u + x / 2),
                     _mm256_castsi256_si128(_mm256_unpacklo_epi16(uv, swapped)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_v + x / 2),
                     _mm256_castsi256_si128(_mm256_unpackhi_epi16(uv, swapped)));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
