// ARGBScale and ARGBScaleClip: each strategy of the core against its arithmetic, written out
// here; tiles against the whole image; flag masks; refusals and size limits.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/guarded_buffer.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT
using tarvex_test::GuardedRows;
using tarvex_test::GuardSide;
using tarvex_test::kFlagMasks;

// The order matters: TilesReproduceTheWholeImageUnderEveryMask uses one index for this array and
// for SizePair::tolerance, so moving a mode here means moving its column in each row of kPairs.
const FilterMode kModes[] = {kScaleFilterPoint, kScaleFilterLinear, kScaleFilterBilinear,
                             kScaleFilterBox};

class ArgbScale : public ::testing::Test {
 protected:
  // A failed ASSERT returns from a test body at once, possibly with a mask still set. Resetting
  // here keeps that mask from leaking into the next test.
  void TearDown() override { MaskCpuFlags(-1); }
};

// A packed ARGB image on the shared image model: a plane of 4 x w bytes a row.
struct Image : tarvex_test::TestPlane<uint8_t> {
  // The base plane counts bytes while w and h count pixels, so only the width is multiplied by 4.
  // The helpers below pass w * 4 as the stride and index data directly, which relies on rows lying
  // back to back.
  Image(int width, int height) : TestPlane(4 * width, height), w(width), h(height) {}
  int at(int x, int y, int c) const { return TestPlane::at(4 * x + c, y); }
  uint8_t& set(int x, int y, int c) { return TestPlane::at(4 * x + c, y); }
  int w, h;
};

Image RandomImage(int w, int h, uint32_t seed) {
  Image img(w, h);
  std::mt19937 rng(seed);
  img.Randomize(rng);
  return img;
}

using PixelFn = std::function<int(int i, int j, int c)>;

// Evaluates f once for each destination pixel and channel, then narrows the result to a byte. The
// cast would wrap silently, so a formula handed in here has to stay within 0 to 255 by itself.
Image Build(int w, int h, const PixelFn& f) {
  Image img(w, h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      for (int c = 0; c < 4; ++c) {
        img.set(i, j, c) = static_cast<uint8_t>(f(i, j, c));
      }
    }
  }
  return img;
}

// ---- The arithmetic, written out ------------------------------------------------------------

int Div(int num, int div) { return static_cast<int>(static_cast<int64_t>(num) * 65536 / div); }
// Step for enlarging, chosen so that the last position falls just short of the last pixel. For 5
// -> 13 it is (327680 - 65537) / 12 = 21845, and 12 steps reach 262140, just under 4 * 65536 =
// 262144: the last output still reads pixel 3 and its neighbour 4. It needs div > 1, which
// AxisWalk ensures by coming here only when dst > src and sources have at least one pixel.
int Div1(int num, int div) {
  return static_cast<int>((static_cast<int64_t>(num) * 65536 - 65537) / (div - 1));
}

// kPoint also serves the rows of linear mode: both start half a step in.
enum class Axis { kPoint, kFiltered, kBox };

// Start and step of one axis: point centres on the footprint, the filters start half a pixel
// before it (or at 0 when enlarging, with the step that ends just short of the last pixel), box
// starts at 0.
struct Walk {
  int start, step;
  // Positions are 16.16 fixed point. A source 32768 pixels wide spans 32768 * 65536 = 2^31, one
  // more than an int can hold, so the product is formed in 64 bits.
  int64_t at(int i) const { return start + static_cast<int64_t>(i) * step; }
};
// Most expectations below follow from these starts. At 2:1 the step is 131072: points start at
// 65536, which is column 1, and filters at 32768, halfway between columns 0 and 1. At 3:1 the step
// is 196608: points start at 1.5, which truncates to column 1, and filters at 98304 - 32768 =
// 65536, exactly column 1 with no fraction left to filter.
Walk AxisWalk(int src, int dst, Axis axis) {
  switch (axis) {
    case Axis::kPoint: {
      const int d = Div(src, dst);
      return {d >> 1, d};
    }
    case Axis::kBox:
      return {0, Div(src, dst)};
    case Axis::kFiltered:
      // Equal sizes belong in this branch: the step is then 65536 and the start 32768 - 32768 = 0,
      // so each position is a whole pixel.
      if (dst <= src) {
        const int d = Div(src, dst);
        return {(d >> 1) - 32768, d};
      }
      return {0, Div1(src, dst)};
  }
  return {0, 0};
}
// Starts at the forward walk's last position and steps back, so output i gets the position of
// output dst - 1 - i. The start is computed in int; the widest mirrored case here, 32768 -> 100,
// starts at 10737418 + 99 * 21474836 = 2136746182, which still fits.
Walk Mirror(Walk w, int dst) { return {w.start + (dst - 1) * w.step, -w.step}; }

// Adding 2 before the shift rounds halves up: 1, 2, 2, 1 sum to 6, and (6 + 2) >> 2 gives 2 for a
// mean of 1.5.
int Mean4(int a, int b, int c, int d) { return (a + b + c + d + 2) >> 2; }
// A fraction of 0 returns s without using t. Callers depend on this: they pass 0 for t in that
// case instead of reading a row that may lie below the image. Otherwise the result is rounded: s =
// 10, t = 20, f = 64 gives (1920 + 1280 + 128) >> 8 = 13 for an exact 12.5.
int Blend(int s, int t, int f) { return f == 0 ? s : (s * (256 - f) + t * f + 128) >> 8; }
// Column filter at position p over a row given by `row(k)`: 7-bit fraction, weights 127.
int FilterColumn(const std::function<int(int)>& row, int64_t p) {
  // The fraction is the top 7 of the 16 fractional bits, and the result is truncated, not rounded.
  // At p = 98304 (1.5) k is 1 and f is 64, so neighbours 100 and 200 give (100 * 63 + 200 * 64) >>
  // 7 = 149. With f = 0 the neighbour isn't read, so a whole position on the last column stays
  // inside the row, but the pixel is still scaled by 127 / 128.
  const int k = static_cast<int>(p >> 16), f = static_cast<int>((p >> 9) & 127);
  return (row(k) * (127 - f) + (f ? row(k + 1) : 0) * f) >> 7;
}

