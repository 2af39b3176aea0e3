// Conformance of the 2x enlargement x86 kernels and wrappers against the reference kernels:
// inner kernels against the inner reference on whole steps, wrappers against the reference
// whole-row forms on every width, all from the tables of forms.
#include <gtest/gtest.h>

#include "harness/scale_cases.h"
#include "scale/scale_up2_forms.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT: the forms tables

class ScaleUp2Conformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleUp2Conformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScaleUp2Conformance);

// One channel; 8-bit, 12-bit (samples below 4096) and 16-bit samples; one row (linear) or a
// row pair (bilinear).
INSTANTIATE_TEST_SUITE_P(
    Kernels, ScaleUp2Conformance,
    ::testing::ValuesIn(Join({Up2FormCases(kScaleRowUp2LinearForms, 1, 1, 1),
                              Up2FormCases(kScaleRowUp2Linear12Forms, 2, 1, 1, 0x0FFF),
                              Up2FormCases(kScaleRowUp2Linear16Forms, 2, 1, 1),
                              Up2FormCases(kScaleRowUp2BilinearForms, 1, 1, 2),
                              Up2FormCases(kScaleRowUp2Bilinear12Forms, 2, 1, 2, 0x0FFF),
                              Up2FormCases(kScaleRowUp2Bilinear16Forms, 2, 1, 2)})),
    CaseName);

}  // namespace
}  // namespace tarvex_test
