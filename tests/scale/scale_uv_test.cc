// Interleaved UV scaling: every strategy of UVScale's decision order, UVScale_16, the 2x UV
// drivers and the reference row kernels, under every flag mask, against values computed here
// from the stated arithmetic (16.16 slopes, 2 x 2 boxes, the 7-bit column filter, the 8-bit
// vertical blend, 3:1 weights).
#include <gtest/gtest.h>
#include <stdint.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT
using tarvex_test::kFlagMasks;

class UVScaleTest : public ::testing::Test {
 protected:
  // Runs after an early return from a failed ASSERT too, so no narrowed mask survives into the
  // next test.
  void TearDown() override { MaskCpuFlags(-1); }
};

// ---- Images -----------------------------------------------------------------------------------

// A UV plane (two samples a pixel) on the shared framed plane: `width` pixels a row, canaries
// around it. With `flipped` the rows are stored bottom-up and the plane is passed by its
// logical first row and a negative stride.
template <typename T>
class Plane : public tarvex_test::FramedPlane<T> {
 public:
  using Framed = tarvex_test::FramedPlane<T>;
  // The base plane counts samples, hence the doubled width. Its stride and pad are in samples as
  // well, which is the unit the scalers take their strides in.
  Plane(int width, int height, int pad = 6, bool flipped = false)
      : Framed(2 * width, height, pad, flipped), width_(width) {}

  int width() const { return width_; }
  int height() const { return Framed::rows(); }
  // x and y are logical coordinates whatever the storage order; c is 0 or 1 for the two
  // interleaved channels. Keeping the flip in the base class lets the models ignore it.
  T& at(int x, int y, int c) { return Framed::at(2 * x + c, y); }
  T at(int x, int y, int c) const { return Framed::at(2 * x + c, y); }

  // One draw per sample in row order, so equal seeds and sizes give equal images regardless of
  // padding or flipping.
  void Randomize(uint32_t seed, uint32_t mask = 0xFFFF) {
    std::mt19937 rng(seed);
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width_; ++x) {
        for (int c = 0; c < 2; ++c) at(x, y, c) = static_cast<T>(rng() & mask);
      }
    }
  }
  void Fill(T value) {
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width_; ++x) at(x, y, 0) = at(x, y, 1) = value;
    }
  }
  void Canary() { Framed::FillCanary(); }

 private:
  int width_;
};

using UV8 = Plane<uint8_t>;
using UV16 = Plane<uint16_t>;

// Compares every sample; reports the first difference.
template <typename T>
::testing::AssertionResult SamePixels(const Plane<T>& expected, const Plane<T>& actual) {
  // Checked first because the loops index both planes with the expected size.
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    return ::testing::AssertionFailure() << "sizes differ";
  }
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      for (int c = 0; c < 2; ++c) {
        if (expected.at(x, y, c) != actual.at(x, y, c)) {
          // The unary plus promotes 8-bit samples to int, so they print as numbers rather than
          // characters.
          return ::testing::AssertionFailure()
                 << "pixel (" << x << ", " << y << ") channel " << c << ": expected "
                 << +expected.at(x, y, c) << ", got " << +actual.at(x, y, c);
        }
      }
    }
  }
  // Only the plane under test is checked for stray writes, and only once its samples match.
  if (!actual.OnlyImageWritten()) {
    return ::testing::AssertionFailure() << "bytes outside the destination changed";
  }
  return ::testing::AssertionSuccess();
}

// ---- The arithmetic ---------------------------------------------------------------------------

int Fd(int64_t num, int64_t div) { return static_cast<int>(num * 65536 / div); }
// Step for an enlarged axis, chosen so that the last position stays just under the last source
// pixel and its right neighbour exists. Fd1(37, 53) is 45371, and 52 steps reach 2359292, one
// pixel short of 36 * 65536 = 2359296, so the filter reads pixels 35 and 36. div must be above 1.
int Fd1(int64_t num, int64_t div) { return static_cast<int>((num * 65536 - 65537) / (div - 1)); }
// Start of a filtered axis that shrinks: half a step less half a pixel.
int Centre(int d) { return (d >> 1) - 32768; }

int Box(int a, int b, int c, int d) { return (a + b + c + d + 2) >> 2; }
// With f at 0 the second operand is irrelevant, and callers pass 0 for it instead of reading a row
// that may not exist. Halfway between 0 and 100, f = 128 gives (12800 + 128) >> 8 = 50.
int Blend(int s, int t, int f) { return f == 0 ? s : (s * (256 - f) + t * f + 128) >> 8; }

// The 7-bit column filter between source pixels k and k + 1 of a row.
template <typename Sample>
int FilterColumn(Sample sample, int64_t position, int c) {
  const int64_t k = position >> 16;
  // Only the top 7 of the 16 fraction bits count, so positions less than 512 units past a pixel
  // behave as if exactly on it.
  const int f = static_cast<int>((position >> 9) & 127);
  const int a = sample(k, c);
  // The right neighbour is read only when it has weight, so a position on the last pixel stays
  // inside the row.
  const int b = f ? sample(k + 1, c) : 0;
  // The weights sum to 127 but the shift divides by 128, with no rounding term. Even a position
  // exactly on a pixel loses a little: 100 becomes 12700 >> 7 = 99.
  return (a * (127 - f) + b * f) >> 7;
}

using Model = std::function<void(const UV8& src, UV8& dst)>;

