// x86 forms of the 16-bit resampling passes (tarvex/rows/resample_rows.h). The reference sums
// 32-bit weights times samples in 64 bits; pmuldq (_mm_mul_epi32) gives the same exact 64-bit
// products, two, four or eight a multiply, and the 64-bit adds the same sums. The rounded sums
// are shifted logically: their low 32 bits are those of the reference's arithmetic shift,
// which is all the reference keeps (the horizontal rows are 32-bit; the vertical results fit in
// 32 bits whenever the weights' magnitudes sum to at most twice the unit). Each kernel reads
// only its windows' samples and writes only its outputs.
#include <stddef.h>
#include <stdint.h>

#include "core/x86_target.h"
#include "tarvex/rows/resample_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

constexpr int kHorizontalShift = 18;  // 32-bit weights times 2^22, rows times 16
constexpr int kVerticalShift = 26;    // rows times 16 and 32-bit weights times 2^22

uint16_t VerticalSample(const int32_t* const* rows, const int32_t* w, int taps, int x,
                        int max_value) {
  int64_t sum = 0;
  for (int t = 0; t < taps; ++t) sum += static_cast<int64_t>(w[t]) * rows[t][x];
  const int64_t v = (sum + (int64_t{1} << (kVerticalShift - 1))) >> kVerticalShift;
  return static_cast<uint16_t>(v < 0 ? 0 : v > max_value ? max_value : v);
}

// ---- Horizontal ---------------------------------------------------------------------------

// Products of lanes 0 and 2 plus those of lanes 1 and 3: four exact products in two sums.
TARVEX_TARGET_SSE41 inline __m128i MulAdd64(__m128i acc, __m128i a, __m128i b) {
  acc = _mm_add_epi64(acc, _mm_mul_epi32(a, b));
  return _mm_add_epi64(acc, _mm_mul_epi32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32)));
}

// Two 64-bit partial sums of one window (taps a multiple of 4).
TARVEX_TARGET_SSE41 inline __m128i Window4(const uint16_t* p, const int32_t* w, int taps) {
  __m128i acc = _mm_setzero_si128();
  for (int t = 0; t < taps; t += 4) {
    const __m128i s = _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + t)));
    acc = MulAdd64(acc, s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + t)));
  }
  return acc;
}

// The sums of windows a and b, rounded and shifted, in the low halves of the two 64-bit lanes.
TARVEX_TARGET_SSE41 inline __m128i RoundPair(__m128i a, __m128i b) {
  const __m128i sums = _mm_add_epi64(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
  const __m128i round = _mm_set1_epi64x(int64_t{1} << (kHorizontalShift - 1));
  return _mm_srli_epi64(_mm_add_epi64(sums, round), kHorizontalShift);
}

// The low halves of the 64-bit lanes of ab and cd: four 32-bit results in order.
TARVEX_TARGET_SSE41 inline __m128i LowHalves(__m128i ab, __m128i cd) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(ab), _mm_castsi128_ps(cd), _MM_SHUFFLE(2, 0, 2, 0)));
}

TARVEX_TARGET_SSE41 inline int32_t Pixel4(const uint16_t* src, const int32_t* starts,
                                          const int32_t* weights, int taps, int i) {
  const __m128i a = Window4(src + starts[i], weights + static_cast<ptrdiff_t>(i) * taps, taps);
  return _mm_cvtsi128_si32(RoundPair(a, a));
}

// Four 64-bit partial sums of eight samples and their weights.
TARVEX_TARGET_AVX2 inline __m256i Products8(__m256i s, __m256i w) {
  return _mm256_add_epi64(_mm256_mul_epi32(s, w),
                          _mm256_mul_epi32(_mm256_srli_epi64(s, 32), _mm256_srli_epi64(w, 32)));
}

// Four 64-bit partial sums of one window: eight taps a step, then four.
TARVEX_TARGET_AVX2 inline __m256i Window8(const uint16_t* p, const int32_t* w, int taps) {
  __m256i acc = _mm256_setzero_si256();
  int t = 0;
  for (; t + 8 <= taps; t += 8) {
    const __m256i s = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + t)));
    acc = _mm256_add_epi64(acc, Products8(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + t))));
  }
  if (t < taps) {
    const __m128i rest = Window4(p + t, w + t, 4);
    acc = _mm256_add_epi64(acc, _mm256_inserti128_si256(_mm256_setzero_si256(), rest, 0));
  }
  return acc;
}

