// x86 kernels: unpacking packed RGB layouts to ARGB and packing ARGB into them, byte-identical
// to the reference. Loads and stores are unaligned and never go past a kernel's whole steps.
#include <stddef.h>

#include "core/x86_target.h"
#include "tarvex/rows/packed_rgb_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// ---- Three-byte sources: 16 pixels (48 bytes) become four registers of 4 pixels each. -----
struct ThreeByteQuads {
  // q[i] holds pixels 4i to 4i+3 in bytes 0-11. Bytes 12-15 are the following pixels' bytes in
  // q[0] to q[2] and zeros in q[3], so a shuffle must not select them.
  __m128i q[4];
};

TARVEX_TARGET_SSSE3 inline ThreeByteQuads LoadThreeByteQuads(const uint8_t* src) {
  // The three loads cover exactly the 48 bytes of the 16 pixels; the regrouping below is done
  // between registers, so no load reaches past them.
  const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 16));
  const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 32));
  // Pixels 0-3 start at byte 0, 4-7 at 12, 8-11 at 24, 12-15 at 36.
  return {{s0, _mm_alignr_epi8(s1, s0, 12), _mm_alignr_epi8(s2, s1, 8), _mm_srli_si128(s2, 4)}};
}

// Expands 16 three-byte pixels to four-byte ones with `order` and ORs in `alpha`.
TARVEX_TARGET_SSSE3 inline void ExpandThreeByteRow(const uint8_t* src, uint8_t* dst, int width,
                                                   __m128i order, __m128i alpha) {
  // Works in whole steps of 16 pixels: a width of 20 would run two passes, reading 96 bytes and
  // writing 128. Zero or a negative width does nothing.
  for (int x = 0; x < width; x += 16) {
    const ThreeByteQuads quads = LoadThreeByteQuads(src);
    for (int i = 0; i < 4; ++i) {
      // A shuffle index with its top bit set (-128) yields a zero byte. `order` has one per pixel,
      // and `alpha` must be nonzero only there, since OR would otherwise change colour bytes.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst) + i,
                       _mm_or_si128(_mm_shuffle_epi8(quads.q[i], order), alpha));
    }
    src += 48;
    dst += 64;
  }
}

// Expands 8 three-byte pixels a pass: bytes 0-15 to the low lane (pixels 0-3) and bytes 8-23 to
// the high one (pixels 4-7, from byte 4 of the lane), so no load reaches past the pixels' 24
// bytes; `order` holds both lanes' shuffles.
TARVEX_TARGET_AVX2 inline void ExpandThreeByteRow256(const uint8_t* src, uint8_t* dst, int width,
                                                     __m256i order, __m256i alpha) {
  // Whole steps of 8 pixels: each pass reads 24 bytes and writes 32, even when fewer than 8 pixels
  // remain.
  for (int x = 0; x < width; x += 8) {
    const __m256i p = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 8)), 1);
    // The shuffle picks bytes only within its own 128-bit lane. That is why the load places pixels
    // 4-7 wholly in the high lane beforehand.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                        _mm256_or_si256(_mm256_shuffle_epi8(p, order), alpha));
    src += 24;
    dst += 32;
  }
}

// ---- Sixteen-bit sources: 8 words become 8 ARGB pixels from their B|G and R|A words. -------
TARVEX_TARGET_SSE2 inline void StoreFromWordPairs(uint8_t* dst, __m128i bg, __m128i ra) {
  // Interleaving the words puts B, G, R, A in memory, because the low byte of a little-endian word
  // comes first: `bg` has B low and G high, `ra` has R low and A high.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst) + 1, _mm_unpackhi_epi16(bg, ra));
}
// ---- Packing to 16 bits: 32-bit results of 4 pixels, narrowed without saturation. ----------
TARVEX_TARGET_SSE2 inline __m128i Narrow32To16(__m128i lo, __m128i hi) {
  // SSE2 can pack dwords only with signed saturation, which would turn 0xF800 into 0x7FFF.
  // Sign-extending the low 16 bits first makes it 0xFFFFF800 (-2048), which the pack keeps as
  // 0xF800.
  lo = _mm_srai_epi32(_mm_slli_epi32(lo, 16), 16);
  hi = _mm_srai_epi32(_mm_slli_epi32(hi, 16), 16);
  return _mm_packs_epi32(lo, hi);
}
// `mask` is applied after the shift, so it names the bits of the result, not those of the pixel.
TARVEX_TARGET_SSE2 inline __m128i Field(__m128i p, int shift, int mask) {
  return _mm_and_si128(_mm_srli_epi32(p, shift), _mm_set1_epi32(mask));
}
// (B >> 3) | ((G >> 2) << 5) | ((R >> 3) << 11) of four ARGB pixels, in 32-bit lanes.
TARVEX_TARGET_SSE2 inline __m128i Pack565(__m128i p) {
  // Each shift drops a channel's low bits and lands it in place in one move: green's top six bits
  // go from 10-15 to 5-10. B = 255, G = 128, R = 0 gives 0x1F | 0x400 = 0x041F.
  return _mm_or_si128(_mm_or_si128(Field(p, 3, 0x1F), Field(p, 5, 0x7E0)), Field(p, 8, 0xF800));
}

