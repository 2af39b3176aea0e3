// NEON kernels: 8-bit YUV rows to the packed RGB layouts other than ARGB (RGBA, RGB24, RGB565,
// ARGB1555, ARGB4444, AR30; RGB24 and RGB565 also a 4:2:0 row pair at a time, the chroma terms
// shared), NV21 to YUV24 and the 4:2:2 packers, 16 pixels a step,
// byte-identical to the reference. The sums are those of the ARGB kernels (yuv_neon.h); each
// layout only stores them its own way.
#include <stddef.h>

#include "convert/arm/yuv_neon.h"
#include "core/arm_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

using namespace detail::yuv_neon;  // NOLINT: the shared arithmetic

// Sums of 16 pixels, each with its own U and V byte.
TARVEX_TARGET_NEON inline Sums16 PixelSums(uint8x16_t y, uint8x16_t u, uint8x16_t v,
                                           const Factors& f) {
  return YuvSums16(LumaLow(y), LumaHigh(y), u, v, f);
}

// The channels of 16 pixels: sum >> 6 clamped to 0..255.
struct Bytes16 {
  uint8x16_t b, g, r;
};
TARVEX_TARGET_NEON inline Bytes16 Channels8(const Sums16& s) {
  return Bytes16{vqshrun_high_n_s16(vqshrun_n_s16(s.b[0], 6), s.b[1], 6),
                 vqshrun_high_n_s16(vqshrun_n_s16(s.g[0], 6), s.g[1], 6),
                 vqshrun_high_n_s16(vqshrun_n_s16(s.r[0], 6), s.r[1], 6)};
}

// 16 pixels of 16 bits from their high and low channel bytes joined with shift-right-and-insert:
// `top` holds the bits already placed, each insert the next field's top bits below them.
TARVEX_TARGET_NEON inline void Store16Bit(uint16x8_t lo, uint16x8_t hi, uint8_t* dst) {
  vst1q_u8(dst, vreinterpretq_u8_u16(lo));
  vst1q_u8(dst + 16, vreinterpretq_u8_u16(hi));
}
template <int kShift>
TARVEX_TARGET_NEON inline void InsertBelow(uint16x8_t& lo, uint16x8_t& hi, uint8x16_t c) {
  lo = vsriq_n_u16(lo, vshll_n_u8(vget_low_u8(c), 8), kShift);
  hi = vsriq_n_u16(hi, vshll_high_n_u8(c, 8), kShift);
}

struct Rgba {
  static constexpr int kBytes = 4;
  TARVEX_TARGET_NEON static void Store(const Sums16& s, uint8_t* dst) {
    const Bytes16 c = Channels8(s);
    const uint8x16x4_t p = {{vdupq_n_u8(255), c.b, c.g, c.r}};
    vst4q_u8(dst, p);
  }
};
struct Rgb24 {
  static constexpr int kBytes = 3;
  TARVEX_TARGET_NEON static void Store(const Sums16& s, uint8_t* dst) {
    const Bytes16 c = Channels8(s);
    const uint8x16x3_t p = {{c.b, c.g, c.r}};
    vst3q_u8(dst, p);
  }
};
// (r >> 3) << 11 | (g >> 2) << 5 | b >> 3.
struct Rgb565 {
  static constexpr int kBytes = 2;
  TARVEX_TARGET_NEON static void Store(const Sums16& s, uint8_t* dst) {
    const Bytes16 c = Channels8(s);
    uint16x8_t lo = vshll_n_u8(vget_low_u8(c.r), 8), hi = vshll_high_n_u8(c.r, 8);
    InsertBelow<5>(lo, hi, c.g);
    InsertBelow<11>(lo, hi, c.b);
    Store16Bit(lo, hi, dst);
  }
};
// 1 << 15 | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3.
struct Argb1555 {
  static constexpr int kBytes = 2;
  TARVEX_TARGET_NEON static void Store(const Sums16& s, uint8_t* dst) {
    const Bytes16 c = Channels8(s);
    uint16x8_t lo = vdupq_n_u16(0x8000), hi = lo;
    InsertBelow<1>(lo, hi, c.r);
    InsertBelow<6>(lo, hi, c.g);
    InsertBelow<11>(lo, hi, c.b);
    Store16Bit(lo, hi, dst);
  }
};
// 15 << 12 | (r >> 4) << 8 | (g >> 4) << 4 | b >> 4, a byte at a time.
struct Argb4444 {
  static constexpr int kBytes = 2;
  TARVEX_TARGET_NEON static void Store(const Sums16& s, uint8_t* dst) {
    const Bytes16 c = Channels8(s);
    const uint8x16x2_t p = {{vsriq_n_u8(c.g, c.b, 4), vsriq_n_u8(vdupq_n_u8(0xF0), c.r, 4)}};
    vst2q_u8(dst, p);
  }
};
// B | G << 10 | R << 20 | 3 << 30 with each channel sum >> 4 clamped to 0..1023, stored as the
// two 16-bit halves of each word.
struct Ar30 {
  static constexpr int kBytes = 4;
  TARVEX_TARGET_NEON static uint16x8_t Channel10(int16x8_t sum) {
    return vreinterpretq_u16_s16(
        vminq_s16(vmaxq_s16(vshrq_n_s16(sum, 4), vdupq_n_s16(0)), vdupq_n_s16(1023)));
  }
  TARVEX_TARGET_NEON static void Store8(int16x8_t sb, int16x8_t sg, int16x8_t sr, uint8_t* dst) {
    const uint16x8_t b = Channel10(sb), g = Channel10(sg), r = Channel10(sr);
    uint16x8x2_t halves;
    halves.val[0] = vsliq_n_u16(b, g, 10);
    halves.val[1] = vorrq_u16(vsliq_n_u16(vshrq_n_u16(g, 6), r, 4), vdupq_n_u16(0xC000));
    vst2q_u16(reinterpret_cast<uint16_t*>(dst), halves);
  }
  TARVEX_TARGET_NEON static void Store(const Sums16& s, uint8_t* dst) {
    Store8(s.b[0], s.g[0], s.r[0], dst);
    Store8(s.b[1], s.g[1], s.r[1], dst + 32);
  }
};

