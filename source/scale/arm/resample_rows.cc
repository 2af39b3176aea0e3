// NEON forms of the resamplers' 8-bit passes (tarvex/rows/resample_rows.h): the reference's
// 32-bit products and sums (widening multiply-accumulates of 16-bit samples and weights), its
// rounding (rounding shifts add half the divisor, as the reference does) and its saturation and
// clamping (saturating narrows), so every form gives the reference's bytes. Each kernel reads
// only its windows' pixels and writes only its row.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/arm_target.h"
#include "tarvex/rows/resample_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// Four bytes at p (any alignment) widened to 16-bit lanes 0-3.
TARVEX_TARGET_NEON inline int16x4_t Load4(const uint8_t* p) {
  uint32_t v;
  memcpy(&v, p, sizeof(v));
  return vget_low_s16(vreinterpretq_s16_u16(vmovl_u8(vcreate_u8(v))));
}

// The four partial sums of one window of a plane (taps a multiple of 4).
TARVEX_TARGET_NEON inline int32x4_t PlaneWindow(const uint8_t* p, const int16_t* w, int taps) {
  int32x4_t acc = vdupq_n_s32(0);
  int t = 0;
  for (; t + 8 <= taps; t += 8) {
    const int16x8_t s = vreinterpretq_s16_u16(vmovl_u8(vld1_u8(p + t)));
    const int16x8_t wv = vld1q_s16(w + t);
    acc = vmlal_s16(acc, vget_low_s16(s), vget_low_s16(wv));
    acc = vmlal_s16(acc, vget_high_s16(s), vget_high_s16(wv));
  }
  if (t < taps) acc = vmlal_s16(acc, Load4(p + t), vld1_s16(w + t));
  return acc;
}

// Sums of 16-bit samples in `rows` at x .. x + 7 under the taps' weights.
TARVEX_TARGET_NEON inline void Vertical8(const int16_t* const* rows, const int16_t* w, int taps,
                                         int x, int32x4_t* lo, int32x4_t* hi) {
  int32x4_t a = vdupq_n_s32(0), b = vdupq_n_s32(0);
  for (int t = 0; t < taps; ++t) {
    const int16x8_t r = vld1q_s16(rows[t] + x);
    a = vmlal_n_s16(a, vget_low_s16(r), w[t]);
    b = vmlal_n_s16(b, vget_high_s16(r), w[t]);
  }
  *lo = a;
  *hi = b;
}

// (sum + 2^19) >> 20 clamped to 0 .. 255, eight samples.
TARVEX_TARGET_NEON inline uint8x8_t VerticalBytes(int32x4_t lo, int32x4_t hi) {
  const int16x8_t words = vcombine_s16(vqmovn_s32(vrshrq_n_s32(lo, 20)),
                                       vqmovn_s32(vrshrq_n_s32(hi, 20)));
  return vqmovun_s16(words);
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void ResampleRowH_NEON(const uint8_t* src, const int32_t* starts,
                                          const int16_t* weights, int taps, int16_t* dst,
                                          int dst_width) {
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const int32x4_t a = PlaneWindow(src + starts[i], w, taps);
    const int32x4_t b = PlaneWindow(src + starts[i + 1], w + taps, taps);
    const int32x4_t c = PlaneWindow(src + starts[i + 2], w + 2 * taps, taps);
    const int32x4_t d = PlaneWindow(src + starts[i + 3], w + 3 * taps, taps);
    const int32x4_t sums = vpaddq_s32(vpaddq_s32(a, b), vpaddq_s32(c, d));
    vst1_s16(dst + i, vqrshrn_n_s32(sums, 8));
  }
  for (; i < dst_width; ++i) {
    const int32_t sum = vaddvq_s32(
        PlaneWindow(src + starts[i], weights + static_cast<ptrdiff_t>(i) * taps, taps));
    dst[i] = vqrshrns_n_s32(sum, 8);
  }
}

TARVEX_TARGET_NEON void ResampleUVRowH_NEON(const uint8_t* src_uv, const int32_t* starts,
                                            const int16_t* weights, int taps, int16_t* dst,
                                            int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    const uint8_t* p = src_uv + 2 * static_cast<ptrdiff_t>(starts[i]);
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    // Two pixels a step: u0 v0 u1 v1 against w0 w0 w1 w1.
    int32x4_t acc = vdupq_n_s32(0);
    for (int t = 0; t < taps; t += 2) {
      const int16_t pair[4] = {w[t], w[t], w[t + 1], w[t + 1]};
      acc = vmlal_s16(acc, Load4(p + 2 * t), vld1_s16(pair));
    }
    const int32x2_t uv = vadd_s32(vget_low_s32(acc), vget_high_s32(acc));
    const int16x4_t words = vqrshrn_n_s32(vcombine_s32(uv, uv), 8);
    const int32_t both = vget_lane_s32(vreinterpret_s32_s16(words), 0);
    memcpy(dst + 2 * i, &both, sizeof(both));
  }
}

TARVEX_TARGET_NEON void ResampleARGBRowH_NEON(const uint8_t* src_argb, const int32_t* starts,
                                              const int16_t* weights, int taps, int16_t* dst,
                                              int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    const uint8_t* p = src_argb + 4 * static_cast<ptrdiff_t>(starts[i]);
    const int16_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    int32x4_t acc = vdupq_n_s32(0);
    for (int t = 0; t < taps; t += 2) {
      const int16x8_t px = vreinterpretq_s16_u16(vmovl_u8(vld1_u8(p + 4 * t)));
      acc = vmlal_n_s16(acc, vget_low_s16(px), w[t]);
      acc = vmlal_n_s16(acc, vget_high_s16(px), w[t + 1]);
    }
    vst1_s16(dst + 4 * i, vqrshrn_n_s32(acc, 8));
  }
}

TARVEX_TARGET_NEON void ResampleRowV_NEON(const int16_t* const* rows, const int16_t* weights,
                                          int taps, uint8_t* dst, int width) {
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    int32x4_t a, b, c, d;
    Vertical8(rows, weights, taps, x, &a, &b);
    Vertical8(rows, weights, taps, x + 8, &c, &d);
    vst1q_u8(dst + x, vcombine_u8(VerticalBytes(a, b), VerticalBytes(c, d)));
  }
  if (x + 8 <= width) {
    int32x4_t a, b;
    Vertical8(rows, weights, taps, x, &a, &b);
    vst1_u8(dst + x, VerticalBytes(a, b));
    x += 8;
  }
  for (; x < width; ++x) {
    int32_t sum = 0;
    for (int t = 0; t < taps; ++t) sum += weights[t] * rows[t][x];
    const int32_t v = (sum + (1 << 19)) >> 20;
    dst[x] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
