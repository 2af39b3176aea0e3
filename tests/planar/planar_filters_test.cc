// Neighbourhood filters: worked values, the blur against a direct box average, the mended
// geometries and refusals.
#include <gtest/gtest.h>
#include <string.h>

#include <random>
#include <vector>

#include "core/cpu_probe.h"
#include "harness/guarded_buffer.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

// Checks the planar filters (cumulative sums, box blur, Sobel, Gauss, affine sampling and sample
// scaling) by comparing their output with hand-worked numbers or with slow models written out
// here. The blur has two models: DirectBlur sums the box itself and matches the reference kernels,
// while IntegralBlur goes through an integral image and picks the averaging kernel that the mask
// would use. The CPU feature mask is process-wide state, so tests that narrow it set it back to -1
// when they finish. Refusal tests fill the destination with the canary byte below and expect it
// back unchanged after a return of -1.
constexpr uint8_t kCanary = 0xA5;

// With just kFeatureReady left in the mask, the drivers fall back to their C kernels, whose
// averages DirectBlur reproduces exactly. An SSE2 average may differ from them by 1, so an exact
// comparison needs this fixture.
class ReferenceKernels : public ::testing::Test {
 protected:
  void SetUp() override { MaskCpuFlags(kFeatureReady); }
  // The mask outlives a test, so leaving it narrowed would make later tests run the C kernels
  // alone.
  void TearDown() override { MaskCpuFlags(-1); }
};

TEST(CumulativeSum, TwoByTwoOnesAndWrappingSums) {
  const std::vector<uint8_t> ones(16, 1);
  // Strides of the sums count int32 elements, not bytes. The -7 fill shows whether the spare ninth
  // element of a row is ever written.
  std::vector<int32_t> sums(2 * 9, -7);  // stride 9: one spare element a row
  ASSERT_EQ(ARGBComputeCumulativeSum(ones.data(), 8, sums.data(), 9, 2, 2), 0);
  // Each entry is the sum of its channel over the rectangle from the top left pixel to this one,
  // so the last pixel of a 2 x 2 image of ones holds 4.
  const int32_t want[18] = {1, 1, 1, 1, 2, 2, 2, 2, -7, 2, 2, 2, 2, 4, 4, 4, 4, -7};
  EXPECT_EQ(memcmp(sums.data(), want, sizeof(want)), 0);
  EXPECT_EQ(ARGBComputeCumulativeSum(ones.data(), 8, sums.data(), 7, 2, 2), -1);  // stride < 8

  // Running totals wrap past 2^32; a box's four-corner difference stays exact.
  const uint8_t px[4] = {255, 255, 255, 255};
  // Each channel adds its 255 to the total of the row above: -1 + 255 = 254, and 0x7FFFFFFF + 255
  // = 0x800000FE, which is negative as an int32.
  const int32_t previous[4] = {-1, -1, 0x7FFFFFFF, 0};
  int32_t row[4];
  ComputeCumulativeSumRow_C(px, row, previous, 1);
  EXPECT_EQ(row[0], 254);
  EXPECT_EQ(row[2], static_cast<int32_t>(0x800000FEu));
  const uint32_t base = 0xFFFFFF00u;
  // The first four entries are the left corners and the last four the right ones. Per channel the
  // box sum is (base + 415) - (base + 5) - (base + 10) + base = 400, although base + 415 has
  // wrapped round to 159.
  const uint32_t top[8] = {base, base, base, base, base + 10, base + 10, base + 10, base + 10};
  const uint32_t bottom[8] = {base + 5, base + 5, base + 5, base + 5, base + 415, base + 415,
                              base + 415, base + 415};
  uint8_t average[4];
  // The first 4 is the distance in elements from left to right corner, the second is the box area
  // and the 1 is the pixel count, so 400 / 4 gives 100.
  CumulativeSumToAverageRow_C(reinterpret_cast<const int32_t*>(top),
                              reinterpret_cast<const int32_t*>(bottom), 4, 4, average, 1);
  EXPECT_EQ(average[0], 100);
  EXPECT_EQ(average[3], 100);
}

