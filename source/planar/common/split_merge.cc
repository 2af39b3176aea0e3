// Reference kernels: channel split and merge, tiled planes and packed AYUV rows.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/tarvex_assert.h"
#include "tarvex/row_kernels.h"

namespace tarvex {

namespace {

// Moves samples between separate planes and interleaved rows, one row per call, with no state kept
// between calls. The caller walks the image and passes row pointers; the routines that halve
// chroma also take strides, since they read the following row too. Four-channel RGB samples are
// stored blue, green, red, alpha, while three-byte pixels follow the order of their plane
// arguments. Deep samples that are packed or narrowed go through this minimum, so a value above
// its stated depth saturates instead of spilling into other bits. A width of zero or less writes
// no output.
inline uint16_t Min16(uint32_t a, uint32_t b) { return static_cast<uint16_t>(a < b ? a : b); }

// Rounded 2x2 averages of two AYUV rows (bytes V, U, Y, A a pixel); each output pair takes
// pixel byte `first` then the other chroma byte (1: U then V, 0: V then U). An odd last column
// averages its two pixels.
void AYUVToChromaRow(const uint8_t* src, int src_stride, uint8_t* dst, int width, int first) {
  // Works for a `first` of 0 or 1, the two chroma bytes of a pixel; Y and A at offsets 2 and 3 are
  // not read.
  const int second = 1 - first;
  const uint8_t* next = src + src_stride;
  // Pointer-sized, so that 4 * x does not overflow an int on very wide rows.
  ptrdiff_t x = 0;
  for (; x + 1 < width; x += 2) {
    const uint8_t* a = src + 4 * x;
    const uint8_t* b = next + 4 * x;
    // Two source pixels yield one two-byte pair, so x serves as the output offset too. The 2
    // rounds to nearest: 10, 11, 12 and 13 sum to 46, and 48 >> 2 is 12. Four bytes of 255 give
    // 1022 >> 2, which is 255, so the cast loses nothing.
    dst[x] = static_cast<uint8_t>((a[first] + a[first + 4] + b[first] + b[first + 4] + 2) >> 2);
    dst[x + 1] =
        static_cast<uint8_t>((a[second] + a[second + 4] + b[second] + b[second + 4] + 2) >> 2);
  }
  // An odd width still writes a whole pair: width 5 ends with dst[4] and dst[5], so the
  // destination needs width + 1 bytes.
  if (x < width) {
    const uint8_t* a = src + 4 * x;
    const uint8_t* b = next + 4 * x;
    dst[x] = static_cast<uint8_t>((a[first] + b[first] + 1) >> 1);
    dst[x + 1] = static_cast<uint8_t>((a[second] + b[second] + 1) >> 1);
  }
}

}  // namespace

extern "C" {

// The width counts pairs, so 2 * width bytes are read. Widening the index before doubling keeps it
// from overflowing an int.
void SplitUVRow_C(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width) {
  for (int i = 0; i < width; ++i) {
    dst_u[i] = src_uv[2 * static_cast<ptrdiff_t>(i)];
    dst_v[i] = src_uv[2 * static_cast<ptrdiff_t>(i) + 1];
  }
}

// Inverse of SplitUVRow_C: the destination needs 2 * width bytes.
void MergeUVRow_C(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv, int width) {
  for (int i = 0; i < width; ++i) {
    dst_uv[2 * static_cast<ptrdiff_t>(i)] = src_u[i];
    dst_uv[2 * static_cast<ptrdiff_t>(i) + 1] = src_v[i];
  }
}

// Takes samples whose value sits in the top `depth` bits and moves it to the low bits. At depth 10
// the shift is 6, so 0xFFC0 becomes 1023; anything in the low 6 bits is dropped.
void SplitUVRow_16_C(const uint16_t* src_uv, uint16_t* dst_u, uint16_t* dst_v, int depth,
                     int width) {
  TARVEX_ASSERT(depth >= 8);
  // A larger depth would make the shift count negative, which is undefined.
  TARVEX_ASSERT(depth <= 16);
  const int shift = 16 - depth;
  for (int i = 0; i < width; ++i) {
    dst_u[i] = static_cast<uint16_t>(src_uv[2 * static_cast<ptrdiff_t>(i)] >> shift);
    dst_v[i] = static_cast<uint16_t>(src_uv[2 * static_cast<ptrdiff_t>(i) + 1] >> shift);
  }
}

// Inverse of SplitUVRow_16_C, moving low-bit samples to the top. Inputs must be below 1 << depth,
// as there is no clamp here: at depth 10, 1023 becomes 65472, but 1024 shifts to 65536 and the
// cast leaves 0.
void MergeUVRow_16_C(const uint16_t* src_u, const uint16_t* src_v, uint16_t* dst_uv, int depth,
                     int width) {
  TARVEX_ASSERT(depth >= 8);
  TARVEX_ASSERT(depth <= 16);
  const int shift = 16 - depth;
  for (int i = 0; i < width; ++i) {
    dst_uv[2 * static_cast<ptrdiff_t>(i)] = static_cast<uint16_t>(src_u[i] << shift);
    dst_uv[2 * static_cast<ptrdiff_t>(i) + 1] = static_cast<uint16_t>(src_v[i] << shift);
  }
}

void SwapUVRow_C(const uint8_t* src_uv, uint8_t* dst_vu, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    // Both bytes are read before either is written, so the row may be swapped in place.
    const uint8_t u = src_uv[2 * i], v = src_uv[2 * i + 1];
    dst_vu[2 * i] = v;
    dst_vu[2 * i + 1] = u;
  }
}

// Averages 2x2 blocks of the two planes and interleaves the results. The width counts source
// columns, and each stride leads to the second row of its plane.
void HalfMergeUVRow_C(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                      int src_stride_v, uint8_t* dst_uv, int width) {
  const uint8_t* u1 = src_u + src_stride_u;
  const uint8_t* v1 = src_v + src_stride_v;
  int x = 0;
  for (; x + 1 < width; x += 2) {
    // Two columns shrink to one sample and the pair has two samples, so x indexes both source and
    // destination.
    dst_uv[x] = static_cast<uint8_t>((src_u[x] + src_u[x + 1] + u1[x] + u1[x + 1] + 2) >> 2);
    dst_uv[x + 1] =
        static_cast<uint8_t>((src_v[x] + src_v[x + 1] + v1[x] + v1[x + 1] + 2) >> 2);
  }
  // The last column of an odd width has no right neighbour, so just its two rows are averaged; the
  // pair makes the output width + 1 bytes long.
  if (x < width) {
    dst_uv[x] = static_cast<uint8_t>((src_u[x] + u1[x] + 1) >> 1);
    dst_uv[x + 1] = static_cast<uint8_t>((src_v[x] + v1[x] + 1) >> 1);
  }
}

void SplitRGBRow_C(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g, uint8_t* dst_b,
                   int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_r[i] = src_rgb[3 * i];
    dst_g[i] = src_rgb[3 * i + 1];
    dst_b[i] = src_rgb[3 * i + 2];
  }
}

void MergeRGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                   uint8_t* dst_rgb, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_rgb[3 * i] = src_r[i];
    dst_rgb[3 * i + 1] = src_g[i];
    dst_rgb[3 * i + 2] = src_b[i];
  }
}

void SplitARGBRow_C(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g, uint8_t* dst_b,
                    uint8_t* dst_a, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_b[i] = src_argb[4 * i];
    dst_g[i] = src_argb[4 * i + 1];
    dst_r[i] = src_argb[4 * i + 2];
    dst_a[i] = src_argb[4 * i + 3];
  }
}

// Like SplitARGBRow_C, but the fourth byte of a pixel is skipped.
void SplitXRGBRow_C(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g, uint8_t* dst_b,
                    int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_b[i] = src_argb[4 * i];
    dst_g[i] = src_argb[4 * i + 1];
    dst_r[i] = src_argb[4 * i + 2];
  }
}

void MergeARGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                    const uint8_t* src_a, uint8_t* dst_argb, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_argb[4 * i] = src_b[i];
    dst_argb[4 * i + 1] = src_g[i];
    dst_argb[4 * i + 2] = src_r[i];
    dst_argb[4 * i + 3] = src_a[i];
  }
}

void MergeXRGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                    uint8_t* dst_argb, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_argb[4 * i] = src_b[i];
    dst_argb[4 * i + 1] = src_g[i];
    dst_argb[4 * i + 2] = src_r[i];
    // With no alpha plane, the pixel is made fully opaque.
    dst_argb[4 * i + 3] = 255;
  }
}

