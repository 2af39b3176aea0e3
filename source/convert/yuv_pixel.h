// Internal: the YUV-to-RGB arithmetic of every reference kernel, for each input depth and both
// output forms (8-bit channels, and 10-bit channels packed 2-10-10-10).
#ifndef TARVEX_SOURCE_CONVERT_YUV_PIXEL_H_
#define TARVEX_SOURCE_CONVERT_YUV_PIXEL_H_

#include <stdint.h>
#include <string.h>

#include "tarvex/to_rgb.h"

namespace tarvex {
namespace detail {

// The record's first factors, read bytewise: a caller's record need not be aligned.
struct YuvFactors {
  int bu, gu, gv, rv, gain, bias;
};
inline YuvFactors FactorsOf(const YuvMatrixConstants* m) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(m);
  int16_t gain, bias;
  memcpy(&gain, p + 96, 2);
  memcpy(&bias, p + 128, 2);
  return YuvFactors{p[0], p[32], p[33], p[65], gain, bias};
}

// Luma in the top bits of 16 and chroma as a byte, from each sample depth.
inline uint32_t Luma16From8(uint8_t y) { return y * 257u; }
inline uint32_t Luma16From10(uint16_t y) { return static_cast<uint32_t>(y) << 6; }
inline uint32_t Luma16From12(int16_t y) { return static_cast<uint32_t>(static_cast<int>(y)) << 4; }
inline uint32_t Luma16FromMsb(uint16_t y) { return y; }
inline int Chroma8From10(uint16_t c) { return c >> 2 < 255 ? c >> 2 : 255; }
inline int Chroma8From12(int16_t c) {
  const int v = static_cast<int>(c) >> 4;
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}
inline int Chroma8FromMsb(uint16_t c) { return c >> 8; }

// Scaled luma with 6 fraction bits; the product wraps modulo 2^32 and shifts unsigned.
inline int ScaledLuma(uint32_t y16, const YuvFactors& f) {
  return static_cast<int>((y16 * static_cast<uint32_t>(f.gain)) >> 16) + f.bias;
}

// Blue, green and red sums with 6 fraction bits.
struct RgbSums {
  int b, g, r;
};
inline RgbSums YuvSums(uint32_t y16, int u8, int v8, const YuvFactors& f) {
  const int ys = ScaledLuma(y16, f);
  const int u = u8 - 128, v = v8 - 128;
  return RgbSums{ys + f.bu * u, ys - (f.gu * u + f.gv * v), ys + f.rv * v};
}

inline int Clamp(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }
inline uint8_t Channel8(int sum) { return static_cast<uint8_t>(Clamp(sum >> 6, 255)); }
inline uint32_t Channel10(int sum) { return static_cast<uint32_t>(Clamp(sum >> 4, 1023)); }

// ARGB bytes B, G, R, 255.
inline void StoreARGB(const RgbSums& s, uint8_t* dst) {
  dst[0] = Channel8(s.b);
  dst[1] = Channel8(s.g);
  dst[2] = Channel8(s.r);
  dst[3] = 255;
}
// AR30 word B | G << 10 | R << 20 | 3 << 30, stored little-endian.
inline uint32_t AR30Word(const RgbSums& s) {
  return Channel10(s.b) | Channel10(s.g) << 10 | Channel10(s.r) << 20 | 3u << 30;
}
inline void StoreAR30(const RgbSums& s, uint8_t* dst) {
  const uint32_t w = AR30Word(s);
  dst[0] = static_cast<uint8_t>(w);
  dst[1] = static_cast<uint8_t>(w >> 8);
  dst[2] = static_cast<uint8_t>(w >> 16);
  dst[3] = static_cast<uint8_t>(w >> 24);
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_YUV_PIXEL_H_