// ---- Running the library ----------------------------------------------------------------

Image Scale(const Image& src, int src_width, int src_height, int dw, int dh, FilterMode mode) {
  // src_width and src_height carry the sign that asks for mirroring or flipping, while the stride
  // comes from the image itself and stays positive. The source pointer is row 0 even for a
  // negative height. The status is checked with EXPECT because a fatal ASSERT can't be used in a
  // function that returns a value.
  Image out(dw, dh);
  EXPECT_EQ(0, ARGBScale(src.data.data(), src.w * 4, src_width, src_height, out.data.data(), dw * 4,
                         dw, dh, mode));
  return out;
}

// Empty when equal; else where the byte rows first differ.
std::string FirstDifference(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  if (got.size() != want.size()) return "sizes differ";
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] != want[i]) {
      return "byte " + std::to_string(i) + " (pixel " + std::to_string(i / 4) + "): " +
             std::to_string(got[i]) + " against " + std::to_string(want[i]);
    }
  }
  return "";
}

// Both images must have the same size, since the loop runs over the first one's bytes. The strict
// comparison makes `where` name the first place with the largest difference; it is left untouched
// when the images are equal.
int MaxDifference(const Image& a, const Image& b, std::string* where) {
  int most = 0;
  for (size_t i = 0; i < a.data.size(); ++i) {
    const int d = abs(a.data[i] - b.data[i]);
    if (d > most) {
      most = d;
      const size_t p = i / 4;
      *where = "pixel (" + std::to_string(p % a.w) + ", " + std::to_string(p / a.w) +
               ") channel " + std::to_string(i % 4) + ": " + std::to_string(a.data[i]) +
               " against " + std::to_string(b.data[i]);
    }
  }
  return most;
}

// The reference path gives `want` exactly; the x86 paths come within `x86_tolerance` of it.
void ExpectScale(const Image& src, int src_width, int src_height, const Image& want,
                 FilterMode mode, int x86_tolerance, const std::string& what) {
  // The destination size is taken from `want`, so an expectation built at the wrong size changes
  // the request too. Under kFeatureReady no difference is allowed, whatever tolerance the caller
  // passes.
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    const Image got = Scale(src, src_width, src_height, want.w, want.h, mode);
    std::string where;
    const int d = MaxDifference(got, want, &where);
    EXPECT_LE(d, mask == kFeatureReady ? 0 : x86_tolerance)
        << what << " mode " << mode << " mask " << mask << ": " << where;
  }
  MaskCpuFlags(-1);
}

// ---- Strategies -------------------------------------------------------------------------

TEST_F(ArgbScale, SameSizeIsACopyInEveryModeLeavingPaddingAlone) {
  // The two strides differ, 160 and 156 bytes for rows of 148, so using one in place of the other
  // shifts the rows and fails the comparison.
  const int w = 37, h = 11, src_stride = w * 4 + 12, dst_stride = w * 4 + 8;
  const Image img = RandomImage(w, h, 1);
  std::vector<uint8_t> src(static_cast<size_t>(src_stride) * h, 0);
  for (int y = 0; y < h; ++y) memcpy(&src[y * src_stride], img.row(y), w * 4);
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    for (FilterMode mode : kModes) {
      std::vector<uint8_t> dst(static_cast<size_t>(dst_stride) * h, 0xEE);
      ASSERT_EQ(0, ARGBScale(src.data(), src_stride, w, h, dst.data(), dst_stride, w, h, mode));
      for (int y = 0; y < h; ++y) {
        ASSERT_EQ(0, memcmp(&dst[y * dst_stride], img.row(y), w * 4)) << y;
        // The bytes between the end of a row and the next one must keep the fill. This would catch
        // a copy that treats the whole stride as pixels.
        for (int b = w * 4; b < dst_stride; ++b) ASSERT_EQ(0xEE, dst[y * dst_stride + b]);
      }
    }
  }
}

TEST_F(ArgbScale, HalvingFollowsTheArithmeticOfEachMode) {
  const Image s = RandomImage(40, 24, 2);
  ExpectScale(s, 40, 24, Build(20, 12, [&](int i, int j, int c) {
                return s.at(2 * i + 1, 2 * j + 1, c);  // the odd row and column
              }), kScaleFilterPoint, 0, "2:1 point");
  // Linear mode filters columns but takes rows as points. Columns start at 0.5, so 2i and 2i + 1
  // average evenly, while rows start at 1.0, which picks row 2j + 1.
  ExpectScale(s, 40, 24, Build(20, 12, [&](int i, int j, int c) {
                return (s.at(2 * i, 2 * j + 1, c) + s.at(2 * i + 1, 2 * j + 1, c) + 1) >> 1;
              }), kScaleFilterLinear, 0, "2:1 linear");
  // Both axes start at 0.5 here, so each output is the mean of its own 2 x 2 block, rounded once.
  // Rounding in pairs instead can come out higher: 1, 0, 0, 0 gives (1 + 2) >> 2 = 0 here, but 1
  // when each average of two rounds up.
  const Image box = Build(20, 12, [&](int i, int j, int c) {
    return Mean4(s.at(2 * i, 2 * j, c), s.at(2 * i + 1, 2 * j, c), s.at(2 * i, 2 * j + 1, c),
                 s.at(2 * i + 1, 2 * j + 1, c));
  });
  // The x86 box kernel rounds twice: at most 1 above the reference.
  ExpectScale(s, 40, 24, box, kScaleFilterBilinear, 1, "2:1 bilinear");
  ExpectScale(s, 40, 24, box, kScaleFilterBox, 1, "2:1 box (reduced to bilinear)");
  // An odd row step of 2:1 in width and 2:1 in height, with a width that leaves a tail.
  const Image t = RandomImage(46, 12, 3);
  ExpectScale(t, 46, 12, Build(23, 6, [&](int i, int j, int c) {
                return Mean4(t.at(2 * i, 2 * j, c), t.at(2 * i + 1, 2 * j, c),
                             t.at(2 * i, 2 * j + 1, c), t.at(2 * i + 1, 2 * j + 1, c));
              }), kScaleFilterBilinear, 1, "2:1 bilinear with a tail");
}

