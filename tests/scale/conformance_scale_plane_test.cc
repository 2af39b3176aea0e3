// Conformance of the plane scalers' x86 kernels and wrappers: the vertical blend, the two-tap
// column filter and point columns, against their reference kernels.
#include <gtest/gtest.h>

#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using BlendRow = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);
using ColsRow = void (*)(uint8_t*, const uint8_t*, int, int, int);

// Half the calls take a fraction with its own code path (0 copies, 128 averages) or an
// extreme weight; the others any fraction.
int BlendFraction(uint32_t param) {
  static const int kEdges[] = {0, 128, 1, 255};
  return (param & 7) < 4 ? kEdges[param & 3] : static_cast<int>((param >> 8) & 255);
}

KernelCase BlendCase(const char* name, int flag, int step, bool any, BlendRow kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  RowSpec pair{PerPixel(1)};
  pair.rows = 2;
  c.inputs = {pair};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(r.out[0], r.in[0], r.in_stride[0], w, BlendFraction(r.param));
  };
  c.reference = [](const Rows& r, int w) {
    InterpolateRow_C(r.out[0], r.in[0], r.in_stride[0], w, BlendFraction(r.param));
  };
  return c;
}

// The source row of a column case holds 2 * width + 2 samples. Every walk stays within
// [0, last sample]: it ends exactly on the last sample, starts there mirrored, or lies inside
// with arbitrary fractions; steps are below two samples (a quarter of the calls below one).
constexpr int kColsSourceSlack = 2;
size_t ColsSourceBytes(int width) { return 2 * static_cast<size_t>(width) + kColsSourceSlack; }

void ColumnWalk(uint32_t param, int width, int* x, int* dx) {
  const int64_t last = (static_cast<int64_t>(ColsSourceBytes(width)) - 1) * 65536;
  const int kind = param & 3;
  const int64_t step = 1 + (param >> 2) % (kind == 3 ? 65536 : 2 * 65536 - 1);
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

KernelCase ColsCase(const char* name, int flag, ColsRow kernel, ColsRow reference) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = 8;
  c.any_width = true;
  c.inputs = {{ColsSourceBytes}};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) {
    int x, dx;
    ColumnWalk(r.param, w, &x, &dx);
    kernel(r.out[0], r.in[0], w, x, dx);
  };
  c.reference = [reference](const Rows& r, int w) {
    int x, dx;
    ColumnWalk(r.param, w, &x, &dx);
    reference(r.out[0], r.in[0], w, x, dx);
  };
  return c;
}

class ScalePlaneConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScalePlaneConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kernels, ScalePlaneConformance,
    ::testing::Values(
        BlendCase("InterpolateRow_SSSE3", kFeatureSsse3, 16, false, InterpolateRow_SSSE3),
        BlendCase("InterpolateRow_AVX2", kFeatureAvx2, 32, false, InterpolateRow_AVX2),
        BlendCase("InterpolateRow_Any_SSSE3", kFeatureSsse3, 16, true,
                  InterpolateRow_Any_SSSE3),
        BlendCase("InterpolateRow_Any_AVX2", kFeatureAvx2, 32, true, InterpolateRow_Any_AVX2),
        ColsCase("ScaleFilterCols_SSSE3", kFeatureSsse3, ScaleFilterCols_SSSE3,
                 ScaleFilterCols_C),
        ColsCase("ScaleFilterCols_AVX2", kFeatureAvx2, ScaleFilterCols_AVX2, ScaleFilterCols_C),
        ColsCase("ScaleCols_SSSE3", kFeatureSsse3, ScaleCols_SSSE3, ScaleCols_C),
        ColsCase("ScaleCols_AVX2", kFeatureAvx2, ScaleCols_AVX2, ScaleCols_C)),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });
#endif

}  // namespace
}  // namespace tarvex_test
