// NEON mirrors and transposes, byte-identical to the reference: row mirrors of bytes, UV pairs
// (also split into two planes), 3-byte and 4-byte pixels, and the transposes of 8-row strips of
// bytes, UV pairs and 4-byte pixels.
#include <stddef.h>
#include <stdint.h>

#include "core/arm_target.h"
#include "tarvex/rows/rotate_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// The 16 bytes reversed in units of 1, 2 or 4 bytes.
TARVEX_TARGET_NEON inline uint8x16_t Reverse1(uint8x16_t v) {
  const uint8x16_t r = vrev64q_u8(v);
  return vextq_u8(r, r, 8);
}
TARVEX_TARGET_NEON inline uint8x16_t Reverse2(uint8x16_t v) {
  const uint8x16_t r = vreinterpretq_u8_u16(vrev64q_u16(vreinterpretq_u16_u8(v)));
  return vextq_u8(r, r, 8);
}
TARVEX_TARGET_NEON inline uint8x16_t Reverse4(uint8x16_t v) {
  const uint8x16_t r = vreinterpretq_u8_u32(vrev64q_u32(vreinterpretq_u32_u8(v)));
  return vextq_u8(r, r, 8);
}

// dst bytes [x, x + 32) from the reversed source bytes [bytes - x - 32, bytes - x).
template <uint8x16_t (*Reverse)(uint8x16_t)>
TARVEX_TARGET_NEON inline void MirrorBytes(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
  for (ptrdiff_t x = 0; x < bytes; x += 32) {
    const uint8_t* s = src + bytes - x - 32;
    const uint8x16_t lo = vld1q_u8(s), hi = vld1q_u8(s + 16);
    vst1q_u8(dst + x, Reverse(hi));
    vst1q_u8(dst + x + 16, Reverse(lo));
  }
}

// Eight rows of 16 bytes, transposed as two 8 x 8 blocks side by side: column k of the rows in
// the low half of c[k] and column 8 + k in its high half. Written out in full so that the
// compiler keeps every row in a register.
struct Strip16 {
  uint8x16_t c[8];
};

TARVEX_TARGET_NEON inline uint16x8_t Trn1x16(uint8x16_t a, uint8x16_t b) {
  return vtrn1q_u16(vreinterpretq_u16_u8(a), vreinterpretq_u16_u8(b));
}
TARVEX_TARGET_NEON inline uint16x8_t Trn2x16(uint8x16_t a, uint8x16_t b) {
  return vtrn2q_u16(vreinterpretq_u16_u8(a), vreinterpretq_u16_u8(b));
}
TARVEX_TARGET_NEON inline uint8x16_t Trn1x32(uint16x8_t a, uint16x8_t b) {
  return vreinterpretq_u8_u32(vtrn1q_u32(vreinterpretq_u32_u16(a), vreinterpretq_u32_u16(b)));
}
TARVEX_TARGET_NEON inline uint8x16_t Trn2x32(uint16x8_t a, uint16x8_t b) {
  return vreinterpretq_u8_u32(vtrn2q_u32(vreinterpretq_u32_u16(a), vreinterpretq_u32_u16(b)));
}

TARVEX_TARGET_NEON inline Strip16 Transpose8x16(uint8x16_t r0, uint8x16_t r1, uint8x16_t r2,
                                               uint8x16_t r3, uint8x16_t r4, uint8x16_t r5,
                                               uint8x16_t r6, uint8x16_t r7) {
  // Bytes of row pairs, then 16-bit pairs of row quads, then 32-bit halves of the eight rows.
  const uint8x16_t b0 = vtrn1q_u8(r0, r1), b1 = vtrn2q_u8(r0, r1);
  const uint8x16_t b2 = vtrn1q_u8(r2, r3), b3 = vtrn2q_u8(r2, r3);
  const uint8x16_t b4 = vtrn1q_u8(r4, r5), b5 = vtrn2q_u8(r4, r5);
  const uint8x16_t b6 = vtrn1q_u8(r6, r7), b7 = vtrn2q_u8(r6, r7);
  const uint16x8_t c0 = Trn1x16(b0, b2), c2 = Trn2x16(b0, b2);
  const uint16x8_t c1 = Trn1x16(b1, b3), c3 = Trn2x16(b1, b3);
  const uint16x8_t c4 = Trn1x16(b4, b6), c6 = Trn2x16(b4, b6);
  const uint16x8_t c5 = Trn1x16(b5, b7), c7 = Trn2x16(b5, b7);
  return {{Trn1x32(c0, c4), Trn1x32(c1, c5), Trn1x32(c2, c6), Trn1x32(c3, c7), Trn2x32(c0, c4),
           Trn2x32(c1, c5), Trn2x32(c2, c6), Trn2x32(c3, c7)}};
}

