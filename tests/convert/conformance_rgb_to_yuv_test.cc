// Conformance of the RGB and packed 4:2:2 to YUV x86 kernels and wrappers against the
// reference kernels.
#include <gtest/gtest.h>
#include <string.h>

#include "convert/rgb_to_yuv_forms.h"
#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Source row sizes: bytes a pixel, or 4 bytes a pixel pair for packed 4:2:2.
RowBytes Source(int bytes) { return bytes == 0 ? PerPixelPair(4) : PerPixel(bytes); }

// A src_bytes of 0 is not a size but the mark for packed 4:2:2, which Source turns into 4 bytes a
// pixel pair: 32 pixels take 64 bytes. Luma comes out at one byte a pixel for either kind of
// source.
template <size_t N>
std::vector<KernelCase> Luma(const RowForm<YRowFn> (&forms)[N], int src_bytes) {
  KernelCase shape;
  shape.inputs = {{Source(src_bytes)}};
  shape.outputs = {{PerPixel(1)}};
  return FormCases<YRowFn>(forms, shape,
                           [](YRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], w); });
}

// These kernels take two source rows and give one row of U and one of V, each with a byte for
// every pixel pair.
template <size_t N>
std::vector<KernelCase> Chroma(const RowForm<UVRowFn> (&forms)[N], int src_bytes) {
  KernelCase shape;
  RowSpec pair{Source(src_bytes)};
  // The kernel reaches its second row through the stride, so the input needs two rows; with one it
  // would read outside the source.
  pair.rows = 2;
  shape.inputs = {pair};
  shape.outputs = {{PerPixelPair(1)}, {PerPixelPair(1)}};
  return FormCases<UVRowFn>(forms, shape, [](UVRowFn k, const Rows& r, int w) {
    // The kernel takes its stride as an int, hence the cast.
    k(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], r.out[1], w);
  });
}

// Unlike Chroma, these kernels read a single source row and take no stride, so chroma is reduced
// across the row at most, not between rows.
template <size_t N>
std::vector<KernelCase> OneRowChroma(const RowForm<UVOneRowFn> (&forms)[N], int src_bytes) {
  KernelCase shape;
  shape.inputs = {{Source(src_bytes)}};
  // Packed 4:2:2 holds one U and one V for two pixels, so 32 pixels give 16 bytes in each plane.
  // Other sources give chroma for each pixel, 32 bytes in each plane.
  const RowBytes out = src_bytes == 0 ? PerPixelPair(1) : PerPixel(1);
  shape.outputs = {{out}, {out}};
  return FormCases<UVOneRowFn>(
      forms, shape, [](UVOneRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], r.out[1], w); });
}

class RgbToYuvConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(RgbToYuvConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RgbToYuvConformance);

// The second argument is bytes a pixel, or 0 for the YUY2 and UYVY tables. It has to be kept right
// by hand, since tables with different source layouts share a function type.
INSTANTIATE_TEST_SUITE_P(Kernels, RgbToYuvConformance,
                         ::testing::ValuesIn(Join({
                             Luma(kBGRAToYRowForms, 4),
                             Luma(kABGRToYRowForms, 4),
                             Luma(kRGBAToYRowForms, 4),
                             Luma(kARGBToYJRowForms, 4),
                             Luma(kRGBAToYJRowForms, 4),
                             Luma(kRGB24ToYJRowForms, 3),
                             Luma(kRAWToYJRowForms, 3),
                             Luma(kRGB24ToYRowForms, 3),
                             Luma(kRAWToYRowForms, 3),
                             Luma(kYUY2ToYRowForms, 0),
                             Luma(kUYVYToYRowForms, 0),
                             Chroma(kBGRAToUVRowForms, 4),
                             Chroma(kABGRToUVRowForms, 4),
                             Chroma(kRGBAToUVRowForms, 4),
                             Chroma(kARGBToUVJRowForms, 4),
                             Chroma(kRGBAToUVJRowForms, 4),
                             Chroma(kRGB24ToUVRowForms, 3),
                             Chroma(kRAWToUVRowForms, 3),
                             Chroma(kRGB24ToUVJRowForms, 3),
                             Chroma(kRAWToUVJRowForms, 3),
                             Chroma(kYUY2ToUVRowForms, 0),
                             Chroma(kUYVYToUVRowForms, 0),
                             OneRowChroma(kARGBToUV444RowForms, 4),
                             OneRowChroma(kYUY2ToUV422RowForms, 0),
                             OneRowChroma(kUYVYToUV422RowForms, 0),
                         })),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           // The table names become test names, so they must be unique in this
                           // suite and valid for gtest.
                           return info.param.name;
                         });

