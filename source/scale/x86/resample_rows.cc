// x86 forms of the resamplers' passes (tarvex/rows/resample_rows.h). Products and sums are
// the reference's 32-bit integers (pmaddwd pairs 16-bit samples with 16-bit weights); the
// rounding shifts are the same, and the packs saturate exactly where the reference clamps,
// so every form gives the reference's bytes. Each kernel reads only its windows' pixels.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/x86_target.h"
#include "tarvex/rows/resample_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Goes through memcpy because callers pass pixel and weight addresses with no 4-byte alignment. It
// reads exactly four bytes: four gray samples, one ARGB pixel, two UV pixels or a pair of 16-bit
// weights, with the first in memory ending up lowest.
int32_t Load32(const void* p) {
  int32_t v;
  memcpy(&v, p, sizeof(v));
  return v;
}

// The scalar twin of _mm_packs_epi32, so pixels finished one at a time in PlanePixel clamp at the
// same limits as those packed four or eight at a time.
int16_t Saturate16(int32_t v) {
  return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// ---- One channel ------------------------------------------------------------------------------

// Four partial sums of one window (taps a multiple of 4).
TARVEX_TARGET_SSSE3 inline __m128i PlaneWindow(const uint8_t* p, const int16_t* w, int taps) {
  const __m128i zero = _mm_setzero_si128();
  __m128i acc = _mm_setzero_si128();
  int t = 0;
  // Each pmaddwd adds neighbouring products, so eight taps become four 32-bit partial sums. They
  // stay apart in acc until the caller adds them across; with 12 taps this loop runs once and the
  // branch below takes the last four.
  for (; t + 8 <= taps; t += 8) {
    const __m128i s = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + t)), zero);
    acc = _mm_add_epi32(acc, _mm_madd_epi16(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + t))));
  }
  if (t < taps) {
    // A 4-byte pixel load and an 8-byte weight load cover exactly the last four taps. An 8-byte
    // pixel load here would read past the window and possibly past the end of the row.
    const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(Load32(p + t)), zero);
    acc = _mm_add_epi32(acc, _mm_madd_epi16(s, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(w + t))));
  }
  return acc;
}

// Computes output pixel i alone, for the tails of the one-channel passes. starts[i] is the
// window's first source sample, and the weights lie one after another, taps of them per output
// pixel; the ptrdiff_t cast keeps i * taps from being computed in int.
TARVEX_TARGET_SSSE3 inline int16_t PlanePixel(const uint8_t* src, const int32_t* starts,
                                              const int16_t* weights, int taps, int i) {
  __m128i acc = PlaneWindow(src + starts[i], weights + static_cast<ptrdiff_t>(i) * taps, taps);
  // The first horizontal add leaves two sums, the second leaves the full total in the lowest lane,
  // which is the one read out below.
  acc = _mm_hadd_epi32(acc, acc);
  acc = _mm_hadd_epi32(acc, acc);
  // Adding 128 before the arithmetic shift rounds to nearest: 1000 gives 1128 >> 8 = 4, and -1000
  // gives -872 >> 8 = -4. The result keeps extra precision for the vertical pass. If each pass's
  // weights sum to 16384, a flat 255 becomes 255 * 16384 >> 8 = 16320 here, and 16320 * 16384 >>
  // 20 = 255 there.
  return Saturate16((_mm_cvtsi128_si32(acc) + 128) >> 8);
}

// Two windows, one in each 128-bit lane.
TARVEX_TARGET_AVX2 inline __m256i PlaneWindowPair(const uint8_t* pa, const int16_t* wa,
                                                  const uint8_t* pb, const int16_t* wb,
                                                  int taps) {
  __m256i acc = _mm256_setzero_si256();
  int t = 0;
  for (; t + 8 <= taps; t += 8) {
    // Eight bytes of each window are joined into one 128-bit value before widening, so the
    // widening itself puts window a in the low lane and window b in the high one.
    const __m256i s = _mm256_cvtepu8_epi16(
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pa + t)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pb + t))));
    // The weights must be split across the lanes just as the samples are, a low and b high, since
    // the multiply pairs words by position.
    const __m256i wv = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wa + t))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(wb + t)), 1);
    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(s, wv));
  }
  if (t < taps) {
    // The last four taps fill only the low half of each lane. The 4-byte and 8-byte loads zero the
    // upper half, so those products add nothing to acc.
    const __m256i s = _mm256_cvtepu8_epi16(
        _mm_unpacklo_epi64(_mm_cvtsi32_si128(Load32(pa + t)), _mm_cvtsi32_si128(Load32(pb + t))));
    const __m256i wv = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(wa + t))),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(wb + t)), 1);
    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(s, wv));
  }
  return acc;
}