// dst(i, j) = src((x + i dx) >> 16, (y + j dy) >> 16).
Model PointSample(int64_t x, int64_t dx, int64_t y, int64_t dy) {
  // The captures are by value because the returned model outlives this call's parameters.
  // Positions are 64-bit, as i * dx can pass the 32-bit range for the largest sources.
  return [=](const UV8& src, UV8& dst) {
    for (int j = 0; j < dst.height(); ++j) {
      for (int i = 0; i < dst.width(); ++i) {
        for (int c = 0; c < 2; ++c) {
          dst.at(i, j, c) = src.at(static_cast<int>((x + i * dx) >> 16),
                                   static_cast<int>((y + j * dy) >> 16), c);
        }
      }
    }
  };
}

// The 2 x 2 box at column col + i * col_step and row row + j * row_step; with `one_row` the
// row is paired with itself (linear mode reads one row).
Model BoxAtSteps(int col, int col_step, int row, int row_step, bool one_row) {
  return [=](const UV8& src, UV8& dst) {
    for (int j = 0; j < dst.height(); ++j) {
      // Pairing a row with itself turns the box into (2a + 2b + 2) >> 2, which equals the rounded
      // pair mean (a + b + 1) >> 1.
      const int r0 = row + j * row_step, r1 = one_row ? r0 : r0 + 1;
      for (int i = 0; i < dst.width(); ++i) {
        const int k = col + i * col_step;
        for (int c = 0; c < 2; ++c) {
          dst.at(i, j, c) = static_cast<uint8_t>(Box(src.at(k, r0, c), src.at(k + 1, r0, c),
                                                     src.at(k, r1, c), src.at(k + 1, r1, c)));
        }
      }
    }
  };
}

// 4:1 box: the rounded 2 x 2 mean of four rounded 2 x 2 means.
Model Box4(int row_step) {
  return [=](const UV8& src, UV8& dst) {
    for (int j = 0; j < dst.height(); ++j) {
      for (int i = 0; i < dst.width(); ++i) {
        for (int c = 0; c < 2; ++c) {
          // Rounding twice is not the same as one 16-sample mean. If two of the boxes sum to 2 and
          // the others to 0, the means are 1, 1, 0, 0 and the result is 1, while (4 + 8) >> 4
          // would give 0.
          int mean[2][2];
          for (int by = 0; by < 2; ++by) {
            for (int bx = 0; bx < 2; ++bx) {
              // Four source rows are read per output row whatever the step, so a step of 8 skips
              // the other four.
              const int x = 4 * i + 2 * bx, y = row_step * j + 2 * by;
              mean[by][bx] = Box(src.at(x, y, c), src.at(x + 1, y, c), src.at(x, y + 1, c),
                                 src.at(x + 1, y + 1, c));
            }
          }
          dst.at(i, j, c) =
              static_cast<uint8_t>(Box(mean[0][0], mean[0][1], mean[1][0], mean[1][1]));
        }
      }
    }
  };
}

// Unscaled columns from column x >> 16; rows blended at y + j dy, clamped one unit above the
// last row, with the 8-bit fraction (0 in point mode).
Model Vertical(int x, int64_t y, int64_t dy, bool filtered) {
  return [=](const UV8& src, UV8& dst) {
    const int h = src.height();
    // The limit equals (h - 1) * 65536 - 1, so r is at most h - 2 and row r + 1 exists. For 24
    // rows it is 1507327, which means row 22 with fraction 255. An unfiltered position that
    // reaches the last row therefore yields the row before it. A single row is pinned to position
    // 0.
    const int64_t y_limit = h > 1 ? static_cast<int64_t>(h) * 65536 - 65537 : 0;
    for (int j = 0; j < dst.height(); ++j) {
      const int64_t p = std::min(y + j * dy, y_limit);
      const int r = static_cast<int>(p >> 16);
      const int f = filtered ? static_cast<int>((p >> 8) & 255) : 0;
      for (int i = 0; i < dst.width(); ++i) {
        for (int c = 0; c < 2; ++c) {
          const int col = (x >> 16) + i;
          // Row r + 1 is fetched only for a nonzero fraction, which keeps a one-row source within
          // bounds.
          const int t = f ? src.at(col, r + 1, c) : 0;
          dst.at(i, j, c) = static_cast<uint8_t>(Blend(src.at(col, r, c), t, f));
        }
      }
    }
  };
}

// Filtered scales: source row y >> 16 (y clamped to the last row) blended with the row below
// by the 8-bit fraction (unless linear), then the column filter at x + i dx.
Model Filtered(int64_t x, int64_t dx, int64_t y, int64_t dy, bool linear) {
  return [=](const UV8& src, UV8& dst) {
    // Unlike the limit for unscaled columns, this one is exactly the last row. The fraction there
    // is 0, so the row below it is never read.
    const int64_t y_limit = static_cast<int64_t>(src.height() - 1) * 65536;
    for (int j = 0; j < dst.height(); ++j) {
      const int64_t p = std::min(y + j * dy, y_limit);
      const int r = static_cast<int>(p >> 16);
      const int f = linear ? 0 : static_cast<int>((p >> 8) & 255);
      // Blends the two rows on demand for the pixel the column filter asks for. Rows come first
      // here and columns second; as both stages drop fractions, swapping them would change
      // results.
      const auto sample = [&](int64_t k, int c) {
        const int s = src.at(static_cast<int>(k), r, c);
        return f ? Blend(s, src.at(static_cast<int>(k), r + 1, c), f) : s;
      };
      for (int i = 0; i < dst.width(); ++i) {
        for (int c = 0; c < 2; ++c) {
          dst.at(i, j, c) = static_cast<uint8_t>(FilterColumn(sample, x + i * dx, c));
        }
      }
    }
  };
}

