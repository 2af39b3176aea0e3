// x86 kernels: four-byte RGB orders, three-byte sources and packed 4:2:2 rows to Y, U and V,
// byte-identical to the reference.
//
// The four-byte rows are those of convert/x86/rgb_to_yuv_lanes.h with each layout's weights.
#include <stddef.h>
#include <stdint.h>

#include "convert/x86/rgb_to_yuv_lanes.h"
#include "core/x86_target.h"
#include "tarvex/rows/packed_rgb_rows.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Weights per byte position of a four-byte pixel, lowest address in the low byte.
constexpr uint32_t kYBgra = 0x19814200u;   // 0, 66, 129, 25
// The four weights sum to 220 in each limited-range luma constant, whatever the byte order, and
// the byte weighted 0 is alpha, so its value never reaches the result. kYBgra is this constant
// shifted up by one byte, because its alpha comes first.
constexpr uint32_t kYAbgr = 0x00198142u;   // 66, 129, 25, 0
constexpr uint32_t kYRgba = 0x42811900u;   // 0, 25, 129, 66
// Full-range weights sum to 256 (29 + 150 + 77), so grey maps to itself: a pixel with all three
// colours at 100 gives luma 100.
constexpr uint32_t kYJArgb = 0x004D961Du;  // 29, 150, 77, 0
constexpr uint32_t kYJRgba = 0x4D961D00u;  // 0, 29, 150, 77
// Chroma weights are signed bytes in two's complement: 0xB6 is -74 and 0xDA is -38. In each U and
// V constant they sum to 0, so any grey pixel gives a sum of 0 and lands on 128. An edit that
// breaks the zero sum tints greys.
constexpr uint32_t kUArgb = 0x00DAB670u;   // 112, -74, -38, 0
constexpr uint32_t kVArgb = 0x0070A2EEu;   // -18, -94, 112, 0
constexpr uint32_t kUBgra = 0x70B6DA00u;   // 0, -38, -74, 112
constexpr uint32_t kVBgra = 0xEEA27000u;   // 0, 112, -94, -18
constexpr uint32_t kUAbgr = 0x0070B6DAu;   // -38, -74, 112, 0
constexpr uint32_t kVAbgr = 0x00EEA270u;   // 112, -94, -18, 0
constexpr uint32_t kURgba = 0xDAB67000u;   // 0, 112, -74, -38
constexpr uint32_t kVRgba = 0x70A2EE00u;   // 0, -18, -94, 112
constexpr uint32_t kUJArgb = 0x00D5AC7Fu;  // 127, -84, -43, 0
constexpr uint32_t kVJArgb = 0x007F95ECu;  // -20, -107, 127, 0
// Worked through LumaWords: white is 127 per byte after the bias, 127 x 220 + 32384 = 60324, and
// the high byte is 235. Black is -128 x 220 + 32384 = 4224, which gives 16.
constexpr uint16_t kLimitedLumaOffset = 0x7E80;
// 0x8000 undoes the -128 bias for weights summing to 256, and the remaining 0x80 rounds to
// nearest. White gives 127 x 256 + 32896 = 65408, high byte 255, so the sum just fits in 16
// unsigned bits.
constexpr uint16_t kFullLumaOffset = 0x8080;

using detail::rgb_lanes::At;

// The four-byte rows of convert/x86/rgb_to_yuv_lanes.h with fixed weights.
template <uint32_t Weights, uint16_t Offset>
TARVEX_TARGET_SSSE3 void LumaRow_SSSE3(const uint8_t* src, uint8_t* dst_y, int width) {
  // The cast to short keeps the bit pattern. 0x8080 turns negative, but the 16-bit add wraps and
  // the shift after it is logical, so the sum still reads as unsigned.
  detail::rgb_lanes::LumaRow(src, dst_y, width, _mm_set1_epi32(static_cast<int>(Weights)),
                             _mm_set1_epi16(static_cast<short>(Offset)));
}
// Same weights and offsets as the 128-bit form, but 32 pixels a step, so width must be a multiple
// of 32 rather than 16.
template <uint32_t Weights, uint16_t Offset>
TARVEX_TARGET_AVX2 void LumaRow_AVX2(const uint8_t* src, uint8_t* dst_y, int width) {
  detail::rgb_lanes::LumaRow(src, dst_y, width, _mm256_set1_epi32(static_cast<int>(Weights)),
                             _mm256_set1_epi16(static_cast<short>(Offset)));
}