// Partial sums of the 12-tap windows of pixels p and p + 1, whose 24 weights are contiguous:
// p's first eight, then p's last four beside p + 1's first four, then p + 1's last eight.
TARVEX_TARGET_AVX2 inline void Windows12(const uint16_t* a, const uint16_t* b, const int32_t* w,
                                         __m256i* sum_a, __m256i* sum_b) {
  const __m256i first = Products8(
      _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a))),
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w)));
  const __m256i middle = Products8(
      _mm256_cvtepu16_epi32(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + 8)),
                                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)))),
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 8)));
  const __m256i last = Products8(
      _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 4))),
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 16)));
  const __m256i zero = _mm256_setzero_si256();
  *sum_a = _mm256_add_epi64(first, _mm256_blend_epi32(middle, zero, 0xF0));
  *sum_b = _mm256_add_epi64(last, _mm256_blend_epi32(zero, middle, 0xF0));
}

// The rounded, shifted sums of four windows' partial sums, in order.
TARVEX_TARGET_AVX2 inline __m128i RoundFour(__m256i a, __m256i b, __m256i c, __m256i d) {
  // (a01 b01 | a23 b23) and (c01 d01 | c23 d23), then the lanes added: (a b | c d).
  const __m256i ab = _mm256_add_epi64(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
  const __m256i cd = _mm256_add_epi64(_mm256_unpacklo_epi64(c, d), _mm256_unpackhi_epi64(c, d));
  __m256i sums = _mm256_add_epi64(_mm256_permute2x128_si256(ab, cd, 0x20),
                                  _mm256_permute2x128_si256(ab, cd, 0x31));
  sums = _mm256_srli_epi64(
      _mm256_add_epi64(sums, _mm256_set1_epi64x(int64_t{1} << (kHorizontalShift - 1))),
      kHorizontalShift);
  const __m256i low = _mm256_permutevar8x32_epi32(sums, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6));
  return _mm256_castsi256_si128(low);
}

// Four 64-bit partial sums of one window: sixteen taps a step in 512 bits, then the AVX2
// steps of eight and four.
TARVEX_TARGET_AVX512BW inline __m256i Window16(const uint16_t* p, const int32_t* w, int taps) {
  __m512i acc = _mm512_setzero_si512();
  int t = 0;
  for (; t + 16 <= taps; t += 16) {
    const __m512i s = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + t)));
    const __m512i wv = _mm512_loadu_si512(w + t);
    acc = _mm512_add_epi64(acc, _mm512_mul_epi32(s, wv));
    acc = _mm512_add_epi64(acc, _mm512_mul_epi32(_mm512_srli_epi64(s, 32), _mm512_srli_epi64(wv, 32)));
  }
  const __m256i sums = _mm256_add_epi64(_mm512_castsi512_si256(acc), _mm512_extracti64x4_epi64(acc, 1));
  return t < taps ? _mm256_add_epi64(sums, Window8(p + t, w + t, taps - t)) : sums;
}

// ---- Vertical -----------------------------------------------------------------------------

// Columns x .. x + 3: the even and odd columns' sums, rounded and shifted, put back in order.
TARVEX_TARGET_SSE41 inline __m128i Vertical4(const int32_t* const* rows, const int32_t* w,
                                             int taps, int x) {
  __m128i even = _mm_setzero_si128(), odd = _mm_setzero_si128();
  for (int t = 0; t < taps; ++t) {
    const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + x));
    const __m128i wv = _mm_set1_epi32(w[t]);
    even = _mm_add_epi64(even, _mm_mul_epi32(r, wv));
    odd = _mm_add_epi64(odd, _mm_mul_epi32(_mm_srli_epi64(r, 32), wv));
  }
  const __m128i round = _mm_set1_epi64x(int64_t{1} << (kVerticalShift - 1));
  even = _mm_srli_epi64(_mm_add_epi64(even, round), kVerticalShift);
  odd = _mm_srli_epi64(_mm_add_epi64(odd, round), kVerticalShift);
  return _mm_blend_epi16(even, _mm_slli_epi64(odd, 32), 0xCC);
}

