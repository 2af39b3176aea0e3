// x86 kernels of the neighbourhood filters. All equal the reference except the box average,
// which multiplies by the processor's reciprocal estimate of the area and rounds.
#include <stddef.h>
#include <string.h>

#include "core/x86_target.h"
#include "planar/filters_forms.h"
#include "planar/sobel_from_luma.h"
#include "tarvex/rows/filters_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Unsigned 8-byte row at p, widened to words.
TARVEX_TARGET_SSE2 inline __m128i LoadWords8(const uint8_t* p) {
  // Only 8 bytes are read, so a caller's tail can use this without a 16-byte load. Zero-extension
  // leaves values 0..255, which stay positive when the words are later treated as signed.
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                           _mm_setzero_si128());
}

// SSE2 has no packed absolute value for words, so the larger of v and -v is taken. For -200 the
// two candidates are -200 and 200. The one word without a positive counterpart, -32768, cannot
// arise from the Sobel sums, which stay within -1020..1020.
TARVEX_TARGET_SSE2 inline __m128i AbsWords(__m128i v) {
  return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// The box sums of one pixel: topleft[0..3] + botleft[w..] - botleft[0..3] - topleft[w..].
TARVEX_TARGET_SSE2 inline __m128i BoxSum(const int32_t* topleft, const int32_t* botleft,
                                         int width) {
  // width counts int32 elements, not pixels, so a box of 5 pixels has width 20. The additions wrap
  // modulo 2^32, so the result is right even if the running tables have overflowed, as long as the
  // box sum itself fits.
  const __m128i tl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(topleft));
  const __m128i tr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(topleft + width));
  const __m128i bl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(botleft));
  const __m128i br = _mm_loadu_si128(reinterpret_cast<const __m128i*>(botleft + width));
  return _mm_sub_epi32(_mm_add_epi32(tl, br), _mm_add_epi32(bl, tr));
}

// The conversion back to integers follows the current rounding mode, by default nearest with ties
// to even. A sum of 1950 over an area of 200 is about 9.75 and gives 10, where the 16-bit factor
// path would truncate.
TARVEX_TARGET_SSE2 inline __m128i RoundedAverage(__m128i sum, __m128 reciprocal) {
  return _mm_cvtps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(sum), reciprocal));
}

// Sobel X of 8 columns from words of the rows at x - 1 (a) and x + 1 (c).
TARVEX_TARGET_SSE2 inline __m128i SobelX8(__m128i t0, __m128i t2, __m128i m0, __m128i m2,
                                          __m128i b0, __m128i b2) {
  // Each difference lies in -255..255 and the middle row counts twice, so the total stays in
  // -1020..1020 and cannot overflow a word. With 10 in the left column and 60 in the right, a, b
  // and c are -50 and the result is 200. Reduction to 0..255 is left to the caller's saturating
  // pack.
  const __m128i a = _mm_sub_epi16(t0, t2), b = _mm_sub_epi16(m0, m2), c = _mm_sub_epi16(b0, b2);
  return AbsWords(_mm_add_epi16(_mm_add_epi16(a, c), _mm_add_epi16(b, b)));
}

// Weights each row 1, 2, 1 and takes the absolute difference of the two. The weighted rows reach
// at most 1020, so words suffice. A row of 100s above a row of 50s gives 400 - 200 = 200. The
// middle luma row has weight zero in this gradient and is therefore not a parameter.
TARVEX_TARGET_SSE2 inline __m128i SobelY8(__m128i a0, __m128i a1, __m128i a2, __m128i b0,
                                          __m128i b1, __m128i b2) {
  const __m128i a = _mm_add_epi16(_mm_add_epi16(a0, a2), _mm_add_epi16(a1, a1));
  const __m128i b = _mm_add_epi16(_mm_add_epi16(b0, b2), _mm_add_epi16(b1, b1));
  return AbsWords(_mm_sub_epi16(a, b));
}

// Unaligned on purpose: the Sobel rows load the same row at offsets 0, 1 and 2, which cannot all
// be aligned. A load at offset 2 reads through element 17.
TARVEX_TARGET_SSE2 inline __m128i Load16(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Sobel X and Y of 32 columns from luma rows addressed at element -1, as bytes saturated to
// 0..255: the SSE2 kernels' word arithmetic on both halves of each lane.
struct SobelBytes32 {
  // Both are in plain column order across the two lanes, so they can be stored without a permute.
  __m256i x, y;
};

TARVEX_TARGET_AVX2 inline __m256i Load32(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The 16-word form of AbsWords, with the same bound on its input.
TARVEX_TARGET_AVX2 inline __m256i AbsWords16(__m256i v) {
  return _mm256_max_epi16(v, _mm256_sub_epi16(_mm256_setzero_si256(), v));
}

// The low (half 0) or high bytes of each lane, widened to words.
TARVEX_TARGET_AVX2 inline __m256i WordHalf(__m256i v, __m256i zero, int half) {
  return half == 0 ? _mm256_unpacklo_epi8(v, zero) : _mm256_unpackhi_epi8(v, zero);
}

// Reads elements 0..33 of a row, because the right neighbours are a 32-byte load at offset 2. The
// centre element of the middle row is not loaded, since it has zero weight in both gradients.
TARVEX_TARGET_AVX2 inline SobelBytes32 Sobel32(const uint8_t* t, const uint8_t* m,
                                               const uint8_t* b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i t0 = Load32(t), t1 = Load32(t + 1), t2 = Load32(t + 2);
  const __m256i m0 = Load32(m), m2 = Load32(m + 2);
  const __m256i b0 = Load32(b), b1 = Load32(b + 1), b2 = Load32(b + 2);
  __m256i x[2], y[2];
  // Half 0 handles columns 0-7 and 16-23, half 1 columns 8-15 and 24-31, because the unpack
  // instructions work inside each 128-bit lane.
  for (int half = 0; half < 2; ++half) {
    const __m256i tw0 = WordHalf(t0, zero, half), tw2 = WordHalf(t2, zero, half);
    const __m256i bw0 = WordHalf(b0, zero, half), bw2 = WordHalf(b2, zero, half);
    const __m256i dt = _mm256_sub_epi16(tw0, tw2), db = _mm256_sub_epi16(bw0, bw2);
    const __m256i dm = _mm256_sub_epi16(WordHalf(m0, zero, half), WordHalf(m2, zero, half));
    x[half] = AbsWords16(_mm256_add_epi16(_mm256_add_epi16(dt, db), _mm256_add_epi16(dm, dm)));
    const __m256i tw1 = WordHalf(t1, zero, half), bw1 = WordHalf(b1, zero, half);
    const __m256i st = _mm256_add_epi16(_mm256_add_epi16(tw0, tw2), _mm256_add_epi16(tw1, tw1));
    const __m256i sb = _mm256_add_epi16(_mm256_add_epi16(bw0, bw2), _mm256_add_epi16(bw1, bw1));
    y[half] = AbsWords16(_mm256_sub_epi16(st, sb));
  }
  // The pack also works per lane, so it undoes the split made by WordHalf: the low lane receives
  // columns 0-7 then 8-15, the high lane 16-23 then 24-31. It saturates as it narrows, so a
  // gradient of 1020 becomes 255.
  return {_mm256_packus_epi16(x[0], x[1]), _mm256_packus_epi16(y[0], y[1])};
}

// 16 ARGB pixels from 16 bytes each of blue-green and red-alpha pairs' sources.
TARVEX_TARGET_AVX2 inline void StorePixelPairs16(__m128i blue, __m128i green, __m128i red,
                                                 uint8_t* dst_argb) {
  // Alpha is 0xFF in each pixel. Interleaving bytes gives blue-green and red-alpha pairs, and
  // interleaving those as words gives blue, green, red, alpha in memory order, four pixels to a
  // register.
  const __m128i alpha = _mm_set1_epi8(-1);
  const __m128i bg = _mm_unpacklo_epi8(blue, green), bg_hi = _mm_unpackhi_epi8(blue, green);
  const __m128i ra = _mm_unpacklo_epi8(red, alpha), ra_hi = _mm_unpackhi_epi8(red, alpha);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_unpacklo_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 16), _mm_unpackhi_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 32), _mm_unpacklo_epi16(bg_hi, ra_hi));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 48), _mm_unpackhi_epi16(bg_hi, ra_hi));
}

