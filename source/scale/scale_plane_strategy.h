// Internal: the plane scaler's choice of strategy, one for 8-bit and 16-bit samples. `Ops`
// names the sample type and, for it, the copy and each strategy's driver.
#ifndef TARVEX_SOURCE_SCALE_PLANE_STRATEGY_H_
#define TARVEX_SOURCE_SCALE_PLANE_STRATEGY_H_

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>

#include "core/image.h"
#include "core/last_error.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace detail {

// The strategies of the plane scaler, in the order they are tried.
enum class PlaneStrategy {
  kCopy,
  kVertical,
  kDown34,
  kHalve,
  kDown38,
  kQuarterBilinear,
  kQuarter,
  kArea,
  kUp2Linear,
  kUp2Bilinear,
  kPoint,
  kBilinearUp,
  kBilinearDown,
};

// The strategy for these sizes (src_height already positive) under a reduced filter mode.
inline PlaneStrategy ChoosePlaneStrategy(int src_width, int src_height, int dst_width,
                                         int dst_height, FilterMode filtering) {
  // Widths are compared with their sign, so a mirrored plane (negative src_width) of unchanged
  // size is no plain copy and goes on to the scalers.
  if (src_width == dst_width && src_height == dst_height) return PlaneStrategy::kCopy;
  // Box is left out: 100x100 to 100x50 under box matches no fixed ratio below and ends in kArea.
  if (filtering != kScaleFilterBox && src_width == dst_width) return PlaneStrategy::kVertical;
  const int64_t sw = src_width, sh = src_height, dw = dst_width, dh = dst_height;
  // Neither side may grow here. The ratios are tested as 64-bit products, so nothing is rounded
  // and 8 * dw cannot overflow: 640x480 to 480x360 is 3/4 because 4 * 480 = 3 * 640 and 4 * 360 =
  // 3 * 480. An odd source side matches none of the four.
  if (sh >= dh && dw <= std::abs(sw)) {
    if (4 * dw == 3 * sw && 4 * dh == 3 * sh) return PlaneStrategy::kDown34;
    if (2 * dw == sw && 2 * dh == sh) return PlaneStrategy::kHalve;
    if (8 * dw == 3 * sw && 8 * dh == 3 * sh) return PlaneStrategy::kDown38;
    if (4 * dw == sw && 4 * dh == sh) {
      // The interpolating modes take the general reducer at this ratio; the other modes keep the
      // fixed 1/4 row kernel.
      return filtering == kScaleFilterLinear || filtering == kScaleFilterBilinear
                 ? PlaneStrategy::kQuarterBilinear
                 : PlaneStrategy::kQuarter;
    }
  }
  if (filtering == kScaleFilterBox) return PlaneStrategy::kArea;
  // The source side must be half the output rounded up, so 5 columns serve both 9 and 10: (9 + 1)
  // / 2 = 5 and (10 + 1) / 2 = 5. Linear needs this of the width only, bilinear of both sides.
  if (sw == (dw + 1) / 2) {
    if (filtering == kScaleFilterLinear) return PlaneStrategy::kUp2Linear;
    if (filtering == kScaleFilterBilinear && sh == (dh + 1) / 2) {
      return PlaneStrategy::kUp2Bilinear;
    }
  }
  if (filtering == kScaleFilterPoint) return PlaneStrategy::kPoint;
  // Only the height decides: 100x100 to 300x50 widens each row but still goes to kBilinearDown, as
  // does an unchanged height.
  return src_height < dst_height ? PlaneStrategy::kBilinearUp : PlaneStrategy::kBilinearDown;
}

template <typename Ops>
int ScalePlaneStrategy(const typename Ops::Sample* src, int src_stride, int src_width,
                       int src_height, typename Ops::Sample* dst, int dst_stride, int dst_width,
                       int dst_height, FilterMode filtering) {
  // The reduced mode replaces the requested one for the choice and for the drivers alike.
  filtering = ScaleFilterReduce(src_width, src_height, dst_width, dst_height, filtering);
  // This comes before the choice, which expects a positive height. A refusal returns before any
  // driver runs, so `dst` is untouched.
  if (!FlipPlanes(src_height, Plane(src, src_stride, AbsHeight(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  switch (ChoosePlaneStrategy(src_width, src_height, dst_width, dst_height, filtering)) {
    case PlaneStrategy::kCopy:
      Ops::Copy(src, src_stride, dst, dst_stride, dst_width, dst_height);
      return 0;
    case PlaneStrategy::kVertical: {
      // Rows only, from row 0 with the plain ratio. A single output row never uses the step
      // (which may not fit in 32 bits then).
      const int dy =
          dst_height == 1
              ? 0
              : static_cast<int>((static_cast<int64_t>(src_height) << 16) / dst_height);
      // dy is a 16.16 step in source rows, truncated: 480 rows to 360 gives 31457280 / 360 =
      // 87381, about 1.333.
      Ops::Vertical(src_height, dst_width, dst_height, src_stride, dst_stride, src, dst, 0, 0, dy,
                    1, filtering);
      return 0;
    }
    // The fixed-ratio drivers get no source size: it follows from the output size and the ratio
    // already matched.
    case PlaneStrategy::kDown34:
      Ops::Down34(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    case PlaneStrategy::kHalve:
      Ops::Halve(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    case PlaneStrategy::kDown38:
      Ops::Down38(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    case PlaneStrategy::kQuarterBilinear:
      Ops::BilinearDown(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                        dst, filtering);
      return 0;
    case PlaneStrategy::kQuarter:
      Ops::Quarter(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    case PlaneStrategy::kArea:
      // This driver's own status goes back to the caller in place of 0.
      return Ops::Area(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                       dst);
    case PlaneStrategy::kUp2Linear:
      Ops::Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                     dst);
      return 0;
    case PlaneStrategy::kUp2Bilinear:
      Ops::Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                       dst);
      return 0;
    case PlaneStrategy::kPoint:
      Ops::Point(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src, dst);
      return 0;
    case PlaneStrategy::kBilinearUp:
      Ops::BilinearUp(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                      dst, filtering);
      return 0;
    // Leaves the switch for the call below it. With no default, a compiler can warn when a new
    // strategy has no case.
    case PlaneStrategy::kBilinearDown:
      break;
  }
  Ops::BilinearDown(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                    dst, filtering);
  return 0;
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_PLANE_STRATEGY_H_
