// x86 kernels of the ARGB pixel effects. Every kernel here gives the reference bytes on the
// inputs its driver hands it: the colour matrix's pairwise byte products saturate beyond weights
// of -64..64, so its driver keeps larger weights on the reference; the polynomial evaluates in
// the reference's order (SSE2) or with fused multiply-adds (AVX2), which differ from it only by
// rounding.
#include <string.h>

#include "core/x86_target.h"
#include "tarvex/rows/effects_rows.h"

#if TARVEX_HAS_X86

// The fused multiply-add intrinsics need the fma target as well as avx2. Functions marked with
// this must run just on processors that have both features; checking AVX2 alone is not enough.
#define TARVEX_TARGET_AVX2_FMA __attribute__((target("avx2,fma")))

namespace tarvex {
namespace {

// The four 32-bit weighted sums w0 B + w1 G + w2 R + w3 A of four pixels.
TARVEX_TARGET_SSSE3 inline __m128i WeightedSums(__m128i lo, __m128i hi, __m128i weights) {
  // lo holds pixels 0 and 1 as words, hi pixels 2 and 3. The multiply-add leaves two partial sums
  // per pixel, B with G and R with A, and the horizontal add joins them, so the four results come
  // out in pixel order.
  return _mm_hadd_epi32(_mm_madd_epi16(lo, weights), _mm_madd_epi16(hi, weights));
}

// The four weights are repeated because a register holds two pixels of four words each. They line
// up with the bytes in memory order: B, G, R, A.
TARVEX_TARGET_SSSE3 inline __m128i Weights(int w0, int w1, int w2, int w3) {
  return _mm_setr_epi16(static_cast<short>(w0), static_cast<short>(w1), static_cast<short>(w2),
                        static_cast<short>(w3), static_cast<short>(w0), static_cast<short>(w1),
                        static_cast<short>(w2), static_cast<short>(w3));
}

// Alpha is the fourth byte in memory, which is the top byte of a little-endian 32-bit pixel.
TARVEX_TARGET_SSE2 inline __m128i AlphaMask() {
  return _mm_set1_epi32(static_cast<int>(0xFF000000u));
}

// Grey and sepia multiply unsigned weights by the bytes biased to -128..127 (pmaddubsw never
// saturates there: each weighted sum of a pixel stays within 16 bits), then add the bias back as
// 128 times the weights' sum.
TARVEX_TARGET_SSSE3 inline __m128i BiasedSums8(__m128i p0, __m128i p1, __m128i weights) {
  // Flipping the top bit subtracts 128 and leaves a signed byte: 200 becomes 72 and 0 becomes
  // -128.
  const __m128i bias = _mm_set1_epi8(-128);
  // pmaddubsw reads its first operand as unsigned and its second as signed, so the weights must
  // come first. With the grey weights a black pixel gives 256 * -128 = -32768, which just fits a
  // signed word, so weights with a larger sum could wrap in the horizontal add.
  return _mm_hadd_epi16(_mm_maddubs_epi16(weights, _mm_xor_si128(p0, bias)),
                        _mm_maddubs_epi16(weights, _mm_xor_si128(p1, bias)));
}

// Weights may go up to 255: 150 is stored as the char -106, but its bits are read back as unsigned
// 150. The zero in each fourth place keeps alpha out of the sums.
TARVEX_TARGET_SSSE3 inline __m128i UnsignedWeights(int w0, int w1, int w2) {
  const char b = static_cast<char>(w0), g = static_cast<char>(w1), r = static_cast<char>(w2);
  return _mm_setr_epi8(b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0);
}

// Eight pixels from channel words b, g, r, a (8 each), packed with saturation to 0..255.
TARVEX_TARGET_SSE2 inline void StoreChannels8(__m128i b, __m128i g, __m128i r, __m128i a,
                                              uint8_t* dst_argb) {
  // The unsigned pack is also the clamp: a negative word becomes 0 and one above 255 becomes 255.
  // bg then holds eight B bytes followed by eight G bytes.
  const __m128i bg = _mm_packus_epi16(b, g);
  const __m128i ra = _mm_packus_epi16(r, a);
  // Interleaving the register with its own upper half gives b0 g0 b1 g1 and so on. Interleaving
  // those pairs with the r, a pairs as 16-bit units then yields whole pixels b g r a, 0-3 in the
  // first store and 4-7 in the second.
  const __m128i bgbg = _mm_unpacklo_epi8(bg, _mm_srli_si128(bg, 8));
  const __m128i rara = _mm_unpacklo_epi8(ra, _mm_srli_si128(ra, 8));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_unpacklo_epi16(bgbg, rara));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 16), _mm_unpackhi_epi16(bgbg, rara));
}

