// Driver sweep of the mirror, transpose and rotation entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "harness/driver_sweep.h"
#include "planar/copy_forms.h"
#include "planar/split_merge_forms.h"
#include "rotate/rotate_forms.h"
#include "tarvex/rotate.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// One plane turned by `mode`: the destination of a 90 or 270 turn is |h| wide and w tall.
DriverCase RotateCase(const char* name, int mode) {
  // A half turn reverses rows and pixels, so it is listed with the mirror and copy rows; the other
  // modes work through the transposes. The list picks the widths to sweep and does not choose the
  // code that RotatePlane runs.
  return {name,
          mode == 180 ? Steps({StepsOf(kMirrorRowForms), StepsOf(kCopyRowForms)})
                      : StepsOf(kTransposeWx8Forms),
          [mode](SweepFrame& f, int w, int h) {
            int ss, ds;
            // A quarter turn exchanges the sides of the image, so the destination's size depends
            // on the mode as well as on w and h.
            const bool swap = mode == 90 || mode == 270;
            // Buffers are sized by the row count, while the signed h goes to the call below, so a
            // negative height is exercised without giving a buffer a negative size.
            const uint8_t* src = f.Input(w, RowCount(h), &ss);
            // With w = 5 and h = -3, a quarter turn needs 3 bytes a row and 5 rows; a half turn
            // needs 5 bytes a row and 3 rows.
            uint8_t* dst = f.Output(swap ? RowCount(h) : w, swap ? w : RowCount(h), &ds);
            // ASSERT_EQ returns from the enclosing function, here just the lambda, which must
            // therefore return void.
            ASSERT_EQ(RotatePlane(src, ss, dst, ds, w, h, mode), 0);
          }};
}

// A three-plane image turned by `mode`: each plane turns on its own, so the chroma planes exchange
// their own halved sides, not the luma's.
DriverCase I420RotateCase(const char* name, int mode) {
  return {name,
          mode == 180 ? Steps({StepsOf(kMirrorRowForms), StepsOf(kCopyRowForms)})
                      : StepsOf(kTransposeWx8Forms),
          [mode](SweepFrame& f, int w, int h) {
            const bool swap = mode == 90 || mode == 270;
            // The chroma height is halved from the row count, not from the signed h, so it stays
            // positive when h is negative.
            const int rows = RowCount(h), cw = Half(w), ch = Half(rows);
            int sy, su, sv, dy, du, dv;
            const uint8_t* y = f.Input(w, rows, &sy);
            const uint8_t* u = f.Input(cw, ch, &su);
            const uint8_t* v = f.Input(cw, ch, &sv);
            uint8_t* oy = f.Output(swap ? rows : w, swap ? w : rows, &dy);
            // After a quarter turn a chroma plane is ch wide and cw tall.
            uint8_t* ou = f.Output(swap ? ch : cw, swap ? cw : ch, &du);
            uint8_t* ov = f.Output(swap ? ch : cw, swap ? cw : ch, &dv);
            ASSERT_EQ(I420Rotate(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h, mode), 0);
          }};
}

// Turns the luma as one plane, and splits the interleaved chroma into U and V while turning it.
// One joined list of steps serves whichever mode is given, since luma and chroma go through
// different rows.
DriverCase NV12RotateCase(const char* name, int mode) {
  return {name,
          Steps({StepsOf(kMirrorRowForms), StepsOf(kTransposeWx8Forms),
                 StepsOf(kMirrorSplitUVRowForms), StepsOf(kSplitUVRowForms)}),
          [mode](SweepFrame& f, int w, int h) {
            const bool swap = mode == 90 || mode == 270;
            const int rows = RowCount(h), cw = Half(w), ch = Half(rows);
            int sy, suv, dy, du, dv;
            const uint8_t* y = f.Input(w, rows, &sy);
            // A chroma row holds cw pairs of two bytes, while each output plane below takes a
            // single byte from a pair.
            const uint8_t* uv = f.Input(2 * cw, ch, &suv);
            uint8_t* oy = f.Output(swap ? rows : w, swap ? w : rows, &dy);
            uint8_t* ou = f.Output(swap ? ch : cw, swap ? cw : ch, &du);
            uint8_t* ov = f.Output(swap ? ch : cw, swap ? cw : ch, &dv);
            ASSERT_EQ(NV12ToI420Rotate(y, sy, uv, suv, oy, dy, ou, du, ov, dv, w, h, mode), 0);
          }};
}

