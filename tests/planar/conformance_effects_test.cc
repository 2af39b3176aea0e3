// Conformance of the pixel-effect and neighbourhood-filter x86 kernels and wrappers against the
// reference forms.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <random>
#include <vector>

#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "planar/effects_forms.h"
#include "planar/filters_forms.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables



// The suffix becomes the case's name. It matters where one table is run twice, as the polynomial
// forms are, because gtest rejects repeated parameter names within a suite.
KernelCase Shape(std::vector<RowSpec> in, std::vector<RowSpec> out, const char* suffix = "") {
  KernelCase c;
  c.name = suffix;
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  return c;
}

// An in-place row: its one row starts random and is both read and written.
KernelCase InPlaceShape(const char* suffix = "") {
  // The row is listed only as an output. Marking outputs as read is what tells the harness that
  // its starting bytes count, so the kernel and the reference must begin from the same ones.
  KernelCase c = Shape({}, {{PerPixel(4)}}, suffix);
  c.outputs_are_read = true;
  return c;
}

// ---- Pixel effects ---------------------------------------------------------------------------

std::vector<KernelCase> TwoImageCases() {
  const KernelCase shape = Shape({{PerPixel(4)}, {PerPixel(4)}}, {{PerPixel(4)}});
  // The call is given the named FormCall type, not left as a bare lambda, so that FormCases can be
  // used without spelling out its function type. One shape and one call then serve all three
  // tables.
  const FormCall<ARGBTwoImageRowFn> call = [](ARGBTwoImageRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.out[0], w);
  };
  return Join({FormCases(kARGBMultiplyRowForms, shape, call),
               FormCases(kARGBAddRowForms, shape, call),
               FormCases(kARGBSubtractRowForms, shape, call)});
}

// Gray reads one row and writes another, while sepia rewrites its own row, hence the two shapes.
std::vector<KernelCase> ToneCases() {
  return Join({FormCases<ARGBToARGBRowFn>(
                   kARGBGrayRowForms, Shape({{PerPixel(4)}}, {{PerPixel(4)}}),
                   [](ARGBToARGBRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], w); }),
               FormCases<ARGBInPlaceRowFn>(
                   kARGBSepiaRowForms, InPlaceShape(),
                   [](ARGBInPlaceRowFn k, const Rows& r, int w) { k(r.out[0], w); })});
}

// 16 weights of -64..64 (the x86 kernel's exact range, the driver's condition) from the case's
// parameter, the ends included.
std::vector<int8_t> Matrix(uint32_t param) {
  // Seeding from the parameter gives the same matrix on every call with that parameter, so the
  // kernel and the reference work with equal weights.
  std::mt19937 rng(param);
  std::vector<int8_t> m(16);
  // The remainder is 0 to 128, so subtracting 64 gives -64 to 64 with both ends possible.
  for (int8_t& v : m) v = static_cast<int8_t>(static_cast<int>(rng() % 129) - 64);
  // Odd parameters force one weight to an end of the range: 3 sets m[3] to 64, and 5 sets m[5] to
  // -64. The index is then odd as well, so even positions reach an end only by the draw above.
  if (param & 1) m[param % 16] = static_cast<int8_t>(param & 2 ? 64 : -64);
  return m;
}

std::vector<KernelCase> ColorMatrixCases() {
  return FormCases<ARGBColorMatrixRowFn>(kARGBColorMatrixRowForms,
                                         Shape({{PerPixel(4)}}, {{PerPixel(4)}}),
                                         [](ARGBColorMatrixRowFn k, const Rows& r, int w) {
                                           const std::vector<int8_t> m = Matrix(r.param);
                                           k(r.in[0], r.out[0], m.data(), w);
                                         });
}

// The output of mt19937 is fixed by the C++ standard, so a seed names the same bytes on every
// platform. The cast keeps the low eight bits of each draw.
std::vector<uint8_t> RandomBytes(uint32_t seed, size_t n) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> bytes(n);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
  return bytes;
}

