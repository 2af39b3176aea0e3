// Internal: the plane scaler's choice of strategy, one for 8-bit and 16-bit samples. `Ops`
// names the sample type and, for it, the copy and each strategy's driver.
#ifndef TARVEX_SOURCE_SCALE_PLANE_STRATEGY_H_
#define TARVEX_SOURCE_SCALE_PLANE_STRATEGY_H_

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>

#include "core/image.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace detail {

// Scales one plane by testing strategies from the most specific to the most general; the first
// match runs its driver and returns, so the order of the tests decides which one is used. The
// filter is reduced and the source flipped before that, because the later tests read both results.
// Callers must pass valid pointers and positive destination sizes, since nothing here checks them.
template <typename Ops>
int ScalePlaneStrategy(const typename Ops::Sample* src, int src_stride, int src_width,
                       int src_height, typename Ops::Sample* dst, int dst_stride, int dst_width,
                       int dst_height, FilterMode filtering) {
  filtering = ScaleFilterReduce(src_width, src_height, dst_width, dst_height, filtering);
  // Must precede the ratio tests: they compare src_height with dst_height directly, so a height
  // still negative would match none of the exact shrinks.
  FlipPlanes(src_height, Plane(src, src_stride, AbsHeight(src_height)));
  if (src_width == dst_width && src_height == dst_height) {
    Ops::Copy(src, src_stride, dst, dst_stride, dst_width, dst_height);
    return 0;
  }
  // Box mode with equal widths falls through to Area instead. As an example of the step, 6 rows to
  // 4 give 393216 / 4 = 98304, which is 1.5 source rows in 16.16.
  if (filtering != kScaleFilterBox && src_width == dst_width) {
    // Rows only, from row 0 with the plain ratio. A single output row never uses the step
    // (which may not fit in 32 bits then).
    const int dy = dst_height == 1
                       ? 0
                       : static_cast<int>((static_cast<int64_t>(src_height) << 16) / dst_height);
    Ops::Vertical(src_height, dst_width, dst_height, src_stride, dst_stride, src, dst, 0, 0, dy, 1,
                  filtering);
    return 0;
  }
  // 64 bits keep products such as 8 * dw from overflowing int.
  const int64_t sw = src_width, sh = src_height, dw = dst_width, dh = dst_height;
  if (sh >= dh && dw <= std::abs(sw)) {
    // Cross-multiplying keeps the ratio exact: 640x480 to 480x360 passes as 4 * 480 = 3 * 640,
    // while a source width of 641 gives 1920 against 1923 and falls through.
    if (4 * dw == 3 * sw && 4 * dh == 3 * sh) {
      Ops::Down34(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    }
    if (2 * dw == sw && 2 * dh == sh) {
      Ops::Halve(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    }
    if (8 * dw == 3 * sw && 8 * dh == 3 * sh) {
      Ops::Down38(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      return 0;
    }
    if (4 * dw == sw && 4 * dh == sh) {
      // Linear and bilinear take the general driver even at exactly 4:1, so Quarter is left to the
      // point and box modes.
      if (filtering == kScaleFilterLinear || filtering == kScaleFilterBilinear) {
        Ops::BilinearDown(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                          dst, filtering);
      } else {
        Ops::Quarter(dst_width, dst_height, src_stride, dst_stride, src, dst, filtering);
      }
      return 0;
    }
  }
  // Box mode ends here whatever the ratio, and this is the one return that can pass on a driver's
  // failure.
  if (filtering == kScaleFilterBox) {
    return Ops::Area(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                     dst);
  }
  // Rounding up admits odd widths, such as 3 columns to 5. Linear accepts any height here;
  // bilinear needs the height doubled too, or it goes on to the general drivers.
  if (sw == (dw + 1) / 2) {
    if (filtering == kScaleFilterLinear) {
      Ops::Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                     dst);
      return 0;
    }
    if (filtering == kScaleFilterBilinear && sh == (dh + 1) / 2) {
      Ops::Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                       dst);
      return 0;
    }
  }
  if (filtering == kScaleFilterPoint) {
    Ops::Point(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src, dst);
    return 0;
  }
  // Equal heights with different widths go to BilinearDown.
  if (src_height < dst_height) {
    Ops::BilinearUp(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src, dst,
                    filtering);
  } else {
    Ops::BilinearDown(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src,
                      dst, filtering);
  }
  return 0;
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_PLANE_STRATEGY_H_
