// Driver sweep of the plane copy, fill and bit-depth entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "harness/driver_sweep.h"
#include "planar/copy_forms.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Steps in an entry point's own pixels, for kernels that run on rows of num / den of them.
std::vector<int> PixelSteps(std::vector<int> steps, int num, int den) {
  // Multiplies before dividing, because num / den alone would be 0 for 1 / 4. A step of 32 bytes
  // becomes 8 four-byte pixels, and with 2 / 1 a step of 16 chroma bytes becomes 32 luma pixels.
  // The vector is a copy, so the caller's steps are unchanged.
  for (int& s : steps) s = s * num / den;
  return steps;
}

// Source planes come first as pointer and stride pairs, then the destination planes, then width
// and height. S and D are separate so that one helper can serve both plain copies and 16-bit to
// 8-bit conversions.
template <typename S, typename D>
using ThreePlaneEntry = int (*)(const S*, int, const S*, int, const S*, int, D*, int, D*, int, D*,
                                int, int, int);

// A three-plane image entry point with chroma subsampled by 2^sx x 2^sy; 16-bit sources hold
// `bits` significant bits.
template <typename S, typename D>
DriverCase ThreePlanes(const char* name, std::vector<int> steps, ThreePlaneEntry<S, D> entry,
                       int sx, int sy, int bits = 16) {
  // Captures by value, since the lambda is stored in the returned case and runs after this
  // function's parameters are gone.
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            // The height may be negative, so planes are sized with the row count while the entry
            // point is still given h itself.
            const int rows = RowCount(h);
            // Rounds chroma up so an odd last column or row keeps its sample: with sx = 1 a width
            // of 5 gives (5 + 1) >> 1 = 3. A shift of 0 adds nothing and leaves the size as it is.
            const int cw = (w + (1 << sx) - 1) >> sx, ch = (rows + (1 << sy) - 1) >> sy;
            int sy_, su, sv, dy, du, dv;
            // Set before the inputs are made, as in the other cases that limit their bits. At bits
            // = 10 the samples stay at or below 1023.
            f.LimitInputBits(bits);
            const S* y = f.Input<S>(w, rows, &sy_);
            const S* u = f.Input<S>(cw, ch, &su);
            const S* v = f.Input<S>(cw, ch, &sv);
            D* oy = f.Output<D>(w, rows, &dy);
            D* ou = f.Output<D>(cw, ch, &du);
            D* ov = f.Output<D>(cw, ch, &dv);
            // Strides are passed on as the frame returns them, in samples of S or D, not in bytes.
            // A nonzero result ends this lambda at once, which ASSERT_EQ allows because the lambda
            // returns void.
            ASSERT_EQ(entry(y, sy_, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
          }};
}

