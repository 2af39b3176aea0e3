// AVX-512 kernels of the neighbourhood filters. The float Gaussian: the reference's operations
// in its order, 16 columns a pass, the last columns under a mask; this file is compiled without
// contraction of multiplies and adds into fused multiply-adds, which AVX-512 has and the
// reference does not use. The blur: the x86 column sums and averages, 16 pixels a pass.
#include <stddef.h>
#include <string.h>

#include "core/x86_target.h"
#include "planar/filters_forms.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace detail {
namespace {

// Columns i .. i + 15, or the `mask`ed ones of them (the last columns of a row only: masked
// stores are not forwarded to the next pass's loads).
TARVEX_TARGET_AVX512BW inline __m512 Load16(const float* p, __mmask16 mask) {
  return _mm512_maskz_loadu_ps(mask, p);
}
TARVEX_TARGET_AVX512BW inline __m512 Load16(const float* p) { return _mm512_loadu_ps(p); }

TARVEX_TARGET_AVX512BW inline __mmask16 ColumnsLeft(int left) {
  return static_cast<__mmask16>((1u << left) - 1u);
}

template <typename... Mask>
TARVEX_TARGET_AVX512BW inline __m512 GaussColumn16(const float* src0, const float* src1,
                                                   const float* src2, const float* src3,
                                                   const float* src4, Mask... m) {
  const __m512 four = _mm512_set1_ps(4.0f), six = _mm512_set1_ps(6.0f);
  __m512 sum = _mm512_add_ps(Load16(src0, m...), _mm512_mul_ps(four, Load16(src1, m...)));
  sum = _mm512_add_ps(sum, _mm512_mul_ps(six, Load16(src2, m...)));
  sum = _mm512_add_ps(sum, _mm512_mul_ps(four, Load16(src3, m...)));
  return _mm512_add_ps(sum, Load16(src4, m...));
}

template <typename... Mask>
TARVEX_TARGET_AVX512BW inline __m512 GaussRow16(const float* src, Mask... m) {
  const __m512 four = _mm512_set1_ps(4.0f), six = _mm512_set1_ps(6.0f);
  __m512 sum = _mm512_add_ps(Load16(src, m...), _mm512_mul_ps(four, Load16(src + 1, m...)));
  sum = _mm512_add_ps(sum, _mm512_mul_ps(six, Load16(src + 2, m...)));
  sum = _mm512_add_ps(sum, _mm512_mul_ps(four, Load16(src + 3, m...)));
  sum = _mm512_add_ps(sum, Load16(src + 4, m...));
  return _mm512_mul_ps(sum, _mm512_set1_ps(0.00390625f));
}

// Column values i .. i + 15, the lanes at width and beyond holding `last`.
TARVEX_TARGET_AVX512BW inline __m512 ColumnsUpTo(const float* src0, const float* src1,
                                                 const float* src2, const float* src3,
                                                 const float* src4, int i, int width,
                                                 __m512 last) {
  if (i + 16 <= width) return GaussColumn16(src0 + i, src1 + i, src2 + i, src3 + i, src4 + i);
  if (i >= width) return last;
  const __mmask16 m = ColumnsLeft(width - i);
  return _mm512_mask_blend_ps(
      m, last, GaussColumn16(src0 + i, src1 + i, src2 + i, src3 + i, src4 + i, m));
}

}  // namespace

TARVEX_TARGET_AVX512BW void GaussCol_F32_AVX512BW(const float* src0, const float* src1,
                                                  const float* src2, const float* src3,
                                                  const float* src4, float* dst, int width) {
  int i = 0;
  for (; i + 16 <= width; i += 16) {
    _mm512_storeu_ps(dst + i, GaussColumn16(src0 + i, src1 + i, src2 + i, src3 + i, src4 + i));
  }
  if (i < width) {
    const __mmask16 m = ColumnsLeft(width - i);
    _mm512_mask_storeu_ps(dst + i, m,
                          GaussColumn16(src0 + i, src1 + i, src2 + i, src3 + i, src4 + i, m));
  }
}

TARVEX_TARGET_AVX512BW void GaussRow_F32_AVX512BW(const float* src, float* dst, int width) {
  int i = 0;
  for (; i + 16 <= width; i += 16) _mm512_storeu_ps(dst + i, GaussRow16(src + i));
  if (i < width) {
    const __mmask16 m = ColumnsLeft(width - i);
    _mm512_mask_storeu_ps(dst + i, m, GaussRow16(src + i, m));
  }
}

