// x86 kernels of the interleaved UV scaler, byte-identical to the reference. Channels of one
// pixel sit side by side, so the same channel of neighbouring pixels is two bytes (or two
// samples) apart.
//
// The 2x kernels: a step of 2m interior pixels from source pixel k reads pixels k ... k + m
// and not one more, so the whole-row wrappers need no padding. Horizontal sums per source row,
// h = 3 * near + far, give the linear result as (h + 2) >> 2 and the bilinear one as
// (3 * h_near_row + h_far_row + 8) >> 4, the 9:3:3:1 weighting, exact in integers.
#include "row_x86/up2_lanes.h"
#include "row_x86/x86_target.h"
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

// ---- 2:1 box ----------------------------------------------------------------------------------

// Puts the same channel of two neighbouring pixels side by side: U0 U1 V0 V1 U2 U3 V2 V3 ...
TARVEX_TARGET_SSE2 inline __m128i ChannelPairs() {
  return _mm_setr_epi8(0, 2, 1, 3, 4, 6, 5, 7, 8, 10, 9, 11, 12, 14, 13, 15);
}

// ((sum >> 1) + 1) >> 1, equal to (sum + 2) >> 2.
TARVEX_TARGET_SSE2 inline __m128i RoundQuarter(__m128i sum) {
  return _mm_avg_epu16(_mm_srli_epi16(sum, 1), _mm_setzero_si128());
}
TARVEX_TARGET_AVX2 inline __m256i RoundQuarter(__m256i sum) {
  return _mm256_avg_epu16(_mm256_srli_epi16(sum, 1), _mm256_setzero_si256());
}

// ---- 8-bit 2x ---------------------------------------------------------------------------------

// Output pixel 2k takes the even channel pair k, pixel 2k + 1 the odd one: interleave by
// 32-bit units (one pixel of two 16-bit channels), then pack to bytes in order.
TARVEX_TARGET_SSE2 inline __m128i InterleavePixels8(__m128i even, __m128i odd) {
  return _mm_packus_epi16(_mm_unpacklo_epi32(even, odd), _mm_unpackhi_epi32(even, odd));
}
// Per lane the interleave and pack keep the order, so 8 source pixels give 16 ordered pixels.
TARVEX_TARGET_AVX2 inline __m256i InterleavePixels8(__m256i even, __m256i odd) {
  return _mm256_packus_epi16(_mm256_unpacklo_epi32(even, odd), _mm256_unpackhi_epi32(even, odd));
}

// (v + 2^(Shift - 1)) >> Shift.
template <int Shift>
TARVEX_TARGET_SSE2 inline __m128i Round16(__m128i v) {
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_set1_epi16(1 << (Shift - 1))), Shift);
}
template <int Shift>
TARVEX_TARGET_AVX2 inline __m256i Round16(__m256i v) {
  return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1 << (Shift - 1))), Shift);
}

// ---- 16-bit 2x: 32-bit lanes ------------------------------------------------------------------

// A pixel is 64 bits of 32-bit channels here: 2 even and 2 odd pixels give 4 ordered pixels.
TARVEX_TARGET_SSE2 inline __m128i InterleavePixels16(__m128i even, __m128i odd) {
  return PackU32(_mm_unpacklo_epi64(even, odd), _mm_unpackhi_epi64(even, odd));
}
// 4 and 4 into 8 ordered pixels (per lane the order holds).
TARVEX_TARGET_AVX2 inline __m256i InterleavePixels16(__m256i even, __m256i odd) {
  return _mm256_packus_epi32(_mm256_unpacklo_epi64(even, odd), _mm256_unpackhi_epi64(even, odd));
}

}  // namespace

extern "C" {

// ---- 2:1 box ----------------------------------------------------------------------------------

TARVEX_TARGET_SSSE3 void ScaleUVRowDown2Box_SSSE3(const uint8_t* src_uv, ptrdiff_t src_stride,
                                                  uint8_t* dst_uv, int dst_width) {
  const __m128i shuffle = ChannelPairs();
  const __m128i ones = _mm_set1_epi8(1);
  for (int x = 0; x < dst_width; x += 4) {
    const uint8_t* s = src_uv + x * 4;
    const __m128i top = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)),
                                         shuffle);
    const __m128i bottom = _mm_shuffle_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + src_stride)), shuffle);
    const __m128i sum = _mm_add_epi16(_mm_maddubs_epi16(top, ones), _mm_maddubs_epi16(bottom, ones));
    const __m128i mean = RoundQuarter(sum);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_uv + x * 2), _mm_packus_epi16(mean, mean));
  }
}

TARVEX_TARGET_AVX2 void ScaleUVRowDown2Box_AVX2(const uint8_t* src_uv, ptrdiff_t src_stride,
                                                uint8_t* dst_uv, int dst_width) {
  const __m256i shuffle = _mm256_broadcastsi128_si256(ChannelPairs());
  const __m256i ones = _mm256_set1_epi8(1);
  for (int x = 0; x < dst_width; x += 8) {
    const uint8_t* s = src_uv + x * 4;
    const __m256i top = _mm256_shuffle_epi8(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)), shuffle);
    const __m256i bottom = _mm256_shuffle_epi8(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + src_stride)), shuffle);
    const __m256i sum =
        _mm256_add_epi16(_mm256_maddubs_epi16(top, ones), _mm256_maddubs_epi16(bottom, ones));
    const __m256i mean = RoundQuarter(sum);
    // Each lane packs its 4 pixels into its low 8 bytes; gather both halves.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mean, mean), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_uv + x * 2), _mm256_castsi256_si128(packed));
  }
}

