// Conformance of the x86 kernels and wrappers of YUV to the other packed RGB layouts, NV21 to
// YUV24 and the 4:2:2 packers against their reference kernels.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "convert/to_rgb_packed_forms.h"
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

// pairs_out changes the unit of out_bytes from a pixel to a pixel pair. With 4, a row of 32 pixels
// is 128 bytes by default and 64 with pairs_out set. The output is a single row; the pair cases
// replace it with their own.
KernelCase Shape(std::vector<RowSpec> in, int out_bytes, bool pairs_out = false) {
  KernelCase c;
  c.inputs = std::move(in);
  c.outputs = {{pairs_out ? PerPixelPair(out_bytes) : PerPixel(out_bytes)}};
  return c;
}

// The six tables share the 4:2:2 inputs, luma for each pixel and chroma for each pair, and differ
// only in the bytes a destination pixel takes.
std::vector<KernelCase> PlanarCases() {
  auto call = [](PlanarToPackedRowFn k, const Rows& r, int w) {
    // The case carries its matrix as a plain number; MatrixOf turns it into the record at the time
    // of the call.
    k(r.in[0], r.in[1], r.in[2], r.out[0], MatrixOf(r.param), w);
  };
  const std::vector<RowSpec> in = {{PerPixel(1)}, {PerPixelPair(1)}, {PerPixelPair(1)}};
  return Join({FormCases<PlanarToPackedRowFn>(kI422ToRGBARowForms, Shape(in, 4), call),
               FormCases<PlanarToPackedRowFn>(kI422ToRGB24RowForms, Shape(in, 3), call),
               FormCases<PlanarToPackedRowFn>(kI422ToRGB565RowForms, Shape(in, 2), call),
               FormCases<PlanarToPackedRowFn>(kI422ToARGB1555RowForms, Shape(in, 2), call),
               FormCases<PlanarToPackedRowFn>(kI422ToARGB4444RowForms, Shape(in, 2), call),
               FormCases<PlanarToPackedRowFn>(kI422ToAR30RowForms, Shape(in, 4), call)});
}

// Two Y rows and two destination rows a stride apart over one chroma row.
std::vector<KernelCase> PlanarPairCases() {
  // One call converts both rows, so the second luma row and the second destination row are reached
  // through their strides, while U and V are single rows used for both.
  auto call = [](PlanarPairToPackedRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in_stride[0], r.in[1], r.in[2], r.out[0], r.out_stride[0], MatrixOf(r.param),
      w);
  };
  auto shape = [](int out_bytes) {
    KernelCase c = Shape({{PerPixel(1), 2}, {PerPixelPair(1)}, {PerPixelPair(1)}}, out_bytes);
    // Shape describes a one-row destination, but these kernels also write a second row one stride
    // further on, so the output is described again with two.
    c.outputs = {{PerPixel(out_bytes), 2}};
    return c;
  };
  return Join({FormCases<PlanarPairToPackedRowFn>(kI420ToRGB24RowPairForms, shape(3), call),
               FormCases<PlanarPairToPackedRowFn>(kI420ToRGB565RowPairForms, shape(2), call)});
}

// Chroma is one interleaved row, two bytes for each pixel pair. The NV12 and NV21 tables share
// this shape, as the order of U and V within a pair does not change its size.
std::vector<KernelCase> BiplanarCases() {
  auto call = [](BiplanarToPackedRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.out[0], MatrixOf(r.param), w);
  };
  const std::vector<RowSpec> in = {{PerPixel(1)}, {PerPixelPair(2)}};
  return Join({FormCases<BiplanarToPackedRowFn>(kNV12ToRGB24RowForms, Shape(in, 3), call),
               FormCases<BiplanarToPackedRowFn>(kNV21ToRGB24RowForms, Shape(in, 3), call),
               FormCases<BiplanarToPackedRowFn>(kNV12ToRGB565RowForms, Shape(in, 2), call),
               FormCases<NV21ToYUV24RowFn>(
                   kNV21ToYUV24RowForms, Shape(in, 3),
                   [](NV21ToYUV24RowFn k, const Rows& r, int w) {
                     // This conversion takes no matrix, so it cannot use the shared call.
                     k(r.in[0], r.in[1], r.out[0], w);
                   })});
}

