// Internal: the strategy of the interleaved-pixel scalers (ARGB and UV), one choice for both, as
// the plane scalers share theirs. It is taken from the exact 16.16 steps, so exact ratios take
// exact shortcuts.
#ifndef TARVEX_SOURCE_SCALE_PACKED_STRATEGY_H_
#define TARVEX_SOURCE_SCALE_PACKED_STRATEGY_H_

#include "core/image.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace detail {

enum class PackedStrategy {
  kCopy,        // whole pixels one to one
  kDown2,       // dx 2.0, an even row step
  kDown4Box,    // box mode, dx 4.0, a row step that is a multiple of 4.0
  kDownEven,    // both steps even whole numbers
  kVertical,    // dx 1.0 from a whole column: rows only
  kLinearUp2,   // the 2x linear enlarger (the UV scaler only)
  kFilterUp,    // filtered, rows closer than one source row
  kFilterDown,  // filtered, rows at least one source row apart
  kPoint,
};

struct PackedChoice {
  PackedStrategy strategy;
  FilterMode mode;  // the mode the strategy runs in (whole steps sample points)
};

constexpr bool WholeStep(int v) { return (v & kFixedFractionMask) == 0; }
// A multiple of n.0 (n a power of two).
constexpr bool MultipleOf(int v, int n) { return (v & (n * kFixedOne - 1)) == 0; }

// `x` is the start column position; `linear_up2` says the 2x linear enlarger serves the widths
// (the UV scaler passes src_width == (dst_width + 1) / 2, the ARGB scaler false).
inline PackedChoice ChoosePackedStrategy(int x, int dx, int dy, FilterMode mode,
                                         bool linear_up2) {
  if (WholeStep(dx) && WholeStep(dy)) {
    const bool odd_x = (dx & kFixedOne) != 0, odd_y = (dy & kFixedOne) != 0;
    if (dx == 0 || dy == 0) {
      mode = kScaleFilterPoint;
    } else if (!odd_x && !odd_y) {
      if (dx == 2 * kFixedOne) return {PackedStrategy::kDown2, mode};
      // A 4:1 box whose row step is not a multiple of 4 takes the even-step box instead.
      if (dx == 4 * kFixedOne && mode == kScaleFilterBox && MultipleOf(dy, 4)) {
        return {PackedStrategy::kDown4Box, mode};
      }
      return {PackedStrategy::kDownEven, mode};
    } else if (odd_x && odd_y) {  // whole pixels in both axes: sampling is exact
      mode = kScaleFilterPoint;
      if (dx == kFixedOne && dy == kFixedOne) return {PackedStrategy::kCopy, mode};
    }
  }
  if (dx == kFixedOne && WholeStep(x)) return {PackedStrategy::kVertical, mode};
  if (mode == kScaleFilterPoint) return {PackedStrategy::kPoint, mode};
  if (linear_up2) return {PackedStrategy::kLinearUp2, mode};
  return {dy < kFixedOne ? PackedStrategy::kFilterUp : PackedStrategy::kFilterDown, mode};
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_PACKED_STRATEGY_H_
