// x86 kernels of the fixed-ratio plane shrinkers and the box scaler's row accumulator. Each
// processes whole steps of destination samples (ScaleAddRow: source samples).
#include <string.h>

#include "core/x86_target.h"
#include "tarvex/row_kernels.h"
#include "core/tarvex_assert.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// Row kernels that shrink by 2:1, 4:1, 3/4 and 3/8, plus a column-sum accumulator and a sample
// doubler. Shrinkers load unaligned source blocks, pick or average samples in 16-bit lanes, then
// pack back to bytes; the inline helpers above the exported functions hold the arithmetic that
// several kernels share. No state survives a call, except that the accumulator adds to what its
// output row already holds. Loops advance by whole vector steps and have no tail code, so a width
// between steps is processed as if rounded up. Z lets two shuffled registers be merged with a
// plain OR.
constexpr char Z = static_cast<char>(0x80);  // pshufb: write zero

// Odd bytes of each 16-bit lane, and the rounded mean of each byte pair.
TARVEX_TARGET_SSSE3 inline __m128i OddBytes(__m128i v) { return _mm_srli_epi16(v, 8); }
TARVEX_TARGET_SSSE3 inline __m128i PairMeans(__m128i v) {
  // The 16-bit average computes (even + odd + 1) >> 1, so halves round up: bytes 10 and 13 give
  // 12. Results stay within 255, so the later unsigned pack never saturates.
  return _mm_avg_epu16(_mm_and_si128(v, _mm_set1_epi16(0xFF)), _mm_srli_epi16(v, 8));
}
TARVEX_TARGET_AVX2 inline __m256i OddBytes(__m256i v) { return _mm256_srli_epi16(v, 8); }
TARVEX_TARGET_AVX2 inline __m256i PairMeans(__m256i v) {
  return _mm256_avg_epu16(_mm256_and_si256(v, _mm256_set1_epi16(0xFF)), _mm256_srli_epi16(v, 8));
}

// Packs the 16-bit lanes of a and b to bytes in order (the AVX2 pack works per 128-bit lane).
TARVEX_TARGET_AVX2 inline __m256i PackInOrder(__m256i a, __m256i b) {
  // The pack yields 8-byte groups a0, b0, a1, b1, where the digit is the 128-bit lane. Selector
  // 0xD8 takes groups 0, 2, 1, 3, which restores a0, a1, b0, b1.
  return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
}

// Byte 2 of each 32-bit lane.
TARVEX_TARGET_SSSE3 inline __m128i Byte2(__m128i v) {
  // The mask clears byte 3, which the shift leaves just above byte 2. Lanes then hold 0 to 255, so
  // the signed 32-to-16-bit pack in the 4:1 kernels cannot clamp them.
  return _mm_and_si128(_mm_srli_epi32(v, 16), _mm_set1_epi32(0xFF));
}
TARVEX_TARGET_AVX2 inline __m256i Byte2(__m256i v) {
  return _mm256_and_si256(_mm256_srli_epi32(v, 16), _mm256_set1_epi32(0xFF));
}

// 3/4 horizontal filter of 32 blended bytes into 24 outputs: byte pairs weighted 3:1, 2:2, 1:3,
// + 2 >> 2. The middle 8 outputs read bytes 10..21, taken from the window at byte 8.
TARVEX_TARGET_SSSE3 inline __m128i Filter34Part(__m128i v, __m128i pairs, __m128i weights) {
  // The multiply-add takes its first operand as unsigned and its second as signed, so samples must
  // come first and weights second. Weights of a pair total 4, giving at most 1020, far from 16-bit
  // saturation.
  const __m128i sum = _mm_maddubs_epi16(_mm_shuffle_epi8(v, pairs), weights);
  // Samples 10 and 20 weighted 3:1 sum to 50, and (50 + 2) >> 2 gives 13.
  const __m128i r = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(2)), 2);
  // Both halves of the result hold the same 8 outputs; the caller stores the low half.
  return _mm_packus_epi16(r, r);
}

