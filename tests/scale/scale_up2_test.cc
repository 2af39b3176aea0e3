// Plane enlargement by two: the six drivers under every flag mask, against values computed here
// from the 3:1 weights, plus the driver and kernel assertions and the single-row 16-bit blend.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT

constexpr auto& kMasks = tarvex_test::kFlagMasks;

class ScaleUp2 : public ::testing::Test {
 protected:
  // The mask set by MaskCpuFlags outlasts the call, and each test leaves the last one of its loop
  // in force. Passing -1, with every bit set, lifts it so the next test does not inherit a
  // narrowed flag set.
  void TearDown() override { MaskCpuFlags(-1); }
};

// Argument order is source width and height, destination width and height, source and destination
// stride, then the pointers. Strides count samples of T, not bytes, and may be negative.
template <typename T>
using Driver = void (*)(int, int, int, int, int, int, const T*, T*);

template <typename T>
using Image = tarvex_test::FramedPlane<T>;

// The nearest source sample of destination sample i and the one a half pixel further on its
// side; at an edge (and, for columns, at the last sample of an odd width) both are the same.
struct Taps {
  // near carries weight 3 and far weight 1 along an axis.
  int near, far;
};
// For dst_width 5 the pairs are {0,0}, {0,1}, {1,0}, {1,2}, {2,2}. The last column of an even
// width needs the edge case too, since its far sample would lie past the source row.
Taps ColumnTaps(int j, int dst_width) {
  const int near = j / 2;
  if (j == 0 || j == dst_width - 1) return {near, near};
  return {near, (j & 1) ? near + 1 : near - 1};
}
// Takes the source height, not the destination height, because an odd last row is still blended,
// unlike an odd last column. With src_height 2 the pairs are {0,0}, {0,1}, {1,0}, {1,1}, and a
// destination of three rows ends on {1,0}.
Taps RowTaps(int i, int src_height) {
  const int near = i / 2;
  const int far = (i & 1) ? near + 1 : near - 1;
  return {near, (far < 0 || far >= src_height) ? near : far};
}

// Source row of destination row j for the linear drivers: rows point-sampled end to end.
int LinearSourceRow(int j, int src_height, int dst_height) {
  // Handled first because the step below divides by dst_height - 1. Five source rows give row 2,
  // four give row 1.
  if (dst_height == 1) return (src_height - 1) / 2;
  const int64_t dy = (static_cast<int64_t>(src_height - 1) << 16) / (dst_height - 1);
  // Starting at 32767, one unit under a half, rounds to the nearest row with ties going up the
  // image. For 5 to 9 rows dy is 32768, so row 1 lands on 65535 >> 16 = 0 and row 2 on 98303 >> 16
  // = 1.
  return static_cast<int>((32767 + j * dy) >> 16);
}

struct Size {
  int src_width, src_height, dst_width, dst_height;
};

std::string Describe(const Size& s, int mask, bool flipped) {
  return std::to_string(s.src_width) + "x" + std::to_string(s.src_height) + " -> " +
         std::to_string(s.dst_width) + "x" + std::to_string(s.dst_height) + ", mask " +
         std::to_string(mask) + (flipped ? ", negative strides" : "");
}

template <typename T>
void FillRandom(Image<T>& img, int width, int height, uint32_t max_value, std::mt19937& rng) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.at(x, y) = static_cast<T>(rng() % (max_value + 1));
}

// Runs `driver` on a random source and checks every destination sample and every sample
// around the destination.
template <typename T>
void CheckDriver(Driver<T> driver, bool bilinear, uint32_t max_value, const Size& s, int mask,
                 bool flipped, std::mt19937& rng) {
  Image<T> src(s.src_width, s.src_height, 3, flipped);
  Image<T> dst(s.dst_width, s.dst_height, 5, flipped);
  FillRandom(src, s.src_width, s.src_height, max_value, rng);
  // The expected values below are plain arithmetic in this function, so the mask affects only the
  // driver.
  MaskCpuFlags(mask);
  driver(s.src_width, s.src_height, s.dst_width, s.dst_height, src.stride(), dst.stride(),
         src.base(), dst.base());
  for (int i = 0; i < s.dst_height; ++i) {
    for (int j = 0; j < s.dst_width; ++j) {
      const Taps c = ColumnTaps(j, s.dst_width);
      int want;
      if (bilinear) {
        const Taps r = RowTaps(i, s.src_height);
        // The weights sum to 16 and 8 rounds to nearest. Samples promote to int, where even 16 *
        // 65535 + 8 fits. At an edge column near and far coincide and this reduces to a 3:1 blend
        // of the rows; at a corner it returns the sample itself.
        want = (9 * src.at(c.near, r.near) + 3 * src.at(c.far, r.near) +
                3 * src.at(c.near, r.far) + src.at(c.far, r.far) + 8) >> 4;
      } else {
        const int y = LinearSourceRow(i, s.src_height, s.dst_height);
        want = (3 * src.at(c.near, y) + src.at(c.far, y) + 2) >> 2;
      }
      if (dst.at(j, i) != want) {
        ADD_FAILURE() << Describe(s, mask, flipped) << ": sample (" << j << ", " << i << ") is "
                      << dst.at(j, i) << ", expected " << want;
        // One report per case is enough; the check of the surroundings is skipped as well.
        return;
      }
    }
  }
  EXPECT_TRUE(dst.OnlyImageWritten()) << Describe(s, mask, flipped);
}