std::vector<KernelCase> TableCases() {
  const FormCall<ARGBColorTableRowFn> call = [](ARGBColorTableRowFn k, const Rows& r, int w) {
    // The table is rebuilt inside the call from the parameter alone, so no state is shared between
    // cases and both sides of a comparison look up the same bytes.
    const std::vector<uint8_t> table = RandomBytes(r.param, 1024);
    k(r.out[0], table.data(), w);
  };
  return Join({FormCases(kARGBColorTableRowForms, InPlaceShape(), call),
               FormCases(kRGBColorTableRowForms, InPlaceShape(), call),
               FormCases<ARGBLumaColorTableRowFn>(
                   kARGBLumaColorTableRowForms, Shape({{PerPixel(4)}}, {{PerPixel(4)}}),
                   [](ARGBLumaColorTableRowFn k, const Rows& r, int w) {
                     // These forms have separate source and destination rows, unlike the two
                     // in-place tables above, so they cannot share that call.
                     const std::vector<uint8_t> luma = RandomBytes(r.param, 32768);
                     k(r.in[0], r.out[0], luma.data(), w);
                   })});
}

// Quantize parameters inside the x86 kernel's exact range (the driver's condition).
struct Quantize {
  int scale, size, offset;
};
// Size is 1 to 64 and offset 0 to 63, taken from separate bits of p. Rounding levels down keeps
// levels * size + offset at or below 255. For p = 16191 the size is 64, the offset 63, levels 192
// / 64 = 3 and the scale 768.
Quantize QuantizeIn16Bits(uint32_t p) {
  Quantize q;
  q.size = 1 + static_cast<int>(p % 64);
  q.offset = static_cast<int>((p >> 8) % 64);
  const int levels = (255 - q.offset) / q.size;
  // This equals levels * 256. The largest case, size 1 and offset 0, has 255 levels and a scale of
  // 65280, which still fits in 16 unsigned bits.
  q.scale = levels * 65536 / 256;
  return q;
}

std::vector<KernelCase> QuantizeShadeCases() {
  return Join({FormCases<ARGBQuantizeRowFn>(kARGBQuantizeRowForms, InPlaceShape(),
                                            [](ARGBQuantizeRowFn k, const Rows& r, int w) {
                                              const Quantize q = QuantizeIn16Bits(r.param);
                                              k(r.out[0], q.scale, q.size, q.offset, w);
                                            }),
               FormCases<ARGBShadeRowFn>(
                   kARGBShadeRowForms, Shape({{PerPixel(4)}}, {{PerPixel(4)}}),
                   [](ARGBShadeRowFn k, const Rows& r, int w) { k(r.in[0], r.out[0], r.param, w); })});
}

// The 16 coefficients are stored by degree, four channels to each: constants at 0 to 3, then
// linear, square and cubic terms. The ranges narrow as the degree rises so that no term swamps the
// others: at a colour of 255 the largest are about 510, 650 and 497. Results therefore fall below
// 0, inside the byte range and above 255.
std::vector<float> Polynomial(uint32_t param) {
  std::mt19937 rng(param);
  std::uniform_real_distribution<float> c0(-50.0f, 300.0f), c1(-2.0f, 2.0f), c2(-0.01f, 0.01f),
      c3(-3e-5f, 3e-5f);
  std::vector<float> poly(16);
  for (int k = 0; k < 4; ++k) {
    // All four distributions draw from one generator, so changing the order of these lines changes
    // the coefficients that a given parameter stands for.
    poly[k] = c0(rng);
    poly[4 + k] = c1(rng);
    poly[8 + k] = c2(rng);
    poly[12 + k] = c3(rng);
  }
  return poly;
}

std::vector<KernelCase> PolynomialCases() {
  KernelCase rounded = Shape({{PerPixel(4)}}, {{PerPixel(4)}});
  rounded.tolerance = 1;  // the kernels agree up to rounding
  // NaN, overflowing and exact terms: every form must clamp them alike.
  const float nan = NAN;
  // By the same layout, channel 0 has a NaN constant, channel 3 a linear factor of 1, and channels
  // 1 and 2 cubic factors of plus and minus 1e38, which overflow a float from a colour of 2
  // upwards (8e38). The array is static because the cases run after this function has returned,
  // and so the lambda can use it without a capture.
  static const float kExtreme[16] = {nan, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1e38f, -1e38f, 0};
  return Join({FormCases<ARGBPolynomialRowFn>(kARGBPolynomialRowForms, rounded,
                                              [](ARGBPolynomialRowFn k, const Rows& r, int w) {
                                                const std::vector<float> p = Polynomial(r.param);
                                                k(r.in[0], r.out[0], p.data(), w);
                                              }),
               FormCases<ARGBPolynomialRowFn>(
                   kARGBPolynomialRowForms, Shape({{PerPixel(4)}}, {{PerPixel(4)}}, "_Extreme"),
                   [](ARGBPolynomialRowFn k, const Rows& r, int w) {
                     // This shape sets no tolerance, unlike the rounded one: with these
                     // coefficients there is no rounding for the forms to differ in.
                     k(r.in[0], r.out[0], kExtreme, w);
                   })});
}