#if TARVEX_HAS_X86  // these name x86 kernels
// The composite luma kernels run 2048 pixels at a time; rows beyond one chunk and not a multiple
// of it must still match the reference.
TEST(RgbToYuvChunks, CompositeLumaAcrossChunks) {
  const int flags = tarvex::detail::ProbeCpuFeatures();
  // 4192 pixels: two full chunks and 96 more. The rest stays a multiple of 32 because the kernels
  // are called directly, with no wrapper to take a tail.
  const int width = 2048 * 2 + 32 * 3;
  std::vector<uint8_t> src(3 * width), want(width), got(width);
  // The shift makes the chunks differ. A chunk is 2048 * 3 = 6144 source bytes, a multiple of 256,
  // so i * 7 alone would repeat exactly in the next one and a kernel that read the first chunk
  // twice would still match. With i >> 5 the bytes move on by 6144 / 32 = 192.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 7 + (i >> 5));
  struct {
    YRowFn kernel, reference;
    int flag;
  } cases[] = {{RGB24ToYJRow_SSSE3, RGB24ToYJRow_C, kFeatureSsse3},
               {RAWToYJRow_SSSE3, RAWToYJRow_C, kFeatureSsse3},
               {RGB24ToYJRow_AVX2, RGB24ToYJRow_C, kFeatureAvx2},
               {RAWToYJRow_AVX2, RAWToYJRow_C, kFeatureAvx2}};
  for (const auto& c : cases) {
    // The AVX2 entries run only where SSSE3 is reported as well; for the SSSE3 entries the second
    // test adds nothing.
    if (!(flags & c.flag) || !(flags & kFeatureSsse3)) continue;
    c.reference(src.data(), want.data(), width);
    c.kernel(src.data(), got.data(), width);
    // EXPECT rather than ASSERT, so a mismatch in one kernel does not keep the others from
    // running.
    EXPECT_EQ(want, got);
  }
}

TEST(RgbToYuvWrappers, WidthZeroWritesNothing) {
  const int flags = tarvex::detail::ProbeCpuFeatures();
  alignas(32) uint8_t src[256] = {1, 2, 3};
  alignas(32) uint8_t out[64];
  // Marks the output so that a stray store shows up in the final loop.
  memset(out, 0xA5, sizeof(out));
  if (flags & kFeatureSse2) {
    YUY2ToYRow_Any_SSE2(src, out, 0);
    // The stride of 64 puts the second row inside the 256 source bytes, and V at out + 8 stays
    // inside the checked buffer, so a write to either plane is noticed.
    UYVYToUVRow_Any_SSE2(src, 64, out, out + 8, 0);
    YUY2ToUV422Row_Any_SSE2(src, out, out + 8, 0);
  }
  if (flags & kFeatureSsse3) {
    ABGRToUVRow_Any_SSSE3(src, 64, out, out + 8, 0);
    RGB24ToYJRow_Any_SSSE3(src, out, 0);
    ARGBToUV444Row_Any_SSSE3(src, out, out + 8, 0);
  }
  if (flags & kFeatureAvx2) {
    ARGBToUVJRow_Any_AVX2(src, 64, out, out + 8, 0);
    RAWToYJRow_Any_AVX2(src, out, 0);
  }
  for (uint8_t b : out) ASSERT_EQ(b, 0xA5);
}
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