// ---- AR30: x10 = (x << 2) | (x >> 6) per channel, alpha's top 2 bits at 30. `Low` is the
// byte (0 or 2) of the channel that goes to bits 0-9.
TARVEX_TARGET_SSE2 inline __m128i Widen10(__m128i x) {
  // Repeating the top two bits at the bottom maps the full 8-bit range to the full 10-bit range:
  // 255 gives 1020 | 3 = 1023, 128 gives 512 | 2 = 514. x must be at most 255, or its bits spill
  // into the next field.
  return _mm_or_si128(_mm_slli_epi32(x, 2), _mm_srli_epi32(x, 6));
}
// Low has to be 0 or 2: the opposite channel is read from byte 2 - Low, while green stays at byte
// 1 and alpha at byte 3 for both.
template <int Low>
TARVEX_TARGET_SSE2 inline __m128i PackAR30(__m128i p) {
  const __m128i lo = Widen10(Field(p, 8 * Low, 0xFF));
  const __m128i g = Widen10(Field(p, 8, 0xFF));
  const __m128i hi = Widen10(Field(p, 8 * (2 - Low), 0xFF));
  // Shifting right and then left by 30 clears the 30 colour bits and leaves alpha's top two in
  // place. Alpha 0x80 gives 2 in that field; the lower six bits are dropped.
  return _mm_or_si128(
      _mm_or_si128(lo, _mm_slli_epi32(g, 10)),
      _mm_or_si128(_mm_slli_epi32(hi, 20), _mm_slli_epi32(_mm_srli_epi32(p, 30), 30)));
}
// Overload on the register type. The shift works on each dword by itself, so, unlike byte
// shuffles, the 128-bit lanes need no care.
TARVEX_TARGET_AVX2 inline __m256i Field(__m256i p, int shift, int mask) {
  return _mm256_and_si256(_mm256_srli_epi32(p, shift), _mm256_set1_epi32(mask));
}
TARVEX_TARGET_AVX2 inline __m256i Widen10(__m256i x) {
  return _mm256_or_si256(_mm256_slli_epi32(x, 2), _mm256_srli_epi32(x, 6));
}
// Must stay in step with the 128-bit template above, since both widths have to give the same
// words.
template <int Low>
TARVEX_TARGET_AVX2 inline __m256i PackAR30(__m256i p) {
  const __m256i lo = Widen10(Field(p, 8 * Low, 0xFF));
  const __m256i g = Widen10(Field(p, 8, 0xFF));
  const __m256i hi = Widen10(Field(p, 8 * (2 - Low), 0xFF));
  return _mm256_or_si256(
      _mm256_or_si256(lo, _mm256_slli_epi32(g, 10)),
      _mm256_or_si256(_mm256_slli_epi32(hi, 20), _mm256_slli_epi32(_mm256_srli_epi32(p, 30), 30)));
}

// Eight pixels a step: the 16-bit words of `Pack` (in 32-bit lanes, values up to 0xFFFF, which
// packus keeps exactly), four a lane, then the lanes' low halves together.
template <__m256i (*Pack)(__m256i)>
TARVEX_TARGET_AVX2 inline void PackWords_AVX2(const uint8_t* src_argb, uint8_t* dst, int width) {
  // x is a ptrdiff_t so that the byte offset 4 * x is computed in pointer width and cannot
  // overflow int on a very wide row.
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m256i v = Pack(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb + 4 * x)));
    // Packing v with itself leaves words 0-3, 0-3, 4-7, 4-7 in the four 64-bit groups. 0x08
    // selects groups 0 and 2 into the low half, which gives words 0-7 in order.
    const __m256i ordered = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0x08);
    // Only the low 16 bytes are stored, the 8 words of this step; the upper half holds a repeat.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * x), _mm256_castsi256_si128(ordered));
  }
}
// Same shifts and masks as Pack565. The results reach 0xFFFF, which the unsigned pack in
// PackWords_AVX2 accepts without the sign extension of Narrow32To16.
TARVEX_TARGET_AVX2 inline __m256i Pack565_AVX2(__m256i p) {
  return _mm256_or_si256(_mm256_or_si256(Field(p, 3, 0x1F), Field(p, 5, 0x7E0)),
                         Field(p, 8, 0xF800));
}
// Green and red lose three bits each, landing at 5-9 and 10-14. Alpha keeps only its top bit, at
// 15, so alpha 127 becomes 0 and 128 becomes 1.
TARVEX_TARGET_AVX2 inline __m256i Pack1555_AVX2(__m256i p) {
  return _mm256_or_si256(_mm256_or_si256(Field(p, 3, 0x1F), Field(p, 6, 0x3E0)),
                         _mm256_or_si256(Field(p, 9, 0x7C00), Field(p, 16, 0x8000)));
}
// Keeps the high nibble of each channel without rounding: B = 0x12, G = 0x34, R = 0x56, A = 0x78
// gives 0x7531.
TARVEX_TARGET_AVX2 inline __m256i Pack4444_AVX2(__m256i p) {
  return _mm256_or_si256(_mm256_or_si256(Field(p, 4, 0xF), Field(p, 8, 0xF0)),
                         _mm256_or_si256(Field(p, 12, 0xF00), Field(p, 16, 0xF000)));
}

}  // namespace