// A mask the x86 shuffles serve: four entries (any of 0..3, repeats allowed), repeated plus 4,
// 8 and 12.
std::vector<uint8_t> ShuffleMask(uint32_t param) {
  // Only the low eight bits of the parameter count, two for each entry. For example, 0x1B gives 3,
  // 2, 1, 0, then 7, 6, 5, 4 and so on, which reverses the bytes of each pixel.
  std::vector<uint8_t> mask(16);
  for (int j = 0; j < 16; ++j) mask[j] = static_cast<uint8_t>(((param >> (2 * (j & 3))) & 3) + (j & ~3));
  return mask;
}

std::vector<KernelCase> ShuffleCases() {
  return FormCases<ARGBShuffleRowFn>(kARGBShuffleRowForms,
                                     Shape({{PerPixel(4)}}, {{PerPixel(4)}}),
                                     [](ARGBShuffleRowFn k, const Rows& r, int w) {
                                       const std::vector<uint8_t> m = ShuffleMask(r.param);
                                       k(r.in[0], r.out[0], m.data(), w);
                                     });
}

// Scales for half floats: exact unit steps, the 1/65535 normalisation, one past the half range
// (saturating), a negative one and an arbitrary one.
float HalfScale(uint32_t p) {
  static const float kScales[] = {1.0f, 1.0f / 65535.0f, 1.0f / 1023.0f, 65536.0f, -1.0f};
  const uint32_t i = p % 6;
  if (i < 5) return kScales[i];
  // Remainder 5 lands here. p >> 8 has at most 24 bits, which a float holds exactly, so the scale
  // runs evenly from 0 up to just below 4.
  return static_cast<float>(p >> 8) / 16777216.0f * 4.0f;
}

std::vector<KernelCase> HalfFloatCases() {
  return FormCases<HalfFloatRowFn>(kHalfFloatRowForms, Shape({Samples16()}, {Samples16()}),
                                   [](HalfFloatRowFn k, const Rows& r, int w) {
                                     k(As16(r.in[0]), As16(r.out[0]), HalfScale(r.param), w);
                                   });
}

// ---- Neighbourhood filters -------------------------------------------------------------------

std::vector<KernelCase> CumulativeSumCases() {
  // Each pixel has four 32-bit sums, hence 16 bytes. The second input stands for the sums of the
  // row above and holds arbitrary bytes, not a real integral row; AverageCases builds real ones.
  return FormCases<CumulativeSumRowFn>(
      kComputeCumulativeSumRowForms, Shape({{PerPixel(4)}, {PerPixel(16)}}, {{PerPixel(16)}}),
      [](CumulativeSumRowFn k, const Rows& r, int w) {
        k(r.in[0], reinterpret_cast<int32_t*>(r.out[0]),
          reinterpret_cast<const int32_t*>(r.in[1]), w);
      });
}