TARVEX_TARGET_SSE41 inline __m128i Clamp4(__m128i v, __m128i max_value) {
  return _mm_min_epi32(_mm_max_epi32(v, _mm_setzero_si128()), max_value);
}

// Columns x .. width - 1, four a step, then one at a time.
TARVEX_TARGET_SSE41 inline void VerticalFrom(const int32_t* const* rows, const int32_t* weights,
                                             int taps, uint16_t* dst, int x, int width,
                                             int max_value) {
  const __m128i max_v = _mm_set1_epi32(max_value);
  for (; x + 4 <= width; x += 4) {
    const __m128i v = Clamp4(Vertical4(rows, weights, taps, x), max_v);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi32(v, v));
  }
  for (; x < width; ++x) dst[x] = VerticalSample(rows, weights, taps, x, max_value);
}

TARVEX_TARGET_AVX2 inline __m256i Vertical8(const int32_t* const* rows, const int32_t* w,
                                            int taps, int x, __m256i max_value) {
  __m256i even = _mm256_setzero_si256(), odd = _mm256_setzero_si256();
  for (int t = 0; t < taps; ++t) {
    const __m256i r = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t] + x));
    const __m256i wv = _mm256_set1_epi32(w[t]);
    even = _mm256_add_epi64(even, _mm256_mul_epi32(r, wv));
    odd = _mm256_add_epi64(odd, _mm256_mul_epi32(_mm256_srli_epi64(r, 32), wv));
  }
  const __m256i round = _mm256_set1_epi64x(int64_t{1} << (kVerticalShift - 1));
  even = _mm256_srli_epi64(_mm256_add_epi64(even, round), kVerticalShift);
  odd = _mm256_srli_epi64(_mm256_add_epi64(odd, round), kVerticalShift);
  const __m256i v = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
  return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), max_value);
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSE41 void ResampleRowH_16_SSE41(const uint16_t* src, const int32_t* starts,
                                               const int32_t* weights, int taps, int32_t* dst,
                                               int dst_width) {
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const int32_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m128i a = Window4(src + starts[i], w, taps);
    const __m128i b = Window4(src + starts[i + 1], w + taps, taps);
    const __m128i c = Window4(src + starts[i + 2], w + 2 * taps, taps);
    const __m128i d = Window4(src + starts[i + 3], w + 3 * taps, taps);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), LowHalves(RoundPair(a, b), RoundPair(c, d)));
  }
  for (; i < dst_width; ++i) dst[i] = Pixel4(src, starts, weights, taps, i);
}

TARVEX_TARGET_AVX2 void ResampleRowH_16_AVX2(const uint16_t* src, const int32_t* starts,
                                             const int32_t* weights, int taps, int32_t* dst,
                                             int dst_width) {
  int i = 0;
  if (taps == 4) {
    // Two windows a register, one a lane: the weights of pixels p and p + 1 are contiguous.
    const __m256i round = _mm256_set1_epi64x(int64_t{1} << (kHorizontalShift - 1));
    for (; i + 4 <= dst_width; i += 4) {
      __m256i v[2];
      for (int k = 0; k < 2; ++k) {
        const int p = i + 2 * k;
        const __m256i s = _mm256_cvtepu16_epi32(
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + starts[p])),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + starts[p + 1]))));
        v[k] = Products8(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * p)));
      }
      // (i, i + 2 | i + 1, i + 3) summed, rounded and shifted, then in order.
      __m256i sums = _mm256_add_epi64(_mm256_unpacklo_epi64(v[0], v[1]), _mm256_unpackhi_epi64(v[0], v[1]));
      sums = _mm256_srli_epi64(_mm256_add_epi64(sums, round), kHorizontalShift);
      const __m256i order = _mm256_permutevar8x32_epi32(sums, _mm256_setr_epi32(0, 4, 2, 6, 0, 4, 2, 6));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm256_castsi256_si128(order));
    }
  } else if (taps == 12) {
    for (; i + 4 <= dst_width; i += 4) {
      __m256i a, b, c, d;
      Windows12(src + starts[i], src + starts[i + 1], weights + 12 * i, &a, &b);
      Windows12(src + starts[i + 2], src + starts[i + 3], weights + 12 * (i + 2), &c, &d);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), RoundFour(a, b, c, d));
    }
  }
  for (; i + 4 <= dst_width; i += 4) {
    const int32_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m256i a = Window8(src + starts[i], w, taps);
    const __m256i b = Window8(src + starts[i + 1], w + taps, taps);
    const __m256i c = Window8(src + starts[i + 2], w + 2 * taps, taps);
    const __m256i d = Window8(src + starts[i + 3], w + 3 * taps, taps);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), RoundFour(a, b, c, d));
  }
  for (; i < dst_width; ++i) dst[i] = Pixel4(src, starts, weights, taps, i);
}