// Enlarging rows: the column filter on source rows r and r + 1 (the last row pairs with
// itself), then the 8-bit blend of the two filtered rows (linear mode keeps the upper one).
Model FilteredUp(int64_t x, int64_t dx, int64_t y, int64_t dy, bool linear) {
  return [=](const UV8& src, UV8& dst) {
    const int last = src.height() - 1;
    const int64_t y_limit = static_cast<int64_t>(last) * 65536;
    // The stages run in the opposite order to the shrinking model: each source row is filtered
    // across, then the two filtered rows are blended. The loss in the column filter thus happens
    // before the vertical rounding.
    for (int j = 0; j < dst.height(); ++j) {
      const int64_t p = std::min(y + j * dy, y_limit);
      const int r = static_cast<int>(p >> 16);
      const int f = static_cast<int>((p >> 8) & 255);
      const auto upper = [&](int64_t k, int c) { return src.at(static_cast<int>(k), r, c); };
      const auto lower = [&](int64_t k, int c) {
        // Past the last row the clamp above has made f zero, so the blend returns the upper row
        // anyway. The minimum only keeps the read in range, including for a source of one row.
        return src.at(static_cast<int>(k), std::min(r + 1, last), c);
      };
      for (int i = 0; i < dst.width(); ++i) {
        for (int c = 0; c < 2; ++c) {
          const int a = FilterColumn(upper, x + i * dx, c);
          const int b = FilterColumn(lower, x + i * dx, c);
          dst.at(i, j, c) = static_cast<uint8_t>(linear ? a : Blend(a, b, f));
        }
      }
    }
  };
}

// 2x: the nearest source pixel of destination pixel i and the one a half pixel further on its
// side; at an edge (and the last pixel of an odd width) both are the same.
struct Taps {
  // The near pixel has weight 3 and the far one weight 1 along its axis.
  int near, far;
};
// For dst_width 5 the pairs are {0,0}, {0,1}, {1,0}, {1,2}, {2,2}. A width of 1 takes the edge
// branch and copies pixel 0.
Taps ColumnTaps(int i, int dst_width) {
  if (i == 0 || i == dst_width - 1) return {i / 2, i / 2};
  return (i & 1) ? Taps{i / 2, i / 2 + 1} : Taps{i / 2, i / 2 - 1};
}
Taps RowTaps(int o, int src_height) {
  if (o == 0) return {0, 0};
  // Only an even output height gets this far. With three source rows, output row 5 copies row 2,
  // while an output of five rows ends on row 4, which is the blend {2,1}.
  if (o >= 2 * src_height - 1) return {src_height - 1, src_height - 1};
  // Output rows 2i + 1 and 2i + 2 share source rows i and i + 1 and differ only in which is
  // nearer. For o = 3 and 4, i is 1, giving {1,2} and {2,1}.
  const int i = (o - 1) / 2;
  return (o & 1) ? Taps{i, i + 1} : Taps{i + 1, i};
}

// Linear 2x: (3 near + far + 2) >> 2 across, rows from y = 32767 in steps
// FixedDiv(src_height - 1, dst_height - 1), or the middle row for a single output row.
template <typename T>
void LinearUp2Model(const Plane<T>& src, Plane<T>& dst) {
  // A single output row has no step, and the division by dst_height - 1 must be avoided. For 5 to
  // 12 rows dy is 23831, and row 11 lands on 294908 >> 16 = 4, the last source row.
  const int64_t dy = dst.height() > 1 ? Fd(src.height() - 1, dst.height() - 1) : 0;
  for (int j = 0; j < dst.height(); ++j) {
    // Eight source rows reduced to one give row (8 - 1) / 2 = 3.
    const int r = dst.height() == 1 ? (src.height() - 1) / 2
                                    : static_cast<int>((32767 + j * dy) >> 16);
    for (int i = 0; i < dst.width(); ++i) {
      const Taps t = ColumnTaps(i, dst.width());
      for (int c = 0; c < 2; ++c) {
        dst.at(i, j, c) =
            static_cast<T>((3 * src.at(t.near, r, c) + src.at(t.far, r, c) + 2) >> 2);
      }
    }
  }
}

// Bilinear 2x: 9:3:3:1 toward the nearest source pixel; where both taps of an axis coincide
// (edges) this is the 3:1 blend of the other axis.
template <typename T>
void BilinearUp2Model(const Plane<T>& src, Plane<T>& dst) {
  for (int o = 0; o < dst.height(); ++o) {
    const Taps r = RowTaps(o, src.height());
    for (int i = 0; i < dst.width(); ++i) {
      const Taps t = ColumnTaps(i, dst.width());
      for (int c = 0; c < 2; ++c) {
        const int64_t nn = src.at(t.near, r.near, c), nf = src.at(t.far, r.near, c);
        const int64_t fn = src.at(t.near, r.far, c), ff = src.at(t.far, r.far, c);
        // When the column taps coincide this is (12a + 4b + 8) >> 4, exactly (3a + b + 2) >> 2, so
        // the edges need no separate formula.
        dst.at(i, o, c) = static_cast<T>((9 * nn + 3 * nf + 3 * fn + ff + 8) >> 4);
      }
    }
  }
}


// Wraps the 8-bit instance of the template as a Model so it can stand in the case tables.
Model LinearUp2() { return [](const UV8& src, UV8& dst) { LinearUp2Model(src, dst); }; }

// ---- UVScale: every strategy ------------------------------------------------------------------

struct ScaleCase {
  const char* name;
  int src_width, src_height, dst_width, dst_height;
  // Kept as int so that the tables can hold values outside the enumeration, such as 7 and -1; the
  // cast happens at the call.
  int mode;
  Model model;
};

// The name picks the data, so renaming a case changes its image. std::hash may differ between
// standard libraries, which is harmless because the expected plane is computed from the same
// image.
uint32_t Seed(const char* name) { return static_cast<uint32_t>(std::hash<std::string>()(name)); }