// Four source bytes make three outputs, so 8 outputs do not end on a group boundary. That is why
// the three weight tables start at different phases: 3:1, then 1:3, then 2:2. A pair table and its
// weight table must be changed together.
TARVEX_TARGET_SSSE3 inline void Filter34(__m128i v0, __m128i v1, uint8_t* dst) {
  const __m128i pairs0 = _mm_setr_epi8(0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 9, 10);
  const __m128i pairs1 = _mm_setr_epi8(2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 9, 10, 10, 11, 12, 13);
  const __m128i pairs2 = _mm_setr_epi8(5, 6, 6, 7, 8, 9, 9, 10, 10, 11, 12, 13, 13, 14, 14, 15);
  const __m128i weights0 = _mm_setr_epi8(3, 1, 2, 2, 1, 3, 3, 1, 2, 2, 1, 3, 3, 1, 2, 2);
  const __m128i weights1 = _mm_setr_epi8(1, 3, 3, 1, 2, 2, 1, 3, 3, 1, 2, 2, 1, 3, 3, 1);
  const __m128i weights2 = _mm_setr_epi8(2, 2, 1, 3, 3, 1, 2, 2, 1, 3, 3, 1, 2, 2, 1, 3);
  // Output 8 needs bytes 10 and 11 from v0 while output 15 needs bytes 20 and 21 from v1. This
  // window spans bytes 8 to 23, so index 2 in pairs1 means source byte 10.
  const __m128i middle = _mm_alignr_epi8(v1, v0, 8);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), Filter34Part(v0, pairs0, weights0));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 8), Filter34Part(middle, pairs1, weights1));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 16), Filter34Part(v1, pairs2, weights2));
}

// 3/8 column sums of 8 + 8 columns held as 16-bit lanes lo (columns 0..7) and hi (8..15):
// lanes 0..5 = columns 0-2, 3-5, 6-7, 8-10, 11-13, 14-15; scaled by `scale` (>> 16).
TARVEX_TARGET_SSSE3 inline __m128i Gather(__m128i lo, __m128i hi, __m128i lo_mask,
                                          __m128i hi_mask) {
  // A lane selected by one mask must be Z in the other, otherwise the OR would mix two column
  // sums.
  return _mm_or_si128(_mm_shuffle_epi8(lo, lo_mask), _mm_shuffle_epi8(hi, hi_mask));
}

TARVEX_TARGET_SSSE3 inline void Sum38(__m128i lo, __m128i hi, __m128i scale, uint8_t* dst) {
  // a, b and c collect the first, second and third column of each group. The groups 6-7 and 14-15
  // have two columns, so c stays zero in lanes 2 and 5.
  const __m128i a = Gather(lo, hi, _mm_setr_epi8(0, 1, 6, 7, 12, 13, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z),
                           _mm_setr_epi8(Z, Z, Z, Z, Z, Z, 0, 1, 6, 7, 12, 13, Z, Z, Z, Z));
  const __m128i b = Gather(lo, hi, _mm_setr_epi8(2, 3, 8, 9, 14, 15, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z),
                           _mm_setr_epi8(Z, Z, Z, Z, Z, Z, 2, 3, 8, 9, 14, 15, Z, Z, Z, Z));
  const __m128i c = Gather(lo, hi, _mm_setr_epi8(4, 5, 10, 11, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z),
                           _mm_setr_epi8(Z, Z, Z, Z, Z, Z, 4, 5, 10, 11, Z, Z, Z, Z, Z, Z));
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(a, b), c);
  // The high half of the unsigned product is (sum * scale) >> 16, which truncates. It must be the
  // unsigned form, because one caller passes a factor with the top bit set.
  const __m128i r = _mm_mulhi_epu16(sum, scale);
  // The pack leaves six results followed by two zero bytes. Going through a buffer keeps those two
  // bytes from being written past the six outputs of this step.
  uint8_t out[8];
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(r, r));
  memcpy(dst, out, 6);
}

}  // namespace