TARVEX_TARGET_AVX512BW void ResampleRowH_16_AVX512BW(const uint16_t* src, const int32_t* starts,
                                                     const int32_t* weights, int taps,
                                                     int32_t* dst, int dst_width) {
  int i = 0;
  if (taps == 4) {
    // Four windows a register, one a 128-bit lane: pixels p .. p + 3, whose 16 weights are
    // contiguous.
    const __m512i round = _mm512_set1_epi64(int64_t{1} << (kHorizontalShift - 1));
    const __m512i order = _mm512_setr_epi32(0, 4, 8, 12, 2, 6, 10, 14, 0, 4, 8, 12, 2, 6, 10, 14);
    for (; i + 8 <= dst_width; i += 8) {
      __m512i v[2];
      for (int k = 0; k < 2; ++k) {
        const int p = i + 4 * k;
        auto four = [&](int q) {
          return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + starts[q]));
        };
        const __m256i px = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_unpacklo_epi64(four(p), four(p + 1))),
            _mm_unpacklo_epi64(four(p + 2), four(p + 3)), 1);
        const __m512i s = _mm512_cvtepu16_epi32(px);
        const __m512i wv = _mm512_loadu_si512(weights + 4 * p);
        v[k] = _mm512_add_epi64(_mm512_mul_epi32(s, wv),
                                _mm512_mul_epi32(_mm512_srli_epi64(s, 32), _mm512_srli_epi64(wv, 32)));
      }
      // Per lane (p, p + 4) summed, rounded and shifted, then in order.
      __m512i sums = _mm512_add_epi64(_mm512_unpacklo_epi64(v[0], v[1]), _mm512_unpackhi_epi64(v[0], v[1]));
      sums = _mm512_srli_epi64(_mm512_add_epi64(sums, round), kHorizontalShift);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                          _mm512_castsi512_si256(_mm512_permutexvar_epi32(order, sums)));
    }
    for (; i < dst_width; ++i) dst[i] = Pixel4(src, starts, weights, taps, i);
    return;
  }
  if (taps == 8) {
    // Two windows a register, one a 256-bit half: pixels p and p + 1, whose 16 weights are
    // contiguous.
    const __m256i round = _mm256_set1_epi64x(int64_t{1} << (kHorizontalShift - 1));
    for (; i + 4 <= dst_width; i += 4) {
      __m512i v[2];
      for (int k = 0; k < 2; ++k) {
        const int p = i + 2 * k;
        const __m256i px = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + starts[p]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + starts[p + 1])), 1);
        const __m512i s = _mm512_cvtepu16_epi32(px);
        const __m512i wv = _mm512_loadu_si512(weights + 8 * p);
        v[k] = _mm512_add_epi64(_mm512_mul_epi32(s, wv),
                                _mm512_mul_epi32(_mm512_srli_epi64(s, 32), _mm512_srli_epi64(wv, 32)));
      }
      // Per 128-bit lane (i, i + 2) partial sums; lanes 0 + 1 and 2 + 3 added: (i, i + 2 | i + 1,
      // i + 3), rounded and shifted, then in order.
      const __m512i t = _mm512_add_epi64(_mm512_unpacklo_epi64(v[0], v[1]), _mm512_unpackhi_epi64(v[0], v[1]));
      const __m512i lanes = _mm512_add_epi64(_mm512_shuffle_i64x2(t, t, _MM_SHUFFLE(2, 0, 2, 0)),
                                             _mm512_shuffle_i64x2(t, t, _MM_SHUFFLE(3, 1, 3, 1)));
      const __m256i sums = _mm256_srli_epi64(
          _mm256_add_epi64(_mm512_castsi512_si256(lanes), round), kHorizontalShift);
      const __m256i order = _mm256_permutevar8x32_epi32(sums, _mm256_setr_epi32(0, 4, 2, 6, 0, 4, 2, 6));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm256_castsi256_si128(order));
    }
    for (; i < dst_width; ++i) dst[i] = Pixel4(src, starts, weights, taps, i);
    return;
  }
  // Other windows below sixteen taps would leave a 512-bit step half empty: the AVX2 form's
  // steps serve.
  if (taps < 16) {
    ResampleRowH_16_AVX2(src, starts, weights, taps, dst, dst_width);
    return;
  }
  for (; i + 4 <= dst_width; i += 4) {
    const int32_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const __m256i a = Window16(src + starts[i], w, taps);
    const __m256i b = Window16(src + starts[i + 1], w + taps, taps);
    const __m256i c = Window16(src + starts[i + 2], w + 2 * taps, taps);
    const __m256i d = Window16(src + starts[i + 3], w + 3 * taps, taps);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), RoundFour(a, b, c, d));
  }
  for (; i < dst_width; ++i) dst[i] = Pixel4(src, starts, weights, taps, i);
}

