// Driver sweep of YUV to the other packed RGB layouts, NV21 to YUV24, the alpha converters and
// the filtered-chroma converters (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "convert/packed_rgb_forms.h"
#include "convert/to_rgb_packed_forms.h"
#include "harness/driver_sweep.h"
#include "planar/alpha_forms.h"
#include "tarvex/to_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using M = const YuvMatrixConstants*;
using Planar = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                       int, int, int);
using PlanarMatrix = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                             uint8_t*, int, M, int, int);
using Biplanar = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
using BiplanarMatrix = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, M, int,
                               int);
using PlanarCall = std::function<int(const uint8_t*, int, const uint8_t*, int, const uint8_t*,
                                     int, uint8_t*, int, int, int)>;

// Y, U, V planes (chroma rows halved when `half_rows`) to `bpp` bytes a pixel.
DriverCase PlanarCase(const char* name, std::vector<int> steps, bool half_rows, int bpp,
                      PlanarCall entry) {
  // The closure captures by value because the case is run long after this function has returned.
  // It must also return void, since a failing ASSERT_EQ leaves it with a bare return.
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            int ys, us, vs, ds;
            // The planes are sized from RowCount(h), while the converter below receives h itself,
            // so the sign of a height reaches the code under test.
            const int rows = RowCount(h), ch = half_rows ? Half(rows) : rows;
            const uint8_t* y = f.Input(w, rows, &ys);
            const uint8_t* u = f.Input(Half(w), ch, &us);
            const uint8_t* v = f.Input(Half(w), ch, &vs);
            uint8_t* d = f.Output(w, rows, &ds, bpp);
            // Output reports its stride in pixels and the converters take bytes, hence ds * bpp.
            // The source strides pass through as they are.
            ASSERT_EQ(entry(y, ys, u, us, v, vs, d, ds * bpp, w, h), 0);
          }};
}
DriverCase PlanarCase(const char* name, std::vector<int> steps, bool half_rows, int bpp,
                      PlanarMatrix entry, M m) {
  // The matrix is bound into a closure of the plain shape, so both overloads share one sweep body.
  // Only the pointer is kept, so the record must outlive the case; the callers here pass the
  // library's global tables.
  return PlanarCase(name, std::move(steps), half_rows, bpp,
                    [=](const uint8_t* y, int ys, const uint8_t* u, int us, const uint8_t* v,
                        int vs, uint8_t* d, int ds, int w, int h) {
                      return entry(y, ys, u, us, v, vs, d, ds, m, w, h);
                    });
}

using BiplanarCall = std::function<int(const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                                       int, int)>;
// There is no half_rows choice here: the interleaved plane always has Half(rows) rows.
DriverCase BiplanarCase(const char* name, std::vector<int> steps, int bpp, BiplanarCall entry) {
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            int ys, cs, ds;
            const int rows = RowCount(h);
            const uint8_t* y = f.Input(w, rows, &ys);
            // Each chroma position holds two bytes, so a row is twice Half(w). The product is
            // formed in 64 bits because doubling the half of a width near INT_MAX would overflow
            // an int.
            const uint8_t* c = f.Input(2 * static_cast<int64_t>(Half(w)), Half(rows), &cs);
            uint8_t* d = f.Output(w, rows, &ds, bpp);
            ASSERT_EQ(entry(y, ys, c, cs, d, ds * bpp, w, h), 0);
          }};
}
DriverCase BiplanarCase(const char* name, std::vector<int> steps, int bpp,
                        BiplanarMatrix entry, M m) {
  // This works like the planar overload with a matrix: m is captured and inserted before the
  // width, and the call then has the shape of BiplanarCall.
  return BiplanarCase(name, std::move(steps), bpp,
                      [=](const uint8_t* y, int ys, const uint8_t* c, int cs, uint8_t* d,
                          int ds, int w, int h) { return entry(y, ys, c, cs, d, ds, m, w, h); });
}

