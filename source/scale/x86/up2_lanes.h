// Internal: lane arithmetic shared by the 2x enlargement kernels of planes and of interleaved
// UV. `Next` is the distance in samples to the same channel of the next pixel (1 for a plane,
// 2 for UV): even = 3a + b and odd = a + 3b for a the samples at p and b those Next further on.
#ifndef TARVEX_SOURCE_ROW_X86_UP2_LANES_H_
#define TARVEX_SOURCE_ROW_X86_UP2_LANES_H_

#include <stdint.h>

#include "core/x86_target.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace x86 {

// ---- 8-bit samples on 16-bit lanes ------------------------------------------------------------

// 8 sums each, by multiply-add of interleaved (a, b) byte pairs.
template <int Next>
TARVEX_TARGET_SSSE3 inline void Sums8Madd(const uint8_t* p, __m128i* even, __m128i* odd) {
  const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + Next));
  const __m128i pairs = _mm_unpacklo_epi8(a, b);
  *even = _mm_maddubs_epi16(pairs, _mm_set1_epi16(0x0103));  // bytes 3, 1
  *odd = _mm_maddubs_epi16(pairs, _mm_set1_epi16(0x0301));   // bytes 1, 3
}

// 16 sums each: lane 0 from samples 0..7, lane 1 from 8..15.
template <int Next>
TARVEX_TARGET_AVX2 inline void Sums8Madd(const uint8_t* p, __m256i* even, __m256i* odd) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + Next));
  const __m256i pairs = _mm256_set_m128i(_mm_unpackhi_epi8(a, b), _mm_unpacklo_epi8(a, b));
  *even = _mm256_maddubs_epi16(pairs, _mm256_set1_epi16(0x0103));
  *odd = _mm256_maddubs_epi16(pairs, _mm256_set1_epi16(0x0301));
}

// (3 * near + far + 8) >> 4 on 16-bit lanes (both sums below 4 * 4096, so no lane overflows).
TARVEX_TARGET_SSE2 inline __m128i Vertical16(__m128i near, __m128i far) {
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(near, _mm_add_epi16(near, near)), far);
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(8)), 4);
}
TARVEX_TARGET_AVX2 inline __m256i Vertical16(__m256i near, __m256i far) {
  const __m256i sum =
      _mm256_add_epi16(_mm256_add_epi16(near, _mm256_add_epi16(near, near)), far);
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(8)), 4);
}

// ---- 16-bit samples on 32-bit lanes -----------------------------------------------------------

TARVEX_TARGET_SSE2 inline __m128i Times3(__m128i v) {
  return _mm_add_epi32(v, _mm_slli_epi32(v, 1));
}
TARVEX_TARGET_AVX2 inline __m256i Times3(__m256i v) {
  return _mm256_add_epi32(v, _mm256_slli_epi32(v, 1));
}

// 4 sums each, widened to 32 bits.
template <int Next>
TARVEX_TARGET_SSE2 inline void Sums16(const uint16_t* p, __m128i* even, __m128i* odd) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i b =
      _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + Next)), zero);
  *even = _mm_add_epi32(Times3(a), b);
  *odd = _mm_add_epi32(a, Times3(b));
}

// 8 sums each.
template <int Next>
TARVEX_TARGET_AVX2 inline void Sums16(const uint16_t* p, __m256i* even, __m256i* odd) {
  const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  const __m256i b =
      _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + Next)));
  *even = _mm256_add_epi32(Times3(a), b);
  *odd = _mm256_add_epi32(a, Times3(b));
}

// Unsigned 32-to-16 pack without SSE4.1: bias into the signed range, pack, unbias.
TARVEX_TARGET_SSE2 inline __m128i PackU32(__m128i lo, __m128i hi) {
  const __m128i bias32 = _mm_set1_epi32(32768);
  const __m128i packed = _mm_packs_epi32(_mm_sub_epi32(lo, bias32), _mm_sub_epi32(hi, bias32));
  return _mm_xor_si128(packed, _mm_set1_epi16(static_cast<short>(0x8000)));
}

// (v + 2^(Shift - 1)) >> Shift.
template <int Shift>
TARVEX_TARGET_SSE2 inline __m128i Round32(__m128i v) {
  return _mm_srli_epi32(_mm_add_epi32(v, _mm_set1_epi32(1 << (Shift - 1))), Shift);
}
template <int Shift>
TARVEX_TARGET_AVX2 inline __m256i Round32(__m256i v) {
  return _mm256_srli_epi32(_mm256_add_epi32(v, _mm256_set1_epi32(1 << (Shift - 1))), Shift);
}

// (3 * near + far + 8) >> 4 on 32-bit lanes.
TARVEX_TARGET_SSE2 inline __m128i Vertical32(__m128i near, __m128i far) {
  return Round32<4>(_mm_add_epi32(Times3(near), far));
}
TARVEX_TARGET_AVX2 inline __m256i Vertical32(__m256i near, __m256i far) {
  return Round32<4>(_mm256_add_epi32(Times3(near), far));
}

}  // namespace x86
}  // namespace tarvex

#endif  // TARVEX_HAS_X86

#endif  // TARVEX_SOURCE_ROW_X86_UP2_LANES_H_
