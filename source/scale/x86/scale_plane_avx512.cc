// AVX-512 kernels of the plane scalers: the vertical blend, 64 bytes a step.
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86
#include <stdint.h>

namespace tarvex {
namespace {

// As the narrower forms: weights (256 - f, f) as byte pairs for the unsigned-by-signed
// multiply-add, the samples biased by -128; 32896 (128 * 256 + 128) restores the bias and
// rounds. Unpack and pack both work within 128-bit lanes, so the bytes come back in order.
TARVEX_TARGET_AVX512BW inline __m512i Blend64(__m512i s, __m512i t, __m512i weights) {
  const __m512i bias = _mm512_set1_epi8(static_cast<char>(0x80));
  const __m512i restore = _mm512_set1_epi16(static_cast<short>(0x8080));
  const __m512i lo = _mm512_xor_si512(_mm512_unpacklo_epi8(s, t), bias);
  const __m512i hi = _mm512_xor_si512(_mm512_unpackhi_epi8(s, t), bias);
  const __m512i a =
      _mm512_srli_epi16(_mm512_add_epi16(_mm512_maddubs_epi16(weights, lo), restore), 8);
  const __m512i b =
      _mm512_srli_epi16(_mm512_add_epi16(_mm512_maddubs_epi16(weights, hi), restore), 8);
  return _mm512_packus_epi16(a, b);
}

TARVEX_TARGET_AVX512BW inline __m512i Load64(const uint8_t* p) {
  return _mm512_loadu_si512(reinterpret_cast<const void*>(p));
}
TARVEX_TARGET_AVX512BW inline void Store64(uint8_t* p, __m512i v) {
  _mm512_storeu_si512(reinterpret_cast<void*>(p), v);
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512BW void InterpolateRow_AVX512BW(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                                    ptrdiff_t src_stride, int width,
                                                    int source_y_fraction) {
  // Fraction 0 copies the first row and never reads the second (it may not exist).
  if (source_y_fraction == 0) {
    for (int i = 0; i < width; i += 64) Store64(dst_ptr + i, Load64(src_ptr + i));
    return;
  }
  const uint8_t* next = src_ptr + src_stride;
  if (source_y_fraction == 128) {
    for (int i = 0; i < width; i += 64) {
      Store64(dst_ptr + i, _mm512_avg_epu8(Load64(src_ptr + i), Load64(next + i)));
    }
    return;
  }
  const __m512i weights =
      _mm512_set1_epi16(static_cast<short>((source_y_fraction << 8) | (256 - source_y_fraction)));
  for (int i = 0; i < width; i += 64) {
    Store64(dst_ptr + i, Blend64(Load64(src_ptr + i), Load64(next + i), weights));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
