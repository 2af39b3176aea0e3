// x86 kernels: 8-bit YUV rows to ARGB on 16-bit lanes, byte-identical to the reference (the
// arithmetic is in yuv_simd.h).
#include <stddef.h>

#include "convert/x86/yuv_simd.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

namespace {

// 64 bytes of packed 4:2:2 (16 pixels, 4 bytes per pair) into the kernels' pixel order; each
// lane then holds 8 pixels for the in-lane shuffles.
TARVEX_TARGET_AVX2 inline __m256i Packed16(const uint8_t* src) {
  // Dwords 0, 1, 4, 5 go to the low lane and 2, 3, 6, 7 to the high one. At two pixels a dword,
  // the low lane gets pixels 0-3 and 8-11 and the high lane 4-7 and 12-15, so in-lane unpacks of
  // the low halves give pixels 0-7 in a row, and of the high halves 8-15.
  return _mm256_permutevar8x32_epi32(Load256(src), _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
}

// A shuffle of 16 packed 4:2:2 bytes (8 pixels a 128-bit lane) that picks bytes a0..a3 of each
// 4-byte group.
TARVEX_TARGET_SSE2 inline __m128i GroupShuffle(char a0, char a1, char a2, char a3) {
  // Offsets must lie in 0..3 so that the last group's a + 12 stays within 15; a shuffle index with
  // its top bit set would zero the byte instead. For (0, 0, 2, 2) the mask runs 0, 0, 2, 2, 4, 4,
  // 6, 6 and so on up to 14, 14.
  return _mm_setr_epi8(a0, a1, a2, a3, static_cast<char>(a0 + 4), static_cast<char>(a1 + 4),
                       static_cast<char>(a2 + 4), static_cast<char>(a3 + 4),
                       static_cast<char>(a0 + 8), static_cast<char>(a1 + 8),
                       static_cast<char>(a2 + 8), static_cast<char>(a3 + 8),
                       static_cast<char>(a0 + 12), static_cast<char>(a1 + 12),
                       static_cast<char>(a2 + 12), static_cast<char>(a3 + 12));
}

// Four (V, U) pairs to (U, V), each doubled for its two pixels.
TARVEX_TARGET_SSE2 inline __m128i SwapAndDoublePairs() {
  // Bytes V0 U0 V1 U1 come out as U0 V0 U0 V0 U1 V1 U1 V1. The indices stop at 7, so the four
  // pairs must sit in the low 8 bytes of a lane.
  return _mm_setr_epi8(1, 0, 1, 0, 3, 2, 3, 2, 5, 4, 5, 4, 7, 6, 7, 6);
}

// Packed 4:2:2 with luma at byte y0 and y0 + 2 of each group, U at u0 and V at u0 + 2.
TARVEX_TARGET_SSSE3 inline void Packed422Row128(const uint8_t* src, uint8_t* dst,
                                                const YuvMatrixConstants* yuvconstants,
                                                int width, char y0, char u0) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  // With y0 = 0 and u0 = 1 (YUY2), luma is at 0 and 2, U at 1 and V at 3. With y0 = 1 and u0 = 0
  // (UYVY), luma is at 1 and 3, U at 0 and V at 2.
  const char y1 = static_cast<char>(y0 + 2), v0 = static_cast<char>(u0 + 2);
  // Taking each luma byte twice fills both halves of a 16-bit lane, which makes Y x 257: 16
  // becomes 0x1010 = 4112. The record's gain carries the matching 1 / 257.
  const __m128i luma = GroupShuffle(y0, y0, y1, y1);
  // Both pixels of a group get the same U, V pair; chroma is repeated, not interpolated.
  const __m128i chroma = GroupShuffle(u0, v0, u0, v0);
  // Steps are whole blocks: width 10 runs x = 0 and x = 8, reading 32 source bytes and writing 64.
  // Both buffers need room for the width rounded up to 8; a width of zero writes nothing.
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i p = Load128(src + 2 * x);
    YuvPixels(_mm_shuffle_epi8(p, luma), _mm_shuffle_epi8(p, chroma), m, dst + 4 * x);
  }
}

