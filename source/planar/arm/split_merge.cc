// NEON kernels: channel split and merge rows, the UV swap and half merge, the high-depth merges
// and the tiled-plane rows, 16 pixels a step (32 for the UV split and merge and the ARGB
// merges, two structured loads or stores in flight). The structured loads and stores part
// and join the channels; depths arrive at run time, so their shifts are register shifts (a
// negative count shifts right), and the clamps are minimums or saturating narrows, as the
// reference clamps.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/split_merge_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// 16 samples from a plane of 16-bit samples, as two sets of 8.
struct Samples16 {
  uint16x8_t lo, hi;
};
// Reads 32 bytes: lo takes samples 0 to 7 and hi samples 8 to 15. The merges below rely on that
// order, writing everything built from lo ahead of everything built from hi.
TARVEX_TARGET_NEON inline Samples16 Load16(const uint16_t* src) {
  return Samples16{vld1q_u16(src), vld1q_u16(src + 8)};
}

// min(sample >> shift, 1023) of 16 samples.
TARVEX_TARGET_NEON inline Samples16 Load10(const uint16_t* src, int16x8_t right) {
  // The callers pass 10 - depth as right, so depth 12 gives -2 and a sample of 4095 becomes 1023.
  // The minimum has to follow the shift: a 12-bit sample with stray high bits, say 8191, shifts to
  // 2047 and is then held at 1023, so it fits its 10-bit field.
  const uint16x8_t max = vdupq_n_u16(1023);
  const Samples16 s = Load16(src);
  return Samples16{vminq_u16(vshlq_u16(s.lo, right), max), vminq_u16(vshlq_u16(s.hi, right), max)};
}
// min(sample, max) << shift of 16 samples.
TARVEX_TARGET_NEON inline Samples16 LoadTop(const uint16_t* src, uint16x8_t max, int16x8_t left) {
  // The clamp has to come before the left shift, because a lane drops whatever passes bit 15. At
  // depth 10 an unclamped 1024 << 6 would wrap to 0, whereas clamped to 1023 it gives 65472.
  const Samples16 s = Load16(src);
  return Samples16{vshlq_u16(vminq_u16(s.lo, max), left), vshlq_u16(vminq_u16(s.hi, max), left)};
}
// min(sample >> shift, 255) of 16 samples, as bytes.
TARVEX_TARGET_NEON inline uint8x16_t Load8(const uint16_t* src, int16x8_t right) {
  // The saturating narrow does the clamping, so no separate minimum is needed. At depth 10 (right
  // is -2), 1023 gives 255, and an oversized 1024 shifts to 256 and still narrows to 255 instead
  // of wrapping to 0.
  const Samples16 s = Load16(src);
  return vcombine_u8(vqmovn_u16(vshlq_u16(s.lo, right)), vqmovn_u16(vshlq_u16(s.hi, right)));
}

// 8 pixels of AR30 from 10-bit red, green and blue, alpha 3.
TARVEX_TARGET_NEON inline void StoreXR30(uint16x8_t r, uint16x8_t g, uint16x8_t b, uint8_t* dst) {
  uint16x8x2_t halves;
  // Low half of each pixel: blue keeps bits 0 to 9 and the insert puts the low six bits of green
  // in bits 10 to 15. The upper four bits of green fall off here and are recovered in the high
  // half.
  halves.val[0] = vsliq_n_u16(b, g, 10);
  // High half: the top four bits of green sit in bits 0 to 3, red in bits 4 to 13, and 0xC000 sets
  // the two alpha bits. Full red with no green gives 0x3FF0 | 0xC000 = 0xFFF0.
  halves.val[1] = vorrq_u16(vsliq_n_u16(vshrq_n_u16(g, 6), r, 4), vdupq_n_u16(0xC000));
  // Interleaving low half, then high half makes each pair one little-endian 32-bit pixel, 32 bytes
  // for the 8 pixels.
  vst2q_u16(reinterpret_cast<uint16_t*>(dst), halves);
}

}  // namespace

extern "C" {

// There is no tail loop: a step handles 32 pairs, so a width of 33 runs two steps, reading 128
// bytes and writing 64 to each plane. The width must be a multiple of 32 unless the buffers have
// room for the rounded-up count. The other kernels here round up to their own step in the same
// way.
TARVEX_TARGET_NEON void SplitUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                        int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // x counts pixels and is a ptrdiff_t, so the scaled offset 2 * x is computed at pointer width
    // and not as an int.
    const uint8x16x2_t a = vld2q_u8(src_uv + 2 * x);
    const uint8x16x2_t b = vld2q_u8(src_uv + 2 * x + 32);
    vst1q_u8(dst_u + x, a.val[0]);
    vst1q_u8(dst_u + x + 16, b.val[0]);
    vst1q_u8(dst_v + x, a.val[1]);
    vst1q_u8(dst_v + x + 16, b.val[1]);
  }
}