// Averages over real integral rows: `rows` + 1 integral rows of an image 40 pixels wider than
// the output, boxes 1..40 pixels wide and 1..8 rows tall (areas on both sides of 128).
constexpr int kMaxBox = 40;
std::vector<KernelCase> AverageCases() {
  RowSpec image{[](int w) { return static_cast<size_t>(w + kMaxBox) * 4; }};
  // Up to 8 box rows need 9 integral rows, because the row above the box is needed as well.
  image.rows = 9;
  KernelCase shape = Shape({image}, {{PerPixel(4)}});
  shape.tolerance = 1;  // reciprocal estimate and rounding
  return FormCases<CumulativeSumToAverageRowFn>(
      kCumulativeSumToAverageRowForms, shape,
      [](CumulativeSumToAverageRowFn k, const Rows& r, int w) {
        // The two sizes come from different parts of the parameter. The widest box read for the
        // last pixel ends at column w - 1 + 40, the last column of the widened image.
        const int box = 1 + static_cast<int>(r.param % kMaxBox);
        const int rows = 1 + static_cast<int>((r.param >> 8) % 8);
        const int wide = w + kMaxBox;
        std::vector<int32_t> sums(static_cast<size_t>(rows + 1) * wide * 4, 0);
        for (int y = 0; y <= rows; ++y) {
          int32_t* row = sums.data() + static_cast<size_t>(y) * wide * 4;
          // Row 0 has no row above, so it passes itself, still zero from the vector's
          // construction. The sums always come from the reference code, so the form under test is
          // the only thing that varies.
          ComputeCumulativeSumRow_C(r.in[0] + y * r.in_stride[0], row, y == 0 ? row : row - wide * 4,
                                    wide);
        }
        // The kernel gets integral row 0 and the last one, whose difference covers image rows 1 to
        // rows. The box width is passed in 32-bit entries, four to a pixel: a box of 3 over 2 rows
        // passes 12 and an area of 6.
        k(sums.data(), sums.data() + static_cast<size_t>(rows) * wide * 4, 4 * box, box * rows,
          r.out[0], w);
      });
}

// The blur's column sums start random (wrapping 32-bit values) and are read and rewritten
// beside the prefix row.
std::vector<KernelCase> BlurColumnSumsCases() {
  KernelCase shape = Shape({{PerPixel(4)}, {PerPixel(4)}}, {{PerPixel(16)}, {PerPixel(16)}});
  // The column sums are running state that each call updates, so their starting values are part of
  // the input.
  shape.outputs_are_read = true;
  return FormCases<BlurColumnSumsRowFn>(
      kBlurColumnSumsRowForms, shape, [](BlurColumnSumsRowFn k, const Rows& r, int w) {
        k(r.in[0], r.in[1], reinterpret_cast<uint32_t*>(r.out[0]),
          reinterpret_cast<uint32_t*>(r.out[1]), w);
      });
}

// Averages from the prefix row of column sums over 1..8 image rows, boxes 1..40 pixels wide
// (areas on both sides of 128) of an image 40 pixels wider than the output.
std::vector<KernelCase> BoxSumsAverageCases() {
  RowSpec image{[](int w) { return static_cast<size_t>(w + kMaxBox) * 4; }};
  // Eight rows are enough here, one fewer than for the integral averages: the column sums start at
  // zero and need no row above the box.
  image.rows = 8;
  KernelCase shape = Shape({image}, {{PerPixel(4)}});
  shape.tolerance = 1;  // reciprocal estimate and rounding
  return FormCases<BoxSumsToAverageRowFn>(
      kBoxSumsToAverageRowForms, shape, [](BoxSumsToAverageRowFn k, const Rows& r, int w) {
        const int box = 1 + static_cast<int>(r.param % kMaxBox);
        const int rows = 1 + static_cast<int>((r.param >> 8) % 8);
        const int wide = w + kMaxBox;
        // The sums must start at zero because each pass below adds to them. The prefix takes its
        // size from sums, so sums has to be declared first.
        std::vector<uint32_t> sums(static_cast<size_t>(wide) * 4, 0), prefix(sums.size());
        for (int y = 0; y < rows; ++y) {
          // The second row is the one leaving the blur window; zeros there let the sums only grow.
          // The temporary vector lives until the whole call has finished, so its pointer stays
          // valid. Only the prefix written by the last pass is used.
          BlurColumnSumsRow_C(r.in[0] + y * r.in_stride[0], std::vector<uint8_t>(wide * 4).data(),
                              sums.data(), prefix.data(), wide);
        }
        k(prefix.data(), 4 * box, box * rows, r.out[0], w);
      });
}

// A window three columns wide needs two columns more than it produces: 16 output pixels read 18
// bytes.
RowSpec LumaRowWithEdges() { return RowSpec{[](int w) { return static_cast<size_t>(w) + 2; }}; }

