// Driver sweep of the packed RGB conversions (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "convert/packed_rgb_forms.h"
#include "harness/driver_sweep.h"
#include "tarvex/packed_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Sweeps the packed RGB drivers by describing each as a DriverCase: a name, the steps taken from
// the driver's forms table, and a closure that runs the driver once at a given size. The closure
// asks the SweepFrame for source and destination rows, receives their strides through
// out-parameters, and requires the driver to return 0. Unpacking cases are spelled out one by one,
// while packing cases come from two helpers that differ in the destination's sample type. Both
// lists are joined when the suite is instantiated, and RunDriverSweep does the rest. A new driver
// must be paired with the forms table it really uses, because the steps come from there.
std::vector<DriverCase> Cases() {
  return {
      {"RGB24ToARGB", StepsOf(kRGB24ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // The width is widened to 64 bits before the multiplication, so the row size cannot
         // overflow int here. RowCount(h) sizes the buffer, while the driver gets h itself.
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         // An ASSERT macro returns from the enclosing function, so a failure leaves this closure,
         // not the sweep that called it. It also needs that function to return void.
         ASSERT_EQ(RGB24ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToARGB", StepsOf(kRAWToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RAWToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToRGBA", StepsOf(kRAWToRGBARowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RAWToRGBA(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToRGB24", StepsOf(kRAWToRGB24RowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         // Both sides have three bytes a pixel here, unlike the other unpacking cases, whose
         // destinations take four.
         uint8_t* dst = f.Output(3 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(RAWToRGB24(src, ss, dst, ds, w, h), 0);
       }},
      {"RGB565ToARGB", StepsOf(kRGB565ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // The 16-bit layouts are passed as bytes, two a pixel, so their strides stay byte
         // strides.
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
         // The 10-bit layouts also travel as bytes: one 32-bit word, hence four bytes, a pixel.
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
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR30ToAB30(src, ss, dst, ds, w, h), 0);
       }},
      {"AR64ToARGB", StepsOf(kAR64ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // Source rows are counted in uint16_t samples, four a pixel: width 5 asks for 20 samples,
         // which is 40 bytes. The stride goes to the driver unconverted, so frame and driver must
         // use the same unit.
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AR64ToARGB(src, ss, dst, ds, w, h), 0);
       }},
      {"AB64ToARGB", StepsOf(kAB64ToARGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint16_t* src = f.Input<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         ASSERT_EQ(AB64ToARGB(src, ss, dst, ds, w, h), 0);
       }},
  };
}

// ARGB packed into a smaller layout: `dst_bytes` a pixel.
template <size_t N>
DriverCase PackCase(const char* name, const RowForm<PackedRowFn> (&forms)[N], int dst_bytes,
                    int (*run)(const uint8_t*, int, uint8_t*, int, int, int)) {
  // The closure outlives this call, so it captures the byte count and the function pointer by
  // value.
  return {name, StepsOf(forms), [dst_bytes, run](SweepFrame& f, int w, int h) {
            int ss, ds;
            const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
            // The destination row follows the layout: at width 5, RGB24 gets 15 bytes and RGB565
            // gets 10, against 20 source bytes.
            uint8_t* dst = f.Output(static_cast<int64_t>(dst_bytes) * w, RowCount(h), &ds);
            ASSERT_EQ(run(src, ss, dst, ds, w, h), 0);
          }};
}

// Counterpart of PackCase for destinations of 16-bit samples. It needs its own function pointer
// type, and no byte count, since both of its layouts hold four samples a pixel.
template <size_t N>
DriverCase Pack64Case(const char* name, const RowForm<To64RowFn> (&forms)[N],
                      int (*run)(const uint8_t*, int, uint16_t*, int, int, int)) {
  return {name, StepsOf(forms), [run](SweepFrame& f, int w, int h) {
            int ss, ds;
            const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
            // Output<uint16_t> yields a typed pointer, which the driver takes without a cast; the
            // row length is again in samples.
            uint16_t* dst = f.Output<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ds);
            ASSERT_EQ(run(src, ss, dst, ds, w, h), 0);
          }};
}

// The byte count given to PackCase must match the destination layout, as it alone sizes the output
// rows. ARGBToAB30 takes its steps from the ABGRToAR30 table: reading the source with red and blue
// exchanged puts blue in the upper colour field, which is the AB30 order.
std::vector<DriverCase> PackingCases() {
  return {
      PackCase("ARGBToRGB24", kARGBToRGB24RowForms, 3, ARGBToRGB24),
      PackCase("ARGBToRAW", kARGBToRAWRowForms, 3, ARGBToRAW),
      PackCase("ARGBToRGB565", kARGBToRGB565RowForms, 2, ARGBToRGB565),
      PackCase("ARGBToARGB1555", kARGBToARGB1555RowForms, 2, ARGBToARGB1555),
      PackCase("ARGBToARGB4444", kARGBToARGB4444RowForms, 2, ARGBToARGB4444),
      PackCase("ARGBToAR30", kARGBToAR30RowForms, 4, ARGBToAR30),
      PackCase("ARGBToAB30", kABGRToAR30RowForms, 4, ARGBToAB30),
      Pack64Case("ARGBToAR64", kARGBToAR64RowForms, ARGBToAR64),
      Pack64Case("ARGBToAB64", kARGBToAB64RowForms, ARGBToAB64),
  };
}

class PackedRgbDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(PackedRgbDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

// ValuesIn needs one container, so the immediately called lambda appends the packing cases to the
// unpacking ones. ValuesIn copies the elements, which lets the local vector go.
INSTANTIATE_TEST_SUITE_P(Drivers, PackedRgbDriverSweep, ::testing::ValuesIn([] {
                           std::vector<DriverCase> all = Cases();
                           for (DriverCase& c : PackingCases()) all.push_back(c);
                           return all;
                         }()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // The driver's name becomes the test's suffix, so it has to be unique
                           // over both lists and a valid identifier part.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
