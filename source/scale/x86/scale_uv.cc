// x86 kernels of the interleaved UV scaler, byte-identical to the reference. Channels of one
// pixel sit side by side, so the same channel of neighbouring pixels is two bytes (or two
// samples) apart.
//
// The 2x kernels: a step of 2m interior pixels from source pixel k reads pixels k ... k + m
// and not one more, so the whole-row wrappers need no padding. Horizontal sums per source row,
// h = 3 * near + far, give the linear result as (h + 2) >> 2 and the bilinear one as
// (3 * h_near_row + h_far_row + 8) >> 4, the 9:3:3:1 weighting, exact in integers.
#include <string.h>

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

// ---- Column filter ----------------------------------------------------------------------------
//
// Each pixel's bytes are gathered as a.U b.U a.V b.V (a the pixel under the position, b its
// right neighbour, or a again when the fraction is zero, as the reference reads it), so one
// unsigned-by-signed multiply-add with the weights (127 - f, f) gives both channels; the sums
// stay below 2^15.

// Weights (127 - f, f) of each 32-bit position, as byte pairs for both channels.
TARVEX_TARGET_SSSE3 inline __m128i FilterWeights4(__m128i positions) {
  const __m128i k127 = _mm_set1_epi32(127);
  const __m128i f = _mm_and_si128(_mm_srli_epi32(positions, 9), k127);
  const __m128i w = _mm_or_si128(_mm_sub_epi32(k127, f), _mm_slli_epi32(f, 8));
  return _mm_or_si128(w, _mm_slli_epi32(w, 16));
}
TARVEX_TARGET_AVX2 inline __m256i FilterWeights8(__m256i positions) {
  const __m256i k127 = _mm256_set1_epi32(127);
  const __m256i f = _mm256_and_si256(_mm256_srli_epi32(positions, 9), k127);
  const __m256i w = _mm256_or_si256(_mm256_sub_epi32(k127, f), _mm256_slli_epi32(f, 8));
  return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// The bytes of one pixel and its weighted neighbour, read exactly as the reference reads them.
TARVEX_TARGET_SSSE3 inline __m128i PixelPair(const uint8_t* src, uint32_t position) {
  const int32_t p = static_cast<int32_t>(position);
  const uint8_t* a = src + static_cast<ptrdiff_t>(p >> 16) * 2;
  const uint8_t* b = (p & 0xFE00) ? a + 2 : a;
  uint16_t va, vb;
  memcpy(&va, a, 2);
  memcpy(&vb, b, 2);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(va), _mm_cvtsi32_si128(vb));
}

// Shuffle control that gathers, for each position, its pixel and weighted neighbour from a
// window starting at pixel `base` (rel = pixel - base). Control bytes of one 32-bit lane:
// 2a, 2b, 2a + 1, 2b + 1.
TARVEX_TARGET_SSSE3 inline __m128i PairControl(__m128i positions, __m128i base) {
  const __m128i a = _mm_sub_epi32(_mm_srli_epi32(positions, 16), base);
  const __m128i whole =
      _mm_cmpeq_epi32(_mm_and_si128(positions, _mm_set1_epi32(0xFE00)), _mm_setzero_si128());
  const __m128i b = _mm_add_epi32(_mm_add_epi32(a, _mm_set1_epi32(1)), whole);
  const __m128i low = _mm_or_si128(_mm_slli_epi32(a, 1), _mm_slli_epi32(b, 9));
  return _mm_add_epi32(_mm_or_si128(low, _mm_slli_epi32(low, 16)), _mm_set1_epi32(0x01010000));
}
TARVEX_TARGET_AVX2 inline __m256i PairControl(__m256i positions, __m256i base) {
  const __m256i a = _mm256_sub_epi32(_mm256_srli_epi32(positions, 16), base);
  const __m256i whole = _mm256_cmpeq_epi32(
      _mm256_and_si256(positions, _mm256_set1_epi32(0xFE00)), _mm256_setzero_si256());
  const __m256i b = _mm256_add_epi32(_mm256_add_epi32(a, _mm256_set1_epi32(1)), whole);
  const __m256i low = _mm256_or_si256(_mm256_slli_epi32(a, 1), _mm256_slli_epi32(b, 9));
  return _mm256_add_epi32(_mm256_or_si256(low, _mm256_slli_epi32(low, 16)),
                          _mm256_set1_epi32(0x01010000));
}

