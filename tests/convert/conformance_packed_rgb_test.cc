// Conformance of the packed RGB unpacking and packing x86 kernels and wrappers against the
// reference kernels.
#include <gtest/gtest.h>
#include <string.h>

#include "convert/packed_rgb_forms.h"
#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Only the row layouts are set here, one input and one output; the other KernelCase fields keep
// their defaults.
KernelCase Shape(RowSpec in, RowSpec out) {
  KernelCase c;
  c.inputs = {in};
  c.outputs = {out};
  return c;
}

// The kernels take bare byte pointers and a width in pixels, so nothing in their type carries the
// pixel sizes: the caller must pass the ones that fit the table. With 3 and 4, a width of 23 means
// 69 source bytes and 92 destination bytes.
template <size_t N>
std::vector<KernelCase> Bytes(const RowForm<PackedRowFn> (&forms)[N], int in_bytes, int out_bytes) {
  return FormCases<PackedRowFn>(
      forms, Shape({PerPixel(in_bytes)}, {PerPixel(out_bytes)}),
      [](PackedRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], w); });
}

// Rows hands out byte pointers while these kernels read 16-bit samples, hence the cast in the
// call. The width stays in pixels, not samples.
template <size_t N>
std::vector<KernelCase> From64(const RowForm<From64RowFn> (&forms)[N]) {
  return FormCases<From64RowFn>(forms, Shape(Samples16(4), {PerPixel(4)}),
                                [](From64RowFn k, const Rows& r, int w) {
                                  k(reinterpret_cast<const uint16_t*>(r.in[0]), r.out[0], w);
                                });
}

// The mirror of From64: here the output row is the 16-bit one, so the cast moves to the
// destination pointer.
template <size_t N>
std::vector<KernelCase> To64(const RowForm<To64RowFn> (&forms)[N]) {
  return FormCases<To64RowFn>(forms, Shape({PerPixel(4)}, Samples16(4)),
                              [](To64RowFn k, const Rows& r, int w) {
                                k(r.in[0], reinterpret_cast<uint16_t*>(r.out[0]), w);
                              });
}

// The dither kernels take one more argument than Bytes can pass. The case's 32-bit param serves as
// the pattern, one byte for each of four neighbouring pixels.
std::vector<KernelCase> Dither() {
  return FormCases<DitherRowFn>(
      kARGBToRGB565DitherRowForms, Shape({PerPixel(4)}, {PerPixel(2)}),
      [](DitherRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], r.param, w); });
}

// The fixture holds no state; what a run needs travels in its KernelCase parameter.
class PackedRgbConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(PackedRgbConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PackedRgbConformance);

// The two numbers are source and destination bytes a pixel: 2 for the 565, 1555 and 4444 layouts,
// 3 for RGB24 and RAW, 4 for the 32-bit ones. A wrong number still compiles, because the tables
// passed to Bytes share one function type.
INSTANTIATE_TEST_SUITE_P(Kernels, PackedRgbConformance,
                         ::testing::ValuesIn(Join({
                             Bytes(kRGB24ToARGBRowForms, 3, 4),
                             Bytes(kRAWToARGBRowForms, 3, 4),
                             Bytes(kRAWToRGBARowForms, 3, 4),
                             Bytes(kRAWToRGB24RowForms, 3, 3),
                             Bytes(kRGB565ToARGBRowForms, 2, 4),
                             Bytes(kARGB1555ToARGBRowForms, 2, 4),
                             Bytes(kARGB4444ToARGBRowForms, 2, 4),
                             Bytes(kAR30ToARGBRowForms, 4, 4),
                             Bytes(kAR30ToABGRRowForms, 4, 4),
                             Bytes(kAR30ToAB30RowForms, 4, 4),
                             From64(kAR64ToARGBRowForms),
                             From64(kAB64ToARGBRowForms),
                             Bytes(kARGBToRGB24RowForms, 4, 3),
                             Bytes(kARGBToRAWRowForms, 4, 3),
                             Bytes(kARGBToRGB565RowForms, 4, 2),
                             Bytes(kARGBToARGB1555RowForms, 4, 2),
                             Bytes(kARGBToARGB4444RowForms, 4, 2),
                             Bytes(kARGBToAR30RowForms, 4, 4),
                             Bytes(kABGRToAR30RowForms, 4, 4),
                             To64(kARGBToAR64RowForms),
                             To64(kARGBToAB64RowForms),
                             Dither(),
                         })),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           // gtest needs parameter names that are unique in the suite and built
                           // from letters, digits and underscores, so the names in the forms
                           // tables have to keep to that.
                           return info.param.name;
                         });