TARVEX_TARGET_AVX2 inline void StorePixels32(__m256i blue, __m256i green, __m256i red,
                                             uint8_t* dst_argb) {
  // The low lanes hold columns 0-15 and fill the first 64 bytes; the high lanes hold columns 16-31
  // and fill the next 64. Splitting the lanes first means that the per-lane interleaves never have
  // to be reordered.
  StorePixelPairs16(_mm256_castsi256_si128(blue), _mm256_castsi256_si128(green),
                    _mm256_castsi256_si128(red), dst_argb);
  StorePixelPairs16(_mm256_extracti128_si256(blue, 1), _mm256_extracti128_si256(green, 1),
                    _mm256_extracti128_si256(red, 1), dst_argb + 64);
}

// The column pass of columns i .. i + 7 (GaussCol_F32_AVX2's operations).
TARVEX_TARGET_AVX2 inline __m256 GaussColumn8(const float* src0, const float* src1,
                                              const float* src2, const float* src3,
                                              const float* src4) {
  // The terms are added from src0 to src4, the same order as the scalar expression in
  // GaussColumnsUpTo. Float addition is not associative, so another order could change the last
  // bits and make a column depend on whether it fell in a full group.
  const __m256 four = _mm256_set1_ps(4.0f), six = _mm256_set1_ps(6.0f);
  __m256 sum = _mm256_add_ps(_mm256_loadu_ps(src0), _mm256_mul_ps(four, _mm256_loadu_ps(src1)));
  sum = _mm256_add_ps(sum, _mm256_mul_ps(six, _mm256_loadu_ps(src2)));
  sum = _mm256_add_ps(sum, _mm256_mul_ps(four, _mm256_loadu_ps(src3)));
  return _mm256_add_ps(sum, _mm256_loadu_ps(src4));
}

// Column values i .. i + 7, those at width and beyond holding `last`; the last columns of a row
// are formed one by one in the reference's order, through `part`.
TARVEX_TARGET_AVX2 inline __m256 GaussColumnsUpTo(const float* src0, const float* src1,
                                                  const float* src2, const float* src3,
                                                  const float* src4, int i, int width, float last,
                                                  float* part) {
  // The vector form is used only when all eight columns exist, so no source row is read at or past
  // width. With width 10 and i = 8, lanes 0 and 1 are computed and lanes 2 to 7 hold `last`. When
  // i is at or past width, all eight lanes hold `last`.
  if (i + 8 <= width) return GaussColumn8(src0 + i, src1 + i, src2 + i, src3 + i, src4 + i);
  for (int k = 0; k < 8; ++k) {
    const int x = i + k;
    part[k] = x < width ? src0[x] + 4.0f * src1[x] + 6.0f * src2[x] + 4.0f * src3[x] + src4[x]
                        : last;
  }
  // The values are copied into a register here, so the caller may reuse `part` as soon as this
  // returns.
  return _mm256_loadu_ps(part);
}

// Within each lane, floats Shift .. 3 of lo followed by floats 0 .. Shift - 1 of hi.
template <int Shift>
TARVEX_TARGET_AVX2 inline __m256 AlignFloatsBy(__m256 hi, __m256 lo) {
  // The byte shift must be an immediate, hence the template parameter. With lo holding columns
  // 0..7 and hi columns 4..11, a Shift of 1 gives 1, 2, 3, 4 in the low lane and 5, 6, 7, 8 in the
  // high one, which is columns 1..8. This works only if hi is lo moved on by one lane.
  return _mm256_castsi256_ps(
      _mm256_alignr_epi8(_mm256_castps_si256(hi), _mm256_castps_si256(lo), 4 * Shift));
}

}  // namespace

namespace detail {

// ---- Box blur ---------------------------------------------------------------------------

TARVEX_TARGET_SSE2 void BlurColumnSumsRow_SSE2(const uint8_t* add_argb, const uint8_t* sub_argb,
                                               uint32_t* sums, uint32_t* prefix, int width) {
  // Keeps a vertical sum per column and channel in `sums`, updated in place, so the caller must
  // carry that array from row to row. The prefix entry for x includes column x itself. If a
  // channel's column sum is 10, the entering byte 7 and the leaving byte 3, the sum becomes 14,
  // and a running total of 100 becomes 114.
  const __m128i zero = _mm_setzero_si128();
  __m128i running = zero;
  for (int x = 0; x < width; ++x) {
    int32_t add, sub;
    // Copying exactly four bytes avoids any alignment demand and keeps the last pixel from being
    // read beyond its end.
    memcpy(&add, add_argb + 4 * static_cast<ptrdiff_t>(x), 4);
    memcpy(&sub, sub_argb + 4 * static_cast<ptrdiff_t>(x), 4);
    const __m128i a = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(add), zero), zero);
    const __m128i d = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(sub), zero), zero);
    __m128i* column = reinterpret_cast<__m128i*>(sums + 4 * static_cast<ptrdiff_t>(x));
    // The entering row is added before the leaving one is subtracted, but the order has no effect
    // on the result: the arithmetic is modulo 2^32.
    const __m128i c = _mm_sub_epi32(_mm_add_epi32(_mm_loadu_si128(column), a), d);
    _mm_storeu_si128(column, c);
    running = _mm_add_epi32(running, c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(prefix + 4 * static_cast<ptrdiff_t>(x)), running);
  }
}

