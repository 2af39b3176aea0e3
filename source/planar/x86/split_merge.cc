// x86 kernels: channel split and merge, and tiled planes. Every one gives the reference's bytes
// (the tiled UV split for even widths).
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

#include <stddef.h>
#include <stdint.h>

namespace tarvex {

namespace {

// Shuffle masks that gather channel `k` of `n`-byte pixels: Gather(n, k, lane)[i] picks source
// byte n * i + k when it lies in 16-byte block `lane`, else 0x80 (zero).
struct Mask16 {
  // The 16-byte alignment is required by Load, which uses an aligned load and would fault
  // otherwise.
  alignas(16) uint8_t b[16];
};
// For Gather(3, 0, 1), i = 6 gives source byte 18, which is byte 2 of block 1. Entries 0 to 5 lie
// in block 0 and entries 11 to 15 in block 2, so they are set to 0x80, which makes pshufb write
// zero.
constexpr Mask16 Gather(int n, int k, int lane) {
  Mask16 m{};
  for (int i = 0; i < 16; ++i) {
    const int idx = n * i + k;
    m.b[i] = static_cast<uint8_t>(idx / 16 == lane ? idx % 16 : 0x80);
  }
  return m;
}
// Scatter(block, plane)[j]: the byte of plane `plane` that lands at output byte 16 * block + j
// of a 3-byte-pixel row, or 0x80.
constexpr Mask16 Scatter3(int block, int plane) {
  // For Scatter3(1, 0), j = 2 is output byte 18; 18 % 3 is 0, so it takes byte 18 / 3 = 6 of plane
  // 0. The neighbouring positions belong to the other planes and are zeroed.
  Mask16 m{};
  for (int j = 0; j < 16; ++j) {
    const int out = 16 * block + j;
    m.b[j] = static_cast<uint8_t>(out % 3 == plane ? out / 3 : 0x80);
  }
  return m;
}

// Indexed by channel, then by source block. For a given channel, exactly one of the three masks
// selects a byte at each position, so the shuffled blocks can be combined with OR.
constexpr Mask16 kGather3[3][3] = {
    {Gather(3, 0, 0), Gather(3, 0, 1), Gather(3, 0, 2)},
    {Gather(3, 1, 0), Gather(3, 1, 1), Gather(3, 1, 2)},
    {Gather(3, 2, 0), Gather(3, 2, 1), Gather(3, 2, 2)},
};
// Indexed by output block, then by plane. Each output byte belongs to one plane, so OR also works
// here.
constexpr Mask16 kScatter3[3][3] = {
    {Scatter3(0, 0), Scatter3(0, 1), Scatter3(0, 2)},
    {Scatter3(1, 0), Scatter3(1, 1), Scatter3(1, 2)},
    {Scatter3(2, 0), Scatter3(2, 1), Scatter3(2, 2)},
};
// Groups each 4-byte pixel's channels: B0-3, G0-3, R0-3, A0-3.
constexpr Mask16 kChannelsOf4 = {{0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}};
// This swap is its own inverse: applying it twice restores the input.
constexpr Mask16 kSwapPairs = {{1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14}};
// [u0..u7 v0..v7] to u0 v0 u1 v1 ...
constexpr Mask16 kInterleaveHalves = {{0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15}};
// Puts the first byte of each pair in the low 8 bytes and the second in the high 8, ready for two
// half-register stores.
constexpr Mask16 kEvenThenOdd = {{0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15}};

TARVEX_TARGET_SSE2 inline __m128i Load(const Mask16& m) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(m.b));
}
TARVEX_TARGET_SSE2 inline __m128i LoadU(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
TARVEX_TARGET_SSE2 inline void StoreU(void* p, __m128i v) {
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}
// Writes just 8 bytes, for kernels that produce half a register per plane.
TARVEX_TARGET_SSE2 inline void StoreLow(void* p, __m128i v) {
  _mm_storel_epi64(static_cast<__m128i*>(p), v);
}
TARVEX_TARGET_AVX2 inline __m256i LoadU256(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
TARVEX_TARGET_AVX2 inline void StoreU256(void* p, __m256i v) {
  _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}
// The AVX2 byte shuffle looks up bytes within its own 128-bit lane, so both lanes need a copy of
// the same mask.
TARVEX_TARGET_AVX2 inline __m256i Broadcast(const Mask16& m) {
  return _mm256_broadcastsi128_si256(Load(m));
}

// Four channel vectors of 16 pixels (16-bit lanes holding bytes) to 64 bytes of B, G, R, A.
TARVEX_TARGET_AVX2 inline void StoreARGB16x8(__m256i b, __m256i g, __m256i r, __m256i a,
                                             uint8_t* dst) {
  // b and r must have zero high bytes, because g and a are ORed into that position. Widen and
  // ShiftClamp both deliver words of at most 255.
  const __m256i bg = _mm256_or_si256(b, _mm256_slli_epi16(g, 8));
  const __m256i ra = _mm256_or_si256(r, _mm256_slli_epi16(a, 8));
  const __m256i lo = _mm256_unpacklo_epi16(bg, ra);  // pixels 0-3 | 8-11
  const __m256i hi = _mm256_unpackhi_epi16(bg, ra);  // pixels 4-7 | 12-15
  // The unpacks work per 128-bit lane and leave the pixels out of order. Selector 0x20 joins the
  // two low lanes into pixels 0 to 7, and 0x31 joins the high lanes into 8 to 15.
  StoreU256(dst, _mm256_permute2x128_si256(lo, hi, 0x20));
  StoreU256(dst + 32, _mm256_permute2x128_si256(lo, hi, 0x31));
}

// Reads 16 bytes. This widening crosses lanes, so the words come out in pixel order.
TARVEX_TARGET_AVX2 inline __m256i Widen(const uint8_t* p) {
  return _mm256_cvtepu8_epi16(LoadU(p));
}

// Four channels of 16 16-bit samples to 16 AR64 pixels (B, G, R, A words).
TARVEX_TARGET_AVX2 inline void StoreAR64(__m256i b, __m256i g, __m256i r, __m256i a,
                                         uint16_t* dst) {
  // Two rounds of unpacking build whole B, G, R, A pixels, but split by lane: p0 holds pixels 0,
  // 1, 8 and 9.
  const __m256i bg_lo = _mm256_unpacklo_epi16(b, g), bg_hi = _mm256_unpackhi_epi16(b, g);
  const __m256i ra_lo = _mm256_unpacklo_epi16(r, a), ra_hi = _mm256_unpackhi_epi16(r, a);
  const __m256i p0 = _mm256_unpacklo_epi32(bg_lo, ra_lo);  // pixels 0-1 | 8-9
  const __m256i p1 = _mm256_unpackhi_epi32(bg_lo, ra_lo);  // 2-3 | 10-11
  const __m256i p2 = _mm256_unpacklo_epi32(bg_hi, ra_hi);  // 4-5 | 12-13
  const __m256i p3 = _mm256_unpackhi_epi32(bg_hi, ra_hi);  // 6-7 | 14-15
  // The low lanes of all four vectors go out first, then the high lanes. dst counts 16-bit words,
  // so each step of 16 is four pixels.
  StoreU256(dst, _mm256_permute2x128_si256(p0, p1, 0x20));
  StoreU256(dst + 16, _mm256_permute2x128_si256(p2, p3, 0x20));
  StoreU256(dst + 32, _mm256_permute2x128_si256(p0, p1, 0x31));
  StoreU256(dst + 48, _mm256_permute2x128_si256(p2, p3, 0x31));
}

// Limits the sample before moving it to the top of the word. At depth 10, 1030 becomes 1023 and
// then 65472; shifted without the limit it would lose its top bit and end up as 384.
TARVEX_TARGET_AVX2 inline __m256i Clamp64(const uint16_t* p, __m256i max, __m128i shift) {
  return _mm256_sll_epi16(_mm256_min_epu16(LoadU256(p), max), shift);
}
// Unsigned shift and unsigned minimum: exact for every 16-bit sample.
TARVEX_TARGET_AVX2 inline __m256i ShiftClamp(const uint16_t* p, __m128i shift, __m256i max) {
  // At depth 10 with a shift of 2, 1023 gives 255. An out-of-range 65535 gives 16383 and is then
  // limited to 255, so no stray bits reach a neighbouring channel when the caller packs the
  // result.
  return _mm256_min_epu16(_mm256_srl_epi16(LoadU256(p), shift), max);
}

// Two rows of 16 bytes to 8 rounded 2x2 averages in 16-bit lanes.
TARVEX_TARGET_SSSE3 inline __m128i Quad16(const uint8_t* a, const uint8_t* b) {
  // Multiplying by ones and adding neighbours sums each horizontal pair. Four bytes total at most
  // 1020, so nothing saturates. The bytes 10, 11 and 12, 14 sum to 47; adding 2 and shifting gives
  // 12, the rounded value of 11.75.
  const __m128i ones = _mm_set1_epi8(1);
  const __m128i sum =
      _mm_add_epi16(_mm_maddubs_epi16(LoadU(a), ones), _mm_maddubs_epi16(LoadU(b), ones));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(2)), 2);
}
// Pair sums stay in their own lane, so the 16 averages are already in column order and need no
// permute.
TARVEX_TARGET_AVX2 inline __m256i Quad32(const uint8_t* a, const uint8_t* b) {
  const __m256i ones = _mm256_set1_epi8(1);
  const __m256i sum = _mm256_add_epi16(_mm256_maddubs_epi16(LoadU256(a), ones),
                                       _mm256_maddubs_epi16(LoadU256(b), ones));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(2)), 2);
}

}  // namespace

