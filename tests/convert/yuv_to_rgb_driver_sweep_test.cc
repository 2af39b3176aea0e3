// Driver sweep of the YUV-to-ARGB entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "convert/to_rgb_forms.h"
#include "harness/driver_sweep.h"
#include "tarvex/to_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using PlanarEntry = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                            uint8_t*, int, int, int);
using PlanarMatrixEntry = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                                  uint8_t*, int, const YuvMatrixConstants*, int, int);
using BiplanarEntry = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
using SingleEntry = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

// Y, U and V planes, chroma (width + 1) / 2 wide when sx and (rows + 1) / 2 high when sy.
using PlanarCall = std::function<int(const uint8_t*, int, const uint8_t*, int, const uint8_t*,
                                     int, uint8_t*, int, int, int)>;
// Builds a sweep case whose callback allocates three source planes and one ARGB destination from
// the frame, then runs the entry once and requires it to return 0. The callback holds copies of
// sx, sy and entry, so it stays usable after this function returns.
DriverCase Planar(const char* name, std::vector<int> steps, int sx, int sy, PlanarCall entry) {
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            // sy_ is the luma stride; the trailing underscore keeps it apart from the captured
            // flag sy, which says whether chroma is halved vertically.
            int sy_, su, sv, ds;
            const int rows = RowCount(h);
            // For w = 5 and 3 rows, a 4:2:0 case gets chroma planes 3 wide and 2 high, so the last
            // column and row still have a chroma sample.
            const int cw = sx ? Half(w) : w, ch = sy ? Half(rows) : rows;
            const uint8_t* y = f.Input(w, rows, &sy_);
            const uint8_t* u = f.Input(cw, ch, &su);
            const uint8_t* v = f.Input(cw, ch, &sv);
            uint8_t* argb = f.Output(w, rows, &ds, 4);
            // The destination stride comes back in 4-byte pixels, hence ds * 4 for the byte
            // stride. The entry receives h itself, while the buffers are sized from RowCount(h).
            ASSERT_EQ(entry(y, sy_, u, su, v, sv, argb, ds * 4, w, h), 0);
          }};
}

// Adapts an entry that takes a matrix to the PlanarCall shape by binding m in a lambda, then lets
// Planar do the allocation and the check. Only the pointer is stored, so the constants must
// outlive the case.
DriverCase PlanarMatrix(const char* name, std::vector<int> steps, int sx, int sy,
                        PlanarMatrixEntry entry, const YuvMatrixConstants* m) {
  return Planar(name, std::move(steps), sx, sy,
                [=](const uint8_t* y, int ys, const uint8_t* u, int us, const uint8_t* v,
                    int vs, uint8_t* d, int ds, int w, int h) {
                  return entry(y, ys, u, us, v, vs, d, ds, m, w, h);
                });
}

DriverCase Biplanar(const char* name, std::vector<int> steps, BiplanarEntry entry) {
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            int sy, suv, ds;
            const int rows = RowCount(h);
            const uint8_t* y = f.Input(w, rows, &sy);
            // One interleaved row holds a U and a V byte for each chroma column, so w = 5 needs 2
            // * 3 = 6 bytes. The cast widens the value before doubling, which keeps a large width
            // from overflowing int.
            const uint8_t* uv = f.Input(2 * static_cast<int64_t>(Half(w)), Half(rows), &suv);
            uint8_t* argb = f.Output(w, rows, &ds, 4);
            ASSERT_EQ(entry(y, sy, uv, suv, argb, ds * 4, w, h), 0);
          }};
}

// `units` bytes of source per two pixels (2 for luma planes, 4 for packed 4:2:2 groups).
DriverCase Single(const char* name, std::vector<int> steps, int units, SingleEntry entry) {
  return {name, std::move(steps), [=](SweepFrame& f, int w, int h) {
            int ss, ds;
            const int rows = RowCount(h);
            // Any units value other than 2 takes the packed branch. There an odd width is rounded
            // up to a whole group: w = 5 gives 4 * 3 = 12 bytes, because the fifth pixel still
            // needs its group's U and V.
            const int64_t src_units = units == 2 ? w : 4 * static_cast<int64_t>(Half(w));
            const uint8_t* src = f.Input(src_units, rows, &ss);
            uint8_t* argb = f.Output(w, rows, &ds, 4);
            ASSERT_EQ(entry(src, ss, argb, ds * 4, w, h), 0);
          }};
}

