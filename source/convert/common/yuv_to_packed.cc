// Reference kernels: 8-bit YUV rows to the packed RGB layouts other than ARGB, YUV with an
// alpha plane to ARGB, and the 4:2:2 packers.
#include <stddef.h>

#include "convert/yuv_pixel.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the pixel arithmetic

namespace {

using M = const YuvMatrixConstants*;

// Writes the low byte first whatever the byte order of the host, and needs no alignment of p. Bits
// above the sixteenth are dropped.
inline void Store16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// One output layout: its bytes a pixel and how the clamped sums are stored.
struct Rgba {
  static constexpr int kBytes = 4;
  // Alpha is the first byte in memory and fixed at 255, ahead of blue, green and red.
  static void Put(const RgbSums& s, uint8_t* d) {
    d[0] = 255;
    d[1] = Channel8(s.b);
    d[2] = Channel8(s.g);
    d[3] = Channel8(s.r);
  }
};
struct Rgb24 {
  static constexpr int kBytes = 3;
  static void Put(const RgbSums& s, uint8_t* d) {
    d[0] = Channel8(s.b);
    d[1] = Channel8(s.g);
    d[2] = Channel8(s.r);
  }
};
struct Rgb565 {
  static constexpr int kBytes = 2;
  static void Put(const RgbSums& s, uint8_t* d) {
    // Green keeps six bits, red and blue five. With r = 255, g = 128, b = 8 the fields are 31 <<
    // 11, 32 << 5 and 1, together 0xFC01, stored as the bytes 01 FC.
    Store16(d, (Channel8(s.b) >> 3) | (Channel8(s.g) >> 2) << 5 | (Channel8(s.r) >> 3) << 11);
  }
};
struct Argb1555 {
  static constexpr int kBytes = 2;
  static void Put(const RgbSums& s, uint8_t* d) {
    // The top bit is the one-bit alpha, set for each pixel, so black is stored as 0x8000 and not
    // 0.
    Store16(d, (Channel8(s.b) >> 3) | (Channel8(s.g) >> 3) << 5 | (Channel8(s.r) >> 3) << 10 |
                   0x8000u);
  }
};
struct Argb4444 {
  static constexpr int kBytes = 2;
  static void Put(const RgbSums& s, uint8_t* d) {
    // The top four bits are opaque alpha. Channels r = 0x12, g = 0x34, b = 0x56 keep their high
    // nibbles and give 0xF135, stored as the bytes 35 F1.
    Store16(d, (Channel8(s.b) >> 4) | (Channel8(s.g) >> 4) << 4 | (Channel8(s.r) >> 4) << 8 |
                   0xF000u);
  }
};
struct Ar30 {
  static constexpr int kBytes = 4;
  // Passes on the sums and not Channel8 bytes, since the ten-bit channels need low bits that an
  // 8-bit channel has already lost.
  static void Put(const RgbSums& s, uint8_t* d) { StoreAR30(s, d); }
};

template <typename Out>
void I422Row(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m, int width) {
  // The factors are read from the matrix once a row, outside the pixel loop.
  const YuvFactors f = FactorsOf(m);
  for (int x = 0; x < width; ++x) {
    // Pixels 2k and 2k + 1 share chroma sample k, so an odd width needs (width + 1) / 2 samples:
    // width 5 reads samples 0 to 2. The pixel index is widened before it is multiplied by kBytes,
    // so the byte offset is not computed in int.
    Out::Put(YuvSums(Luma16From8(y[x]), u[x / 2], v[x / 2], f),
             dst + static_cast<ptrdiff_t>(x) * Out::kBytes);
  }
}

// Interleaved chroma, U at byte `ui` of each pair and V at the other.
template <typename Out>
void BiplanarRow(const uint8_t* y, const uint8_t* c, int ui, uint8_t* dst, M m, int width) {
  const YuvFactors f = FactorsOf(m);
  for (int x = 0; x < width; ++x) {
    // Halving and then doubling rounds x down to its pair: pixels 4 and 5 both use the two bytes
    // at offset 4.
    const uint8_t* pair = c + static_cast<ptrdiff_t>(x / 2) * 2;
    // `ui` must be 0 or 1, as 1 - ui picks the other byte of the pair for V.
    Out::Put(YuvSums(Luma16From8(y[x]), pair[ui], pair[1 - ui], f),
             dst + static_cast<ptrdiff_t>(x) * Out::kBytes);
  }
}

// Luma at bytes y0 and y0 + 2 of each 4-byte group, U at u0 and V at u0 + 2; an odd width
// writes a whole last group with a second luma of 0.
void Pack422(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int y0, int u0,
             int width) {
  for (int x = 0; x < width; x += 2) {
    // x is even here and a pixel takes two bytes, so the group of pixels 2 and 3 starts at byte 4.
    uint8_t* g = dst + static_cast<ptrdiff_t>(x) * 2;
    g[y0] = y[x];
    // The test avoids reading luma past the row. Width 3 writes two groups, 8 bytes and not 6, so
    // dst must have room for the width rounded up to even.
    g[y0 + 2] = x + 1 < width ? y[x + 1] : 0;
    g[u0] = u[x / 2];
    g[u0 + 2] = v[x / 2];
  }
}

// Colour of pixel x from chroma sample x >> shift, alpha from the alpha row.
template <typename T, typename Luma, typename Chroma, typename Alpha>
void AlphaRow(const T* y, const T* u, const T* v, const T* a, uint8_t* dst, M m, int width,
              int shift, Luma luma, Chroma chroma, Alpha alpha) {
  const YuvFactors f = FactorsOf(m);
  for (int x = 0; x < width; ++x) {
    uint8_t* d = dst + static_cast<ptrdiff_t>(x) * 4;
    // A shift of 1 shares each chroma sample between two pixels, 0 gives each pixel its own. The
    // converters passed in bring either sample depth to the scale that YuvSums takes, so one loop
    // serves 8-bit and 10-bit rows.
    StoreARGB(YuvSums(luma(y[x]), chroma(u[x >> shift]), chroma(v[x >> shift]), f), d);
    // Stored after StoreARGB so that the plane's value is the one left in byte 3. Alpha is read at
    // full width whatever the shift, and the colour is not multiplied by it.
    d[3] = alpha(a[x]);
  }
}

// Eight-bit chroma is already at the scale wanted; this fills the place that Chroma8From10 takes
// for 10-bit rows.
inline int Same8(uint8_t c) { return c; }
inline uint8_t Alpha8(uint8_t a) { return a; }
// Ten bits to eight by dropping two: 512 gives 128 and 1023 gives 255. A sample above 1023 is held
// at 255; without the test 4096 would become 1024 and wrap to 0 in the cast.
inline uint8_t Alpha10(uint16_t a) { return static_cast<uint8_t>(a >> 2 < 255 ? a >> 2 : 255); }

}  // namespace