// Rightward walks whose positions fit a signed 32-bit word and rise by at most 2.0 a pixel:
// four consecutive positions then read at most 8 pixels, one 16-byte window. Sets *first and
// *last to the first and last pixel the walk reads; windows stay between them.
inline bool WindowWalk(int dst_width, int x, int dx, uint32_t* first, uint32_t* last) {
  if (dst_width <= 0 || x < 0 || dx < 0 || dx > 0x20000) return false;
  const int64_t end = x + static_cast<int64_t>(dst_width - 1) * dx;
  if (end > INT32_MAX) return false;
  *first = static_cast<uint32_t>(x) >> 16;
  *last = static_cast<uint32_t>(end >> 16) + ((end & 0xFE00) ? 1 : 0);
  return true;
}

// The window for the four positions from `position`: at their first pixel, or ending on the
// last pixel of the walk when that is nearer (it still holds every pixel they read).
inline uint32_t WindowBase(uint32_t position, uint32_t last_base) {
  const uint32_t k = position >> 16;
  return k < last_base ? k : last_base;
}

TARVEX_TARGET_SSSE3 inline __m128i LoadWindow(const uint8_t* src, uint32_t base) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + static_cast<size_t>(base) * 2));
}

// Four filtered pixels as eight 16-bit channel values.
TARVEX_TARGET_SSSE3 inline __m128i Filter4(__m128i pairs, __m128i positions) {
  return _mm_srli_epi16(_mm_maddubs_epi16(pairs, FilterWeights4(positions)), 7);
}

TARVEX_TARGET_SSSE3 inline __m128i WindowFilter4(const uint8_t* src, uint32_t base,
                                                 __m128i positions) {
  const __m128i control = PairControl(positions, _mm_set1_epi32(static_cast<int>(base)));
  return Filter4(_mm_shuffle_epi8(LoadWindow(src, base), control), positions);
}

// Eight pixels, four from each of two windows (one per 128-bit lane).
TARVEX_TARGET_AVX2 inline __m256i WindowFilter8(const uint8_t* src, uint32_t base0,
                                                uint32_t base4, __m256i positions) {
  const __m256i base = _mm256_setr_m128i(_mm_set1_epi32(static_cast<int>(base0)),
                                         _mm_set1_epi32(static_cast<int>(base4)));
  const __m256i window = _mm256_setr_m128i(LoadWindow(src, base0), LoadWindow(src, base4));
  const __m256i pairs = _mm256_shuffle_epi8(window, PairControl(positions, base));
  return _mm256_srli_epi16(_mm256_maddubs_epi16(pairs, FilterWeights8(positions)), 7);
}

// Positions p, p + dx, ... of `n` lanes (4 or 8), accumulated so they wrap like the reference.
TARVEX_TARGET_SSSE3 inline __m128i Positions4(uint32_t p, uint32_t dx) {
  return _mm_setr_epi32(static_cast<int>(p), static_cast<int>(p + dx),
                        static_cast<int>(p + 2 * dx), static_cast<int>(p + 3 * dx));
}
TARVEX_TARGET_AVX2 inline __m256i Positions8(uint32_t p, uint32_t dx) {
  return _mm256_setr_m128i(Positions4(p, dx), Positions4(p + 4 * dx, dx));
}

// ---- Point columns ----------------------------------------------------------------------------

// Rightward walks whose positions fit a signed 32-bit word and rise by at most 7/3 a pixel:
// four consecutive positions then lie within 8 pixels, one 16-byte window.
inline bool PointWindowWalk(int dst_width, int x, int dx, uint32_t* first, uint32_t* last) {
  if (dst_width <= 0 || x < 0 || dx < 0 || 3 * static_cast<int64_t>(dx) > 7 * 65536) {
    return false;
  }
  const int64_t end = x + static_cast<int64_t>(dst_width - 1) * dx;
  if (end > INT32_MAX) return false;
  *first = static_cast<uint32_t>(x) >> 16;
  *last = static_cast<uint32_t>(end >> 16);
  return true;
}

// Control bytes 2a, 2a + 1 of each position's pixel a in the window at `base`, packed into the
// low 8 bytes (the high 8 select nothing).
TARVEX_TARGET_SSSE3 inline __m128i PointControl(__m128i positions, __m128i base) {
  const __m128i a2 = _mm_slli_epi32(_mm_sub_epi32(_mm_srli_epi32(positions, 16), base), 1);
  const __m128i control = _mm_add_epi32(_mm_or_si128(a2, _mm_slli_epi32(a2, 8)),
                                        _mm_set1_epi32(0x0100));
  return _mm_shuffle_epi8(control,
                          _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1));
}
TARVEX_TARGET_AVX2 inline __m256i PointControl(__m256i positions, __m256i base) {
  const __m256i a2 =
      _mm256_slli_epi32(_mm256_sub_epi32(_mm256_srli_epi32(positions, 16), base), 1);
  const __m256i control = _mm256_add_epi32(_mm256_or_si256(a2, _mm256_slli_epi32(a2, 8)),
                                           _mm256_set1_epi32(0x0100));
  return _mm256_shuffle_epi8(
      control, _mm256_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1,
                                4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1));
}