// The 16-pixel form of Packed422Row128, with the same y0 and u0 meaning; here the buffers need
// room for the width rounded up to 16.
TARVEX_TARGET_AVX2 inline void Packed422Row256(const uint8_t* src, uint8_t* dst,
                                               const YuvMatrixConstants* yuvconstants,
                                               int width, char y0, char u0) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  const char y1 = static_cast<char>(y0 + 2), v0 = static_cast<char>(u0 + 2);
  // The AVX2 byte shuffle looks up within each 128-bit lane, so the 16-byte mask is repeated for
  // both lanes instead of running on to index 31.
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
    // 4:4:4 has one chroma sample per pixel, so plain interleaving already gives a U, V pair for
    // each of the 8 pixels and nothing is doubled.
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x), Load64(src_v + x));
    YuvPixels(Luma8(src_y + x), uv, m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I444ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Luma and chroma must reach YuvPixels in the same lane order, since they are combined
    // position by position.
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
    // Four U and four V samples serve 8 pixels. x is a multiple of 8, so x / 2 is exact: x = 8
    // reads chroma from offset 4.
    const __m128i uv = _mm_unpacklo_epi8(Load32(src_u + x / 2), Load32(src_v + x / 2));
    // Unpacking the pairs with themselves as 16-bit units doubles them: U0 V0 U0 V0 U1 V1 U1 V1,
    // one pair per pixel.
    YuvPixels(Luma8(src_y + x), _mm_unpacklo_epi16(uv, uv), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I422ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Eight pairs fill 128 bits; SpreadPairs then widens them to one pair for each of the 16
    // pixels.
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2));
    YuvPixels(Luma16(src_y + x), SpreadPairs(uv), m, dst_argb + 4 * x);
  }
}

// The two rows of a 4:2:0 pair share their chroma: its spread, bias and three products are
// computed once per 8 (16) columns and added to both rows' luma.
TARVEX_TARGET_SSSE3 void I420ToARGBRowPair_SSSE3(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                                 const uint8_t* src_u, const uint8_t* src_v,
                                                 uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                                 const YuvMatrixConstants* yuvconstants,
                                                 int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  // Flipping the top bit of a byte subtracts 128 when the result is read as signed: 0 becomes
  // -128, 128 becomes 0 and 255 becomes 127.
  const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = _mm_unpacklo_epi8(Load32(src_u + x / 2), Load32(src_v + x / 2));
    const __m128i c = _mm_xor_si128(_mm_unpacklo_epi16(uv, uv), bias);
    // maddubs reads its first operand as unsigned bytes and its second as signed, so the biased
    // chroma must come second. Swapped, negative chroma would be taken as large positive values
    // and factors of 128 and up as negative.
    const __m128i cb = _mm_maddubs_epi16(m.b, c);
    const __m128i cg = _mm_maddubs_epi16(m.g, c);
    const __m128i cr = _mm_maddubs_epi16(m.r, c);
    // Both rows are read and written on every call, so a lone last row of an odd-height image does
    // not fit this kernel. The strides are signed, so a negative one steps to the row at the lower
    // address.
    for (ptrdiff_t row = 0; row < 2; ++row) {
      const __m128i ys = ScaledLuma(Luma8(src_y + row * src_stride_y + x), m);
      // Saturation matters here: with the BT.601 limited table, Y = 255 and U = 255 give 17836 +
      // 16256 = 34092, beyond 16 bits signed. Held at 32767 the blue still clamps to 255; wrapped,
      // it would turn negative and end as 0.
      StorePixels(_mm_adds_epi16(ys, cb), _mm_subs_epi16(ys, cg), _mm_adds_epi16(ys, cr),
                  dst_argb + row * dst_stride_argb + 4 * x);
    }
  }
}
TARVEX_TARGET_AVX2 void I420ToARGBRowPair_AVX2(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                               const uint8_t* src_u, const uint8_t* src_v,
                                               uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                               const YuvMatrixConstants* yuvconstants,
                                               int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2));
    // The bias is applied after spreading, so one XOR covers the pairs of all 16 pixels, and both
    // rows reuse the products made from it.
    const __m256i c = _mm256_xor_si256(SpreadPairs(uv), bias);
    const __m256i cb = _mm256_maddubs_epi16(m.b, c);
    const __m256i cg = _mm256_maddubs_epi16(m.g, c);
    const __m256i cr = _mm256_maddubs_epi16(m.r, c);
    for (ptrdiff_t row = 0; row < 2; ++row) {
      const __m256i ys = ScaledLuma(Luma16(src_y + row * src_stride_y + x), m);
      // Green subtracts its product because the record holds its U and V factors as positive
      // numbers; blue and red add theirs.
      StorePixels(_mm256_adds_epi16(ys, cb), _mm256_subs_epi16(ys, cg),
                  _mm256_adds_epi16(ys, cr), dst_argb + row * dst_stride_argb + 4 * x);
    }
  }
}