extern "C" {

// ---- Unpacking ----------------------------------------------------------------------------

TARVEX_TARGET_SSSE3 void RGB24ToARGBRow_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_argb,
                                              int width) {
  // Colour bytes keep their order. The -128 entries leave a zero in byte 3 of each pixel, where
  // the 0xFF000000 mask sets alpha to 255.
  const __m128i order = _mm_setr_epi8(0, 1, 2, -128, 3, 4, 5, -128, 6, 7, 8, -128, 9, 10, 11, -128);
  ExpandThreeByteRow(src_rgb24, dst_argb, width, order,
                     _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

TARVEX_TARGET_SSSE3 void RAWToARGBRow_SSSE3(const uint8_t* src_raw, uint8_t* dst_argb, int width) {
  // Bytes 0 and 2 of each source pixel trade places, as this source stores red first and the
  // output stores blue first.
  const __m128i order = _mm_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128);
  ExpandThreeByteRow(src_raw, dst_argb, width, order,
                     _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

TARVEX_TARGET_AVX2 void RGB24ToARGBRow_AVX2(const uint8_t* src_rgb24, uint8_t* dst_argb,
                                            int width) {
  // The high lane's indices begin at 4, not 0, because that lane was loaded from byte 8 while
  // pixel 4 starts at byte 12.
  const __m256i order = _mm256_setr_epi8(0, 1, 2, -128, 3, 4, 5, -128, 6, 7, 8, -128, 9, 10, 11,
                                         -128, 4, 5, 6, -128, 7, 8, 9, -128, 10, 11, 12, -128, 13,
                                         14, 15, -128);
  ExpandThreeByteRow256(src_rgb24, dst_argb, width, order,
                        _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

TARVEX_TARGET_AVX2 void RAWToARGBRow_AVX2(const uint8_t* src_raw, uint8_t* dst_argb, int width) {
  // The reversed triples follow the same lane offset: pixel 4 is at bytes 4-6 of its lane, so it
  // is picked as 6, 5, 4.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9,
                                         -128, 6, 5, 4, -128, 9, 8, 7, -128, 12, 11, 10, -128, 15,
                                         14, 13, -128);
  ExpandThreeByteRow256(src_raw, dst_argb, width, order,
                        _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

TARVEX_TARGET_SSSE3 void RAWToRGBARow_SSSE3(const uint8_t* src_raw, uint8_t* dst_rgba, int width) {
  // Alpha is byte 0 here, so the zeroed index comes first in each group and the mask is 0xFF in
  // the low byte. The colour triples are reversed as in RAWToARGBRow_SSSE3.
  const __m128i order = _mm_setr_epi8(-128, 2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9);
  ExpandThreeByteRow(src_raw, dst_rgba, width, order, _mm_set1_epi32(0xFF));
}

// 8 pixels: bytes 0-15 and 8-23 are loaded; output bytes 0-15 come from both, 16-23 from the
// second.
TARVEX_TARGET_SSSE3 void RAWToRGB24Row_SSSE3(const uint8_t* src_raw, uint8_t* dst_rgb24,
                                             int width) {
  // Fills output bytes 0-11 from pixels 0-3 and leaves 12-15 zero for the OR with the second
  // register. Indices into that register are the source byte minus 8, so source byte 14 is index
  // 6.
  const __m128i lo_from_a =
      _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, -128, -128, -128, -128);
  // Output bytes 12-15 are pixel 4 and pixel 5's first byte: source bytes 14, 13, 12, 17.
  const __m128i lo_from_b = _mm_setr_epi8(-128, -128, -128, -128, -128, -128, -128, -128, -128,
                                          -128, -128, -128, 6, 5, 4, 9);
  // Output bytes 16-23: source bytes 16, 15, 20, 19, 18, 23, 22, 21.
  const __m128i hi_from_b =
      _mm_setr_epi8(8, 7, 12, 11, 10, 15, 14, 13, -128, -128, -128, -128, -128, -128, -128, -128);
  // Whole steps of 8 pixels, each reading and writing exactly 24 bytes.
  for (int x = 0; x < width; x += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_raw));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_raw + 8));
    // The two shuffles fill disjoint bytes, so OR joins them. Both loads are needed because pixel
    // 5 covers source bytes 15-17 and crosses the end of the first one.
    const __m128i lo = _mm_or_si128(_mm_shuffle_epi8(a, lo_from_a), _mm_shuffle_epi8(b, lo_from_b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_rgb24), lo);
    // Stores 8 bytes, not 16: the step's output ends at byte 24, and a full store would write past
    // it on the last pass.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_rgb24 + 16), _mm_shuffle_epi8(b, hi_from_b));
    src_raw += 24;
    dst_rgb24 += 24;
  }
}

// Fields at the top of a word times 264 (high half of the product) give 5-bit replication,
// (x << 3) | (x >> 2); green of RGB565 at bits 5-10 times 8320 gives (x << 2) | (x >> 4), and
// green of ARGB1555 at bits 5-9 times 16896 gives the 5-bit rule.
TARVEX_TARGET_SSE2 void RGB565ToARGBRow_SSE2(const uint8_t* src_rgb565, uint8_t* dst_argb,
                                             int width) {
  // With x in the top five bits the high half is x x 2048 x 264 / 65536 = 8.25x, rounded down: 31
  // gives 255, 17 gives 140 = 136 | 4. For green, x x 32 x 8320 / 65536 = 4.0625x, so 63 gives
  // 255.
  const __m128i m5 = _mm_set1_epi16(264), m6 = _mm_set1_epi16(8320);
  const __m128i red = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i green = _mm_set1_epi16(0x07E0);
  // This format has no alpha bits, so the high byte of each R|A word is set to 255.
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
  for (int x = 0; x < width; x += 8) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_rgb565));
    // The left shift pushes red and green out of the word, so blue needs no mask. Red already sits
    // at the top and needs only its mask.
    const __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(w, 11), m5);
    // Green is multiplied where it lies, at bits 5-10. Without the mask, blue's bits below and
    // red's above would add to the product.
    const __m128i g = _mm_mulhi_epu16(_mm_and_si128(w, green), m6);
    const __m128i r = _mm_mulhi_epu16(_mm_and_si128(w, red), m5);
    // The products are at most 255, so green can move to the high byte without loss and red leaves
    // the high byte free for alpha.
    StoreFromWordPairs(dst_argb, _mm_or_si128(b, _mm_slli_epi16(g, 8)), _mm_or_si128(r, alpha));
    src_rgb565 += 16;
    dst_argb += 32;
  }
}

