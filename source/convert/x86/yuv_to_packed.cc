// x86 kernels: 8-bit YUV rows to RGBA, RGB24, RGB565 and AR30 directly (the arithmetic of
// yuv_simd.h); the other layouts as composites of an ARGB kernel and a packer, in chunks
// through a stack row; NV21 to YUV24 and the 4:2:2 packers by byte rearrangement.
#include <stddef.h>

#include "convert/x86/yuv_simd.h"
#include "core/x86_target.h"
#include "tarvex/rows/packed_rgb_rows.h"
#include "tarvex/rows/to_rgb_packed_rows.h"
#include "tarvex/rows/to_rgb_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using namespace detail::yuv_simd;  // NOLINT: the shared arithmetic

namespace {

using M = const YuvMatrixConstants*;

// 8 pixels of 4:2:2 input: luma words and one (U, V) pair per pixel.
TARVEX_TARGET_SSSE3 inline Sums128 I422Sums(const uint8_t* y, const uint8_t* u,
                                            const uint8_t* v, const Matrix128& m) {
  // Four U and four V bytes become four (U, V) pairs, and interleaving the pairs with themselves
  // repeats each for two neighbouring pixels: U0 V0 U0 V0 U1 V1 U1 V1 and so on. U has to stay the
  // first byte of a pair, since the sums tell the two apart by position.
  const __m128i uv = _mm_unpacklo_epi8(Load32(u), Load32(v));
  return YuvSums(Luma8(y), _mm_unpacklo_epi16(uv, uv), m);
}
// 16 pixels, in the 256-bit kernels' pixel order (0-3, 8-11 | 4-7, 12-15); the RGB24 kernels
// keep this order, which their per-lane compaction of 4-byte pixels wants.
TARVEX_TARGET_AVX2 inline Sums256 I422Sums(const uint8_t* y, const uint8_t* u,
                                           const uint8_t* v, const Matrix256& m) {
  // Eight chroma pairs serve 16 pixels. Luma16 and SpreadPairs have to agree on the pixel order,
  // because the sums combine the two vectors word by word.
  const __m128i uv = _mm_unpacklo_epi8(Load64(u), Load64(v));
  return YuvSums(Luma16(y), SpreadPairs(uv), m);
}

// The direct 256-bit RGB565 kernels hold 16 pixels in store order instead: pixels
// 0-7 in the low lane, 8-15 in the high one, so the packed words or bytes leave each lane as
// they are. One cross-lane permute per input vector puts bytes 0-7 of `v` in the low lane and
// bytes 8-15 in the high one.
TARVEX_TARGET_AVX2 inline __m256i StoreOrder(__m128i v) {
  // Selector 0x50 picks quadwords 0, 0, 1, 1. The upper half left undefined by the cast is
  // therefore not read, and an in-lane low unpack afterwards finds bytes 0-7 in one lane and 8-15
  // in the other.
  return _mm256_permute4x64_epi64(_mm256_castsi128_si256(v), 0x50);
}
// Unpacking the vector with itself puts a luma byte in both halves of its word, which multiplies
// it by 257: luma 16 becomes 0x1010, or 4112. Use it together with PairsInStoreOrder, not with
// SpreadPairs, or luma meets the chroma of other pixels.
TARVEX_TARGET_AVX2 inline __m256i LumaInStoreOrder(const uint8_t* y) {
  const __m256i v = StoreOrder(Load128(y));
  return _mm256_unpacklo_epi8(v, v);
}
// 8 (U, V) byte pairs, each doubled for its two pixels.
TARVEX_TARGET_AVX2 inline __m256i PairsInStoreOrder(__m128i pairs) {
  // After StoreOrder the low lane starts with pairs 0-3 and the high lane with pairs 4-7, so
  // doubling them yields the chroma of pixels 0-7 and 8-15, the same split as LumaInStoreOrder.
  const __m256i v = StoreOrder(pairs);
  return _mm256_unpacklo_epi16(v, v);
}
TARVEX_TARGET_AVX2 inline Sums256 I422SumsInStoreOrder(const uint8_t* y, const uint8_t* u,
                                                       const uint8_t* v, const Matrix256& m) {
  // Planar chroma is first brought into the interleaved form that NV12 already has, so both
  // layouts share PairsInStoreOrder.
  const __m128i uv = _mm_unpacklo_epi8(Load64(u), Load64(v));
  return YuvSums(LumaInStoreOrder(y), PairsInStoreOrder(uv), m);
}
TARVEX_TARGET_AVX2 inline Sums256 NV12SumsInStoreOrder(const uint8_t* y, const uint8_t* uv,
                                                       const Matrix256& m) {
  // The 16 interleaved bytes are already eight (U, V) pairs, enough for the 16 pixels.
  return YuvSums(LumaInStoreOrder(y), PairsInStoreOrder(Load128(uv)), m);
}
// A channel sum (6 fraction bits) as the 0..255 word the reference clamps it to.
TARVEX_TARGET_AVX2 inline __m256i Channel8(__m256i sum) {
  // The shift is arithmetic so that a negative sum stays negative and clamps to 0: -100 gives -2,
  // then 0, while 20000 gives 312, then 255. The clamp is explicit because the RGB565 path stays
  // in 16-bit words and has no saturating pack to do it.
  return _mm256_min_epi16(_mm256_max_epi16(_mm256_srai_epi16(sum, 6), _mm256_setzero_si256()),
                          _mm256_set1_epi16(255));
}
// 16 pixels in store order as RGB565 words: b >> 3 | (g >> 2) << 5 | (r >> 3) << 11.
TARVEX_TARGET_AVX2 inline void StoreRGB565(const Sums256& s, uint8_t* dst) {
  // Green and red are moved with one shift and a mask instead of two shifts. For r = 200, g = 100,
  // b = 50: blue is 50 >> 3 = 6, green is 100 << 3 = 0x0320, which the mask leaves as it is, and
  // red is 200 << 8 = 0xC800, giving 0xCB26. Without the masks the low bits of green and red would
  // spill into the field below.
  const __m256i b = _mm256_srli_epi16(Channel8(s.b), 3);
  const __m256i g = _mm256_and_si256(_mm256_slli_epi16(Channel8(s.g), 3),
                                     _mm256_set1_epi16(0x07E0));
  const __m256i r = _mm256_and_si256(_mm256_slli_epi16(Channel8(s.r), 8),
                                     _mm256_set1_epi16(static_cast<short>(0xF800)));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                      _mm256_or_si256(_mm256_or_si256(b, g), r));
}
// Kernel-order sums of 16 pixels as their 48 bytes of B, G, R in two vectors, 24 bytes each
// at the bottom: B, G, R, 0 pixels (0-3 | 4-7 and 8-11 | 12-15 from the in-lane interleaves),
// the zero bytes dropped in each lane and the lanes' 12-byte halves joined.
struct Rgb24Halves {
  // lo holds pixels 0-7 and hi pixels 8-15. The upper 8 bytes of each vector are zero, and
  // StoreRGB24x32 relies on being free to overwrite them.
  __m256i lo, hi;
};
TARVEX_TARGET_AVX2 inline __m256i Compact24(__m256i bgr0) {
  // A shuffle index with its top bit set writes zero, so each lane ends up with 12 colour bytes
  // followed by 4 zero bytes.
  const __m256i drop_zero = _mm256_setr_epi8(
      0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128,
      0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128);
  // Doublewords 0-2 and 4-6 are the colour bytes of the two lanes. Moving them together closes the
  // 4-byte gap in the middle and sends the zero doublewords 3 and 7 to the top.
  const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  return _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(bgr0, drop_zero), join);
}
// Takes sums in kernel order, not store order. The unsigned saturating packs do the 0..255 clamp,
// so Channel8 is not needed here. In the low lane, pixels 0-3 and 8-11 separate in the last
// unpack, and the high lane does the same with 4-7 and 12-15, so the low results form pixels 0-7
// and the high results 8-15.
TARVEX_TARGET_AVX2 inline Rgb24Halves PackRGB24(const Sums256& s) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i br = _mm256_packus_epi16(_mm256_srai_epi16(s.b, 6), _mm256_srai_epi16(s.r, 6));
  const __m256i g0 = _mm256_packus_epi16(_mm256_srai_epi16(s.g, 6), zero);
  const __m256i bg = _mm256_unpacklo_epi8(br, g0);    // B G pairs
  const __m256i r0 = _mm256_unpackhi_epi8(br, zero);  // R 0 pairs
  return Rgb24Halves{Compact24(_mm256_unpacklo_epi16(bg, r0)),
                     Compact24(_mm256_unpackhi_epi16(bg, r0))};
}
// 32 pixels' 96 bytes: whole-vector stores that overlap the next one's start, the last 24
// bytes as 16 + 8 so that nothing past the row is written.
TARVEX_TARGET_AVX2 inline void StoreRGB24x32(const Rgb24Halves& a, const Rgb24Halves& b,
                                             uint8_t* dst) {
  // The stores must run in ascending order. Each 32-byte store carries 24 useful bytes and 8
  // zeros, and the next store replaces those zeros: the one at 0 covers bytes 0-31, and the one at
  // 24 rewrites 24-31 with pixel data.
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), a.lo);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 24), a.hi);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 48), b.lo);
  // The final 24 bytes go out as bytes 72-87 and 88-95, which ends exactly at 96. A full vector at
  // 72 would reach byte 103.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 72), _mm256_castsi256_si128(b.hi));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 88), _mm256_extracti128_si256(b.hi, 1));
}
TARVEX_TARGET_AVX2 inline Sums256 NV12Sums(const uint8_t* y, const uint8_t* uv,
                                           const Matrix256& m) {
  // Kernel-order counterpart of NV12SumsInStoreOrder, for consumers such as PackRGB24 that unpack
  // within lanes.
  return YuvSums(Luma16(y), SpreadPairs(Load128(uv)), m);
}
TARVEX_TARGET_AVX2 inline Sums256 NV21Sums(const uint8_t* y, const uint8_t* vu,
                                           const Matrix256& m) {
  // One shuffle both swaps V, U into U, V and repeats the pair for its two pixels, so the bytes V0
  // U0 become U0 V0 U0 V0. Only the low 8 bytes of each lane are read, so SplitOrder has to leave
  // that lane's four pairs there.
  const __m256i swap_and_double =
      _mm256_setr_epi8(1, 0, 1, 0, 3, 2, 3, 2, 5, 4, 5, 4, 7, 6, 7, 6,  //
                       1, 0, 1, 0, 3, 2, 3, 2, 5, 4, 5, 4, 7, 6, 7, 6);
  return YuvSums(Luma16(y), _mm256_shuffle_epi8(SplitOrder(Load128(vu)), swap_and_double), m);
}

