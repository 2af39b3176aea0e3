// Reference ARGB scaling kernels. The four bytes of a pixel are independent channels; alpha is
// treated like colour.
#include <string.h>

#include "tarvex/row_kernels.h"

namespace tarvex {
namespace {

inline uint32_t LoadPixel(const uint8_t* p) {
  uint32_t v;
  memcpy(&v, p, 4);
  return v;
}
inline void StorePixel(uint8_t* p, uint32_t v) { memcpy(p, &v, 4); }

// Per channel (a + b + c + d + 2) >> 2 over two pixels of two rows starting at s and t.
inline void Box2x2(const uint8_t* s, const uint8_t* t, uint8_t* d) {
  for (int c = 0; c < 4; ++c) {
    d[c] = static_cast<uint8_t>((s[c] + s[c + 4] + t[c] + t[c + 4] + 2) >> 2);
  }
}

// Linear column filter: 7-bit fraction, weights summing to 127, no rounding term. The right
// neighbour carries no weight at a whole position, so it is not read there (a mirrored
// unscaled row starts on the last pixel).
inline void FilterPixel(uint8_t* dst, const uint8_t* src, int64_t position) {
  const int64_t k = position >> 16;
  const int f = static_cast<int>((position >> 9) & 127);
  const uint8_t* a = src + k * 4;
  const uint8_t* b = f ? a + 4 : a;
  for (int c = 0; c < 4; ++c) dst[c] = static_cast<uint8_t>((a[c] * (127 - f) + b[c] * f) >> 7);
}

}  // namespace

extern "C" {

void ScaleARGBRowDown2_C(const uint8_t* src_argb, ptrdiff_t, uint8_t* dst_argb,
                         int dst_width) {
  for (int i = 0; i < dst_width; ++i) StorePixel(dst_argb + i * 4, LoadPixel(src_argb + i * 8 + 4));
}

void ScaleARGBRowDown2Linear_C(const uint8_t* src_argb, ptrdiff_t, uint8_t* dst_argb,
                               int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    const uint8_t* s = src_argb + i * 8;
    for (int c = 0; c < 4; ++c) {
      dst_argb[i * 4 + c] = static_cast<uint8_t>((s[c] + s[c + 4] + 1) >> 1);
    }
  }
}

void ScaleARGBRowDown2Box_C(const uint8_t* src_argb, ptrdiff_t src_stride, uint8_t* dst_argb,
                            int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    Box2x2(src_argb + i * 8, src_argb + src_stride + i * 8, dst_argb + i * 4);
  }
}

void ScaleARGBRowDownEven_C(const uint8_t* src_argb, ptrdiff_t, int src_stepx,
                            uint8_t* dst_argb, int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    StorePixel(dst_argb + i * 4, LoadPixel(src_argb + static_cast<ptrdiff_t>(i) * src_stepx * 4));
  }
}

void ScaleARGBRowDownEvenBox_C(const uint8_t* src_argb, ptrdiff_t src_stride, int src_stepx,
                               uint8_t* dst_argb, int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    const uint8_t* s = src_argb + static_cast<ptrdiff_t>(i) * src_stepx * 4;
    Box2x2(s, s + src_stride, dst_argb + i * 4);
  }
}

void ScaleARGBCols_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                     int dx) {
  // A 32-bit position, wrapping like the register it models.
  uint32_t position = static_cast<uint32_t>(x);
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    const int k = static_cast<int32_t>(position) >> 16;
    StorePixel(dst_argb + i * 4, LoadPixel(src_argb + static_cast<ptrdiff_t>(k) * 4));
    position += static_cast<uint32_t>(dx);
  }
}

void ScaleARGBCols64_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                       int dx) {
  int64_t position = x;
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    StorePixel(dst_argb + i * 4, LoadPixel(src_argb + (position >> 16) * 4));
    position += dx;
  }
}

void ScaleARGBColsUp2_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int, int) {
  ptrdiff_t i = 0;
  for (; i + 1 < dst_width; i += 2) {
    const uint32_t v = LoadPixel(src_argb + i / 2 * 4);
    StorePixel(dst_argb + i * 4, v);
    StorePixel(dst_argb + i * 4 + 4, v);
  }
  if (i < dst_width) StorePixel(dst_argb + i * 4, LoadPixel(src_argb + static_cast<ptrdiff_t>((dst_width - 1) / 2) * 4));
}

void ScaleARGBFilterCols_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                           int dx) {
  uint32_t position = static_cast<uint32_t>(x);
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    FilterPixel(dst_argb + i * 4, src_argb, static_cast<int32_t>(position));
    position += static_cast<uint32_t>(dx);
  }
}

void ScaleARGBFilterCols64_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                             int dx) {
  int64_t position = x;
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    FilterPixel(dst_argb + i * 4, src_argb, position);
    position += dx;
  }
}

}  // extern "C"
}  // namespace tarvex