extern "C" {

// Separates interleaved byte pairs. Like the other row kernels here it has no scalar tail: it
// works in whole vectors, so the buffers must cover width rounded up to a multiple of 16 pairs.
TARVEX_TARGET_SSE2 void SplitUVRow_SSE2(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                        int width) {
  const __m128i low = _mm_set1_epi16(0x00FF);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i a = LoadU(src_uv + 2 * x), b = LoadU(src_uv + 2 * x + 16);
    // Masking off V first is essential, because the pack saturates instead of truncating. The pair
    // 1, 2 forms the word 0x0201, which would otherwise pack to 255 instead of 1.
    StoreU(dst_u + x, _mm_packus_epi16(_mm_and_si128(a, low), _mm_and_si128(b, low)));
    StoreU(dst_v + x, _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8)));
  }
}

TARVEX_TARGET_AVX2 void SplitUVRow_AVX2(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                        int width) {
  const __m256i low = _mm256_set1_epi16(0x00FF);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i a = LoadU256(src_uv + 2 * x), b = LoadU256(src_uv + 2 * x + 32);
    const __m256i u = _mm256_packus_epi16(_mm256_and_si256(a, low), _mm256_and_si256(b, low));
    const __m256i v = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    // The 256-bit pack interleaves the lanes of a and b, giving quarters a-low, b-low, a-high,
    // b-high. The permute 0xD8 swaps the middle two to restore the order.
    StoreU256(dst_u + x, _mm256_permute4x64_epi64(u, 0xD8));
    StoreU256(dst_v + x, _mm256_permute4x64_epi64(v, 0xD8));
  }
}