// Columns 0 ... 15 of a transposed strip to destination rows 0 ... 15.
TARVEX_TARGET_NEON inline void StoreColumns16(const Strip16& t, uint8_t* dst,
                                              ptrdiff_t dst_stride) {
  uint8_t* lo = dst;
  uint8_t* hi = dst + 8 * dst_stride;
  vst1_u8(lo, vget_low_u8(t.c[0]));
  vst1_u8(hi, vget_high_u8(t.c[0]));
  vst1_u8(lo + dst_stride, vget_low_u8(t.c[1]));
  vst1_u8(hi + dst_stride, vget_high_u8(t.c[1]));
  vst1_u8(lo + 2 * dst_stride, vget_low_u8(t.c[2]));
  vst1_u8(hi + 2 * dst_stride, vget_high_u8(t.c[2]));
  vst1_u8(lo + 3 * dst_stride, vget_low_u8(t.c[3]));
  vst1_u8(hi + 3 * dst_stride, vget_high_u8(t.c[3]));
  vst1_u8(lo + 4 * dst_stride, vget_low_u8(t.c[4]));
  vst1_u8(hi + 4 * dst_stride, vget_high_u8(t.c[4]));
  vst1_u8(lo + 5 * dst_stride, vget_low_u8(t.c[5]));
  vst1_u8(hi + 5 * dst_stride, vget_high_u8(t.c[5]));
  vst1_u8(lo + 6 * dst_stride, vget_low_u8(t.c[6]));
  vst1_u8(hi + 6 * dst_stride, vget_high_u8(t.c[6]));
  vst1_u8(lo + 7 * dst_stride, vget_low_u8(t.c[7]));
  vst1_u8(hi + 7 * dst_stride, vget_high_u8(t.c[7]));
}

// Four rows of four 4-byte pixels, transposed: column k of the rows in c[k].
struct Block4 {
  uint8x16_t c[4];
};

TARVEX_TARGET_NEON inline Block4 Transpose4x4(const uint8_t* s, ptrdiff_t stride) {
  const uint32x4_t r0 = vreinterpretq_u32_u8(vld1q_u8(s));
  const uint32x4_t r1 = vreinterpretq_u32_u8(vld1q_u8(s + stride));
  const uint32x4_t r2 = vreinterpretq_u32_u8(vld1q_u8(s + 2 * stride));
  const uint32x4_t r3 = vreinterpretq_u32_u8(vld1q_u8(s + 3 * stride));
  const uint64x2_t t0 = vreinterpretq_u64_u32(vtrn1q_u32(r0, r1));
  const uint64x2_t t1 = vreinterpretq_u64_u32(vtrn2q_u32(r0, r1));
  const uint64x2_t t2 = vreinterpretq_u64_u32(vtrn1q_u32(r2, r3));
  const uint64x2_t t3 = vreinterpretq_u64_u32(vtrn2q_u32(r2, r3));
  return {{vreinterpretq_u8_u64(vtrn1q_u64(t0, t2)), vreinterpretq_u8_u64(vtrn1q_u64(t1, t3)),
           vreinterpretq_u8_u64(vtrn2q_u64(t0, t2)), vreinterpretq_u8_u64(vtrn2q_u64(t1, t3))}};
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void MirrorRow_NEON(const uint8_t* src, uint8_t* dst, int width) {
  MirrorBytes<Reverse1>(src, dst, width);
}

TARVEX_TARGET_NEON void MirrorUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_uv, int width) {
  MirrorBytes<Reverse2>(src_uv, dst_uv, 2 * static_cast<ptrdiff_t>(width));
}

TARVEX_TARGET_NEON void ARGBMirrorRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb,
                                           int width) {
  MirrorBytes<Reverse4>(src_argb, dst_argb, 4 * static_cast<ptrdiff_t>(width));
}