// The column values stay in registers: the row pass takes its five neighbours of columns
// i .. i + 15 from the column registers before (A), at (B) and after (C) them, with lanes moved
// across registers; the columns left of 0 and right of width - 1 are the edge columns, the
// scalar column value of an edge formed with the same operations in the same order.
TARVEX_TARGET_AVX512BW void GaussPlaneRow_F32_AVX512BW(const float* src0, const float* src1,
                                                       const float* src2, const float* src3,
                                                       const float* src4, float* /*column*/,
                                                       float* dst, int width) {
  auto edge = [&](int x) {
    return src0[x] + 4.0f * src1[x] + 6.0f * src2[x] + 4.0f * src3[x] + src4[x];
  };
  const __m512 last = _mm512_set1_ps(edge(width - 1));
  __m512 a = _mm512_set1_ps(edge(0));
  __m512 b = ColumnsUpTo(src0, src1, src2, src3, src4, 0, width, last);
  for (int i = 0; i < width; i += 16) {
    const __m512 c = ColumnsUpTo(src0, src1, src2, src3, src4, i + 16, width, last);
    const __m512i ai = _mm512_castps_si512(a), bi = _mm512_castps_si512(b),
                  ci = _mm512_castps_si512(c);
    const __m512 left2 = _mm512_castsi512_ps(_mm512_alignr_epi32(bi, ai, 14));
    const __m512 left1 = _mm512_castsi512_ps(_mm512_alignr_epi32(bi, ai, 15));
    const __m512 right1 = _mm512_castsi512_ps(_mm512_alignr_epi32(ci, bi, 1));
    const __m512 right2 = _mm512_castsi512_ps(_mm512_alignr_epi32(ci, bi, 2));
    const __m512 four = _mm512_set1_ps(4.0f), six = _mm512_set1_ps(6.0f);
    __m512 sum = _mm512_add_ps(left2, _mm512_mul_ps(four, left1));
    sum = _mm512_add_ps(sum, _mm512_mul_ps(six, b));
    sum = _mm512_add_ps(sum, _mm512_mul_ps(four, right1));
    sum = _mm512_mul_ps(_mm512_add_ps(sum, right2), _mm512_set1_ps(0.00390625f));
    if (i + 16 <= width) {
      _mm512_storeu_ps(dst + i, sum);
    } else {
      _mm512_mask_storeu_ps(dst + i, ColumnsLeft(width - i), sum);
    }
    a = b;
    b = c;
  }
}

// Four pixels a register, one a 128-bit lane: each register's running sums over its lanes
// come from two lane shifts, apart from the carry, which takes one add per register.
TARVEX_TARGET_AVX512BW void BlurColumnSumsRow_AVX512BW(const uint8_t* add_argb,
                                                       const uint8_t* sub_argb, uint32_t* sums,
                                                       uint32_t* prefix, int width) {
  const __m512i zero = _mm512_setzero_si512();
  __m512i carry = zero;
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x);
    const __m512i a =
        _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(add_argb + at)));
    const __m512i d =
        _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sub_argb + at)));
    const __m512i c = _mm512_sub_epi32(_mm512_add_epi32(_mm512_loadu_si512(sums + at), a), d);
    _mm512_storeu_si512(sums + at, c);
    // Lanes moved up by one, then by two, with zeros below.
    const __m512i l1 = _mm512_add_epi32(c, _mm512_alignr_epi64(c, zero, 6));
    const __m512i l2 = _mm512_add_epi32(l1, _mm512_alignr_epi64(l1, zero, 4));
    _mm512_storeu_si512(prefix + at, _mm512_add_epi32(carry, l2));
    carry = _mm512_add_epi32(carry, _mm512_shuffle_i32x4(l2, l2, 0xFF));
  }
  __m128i running = _mm512_castsi512_si128(carry);
  for (; x < width; ++x) {
    const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x);
    int32_t add, sub;
    memcpy(&add, add_argb + at, 4);
    memcpy(&sub, sub_argb + at, 4);
    __m128i* column = reinterpret_cast<__m128i*>(sums + at);
    const __m128i c = _mm_sub_epi32(_mm_add_epi32(_mm_loadu_si128(column),
                                                  _mm_cvtepu8_epi32(_mm_cvtsi32_si128(add))),
                                    _mm_cvtepu8_epi32(_mm_cvtsi32_si128(sub)));
    _mm_storeu_si128(column, c);
    running = _mm_add_epi32(running, c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(prefix + at), running);
  }
}