// The blur by its definition: the box over source rows top + 1 .. bottom and columns
// max(x - r, 1) .. min(x + r, width - 1), truncated.
std::vector<uint8_t> DirectBlur(const std::vector<uint8_t>& src, int width, int rows, int r) {
  std::vector<uint8_t> out(src.size());
  for (int y = 0; y < rows; ++y) {
    // The row at top is excluded, because an integral image subtracts it. With the clamp at 0,
    // source row 0 never enters a box: for y = 0 and r = 1 the box is row 1 alone.
    const int top = y - r - 1 > 0 ? y - r - 1 : 0;
    const int bottom = y + r < rows - 1 ? y + r : rows - 1;
    for (int x = 0; x < width; ++x) {
      // Column 0 is left out for the same reason as row 0. With width 8 and r = 1, pixel 0
      // averages column 1 alone.
      const int left = x - r > 1 ? x - r : 1;
      const int right = x + r < width - 1 ? x + r : width - 1;
      // The height is bottom - top, without + 1, as top lies outside the box. It stays above zero
      // only if the image has two rows or more and r is at least 1.
      const int area = (right - left + 1) * (bottom - top);
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int yy = top + 1; yy <= bottom; ++yy) {
          for (int xx = left; xx <= right; ++xx) sum += src[(yy * width + xx) * 4 + c];
        }
        // The cast to float comes before the truncation and matters: 49 * (1.0 / 49) falls just
        // below 1 in double and would truncate to 0, but rounds to 1.0f first.
        out[(y * width + x) * 4 + c] =
            static_cast<uint8_t>(static_cast<float>(sum * (1.0 / area)));
      }
    }
  }
  return out;
}

TEST_F(ReferenceKernels, BlurIsTheBoxAverageThroughTheRing) {
  std::mt19937 rng(11);
  for (int width : {8, 13}) {
    for (int rows : {2, 5, 9}) {
      for (int radius : {1, 2, 3}) {
        std::vector<uint8_t> src(width * rows * 4);
        for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
        // The work buffer is a ring of 2 * radius + 2 rows of int32, four per pixel. Radius 1 at
        // width 8 takes 4 rows of 32 elements.
        std::vector<int32_t> work((2 * radius + 2) * width * 4);
        std::vector<uint8_t> out(src.size());
        ASSERT_EQ(ARGBBlur(src.data(), width * 4, out.data(), width * 4, work.data(), width * 4,
                           width, rows, radius),
                  0);
        // The blur limits its radius to the row count, so radius 3 on 2 rows acts as 2. The model
        // has to be given the reduced value, since the box also narrows sideways. The limit from
        // the width does not bite here: width 8 still allows radius 3.
        const int r = radius > rows ? rows : radius;
        EXPECT_EQ(out, DirectBlur(src, width, rows, r))
            << width << "x" << rows << " radius " << radius;
      }
    }
  }
}

TEST_F(ReferenceKernels, BlurOfUniformImageAndClampedRadius) {
  const int width = 8, rows = 6;
  std::vector<uint8_t> src(width * rows * 4);
  // The four channels hold 37, 87, 137 and 187, so a mix-up of channels would show as well as a
  // wrong average.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(37 + (i % 4) * 50);
  std::vector<int32_t> work(12 * width * 4);
  std::vector<uint8_t> out(src.size()), out3(src.size());
  // The unclamped radius 5 needs 2 * 5 + 2 = 12 ring rows, which is what work holds.
  ASSERT_EQ(ARGBBlur(src.data(), 32, out.data(), 32, work.data(), 32, width, rows, 5), 0);
  EXPECT_EQ(out, src);
  // On an 8-pixel-wide image radius 5 is radius 3.
  for (uint8_t& b : src) b = static_cast<uint8_t>(rand());
  ASSERT_EQ(ARGBBlur(src.data(), 32, out.data(), 32, work.data(), 32, width, rows, 5), 0);
  // The width limits the radius to 8 / 2 - 1 = 3, while 6 rows would have allowed 5, so both calls
  // must use the same box.
  ASSERT_EQ(ARGBBlur(src.data(), 32, out3.data(), 32, work.data(), 32, width, rows, 3), 0);
  EXPECT_EQ(out, out3);
}

