// x86 kernels of the plane scalers: the vertical blend and the two-tap column filter.
#include "tarvex/row_kernels.h"
#include "core/x86_target.h"

#if TARVEX_HAS_X86
#include <stdint.h>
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

// The reference's blend a + (((b - a) * f + 64) >> 7) of eight picked pairs (a, b): weights
// (128 - f, f) as byte pairs (the word 128 + 255 * f) against samples biased by 128; adding
// 16448 (128 * 128 + 64) restores the bias and rounds.
TARVEX_TARGET_SSSE3 inline __m128i BlendPairs8(__m128i picked, __m128i fraction) {
  const __m128i samples = _mm_xor_si128(picked, _mm_set1_epi8(static_cast<char>(0x80)));
  const __m128i weights =
      _mm_add_epi16(_mm_sub_epi16(_mm_slli_epi16(fraction, 8), fraction), _mm_set1_epi16(128));
  const __m128i sum =
      _mm_add_epi16(_mm_maddubs_epi16(weights, samples), _mm_set1_epi16(16448));
  const __m128i out = _mm_srli_epi16(sum, 7);
  return _mm_packus_epi16(out, out);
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
  return BlendPairs8(_mm_load_si128(reinterpret_cast<const __m128i*>(pairs)), fraction);
}

// Walks that the windowed kernels take: rightward, no wrap, and positions that fit a signed
// 32-bit word (so the arithmetic and the logical shift agree). `max_dx` bounds the step so the
// samples of one block lie within one window. Sets *first and *last to the first and the last
// sample the walk reads; windows stay between them.
inline bool WindowedWalk(int dst_width, int x, int dx, int max_dx, bool filtered,
                         int64_t* first, int64_t* last) {
  if (dst_width <= 0 || x < 0 || dx <= 0 || dx > max_dx) return false;
  const int64_t end = x + static_cast<int64_t>(dst_width - 1) * dx;
  if (end > INT32_MAX) return false;
  *first = x >> 16;
  *last = (end >> 16) + (filtered && ((end >> 9) & 127) != 0 ? 1 : 0);
  return true;
}

// The shuffle control and fractions of eight filtered columns whose pairs lie in a window at
// src[base]: control bytes are each pair's left and right sample within the window (a zero
// fraction takes the left one twice). pos_lo and pos_hi hold columns 0-3 and 4-7.
struct WindowPairs8 {
  __m128i control, fraction;
};
TARVEX_TARGET_SSSE3 inline WindowPairs8 PairsInWindow8(int base, __m128i pos_lo, __m128i pos_hi) {
  const __m128i index =
      _mm_packs_epi32(_mm_srli_epi32(pos_lo, 16), _mm_srli_epi32(pos_hi, 16));
  const __m128i fraction = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(pos_lo, 9),
                                                         _mm_set1_epi32(127)),
                                           _mm_and_si128(_mm_srli_epi32(pos_hi, 9),
                                                         _mm_set1_epi32(127)));
  const __m128i rel = _mm_sub_epi16(index, _mm_set1_epi16(static_cast<short>(base)));
  const __m128i right = _mm_add_epi16(_mm_add_epi16(rel, _mm_set1_epi16(1)),
                                      _mm_cmpeq_epi16(fraction, _mm_setzero_si128()));
  return {_mm_or_si128(rel, _mm_slli_epi16(right, 8)), fraction};
}

// Eight filtered columns from one 16-byte window at src[base]: with a step of at most two
// samples, the eight pairs lie within it.
TARVEX_TARGET_SSSE3 inline __m128i FilterWindow8(const uint8_t* src, int base, __m128i pos_lo,
                                                __m128i pos_hi) {
  const WindowPairs8 p = PairsInWindow8(base, pos_lo, pos_hi);
  const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base));
  return BlendPairs8(_mm_shuffle_epi8(window, p.control), p.fraction);
}

// As FilterWindow8 for steps up to four samples: the eight pairs span at most 30 samples, so
// they come from a 32-byte window, its two halves picked by two shuffles (control bytes 16 and
// up select from the upper half).
TARVEX_TARGET_SSSE3 inline __m128i FilterWideWindow8(const uint8_t* src, int base,
                                                    __m128i pos_lo, __m128i pos_hi) {
  const WindowPairs8 p = PairsInWindow8(base, pos_lo, pos_hi);
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base + 16));
  const __m128i picked =
      _mm_or_si128(_mm_shuffle_epi8(lo, _mm_adds_epu8(p.control, _mm_set1_epi8(0x70))),
                   _mm_shuffle_epi8(hi, _mm_sub_epi8(p.control, _mm_set1_epi8(16))));
  return BlendPairs8(picked, p.fraction);
}

