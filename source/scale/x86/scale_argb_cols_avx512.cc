// AVX-512 kernel of the ARGB scalers' two-tap column filter: 16 pixels a step picked from one
// 32-pixel window with a two-register dword permute.
#include <stddef.h>
#include <stdint.h>

#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// 16 pixels of a walk rising by at most 2.0 a pixel span at most 30 source pixels from the
// first one's, and their right neighbours one more: one 32-pixel window holds them all.
constexpr int kMaxWindowStep = 2 * 65536;

// 16 filtered pixels at `positions` from the 32 pixels at `window` (their first pixel at the
// first position's). The arithmetic is the narrower forms': per channel
// (a * (127 - f) + b * f) >> 7, the weight pairs spread over the four channels of each pixel.
TARVEX_TARGET_AVX512BW inline __m512i FilterGroup16(const uint8_t* window, __m512i positions,
                                                    int first) {
  const __m512i spread01 = _mm512_broadcast_i32x4(
      _mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5));
  const __m512i spread23 = _mm512_broadcast_i32x4(
      _mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
  const __m512i k127 = _mm512_set1_epi32(127);
  const __m512i w0 = _mm512_loadu_si512(reinterpret_cast<const void*>(window));
  const __m512i w1 = _mm512_loadu_si512(reinterpret_cast<const void*>(window + 64));
  const __m512i rel = _mm512_sub_epi32(_mm512_srli_epi32(positions, 16), _mm512_set1_epi32(first));
  const __m512i a = _mm512_permutex2var_epi32(w0, rel, w1);
  const __m512i b =
      _mm512_permutex2var_epi32(w0, _mm512_add_epi32(rel, _mm512_set1_epi32(1)), w1);
  const __m512i f = _mm512_and_si512(_mm512_srli_epi32(positions, 9), k127);
  const __m512i weights = _mm512_or_si512(_mm512_sub_epi32(k127, f), _mm512_slli_epi32(f, 8));
  // Per 128-bit lane: pixels 0, 1 and 2, 3 of the lane, channels of a and b interleaved.
  const __m512i s01 = _mm512_srli_epi16(
      _mm512_maddubs_epi16(_mm512_unpacklo_epi8(a, b), _mm512_shuffle_epi8(weights, spread01)),
      7);
  const __m512i s23 = _mm512_srli_epi16(
      _mm512_maddubs_epi16(_mm512_unpackhi_epi8(a, b), _mm512_shuffle_epi8(weights, spread23)),
      7);
  return _mm512_packus_epi16(s01, s23);
}

}  // namespace

extern "C" {

// Whole windows while they lie within the pixels the row reads anyway; the rest of the row,
// and every other walk, by the AVX2 form.
TARVEX_TARGET_AVX512BW void ScaleARGBFilterCols_AVX512BW(uint8_t* dst_argb,
                                                         const uint8_t* src_argb, int dst_width,
                                                         int x, int dx) {
  ptrdiff_t i = 0;
  if (dst_width >= 16 && x >= 0 && dx > 0 && dx <= kMaxWindowStep) {
    const uint64_t last = static_cast<uint64_t>(x) +
                          static_cast<uint64_t>(dx) * static_cast<uint64_t>(dst_width - 1);
    if (last <= 0xFFFFFFFFu) {
      const uint32_t last_position = static_cast<uint32_t>(last);
      const uint32_t last_pixel =
          (last_position >> 16) + (((last_position >> 9) & 127) != 0 ? 1 : 0);
      const uint32_t step = static_cast<uint32_t>(dx);
      uint32_t position = static_cast<uint32_t>(x);
      __m512i positions = _mm512_add_epi32(
          _mm512_set1_epi32(static_cast<int>(position)),
          _mm512_mullo_epi32(_mm512_set1_epi32(dx),
                             _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                               15)));
      const __m512i step16 = _mm512_set1_epi32(static_cast<int>(16 * step));
      for (; i + 16 <= dst_width; i += 16) {
        const uint32_t first = position >> 16;
        if (first + 31 > last_pixel) break;
        _mm512_storeu_si512(
            reinterpret_cast<void*>(dst_argb + i * 4),
            FilterGroup16(src_argb + static_cast<size_t>(first) * 4, positions,
                          static_cast<int>(first)));
        position += 16 * step;
        positions = _mm512_add_epi32(positions, step16);
      }
    }
  }
  if (i < dst_width) {
    const uint32_t rest = static_cast<uint32_t>(x) +
                          static_cast<uint32_t>(i) * static_cast<uint32_t>(dx);
    ScaleARGBFilterCols_AVX2(dst_argb + i * 4, src_argb, static_cast<int>(dst_width - i),
                             static_cast<int>(rest), dx);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