TARVEX_TARGET_SSE2 void MergeUVRow_SSE2(const uint8_t* src_u, const uint8_t* src_v,
                                        uint8_t* dst_uv, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i u = LoadU(src_u + x), v = LoadU(src_v + x);
    // The low halves produce pairs 0 to 7 and the high halves pairs 8 to 15, 32 output bytes per
    // step.
    StoreU(dst_uv + 2 * x, _mm_unpacklo_epi8(u, v));
    StoreU(dst_uv + 2 * x + 16, _mm_unpackhi_epi8(u, v));
  }
}

TARVEX_TARGET_AVX2 void MergeUVRow_AVX2(const uint8_t* src_u, const uint8_t* src_v,
                                        uint8_t* dst_uv, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i u = LoadU256(src_u + x), v = LoadU256(src_v + x);
    const __m256i lo = _mm256_unpacklo_epi8(u, v), hi = _mm256_unpackhi_epi8(u, v);
    // After the per-lane unpacks lo holds pairs 0 to 7 and 16 to 23, and hi holds the others.
    // Joining equal lanes puts all 32 pairs in sequence.
    StoreU256(dst_uv + 2 * x, _mm256_permute2x128_si256(lo, hi, 0x20));
    StoreU256(dst_uv + 2 * x + 32, _mm256_permute2x128_si256(lo, hi, 0x31));
  }
}