// Planar rows with an alpha plane: the alpha bytes land in each pixel's fourth byte.
std::vector<KernelCase> AlphaCases() {
  // Alpha is the fourth input and has a sample for each pixel even where U and V have one for two
  // pixels.
  auto call = [](AlphaToARGBRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.in[2], r.in[3], r.out[0], MatrixOf(r.param), w);
  };
  const KernelCase half =
      Shape({{PerPixel(1)}, {PerPixelPair(1)}, {PerPixelPair(1)}, {PerPixel(1)}}, 4);
  const KernelCase full = Shape({{PerPixel(1)}, {PerPixel(1)}, {PerPixel(1)}, {PerPixel(1)}}, 4);
  // 10-bit luma and chroma; alpha of any 16-bit value, which saturates at 255 after >> 2.
  auto call16 = [](Alpha16ToARGBRowFn k, const Rows& r, int w) {
    k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), As16(r.in[3]), r.out[0], MatrixOf(r.param),
      w);
  };
  // The mask keeps the samples within 0 to 1023, the range of 10-bit planes.
  auto ten = [](RowBytes bytes) {
    RowSpec s{std::move(bytes)};
    s.sample_bytes = 2;
    s.sample_mask = 0x3FF;
    return s;
  };
  // Alpha is left unmasked so that the saturation is reached: 1023 >> 2 is 255, but 1024 >> 2 is
  // 256 and has to come out as 255.
  const KernelCase half16 =
      Shape({ten(PerPixel(2)), ten(PerPixelPair(2)), ten(PerPixelPair(2)), Samples16()}, 4);
  const KernelCase full16 =
      Shape({ten(PerPixel(2)), ten(PerPixel(2)), ten(PerPixel(2)), Samples16()}, 4);
  return Join({FormCases<AlphaToARGBRowFn>(kI422AlphaToARGBRowForms, half, call),
               FormCases<AlphaToARGBRowFn>(kI444AlphaToARGBRowForms, full, call),
               FormCases<Alpha16ToARGBRowFn>(kI210AlphaToARGBRowForms, half16, call16),
               FormCases<Alpha16ToARGBRowFn>(kI410AlphaToARGBRowForms, full16, call16)});
}

// Filtered chroma: each inner kernel at whole steps against the inner reference (samples 0 ..
// width / 2 of four chroma rows), each wrapper at every width against the reference whole row,
// which the table's first entry carries as its wrapper.
std::vector<KernelCase> FilteredChromaCases() {
  using Fn = FilteredChromaToARGBRowFn;
  auto call = [](Fn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.in[2], r.in[3], r.in[4], r.out[0], MatrixOf(r.param), w);
  };
  // The inner kernels read chroma samples 0 to w / 2 inclusive, one more than a plain half-width
  // row has: 17 samples for 32 pixels, not 16. A row sized by PerPixelPair would be one sample
  // short.
  const RowBytes inner_chroma = [](int w) { return static_cast<size_t>(w / 2 + 1); };
  // Entry 0 holds two different references, the inner one in full and the whole-row one in any.
  // They are not interchangeable, since they expect chroma rows of different lengths.
  const Fn inner_reference = kFilteredChromaToARGBRowForms[0].full;
  const Fn whole_reference = kFilteredChromaToARGBRowForms[0].any;
  std::vector<KernelCase> cases;
  // Starts at 1 because entry 0 is the reference itself.
  for (size_t i = 1; i < std::size(kFilteredChromaToARGBRowForms); ++i) {
    const auto& form = kFilteredChromaToARGBRowForms[i];
    // The lambdas below are stored in the cases and run after this function has returned, so they
    // capture these pointers and call by value.
    const Fn full = form.full, any = form.any;
    KernelCase inner = Shape({{PerPixel(1)}, {inner_chroma}, {inner_chroma}, {inner_chroma},
                              {inner_chroma}},
                             4);
    // The fields are filled in by hand because the two cases of one form need different references
    // and different chroma sizes.
    inner.name = form.name;
    inner.flag = form.flag;
    inner.also_flag = form.also;
    inner.step = form.step;
    // An inner kernel has no code for a tail, so it may only be run at multiples of its step.
    inner.any_width = false;
    inner.kernel = [call, full](const Rows& r, int w) { call(full, r, w); };
    inner.reference = [call, inner_reference](const Rows& r, int w) {
      call(inner_reference, r, w);
    };
    cases.push_back(inner);
    // Here the chroma rows hold just one sample for each pair, 16 for 32 pixels, so the wrapper
    // has to manage without the extra sample that the inner kernel reads.
    KernelCase whole = Shape({{PerPixel(1)}, {PerPixelPair(1)}, {PerPixelPair(1)},
                              {PerPixelPair(1)}, {PerPixelPair(1)}},
                             4);
    whole.name = form.any_name;
    whole.flag = form.flag;
    whole.also_flag = form.also;
    whole.step = form.step;
    // any_width keeps its default here, unlike in the inner case, so that the tail is covered too.
    whole.kernel = [call, any](const Rows& r, int w) { call(any, r, w); };
    whole.reference = [call, whole_reference](const Rows& r, int w) {
      call(whole_reference, r, w);
    };
    cases.push_back(whole);
  }
  return cases;
}