// Builds the case for a mirror of one plane of interleaved pixels. The entry points passed in
// share a signature, so they differ here only in the table of forms and the bytes per pixel; N is
// deduced from the table.
template <size_t N>
DriverCase MirrorCase(const char* name, const RowForm<MirrorRowFn> (&forms)[N], int bpp,
                      int (*run)(const uint8_t*, int, uint8_t*, int, int, int)) {
  // `bpp` and `run` are captured by value because the stored case outlives this call.
  return {name, StepsOf(forms), [bpp, run](SweepFrame& f, int w, int h) {
            int ss, ds;
            // The width is widened before multiplying, so the row's byte count is worked out in 64
            // bits instead of overflowing an int.
            const uint8_t* src = f.Input(static_cast<int64_t>(w) * bpp, RowCount(h), &ss);
            uint8_t* dst = f.Output(static_cast<int64_t>(w) * bpp, RowCount(h), &ds);
            ASSERT_EQ(run(src, ss, dst, ds, w, h), 0);
          }};
}

// An ARGB image turned by `mode`; a 90 or 270 turn's destination is |h| pixels wide, w tall.
DriverCase ARGBRotateCase(const char* name, int mode) {
  // Mode 0 is a plain copy and so is listed with the copy rows alone; a half turn adds the mirror,
  // and the quarter turns use the four-byte transposes.
  return {name,
          mode == 180 ? Steps({StepsOf(kARGBMirrorRowForms), StepsOf(kCopyRowForms)})
                      : mode == 0 ? StepsOf(kCopyRowForms) : StepsOf(kTransposeARGBWx8Forms),
          [mode](SweepFrame& f, int w, int h) {
            int ss, ds;
            const bool swap = mode == 90 || mode == 270;
            const int rows = RowCount(h);
            // Row sizes are in bytes but the sides swap in pixels, so the factor of 4 is applied
            // after the swap. With w = 5 and three rows, the source is 20 bytes by 3 rows and a
            // quarter turn's destination is 12 bytes by 5 rows.
            const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), rows, &ss);
            uint8_t* dst =
                f.Output(4 * static_cast<int64_t>(swap ? rows : w), swap ? w : rows, &ds);
            ASSERT_EQ(ARGBRotate(src, ss, dst, ds, w, h, mode), 0);
          }};
}

