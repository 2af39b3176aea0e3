// The resamplers against a model that evaluates the same filters in double precision (with the
// C library's sin, independently of the library's own), image by image: every 8-bit result at
// most 1 off the model rounded, flat images kept exactly, interpolating filters exact at equal
// sizes, exact area footprints, chroma siting, the layouts agreeing with each other, 16-bit
// depths clamped, flips, and every refusal leaving the destination untouched.
#include <gtest/gtest.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "scale/resample_weights.h"
#include "tarvex/cpu_features.h"
#include "tarvex/errors.h"
#include "tarvex/resample.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

// A filter with its parameters. When use_params is false the library gets a null pointer and must
// apply its own defaults, which the model mirrors.
struct FilterCase {
  const char* name;
  ResampleFilter filter;
  ResampleParams params;
  bool use_params;
};

// Some tests pick entries by position (0, 5 and 9 in the siting test), so inserting or reordering
// cases changes what they cover. The parameters are b, c and lobes, in that order.
const FilterCase kFilters[] = {
    {"CatmullRom", kResampleCatmullRom, {}, false},
    {"Mitchell", kResampleMitchell, {}, false},
    {"BicubicBSpline", kResampleBicubic, {1.0, 0.0, 0}, true},
    {"BicubicSharp", kResampleBicubic, {-0.5, 1.0, 0}, true},
    {"Lanczos2", kResampleLanczos, {0, 0, 2}, true},
    {"Lanczos3", kResampleLanczos, {}, false},
    {"Lanczos4", kResampleLanczos, {0, 0, 4}, true},
    {"Spline16", kResampleSpline16, {}, false},
    {"Spline36", kResampleSpline36, {}, false},
    {"Area", kResampleArea, {}, false},
};

// The returned pointer refers into the case itself, so the case must outlive the call that takes
// it.
const ResampleParams* ParamsOf(const FilterCase& f) { return f.use_params ? &f.params : nullptr; }

// ---- The double-precision model ------------------------------------------------------------

double ModelKernel(const FilterCase& f, double x) {
  // These kernels are symmetric, so the distance alone is enough.
  const double ax = fabs(x);
  // Catmull-Rom values, used by that filter and by bicubic without parameters; the cases below
  // replace them for Mitchell and for explicit parameters. Area never gets here, since ModelAxis
  // weighs it by overlap.
  double b = 0, c = 0.5;
  switch (f.filter) {
    case kResampleLanczos: {
      const int a = f.use_params ? f.params.lobes : 3;
      if (ax >= a) return 0;
      // The formula below would divide 0 by 0 at the centre, where its limit is 1.
      if (ax == 0) return 1;
      const double px = M_PI * ax;
      // The product sinc(x) * sinc(x / a) written as one fraction. It is 0 at whole distances
      // other than 0, which is why Lanczos copies the source at equal sizes.
      return a * sin(px) * sin(px / a) / (px * px);
    }
    case kResampleSpline16:
      // The pieces meet at distance 1 with the value 0: (1 - 9/5) * 1 - 1/5 is -1, and -1 * 1 + 1
      // is 0. The outer piece is written in ax - 1, so it starts from 0 as well.
      if (ax < 1) return ((ax - 9.0 / 5.0) * ax - 1.0 / 5.0) * ax + 1.0;
      if (ax < 2) return ((-1.0 / 3.0 * (ax - 1) + 4.0 / 5.0) * (ax - 1) - 7.0 / 15.0) * (ax - 1);
      return 0;
    case kResampleSpline36:
      if (ax < 1) return ((13.0 / 11.0 * ax - 453.0 / 209.0) * ax - 3.0 / 209.0) * ax + 1.0;
      if (ax < 2) {
        // Each outer piece is a polynomial in the distance from its own inner end, so t runs from
        // 0 to 1.
        const double t = ax - 1;
        return ((-6.0 / 11.0 * t + 270.0 / 209.0) * t - 156.0 / 209.0) * t;
      }
      if (ax < 3) {
        const double t = ax - 2;
        return ((1.0 / 11.0 * t - 45.0 / 209.0) * t + 26.0 / 209.0) * t;
      }
      return 0;
    case kResampleMitchell: b = c = 1.0 / 3.0; break;
    case kResampleBicubic:
      if (f.use_params) b = f.params.b, c = f.params.c;
      break;
    default: break;
  }
  // The two-parameter cubic family. At distance 0 it gives 1 - b / 3 and at distance 1 it gives b
  // / 6, so only b = 0 leaves the source pixels unchanged at equal sizes.
  if (ax < 1) return ((12 - 9 * b - 6 * c) * ax * ax * ax + (-18 + 12 * b + 6 * c) * ax * ax + 6 - 2 * b) / 6;
  if (ax < 2) {
    return ((-b - 6 * c) * ax * ax * ax + (6 * b + 30 * c) * ax * ax + (-12 * b - 48 * c) * ax +
            8 * b + 24 * c) / 6;
  }
  return 0;
}