// Eight pixels a pass, two a register: the running sums of each pair are formed apart from the
// carry, so the carry takes one add per pass.
TARVEX_TARGET_AVX2 void BlurColumnSumsRow_AVX2(const uint8_t* add_argb, const uint8_t* sub_argb,
                                               uint32_t* sums, uint32_t* prefix, int width) {
  // Holds the prefix total of all columns before this pass, with the same four channel sums in
  // both lanes, so it can be added to either pixel of a pair.
  __m256i carry = _mm256_setzero_si256();
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    __m256i pair[4], total[4];
    for (int k = 0; k < 4; ++k) {
      const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x + 2 * k);
      // Eight bytes are two pixels; widening puts the first pixel's channels in the low lane and
      // the second's in the high lane.
      const __m256i a = _mm256_cvtepu8_epi32(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(add_argb + at)));
      const __m256i d = _mm256_cvtepu8_epi32(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sub_argb + at)));
      __m256i* column = reinterpret_cast<__m256i*>(sums + at);
      const __m256i c = _mm256_sub_epi32(_mm256_add_epi32(_mm256_loadu_si256(column), a), d);
      _mm256_storeu_si256(column, c);
      // (first, first + second) of the pair, and that total in both lanes.
      pair[k] = _mm256_add_epi32(c, _mm256_permute2x128_si256(c, c, 0x08));
      // Control 0x08 above clears the low lane and moves the first pixel to the high lane, so the
      // add changes only the second pixel. Control 0x11 here copies the pair's high lane, its full
      // total, to both lanes.
      total[k] = _mm256_permute2x128_si256(pair[k], pair[k], 0x11);
    }
    // With column sums 1 to 8 in one channel, the pair totals are 3, 7, 11 and 15, so the four
    // offsets are carry plus 0, 3, 10 and 21. The second pair, held as (3, 7), is then stored as
    // carry + 6 and carry + 10.
    const __m256i t01 = _mm256_add_epi32(total[0], total[1]);
    const __m256i t012 = _mm256_add_epi32(t01, total[2]);
    const __m256i before[4] = {carry, _mm256_add_epi32(carry, total[0]),
                               _mm256_add_epi32(carry, t01), _mm256_add_epi32(carry, t012)};
    for (int k = 0; k < 4; ++k) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(prefix + 4 * static_cast<ptrdiff_t>(x + 2 * k)),
                          _mm256_add_epi32(before[k], pair[k]));
    }
    // In that example the new carry is the old one plus 21 + 15 = 36, the total through column 8
    // of the pass.
    carry = _mm256_add_epi32(before[3], total[3]);
  }
  // Both lanes of the carry are equal, so the low one is enough to continue the running sum over
  // the remaining 0 to 7 pixels, one at a time as in the SSE2 row.
  __m128i running = _mm256_castsi256_si128(carry);
  const __m128i zero = _mm_setzero_si128();
  for (; x < width; ++x) {
    const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x);
    int32_t add, sub;
    memcpy(&add, add_argb + at, 4);
    memcpy(&sub, sub_argb + at, 4);
    const __m128i a = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(add), zero), zero);
    const __m128i d = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(sub), zero), zero);
    __m128i* column = reinterpret_cast<__m128i*>(sums + at);
    const __m128i c = _mm_sub_epi32(_mm_add_epi32(_mm_loadu_si128(column), a), d);
    _mm_storeu_si128(column, c);
    running = _mm_add_epi32(running, c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(prefix + at), running);
  }
}

}  // namespace detail
namespace {

// The reciprocal estimate and 16-bit factor of CumulativeSumToAverageRow_SSE2, formed the same
// way, so every form here gives its bytes.
TARVEX_TARGET_SSE2 inline __m128 AreaReciprocal(int area) {
  // The estimate has only about 12 bits of precision and may differ between processor models. The
  // area must not be 0, whose reciprocal is infinite. Replacing this with an exact division would
  // change some output bytes.
  const __m128 r = _mm_rcp_ss(_mm_cvtsi32_ss(_mm_setzero_ps(), area));
  return _mm_shuffle_ps(r, r, 0);
}

// The factor is close to 65535 / area + 1, so that the high half of sum * factor is the truncated
// average. For area 4 and an estimate of exactly 0.25, 65539 * 0.25 = 16384.75 rounds to 16385; a
// sum of 40 then gives 655400 >> 16 = 10, and a sum of 39 gives 9.
TARVEX_TARGET_SSE2 inline short AreaFactor(int area, __m128 reciprocal) {
  float f = (static_cast<float>(area) + 65535.0f) * _mm_cvtss_f32(reciprocal);
  // An area of 1 could otherwise produce 65536, which needs 17 bits. The cast to short keeps just
  // the bit pattern; factors above 32767 look negative there but are multiplied as unsigned words.
  if (f > 65535.0f) f = 65535.0f;
  return static_cast<short>(_mm_cvtss_si32(_mm_set_ss(f)));
}

// box counts uint32 elements, four to a pixel. Since prefix entries include their own column, the
// difference covers the columns after the one at `prefix`, up to and including the one at `prefix
// + box`. Wrapped prefix totals still subtract correctly.
TARVEX_TARGET_SSE2 inline __m128i PrefixBoxSum(const uint32_t* prefix, int box) {
  return _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prefix + box)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(prefix)));
}

// Four pixels on the 16-bit path: the high half of sum * factor.
TARVEX_TARGET_SSE2 inline void FactorAverage4(const uint32_t* prefix, int box, __m128i factor,
                                              uint8_t* dst_argb) {
  // The pack to words saturates at 32767, so this form is valid only for areas up to 128, where a
  // sum is at most 32640. The sums are then non-negative words and can go to the unsigned
  // multiply.
  const __m128i s01 = _mm_packs_epi32(PrefixBoxSum(prefix, box), PrefixBoxSum(prefix + 4, box));
  const __m128i s23 =
      _mm_packs_epi32(PrefixBoxSum(prefix + 8, box), PrefixBoxSum(prefix + 12, box));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb),
                   _mm_packus_epi16(_mm_mulhi_epu16(s01, factor), _mm_mulhi_epu16(s23, factor)));
}