// The logical shift leaves alpha as 0..255, so the signed pack never saturates and the words keep
// pixel order, ready for StoreChannels8.
TARVEX_TARGET_SSE2 inline __m128i AlphaWords8(__m128i p0, __m128i p1) {
  return _mm_packs_epi32(_mm_srli_epi32(p0, 24), _mm_srli_epi32(p1, 24));
}

// Unsigned bytes times signed weights in pairs (pmaddubsw, exact for weights within -64..64),
// the pairs summed in 32 bits.
TARVEX_TARGET_SSSE3 inline __m128i MatrixChannel8(__m128i p0, __m128i p1, __m128i weights) {
  // At the weight limit a pair reaches 2 * 255 * 64 = 32640, just under 32767; with 65 it would be
  // 33150 and saturate. Multiplying by ones adds neighbouring pairs into 32 bits, where the sum of
  // four products has room.
  const __m128i ones = _mm_set1_epi16(1);
  // The shift by 6 makes a weight of 64 stand for 1.0: 200 * 64 >> 6 = 200. It is arithmetic, so a
  // sum of -100 becomes -2 and is clamped to 0 later, in the unsigned pack of the store helper.
  const __m128i s0 = _mm_srai_epi32(_mm_madd_epi16(_mm_maddubs_epi16(p0, weights), ones), 6);
  const __m128i s1 = _mm_srai_epi32(_mm_madd_epi16(_mm_maddubs_epi16(p1, weights), ones), 6);
  return _mm_packs_epi32(s0, s1);
}

// The 256-bit forms of the helpers above work within lanes: loads of pixels 0-7 and 8-15
// leave pixels 0-3 and 8-11 in the low lanes, 4-7 and 12-15 in the high ones, and the same
// interleaving rebuilds 0-7 and 8-15 in store order.
TARVEX_TARGET_AVX2 inline void StoreChannels16(__m256i b, __m256i g, __m256i r, __m256i a,
                                               uint8_t* dst_argb) {
  const __m256i bg = _mm256_packus_epi16(b, g);
  const __m256i ra = _mm256_packus_epi16(r, a);
  const __m256i bgbg = _mm256_unpacklo_epi8(bg, _mm256_srli_si256(bg, 8));
  const __m256i rara = _mm256_unpacklo_epi8(ra, _mm256_srli_si256(ra, 8));
  // In each lane bgbg and rara hold two groups of four pixels. The low unpack takes 0-3 from the
  // low lane and 4-7 from the high one, so the first 32 bytes are already in order and no
  // cross-lane permute is needed; the high unpack does the same for 8-15.
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb), _mm256_unpacklo_epi16(bgbg, rara));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + 32),
                      _mm256_unpackhi_epi16(bgbg, rara));
}

// The pack works within lanes and yields alpha in the order 0-3, 8-11, then 4-7, 12-15. The
// channel sums come out in that same order, which StoreChannels16 relies on.
TARVEX_TARGET_AVX2 inline __m256i AlphaWords16(__m256i p0, __m256i p1) {
  return _mm256_packs_epi32(_mm256_srli_epi32(p0, 24), _mm256_srli_epi32(p1, 24));
}

// The weights must be present in both lanes. The in-lane horizontal add gives the same pixel order
// as AlphaWords16, so sums and alphas can be stored together.
TARVEX_TARGET_AVX2 inline __m256i BiasedSums16(__m256i p0, __m256i p1, __m256i weights) {
  const __m256i bias = _mm256_set1_epi8(-128);
  return _mm256_hadd_epi16(_mm256_maddubs_epi16(weights, _mm256_xor_si256(p0, bias)),
                           _mm256_maddubs_epi16(weights, _mm256_xor_si256(p1, bias)));
}

// The same weight limit holds as in MatrixChannel8, and the final pack leaves the in-lane pixel
// order that StoreChannels16 expects.
TARVEX_TARGET_AVX2 inline __m256i MatrixChannel16(__m256i p0, __m256i p1, __m256i weights) {
  const __m256i ones = _mm256_set1_epi16(1);
  const __m256i s0 =
      _mm256_srai_epi32(_mm256_madd_epi16(_mm256_maddubs_epi16(p0, weights), ones), 6);
  const __m256i s1 =
      _mm256_srai_epi32(_mm256_madd_epi16(_mm256_maddubs_epi16(p1, weights), ones), 6);
  return _mm256_packs_epi32(s0, s1);
}

}  // namespace