// The chroma terms of 16 pixels, computed once for both rows of a 4:2:0 pair.
struct Terms16 {
  int16x8_t bu[2], gu[2], gv[2], rv[2];
};
TARVEX_TARGET_NEON inline Terms16 ChromaTerms(uint8x16_t u, uint8x16_t v, const Factors& f) {
  return Terms16{{TermLow(u, f.bu, f.bu_bias), TermHigh(u, f.bu, f.bu_bias)},
                 {TermLow(u, f.gu, f.gu_bias), TermHigh(u, f.gu, f.gu_bias)},
                 {TermLow(v, f.gv, f.gv_bias), TermHigh(v, f.gv, f.gv_bias)},
                 {TermLow(v, f.rv, f.rv_bias), TermHigh(v, f.rv, f.rv_bias)}};
}
// The sums YuvSums16 gives, from terms already computed.
TARVEX_TARGET_NEON inline Sums16 RowSums(uint8x16_t y, const Terms16& t, const Factors& f) {
  Sums16 s;
  Sums8(ScaledLuma(LumaLow(y), f), t.bu[0], t.gu[0], t.gv[0], t.rv[0], s, 0);
  Sums8(ScaledLuma(LumaHigh(y), f), t.bu[1], t.gu[1], t.gv[1], t.rv[1], s, 1);
  return s;
}

template <typename Out>
TARVEX_TARGET_NEON inline void I420PairRow(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                           const uint8_t* src_u, const uint8_t* src_v,
                                           uint8_t* dst, ptrdiff_t dst_stride,
                                           const YuvMatrixConstants* m, int width) {
  const Factors f = LoadFactors(m);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Terms16 t =
        ChromaTerms(Doubled(vld1_u8(src_u + x / 2)), Doubled(vld1_u8(src_v + x / 2)), f);
    Out::Store(RowSums(vld1q_u8(src_y + x), t, f), dst + Out::kBytes * x);
    Out::Store(RowSums(vld1q_u8(src_y + src_stride_y + x), t, f),
               dst + dst_stride + Out::kBytes * x);
  }
}

template <typename Out>
TARVEX_TARGET_NEON inline void I422Row(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* m, int width) {
  const Factors f = LoadFactors(m);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Sums16 s = PixelSums(vld1q_u8(src_y + x), Doubled(vld1_u8(src_u + x / 2)),
                               Doubled(vld1_u8(src_v + x / 2)), f);
    Out::Store(s, dst + Out::kBytes * x);
  }
}

