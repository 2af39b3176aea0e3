// Conformance of the copy, fill and bit-depth x86 kernels and wrappers against the reference.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "core/cpu_probe.h"
#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using CopyRow = void (*)(const uint8_t*, uint8_t*, int);
using SetRow = void (*)(uint8_t*, uint8_t, int);
using To8Row = void (*)(const uint16_t*, uint8_t*, int, int);
using To16Row = void (*)(const uint8_t*, uint16_t*, int, int);
using Row16 = void (*)(const uint16_t*, uint16_t*, int, int);
// The scale a case passes, from the harness's random parameter.
using ScaleOf = int (*)(uint32_t param);

const uint16_t* Samples(const uint8_t* p) { return reinterpret_cast<const uint16_t*>(p); }
uint16_t* Samples(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

KernelCase Base(const char* name, int flag, int step, bool any) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  return c;
}

KernelCase CopyCase(const char* name, int flag, int step, bool any, CopyRow kernel) {
  KernelCase c = Base(name, flag, step, any);
  c.inputs = {{PerPixel(1)}};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.out[0], w); };
  c.reference = [](const Rows& r, int w) { CopyRow_C(r.in[0], r.out[0], w); };
  return c;
}

// The harness's rows start 16-byte aligned for whole steps; this runs the unaligned path.
KernelCase UnalignedCopyCase() {
  KernelCase c = CopyCase("CopyRow_SSE2_Unaligned", kFeatureSse2, 32, false, nullptr);
  c.kernel = [](const Rows& r, int w) {
    std::vector<uint8_t> src(w + 16), dst(w + 16);
    memcpy(src.data() + 1, r.in[0], w);
    CopyRow_SSE2(src.data() + 1, dst.data() + 3, w);
    memcpy(r.out[0], dst.data() + 3, w);
  };
  return c;
}

KernelCase SetCase(const char* name, int flag, int step, bool any, SetRow kernel) {
  KernelCase c = Base(name, flag, step, any);
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.out[0], static_cast<uint8_t>(r.param), w); };
  c.reference = [](const Rows& r, int w) { SetRow_C(r.out[0], static_cast<uint8_t>(r.param), w); };
  return c;
}

KernelCase ArgbSetCase() {
  KernelCase c = Base("ARGBSetRow_X86", kFeatureX86, 1, true);
  c.outputs = {{PerPixel(4)}};
  c.kernel = [](const Rows& r, int w) { ARGBSetRow_X86(r.out[0], r.param, w); };
  c.reference = [](const Rows& r, int w) { ARGBSetRow_C(r.out[0], r.param, w); };
  return c;
}

KernelCase To8Case(const char* name, int flag, int step, bool any, To8Row kernel, ScaleOf scale) {
  KernelCase c = Base(name, flag, step, any);
  RowSpec in{PerPixel(2)};
  in.sample_bytes = 2;
  c.inputs = {in};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel, scale](const Rows& r, int w) {
    kernel(Samples(r.in[0]), r.out[0], scale(r.param), w);
  };
  c.reference = [scale](const Rows& r, int w) {
    Convert16To8Row_C(Samples(r.in[0]), r.out[0], scale(r.param), w);
  };
  return c;
}

KernelCase To16Case(const char* name, int flag, int step, bool any, To16Row kernel,
                    ScaleOf scale) {
  KernelCase c = Base(name, flag, step, any);
  c.inputs = {{PerPixel(1)}};
  RowSpec out{PerPixel(2)};
  out.sample_bytes = 2;
  c.outputs = {out};
  c.kernel = [kernel, scale](const Rows& r, int w) {
    kernel(r.in[0], Samples(r.out[0]), scale(r.param), w);
  };
  c.reference = [scale](const Rows& r, int w) {
    Convert8To16Row_C(r.in[0], Samples(r.out[0]), scale(r.param), w);
  };
  return c;
}

KernelCase Case16(const char* name, int flag, int step, bool any, Row16 kernel, Row16 reference,
                  ScaleOf scale) {
  KernelCase c = Base(name, flag, step, any);
  RowSpec samples{PerPixel(2)};
  samples.sample_bytes = 2;
  c.inputs = {samples};
  c.outputs = {samples};
  c.kernel = [kernel, scale](const Rows& r, int w) {
    kernel(Samples(r.in[0]), Samples(r.out[0]), scale(r.param), w);
  };
  c.reference = [reference, scale](const Rows& r, int w) {
    reference(Samples(r.in[0]), Samples(r.out[0]), scale(r.param), w);
  };
  return c;
}

// Any scale of the kernels' range, and its ends, where the products are largest.
int AnyTo8Scale(uint32_t p) { return 256 + static_cast<int>(p % (32768 - 256 + 1)); }
int MaxTo8Scale(uint32_t) { return 32768; }
int MinTo8Scale(uint32_t) { return 256; }
int AnyTo16Scale(uint32_t p) { return static_cast<int>(p % 32769); }
int MaxTo16Scale(uint32_t) { return 32768; }
int AnyMultiplier(uint32_t p) { return static_cast<int>(p & 0x1FFFF); }
int AnyDivisor(uint32_t p) { return 1 + static_cast<int>(p % 65536); }
int Depth16Divisor(uint32_t) { return 65536; }

class CopyConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(CopyConformance, MatchesReference) { RunConformance(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kernels, CopyConformance,
    ::testing::Values(
        CopyCase("CopyRow_SSE2", kFeatureSse2, 32, false, CopyRow_SSE2),
        CopyCase("CopyRow_AVX", kFeatureAvx, 64, false, CopyRow_AVX),
        UnalignedCopyCase(),
        CopyCase("CopyRow_ERMS", kFeatureErms, 32, true, CopyRow_ERMS),
        CopyCase("CopyRow_Any_SSE2", kFeatureSse2, 32, true, CopyRow_Any_SSE2),
        CopyCase("CopyRow_Any_AVX", kFeatureAvx, 64, true, CopyRow_Any_AVX),
        SetCase("SetRow_X86", kFeatureX86, 4, false, SetRow_X86),
        SetCase("SetRow_ERMS", kFeatureErms, 4, true, SetRow_ERMS),
        SetCase("SetRow_Any_X86", kFeatureX86, 4, true, SetRow_Any_X86),
        ArgbSetCase(),
        To8Case("Convert16To8Row_SSSE3", kFeatureSsse3, 16, false, Convert16To8Row_SSSE3,
                AnyTo8Scale),
        To8Case("Convert16To8Row_AVX2", kFeatureAvx2, 32, false, Convert16To8Row_AVX2,
                AnyTo8Scale),
        To8Case("Convert16To8Row_Any_SSSE3", kFeatureSsse3, 16, true, Convert16To8Row_Any_SSSE3,
                AnyTo8Scale),
        To8Case("Convert16To8Row_Any_AVX2", kFeatureAvx2, 32, true, Convert16To8Row_Any_AVX2,
                AnyTo8Scale),
        To8Case("Convert16To8Row_SSSE3_Scale32768", kFeatureSsse3, 16, false,
                Convert16To8Row_SSSE3, MaxTo8Scale),
        To8Case("Convert16To8Row_AVX2_Scale32768", kFeatureAvx2, 32, false, Convert16To8Row_AVX2,
                MaxTo8Scale),
        To8Case("Convert16To8Row_AVX2_Scale256", kFeatureAvx2, 32, false, Convert16To8Row_AVX2,
                MinTo8Scale),
        To16Case("Convert8To16Row_SSE2", kFeatureSse2, 16, false, Convert8To16Row_SSE2,
                 AnyTo16Scale),
        To16Case("Convert8To16Row_AVX2", kFeatureAvx2, 32, false, Convert8To16Row_AVX2,
                 AnyTo16Scale),
        To16Case("Convert8To16Row_Any_SSE2", kFeatureSse2, 16, true, Convert8To16Row_Any_SSE2,
                 AnyTo16Scale),
        To16Case("Convert8To16Row_Any_AVX2", kFeatureAvx2, 32, true, Convert8To16Row_Any_AVX2,
                 AnyTo16Scale),
        To16Case("Convert8To16Row_SSE2_Scale32768", kFeatureSse2, 16, false,
                 Convert8To16Row_SSE2, MaxTo16Scale),
        To16Case("Convert8To16Row_AVX2_Scale32768", kFeatureAvx2, 32, false,
                 Convert8To16Row_AVX2, MaxTo16Scale),
        Case16("MultiplyRow_16_AVX2", kFeatureAvx2, 32, false, MultiplyRow_16_AVX2,
               MultiplyRow_16_C, AnyMultiplier),
        Case16("MultiplyRow_16_Any_AVX2", kFeatureAvx2, 32, true, MultiplyRow_16_Any_AVX2,
               MultiplyRow_16_C, AnyMultiplier),
        Case16("DivideRow_16_AVX2", kFeatureAvx2, 32, false, DivideRow_16_AVX2, DivideRow_16_C,
               AnyDivisor),
        Case16("DivideRow_16_Any_AVX2", kFeatureAvx2, 32, true, DivideRow_16_Any_AVX2,
               DivideRow_16_C, AnyDivisor),
        Case16("DivideRow_16_AVX2_Depth16", kFeatureAvx2, 32, false, DivideRow_16_AVX2,
               DivideRow_16_C, Depth16Divisor),
        Case16("DivideRow_16_Any_AVX2_Depth16", kFeatureAvx2, 32, true, DivideRow_16_Any_AVX2,
               DivideRow_16_C, Depth16Divisor)),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

// Width 0 reaches no kernel step and no tail copy.
TEST(CopyWrappers, WidthZeroWritesNothing) {
  const int flags = tarvex::detail::ProbeCpuFeatures();
  alignas(32) uint8_t src[64] = {1, 2, 3};
  alignas(32) uint8_t out[64];
  memset(out, 0xA5, sizeof(out));
  const uint16_t* src16 = Samples(src);
  uint16_t* out16 = Samples(out);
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
#endif

}  // namespace
}  // namespace tarvex_test
