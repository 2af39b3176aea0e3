// NEON kernels: four-byte pixels to Y, U and V under a forward colour record, 16 pixels a step.
//
// For the records the Matrix entry points accept, every weighted sum with its offset lies in
// 0..65535, so sums taken modulo 2^16 in 16-bit lanes are the reference's sums exactly: luma
// with widening multiply-adds of the unsigned weights, chroma with the bytes widened to words
// and multiply-adds of the signed weights (the partial sums may wrap; the total cannot).
#include <stddef.h>
#include <string.h>

#include "core/arm_target.h"
#include "tarvex/rows/to_yuv_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// The first copy of each field of the record, broadcast; read bytewise, as a caller's record
// need not be aligned.
struct Weights {
  uint8x8_t y[4];
  int16x8_t u[4], v[4];
  uint16x8_t y_offset, uv_offset;
};
TARVEX_TARGET_NEON inline Weights LoadWeights(const RgbToYuvConstants* c) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(c);
  Weights w;
  for (int i = 0; i < 4; ++i) {
    w.y[i] = vdup_n_u8(p[offsetof(RgbToYuvConstants, yCoef) + i]);
    w.u[i] = vdupq_n_s16(static_cast<int8_t>(p[offsetof(RgbToYuvConstants, uCoef) + i]));
    w.v[i] = vdupq_n_s16(static_cast<int8_t>(p[offsetof(RgbToYuvConstants, vCoef) + i]));
  }
  uint16_t yo, uvo;
  memcpy(&yo, p + offsetof(RgbToYuvConstants, yOffset), 2);
  memcpy(&uvo, p + offsetof(RgbToYuvConstants, uvOffset), 2);
  w.y_offset = vdupq_n_u16(yo);
  w.uv_offset = vdupq_n_u16(uvo);
  return w;
}

TARVEX_TARGET_NEON inline uint8x8_t Luma8(uint8x8_t b0, uint8x8_t b1, uint8x8_t b2, uint8x8_t b3,
                                          const Weights& w) {
  uint16x8_t s = vmlal_u8(w.y_offset, b0, w.y[0]);
  s = vmlal_u8(s, b1, w.y[1]);
  s = vmlal_u8(s, b2, w.y[2]);
  return vshrn_n_u16(vmlal_u8(s, b3, w.y[3]), 8);
}

// The four bytes of 8 pixels as words.
struct Words8 {
  int16x8_t c[4];
};
TARVEX_TARGET_NEON inline Words8 Widened(uint8x8_t b0, uint8x8_t b1, uint8x8_t b2, uint8x8_t b3) {
  return Words8{{vreinterpretq_s16_u16(vmovl_u8(b0)), vreinterpretq_s16_u16(vmovl_u8(b1)),
                 vreinterpretq_s16_u16(vmovl_u8(b2)), vreinterpretq_s16_u16(vmovl_u8(b3))}};
}
TARVEX_TARGET_NEON inline uint8x8_t Chroma8(const Words8& p, const int16x8_t (&weight)[4],
                                            uint16x8_t offset) {
  int16x8_t s = vmlaq_s16(vreinterpretq_s16_u16(offset), p.c[0], weight[0]);
  s = vmlaq_s16(s, p.c[1], weight[1]);
  s = vmlaq_s16(s, p.c[2], weight[2]);
  s = vmlaq_s16(s, p.c[3], weight[3]);
  return vshrn_n_u16(vreinterpretq_u16_s16(s), 8);
}

// (a + b + 1) >> 1 of the rows, then of each pixel pair: 16 bytes to 8.
TARVEX_TARGET_NEON inline uint8x8_t Average2x2(uint8x16_t row0, uint8x16_t row1) {
  return vrshrn_n_u16(vpaddlq_u8(vrhaddq_u8(row0, row1)), 1);
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void ARGBToYMatrixRow_NEON(const uint8_t* src_argb, uint8_t* dst_y,
                                              const RgbToYuvConstants* rgbconstants, int width) {
  const Weights w = LoadWeights(rgbconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const uint8x8_t lo = Luma8(vget_low_u8(p.val[0]), vget_low_u8(p.val[1]),
                               vget_low_u8(p.val[2]), vget_low_u8(p.val[3]), w);
    const uint8x8_t hi = Luma8(vget_high_u8(p.val[0]), vget_high_u8(p.val[1]),
                               vget_high_u8(p.val[2]), vget_high_u8(p.val[3]), w);
    vst1q_u8(dst_y + x, vcombine_u8(lo, hi));
  }
}

TARVEX_TARGET_NEON void ARGBToUVMatrixRow_NEON(const uint8_t* src_argb, int src_stride_argb,
                                               uint8_t* dst_u, uint8_t* dst_v,
                                               const RgbToYuvConstants* rgbconstants, int width) {
  const Weights w = LoadWeights(rgbconstants);
  const uint8_t* row1 = src_argb + src_stride_argb;
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t a = vld4q_u8(src_argb + 4 * x);
    const uint8x16x4_t b = vld4q_u8(row1 + 4 * x);
    const Words8 q = Widened(Average2x2(a.val[0], b.val[0]), Average2x2(a.val[1], b.val[1]),
                             Average2x2(a.val[2], b.val[2]), Average2x2(a.val[3], b.val[3]));
    vst1_u8(dst_u + x / 2, Chroma8(q, w.u, w.uv_offset));
    vst1_u8(dst_v + x / 2, Chroma8(q, w.v, w.uv_offset));
  }
}

TARVEX_TARGET_NEON void ARGBToUV444MatrixRow_NEON(const uint8_t* src_argb, uint8_t* dst_u,
                                                  uint8_t* dst_v,
                                                  const RgbToYuvConstants* rgbconstants,
                                                  int width) {
  const Weights w = LoadWeights(rgbconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    const Words8 lo = Widened(vget_low_u8(p.val[0]), vget_low_u8(p.val[1]),
                              vget_low_u8(p.val[2]), vget_low_u8(p.val[3]));
    const Words8 hi = Widened(vget_high_u8(p.val[0]), vget_high_u8(p.val[1]),
                              vget_high_u8(p.val[2]), vget_high_u8(p.val[3]));
    vst1q_u8(dst_u + x, vcombine_u8(Chroma8(lo, w.u, w.uv_offset), Chroma8(hi, w.u, w.uv_offset)));
    vst1q_u8(dst_v + x, vcombine_u8(Chroma8(lo, w.v, w.uv_offset), Chroma8(hi, w.v, w.uv_offset)));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