// Samples are held in the top depth bits of each word and come out in the low bits. At depth 10
// the shift is 6, so 65472 becomes 1023.
TARVEX_TARGET_AVX2 void SplitUVRow_16_AVX2(const uint16_t* src_uv, uint16_t* dst_u,
                                           uint16_t* dst_v, int depth, int width) {
  const __m128i shift = _mm_cvtsi32_si128(16 - depth);
  // The mask keeps U, the low word of each 32-bit pair. With V left above it, the saturating pack
  // would return 65535 or 0 rather than U.
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i a = _mm256_srl_epi16(LoadU256(src_uv + 2 * x), shift);
    const __m256i b = _mm256_srl_epi16(LoadU256(src_uv + 2 * x + 16), shift);
    const __m256i u = _mm256_packus_epi32(_mm256_and_si256(a, low), _mm256_and_si256(b, low));
    const __m256i v = _mm256_packus_epi32(_mm256_srli_epi32(a, 16), _mm256_srli_epi32(b, 16));
    // Restores sample order after the per-lane pack, as in the 8-bit kernel, moving blocks of four
    // 16-bit samples.
    StoreU256(dst_u + x, _mm256_permute4x64_epi64(u, 0xD8));
    StoreU256(dst_v + x, _mm256_permute4x64_epi64(v, 0xD8));
  }
}

// Reverses SplitUVRow_16_AVX2 by moving samples to the top of the word. There is no clamp as in
// Clamp64, so bits above depth are shifted out and samples are expected to fit the depth.
TARVEX_TARGET_AVX2 void MergeUVRow_16_AVX2(const uint16_t* src_u, const uint16_t* src_v,
                                           uint16_t* dst_uv, int depth, int width) {
  const __m128i shift = _mm_cvtsi32_si128(16 - depth);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i u = _mm256_sll_epi16(LoadU256(src_u + x), shift);
    const __m256i v = _mm256_sll_epi16(LoadU256(src_v + x), shift);
    const __m256i lo = _mm256_unpacklo_epi16(u, v), hi = _mm256_unpackhi_epi16(u, v);
    StoreU256(dst_uv + 2 * x, _mm256_permute2x128_si256(lo, hi, 0x20));
    StoreU256(dst_uv + 2 * x + 16, _mm256_permute2x128_si256(lo, hi, 0x31));
  }
}

TARVEX_TARGET_SSSE3 void SwapUVRow_SSSE3(const uint8_t* src_uv, uint8_t* dst_vu, int width) {
  const __m128i swap = Load(kSwapPairs);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // A pair never straddles the 16-byte boundary, so both halves can be shuffled independently.
    StoreU(dst_vu + 2 * x, _mm_shuffle_epi8(LoadU(src_uv + 2 * x), swap));
    StoreU(dst_vu + 2 * x + 16, _mm_shuffle_epi8(LoadU(src_uv + 2 * x + 16), swap));
  }
}

TARVEX_TARGET_AVX2 void SwapUVRow_AVX2(const uint8_t* src_uv, uint8_t* dst_vu, int width) {
  const __m256i swap = Broadcast(kSwapPairs);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    // The swap stays inside each lane, so unlike the split and merge kernels no permute is needed
    // afterwards.
    StoreU256(dst_vu + 2 * x, _mm256_shuffle_epi8(LoadU256(src_uv + 2 * x), swap));
    StoreU256(dst_vu + 2 * x + 32, _mm256_shuffle_epi8(LoadU256(src_uv + 2 * x + 32), swap));
  }
}

// Halves two planes in both directions and interleaves them. width counts source columns: 16
// columns give 8 pairs, again 16 bytes, which is why dst_uv advances by x. Each plane is read at
// its given row and one stride further on.
TARVEX_TARGET_SSSE3 void HalfMergeUVRow_SSSE3(const uint8_t* src_u, int src_stride_u,
                                              const uint8_t* src_v, int src_stride_v,
                                              uint8_t* dst_uv, int width) {
  const __m128i order = Load(kInterleaveHalves);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i u = Quad16(src_u + x, src_u + src_stride_u + x);
    const __m128i v = Quad16(src_v + x, src_v + src_stride_v + x);
    // The pack leaves eight U averages followed by eight V averages; the shuffle alternates them.
    StoreU(dst_uv + x, _mm_shuffle_epi8(_mm_packus_epi16(u, v), order));
  }
}

TARVEX_TARGET_AVX2 void HalfMergeUVRow_AVX2(const uint8_t* src_u, int src_stride_u,
                                            const uint8_t* src_v, int src_stride_v,
                                            uint8_t* dst_uv, int width) {
  const __m256i order = Broadcast(kInterleaveHalves);
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i u = Quad32(src_u + x, src_u + src_stride_u + x);
    const __m256i v = Quad32(src_v + x, src_v + src_stride_v + x);
    // Each lane packs to eight U and then eight V of the same columns, so a shuffle within the
    // lanes finishes the order.
    StoreU256(dst_uv + x, _mm256_shuffle_epi8(_mm256_packus_epi16(u, v), order));
  }
}

