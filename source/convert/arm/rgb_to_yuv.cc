// NEON kernels: RGB rows (four-byte orders, RGB24 and RAW) to BT.601 Y, U and V, limited and
// full range, 16 pixels a step.
//
// Every weighted sum fits 16 bits for every input (the offsets keep chroma sums positive), so
// the widening multiply-adds give the reference's sums exactly, in any order of the terms;
// vertical then horizontal averages round as the reference rounds them.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"
#include "tarvex/rows/to_yuv_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// The blue, green and red bytes of 16 pixels.
struct Channels {
  uint8x16_t b, g, r;
};

// A pixel layout: its size and the byte of each channel.
template <int kBytes, int kB, int kG, int kR>
struct Layout {
  static constexpr int kSize = kBytes;
  TARVEX_TARGET_NEON static Channels Load(const uint8_t* p) {
    if constexpr (kBytes == 4) {
      const uint8x16x4_t v = vld4q_u8(p);
      return Channels{v.val[kB], v.val[kG], v.val[kR]};
    } else {
      const uint8x16x3_t v = vld3q_u8(p);
      return Channels{v.val[kB], v.val[kG], v.val[kR]};
    }
  }
};
using ArgbLayout = Layout<4, 0, 1, 2>;
using BgraLayout = Layout<4, 3, 2, 1>;
using AbgrLayout = Layout<4, 2, 1, 0>;
using RgbaLayout = Layout<4, 1, 2, 3>;
using Rgb24Layout = Layout<3, 0, 1, 2>;
using RawLayout = Layout<3, 2, 1, 0>;

// Luma weights (red, green, blue) and offset; chroma weights with the sign of each term.
struct Limited {
  static constexpr uint8_t kYr = 66, kYg = 129, kYb = 25;
  static constexpr uint16_t kYOffset = 0x1080;
  static constexpr uint8_t kUb = 112, kUg = 74, kUr = 38;  // + b - g - r
  static constexpr uint8_t kVr = 112, kVg = 94, kVb = 18;  // + r - g - b
  static constexpr uint16_t kUVOffset = 0x8000;
};
struct Full {
  static constexpr uint8_t kYr = 77, kYg = 150, kYb = 29;
  static constexpr uint16_t kYOffset = 128;
  static constexpr uint8_t kUb = 127, kUg = 84, kUr = 43;
  static constexpr uint8_t kVr = 127, kVg = 107, kVb = 20;
  static constexpr uint16_t kUVOffset = 0x8080;
};

template <typename Range>
TARVEX_TARGET_NEON inline uint8x8_t Luma8(uint8x8_t b, uint8x8_t g, uint8x8_t r) {
  uint16x8_t s = vmlal_u8(vdupq_n_u16(Range::kYOffset), r, vdup_n_u8(Range::kYr));
  s = vmlal_u8(s, g, vdup_n_u8(Range::kYg));
  return vshrn_n_u16(vmlal_u8(s, b, vdup_n_u8(Range::kYb)), 8);
}
// The chroma sums stay within 0..65535 at the end, so the 16-bit wrap of a partial sum cancels.
template <typename Range>
TARVEX_TARGET_NEON inline uint8x8_t ChromaU8(uint8x8_t b, uint8x8_t g, uint8x8_t r) {
  uint16x8_t s = vmlal_u8(vdupq_n_u16(Range::kUVOffset), b, vdup_n_u8(Range::kUb));
  s = vmlsl_u8(s, g, vdup_n_u8(Range::kUg));
  return vshrn_n_u16(vmlsl_u8(s, r, vdup_n_u8(Range::kUr)), 8);
}
template <typename Range>
TARVEX_TARGET_NEON inline uint8x8_t ChromaV8(uint8x8_t b, uint8x8_t g, uint8x8_t r) {
  uint16x8_t s = vmlal_u8(vdupq_n_u16(Range::kUVOffset), r, vdup_n_u8(Range::kVr));
  s = vmlsl_u8(s, g, vdup_n_u8(Range::kVg));
  return vshrn_n_u16(vmlsl_u8(s, b, vdup_n_u8(Range::kVb)), 8);
}

template <typename Px, typename Range>
TARVEX_TARGET_NEON inline void YRow(const uint8_t* src, uint8_t* dst_y, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Channels c = Px::Load(src + Px::kSize * x);
    const uint8x8_t lo = Luma8<Range>(vget_low_u8(c.b), vget_low_u8(c.g), vget_low_u8(c.r));
    const uint8x8_t hi = Luma8<Range>(vget_high_u8(c.b), vget_high_u8(c.g), vget_high_u8(c.r));
    vst1q_u8(dst_y + x, vcombine_u8(lo, hi));
  }
}

