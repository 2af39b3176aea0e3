// AVX-512 kernels: 8-bit YUV rows straight to RGB565 and (with VBMI) RGB24, 32 pixels a step,
// byte-identical to the reference (the arithmetic is in yuv_simd_avx512.h).
#include <stddef.h>

#include "convert/x86/yuv_simd_avx512.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

namespace {

// A channel's word as the reference's byte: shifted by 6 and clamped to 0 ... 255.
TARVEX_TARGET_AVX512BW inline __m512i Channel8(__m512i sum) {
  // Clamping happens in words because RGB565 packing never narrows to bytes. The signed shift
  // keeps negative sums negative, so they end at 0 instead of wrapping to a large value.
  return _mm512_min_epi16(_mm512_max_epi16(_mm512_srai_epi16(sum, 6), _mm512_setzero_si512()),
                          _mm512_set1_epi16(255));
}

// 32 pixels as RGB565 words, from the kernels' pixel order (lane k: pixels 4k..4k+3 and
// 16+4k..16+4k+3) into memory order.
TARVEX_TARGET_AVX512BW inline void StoreRgb565(const Sums512& s, uint8_t* dst) {
  const __m512i b = Channel8(s.b), g = Channel8(s.g), r = Channel8(s.r);
  // The right shifts drop the low bits before the left shifts place the fields, so the fields
  // cannot overlap. This needs inputs within 0..255, which Channel8 ensures: g = 255 gives 63 << 5
  // = 0x07E0.
  const __m512i packed = _mm512_or_si512(
      _mm512_or_si512(_mm512_srli_epi16(b, 3),
                      _mm512_slli_epi16(_mm512_srli_epi16(g, 2), 5)),
      _mm512_slli_epi16(_mm512_srli_epi16(r, 3), 11));
  // The arguments run from the highest word down, so read them from the end: output words 0-3 come
  // from 0-3, 4-7 from 8-11, 8-11 from 16-19 and 12-15 from 24-27. Pixel 4, for example, sits at
  // the start of lane 1, which is word 8. The second half of the output collects the upper four
  // words of each lane.
  const __m512i order = _mm512_set_epi16(31, 30, 29, 28, 23, 22, 21, 20, 15, 14, 13, 12, 7, 6, 5,
                                         4, 27, 26, 25, 24, 19, 18, 17, 16, 11, 10, 9, 8, 3, 2,
                                         1, 0);
  _mm512_storeu_si512(reinterpret_cast<void*>(dst), _mm512_permutexvar_epi16(order, packed));
}

// 16 (U, V) pairs of a 4:2:0 or 4:2:2 row: from two planes, or interleaved (NV12).
TARVEX_TARGET_AVX512BW inline __m256i PlanarPairs(const uint8_t* src_u, const uint8_t* src_v) {
  // The high half is the first argument, so pairs 0-7 end up in the low lane and 8-15 in the high
  // one, the same sequence as an interleaved row in memory.
  const __m128i u = Load128(src_u), v = Load128(src_v);
  return _mm256_set_m128i(_mm_unpackhi_epi8(u, v), _mm_unpacklo_epi8(u, v));
}

// The byte permutes from 32 ARGB pixels (two 64-byte halves) to their 96 RGB24 bytes (blue,
// green, red): the first 64 output bytes from both halves, the last 32 from the second.
struct Rgb24Order {
  // head indexes the 128 bytes of both halves together, tail only the 64 bytes of the second. Only
  // the first 32 entries of tail matter, because StoreRgb24 keeps just the low 32 bytes of that
  // permute.
  __m512i head, tail;
};
TARVEX_TARGET_AVX512VBMI inline Rgb24Order MakeRgb24Order() {
  alignas(64) uint8_t head[64], tail[64] = {0};
  for (int o = 0; o < 96; ++o) {
    // Skips the fourth byte of every pixel. Output byte 63 comes from 4 * 21 + 0 = 84, and byte 64
    // from 85, which is 21 within the second half. From there on the source is always at least 64,
    // so the tail never needs the first half.
    const int from = 4 * (o / 3) + o % 3;  // in the 128 bytes of both halves
    if (o < 64) {
      head[o] = static_cast<uint8_t>(from);
    } else {
      tail[o - 64] = static_cast<uint8_t>(from - 64);
    }
  }
  return Rgb24Order{_mm512_load_si512(reinterpret_cast<const void*>(head)),
                    _mm512_load_si512(reinterpret_cast<const void*>(tail))};
}

TARVEX_TARGET_AVX512VBMI inline void StoreRgb24(const Sums512& s, const Rgb24Order& order,
                                                uint8_t* dst) {
  // The packs clamp to 0..255, so the sums are only shifted. The zeros packed beside green become
  // the fourth byte of each pixel, which the permutes never select.
  const __m512i br = _mm512_packus_epi16(_mm512_srai_epi16(s.b, 6), _mm512_srai_epi16(s.r, 6));
  const __m512i ga = _mm512_packus_epi16(_mm512_srai_epi16(s.g, 6), _mm512_setzero_si512());
  const __m512i bg = _mm512_unpacklo_epi8(br, ga);
  const __m512i ra = _mm512_unpackhi_epi8(br, ga);
  const __m512i lo = _mm512_unpacklo_epi16(bg, ra);  // pixels 0-15 as ARGB
  const __m512i hi = _mm512_unpackhi_epi16(bg, ra);  // pixels 16-31
  // Bit 6 of an index chooses between lo and hi. The 64-byte store and the 32-byte store after it
  // write exactly the 96 bytes of 32 pixels.
  _mm512_storeu_si512(reinterpret_cast<void*>(dst), _mm512_permutex2var_epi8(lo, order.head, hi));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 64),
                      _mm512_castsi512_si256(_mm512_permutexvar_epi8(order.tail, hi)));
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512BW void I422ToRGB565Row_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                                     const uint8_t* src_v, uint8_t* dst_rgb565,
                                                     const YuvMatrixConstants* yuvconstants,
                                                     int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  // Each step consumes 32 luma bytes and 16 bytes from each chroma plane. Steps are always whole,
  // so a width that is not a multiple of 32 touches the row up to the next multiple.
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m512i uv = SpreadPairs32(PlanarPairs(src_u + x / 2, src_v + x / 2));
    StoreRgb565(YuvSums(Luma32(src_y + x), uv, m), dst_rgb565 + 2 * x);
  }
}