// Four channel word vectors (final 0..255 values before saturation) to 4-byte pixels in the
// order c0, c1, c2, c3.
TARVEX_TARGET_SSE2 inline void Store4(__m128i c0, __m128i c1, __m128i c2, __m128i c3,
                                      uint8_t* dst) {
  // Pairing c0 with c2 and c1 with c3 lets two rounds of unpacking finish the transpose: bytes
  // first give c0 c1 and c2 c3 pairs, then words join them into whole pixels. The packs also
  // clamp, so callers may pass values below 0 or above 255.
  const __m128i p02 = _mm_packus_epi16(c0, c2);
  const __m128i p13 = _mm_packus_epi16(c1, c3);
  const __m128i lo = _mm_unpacklo_epi8(p02, p13);  // c0 c1 ...
  const __m128i hi = _mm_unpackhi_epi8(p02, p13);  // c2 c3 ...
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi16(lo, hi));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), _mm_unpackhi_epi16(lo, hi));
}
TARVEX_TARGET_AVX2 inline void Store4(__m256i c0, __m256i c1, __m256i c2, __m256i c3,
                                      uint8_t* dst) {
  // The inputs must be in kernel order. The in-lane unpacks then give pixels 0-7 in the first
  // store and 8-15 in the second with no cross-lane permute; store-order input would come out as
  // 0-3, 8-11, 4-7, 12-15.
  const __m256i p02 = _mm256_packus_epi16(c0, c2);
  const __m256i p13 = _mm256_packus_epi16(c1, c3);
  const __m256i lo = _mm256_unpacklo_epi8(p02, p13);
  const __m256i hi = _mm256_unpackhi_epi8(p02, p13);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_unpacklo_epi16(lo, hi));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32), _mm256_unpackhi_epi16(lo, hi));
}

