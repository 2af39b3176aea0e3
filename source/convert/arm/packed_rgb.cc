// NEON kernels: packed RGB layouts (RGB24, RAW, RGB565, ARGB1555, ARGB4444) to and from ARGB,
// 16 pixels a step, byte-identical to the reference. The structured loads and stores part and
// join the channels; the 16-bit layouts are taken apart with narrowing shifts and built with
// shift-and-insert, which keep exactly the bits the reference keeps.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/packed_rgb_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// 5-bit and 6-bit fields to 8 bits: the top bits repeated below, (x << 3) | (x >> 2) and
// (x << 2) | (x >> 4); 4-bit fields times 17.
TARVEX_TARGET_NEON inline uint8x16_t Widen5(uint8x16_t x) {
  return vsliq_n_u8(vshrq_n_u8(x, 2), x, 3);
}
TARVEX_TARGET_NEON inline uint8x16_t Widen6(uint8x16_t x) {
  return vsliq_n_u8(vshrq_n_u8(x, 4), x, 2);
}
TARVEX_TARGET_NEON inline uint8x16_t Widen4(uint8x16_t x) { return vsliq_n_u8(x, x, 4); }

// The low and high bytes of 16 little-endian 16-bit pixels.
struct Halves {
  uint8x16_t lo, hi;
};
TARVEX_TARGET_NEON inline Halves Load16Bit(const uint8_t* src) {
  const uint8x16x2_t v = vld2q_u8(src);
  return Halves{v.val[0], v.val[1]};
}

