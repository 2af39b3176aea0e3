// Conformance of the 2x enlargement x86 kernels and wrappers against the reference kernels:
// inner kernels against the inner reference on whole steps, wrappers against the reference
// whole-row forms on every width.
#include <gtest/gtest.h>

#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using Linear8 = void (*)(const uint8_t*, uint8_t*, int);
using Linear16 = void (*)(const uint16_t*, uint16_t*, int);
using Bilinear8 = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, ptrdiff_t, int);
using Bilinear16 = void (*)(const uint16_t*, ptrdiff_t, uint16_t*, ptrdiff_t, int);

enum class Depth { k8, k12, k16 };

// Inner kernels read dst_width / 2 + 1 source samples; whole-row forms (dst_width + 1) / 2.
RowSpec SourceRows(Depth depth, bool whole_row, int rows) {
  const int bytes = depth == Depth::k8 ? 1 : 2;
  const RowBytes inner = [bytes](int w) { return static_cast<size_t>(w / 2 + 1) * bytes; };
  RowSpec layout{whole_row ? PerPixelPair(bytes) : inner};
  layout.rows = rows;
  layout.sample_bytes = bytes;
  if (depth == Depth::k12) layout.sample_mask = 0x0FFF;
  return layout;
}

RowSpec DestinationRows(Depth depth, int rows) {
  const int bytes = depth == Depth::k8 ? 1 : 2;
  RowSpec layout{PerPixel(bytes)};
  layout.rows = rows;
  layout.sample_bytes = bytes;
  return layout;
}

KernelCase Base(const char* name, int flag, int step, bool whole_row, Depth depth, int rows) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = whole_row;
  c.inputs = {SourceRows(depth, whole_row, rows)};
  c.outputs = {DestinationRows(depth, rows)};
  return c;
}

const uint16_t* In16(const Rows& r) { return reinterpret_cast<const uint16_t*>(r.in[0]); }
uint16_t* Out16(const Rows& r) { return reinterpret_cast<uint16_t*>(r.out[0]); }

KernelCase Linear8Case(const char* name, int flag, int step, bool whole_row, Linear8 kernel) {
  KernelCase c = Base(name, flag, step, whole_row, Depth::k8, 1);
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.out[0], w); };
  const Linear8 reference = whole_row ? ScaleRowUp2_Linear_Any_C : ScaleRowUp2_Linear_C;
  c.reference = [reference](const Rows& r, int w) { reference(r.in[0], r.out[0], w); };
  return c;
}

KernelCase Linear16Case(const char* name, int flag, int step, bool whole_row, Depth depth,
                        Linear16 kernel) {
  KernelCase c = Base(name, flag, step, whole_row, depth, 1);
  c.kernel = [kernel](const Rows& r, int w) { kernel(In16(r), Out16(r), w); };
  const Linear16 reference = whole_row ? ScaleRowUp2_Linear_16_Any_C : ScaleRowUp2_Linear_16_C;
  c.reference = [reference](const Rows& r, int w) { reference(In16(r), Out16(r), w); };
  return c;
}

KernelCase Bilinear8Case(const char* name, int flag, int step, bool whole_row, Bilinear8 kernel) {
  KernelCase c = Base(name, flag, step, whole_row, Depth::k8, 2);
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(r.in[0], r.in_stride[0], r.out[0], r.out_stride[0], w);
  };
  const Bilinear8 reference = whole_row ? ScaleRowUp2_Bilinear_Any_C : ScaleRowUp2_Bilinear_C;
  c.reference = [reference](const Rows& r, int w) {
    reference(r.in[0], r.in_stride[0], r.out[0], r.out_stride[0], w);
  };
  return c;
}

// The harness counts strides in bytes; 16-bit kernels take samples.
KernelCase Bilinear16Case(const char* name, int flag, int step, bool whole_row, Depth depth,
                          Bilinear16 kernel) {
  KernelCase c = Base(name, flag, step, whole_row, depth, 2);
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(In16(r), r.in_stride[0] / 2, Out16(r), r.out_stride[0] / 2, w);
  };
  const Bilinear16 reference =
      whole_row ? ScaleRowUp2_Bilinear_16_Any_C : ScaleRowUp2_Bilinear_16_C;
  c.reference = [reference](const Rows& r, int w) {
    reference(In16(r), r.in_stride[0] / 2, Out16(r), r.out_stride[0] / 2, w);
  };
  return c;
}

class ScaleUp2Conformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleUp2Conformance, MatchesReference) { RunConformance(GetParam()); }

constexpr bool kInner = false;  // whole steps only, against the inner reference kernel
constexpr bool kWhole = true;   // any width, against the reference whole-row form