TARVEX_TARGET_SSE2 inline void RoundedAverage4(const uint32_t* prefix, int box,
                                               __m128 reciprocal, uint8_t* dst_argb) {
  // The average is taken in 32 bits before narrowing, because for larger areas the sums themselves
  // may not fit a word. After averaging, the values are near 0..255 and the two packs only clamp a
  // slight overshoot from the estimate.
  const __m128i a01 =
      _mm_packs_epi32(RoundedAverage(PrefixBoxSum(prefix, box), reciprocal),
                      RoundedAverage(PrefixBoxSum(prefix + 4, box), reciprocal));
  const __m128i a23 =
      _mm_packs_epi32(RoundedAverage(PrefixBoxSum(prefix + 8, box), reciprocal),
                      RoundedAverage(PrefixBoxSum(prefix + 12, box), reciprocal));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_packus_epi16(a01, a23));
}

// Handles the pixels left over from groups of four, for small areas too. There it can differ from
// FactorAverage4: a sum of 39 over area 4 is 9 in a group, by truncation, but 10 here, by
// rounding. The callers must therefore agree on where the groups end.
TARVEX_TARGET_SSE2 inline void RoundedAverage1(const uint32_t* prefix, int box,
                                               __m128 reciprocal, uint8_t* dst_argb) {
  const __m128i a = RoundedAverage(PrefixBoxSum(prefix, box), reciprocal);
  const __m128i words = _mm_packs_epi32(a, a);
  // The packs repeat the pixel across the register, and only its low four bytes are written.
  const int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
  memcpy(dst_argb, &out, 4);
}

// Two adjacent pixels, one to a lane, with box in elements as in PrefixBoxSum.
TARVEX_TARGET_AVX2 inline __m256i PrefixBoxSums2(const uint32_t* prefix, int box) {
  return _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix + box)),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix)));
}

// Pixels 0-7 from lanes that hold 0, 2, 4, 6 (low) and 1, 3, 5, 7 (high) after two packs.
TARVEX_TARGET_AVX2 inline void StoreAverages8(__m256i words02, __m256i words46,
                                              uint8_t* dst_argb) {
  // Each 32-bit element is now one pixel. Pixel 1 sits at element 4 and pixel 3 at element 5, so
  // the index list 0, 4, 1, 5, ... restores the left-to-right order.
  const __m256i bytes = _mm256_packus_epi16(words02, words46);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb),
                      _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
}

}  // namespace
namespace detail {

// Turns the prefix row of the blur into averages. Reading reaches 4 * (count - 1) + box + 3, so
// the prefix row must extend a full box past the last output pixel's start.
TARVEX_TARGET_SSE2 void BoxSumsToAverageRow_SSE2(const uint32_t* prefix, int box, int area,
                                                 uint8_t* dst_argb, int count) {
  const __m128 reciprocal = AreaReciprocal(area);
  int i = 0;
  // 255 * 128 = 32640 still fits a signed word, while 255 * 129 = 32895 does not, so 128 is the
  // largest area the word path can take.
  if (area <= 128) {
    const __m128i factor = _mm_set1_epi16(AreaFactor(area, reciprocal));
    for (; i + 4 <= count; i += 4) FactorAverage4(prefix + 4 * i, box, factor, dst_argb + 4 * i);
  } else {
    for (; i + 4 <= count; i += 4) {
      RoundedAverage4(prefix + 4 * i, box, reciprocal, dst_argb + 4 * i);
    }
  }
  // In the small-area case this switches from truncation to rounding for the last count % 4
  // pixels.
  for (; i < count; ++i) RoundedAverage1(prefix + 4 * i, box, reciprocal, dst_argb + 4 * i);
}

// The SSE2 row's arithmetic on eight pixels a pass; every step works on each pixel alone, so a
// pixel gets the same bytes wherever a pass starts.
TARVEX_TARGET_AVX2 void BoxSumsToAverageRow_AVX2(const uint32_t* prefix, int box, int area,
                                                 uint8_t* dst_argb, int count) {
  const __m128 reciprocal = AreaReciprocal(area);
  // The pixels that the SSE2 row would treat in groups of four. Small areas must use the factor on
  // exactly these and rounding on the rest to give the same bytes. For count 15 this is 12: one
  // pass of eight, one group of four, then three single pixels.
  const int groups = count / 4 * 4;
  int i = 0;
  if (area <= 128) {
    const __m256i factor = _mm256_set1_epi16(AreaFactor(area, reciprocal));
    for (; i + 8 <= groups; i += 8) {
      const uint32_t* p = prefix + 4 * static_cast<ptrdiff_t>(i);
      const __m256i s02 = _mm256_packs_epi32(PrefixBoxSums2(p, box), PrefixBoxSums2(p + 8, box));
      const __m256i s46 =
          _mm256_packs_epi32(PrefixBoxSums2(p + 16, box), PrefixBoxSums2(p + 24, box));
      StoreAverages8(_mm256_mulhi_epu16(s02, factor), _mm256_mulhi_epu16(s46, factor),
                     dst_argb + 4 * static_cast<ptrdiff_t>(i));
    }
    // groups is a multiple of 4, so after the eights either nothing or exactly one group of four
    // remains.
    if (i < groups) {
      FactorAverage4(prefix + 4 * static_cast<ptrdiff_t>(i), box, _mm256_castsi256_si128(factor),
                     dst_argb + 4 * static_cast<ptrdiff_t>(i));
      i += 4;
    }
  } else {
    // No group of four is needed in this branch: single pixels use the same multiply and rounding
    // as the wide pass, so up to seven can fall through to the last loop.
    const __m256 reciprocal8 = _mm256_broadcastss_ps(reciprocal);
    for (; i + 8 <= groups; i += 8) {
      const uint32_t* p = prefix + 4 * static_cast<ptrdiff_t>(i);
      __m256i a[4];
      for (int k = 0; k < 4; ++k) {
        // Pixels 2k and 2k + 1, averaged in 32 bits. The per-lane packs below leave the pixel
        // order that StoreAverages8 expects.
        a[k] = _mm256_cvtps_epi32(
            _mm256_mul_ps(_mm256_cvtepi32_ps(PrefixBoxSums2(p + 8 * k, box)), reciprocal8));
      }
      StoreAverages8(_mm256_packs_epi32(a[0], a[1]), _mm256_packs_epi32(a[2], a[3]),
                     dst_argb + 4 * static_cast<ptrdiff_t>(i));
    }
  }
  for (; i < count; ++i) {
    RoundedAverage1(prefix + 4 * static_cast<ptrdiff_t>(i), box, reciprocal,
                    dst_argb + 4 * static_cast<ptrdiff_t>(i));
  }
}

// The three SSE2 luma rows share the X and Y gradient kernels defined further down and differ in
// the combining row and the last template argument. They go through byte gradients, unlike the
// AVX2 rows, which get both gradients from one call of Sobel32.
void SobelFromLumaRow_SSE2(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                           uint8_t* dst_argb, int width) {
  ComposedSobelFromLuma<SobelXRow_SSE2, SobelYRow_SSE2, SobelRow_Any_SSE2, 8, 4>(
      luma0, luma1, luma2, dst_argb, width);
}

void SobelToPlaneFromLumaRow_SSE2(const uint8_t* luma0, const uint8_t* luma1,
                                  const uint8_t* luma2, uint8_t* dst_y, int width) {
  ComposedSobelFromLuma<SobelXRow_SSE2, SobelYRow_SSE2, SobelToPlaneRow_Any_SSE2, 8, 1>(
      luma0, luma1, luma2, dst_y, width);
}

void SobelXYFromLumaRow_SSE2(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                             uint8_t* dst_argb, int width) {
  ComposedSobelFromLuma<SobelXRow_SSE2, SobelYRow_SSE2, SobelXYRow_Any_SSE2, 8, 4>(
      luma0, luma1, luma2, dst_argb, width);
}

// The AVX2 rows take 32 columns a pass while the pass reads within element width (its loads
// end at column x + 33); the reference finishes the row.
TARVEX_TARGET_AVX2 void SobelFromLumaRow_AVX2(const uint8_t* luma0, const uint8_t* luma1,
                                              const uint8_t* luma2, uint8_t* dst_argb,
                                              int width) {
  int x = 0;
  // Output column x is centred on luma element x + 1, so the luma rows need width + 2 elements.
  // For width 32 the single pass reads elements 0..33.
  for (; x + 32 <= width; x += 32) {
    const SobelBytes32 s = Sobel32(luma0 + x, luma1 + x, luma2 + x);
    // Both gradients are already clamped to 255 and their sum is clamped again, so 200 and 100
    // give 255. The same sum in blue, green and red makes a grey pixel.
    const __m256i sum = _mm256_adds_epu8(s.x, s.y);
    StorePixels32(sum, sum, sum, dst_argb + 4 * static_cast<ptrdiff_t>(x));
  }
  // All pointers move on by x, so the tail sees its own columns with their left neighbours intact.
  // For width 70, two passes cover 64 columns and the last 6 are finished here.
  if (x < width) {
    SobelFromLumaRow_C(luma0 + x, luma1 + x, luma2 + x, dst_argb + 4 * static_cast<ptrdiff_t>(x),
                       width - x);
  }
}

TARVEX_TARGET_AVX2 void SobelToPlaneFromLumaRow_AVX2(const uint8_t* luma0, const uint8_t* luma1,
                                                     const uint8_t* luma2, uint8_t* dst_y,
                                                     int width) {
  int x = 0;
  // Same pass as the ARGB row, but the saturated sum is stored directly, one byte per column.
  for (; x + 32 <= width; x += 32) {
    const SobelBytes32 s = Sobel32(luma0 + x, luma1 + x, luma2 + x);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), _mm256_adds_epu8(s.x, s.y));
  }
  if (x < width) SobelToPlaneFromLumaRow_C(luma0 + x, luma1 + x, luma2 + x, dst_y + x, width - x);
}

