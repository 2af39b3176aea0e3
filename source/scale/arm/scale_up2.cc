// NEON inner kernels of the 2x enlargers with fixed 3:1 weights (planes and interleaved UV),
// byte-identical to the reference: 32 output bytes a step, interior pixels only (the table's
// edge wrappers write the first and last pixel); and the ARGB column doubler. Output pair k of each channel blends source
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

// 16-bit samples. Twelve-bit samples keep every sum in 16 bits (16 x 4095 at most); wider ones
// take 32-bit sums.
struct Pairs16 {
  uint16x8_t even, odd;
};

TARVEX_TARGET_NEON inline Pairs16 Linear12(uint16x8_t a, uint16x8_t b) {
  return {vrshrq_n_u16(vmlaq_n_u16(b, a, 3), 2), vrshrq_n_u16(vmlaq_n_u16(a, b, 3), 2)};
}

TARVEX_TARGET_NEON inline Pairs16 Bilinear12(uint16x8_t s0, uint16x8_t s1, uint16x8_t t0,
                                            uint16x8_t t1) {
  const uint16x8_t u0 = vmlaq_n_u16(t0, s0, 3), u1 = vmlaq_n_u16(t1, s1, 3);
  return {vrshrq_n_u16(vmlaq_n_u16(u1, u0, 3), 4), vrshrq_n_u16(vmlaq_n_u16(u0, u1, 3), 4)};
}

// (3a + b + 2) >> 2 in 32 bits.
TARVEX_TARGET_NEON inline uint16x8_t Near16(uint16x8_t a, uint16x8_t b) {
  const uint32x4_t lo = vmlal_n_u16(vmovl_u16(vget_low_u16(b)), vget_low_u16(a), 3);
  const uint32x4_t hi = vmlal_high_n_u16(vmovl_high_u16(b), a, 3);
  return vcombine_u16(vrshrn_n_u32(lo, 2), vrshrn_n_u32(hi, 2));
}

TARVEX_TARGET_NEON inline Pairs16 Linear16(uint16x8_t a, uint16x8_t b) {
  return {Near16(a, b), Near16(b, a)};
}

// (3u + v + 8) >> 4 of the 32-bit vertical blends u = 3s + t.
TARVEX_TARGET_NEON inline uint16x8_t Horizontal16(uint32x4_t u_lo, uint32x4_t u_hi,
                                                  uint32x4_t v_lo, uint32x4_t v_hi) {
  return vcombine_u16(vrshrn_n_u32(vmlaq_n_u32(v_lo, u_lo, 3), 4),
                      vrshrn_n_u32(vmlaq_n_u32(v_hi, u_hi, 3), 4));
}

TARVEX_TARGET_NEON inline Pairs16 Bilinear16(uint16x8_t s0, uint16x8_t s1, uint16x8_t t0,
                                            uint16x8_t t1) {
  const uint32x4_t u0_lo = vmlal_n_u16(vmovl_u16(vget_low_u16(t0)), vget_low_u16(s0), 3);
  const uint32x4_t u0_hi = vmlal_high_n_u16(vmovl_high_u16(t0), s0, 3);
  const uint32x4_t u1_lo = vmlal_n_u16(vmovl_u16(vget_low_u16(t1)), vget_low_u16(s1), 3);
  const uint32x4_t u1_hi = vmlal_high_n_u16(vmovl_high_u16(t1), s1, 3);
  return {Horizontal16(u0_lo, u0_hi, u1_lo, u1_hi), Horizontal16(u1_lo, u1_hi, u0_lo, u0_hi)};
}

using Linear16Fn = Pairs16 (*)(uint16x8_t, uint16x8_t);
using Bilinear16Fn = Pairs16 (*)(uint16x8_t, uint16x8_t, uint16x8_t, uint16x8_t);

