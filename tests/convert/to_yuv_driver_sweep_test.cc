// Driver sweep of the RGB to YUV entry points (harness/driver_sweep.h).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "convert/packed_rgb_forms.h"
#include "convert/to_yuv_forms.h"
#include "harness/rgb_to_yuv_records.h"
#include "planar/split_merge_forms.h"
#include "harness/driver_sweep.h"
#include "tarvex/to_yuv.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

using Planar = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int,
                      const RgbToYuvConstants*, int, int);
using Semi = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, const RgbToYuvConstants*,
                     int, int);
using Grey = int (*)(const uint8_t*, int, uint8_t*, int, const RgbToYuvConstants*, int, int);

// One source byte order and its six entry points. The signatures fall into three pointer types
// because planar layouts take four buffers, semi-planar three and grey two. `steps` stays empty
// for the four-byte orders, which go through no unpacking row, and holds the unpacker's steps for
// RGB24 and RAW.
struct MatrixSource {
  const char* name;
  int bytes;               // a pixel
  std::vector<int> steps;  // of the unpacker, if any
  Planar i420, i422, i444;
  Semi nv12, nv21;
  Grey i400;
};

// The six destinations of one source; each under a different record. `sx`, `sy`: chroma halved
// in width and rows.
void AddMatrixCases(const MatrixSource& s, std::vector<DriverCase>& cases) {
  // Layouts with chroma halved in width run the UV row forms, I444 runs the UV444 ones, so the two
  // step lists are kept apart. A case that named the wrong list would sweep widths chosen for rows
  // its driver does not call.
  const std::vector<int> uv = Steps({StepsOf(kARGBToYMatrixRowForms),
                                     StepsOf(kARGBToUVMatrixRowForms), s.steps});
  const std::vector<int> uv444 = Steps({StepsOf(kARGBToYMatrixRowForms),
                                        StepsOf(kARGBToUV444MatrixRowForms), s.steps});
  // The interleaving rows step over chroma samples: twice as many pixels.
  std::vector<int> semi = uv;
  // A merge step counts UV pairs and one pair spans two pixels of width, so a step of 16 pairs
  // becomes a step of 32 pixels here.
  for (int step : StepsOf(kMergeUVRowForms)) semi.push_back(2 * step);
  const int bytes = s.bytes;
  auto planar = [&](const char* layout, Planar fn, int sx, int sy, int record) {
    // The index picks among the first six exported records: I420, I422 and I444 use 0, 2 and 4,
    // NV12 uses 1 and I400 uses 5, while NV21 takes the edge record.
    const RgbToYuvConstants* c = kExportedRgbToYuv[record % 6];
    cases.push_back({std::string(s.name) + "To" + layout + "Matrix", sx ? uv : uv444,
                     [=](SweepFrame& f, int w, int h) {
                       int ss, dy, du, dv;
                       // The driver gets the signed `h`, but the buffers are sized from
                       // RowCount(h), so a negative height needs no separate case.
                       const int rows = RowCount(h), cw = sx ? Half(w) : w;
                       const int ch = sy ? Half(rows) : rows;
                       const uint8_t* src = f.Input(w, rows, &ss, bytes);
                       uint8_t* y = f.Output(w, rows, &dy);
                       uint8_t* u = f.Output(cw, ch, &du);
                       uint8_t* v = f.Output(cw, ch, &dv);
                       // Input reports its stride in pixels while the entry point takes bytes,
                       // hence the product. ASSERT_EQ needs a function that returns void, which
                       // this lambda does.
                       ASSERT_EQ(fn(src, ss * bytes, y, dy, u, du, v, dv, c, w, h), 0);
                     }});
  };
  planar("I420", s.i420, 1, 1, 0);
  planar("I422", s.i422, 1, 0, 2);
  planar("I444", s.i444, 0, 0, 4);
  auto semi_planar = [&](const char* layout, Semi fn, const RgbToYuvConstants* c) {
    cases.push_back({std::string(s.name) + "To" + layout + "Matrix", semi,
                     [=](SweepFrame& f, int w, int h) {
                       int ss, dy, duv;
                       const int rows = RowCount(h);
                       const uint8_t* src = f.Input(w, rows, &ss, bytes);
                       uint8_t* y = f.Output(w, rows, &dy);
                       // An interleaved row holds two bytes for each chroma sample. The cast makes
                       // the doubling happen in 64 bits, so a very large width cannot overflow
                       // int.
                       uint8_t* uv = f.Output(2 * static_cast<int64_t>(Half(w)), Half(rows), &duv);
                       ASSERT_EQ(fn(src, ss * bytes, y, dy, uv, duv, c, w, h), 0);
                     }});
  };
  // The NV21 case stores only a pointer to this record and runs after the function has returned,
  // so it must be static.
  static const RgbToYuvConstants edge = EdgeRgbToYuv();
  semi_planar("NV12", s.nv12, kExportedRgbToYuv[1]);
  semi_planar("NV21", s.nv21, &edge);
  cases.push_back({std::string(s.name) + "ToI400Matrix",
                   Steps({StepsOf(kARGBToYMatrixRowForms), s.steps}),
                   [=](SweepFrame& f, int w, int h) {
                     int ss, dy;
                     const uint8_t* src = f.Input(w, RowCount(h), &ss, bytes);
                     uint8_t* y = f.Output(w, RowCount(h), &dy);
                     // `s` is a reference, and capturing it by value copies the whole MatrixSource
                     // into the case. That matters because the sources are temporaries that end
                     // with the loop in Cases().
                     ASSERT_EQ(s.i400(src, ss * bytes, y, dy, kExportedRgbToYuv[5], w, h), 0);
                   }});
}