// Both offsets centre chroma on 128; the full-range one adds half a unit so the shift rounds to
// nearest instead of down. A weighted sum of -1 gives 127 with 0x8000 and 128 with 0x8080.
constexpr uint16_t ChromaOffset(bool full_range) { return full_range ? 0x8080 : 0x8000; }

// Reads the rows at src and src + src_stride, and writes width / 2 bytes to each of dst_u and
// dst_v. A stride of 0 averages the row with itself, leaving only horizontal averaging.
template <uint32_t UWeights, uint32_t VWeights, bool FullRange>
TARVEX_TARGET_SSSE3 void ChromaRow_SSSE3(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                         uint8_t* dst_v, int width) {
  // ChromaRow averages vertically first, then across pixel pairs, rounding up each time. The order
  // shows in the output: 1, 1 above 0, 2 gives 1 and 2, then 2, while horizontal first would give
  // 1 and 1, then 1.
  detail::rgb_lanes::ChromaRow(src, src_stride, dst_u, dst_v, width,
                               _mm_set1_epi32(static_cast<int>(UWeights)),
                               _mm_set1_epi32(static_cast<int>(VWeights)),
                               _mm_set1_epi16(static_cast<short>(ChromaOffset(FullRange))));
}

template <uint32_t UWeights, uint32_t VWeights, bool FullRange>
TARVEX_TARGET_AVX2 void ChromaRow_AVX2(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                       uint8_t* dst_v, int width) {
  detail::rgb_lanes::ChromaRow(src, src_stride, dst_u, dst_v, width,
                               _mm256_set1_epi32(static_cast<int>(UWeights)),
                               _mm256_set1_epi32(static_cast<int>(VWeights)),
                               _mm256_set1_epi16(static_cast<short>(ChromaOffset(FullRange))));
}

// ---- Packed 4:2:2 -------------------------------------------------------------------------
// `Low` selects the low bytes of each 16-bit word (YUY2 luma, UYVY chroma), else the high ones.
template <bool Low>
TARVEX_TARGET_SSE2 inline __m128i Pick(__m128i v) {
  // Either branch leaves 0 to 255 in every word, so the packs that follow never clamp. The shift
  // has to be logical: for the word 0xB240 it gives 0xB2, where an arithmetic shift would give a
  // negative word that packs to 0.
  return Low ? _mm_and_si128(v, _mm_set1_epi16(0xFF)) : _mm_srli_epi16(v, 8);
}
template <bool Low>
TARVEX_TARGET_AVX2 inline __m256i Pick(__m256i v) {
  return Low ? _mm256_and_si256(v, _mm256_set1_epi16(0xFF)) : _mm256_srli_epi16(v, 8);
}

// LumaLow is true when luma sits at the even byte addresses (Y U Y V) and false when it sits at
// the odd ones (U Y V Y).
template <bool LumaLow>
TARVEX_TARGET_SSE2 void PackedYRow_SSE2(const uint8_t* src, uint8_t* dst_y, int width) {
  // Only whole steps are done: each reads 32 bytes and writes 16, so width must be a multiple of
  // 16 or the last step runs past both rows. A width of zero or less does nothing.
  for (int x = 0; x < width; x += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + At(x, 2)));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + At(x, 2) + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + x),
                     _mm_packus_epi16(Pick<LumaLow>(a), Pick<LumaLow>(b)));
  }
}

template <bool LumaLow>
TARVEX_TARGET_AVX2 void PackedYRow_AVX2(const uint8_t* src, uint8_t* dst_y, int width) {
  for (int x = 0; x < width; x += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + At(x, 2)));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + At(x, 2) + 32));
    const __m256i y = _mm256_packus_epi16(Pick<LumaLow>(a), Pick<LumaLow>(b));
    // The pack works per 128-bit lane and leaves the quarters as a-low, b-low, a-high, b-high.
    // 0xD8 picks quarters 0, 2, 1, 3, which restores pixel order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), _mm256_permute4x64_epi64(y, 0xD8));
  }
}