TARVEX_TARGET_SSE2 void ARGB1555ToARGBRow_SSE2(const uint8_t* src_argb1555, uint8_t* dst_argb,
                                               int width) {
  // Green has five bits here and lies at bits 5-9: x x 32 x 16896 / 65536 is again 8.25x, the same
  // widening as for blue and red.
  const __m128i m5 = _mm_set1_epi16(264), mg = _mm_set1_epi16(16896);
  const __m128i red = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i green = _mm_set1_epi16(0x03E0);
  for (int x = 0; x < width; x += 8) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb1555));
    const __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(w, 11), m5);
    const __m128i g = _mm_mulhi_epu16(_mm_and_si128(w, green), mg);
    // Moving left by one drops the alpha bit and brings red from bits 10-14 to 11-15, where the
    // multiplier 264 expects it. The mask then removes what is left of green.
    const __m128i r = _mm_mulhi_epu16(_mm_and_si128(_mm_slli_epi16(w, 1), red), m5);
    // The alpha bit, sign-extended over the word, keeps its high byte: 0 or 255.
    const __m128i a = _mm_slli_epi16(_mm_srai_epi16(w, 15), 8);
    StoreFromWordPairs(dst_argb, _mm_or_si128(b, _mm_slli_epi16(g, 8)), _mm_or_si128(r, a));
    src_argb1555 += 16;
    dst_argb += 32;
  }
}

// 16 words become 16 ARGB pixels; the in-lane unpacks give pixels 0-3 and 8-11, then 4-7 and
// 12-15, which the lane permutes put back in order.
TARVEX_TARGET_AVX2 inline void StoreFromWordPairs256(uint8_t* dst, __m256i bg, __m256i ra) {
  // `lo` holds pixels 0-3 and 8-11, `hi` 4-7 and 12-15. Selector 0x20 joins the two low lanes into
  // pixels 0-7, and 0x31 the two high lanes into 8-15.
  const __m256i lo = _mm256_unpacklo_epi16(bg, ra), hi = _mm256_unpackhi_epi16(bg, ra);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_permute2x128_si256(lo, hi, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst) + 1,
                      _mm256_permute2x128_si256(lo, hi, 0x31));
}

TARVEX_TARGET_AVX2 void RGB565ToARGBRow_AVX2(const uint8_t* src_rgb565, uint8_t* dst_argb,
                                             int width) {
  // Same multipliers and masks as the SSE2 form. The 16-bit arithmetic has no lane crossing; only
  // the final interleave needs reordering.
  const __m256i m5 = _mm256_set1_epi16(264), m6 = _mm256_set1_epi16(8320);
  const __m256i red = _mm256_set1_epi16(static_cast<short>(0xF800));
  const __m256i green = _mm256_set1_epi16(0x07E0);
  const __m256i alpha = _mm256_set1_epi16(static_cast<short>(0xFF00));
  // Whole steps of 16 pixels: 32 bytes read and 64 written on each pass.
  for (int x = 0; x < width; x += 16) {
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_rgb565));
    const __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(w, 11), m5);
    const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(w, green), m6);
    const __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(w, red), m5);
    StoreFromWordPairs256(dst_argb, _mm256_or_si256(b, _mm256_slli_epi16(g, 8)),
                          _mm256_or_si256(r, alpha));
    src_rgb565 += 32;
    dst_argb += 64;
  }
}

