// Conformance of the fixed-ratio shrinker, box-accumulator and column-doubling x86 kernels and
// wrappers. The 3/4 box and 3/8 two-row box x86 kernels blend rows before filtering; they are
// held exactly to that arithmetic (written out below), and their wrappers to it on the x86 part
// of the row and to the reference kernel on the rest.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using DownRow = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);

#if TARVEX_HAS_X86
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

struct Down {
  const char* name;
  int flag, step;
  bool any;
  DownRow kernel;
  KernelCall expected;
  int src_num, src_den;  // source bytes per destination sample
  int rows;              // source rows read
  std::vector<int> widths;
};

KernelCase Make(const Down& d) {
  KernelCase c;
  c.name = d.name;
  c.flag = d.flag;
  c.step = d.step;
  c.any_width = d.any;
  RowSpec src{Scaled(d.src_num, d.src_den)};
  src.rows = d.rows;
  c.inputs = {src};
  c.outputs = {{PerPixel(1)}};
  DownRow k = d.kernel;
  c.kernel = [k](const Rows& r, int w) { k(r.in[0], r.in_stride[0], r.out[0], w); };
  c.reference = d.expected;
  c.widths = d.widths;
  return c;
}

KernelCall Plain(DownRow f) {
  return [f](const Rows& r, int w) { f(r.in[0], r.in_stride[0], r.out[0], w); };
}
#endif  // TARVEX_HAS_X86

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

#if TARVEX_HAS_X86
std::vector<KernelCase> DownCases() {
  const int S3 = kFeatureSsse3, A2 = kFeatureAvx2;
  const std::vector<int> any34 = MultiplesOf3(3 * 24), any38 = MultiplesOf3(3 * 12);
  const Down table[] = {
      {"ScaleRowDown2_SSSE3", S3, 16, false, ScaleRowDown2_SSSE3, Plain(ScaleRowDown2_C), 2, 1, 1, {}},
      {"ScaleRowDown2_AVX2", A2, 32, false, ScaleRowDown2_AVX2, Plain(ScaleRowDown2_C), 2, 1, 1, {}},
      {"ScaleRowDown2_Any_SSSE3", S3, 16, true, ScaleRowDown2_Any_SSSE3, Plain(ScaleRowDown2_C), 2, 1, 1, {}},
      {"ScaleRowDown2_Any_AVX2", A2, 32, true, ScaleRowDown2_Any_AVX2, Plain(ScaleRowDown2_C), 2, 1, 1, {}},
      {"ScaleRowDown2Linear_SSSE3", S3, 16, false, ScaleRowDown2Linear_SSSE3, Plain(ScaleRowDown2Linear_C), 2, 1, 1, {}},
      {"ScaleRowDown2Linear_AVX2", A2, 32, false, ScaleRowDown2Linear_AVX2, Plain(ScaleRowDown2Linear_C), 2, 1, 1, {}},
      {"ScaleRowDown2Linear_Any_SSSE3", S3, 16, true, ScaleRowDown2Linear_Any_SSSE3, Plain(ScaleRowDown2Linear_C), 2, 1, 1, {}},
      {"ScaleRowDown2Linear_Any_AVX2", A2, 32, true, ScaleRowDown2Linear_Any_AVX2, Plain(ScaleRowDown2Linear_C), 2, 1, 1, {}},
      {"ScaleRowDown4_SSSE3", S3, 8, false, ScaleRowDown4_SSSE3, Plain(ScaleRowDown4_C), 4, 1, 1, {}},
      {"ScaleRowDown4_AVX2", A2, 16, false, ScaleRowDown4_AVX2, Plain(ScaleRowDown4_C), 4, 1, 1, {}},
      {"ScaleRowDown4_Any_SSSE3", S3, 8, true, ScaleRowDown4_Any_SSSE3, Plain(ScaleRowDown4_C), 4, 1, 1, {}},
      {"ScaleRowDown4_Any_AVX2", A2, 16, true, ScaleRowDown4_Any_AVX2, Plain(ScaleRowDown4_C), 4, 1, 1, {}},
      {"ScaleRowDown4Box_SSSE3", S3, 8, false, ScaleRowDown4Box_SSSE3, Plain(ScaleRowDown4Box_C), 4, 1, 4, {}},
      {"ScaleRowDown4Box_AVX2", A2, 16, false, ScaleRowDown4Box_AVX2, Plain(ScaleRowDown4Box_C), 4, 1, 4, {}},
      {"ScaleRowDown4Box_Any_SSSE3", S3, 8, true, ScaleRowDown4Box_Any_SSSE3, Plain(ScaleRowDown4Box_C), 4, 1, 4, {}},
      {"ScaleRowDown4Box_Any_AVX2", A2, 16, true, ScaleRowDown4Box_Any_AVX2, Plain(ScaleRowDown4Box_C), 4, 1, 4, {}},
      {"ScaleRowDown34_SSSE3", S3, 24, false, ScaleRowDown34_SSSE3, Plain(ScaleRowDown34_C), 4, 3, 1, {}},
      {"ScaleRowDown34_Any_SSSE3", S3, 24, true, ScaleRowDown34_Any_SSSE3, Plain(ScaleRowDown34_C), 4, 3, 1, any34},
      {"ScaleRowDown34_0_Box_SSSE3", S3, 24, false, ScaleRowDown34_0_Box_SSSE3, Plain(Model34_0_Box), 4, 3, 2, {}},
      {"ScaleRowDown34_1_Box_SSSE3", S3, 24, false, ScaleRowDown34_1_Box_SSSE3, Plain(Model34_1_Box), 4, 3, 2, {}},
      {"ScaleRowDown34_0_Box_Any_SSSE3", S3, 24, true, ScaleRowDown34_0_Box_Any_SSSE3,
       Split(Model34_0_Box, ScaleRowDown34_0_Box_C, 24, 4, 3), 4, 3, 2, any34},
      {"ScaleRowDown34_1_Box_Any_SSSE3", S3, 24, true, ScaleRowDown34_1_Box_Any_SSSE3,
       Split(Model34_1_Box, ScaleRowDown34_1_Box_C, 24, 4, 3), 4, 3, 2, any34},
      {"ScaleRowDown38_SSSE3", S3, 12, false, ScaleRowDown38_SSSE3, Plain(ScaleRowDown38_C), 8, 3, 1, {}},
      {"ScaleRowDown38_Any_SSSE3", S3, 12, true, ScaleRowDown38_Any_SSSE3, Plain(ScaleRowDown38_C), 8, 3, 1, any38},
      {"ScaleRowDown38_3_Box_SSSE3", S3, 6, false, ScaleRowDown38_3_Box_SSSE3, Plain(ScaleRowDown38_3_Box_C), 8, 3, 3, {}},
      {"ScaleRowDown38_3_Box_Any_SSSE3", S3, 12, true, ScaleRowDown38_3_Box_Any_SSSE3, Plain(ScaleRowDown38_3_Box_C), 8, 3, 3, any38},
      {"ScaleRowDown38_2_Box_SSSE3", S3, 6, false, ScaleRowDown38_2_Box_SSSE3, Plain(Model38_2_Box), 8, 3, 2, {}},
      {"ScaleRowDown38_2_Box_Any_SSSE3", S3, 12, true, ScaleRowDown38_2_Box_Any_SSSE3,
       Split(Model38_2_Box, ScaleRowDown38_2_Box_C, 12, 8, 3), 8, 3, 2, any38},
  };
  std::vector<KernelCase> cases;
  for (const Down& d : table) cases.push_back(Make(d));
  return cases;
}

