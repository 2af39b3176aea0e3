// x86 kernels: 8-bit YUV rows to ARGB on 16-bit lanes, byte-identical to the reference.
//
// Per pixel: luma bytes doubled into words (y x 257) times the gain, high half, plus the bias;
// chroma as (U, V) byte pairs less 128 (signed), multiplied pairwise by the unsigned factor
// bytes; blue and red add, green subtracts, with signed saturation; shift by 6 and pack with
// unsigned saturation. Saturation happens only where the reference clamps as well.
#include <stddef.h>

#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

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
TARVEX_TARGET_SSSE3 inline void YuvPixels(__m128i y16, __m128i uv, const Matrix128& m,
                                          uint8_t* dst) {
  const __m128i ys = ScaledLuma(y16, m);
  const __m128i c = _mm_xor_si128(uv, _mm_set1_epi8(static_cast<char>(0x80)));
  const __m128i b = _mm_adds_epi16(ys, _mm_maddubs_epi16(m.b, c));
  const __m128i g = _mm_subs_epi16(ys, _mm_maddubs_epi16(m.g, c));
  const __m128i r = _mm_adds_epi16(ys, _mm_maddubs_epi16(m.r, c));
  StorePixels(b, g, r, dst);
}
TARVEX_TARGET_AVX2 inline void YuvPixels(__m256i y16, __m256i uv, const Matrix256& m,
                                         uint8_t* dst) {
  const __m256i ys = ScaledLuma(y16, m);
  const __m256i c = _mm256_xor_si256(uv, _mm256_set1_epi8(static_cast<char>(0x80)));
  const __m256i b = _mm256_adds_epi16(ys, _mm256_maddubs_epi16(m.b, c));
  const __m256i g = _mm256_subs_epi16(ys, _mm256_maddubs_epi16(m.g, c));
  const __m256i r = _mm256_adds_epi16(ys, _mm256_maddubs_epi16(m.r, c));
  StorePixels(b, g, r, dst);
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
// 64 bytes of packed 4:2:2 (16 pixels, 4 bytes per pair) into the kernels' pixel order; each
// lane then holds 8 pixels for the in-lane shuffles.
TARVEX_TARGET_AVX2 inline __m256i Packed16(const uint8_t* src) {
  return _mm256_permutevar8x32_epi32(Load256(src), _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
}

// A shuffle of 16 packed 4:2:2 bytes (8 pixels a 128-bit lane) that picks bytes a0..a3 of each
// 4-byte group.
TARVEX_TARGET_SSE2 inline __m128i GroupShuffle(char a0, char a1, char a2, char a3) {
  return _mm_setr_epi8(a0, a1, a2, a3, static_cast<char>(a0 + 4), static_cast<char>(a1 + 4),
                       static_cast<char>(a2 + 4), static_cast<char>(a3 + 4),
                       static_cast<char>(a0 + 8), static_cast<char>(a1 + 8),
                       static_cast<char>(a2 + 8), static_cast<char>(a3 + 8),
                       static_cast<char>(a0 + 12), static_cast<char>(a1 + 12),
                       static_cast<char>(a2 + 12), static_cast<char>(a3 + 12));
}

// Four (V, U) pairs to (U, V), each doubled for its two pixels.
TARVEX_TARGET_SSE2 inline __m128i SwapAndDoublePairs() {
  return _mm_setr_epi8(1, 0, 1, 0, 3, 2, 3, 2, 5, 4, 5, 4, 7, 6, 7, 6);
}

// Packed 4:2:2 with luma at byte y0 and y0 + 2 of each group, U at u0 and V at u0 + 2.
TARVEX_TARGET_SSSE3 inline void Packed422Row128(const uint8_t* src, uint8_t* dst,
                                                const YuvMatrixConstants* yuvconstants,
                                                int width, char y0, char u0) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  const char y1 = static_cast<char>(y0 + 2), v0 = static_cast<char>(u0 + 2);
  const __m128i luma = GroupShuffle(y0, y0, y1, y1);
  const __m128i chroma = GroupShuffle(u0, v0, u0, v0);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i p = Load128(src + 2 * x);
    YuvPixels(_mm_shuffle_epi8(p, luma), _mm_shuffle_epi8(p, chroma), m, dst + 4 * x);
  }
}