TARVEX_TARGET_NEON void MergeUVRow_NEON(const uint8_t* src_u, const uint8_t* src_v,
                                        uint8_t* dst_uv, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // U goes first in the pair, so it lands on the even bytes, which is the order SplitUVRow_NEON
    // takes apart.
    const uint8x16x2_t a = {{vld1q_u8(src_u + x), vld1q_u8(src_v + x)}};
    const uint8x16x2_t b = {{vld1q_u8(src_u + x + 16), vld1q_u8(src_v + x + 16)}};
    vst2q_u8(dst_uv + 2 * x, a);
    vst2q_u8(dst_uv + 2 * x + 32, b);
  }
}

TARVEX_TARGET_NEON void SplitUVRow_16_NEON(const uint16_t* src_uv, uint16_t* dst_u,
                                           uint16_t* dst_v, int depth, int width) {
  // The samples sit in the top depth bits, and depth - 16 is zero or negative, so this moves them
  // down: at depth 10, 0xFFC0 >> 6 = 1023. A 16-bit value shifted this way cannot exceed depth
  // bits, so no clamp follows.
  const int16x8_t right = vdupq_n_s16(static_cast<int16_t>(depth - 16));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint16x8x2_t a = vld2q_u16(src_uv + 2 * x);
    const uint16x8x2_t b = vld2q_u16(src_uv + 2 * x + 16);
    vst1q_u16(dst_u + x, vshlq_u16(a.val[0], right));
    vst1q_u16(dst_u + x + 8, vshlq_u16(b.val[0], right));
    vst1q_u16(dst_v + x, vshlq_u16(a.val[1], right));
    vst1q_u16(dst_v + x + 8, vshlq_u16(b.val[1], right));
  }
}

TARVEX_TARGET_NEON void MergeUVRow_16_NEON(const uint16_t* src_u, const uint16_t* src_v,
                                           uint16_t* dst_uv, int depth, int width) {
  // The inverse shift of SplitUVRow_16_NEON. Nothing clamps the samples here, unlike in the AR64
  // merges, so bits above depth are shifted out: at depth 10, 1023 becomes 65472 but 1024 becomes
  // 0.
  const int16x8_t left = vdupq_n_s16(static_cast<int16_t>(16 - depth));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Samples16 u = Load16(src_u + x), v = Load16(src_v + x);
    const uint16x8x2_t a = {{vshlq_u16(u.lo, left), vshlq_u16(v.lo, left)}};
    const uint16x8x2_t b = {{vshlq_u16(u.hi, left), vshlq_u16(v.hi, left)}};
    vst2q_u16(dst_uv + 2 * x, a);
    vst2q_u16(dst_uv + 2 * x + 16, b);
  }
}

TARVEX_TARGET_NEON void SwapUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_vu, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Reversing the bytes within each 16-bit lane turns U, V into V, U. Each load is complete
    // before the store to the same offsets, so source and destination may be the same row.
    vst1q_u8(dst_vu + 2 * x, vrev16q_u8(vld1q_u8(src_uv + 2 * x)));
    vst1q_u8(dst_vu + 2 * x + 16, vrev16q_u8(vld1q_u8(src_uv + 2 * x + 16)));
  }
}

// (a + b + c + d + 2) >> 2 of each 2x2 block of U and of V, interleaved: 16 source pixels of
// each give 8 pairs.
TARVEX_TARGET_NEON void HalfMergeUVRow_NEON(const uint8_t* src_u, int src_stride_u,
                                            const uint8_t* src_v, int src_stride_v,
                                            uint8_t* dst_uv, int width) {
  // A stride of 0 makes both rows the same one, and the result is then a horizontal average only.
  const uint8_t* u1 = src_u + src_stride_u;
  const uint8_t* v1 = src_v + src_stride_v;
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // The first row's neighbours are added into 16-bit lanes, then the second row's are
    // accumulated on top. The largest sum is 4 * 255 = 1020, so a lane cannot overflow.
    const uint16x8_t u = vpadalq_u8(vpaddlq_u8(vld1q_u8(src_u + x)), vld1q_u8(u1 + x));
    const uint16x8_t v = vpadalq_u8(vpaddlq_u8(vld1q_u8(src_v + x)), vld1q_u8(v1 + x));
    // The rounding narrow adds the 2 before shifting: 10 + 11 + 12 + 13 = 46 gives 48 >> 2 = 12.
    // The largest sum gives 1022 >> 2 = 255, which still fits a byte.
    const uint8x8x2_t uv = {{vrshrn_n_u16(u, 2), vrshrn_n_u16(v, 2)}};
    // 16 source pixels yield 8 pairs, or 16 bytes, so the output offset is x itself and not 2 * x.
    vst2_u8(dst_uv + x, uv);
  }
}