std::vector<KernelCase> SobelCases() {
  const KernelCase final_shape4 = Shape({{PerPixel(1)}, {PerPixel(1)}}, {{PerPixel(4)}});
  const KernelCase final_shape1 = Shape({{PerPixel(1)}, {PerPixel(1)}}, {{PerPixel(1)}});
  // The combining step takes the two gradient rows and is called alike for every output layout;
  // only the bytes per output pixel differ, hence the two shapes.
  const FormCall<SobelFinalRowFn> final_call = [](SobelFinalRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.out[0], w);
  };
  return Join(
      {FormCases<SobelXRowFn>(
           kSobelXRowForms,
           Shape({LumaRowWithEdges(), LumaRowWithEdges(), LumaRowWithEdges()}, {{PerPixel(1)}}),
           [](SobelXRowFn k, const Rows& r, int w) { k(r.in[0], r.in[1], r.in[2], r.out[0], w); }),
       FormCases<SobelYRowFn>(
           kSobelYRowForms, Shape({LumaRowWithEdges(), LumaRowWithEdges()}, {{PerPixel(1)}}),
           [](SobelYRowFn k, const Rows& r, int w) { k(r.in[0], r.in[1], r.out[0], w); }),
       FormCases(kSobelRowForms, final_shape4, final_call),
       FormCases(kSobelToPlaneRowForms, final_shape1, final_call),
       FormCases(kSobelXYRowForms, final_shape4, final_call)});
}

// These forms go from three luma rows to the final pixels in one call, with no gradient rows in
// between, so the inputs carry the two extra columns themselves.
std::vector<KernelCase> SobelFromLumaCases() {
  const std::vector<RowSpec> luma = {LumaRowWithEdges(), LumaRowWithEdges(), LumaRowWithEdges()};
  const FormCall<SobelFromLumaRowFn> call = [](SobelFromLumaRowFn k, const Rows& r, int w) {
    k(r.in[0], r.in[1], r.in[2], r.out[0], w);
  };
  return Join({FormCases(kSobelFromLumaRowForms, Shape(luma, {{PerPixel(4)}}), call),
               FormCases(kSobelToPlaneFromLumaRowForms, Shape(luma, {{PerPixel(1)}}), call),
               FormCases(kSobelXYFromLumaRowForms, Shape(luma, {{PerPixel(4)}}), call)});
}

// Affine rows over a 64 x 40 source with steps that are exact in single precision, so the
// running sum of the reference and the products of the x86 form name the same pixels.
constexpr int kAffineWidth = 64, kAffineRows = 40;
// The input length ignores the width: the whole source image is packed into one harness row, and
// the kernel gets its stride of 256 bytes separately.
std::vector<KernelCase> AffineCases() {
  return FormCases<ARGBAffineRowFn>(
      kARGBAffineRowForms,
      Shape({{[](int) { return static_cast<size_t>(kAffineWidth) * kAffineRows * 4; }}},
            {{PerPixel(4)}}),
      [](ARGBAffineRowFn k, const Rows& r, int w) {
        // Span is the smallest power of two not below w. Dividing by it is exact in a float, which
        // keeps the steps exact: w = 10 gives 16, and the smallest du is 8 / 16 = 0.5.
        int span = 1;
        while (span < w) span *= 2;
        const float du = static_cast<float>(1 + (r.param & 3)) * 8.0f / static_cast<float>(span);
        const float dv = -static_cast<float>(1 + ((r.param >> 2) & 3)) * 4.0f / span;
        // The starts and steps keep every sample inside the image. Over the row u rises by less
        // than 32 from at most 15.5, staying below 47.5 of 64 columns, and v falls by less than 16
        // from 16.25 to 23.25, staying above 0.25.
        const float uv[4] = {static_cast<float>((r.param >> 4) & 15) + 0.5f,
                             16.0f + static_cast<float>((r.param >> 8) & 7) + 0.25f, du, dv};
        k(r.in[0], kAffineWidth * 4, r.out[0], uv, w);
      });
}

// Finite floats from the harness's bytes (random bytes as floats hold NaNs, whose payloads may
// legitimately differ between instruction forms).
std::vector<float> Floats(const uint8_t* bytes, size_t n) {
  std::vector<float> f(n);
  // Each byte makes one float between -20 and 74.35, so both signs occur and the input rows need
  // only one byte per element.
  for (size_t i = 0; i < n; ++i) f[i] = static_cast<float>(bytes[i]) * 0.37f - 20.0f;
  return f;
}

