// NEON kernels: ARGB to and from the 10-bit (AR30, AB30) and 16-bit (AR64, AB64) layouts, and
// the dithered RGB565 packing, 16 pixels a step, byte-identical to the reference.
//
// A 32-bit AR30 pixel is handled as its two 16-bit halves (the structured loads and stores of
// halfwords part and join them), so every field is placed with 16-bit shift-and-insert.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/packed_rgb_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// (v << 2) | (v >> 6): 8 bits to 10, the top bits repeated below.
TARVEX_TARGET_NEON inline uint16x8_t Widen10(uint8x8_t v) {
  return vorrq_u16(vshll_n_u8(v, 2), vmovl_u8(vshr_n_u8(v, 6)));
}

// 8 pixels as AR30: blue in bits 0-9, green 10-19, red 20-29, the top 2 bits of alpha above.
TARVEX_TARGET_NEON inline void StoreAR30(uint8x8_t b, uint8x8_t g, uint8x8_t r, uint8x8_t a,
                                         uint8_t* dst) {
  const uint16x8_t g10 = Widen10(g);
  uint16x8x2_t halves;
  halves.val[0] = vsliq_n_u16(Widen10(b), g10, 10);  // b | g << 10, low 16 bits
  const uint16x8_t high = vsliq_n_u16(vshrq_n_u16(g10, 6), Widen10(r), 4);
  halves.val[1] = vsliq_n_u16(high, vmovl_u8(vshr_n_u8(a, 6)), 14);
  vst2q_u16(reinterpret_cast<uint16_t*>(dst), halves);
}

template <int kB, int kG, int kR>
TARVEX_TARGET_NEON inline void ToAR30Row(const uint8_t* src, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src + 4 * x);
    StoreAR30(vget_low_u8(p.val[kB]), vget_low_u8(p.val[kG]), vget_low_u8(p.val[kR]),
              vget_low_u8(p.val[3]), dst + 4 * x);
    StoreAR30(vget_high_u8(p.val[kB]), vget_high_u8(p.val[kG]), vget_high_u8(p.val[kR]),
              vget_high_u8(p.val[3]), dst + 4 * x + 32);
  }
}

// The channels of 8 AR30 pixels: the top 8 bits of each 10-bit field, alpha x 85.
struct Channels8 {
  uint8x8_t b, g, r, a;
};
TARVEX_TARGET_NEON inline Channels8 LoadAR30(const uint8_t* src) {
  const uint16x8x2_t w = vld2q_u16(reinterpret_cast<const uint16_t*>(src));
  return Channels8{vshrn_n_u16(w.val[0], 2),
                   vmovn_u16(vsliq_n_u16(vshrq_n_u16(w.val[0], 12), w.val[1], 4)),
                   vshrn_n_u16(w.val[1], 6),
                   vmul_u8(vmovn_u16(vshrq_n_u16(w.val[1], 14)), vdup_n_u8(85))};
}

template <bool kSwapRedBlue>
TARVEX_TARGET_NEON inline void FromAR30Row(const uint8_t* src, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Channels8 lo = LoadAR30(src + 4 * x);
    const Channels8 hi = LoadAR30(src + 4 * x + 32);
    const uint8x16_t b = vcombine_u8(lo.b, hi.b), r = vcombine_u8(lo.r, hi.r);
    uint8x16x4_t out;
    out.val[0] = kSwapRedBlue ? r : b;
    out.val[1] = vcombine_u8(lo.g, hi.g);
    out.val[2] = kSwapRedBlue ? b : r;
    out.val[3] = vcombine_u8(lo.a, hi.a);
    vst4q_u8(dst + 4 * x, out);
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void ARGBToAR30Row_NEON(const uint8_t* src_argb, uint8_t* dst_ar30,
                                           int width) {
  ToAR30Row<0, 1, 2>(src_argb, dst_ar30, width);
}
TARVEX_TARGET_NEON void ABGRToAR30Row_NEON(const uint8_t* src_abgr, uint8_t* dst_ar30,
                                           int width) {
  ToAR30Row<2, 1, 0>(src_abgr, dst_ar30, width);
}

TARVEX_TARGET_NEON void AR30ToARGBRow_NEON(const uint8_t* src_ar30, uint8_t* dst_argb,
                                           int width) {
  FromAR30Row<false>(src_ar30, dst_argb, width);
}
TARVEX_TARGET_NEON void AR30ToABGRRow_NEON(const uint8_t* src_ar30, uint8_t* dst_abgr,
                                           int width) {
  FromAR30Row<true>(src_ar30, dst_abgr, width);
}

// The blue and red 10-bit fields exchanged, green and alpha kept.
TARVEX_TARGET_NEON void AR30ToAB30Row_NEON(const uint8_t* src_ar30, uint8_t* dst_ab30,
                                           int width) {
  const uint32x4_t keep = vdupq_n_u32(0xC00FFC00u), field = vdupq_n_u32(0x3FF);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint32x4x4_t w = vld1q_u32_x4(reinterpret_cast<const uint32_t*>(src_ar30 + 4 * x));
    uint32x4x4_t out;
    for (int i = 0; i < 4; ++i) {
      const uint32x4_t moved = vorrq_u32(vshlq_n_u32(vandq_u32(w.val[i], field), 20),
                                         vandq_u32(vshrq_n_u32(w.val[i], 20), field));
      out.val[i] = vorrq_u32(vandq_u32(w.val[i], keep), moved);
    }
    vst1q_u32_x4(reinterpret_cast<uint32_t*>(dst_ab30 + 4 * x), out);
  }
}

