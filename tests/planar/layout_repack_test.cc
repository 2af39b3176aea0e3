// I420 to NV12, NV21, I422 and I444, and I420 / I422 to YUY2 and UYVY: each against a model
// written from the layout rules (the enlargers' 3:1 weights and edges), under every flag mask,
// at odd sizes, flipped and padded; refusals with their reasons.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/errors.h"
#include "tarvex/planar.h"
#include "tarvex/scale.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using P8 = TestPlane<uint8_t>;

P8 Random8(int w, int rows, std::mt19937& rng, int pad = 3) {
  P8 p(w, rows, w + pad);
  p.Randomize(rng);
  return p;
}

// The planes a flipped call reads: row r of the result is row rows - 1 - r of the source.
P8 Flipped(const P8& p) {
  return p.Expected([&](int x, int r) { return p.at(x, p.rows - 1 - r); });
}

// One axis of a 2x enlargement of `n` outputs: output i's nearest and farther source sample,
// and whether it is an edge that copies its nearest sample. Columns copy at both ends; rows at
// the first, and at the last only for an even count (an odd count's last row blends).
struct Tap {
  int near, far;
  bool edge;
};
Tap TapOf(int i, int n, bool is_row) {
  if (i == 0) return {0, 0, true};
  if (i == n - 1 && (!is_row || n % 2 == 0)) return {(n - 1) / 2, (n - 1) / 2, true};
  const int k = (i - 1) / 2;
  return (i & 1) ? Tap{k, k + 1, false} : Tap{k + 1, k, false};
}

// A chroma plane enlarged to `w` x `h`: in height only (I422) or in both axes (I444).
P8 Enlarged(const P8& c, int w, int h, bool both_axes) {
  P8 out(w, h, w + 2);
  for (int r = 0; r < h; ++r) {
    const Tap ty = TapOf(r, h, true);
    for (int x = 0; x < w; ++x) {
      const Tap tx = both_axes ? TapOf(x, w, false) : Tap{x, x, true};
      auto at = [&](int col, int row) { return static_cast<int>(c.at(col, row)); };
      int v;
      if (!ty.edge && !tx.edge) {
        v = (9 * at(tx.near, ty.near) + 3 * at(tx.far, ty.near) + 3 * at(tx.near, ty.far) +
             at(tx.far, ty.far) + 8) >> 4;
      } else if (!ty.edge) {
        v = (3 * at(tx.near, ty.near) + at(tx.near, ty.far) + 2) >> 2;
      } else if (!tx.edge) {
        v = (3 * at(tx.near, ty.near) + at(tx.far, ty.near) + 2) >> 2;
      } else {
        v = at(tx.near, ty.near);
      }
      out.at(x, r) = static_cast<uint8_t>(v);
    }
  }
  return out;
}

bool SameImage(const P8& got, const P8& want) {
  for (int r = 0; r < want.rows; ++r) {
    for (int x = 0; x < want.width; ++x) {
      if (got.at(x, r) != want.at(x, r)) {
        ADD_FAILURE() << "first difference at " << x << "," << r << ": " << int(got.at(x, r))
                      << " for " << int(want.at(x, r));
        return false;
      }
    }
    for (int x = want.width; x < got.stride; ++x) {
      if (got.at(x, r) != Canary<uint8_t>()) {
        ADD_FAILURE() << "stride padding written in row " << r;
        return false;
      }
    }
  }
  return true;
}

class LayoutRepack : public ::testing::Test {
 protected:
  void TearDown() override { MaskCpuFlags(-1); }
};