std::vector<KernelCase> GaussF32Cases() {
  const RowSpec column_input{PerPixel(1)};
  // A window of five columns needs four more inputs than outputs.
  const RowSpec padded_input{[](int w) { return static_cast<size_t>(w) + 4; }};
  return Join(
      {FormCases<GaussColF32Fn>(
           kGaussColF32Forms,
           Shape({column_input, column_input, column_input, column_input, column_input},
                 {{PerPixel(4)}}),
           [](GaussColF32Fn k, const Rows& r, int w) {
             // The harness rows hold bytes, so each call converts them into floats of its own
             // before the kernel sees them.
             std::vector<float> rows[5];
             for (int i = 0; i < 5; ++i) rows[i] = Floats(r.in[i], w);
             k(rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data(), rows[4].data(),
               reinterpret_cast<float*>(r.out[0]), w);
           }),
       FormCases<GaussRowF32Fn>(kGaussRowF32Forms, Shape({padded_input}, {{PerPixel(4)}}),
                                [](GaussRowF32Fn k, const Rows& r, int w) {
                                  const std::vector<float> row = Floats(r.in[0], w + 4);
                                  k(row.data(), reinterpret_cast<float*>(r.out[0]), w);
                                }),
       // Whole output rows, the edge columns repeated (the scratch row is the call's own).
       FormCases<GaussPlaneRowF32Fn>(
           kGaussPlaneRowF32Forms,
           Shape({column_input, column_input, column_input, column_input, column_input},
                 {{PerPixel(4)}}),
           [](GaussPlaneRowF32Fn k, const Rows& r, int w) {
             std::vector<float> rows[5];
             for (int i = 0; i < 5; ++i) rows[i] = Floats(r.in[i], w);
             // The scratch row has two spare entries at each end. The kernel gets a pointer to the
             // third entry, so the repeated edge columns fit at -2, -1, w and w + 1.
             std::vector<float> column(static_cast<size_t>(w) + 4);
             k(rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data(), rows[4].data(),
               column.data() + 2, reinterpret_cast<float*>(r.out[0]), w);
           })});
}

class EffectsConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(EffectsConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EffectsConformance);

