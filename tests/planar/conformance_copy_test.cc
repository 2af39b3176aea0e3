// Conformance of the copy, fill and bit-depth x86 kernels and wrappers against the reference.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "planar/copy_forms.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using tarvex::detail::ARGBSetRowFn;
using tarvex::detail::Convert16To8RowFn;
using tarvex::detail::Convert8To16RowFn;
using tarvex::detail::CopyRowFn;
using tarvex::detail::Row16Fn;
using tarvex::detail::SetRowFn;
// The scale a case passes, from the harness's random parameter.
using ScaleOf = int (*)(uint32_t param);


// The suffix is stored as the case's name. Some forms tables below are run more than once with
// different scales, and gtest needs every parameter name in a suite to differ, so each further run
// of a table must pass a suffix of its own.
KernelCase Shape(std::vector<RowSpec> in, std::vector<RowSpec> out, const char* suffix = "") {
  KernelCase c;
  c.name = suffix;
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  return c;
}

std::vector<KernelCase> CopyCases() {
  return FormCases<CopyRowFn>(kCopyRowForms, Shape({{PerPixel(1)}}, {{PerPixel(1)}}),
                              [](CopyRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], w); });
}

// The harness's rows start 16-byte aligned for whole steps; this runs the unaligned path of
// the x86 copy (a kernel, not a table form: x86 builds only).
std::vector<KernelCase> UnalignedCopyCases() {
#if TARVEX_HAS_X86
  // No forms table supplies this case, so it carries its full name and sets its own flag, step and
  // reference.
  KernelCase c = Shape({{PerPixel(1)}}, {{PerPixel(1)}}, "CopyRow_SSE2_Unaligned");
  c.flag = kFeatureSse2;
  // The kernel is called directly, with no wrapper to finish a partial step, so the case keeps to
  // widths that are multiples of 32.
  c.step = 32;
  c.any_width = false;
  c.kernel = [](const Rows& r, int w) {
    // The 16 spare bytes make room for the offsets 1 and 3. With 16-byte aligned allocations
    // neither pointer is then aligned, and the two are off by different amounts. The harness's
    // rows are only copied from and to.
    std::vector<uint8_t> src(w + 16), dst(w + 16);
    memcpy(src.data() + 1, r.in[0], w);
    CopyRow_SSE2(src.data() + 1, dst.data() + 3, w);
    memcpy(r.out[0], dst.data() + 3, w);
  };
  c.reference = [](const Rows& r, int w) { CopyRow_C(r.in[0], r.out[0], w); };
  return {c};
#else
  return {};
#endif
}

std::vector<KernelCase> SetCases() {
  return Join({FormCases<SetRowFn>(kSetRowForms, Shape({}, {{PerPixel(1)}}),
                                   [](SetRowFn k, const Rows& r, int w) {
                                     // The byte fill takes the low eight bits of the parameter;
                                     // the four-byte fill below takes all 32.
                                     k(r.out[0], static_cast<uint8_t>(r.param), w);
                                   }),
               FormCases<ARGBSetRowFn>(kARGBSetRowForms, Shape({}, {{PerPixel(4)}}),
                                       [](ARGBSetRowFn k, const Rows& r, int w) {
                                         k(r.out[0], r.param, w);
                                       })});
}

// The scale function is captured by value and applied to the parameter on every call, so a kernel
// and its reference given the same parameter also get the same scale.
std::vector<KernelCase> To8Cases(const char* suffix, ScaleOf scale) {
  return FormCases<Convert16To8RowFn>(
      kConvert16To8RowForms, Shape({Samples16()}, {{PerPixel(1)}}, suffix),
      [scale](Convert16To8RowFn k, const Rows& r, int w) {
        k(As16(r.in[0]), r.out[0], scale(r.param), w);
      });
}

std::vector<KernelCase> To16Cases(const char* suffix, ScaleOf scale) {
  return FormCases<Convert8To16RowFn>(
      kConvert8To16RowForms, Shape({{PerPixel(1)}}, {Samples16()}, suffix),
      [scale](Convert8To16RowFn k, const Rows& r, int w) {
        k(r.in[0], As16(r.out[0]), scale(r.param), w);
      });
}