// ---- Interleaved channels -----------------------------------------------------------------

// The weights of taps t and t + 1 in every 32-bit lane.
TARVEX_TARGET_SSSE3 inline __m128i WeightPair(const int16_t* w) {
  // w[0] lands in the low word of each lane and w[1] in the high word, so samples must be
  // interleaved with the earlier tap first for pmaddwd to form s0 * w0 + s1 * w1.
  return _mm_set1_epi32(Load32(w));
}

// B, G, R, A sums of one window (taps even).
TARVEX_TARGET_SSSE3 inline __m128i ARGBWindow(const uint8_t* p, const int16_t* w, int taps) {
  // Two pixels' bytes to 16-bit samples in channel pairs: b0 b1 g0 g1 r0 r1 a0 a1.
  const __m128i spread = _mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
  __m128i acc = _mm_setzero_si128();
  // Two ARGB pixels are 8 bytes, so the loads end exactly at the window's end when taps is even.
  // An odd count would read one pixel and one weight too many.
  for (int t = 0; t < taps; t += 2) {
    const __m128i px = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 4 * t));
    // The -1 entries in spread make pshufb write zero bytes, which widens the samples to 16 bits
    // in the same step that pairs each channel of pixel t with that of pixel t + 1.
    acc = _mm_add_epi32(acc, _mm_madd_epi16(_mm_shuffle_epi8(px, spread), WeightPair(w + t)));
  }
  return acc;
}

// The same rounding as in PlanePixel, for four sums at once. Saturation is left to the caller's
// pack to 16 bits.
TARVEX_TARGET_SSSE3 inline __m128i RoundH(__m128i v) {
  return _mm_srai_epi32(_mm_add_epi32(v, _mm_set1_epi32(128)), 8);
}

// ARGBWindow for two windows at once: a's B, G, R, A sums end in the low lane and b's in the high
// one. The byte shuffle works within each 128-bit lane, which is why spread repeats the same 16
// indices.
TARVEX_TARGET_AVX2 inline __m256i ARGBWindowPair(const uint8_t* pa, const int16_t* wa,
                                                 const uint8_t* pb, const int16_t* wb,
                                                 int taps) {
  const __m256i spread = _mm256_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1,
                                          0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
  __m256i acc = _mm256_setzero_si256();
  for (int t = 0; t < taps; t += 2) {
    const __m256i px = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pa + 4 * t))),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pb + 4 * t)), 1);
    // Each output pixel has its own weights, so the two lanes get different pairs; one broadcast
    // over the whole register would weight b's pixels with a's weights.
    const __m256i wv = _mm256_inserti128_si256(_mm256_castsi128_si256(WeightPair(wa + t)),
                                               WeightPair(wb + t), 1);
    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(_mm256_shuffle_epi8(px, spread), wv));
  }
  return acc;
}

// U, V sums of one window (taps even) in the low two lanes.
TARVEX_TARGET_SSSE3 inline __m128i UVWindow(const uint8_t* p, const int16_t* w, int taps) {
  // Four pixels' bytes to u0 u1 v0 v1 u2 u3 v2 v3.
  const __m128i spread = _mm_setr_epi8(0, -1, 2, -1, 1, -1, 3, -1, 4, -1, 6, -1, 5, -1, 7, -1);
  __m128i acc = _mm_setzero_si128();
  int t = 0;
  for (; t + 4 <= taps; t += 4) {
    const __m128i px = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 2 * t));
    // Duplicates each weight pair to match the sample order: lanes 0 and 1 get w0 w1 for U and V
    // of the first two pixels, lanes 2 and 3 get w2 w3 for the next two.
    const __m128i wv = _mm_shuffle_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(w + t)),
                                         _MM_SHUFFLE(1, 1, 0, 0));
    acc = _mm_add_epi32(acc, _mm_madd_epi16(_mm_shuffle_epi8(px, spread), wv));
  }
  // Runs when taps is even but not a multiple of 4. With 6 taps the loop handles taps 0 to 3 and
  // this handles 4 and 5.
  if (t < taps) {
    const __m128i px = _mm_cvtsi32_si128(Load32(p + 2 * t));
    // Only two pixels are loaded, so just the lower two lanes carry samples; the upper two get
    // zero weights and leave their partial sums as they were.
    const __m128i wv = _mm_unpacklo_epi64(WeightPair(w + t), _mm_setzero_si128());
    acc = _mm_add_epi32(acc, _mm_madd_epi16(_mm_shuffle_epi8(px, spread), wv));
  }
  // Swapping the two halves and adding folds the partial U sum in lane 2 onto lane 0 and the
  // partial V sum in lane 3 onto lane 1. The upper lanes end up holding a copy, which callers
  // ignore.
  return _mm_add_epi32(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(1, 0, 3, 2)));
}