extern "C" {

void I422ToRGBARow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst, M yuvconstants, int width) {
  I422Row<Rgba>(src_y, src_u, src_v, dst, yuvconstants, width);
}
void I422ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                      uint8_t* dst, M yuvconstants, int width) {
  I422Row<Rgb24>(src_y, src_u, src_v, dst, yuvconstants, width);
}
void I422ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                       uint8_t* dst, M yuvconstants, int width) {
  I422Row<Rgb565>(src_y, src_u, src_v, dst, yuvconstants, width);
}
void I420ToRGB24RowPair_C(const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u,
                          const uint8_t* src_v, uint8_t* dst, ptrdiff_t dst_stride,
                          M yuvconstants, int width) {
  // Both luma rows use the same U and V row; only luma and output move on by their strides. The
  // result is by definition that of two single-row calls.
  I422ToRGB24Row_C(src_y, src_u, src_v, dst, yuvconstants, width);
  I422ToRGB24Row_C(src_y + src_stride_y, src_u, src_v, dst + dst_stride, yuvconstants, width);
}
void I420ToRGB565RowPair_C(const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u,
                           const uint8_t* src_v, uint8_t* dst, ptrdiff_t dst_stride,
                           M yuvconstants, int width) {
  I422ToRGB565Row_C(src_y, src_u, src_v, dst, yuvconstants, width);
  I422ToRGB565Row_C(src_y + src_stride_y, src_u, src_v, dst + dst_stride, yuvconstants, width);
}
void I422ToARGB1555Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                         uint8_t* dst, M yuvconstants, int width) {
  I422Row<Argb1555>(src_y, src_u, src_v, dst, yuvconstants, width);
}
void I422ToARGB4444Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                         uint8_t* dst, M yuvconstants, int width) {
  I422Row<Argb4444>(src_y, src_u, src_v, dst, yuvconstants, width);
}
void I422ToAR30Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst, M yuvconstants, int width) {
  I422Row<Ar30>(src_y, src_u, src_v, dst, yuvconstants, width);
}
void NV12ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst,
                      M yuvconstants, int width) {
  BiplanarRow<Rgb24>(src_y, src_uv, 0, dst, yuvconstants, width);
}
void NV21ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst,
                      M yuvconstants, int width) {
  // V leads each pair, so U is at byte 1.
  BiplanarRow<Rgb24>(src_y, src_vu, 1, dst, yuvconstants, width);
}
void NV12ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst,
                       M yuvconstants, int width) {
  BiplanarRow<Rgb565>(src_y, src_uv, 0, dst, yuvconstants, width);
}

