// AVX-512 kernels: 8-bit YUV rows with an alpha plane to ARGB, 32 pixels a step,
// byte-identical to the reference (the arithmetic is in yuv_simd_avx512.h).
#include <stddef.h>

#include "convert/x86/yuv_simd_avx512.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

extern "C" {

// Converts rows of Y, U, V and alpha bytes to four-byte pixels, with chroma either per pixel
// (I444) or shared by two (I422). Luma, chroma pairs and alpha each go through the same lane
// reordering, so they line up in YuvSums and StorePixelsAlpha, whose stores come out in row order.
// Every step reads and writes whole vectors, so a width of 33 touches 64 pixels of each row.
TARVEX_TARGET_AVX512BW void I444AlphaToARGBRow_AVX512BW(const uint8_t* src_y,
                                                        const uint8_t* src_u,
                                                        const uint8_t* src_v,
                                                        const uint8_t* src_a, uint8_t* dst_argb,
                                                        const YuvMatrixConstants* yuvconstants,
                                                        int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const Sums512 s = YuvSums(Luma32(src_y + x),
                              PairsPerPixel32(Load256At(src_u + x), Load256At(src_v + x)), m);
    StorePixelsAlpha(s.b, s.g, s.r, Alpha32(src_a + x), dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX512BW void I422AlphaToARGBRow_AVX512BW(const uint8_t* src_y,
                                                        const uint8_t* src_u,
                                                        const uint8_t* src_v,
                                                        const uint8_t* src_a, uint8_t* dst_argb,
                                                        const YuvMatrixConstants* yuvconstants,
                                                        int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Pairs16 reads 16 samples a plane, half the pixel count. After the spread, lane 0 holds pairs
    // 0, 1, 8 and 9 doubled, matching luma 0-3 and 16-19.
    const Sums512 s =
        YuvSums(Luma32(src_y + x), SpreadPairs32(Pairs16(src_u + x / 2, src_v + x / 2)), m);
    // Writes 128 bytes, 32 pixels of four, hence the 4 * x offset.
    StorePixelsAlpha(s.b, s.g, s.r, Alpha32(src_a + x), dst_argb + 4 * x);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