TEST(Blur, RefusesGeometriesWithoutABox) {
  std::vector<uint8_t> src(16 * 4 * 4, 9), dst(src.size(), kCanary);
  std::vector<int32_t> work(64 * 16 * 4, 0);
  struct Case {
    const char* what;
    int width, height, radius, stride32;
    bool null_work;
  } cases[] = {{"3 wide", 3, 4, 5, 64, false},     {"radius 0", 16, 4, 0, 64, false},
               {"one row", 16, 1, 2, 64, false},   {"one row flipped", 16, -1, 2, 64, false},
               {"null work", 16, 4, 2, 64, true},  {"short stride", 16, 4, 2, 63, false},
               {"height 0", 16, 0, 2, 64, false}};
  // In the first case the width limit is 3 / 2 - 1 = 0, which leaves no radius at all. The short
  // stride is one element under the 16 * 4 = 64 that a row of sums needs.
  for (const Case& c : cases) {
    EXPECT_EQ(ARGBBlur(src.data(), 64, dst.data(), 64, c.null_work ? nullptr : work.data(),
                       c.stride32, c.width, c.height, c.radius),
              -1)
        << c.what;
    EXPECT_EQ(dst, std::vector<uint8_t>(src.size(), kCanary)) << c.what;
  }
  // A box of 4105 x 4105 pixels could sum past 32 bits: refused before a byte is written (one
  // source row serves every row through stride 0).
  const int wide = 4106;
  // 4105 * 4105 * 255 = 4297011375, just above 2^32 = 4294967296, so white pixels are the worst
  // case for this box.
  std::vector<uint8_t> row(wide * 4, 255);
  // Neither limit lowers the radius here: 4106 / 2 - 1 = 2052 and the height is 2052 too. One row
  // of sums would take 16424 elements while work has 4096, so the refusal has to come before any
  // sum is stored.
  EXPECT_EQ(ARGBBlur(row.data(), 0, dst.data(), 0, work.data(), wide * 4, wide, 2052, 2052), -1);
  EXPECT_EQ(dst, std::vector<uint8_t>(src.size(), kCanary));
  EXPECT_EQ(work[0], 0);
}

// A flipped blur reads the source bottom-up; the SSE2 average stays within 1 of the reference.
TEST(Blur, FlipAndEveryMaskWithinOne) {
  const int width = 21, rows = 7;
  std::mt19937 rng(5);
  std::vector<uint8_t> src(width * rows * 4), flipped(src.size());
  for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
  for (int y = 0; y < rows; ++y) {
    // Row y of the copy is row rows - 1 - y of the source. Read bottom-up through a negative
    // height it is the source again, so the upright blur is the expected result.
    memcpy(&flipped[y * width * 4], &src[(rows - 1 - y) * width * 4], width * 4);
  }
  std::vector<int32_t> work(12 * width * 4);
  std::vector<uint8_t> want(src.size()), got(src.size());
  MaskCpuFlags(kFeatureReady);
  ASSERT_EQ(ARGBBlur(src.data(), width * 4, want.data(), width * 4, work.data(), width * 4, width,
                     rows, 2),
            0);
  for (int mask : {static_cast<int>(kFeatureReady), -1}) {
    MaskCpuFlags(mask);
    ASSERT_EQ(ARGBBlur(flipped.data(), width * 4, got.data(), width * 4, work.data(), width * 4,
                       width, -rows, 2),
              0);
    for (size_t i = 0; i < got.size(); ++i) {
      // Under the reference mask the two blurs must agree to the byte; the tolerance of 1 applies
      // to the full mask alone.
      ASSERT_LE(abs(got[i] - want[i]), mask == kFeatureReady ? 0 : 1) << i << " mask " << mask;
    }
  }
  MaskCpuFlags(-1);
}

