// Conformance of the ARGB alpha vector kernels and wrappers against the reference kernels. The
// x86 unattenuate kernels are held to their own rounding: an independent model of it byte for
// byte, and the reference within one, never below; the NEON ones to the reference's bytes.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "planar/alpha_forms.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using UnaryRow = void (*)(const uint8_t*, uint8_t*, int);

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

KernelCase Shape(std::vector<RowSpec> in, std::vector<RowSpec> out, bool reads_output = false) {
  KernelCase c;
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  c.outputs_are_read = reads_output;
  return c;
}

// One source row of `in_bytes` a pixel to one destination row of `out_bytes`.
template <size_t N>
std::vector<KernelCase> UnaryCases(const RowForm<AlphaRowFn> (&forms)[N], int in_bytes,
                                   int out_bytes, bool reads_output = false) {
  return FormCases<AlphaRowFn>(forms, Shape({{PerPixel(in_bytes)}}, {{PerPixel(out_bytes)}},
                                            reads_output),
                               [](AlphaRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], w); });
}

// Unattenuation: the x86 forms exact against the model of their own rounding, and within one
// of the reference; the NEON forms exact against the reference.
std::vector<KernelCase> UnattenuateCases() {
  std::vector<KernelCase> model, reference;
  for (KernelCase c : UnaryCases(kARGBUnattenuateRowForms, 4, 4)) {
    if (c.flag == kFeatureNeon) {
      reference.push_back(c);
      continue;
    }
    KernelCase near = c;
    c.reference = [](const Rows& r, int w) { UnattenuateX86Model(r.in[0], r.out[0], w); };
    model.push_back(c);
    near.name += "_vs_reference";
    near.tolerance = 1;
    reference.push_back(near);
  }
  return Join({model, reference});
}

std::vector<KernelCase> BlendCases() {
  return Join({FormCases<ARGBBlendRowFn>(kARGBBlendRowForms,
                                         Shape({{PerPixel(4)}, {PerPixel(4)}}, {{PerPixel(4)}}),
                                         [](ARGBBlendRowFn k, const Rows& r, int w) {
                                           k(r.in[0], r.in[1], r.out[0], w);
                                         }),
               FormCases<BlendPlaneRowFn>(
                   kBlendPlaneRowForms,
                   Shape({{PerPixel(1)}, {PerPixel(1)}, {PerPixel(1)}}, {{PerPixel(1)}}),
                   [](BlendPlaneRowFn k, const Rows& r, int w) {
                     k(r.in[0], r.in[1], r.in[2], r.out[0], w);
                   })});
}

// I420Blend's chroma alpha: a row pair through the stride, width counting destination pixels;
// the odd forms read 2 x width - 1 source columns.
std::vector<KernelCase> BoxCases() {
  auto call = [](BoxRowFn k, const Rows& r, int w) { k(r.in[0], r.in_stride[0], r.out[0], w); };
  RowSpec pair{PerPixel(2)};
  pair.rows = 2;
  RowSpec odd_pair{[](int w) { return static_cast<size_t>(2 * w - 1); }};
  odd_pair.rows = 2;
  return Join({FormCases<BoxRowFn>(kAlphaBoxRowForms, Shape({pair}, {{PerPixel(1)}}), call),
               FormCases<BoxRowFn>(kAlphaBoxOddRowForms, Shape({odd_pair}, {{PerPixel(1)}}),
                                   call)});
}

std::string CaseName(const ::testing::TestParamInfo<KernelCase>& info) {
  return info.param.name;
}

class AlphaConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(AlphaConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AlphaConformance);

INSTANTIATE_TEST_SUITE_P(
    Kernels, AlphaConformance,
    ::testing::ValuesIn(Join({UnaryCases(kARGBAttenuateRowForms, 4, 4),
                              UnattenuateCases(),
                              BlendCases(),
                              BoxCases(),
                              UnaryCases(kARGBCopyAlphaRowForms, 4, 4, true),
                              UnaryCases(kARGBExtractAlphaRowForms, 4, 1),
                              UnaryCases(kARGBCopyYToAlphaRowForms, 1, 4, true)})),
    CaseName);

// Every (colour, alpha) pair in one row, colour in all three channels, through each enabled
// attenuate form: the NEON form computes the product in 16 bits by an identity that must hold
// for every pair.
TEST(AttenuateEveryPair, EveryFormMatchesTheReference) {
  const int width = 256 * 256;
  std::vector<uint8_t> src(4 * width), want(4 * width), got(4 * width);
  for (int v = 0; v < 256; ++v) {
    for (int a = 0; a < 256; ++a) {
      uint8_t* p = &src[4 * (v * 256 + a)];
      p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  ARGBAttenuateRow_C(src.data(), want.data(), width);
  for (const auto& form : kARGBAttenuateRowForms) {
    if (form.flag == 0 || !FormEnabled(form)) continue;
    form.full(src.data(), got.data(), width);
    EXPECT_EQ(got, want) << form.name;
  }
}

// Every (colour, alpha) pair in one row, colour in all three channels: the forms that give the
// reference's bytes (NEON) give them for every pair, full kernels and wrappers.
TEST(UnattenuateExact, EveryPairMatchesTheReference) {
  const int width = 256 * 256;
  std::vector<uint8_t> src(4 * width), out(4 * width), ref(4 * width);
  for (int i = 0; i < width; ++i) {
    src[4 * i] = src[4 * i + 1] = src[4 * i + 2] = static_cast<uint8_t>(i / 256);
    src[4 * i + 3] = static_cast<uint8_t>(i % 256);
  }
  ARGBUnattenuateRow_C(src.data(), ref.data(), width);
  const int flags = tarvex::detail::ProbeCpuFeatures();
  for (const auto& form : kARGBUnattenuateRowForms) {
    if (form.flag != kFeatureNeon || !(flags & form.flag)) continue;
    for (AlphaRowFn k : {form.full, form.any}) {
      std::fill(out.begin(), out.end(), 0);
      k(src.data(), out.data(), k == form.any ? width - 1 : width);
      for (int i = 0; i < (k == form.any ? width - 1 : width); ++i) {
        ASSERT_EQ(0, memcmp(&out[4 * i], &ref[4 * i], 4))
            << form.name << " v " << i / 256 << " a " << i % 256;
      }
    }
  }
}

#if TARVEX_HAS_X86  // these name x86 kernels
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
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