TARVEX_TARGET_SSSE3 void SplitRGBRow_SSSE3(const uint8_t* src_rgb, uint8_t* dst_r,
                                           uint8_t* dst_g, uint8_t* dst_b, int width) {
  // The array index is the byte position inside a pixel, so the loop's k selects both the gather
  // masks and the destination plane.
  uint8_t* const dst[3] = {dst_r, dst_g, dst_b};
  // 16 pixels take 48 source bytes, read as three blocks. Buffers must cover width rounded up to
  // 16 pixels.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i in[3] = {LoadU(src_rgb + 3 * x), LoadU(src_rgb + 3 * x + 16),
                           LoadU(src_rgb + 3 * x + 32)};
    for (int k = 0; k < 3; ++k) {
      // A channel's 16 bytes are spread over all three blocks: for k = 0, six come from the first
      // and five from each of the others. Positions not supplied by a block are zero, so OR
      // assembles them.
      const __m128i v = _mm_or_si128(
          _mm_or_si128(_mm_shuffle_epi8(in[0], Load(kGather3[k][0])),
                       _mm_shuffle_epi8(in[1], Load(kGather3[k][1]))),
          _mm_shuffle_epi8(in[2], Load(kGather3[k][2])));
      StoreU(dst[k] + x, v);
    }
  }
}

TARVEX_TARGET_SSSE3 void MergeRGBRow_SSSE3(const uint8_t* src_r, const uint8_t* src_g,
                                           const uint8_t* src_b, uint8_t* dst_rgb, int width) {
  // Mirror of the split: each of three output blocks draws bytes from all three planes, and 48
  // bytes are written per step even when fewer pixels remain.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i in[3] = {LoadU(src_r + x), LoadU(src_g + x), LoadU(src_b + x)};
    for (int block = 0; block < 3; ++block) {
      const __m128i v = _mm_or_si128(
          _mm_or_si128(_mm_shuffle_epi8(in[0], Load(kScatter3[block][0])),
                       _mm_shuffle_epi8(in[1], Load(kScatter3[block][1]))),
          _mm_shuffle_epi8(in[2], Load(kScatter3[block][2])));
      StoreU(dst_rgb + 3 * x + 16 * block, v);
    }
  }
}

namespace {
// 8 ARGB pixels to [B0-7 G0-7] and [R0-7 A0-7] with unpacks only.
TARVEX_TARGET_SSE2 inline void Transpose8Pixels(const uint8_t* src, __m128i* bg, __m128i* ra) {
  // Each unpack round brings pixels 4, then 2, then 1 apart together. t0 starts B0 B4 G0 G4, s0
  // starts B0 B2 B4 B6, and the last round yields B0 to B7 followed by G0 to G7.
  const __m128i a = LoadU(src), b = LoadU(src + 16);
  const __m128i t0 = _mm_unpacklo_epi8(a, b), t1 = _mm_unpackhi_epi8(a, b);
  const __m128i s0 = _mm_unpacklo_epi8(t0, t1), s1 = _mm_unpackhi_epi8(t0, t1);
  *bg = _mm_unpacklo_epi8(s0, s1);
  *ra = _mm_unpackhi_epi8(s0, s1);
}
// Gives the same layout as Transpose8Pixels, with one byte shuffle per 4 pixels replacing two
// rounds of unpacks. The 32-bit unpack then joins the two groups of four for each channel.
TARVEX_TARGET_SSSE3 inline void Shuffle8Pixels(const uint8_t* src, __m128i* bg, __m128i* ra) {
  const __m128i order = Load(kChannelsOf4);
  const __m128i a = _mm_shuffle_epi8(LoadU(src), order);
  const __m128i b = _mm_shuffle_epi8(LoadU(src + 16), order);
  *bg = _mm_unpacklo_epi32(a, b);
  *ra = _mm_unpackhi_epi32(a, b);
}
// 16 ARGB pixels to B, G, R, A vectors of 16 bytes.
TARVEX_TARGET_AVX2 inline void Shuffle16Pixels(const uint8_t* src, __m128i* b, __m128i* g,
                                               __m128i* r, __m128i* a) {
  const __m256i order = Broadcast(kChannelsOf4);
  // After the shuffle, pixels 0 to 3 sit in the low lane and 4 to 7 in the high one. This order
  // pairs their groups, giving B0-7 G0-7 in the low lane and R0-7 A0-7 in the high lane.
  const __m256i lanes = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  const __m256i x0 =
      _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(LoadU256(src), order), lanes);
  const __m256i x1 =
      _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(LoadU256(src + 32), order), lanes);
  // Joining the 64-bit halves of both registers collects B in the low lane and R in the high lane
  // of br, with G and A likewise in ga.
  const __m256i br = _mm256_unpacklo_epi64(x0, x1);
  const __m256i ga = _mm256_unpackhi_epi64(x0, x1);
  *b = _mm256_castsi256_si128(br);
  *r = _mm256_extracti128_si256(br, 1);
  *g = _mm256_castsi256_si128(ga);
  *a = _mm256_extracti128_si256(ga, 1);
}
}  // namespace

