// Conformance of the interleaved UV x86 kernels and wrappers against the reference kernels, from
// the tables of forms: the 2:1 box on whole steps and every width, the 2x inner kernels against
// the inner reference on whole steps, the 2x wrappers against the reference whole-row forms on
// every width, and the column kernels on walks of every kind.
#include <gtest/gtest.h>

#include <vector>

#include "harness/scale_cases.h"
#include "scale/scale_up2_forms.h"
#include "scale/scale_uv_forms.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT: the forms tables

class ScaleUVConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleUVConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScaleUVConformance);

std::vector<KernelCase> Cases() {
  // Two source pixels of two bytes per destination pixel, two rows.
  std::vector<KernelCase> cases = Join(
      {SignatureCases(kScaleUVRowDown2BoxForms,
                      Shape({RowsOf(PerPixel(4), 2)}, {RowsOf(PerPixel(2))})),
       Up2FormCases(kScaleUVRowUp2LinearForms, 1, 2, 1),
       Up2FormCases(kScaleUVRowUp2Linear16Forms, 2, 2, 1),
       Up2FormCases(kScaleUVRowUp2BilinearForms, 1, 2, 2),
       Up2FormCases(kScaleUVRowUp2Bilinear16Forms, 2, 2, 2)});
  // Steps below 1, about 1.5 (960 -> 640, the NV12 1080p -> 720p chroma), exactly 2 (ending
  // on the last pixel with no fraction), the widest filter window step and past it, above 2,
  // standing still, starting far in, and mirrored.
  const NamedWalk walks[] = {
      {"Enlarge", {0, 49126, false}},          {"Double", {16384, 32768, false}},
      {"ThreeHalves", {16384, 98304, false}},  {"OddFraction", {12345, 70001, false}},
      {"Unscaled", {0, 65536, false}},         {"Half", {0, 131072, false}},
      {"AlmostHalf", {65535, 131071, false}},  {"PastHalf", {4660, 131073, false}},
      {"StepThree", {32768, 196608, false}},   {"Still", {40000, 0, false}},
      // The widest step of the point windows (7/3) and one past it.
      {"PointWidest", {65535, 152917, false}}, {"PointPast", {65535, 152918, false}},
      {"FarStart", {(1000 << 16) + 123, 98304, false}},
      {"Mirrored", {43690, 87381, true}},      {"MirroredUnscaled", {0, 65536, true}}};
  // AVX2 takes 16 pixels a step, SSSE3 8 then 4: try every short width.
  for (const NamedWalk& w : walks) {
    cases = Join({cases, WalkCases(kScaleUVFilterColsForms, w, true, 2, 16),
                  WalkCases(kScaleUVColsForms, w, false, 2, 16)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleUVConformance, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace tarvex_test
