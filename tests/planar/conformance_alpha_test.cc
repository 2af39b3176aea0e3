// Conformance of the ARGB alpha x86 kernels and wrappers against the reference kernels. The
// unattenuate kernels are held to their own rounding: an independent model of it byte for byte,
// and the reference within one, never below.
#include <gtest/gtest.h>

#include <vector>

#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using UnaryRow = void (*)(const uint8_t*, uint8_t*, int);
using ArgbBlendRow = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using PlaneBlendRow = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);

// The x86 unattenuation: colour widened to 16 bits by repetition, times the reciprocal, high
// 16 bits, saturated; alpha times 256 the same way (which gives it back).
void UnattenuateX86Model(const uint8_t* src, uint8_t* dst, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t a = src[4 * x + 3];
    uint32_t r = 0;
    if (a == 1) r = 65535;
    else if (a == 255) r = 256;
    else if (a > 1) r = 65536 / a;
    for (int c = 0; c < 3; ++c) {
      const uint32_t v = ((src[4 * x + c] * 257u) * r) >> 16;
      dst[4 * x + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
    dst[4 * x + 3] = static_cast<uint8_t>(((a * 257u) * 256u) >> 16);
  }
}

KernelCase Unary(const char* name, int flag, int step, bool any, int in_bytes, int out_bytes,
                 UnaryRow kernel, UnaryRow reference, bool reads_output = false,
                 int tolerance = 0) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  c.inputs = {{PerPixel(in_bytes)}};
  c.outputs = {{PerPixel(out_bytes)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.out[0], w); };
  c.reference = [reference](const Rows& r, int w) { reference(r.in[0], r.out[0], w); };
  c.outputs_are_read = reads_output;
  c.tolerance = tolerance;
  return c;
}

KernelCase ArgbBlend(const char* name, int flag, ArgbBlendRow kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = 4;
  c.inputs = {{PerPixel(4)}, {PerPixel(4)}};
  c.outputs = {{PerPixel(4)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.in[1], r.out[0], w); };
  c.reference = [](const Rows& r, int w) { ARGBBlendRow_C(r.in[0], r.in[1], r.out[0], w); };
  return c;
}

KernelCase PlaneBlend(const char* name, int flag, int step, bool any, PlaneBlendRow kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  c.inputs = {{PerPixel(1)}, {PerPixel(1)}, {PerPixel(1)}};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.in[1], r.in[2], r.out[0], w); };
  c.reference = [](const Rows& r, int w) {
    BlendPlaneRow_C(r.in[0], r.in[1], r.in[2], r.out[0], w);
  };
  return c;
}

std::string CaseName(const ::testing::TestParamInfo<KernelCase>& info) {
  return info.param.name;
}

class AlphaConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(AlphaConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kernels, AlphaConformance,
    ::testing::Values(
        Unary("ARGBAttenuateRow_SSSE3", kFeatureSsse3, 4, false, 4, 4, ARGBAttenuateRow_SSSE3,
              ARGBAttenuateRow_C),
        Unary("ARGBAttenuateRow_AVX2", kFeatureAvx2, 8, false, 4, 4, ARGBAttenuateRow_AVX2,
              ARGBAttenuateRow_C),
        Unary("ARGBAttenuateRow_Any_SSSE3", kFeatureSsse3, 4, true, 4, 4,
              ARGBAttenuateRow_Any_SSSE3, ARGBAttenuateRow_C),
        Unary("ARGBAttenuateRow_Any_AVX2", kFeatureAvx2, 8, true, 4, 4, ARGBAttenuateRow_Any_AVX2,
              ARGBAttenuateRow_C),
        ArgbBlend("ARGBBlendRow_SSSE3", kFeatureSsse3, ARGBBlendRow_SSSE3),
        PlaneBlend("BlendPlaneRow_SSSE3", kFeatureSsse3, 8, false, BlendPlaneRow_SSSE3),
        PlaneBlend("BlendPlaneRow_AVX2", kFeatureAvx2, 32, false, BlendPlaneRow_AVX2),
        PlaneBlend("BlendPlaneRow_Any_SSSE3", kFeatureSsse3, 8, true, BlendPlaneRow_Any_SSSE3),
        PlaneBlend("BlendPlaneRow_Any_AVX2", kFeatureAvx2, 32, true, BlendPlaneRow_Any_AVX2),
        Unary("ARGBCopyAlphaRow_SSE2", kFeatureSse2, 8, false, 4, 4, ARGBCopyAlphaRow_SSE2,
              ARGBCopyAlphaRow_C, true),
        Unary("ARGBCopyAlphaRow_AVX2", kFeatureAvx2, 16, false, 4, 4, ARGBCopyAlphaRow_AVX2,
              ARGBCopyAlphaRow_C, true),
        Unary("ARGBCopyAlphaRow_Any_SSE2", kFeatureSse2, 8, true, 4, 4, ARGBCopyAlphaRow_Any_SSE2,
              ARGBCopyAlphaRow_C, true),
        Unary("ARGBCopyAlphaRow_Any_AVX2", kFeatureAvx2, 16, true, 4, 4,
              ARGBCopyAlphaRow_Any_AVX2, ARGBCopyAlphaRow_C, true),
        Unary("ARGBExtractAlphaRow_SSE2", kFeatureSse2, 8, false, 4, 1, ARGBExtractAlphaRow_SSE2,
              ARGBExtractAlphaRow_C),
        Unary("ARGBExtractAlphaRow_AVX2", kFeatureAvx2, 32, false, 4, 1,
              ARGBExtractAlphaRow_AVX2, ARGBExtractAlphaRow_C),
        Unary("ARGBExtractAlphaRow_Any_SSE2", kFeatureSse2, 8, true, 4, 1,
              ARGBExtractAlphaRow_Any_SSE2, ARGBExtractAlphaRow_C),
        Unary("ARGBExtractAlphaRow_Any_AVX2", kFeatureAvx2, 32, true, 4, 1,
              ARGBExtractAlphaRow_Any_AVX2, ARGBExtractAlphaRow_C),
        Unary("ARGBCopyYToAlphaRow_SSE2", kFeatureSse2, 8, false, 1, 4, ARGBCopyYToAlphaRow_SSE2,
              ARGBCopyYToAlphaRow_C, true),
        Unary("ARGBCopyYToAlphaRow_AVX2", kFeatureAvx2, 16, false, 1, 4,
              ARGBCopyYToAlphaRow_AVX2, ARGBCopyYToAlphaRow_C, true),
        Unary("ARGBCopyYToAlphaRow_Any_SSE2", kFeatureSse2, 8, true, 1, 4,
              ARGBCopyYToAlphaRow_Any_SSE2, ARGBCopyYToAlphaRow_C, true),
        Unary("ARGBCopyYToAlphaRow_Any_AVX2", kFeatureAvx2, 16, true, 1, 4,
              ARGBCopyYToAlphaRow_Any_AVX2, ARGBCopyYToAlphaRow_C, true),
        // Unattenuation: exact against the model of its own rounding ...
        Unary("ARGBUnattenuateRow_SSE2", kFeatureSse2, 4, false, 4, 4, ARGBUnattenuateRow_SSE2,
              UnattenuateX86Model),
        Unary("ARGBUnattenuateRow_AVX2", kFeatureAvx2, 8, false, 4, 4, ARGBUnattenuateRow_AVX2,
              UnattenuateX86Model),
        Unary("ARGBUnattenuateRow_Any_SSE2", kFeatureSse2, 4, true, 4, 4,
              ARGBUnattenuateRow_Any_SSE2, UnattenuateX86Model),
        Unary("ARGBUnattenuateRow_Any_AVX2", kFeatureAvx2, 8, true, 4, 4,
              ARGBUnattenuateRow_Any_AVX2, UnattenuateX86Model),
        // ... and within one of the reference.
        Unary("ARGBUnattenuateRow_SSE2_vs_reference", kFeatureSse2, 4, false, 4, 4,
              ARGBUnattenuateRow_SSE2, ARGBUnattenuateRow_C, false, 1),
        Unary("ARGBUnattenuateRow_AVX2_vs_reference", kFeatureAvx2, 8, false, 4, 4,
              ARGBUnattenuateRow_AVX2, ARGBUnattenuateRow_C, false, 1),
        Unary("ARGBUnattenuateRow_Any_SSE2_vs_reference", kFeatureSse2, 4, true, 4, 4,
              ARGBUnattenuateRow_Any_SSE2, ARGBUnattenuateRow_C, false, 1),
        Unary("ARGBUnattenuateRow_Any_AVX2_vs_reference", kFeatureAvx2, 8, true, 4, 4,
              ARGBUnattenuateRow_Any_AVX2, ARGBUnattenuateRow_C, false, 1)),
    CaseName);

// Every (colour, alpha) pair in one row, colour in all three channels: the x86 result is the
// reference or one above it, never below, and one above for exactly 15,605 pairs.
struct UnattenuateForm {
  const char* name;
  int flag;
  UnaryRow kernel;
};

class UnattenuateRounding : public ::testing::TestWithParam<UnattenuateForm> {};

TEST_P(UnattenuateRounding, OneAboveTheReferenceForTheKnownPairs) {
  const UnattenuateForm& form = GetParam();
  if (!(tarvex::detail::ProbeCpuFeatures() & form.flag)) GTEST_SKIP() << "processor lacks the flag";
  const int width = 256 * 256;
  std::vector<uint8_t> src(4 * width), x86(4 * width), ref(4 * width);
  for (int v = 0; v < 256; ++v) {
    for (int a = 0; a < 256; ++a) {
      uint8_t* p = &src[4 * (v * 256 + a)];
      p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  form.kernel(src.data(), x86.data(), width);
  ARGBUnattenuateRow_C(src.data(), ref.data(), width);
  int above = 0;
  for (int i = 0; i < width; ++i) {
    for (int c = 0; c < 3; ++c) {
      const int d = x86[4 * i + c] - ref[4 * i + c];
      ASSERT_TRUE(d == 0 || d == 1) << "v " << i / 256 << " a " << i % 256 << " channel " << c;
    }
    ASSERT_EQ(x86[4 * i + 1], x86[4 * i]);
    ASSERT_EQ(x86[4 * i + 2], x86[4 * i]);
    ASSERT_EQ(x86[4 * i + 3], src[4 * i + 3]);
    above += x86[4 * i] - ref[4 * i];
  }
  EXPECT_EQ(above, 15605);
  // v = 2, a = 3: 171 against the reference's 170.
  const int i = 2 * 256 + 3;
  EXPECT_EQ(x86[4 * i], 171);
  EXPECT_EQ(ref[4 * i], 170);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, UnattenuateRounding,
    ::testing::Values(UnattenuateForm{"SSE2", kFeatureSse2, ARGBUnattenuateRow_SSE2},
                      UnattenuateForm{"AVX2", kFeatureAvx2, ARGBUnattenuateRow_AVX2}),
    [](const ::testing::TestParamInfo<UnattenuateForm>& info) { return info.param.name; });
#endif

}  // namespace
}  // namespace tarvex_test
