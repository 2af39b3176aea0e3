// ARGBToI420: the arithmetic, odd sizes, flips, refusals, and equality under every flag mask.
#include <gtest/gtest.h>
#include <limits.h>

#include <random>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex;  // NOLINT

// Checks ARGBToI420 against fixed colours, a scalar model of the arithmetic, and its handling of
// flips, bad arguments and padded strides. Most tests send an image through Convert, which calls
// the library, and compare the planes with those Expected computes pixel by pixel. Both return
// planes of the same packed layout, so whole data buffers can be compared. The CPU flag mask is
// shared state: the tests that loop over kMasks set it before each conversion, and the fixture
// resets it after each test.
constexpr auto& kMasks = tarvex_test::kFlagMasks;

class ArgbToI420 : public ::testing::Test {
 protected:
  // -1 has every bit set, so no feature stays masked off for the next test after a loop over
  // kMasks ends on a narrower mask.
  void TearDown() override { MaskCpuFlags(-1); }
};

// I420 planes with rows end to end (strides equal to the widths).
using I420 = tarvex_test::TestImage<uint8_t>;
I420 PackedI420(int w, int h) { return I420(w, h, 1, 1, tarvex_test::ChromaPlanes::kSeparate, 0); }

// The conversion written out from the arithmetic, independent of the library's kernels.
I420 Expected(const std::vector<uint8_t>& argb, int w, int h) {
  // Chroma sizes round up: a 3x3 image has 2x2 chroma samples, so the last odd column and row
  // still get one.
  const int cw = (w + 1) / 2, ch = (h + 1) / 2;
  I420 out = PackedI420(w, h);
  // Bytes are stored B, G, R, A, so c = 2 is red, and no caller asks for alpha. The index has no
  // room for row padding: argb must hold exactly w * 4 bytes per row.
  auto px = [&](int x, int y, int c) { return static_cast<int>(argb[(y * w + x) * 4 + c]); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // 4224 is 16 * 256 + 128, the black level plus half a unit for rounding. White gives 220 *
      // 255 + 4224 = 60324, and 60324 >> 8 is 235, so the cast never truncates.
      out.y.at(x, y) = static_cast<uint8_t>(
          (66 * px(x, y, 2) + 129 * px(x, y, 1) + 25 * px(x, y, 0) + 4224) >> 8);
    }
  }
  for (int j = 0; j < ch; ++j) {
    // With an odd height the last row is paired with itself, and (p + p + 1) >> 1 is p, so its
    // values pass through unchanged.
    const int y0 = 2 * j, y1 = 2 * j + 1 < h ? 2 * j + 1 : 2 * j;
    for (int i = 0; i < cw; ++i) {
      const int x0 = 2 * i;
      int c[3];
      for (int k = 0; k < 3; ++k) {
        const int a = (px(x0, y0, k) + px(x0, y1, k) + 1) >> 1;
        if (x0 + 1 < w) {
          const int b = (px(x0 + 1, y0, k) + px(x0 + 1, y1, k) + 1) >> 1;
          c[k] = (a + b + 1) >> 1;
        } else {
          // The last column of an odd width has no right neighbour, so its vertical average is
          // used alone.
          c[k] = a;
        }
      }
      const int b = c[0], g = c[1], r = c[2];
      // The weights of each formula add up to zero, so any grey gives exactly 32768 >> 8 = 128.
      // The offset also keeps the sum positive: the extremes are 4208 >> 8 = 16 and 61328 >> 8 =
      // 239.
      out.u.at(i, j) = static_cast<uint8_t>((112 * b - 74 * g - 38 * r + 32768) >> 8);
      out.v.at(i, j) = static_cast<uint8_t>((112 * r - 94 * g - 18 * b + 32768) >> 8);
    }
  }
  return out;
}

// h sizes the planes while height_arg goes to the library, which lets a caller pass -h for a flip.
I420 Convert(const std::vector<uint8_t>& argb, int w, int h, int height_arg) {
  I420 out = PackedI420(w, h);
  EXPECT_EQ(0, ARGBToI420(argb.data(), w * 4, out.y.row(0), out.y.stride, out.u.row(0),
                          out.u.stride, out.v.row(0), out.v.stride, w, height_arg));
  return out;
}