extern "C" {

// ---- Arithmetic between two images ----------------------------------------------------------

TARVEX_TARGET_SSE2 void ARGBMultiplyRow_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                             uint8_t* dst_argb, int width) {
  const __m128i zero = _mm_setzero_si128();
  // The loop works in whole blocks of four pixels, so a width of 5 would read and write 8. The
  // width has to be a multiple of 4, or the buffers must have room for the rounded-up block; zero
  // does nothing.
  for (int i = 0; i < width; i += 4, src_argb += 16, src_argb1 += 16, dst_argb += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb1));
    // Unpacking a with itself makes a * 257, and the high half of the product with b is close to a
    // * b / 255, rounded down. 128 by 128 gives 32896 * 128 >> 16 = 64, and 255 by 255 gives 254.
    // Alpha is multiplied like the colour channels.
    const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(a, a), _mm_unpacklo_epi8(b, zero));
    const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(a, a), _mm_unpackhi_epi8(b, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_packus_epi16(lo, hi));
  }
}

TARVEX_TARGET_AVX2 void ARGBMultiplyRow_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                             uint8_t* dst_argb, int width) {
  const __m256i zero = _mm256_setzero_si256();
  // Blocks are eight pixels here, so the width has to be a multiple of 8.
  for (int i = 0; i < width; i += 8, src_argb += 32, src_argb1 += 32, dst_argb += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb1));
    // Unpack and pack both work within 128-bit lanes, so the pack undoes the split and the pixels
    // need no reordering.
    const __m256i lo =
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(a, a), _mm256_unpacklo_epi8(b, zero));
    const __m256i hi =
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(a, a), _mm256_unpackhi_epi8(b, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb), _mm256_packus_epi16(lo, hi));
  }
}

// Defines an SSE2 and an AVX2 row from one pair of byte operations. The operation must work on
// each byte alone, since nothing is widened. The SSE2 row takes widths in blocks of 4, the AVX2
// row in blocks of 8.
#define TARVEX_BYTE_OP_ROWS(name, op128, op256)                                               \
  TARVEX_TARGET_SSE2 void name##_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,      \
                                      uint8_t* dst_argb, int width) {                         \
    for (int i = 0; i < width; i += 4, src_argb += 16, src_argb1 += 16, dst_argb += 16) {     \
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));          \
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb1));         \
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), op128(a, b));                    \
    }                                                                                         \
  }                                                                                           \
  TARVEX_TARGET_AVX2 void name##_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,      \
                                      uint8_t* dst_argb, int width) {                         \
    for (int i = 0; i < width; i += 8, src_argb += 32, src_argb1 += 32, dst_argb += 32) {     \
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb));       \
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb1));      \
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb), op256(a, b));                 \
    }                                                                                         \
  }
// Saturating arithmetic clamps each byte: 200 + 100 gives 255 and 50 - 80 gives 0. Alpha goes
// through the same operation, so subtracting one opaque pixel from another leaves alpha 0.
TARVEX_BYTE_OP_ROWS(ARGBAddRow, _mm_adds_epu8, _mm256_adds_epu8)
TARVEX_BYTE_OP_ROWS(ARGBSubtractRow, _mm_subs_epu8, _mm256_subs_epu8)
#undef TARVEX_BYTE_OP_ROWS

// ---- Grey, sepia and the colour matrix ------------------------------------------------------

TARVEX_TARGET_SSSE3 void ARGBGrayRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                           int width) {
  // The weights apply to B, G and R in that order and add up to 256, so the shift by 8 below
  // divides by their sum and white stays 255.
  const __m128i weights = UnsignedWeights(29, 150, 77);
  // 128 * 256 removes the bias and the extra 128 rounds to nearest. The constant exceeds a signed
  // short, but word addition wraps and the true total is at most 256 * 255 + 128 = 65408, so it is
  // right when read as unsigned. B 10, G 20, R 30 gives 5600 + 128 = 5728, and 5728 >> 8 = 22.
  const __m128i offset = _mm_set1_epi16(static_cast<short>(128 * 256 + 128));
  // Each grey byte is copied to B, G and R. An index with its top bit set, here -128, writes zero,
  // which leaves the fourth byte free for the source alpha to be ORed in.
  const __m128i spread0 = _mm_setr_epi8(0, 0, 0, -128, 1, 1, 1, -128, 2, 2, 2, -128, 3, 3, 3,
                                        -128);
  const __m128i spread1 = _mm_setr_epi8(4, 4, 4, -128, 5, 5, 5, -128, 6, 6, 6, -128, 7, 7, 7,
                                        -128);
  for (int i = 0; i < width; i += 8, src_argb += 32, dst_argb += 32) {
    // Both halves of the block are loaded before either is stored, so the row also works with
    // source and destination being the same buffer.
    const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));
    const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 16));
    const __m128i y = _mm_srli_epi16(_mm_add_epi16(BiasedSums8(p0, p1, weights), offset), 8);
    const __m128i bytes = _mm_packus_epi16(y, y);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb),
                     _mm_or_si128(_mm_shuffle_epi8(bytes, spread0), _mm_and_si128(p0, AlphaMask())));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 16),
                     _mm_or_si128(_mm_shuffle_epi8(bytes, spread1), _mm_and_si128(p1, AlphaMask())));
  }
}

