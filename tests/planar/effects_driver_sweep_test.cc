// Driver sweep of the pixel-effect and neighbourhood-filter entry points
// (harness/driver_sweep.h).
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "convert/rgb_to_yuv_forms.h"
#include "harness/driver_sweep.h"
#include "planar/effects_forms.h"
#include "planar/filters_forms.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// An ARGB output that starts as a copy of a random input, for the in-place rectangle effects.
uint8_t* InPlaceARGB(SweepFrame& f, int w, int rows, int* stride) {
  int ss;
  const uint8_t* src = f.Input(w, rows, &ss, 4);
  uint8_t* dst = f.Output(w, rows, stride, 4);
  // Here the frame's strides count 4-byte pixels, hence the * 4 in both offsets. Copying row by
  // row lets source and destination have different strides and leaves the bytes between rows
  // alone. The loop has to run before *stride is scaled below, or the destination offsets would be
  // multiplied by 4 twice.
  for (int y = 0; y < rows; ++y) memcpy(dst + y * *stride * 4, src + y * ss * 4, 4 * w);
  *stride *= 4;
  // The caller receives the stride in bytes, ready to pass on: 40 pixels have become 160.
  return dst;
}

using ARGBToARGB = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
// Wraps an entry point with one ARGB source and one ARGB destination as a sweep case. The steps
// tell the sweep which pixel steps the row kernels use; fn is captured by value because the lambda
// runs long after this function has returned.
DriverCase ARGBToARGBCase(const char* name, std::vector<int> steps, ARGBToARGB fn) {
  return {name, std::move(steps), [fn](SweepFrame& f, int w, int h) {
            int ss, ds;
            // Buffers are sized by RowCount(h), while the call below gets h itself, so a negative
            // height reaches the entry point with enough rows behind it.
            const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
            uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
            // The frame counts strides in 4-byte pixels and the entry point takes bytes, so both
            // are scaled here.
            ASSERT_EQ(fn(src, ss * 4, dst, ds * 4, w, h), 0);
          }};
}

using TwoImage = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
// The same wrapping for entry points that combine two ARGB images.
DriverCase TwoImageCase(const char* name, std::vector<int> steps, TwoImage fn) {
  return {name, std::move(steps), [fn](SweepFrame& f, int w, int h) {
            int s0, s1, ds;
            // Each source has its own stride variable, so the code must not assume that both
            // images are laid out alike.
            const uint8_t* a = f.Input(w, RowCount(h), &s0, 4);
            const uint8_t* b = f.Input(w, RowCount(h), &s1, 4);
            uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
            ASSERT_EQ(fn(a, s0 * 4, b, s1 * 4, dst, ds * 4, w, h), 0);
          }};
}

// Rectangles never flip: the sweep's negative heights run as their row counts.
using Rectangle = void (*)(uint8_t* image, int stride, int w, int rows);
// A Rectangle returns nothing, so this wrapper cannot check the result; each lambda passed in has
// to assert on its entry point's return value itself. The type is a plain function pointer, which
// rules out lambdas with captures.
DriverCase RectCase(const char* name, std::vector<int> steps, Rectangle fn) {
  return {name, std::move(steps), [fn](SweepFrame& f, int w, int h) {
            int ds;
            uint8_t* image = InPlaceARGB(f, w, RowCount(h), &ds);
            fn(image, ds, w, RowCount(h));
          }};
}

// Weights within -64..64 (the x86 kernel's range), and past it (the reference on every mask).
const int8_t kSmallMatrix[16] = {17, 60, 35, 0, -22, 64, 45, 0, 24, -64, 50, 3, 0, 0, 0, 64};
// 68, 88, 98, -128 and 127 lie outside -64..64, and the last two are the limits of int8_t.
const int8_t kLargeMatrix[16] = {17, 68, 35, 0, 22, 88, 45, 0, 24, 98, 50, 0, -128, 0, 127, 64};
// Twelve weights instead of sixteen, as RGBColorMatrix takes them; 127, -128, 90 and 100 are past
// the 64 limit.
const int8_t kRGBMatrix[12] = {127, -3, 5, -128, 90, 33, 7, 7, 7, 1, 2, 100};
// Exchanges bytes 0 and 2 of each 4-byte pixel and keeps 1 and 3. The groups differ by 4, so each
// pixel draws on its own bytes: 6, 5, 4, 7 is the first group moved up one pixel.
const uint8_t kMask[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};

