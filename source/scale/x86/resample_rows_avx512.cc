// AVX-512 (BW/VL) forms of the resamplers' 8-bit passes (tarvex/rows/resample_rows.h). The
// arithmetic is the reference's: 32-bit products and sums (vpmaddwd), the same rounding
// shifts, saturating packs where the reference saturates or clamps; every form gives the
// reference's bytes. Source pixels and row ends are read and written with masked loads and
// stores of exactly the bytes the windows and rows hold (the UV and ARGB passes load each
// window's pixels whole, in 16 and 8 bytes), so nothing past them is touched.
#include <stddef.h>
#include <stdint.h>

#include "core/x86_target.h"
#include "tarvex/rows/resample_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// (sum + 128) >> 8 of 16 sums, saturated to 16 bits, stored in order.
TARVEX_TARGET_AVX512BW inline void StoreHorizontal16(int16_t* dst, __m512i sums) {
  const __m512i rounded = _mm512_srai_epi32(_mm512_add_epi32(sums, _mm512_set1_epi32(128)), 8);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm512_cvtsepi32_epi16(rounded));
}

// The source pixels of 16 neighbouring windows of `Taps` taps, when they lie within 64 pixels
// from the first window's start (a shrink by up to about 4 with 4 taps, 3.7 with 8, 3.4 with 12,
// 3.2 with 16): one masked load of the pixels from the first window's start to the furthest window's
// end, widened to 64 words, from which each window's taps are permuted into place. False when
// the windows are spread wider or lie before the first one.
template <int Taps>
TARVEX_TARGET_AVX512BW inline bool NearWindows(const uint8_t* src, const int32_t* starts,
                                               __m512i* lo, __m512i* hi, __m512i* offsets) {
  const int base = starts[0];
  const __m512i at = _mm512_sub_epi32(_mm512_loadu_si512(reinterpret_cast<const void*>(starts)),
                                      _mm512_set1_epi32(base));
  // The last window is the furthest (as the resamplers' windows always are), and no offset is
  // below 0 (unsigned, it would be far beyond the limit) or beyond the limit.
  const int last = starts[15] - base;
  if (static_cast<unsigned>(last) > 64 - Taps ||
      _mm512_cmpgt_epu32_mask(at, _mm512_set1_epi32(last)) != 0) {
    return false;
  }
  // A 64-byte block that crosses into the next page: a masked load whose masked-off bytes lie
  // in a page that is not mapped takes a slow fault-suppression assist, so such a block (the
  // last of a row at the end of a buffer, say) takes the AVX2 form.
  if ((reinterpret_cast<uintptr_t>(src + base) & 4095) > 4096 - 64) return false;
  const int span = last + Taps;
  const __mmask64 mask = span == 64 ? ~__mmask64{0} : (__mmask64{1} << span) - 1;
  const __m512i bytes = _mm512_maskz_loadu_epi8(mask, src + base);
  *lo = _mm512_cvtepu8_epi16(_mm512_castsi512_si256(bytes));
  *hi = _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(bytes, 1));
  *offsets = _mm512_castsi256_si512(_mm512_cvtepi32_epi16(at));
  return true;
}

// 32 samples of windows first .. first + 32 / Taps - 1, tap after tap (the weights' order):
// word p takes tap p % Taps of window first + p / Taps.
template <int Taps>
TARVEX_TARGET_AVX512BW inline __m512i WindowSamples(__m512i lo, __m512i hi, __m512i offsets,
                                                    int first) {
  alignas(64) int16_t window[32], tap[32];
  for (int p = 0; p < 32; ++p) {
    window[p] = static_cast<int16_t>(first + p / Taps);
    tap[p] = static_cast<int16_t>(p % Taps);
  }
  const __m512i index = _mm512_add_epi16(
      _mm512_permutexvar_epi16(_mm512_load_si512(window), offsets), _mm512_load_si512(tap));
  return _mm512_permutex2var_epi16(lo, index, hi);
}

