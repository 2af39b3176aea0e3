// Reference kernels of the neighbourhood filters. Integral sums are kept as wrapping 32-bit
// unsigned values: an image's running totals may pass 2^31, but the four-corner difference of
// any box whose true sum fits 32 bits comes out exact.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "planar/filters_forms.h"
#include "planar/sobel_from_luma.h"
#include "tarvex/rows/filters_rows.h"

namespace tarvex {
namespace {

// Only the upper end is clamped, so v must not be negative: the callers pass absolute values or
// sums of two bytes.
inline uint8_t Saturate255(int v) { return static_cast<uint8_t>(v > 255 ? 255 : v); }
inline int Abs(int v) { return v < 0 ? -v : v; }

}  // namespace

extern "C" {

// Each entry is this row's running total plus the entry above it, which makes it the sum of the
// rectangle from the image's corner to this pixel, per channel. The row above is read
// unconditionally, so the first image row needs a previous row of zeros.
void ComputeCumulativeSumRow_C(const uint8_t* row, int32_t* cumsum,
                               const int32_t* previous_cumsum, int width) {
  uint32_t sum[4] = {0, 0, 0, 0};
  for (int x = 0; x < width; ++x, row += 4, cumsum += 4, previous_cumsum += 4) {
    for (int c = 0; c < 4; ++c) {
      sum[c] += row[c];
      cumsum[c] = static_cast<int32_t>(sum[c] + static_cast<uint32_t>(previous_cumsum[c]));
    }
  }
}

void CumulativeSumToAverageRow_C(const int32_t* topleft, const int32_t* botleft, int width,
                                 int area, uint8_t* dst, int count) {
  const double ooa = 1.0 / area;
  for (int i = 0; i < count; ++i, topleft += 4, botleft += 4, dst += 4) {
    for (int c = 0; c < 4; ++c) {
      // Bottom right plus top left minus the two other corners leaves the box sum. width is the
      // distance between the left and right corners in int32 entries, four per pixel, so a box 3
      // pixels wide passes 12.
      const uint32_t sum = static_cast<uint32_t>(topleft[c]) +
                           static_cast<uint32_t>(botleft[width + c]) -
                           static_cast<uint32_t>(botleft[c]) -
                           static_cast<uint32_t>(topleft[width + c]);
      // The sum is read as signed, so a box total has to stay below 2^31. Narrowing to float
      // before truncating matters: a product just under a whole number, such as
      // 254.99999999999997, rounds to 255 instead of being cut to 254.
      const float average = static_cast<float>(static_cast<int32_t>(sum) * ooa);
      const int v = static_cast<int>(average);
      dst[c] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
}

// Output i compares columns i and i + 2, so it belongs to column i + 1 and each row must have
// width + 2 readable bytes. The weighted difference can reach 1020, hence the saturation.
void SobelXRow_C(const uint8_t* src_y0, const uint8_t* src_y1, const uint8_t* src_y2,
                 uint8_t* dst_sobelx, int width) {
  for (int i = 0; i < width; ++i) {
    const int a = src_y0[i] - src_y0[i + 2];
    const int b = src_y1[i] - src_y1[i + 2];
    const int c = src_y2[i] - src_y2[i + 2];
    dst_sobelx[i] = Saturate255(Abs(a + 2 * b + c));
  }
}

void SobelYRow_C(const uint8_t* src_y0, const uint8_t* src_y1, uint8_t* dst_sobely, int width) {
  for (int i = 0; i < width; ++i) {
    // The 1, 2, 1 weights run along the row here, and the difference is taken between the two
    // rows. This also reads two bytes past width.
    const int a = src_y0[i] + 2 * src_y0[i + 1] + src_y0[i + 2];
    const int b = src_y1[i] + 2 * src_y1[i + 1] + src_y1[i + 2];
    dst_sobely[i] = Saturate255(Abs(a - b));
  }
}

void SobelRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely, uint8_t* dst_argb,
                int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    const uint8_t s = Saturate255(src_sobelx[i] + src_sobely[i]);
    dst_argb[0] = dst_argb[1] = dst_argb[2] = s;
    dst_argb[3] = 255;
  }
}

void SobelToPlaneRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely, uint8_t* dst_y,
                       int width) {
  for (int i = 0; i < width; ++i) dst_y[i] = Saturate255(src_sobelx[i] + src_sobely[i]);
}

void SobelXYRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely, uint8_t* dst_argb,
                  int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    // Blue holds the Y gradient, red the X gradient and green their saturated sum.
    dst_argb[0] = src_sobely[i];
    dst_argb[1] = Saturate255(src_sobelx[i] + src_sobely[i]);
    dst_argb[2] = src_sobelx[i];
    dst_argb[3] = 255;
  }
}

void GaussRow_F32_C(const float* src, float* dst, int width) {
  for (int i = 0; i < width; ++i) {
    // The factor is 1/256 and normalises both passes: the weights sum to 16 here and to 16 in
    // GaussCol_F32_C, which does not scale. Output i is centred on src[i + 2], so src needs width
    // + 4 entries.
    dst[i] = (src[i] + 4.0f * src[i + 1] + 6.0f * src[i + 2] + 4.0f * src[i + 3] + src[i + 4]) *
             0.00390625f;
  }
}

void GaussCol_F32_C(const float* src0, const float* src1, const float* src2, const float* src3,
                    const float* src4, float* dst, int width) {
  for (int i = 0; i < width; ++i) {
    dst[i] = src0[i] + 4.0f * src1[i] + 6.0f * src2[i] + 4.0f * src3[i] + src4[i];
  }
}