// PairsInWindow8 for sixteen columns, eight per 128-bit lane, each lane from its own window (at
// the first column of its eight). pos_a holds columns 0-3 and 8-11, pos_b 4-7 and 12-15, so the
// per-lane pack leaves them in order.
struct WindowPairs16 {
  __m256i control, fraction;
};
TARVEX_TARGET_AVX2 inline WindowPairs16 PairsInWindows16(int base0, int base8, __m256i pos_a,
                                                        __m256i pos_b) {
  const __m256i index =
      _mm256_packus_epi32(_mm256_srli_epi32(pos_a, 16), _mm256_srli_epi32(pos_b, 16));
  const __m256i f127 = _mm256_set1_epi32(127);
  const __m256i fraction =
      _mm256_packus_epi32(_mm256_and_si256(_mm256_srli_epi32(pos_a, 9), f127),
                          _mm256_and_si256(_mm256_srli_epi32(pos_b, 9), f127));
  const __m256i base = _mm256_setr_m128i(_mm_set1_epi16(static_cast<short>(base0)),
                                         _mm_set1_epi16(static_cast<short>(base8)));
  const __m256i rel = _mm256_sub_epi16(index, base);
  const __m256i right = _mm256_add_epi16(_mm256_add_epi16(rel, _mm256_set1_epi16(1)),
                                         _mm256_cmpeq_epi16(fraction, _mm256_setzero_si256()));
  return {_mm256_or_si256(rel, _mm256_slli_epi16(right, 8)), fraction};
}

// BlendPairs8 for both lanes, the sixteen results in column order.
TARVEX_TARGET_AVX2 inline __m128i BlendPairs16(__m256i picked, __m256i fraction) {
  const __m256i samples = _mm256_xor_si256(picked, _mm256_set1_epi8(static_cast<char>(0x80)));
  const __m256i weights = _mm256_add_epi16(
      _mm256_sub_epi16(_mm256_slli_epi16(fraction, 8), fraction), _mm256_set1_epi16(128));
  const __m256i sum =
      _mm256_add_epi16(_mm256_maddubs_epi16(weights, samples), _mm256_set1_epi16(16448));
  const __m256i out = _mm256_srli_epi16(sum, 7);
  const __m256i packed = _mm256_packus_epi16(out, out);
  return _mm_unpacklo_epi64(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
}

// FilterWindow8 for sixteen columns, each 128-bit lane from its own 16-byte window.
TARVEX_TARGET_AVX2 inline __m128i FilterWindow16(const uint8_t* src, int base0, int base8,
                                                __m256i pos_a, __m256i pos_b) {
  const WindowPairs16 p = PairsInWindows16(base0, base8, pos_a, pos_b);
  const __m256i window =
      _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base0)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base8)));
  return BlendPairs16(_mm256_shuffle_epi8(window, p.control), p.fraction);
}

// FilterWideWindow8 for sixteen columns, each lane from its own 32-byte window.
TARVEX_TARGET_AVX2 inline __m128i FilterWideWindow16(const uint8_t* src, int base0, int base8,
                                                    __m256i pos_a, __m256i pos_b) {
  const WindowPairs16 p = PairsInWindows16(base0, base8, pos_a, pos_b);
  const __m256i lo =
      _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base0)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base8)));
  const __m256i hi =
      _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base0 + 16)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base8 + 16)));
  const __m256i picked = _mm256_or_si256(
      _mm256_shuffle_epi8(lo, _mm256_adds_epu8(p.control, _mm256_set1_epi8(0x70))),
      _mm256_shuffle_epi8(hi, _mm256_sub_epi8(p.control, _mm256_set1_epi8(16))));
  return BlendPairs16(picked, p.fraction);
}

// Any walk, eight columns a step with per-column loads; the last step stores what is left.
TARVEX_TARGET_SSSE3 void FilterColsGeneral(uint8_t* dst_ptr, const uint8_t* src_ptr,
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
  ptrdiff_t i = 0;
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

// Positions x + k * dx for k = first, first + 1, first + 2, first + 3.
TARVEX_TARGET_SSSE3 inline __m128i Positions4(uint32_t x, uint32_t dx, uint32_t first) {
  const uint32_t p = x + first * dx;
  return _mm_setr_epi32(static_cast<int>(p), static_cast<int>(p + dx),
                        static_cast<int>(p + 2 * dx), static_cast<int>(p + 3 * dx));
}

// Point sampling of up to 16 columns from the 32-byte window at src[base]: rel holds each
// column's offset in the window (0 ... 31) as bytes.
TARVEX_TARGET_SSSE3 inline __m128i PointWindow16(const uint8_t* src, int base, __m128i rel) {
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base + 16));
  // Offsets 16 and up set the top bit of the first control and clear it in the second.
  return _mm_or_si128(_mm_shuffle_epi8(lo, _mm_adds_epu8(rel, _mm_set1_epi8(0x70))),
                      _mm_shuffle_epi8(hi, _mm_sub_epi8(rel, _mm_set1_epi8(16))));
}

