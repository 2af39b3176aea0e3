// Conformance of the YUV-to-ARGB x86 kernels and wrappers against the reference kernels, with
// every exported matrix (the original tables and the standard ones), each also copied to a
// record that is not 32-byte aligned.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "convert/to_rgb_forms.h"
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


// Checks YUV-to-ARGB row kernels by pairing each forms table with a row shape and a call adapter.
// The case builders describe the input and output rows, bind a kernel signature to them and look
// up the matrix from the case's parameter; the joined lists feed one parameterised suite, which
// hands each case to RunConformance. Two further groups bypass that harness: one runs the full
// kernels on luma and chroma extremes and compares them with I444ToARGBRow_C, the other calls the
// wrappers with width 0 and checks that a filled buffer keeps its bytes.
const YuvMatrixConstants* MatrixOf(uint32_t param) { return YuvMatrixOf(param); }

// The output is fixed at one row of four bytes a pixel, so the builders below differ only in their
// input rows.
KernelCase Shape(std::vector<RowSpec> in) {
  KernelCase c;
  c.inputs = std::move(in);
  c.outputs = {{PerPixel(4)}};
  return c;
}

// Both layouts share one kernel signature and thus one adapter; they differ in chroma density. At
// width 8, I444 reads 8 bytes from each chroma row and I422 reads 4.
std::vector<KernelCase> PlanarCases() {
  auto call = [](PlanarToARGBRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.in[2], r.out[0], MatrixOf(r.param), w);
  };
  return Join({FormCases<PlanarToARGBRowFn>(
                   kI444ToARGBRowForms, Shape({{PerPixel(1)}, {PerPixel(1)}, {PerPixel(1)}}),
                   call),
               FormCases<PlanarToARGBRowFn>(
                   kI422ToARGBRowForms,
                   Shape({{PerPixel(1)}, {PerPixelPair(1)}, {PerPixelPair(1)}}), call)});
}

// The second row interleaves the two chroma samples, two bytes for each pixel pair. NV12 and NV21
// swap the order of those bytes, not their number, so one shape serves both.
std::vector<KernelCase> BiplanarCases() {
  auto call = [](BiplanarToARGBRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.out[0], MatrixOf(r.param), w);
  };
  const KernelCase shape = Shape({{PerPixel(1)}, {PerPixelPair(2)}});
  return Join({FormCases<BiplanarToARGBRowFn>(kNV12ToARGBRowForms, shape, call),
               FormCases<BiplanarToARGBRowFn>(kNV21ToARGBRowForms, shape, call)});
}

// YUY2 and UYVY carry two luma and two chroma bytes in four bytes a pair. I400 is luma alone but
// still takes a matrix, while the J400 kernel has no matrix argument and needs its own adapter,
// which ignores the case's parameter.
std::vector<KernelCase> PackedCases() {
  auto call = [](PackedToARGBRowFn k, const Rows& r, int w) {
    k(r.in[0], r.out[0], MatrixOf(r.param), w);
  };
  const KernelCase packed = Shape({{PerPixelPair(4)}});
  return Join({FormCases<PackedToARGBRowFn>(kYUY2ToARGBRowForms, packed, call),
               FormCases<PackedToARGBRowFn>(kUYVYToARGBRowForms, packed, call),
               FormCases<PackedToARGBRowFn>(kI400ToARGBRowForms, Shape({{PerPixel(1)}}), call),
               FormCases<GreyToARGBRowFn>(
                   kJ400ToARGBRowForms, Shape({{PerPixel(1)}}),
                   [](GreyToARGBRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], w); })});
}

class YuvToRgbConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(YuvToRgbConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(YuvToRgbConformance);

INSTANTIATE_TEST_SUITE_P(Kernels, YuvToRgbConformance,
                         ::testing::ValuesIn(Join({PlanarCases(), BiplanarCases(),
                                                   PackedCases()})),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           // GoogleTest requires these names to be unique within the suite and
                           // made of letters, digits and underscores.
                           return info.param.name;
                         });