// Worked values: chroma rows [0, 100] and [100, 200] enlarged to 4 x 4.
TEST_F(LayoutRepack, I444WorkedValues) {
  P8 y(4, 4, 4), u(2, 2, 2), v(2, 2, 2);
  y.Fill(16);
  const uint8_t c[4] = {0, 100, 100, 200};
  for (int i = 0; i < 4; ++i) u.at(i % 2, i / 2) = v.at(i % 2, i / 2) = c[i];
  P8 dy(4, 4, 4), du(4, 4, 4), dv(4, 4, 4);
  ASSERT_EQ(I420ToI444(y.row(0), 4, u.row(0), 2, v.row(0), 2, dy.row(0), 4, du.row(0), 4,
                       dv.row(0), 4, 4, 4),
            0);
  const uint8_t row0[4] = {0, 25, 75, 100}, row1[4] = {25, 50, 100, 125};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(du.at(x, 0), row0[x]);
    EXPECT_EQ(du.at(x, 1), row1[x]);
  }
  // I422: rows only; column 1 of the same chroma gives 100, 125, 175, 200 down the rows.
  P8 eu(2, 4, 2), ev(2, 4, 2);
  ASSERT_EQ(I420ToI422(y.row(0), 4, u.row(0), 2, v.row(0), 2, dy.row(0), 4, eu.row(0), 2,
                       ev.row(0), 2, 4, 4),
            0);
  const uint8_t col1[4] = {100, 125, 175, 200};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(eu.at(1, r), col1[r]);
}

TEST_F(LayoutRepack, EveryConversionFollowsItsModelUnderEveryMask) {
  std::mt19937 rng(41);
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    for (int w : {1, 2, 5, 16, 33, 70}) {
      for (int h : {1, 2, 3, 4, 7, -3, -4}) {
        SCOPED_TRACE("mask " + std::to_string(mask) + " " + std::to_string(w) + "x" +
                     std::to_string(h));
        const int rows = h < 0 ? -h : h, cw = (w + 1) / 2, ch = (rows + 1) / 2;
        const P8 y = Random8(w, rows, rng), u = Random8(cw, ch, rng), v = Random8(cw, ch, rng);
        // What a flipped call reads.
        const P8 fy = h < 0 ? Flipped(y) : y, fu = h < 0 ? Flipped(u) : u,
                 fv = h < 0 ? Flipped(v) : v;

        P8 dy(w, rows, w + 1), duv(2 * cw, ch, 2 * cw + 3);
        ASSERT_EQ(I420ToNV12(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride,
                             dy.row(0), dy.stride, duv.row(0), duv.stride, w, h),
                  0);
        EXPECT_TRUE(SameImage(dy, fy));
        EXPECT_TRUE(SameImage(
            duv, duv.Expected([&](int x, int r) { return (x & 1 ? fv : fu).at(x / 2, r); })));
        P8 dvu(2 * cw, ch, 2 * cw + 3);
        ASSERT_EQ(I420ToNV21(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride,
                             nullptr, 0, dvu.row(0), dvu.stride, w, h),
                  0);
        EXPECT_TRUE(SameImage(
            dvu, dvu.Expected([&](int x, int r) { return (x & 1 ? fu : fv).at(x / 2, r); })));

        for (bool both : {false, true}) {
          const int ow = both ? w : cw;
          P8 ey(w, rows, w + 2), eu(ow, rows, ow + 1), ev(ow, rows, ow + 4);
          auto run = both ? I420ToI444 : I420ToI422;
          ASSERT_EQ(run(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, ey.row(0),
                        ey.stride, eu.row(0), eu.stride, ev.row(0), ev.stride, w, h),
                    0);
          EXPECT_TRUE(SameImage(ey, fy));
          EXPECT_TRUE(SameImage(eu, Enlarged(fu, ow, rows, both))) << (both ? "I444" : "I422");
          EXPECT_TRUE(SameImage(ev, Enlarged(fv, ow, rows, both))) << (both ? "I444" : "I422");
        }
      }
    }
  }
}