TARVEX_TARGET_NEON void SplitRGBRow_NEON(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g,
                                         uint8_t* dst_b, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = vld3q_u8(src_rgb + 3 * x);
    vst1q_u8(dst_r + x, p.val[0]);
    vst1q_u8(dst_g + x, p.val[1]);
    vst1q_u8(dst_b + x, p.val[2]);
  }
}

TARVEX_TARGET_NEON void MergeRGBRow_NEON(const uint8_t* src_r, const uint8_t* src_g,
                                         const uint8_t* src_b, uint8_t* dst_rgb, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x3_t p = {{vld1q_u8(src_r + x), vld1q_u8(src_g + x), vld1q_u8(src_b + x)}};
    vst3q_u8(dst_rgb + 3 * x, p);
  }
}

TARVEX_TARGET_NEON void SplitARGBRow_NEON(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                          uint8_t* dst_b, uint8_t* dst_a, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Memory order is blue, green, red, alpha, the reverse of the colour parameters, so val[0]
    // belongs to dst_b and val[2] to dst_r.
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    vst1q_u8(dst_b + x, p.val[0]);
    vst1q_u8(dst_g + x, p.val[1]);
    vst1q_u8(dst_r + x, p.val[2]);
    vst1q_u8(dst_a + x, p.val[3]);
  }
}

TARVEX_TARGET_NEON void SplitXRGBRow_NEON(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                          uint8_t* dst_b, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // The fourth channel is still loaded, because the structured load has to step over it to keep
    // the other three aligned; it is then dropped.
    const uint8x16x4_t p = vld4q_u8(src_argb + 4 * x);
    vst1q_u8(dst_b + x, p.val[0]);
    vst1q_u8(dst_g + x, p.val[1]);
    vst1q_u8(dst_r + x, p.val[2]);
  }
}

TARVEX_TARGET_NEON void MergeARGBRow_NEON(const uint8_t* src_r, const uint8_t* src_g,
                                          const uint8_t* src_b, const uint8_t* src_a,
                                          uint8_t* dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const uint8x16x4_t p = {{vld1q_u8(src_b + x), vld1q_u8(src_g + x), vld1q_u8(src_r + x),
                             vld1q_u8(src_a + x)}};
    const uint8x16x4_t q = {{vld1q_u8(src_b + x + 16), vld1q_u8(src_g + x + 16),
                             vld1q_u8(src_r + x + 16), vld1q_u8(src_a + x + 16)}};
    vst4q_u8(dst_argb + 4 * x, p);
    // 16 pixels of 4 bytes put the second half 64 bytes on.
    vst4q_u8(dst_argb + 4 * x + 64, q);
  }
}

TARVEX_TARGET_NEON void MergeXRGBRow_NEON(const uint8_t* src_r, const uint8_t* src_g,
                                          const uint8_t* src_b, uint8_t* dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // The alpha lane is a constant, so the output is fully opaque whatever the colours are.
    const uint8x16x4_t p = {{vld1q_u8(src_b + x), vld1q_u8(src_g + x), vld1q_u8(src_r + x),
                             vdupq_n_u8(255)}};
    const uint8x16x4_t q = {{vld1q_u8(src_b + x + 16), vld1q_u8(src_g + x + 16),
                             vld1q_u8(src_r + x + 16), vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, p);
    vst4q_u8(dst_argb + 4 * x + 64, q);
  }
}

TARVEX_TARGET_NEON void MergeXR30Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                          const uint16_t* src_b, uint8_t* dst_ar30, int depth,
                                          int width) {
  // Zero or negative from depth 10 up, where Load10 then shifts right or not at all.
  const int16x8_t right = vdupq_n_s16(static_cast<int16_t>(10 - depth));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Samples16 r = Load10(src_r + x, right), g = Load10(src_g + x, right);
    const Samples16 b = Load10(src_b + x, right);
    StoreXR30(r.lo, g.lo, b.lo, dst_ar30 + 4 * x);
    StoreXR30(r.hi, g.hi, b.hi, dst_ar30 + 4 * x + 32);
  }
}