// Every record and every luma/chroma combination at the edges of the range, through each
// enabled full kernel: 16 pixels a row hold all the corner cases of one chroma value pair.
TEST(YuvToRgbKernels, ExtremesMatchReferenceForEveryMatrix) {
  const int flags = ProbeCpuFeatures();
  const uint8_t levels[] = {0, 1, 15, 16, 17, 127, 128, 129, 234, 235, 236, 239, 240, 254, 255};
  alignas(32) uint8_t y[32], u[32], v[32];
  alignas(32) uint8_t got[128], want[128];
  for (const YuvMatrixConstants* m : kAllYuvMatrices) {
    for (uint8_t cu : levels) {
      for (uint8_t cv : levels) {
        // The 15 levels repeat along the row: pixels 0 to 14 hold each level once, 15 to 29 again,
        // and 30 and 31 hold 0 and 1. Chroma stays constant across the row, so one row covers one
        // (U, V) pair.
        for (int i = 0; i < 32; ++i) y[i] = levels[i % 15];
        memset(u, cu, sizeof(u));
        memset(v, cv, sizeof(v));
        // One reference row serves all the forms tried for this matrix and chroma pair. 32 pixels
        // of 4 bytes fill the 128-byte buffers, so the memcmp below covers them whole.
        I444ToARGBRow_C(y, u, v, want, m, 32);
        for (const auto& form : kI444ToARGBRowForms) {
          // An entry without a feature bit, or whose bit the probe does not report, is passed
          // over; running its instructions on such a processor could fault.
          if (form.flag == 0 || (flags & form.flag) == 0) continue;
          form.full(y, u, v, got, m, 32);
          ASSERT_EQ(memcmp(got, want, sizeof(got)), 0)
              << form.name << " U " << int(cu) << " V " << int(cv);
        }
      }
    }
  }
}

// Width 0 reaches no kernel step and no tail copy, through every enabled wrapper.
template <typename Fn, size_t N, typename Call>
void CallWrappersAtWidthZero(const RowForm<Fn> (&forms)[N], Call call) {
  const int flags = ProbeCpuFeatures();
  for (const auto& form : forms) {
    // Entries may have no wrapper, hence the null test before the call.
    if (form.any != nullptr && (flags & form.flag) != 0) call(form.any);
  }
}

TEST(YuvToRgbWrappers, WidthZeroWritesNothing) {
  alignas(32) uint8_t src[64] = {1, 2, 3};
  alignas(32) uint8_t out[64];
  // The fill value makes a stray write visible, since the source bytes are 1, 2, 3 and zeros.
  memset(out, 0xA5, sizeof(out));
  const YuvMatrixConstants* m = &kYuvI601Constants;
  auto planar = [&](PlanarToARGBRowFn k) { k(src, src, src, out, m, 0); };
  auto biplanar = [&](BiplanarToARGBRowFn k) { k(src, src, out, m, 0); };
  auto packed = [&](PackedToARGBRowFn k) { k(src, out, m, 0); };
  CallWrappersAtWidthZero(kI444ToARGBRowForms, planar);
  CallWrappersAtWidthZero(kI422ToARGBRowForms, planar);
  CallWrappersAtWidthZero(kNV12ToARGBRowForms, biplanar);
  CallWrappersAtWidthZero(kNV21ToARGBRowForms, biplanar);
  CallWrappersAtWidthZero(kYUY2ToARGBRowForms, packed);
  CallWrappersAtWidthZero(kUYVYToARGBRowForms, packed);
  CallWrappersAtWidthZero(kI400ToARGBRowForms, packed);
  CallWrappersAtWidthZero(kJ400ToARGBRowForms, [&](GreyToARGBRowFn k) { k(src, out, 0); });
  // The buffer is checked once, after all the tables have run, so a failure here does not tell
  // which wrapper wrote.
  for (uint8_t b : out) ASSERT_EQ(b, 0xA5);
}


}  // namespace
}  // namespace tarvex_test