// Taking the table by reference lets N be deduced; a pointer would lose the length. The multiply
// and divide tables share this helper because both hold Row16Fn.
template <size_t N>
std::vector<KernelCase> Cases16(const tarvex::detail::RowForm<Row16Fn> (&forms)[N],
                                const char* suffix, ScaleOf scale) {
  return FormCases<Row16Fn>(forms, Shape({Samples16()}, {Samples16()}, suffix),
                            [scale](Row16Fn k, const Rows& r, int w) {
                              k(As16(r.in[0]), As16(r.out[0]), scale(r.param), w);
                            });
}

// Any scale of the kernels' range, and its ends, where the products are largest.
int AnyTo8Scale(uint32_t p) { return 256 + static_cast<int>(p % (32768 - 256 + 1)); }
// AnyTo8Scale draws from 32513 values, so chance seldom picks an end. At this one the largest
// product is 65535 * 32768 = 2147450880, just under 2^31.
int MaxTo8Scale(uint32_t) { return 32768; }
int MinTo8Scale(uint32_t) { return 256; }
// The remainder runs from 0 to 32768, so a scale of zero is covered too.
int AnyTo16Scale(uint32_t p) { return static_cast<int>(p % 32769); }
int MaxTo16Scale(uint32_t) { return 32768; }
// Seventeen bits give 0 to 131071, so about half of the multipliers do not fit in 16 bits.
int AnyMultiplier(uint32_t p) { return static_cast<int>(p & 0x1FFFF); }
// Adding 1 keeps the divisor from being zero: p = 0 gives 1 and p = 65535 gives 65536.
int AnyDivisor(uint32_t p) { return 1 + static_cast<int>(p % 65536); }
// 65536 is one more than 16 bits can hold; a form that narrowed the divisor to 16 bits would see
// 0.
int Depth16Divisor(uint32_t) { return 65536; }

class CopyConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(CopyConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CopyConformance);

INSTANTIATE_TEST_SUITE_P(
    Kernels, CopyConformance,
    ::testing::ValuesIn(Join({CopyCases(),
                              UnalignedCopyCases(),
                              SetCases(),
                              To8Cases("", AnyTo8Scale),
                              To8Cases("_Scale32768", MaxTo8Scale),
                              To8Cases("_Scale256", MinTo8Scale),
                              To16Cases("", AnyTo16Scale),
                              To16Cases("_Scale32768", MaxTo16Scale),
                              Cases16(kMultiplyRow16Forms, "", AnyMultiplier),
                              Cases16(kDivideRow16Forms, "", AnyDivisor),
                              Cases16(kDivideRow16Forms, "_Depth16", Depth16Divisor)})),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

#if TARVEX_HAS_X86  // these name x86 kernels
// Width 0 reaches no kernel step and no tail copy.
TEST(CopyWrappers, WidthZeroWritesNothing) {
  // Each group of calls is guarded by its flag, because an instruction the processor lacks would
  // end the whole test program.
  const int flags = tarvex::detail::ProbeCpuFeatures();
  alignas(32) uint8_t src[64] = {1, 2, 3};
  alignas(32) uint8_t out[64];
  // The pattern differs from the fill value 7 and from every source byte, so even a single byte
  // filled or copied by mistake shows up in the last loop.
  memset(out, 0xA5, sizeof(out));
  const uint16_t* src16 = As16(src);
  uint16_t* out16 = As16(out);
  if (flags & kFeatureX86) {
    SetRow_Any_X86(out, 7, 0);
    ARGBSetRow_X86(out, 7, 0);
  }
  if (flags & kFeatureErms) {
    SetRow_ERMS(out, 7, 0);
    CopyRow_ERMS(src, out, 0);
  }
  if (flags & kFeatureSse2) {
    CopyRow_Any_SSE2(src, out, 0);
    Convert8To16Row_Any_SSE2(src, out16, 1024, 0);
  }
  if (flags & kFeatureSsse3) Convert16To8Row_Any_SSSE3(src16, out, 16384, 0);
  if (flags & kFeatureAvx) CopyRow_Any_AVX(src, out, 0);
  if (flags & kFeatureAvx2) {
    Convert16To8Row_Any_AVX2(src16, out, 16384, 0);
    Convert8To16Row_Any_AVX2(src, out16, 1024, 0);
    MultiplyRow_16_Any_AVX2(src16, out16, 64, 0);
    DivideRow_16_Any_AVX2(src16, out16, 1024, 0);
  }
  for (uint8_t b : out) ASSERT_EQ(b, 0xA5);
}
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