TARVEX_TARGET_AVX2 inline __m256i PointWindow32(const uint8_t* src, int base0, int base16,
                                               __m256i rel) {
  const __m256i lo =
      _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base0)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base16)));
  const __m256i hi =
      _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base0 + 16)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + base16 + 16)));
  return _mm256_or_si256(
      _mm256_shuffle_epi8(lo, _mm256_adds_epu8(rel, _mm256_set1_epi8(0x70))),
      _mm256_shuffle_epi8(hi, _mm256_sub_epi8(rel, _mm256_set1_epi8(16))));
}

// Steps for which 8 filtered columns fit a 16-byte window (2.0) and 16 point-sampled columns a
// 32-byte one (15 steps span at most 31 samples).
constexpr int kMaxFilterWindowStep = 2 * 65536;
// Steps for which a lane's 8 filtered columns fit a 32-byte window (a 4:1 reduction and less).
constexpr int kMaxFilterWideWindowStep = 4 * 65536;
constexpr int kMaxPointWindowStep = 31 * 65536 / 15;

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


// Rightward walks of steps up to two take eight columns a step from one 16-byte window, steps
// up to four from one 32-byte window, while the window lies within the walk's samples; the rest, and every other walk, load column by
// column. Source indices are 16-bit there, so the source row is at most 32767 samples wide.
TARVEX_TARGET_SSSE3 void ScaleFilterCols_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                               int dst_width, int x, int dx) {
  int64_t first = 0, last = 0;
  ptrdiff_t i = 0;
  if (WindowedWalk(dst_width, x, dx, kMaxFilterWideWindowStep, true, &first, &last)) {
    const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
    __m128i pos_lo = Positions4(ux, udx, 0);
    __m128i pos_hi = Positions4(ux, udx, 4);
    const __m128i step8 = _mm_set1_epi32(static_cast<int>(8 * udx));
    const bool wide = dx > kMaxFilterWindowStep;
    const int window_end = wide ? 31 : 15;
    for (; i < dst_width; i += 8) {
      int base = static_cast<int>((ux + static_cast<uint32_t>(i) * udx) >> 16);
      // Near the end the window ends on the last sample instead: it still holds every pair
      // from this column on.
      if (base + window_end > last) {
        if (last - window_end < first) break;
        base = static_cast<int>(last) - window_end;
      }
      const __m128i out = wide ? FilterWideWindow8(src_ptr, base, pos_lo, pos_hi)
                               : FilterWindow8(src_ptr, base, pos_lo, pos_hi);
      if (i + 8 <= dst_width) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_ptr + i), out);
      } else {
        alignas(16) uint8_t tail[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(tail), out);
        memcpy(dst_ptr + i, tail, static_cast<size_t>(dst_width - i));
      }
      pos_lo = _mm_add_epi32(pos_lo, step8);
      pos_hi = _mm_add_epi32(pos_hi, step8);
    }
  }
  if (i < dst_width) {
    FilterColsGeneral(dst_ptr + i, src_ptr,  dst_width - i,
                      static_cast<int>(static_cast<uint32_t>(x) +
                                       static_cast<uint32_t>(i) * static_cast<uint32_t>(dx)),
                      dx);
  }
}

// As the SSSE3 form, sixteen columns a step (eight per lane).
TARVEX_TARGET_AVX2 void ScaleFilterCols_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                             int dst_width, int x, int dx) {
  int64_t first = 0, last = 0;
  ptrdiff_t i = 0;
  if (WindowedWalk(dst_width, x, dx, kMaxFilterWideWindowStep, true, &first, &last)) {
    const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
    __m256i pos_a = _mm256_setr_m128i(Positions4(ux, udx, 0), Positions4(ux, udx, 8));
    __m256i pos_b = _mm256_setr_m128i(Positions4(ux, udx, 4), Positions4(ux, udx, 12));
    const __m256i step16 = _mm256_set1_epi32(static_cast<int>(16 * udx));
    const bool wide = dx > kMaxFilterWindowStep;
    const int64_t window_end = wide ? 31 : 15;
    for (; i + 16 <= dst_width; i += 16) {
      const uint32_t p = ux + static_cast<uint32_t>(i) * udx;
      const int base0 = static_cast<int>(p >> 16);
      const int base8 = static_cast<int>((p + 8 * udx) >> 16);
      if (base8 + window_end > last) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + i),
                       wide ? FilterWideWindow16(src_ptr, base0, base8, pos_a, pos_b)
                            : FilterWindow16(src_ptr, base0, base8, pos_a, pos_b));
      pos_a = _mm256_add_epi32(pos_a, step16);
      pos_b = _mm256_add_epi32(pos_b, step16);
    }
  }
  if (i < dst_width) {
    ScaleFilterCols_SSSE3(dst_ptr + i, src_ptr, dst_width - i,
                          static_cast<int>(static_cast<uint32_t>(x) +
                                           static_cast<uint32_t>(i) * static_cast<uint32_t>(dx)),
                          dx);
  }
}