// The pair rows the same way: two Y and two destination rows a stride apart over chroma rows a
// and b.
std::vector<KernelCase> FilteredChromaPairCases() {
  using Fn = FilteredChromaToARGBRowPairFn;
  // Input 0 and the output are the two-row buffers and pass their strides; the four chroma rows
  // are single and need none.
  auto call = [](Fn k, const Rows& r, int w) {
    k(r.in[0], r.in_stride[0], r.in[1], r.in[2], r.in[3], r.in[4], r.out[0], r.out_stride[0],
      MatrixOf(r.param), w);
  };
  const RowBytes inner_chroma = [](int w) { return static_cast<size_t>(w / 2 + 1); };
  // The inner and whole cases differ only in the length of their chroma rows, so that is the one
  // parameter. The output is replaced because Shape gives it one row.
  auto shape = [](RowBytes chroma) {
    KernelCase c = Shape({{PerPixel(1), 2}, {chroma}, {chroma}, {chroma}, {chroma}}, 4);
    c.outputs = {{PerPixel(4), 2}};
    return c;
  };
  // As in the single-row table, entry 0 carries the inner reference in full and the whole-row
  // reference in any, and the loop starts after it.
  const Fn inner_reference = kFilteredChromaToARGBRowPairForms[0].full;
  const Fn whole_reference = kFilteredChromaToARGBRowPairForms[0].any;
  std::vector<KernelCase> cases;
  for (size_t i = 1; i < std::size(kFilteredChromaToARGBRowPairForms); ++i) {
    const auto& form = kFilteredChromaToARGBRowPairForms[i];
    const Fn full = form.full, any = form.any;
    KernelCase inner = shape(inner_chroma);
    inner.name = form.name;
    inner.flag = form.flag;
    inner.also_flag = form.also;
    inner.step = form.step;
    // Whole steps only, as for the single-row inner kernels.
    inner.any_width = false;
    inner.kernel = [call, full](const Rows& r, int w) { call(full, r, w); };
    inner.reference = [call, inner_reference](const Rows& r, int w) {
      call(inner_reference, r, w);
    };
    cases.push_back(inner);
    // Plain half-width chroma, without the extra sample of the inner case.
    KernelCase whole = shape(PerPixelPair(1));
    whole.name = form.any_name;
    whole.flag = form.flag;
    whole.also_flag = form.also;
    whole.step = form.step;
    whole.kernel = [call, any](const Rows& r, int w) { call(any, r, w); };
    whole.reference = [call, whole_reference](const Rows& r, int w) {
      call(whole_reference, r, w);
    };
    cases.push_back(whole);
  }
  return cases;
}