// U, V sums of two windows, one a 128-bit lane, each in its lane's low two 32-bit lanes.
TARVEX_TARGET_AVX2 inline __m256i UVWindowPair(const uint8_t* pa, const int16_t* wa,
                                               const uint8_t* pb, const int16_t* wb, int taps) {
  const __m256i spread = _mm256_setr_epi8(0, -1, 2, -1, 1, -1, 3, -1, 4, -1, 6, -1, 5, -1, 7, -1,
                                          0, -1, 2, -1, 1, -1, 3, -1, 4, -1, 6, -1, 5, -1, 7, -1);
  __m256i acc = _mm256_setzero_si256();
  int t = 0;
  for (; t + 4 <= taps; t += 4) {
    const __m256i px = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pa + 2 * t))),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pb + 2 * t)), 1);
    // The 32-bit shuffle acts inside each lane, so the weights must already sit in the low half of
    // their own lane before the pairs are duplicated as in UVWindow.
    const __m256i wv = _mm256_shuffle_epi32(
        _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(wa + t))),
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(wb + t)), 1),
        _MM_SHUFFLE(1, 1, 0, 0));
    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(_mm256_shuffle_epi8(px, spread), wv));
  }
  if (t < taps) {
    const __m256i px = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_cvtsi32_si128(Load32(pa + 2 * t))),
        _mm_cvtsi32_si128(Load32(pb + 2 * t)), 1);
    const __m256i wv = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_unpacklo_epi64(WeightPair(wa + t), _mm_setzero_si128())),
        _mm_unpacklo_epi64(WeightPair(wb + t), _mm_setzero_si128()), 1);
    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(_mm256_shuffle_epi8(px, spread), wv));
  }
  // Folds within each lane only, so the two windows' totals never mix.
  return _mm256_add_epi32(acc, _mm256_shuffle_epi32(acc, _MM_SHUFFLE(1, 0, 3, 2)));
}

// ---- Vertical -------------------------------------------------------------------------------

TARVEX_TARGET_SSE2 inline uint8_t VerticalSample(const int16_t* const* rows, const int16_t* w,
                                                 int taps, int x) {
  int32_t sum = 0;
  for (int t = 0; t < taps; ++t) sum += w[t] * rows[t][x];
  // Half of 1 << 20 is added so the shift rounds to nearest. The shifted value lies within -2048
  // to 2047, so the vector forms' first pack to 16 bits loses nothing, and their unsigned pack
  // then clamps to 0 to 255 just as this line does.
  const int32_t v = (sum + (1 << 19)) >> 20;
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Samples x .. x + 7 of the vertical sum, rounded and shifted, in two vectors of four.
TARVEX_TARGET_SSE2 inline void Vertical8(const int16_t* const* rows, const int16_t* w, int taps,
                                         int x, __m128i* lo, __m128i* hi) {
  // a collects samples x to x + 3 and b collects x + 4 to x + 7, following the low and high
  // unpacks below.
  __m128i a = _mm_setzero_si128(), b = _mm_setzero_si128();
  int t = 0;
  for (; t + 2 <= taps; t += 2) {
    const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + x));
    const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t + 1] + x));
    // Weights t and t + 1 sit side by side in every lane, matching the interleaved rows, so one
    // multiply-add applies two taps to four samples.
    const __m128i wv = _mm_set1_epi32(Load32(w + t));
    a = _mm_add_epi32(a, _mm_madd_epi16(_mm_unpacklo_epi16(r0, r1), wv));
    b = _mm_add_epi32(b, _mm_madd_epi16(_mm_unpackhi_epi16(r0, r1), wv));
  }
  if (t < taps) {
    const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + x));
    const __m128i zero = _mm_setzero_si128();
    // An odd last tap is paired with a row of zeros. The uint16_t cast keeps a negative weight
    // from sign-extending into the upper word: -5 becomes 0x0000FFFB, which pmaddwd reads as -5
    // and 0.
    const __m128i wv = _mm_set1_epi32(static_cast<uint16_t>(w[t]));
    a = _mm_add_epi32(a, _mm_madd_epi16(_mm_unpacklo_epi16(r0, zero), wv));
    b = _mm_add_epi32(b, _mm_madd_epi16(_mm_unpackhi_epi16(r0, zero), wv));
  }
  const __m128i round = _mm_set1_epi32(1 << 19);
  *lo = _mm_srai_epi32(_mm_add_epi32(a, round), 20);
  *hi = _mm_srai_epi32(_mm_add_epi32(b, round), 20);
}

