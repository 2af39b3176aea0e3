// Driver sweep of the ARGB alpha entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "harness/driver_sweep.h"
#include "planar/alpha_forms.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using OneSource = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

// An entry point of one source plane and one destination plane, `in_bytes` and `out_bytes` a
// pixel (strides in bytes).
DriverCase Unary(const char* name, std::vector<int> steps, OneSource entry, int in_bytes,
                 int out_bytes, int tolerance = 0) {
  // The lambda outlives this call, so it captures the entry point and both pixel sizes by value.
  // The frame and the size arrive later, when the sweep runs the case.
  DriverCase c{name, std::move(steps), [=](SweepFrame& f, int w, int h) {
                 int ss, ds;
                 // The stride comes back in pixels and is multiplied by the pixel size for the
                 // entry point. Planes are sized with RowCount(h), while the entry point receives
                 // h itself.
                 const uint8_t* src = f.Input(w, RowCount(h), &ss, in_bytes);
                 uint8_t* dst = f.Output(w, RowCount(h), &ds, out_bytes);
                 ASSERT_EQ(entry(src, ss * in_bytes, dst, ds * out_bytes, w, h), 0);
               }};
  // Zero asks for exact equality. ARGBUnattenuate is the one case in the list that passes 1.
  c.tolerance = tolerance;
  return c;
}

// Works on its own copy of the list, so the caller's steps stay as they were. A chroma step of 16
// becomes 32, the luma width at which a half-wide row fills one step.
std::vector<int> Twice(std::vector<int> steps) {
  for (int& s : steps) s *= 2;
  return steps;
}

std::vector<DriverCase> Cases() {
  return {
      Unary("ARGBAttenuate", StepsOf(kARGBAttenuateRowForms), ARGBAttenuate, 4, 4),
      // The x86 kernels round up by one for some (colour, alpha) pairs.
      Unary("ARGBUnattenuate", StepsOf(kARGBUnattenuateRowForms), ARGBUnattenuate, 4, 4, 1),
      Unary("ARGBCopyAlpha", StepsOf(kARGBCopyAlphaRowForms), ARGBCopyAlpha, 4, 4),
      Unary("ARGBExtractAlpha", StepsOf(kARGBExtractAlphaRowForms), ARGBExtractAlpha, 4, 1),
      Unary("ARGBCopyYToAlpha", StepsOf(kARGBCopyYToAlphaRowForms), ARGBCopyYToAlpha, 1, 4),
      // The SSSE3 kernel blends four pixels at a time and the NEON one 16, then single ones.
      {"ARGBBlend", {4, 16},
       [](SweepFrame& f, int w, int h) {
         int s0, s1, ds;
         const uint8_t* fg = f.Input(w, RowCount(h), &s0, 4);
         const uint8_t* bg = f.Input(w, RowCount(h), &s1, 4);
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         ASSERT_EQ(ARGBBlend(fg, s0 * 4, bg, s1 * 4, dst, ds * 4, w, h), 0);
       }},
      {"BlendPlane", StepsOf(kBlendPlaneRowForms),
       [](SweepFrame& f, int w, int h) {
         int s0, s1, sa, ds;
         const uint8_t* y0 = f.Input(w, RowCount(h), &s0);
         const uint8_t* y1 = f.Input(w, RowCount(h), &s1);
         const uint8_t* a = f.Input(w, RowCount(h), &sa);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         ASSERT_EQ(BlendPlane(y0, s0, y1, s1, a, sa, dst, ds, w, h), 0);
       }},
      // Chroma rows are half wide: twice each chroma step in luma pixels.
      {"I420Blend",
       Steps({StepsOf(kBlendPlaneRowForms),
              Twice(Steps({StepsOf(kBlendPlaneRowForms), StepsOf(kAlphaBoxRowForms)}))}),
       [](SweepFrame& f, int w, int h) {
         const int rows = RowCount(h), cw = Half(w), ch = Half(rows);
         int sy0, su0, sv0, sy1, su1, sv1, sa, dy, du, dv;
         const uint8_t* y0 = f.Input(w, rows, &sy0);
         const uint8_t* u0 = f.Input(cw, ch, &su0);
         const uint8_t* v0 = f.Input(cw, ch, &sv0);
         const uint8_t* y1 = f.Input(w, rows, &sy1);
         const uint8_t* u1 = f.Input(cw, ch, &su1);
         const uint8_t* v1 = f.Input(cw, ch, &sv1);
         const uint8_t* a = f.Input(w, rows, &sa);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(cw, ch, &du);
         uint8_t* ov = f.Output(cw, ch, &dv);
         ASSERT_EQ(I420Blend(y0, sy0, u0, su0, v0, sv0, y1, sy1, u1, su1, v1, sv1, a, sa, oy, dy,
                             ou, du, ov, dv, w, h),
                   0);
       }},
  };
}

// A named suite of its own, as TEST_P and the instantiation below must refer to the same class.
class AlphaDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(AlphaDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, AlphaDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // The case name becomes part of the test name, so it must be unique in
                           // the list and made of letters, digits and underscores.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