// 16 pixels a pass, every step within a lane: the in-lane horizontal add leaves pixels 0-3 and
// 8-11 in the low lane, 4-7 and 12-15 in the high one, so the same spread of bytes 0-3 (4-7)
// of each lane rebuilds pixels 0-7 (8-15) in store order.
TARVEX_TARGET_AVX2 void ARGBGrayRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  // The weights and the spread patterns are repeated in both lanes because the byte multiply and
  // the byte shuffle never cross a lane; shuffle indices count from the start of their own lane.
  const __m256i weights = _mm256_broadcastsi128_si256(UnsignedWeights(29, 150, 77));
  const __m256i bias = _mm256_set1_epi8(-128);
  const __m256i offset = _mm256_set1_epi16(static_cast<short>(128 * 256 + 128));
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i spread0 = _mm256_setr_epi8(0, 0, 0, -128, 1, 1, 1, -128, 2, 2, 2, -128, 3, 3, 3,
                                           -128, 0, 0, 0, -128, 1, 1, 1, -128, 2, 2, 2, -128, 3,
                                           3, 3, -128);
  const __m256i spread1 = _mm256_setr_epi8(4, 4, 4, -128, 5, 5, 5, -128, 6, 6, 6, -128, 7, 7, 7,
                                           -128, 4, 4, 4, -128, 5, 5, 5, -128, 6, 6, 6, -128, 7,
                                           7, 7, -128);
  // A pass covers 64 bytes, so the width has to be a multiple of 16.
  for (int i = 0; i < width; i += 16, src_argb += 64, dst_argb += 64) {
    const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb));
    const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb + 32));
    const __m256i w0 = _mm256_maddubs_epi16(weights, _mm256_xor_si256(p0, bias));
    const __m256i w1 = _mm256_maddubs_epi16(weights, _mm256_xor_si256(p1, bias));
    const __m256i sums = _mm256_hadd_epi16(w0, w1);
    const __m256i y = _mm256_srli_epi16(_mm256_add_epi16(sums, offset), 8);
    const __m256i bytes = _mm256_packus_epi16(y, y);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb),
                        _mm256_or_si256(_mm256_shuffle_epi8(bytes, spread0),
                                        _mm256_and_si256(p0, alpha)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + 32),
                        _mm256_or_si256(_mm256_shuffle_epi8(bytes, spread1),
                                        _mm256_and_si256(p1, alpha)));
  }
}

TARVEX_TARGET_SSSE3 void ARGBSepiaRow_SSSE3(uint8_t* dst_argb, int width) {
  // Each output channel has its own weights over the source B, G and R, in units of 1/128. The
  // blue ones add up to 120, so white gives 120 * 255 >> 7 = 239, while the red ones add up to 172
  // and give 342, which the pack clamps to 255.
  const __m128i wb = UnsignedWeights(17, 68, 35);
  const __m128i wg = UnsignedWeights(22, 88, 45);
  const __m128i wr = UnsignedWeights(24, 98, 50);
  // Puts back the bias that BiasedSums8 removed: 128 times the weights' sum, here 15360. It has to
  // change along with the weights. There is no rounding term, so results are truncated.
  const __m128i ob = _mm_set1_epi16(static_cast<short>(128 * (17 + 68 + 35)));
  const __m128i og = _mm_set1_epi16(static_cast<short>(128 * (22 + 88 + 45)));
  const __m128i orr = _mm_set1_epi16(static_cast<short>(128 * (24 + 98 + 50)));
  for (int i = 0; i < width; i += 8, dst_argb += 32) {
    const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst_argb));
    const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst_argb + 16));
    // Sums up to 172 * 255 fit unsigned words; the logical shift reads them so.
    const __m128i b = _mm_srli_epi16(_mm_add_epi16(BiasedSums8(p0, p1, wb), ob), 7);
    const __m128i g = _mm_srli_epi16(_mm_add_epi16(BiasedSums8(p0, p1, wg), og), 7);
    const __m128i r = _mm_srli_epi16(_mm_add_epi16(BiasedSums8(p0, p1, wr), orr), 7);
    // The row is rewritten in place. All three channels and the alpha are computed from the loaded
    // p0 and p1, so the store can't affect its own inputs.
    StoreChannels8(b, g, r, AlphaWords8(p0, p1), dst_argb);
  }
}