TEST_F(ArgbScale, QuarterBoxIsARoundedMeanOfRoundedMeans) {
  const Image s = RandomImage(36, 32, 4);
  auto pair_mean = [&](int col, int row, int c) {  // 2 x 2 at (2col, row)
    return Mean4(s.at(2 * col, row, c), s.at(2 * col + 1, row, c), s.at(2 * col, row + 1, c),
                 s.at(2 * col + 1, row + 1, c));
  };
  // Output (i, j) covers columns 4i to 4i + 3 and rows 4j to 4j + 3 as four 2 x 2 means that are
  // rounded before they are averaged. That isn't the rounded mean of 16 pixels: blocks summing to
  // 2, 2, 0, 0 give means 1, 1, 0, 0 and a result of 1, although 4 / 16 would round to 0.
  const Image want = Build(9, 8, [&](int i, int j, int c) {
    return Mean4(pair_mean(2 * i, 4 * j, c), pair_mean(2 * i + 1, 4 * j, c),
                 pair_mean(2 * i, 4 * j + 2, c), pair_mean(2 * i + 1, 4 * j + 2, c));
  });
  // Two box passes on the x86 path: each may round 1 up.
  ExpectScale(s, 36, 32, want, kScaleFilterBox, 2, "4:1 box");
}

TEST_F(ArgbScale, QuarterWidthBoxWithASixfoldRowStepUsesTheEvenStepBox) {
  // 4:1 columns, 6:1 rows: the box kernel at every step, from column 0 and row 0.
  for (const auto& size : {std::make_pair(32, 48), std::make_pair(400, 600)}) {
    const int dw = size.first / 4, dh = size.second / 6;
    const Image s = RandomImage(size.first, size.second, 5);
    // Just columns 4i and 4i + 1 of rows 6j and 6j + 1 contribute; the remaining pixels of each 4
    // x 6 footprint are skipped. An average over the whole footprint would fail here.
    ExpectScale(s, size.first, size.second, Build(dw, dh, [&](int i, int j, int c) {
                  return Mean4(s.at(4 * i, 6 * j, c), s.at(4 * i + 1, 6 * j, c),
                               s.at(4 * i, 6 * j + 1, c), s.at(4 * i + 1, 6 * j + 1, c));
                }), kScaleFilterBox, 1, "4:1 x 6:1 box " + std::to_string(size.first));
  }
}

TEST_F(ArgbScale, EvenStepsSampleOrBoxEveryNthPixel) {
  const Image s = RandomImage(60, 60, 6);
  // At 6:1 the point start is half a step, exactly column and row 3. The filters start half a
  // pixel earlier, at 2.5, which is why the next two expectations average pixels 2 and 3 evenly.
  ExpectScale(s, 60, 60, Build(10, 10, [&](int i, int j, int c) {
                return s.at(6 * i + 3, 6 * j + 3, c);
              }), kScaleFilterPoint, 0, "6:1 point");
  ExpectScale(s, 60, 60, Build(10, 10, [&](int i, int j, int c) {
                return (s.at(6 * i + 2, 6 * j + 3, c) + s.at(6 * i + 3, 6 * j + 3, c) + 1) >> 1;
              }), kScaleFilterLinear, 0, "6:1 linear");
  ExpectScale(s, 60, 60, Build(10, 10, [&](int i, int j, int c) {
                return Mean4(s.at(6 * i + 2, 6 * j + 2, c), s.at(6 * i + 3, 6 * j + 2, c),
                             s.at(6 * i + 2, 6 * j + 3, c), s.at(6 * i + 3, 6 * j + 3, c));
              }), kScaleFilterBilinear, 1, "6:1 bilinear");
  // 4:1 both ways outside box mode: the even-step kernels with a column step of 4.
  const Image q = RandomImage(40, 40, 7);
  // Half of a 4:1 step is 2, less half a pixel is 1.5, so the inner pixels 1 and 2 of each group
  // of four are averaged. The 4:1 box test above covers all 16 pixels instead.
  ExpectScale(q, 40, 40, Build(10, 10, [&](int i, int j, int c) {
                return Mean4(q.at(4 * i + 1, 4 * j + 1, c), q.at(4 * i + 2, 4 * j + 1, c),
                             q.at(4 * i + 1, 4 * j + 2, c), q.at(4 * i + 2, 4 * j + 2, c));
              }), kScaleFilterBilinear, 1, "4:1 bilinear");
}

