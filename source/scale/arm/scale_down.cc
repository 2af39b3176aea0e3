// NEON kernels of the plane, ARGB and interleaved UV scalers: 2:1, 4:1, 3/4 and 3/8 point,
// linear and box rows and the vertical blend of two rows, byte-identical to the reference. Box
// sums are taken in 16 bits (at most 16 x 255 plus the rounding term) and rounded as the
// reference rounds them.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/scale_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// (3a + b + 2) >> 2 per byte.
TARVEX_TARGET_NEON inline uint8x16_t ThreeToOne(uint8x16_t a, uint8x16_t b) {
  const uint16x8_t lo = vmlal_u8(vmovl_u8(vget_low_u8(b)), vget_low_u8(a), vdup_n_u8(3));
  const uint16x8_t hi = vmlal_high_u8(vmovl_high_u8(b), a, vdupq_n_u8(3));
  return vcombine_u8(vrshrn_n_u16(lo, 2), vrshrn_n_u16(hi, 2));
}

// The 4 -> 3 horizontal filter of one row, each output rounded as the reference rounds it.
TARVEX_TARGET_NEON inline uint8x16x3_t Filter34(const uint8_t* s) {
  const uint8x16x4_t v = vld4q_u8(s);
  return {{ThreeToOne(v.val[0], v.val[1]), vrhaddq_u8(v.val[1], v.val[2]),
           ThreeToOne(v.val[3], v.val[2])}};
}

// Column sums over `Rows` rows of one part of the four-way load of eight groups of 8 columns:
// val[0] holds column j of each group, val[1] column 4 + j.
template <int Rows>
TARVEX_TARGET_NEON inline uint16x8x2_t ColumnSums38(uint8x16_t a, uint8x16_t b, uint8x16_t c) {
  uint16x8_t lo = vaddl_u8(vget_low_u8(a), vget_low_u8(b));
  uint16x8_t hi = vaddl_high_u8(a, b);
  if (Rows == 3) {
    lo = vaddw_u8(lo, vget_low_u8(c));
    hi = vaddw_high_u8(hi, c);
  }
  return {{vuzp1q_u16(lo, hi), vuzp2q_u16(lo, hi)}};
}

// The sums of columns 0-2, 3-5 and 6-7 of eight groups over `Rows` rows.
template <int Rows>
TARVEX_TARGET_NEON inline uint16x8x3_t GroupSums38(const uint8_t* s, ptrdiff_t stride) {
  const uint8x16x4_t r0 = vld4q_u8(s);
  const uint8x16x4_t r1 = vld4q_u8(s + stride);
  const uint8x16x4_t r2 = Rows == 3 ? vld4q_u8(s + 2 * stride) : r1;
  const uint16x8x2_t c0 = ColumnSums38<Rows>(r0.val[0], r1.val[0], r2.val[0]);
  const uint16x8x2_t c1 = ColumnSums38<Rows>(r0.val[1], r1.val[1], r2.val[1]);
  const uint16x8x2_t c2 = ColumnSums38<Rows>(r0.val[2], r1.val[2], r2.val[2]);
  const uint16x8x2_t c3 = ColumnSums38<Rows>(r0.val[3], r1.val[3], r2.val[3]);
  return {{vaddq_u16(vaddq_u16(c0.val[0], c1.val[0]), c2.val[0]),
           vaddq_u16(vaddq_u16(c3.val[0], c0.val[1]), c1.val[1]),
           vaddq_u16(c2.val[1], c3.val[1])}};
}

// (sum * reciprocal) >> 16, the reference's division by 9 or 6.
TARVEX_TARGET_NEON inline uint8x8_t TimesReciprocal(uint16x8_t sum, uint16_t reciprocal) {
  const uint32x4_t lo = vmull_n_u16(vget_low_u16(sum), reciprocal);
  const uint32x4_t hi = vmull_high_n_u16(sum, reciprocal);
  return vmovn_u16(vcombine_u16(vshrn_n_u32(lo, 16), vshrn_n_u32(hi, 16)));
}

// Per channel (the 2x2 block's sum + 2) >> 2 of four output pixels. The rows are summed in
// 16-bit lanes (U, V, U, V, ...); a pairwise add of 32-bit lanes (one UV pixel each) then adds
// neighbouring pixels channel by channel, as a U sum (at most 1020) never carries into V.
TARVEX_TARGET_NEON inline uint8x8_t BoxUV4(uint8x16_t s, uint8x16_t t) {
  const uint32x4_t lo = vreinterpretq_u32_u16(vaddl_u8(vget_low_u8(s), vget_low_u8(t)));
  const uint32x4_t hi = vreinterpretq_u32_u16(vaddl_high_u8(s, t));
  return vrshrn_n_u16(vreinterpretq_u16_u32(vpaddq_u32(lo, hi)), 2);
}

}  // namespace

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

// ---- Planes, 3/4: 48 outputs from 64 source bytes a step -------------------------------------

