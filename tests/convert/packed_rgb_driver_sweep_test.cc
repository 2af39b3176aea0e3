// Driver sweep of the packed RGB conversions (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "convert/packed_rgb_forms.h"
#include "harness/driver_sweep.h"
#include "tarvex/packed_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Each entry joins three things: a name for the test, the steps taken from the row-form table of
// that conversion, and a function that gets its buffers from the frame and calls the driver. A new
// conversion needs an entry with its own bytes per pixel on both sides.
std::vector<DriverCase> Cases() {
  return {
      {"RGB24ToARGB", StepsOf(kRGB24ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         // Input and Output fill these strides through their pointer arguments, so both calls must
         // come before the driver call that reads them.
         int ss, ds;
         // The factor is widened to 64 bits before the multiplication, so a large width cannot
         // overflow int while the row length is computed.
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         // The driver gets h itself, while the buffers are sized with RowCount(h). ASSERT_EQ
         // leaves just this lambda on failure, which is why the lambda returns void.
         ASSERT_EQ(RGB24ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToARGB", StepsOf(kRAWToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         // RAW has the same 3-byte pixel as RGB24, so the buffers match the entry above and just
         // the channel order handled by the driver differs.
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RAWToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToRGBA", StepsOf(kRAWToRGBARowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         // The alpha byte is added on output, which takes the row from 3 to 4 bytes a pixel.
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RAWToRGBA(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToRGB24", StepsOf(kRAWToRGB24RowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         // The one entry with a 3-byte output: for width 5 the source and destination rows are
         // both 15 bytes of pixels.
         uint8_t* dst = f.Output(3 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RAWToRGB24(src, ss, dst, ds, w, h), 0);
       }},
      {"RGB565ToARGB", StepsOf(kRGB565ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // The 16-bit formats are passed as bytes, 2 for each pixel, so their strides count bytes
         // as well.
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RGB565ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"ARGB1555ToARGB", StepsOf(kARGB1555ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(ARGB1555ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"ARGB4444ToARGB", StepsOf(kARGB4444ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(ARGB4444ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"AR30ToARGB", StepsOf(kAR30ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // AR30 packs four channels into one 32-bit word, so a row takes 4 bytes a pixel like ARGB
         // does.
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR30ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"AR30ToABGR", StepsOf(kAR30ToABGRRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR30ToABGR(src, ss, dst, ds, w, h), 0);
       }},
      {"AR30ToAB30", StepsOf(kAR30ToAB30RowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         // Both sides are 10-bit layouts of equal size; the output must not be sized as if it held
         // more than 4 bytes a pixel.
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR30ToAB30(src, ss, dst, ds, w, h), 0);
       }},
      {"AR64ToARGB", StepsOf(kAR64ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // The row length here is in 16-bit samples, four to a pixel: width 5 gives 20 samples, or
         // 40 bytes. The stride handed to the driver counts samples too.
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR64ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"AB64ToARGB", StepsOf(kAB64ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // AB64 has the sample count of AR64 and needs the same uint16_t request; the default
         // element type would give a byte pointer the driver does not accept.
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AB64ToARGB(src, ss, dst, ds, w, h), 0);
       }},
  };
}

class PackedRgbDriverSweep : public ::testing::TestWithParam<DriverCase> {};

// The case carries all that varies, so this one body serves each driver in the list.
TEST_P(PackedRgbDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, PackedRgbDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // GoogleTest builds the test name from this string, so an entry's name
                           // must be unique and limited to letters, digits and underscores.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