// Rightward walks of steps up to 31/15 take sixteen columns a step from one 32-byte window
// while it lies within the walk's samples; the rest, and every other walk, as the reference.
TARVEX_TARGET_SSSE3 void ScaleCols_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                         int dst_width, int x, int dx) {
  int64_t first = 0, last = 0;
  ptrdiff_t i = 0;
  if (WindowedWalk(dst_width, x, dx, kMaxPointWindowStep, false, &first, &last)) {
    const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
    __m128i pos[4] = {Positions4(ux, udx, 0), Positions4(ux, udx, 4), Positions4(ux, udx, 8),
                      Positions4(ux, udx, 12)};
    const __m128i step16 = _mm_set1_epi32(static_cast<int>(16 * udx));
    for (; i < dst_width; i += 16) {
      int base = static_cast<int>((ux + static_cast<uint32_t>(i) * udx) >> 16);
      // Near the end the window ends on the last sample instead.
      if (base + 31 > last) {
        if (last - 31 < first) break;
        base = static_cast<int>(last) - 31;
      }
      const __m128i b = _mm_set1_epi16(static_cast<short>(base));
      const __m128i r0 = _mm_sub_epi16(
          _mm_packs_epi32(_mm_srli_epi32(pos[0], 16), _mm_srli_epi32(pos[1], 16)), b);
      const __m128i r1 = _mm_sub_epi16(
          _mm_packs_epi32(_mm_srli_epi32(pos[2], 16), _mm_srli_epi32(pos[3], 16)), b);
      const __m128i out = PointWindow16(src_ptr, base, _mm_packus_epi16(r0, r1));
      if (i + 16 <= dst_width) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_ptr + i), out);
      } else {
        alignas(16) uint8_t tail[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(tail), out);
        memcpy(dst_ptr + i, tail, static_cast<size_t>(dst_width - i));
      }
      for (__m128i& p : pos) p = _mm_add_epi32(p, step16);
    }
  }
  if (i < dst_width) {
    ScaleCols_C(dst_ptr + i, src_ptr, dst_width - i,
                static_cast<int>(static_cast<uint32_t>(x) +
                                 static_cast<uint32_t>(i) * static_cast<uint32_t>(dx)),
                dx);
  }
}

// As the SSSE3 form, 32 columns a step (sixteen per lane).
TARVEX_TARGET_AVX2 void ScaleCols_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                       int x, int dx) {
  int64_t first = 0, last = 0;
  ptrdiff_t i = 0;
  if (WindowedWalk(dst_width, x, dx, kMaxPointWindowStep, false, &first, &last)) {
    const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
    // Register k holds columns 4k ... 4k + 3 in lane 0 and 16 + 4k ... in lane 1.
    __m256i pos[4];
    for (int k = 0; k < 4; ++k) {
      pos[k] = _mm256_setr_m128i(Positions4(ux, udx, 4 * k), Positions4(ux, udx, 16 + 4 * k));
    }
    const __m256i step32 = _mm256_set1_epi32(static_cast<int>(32 * udx));
    for (; i + 32 <= dst_width; i += 32) {
      const uint32_t p = ux + static_cast<uint32_t>(i) * udx;
      const int base0 = static_cast<int>(p >> 16);
      const int base16 = static_cast<int>((p + 16 * udx) >> 16);
      if (base16 + 31 > last) break;
      const __m256i b = _mm256_setr_m128i(_mm_set1_epi16(static_cast<short>(base0)),
                                          _mm_set1_epi16(static_cast<short>(base16)));
      const __m256i r0 = _mm256_sub_epi16(
          _mm256_packus_epi32(_mm256_srli_epi32(pos[0], 16), _mm256_srli_epi32(pos[1], 16)), b);
      const __m256i r1 = _mm256_sub_epi16(
          _mm256_packus_epi32(_mm256_srli_epi32(pos[2], 16), _mm256_srli_epi32(pos[3], 16)), b);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_ptr + i),
                          PointWindow32(src_ptr, base0, base16, _mm256_packus_epi16(r0, r1)));
      for (__m256i& q : pos) q = _mm256_add_epi32(q, step32);
    }
  }
  if (i < dst_width) {
    ScaleCols_SSSE3(dst_ptr + i, src_ptr, dst_width - i,
                    static_cast<int>(static_cast<uint32_t>(x) +
                                     static_cast<uint32_t>(i) * static_cast<uint32_t>(dx)),
                    dx);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