#if TARVEX_HAS_X86  // these name x86 kernels
// The wrappers' dither pattern follows the row: pixel x always gets byte x mod 4, including
// the pixels a wrapper converts through its temporary.
TEST(PackedRgbWrappers, DitherStaysAlignedWithTheRow) {
  const int flags = tarvex::detail::ProbeCpuFeatures();
  // 23 is no multiple of 4, 8 or 16, so a wrapper stepping by any of these is left with a tail.
  alignas(32) uint8_t argb[4 * 23];
  for (int x = 0; x < 23; ++x) {
    for (int c = 0; c < 4; ++c) argb[4 * x + c] = 0xF8;  // packs to 31 only with dither >= 7
  }
  const uint32_t dither = 0x07000700u;  // bytes 0, 7, 0, 7
  // The C kernel runs first and without a flag check, so the expected values are also held against
  // the reference.
  for (DitherRowFn k :
       {ARGBToRGB565DitherRow_C, ARGBToRGB565DitherRow_Any_SSE2, ARGBToRGB565DitherRow_Any_AVX2}) {
    // Running a kernel on a processor without its instructions would fault, so it is skipped
    // instead.
    if (k == ARGBToRGB565DitherRow_Any_SSE2 && !(flags & kFeatureSse2)) continue;
    if (k == ARGBToRGB565DitherRow_Any_AVX2 && !(flags & kFeatureAvx2)) continue;
    uint16_t out[23];
    k(argb, reinterpret_cast<uint8_t*>(out), dither, 23);
    for (int x = 0; x < 23; ++x) {
      // Green tells the pixels apart: 248 >> 2 is 62, while 248 + 7 = 255 gives 63. Red and blue
      // are 31 either way, as 248 >> 3 is already 31. Odd pixels take a 7 from the pattern and
      // become 0xFFFF, even ones take 0 and become 0xFFDF.
      const uint16_t want = (x & 1) ? 0xFFFF : static_cast<uint16_t>((31 << 11) | (62 << 5) | 31);
      ASSERT_EQ(out[x], want) << "pixel " << x;
    }
  }
}

// Width 0 reaches no kernel step and no tail copy.
TEST(PackedRgbWrappers, WidthZeroWritesNothing) {
  const int flags = tarvex::detail::ProbeCpuFeatures();
  alignas(32) uint8_t src[64] = {1, 2, 3};
  alignas(32) uint8_t out[64];
  // The fill value marks untouched bytes: a wrapper that stores anything else in these 64 bytes is
  // seen by the loop at the end.
  memset(out, 0xA5, sizeof(out));
  if (flags & kFeatureSse2) {
    RGB565ToARGBRow_Any_SSE2(src, out, 0);
    ARGBToRGB565DitherRow_Any_SSE2(src, out, 0x01020304u, 0);
  }
  if (flags & kFeatureSsse3) {
    RGB24ToARGBRow_Any_SSSE3(src, out, 0);
    RAWToRGB24Row_Any_SSSE3(src, out, 0);
    AR64ToARGBRow_Any_SSSE3(reinterpret_cast<const uint16_t*>(src), out, 0);
  }
  if (flags & kFeatureAvx2) {
    ARGBToRGB24Row_Any_AVX2(src, out, 0);
    ARGBToAB64Row_Any_AVX2(src, reinterpret_cast<uint16_t*>(out), 0);
  }
  // The calls above share one buffer that is checked once, so a failure shows that some wrapper
  // wrote but not which.
  for (uint8_t b : out) ASSERT_EQ(b, 0xA5);
}
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
