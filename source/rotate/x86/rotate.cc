// x86 kernels: row mirrors, the 8 x 8 byte transpose and its split-UV twin. All equal the
// reference.
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

#include <stddef.h>
#include <stdint.h>

namespace tarvex {

namespace {

// Row kernels that reverse a row of 1, 2, 3 or 4-byte pixels, and strip kernels that turn eight
// source rows into columns. The mirrors walk the destination forwards and the source backwards,
// reversing one register block at a time through a shuffle or permute. The transposes interleave
// pairs of rows at doubling element sizes until each register holds whole columns. Every loop
// handles full steps only, so a width that isn't a multiple of the step would touch memory outside
// the rows, and a zero width does nothing. The kernels share just the constant masks and the small
// load and store helpers.
struct Mask16 {
  // The alignment is required: Load uses the aligned load instruction, which faults on an address
  // that isn't a multiple of 16.
  alignas(16) uint8_t b[16];
};

constexpr Mask16 kReverseBytes = {{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
// Pairs change places but the two bytes inside each keep their order, so U stays ahead of V.
constexpr Mask16 kReversePairs = {{14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1}};
// A block of 8 pairs reversed, U bytes in the low half and V bytes in the high half.
constexpr Mask16 kReverseSplitPairs = {{14, 12, 10, 8, 6, 4, 2, 0, 15, 13, 11, 9, 7, 5, 3, 1}};

// Output block `block` of 16 reversed 3-byte pixels, the bytes coming from input block `lane`.
constexpr Mask16 Reverse3(int block, int lane) {
  Mask16 m{};
  for (int j = 0; j < 16; ++j) {
    const int out = 16 * block + j;
    // Source byte for output byte `out`: pixel order is reversed, channel order is not. For block
    // 0, j = 0 this is 3 * 15 + 0 = 45, which is byte 13 of input block 2.
    const int idx = 3 * (15 - out / 3) + out % 3;
    // A mask byte with its top bit set makes the shuffle write zero. Each output byte is therefore
    // non-zero in at most one of the three shuffles, and OR can merge them.
    m.b[j] = static_cast<uint8_t>(idx / 16 == lane ? idx % 16 : 0x80);
  }
  return m;
}
// First index is the output block, second the input block. The middle output block needs all three
// inputs: its bytes 0, 1 and 14 come from source bytes 31, 32 and 15.
constexpr Mask16 kReverse3[3][3] = {
    {Reverse3(0, 0), Reverse3(0, 1), Reverse3(0, 2)},
    {Reverse3(1, 0), Reverse3(1, 1), Reverse3(1, 2)},
    {Reverse3(2, 0), Reverse3(2, 1), Reverse3(2, 2)},
};

TARVEX_TARGET_SSE2 inline __m128i Load(const Mask16& m) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(m.b));
}
// Rows may start at any address, so pixel data goes through the unaligned forms.
TARVEX_TARGET_SSE2 inline __m128i LoadU(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
TARVEX_TARGET_SSE2 inline void StoreU(void* p, __m128i v) {
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}
TARVEX_TARGET_AVX2 inline __m256i LoadU256(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
TARVEX_TARGET_AVX2 inline void StoreU256(void* p, __m256i v) {
  _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}

}  // namespace

extern "C" {

// Each step reads the block ending where the previous one began, counted from the row's end.
TARVEX_TARGET_SSSE3 void MirrorRow_SSSE3(const uint8_t* src, uint8_t* dst, int width) {
  const __m128i order = Load(kReverseBytes);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // With width 32 the steps read from offsets 16 and then 0. A width of 20 would read from
    // offset -12 on its second step.
    StoreU(dst + x, _mm_shuffle_epi8(LoadU(src + width - 16 - x), order));
  }
}

TARVEX_TARGET_AVX2 void MirrorRow_AVX2(const uint8_t* src, uint8_t* dst, int width) {
  // The 256-bit byte shuffle works inside each 128-bit lane, so both lanes need the same mask.
  const __m256i order = _mm256_broadcastsi128_si256(Load(kReverseBytes));
  for (ptrdiff_t x = 0; x < width; x += 32) {
    const __m256i v = _mm256_shuffle_epi8(LoadU256(src + width - 32 - x), order);
    // Each lane is now reversed in place; 0x4E selects quadwords 2, 3, 0, 1, exchanging the lanes
    // to complete the reversal.
    StoreU256(dst + x, _mm256_permute4x64_epi64(v, 0x4E));
  }
}

TARVEX_TARGET_SSSE3 void MirrorUVRow_SSSE3(const uint8_t* src_uv, uint8_t* dst_uv, int width) {
  const __m128i order = Load(kReversePairs);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    // Width counts pairs, hence the factor 2 on both offsets.
    StoreU(dst_uv + 2 * x, _mm_shuffle_epi8(LoadU(src_uv + 2 * (width - 8 - x)), order));
  }
}

TARVEX_TARGET_AVX2 void MirrorUVRow_AVX2(const uint8_t* src_uv, uint8_t* dst_uv, int width) {
  const __m256i order = _mm256_broadcastsi128_si256(Load(kReversePairs));
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const __m256i v = _mm256_shuffle_epi8(LoadU256(src_uv + 2 * (width - 16 - x)), order);
    StoreU256(dst_uv + 2 * x, _mm256_permute4x64_epi64(v, 0x4E));
  }
}

TARVEX_TARGET_SSSE3 void MirrorSplitUVRow_SSSE3(const uint8_t* src_uv, uint8_t* dst_u,
                                                uint8_t* dst_v, int width) {
  const __m128i order = Load(kReverseSplitPairs);
  for (ptrdiff_t x = 0; x < width; x += 16) {
    const uint8_t* block = src_uv + 2 * (width - 16 - x);
    const __m128i lo = _mm_shuffle_epi8(LoadU(block), order);        // pairs 7..0
    const __m128i hi = _mm_shuffle_epi8(LoadU(block + 16), order);   // pairs 15..8
    // `hi` goes first because the later source pairs come first in the mirrored row: U15..U8, then
    // U7..U0.
    StoreU(dst_u + x, _mm_unpacklo_epi64(hi, lo));
    StoreU(dst_v + x, _mm_unpackhi_epi64(hi, lo));
  }
}

TARVEX_TARGET_SSE2 void ARGBMirrorRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                           int width) {
  for (ptrdiff_t x = 0; x < width; x += 4) {
    // 0x1B selects dwords 3, 2, 1, 0, moving pixels whole so their channel order is kept.
    StoreU(dst_argb + 4 * x, _mm_shuffle_epi32(LoadU(src_argb + 4 * (width - 4 - x)), 0x1B));
  }
}