TEST_F(ArgbScale, OddStepsArePointSampling) {
  const Image s = RandomImage(30, 30, 8);
  for (FilterMode mode : {kScaleFilterPoint, kScaleFilterLinear, kScaleFilterBilinear}) {
    // Zero tolerance also shows that the pixels are copied and do not pass through FilterColumn,
    // whose weights would turn 255 into 253 even at a whole position.
    ExpectScale(s, 30, 30, Build(10, 10, [&](int i, int j, int c) {
                  return s.at(3 * i + 1, 3 * j + 1, c);
                }), mode, 0, "3:1");
  }
  // Box starts at 0, 0.
  ExpectScale(s, 30, 30, Build(10, 10, [&](int i, int j, int c) {
                return s.at(3 * i, 3 * j, c);
              }), kScaleFilterBox, 0, "3:1 box");
  // 5:1 x 3:1 bilinear is linear (3:1 rows), then whole positions: columns 2 + 5i, rows 1 + 3j.
  const Image t = RandomImage(50, 30, 9);
  ExpectScale(t, 50, 30, Build(10, 10, [&](int i, int j, int c) {
                return t.at(5 * i + 2, 3 * j + 1, c);
              }), kScaleFilterBilinear, 0, "5:1 x 3:1");
}

// Rows only (columns unscaled, start fraction 0): blend rows y >> 16 and the one below, the
// position clamped one unit short of the last row.
Image VerticalOnly(const Image& s, int dh, bool blend) {
  const Walk wy = AxisWalk(s.h, dh, Axis::kFiltered);
  // The limit is (h - 1) * 65536 - 1, so k is at most h - 2 and row k + 1 exists for any fraction.
  // With 10 rows it is 589823: row 8 with fraction 255, blended with row 9. The filtered models
  // below clamp to the whole last row instead.
  const int64_t y_limit = static_cast<int64_t>(s.h) * 65536 - 65537;
  return Build(s.w, dh, [&](int i, int j, int c) {
    const int64_t y = std::min(wy.at(j), y_limit);
    const int k = static_cast<int>(y >> 16), f = blend ? static_cast<int>((y >> 8) & 255) : 0;
    return Blend(s.at(i, k, c), f ? s.at(i, k + 1, c) : 0, f);
  });
}

TEST_F(ArgbScale, EqualWidthsScaleRowsOnly) {
  const Image s = RandomImage(8, 10, 10);
  ExpectScale(s, 8, 10, VerticalOnly(s, 25, true), kScaleFilterBilinear, 0, "rows 10 -> 25");
  const Image t = RandomImage(12, 30, 11);
  ExpectScale(t, 12, 30, VerticalOnly(t, 13, true), kScaleFilterBilinear, 0, "rows 30 -> 13");
  // Box mode is expected to give the same rows as bilinear here, starting half a pixel before the
  // centre and not at box's usual 0.
  ExpectScale(t, 12, 30, VerticalOnly(t, 13, true), kScaleFilterBox, 0, "rows 30 -> 13 box");
}

// Enlarging rows: filter the columns of rows k and k + 1 (the last row twice at the bottom),
// then blend them.
Image FilteredUp(const Image& s, int dw, int dh, bool linear) {
  const Walk wx = AxisWalk(s.w, dw, Axis::kFiltered);
  const Walk wy = AxisWalk(s.h, dh, linear ? Axis::kPoint : Axis::kFiltered);
  // Clamps to the whole last row. In linear mode the row walk can run past this: 5 -> 13 ends at
  // 12603 + 12 * 25206 = 315075, above 262144, but both positions lie in row 4, so the sampled row
  // is the same.
  const int64_t y_limit = static_cast<int64_t>(s.h - 1) * 65536;
  return Build(dw, dh, [&](int i, int j, int c) {
    const int64_t y = std::min(wy.at(j), y_limit);
    const int k = static_cast<int>(y >> 16), k1 = std::min(k + 1, s.h - 1);
    const int upper = FilterColumn([&](int col) { return s.at(col, k, c); }, wx.at(i));
    if (linear) return upper;
    const int lower = FilterColumn([&](int col) { return s.at(col, k1, c); }, wx.at(i));
    return Blend(upper, lower, static_cast<int>((y >> 8) & 255));
  });
}

TEST_F(ArgbScale, FilteredEnlargementFiltersColumnsThenBlendsRows) {
  const Image s = RandomImage(6, 5, 12);
  ExpectScale(s, 6, 5, FilteredUp(s, 15, 13, false), kScaleFilterBilinear, 0, "6x5 -> 15x13");
  ExpectScale(s, 6, 5, FilteredUp(s, 15, 13, true), kScaleFilterLinear, 0, "6x5 -> 15x13");
  // Pairs a shrinking axis with a growing one. The order of the passes follows the rows: they grow
  // here, so columns are still filtered first, while the 9x40 -> 23x17 case further down shrinks
  // its rows and blends first.
  const Image t = RandomImage(40, 8, 13);  // columns shrink, rows grow
  ExpectScale(t, 40, 8, FilteredUp(t, 15, 20, false), kScaleFilterBilinear, 0, "40x8 -> 15x20");
  // The column filter's weights sum to 127: a flat 255 comes out as 253.
  Image flat(7, 5);
  // 255 * 127 >> 7 is 253, and blending two rows of 253 leaves 253 at any fraction, so one
  // constant serves for the whole image.
  memset(flat.data.data(), 255, flat.data.size());
  ExpectScale(flat, 7, 5, Build(19, 11, [](int, int, int) { return 253; }),
              kScaleFilterBilinear, 0, "flat 255");
}

