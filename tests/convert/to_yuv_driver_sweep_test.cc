// Driver sweep of the RGB to YUV entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "convert/to_yuv_forms.h"
#include "harness/driver_sweep.h"
#include "tarvex/to_yuv.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Hands ARGBToI420 to the shared sweep. The case pairs the forms tables of its two row kernels
// with a lambda that converts one image held in a SweepFrame, and the fixture passes it to
// RunDriverSweep. Buffers are sized with RowCount(h), while the driver receives h itself.
std::vector<DriverCase> Cases() {
  return {
      {"ARGBToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         // ss counts four-byte pixels, so it is scaled to a byte stride; the destination strides
         // go in as they are.
         ASSERT_EQ(ARGBToI420(src, ss * 4, y, dy, u, du, v, dv, w, h), 0);
       }},
  };
}

class ToYuvDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(ToYuvDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, ToYuvDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
