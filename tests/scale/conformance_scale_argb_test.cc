// Conformance of the ARGB scaling x86 kernels and wrappers against the reference kernels. The
// 2 x 2 box kernels round twice and may exceed the reference by 1; everything else is exact.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "harness/scale_cases.h"
#include "scale/scale_argb_forms.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using EvenRow = void (*)(const uint8_t*, ptrdiff_t, int, uint8_t*, int);

// Two source pixels per destination pixel, two rows for the box. The 2 x 2 box kernels may
// exceed the reference by 1.
KernelCase Down2Shape(bool box) {
  return Shape({RowsOf(PerPixel(8), box ? 2 : 1)}, {RowsOf(PerPixel(4))}, "", box ? 1 : 0);
}

// A negative column step starts at the rightmost sampled pixel and walks left.
template <size_t N>
std::vector<KernelCase> EvenCases(const RowForm<EvenRow> (&forms)[N], bool box, int stepx) {
  const int reach = stepx < 0 ? -stepx : stepx;
  const int pair = box ? 2 : 1;
  const KernelCase shape =
      Shape({RowsOf([reach, pair](int w) { return static_cast<size_t>((w - 1) * reach + pair) * 4; },
                    box ? 2 : 1)},
            {RowsOf(PerPixel(4))}, (stepx < 0 ? "_StepMinus" : "_Step") + std::to_string(reach),
            box ? 1 : 0);
  return FormCases<EvenRow>(forms, shape, [stepx, reach](EvenRow k, const Rows& r, int w) {
    const uint8_t* start =
        stepx < 0 ? r.in[0] + static_cast<ptrdiff_t>(w - 1) * reach * 4 : r.in[0];
    k(start, r.in_stride[0], stepx, r.out[0], w);
  });
}

std::vector<KernelCase> Cases() {
  std::vector<KernelCase> cases = Join({
      SignatureCases(kScaleARGBRowDown2Forms, Down2Shape(false)),
      SignatureCases(kScaleARGBRowDown2LinearForms, Down2Shape(false)),
      SignatureCases(kScaleARGBRowDown2BoxForms, Down2Shape(true)),
  });
  for (int stepx : {2, 3, 6, -4}) {
    cases = Join({cases, EvenCases(kScaleARGBRowDownEvenForms, false, stepx),
                  EvenCases(kScaleARGBRowDownEvenBoxForms, true, stepx)});
  }
  // 640 -> 480 point and bilinear, 2x point, 480 -> 640 bilinear, unscaled mirror.
  const NamedWalk walks[] = {
      {"Shrink", {43690, 87381, false}},      {"ShrinkFiltered", {10922, 87381, false}},
      {"Double", {16384, 32768, false}},      {"Enlarge", {0, 49126, false}},
      {"Mirrored", {43690, 87381, true}},     {"MirroredUnscaled", {0, 65536, true}},
      {"OddFraction", {12345, 70001, false}},
      // 1920 -> 1280 filtered, the widest step of the AVX2 windows and one past it.
      {"ThreeHalves", {16384, 98304, false}},  {"Half", {0, 131072, false}},
      {"AlmostHalf", {65535, 131071, false}},  {"PastHalf", {4660, 131073, false}},
      {"Unscaled", {0, 65536, false}}};
  // The kernels take groups of 4, then 2 or 1: try every short width.
  for (const NamedWalk& w : walks) {
    cases = Join({cases, WalkCases(kScaleARGBColsForms, w, false, 4, 8),
                  WalkCases(kScaleARGBFilterColsForms, w, true, 4, 8)});
  }
  return Join({cases, FormCases<Cols8>(kScaleARGBColsUp2Forms,
                                       Shape({RowsOf(PerPixelPair(4))}, {RowsOf(PerPixel(4))}),
                                       [](Cols8 k, const Rows& r, int w) {
                                         k(r.out[0], r.in[0], w, 0, 0);
                                       })});
}

class ScaleArgbConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleArgbConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScaleArgbConformance);

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleArgbConformance, ::testing::ValuesIn(Cases()), CaseName);