TARVEX_TARGET_AVX2 void SobelXYFromLumaRow_AVX2(const uint8_t* luma0, const uint8_t* luma1,
                                                const uint8_t* luma2, uint8_t* dst_argb,
                                                int width) {
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    const SobelBytes32 s = Sobel32(luma0 + x, luma1 + x, luma2 + x);
    // Blue carries the Y gradient, red the X gradient and green their saturated sum. Swapping the
    // first and third arguments would swap the gradients in the output.
    StorePixels32(s.y, _mm256_adds_epu8(s.x, s.y), s.x, dst_argb + 4 * static_cast<ptrdiff_t>(x));
  }
  if (x < width) {
    SobelXYFromLumaRow_C(luma0 + x, luma1 + x, luma2 + x,
                         dst_argb + 4 * static_cast<ptrdiff_t>(x), width - x);
  }
}

TARVEX_TARGET_AVX2 void GaussCol_F32_AVX2(const float* src0, const float* src1,
                                          const float* src2, const float* src3,
                                          const float* src4, float* dst, int width) {
  // The weights 1, 4, 6, 4, 1 add up to 16 and are not divided out here. The row pass removes this
  // gain together with its own.
  const __m256 four = _mm256_set1_ps(4.0f), six = _mm256_set1_ps(6.0f);
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    __m256 sum = _mm256_add_ps(_mm256_loadu_ps(src0 + i),
                               _mm256_mul_ps(four, _mm256_loadu_ps(src1 + i)));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(six, _mm256_loadu_ps(src2 + i)));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(four, _mm256_loadu_ps(src3 + i)));
    _mm256_storeu_ps(dst + i, _mm256_add_ps(sum, _mm256_loadu_ps(src4 + i)));
  }
  if (i < width) {
    GaussCol_F32_C(src0 + i, src1 + i, src2 + i, src3 + i, src4 + i, dst + i, width - i);
  }
}

TARVEX_TARGET_AVX2 void GaussRow_F32_AVX2(const float* src, float* dst, int width) {
  const __m256 four = _mm256_set1_ps(4.0f), six = _mm256_set1_ps(6.0f);
  // 1 / 256, the combined gain of the two passes, 16 * 16. A constant image of 1.0 gives 16 after
  // the column pass, 256 after the row weights and 1.0 after scaling. Being a power of two, the
  // factor adds no rounding error in the normal float range.
  const __m256 scale = _mm256_set1_ps(0.00390625f);
  int i = 0;
  // Output i uses elements i to i + 4 and is centred on i + 2, so src must hold width + 4 values,
  // with any border already supplied by the caller.
  for (; i + 8 <= width; i += 8) {
    __m256 sum = _mm256_add_ps(_mm256_loadu_ps(src + i),
                               _mm256_mul_ps(four, _mm256_loadu_ps(src + i + 1)));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(six, _mm256_loadu_ps(src + i + 2)));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(four, _mm256_loadu_ps(src + i + 3)));
    sum = _mm256_add_ps(sum, _mm256_loadu_ps(src + i + 4));
    _mm256_storeu_ps(dst + i, _mm256_mul_ps(sum, scale));
  }
  if (i < width) GaussRow_F32_C(src + i, dst + i, width - i);
}

