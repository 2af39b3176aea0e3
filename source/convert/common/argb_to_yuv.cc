// Reference kernels: ARGB to BT.601 limited-range Y, U and V.
#include "tarvex/row_kernels.h"

namespace tarvex {
namespace {

inline uint8_t RGBToY(int r, int g, int b) {
  return static_cast<uint8_t>((66 * r + 129 * g + 25 * b + 0x1080) >> 8);
}
inline uint8_t RGBToU(int r, int g, int b) {
  return static_cast<uint8_t>((112 * b - 74 * g - 38 * r + 0x8000) >> 8);
}
inline uint8_t RGBToV(int r, int g, int b) {
  return static_cast<uint8_t>((112 * r - 94 * g - 18 * b + 0x8000) >> 8);
}
inline int Avg(int a, int b) { return (a + b + 1) >> 1; }

}  // namespace

extern "C" {

void ARGBToYRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t* p = src_argb + 4 * x;
    dst_y[x] = RGBToY(p[2], p[1], p[0]);
  }
}

// Vertical averages first, each rounded, then the horizontal one: the order is part of the
// result.
void ARGBToUVRow_C(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  const uint8_t* row0 = src_argb;
  const uint8_t* row1 = src_argb + src_stride_argb;
  int x = 0;
  for (; x + 1 < width; x += 2) {
    int avg[3];
    for (int c = 0; c < 3; ++c) {
      const int left = Avg(row0[4 * x + c], row1[4 * x + c]);
      const int right = Avg(row0[4 * x + 4 + c], row1[4 * x + 4 + c]);
      avg[c] = Avg(left, right);
    }
    dst_u[x / 2] = RGBToU(avg[2], avg[1], avg[0]);
    dst_v[x / 2] = RGBToV(avg[2], avg[1], avg[0]);
  }
  if (width & 1) {
    int avg[3];
    for (int c = 0; c < 3; ++c) avg[c] = Avg(row0[4 * x + c], row1[4 * x + c]);
    dst_u[x / 2] = RGBToU(avg[2], avg[1], avg[0]);
    dst_v[x / 2] = RGBToV(avg[2], avg[1], avg[0]);
  }
}

}  // extern "C"
}  // namespace tarvex