// Interleaved chroma, U first (NV12) or V first (NV21).
template <typename Out, bool kVFirst>
TARVEX_TARGET_NEON inline void BiplanarRow(const uint8_t* src_y, const uint8_t* src_c,
                                           uint8_t* dst, const YuvMatrixConstants* m,
                                           int width) {
  const Factors f = LoadFactors(m);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x2_t c = vld2_u8(src_c + x);
    const uint8x8_t u = kVFirst ? c.val[1] : c.val[0], v = kVFirst ? c.val[0] : c.val[1];
    Out::Store(PixelSums(vld1q_u8(src_y + x), Doubled(u), Doubled(v), f), dst + Out::kBytes * x);
  }
}

}  // namespace

extern "C" {

#define TARVEX_I422_NEON(op, Out)                                                             \
  TARVEX_TARGET_NEON void op##_NEON(const uint8_t* src_y, const uint8_t* src_u,               \
                                    const uint8_t* src_v, uint8_t* dst,                       \
                                    const YuvMatrixConstants* yuvconstants, int width) {      \
    I422Row<Out>(src_y, src_u, src_v, dst, yuvconstants, width);                              \
  }
TARVEX_I422_NEON(I422ToRGBARow, Rgba)
TARVEX_I422_NEON(I422ToRGB24Row, Rgb24)
TARVEX_I422_NEON(I422ToRGB565Row, Rgb565)
TARVEX_I422_NEON(I422ToARGB1555Row, Argb1555)
TARVEX_I422_NEON(I422ToARGB4444Row, Argb4444)
TARVEX_I422_NEON(I422ToAR30Row, Ar30)
#undef TARVEX_I422_NEON

// Both rows of a 4:2:0 pair over one chroma row.
#define TARVEX_PAIR_NEON(op, Out)                                                                  \
  TARVEX_TARGET_NEON void op##_NEON(const uint8_t* src_y, ptrdiff_t src_stride_y,                  \
                                    const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst,      \
                                    ptrdiff_t dst_stride, const YuvMatrixConstants* yuvconstants,  \
                                    int width) {                                                   \
    I420PairRow<Out>(src_y, src_stride_y, src_u, src_v, dst, dst_stride, yuvconstants, width);    \
  }
TARVEX_PAIR_NEON(I420ToRGB24RowPair, Rgb24)
TARVEX_PAIR_NEON(I420ToRGB565RowPair, Rgb565)
#undef TARVEX_PAIR_NEON

#define TARVEX_BIPLANAR_NEON(op, Out, v_first)                                              \
  TARVEX_TARGET_NEON void op##_NEON(const uint8_t* src_y, const uint8_t* src_c, uint8_t* dst, \
                                    const YuvMatrixConstants* yuvconstants, int width) {    \
    BiplanarRow<Out, v_first>(src_y, src_c, dst, yuvconstants, width);                      \
  }
TARVEX_BIPLANAR_NEON(NV12ToRGB24Row, Rgb24, false)
TARVEX_BIPLANAR_NEON(NV21ToRGB24Row, Rgb24, true)
TARVEX_BIPLANAR_NEON(NV12ToRGB565Row, Rgb565, false)
#undef TARVEX_BIPLANAR_NEON

// V, U, Y a pixel, the chroma pair repeated for its two pixels.
TARVEX_TARGET_NEON void NV21ToYUV24Row_NEON(const uint8_t* src_y, const uint8_t* src_vu,
                                            uint8_t* dst_yuv24, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x2_t vu = vld2_u8(src_vu + x);
    const uint8x16x3_t p = {{Doubled(vu.val[0]), Doubled(vu.val[1]), vld1q_u8(src_y + x)}};
    vst3q_u8(dst_yuv24 + 3 * x, p);
  }
}

// Y0 U Y1 V (YUY2) and U Y0 V Y1 (UYVY): luma apart into even and odd pixels, four-way store.
TARVEX_TARGET_NEON void I422ToYUY2Row_NEON(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x2_t y = vld2_u8(src_y + x);
    const uint8x8x4_t p = {{y.val[0], vld1_u8(src_u + x / 2), y.val[1], vld1_u8(src_v + x / 2)}};
    vst4_u8(dst + 2 * x, p);
  }
}
TARVEX_TARGET_NEON void I422ToUYVYRow_NEON(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x2_t y = vld2_u8(src_y + x);
    const uint8x8x4_t p = {{vld1_u8(src_u + x / 2), y.val[0], vld1_u8(src_v + x / 2), y.val[1]}};
    vst4_u8(dst + 2 * x, p);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
