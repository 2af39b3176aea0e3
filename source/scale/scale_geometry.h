// Internal: the fixed-point division and the small geometry checks the scalers use inline.
#ifndef TARVEX_SOURCE_SCALE_GEOMETRY_H_
#define TARVEX_SOURCE_SCALE_GEOMETRY_H_

#include <stdint.h>

#include "core/image.h"
#include "tarvex/errors.h"
#include "tarvex/scale.h"

// v is a multiple of a, a power of two.
#define IS_ALIGNED(v, a) (((v) & ((a) - 1)) == 0)

namespace tarvex {
namespace detail {

// (num << 16) / div with a 64-bit dividend; callers keep |num / div| below 32768.
inline int FixedDiv(int num, int div) {
  return static_cast<int>((static_cast<int64_t>(num) * kFixedOne) / div);
}
// (num * 65536 - 65537) / (div - 1): the up-scaling step that lands the last pixel just short
// of the last source pixel.
inline int FixedDiv1(int num, int div) {
  return static_cast<int>((static_cast<int64_t>(num) * kFixedOne - (kFixedOne + 1)) / (div - 1));
}

// The four modes; the entry points refuse any other value before writing.
inline bool IsFilterMode(FilterMode filtering) {
  return filtering >= kScaleFilterPoint && filtering <= kScaleFilterBox;
}

// What the plane scalers refuse, though they check nothing else: a mode outside the four, and
// a source dimension without a magnitude (INT_MIN). The reason, or kTarvexOk (false).
inline TarvexError PlaneScaleRefused(int src_width, int src_height, FilterMode filtering) {
  if (!IsFilterMode(filtering)) return kTarvexErrorMode;
  if (src_width == INT32_MIN || src_height == INT32_MIN) return kTarvexErrorSize;
  return kTarvexOk;
}

// Values outside the four modes get point positions from ScaleSlope but would meet the two-tap
// filters, whose right (lower) neighbour can then fall past the image: scale them as bilinear.
inline FilterMode KnownFilterMode(FilterMode filtering) {
  return filtering < kScaleFilterPoint || filtering > kScaleFilterBox ? kScaleFilterBilinear
                                                                      : filtering;
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_GEOMETRY_H_