TARVEX_TARGET_NEON void MergeAR64Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                          const uint16_t* src_b, const uint16_t* src_a,
                                          uint16_t* dst_ar64, int depth, int width) {
  // The shift is unsigned so that depth 16 works: (1u << 16) - 1 = 65535, which leaves the clamp
  // without effect while left becomes 0.
  const uint16x8_t max = vdupq_n_u16(static_cast<uint16_t>((1u << depth) - 1));
  const int16x8_t left = vdupq_n_s16(static_cast<int16_t>(16 - depth));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Samples16 r = LoadTop(src_r + x, max, left), g = LoadTop(src_g + x, max, left);
    const Samples16 b = LoadTop(src_b + x, max, left), a = LoadTop(src_a + x, max, left);
    const uint16x8x4_t lo = {{b.lo, g.lo, r.lo, a.lo}};
    const uint16x8x4_t hi = {{b.hi, g.hi, r.hi, a.hi}};
    vst4q_u16(dst_ar64 + 4 * x, lo);
    // The offset counts 16-bit samples, not bytes: 8 pixels of 4 channels are 32 samples.
    vst4q_u16(dst_ar64 + 4 * x + 32, hi);
  }
}

TARVEX_TARGET_NEON void MergeXR64Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                          const uint16_t* src_b, uint16_t* dst_ar64, int depth,
                                          int width) {
  const uint16x8_t max = vdupq_n_u16(static_cast<uint16_t>((1u << depth) - 1));
  const int16x8_t left = vdupq_n_s16(static_cast<int16_t>(16 - depth));
  // Alpha bypasses LoadTop and is full scale at every depth; shifting a 10-bit maximum up would
  // give only 65472.
  const uint16x8_t opaque = vdupq_n_u16(65535);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Samples16 r = LoadTop(src_r + x, max, left), g = LoadTop(src_g + x, max, left);
    const Samples16 b = LoadTop(src_b + x, max, left);
    const uint16x8x4_t lo = {{b.lo, g.lo, r.lo, opaque}};
    const uint16x8x4_t hi = {{b.hi, g.hi, r.hi, opaque}};
    vst4q_u16(dst_ar64 + 4 * x, lo);
    vst4q_u16(dst_ar64 + 4 * x + 32, hi);
  }
}

TARVEX_TARGET_NEON void MergeARGB16To8Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                               const uint16_t* src_b, const uint16_t* src_a,
                                               uint8_t* dst_argb, int depth, int width) {
  // For depths above 8 this is negative and Load8 shifts right by the surplus bits: depth 12 gives
  // -4, so 4095 becomes 255.
  const int16x8_t right = vdupq_n_s16(static_cast<int16_t>(8 - depth));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = {{Load8(src_b + x, right), Load8(src_g + x, right),
                             Load8(src_r + x, right), Load8(src_a + x, right)}};
    vst4q_u8(dst_argb + 4 * x, p);
  }
}

TARVEX_TARGET_NEON void MergeXRGB16To8Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                               const uint16_t* src_b, uint8_t* dst_argb,
                                               int depth, int width) {
  const int16x8_t right = vdupq_n_s16(static_cast<int16_t>(8 - depth));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x16x4_t p = {{Load8(src_b + x, right), Load8(src_g + x, right),
                             Load8(src_r + x, right), vdupq_n_u8(255)}};
    vst4q_u8(dst_argb + 4 * x, p);
  }
}

// One 16-byte row of a tile a step, the next tile src_tile_stride bytes on.
TARVEX_TARGET_NEON void DetileRow_NEON(const uint8_t* src, ptrdiff_t src_tile_stride,
                                       uint8_t* dst, int width) {
  // x advances only the destination, while the source jumps a whole tile per step. A final partial
  // tile is still copied as 16 bytes, so dst needs room for the width rounded up to 16.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    vst1q_u8(dst + x, vld1q_u8(src));
    src += src_tile_stride;
  }
}

TARVEX_TARGET_NEON void DetileSplitUVRow_NEON(const uint8_t* src_uv, ptrdiff_t src_tile_stride,
                                              uint8_t* dst_u, uint8_t* dst_v, int width) {
  // x counts interleaved bytes, not pairs. One step takes the 16 bytes of a tile row, 8 pairs, so
  // each output plane advances by x / 2.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8x8x2_t uv = vld2_u8(src_uv);
    vst1_u8(dst_u + x / 2, uv.val[0]);
    vst1_u8(dst_v + x / 2, uv.val[1]);
    src_uv += src_tile_stride;
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