// The SSSE3 row's arithmetic, 16 pixels a pass.
TARVEX_TARGET_AVX2 void ARGBSepiaRow_AVX2(uint8_t* dst_argb, int width) {
  // These weights and offsets repeat those of the SSSE3 row and must be changed together with
  // them, or the two rows would give different colours.
  const __m256i wb = _mm256_broadcastsi128_si256(UnsignedWeights(17, 68, 35));
  const __m256i wg = _mm256_broadcastsi128_si256(UnsignedWeights(22, 88, 45));
  const __m256i wr = _mm256_broadcastsi128_si256(UnsignedWeights(24, 98, 50));
  const __m256i ob = _mm256_set1_epi16(static_cast<short>(128 * (17 + 68 + 35)));
  const __m256i og = _mm256_set1_epi16(static_cast<short>(128 * (22 + 88 + 45)));
  const __m256i orr = _mm256_set1_epi16(static_cast<short>(128 * (24 + 98 + 50)));
  // Sixteen pixels, 64 bytes, are rewritten per pass, so the width has to be a multiple of 16.
  for (int i = 0; i < width; i += 16, dst_argb += 64) {
    const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst_argb));
    const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst_argb + 32));
    const __m256i b = _mm256_srli_epi16(_mm256_add_epi16(BiasedSums16(p0, p1, wb), ob), 7);
    const __m256i g = _mm256_srli_epi16(_mm256_add_epi16(BiasedSums16(p0, p1, wg), og), 7);
    const __m256i r = _mm256_srli_epi16(_mm256_add_epi16(BiasedSums16(p0, p1, wr), orr), 7);
    StoreChannels16(b, g, r, AlphaWords16(p0, p1), dst_argb);
  }
}

TARVEX_TARGET_SSSE3 void ARGBColorMatrixRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                                  const int8_t* matrix_argb, int width) {
  // The 16 matrix bytes are four groups, one per output channel in the order B, G, R, A, each with
  // the signed weights for the source's B, G, R, A. Repeating a group as a 32-bit value lines it
  // up with every pixel. With 64 at positions 0, 5, 10 and 15 and zeros elsewhere, the image comes
  // out unchanged.
  __m128i w[4];
  for (int k = 0; k < 4; ++k) {
    int32_t group;
    // Copying the bytes works at any alignment and breaks no aliasing rule, which a cast to
    // int32_t* would not ensure.
    memcpy(&group, matrix_argb + 4 * k, 4);
    w[k] = _mm_set1_epi32(group);
  }
  for (int i = 0; i < width; i += 8, src_argb += 32, dst_argb += 32) {
    const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));
    const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 16));
    // All four channels, alpha included, come from the matrix; an all-zero last group therefore
    // makes the result fully transparent.
    StoreChannels8(MatrixChannel8(p0, p1, w[0]), MatrixChannel8(p0, p1, w[1]),
                   MatrixChannel8(p0, p1, w[2]), MatrixChannel8(p0, p1, w[3]), dst_argb);
  }
}

// The SSSE3 row's arithmetic (and its limit on the weights), 16 pixels a pass.
TARVEX_TARGET_AVX2 void ARGBColorMatrixRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                                const int8_t* matrix_argb, int width) {
  __m256i w[4];
  // Each group is repeated across both lanes, so the lane-bound multiplies see the same weights
  // for all pixels.
  for (int k = 0; k < 4; ++k) {
    int32_t group;
    memcpy(&group, matrix_argb + 4 * k, 4);
    w[k] = _mm256_set1_epi32(group);
  }
  for (int i = 0; i < width; i += 16, src_argb += 64, dst_argb += 64) {
    const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb));
    const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb + 32));
    StoreChannels16(MatrixChannel16(p0, p1, w[0]), MatrixChannel16(p0, p1, w[1]),
                    MatrixChannel16(p0, p1, w[2]), MatrixChannel16(p0, p1, w[3]), dst_argb);
  }
}

// ---- Tables, quantize, shade ----------------------------------------------------------------

// Table lookups are scalar on x86 as well; the words are read and written whole.
void ARGBColorTableRow_X86(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  // The table is 256 entries of four bytes, 1024 in all, with the channels interleaved. A value v
  // of channel c is looked up at 4 * v + c: B = 10 reads byte 40, while G = 10 reads byte 41.
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    uint32_t p;
    memcpy(&p, dst_argb, 4);
    // The whole pixel was read into p first, so writing the result in place can't disturb a later
    // lookup.
    const uint32_t out = table_argb[4 * (p & 0xFF)] |
                         static_cast<uint32_t>(table_argb[4 * ((p >> 8) & 0xFF) + 1]) << 8 |
                         static_cast<uint32_t>(table_argb[4 * ((p >> 16) & 0xFF) + 2]) << 16 |
                         static_cast<uint32_t>(table_argb[4 * (p >> 24) + 3]) << 24;
    memcpy(dst_argb, &out, 4);
  }
}