TARVEX_TARGET_AVX2 void ARGBMirrorRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                           int width) {
  // This permute crosses lanes, so unlike the byte mirrors no lane exchange is needed afterwards.
  const __m256i order = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    StoreU256(dst_argb + 4 * x,
              _mm256_permutevar8x32_epi32(LoadU256(src_argb + 4 * (width - 8 - x)), order));
  }
}

TARVEX_TARGET_SSSE3 void RGB24MirrorRow_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_rgb24,
                                              int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    // Sixteen pixels are 48 bytes, exactly three registers, so no pixel straddles two steps.
    const uint8_t* block = src_rgb24 + 3 * (width - 16 - x);
    const __m128i in[3] = {LoadU(block), LoadU(block + 16), LoadU(block + 32)};
    for (int o = 0; o < 3; ++o) {
      const __m128i v = _mm_or_si128(
          _mm_or_si128(_mm_shuffle_epi8(in[0], Load(kReverse3[o][0])),
                       _mm_shuffle_epi8(in[1], Load(kReverse3[o][1]))),
          _mm_shuffle_epi8(in[2], Load(kReverse3[o][2])));
      StoreU(dst_rgb24 + 3 * x + 16 * o, v);
    }
  }
}

// Eight source rows of eight bytes become eight destination rows by three rounds of unpacks.
TARVEX_TARGET_SSSE3 void TransposeWx8_SSSE3(const uint8_t* src, int src_stride, uint8_t* dst,
                                            int dst_stride, int width) {
  // Widened so that products such as x * ds are not computed in int: column 40000 with a stride of
  // 60000 gives 2.4 billion, beyond the 32-bit range.
  const ptrdiff_t ss = src_stride, ds = dst_stride;
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m128i r[8];
    for (int j = 0; j < 8; ++j) {
      // Loads exactly eight bytes, so the last step doesn't read past the row's width.
      r[j] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + j * ss + x));
    }
    // After this round each 16-bit unit holds one column's bytes from two adjacent rows.
    const __m128i t0 = _mm_unpacklo_epi8(r[0], r[1]), t1 = _mm_unpacklo_epi8(r[2], r[3]);
    const __m128i t2 = _mm_unpacklo_epi8(r[4], r[5]), t3 = _mm_unpacklo_epi8(r[6], r[7]);
    // u0 holds columns 0-3 of rows 0-3 and u1 columns 4-7; u2 and u3 hold the same columns of rows
    // 4-7.
    const __m128i u0 = _mm_unpacklo_epi16(t0, t1), u1 = _mm_unpackhi_epi16(t0, t1);
    const __m128i u2 = _mm_unpacklo_epi16(t2, t3), u3 = _mm_unpackhi_epi16(t2, t3);
    // cols[c] carries column 2c in its low half and column 2c + 1 in its high half.
    const __m128i cols[4] = {_mm_unpacklo_epi32(u0, u2), _mm_unpackhi_epi32(u0, u2),
                             _mm_unpacklo_epi32(u1, u3), _mm_unpackhi_epi32(u1, u3)};
    // Source column x becomes destination row x, so each step moves down eight destination rows.
    uint8_t* out = dst + x * ds;
    for (int c = 0; c < 4; ++c) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (2 * c) * ds), cols[c]);
      // The store writes only the low eight bytes, so the odd column is shifted down first.
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (2 * c + 1) * ds),
                       _mm_srli_si128(cols[c], 8));
    }
  }
}

