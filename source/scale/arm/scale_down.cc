// NEON kernels of the plane and ARGB scalers: 2:1 and 4:1 point, linear and box rows and the
// vertical blend of two rows, byte-identical to the reference. Box sums are taken in 16 bits
// (at most 16 x 255 plus the rounding term) and rounded as the reference rounds them.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/scale_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {

extern "C" {

// ---- Planes: 16 or 32 output bytes a step
// ---------------------------------------------------------

// The odd byte of each pair, 32 output bytes a pass: two independent loads a pass keep the
// structured loads' latency off the loop's critical path.
TARVEX_TARGET_NEON void ScaleRowDown2_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 32) {
    const uint8x16_t a = vld2q_u8(src_ptr + 2 * x).val[1];
    const uint8x16_t b = vld2q_u8(src_ptr + 2 * x + 32).val[1];
    vst1q_u8(dst + x, a);
    vst1q_u8(dst + x + 16, b);
  }
}

TARVEX_TARGET_NEON void ScaleRowDown2Linear_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                 uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 32) {
    const uint8x16x2_t p = vld2q_u8(src_ptr + 2 * x);
    const uint8x16x2_t q = vld2q_u8(src_ptr + 2 * x + 32);
    vst1q_u8(dst + x, vrhaddq_u8(p.val[0], p.val[1]));
    vst1q_u8(dst + x + 16, vrhaddq_u8(q.val[0], q.val[1]));
  }
}

// (a + b + c + d + 2) >> 2 over each 2x2 block.
TARVEX_TARGET_NEON void ScaleRowDown2Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width) {
  const uint8_t* t = src_ptr + src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 16) {
    const uint8x16_t s0 = vld1q_u8(src_ptr + 2 * x), s1 = vld1q_u8(src_ptr + 2 * x + 16);
    const uint8x16_t t0 = vld1q_u8(t + 2 * x), t1 = vld1q_u8(t + 2 * x + 16);
    const uint16x8_t lo = vpadalq_u8(vpaddlq_u8(s0), t0);
    const uint16x8_t hi = vpadalq_u8(vpaddlq_u8(s1), t1);
    vst1q_u8(dst + x, vcombine_u8(vrshrn_n_u16(lo, 2), vrshrn_n_u16(hi, 2)));
  }
}

// Byte 2 of each group of 4, 32 output bytes a pass.
TARVEX_TARGET_NEON void ScaleRowDown4_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 32) {
    const uint8x16_t a = vld4q_u8(src_ptr + 4 * x).val[2];
    const uint8x16_t b = vld4q_u8(src_ptr + 4 * x + 64).val[2];
    vst1q_u8(dst + x, a);
    vst1q_u8(dst + x + 16, b);
  }
}

// (sum of the 4x4 block + 8) >> 4.
TARVEX_TARGET_NEON void ScaleRowDown4Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 16) {
    uint16x8_t pairs[4];  // pair sums of 64 source bytes, 4 rows deep
    for (int k = 0; k < 4; ++k) {
      const uint8_t* s = src_ptr + 4 * x + 16 * k;
      uint16x8_t sum = vpaddlq_u8(vld1q_u8(s));
      for (int r = 1; r < 4; ++r) sum = vpadalq_u8(sum, vld1q_u8(s + r * src_stride));
      pairs[k] = sum;
    }
    const uint16x8_t lo = vpaddq_u16(pairs[0], pairs[1]);
    const uint16x8_t hi = vpaddq_u16(pairs[2], pairs[3]);
    vst1q_u8(dst + x, vcombine_u8(vrshrn_n_u16(lo, 4), vrshrn_n_u16(hi, 4)));
  }
}

// (s x (256 - f) + t x f + 128) >> 8; f = 0 copies, f = 128 is the rounded mean.
TARVEX_TARGET_NEON void InterpolateRow_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                            ptrdiff_t src_stride, int width,
                                            int source_y_fraction) {
  const uint8_t* next = src_ptr + src_stride;
  if (source_y_fraction == 0) {
    for (ptrdiff_t i = 0; i < width; i += 16) vst1q_u8(dst_ptr + i, vld1q_u8(src_ptr + i));
    return;
  }
  if (source_y_fraction == 128) {
    for (ptrdiff_t i = 0; i < width; i += 16) {
      vst1q_u8(dst_ptr + i, vrhaddq_u8(vld1q_u8(src_ptr + i), vld1q_u8(next + i)));
    }
    return;
  }
  const uint8x8_t weight = vdup_n_u8(static_cast<uint8_t>(source_y_fraction));
  const uint8x8_t keep = vdup_n_u8(static_cast<uint8_t>(256 - source_y_fraction));
  for (ptrdiff_t i = 0; i < width; i += 16) {
    const uint8x16_t s = vld1q_u8(src_ptr + i), t = vld1q_u8(next + i);
    const uint16x8_t lo = vmlal_u8(vmull_u8(vget_low_u8(s), keep), vget_low_u8(t), weight);
    const uint16x8_t hi =
        vmlal_high_u8(vmull_high_u8(s, vcombine_u8(keep, keep)), t, vcombine_u8(weight, weight));
    vst1q_u8(dst_ptr + i, vcombine_u8(vrshrn_n_u16(lo, 8), vrshrn_n_u16(hi, 8)));
  }
}

// ---- ARGB: 8 output pixels a step -----------------------------------------------------------

TARVEX_TARGET_NEON void ScaleARGBRowDown2_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                               uint8_t* dst_argb, int dst_width) {
  (void)src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 8) {
    const uint32x4x2_t p = vld2q_u32(reinterpret_cast<const uint32_t*>(src_argb + 8 * x));
    const uint32x4x2_t q = vld2q_u32(reinterpret_cast<const uint32_t*>(src_argb + 8 * x + 32));
    vst1q_u8(dst_argb + 4 * x, vreinterpretq_u8_u32(p.val[1]));
    vst1q_u8(dst_argb + 4 * x + 16, vreinterpretq_u8_u32(q.val[1]));
  }
}

TARVEX_TARGET_NEON void ScaleARGBRowDown2Linear_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                     uint8_t* dst_argb, int dst_width) {
  (void)src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 8) {
    const uint32x4x2_t p = vld2q_u32(reinterpret_cast<const uint32_t*>(src_argb + 8 * x));
    const uint32x4x2_t q = vld2q_u32(reinterpret_cast<const uint32_t*>(src_argb + 8 * x + 32));
    vst1q_u8(dst_argb + 4 * x,
             vrhaddq_u8(vreinterpretq_u8_u32(p.val[0]), vreinterpretq_u8_u32(p.val[1])));
    vst1q_u8(dst_argb + 4 * x + 16,
             vrhaddq_u8(vreinterpretq_u8_u32(q.val[0]), vreinterpretq_u8_u32(q.val[1])));
  }
}

// Per channel: (the 2x2 block's sum + 2) >> 2. The four-way load parts the channels, so
// neighbouring pixels of one channel sit side by side for the pairwise adds.
TARVEX_TARGET_NEON void ScaleARGBRowDown2Box_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                  uint8_t* dst_argb, int dst_width) {
  const uint8_t* t = src_argb + src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 8) {
    const uint8x16x4_t s = vld4q_u8(src_argb + 8 * x);
    const uint8x16x4_t u = vld4q_u8(t + 8 * x);
    uint8x8x4_t out;
    for (int c = 0; c < 4; ++c) {
      out.val[c] = vrshrn_n_u16(vpadalq_u8(vpaddlq_u8(s.val[c]), u.val[c]), 2);
    }
    vst4_u8(dst_argb + 4 * x, out);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