TARVEX_TARGET_AVX2 inline void Packed422Row256(const uint8_t* src, uint8_t* dst,
                                               const YuvMatrixConstants* yuvconstants,
                                               int width, char y0, char u0) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  const char y1 = static_cast<char>(y0 + 2), v0 = static_cast<char>(u0 + 2);
  const __m256i luma = _mm256_broadcastsi128_si256(GroupShuffle(y0, y0, y1, y1));
  const __m256i chroma = _mm256_broadcastsi128_si256(GroupShuffle(u0, v0, u0, v0));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i p = Packed16(src + 2 * x);
    YuvPixels(_mm256_shuffle_epi8(p, luma), _mm256_shuffle_epi8(p, chroma), m, dst + 4 * x);
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void I444ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                             const uint8_t* src_v, uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x), Load64(src_v + x));
    YuvPixels(Luma8(src_y + x), uv, m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I444ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    YuvPixels(Luma16(src_y + x), PairsPerPixel(Load128(src_u + x), Load128(src_v + x)), m,
              dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSSE3 void I422ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                             const uint8_t* src_v, uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = _mm_unpacklo_epi8(Load32(src_u + x / 2), Load32(src_v + x / 2));
    YuvPixels(Luma8(src_y + x), _mm_unpacklo_epi16(uv, uv), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I422ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2));
    YuvPixels(Luma16(src_y + x), SpreadPairs(uv), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSSE3 void NV12ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_uv,
                                             uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = Load64(src_uv + x);
    YuvPixels(Luma8(src_y + x), _mm_unpacklo_epi16(uv, uv), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void NV12ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_uv,
                                           uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    YuvPixels(Luma16(src_y + x), SpreadPairs(Load128(src_uv + x)), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSSE3 void NV21ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_vu,
                                             uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  const __m128i swap = SwapAndDoublePairs();
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = _mm_shuffle_epi8(Load64(src_vu + x), swap);
    YuvPixels(Luma8(src_y + x), uv, m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void NV21ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_vu,
                                           uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  const __m256i swap = _mm256_broadcastsi128_si256(SwapAndDoublePairs());
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // In pixel order, then swapped and doubled within each lane.
    const __m256i vu = SplitOrder(Load128(src_vu + x));
    YuvPixels(Luma16(src_y + x), _mm256_shuffle_epi8(vu, swap), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSSE3 void YUY2ToARGBRow_SSSE3(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  Packed422Row128(src_yuy2, dst_argb, yuvconstants, width, 0, 1);
}

TARVEX_TARGET_AVX2 void YUY2ToARGBRow_AVX2(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  Packed422Row256(src_yuy2, dst_argb, yuvconstants, width, 0, 1);
}

TARVEX_TARGET_SSSE3 void UYVYToARGBRow_SSSE3(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  Packed422Row128(src_uyvy, dst_argb, yuvconstants, width, 1, 0);
}

TARVEX_TARGET_AVX2 void UYVYToARGBRow_AVX2(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  Packed422Row256(src_uyvy, dst_argb, yuvconstants, width, 1, 0);
}

// Grey through gain and bias: blue = green = red.
TARVEX_TARGET_SSE2 void I400ToARGBRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const __m128i gain = Load128(TARVEX_FIELD(yuvconstants, yGain));
  const __m128i bias = Load128(TARVEX_FIELD(yuvconstants, yBias));
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i ys = _mm_add_epi16(_mm_mulhi_epu16(Luma8(src_y + x), gain), bias);
    StorePixels(ys, ys, ys, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I400ToARGBRow_AVX2(const uint8_t* src_y, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const __m256i gain = Load256(TARVEX_FIELD(yuvconstants, yGain));
  const __m256i bias = Load256(TARVEX_FIELD(yuvconstants, yBias));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i ys = _mm256_add_epi16(_mm256_mulhi_epu16(Luma16(src_y + x), gain), bias);
    StorePixels(ys, ys, ys, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSE2 void J400ToARGBRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb, int width) {
  const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i y = Load64(src_y + x);
    const __m128i yy = _mm_unpacklo_epi8(y, y);
    const __m128i ya = _mm_unpacklo_epi8(y, alpha);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x), _mm_unpacklo_epi16(yy, ya));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x + 16),
                     _mm_unpackhi_epi16(yy, ya));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