// The flexible 4:2:0 description at a pixel stride, with U and V taken from one interleaved
// plane (V first when `v_first`) or, for `separate`, from two planes of their own.
DriverCase Android(const char* name, int pixel_stride, bool separate, bool v_first) {
  // All four Android cases share this union of step lists, whichever pixel stride or chroma order
  // they describe.
  const std::vector<int> steps = Steps({StepsOf(kI422ToARGBRowForms),
                                        StepsOf(kNV12ToARGBRowForms),
                                        StepsOf(kNV21ToARGBRowForms)});
  return {name, steps, [=](SweepFrame& f, int w, int h) {
            int sy, su, sv, ds;
            const int rows = RowCount(h);
            const int64_t cw = Half(w);
            const uint8_t* y = f.Input(w, rows, &sy);
            const uint8_t *u, *v;
            if (separate) {
              // Each plane spans cw * pixel_stride bytes, including the gap after the last sample.
              // With w = 5 and a pixel stride of 3 that is 9 bytes, with samples at 0, 3 and 6.
              u = f.Input(cw * pixel_stride, Half(rows), &su);
              v = f.Input(cw * pixel_stride, Half(rows), &sv);
            } else {
              const uint8_t* uv = f.Input(cw * pixel_stride, Half(rows), &su);
              // U and V point into the same plane one byte apart, so they must share its stride.
              // These cases use a pixel stride of 2, which makes the plane 2 * cw bytes wide and
              // keeps the last sample of either channel inside it.
              sv = su;
              u = v_first ? uv + 1 : uv;
              v = v_first ? uv : uv + 1;
            }
            uint8_t* argb = f.Output(w, rows, &ds, 4);
            ASSERT_EQ(Android420ToARGBMatrix(y, sy, u, su, v, sv, pixel_stride, argb, ds * 4,
                                             &kYuvH709Constants, w, h),
                      0);
          }};
}

int YUY2Entry(const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
  return YUY2ToARGB(s, ss, d, ds, w, h);
}
// Binds the JPEG matrix so that the grey entry fits SingleEntry, which has no matrix parameter.
int I400Entry(const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
  return I400ToARGBMatrix(s, ss, d, ds, &kYuvJPEGConstants, w, h);
}

std::vector<DriverCase> Cases() {
  const std::vector<int> i422 = StepsOf(kI422ToARGBRowForms);
  // The 4:2:0 cases sweep the steps of the single-row I422 forms together with those of the
  // row-pair forms.
  const std::vector<int> i420 = Steps({i422, StepsOf(kI420ToARGBRowPairForms)});
  const std::vector<int> i444 = StepsOf(kI444ToARGBRowForms);
  // The step table follows the row forms listed for each entry, not its name: NV12ToABGR is paired
  // with the NV21 table and NV21ToABGR with the NV12 table. Entries that appear twice with
  // different matrices carry a suffix, because the names become test names and must be unique.
  std::vector<DriverCase> cases = {
      PlanarMatrix("I420ToARGBMatrix", i420, 1, 1, I420ToARGBMatrix, &kYuvV2020Constants),
      PlanarMatrix("I422ToARGBMatrix", i422, 1, 0, I422ToARGBMatrix, &kYuvF709Constants),
      PlanarMatrix("I444ToARGBMatrix", i444, 0, 0, I444ToARGBMatrix, &kYvu2020Constants),
      PlanarMatrix("I420ToARGBMatrix_H709Std", i420, 1, 1, I420ToARGBMatrix,
                   &kYuvH709StdConstants),
      PlanarMatrix("I422ToARGBMatrix_2020Std", i422, 1, 0, I422ToARGBMatrix,
                   &kYuv2020StdConstants),
      PlanarMatrix("I444ToARGBMatrix_YvuI601Std", i444, 0, 0, I444ToARGBMatrix,
                   &kYvuI601StdConstants),
      Planar("I420ToARGB", i420, 1, 1, I420ToARGB),
      Planar("J420ToABGR", i420, 1, 1, J420ToABGR),
      Planar("H422ToARGB", i422, 1, 0, H422ToARGB),
      Planar("U422ToABGR", i422, 1, 0, U422ToABGR),
      Planar("I444ToABGR", i444, 0, 0, I444ToABGR),
      Planar("J444ToARGB", i444, 0, 0, J444ToARGB),
      Biplanar("NV12ToARGB", StepsOf(kNV12ToARGBRowForms), NV12ToARGB),
      Biplanar("NV21ToARGB", StepsOf(kNV21ToARGBRowForms), NV21ToARGB),
      Biplanar("NV12ToABGR", StepsOf(kNV21ToARGBRowForms), NV12ToABGR),
      Biplanar("NV21ToABGR", StepsOf(kNV12ToARGBRowForms), NV21ToABGR),
      Single("YUY2ToARGB", StepsOf(kYUY2ToARGBRowForms), 4, YUY2Entry),
      Single("UYVYToARGB", StepsOf(kUYVYToARGBRowForms), 4, UYVYToARGB),
      Single("I400ToARGBMatrix", StepsOf(kI400ToARGBRowForms), 2, I400Entry),
      Single("I400ToARGB", StepsOf(kI400ToARGBRowForms), 2, I400ToARGB),
      Single("J400ToARGB", StepsOf(kJ400ToARGBRowForms), 2, J400ToARGB),
      Android("Android420_Planar", 1, true, false),
      Android("Android420_NV12", 2, false, false),
      Android("Android420_NV21", 2, false, true),
      Android("Android420_Gathered", 3, true, false),
  };
  // Both extra widths are odd, so the last chroma sample serves a single column: widths 1 and 5
  // have 1 and 3 chroma columns.
  for (DriverCase& c : cases) c.extra_widths = {1, 5};
  return cases;
}

class YuvToRgbDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(YuvToRgbDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, YuvToRgbDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so a
                           // new case name has to keep to those.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