TARVEX_TARGET_AVX2 void ARGB1555ToARGBRow_AVX2(const uint8_t* src_argb1555, uint8_t* dst_argb,
                                               int width) {
  // The multipliers depend on where each field lies when it is multiplied, so they go with the
  // shifts and masks below and cannot be changed alone.
  const __m256i m5 = _mm256_set1_epi16(264), mg = _mm256_set1_epi16(16896);
  const __m256i red = _mm256_set1_epi16(static_cast<short>(0xF800));
  const __m256i green = _mm256_set1_epi16(0x03E0);
  for (int x = 0; x < width; x += 16) {
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb1555));
    const __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(w, 11), m5);
    const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(w, green), mg);
    const __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(_mm256_slli_epi16(w, 1), red), m5);
    // The arithmetic shift copies bit 15 over the word, 0x0000 or 0xFFFF. The left shift clears
    // the low byte so that red can be ORed in there.
    const __m256i a = _mm256_slli_epi16(_mm256_srai_epi16(w, 15), 8);
    StoreFromWordPairs256(dst_argb, _mm256_or_si256(b, _mm256_slli_epi16(g, 8)),
                          _mm256_or_si256(r, a));
    src_argb1555 += 32;
    dst_argb += 64;
  }
}

TARVEX_TARGET_SSE2 void ARGB4444ToARGBRow_SSE2(const uint8_t* src_argb4444, uint8_t* dst_argb,
                                               int width) {
  const __m128i low = _mm_set1_epi8(0x0F);
  for (int x = 0; x < width; x += 8) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb4444));
    // Bytes of a word: (G << 4) | B, (A << 4) | R. Each nibble doubled is the channel x 17.
    const __m128i br = _mm_and_si128(w, low);
    // Keeps the high nibbles in place, so `br` and `ga` each have four empty bits beside every
    // value.
    const __m128i ga = _mm_andnot_si128(low, w);
    // A 16-bit shift can stand in for the missing byte shift: the upper nibble of each byte is
    // zero, so nothing moves into the neighbouring byte. The same holds for the right shift on
    // `ga`, whose lower nibbles are zero.
    const __m128i br8 = _mm_or_si128(br, _mm_slli_epi16(br, 4));
    const __m128i ga8 = _mm_or_si128(ga, _mm_srli_epi16(ga, 4));
    // Interleaving the bytes gives B, G, R, A. The word 0xF5A3 becomes 0x33, 0xAA, 0x55, 0xFF.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_unpacklo_epi8(br8, ga8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb) + 1, _mm_unpackhi_epi8(br8, ga8));
    src_argb4444 += 16;
    dst_argb += 32;
  }
}

// 16-bit channels to their high bytes; AB64 also reorders R, G, B, A to B, G, R, A.
TARVEX_TARGET_SSSE3 void AR64ToARGBRow_SSSE3(const uint16_t* src_ar64, uint8_t* dst_argb,
                                             int width) {
  // A step is 4 pixels, or 16 uint16_t values: the pointer moves by elements, so + 8 below is 16
  // bytes and += 16 is 32.
  for (int x = 0; x < width; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ar64));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ar64 + 8));
    // After the shift the values are at most 255, so the signed-input pack never clamps. Without
    // it, 0xFFFF would read as -1 and become 0. The low byte is cut off, not rounded: 0x80FF gives
    // 0x80.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb),
                     _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8)));
    src_ar64 += 16;
    dst_argb += 16;
  }
}

TARVEX_TARGET_SSSE3 void AB64ToARGBRow_SSSE3(const uint16_t* src_ab64, uint8_t* dst_argb,
                                             int width) {
  // Exchanges bytes 0 and 2 of each pixel and leaves green and alpha in place.
  const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  for (int x = 0; x < width; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ab64));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ab64 + 8));
    // Narrowing comes first so that one byte shuffle can reorder four whole pixels at once.
    const __m128i p = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_shuffle_epi8(p, order));
    src_ab64 += 16;
    dst_argb += 16;
  }
}

TARVEX_TARGET_AVX2 void AR64ToARGBRow_AVX2(const uint16_t* src_ar64, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; x += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ar64));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ar64 + 16));
    // The pack interleaves the lanes: pixels 0-1, 4-5, 2-3, 6-7 in 64-bit groups.
    const __m256i p = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    // 0xD8 takes the 64-bit groups in the order 0, 2, 1, 3, which undoes the interleaving and
    // gives pixels 0-7.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb), _mm256_permute4x64_epi64(p, 0xD8));
    src_ar64 += 32;
    dst_argb += 32;
  }
}

TARVEX_TARGET_AVX2 void AB64ToARGBRow_AVX2(const uint16_t* src_ab64, uint8_t* dst_argb, int width) {
  // The pattern is written twice because the shuffle indexes each 128-bit lane from its own byte
  // 0.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1,
                                         0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  for (int x = 0; x < width; x += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ab64));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ab64 + 16));
    const __m256i p = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    // The permute moves whole pairs of pixels and the shuffle moves bytes only inside a pixel, so
    // the two do not disturb each other.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb),
                        _mm256_shuffle_epi8(_mm256_permute4x64_epi64(p, 0xD8), order));
    src_ab64 += 32;
    dst_argb += 32;
  }
}

// ---- Packing ------------------------------------------------------------------------------