// I444 chroma is what ScalePlane's bilinear filter gives for this ratio (it picks the same
// enlarger), so a caller that scaled the chroma planes itself keeps its bytes. Not for a chroma
// plane one sample wide (width 1 or 2): ScalePlane reduces its filter to point sampling there.
TEST_F(LayoutRepack, I444EqualsScalePlaneBilinearChroma) {
  std::mt19937 rng(44);
  for (int w : {3, 6, 33, 130}) {
    for (int h : {1, 5, 8, 37}) {
      const int cw = (w + 1) / 2, ch = (h + 1) / 2;
      const P8 y = Random8(w, h, rng), u = Random8(cw, ch, rng), v = Random8(cw, ch, rng);
      P8 dy(w, h, w), du(w, h, w + 1), dv(w, h, w + 1), su(w, h, w + 1);
      ASSERT_EQ(I420ToI444(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, dy.row(0),
                           dy.stride, du.row(0), du.stride, dv.row(0), dv.stride, w, h),
                0);
      ASSERT_EQ(ScalePlane(u.row(0), u.stride, cw, ch, su.row(0), su.stride, w, h,
                           kScaleFilterBilinear),
                0);
      EXPECT_EQ(du, su) << w << "x" << h;
    }
  }
}

// Packed 4:2:2: pair k of row r holds luma 2k, 2k + 1 (0 past an odd width) and chroma k of
// chroma row r (I422) or r / 2 (I420). Contiguous I422 images merge into one row.
TEST_F(LayoutRepack, PackedPairsFollowTheirModelUnderEveryMask) {
  using Pack = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                       int, int, int);
  const struct {
    const char* name;
    Pack run;
    bool i420, uyvy;
  } packers[] = {{"I422ToYUY2", I422ToYUY2, false, false},
                 {"I422ToUYVY", I422ToUYVY, false, true},
                 {"I420ToYUY2", I420ToYUY2, true, false},
                 {"I420ToUYVY", I420ToUYVY, true, true}};
  std::mt19937 rng(42);
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    for (const auto& p : packers) {
      for (int w : {1, 2, 7, 32, 33, 66}) {
        for (int h : {1, 2, 3, 5, -3, -4}) {
          for (int pad : {0, 3}) {
            SCOPED_TRACE(std::string(p.name) + " mask " + std::to_string(mask) + " " +
                         std::to_string(w) + "x" + std::to_string(h) + " pad " +
                         std::to_string(pad));
            const int rows = h < 0 ? -h : h, cw = (w + 1) / 2;
            const int ch = p.i420 ? (rows + 1) / 2 : rows;
            const P8 y = Random8(w, rows, rng, pad), u = Random8(cw, ch, rng, pad / 2),
                     v = Random8(cw, ch, rng, pad);
            const P8 fy = h < 0 ? Flipped(y) : y, fu = h < 0 ? Flipped(u) : u,
                     fv = h < 0 ? Flipped(v) : v;
            P8 dst(4 * cw, rows, 4 * cw + pad);
            ASSERT_EQ(p.run(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride,
                            dst.row(0), dst.stride, w, h),
                      0);
            const P8 want = dst.Expected([&](int x, int r) {
              const int pair = x / 4, byte = x % 4;
              const int cr = p.i420 ? r / 2 : r;
              const bool luma = (byte % 2 == 1) == p.uyvy;
              if (luma) {
                const int lx = 2 * pair + byte / 2;
                return lx < w ? int{fy.at(lx, r)} : 0;
              }
              return int{(byte / 2 == 0 ? fu : fv).at(pair, cr)};
            });
            ASSERT_TRUE(SameImage(dst, want));
          }
        }
      }
    }
  }
}

