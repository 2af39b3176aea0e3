// x86 kernels of the plane scalers: the vertical blend and the two-tap column filter.
#include "tarvex/row_kernels.h"
#include "x86_target.h"

#if TARVEX_HAS_X86
#include <string.h>

namespace tarvex {
namespace {

// Blend weights (256 - f, f) as byte pairs, for the unsigned-by-signed multiply-add.
inline int BlendWeights(int fraction) { return (fraction << 8) | (256 - fraction); }

// 16 blended bytes: the samples are biased by -128 so they fit the signed operand; 32896
// (128 * 256 + 128) restores the bias and rounds.
TARVEX_TARGET_SSSE3 inline __m128i Blend16(__m128i s, __m128i t, __m128i weights) {
  const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i restore = _mm_set1_epi16(static_cast<short>(0x8080));
  const __m128i lo = _mm_xor_si128(_mm_unpacklo_epi8(s, t), bias);
  const __m128i hi = _mm_xor_si128(_mm_unpackhi_epi8(s, t), bias);
  const __m128i a = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(weights, lo), restore), 8);
  const __m128i b = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(weights, hi), restore), 8);
  return _mm_packus_epi16(a, b);
}

TARVEX_TARGET_AVX2 inline __m256i Blend32(__m256i s, __m256i t, __m256i weights) {
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i restore = _mm256_set1_epi16(static_cast<short>(0x8080));
  const __m256i lo = _mm256_xor_si256(_mm256_unpacklo_epi8(s, t), bias);
  const __m256i hi = _mm256_xor_si256(_mm256_unpackhi_epi8(s, t), bias);
  const __m256i a =
      _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(weights, lo), restore), 8);
  const __m256i b =
      _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(weights, hi), restore), 8);
  return _mm256_packus_epi16(a, b);  // per lane, undoing the per-lane unpack
}

// Up to eight filtered columns from the 32-bit positions of `pos_lo` (columns 0-3) and
// `pos_hi` (4-7). Indices are the positions' upper 16 bits, fractions their bits 9-15.
TARVEX_TARGET_SSSE3 inline __m128i FilterCols8(const uint8_t* src, __m128i pos_lo, __m128i pos_hi,
                                              int count) {
  const __m128i high_halves = _mm_setr_epi8(2, 3, 6, 7, 10, 11, 14, 15, -1, -1, -1, -1, -1, -1,
                                            -1, -1);
  const __m128i low_halves = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1,
                                           -1, -1);
  const __m128i index = _mm_unpacklo_epi64(_mm_shuffle_epi8(pos_lo, high_halves),
                                           _mm_shuffle_epi8(pos_hi, high_halves));
  const __m128i fraction = _mm_srli_epi16(
      _mm_unpacklo_epi64(_mm_shuffle_epi8(pos_lo, low_halves),
                         _mm_shuffle_epi8(pos_hi, low_halves)),
      9);
  // The right neighbour only where it counts, so a walk may touch the last sample exactly.
  const __m128i no_fraction = _mm_cmpeq_epi16(fraction, _mm_setzero_si128());
  const __m128i right =
      _mm_add_epi16(_mm_add_epi16(index, _mm_set1_epi16(1)), no_fraction);
  alignas(16) uint16_t left_at[8], right_at[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(left_at), index);
  _mm_store_si128(reinterpret_cast<__m128i*>(right_at), right);
  alignas(16) uint8_t pairs[16] = {0};
  for (int i = 0; i < count; ++i) {
    pairs[2 * i] = src[left_at[i]];
    pairs[2 * i + 1] = src[right_at[i]];
  }
  // Weights (128 - f, f) as byte pairs: the word 128 + 255 * f.
  const __m128i weights =
      _mm_add_epi16(_mm_sub_epi16(_mm_slli_epi16(fraction, 8), fraction), _mm_set1_epi16(128));
  const __m128i samples = _mm_xor_si128(_mm_load_si128(reinterpret_cast<const __m128i*>(pairs)),
                                        _mm_set1_epi8(static_cast<char>(0x80)));
  // + 16448 (128 * 128 + 64) restores the bias and rounds.
  const __m128i sum =
      _mm_add_epi16(_mm_maddubs_epi16(weights, samples), _mm_set1_epi16(16448));
  const __m128i out = _mm_srli_epi16(sum, 7);
  return _mm_packus_epi16(out, out);
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void InterpolateRow_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                              ptrdiff_t src_stride, int width,
                                              int source_y_fraction) {
  const uint8_t* next = src_ptr + src_stride;
  if (source_y_fraction == 0) {
    for (int i = 0; i < width; i += 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + i),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + i)));
    }
    return;
  }
  if (source_y_fraction == 128) {
    for (int i = 0; i < width; i += 16) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + i));
      const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + i), _mm_avg_epu8(s, t));
    }
    return;
  }
  const __m128i weights = _mm_set1_epi16(static_cast<short>(BlendWeights(source_y_fraction)));
  for (int i = 0; i < width; i += 16) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + i));
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + i), Blend16(s, t, weights));
  }
}

TARVEX_TARGET_AVX2 void InterpolateRow_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                            ptrdiff_t src_stride, int width,
                                            int source_y_fraction) {
  const uint8_t* next = src_ptr + src_stride;
  if (source_y_fraction == 0) {
    for (int i = 0; i < width; i += 32) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + i),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ptr + i)));
    }
    return;
  }
  if (source_y_fraction == 128) {
    for (int i = 0; i < width; i += 32) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ptr + i));
      const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next + i));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + i), _mm256_avg_epu8(s, t));
    }
    return;
  }
  const __m256i weights =
      _mm256_set1_epi16(static_cast<short>(BlendWeights(source_y_fraction)));
  for (int i = 0; i < width; i += 32) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ptr + i));
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + i), Blend32(s, t, weights));
  }
}

// Eight columns a step, the last step storing only what is left. Source indices are 16-bit,
// so the source row is at most 32767 samples wide.
TARVEX_TARGET_SSSE3 void ScaleFilterCols_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                               int dst_width, int x, int dx) {
  // x, x + dx, x + 2dx, x + 3dx, accumulated (never multiplied) so they wrap like the reference.
  const __m128i step1 = _mm_set1_epi32(dx);
  __m128i pos_lo = _mm_set1_epi32(x);
  pos_lo = _mm_add_epi32(pos_lo, _mm_slli_si128(step1, 4));
  pos_lo = _mm_add_epi32(pos_lo, _mm_slli_si128(step1, 8));
  pos_lo = _mm_add_epi32(pos_lo, _mm_slli_si128(step1, 12));
  const __m128i step4 = _mm_add_epi32(_mm_add_epi32(step1, step1), _mm_add_epi32(step1, step1));
  const __m128i step8 = _mm_add_epi32(step4, step4);
  __m128i pos_hi = _mm_add_epi32(pos_lo, step4);
  int i = 0;
  for (; i + 8 <= dst_width; i += 8) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_ptr + i),
                     FilterCols8(src_ptr, pos_lo, pos_hi, 8));
    pos_lo = _mm_add_epi32(pos_lo, step8);
    pos_hi = _mm_add_epi32(pos_hi, step8);
  }
  if (i < dst_width) {
    alignas(16) uint8_t tail[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(tail),
                    FilterCols8(src_ptr, pos_lo, pos_hi, dst_width - i));
    memcpy(dst_ptr + i, tail, static_cast<size_t>(dst_width - i));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
