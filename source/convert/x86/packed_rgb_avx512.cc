// AVX-512 kernels: three-byte pixels (RGB24, RAW) to ARGB, 32 pixels a step, each 16 pixels
// spread from one 64-byte load with a byte permute (VBMI).
#include <stdint.h>

#include "core/x86_target.h"
#include "tarvex/rows/packed_rgb_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// The permute of 16 three-byte pixels starting at byte `first` of the loaded 64 into their
// 16 four-byte slots; `b`, `g`, `r` are the offsets of blue, green and red within a pixel.
// The alpha bytes are left to the mask.
TARVEX_TARGET_AVX512VBMI inline __m512i SpreadIndex(int first, int b, int g, int r) {
  alignas(64) uint8_t index[64];
  for (int j = 0; j < 16; ++j) {
    index[4 * j + 0] = static_cast<uint8_t>(first + 3 * j + b);
    index[4 * j + 1] = static_cast<uint8_t>(first + 3 * j + g);
    index[4 * j + 2] = static_cast<uint8_t>(first + 3 * j + r);
    index[4 * j + 3] = 0;
  }
  return _mm512_load_si512(reinterpret_cast<const void*>(index));
}

TARVEX_TARGET_AVX512VBMI inline void ExpandRow(const uint8_t* src, uint8_t* dst, int width,
                                               int b, int g, int r) {
  // Pixels 0-15 are bytes 0-47 of the load at 0, pixels 16-31 bytes 16-63 of the load at 32:
  // both loads stay within the step's 96 bytes.
  const __m512i lo_index = SpreadIndex(0, b, g, r);
  const __m512i hi_index = SpreadIndex(16, b, g, r);
  const __mmask64 colour = 0x7777777777777777ull;
  const __m512i alpha = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  for (int x = 0; x < width; x += 32) {
    const uint8_t* s = src + static_cast<ptrdiff_t>(x) * 3;
    uint8_t* d = dst + static_cast<ptrdiff_t>(x) * 4;
    const __m512i v0 = _mm512_loadu_si512(reinterpret_cast<const void*>(s));
    const __m512i v1 = _mm512_loadu_si512(reinterpret_cast<const void*>(s + 32));
    _mm512_storeu_si512(reinterpret_cast<void*>(d),
                        _mm512_or_si512(_mm512_maskz_permutexvar_epi8(colour, lo_index, v0),
                                        alpha));
    _mm512_storeu_si512(reinterpret_cast<void*>(d + 64),
                        _mm512_or_si512(_mm512_maskz_permutexvar_epi8(colour, hi_index, v1),
                                        alpha));
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512VBMI void RGB24ToARGBRow_AVX512VBMI(const uint8_t* src_rgb24,
                                                        uint8_t* dst_argb, int width) {
  ExpandRow(src_rgb24, dst_argb, width, 0, 1, 2);
}

// RAW holds red, green, blue in memory order.
TARVEX_TARGET_AVX512VBMI void RAWToARGBRow_AVX512VBMI(const uint8_t* src_raw, uint8_t* dst_argb,
                                                      int width) {
  ExpandRow(src_raw, dst_argb, width, 2, 1, 0);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