// Sums of 16 windows of 4 taps (64 contiguous weights); each window's two pair sums are
// neighbours: evens plus odds, windows in order.
TARVEX_TARGET_AVX512BW inline __m512i Sums4(__m512i lo, __m512i hi, __m512i offsets,
                                            const int16_t* w) {
  const __m512i a = _mm512_madd_epi16(WindowSamples<4>(lo, hi, offsets, 0),
                                      _mm512_loadu_si512(reinterpret_cast<const void*>(w)));
  const __m512i b = _mm512_madd_epi16(WindowSamples<4>(lo, hi, offsets, 8),
                                      _mm512_loadu_si512(reinterpret_cast<const void*>(w + 32)));
  const __m512i even = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  const __m512i odd = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  return _mm512_add_epi32(_mm512_permutex2var_epi32(a, even, b),
                          _mm512_permutex2var_epi32(a, odd, b));
}

// The 16 sums of four registers whose lane L of v[k] holds four partial sums of window 4k + L:
// after two rounds of adds lane L holds windows L, 4 + L, 8 + L, 12 + L, which the
// permutation puts in order.
TARVEX_TARGET_AVX512BW inline __m512i LaneSums(const __m512i (&v)[4]) {
  const __m512i a = _mm512_add_epi32(_mm512_unpacklo_epi32(v[0], v[1]), _mm512_unpackhi_epi32(v[0], v[1]));
  const __m512i b = _mm512_add_epi32(_mm512_unpacklo_epi32(v[2], v[3]), _mm512_unpackhi_epi32(v[2], v[3]));
  const __m512i c = _mm512_add_epi32(_mm512_unpacklo_epi64(a, b), _mm512_unpackhi_epi64(a, b));
  const __m512i order = _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  return _mm512_permutexvar_epi32(order, c);
}

// Sums of 16 windows of 8 taps (128 contiguous weights): one window a 128-bit lane.
TARVEX_TARGET_AVX512BW inline __m512i Sums8(__m512i lo, __m512i hi, __m512i offsets,
                                            const int16_t* w) {
  __m512i v[4];
  for (int k = 0; k < 4; ++k) {
    v[k] = _mm512_madd_epi16(WindowSamples<8>(lo, hi, offsets, 4 * k),
                             _mm512_loadu_si512(reinterpret_cast<const void*>(w + 32 * k)));
  }
  return LaneSums(v);
}

