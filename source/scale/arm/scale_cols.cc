// NEON column kernels of the scalers, byte-identical to the reference: the two-tap filters of
// planes, interleaved UV and ARGB, and point sampling of planes and UV (ARGB point sampling is
// one 4-byte move a pixel already). Rightward walks of steps up to two source pixels take 16
// output bytes a step from one 32-byte window of the source (a table lookup picks each output's
// pixel and, filtered, its right neighbour); the window always lies within the pixels the walk
// reads, so no byte outside them is touched. The rest of such a walk, and every other walk, go
// to the reference kernel.
#include <stdint.h>
#include <string.h>

#include "core/arm_target.h"
#include "tarvex/rows/scale_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {
namespace {

constexpr int kWindowBytes = 32;
constexpr int kMaxWindowStep = 2 * 65536;

// Walks the windows serve: rightward, at most two pixels a step, positions that fit a signed
// 32-bit word (so the reference's wrapping never happens). Sets the first and the last pixel
// the walk reads (a filtered walk also the right neighbour of a last position with a fraction).
inline bool WindowedWalk(int dst_width, int x, int dx, bool filtered, int64_t* first,
                         int64_t* last) {
  if (dst_width <= 0 || x < 0 || dx <= 0 || dx > kMaxWindowStep) return false;
  const int64_t end = x + static_cast<int64_t>(dst_width - 1) * dx;
  if (end > INT32_MAX) return false;
  *first = x >> 16;
  *last = (end >> 16) + (filtered && ((end >> 9) & 127) != 0 ? 1 : 0);
  return true;
}

// The byte offsets of each output's left and right neighbour in the window, and each output
// byte's fraction. The right neighbour is the left one where the fraction is 0: the reference
// does not read it there.
struct Taps {
  uint8x16_t left, right, fraction;
};

// Position minus the window's, >> 9: the pixel offset in the window times 128 plus the 7-bit
// fraction, below 4096 for every output a window serves.
TARVEX_TARGET_NEON inline uint16x8_t InWindow(uint32x4_t a, uint32x4_t b, uint32x4_t origin) {
  return vcombine_u16(vshrn_n_u32(vsubq_u32(a, origin), 9), vshrn_n_u32(vsubq_u32(b, origin), 9));
}

// 16 / Bytes outputs from the 32-bit positions pos[0 ... 4 / Bytes - 1], in the window at pixel
// `base`. A nonzero fraction moves the right neighbour one pixel on: the test gives all ones,
// subtracted.
template <int Bytes>
TARVEX_TARGET_NEON inline Taps TapsOf(const uint32x4_t* pos, int base) {
  const uint32x4_t origin = vdupq_n_u32(static_cast<uint32_t>(base) << 16);
  if constexpr (Bytes == 1) {
    const uint16x8_t lo = InWindow(pos[0], pos[1], origin), hi = InWindow(pos[2], pos[3], origin);
    const uint8x16_t rel = vshrn_high_n_u16(vshrn_n_u16(lo, 7), hi, 7);
    const uint8x16_t f = vandq_u8(vuzp1q_u8(vreinterpretq_u8_u16(lo), vreinterpretq_u8_u16(hi)),
                                  vdupq_n_u8(127));
    return {rel, vsubq_u8(rel, vtstq_u8(f, f)), f};
  } else if constexpr (Bytes == 2) {  // pixel k at bytes 2k, 2k + 1
    const uint16x8_t q = InWindow(pos[0], pos[1], origin);
    const uint16x8_t rel = vshrq_n_u16(q, 7), f = vandq_u16(q, vdupq_n_u16(127));
    const uint16x8_t right = vsubq_u16(rel, vtstq_u16(f, f));
    const uint16x8_t lanes = vdupq_n_u16(0x0100);
    return {vreinterpretq_u8_u16(vmlaq_n_u16(lanes, rel, 0x0202)),
            vreinterpretq_u8_u16(vmlaq_n_u16(lanes, right, 0x0202)),
            vreinterpretq_u8_u16(vmulq_n_u16(f, 0x0101))};
  } else {  // pixel k at bytes 4k ... 4k + 3
    static_assert(Bytes == 4, "planes, UV or ARGB");
    const uint32x4_t q = vshrq_n_u32(vsubq_u32(pos[0], origin), 9);
    const uint32x4_t rel = vshrq_n_u32(q, 7), f = vandq_u32(q, vdupq_n_u32(127));
    const uint32x4_t right = vsubq_u32(rel, vtstq_u32(f, f));
    const uint32x4_t lanes = vdupq_n_u32(0x03020100);
    return {vreinterpretq_u8_u32(vmlaq_n_u32(lanes, rel, 0x04040404)),
            vreinterpretq_u8_u32(vmlaq_n_u32(lanes, right, 0x04040404)),
            vreinterpretq_u8_u32(vmulq_n_u32(f, 0x01010101))};
  }
}

// The plane blend a + ((b - a) f + 64) >> 7, as (a (128 - f) + b f + 64) >> 7 (the same floor);
// the UV and ARGB blend (a (127 - f) + b f) >> 7, truncated.
template <bool Rounded>
TARVEX_TARGET_NEON inline uint8x16_t Blend(uint8x16_t a, uint8x16_t b, uint8x16_t f) {
  const uint8x16_t keep = vsubq_u8(vdupq_n_u8(Rounded ? 128 : 127), f);
  const uint16x8_t lo = vmlal_u8(vmull_u8(vget_low_u8(a), vget_low_u8(keep)), vget_low_u8(b),
                                 vget_low_u8(f));
  const uint16x8_t hi = vmlal_high_u8(vmull_high_u8(a, keep), b, f);
  if (Rounded) return vcombine_u8(vrshrn_n_u16(lo, 7), vrshrn_n_u16(hi, 7));
  return vcombine_u8(vshrn_n_u16(lo, 7), vshrn_n_u16(hi, 7));
}

using ColsKernel = void (*)(uint8_t*, const uint8_t*, int, int, int);

// 16 output bytes (16 / Bytes pixels) a step while the window lies within the walk; the
// reference finishes the row. Point sampling takes each output's left pixel.
template <int Bytes, bool Filtered, bool Rounded, ColsKernel Reference>
TARVEX_TARGET_NEON void ColsWindowed(uint8_t* dst, const uint8_t* src, int dst_width, int x,
                                           int dx) {
  constexpr int kPixels = 16 / Bytes;             // outputs a step
  constexpr int kWindow = kWindowBytes / Bytes;   // pixels a window
  int64_t first = 0, last = 0;
  ptrdiff_t i = 0;
  if (WindowedWalk(dst_width, x, dx, Filtered, &first, &last) &&
      last - (kWindow - 1) >= first) {
    const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
    uint32x4_t pos[16 / Bytes / 4];
    for (int k = 0; k < kPixels / 4; ++k) {
      const uint32_t p = ux + 4 * k * udx;
      const uint32_t lanes[4] = {p, p + udx, p + 2 * udx, p + 3 * udx};
      pos[k] = vld1q_u32(lanes);
    }
    const uint32x4_t step = vdupq_n_u32(kPixels * udx);
    // The outputs from output `at` on, from the window at its first pixel; near the end the
    // window ends on the last pixel instead, and still holds every pair from `at` on.
    auto block = [&](ptrdiff_t at) {
      int64_t base = (ux + static_cast<uint32_t>(at) * udx) >> 16;
      if (base + kWindow - 1 > last) base = last - (kWindow - 1);
      const uint8_t* w = src + base * Bytes;
      const uint8x16x2_t window = {{vld1q_u8(w), vld1q_u8(w + 16)}};
      const Taps taps = TapsOf<Bytes>(pos, static_cast<int>(base));
      for (int k = 0; k < kPixels / 4; ++k) pos[k] = vaddq_u32(pos[k], step);
      if (!Filtered) return vqtbl2q_u8(window, taps.left);
      return Blend<Rounded>(vqtbl2q_u8(window, taps.left), vqtbl2q_u8(window, taps.right),
                            taps.fraction);
    };
    for (; i + kPixels <= dst_width; i += kPixels) vst1q_u8(dst + i * Bytes, block(i));
    if (i < dst_width) {
      uint8_t tail[16];
      vst1q_u8(tail, block(i));
      memcpy(dst + i * Bytes, tail, static_cast<size_t>(dst_width - i) * Bytes);
      i = dst_width;
    }
  }
  if (i < dst_width) {
    Reference(dst + i * Bytes, src, static_cast<int>(dst_width - i),
              static_cast<int>(static_cast<uint32_t>(x) +
                               static_cast<uint32_t>(i) * static_cast<uint32_t>(dx)),
              dx);
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_NEON void ScaleFilterCols_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                             int dst_width, int x, int dx) {
  ColsWindowed<1, true, true, ScaleFilterCols_C>(dst_ptr, src_ptr, dst_width, x, dx);
}

TARVEX_TARGET_NEON void ScaleUVFilterCols_NEON(uint8_t* dst_uv, const uint8_t* src_uv,
                                               int dst_width, int x, int dx) {
  ColsWindowed<2, true, false, ScaleUVFilterCols_C>(dst_uv, src_uv, dst_width, x, dx);
}

TARVEX_TARGET_NEON void ScaleARGBFilterCols_NEON(uint8_t* dst_argb, const uint8_t* src_argb,
                                                 int dst_width, int x, int dx) {
  ColsWindowed<4, true, false, ScaleARGBFilterCols_C>(dst_argb, src_argb, dst_width, x, dx);
}

TARVEX_TARGET_NEON void ScaleCols_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                       int x, int dx) {
  ColsWindowed<1, false, false, ScaleCols_C>(dst_ptr, src_ptr, dst_width, x, dx);
}

TARVEX_TARGET_NEON void ScaleUVCols_NEON(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                         int x, int dx) {
  ColsWindowed<2, false, false, ScaleUVCols_C>(dst_uv, src_uv, dst_width, x, dx);
}


}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