// Half the kernel's width in source pixels before any widening for a shrink. The default of 2
// covers the cubics and Spline16; ModelAxis does not use it for area.
double ModelRadius(const FilterCase& f) {
  switch (f.filter) {
    case kResampleLanczos: return f.use_params ? f.params.lobes : 3;
    case kResampleSpline36: return 3;
    default: return 2;
  }
}

// Dense weights [dst][src] of one axis: destination j centred on (j + off) * ratio - off
// (off = 1/2 for centred samples, 1/4 for left-sited chroma), edges repeated.
std::vector<std::vector<double>> ModelAxis(const FilterCase& f, int src, int dst, double ratio,
                                           double off) {
  std::vector<std::vector<double>> w(dst, std::vector<double>(src, 0.0));
  // A shrink stretches the kernel by the ratio so it covers the pixels being merged: at 48 to 32
  // the scale is 1.5 and Lanczos3 reaches 4.5 pixels each way. An enlargement keeps the kernel at
  // its own width.
  const double scale = ratio > 1 ? ratio : 1;
  for (int j = 0; j < dst; ++j) {
    // With ratio 1.5 and offset 1/2, destinations 0 and 1 are centred on 0.25 and 1.75. With ratio
    // 1 the offset cancels and the centre is j itself.
    const double centre = (j + off) * ratio - off;
    // The extra pixel of reach is harmless, because the kernel and the overlap are both 0 beyond
    // their support; too short a reach would lose weight.
    const double reach = (f.filter == kResampleArea ? ratio / 2 + 1 : ModelRadius(f) * scale) + 1;
    double sum = 0;
    std::vector<double> raw(src, 0.0);
    for (int i = static_cast<int>(floor(centre - reach)); i <= ceil(centre + reach); ++i) {
      double v;
      if (f.filter == kResampleArea) {
        // Source pixel i covers i - 0.5 to i + 0.5 and weighs as much as it overlaps the
        // footprint. At 3 to 2, destination 0 has centre 0.25 and footprint -0.5 to 1, so pixel 0
        // weighs 1 and pixel 1 weighs 0.5.
        const double lo = std::max(i - 0.5, centre - ratio / 2);
        const double hi = std::min(i + 0.5, centre + ratio / 2);
        v = hi > lo ? hi - lo : 0;
      } else {
        v = ModelKernel(f, (i - centre) / scale);
      }
      // Positions outside the image add their weight to the nearest edge pixel, which is the same
      // as repeating the edge.
      raw[std::min(std::max(i, 0), src - 1)] += v;
      sum += v;
    }
    // Dividing by the sum makes each window add up to 1, as sampled kernels rarely do by
    // themselves.
    for (int i = 0; i < src; ++i) w[j][i] = raw[i] / sum;
  }
  return w;
}

// One channel: out = Wy * in * Wx^T, in double.
std::vector<double> ModelPlane(const std::vector<std::vector<double>>& wx,
                               const std::vector<std::vector<double>>& wy,
                               const std::vector<double>& in, int src_w) {
  // The height is not passed in; it follows from the input size, which must therefore be a whole
  // number of rows of src_w.
  const int dst_w = static_cast<int>(wx.size()), dst_h = static_cast<int>(wy.size());
  const int src_h = static_cast<int>(in.size()) / src_w;
  // Horizontal results stay in double without rounding or clamping, so the caller's RoundClamp is
  // the model's only rounding.
  std::vector<double> rows(static_cast<size_t>(src_h) * dst_w);
  for (int y = 0; y < src_h; ++y) {
    for (int x = 0; x < dst_w; ++x) {
      double s = 0;
      for (int i = 0; i < src_w; ++i) s += wx[x][i] * in[y * src_w + i];
      rows[y * dst_w + x] = s;
    }
  }
  std::vector<double> out(static_cast<size_t>(dst_h) * dst_w);
  for (int y = 0; y < dst_h; ++y) {
    for (int x = 0; x < dst_w; ++x) {
      double s = 0;
      // The second pass runs down the columns of the intermediate, which has source height but
      // destination width.
      for (int i = 0; i < src_h; ++i) s += wy[y][i] * rows[i * dst_w + x];
      out[y * dst_w + x] = s;
    }
  }
  return out;
}

// Halves round up, so 2.5 becomes 3, and filter overshoot is clamped: -7.2 gives 0 and 260 gives
// 255 when max is 255.
int RoundClamp(double v, int max) {
  const double r = floor(v + 0.5);
  return r < 0 ? 0 : r > max ? max : static_cast<int>(r);
}

