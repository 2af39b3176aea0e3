// Conformance of the interleaved UV x86 kernels and wrappers against the reference kernels: the
// 2:1 box on whole steps and every width, the 2x inner kernels against the inner reference on
// whole steps, the 2x wrappers against the reference whole-row forms on every width, and the
// column kernels on walks of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/conformance.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

#if TARVEX_HAS_X86
using Down2 = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using Linear8 = void (*)(const uint8_t*, uint8_t*, int);
using Linear16 = void (*)(const uint16_t*, uint16_t*, int);
using Bilinear8 = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, ptrdiff_t, int);
using Bilinear16 = void (*)(const uint16_t*, ptrdiff_t, uint16_t*, ptrdiff_t, int);
using ColsRow = void (*)(uint8_t*, const uint8_t*, int, int, int);

// Two source pixels of two bytes per destination pixel, two rows.
KernelCase BoxCase(const char* name, int flag, int step, bool any, Down2 kernel) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = any;
  RowSpec pair{PerPixel(4)};
  pair.rows = 2;
  c.inputs = {pair};
  c.outputs = {{PerPixel(2)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.in_stride[0], r.out[0], w); };
  c.reference = [](const Rows& r, int w) {
    ScaleUVRowDown2Box_C(r.in[0], r.in_stride[0], r.out[0], w);
  };
  return c;
}

// Bytes of a UV pixel for the 8-bit (1) or 16-bit (2) sample forms.
int PixelBytes(int sample_bytes) { return 2 * sample_bytes; }

// Inner kernels read dst_width / 2 + 1 source pixels; whole-row forms (dst_width + 1) / 2.
RowSpec SourceRows(int sample_bytes, bool whole_row, int rows) {
  const int bytes = PixelBytes(sample_bytes);
  const RowBytes inner = [bytes](int w) { return static_cast<size_t>(w / 2 + 1) * bytes; };
  RowSpec layout{whole_row ? PerPixelPair(bytes) : inner};
  layout.rows = rows;
  layout.sample_bytes = sample_bytes;
  return layout;
}

RowSpec DestinationRows(int sample_bytes, int rows) {
  RowSpec layout{PerPixel(PixelBytes(sample_bytes))};
  layout.rows = rows;
  layout.sample_bytes = sample_bytes;
  return layout;
}

KernelCase Up2Base(const char* name, int flag, int step, bool whole_row, int sample_bytes,
                   int rows) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = step;
  c.any_width = whole_row;
  c.inputs = {SourceRows(sample_bytes, whole_row, rows)};
  c.outputs = {DestinationRows(sample_bytes, rows)};
  return c;
}

const uint16_t* In16(const Rows& r) { return reinterpret_cast<const uint16_t*>(r.in[0]); }
uint16_t* Out16(const Rows& r) { return reinterpret_cast<uint16_t*>(r.out[0]); }

KernelCase Linear8Case(const char* name, int flag, int step, bool whole_row, Linear8 kernel) {
  KernelCase c = Up2Base(name, flag, step, whole_row, 1, 1);
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.out[0], w); };
  const Linear8 reference = whole_row ? ScaleUVRowUp2_Linear_Any_C : ScaleUVRowUp2_Linear_C;
  c.reference = [reference](const Rows& r, int w) { reference(r.in[0], r.out[0], w); };
  return c;
}

KernelCase Linear16Case(const char* name, int flag, int step, bool whole_row, Linear16 kernel) {
  KernelCase c = Up2Base(name, flag, step, whole_row, 2, 1);
  c.kernel = [kernel](const Rows& r, int w) { kernel(In16(r), Out16(r), w); };
  const Linear16 reference =
      whole_row ? ScaleUVRowUp2_Linear_16_Any_C : ScaleUVRowUp2_Linear_16_C;
  c.reference = [reference](const Rows& r, int w) { reference(In16(r), Out16(r), w); };
  return c;
}

KernelCase Bilinear8Case(const char* name, int flag, int step, bool whole_row,
                         Bilinear8 kernel) {
  KernelCase c = Up2Base(name, flag, step, whole_row, 1, 2);
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(r.in[0], r.in_stride[0], r.out[0], r.out_stride[0], w);
  };
  const Bilinear8 reference =
      whole_row ? ScaleUVRowUp2_Bilinear_Any_C : ScaleUVRowUp2_Bilinear_C;
  c.reference = [reference](const Rows& r, int w) {
    reference(r.in[0], r.in_stride[0], r.out[0], r.out_stride[0], w);
  };
  return c;
}

