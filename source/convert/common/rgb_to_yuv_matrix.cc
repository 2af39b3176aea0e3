// Reference kernels: four-byte pixels to Y, U and V under a forward colour record.
#include "convert/rgb_to_yuv_matrix.h"
#include "tarvex/row_kernels.h"

namespace tarvex {
namespace {

using detail::RgbToYuvWeights;

// The sum is taken in int and shifted down by 8, so weights count in 1/256. The cast keeps the low
// byte and does not clamp: a sum of 65536 would give 256 and store 0, so weights and offset must
// keep the result within 0..255.
inline uint8_t Weighted(const int (&w)[4], const int (&p)[4], int offset) {
  return static_cast<uint8_t>((w[0] * p[0] + w[1] * p[1] + w[2] * p[2] + w[3] * p[3] + offset) >>
                              8);
}
inline int Avg(int a, int b) { return (a + b + 1) >> 1; }

}  // namespace

extern "C" {

void ARGBToYMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_y,
                        const RgbToYuvConstants* rgbconstants, int width) {
  const RgbToYuvWeights w = detail::WeightsOf(rgbconstants);
  for (int x = 0; x < width; ++x) {
    const uint8_t* s = src_argb + 4 * static_cast<ptrdiff_t>(x);
    // Bytes go in memory order, so weight 0 belongs to the first byte of the pixel and the fourth
    // byte is weighted too.
    const int p[4] = {s[0], s[1], s[2], s[3]};
    dst_y[x] = Weighted(w.y, p, w.y_offset);
  }
}

// Vertical averages first, each rounded, then the horizontal one; an odd last column averages
// vertically only.
void ARGBToUVMatrixRow_C(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                         uint8_t* dst_v, const RgbToYuvConstants* rgbconstants, int width) {
  const RgbToYuvWeights w = detail::WeightsOf(rgbconstants);
  const uint8_t* row0 = src_argb;
  const uint8_t* row1 = src_argb + src_stride_argb;
  for (int x = 0; x < width; x += 2) {
    const ptrdiff_t at = 4 * static_cast<ptrdiff_t>(x);
    int p[4];
    for (int c = 0; c < 4; ++c) {
      // Each step rounds halves up, so the order shows: a left column of 0 and 1 over a right one
      // of 0 and 0 gives 1, then 0, then 1, where a single rounded mean of the four would give 0.
      const int left = Avg(row0[at + c], row1[at + c]);
      // The test keeps an odd last column from reading a pixel past the row; width 5 writes three
      // samples.
      p[c] = x + 1 < width ? Avg(left, Avg(row0[at + 4 + c], row1[at + 4 + c])) : left;
    }
    dst_u[x / 2] = Weighted(w.u, p, w.uv_offset);
    dst_v[x / 2] = Weighted(w.v, p, w.uv_offset);
  }
}

void ARGBToUV444MatrixRow_C(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                            const RgbToYuvConstants* rgbconstants, int width) {
  const RgbToYuvWeights w = detail::WeightsOf(rgbconstants);
  for (int x = 0; x < width; ++x) {
    const uint8_t* s = src_argb + 4 * static_cast<ptrdiff_t>(x);
    const int p[4] = {s[0], s[1], s[2], s[3]};
    dst_u[x] = Weighted(w.u, p, w.uv_offset);
    dst_v[x] = Weighted(w.v, p, w.uv_offset);
  }
}

}  // extern "C"
}  // namespace tarvex