// 16 pixels: 8 U and 8 V from the chroma bytes of one row, or of two rows averaged.
template <bool LumaLow, bool TwoRows>
TARVEX_TARGET_SSE2 void PackedUVRow_SSE2(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst_u,
                                         uint8_t* dst_v, int width) {
  // Sixteen pixels share eight U and eight V samples, so the outputs advance at x / 2 while the
  // source advances at 2x bytes.
  for (int x = 0; x < width; x += 16) {
    const uint8_t* s = src + At(x, 2);
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    // TwoRows is a compile-time choice. When it is false the second row is never read and
    // src_stride has no effect.
    if (TwoRows) {
      // The average covers whole registers, luma bytes included; those are dropped by the Pick
      // below. It rounds up, so 10 and 13 give 12.
      a = _mm_avg_epu8(a, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + src_stride)));
      b = _mm_avg_epu8(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + src_stride + 16)));
    }
    // Chroma sits in the bytes luma does not use, hence the negated flag. The packed result
    // alternates U and V with U at the lower address in both layouts, so the next split takes low
    // bytes for U and high bytes for V regardless of LumaLow.
    const __m128i uv = _mm_packus_epi16(Pick<!LumaLow>(a), Pick<!LumaLow>(b));
    const __m128i zero = _mm_setzero_si128();
    // Only eight bytes are meaningful after this pack, and the 64-bit store writes exactly those,
    // so nothing past this step's samples is touched.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_u + x / 2),
                     _mm_packus_epi16(Pick<true>(uv), zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_v + x / 2),
                     _mm_packus_epi16(Pick<false>(uv), zero));
  }
}

template <bool LumaLow, bool TwoRows>
TARVEX_TARGET_AVX2 void PackedUVRow_AVX2(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst_u,
                                         uint8_t* dst_v, int width) {
  for (int x = 0; x < width; x += 32) {
    const uint8_t* s = src + At(x, 2);
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32));
    if (TwoRows) {
      a = _mm256_avg_epu8(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + src_stride)));
      b = _mm256_avg_epu8(
          b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + src_stride + 32)));
    }
    // Each pack interleaves the lanes; the 64-bit permute puts the groups back in order.
    const __m256i uv =
        _mm256_permute4x64_epi64(_mm256_packus_epi16(Pick<!LumaLow>(a), Pick<!LumaLow>(b)), 0xD8);
    const __m256i zero = _mm256_setzero_si256();
    // Packing against zero leaves the quarters as U-low, 0, U-high, 0. The permute moves both U
    // quarters into the low 128 bits, which is the half stored below.
    const __m256i u = _mm256_permute4x64_epi64(_mm256_packus_epi16(Pick<true>(uv), zero), 0xD8);
    const __m256i v = _mm256_permute4x64_epi64(_mm256_packus_epi16(Pick<false>(uv), zero), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_u + x / 2), _mm256_castsi256_si128(u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_v + x / 2), _mm256_castsi256_si128(v));
  }
}

// ---- Three-byte sources: chunks through an ARGB stack row ----------------------------------
constexpr int kChunkPixels = 2048;

using UnpackFn = void (*)(const uint8_t*, uint8_t*, int);
using LumaFn = void (*)(const uint8_t*, uint8_t*, int);

// Width is a multiple of the luma kernel's step, and so is every chunk.
inline void ChunkedLuma(const uint8_t* src, uint8_t* dst_y, int width, UnpackFn unpack,
                        LumaFn luma) {
  // One 8192-byte buffer serves every chunk, so stack use does not grow with width.
  alignas(32) uint8_t argb[4 * kChunkPixels];
  while (width > 0) {
    // 2048 is a multiple of both 16 and 32, so only the last chunk can be shorter, and it keeps
    // the step multiple of the full width. A width of 5024 runs as 2048, 2048 and 928.
    const int n = width < kChunkPixels ? width : kChunkPixels;
    // The unpacker must finish the chunk before luma reads it. The fourth byte it writes for each
    // pixel has weight 0 in the luma kernels passed here.
    unpack(src, argb, n);
    luma(argb, dst_y, n);
    src += At(n, 3);
    dst_y += n;
    width -= n;
  }
}

}  // namespace