TARVEX_TARGET_SSE41 void ResampleRowV_16_SSE41(const int32_t* const* rows, const int32_t* weights,
                                               int taps, uint16_t* dst, int width,
                                               int max_value) {
  VerticalFrom(rows, weights, taps, dst, 0, width, max_value);
}

TARVEX_TARGET_AVX2 void ResampleRowV_16_AVX2(const int32_t* const* rows, const int32_t* weights,
                                             int taps, uint16_t* dst, int width,
                                             int max_value) {
  const __m256i max_v = _mm256_set1_epi32(max_value);
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    const __m256i lo = Vertical8(rows, weights, taps, x, max_v);
    const __m256i hi = Vertical8(rows, weights, taps, x + 8, max_v);
    // Packed per lane (lo 0-3, hi 0-3 | lo 4-7, hi 4-7), then in order.
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), words);
  }
  VerticalFrom(rows, weights, taps, dst, x, width, max_value);
}

TARVEX_TARGET_AVX512BW void ResampleRowV_16_AVX512BW(const int32_t* const* rows,
                                                     const int32_t* weights, int taps,
                                                     uint16_t* dst, int width, int max_value) {
  const __m512i max_v = _mm512_set1_epi32(max_value);
  const __m512i round = _mm512_set1_epi64(int64_t{1} << (kVerticalShift - 1));
  // Sixteen columns a step; the last step masked to the row (masked lanes are neither read
  // nor written).
  for (int x = 0; x < width; x += 16) {
    const int left = width - x;
    const __mmask16 m = left >= 16 ? static_cast<__mmask16>(0xFFFF)
                                   : static_cast<__mmask16>((1u << left) - 1);
    __m512i even = _mm512_setzero_si512(), odd = _mm512_setzero_si512();
    for (int t = 0; t < taps; ++t) {
      const __m512i r = _mm512_maskz_loadu_epi32(m, rows[t] + x);
      const __m512i wv = _mm512_set1_epi32(weights[t]);
      even = _mm512_add_epi64(even, _mm512_mul_epi32(r, wv));
      odd = _mm512_add_epi64(odd, _mm512_mul_epi32(_mm512_srli_epi64(r, 32), wv));
    }
    even = _mm512_srli_epi64(_mm512_add_epi64(even, round), kVerticalShift);
    odd = _mm512_srli_epi64(_mm512_add_epi64(odd, round), kVerticalShift);
    __m512i v = _mm512_mask_blend_epi32(0xAAAA, even, _mm512_slli_epi64(odd, 32));
    v = _mm512_min_epi32(_mm512_max_epi32(v, _mm512_setzero_si512()), max_v);
    _mm256_mask_storeu_epi16(dst + x, m, _mm512_cvtepi32_epi16(v));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