// U[i] and V[i] from source pair width - 1 - i, 16 pairs a step.
TARVEX_TARGET_NEON void MirrorSplitUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_u,
                                              uint8_t* dst_v, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x2_t p = vld2q_u8(src_uv + 2 * (width - x - 16));
    vst1q_u8(dst_u + x, Reverse1(p.val[0]));
    vst1q_u8(dst_v + x, Reverse1(p.val[1]));
  }
}

// 3-byte pixels, 16 a step: the three-way load parts the channels, each reversed.
TARVEX_TARGET_NEON void RGB24MirrorRow_NEON(const uint8_t* src_rgb24, uint8_t* dst_rgb24,
                                            int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = vld3q_u8(src_rgb24 + 3 * (width - x - 16));
    const uint8x16x3_t r = {{Reverse1(p.val[0]), Reverse1(p.val[1]), Reverse1(p.val[2])}};
    vst3q_u8(dst_rgb24 + 3 * x, r);
  }
}

// 16 columns a step: two 8 x 8 byte blocks side by side.
TARVEX_TARGET_NEON void TransposeWx8_NEON(const uint8_t* src, int src_stride, uint8_t* dst,
                                          int dst_stride, int width) {
  const ptrdiff_t ss = src_stride;
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8_t* s = src + x;
    const Strip16 t = Transpose8x16(vld1q_u8(s), vld1q_u8(s + ss), vld1q_u8(s + 2 * ss),
                                    vld1q_u8(s + 3 * ss), vld1q_u8(s + 4 * ss),
                                    vld1q_u8(s + 5 * ss), vld1q_u8(s + 6 * ss),
                                    vld1q_u8(s + 7 * ss));
    StoreColumns16(t, dst + x * dst_stride, dst_stride);
  }
}

// 16 UV pairs a step: the two-way load parts U from V, then each is transposed as bytes.
TARVEX_TARGET_NEON void TransposeUVWx8_NEON(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                            int dst_stride_a, uint8_t* dst_b, int dst_stride_b,
                                            int width) {
  const ptrdiff_t ss = src_stride;
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8_t* s = src + 2 * x;
    const uint8x16x2_t p0 = vld2q_u8(s), p1 = vld2q_u8(s + ss), p2 = vld2q_u8(s + 2 * ss);
    const uint8x16x2_t p3 = vld2q_u8(s + 3 * ss), p4 = vld2q_u8(s + 4 * ss);
    const uint8x16x2_t p5 = vld2q_u8(s + 5 * ss), p6 = vld2q_u8(s + 6 * ss);
    const uint8x16x2_t p7 = vld2q_u8(s + 7 * ss);
    StoreColumns16(Transpose8x16(p0.val[0], p1.val[0], p2.val[0], p3.val[0], p4.val[0],
                                 p5.val[0], p6.val[0], p7.val[0]),
                   dst_a + x * dst_stride_a, dst_stride_a);
    StoreColumns16(Transpose8x16(p0.val[1], p1.val[1], p2.val[1], p3.val[1], p4.val[1],
                                 p5.val[1], p6.val[1], p7.val[1]),
                   dst_b + x * dst_stride_b, dst_stride_b);
  }
}

// 4 pixel columns a step: two 4 x 4 blocks of 4-byte pixels (rows 0-3 and 4-7).
TARVEX_TARGET_NEON void TransposeARGBWx8_NEON(const uint8_t* src, int src_stride, uint8_t* dst,
                                              int dst_stride, int width) {
  const ptrdiff_t ss = src_stride, ds = dst_stride;
  for (ptrdiff_t x = 0; x < width; x += 4) {
    const Block4 upper = Transpose4x4(src + 4 * x, ss);
    const Block4 lower = Transpose4x4(src + 4 * ss + 4 * x, ss);
    uint8_t* d = dst + x * ds;
    vst1q_u8(d, upper.c[0]);
    vst1q_u8(d + 16, lower.c[0]);
    vst1q_u8(d + ds, upper.c[1]);
    vst1q_u8(d + ds + 16, lower.c[1]);
    vst1q_u8(d + 2 * ds, upper.c[2]);
    vst1q_u8(d + 2 * ds + 16, lower.c[2]);
    vst1q_u8(d + 3 * ds, upper.c[3]);
    vst1q_u8(d + 3 * ds + 16, lower.c[3]);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
