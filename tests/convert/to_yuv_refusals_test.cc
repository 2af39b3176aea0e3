// ARGBToI420 at the ends of int: a height of INT_MIN is refused before writing, and a one-row
// flip leaves an INT_MIN source stride alone.
#include <gtest/gtest.h>
#include <limits.h>

#include <vector>

#include "harness/image.h"
#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex;  // NOLINT

using Out = tarvex_test::TestImage<uint8_t>;

// An 8 x 1 I420 destination of canaries, rows end to end (each plane with its spare row).
Out Destination() { return Out(8, 1, 1, 1, tarvex_test::ChromaPlanes::kSeparate, 0); }

int Convert(Out& out, const std::vector<uint8_t>& src, int src_stride, int height) {
  return ARGBToI420(src.data(), src_stride, out.y.row(0), out.y.stride, out.u.row(0),
                    out.u.stride, out.v.row(0), out.v.stride, 8, height);
}

TEST(ARGBToI420Extremes, HeightOfIntMinWritesNothing) {
  const std::vector<uint8_t> src(64, 200);
  Out out = Destination();
  EXPECT_EQ(-1, Convert(out, src, 32, INT_MIN));
  EXPECT_EQ(std::vector<uint8_t>(16, 0xA5), out.y.data);
  EXPECT_EQ(std::vector<uint8_t>(8, 0xA5), out.u.data);
  EXPECT_EQ(std::vector<uint8_t>(8, 0xA5), out.v.data);
}

TEST(ARGBToI420Extremes, OneRowFlipKeepsAnIntMinStride) {
  std::vector<uint8_t> src(32);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 41 + 3);
  Out want = Destination(), got = Destination();
  ASSERT_EQ(0, Convert(want, src, 32, 1));
  EXPECT_EQ(0, Convert(got, src, INT_MIN, -1));
  EXPECT_EQ(want.y.data, got.y.data);
  EXPECT_EQ(want.u.data, got.u.data);
  EXPECT_EQ(want.v.data, got.v.data);
}

}  // namespace