INSTANTIATE_TEST_SUITE_P(
    Kernels, ScaleUp2Conformance,
    ::testing::Values(
        Linear8Case("ScaleRowUp2_Linear_SSE2", kFeatureSse2, 16, kInner, ScaleRowUp2_Linear_SSE2),
        Linear8Case("ScaleRowUp2_Linear_SSSE3", kFeatureSsse3, 16, kInner,
                    ScaleRowUp2_Linear_SSSE3),
        Linear8Case("ScaleRowUp2_Linear_AVX2", kFeatureAvx2, 32, kInner, ScaleRowUp2_Linear_AVX2),
        Linear8Case("ScaleRowUp2_Linear_Any_SSE2", kFeatureSse2, 16, kWhole,
                    ScaleRowUp2_Linear_Any_SSE2),
        Linear8Case("ScaleRowUp2_Linear_Any_SSSE3", kFeatureSsse3, 16, kWhole,
                    ScaleRowUp2_Linear_Any_SSSE3),
        Linear8Case("ScaleRowUp2_Linear_Any_AVX2", kFeatureAvx2, 32, kWhole,
                    ScaleRowUp2_Linear_Any_AVX2),
        Linear16Case("ScaleRowUp2_Linear_12_SSSE3", kFeatureSsse3, 16, kInner, Depth::k12,
                     ScaleRowUp2_Linear_12_SSSE3),
        Linear16Case("ScaleRowUp2_Linear_12_AVX2", kFeatureAvx2, 32, kInner, Depth::k12,
                     ScaleRowUp2_Linear_12_AVX2),
        Linear16Case("ScaleRowUp2_Linear_12_Any_SSSE3", kFeatureSsse3, 16, kWhole, Depth::k12,
                     ScaleRowUp2_Linear_12_Any_SSSE3),
        Linear16Case("ScaleRowUp2_Linear_12_Any_AVX2", kFeatureAvx2, 32, kWhole, Depth::k12,
                     ScaleRowUp2_Linear_12_Any_AVX2),
        Linear16Case("ScaleRowUp2_Linear_16_SSE2", kFeatureSse2, 8, kInner, Depth::k16,
                     ScaleRowUp2_Linear_16_SSE2),
        Linear16Case("ScaleRowUp2_Linear_16_AVX2", kFeatureAvx2, 16, kInner, Depth::k16,
                     ScaleRowUp2_Linear_16_AVX2),
        Linear16Case("ScaleRowUp2_Linear_16_Any_SSE2", kFeatureSse2, 8, kWhole, Depth::k16,
                     ScaleRowUp2_Linear_16_Any_SSE2),
        Linear16Case("ScaleRowUp2_Linear_16_Any_AVX2", kFeatureAvx2, 16, kWhole, Depth::k16,
                     ScaleRowUp2_Linear_16_Any_AVX2),
        Bilinear8Case("ScaleRowUp2_Bilinear_SSE2", kFeatureSse2, 16, kInner,
                      ScaleRowUp2_Bilinear_SSE2),
        Bilinear8Case("ScaleRowUp2_Bilinear_SSSE3", kFeatureSsse3, 16, kInner,
                      ScaleRowUp2_Bilinear_SSSE3),
        Bilinear8Case("ScaleRowUp2_Bilinear_AVX2", kFeatureAvx2, 32, kInner,
                      ScaleRowUp2_Bilinear_AVX2),
        Bilinear8Case("ScaleRowUp2_Bilinear_Any_SSE2", kFeatureSse2, 16, kWhole,
                      ScaleRowUp2_Bilinear_Any_SSE2),
        Bilinear8Case("ScaleRowUp2_Bilinear_Any_SSSE3", kFeatureSsse3, 16, kWhole,
                      ScaleRowUp2_Bilinear_Any_SSSE3),
        Bilinear8Case("ScaleRowUp2_Bilinear_Any_AVX2", kFeatureAvx2, 32, kWhole,
                      ScaleRowUp2_Bilinear_Any_AVX2),
        Bilinear16Case("ScaleRowUp2_Bilinear_12_SSSE3", kFeatureSsse3, 16, kInner, Depth::k12,
                       ScaleRowUp2_Bilinear_12_SSSE3),
        Bilinear16Case("ScaleRowUp2_Bilinear_12_AVX2", kFeatureAvx2, 16, kInner, Depth::k12,
                       ScaleRowUp2_Bilinear_12_AVX2),
        Bilinear16Case("ScaleRowUp2_Bilinear_12_Any_SSSE3", kFeatureSsse3, 16, kWhole, Depth::k12,
                       ScaleRowUp2_Bilinear_12_Any_SSSE3),
        Bilinear16Case("ScaleRowUp2_Bilinear_12_Any_AVX2", kFeatureAvx2, 16, kWhole, Depth::k12,
                       ScaleRowUp2_Bilinear_12_Any_AVX2),
        Bilinear16Case("ScaleRowUp2_Bilinear_16_SSE2", kFeatureSse2, 8, kInner, Depth::k16,
                       ScaleRowUp2_Bilinear_16_SSE2),
        Bilinear16Case("ScaleRowUp2_Bilinear_16_AVX2", kFeatureAvx2, 16, kInner, Depth::k16,
                       ScaleRowUp2_Bilinear_16_AVX2),
        // Chosen under the SSSE3 flag, but it runs the SSE2 kernel.
        Bilinear16Case("ScaleRowUp2_Bilinear_16_Any_SSSE3", kFeatureSse2, 8, kWhole, Depth::k16,
                       ScaleRowUp2_Bilinear_16_Any_SSSE3),
        Bilinear16Case("ScaleRowUp2_Bilinear_16_Any_AVX2", kFeatureAvx2, 16, kWhole, Depth::k16,
                       ScaleRowUp2_Bilinear_16_Any_AVX2)),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

#endif

}  // namespace
}  // namespace tarvex_test