// Shrinking rows: blend rows k and k + 1 with the 8-bit fraction, then filter the columns of
// the blended row (linear: of the row itself).
Image FilteredDown(const Image& s, int dw, int dh, FilterMode mode) {
  const bool box = mode == kScaleFilterBox, linear = mode == kScaleFilterLinear;
  const Walk wx = AxisWalk(s.w, dw, box ? Axis::kBox : Axis::kFiltered);
  const Walk wy =
      AxisWalk(s.h, dh, box ? Axis::kBox : linear ? Axis::kPoint : Axis::kFiltered);
  const int64_t y_limit = static_cast<int64_t>(s.h - 1) * 65536;
  return Build(dw, dh, [&](int i, int j, int c) {
    const int64_t y = std::min(wy.at(j), y_limit);
    // The clamp to the whole last row makes f zero there, so row k + 1 is read just where it
    // exists. Linear mode forces f to 0 and filters the sampled row unblended.
    const int k = static_cast<int>(y >> 16), f = linear ? 0 : static_cast<int>((y >> 8) & 255);
    auto blended = [&](int col) { return Blend(s.at(col, k, c), f ? s.at(col, k + 1, c) : 0, f); };
    return FilterColumn(blended, wx.at(i));
  });
}

TEST_F(ArgbScale, FilteredShrinkBlendsRowsThenFiltersColumns) {
  const Image s = RandomImage(40, 30, 14);
  for (FilterMode mode : {kScaleFilterLinear, kScaleFilterBilinear, kScaleFilterBox}) {
    ExpectScale(s, 40, 30, FilteredDown(s, 15, 11, mode), mode, 0, "40x30 -> 15x11");
  }
  const Image t = RandomImage(9, 40, 15);  // columns grow, rows shrink
  ExpectScale(t, 9, 40, FilteredDown(t, 23, 17, kScaleFilterBilinear), kScaleFilterBilinear, 0,
              "9x40 -> 23x17");
}

// Of src_width just the sign is used; the size comes from s.w. There is no such switch for rows,
// so a caller expecting a flipped result passes an image whose rows are already reversed.
Image PointSampled(const Image& s, int src_width, int dw, int dh) {
  Walk wx = AxisWalk(s.w, dw, Axis::kPoint);
  if (src_width < 0) wx = Mirror(wx, dw);
  const Walk wy = AxisWalk(s.h, dh, Axis::kPoint);
  return Build(dw, dh, [&, wx](int i, int j, int c) {
    return s.at(static_cast<int>(wx.at(i) >> 16), static_cast<int>(wy.at(j) >> 16), c);
  });
}

TEST_F(ArgbScale, PointSamplingTakesThePixelUnderEachPosition) {
  const Image s = RandomImage(13, 11, 16);
  ExpectScale(s, 13, 11, PointSampled(s, 13, 7, 5), kScaleFilterPoint, 0, "13x11 -> 7x5");
  ExpectScale(s, 13, 11, PointSampled(s, 13, 29, 23), kScaleFilterPoint, 0, "13x11 -> 29x23");
  // Exactly twice as wide: every pixel twice (also with an odd-width source).
  const Image t = RandomImage(16, 12, 17);
  // At this ratio the step is 32768 and the start 16384, so positions 0.25 and 0.75 both fall in
  // pixel 0, the next two in pixel 1, and so on: i / 2.
  ExpectScale(t, 16, 12, Build(32, 24, [&](int i, int j, int c) {
                return t.at(i / 2, j / 2, c);
              }), kScaleFilterPoint, 0, "16x12 -> 32x24");
  const Image u = RandomImage(9, 5, 18);
  ExpectScale(u, 9, 5, PointSampled(u, 9, 18, 7), kScaleFilterPoint, 0, "9x5 -> 18x7");
}

TEST_F(ArgbScale, MirroredWidthWalksRightToLeft) {
  const Image s = RandomImage(64, 8, 19);
  // The forward step is 87381 from 43690, so the mirrored walk starts at 43690 + 47 * 87381 =
  // 4150597, in column 63, and ends at 43690, in column 0. The two loops below check this model
  // itself before the library is compared with it.
  const Image want = PointSampled(s, -64, 48, 8);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(s.at(63, 0, c), want.at(0, 0, c));  // first: column 63
  for (int c = 0; c < 4; ++c) EXPECT_EQ(s.at(0, 0, c), want.at(47, 0, c));   // last: column 0
  ExpectScale(s, -64, 8, want, kScaleFilterPoint, 0, "-64 -> 48");
  // Unscaled but mirrored columns under a filter: every position is whole.
  const Image t = RandomImage(16, 12, 20);
  // Unlike the unmirrored equal widths above, where pixels reach the row blend unchanged, the
  // column filter does run here. With no fraction it scales each pixel by 127 / 128, so 255
  // becomes 253 before the rows are blended.
  ExpectScale(t, -16, 12, Build(16, 30, [&](int i, int j, int c) {
                const Walk wy = AxisWalk(12, 30, Axis::kFiltered);
                const int64_t y = std::min(wy.at(j), int64_t{11} * 65536);
                const int k = static_cast<int>(y >> 16), k1 = std::min(k + 1, 11);
                const int a = (t.at(15 - i, k, c) * 127) >> 7, b = (t.at(15 - i, k1, c) * 127) >> 7;
                return Blend(a, b, static_cast<int>((y >> 8) & 255));
              }), kScaleFilterBilinear, 0, "-16x12 -> 16x30");
}

