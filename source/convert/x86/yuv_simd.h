// Internal: the x86 arithmetic of the 8-bit YUV-to-RGB kernels, shared by the ARGB kernels and
// the direct kernels of the other packed layouts.
//
// Per pixel: luma bytes doubled into words (y x 257) times the gain, high half, plus the bias;
// chroma as (U, V) byte pairs less 128 (signed), multiplied pairwise by the unsigned factor
// bytes; blue and red add, green subtracts, with signed saturation; shift by 6 and pack with
// unsigned saturation. Saturation happens only where the reference clamps as well.
#ifndef TARVEX_SOURCE_CONVERT_X86_YUV_SIMD_H_
#define TARVEX_SOURCE_CONVERT_X86_YUV_SIMD_H_

#include <stddef.h>
#include <stdint.h>

#include "core/x86_target.h"
#include "tarvex/to_rgb.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace detail {
namespace yuv_simd {


// The record is read with unaligned loads, so a caller's record of any alignment works.
struct Matrix128 {
  __m128i b, g, r, gain, bias;
};
struct Matrix256 {
  __m256i b, g, r, gain, bias;
};

TARVEX_TARGET_SSE2 inline __m128i Load128(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
TARVEX_TARGET_SSE2 inline __m128i Load64(const void* p) {
  return _mm_loadl_epi64(static_cast<const __m128i*>(p));
}
TARVEX_TARGET_SSE2 inline __m128i Load32(const void* p) {
  int v;
  __builtin_memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(v);
}
TARVEX_TARGET_AVX2 inline __m256i Load256(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

// A caller's record need not be aligned: its fields are reached by byte offset, never through
// a member access of the (32-byte aligned) type.
#define TARVEX_FIELD(m, field) \
  (reinterpret_cast<const uint8_t*>(m) + offsetof(YuvMatrixConstants, field))

TARVEX_TARGET_SSE2 inline Matrix128 LoadMatrix128(const YuvMatrixConstants* m) {
  return Matrix128{Load128(TARVEX_FIELD(m, uvCoefB)), Load128(TARVEX_FIELD(m, uvCoefG)),
                   Load128(TARVEX_FIELD(m, uvCoefR)), Load128(TARVEX_FIELD(m, yGain)),
                   Load128(TARVEX_FIELD(m, yBias))};
}
TARVEX_TARGET_AVX2 inline Matrix256 LoadMatrix256(const YuvMatrixConstants* m) {
  return Matrix256{Load256(TARVEX_FIELD(m, uvCoefB)), Load256(TARVEX_FIELD(m, uvCoefG)),
                   Load256(TARVEX_FIELD(m, uvCoefR)), Load256(TARVEX_FIELD(m, yGain)),
                   Load256(TARVEX_FIELD(m, yBias))};
}

// Scaled luma of 8 (16) pixels from luma words y x 257.
TARVEX_TARGET_SSE2 inline __m128i ScaledLuma(__m128i y16, const Matrix128& m) {
  return _mm_add_epi16(_mm_mulhi_epu16(y16, m.gain), m.bias);
}
TARVEX_TARGET_AVX2 inline __m256i ScaledLuma(__m256i y16, const Matrix256& m) {
  return _mm256_add_epi16(_mm256_mulhi_epu16(y16, m.gain), m.bias);
}

// Stores 8 pixels (16 for the 256-bit form) of B, G, R words (6 fraction bits) as ARGB.
TARVEX_TARGET_SSE2 inline void StorePixels(__m128i b, __m128i g, __m128i r, uint8_t* dst) {
  const __m128i br = _mm_packus_epi16(_mm_srai_epi16(b, 6), _mm_srai_epi16(r, 6));
  const __m128i ga = _mm_packus_epi16(_mm_srai_epi16(g, 6), _mm_set1_epi16(255));
  const __m128i bg = _mm_unpacklo_epi8(br, ga);  // B0 G0 B1 G1 ...
  const __m128i ra = _mm_unpackhi_epi8(br, ga);  // R0 A0 R1 A1 ...
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), _mm_unpackhi_epi16(bg, ra));
}
// The 256-bit kernels hold 16 pixels in the order 0-3, 8-11 | 4-7, 12-15: the in-lane
// interleaves then leave pixels 0-7 in the first store and 8-15 in the second, with no lane
// crossing on the way out.
TARVEX_TARGET_AVX2 inline void StorePixels(__m256i b, __m256i g, __m256i r, uint8_t* dst) {
  const __m256i br = _mm256_packus_epi16(_mm256_srai_epi16(b, 6), _mm256_srai_epi16(r, 6));
  const __m256i ga = _mm256_packus_epi16(_mm256_srai_epi16(g, 6), _mm256_set1_epi16(255));
  const __m256i bg = _mm256_unpacklo_epi8(br, ga);
  const __m256i ra = _mm256_unpackhi_epi8(br, ga);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_unpacklo_epi16(bg, ra));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32), _mm256_unpackhi_epi16(bg, ra));
}

