// ARGBRotate against the turn callers built by hand before it (split into four planes, turn
// each with RotatePlane, merge), under every flag mask; in place; refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/errors.h"
#include "tarvex/planar.h"
#include "tarvex/rotate.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using P8 = TestPlane<uint8_t>;

// An ARGB image as bytes: 4 x width bytes a row, `pad` bytes after each.
P8 RandomArgb(int width, int rows, std::mt19937& rng, int pad = 12) {
  P8 p(4 * width, rows, 4 * width + pad);
  p.Randomize(rng);
  return p;
}

// The composition: four channel planes, each turned by RotatePlane, merged again. `height` may
// be negative (RotatePlane flips each channel the same way).
P8 TurnedByPlanes(const P8& src, int width, int height, int mode) {
  const int rows = height < 0 ? -height : height;
  const bool swap = mode == 90 || mode == 270;
  const int out_w = swap ? rows : width, out_h = swap ? width : rows;
  P8 ch[4], turned[4];
  for (int c = 0; c < 4; ++c) {
    ch[c] = P8(width, rows, width + 1);
    turned[c] = P8(out_w, out_h, out_w + 2);
  }
  // SplitARGBPlane writes R, G, B, A from bytes 2, 1, 0, 3.
  SplitARGBPlane(src.row(0), src.stride, ch[2].row(0), ch[2].stride, ch[1].row(0), ch[1].stride,
                 ch[0].row(0), ch[0].stride, ch[3].row(0), ch[3].stride, width, rows);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(RotatePlane(ch[c].row(0), ch[c].stride, turned[c].row(0), turned[c].stride, width,
                          height, mode),
              0);
  }
  P8 out(4 * out_w, out_h, 4 * out_w + 8);
  MergeARGBPlane(turned[2].row(0), turned[2].stride, turned[1].row(0), turned[1].stride,
                 turned[0].row(0), turned[0].stride, turned[3].row(0), turned[3].stride,
                 out.row(0), out.stride, out_w, out_h);
  return out;
}

class ARGBRotateTest : public ::testing::Test {
 protected:
  void TearDown() override { MaskCpuFlags(-1); }
};

TEST_F(ARGBRotateTest, WorkedExampleTurnsWholePixels) {
  // 3 x 2 pixels numbered 1..6, each pixel's bytes (n, 10 + n, 20 + n, 30 + n).
  P8 src(12, 2, 12);
  for (int i = 0; i < 6; ++i) {
    for (int b = 0; b < 4; ++b) {
      src.at(4 * (i % 3) + b, i / 3) = static_cast<uint8_t>(10 * b + i + 1);
    }
  }
  const struct {
    int mode, width;
    std::vector<int> order;  // pixel numbers of the destination, row by row
  } turns[] = {{90, 2, {4, 1, 5, 2, 6, 3}},
               {180, 3, {6, 5, 4, 3, 2, 1}},
               {270, 2, {3, 6, 2, 5, 1, 4}}};
  for (const auto& t : turns) {
    std::vector<uint8_t> dst(24, 0);
    ASSERT_EQ(ARGBRotate(src.row(0), 12, dst.data(), 4 * t.width, 3, 2, t.mode), 0);
    for (int i = 0; i < 6; ++i) {
      for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(dst[4 * i + b], 10 * b + t.order[i]) << t.mode << " pixel " << i;
      }
    }
  }
}

// Widths and heights around the 4- and 8-pixel blocks and the 8-row strips, upright and
// flipped, under every mask: the bytes of the four-plane composition, and nothing written
// outside the destination rows.
TEST_F(ARGBRotateTest, EqualsTheFourPlaneTurnUnderEveryMask) {
  std::mt19937 rng(21);
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    for (int w : {1, 3, 4, 5, 8, 9, 17, 33}) {
      for (int h : {1, 2, 7, 8, 9, 19, -1, -9}) {
        const int rows = h < 0 ? -h : h;
        const P8 src = RandomArgb(w, rows, rng);
        for (int mode : {0, 90, 180, 270}) {
          SCOPED_TRACE("mask " + std::to_string(mask) + " " + std::to_string(w) + "x" +
                       std::to_string(h) + " mode " + std::to_string(mode));
          const P8 want = TurnedByPlanes(src, w, h, mode);
          P8 got(want.width, want.rows, want.stride);
          ASSERT_EQ(ARGBRotate(src.row(0), src.stride, got.row(0), got.stride, w, h, mode), 0);
          ASSERT_EQ(got, want);
        }
      }
    }
  }
}

