// x86 kernels: enlargement by two with fixed 3:1 weights, byte-identical to the reference (the
// _12 kernels for samples below 4096). A step of 2m outputs from source column k reads columns
// k ... k + m and not one more, so the whole-row wrappers need no padding.
//
// The bilinear blend is computed as two horizontal sums per source row, h = 3 * near + far,
// then (3 * h_near_row + h_far_row + 8) >> 4: that is the 9:3:3:1 weighting, exact in integers.
#include "scale/x86/up2_lanes.h"
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

using x86::PackU32;
using x86::Round32;
using x86::Sums16;
using x86::Sums8Madd;
using x86::Vertical16;
using x86::Vertical32;

// ---- 8-bit -----------------------------------------------------------------------------------

// 16-bit lanes: h_even = 3a + b, h_odd = a + 3b for a = columns k..k+7, b = k+1..k+8.
TARVEX_TARGET_SSE2 inline void Sums8x8(const uint8_t* p, __m128i* even, __m128i* odd) {
  // Zero is the high half of each widened byte. The sums peak at 4 * 255 = 1020, so 16-bit lanes
  // hold them with room for the later 3:1 row weighting.
  const __m128i zero = _mm_setzero_si128();
  // The 8-byte loads keep the read limit: columns k..k+7 here and k+1..k+8 below, nine bytes in
  // total. A 16-byte load would read past column k + m.
  const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i b =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 1)), zero);
  // The shared a + b turns 3a + b into (a + b) + 2a and a + 3b into (a + b) + 2b, so no multiply
  // is needed. For a = 10, b = 20 this gives even = 50 and odd = 70.
  const __m128i ab = _mm_add_epi16(a, b);
  *even = _mm_add_epi16(ab, _mm_add_epi16(a, a));
  *odd = _mm_add_epi16(ab, _mm_add_epi16(b, b));
}

// (h + 2) >> 2, even and odd outputs interleaved and packed to 16 bytes.
TARVEX_TARGET_SSE2 inline __m128i LinearPack8(__m128i even, __m128i odd) {
  // Sums of 50 and 70 become 52 >> 2 = 13 and 72 >> 2 = 18. The largest sum gives 1022 >> 2 = 255,
  // so the saturating pack below does not alter a value.
  const __m128i two = _mm_set1_epi16(2);
  even = _mm_srli_epi16(_mm_add_epi16(even, two), 2);
  odd = _mm_srli_epi16(_mm_add_epi16(odd, two), 2);
  return _mm_packus_epi16(_mm_unpacklo_epi16(even, odd), _mm_unpackhi_epi16(even, odd));
}

// Per lane the interleave and pack keep the order, so 16 columns give 32 ordered bytes.
TARVEX_TARGET_AVX2 inline __m256i LinearPack8(__m256i even, __m256i odd) {
  // The caller must supply columns k..k+7 in lane 0 and k+8..k+15 in lane 1 of both inputs,
  // because unpack and pack work inside each 128-bit lane and nothing here moves data across.
  const __m256i two = _mm256_set1_epi16(2);
  even = _mm256_srli_epi16(_mm256_add_epi16(even, two), 2);
  odd = _mm256_srli_epi16(_mm256_add_epi16(odd, two), 2);
  return _mm256_packus_epi16(_mm256_unpacklo_epi16(even, odd), _mm256_unpackhi_epi16(even, odd));
}

// Takes results that are already rounded and shifted, unlike LinearPack8. The bilinear maximum is
// (4 * 1020 + 8) >> 4 = 255, so packing with unsigned saturation keeps each value as it is.
TARVEX_TARGET_SSE2 inline __m128i Interleave8(__m128i even, __m128i odd) {
  return _mm_packus_epi16(_mm_unpacklo_epi16(even, odd), _mm_unpackhi_epi16(even, odd));
}

// ---- 12-bit: 16-bit lanes, 16 * 4095 + 8 fits ------------------------------------------------