// y16: luma words; uv: one unsigned (U, V) byte pair per pixel.
// Blue, green and red words of 8 (16) pixels, 6 fraction bits, saturated.
struct Sums128 {
  __m128i b, g, r;
};
struct Sums256 {
  __m256i b, g, r;
};
TARVEX_TARGET_SSSE3 inline Sums128 YuvSums(__m128i y16, __m128i uv, const Matrix128& m) {
  const __m128i ys = ScaledLuma(y16, m);
  const __m128i c = _mm_xor_si128(uv, _mm_set1_epi8(static_cast<char>(0x80)));
  return Sums128{_mm_adds_epi16(ys, _mm_maddubs_epi16(m.b, c)),
                 _mm_subs_epi16(ys, _mm_maddubs_epi16(m.g, c)),
                 _mm_adds_epi16(ys, _mm_maddubs_epi16(m.r, c))};
}
TARVEX_TARGET_AVX2 inline Sums256 YuvSums(__m256i y16, __m256i uv, const Matrix256& m) {
  const __m256i ys = ScaledLuma(y16, m);
  const __m256i c = _mm256_xor_si256(uv, _mm256_set1_epi8(static_cast<char>(0x80)));
  return Sums256{_mm256_adds_epi16(ys, _mm256_maddubs_epi16(m.b, c)),
                 _mm256_subs_epi16(ys, _mm256_maddubs_epi16(m.g, c)),
                 _mm256_adds_epi16(ys, _mm256_maddubs_epi16(m.r, c))};
}
// The chroma products of a row pair, computed once: uv as for YuvSums.
struct Chroma256 {
  __m256i b, g, r;
};
TARVEX_TARGET_AVX2 inline Chroma256 ChromaProducts(__m256i uv, const Matrix256& m) {
  const __m256i c = _mm256_xor_si256(uv, _mm256_set1_epi8(static_cast<char>(0x80)));
  return Chroma256{_mm256_maddubs_epi16(m.b, c), _mm256_maddubs_epi16(m.g, c),
                   _mm256_maddubs_epi16(m.r, c)};
}
// YuvSums with the chroma products given.
TARVEX_TARGET_AVX2 inline Sums256 YuvSums(__m256i y16, const Chroma256& c, const Matrix256& m) {
  const __m256i ys = ScaledLuma(y16, m);
  return Sums256{_mm256_adds_epi16(ys, c.b), _mm256_subs_epi16(ys, c.g),
                 _mm256_adds_epi16(ys, c.r)};
}
TARVEX_TARGET_SSSE3 inline void YuvPixels(__m128i y16, __m128i uv, const Matrix128& m,
                                          uint8_t* dst) {
  const Sums128 s = YuvSums(y16, uv, m);
  StorePixels(s.b, s.g, s.r, dst);
}
TARVEX_TARGET_AVX2 inline void YuvPixels(__m256i y16, __m256i uv, const Matrix256& m,
                                         uint8_t* dst) {
  const Sums256 s = YuvSums(y16, uv, m);
  StorePixels(s.b, s.g, s.r, dst);
}

// 8 luma bytes as words y x 257.
TARVEX_TARGET_SSE2 inline __m128i Luma8(const uint8_t* y) {
  const __m128i v = Load64(y);
  return _mm_unpacklo_epi8(v, v);
}
// Dwords 0, 2 to the low half of lane 0 and 1, 3 to the low half of lane 1: four-byte groups
// of 16 bytes into the kernels' pixel order.
TARVEX_TARGET_AVX2 inline __m256i SplitOrder(__m128i v) {
  return _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(v),
                                     _mm256_setr_epi32(0, 2, 0, 2, 1, 3, 1, 3));
}
// 16 luma bytes as words y x 257, in the kernels' pixel order.
TARVEX_TARGET_AVX2 inline __m256i Luma16(const uint8_t* y) {
  const __m256i v = SplitOrder(Load128(y));
  return _mm256_unpacklo_epi8(v, v);
}
// 8 (U, V) pairs, each doubled for its two pixels, in the kernels' pixel order.
TARVEX_TARGET_AVX2 inline __m256i SpreadPairs(__m128i pairs) {
  const __m256i v = SplitOrder(pairs);
  return _mm256_unpacklo_epi16(v, v);
}
// 16 U and 16 V bytes as one pair per pixel, in the kernels' pixel order.
TARVEX_TARGET_AVX2 inline __m256i PairsPerPixel(__m128i u, __m128i v) {
  return _mm256_unpacklo_epi8(SplitOrder(u), SplitOrder(v));
}

// Alpha bytes as words: 8 in order, or 16 in the 256-bit kernels' pixel order.
TARVEX_TARGET_SSE2 inline __m128i Alpha8(const uint8_t* a) {
  return _mm_unpacklo_epi8(Load64(a), _mm_setzero_si128());
}
TARVEX_TARGET_AVX2 inline __m256i Alpha16(const uint8_t* a) {
  return _mm256_unpacklo_epi8(SplitOrder(Load128(a)), _mm256_setzero_si256());
}
// StorePixels with each pixel's own alpha (words) in place of 255.
TARVEX_TARGET_SSE2 inline void StorePixelsAlpha(__m128i b, __m128i g, __m128i r, __m128i a,
                                                uint8_t* dst) {
  const __m128i br = _mm_packus_epi16(_mm_srai_epi16(b, 6), _mm_srai_epi16(r, 6));
  const __m128i ga = _mm_packus_epi16(_mm_srai_epi16(g, 6), a);
  const __m128i bg = _mm_unpacklo_epi8(br, ga);
  const __m128i ra = _mm_unpackhi_epi8(br, ga);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), _mm_unpackhi_epi16(bg, ra));
}
TARVEX_TARGET_AVX2 inline void StorePixelsAlpha(__m256i b, __m256i g, __m256i r, __m256i a,
                                                uint8_t* dst) {
  const __m256i br = _mm256_packus_epi16(_mm256_srai_epi16(b, 6), _mm256_srai_epi16(r, 6));
  const __m256i ga = _mm256_packus_epi16(_mm256_srai_epi16(g, 6), a);
  const __m256i bg = _mm256_unpacklo_epi8(br, ga);
  const __m256i ra = _mm256_unpackhi_epi8(br, ga);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_unpacklo_epi16(bg, ra));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32), _mm256_unpackhi_epi16(bg, ra));
}

}  // namespace yuv_simd
}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_X86

#endif  // TARVEX_SOURCE_CONVERT_X86_YUV_SIMD_H_