// Alpha converters: 8-bit or 16-bit planes, chroma halved in width (sx) and rows (sy).
template <typename T, typename F>
DriverCase AlphaCase(const char* name, std::vector<int> steps, int sx, int sy, F entry,
                     int attenuate, M m = &kYuvH709Constants) {
  // T sets the sample type of all four input planes, alpha included, while the destination is 4
  // bytes a pixel for both types. The alpha plane has the size of the luma plane whatever the
  // chroma subsampling is.
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            // 16-bit planes hold 10-bit samples, as the 10-bit rows take them.
            if (sizeof(T) == 2) f.LimitInputBits(10);
            int ys, us, vs, as, ds;
            // Width and rows are halved independently: sx and sy of 1, 1 describe 4:2:0, 1, 0
            // describe 4:2:2 and 0, 0 describe 4:4:4.
            const int rows = RowCount(h), cw = sx ? Half(w) : w, ch = sy ? Half(rows) : rows;
            const T* y = f.template Input<T>(w, rows, &ys);
            const T* u = f.template Input<T>(cw, ch, &us);
            const T* v = f.template Input<T>(cw, ch, &vs);
            const T* a = f.template Input<T>(w, rows, &as);
            uint8_t* d = f.Output(w, rows, &ds, 4);
            // The matrix is always passed, so entries that take none need an adapter that drops
            // it. That is what `wrapper` in Cases does.
            ASSERT_EQ(entry(y, ys, u, us, v, vs, a, as, d, ds * 4, m, w, h,
                            attenuate),
                      0);
          }};
}