// Bytes are reproducible from the seed, so a failing image can be rebuilt.
std::vector<uint8_t> Noise(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

// Largest difference between 8-bit results (channel c of `channels`) and the model.
int WorstAgainstModel(const FilterCase& f, const std::vector<uint8_t>& src, int sw, int sh,
                      const std::vector<uint8_t>& got, int dw, int dh, int channels, int c,
                      double off_x = 0.5, double ratio_x = 0, double ratio_y = 0) {
  // A ratio of 0 means it follows from the two sizes. Chroma callers pass the luma ratio instead,
  // because rounded-up chroma sizes give another one: 17 to 30 luma is about 0.567, while its
  // chroma 9 to 15 is 0.6.
  if (ratio_x == 0) ratio_x = static_cast<double>(sw) / dw;
  if (ratio_y == 0) ratio_y = static_cast<double>(sh) / dh;
  std::vector<double> in(static_cast<size_t>(sw) * sh);
  // Picks one channel out of the interleaved samples, so the model itself works on one channel at
  // a time.
  for (size_t i = 0; i < in.size(); ++i) in[i] = src[i * channels + c];
  // Only the horizontal offset varies; vertically, samples are centred for chroma as well as luma.
  const auto model = ModelPlane(ModelAxis(f, sw, dw, ratio_x, off_x),
                                ModelAxis(f, sh, dh, ratio_y, 0.5), in, sw);
  int worst = 0;
  for (size_t i = 0; i < model.size(); ++i) {
    // Both operands are promoted to int, so the difference can be negative before abs.
    worst = std::max(worst, abs(got[i * channels + c] - RoundClamp(model[i], 255)));
  }
  return worst;
}

// Source width and height, then destination width and height. Several tests pick from the table
// below by position, so its order matters.
struct Geometry {
  int sw, sh, dw, dh;
};
// Shrinks by about 1.5 and 3 (wide windows), enlargements, equal sizes, mixed, single pixels.
const Geometry kGeometries[] = {{48, 36, 32, 24}, {45, 30, 15, 10}, {13, 11, 37, 29},
                                {20, 20, 20, 20}, {31, 17, 19, 40}, {1, 9, 5, 3},
                                {7, 1, 3, 4},     {64, 8, 16, 8},    {34, 26, 17, 13}};

// Builds the label that failure messages use to tell the filter and sizes apart.
std::string Named(const char* what, const FilterCase& f, const Geometry& g) {
  return std::string(what) + " " + f.name + " " + std::to_string(g.sw) + "x" +
         std::to_string(g.sh) + "->" + std::to_string(g.dw) + "x" + std::to_string(g.dh);
}

// ---- Model agreement -----------------------------------------------------------------------

TEST(Resample, PlaneWithinOneOfTheModel) {
  // Noise makes neighbouring pixels differ strongly, so a shifted window or a wrong weight shows
  // up in the result. Strides equal the widths here; padding has its own test.
  for (const FilterCase& f : kFilters) {
    for (const Geometry& g : kGeometries) {
      const auto src = Noise(static_cast<size_t>(g.sw) * g.sh, 7);
      std::vector<uint8_t> dst(static_cast<size_t>(g.dw) * g.dh);
      ASSERT_EQ(ResamplePlane(src.data(), g.sw, g.sw, g.sh, dst.data(), g.dw, g.dw, g.dh,
                              f.filter, ParamsOf(f)),
                0)
          << Named("plane", f, g);
      EXPECT_LE(WorstAgainstModel(f, src, g.sw, g.sh, dst, g.dw, g.dh, 1, 0), 1)
          << Named("plane", f, g);
    }
  }
}

TEST(Resample, ARGBChannelsWithinOneOfTheModel) {
  for (const FilterCase& f : kFilters) {
    // A shrink by 1.5, an enlargement, and one that shrinks across while growing down.
    for (const Geometry& g : {kGeometries[0], kGeometries[2], kGeometries[4]}) {
      const auto src = Noise(static_cast<size_t>(g.sw) * g.sh * 4, 11);
      std::vector<uint8_t> dst(static_cast<size_t>(g.dw) * g.dh * 4);
      ASSERT_EQ(ARGBResample(src.data(), g.sw * 4, g.sw, g.sh, dst.data(), g.dw * 4, g.dw, g.dh,
                             f.filter, ParamsOf(f)),
                0);
      // Each channel, alpha included, is checked against the model as a plane of its own.
      for (int c = 0; c < 4; ++c) {
        EXPECT_LE(WorstAgainstModel(f, src, g.sw, g.sh, dst, g.dw, g.dh, 4, c), 1)
            << Named("ARGB", f, g) << " channel " << c;
      }
    }
  }
}

// Repeats the model comparison on wider samples, where the upper limit comes from the depth
// argument and not from the sample type.
TEST(Resample, SixteenBitWithinOneOfTheModelAndClampedToItsDepth) {
  for (const FilterCase& f : kFilters) {
    for (int depth : {10, 16}) {
      const Geometry g = kGeometries[2];
      std::mt19937 rng(depth);
      const int max = (1 << depth) - 1;
      // Extremes side by side: the sharper filters overshoot both ends.
      std::vector<uint16_t> src(static_cast<size_t>(g.sw) * g.sh);
      // About half the samples are the maximum and the rest are 0, 1 or 2, giving steep edges
      // throughout the image.
      for (auto& s : src) s = static_cast<uint16_t>((rng() & 1) ? max : rng() % 3);
      std::vector<uint16_t> dst(static_cast<size_t>(g.dw) * g.dh);
      ASSERT_EQ(ResamplePlane_16(src.data(), g.sw, g.sw, g.sh, dst.data(), g.dw, g.dw, g.dh,
                                 depth, f.filter, ParamsOf(f)),
                0);
      std::vector<double> in(src.begin(), src.end());
      const auto model = ModelPlane(ModelAxis(f, g.sw, g.dw, double(g.sw) / g.dw, 0.5),
                                    ModelAxis(f, g.sh, g.dh, double(g.sh) / g.dh, 0.5), in, g.sw);
      int worst = 0;
      for (size_t i = 0; i < model.size(); ++i) {
        // At depth 10 a result above 1023 would still fit in uint16_t, so the limit needs its own
        // check; it also holds apart from the comparison with the model.
        ASSERT_LE(dst[i], max);
        worst = std::max(worst, abs(dst[i] - RoundClamp(model[i], max)));
      }
      EXPECT_LE(worst, 1) << f.name << " depth " << depth;
    }
  }
}

// ---- Properties ----------------------------------------------------------------------------

// Every window's weights sum to the unit, so a flat image comes out flat, exactly.
TEST(Resample, FlatImagesStayFlat) {
  for (const FilterCase& f : kFilters) {
    for (const Geometry& g : kGeometries) {
      // Both ends of the range, a value next to an end and one in the middle, where a wrong weight
      // sum could not be hidden by clamping.
      for (int v : {0, 1, 128, 255}) {
        std::vector<uint8_t> src(static_cast<size_t>(g.sw) * g.sh, static_cast<uint8_t>(v));
        std::vector<uint8_t> dst(static_cast<size_t>(g.dw) * g.dh);
        ASSERT_EQ(ResamplePlane(src.data(), g.sw, g.sw, g.sh, dst.data(), g.dw, g.dw, g.dh,
                                f.filter, ParamsOf(f)),
                  0);
        for (uint8_t d : dst) ASSERT_EQ(d, v) << Named("flat", f, g);
      }
    }
  }
}

// At equal sizes the interpolating filters sample the source pixels themselves; Mitchell's
// does not (its kernel is not 0 at 1).
TEST(Resample, EqualSizesCopyWithInterpolatingFilters) {
  // An odd width and height, so the copy is also checked on rows that do not divide evenly into
  // groups.
  const auto src = Noise(23 * 19, 3);
  for (const FilterCase& f : kFilters) {
    std::vector<uint8_t> dst(src.size());
    ASSERT_EQ(ResamplePlane(src.data(), 23, 23, 19, dst.data(), 23, 23, 19, f.filter, ParamsOf(f)),
              0);
    // Bicubic copies only when b is 0. The B-spline case has b = 1 and the sharp one b = -0.5, so
    // their neighbours weigh 1/6 and -1/12 and the image must change.
    const bool interpolating = f.filter != kResampleMitchell &&
                               !(f.filter == kResampleBicubic && f.use_params && f.params.b != 0);
    // The comparison works both ways: a smoothing filter that returned the source unchanged would
    // fail too.
    EXPECT_EQ(dst == src, interpolating) << f.name;
  }
}

// Area at exactly 2:1 takes 2 x 2 box rows for planes, luma and ARGB: the same bytes as the two
// passes give (the 16-bit plane resampler, which has no such shortcut, at depth 8).
TEST(Resample, HalvingAreaIsTheTwoPassResult) {
  // Exactly 2:1 in both directions, with odd destination sizes so that the last pixel of a row
  // falls outside an even group.
  const int sw = 70, sh = 38, dw = 35, dh = 19;
  const auto argb = Noise(static_cast<size_t>(sw) * sh * 4, 21);
  std::vector<uint8_t> out(static_cast<size_t>(dw) * dh * 4), plane(static_cast<size_t>(dw) * dh);
  ASSERT_EQ(ARGBResample(argb.data(), sw * 4, sw, sh, out.data(), dw * 4, dw, dh, kResampleArea, nullptr), 0);
  for (int c = 0; c < 4; ++c) {
    std::vector<uint8_t> grey(static_cast<size_t>(sw) * sh);
    std::vector<uint16_t> wide(grey.size()), want(plane.size());
    // The same channel is stored as 8-bit and as 16-bit samples, so the three resamplers see equal
    // values.
    for (size_t i = 0; i < grey.size(); ++i) wide[i] = grey[i] = argb[4 * i + c];
    // Depth 8 makes the 16-bit path clamp at 255, so its results can be compared directly with the
    // bytes.
    ASSERT_EQ(ResamplePlane_16(wide.data(), sw, sw, sh, want.data(), dw, dw, dh, 8, kResampleArea, nullptr), 0);
    ASSERT_EQ(ResamplePlane(grey.data(), sw, sw, sh, plane.data(), dw, dw, dh, kResampleArea, nullptr), 0);
    for (size_t i = 0; i < plane.size(); ++i) {
      ASSERT_EQ(plane[i], want[i]) << "plane " << i;
      ASSERT_EQ(out[4 * i + c], want[i]) << "ARGB channel " << c << " at " << i;
    }
  }
}

// 3 to 2 averages one and a half pixels: [0, 90, 180] gives (0 + 45) / 1.5 and (45 + 180) / 1.5.
TEST(Resample, AreaAveragesFractionalFootprints) {
  const uint8_t row[3] = {0, 90, 180};
  std::vector<uint8_t> src;
  // Three equal rows leave the vertical pass nothing to change, so the expected values come from
  // the horizontal footprints alone.
  for (int y = 0; y < 3; ++y) src.insert(src.end(), row, row + 3);
  uint8_t dst[4];
  ASSERT_EQ(ResamplePlane(src.data(), 3, 3, 3, dst, 2, 2, 2, kResampleArea, nullptr), 0);
  EXPECT_EQ(dst[0], 30);
  EXPECT_EQ(dst[1], 150);
  EXPECT_EQ(dst[2], 30);
  EXPECT_EQ(dst[3], 150);
}

// Unscaled 4:2:0 chroma stays where it is; 2:1 chroma lands a quarter pixel right of its
// pair's first sample (it is sited on the even luma columns) and half a pixel down.
TEST(Resample, I420ChromaKeepsItsSiting) {
  // Catmull-Rom, Lanczos3 and area: a narrow kernel, a wide one and the overlap weights, each with
  // default parameters.
  for (const FilterCase& f : {kFilters[0], kFilters[5], kFilters[9]}) {
    for (const Geometry& g : {Geometry{40, 24, 20, 12}, Geometry{17, 13, 30, 21},
                              Geometry{21, 15, 21, 15}}) {
      // Chroma sizes round up, so 21 luma columns have 11 chroma columns, the last of them
      // covering one luma column.
      const int scw = (g.sw + 1) / 2, sch = (g.sh + 1) / 2, dcw = (g.dw + 1) / 2,
                dch = (g.dh + 1) / 2;
      const auto y = Noise(static_cast<size_t>(g.sw) * g.sh, 1);
      const auto u = Noise(static_cast<size_t>(scw) * sch, 2);
      const auto v = Noise(static_cast<size_t>(scw) * sch, 3);
      std::vector<uint8_t> oy(static_cast<size_t>(g.dw) * g.dh), ou(dcw * dch), ov(dcw * dch);
      ASSERT_EQ(I420Resample(y.data(), g.sw, u.data(), scw, v.data(), scw, g.sw, g.sh, oy.data(),
                             g.dw, ou.data(), dcw, ov.data(), dcw, g.dw, g.dh, f.filter,
                             ParamsOf(f)),
                0);
      // Chroma must be scaled by the luma ratio, not by the ratio of its own rounded sizes;
      // otherwise it would drift against the luma when a size is odd.
      const double rx = double(g.sw) / g.dw, ry = double(g.sh) / g.dh;
      EXPECT_LE(WorstAgainstModel(f, y, g.sw, g.sh, oy, g.dw, g.dh, 1, 0), 1) << Named("Y", f, g);
      // The offset of 1/4 is the horizontal siting: at 2:1 the first sample is centred on 0.25 * 2
      // - 0.25 = 0.25. An offset of 1/2 would give 0.5.
      EXPECT_LE(WorstAgainstModel(f, u, scw, sch, ou, dcw, dch, 1, 0, 0.25, rx, ry), 1)
          << Named("U", f, g);
      EXPECT_LE(WorstAgainstModel(f, v, scw, sch, ov, dcw, dch, 1, 0, 0.25, rx, ry), 1)
          << Named("V", f, g);
      // With ratio 1 each centre falls on its own sample whatever the offset, so an interpolating
      // filter must return the chroma unchanged.
      if (g.sw == g.dw && g.sh == g.dh && f.filter != kResampleMitchell) {
        EXPECT_EQ(ou, u) << Named("unscaled U", f, g);
      }

      // NV12 is the same chroma, interleaved; I444 is three planes resampled alike.
      std::vector<uint8_t> uv(u.size() * 2), nv_y(oy.size()), nv_uv(ou.size() * 2);
      // The two planes become one of U, V pairs, so its rows are twice as many bytes and both
      // chroma strides double.
      for (size_t i = 0; i < u.size(); ++i) uv[2 * i] = u[i], uv[2 * i + 1] = v[i];
      ASSERT_EQ(NV12Resample(y.data(), g.sw, uv.data(), scw * 2, g.sw, g.sh, nv_y.data(), g.dw,
                             nv_uv.data(), dcw * 2, g.dw, g.dh, f.filter, ParamsOf(f)),
                0);
      EXPECT_EQ(nv_y, oy);
      // The I420 output was already checked against the model, so equality here extends that
      // result to NV12.
      for (size_t i = 0; i < ou.size(); ++i) {
        ASSERT_EQ(nv_uv[2 * i], ou[i]) << Named("NV12 U", f, g) << " at " << i;
        ASSERT_EQ(nv_uv[2 * i + 1], ov[i]) << Named("NV12 V", f, g) << " at " << i;
      }
    }
  }
}

// Each output plane must equal what ResamplePlane makes of its input. The planes hold different
// noise, so swapping two of them would fail.
TEST(Resample, I444IsThreePlanes) {
  const Geometry g{30, 20, 41, 13};
  const size_t n = static_cast<size_t>(g.sw) * g.sh, m = static_cast<size_t>(g.dw) * g.dh;
  const auto y = Noise(n, 4), u = Noise(n, 5), v = Noise(n, 6);
  std::vector<uint8_t> oy(m), ou(m), ov(m), plane(m);
  ASSERT_EQ(I444Resample(y.data(), g.sw, u.data(), g.sw, v.data(), g.sw, g.sw, g.sh, oy.data(),
                         g.dw, ou.data(), g.dw, ov.data(), g.dw, g.dw, g.dh, kResampleSpline36,
                         nullptr),
            0);
  for (const auto* pair : {&y, &u, &v}) {
    ASSERT_EQ(ResamplePlane(pair->data(), g.sw, g.sw, g.sh, plane.data(), g.dw, g.dw, g.dh,
                            kResampleSpline36, nullptr),
              0);
    // The loop compares addresses to find which input it is on and takes the output plane that
    // belongs to it.
    const auto& got = pair == &y ? oy : pair == &u ? ou : ov;
    EXPECT_EQ(plane, got);
  }
}

// A negative source height reads the source bottom-up; strides wider than the rows leave the
// bytes between rows alone.
TEST(Resample, NegativeHeightFlipsAndPaddingIsKept) {
  // The destination stride of 40 leaves 24 padding bytes after each 16-byte row.
  const int sw = 21, sh = 14, dw = 16, dh = 9, stride = 40;
  const auto src = Noise(static_cast<size_t>(sw) * sh, 9);
  std::vector<uint8_t> flipped(src.size());
  // Reverses the rows by hand, so an ordinary call on the copy gives the result that the negative
  // height must match.
  for (int r = 0; r < sh; ++r) memcpy(&flipped[r * sw], &src[(sh - 1 - r) * sw], sw);
  std::vector<uint8_t> want(static_cast<size_t>(dw) * dh), got(stride * dh, 0xA5);
  ASSERT_EQ(ResamplePlane(flipped.data(), sw, sw, sh, want.data(), dw, dw, dh, kResampleLanczos,
                          nullptr),
            0);
  // The source pointer still names the first row in memory; only the sign of the height asks for
  // the flip.
  ASSERT_EQ(ResamplePlane(src.data(), sw, sw, -sh, got.data(), stride, dw, dh, kResampleLanczos,
                          nullptr),
            0);
  for (int r = 0; r < dh; ++r) {
    EXPECT_EQ(0, memcmp(&got[r * stride], &want[r * dw], dw)) << "row " << r;
    for (int x = dw; x < stride; ++x) ASSERT_EQ(got[r * stride + x], 0xA5);
  }
}

// The kernel's own sine against the C library's, and the weights' integers: each window sums to
// the unit, and the tables are the same bytes on every build (the digest below was computed by
// an x86-64 build; the 32-bit, clang and aarch64 builds must reproduce it).
TEST(ResampleWeights, OwnSineMatchesTheLibrary) {
  // The small extra step moves the samples off exact multiples of 1/64, while the start at -4
  // still tests a whole number.
  for (double x = -4.0; x <= 4.0; x += 1.0 / 64 + 1e-7) {
    EXPECT_NEAR(detail::ResampleSinPi(x), sin(M_PI * x), 2e-15) << x;
  }
}

// FNV-1a: each byte is XORed in before the multiply. The running hash is passed in and returned,
// so several tables chain into one digest that depends on their order.
uint64_t Fnv(uint64_t h, const void* p, size_t n) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}