// Each case names an entry point, lists the pixel steps of the row kernels behind it, and gives a
// lambda that builds planes and makes the call. The lambdas check a return code where there is one
// but do not compare pixels; that is left to RunDriverSweep. An empty step list is used where no
// forms table is given.
std::vector<DriverCase> Cases() {
  return {
      {"CopyPlane", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         // The signed height goes to the call, although both planes were sized with RowCount(h).
         CopyPlane(src, ss, dst, ds, w, h);
       }},
      {"SetPlane", StepsOf(kSetRowForms),
       [](SweepFrame& f, int w, int h) {
         int ds;
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         SetPlane(dst, ds, w, h, 0x5C);
       }},
      {"ARGBRect", StepsOf(kARGBSetRowForms),
       [](SweepFrame& f, int w, int h) {
         int ds;
         // The last argument asks for four bytes a pixel. The stride comes back in pixels, so it
         // is multiplied by 4 before it goes to a function that takes bytes.
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ARGBRect(dst, ds * 4, 0, 0, w, h, 0x80FF2010u);
       }},
      {"Convert16To8Plane", StepsOf(kConvert16To8RowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // Keeps the samples within 0 to 4095.
         f.LimitInputBits(12);
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         Convert16To8Plane(src, ss, dst, ds, 4096, w, h);
       }},
      {"Convert8To16Plane", StepsOf(kConvert8To16RowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         Convert8To16Plane(src, ss, dst, ds, 1024, w, h);
       }},
      {"ConvertToMSBPlane_16", StepsOf(kMultiplyRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // Must agree with the 10 passed as the last argument below, so that the samples fit the
         // depth the call is told.
         f.LimitInputBits(10);
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         ConvertToMSBPlane_16(src, ss, dst, ds, w, h, 10);
       }},
      {"ConvertToLSBPlane_16", StepsOf(kDivideRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // No bit limit is set for this direction, so the samples are not held to 10 bits even
         // though the call is given 10.
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         ConvertToLSBPlane_16(src, ss, dst, ds, w, h, 10);
       }},
      {"CopyPlane_16", {},  // one reference kernel; swept for its merging and bounds
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         CopyPlane_16(src, ss, dst, ds, w, h);
       }},
      {"I400ToI400", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         ASSERT_EQ(I400ToI400(src, ss, dst, ds, w, h), 0);
       }},
      {"I420ToI400", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         // The chroma planes are null with zero strides, so the case also requires the call to
         // succeed without them.
         ASSERT_EQ(I420ToI400(src, ss, nullptr, 0, nullptr, 0, dst, ds, w, h), 0);
       }},
      // Rows of 4 x width bytes.
      {"ARGBCopy", PixelSteps(StepsOf(kCopyRowForms), 1, 4),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBCopy(src, ss * 4, dst, ds * 4, w, h), 0);
       }},
      // Chroma rows are half wide.
      {"I420Rect", Steps({StepsOf(kSetRowForms), PixelSteps(StepsOf(kSetRowForms), 2, 1)}),
       [](SweepFrame& f, int w, int h) {
         // The steps are the set kernels' own for luma, joined with the same steps doubled for
         // chroma: a 16-byte chroma step is reached at a luma width of 32.
         int dy, du, dv;
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         // Chroma is halved from the row count, not from h, which may be negative.
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(I420Rect(y, dy, u, du, v, dv, 0, 0, w, h, 16, 128, 240), 0);
       }},
      ThreePlanes<uint8_t, uint8_t>("I420Copy", StepsOf(kCopyRowForms), I420Copy, 1, 1),
      ThreePlanes<uint8_t, uint8_t>("I422Copy", StepsOf(kCopyRowForms), I422Copy, 1, 0),
      ThreePlanes<uint8_t, uint8_t>("I444Copy", StepsOf(kCopyRowForms), I444Copy, 0, 0),
      ThreePlanes<uint16_t, uint16_t>("I010Copy", {}, I010Copy, 1, 1, 10),
      ThreePlanes<uint16_t, uint8_t>("I010ToI420", StepsOf(kConvert16To8RowForms), I010ToI420,
                                     1, 1, 10),
      ThreePlanes<uint16_t, uint8_t>("I210ToI422", StepsOf(kConvert16To8RowForms), I210ToI422,
                                     1, 0, 10),
      ThreePlanes<uint16_t, uint8_t>("I410ToI444", StepsOf(kConvert16To8RowForms), I410ToI444,
                                     0, 0, 10),
      ThreePlanes<uint16_t, uint8_t>("I012ToI420", StepsOf(kConvert16To8RowForms), I012ToI420,
                                     1, 1, 12),
      ThreePlanes<uint16_t, uint8_t>("I212ToI422", StepsOf(kConvert16To8RowForms), I212ToI422,
                                     1, 0, 12),
      ThreePlanes<uint16_t, uint8_t>("I412ToI444", StepsOf(kConvert16To8RowForms), I412ToI444,
                                     0, 0, 12),
  };
}

// Holds no state of its own; what differs between tests is carried by the DriverCase parameter.
class CopyDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(CopyDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

// The names given in Cases() become test names, so they must be unique and keep to letters, digits
// and underscores. This is why entry points with the same steps still have separate names.
INSTANTIATE_TEST_SUITE_P(Drivers, CopyDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