// Copies through logical coordinates, so the two planes may differ in padding and row order. The
// target must be at least as large as the source.
template <typename T>
void CopyInto(const Plane<T>& from, Plane<T>& to) {
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      for (int c = 0; c < 2; ++c) to.at(x, y, c) = from.at(x, y, c);
    }
  }
}

// Packed and padded planes, top-down and bottom-up (negative height) sources, every mask.
void RunScaleCase(const ScaleCase& c) {
  SCOPED_TRACE(c.name);
  // This packed, top-down image is the single reference: the model runs on it once, and each
  // layout and mask below must reproduce that result.
  UV8 logical(c.src_width, c.src_height, 0);
  logical.Randomize(Seed(c.name));
  UV8 expected(c.dst_width, c.dst_height, 0);
  c.model(logical, expected);
  for (const bool padded : {false, true}) {
    for (const bool negative : {false, true}) {
      UV8 src(c.src_width, c.src_height, padded ? 6 : 0, negative);
      CopyInto(logical, src);
      // A flipped plane stores logical row 0 at the bottom. Passing the top of storage with a
      // negative height asks the scaler to start from the bottom row, so the expected output is
      // the same as for the top-down source.
      const uint8_t* src_ptr = negative ? src.stored_top() : src.base();
      const int src_stride = negative ? src.stored_stride() : src.stride();
      const int src_height = negative ? -c.src_height : c.src_height;
      for (const int mask : kFlagMasks) {
        MaskCpuFlags(mask);
        // A fresh destination for each mask, so samples left by the previous run cannot hide
        // missing writes.
        UV8 dst(c.dst_width, c.dst_height, padded ? 10 : 0);
        // In this helper a failed ASSERT leaves only RunScaleCase; the calling test still goes on
        // to its next case.
        ASSERT_EQ(0, UVScale(src_ptr, src_stride, c.src_width, src_height, dst.base(),
                             dst.stride(), c.dst_width, c.dst_height,
                             static_cast<FilterMode>(c.mode)));
        EXPECT_TRUE(SamePixels(expected, dst))
            << "mask " << mask << (negative ? ", negative height" : "")
            << (padded ? ", padded" : ", packed");
      }
    }
  }
}

// Plain int versions of the enumerators, to match the mode field of the tables.
constexpr int kPoint = kScaleFilterPoint;
constexpr int kLinear = kScaleFilterLinear;
constexpr int kBilinear = kScaleFilterBilinear;
constexpr int kBox = kScaleFilterBox;

// Whole-number steps, in the order UVScale tests them.
TEST_F(UVScaleTest, WholeNumberSteps) {
  // The steps are source size * 65536 / destination size, so 2 columns to 140000 give 131072 /
  // 140000 = 0. Start positions depend on the mode. For a 6:1 step, point mode starts at half a
  // step, column 3; bilinear starts half a pixel earlier, at 2.5, so its boxes begin at column 2;
  // box mode starts at 0. Linear rows start at half a step too, hence row 3 there.
  const ScaleCase cases[] = {
      // A column step below one 16.16 unit: point sampling whatever the mode.
      {"zero column step", 2, 2, 140000, 2, kBilinear, PointSample(0, 0, 32768, 65536)},
      // A row step of 0 with unscaled whole columns: rows point-sampled.
      {"zero row step, unscaled columns", 2, 2, 2, 131073, kBilinear, Vertical(0, 0, 0, false)},
      {"zero row step", 4, 1, 2, 70000, kPoint, PointSample(65536, 131072, 0, 0)},
      // 2:1 columns, even row steps.
      {"2:1 point", 320, 240, 160, 120, kPoint, PointSample(65536, 131072, 65536, 131072)},
      {"2:1 linear", 320, 240, 160, 120, kLinear, BoxAtSteps(0, 2, 1, 2, true)},
      {"2:1 bilinear", 320, 240, 160, 120, kBilinear, BoxAtSteps(0, 2, 0, 2, false)},
      {"2:1 bilinear, odd width", 74, 50, 37, 25, kBilinear, BoxAtSteps(0, 2, 0, 2, false)},
      {"2:1 linear, odd width", 74, 50, 37, 25, kLinear, BoxAtSteps(0, 2, 1, 2, true)},
      {"2:1 columns, 4:1 rows", 64, 96, 32, 24, kBilinear, BoxAtSteps(0, 2, 1, 4, false)},
      // 4:1 box.
      {"4:1 box", 400, 400, 100, 100, kBox, Box4(4)},
      {"4:1 box, odd width", 36, 40, 9, 10, kBox, Box4(4)},
      {"4:1 box, 8:1 rows", 400, 800, 100, 100, kBox, Box4(8)},
      // A 4:1 box with a row step that is not a multiple of 4 takes the even-step box.
      {"4:1 box, 6:1 rows", 400, 600, 100, 100, kBox, BoxAtSteps(0, 4, 0, 6, false)},
      {"4:1 box, 6:1 rows, odd width", 36, 18, 9, 3, kBox, BoxAtSteps(0, 4, 0, 6, false)},
      // Other even steps.
      {"6:1 point", 600, 600, 100, 100, kPoint,
       PointSample(3 * 65536, 6 * 65536, 3 * 65536, 6 * 65536)},
      {"6:1 bilinear", 600, 600, 100, 100, kBilinear, BoxAtSteps(2, 6, 2, 6, false)},
      {"even steps to one pixel", 300, 200, 1, 1, kBilinear, BoxAtSteps(149, 0, 99, 0, false)},
      {"6:1 bilinear, odd width", 66, 42, 11, 7, kBilinear, BoxAtSteps(2, 6, 2, 6, false)},
      {"6:1 linear", 600, 600, 100, 100, kLinear, BoxAtSteps(2, 6, 3, 6, true)},
      {"6:1 box", 600, 600, 100, 100, kBox, BoxAtSteps(0, 6, 0, 6, false)},
      {"4:1 bilinear", 400, 400, 100, 100, kBilinear, BoxAtSteps(1, 4, 1, 4, false)},
      // Odd steps in both axes.
      {"unscaled point", 37, 23, 37, 23, kPoint, PointSample(0, 65536, 0, 65536)},
      {"unscaled linear", 37, 23, 37, 23, kLinear, PointSample(0, 65536, 0, 65536)},
      {"unscaled bilinear", 37, 23, 37, 23, kBilinear, PointSample(0, 65536, 0, 65536)},
      {"unscaled box", 37, 23, 37, 23, kBox, PointSample(0, 65536, 0, 65536)},
      {"unscaled columns, 5:1 rows", 20, 50, 20, 10, kBilinear,
       Vertical(0, 131072, 5 * 65536, false)},
      {"3:1 bilinear", 300, 300, 100, 100, kBilinear,
       PointSample(98304, 196608, 98304, 196608)},
      {"odd steps to one pixel", 301, 201, 1, 1, kBilinear,
       PointSample(Centre(301 * 65536), 0, Centre(201 * 65536), 0)},
      // One odd step and one even.
      {"unscaled columns, 2:1 rows", 32, 24, 32, 12, kBilinear,
       Vertical(0, 32768, 131072, true)},
      {"2:1 columns, unscaled rows", 64, 24, 32, 24, kBilinear,
       Filtered(32768, 131072, 32768, 65536, true)},
  };
  for (const ScaleCase& c : cases) RunScaleCase(c);
}