// Vertical8's sums for samples x to x + 15, but already clamped to bytes. The result is in the low
// 128 bits, in order; the upper half is a repeat. All 16 samples are read from every row, so x +
// 16 must not exceed the width.
TARVEX_TARGET_AVX2 inline __m256i Vertical16(const int16_t* const* rows, const int16_t* w,
                                             int taps, int x) {
  // Unpacking works per lane, so a gathers samples 0-3 and 8-11 while b gathers 4-7 and 12-15.
  __m256i a = _mm256_setzero_si256(), b = _mm256_setzero_si256();
  int t = 0;
  for (; t + 2 <= taps; t += 2) {
    const __m256i r0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t] + x));
    const __m256i r1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t + 1] + x));
    const __m256i wv = _mm256_set1_epi32(Load32(w + t));
    a = _mm256_add_epi32(a, _mm256_madd_epi16(_mm256_unpacklo_epi16(r0, r1), wv));
    b = _mm256_add_epi32(b, _mm256_madd_epi16(_mm256_unpackhi_epi16(r0, r1), wv));
  }
  if (t < taps) {
    const __m256i r0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t] + x));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wv = _mm256_set1_epi32(static_cast<uint16_t>(w[t]));
    a = _mm256_add_epi32(a, _mm256_madd_epi16(_mm256_unpacklo_epi16(r0, zero), wv));
    b = _mm256_add_epi32(b, _mm256_madd_epi16(_mm256_unpackhi_epi16(r0, zero), wv));
  }
  const __m256i round = _mm256_set1_epi32(1 << 19);
  a = _mm256_srai_epi32(_mm256_add_epi32(a, round), 20);
  b = _mm256_srai_epi32(_mm256_add_epi32(b, round), 20);
  // Per lane: samples 0-3 with 4-7, then 8-11 with 12-15: in order once packed.
  const __m256i words = _mm256_packs_epi32(a, b);
  // Packing words with itself leaves bytes 0-7 twice in the low lane and 8-15 twice in the high
  // one. Taking 64-bit parts 0 and 2 first brings the 16 distinct bytes together in the low half.
  return _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), _MM_SHUFFLE(3, 1, 2, 0));
}

// Samples x .. width - 1 of a vertical pass.
TARVEX_TARGET_SSE2 inline void VerticalFrom(const int16_t* const* rows, const int16_t* weights,
                                            int taps, uint8_t* dst, int x, int width) {
  // Steps down from 16 to 8 to single samples so that no load or store passes width. A width of 29
  // from x = 0 takes one block of 16, one of 8 and five scalar samples.
  for (; x + 16 <= width; x += 16) {
    __m128i a, b, c, d;
    Vertical8(rows, weights, taps, x, &a, &b);
    Vertical8(rows, weights, taps, x + 8, &c, &d);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
  }
  // A plain if is enough, because fewer than 16 samples are left after the loop above.
  if (x + 8 <= width) {
    __m128i a, b;
    Vertical8(rows, weights, taps, x, &a, &b);
    const __m128i words = _mm_packs_epi32(a, b);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(words, words));
    x += 8;
  }
  for (; x < width; ++x) dst[x] = VerticalSample(rows, weights, taps, x);
}

}  // namespace