#if TARVEX_HAS_NEON
// The NEON 2 x 2 box sums the four samples before it rounds: the reference's bytes exactly,
// where the suite above allows the x86 kernels' upward rounding.
TEST(ScaleArgbBoxRounding, NeonBoxEqualsReference) {
  std::mt19937 rng(ConformanceSeed());
  const int width = 40;  // five steps
  const ptrdiff_t stride = width * 8 + 16;
  std::vector<uint8_t> src(2 * stride);
  for (uint8_t& v : src) v = static_cast<uint8_t>(rng());
  std::vector<uint8_t> want(width * 4), got(width * 4);
  ScaleARGBRowDown2Box_C(src.data(), stride, want.data(), width);
  ScaleARGBRowDown2Box_NEON(src.data(), stride, got.data(), width);
  EXPECT_EQ(want, got);
}
#endif

#if TARVEX_HAS_X86  // these name x86 kernels
// The x86 box kernels' own rounding, written out: avg(avg(a, c), avg(b, d)) with
// avg(p, q) = (p + q + 1) >> 1, a and b the pixel pair of the upper row, c and d the lower.
// It never falls below the reference and exceeds it by at most 1.
int TwoStageBox(int a, int b, int c, int d) {
  auto avg = [](int p, int q) { return (p + q + 1) >> 1; };
  return avg(avg(a, c), avg(b, d));
}

TEST(ScaleArgbBoxRounding, X86BoxKernelsRoundTwiceUpward) {
  if (!(detail::ProbeCpuFeatures() & kFeatureSse2)) GTEST_SKIP() << "no SSE2";
  std::mt19937 rng(ConformanceSeed());
  const int width = 64, stepx = 6;
  std::vector<uint8_t> src(2 * width * stepx * 4 + 64);
  for (uint8_t& v : src) v = static_cast<uint8_t>(rng());
  const ptrdiff_t stride = width * stepx * 4 + 32;
  std::vector<uint8_t> down2(width * 4), even(width * 4), ref2(width * 4), ref_even(width * 4);
  ScaleARGBRowDown2Box_SSE2(src.data(), stride, down2.data(), width);
  ScaleARGBRowDownEvenBox_SSE2(src.data(), stride, stepx, even.data(), width);
  ScaleARGBRowDown2Box_C(src.data(), stride, ref2.data(), width);
  ScaleARGBRowDownEvenBox_C(src.data(), stride, stepx, ref_even.data(), width);
  int above = 0;
  for (int i = 0; i < width; ++i) {
    for (int ch = 0; ch < 4; ++ch) {
      const uint8_t* s = src.data() + i * 8 + ch;
      const uint8_t* e = src.data() + i * stepx * 4 + ch;
      ASSERT_EQ(TwoStageBox(s[0], s[4], s[stride], s[stride + 4]), down2[i * 4 + ch]) << i;
      ASSERT_EQ(TwoStageBox(e[0], e[4], e[stride], e[stride + 4]), even[i * 4 + ch]) << i;
      const int d2 = down2[i * 4 + ch] - ref2[i * 4 + ch];
      const int de = even[i * 4 + ch] - ref_even[i * 4 + ch];
      ASSERT_TRUE(d2 == 0 || d2 == 1) << i;
      ASSERT_TRUE(de == 0 || de == 1) << i;
      above += d2 + de;
    }
  }
  EXPECT_GT(above, 0);  // random data shows the difference
}


// The AVX2 box shares the SSE2 rounding exactly, so the kernel choice keeps the bytes.
TEST(ScaleArgbBoxRounding, Avx2BoxEqualsSse2Box) {
  if (!(detail::ProbeCpuFeatures() & kFeatureAvx2)) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(ConformanceSeed());
  for (int width : {4, 8, 12, 44, 960}) {
    const ptrdiff_t stride = width * 8 + 16;
    std::vector<uint8_t> src(2 * stride);
    for (uint8_t& v : src) v = static_cast<uint8_t>(rng());
    std::vector<uint8_t> sse2(width * 4), avx2(width * 4);
    ScaleARGBRowDown2Box_SSE2(src.data(), stride, sse2.data(), width);
    ScaleARGBRowDown2Box_AVX2(src.data(), stride, avx2.data(), width);
    EXPECT_EQ(sse2, avx2) << width;
  }
}
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