// The packers only interleave existing samples, so there is no matrix. Four bytes cover two
// pixels, two of luma with one U and one V, which is why pairs_out is set.
std::vector<KernelCase> PackerCases() {
  auto call = [](I422PackRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.in[2], r.out[0], w);
  };
  const KernelCase shape = Shape({{PerPixel(1)}, {PerPixelPair(1)}, {PerPixelPair(1)}}, 4, true);
  return Join({FormCases<I422PackRowFn>(kI422ToYUY2RowForms, shape, call),
               FormCases<I422PackRowFn>(kI422ToUYVYRowForms, shape, call)});
}

class YuvToPackedConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(YuvToPackedConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(YuvToPackedConformance);

// Each builder covers one kernel signature, and Join puts their cases into the single list that
// gtest runs.
INSTANTIATE_TEST_SUITE_P(Kernels, YuvToPackedConformance,
                         ::testing::ValuesIn(Join({PlanarCases(), PlanarPairCases(),
                                                   BiplanarCases(), AlphaCases(),
                                                   FilteredChromaCases(),
                                                   FilteredChromaPairCases(), PackerCases()})),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           // Inner kernels and wrappers appear here as separate tests, so name and
                           // any_name must differ within a form as well as between forms.
                           return info.param.name;
                         });

// Luma and chroma at the edges of the range, where the x86 saturation and the 10-bit clamp
// must agree with the reference: every enabled full kernel of each planar table, with every
// exported record.
TEST(YuvToPackedKernels, ExtremesMatchReference) {
  const int flags = ProbeCpuFeatures();
  // The values sit at and around 16, 128, 235 and 240, and at both ends of the byte range, where a
  // rounding or clamping difference of one would show.
  const uint8_t levels[] = {0, 1, 15, 16, 17, 127, 128, 129, 234, 235, 236, 240, 254, 255};
  // Sized for 32 pixels: 16 samples in each chroma row and up to 4 bytes a pixel, 128 in all, for
  // the output.
  alignas(32) uint8_t y[32], u[16], v[16];
  alignas(32) uint8_t got[128], want[128];
  const RowForm<PlanarToPackedRowFn>* tables[] = {kI422ToRGBARowForms, kI422ToRGB24RowForms,
                                                  kI422ToAR30RowForms};
  // The tables decay to pointers in the array above and lose their lengths, so this list must keep
  // the same order.
  const size_t sizes[] = {std::size(kI422ToRGBARowForms), std::size(kI422ToRGB24RowForms),
                          std::size(kI422ToAR30RowForms)};
  for (const YuvMatrixConstants* m : kAllYuvMatrices) {
    for (uint8_t cu : levels) {
      for (uint8_t cv : levels) {
        // 32 pixels run through the 14 levels at least twice, so each luma level meets each of the
        // 14 * 14 = 196 chroma pairs for every matrix.
        for (int i = 0; i < 32; ++i) y[i] = levels[i % 14];
        memset(u, cu, sizeof(u));
        memset(v, cv, sizeof(v));
        for (int t = 0; t < 3; ++t) {
          // RGB24 fills only 96 of the 128 bytes. Clearing both buffers makes the remaining 32
          // equal, so the full-size memcmp is valid, and a nonzero store beyond the row is caught
          // as well.
          memset(want, 0, sizeof(want));
          tables[t][0].full(y, u, v, want, m, 32);
          for (size_t f = 1; f < sizes[t]; ++f) {
            const auto& form = tables[t][f];
            if ((flags & form.flag) == 0) continue;
            memset(got, 0, sizeof(got));
            // The full kernel is called without its wrapper, so the width of 32 must remain a
            // whole number of steps for each form in these tables.
            form.full(y, u, v, got, m, 32);
            ASSERT_EQ(memcmp(got, want, sizeof(got)), 0)
                << form.name << " U " << int(cu) << " V " << int(cv);
          }
        }
      }
    }
  }
}


}  // namespace
}  // namespace tarvex_test