// Destination widths around the x86 steps (8, 16, 32), odd and even.
const int kWidths[] = {1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 31, 32, 33, 34, 63, 65, 66, 97, 130};

template <typename T>
void SweepLinear(Driver<T> driver, uint32_t max_value) {
  // One fixed-seed generator feeds the whole sweep, so runs repeat exactly, but adding or
  // reordering cases changes the data of those that follow.
  std::mt19937 rng(1234);
  // The linear drivers tie only the widths together, so heights may stay, grow, shrink (6 to 3) or
  // collapse to one row. From a single source row the step is 0 and each output row reads row 0.
  const int heights[][2] = {{5, 5}, {5, 10}, {5, 9}, {5, 1}, {4, 1}, {6, 3}, {1, 4}};
  for (int mask : kMasks) {
    for (int dst_width : kWidths) {
      for (const auto& h : heights) {
        const Size s{(dst_width + 1) / 2, h[0], dst_width, h[1]};
        for (bool flipped : {false, true}) {
          CheckDriver(driver, false, max_value, s, mask, flipped, rng);
        }
      }
    }
  }
}

template <typename T>
void SweepBilinear(Driver<T> driver, uint32_t max_value) {
  std::mt19937 rng(5678);
  // Each pair must satisfy src_height == (dst_height + 1) / 2, or the driver's assertion ends the
  // run. {2, 3} and {5, 9} finish on a blended odd row.
  const int heights[][2] = {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {5, 9}, {5, 10}};
  for (int mask : kMasks) {
    for (int dst_width : kWidths) {
      for (const auto& h : heights) {
        const Size s{(dst_width + 1) / 2, h[0], dst_width, h[1]};
        for (bool flipped : {false, true}) {
          CheckDriver(driver, true, max_value, s, mask, flipped, rng);
        }
      }
    }
  }
}

TEST_F(ScaleUp2, LinearMatchesTheWeights) {
  SweepLinear<uint8_t>(ScalePlaneUp2_Linear, 255);
  // With samples up to 4095 the largest bilinear sum, 16 * 4095 + 8 = 65528, still fits 16
  // unsigned bits; for the full 16-bit range it does not.
  SweepLinear<uint16_t>(ScalePlaneUp2_12_Linear, 4095);
  SweepLinear<uint16_t>(ScalePlaneUp2_16_Linear, 65535);
}

TEST_F(ScaleUp2, BilinearMatchesTheWeights) {
  SweepBilinear<uint8_t>(ScalePlaneUp2_Bilinear, 255);
  SweepBilinear<uint16_t>(ScalePlaneUp2_12_Bilinear, 4095);
  SweepBilinear<uint16_t>(ScalePlaneUp2_16_Bilinear, 65535);
}

// Worked values, the same for every depth and flag mask.
template <typename T>
void CheckWorkedValues(Driver<T> linear, Driver<T> bilinear, const char* depth) {
  for (int mask : kMasks) {
    SCOPED_TRACE(std::string(depth) + ", mask " + std::to_string(mask));
    MaskCpuFlags(mask);
    const T row[2] = {0, 100};
    T out[4];
    linear(2, 1, 4, 1, 2, 4, row, out);
    // The inner samples are (3*0 + 100 + 2) >> 2 = 25 and (3*100 + 0 + 2) >> 2 = 75.
    EXPECT_EQ(std::vector<T>(out, out + 4), (std::vector<T>{0, 25, 75, 100}));
    // The prefilled 7 shows that width 3 writes three samples only. The third is a copy of 100,
    // not the 75 that the even width has there.
    T out3[4] = {7, 7, 7, 7};
    linear(2, 1, 3, 1, 2, 4, row, out3);
    EXPECT_EQ(std::vector<T>(out3, out3 + 4), (std::vector<T>{0, 25, 100, 7}));

    const T square[4] = {0, 100, 100, 200};
    T grid[16];
    bilinear(2, 2, 4, 4, 2, 4, square, grid);
    // Row 1, column 1 is (9*0 + 3*100 + 3*100 + 200 + 8) >> 4 = 50.
    EXPECT_EQ(std::vector<T>(grid, grid + 16),
              (std::vector<T>{0, 25, 75, 100, 25, 50, 100, 125, 75, 100, 150, 175, 100, 125, 175,
                              200}));
    // An odd height: three rows, the fourth untouched.
    T odd[16];
    for (T& v : odd) v = 7;
    bilinear(2, 2, 4, 3, 2, 4, square, odd);
    EXPECT_EQ(std::vector<T>(odd, odd + 16),
              (std::vector<T>{0, 25, 75, 100, 25, 50, 100, 125, 75, 100, 150, 175, 7, 7, 7, 7}));

    // Unchanged height: each source row once, in order (dy = 65536 from 32767).
    T rows[2 * 7];
    // Rows are flat, so the column weights cancel and each output value names the source row it
    // came from. The largest, 60, fits 8 bits.
    for (int y = 0; y < 7; ++y) rows[2 * y] = rows[2 * y + 1] = static_cast<T>(10 * y);
    T tall[4 * 7];
    linear(2, 7, 4, 7, 2, 4, rows, tall);
    for (int y = 0; y < 7; ++y) {
      EXPECT_EQ(std::vector<T>(tall + 4 * y, tall + 4 * y + 4), std::vector<T>(4, 10 * y))
          << "row " << y;
    }
  }
}