// Takes the same 1024-byte layout as the ARGB form, but passes alpha through from the pixel; the
// fourth byte of each table entry is not read.
void RGBColorTableRow_X86(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    uint32_t p;
    memcpy(&p, dst_argb, 4);
    const uint32_t out = table_argb[4 * (p & 0xFF)] |
                         static_cast<uint32_t>(table_argb[4 * ((p >> 8) & 0xFF) + 1]) << 8 |
                         static_cast<uint32_t>(table_argb[4 * ((p >> 16) & 0xFF) + 2]) << 16 |
                         (p & 0xFF000000u);
    memcpy(dst_argb, &out, 4);
  }
}

TARVEX_TARGET_SSE2 void ARGBQuantizeRow_SSE2(uint8_t* dst_argb, int scale, int interval_size,
                                             int interval_offset, int width) {
  // Each colour value v becomes (v * scale >> 16) * interval_size + interval_offset. With scale
  // 2048, size 32 and offset 16, a value of 100 falls in interval 3 and becomes 3 * 32 + 16 = 112.
  const __m128i zero = _mm_setzero_si128();
  // The parameters are cut to 16 bits. scale is then read as unsigned, so 65535 is its largest
  // usable value; 65536 would turn into 0.
  const __m128i s = _mm_set1_epi16(static_cast<short>(scale));
  const __m128i size = _mm_set1_epi16(static_cast<short>(interval_size));
  const __m128i offset = _mm_set1_epi16(static_cast<short>(interval_offset));
  for (int i = 0; i < width; i += 4, dst_argb += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst_argb));
    const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(p, zero), s);
    const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(p, zero), s);
    // The pack clamps to 0..255 but reads its words as signed, so size times interval plus offset
    // has to stay below 32768; a larger result would turn into 0 instead of 255.
    const __m128i q = _mm_packus_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, size), offset),
                                       _mm_add_epi16(_mm_mullo_epi16(hi, size), offset));
    // Alpha was quantized along with the rest, so its result is masked out here and the original
    // byte put back.
    const __m128i out = _mm_or_si128(_mm_andnot_si128(AlphaMask(), q),
                                     _mm_and_si128(AlphaMask(), p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), out);
  }
}

TARVEX_TARGET_AVX2 void ARGBQuantizeRow_AVX2(uint8_t* dst_argb, int scale, int interval_size,
                                             int interval_offset, int width) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i s = _mm256_set1_epi16(static_cast<short>(scale));
  const __m256i size = _mm256_set1_epi16(static_cast<short>(interval_size));
  const __m256i offset = _mm256_set1_epi16(static_cast<short>(interval_offset));
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  for (int i = 0; i < width; i += 8, dst_argb += 32) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst_argb));
    const __m256i lo = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(p, zero), s);
    const __m256i hi = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(p, zero), s);
    const __m256i q =
        _mm256_packus_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, size), offset),
                            _mm256_add_epi16(_mm256_mullo_epi16(hi, size), offset));
    // The blend picks by the top bit of each mask byte: the alpha bytes come from the original p
    // and the colours from q.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb),
                        _mm256_blendv_epi8(q, p, alpha));
  }
}

TARVEX_TARGET_SSE2 void ARGBShadeRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                          uint32_t value, int width) {
  // The lowest byte of value shades B and the highest shades A, following the pixel's byte order
  // in memory.
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  const __m128i w = _mm_unpacklo_epi8(v, v);  // w * 257 for two pixels
  for (int i = 0; i < width; i += 4, src_argb += 16, dst_argb += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));
    // Both factors are scaled by 257, so the high half of the product is a 16-bit fraction and its
    // top byte is the result. Shading by 255 keeps a value: 128 gives 32896 * 65535 >> 16 = 32895,
    // and 32895 >> 8 = 128. Shading by 0 gives 0.
    const __m128i lo = _mm_srli_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(p, p), w), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(p, p), w), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_packus_epi16(lo, hi));
  }
}

TARVEX_TARGET_AVX2 void ARGBShadeRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                          uint32_t value, int width) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
  // The in-lane unpack still gives each lane the complete set of four channel factors, since value
  // is repeated in every pixel.
  const __m256i w = _mm256_unpacklo_epi8(v, v);  // w * 257 for two pixels a lane
  for (int i = 0; i < width; i += 8, src_argb += 32, dst_argb += 32) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb));
    const __m256i lo = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(p, p), w), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(p, p), w), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb), _mm256_packus_epi16(lo, hi));
  }
}