// 16 pixels to 48 bytes: each register of 4 pixels shuffled to 12 bytes, then joined.
TARVEX_TARGET_SSSE3 static inline void CompactRow_SSSE3(const uint8_t* src_argb, uint8_t* dst,
                                                        int width, __m128i order) {
  // Whole steps of 16 pixels: 64 bytes read, 48 written. `order` must gather the 12 wanted bytes
  // at the bottom and zero the top four, because the joins below are ORs.
  for (int x = 0; x < width; x += 16) {
    __m128i p[4];
    for (int i = 0; i < 4; ++i) {
      p[i] =
          _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb) + i), order);
    }
    __m128i* d = reinterpret_cast<__m128i*>(dst);
    // The three stores split the 12-byte pieces as 12 + 4, 8 + 8 and 4 + 12. Each left shift
    // places the start of a piece, and the right shift in the next store supplies its remainder.
    _mm_storeu_si128(d, _mm_or_si128(p[0], _mm_slli_si128(p[1], 12)));
    _mm_storeu_si128(d + 1, _mm_or_si128(_mm_srli_si128(p[1], 4), _mm_slli_si128(p[2], 8)));
    _mm_storeu_si128(d + 2, _mm_or_si128(_mm_srli_si128(p[2], 8), _mm_slli_si128(p[3], 4)));
    src_argb += 64;
    dst += 48;
  }
}

// 32 pixels to 96 bytes: each register of 8 pixels becomes 24 bytes; the stores overlap the
// next register's start and the last one stops at byte 96.
TARVEX_TARGET_AVX2 static inline void CompactRow_AVX2(const uint8_t* src_argb, uint8_t* dst,
                                                      int width, __m256i order) {
  // After the in-lane shuffle the wanted bytes are in dwords 0-2 and 4-6. This moves them together
  // into 24 bytes and puts the two zero dwords, 3 and 7, at the end.
  const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  for (int x = 0; x < width; x += 32) {
    __m256i p[4];
    for (int i = 0; i < 4; ++i) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb) + i);
      p[i] = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(s, order), join);
    }
    // The stores must run in ascending order: each of these three writes 32 bytes, of which the
    // last 8 are zeros that the next store replaces with pixel data.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), p[0]);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 24), p[1]);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 48), p[2]);
    // The last 24 bytes go out as 16 + 8, since a 32-byte store at offset 72 would end at byte
    // 104, past the step's 96.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 72), _mm256_castsi256_si128(p[3]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 88), _mm256_extracti128_si256(p[3], 1));
    src_argb += 128;
    dst += 96;
  }
}

TARVEX_TARGET_SSSE3 void ARGBToRGB24Row_SSSE3(const uint8_t* src_argb, uint8_t* dst_rgb24,
                                              int width) {
  // Skips byte 3 of each pixel, so alpha is dropped and the colour order is kept.
  CompactRow_SSSE3(src_argb, dst_rgb24, width,
                   _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128));
}

TARVEX_TARGET_SSSE3 void ARGBToRAWRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_raw, int width) {
  // Drops alpha and reverses each triple, giving red first.
  CompactRow_SSSE3(src_argb, dst_raw, width,
                   _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -128, -128, -128, -128));
}

TARVEX_TARGET_AVX2 void ARGBToRGB24Row_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb24,
                                            int width) {
  // Both lanes use the same indices, unlike the unpacking tables: here each lane holds four whole
  // pixels starting at its byte 0.
  CompactRow_AVX2(src_argb, dst_rgb24, width,
                  _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128,
                                   0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128));
}

TARVEX_TARGET_AVX2 void ARGBToRAWRow_AVX2(const uint8_t* src_argb, uint8_t* dst_raw, int width) {
  CompactRow_AVX2(src_argb, dst_raw, width,
                  _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -128, -128, -128, -128,
                                   2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -128, -128, -128, -128));
}

TARVEX_TARGET_SSE2 void ARGBToRGB565Row_SSE2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                             int width) {
  // Whole steps of 4 pixels: 16 bytes read, 8 written. The casts to ptrdiff_t keep the byte
  // offsets from overflowing int.
  for (int x = 0; x < width; x += 4) {
    const __m128i p =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x)));
    // The second input is only padding. The four words end up in the low 8 bytes, which is the
    // part stored.
    const __m128i w = Narrow32To16(Pack565(p), _mm_setzero_si128());
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_rgb565 + 2 * static_cast<ptrdiff_t>(x)), w);
  }
}

TARVEX_TARGET_SSE2 void ARGBToARGB1555Row_SSE2(const uint8_t* src_argb, uint8_t* dst_argb1555,
                                               int width) {
  for (int x = 0; x < width; x += 4) {
    const __m128i p =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x)));
    // Same fields as Pack1555_AVX2. The alpha bit makes values of 0x8000 and above common, so the
    // narrowing must go through Narrow32To16.
    const __m128i v = _mm_or_si128(_mm_or_si128(Field(p, 3, 0x1F), Field(p, 6, 0x3E0)),
                                   _mm_or_si128(Field(p, 9, 0x7C00), Field(p, 16, 0x8000)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_argb1555 + 2 * static_cast<ptrdiff_t>(x)),
                     Narrow32To16(v, _mm_setzero_si128()));
  }
}