INSTANTIATE_TEST_SUITE_P(
    Kernels, EffectsConformance,
    ::testing::ValuesIn(Join({TwoImageCases(), ToneCases(), ColorMatrixCases(), TableCases(),
                              QuantizeShadeCases(), PolynomialCases(), ShuffleCases(),
                              HalfFloatCases(), CumulativeSumCases(),
                              AverageCases(), SobelCases(), AffineCases(), GaussF32Cases(),
                              BlurColumnSumsCases(), BoxSumsAverageCases(),
                              SobelFromLumaCases()})),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

#if TARVEX_HAS_X86  // these name x86 kernels
// Width 0 reaches no kernel step and no tail copy.
TEST(EffectsWrappers, WidthZeroWritesNothing) {
  const int flags = tarvex::detail::ProbeCpuFeatures();
  alignas(32) uint8_t src[64] = {1, 2, 3};
  alignas(32) uint8_t out[64];
  // The guard pattern differs from every source byte, so a stray copy of the source is noticed.
  memset(out, 0xA5, sizeof(out));
  const uint8_t mask[16] = {0};
  if (flags & kFeatureSse2) {
    ARGBMultiplyRow_Any_SSE2(src, src, out, 0);
    ARGBAddRow_Any_SSE2(src, src, out, 0);
    ARGBSubtractRow_Any_SSE2(src, src, out, 0);
    HalfFloatRow_Any_SSE2(As16(src), As16(out), 1.0f, 0);
    SobelRow_Any_SSE2(src, src, out, 0);
    SobelToPlaneRow_Any_SSE2(src, src, out, 0);
    SobelXYRow_Any_SSE2(src, src, out, 0);
    // The clamp has no separate wrapper and takes any count itself. Zero is tried here because its
    // own test below starts at one.
    ClampFloatToZero_SSE2(reinterpret_cast<const float*>(src), reinterpret_cast<float*>(out), 0);
  }
  if (flags & kFeatureSsse3) ARGBShuffleRow_Any_SSSE3(src, out, mask, 0);
  if (flags & kFeatureAvx2) {
    ARGBMultiplyRow_Any_AVX2(src, src, out, 0);
    ARGBAddRow_Any_AVX2(src, src, out, 0);
    ARGBSubtractRow_Any_AVX2(src, src, out, 0);
    ARGBShuffleRow_Any_AVX2(src, out, mask, 0);
    HalfFloatRow_Any_AVX2(As16(src), As16(out), 1.0f, 0);
  }
  for (uint8_t b : out) ASSERT_EQ(b, 0xA5);
}

// max(v, 0) for every count, NaN included, touching nothing past the count.
TEST(ClampFloatToZero, ClampsNegativesAndNaN) {
  if (!(tarvex::detail::ProbeCpuFeatures() & kFeatureSse2)) GTEST_SKIP();
  for (int n = 1; n <= 11; ++n) {
    // The extra element holds 7 as a guard against writes past the count.
    std::vector<float> src(n), dst(n + 1, 7.0f);
    // The kinds repeat every three elements while an SSE register holds four, so each kind moves
    // from lane to lane. Element 0 is -0.0, which still compares equal to the expected 0.
    for (int i = 0; i < n; ++i) src[i] = (i % 3 == 0) ? -1.5f * i : (i % 3 == 1 ? 2.25f * i : NAN);
    ClampFloatToZero_SSE2(src.data(), dst.data(), n);
    for (int i = 0; i < n; ++i) {
      // The SSE maximum returns its second operand when either one is NaN, so a NaN becomes 0 only
      // if zero is that second operand; swapping the operands would fail here.
      const float want = (i % 3 == 1) ? 2.25f * i : 0.0f;
      ASSERT_EQ(dst[i], want) << "element " << i << " of " << n;
    }
    ASSERT_EQ(dst[n], 7.0f) << "count " << n;
  }
}

// The blur's x86 averages keep the integral-image average's bytes: each x86 form of the prefix
// average equals CumulativeSumToAverageRow_SSE2 on the same box sums (an upper integral row of
// zeros), for areas on both sides of its 16-bit path and counts around its groups of four.
TEST(BoxSumsToAverage, X86FormsGiveTheIntegralAverageBytes) {
  if (!(tarvex::detail::ProbeCpuFeatures() & kFeatureSse2)) GTEST_SKIP();
  std::mt19937 rng(ConformanceSeed());
  const int count_max = 37, box_max = 24;
  // The last pixel of the longest run reads up to column 36 + 24 = 60, the last of these 61.
  const int wide = count_max + box_max;
  std::vector<int32_t> zeros(static_cast<size_t>(wide) * 4, 0);
  for (const auto& form : kBoxSumsToAverageRowForms) {
    const int flags = tarvex::detail::ProbeCpuFeatures();
    // The reference form has flag 0 and is passed over, since the bytes wanted are those of the
    // SSE2 average. A form that names a second flag needs both.
    if (form.flag == 0 || !(flags & form.flag) || (form.also != 0 && !(flags & form.also))) {
      continue;
    }
    for (int rows : {1, 3, 5, 11, 200}) {
      // The step grows with the box, giving 1, 2, 3, 4, 6, 8, 11, 14, 18 and 23, so small areas
      // are tried closely and large ones sparsely.
      for (int box = 1; box <= box_max; box += 1 + box / 4) {
        // Column sums of `rows` rows of random bytes, or all 255 (saturating the words).
        std::vector<uint32_t> sums(zeros.size()), prefix(zeros.size());
        const bool full = rows == 200;
        // The random sums reach 255 * rows inclusive, the most a column can hold. With 200 rows
        // each sum is 51000, so a box of only two columns already passes 65535.
        for (uint32_t& v : sums) v = full ? 255u * rows : rng() % (255u * rows + 1);
        uint32_t running[4] = {0, 0, 0, 0};
        // Each channel has its own running total, and every entry includes its own pixel. The
        // largest, 61 * 51000 = 3111000, is far below 2^31, so reading the row as signed integers
        // below changes nothing.
        for (size_t i = 0; i < sums.size(); ++i) prefix[i] = running[i % 4] += sums[i];
        // Counts 1 to 37 cover every remainder of four, both alone and after several whole groups.
        for (int count = 1; count <= count_max; ++count) {
          std::vector<uint8_t> want(4 * count), got(4 * count, 0);
          CumulativeSumToAverageRow_SSE2(zeros.data(), reinterpret_cast<const int32_t*>(prefix.data()),
                                         4 * box, box * rows, want.data(), count);
          form.full(prefix.data(), 4 * box, box * rows, got.data(), count);
          ASSERT_EQ(got, want) << form.name << " box " << box << " rows " << rows << " count "
                               << count;
        }
      }
    }
  }
}
#endif  // TARVEX_HAS_X86

}  // namespace
}  // namespace tarvex_test