// Output pairs of Channels samples (8 / Channels pairs a vector): one sample interleaves
// sample by sample, a UV pixel two samples at a time.
template <int Channels>
TARVEX_TARGET_NEON inline void StorePairs16(uint16_t* dst, Pairs16 p) {
  if (Channels == 1) {
    vst2q_u16(dst, (uint16x8x2_t{{p.even, p.odd}}));
  } else {
    const uint32x4x2_t q = {{vreinterpretq_u32_u16(p.even), vreinterpretq_u32_u16(p.odd)}};
    vst2q_u32(reinterpret_cast<uint32_t*>(dst), q);
  }
}

// 16 output samples (8 UV pixels) a step.
template <int Channels, Linear16Fn Blend>
TARVEX_TARGET_NEON inline void Up2Linear16(const uint16_t* src, uint16_t* dst, int dst_width) {
  const ptrdiff_t samples = static_cast<ptrdiff_t>(dst_width) * Channels;
  for (ptrdiff_t x = 0; x < samples; x += 16) {
    const uint16_t* s = src + x / 2;
    StorePairs16<Channels>(dst + x, Blend(vld1q_u16(s), vld1q_u16(s + Channels)));
  }
}

template <int Channels, Bilinear16Fn Blend>
TARVEX_TARGET_NEON inline void Up2Bilinear16(const uint16_t* src, ptrdiff_t src_stride,
                                            uint16_t* dst, ptrdiff_t dst_stride, int dst_width) {
  const ptrdiff_t samples = static_cast<ptrdiff_t>(dst_width) * Channels;
  for (ptrdiff_t x = 0; x < samples; x += 16) {
    const uint16_t* s = src + x / 2;
    const uint16_t* t = s + src_stride;
    const uint16x8_t s0 = vld1q_u16(s), s1 = vld1q_u16(s + Channels);
    const uint16x8_t t0 = vld1q_u16(t), t1 = vld1q_u16(t + Channels);
    StorePairs16<Channels>(dst + x, Blend(s0, s1, t0, t1));
    StorePairs16<Channels>(dst + dst_stride + x, Blend(t0, t1, s0, s1));
  }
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

TARVEX_TARGET_NEON void ScaleRowUp2_Linear_12_NEON(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                   int dst_width) {
  Up2Linear16<1, Linear12>(src_ptr, dst_ptr, dst_width);
}

TARVEX_TARGET_NEON void ScaleRowUp2_Linear_16_NEON(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                   int dst_width) {
  Up2Linear16<1, Linear16>(src_ptr, dst_ptr, dst_width);
}

TARVEX_TARGET_NEON void ScaleRowUp2_Bilinear_12_NEON(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                     uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                     int dst_width) {
  Up2Bilinear16<1, Bilinear12>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

TARVEX_TARGET_NEON void ScaleRowUp2_Bilinear_16_NEON(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                     uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                     int dst_width) {
  Up2Bilinear16<1, Bilinear16>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

TARVEX_TARGET_NEON void ScaleUVRowUp2_Linear_16_NEON(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                     int dst_width) {
  Up2Linear16<2, Linear16>(src_ptr, dst_ptr, dst_width);
}

TARVEX_TARGET_NEON void ScaleUVRowUp2_Bilinear_16_NEON(const uint16_t* src_ptr,
                                                       ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                       ptrdiff_t dst_stride, int dst_width) {
  Up2Bilinear16<2, Bilinear16>(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
}

// Each source pixel twice, by a two-way interleaving store of the pixels with themselves: 4
// source pixels to 8, 16 outputs a step; x and dx are not used.
TARVEX_TARGET_NEON void ScaleARGBColsUp2_NEON(uint8_t* dst_argb, const uint8_t* src_argb,
                                              int dst_width, int x, int dx) {
  (void)x;
  (void)dx;
  for (ptrdiff_t i = 0; i < dst_width; i += 16) {
    const uint32x4_t p = vreinterpretq_u32_u8(vld1q_u8(src_argb + 2 * i));
    const uint32x4_t q = vreinterpretq_u32_u8(vld1q_u8(src_argb + 2 * i + 16));
    vst2q_u32(reinterpret_cast<uint32_t*>(dst_argb + 4 * i), (uint32x4x2_t{{p, p}}));
    vst2q_u32(reinterpret_cast<uint32_t*>(dst_argb + 4 * i + 32), (uint32x4x2_t{{q, q}}));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
