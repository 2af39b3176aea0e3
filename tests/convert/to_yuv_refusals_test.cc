// ARGBToI420 at the ends of int: a height of INT_MIN is refused before writing, and a one-row
// flip leaves an INT_MIN source stride alone.
#include <gtest/gtest.h>
#include <limits.h>

#include <vector>

#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex;  // NOLINT

struct Out {
  std::vector<uint8_t> y = std::vector<uint8_t>(8, 0xA5), u = std::vector<uint8_t>(4, 0xA5),
                       v = std::vector<uint8_t>(4, 0xA5);
  int Convert(const std::vector<uint8_t>& src, int src_stride, int height) {
    return ARGBToI420(src.data(), src_stride, y.data(), 8, u.data(), 4, v.data(), 4, 8, height);
  }
};

TEST(ARGBToI420Extremes, HeightOfIntMinWritesNothing) {
  const std::vector<uint8_t> src(64, 200);
  Out out;
  EXPECT_EQ(-1, out.Convert(src, 32, INT_MIN));
  EXPECT_EQ(std::vector<uint8_t>(8, 0xA5), out.y);
  EXPECT_EQ(std::vector<uint8_t>(4, 0xA5), out.u);
  EXPECT_EQ(std::vector<uint8_t>(4, 0xA5), out.v);
}

TEST(ARGBToI420Extremes, OneRowFlipKeepsAnIntMinStride) {
  std::vector<uint8_t> src(32);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 41 + 3);
  Out want, got;
  ASSERT_EQ(0, want.Convert(src, 32, 1));
  EXPECT_EQ(0, got.Convert(src, INT_MIN, -1));
  EXPECT_EQ(want.y, got.y);
  EXPECT_EQ(want.u, got.u);
  EXPECT_EQ(want.v, got.v);
}

}  // namespace
