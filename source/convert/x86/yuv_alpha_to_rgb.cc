// x86 kernels: 8-bit YUV rows with an alpha plane to ARGB, byte-identical to the reference:
// the colour arithmetic of yuv_simd.h, with each pixel's alpha packed where the plain rows
// pack 255.
#include <stddef.h>

#include "convert/x86/yuv_simd.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

extern "C" {

// Converts rows of Y, U, V and alpha bytes to four-byte pixels, 8 a step in the 128-bit kernels
// and 16 in the 256-bit ones. Each step builds luma words and one (U, V) pair per pixel, puts both
// through YuvSums and stores the sums with the alpha, which the colour arithmetic never touches.
// No loop has a tail: a width that is not a multiple of the step still reads and writes whole
// steps, so the rows need room for it.
TARVEX_TARGET_SSSE3 void I444AlphaToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                                  const uint8_t* src_v, const uint8_t* src_a,
                                                  uint8_t* dst_argb,
                                                  const YuvMatrixConstants* yuvconstants,
                                                  int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x), Load64(src_v + x));
    const Sums128 s = YuvSums(Luma8(src_y + x), uv, m);
    StorePixelsAlpha(s.b, s.g, s.r, Alpha8(src_a + x), dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I444AlphaToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                                const uint8_t* src_v, const uint8_t* src_a,
                                                uint8_t* dst_argb,
                                                const YuvMatrixConstants* yuvconstants,
                                                int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Sums256 s =
        YuvSums(Luma16(src_y + x), PairsPerPixel(Load128(src_u + x), Load128(src_v + x)), m);
    // Alpha16 puts alpha in the same 0-3, 8-11 | 4-7, 12-15 order as the sums; a plain in-order
    // widening would give pixels 8-11 the alpha of 4-7.
    StorePixelsAlpha(s.b, s.g, s.r, Alpha16(src_a + x), dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSSE3 void I422AlphaToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                                  const uint8_t* src_v, const uint8_t* src_a,
                                                  uint8_t* dst_argb,
                                                  const YuvMatrixConstants* yuvconstants,
                                                  int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    // One chroma sample serves two pixels, so 4 bytes a plane cover the step: x = 8 reads samples
    // 4-7 for pixels 8-15.
    const __m128i uv = _mm_unpacklo_epi8(Load32(src_u + x / 2), Load32(src_v + x / 2));
    // Doubling the pairs as 16-bit units keeps U beside its V: pixels 0 and 1 both get (U0, V0).
    const Sums128 s = YuvSums(Luma8(src_y + x), _mm_unpacklo_epi16(uv, uv), m);
    StorePixelsAlpha(s.b, s.g, s.r, Alpha8(src_a + x), dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I422AlphaToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                                const uint8_t* src_v, const uint8_t* src_a,
                                                uint8_t* dst_argb,
                                                const YuvMatrixConstants* yuvconstants,
                                                int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2));
    // SpreadPairs moves two pairs, four pixels' worth, at a time: lane 0 gets pairs 0, 1, 4, 5,
    // doubled for pixels 0-3 and 8-11.
    const Sums256 s = YuvSums(Luma16(src_y + x), SpreadPairs(uv), m);
    StorePixelsAlpha(s.b, s.g, s.r, Alpha16(src_a + x), dst_argb + 4 * x);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