// 10-bit channel: sum >> 4 clamped to 0..1023.
TARVEX_TARGET_SSE2 inline __m128i Ten(__m128i s) {
  // Shifting by 4 rather than 6 keeps two of the fraction bits as extra precision: a sum of 16320,
  // which is 255 in 8 bits, becomes 1020. The upper clamp matters because a sum of 20000 gives
  // 1250, whose eleventh bit would run into the neighbouring AR30 field.
  return _mm_min_epi16(_mm_max_epi16(_mm_srai_epi16(s, 4), _mm_setzero_si128()),
                       _mm_set1_epi16(1023));
}
TARVEX_TARGET_AVX2 inline __m256i Ten(__m256i s) {
  return _mm256_min_epi16(_mm256_max_epi16(_mm256_srai_epi16(s, 4), _mm256_setzero_si256()),
                          _mm256_set1_epi16(1023));
}
// Packs one pixel per 32-bit lane: blue in bits 0-9, green in 10-19, red in 20-29 and both alpha
// bits set. The fields are merged with OR, so each input must already be within 0..1023, as Ten
// leaves it. For b = 1, g = 2, r = 3 the result is 0xC0300801.
TARVEX_TARGET_SSE2 inline __m128i Ar30Words(__m128i b, __m128i g, __m128i r) {
  return _mm_or_si128(_mm_or_si128(b, _mm_slli_epi32(g, 10)),
                      _mm_or_si128(_mm_slli_epi32(r, 20), _mm_set1_epi32(static_cast<int>(0xC0000000u))));
}
// The fields are built independently in each 32-bit lane, so the pixel order is whatever the
// caller's widening produced.
TARVEX_TARGET_AVX2 inline __m256i Ar30Words(__m256i b, __m256i g, __m256i r) {
  return _mm256_or_si256(
      _mm256_or_si256(b, _mm256_slli_epi32(g, 10)),
      _mm256_or_si256(_mm256_slli_epi32(r, 20), _mm256_set1_epi32(static_cast<int>(0xC0000000u))));
}