void NV21ToYUV24Row_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_yuv24,
                      int width) {
  for (int x = 0; x < width; ++x) {
    // No colour arithmetic: the pair is copied in its stored order, V then U, ahead of the luma.
    // Pixels 2 and 3 both repeat the bytes at offset 2.
    const uint8_t* pair = src_vu + static_cast<ptrdiff_t>(x / 2) * 2;
    uint8_t* d = dst_yuv24 + static_cast<ptrdiff_t>(x) * 3;
    d[0] = pair[0];
    d[1] = pair[1];
    d[2] = src_y[x];
  }
}

void I422ToYUY2Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst, int width) {
  // Luma at bytes 0 and 2, U at 1 and V at 3.
  Pack422(src_y, src_u, src_v, dst, 0, 1, width);
}
void I422ToUYVYRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst, int width) {
  // The two starting offsets trade places: U at byte 0, V at 2, luma at 1 and 3.
  Pack422(src_y, src_u, src_v, dst, 1, 0, width);
}

void I422AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                          const uint8_t* src_a, uint8_t* dst_argb, M yuvconstants, int width) {
  // Shift 1: chroma is halved across, while src_a holds a byte for each pixel.
  AlphaRow(src_y, src_u, src_v, src_a, dst_argb, yuvconstants, width, 1, Luma16From8, Same8,
           Alpha8);
}
void I444AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                          const uint8_t* src_a, uint8_t* dst_argb, M yuvconstants, int width) {
  AlphaRow(src_y, src_u, src_v, src_a, dst_argb, yuvconstants, width, 0, Luma16From8, Same8,
           Alpha8);
}
void I210AlphaToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                          const uint16_t* src_a, uint8_t* dst_argb, M yuvconstants, int width) {
  // All four rows hold 16-bit words, alpha included, so it goes through Alpha10 and not Alpha8.
  AlphaRow(src_y, src_u, src_v, src_a, dst_argb, yuvconstants, width, 1, Luma16From10,
           Chroma8From10, Alpha10);
}
void I410AlphaToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                          const uint16_t* src_a, uint8_t* dst_argb, M yuvconstants, int width) {
  // Shift 0: chroma rows are as long as the luma row.
  AlphaRow(src_y, src_u, src_v, src_a, dst_argb, yuvconstants, width, 0, Luma16From10,
           Chroma8From10, Alpha10);
}

}  // extern "C"
}  // namespace tarvex
