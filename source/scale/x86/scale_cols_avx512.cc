// AVX-512 kernel of the plane scalers' two-tap column filter: 32 columns a step picked from one
// 64-byte window with a byte permute (VBMI), or from two for steps of up to four samples.
#include <stddef.h>
#include <stdint.h>

#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Rightward walks of at most two samples a column: 32 columns then span at most 62 samples
// from the first column's, and its right neighbour one more, so one 64-byte window at the first
// column's sample holds every pair.
constexpr int kMaxWindowStep = 2 * 65536;
// Up to four samples a column (a 4:1 reduction), 32 columns span at most 125 samples: a
// 128-byte window of two registers, picked with the two-table byte permute.
constexpr int kMaxWideWindowStep = 4 * 65536;

// The last source sample the walk reads (the right neighbour only where its fraction counts),
// or -1 when the walk is not one the windows serve.
inline int64_t LastSample(int dst_width, int x, int dx) {
  if (dst_width <= 0 || x < 0 || dx <= 0 || dx > kMaxWideWindowStep) return -1;
  const int64_t end = x + static_cast<int64_t>(dst_width - 1) * dx;
  if (end > INT32_MAX) return -1;
  return (end >> 16) + (((end >> 9) & 127) != 0 ? 1 : 0);
}

// 16 dword positions as words: their sample indices and their 7-bit fractions.
TARVEX_TARGET_AVX512VBMI inline __m512i Words(__m512i lo, __m512i hi) {
  return _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(lo)),
                            _mm512_cvtepi32_epi16(hi), 1);
}

// 32 filtered columns with positions pos_lo (columns 0-15) and pos_hi (16-31) from the window
// at src[base]. The arithmetic is the narrower forms': weights (128 - f, f), samples biased by
// -128, 16448 (128 * 128 + 64) restores the bias and rounds, then a shift by 7.
template <bool kWide>
TARVEX_TARGET_AVX512VBMI inline __m256i FilterWindow32(const uint8_t* src, int base,
                                                       __m512i pos_lo, __m512i pos_hi) {
  const __m512i f127 = _mm512_set1_epi32(127);
  const __m512i index = Words(_mm512_srli_epi32(pos_lo, 16), _mm512_srli_epi32(pos_hi, 16));
  const __m512i fraction = Words(_mm512_and_si512(_mm512_srli_epi32(pos_lo, 9), f127),
                                 _mm512_and_si512(_mm512_srli_epi32(pos_hi, 9), f127));
  const __m512i rel = _mm512_sub_epi16(index, _mm512_set1_epi16(static_cast<short>(base)));
  // The right neighbour only where it counts, so a walk may end on the last sample exactly.
  const __m512i no_fraction =
      _mm512_movm_epi16(_mm512_cmpeq_epi16_mask(fraction, _mm512_setzero_si512()));
  const __m512i right = _mm512_add_epi16(_mm512_add_epi16(rel, _mm512_set1_epi16(1)), no_fraction);
  const __m512i control = _mm512_or_si512(rel, _mm512_slli_epi16(right, 8));
  const __m512i window = _mm512_loadu_si512(reinterpret_cast<const void*>(src + base));
  __m512i picked;
  if (kWide) {
    const __m512i upper = _mm512_loadu_si512(reinterpret_cast<const void*>(src + base + 64));
    picked = _mm512_permutex2var_epi8(window, control, upper);
  } else {
    picked = _mm512_permutexvar_epi8(control, window);
  }
  const __m512i samples = _mm512_xor_si512(picked, _mm512_set1_epi8(static_cast<char>(0x80)));
  const __m512i weights = _mm512_add_epi16(
      _mm512_sub_epi16(_mm512_slli_epi16(fraction, 8), fraction), _mm512_set1_epi16(128));
  const __m512i sum =
      _mm512_add_epi16(_mm512_maddubs_epi16(weights, samples), _mm512_set1_epi16(16448));
  return _mm512_cvtepi16_epi8(_mm512_srli_epi16(sum, 7));
}

}  // namespace

extern "C" {

// Whole windows while they lie within the walk's samples; the rest of the row, and every
// other walk, by the AVX2 form.
TARVEX_TARGET_AVX512VBMI void ScaleFilterCols_AVX512VBMI(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                                         int dst_width, int x, int dx) {
  const int64_t last = LastSample(dst_width, x, dx);
  ptrdiff_t i = 0;
  if (last >= 0) {
    const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
    const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m512i pos_lo = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(ux)),
                                      _mm512_mullo_epi32(lanes, _mm512_set1_epi32(dx)));
    __m512i pos_hi = _mm512_add_epi32(pos_lo, _mm512_set1_epi32(static_cast<int>(16 * udx)));
    const __m512i step32 = _mm512_set1_epi32(static_cast<int>(32 * udx));
    const bool wide = dx > kMaxWindowStep;
    const int64_t window_end = wide ? 127 : 63;
    for (; i + 32 <= dst_width; i += 32) {
      const int base = static_cast<int>((ux + static_cast<uint32_t>(i) * udx) >> 16);
      if (base + window_end > last) break;
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + i),
                          wide ? FilterWindow32<true>(src_ptr, base, pos_lo, pos_hi)
                               : FilterWindow32<false>(src_ptr, base, pos_lo, pos_hi));
      pos_lo = _mm512_add_epi32(pos_lo, step32);
      pos_hi = _mm512_add_epi32(pos_hi, step32);
    }
  }
  if (i < dst_width) {
    ScaleFilterCols_AVX2(dst_ptr + i, src_ptr, static_cast<int>(dst_width - i),
                         static_cast<int>(static_cast<uint32_t>(x) +
                                          static_cast<uint32_t>(i) * static_cast<uint32_t>(dx)),
                         dx);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
