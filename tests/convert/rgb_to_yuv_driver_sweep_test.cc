// Driver sweep of the RGB and packed 4:2:2 to I420, J420 and J400 conversions
// (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "convert/packed_rgb_forms.h"
#include "convert/rgb_to_yuv_forms.h"
#include "harness/driver_sweep.h"
#include "tarvex/to_yuv.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Each entry lists the row tables whose steps shape the sweep, then a function that requests one
// source and its output planes and calls the driver. The 4:2:0 entries share one pattern and
// differ in source bytes per pixel, tables and driver.
std::vector<DriverCase> Cases() {
  return {
      {"BGRAToI420", Steps({StepsOf(kBGRAToYRowForms), StepsOf(kBGRAToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         // One stride for the source and one for each plane. The frame fills them as the buffers
         // are requested, so these calls must precede the driver call.
         int ss, dy, du, dv;
         // Widening to 64 bits comes before the multiplication, so 4 x w cannot overflow int at
         // large widths.
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         // Chroma is halved both ways: a U or V sample covers a block of two by two pixels, so
         // both the row length and the row count go through Half.
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         // Each plane is followed by its own stride. Swapping du and dv would still compile, as
         // both are int, so the order needs care when an entry is copied.
         ASSERT_EQ(BGRAToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"ABGRToI420", Steps({StepsOf(kABGRToYRowForms), StepsOf(kABGRToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // ABGR and RGBA sources have the 4-byte pixel of BGRA, so the buffers are the same and
         // the luma and chroma tables are what changes.
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(ABGRToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RGBAToI420", Steps({StepsOf(kRGBAToYRowForms), StepsOf(kRGBAToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(RGBAToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"YUY2ToI420", Steps({StepsOf(kYUY2ToYRowForms), StepsOf(kYUY2ToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // YUY2 holds two pixels in 4 bytes and the pair cannot be split, so the row is counted in
         // pairs, not as 2 x w, which would differ for an odd width.
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(Half(w)), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(YUY2ToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"UYVYToI420", Steps({StepsOf(kUYVYToYRowForms), StepsOf(kUYVYToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // UYVY has the same 4-byte pair with its bytes in another order, so the source is sized
         // in the same way.
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(Half(w)), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(UYVYToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RGB24ToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms), StepsOf(kRGB24ToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // The source has 3 bytes a pixel, and the steps come from three tables: ARGB to luma,
         // ARGB to chroma, and RGB24 to ARGB. A change in the block size of any of them thus
         // reaches the widths of this case.
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(RGB24ToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RAWToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms), StepsOf(kRAWToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // Just the unpacking table differs from the RGB24 entry; the two ARGB tables are shared.
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(RAWToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RGB565ToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms), StepsOf(kRGB565ToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // Two bytes hold a pixel. The pointer is a byte pointer, so the stride is in bytes and
         // not in 16-bit words.
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(RGB565ToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"ARGB1555ToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms), StepsOf(kARGB1555ToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // The source size equals that of RGB565, so a mix-up of the two drivers would not show as
         // a size error; the table, driver and name must be kept in step by hand.
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(ARGB1555ToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"ARGB4444ToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms), StepsOf(kARGB4444ToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // The third 16-bit layout, again with its own unpacking table beside the common ARGB
         // ones.
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(ARGB4444ToI420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RGB24ToJ420", Steps({StepsOf(kARGBToYJRowForms), StepsOf(kARGBToUVJRowForms), StepsOf(kRGB24ToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         // J420 uses the YJ and UVJ tables in place of the Y and UV ones. The plane sizes stay
         // those of I420, since the difference lies in the sample values.
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(RGB24ToJ420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RAWToJ420", Steps({StepsOf(kARGBToYJRowForms), StepsOf(kARGBToUVJRowForms), StepsOf(kRAWToARGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         // The argument order matches the I420 drivers, so just the tables and the driver name set
         // this entry apart from RAWToI420.
         ASSERT_EQ(RAWToJ420(src, ss, y, dy, u, du, v, dv, w, h), 0);
       }},
      {"RGB24ToJ400", StepsOf(kRGB24ToYJRowForms),
       [](SweepFrame& f, int w, int h) {
         // J400 is luma alone, so there is one output and two strides, with no halved planes.
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         // One byte a pixel at full width and height. The steps come from a single table that goes
         // from RGB24 straight to luma, so no ARGB table is listed.
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         ASSERT_EQ(RGB24ToJ400(src, ss, dst, ds, w, h), 0);
       }},
      {"RAWToJ400", StepsOf(kRAWToYJRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         // RAW likewise has a direct luma table of its own, separate from the one for RGB24.
         ASSERT_EQ(RAWToJ400(src, ss, dst, ds, w, h), 0);
       }},
  };
}

class RgbToYuvDriverSweep : public ::testing::TestWithParam<DriverCase> {};

// The test body holds no knowledge of the formats; the plane layout lives in the function of each
// case.
TEST_P(RgbToYuvDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, RgbToYuvDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // The string becomes part of the GoogleTest name, so it must be unique
                           // in this list and free of spaces and punctuation.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