TEST_F(ArgbScale, NegativeHeightReadsBottomUp) {
  const Image s = RandomImage(50, 30, 21);
  Image flipped(50, 30);
  for (int y = 0; y < 30; ++y) {
    memcpy(&flipped.data[y * 200], &s.data[(29 - y) * 200], 200);
  }
  // From 50 x 30 these sizes cover a filtered enlargement, an exact halving, a copy, rows alone,
  // and 5:1 by 3:1.
  const int sizes[][2] = {{70, 45}, {25, 15}, {50, 30}, {50, 61}, {10, 10}};
  for (FilterMode mode : kModes) {
    for (const auto& d : sizes) {
      // Both sides come from the library, so this test shows that flipping by sign equals flipping
      // beforehand; the pixel values themselves are checked by the tests above.
      const Image want = Scale(flipped, 50, 30, d[0], d[1], mode);
      const Image got = Scale(s, 50, -30, d[0], d[1], mode);
      EXPECT_EQ("", FirstDifference(got.data, want.data)) << d[0] << "x" << d[1] << " mode " << mode;
    }
  }
}

// ---- Tiles ------------------------------------------------------------------------------

struct SizePair {
  int sw, sh, dw, dh;      // signed source size
  // Indexed in the order of kModes. Nonzero entries stand where a mode averages 2 x 2 blocks, with
  // 2 for the 4:1 box, which makes two such passes.
  int tolerance[4];        // x86 against reference, per mode (point, linear, bilinear, box)
};

// Every strategy of the core in some mode: copy, rows only, 2:1, 4:1 box, 4:1 x 6:1 box, even
// and odd steps, filtered enlarge and shrink, point, mirrored, flipped.
const SizePair kPairs[] = {
    {64, 40, 64, 40, {0, 0, 0, 0}},      {64, 40, 64, 100, {0, 0, 0, 0}},
    {64, 100, 64, 40, {0, 0, 0, 0}},     {80, 48, 40, 24, {0, 0, 1, 1}},
    {128, 128, 32, 32, {0, 0, 1, 2}},    {128, 192, 32, 32, {0, 0, 1, 1}},
    {192, 192, 32, 32, {0, 0, 1, 1}},    {96, 96, 32, 32, {0, 0, 0, 0}},
    {160, 96, 32, 32, {0, 0, 0, 0}},     {40, 30, 100, 70, {0, 0, 0, 0}},
    {200, 150, 70, 50, {0, 0, 0, 0}},    {100, 60, 70, 45, {0, 0, 0, 0}},
    {16, 16, 64, 64, {0, 0, 0, 0}},      {16, 12, 32, 24, {0, 0, 0, 0}},
    {-50, 30, 70, 45, {0, 0, 0, 0}},     {-100, 60, 70, 45, {0, 0, 0, 0}},
    {-64, 48, 64, 100, {0, 0, 0, 0}},    {-80, 48, 40, 24, {0, 0, 1, 1}},
    {50, -30, 70, 45, {0, 0, 0, 0}},     {64, -40, 64, 40, {0, 0, 0, 0}},
    {37, 23, 90, 41, {0, 0, 0, 0}},      {40, 12, 80, 24, {0, 0, 0, 0}},
    {-64, 40, 64, 40, {0, 0, 0, 0}},
};

std::string Name(const SizePair& p, FilterMode mode) {
  return std::to_string(p.sw) + "x" + std::to_string(p.sh) + " -> " + std::to_string(p.dw) +
         "x" + std::to_string(p.dh) + " mode " + std::to_string(mode);
}

// A source whose every row ends at (or starts right after) an inaccessible page, so a read
// past either end of a row stops the test.
struct GuardedImage {
  GuardedImage(const Image& img, GuardSide side)
      : rows(static_cast<size_t>(img.w) * 4, img.h, side) {
    const size_t row_bytes = static_cast<size_t>(img.w) * 4;
    for (int y = 0; y < img.h; ++y) memcpy(rows.row(y), img.row(y), row_bytes);
  }
  // The stride of these rows is the buffer's own, so callers take it from rows.stride() and do not
  // assume 4 * w.
  GuardedRows rows;
};

std::vector<uint8_t> Tiled(const GuardedImage& src, const SizePair& p, FilterMode mode,
                           int tile_w, int tile_h) {
  // This fill differs from the 0x3C used for the whole image, so a pixel that neither call writes
  // still shows up as a difference.
  std::vector<uint8_t> out(static_cast<size_t>(p.dw) * p.dh * 4, 0xC3);
  for (int y = 0; y < p.dh; y += tile_h) {
    for (int x = 0; x < p.dw; x += tile_w) {
      // Tiles at the right and bottom edges are cut to what remains: a 90 x 41 destination in 32 x
      // 32 tiles ends with a column 26 wide and a row 9 high. The call gets the start of the full
      // destination plus x and y, not a pointer to the tile.
      const int w = std::min(tile_w, p.dw - x), h = std::min(tile_h, p.dh - y);
      EXPECT_EQ(0, ARGBScaleClip(src.rows.row(0), static_cast<int>(src.rows.stride()), p.sw, p.sh,
                                 out.data(), p.dw * 4, p.dw, p.dh, x, y, w, h, mode));
    }
  }
  return out;
}