// Builds a lookup table whose 256-byte blocks all differ. Entry 1 is 7 and entry 255 is 249. Since
// 256 * 7 is a multiple of 256, entry 256 would repeat entry 0 without the second term, which
// makes it 13. A lookup in the wrong block therefore gives a wrong byte.
std::vector<uint8_t> Table(size_t n) {
  std::vector<uint8_t> t(n);
  for (size_t i = 0; i < n; ++i) t[i] = static_cast<uint8_t>(i * 7 + (i >> 8) * 13);
  return t;
}

// Collects the effect cases in stages: a list of fixed cases, then the polynomial case that needs
// a tolerance, then the interpolations, some of them generated in a loop. StepsOf takes the steps
// from the same forms tables the kernels are listed in, so a new form there changes the sweep
// without an edit here.
std::vector<DriverCase> EffectCases() {
  // Shared by the two ARGBShuffle cases and the five channel-order conversions below.
  const std::vector<int> shuffle_steps = StepsOf(kARGBShuffleRowForms);
  std::vector<DriverCase> cases = {
      TwoImageCase("ARGBMultiply", StepsOf(kARGBMultiplyRowForms), ARGBMultiply),
      TwoImageCase("ARGBAdd", StepsOf(kARGBAddRowForms), ARGBAdd),
      TwoImageCase("ARGBSubtract", StepsOf(kARGBSubtractRowForms), ARGBSubtract),
      ARGBToARGBCase("ARGBGrayTo", StepsOf(kARGBGrayRowForms), ARGBGrayTo),
      RectCase("ARGBGray", StepsOf(kARGBGrayRowForms),
               [](uint8_t* p, int s, int w, int rows) { ASSERT_EQ(ARGBGray(p, s, 0, 0, w, rows), 0); }),
      RectCase("ARGBSepia", StepsOf(kARGBSepiaRowForms),
               [](uint8_t* p, int s, int w, int rows) { ASSERT_EQ(ARGBSepia(p, s, 0, 0, w, rows), 0); }),
      {"ARGBColorMatrix", StepsOf(kARGBColorMatrixRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBColorMatrix(src, ss * 4, dst, ds * 4, kSmallMatrix, w, h), 0);
       }},
      {"ARGBColorMatrix_LargeWeights", StepsOf(kARGBColorMatrixRowForms),
       [](SweepFrame& f, int w, int h) {
         // Same steps as the case before, though these weights are out of the kernel's range: the
         // widths around each step are where a wrongly chosen kernel would show.
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBColorMatrix(src, ss * 4, dst, ds * 4, kLargeMatrix, w, h), 0);
       }},
      RectCase("RGBColorMatrix", StepsOf(kARGBColorMatrixRowForms),
               [](uint8_t* p, int s, int w, int rows) {
                 ASSERT_EQ(RGBColorMatrix(p, s, kRGBMatrix, 0, 0, w, rows), 0);
               }),
      RectCase("ARGBColorTable", {}, [](uint8_t* p, int s, int w, int rows) {
        // 1024 bytes make 256 entries of 4 bytes. The table is a static local because the lambda
        // must convert to a function pointer and so cannot capture it; it is built on the first
        // call and reused for every later size.
        static const std::vector<uint8_t> table = Table(1024);
        ASSERT_EQ(ARGBColorTable(p, s, table.data(), 0, 0, w, rows), 0);
      }),
      RectCase("RGBColorTable", {}, [](uint8_t* p, int s, int w, int rows) {
        static const std::vector<uint8_t> table = Table(1024);
        ASSERT_EQ(RGBColorTable(p, s, table.data(), 0, 0, w, rows), 0);
      }),
      // In the x86 kernel's range, then beyond it (the reference's low 8 bits on every mask).
      RectCase("ARGBQuantize", StepsOf(kARGBQuantizeRowForms),
               [](uint8_t* p, int s, int w, int rows) {
                 ASSERT_EQ(ARGBQuantize(p, s, 8192, 8, 4, 0, 0, w, rows), 0);
               }),
      RectCase("ARGBQuantize_Wrapping", StepsOf(kARGBQuantizeRowForms),
               [](uint8_t* p, int s, int w, int rows) {
                 // 300000 does not fit in 16 bits, whose largest value is 65535, so arithmetic
                 // kept to 16 bits cannot carry it.
                 ASSERT_EQ(ARGBQuantize(p, s, 300000, 37, 200, 0, 0, w, rows), 0);
               }),
      {"ARGBShade", StepsOf(kARGBShadeRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         // The four bytes of the shade value, 80, C0, FF and 40, are all different, so mixing up
         // two channels changes the result.
         ASSERT_EQ(ARGBShade(src, ss * 4, dst, ds * 4, w, h, 0x80C0FF40u), 0);
       }},
      {"ARGBLumaColorTable", StepsOf(kARGBLumaColorTableRowForms),
       [](SweepFrame& f, int w, int h) {
         // 32768 bytes are 128 blocks of 256, each with its own offset from Table, so picking a
         // neighbouring block by a wrong luma shows in the output.
         static const std::vector<uint8_t> luma = Table(32768);
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBLumaColorTable(src, ss * 4, dst, ds * 4, luma.data(), w, h), 0);
       }},
      {"ARGBShuffle", shuffle_steps,
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBShuffle(src, ss * 4, dst, ds * 4, kMask, w, h), 0);
       }},
      // A mask the x86 shuffles do not serve (high entries, a zeroing entry): the reference's
      // bytes on every processor.
      {"ARGBShuffle_IrregularMask", shuffle_steps,
       [](SweepFrame& f, int w, int h) {
         // The first entry, 7, reaches into the second pixel, and the last four point back to the
         // first one. The mask is therefore no single 4-byte pattern repeated per pixel, unlike
         // kMask.
         static const uint8_t kIrregular[16] = {7, 1, 0x80, 3, 6, 5, 4, 7, 10, 9, 8, 11, 0, 1, 2, 3};
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBShuffle(src, ss * 4, dst, ds * 4, kIrregular, w, h), 0);
       }},
      {"AR64Shuffle_SplitSamples", {4, 8},
       [](SweepFrame& f, int w, int h) {
         // The entries 1, 0 and 9, 8 reverse the two bytes inside the first sample of each pixel,
         // so 0x1234 becomes 0x3412. Such a mask cannot be carried out by moving whole 16-bit
         // samples.
         static const uint8_t kSplit[16] = {1, 0, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15};
         int ss, ds;
         // A pixel has four 16-bit samples, so the row is asked for as 4 * w elements, widened
         // first so that the product is not computed in int. The stride comes back in uint16_t
         // units, which AR64Shuffle takes without scaling.
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR64Shuffle(src, ss, dst, ds, kSplit, w, h), 0);
       }},
      // Two AR64 pixels a 4-pixel step of the byte shuffles.
      {"AR64Shuffle", {4, 8},
       [](SweepFrame& f, int w, int h) {
         // Exchanges samples 0 and 2 of each pixel and keeps the byte pairs in order, the 16-bit
         // counterpart of kMask.
         static const uint8_t kSwap[16] = {4, 5, 2, 3, 0, 1, 6, 7, 12, 13, 10, 11, 8, 9, 14, 15};
         int ss, ds;
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR64Shuffle(src, ss, dst, ds, kSwap, w, h), 0);
       }},
      {"AR64ToAB64", {4, 8},
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR64ToAB64(src, ss, dst, ds, w, h), 0);
       }},
      ARGBToARGBCase("BGRAToARGB", shuffle_steps, BGRAToARGB),
      ARGBToARGBCase("ARGBToBGRA", shuffle_steps, ARGBToBGRA),
      ARGBToARGBCase("ABGRToARGB", shuffle_steps, ABGRToARGB),
      ARGBToARGBCase("ARGBToABGR", shuffle_steps, ARGBToABGR),
      ARGBToARGBCase("RGBAToARGB", shuffle_steps, RGBAToARGB),
      {"HalfFloatPlane", StepsOf(kHalfFloatRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         // Unlike the AR64 calls, this one takes strides in bytes, hence the * 2. The factor
         // 1/4095 brings a sample of 4095 to 1.0 and one of 65535 to about 16, well inside the
         // half-float range.
         ASSERT_EQ(HalfFloatPlane(src, ss * 2, dst, ds * 2, 1.0f / 4095.0f, w, h), 0);
       }},
  };
  // Built as a named object, not inside the list above, so that its tolerance can be set.
  DriverCase polynomial{"ARGBPolynomial", StepsOf(kARGBPolynomialRowForms),
                        [](SweepFrame& f, int w, int h) {
                          static const float kPoly[16] = {0.94f, 0.0f, 0.0f, 0.0f, 0.94f, 0.84f,
                                                          1.0f, 1.0f, 0.0f, 0.0017f, 0.0f, 0.0f,
                                                          0.0f, -0.000006f, 0.0f, 0.0f};
                          int ss, ds;
                          const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
                          uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
                          ASSERT_EQ(ARGBPolynomial(src, ss * 4, dst, ds * 4, kPoly, w, h), 0);
                        }};
  polynomial.tolerance = 1;  // floating-point rounding
  // push_back stores a copy, so a tolerance set after this line would not reach the sweep.
  cases.push_back(polynomial);
  // For a blend in 256ths, 0 and 256 leave one source alone and 128 is a plain average, which are
  // the places for shortcuts; 77 needs uneven weights. Each value becomes a case of its own, named
  // for example InterpolatePlane_77.
  for (int fraction : {0, 77, 128, 256}) {
    const std::string suffix = "_" + std::to_string(fraction);
    cases.push_back({"InterpolatePlane" + suffix, StepsOf(kInterpolatePlaneRowForms),
                     [fraction](SweepFrame& f, int w, int h) {
                       // The fraction is captured by value because the loop variable is gone by
                       // the time the case runs.
                       int s0, s1, ds;
                       const uint8_t* a = f.Input(w, RowCount(h), &s0);
                       const uint8_t* b = f.Input(w, RowCount(h), &s1);
                       uint8_t* dst = f.Output(w, RowCount(h), &ds);
                       ASSERT_EQ(InterpolatePlane(a, s0, b, s1, dst, ds, w, h, fraction), 0);
                     }});
  }
  // Steps here count pixels: 4 and 8 pixels are 16 and 32 bytes.
  cases.push_back({"ARGBInterpolate", {4, 8},
                   [](SweepFrame& f, int w, int h) {
                     int s0, s1, ds;
                     const uint8_t* a = f.Input(w, RowCount(h), &s0, 4);
                     const uint8_t* b = f.Input(w, RowCount(h), &s1, 4);
                     uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
                     ASSERT_EQ(ARGBInterpolate(a, s0 * 4, b, s1 * 4, dst, ds * 4, w, h, 200), 0);
                   }});
  cases.push_back({"I420Interpolate", StepsOf(kInterpolatePlaneRowForms),
                   [](SweepFrame& f, int w, int h) {
                     // Chroma sizes are derived from the row count, not from h, which may be
                     // negative. The call still gets h.
                     const int rows = RowCount(h);
                     // Strides in call order: 0 to 2 for the first source's Y, U and V, 3 to 5 for
                     // the second's, 6 to 8 for the output.
                     int s[9];
                     const uint8_t* y0 = f.Input(w, rows, &s[0]);
                     const uint8_t* u0 = f.Input(Half(w), Half(rows), &s[1]);
                     const uint8_t* v0 = f.Input(Half(w), Half(rows), &s[2]);
                     const uint8_t* y1 = f.Input(w, rows, &s[3]);
                     const uint8_t* u1 = f.Input(Half(w), Half(rows), &s[4]);
                     const uint8_t* v1 = f.Input(Half(w), Half(rows), &s[5]);
                     uint8_t* y = f.Output(w, rows, &s[6]);
                     uint8_t* u = f.Output(Half(w), Half(rows), &s[7]);
                     uint8_t* v = f.Output(Half(w), Half(rows), &s[8]);
                     ASSERT_EQ(I420Interpolate(y0, s[0], u0, s[1], v0, s[2], y1, s[3], u1, s[4],
                                               v1, s[5], y, s[6], u, s[7], v, s[8], w, h, 90),
                               0);
                   }});
  return cases;
}

