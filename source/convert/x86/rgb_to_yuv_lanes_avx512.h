// Internal: the 512-bit rows of four-byte pixels to Y, U and V, with the arithmetic of
// rgb_to_yuv_lanes.h (same biases, offsets and 16-bit wrapping), 32 pixels a step.
//
// AVX-512 has no horizontal add: each pixel's two products from the multiply-add are summed
// inside its own dword (low word plus high word, wrapping at 16 bits as the hadd of the
// narrower rows does), so every pixel's result lands in byte 1 of its dword. Dwords stay in
// pixel order throughout, so a truncating narrow (vpmovdb) gives the bytes in order.
#ifndef TARVEX_SOURCE_CONVERT_X86_RGB_TO_YUV_LANES_AVX512_H_
#define TARVEX_SOURCE_CONVERT_X86_RGB_TO_YUV_LANES_AVX512_H_

#include <stddef.h>
#include <stdint.h>

#include "convert/x86/rgb_to_yuv_lanes.h"
#include "core/x86_target.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace detail {
namespace rgb_lanes {

TARVEX_TARGET_AVX512BW inline __m512i Load512(const uint8_t* p) {
  return _mm512_loadu_si512(reinterpret_cast<const void*>(p));
}

// 16 results, one per dword, from the multiply-add words of 16 pixels: byte 1 of
// (low word + high word + offset), as a 16-bit value shifted right by 8.
TARVEX_TARGET_AVX512BW inline __m128i NarrowSums(__m512i m, __m512i offset) {
  const __m512i s = _mm512_add_epi16(_mm512_add_epi16(m, _mm512_srli_epi32(m, 16)), offset);
  return _mm512_cvtepi32_epi8(_mm512_srli_epi32(s, 8));
}

// Luma of 16 pixels: unsigned weights times the bytes biased by -128 (see rgb_to_yuv_lanes.h).
TARVEX_TARGET_AVX512BW inline __m128i Luma16(__m512i p, __m512i weights, __m512i offset) {
  const __m512i bias = _mm512_set1_epi8(static_cast<char>(0x80));
  return NarrowSums(_mm512_maddubs_epi16(weights, _mm512_xor_si512(p, bias)), offset);
}
// Chroma of 16 (averaged) pixels: the bytes unsigned, the weights signed.
TARVEX_TARGET_AVX512BW inline __m128i Chroma16(__m512i c, __m512i weights, __m512i offset) {
  return NarrowSums(_mm512_maddubs_epi16(c, weights), offset);
}

TARVEX_TARGET_AVX512BW inline void LumaRow(const uint8_t* src, uint8_t* dst_y, int width,
                                           __m512i w, __m512i o) {
  for (int x = 0; x < width; x += 32) {
    const uint8_t* s = src + At(x, 4);
    const __m128i lo = Luma16(Load512(s), w, o);
    const __m128i hi = Luma16(Load512(s + 64), w, o);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), _mm256_set_m128i(hi, lo));
  }
}

// Two rows, 2x2 averages: 16 U and 16 V bytes a step. The even and odd pixels of the averaged
// rows are gathered in order across the whole register, then averaged as the reference's
// rounded pairs.
TARVEX_TARGET_AVX512BW inline void ChromaRow(const uint8_t* src, ptrdiff_t src_stride,
                                             uint8_t* dst_u, uint8_t* dst_v, int width,
                                             __m512i wu, __m512i wv, __m512i o) {
  const uint8_t* row1 = src + src_stride;
  const __m512i even = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                         30);
  const __m512i odd = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29,
                                        31);
  for (int x = 0; x < width; x += 32) {
    const ptrdiff_t at = At(x, 4);
    const __m512i a0 = _mm512_avg_epu8(Load512(src + at), Load512(row1 + at));
    const __m512i a1 = _mm512_avg_epu8(Load512(src + at + 64), Load512(row1 + at + 64));
    const __m512i c = _mm512_avg_epu8(_mm512_permutex2var_epi32(a0, even, a1),
                                      _mm512_permutex2var_epi32(a0, odd, a1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_u + x / 2), Chroma16(c, wu, o));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_v + x / 2), Chroma16(c, wv, o));
  }
}

