// NEON forms of the 16-bit resampling passes (tarvex/rows/resample_rows.h): the reference's
// 64-bit sums of 32-bit products, taken with the widening multiply-accumulates (smlal), and its
// rounding shifts, taken with the rounding shifts (srshr, exact in 64 bits). The vertical
// results narrow with saturation and clamp, as the reference clamps.
#include <stddef.h>
#include <stdint.h>

#include "core/arm_target.h"
#include "tarvex/rows/resample_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

constexpr int kHorizontalShift = 18;  // 32-bit weights times 2^22, rows times 16
constexpr int kVerticalShift = 26;    // rows times 16 and 32-bit weights times 2^22

// Two 64-bit partial sums of one window (taps a multiple of 4).
TARVEX_TARGET_NEON inline int64x2_t Window(const uint16_t* p, const int32_t* w, int taps) {
  int64x2_t acc = vdupq_n_s64(0);
  for (int t = 0; t < taps; t += 4) {
    const int32x4_t s = vreinterpretq_s32_u32(vmovl_u16(vld1_u16(p + t)));
    const int32x4_t wv = vld1q_s32(w + t);
    acc = vmlal_s32(acc, vget_low_s32(s), vget_low_s32(wv));
    acc = vmlal_high_s32(acc, s, wv);
  }
  return acc;
}

// The results of windows a and b: the sums rounded, shifted and kept in 32 bits.
TARVEX_TARGET_NEON inline int32x2_t RoundPair(int64x2_t a, int64x2_t b) {
  return vmovn_s64(vrshrq_n_s64(vpaddq_s64(a, b), kHorizontalShift));
}

// Columns x .. x + 3 of the vertical pass, clamped to 0 .. max_value.
TARVEX_TARGET_NEON inline uint16x4_t Vertical4(const int32_t* const* rows, const int32_t* w,
                                               int taps, ptrdiff_t x, int32x4_t max_value) {
  int64x2_t lo = vdupq_n_s64(0), hi = vdupq_n_s64(0);
  for (int t = 0; t < taps; ++t) {
    const int32x4_t r = vld1q_s32(rows[t] + x);
    lo = vmlal_n_s32(lo, vget_low_s32(r), w[t]);
    hi = vmlal_high_n_s32(hi, r, w[t]);
  }
  const int32x4_t v = vcombine_s32(vqmovn_s64(vrshrq_n_s64(lo, kVerticalShift)),
                                   vqmovn_s64(vrshrq_n_s64(hi, kVerticalShift)));
  const int32x4_t clamped = vminq_s32(vmaxq_s32(v, vdupq_n_s32(0)), max_value);
  return vmovn_u32(vreinterpretq_u32_s32(clamped));
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void ResampleRowH_16_NEON(const uint16_t* src, const int32_t* starts,
                                             const int32_t* weights, int taps, int32_t* dst,
                                             int dst_width) {
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const int32_t* w = weights + static_cast<ptrdiff_t>(i) * taps;
    const int64x2_t a = Window(src + starts[i], w, taps);
    const int64x2_t b = Window(src + starts[i + 1], w + taps, taps);
    const int64x2_t c = Window(src + starts[i + 2], w + 2 * taps, taps);
    const int64x2_t d = Window(src + starts[i + 3], w + 3 * taps, taps);
    vst1q_s32(dst + i, vcombine_s32(RoundPair(a, b), RoundPair(c, d)));
  }
  for (; i < dst_width; ++i) {
    const int64x2_t a = Window(src + starts[i], weights + static_cast<ptrdiff_t>(i) * taps, taps);
    dst[i] = vget_lane_s32(RoundPair(a, a), 0);
  }
}

TARVEX_TARGET_NEON void ResampleRowV_16_NEON(const int32_t* const* rows, const int32_t* weights,
                                             int taps, uint16_t* dst, int width,
                                             int max_value) {
  const int32x4_t max_v = vdupq_n_s32(max_value);
  ptrdiff_t x = 0;
  for (; x + 8 <= width; x += 8) {
    vst1q_u16(dst + x, vcombine_u16(Vertical4(rows, weights, taps, x, max_v),
                                    Vertical4(rows, weights, taps, x + 4, max_v)));
  }
  if (x + 4 <= width) {
    vst1_u16(dst + x, Vertical4(rows, weights, taps, x, max_v));
    x += 4;
  }
  for (; x < width; ++x) {
    int64_t sum = 0;
    for (int t = 0; t < taps; ++t) sum += static_cast<int64_t>(weights[t]) * rows[t][x];
    const int64_t v = (sum + (int64_t{1} << (kVerticalShift - 1))) >> kVerticalShift;
    dst[x] = static_cast<uint16_t>(v < 0 ? 0 : v > max_value ? max_value : v);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