// ARGB kernel into a stack row, then a packer, at most kChunk pixels at a time.
constexpr int kChunk = 2048;

// OutBytes must be the packer's output size per pixel. It only moves dst between chunks, so a
// wrong value shows up only in rows wider than kChunk. A width of 5000 runs as chunks of 2048,
// 2048 and 904; a width of zero or less writes nothing.
template <auto First, auto Pack, int OutBytes>
void PlanarComposite(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m,
                     int width) {
  alignas(32) uint8_t row[kChunk * 4];
  while (width > 0) {
    // kChunk is a multiple of 32, so each chunk but the last is a whole number of steps for
    // kernels working on 8, 16 or 32 pixels.
    const int n = width < kChunk ? width : kChunk;
    First(y, u, v, row, m, n);
    Pack(row, dst, n);
    y += n;
    // The halving is exact for full chunks because kChunk is even. An odd n can occur only in the
    // last chunk, after which the pointers are not used again.
    u += n / 2;
    v += n / 2;
    dst += static_cast<ptrdiff_t>(n) * OutBytes;
    width -= n;
  }
}

template <auto First, auto Pack, int OutBytes>
void BiplanarComposite(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int width) {
  alignas(32) uint8_t row[kChunk * 4];
  while (width > 0) {
    const int n = width < kChunk ? width : kChunk;
    First(y, uv, row, m, n);
    Pack(row, dst, n);
    y += n;
    // Interleaved chroma has two bytes for two pixels, so it advances by n, unlike the separate
    // planes, which advance by n / 2.
    uv += n;
    dst += static_cast<ptrdiff_t>(n) * OutBytes;
    width -= n;
  }
}

// Shuffles of 16 Y bytes and 16 VU bytes (16 pixels) into 16-byte part j of their 48 bytes of
// V, U, Y triples; unused bytes select zero.
struct Yuv24Masks {
  // First index: which 16-byte part of the 48 output bytes; second index: the byte within it. For
  // any output byte exactly one of the two tables has a real index and the other has 0x80.
  alignas(16) uint8_t vu[3][16];
  alignas(16) uint8_t y[3][16];
};
constexpr Yuv24Masks MakeYuv24Masks() {
  Yuv24Masks t{};
  for (int i = 0; i < 48; ++i) {
    const int p = i / 3, c = i % 3;
    // Output byte i belongs to pixel p and component c. Clearing the low bit of p makes two
    // neighbouring pixels share a VU pair. For i = 16, p is 5 and c is 1, so vu[1][0] is 4 + 1 =
    // 5, the U of the third pair; for i = 17, c is 2 and y[1][1] is 5.
    t.vu[i / 16][i % 16] = c < 2 ? static_cast<uint8_t>((p & ~1) + c) : 0x80;
    t.y[i / 16][i % 16] = c == 2 ? static_cast<uint8_t>(p) : 0x80;
  }
  return t;
}
alignas(16) constexpr Yuv24Masks kYuv24 = MakeYuv24Masks();