TARVEX_TARGET_SSSE3 void ARGBLumaColorTableRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                                     const uint8_t* luma, int width) {
  const __m128i zero = _mm_setzero_si128();
  // The B, G and R weights add up to 128, so the sum is at most 128 * 255 = 32640. Alpha has
  // weight 0.
  const __m128i weights = Weights(15, 75, 38, 0);
  // Keeping bits 8 to 14 rounds the sum down to a multiple of 256, which is the byte offset of one
  // of 128 tables of 256 bytes. luma must therefore span 32768 bytes. For B = G = R = 200 the sum
  // is 25600, which selects table 100.
  const __m128i mask = _mm_set1_epi32(0x7F00);
  for (int i = 0; i < width; i += 4, src_argb += 16, dst_argb += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));
    const __m128i base = _mm_and_si128(
        WeightedSums(_mm_unpacklo_epi8(p, zero), _mm_unpackhi_epi8(p, zero), weights), mask);
    // The aligned stores and the aligned load below need 16-byte alignment and would fault without
    // it.
    alignas(16) uint32_t bases[4];
    alignas(16) uint8_t px[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(bases), base);
    _mm_store_si128(reinterpret_cast<__m128i*>(px), p);
    for (int k = 0; k < 4; ++k) {
      // One table, picked by the pixel's brightness, serves its B, G and R. The fourth byte of px
      // isn't touched, so alpha passes through.
      const uint8_t* table = luma + bases[k];
      px[4 * k] = table[px[4 * k]];
      px[4 * k + 1] = table[px[4 * k + 1]];
      px[4 * k + 2] = table[px[4 * k + 2]];
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb),
                     _mm_load_si128(reinterpret_cast<const __m128i*>(px)));
  }
}

// ---- Polynomial -----------------------------------------------------------------------------

// NaN and negatives to 0, 255 and above to 255, then truncation: maxps returns its second
// operand when the first is NaN.
TARVEX_TARGET_SSE2 inline __m128i PolynomialBytes(__m128 p) {
  // The clamp has to come before the conversion: a float beyond the int range converts to the most
  // negative integer, so a very large result would end up as 0 instead of 255.
  return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(p, _mm_setzero_ps()), _mm_set1_ps(255.0f)));
}

TARVEX_TARGET_SSE2 void ARGBPolynomialRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                               const float* poly, int width) {
  const __m128i zero = _mm_setzero_si128();
  // poly holds 16 floats grouped by power: four constants, then the linear, square and cubic
  // factors, each group in the order B, G, R, A. With constant 10, linear factor 0.5 and the
  // others 0, a value of 100 becomes 60.
  const __m128 c0 = _mm_loadu_ps(poly), c1 = _mm_loadu_ps(poly + 4);
  const __m128 c2 = _mm_loadu_ps(poly + 8), c3 = _mm_loadu_ps(poly + 12);
  for (int i = 0; i < width; i += 2, src_argb += 8, dst_argb += 8) {
    const __m128i words =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src_argb)), zero);
    __m128i out[2];
    for (int k = 0; k < 2; ++k) {
      // Pass k widens pixel k to four 32-bit integers, so one float register holds the four
      // channels of a single pixel. Alpha is computed with its own coefficients like the colours.
      const __m128i d = k == 0 ? _mm_unpacklo_epi16(words, zero) : _mm_unpackhi_epi16(words, zero);
      const __m128 v = _mm_cvtepi32_ps(d);
      const __m128 v2 = _mm_mul_ps(v, v);
      const __m128 v3 = _mm_mul_ps(v2, v);
      __m128 p = _mm_add_ps(c0, _mm_mul_ps(c1, v));
      p = _mm_add_ps(p, _mm_mul_ps(c2, v2));
      p = _mm_add_ps(p, _mm_mul_ps(c3, v3));
      out[k] = PolynomialBytes(p);
    }
    // The values are already within 0..255, so neither pack alters them; the second just narrows
    // to bytes, and the low 8 bytes are the two pixels.
    const __m128i packed = _mm_packs_epi32(out[0], out[1]);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_argb), _mm_packus_epi16(packed, packed));
  }
}