// As TransposeWx8_SSSE3 on interleaved pairs: each row's eight pairs are split into U (low
// half) and V (high half) by one shuffle, so the low unpacks transpose U and the high ones V.
TARVEX_TARGET_SSSE3 void TransposeUVWx8_SSSE3(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                             int dst_stride_a, uint8_t* dst_b,
                                             int dst_stride_b, int width) {
  const ptrdiff_t ss = src_stride, da = dst_stride_a, db = dst_stride_b;
  const __m128i split = _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15);
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m128i r[8];
    for (int j = 0; j < 8; ++j) {
      r[j] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + j * ss + 2 * x)),
                              split);
    }
    // Only the first unpack differs between the planes; it picks the U or V halves, and the later
    // rounds match the single-plane transpose.
    for (int plane = 0; plane < 2; ++plane) {
      __m128i t[4];
      for (int k = 0; k < 4; ++k) {
        t[k] = plane == 0 ? _mm_unpacklo_epi8(r[2 * k], r[2 * k + 1])
                          : _mm_unpackhi_epi8(r[2 * k], r[2 * k + 1]);
      }
      const __m128i u0 = _mm_unpacklo_epi16(t[0], t[1]), u1 = _mm_unpackhi_epi16(t[0], t[1]);
      const __m128i u2 = _mm_unpacklo_epi16(t[2], t[3]), u3 = _mm_unpackhi_epi16(t[2], t[3]);
      const __m128i cols[4] = {_mm_unpacklo_epi32(u0, u2), _mm_unpackhi_epi32(u0, u2),
                               _mm_unpacklo_epi32(u1, u3), _mm_unpackhi_epi32(u1, u3)};
      // The two destinations have independent strides, so both the base pointer and the row step
      // follow the plane.
      const ptrdiff_t ds = plane == 0 ? da : db;
      uint8_t* out = (plane == 0 ? dst_a : dst_b) + x * ds;
      for (int c = 0; c < 4; ++c) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (2 * c) * ds), cols[c]);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (2 * c + 1) * ds),
                         _mm_srli_si128(cols[c], 8));
      }
    }
  }
}

