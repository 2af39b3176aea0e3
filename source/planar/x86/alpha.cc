// x86 kernels: alpha premultiplication, blending and alpha moves. All equal the reference
// except unattenuation, which multiplies the colour widened to 16 bits (v * 257) and so comes
// out one above the reference for some (colour, alpha) pairs. Byte offsets are ptrdiff_t: a
// merged image row can hold more than 2^29 pixels.
#include <string.h>

#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// ---- Attenuation: (v * 257) * (a * 257), bits 24-31; alpha bytes kept by mask. -------------

// Alpha of pixels 0, 1 (low) and 2, 3 (high) repeated into every byte of their four words.
TARVEX_TARGET_SSSE3 inline __m128i AlphaLow() {
  // Each alpha goes into both bytes of a word, which makes the word a * 257: alpha 0x80 becomes
  // 0x8080. That is the same widening a byte gets when it is unpacked with itself, so both factors
  // of the product in Attenuate4 have the same scale.
  return _mm_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7);
}
TARVEX_TARGET_SSSE3 inline __m128i AlphaHigh() {
  return _mm_setr_epi8(11, 11, 11, 11, 11, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15, 15);
}

// Scales the colour bytes of four pixels by their own alpha. For colour 200 and alpha 128, 51400 *
// 32896 has a high half of 25800, and its top byte is 100. With alpha 255 a colour comes back
// unchanged: the high half is v * 257 - 1 for v above 0, whose top byte is still v.
TARVEX_TARGET_SSSE3 inline __m128i Attenuate4(__m128i p) {
  const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(p, p), _mm_shuffle_epi8(p, AlphaLow()));
  const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(p, p), _mm_shuffle_epi8(p, AlphaHigh()));
  // The shift has to come before the pack. The high halves reach 65534, which a pack of signed
  // words would read as negative and turn into 0; after the shift they are 0..255 and pass through
  // exactly.
  const __m128i colour = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // The alpha lane was multiplied by itself along with the colours, so the masks drop that product
  // and put the source alpha back.
  return _mm_or_si128(_mm_andnot_si128(alpha_mask, colour), _mm_and_si128(alpha_mask, p));
}

// The same arithmetic as Attenuate4 on eight pixels. The byte shuffle takes its indices relative
// to each 128-bit lane, so one index pattern is broadcast to both lanes. The unpacks and the pack
// also stay within their lanes, which leaves the pixels in order with no permute at the end.
TARVEX_TARGET_AVX2 inline __m256i Attenuate8(__m256i p) {
  const __m256i alpha_lo = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7));
  const __m256i alpha_hi = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(11, 11, 11, 11, 11, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15, 15));
  const __m256i lo =
      _mm256_mulhi_epu16(_mm256_unpacklo_epi8(p, p), _mm256_shuffle_epi8(p, alpha_lo));
  const __m256i hi =
      _mm256_mulhi_epu16(_mm256_unpackhi_epi8(p, p), _mm256_shuffle_epi8(p, alpha_hi));
  const __m256i colour = _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  return _mm256_or_si256(_mm256_andnot_si256(alpha_mask, colour),
                         _mm256_and_si256(alpha_mask, p));
}

// ---- Unattenuation: words (v * 257) times the table word's halves (r, r, r, 256), high 16
// bits, packed with saturation (the min with 255). ------------------------------------------

// Multipliers of two pixels from their two table words (duplicated per pixel): r, r, r, 256.
TARVEX_TARGET_SSE2 inline __m128i Multipliers(__m128i words_twice) {
  // Selector 0x40 picks words 0, 0, 0, 1 of each group of four. A doubled table word is r, 256, r,
  // 256, so the pick gives r for the three colours and 256 for alpha. Multiplying a * 257 by 256
  // and keeping the high 16 bits gives a again, so alpha needs no mask afterwards.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(words_twice, 0x40), 0x40);
}