TARVEX_TARGET_SSSE3 void NV12ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_uv,
                                             uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    // A U, V pair takes two bytes and covers two pixels, so the chroma byte offset equals x, with
    // no halving as in the planar kernels.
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
    // One shuffle does both the swap and the doubling, replacing the 16-bit unpack that NV12 uses.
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
    // The mask reads bytes 0-7 of each lane, so SplitOrder has to leave four pairs in each low
    // half: 0, 1, 4, 5 in the low lane and 2, 3, 6, 7 in the high one, to match the luma.
    YuvPixels(Luma16(src_y + x), _mm256_shuffle_epi8(vu, swap), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSSE3 void YUY2ToARGBRow_SSSE3(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  // Groups are Y0 U Y1 V, so luma starts at byte 0 and U at byte 1.
  Packed422Row128(src_yuy2, dst_argb, yuvconstants, width, 0, 1);
}

TARVEX_TARGET_AVX2 void YUY2ToARGBRow_AVX2(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  Packed422Row256(src_yuy2, dst_argb, yuvconstants, width, 0, 1);
}

TARVEX_TARGET_SSSE3 void UYVYToARGBRow_SSSE3(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  // Groups are U Y0 V Y1, so luma starts at byte 1 and U at byte 0.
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
    // The high half of the product is the luma with 6 fraction bits. In limited range, Y = 16
    // gives 1191 - 1160 = 31, which shifts down to 0, and Y = 235 gives 17506 - 1160 = 16346,
    // which shifts to 255. A plain add is enough, as these sums stay within 16 bits signed.
    const __m128i ys = _mm_add_epi16(_mm_mulhi_epu16(Luma8(src_y + x), gain), bias);
    StorePixels(ys, ys, ys, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I400ToARGBRow_AVX2(const uint8_t* src_y, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  // The record repeats gain and bias 16 times, which fills a whole 256-bit register; the SSE2 form
  // uses the first eight.
  const __m256i gain = Load256(TARVEX_FIELD(yuvconstants, yGain));
  const __m256i bias = Load256(TARVEX_FIELD(yuvconstants, yBias));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i ys = _mm256_add_epi16(_mm256_mulhi_epu16(Luma16(src_y + x), gain), bias);
    StorePixels(ys, ys, ys, dst_argb + 4 * x);
  }
}

// Copies grey unchanged into blue, green and red with alpha 255. It takes no matrix, so there is
// no range expansion: Y = 16 stays 16.
TARVEX_TARGET_SSE2 void J400ToARGBRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb, int width) {
  const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i y = Load64(src_y + x);
    const __m128i yy = _mm_unpacklo_epi8(y, y);
    const __m128i ya = _mm_unpacklo_epi8(y, alpha);
    // Interleaving the (Y, Y) and (Y, 255) units gives Y Y Y 255 per pixel. The low halves hold
    // pixels 0-3 and the high halves pixels 4-7, stored 16 bytes further on.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x), _mm_unpacklo_epi16(yy, ya));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x + 16),
                     _mm_unpackhi_epi16(yy, ya));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