namespace {
// Stores 8 pixels' channels from [B G] and [R A] halves; `alpha` is a constant at every call.
TARVEX_TARGET_SSE2 inline void Store8Channels(__m128i bg, __m128i ra, uint8_t* r, uint8_t* g,
                                              uint8_t* b, uint8_t* a, bool alpha) {
  StoreLow(b, bg);
  StoreLow(g, _mm_srli_si128(bg, 8));
  StoreLow(r, ra);
  // Without alpha the pointer is never used, so the XRGB kernels can pass null.
  if (alpha) StoreLow(a, _mm_srli_si128(ra, 8));
}
}  // namespace

TARVEX_TARGET_SSE2 void SplitARGBRow_SSE2(const uint8_t* src_argb, uint8_t* dst_r,
                                          uint8_t* dst_g, uint8_t* dst_b, uint8_t* dst_a,
                                          int width) {
  // Advances 8 pixels, or 32 source bytes, per step and writes 8 bytes to each plane, so a width
  // of 10 touches 16 pixels.
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m128i bg, ra;
    Transpose8Pixels(src_argb + 4 * x, &bg, &ra);
    Store8Channels(bg, ra, dst_r + x, dst_g + x, dst_b + x, dst_a + x, true);
  }
}

TARVEX_TARGET_SSE2 void SplitXRGBRow_SSE2(const uint8_t* src_argb, uint8_t* dst_r,
                                          uint8_t* dst_g, uint8_t* dst_b, int width) {
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m128i bg, ra;
    Transpose8Pixels(src_argb + 4 * x, &bg, &ra);
    // The alpha bytes are still read and transposed with the rest, then dropped.
    Store8Channels(bg, ra, dst_r + x, dst_g + x, dst_b + x, nullptr, false);
  }
}

TARVEX_TARGET_SSSE3 void SplitARGBRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_r,
                                            uint8_t* dst_g, uint8_t* dst_b, uint8_t* dst_a,
                                            int width) {
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m128i bg, ra;
    // Differs from the SSE2 kernel just in how the pixels are regrouped; the stores and the
    // rounding up to 8 pixels are the same.
    Shuffle8Pixels(src_argb + 4 * x, &bg, &ra);
    Store8Channels(bg, ra, dst_r + x, dst_g + x, dst_b + x, dst_a + x, true);
  }
}

TARVEX_TARGET_SSSE3 void SplitXRGBRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_r,
                                            uint8_t* dst_g, uint8_t* dst_b, int width) {
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m128i bg, ra;
    Shuffle8Pixels(src_argb + 4 * x, &bg, &ra);
    Store8Channels(bg, ra, dst_r + x, dst_g + x, dst_b + x, nullptr, false);
  }
}

TARVEX_TARGET_AVX2 void SplitARGBRow_AVX2(const uint8_t* src_argb, uint8_t* dst_r,
                                          uint8_t* dst_g, uint8_t* dst_b, uint8_t* dst_a,
                                          int width) {
  // Handles 16 pixels per step with full 16-byte stores, so planes need room up to the next
  // multiple of 16.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    __m128i b, g, r, a;
    Shuffle16Pixels(src_argb + 4 * x, &b, &g, &r, &a);
    StoreU(dst_b + x, b);
    StoreU(dst_g + x, g);
    StoreU(dst_r + x, r);
    StoreU(dst_a + x, a);
  }
}

TARVEX_TARGET_AVX2 void SplitXRGBRow_AVX2(const uint8_t* src_argb, uint8_t* dst_r,
                                          uint8_t* dst_g, uint8_t* dst_b, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    __m128i b, g, r, a;
    Shuffle16Pixels(src_argb + 4 * x, &b, &g, &r, &a);
    StoreU(dst_b + x, b);
    StoreU(dst_g + x, g);
    StoreU(dst_r + x, r);
  }
}