// Four pixels (low 8 bytes) from the window at `base`.
TARVEX_TARGET_SSSE3 inline __m128i WindowPoint4(const uint8_t* src, uint32_t base,
                                                __m128i positions) {
  return _mm_shuffle_epi8(LoadWindow(src, base),
                          PointControl(positions, _mm_set1_epi32(static_cast<int>(base))));
}

// Eight pixels, four (low 8 bytes of each lane) from each of two windows.
TARVEX_TARGET_AVX2 inline __m256i WindowPoint8(const uint8_t* src, uint32_t base0,
                                               uint32_t base4, __m256i positions) {
  const __m256i base = _mm256_setr_m128i(_mm_set1_epi32(static_cast<int>(base0)),
                                         _mm_set1_epi32(static_cast<int>(base4)));
  const __m256i window = _mm256_setr_m128i(LoadWindow(src, base0), LoadWindow(src, base4));
  return _mm256_shuffle_epi8(window, PointControl(positions, base));
}

// ---- Window walks shared by the filter and point columns ---------------------------------------

// What a window column kernel does with its windows: which walks it serves, how it turns one
// window into four pixels (as 16-bit channels or as bytes in the low half), and how it joins two
// such results into eight pixels of bytes.
struct FilterWindows {
  static bool Walk(int dst_width, int x, int dx, uint32_t* first, uint32_t* last) {
    return WindowWalk(dst_width, x, dx, first, last);
  }
  TARVEX_TARGET_SSSE3 static __m128i Window4(const uint8_t* src, uint32_t base, __m128i p) {
    return WindowFilter4(src, base, p);
  }
  TARVEX_TARGET_SSSE3 static __m128i Join4(__m128i lo, __m128i hi) {
    return _mm_packus_epi16(lo, hi);
  }
  TARVEX_TARGET_AVX2 static __m256i Window8(const uint8_t* src, uint32_t base0, uint32_t base4,
                                            __m256i p) {
    return WindowFilter8(src, base0, base4, p);
  }
  TARVEX_TARGET_AVX2 static __m256i Join8(__m256i lo, __m256i hi) {
    return _mm256_packus_epi16(lo, hi);
  }
};

struct PointWindows {
  static bool Walk(int dst_width, int x, int dx, uint32_t* first, uint32_t* last) {
    return PointWindowWalk(dst_width, x, dx, first, last);
  }
  TARVEX_TARGET_SSSE3 static __m128i Window4(const uint8_t* src, uint32_t base, __m128i p) {
    return WindowPoint4(src, base, p);
  }
  TARVEX_TARGET_SSSE3 static __m128i Join4(__m128i lo, __m128i hi) {
    return _mm_unpacklo_epi64(lo, hi);
  }
  TARVEX_TARGET_AVX2 static __m256i Window8(const uint8_t* src, uint32_t base0, uint32_t base4,
                                            __m256i p) {
    return WindowPoint8(src, base0, base4, p);
  }
  TARVEX_TARGET_AVX2 static __m256i Join8(__m256i lo, __m256i hi) {
    return _mm256_unpacklo_epi64(lo, hi);
  }
};

// Eight pixels a step from two windows, the whole row. False (nothing written) when the walk
// is not one the windows serve. Positions past the row's end stay below 2^32 and only fill
// lanes that are not stored; their windows are clamped like the others.
template <typename W>
TARVEX_TARGET_SSSE3 bool WindowCols4(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                     int dx) {
  uint32_t first = 0, last = 0;
  if (!W::Walk(dst_width, x, dx, &first, &last) || last < first + 7) return false;
  const uint32_t step = static_cast<uint32_t>(dx);
  uint32_t position = static_cast<uint32_t>(x);
  const uint32_t last_base = last - 7;
  __m128i positions = Positions4(position, step);
  const __m128i step4 = _mm_set1_epi32(static_cast<int>(4 * step));
  for (ptrdiff_t i = 0; i < dst_width; i += 8) {
    const __m128i lo = W::Window4(src_uv, WindowBase(position, last_base), positions);
    positions = _mm_add_epi32(positions, step4);
    const __m128i hi = W::Window4(src_uv, WindowBase(position + 4 * step, last_base), positions);
    positions = _mm_add_epi32(positions, step4);
    const __m128i out = W::Join4(lo, hi);
    if (i + 8 <= dst_width) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_uv + i * 2), out);
    } else {
      alignas(16) uint8_t tail[16];
      _mm_store_si128(reinterpret_cast<__m128i*>(tail), out);
      memcpy(dst_uv + i * 2, tail, static_cast<size_t>(dst_width - i) * 2);
    }
    position += 8 * step;
  }
  return true;
}