TARVEX_TARGET_SSE2 inline void Sums12x8(const uint16_t* p, __m128i* even, __m128i* odd) {
  // With samples up to 4095 a sum reaches 16380, and the row blend built on it reaches 65520
  // before rounding. Larger samples would wrap in these lanes, which is why full 16-bit input goes
  // through the 32-bit kernels instead.
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  const __m128i ab = _mm_add_epi16(a, b);
  *even = _mm_add_epi16(ab, _mm_add_epi16(a, a));
  *odd = _mm_add_epi16(ab, _mm_add_epi16(b, b));
}

// Reads columns k..k+16 and leaves k..k+7 in lane 0 and k+8..k+15 in lane 1. Interleaving such
// results splits the output order across two registers, so a caller has to permute lanes before
// storing.
TARVEX_TARGET_AVX2 inline void Sums12x16(const uint16_t* p, __m256i* even, __m256i* odd) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
  const __m256i ab = _mm256_add_epi16(a, b);
  *even = _mm256_add_epi16(ab, _mm256_add_epi16(a, a));
  *odd = _mm256_add_epi16(ab, _mm256_add_epi16(b, b));
}

// Stores 8 even and 8 odd samples interleaved: 16 ordered samples.
TARVEX_TARGET_SSE2 inline void Store12x16(uint16_t* d, __m128i even, __m128i odd) {
  // The samples stay 16 bits wide, so the interleave alone gives the final order and no pack
  // follows: the low halves yield outputs 0..7, the high halves 8..15.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi16(even, odd));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi16(even, odd));
}

// ---- 16-bit: 32-bit lanes ----------------------------------------------------------------------

// 4 even and 4 odd 32-bit results interleaved into 8 ordered samples.
TARVEX_TARGET_SSE2 inline __m128i Interleave16(__m128i even, __m128i odd) {
  // SSE2 has no unsigned 32-to-16-bit pack instruction, hence the helper where the AVX2 overload
  // uses packus directly.
  return PackU32(_mm_unpacklo_epi32(even, odd), _mm_unpackhi_epi32(even, odd));
}
// 8 and 8 into 16 ordered samples (per lane the order holds).
TARVEX_TARGET_AVX2 inline __m256i Interleave16(__m256i even, __m256i odd) {
  // Inputs must already be rounded down to at most 65535. The linear maximum is (4 * 65535 + 2) >>
  // 2 = 65535, so saturation changes nothing.
  return _mm256_packus_epi32(_mm256_unpacklo_epi32(even, odd), _mm256_unpackhi_epi32(even, odd));
}

}  // namespace

extern "C" {

// ---- Linear -----------------------------------------------------------------------------------

TARVEX_TARGET_SSE2 void ScaleRowUp2_Linear_SSE2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                int dst_width) {
  // Each pass writes a full 16 bytes, so dst_width has to be a multiple of 16 or the destination
  // needs room for the rounded-up width. A width of 32 reads columns 0..8 and then 8..16, 17 in
  // all. A width of zero or less writes nothing.
  for (int x = 0; x < dst_width; x += 16) {
    __m128i even, odd;
    Sums8x8(src_ptr + x / 2, &even, &odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x), LinearPack8(even, odd));
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowUp2_Linear_SSSE3(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                  int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    __m128i even, odd;
    // Neighbouring samples of a single-channel row are one byte apart, hence the argument 1; the
    // interleaved UV kernels pass 2 to the same helper.
    Sums8Madd<1>(src_ptr + x / 2, &even, &odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x), LinearPack8(even, odd));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowUp2_Linear_AVX2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                int dst_width) {
  // Sixteen source columns become 32 bytes per pass, so the width rule of the SSE2 kernel applies
  // here with a multiple of 32.
  for (int x = 0; x < dst_width; x += 32) {
    __m256i even, odd;
    Sums8Madd<1>(src_ptr + x / 2, &even, &odd);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x), LinearPack8(even, odd));
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowUp2_Linear_12_SSSE3(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                     int dst_width) {
  const __m128i two = _mm_set1_epi16(2);
  for (int x = 0; x < dst_width; x += 16) {
    __m128i even, odd;
    Sums12x8(src_ptr + x / 2, &even, &odd);
    // Store12x16 does no rounding, so it happens here. Samples 100 and 200 give sums 500 and 700,
    // stored as 502 >> 2 = 125 and 702 >> 2 = 175.
    Store12x16(dst_ptr + x, _mm_srli_epi16(_mm_add_epi16(even, two), 2),
               _mm_srli_epi16(_mm_add_epi16(odd, two), 2));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowUp2_Linear_12_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                   int dst_width) {
  const __m256i two = _mm256_set1_epi16(2);
  for (int x = 0; x < dst_width; x += 32) {
    __m256i even, odd;
    Sums12x16(src_ptr + x / 2, &even, &odd);
    even = _mm256_srli_epi16(_mm256_add_epi16(even, two), 2);
    odd = _mm256_srli_epi16(_mm256_add_epi16(odd, two), 2);
    // Lane 0 holds outputs 0..15, lane 1 outputs 16..31, each split across lo and hi.
    const __m256i lo = _mm256_unpacklo_epi16(even, odd);
    const __m256i hi = _mm256_unpackhi_epi16(even, odd);
    // Selector 0x20 joins the low lanes of lo and hi, outputs 0..7 and 8..15. Storing lo directly
    // would put outputs 16..23 right after output 7, since no pack brings the two halves back
    // together as in the 8-bit path.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x),
                        _mm256_permute2x128_si256(lo, hi, 0x20));
    // Selector 0x31 joins the high lanes, outputs 16..23 and 24..31.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x + 16),
                        _mm256_permute2x128_si256(lo, hi, 0x31));
  }
}

