// Conformance of the ARGB-to-YUV x86 kernels and wrappers against the reference kernels.
#include <gtest/gtest.h>

#include "convert/to_yuv_forms.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT: the forms tables

#if TARVEX_HAS_X86
std::vector<KernelCase> LumaCases() {
  KernelCase shape;
  shape.inputs = {{PerPixel(4)}};
  shape.outputs = {{PerPixel(1)}};
  return FormCases<ARGBToYRowFn>(kARGBToYRowForms, shape,
                                 [](ARGBToYRowFn k, const Rows& r, int w) {
                                   k(r.in[0], r.out[0], w);
                                 });
}

// A row pair through the source stride; chroma rows of ceil(width / 2).
std::vector<KernelCase> ChromaCases() {
  KernelCase shape;
  RowSpec pair{PerPixel(4)};
  pair.rows = 2;
  shape.inputs = {pair};
  shape.outputs = {{PerPixelPair(1)}, {PerPixelPair(1)}};
  return FormCases<ARGBToUVRowFn>(kARGBToUVRowForms, shape,
                                  [](ARGBToUVRowFn k, const Rows& r, int w) {
                                    k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0],
                                      r.out[1], w);
                                  });
}

class ArgbToYuvConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ArgbToYuvConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kernels, ArgbToYuvConformance, ::testing::ValuesIn(Join({LumaCases(), ChromaCases()})),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });
#endif

}  // namespace
}  // namespace tarvex_test
