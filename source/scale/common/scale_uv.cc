// Reference kernels of the interleaved UV scaler. A pixel is two channels (U, V), each scaled on
// its own; 8-bit pixels are two bytes, 16-bit pixels two samples.
#include <string.h>

#include "scale/common/up2_inner.h"
#include "tarvex/row_kernels.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace {

inline void CopyPixel(uint8_t* dst, const uint8_t* src) { memcpy(dst, src, 2); }

// Per channel (a + b + c + d + 2) >> 2 over two pixels of two rows starting at s and t.
inline void Box2x2(const uint8_t* s, const uint8_t* t, uint8_t* d) {
  for (int c = 0; c < 2; ++c) {
    // c + 2 is the same channel of the next pixel, so U never mixes with V. Samples 10, 11, 12 and
    // 14 sum to 47, and (47 + 2) >> 2 gives 12.
    d[c] = static_cast<uint8_t>((s[c] + s[c + 2] + t[c] + t[c + 2] + 2) >> 2);
  }
}

// Linear column filter: 7-bit fraction, weights summing to 127, no rounding term. The right
// neighbour carries no weight at a whole position, so it is not read there.
inline void FilterPixel(uint8_t* dst, const uint8_t* src, int64_t position) {
  // Keeps the top 7 of the 16 fraction bits: a position of 0.5 (0x8000) gives 64, and one less
  // than 1/128 past a whole pixel gives 0.
  const int f = static_cast<int>((position >> 9) & 127);
  // The shift rounds toward minus infinity, so a negative position lands on the pixel to its left;
  // times 2 turns pixels into bytes.
  const uint8_t* a = src + (position >> 16) * 2;
  const uint8_t* b = f ? a + 2 : a;
  // Because the weights sum to 127, a flat 255 comes out as (255 * 127) >> 7 = 253, even at
  // fraction 0.
  for (int c = 0; c < 2; ++c) dst[c] = static_cast<uint8_t>((a[c] * (127 - f) + b[c] * f) >> 7);
}

}  // namespace

extern "C" {

void ScaleUVRowDown2_C(const uint8_t* src_uv, ptrdiff_t, uint8_t* dst_uv, int dst_width) {
  // The + 2 picks the odd pixel of each pair: output 3 reads bytes 14 and 15, which is pixel 7.
  for (int i = 0; i < dst_width; ++i) CopyPixel(dst_uv + i * 2, src_uv + i * 4 + 2);
}

void ScaleUVRowDown2Linear_C(const uint8_t* src_uv, ptrdiff_t, uint8_t* dst_uv, int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    const uint8_t* s = src_uv + i * 4;
    for (int c = 0; c < 2; ++c) dst_uv[i * 2 + c] = static_cast<uint8_t>((s[c] + s[c + 2] + 1) >> 1);
  }
}

void ScaleUVRowDown2Box_C(const uint8_t* src_uv, ptrdiff_t src_stride, uint8_t* dst_uv,
                          int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    Box2x2(src_uv + i * 4, src_uv + src_stride + i * 4, dst_uv + i * 2);
  }
}

void ScaleUVRowDownEven_C(const uint8_t* src_uv, ptrdiff_t, int src_stepx, uint8_t* dst_uv,
                          int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    // Takes the first pixel of each step, while the 2:1 point kernel takes the second. The index
    // is widened first so that the product is not formed in int.
    CopyPixel(dst_uv + i * 2, src_uv + static_cast<ptrdiff_t>(i) * src_stepx * 2);
  }
}

void ScaleUVRowDownEvenBox_C(const uint8_t* src_uv, ptrdiff_t src_stride, int src_stepx,
                             uint8_t* dst_uv, int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    // The box covers two by two pixels at the start of each step, whatever src_stepx is; at a step
    // of 4, columns 2 and 3 do not count.
    const uint8_t* s = src_uv + static_cast<ptrdiff_t>(i) * src_stepx * 2;
    Box2x2(s, s + src_stride, dst_uv + i * 2);
  }
}

void ScaleUVCols_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x, int dx) {
  // A 32-bit position, wrapping like the register it models.
  uint32_t position = static_cast<uint32_t>(x);
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    // Made signed before the shift so that a walk below zero gives a negative column: 0xFFFF8000
    // becomes -1, not 65535.
    const int k = static_cast<int32_t>(position) >> 16;
    CopyPixel(dst_uv + i * 2, src_uv + static_cast<ptrdiff_t>(k) * 2);
    position += static_cast<uint32_t>(dx);
  }
}

void ScaleUVCols64_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x, int dx) {
  // Holds positions of 2^31 and above, that is source column 32768 onward, without wrapping.
  int64_t position = x;
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    CopyPixel(dst_uv + i * 2, src_uv + (position >> 16) * 2);
    position += dx;
  }
}

void ScaleUVColsUp2_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int, int) {
  ptrdiff_t i = 0;
  for (; i + 1 < dst_width; i += 2) {
    // i is even here, so byte offset i is source pixel i / 2: outputs 6 and 7 both copy pixel 3.
    CopyPixel(dst_uv + i * 2, src_uv + i);
    CopyPixel(dst_uv + i * 2 + 2, src_uv + i);
  }
  // An odd width leaves one output over: at width 5 it copies pixel 2, once.
  if (i < dst_width) CopyPixel(dst_uv + i * 2, src_uv + (dst_width - 1) / 2 * 2);
}

void ScaleUVFilterCols_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x, int dx) {
  uint32_t position = static_cast<uint32_t>(x);
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    FilterPixel(dst_uv + i * 2, src_uv, static_cast<int32_t>(position));
    position += static_cast<uint32_t>(dx);
  }
}

void ScaleUVFilterCols64_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                           int dx) {
  int64_t position = x;
  for (ptrdiff_t i = 0; i < dst_width; ++i) {
    FilterPixel(dst_uv + i * 2, src_uv, position);
    position += dx;
  }
}

void ScaleUVRowUp2_Linear_C(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  // Pair k needs pixel k + 1, so a width of 8 reads 5 source pixels, one more than half.
  detail::Up2LinearInner<2>(src_ptr, dst_ptr, dst_width);
}

void ScaleUVRowUp2_Linear_16_C(const uint16_t* src_ptr, uint16_t* dst_ptr, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  detail::Up2LinearInner<2>(src_ptr, dst_ptr, dst_width);
}

void ScaleUVRowUp2_Bilinear_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst_ptr,
                              ptrdiff_t dst_stride, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  detail::Up2BilinearInner<2>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

void ScaleUVRowUp2_Bilinear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                 uint16_t* dst_ptr, ptrdiff_t dst_stride, int dst_width) {
  TARVEX_ASSERT((dst_width % 2 == 0) && (dst_width >= 0));
  // Both strides count 16-bit samples, not bytes. The largest weighted sum, 16 * 65535 + 8, fits
  // in int.
  detail::Up2BilinearInner<2>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

}  // extern "C"
}  // namespace tarvex
