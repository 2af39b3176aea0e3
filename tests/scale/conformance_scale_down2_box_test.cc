// The 2x2 box down-scaling row kernels: the reference kernels against the arithmetic they
// define, and the x86 kernels and wrappers against the reference.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "harness/conformance.h"
#include "harness/scale_cases.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Row pairs 3 x width bytes apart; stride 0 averages a row with itself and a negative stride
// reaches upward.
TEST(ScaleRowDown2BoxReference, RoundedAveragesOfTheBoxes) {
  std::mt19937 rng(ConformanceSeed());
  for (int dst_width : {1, 2, 7, 40}) {
    const int src_width = 2 * dst_width;
    std::vector<uint8_t> rows(3 * src_width * 2);
    for (uint8_t& b : rows) b = static_cast<uint8_t>(rng());
    for (ptrdiff_t stride : {ptrdiff_t{0}, ptrdiff_t{3} * src_width, ptrdiff_t{-3} * src_width}) {
      const uint8_t* s = rows.data() + (stride < 0 ? 3 * src_width : 0);
      const uint8_t* t = s + stride;
      std::vector<uint8_t> even(dst_width), odd(dst_width);
      ScaleRowDown2Box_C(s, stride, even.data(), dst_width);
      ScaleRowDown2Box_Odd_C(s, stride, odd.data(), dst_width);
      for (int i = 0; i < dst_width; ++i) {
        const int box = (s[2 * i] + s[2 * i + 1] + t[2 * i] + t[2 * i + 1] + 2) >> 2;
        EXPECT_EQ(even[i], box) << "width " << dst_width << " stride " << stride << " at " << i;
        const int want_odd = i + 1 < dst_width ? box : (s[2 * i] + t[2 * i] + 1) >> 1;
        EXPECT_EQ(odd[i], want_odd) << "width " << dst_width << " stride " << stride << " at "
                                    << i;
      }
    }
  }
}

TEST(ScaleRowDown2BoxReference, RoundingOfFlatAndHalfwayBoxes) {
  const uint8_t s[4] = {0, 1, 255, 255}, t[4] = {0, 0, 255, 254};
  uint8_t d[2];
  ScaleRowDown2Box_C(s, t - s, d, 2);
  EXPECT_EQ(d[0], 0);    // (1 + 2) >> 2
  EXPECT_EQ(d[1], 255);  // (1019 + 2) >> 2
  const uint8_t u[3] = {9, 9, 4}, v[3] = {9, 9, 5};
  ScaleRowDown2Box_Odd_C(u, v - u, d, 2);
  EXPECT_EQ(d[0], 9);
  EXPECT_EQ(d[1], 5);  // (4 + 5 + 1) >> 1
}

// Row pairs of 2 * width source columns, or 2 * width - 1 for the odd forms (any width).
std::vector<KernelCase> BoxCases() {
  KernelCase odd = Shape({RowsOf([](int w) { return static_cast<size_t>(2 * w - 1); }, 2)},
                         {RowsOf(PerPixel(1))});
  odd.widths = AnyWidths(32);
  return Join({SignatureCases(kScaleRowDown2BoxForms,
                              Shape({RowsOf(PerPixel(2), 2)}, {RowsOf(PerPixel(1))})),
               SignatureCases(kScaleRowDown2BoxOddForms, odd)});
}

class ScaleDown2BoxConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleDown2BoxConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScaleDown2BoxConformance);

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleDown2BoxConformance, ::testing::ValuesIn(BoxCases()),
                         CaseName);

}  // namespace
}  // namespace tarvex_test