TEST_F(UVScaleTest, FractionalSteps) {
  // Bilinear enlargement starts at 0 and uses the Fd1 step, so that the last output stays within
  // reach of the last source pixel.
  const int up_x = Fd1(37, 53), up_y = Fd1(11, 29);
  // Linear mode does not blend rows, so they use the plain step from half a step. Here lin_y is
  // 24858: the first row is 12429 >> 16 = 0 and the last 708453 >> 16 = 10.
  const int lin_y = Fd(11, 29);
  // The axes are set up separately: the shrinking columns take the plain step with a centred
  // start, the growing rows the Fd1 step from 0.
  const int narrow_x = Fd(100, 30), narrow_y = Fd1(10, 25);
  // down_x is 151236 and its centred start 42850. That is pixel 0 with column fraction 83, so the
  // first output weighs pixels 0 and 1 by 44 and 83.
  const int down_x = Fd(300, 130), down_y = Fd(200, 90);
  const int box_x = Fd(300, 70), box_y = Fd(200, 45);
  // The step is 157286 and the centred start 45875, so the first output row blends rows 0 and 1
  // with fraction 179.
  const int tall_y = Fd(240, 100);
  // Point sampling starts at half a step on both axes, without the half-pixel correction of the
  // filtered modes.
  const int pt_x = Fd(100, 70), pt_y = Fd(80, 50);
  const int odd_x = Fd(25, 51), odd_y = Fd(20, 41);
  const ScaleCase cases[] = {
      {"unscaled columns, 240 to 100 rows", 16, 240, 16, 100, kBilinear,
       Vertical(0, Centre(tall_y), tall_y, true)},
      // Filtered 2x widths: 3:1 weights, rows point-sampled.
      {"2x bilinear", 160, 120, 320, 240, kBilinear, LinearUp2()},
      {"2x bilinear, odd width", 33, 20, 65, 41, kBilinear, LinearUp2()},
      {"2x linear", 20, 10, 40, 10, kLinear, LinearUp2()},
      {"2x bilinear, shrinking rows", 20, 30, 40, 7, kBilinear, LinearUp2()},
      // Enlarging rows.
      {"enlarge bilinear", 37, 11, 53, 29, kBilinear, FilteredUp(0, up_x, 0, up_y, false)},
      {"enlarge linear", 37, 11, 53, 29, kLinear, FilteredUp(0, up_x, lin_y >> 1, lin_y, true)},
      {"enlarge rows, shrink columns", 100, 10, 30, 25, kBilinear,
       FilteredUp(Centre(narrow_x), narrow_x, 0, narrow_y, false)},
      {"enlarge, whole interpolate steps", 40, 12, 64, 30, kBilinear,
       FilteredUp(0, Fd1(40, 64), 0, Fd1(12, 30), false)},
      {"enlarge one source row", 37, 1, 53, 9, kBilinear,
       FilteredUp(0, up_x, Fd(1, 9) >> 1, Fd(1, 9), true)},
      // Shrinking rows.
      {"shrink bilinear", 300, 200, 130, 90, kBilinear,
       Filtered(Centre(down_x), down_x, Centre(down_y), down_y, false)},
      {"shrink linear", 300, 200, 130, 90, kLinear,
       Filtered(Centre(down_x), down_x, down_y >> 1, down_y, true)},
      {"shrink box", 300, 200, 70, 45, kBox, Filtered(0, box_x, 0, box_y, false)},
      {"shrink to one column", 300, 200, 1, 7, kBilinear,
       Filtered(Centre(Fd(300, 1)), Fd(300, 1), Centre(Fd(200, 7)), Fd(200, 7), false)},
      // Point sampling.
      {"point", 100, 80, 70, 50, kPoint, PointSample(pt_x >> 1, pt_x, pt_y >> 1, pt_y)},
      {"point 2x", 25, 20, 50, 40, kPoint, PointSample(16384, 32768, 16384, 32768)},
      {"point, odd enlargement", 25, 20, 51, 41, kPoint,
       PointSample(odd_x >> 1, odd_x, odd_y >> 1, odd_y)},
      // Modes outside the four filter like bilinear.
      {"mode 7", 300, 200, 130, 90, 7,
       Filtered(Centre(down_x), down_x, Centre(down_y), down_y, false)},
      {"mode 7, 2:1", 200, 100, 100, 50, 7, BoxAtSteps(0, 2, 0, 2, false)},
      {"mode -1", 37, 11, 53, 29, -1, FilteredUp(0, up_x, 0, up_y, false)},
  };
  for (const ScaleCase& c : cases) RunScaleCase(c);
}

