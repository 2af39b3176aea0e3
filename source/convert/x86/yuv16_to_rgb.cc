// x86 kernels: 10-bit, 12-bit and P-format YUV rows to ARGB and AR30 on 16-bit lanes.
//
// Luma words are shifted to the top of 16 bits (by 6, 4 or 0), planar chroma is shifted right
// arithmetically by 2 or 4 and packed to bytes with unsigned saturation, P chroma keeps its high
// byte; from there the arithmetic is that of the 8-bit kernels (convert/x86/yuv_simd.h). Exact
// for P rows and for planar samples within their depth.
#include <stddef.h>

#include "convert/x86/yuv_simd.h"
#include "core/x86_target.h"
#include "tarvex/rows/to_rgb_16_rows.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

using namespace detail::yuv_simd;  // NOLINT: the shared lane arithmetic

// 10-bit channels: sum >> 4 clamped to 0..1023, packed as B | G << 10 | R << 20 | 3 << 30. The
// low word of a pixel holds B and G's low 6 bits, the high word G's top 4 bits, R and alpha.
TARVEX_TARGET_SSE2 inline __m128i Channel10(__m128i sum) {
  // The shift is arithmetic so that a negative sum stays negative and the max can lift it to 0; a
  // logical shift would turn it into a large positive value. For example, -5 becomes -1 and then
  // 0, while 16384 becomes 1024 and is cut to 1023.
  return _mm_min_epi16(_mm_max_epi16(_mm_srai_epi16(sum, 4), _mm_setzero_si128()),
                       _mm_set1_epi16(1023));
}
TARVEX_TARGET_SSE2 inline void StoreAR30Pixels(const Sums128& s, uint8_t* dst) {
  const __m128i b = Channel10(s.b), g = Channel10(s.g), r = Channel10(s.r);
  // Shifting G by 10 inside a 16-bit word drops its top 4 bits on purpose; the high word picks
  // them up with the shift right by 6. With B and R at 0 and G at 1023, the low word is 0xFC00 and
  // the high word 0xC00F, together 0xC00FFC00.
  const __m128i lo = _mm_or_si128(b, _mm_slli_epi16(g, 10));
  // R starts at bit 20 of the pixel, which is bit 4 of the high word. The clamp to 1023 keeps it
  // at or below 0x3FF0, clear of the two alpha bits in 0xC000.
  const __m128i hi = _mm_or_si128(_mm_or_si128(_mm_srli_epi16(g, 6), _mm_slli_epi16(r, 4)),
                                  _mm_set1_epi16(static_cast<short>(0xC000)));
  // Interleaving with the low word first gives little-endian dwords: pixels 0-3 here, 4-7 in the
  // next store, 32 bytes in all.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi16(lo, hi));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), _mm_unpackhi_epi16(lo, hi));
}
// Same clamp on 16 lanes; it works on each word alone, so the pixel order passes through
// unchanged.
TARVEX_TARGET_AVX2 inline __m256i Channel10(__m256i sum) {
  return _mm256_min_epi16(_mm256_max_epi16(_mm256_srai_epi16(sum, 4), _mm256_setzero_si256()),
                          _mm256_set1_epi16(1023));
}
// Pixels in the kernels' order (0-3, 8-11 | 4-7, 12-15), as StorePixels takes them.
TARVEX_TARGET_AVX2 inline void StoreAR30Pixels(const Sums256& s, uint8_t* dst) {
  const __m256i b = Channel10(s.b), g = Channel10(s.g), r = Channel10(s.r);
  const __m256i lo = _mm256_or_si256(b, _mm256_slli_epi16(g, 10));
  const __m256i hi =
      _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi16(g, 6), _mm256_slli_epi16(r, 4)),
                      _mm256_set1_epi16(static_cast<short>(0xC000)));
  // The unpack works within each 128-bit lane, and this is what the kernels' order is for: the low
  // halves of the two lanes are pixels 0-3 and 4-7, so this store holds 0-7 and the next 8-15,
  // with no permute afterwards. Sums in plain order would come out with pixels 4-7 and 8-11
  // exchanged.
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_unpacklo_epi16(lo, hi));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32), _mm256_unpackhi_epi16(lo, hi));
}