extern "C" {

// The exported wrappers fix the weights and offset at compile time and do no checks of their own.
// The caller must make sure the CPU has the named instruction set and that width suits the
// kernel's step.
void BGRAToYRow_SSSE3(const uint8_t* src_bgra, uint8_t* dst_y, int width) {
  LumaRow_SSSE3<kYBgra, kLimitedLumaOffset>(src_bgra, dst_y, width);
}
void ABGRToYRow_SSSE3(const uint8_t* src_abgr, uint8_t* dst_y, int width) {
  LumaRow_SSSE3<kYAbgr, kLimitedLumaOffset>(src_abgr, dst_y, width);
}
void ABGRToYRow_AVX2(const uint8_t* src_abgr, uint8_t* dst_y, int width) {
  LumaRow_AVX2<kYAbgr, kLimitedLumaOffset>(src_abgr, dst_y, width);
}
void RGBAToYRow_SSSE3(const uint8_t* src_rgba, uint8_t* dst_y, int width) {
  LumaRow_SSSE3<kYRgba, kLimitedLumaOffset>(src_rgba, dst_y, width);
}
void ARGBToYJRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_yj, int width) {
  LumaRow_SSSE3<kYJArgb, kFullLumaOffset>(src_argb, dst_yj, width);
}
void ARGBToYJRow_AVX2(const uint8_t* src_argb, uint8_t* dst_yj, int width) {
  LumaRow_AVX2<kYJArgb, kFullLumaOffset>(src_argb, dst_yj, width);
}
void RGBAToYJRow_SSSE3(const uint8_t* src_rgba, uint8_t* dst_yj, int width) {
  LumaRow_SSSE3<kYJRgba, kFullLumaOffset>(src_rgba, dst_yj, width);
}
void RGBAToYJRow_AVX2(const uint8_t* src_rgba, uint8_t* dst_yj, int width) {
  LumaRow_AVX2<kYJRgba, kFullLumaOffset>(src_rgba, dst_yj, width);
}

void BGRAToUVRow_SSSE3(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_u, uint8_t* dst_v,
                       int width) {
  ChromaRow_SSSE3<kUBgra, kVBgra, false>(src_bgra, src_stride_bgra, dst_u, dst_v, width);
}
void ABGRToUVRow_SSSE3(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u, uint8_t* dst_v,
                       int width) {
  ChromaRow_SSSE3<kUAbgr, kVAbgr, false>(src_abgr, src_stride_abgr, dst_u, dst_v, width);
}
void ABGRToUVRow_AVX2(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u, uint8_t* dst_v,
                      int width) {
  ChromaRow_AVX2<kUAbgr, kVAbgr, false>(src_abgr, src_stride_abgr, dst_u, dst_v, width);
}
void RGBAToUVRow_SSSE3(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_u, uint8_t* dst_v,
                       int width) {
  ChromaRow_SSSE3<kURgba, kVRgba, false>(src_rgba, src_stride_rgba, dst_u, dst_v, width);
}
// The full-range flag must go with the J weights: it selects the rounding offset 0x8080, while the
// limited-range rows above use 0x8000.
void ARGBToUVJRow_SSSE3(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                        uint8_t* dst_v, int width) {
  ChromaRow_SSSE3<kUJArgb, kVJArgb, true>(src_argb, src_stride_argb, dst_u, dst_v, width);
}
void ARGBToUVJRow_AVX2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u, uint8_t* dst_v,
                       int width) {
  ChromaRow_AVX2<kUJArgb, kVJArgb, true>(src_argb, src_stride_argb, dst_u, dst_v, width);
}