// Four rows of four pixels become four destination rows of four: 32-bit, then 64-bit unpacks.
// Rows 4..7 fill the second half of each destination row.
TARVEX_TARGET_SSE2 void TransposeARGBWx8_SSE2(const uint8_t* src, int src_stride, uint8_t* dst,
                                              int dst_stride, int width) {
  const ptrdiff_t ss = src_stride, ds = dst_stride;
  for (ptrdiff_t x = 0; x < width; x += 4) {
    uint8_t* out = dst + x * ds;
    for (int half = 0; half < 2; ++half) {
      // The second half starts four source rows down and lands 16 bytes, four pixels, further
      // along the same destination rows.
      const uint8_t* in = src + 4 * half * ss + 4 * x;
      const __m128i r0 = LoadU(in), r1 = LoadU(in + ss);
      const __m128i r2 = LoadU(in + 2 * ss), r3 = LoadU(in + 3 * ss);
      const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpackhi_epi32(r0, r1);
      const __m128i t2 = _mm_unpacklo_epi32(r2, r3), t3 = _mm_unpackhi_epi32(r2, r3);
      // t0 and t2 hold columns 0 and 1 of two rows each; joining their low halves gives column 0
      // of four rows.
      StoreU(out + 16 * half, _mm_unpacklo_epi64(t0, t2));
      StoreU(out + ds + 16 * half, _mm_unpackhi_epi64(t0, t2));
      StoreU(out + 2 * ds + 16 * half, _mm_unpacklo_epi64(t1, t3));
      StoreU(out + 3 * ds + 16 * half, _mm_unpackhi_epi64(t1, t3));
    }
  }
}

// Eight rows of eight pixels: 32-bit and 64-bit unpacks within each 128-bit lane, then the
// lanes exchanged.
TARVEX_TARGET_AVX2 void TransposeARGBWx8_AVX2(const uint8_t* src, int src_stride, uint8_t* dst,
                                              int dst_stride, int width) {
  const ptrdiff_t ss = src_stride, ds = dst_stride;
  for (ptrdiff_t x = 0; x < width; x += 8) {
    __m256i r[8];
    for (int j = 0; j < 8; ++j) r[j] = LoadU256(src + j * ss + 4 * x);
    __m256i t[8];
    for (int j = 0; j < 4; ++j) {
      t[2 * j] = _mm256_unpacklo_epi32(r[2 * j], r[2 * j + 1]);      // columns 0,1 | 4,5
      t[2 * j + 1] = _mm256_unpackhi_epi32(r[2 * j], r[2 * j + 1]);  // columns 2,3 | 6,7
    }
    __m256i u[8];
    for (int j = 0; j < 2; ++j) {
      for (int h = 0; h < 2; ++h) {
        // Both operands hold the same columns from neighbouring row pairs. For j = 1, h = 1 they
        // are t[5] and t[7], rows 4-5 and 6-7, and fill u[6] and u[7].
        const __m256i a = t[4 * j + h], b = t[4 * j + 2 + h];
        u[4 * j + 2 * h] = _mm256_unpacklo_epi64(a, b);      // column 2h   | 2h + 4
        u[4 * j + 2 * h + 1] = _mm256_unpackhi_epi64(a, b);  // column 2h+1 | 2h + 5
      }
    }
    // u[c] for rows 0..3 and u[4 + c] for rows 4..7 hold columns c (low lane) and c + 4 (high).
    uint8_t* out = dst + x * ds;
    for (int c = 0; c < 4; ++c) {
      // 0x20 joins the two low lanes, giving column c of rows 0-7.
      StoreU256(out + c * ds, _mm256_permute2x128_si256(u[c], u[4 + c], 0x20));
      // 0x31 joins the two high lanes, giving column c + 4, which belongs four destination rows
      // lower.
      StoreU256(out + (c + 4) * ds, _mm256_permute2x128_si256(u[c], u[4 + c], 0x31));
    }
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
