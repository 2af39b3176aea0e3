// Driver sweep of the scale entry points (harness/driver_sweep.h). The sweep's width and height
// are the destination's; each case derives its source from a ratio that picks one strategy (a
// negative height flips the source) and runs the four filter modes into four output planes, so
// output plane m of a failure is mode m.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/driver_sweep.h"
#include "scale/scale_argb_forms.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_up2_forms.h"
#include "scale/scale_uv_forms.h"
#include "tarvex/scale.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables

// Source = destination x den / num (rounded up) in each direction.
struct Ratio {
  const char* name;
  int xn, xd, yn, yd;
  std::vector<int> steps;         // steps of the kernels this ratio's strategies choose
  std::vector<int> heights = {};  // destination heights, when the ratio needs its own
  std::vector<int> extra_widths = {};
  int tolerance = 0;  // the x86 box kernels that round differently
};

int SourceSize(int dst, int num, int den) {
  return static_cast<int>((static_cast<int64_t>(dst) * den + num - 1) / num);
}

constexpr int kModes = 4;

// The 3/4 box and 3/8 two-row box x86 kernels blend rows with byte averages before filtering.
constexpr int kDown34Tolerance = 1;
constexpr int kDown38Tolerance = 1;

// Multiples of 3 that are not whole kernel steps, for the 3/4 and 3/8 wrappers.
const std::vector<int> kThirds = {9, 15, 21, 27, 30, 33, 51, 54, 75};

// The ratios of the plane scaler: each exact shrink, the box (even down), 2x, the general
// filtered scalers both ways, rows only, and a mixed one.
std::vector<Ratio> PlaneRatios() {
  const std::vector<int> blend = StepsOf(kInterpolateRowForms);
  return {
      {"Half", 1, 2, 1, 2,
       Steps({StepsOf(kScaleRowDown2Forms), StepsOf(kScaleRowDown2LinearForms),
              StepsOf(kScaleRowDown2BoxForms)})},
      {"Quarter", 1, 4, 1, 4, Steps({StepsOf(kScaleRowDown4Forms), StepsOf(kScaleRowDown4BoxForms)})},
      {"ThreeQuarters", 3, 4, 3, 4,
       Steps({StepsOf(kScaleRowDown34Forms), StepsOf(kScaleRowDown34_0_BoxForms)}), {3, 6, 15},
       kThirds, kDown34Tolerance},
      {"ThreeEighths", 3, 8, 3, 8,
       Steps({StepsOf(kScaleRowDown38Forms), StepsOf(kScaleRowDown38_3_BoxForms)}), {3, 6, 15},
       kThirds, kDown38Tolerance},
      {"EvenDown", 1, 6, 1, 6, Steps({StepsOf(kScaleAddRowForms), blend})},
      {"Double", 2, 1, 2, 1,
       Steps({StepsOf(kScaleRowUp2LinearForms), StepsOf(kScaleRowUp2BilinearForms)})},
      {"ArbitraryDown", 5, 7, 5, 7, blend},
      {"ArbitraryUp", 7, 3, 7, 3, blend},
      {"RowsOnly", 1, 1, 2, 3, blend},
      {"Mixed", 2, 3, 3, 2, blend},
  };
}

// The ARGB and UV scalers' ratios: their exact 16.16 steps pick 2:1, 4:1 box, even steps,
// whole-pixel point sampling, rows only and the filtered scalers.
// `box_tolerance`: the x86 2 x 2 box kernels of the 2:1 and even-step paths; the 4:1 box takes
// three such passes, two rounding up into the third, so it may be off by twice that.
std::vector<Ratio> PackedRatios(std::vector<int> down2, std::vector<int> even, std::vector<int> up,
                                int box_tolerance) {
  const std::vector<int> blend = StepsOf(kInterpolateRowForms);
  return {
      {"Half", 1, 2, 1, 2, down2, {}, {}, box_tolerance},
      {"Quarter", 1, 4, 1, 4, down2, {}, {}, 2 * box_tolerance},
      {"EvenDown", 1, 6, 1, 2, even, {}, {}, box_tolerance},
      {"OddDown", 1, 3, 1, 3, blend},
      {"Double", 2, 1, 2, 1, up},
      {"ArbitraryDown", 5, 7, 5, 7, blend},
      {"ArbitraryUp", 7, 3, 7, 3, blend},
      {"RowsOnly", 1, 1, 2, 3, blend},
      {"Mixed", 2, 3, 3, 2, blend},
  };
}

