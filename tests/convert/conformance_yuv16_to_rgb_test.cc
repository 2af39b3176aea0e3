// Conformance of the 10-bit, 12-bit and P-format YUV to ARGB / AR30 x86 kernels and wrappers
// against the reference kernels, and how each path reads samples beyond the planar depths.
#include <gtest/gtest.h>
#include <string.h>

#include <iterator>
#include <random>
#include <vector>

#include "convert/to_rgb_16_forms.h"
#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "harness/yuv_matrices.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables


// Every exported record, and each also 4 bytes past a 32-byte boundary.
const YuvMatrixConstants* MatrixOf(uint32_t param) { return YuvMatrixOf(param); }

RowSpec Samples(RowBytes bytes, uint32_t mask) {
  RowSpec s{std::move(bytes)};
  s.sample_bytes = 2;
  s.sample_mask = mask;
  return s;
}

KernelCase Shape(std::vector<RowSpec> in, const char* suffix = "") {
  KernelCase c;
  c.name = suffix;
  c.inputs = std::move(in);
  c.outputs = {{PerPixel(4)}};
  return c;
}

std::vector<KernelCase> PlanarCases() {
  auto call = [](Planar16ToRGBRowFn k, const Rows& r, int w) {
    k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), r.out[0], MatrixOf(r.param), w);
  };
  auto half = [](uint32_t mask) {
    return Shape({Samples(PerPixel(2), mask), Samples(PerPixelPair(2), mask),
                  Samples(PerPixelPair(2), mask)});
  };
  const KernelCase full = Shape({Samples(PerPixel(2), 0x3FF), Samples(PerPixel(2), 0x3FF),
                                 Samples(PerPixel(2), 0x3FF)});
  return Join({FormCases<Planar16ToRGBRowFn>(kI210ToARGBRowForms, half(0x3FF), call),
               FormCases<Planar16ToRGBRowFn>(kI210ToAR30RowForms, half(0x3FF), call),
               FormCases<Planar16ToRGBRowFn>(kI212ToARGBRowForms, half(0xFFF), call),
               FormCases<Planar16ToRGBRowFn>(kI212ToAR30RowForms, half(0xFFF), call),
               FormCases<Planar16ToRGBRowFn>(kI410ToARGBRowForms, full, call),
               FormCases<Planar16ToRGBRowFn>(kI410ToAR30RowForms, full, call)});
}

// P rows are exact for every word.
std::vector<KernelCase> BiplanarCases() {
  auto call = [](Biplanar16ToRGBRowFn k, const Rows& r, int w) {
    k(As16(r.in[0]), As16(r.in[1]), r.out[0], MatrixOf(r.param), w);
  };
  const KernelCase half = Shape({Samples(PerPixel(2), 0xFFFF), Samples(PerPixelPair(4), 0xFFFF)});
  const KernelCase full = Shape({Samples(PerPixel(2), 0xFFFF), Samples(PerPixel(4), 0xFFFF)});
  return Join({FormCases<Biplanar16ToRGBRowFn>(kP210ToARGBRowForms, half, call),
               FormCases<Biplanar16ToRGBRowFn>(kP210ToAR30RowForms, half, call),
               FormCases<Biplanar16ToRGBRowFn>(kP410ToARGBRowForms, full, call),
               FormCases<Biplanar16ToRGBRowFn>(kP410ToAR30RowForms, full, call)});
}

class Yuv16ToRgbConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(Yuv16ToRgbConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Yuv16ToRgbConformance);

INSTANTIATE_TEST_SUITE_P(Kernels, Yuv16ToRgbConformance,
                         ::testing::ValuesIn(Join({PlanarCases(), BiplanarCases()})),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           return info.param.name;
                         });

// Every record with luma and chroma at the edges of the 10-bit and 12-bit ranges, through each
// enabled full kernel of the 4:4:4 and 4:2:2 planar tables.
TEST(Yuv16ToRgbKernels, RangeEdgesMatchReferenceForEveryMatrix) {
  const int flags = ProbeCpuFeatures();
  struct Depth {
    const RowForm<Planar16ToRGBRowFn>* forms;
    size_t count;
    int max;
  };
#define TARVEX_TABLE(forms) forms, std::size(forms)
  const Depth depths[] = {{TARVEX_TABLE(kI410ToARGBRowForms), 1023},
                          {TARVEX_TABLE(kI410ToAR30RowForms), 1023},
                          {TARVEX_TABLE(kI212ToARGBRowForms), 4095},
                          {TARVEX_TABLE(kI212ToAR30RowForms), 4095}};
  alignas(32) uint16_t y[32], u[32], v[32];
  alignas(32) uint8_t got[128], want[128];
  for (const Depth& d : depths) {
    const int s = d.max + 1;
    const int levels[] = {0, 1, s / 16 - 1, s / 16, s / 16 + 1, s / 2 - 1, s / 2, s / 2 + 1,
                          s * 235 / 256, s * 240 / 256, s - 2, d.max};
    for (const YuvMatrixConstants* m : kAllYuvMatrices) {
      for (int cu : levels) {
        for (int cv : levels) {
          for (int i = 0; i < 32; ++i) {
            y[i] = static_cast<uint16_t>(levels[i % 12]);
            u[i] = static_cast<uint16_t>(cu);
            v[i] = static_cast<uint16_t>(cv);
          }
          d.forms[0].full(y, u, v, want, m, 32);
          for (size_t k = 1; k < d.count; ++k) {
            if ((flags & d.forms[k].flag) == 0) continue;
            d.forms[k].full(y, u, v, got, m, 32);
            ASSERT_EQ(memcmp(got, want, sizeof(got)), 0)
                << d.forms[k].name << " U " << cu << " V " << cv;
          }
        }
      }
    }
  }
}