// As the AVX-512 row: the column values stay in registers, the row pass's neighbours of
// columns i .. i + 7 taken from the registers before (a), at (b) and after (c) them; the last
// columns of a row and the edge columns are formed as scalars in the reference's order.
TARVEX_TARGET_AVX2 void GaussPlaneRow_F32_AVX2(const float* src0, const float* src1,
                                               const float* src2, const float* src3,
                                               const float* src4, float* /*column*/, float* dst,
                                               int width) {
  const __m256 four = _mm256_set1_ps(4.0f), six = _mm256_set1_ps(6.0f);
  // One column value in scalar form. It supplies the two border values, which are repeated
  // outward, so the source rows need no padding on either side.
  auto edge = [&](int x) {
    return src0[x] + 4.0f * src1[x] + 6.0f * src2[x] + 4.0f * src3[x] + src4[x];
  };
  // width must be at least 1, because columns 0 and width - 1 are read before the loop.
  const float last = edge(width - 1);
  alignas(32) float part[8];
  // Before the first pass, a stands for the columns left of the image, all equal to column 0; only
  // the nearest two are used.
  __m256 a = _mm256_set1_ps(edge(0));
  __m256 b = GaussColumnsUpTo(src0, src1, src2, src3, src4, 0, width, last, part);
  // At the top of each pass a holds columns i - 8 .. i - 1 and b holds i .. i + 7; c then brings i
  // + 8 .. i + 15. Each column value is thus formed once and reused for its neighbours.
  for (int i = 0; i < width; i += 8) {
    const __m256 c = GaussColumnsUpTo(src0, src1, src2, src3, src4, i + 8, width, last, part);
    // Control 0x21 joins the high lane of the first operand to the low lane of the second, so ab
    // is columns i - 4 .. i + 3 and bc is i + 4 .. i + 11. These bridge the lanes for the in-lane
    // shifts that follow.
    const __m256 ab = _mm256_permute2f128_ps(a, b, 0x21), bc = _mm256_permute2f128_ps(b, c, 0x21);
    // left2 starts at column i - 2 and left1 at i - 1. For left2 the low lane takes i - 2 and i -
    // 1 from ab, then i and i + 1 from b.
    const __m256 left2 = AlignFloatsBy<2>(b, ab), left1 = AlignFloatsBy<3>(b, ab);
    // right1 starts at column i + 1 and right2 at i + 2, with b now the earlier operand and bc the
    // later one.
    const __m256 right1 = AlignFloatsBy<1>(bc, b), right2 = AlignFloatsBy<2>(bc, b);
    __m256 sum = _mm256_add_ps(left2, _mm256_mul_ps(four, left1));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(six, b));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(four, right1));
    sum = _mm256_mul_ps(_mm256_add_ps(sum, right2), _mm256_set1_ps(0.00390625f));
    if (i + 8 <= width) {
      _mm256_storeu_ps(dst + i, sum);
    } else {
      // `part` can be reused because c was already loaded from it. The aligned store relies on its
      // alignas(32). Only width - i floats are copied, so nothing is written past dst + width; for
      // width 10 the second pass copies two.
      _mm256_store_ps(part, sum);
      memcpy(dst + i, part, static_cast<size_t>(width - i) * sizeof(float));
    }
    // Slides the window by eight columns; a must take the old b before b is replaced.
    a = b;
    b = c;
  }
}

}  // namespace detail

extern "C" {

TARVEX_TARGET_SSE2 void ComputeCumulativeSumRow_SSE2(const uint8_t* row, int32_t* cumsum,
                                                     const int32_t* previous_cumsum,
                                                     int width) {
  // Builds one row of a summed-area table with four int32 sums per pixel. For channel values 1, 2,
  // 3 under previous entries 10, 20, 30, the row sums are 1, 3, 6 and the stored entries 11, 23,
  // 36.
  const __m128i zero = _mm_setzero_si128();
  __m128i sum = zero;
  int x = 0;
  // The previous row is added only on the way out. If it entered the running sum, the entries
  // above would be counted again in each later column.
  auto store = [&](ptrdiff_t at, __m128i running) {
    const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous_cumsum + at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cumsum + at), _mm_add_epi32(running, prev));
  };
  // Groups of four pixels: each pixel's four channels widened to one vector of sums.
  for (; x + 4 <= width; x += 4) {
    const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x);
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
    const __m128i lo = _mm_unpacklo_epi8(p, zero), hi = _mm_unpackhi_epi8(p, zero);
    // Each sum builds on the one before, so s0 to s2 and the new sum are the row totals through
    // pixels x to x + 3, and the last carries into the next group.
    const __m128i s0 = _mm_add_epi32(sum, _mm_unpacklo_epi16(lo, zero));
    const __m128i s1 = _mm_add_epi32(s0, _mm_unpackhi_epi16(lo, zero));
    const __m128i s2 = _mm_add_epi32(s1, _mm_unpacklo_epi16(hi, zero));
    sum = _mm_add_epi32(s2, _mm_unpackhi_epi16(hi, zero));
    store(at, s0);
    store(at + 4, s1);
    store(at + 8, s2);
    store(at + 12, sum);
  }
  // Finishes the last 0 to 3 pixels with four-byte loads, continuing from the same running sum.
  for (; x < width; ++x) {
    int32_t pixel;
    const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x);
    memcpy(&pixel, row + at, 4);
    sum = _mm_add_epi32(
        sum, _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(pixel), zero), zero));
    store(at, sum);
  }
}