// Packs 10-bit channels into one 32-bit word per pixel. The shift drops the extra low bits: at
// depth 12, 4095 >> 2 is 1023.
void MergeXR30Row_C(const uint16_t* src_r, const uint16_t* src_g, const uint16_t* src_b,
                    uint8_t* dst_ar30, int depth, int width) {
  TARVEX_ASSERT(depth >= 10);
  TARVEX_ASSERT(depth <= 16);
  const int shift = depth - 10;
  for (ptrdiff_t i = 0; i < width; ++i) {
    // An input above its depth is held at the field's maximum: 5000 >> 2 is 1250 and becomes 1023.
    // Without this, its high bits would run into the next field.
    const uint32_t r = Min16(src_r[i] >> shift, 1023);
    const uint32_t g = Min16(src_g[i] >> shift, 1023);
    const uint32_t b = Min16(src_b[i] >> shift, 1023);
    // The constant sets both alpha bits; red takes bits 20 to 29, green 10 to 19 and blue 0 to 9.
    const uint32_t word = 0xC0000000u | (r << 20) | (g << 10) | b;
    memcpy(dst_ar30 + 4 * i, &word, 4);  // little-endian targets
  }
}

// Scales low-bit samples up to 16 bits by shifting, clamping first so that no value bits are lost.
// At depth 10, an input of 2000 is held at 1023 and stored as 65472.
void MergeAR64Row_C(const uint16_t* src_r, const uint16_t* src_g, const uint16_t* src_b,
                    const uint16_t* src_a, uint16_t* dst_ar64, int depth, int width) {
  TARVEX_ASSERT(depth >= 1);
  TARVEX_ASSERT(depth <= 16);
  const int shift = 16 - depth;
  // Computed in 32 bits, so depth 16 gives 65535.
  const uint32_t max = (1u << depth) - 1;
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_ar64[4 * i] = static_cast<uint16_t>(Min16(src_b[i], max) << shift);
    dst_ar64[4 * i + 1] = static_cast<uint16_t>(Min16(src_g[i], max) << shift);
    dst_ar64[4 * i + 2] = static_cast<uint16_t>(Min16(src_r[i], max) << shift);
    dst_ar64[4 * i + 3] = static_cast<uint16_t>(Min16(src_a[i], max) << shift);
  }
}

void MergeXR64Row_C(const uint16_t* src_r, const uint16_t* src_g, const uint16_t* src_b,
                    uint16_t* dst_ar64, int depth, int width) {
  TARVEX_ASSERT(depth >= 1);
  TARVEX_ASSERT(depth <= 16);
  const int shift = 16 - depth;
  const uint32_t max = (1u << depth) - 1;
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_ar64[4 * i] = static_cast<uint16_t>(Min16(src_b[i], max) << shift);
    dst_ar64[4 * i + 1] = static_cast<uint16_t>(Min16(src_g[i], max) << shift);
    dst_ar64[4 * i + 2] = static_cast<uint16_t>(Min16(src_r[i], max) << shift);
    // Alpha is full scale at any depth, while a colour sample of depth 10 reaches just 65472.
    dst_ar64[4 * i + 3] = 65535;
  }
}