// Sources at the size limit: 64-bit column positions and the substituted one-row step.
TEST_F(UVScaleTest, SourcesOf32768) {
  // 32768 * 65536 is 2^31, already too large for int, so the helper multiplies in 64 bits and only
  // the quotient is narrowed. Reducing 32768 rows to one would make the quotient itself 2^31; that
  // case expects row 0 with the unit step instead.
  const int wide_point = Fd(32768, 5), wide_filter = Fd(32768, 7);
  const int tall = Fd(32768, 3);
  const ScaleCase cases[] = {
      {"32768 wide, point", 32768, 2, 5, 1, kPoint,
       PointSample(wide_point >> 1, wide_point, 65536, 131072)},
      {"32768 wide, filtered", 32768, 2, 7, 2, kBilinear,
       Filtered(Centre(wide_filter), wide_filter, 32768, 65536, true)},
      {"32768 tall", 2, 32768, 2, 3, kBilinear, Vertical(0, Centre(tall), tall, true)},
      {"32768 tall to one row", 1, 32768, 1, 1, kBilinear, PointSample(0, 65536, 0, 65536)},
  };
  for (const ScaleCase& c : cases) RunScaleCase(c);
}

// The column filter's weights sum to 127: a flat 255 comes out as 253.
TEST_F(UVScaleTest, FlatPlaneEnlargedBilinearly) {
  // A flat plane makes the fractions irrelevant: each filtered sample is (255 * 127) >> 7 = 253,
  // and blending two equal rows keeps it. The 100 to 150 width avoids the 2x path, whose 3:1
  // weights would preserve 255.
  UV8 src(100, 10);
  src.Fill(255);
  for (const int mask : kFlagMasks) {
    MaskCpuFlags(mask);
    UV8 dst(150, 15);
    ASSERT_EQ(0, UVScale(src.base(), src.stride(), 100, 10, dst.base(), dst.stride(), 150, 15,
                         kScaleFilterBilinear));
    UV8 expected(150, 15);
    expected.Fill(253);
    EXPECT_TRUE(SamePixels(expected, dst)) << "mask " << mask;
  }
}

// ---- Refusals ---------------------------------------------------------------------------------

struct BadArguments {
  const char* name;
  // Presence flags stand in for pointers, because the planes are created inside the tests that
  // walk the table.
  bool src_present;
  int src_width, src_height;
  bool dst_present;
  int dst_width, dst_height;
};

// For UVScale each entry departs from a valid 8 x 8 to 4 x 4 call in a single argument. A source
// size of 32768 is accepted, so 32769 is the first refused, and the limit applies to the magnitude
// of a negative height.
const BadArguments kRefused[] = {
    {"no source", false, 8, 8, true, 4, 4},
    {"zero source width", true, 0, 8, true, 4, 4},
    {"negative source width", true, -8, 8, true, 4, 4},
    {"zero source height", true, 8, 0, true, 4, 4},
    {"source 32769 wide", true, 32769, 8, true, 4, 4},
    {"source 32769 tall", true, 8, 32769, true, 4, 4},
    {"source -32769 tall", true, 8, -32769, true, 4, 4},
    {"no destination", true, 8, 8, false, 4, 4},
    {"zero destination width", true, 8, 8, true, 0, 4},
    {"negative destination width", true, 8, 8, true, -4, 4},
    {"zero destination height", true, 8, 8, true, 4, 0},
    {"negative destination height", true, 8, 8, true, 4, -4},
};

TEST_F(UVScaleTest, RefusalsWriteNothing) {
  // The real plane is only 8 x 8 although some entries claim 32769 rows or columns, so the
  // arguments have to be refused before any sample is read.
  UV8 src(8, 8);
  src.Randomize(1);
  for (const BadArguments& b : kRefused) {
    for (const int mode : {kPoint, kBilinear, kBox}) {
      UV8 dst(8, 8);
      EXPECT_EQ(-1, UVScale(b.src_present ? src.base() : nullptr, src.stride(), b.src_width,
                            b.src_height, b.dst_present ? dst.base() : nullptr, dst.stride(),
                            b.dst_width, b.dst_height, static_cast<FilterMode>(mode)))
          << b.name;
      // Covers the image area as well as its frame: a refused call must leave the whole plane as
      // it was, not merely stay within bounds.
      EXPECT_TRUE(dst.AllCanary()) << b.name;
    }
  }
}

// ---- UVScale_16 -------------------------------------------------------------------------------

struct Scale16Case {
  const char* name;
  int src_width, src_height, dst_width, dst_height;
  int mode;
  std::function<void(const UV16& src, UV16& dst)> model;
};

// Rows first + j * step copied unchanged.
std::function<void(const UV16&, UV16&)> RowsEvery(int first, int step) {
  // A step of 0 goes with a single output row, where first alone selects the source row.
  return [=](const UV16& src, UV16& dst) {
    for (int j = 0; j < dst.height(); ++j) {
      for (int i = 0; i < dst.width(); ++i) {
        for (int c = 0; c < 2; ++c) dst.at(i, j, c) = src.at(i, first + j * step, c);
      }
    }
  };
}

