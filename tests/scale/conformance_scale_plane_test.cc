// Conformance of the plane scalers' x86 kernels and wrappers, from the tables of forms: the
// vertical blend, the two-tap column filter and point columns, against their reference kernels.
#include <gtest/gtest.h>

#include "harness/scale_cases.h"
#include "scale/scale_plane_forms.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT: the forms tables

// Half the calls take a fraction with its own code path (0 copies, 128 averages) or an
// extreme weight; the others any fraction.
int BlendFraction(uint32_t param) {
  static const int kEdges[] = {0, 128, 1, 255};
  return (param & 7) < 4 ? kEdges[param & 3] : static_cast<int>((param >> 8) & 255);
}

std::vector<KernelCase> BlendCases() {
  return FormCases<Blend8>(kInterpolateRowForms,
                           Shape({RowsOf(PerPixel(1), 2)}, {RowsOf(PerPixel(1))}),
                           [](Blend8 k, const Rows& r, int w) {
                             k(r.out[0], r.in[0], r.in_stride[0], w, BlendFraction(r.param));
                           });
}

// The source row of a column case holds 5 * width + 2 samples. Every walk stays within
// [0, last sample]: it ends exactly on the last sample, starts there mirrored, or lies inside
// with arbitrary fractions. Steps: a quarter of the calls below one sample, a quarter below two
// (the narrow windows), the others below five (the wide windows up to a 4:1 reduction, exactly
// 4 included, and the walks past them).
constexpr int kColsMaxStep = 5;
constexpr int kColsSourceSlack = 2;
size_t ColsSourceBytes(int width) {
  return kColsMaxStep * static_cast<size_t>(width) + kColsSourceSlack;
}

void ColumnWalk(uint32_t param, int width, int* x, int* dx) {
  const int64_t last = (static_cast<int64_t>(ColsSourceBytes(width)) - 1) * 65536;
  const int kind = param & 3;
  const int64_t steps = kind == 3 ? 65536 : (param & 16) ? 2 * 65536 - 1 : kColsMaxStep * 65536 - 1;
  int64_t step = 1 + (param >> 2) % steps;
  if ((param & 0x300) == 0x300 && kind != 3) step = 4 * 65536;  // the exact 4:1 reduction
  const int64_t span = static_cast<int64_t>(width - 1) * step;
  const int64_t room = last - span;
  int64_t start;
  switch (kind) {
    case 0: start = room; break;
    case 1: start = last; break;
    default: start = static_cast<int64_t>((static_cast<uint64_t>(param) * 2654435761u) %
                                          static_cast<uint64_t>(room + 1));
  }
  *x = static_cast<int>(start);
  *dx = static_cast<int>(kind == 1 ? -step : step);
}

template <size_t N>
std::vector<KernelCase> ColsCases(const RowForm<Cols8> (&forms)[N]) {
  KernelCase shape = Shape({RowsOf(ColsSourceBytes)}, {RowsOf(PerPixel(1))});
  shape.widths = AnyWidths(8);
  return FormCases<Cols8>(forms, shape, [](Cols8 k, const Rows& r, int w) {
    int x, dx;
    ColumnWalk(r.param, w, &x, &dx);
    k(r.out[0], r.in[0], w, x, dx);
  });
}

class ScalePlaneConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScalePlaneConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScalePlaneConformance);

INSTANTIATE_TEST_SUITE_P(Kernels, ScalePlaneConformance,
                         ::testing::ValuesIn(Join({BlendCases(), ColsCases(kScaleFilterColsForms),
                                                   ColsCases(kScaleColsForms)})),
                         CaseName);

}  // namespace
}  // namespace tarvex_test