// Builds each filter's tables for each axis in both integer widths, checks the sums, then hashes
// the tables. Changing the filters, the axes or the order of hashing changes the digest even when
// the weights are right.
TEST(ResampleWeights, SumToTheUnitAndAreTheSameOnEveryBuild) {
  uint64_t digest = 14695981039346656037ull;
  const detail::ResampleAxis axes[] = {
      {1920, 1280, 1920, 1280, 2}, {1280, 1920, 1280, 1920, 2}, {3840, 1920, 3840, 1920, 2},
      {960, 640, 1920, 1280, 1},   {37, 91, 37, 91, 2},         {1000, 40, 1000, 40, 2}};
  for (const FilterCase& f : kFilters) {
    detail::ResampleKernel kernel;
    ASSERT_TRUE(detail::MakeResampleKernel(f.filter, ParamsOf(f), &kernel));
    for (const detail::ResampleAxis& axis : axes) {
      const int taps = detail::ResampleTaps(kernel, axis, 1);
      ASSERT_GT(taps, 0);
      // One start per destination sample, and its weights stored together: window j occupies
      // entries j * taps to j * taps + taps - 1.
      std::vector<int32_t> starts(axis.dst_count);
      std::vector<int16_t> weights(static_cast<size_t>(axis.dst_count) * taps);
      ASSERT_TRUE(detail::BuildResampleAxis(kernel, axis, taps, starts.data(), weights.data()));
      for (int j = 0; j < axis.dst_count; ++j) {
        int sum = 0;
        for (int t = 0; t < taps; ++t) sum += weights[j * taps + t];
        // The sum must be exact, not merely close, because an error of one unit would be scaled by
        // the pixel value in each window.
        ASSERT_EQ(sum, detail::kResampleUnit) << f.name << " window " << j;
      }
      // The 32-bit weights have a unit of their own, and their sum is taken in 64 bits so that
      // adding them cannot overflow.
      std::vector<int32_t> wide(weights.size());
      ASSERT_TRUE(detail::BuildResampleAxis(kernel, axis, taps, starts.data(), wide.data()));
      for (int j = 0; j < axis.dst_count; ++j) {
        int64_t sum = 0;
        for (int t = 0; t < taps; ++t) sum += wide[j * taps + t];
        ASSERT_EQ(sum, detail::kResampleUnit16) << f.name << " window " << j;
      }
      // The second build has written the starts again, so these are the ones that belong to the
      // 32-bit weights. The hash covers the bytes as they lie in memory, so it also depends on
      // byte order.
      digest = Fnv(digest, starts.data(), starts.size() * sizeof(int32_t));
      digest = Fnv(digest, weights.data(), weights.size() * sizeof(int16_t));
      digest = Fnv(digest, wide.data(), wide.size() * sizeof(int32_t));
    }
  }
  EXPECT_EQ(digest, 0xf3e8d23013b9c41dull) << std::hex << digest;
}