extern "C" {

// Handles four output pixels per round, each with its own window. The windows may overlap or
// repeat, since every one is loaded separately from its own start.
TARVEX_TARGET_SSSE3 void ResampleRowH_SSSE3(const uint8_t* src, const int32_t* starts,
                                            const int16_t* weights, int taps, int16_t* dst,
                                            int dst_width) {
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m128i a0 = PlaneWindow(src + starts[i], w, taps);
    const __m128i a1 = PlaneWindow(src + starts[i + 1], w + taps, taps);
    const __m128i a2 = PlaneWindow(src + starts[i + 2], w + 2 * taps, taps);
    const __m128i a3 = PlaneWindow(src + starts[i + 3], w + 3 * taps, taps);
    // Two levels of horizontal add reduce the four windows' partial sums to one total each, in
    // pixel order 0 1 2 3, so no reordering is needed before the pack.
    const __m128i sums = RoundH(_mm_hadd_epi32(_mm_hadd_epi32(a0, a1), _mm_hadd_epi32(a2, a3)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(sums, sums));
  }
  for (; i < dst_width; ++i) dst[i] = PlanePixel(src, starts, weights, taps, i);
}

TARVEX_TARGET_AVX2 void ResampleRowH_AVX2(const uint8_t* src, const int32_t* starts,
                                          const int16_t* weights, int taps, int16_t* dst,
                                          int dst_width) {
  const __m256i round = _mm256_set1_epi32(128);
  int i = 0;
  // The window lengths 4, 8 and 12 have their own loops, which load the weights of neighbouring
  // pixels with one wide read; other lengths go through PlaneWindowPair. Every branch advances i
  // and leaves its remainder to the scalar loop at the end.
  if (taps == 4) {
    // Four windows a register: their 16 weights are contiguous.
    for (; i + 8 <= dst_width; i += 8) {
      __m256i v[2];
      for (int k = 0; k < 2; ++k) {
        const int32_t* st = starts + i + 4 * k;
        // The four 4-byte windows are joined in pixel order, so after widening sample j of window
        // n meets weight 4 * n + j.
        const __m128i px = _mm_unpacklo_epi64(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(Load32(src + st[0])), _mm_cvtsi32_si128(Load32(src + st[1]))),
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(Load32(src + st[2])), _mm_cvtsi32_si128(Load32(src + st[3]))));
        // Leaves two partial sums per pixel: pixels 0 and 1 of the group in the low lane, 2 and 3
        // in the high one. One horizontal add then finishes all eight pixels.
        v[k] = _mm256_madd_epi16(_mm256_cvtepu8_epi16(px),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * (i + 4 * k))));
      }
      // Lanes (0 1 4 5 | 2 3 6 7), packed, then in order.
      __m256i sums = _mm256_srai_epi32(_mm256_add_epi32(_mm256_hadd_epi32(v[0], v[1]), round), 8);
      // The pack works per lane and writes each half twice; the permutation gathers the useful
      // halves as words 0 1 4 5 2 3 6 7.
      const __m128i words = _mm256_castsi256_si128(
          _mm256_permute4x64_epi64(_mm256_packs_epi32(sums, sums), _MM_SHUFFLE(3, 1, 2, 0)));
      // Swapping the middle two word pairs turns 0 1 4 5 2 3 6 7 into 0 1 2 3 4 5 6 7.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_shuffle_epi32(words, _MM_SHUFFLE(3, 1, 2, 0)));
    }
  } else if (taps == 8) {
    // Two windows a register: pixels i and i + 1, whose 16 weights are contiguous.
    const __m128i order = _mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    for (; i + 8 <= dst_width; i += 8) {
      __m256i v[4];
      for (int k = 0; k < 4; ++k) {
        const int p = i + 2 * k;
        const __m256i s = _mm256_cvtepu8_epi16(
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + starts[p])),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + starts[p + 1]))));
        // Pixel p fills the low lane with four partial sums and p + 1 the high lane, so two
        // horizontal adds are needed, and even pixels come out in one lane and odd ones in the
        // other.
        v[k] = _mm256_madd_epi16(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 8 * p)));
      }
      // Lanes (0 2 4 6 | 1 3 5 7), packed, then in order.
      __m256i sums = _mm256_hadd_epi32(_mm256_hadd_epi32(v[0], v[1]), _mm256_hadd_epi32(v[2], v[3]));
      sums = _mm256_srai_epi32(_mm256_add_epi32(sums, round), 8);
      // After the permutation the words read 0 2 4 6 1 3 5 7; the byte shuffle by order then
      // interleaves the two halves into pixel order.
      const __m128i words = _mm256_castsi256_si128(
          _mm256_permute4x64_epi64(_mm256_packs_epi32(sums, sums), _MM_SHUFFLE(3, 1, 2, 0)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_shuffle_epi8(words, order));
    }
  } else if (taps == 12) {
    // Pixels i and i + 1 together: their 24 weights are contiguous, 16 in a 256-bit register
    // (i's twelve and the first four of i + 1) and 8 in a 128-bit one, with their samples
    // arranged alike.
    for (; i + 4 <= dst_width; i += 4) {
      __m128i pair[2];
      for (int k = 0; k < 2; ++k) {
        const int p = i + 2 * k;
        const uint8_t* a = src + starts[p];
        const uint8_t* b = src + starts[p + 1];
        // Holds a's samples 0-7, then 8-11, then b's 0-3, matching the 16 weights that start at 12
        // * p. The split 8-byte and 4-byte loads avoid reading beyond a's twelve samples.
        const __m128i first = _mm_unpacklo_epi64(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(Load32(a + 8)), _mm_cvtsi32_si128(Load32(b))));
        const __m256i wa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 12 * p));
        const __m128i wb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 12 * p + 16));
        const __m256i sa = _mm256_madd_epi16(_mm256_cvtepu8_epi16(first), wa);
        // b's samples 4-11 meet its remaining eight weights, which start 16 after a's first one:
        // twelve for a and four already used for b.
        const __m128i sb = _mm_madd_epi16(
            _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + 4))), wb);
        // (a a a a) and (b b b b) pairwise, plus the high lane's (a a b b).
        pair[k] = _mm_add_epi32(_mm_hadd_epi32(_mm256_castsi256_si128(sa), sb),
                                _mm256_extracti128_si256(sa, 1));
      }
      // Each pair holds two partial sums for a, then two for b, so this add gives the totals of
      // pixels i to i + 3 already in order.
      const __m128i sums =
          _mm_srai_epi32(_mm_add_epi32(_mm_hadd_epi32(pair[0], pair[1]), _mm_set1_epi32(128)), 8);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(sums, sums));
    }
  } else {
    for (; i + 8 <= dst_width; i += 8) {
      __m256i v[4];
      for (int k = 0; k < 4; ++k) {
        // Pixel i + k in the low lane, i + k + 4 in the high one.
        v[k] = PlaneWindowPair(src + starts[i + k], weights + static_cast<ptrdiff_t>(i + k) * taps,
                               src + starts[i + k + 4],
                               weights + static_cast<ptrdiff_t>(i + k + 4) * taps, taps);
      }
      // With pixels four apart sharing a register, the adds yield 0 1 2 3 in the low lane and 4 5
      // 6 7 in the high one. The permutation after the pack is then enough, with no final shuffle.
      __m256i sums =
          _mm256_hadd_epi32(_mm256_hadd_epi32(v[0], v[1]), _mm256_hadd_epi32(v[2], v[3]));
      sums = _mm256_srai_epi32(_mm256_add_epi32(sums, round), 8);
      const __m256i words =
          _mm256_permute4x64_epi64(_mm256_packs_epi32(sums, sums), _MM_SHUFFLE(3, 1, 2, 0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm256_castsi256_si128(words));
    }
  }
  // Finishes at most seven pixels, or at most three after the 12-tap loop. i carries over from
  // whichever branch ran.
  for (; i < dst_width; ++i) dst[i] = PlanePixel(src, starts, weights, taps, i);
}