// The blur by the integral image: every source row's integral row, then each average from the
// two integral rows around its box with the average kernel of the mask (the SSE2 one wherever
// SSE2 is enabled), called per edge pixel and once for the middle run, as the blur calls it.
std::vector<uint8_t> IntegralBlur(const std::vector<uint8_t>& src, int width, int rows, int r,
                                  bool sse2) {
  // The whole image gets integral rows here, not a ring, so any two rows can be paired without
  // regard to the order in which they were made.
  std::vector<int32_t> integral(static_cast<size_t>(rows) * width * 4);
  EXPECT_EQ(ARGBComputeCumulativeSum(src.data(), width * 4, integral.data(), width * 4, width,
                                     rows),
            0);
#if TARVEX_HAS_X86
  auto average = sse2 ? CumulativeSumToAverageRow_SSE2 : CumulativeSumToAverageRow_C;
#else
  static_cast<void>(sse2);
  auto average = CumulativeSumToAverageRow_C;
#endif
  std::vector<uint8_t> out(src.size());
  for (int y = 0; y < rows; ++y) {
    const int top = y - r - 1 > 0 ? y - r - 1 : 0;
    const int bottom = y + r < rows - 1 ? y + r : rows - 1;
    // The row at top is the subtracted corner row, so the box has bottom - top rows and the areas
    // below are column counts times h.
    const int h = bottom - top;
    const int32_t* up = integral.data() + static_cast<size_t>(top) * width * 4;
    const int32_t* low = integral.data() + static_cast<size_t>(bottom) * width * 4;
    uint8_t* dst = out.data() + static_cast<size_t>(y) * width * 4;
    // Pixels 0 to r keep their left corner at column 0 while the right one moves on. Their boxes
    // hold x + r columns: with r = 2, pixel 0 averages columns 1 and 2.
    for (int x = 0; x <= r; ++x) average(up, low, 4 * (x + r), (x + r) * h, dst + 4 * x, 1);
    // From x = r + 1 the box has its full 2r + 1 columns, so one area serves the run. It stops at
    // width - r - 1, where the right corner reaches the last column.
    average(up, low, 4 * (2 * r + 1), (2 * r + 1) * h, dst + 4 * (r + 1), width - 2 * r - 1);
    for (int x = width - r; x < width; ++x) {
      // Now the right corner stays at the last column. With width 8 and r = 2, pixel 7 has left =
      // 4 and averages columns 5 to 7, three of them, against two for pixel 0.
      const int left = x - r - 1;
      average(up + 4 * left, low + 4 * left, 4 * (width - 1 - left), (width - 1 - left) * h,
              dst + 4 * x, 1);
    }
  }
  return out;
}

// The running column sums give the integral image's bytes under every mask (the x86 averages
// are those of the SSE2 integral average, a reciprocal estimate), at radii whose areas fall on
// both sides of that kernel's 16-bit path, and a blur in place equals one into another image.
TEST(Blur, ColumnSumsGiveTheIntegralImageBytesUnderEveryMask) {
  std::mt19937 rng(23);
  // Asked of the machine and not of the mask: a mask can allow SSE2 on a host that lacks it, and
  // then the C average is the one to expect.
  const bool has_sse2 = (tarvex::detail::ProbeCpuFeatures() & kFeatureSse2) != 0;
  struct Size {
    int width, rows, radius;
  } sizes[] = {{64, 40, 5}, {37, 9, 2}, {8, 3, 3}, {50, 30, 9}, {100, 17, 20}, {21, 2, 1}};
  for (const Size& size : sizes) {
    const int width = size.width, rows = size.rows;
    // The model needs the radius the blur ends up with, limited by the rows first and the width
    // after. For 100 x 17 with radius 20 it is 17. The blur itself is still handed the raw radius.
    int r = size.radius > rows ? rows : size.radius;
    if (r >= width / 2) r = width / 2 - 1;
    std::vector<uint8_t> src(static_cast<size_t>(width) * rows * 4);
    for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
    std::vector<int32_t> work(static_cast<size_t>(2 * r + 2) * width * 4);
    const int no_avx512 = ~(kFeatureAvx512Bw | kFeatureAvx512Vl | kFeatureAvx512Vnni |
                            kFeatureAvx512Vbmi | kFeatureAvx512Vbmi2 | kFeatureAvx512Bitalg |
                            kFeatureAvx512Vpopcntdq);
    // Four levels: reference, SSE2 alone, everything below AVX-512, and whatever the host has. All
    // but the first expect the SSE2 average.
    for (int mask : {static_cast<int>(kFeatureReady),
                     static_cast<int>(kFeatureReady | kFeatureX86 | kFeatureSse2), no_avx512,
                     -1}) {
      MaskCpuFlags(mask);
      const bool sse2 = has_sse2 && mask != kFeatureReady;
      const std::vector<uint8_t> want = IntegralBlur(src, width, rows, r, sse2);
      std::vector<uint8_t> got(src.size());
      ASSERT_EQ(ARGBBlur(src.data(), width * 4, got.data(), width * 4, work.data(), width * 4,
                         width, rows, size.radius),
                0);
      EXPECT_EQ(got, want) << width << "x" << rows << " radius " << r << " mask " << mask;
      // In place, each finished row overwrites source pixels that boxes further down still have to
      // subtract, so the blur must have kept what it needs from them.
      std::vector<uint8_t> in_place = src;
      ASSERT_EQ(ARGBBlur(in_place.data(), width * 4, in_place.data(), width * 4, work.data(),
                         width * 4, width, rows, size.radius),
                0);
      EXPECT_EQ(in_place, want) << "in place, " << width << "x" << rows << " mask " << mask;
    }
  }
  MaskCpuFlags(-1);
}