TARVEX_TARGET_AVX512BW void NV12ToRGB565Row_AVX512BW(const uint8_t* src_y, const uint8_t* src_uv,
                                                     uint8_t* dst_rgb565,
                                                     const YuvMatrixConstants* yuvconstants,
                                                     int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // The 32 interleaved bytes are already the 16 pairs that PlanarPairs would have to build, so
    // they go straight to SpreadPairs32.
    const __m512i uv = SpreadPairs32(Load256At(src_uv + x));
    StoreRgb565(YuvSums(Luma32(src_y + x), uv, m), dst_rgb565 + 2 * x);
  }
}

TARVEX_TARGET_AVX512VBMI void I422ToRGB24Row_AVX512VBMI(const uint8_t* src_y,
                                                        const uint8_t* src_u,
                                                        const uint8_t* src_v, uint8_t* dst_rgb24,
                                                        const YuvMatrixConstants* yuvconstants,
                                                        int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  // The permute tables do not depend on the pixels, so they are built once per call and kept out
  // of the loop.
  const Rgb24Order order = MakeRgb24Order();
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m512i uv = SpreadPairs32(PlanarPairs(src_u + x / 2, src_v + x / 2));
    StoreRgb24(YuvSums(Luma32(src_y + x), uv, m), order, dst_rgb24 + 3 * x);
  }
}

// Row pairs of 4:2:0: the chroma products once for both rows.
TARVEX_TARGET_AVX512BW void I420ToRGB565RowPair_AVX512BW(const uint8_t* src_y,
                                                         ptrdiff_t src_stride_y,
                                                         const uint8_t* src_u,
                                                         const uint8_t* src_v, uint8_t* dst,
                                                         ptrdiff_t dst_stride,
                                                         const YuvMatrixConstants* yuvconstants,
                                                         int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // The products depend on chroma and matrix only, so both rows can add their own luma to the
    // same c. SpreadPairs32 has to come first, to give the chroma the pixel order of Luma32.
    const Chroma512 c = ChromaProducts(SpreadPairs32(PlanarPairs(src_u + x / 2, src_v + x / 2)), m);
    StoreRgb565(YuvSums(Luma32(src_y + x), c, m), dst + 2 * x);
    StoreRgb565(YuvSums(Luma32(src_y + src_stride_y + x), c, m), dst + dst_stride + 2 * x);
  }
}

TARVEX_TARGET_AVX512VBMI void I420ToRGB24RowPair_AVX512VBMI(
    const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u, const uint8_t* src_v,
    uint8_t* dst, ptrdiff_t dst_stride, const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix512 m = LoadMatrix512(yuvconstants);
  const Rgb24Order order = MakeRgb24Order();
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const Chroma512 c = ChromaProducts(SpreadPairs32(PlanarPairs(src_u + x / 2, src_v + x / 2)), m);
    StoreRgb24(YuvSums(Luma32(src_y + x), c, m), order, dst + 3 * x);
    // The second row uses the same column offset with its own strides, in bytes, for source and
    // destination. Both rows are always written, so the caller needs two valid destination rows.
    StoreRgb24(YuvSums(Luma32(src_y + src_stride_y + x), c, m), order, dst + dst_stride + 3 * x);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