DriverCase Case(const std::string& name, const Ratio& r, DriverCase::Run run) {
  DriverCase c(name + "_" + r.name, r.steps, std::move(run));
  c.heights = r.heights;
  c.extra_widths = r.extra_widths;
  c.tolerance = r.tolerance;
  return c;
}

// The source size for a destination of w x |h|, with the sign of h.
struct Sizes {
  int sw, sh, rows;
  int signed_sh() const { return sign * sh; }
  int sign;
};
Sizes SizesOf(const Ratio& r, int w, int h) {
  const int rows = RowCount(h);
  return {SourceSize(w, r.xn, r.xd), SourceSize(rows, r.yn, r.yd), rows, h < 0 ? -1 : 1};
}

template <typename T>
using PlaneScaler = int (*)(const T*, int, int, int, T*, int, int, int, FilterMode);

template <typename T>
DriverCase PlaneCase(const std::string& name, const Ratio& r, PlaneScaler<T> scale, int bits) {
  return Case(name, r, [r, scale, bits](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    f.LimitInputBits(bits);
    int ss;
    const T* src = f.Input<T>(s.sw, s.sh, &ss);
    for (int mode = 0; mode < kModes; ++mode) {
      int ds;
      T* dst = f.Output<T>(w, s.rows, &ds);
      ASSERT_EQ(scale(src, ss, s.sw, s.signed_sh(), dst, ds, w, s.rows, FilterMode(mode)), 0);
    }
  });
}

template <typename T>
using ThreePlaneScaler = int (*)(const T*, int, const T*, int, const T*, int, int, int, T*, int,
                                 T*, int, T*, int, int, int, FilterMode);

// `half` for 4:2:0 chroma, else 4:4:4.
template <typename T>
DriverCase ThreePlaneCase(const std::string& name, const Ratio& r, ThreePlaneScaler<T> scale,
                          int bits, bool half) {
  return Case(name, r, [r, scale, bits, half](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    auto c = [half](int n) { return half ? Half(n) : n; };
    f.LimitInputBits(bits);
    int sy, su, sv;
    const T* y = f.Input<T>(s.sw, s.sh, &sy);
    const T* u = f.Input<T>(c(s.sw), c(s.sh), &su);
    const T* v = f.Input<T>(c(s.sw), c(s.sh), &sv);
    for (int mode = 0; mode < kModes; ++mode) {
      int dy, du, dv;
      T* oy = f.Output<T>(w, s.rows, &dy);
      T* ou = f.Output<T>(c(w), c(s.rows), &du);
      T* ov = f.Output<T>(c(w), c(s.rows), &dv);
      ASSERT_EQ(scale(y, sy, u, su, v, sv, s.sw, s.signed_sh(), oy, dy, ou, du, ov, dv, w, s.rows,
                      FilterMode(mode)),
                0);
    }
  });
}

DriverCase NV12Case(const Ratio& r) {
  return Case("NV12Scale", r, [r](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int sy, suv;
    const uint8_t* y = f.Input(s.sw, s.sh, &sy);
    const uint8_t* uv = f.Input(Half(s.sw), Half(s.sh), &suv, 2);
    for (int mode = 0; mode < kModes; ++mode) {
      int dy, duv;
      uint8_t* oy = f.Output(w, s.rows, &dy);
      uint8_t* ouv = f.Output(Half(w), Half(s.rows), &duv, 2);
      ASSERT_EQ(NV12Scale(y, sy, uv, suv * 2, s.sw, s.signed_sh(), oy, dy, ouv, duv * 2, w,
                          s.rows, FilterMode(mode)),
                0);
    }
  });
}

// Interleaved pixels of `unit` bytes; strides in bytes.
DriverCase PackedCase(const std::string& name, const Ratio& r, PlaneScaler<uint8_t> scale,
                      int unit) {
  return Case(name, r, [r, scale, unit](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int ss;
    const uint8_t* src = f.Input(s.sw, s.sh, &ss, unit);
    for (int mode = 0; mode < kModes; ++mode) {
      int ds;
      uint8_t* dst = f.Output(w, s.rows, &ds, unit);
      ASSERT_EQ(scale(src, ss * unit, s.sw, s.signed_sh(), dst, ds * unit, w, s.rows,
                      FilterMode(mode)),
                0);
    }
  });
}