// 16 pixels of 16 bits, little-endian.
TARVEX_TARGET_NEON inline void Store16Bit(uint16x8_t lo, uint16x8_t hi, uint8_t* dst) {
  vst1q_u8(dst, vreinterpretq_u8_u16(lo));
  vst1q_u8(dst + 16, vreinterpretq_u8_u16(hi));
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void RGB24ToARGBRow_NEON(const uint8_t* src_rgb24, uint8_t* dst_argb,
                                            int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = vld3q_u8(src_rgb24 + 3 * x);
    const uint8x16x4_t argb = {{p.val[0], p.val[1], p.val[2], vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

TARVEX_TARGET_NEON void RAWToARGBRow_NEON(const uint8_t* src_raw, uint8_t* dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = vld3q_u8(src_raw + 3 * x);  // R, G, B
    const uint8x16x4_t argb = {{p.val[2], p.val[1], p.val[0], vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

TARVEX_TARGET_NEON void RAWToRGBARow_NEON(const uint8_t* src_raw, uint8_t* dst_rgba, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = vld3q_u8(src_raw + 3 * x);
    const uint8x16x4_t rgba = {{vdupq_n_u8(255), p.val[2], p.val[1], p.val[0]}};
    vst4q_u8(dst_rgba + 4 * x, rgba);
  }
}

TARVEX_TARGET_NEON void RAWToRGB24Row_NEON(const uint8_t* src_raw, uint8_t* dst_rgb24, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = vld3q_u8(src_raw + 3 * x);
    const uint8x16x3_t bgr = {{p.val[2], p.val[1], p.val[0]}};
    vst3q_u8(dst_rgb24 + 3 * x, bgr);
  }
}

// B in bits 0-4, G in 5-10, R in 11-15.
TARVEX_TARGET_NEON void RGB565ToARGBRow_NEON(const uint8_t* src_rgb565, uint8_t* dst_argb,
                                             int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Halves w = Load16Bit(src_rgb565 + 2 * x);
    const uint8x16_t b = vandq_u8(w.lo, vdupq_n_u8(0x1F));
    const uint8x16_t g = vsliq_n_u8(vshrq_n_u8(w.lo, 5), vandq_u8(w.hi, vdupq_n_u8(0x07)), 3);
    const uint8x16_t r = vshrq_n_u8(w.hi, 3);
    const uint8x16x4_t argb = {{Widen5(b), Widen6(g), Widen5(r), vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

// B in bits 0-4, G in 5-9, R in 10-14, alpha bit 15.
TARVEX_TARGET_NEON void ARGB1555ToARGBRow_NEON(const uint8_t* src_argb1555, uint8_t* dst_argb,
                                               int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Halves w = Load16Bit(src_argb1555 + 2 * x);
    const uint8x16_t b = vandq_u8(w.lo, vdupq_n_u8(0x1F));
    const uint8x16_t g = vsliq_n_u8(vshrq_n_u8(w.lo, 5), vandq_u8(w.hi, vdupq_n_u8(0x03)), 3);
    const uint8x16_t r = vandq_u8(vshrq_n_u8(w.hi, 2), vdupq_n_u8(0x1F));
    const uint8x16_t a = vreinterpretq_u8_s8(vshrq_n_s8(vreinterpretq_s8_u8(w.hi), 7));
    const uint8x16x4_t argb = {{Widen5(b), Widen5(g), Widen5(r), a}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

// Four nibbles B, G, R, A from the low bits up.
TARVEX_TARGET_NEON void ARGB4444ToARGBRow_NEON(const uint8_t* src_argb4444, uint8_t* dst_argb,
                                               int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Halves w = Load16Bit(src_argb4444 + 2 * x);
    const uint8x16_t low4 = vdupq_n_u8(0x0F);
    const uint8x16x4_t argb = {{Widen4(vandq_u8(w.lo, low4)), Widen4(vshrq_n_u8(w.lo, 4)),
                                Widen4(vandq_u8(w.hi, low4)), Widen4(vshrq_n_u8(w.hi, 4))}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

TARVEX_TARGET_NEON void ARGBToRGB24Row_NEON(const uint8_t* src_argb, uint8_t* dst_rgb24,
                                            int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const uint8x16x3_t bgr = {{p.val[0], p.val[1], p.val[2]}};
    vst3q_u8(dst_rgb24 + 3 * x, bgr);
  }
}

TARVEX_TARGET_NEON void ARGBToRAWRow_NEON(const uint8_t* src_argb, uint8_t* dst_raw, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const uint8x16x3_t rgb = {{p.val[2], p.val[1], p.val[0]}};
    vst3q_u8(dst_raw + 3 * x, rgb);
  }
}

// (r >> 3) << 11 | (g >> 2) << 5 | b >> 3, joined with shift-and-insert: each step keeps the
// bits already placed above and inserts the next channel's top bits below them.
TARVEX_TARGET_NEON void ARGBToRGB565Row_NEON(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                             int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    uint16x8_t lo = vshll_n_u8(vget_low_u8(p.val[2]), 8);
    uint16x8_t hi = vshll_high_n_u8(p.val[2], 8);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(p.val[1]), 8), 5);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(p.val[1], 8), 5);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(p.val[0]), 8), 11);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(p.val[0], 8), 11);
    Store16Bit(lo, hi, dst_rgb565 + 2 * x);
  }
}

// (a >> 7) << 15 | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3.
TARVEX_TARGET_NEON void ARGBToARGB1555Row_NEON(const uint8_t* src_argb, uint8_t* dst_argb1555,
                                               int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    uint16x8_t lo = vshll_n_u8(vget_low_u8(p.val[3]), 8);
    uint16x8_t hi = vshll_high_n_u8(p.val[3], 8);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(p.val[2]), 8), 1);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(p.val[2], 8), 1);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(p.val[1]), 8), 6);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(p.val[1], 8), 6);
    lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(p.val[0]), 8), 11);
    hi = vsriq_n_u16(hi, vshll_high_n_u8(p.val[0], 8), 11);
    Store16Bit(lo, hi, dst_argb1555 + 2 * x);
  }
}

// (a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | b >> 4, built a byte at a time.
TARVEX_TARGET_NEON void ARGBToARGB4444Row_NEON(const uint8_t* src_argb, uint8_t* dst_argb4444,
                                               int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const uint8x16x2_t w = {{vsriq_n_u8(p.val[1], p.val[0], 4), vsriq_n_u8(p.val[3], p.val[2], 4)}};
    vst2q_u8(dst_argb4444 + 2 * x, w);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