// Sixteen pixels a step from four windows; returns how many pixels it wrote (whole steps only,
// none when the walk is not one the windows serve).
template <typename W>
TARVEX_TARGET_AVX2 int WindowCols8(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                   int dx) {
  uint32_t first = 0, last = 0;
  if (!W::Walk(dst_width, x, dx, &first, &last) || last < first + 7) return 0;
  const uint32_t step = static_cast<uint32_t>(dx);
  uint32_t position = static_cast<uint32_t>(x);
  const uint32_t last_base = last - 7;
  __m256i positions = Positions8(position, step);
  const __m256i step8 = _mm256_set1_epi32(static_cast<int>(8 * step));
  ptrdiff_t i = 0;
  for (; i + 16 <= dst_width; i += 16) {
    const __m256i lo = W::Window8(src_uv, WindowBase(position, last_base),
                                  WindowBase(position + 4 * step, last_base), positions);
    positions = _mm256_add_epi32(positions, step8);
    const __m256i hi = W::Window8(src_uv, WindowBase(position + 8 * step, last_base),
                                  WindowBase(position + 12 * step, last_base), positions);
    positions = _mm256_add_epi32(positions, step8);
    // Per lane the join gives pixels 0-3, 8-11 | 4-7, 12-15; put them in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_uv + i * 2),
                        _mm256_permute4x64_epi64(W::Join8(lo, hi), 0xD8));
    position += 16 * step;
  }
  return i;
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

TARVEX_TARGET_SSSE3 void ScaleUVFilterCols_SSSE3(uint8_t* dst_uv, const uint8_t* src_uv,
                                                 int dst_width, int x, int dx) {
  if (WindowCols4<FilterWindows>(dst_uv, src_uv, dst_width, x, dx)) return;
  // Any other walk: pixel by pixel loads, four pixels a step.
  const uint32_t step = static_cast<uint32_t>(dx);
  uint32_t position = static_cast<uint32_t>(x);
  ptrdiff_t i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const __m128i pairs =
        _mm_unpacklo_epi64(_mm_unpacklo_epi32(PixelPair(src_uv, position),
                                              PixelPair(src_uv, position + step)),
                           _mm_unpacklo_epi32(PixelPair(src_uv, position + 2 * step),
                                              PixelPair(src_uv, position + 3 * step)));
    const __m128i out = Filter4(pairs, Positions4(position, step));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_uv + i * 2), _mm_packus_epi16(out, out));
    position += 4 * step;
  }
  for (; i < dst_width; ++i) {
    const __m128i out = Filter4(PixelPair(src_uv, position), Positions4(position, step));
    const uint16_t value = static_cast<uint16_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
    memcpy(dst_uv + i * 2, &value, 2);
    position += step;
  }
}

TARVEX_TARGET_AVX2 void ScaleUVFilterCols_AVX2(uint8_t* dst_uv, const uint8_t* src_uv,
                                               int dst_width, int x, int dx) {
  // What the windows leave goes to the SSSE3 kernel.
  const ptrdiff_t i = WindowCols8<FilterWindows>(dst_uv, src_uv, dst_width, x, dx);
  if (i < dst_width) {
    ScaleUVFilterCols_SSSE3(dst_uv + i * 2, src_uv, dst_width - i,
                            static_cast<int>(static_cast<uint32_t>(x) + i * static_cast<uint32_t>(dx)),
                            dx);
  }
}

TARVEX_TARGET_SSSE3 void ScaleUVCols_SSSE3(uint8_t* dst_uv, const uint8_t* src_uv,
                                           int dst_width, int x, int dx) {
  if (WindowCols4<PointWindows>(dst_uv, src_uv, dst_width, x, dx)) return;
  const uint32_t step = static_cast<uint32_t>(dx);
  uint32_t position = static_cast<uint32_t>(x);
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    const int32_t p = static_cast<int32_t>(position);
    memcpy(dst_uv + i * 2, src_uv + static_cast<ptrdiff_t>(p >> 16) * 2, 2);
    position += step;
  }
}

TARVEX_TARGET_AVX2 void ScaleUVCols_AVX2(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                         int x, int dx) {
  const ptrdiff_t i = WindowCols8<PointWindows>(dst_uv, src_uv, dst_width, x, dx);
  if (i < dst_width) {
    ScaleUVCols_SSSE3(dst_uv + i * 2, src_uv, dst_width - i,
                      static_cast<int>(static_cast<uint32_t>(x) + i * static_cast<uint32_t>(dx)), dx);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