// min(x, 255) on unsigned words. The pack saturates signed words, and alpha 1 with a colour
// of 128 or more yields 32768 or more.
TARVEX_TARGET_SSE2 inline __m128i ClampWords(__m128i x) {
  // SSE2 has no unsigned word minimum, so two saturating steps stand in for it. Adding 0xFF00
  // sticks at 0xFFFF for anything above 255, and subtracting it again leaves 255. So 32768 goes to
  // 65535 and then 255, while 100 goes to 65380 and back to 100.
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF00));
  return _mm_subs_epu16(_mm_adds_epu16(x, high), high);
}

// Takes one table word per pixel, in pixel order. Unpacking table_words with itself doubles the
// words of pixels 0, 1 (low) and 2, 3 (high), which lines them up with the pixels that the same
// unpack of p yields. Both halves must be clamped before the pack, because it reads its input as
// signed.
TARVEX_TARGET_SSE2 inline __m128i Unattenuate4(__m128i p, __m128i table_words) {
  const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(p, p),
                                     Multipliers(_mm_unpacklo_epi32(table_words, table_words)));
  const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(p, p),
                                     Multipliers(_mm_unpackhi_epi32(table_words, table_words)));
  return _mm_packus_epi16(ClampWords(lo), ClampWords(hi));
}

// The 256-bit overload. Both shuffles act on each 128-bit lane alone, so the same selector serves,
// provided the doubled words were also made by a lane-wise unpack.
TARVEX_TARGET_AVX2 inline __m256i Multipliers(__m256i words_twice) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(words_twice, 0x40), 0x40);
}

// ---- ARGB blend: f + ((b * (256 - fa)) >> 8) with saturation; alpha 255. ----------------------

TARVEX_TARGET_SSSE3 inline __m128i Blend4(__m128i f, __m128i b) {
  // The foreground colour is added without being scaled, so the formula treats it as already
  // multiplied by its alpha. With foreground 60, alpha 128 and background 100 the background term
  // is 100 * 128 >> 8 = 50, and the result is 110.
  const __m128i zero = _mm_setzero_si128();
  // Counting from 256 instead of 255 makes alpha 0 keep the background exactly, since b * 256 >> 8
  // is b. At alpha 255 the factor is 1 and b * 1 >> 8 is 0, so an opaque foreground replaces the
  // background.
  const __m128i k256 = _mm_set1_epi16(256);
  // Foreground alpha of pixels 0, 1 (low) and 2, 3 (high) as words; -128 clears a byte.
  const __m128i alpha_lo = _mm_setr_epi8(3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128,
                                         7, -128, 7, -128);
  const __m128i alpha_hi = _mm_setr_epi8(11, -128, 11, -128, 11, -128, 11, -128, 15, -128, 15,
                                         -128, 15, -128, 15, -128);
  const __m128i keep_lo = _mm_sub_epi16(k256, _mm_shuffle_epi8(f, alpha_lo));
  const __m128i keep_hi = _mm_sub_epi16(k256, _mm_shuffle_epi8(f, alpha_hi));
  // The largest product is 255 * 256 = 65280. It fits an unsigned word, so the low half from the
  // multiply is the whole product, and the shift must be the logical one because values above
  // 32767 occur.
  const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), keep_lo), 8);
  const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), keep_hi), 8);
  const __m128i sum = _mm_adds_epu8(f, _mm_packus_epi16(lo, hi));
  // The alpha lane also went through the sum. Setting its bits here makes the result opaque
  // whatever that sum was.
  return _mm_or_si128(sum, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// ---- Plane blend: maddubs of (a, 255 - a) with the sources biased by -128, then the bias
// (128 * 255) and the rounding 255 added back before >> 8. ---------------------------------

TARVEX_TARGET_SSSE3 inline __m128i BlendWords(__m128i weights, __m128i sources) {
  // The instruction multiplies unsigned bytes by signed ones, hence the bias on the sources.
  // Because the two weights add up to 255, the bias lowers the sum by exactly 128 * 255 = 32640.
  // The sum then lies within -32640..32385, so the signed saturation of maddubs does not set in.
  const __m128i sum = _mm_maddubs_epi16(weights, sources);
  // The 16-bit add may wrap, but its bits are right when read as unsigned, which the logical shift
  // does. For a = 255 and first source 200 the sum is 255 * 72 = 18360; adding 32895 gives 51255,
  // and >> 8 gives 200. The largest total, 255 * 255 + 255 = 65280, yields 255.
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(static_cast<short>(32640 + 255))), 8);
}