// Sums of 16 windows of 12 or 16 taps: two windows a register, each in 16 words (12 taps and
// four zero weights, or 16 taps), their weights loaded with a mask of exactly theirs and moved
// into that arrangement.
template <int Taps>
TARVEX_TARGET_AVX512BW inline __m512i SumsWide(__m512i lo, __m512i hi, __m512i offsets,
                                               const int16_t* w) {
  alignas(64) int16_t window[32], tap[32], spread[32];
  for (int p = 0; p < 32; ++p) {
    const int t = p % 16;
    window[p] = static_cast<int16_t>(p / 16);
    tap[p] = static_cast<int16_t>(t < Taps ? t : 0);
    spread[p] = static_cast<int16_t>(t < Taps ? (p / 16) * Taps + t : 0);
  }
  __mmask32 used = 0;
  for (int p = 0; p < 32; ++p) used |= (p % 16 < Taps ? __mmask32{1} : 0) << p;
  const __mmask32 loaded = static_cast<__mmask32>((uint64_t{1} << (2 * Taps)) - 1);
  const __m512i taps = _mm512_load_si512(tap), moves = _mm512_load_si512(spread);
  __m512i pairs[8];
  for (int j = 0; j < 8; ++j) {
    const __m512i index = _mm512_add_epi16(
        _mm512_permutexvar_epi16(
            _mm512_add_epi16(_mm512_load_si512(window), _mm512_set1_epi16(static_cast<short>(2 * j))),
            offsets),
        taps);
    const __m512i samples = _mm512_permutex2var_epi16(lo, index, hi);
    const __m512i weights = _mm512_maskz_permutexvar_epi16(
        used, moves, _mm512_maskz_loadu_epi16(loaded, w + 2 * Taps * j));
    pairs[j] = _mm512_madd_epi16(samples, weights);
  }
  // Register j holds window 2j in lanes 0, 1 and 2j + 1 in lanes 2, 3: fold each window's two
  // lanes into one, four windows a register, window 4k + L in lane L of v[k].
  __m512i v[4];
  for (int k = 0; k < 4; ++k) {
    const __m512i a = pairs[2 * k], b = pairs[2 * k + 1];
    v[k] = _mm512_add_epi32(_mm512_shuffle_i64x2(a, b, _MM_SHUFFLE(2, 0, 2, 0)),
                            _mm512_shuffle_i64x2(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
  }
  return LaneSums(v);
}

// 16 pixels a step where their windows lie close together; the others as the AVX2 form.
template <int Taps>
TARVEX_TARGET_AVX512BW void NearRow(const uint8_t* src, const int32_t* starts,
                                    const int16_t* weights, int16_t* dst, int dst_width) {
  // Windows that move further apart on average than 16 of them fit in 64 pixels (a strong
  // shrink) would rarely fit: the row goes to the AVX2 form whole.
  const int64_t spread = dst_width > 1 ? int64_t{starts[dst_width - 1]} - starts[0] : 0;
  if (spread * 15 > int64_t{64 - Taps} * (dst_width - 1)) {
    ResampleRowH_AVX2(src, starts, weights, Taps, dst, dst_width);
    return;
  }
  int i = 0;
  for (; i + 16 <= dst_width; i += 16) {
    __m512i lo, hi, offsets;
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * Taps;
    if (NearWindows<Taps>(src, starts + i, &lo, &hi, &offsets)) {
      StoreHorizontal16(dst + i, Taps == 4   ? Sums4(lo, hi, offsets, w)
                                 : Taps == 8 ? Sums8(lo, hi, offsets, w)
                                             : SumsWide<Taps>(lo, hi, offsets, w));
    } else {
      ResampleRowH_AVX2(src, starts + i, w, Taps, dst + i, 16);
    }
  }
  if (i < dst_width) {
    ResampleRowH_AVX2(src, starts + i, weights + static_cast<ptrdiff_t>(i) * Taps, Taps, dst + i,
                      dst_width - i);
  }
}

// ---- Interleaved channels -----------------------------------------------------------------
// Four windows a register, one a 128-bit lane, each lane's pixels loaded whole (16 or 8 bytes
// of the window, never past it) and spread by a byte shuffle into channel pairs of neighbouring
// taps for vpmaddwd; the four windows' weights, 2 * taps pairs when taps is at most 16, are
// loaded once and permuted to each lane.

// The 2 * taps weight pairs of four neighbouring windows (taps even, at most 16), exactly
// those, in pairs 0-15 (lo) and 16-31 (hi).
TARVEX_TARGET_AVX512BW inline void FourWindowsWeights(const int16_t* w, int taps, __m512i* lo,
                                                      __m512i* hi) {
  const int pairs = 2 * taps;
  if (pairs >= 16) {
    *lo = _mm512_loadu_si512(reinterpret_cast<const void*>(w));
    *hi = pairs > 16 ? _mm512_maskz_loadu_epi32(
                           static_cast<__mmask16>((1u << (pairs - 16)) - 1), w + 32)
                     : _mm512_setzero_si512();
  } else {
    *lo = _mm512_maskz_loadu_epi32(static_cast<__mmask16>((1u << pairs) - 1), w);
    *hi = _mm512_setzero_si512();
  }
}

// The first pair of window k (k * taps / 2) in every 32-bit lane of 128-bit lane k, plus
// `within` (the pair offsets of a lane's 32-bit lanes).
TARVEX_TARGET_AVX512BW inline __m512i FirstPairs(int taps, __m128i within) {
  const __m512i lane = _mm512_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
  return _mm512_add_epi32(_mm512_mullo_epi32(lane, _mm512_set1_epi32(taps / 2)),
                          _mm512_broadcast_i32x4(within));
}

// Bytes of the four windows from tap t on, one a lane: 16 (Wide) or 8 bytes.
template <bool Wide>
TARVEX_TARGET_AVX512BW inline __m512i FourLanes(const uint8_t* const (&p)[4], ptrdiff_t at) {
  const auto load = [at](const uint8_t* q) {
    return Wide ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + at))
                : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + at));
  };
  __m512i v = _mm512_castsi128_si512(load(p[0]));
  v = _mm512_inserti32x4(v, load(p[1]), 1);
  v = _mm512_inserti32x4(v, load(p[2]), 2);
  return _mm512_inserti32x4(v, load(p[3]), 3);
}