// A one-row image in memory that ends at a guard page: the Sobel drivers reuse the row above
// and below instead of reading past it.
TEST(Sobel, OneRowReadsNothingOutside) {
  const int width = 20;
  // The guard page follows the row directly, so a read of a row below faults instead of passing
  // unnoticed.
  GuardedRows src(width * 4, 1, GuardSide::kAfter);
  for (int x = 0; x < width; ++x) {
    const uint8_t v = x < 10 ? 0 : 255;
    uint8_t* p = src.row(0) + 4 * x;
    p[0] = p[1] = p[2] = v;
    // An alpha of 7 in the source makes sure that the 255 checked below is set by the driver and
    // not copied.
    p[3] = 7;
  }
  for (int mask : {static_cast<int>(kFeatureReady), -1}) {
    MaskCpuFlags(mask);
    std::vector<uint8_t> out(width * 4);
    ASSERT_EQ(ARGBSobel(src.row(0), width * 4, out.data(), width * 4, width, 1), 0);
    for (int x = 0; x < width; ++x) {
      // The step lies between columns 9 and 10. Pixel 9 compares columns 8 and 10, pixel 10
      // compares 9 and 11, and 4 * 255 saturates to 255; pixels 8 and 11 see equal neighbours.
      const uint8_t want = (x == 9 || x == 10) ? 255 : 0;
      ASSERT_EQ(out[4 * x], want) << x;
      ASSERT_EQ(out[4 * x + 3], 255) << x;
    }
    // A flip of a single row must succeed too, with the guard still in place to catch a step to
    // another row.
    ASSERT_EQ(ARGBSobel(src.row(0), width * 4, out.data(), width * 4, width, -1), 0);
  }
  MaskCpuFlags(-1);
}

TEST(Sobel, UniformStepsAndChannelsOfSobelXY) {
  const int width = 19, rows = 6;
  std::vector<uint8_t> uniform(width * rows * 4, 90), out(width * rows * 4);
  ASSERT_EQ(ARGBSobel(uniform.data(), width * 4, out.data(), width * 4, width, rows), 0);
  for (int i = 0; i < width * rows; ++i) {
    ASSERT_EQ(out[4 * i], 0);
    ASSERT_EQ(out[4 * i + 3], 255);
  }
  // A horizontal edge between rows 2 and 3: Sobel Y (blue) only, in the rows beside it.
  std::vector<uint8_t> step(width * rows * 4);
  for (int y = 0; y < rows; ++y) {
    for (int i = 0; i < width * 4; ++i) step[y * width * 4 + i] = y < 3 ? 10 : 60;
  }
  ASSERT_EQ(ARGBSobelXY(step.data(), width * 4, out.data(), width * 4, width, rows), 0);
  for (int y = 0; y < rows; ++y) {
    const uint8_t response = (y == 2 || y == 3) ? 200 : 0;  // |4 * (10 - 60)|
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &out[(y * width + x) * 4];
      ASSERT_EQ(p[0], response) << x << "," << y;
      // The second channel shows the 200 as well, while the third stays 0 because columns do not
      // differ.
      ASSERT_EQ(p[1], response);
      ASSERT_EQ(p[2], 0);
      ASSERT_EQ(p[3], 255);
    }
  }
  std::vector<uint8_t> plane(width * rows);
  ASSERT_EQ(ARGBSobelToPlane(step.data(), width * 4, plane.data(), width, width, rows), 0);
  // Column 0 gives the full 200, so the missing left neighbour is replaced and not counted as 0.
  EXPECT_EQ(plane[2 * width], 200);
  EXPECT_EQ(plane[0], 0);
}