// starts counts UV pixels, not bytes, hence the factor 2 on the source offsets; dst likewise
// receives two 16-bit values per pixel.
TARVEX_TARGET_SSSE3 void ResampleUVRowH_SSSE3(const uint8_t* src_uv, const int32_t* starts,
                                              const int16_t* weights, int taps, int16_t* dst,
                                              int dst_width) {
  int i = 0;
  for (; i + 2 <= dst_width; i += 2) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m128i a = UVWindow(src_uv + 2 * static_cast<ptrdiff_t>(starts[i]), w, taps);
    const __m128i b = UVWindow(src_uv + 2 * static_cast<ptrdiff_t>(starts[i + 1]), w + taps, taps);
    // The U and V totals sit in the low half of each window's result, so joining the low halves
    // gives U, V of pixel i and then U, V of i + 1.
    const __m128i sums = RoundH(_mm_unpacklo_epi64(a, b));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 2 * i), _mm_packs_epi32(sums, sums));
  }
  if (i < dst_width) {
    const __m128i a = RoundH(UVWindow(src_uv + 2 * static_cast<ptrdiff_t>(starts[i]),
                                      weights + static_cast<ptrdiff_t>(i) * taps, taps));
    // A last odd pixel is just two 16-bit values, so four bytes are copied; an 8-byte store would
    // write past the end of dst.
    const int32_t uv = _mm_cvtsi128_si32(_mm_packs_epi32(a, a));
    memcpy(dst + 2 * i, &uv, sizeof(uv));
  }
}