// The two shuffles fill complementary bytes and leave zeros elsewhere, so OR merges them without
// disturbing either.
TARVEX_TARGET_SSSE3 inline __m128i Yuv24Part(__m128i y, __m128i vu, int j) {
  return _mm_or_si128(_mm_shuffle_epi8(vu, Load128(kYuv24.vu[j])),
                      _mm_shuffle_epi8(y, Load128(kYuv24.y[j])));
}
// The cast leaves the upper lane undefined, which is harmless because the insert overwrites it.
TARVEX_TARGET_AVX2 inline __m256i Pair(__m128i lo, __m128i hi) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}
// The byte shuffle cannot cross lanes, so each lane of y and vu must already hold the 16 pixels
// its part draws from: part j0 for the low lane, j1 for the high one.
TARVEX_TARGET_AVX2 inline __m256i Yuv24Part(__m256i y, __m256i vu, int j0, int j1) {
  const __m256i mvu = Pair(Load128(kYuv24.vu[j0]), Load128(kYuv24.vu[j1]));
  const __m256i my = Pair(Load128(kYuv24.y[j0]), Load128(kYuv24.y[j1]));
  return _mm256_or_si256(_mm256_shuffle_epi8(vu, mvu), _mm256_shuffle_epi8(y, my));
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void I422ToRGBARow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                             const uint8_t* src_v, uint8_t* dst, M yuvconstants,
                                             int width) {
  // The matrix is loaded once, before the loop. Passes handle whole groups of 8 pixels, so a width
  // of 10 reads and writes 16; callers must pass a multiple of 8 or have room for the rounded-up
  // row.
  const Matrix128 m = LoadMatrix128(yuvconstants);
  const __m128i alpha = _mm_set1_epi16(255);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const Sums128 s = I422Sums(src_y + x, src_u + x / 2, src_v + x / 2, m);
    // Alpha goes in as the first channel, so the bytes in memory are A, B, G, R. The value 255
    // passes through the saturating pack unchanged.
    Store4(alpha, _mm_srai_epi16(s.b, 6), _mm_srai_epi16(s.g, 6), _mm_srai_epi16(s.r, 6),
           dst + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void I422ToRGBARow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, M yuvconstants,
                                           int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  const __m256i alpha = _mm256_set1_epi16(255);
  // Steps are whole groups of 16 pixels, with 8 bytes taken from each chroma plane and 64 bytes
  // written.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Sums256 s = I422Sums(src_y + x, src_u + x / 2, src_v + x / 2, m);
    Store4(alpha, _mm256_srai_epi16(s.b, 6), _mm256_srai_epi16(s.g, 6),
           _mm256_srai_epi16(s.r, 6), dst + 4 * x);
  }
}

// 8 pixels a pass: ARGB in registers, shuffled to 12 bytes per 4 pixels, stored as 16 + 8.
TARVEX_TARGET_SSSE3 void I422ToRGB24Row_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                              const uint8_t* src_v, uint8_t* dst,
                                              M yuvconstants, int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  // Keeps bytes 0-2 of each 4-byte pixel and closes the gaps, leaving 12 bytes of colour and 4
  // zeros that the OR below can fill.
  const __m128i drop_alpha =
      _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const Sums128 s = I422Sums(src_y + x, src_u + x / 2, src_v + x / 2, m);
    const __m128i br = _mm_packus_epi16(_mm_srai_epi16(s.b, 6), _mm_srai_epi16(s.r, 6));
    const __m128i g0 = _mm_packus_epi16(_mm_srai_epi16(s.g, 6), _mm_setzero_si128());
    const __m128i bg = _mm_unpacklo_epi8(br, g0);
    const __m128i r0 = _mm_unpackhi_epi8(br, _mm_setzero_si128());
    const __m128i p0 = _mm_shuffle_epi8(_mm_unpacklo_epi16(bg, r0), drop_alpha);
    const __m128i p1 = _mm_shuffle_epi8(_mm_unpackhi_epi16(bg, r0), drop_alpha);
    uint8_t* d = dst + 3 * x;
    // p0 supplies bytes 0-11 and the first 4 bytes of p1 move up to fill 12-15. The other 8 bytes
    // of p1 follow at offset 16, so a pass writes exactly 24 bytes.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(p0, _mm_slli_si128(p1, 12)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm_srli_si128(p1, 4));
  }
}

TARVEX_TARGET_SSSE3 void I422ToAR30Row_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                             const uint8_t* src_v, uint8_t* dst, M yuvconstants,
                                             int width) {
  const Matrix128 m = LoadMatrix128(yuvconstants);
  const __m128i zero = _mm_setzero_si128();
  for (ptrdiff_t x = 0; x < width; x += 8) {
    const Sums128 s = I422Sums(src_y + x, src_u + x / 2, src_v + x / 2, m);
    const __m128i b = Ten(s.b), g = Ten(s.g), r = Ten(s.r);
    __m128i* d = reinterpret_cast<__m128i*>(dst + 4 * x);
    // Interleaving with zero widens words to 32 bits. This is correct only because Ten has already
    // removed negative values, which would need sign extension.
    _mm_storeu_si128(d, Ar30Words(_mm_unpacklo_epi16(b, zero), _mm_unpacklo_epi16(g, zero),
                                  _mm_unpacklo_epi16(r, zero)));
    _mm_storeu_si128(d + 1, Ar30Words(_mm_unpackhi_epi16(b, zero), _mm_unpackhi_epi16(g, zero),
                                      _mm_unpackhi_epi16(r, zero)));
  }
}