TEST(Gauss, ConstantPlaneFlipAndIntegerRows) {
  const int width = 7, rows = 4;
  // 3.5 times each weight is exact in float and the weights total 256, a power of two, so a
  // constant plane must come back without any rounding.
  std::vector<float> src(width * rows, 3.5f), dst(width * rows, 0.0f);
  ASSERT_EQ(GaussPlane_F32(src.data(), width, dst.data(), width, width, rows), 0);
  EXPECT_EQ(dst, src);
  // A single bright row: the weights 1 4 6 4 1 / 16 down the column, flipped with the source,
  // the bright row (now the last) replicated below itself.
  std::vector<float> line(width * rows, 0.0f);
  for (int x = 0; x < width; ++x) line[x] = 16.0f;
  ASSERT_EQ(GaussPlane_F32(line.data(), width, dst.data(), width, width, -rows), 0);
  // The bright row sits at y = 3. Row 1 meets it with weight 1, row 2 with 4 + 1 through the copy
  // below, and row 3 with 6 + 4 + 1 = 11; each is 16 * weight / 16.
  const float want[rows] = {0.0f, 1.0f, 5.0f, 11.0f};
  for (int y = 0; y < rows; ++y) EXPECT_EQ(dst[y * width + 3], want[y]) << y;
  EXPECT_EQ(GaussPlane_F32(src.data(), width, nullptr, width, width, rows), -1);
  EXPECT_EQ(GaussPlane_F32(src.data(), width, dst.data(), width, width, 0), -1);

  // Five outputs need 5 + 4 inputs. Each is 16 * (1 + 4 + 6 + 4 + 1) = 256, divided by 256 for
  // both passes at once.
  const uint32_t sixteens[9] = {16, 16, 16, 16, 16, 16, 16, 16, 16};
  uint16_t out[5];
  GaussRow_C(sixteens, out, 5);
  for (uint16_t v : out) EXPECT_EQ(v, 1);
  const uint16_t r0[2] = {1, 2}, r1[2] = {1, 2}, r2[2] = {1, 2}, r3[2] = {1, 2}, r4[2] = {1, 0};
  uint32_t col[2];
  GaussCol_C(r0, r1, r2, r3, r4, col, 2);
  // The column pass leaves its sum undivided: 1 * 16 = 16, and 2 + 8 + 12 + 8 + 0 = 30 for the
  // second column.
  EXPECT_EQ(col[0], 16u);
  EXPECT_EQ(col[1], 30u);
}

// Small whole numbers keep every partial sum exact, so the plane must equal the direct 5 x 5
// weighted sum (edges replicated) bit for bit, across the column strips of a wide plane.
TEST(Gauss, WidePlaneEqualsTheDirectSum) {
  const int width = 1100, rows = 6;
  std::mt19937 rng(3);
  std::vector<float> src(width * rows), dst(width * rows);
  // Values up to 15 keep the weighted sum at or below 15 * 256 = 3840, well inside the whole
  // numbers a float holds exactly.
  for (float& v : src) v = static_cast<float>(rng() % 16);
  const int w[5] = {1, 4, 6, 4, 1};
  auto at = [&](int x, int y) {
    x = x < 0 ? 0 : (x >= width ? width - 1 : x);
    y = y < 0 ? 0 : (y >= rows ? rows - 1 : y);
    return static_cast<double>(src[y * width + x]);
  };
  for (int mask : {static_cast<int>(kFeatureReady), -1}) {
    MaskCpuFlags(mask);
    ASSERT_EQ(GaussPlane_F32(src.data(), width, dst.data(), width, width, rows), 0);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < width; ++x) {
        double sum = 0;
        for (int j = 0; j < 5; ++j) {
          for (int i = 0; i < 5; ++i) sum += w[j] * w[i] * at(x + i - 2, y + j - 2);
        }
        ASSERT_EQ(dst[y * width + x], static_cast<float>(sum / 256)) << x << "," << y;
      }
    }
  }
  MaskCpuFlags(-1);
}