// Every pixel's own U and V.
TARVEX_TARGET_AVX512BW inline void Chroma444Row(const uint8_t* src, uint8_t* dst_u,
                                                uint8_t* dst_v, int width, __m512i wu,
                                                __m512i wv, __m512i o) {
  for (int x = 0; x < width; x += 32) {
    const uint8_t* s = src + At(x, 4);
    const __m512i p0 = Load512(s), p1 = Load512(s + 64);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_u + x),
                        _mm256_set_m128i(Chroma16(p1, wu, o), Chroma16(p0, wu, o)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_v + x),
                        _mm256_set_m128i(Chroma16(p1, wv, o), Chroma16(p0, wv, o)));
  }
}

// ---- With the byte dot product and byte permutes ------------------------------------------
// vpdpbusd sums each pixel's four products exactly into its dword, on top of the offset; the
// low 16 bits are those of the wrapping 16-bit sums above, so byte 1 is the same result. One
// byte permute gathers byte 1 of the 32 dwords of two registers in order.

TARVEX_TARGET_AVX512VNNI inline __m256i Byte1Of(__m512i lo, __m512i hi) {
  // Byte i of the index is 4i + 1 (i < 32); from 64 on it reaches into `hi`.
  const __m512i index = _mm512_add_epi8(
      _mm512_slli_epi32(_mm512_setr_epi32(0x03020100, 0x07060504, 0x0B0A0908, 0x0F0E0D0C,
                                          0x13121110, 0x17161514, 0x1B1A1918, 0x1F1E1D1C, 0,
                                          0, 0, 0, 0, 0, 0, 0),
                        2),
      _mm512_set1_epi8(1));
  return _mm512_castsi512_si256(_mm512_permutex2var_epi8(lo, index, hi));
}

TARVEX_TARGET_AVX512VNNI inline void LumaRowVnni(const uint8_t* src, uint8_t* dst_y, int width,
                                                 __m512i w, __m512i o) {
  const __m512i bias = _mm512_set1_epi8(static_cast<char>(0x80));
  for (int x = 0; x < width; x += 32) {
    const uint8_t* s = src + At(x, 4);
    const __m512i lo = _mm512_dpbusd_epi32(o, w, _mm512_xor_si512(Load512(s), bias));
    const __m512i hi = _mm512_dpbusd_epi32(o, w, _mm512_xor_si512(Load512(s + 64), bias));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), Byte1Of(lo, hi));
  }
}

TARVEX_TARGET_AVX512VNNI inline void ChromaRowVnni(const uint8_t* src, ptrdiff_t src_stride,
                                                   uint8_t* dst_u, uint8_t* dst_v, int width,
                                                   __m512i wu, __m512i wv, __m512i o) {
  const uint8_t* row1 = src + src_stride;
  const __m512i even = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                         30);
  const __m512i odd = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29,
                                        31);
  for (int x = 0; x < width; x += 32) {
    const ptrdiff_t at = At(x, 4);
    const __m512i a0 = _mm512_avg_epu8(Load512(src + at), Load512(row1 + at));
    const __m512i a1 = _mm512_avg_epu8(Load512(src + at + 64), Load512(row1 + at + 64));
    const __m512i c = _mm512_avg_epu8(_mm512_permutex2var_epi32(a0, even, a1),
                                      _mm512_permutex2var_epi32(a0, odd, a1));
    // The first 16 bytes are the U row's, the next 16 the V row's.
    const __m256i uv = Byte1Of(_mm512_dpbusd_epi32(o, c, wu), _mm512_dpbusd_epi32(o, c, wv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_u + x / 2), _mm256_castsi256_si128(uv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_v + x / 2),
                     _mm256_extracti128_si256(uv, 1));
  }
}

TARVEX_TARGET_AVX512VNNI inline void Chroma444RowVnni(const uint8_t* src, uint8_t* dst_u,
                                                      uint8_t* dst_v, int width, __m512i wu,
                                                      __m512i wv, __m512i o) {
  for (int x = 0; x < width; x += 32) {
    const uint8_t* s = src + At(x, 4);
    const __m512i p0 = Load512(s), p1 = Load512(s + 64);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_u + x),
                        Byte1Of(_mm512_dpbusd_epi32(o, p0, wu), _mm512_dpbusd_epi32(o, p1, wu)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_v + x),
                        Byte1Of(_mm512_dpbusd_epi32(o, p0, wv), _mm512_dpbusd_epi32(o, p1, wv)));
  }
}

}  // namespace rgb_lanes
}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_X86

#endif  // TARVEX_SOURCE_CONVERT_X86_RGB_TO_YUV_LANES_AVX512_H_
