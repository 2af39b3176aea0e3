// Conformance of the fixed-ratio shrinker, box-accumulator and column-doubling kernels and
// wrappers. The 3/4 box and 3/8 two-row box x86 kernels blend rows before filtering; they are
// held exactly to that arithmetic (written out below), and their wrappers to it on the x86 part
// of the row and to the reference kernel on the rest. The NEON forms equal the reference.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "harness/conformance.h"
#include "harness/scale_cases.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using DownRow = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);

// The x86 arithmetic of the kernels that differ from the reference.
inline int Avg(int a, int b) { return (a + b + 1) >> 1; }

void Filter34Blended(const int* v, uint8_t* out) {
  out[0] = static_cast<uint8_t>((3 * v[0] + v[1] + 2) >> 2);
  out[1] = static_cast<uint8_t>((2 * v[1] + 2 * v[2] + 2) >> 2);
  out[2] = static_cast<uint8_t>((v[2] + 3 * v[3] + 2) >> 2);
}

void Model34_0_Box(const uint8_t* s, ptrdiff_t stride, uint8_t* dst, int w) {
  for (int x = 0; x < w; x += 3, s += 4) {
    int v[4];
    for (int k = 0; k < 4; ++k) v[k] = Avg(s[k], Avg(s[k], s[stride + k]));
    Filter34Blended(v, dst + x);
  }
}

void Model34_1_Box(const uint8_t* s, ptrdiff_t stride, uint8_t* dst, int w) {
  for (int x = 0; x < w; x += 3, s += 4) {
    int v[4];
    for (int k = 0; k < 4; ++k) v[k] = Avg(s[k], s[stride + k]);
    Filter34Blended(v, dst + x);
  }
}

void Model38_2_Box(const uint8_t* s, ptrdiff_t stride, uint8_t* dst, int w) {
  for (int x = 0; x < w; x += 3, s += 8) {
    int v[8];
    for (int k = 0; k < 8; ++k) v[k] = Avg(s[k], s[stride + k]);
    dst[x] = static_cast<uint8_t>(((v[0] + v[1] + v[2]) * 21845) >> 16);
    dst[x + 1] = static_cast<uint8_t>(((v[3] + v[4] + v[5]) * 21845) >> 16);
    dst[x + 2] = static_cast<uint8_t>(((v[6] + v[7]) * 32768) >> 16);
  }
}

KernelCall Plain(DownRow f) {
  return [f](const Rows& r, int w) { f(r.in[0], r.in_stride[0], r.out[0], w); };
}

// The expected output of a wrapper: `x86` on width / multiple * multiple outputs, `reference`
// on the rest, source advanced by num / den per output.
KernelCall Split(DownRow x86, DownRow reference, int multiple, int num, int den) {
  return [=](const Rows& r, int w) {
    const int n = w / multiple * multiple;
    if (n > 0) x86(r.in[0], r.in_stride[0], r.out[0], n);
    if (w > n) reference(r.in[0] + n * num / den, r.in_stride[0], r.out[0] + n, w - n);
  };
}

std::vector<int> MultiplesOf3(int up_to) {
  std::vector<int> w;
  for (int k = 3; k <= up_to; k += 3) w.push_back(k);
  for (int k : {642, 1281, 1941, 4098}) w.push_back(k);
  return w;
}


// The kernels stop the process on widths the ratio tests exclude.
TEST(ScaleDownAssertions, StateTheirConditions) {
  uint8_t src[64] = {0}, dst[16];
  uint16_t sums[4] = {0};
  const char* box = "assertion failed: \\(dst_width % 3 == 0\\) && \\(dst_width > 0\\)";
  EXPECT_DEATH(ScaleRowDown34_C(src, 8, dst, 4), box);
  EXPECT_DEATH(ScaleRowDown34_0_Box_C(src, 8, dst, 0), box);
  EXPECT_DEATH(ScaleRowDown34_1_Box_C(src, 8, dst, 5), box);
  EXPECT_DEATH(ScaleRowDown38_3_Box_C(src, 8, dst, 0), box);
  EXPECT_DEATH(ScaleRowDown38_2_Box_C(src, 8, dst, 4), box);
  EXPECT_DEATH(ScaleRowDown38_C(src, 8, dst, 4), "assertion failed: dst_width % 3 == 0");
  EXPECT_DEATH(ScaleAddRow_C(src, sums, 0), "assertion failed: src_width > 0");
}

