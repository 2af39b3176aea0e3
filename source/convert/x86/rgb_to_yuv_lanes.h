// Internal: the x86 rows of four-byte pixels to Y, U and V, parameterised by their weights and
// offsets. The fixed-matrix kernels pass constants, the Matrix kernels a record's fields; both
// give the reference's bytes for weights within the limits of tarvex/to_yuv.h.
//
// Luma: bytes biased by -128 fit signed multiplies by the unsigned weights; the offset added to
// the 16-bit sum is the reference's plus 128 x the weights (0x7E80 = 0x1080 + 128 x 220 for
// BT.601 limited range), so the wrapped sum is the reference's exactly, read as unsigned.
// Chroma: averaged (or plain) bytes times the signed weights; (S + offset) >> 8 read as an
// unsigned 16-bit value, which for an offset of 0x8000 is floor(S / 256) + 128.
#ifndef TARVEX_SOURCE_CONVERT_X86_RGB_TO_YUV_LANES_H_
#define TARVEX_SOURCE_CONVERT_X86_RGB_TO_YUV_LANES_H_

#include <stddef.h>
#include <stdint.h>

#include "core/x86_target.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace detail {
namespace rgb_lanes {

inline ptrdiff_t At(int x, int bytes) { return static_cast<ptrdiff_t>(x) * bytes; }

TARVEX_TARGET_SSSE3 inline __m128i LumaWords(__m128i p0, __m128i p1, __m128i weights,
                                             __m128i offset) {
  const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i m0 = _mm_maddubs_epi16(weights, _mm_xor_si128(p0, bias));
  const __m128i m1 = _mm_maddubs_epi16(weights, _mm_xor_si128(p1, bias));
  return _mm_srli_epi16(_mm_add_epi16(_mm_hadd_epi16(m0, m1), offset), 8);
}
TARVEX_TARGET_AVX2 inline __m256i LumaWords(__m256i p0, __m256i p1, __m256i weights,
                                            __m256i offset) {
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i m0 = _mm256_maddubs_epi16(weights, _mm256_xor_si256(p0, bias));
  const __m256i m1 = _mm256_maddubs_epi16(weights, _mm256_xor_si256(p1, bias));
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_hadd_epi16(m0, m1), offset), 8);
}

TARVEX_TARGET_SSSE3 inline __m128i ChromaWords(__m128i c0, __m128i c1, __m128i weights,
                                               __m128i offset) {
  const __m128i s = _mm_hadd_epi16(_mm_maddubs_epi16(c0, weights), _mm_maddubs_epi16(c1, weights));
  return _mm_srli_epi16(_mm_add_epi16(s, offset), 8);
}
TARVEX_TARGET_AVX2 inline __m256i ChromaWords(__m256i c0, __m256i c1, __m256i weights,
                                              __m256i offset) {
  const __m256i s =
      _mm256_hadd_epi16(_mm256_maddubs_epi16(c0, weights), _mm256_maddubs_epi16(c1, weights));
  return _mm256_srli_epi16(_mm256_add_epi16(s, offset), 8);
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

// ---- Rows: 16 pixels a step (128-bit), 32 (256-bit) ---------------------------------------
TARVEX_TARGET_SSSE3 inline void LumaRow(const uint8_t* src, uint8_t* dst_y, int width,
                                        __m128i w, __m128i o) {
  for (int x = 0; x < width; x += 16) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src + At(x, 4));
    const __m128i lo = LumaWords(_mm_loadu_si128(s), _mm_loadu_si128(s + 1), w, o);
    const __m128i hi = LumaWords(_mm_loadu_si128(s + 2), _mm_loadu_si128(s + 3), w, o);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + x), _mm_packus_epi16(lo, hi));
  }
}
TARVEX_TARGET_AVX2 inline void LumaRow(const uint8_t* src, uint8_t* dst_y, int width, __m256i w,
                                       __m256i o) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  for (int x = 0; x < width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src + At(x, 4));
    const __m256i lo = LumaWords(_mm256_loadu_si256(s), _mm256_loadu_si256(s + 1), w, o);
    const __m256i hi = LumaWords(_mm256_loadu_si256(s + 2), _mm256_loadu_si256(s + 3), w, o);
    // hadd and pack work per 128-bit lane; put the 4-pixel groups back in order.
    const __m256i y = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), y);
  }
}