TARVEX_TARGET_AVX2 inline __m256i BlendWords(__m256i weights, __m256i sources) {
  const __m256i sum = _mm256_maddubs_epi16(weights, sources);
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(static_cast<short>(32640 + 255))), 8);
}

}  // namespace

extern "C" {

// Works in whole blocks of four pixels: width 5 reads and writes eight, so both rows need room up
// to the next multiple of four. Each block is loaded before it is stored, so source and
// destination may be the same row.
TARVEX_TARGET_SSSE3 void ARGBAttenuateRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                                int width) {
  for (ptrdiff_t x = 0; x < width; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x), Attenuate4(p));
  }
}

// As the SSSE3 row, but in blocks of eight pixels, so width 9 touches sixteen in both rows.
TARVEX_TARGET_AVX2 void ARGBAttenuateRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                              int width) {
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb + 4 * x));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + 4 * x), Attenuate8(p));
  }
}

// Brings colours back from alpha-multiplied form in blocks of four pixels. The alphas are read as
// bytes from the source before the block is stored, which keeps the row usable in place.
TARVEX_TARGET_SSE2 void ARGBUnattenuateRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                                int width) {
  for (ptrdiff_t x = 0; x < width; x += 4) {
    const uint8_t* s = src_argb + 4 * x;
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    // Bytes 3, 7, 11 and 15 are the alphas of the four pixels. setr puts the word of the first
    // pixel in the lowest lane, the order in which Unattenuate4 unpacks them.
    const __m128i table_words =
        _mm_setr_epi32(static_cast<int>(fixed_invtbl8[s[3]]), static_cast<int>(fixed_invtbl8[s[7]]),
                       static_cast<int>(fixed_invtbl8[s[11]]),
                       static_cast<int>(fixed_invtbl8[s[15]]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x), Unattenuate4(p, table_words));
  }
}

TARVEX_TARGET_AVX2 void ARGBUnattenuateRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                                int width) {
  // AVX2 does have an unsigned word minimum, so a plain min takes the place of ClampWords here. It
  // must run before the pack for the same reason.
  const __m256i max = _mm256_set1_epi16(255);  // the pack saturates signed words
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const uint8_t* s = src_argb + 4 * x;
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    // Scalar table loads beat a gather on common cores.
    const __m256i table_words = _mm256_setr_epi32(
        static_cast<int>(fixed_invtbl8[s[3]]), static_cast<int>(fixed_invtbl8[s[7]]),
        static_cast<int>(fixed_invtbl8[s[11]]), static_cast<int>(fixed_invtbl8[s[15]]),
        static_cast<int>(fixed_invtbl8[s[19]]), static_cast<int>(fixed_invtbl8[s[23]]),
        static_cast<int>(fixed_invtbl8[s[27]]), static_cast<int>(fixed_invtbl8[s[31]]));
    const __m256i lo =
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(p, p),
                           Multipliers(_mm256_unpacklo_epi32(table_words, table_words)));
    const __m256i hi =
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(p, p),
                           Multipliers(_mm256_unpackhi_epi32(table_words, table_words)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + 4 * x),
                        _mm256_packus_epi16(_mm256_min_epu16(lo, max), _mm256_min_epu16(hi, max)));
  }
}

TARVEX_TARGET_SSSE3 void ARGBBlendRow_SSSE3(const uint8_t* src_argb, const uint8_t* src_argb1,
                                            uint8_t* dst_argb, int width) {
  // src_argb is the foreground and src_argb1 the background. Unlike the other kernels in this
  // file, this one handles the last one to three pixels singly, so it reads and writes exactly
  // width pixels and the rows need no padding.
  ptrdiff_t x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb1 + 4 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * x), Blend4(f, b));
  }
  for (; x < width; ++x) {
    // memcpy moves four bytes without any alignment demand. The other three pixel lanes of Blend4
    // are zero on input and are dropped on output, so the tail gets the same arithmetic as the
    // blocks.
    int f, b;
    memcpy(&f, src_argb + 4 * x, 4);
    memcpy(&b, src_argb1 + 4 * x, 4);
    const int d = _mm_cvtsi128_si32(Blend4(_mm_cvtsi32_si128(f), _mm_cvtsi32_si128(b)));
    memcpy(dst_argb + 4 * x, &d, 4);
  }
}