TARVEX_TARGET_SSE2 void ScaleRowUp2_Linear_16_SSE2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                   int dst_width) {
  // A sum of full-range samples reaches 4 * 65535 = 262140, which needs 18 bits. The 32-bit lanes
  // halve the throughput: four source columns and eight outputs a pass.
  for (int x = 0; x < dst_width; x += 8) {
    __m128i even, odd;
    Sums16<1>(src_ptr + x / 2, &even, &odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x),
                     Interleave16(Round32<2>(even), Round32<2>(odd)));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowUp2_Linear_16_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                   int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    __m256i even, odd;
    Sums16<1>(src_ptr + x / 2, &even, &odd);
    // Rounding comes before the interleave because the pack inside it saturates: an unshifted sum
    // above 65535 would be clipped.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x),
                        Interleave16(Round32<2>(even), Round32<2>(odd)));
  }
}

// ---- Bilinear ---------------------------------------------------------------------------------

TARVEX_TARGET_SSE2 void ScaleRowUp2_Bilinear_SSE2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                  int dst_width) {
  // One pass produces both output rows, so the horizontal sums of each source row are computed
  // once and used twice, first as the near row and then as the far one.
  for (int x = 0; x < dst_width; x += 16) {
    __m128i s_even, s_odd, t_even, t_odd;
    Sums8x8(src_ptr + x / 2, &s_even, &s_odd);
    Sums8x8(src_ptr + src_stride + x / 2, &t_even, &t_odd);
    // The upper output row is nearer to s, so s comes first and gets weight 3. With s = 10, 20 and
    // t = 30, 40 the even sums are 50 and 130, giving (150 + 130 + 8) >> 4 = 18.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x),
                     Interleave8(Vertical16(s_even, t_even), Vertical16(s_odd, t_odd)));
    // Swapping the arguments moves the weight of 3 to t. The same samples give (390 + 50 + 8) >> 4
    // = 28.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + dst_stride + x),
                     Interleave8(Vertical16(t_even, s_even), Vertical16(t_odd, s_odd)));
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowUp2_Bilinear_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                    int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    __m128i s_even, s_odd, t_even, t_odd;
    Sums8Madd<1>(src_ptr + x / 2, &s_even, &s_odd);
    Sums8Madd<1>(src_ptr + src_stride + x / 2, &t_even, &t_odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x),
                     Interleave8(Vertical16(s_even, t_even), Vertical16(s_odd, t_odd)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + dst_stride + x),
                     Interleave8(Vertical16(t_even, s_even), Vertical16(t_odd, s_odd)));
  }
}

