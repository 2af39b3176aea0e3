// Reference kernels: 8-bit YUV rows to ARGB.
#include <stddef.h>

#include "convert/yuv_pixel.h"
#include "tarvex/rows/to_rgb_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the pixel arithmetic

namespace {

// Turns rows of 8-bit YUV or grey samples into 4-byte ARGB pixels, one pixel at a time. The colour
// rows derive their factors from the matrix constants once per row, then send each pixel through
// this helper, which widens the luma to 16 bits, sums it with the chroma and stores the result.
// They differ in where a pixel's U and V come from. The two grey rows have no chroma and write
// their bytes directly.
inline void Pixel(uint8_t y, int u, int v, const YuvFactors& f, uint8_t* dst) {
  StoreARGB(YuvSums(Luma16From8(y), u, v, f), dst);
}

// Packed 4:2:2: luma at bytes y0 and y0 + 2 of each 4-byte group, U at byte u0, V at u0 + 2.
// An odd width converts the first pixel of the last group only.
inline void Packed422Row(const uint8_t* src, int y0, int u0, uint8_t* dst,
                         const YuvMatrixConstants* m, int width) {
  const YuvFactors f = FactorsOf(m);
  for (int x = 0; x < width; x += 2) {
    // Two pixels share 4 bytes, so the group for x = 6 starts at byte 12. The cast comes before
    // the multiplication so that the product is formed in ptrdiff_t, not int.
    const uint8_t* g = src + static_cast<ptrdiff_t>(x) * 2;
    uint8_t* d = dst + static_cast<ptrdiff_t>(x) * 4;
    Pixel(g[y0], g[u0], g[u0 + 2], f, d);
    // For width 5 the last group starts at x = 4 and stores one pixel, yet its U and V are both
    // read, so the source must still hold them.
    if (x + 1 < width) Pixel(g[y0 + 2], g[u0], g[u0 + 2], f, d + 4);
  }
}

}  // namespace

extern "C" {

void I444ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants, int width) {
  const YuvFactors f = FactorsOf(yuvconstants);
  for (int x = 0; x < width; ++x) {
    Pixel(src_y[x], src_u[x], src_v[x], f, dst_argb + static_cast<ptrdiff_t>(x) * 4);
  }
}

void I422ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants, int width) {
  const YuvFactors f = FactorsOf(yuvconstants);
  for (int x = 0; x < width; ++x) {
    // Width 5 reads chroma samples 0, 0, 1, 1, 2, so each chroma plane needs (width + 1) / 2
    // samples.
    Pixel(src_y[x], src_u[x / 2], src_v[x / 2], f, dst_argb + static_cast<ptrdiff_t>(x) * 4);
  }
}

void I420ToARGBRowPair_C(const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u,
                         const uint8_t* src_v, uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                         const YuvMatrixConstants* yuvconstants, int width) {
  I422ToARGBRow_C(src_y, src_u, src_v, dst_argb, yuvconstants, width);
  // The second luma row reuses the first one's chroma, since 4:2:0 keeps one chroma row for two
  // luma rows.
  I422ToARGBRow_C(src_y + src_stride_y, src_u, src_v, dst_argb + dst_stride_argb, yuvconstants,
                  width);
}

void NV12ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                     const YuvMatrixConstants* yuvconstants, int width) {
  const YuvFactors f = FactorsOf(yuvconstants);
  for (int x = 0; x < width; ++x) {
    // Halving and doubling rounds x down to even: pixels 4 and 5 both read the pair at bytes 4 and
    // 5.
    const uint8_t* c = src_uv + static_cast<ptrdiff_t>(x / 2) * 2;
    Pixel(src_y[x], c[0], c[1], f, dst_argb + static_cast<ptrdiff_t>(x) * 4);
  }
}

void NV21ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                     const YuvMatrixConstants* yuvconstants, int width) {
  const YuvFactors f = FactorsOf(yuvconstants);
  for (int x = 0; x < width; ++x) {
    const uint8_t* c = src_vu + static_cast<ptrdiff_t>(x / 2) * 2;
    // V comes first in each pair, so the indexes are swapped to hand U and V over in the usual
    // order.
    Pixel(src_y[x], c[1], c[0], f, dst_argb + static_cast<ptrdiff_t>(x) * 4);
  }
}

void YUY2ToARGBRow_C(const uint8_t* src_yuy2, uint8_t* dst_argb,
                     const YuvMatrixConstants* yuvconstants, int width) {
  Packed422Row(src_yuy2, 0, 1, dst_argb, yuvconstants, width);
}

void UYVYToARGBRow_C(const uint8_t* src_uyvy, uint8_t* dst_argb,
                     const YuvMatrixConstants* yuvconstants, int width) {
  Packed422Row(src_uyvy, 1, 0, dst_argb, yuvconstants, width);
}

void I400ToARGBRow_C(const uint8_t* src_y, uint8_t* dst_argb,
                     const YuvMatrixConstants* yuvconstants, int width) {
  const YuvFactors f = FactorsOf(yuvconstants);
  for (int x = 0; x < width; ++x) {
    // With no chroma term the three colour channels are equal, so one scaled luma serves them all.
    const uint8_t grey = Channel8(ScaledLuma(Luma16From8(src_y[x]), f));
    uint8_t* d = dst_argb + static_cast<ptrdiff_t>(x) * 4;
    d[0] = d[1] = d[2] = grey;
    d[3] = 255;
  }
}

void J400ToARGBRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x) {
    uint8_t* d = dst_argb + static_cast<ptrdiff_t>(x) * 4;
    // No matrix is applied: a luma of 16 is stored as 16.
    d[0] = d[1] = d[2] = src_y[x];
    d[3] = 255;
  }
}

}  // extern "C"
}  // namespace tarvex
