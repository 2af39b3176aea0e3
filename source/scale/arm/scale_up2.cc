// NEON inner kernels of the 2x enlargers with fixed 3:1 weights (planes and interleaved UV),
// byte-identical to the reference: 32 output bytes a step, interior pixels only (the table's
// edge wrappers write the first and last pixel). Output pair k of each channel blends source
// pixels k and k + 1; the loads of k + 1 read dst_width / 2 + 1 source pixels, as the
// reference does.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/scale_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// (3a + b + 2) >> 2 per byte.
TARVEX_TARGET_NEON inline uint8x16_t Near(uint8x16_t a, uint8x16_t b) {
  const uint8x8_t three = vdup_n_u8(3);
  const uint16x8_t lo = vmlal_u8(vmovl_u8(vget_low_u8(b)), vget_low_u8(a), three);
  const uint16x8_t hi = vmlal_high_u8(vmovl_high_u8(b), a, vdupq_n_u8(3));
  return vcombine_u8(vrshrn_n_u16(lo, 2), vrshrn_n_u16(hi, 2));
}

// 3s + t, widened: the vertical 3:1 blend before the horizontal one.
struct Wide {
  uint16x8_t lo, hi;
};
TARVEX_TARGET_NEON inline Wide Vertical(uint8x16_t s, uint8x16_t t) {
  return {vmlal_u8(vmovl_u8(vget_low_u8(t)), vget_low_u8(s), vdup_n_u8(3)),
          vmlal_high_u8(vmovl_high_u8(t), s, vdupq_n_u8(3))};
}

// (3u + v + 8) >> 4 of the vertical blends: 9s0 + 3s1 + 3t0 + t1 with u = 3s0 + t0, v = 3s1 + t1.
TARVEX_TARGET_NEON inline uint8x16_t Horizontal(Wide u, Wide v) {
  const uint16x8_t lo = vmlaq_n_u16(v.lo, u.lo, 3);
  const uint16x8_t hi = vmlaq_n_u16(v.hi, u.hi, 3);
  return vcombine_u8(vrshrn_n_u16(lo, 4), vrshrn_n_u16(hi, 4));
}

// Sixteen output pairs of one channel layout: a, b the two neighbours of each pair.
TARVEX_TARGET_NEON inline uint8x16x2_t LinearPairs(uint8x16_t a, uint8x16_t b) {
  return {{Near(a, b), Near(b, a)}};
}

// The upper and lower output rows of sixteen pairs from source rows s and t.
TARVEX_TARGET_NEON inline void BilinearPairs(uint8x16_t s0, uint8x16_t s1, uint8x16_t t0,
                                             uint8x16_t t1, uint8x16x2_t* upper,
                                             uint8x16x2_t* lower) {
  const Wide u0 = Vertical(s0, t0), u1 = Vertical(s1, t1);
  const Wide v0 = Vertical(t0, s0), v1 = Vertical(t1, s1);
  *upper = {{Horizontal(u0, u1), Horizontal(u1, u0)}};
  *lower = {{Horizontal(v0, v1), Horizontal(v1, v0)}};
}

// UV pairs interleave two-byte pixels.
TARVEX_TARGET_NEON inline void StorePixels2(uint8_t* dst, uint8x16x2_t pairs) {
  const uint16x8x2_t p = {{vreinterpretq_u16_u8(pairs.val[0]), vreinterpretq_u16_u8(pairs.val[1])}};
  vst2q_u16(reinterpret_cast<uint16_t*>(dst), p);
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void ScaleRowUp2_Linear_NEON(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 32) {
    const uint8_t* s = src_ptr + x / 2;
    vst2q_u8(dst_ptr + x, LinearPairs(vld1q_u8(s), vld1q_u8(s + 1)));
  }
}

TARVEX_TARGET_NEON void ScaleRowUp2_Bilinear_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                  int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 32) {
    const uint8_t* s = src_ptr + x / 2;
    const uint8_t* t = s + src_stride;
    uint8x16x2_t upper, lower;
    BilinearPairs(vld1q_u8(s), vld1q_u8(s + 1), vld1q_u8(t), vld1q_u8(t + 1), &upper, &lower);
    vst2q_u8(dst_ptr + x, upper);
    vst2q_u8(dst_ptr + dst_stride + x, lower);
  }
}

// dst_width counts UV pixels: 16 a step.
TARVEX_TARGET_NEON void ScaleUVRowUp2_Linear_NEON(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                                  int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 16) {
    const uint8_t* s = src_ptr + x;  // pixel x / 2
    StorePixels2(dst_ptr + 2 * x, LinearPairs(vld1q_u8(s), vld1q_u8(s + 2)));
  }
}

TARVEX_TARGET_NEON void ScaleUVRowUp2_Bilinear_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                    int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 16) {
    const uint8_t* s = src_ptr + x;
    const uint8_t* t = s + src_stride;
    uint8x16x2_t upper, lower;
    BilinearPairs(vld1q_u8(s), vld1q_u8(s + 2), vld1q_u8(t), vld1q_u8(t + 2), &upper, &lower);
    StorePixels2(dst_ptr + 2 * x, upper);
    StorePixels2(dst_ptr + dst_stride + 2 * x, lower);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
