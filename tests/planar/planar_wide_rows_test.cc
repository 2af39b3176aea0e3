// I420Blend at the widest row: a width of INT_MAX has a chroma width of 2^30, which the
// rounding must reach without passing INT_MAX. The planes are aliased rows (a few MiB repeated
// over each span, between guards) of one value each, so every output byte is known.
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <memory>
#include <vector>

#include "harness/aliased_row.h"
#include "tarvex/planar.h"

namespace {

using namespace tarvex;  // NOLINT

using tarvex_test::AliasedRow;

bool AllEqual(const AliasedRow& row, uint8_t v) {
  for (size_t i = 0; i < row.block_bytes(); ++i) {
    if (row.block()[i] != v) return false;
  }
  return true;
}

TEST(I420BlendWideRows, WidthOfIntMax) {
  const size_t luma = INT_MAX, chroma = size_t{1} << 30;
  // y0 u0 v0 y1 u1 v1 alpha, then the three destinations; an opaque alpha gives plane 0 back.
  const size_t sizes[10] = {luma, chroma, chroma, luma, chroma, chroma, luma, luma, chroma, chroma};
  const uint8_t fill[10] = {200, 90, 60, 10, 20, 30, 255, 0, 0, 0};
  std::vector<std::unique_ptr<AliasedRow>> p;
  for (int i = 0; i < 10; ++i) {
    p.emplace_back(new AliasedRow(sizes[i], size_t{4} << 20));
    if (!p.back()->ok()) GTEST_SKIP() << "no address space for rows of 2 GiB";
    memset(p.back()->block(), fill[i], p.back()->block_bytes());
  }
  ASSERT_EQ(0, I420Blend(p[0]->data(), 0, p[1]->data(), 0, p[2]->data(), 0, p[3]->data(), 0,
                         p[4]->data(), 0, p[5]->data(), 0, p[6]->data(), 0, p[7]->data(), 0,
                         p[8]->data(), 0, p[9]->data(), 0, INT_MAX, 1));
  EXPECT_TRUE(AllEqual(*p[7], 200));
  EXPECT_TRUE(AllEqual(*p[8], 90));
  EXPECT_TRUE(AllEqual(*p[9], 60));
}

}  // namespace
