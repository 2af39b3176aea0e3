// Internal: the NEON arithmetic of the 8-bit YUV-to-RGB kernels.
//
// The same 16-bit steps as the x86 kernels, so every processor gives the same bytes: luma bytes
// doubled into words (y x 257) times the gain, high half, plus the bias (wrapping); each chroma
// term factor x (c - 128) exact in 16 bits (a product of at most 255 x 128); the green terms
// add with signed saturation; blue and red add to the luma, green subtracts, with signed
// saturation; shift by 6 and narrow with unsigned saturation. Saturation happens only where the
// reference clamps as well.
#ifndef TARVEX_SOURCE_CONVERT_ARM_YUV_NEON_H_
#define TARVEX_SOURCE_CONVERT_ARM_YUV_NEON_H_

#include <stdint.h>
#include <string.h>

#include "core/arm_target.h"
#include "tarvex/to_rgb.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace detail {
namespace yuv_neon {

// The factors the reference reads, broadcast; `*_bias` is -(factor x 128) modulo 2^16, so a
// widening multiply-add of the unsigned chroma byte gives factor x (c - 128).
struct Factors {
  uint8x8_t bu, gu, gv, rv;
  uint16x8_t bu_bias, gu_bias, gv_bias, rv_bias;
  uint16x8_t gain;
  int16x8_t bias;
};

// A caller's record need not be aligned: its bytes are read one field at a time.
TARVEX_TARGET_NEON inline Factors LoadFactors(const YuvMatrixConstants* m) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(m);
  uint16_t gain;
  int16_t bias;
  memcpy(&gain, p + 96, 2);
  memcpy(&bias, p + 128, 2);
  auto neg128 = [](uint8_t f) { return vdupq_n_u16(static_cast<uint16_t>(0u - f * 128u)); };
  return Factors{vdup_n_u8(p[0]),   vdup_n_u8(p[32]), vdup_n_u8(p[33]), vdup_n_u8(p[65]),
                 neg128(p[0]),      neg128(p[32]),    neg128(p[33]),    neg128(p[65]),
                 vdupq_n_u16(gain), vdupq_n_s16(bias)};
}

// High halves of the unsigned products of 8 words.
TARVEX_TARGET_NEON inline uint16x8_t MulHigh(uint16x8_t a, uint16x8_t b) {
  const uint32x4_t lo = vmull_u16(vget_low_u16(a), vget_low_u16(b));
  const uint32x4_t hi = vmull_high_u16(a, b);
  return vuzp2q_u16(vreinterpretq_u16_u32(lo), vreinterpretq_u16_u32(hi));
}

// Scaled luma (6 fraction bits) of 8 pixels from their luma words.
TARVEX_TARGET_NEON inline int16x8_t ScaledLuma(uint16x8_t y16, const Factors& f) {
  return vaddq_s16(vreinterpretq_s16_u16(MulHigh(y16, f.gain)), f.bias);
}

// factor x (c - 128) for the low and high 8 bytes of 16.
TARVEX_TARGET_NEON inline int16x8_t TermLow(uint8x16_t c, uint8x8_t factor,
                                            uint16x8_t factor_bias) {
  return vreinterpretq_s16_u16(vmlal_u8(factor_bias, vget_low_u8(c), factor));
}
TARVEX_TARGET_NEON inline int16x8_t TermHigh(uint8x16_t c, uint8x8_t factor,
                                             uint16x8_t factor_bias) {
  return vreinterpretq_s16_u16(vmlal_high_u8(factor_bias, c, vcombine_u8(factor, factor)));
}

// Blue, green and red sums (6 fraction bits) of 16 pixels, in two sets of 8.
struct Sums16 {
  int16x8_t b[2], g[2], r[2];
};
TARVEX_TARGET_NEON inline void Sums8(int16x8_t ys, int16x8_t bu, int16x8_t gu, int16x8_t gv,
                                     int16x8_t rv, Sums16& s, int half) {
  s.b[half] = vqaddq_s16(ys, bu);
  s.g[half] = vqsubq_s16(ys, vqaddq_s16(gu, gv));
  s.r[half] = vqaddq_s16(ys, rv);
}
// Luma words of 16 pixels (the top bits of 16) and one U and one V byte a pixel.
TARVEX_TARGET_NEON inline Sums16 YuvSums16(uint16x8_t y16_lo, uint16x8_t y16_hi, uint8x16_t u,
                                           uint8x16_t v, const Factors& f) {
  Sums16 s;
  Sums8(ScaledLuma(y16_lo, f), TermLow(u, f.bu, f.bu_bias), TermLow(u, f.gu, f.gu_bias),
        TermLow(v, f.gv, f.gv_bias), TermLow(v, f.rv, f.rv_bias), s, 0);
  Sums8(ScaledLuma(y16_hi, f), TermHigh(u, f.bu, f.bu_bias), TermHigh(u, f.gu, f.gu_bias),
        TermHigh(v, f.gv, f.gv_bias), TermHigh(v, f.rv, f.rv_bias), s, 1);
  return s;
}