// Narrows by dropping low bits, without rounding: at depth 10, both 1020 and 1023 become 255. An
// input of 1500 shifts to 375 and is clamped to 255, where the cast alone would keep 119.
void MergeARGB16To8Row_C(const uint16_t* src_r, const uint16_t* src_g, const uint16_t* src_b,
                         const uint16_t* src_a, uint8_t* dst_argb, int depth, int width) {
  TARVEX_ASSERT(depth >= 8);
  TARVEX_ASSERT(depth <= 16);
  const int shift = depth - 8;
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_argb[4 * i] = static_cast<uint8_t>(Min16(src_b[i] >> shift, 255));
    dst_argb[4 * i + 1] = static_cast<uint8_t>(Min16(src_g[i] >> shift, 255));
    dst_argb[4 * i + 2] = static_cast<uint8_t>(Min16(src_r[i] >> shift, 255));
    dst_argb[4 * i + 3] = static_cast<uint8_t>(Min16(src_a[i] >> shift, 255));
  }
}

void MergeXRGB16To8Row_C(const uint16_t* src_r, const uint16_t* src_g, const uint16_t* src_b,
                         uint8_t* dst_argb, int depth, int width) {
  TARVEX_ASSERT(depth >= 8);
  TARVEX_ASSERT(depth <= 16);
  const int shift = depth - 8;
  for (ptrdiff_t i = 0; i < width; ++i) {
    dst_argb[4 * i] = static_cast<uint8_t>(Min16(src_b[i] >> shift, 255));
    dst_argb[4 * i + 1] = static_cast<uint8_t>(Min16(src_g[i] >> shift, 255));
    dst_argb[4 * i + 2] = static_cast<uint8_t>(Min16(src_r[i] >> shift, 255));
    dst_argb[4 * i + 3] = 255;
  }
}

// Gathers one row from tiles 16 bytes wide. The tile stride leads from a row in one tile to the
// same row in the next.
void DetileRow_C(const uint8_t* src, ptrdiff_t src_tile_stride, uint8_t* dst, int width) {
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    memcpy(dst + x, src, 16);
    src += src_tile_stride;
  }
  // A partial last tile gives just the bytes needed: width 40 copies 16, 16 and 8.
  if (x < width) memcpy(dst + x, src, static_cast<size_t>(width - x));
}

// The width counts interleaved bytes, so a 16-byte tile row holds 8 pairs and each output gets
// width / 2 samples.
void DetileSplitUVRow_C(const uint8_t* src_uv, ptrdiff_t src_tile_stride, uint8_t* dst_u,
                        uint8_t* dst_v, int width) {
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    for (int i = 0; i < 8; ++i) {
      dst_u[x / 2 + i] = src_uv[2 * i];
      dst_v[x / 2 + i] = src_uv[2 * i + 1];
    }
    src_uv += src_tile_stride;
  }
  // Pairs left for the last tile: width 22 has 11 pairs, 8 from the first tile and 3 from the
  // second, written at indices 8 to 10.
  const int pairs = (width / 2) % 8;
  for (int i = 0; i < pairs; ++i) {
    dst_u[x / 2 + i] = src_uv[2 * i];
    dst_v[x / 2 + i] = src_uv[2 * i + 1];
  }
}

// Two rows are read, the second one stride after the first.
void AYUVToUVRow_C(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_uv, int width) {
  AYUVToChromaRow(src_ayuv, src_stride_ayuv, dst_uv, width, 1);
}

void AYUVToVURow_C(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_vu, int width) {
  AYUVToChromaRow(src_ayuv, src_stride_ayuv, dst_vu, width, 0);
}

void AYUVToYRow_C(const uint8_t* src_ayuv, uint8_t* dst_y, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) dst_y[i] = src_ayuv[4 * i + 2];
}

}  // extern "C"
}  // namespace tarvex