// s0, s1, s3 of every 4.
TARVEX_TARGET_NEON void ScaleRowDown34_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                            uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 48, src_ptr += 64) {
    const uint8x16x4_t s = vld4q_u8(src_ptr);
    const uint8x16x3_t kept = {{s.val[0], s.val[1], s.val[3]}};
    vst3q_u8(dst + x, kept);
  }
}

// The filtered rows weighted 3:1 toward the row at the pointer.
TARVEX_TARGET_NEON void ScaleRowDown34_0_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 48, src_ptr += 64) {
    const uint8x16x3_t s = Filter34(src_ptr), t = Filter34(src_ptr + src_stride);
    const uint8x16x3_t out = {{ThreeToOne(s.val[0], t.val[0]), ThreeToOne(s.val[1], t.val[1]),
                               ThreeToOne(s.val[2], t.val[2])}};
    vst3q_u8(dst + x, out);
  }
}

// 1:1: (2h + 2h' + 2) >> 2 is the rounded mean.
TARVEX_TARGET_NEON void ScaleRowDown34_1_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 48, src_ptr += 64) {
    const uint8x16x3_t s = Filter34(src_ptr), t = Filter34(src_ptr + src_stride);
    const uint8x16x3_t out = {{vrhaddq_u8(s.val[0], t.val[0]), vrhaddq_u8(s.val[1], t.val[1]),
                               vrhaddq_u8(s.val[2], t.val[2])}};
    vst3q_u8(dst + x, out);
  }
}

// ---- Planes, 3/8: 24 outputs from 64 source bytes a step -------------------------------------

// s0, s3, s6 of every 8.
TARVEX_TARGET_NEON void ScaleRowDown38_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                            uint8_t* dst, int dst_width) {
  (void)src_stride;
  static const uint8_t kPicks[24] = {0,  3,  6,  8,  11, 14, 16, 19, 22, 24, 27, 30,
                                     32, 35, 38, 40, 43, 46, 48, 51, 54, 56, 59, 62};
  const uint8x16_t first = vld1q_u8(kPicks);
  const uint8x8_t rest = vld1_u8(kPicks + 16);
  for (ptrdiff_t x = 0; x < dst_width; x += 24, src_ptr += 64) {
    const uint8x16x4_t s = {{vld1q_u8(src_ptr), vld1q_u8(src_ptr + 16), vld1q_u8(src_ptr + 32),
                             vld1q_u8(src_ptr + 48)}};
    vst1q_u8(dst + x, vqtbl4q_u8(s, first));
    vst1_u8(dst + x + 16, vqtbl4_u8(s, rest));
  }
}

// Columns 0-2 and 3-5 over three rows times 65536 / 9, columns 6-7 times 65536 / 6.
TARVEX_TARGET_NEON void ScaleRowDown38_3_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 24, src_ptr += 64) {
    const uint16x8x3_t sums = GroupSums38<3>(src_ptr, src_stride);
    const uint8x8x3_t out = {{TimesReciprocal(sums.val[0], 7281),
                              TimesReciprocal(sums.val[1], 7281),
                              TimesReciprocal(sums.val[2], 10922)}};
    vst3_u8(dst + x, out);
  }
}

// Columns 0-2 and 3-5 over two rows times 65536 / 6, columns 6-7 divided by 4.
TARVEX_TARGET_NEON void ScaleRowDown38_2_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                  uint8_t* dst, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; x += 24, src_ptr += 64) {
    const uint16x8x3_t sums = GroupSums38<2>(src_ptr, src_stride);
    const uint8x8x3_t out = {{TimesReciprocal(sums.val[0], 10922),
                              TimesReciprocal(sums.val[1], 10922), vshrn_n_u16(sums.val[2], 2)}};
    vst3_u8(dst + x, out);
  }
}

// ---- Interleaved UV: 16 output pixels a step ---------------------------------------------------

// Per channel (the 2x2 block's sum + 2) >> 2.
TARVEX_TARGET_NEON void ScaleUVRowDown2Box_NEON(const uint8_t* src_uv, ptrdiff_t src_stride,
                                                uint8_t* dst_uv, int dst_width) {
  const uint8_t* t = src_uv + src_stride;
  for (ptrdiff_t x = 0; x < dst_width; x += 16) {
    const uint8_t* s = src_uv + 4 * x;
    const uint8_t* u = t + 4 * x;
    vst1q_u8(dst_uv + 2 * x, vcombine_u8(BoxUV4(vld1q_u8(s), vld1q_u8(u)),
                                         BoxUV4(vld1q_u8(s + 16), vld1q_u8(u + 16))));
    vst1q_u8(dst_uv + 2 * x + 16, vcombine_u8(BoxUV4(vld1q_u8(s + 32), vld1q_u8(u + 32)),
                                              BoxUV4(vld1q_u8(s + 48), vld1q_u8(u + 48))));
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