// B, G, R, A sums of four windows (taps even, at most 16), window k in lane k.
TARVEX_TARGET_AVX512BW inline __m512i ARGBFourWindows(const uint8_t* src, const int32_t* starts,
                                                      const int16_t* w, int taps,
                                                      __m512i first) {
  // Pixels 0, 1 (low) and 2, 3 (high) of a lane's four to b0 b1 g0 g1 r0 r1 a0 a1.
  const __m512i low = _mm512_broadcast_i32x4(
      _mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1));
  const __m512i high = _mm512_broadcast_i32x4(
      _mm_setr_epi8(8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1));
  __m512i wlo, whi;
  FourWindowsWeights(w, taps, &wlo, &whi);
  const uint8_t* const p[4] = {src + 4 * static_cast<ptrdiff_t>(starts[0]),
                               src + 4 * static_cast<ptrdiff_t>(starts[1]),
                               src + 4 * static_cast<ptrdiff_t>(starts[2]),
                               src + 4 * static_cast<ptrdiff_t>(starts[3])};
  __m512i acc = _mm512_setzero_si512();
  int t = 0;
  for (; t + 4 <= taps; t += 4) {
    const __m512i px = FourLanes<true>(p, 4 * t);
    const __m512i at = _mm512_add_epi32(first, _mm512_set1_epi32(t / 2));
    acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, low),
                                                  _mm512_permutex2var_epi32(wlo, at, whi)));
    acc = _mm512_add_epi32(
        acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, high),
                               _mm512_permutex2var_epi32(
                                   wlo, _mm512_add_epi32(at, _mm512_set1_epi32(1)), whi)));
  }
  if (t < taps) {
    const __m512i px = FourLanes<false>(p, 4 * t);
    const __m512i at = _mm512_add_epi32(first, _mm512_set1_epi32(t / 2));
    acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, low),
                                                  _mm512_permutex2var_epi32(wlo, at, whi)));
  }
  return acc;
}

