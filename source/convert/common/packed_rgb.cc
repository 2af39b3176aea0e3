// Reference kernels: unpacking packed RGB layouts to ARGB, and packing ARGB into them.
#include <stdint.h>

#include "convert/packed_rgb_pixels.h"
#include "tarvex/rows/packed_rgb_rows.h"

namespace tarvex {
namespace {

using detail::Bgra;

// Shared loop behind the C-linkage unpackers for RGB24, RAW, RGB565, ARGB1555 and ARGB4444. Pixel
// supplies the two things that differ: At(), which decodes the pixel at src into b, g, r and a
// values, and kBytes, the source step. The output step is fixed at 4 bytes, so with a smaller
// kBytes the destination must not start at the source: writes would overtake pixels still to be
// read. A width of zero or less writes nothing.
template <typename Pixel>
void UnpackRow(const uint8_t* src, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x) {
    const Bgra p = Pixel::At(src);
    dst_argb[0] = static_cast<uint8_t>(p.b);
    dst_argb[1] = static_cast<uint8_t>(p.g);
    dst_argb[2] = static_cast<uint8_t>(p.r);
    dst_argb[3] = static_cast<uint8_t>(p.a);
    src += Pixel::kBytes;
    dst_argb += 4;
  }
}

// Writes the lowest byte first whatever the host's byte order, and p needs no alignment.
inline void Store32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline void Store16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint32_t Load32LE(const uint8_t* p) {
  // The cast on p[3] matters: a byte of 128 or more shifted left by 24 does not fit in a signed
  // int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// AR30 channels: the top 8 of each 10-bit field, and the 2-bit alpha times 85.
inline Bgra FromAR30(const uint8_t* p) {
  const uint32_t w = Load32LE(p);
  // Blue is in bits 0-9, green in 10-19, red in 20-29 and alpha in 30-31. Shifting by two more
  // than a field's start drops its low two bits, so 1023 gives 255 and 514 gives 128.
  return {static_cast<int>((w >> 2) & 0xFF), static_cast<int>((w >> 12) & 0xFF),
          static_cast<int>((w >> 22) & 0xFF), static_cast<int>(w >> 30) * 85};
}

// Widens 8 bits to 10 by repeating the top two bits at the bottom, so both ends of the range are
// reached: 0 stays 0, 128 becomes 514 and 255 becomes 1023. v must not exceed 255, or the result
// spills into the next field. FromAR30 recovers v exactly.
inline uint32_t Widen10(uint32_t v) { return (v << 2) | (v >> 6); }
inline uint32_t ToAR30(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
  // Alpha keeps its top two bits, so 255 gives 3 and 128 gives 2. The values FromAR30 produces (0,
  // 85, 170, 255) map back to 0, 1, 2 and 3.
  return Widen10(b) | (Widen10(g) << 10) | (Widen10(r) << 20) | ((a >> 6) << 30);
}
// Truncates without rounding: b=100, g=150, r=200 become 12, 37 and 25, packed as 0xCCAC. Inputs
// above 255 would run into the neighbouring field.
inline uint32_t ToRGB565(uint32_t b, uint32_t g, uint32_t r) {
  return (b >> 3) | ((g >> 2) << 5) | ((r >> 3) << 11);
}

}  // namespace

extern "C" {

void RGB24ToARGBRow_C(const uint8_t* src_rgb24, uint8_t* dst_argb, int width) {
  UnpackRow<detail::Rgb24Pixel>(src_rgb24, dst_argb, width);
}
void RAWToARGBRow_C(const uint8_t* src_raw, uint8_t* dst_argb, int width) {
  UnpackRow<detail::RawPixel>(src_raw, dst_argb, width);
}
void RAWToRGBARow_C(const uint8_t* src_raw, uint8_t* dst_rgba, int width) {
  for (int x = 0; x < width; ++x) {
    // Alpha comes first in this layout and is set opaque, since the source has none; the colour
    // bytes follow in reverse order.
    dst_rgba[0] = 255;
    dst_rgba[1] = src_raw[2];
    dst_rgba[2] = src_raw[1];
    dst_rgba[3] = src_raw[0];
    src_raw += 3;
    dst_rgba += 4;
  }
}
void RAWToRGB24Row_C(const uint8_t* src_raw, uint8_t* dst_rgb24, int width) {
  for (int x = 0; x < width; ++x) {
    // All three bytes are read before any is written, so converting a row in place works.
    const uint8_t r = src_raw[0], g = src_raw[1], b = src_raw[2];
    dst_rgb24[0] = b;
    dst_rgb24[1] = g;
    dst_rgb24[2] = r;
    src_raw += 3;
    dst_rgb24 += 3;
  }
}
void RGB565ToARGBRow_C(const uint8_t* src_rgb565, uint8_t* dst_argb, int width) {
  UnpackRow<detail::Rgb565Pixel>(src_rgb565, dst_argb, width);
}
void ARGB1555ToARGBRow_C(const uint8_t* src_argb1555, uint8_t* dst_argb, int width) {
  UnpackRow<detail::Argb1555Pixel>(src_argb1555, dst_argb, width);
}
void ARGB4444ToARGBRow_C(const uint8_t* src_argb4444, uint8_t* dst_argb, int width) {
  UnpackRow<detail::Argb4444Pixel>(src_argb4444, dst_argb, width);
}

void AR30ToARGBRow_C(const uint8_t* src_ar30, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x) {
    const Bgra p = FromAR30(src_ar30);
    Store32(dst_argb, static_cast<uint32_t>(p.b) | (p.g << 8) | (p.r << 16) |
                          (static_cast<uint32_t>(p.a) << 24));
    src_ar30 += 4;
    dst_argb += 4;
  }
}
void AR30ToABGRRow_C(const uint8_t* src_ar30, uint8_t* dst_abgr, int width) {
  for (int x = 0; x < width; ++x) {
    const Bgra p = FromAR30(src_ar30);
    Store32(dst_abgr, static_cast<uint32_t>(p.r) | (p.g << 8) | (p.b << 16) |
                          (static_cast<uint32_t>(p.a) << 24));
    src_ar30 += 4;
    dst_abgr += 4;
  }
}
void AR30ToAB30Row_C(const uint8_t* src_ar30, uint8_t* dst_ab30, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t w = Load32LE(src_ar30);
    // The mask keeps alpha and green where they are, while the two outer 10-bit fields trade
    // places. No bits are lost, and applying it twice restores the input.
    Store32(dst_ab30, (w & 0xC00FFC00u) | ((w & 0x3FF) << 20) | ((w >> 20) & 0x3FF));
    src_ar30 += 4;
    dst_ab30 += 4;
  }
}

