// Conformance of the ARGB scaling x86 kernels and wrappers against the reference kernels. The
// 2 x 2 box kernels round twice and may exceed the reference by 1; everything else is exact.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using Down2Row = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using EvenRow = void (*)(const uint8_t*, ptrdiff_t, int, uint8_t*, int);
using ColsRow = void (*)(uint8_t*, const uint8_t*, int, int, int);

KernelCase Down2Case(const char* name, bool any, bool box, Down2Row kernel, Down2Row reference) {
  KernelCase c;
  c.name = name;
  c.flag = kFeatureSse2;
  c.step = 4;
  c.any_width = any;
  RowSpec src{PerPixel(8)};
  src.rows = box ? 2 : 1;
  c.inputs = {src};
  c.outputs = {{PerPixel(4)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.in_stride[0], r.out[0], w); };
  c.reference = [reference](const Rows& r, int w) {
    reference(r.in[0], r.in_stride[0], r.out[0], w);
  };
  c.tolerance = box ? 1 : 0;
  return c;
}

// A negative column step starts at the rightmost sampled pixel and walks left.
KernelCase EvenCase(const std::string& name, bool any, bool box, int stepx, EvenRow kernel,
                    EvenRow reference) {
  KernelCase c;
  c.name = name + (stepx < 0 ? "_StepMinus" : "_Step") + std::to_string(stepx < 0 ? -stepx : stepx);
  c.flag = kFeatureSse2;
  c.step = 4;
  c.any_width = any;
  const int reach = stepx < 0 ? -stepx : stepx;
  const int pair = box ? 2 : 1;
  RowSpec src{[reach, pair](int w) { return static_cast<size_t>((w - 1) * reach + pair) * 4; }};
  src.rows = box ? 2 : 1;
  c.inputs = {src};
  c.outputs = {{PerPixel(4)}};
  auto start = [stepx, reach](const Rows& r, int w) {
    return stepx < 0 ? r.in[0] + static_cast<ptrdiff_t>(w - 1) * reach * 4 : r.in[0];
  };
  c.kernel = [kernel, stepx, start](const Rows& r, int w) {
    kernel(start(r, w), r.in_stride[0], stepx, r.out[0], w);
  };
  c.reference = [reference, stepx, start](const Rows& r, int w) {
    reference(start(r, w), r.in_stride[0], stepx, r.out[0], w);
  };
  c.tolerance = box ? 1 : 0;
  return c;
}

// Column positions for a kernel width: an increasing walk, or (mirrored) the same positions
// walked from the right.
struct Walk {
  int x0, dx;
  bool mirrored;
  int Start(int w) const { return mirrored ? x0 + (w - 1) * dx : x0; }
  int Step() const { return mirrored ? -dx : dx; }
  // Source pixels the kernel may touch: the pixel under each position, and its right
  // neighbour where the filter gives it weight.
  size_t SourcePixels(int w, bool filter) const {
    int64_t most = 0;
    for (int i = 0; i < w; ++i) {
      const int64_t p = static_cast<int64_t>(x0) + static_cast<int64_t>(i) * dx;
      const int64_t need = (p >> 16) + ((filter && (p & 0xFE00)) ? 2 : 1);
      if (need > most) most = need;
    }
    return static_cast<size_t>(most);
  }
};

KernelCase ColsCase(const std::string& name, int flag, bool filter, Walk walk, ColsRow kernel,
                    ColsRow reference) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = 8;  // the kernels take groups of 4, then 2 or 1: try every short width
  c.inputs = {{[walk, filter](int w) { return walk.SourcePixels(w, filter) * 4; }}};
  c.outputs = {{PerPixel(4)}};
  c.kernel = [kernel, walk](const Rows& r, int w) {
    kernel(r.out[0], r.in[0], w, walk.Start(w), walk.Step());
  };
  c.reference = [reference, walk](const Rows& r, int w) {
    reference(r.out[0], r.in[0], w, walk.Start(w), walk.Step());
  };
  return c;
}