TARVEX_TARGET_AVX2 void ResampleUVRowH_AVX2(const uint8_t* src_uv, const int32_t* starts,
                                            const int16_t* weights, int taps, int16_t* dst,
                                            int dst_width) {
  const __m256i round = _mm256_set1_epi32(128);
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const uint8_t* p = src_uv;
    // Pixels i, i + 2 and i + 1, i + 3, one a lane; interleaved, each lane holds two pixels'
    // U and V in order.
    const __m256i a = UVWindowPair(p + 2 * static_cast<ptrdiff_t>(starts[i]), w,
                                   p + 2 * static_cast<ptrdiff_t>(starts[i + 2]), w + 2 * taps,
                                   taps);
    const __m256i b = UVWindowPair(p + 2 * static_cast<ptrdiff_t>(starts[i + 1]), w + taps,
                                   p + 2 * static_cast<ptrdiff_t>(starts[i + 3]), w + 3 * taps,
                                   taps);
    // The per-lane interleave gives pixels i, i + 1 in the low lane and i + 2, i + 3 in the high
    // one, which is why the windows were paired two apart.
    const __m256i sums = _mm256_srai_epi32(_mm256_add_epi32(_mm256_unpacklo_epi64(a, b), round), 8);
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(sums, sums),
                                                   _MM_SHUFFLE(3, 1, 2, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * i), _mm256_castsi256_si128(words));
  }
  if (i < dst_width) {
    // Passes on the last one to three pixels. starts, weights and dst advance by i pixels, but
    // src_uv does not, because the starts are offsets from the beginning of the row.
    ResampleUVRowH_SSSE3(src_uv, starts + i, weights + static_cast<ptrdiff_t>(i) * taps, taps,
                         dst + 2 * i, dst_width - i);
  }
}

// Each pixel yields four 16-bit values in B, G, R, A order, and starts counts whole pixels, so
// source offsets are scaled by 4 bytes.
TARVEX_TARGET_SSSE3 void ResampleARGBRowH_SSSE3(const uint8_t* src_argb, const int32_t* starts,
                                                const int16_t* weights, int taps, int16_t* dst,
                                                int dst_width) {
  int i = 0;
  for (; i + 2 <= dst_width; i += 2) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m128i a = RoundH(ARGBWindow(src_argb + 4 * static_cast<ptrdiff_t>(starts[i]), w, taps));
    const __m128i b =
        RoundH(ARGBWindow(src_argb + 4 * static_cast<ptrdiff_t>(starts[i + 1]), w + taps, taps));
    // One window fills a whole register with its four channel sums, so packing two of them writes
    // two finished pixels with no horizontal add.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_packs_epi32(a, b));
  }
  if (i < dst_width) {
    const __m128i a = RoundH(ARGBWindow(src_argb + 4 * static_cast<ptrdiff_t>(starts[i]),
                                        weights + static_cast<ptrdiff_t>(i) * taps, taps));
    // Stores only the low 8 bytes, the four channels of the one remaining pixel.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_packs_epi32(a, a));
  }
}

TARVEX_TARGET_AVX2 void ResampleARGBRowH_AVX2(const uint8_t* src_argb, const int32_t* starts,
                                              const int16_t* weights, int taps, int16_t* dst,
                                              int dst_width) {
  const __m256i round = _mm256_set1_epi32(128);
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const uint8_t* p = src_argb;
    // Pixels i, i + 1 and i + 2, i + 3, one a lane.
    __m256i a = ARGBWindowPair(p + 4 * static_cast<ptrdiff_t>(starts[i]), w,
                               p + 4 * static_cast<ptrdiff_t>(starts[i + 1]), w + taps, taps);
    __m256i b = ARGBWindowPair(p + 4 * static_cast<ptrdiff_t>(starts[i + 2]), w + 2 * taps,
                               p + 4 * static_cast<ptrdiff_t>(starts[i + 3]), w + 3 * taps, taps);
    // Rounding comes before the pack, since the pack saturates: an unshifted sum would clamp at
    // 32767 far too early.
    a = _mm256_srai_epi32(_mm256_add_epi32(a, round), 8);
    b = _mm256_srai_epi32(_mm256_add_epi32(b, round), 8);
    // Packed per lane: (i, i + 2 | i + 1, i + 3); the qword permutation puts them in order.
    const __m256i words =
        _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i), words);
  }
  if (i < dst_width) {
    // One to three pixels remain. As the starts are relative to the row's beginning, src_argb is
    // passed unchanged while the other pointers move on.
    ResampleARGBRowH_SSSE3(src_argb, starts + i, weights + static_cast<ptrdiff_t>(i) * taps, taps,
                           dst + 4 * i, dst_width - i);
  }
}