// The harness counts strides in bytes; 16-bit kernels take samples.
KernelCase Bilinear16Case(const char* name, int flag, int step, bool whole_row,
                          Bilinear16 kernel) {
  KernelCase c = Up2Base(name, flag, step, whole_row, 2, 2);
  c.kernel = [kernel](const Rows& r, int w) {
    kernel(In16(r), r.in_stride[0] / 2, Out16(r), r.out_stride[0] / 2, w);
  };
  const Bilinear16 reference =
      whole_row ? ScaleUVRowUp2_Bilinear_16_Any_C : ScaleUVRowUp2_Bilinear_16_C;
  c.reference = [reference](const Rows& r, int w) {
    reference(In16(r), r.in_stride[0] / 2, Out16(r), r.out_stride[0] / 2, w);
  };
  return c;
}

// Column positions for a kernel width: an increasing walk, or (mirrored) the same positions
// walked from the right.
struct Walk {
  int x0, dx;
  bool mirrored;
  int Start(int w) const { return mirrored ? x0 + (w - 1) * dx : x0; }
  int Step() const { return mirrored ? -dx : dx; }
  // Source pixels the reference reads up to: the pixel under each position, and its right
  // neighbour where the filter gives it weight. The guard pages sit right after them.
  size_t SourcePixels(int w, bool filter) const {
    int64_t most = 0;
    for (int i = 0; i < w; ++i) {
      const int64_t p = static_cast<int64_t>(x0) + static_cast<int64_t>(i) * dx;
      most = std::max<int64_t>(most, (p >> 16) + ((filter && (p & 0xFE00)) ? 2 : 1));
    }
    return static_cast<size_t>(most);
  }
};

KernelCase ColsCase(const std::string& name, int flag, bool filter, Walk walk, ColsRow kernel,
                    ColsRow reference) {
  KernelCase c;
  c.name = name;
  c.flag = flag;
  c.step = 16;  // AVX2 takes 16 pixels a step, SSSE3 8 then 4: try every short width
  c.inputs = {{[walk, filter](int w) { return walk.SourcePixels(w, filter) * 2; }}};
  c.outputs = {{PerPixel(2)}};
  c.kernel = [kernel, walk](const Rows& r, int w) {
    kernel(r.out[0], r.in[0], w, walk.Start(w), walk.Step());
  };
  c.reference = [reference, walk](const Rows& r, int w) {
    reference(r.out[0], r.in[0], w, walk.Start(w), walk.Step());
  };
  return c;
}

class ScaleUVConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ScaleUVConformance, MatchesReference) { RunConformance(GetParam()); }

constexpr bool kFull = false;   // whole steps only
constexpr bool kAny = true;     // any width
constexpr bool kInner = false;  // whole steps only, against the inner reference kernel
constexpr bool kWhole = true;   // any width, against the reference whole-row form