TEST_F(ArgbScale, TilesReproduceTheWholeImageUnderEveryMask) {
  for (const SizePair& p : kPairs) {
    const Image img = RandomImage(abs(p.sw), abs(p.sh), static_cast<uint32_t>(p.sw * 7 + p.dw));
    for (GuardSide side : {GuardSide::kAfter, GuardSide::kBefore}) {
      const GuardedImage src(img, side);
      const int stride = static_cast<int>(src.rows.stride());
      for (int m = 0; m < 4; ++m) {
        const FilterMode mode = kModes[m];
        // Filled on the kFeatureReady turn and indexed on the others, so kFeatureReady has to come
        // before them in kFlagMasks; otherwise the comparison below would read an empty vector.
        std::vector<uint8_t> reference;
        for (int mask : kFlagMasks) {
          MaskCpuFlags(mask);
          std::vector<uint8_t> whole(static_cast<size_t>(p.dw) * p.dh * 4, 0x3C);
          ASSERT_EQ(0, ARGBScale(src.rows.row(0), stride, p.sw, p.sh, whole.data(), p.dw * 4,
                                 p.dw, p.dh, mode));
          // Tiles are compared with the whole image under the same mask, so this must match
          // exactly even where the tolerance allows a difference from the reference.
          EXPECT_EQ("", FirstDifference(Tiled(src, p, mode, 32, 32), whole))
              << Name(p, mode) << " mask " << mask;
          if (mask == kFeatureReady) {
            // Tiles at odd offsets too, where no x86 tail can fall differently.
            EXPECT_EQ("", FirstDifference(Tiled(src, p, mode, 13, 7), whole)) << Name(p, mode);
            reference = whole;
            continue;
          }
          int most = 0;
          for (size_t i = 0; i < whole.size(); ++i) {
            most = std::max(most, abs(whole[i] - reference[i]));
          }
          EXPECT_LE(most, p.tolerance[m]) << Name(p, mode) << " mask " << mask;
        }
      }
    }
  }
}

TEST_F(ArgbScale, ModesOutsideTheFourScaleAsBilinear) {
  for (const SizePair& p : kPairs) {
    const Image img = RandomImage(abs(p.sw), abs(p.sh), static_cast<uint32_t>(p.sh * 3 + p.dh));
    const GuardedImage src(img, GuardSide::kAfter);
    const int stride = static_cast<int>(src.rows.stride());
    std::vector<uint8_t> want(static_cast<size_t>(p.dw) * p.dh * 4), got(want.size());
    ASSERT_EQ(0, ARGBScale(src.rows.row(0), stride, p.sw, p.sh, want.data(), p.dw * 4, p.dw,
                           p.dh, kScaleFilterBilinear));
    // One value below the range of modes and two above it, so a check of just one bound would not
    // pass.
    for (int mode : {-1, 4, 7}) {
      ASSERT_EQ(0, ARGBScale(src.rows.row(0), stride, p.sw, p.sh, got.data(), p.dw * 4, p.dw,
                             p.dh, static_cast<FilterMode>(mode)));
      EXPECT_EQ("", FirstDifference(got, want)) << Name(p, kScaleFilterBilinear) << " as " << mode;
    }
  }
}

TEST_F(ArgbScale, PointEnlargementTilesSampleTheirOwnColumns) {
  // 16 -> 64 is four times as wide; a 32-wide tile is twice the source width but must not be
  // filled by doubling source columns 0 to 15.
  const Image s = RandomImage(16, 16, 22);
  const Image want = PointSampled(s, 16, 64, 64);
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    std::vector<uint8_t> out(want.data.size(), tarvex_test::Canary<uint8_t>());
    for (int y = 0; y < 64; y += 32) {
      for (int x = 0; x < 64; x += 32) {
        ASSERT_EQ(0, ARGBScaleClip(s.data.data(), 64, 16, 16, out.data(), 256, 64, 64, x, y, 32, 32,
                                   kScaleFilterPoint));
      }
    }
    EXPECT_EQ("", FirstDifference(out, want.data)) << "mask " << mask;
    // Column 32 sits at 8192 + 32 * 16384 = 532480, which is source column 8. Restarting each tile
    // at the left edge of the source would give column 0 here.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(s.at(8, 0, c), out[32 * 4 + c]);  // tile 2, column 0
  }
}

// ---- Refusals and limits ----------------------------------------------------------------

TEST_F(ArgbScale, RefusalsWriteNothing) {
  // Both buffers are real memory, so in each case below the null pointer, size or rectangle under
  // test is the reason for refusal. The fill is checked once after all cases, since none of them
  // may write.
  std::vector<uint8_t> src(64 * 64 * 4, 100), dst(64 * 64 * 4, 0xA5);
  const uint8_t* s = src.data();
  uint8_t* d = dst.data();
  struct Case {
    const uint8_t* src;
    int sw, sh;
    uint8_t* dst;
    int dw, dh;
  } scale_cases[] = {
      {nullptr, 8, 8, d, 4, 4}, {s, 0, 8, d, 4, 4},     {s, 8, 0, d, 4, 4},
      {s, 8, 8, nullptr, 4, 4}, {s, 8, 8, d, 0, 4},     {s, 8, 8, d, 4, 0},
      {s, 8, 8, d, -4, 4},      {s, 8, 8, d, 4, -4},    {s, 32769, 1, d, 4, 1},
      {s, 1, 32769, d, 1, 4},   {s, -32769, 1, d, 4, 1}, {s, 1, -32769, d, 1, 4},
  };
  for (const Case& c : scale_cases) {
    EXPECT_EQ(-1, ARGBScale(c.src, 256, c.sw, c.sh, c.dst, 256, c.dw, c.dh, kScaleFilterBilinear))
        << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
  }
  struct ClipCase {
    const uint8_t* src;
    int sw, sh;
    uint8_t* dst;
    int dw, dh, x, y, w, h;
  } clip_cases[] = {
      {nullptr, 8, 8, d, 16, 16, 0, 0, 16, 16}, {s, 0, 8, d, 16, 16, 0, 0, 16, 16},
      {s, 8, 0, d, 16, 16, 0, 0, 16, 16},       {s, 8, 8, nullptr, 16, 16, 0, 0, 16, 16},
      {s, 8, 8, d, 0, 16, 0, 0, 0, 16},         {s, 8, 8, d, 16, 0, 0, 0, 16, 0},
      {s, 8, 8, d, 16, 16, -1, 0, 16, 16},      {s, 8, 8, d, 16, 16, 0, -1, 16, 16},
      {s, 8, 8, d, 16, 16, 1, 0, 16, 16},       {s, 8, 8, d, 16, 16, 0, 1, 16, 16},
      {s, 8, 8, d, 16, 16, 0, 0, 17, 16},       {s, 8, 8, d, 16, 16, 0, 0, 16, 17},
      {s, 8, 8, d, 40000, 16, 0, 0, 32769, 1},  {s, 8, 8, d, 16, 40000, 0, 0, 1, 32769},
      {s, 8, 8, d, 16, 16, 4, 0, -2, 16},       {s, 8, 8, d, 16, 16, 0, 4, 16, -2},
      {s, 8, 8, d, 16, 16, 2147483647, 0, 1, 1},
  };
  // The rectangles lie partly outside the destination, have negative sizes or exceed 32768. Those
  // 32769 long are placed in a destination of 40000, so they fit inside it and fail on size alone.
  // With x = 2147483647 and w = 1 the sum x + w exceeds an int, so the bounds check has to hold
  // without relying on that sum.
  for (const ClipCase& c : clip_cases) {
    EXPECT_EQ(-1, ARGBScaleClip(c.src, 32, c.sw, c.sh, c.dst, 64, c.dw, c.dh, c.x, c.y, c.w, c.h,
                                kScaleFilterBilinear))
        << c.x << "," << c.y << " " << c.w << "x" << c.h << " of " << c.dw << "x" << c.dh;
  }
  for (uint8_t b : dst) ASSERT_EQ(0xA5, b);
}