// The public entry points. Names here must also differ from those in BuildingBlockCases, because
// both lists end up in one suite.
std::vector<DriverCase> Cases() {
  return {
      ARGBRotateCase("ARGBRotate0", 0),
      ARGBRotateCase("ARGBRotate90", 90),
      ARGBRotateCase("ARGBRotate180", 180),
      ARGBRotateCase("ARGBRotate270", 270),
      MirrorCase("I400Mirror", kMirrorRowForms, 1, I400Mirror),
      MirrorCase("ARGBMirror", kARGBMirrorRowForms, 4, ARGBMirror),
      MirrorCase("RGB24Mirror", kRGB24MirrorRowForms, 3, RGB24Mirror),
      {"I420Mirror", StepsOf(kMirrorRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* u = f.Input(Half(w), Half(rows), &su);
         const uint8_t* v = f.Input(Half(w), Half(rows), &sv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(Half(w), Half(rows), &du);
         uint8_t* ov = f.Output(Half(w), Half(rows), &dv);
         ASSERT_EQ(I420Mirror(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"NV12Mirror", Steps({StepsOf(kMirrorRowForms), StepsOf(kMirrorUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, duv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         // Halving comes before doubling, so that a row always holds whole UV pairs, even at an
         // odd width.
         const uint8_t* uv = f.Input(2 * Half(w), Half(rows), &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(NV12Mirror(y, sy, uv, suv, oy, dy, ouv, duv, w, h), 0);
       }},
      RotateCase("RotatePlane90", 90),
      RotateCase("RotatePlane180", 180),
      RotateCase("RotatePlane270", 270),
      {"SplitRotateUV180", StepsOf(kMirrorSplitUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, du, dv;
         // Here w counts UV pairs, not bytes: the source row is 2 * w bytes and each output row is
         // w bytes.
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* u = f.Output(w, RowCount(h), &du);
         uint8_t* v = f.Output(w, RowCount(h), &dv);
         ASSERT_EQ(SplitRotateUV(src, ss, u, du, v, dv, w, h, 180), 0);
       }},
      {"SplitRotateUV90", StepsOf(kTransposeUVWx8Forms),
       [](SweepFrame& f, int w, int h) {
         int ss, du, dv;
         const int rows = RowCount(h);
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), rows, &ss);
         // Both outputs take the turned size, one byte per pair: as wide as the source has rows,
         // and w rows tall.
         uint8_t* u = f.Output(rows, w, &du);
         uint8_t* v = f.Output(rows, w, &dv);
         ASSERT_EQ(SplitRotateUV(src, ss, u, du, v, dv, w, h, 90), 0);
       }},
      I420RotateCase("I420Rotate90", 90),
      I420RotateCase("I420Rotate180", 180),
      NV12RotateCase("NV12ToI420Rotate90", 90),
      NV12RotateCase("NV12ToI420Rotate180", 180),
      NV12RotateCase("NV12ToI420Rotate270", 270),
      {"Android420ToI420Rotate180", Steps({StepsOf(kMirrorRowForms),
                                           StepsOf(kMirrorSplitUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, du, dv;
         const int rows = RowCount(h), cw = Half(w), ch = Half(rows);
         const uint8_t* y = f.Input(w, rows, &sy);
         // The chroma has V first. U is therefore passed as vu + 1 and V as vu, both with the same
         // row stride and a pixel stride of 2.
         const uint8_t* vu = f.Input(2 * cw, ch, &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(cw, ch, &du);
         uint8_t* ov = f.Output(cw, ch, &dv);
         ASSERT_EQ(Android420ToI420Rotate(y, sy, vu + 1, suv, vu, suv, 2, oy, dy, ou, du, ov, dv,
                                          w, h, 180),
                   0);
       }},
  };
}

// The building blocks, called directly. The transposes and turns take positive heights only: a
// negative sweep height runs them on its magnitude.
template <void (*Turn)(const uint8_t*, int, uint8_t*, int, int, int)>
DriverCase TurnCase(const char* name, bool swap, std::vector<int> steps) {
  // Turn is a template argument, so the lambda needs to capture only `swap`, and each
  // instantiation calls its function directly.
  DriverCase c{name, std::move(steps), [swap](SweepFrame& f, int w, int signed_h) {
                 const int h = RowCount(signed_h);
                 int ss, ds;
                 const uint8_t* src = f.Input(w, h, &ss);
                 uint8_t* dst = f.Output(swap ? h : w, swap ? w : h, &ds);
                 // Turn returns nothing, so there is no status to assert; only the output can show
                 // a mistake.
                 Turn(src, ss, dst, ds, w, h);
               }};
  // These heights replace the case's own list. They sit around the eight-row strips: 7 falls just
  // short of one, 8 fills it, 9 leaves one row over, and 17 is two strips and one row.
  c.heights = {1, 2, 3, 7, 8, 9, 17};
  return c;
}

std::vector<DriverCase> BuildingBlockCases() {
  const std::vector<int> half_turn = Steps({StepsOf(kMirrorRowForms), StepsOf(kCopyRowForms)});
  return {
      {"MirrorPlane", StepsOf(kMirrorRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(w, RowCount(h), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         // Unlike the cases built by TurnCase, this one passes the signed h on, so a negative
         // height reaches MirrorPlane itself.
         MirrorPlane(src, ss, dst, ds, w, h);
       }},
      {"MirrorUVPlane", StepsOf(kMirrorUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(2 * static_cast<int64_t>(w), RowCount(h), &ds);
         // The width passed is in pairs, half the byte width of the planes above.
         MirrorUVPlane(src, ss, dst, ds, w, h);
       }},
      TurnCase<TransposePlane>("TransposePlane", true, StepsOf(kTransposeWx8Forms)),
      TurnCase<RotatePlane90>("RotatePlane90_Direct", true, StepsOf(kTransposeWx8Forms)),
      TurnCase<RotatePlane180>("RotatePlane180_Direct", false, half_turn),
      TurnCase<RotatePlane270>("RotatePlane270_Direct", true, StepsOf(kTransposeWx8Forms)),
      I420RotateCase("I420Rotate270", 270),
      {"I444Rotate90", StepsOf(kTransposeWx8Forms),
       [](SweepFrame& f, int w, int h) {
         const int rows = RowCount(h);
         // I444 chroma has the luma's full size, so the three planes can share one set of
         // dimensions and be made in a loop.
         int s[3], d[3];
         const uint8_t* in[3];
         uint8_t* out[3];
         for (int i = 0; i < 3; ++i) in[i] = f.Input(w, rows, &s[i]);
         for (int i = 0; i < 3; ++i) out[i] = f.Output(rows, w, &d[i]);
         ASSERT_EQ(I444Rotate(in[0], s[0], in[1], s[1], in[2], s[2], out[0], d[0], out[1], d[1],
                              out[2], d[2], w, h, 90),
                   0);
       }},
      {"Android420ToI420", Steps({StepsOf(kCopyRowForms), StepsOf(kSplitUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         // Two calls share this frame: one with interleaved chroma at pixel stride 2, the other
         // with separate planes at pixel stride 1.
         int sy, suv, su, sv, dy, du, dv, ey, eu, ev;
         const int rows = RowCount(h), cw = Half(w), ch = Half(rows);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* uv = f.Input(2 * cw, ch, &suv);
         const uint8_t* u = f.Input(cw, ch, &su);
         const uint8_t* v = f.Input(cw, ch, &sv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(cw, ch, &du);
         uint8_t* ov = f.Output(cw, ch, &dv);
         ASSERT_EQ(Android420ToI420(y, sy, uv, suv, uv + 1, suv, 2, oy, dy, ou, du, ov, dv, w, h),
                   0);
         // The second call gets outputs of its own, so that it cannot overwrite what the first one
         // wrote before that is compared.
         uint8_t* py = f.Output(w, rows, &ey);
         uint8_t* pu = f.Output(cw, ch, &eu);
         uint8_t* pv = f.Output(cw, ch, &ev);
         ASSERT_EQ(Android420ToI420(y, sy, u, su, v, sv, 1, py, ey, pu, eu, pv, ev, w, h), 0);
       }},
  };
}

class RotateDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(RotateDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

// The lambda is called on the spot to join the two lists, since ValuesIn takes a single container.
INSTANTIATE_TEST_SUITE_P(Drivers, RotateDriverSweep, ::testing::ValuesIn([] {
                           std::vector<DriverCase> all = Cases();
                           for (DriverCase& c : BuildingBlockCases()) all.push_back(c);
                           return all;
                         }()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // GoogleTest needs parameter names that are unique in the suite and
                           // made of letters, digits and underscores, so the case names must keep
                           // to that.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
