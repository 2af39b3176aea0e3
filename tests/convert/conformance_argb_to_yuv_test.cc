// Conformance of the ARGB-to-YUV x86 kernels and wrappers against the reference kernels.
#include <gtest/gtest.h>

#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using YRow = void (*)(const uint8_t*, uint8_t*, int);
using UVRow = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);

KernelCase LumaCase(const char* name, int flag, int step, bool any, YRow kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  c.inputs = {{PerPixel(4)}};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.out[0], w); };
  c.reference = [](const Rows& r, int w) { ARGBToYRow_C(r.in[0], r.out[0], w); };
  return c;
}

KernelCase ChromaCase(const char* name, int flag, int step, bool any, UVRow kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  RowSpec pair{PerPixel(4)};
  pair.rows = 2;
  c.inputs = {pair};
  c.outputs = {{PerPixelPair(1)}, {PerPixelPair(1)}};
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], r.out[1], w);
  };
  c.reference = [](const Rows& r, int w) {
    ARGBToUVRow_C(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], r.out[1], w);
  };
  return c;
}

class ArgbToYuvConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ArgbToYuvConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kernels, ArgbToYuvConformance,
    ::testing::Values(
        LumaCase("ARGBToYRow_SSSE3", kFeatureSsse3, 16, false, ARGBToYRow_SSSE3),
        LumaCase("ARGBToYRow_AVX2", kFeatureAvx2, 32, false, ARGBToYRow_AVX2),
        LumaCase("ARGBToYRow_Any_SSSE3", kFeatureSsse3, 16, true, ARGBToYRow_Any_SSSE3),
        LumaCase("ARGBToYRow_Any_AVX2", kFeatureAvx2, 32, true, ARGBToYRow_Any_AVX2),
        ChromaCase("ARGBToUVRow_SSSE3", kFeatureSsse3, 16, false, ARGBToUVRow_SSSE3),
        ChromaCase("ARGBToUVRow_AVX2", kFeatureAvx2, 32, false, ARGBToUVRow_AVX2),
        ChromaCase("ARGBToUVRow_Any_SSSE3", kFeatureSsse3, 16, true, ARGBToUVRow_Any_SSSE3),
        ChromaCase("ARGBToUVRow_Any_AVX2", kFeatureAvx2, 32, true, ARGBToUVRow_Any_AVX2)),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });
#endif

}  // namespace
}  // namespace tarvex_test
