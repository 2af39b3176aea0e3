// Scale geometry: filter reduction, 16.16 start positions and steps, fixed-point division.
#include "scale/scale_geometry.h"

#include <stdlib.h>

#include "tarvex/scale.h"
#include "core/tarvex_assert.h"

namespace tarvex {
namespace {

// Half-step offset of a start position; the steps here are never negative.
inline int Centre(int d, int s) { return d >= 0 ? (d >> 1) + s : -(((-d) >> 1) + s); }

// The 64-by-32 signed division of the processor. A quotient that would not fit in 32 bits
// (which would fault) is returned truncated like the portable form instead.
inline int DivideX86(int64_t dividend, int div) {
#if TARVEX_HAS_X86
  const int64_t q = dividend / div;
  if (q < INT32_MIN || q > INT32_MAX) return static_cast<int>(q);
  int32_t quotient, remainder;
  __asm__("idivl %4"
          : "=a"(quotient), "=d"(remainder)
          : "a"(static_cast<int32_t>(dividend)), "d"(static_cast<int32_t>(dividend >> 32)),
            "rm"(div)
          : "cc");
  (void)remainder;
  return quotient;
#else
  return static_cast<int>(dividend / div);
#endif
}

}  // namespace

extern "C" {

FilterMode ScaleFilterReduce(int src_width, int src_height, int dst_width, int dst_height,
                             FilterMode filtering) {
  const int w = abs(src_width);
  const int h = abs(src_height);
  if (filtering == kScaleFilterBox && (2 * static_cast<int64_t>(dst_width) >= w ||
                                       2 * static_cast<int64_t>(dst_height) >= h)) {
    filtering = kScaleFilterBilinear;
  }
  if (filtering == kScaleFilterBilinear) {
    if (h == 1 || dst_height == h || h == 3 * static_cast<int64_t>(dst_height)) {
      filtering = kScaleFilterLinear;
    } else {
      return w == 1 ? kScaleFilterPoint : kScaleFilterBilinear;
    }
  }
  if (filtering == kScaleFilterLinear) {
    if (w == 1 || dst_width == w || w == 3 * static_cast<int64_t>(dst_width)) {
      filtering = kScaleFilterPoint;
    }
  }
  return filtering;
}

void ScaleSlope(int src_width, int src_height, int dst_width, int dst_height,
                FilterMode filtering, int* x, int* y, int* dx, int* dy) {
  TARVEX_ASSERT(x != NULL);
  TARVEX_ASSERT(y != NULL);
  TARVEX_ASSERT(dx != NULL);
  TARVEX_ASSERT(dy != NULL);
  TARVEX_ASSERT(src_width != 0);
  TARVEX_ASSERT(src_height != 0);
  TARVEX_ASSERT(dst_width > 0);
  TARVEX_ASSERT(dst_height > 0);
  using detail::FixedDiv;
  using detail::FixedDiv1;
  const int w = abs(src_width);
  // One destination pixel from a huge source: an unscaled step keeps the division in range.
  // A mirrored width counts by its size too, or its step would not fit 32 bits.
  if (dst_width == 1 && w >= detail::kMaxScaleSize) dst_width = w;
  if (dst_height == 1 && src_height >= detail::kMaxScaleSize) dst_height = src_height;

  if (filtering == kScaleFilterBox) {
    *dx = FixedDiv(w, dst_width);
    *x = 0;
    *dy = FixedDiv(src_height, dst_height);
    *y = 0;
  } else if (filtering == kScaleFilterBilinear || filtering == kScaleFilterLinear) {
    if (dst_width <= w) {
      *dx = FixedDiv(w, dst_width);
      *x = Centre(*dx, -detail::kFixedHalf);
    } else {
      *dx = FixedDiv1(w, dst_width);
      *x = 0;
    }
    if (filtering == kScaleFilterLinear) {
      *dy = FixedDiv(src_height, dst_height);
      *y = *dy >> 1;
    } else if (dst_height <= src_height) {
      *dy = FixedDiv(src_height, dst_height);
      *y = Centre(*dy, -detail::kFixedHalf);
    } else {
      *dy = FixedDiv1(src_height, dst_height);
      *y = 0;
    }
  } else {
    *dx = FixedDiv(w, dst_width);
    *x = Centre(*dx, 0);
    *dy = FixedDiv(src_height, dst_height);
    *y = Centre(*dy, 0);
  }
  if (src_width < 0) {
    *x += (dst_width - 1) * *dx;
    *dx = -*dx;
  }
}

int FixedDiv_C(int num, int div) { return detail::FixedDiv(num, div); }
int FixedDiv1_C(int num, int div) { return detail::FixedDiv1(num, div); }

#if TARVEX_HAS_X86
int FixedDiv_X86(int num, int div) {
  return DivideX86(static_cast<int64_t>(num) * detail::kFixedOne, div);
}
int FixedDiv1_X86(int num, int div) {
  return DivideX86(static_cast<int64_t>(num) * detail::kFixedOne - (detail::kFixedOne + 1),
                   div - 1);
}
#endif

}  // extern "C"
}  // namespace tarvex