TARVEX_TARGET_AVX2 inline __m256i KernelOrder(__m256i v) {  // qwords 0, 2 | 1, 3
  // 0xD8 selects qwords 0, 2, 1, 3, so only the middle two trade places. Sixteen words in memory
  // order become 0-3, 8-11 | 4-7, 12-15; applying it twice restores the input.
  return _mm256_permute4x64_epi64(v, 0xD8);
}

// Shift is a template argument so that it is a constant in the instruction. A 10-bit 1023 shifted
// by 6 becomes 65472; bits above the stated depth fall off the top, so a sample of 1024 would
// become 0.
template <int Shift>
TARVEX_TARGET_SSE2 inline __m128i Luma8Px(const uint16_t* y) {
  return _mm_slli_epi16(Load128(y), Shift);
}
// Luma is put into the kernels' order here, so the chroma passed with it must already be in that
// order too.
template <int Shift>
TARVEX_TARGET_AVX2 inline __m256i Luma16Px(const uint16_t* y) {
  return _mm256_slli_epi16(KernelOrder(Load256(y)), Shift);
}

// Chroma of 8 pixels as (U, V) byte pairs.
template <int Shift>
TARVEX_TARGET_SSE2 inline __m128i Planar422Pairs8(const uint16_t* u, const uint16_t* v) {
  // Four U and four V words serve eight pixels. The pack reads its words as signed: with a shift
  // of 2, 1023 gives 255, samples from 1024 to 32767 saturate at 255, and words with the top bit
  // set stay negative and pack to 0.
  const __m128i uv = _mm_srai_epi16(_mm_unpacklo_epi16(Load64(u), Load64(v)), Shift);
  const __m128i c = _mm_packus_epi16(uv, uv);
  // Each (U, V) byte pair is one 16-bit word, so unpacking the register with itself writes every
  // pair twice: pixels 0 and 1 get pair 0, pixels 2 and 3 pair 1. Only the low half of c is used;
  // the pack filled the upper half with a copy.
  return _mm_unpacklo_epi16(c, c);
}
template <int Shift>
TARVEX_TARGET_SSE2 inline __m128i Planar444Pairs8(const uint16_t* u, const uint16_t* v) {
  const __m128i a = Load128(u), b = Load128(v);
  // Every pixel has its own pair, so nothing is doubled: the low unpack gives pairs 0-3, the high
  // one 4-7, and the pack joins them in order.
  return _mm_packus_epi16(_mm_srai_epi16(_mm_unpacklo_epi16(a, b), Shift),
                          _mm_srai_epi16(_mm_unpackhi_epi16(a, b), Shift));
}
TARVEX_TARGET_SSE2 inline __m128i P210Pairs8(const uint16_t* uv) {
  // The source is already interleaved as U, V. The shift must be logical: mid-scale 0x8000 becomes
  // 128, whereas an arithmetic shift would leave it negative and the pack would turn it into 0.
  // Results are at most 255, so this pack never saturates.
  const __m128i c = _mm_srli_epi16(Load128(uv), 8);
  const __m128i b = _mm_packus_epi16(c, c);
  return _mm_unpacklo_epi16(b, b);
}
// Consumes 16 words, eight pairs, for eight pixels; the offset of 8 counts words and so lands on
// pair 4.
TARVEX_TARGET_SSE2 inline __m128i P410Pairs8(const uint16_t* uv) {
  return _mm_packus_epi16(_mm_srli_epi16(Load128(uv), 8), _mm_srli_epi16(Load128(uv + 8), 8));
}