// The top byte of every halfword.
TARVEX_TARGET_NEON void AR64ToARGBRow_NEON(const uint16_t* src_ar64, uint8_t* dst_argb,
                                           int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t a = vld1q_u8_x4(reinterpret_cast<const uint8_t*>(src_ar64 + 4 * x));
    const uint8x16x4_t b = vld1q_u8_x4(reinterpret_cast<const uint8_t*>(src_ar64 + 4 * x + 32));
    const uint8x16x4_t out = {{vuzp2q_u8(a.val[0], a.val[1]), vuzp2q_u8(a.val[2], a.val[3]),
                               vuzp2q_u8(b.val[0], b.val[1]), vuzp2q_u8(b.val[2], b.val[3])}};
    vst1q_u8_x4(dst_argb + 4 * x, out);
  }
}

// R, G, B, A halfwords to B, G, R, A bytes.
TARVEX_TARGET_NEON void AB64ToARGBRow_NEON(const uint16_t* src_ab64, uint8_t* dst_argb,
                                           int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint16x8x4_t lo = vld4q_u16(src_ab64 + 4 * x);
    const uint16x8x4_t hi = vld4q_u16(src_ab64 + 4 * x + 32);
    uint8x16x4_t out;
    out.val[0] = vcombine_u8(vshrn_n_u16(lo.val[2], 8), vshrn_n_u16(hi.val[2], 8));
    out.val[1] = vcombine_u8(vshrn_n_u16(lo.val[1], 8), vshrn_n_u16(hi.val[1], 8));
    out.val[2] = vcombine_u8(vshrn_n_u16(lo.val[0], 8), vshrn_n_u16(hi.val[0], 8));
    out.val[3] = vcombine_u8(vshrn_n_u16(lo.val[3], 8), vshrn_n_u16(hi.val[3], 8));
    vst4q_u8(dst_argb + 4 * x, out);
  }
}

// A byte stored twice side by side is the halfword v x 257: the two-way store of a register
// with itself writes the AR64 row straight from the ARGB bytes.
TARVEX_TARGET_NEON void ARGBToAR64Row_NEON(const uint8_t* src_argb, uint16_t* dst_ar64,
                                           int width) {
  uint8_t* dst = reinterpret_cast<uint8_t*>(dst_ar64);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld1q_u8_x4(src_argb + 4 * x);
    for (int i = 0; i < 4; ++i, dst += 32) {
      const uint8x16x2_t twice = {{p.val[i], p.val[i]}};
      vst2q_u8(dst, twice);
    }
  }
}

// Each pixel's bytes reordered to R, G, B, A, then stored twice side by side as for AR64.
TARVEX_TARGET_NEON void ARGBToAB64Row_NEON(const uint8_t* src_argb, uint16_t* dst_ab64,
                                           int width) {
  static const uint8_t kToRgba[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};
  const uint8x16_t order = vld1q_u8(kToRgba);
  uint8_t* dst = reinterpret_cast<uint8_t*>(dst_ab64);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld1q_u8_x4(src_argb + 4 * x);
    for (int i = 0; i < 4; ++i, dst += 32) {
      const uint8x16_t rgba = vqtbl1q_u8(p.val[i], order);
      const uint8x16x2_t twice = {{rgba, rgba}};
      vst2q_u8(dst, twice);
    }
  }
}

// Each channel plus its pixel's dither byte (the bytes of dither4 in turn, from the low one),
// saturated, then packed as RGB565 with shift-and-insert. The step is a multiple of 4, so the
// pattern starts at byte 0 in every step.
TARVEX_TARGET_NEON void ARGBToRGB565DitherRow_NEON(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                                   uint32_t dither4, int width) {
  const uint8x16_t d = vreinterpretq_u8_u32(vdupq_n_u32(dither4));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const uint8x16_t b = vqaddq_u8(p.val[0], d), g = vqaddq_u8(p.val[1], d);
    const uint8x16_t r = vqaddq_u8(p.val[2], d);
    uint16x8_t lo = vshll_n_u8(vget_low_u8(r), 8);
    uint16x8_t hi = vshll_high_n_u8(r, 8);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(g), 8), 5);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(g, 8), 5);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(b), 8), 11);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(b, 8), 11);
    vst1q_u8(dst_rgb565 + 2 * x, vreinterpretq_u8_u16(lo));
    vst1q_u8(dst_rgb565 + 2 * x + 16, vreinterpretq_u8_u16(hi));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