TEST_F(ARGBRotateTest, HalfTurnInPlaceWithAnOddHeight) {
  std::mt19937 rng(22);
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    for (int w : {3, 8, 13}) {
      P8 image = RandomArgb(w, 7, rng);
      const P8 want = TurnedByPlanes(image, w, 7, 180);
      ASSERT_EQ(ARGBRotate(image.row(0), image.stride, image.row(0), image.stride, w, 7, 180), 0);
      for (int r = 0; r < 7; ++r) {
        ASSERT_EQ(memcmp(image.row(r), want.row(r), 4 * w), 0) << "mask " << mask << " row " << r;
      }
    }
  }
}

// One row or one column never steps, so a stride of INT_MIN there is accepted and unused.
TEST_F(ARGBRotateTest, OneRowTurnsWithAnyStride) {
  const uint8_t src[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t dst[8] = {};
  ASSERT_EQ(ARGBRotate(src, INT_MIN, dst, 4, 2, 1, 90), 0);
  EXPECT_EQ(memcmp(dst, src, 8), 0);
  ASSERT_EQ(ARGBRotate(src, 4, dst, INT_MIN, 1, 2, 270), 0);
  EXPECT_EQ(memcmp(dst, src, 8), 0);
}

TEST_F(ARGBRotateTest, RefusalsRecordTheirReasonAndWriteNothing) {
  std::vector<uint8_t> src(4 * 16 * 16, 7), dst(4 * 16 * 16, 0xA5);
  const struct {
    const char* what;
    const uint8_t* s;
    uint8_t* d;
    int w, h, mode, reason;
  } cases[] = {
      {"null source", nullptr, dst.data(), 4, 4, 90, kTarvexErrorNullPointer},
      {"null destination", src.data(), nullptr, 4, 4, 90, kTarvexErrorNullPointer},
      {"width 0", src.data(), dst.data(), 0, 4, 90, kTarvexErrorSize},
      {"height 0", src.data(), dst.data(), 4, 0, 0, kTarvexErrorSize},
      {"height INT_MIN", src.data(), dst.data(), 4, INT_MIN, 180, kTarvexErrorSize},
      {"mode 45", src.data(), dst.data(), 4, 4, 45, kTarvexErrorMode},
      {"mode -90", src.data(), dst.data(), 4, 4, -90, kTarvexErrorMode},
      // Rows past INT_MAX bytes: the source's, and the turned destination's.
      {"width INT_MAX / 4 + 1", src.data(), dst.data(), INT_MAX / 4 + 1, 1, 0, kTarvexErrorSize},
      {"height INT_MAX / 4 + 1 turned", src.data(), dst.data(), 1, INT_MAX / 4 + 1, 90,
       kTarvexErrorSize},
      {"height -(INT_MAX / 4 + 1) turned", src.data(), dst.data(), 1, -(INT_MAX / 4 + 1), 270,
       kTarvexErrorSize},
  };
  for (const auto& c : cases) {
    TarvexClearError();
    EXPECT_EQ(ARGBRotate(c.s, 64, c.d, 64, c.w, c.h, c.mode), -1) << c.what;
    EXPECT_EQ(TarvexLastError(), c.reason) << c.what;
  }
  // A stride of INT_MIN cannot be walked backwards (it has no negation).
  const struct {
    int src_stride, dst_stride, h, mode;
  } strides[] = {{INT_MIN, 16, 2, 90}, {INT_MIN, 16, -2, 0}, {16, INT_MIN, 2, 270}};
  for (const auto& s : strides) {
    TarvexClearError();
    EXPECT_EQ(ARGBRotate(src.data(), s.src_stride, dst.data(), s.dst_stride, 2, s.h, s.mode), -1)
        << s.mode;
    EXPECT_EQ(TarvexLastError(), kTarvexErrorStride) << s.mode;
  }
  for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
}

}  // namespace
}  // namespace tarvex_test