// A rectangle of the destination from a third in; the rest of it keeps its canaries.
DriverCase ClipCase(const Ratio& r) {
  return Case("ARGBScaleClip", r, [r](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int ss;
    const uint8_t* src = f.Input(s.sw, s.sh, &ss, 4);
    const int x = w / 3, y = s.rows / 3;
    for (int mode = 0; mode < kModes; ++mode) {
      int ds;
      uint8_t* dst = f.Output(w, s.rows, &ds, 4);
      ASSERT_EQ(ARGBScaleClip(src, ss * 4, s.sw, s.signed_sh(), dst, ds * 4, w, s.rows, x, y,
                              w - x, s.rows - y, FilterMode(mode)),
                0);
    }
  });
}

// UVScale_16 serves the 2x filtered enlargement and whole-factor row subsampling; it refuses
// other requests without writing.
DriverCase UV16Case(const Ratio& r) {
  return Case("UVScale_16", r, [r](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int ss;
    const uint16_t* src = f.Input<uint16_t>(2 * static_cast<int64_t>(s.sw), s.sh, &ss);
    for (int mode = 0; mode < kModes; ++mode) {
      int ds;
      uint16_t* dst = f.Output<uint16_t>(2 * static_cast<int64_t>(w), s.rows, &ds);
      UVScale_16(src, ss, s.sw, s.signed_sh(), dst, ds, w, s.rows, FilterMode(mode));
    }
  });
}

// The 2x enlargers' own entry points: the source is (w + 1) / 2 x (h + 1) / 2 (rows point-sampled
// by the linear forms); they take positive heights. `samples` per pixel.
template <typename T>
using Up2Entry = void (*)(int, int, int, int, int, int, const T*, T*);

template <typename T>
DriverCase Up2Case(const std::string& name, std::vector<int> steps, Up2Entry<T> scale,
                   int samples, int bits) {
  DriverCase c(name, std::move(steps), [scale, samples, bits](SweepFrame& f, int w, int h) {
    if (h < 0) return;
    const int sw = Half(w), sh = Half(h);
    f.LimitInputBits(bits);
    int ss, ds;
    const T* src = f.Input<T>(static_cast<int64_t>(sw) * samples, sh, &ss);
    T* dst = f.Output<T>(static_cast<int64_t>(w) * samples, h, &ds);
    scale(sw, sh, w, h, ss, ds, src, dst);
  });
  return c;
}

