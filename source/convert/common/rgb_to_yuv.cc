// Reference kernels: packed RGB and packed 4:2:2 rows to Y, U and V. Every RGB layout is read
// through the same pixel unpacking as its ARGB unpacker, so each path sees the same 8-bit values.
#include <stdint.h>

#include "convert/packed_rgb_pixels.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"

namespace tarvex {
namespace {

using namespace detail;  // NOLINT: the pixel layouts

// BT.601 limited range: luma 16-235, chroma 16-240.
struct Limited {
  // The weights sum to 220, so black gives 0x1080 >> 8 = 16 and white (220 * 255 + 0x1080) >> 8 =
  // 235. 0x1080 is the offset 16 * 256 plus 128, half a unit, which makes the shift round to
  // nearest.
  static uint8_t Y(const Bgra& p) {
    return static_cast<uint8_t>((66 * p.r + 129 * p.g + 25 * p.b + 0x1080) >> 8);
  }
  // The weights cancel (112 - 74 - 38 = 0), so grey lands on 0x8000 >> 8 = 128. 0x8000 carries no
  // rounding half, so the shift rounds down: pure blue gives (28560 + 32768) >> 8 = 239. The sum
  // never falls below 4208, so a negative number is never shifted.
  static uint8_t U(const Bgra& p) {
    return static_cast<uint8_t>((112 * p.b - 74 * p.g - 38 * p.r + 0x8000) >> 8);
  }
  // Here too the weights cancel (112 - 94 - 18 = 0); changing one of them alone would tint neutral
  // pixels.
  static uint8_t V(const Bgra& p) {
    return static_cast<uint8_t>((112 * p.r - 94 * p.g - 18 * p.b + 0x8000) >> 8);
  }
};
// BT.601 full range: the weights sum to 256; 0x8080 is the chroma offset and rounding.
struct Full {
  // White gives (256 * 255 + 128) >> 8 = 255, so the cast cannot wrap.
  static uint8_t Y(const Bgra& p) {
    return static_cast<uint8_t>((77 * p.r + 150 * p.g + 29 * p.b + 128) >> 8);
  }
  // Pure blue gives (32385 + 0x8080) >> 8 = 255 and pure yellow (0x8080 - 32385) >> 8 = 1. With a
  // weight of 128 in place of 127, blue would reach 256 and the cast would wrap it to 0.
  static uint8_t U(const Bgra& p) {
    return static_cast<uint8_t>((127 * p.b - 84 * p.g - 43 * p.r + 0x8080) >> 8);
  }
  static uint8_t V(const Bgra& p) {
    return static_cast<uint8_t>((127 * p.r - 107 * p.g - 20 * p.b + 0x8080) >> 8);
  }
};

// Halves round up: 10 and 11 give 11.
inline int Avg(int a, int b) { return (a + b + 1) >> 1; }
// The fourth member is set to 0 instead of being averaged, as neither range reads it.
inline Bgra Avg(const Bgra& a, const Bgra& b) {
  return {Avg(a.b, b.b), Avg(a.g, b.g), Avg(a.r, b.r), 0};
}

template <typename Px, typename Range>
void YRow(const uint8_t* src, uint8_t* dst_y, int width) {
  for (int x = 0; x < width; ++x) {
    dst_y[x] = Range::Y(Px::At(src));
    src += Px::kBytes;
  }
}

// Vertical averages first, each rounded, then the horizontal one; an odd last column is its
// vertical average alone.
template <typename Px, typename Range>
void UVRow(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v, int width) {
  const uint8_t* row0 = src;
  // The stride is in bytes. A stride of 0 makes both rows the same one, and since averaging equal
  // values changes nothing, that converts a single row.
  const uint8_t* row1 = src + src_stride;
  for (int x = 0; x + 1 < width; x += 2) {
    const Bgra left = Avg(Px::At(row0), Px::At(row1));
    const Bgra right = Avg(Px::At(row0 + Px::kBytes), Px::At(row1 + Px::kBytes));
    // RGB is averaged before the conversion, and rounding twice can exceed the true mean: one 1
    // among three 0s gives 1 in its column, then Avg(1, 0) = 1, where a single four-way rounding
    // gives 0. A kernel that must match bit for bit has to keep this order.
    const Bgra p = Avg(left, right);
    *dst_u++ = Range::U(p);
    *dst_v++ = Range::V(p);
    row0 += 2 * Px::kBytes;
    row1 += 2 * Px::kBytes;
  }
  // The loop leaves row0 and row1 on the unpaired column; a right neighbour would lie past the
  // row.
  if (width & 1) {
    const Bgra p = Avg(Px::At(row0), Px::At(row1));
    *dst_u = Range::U(p);
    *dst_v = Range::V(p);
  }
}

// Packed 4:2:2: `Y0` is the byte of the first luma sample in a group, `U` of the U sample.
template <int Y0>
void PackedYRow(const uint8_t* src, uint8_t* dst_y, int width) {
  for (int x = 0; x + 1 < width; x += 2) {
    dst_y[0] = src[Y0];
    dst_y[1] = src[Y0 + 2];
    src += 4;
    dst_y += 2;
  }
  // The group's second luma is skipped, so exactly width bytes are written.
  if (width & 1) dst_y[0] = src[Y0];
}

// Chroma is already halved across, so only the two rows are averaged.
template <int U>
void PackedUVRow(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v, int width) {
  const uint8_t* row1 = src + src_stride;
  // Rounds up, so width 5 takes 3 groups, without forming width + 1, which would overflow at
  // INT_MAX. The last group's V byte is read even when the width is odd.
  const int groups = width / 2 + (width & 1);
  for (int k = 0; k < groups; ++k) {
    *dst_u++ = static_cast<uint8_t>(Avg(src[U], row1[U]));
    *dst_v++ = static_cast<uint8_t>(Avg(src[U + 2], row1[U + 2]));
    src += 4;
    row1 += 4;
  }
}

// Reads one row only, so chroma keeps its full vertical resolution.
template <int U>
void PackedUV422Row(const uint8_t* src, uint8_t* dst_u, uint8_t* dst_v, int width) {
  const int groups = width / 2 + (width & 1);
  for (int k = 0; k < groups; ++k) {
    *dst_u++ = src[U];
    *dst_v++ = src[U + 2];
    src += 4;
  }
}

}  // namespace

extern "C" {

// A template cannot have C linkage, so the macro writes a plain function for each exported name.
#define TARVEX_Y_ROW(name, Px, Range) \
  void name(const uint8_t* src, uint8_t* dst_y, int width) { YRow<Px, Range>(src, dst_y, width); }
#define TARVEX_UV_ROW(name, Px, Range)                                                       \
  void name(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v, int width) { \
    UVRow<Px, Range>(src, src_stride, dst_u, dst_v, width);                                  \
  }

// Names with YJ or UVJ take Full, the others Limited. The Y and UV rows of one picture need the
// same range.
TARVEX_Y_ROW(BGRAToYRow_C, BgraPixel, Limited)
TARVEX_Y_ROW(ABGRToYRow_C, AbgrPixel, Limited)
TARVEX_Y_ROW(RGBAToYRow_C, RgbaPixel, Limited)
TARVEX_Y_ROW(RGB24ToYRow_C, Rgb24Pixel, Limited)
TARVEX_Y_ROW(RAWToYRow_C, RawPixel, Limited)
TARVEX_Y_ROW(RGB565ToYRow_C, Rgb565Pixel, Limited)
TARVEX_Y_ROW(ARGB1555ToYRow_C, Argb1555Pixel, Limited)
TARVEX_Y_ROW(ARGB4444ToYRow_C, Argb4444Pixel, Limited)
TARVEX_Y_ROW(ARGBToYJRow_C, ArgbPixel, Full)
TARVEX_Y_ROW(RGBAToYJRow_C, RgbaPixel, Full)
TARVEX_Y_ROW(RGB24ToYJRow_C, Rgb24Pixel, Full)
TARVEX_Y_ROW(RAWToYJRow_C, RawPixel, Full)

TARVEX_UV_ROW(BGRAToUVRow_C, BgraPixel, Limited)
TARVEX_UV_ROW(ABGRToUVRow_C, AbgrPixel, Limited)
TARVEX_UV_ROW(RGBAToUVRow_C, RgbaPixel, Limited)
TARVEX_UV_ROW(RGB24ToUVRow_C, Rgb24Pixel, Limited)
TARVEX_UV_ROW(RAWToUVRow_C, RawPixel, Limited)
TARVEX_UV_ROW(RGB565ToUVRow_C, Rgb565Pixel, Limited)
TARVEX_UV_ROW(ARGB1555ToUVRow_C, Argb1555Pixel, Limited)
TARVEX_UV_ROW(ARGB4444ToUVRow_C, Argb4444Pixel, Limited)
TARVEX_UV_ROW(ARGBToUVJRow_C, ArgbPixel, Full)
TARVEX_UV_ROW(RGBAToUVJRow_C, RgbaPixel, Full)
TARVEX_UV_ROW(RGB24ToUVJRow_C, Rgb24Pixel, Full)
TARVEX_UV_ROW(RAWToUVJRow_C, RawPixel, Full)

#undef TARVEX_Y_ROW
#undef TARVEX_UV_ROW

void ARGBToUV444Row_C(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v, int width) {
  // No averaging here: each pixel gets its own U and V, so both outputs need width bytes.
  for (int x = 0; x < width; ++x) {
    const Bgra p = ArgbPixel::At(src_argb);
    dst_u[x] = Limited::U(p);
    dst_v[x] = Limited::V(p);
    src_argb += 4;
  }
}

void YUY2ToYRow_C(const uint8_t* src_yuy2, uint8_t* dst_y, int width) {
  PackedYRow<0>(src_yuy2, dst_y, width);
}
void UYVYToYRow_C(const uint8_t* src_uyvy, uint8_t* dst_y, int width) {
  PackedYRow<1>(src_uyvy, dst_y, width);
}
void YUY2ToUVRow_C(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  PackedUVRow<1>(src_yuy2, src_stride_yuy2, dst_u, dst_v, width);
}
void UYVYToUVRow_C(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  PackedUVRow<0>(src_uyvy, src_stride_uyvy, dst_u, dst_v, width);
}
void YUY2ToUV422Row_C(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v, int width) {
  PackedUV422Row<1>(src_yuy2, dst_u, dst_v, width);
}
void UYVYToUV422Row_C(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v, int width) {
  PackedUV422Row<0>(src_uyvy, dst_u, dst_v, width);
}

}  // extern "C"
}  // namespace tarvex
