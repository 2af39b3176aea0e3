// Internal: one packed pixel unpacked to 8-bit B, G, R, A, by the channel-widening rules every
// path shares (the row unpackers and the RGB-to-YUV kernels that read the same layouts).
#ifndef TARVEX_SOURCE_CONVERT_PACKED_RGB_PIXELS_H_
#define TARVEX_SOURCE_CONVERT_PACKED_RGB_PIXELS_H_

#include <stdint.h>

namespace tarvex {
namespace detail {

struct Bgra {
  int b, g, r, a;
};

inline int Widen5(int x) { return (x << 3) | (x >> 2); }
inline int Widen6(int x) { return (x << 2) | (x >> 4); }
inline int Load16(const uint8_t* p) { return p[0] | (p[1] << 8); }

// Each layout: its bytes per pixel and the pixel at p.
struct ArgbPixel {
  static constexpr int kBytes = 4;
  static Bgra At(const uint8_t* p) { return {p[0], p[1], p[2], p[3]}; }
};
struct BgraPixel {  // A, R, G, B
  static constexpr int kBytes = 4;
  static Bgra At(const uint8_t* p) { return {p[3], p[2], p[1], p[0]}; }
};
struct AbgrPixel {  // R, G, B, A
  static constexpr int kBytes = 4;
  static Bgra At(const uint8_t* p) { return {p[2], p[1], p[0], p[3]}; }
};
struct RgbaPixel {  // A, B, G, R
  static constexpr int kBytes = 4;
  static Bgra At(const uint8_t* p) { return {p[1], p[2], p[3], p[0]}; }
};
struct Rgb24Pixel {  // B, G, R
  static constexpr int kBytes = 3;
  static Bgra At(const uint8_t* p) { return {p[0], p[1], p[2], 255}; }
};
struct RawPixel {  // R, G, B
  static constexpr int kBytes = 3;
  static Bgra At(const uint8_t* p) { return {p[2], p[1], p[0], 255}; }
};
struct Rgb565Pixel {
  static constexpr int kBytes = 2;
  static Bgra At(const uint8_t* p) {
    const int w = Load16(p);
    return {Widen5(w & 0x1F), Widen6((w >> 5) & 0x3F), Widen5(w >> 11), 255};
  }
};
struct Argb1555Pixel {
  static constexpr int kBytes = 2;
  static Bgra At(const uint8_t* p) {
    const int w = Load16(p);
    return {Widen5(w & 0x1F), Widen5((w >> 5) & 0x1F), Widen5((w >> 10) & 0x1F),
            (w >> 15) ? 255 : 0};
  }
};
struct Argb4444Pixel {
  static constexpr int kBytes = 2;
  static Bgra At(const uint8_t* p) {
    const int w = Load16(p);
    return {(w & 0xF) * 17, ((w >> 4) & 0xF) * 17, ((w >> 8) & 0xF) * 17, (w >> 12) * 17};
  }
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_PACKED_RGB_PIXELS_H_
