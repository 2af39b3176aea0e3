// Conformance of the mirror and transpose x86 kernels and wrappers against the reference, every
// form from its table.
#include <gtest/gtest.h>

#include <vector>

#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "rotate/rotate_forms.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables


KernelCase Shape(std::vector<RowSpec> in, std::vector<RowSpec> out) {
  KernelCase c;
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  return c;
}


template <size_t N>
std::vector<KernelCase> Mirror(const RowForm<MirrorRowFn> (&forms)[N], int bpp) {
  return FormCases<MirrorRowFn>(forms, Shape({RowSpec{PerPixel(bpp)}}, {RowSpec{PerPixel(bpp)}}),
                                [](MirrorRowFn k, const Rows& r, int w) {
                                  k(r.in[0], r.out[0], w);
                                });
}

std::vector<KernelCase> SplitMirrorCases() {
  return FormCases<MirrorSplitUVRowFn>(
      kMirrorSplitUVRowForms,
      Shape({RowSpec{PerPixel(2)}}, {RowSpec{PerPixel(1)}, RowSpec{PerPixel(1)}}),
      [](MirrorSplitUVRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], r.out[1], w); });
}

// Eight source rows; the destination rows (one per source column, 8 bytes each) are packed
// 8 bytes apart into one guarded output.
std::vector<KernelCase> TransposeCases() {
  RowSpec strip{PerPixel(1)};
  strip.rows = 8;
  return FormCases<TransposeWx8Fn>(kTransposeWx8Forms, Shape({strip}, {RowSpec{PerPixel(8)}}),
                                   [](TransposeWx8Fn k, const Rows& r, int w) {
                                     k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], 8,
                                       w);
                                   });
}

// Eight rows of 4-byte pixels; each destination row (8 pixels, 32 bytes) packed 32 bytes apart.
std::vector<KernelCase> TransposeARGBCases() {
  RowSpec strip{PerPixel(4)};
  strip.rows = 8;
  return FormCases<TransposeWx8Fn>(kTransposeARGBWx8Forms,
                                   Shape({strip}, {RowSpec{PerPixel(32)}}),
                                   [](TransposeWx8Fn k, const Rows& r, int w) {
                                     k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], 32,
                                       w);
                                   });
}

// Eight rows of interleaved pairs; each destination's rows (8 bytes) packed 8 bytes apart.
std::vector<KernelCase> TransposeUVCases() {
  RowSpec strip{PerPixel(2)};
  strip.rows = 8;
  return FormCases<TransposeUVWx8Fn>(
      kTransposeUVWx8Forms, Shape({strip}, {RowSpec{PerPixel(8)}, RowSpec{PerPixel(8)}}),
      [](TransposeUVWx8Fn k, const Rows& r, int w) {
        k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], 8, r.out[1], 8, w);
      });
}

class RotateConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(RotateConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RotateConformance);

INSTANTIATE_TEST_SUITE_P(
    Kernels, RotateConformance,
    ::testing::ValuesIn(Join({Mirror(kMirrorRowForms, 1), Mirror(kMirrorUVRowForms, 2),
                              Mirror(kARGBMirrorRowForms, 4), Mirror(kRGB24MirrorRowForms, 3),
                              SplitMirrorCases(), TransposeCases(), TransposeARGBCases(),
                              TransposeUVCases()})),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });


}  // namespace
}  // namespace tarvex_test
