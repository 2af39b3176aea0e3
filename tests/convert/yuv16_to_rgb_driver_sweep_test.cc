// Driver sweep of the high-bit-depth YUV to ARGB and AR30 entry points, plain and with
// interpolated chroma (harness/driver_sweep.h). Planar samples stay within their depth, where
// every path is exact; P samples take every 16-bit value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/to_rgb_16_forms.h"
#include "harness/driver_sweep.h"
#include "planar/alpha_forms.h"
#include "tarvex/to_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using PlanarCall = std::function<int(const uint16_t*, int, const uint16_t*, int,
                                     const uint16_t*, int, uint8_t*, int, int, int)>;
using BiplanarCall =
    std::function<int(const uint16_t*, int, const uint16_t*, int, uint8_t*, int, int, int)>;

// Y, U and V planes, chroma (width + 1) / 2 wide when sx and (rows + 1) / 2 high when sy.
DriverCase Planar(std::string name, std::vector<int> steps, int sx, int sy, int bits,
                  PlanarCall entry) {
  // The lambda copies the flags, the depth and the entry, because the returned case outlives this
  // call and runs later with whatever w and h the harness passes. It has to return void: ASSERT_EQ
  // leaves the enclosing function with a bare return.
  return {std::move(name), std::move(steps), [=](SweepFrame& f, int w, int h) {
            // The bound is set before the first Input request, so Y, U and V all come under it: 10
            // bits means samples up to 1023, 12 bits up to 4095.
            f.LimitInputBits(bits);
            // sy_ is the stride of Y. The underscore keeps it apart from sy, the captured flag for
            // halved chroma height, which the chroma size below still reads.
            int sy_, su, sv, ds;
            const int rows = RowCount(h);
            // Halving rounds up, so an odd size keeps a chroma sample for its last column and row:
            // w 5 and rows 3 with both flags set give chroma planes of 3 by 2. Buffers are sized
            // from rows, while the entry receives h as given.
            const int cw = sx ? Half(w) : w, ch = sy ? Half(rows) : rows;
            const uint16_t* y = f.Input<uint16_t>(w, rows, &sy_);
            const uint16_t* u = f.Input<uint16_t>(cw, ch, &su);
            const uint16_t* v = f.Input<uint16_t>(cw, ch, &sv);
            // ds counts 4-byte pixels, and the converters take their destination stride in bytes,
            // hence ds * 4 in the call.
            uint8_t* dst = f.Output(w, rows, &ds, 4);
            ASSERT_EQ(entry(y, sy_, u, su, v, sv, dst, ds * 4, w, h), 0);
          }};
}

DriverCase Biplanar(std::string name, std::vector<int> steps, int sx, int sy,
                    BiplanarCall entry) {
  // There is no depth argument and no LimitInputBits call here, unlike in Planar. U and V share
  // one interleaved plane, so a single stride suv serves both.
  return {std::move(name), std::move(steps), [=](SweepFrame& f, int w, int h) {
            int sy_, suv, ds;
            const int rows = RowCount(h);
            // The chroma width is held in 64 bits because it is doubled below to count interleaved
            // samples. For a width of INT_MAX the half is 1073741824, and twice that no longer
            // fits an int. An odd width such as 5 gives 3 pairs, so 6 samples a row.
            const int64_t cw = sx ? Half(w) : w;
            const uint16_t* y = f.Input<uint16_t>(w, rows, &sy_);
            const uint16_t* uv = f.Input<uint16_t>(2 * cw, sy ? Half(rows) : rows, &suv);
            uint8_t* dst = f.Output(w, rows, &ds, 4);
            ASSERT_EQ(entry(y, sy_, uv, suv, dst, ds * 4, w, h), 0);
          }};
}

using PlanarMatrixFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                               uint8_t*, int, const YuvMatrixConstants*, int, int);
using BiplanarMatrixFn = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                                 const YuvMatrixConstants*, int, int);
using PlanarFilterFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                               uint8_t*, int, const YuvMatrixConstants*, int, int, FilterMode);
using BiplanarFilterFn = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                                 const YuvMatrixConstants*, int, int, FilterMode);
using PlanarNamedFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                              uint8_t*, int, int, int);