TARVEX_TARGET_AVX2_FMA void ARGBPolynomialRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                                   const float* poly, int width) {
  // Each group of four coefficients is loaded into both lanes, so one register evaluates two
  // pixels at once. The load has no alignment requirement.
  const __m256 c0 = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(poly));
  const __m256 c1 = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(poly + 4));
  const __m256 c2 = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(poly + 8));
  const __m256 c3 = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(poly + 12));
  for (int i = 0; i < width; i += 2, src_argb += 8, dst_argb += 8) {
    const __m256 v = _mm256_cvtepi32_ps(
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src_argb))));
    const __m256 v2 = _mm256_mul_ps(v, v);
    const __m256 v3 = _mm256_mul_ps(v2, v);
    // A fused step rounds once, where a separate multiply and add round twice. Since the result is
    // truncated, a value very near an integer can end up one apart from the SSE2 row.
    __m256 p = _mm256_fmadd_ps(c1, v, c0);
    p = _mm256_fmadd_ps(c2, v2, p);
    p = _mm256_fmadd_ps(c3, v3, p);
    // p must stay the first operand of the maximum: for NaN the instruction returns the second
    // one, so the result becomes 0.
    p = _mm256_min_ps(_mm256_max_ps(p, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
    const __m256i d = _mm256_cvttps_epi32(p);
    // Taking the two lanes apart and packing them as 128-bit halves keeps pixel 0 before pixel 1;
    // a 256-bit pack would interleave zero or repeated groups by lane.
    const __m128i packed =
        _mm_packs_epi32(_mm256_castsi256_si128(d), _mm256_extracti128_si256(d, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_argb), _mm_packus_epi16(packed, packed));
  }
}

// ---- Shuffles -------------------------------------------------------------------------------

TARVEX_TARGET_SSSE3 void ARGBShuffleRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                              const uint8_t* shuffler, int width) {
  // All 16 control bytes are used, and their indices cover the block of four pixels, so those for
  // the second pixel start at 4. The pattern 3, 2, 1, 0, 7, 6, 5, 4 and so on reverses the bytes
  // of each pixel. A control byte with its top bit set writes 0.
  const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shuffler));
  for (int i = 0; i < width; i += 4, src_argb += 16, dst_argb += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_shuffle_epi8(p, mask));
  }
}

TARVEX_TARGET_AVX2 void ARGBShuffleRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                            const uint8_t* shuffler, int width) {
  // The same 16-byte pattern serves both lanes, and its indices count within a lane, so callers
  // can pass one shuffler to either row.
  const __m256i mask =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(shuffler)));
  for (int i = 0; i < width; i += 8, src_argb += 32, dst_argb += 32) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb), _mm256_shuffle_epi8(p, mask));
  }
}

// ---- Half floats: the float's bits >> 13, saturated to 0x7FFF by the signed pack. ------------

TARVEX_TARGET_SSE2 void HalfFloatRow_SSE2(const uint16_t* src, uint16_t* dst, float scale,
                                          int width) {
  // The factor is 2^-112, the gap between the exponent biases of float (127) and half float (15).
  // After it, a shift by 13 lines up exponent and mantissa with the half format: an input of 1 at
  // scale 1 becomes 2^-112, whose bits shifted give 0x3C00, half-float 1.0.
  const __m128 mult = _mm_set1_ps(scale * 1.9259299444e-34f);
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0; i < width; i += 8, src += 8, dst += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    // Unpacking with zero keeps the inputs unsigned, so 65535 isn't taken for -1. Small results
    // pass through float subnormals, so a thread that flushes those to zero would lose the
    // smallest half-float values.
    const __m128 lo = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero)), mult);
    const __m128 hi = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(v, zero)), mult);
    // The shift drops the low 13 mantissa bits without rounding: 65535 at scale 1 comes out as
    // 0x7BFF, which is 65504.
    const __m128i out = _mm_packs_epi32(_mm_srli_epi32(_mm_castps_si128(lo), 13),
                                        _mm_srli_epi32(_mm_castps_si128(hi), 13));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
  }
}

TARVEX_TARGET_AVX2 void HalfFloatRow_AVX2(const uint16_t* src, uint16_t* dst, float scale,
                                          int width) {
  const __m256 mult = _mm256_set1_ps(scale * 1.9259299444e-34f);
  for (int i = 0; i < width; i += 16, src += 16, dst += 16) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    // The widening works across lanes, so lo holds samples 0-7 and hi samples 8-15, each in order.
    const __m256 lo =
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(v))), mult);
    const __m256 hi = _mm256_mul_ps(
        _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(v, 1))), mult);
    const __m256i packed = _mm256_packs_epi32(_mm256_srli_epi32(_mm256_castps_si256(lo), 13),
                                              _mm256_srli_epi32(_mm256_castps_si256(hi), 13));
    // The in-lane pack leaves the samples as 0-3, 8-11, 4-7, 12-15. The pattern 0xD8 exchanges the
    // two middle quarters and restores the order; without it samples 4-7 and 8-11 would be
    // swapped.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_permute4x64_epi64(packed, 0xD8));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