using AddRow = void (*)(const uint8_t*, uint16_t*, int);

// Sums start below 32768, so saturation and wrapping cannot differ.
KernelCase AddRowCase(const char* name, int flag, int step, bool any, AddRow kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  c.inputs = {{PerPixel(1)}};
  RowSpec sums{PerPixel(2)};
  sums.sample_bytes = 2;
  sums.sample_mask = 0x7FFF;
  c.outputs = {sums};
  c.outputs_are_read = true;
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(r.in[0], reinterpret_cast<uint16_t*>(r.out[0]), w);
  };
  c.reference = [](const Rows& r, int w) {
    ScaleAddRow_C(r.in[0], reinterpret_cast<uint16_t*>(r.out[0]), w);
  };
  return c;
}

// Columns doubled; no driver selects the x86 form, so only whole steps exist.
KernelCase ColsUp2Case() {
  KernelCase c;
  c.name = "ScaleColsUp2_SSE2";
  c.flag = kFeatureSse2;
  c.step = 32;
  c.any_width = false;
  c.inputs = {{PerPixelPair(1)}};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [](const Rows& r, int w) {
    ScaleColsUp2_SSE2(r.out[0], r.in[0], w, static_cast<int>(r.param & 0x7FFF), 32768);
  };
  c.reference = [](const Rows& r, int w) {
    ScaleColsUp2_C(r.out[0], r.in[0], w, static_cast<int>(r.param & 0x7FFF), 32768);
  };
  return c;
}

std::vector<KernelCase> AllCases() {
  std::vector<KernelCase> cases = DownCases();
  cases.push_back(AddRowCase("ScaleAddRow_SSE2", kFeatureSse2, 16, false, ScaleAddRow_SSE2));
  cases.push_back(AddRowCase("ScaleAddRow_AVX2", kFeatureAvx2, 32, false, ScaleAddRow_AVX2));
  cases.push_back(AddRowCase("ScaleAddRow_Any_SSE2", kFeatureSse2, 16, true, ScaleAddRow_Any_SSE2));
  cases.push_back(AddRowCase("ScaleAddRow_Any_AVX2", kFeatureAvx2, 32, true, ScaleAddRow_Any_AVX2));
  cases.push_back(ColsUp2Case());
  return cases;
}

class ScaleDownConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleDownConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleDownConformance, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           return info.param.name;
                         });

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
#endif

}  // namespace
}  // namespace tarvex_test