// Binding the matrix here leaves a call made only of planes, strides and sizes. Only the pointer m
// is copied into the case, so the record behind it must live as long as the case does.
DriverCase PlanarM(const char* name, std::vector<int> steps, int sx, int sy, int bits,
                   PlanarMatrixFn fn, const YuvMatrixConstants* m) {
  return Planar(name, std::move(steps), sx, sy, bits,
                [=](const uint16_t* y, int ys, const uint16_t* u, int us, const uint16_t* v,
                    int vs, uint8_t* d, int ds, int w, int h) {
                  return fn(y, ys, u, us, v, vs, d, ds, m, w, h);
                });
}

// Chroma is fixed at half width (the 1 passed as sx), so only the height flag is a parameter. An
// entry with full-width interleaved chroma would have to go through Biplanar directly.
DriverCase BiplanarM(const char* name, std::vector<int> steps, int sy, BiplanarMatrixFn fn,
                     const YuvMatrixConstants* m) {
  return Biplanar(name, std::move(steps), 1, sy,
                  [=](const uint16_t* y, int ys, const uint16_t* uv, int uvs, uint8_t* d, int ds,
                      int w, int h) { return fn(y, ys, uv, uvs, d, ds, m, w, h); });
}

// The suffix gives each filter mode its own test name, and Cases() searches names for "_Filter" to
// choose the heights, so the text cannot be changed here alone. Depth is fixed at 10 bits and
// chroma at half width; only the height flag varies.
DriverCase PlanarF(const char* name, std::vector<int> steps, int sy, PlanarFilterFn fn,
                   FilterMode filter, const YuvMatrixConstants* m = &kYuv2020Constants) {
  return Planar(std::string(name) + "_Filter" + std::to_string(filter), std::move(steps), 1, sy,
                10,
                [=](const uint16_t* y, int ys, const uint16_t* u, int us, const uint16_t* v,
                    int vs, uint8_t* d, int ds, int w, int h) {
                  return fn(y, ys, u, us, v, vs, d, ds, m, w, h, filter);
                });
}

// Carries the same "_Filter" suffix that Cases() looks for. The default matrix differs from that
// of PlanarF, so planar and biplanar cases that name no matrix run with different records.
DriverCase BiplanarF(const char* name, std::vector<int> steps, int sy, BiplanarFilterFn fn,
                     FilterMode filter, const YuvMatrixConstants* m = &kYuvF709Constants) {
  return Biplanar(std::string(name) + "_Filter" + std::to_string(filter), std::move(steps), 1,
                  sy,
                  [=](const uint16_t* y, int ys, const uint16_t* uv, int uvs, uint8_t* d, int ds,
                      int w, int h) {
                    return fn(y, ys, uv, uvs, d, ds, m, w, h, filter);
                  });
}

// These entries take no matrix, so their signature already is that of PlanarCall and the function
// pointer is stored without a wrapping lambda.
DriverCase Named(const char* name, std::vector<int> steps, int sy, PlanarNamedFn fn) {
  return Planar(name, std::move(steps), 1, sy, 10, fn);
}

