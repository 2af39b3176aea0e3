// Internal: the 512-bit arithmetic of the 8-bit YUV-to-RGB kernels, the same steps as
// yuv_simd.h (luma y x 257 times the gain, chroma pairs less 128 times the factor bytes,
// saturating sums, shift by 6, unsigned pack), 32 pixels a register.
//
// Pixel order: 128-bit lane k holds pixels 4k..4k+3 and 16+4k..16+4k+3, so the in-lane packs
// and interleaves leave pixels 0-15 in the first 64-byte store and 16-31 in the second. The
// inputs reach that order with one dword permute of their 32 bytes (GroupOrder).
#ifndef TARVEX_SOURCE_CONVERT_X86_YUV_SIMD_AVX512_H_
#define TARVEX_SOURCE_CONVERT_X86_YUV_SIMD_AVX512_H_

#include <stddef.h>
#include <stdint.h>

#include "convert/x86/yuv_simd.h"
#include "core/x86_target.h"
#include "tarvex/to_rgb.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace detail {
namespace yuv_simd {

struct Matrix512 {
  __m512i b, g, r, gain, bias;
};

// Each 32-byte field of the record, twice.
TARVEX_TARGET_AVX512BW inline __m512i Field512(const uint8_t* p) {
  return _mm512_broadcast_i64x4(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}
TARVEX_TARGET_AVX512BW inline Matrix512 LoadMatrix512(const YuvMatrixConstants* m) {
  return Matrix512{Field512(TARVEX_FIELD(m, uvCoefB)), Field512(TARVEX_FIELD(m, uvCoefG)),
                   Field512(TARVEX_FIELD(m, uvCoefR)), Field512(TARVEX_FIELD(m, yGain)),
                   Field512(TARVEX_FIELD(m, yBias))};
}

// Four-byte groups k and 4 + k of 32 bytes into the low 8 bytes of lane k.
TARVEX_TARGET_AVX512BW inline __m512i GroupOrder(__m256i v) {
  const __m512i order = _mm512_setr_epi32(0, 4, 0, 4, 1, 5, 1, 5, 2, 6, 2, 6, 3, 7, 3, 7);
  return _mm512_permutexvar_epi32(order, _mm512_zextsi256_si512(v));
}
TARVEX_TARGET_AVX512BW inline __m256i Load256At(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
// 32 luma bytes as words y x 257.
TARVEX_TARGET_AVX512BW inline __m512i Luma32(const uint8_t* y) {
  const __m512i v = GroupOrder(Load256At(y));
  return _mm512_unpacklo_epi8(v, v);
}
// 16 (U, V) byte pairs, each doubled for its two pixels.
TARVEX_TARGET_AVX512BW inline __m512i SpreadPairs32(__m256i pairs) {
  const __m512i v = GroupOrder(pairs);
  return _mm512_unpacklo_epi16(v, v);
}
// 16 U and 16 V bytes as their 16 (U, V) pairs in order.
TARVEX_TARGET_AVX512BW inline __m256i Pairs16(const uint8_t* u, const uint8_t* v) {
  const __m128i uu = Load128(u), vv = Load128(v);
  return _mm256_set_m128i(_mm_unpackhi_epi8(uu, vv), _mm_unpacklo_epi8(uu, vv));
}
// 32 U and 32 V bytes as one pair per pixel.
TARVEX_TARGET_AVX512BW inline __m512i PairsPerPixel32(__m256i u, __m256i v) {
  return _mm512_unpacklo_epi8(GroupOrder(u), GroupOrder(v));
}

TARVEX_TARGET_AVX512BW inline void StorePixels(__m512i b, __m512i g, __m512i r, uint8_t* dst) {
  const __m512i br = _mm512_packus_epi16(_mm512_srai_epi16(b, 6), _mm512_srai_epi16(r, 6));
  const __m512i ga = _mm512_packus_epi16(_mm512_srai_epi16(g, 6), _mm512_set1_epi16(255));
  const __m512i bg = _mm512_unpacklo_epi8(br, ga);
  const __m512i ra = _mm512_unpackhi_epi8(br, ga);
  _mm512_storeu_si512(reinterpret_cast<void*>(dst), _mm512_unpacklo_epi16(bg, ra));
  _mm512_storeu_si512(reinterpret_cast<void*>(dst + 64), _mm512_unpackhi_epi16(bg, ra));
}

// y16: luma words; uv: one unsigned (U, V) byte pair per pixel. Blue, green and red words of
// 32 pixels, 6 fraction bits, saturated.
struct Sums512 {
  __m512i b, g, r;
};
TARVEX_TARGET_AVX512BW inline Sums512 YuvSums(__m512i y16, __m512i uv, const Matrix512& m) {
  const __m512i ys = _mm512_add_epi16(_mm512_mulhi_epu16(y16, m.gain), m.bias);
  const __m512i c = _mm512_xor_si512(uv, _mm512_set1_epi8(static_cast<char>(0x80)));
  return Sums512{_mm512_adds_epi16(ys, _mm512_maddubs_epi16(m.b, c)),
                 _mm512_subs_epi16(ys, _mm512_maddubs_epi16(m.g, c)),
                 _mm512_adds_epi16(ys, _mm512_maddubs_epi16(m.r, c))};
}
TARVEX_TARGET_AVX512BW inline void YuvPixels(__m512i y16, __m512i uv, const Matrix512& m,
                                             uint8_t* dst) {
  const Sums512 s = YuvSums(y16, uv, m);
  StorePixels(s.b, s.g, s.r, dst);
}

// The chroma products of a row pair, computed once: uv as for YuvSums.
struct Chroma512 {
  __m512i b, g, r;
};
TARVEX_TARGET_AVX512BW inline Chroma512 ChromaProducts(__m512i uv, const Matrix512& m) {
  const __m512i c = _mm512_xor_si512(uv, _mm512_set1_epi8(static_cast<char>(0x80)));
  return Chroma512{_mm512_maddubs_epi16(m.b, c), _mm512_maddubs_epi16(m.g, c),
                   _mm512_maddubs_epi16(m.r, c)};
}
// YuvSums with the chroma products given.
TARVEX_TARGET_AVX512BW inline Sums512 YuvSums(__m512i y16, const Chroma512& c,
                                              const Matrix512& m) {
  const __m512i ys = _mm512_add_epi16(_mm512_mulhi_epu16(y16, m.gain), m.bias);
  return Sums512{_mm512_adds_epi16(ys, c.b), _mm512_subs_epi16(ys, c.g),
                 _mm512_adds_epi16(ys, c.r)};
}
TARVEX_TARGET_AVX512BW inline void YuvPixels(__m512i y16, const Chroma512& c, const Matrix512& m,
                                             uint8_t* dst) {
  const Sums512 s = YuvSums(y16, c, m);
  StorePixels(s.b, s.g, s.r, dst);
}

// 32 alpha bytes as words, in the pixel order above.
TARVEX_TARGET_AVX512BW inline __m512i Alpha32(const uint8_t* a) {
  return _mm512_unpacklo_epi8(GroupOrder(Load256At(a)), _mm512_setzero_si512());
}
// StorePixels with each pixel's own alpha (words) in place of 255.
TARVEX_TARGET_AVX512BW inline void StorePixelsAlpha(__m512i b, __m512i g, __m512i r, __m512i a,
                                                    uint8_t* dst) {
  const __m512i br = _mm512_packus_epi16(_mm512_srai_epi16(b, 6), _mm512_srai_epi16(r, 6));
  const __m512i ga = _mm512_packus_epi16(_mm512_srai_epi16(g, 6), a);
  const __m512i bg = _mm512_unpacklo_epi8(br, ga);
  const __m512i ra = _mm512_unpackhi_epi8(br, ga);
  _mm512_storeu_si512(reinterpret_cast<void*>(dst), _mm512_unpacklo_epi16(bg, ra));
  _mm512_storeu_si512(reinterpret_cast<void*>(dst + 64), _mm512_unpackhi_epi16(bg, ra));
}

}  // namespace yuv_simd
}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_X86

#endif  // TARVEX_SOURCE_CONVERT_X86_YUV_SIMD_AVX512_H_