// Source rows of `num` / `den` bytes per destination sample, `rows` of them.
KernelCase DownShape(int num, int den, int rows) {
  return Shape({RowsOf(Scaled(num, den), rows)}, {RowsOf(PerPixel(1))});
}

// Cases whose x86 kernels round like `model` rather than like the reference: the kernel
// against the model on whole steps, the wrapper against the model on its x86 part (split at
// `split`) and the reference on the rest.
std::vector<KernelCase> ModelCases(std::vector<KernelCase> cases, DownRow model, DownRow reference,
                                   int split, int num, int den) {
  for (KernelCase& c : cases) {
    if (c.flag == kFeatureNeon) continue;
    c.reference = c.any_width ? Split(model, reference, split, num, den) : Plain(model);
  }
  return cases;
}

std::vector<KernelCase> DownCases() {
  // The 3/4 and 3/8 kernels take multiples of 3 outputs.
  const std::vector<int> any34 = MultiplesOf3(3 * 24), any38 = MultiplesOf3(3 * 12);
  const int split34 = TARVEX_STEP_OF(kScaleRowDown34_0_BoxForms, ScaleRowDown34_0_Box_SSSE3);
  const int split38 = 2 * TARVEX_STEP_OF(kScaleRowDown38_2_BoxForms, ScaleRowDown38_2_Box_SSSE3);
  return Join({
      SignatureCases(kScaleRowDown2Forms, DownShape(2, 1, 1)),
      SignatureCases(kScaleRowDown2LinearForms, DownShape(2, 1, 1)),
      SignatureCases(kScaleRowDown4Forms, DownShape(4, 1, 1)),
      SignatureCases(kScaleRowDown4BoxForms, DownShape(4, 1, 4)),
      WrapperWidths(SignatureCases(kScaleRowDown34Forms, DownShape(4, 3, 1)), any34),
      ModelCases(WrapperWidths(SignatureCases(kScaleRowDown34_0_BoxForms, DownShape(4, 3, 2)),
                               any34),
                 Model34_0_Box, ScaleRowDown34_0_Box_C, split34, 4, 3),
      ModelCases(WrapperWidths(SignatureCases(kScaleRowDown34_1_BoxForms, DownShape(4, 3, 2)),
                               any34),
                 Model34_1_Box, ScaleRowDown34_1_Box_C, split34, 4, 3),
      WrapperWidths(SignatureCases(kScaleRowDown38Forms, DownShape(8, 3, 1)), any38),
      WrapperWidths(SignatureCases(kScaleRowDown38_3_BoxForms, DownShape(8, 3, 3)), any38),
      ModelCases(WrapperWidths(SignatureCases(kScaleRowDown38_2_BoxForms, DownShape(8, 3, 2)),
                               any38),
                 Model38_2_Box, ScaleRowDown38_2_Box_C, split38, 8, 3),
  });
}

// Sums start below 32768, so saturation and wrapping cannot differ.
std::vector<KernelCase> AddRowCases() {
  KernelCase shape = Shape({RowsOf(PerPixel(1))}, {RowsOf(PerPixel(2), 1, 2, 0x7FFF)});
  shape.outputs_are_read = true;
  return SignatureCases(kScaleAddRowForms, shape);
}