TARVEX_TARGET_SSE2 void CumulativeSumToAverageRow_SSE2(const int32_t* topleft,
                                                       const int32_t* botleft, int width,
                                                       int area, uint8_t* dst, int count) {
  // Control 0 copies the single estimate to all four elements. AreaReciprocal must go on producing
  // the same value for the two averaging routes to agree.
  const __m128 reciprocal =
      _mm_shuffle_ps(_mm_rcp_ss(_mm_cvtsi32_ss(_mm_setzero_ps(), area)),
                     _mm_rcp_ss(_mm_cvtsi32_ss(_mm_setzero_ps(), area)), 0);
  int i = 0;
  if (area <= 128) {
    // Sums of at most 255 * 128 fit signed words; the high half of sum * factor is the average.
    float f = (static_cast<float>(area) + 65535.0f) * _mm_cvtss_f32(reciprocal);
    // Keeps the factor within 16 unsigned bits, as in AreaFactor.
    if (f > 65535.0f) f = 65535.0f;
    const __m128i factor = _mm_set1_epi16(static_cast<short>(_mm_cvtss_si32(_mm_set_ss(f))));
    // The table pointers advance by 16 elements and dst by 16 bytes, both four pixels. width stays
    // fixed as the distance in elements from a box's left entries to its right ones.
    for (; i + 4 <= count; i += 4, topleft += 16, botleft += 16, dst += 16) {
      const __m128i s01 = _mm_packs_epi32(BoxSum(topleft, botleft, width),
                                          BoxSum(topleft + 4, botleft + 4, width));
      const __m128i s23 = _mm_packs_epi32(BoxSum(topleft + 8, botleft + 8, width),
                                          BoxSum(topleft + 12, botleft + 12, width));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                       _mm_packus_epi16(_mm_mulhi_epu16(s01, factor),
                                        _mm_mulhi_epu16(s23, factor)));
    }
  } else {
    // Beyond area 128 the sums may exceed a signed word, so they are averaged as floats first and
    // narrowed afterwards.
    for (; i + 4 <= count; i += 4, topleft += 16, botleft += 16, dst += 16) {
      const __m128i a01 =
          _mm_packs_epi32(RoundedAverage(BoxSum(topleft, botleft, width), reciprocal),
                          RoundedAverage(BoxSum(topleft + 4, botleft + 4, width), reciprocal));
      const __m128i a23 =
          _mm_packs_epi32(RoundedAverage(BoxSum(topleft + 8, botleft + 8, width), reciprocal),
                          RoundedAverage(BoxSum(topleft + 12, botleft + 12, width), reciprocal));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(a01, a23));
    }
  }
  // Leftover pixels are rounded in either case, so with a small area the last count % 4 pixels may
  // be one higher than the grouped path would make them.
  for (; i < count; ++i, topleft += 4, botleft += 4, dst += 4) {
    const __m128i a = RoundedAverage(BoxSum(topleft, botleft, width), reciprocal);
    const __m128i words = _mm_packs_epi32(a, a);
    const int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    memcpy(dst, &out, 4);
  }
}

TARVEX_TARGET_SSE2 void SobelXRow_SSE2(const uint8_t* src_y0, const uint8_t* src_y1,
                                       const uint8_t* src_y2, uint8_t* dst_sobelx, int width) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  // A pass reads elements i to i + 17 of each row, so the rows need two elements beyond the
  // columns produced.
  for (; i + 16 <= width; i += 16) {
    const __m128i t0 = Load16(src_y0 + i), t2 = Load16(src_y0 + i + 2);
    const __m128i m0 = Load16(src_y1 + i), m2 = Load16(src_y1 + i + 2);
    const __m128i b0 = Load16(src_y2 + i), b2 = Load16(src_y2 + i + 2);
    const __m128i lo = SobelX8(_mm_unpacklo_epi8(t0, zero), _mm_unpacklo_epi8(t2, zero),
                               _mm_unpacklo_epi8(m0, zero), _mm_unpacklo_epi8(m2, zero),
                               _mm_unpacklo_epi8(b0, zero), _mm_unpacklo_epi8(b2, zero));
    const __m128i hi = SobelX8(_mm_unpackhi_epi8(t0, zero), _mm_unpackhi_epi8(t2, zero),
                               _mm_unpackhi_epi8(m0, zero), _mm_unpackhi_epi8(m2, zero),
                               _mm_unpackhi_epi8(b0, zero), _mm_unpackhi_epi8(b2, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_sobelx + i), _mm_packus_epi16(lo, hi));
  }
  // The tail goes in steps of eight and always writes eight bytes, so the row is in effect rounded
  // up to a multiple of 8. Width 20 writes 24 bytes and reads through element 25; both buffers
  // need that room.
  for (; i < width; i += 8) {
    const __m128i s = SobelX8(LoadWords8(src_y0 + i), LoadWords8(src_y0 + i + 2),
                              LoadWords8(src_y1 + i), LoadWords8(src_y1 + i + 2),
                              LoadWords8(src_y2 + i), LoadWords8(src_y2 + i + 2));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_sobelx + i), _mm_packus_epi16(s, s));
  }
}

// Takes only the rows above and below the output row, since the one between them has zero weight
// in the vertical gradient.
TARVEX_TARGET_SSE2 void SobelYRow_SSE2(const uint8_t* src_y0, const uint8_t* src_y1,
                                       uint8_t* dst_sobely, int width) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 16 <= width; i += 16) {
    const __m128i a0 = Load16(src_y0 + i), a1 = Load16(src_y0 + i + 1),
                  a2 = Load16(src_y0 + i + 2);
    const __m128i b0 = Load16(src_y1 + i), b1 = Load16(src_y1 + i + 1),
                  b2 = Load16(src_y1 + i + 2);
    const __m128i lo = SobelY8(_mm_unpacklo_epi8(a0, zero), _mm_unpacklo_epi8(a1, zero),
                               _mm_unpacklo_epi8(a2, zero), _mm_unpacklo_epi8(b0, zero),
                               _mm_unpacklo_epi8(b1, zero), _mm_unpacklo_epi8(b2, zero));
    const __m128i hi = SobelY8(_mm_unpackhi_epi8(a0, zero), _mm_unpackhi_epi8(a1, zero),
                               _mm_unpackhi_epi8(a2, zero), _mm_unpackhi_epi8(b0, zero),
                               _mm_unpackhi_epi8(b1, zero), _mm_unpackhi_epi8(b2, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_sobely + i), _mm_packus_epi16(lo, hi));
  }
  // Writes eight bytes a step, so the buffers need the same rounding up to a multiple of 8 as in
  // SobelXRow_SSE2.
  for (; i < width; i += 8) {
    const __m128i s = SobelY8(LoadWords8(src_y0 + i), LoadWords8(src_y0 + i + 1),
                              LoadWords8(src_y0 + i + 2), LoadWords8(src_y1 + i),
                              LoadWords8(src_y1 + i + 1), LoadWords8(src_y1 + i + 2));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_sobely + i), _mm_packus_epi16(s, s));
  }
}