TARVEX_TARGET_SSSE3 void BlendPlaneRow_SSSE3(const uint8_t* src0, const uint8_t* src1,
                                             const uint8_t* alpha, uint8_t* dst, int width) {
  // XOR with 0x80 turns an unsigned byte s into the signed byte s - 128: 200 becomes 72 and 0
  // becomes -128.
  const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i ones = _mm_set1_epi8(static_cast<char>(0xFF));
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + x));
    const __m128i s0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src0 + x));
    const __m128i s1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src1 + x));
    // Flipping the bits of a byte gives 255 - a, so alpha 64 pairs with 191. Alpha 255 selects
    // src0 and alpha 0 selects src1.
    const __m128i weights = _mm_unpacklo_epi8(a, _mm_xor_si128(a, ones));  // a, 255 - a
    // The sources are interleaved in the same order as the weights, so that each s0 meets a and
    // each s1 meets 255 - a. Swapping the operands of one unpack alone would blend the wrong way
    // round.
    const __m128i sources = _mm_xor_si128(_mm_unpacklo_epi8(s0, s1), bias);
    const __m128i words = BlendWords(weights, sources);
    // The eight results are packed twice and the low eight bytes stored, so one pass writes eight
    // samples. Width is rounded up to a multiple of eight in all four rows.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(words, words));
  }
}

TARVEX_TARGET_AVX2 void BlendPlaneRow_AVX2(const uint8_t* src0, const uint8_t* src1,
                                           const uint8_t* alpha, uint8_t* dst, int width) {
  // Same bias and complement as the SSSE3 row, over 32 samples a pass. All four rows need room up
  // to the next multiple of 32.
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i ones = _mm256_set1_epi8(static_cast<char>(0xFF));
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(alpha + x));
    const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src0 + x));
    const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src1 + x));
    const __m256i inverse = _mm256_xor_si256(a, ones);
    const __m256i lo = BlendWords(_mm256_unpacklo_epi8(a, inverse),
                                  _mm256_xor_si256(_mm256_unpacklo_epi8(s0, s1), bias));
    const __m256i hi = BlendWords(_mm256_unpackhi_epi8(a, inverse),
                                  _mm256_xor_si256(_mm256_unpackhi_epi8(s0, s1), bias));
    // Unpack and pack both work per 128-bit lane, so the bytes come back in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_packus_epi16(lo, hi));
  }
}

TARVEX_TARGET_SSE2 void ARGBCopyAlphaRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                              int width) {
  // Replaces the alpha bytes of the destination and keeps its colours. The destination is
  // therefore an input too, and must hold valid pixels up to the rounded width, a multiple of
  // eight.
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (ptrdiff_t x = 0; x < width; x += 8) {
    for (int half = 0; half < 2; ++half) {
      const __m128i* s = reinterpret_cast<const __m128i*>(src_argb + 4 * x) + half;
      __m128i* d = reinterpret_cast<__m128i*>(dst_argb + 4 * x) + half;
      const __m128i merged = _mm_or_si128(_mm_and_si128(alpha_mask, _mm_loadu_si128(s)),
                                          _mm_andnot_si128(alpha_mask, _mm_loadu_si128(d)));
      _mm_storeu_si128(d, merged);
    }
  }
}

TARVEX_TARGET_AVX2 void ARGBCopyAlphaRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                              int width) {
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    for (int half = 0; half < 2; ++half) {
      const __m256i* s = reinterpret_cast<const __m256i*>(src_argb + 4 * x) + half;
      __m256i* d = reinterpret_cast<__m256i*>(dst_argb + 4 * x) + half;
      // The blend takes a byte from the source where the top bit of the mask byte is set. That is
      // byte 3 of each pixel; the other three come from the destination.
      _mm256_storeu_si256(d, _mm256_blendv_epi8(_mm256_loadu_si256(d), _mm256_loadu_si256(s),
                                                alpha_mask));
    }
  }
}