// Chroma of 16 pixels as (U, V) byte pairs in the kernels' pixel order.
template <int Shift>
TARVEX_TARGET_AVX2 inline __m256i Planar422Pairs16(const uint16_t* u, const uint16_t* v) {
  const __m128i a = Load128(u), b = Load128(v);
  // Working in 128 bits keeps the eight pairs in sequence for the spread, which has to double them
  // and match the luma order: pairs 0, 0, 1, 1, 4, 4, 5, 5 in the low lane and 2, 2, 3, 3, 6, 6,
  // 7, 7 in the high one.
  return SpreadPairs(_mm_packus_epi16(_mm_srai_epi16(_mm_unpacklo_epi16(a, b), Shift),
                                      _mm_srai_epi16(_mm_unpackhi_epi16(a, b), Shift)));
}
template <int Shift>
TARVEX_TARGET_AVX2 inline __m256i Planar444Pairs16(const uint16_t* u, const uint16_t* v) {
  const __m256i a = Load256(u), b = Load256(v);
  // Per lane: pixels 0-3 and 4-7 | 8-11 and 12-15, then into the kernels' order.
  return KernelOrder(
      _mm256_packus_epi16(_mm256_srai_epi16(_mm256_unpacklo_epi16(a, b), Shift),
                          _mm256_srai_epi16(_mm256_unpackhi_epi16(a, b), Shift)));
}
TARVEX_TARGET_AVX2 inline __m256i P210Pairs16(const uint16_t* uv) {
  const __m256i c = _mm256_srli_epi16(Load256(uv), 8);
  // The two halves are packed as 128-bit registers so that pairs 0-7 end up contiguous in one
  // register, the form the spread takes.
  return SpreadPairs(_mm_packus_epi16(_mm256_castsi256_si128(c), _mm256_extracti128_si256(c, 1)));
}
TARVEX_TARGET_AVX2 inline __m256i P410Pairs16(const uint16_t* uv) {
  // The in-lane pack of pairs 0-7 and 8-15 leaves 0-3, 8-11 | 4-7, 12-15: the kernels' order.
  return _mm256_packus_epi16(_mm256_srli_epi16(Load256(uv), 8),
                             _mm256_srli_epi16(Load256(uv + 16), 8));
}

template <bool AR30>
TARVEX_TARGET_SSSE3 inline void Store8(__m128i y16, __m128i uv, const Matrix128& m,
                                       uint8_t* dst) {
  const Sums128 s = YuvSums(y16, uv, m);
  // AR30 is a template constant, so the choice costs nothing per step, but both branches must
  // still compile. Both output forms use four bytes a pixel and start from the same sums.
  if (AR30) {
    StoreAR30Pixels(s, dst);
  } else {
    StorePixels(s.b, s.g, s.r, dst);
  }
}
template <bool AR30>
TARVEX_TARGET_AVX2 inline void Store16(__m256i y16, __m256i uv, const Matrix256& m,
                                       uint8_t* dst) {
  // Luma and chroma must arrive in the same kernels' order; the sums keep it, and the store puts
  // the pixels back into memory order.
  const Sums256 s = YuvSums(y16, uv, m);
  if (AR30) {
    StoreAR30Pixels(s, dst);
  } else {
    StorePixels(s.b, s.g, s.r, dst);
  }
}

// Planar rows: luma shift, chroma shift, 4:4:4 or 4:2:2, output form.
template <int YShift, int CShift, bool Full, bool AR30>
TARVEX_TARGET_SSSE3 inline void PlanarRow128(const uint16_t* src_y, const uint16_t* src_u,
                                             const uint16_t* src_v, uint8_t* dst,
                                             const YuvMatrixConstants* yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  // Whole steps only: a width of 10 runs at x = 0 and 8, reading 16 luma samples and writing 64
  // bytes. Callers need a width that is a multiple of 8, or room in every buffer for the
  // rounded-up count. A width of 0 or less does nothing.
  for (ptrdiff_t x = 0; x < width; x += 8) {
    // Offsets count samples, not bytes. At x = 8 the 4:4:4 form reads chroma from sample 8 and the
    // 4:2:2 form from sample 4; the halving is exact because x is a multiple of 8.
    const __m128i uv = Full ? Planar444Pairs8<CShift>(src_u + x, src_v + x)
                            : Planar422Pairs8<CShift>(src_u + x / 2, src_v + x / 2);
    Store8<AR30>(Luma8Px<YShift>(src_y + x), uv, m, dst + 4 * x);
  }
}
template <int YShift, int CShift, bool Full, bool AR30>
TARVEX_TARGET_AVX2 inline void PlanarRow256(const uint16_t* src_y, const uint16_t* src_u,
                                            const uint16_t* src_v, uint8_t* dst,
                                            const YuvMatrixConstants* yuvconstants,
                                            int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  // With 16 pixels a step the rounding is coarser: a width of 20 handles 32 pixels and writes 128
  // bytes.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i uv = Full ? Planar444Pairs16<CShift>(src_u + x, src_v + x)
                            : Planar422Pairs16<CShift>(src_u + x / 2, src_v + x / 2);
    Store16<AR30>(Luma16Px<YShift>(src_y + x), uv, m, dst + 4 * x);
  }
}

