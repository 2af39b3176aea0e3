// Internal: reading a forward colour record, checking that every kernel gives the same bytes
// with it, and reordering its weights for a source's byte order.
#ifndef TARVEX_SOURCE_CONVERT_RGB_TO_YUV_MATRIX_H_
#define TARVEX_SOURCE_CONVERT_RGB_TO_YUV_MATRIX_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "tarvex/to_yuv.h"

namespace tarvex {
namespace detail {

// The first copy of each field, read bytewise: a caller's record need not be aligned.
struct RgbToYuvWeights {
  int y[4], u[4], v[4];
  int y_offset, uv_offset;
};
inline RgbToYuvWeights WeightsOf(const RgbToYuvConstants* c) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(c);
  RgbToYuvWeights w;
  for (int i = 0; i < 4; ++i) {
    w.y[i] = p[offsetof(RgbToYuvConstants, yCoef) + i];
    w.u[i] = static_cast<int8_t>(p[offsetof(RgbToYuvConstants, uCoef) + i]);
    w.v[i] = static_cast<int8_t>(p[offsetof(RgbToYuvConstants, vCoef) + i]);
  }
  uint16_t yo, uvo;
  memcpy(&yo, p + offsetof(RgbToYuvConstants, yOffset), 2);
  memcpy(&uvo, p + offsetof(RgbToYuvConstants, uvOffset), 2);
  w.y_offset = yo;
  w.uv_offset = uvo;
  return w;
}

// What the vector luma kernels add to their sums of bytes biased by -128: the offset plus
// 128 x the weights, modulo 2^16 (the sum of the biased products then wraps back exactly).
inline uint16_t BiasedLumaOffset(const RgbToYuvConstants* c) {
  const RgbToYuvWeights w = WeightsOf(c);
  return static_cast<uint16_t>(w.y_offset + 128 * (w.y[0] + w.y[1] + w.y[2] + w.y[3]));
}

// True when the record keeps every kernel's arithmetic inside 16 bits without saturating, so
// that the x86 kernels give the reference's bytes (the limits in tarvex/to_yuv.h), and its
// copies agree.
bool RgbToYuvUsable(const RgbToYuvConstants* c);

// A pixel's byte order: the record byte that weighs memory byte i is Order[i].
enum class RgbOrder { kArgb, kAbgr, kBgra, kRgba };

// `c`'s weights moved to the byte positions of `order` (ARGB order: a plain copy).
RgbToYuvConstants ReorderedFor(const RgbToYuvConstants* c, RgbOrder order);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_RGB_TO_YUV_MATRIX_H_
