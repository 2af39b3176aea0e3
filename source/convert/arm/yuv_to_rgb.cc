// NEON kernels: 8-bit YUV rows to ARGB, 16 pixels a step, byte-identical to the reference (the
// arithmetic is in yuv_neon.h).
#include <stddef.h>

#include "convert/arm/yuv_neon.h"
#include "core/arm_target.h"
#include "tarvex/rows/to_rgb_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {

using namespace detail::yuv_neon;  // NOLINT: the shared arithmetic

extern "C" {

// One chroma byte a pixel, so all three planes load at the same index. The loop has no tail: it
// takes whole steps of 16, so a width of 20 would run x = 0 and 16, read 32 bytes of each plane
// and write 128 bytes. The buffers must cover the width rounded up to 16.
TARVEX_TARGET_NEON void I444ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreARGB16(vld1q_u8(src_y + x), vld1q_u8(src_u + x), vld1q_u8(src_v + x), f, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_NEON void I422ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16_t y = vld1q_u8(src_y + x);
    // Eight chroma bytes serve 16 pixels. With the luma split into even and odd pixels, lane i of
    // U and V lines up with pixels 2i and 2i + 1, so the chroma need not be doubled first. x is a
    // multiple of 16, so x / 2 is exact.
    StoreARGBPairs(EvenLuma(y), OddLuma(y), vld1_u8(src_u + x / 2), vld1_u8(src_v + x / 2), f,
                   dst_argb + 4 * x);
  }
}

TARVEX_TARGET_NEON void NV12ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_uv,
                                           uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16_t y = vld1q_u8(src_y + x);
    // Eight interleaved pairs fill 16 bytes, so the chroma offset is x and not x / 2: pixel 16
    // starts at pair 8, which is byte 16.
    const uint8x8x2_t uv = vld2_u8(src_uv + x);
    StoreARGBPairs(EvenLuma(y), OddLuma(y), uv.val[0], uv.val[1], f, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_NEON void NV21ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_vu,
                                           uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16_t y = vld1q_u8(src_y + x);
    const uint8x8x2_t vu = vld2_u8(src_vu + x);
    // V comes first in memory, so U is val[1]; the arguments are swapped to keep the U, V order of
    // the call.
    StoreARGBPairs(EvenLuma(y), OddLuma(y), vu.val[1], vu.val[0], f, dst_argb + 4 * x);
  }
}

// Packed 4:2:2: 16 pixels are 32 bytes; the four-way load parts even luma, U, odd luma, V.
TARVEX_TARGET_NEON void YUY2ToARGBRow_NEON(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x4_t p = vld4_u8(src_yuy2 + 2 * x);  // Y0, U, Y1, V
    // The load has already parted even from odd luma, so each half is widened by Luma8 with no
    // EvenLuma or OddLuma step.
    StoreARGBPairs(Luma8(p.val[0]), Luma8(p.val[2]), p.val[1], p.val[3], f, dst_argb + 4 * x);
  }
}

TARVEX_TARGET_NEON void UYVYToARGBRow_NEON(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x4_t p = vld4_u8(src_uyvy + 2 * x);  // U, Y0, V, Y1
    // As for YUY2, with the luma in lanes 1 and 3 and the chroma in 0 and 2.
    StoreARGBPairs(Luma8(p.val[1]), Luma8(p.val[3]), p.val[0], p.val[2], f, dst_argb + 4 * x);
  }
}

// Grey through gain and bias: blue = green = red.
TARVEX_TARGET_NEON void I400ToARGBRow_NEON(const uint8_t* src_y, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16_t y = vld1q_u8(src_y + x);
    // The narrowing shift saturates to unsigned bytes, which is the clamp: a scaled luma of -100
    // gives 0, and 16384 (256 after the shift) gives 255.
    const uint8x16_t grey = vcombine_u8(vqshrun_n_s16(ScaledLuma(LumaLow(y), f), 6),
                                        vqshrun_n_s16(ScaledLuma(LumaHigh(y), f), 6));
    const uint8x16x4_t argb = {{grey, grey, grey, vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

// No matrix here: the luma byte itself becomes blue, green and red, so 16 stays 16, and alpha is
// 255.
TARVEX_TARGET_NEON void J400ToARGBRow_NEON(const uint8_t* src_y, uint8_t* dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16_t y = vld1q_u8(src_y + x);
    const uint8x16x4_t argb = {{y, y, y, vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, argb);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
