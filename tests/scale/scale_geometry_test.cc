// Filter reduction, slopes and the fixed-point divisions.
#include <gtest/gtest.h>

#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT

struct ReduceCase {
  int sw, sh, dw, dh;
  FilterMode requested, expected;
};

// Reductions chain: bilinear with equal heights drops to linear, and equal widths then drop it to
// point. Box survives only when both axes shrink by more than two, so 1000 to 300 by 400 keeps it.
TEST(ScaleFilterReduce, PicksTheCheapestEquivalentMode) {
  const FilterMode kOutOfRange = static_cast<FilterMode>(7);
  // An exact 3:1 ratio needs no blending: 480 rows to 160 step by 196608 and start at 98304 -
  // 32768 = 65536, so positions are 1.0, 4.0, 7.0 and the fraction stays zero.
  const ReduceCase cases[] = {
      {1000, 1000, 300, 600, kScaleFilterBox, kScaleFilterBilinear},  // 600 * 2 >= 1000
      {1000, 1000, 300, 400, kScaleFilterBox, kScaleFilterBox},
      {1000, 1000, 500, 400, kScaleFilterBox, kScaleFilterBilinear},  // 2 * 500 >= 1000
      {640, 480, 320, 480, kScaleFilterBilinear, kScaleFilterLinear},  // equal heights
      {640, 480, 640, 480, kScaleFilterBilinear, kScaleFilterPoint},   // and equal widths
      {640, 480, 320, 160, kScaleFilterBilinear, kScaleFilterLinear},  // 3:1 rows
      {960, 480, 320, 480, kScaleFilterBilinear, kScaleFilterPoint},   // 3:1 columns, rows equal
      {640, 1, 320, 7, kScaleFilterBilinear, kScaleFilterLinear},      // one source row
      {1, 480, 7, 100, kScaleFilterBilinear, kScaleFilterPoint},       // one column
      {1, 480, 7, 480, kScaleFilterBilinear, kScaleFilterPoint},
      {1, 480, 7, 100, kScaleFilterLinear, kScaleFilterPoint},
      {-640, -480, 320, 100, kScaleFilterBilinear, kScaleFilterBilinear},  // signs ignored
      {-640, 480, 640, 100, kScaleFilterLinear, kScaleFilterPoint},
      {640, 480, 320, 100, kScaleFilterPoint, kScaleFilterPoint},
      {640, 480, 640, 480, kOutOfRange, kOutOfRange},
  };
  for (const ReduceCase& c : cases) {
    EXPECT_EQ(c.expected, ScaleFilterReduce(c.sw, c.sh, c.dw, c.dh, c.requested))
        << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " mode " << c.requested;
  }
}

struct SlopeCase {
  int sw, sh, dw, dh;
  FilterMode mode;
  int x, y, dx, dy;
};

// Point starts at half a step: 640 to 480 steps by 87381 and starts at 43690. Bilinear moves that
// back by half a pixel, to 10922. When growing 480 to 640 it uses (480 * 65536 - 65537) / 639 =
// 49126, so the last position stays below 479 and its right neighbour is still inside the row.
TEST(ScaleSlope, StartsAndStepsPerMode) {
  const SlopeCase cases[] = {
      {640, 100, 480, 100, kScaleFilterPoint, 43690, 32768, 87381, 65536},
      {640, 100, 480, 100, kScaleFilterBilinear, 10922, 0, 87381, 65536},
      {640, 100, 480, 100, kScaleFilterLinear, 10922, 32768, 87381, 65536},
      {640, 100, 480, 100, kScaleFilterBox, 0, 0, 87381, 65536},
      {-640, 100, 480, 100, kScaleFilterPoint, 41899189, 32768, -87381, 65536},
      {480, 480, 640, 640, kScaleFilterBilinear, 0, 0, 49126, 49126},
      {200, 200, 100, 100, kScaleFilterPoint, 65536, 65536, 131072, 131072},
      {200, 200, 100, 100, kScaleFilterBilinear, 32768, 32768, 131072, 131072},
      // One destination pixel from a source of 32768 or more: an unscaled step.
      {40000, 40000, 1, 1, kScaleFilterPoint, 32768, 32768, 65536, 65536},
      {32767, 32767, 1, 1, kScaleFilterPoint, 1073709056, 1073709056, 2147418112, 2147418112},
      // Mirrored: the one pixel samples the rightmost column, with a step that fits.
      {-32768, 1, 1, 1, kScaleFilterPoint, 2147450880, 32768, -65536, 65536},
      // Other values are point sampling.
      {640, 100, 480, 100, static_cast<FilterMode>(9), 43690, 32768, 87381, 65536},
  };
  for (const SlopeCase& c : cases) {
    // No row expects -1, so an output the call leaves unwritten fails the comparison.
    int x = -1, y = -1, dx = -1, dy = -1;
    ScaleSlope(c.sw, c.sh, c.dw, c.dh, c.mode, &x, &y, &dx, &dy);
    EXPECT_EQ(c.x, x) << c.sw << " -> " << c.dw << " mode " << c.mode;
    EXPECT_EQ(c.y, y) << c.sh << " -> " << c.dh << " mode " << c.mode;
    EXPECT_EQ(c.dx, dx) << c.sw << " -> " << c.dw << " mode " << c.mode;
    EXPECT_EQ(c.dy, dy) << c.sh << " -> " << c.dh << " mode " << c.mode;
  }
}