// Four 16-byte stores of pixels (lo byte pair, hi byte pair) from two byte-pair vectors.
TARVEX_TARGET_SSE2 static inline void StorePixels16(__m128i bg, __m128i bg_hi, __m128i ra,
                                                    __m128i ra_hi, uint8_t* dst_argb) {
  // The first two stores hold columns 0-7, from the low byte pairs, and the last two columns 8-15,
  // so the pixels come out in order.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb), _mm_unpacklo_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 16), _mm_unpackhi_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 32), _mm_unpacklo_epi16(bg_hi, ra_hi));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 48), _mm_unpackhi_epi16(bg_hi, ra_hi));
}

TARVEX_TARGET_SSE2 void SobelRow_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                      uint8_t* dst_argb, int width) {
  const __m128i alpha = _mm_set1_epi8(-1);
  // There is no tail loop: each pass reads 16 gradient bytes and writes 64 output bytes. Width 20
  // writes 32 pixels, so a caller with an exact-size buffer must pass a multiple of 16.
  for (int i = 0; i < width; i += 16, dst_argb += 64) {
    const __m128i s = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src_sobelx + i)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_sobely + i)));
    // Pairing s with itself fills blue and green; pairing it with alpha fills red and an opaque
    // alpha.
    StorePixels16(_mm_unpacklo_epi8(s, s), _mm_unpackhi_epi8(s, s), _mm_unpacklo_epi8(s, alpha),
                  _mm_unpackhi_epi8(s, alpha), dst_argb);
  }
}

TARVEX_TARGET_SSE2 void SobelToPlaneRow_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                             uint8_t* dst_y, int width) {
  // Also works in whole groups of 16, so up to 15 bytes past width are read and written when width
  // is not a multiple of 16.
  for (int i = 0; i < width; i += 16) {
    const __m128i s = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src_sobelx + i)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_sobely + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + i), s);
  }
}

TARVEX_TARGET_SSE2 void SobelXYRow_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                        uint8_t* dst_argb, int width) {
  const __m128i alpha = _mm_set1_epi8(-1);
  for (int i = 0; i < width; i += 16, dst_argb += 64) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_sobelx + i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_sobely + i));
    const __m128i s = _mm_adds_epu8(x, y);
    // Byte order is Y gradient, saturated sum, X gradient, 255, the same layout as
    // SobelXYFromLumaRow_AVX2.
    StorePixels16(_mm_unpacklo_epi8(y, s), _mm_unpackhi_epi8(y, s), _mm_unpacklo_epi8(x, alpha),
                  _mm_unpackhi_epi8(x, alpha), dst_argb);
  }
}

TARVEX_TARGET_SSE2 void ARGBAffineRow_SSE2(const uint8_t* src_argb, int src_argb_stride,
                                           uint8_t* dst_argb, const float* uv_dudv, int width) {
  // uv_dudv holds the starting x and y followed by their step per output pixel. The pair is
  // doubled so that one register serves two pixels.
  const __m128 uv = _mm_setr_ps(uv_dudv[0], uv_dudv[1], uv_dudv[0], uv_dudv[1]);
  const __m128 dudv = _mm_setr_ps(uv_dudv[2], uv_dudv[3], uv_dudv[2], uv_dudv[3]);
  // Each 32-bit element holds 4 in its low word and the stride in its high word. The multiply
  // treats words as signed, so in the grouped path the stride must fit in -32768..32767; the
  // packed coordinates likewise saturate at word range.
  const __m128i multipliers = _mm_set1_epi32(static_cast<int>(
      (static_cast<uint32_t>(src_argb_stride & 0xFFFF) << 16) | 4u));
  int i = 0;
  for (; i + 4 <= width; i += 4, dst_argb += 16) {
    // Positions are computed from the pixel index each time rather than accumulated, so rounding
    // error does not build up along the row and the tail uses the same formula.
    const __m128 k01 = _mm_setr_ps(static_cast<float>(i), static_cast<float>(i),
                                   static_cast<float>(i + 1), static_cast<float>(i + 1));
    const __m128 k23 = _mm_add_ps(k01, _mm_set1_ps(2.0f));
    // Truncates toward zero and picks one source pixel without blending: 3.9 selects column 3.
    const __m128i xy01 = _mm_cvttps_epi32(_mm_add_ps(uv, _mm_mul_ps(k01, dudv)));
    const __m128i xy23 = _mm_cvttps_epi32(_mm_add_ps(uv, _mm_mul_ps(k23, dudv)));
    // (x, y) word pairs times (4, stride): the byte offsets.
    const __m128i offsets = _mm_madd_epi16(_mm_packs_epi32(xy01, xy23), multipliers);
    // For x = 3, y = 2 and a stride of 64, the offset is 3 * 4 + 2 * 64 = 140. Offsets are used as
    // computed, so the caller must choose steps that keep each position inside the source image.
    alignas(16) int32_t off[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(off), offsets);
    for (int k = 0; k < 4; ++k) memcpy(dst_argb + 4 * k, src_argb + off[k], 4);
  }
  for (; i < width; ++i, dst_argb += 4) {
    const __m128 k = _mm_set1_ps(static_cast<float>(i));
    alignas(16) int32_t xy[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(xy),
                    _mm_cvttps_epi32(_mm_add_ps(uv, _mm_mul_ps(k, dudv))));
    // Elements 2 and 3 merely repeat the same position and are ignored. The offset is formed in
    // int arithmetic here, without the word limits of the grouped path.
    memcpy(dst_argb, src_argb + xy[0] * 4 + xy[1] * src_argb_stride, 4);
  }
}

TARVEX_TARGET_SSE2 void ClampFloatToZero_SSE2(const float* src_x, float* dst_y, int width) {
  const __m128 zero = _mm_setzero_ps();
  int i = 0;
  // maxps returns its second operand when the first is NaN: NaN becomes 0.
  for (; i + 4 <= width; i += 4) {
    // The operand order matters: zero must stay second. It also turns -0.0 into +0.0, since maxps
    // returns the second operand when both are zero.
    _mm_storeu_ps(dst_y + i, _mm_max_ps(_mm_loadu_ps(src_x + i), zero));
  }
  // The scalar form follows the same operand rule, so NaN and negative values in the last 0 to 3
  // elements also become 0.
  for (; i < width; ++i) _mm_store_ss(dst_y + i, _mm_max_ss(_mm_load_ss(src_x + i), zero));
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