// 16 luma bytes as two sets of 8 words y x 257.
TARVEX_TARGET_NEON inline uint16x8_t LumaLow(uint8x16_t y) {
  return vreinterpretq_u16_u8(vzip1q_u8(y, y));
}
TARVEX_TARGET_NEON inline uint16x8_t LumaHigh(uint8x16_t y) {
  return vreinterpretq_u16_u8(vzip2q_u8(y, y));
}

// 8 chroma bytes, each doubled for its two pixels.
TARVEX_TARGET_NEON inline uint8x16_t Doubled(uint8x8_t c) {
  const uint8x16_t q = vcombine_u8(c, c);
  return vzip1q_u8(q, q);
}

// Bytes B, G, R, 255 of 16 pixels: sum >> 6 clamped to 0..255.
TARVEX_TARGET_NEON inline void StoreARGB16(const Sums16& s, uint8_t* dst) {
  uint8x16x4_t argb;
  argb.val[0] = vqshrun_high_n_s16(vqshrun_n_s16(s.b[0], 6), s.b[1], 6);
  argb.val[1] = vqshrun_high_n_s16(vqshrun_n_s16(s.g[0], 6), s.g[1], 6);
  argb.val[2] = vqshrun_high_n_s16(vqshrun_n_s16(s.r[0], 6), s.r[1], 6);
  argb.val[3] = vdupq_n_u8(255);
  vst4q_u8(dst, argb);
}

// Converts 16 pixels of 8-bit samples and stores them as ARGB.
TARVEX_TARGET_NEON inline void StoreARGB16(uint8x16_t y, uint8x16_t u, uint8x16_t v,
                                           const Factors& f, uint8_t* dst) {
  StoreARGB16(YuvSums16(LumaLow(y), LumaHigh(y), u, v, f), dst);
}

// 4:2:2 rows take each chroma pair once for the two pixels it serves: luma apart into even and
// odd pixels, one set of chroma terms, and the two pixels joined again at the store.

// Luma words y x 257 of the even and the odd pixels of 16 luma bytes.
TARVEX_TARGET_NEON inline uint16x8_t EvenLuma(uint8x16_t y) {
  const uint16x8_t even = vandq_u16(vreinterpretq_u16_u8(y), vdupq_n_u16(0x00FF));
  return vsliq_n_u16(even, even, 8);
}
TARVEX_TARGET_NEON inline uint16x8_t OddLuma(uint8x16_t y) {
  const uint16x8_t odd = vshrq_n_u16(vreinterpretq_u16_u8(y), 8);
  return vsliq_n_u16(odd, odd, 8);
}
// Luma words y x 257 of 8 luma bytes.
TARVEX_TARGET_NEON inline uint16x8_t Luma8(uint8x8_t y) {
  const uint16x8_t w = vmovl_u8(y);
  return vsliq_n_u16(w, w, 8);
}

// B | G << 8 and R | 255 << 8 words of 8 pixels.
struct PixelWords {
  uint16x8_t bg, ra;
};
TARVEX_TARGET_NEON inline PixelWords Words(int16x8_t ys, int16x8_t b, int16x8_t g, int16x8_t r) {
  const uint8x8x2_t bg =
      vzip_u8(vqshrun_n_s16(vqaddq_s16(ys, b), 6), vqshrun_n_s16(vqsubq_s16(ys, g), 6));
  const uint8x8x2_t ra = vzip_u8(vqshrun_n_s16(vqaddq_s16(ys, r), 6), vdup_n_u8(255));
  return PixelWords{vreinterpretq_u16_u8(vcombine_u8(bg.val[0], bg.val[1])),
                    vreinterpretq_u16_u8(vcombine_u8(ra.val[0], ra.val[1]))};
}

// Converts 16 pixels, 8 even and 8 odd, with one U and one V byte a pair, and stores them as
// ARGB: the four-way store of words puts each even pixel before its odd neighbour.
TARVEX_TARGET_NEON inline void StoreARGBPairs(uint16x8_t y16_even, uint16x8_t y16_odd, uint8x8_t u,
                                              uint8x8_t v, const Factors& f, uint8_t* dst) {
  const int16x8_t b = vreinterpretq_s16_u16(vmlal_u8(f.bu_bias, u, f.bu));
  const int16x8_t g = vqaddq_s16(vreinterpretq_s16_u16(vmlal_u8(f.gu_bias, u, f.gu)),
                                 vreinterpretq_s16_u16(vmlal_u8(f.gv_bias, v, f.gv)));
  const int16x8_t r = vreinterpretq_s16_u16(vmlal_u8(f.rv_bias, v, f.rv));
  const PixelWords even = Words(ScaledLuma(y16_even, f), b, g, r);
  const PixelWords odd = Words(ScaledLuma(y16_odd, f), b, g, r);
  const uint16x8x4_t words = {{even.bg, even.ra, odd.bg, odd.ra}};
  vst4q_u16(reinterpret_cast<uint16_t*>(dst), words);
}

}  // namespace yuv_neon
}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON

#endif  // TARVEX_SOURCE_CONVERT_ARM_YUV_NEON_H_