TEST(ScaleSlope, MirroredWalkCoversTheRowRightToLeft) {
  int x, y, dx, dy;
  ScaleSlope(-640, 1, 480, 1, kScaleFilterPoint, &x, &y, &dx, &dy);
  EXPECT_EQ(639, x >> 16);
  // The 480th pixel lands on 41899189 - 479 * 87381 = 43690, still inside column 0. A slightly
  // larger step could run past the left edge.
  EXPECT_EQ(0, (x + 479 * dx) >> 16);
}

// Each pattern is matched against the text printed on death, so rewording a condition in
// ScaleSlope breaks this test even if the check still fires.
TEST(ScaleSlopeDeathTest, AssertsItsPreconditions) {
  int x, y, dx, dy;
  EXPECT_DEATH(ScaleSlope(0, 1, 1, 1, kScaleFilterPoint, &x, &y, &dx, &dy), "src_width != 0");
  EXPECT_DEATH(ScaleSlope(1, 0, 1, 1, kScaleFilterPoint, &x, &y, &dx, &dy), "src_height != 0");
  EXPECT_DEATH(ScaleSlope(1, 1, 0, 1, kScaleFilterPoint, &x, &y, &dx, &dy), "dst_width > 0");
  EXPECT_DEATH(ScaleSlope(1, 1, 1, -1, kScaleFilterPoint, &x, &y, &dx, &dy), "dst_height > 0");
  EXPECT_DEATH(ScaleSlope(1, 1, 1, 1, kScaleFilterPoint, nullptr, &y, &dx, &dy), "x != NULL");
  EXPECT_DEATH(ScaleSlope(1, 1, 1, 1, kScaleFilterPoint, &x, &y, &dx, nullptr), "dy != NULL");
}

TEST(FixedDiv, TruncatesTowardZero) {
  struct {
    // The rows with negative operands separate truncation from flooring: -65536 / 3 gives -21845,
    // where flooring would give -21846.
    int num, div, q, q1;
  } cases[] = {{640, 480, 87381, 87426}, {480, 640, 49152, 49126}, {-1, 3, -21845, -65536},
               {32767, 1, 2147418112, 0}, {7, -2, -229376, -131071}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.q, FixedDiv_C(c.num, c.div)) << c.num << " / " << c.div;
    // FixedDiv1 divides by div - 1, so a divisor of 1 would divide by zero. The q1 of 0 in that
    // row is only a filler.
    if (c.div != 1) {
      EXPECT_EQ(c.q1, FixedDiv1_C(c.num, c.div)) << c.num << " / " << c.div;
    }
#if TARVEX_HAS_X86
    EXPECT_EQ(FixedDiv_C(c.num, c.div), FixedDiv_X86(c.num, c.div));
    if (c.div != 1) {
      EXPECT_EQ(FixedDiv1_C(c.num, c.div), FixedDiv1_X86(c.num, c.div));
    }
#endif
  }
#if TARVEX_HAS_X86
  // A quotient beyond 32 bits does not fault; it is truncated like the portable form.
  EXPECT_EQ(FixedDiv_C(65536, 1), FixedDiv_X86(65536, 1));
#endif
}

}  // namespace