namespace {
TARVEX_TARGET_SSE2 inline void Merge8Pixels(__m128i b, __m128i g, __m128i r, __m128i a,
                                            uint8_t* dst) {
  // Uses the low 8 bytes of each input. Bytes pair up as B G and R A, then 16-bit pairs interleave
  // into pixels in B, G, R, A memory order, 32 bytes in all.
  const __m128i bg = _mm_unpacklo_epi8(b, g), ra = _mm_unpacklo_epi8(r, a);
  StoreU(dst, _mm_unpacklo_epi16(bg, ra));
  StoreU(dst + 16, _mm_unpackhi_epi16(bg, ra));
}
// Reads 8 bytes, exactly what Merge8Pixels consumes per channel.
TARVEX_TARGET_SSE2 inline __m128i LoadLow(const uint8_t* p) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}
}  // namespace

TARVEX_TARGET_SSE2 void MergeARGBRow_SSE2(const uint8_t* src_r, const uint8_t* src_g,
                                          const uint8_t* src_b, const uint8_t* src_a,
                                          uint8_t* dst_argb, int width) {
  // Steps by 8 pixels and writes 32 bytes each time, so the destination must extend to a multiple
  // of 8 pixels.
  for (ptrdiff_t x = 0; x < width; x += 8) {
    Merge8Pixels(LoadLow(src_b + x), LoadLow(src_g + x), LoadLow(src_r + x), LoadLow(src_a + x),
                 dst_argb + 4 * x);
  }
}

