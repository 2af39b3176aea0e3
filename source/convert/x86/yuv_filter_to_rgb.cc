// x86 kernels: the inner pixels of a filtered-chroma row to ARGB, byte-identical to the
// reference. One shuffle gives each pixel its two neighbouring samples of a chroma row, already
// in the kernel's pixel order, and one multiply-add weighs them 3:1 or 1:3; the near row's sums
// times three plus the far row's, rounded and shifted by 4, are every pixel's own chroma, which
// the 4:4:4 arithmetic of yuv_simd.h converts.
#include <stddef.h>

#include "convert/x86/yuv_simd.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

namespace {

// Weights of each pixel's two chroma samples, (sample k, sample k + 1) byte pairs: 3:1 for even
// pixels, 1:3 for odd ones.
TARVEX_TARGET_SSE2 inline __m128i PairWeights() { return _mm_set1_epi32(0x03010103); }

// Near times three plus far, rounded, shifted by 4: the chroma words of the pixels.
TARVEX_TARGET_SSE2 inline __m128i Blend(__m128i near, __m128i far) {
  const __m128i n3 = _mm_add_epi16(near, _mm_add_epi16(near, near));
  return _mm_srli_epi16(_mm_add_epi16(n3, _mm_add_epi16(far, _mm_set1_epi16(8))), 4);
}
TARVEX_TARGET_AVX2 inline __m256i Blend(__m256i near, __m256i far) {
  const __m256i n3 = _mm256_add_epi16(near, _mm256_add_epi16(near, near));
  return _mm256_srli_epi16(_mm256_add_epi16(n3, _mm256_add_epi16(far, _mm256_set1_epi16(8))), 4);
}

// 8 pixels in order: pixel p takes samples p / 2 and p / 2 + 1 of the 5 loaded.
TARVEX_TARGET_SSSE3 inline __m128i Sums8(const uint8_t* row) {
  // Samples 0-3 and 1-4: sample 4 is byte 7.
  const __m128i pairs = _mm_shuffle_epi8(
      _mm_unpacklo_epi32(Load32(row), Load32(row + 1)),
      _mm_setr_epi8(0, 1, 0, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3, 7, 3, 7));
  return _mm_maddubs_epi16(pairs, PairWeights());
}

// 16 pixels in the 256-bit kernels' order (0-3, 8-11 | 4-7, 12-15), from samples 0 .. 8 held
// in both lanes of `samples`.
TARVEX_TARGET_AVX2 inline __m256i Sums16(__m256i samples) {
  const __m256i pairs = _mm256_shuffle_epi8(
      samples, _mm256_setr_epi8(0, 1, 0, 1, 1, 2, 1, 2, 4, 5, 4, 5, 5, 6, 5, 6,  //
                                2, 3, 2, 3, 3, 4, 3, 4, 6, 7, 6, 7, 7, 8, 7, 8));
  return _mm256_maddubs_epi16(pairs, _mm256_broadcastsi128_si256(PairWeights()));
}
// Samples 0 .. 15 in both lanes; or, for the last step of a row, 0 .. 8 read exactly.
TARVEX_TARGET_AVX2 inline __m256i Samples16(const uint8_t* row) {
  return _mm256_broadcastsi128_si256(Load128(row));
}
TARVEX_TARGET_AVX2 inline __m256i LastSamples16(const uint8_t* row) {
  return _mm256_broadcastsi128_si256(_mm_insert_epi8(Load64(row), row[8], 8));
}

// The (U, V) pair of each pixel from its chroma words.
TARVEX_TARGET_SSE2 inline __m128i UvPairs(__m128i u, __m128i v) {
  return _mm_or_si128(u, _mm_slli_epi16(v, 8));
}
TARVEX_TARGET_AVX2 inline __m256i UvPairs(__m256i u, __m256i v) {
  return _mm256_or_si256(u, _mm256_slli_epi16(v, 8));
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void FilteredChromaToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                                       const uint8_t* src_u_far,
                                                       const uint8_t* src_v,
                                                       const uint8_t* src_v_far,
                                                       uint8_t* dst_argb,
                                                       const YuvMatrixConstants* yuvconstants,
                                                       int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const ptrdiff_t k = x / 2;
    const __m128i u = Blend(Sums8(src_u + k), Sums8(src_u_far + k));
    const __m128i v = Blend(Sums8(src_v + k), Sums8(src_v_far + k));
    YuvPixels(Luma8(src_y + x), UvPairs(u, v), m, dst_argb + 4 * x);
  }
}