std::vector<KernelCase> Cases() {
  std::vector<KernelCase> cases = {
        BoxCase("ScaleUVRowDown2Box_SSSE3", kFeatureSsse3, 4, kFull, ScaleUVRowDown2Box_SSSE3),
        BoxCase("ScaleUVRowDown2Box_AVX2", kFeatureAvx2, 8, kFull, ScaleUVRowDown2Box_AVX2),
        BoxCase("ScaleUVRowDown2Box_Any_SSSE3", kFeatureSsse3, 4, kAny,
                ScaleUVRowDown2Box_Any_SSSE3),
        BoxCase("ScaleUVRowDown2Box_Any_AVX2", kFeatureAvx2, 8, kAny,
                ScaleUVRowDown2Box_Any_AVX2),
        Linear8Case("ScaleUVRowUp2_Linear_SSSE3", kFeatureSsse3, 8, kInner,
                    ScaleUVRowUp2_Linear_SSSE3),
        Linear8Case("ScaleUVRowUp2_Linear_AVX2", kFeatureAvx2, 16, kInner,
                    ScaleUVRowUp2_Linear_AVX2),
        Linear8Case("ScaleUVRowUp2_Linear_Any_SSSE3", kFeatureSsse3, 8, kWhole,
                    ScaleUVRowUp2_Linear_Any_SSSE3),
        Linear8Case("ScaleUVRowUp2_Linear_Any_AVX2", kFeatureAvx2, 16, kWhole,
                    ScaleUVRowUp2_Linear_Any_AVX2),
        Linear16Case("ScaleUVRowUp2_Linear_16_SSE2", kFeatureSse2, 4, kInner,
                     ScaleUVRowUp2_Linear_16_SSE2),
        Linear16Case("ScaleUVRowUp2_Linear_16_AVX2", kFeatureAvx2, 8, kInner,
                     ScaleUVRowUp2_Linear_16_AVX2),
        Linear16Case("ScaleUVRowUp2_Linear_16_Any_SSE2", kFeatureSse2, 4, kWhole,
                     ScaleUVRowUp2_Linear_16_Any_SSE2),
        Linear16Case("ScaleUVRowUp2_Linear_16_Any_AVX2", kFeatureAvx2, 8, kWhole,
                     ScaleUVRowUp2_Linear_16_Any_AVX2),
        Bilinear8Case("ScaleUVRowUp2_Bilinear_SSSE3", kFeatureSsse3, 8, kInner,
                      ScaleUVRowUp2_Bilinear_SSSE3),
        Bilinear8Case("ScaleUVRowUp2_Bilinear_AVX2", kFeatureAvx2, 16, kInner,
                      ScaleUVRowUp2_Bilinear_AVX2),
        Bilinear8Case("ScaleUVRowUp2_Bilinear_Any_SSSE3", kFeatureSsse3, 8, kWhole,
                      ScaleUVRowUp2_Bilinear_Any_SSSE3),
        Bilinear8Case("ScaleUVRowUp2_Bilinear_Any_AVX2", kFeatureAvx2, 16, kWhole,
                      ScaleUVRowUp2_Bilinear_Any_AVX2),
        Bilinear16Case("ScaleUVRowUp2_Bilinear_16_SSE2", kFeatureSse2, 8, kInner,
                       ScaleUVRowUp2_Bilinear_16_SSE2),
        Bilinear16Case("ScaleUVRowUp2_Bilinear_16_AVX2", kFeatureAvx2, 8, kInner,
                       ScaleUVRowUp2_Bilinear_16_AVX2),
        Bilinear16Case("ScaleUVRowUp2_Bilinear_16_Any_SSE2", kFeatureSse2, 8, kWhole,
                       ScaleUVRowUp2_Bilinear_16_Any_SSE2),
        Bilinear16Case("ScaleUVRowUp2_Bilinear_16_Any_AVX2", kFeatureAvx2, 8, kWhole,
                       ScaleUVRowUp2_Bilinear_16_Any_AVX2)};
  // Steps below 1, about 1.5 (960 -> 640, the NV12 1080p -> 720p chroma), exactly 2 (ending
  // on the last pixel with no fraction), the widest filter window step and past it, above 2,
  // standing still, starting far in, and mirrored.
  const struct {
    const char* name;
    Walk walk;
  } walks[] = {{"Enlarge", {0, 49126, false}},          {"Double", {16384, 32768, false}},
               {"ThreeHalves", {16384, 98304, false}},  {"OddFraction", {12345, 70001, false}},
               {"Unscaled", {0, 65536, false}},         {"Half", {0, 131072, false}},
               {"AlmostHalf", {65535, 131071, false}},  {"PastHalf", {4660, 131073, false}},
               {"StepThree", {32768, 196608, false}},   {"Still", {40000, 0, false}},
               // The widest step of the point windows (7/3) and one past it.
               {"PointWidest", {65535, 152917, false}}, {"PointPast", {65535, 152918, false}},
               {"FarStart", {(1000 << 16) + 123, 98304, false}},
               {"Mirrored", {43690, 87381, true}},      {"MirroredUnscaled", {0, 65536, true}}};
  for (const auto& w : walks) {
    cases.push_back(ColsCase(std::string("ScaleUVFilterCols_SSSE3_") + w.name, kFeatureSsse3,
                             true, w.walk, ScaleUVFilterCols_SSSE3, ScaleUVFilterCols_C));
    cases.push_back(ColsCase(std::string("ScaleUVFilterCols_AVX2_") + w.name, kFeatureAvx2,
                             true, w.walk, ScaleUVFilterCols_AVX2, ScaleUVFilterCols_C));
    cases.push_back(ColsCase(std::string("ScaleUVCols_SSSE3_") + w.name, kFeatureSsse3, false,
                             w.walk, ScaleUVCols_SSSE3, ScaleUVCols_C));
    cases.push_back(ColsCase(std::string("ScaleUVCols_AVX2_") + w.name, kFeatureAvx2, false,
                             w.walk, ScaleUVCols_AVX2, ScaleUVCols_C));
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kernels, ScaleUVConformance, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           return info.param.name;
                         });
#endif

}  // namespace
}  // namespace tarvex_test