TARVEX_TARGET_SSE2 void MergeXRGBRow_SSE2(const uint8_t* src_r, const uint8_t* src_g,
                                          const uint8_t* src_b, uint8_t* dst_argb, int width) {
  // All bits set makes every alpha byte 255 once unpacked against R.
  const __m128i opaque = _mm_set1_epi8(-1);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    Merge8Pixels(LoadLow(src_b + x), LoadLow(src_g + x), LoadLow(src_r + x), opaque,
                 dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void MergeARGBRow_AVX2(const uint8_t* src_r, const uint8_t* src_g,
                                          const uint8_t* src_b, const uint8_t* src_a,
                                          uint8_t* dst_argb, int width) {
  // Samples are widened to words first because StoreARGB16x8 combines channels by shifting and
  // ORing.
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreARGB16x8(Widen(src_b + x), Widen(src_g + x), Widen(src_r + x), Widen(src_a + x),
                  dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void MergeXRGBRow_AVX2(const uint8_t* src_r, const uint8_t* src_g,
                                          const uint8_t* src_b, uint8_t* dst_argb, int width) {
  // Alpha has the same form as a widened sample, 255 in a 16-bit lane, so the shared store moves
  // it into the top byte of the pixel.
  const __m256i opaque = _mm256_set1_epi16(255);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreARGB16x8(Widen(src_b + x), Widen(src_g + x), Widen(src_r + x), opaque,
                  dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void MergeXR30Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                          const uint16_t* src_b, uint8_t* dst_ar30, int depth,
                                          int width) {
  // depth must be at least 10. The count is read as unsigned, so a negative value would act as a
  // huge shift and clear the samples.
  const __m128i shift = _mm_cvtsi32_si128(depth - 10);
  const __m256i max = _mm256_set1_epi16(1023);
  // Sets the two top bits, the highest 2-bit alpha. Red goes to bits 20 to 29, green to 10 to 19
  // and blue to 0 to 9, so pure red is 0xFFF00000.
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xC0000000u));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Limiting to 1023 keeps each channel in its ten bits; a green of 1024 would otherwise set the
    // lowest bit of red.
    const __m256i r = ShiftClamp(src_r + x, shift, max);
    const __m256i g = ShiftClamp(src_g + x, shift, max);
    const __m256i b = ShiftClamp(src_b + x, shift, max);
    // 16 samples need two registers of 32-bit pixels, so the low and then the high eight are
    // widened and stored 32 bytes apart.
    for (int half = 0; half < 2; ++half) {
      const __m256i r32 = _mm256_cvtepu16_epi32(half ? _mm256_extracti128_si256(r, 1)
                                                     : _mm256_castsi256_si128(r));
      const __m256i g32 = _mm256_cvtepu16_epi32(half ? _mm256_extracti128_si256(g, 1)
                                                     : _mm256_castsi256_si128(g));
      const __m256i b32 = _mm256_cvtepu16_epi32(half ? _mm256_extracti128_si256(b, 1)
                                                     : _mm256_castsi256_si128(b));
      const __m256i word = _mm256_or_si256(
          _mm256_or_si256(alpha, _mm256_slli_epi32(r32, 20)),
          _mm256_or_si256(_mm256_slli_epi32(g32, 10), b32));
      StoreU256(dst_ar30 + 4 * x + 32 * half, word);
    }
  }
}

TARVEX_TARGET_AVX2 void MergeAR64Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                          const uint16_t* src_b, const uint16_t* src_a,
                                          uint16_t* dst_ar64, int depth, int width) {
  const __m128i shift = _mm_cvtsi32_si128(16 - depth);
  // At depth 16 this is 0xFFFF: the cast makes it -1, but the unsigned minimum in Clamp64 reads it
  // as 65535 and leaves the samples alone, and the shift is 0.
  const __m256i max = _mm256_set1_epi16(static_cast<int16_t>((1u << depth) - 1));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreAR64(Clamp64(src_b + x, max, shift), Clamp64(src_g + x, max, shift),
              Clamp64(src_r + x, max, shift), Clamp64(src_a + x, max, shift), dst_ar64 + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void MergeXR64Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                          const uint16_t* src_b, uint16_t* dst_ar64, int depth,
                                          int width) {
  const __m128i shift = _mm_cvtsi32_si128(16 - depth);
  const __m256i max = _mm256_set1_epi16(static_cast<int16_t>((1u << depth) - 1));
  // Alpha skips the clamp and shift and is the full 65535, whereas the largest 10-bit colour
  // sample becomes 65472.
  const __m256i opaque = _mm256_set1_epi16(-1);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreAR64(Clamp64(src_b + x, max, shift), Clamp64(src_g + x, max, shift),
              Clamp64(src_r + x, max, shift), opaque, dst_ar64 + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void MergeARGB16To8Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                               const uint16_t* src_b, const uint16_t* src_a,
                                               uint8_t* dst_argb, int depth, int width) {
  // Drops the low depth - 8 bits without rounding, so depth must be at least 8. At depth 12 the
  // shift is 4 and 4095 becomes 255.
  const __m128i shift = _mm_cvtsi32_si128(depth - 8);
  const __m256i max = _mm256_set1_epi16(255);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreARGB16x8(ShiftClamp(src_b + x, shift, max), ShiftClamp(src_g + x, shift, max),
                  ShiftClamp(src_r + x, shift, max), ShiftClamp(src_a + x, shift, max),
                  dst_argb + 4 * x);
  }
}

TARVEX_TARGET_AVX2 void MergeXRGB16To8Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                               const uint16_t* src_b, uint8_t* dst_argb,
                                               int depth, int width) {
  const __m128i shift = _mm_cvtsi32_si128(depth - 8);
  const __m256i max = _mm256_set1_epi16(255);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // The limit vector doubles as alpha: it already holds 255 in each word, the form StoreARGB16x8
    // expects.
    StoreARGB16x8(ShiftClamp(src_b + x, shift, max), ShiftClamp(src_g + x, shift, max),
                  ShiftClamp(src_r + x, shift, max), max, dst_argb + 4 * x);
  }
}

// Gathers one output row from tiles 16 bytes wide. Each step copies 16 bytes and jumps
// src_tile_stride bytes to the matching row of the next tile. A width of 40 takes three steps and
// writes 48 bytes.
TARVEX_TARGET_SSE2 void DetileRow_SSE2(const uint8_t* src, ptrdiff_t src_tile_stride,
                                       uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    StoreU(dst + x, LoadU(src));
    src += src_tile_stride;
  }
}

// width counts interleaved bytes, not pairs. Each 16-byte tile row holds 8 pairs, so both planes
// advance by x / 2 and receive 8 bytes per step.
TARVEX_TARGET_SSSE3 void DetileSplitUVRow_SSSE3(const uint8_t* src_uv, ptrdiff_t src_tile_stride,
                                                uint8_t* dst_u, uint8_t* dst_v, int width) {
  const __m128i order = Load(kEvenThenOdd);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m128i uv = _mm_shuffle_epi8(LoadU(src_uv), order);
    // After the shuffle U fills the low half, stored directly, and V the high half, which must be
    // shifted down because StoreLow writes the low 8 bytes.
    StoreLow(dst_u + x / 2, uv);
    StoreLow(dst_v + x / 2, _mm_srli_si128(uv, 8));
    src_uv += src_tile_stride;
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
