// NEON kernels of the ARGB alpha operations, byte-identical to the reference: premultiplication
// and its undoing, blending, and the alpha moves, 16 pixels a step.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/planar_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// The reference's (c x 257 x a x 257) >> 24 in 16 bits: with X = c x a, that is
// (X + ((X + (X >> 9)) >> 7)) >> 8 for every byte pair (X x 513 >> 16 is (X + (X >> 9)) >> 7,
// and the low 16 bits of X x 513 never carry into the result). No sum exceeds 65534.
TARVEX_TARGET_NEON inline uint8x8_t Attenuate8(uint8x8_t c, uint8x8_t a) {
  const uint16x8_t x = vmull_u8(c, a);
  const uint16x8_t h = vshrq_n_u16(vsraq_n_u16(x, x, 9), 7);
  return vshrn_n_u16(vaddq_u16(x, h), 8);
}
TARVEX_TARGET_NEON inline uint8x16_t Attenuate(uint8x16_t c, uint8x16_t a) {
  return vcombine_u8(Attenuate8(vget_low_u8(c), vget_low_u8(a)),
                     Attenuate8(vget_high_u8(c), vget_high_u8(a)));
}


// The 8.8 reciprocals of fixed_invtbl8 as byte tables: the low and the high bytes of each
// entry, in four tables of 64 for the four-register lookups.
struct Reciprocals {
  uint8x16x4_t lo[4], hi[4];
};
TARVEX_TARGET_NEON inline Reciprocals LoadReciprocals() {
  Reciprocals t;
  const uint8_t* entries = reinterpret_cast<const uint8_t*>(fixed_invtbl8);
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 4; ++j) {
      const uint8x16x4_t e = vld4q_u8(entries + 4 * (64 * k + 16 * j));  // little-endian
      t.lo[k].val[j] = e.val[0];
      t.hi[k].val[j] = e.val[1];
    }
  }
  return t;
}
// table[a] for 16 indices: indices outside a table's 64 leave the lane as it was.
TARVEX_TARGET_NEON inline uint8x16_t Lookup(const uint8x16x4_t (&table)[4], uint8x16_t a) {
  uint8x16_t r = vqtbl4q_u8(table[0], a);
  r = vqtbx4q_u8(r, table[1], vsubq_u8(a, vdupq_n_u8(64)));
  r = vqtbx4q_u8(r, table[2], vsubq_u8(a, vdupq_n_u8(128)));
  return vqtbx4q_u8(r, table[3], vsubq_u8(a, vdupq_n_u8(192)));
}
// min((c x r) >> 8, 255) with r = hi x 256 + lo: c x hi + ((c x lo) >> 8), which is at most
// 65279, saturated to a byte.
TARVEX_TARGET_NEON inline uint8x8_t Unattenuate8(uint8x8_t c, uint8x8_t lo, uint8x8_t hi) {
  return vqmovn_u16(vaddw_u8(vmull_u8(c, hi), vshrn_n_u16(vmull_u8(c, lo), 8)));
}
TARVEX_TARGET_NEON inline uint8x16_t Unattenuate(uint8x16_t c, uint8x16_t lo, uint8x16_t hi) {
  return vcombine_u8(Unattenuate8(vget_low_u8(c), vget_low_u8(lo), vget_low_u8(hi)),
                     Unattenuate8(vget_high_u8(c), vget_high_u8(lo), vget_high_u8(hi)));
}

// min(s + ((d x (256 - a)) >> 8), 255): d x (256 - a) is d x 256 - d x a, at most 65280.
TARVEX_TARGET_NEON inline uint8x8_t Over8(uint8x8_t s, uint8x8_t d, uint8x8_t a) {
  return vqadd_u8(s, vshrn_n_u16(vsubq_u16(vshll_n_u8(d, 8), vmull_u8(d, a)), 8));
}
TARVEX_TARGET_NEON inline uint8x16_t Over(uint8x16_t s, uint8x16_t d, uint8x16_t a) {
  return vcombine_u8(Over8(vget_low_u8(s), vget_low_u8(d), vget_low_u8(a)),
                     Over8(vget_high_u8(s), vget_high_u8(d), vget_high_u8(a)));
}

