// Driver sweep of the resampling entry points (harness/driver_sweep.h). The sweep's width and
// height are the destination's; each case derives its source from a ratio (a negative height
// flips the source) and runs every filter into its own output plane, so output plane k of a
// failure is filter k (of each plane the entry point writes). The x86 passes take any width and
// work in groups of 2, 4, 8 and 16 pixels: the extra widths straddle those groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/driver_sweep.h"
#include "tarvex/resample.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

constexpr int kFilters = 7;  // kResampleBicubic .. kResampleArea, each with its defaults

// Source = destination x den / num (rounded up) in each direction.
struct Ratio {
  const char* name;
  int xn, xd, yn, yd;
};
// Half: area takes the 2:1 box rows there, whose x86 forms step 16 and 32 pixels.
const Ratio kRatios[] = {{"Down", 2, 3, 2, 3}, {"Up", 5, 2, 3, 2}, {"Mixed", 3, 5, 7, 4},
                         {"Half", 1, 2, 1, 2}};

int SourceSize(int dst, int num, int den) {
  return static_cast<int>((static_cast<int64_t>(dst) * den + num - 1) / num);
}

struct Sizes {
  int sw, sh, rows, sign;
  int signed_sh() const { return sign * sh; }
};
Sizes SizesOf(const Ratio& r, int w, int h) {
  const int rows = RowCount(h);
  return {SourceSize(w, r.xn, r.xd), SourceSize(rows, r.yn, r.yd), rows, h < 0 ? -1 : 1};
}

DriverCase Case(const std::string& name, const Ratio& r, DriverCase::Run run) {
  DriverCase c(name + "_" + r.name, {}, std::move(run));
  c.extra_widths = {4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 95, 96, 97};
  return c;
}

// `channels` interleaved 8-bit samples a pixel (1: ResamplePlane, 4: ARGBResample).
DriverCase PackedCase(const std::string& name, const Ratio& r, int channels) {
  return Case(name, r, [r, channels](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int ss;
    const uint8_t* src = f.Input(s.sw, s.sh, &ss, channels);
    for (int k = 0; k < kFilters; ++k) {
      int ds;
      uint8_t* dst = f.Output(w, s.rows, &ds, channels);
      const int got = channels == 4
                          ? ARGBResample(src, ss * 4, s.sw, s.signed_sh(), dst, ds * 4, w, s.rows,
                                         ResampleFilter(k), nullptr)
                          : ResamplePlane(src, ss, s.sw, s.signed_sh(), dst, ds, w, s.rows,
                                          ResampleFilter(k), nullptr);
      ASSERT_EQ(got, 0);
    }
  });
}

DriverCase Plane16Case(const Ratio& r) {
  return Case("ResamplePlane_16", r, [r](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    f.LimitInputBits(10);
    int ss;
    const uint16_t* src = f.Input<uint16_t>(s.sw, s.sh, &ss);
    for (int k = 0; k < kFilters; ++k) {
      int ds;
      uint16_t* dst = f.Output<uint16_t>(w, s.rows, &ds);
      ASSERT_EQ(ResamplePlane_16(src, ss, s.sw, s.signed_sh(), dst, ds, w, s.rows, 10,
                                 ResampleFilter(k), nullptr),
                0);
    }
  });
}

// Full 16-bit samples at depth 16: the sharper filters overshoot 65535 and clamp there.
DriverCase Plane16FullRangeCase(const Ratio& r) {
  return Case("ResamplePlane_16_Depth16", r, [r](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int ss;
    const uint16_t* src = f.Input<uint16_t>(s.sw, s.sh, &ss);
    for (int k = 0; k < kFilters; ++k) {
      int ds;
      uint16_t* dst = f.Output<uint16_t>(w, s.rows, &ds);
      ASSERT_EQ(ResamplePlane_16(src, ss, s.sw, s.signed_sh(), dst, ds, w, s.rows, 16,
                                 ResampleFilter(k), nullptr),
                0);
    }
  });
}

using ThreePlanes = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, int,
                            int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int,
                            ResampleFilter, const ResampleParams*);

DriverCase ThreePlaneCase(const std::string& name, const Ratio& r, ThreePlanes resample,
                          bool half) {
  return Case(name, r, [r, resample, half](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    auto c = [half](int n) { return half ? Half(n) : n; };
    int sy, su, sv;
    const uint8_t* y = f.Input(s.sw, s.sh, &sy);
    const uint8_t* u = f.Input(c(s.sw), c(s.sh), &su);
    const uint8_t* v = f.Input(c(s.sw), c(s.sh), &sv);
    for (int k = 0; k < kFilters; ++k) {
      int dy, du, dv;
      uint8_t* oy = f.Output(w, s.rows, &dy);
      uint8_t* ou = f.Output(c(w), c(s.rows), &du);
      uint8_t* ov = f.Output(c(w), c(s.rows), &dv);
      ASSERT_EQ(resample(y, sy, u, su, v, sv, s.sw, s.signed_sh(), oy, dy, ou, du, ov, dv, w,
                         s.rows, ResampleFilter(k), nullptr),
                0);
    }
  });
}

DriverCase NV12Case(const Ratio& r) {
  return Case("NV12Resample", r, [r](SweepFrame& f, int w, int h) {
    const Sizes s = SizesOf(r, w, h);
    int sy, suv;
    const uint8_t* y = f.Input(s.sw, s.sh, &sy);
    const uint8_t* uv = f.Input(Half(s.sw), Half(s.sh), &suv, 2);
    for (int k = 0; k < kFilters; ++k) {
      int dy, duv;
      uint8_t* oy = f.Output(w, s.rows, &dy);
      uint8_t* ouv = f.Output(Half(w), Half(s.rows), &duv, 2);
      ASSERT_EQ(NV12Resample(y, sy, uv, suv * 2, s.sw, s.signed_sh(), oy, dy, ouv, duv * 2, w,
                             s.rows, ResampleFilter(k), nullptr),
                0);
    }
  });
}

std::vector<DriverCase> Cases() {
  std::vector<DriverCase> cases;
  for (const Ratio& r : kRatios) {
    cases.push_back(PackedCase("ResamplePlane", r, 1));
    cases.push_back(PackedCase("ARGBResample", r, 4));
    cases.push_back(Plane16Case(r));
    cases.push_back(Plane16FullRangeCase(r));
    cases.push_back(ThreePlaneCase("I420Resample", r, I420Resample, true));
    cases.push_back(ThreePlaneCase("I444Resample", r, I444Resample, false));
    cases.push_back(NV12Case(r));
  }
  return cases;
}

class ResampleDriverSweep : public ::testing::TestWithParam<DriverCase> {};

TEST_P(ResampleDriverSweep, EqualsTheReferenceUnderEveryMask) { RunDriverSweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, ResampleDriverSweep, ::testing::ValuesIn(Cases()),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvex_test