// Builds a MatrixSource by pasting the source name onto each entry point, so the order here must
// follow the fields of the struct. The steps argument may be {} or a call, but a braced list with
// a comma in it would be split into two macro arguments.
#define TARVEX_SOURCE(src, bytes, steps)                                                     \
  MatrixSource {                                                                             \
    #src, bytes, steps, src##ToI420Matrix, src##ToI422Matrix, src##ToI444Matrix,            \
        src##ToNV12Matrix, src##ToNV21Matrix, src##ToI400Matrix                              \
  }

// Gives 39 cases: ARGBToI420, six layouts for each of six sources, then the plain ARGBToNV12 and
// ARGBToNV21.
std::vector<DriverCase> Cases() {
  std::vector<DriverCase> cases = {
      {"ARGBToI420", Steps({StepsOf(kARGBToYRowForms), StepsOf(kARGBToUVRowForms)}),
       [](SweepFrame& f, int w, int h) {
         int ss, dy, du, dv;
         const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
         uint8_t* y = f.Output(w, RowCount(h), &dy);
         uint8_t* u = f.Output(Half(w), Half(RowCount(h)), &du);
         uint8_t* v = f.Output(Half(w), Half(RowCount(h)), &dv);
         ASSERT_EQ(ARGBToI420(src, ss * 4, y, dy, u, du, v, dv, w, h), 0);
       }},
  };
  for (const MatrixSource& s :
       {TARVEX_SOURCE(ARGB, 4, {}), TARVEX_SOURCE(ABGR, 4, {}), TARVEX_SOURCE(BGRA, 4, {}),
        TARVEX_SOURCE(RGBA, 4, {}), TARVEX_SOURCE(RGB24, 3, StepsOf(kRGB24ToARGBRowForms)),
        TARVEX_SOURCE(RAW, 3, StepsOf(kRAWToARGBRowForms))}) {
    AddMatrixCases(s, cases);
  }
  // The interleaving steps of the two plain entry points are written out in pixels, not read from
  // kMergeUVRowForms as in AddMatrixCases, so they do not follow a change to that table.
  const std::vector<int> semi = Steps({StepsOf(kARGBToYMatrixRowForms),
                                       StepsOf(kARGBToUVMatrixRowForms), {32, 64}});
  using PlainSemi = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
  const std::pair<const char*, PlainSemi> plain[] = {{"ARGBToNV12", ARGBToNV12},
                                                     {"ARGBToNV21", ARGBToNV21}};
  for (const auto& [name, fn] : plain) {
    // `fn = fn` makes a fresh variable, because C++17 does not let a lambda capture a structured
    // binding directly.
    cases.push_back({name, semi, [fn = fn](SweepFrame& f, int w, int h) {
                       int ss, dy, duv;
                       const uint8_t* src = f.Input(w, RowCount(h), &ss, 4);
                       uint8_t* y = f.Output(w, RowCount(h), &dy);
                       uint8_t* uv =
                           f.Output(2 * static_cast<int64_t>(Half(w)), Half(RowCount(h)), &duv);
                       ASSERT_EQ(fn(src, ss * 4, y, dy, uv, duv, w, h), 0);
                     }});
  }
  // Done once the list is complete, so the one-, two- and three-pixel widths reach the matrix
  // cases and the plain ones alike.
  for (DriverCase& c : cases) c.extra_widths = {1, 2, 3};
  return cases;
}

class ToYuvDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(ToYuvDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, ToYuvDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           // The name becomes part of the test's name, so it has to be unique and
                           // made of letters, digits or underscores; "RGB24ToNV21Matrix" is one.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
