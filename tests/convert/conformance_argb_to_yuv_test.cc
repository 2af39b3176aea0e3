// Conformance of the ARGB-to-YUV x86 kernels and wrappers against the reference kernels, the
// Matrix rows with every record of harness/rgb_to_yuv_records.h.
#include <gtest/gtest.h>
#include <string.h>

#include "convert/to_yuv_forms.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "harness/rgb_to_yuv_records.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT: the forms tables

// Compares the forms of the ARGB-to-YUV row kernels with the C reference kernels in two ways. The
// case builders describe the rows a kernel reads and writes, and pair each forms table with a
// lambda that adapts the common Rows argument to that kernel's signature; the joined cases run
// through RunConformance as one parameterized suite. A separate test calls the matrix kernels
// directly on fixed extreme pixels, once for each coefficient record.
std::vector<KernelCase> LumaCases() {
  KernelCase shape;
  shape.inputs = {{PerPixel(4)}};
  shape.outputs = {{PerPixel(1)}};
  return FormCases<ARGBToYRowFn>(kARGBToYRowForms, shape,
                                 [](ARGBToYRowFn k, const Rows& r, int w) {
                                   k(r.in[0], r.out[0], w);
                                 });
}

// A row pair through the source stride; chroma rows of ceil(width / 2).
std::vector<KernelCase> ChromaCases() {
  KernelCase shape;
  RowSpec pair{PerPixel(4)};
  // One input entry stands for both source rows, so the lambda has only in[0] and must pass
  // in_stride[0] for the kernel to reach the second row.
  pair.rows = 2;
  shape.inputs = {pair};
  shape.outputs = {{PerPixelPair(1)}, {PerPixelPair(1)}};
  return FormCases<ARGBToUVRowFn>(kARGBToUVRowForms, shape,
                                  [](ARGBToUVRowFn k, const Rows& r, int w) {
                                    k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0],
                                      r.out[1], w);
                                  });
}

// Three shapes are needed because the kernels differ in what they consume and produce: luma maps
// one row to one, subsampled chroma maps two rows to two half-width rows, and 444 chroma maps one
// row to two full-width rows.
std::vector<KernelCase> MatrixCases() {
  KernelCase luma;
  luma.inputs = {{PerPixel(4)}};
  luma.outputs = {{PerPixel(1)}};
  KernelCase pair;
  RowSpec rows{PerPixel(4)};
  rows.rows = 2;
  pair.inputs = {rows};
  pair.outputs = {{PerPixelPair(1)}, {PerPixelPair(1)}};
  KernelCase each;
  each.inputs = {{PerPixel(4)}};
  each.outputs = {{PerPixel(1)}, {PerPixel(1)}};
  return Join(
      {FormCases<ARGBToYMatrixRowFn>(kARGBToYMatrixRowForms, luma,
                                     [](ARGBToYMatrixRowFn k, const Rows& r, int w) {
                                       // The kernel takes a pointer to a coefficient record, while
                                       // the case carries only r.param, so the lambda looks the
                                       // record up on each call.
                                       k(r.in[0], r.out[0], RgbToYuvRecordOf(r.param), w);
                                     }),
       FormCases<ARGBToUVMatrixRowFn>(kARGBToUVMatrixRowForms, pair,
                                      [](ARGBToUVMatrixRowFn k, const Rows& r, int w) {
                                        k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0],
                                          r.out[1], RgbToYuvRecordOf(r.param), w);
                                      }),
       FormCases<ARGBToUV444MatrixRowFn>(kARGBToUV444MatrixRowForms, each,
                                         [](ARGBToUV444MatrixRowFn k, const Rows& r, int w) {
                                           k(r.in[0], r.out[0], r.out[1],
                                             RgbToYuvRecordOf(r.param), w);
                                         })});
}

// Every record through every enabled full kernel on the extreme pixels: all 16 combinations
// of 0 and 255 in the four bytes, and values beside the midpoint, in every row position.
TEST(ArgbToYuvMatrixKernels, ExtremePixelsMatchReferenceForEveryRecord) {
  // Each row holds 32 pixels of 4 bytes. The two rows are contiguous, so a stride of 128 leads
  // from src[0] to src[1]. The luma and 444 kernels read src[0] alone; src[1] reaches only the
  // subsampled chroma kernels.
  alignas(32) uint8_t src[2][128];
  const uint8_t levels[] = {0, 255, 127, 128, 1, 254, 16, 235};
  for (int i = 0; i < 128; ++i) {
    // Bit k of the pixel index decides byte k: pixel 5 (binary 0101) becomes 255, 0, 255, 0. Only
    // the low four bits are tested, so pixels 16 to 31 repeat the 16 combinations.
    src[0][i] = (i / 4) & (1 << (i % 4)) ? 255 : 0;
    // The index equals 5 * (pixel + byte) modulo 8, so each byte position meets all eight levels
    // within eight pixels. Pixel 0 gets 0, 254, 127, 235 and pixel 1 gets 254, 127, 235, 1.
    src[1][i] = levels[(i * 5 + i / 4) % 8];
  }
  for (const tarvex::RgbToYuvConstants* c : RgbToYuvRecords()) {
    uint8_t want[3][32], got[3][32];
    ARGBToYMatrixRow_C(src[0], want[0], c, 32);
    ARGBToUVMatrixRow_C(src[0], 128, want[1], want[2], c, 32);
    for (const auto& f : kARGBToYMatrixRowForms) {
      // Entries with flag 0 are passed over, as are those FormEnabled rejects; if none remain, the
      // loop compares nothing.
      if (f.flag == 0 || !FormEnabled(f)) continue;
      f.full(src[0], got[0], c, 32);
      ASSERT_EQ(memcmp(got[0], want[0], 32), 0) << f.name;
    }
    for (const auto& f : kARGBToUVMatrixRowForms) {
      if (f.flag == 0 || !FormEnabled(f)) continue;
      f.full(src[0], 128, got[1], got[2], c, 32);
      // 32 pixels yield 16 samples per chroma row. The upper halves of the buffers are not written
      // by this call, so they must stay out of the comparison.
      ASSERT_EQ(memcmp(got[1], want[1], 16), 0) << f.name;
      ASSERT_EQ(memcmp(got[2], want[2], 16), 0) << f.name;
    }
    // This overwrites want[1] and want[2] with full-width rows, so it has to come after the
    // subsampled comparisons have finished.
    ARGBToUV444MatrixRow_C(src[0], want[1], want[2], c, 32);
    for (const auto& f : kARGBToUV444MatrixRowForms) {
      if (f.flag == 0 || !FormEnabled(f)) continue;
      f.full(src[0], got[1], got[2], c, 32);
      ASSERT_EQ(memcmp(got[1], want[1], 32), 0) << f.name;
      ASSERT_EQ(memcmp(got[2], want[2], 32), 0) << f.name;
    }
  }
}

class ArgbToYuvConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ArgbToYuvConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ArgbToYuvConformance);

// Each case's own name becomes the test name, and GoogleTest requires these to be unique within
// the suite, across all three joined lists.
INSTANTIATE_TEST_SUITE_P(
    Kernels, ArgbToYuvConformance, ::testing::ValuesIn(Join({LumaCases(), ChromaCases(), MatrixCases()})),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvex_test