TEST_F(ScaleUp2, WorkedValues) {
  CheckWorkedValues<uint8_t>(ScalePlaneUp2_Linear, ScalePlaneUp2_Bilinear, "8-bit");
  CheckWorkedValues<uint16_t>(ScalePlaneUp2_12_Linear, ScalePlaneUp2_12_Bilinear, "12-bit");
  CheckWorkedValues<uint16_t>(ScalePlaneUp2_16_Linear, ScalePlaneUp2_16_Bilinear, "16-bit");
}

TEST_F(ScaleUp2, TwelveBitFullScaleStaysFullScale) {
  // Even 9 * 4095 = 36855 exceeds a signed 16-bit value, so a flat full-scale plane exposes
  // intermediate sums kept too narrow. The 40 x 5 source satisfies the size rules for both widths
  // and both heights below.
  const std::vector<uint16_t> src(40 * 5, 4095);
  std::vector<uint16_t> dst(80 * 10);
  const Driver<uint16_t> drivers[] = {ScalePlaneUp2_12_Linear, ScalePlaneUp2_12_Bilinear};
  for (int mask : kMasks) {
    for (Driver<uint16_t> driver : drivers) {
      for (int dst_width : {79, 80}) {
        for (int dst_height : {9, 10}) {
          // Without clearing, a sample the driver failed to write could still hold 4095 from the
          // previous run.
          std::fill(dst.begin(), dst.end(), 0);
          MaskCpuFlags(mask);
          driver(40, 5, dst_width, dst_height, 40, 80, src.data(), dst.data());
          for (int y = 0; y < dst_height; ++y) {
            for (int x = 0; x < dst_width; ++x) {
              ASSERT_EQ(4095, dst[y * 80 + x]) << (driver == drivers[0] ? "linear" : "bilinear")
                                               << ", mask " << mask << " at " << x << ", " << y;
            }
          }
        }
      }
    }
  }
}

// Upper row of the bilinear blend; an odd last sample is blended like the even ones.
TEST(ScaleRowUp2_16, BlendsTheUpperRow) {
  const uint16_t src[6] = {0, 100, 200, 100, 200, 300};  // two rows, stride 3
  uint16_t dst[5] = {7, 7, 7, 7, 7};
  // Outputs 2k and 2k + 1 both lie between source samples k and k + 1, with no edge copy at the
  // start. Width 3 therefore already reads the third sample of each source row.
  ScaleRowUp2_16_C(src, 3, dst, 3);
  // (9*0 + 3*100 + 3*100 + 200 + 8) >> 4, (3*0 + 9*100 + 100 + 3*200 + 8) >> 4,
  // (9*100 + 3*200 + 3*200 + 300 + 8) >> 4.
  EXPECT_EQ(std::vector<uint16_t>(dst, dst + 5), (std::vector<uint16_t>{50, 100, 150, 7, 7}));
  ScaleRowUp2_16_C(src, 3, dst, 4);
  // Column 3: (3*100 + 9*200 + 200 + 3*300 + 8) >> 4 = 200.
  EXPECT_EQ(std::vector<uint16_t>(dst, dst + 5), (std::vector<uint16_t>{50, 100, 150, 200, 7}));
  // Full-scale 16-bit samples do not overflow.
  const uint16_t white[6] = {65535, 65535, 65535, 65535, 65535, 65535};
  // The sum reaches 16 * 65535 + 8 = 1048568, which needs more than 16 bits before the shift.
  ScaleRowUp2_16_C(white, 3, dst, 3);
  EXPECT_EQ(std::vector<uint16_t>(dst, dst + 3), (std::vector<uint16_t>(3, 65535)));
}

