// NEON kernels: packed 4:2:2 (YUY2, UYVY) rows to luma and chroma planes, 64 pixels a step (32
// for the two-row chroma), byte-identical to the reference. The four-way load parts each 64 bytes into the even luma,
// U, odd luma and V bytes of 16 pixel pairs (UYVY: U, even luma, V, odd luma).
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

// Byte positions in each four-byte group: luma at kY and kY + 2, U at kU and V at kU + 2.
template <int kY, int kU>
struct Packed422 {
  // One row: 64 pixels a step, two loads in flight.
  TARVEX_TARGET_NEON static void YRow(const uint8_t* src, uint8_t* dst_y, int width) {
    for (ptrdiff_t x = 0; x < width; x += 64) {
      const uint8x16x4_t p = vld4q_u8(src + 2 * x);
      const uint8x16x4_t q = vld4q_u8(src + 2 * x + 64);
      const uint8x16x2_t a = {{p.val[kY], p.val[kY + 2]}};
      const uint8x16x2_t b = {{q.val[kY], q.val[kY + 2]}};
      vst2q_u8(dst_y + x, a);
      vst2q_u8(dst_y + x + 32, b);
    }
  }
  TARVEX_TARGET_NEON static void UV422Row(const uint8_t* src, uint8_t* dst_u, uint8_t* dst_v,
                                          int width) {
    for (ptrdiff_t x = 0; x < width; x += 64) {
      const uint8x16x4_t p = vld4q_u8(src + 2 * x);
      const uint8x16x4_t q = vld4q_u8(src + 2 * x + 64);
      vst1q_u8(dst_u + x / 2, p.val[kU]);
      vst1q_u8(dst_u + x / 2 + 16, q.val[kU]);
      vst1q_u8(dst_v + x / 2, p.val[kU + 2]);
      vst1q_u8(dst_v + x / 2 + 16, q.val[kU + 2]);
    }
  }
  // Two rows: 32 pixels a step.
  // (a + b + 1) >> 1 of the two rows' chroma.
  TARVEX_TARGET_NEON static void UVRow(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                       uint8_t* dst_v, int width) {
    const uint8_t* row1 = src + src_stride;
    for (ptrdiff_t x = 0; x < width; x += 32) {
      const uint8x16x4_t a = vld4q_u8(src + 2 * x);
      const uint8x16x4_t b = vld4q_u8(row1 + 2 * x);
      vst1q_u8(dst_u + x / 2, vrhaddq_u8(a.val[kU], b.val[kU]));
      vst1q_u8(dst_v + x / 2, vrhaddq_u8(a.val[kU + 2], b.val[kU + 2]));
    }
  }
};
using Yuy2 = Packed422<0, 1>;
using Uyvy = Packed422<1, 0>;

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void YUY2ToYRow_NEON(const uint8_t* src_yuy2, uint8_t* dst_y, int width) {
  Yuy2::YRow(src_yuy2, dst_y, width);
}
TARVEX_TARGET_NEON void UYVYToYRow_NEON(const uint8_t* src_uyvy, uint8_t* dst_y, int width) {
  Uyvy::YRow(src_uyvy, dst_y, width);
}
TARVEX_TARGET_NEON void YUY2ToUVRow_NEON(const uint8_t* src_yuy2, int src_stride_yuy2,
                                         uint8_t* dst_u, uint8_t* dst_v, int width) {
  Yuy2::UVRow(src_yuy2, src_stride_yuy2, dst_u, dst_v, width);
}
TARVEX_TARGET_NEON void UYVYToUVRow_NEON(const uint8_t* src_uyvy, int src_stride_uyvy,
                                         uint8_t* dst_u, uint8_t* dst_v, int width) {
  Uyvy::UVRow(src_uyvy, src_stride_uyvy, dst_u, dst_v, width);
}
TARVEX_TARGET_NEON void YUY2ToUV422Row_NEON(const uint8_t* src_yuy2, uint8_t* dst_u,
                                            uint8_t* dst_v, int width) {
  Yuy2::UV422Row(src_yuy2, dst_u, dst_v, width);
}
TARVEX_TARGET_NEON void UYVYToUV422Row_NEON(const uint8_t* src_uyvy, uint8_t* dst_u,
                                            uint8_t* dst_v, int width) {
  Uyvy::UV422Row(src_uyvy, dst_u, dst_v, width);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
