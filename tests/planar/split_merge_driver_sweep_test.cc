// Driver sweep of the split, merge, tiled-plane and layout entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include "convert/rgb_to_yuv_forms.h"
#include "convert/to_rgb_packed_forms.h"
#include "harness/driver_sweep.h"
#include "planar/copy_forms.h"
#include "planar/split_merge_forms.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_up2_forms.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Lists the plane drivers as DriverCase entries and runs them through one parameterised test. An
// entry holds a name, the steps of the row kernels its driver reaches, and a lambda that takes
// planes from the SweepFrame and calls the driver. The sweep supplies width and height. Planes are
// sized by RowCount(h), since the height may be negative, but the driver gets the signed h and
// does its own flip. Four list builders cover different families, and their results are joined
// where the suite is instantiated. Round, used for tiled planes, raises a size to a multiple: 17
// to 16 gives 32.
int Round(int n, int to) { return (n + to - 1) / to * to; }

// Cases for splitting, merging and detiling. The steps of a case must come from the tables of the
// kernels its driver uses, because the sweep gets its knowledge of the vector widths from them.
std::vector<DriverCase> SplitMergeCases() {
  return {
      {"SplitUVPlane", StepsOf(kSplitUVRowForms),
       [](SweepFrame& f, int w, int h) {
         // These are filled in by Input and Output, so the planes must be taken before the driver
         // is called with their strides.
         int ss, du, dv;
         // The product is formed in 64 bits, so a wide row cannot overflow int before the frame
         // sees its size.
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* u = f.Output(w, RowCount(h), &du);
         uint8_t* v = f.Output(w, RowCount(h), &dv);
         // The width counts UV pairs, not bytes: a source row has 2 * w bytes and each output row
         // w.
         SplitUVPlane(src, ss, u, du, v, dv, w, h);
       }},
      {"MergeUVPlane", StepsOf(kMergeUVRowForms),
       [](SweepFrame& f, int w, int h) {
         // The two sources have strides of their own, so a driver that used one stride for both
         // planes would read wrong rows.
         int su, sv, ds;
         const uint8_t* u = f.Input(w, RowCount(h), &su);
         const uint8_t* v = f.Input(w, RowCount(h), &sv);
         uint8_t* dst = f.Output(2 * static_cast<int64_t>(w), RowCount(h), &ds);
         MergeUVPlane(u, su, v, sv, dst, ds, w, h);
       }},
      {"SplitUVPlane_16", StepsOf(kSplitUVRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int ss, du, dv;
         // For 16-bit planes the frame is given the element type, and row sizes are counted in
         // samples, not bytes.
         const uint16_t* src = f.Input<uint16_t>(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint16_t* u = f.Output<uint16_t>(w, RowCount(h), &du);
         uint16_t* v = f.Output<uint16_t>(w, RowCount(h), &dv);
         // The last argument is the bit depth: 10 here and 12 in the merge below, so the pair does
         // not rest on a single shift.
         SplitUVPlane_16(src, ss, u, du, v, dv, w, h, 10);
       }},
      {"MergeUVPlane_16", StepsOf(kMergeUVRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int su, sv, ds;
         const uint16_t* u = f.Input<uint16_t>(w, RowCount(h), &su);
         const uint16_t* v = f.Input<uint16_t>(w, RowCount(h), &sv);
         uint16_t* dst = f.Output<uint16_t>(2 * static_cast<int64_t>(w), RowCount(h), &ds);
         MergeUVPlane_16(u, su, v, sv, dst, ds, w, h, 12);
       }},
      {"SwapUVPlane", StepsOf(kSwapUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         const uint8_t* src = f.Input(2 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* dst = f.Output(2 * static_cast<int64_t>(w), RowCount(h), &ds);
         // Source and destination have the same shape, as a swap changes the order inside a pair
         // and not the amount of data.
         SwapUVPlane(src, ss, dst, ds, w, h);
       }},
      {"HalfMergeUVPlane", StepsOf(kHalfMergeUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int su, sv, ds;
         const uint8_t* u = f.Input(w, RowCount(h), &su);
         const uint8_t* v = f.Input(w, RowCount(h), &sv);
         // One output pair stands for a 2 x 2 block of each source, so the output has half the
         // rows and Half(w) pairs to a row.
         uint8_t* dst = f.Output(2 * Half(w), Half(RowCount(h)), &ds);
         HalfMergeUVPlane(u, su, v, sv, dst, ds, w, h);
       }},
      {"SplitRGBPlane", StepsOf(kSplitRGBRowForms),
       [](SweepFrame& f, int w, int h) {
         // One stride for the packed source and one for each of the three planes it is split into.
         int ss, d0, d1, d2;
         const uint8_t* src = f.Input(3 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* r = f.Output(w, RowCount(h), &d0);
         uint8_t* g = f.Output(w, RowCount(h), &d1);
         uint8_t* b = f.Output(w, RowCount(h), &d2);
         SplitRGBPlane(src, ss, r, d0, g, d1, b, d2, w, h);
       }},
      {"MergeRGBPlane", StepsOf(kMergeRGBRowForms),
       [](SweepFrame& f, int w, int h) {
         int s0, s1, s2, ds;
         const uint8_t* r = f.Input(w, RowCount(h), &s0);
         const uint8_t* g = f.Input(w, RowCount(h), &s1);
         const uint8_t* b = f.Input(w, RowCount(h), &s2);
         uint8_t* dst = f.Output(3 * static_cast<int64_t>(w), RowCount(h), &ds);
         // The order of planes is the same as in the split case above: r, g, b, each followed by
         // its stride.
         MergeRGBPlane(r, s0, g, s1, b, s2, dst, ds, w, h);
       }},
      {"SplitARGBPlane", Steps({StepsOf(kSplitARGBRowForms), StepsOf(kSplitXRGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         // The d strides belong to the run with an alpha plane and the e strides to the run
         // without one.
         int ss, d0, d1, d2, d3, e0, e1, e2;
         const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), RowCount(h), &ss);
         uint8_t* r = f.Output(w, RowCount(h), &d0);
         uint8_t* g = f.Output(w, RowCount(h), &d1);
         uint8_t* b = f.Output(w, RowCount(h), &d2);
         uint8_t* a = f.Output(w, RowCount(h), &d3);
         SplitARGBPlane(src, ss, r, d0, g, d1, b, d2, a, d3, w, h);
         // The second run gets planes of its own, so the output of the first is left to be
         // compared.
         uint8_t* r2 = f.Output(w, RowCount(h), &e0);
         uint8_t* g2 = f.Output(w, RowCount(h), &e1);
         uint8_t* b2 = f.Output(w, RowCount(h), &e2);
         // A null alpha plane with stride 0 chooses the kernels that drop alpha. That is why the
         // steps of this case join two tables.
         SplitARGBPlane(src, ss, r2, e0, g2, e1, b2, e2, nullptr, 0, w, h);
       }},
      {"MergeARGBPlane", Steps({StepsOf(kMergeARGBRowForms), StepsOf(kMergeXRGBRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int s0, s1, s2, s3, ds, es;
         const uint8_t* r = f.Input(w, RowCount(h), &s0);
         const uint8_t* g = f.Input(w, RowCount(h), &s1);
         const uint8_t* b = f.Input(w, RowCount(h), &s2);
         const uint8_t* a = f.Input(w, RowCount(h), &s3);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         MergeARGBPlane(r, s0, g, s1, b, s2, a, s3, dst, ds, w, h);
         // Again a separate output, since both runs write the full four bytes per pixel and the
         // second would hide the first.
         uint8_t* opaque = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &es);
         // Without an alpha source the driver has to fill alpha by itself, which is the second
         // table in this case's steps.
         MergeARGBPlane(r, s0, g, s1, b, s2, nullptr, 0, opaque, es, w, h);
       }},
      {"MergeXR30Plane", StepsOf(kMergeXR30RowForms),
       [](SweepFrame& f, int w, int h) {
         int s0, s1, s2, ds;
         const uint16_t* r = f.Input<uint16_t>(w, RowCount(h), &s0);
         const uint16_t* g = f.Input<uint16_t>(w, RowCount(h), &s1);
         const uint16_t* b = f.Input<uint16_t>(w, RowCount(h), &s2);
         // The trailing 4 makes the frame count this plane in four-byte pixels. The stride comes
         // back in the same unit and is multiplied by 4 for the driver, which wants bytes.
         uint8_t* dst = f.Output(w, RowCount(h), &ds, 4);
         MergeXR30Plane(r, s0, g, s1, b, s2, dst, 4 * ds, w, h, 12);
       }},
      {"MergeAR64Plane", Steps({StepsOf(kMergeAR64RowForms), StepsOf(kMergeXR64RowForms)}),
       [](SweepFrame& f, int w, int h) {
         int s0, s1, s2, s3, ds, es;
         const uint16_t* r = f.Input<uint16_t>(w, RowCount(h), &s0);
         const uint16_t* g = f.Input<uint16_t>(w, RowCount(h), &s1);
         const uint16_t* b = f.Input<uint16_t>(w, RowCount(h), &s2);
         const uint16_t* a = f.Input<uint16_t>(w, RowCount(h), &s3);
         // Four 16-bit samples per pixel; the stride stays in samples and goes to the driver as it
         // is.
         uint16_t* dst = f.Output<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         MergeAR64Plane(r, s0, g, s1, b, s2, a, s3, dst, ds, w, h, 10);
         uint16_t* opaque = f.Output<uint16_t>(4 * static_cast<int64_t>(w), RowCount(h), &es);
         // The run without alpha uses the same depth of 10, so the missing plane is the one
         // difference between the two calls.
         MergeAR64Plane(r, s0, g, s1, b, s2, nullptr, 0, opaque, es, w, h, 10);
       }},
      {"MergeARGB16To8Plane",
       Steps({StepsOf(kMergeARGB16To8RowForms), StepsOf(kMergeXRGB16To8RowForms)}),
       [](SweepFrame& f, int w, int h) {
         int s0, s1, s2, s3, ds, es;
         const uint16_t* r = f.Input<uint16_t>(w, RowCount(h), &s0);
         const uint16_t* g = f.Input<uint16_t>(w, RowCount(h), &s1);
         const uint16_t* b = f.Input<uint16_t>(w, RowCount(h), &s2);
         const uint16_t* a = f.Input<uint16_t>(w, RowCount(h), &s3);
         uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &ds);
         // The two runs differ in depth as well: 8 with alpha, 10 without, so the narrowing is
         // tried with two shifts in one case.
         MergeARGB16To8Plane(r, s0, g, s1, b, s2, a, s3, dst, ds, w, h, 8);
         uint8_t* opaque = f.Output(4 * static_cast<int64_t>(w), RowCount(h), &es);
         MergeARGB16To8Plane(r, s0, g, s1, b, s2, nullptr, 0, opaque, es, w, h, 10);
       }},
      // Tiled sources: the detile stride is the tiled row width (the frame's stride may be
      // padded beyond it), rows filled to whole tiles.
      {"DetilePlane", StepsOf(kDetileRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, ds;
         // Tiles here are 16 bytes wide and 8 rows high. A plane of 17 x 9 is stored as 32 x 16,
         // and the driver may read whole tiles up to that size.
         const uint8_t* src = f.Input(Round(w, 16), Round(RowCount(h), 8), &ss);
         uint8_t* dst = f.Output(w, RowCount(h), &ds);
         // The final 8 is the tile height and must agree with the rounding of the rows above, or
         // the driver would look for tiles beyond the plane.
         DetilePlane(src, Round(w, 16), dst, ds, w, h, 8);
       }},
      {"MM21ToI420", Steps({StepsOf(kDetileRowForms), StepsOf(kDetileSplitUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, du, dv;
         // cb is the bytes in one interleaved chroma row, made even so that U and V pair up. A
         // width of 5 gives cb = 6, three bytes for each of them.
         const int rows = RowCount(h), cb = Round(w, 2), ch = Half(rows);
         // Luma tiles are 16 x 32 and chroma tiles 16 x 16, so the two planes are rounded to
         // different row multiples.
         const uint8_t* y = f.Input(Round(w, 16), Round(rows, 32), &sy);
         const uint8_t* uv = f.Input(Round(cb, 16), Round(ch, 16), &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         // Half of the interleaved row goes to each plane; the division is exact because cb is
         // even.
         uint8_t* ou = f.Output(cb / 2, ch, &du);
         uint8_t* ov = f.Output(cb / 2, ch, &dv);
         // The googletest ASSERT macros return from the function they stand in without a value, so
         // they fit in these lambdas, which return nothing.
         ASSERT_EQ(MM21ToI420(y, Round(w, 16), uv, Round(cb, 16), oy, dy, ou, du, ov, dv, w, h),
                   0);
       }},
      {"MM21ToNV12", StepsOf(kDetileRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, duv;
         const int rows = RowCount(h), cb = Round(w, 2), ch = Half(rows);
         const uint8_t* y = f.Input(Round(w, 16), Round(rows, 32), &sy);
         const uint8_t* uv = f.Input(Round(cb, 16), Round(ch, 16), &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         // NV12 keeps U and V interleaved, so chroma is detiled as plain bytes over the whole cb
         // and no splitting kernel is in the steps.
         uint8_t* ouv = f.Output(cb, ch, &duv);
         ASSERT_EQ(MM21ToNV12(y, Round(w, 16), uv, Round(cb, 16), oy, dy, ouv, duv, w, h), 0);
       }},
  };
}

// Conversions between whole image layouts. Their status is compared with 0, so a refused size
// fails the case at once and not through a later difference in the planes.
std::vector<DriverCase> LayoutCases() {
  return {
      {"NV12ToI420", Steps({StepsOf(kCopyRowForms), StepsOf(kSplitUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         // The interleaved plane is sized as twice Half(w) and not as w, so that it holds complete
         // pairs at an odd width.
         const uint8_t* uv = f.Input(2 * Half(w), Half(rows), &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(Half(w), Half(rows), &du);
         uint8_t* ov = f.Output(Half(w), Half(rows), &dv);
         ASSERT_EQ(NV12ToI420(y, sy, uv, suv, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"NV21ToNV12", Steps({StepsOf(kCopyRowForms), StepsOf(kSwapUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int sy, svu, dy, duv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* vu = f.Input(2 * Half(w), Half(rows), &svu);
         uint8_t* oy = f.Output(w, rows, &dy);
         // Both chroma planes have one size, as this conversion swaps the bytes of each pair and
         // copies luma.
         uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(NV21ToNV12(y, sy, vu, svu, oy, dy, ouv, duv, w, h), 0);
       }},
      {"NV12Copy", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         // A plain copy of two planes, so the copy kernels alone decide the steps.
         int sy, suv, dy, duv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* uv = f.Input(2 * Half(w), Half(rows), &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(NV12Copy(y, sy, uv, suv, oy, dy, ouv, duv, w, h), 0);
       }},
      {"I444ToNV12", Steps({StepsOf(kCopyRowForms), StepsOf(kHalfMergeUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, duv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         // 4:4:4 chroma has a sample for each pixel, hence full width and full rows, while the
         // output pairs are halved both ways.
         const uint8_t* u = f.Input(w, rows, &su);
         const uint8_t* v = f.Input(w, rows, &sv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(I444ToNV12(y, sy, u, su, v, sv, oy, dy, ouv, duv, w, h), 0);
       }},
      {"YUY2ToNV12", Steps({StepsOf(kSplitUVRowForms), StepsOf(kInterpolateRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, duv;
         const int rows = RowCount(h);
         // Four bytes carry two pixels: two luma samples and one U and V. A width of 6 takes 12
         // bytes.
         const uint8_t* src = f.Input(4 * Half(w), rows, &ss);
         uint8_t* oy = f.Output(w, rows, &dy);
         // The source has chroma on each row and NV12 on every second one, so rows are combined in
         // pairs. That is where the interpolation kernels in the steps come in.
         uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(YUY2ToNV12(src, ss, oy, dy, ouv, duv, w, h), 0);
       }},
      {"UYVYToNV12", Steps({StepsOf(kSplitUVRowForms), StepsOf(kInterpolateRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, duv;
         const int rows = RowCount(h);
         // UYVY has the same four-byte groups as YUY2 with luma and chroma bytes exchanged, so the
         // sizes match the case above.
         const uint8_t* src = f.Input(4 * Half(w), rows, &ss);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(UYVYToNV12(src, ss, oy, dy, ouv, duv, w, h), 0);
       }},
      {"YUY2ToI422", Steps({StepsOf(kYUY2ToYRowForms), StepsOf(kYUY2ToUV422RowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* src = f.Input(4 * Half(w), rows, &ss);
         uint8_t* oy = f.Output(w, rows, &dy);
         // 4:2:2 to 4:2:2: chroma is halved across but keeps all its rows, so no interpolation
         // between rows is needed.
         uint8_t* ou = f.Output(Half(w), rows, &du);
         uint8_t* ov = f.Output(Half(w), rows, &dv);
         ASSERT_EQ(YUY2ToI422(src, ss, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"UYVYToI422", Steps({StepsOf(kUYVYToYRowForms), StepsOf(kUYVYToUV422RowForms)}),
       [](SweepFrame& f, int w, int h) {
         // The same planes as for YUY2; the kernels come from the UYVY tables because luma sits on
         // the odd bytes.
         int ss, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* src = f.Input(4 * Half(w), rows, &ss);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(Half(w), rows, &du);
         uint8_t* ov = f.Output(Half(w), rows, &dv);
         ASSERT_EQ(UYVYToI422(src, ss, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"YUY2ToY", StepsOf(kYUY2ToYRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, dy;
         const int rows = RowCount(h);
         // The source is still sized in whole four-byte groups although just the luma bytes are
         // wanted.
         const uint8_t* src = f.Input(4 * Half(w), rows, &ss);
         uint8_t* oy = f.Output(w, rows, &dy);
         ASSERT_EQ(YUY2ToY(src, ss, oy, dy, w, h), 0);
       }},
      {"I010ToP010", StepsOf(kMergeUVRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, duv;
         const int rows = RowCount(h);
         // Placed ahead of the first Input, so the planes taken below carry 10-bit samples, the
         // range that I010 stands for.
         f.LimitInputBits(10);
         const uint16_t* y = f.Input<uint16_t>(w, rows, &sy);
         const uint16_t* u = f.Input<uint16_t>(Half(w), Half(rows), &su);
         const uint16_t* v = f.Input<uint16_t>(Half(w), Half(rows), &sv);
         uint16_t* oy = f.Output<uint16_t>(w, rows, &dy);
         // U and V are merged into one plane of pairs, each a 16-bit sample, so a row counts 2 *
         // Half(w) samples and not bytes.
         uint16_t* ouv = f.Output<uint16_t>(2 * Half(w), Half(rows), &duv);
         ASSERT_EQ(I010ToP010(y, sy, u, su, v, sv, oy, dy, ouv, duv, w, h), 0);
       }},
      {"I400ToNV21", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, dy, dvu;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         uint8_t* oy = f.Output(w, rows, &dy);
         // The source has no chroma, so the driver must produce this plane by itself, over the
         // same size that real chroma would have.
         uint8_t* ovu = f.Output(2 * Half(w), Half(rows), &dvu);
         ASSERT_EQ(I400ToNV21(y, sy, oy, dy, ovu, dvu, w, h), 0);
       }},
      {"I422ToNV21", StepsOf(kMergeUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, dvu;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         // 4:2:2 chroma has as many rows as luma. The NV21 output has half as many, so rows have
         // to be reduced before or while they are merged.
         const uint8_t* u = f.Input(Half(w), rows, &su);
         const uint8_t* v = f.Input(Half(w), rows, &sv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ovu = f.Output(2 * Half(w), Half(rows), &dvu);
         ASSERT_EQ(I422ToNV21(y, sy, u, su, v, sv, oy, dy, ovu, dvu, w, h), 0);
       }},
  };
}

// Entry points whose kernels the cases above already reach through another entry point: run
// directly too, so each is checked against its planes' guard pages and under every mask.
std::vector<DriverCase> MoreCases() {
  std::vector<DriverCase> cases = {
      {"DetileSplitUVPlane", StepsOf(kDetileSplitUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int ss, du, dv;
         // The driver takes its width in bytes of the interleaved row, two for each output sample:
         // w = 9 means 18 bytes, stored as tiles over 32.
         const int bytes = 2 * w;
         const uint8_t* src = f.Input(Round(bytes, 16), Round(RowCount(h), 4), &ss);
         uint8_t* u = f.Output(w, RowCount(h), &du);
         uint8_t* v = f.Output(w, RowCount(h), &dv);
         // Tile height 4, matching the rounding of the source rows. The other detile cases use
         // greater heights.
         DetileSplitUVPlane(src, Round(bytes, 16), u, du, v, dv, bytes, h, 4);
       }},
      {"NV21ToI420", StepsOf(kSplitUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, svu, du, dv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* vu = f.Input(2 * Half(w), Half(rows), &svu);
         uint8_t* ou = f.Output(Half(w), Half(rows), &du);
         uint8_t* ov = f.Output(Half(w), Half(rows), &dv);
         // The null luma destination asks for chroma alone, so no copy kernel is reached and the
         // steps list the split kernels only.
         ASSERT_EQ(NV21ToI420(y, sy, vu, svu, nullptr, 0, ou, du, ov, dv, w, h), 0);
       }},
      {"I444ToNV21", StepsOf(kHalfMergeUVRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dvu;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* u = f.Input(w, rows, &su);
         const uint8_t* v = f.Input(w, rows, &sv);
         uint8_t* ovu = f.Output(2 * Half(w), Half(rows), &dvu);
         // Luma is left out here too, which keeps the case to the kernels that halve and merge.
         ASSERT_EQ(I444ToNV21(y, sy, u, su, v, sv, nullptr, 0, ovu, dvu, w, h), 0);
       }},
      {"I212ToP212", StepsOf(kMergeUVRow16Forms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, duv;
         const int rows = RowCount(h);
         // As with I010, the limit is set before the planes are taken; here the samples have 12
         // bits.
         f.LimitInputBits(12);
         const uint16_t* y = f.Input<uint16_t>(w, rows, &sy);
         const uint16_t* u = f.Input<uint16_t>(Half(w), rows, &su);
         const uint16_t* v = f.Input<uint16_t>(Half(w), rows, &sv);
         uint16_t* oy = f.Output<uint16_t>(w, rows, &dy);
         // I212 is 4:2:2, so the merged chroma keeps the full row count, unlike the 4:2:0 output
         // of I010ToP010.
         uint16_t* ouv = f.Output<uint16_t>(2 * Half(w), rows, &duv);
         ASSERT_EQ(I212ToP212(y, sy, u, su, v, sv, oy, dy, ouv, duv, w, h), 0);
       }},
      {"I400ToI420", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         uint8_t* oy = f.Output(w, rows, &dy);
         // Both chroma planes are written although the grey source has none, so their edges are
         // tested along with luma.
         uint8_t* ou = f.Output(Half(w), Half(rows), &du);
         uint8_t* ov = f.Output(Half(w), Half(rows), &dv);
         ASSERT_EQ(I400ToI420(y, sy, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"I422ToI420", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         // Chroma enters with full rows and leaves with Half(rows), at unchanged width.
         const uint8_t* u = f.Input(Half(w), rows, &su);
         const uint8_t* v = f.Input(Half(w), rows, &sv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(Half(w), Half(rows), &du);
         uint8_t* ov = f.Output(Half(w), Half(rows), &dv);
         ASSERT_EQ(I422ToI420(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"I444ToI420", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, su, sv, dy, du, dv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         // Chroma enters at full size and is reduced in both directions.
         const uint8_t* u = f.Input(w, rows, &su);
         const uint8_t* v = f.Input(w, rows, &sv);
         uint8_t* oy = f.Output(w, rows, &dy);
         uint8_t* ou = f.Output(Half(w), Half(rows), &du);
         uint8_t* ov = f.Output(Half(w), Half(rows), &dv);
         ASSERT_EQ(I444ToI420(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
       }},
      {"NV12ToNV24", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, duv;
         const int rows = RowCount(h);
         const uint8_t* y = f.Input(w, rows, &sy);
         const uint8_t* uv = f.Input(2 * Half(w), Half(rows), &suv);
         uint8_t* oy = f.Output(w, rows, &dy);
         // Here chroma grows: the output has one pair for each pixel, so its rows are 2 * w bytes
         // and as many as luma has.
         uint8_t* ouv = f.Output(2 * static_cast<int64_t>(w), rows, &duv);
         ASSERT_EQ(NV12ToNV24(y, sy, uv, suv, oy, dy, ouv, duv, w, h), 0);
       }},
      {"P210ToP410", StepsOf(kCopyRowForms),
       [](SweepFrame& f, int w, int h) {
         int sy, suv, dy, duv;
         const int rows = RowCount(h);
         const uint16_t* y = f.Input<uint16_t>(w, rows, &sy);
         const uint16_t* uv = f.Input<uint16_t>(2 * Half(w), rows, &suv);
         uint16_t* oy = f.Output<uint16_t>(w, rows, &dy);
         uint16_t* ouv = f.Output<uint16_t>(2 * static_cast<int64_t>(w), rows, &duv);
         // The 16-bit UV scaler does not filter a source one pixel wide and does not enlarge
         // it by point sampling either: a width of 2 is refused, with nothing written.
         ASSERT_EQ(P210ToP410(y, sy, uv, suv, oy, dy, ouv, duv, w, h), w == 2 ? -1 : 0);
       }},
  };
  // The alpha and opaque forms take positive heights only: a negative sweep height runs them on
  // its magnitude.
  DriverCase split{"SplitARGBPlaneAlpha", StepsOf(kSplitARGBRowForms),
                   [](SweepFrame& f, int w, int signed_h) {
                     // The magnitude replaces the signed height for the planes and for the call
                     // alike, so these forms are never asked to flip.
                     const int h = RowCount(signed_h);
                     int ss, d[4];
                     const uint8_t* src = f.Input(4 * static_cast<int64_t>(w), h, &ss);
                     uint8_t* o[4];
                     // Each pass stores a plane and its stride under the same index, and the call
                     // below relies on that pairing.
                     for (int i = 0; i < 4; ++i) o[i] = f.Output(w, h, &d[i]);
                     SplitARGBPlaneAlpha(src, ss, o[0], d[0], o[1], d[1], o[2], d[2], o[3], d[3],
                                         w, h);
                   }};
  DriverCase merge{"MergeARGBPlaneOpaque", StepsOf(kMergeXRGBRowForms),
                   [](SweepFrame& f, int w, int signed_h) {
                     const int h = RowCount(signed_h);
                     int s[3], ds;
                     const uint8_t* in[3];
                     // Three colour planes in, none for alpha: the opaque form takes no such
                     // argument.
                     for (int i = 0; i < 3; ++i) in[i] = f.Input(w, h, &s[i]);
                     uint8_t* dst = f.Output(4 * static_cast<int64_t>(w), h, &ds);
                     MergeARGBPlaneOpaque(in[0], s[0], in[1], s[1], in[2], s[2], dst, ds, w, h);
                   }};
  // These two are built by name and appended, as their lambdas need more setup than the entries of
  // the list above.
  cases.push_back(split);
  cases.push_back(merge);
  return cases;
}

// I420 to NV12 / NV21 / I422 / I444, and I420 or I422 packed into 4:2:2 pairs.
DriverCase I420ToSemiCase(const char* name,
                          int (*run)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                                     uint8_t*, int, uint8_t*, int, int, int)) {
  // NV12 and NV21 differ in the order inside a pair, not in plane sizes, so one case serves both
  // and the driver comes in as a function pointer, captured by value because the lambda outlives
  // this call.
  return {name, Steps({StepsOf(kCopyRowForms), StepsOf(kMergeUVRowForms)}),
          [run](SweepFrame& f, int w, int h) {
            int sy, su, sv, dy, duv;
            const int rows = RowCount(h);
            const uint8_t* y = f.Input(w, rows, &sy);
            const uint8_t* u = f.Input(Half(w), Half(rows), &su);
            const uint8_t* v = f.Input(Half(w), Half(rows), &sv);
            uint8_t* oy = f.Output(w, rows, &dy);
            uint8_t* ouv = f.Output(2 * Half(w), Half(rows), &duv);
            ASSERT_EQ(run(y, sy, u, su, v, sv, oy, dy, ouv, duv, w, h), 0);
          }};
}

// For outputs with more chroma than I420. The caller passes the steps, since going to 4:2:2
// interpolates rows and going to 4:4:4 also doubles the width.
DriverCase I420ToLargerCase(const char* name, bool full_width, std::vector<int> steps,
                            int (*run)(const uint8_t*, int, const uint8_t*, int, const uint8_t*,
                                       int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                                       int)) {
  DriverCase c{name, std::move(steps), [full_width, run](SweepFrame& f, int w, int h) {
                 int sy, su, sv, dy, du, dv;
                 const int rows = RowCount(h);
                 // 4:4:4 output needs chroma as wide as luma, 4:2:2 output half of it. In both the
                 // output chroma has all rows, while the source has Half(rows).
                 const int cw = full_width ? w : Half(w);
                 const uint8_t* y = f.Input(w, rows, &sy);
                 const uint8_t* u = f.Input(Half(w), Half(rows), &su);
                 const uint8_t* v = f.Input(Half(w), Half(rows), &sv);
                 uint8_t* oy = f.Output(w, rows, &dy);
                 uint8_t* ou = f.Output(cw, rows, &du);
                 uint8_t* ov = f.Output(cw, rows, &dv);
                 ASSERT_EQ(run(y, sy, u, su, v, sv, oy, dy, ou, du, ov, dv, w, h), 0);
               }};
  // The case sets its own heights: small ones, where few or no chroma rows lie between the first
  // and the last, and 17 as an odd larger one. None is negative, so this list asks for no flip.
  c.heights = {1, 2, 3, 4, 17};
  return c;
}

// Covers packing from both I420 and I422. The flag changes the chroma plane sizes and nothing
// else.
DriverCase PackI4xxCase(const char* name, bool i420, const std::vector<int>& steps,
                        int (*run)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                                   uint8_t*, int, int, int)) {
  return {name, steps, [i420, run](SweepFrame& f, int w, int h) {
            int sy, su, sv, ds;
            const int rows = RowCount(h);
            // I420 shares one chroma row between two luma rows, I422 has one for each. A wrong
            // flag would hand the driver too few rows or hide a read past the last one.
            const int chroma_rows = i420 ? Half(rows) : rows;
            const uint8_t* y = f.Input(w, rows, &sy);
            const uint8_t* u = f.Input(Half(w), chroma_rows, &su);
            const uint8_t* v = f.Input(Half(w), chroma_rows, &sv);
            // Each pair of pixels becomes four bytes, and the row is sized in whole groups as in
            // the unpacking cases.
            uint8_t* dst = f.Output(4 * static_cast<int64_t>(Half(w)), rows, &ds);
            ASSERT_EQ(run(y, sy, u, su, v, sv, dst, ds, w, h), 0);
          }};
}

std::vector<DriverCase> RepackCases() {
  // The enlarger's steps count interior samples of the whole destination row.
  std::vector<int> up2 = StepsOf(kScaleRowUp2BilinearForms);
  // Turns a kernel step into a destination width: a step of 8 becomes 17. This must happen before
  // the list is built, because Steps is given up2 by value in the I444 entry.
  for (int& s : up2) s = 2 * s + 1;
  return {
      I420ToSemiCase("I420ToNV12", I420ToNV12),
      I420ToSemiCase("I420ToNV21", I420ToNV21),
      I420ToLargerCase("I420ToI422", false,
                       Steps({StepsOf(kCopyRowForms), StepsOf(kInterpolateRowForms)}), I420ToI422),
      I420ToLargerCase("I420ToI444", true, Steps({StepsOf(kCopyRowForms), up2}), I420ToI444),
      PackI4xxCase("I422ToYUY2", false, StepsOf(kI422ToYUY2RowForms), I422ToYUY2),
      PackI4xxCase("I422ToUYVY", false, StepsOf(kI422ToUYVYRowForms), I422ToUYVY),
      PackI4xxCase("I420ToYUY2", true, StepsOf(kI422ToYUY2RowForms), I420ToYUY2),
      PackI4xxCase("I420ToUYVY", true, StepsOf(kI422ToUYVYRowForms), I420ToUYVY),
  };
}

// An empty fixture: a test's whole state is its DriverCase parameter, so the cases do not depend
// on each other or on their order.
class SplitMergeDriverSweep : public ::testing::TestWithParam<DriverCase> {};

// RunDriverSweep does the work for one case. A new driver needs a new entry in one of the builders
// and no new test body.
TEST_P(SplitMergeDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, SplitMergeDriverSweep,
                         ::testing::ValuesIn([] {
                           // The lambda is called on the spot, since ValuesIn wants one container
                           // while the cases come from four builders.
                           std::vector<DriverCase> all = SplitMergeCases();
                           // The temporary vector lives until its loop ends, so the references
                           // into it stay valid while the cases are copied.
                           for (DriverCase& c : LayoutCases()) all.push_back(c);
                           for (DriverCase& c : MoreCases()) all.push_back(c);
                           for (DriverCase& c : RepackCases()) all.push_back(c);
                           return all;
                         }()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // The case name becomes part of the test name. Googletest wants these
                           // unique within the suite and made of letters, digits and underscores,
                           // so a new entry must follow that.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