// In-lane widening of the kernels' pixel order leaves pixels 0-7 in the low words and 8-15 in
// the high ones.
TARVEX_TARGET_AVX2 void I422ToAR30Row_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, M yuvconstants,
                                           int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  const __m256i zero = _mm256_setzero_si256();
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const Sums256 s = I422Sums(src_y + x, src_u + x / 2, src_v + x / 2, m);
    const __m256i b = Ten(s.b), g = Ten(s.g), r = Ten(s.r);
    __m256i* d = reinterpret_cast<__m256i*>(dst + 4 * x);
    // The low unpack takes pixels 0-3 and 4-7 from the two lanes and the high unpack takes 8-11
    // and 12-15, so both stores are in memory order without a permute.
    _mm256_storeu_si256(d, Ar30Words(_mm256_unpacklo_epi16(b, zero),
                                     _mm256_unpacklo_epi16(g, zero),
                                     _mm256_unpacklo_epi16(r, zero)));
    _mm256_storeu_si256(d + 1, Ar30Words(_mm256_unpackhi_epi16(b, zero),
                                         _mm256_unpackhi_epi16(g, zero),
                                         _mm256_unpackhi_epi16(r, zero)));
  }
}

TARVEX_TARGET_AVX2 void I422ToRGB24Row_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                            const uint8_t* src_v, uint8_t* dst, M yuvconstants,
                                            int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  // The step is 32 pixels, two kernel vectors, because StoreRGB24x32 writes 96 bytes at once. The
  // second half starts 16 luma bytes but only 8 chroma bytes further on.
  for (ptrdiff_t x = 0; x < width; x += 32) {
    StoreRGB24x32(PackRGB24(I422Sums(src_y + x, src_u + x / 2, src_v + x / 2, m)),
                  PackRGB24(I422Sums(src_y + x + 16, src_u + x / 2 + 8, src_v + x / 2 + 8, m)),
                  dst + 3 * x);
  }
}
TARVEX_TARGET_AVX2 void I422ToRGB565Row_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                             const uint8_t* src_v, uint8_t* dst,
                                             M yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // The store-order sums are needed here: StoreRGB565 packs each word in place and writes the
    // vector without reordering it.
    StoreRGB565(I422SumsInStoreOrder(src_y + x, src_u + x / 2, src_v + x / 2, m), dst + 2 * x);
  }
}
// Row pairs of 4:2:0: the chroma products once for both rows.
TARVEX_TARGET_AVX2 void I420ToRGB24RowPair_AVX2(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                                const uint8_t* src_u, const uint8_t* src_v,
                                                uint8_t* dst, ptrdiff_t dst_stride,
                                                M yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // c0 covers the first 16 columns of the step and c1 the next 16. Both depend on chroma alone,
    // so the inner loop reuses them with the luma of each row.
    const Chroma256 c0 = ChromaProducts(
        SpreadPairs(_mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2))), m);
    const Chroma256 c1 = ChromaProducts(
        SpreadPairs(_mm_unpacklo_epi8(Load64(src_u + x / 2 + 8), Load64(src_v + x / 2 + 8))), m);
    for (ptrdiff_t row = 0; row < 2; ++row) {
      // Strides are counted in bytes and are signed, so the second row may lie before the first in
      // memory.
      const uint8_t* y = src_y + row * src_stride_y + x;
      StoreRGB24x32(PackRGB24(YuvSums(Luma16(y), c0, m)),
                    PackRGB24(YuvSums(Luma16(y + 16), c1, m)), dst + row * dst_stride + 3 * x);
    }
  }
}
TARVEX_TARGET_AVX2 void I420ToRGB565RowPair_AVX2(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                                 const uint8_t* src_u, const uint8_t* src_v,
                                                 uint8_t* dst, ptrdiff_t dst_stride,
                                                 M yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // The chroma products inherit the order of their input, so they are made from store-order
    // pairs to match the luma below. Products built from SpreadPairs would colour the wrong
    // pixels.
    const Chroma256 c = ChromaProducts(
        PairsInStoreOrder(_mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2))), m);
    StoreRGB565(YuvSums(LumaInStoreOrder(src_y + x), c, m), dst + 2 * x);
    StoreRGB565(YuvSums(LumaInStoreOrder(src_y + src_stride_y + x), c, m),
                dst + dst_stride + 2 * x);
  }
}
TARVEX_TARGET_AVX2 void NV12ToRGB24Row_AVX2(const uint8_t* src_y, const uint8_t* src_uv,
                                            uint8_t* dst, M yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Luma and interleaved chroma advance at the same rate, 16 bytes for each half of the step.
    StoreRGB24x32(PackRGB24(NV12Sums(src_y + x, src_uv + x, m)),
                  PackRGB24(NV12Sums(src_y + x + 16, src_uv + x + 16, m)), dst + 3 * x);
  }
}
TARVEX_TARGET_AVX2 void NV21ToRGB24Row_AVX2(const uint8_t* src_y, const uint8_t* src_vu,
                                            uint8_t* dst, M yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // Same flow as the NV12 row; the swapped chroma bytes are dealt with entirely inside NV21Sums,
    // so packing and storing do not differ.
    StoreRGB24x32(PackRGB24(NV21Sums(src_y + x, src_vu + x, m)),
                  PackRGB24(NV21Sums(src_y + x + 16, src_vu + x + 16, m)), dst + 3 * x);
  }
}
TARVEX_TARGET_AVX2 void NV12ToRGB565Row_AVX2(const uint8_t* src_y, const uint8_t* src_uv,
                                             uint8_t* dst, M yuvconstants, int width) {
  const Matrix256 m = LoadMatrix256(yuvconstants);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Each step reads 16 luma and 16 chroma bytes and writes 32 bytes of RGB565.
    StoreRGB565(NV12SumsInStoreOrder(src_y + x, src_uv + x, m), dst + 2 * x);
  }
}