// (a + b + 1) >> 1 of the rows, then of each pixel pair: 16 bytes to 8.
TARVEX_TARGET_NEON inline uint8x8_t Average2x2(uint8x16_t row0, uint8x16_t row1) {
  return vrshrn_n_u16(vpaddlq_u8(vrhaddq_u8(row0, row1)), 1);
}

template <typename Px, typename Range>
TARVEX_TARGET_NEON inline void UVRow(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                     uint8_t* dst_v, int width) {
  const uint8_t* row1 = src + src_stride;
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Channels a = Px::Load(src + Px::kSize * x);
    const Channels c = Px::Load(row1 + Px::kSize * x);
    const uint8x8_t b = Average2x2(a.b, c.b), g = Average2x2(a.g, c.g), r = Average2x2(a.r, c.r);
    vst1_u8(dst_u + x / 2, ChromaU8<Range>(b, g, r));
    vst1_u8(dst_v + x / 2, ChromaV8<Range>(b, g, r));
  }
}

}  // namespace

extern "C" {

#define TARVEX_Y_NEON(name, Px, Range)                                          \
  TARVEX_TARGET_NEON void name(const uint8_t* src, uint8_t* dst_y, int width) { \
    YRow<Px, Range>(src, dst_y, width);                                         \
  }
#define TARVEX_UV_NEON(name, Px, Range)                                                            \
  TARVEX_TARGET_NEON void name(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v, \
                               int width) {                                                        \
    UVRow<Px, Range>(src, src_stride, dst_u, dst_v, width);                                        \
  }
TARVEX_Y_NEON(ARGBToYRow_NEON, ArgbLayout, Limited)
TARVEX_Y_NEON(BGRAToYRow_NEON, BgraLayout, Limited)
TARVEX_Y_NEON(ABGRToYRow_NEON, AbgrLayout, Limited)
TARVEX_Y_NEON(RGBAToYRow_NEON, RgbaLayout, Limited)
TARVEX_Y_NEON(RGB24ToYRow_NEON, Rgb24Layout, Limited)
TARVEX_Y_NEON(RAWToYRow_NEON, RawLayout, Limited)
TARVEX_Y_NEON(ARGBToYJRow_NEON, ArgbLayout, Full)
TARVEX_Y_NEON(RGBAToYJRow_NEON, RgbaLayout, Full)
TARVEX_Y_NEON(RGB24ToYJRow_NEON, Rgb24Layout, Full)
TARVEX_Y_NEON(RAWToYJRow_NEON, RawLayout, Full)
TARVEX_UV_NEON(ARGBToUVRow_NEON, ArgbLayout, Limited)
TARVEX_UV_NEON(BGRAToUVRow_NEON, BgraLayout, Limited)
TARVEX_UV_NEON(ABGRToUVRow_NEON, AbgrLayout, Limited)
TARVEX_UV_NEON(RGBAToUVRow_NEON, RgbaLayout, Limited)
TARVEX_UV_NEON(RGB24ToUVRow_NEON, Rgb24Layout, Limited)
TARVEX_UV_NEON(RAWToUVRow_NEON, RawLayout, Limited)
TARVEX_UV_NEON(ARGBToUVJRow_NEON, ArgbLayout, Full)
TARVEX_UV_NEON(RGBAToUVJRow_NEON, RgbaLayout, Full)
TARVEX_UV_NEON(RGB24ToUVJRow_NEON, Rgb24Layout, Full)
TARVEX_UV_NEON(RAWToUVJRow_NEON, RawLayout, Full)
#undef TARVEX_Y_NEON
#undef TARVEX_UV_NEON

TARVEX_TARGET_NEON void ARGBToUV444Row_NEON(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                            int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Channels c = ArgbLayout::Load(src_argb + 4 * x);
    const uint8x8_t bl = vget_low_u8(c.b), gl = vget_low_u8(c.g), rl = vget_low_u8(c.r);
    const uint8x8_t bh = vget_high_u8(c.b), gh = vget_high_u8(c.g), rh = vget_high_u8(c.r);
    vst1q_u8(dst_u + x, vcombine_u8(ChromaU8<Limited>(bl, gl, rl), ChromaU8<Limited>(bh, gh, rh)));
    vst1q_u8(dst_v + x, vcombine_u8(ChromaV8<Limited>(bl, gl, rl), ChromaV8<Limited>(bh, gh, rh)));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
