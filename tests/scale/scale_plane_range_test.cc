// The plane scalers' row-range forms: any split of the destination rows into ranges gives the
// bytes of one ScalePlane / ScalePlane_16 call.
#include <stdint.h>

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "scale/scale_plane_range.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;

struct Sizes {
  int sw, sh, dw, dh;
};

// Reductions and enlargements that reach the general bilinear strategies, narrow and wide
// (a source wider than 32767 takes the 64-bit column positions; 32768 is the scalers' limit).
const Sizes kSizes[] = {{64, 36, 41, 23}, {41, 23, 100, 71}, {7, 2, 9, 33},  {300, 5, 97, 4},
                        {5, 300, 4, 97},  {3, 3, 4, 4},      {33, 17, 70, 45}, {32768, 3, 32000, 2},
                        {1, 7, 1, 5},     {9, 1, 3, 1},      {2, 2, 3, 64}};

template <typename T>
void CheckSplits(const Sizes& z, FilterMode filter) {
  std::mt19937 rng(z.sw * 31 + z.sh + filter);
  std::vector<T> src(static_cast<size_t>(z.sw) * z.sh);
  for (T& v : src) v = static_cast<T>(rng() & (sizeof(T) == 1 ? 0xFF : 0x3FF));
  std::vector<T> whole(static_cast<size_t>(z.dw) * z.dh, 0), bands(whole.size(), 0);
  if (sizeof(T) == 1) {
    ASSERT_EQ(ScalePlane(reinterpret_cast<const uint8_t*>(src.data()), z.sw, z.sw, z.sh,
                         reinterpret_cast<uint8_t*>(whole.data()), z.dw, z.dw, z.dh, filter),
              0);
  } else {
    ASSERT_EQ(ScalePlane_16(reinterpret_cast<const uint16_t*>(src.data()), z.sw, z.sw, z.sh,
                            reinterpret_cast<uint16_t*>(whole.data()), z.dw, z.dw, z.dh, filter),
              0);
  }
  if (!detail::PlaneScaleHasRowRange(z.sw, z.sh, z.dw, z.dh, filter)) return;
  // Bands of 1, 2, 3 and 7 rows, and one random split.
  for (const int rows : {1, 2, 3, 7, 0}) {
    std::fill(bands.begin(), bands.end(), T{0});
    int begin = 0;
    while (begin < z.dh) {
      const int step = rows > 0 ? rows : 1 + static_cast<int>(rng() % 5);
      const int end = std::min(z.dh, begin + step);
      int result;
      if (sizeof(T) == 1) {
        result = detail::ScalePlaneRowRange(z.sw, z.sh, z.dw, z.dh, z.sw, z.dw,
                                            reinterpret_cast<const uint8_t*>(src.data()),
                                            reinterpret_cast<uint8_t*>(bands.data()), filter,
                                            begin, end);
      } else {
        result = detail::ScalePlaneRowRange_16(z.sw, z.sh, z.dw, z.dh, z.sw, z.dw,
                                               reinterpret_cast<const uint16_t*>(src.data()),
                                               reinterpret_cast<uint16_t*>(bands.data()), filter,
                                               begin, end);
      }
      ASSERT_EQ(result, 0);
      begin = end;
    }
    ASSERT_EQ(bands, whole) << z.sw << "x" << z.sh << " to " << z.dw << "x" << z.dh
                            << " filter " << filter << " bands of " << rows;
  }
}

TEST(ScalePlaneRange, AnySplitOfTheRowsGivesTheWholeScale) {
  int ranged = 0;
  for (const Sizes& z : kSizes) {
    for (int f = kScaleFilterPoint; f <= kScaleFilterBox; ++f) {
      const FilterMode filter = static_cast<FilterMode>(f);
      CheckSplits<uint8_t>(z, filter);
      CheckSplits<uint16_t>(z, filter);
      ranged += detail::PlaneScaleHasRowRange(z.sw, z.sh, z.dw, z.dh, filter);
    }
  }
  // Most of these sizes take a strategy with a row range under linear and bilinear at least.
  EXPECT_GT(ranged, 15);
}

TEST(ScalePlaneRange, OtherStrategiesHaveNoRowRange) {
  // Copies, whole ratios, 3/4, point sampling and box areas keep their own drivers.
  EXPECT_FALSE(detail::PlaneScaleHasRowRange(64, 36, 64, 36, kScaleFilterBilinear));
  EXPECT_FALSE(detail::PlaneScaleHasRowRange(64, 36, 32, 18, kScaleFilterBilinear));
  EXPECT_FALSE(detail::PlaneScaleHasRowRange(64, 36, 48, 27, kScaleFilterBilinear));
  EXPECT_FALSE(detail::PlaneScaleHasRowRange(64, 36, 41, 23, kScaleFilterPoint));
  EXPECT_FALSE(detail::PlaneScaleHasRowRange(640, 360, 41, 23, kScaleFilterBox));
  EXPECT_FALSE(detail::PlaneScaleHasRowRange(64, 36, 41, 23, static_cast<FilterMode>(7)));
  EXPECT_TRUE(detail::PlaneScaleHasRowRange(64, 36, 41, 23, kScaleFilterBilinear));
  EXPECT_TRUE(detail::PlaneScaleHasRowRange(41, 23, 64, 36, kScaleFilterLinear));
  std::vector<uint8_t> src(64 * 36), dst(32 * 18);
  EXPECT_EQ(detail::ScalePlaneRowRange(64, 36, 32, 18, 64, 32, src.data(), dst.data(),
                                       kScaleFilterBilinear, 0, 18),
            -1);
}

}  // namespace