void GaussRow_C(const uint32_t* src, uint16_t* dst, int width) {
  for (int i = 0; i < width; ++i) {
    // Adding 128 rounds to nearest. With every sample at 65535 the column pass gives 1048560, and
    // this row pass gives (16776960 + 128) >> 8 = 65535, which still fits.
    dst[i] = static_cast<uint16_t>(
        (src[i] + 4u * src[i + 1] + 6u * src[i + 2] + 4u * src[i + 3] + src[i + 4] + 128u) >> 8);
  }
}

void GaussCol_C(const uint16_t* src0, const uint16_t* src1, const uint16_t* src2,
                const uint16_t* src3, const uint16_t* src4, uint32_t* dst, int width) {
  for (int i = 0; i < width; ++i) {
    dst[i] = src0[i] + 4u * src1[i] + 6u * src2[i] + 4u * src3[i] + src4[i];
  }
}

void ARGBAffineRow_C(const uint8_t* src_argb, int src_argb_stride, uint8_t* dst_argb,
                     const float* uv_dudv, int width) {
  float u = uv_dudv[0], v = uv_dudv[1];
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    // Truncation picks a single source pixel without blending: u = 2.9 reads column 2. The
    // coordinates are not checked, so the start and step in uv_dudv must keep each one inside the
    // image.
    const int x = static_cast<int>(u), y = static_cast<int>(v);
    memcpy(dst_argb, src_argb + static_cast<ptrdiff_t>(y) * src_argb_stride + 4 * static_cast<ptrdiff_t>(x), 4);
    // The position is accumulated, not computed as start + i * step; the two round differently and
    // could pick different pixels.
    u += uv_dudv[2];
    v += uv_dudv[3];
  }
}

void ScaleSamples_C(const float* src, float* dst, float scale, int width) {
  for (int i = 0; i < width; ++i) dst[i] = src[i] * scale;
}

float ScaleSumSamples_C(const float* src, float* dst, float scale, int width) {
  float sum = 0.0f;
  for (int i = 0; i < width; ++i) {
    const float v = src[i];
    // The sum is taken over the squares of the unscaled input.
    sum += v * v;
    dst[i] = v * scale;
  }
  return sum;
}

float ScaleMaxSamples_C(const float* src, float* dst, float scale, int width) {
  // Starting from 0 means a row with no positive sample returns 0, and a NaN never passes the
  // comparison below.
  float max = 0.0f;
  for (int i = 0; i < width; ++i) {
    const float v = src[i];
    if (v > max) max = v;
    dst[i] = v * scale;
  }
  return max;
}

}  // extern "C"

namespace detail {

void GaussPlaneRow_F32_C(const float* src0, const float* src1, const float* src2,
                         const float* src3, const float* src4, float* column, float* dst,
                         int width) {
  GaussCol_F32_C(src0, src1, src2, src3, src4, column, width);
  // Repeating the edge values lets the row pass read two entries beyond either end. The caller
  // must therefore pass a column pointer with two writable floats before it and two after width,
  // and width must be at least 1.
  column[-2] = column[-1] = column[0];
  column[width] = column[width + 1] = column[width - 1];
  GaussRow_F32_C(column - 2, dst, width);
}

void BlurColumnSumsRow_C(const uint8_t* add_argb, const uint8_t* sub_argb, uint32_t* sums,
                         uint32_t* prefix, int width) {
  uint32_t running[4] = {0, 0, 0, 0};
  for (int x = 0; x < width; ++x, add_argb += 4, sub_argb += 4, sums += 4, prefix += 4) {
    for (int c = 0; c < 4; ++c) {
      // sums persists between calls and holds one total per column: the entering row is added and
      // the leaving one subtracted. A negative difference wraps, but the wrapped addition still
      // gives the right total.
      sums[c] += static_cast<uint32_t>(add_argb[c]) - sub_argb[c];
      running[c] += sums[c];
      prefix[c] = running[c];
    }
  }
}

void BoxSumsToAverageRow_C(const uint32_t* prefix, int box, int area, uint8_t* dst_argb,
                           int count) {
  const double ooa = 1.0 / area;
  for (int i = 0; i < count; ++i, prefix += 4, dst_argb += 4) {
    for (int c = 0; c < 4; ++c) {
      // box counts entries, four per pixel. With box 12, the prefix at pixel 3 minus the one at
      // pixel 0 leaves columns 1 to 3.
      const uint32_t sum = prefix[box + c] - prefix[c];
      const float average = static_cast<float>(static_cast<int32_t>(sum) * ooa);
      const int v = static_cast<int>(average);
      dst_argb[c] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
}

void SobelFromLumaRow_C(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                        uint8_t* dst_argb, int width) {
  // The three variants share the X and Y kernels and differ in the kernel that combines them; the
  // last argument matches the bytes that kernel writes per pixel.
  ComposedSobelFromLuma<SobelXRow_C, SobelYRow_C, SobelRow_C, 1, 4>(luma0, luma1, luma2, dst_argb,
                                                                    width);
}

void SobelToPlaneFromLumaRow_C(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                               uint8_t* dst_y, int width) {
  ComposedSobelFromLuma<SobelXRow_C, SobelYRow_C, SobelToPlaneRow_C, 1, 1>(luma0, luma1, luma2,
                                                                           dst_y, width);
}

void SobelXYFromLumaRow_C(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                          uint8_t* dst_argb, int width) {
  ComposedSobelFromLuma<SobelXRow_C, SobelYRow_C, SobelXYRow_C, 1, 4>(luma0, luma1, luma2,
                                                                      dst_argb, width);
}

}  // namespace detail
}  // namespace tarvex