// ---- Refusals ------------------------------------------------------------------------------

TEST(Resample, RefusalsWriteNothingAndSayWhy) {
  std::vector<uint8_t> src(64 * 64 * 4, 7);
  std::vector<uint8_t> dst(4096 * 4, 0xEE);
  // The lambdas capture nothing, so they convert to plain function pointers and the table needs no
  // wrapper.
  struct Refusal {
    const char* what;
    int (*call)(const uint8_t* s, uint8_t* d);
    int reason;
  };
  // Each entry changes one thing in an otherwise ordinary call, so the reason can be traced to it.
  // INT32_MIN has its own entry because its negation does not fit in an int, unlike that of other
  // negative heights.
  const Refusal refusals[] = {
      {"null source",
       [](const uint8_t*, uint8_t* d) { return ResamplePlane(nullptr, 8, 8, 8, d, 8, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorNullPointer},
      {"null destination",
       [](const uint8_t* s, uint8_t*) { return ARGBResample(s, 32, 8, 8, nullptr, 32, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorNullPointer},
      {"zero width",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 0, 8, d, 8, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"mirrored width",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, -8, 8, d, 8, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"zero height",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 8, 0, d, 8, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"INT_MIN height",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 8, INT32_MIN, d, 8, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"negative destination height",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 8, 8, d, 8, 8, -8, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"source above 32768",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 32769, 1, d, 8, 8, 1, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"destination above 32768",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 8, 1, d, 8, 32769, 1, kResampleArea, nullptr); },
       kTarvexErrorSize},
      {"filter 7",
       [](const uint8_t* s, uint8_t* d) { return ResamplePlane(s, 8, 8, 8, d, 8, 8, 8, ResampleFilter(7), nullptr); },
       kTarvexErrorMode},
      {"filter -1",
       [](const uint8_t* s, uint8_t* d) { return I420Resample(s, 8, s, 4, s, 4, 8, 8, d, 8, d, 4, d, 4, 8, 8, ResampleFilter(-1), nullptr); },
       kTarvexErrorMode},
      {"depth 0",
       [](const uint8_t* s, uint8_t* d) {
         return ResamplePlane_16(reinterpret_cast<const uint16_t*>(s), 8, 8, 8, reinterpret_cast<uint16_t*>(d), 8, 8, 8, 0, kResampleArea, nullptr);
       },
       kTarvexErrorMode},
      {"depth 17",
       [](const uint8_t* s, uint8_t* d) {
         return ResamplePlane_16(reinterpret_cast<const uint16_t*>(s), 8, 8, 8, reinterpret_cast<uint16_t*>(d), 8, 8, 8, 17, kResampleArea, nullptr);
       },
       kTarvexErrorMode},
      {"NV12 null chroma",
       [](const uint8_t* s, uint8_t* d) { return NV12Resample(s, 8, nullptr, 8, 8, 8, d, 8, d, 8, 8, 8, kResampleArea, nullptr); },
       kTarvexErrorNullPointer},
  };
  for (const Refusal& r : refusals) {
    // Without this, an error left by the previous entry could pass for this one's.
    TarvexClearError();
    EXPECT_EQ(r.call(src.data(), dst.data()), -1) << r.what;
    EXPECT_EQ(TarvexLastError(), r.reason) << r.what;
    // The buffer is shared by the refusals, so checking it after each call ties a stray write to
    // the entry that made it.
    for (uint8_t b : dst) ASSERT_EQ(b, 0xEE) << r.what;
  }
}

// Parameters out of range and windows wider than 256 pixels.
TEST(Resample, ParametersAndWindowsOutOfRangeAreRefused) {
  std::vector<uint8_t> src(4000 * 2, 7);
  std::vector<uint8_t> dst(4000, 0xEE);
  // Paired by index with the filters below: lobes just under and just over the accepted 2..4, then
  // b or c being NaN, too large, too small or infinite.
  const ResampleParams bad[] = {{0, 0, 1},   {0, 0, 5},         {NAN, 0.5, 3},
                                {0, NAN, 3}, {2.5, 0, 3},       {0, -1.5, 3},
                                {INFINITY, 0, 3}};
  const ResampleFilter takes[] = {kResampleLanczos, kResampleLanczos, kResampleBicubic,
                                  kResampleBicubic, kResampleBicubic, kResampleBicubic,
                                  kResampleBicubic};
  for (size_t i = 0; i < sizeof(bad) / sizeof(bad[0]); ++i) {
    TarvexClearError();
    EXPECT_EQ(ResamplePlane(src.data(), 8, 8, 8, dst.data(), 8, 8, 8, takes[i], &bad[i]), -1) << i;
    // Bad parameters are reported as a mode error, while the oversized window further down is a
    // size error.
    EXPECT_EQ(TarvexLastError(), kTarvexErrorMode) << i;
  }
  // Lanczos 4 shrinking 33 times spans 264 pixels; 32 times, 256.
  const ResampleParams four{0, 0, 4};
  // The loop above left a mode error behind, which must not be mistaken for the result of the next
  // call.
  TarvexClearError();
  EXPECT_EQ(ResamplePlane(src.data(), 3300, 3300, 1, dst.data(), 100, 100, 1, kResampleLanczos,
                          &four),
            -1);
  EXPECT_EQ(TarvexLastError(), kTarvexErrorSize);
  // This check must come before the last call, which succeeds and writes the destination.
  for (uint8_t b : dst) ASSERT_EQ(b, 0xEE);
  // The window spans 2 * 4 * 32 = 256 pixels, exactly the limit, so the call must be accepted.
  EXPECT_EQ(ResamplePlane(src.data(), 3200, 3200, 1, dst.data(), 100, 100, 1, kResampleLanczos,
                          &four),
            0);
}

}  // namespace
}  // namespace tarvex_test