// The list is built in three stages: the fixed table, the filtered and alpha cases appended to it,
// and a last loop that sets widths and heights. A case added after that loop would miss both
// settings.
std::vector<DriverCase> Cases() {
  // The enlargers of the filtered forms step 16 and 32 pixels inside their whole-row forms.
  auto with_up2 = [](std::vector<int> steps) { return Steps({steps, {16, 32}}); };
  // The two flags follow the layout: 1, 1 for 4:2:0, 1, 0 for 4:2:2 and 0, 0 for 4:4:4. The 4:2:0
  // entries take their steps from the 4:2:2 row tables (I010 from kI210), since a single row looks
  // the same in both layouts; only the choice of chroma row differs.
  std::vector<DriverCase> cases = {
      PlanarM("I010ToARGBMatrix", StepsOf(kI210ToARGBRowForms), 1, 1, 10, I010ToARGBMatrix,
              &kYuvI601Constants),
      PlanarM("I012ToARGBMatrix", StepsOf(kI212ToARGBRowForms), 1, 1, 12, I012ToARGBMatrix,
              &kYuvJPEGConstants),
      PlanarM("I210ToARGBMatrix", StepsOf(kI210ToARGBRowForms), 1, 0, 10, I210ToARGBMatrix,
              &kYvuH709Constants),
      PlanarM("I410ToARGBMatrix", StepsOf(kI410ToARGBRowForms), 0, 0, 10, I410ToARGBMatrix,
              &kYuvV2020Constants),
      PlanarM("I010ToAR30Matrix", StepsOf(kI210ToAR30RowForms), 1, 1, 10, I010ToAR30Matrix,
              &kYuvF709Constants),
      PlanarM("I012ToAR30Matrix", StepsOf(kI212ToAR30RowForms), 1, 1, 12, I012ToAR30Matrix,
              &kYuv2020Constants),
      PlanarM("I210ToAR30Matrix", StepsOf(kI210ToAR30RowForms), 1, 0, 10, I210ToAR30Matrix,
              &kYuvI601Constants),
      PlanarM("I410ToAR30Matrix", StepsOf(kI410ToAR30RowForms), 0, 0, 10, I410ToAR30Matrix,
              &kYvuJPEGConstants),
      BiplanarM("P010ToARGBMatrix", StepsOf(kP210ToARGBRowForms), 1, P010ToARGBMatrix,
                &kYuvH709Constants),
      BiplanarM("P210ToARGBMatrix", StepsOf(kP210ToARGBRowForms), 0, P210ToARGBMatrix,
                &kYuvI601Constants),
      BiplanarM("P010ToAR30Matrix", StepsOf(kP210ToAR30RowForms), 1, P010ToAR30Matrix,
                &kYuv2020Constants),
      BiplanarM("P210ToAR30Matrix", StepsOf(kP210ToAR30RowForms), 0, P210ToAR30Matrix,
                &kYvuV2020Constants),
      // The standard-colour records, whose blue factors reach 137.
      PlanarM("I010ToARGBMatrix_H709Std", StepsOf(kI210ToARGBRowForms), 1, 1, 10,
              I010ToARGBMatrix, &kYuvH709StdConstants),
      PlanarM("I012ToAR30Matrix_2020Std", StepsOf(kI212ToAR30RowForms), 1, 1, 12,
              I012ToAR30Matrix, &kYuv2020StdConstants),
      PlanarM("I410ToAR30Matrix_YvuI601Std", StepsOf(kI410ToAR30RowForms), 0, 0, 10,
              I410ToAR30Matrix, &kYvuI601StdConstants),
      BiplanarM("P010ToARGBMatrix_2020Std", StepsOf(kP210ToARGBRowForms), 1, P010ToARGBMatrix,
                &kYuv2020StdConstants),
      BiplanarM("P210ToAR30Matrix_YvuH709Std", StepsOf(kP210ToAR30RowForms), 0,
                P210ToAR30Matrix, &kYvuH709StdConstants),
      Named("I010ToABGR", StepsOf(kI210ToARGBRowForms), 1, I010ToABGR),
      Named("H210ToARGB", StepsOf(kI210ToARGBRowForms), 0, H210ToARGB),
      Named("U010ToAB30", StepsOf(kI210ToAR30RowForms), 1, U010ToAB30),
      Named("I210ToAR30", StepsOf(kI210ToAR30RowForms), 0, I210ToAR30),
  };
  // The filtered cases use the steps of the 4:4:4 rows although their input chroma is halved:
  // interpolation brings it to full width, so the colour step works on one chroma sample per
  // pixel. The enlargers' own steps are merged in.
  const std::vector<int> i410 = with_up2(StepsOf(kI410ToARGBRowForms));
  const std::vector<int> i410_30 = with_up2(StepsOf(kI410ToAR30RowForms));
  const std::vector<int> p410 = with_up2(StepsOf(kP410ToARGBRowForms));
  const std::vector<int> p410_30 = with_up2(StepsOf(kP410ToAR30RowForms));
  // Linear is left out for the 4:2:0 forms here, while the 4:2:2 loop further down includes it.
  // The 8-bit 4:2:0 converters are likewise expected to refuse Linear, in yuv_filter_test.cc.
  for (FilterMode f : {kScaleFilterBilinear, kScaleFilterBox}) {
    cases.push_back(PlanarF("I010ToARGBMatrix", i410, 1, I010ToARGBMatrixFilter, f));
    cases.push_back(PlanarF("I010ToAR30Matrix", i410_30, 1, I010ToAR30MatrixFilter, f));
    cases.push_back(BiplanarF("P010ToARGBMatrix", p410, 1, P010ToARGBMatrixFilter, f));
    cases.push_back(BiplanarF("P010ToAR30Matrix", p410_30, 1, P010ToAR30MatrixFilter, f));
  }
  // The matrix is passed explicitly in place of the default, and the name carries its own tag.
  // Without the tag this case would have the same name as the Bilinear one pushed in the loop
  // above.
  cases.push_back(PlanarF("I010ToAR30Matrix_2020Std", i410_30, 1, I010ToAR30MatrixFilter,
                          kScaleFilterBilinear, &kYuv2020StdConstants));
  cases.push_back(BiplanarF("P210ToARGBMatrix_H709Std", p410, 0, P210ToARGBMatrixFilter,
                            kScaleFilterLinear, &kYuvH709StdConstants));
  for (FilterMode f : {kScaleFilterLinear, kScaleFilterBox}) {
    cases.push_back(PlanarF("I210ToARGBMatrix", i410, 0, I210ToARGBMatrixFilter, f));
    cases.push_back(PlanarF("I210ToAR30Matrix", i410_30, 0, I210ToAR30MatrixFilter, f));
    cases.push_back(BiplanarF("P210ToARGBMatrix", p410, 0, P210ToARGBMatrixFilter, f));
    cases.push_back(BiplanarF("P210ToAR30Matrix", p410_30, 0, P210ToAR30MatrixFilter, f));
  }
  // The 10-bit alpha forms: reference colour rows, chosen enlargers and attenuation.
  using AlphaFilterFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                                const uint16_t*, int, uint8_t*, int, const YuvMatrixConstants*,
                                int, int, int, FilterMode);
  // The outer lambda captures by reference but the inner one by value, so the stored case keeps
  // its own sy, fn, filter and attenuate after this call has returned. The attenuation steps are
  // listed whether or not attenuate is set.
  auto alpha = [&](const char* name, int sy, AlphaFilterFn fn, FilterMode filter, int attenuate) {
    return DriverCase{std::string(name) + "_Filter" + std::to_string(filter) +
                          (attenuate ? "_Attenuated" : ""),
                      Steps({{16, 32}, StepsOf(kARGBAttenuateRowForms)}),
                      [=](SweepFrame& f, int w, int h) {
                        // The 10-bit bound also covers the alpha plane requested below, so alpha
                        // too stays within 0 to 1023.
                        f.LimitInputBits(10);
                        int ys, us, vs, as, ds;
                        // Only chroma may lose rows: alpha is requested at w by rows, one sample
                        // per pixel like Y.
                        const int rows = RowCount(h), ch = sy ? Half(rows) : rows;
                        const uint16_t* y = f.Input<uint16_t>(w, rows, &ys);
                        const uint16_t* u = f.Input<uint16_t>(Half(w), ch, &us);
                        const uint16_t* v = f.Input<uint16_t>(Half(w), ch, &vs);
                        const uint16_t* a = f.Input<uint16_t>(w, rows, &as);
                        uint8_t* dst = f.Output(w, rows, &ds, 4);
                        ASSERT_EQ(fn(y, ys, u, us, v, vs, a, as, dst, ds * 4, &kYuvI601Constants,
                                     w, h, attenuate, filter),
                                  0);
                      }};
  };
  cases.push_back(alpha("I010AlphaToARGBMatrix", 1, I010AlphaToARGBMatrixFilter,
                        kScaleFilterBilinear, 1));
  cases.push_back(alpha("I210AlphaToARGBMatrix", 0, I210AlphaToARGBMatrixFilter,
                        kScaleFilterLinear, 0));
  // Widths 1 and 2 have a single chroma sample, so there is no neighbour to interpolate with;
  // width 5 has three, the last of them serving one pixel. Cases without "_Filter" in their name
  // keep the heights DriverCase starts with.
  for (DriverCase& c : cases) {
    c.extra_widths = {1, 2, 5};
    // The filtered 4:2:0 forms treat the last row of an even height apart.
    if (c.name.find("_Filter") != std::string::npos) c.heights = {1, 2, 3, 4, 17};
  }
  return cases;
}

class Yuv16ToRgbDriverSweep : public ::testing::TestWithParam<DriverCase> {};

// The test body holds no expectations of its own: the comparison lies in RunDriverSweep, and the
// case only supplies the call to repeat.
TEST_P(Yuv16ToRgbDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

// Cases() is evaluated when the suite is instantiated, before a test body runs. The case name
// becomes the test name, which GoogleTest requires to be unique and made of letters, digits and
// underscores; a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Drivers, Yuv16ToRgbDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