// The generated functions carry no target attribute: they contain no intrinsics themselves, and
// the two kernels passed in bring their own. The kernels are template arguments, so each name gets
// its own instantiation.
#define TARVEX_PLANAR_COMPOSITE(name, first, pack, bytes)                                   \
  void name(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst, \
            M yuvconstants, int width) {                                                    \
    PlanarComposite<first, pack, bytes>(src_y, src_u, src_v, dst, yuvconstants, width);     \
  }
// As above for one interleaved chroma plane. UV or VU order is settled by the choice of the first
// kernel, since the composite treats the plane as plain bytes.
#define TARVEX_BIPLANAR_COMPOSITE(name, first, pack, bytes)                                    \
  void name(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst, M yuvconstants,         \
            int width) {                                                                       \
    BiplanarComposite<first, pack, bytes>(src_y, src_uv, dst, yuvconstants, width);            \
  }

// The last argument must agree with the packer, 2 for the 16-bit formats and 3 for RGB24. The AVX2
// forms combine an AVX2 ARGB kernel with an SSE2 packer, so a CPU running them needs both.
TARVEX_PLANAR_COMPOSITE(I422ToRGB565Row_SSSE3, I422ToARGBRow_SSSE3, ARGBToRGB565Row_SSE2, 2)
TARVEX_PLANAR_COMPOSITE(I422ToARGB1555Row_SSSE3, I422ToARGBRow_SSSE3, ARGBToARGB1555Row_SSE2, 2)
TARVEX_PLANAR_COMPOSITE(I422ToARGB1555Row_AVX2, I422ToARGBRow_AVX2, ARGBToARGB1555Row_SSE2, 2)
TARVEX_PLANAR_COMPOSITE(I422ToARGB4444Row_SSSE3, I422ToARGBRow_SSSE3, ARGBToARGB4444Row_SSE2, 2)
TARVEX_PLANAR_COMPOSITE(I422ToARGB4444Row_AVX2, I422ToARGBRow_AVX2, ARGBToARGB4444Row_SSE2, 2)
TARVEX_BIPLANAR_COMPOSITE(NV12ToRGB24Row_SSSE3, NV12ToARGBRow_SSSE3, ARGBToRGB24Row_SSSE3, 3)
TARVEX_BIPLANAR_COMPOSITE(NV21ToRGB24Row_SSSE3, NV21ToARGBRow_SSSE3, ARGBToRGB24Row_SSSE3, 3)
TARVEX_BIPLANAR_COMPOSITE(NV12ToRGB565Row_SSSE3, NV12ToARGBRow_SSSE3, ARGBToRGB565Row_SSE2, 2)
#undef TARVEX_PLANAR_COMPOSITE
#undef TARVEX_BIPLANAR_COMPOSITE

TARVEX_TARGET_SSSE3 void NV21ToYUV24Row_SSSE3(const uint8_t* src_y, const uint8_t* src_vu,
                                              uint8_t* dst_yuv24, int width) {
  // No colour arithmetic takes place: 16 luma bytes and 8 VU pairs are only rearranged into 48
  // bytes, one 16-byte part per store.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i y = Load128(src_y + x);
    const __m128i vu = Load128(src_vu + x);
    __m128i* d = reinterpret_cast<__m128i*>(dst_yuv24 + 3 * x);
    _mm_storeu_si128(d, Yuv24Part(y, vu, 0));
    _mm_storeu_si128(d + 1, Yuv24Part(y, vu, 1));
    _mm_storeu_si128(d + 2, Yuv24Part(y, vu, 2));
  }
}