// Two rows, 2x2 averages: 8 U and 8 V bytes a step (16 and 16 for the 256-bit form).
TARVEX_TARGET_SSSE3 inline void ChromaRow(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst_u,
                                          uint8_t* dst_v, int width, __m128i wu, __m128i wv,
                                          __m128i o) {
  const uint8_t* row1 = src + src_stride;
  for (int x = 0; x < width; x += 16) {
    __m128i a[4];
    for (int i = 0; i < 4; ++i) {
      const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + At(x, 4)) + i);
      const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + At(x, 4)) + i);
      a[i] = _mm_avg_epu8(p0, p1);
    }
    const __m128i c0 = PairAverage(a[0], a[1]);
    const __m128i c1 = PairAverage(a[2], a[3]);
    const __m128i uv = _mm_packus_epi16(ChromaWords(c0, c1, wu, o), ChromaWords(c0, c1, wv, o));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_u + x / 2), uv);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_v + x / 2), _mm_srli_si128(uv, 8));
  }
}
TARVEX_TARGET_AVX2 inline void ChromaRow(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst_u,
                                         uint8_t* dst_v, int width, __m256i wu, __m256i wv,
                                         __m256i o) {
  const uint8_t* row1 = src + src_stride;
  for (int x = 0; x < width; x += 32) {
    __m256i a[4];
    for (int i = 0; i < 4; ++i) {
      const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + At(x, 4)) + i);
      const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row1 + At(x, 4)) + i);
      a[i] = _mm256_avg_epu8(p0, p1);
    }
    const __m256i c0 = PairAverage(a[0], a[1]);
    const __m256i c1 = PairAverage(a[2], a[3]);
    // Lane-wise shuffles leave the outputs as byte pairs alternating between the lanes: lane 0
    // holds U0 U1 U4 U5 ... V0 V1 V4 V5 ..., lane 1 U2 U3 U6 U7 ...; interleave the lanes.
    const __m256i uv =
        _mm256_packus_epi16(ChromaWords(c0, c1, wu, o), ChromaWords(c0, c1, wv, o));
    const __m256i swapped = _mm256_permute4x64_epi64(uv, 0x4E);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_u + x / 2),
                     _mm256_castsi256_si128(_mm256_unpacklo_epi16(uv, swapped)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_v + x / 2),
                     _mm256_castsi256_si128(_mm256_unpackhi_epi16(uv, swapped)));
  }
}

// Every pixel's own U and V: the pixels go where the averaged pairs go in ChromaRow.
TARVEX_TARGET_SSSE3 inline void Chroma444Row(const uint8_t* src, uint8_t* dst_u, uint8_t* dst_v,
                                             int width, __m128i wu, __m128i wv, __m128i o) {
  for (int x = 0; x < width; x += 16) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src + At(x, 4));
    const __m128i p0 = _mm_loadu_si128(s), p1 = _mm_loadu_si128(s + 1);
    const __m128i p2 = _mm_loadu_si128(s + 2), p3 = _mm_loadu_si128(s + 3);
    const __m128i u = _mm_packus_epi16(ChromaWords(p0, p1, wu, o), ChromaWords(p2, p3, wu, o));
    const __m128i v = _mm_packus_epi16(ChromaWords(p0, p1, wv, o), ChromaWords(p2, p3, wv, o));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_u + x), u);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_v + x), v);
  }
}
TARVEX_TARGET_AVX2 inline void Chroma444Row(const uint8_t* src, uint8_t* dst_u, uint8_t* dst_v,
                                            int width, __m256i wu, __m256i wv, __m256i o) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  for (int x = 0; x < width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src + At(x, 4));
    const __m256i p0 = _mm256_loadu_si256(s), p1 = _mm256_loadu_si256(s + 1);
    const __m256i p2 = _mm256_loadu_si256(s + 2), p3 = _mm256_loadu_si256(s + 3);
    // As the luma row: lane-wise hadd and pack, then the 4-pixel groups back in order.
    const __m256i u = _mm256_permutevar8x32_epi32(
        _mm256_packus_epi16(ChromaWords(p0, p1, wu, o), ChromaWords(p2, p3, wu, o)), order);
    const __m256i v = _mm256_permutevar8x32_epi32(
        _mm256_packus_epi16(ChromaWords(p0, p1, wv, o), ChromaWords(p2, p3, wv, o)), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_u + x), u);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_v + x), v);
  }
}

}  // namespace rgb_lanes
}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_X86

#endif  // TARVEX_SOURCE_CONVERT_X86_RGB_TO_YUV_LANES_H_