// U, V partial sums of four windows (taps even, at most 16), window k in lane k as
// (U, V, U, V), the two U and the two V to be added.
TARVEX_TARGET_AVX512BW inline __m512i UVFourWindows(const uint8_t* src_uv, const int32_t* starts,
                                                    const int16_t* w, int taps, __m512i first) {
  // Pixels 0-3 (low) and 4-7 (high) of a lane's eight to u0 u1 v0 v1 u2 u3 v2 v3, which take
  // pairs (0, 0, 1, 1) and (2, 2, 3, 3) from the lane's `first`.
  const __m512i low = _mm512_broadcast_i32x4(
      _mm_setr_epi8(0, -1, 2, -1, 1, -1, 3, -1, 4, -1, 6, -1, 5, -1, 7, -1));
  const __m512i high = _mm512_broadcast_i32x4(
      _mm_setr_epi8(8, -1, 10, -1, 9, -1, 11, -1, 12, -1, 14, -1, 13, -1, 15, -1));
  __m512i wlo, whi;
  FourWindowsWeights(w, taps, &wlo, &whi);
  const uint8_t* const p[4] = {src_uv + 2 * static_cast<ptrdiff_t>(starts[0]),
                               src_uv + 2 * static_cast<ptrdiff_t>(starts[1]),
                               src_uv + 2 * static_cast<ptrdiff_t>(starts[2]),
                               src_uv + 2 * static_cast<ptrdiff_t>(starts[3])};
  __m512i acc = _mm512_setzero_si512();
  int t = 0;
  for (; t + 8 <= taps; t += 8) {
    const __m512i px = FourLanes<true>(p, 2 * t);
    const __m512i at = _mm512_add_epi32(first, _mm512_set1_epi32(t / 2));
    acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, low),
                                                  _mm512_permutex2var_epi32(wlo, at, whi)));
    acc = _mm512_add_epi32(
        acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, high),
                               _mm512_permutex2var_epi32(
                                   wlo, _mm512_add_epi32(at, _mm512_set1_epi32(2)), whi)));
  }
  if (t + 4 <= taps) {
    const __m512i px = FourLanes<false>(p, 2 * t);
    const __m512i at = _mm512_add_epi32(first, _mm512_set1_epi32(t / 2));
    acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, low),
                                                  _mm512_permutex2var_epi32(wlo, at, whi)));
    t += 4;
  }
  if (t < taps) {
    // Two taps left (t at least 4): the four pixels ending with them, the first two weighted 0.
    const __m512i px = FourLanes<false>(p, 2 * (t - 2));
    const __m512i at = _mm512_add_epi32(first, _mm512_set1_epi32(t / 2 - 1));
    acc = _mm512_add_epi32(
        acc, _mm512_madd_epi16(_mm512_shuffle_epi8(px, low),
                               _mm512_maskz_permutex2var_epi32(0xCCCC, wlo, at, whi)));
  }
  return acc;
}

// 32 samples of the vertical sum from x, rounded, shifted and clamped; `mask` selects the
// samples that exist (masked-off ones are neither read nor used).
TARVEX_TARGET_AVX512BW inline __m256i Vertical32(const int16_t* const* rows, const int16_t* w,
                                                 int taps, int x, __mmask32 mask) {
  __m512i a = _mm512_setzero_si512(), b = _mm512_setzero_si512();
  int t = 0;
  for (; t + 2 <= taps; t += 2) {
    const __m512i r0 = _mm512_maskz_loadu_epi16(mask, rows[t] + x);
    const __m512i r1 = _mm512_maskz_loadu_epi16(mask, rows[t + 1] + x);
    int32_t pair;
    __builtin_memcpy(&pair, w + t, sizeof(pair));
    const __m512i wv = _mm512_set1_epi32(pair);
    a = _mm512_add_epi32(a, _mm512_madd_epi16(_mm512_unpacklo_epi16(r0, r1), wv));
    b = _mm512_add_epi32(b, _mm512_madd_epi16(_mm512_unpackhi_epi16(r0, r1), wv));
  }
  if (t < taps) {
    const __m512i r0 = _mm512_maskz_loadu_epi16(mask, rows[t] + x);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i wv = _mm512_set1_epi32(static_cast<uint16_t>(w[t]));
    a = _mm512_add_epi32(a, _mm512_madd_epi16(_mm512_unpacklo_epi16(r0, zero), wv));
    b = _mm512_add_epi32(b, _mm512_madd_epi16(_mm512_unpackhi_epi16(r0, zero), wv));
  }
  const __m512i round = _mm512_set1_epi32(1 << 19);
  a = _mm512_srai_epi32(_mm512_add_epi32(a, round), 20);
  b = _mm512_srai_epi32(_mm512_add_epi32(b, round), 20);
  // Per 128-bit lane a holds samples 0-3 and b 4-7 of the lane's eight: packed, in order.
  const __m512i words = _mm512_packs_epi32(a, b);
  const __m512i bytes = _mm512_packus_epi16(words, words);
  // Each lane's eight bytes are its low quadword.
  return _mm512_castsi512_si256(
      _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), bytes));
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512BW void ResampleRowH_AVX512BW(const uint8_t* src, const int32_t* starts,
                                                  const int16_t* weights, int taps,
                                                  int16_t* dst, int dst_width) {
  if (taps == 4) {
    NearRow<4>(src, starts, weights, dst, dst_width);
  } else if (taps == 8) {
    NearRow<8>(src, starts, weights, dst, dst_width);
  } else if (taps == 12) {
    NearRow<12>(src, starts, weights, dst, dst_width);
  } else if (taps == 16) {
    NearRow<16>(src, starts, weights, dst, dst_width);
  } else {
    ResampleRowH_AVX2(src, starts, weights, taps, dst, dst_width);
  }
}