extern "C" {

// ---- 2:1 -------------------------------------------------------------------------------------
TARVEX_TARGET_SSSE3 void ScaleRowDown2_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                             uint8_t* dst, int dst_width) {
  (void)src_stride;
  // One pass reads 32 source bytes and writes 16 outputs, so a width of 20 would write 32 bytes. A
  // width of zero or less does nothing.
  for (int x = 0; x < dst_width; x += 16) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr + 2 * x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_packus_epi16(OddBytes(_mm_loadu_si128(s)), OddBytes(_mm_loadu_si128(s + 1))));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowDown2_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (int x = 0; x < dst_width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_ptr + 2 * x);
    // Without the reordering, outputs 8 to 15 and 16 to 23 would change places.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x),
                        PackInOrder(OddBytes(_mm256_loadu_si256(s)),
                                    OddBytes(_mm256_loadu_si256(s + 1))));
  }
}

// Averages horizontally within one row; the stride is ignored, so no second row is read.
TARVEX_TARGET_SSSE3 void ScaleRowDown2Linear_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                   uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (int x = 0; x < dst_width; x += 16) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr + 2 * x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_packus_epi16(PairMeans(_mm_loadu_si128(s)),
                                      PairMeans(_mm_loadu_si128(s + 1))));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowDown2Linear_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                 uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (int x = 0; x < dst_width; x += 32) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_ptr + 2 * x);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x),
                        PackInOrder(PairMeans(_mm256_loadu_si256(s)),
                                    PairMeans(_mm256_loadu_si256(s + 1))));
  }
}

// ---- 4:1 -------------------------------------------------------------------------------------
TARVEX_TARGET_SSSE3 void ScaleRowDown4_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                             uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (int x = 0; x < dst_width; x += 8) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr + 4 * x);
    // Output k is source byte 4k + 2, so the first outputs come from bytes 2, 6, 10 and 14.
    const __m128i words =
        _mm_packs_epi32(Byte2(_mm_loadu_si128(s)), Byte2(_mm_loadu_si128(s + 1)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(words, words));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowDown4_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width) {
  (void)src_stride;
  for (int x = 0; x < dst_width; x += 16) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_ptr + 4 * x);
    // The 32-bit pack also works per lane, so its quarters are put in order here. The byte pack
    // below is a 128-bit one on the two halves and needs no further permute.
    const __m256i words = _mm256_permute4x64_epi64(
        _mm256_packs_epi32(Byte2(_mm256_loadu_si256(s)), Byte2(_mm256_loadu_si256(s + 1))), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_packus_epi16(_mm256_castsi256_si128(words),
                                      _mm256_extracti128_si256(words, 1)));
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowDown4Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                uint8_t* dst, int dst_width) {
  const __m128i ones = _mm_set1_epi8(1);
  for (int x = 0; x < dst_width; x += 8) {
    __m128i lo = _mm_setzero_si128(), hi = _mm_setzero_si128();
    for (int r = 0; r < 4; ++r) {
      const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr + r * src_stride + 4 * x);
      // Multiplying by ones adds neighbouring bytes into words of at most 510. Over four rows a
      // word reaches 2040, and the horizontal add below makes it 4080, so 16 bits suffice
      // throughout.
      lo = _mm_add_epi16(lo, _mm_maddubs_epi16(_mm_loadu_si128(s), ones));
      hi = _mm_add_epi16(hi, _mm_maddubs_epi16(_mm_loadu_si128(s + 1), ones));
    }
    // The horizontal add joins two pair sums into one 4x4 total, with outputs 0 to 3 from lo and 4
    // to 7 from hi. Adding 8 before the shift by 4 rounds to nearest: a total of 4080 gives 255
    // and a total of 24 gives 2.
    const __m128i sum = _mm_add_epi16(_mm_hadd_epi16(lo, hi), _mm_set1_epi16(8));
    const __m128i r = _mm_srli_epi16(sum, 4);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(r, r));
  }
}