TARVEX_TARGET_SSE2 void ARGBToARGB4444Row_SSE2(const uint8_t* src_argb, uint8_t* dst_argb4444,
                                               int width) {
  for (int x = 0; x < width; x += 4) {
    const __m128i p =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x)));
    // Same fields as Pack4444_AVX2; the two must be changed together to keep both widths alike.
    const __m128i v = _mm_or_si128(_mm_or_si128(Field(p, 4, 0xF), Field(p, 8, 0xF0)),
                                   _mm_or_si128(Field(p, 12, 0xF00), Field(p, 16, 0xF000)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_argb4444 + 2 * static_cast<ptrdiff_t>(x)),
                     Narrow32To16(v, _mm_setzero_si128()));
  }
}

// Dither byte x mod 4 spread over pixel x's four bytes; saturating addition, then RGB565.
TARVEX_TARGET_SSE2 static inline __m128i SpreadDither(uint32_t dither4) {
  // The lowest byte of dither4 belongs to pixel 0. Doubling the bytes and then the words turns b0
  // b1 b2 b3 into four copies of each, one group per pixel.
  const __m128i d = _mm_cvtsi32_si128(static_cast<int>(dither4));
  const __m128i d2 = _mm_unpacklo_epi8(d, d);
  return _mm_unpacklo_epi16(d2, d2);
}

TARVEX_TARGET_SSE2 void ARGBToRGB565DitherRow_SSE2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                                   uint32_t dither4, int width) {
  const __m128i dither = SpreadDither(dither4);
  for (int x = 0; x < width; x += 4) {
    // Saturation keeps bright pixels bright: 250 + 7 stays at 255, where a wrapping add would give
    // 1. Alpha gets the dither byte too, but Pack565 discards it.
    const __m128i p = _mm_adds_epu8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x))),
        dither);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_rgb565 + 2 * static_cast<ptrdiff_t>(x)),
                     Narrow32To16(Pack565(p), _mm_setzero_si128()));
  }
}

TARVEX_TARGET_AVX2 void ARGBToRGB565DitherRow_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                                   uint32_t dither4, int width) {
  // Both lanes hold the same four groups, so pixels 4-7 reuse dither bytes 0-3. A step of 8 is a
  // multiple of 4, so the pattern stays in phase from pass to pass.
  const __m256i dither = _mm256_broadcastsi128_si256(SpreadDither(dither4));
  const __m256i m5 = _mm256_set1_epi32(0x1F), m6 = _mm256_set1_epi32(0x7E0);
  const __m256i mr = _mm256_set1_epi32(0xF800);
  for (int x = 0; x < width; x += 8) {
    const __m256i p = _mm256_adds_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(
                                           src_argb + 4 * static_cast<ptrdiff_t>(x))),
                                       dither);
    // The same shifts and masks as Pack565_AVX2, applied after the dither has been added, so a
    // carry can raise the bits that are kept.
    __m256i v = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(p, 3), m5),
                                _mm256_and_si256(_mm256_srli_epi32(p, 5), m6));
    v = _mm256_or_si256(v, _mm256_and_si256(_mm256_srli_epi32(p, 8), mr));
    // Words of 4 pixels in each lane; packus keeps values up to 0xFFFF exactly.
    const __m256i w = _mm256_packus_epi32(v, v);
    // Takes 64-bit groups 0 and 2, as in PackWords_AVX2, since the pack repeats each lane's four
    // words.
    const __m256i ordered = _mm256_permute4x64_epi64(w, 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_rgb565 + 2 * static_cast<ptrdiff_t>(x)),
                     _mm256_castsi256_si128(ordered));
  }
}

TARVEX_TARGET_AVX2 void ARGBToRGB565Row_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                             int width) {
  // The packing function is a template argument, fixed at compile time, so the three formats share
  // one loop that handles loading, narrowing and lane order.
  PackWords_AVX2<Pack565_AVX2>(src_argb, dst_rgb565, width);
}
TARVEX_TARGET_AVX2 void ARGBToARGB1555Row_AVX2(const uint8_t* src_argb, uint8_t* dst_argb1555,
                                               int width) {
  PackWords_AVX2<Pack1555_AVX2>(src_argb, dst_argb1555, width);
}
TARVEX_TARGET_AVX2 void ARGBToARGB4444Row_AVX2(const uint8_t* src_argb, uint8_t* dst_argb4444,
                                               int width) {
  PackWords_AVX2<Pack4444_AVX2>(src_argb, dst_argb4444, width);
}

TARVEX_TARGET_SSSE3 void ARGBToAR30Row_SSSE3(const uint8_t* src_argb, uint8_t* dst_ar30,
                                             int width) {
  for (int x = 0; x < width; x += 4) {
    const __m128i p =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x)));
    // Low = 0 sends byte 0, blue in this layout, to bits 0-9 and byte 2, red, to bits 20-29.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ar30 + 4 * static_cast<ptrdiff_t>(x)),
                     PackAR30<0>(p));
  }
}