TEST_F(UVScaleTest, Scale16Supported) {
  // Point mode starts at row (step - 1) / 2, where step is the height ratio: 90 / 30 = 3 gives row
  // 1, a step of 2 gives row 0, and 90 rows to one give row 44. Doubling the width takes the 3:1
  // filter in linear, bilinear and box mode alike, with rows point-sampled, so heights may also
  // shrink.
  const Scale16Case cases[] = {
      {"point, rows 1, 4, 7, ...", 100, 90, 100, 30, kPoint, RowsEvery(1, 3)},
      {"point, every second row", 100, 90, 100, 45, kPoint, RowsEvery(0, 2)},
      {"point, one row", 100, 90, 100, 1, kPoint, RowsEvery(44, 0)},
      {"unscaled bilinear", 100, 90, 100, 90, kBilinear, RowsEvery(0, 1)},
      {"2x bilinear", 100, 90, 200, 90, kBilinear, LinearUp2Model<uint16_t>},
      {"2x linear, odd width", 50, 7, 99, 13, kLinear, LinearUp2Model<uint16_t>},
      {"2x box request", 9, 30, 18, 5, kBox, LinearUp2Model<uint16_t>},
  };
  for (const Scale16Case& c : cases) {
    SCOPED_TRACE(c.name);
    UV16 logical(c.src_width, c.src_height, 0);
    // The default mask keeps all 16 bits, so sums beyond the 16-bit range occur here.
    logical.Randomize(Seed(c.name));
    UV16 expected(c.dst_width, c.dst_height, 0);
    c.model(logical, expected);
    for (const bool padded : {false, true}) {
      for (const bool negative : {false, true}) {
        UV16 src(c.src_width, c.src_height, padded ? 6 : 0, negative);
        CopyInto(logical, src);
        const uint16_t* src_ptr = negative ? src.stored_top() : src.base();
        const int src_stride = negative ? src.stored_stride() : src.stride();
        for (const int mask : kFlagMasks) {
          MaskCpuFlags(mask);
          UV16 dst(c.dst_width, c.dst_height, padded ? 10 : 0);
          // This ASSERT sits in the test body, so a refusal ends the whole test, not just the
          // current case.
          ASSERT_EQ(0, UVScale_16(src_ptr, src_stride, c.src_width,
                                  negative ? -c.src_height : c.src_height, dst.base(),
                                  dst.stride(), c.dst_width, c.dst_height,
                                  static_cast<FilterMode>(c.mode)));
          EXPECT_TRUE(SamePixels(expected, dst))
              << "mask " << mask << (negative ? ", negative height" : "")
              << (padded ? ", padded" : ", packed");
        }
      }
    }
  }
}

TEST_F(UVScaleTest, Scale16RefusesWithoutWriting) {
  UV16 src(100, 90);
  src.Randomize(2);
  struct Unsupported {
    const char* name;
    int dst_width, dst_height, mode;
  };
  // 90 rows to 40 is a ratio of 2.25. The other entries change the width where point mode needs it
  // unchanged, or filter to a width other than double. Each output size would fit the 200 x 90
  // destination.
  const Unsupported unsupported[] = {
      {"rows not a whole multiple", 100, 40, kPoint},
      {"width changes in point mode", 50, 45, kPoint},
      {"filtered, not 2x wide", 150, 90, kBilinear},
      {"filtered shrink", 50, 45, kBilinear},
  };
  for (const Unsupported& u : unsupported) {
    UV16 dst(200, 90);
    EXPECT_EQ(-1, UVScale_16(src.base(), src.stride(), 100, 90, dst.base(), dst.stride(),
                             u.dst_width, u.dst_height, static_cast<FilterMode>(u.mode)))
        << u.name;
    EXPECT_TRUE(dst.AllCanary()) << u.name;
  }
  UV16 small(8, 8);
  for (const BadArguments& b : kRefused) {
    UV16 dst(8, 8);
    EXPECT_EQ(-1, UVScale_16(b.src_present ? small.base() : nullptr, small.stride(),
                             b.src_width, b.src_height, b.dst_present ? dst.base() : nullptr,
                             dst.stride(), b.dst_width, b.dst_height, kScaleFilterPoint))
        << b.name;
    EXPECT_TRUE(dst.AllCanary()) << b.name;
  }
}

// ---- 2x drivers -------------------------------------------------------------------------------

template <typename T>
using Up2Driver = void (*)(int, int, int, int, int, int, const T*, T*);

struct Up2Size {
  int src_width, src_height, dst_width, dst_height;
};

// Runs one driver against one model over a list of sizes. The drivers do not return a status, so
// the sizes must obey their rule src_width == (dst_width + 1) / 2, and for bilinear the same for
// heights.
template <typename T>
void RunUp2(Up2Driver<T> driver, void (*model)(const Plane<T>&, Plane<T>&),
            std::initializer_list<Up2Size> sizes) {
  for (const Up2Size& s : sizes) {
    SCOPED_TRACE(::testing::Message() << s.src_width << "x" << s.src_height << " to "
                                      << s.dst_width << "x" << s.dst_height);
    Plane<T> src(s.src_width, s.src_height, 4);
    // The seed comes from the output size, so a given size sees the same source on each run.
    src.Randomize(static_cast<uint32_t>(s.dst_width * 131 + s.dst_height));
    Plane<T> expected(s.dst_width, s.dst_height, 0);
    model(src, expected);
    for (const int mask : kFlagMasks) {
      MaskCpuFlags(mask);
      Plane<T> dst(s.dst_width, s.dst_height, 6);
      // Strides are in samples and span both channels, while the widths count pixels.
      driver(s.src_width, s.src_height, s.dst_width, s.dst_height, src.stride(), dst.stride(),
             src.base(), dst.base());
      EXPECT_TRUE(SamePixels(expected, dst)) << "mask " << mask;
    }
  }
}