std::vector<DriverCase> Cases() {
  std::vector<DriverCase> cases;
  for (const Ratio& r : PlaneRatios()) {
    cases.push_back(PlaneCase<uint8_t>("ScalePlane", r, ScalePlane, 8));
    cases.push_back(ThreePlaneCase<uint8_t>("I420Scale", r, I420Scale, 8, true));
    cases.push_back(ThreePlaneCase<uint8_t>("I444Scale", r, I444Scale, 8, false));
  }
  // The 16-bit scalers choose x86 kernels for 2x only (the 12-bit forms below 4096).
  const Ratio up2_12{"Double", 2, 1, 2, 1,
                     Steps({StepsOf(kScaleRowUp2Linear12Forms),
                            StepsOf(kScaleRowUp2Bilinear12Forms)})};
  const Ratio up2_16{"Double", 2, 1, 2, 1,
                     Steps({StepsOf(kScaleRowUp2Linear16Forms),
                            StepsOf(kScaleRowUp2Bilinear16Forms)})};
  const Ratio mixed{"Mixed", 2, 3, 3, 2, {8, 16}};
  for (const Ratio& r : {up2_12, mixed}) {
    cases.push_back(PlaneCase<uint16_t>("ScalePlane_12", r, ScalePlane_12, 12));
    cases.push_back(ThreePlaneCase<uint16_t>("I420Scale_12", r, I420Scale_12, 12, true));
    cases.push_back(ThreePlaneCase<uint16_t>("I444Scale_12", r, I444Scale_12, 12, false));
  }
  for (const Ratio& r : {up2_16, mixed}) {
    cases.push_back(PlaneCase<uint16_t>("ScalePlane_16", r, ScalePlane_16, 16));
    cases.push_back(ThreePlaneCase<uint16_t>("I420Scale_16", r, I420Scale_16, 16, true));
    cases.push_back(ThreePlaneCase<uint16_t>("I444Scale_16", r, I444Scale_16, 16, false));
  }
  const std::vector<int> argb_cols = {8, 16};  // the column kernels' groups
  for (const Ratio& r :
       PackedRatios(Steps({StepsOf(kScaleARGBRowDown2Forms), StepsOf(kScaleARGBRowDown2BoxForms),
                           {8}}),
                    StepsOf(kScaleARGBRowDownEvenBoxForms),
                    Steps({StepsOf(kScaleARGBColsUp2Forms), argb_cols}), 1)) {
    cases.push_back(PackedCase("ARGBScale", r, ARGBScale, 4));
    cases.push_back(ClipCase(r));
  }
  const std::vector<int> uv_cols = {16};
  for (const Ratio& r : PackedRatios(StepsOf(kScaleUVRowDown2BoxForms), uv_cols,
                                     Steps({StepsOf(kScaleUVRowUp2LinearForms),
                                            StepsOf(kScaleUVRowUp2BilinearForms)}),
                                     0)) {
    cases.push_back(PackedCase("UVScale", r, UVScale, 2));
    cases.push_back(NV12Case(r));
  }
  cases.push_back(UV16Case({"Double", 2, 1, 2, 1,
                            Steps({StepsOf(kScaleUVRowUp2Linear16Forms),
                                   StepsOf(kScaleUVRowUp2Bilinear16Forms)})}));
  cases.push_back(UV16Case({"RowsHalved", 1, 1, 1, 2, {8}}));
  cases.push_back(Up2Case<uint8_t>("ScalePlaneUp2_Linear", StepsOf(kScaleRowUp2LinearForms),
                                   ScalePlaneUp2_Linear, 1, 8));
  cases.push_back(Up2Case<uint8_t>("ScalePlaneUp2_Bilinear", StepsOf(kScaleRowUp2BilinearForms),
                                   ScalePlaneUp2_Bilinear, 1, 8));
  cases.push_back(Up2Case<uint16_t>("ScalePlaneUp2_12_Linear",
                                    StepsOf(kScaleRowUp2Linear12Forms), ScalePlaneUp2_12_Linear,
                                    1, 12));
  cases.push_back(Up2Case<uint16_t>("ScalePlaneUp2_12_Bilinear",
                                    StepsOf(kScaleRowUp2Bilinear12Forms),
                                    ScalePlaneUp2_12_Bilinear, 1, 12));
  cases.push_back(Up2Case<uint16_t>("ScalePlaneUp2_16_Linear",
                                    StepsOf(kScaleRowUp2Linear16Forms), ScalePlaneUp2_16_Linear,
                                    1, 16));
  cases.push_back(Up2Case<uint16_t>("ScalePlaneUp2_16_Bilinear",
                                    StepsOf(kScaleRowUp2Bilinear16Forms),
                                    ScalePlaneUp2_16_Bilinear, 1, 16));
  cases.push_back(Up2Case<uint8_t>("ScaleUVLinearUp2", StepsOf(kScaleUVRowUp2LinearForms),
                                   ScaleUVLinearUp2, 2, 8));
  cases.push_back(Up2Case<uint8_t>("ScaleUVBilinearUp2", StepsOf(kScaleUVRowUp2BilinearForms),
                                   ScaleUVBilinearUp2, 2, 8));
  cases.push_back(Up2Case<uint16_t>("ScaleUVLinearUp2_16", StepsOf(kScaleUVRowUp2Linear16Forms),
                                    ScaleUVLinearUp2_16, 2, 16));
  cases.push_back(Up2Case<uint16_t>("ScaleUVBilinearUp2_16",
                                    StepsOf(kScaleUVRowUp2Bilinear16Forms),
                                    ScaleUVBilinearUp2_16, 2, 16));
  return cases;
}

class ScaleDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(ScaleDriverSweep, EqualsReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Drivers, ScaleDriverSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvex_test