// ---- 8-bit 2x ---------------------------------------------------------------------------------

TARVEX_TARGET_SSSE3 void ScaleUVRowUp2_Linear_SSSE3(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                    int dst_width) {
  for (int x = 0; x < dst_width; x += 8) {
    __m128i even, odd;
    Sums8Madd<2>(src_ptr + x, &even, &odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x * 2),
                     InterleavePixels8(Round16<2>(even), Round16<2>(odd)));
  }
}

TARVEX_TARGET_AVX2 void ScaleUVRowUp2_Linear_AVX2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                  int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    __m256i even, odd;
    Sums8Madd<2>(src_ptr + x, &even, &odd);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x * 2),
                        InterleavePixels8(Round16<2>(even), Round16<2>(odd)));
  }
}

TARVEX_TARGET_SSSE3 void ScaleUVRowUp2_Bilinear_SSSE3(const uint8_t* src_ptr,
                                                      ptrdiff_t src_stride, uint8_t* dst_ptr,
                                                      ptrdiff_t dst_stride, int dst_width) {
  for (int x = 0; x < dst_width; x += 8) {
    __m128i s_even, s_odd, t_even, t_odd;
    Sums8Madd<2>(src_ptr + x, &s_even, &s_odd);
    Sums8Madd<2>(src_ptr + src_stride + x, &t_even, &t_odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x * 2),
                     InterleavePixels8(Vertical16(s_even, t_even), Vertical16(s_odd, t_odd)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + dst_stride + x * 2),
                     InterleavePixels8(Vertical16(t_even, s_even), Vertical16(t_odd, s_odd)));
  }
}

TARVEX_TARGET_AVX2 void ScaleUVRowUp2_Bilinear_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                    int dst_width) {
  for (int x = 0; x < dst_width; x += 16) {
    __m256i s_even, s_odd, t_even, t_odd;
    Sums8Madd<2>(src_ptr + x, &s_even, &s_odd);
    Sums8Madd<2>(src_ptr + src_stride + x, &t_even, &t_odd);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x * 2),
                        InterleavePixels8(Vertical16(s_even, t_even), Vertical16(s_odd, t_odd)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + dst_stride + x * 2),
                        InterleavePixels8(Vertical16(t_even, s_even), Vertical16(t_odd, s_odd)));
  }
}

// ---- 16-bit 2x --------------------------------------------------------------------------------

TARVEX_TARGET_SSE2 void ScaleUVRowUp2_Linear_16_SSE2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                     int dst_width) {
  for (int x = 0; x < dst_width; x += 4) {
    __m128i even, odd;
    Sums16<2>(src_ptr + x, &even, &odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x * 2),
                     InterleavePixels16(Round32<2>(even), Round32<2>(odd)));
  }
}

TARVEX_TARGET_AVX2 void ScaleUVRowUp2_Linear_16_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                     int dst_width) {
  for (int x = 0; x < dst_width; x += 8) {
    __m256i even, odd;
    Sums16<2>(src_ptr + x, &even, &odd);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + x * 2),
                        InterleavePixels16(Round32<2>(even), Round32<2>(odd)));
  }
}

TARVEX_TARGET_SSE2 void ScaleUVRowUp2_Bilinear_16_SSE2(const uint16_t* src_ptr,
                                                       ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                       ptrdiff_t dst_stride, int dst_width) {
  // Four output pixels at a time; the step of 8 is two of these.
  for (int x = 0; x < dst_width; x += 4) {
    __m128i s_even, s_odd, t_even, t_odd;
    Sums16<2>(src_ptr + x, &s_even, &s_odd);
    Sums16<2>(src_ptr + src_stride + x, &t_even, &t_odd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + x * 2),
                     InterleavePixels16(Vertical32(s_even, t_even), Vertical32(s_odd, t_odd)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + dst_stride + x * 2),
                     InterleavePixels16(Vertical32(t_even, s_even), Vertical32(t_odd, s_odd)));
  }
}

TARVEX_TARGET_AVX2 void ScaleUVRowUp2_Bilinear_16_AVX2(const uint16_t* src_ptr,
                                                       ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                       ptrdiff_t dst_stride, int dst_width) {
  for (int x = 0; x < dst_width; x += 8) {
    __m256i s_even, s_odd, t_even, t_odd;
    Sums16<2>(src_ptr + x, &s_even, &s_odd);
    Sums16<2>(src_ptr + src_stride + x, &t_even, &t_odd);
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(dst_ptr + x * 2),
        InterleavePixels16(Vertical32(s_even, t_even), Vertical32(s_odd, t_odd)));
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(dst_ptr + dst_stride + x * 2),
        InterleavePixels16(Vertical32(t_even, s_even), Vertical32(t_odd, s_odd)));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
