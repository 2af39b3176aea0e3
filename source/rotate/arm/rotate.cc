// NEON mirrors and transposes, byte-identical to the reference: row mirrors of bytes, UV pairs
// and 4-byte pixels (32 bytes a step), and the transposes of 8-row strips of bytes, UV pairs
// and 4-byte pixels.
#include <stddef.h>
#include <stdint.h>

#include "core/arm_target.h"
#include "tarvex/rows/rotate_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// The 16 bytes reversed in units of 1, 2 or 4 bytes.
TARVEX_TARGET_NEON inline uint8x16_t Reverse1(uint8x16_t v) {
  const uint8x16_t r = vrev64q_u8(v);
  return vextq_u8(r, r, 8);
}
TARVEX_TARGET_NEON inline uint8x16_t Reverse2(uint8x16_t v) {
  const uint8x16_t r = vreinterpretq_u8_u16(vrev64q_u16(vreinterpretq_u16_u8(v)));
  return vextq_u8(r, r, 8);
}
TARVEX_TARGET_NEON inline uint8x16_t Reverse4(uint8x16_t v) {
  const uint8x16_t r = vreinterpretq_u8_u32(vrev64q_u32(vreinterpretq_u32_u8(v)));
  return vextq_u8(r, r, 8);
}

// dst bytes [x, x + 32) from the reversed source bytes [bytes - x - 32, bytes - x).
template <uint8x16_t (*Reverse)(uint8x16_t)>
TARVEX_TARGET_NEON inline void MirrorBytes(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
  for (ptrdiff_t x = 0; x < bytes; x += 32) {
    const uint8_t* s = src + bytes - x - 32;
    const uint8x16_t lo = vld1q_u8(s), hi = vld1q_u8(s + 16);
    vst1q_u8(dst + x, Reverse(hi));
    vst1q_u8(dst + x + 16, Reverse(lo));
  }
}

// The 8 x 8 byte transposes of r[0 ... 7] (16 columns each): afterwards r[k] holds column k in
// its low half and column 8 + k in its high half.
TARVEX_TARGET_NEON inline void Transpose8x16(uint8x16_t* r) {
  uint8x16_t b[8];
  for (int k = 0; k < 8; k += 2) {
    b[k] = vtrn1q_u8(r[k], r[k + 1]);
    b[k + 1] = vtrn2q_u8(r[k], r[k + 1]);
  }
  uint16x8_t c[8];
  for (int k = 0; k < 8; k += 4) {
    for (int j = 0; j < 2; ++j) {
      const uint16x8_t p = vreinterpretq_u16_u8(b[k + j]), q = vreinterpretq_u16_u8(b[k + j + 2]);
      c[k + j] = vtrn1q_u16(p, q);
      c[k + j + 2] = vtrn2q_u16(p, q);
    }
  }
  for (int k = 0; k < 4; ++k) {
    const uint32x4_t p = vreinterpretq_u32_u16(c[k]), q = vreinterpretq_u32_u16(c[k + 4]);
    r[k] = vreinterpretq_u8_u32(vtrn1q_u32(p, q));
    r[k + 4] = vreinterpretq_u8_u32(vtrn2q_u32(p, q));
  }
}

// Columns 0 ... 15 of a transposed strip to destination rows 0 ... 15.
TARVEX_TARGET_NEON inline void StoreColumns16(const uint8x16_t* r, uint8_t* dst,
                                              ptrdiff_t dst_stride) {
  for (int k = 0; k < 8; ++k) {
    vst1_u8(dst + k * dst_stride, vget_low_u8(r[k]));
    vst1_u8(dst + (8 + k) * dst_stride, vget_high_u8(r[k]));
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void MirrorRow_NEON(const uint8_t* src, uint8_t* dst, int width) {
  MirrorBytes<Reverse1>(src, dst, width);
}

TARVEX_TARGET_NEON void MirrorUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_uv, int width) {
  MirrorBytes<Reverse2>(src_uv, dst_uv, 2 * static_cast<ptrdiff_t>(width));
}

TARVEX_TARGET_NEON void ARGBMirrorRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb,
                                           int width) {
  MirrorBytes<Reverse4>(src_argb, dst_argb, 4 * static_cast<ptrdiff_t>(width));
}

// 16 columns a step: two 8 x 8 byte blocks side by side.
TARVEX_TARGET_NEON void TransposeWx8_NEON(const uint8_t* src, int src_stride, uint8_t* dst,
                                          int dst_stride, int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16_t r[8];
    for (int j = 0; j < 8; ++j) r[j] = vld1q_u8(src + j * static_cast<ptrdiff_t>(src_stride) + x);
    Transpose8x16(r);
    StoreColumns16(r, dst + x * dst_stride, dst_stride);
  }
}

// 16 UV pairs a step: the two-way load parts U from V, then each is transposed as bytes.
TARVEX_TARGET_NEON void TransposeUVWx8_NEON(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                            int dst_stride_a, uint8_t* dst_b, int dst_stride_b,
                                            int width) {
  for (ptrdiff_t x = 0; x < width; x += 16) {
    uint8x16_t u[8], v[8];
    for (int j = 0; j < 8; ++j) {
      const uint8x16x2_t p = vld2q_u8(src + j * static_cast<ptrdiff_t>(src_stride) + 2 * x);
      u[j] = p.val[0];
      v[j] = p.val[1];
    }
    Transpose8x16(u);
    Transpose8x16(v);
    StoreColumns16(u, dst_a + x * dst_stride_a, dst_stride_a);
    StoreColumns16(v, dst_b + x * dst_stride_b, dst_stride_b);
  }
}

// 4 pixel columns a step: two 4 x 4 blocks of 4-byte pixels (rows 0-3 and 4-7).
TARVEX_TARGET_NEON void TransposeARGBWx8_NEON(const uint8_t* src, int src_stride, uint8_t* dst,
                                              int dst_stride, int width) {
  for (ptrdiff_t x = 0; x < width; x += 4) {
    for (int half = 0; half < 2; ++half) {
      uint32x4_t r[4];
      for (int j = 0; j < 4; ++j) {
        r[j] = vreinterpretq_u32_u8(
            vld1q_u8(src + (4 * half + j) * static_cast<ptrdiff_t>(src_stride) + 4 * x));
      }
      const uint64x2_t t0 = vreinterpretq_u64_u32(vtrn1q_u32(r[0], r[1]));
      const uint64x2_t t1 = vreinterpretq_u64_u32(vtrn2q_u32(r[0], r[1]));
      const uint64x2_t t2 = vreinterpretq_u64_u32(vtrn1q_u32(r[2], r[3]));
      const uint64x2_t t3 = vreinterpretq_u64_u32(vtrn2q_u32(r[2], r[3]));
      const uint64x2_t column[4] = {vtrn1q_u64(t0, t2), vtrn1q_u64(t1, t3), vtrn2q_u64(t0, t2),
                                    vtrn2q_u64(t1, t3)};
      for (int k = 0; k < 4; ++k) {
        vst1q_u8(dst + (x + k) * dst_stride + 16 * half, vreinterpretq_u8_u64(column[k]));
      }
    }
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