// (s0 x a + s1 x (255 - a) + 255) >> 8: at most 65280.
TARVEX_TARGET_NEON inline uint8x8_t Mix8(uint8x8_t s0, uint8x8_t s1, uint8x8_t a) {
  const uint16x8_t sum = vmlal_u8(vmull_u8(s0, a), s1, vmvn_u8(a));
  return vshrn_n_u16(vaddq_u16(sum, vdupq_n_u16(255)), 8);
}

}  // namespace

extern "C" {

// 16 pixels a step; alpha is kept.
TARVEX_TARGET_NEON void ARGBAttenuateRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb,
                                              int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    p.val[0] = Attenuate(p.val[0], p.val[3]);
    p.val[1] = Attenuate(p.val[1], p.val[3]);
    p.val[2] = Attenuate(p.val[2], p.val[3]);
    vst4q_u8(dst_argb + 4 * x, p);
  }
}

TARVEX_TARGET_NEON void ARGBUnattenuateRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb,
                                                int width) {
  const Reciprocals t = LoadReciprocals();
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const uint8x16_t lo = Lookup(t.lo, p.val[3]), hi = Lookup(t.hi, p.val[3]);
    p.val[0] = Unattenuate(p.val[0], lo, hi);
    p.val[1] = Unattenuate(p.val[1], lo, hi);
    p.val[2] = Unattenuate(p.val[2], lo, hi);
    vst4q_u8(dst_argb + 4 * x, p);
  }
}

// The first image over the second by the first's alpha; the result is opaque. Any width:
// GetARGBBlend hands the row to callers, so the reference finishes what whole steps leave.
TARVEX_TARGET_NEON void ARGBBlendRow_NEON(const uint8_t* src_argb, const uint8_t* src_argb1,
                                          uint8_t* dst_argb, int width) {
  ptrdiff_t x = 0;
  for (; x + 16 <= width; x += 16) {
    const uint8x16x4_t s = vld4q_u8(src_argb + 4 * x);
    const uint8x16x4_t d = vld4q_u8(src_argb1 + 4 * x);
    const uint8x16x4_t out = {{Over(s.val[0], d.val[0], s.val[3]),
                               Over(s.val[1], d.val[1], s.val[3]),
                               Over(s.val[2], d.val[2], s.val[3]), vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, out);
  }
  if (x < width) {
    ARGBBlendRow_C(src_argb + 4 * x, src_argb1 + 4 * x, dst_argb + 4 * x,
                   width - static_cast<int>(x));
  }
}

TARVEX_TARGET_NEON void BlendPlaneRow_NEON(const uint8_t* src0, const uint8_t* src1,
                                           const uint8_t* alpha, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16_t s0 = vld1q_u8(src0 + x), s1 = vld1q_u8(src1 + x), a = vld1q_u8(alpha + x);
    vst1q_u8(dst + x, vcombine_u8(Mix8(vget_low_u8(s0), vget_low_u8(s1), vget_low_u8(a)),
                                  Mix8(vget_high_u8(s0), vget_high_u8(s1), vget_high_u8(a))));
  }
}

// The alpha moves keep every other byte of their destination.
TARVEX_TARGET_NEON void ARGBCopyAlphaRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb,
                                              int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16x4_t d = vld4q_u8(dst_argb + 4 * x);
    d.val[3] = vld4q_u8(src_argb + 4 * x).val[3];
    vst4q_u8(dst_argb + 4 * x, d);
  }
}

TARVEX_TARGET_NEON void ARGBExtractAlphaRow_NEON(const uint8_t* src_argb, uint8_t* dst_a,
                                                 int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {  // two loads in flight
    vst1q_u8(dst_a + x, vld4q_u8(src_argb + 4 * x).val[3]);
    vst1q_u8(dst_a + x + 16, vld4q_u8(src_argb + 4 * x + 64).val[3]);
  }
}

TARVEX_TARGET_NEON void ARGBCopyYToAlphaRow_NEON(const uint8_t* src_y, uint8_t* dst_argb,
                                                 int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16x4_t d = vld4q_u8(dst_argb + 4 * x);
    d.val[3] = vld1q_u8(src_y + x);
    vst4q_u8(dst_argb + 4 * x, d);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