namespace {

TARVEX_TARGET_AVX512BW inline __m512i PrefixBoxSums4(const uint32_t* prefix, int box) {
  return _mm512_sub_epi32(_mm512_loadu_si512(prefix + box), _mm512_loadu_si512(prefix));
}

// Pixels 0-15 from two packs of four registers of four pixels: lane i holds pixels i, 4 + i,
// 8 + i and 12 + i.
TARVEX_TARGET_AVX512BW inline void StoreAverages16(__m512i words, __m512i words_hi,
                                                   uint8_t* dst_argb) {
  const __m512i order =
      _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  _mm512_storeu_si512(dst_argb,
                      _mm512_permutexvar_epi32(order, _mm512_packus_epi16(words, words_hi)));
}

}  // namespace

// The SSE2 average's arithmetic (its reciprocal estimate, 16-bit factor and rounding) on 16
// pixels a pass; the pixels after the last whole group of four take its rounded path, as there.
TARVEX_TARGET_AVX512BW void BoxSumsToAverageRow_AVX512BW(const uint32_t* prefix, int box,
                                                         int area, uint8_t* dst_argb,
                                                         int count) {
  const __m128 r = _mm_rcp_ss(_mm_cvtsi32_ss(_mm_setzero_ps(), area));
  if (count < 4) {
    // The blur's edge pixels, one a call: the rounded path alone.
    const __m128 reciprocal = _mm_shuffle_ps(r, r, 0);
    for (int i = 0; i < count; ++i, prefix += 4, dst_argb += 4) {
      const __m128i sum =
          _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prefix + box)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(prefix)));
      const __m128i a = _mm_cvtps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(sum), reciprocal));
      const __m128i words = _mm_packs_epi32(a, a);
      const int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
      memcpy(dst_argb, &out, 4);
    }
    return;
  }
  const int groups = count / 4 * 4;
  const int passes = groups / 16 * 16;
  if (area <= 128) {
    float f = (static_cast<float>(area) + 65535.0f) * _mm_cvtss_f32(r);
    if (f > 65535.0f) f = 65535.0f;
    const __m512i factor = _mm512_set1_epi16(static_cast<short>(_mm_cvtss_si32(_mm_set_ss(f))));
    for (int i = 0; i < passes; i += 16) {
      const uint32_t* p = prefix + 4 * static_cast<ptrdiff_t>(i);
      const __m512i s = _mm512_packs_epi32(PrefixBoxSums4(p, box), PrefixBoxSums4(p + 16, box));
      const __m512i s_hi =
          _mm512_packs_epi32(PrefixBoxSums4(p + 32, box), PrefixBoxSums4(p + 48, box));
      StoreAverages16(_mm512_mulhi_epu16(s, factor), _mm512_mulhi_epu16(s_hi, factor),
                      dst_argb + 4 * static_cast<ptrdiff_t>(i));
    }
  } else {
    const __m512 reciprocal = _mm512_broadcastss_ps(r);
    for (int i = 0; i < passes; i += 16) {
      const uint32_t* p = prefix + 4 * static_cast<ptrdiff_t>(i);
      __m512i a[4];
      for (int k = 0; k < 4; ++k) {
        a[k] = _mm512_cvtps_epi32(
            _mm512_mul_ps(_mm512_cvtepi32_ps(PrefixBoxSums4(p + 16 * k, box)), reciprocal));
      }
      StoreAverages16(_mm512_packs_epi32(a[0], a[1]), _mm512_packs_epi32(a[2], a[3]),
                      dst_argb + 4 * static_cast<ptrdiff_t>(i));
    }
  }
  // The rest keeps its place in the call: whole groups of four and the last pixels.
  if (passes < count) {
    BoxSumsToAverageRow_AVX2(prefix + 4 * static_cast<ptrdiff_t>(passes), box, area,
                             dst_argb + 4 * static_cast<ptrdiff_t>(passes), count - passes);
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
