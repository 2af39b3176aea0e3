// Reference kernels: alpha premultiplication, blending and alpha moves, and the table of
// unattenuation reciprocals.
#include "tarvex/row_kernels.h"

namespace tarvex {
namespace {

// 8.8 reciprocal of an alpha value. 65536 does not fit for a = 1; a = 255 takes 256 so that an
// opaque pixel comes back unchanged.
constexpr uint32_t Reciprocal(int a) {
  // The division truncates: alpha 3 gives 21845, alpha 128 gives 512. Alpha 0 gives 0, which
  // clears the colours of a fully transparent pixel and avoids dividing by zero.
  return a == 0 ? 0u : a == 1 ? 0xFFFFu : a == 255 ? 256u : static_cast<uint32_t>(65536 / a);
}

constexpr uint32_t kAlphaMultiplier = 256u << 16;

}  // namespace

extern "C" {

// An entry packs two 16-bit factors, 256 above and the reciprocal below. The nested macros add
// their offsets, so TARVEX_INV64(64) lists alphas 64 to 127 in order.
#define TARVEX_INV1(a) (kAlphaMultiplier | Reciprocal(a))
#define TARVEX_INV4(a) TARVEX_INV1(a), TARVEX_INV1(a + 1), TARVEX_INV1(a + 2), TARVEX_INV1(a + 3)
#define TARVEX_INV16(a) TARVEX_INV4(a), TARVEX_INV4(a + 4), TARVEX_INV4(a + 8), TARVEX_INV4(a + 12)
#define TARVEX_INV64(a) \
  TARVEX_INV16(a), TARVEX_INV16(a + 16), TARVEX_INV16(a + 32), TARVEX_INV16(a + 48)
const uint32_t fixed_invtbl8[256] = {TARVEX_INV64(0), TARVEX_INV64(64), TARVEX_INV64(128),
                                     TARVEX_INV64(192)};
#undef TARVEX_INV64
#undef TARVEX_INV16
#undef TARVEX_INV4
#undef TARVEX_INV1

void ARGBAttenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x, src_argb += 4, dst_argb += 4) {
    const uint8_t alpha = src_argb[3];
    const uint32_t a = alpha * 0x0101u;
    for (int c = 0; c < 3; ++c) {
      // Multiplying by 257 stretches a byte to 16 bits, 255 becoming 65535, so full alpha leaves a
      // colour as it was and the largest product still fits 32 bits. Colour 200 at alpha 128 gives
      // 100.
      dst_argb[c] = static_cast<uint8_t>((src_argb[c] * 0x0101u * a) >> 24);
    }
    dst_argb[3] = alpha;
  }
}

void ARGBUnattenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x, src_argb += 4, dst_argb += 4) {
    const uint8_t alpha = src_argb[3];
    const uint32_t r = fixed_invtbl8[alpha] & 0xFFFFu;
    for (int c = 0; c < 3; ++c) {
      const uint32_t v = src_argb[c] * r;
      // 65280 is 255 * 256, so a colour above its alpha saturates. Colour 100 at alpha 128 gives
      // 100 * 512 >> 8 = 200.
      dst_argb[c] = v >= 65280u ? 255 : static_cast<uint8_t>(v >> 8);
    }
    dst_argb[3] = alpha;
  }
}

void ARGBBlendRow_C(const uint8_t* src_argb, const uint8_t* src_argb1, uint8_t* dst_argb,
                    int width) {
  for (int x = 0; x < width; ++x, src_argb += 4, src_argb1 += 4, dst_argb += 4) {
    // Alpha 255 keeps 1/256 of the lower pixel, which truncates to nothing. Alpha 0 keeps it whole
    // and src_argb's colours are still added, so the sum can pass 255.
    const uint32_t keep = 256u - src_argb[3];
    uint8_t out[3];
    for (int c = 0; c < 3; ++c) {
      const uint32_t v = src_argb[c] + ((src_argb1[c] * keep) >> 8);
      out[c] = static_cast<uint8_t>(v > 255u ? 255u : v);
    }
    dst_argb[0] = out[0];
    dst_argb[1] = out[1];
    dst_argb[2] = out[2];
    dst_argb[3] = 255;
  }
}

void BlendPlaneRow_C(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha,
                     uint8_t* dst, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t a = alpha[x];
    // Adding 255 before the shift makes both ends exact: with alpha 255 and a sample of 200,
    // (51000 + 255) >> 8 is 200.
    dst[x] = static_cast<uint8_t>((src0[x] * a + src1[x] * (255u - a) + 255u) >> 8);
  }
}

void ARGBCopyAlphaRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x, src_argb += 4, dst_argb += 4) dst_argb[3] = src_argb[3];
}

void ARGBExtractAlphaRow_C(const uint8_t* src_argb, uint8_t* dst_a, int width) {
  for (int x = 0; x < width; ++x, src_argb += 4) dst_a[x] = src_argb[3];
}

void ARGBCopyYToAlphaRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x, dst_argb += 4) dst_argb[3] = src_y[x];
}

}  // extern "C"
}  // namespace tarvex