TARVEX_TARGET_SSE2 void ARGBExtractAlphaRow_SSE2(const uint8_t* src_argb, uint8_t* dst_a,
                                                 int width) {
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_argb + 4 * x);
    // The logical shift leaves the alpha alone in its 32-bit lane as 0..255. Both packs that
    // follow are saturating, but values in that range pass through them unchanged.
    const __m128i a0 = _mm_srli_epi32(_mm_loadu_si128(s), 24);
    const __m128i a1 = _mm_srli_epi32(_mm_loadu_si128(s + 1), 24);
    const __m128i words = _mm_packs_epi32(a0, a1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_a + x), _mm_packus_epi16(words, words));
  }
}

TARVEX_TARGET_AVX2 void ARGBExtractAlphaRow_AVX2(const uint8_t* src_argb, uint8_t* dst_a,
                                                 int width) {
  // After two lane-wise packs the 4-byte groups hold pixels 0-3, 8-11, 16-19, 24-27 and then 4-7,
  // 12-15, 20-23, 28-31. Taking groups 0, 4, 1, 5, 2, 6, 3, 7 puts pixels 0 to 31 in sequence.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_argb + 4 * x);
    const __m256i a0 = _mm256_srli_epi32(_mm256_loadu_si256(s), 24);
    const __m256i a1 = _mm256_srli_epi32(_mm256_loadu_si256(s + 1), 24);
    const __m256i a2 = _mm256_srli_epi32(_mm256_loadu_si256(s + 2), 24);
    const __m256i a3 = _mm256_srli_epi32(_mm256_loadu_si256(s + 3), 24);
    const __m256i bytes =
        _mm256_packus_epi16(_mm256_packs_epi32(a0, a1), _mm256_packs_epi32(a2, a3));
    // Packing works per 128-bit lane; put the 4-pixel groups back in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_a + x),
                        _mm256_permutevar8x32_epi32(bytes, order));
  }
}

TARVEX_TARGET_SSE2 void ARGBCopyYToAlphaRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb,
                                                 int width) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colour_mask = _mm_set1_epi32(0x00FFFFFF);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    // With zero as the first operand, each y lands in the high byte of its word, so 0x7F becomes
    // 0x7F00. The second unpack with zero below it moves that word to the top of a pixel, giving
    // 0x7F000000. Swapping the operands would put y into the blue byte.
    const __m128i y = _mm_unpacklo_epi8(zero, _mm_loadl_epi64(
                                                  reinterpret_cast<const __m128i*>(src_y + x)));
    __m128i* d = reinterpret_cast<__m128i*>(dst_argb + 4 * x);
    const __m128i alpha0 = _mm_unpacklo_epi16(zero, y);  // y << 24 per pixel
    const __m128i alpha1 = _mm_unpackhi_epi16(zero, y);
    // The colours are read back from the destination and merged, so that row must already hold its
    // pixels.
    _mm_storeu_si128(d, _mm_or_si128(alpha0, _mm_and_si128(colour_mask, _mm_loadu_si128(d))));
    _mm_storeu_si128(d + 1,
                     _mm_or_si128(alpha1, _mm_and_si128(colour_mask, _mm_loadu_si128(d + 1))));
  }
}

TARVEX_TARGET_AVX2 void ARGBCopyYToAlphaRow_AVX2(const uint8_t* src_y, uint8_t* dst_argb,
                                                 int width) {
  const __m256i colour_mask = _mm256_set1_epi32(0x00FFFFFF);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    for (int half = 0; half < 2; ++half) {
      const __m128i y = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src_y + x + 8 * half));
      // The widening from bytes to 32-bit lanes crosses the 128-bit boundary in order, so unlike
      // the unpack route it needs no permute. Each half takes eight y bytes and fills eight
      // pixels.
      const __m256i alpha = _mm256_slli_epi32(_mm256_cvtepu8_epi32(y), 24);
      __m256i* d = reinterpret_cast<__m256i*>(dst_argb + 4 * x) + half;
      _mm256_storeu_si256(
          d, _mm256_or_si256(alpha, _mm256_and_si256(colour_mask, _mm256_loadu_si256(d))));
    }
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