TARVEX_TARGET_SSSE3 void ABGRToAR30Row_SSSE3(const uint8_t* src_abgr, uint8_t* dst_ar30,
                                             int width) {
  for (int x = 0; x < width; x += 4) {
    const __m128i p =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_abgr + 4 * static_cast<ptrdiff_t>(x)));
    // Red is byte 0 of this source, so Low = 2 takes blue from byte 2 for bits 0-9. The output has
    // the same layout as from ARGB.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ar30 + 4 * static_cast<ptrdiff_t>(x)),
                     PackAR30<2>(p));
  }
}

TARVEX_TARGET_AVX2 void ARGBToAR30Row_AVX2(const uint8_t* src_argb, uint8_t* dst_ar30, int width) {
  // Whole steps of 8 pixels, with 32 bytes read and 32 written. The output is still 32 bits a
  // pixel, so no narrowing or lane reordering is needed.
  for (int x = 0; x < width; x += 8) {
    const __m256i p = _mm256_loadu_si256(
        reinterpret_cast<const __m256i*>(src_argb + 4 * static_cast<ptrdiff_t>(x)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ar30 + 4 * static_cast<ptrdiff_t>(x)),
                        PackAR30<0>(p));
  }
}

TARVEX_TARGET_AVX2 void ABGRToAR30Row_AVX2(const uint8_t* src_abgr, uint8_t* dst_ar30, int width) {
  for (int x = 0; x < width; x += 8) {
    const __m256i p = _mm256_loadu_si256(
        reinterpret_cast<const __m256i*>(src_abgr + 4 * static_cast<ptrdiff_t>(x)));
    // Low = 2 as in the SSSE3 form, so blue lands in bits 0-9.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ar30 + 4 * static_cast<ptrdiff_t>(x)),
                        PackAR30<2>(p));
  }
}

// Each byte paired with itself is the 16-bit value v x 257.
TARVEX_TARGET_SSSE3 void ARGBToAR64Row_SSSE3(const uint8_t* src_argb, uint16_t* dst_ar64,
                                             int width) {
  for (int x = 0; x < width; x += 4) {
    const __m128i p =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x)));
    // dst_ar64 counts uint16_t values, so 4 * x is four channels for each pixel and d + 1 is the
    // next 16 bytes.
    __m128i* d = reinterpret_cast<__m128i*>(dst_ar64 + 4 * static_cast<ptrdiff_t>(x));
    // 0x80 becomes 0x8080 and 255 becomes 65535, so the full range maps to the full range. Taking
    // the high byte, as AR64ToARGBRow does, returns the original value.
    _mm_storeu_si128(d, _mm_unpacklo_epi8(p, p));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi8(p, p));
  }
}

TARVEX_TARGET_SSSE3 void ARGBToAB64Row_SSSE3(const uint8_t* src_argb, uint16_t* dst_ab64,
                                             int width) {
  // Exchanges red and blue while the channels are still bytes, so one shuffle serves four pixels;
  // after widening it would take two.
  const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  for (int x = 0; x < width; x += 4) {
    const __m128i p = _mm_shuffle_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 4 * static_cast<ptrdiff_t>(x))),
        order);
    __m128i* d = reinterpret_cast<__m128i*>(dst_ab64 + 4 * static_cast<ptrdiff_t>(x));
    _mm_storeu_si128(d, _mm_unpacklo_epi8(p, p));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi8(p, p));
  }
}

TARVEX_TARGET_AVX2 void ARGBToAR64Row_AVX2(const uint8_t* src_argb, uint16_t* dst_ar64, int width) {
  for (int x = 0; x < width; x += 8) {
    // Pixels 0-1, 4-5, 2-3, 6-7 in 64-bit groups, so the per-lane unpacks come out in order.
    const __m256i p = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(
                                                   src_argb + 4 * static_cast<ptrdiff_t>(x))),
                                               0xD8);
    __m256i* d = reinterpret_cast<__m256i*>(dst_ar64 + 4 * static_cast<ptrdiff_t>(x));
    // The low halves of the two lanes now hold pixels 0-1 and 2-3, so this store is pixels 0-3 and
    // the next one is 4-7.
    _mm256_storeu_si256(d, _mm256_unpacklo_epi8(p, p));
    _mm256_storeu_si256(d + 1, _mm256_unpackhi_epi8(p, p));
  }
}

TARVEX_TARGET_AVX2 void ARGBToAB64Row_AVX2(const uint8_t* src_argb, uint16_t* dst_ab64, int width) {
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1,
                                         0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  for (int x = 0; x < width; x += 8) {
    // Two independent reorderings: the permute prepares the pixel pairs for the per-lane unpacks,
    // and the shuffle exchanges bytes 0 and 2 inside each pixel.
    const __m256i p = _mm256_shuffle_epi8(
        _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(
                                     src_argb + 4 * static_cast<ptrdiff_t>(x))),
                                 0xD8),
        order);
    __m256i* d = reinterpret_cast<__m256i*>(dst_ab64 + 4 * static_cast<ptrdiff_t>(x));
    _mm256_storeu_si256(d, _mm256_unpacklo_epi8(p, p));
    _mm256_storeu_si256(d + 1, _mm256_unpackhi_epi8(p, p));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