// Each output's own pair: a column pair k, k + 1 appears twice, weighted 3:1 for output 2k and
// 1:3 for 2k + 1, so the sums come out in output order. `first` holds outputs 0-7 | 16-23 (from
// columns k ... k + 15 in both lanes), `second` 8-15 | 24-31 (from k + 1 ... k + 16): the
// broadcast loads need no shuffle of their own.
TARVEX_TARGET_AVX2 inline void OrderedSums32(const uint8_t* p, __m256i* first, __m256i* second) {
  // The byte shuffle can only pick from its own 128-bit lane, so both lanes receive the whole
  // 16-column window.
  const __m256i window0 =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  const __m256i window1 =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)));
  const __m256i first_pairs =
      _mm256_setr_epi8(0, 1, 0, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3, 4, 3, 4,
                       8, 9, 8, 9, 9, 10, 9, 10, 10, 11, 10, 11, 11, 12, 11, 12);
  // Indices count from column k + 1 here: the pair 3, 4 means columns k + 4 and k + 5, the sources
  // of outputs 8 and 9. The last pair, 14 and 15, reaches column k + 16, which the first window
  // does not contain.
  const __m256i second_pairs =
      _mm256_setr_epi8(3, 4, 3, 4, 4, 5, 4, 5, 5, 6, 5, 6, 6, 7, 6, 7,
                       11, 12, 11, 12, 12, 13, 12, 13, 13, 14, 13, 14, 14, 15, 14, 15);
  const __m256i weights = _mm256_set1_epi32(0x03010103);  // bytes 3, 1, 1, 3
  *first = _mm256_maddubs_epi16(_mm256_shuffle_epi8(window0, first_pairs), weights);
  *second = _mm256_maddubs_epi16(_mm256_shuffle_epi8(window1, second_pairs), weights);
}

// (3 * near + far + 8) >> 4 for both rows from the shared s + t: the rounding multiply by 2048
// is (v + 8) >> 4 exactly for these sums.
TARVEX_TARGET_AVX2 inline void Vertical16Pair(__m256i s, __m256i t, __m256i* d, __m256i* e) {
  // The instruction computes (v * 2048 + 2^14) >> 15, so v = 280 gives 589824 >> 15 = 18, the same
  // as 288 >> 4. It treats v as signed; 8-bit sums peak at 4080, but 12-bit ones can pass 32767,
  // so this helper must not be used for them.
  const __m256i round16 = _mm256_set1_epi16(2048);
  const __m256i st = _mm256_add_epi16(s, t);
  *d = _mm256_mulhrs_epi16(_mm256_add_epi16(st, _mm256_add_epi16(s, s)), round16);
  *e = _mm256_mulhrs_epi16(_mm256_add_epi16(st, _mm256_add_epi16(t, t)), round16);
}

TARVEX_TARGET_AVX2 void ScaleRowUp2_Bilinear_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                  int dst_width) {
  for (int x = 0; x < dst_width; x += 32) {
    __m256i s0, s1, t0, t1, d0, d1, e0, e1;
    OrderedSums32(src_ptr + x / 2, &s0, &s1);
    OrderedSums32(src_ptr + src_stride + x / 2, &t0, &t1);
    Vertical16Pair(s0, t0, &d0, &e0);
    Vertical16Pair(s1, t1, &d1, &e1);
    // d0 holds outputs 0-7 | 16-23 and d1 holds 8-15 | 24-31, so the per-lane pack lands all 32
    // bytes in order without a permute. Changing the layout of OrderedSums32 would break this.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x), _mm256_packus_epi16(d0, d1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + dst_stride + x),
                        _mm256_packus_epi16(e0, e1));
  }
}

// Both strides are added to uint16_t pointers, so they count samples, not bytes. The same holds
// for the other 12-bit and 16-bit bilinear kernels.
TARVEX_TARGET_SSSE3 void ScaleRowUp2_Bilinear_12_SSSE3(const uint16_t* src_ptr,
                                                       ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                       ptrdiff_t dst_stride, int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    __m128i s_even, s_odd, t_even, t_odd;
    Sums12x8(src_ptr + x / 2, &s_even, &s_odd);
    Sums12x8(src_ptr + src_stride + x / 2, &t_even, &t_odd);
    Store12x16(dst_ptr + x, Vertical16(s_even, t_even), Vertical16(s_odd, t_odd));
    Store12x16(dst_ptr + dst_stride + x, Vertical16(t_even, s_even), Vertical16(t_odd, s_odd));
  }
}