// Parts 0-2 come from the first 16 pixels and 3-5 (the same patterns) from the next 16; each
// 32-byte store takes its two parts' halves of the inputs into its lanes.
TARVEX_TARGET_AVX2 void NV21ToYUV24Row_AVX2(const uint8_t* src_y, const uint8_t* src_vu,
                                            uint8_t* dst_yuv24, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i y = Load256(src_y + x);
    const __m256i vu = Load256(src_vu + x);
    // Selector 0x00 copies the low lane to both lanes and 0x11 the high lane. Parts 0 and 1 both
    // draw on the first 16 pixels, and the last two parts both draw on the second 16, so each
    // needs its source lane twice.
    const __m256i y_lo = _mm256_permute2x128_si256(y, y, 0x00);
    const __m256i y_hi = _mm256_permute2x128_si256(y, y, 0x11);
    const __m256i vu_lo = _mm256_permute2x128_si256(vu, vu, 0x00);
    const __m256i vu_hi = _mm256_permute2x128_si256(vu, vu, 0x11);
    __m256i* d = reinterpret_cast<__m256i*>(dst_yuv24 + 3 * x);
    _mm256_storeu_si256(d, Yuv24Part(y_lo, vu_lo, 0, 1));
    // The middle store needs no duplication: part 2 of the first 16 pixels reads the low lane and
    // part 0 of the next 16 reads the high lane, where the loads already put them.
    _mm256_storeu_si256(d + 1, Yuv24Part(y, vu, 2, 0));
    _mm256_storeu_si256(d + 2, Yuv24Part(y_hi, vu_hi, 1, 2));
  }
}

// (U, V) pairs interleaved with luma: Y U Y V for YUY2, U Y V Y for UYVY.
TARVEX_TARGET_SSE2 void I422ToYUY2Row_SSE2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i y = Load128(src_y + x);
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2));
    __m128i* d = reinterpret_cast<__m128i*>(dst + 2 * x);
    // With luma as the first operand the bytes run Y0 U0 Y1 V0. The low unpack covers pixels 0-7
    // and the high one 8-15, because eight pairs of chroma are as many bytes as 16 pixels of luma.
    _mm_storeu_si128(d, _mm_unpacklo_epi8(y, uv));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi8(y, uv));
  }
}

TARVEX_TARGET_SSE2 void I422ToUYVYRow_SSE2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i y = Load128(src_y + x);
    const __m128i uv = _mm_unpacklo_epi8(Load64(src_u + x / 2), Load64(src_v + x / 2));
    __m128i* d = reinterpret_cast<__m128i*>(dst + 2 * x);
    // Swapping the operands is the whole difference from YUY2: chroma lands on the even bytes,
    // giving U0 Y0 V0 Y1.
    _mm_storeu_si128(d, _mm_unpacklo_epi8(uv, y));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi8(uv, y));
  }
}

}  // extern "C"

namespace {

// 32 pixels: the in-lane interleaves give pixels 0-7, 16-23 and 8-15, 24-31; the lane
// permutes put them back in order.
template <bool LumaFirst>
TARVEX_TARGET_AVX2 inline void Pack422Row256(const uint8_t* src_y, const uint8_t* src_u,
                                             const uint8_t* src_v, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i y = Load256(src_y + x);
    const __m128i u = Load128(src_u + x / 2), v = Load128(src_v + x / 2);
    // Pairs 0-7 go to the low lane and 8-15 to the high one, so each lane holds the chroma of the
    // same 16 pixels as that lane of y.
    const __m256i uv = Pair(_mm_unpacklo_epi8(u, v), _mm_unpackhi_epi8(u, v));
    const __m256i lo = LumaFirst ? _mm256_unpacklo_epi8(y, uv) : _mm256_unpacklo_epi8(uv, y);
    const __m256i hi = LumaFirst ? _mm256_unpackhi_epi8(y, uv) : _mm256_unpackhi_epi8(uv, y);
    __m256i* d = reinterpret_cast<__m256i*>(dst + 2 * x);
    // Selector 0x20 joins the low lanes of lo and hi, pixels 0-7 and 8-15; 0x31 joins the high
    // lanes, pixels 16-23 and 24-31.
    _mm256_storeu_si256(d, _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(d + 1, _mm256_permute2x128_si256(lo, hi, 0x31));
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX2 void I422ToYUY2Row_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, int width) {
  Pack422Row256<true>(src_y, src_u, src_v, dst, width);
}

TARVEX_TARGET_AVX2 void I422ToUYVYRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst, int width) {
  Pack422Row256<false>(src_y, src_u, src_v, dst, width);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