TARVEX_TARGET_AVX2 void ScaleRowDown4Box_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width) {
  const __m256i ones = _mm256_set1_epi8(1);
  for (int x = 0; x < dst_width; x += 16) {
    __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
    for (int r = 0; r < 4; ++r) {
      const __m256i* s = reinterpret_cast<const __m256i*>(src_ptr + r * src_stride + 4 * x);
      lo = _mm256_add_epi16(lo, _mm256_maddubs_epi16(_mm256_loadu_si256(s), ones));
      hi = _mm256_add_epi16(hi, _mm256_maddubs_epi16(_mm256_loadu_si256(s + 1), ones));
    }
    // The per-lane horizontal add leaves the outputs in quarters 0, 2, 1, 3.
    const __m256i sum = _mm256_add_epi16(_mm256_hadd_epi16(lo, hi), _mm256_set1_epi16(8));
    const __m256i r = _mm256_permute4x64_epi64(_mm256_srli_epi16(sum, 4), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_packus_epi16(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1)));
  }
}

// ---- 3/4 -------------------------------------------------------------------------------------
TARVEX_TARGET_SSSE3 void ScaleRowDown34_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width) {
  (void)src_stride;
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  // Of every four source bytes the third is dropped, keeping offsets 0, 1 and 3. The 24 outputs
  // are split as 12 from v0, 4 from v1 through keep1, and the last 8 from v1 through keep2.
  const __m128i keep0 = _mm_setr_epi8(0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, Z, Z, Z, Z);
  const __m128i keep1 = _mm_setr_epi8(Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, 0, 1, 3, 4);
  const __m128i keep2 = _mm_setr_epi8(5, 7, 8, 9, 11, 12, 13, 15, Z, Z, Z, Z, Z, Z, Z, Z);
  for (int x = 0; x < dst_width; x += 24, src_ptr += 32) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_or_si128(_mm_shuffle_epi8(v0, keep0), _mm_shuffle_epi8(v1, keep1)));
    // The 16-byte store and this 8-byte store together write exactly the 24 bytes of a pass.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x + 16), _mm_shuffle_epi8(v1, keep2));
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowDown34_0_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 24, src_ptr += 32) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr);
    const __m128i* t = reinterpret_cast<const __m128i*>(src_ptr + src_stride);
    const __m128i s0 = _mm_loadu_si128(s), s1 = _mm_loadu_si128(s + 1);
    // Two nested averages weight the rows 3:1 in favour of s. Both round up, so the nesting is
    // part of the result: s = 10, t = 13 gives 12, then 11, while s = 0, t = 1 gives 1.
    const __m128i v0 = _mm_avg_epu8(s0, _mm_avg_epu8(s0, _mm_loadu_si128(t)));
    const __m128i v1 = _mm_avg_epu8(s1, _mm_avg_epu8(s1, _mm_loadu_si128(t + 1)));
    Filter34(v0, v1, dst + x);
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowDown34_1_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 24, src_ptr += 32) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_ptr);
    const __m128i* t = reinterpret_cast<const __m128i*>(src_ptr + src_stride);
    // Here the two rows count equally, with one rounded average before the same horizontal filter
    // as the 3:1 variant.
    const __m128i v0 = _mm_avg_epu8(_mm_loadu_si128(s), _mm_loadu_si128(t));
    const __m128i v1 = _mm_avg_epu8(_mm_loadu_si128(s + 1), _mm_loadu_si128(t + 1));
    Filter34(v0, v1, dst + x);
  }
}