// Samples are treated independently of their channel, so width counts samples rather than pixels:
// an ARGB row of 10 pixels needs a width of 40.
TARVEX_TARGET_SSE2 void ResampleRowV_SSE2(const int16_t* const* rows, const int16_t* weights,
                                          int taps, uint8_t* dst, int width) {
  VerticalFrom(rows, weights, taps, dst, 0, width);
}

TARVEX_TARGET_AVX2 void ResampleRowV_AVX2(const int16_t* const* rows, const int16_t* weights,
                                          int taps, uint8_t* dst, int width) {
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm256_castsi256_si128(Vertical16(rows, weights, taps, x)));
  }
  // Fewer than 16 samples remain here, so the shared tail does at most one block of 8 and then up
  // to seven single samples.
  VerticalFrom(rows, weights, taps, dst, x, width);
}

// Averages each 2 by 2 block of source pixels, channel by channel, from the row at src_argb and
// the one src_stride bytes after it. Both rows must hold 2 * dst_width pixels.
TARVEX_TARGET_SSE2 void ResampleARGBRowDown2Box_SSE2(const uint8_t* src_argb,
                                                     ptrdiff_t src_stride, uint8_t* dst_argb,
                                                     int dst_width) {
  const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
  const uint8_t* t = src_argb + src_stride;
  // There is no tail: each round reads eight pixels from both rows and writes four, so dst_width
  // must be a multiple of 4. Zero does nothing.
  for (int i = 0; i < dst_width; i += 4) {
    __m128i half[2];
    for (int k = 0; k < 2; ++k) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + 8 * i + 16 * k));
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 8 * i + 16 * k));
      // Pixels 0, 1 and 2, 3 as words, both rows added; then pixel 0 with 1 and 2 with 3.
      const __m128i a = _mm_add_epi16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(u, zero));
      const __m128i b = _mm_add_epi16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(u, zero));
      // a holds columns 0 and 1, b holds 2 and 3. Regrouping them as 0, 2 and 1, 3 lets one
      // vertical add sum both blocks.
      const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
      // Four bytes plus 2 reach at most 1022, so 16 bits cannot overflow, and the average never
      // exceeds 255, so the later pack does not clamp. Samples 10, 10, 11, 11 give (42 + 2) >> 2 =
      // 11, rounding the half up.
      half[k] = _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + 4 * i), _mm_packus_epi16(half[0], half[1]));
  }
}

// The same 2 by 2 average with the same rounding, eight output pixels at a time.
TARVEX_TARGET_AVX2 void ResampleARGBRowDown2Box_AVX2(const uint8_t* src_argb,
                                                     ptrdiff_t src_stride, uint8_t* dst_argb,
                                                     int dst_width) {
  const __m256i zero = _mm256_setzero_si256(), two = _mm256_set1_epi16(2);
  const uint8_t* t = src_argb + src_stride;
  // Each round reads 64 bytes from both rows and stores 32, with no narrower tail, so dst_width
  // must be a multiple of 8.
  for (int i = 0; i < dst_width; i += 8) {
    __m256i half[2];
    for (int k = 0; k < 2; ++k) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_argb + 8 * i + 32 * k));
      const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + 8 * i + 32 * k));
      const __m256i a = _mm256_add_epi16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(u, zero));
      const __m256i b = _mm256_add_epi16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(u, zero));
      // The regrouping stays within lanes: for k = 0 the low lane yields outputs 0 and 1 and the
      // high lane 2 and 3, and k = 1 yields 4 to 7 likewise.
      const __m256i sum = _mm256_add_epi16(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
      half[k] = _mm256_srli_epi16(_mm256_add_epi16(sum, two), 2);
    }
    // Per lane: outputs (0 1 4 5 | 2 3 6 7), two a qword; the permutation puts them in order.
    const __m256i bytes = _mm256_packus_epi16(half[0], half[1]);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + 4 * i),
                        _mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0)));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
