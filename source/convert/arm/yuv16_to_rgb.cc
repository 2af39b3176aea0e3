// NEON kernels: 10-bit, 12-bit and P-format YUV rows to ARGB and AR30, 16 pixels a step.
//
// Samples are read as the x86 kernels read them, so every processor gives the same bytes:
// luma words shifted to the top of 16 bits (by 6, 4 or 0; bits shifted out are dropped),
// planar chroma shifted right arithmetically by 2 or 4 and narrowed with unsigned saturation
// (a word with bit 15 set reads as 0), P chroma keeps its high byte. From there the arithmetic
// is that of the 8-bit kernels (yuv_neon.h). Exact for P rows and for planar samples within
// their depth.
#include <stddef.h>

#include "convert/arm/yuv_neon.h"
#include "core/arm_target.h"
#include "tarvex/rows/to_rgb_16_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

using namespace detail::yuv_neon;  // NOLINT: the shared lane arithmetic

// 10-bit channels: sum >> 4 clamped to 0..1023.
TARVEX_TARGET_NEON inline uint16x8_t Channel10(int16x8_t sum) {
  return vreinterpretq_u16_s16(
      vminq_s16(vmaxq_s16(vshrq_n_s16(sum, 4), vdupq_n_s16(0)), vdupq_n_s16(1023)));
}
// Words B | G << 10 | R << 20 | 3 << 30 of 8 pixels, stored little-endian as low and high
// halves.
TARVEX_TARGET_NEON inline void StoreAR30x8(const Sums16& s, int half, uint8_t* dst) {
  const uint16x8_t b = Channel10(s.b[half]), g = Channel10(s.g[half]), r = Channel10(s.r[half]);
  uint16x8x2_t words;
  words.val[0] = vorrq_u16(b, vshlq_n_u16(g, 10));
  words.val[1] = vorrq_u16(vorrq_u16(vshrq_n_u16(g, 6), vshlq_n_u16(r, 4)), vdupq_n_u16(0xC000));
  vst2q_u16(reinterpret_cast<uint16_t*>(dst), words);
}

template <bool AR30>
TARVEX_TARGET_NEON inline void Store16(uint16x8_t y16_lo, uint16x8_t y16_hi, uint8x16_t u,
                                       uint8x16_t v, const Factors& f, uint8_t* dst) {
  const Sums16 s = YuvSums16(y16_lo, y16_hi, u, v, f);
  if (AR30) {
    StoreAR30x8(s, 0, dst);
    StoreAR30x8(s, 1, dst + 32);
  } else {
    StoreARGB16(s, dst);
  }
}

template <int CShift>
TARVEX_TARGET_NEON inline uint8x8_t Chroma8(const uint16_t* c) {
  return vqshrun_n_s16(vreinterpretq_s16_u16(vld1q_u16(c)), CShift);
}

// Planar rows: luma shift, chroma shift, 4:4:4 or 4:2:2, output form.
template <int YShift, int CShift, bool Full, bool AR30>
TARVEX_TARGET_NEON inline void PlanarRow(const uint16_t* src_y, const uint16_t* src_u,
                                         const uint16_t* src_v, uint8_t* dst,
                                         const YuvMatrixConstants* yuvconstants, int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16_t u, v;
    if (Full) {
      u = vcombine_u8(Chroma8<CShift>(src_u + x), Chroma8<CShift>(src_u + x + 8));
      v = vcombine_u8(Chroma8<CShift>(src_v + x), Chroma8<CShift>(src_v + x + 8));
    } else {
      u = Doubled(Chroma8<CShift>(src_u + x / 2));
      v = Doubled(Chroma8<CShift>(src_v + x / 2));
    }
    Store16<AR30>(vshlq_n_u16(vld1q_u16(src_y + x), YShift),
                  vshlq_n_u16(vld1q_u16(src_y + x + 8), YShift), u, v, f, dst + 4 * x);
  }
}

// P rows: (U, V) word pairs, the high byte of each.
template <bool Full, bool AR30>
TARVEX_TARGET_NEON inline void BiplanarRow(const uint16_t* src_y, const uint16_t* src_uv,
                                           uint8_t* dst, const YuvMatrixConstants* yuvconstants,
                                           int width) {
  const Factors f = LoadFactors(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16_t u, v;
    if (Full) {
      const uint16x8x2_t lo = vld2q_u16(src_uv + 2 * x);
      const uint16x8x2_t hi = vld2q_u16(src_uv + 2 * x + 16);
      u = vcombine_u8(vshrn_n_u16(lo.val[0], 8), vshrn_n_u16(hi.val[0], 8));
      v = vcombine_u8(vshrn_n_u16(lo.val[1], 8), vshrn_n_u16(hi.val[1], 8));
    } else {
      const uint16x8x2_t uv = vld2q_u16(src_uv + x);
      u = Doubled(vshrn_n_u16(uv.val[0], 8));
      v = Doubled(vshrn_n_u16(uv.val[1], 8));
    }
    Store16<AR30>(vld1q_u16(src_y + x), vld1q_u16(src_y + x + 8), u, v, f, dst + 4 * x);
  }
}

}  // namespace

extern "C" {

#define TARVEX_PLANAR16_NEON(op, yshift, cshift, full, ar30)                              \
  TARVEX_TARGET_NEON void op##_NEON(const uint16_t* src_y, const uint16_t* src_u,         \
                                    const uint16_t* src_v, uint8_t* dst,                  \
                                    const YuvMatrixConstants* yuvconstants, int width) {  \
    PlanarRow<yshift, cshift, full, ar30>(src_y, src_u, src_v, dst, yuvconstants, width); \
  }
TARVEX_PLANAR16_NEON(I210ToARGBRow, 6, 2, false, false)
TARVEX_PLANAR16_NEON(I210ToAR30Row, 6, 2, false, true)
TARVEX_PLANAR16_NEON(I212ToARGBRow, 4, 4, false, false)
TARVEX_PLANAR16_NEON(I212ToAR30Row, 4, 4, false, true)
TARVEX_PLANAR16_NEON(I410ToARGBRow, 6, 2, true, false)
TARVEX_PLANAR16_NEON(I410ToAR30Row, 6, 2, true, true)
#undef TARVEX_PLANAR16_NEON

#define TARVEX_BIPLANAR16_NEON(op, full, ar30)                                                   \
  TARVEX_TARGET_NEON void op##_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst, \
                                    const YuvMatrixConstants* yuvconstants, int width) {         \
    BiplanarRow<full, ar30>(src_y, src_uv, dst, yuvconstants, width);                            \
  }
TARVEX_BIPLANAR16_NEON(P210ToARGBRow, false, false)
TARVEX_BIPLANAR16_NEON(P210ToAR30Row, false, true)
TARVEX_BIPLANAR16_NEON(P410ToARGBRow, true, false)
TARVEX_BIPLANAR16_NEON(P410ToAR30Row, true, true)
#undef TARVEX_BIPLANAR16_NEON

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