TEST(AffineAndSamples, WorkedValues) {
  uint8_t src[4 * 4 * 3];
  for (int i = 0; i < 48; ++i) src[i] = static_cast<uint8_t>(i);
  // From (0.5, 2.75) in steps of (1.25, -0.75): pixels (0, 2), (1, 2), (3, 1).
  const float uv[4] = {0.5f, 2.75f, 1.25f, -0.75f};
  uint8_t out[12];
  // The third position is (3.0, 1.25), truncated to (3, 1), so its bytes start at 16 + 3 * 4 = 28.
  ARGBAffineRow_C(src, 16, out, uv, 3);
  const uint8_t want[12] = {32, 33, 34, 35, 36, 37, 38, 39, 28, 29, 30, 31};
  EXPECT_EQ(memcmp(out, want, 12), 0);
#if TARVEX_HAS_X86
  if (tarvex::detail::ProbeCpuFeatures() & kFeatureSse2) {
    uint8_t out_sse2[12];
    ARGBAffineRow_SSE2(src, 16, out_sse2, uv, 3);
    EXPECT_EQ(memcmp(out_sse2, want, 12), 0);
  }
#endif

  const float samples[4] = {1.0f, -3.0f, 2.0f, 0.5f};
  float scaled[4];
  ScaleSamples_C(samples, scaled, 2.0f, 4);
  EXPECT_EQ(scaled[1], -6.0f);
  // The returned sum is over the squares of the unscaled samples: 1 + 9 + 4 + 0.25 = 14.25,
  // whatever the scale.
  EXPECT_EQ(ScaleSumSamples_C(samples, scaled, 0.5f, 4), 14.25f);
  EXPECT_EQ(scaled[2], 1.0f);
  EXPECT_EQ(ScaleMaxSamples_C(samples, scaled, 1.0f, 4), 2.0f);
  const float negatives[2] = {-1.0f, -2.0f};
  // The maximum starts from 0, so input that is all negative returns 0 and not -1.
  EXPECT_EQ(ScaleMaxSamples_C(negatives, scaled, 1.0f, 2), 0.0f);
}

TEST(FilterRefusals, ReturnMinusOneAndWriteNothing) {
  std::vector<uint8_t> src(64, 1), dst(64, kCanary);
  std::vector<int32_t> sums(16, -5);
  EXPECT_EQ(ARGBComputeCumulativeSum(nullptr, 16, sums.data(), 16, 4, 1), -1);
  EXPECT_EQ(ARGBComputeCumulativeSum(src.data(), 16, sums.data(), 16, 4, 0), -1);
  // The cumulative sum has no flipped form: a negative height is refused like a height of 0.
  EXPECT_EQ(ARGBComputeCumulativeSum(src.data(), 16, sums.data(), 16, 4, -1), -1);
  EXPECT_EQ(sums, std::vector<int32_t>(16, -5));
  using Sobel = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
  for (Sobel fn : {ARGBSobel, ARGBSobelToPlane, ARGBSobelXY}) {
    EXPECT_EQ(fn(nullptr, 16, dst.data(), 16, 4, 2), -1);
    EXPECT_EQ(fn(src.data(), 16, nullptr, 16, 4, 2), -1);
    EXPECT_EQ(fn(src.data(), 16, dst.data(), 16, 0, 2), -1);
    EXPECT_EQ(fn(src.data(), 16, dst.data(), 16, 4, 0), -1);
  }
  EXPECT_EQ(dst, std::vector<uint8_t>(64, kCanary));
}

}  // namespace
}  // namespace tarvex_test