template <bool Full, bool AR30>
TARVEX_TARGET_SSSE3 inline void BiplanarRow128(const uint16_t* src_y, const uint16_t* src_uv,
                                               uint8_t* dst,
                                               const YuvMatrixConstants* yuvconstants,
                                               int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    // The offset counts words of an interleaved row. Full chroma has two words a pixel, so x = 8
    // starts at word 16; half-width chroma averages one word a pixel, so it starts at word 8,
    // which is pair 4.
    const __m128i uv = Full ? P410Pairs8(src_uv + 2 * x) : P210Pairs8(src_uv + x);
    Store8<AR30>(Luma8Px<0>(src_y + x), uv, m, dst + 4 * x);
  }
}
template <bool Full, bool AR30>
TARVEX_TARGET_AVX2 inline void BiplanarRow256(const uint16_t* src_y, const uint16_t* src_uv,
                                              uint8_t* dst,
                                              const YuvMatrixConstants* yuvconstants,
                                              int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i uv = Full ? P410Pairs16(src_uv + 2 * x) : P210Pairs16(src_uv + x);
    // P luma already sits at the top of its 16 bits, hence the shift of 0; only the reordering
    // remains.
    Store16<AR30>(Luma16Px<0>(src_y + x), uv, m, dst + 4 * x);
  }
}

// Planar rows with a 10-bit alpha plane: alpha a >> 2, which the pack saturates at 255 as the
// reference clamps it.
template <bool Full>
TARVEX_TARGET_SSSE3 inline void AlphaRow128(const uint16_t* src_y, const uint16_t* src_u,
                                            const uint16_t* src_v, const uint16_t* src_a,
                                            uint8_t* dst, const YuvMatrixConstants* yuvconstants,
                                            int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const __m128i uv = Full ? Planar444Pairs8<2>(src_u + x, src_v + x)
                            : Planar422Pairs8<2>(src_u + x / 2, src_v + x / 2);
    const Sums128 s = YuvSums(Luma8Px<6>(src_y + x), uv, m);
    // Alpha uses a logical shift, unlike planar chroma: even 65535 becomes 16383, still positive
    // as a signed word, so high values saturate upward instead of packing to 0.
    StorePixelsAlpha(s.b, s.g, s.r, _mm_srli_epi16(Load128(src_a + x), 2), dst + 4 * x);
  }
}
template <bool Full>
TARVEX_TARGET_AVX2 inline void AlphaRow256(const uint16_t* src_y, const uint16_t* src_u,
                                           const uint16_t* src_v, const uint16_t* src_a,
                                           uint8_t* dst, const YuvMatrixConstants* yuvconstants,
                                           int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i uv = Full ? Planar444Pairs16<2>(src_u + x, src_v + x)
                            : Planar422Pairs16<2>(src_u + x / 2, src_v + x / 2);
    const Sums256 s = YuvSums(Luma16Px<6>(src_y + x), uv, m);
    // Alpha needs the same reordering as luma; left in memory order, pixels 4-7 and 8-11 would
    // receive each other's alpha.
    const __m256i a = _mm256_srli_epi16(KernelOrder(Load256(src_a + x)), 2);
    StorePixelsAlpha(s.b, s.g, s.r, a, dst + 4 * x);
  }
}

}  // namespace

