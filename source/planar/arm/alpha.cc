// NEON kernels of the ARGB alpha operations, byte-identical to the reference.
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

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