std::vector<KernelCase> Cases() {
  std::vector<KernelCase> cases = {
      Down2Case("ScaleARGBRowDown2_SSE2", false, false, ScaleARGBRowDown2_SSE2,
                ScaleARGBRowDown2_C),
      Down2Case("ScaleARGBRowDown2_Any_SSE2", true, false, ScaleARGBRowDown2_Any_SSE2,
                ScaleARGBRowDown2_C),
      Down2Case("ScaleARGBRowDown2Linear_SSE2", false, false, ScaleARGBRowDown2Linear_SSE2,
                ScaleARGBRowDown2Linear_C),
      Down2Case("ScaleARGBRowDown2Linear_Any_SSE2", true, false,
                ScaleARGBRowDown2Linear_Any_SSE2, ScaleARGBRowDown2Linear_C),
      Down2Case("ScaleARGBRowDown2Box_SSE2", false, true, ScaleARGBRowDown2Box_SSE2,
                ScaleARGBRowDown2Box_C),
      Down2Case("ScaleARGBRowDown2Box_Any_SSE2", true, true, ScaleARGBRowDown2Box_Any_SSE2,
                ScaleARGBRowDown2Box_C),
  };
  KernelCase box_avx2 = Down2Case("ScaleARGBRowDown2Box_AVX2", false, true,
                                  ScaleARGBRowDown2Box_AVX2, ScaleARGBRowDown2Box_C);
  box_avx2.flag = kFeatureAvx2;
  cases.push_back(box_avx2);
  for (int stepx : {2, 3, 6, -4}) {
    cases.push_back(EvenCase("ScaleARGBRowDownEven_SSE2", false, false, stepx,
                             ScaleARGBRowDownEven_SSE2, ScaleARGBRowDownEven_C));
    cases.push_back(EvenCase("ScaleARGBRowDownEven_Any_SSE2", true, false, stepx,
                             ScaleARGBRowDownEven_Any_SSE2, ScaleARGBRowDownEven_C));
    cases.push_back(EvenCase("ScaleARGBRowDownEvenBox_SSE2", false, true, stepx,
                             ScaleARGBRowDownEvenBox_SSE2, ScaleARGBRowDownEvenBox_C));
    cases.push_back(EvenCase("ScaleARGBRowDownEvenBox_Any_SSE2", true, true, stepx,
                             ScaleARGBRowDownEvenBox_Any_SSE2, ScaleARGBRowDownEvenBox_C));
  }
  // 640 -> 480 point and bilinear, 2x point, 480 -> 640 bilinear, unscaled mirror.
  const struct {
    const char* name;
    Walk walk;
  } walks[] = {{"Shrink", {43690, 87381, false}},      {"ShrinkFiltered", {10922, 87381, false}},
               {"Double", {16384, 32768, false}},      {"Enlarge", {0, 49126, false}},
               {"Mirrored", {43690, 87381, true}},     {"MirroredUnscaled", {0, 65536, true}},
               {"OddFraction", {12345, 70001, false}},
               // 1920 -> 1280 filtered, the widest step of the AVX2 windows and one past it.
               {"ThreeHalves", {16384, 98304, false}},  {"Half", {0, 131072, false}},
               {"AlmostHalf", {65535, 131071, false}},  {"PastHalf", {4660, 131073, false}},
               {"Unscaled", {0, 65536, false}}};
  for (const auto& w : walks) {
    cases.push_back(ColsCase(std::string("ScaleARGBCols_SSE2_") + w.name, kFeatureSse2, false,
                             w.walk, ScaleARGBCols_SSE2, ScaleARGBCols_C));
    cases.push_back(ColsCase(std::string("ScaleARGBFilterCols_SSSE3_") + w.name, kFeatureSsse3,
                             true, w.walk, ScaleARGBFilterCols_SSSE3, ScaleARGBFilterCols_C));
    cases.push_back(ColsCase(std::string("ScaleARGBCols_AVX2_") + w.name, kFeatureAvx2, false,
                             w.walk, ScaleARGBCols_AVX2, ScaleARGBCols_C));
    cases.push_back(ColsCase(std::string("ScaleARGBFilterCols_AVX2_") + w.name, kFeatureAvx2,
                             true, w.walk, ScaleARGBFilterCols_AVX2, ScaleARGBFilterCols_C));
  }
  KernelCase up2;
  up2.name = "ScaleARGBColsUp2_SSE2";
  up2.flag = kFeatureSse2;
  up2.step = 8;
  up2.any_width = false;
  up2.inputs = {{PerPixelPair(4)}};
  up2.outputs = {{PerPixel(4)}};
  up2.kernel = [](const Rows& r, int w) { ScaleARGBColsUp2_SSE2(r.out[0], r.in[0], w, 0, 0); };
  up2.reference = [](const Rows& r, int w) { ScaleARGBColsUp2_C(r.out[0], r.in[0], w, 0, 0); };
  cases.push_back(up2);
  return cases;
}

class ScaleArgbConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleArgbConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleArgbConformance, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           return info.param.name;
                         });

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
#endif

}  // namespace
}  // namespace tarvex_test