void AR64ToARGBRow_C(const uint16_t* src_ar64, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x) {
    // Keeps the high byte without rounding, so 0x80FF becomes 0x80.
    for (int c = 0; c < 4; ++c) dst_argb[c] = static_cast<uint8_t>(src_ar64[c] >> 8);
    src_ar64 += 4;
    dst_argb += 4;
  }
}
void AB64ToARGBRow_C(const uint16_t* src_ab64, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x) {
    dst_argb[0] = static_cast<uint8_t>(src_ab64[2] >> 8);
    dst_argb[1] = static_cast<uint8_t>(src_ab64[1] >> 8);
    dst_argb[2] = static_cast<uint8_t>(src_ab64[0] >> 8);
    dst_argb[3] = static_cast<uint8_t>(src_ab64[3] >> 8);
    src_ab64 += 4;
    dst_argb += 4;
  }
}

void ARGBToRGB24Row_C(const uint8_t* src_argb, uint8_t* dst_rgb24, int width) {
  for (int x = 0; x < width; ++x) {
    dst_rgb24[0] = src_argb[0];
    dst_rgb24[1] = src_argb[1];
    dst_rgb24[2] = src_argb[2];
    src_argb += 4;
    dst_rgb24 += 3;
  }
}
void ARGBToRAWRow_C(const uint8_t* src_argb, uint8_t* dst_raw, int width) {
  for (int x = 0; x < width; ++x) {
    // Byte 0 is overwritten before src_argb[0] is read, so source and destination must not start
    // at the same address.
    dst_raw[0] = src_argb[2];
    dst_raw[1] = src_argb[1];
    dst_raw[2] = src_argb[0];
    src_argb += 4;
    dst_raw += 3;
  }
}
void ARGBToRGB565Row_C(const uint8_t* src_argb, uint8_t* dst_rgb565, int width) {
  for (int x = 0; x < width; ++x) {
    Store16(dst_rgb565, ToRGB565(src_argb[0], src_argb[1], src_argb[2]));
    src_argb += 4;
    dst_rgb565 += 2;
  }
}
void ARGBToARGB1555Row_C(const uint8_t* src_argb, uint8_t* dst_argb1555, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t b = src_argb[0], g = src_argb[1], r = src_argb[2], a = src_argb[3];
    // Alpha shrinks to one bit with its threshold at 128: 127 gives 0 and 128 gives 1.
    Store16(dst_argb1555, (b >> 3) | ((g >> 3) << 5) | ((r >> 3) << 10) | ((a >> 7) << 15));
    src_argb += 4;
    dst_argb1555 += 2;
  }
}
void ARGBToARGB4444Row_C(const uint8_t* src_argb, uint8_t* dst_argb4444, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t b = src_argb[0], g = src_argb[1], r = src_argb[2], a = src_argb[3];
    Store16(dst_argb4444, (b >> 4) | ((g >> 4) << 4) | ((r >> 4) << 8) | ((a >> 4) << 12));
    src_argb += 4;
    dst_argb4444 += 2;
  }
}
void ARGBToAR30Row_C(const uint8_t* src_argb, uint8_t* dst_ar30, int width) {
  for (int x = 0; x < width; ++x) {
    Store32(dst_ar30, ToAR30(src_argb[0], src_argb[1], src_argb[2], src_argb[3]));
    src_argb += 4;
    dst_ar30 += 4;
  }
}
void ABGRToAR30Row_C(const uint8_t* src_abgr, uint8_t* dst_ar30, int width) {
  for (int x = 0; x < width; ++x) {
    // Red is byte 0 in this source, so bytes 2 and 0 are passed swapped to fill ToAR30's b and r.
    Store32(dst_ar30, ToAR30(src_abgr[2], src_abgr[1], src_abgr[0], src_abgr[3]));
    src_abgr += 4;
    dst_ar30 += 4;
  }
}
void ARGBToAR64Row_C(const uint8_t* src_argb, uint16_t* dst_ar64, int width) {
  for (int x = 0; x < width; ++x) {
    // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535 and AR64ToARGBRow_C
    // returns the original value.
    for (int c = 0; c < 4; ++c) dst_ar64[c] = static_cast<uint16_t>(src_argb[c] * 257);
    src_argb += 4;
    dst_ar64 += 4;
  }
}
void ARGBToAB64Row_C(const uint8_t* src_argb, uint16_t* dst_ab64, int width) {
  for (int x = 0; x < width; ++x) {
    dst_ab64[0] = static_cast<uint16_t>(src_argb[2] * 257);
    dst_ab64[1] = static_cast<uint16_t>(src_argb[1] * 257);
    dst_ab64[2] = static_cast<uint16_t>(src_argb[0] * 257);
    dst_ab64[3] = static_cast<uint16_t>(src_argb[3] * 257);
    src_argb += 4;
    dst_ab64 += 4;
  }
}
// dither4 holds four offsets, one per byte, with the lowest used at x = 0. The pattern repeats
// every four pixels and restarts with each call, so a row split across calls keeps its pattern
// only if the pieces start at multiples of 4.
void ARGBToRGB565DitherRow_C(const uint8_t* src_argb, uint8_t* dst_rgb565, uint32_t dither4,
                             int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t d = (dither4 >> ((x & 3) * 8)) & 0xFF;
    // Saturation keeps the sum within 8 bits for ToRGB565. Without it, blue 252 plus 7 makes 259,
    // and 259 >> 3 is 32, which would set green's lowest bit. The offset decides which way
    // truncation falls: 100 gives 12 with offset 0 but 13 with offset 7.
    auto add = [d](uint32_t v) { return v + d > 255 ? 255u : v + d; };
    Store16(dst_rgb565, ToRGB565(add(src_argb[0]), add(src_argb[1]), add(src_argb[2])));
    src_argb += 4;
    dst_rgb565 += 2;
  }
}

}  // extern "C"
}  // namespace tarvex
