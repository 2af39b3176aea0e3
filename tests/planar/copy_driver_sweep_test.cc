// Driver sweep of the plane copy, fill and bit-depth entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "harness/driver_sweep.h"
#include "planar/copy_forms.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

std::vector<DriverCase> Cases() {
  return {
      {"CopyPlane", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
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
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ARGBRect(dst, ds * 4, 0, 0, w, h, 0x80FF2010u);
       }},
      {"Convert16To8Plane", StepsOf(kConvert16To8RowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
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
         f.LimitInputBits(10);
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         ConvertToMSBPlane_16(src, ss, dst, ds, w, h, 10);
       }},
      {"ConvertToLSBPlane_16", StepsOf(kDivideRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint16_t* src = f.Input<uint16_t>(w, RowCount(h), &ss);
         uint16_t* dst = f.Output<uint16_t>(w, RowCount(h), &ds);
         ConvertToLSBPlane_16(src, ss, dst, ds, w, h, 10);
       }},
      {"I420Copy", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, du, dv;
         const uint8_t* y = f.Input(w, RowCount(h), &sy);
         const uint8_t* u = f.Input(Half(w), Half(RowCount(h)), &su);
         const uint8_t* v = f.Input(Half(w), Half(RowCount(h)), &sv);
         uint8_t* oy = f.Output(w, RowCount(h), &dy);
         uint8_t* ou = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* ov = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(I420Copy(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"I010ToI420", StepsOf(kConvert16To8RowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, du, dv;
         f.LimitInputBits(10);
         const uint16_t* y = f.Input<uint16_t>(w, RowCount(h), &sy);
         const uint16_t* u = f.Input<uint16_t>(Half(w), Half(RowCount(h)), &su);
         const uint16_t* v = f.Input<uint16_t>(Half(w), Half(RowCount(h)), &sv);
         uint8_t* oy = f.Output(w, RowCount(h), &dy);
         uint8_t* ou = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* ov = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(I010ToI420(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
  };
}

class CopyDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(CopyDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, CopyDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