TEST_F(ArgbScale, EmptyRectanglesWriteNothing) {
  // Sources that reach the filtered, 2:1, 4:1 box, even-step and point strategies.
  std::vector<uint8_t> src(64 * 64 * 4, 100), dst(16 * 16 * 4, 0xA5);
  const int sources[][2] = {{8, 8}, {-8, 8}, {32, 32}, {64, 64}, {64, 48}, {5, 7}};
  // An empty rectangle succeeds, in contrast to an empty destination, which is refused above. Its
  // origin may lie on the right or bottom edge, as 16, 16 does, where no pixel exists to be
  // addressed.
  const int rects[][4] = {{0, 0, 0, 16}, {0, 0, 16, 0}, {0, 0, 0, 0}, {16, 16, 0, 0},
                          {16, 3, 0, 5}, {3, 16, 5, 0}};
  for (int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    for (FilterMode mode : kModes) {
      for (const auto& sz : sources) {
        for (const auto& r : rects) {
          EXPECT_EQ(0, ARGBScaleClip(src.data(), 256, sz[0], sz[1], dst.data(), 64, 16, 16, r[0],
                                     r[1], r[2], r[3], mode));
        }
      }
    }
  }
  for (uint8_t b : dst) ASSERT_EQ(0xA5, b);
}

TEST_F(ArgbScale, SizeLimitsOf32768AreAccepted) {
  // A source row 32768 pixels wide takes the 64-bit column kernels.
  const Image s = RandomImage(32768, 1, 23);
  ExpectScale(s, 32768, 1, PointSampled(s, 32768, 100, 1), kScaleFilterPoint, 0, "32768 point");
  const Walk wx = AxisWalk(32768, 100, Axis::kFiltered);
  // The row is one pixel high, so there is nothing to blend and the expectation is the column
  // filter alone, at positions whose step is 21474836, about 327.7 pixels.
  ExpectScale(s, 32768, 1, Build(100, 1, [&](int i, int, int c) {
                return FilterColumn([&](int col) { return s.at(col, 0, c); }, wx.at(i));
              }), kScaleFilterBilinear, 0, "32768 linear");
  // One destination pixel from 32768: an unscaled step near the left edge.
  ExpectScale(s, 32768, 1, Build(1, 1, [&](int, int, int c) { return s.at(0, 0, c); }),
              kScaleFilterPoint, 0, "32768 -> 1");
  // The same source mirrored, and a 32768-row source, and a rectangle 32768 wide.
  ExpectScale(s, -32768, 1, PointSampled(s, -32768, 100, 1), kScaleFilterPoint, 0, "-32768");
  const Image tall = RandomImage(1, 32768, 24);
  // The request is bilinear, yet the expected rows are plain point samples at the centres, with no
  // blend between neighbours.
  ExpectScale(tall, 1, 32768, PointSampled(tall, 1, 1, 100), kScaleFilterBilinear, 0, "tall");
  Image flipped(1, 32768);
  for (int y = 0; y < 32768; ++y) memcpy(&flipped.data[y * 4], &tall.data[(32767 - y) * 4], 4);
  ExpectScale(tall, 1, -32768, PointSampled(flipped, 1, 1, 100), kScaleFilterPoint, 0,
              "tall flipped");
  const Image small = RandomImage(64, 1, 25);
  Image wide(32768, 1);
  // The step is 64 * 65536 / 32768 = 128, so each source pixel fills 512 destination pixels, and
  // the rectangle is exactly as wide as the limit allows.
  ASSERT_EQ(0, ARGBScaleClip(small.data.data(), 256, 64, 1, wide.data.data(), 32768 * 4, 32768, 1, 0,
                             0, 32768, 1, kScaleFilterPoint));
  EXPECT_EQ("", FirstDifference(wide.data, PointSampled(small, 64, 32768, 1).data));
}

}  // namespace