// Columns doubled; no driver selects the x86 form, so it has no table and only whole steps
// (x86 builds only).
std::vector<KernelCase> ColsUp2Cases() {
#if TARVEX_HAS_X86
  KernelCase c = Shape({RowsOf(PerPixelPair(1))}, {RowsOf(PerPixel(1))}, "ScaleColsUp2_SSE2");
  c.flag = kFeatureSse2;
  c.step = 32;
  c.any_width = false;
  c.kernel = [](const Rows& r, int w) {
    ScaleColsUp2_SSE2(r.out[0], r.in[0], w, static_cast<int>(r.param & 0x7FFF), 32768);
  };
  c.reference = [](const Rows& r, int w) {
    ScaleColsUp2_C(r.out[0], r.in[0], w, static_cast<int>(r.param & 0x7FFF), 32768);
  };
  return {c};
#else
  return {};
#endif
}

std::vector<KernelCase> AllCases() { return Join({DownCases(), AddRowCases(), ColsUp2Cases()}); }

class ScaleDownConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleDownConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScaleDownConformance);

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleDownConformance, ::testing::ValuesIn(AllCases()),
                         CaseName);

#if TARVEX_HAS_X86  // these name x86 kernels
bool Has(int flag) { return (cpu_info_ == 0 ? InitCpuFlags() : cpu_info_) & flag; }

// The blended-row arithmetic really differs from the reference, by the amounts written out.
TEST(ScaleDownDifferences, BlendedRowsRoundDifferently) {
  MaskCpuFlags(-1);
  if (!Has(kFeatureSsse3)) GTEST_SKIP() << "no SSSE3";
  // Row 0 all 0, row 1 all 1: kind 1 reference (0 + 1 + 1) >> 1 = 1 per column filter, x86
  // avg(0, 1) = 1 then filtered 1; kind 0 reference (3 * 0 + 1 + 2) >> 2 = 0, x86
  // avg(0, avg(0, 1)) = avg(0, 1) = 1.
  std::vector<uint8_t> src(2 * 32);
  memset(src.data() + 32, 1, 32);
  uint8_t ref[24], x86[24];
  ScaleRowDown34_0_Box_C(src.data(), 32, ref, 24);
  ScaleRowDown34_0_Box_SSSE3(src.data(), 32, x86, 24);
  EXPECT_EQ(0, ref[0]);
  EXPECT_EQ(1, x86[0]);
  // 3/8 two rows: columns 0-2 of rows (0, 0, 0) and (1, 1, 1): reference 3 * 10922 >> 16 = 0,
  // x86 avg = 1 each, 3 * 21845 >> 16 = 0; columns 6-7 with rows (3, 3) and (0, 0): reference
  // (6 >> 2) = 1, x86 avg(3, 0) = 2, (4 * 32768) >> 16 = 2.
  std::vector<uint8_t> s38(2 * 16, 0);
  for (int k = 0; k < 3; ++k) s38[16 + k] = 1;
  s38[6] = s38[7] = 3;
  uint8_t r38[6], x38[6];
  ScaleRowDown38_2_Box_C(s38.data(), 16, r38, 6);
  ScaleRowDown38_2_Box_SSSE3(s38.data(), 16, x38, 6);
  EXPECT_EQ(0, r38[0]);
  EXPECT_EQ(0, x38[0]);
  EXPECT_EQ(1, r38[2]);
  EXPECT_EQ(2, x38[2]);
}

// Past 65535 the x86 accumulators saturate and the reference wraps.
TEST(ScaleDownDifferences, AccumulatorsSaturate) {
  MaskCpuFlags(-1);
  std::vector<uint8_t> src(32, 200);
  std::vector<uint16_t> ref(32, 65500), sse2(32, 65500), avx2(32, 65500);
  ScaleAddRow_C(src.data(), ref.data(), 32);
  EXPECT_EQ((65500 + 200) & 0xFFFF, ref[0]);
  if (Has(kFeatureSse2)) {
    ScaleAddRow_SSE2(src.data(), sse2.data(), 32);
    EXPECT_EQ(65535, sse2[31]);
  }
  if (Has(kFeatureAvx2)) {
    ScaleAddRow_AVX2(src.data(), avx2.data(), 32);
    EXPECT_EQ(65535, avx2[31]);
  }
}
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