// One row in and no averaging, so each output gets width bytes, not width / 2. This wrapper builds
// vectors itself, which is why it carries the target attribute that the plain forwarding ones
// lack.
TARVEX_TARGET_SSSE3 void ARGBToUV444Row_SSSE3(const uint8_t* src_argb, uint8_t* dst_u,
                                              uint8_t* dst_v, int width) {
  detail::rgb_lanes::Chroma444Row(src_argb, dst_u, dst_v, width,
                                  _mm_set1_epi32(static_cast<int>(kUArgb)),
                                  _mm_set1_epi32(static_cast<int>(kVArgb)),
                                  _mm_set1_epi16(static_cast<short>(ChromaOffset(false))));
}

void RGB24ToYJRow_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_yj, int width) {
  ChunkedLuma(src_rgb24, dst_yj, width, RGB24ToARGBRow_SSSE3, ARGBToYJRow_SSSE3);
}
// Only the luma half is 256-bit; unpacking stays with the SSSE3 row. The 32-pixel luma step
// therefore sets the width multiple.
void RGB24ToYJRow_AVX2(const uint8_t* src_rgb24, uint8_t* dst_yj, int width) {
  ChunkedLuma(src_rgb24, dst_yj, width, RGB24ToARGBRow_SSSE3, ARGBToYJRow_AVX2);
}
// The RAW unpacker puts the colours into the same ARGB byte order as the RGB24 one, so the same
// luma kernel and weights serve both sources.
void RAWToYJRow_SSSE3(const uint8_t* src_raw, uint8_t* dst_yj, int width) {
  ChunkedLuma(src_raw, dst_yj, width, RAWToARGBRow_SSSE3, ARGBToYJRow_SSSE3);
}
void RAWToYJRow_AVX2(const uint8_t* src_raw, uint8_t* dst_yj, int width) {
  ChunkedLuma(src_raw, dst_yj, width, RAWToARGBRow_SSSE3, ARGBToYJRow_AVX2);
}

void YUY2ToYRow_SSE2(const uint8_t* src_yuy2, uint8_t* dst_y, int width) {
  PackedYRow_SSE2<true>(src_yuy2, dst_y, width);
}
void YUY2ToYRow_AVX2(const uint8_t* src_yuy2, uint8_t* dst_y, int width) {
  PackedYRow_AVX2<true>(src_yuy2, dst_y, width);
}
void UYVYToYRow_SSE2(const uint8_t* src_uyvy, uint8_t* dst_y, int width) {
  PackedYRow_SSE2<false>(src_uyvy, dst_y, width);
}
void UYVYToYRow_AVX2(const uint8_t* src_uyvy, uint8_t* dst_y, int width) {
  PackedYRow_AVX2<false>(src_uyvy, dst_y, width);
}
// The second flag selects two-row averaging for 4:2:0 output, so src_stride_yuy2 must lead to a
// readable second row.
void YUY2ToUVRow_SSE2(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                      int width) {
  PackedUVRow_SSE2<true, true>(src_yuy2, src_stride_yuy2, dst_u, dst_v, width);
}
void YUY2ToUVRow_AVX2(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                      int width) {
  PackedUVRow_AVX2<true, true>(src_yuy2, src_stride_yuy2, dst_u, dst_v, width);
}
void UYVYToUVRow_SSE2(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                      int width) {
  PackedUVRow_SSE2<false, true>(src_uyvy, src_stride_uyvy, dst_u, dst_v, width);
}
void UYVYToUVRow_AVX2(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                      int width) {
  PackedUVRow_AVX2<false, true>(src_uyvy, src_stride_uyvy, dst_u, dst_v, width);
}
// Takes chroma from a single row, so vertical resolution is kept; the 0 is just a placeholder for
// the unused stride.
void YUY2ToUV422Row_SSE2(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v, int width) {
  PackedUVRow_SSE2<true, false>(src_yuy2, 0, dst_u, dst_v, width);
}
void YUY2ToUV422Row_AVX2(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v, int width) {
  PackedUVRow_AVX2<true, false>(src_yuy2, 0, dst_u, dst_v, width);
}
void UYVYToUV422Row_SSE2(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v, int width) {
  PackedUVRow_SSE2<false, false>(src_uyvy, 0, dst_u, dst_v, width);
}
void UYVYToUV422Row_AVX2(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v, int width) {
  PackedUVRow_AVX2<false, false>(src_uyvy, 0, dst_u, dst_v, width);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