// Samples with bits above the planar depth: the reference keeps them (luma scaled in 32 bits,
// chroma clamped after the shift), the x86 and NEON kernels drop luma bits shifted out of 16
// bits and read chroma as signed (bit 15 set: chroma 0). So such a kernel's bytes for any words
// are the reference's bytes for the words as the kernel reads them.
uint16_t AsLanesRead(uint16_t word, bool luma, int depth_max) {
  if (luma) return static_cast<uint16_t>(word & depth_max);
  if (word & 0x8000) return 0;
  return static_cast<uint16_t>(word > depth_max ? depth_max : word);
}

TEST(Yuv16ToRgbKernels, OutOfRangeSamplesFollowEachPathsRule) {
  const int flags = ProbeCpuFeatures();
  std::mt19937 rng(ConformanceSeed());
  struct Table {
    const RowForm<Planar16ToRGBRowFn>* forms;
    size_t count;
    int max;
  };
  const Table tables[] = {
      {TARVEX_TABLE(kI210ToARGBRowForms), 1023}, {TARVEX_TABLE(kI210ToAR30RowForms), 1023},
      {TARVEX_TABLE(kI212ToARGBRowForms), 4095}, {TARVEX_TABLE(kI212ToAR30RowForms), 4095},
      {TARVEX_TABLE(kI410ToARGBRowForms), 1023}, {TARVEX_TABLE(kI410ToAR30RowForms), 1023}};
#undef TARVEX_TABLE
  alignas(32) uint16_t y[64], u[64], v[64], ry[64], ru[64], rv[64];
  alignas(32) uint8_t got[256], want[256];
  for (const Table& t : tables) {
    for (int trial = 0; trial < 50; ++trial) {
      for (int i = 0; i < 64; ++i) {
        y[i] = static_cast<uint16_t>(rng());
        u[i] = static_cast<uint16_t>(rng());
        v[i] = static_cast<uint16_t>(rng());
        ry[i] = AsLanesRead(y[i], true, t.max);
        ru[i] = AsLanesRead(u[i], false, t.max);
        rv[i] = AsLanesRead(v[i], false, t.max);
      }
      t.forms[0].full(ry, ru, rv, want, &kYuvI601Constants, 64);
      for (size_t k = 1; k < t.count; ++k) {
        if ((flags & t.forms[k].flag) == 0) continue;
        t.forms[k].full(y, u, v, got, &kYuvI601Constants, 64);
        ASSERT_EQ(memcmp(got, want, sizeof(got)), 0) << t.forms[k].name;
      }
    }
  }
}


// The reference's own reading of such samples, worked through: 10-bit luma 1088 (1024 + 64)
// scales to 69632 and stays white, where only its low 10 bits would give black; a chroma word
// with bit 15 set clamps to the largest chroma byte (blue at its most); 12-bit words are
// signed, so a negative chroma clamps to 0.
TEST(Yuv16ToRgbKernels, ReferenceKeepsBitsAboveTheDepth) {
  const uint16_t mid10[2] = {512, 512}, mid12[2] = {2048, 2048};
  uint16_t y[2] = {1088, 1088};
  uint8_t out[8];
  I210ToARGBRow_C(y, mid10, mid10, out, &kYuvI601Constants, 1);
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[1], 255);
  EXPECT_EQ(out[2], 255);
  const uint16_t luma[1] = {502}, high[1] = {0x8000};
  I210ToARGBRow_C(luma, high, mid10, out, &kYuvI601Constants, 1);  // U 255
  uint8_t max_u[4];
  const uint16_t u1023[1] = {1023};
  I210ToARGBRow_C(luma, u1023, mid10, max_u, &kYuvI601Constants, 1);
  EXPECT_EQ(memcmp(out, max_u, 4), 0);
  const uint16_t neg[1] = {0xFFF0}, zero[1] = {0}, luma12[1] = {2008};
  uint8_t from_zero[4];
  I212ToARGBRow_C(luma12, neg, mid12, out, &kYuvI601Constants, 1);
  I212ToARGBRow_C(luma12, zero, mid12, from_zero, &kYuvI601Constants, 1);
  EXPECT_EQ(memcmp(out, from_zero, 4), 0);
}

}  // namespace
}  // namespace tarvex_test