using Sobel = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
// Wraps the edge filters, which take ARGB and write either ARGB or a single plane. Their cases
// sweep three sets of steps together: the filter's own, those of the ARGB to YJ row kernels, and
// 8.
DriverCase SobelCase(const char* name, std::vector<int> steps, Sobel fn, int out_bytes) {
  DriverCase c{name, Steps({steps, StepsOf(kARGBToYJRowForms), {8}}),
               [fn, out_bytes](SweepFrame& f, int w, int h) {
                 int ss, ds;
                 const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
                 // out_bytes is both the element size and the stride factor: a stride of 40
                 // elements is passed as 160 bytes for ARGB output and as 40 for a plane.
                 uint8_t* dst = f.Output(w, RowCount(h), &ds, out_bytes);
                 ASSERT_EQ(fn(src, ss * 4, dst, ds * out_bytes, w, h), 0);
               }};
  return c;
}

// Collects the cases whose result for a pixel depends on its neighbours. The blur cases are added
// last, since they need a tolerance and extra widths.
std::vector<DriverCase> FilterCases() {
  std::vector<DriverCase> cases = {
      {"ARGBComputeCumulativeSum", {4},
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         // The output is four 32-bit sums a pixel, requested as 4 * w elements of 4 bytes: width
         // 10 gives 40 sums, or 160 bytes. As ds already counts 4-byte elements, it is passed
         // unscaled as a stride in int32_t, while the source stride needs the * 4.
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds, 4);
         // Rows top-down only: a negative height is refused.
         ASSERT_EQ(ARGBComputeCumulativeSum(src, ss * 4, reinterpret_cast<int32_t*>(dst), ds, w,
                                            RowCount(h)),
                   0);
       }},
      // The source is written by the case (finite floats, the same under every mask) into a
      // guarded plane the sweep also checks for stray writes.
      {"GaussPlane_F32", {8, 16},
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         float* src = f.Output<float>(w, RowCount(h), &ss);
         for (int y = 0; y < RowCount(h); ++y) {
           // The remainder keeps the values between 0 and 37: x = 15, y = 0 gives 105 % 101 = 4,
           // so 1.48. Random bits read as floats could be NaN or infinite and would spoil the
           // comparison.
           for (int x = 0; x < w; ++x) src[y * ss + x] = static_cast<float>((x * 7 + y * 13) % 101) * 0.37f;
         }
         float* dst = f.Output<float>(w, RowCount(h), &ds);
         ASSERT_EQ(GaussPlane_F32(src, ss, dst, ds, w, h), 0);
       }},
      // The one-pass rows take 32 columns a pass (AVX2) or chunks of 64 (SSE2).
      SobelCase("ARGBSobel", {32, 64}, ARGBSobel, 4),
      SobelCase("ARGBSobelToPlane", {32, 64}, ARGBSobelToPlane, 1),
      SobelCase("ARGBSobelXY", {32, 64}, ARGBSobelXY, 4),
  };
  for (int radius : {1, 5}) {
    DriverCase blur{"ARGBBlur_Radius" + std::to_string(radius), {4, 8},
                    [radius](SweepFrame& f, int w, int h) {
                      int ss, ds;
                      const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
                      uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
                      // Room for 2 * radius + 2 rows of four 32-bit sums a pixel. At width 10,
                      // radius 1 needs 4 rows of 40 entries and radius 5 needs 12. The row length,
                      // 4 * w, is also the work stride passed below, so the two must change
                      // together.
                      std::vector<int32_t> work(static_cast<size_t>(2 * radius + 2) * 4 * w);
                      const int result = ARGBBlur(src, ss * 4, dst, ds * 4, work.data(), 4 * w,
                                                  w, h, radius);
                      // No box without two rows and a width of 4.
                      ASSERT_EQ(result, (RowCount(h) == 1 || w < 4) ? -1 : 0);
                    }};
    blur.tolerance = 1;  // the SSE2 average rounds through a reciprocal estimate
    // These sit around the width limit asserted above: 3 is refused, 4 is the first width
    // accepted, 5 leaves one column over after a step of 4, and 12 leaves four over after a step
    // of 8.
    blur.extra_widths = {3, 4, 5, 12};
    cases.push_back(blur);
  }
  return cases;
}

// One stateless fixture serves both instantiations below, so effects and filters go through the
// same test body.
class EffectsDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(EffectsDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

// The names must be unique within this list and hold letters, digits and underscores alone. The
// generated suffixes comply because the fractions are not negative, so no minus sign appears.
INSTANTIATE_TEST_SUITE_P(Effects, EffectsDriverSweep, ::testing::ValuesIn(EffectCases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });
// A separate prefix keeps these names apart from the effects and lets a test filter select either
// group.
INSTANTIATE_TEST_SUITE_P(Filters, EffectsDriverSweep, ::testing::ValuesIn(FilterCases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