TARVEX_TARGET_AVX512BW void ResampleARGBRowH_AVX512BW(const uint8_t* src_argb,
                                                      const int32_t* starts,
                                                      const int16_t* weights, int taps,
                                                      int16_t* dst, int dst_width) {
  if (taps > 16 || taps % 2 != 0) {
    ResampleARGBRowH_AVX2(src_argb, starts, weights, taps, dst, dst_width);
    return;
  }
  const __m512i first = FirstPairs(taps, _mm_setzero_si128());
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    StoreHorizontal16(dst + 4 * i,
                      ARGBFourWindows(src_argb, starts + i,
                                      weights + static_cast<ptrdiff_t>(i) * taps, taps, first));
  }
  if (i < dst_width) {
    ResampleARGBRowH_AVX2(src_argb, starts + i, weights + static_cast<ptrdiff_t>(i) * taps,
                          taps, dst + 4 * i, dst_width - i);
  }
}

TARVEX_TARGET_AVX512BW void ResampleUVRowH_AVX512BW(const uint8_t* src_uv, const int32_t* starts,
                                                    const int16_t* weights, int taps,
                                                    int16_t* dst, int dst_width) {
  // Two taps are no faster than the AVX2 form takes them.
  if (taps < 4 || taps > 16 || taps % 2 != 0) {
    ResampleUVRowH_AVX2(src_uv, starts, weights, taps, dst, dst_width);
    return;
  }
  const __m512i first = FirstPairs(taps, _mm_setr_epi32(0, 0, 1, 1));
  // Windows k and k + 4 share lane k once the halves are added; this puts them in order.
  const __m512i order = _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
  int i = 0;
  for (; i + 8 <= dst_width; i += 8) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m512i a = UVFourWindows(src_uv, starts + i, w, taps, first);
    const __m512i b = UVFourWindows(src_uv, starts + i + 4, w + 4 * taps, taps, first);
    const __m512i sums =
        _mm512_add_epi32(_mm512_unpacklo_epi64(a, b), _mm512_unpackhi_epi64(a, b));
    StoreHorizontal16(dst + 2 * i, _mm512_permutexvar_epi32(order, sums));
  }
  if (i < dst_width) {
    ResampleUVRowH_AVX2(src_uv, starts + i, weights + static_cast<ptrdiff_t>(i) * taps, taps,
                        dst + 2 * i, dst_width - i);
  }
}

TARVEX_TARGET_AVX512BW void ResampleRowV_AVX512BW(const int16_t* const* rows,
                                                  const int16_t* weights, int taps, uint8_t* dst,
                                                  int width) {
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x),
                        Vertical32(rows, weights, taps, x, ~__mmask32{0}));
  }
  if (x < width) {
    const __mmask32 mask = static_cast<__mmask32>((uint64_t{1} << (width - x)) - 1);
    _mm256_mask_storeu_epi8(dst + x, mask, Vertical32(rows, weights, taps, x, mask));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