TEST(ScaleRowUp2, WholeRowFormsWriteNothingAtWidthZero) {
  const uint8_t src8[2] = {1, 2};
  const uint16_t src16[2] = {1, 2};
  uint8_t dst8[4] = {7, 7, 7, 7};
  uint16_t dst16[4] = {7, 7, 7, 7};
  // These forms accept any width, and at zero the edge samples must not be written either. The
  // stride of 2 keeps both bilinear output rows inside the four-element arrays.
  ScaleRowUp2_Linear_Any_C(src8, dst8, 0);
  ScaleRowUp2_Bilinear_Any_C(src8, 1, dst8, 2, 0);
  ScaleRowUp2_Linear_16_Any_C(src16, dst16, 0);
  ScaleRowUp2_Bilinear_16_Any_C(src16, 1, dst16, 2, 0);
#if TARVEX_HAS_X86
  ScaleRowUp2_Linear_Any_AVX2(src8, dst8, 0);
  ScaleRowUp2_Bilinear_Any_SSE2(src8, 1, dst8, 2, 0);
  ScaleRowUp2_Linear_12_Any_SSSE3(src16, dst16, 0);
  ScaleRowUp2_Bilinear_16_Any_SSSE3(src16, 1, dst16, 2, 0);
#endif
  EXPECT_EQ(std::vector<uint8_t>(dst8, dst8 + 4), std::vector<uint8_t>(4, 7));
  EXPECT_EQ(std::vector<uint16_t>(dst16, dst16 + 4), std::vector<uint16_t>(4, 7));
}

// The assertion texts, as regular expressions.
const char kWidthRule[] = "src_width == \\(\\(dst_width \\+ 1\\) / 2\\)";
const char kHeightRule[] = "src_height == \\(\\(dst_height \\+ 1\\) / 2\\)";
// Parentheses and plus signs are escaped because EXPECT_DEATH matches a regular expression. The
// strings follow the wording of the asserted conditions, so rewording a condition means changing
// them here.
const char kEvenRule[] = "\\(dst_width % 2 == 0\\) && \\(dst_width >= 0\\)";

TEST(ScaleUp2DeathTest, DriversAssertTheirSizes) {
  // Each call dies in a child process, so the test carries on afterwards; the library must be
  // built with assertions active. The last three calls use valid widths so that the height rule is
  // the one that fires: 4 rows need 2, 5 rows need 3.
  uint8_t s8[64] = {}, d8[64];
  uint16_t s16[64] = {}, d16[64];
  EXPECT_DEATH(ScalePlaneUp2_Linear(3, 1, 4, 1, 3, 4, s8, d8), kWidthRule);
  EXPECT_DEATH(ScalePlaneUp2_12_Linear(1, 1, 4, 1, 3, 4, s16, d16), kWidthRule);
  EXPECT_DEATH(ScalePlaneUp2_16_Linear(2, 1, 5, 1, 3, 5, s16, d16), kWidthRule);
  EXPECT_DEATH(ScalePlaneUp2_Bilinear(3, 2, 4, 4, 3, 4, s8, d8), kWidthRule);
  EXPECT_DEATH(ScalePlaneUp2_12_Bilinear(3, 2, 4, 4, 3, 4, s16, d16), kWidthRule);
  EXPECT_DEATH(ScalePlaneUp2_16_Bilinear(3, 2, 4, 4, 3, 4, s16, d16), kWidthRule);
  EXPECT_DEATH(ScalePlaneUp2_Bilinear(2, 3, 4, 4, 2, 4, s8, d8), kHeightRule);
  EXPECT_DEATH(ScalePlaneUp2_12_Bilinear(2, 1, 4, 4, 2, 4, s16, d16), kHeightRule);
  EXPECT_DEATH(ScalePlaneUp2_16_Bilinear(2, 2, 4, 5, 2, 4, s16, d16), kHeightRule);
}

TEST(ScaleUp2DeathTest, InnerKernelsTakeEvenWidths) {
  uint8_t s8[64] = {}, d8[64];
  uint16_t s16[64] = {}, d16[64];
  // Widths 3 and 5 break the evenness half of the rule, -2 only the sign half, and -1 both, since
  // -1 % 2 is -1 in C++.
  EXPECT_DEATH(ScaleRowUp2_Linear_C(s8, d8, 3), kEvenRule);
  EXPECT_DEATH(ScaleRowUp2_Linear_16_C(s16, d16, -2), kEvenRule);
  EXPECT_DEATH(ScaleRowUp2_Bilinear_C(s8, 8, d8, 8, 5), kEvenRule);
  EXPECT_DEATH(ScaleRowUp2_Bilinear_16_C(s16, 8, d16, 8, -1), kEvenRule);
}

}  // namespace
