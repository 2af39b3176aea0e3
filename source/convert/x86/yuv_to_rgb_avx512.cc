// AVX-512 kernels: 8-bit planar and biplanar YUV rows to ARGB, 32 pixels a step,
// byte-identical to the reference (the arithmetic is in yuv_simd_avx512.h).
#include <stddef.h>

#include "convert/x86/yuv_simd_avx512.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

extern "C" {

// Each step covers 32 pixels and writes 128 bytes, with no shorter tail step: width 40 runs x = 0
// and x = 32 and needs room for 64 pixels in the sources and the destination.
TARVEX_TARGET_AVX512BW void I444ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                                   const uint8_t* src_v, uint8_t* dst_argb,
                                                   const YuvMatrixConstants* yuvconstants,
                                                   int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Chroma is at full resolution, so U and V advance by x like the luma and each pixel gets a
    // pair of its own.
    YuvPixels(Luma32(src_y + x), PairsPerPixel32(Load256At(src_u + x), Load256At(src_v + x)), m,
              dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX512BW void I422ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                                   const uint8_t* src_v, uint8_t* dst_argb,
                                                   const YuvMatrixConstants* yuvconstants,
                                                   int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Sixteen U and sixteen V samples become 16 pairs, then each is spread over two pixels. x is a
    // multiple of 32, so x / 2 is exact: x = 32 reads chroma from offset 16.
    YuvPixels(Luma32(src_y + x), SpreadPairs32(Pairs16(src_u + x / 2, src_v + x / 2)), m,
              dst_argb + 4 * x);
  }
}

// The two rows of a 4:2:0 pair share their chroma: its spread, bias and three products are
// computed once per 32 columns and added to both rows' luma.
TARVEX_TARGET_AVX512BW void I420ToARGBRowPair_AVX512BW(const uint8_t* src_y,
                                                       ptrdiff_t src_stride_y,
                                                       const uint8_t* src_u,
                                                       const uint8_t* src_v, uint8_t* dst_argb,
                                                       ptrdiff_t dst_stride_argb,
                                                       const YuvMatrixConstants* yuvconstants,
                                                       int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // The products are kept in c so that the two calls below add just their own luma. Calling the
    // pair overload of YuvPixels for each row would repeat the chroma work.
    const Chroma512 c = ChromaProducts(SpreadPairs32(Pairs16(src_u + x / 2, src_v + x / 2)), m);
    YuvPixels(Luma32(src_y + x), c, m, dst_argb + 4 * x);
    // The second row sits one stride away in both source and destination and is always written, so
    // the caller must supply two valid rows.
    YuvPixels(Luma32(src_y + src_stride_y + x), c, m, dst_argb + dst_stride_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX512BW void NV12ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_uv,
                                                   uint8_t* dst_argb,
                                                   const YuvMatrixConstants* yuvconstants,
                                                   int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Sixteen interleaved pairs take 32 bytes for 32 pixels, so the chroma offset is x itself.
    YuvPixels(Luma32(src_y + x), SpreadPairs32(Load256At(src_uv + x)), m, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX512BW void NV21ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_vu,
                                                   uint8_t* dst_argb,
                                                   const YuvMatrixConstants* yuvconstants,
                                                   int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  // (V, U) to (U, V) within each doubled pair.
  const __m512i swap = _mm512_broadcast_i32x4(
      _mm_setr_epi8(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14));
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Spreading comes first, so every 128-bit lane holds eight complete pairs and the swap mask
    // covers all 16 bytes. It only exchanges neighbours, since the doubling is already done,
    // unlike the mask in the narrower NV21 kernels, which does both.
    const __m512i vu = SpreadPairs32(Load256At(src_vu + x));
    // V0 U0 V0 U0 becomes U0 V0 U0 V0. The exchange stays inside each pair, so the pixel order set
    // by the spread is kept and still matches the luma.
    YuvPixels(Luma32(src_y + x), _mm512_shuffle_epi8(vu, swap), m, dst_argb + 4 * x);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