// Each case names the steps of the row kernels its converter is expected to run through. They are
// read from the forms tables instead of being written out, so a form added to a table reaches the
// sweep without an edit here. A converter that starts to use another table does need its list
// changed.
std::vector<DriverCase> Cases() {
  const M v2020 = &kYuvV2020Constants, f709 = &kYuvF709Constants;
  const std::vector<int> rgba = StepsOf(kI422ToRGBARowForms);
  const std::vector<int> rgb24 = StepsOf(kI422ToRGB24RowForms);
  const std::vector<int> rgb565 = StepsOf(kI422ToRGB565RowForms);
  // Two output rows of a 4:2:0 image share a chroma row, so those converters can use row-pair
  // kernels and the steps of both tables are listed. I422ToRGB565 has a chroma row for each output
  // row and keeps the one-row list.
  const std::vector<int> rgb24_pairs = Steps({rgb24, StepsOf(kI420ToRGB24RowPairForms)});
  const std::vector<int> rgb565_pairs = Steps({rgb565, StepsOf(kI420ToRGB565RowPairForms)});
  const std::vector<int> ar30 = StepsOf(kI422ToAR30RowForms);
  const std::vector<int> attenuate = StepsOf(kARGBAttenuateRowForms);
  // The alpha converters make a second pass when attenuation is asked for, so the steps of the
  // attenuation kernels join those of the colour kernels.
  const std::vector<int> alpha422 = Steps({StepsOf(kI422AlphaToARGBRowForms), attenuate});
  const std::vector<int> alpha444 = Steps({StepsOf(kI444AlphaToARGBRowForms), attenuate});
  const std::vector<int> alpha210 = Steps({StepsOf(kI210AlphaToARGBRowForms), attenuate});
  const std::vector<int> alpha410 = Steps({StepsOf(kI410AlphaToARGBRowForms), attenuate});
  // The enlargers' whole-row forms (the alpha converters') step 16 (SSE2, SSSE3) and 32 (AVX2)
  // inside.
  const std::vector<int> filtered =
      Steps({StepsOf(kFilteredChromaToARGBRowForms), StepsOf(kFilteredChromaToARGBRowPairForms),
             StepsOf(kI444AlphaToARGBRowForms), attenuate, {16, 32}});
  // The converters to RAW, BGRA and AB30 reuse the lists of RGB24, RGBA and AR30, because red and
  // blue can be exchanged by exchanging U and V together with the matrix. For the same reason
  // NV12ToRAW lists the NV21 kernels and NV21ToRAW the NV12 ones.
  std::vector<DriverCase> cases = {
      PlanarCase("I420ToRGBAMatrix", rgba, true, 4, I420ToRGBAMatrix, v2020),
      PlanarCase("I422ToRGBAMatrix", rgba, false, 4, I422ToRGBAMatrix, f709),
      PlanarCase("I420ToRGB24Matrix", rgb24_pairs, true, 3, I420ToRGB24Matrix, v2020),
      PlanarCase("I420ToRGB565Matrix", rgb565_pairs, true, 2, I420ToRGB565Matrix, f709),
      PlanarCase("I420ToAR30Matrix", ar30, true, 4, I420ToAR30Matrix, v2020),
      PlanarCase("I420ToRGBA", rgba, true, 4, I420ToRGBA),
      PlanarCase("I420ToBGRA", rgba, true, 4, I420ToBGRA),
      PlanarCase("I422ToRGBA", rgba, false, 4, I422ToRGBA),
      PlanarCase("I422ToBGRA", rgba, false, 4, I422ToBGRA),
      PlanarCase("I420ToRGB24", rgb24_pairs, true, 3, I420ToRGB24),
      PlanarCase("I420ToRAW", rgb24_pairs, true, 3, I420ToRAW),
      PlanarCase("J420ToRGB24", rgb24_pairs, true, 3, J420ToRGB24),
      PlanarCase("J420ToRAW", rgb24_pairs, true, 3, J420ToRAW),
      PlanarCase("H420ToRGB24", rgb24_pairs, true, 3, H420ToRGB24),
      PlanarCase("H420ToRAW", rgb24_pairs, true, 3, H420ToRAW),
      PlanarCase("I420ToRGB565", rgb565_pairs, true, 2, I420ToRGB565),
      PlanarCase("J420ToRGB565", rgb565_pairs, true, 2, J420ToRGB565),
      PlanarCase("H420ToRGB565", rgb565_pairs, true, 2, H420ToRGB565),
      PlanarCase("I422ToRGB565", rgb565, false, 2, I422ToRGB565),
      PlanarCase("I420ToARGB1555", StepsOf(kI422ToARGB1555RowForms), true, 2, I420ToARGB1555),
      PlanarCase("I420ToARGB4444", StepsOf(kI422ToARGB4444RowForms), true, 2, I420ToARGB4444),
      PlanarCase("I420ToAR30", ar30, true, 4, I420ToAR30),
      PlanarCase("H420ToAR30", ar30, true, 4, H420ToAR30),
      PlanarCase("I420ToAB30", ar30, true, 4, I420ToAB30),
      PlanarCase("H420ToAB30", ar30, true, 4, H420ToAB30),
      PlanarCase("I420ToRGB565Dither",
                 Steps({StepsOf(kI422ToARGBRowForms), StepsOf(kARGBToRGB565DitherRowForms)}),
                 true, 2,
                 [](const uint8_t* y, int ys, const uint8_t* u, int us, const uint8_t* v, int vs,
                    uint8_t* d, int ds, int w, int h) {
                   // The converter has an extra table argument that PlanarCall has no place for.
                   // The lambda fills it with null, which selects the default dither table.
                   return I420ToRGB565Dither(y, ys, u, us, v, vs, d, ds, nullptr, w, h);
                 }),
      BiplanarCase("NV12ToRGB24Matrix", StepsOf(kNV12ToRGB24RowForms), 3, NV12ToRGB24Matrix, f709),
      BiplanarCase("NV21ToRGB24Matrix", StepsOf(kNV21ToRGB24RowForms), 3, NV21ToRGB24Matrix,
                   v2020),
      BiplanarCase("NV12ToRGB565Matrix", StepsOf(kNV12ToRGB565RowForms), 2, NV12ToRGB565Matrix,
                   v2020),
      BiplanarCase("NV12ToRGB24", StepsOf(kNV12ToRGB24RowForms), 3, NV12ToRGB24),
      BiplanarCase("NV21ToRGB24", StepsOf(kNV21ToRGB24RowForms), 3, NV21ToRGB24),
      BiplanarCase("NV12ToRAW", StepsOf(kNV21ToRGB24RowForms), 3, NV12ToRAW),
      BiplanarCase("NV21ToRAW", StepsOf(kNV12ToRGB24RowForms), 3, NV21ToRAW),
      BiplanarCase("NV12ToRGB565", StepsOf(kNV12ToRGB565RowForms), 2, NV12ToRGB565),
      BiplanarCase("NV21ToYUV24", StepsOf(kNV21ToYUV24RowForms), 3, NV21ToYUV24),
      AlphaCase<uint8_t>("I420AlphaToARGBMatrix", alpha422, 1, 1, I420AlphaToARGBMatrix, 1),
      AlphaCase<uint8_t>("I422AlphaToARGBMatrix", alpha422, 1, 0, I422AlphaToARGBMatrix, 1),
      AlphaCase<uint8_t>("I444AlphaToARGBMatrix", alpha444, 0, 0, I444AlphaToARGBMatrix, 1),
      AlphaCase<uint16_t>("I010AlphaToARGBMatrix", alpha210, 1, 1, I010AlphaToARGBMatrix, 1),
      AlphaCase<uint16_t>("I210AlphaToARGBMatrix", alpha210, 1, 0, I210AlphaToARGBMatrix, 1),
      AlphaCase<uint16_t>("I410AlphaToARGBMatrix", alpha410, 0, 0, I410AlphaToARGBMatrix, 1),
  };
  // The fixed-matrix alpha wrappers.
  auto wrapper = [](auto fn) {
    // This adapts a converter with a fixed matrix to the call AlphaCase makes: the matrix is
    // accepted unnamed and dropped. The default matrix of AlphaCase therefore has no influence on
    // these cases.
    return [fn](const uint8_t* y, int ys, const uint8_t* u, int us, const uint8_t* v, int vs,
                const uint8_t* a, int as, uint8_t* d, int ds, M, int w, int h, int att) {
      return fn(y, ys, u, us, v, vs, a, as, d, ds, w, h, att);
    };
  };
  cases.push_back(
      AlphaCase<uint8_t>("I420AlphaToARGB", alpha422, 1, 1, wrapper(I420AlphaToARGB), 1));
  // Attenuation is 0 here and in the I422AlphaToABGR case, so the output with unscaled colours is
  // swept as well as the attenuated one.
  cases.push_back(
      AlphaCase<uint8_t>("I420AlphaToABGR", alpha422, 1, 1, wrapper(I420AlphaToABGR), 0));
  cases.push_back(
      AlphaCase<uint8_t>("I422AlphaToARGB", alpha422, 1, 0, wrapper(I422AlphaToARGB), 1));
  cases.push_back(
      AlphaCase<uint8_t>("I422AlphaToABGR", alpha422, 1, 0, wrapper(I422AlphaToABGR), 0));
  cases.push_back(
      AlphaCase<uint8_t>("I444AlphaToARGB", alpha444, 0, 0, wrapper(I444AlphaToARGB), 1));
  cases.push_back(
      AlphaCase<uint8_t>("I444AlphaToABGR", alpha444, 0, 0, wrapper(I444AlphaToABGR), 1));
  // Filtered chroma.
  auto filter = [](auto fn, FilterMode mode, M m = &kYuvJPEGConstants) {
    // The closure has the plain planar shape, with matrix and filter mode already bound, so it
    // goes to the PlanarCase overload without a matrix. The default matrix is a full-range one;
    // the standard-colour cases further down pass their own.
    return [fn, mode, m](const uint8_t* y, int ys, const uint8_t* u, int us, const uint8_t* v,
                         int vs, uint8_t* d, int ds, int w, int h) {
      return fn(y, ys, u, us, v, vs, d, ds, m, w, h, mode);
    };
  };
  cases.push_back(PlanarCase("I420ToARGBMatrixFilter", filtered, true, 4,
                             filter(I420ToARGBMatrixFilter, kScaleFilterBilinear)));
  // In 4:2:2 each output row has its own chroma row, so chroma needs enlarging in width only, and
  // the linear mode asks for just that.
  cases.push_back(PlanarCase("I422ToARGBMatrixFilter", filtered, false, 4,
                             filter(I422ToARGBMatrixFilter, kScaleFilterLinear)));
  auto alpha_filter = [](auto fn, FilterMode mode) {
    // Unlike `filter`, this binds only the mode. The matrix stays a parameter because AlphaCase
    // supplies it with every call.
    return [fn, mode](const uint8_t* y, int ys, const uint8_t* u, int us, const uint8_t* v,
                      int vs, const uint8_t* a, int as, uint8_t* d, int ds, M m, int w, int h,
                      int att) { return fn(y, ys, u, us, v, vs, a, as, d, ds, m, w, h, att, mode); };
  };
  // The box mode is used in this case alone; the other filtered cases ask for bilinear or linear.
  cases.push_back(AlphaCase<uint8_t>("I420AlphaToARGBMatrixFilter", filtered, 1, 1,
                                     alpha_filter(I420AlphaToARGBMatrixFilter, kScaleFilterBox), 1));
  cases.push_back(AlphaCase<uint8_t>("I422AlphaToARGBMatrixFilter", filtered, 1, 0,
                                     alpha_filter(I422AlphaToARGBMatrixFilter, kScaleFilterBilinear),
                                     1));
  // The standard-colour records, whose blue factors reach 137, through every kind of kernel.
  const M std601 = &kYuvI601StdConstants, std709 = &kYuvH709StdConstants;
  // In the twin record the large factor sits on the other side: kYvuH709StdConstants has 135 for
  // red and 115 for blue. Cases with it therefore put the large product into the red sum rather
  // than the blue one.
  const M std2020 = &kYuv2020StdConstants, twin709 = &kYvuH709StdConstants;
  // The suffix keeps the name distinct from the case with the same converter above. The names
  // become test names, which must be unique within the suite.
  cases.push_back(PlanarCase("I420ToRGBAMatrix_I601Std", rgba, true, 4, I420ToRGBAMatrix, std601));
  cases.push_back(
      PlanarCase("I420ToRGB24Matrix_H709Std", rgb24_pairs, true, 3, I420ToRGB24Matrix, std709));
  cases.push_back(PlanarCase("I420ToRGB565Matrix_2020Std", rgb565_pairs, true, 2, I420ToRGB565Matrix,
                             std2020));
  cases.push_back(PlanarCase("I420ToAR30Matrix_2020Std", ar30, true, 4, I420ToAR30Matrix, std2020));
  cases.push_back(PlanarCase("I420ToAR30Matrix_YvuH709Std", ar30, true, 4, I420ToAR30Matrix, twin709));
  cases.push_back(BiplanarCase("NV12ToRGB24Matrix_H709Std", StepsOf(kNV12ToRGB24RowForms), 3,
                               NV12ToRGB24Matrix, std709));
  cases.push_back(BiplanarCase("NV21ToRGB565Matrix_2020Std", StepsOf(kNV21ToRGB24RowForms), 2,
                               NV12ToRGB565Matrix, std2020));
  cases.push_back(AlphaCase<uint8_t>("I420AlphaToARGBMatrix_2020Std", alpha422, 1, 1,
                                     I420AlphaToARGBMatrix, 1, std2020));
  // This is a 16-bit case with attenuation off, where the other 16-bit cases have it on.
  cases.push_back(AlphaCase<uint16_t>("I210AlphaToARGBMatrix_H709Std", alpha210, 1, 0,
                                      I210AlphaToARGBMatrix, 0, std709));
  // The explicit matrix replaces the default of `filter`, so the enlarged chroma is also
  // multiplied by the blue factor of 137.
  cases.push_back(PlanarCase("I420ToARGBMatrixFilter_2020Std", filtered, true, 4,
                             filter(I420ToARGBMatrixFilter, kScaleFilterBilinear, std2020)));
  cases.push_back(PlanarCase("I422ToARGBMatrixFilter_YvuH709Std", filtered, false, 4,
                             filter(I422ToARGBMatrixFilter, kScaleFilterLinear, twin709)));
  cases.push_back(AlphaCase<uint8_t>("I422AlphaToARGBMatrixFilter_H709Std", filtered, 1, 0,
                                     alpha_filter(I422AlphaToARGBMatrixFilter, kScaleFilterBilinear),
                                     1, std709));
  // These widths are smaller than the 16 and 32 pixels of the wide kernels, and 1, 3 and 5 also
  // end in a column that has a chroma sample to itself. Setting them in one loop at the end means
  // that a case added above gets them too, as long as it is pushed before this line.
  for (DriverCase& c : cases) c.extra_widths = {1, 2, 3, 5};
  return cases;
}

// The fixture holds no state. Everything a test needs travels in its DriverCase, so cases can run
// in any order or alone through a test filter.
class YuvToPackedDriverSweep : public ::testing::TestWithParam<DriverCase> {};

// A case only says how to size the planes and make one call. The choice of widths, heights and CPU
// masks and the comparison with the reference belong to RunDriverSweep.
TEST_P(YuvToPackedDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, YuvToPackedDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // The case name becomes the last part of the test name, and GoogleTest
                           // accepts only letters, digits and underscores there. A name with a
                           // space or a hyphen would stop the program when the tests are
                           // registered.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