TEST_F(LayoutRepack, RefusalsRecordTheirReasonAndWriteNothing) {
  std::mt19937 rng(43);
  const P8 y = Random8(8, 8, rng), u = Random8(4, 8, rng), v = Random8(4, 8, rng);
  P8 dy(8, 8, 8), du(8, 8, 8), dv(8, 8, 8), dp(32, 8, 32);
  const P8 dy0 = dy, du0 = du, dv0 = dv, dp0 = dp;
  const uint8_t *sy = y.row(0), *su = u.row(0), *sv = v.row(0);
  uint8_t *oy = dy.row(0), *ou = du.row(0), *ov = dv.row(0), *op = dp.row(0);
  auto nv12 = [&](const uint8_t* a, const uint8_t* b, uint8_t* luma, uint8_t* uv, int w, int h) {
    return I420ToNV12(sy, 8, a, 4, b, 4, luma, 8, uv, 8, w, h);
  };
  auto i444 = [&](const uint8_t* a, uint8_t* out_u, int w, int h) {
    return I420ToI444(sy, 8, a, 4, sv, 4, oy, 8, out_u, 8, ov, 8, w, h);
  };
  auto i422 = [&](const uint8_t* luma, uint8_t* out_v, int w, int h) {
    return I420ToI422(luma, 8, su, 4, sv, 4, oy, 8, ou, 8, out_v, 8, w, h);
  };
  auto yuy2 = [&](const uint8_t* luma, uint8_t* out, int w, int h) {
    return I420ToYUY2(luma, 8, su, 4, sv, 4, out, 32, w, h);
  };
  const struct {
    const char* what;
    std::function<int()> call;
    int reason;
  } cases[] = {
      {"NV12 null U", [&] { return nv12(nullptr, sv, oy, ou, 8, 8); }, kTarvexErrorNullPointer},
      {"NV12 null UV", [&] { return nv12(su, sv, oy, nullptr, 8, 8); }, kTarvexErrorNullPointer},
      {"NV21 null V", [&] { return I420ToNV21(sy, 8, su, 4, nullptr, 4, oy, 8, ou, 8, 8, 8); },
       kTarvexErrorNullPointer},
      {"NV12 width 0", [&] { return nv12(su, sv, oy, ou, 0, 8); }, kTarvexErrorSize},
      {"NV12 width INT_MAX", [&] { return nv12(su, sv, oy, ou, INT_MAX, 1); }, kTarvexErrorSize},
      {"NV12 height INT_MIN", [&] { return nv12(su, sv, oy, ou, 8, INT_MIN); }, kTarvexErrorSize},
      {"I444 null source U", [&] { return i444(nullptr, ou, 8, 8); }, kTarvexErrorNullPointer},
      {"I444 null destination U", [&] { return i444(su, nullptr, 8, 8); },
       kTarvexErrorNullPointer},
      {"I444 height 0", [&] { return i444(su, ou, 8, 0); }, kTarvexErrorSize},
      {"I422 destination Y without a source", [&] { return i422(nullptr, ov, 8, 8); },
       kTarvexErrorNullPointer},
      {"I422 null destination V", [&] { return i422(sy, nullptr, 8, 8); }, kTarvexErrorNullPointer},
      {"I422 width -1", [&] { return i422(sy, ov, -1, 8); }, kTarvexErrorSize},
      {"YUY2 null luma", [&] { return yuy2(nullptr, op, 8, 8); }, kTarvexErrorNullPointer},
      {"YUY2 null destination", [&] { return yuy2(sy, nullptr, 8, 8); }, kTarvexErrorNullPointer},
      {"YUY2 height INT_MIN", [&] { return yuy2(sy, op, 8, INT_MIN); }, kTarvexErrorSize},
      // 4 bytes a pixel pair: a row past INT_MAX bytes.
      {"YUY2 width INT_MAX / 2", [&] { return yuy2(sy, op, INT_MAX / 2, 1); }, kTarvexErrorSize},
      {"UYVY null V", [&] { return I422ToUYVY(sy, 8, su, 4, nullptr, 4, op, 32, 8, 8); },
       kTarvexErrorNullPointer},
  };
  for (const auto& c : cases) {
    TarvexClearError();
    EXPECT_EQ(c.call(), -1) << c.what;
    EXPECT_EQ(TarvexLastError(), c.reason) << c.what;
  }
  EXPECT_TRUE(dy == dy0 && du == du0 && dv == dv0 && dp == dp0);
}

}  // namespace
}  // namespace tarvex_test