std::vector<uint8_t> Random(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> v(static_cast<size_t>(w) * h * 4);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

TEST_F(ArgbToI420, ReferenceColours) {
  struct {
    uint8_t r, g, b, y, u, v;
  } colours[] = {{255, 255, 255, 235, 128, 128}, {0, 0, 0, 16, 128, 128},
                 {255, 0, 0, 82, 90, 239},       {0, 255, 0, 144, 54, 34},
                 {0, 0, 255, 41, 239, 110}};
  for (int mask : kMasks) {
    MaskCpuFlags(mask);
    for (const auto& c : colours) {
      for (int size : {1, 2, 33}) {
        std::vector<uint8_t> argb;
        // Alpha is 77 in each pixel, a value that must not influence any plane.
        for (int i = 0; i < size * size; ++i) argb.insert(argb.end(), {c.b, c.g, c.r, 77});
        I420 got = Convert(argb, size, size, size);
        // For size 33 this is 16, the corner chroma sample built from a single pixel; for size 1
        // it is 0. The image is one flat colour, so averaging must leave it unchanged everywhere.
        const int last = (size + 1) / 2 - 1;
        EXPECT_EQ(c.y, got.y.at(0, 0)) << "mask " << mask << " size " << size;
        EXPECT_EQ(c.y, got.y.at(size - 1, size - 1));
        EXPECT_EQ(c.u, got.u.at(last, last));
        EXPECT_EQ(c.v, got.v.at(last, last));
      }
    }
  }
}

TEST_F(ArgbToI420, VerticalThenHorizontalRounding) {
  // B values 0, 0 over 0, 1: a = 0, b = 1, then (0 + 1 + 1) >> 1 = 1; a four-way mean gives 0.
  std::vector<uint8_t> argb = {0, 0, 0, 0, 0, 0, 0, 0,   // row 0
                               0, 0, 0, 0, 1, 0, 0, 0};  // row 1
  I420 got = Convert(argb, 2, 2, 2);
  EXPECT_EQ((112 * 1 + 32768) >> 8, got.u.at(0, 0));
  // V is the plane that tells the two roundings apart: 32750 >> 8 is 127, while a blue of 0 would
  // give 128. U is 128 either way.
  EXPECT_EQ((-18 * 1 + 32768) >> 8, got.v.at(0, 0));
  EXPECT_EQ(Expected(argb, 2, 2).u.data, got.u.data);
}

TEST_F(ArgbToI420, MatchesTheArithmeticForOddAndEvenSizesUnderEveryMask) {
  const int sizes[][2] = {{1, 1}, {2, 2}, {3, 3}, {5, 2}, {17, 3}, {16, 4}, {31, 7},
                          {32, 2}, {33, 5}, {64, 6}, {97, 9}, {640, 3}};
  for (const auto& s : sizes) {
    const int w = s[0], h = s[1];
    const std::vector<uint8_t> argb = Random(w, h, static_cast<uint32_t>(w * 131 + h));
    // The model does not depend on the CPU mask, so one result per size serves as the reference
    // for every mask.
    const I420 want = Expected(argb, w, h);
    for (int mask : kMasks) {
      MaskCpuFlags(mask);
      I420 got = Convert(argb, w, h, h);
      EXPECT_EQ(want.y.data, got.y.data) << w << "x" << h << " mask " << mask;
      EXPECT_EQ(want.u.data, got.u.data) << w << "x" << h << " mask " << mask;
      EXPECT_EQ(want.v.data, got.v.data) << w << "x" << h << " mask " << mask;
    }
  }
}

TEST_F(ArgbToI420, NegativeHeightReadsBottomUp) {
  const int w = 37, h = 5;
  const std::vector<uint8_t> argb = Random(w, h, 9);
  std::vector<uint8_t> flipped(argb.size());
  for (int y = 0; y < h; ++y) {
    // Row y of the copy is source row h - 1 - y. With five rows, chroma then pairs source rows 4
    // with 3 and 2 with 1, and leaves row 0 alone.
    std::copy(argb.begin() + (h - 1 - y) * w * 4, argb.begin() + (h - y) * w * 4,
              flipped.begin() + y * w * 4);
  }
  const I420 want = Expected(flipped, w, h);
  I420 got = Convert(argb, w, h, -h);
  EXPECT_EQ(want.y.data, got.y.data);
  EXPECT_EQ(want.u.data, got.u.data);
  EXPECT_EQ(want.v.data, got.v.data);
  // Height -1 behaves as 1.
  I420 one = Convert(argb, w, 1, -1);
  EXPECT_EQ(Expected(argb, w, 1).y.data, one.y.data);
}

TEST_F(ArgbToI420, RefusalsWriteNothing) {
  std::vector<uint8_t> argb(4 * 4 * 4, 200);
  // The planes are filled with a marker value and shared by all the cases, so one check after the
  // loop shows whether any refused call wrote to them.
  std::vector<uint8_t> y(16, 0xCD), u(4, 0xCD), v(4, 0xCD);
  struct {
    const uint8_t* src;
    uint8_t *y, *u, *v;
    int w, h;
  } cases[] = {
      {nullptr, y.data(), u.data(), v.data(), 4, 4}, {argb.data(), nullptr, u.data(), v.data(), 4, 4},
      {argb.data(), y.data(), nullptr, v.data(), 4, 4}, {argb.data(), y.data(), u.data(), nullptr, 4, 4},
      {argb.data(), y.data(), u.data(), v.data(), 0, 4}, {argb.data(), y.data(), u.data(), v.data(), -4, 4},
      {argb.data(), y.data(), u.data(), v.data(), 4, 0},
      // |INT_MIN| has no int: refused rather than flipped.
      {argb.data(), y.data(), u.data(), v.data(), 4, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(-1, ARGBToI420(c.src, 16, c.y, 4, c.u, 2, c.v, 2, c.w, c.h));
  }
  for (uint8_t b : y) EXPECT_EQ(0xCD, b);
  for (uint8_t b : u) EXPECT_EQ(0xCD, b);
  for (uint8_t b : v) EXPECT_EQ(0xCD, b);
}

TEST_F(ArgbToI420, StridesLargerThanTheRowLeavePaddingAlone) {
  const int w = 19, h = 4, src_stride = w * 4 + 12, y_stride = w + 5, c_stride = 13;
  std::vector<uint8_t> packed = Random(w, h, 5);
  // Source padding is zero, so a kernel that took the padding after column 18 for a pixel would
  // darken the last samples and miss the expected values.
  std::vector<uint8_t> src(src_stride * h, 0);
  for (int r = 0; r < h; ++r) {
    std::copy(packed.begin() + r * w * 4, packed.begin() + (r + 1) * w * 4,
              src.begin() + r * src_stride);
  }
  std::vector<uint8_t> y(y_stride * h, 0xEE), u(c_stride * 2, 0xEE), v(c_stride * 2, 0xEE);
  ASSERT_EQ(0, ARGBToI420(src.data(), src_stride, y.data(), y_stride, u.data(), c_stride,
                          v.data(), c_stride, w, h));
  const I420 want = Expected(packed, w, h);
  for (int r = 0; r < h; ++r) {
    for (int x = 0; x < y_stride; ++x) {
      EXPECT_EQ(x < w ? want.y.at(x, r) : 0xEE, y[r * y_stride + x]) << r << "," << x;
    }
  }
  for (int r = 0; r < 2; ++r) {
    for (int x = 0; x < c_stride; ++x) {
      // 10 is the chroma width (19 + 1) / 2; the remaining 3 bytes of each 13-byte row must keep
      // their 0xEE fill.
      EXPECT_EQ(x < 10 ? want.u.at(x, r) : 0xEE, u[r * c_stride + x]);
      EXPECT_EQ(x < 10 ? want.v.at(x, r) : 0xEE, v[r * c_stride + x]);
    }
  }
}

}  // namespace