// ---- 3/8 -------------------------------------------------------------------------------------
TARVEX_TARGET_SSSE3 void ScaleRowDown38_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width) {
  (void)src_stride;
  TARVEX_ASSERT(dst_width % 3 == 0);
  // Each group of eight source bytes gives offsets 0, 3 and 6, so 32 source bytes yield 12
  // outputs.
  const __m128i keep0 = _mm_setr_epi8(0, 3, 6, 8, 11, 14, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z);
  const __m128i keep1 = _mm_setr_epi8(Z, Z, Z, Z, Z, Z, 0, 3, 6, 8, 11, 14, Z, Z, Z, Z);
  for (int x = 0; x < dst_width; x += 12, src_ptr += 32) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + 16));
    // The register holds 12 results and 4 zero bytes; copying 12 from a buffer leaves the bytes
    // after them untouched.
    uint8_t out[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_shuffle_epi8(v0, keep0), _mm_shuffle_epi8(v1, keep1)));
    memcpy(dst + x, out, 12);
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowDown38_3_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  const __m128i zero = _mm_setzero_si128();
  // Factors are 65536 / 9 for three columns by three rows and 65536 / 6 for two columns by three
  // rows, both rounded down. Nine samples of 100 sum to 900, and 900 * 7281 >> 16 gives 99.
  const __m128i scale = _mm_setr_epi16(7281, 7281, 10922, 7281, 7281, 10922, 0, 0);
  for (int x = 0; x < dst_width; x += 6, src_ptr += 16) {
    __m128i lo = zero, hi = zero;
    for (int r = 0; r < 3; ++r) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + r * src_stride));
      // Bytes are widened before adding because three rows reach 765 per column. A nine-sample
      // group then totals at most 2295, which still fits a lane.
      lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    Sum38(lo, hi, scale, dst + x);
  }
}

TARVEX_TARGET_SSSE3 void ScaleRowDown38_2_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                    uint8_t* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  const __m128i zero = _mm_setzero_si128();
  // The rows are already averaged, so only columns are divided: 21845 is 65536 / 3 rounded down.
  // The value -32768 has the bits of 32768, which the unsigned multiply in Sum38 treats as one
  // half.
  const __m128i scale = _mm_setr_epi16(21845, 21845, -32768, 21845, 21845, -32768, 0, 0);
  for (int x = 0; x < dst_width; x += 6, src_ptr += 16) {
    const __m128i v =
        _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr)),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + src_stride)));
    Sum38(_mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero), scale, dst + x);
  }
}

// ---- Box accumulator and point doubling --------------------------------------------------------
TARVEX_TARGET_SSE2 void ScaleAddRow_SSE2(const uint8_t* src_ptr, uint16_t* dst_ptr,
                                         int src_width) {
  const __m128i zero = _mm_setzero_si128();
  for (int x = 0; x < src_width; x += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + x));
    __m128i* d = reinterpret_cast<__m128i*>(dst_ptr + x);
    // The row is added to the existing contents, so the accumulator must be initialised before the
    // first row. The addition saturates instead of wrapping; starting from zero, 257 rows of 255
    // reach exactly 65535.
    _mm_storeu_si128(d, _mm_adds_epu16(_mm_loadu_si128(d), _mm_unpacklo_epi8(v, zero)));
    _mm_storeu_si128(d + 1, _mm_adds_epu16(_mm_loadu_si128(d + 1), _mm_unpackhi_epi8(v, zero)));
  }
}

TARVEX_TARGET_AVX2 void ScaleAddRow_AVX2(const uint8_t* src_ptr, uint16_t* dst_ptr,
                                         int src_width) {
  for (int x = 0; x < src_width; x += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ptr + x));
    __m256i* d = reinterpret_cast<__m256i*>(dst_ptr + x);
    // Widening each 128-bit half separately keeps columns in order; a 256-bit unpack would
    // interleave the lanes.
    const __m256i lo = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(v));
    const __m256i hi = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1));
    _mm256_storeu_si256(d, _mm256_adds_epu16(_mm256_loadu_si256(d), lo));
    _mm256_storeu_si256(d + 1, _mm256_adds_epu16(_mm256_loadu_si256(d + 1), hi));
  }
}

TARVEX_TARGET_SSE2 void ScaleColsUp2_SSE2(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                          int dst_width, int x, int dx) {
  (void)x;
  (void)dx;
  // A pass reads 16 source bytes and writes 32, hence the offset i / 2. Interleaving a register
  // with itself doubles the samples, so 7, 9 becomes 7, 7, 9, 9. The position and step arguments
  // have no effect.
  for (int i = 0; i < dst_width; i += 32) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_ptr + i / 2));
    __m128i* d = reinterpret_cast<__m128i*>(dst_ptr + i);
    _mm_storeu_si128(d, _mm_unpacklo_epi8(v, v));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi8(v, v));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