TEST_F(UVScaleTest, LinearUp2Drivers) {
  // The braces deduce a std::initializer_list, which lets both depths share one list. It includes
  // a one-pixel output, a single output row taken from source row 3 of 8, and a shrinking height
  // (5 to 3).
  const auto sizes = {Up2Size{1, 3, 2, 3}, Up2Size{1, 3, 1, 4}, Up2Size{5, 8, 10, 1},
                      Up2Size{37, 5, 74, 12}, Up2Size{37, 5, 73, 3}, Up2Size{40, 2, 80, 2}};
  RunUp2<uint8_t>(ScaleUVLinearUp2, LinearUp2Model<uint8_t>, sizes);
  RunUp2<uint16_t>(ScaleUVLinearUp2_16, LinearUp2Model<uint16_t>, sizes);
}

TEST_F(UVScaleTest, BilinearUp2Drivers) {
  // Heights follow the same halving rule as widths here. 1 x 1 copies the only pixel, and output
  // heights 5 and 7 end on a blended row.
  const auto sizes = {Up2Size{1, 1, 1, 1}, Up2Size{1, 1, 2, 2}, Up2Size{5, 3, 10, 6},
                      Up2Size{5, 3, 9, 5}, Up2Size{40, 9, 80, 18}, Up2Size{37, 4, 73, 7}};
  RunUp2<uint8_t>(ScaleUVBilinearUp2, BilinearUp2Model<uint8_t>, sizes);
  RunUp2<uint16_t>(ScaleUVBilinearUp2_16, BilinearUp2Model<uint16_t>, sizes);
}

// ---- Reference row kernels --------------------------------------------------------------------

TEST(ScaleUVKernels, WorkedValues) {
  // Linear 2x of pixels (0, 200) and (100, 40): edges copied, interior 3:1 per channel.
  const uint8_t two[] = {0, 200, 100, 40};
  uint8_t four[8], three[6];
  // Widths count pixels, so 4 fills eight bytes. In the second channel pixel 1 is (3*200 + 40 + 2)
  // >> 2 = 160 and pixel 2 is (3*40 + 200 + 2) >> 2 = 80.
  ScaleUVRowUp2_Linear_Any_C(two, four, 4);
  EXPECT_EQ(std::vector<uint8_t>({0, 200, 25, 160, 75, 80, 100, 40}),
            std::vector<uint8_t>(four, four + 8));
  // At an odd width the last pixel is the copy (100, 40), not the blend (75, 80) found there in
  // the even row.
  ScaleUVRowUp2_Linear_Any_C(two, three, 3);
  EXPECT_EQ(std::vector<uint8_t>({0, 200, 25, 160, 100, 40}),
            std::vector<uint8_t>(three, three + 6));

  // 2 x 2 box per channel; a stride of 0 gives the pair mean of one row.
  const uint8_t rows[] = {10, 20, 13, 25, 0, 0, 1, 1};
  uint8_t box[2];
  ScaleUVRowDown2Box_C(rows, 4, box, 1);
  EXPECT_EQ(6, box[0]);   // (10 + 13 + 0 + 1 + 2) >> 2
  EXPECT_EQ(12, box[1]);  // (20 + 25 + 0 + 1 + 2) >> 2
  ScaleUVRowDown2Box_C(rows, 0, box, 1);
  EXPECT_EQ(12, box[0]);  // (10 + 13 + 1) >> 1
  // (20 + 25 + 1) >> 1; the full formula (2*20 + 2*25 + 2) >> 2 gives the same 23.
  EXPECT_EQ(23, box[1]);

  // Every source pixel twice; an odd last pixel from source pixel (width - 1) / 2.
  const uint8_t three_px[] = {1, 2, 3, 4, 5, 6};
  uint8_t up[10];
  // The destination comes first in the column kernels. The two trailing zeros are the start
  // position and step; doubling does not depend on them, since a step of 0 taken literally would
  // repeat pixel 0.
  ScaleUVColsUp2_C(up, three_px, 5, 0, 0);
  EXPECT_EQ(std::vector<uint8_t>({1, 2, 1, 2, 3, 4, 3, 4, 5, 6}), std::vector<uint8_t>(up, up + 10));

  // Column filter: half way between 100 and 200 at fraction 64; flat 255 gives 253.
  const uint8_t pair[] = {100, 255, 200, 255};
  uint8_t out[2];
  // Position 32768 gives fraction (32768 >> 9) & 127 = 64. The first channel is (6300 + 12800) >>
  // 7 = 149, a little under the true midpoint of 150.
  ScaleUVFilterCols_C(out, pair, 1, 32768, 0);
  EXPECT_EQ((100 * 63 + 200 * 64) >> 7, out[0]);
  EXPECT_EQ(253, out[1]);
  // The variant with 64-bit positions must agree with the 32-bit one wherever both apply.
  ScaleUVFilterCols64_C(out, pair, 1, 32768, 0);
  EXPECT_EQ((100 * 63 + 200 * 64) >> 7, out[0]);
  EXPECT_EQ(253, out[1]);
}

TEST(ScaleUVKernels, InnerKernelsRejectOddWidths) {
  uint8_t buffer[16] = {};
  // The width of 3 counts pixels, so it is odd even though it covers an even number of bytes.
  EXPECT_DEATH(ScaleUVRowUp2_Linear_C(buffer, buffer + 8, 3),
               "\\(dst_width % 2 == 0\\) && \\(dst_width >= 0\\)");
}

}  // namespace