extern "C" {

// Each use defines an SSSE3 and an AVX2 function with the same signature, their names pasted from
// op. The row templates have fixed shifts of 6 and 2, so this macro suits 10-bit formats only.
#define TARVEX_ALPHA16_X86(op, full)                                                          \
  TARVEX_TARGET_SSSE3 void op##_SSSE3(const uint16_t* src_y, const uint16_t* src_u,            \
                                      const uint16_t* src_v, const uint16_t* src_a,            \
                                      uint8_t* dst, const YuvMatrixConstants* yuvconstants,    \
                                      int width) {                                             \
    AlphaRow128<full>(src_y, src_u, src_v, src_a, dst, yuvconstants, width);                   \
  }                                                                                            \
  TARVEX_TARGET_AVX2 void op##_AVX2(const uint16_t* src_y, const uint16_t* src_u,              \
                                    const uint16_t* src_v, const uint16_t* src_a, uint8_t* dst, \
                                    const YuvMatrixConstants* yuvconstants, int width) {       \
    AlphaRow256<full>(src_y, src_u, src_v, src_a, dst, yuvconstants, width);                   \
  }
// The flag states the chroma layout: false reads one U and V for two pixels, true one for each
// pixel. A wrong flag would still compile but read the chroma planes at the wrong pace.
TARVEX_ALPHA16_X86(I210AlphaToARGBRow, false)
TARVEX_ALPHA16_X86(I410AlphaToARGBRow, true)
#undef TARVEX_ALPHA16_X86

#define TARVEX_PLANAR16_X86(op, yshift, cshift, full, ar30)                                   \
  TARVEX_TARGET_SSSE3 void op##_SSSE3(const uint16_t* src_y, const uint16_t* src_u,            \
                                      const uint16_t* src_v, uint8_t* dst,                     \
                                      const YuvMatrixConstants* yuvconstants, int width) {     \
    PlanarRow128<yshift, cshift, full, ar30>(src_y, src_u, src_v, dst, yuvconstants, width);   \
  }                                                                                            \
  TARVEX_TARGET_AVX2 void op##_AVX2(const uint16_t* src_y, const uint16_t* src_u,              \
                                    const uint16_t* src_v, uint8_t* dst,                       \
                                    const YuvMatrixConstants* yuvconstants, int width) {       \
    PlanarRow256<yshift, cshift, full, ar30>(src_y, src_u, src_v, dst, yuvconstants, width);   \
  }
TARVEX_PLANAR16_X86(I210ToARGBRow, 6, 2, false, false)
TARVEX_PLANAR16_X86(I210ToAR30Row, 6, 2, false, true)
TARVEX_PLANAR16_X86(I212ToARGBRow, 4, 4, false, false)
TARVEX_PLANAR16_X86(I212ToAR30Row, 4, 4, false, true)
TARVEX_PLANAR16_X86(I410ToARGBRow, 6, 2, true, false)
TARVEX_PLANAR16_X86(I410ToAR30Row, 6, 2, true, true)
#undef TARVEX_PLANAR16_X86

#define TARVEX_BIPLANAR16_X86(op, full, ar30)                                                 \
  TARVEX_TARGET_SSSE3 void op##_SSSE3(const uint16_t* src_y, const uint16_t* src_uv,           \
                                      uint8_t* dst, const YuvMatrixConstants* yuvconstants,    \
                                      int width) {                                             \
    BiplanarRow128<full, ar30>(src_y, src_uv, dst, yuvconstants, width);                       \
  }                                                                                            \
  TARVEX_TARGET_AVX2 void op##_AVX2(const uint16_t* src_y, const uint16_t* src_uv,             \
                                    uint8_t* dst, const YuvMatrixConstants* yuvconstants,      \
                                    int width) {                                               \
    BiplanarRow256<full, ar30>(src_y, src_uv, dst, yuvconstants, width);                       \
  }
TARVEX_BIPLANAR16_X86(P210ToARGBRow, false, false)
TARVEX_BIPLANAR16_X86(P210ToAR30Row, false, true)
TARVEX_BIPLANAR16_X86(P410ToARGBRow, true, false)
TARVEX_BIPLANAR16_X86(P410ToAR30Row, true, true)
#undef TARVEX_BIPLANAR16_X86

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