namespace {

// One step of 16 pixels from the four rows' samples.
TARVEX_TARGET_AVX2 inline void Step16(const uint8_t* y, __m256i un, __m256i uf, __m256i vn,
                                      __m256i vf, const Matrix256& m, uint8_t* dst) {
  const __m256i u = Blend(Sums16(un), Sums16(uf));
  const __m256i v = Blend(Sums16(vn), Sums16(vf));
  YuvPixels(Luma16(y), UvPairs(u, v), m, dst);
}

}  // namespace

// The last step reads its 9 samples a row exactly; the others load 16.
TARVEX_TARGET_AVX2 void FilteredChromaToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                                     const uint8_t* src_u_far,
                                                     const uint8_t* src_v,
                                                     const uint8_t* src_v_far, uint8_t* dst_argb,
                                                     const YuvMatrixConstants* yuvconstants,
                                                     int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  ptrdiff_t x = 0;
  for (; x < width - 16; x += 16) {
    const ptrdiff_t k = x / 2;
    Step16(src_y + x, Samples16(src_u + k), Samples16(src_u_far + k), Samples16(src_v + k),
           Samples16(src_v_far + k), m, dst_argb + 4 * x);
  }
  const ptrdiff_t k = x / 2;
  Step16(src_y + x, LastSamples16(src_u + k), LastSamples16(src_u_far + k),
         LastSamples16(src_v + k), LastSamples16(src_v_far + k), m, dst_argb + 4 * x);
}

// Both rows of a 4:2:0 pair share the four rows' sums: the upper row blends them a near, b far,
// the lower one b near, a far.
TARVEX_TARGET_SSSE3 void FilteredChromaToARGBRowPair_SSSE3(
    const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u_a, const uint8_t* src_u_b,
    const uint8_t* src_v_a, const uint8_t* src_v_b, uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
    const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const ptrdiff_t k = x / 2;
    const __m128i ua = Sums8(src_u_a + k), ub = Sums8(src_u_b + k);
    const __m128i va = Sums8(src_v_a + k), vb = Sums8(src_v_b + k);
    YuvPixels(Luma8(src_y + x), UvPairs(Blend(ua, ub), Blend(va, vb)), m, dst_argb + 4 * x);
    YuvPixels(Luma8(src_y + src_stride_y + x), UvPairs(Blend(ub, ua), Blend(vb, va)), m,
              dst_argb + dst_stride_argb + 4 * x);
  }
}

namespace {

// Both rows' blends of one chroma plane: 3a + b + 8 and 3b + a + 8 share a + b + 8.
struct PairBlend256 {
  __m256i upper, lower;
};
TARVEX_TARGET_AVX2 inline PairBlend256 BlendPair(__m256i a, __m256i b) {
  const __m256i shared = _mm256_add_epi16(_mm256_add_epi16(a, b), _mm256_set1_epi16(8));
  return PairBlend256{_mm256_srli_epi16(_mm256_add_epi16(shared, _mm256_add_epi16(a, a)), 4),
                      _mm256_srli_epi16(_mm256_add_epi16(shared, _mm256_add_epi16(b, b)), 4)};
}

TARVEX_TARGET_AVX2 inline void PairStep16(const uint8_t* y, ptrdiff_t y_stride, __m256i ua,
                                          __m256i ub, __m256i va, __m256i vb, const Matrix256& m,
                                          uint8_t* dst, ptrdiff_t dst_stride) {
  const PairBlend256 u = BlendPair(Sums16(ua), Sums16(ub));
  const PairBlend256 v = BlendPair(Sums16(va), Sums16(vb));
  YuvPixels(Luma16(y), UvPairs(u.upper, v.upper), m, dst);
  YuvPixels(Luma16(y + y_stride), UvPairs(u.lower, v.lower), m, dst + dst_stride);
}

}  // namespace

TARVEX_TARGET_AVX2 void FilteredChromaToARGBRowPair_AVX2(
    const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u_a, const uint8_t* src_u_b,
    const uint8_t* src_v_a, const uint8_t* src_v_b, uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
    const YuvMatrixConstants* yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  ptrdiff_t x = 0;
  for (; x < width - 16; x += 16) {
    const ptrdiff_t k = x / 2;
    PairStep16(src_y + x, src_stride_y, Samples16(src_u_a + k), Samples16(src_u_b + k),
               Samples16(src_v_a + k), Samples16(src_v_b + k), m, dst_argb + 4 * x,
               dst_stride_argb);
  }
  const ptrdiff_t k = x / 2;
  PairStep16(src_y + x, src_stride_y, LastSamples16(src_u_a + k), LastSamples16(src_u_b + k),
             LastSamples16(src_v_a + k), LastSamples16(src_v_b + k), m, dst_argb + 4 * x,
             dst_stride_argb);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