// Eight columns a step, the upper source row in lane 0 and the lower in lane 1: exchanging the
// lanes pairs each row's sums with the other row's.
TARVEX_TARGET_AVX2 void ScaleRowUp2_Bilinear_12_AVX2(const uint16_t* src_ptr,
                                                     ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                     ptrdiff_t dst_stride, int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    const uint16_t* s = src_ptr + x / 2;
    const uint16_t* t = s + src_stride;
    // _mm256_set_m128i takes the high half first, so t goes to lane 1 and s to lane 0. The lane
    // exchange and the final stores depend on this placement.
    const __m256i a =
        _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    const __m256i b =
        _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 1)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 1)));
    const __m256i ab = _mm256_add_epi16(a, b);
    const __m256i even = _mm256_add_epi16(ab, _mm256_add_epi16(a, a));
    const __m256i odd = _mm256_add_epi16(ab, _mm256_add_epi16(b, b));
    // Selector 0x01 swaps the two lanes. Lane 0 then blends near s with far t and lane 1 near t
    // with far s, so one call yields both output rows.
    const __m256i out_even = Vertical16(even, _mm256_permute2x128_si256(even, even, 0x01));
    const __m256i out_odd = Vertical16(odd, _mm256_permute2x128_si256(odd, odd, 0x01));
    // Lane 0: the upper output row, lane 1: the lower one.
    const __m256i lo = _mm256_unpacklo_epi16(out_even, out_odd);
    const __m256i hi = _mm256_unpackhi_epi16(out_even, out_odd);
    // The low lanes of lo and hi are outputs 0..7 and 8..15 of the upper row. The high lanes,
    // picked by 0x31 below, are the same outputs of the lower row.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x),
                        _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + dst_stride + x),
                        _mm256_permute2x128_si256(lo, hi, 0x31));
  }
}

TARVEX_TARGET_SSE2 void ScaleRowUp2_Bilinear_16_SSE2(const uint16_t* src_ptr,
                                                     ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                     ptrdiff_t dst_stride, int dst_width) {
  // The weighted total peaks at 16 * 65535 + 8 = 1048568, a 20-bit value, so the blend stays in
  // 32-bit lanes until the final pack.
  for (int x = 0; x < dst_width; x += 8) {
    __m128i s_even, s_odd, t_even, t_odd;
    Sums16<1>(src_ptr + x / 2, &s_even, &s_odd);
    Sums16<1>(src_ptr + src_stride + x / 2, &t_even, &t_odd);
    // The two e results reuse the sums of the d results with near and far exchanged; swapping just
    // one of them would mix row weights between the even and odd outputs.
    const __m128i d_even = Vertical32(s_even, t_even);
    const __m128i d_odd = Vertical32(s_odd, t_odd);
    const __m128i e_even = Vertical32(t_even, s_even);
    const __m128i e_odd = Vertical32(t_odd, s_odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x), Interleave16(d_even, d_odd));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + dst_stride + x),
                     Interleave16(e_even, e_odd));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowUp2_Bilinear_16_AVX2(const uint16_t* src_ptr,
                                                     ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                     ptrdiff_t dst_stride, int dst_width) {
  // Eight source columns give 16 outputs in each of two rows, so both destination rows need space
  // for a width rounded up to a multiple of 16.
  for (int x = 0; x < dst_width; x += 16) {
    __m256i s_even, s_odd, t_even, t_odd;
    Sums16<1>(src_ptr + x / 2, &s_even, &s_odd);
    Sums16<1>(src_ptr + src_stride + x / 2, &t_even, &t_odd);
    const __m256i d_even = Vertical32(s_even, t_even);
    const __m256i d_odd = Vertical32(s_odd, t_odd);
    const __m256i e_even = Vertical32(t_even, s_even);
    const __m256i e_odd = Vertical32(t_odd, s_odd);
    // Interleave16 works per lane and expects columns k..k+3 in lane 0 and k+4..k+7 in lane 1 of
    // both inputs; the blend is lane-wise and keeps that order, so the result is stored directly.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x), Interleave16(d_even, d_odd));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + dst_stride + x),
                        Interleave16(e_even, e_odd));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
