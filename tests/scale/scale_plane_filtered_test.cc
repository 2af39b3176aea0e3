// Bilinear, point and vertical plane scaling: the reference kernels on their stated values and
// the drivers against the stated arithmetic, under every flag mask, with source planes that end
// at a guard page so a read past the image faults.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/guarded_buffer.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT
using tarvex_test::GuardedRows;
using tarvex_test::GuardSide;

// Mode values outside the enumeration can come from C callers. Forming one in C++ is undefined
// and the sanitizer build stops on it, so those cases run in the plain builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOutOfRangeModes = false;
#else
constexpr bool kOutOfRangeModes = true;
#endif
// When out-of-range modes are disabled the constant falls back to a valid enumerator, so the cast
// of 7 is never evaluated. The tests that use it skip themselves in that build.
const FilterMode kUnknownMode = kOutOfRangeModes ? static_cast<FilterMode>(7) : kScaleFilterBox;

constexpr auto& kMasks = tarvex_test::kFlagMasks;

// Runs `body` once per flag mask, restoring every flag afterwards.
template <typename Body>
void ForEachMask(Body body) {
  // Fatal assertions inside `body` return only from the function they stand in, so a mismatch
  // under one mask neither stops the remaining masks nor skips the restoring call after the loop.
  for (int mask : kMasks) {
    MaskCpuFlags(mask);
    SCOPED_TRACE("flag mask " + std::to_string(mask));
    body();
  }
  MaskCpuFlags(-1);
}

// ---- The stated arithmetic -------------------------------------------------------------------

int Blend8(int s, int t, int f) {
  // `f` is the weight of `t` in 256ths, 0 to 255. The two shortcuts agree with the general formula
  // here: at 128 it is (128s + 128t + 128) >> 8, which equals (s + t + 1) >> 1.
  if (f == 0) return s;
  if (f == 128) return (s + t + 1) >> 1;
  return (s * (256 - f) + t * f + 128) >> 8;
}
int Blend16(int s, int t, int f) {
  if (f == 0) return s;
  // The halfway case has to stay separate for 16 bits, because it rounds and the general line
  // truncates: 0 and 65535 give 32768 here, but would give 32767 below.
  if (f == 128) return (s + t + 1) >> 1;
  return (s * (256 - f) + t * f) >> 8;
}
// `f7` is a 7-bit weight, 0 to 127, and the 64 rounds to nearest. Samples 100 and 200 at weight 1
// give (12700 + 200 + 64) >> 7 = 101.
int Filter8(int a, int b, int f7) { return ((128 - f7) * a + f7 * b + 64) >> 7; }
int Filter16(int64_t a, int64_t b, int64_t f) {
  // The product of a 16-bit difference and a 16-bit fraction can come close to 2^32 in size, so it
  // needs 64 bits.
  const int64_t n = (b - a) * f + 32768;
  // Division truncates toward zero, so negative sums are floored by hand: n = -1 gives -((1 +
  // 65535) / 65536) = -1, where plain division would give 0.
  return static_cast<int>(a + (n >= 0 ? n / 65536 : -((-n + 65535) / 65536)));  // floor
}

// 16.16 start and step of one axis.
struct Axis {
  int64_t start, step;
  // Each position is computed directly from its index in 64 bits, so wide images, whose positions
  // pass 2^31, do not overflow the model.
  int64_t at(int i) const { return start + i * step; }
};
// Linear and bilinear columns, bilinear rows: half a pixel before the footprint's centre when
// shrinking, the end-to-end step when growing.
Axis FilteredAxis(int src, int dst) {
  // Equal sizes take this branch and come out as start 0 and step 65536, an exact copy. Shrinking
  // 100 to 30 gives step 218453 and start 109226 - 32768 = 76458, about 1.17 source samples in.
  if (dst <= src) {
    const int64_t step = (static_cast<int64_t>(src) << 16) / dst;
    return {step / 2 - 32768, step};
  }
  // The numerator is one unit short of the last sample's position, so the final output still has a
  // right-hand neighbour inside the image. Growing 2 to 7 gives step 65535 / 6 = 10922 and a last
  // position of 65532, just below 65536. Growing implies dst is at least 2, so the divisor is not
  // zero.
  return {0, (static_cast<int64_t>(src) * 65536 - 65537) / (dst - 1)};
}
// Starting at half a step samples the centre of each footprint. For 10 to 20 the step is 32768 and
// the start 16384, so the whole parts run 0, 0, 1, 1 and each sample is doubled.
Axis PointAxis(int src, int dst) {
  const int64_t step = (static_cast<int64_t>(src) << 16) / dst;
  return {step / 2, step};
}
// Linear mode takes a single source row for each output row, so the footprint's centre picks it
// directly, without the half-pixel shift that blending needs.
Axis LinearRows(int src, int dst) {
  const int64_t step = (static_cast<int64_t>(src) << 16) / dst;
  return {step / 2, step};
}
Axis Columns(int src_width, int dst_width, FilterMode mode) {
  const int w = abs(src_width);
  Axis a = mode == kScaleFilterPoint ? PointAxis(w, dst_width) : FilteredAxis(w, dst_width);
  // A negative source width means mirroring: the walk starts at the position of the last column
  // and steps backwards. For -33 to 33 it starts at 32 << 16 with step -65536.
  if (src_width < 0) a = {a.at(dst_width - 1), -a.step};
  return a;
}

// ---- Planes ------------------------------------------------------------------------------------

// A random source plane whose last row (first row when flipped: the driver then sees it from
// the bottom up through a negative stride) touches a guard page.
template <typename T>
class SourcePlane {
 public:
  SourcePlane(int width, int height, int stride, bool flipped, uint32_t seed)
      : flipped_(flipped),
        plane_(width, height, stride, flipped ? GuardSide::kBefore : GuardSide::kAfter, seed) {}
  // What the driver receives.
  const T* origin() const { return flipped_ ? plane_.stored_bottom() : plane_.stored_top(); }
  // Strides count samples, not bytes, as `at` and `set_row` add them to a `T` pointer. A flipped
  // plane starts at its bottom stored row and walks up.
  int stride() const { return flipped_ ? -plane_.stride() : plane_.stride(); }
  // Sample (row, col) as the driver sees it.
  int at(int64_t row, int64_t col) const {
    // This checks the model itself: a formula that leaves the image is reported here. gtest's
    // fatal assertions need a function returning void, hence EXPECT in a function that returns a
    // sample.
    EXPECT_TRUE(row >= 0 && row < plane_.rows() && col >= 0 && col < plane_.width())
        << row << ", " << col;
    return origin()[static_cast<ptrdiff_t>(row) * stride() + col];
  }
  void set_row(int row, int value) {
    // `origin` hands out a const pointer because drivers only read the source. The cast lets a
    // test overwrite a row in place, touching the image's width and leaving any stride padding
    // alone.
    T* p = const_cast<T*>(origin()) + static_cast<ptrdiff_t>(row) * stride();
    for (int c = 0; c < plane_.width(); ++c) p[c] = static_cast<T>(value);
  }

 private:
  bool flipped_;
  tarvex_test::GuardedPlane<T> plane_;
};

// A destination on the shared framed plane: canaries between and around its rows; samples
// are addressed (row, col).
template <typename T>
class DestPlane : public tarvex_test::FramedPlane<T> {
 public:
  DestPlane(int width, int height) : tarvex_test::FramedPlane<T>(width, height, 5) {}
  // The base class depends on `T`, so its members are found only through `this->` or a qualified
  // name.
  T* origin() { return this->base(); }
  // The base takes the column first. Swapping here lets tests address source and destination
  // alike, row first.
  int at(int row, int col) const { return tarvex_test::FramedPlane<T>::at(col, row); }
  bool CanariesIntact() const { return this->OnlyImageWritten(); }
};

using Image = std::vector<std::vector<int>>;

template <typename T>
void ExpectImage(const Image& want, const DestPlane<T>& got) {
  // The canaries are checked before the samples, so a stray write is reported as such. The sample
  // loop then stops at the first mismatch rather than listing every wrong pixel.
  ASSERT_TRUE(got.CanariesIntact()) << "wrote outside the destination rows";
  for (size_t j = 0; j < want.size(); ++j) {
    for (size_t i = 0; i < want[j].size(); ++i) {
      ASSERT_EQ(want[j][i], got.at(static_cast<int>(j), static_cast<int>(i)))
          << "row " << j << " column " << i;
    }
  }
}

// ---- Models of the drivers, per pixel from the formulas --------------------------------------

constexpr bool Is16(size_t bytes) { return bytes == 2; }

// Models one filtered column at 16.16 position `p`. `sample` is a callable, so the same code
// filters either a source row or the blend of two rows.
template <typename T, typename Sample>
int ColumnValue(Sample sample, int64_t p) {
  const int64_t k = p >> 16;
  const int a = sample(k);
  if (Is16(sizeof(T))) {
    const int64_t f = p & 65535;
    // The right neighbour is asked for only when the fraction is non-zero. A position exactly on
    // the last sample would otherwise reach past the row.
    return Filter16(a, f ? sample(k + 1) : a, f);
  }
  // The 8-bit filter keeps the top 7 of the 16 fraction bits, so a fraction below 512 counts as 0
  // and the neighbour is not read.
  const int f7 = static_cast<int>((p >> 9) & 127);
  return Filter8(a, f7 ? sample(k + 1) : a, f7);
}

template <typename T>
int Blend(int s, int t, int f) {
  return Is16(sizeof(T)) ? Blend16(s, t, f) : Blend8(s, t, f);
}

// A negative `sw` mirrors the columns. `flipped` changes only how the source is stored, since both
// the driver and the model read it through the same origin and stride, so the expected formulas do
// not depend on it.
struct ScaleCase {
  int sw, sh, dw, dh;
  FilterMode mode;
  bool flipped;
};

std::string Describe(const ScaleCase& c) {
  return std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " + std::to_string(c.dw) +
         "x" + std::to_string(c.dh) + " mode " + std::to_string(c.mode) +
         (c.flipped ? " flipped" : "");
}

// Shrinker: blend two source rows, then filter the columns of the blend.
template <typename T>
Image ExpectDown(const SourcePlane<T>& src, const ScaleCase& c) {
  const Axis cols = Columns(c.sw, c.dw, c.mode);
  const Axis rows = c.mode == kScaleFilterLinear ? LinearRows(c.sh, c.dh)
                                                 : FilteredAxis(c.sh, c.dh);
  // A position held at the limit has fraction 0, so the row after the last one is never asked for.
  // Linear mode relies on this bound: 5 rows to 5 end at 4.5, which is brought back to 4.0.
  const int64_t limit = static_cast<int64_t>(c.sh - 1) << 16;
  Image out(c.dh, std::vector<int>(c.dw));
  for (int j = 0; j < c.dh; ++j) {
    const int64_t y = std::min(rows.at(j), limit);
    // Rows blend with the top 8 of the 16 fraction bits, for both sample sizes: a position of 1.5
    // gives row 1 and weight 128.
    const int r = static_cast<int>(y >> 16), f = static_cast<int>((y >> 8) & 255);
    auto blended = [&](int64_t k) {
      if (c.mode == kScaleFilterLinear || f == 0) return src.at(r, k);
      return Blend<T>(src.at(r, k), src.at(r + 1, k), f);
    };
    // The blend is rounded to a whole sample before the columns are filtered. Doing the two stages
    // in the other order could round differently, so this order is part of the expected result.
    for (int i = 0; i < c.dw; ++i) out[j][i] = ColumnValue<T>(blended, cols.at(i));
  }
  return out;
}

// Enlarger: filter (or point-sample) the columns of two source rows, then blend those.
template <typename T>
Image ExpectUp(const SourcePlane<T>& src, const ScaleCase& c) {
  const Axis cols = Columns(c.sw, c.dw, c.mode);
  const Axis rows = c.mode == kScaleFilterLinear ? LinearRows(c.sh, c.dh)
                    : c.mode == kScaleFilterPoint ? PointAxis(c.sh, c.dh)
                                                  : FilteredAxis(c.sh, c.dh);
  // Linear and point rows can run up to or past the last row, and this bound holds them. For 3
  // rows to 408 the linear start is 240 and the step 481, so output row 272 sits exactly on
  // 131072, the limit.
  const int64_t limit = static_cast<int64_t>(c.sh - 1) << 16;
  auto column = [&](int r, int i) {
    // Point mode leaves only the columns unfiltered. The loop below still blends its rows: 10 rows
    // to 25 start at 13107, which gives weight 51 toward row 1.
    if (c.mode == kScaleFilterPoint) return src.at(r, cols.at(i) >> 16);
    return ColumnValue<T>([&](int64_t k) { return src.at(r, k); }, cols.at(i));
  };
  Image out(c.dh, std::vector<int>(c.dw));
  for (int j = 0; j < c.dh; ++j) {
    const int64_t y = std::min(rows.at(j), limit);
    const int r = static_cast<int>(y >> 16), f = static_cast<int>((y >> 8) & 255);
    for (int i = 0; i < c.dw; ++i) {
      const int upper = column(r, i);
      // With fraction 0 the lower row is not evaluated, so a position on the last source row stays
      // inside the image.
      out[j][i] = c.mode == kScaleFilterLinear || f == 0 ? upper
                                                          : Blend<T>(upper, column(r + 1, i), f);
    }
  }
  return out;
}

// The seed depends only on the case, so a failing case gets the same seed when it is run again.
uint32_t Seed(const ScaleCase& c) {
  return static_cast<uint32_t>(c.sw * 7919 + c.sh * 104729 + c.dw * 31 + c.dh + c.mode);
}

// Runs one case under every mask. The expected image is computed once, outside the mask loop,
// because the result must not depend on which CPU flags are enabled.
template <typename T, typename Scaler, typename Model>
void CheckScaler(const ScaleCase& c, Scaler scaler, Model model) {
  SCOPED_TRACE(Describe(c));
  const int w = abs(c.sw);
  // The sign of the width goes to the scaler only; the buffer needs its size. Flipped cases get 3
  // samples of padding a row, so stepping by the width instead of the stride gives wrong samples.
  SourcePlane<T> src(w, c.sh, w + (c.flipped ? 3 : 0), c.flipped, Seed(c));
  const Image want = model(src, c);
  ForEachMask([&] {
    // A fresh destination for each mask keeps samples written under an earlier mask from hiding a
    // kernel that writes too little.
    DestPlane<T> dst(c.dw, c.dh);
    scaler(c.sw, c.sh, c.dw, c.dh, src.stride(), dst.stride(), src.origin(), dst.origin(),
           c.mode);
    ExpectImage(want, dst);
  });
}

// ---- Vertical blend and column kernels -------------------------------------------------------

TEST(InterpolateRow, FollowsTheStatedRounding) {
  // Worked values: 0 and 255 at 64 give (16320 + 128) >> 8 = 64; 10 and 20 at 255 give 5238 >> 8 =
  // 20; 255 and 0 at 128 give 256 >> 1 = 128.
  struct {
    int s, t, f, want8;
  } cases[] = {{1, 2, 128, 2}, {0, 255, 64, 64}, {200, 17, 0, 200}, {10, 20, 255, 20},
               {10, 20, 1, 10}, {255, 0, 128, 128}};
  for (const auto& c : cases) {
    uint8_t rows[2] = {static_cast<uint8_t>(c.s), static_cast<uint8_t>(c.t)}, out = 0;
    InterpolateRow_C(&out, rows, 1, 1, c.f);
    EXPECT_EQ(c.want8, out) << c.s << ", " << c.t << " at " << c.f;
  }
  // 16-bit: no rounding term in the general case.
  const uint16_t rows16[2] = {0, 65535};
  uint16_t out16 = 0;
  // 65535 * 64 / 256 is 16383.75 and truncates to 16383. Adding 128 first, as the 8-bit form does,
  // would give 16384.
  InterpolateRow_16_C(&out16, rows16, 1, 1, 64);
  EXPECT_EQ(16383, out16);
  InterpolateRow_16_C(&out16, rows16, 1, 1, 128);
  EXPECT_EQ(32768, out16);
  InterpolateRow_16_C(&out16, rows16, 1, 1, 0);
  EXPECT_EQ(0, out16);
}

TEST(InterpolateRow, EveryFractionMatchesTheFormula) {
  std::mt19937 rng(5);
  const int width = 67;
  std::vector<uint8_t> rows(2 * width), out(width);
  std::vector<uint16_t> rows16(2 * width), out16(width);
  for (auto& v : rows) v = static_cast<uint8_t>(rng());
  for (auto& v : rows16) v = static_cast<uint16_t>(rng());
  // Covers the whole range of weights, including 0 and 128, which the formulas treat separately.
  for (int f = 0; f < 256; ++f) {
    InterpolateRow_C(out.data(), rows.data(), width, width, f);
    InterpolateRow_16_C(out16.data(), rows16.data(), width, width, f);
    for (int i = 0; i < width; ++i) {
      ASSERT_EQ(Blend8(rows[i], rows[width + i], f), out[i]) << "fraction " << f;
      ASSERT_EQ(Blend16(rows16[i], rows16[width + i], f), out16[i]) << "fraction " << f;
    }
  }
}

// At fraction 0 the second row may not exist: every form copies without reading it.
TEST(InterpolateRow, FractionZeroNeverReadsTheSecondRow) {
  // 32 and 64 are whole steps for both full kernels and 16 for the 16-byte one only. 5 and 37
  // leave a remainder, so only the forms with step 1 run on them.
  for (int width : {5, 16, 32, 37, 64}) {
    GuardedRows row(static_cast<size_t>(width), 1, GuardSide::kAfter);
    for (int i = 0; i < width; ++i) row.row(0)[i] = static_cast<uint8_t>(3 * i + 1);
    const ptrdiff_t into_guard = width;  // the second row would start on the guard page
    std::vector<uint8_t> out(static_cast<size_t>(width));
    struct Form {
      void (*blend)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);
      int flag;
      int step;  // the full kernels take whole steps only
    };
    const Form forms[] = {
      {InterpolateRow_C, 0, 1},
#if TARVEX_HAS_X86
      {InterpolateRow_Any_SSSE3, kFeatureSsse3, 1}, {InterpolateRow_Any_AVX2, kFeatureAvx2, 1},
      {InterpolateRow_SSSE3, kFeatureSsse3, 16},    {InterpolateRow_AVX2, kFeatureAvx2, 32},
#endif
    };
    for (const Form& form : forms) {
      // A form is run only when the width is a multiple of its step and the CPU feature it needs
      // is present. Flag 0 marks a form that needs none.
      if (width % form.step != 0 || (form.flag && !(MaskCpuFlags(-1) & form.flag))) continue;
      // Clearing the output keeps the copy left by the previous form from passing for this one.
      // The source holds no zeros, since 3i + 1 stays between 1 and 190 here.
      std::fill(out.begin(), out.end(), 0);
      form.blend(out.data(), row.row(0), into_guard, width, 0);
      EXPECT_EQ(0, memcmp(out.data(), row.row(0), out.size()))
          << "flag " << form.flag << " step " << form.step << " width " << width;
    }
  }
  // The rows are sized in bytes, so five 16-bit samples take 10. The stride of 5 samples below
  // then places the second row on the guard page.
  GuardedRows row16(10, 1, GuardSide::kAfter);
  uint16_t* src16 = reinterpret_cast<uint16_t*>(row16.row(0));
  for (int i = 0; i < 5; ++i) src16[i] = static_cast<uint16_t>(40000 + i);
  uint16_t out16[5] = {};
  InterpolateRow_16_C(out16, src16, 5, 5, 0);
  EXPECT_EQ(0, memcmp(out16, src16, sizeof(out16)));
}

TEST(ScaleFilterCols, FollowsTheStatedArithmetic) {
  const uint8_t pair[2] = {100, 200};
  using Cols = void (*)(uint8_t*, const uint8_t*, int, int, int);
  std::vector<Cols> forms = {ScaleFilterCols_C, ScaleFilterCols64_C};
#if TARVEX_HAS_X86
  if (MaskCpuFlags(-1) & kFeatureSsse3) forms.push_back(ScaleFilterCols_SSSE3);
#endif
  for (Cols cols : forms) {
    uint8_t out[3] = {};
    // The 7-bit fraction sits in bits 9 to 15 of the position, so `64 << 9` is half a sample:
    // (6400 + 12800 + 64) >> 7 = 150.
    cols(out, pair, 1, 64 << 9, 0);  // fraction 64: half way
    EXPECT_EQ(150, out[0]);
    cols(out, pair, 1, 1 << 9, 0);  // fraction 1
    EXPECT_EQ(101, out[0]);
    cols(out, pair, 1, 511, 0);  // below the 7-bit fraction's resolution
    EXPECT_EQ(100, out[0]);
    const uint8_t down[2] = {200, 100};
    cols(out, down, 3, 0, 21 << 9);  // falling edge: fractions 0, 21, 42
    EXPECT_EQ(200, out[0]);
    // The shift rounds negative values down: -2036 >> 7 is -16, giving 184, and the next sample
    // has -4136 >> 7 = -33, giving 167. Truncating division would give 185 and 168.
    EXPECT_EQ(200 + ((-100 * 21 + 64) >> 7), out[1]);
    EXPECT_EQ(200 + ((-100 * 42 + 64) >> 7), out[2]);
  }
  // 16-bit samples use the full 16-bit fraction.
  const uint16_t pair16[2] = {0, 65535}, down16[2] = {65535, 0};
  for (auto cols : {ScaleFilterCols_16_C, ScaleFilterCols64_16_C}) {
    uint16_t out16 = 0;
    cols(&out16, pair16, 1, 1, 0);
    EXPECT_EQ(1, out16);  // (65535 + 32768) >> 16
    cols(&out16, down16, 1, 32768, 0);
    EXPECT_EQ(32768, out16);  // 65535 + ((-65535 * 32768 + 32768) >> 16) = 65535 - 32767
  }
}

// A walk that ends (or, mirrored, starts) exactly on the last sample reads nothing past it.
TEST(ScaleFilterCols, WalkOntoTheLastSampleStaysInsideTheRow) {
  const int width = 33;
  GuardedRows row(width * 2, 1, GuardSide::kAfter);
  uint16_t* src16 = reinterpret_cast<uint16_t*>(row.row(0));
  for (int i = 0; i < width; ++i) src16[i] = static_cast<uint16_t>(1000 * i);
  GuardedRows row8(width, 1, GuardSide::kAfter);
  uint8_t* src8 = row8.row(0);
  for (int i = 0; i < width; ++i) src8[i] = static_cast<uint8_t>(7 * i);
  // Position of the last sample with fraction 0. Both walks move by whole samples, so each output
  // is a plain copy, and a kernel that always read the right neighbour would hit the guard page.
  const int last = (width - 1) * 65536;
  using Cols = void (*)(uint8_t*, const uint8_t*, int, int, int);
  std::vector<Cols> forms = {ScaleFilterCols_C, ScaleFilterCols64_C};
#if TARVEX_HAS_X86
  if (MaskCpuFlags(-1) & kFeatureSsse3) forms.push_back(ScaleFilterCols_SSSE3);
#endif
  for (Cols cols : forms) {
    uint8_t out[width];
    cols(out, src8, width, last, -65536);  // mirrored, unscaled
    for (int i = 0; i < width; ++i) ASSERT_EQ(7 * (width - 1 - i), out[i]);
    cols(out, src8, width, 0, 65536);
    for (int i = 0; i < width; ++i) ASSERT_EQ(7 * i, out[i]);
  }
  for (auto cols : {ScaleFilterCols_16_C, ScaleFilterCols64_16_C}) {
    uint16_t out[width];
    cols(out, src16, width, last, -65536);
    for (int i = 0; i < width; ++i) ASSERT_EQ(1000 * (width - 1 - i), out[i]);
  }
}

// Positions past 2^31: only the 64-bit forms get there.
TEST(ScaleFilterCols, SixtyFourBitPositionsReachWideSources) {
  const int width = 40000;
  std::vector<uint8_t> src(width);
  std::vector<uint16_t> src16(width);
  for (int i = 0; i < width; ++i) {
    src[i] = static_cast<uint8_t>(i * 37 >> 3);
    src16[i] = static_cast<uint16_t>(i * 1237);
  }
  // The start, 2097164345, still fits in 32 bits. At about 1.5 samples a step the walk passes 2^31
  // at output 512 and ends near sample 39504, inside the source.
  const int x = 32000 * 65536 + 12345, dx = 98304 + 77, n = 5000;
  std::vector<uint8_t> out(n);
  std::vector<uint16_t> out16(n);
  ScaleFilterCols64_C(out.data(), src.data(), n, x, dx);
  ScaleFilterCols64_16_C(out16.data(), src16.data(), n, x, dx);
  for (int i = 0; i < n; ++i) {
    const int64_t p = x + static_cast<int64_t>(i) * dx;
    // Keeps the test's own numbers honest: the neighbour at k + 1 must exist for the model to read
    // it.
    ASSERT_LT(p >> 16, width - 1);
    ASSERT_EQ(ColumnValue<uint8_t>([&](int64_t k) { return src[k]; }, p), out[i]) << i;
    ASSERT_EQ(ColumnValue<uint16_t>([&](int64_t k) { return src16[k]; }, p), out16[i]) << i;
  }
  // Confirms that the walk really leaves the 32-bit range, so changing `n` or `dx` cannot quietly
  // make this test pointless.
  EXPECT_GT(x + static_cast<int64_t>(n - 1) * dx, int64_t{INT32_MAX});
}

TEST(ScaleCols, PointSamplesAndDoubles) {
  const uint8_t src[6] = {10, 20, 30, 40, 50, 60};
  const uint16_t src16[6] = {1000, 2000, 3000, 4000, 5000, 6000};
  uint8_t out[7];
  uint16_t out16[7];
  ScaleCols_C(out, src, 4, 32768, 98304);  // 0.5, 2, 3.5, 5
  ScaleCols_16_C(out16, src16, 4, 32768, 98304);
  // Positions are cut to their whole part, not rounded, so 0.5 picks sample 0 and 3.5 picks sample
  // 3.
  const int picks[] = {0, 2, 3, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(src[picks[i]], out[i]);
    EXPECT_EQ(src16[picks[i]], out16[i]);
  }
  ScaleColsUp2_C(out, src, 7, 999, 999);  // x and dx ignored; odd last sample
  ScaleColsUp2_16_C(out16, src16, 7, 999, 999);
  const int doubled[] = {0, 0, 1, 1, 2, 2, 3};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(src[doubled[i]], out[i]);
    EXPECT_EQ(src16[doubled[i]], out16[i]);
  }
}

// ---- Bilinear shrinking ------------------------------------------------------------------------

const ScaleCase kDownCases[] = {
    {37, 100, 20, 30, kScaleFilterBilinear, false},
    {64, 64, 32, 16, kScaleFilterBilinear, false},  // whole SSSE3 and AVX2 steps
    {48, 33, 31, 10, kScaleFilterBilinear, true},   // SSSE3 steps, AVX2 wrapper
    {-50, 40, 33, 17, kScaleFilterBilinear, false},
    {-33, 20, 33, 7, kScaleFilterBilinear, false},  // mirrored, unscaled columns
    {17, 5, 40, 5, kScaleFilterLinear, false},      // equal heights, growing width
    {100, 400, 25, 100, kScaleFilterLinear, true},
    {101, 27, 30, 9, kScaleFilterLinear, false},
    {40000, 4, 17000, 3, kScaleFilterBilinear, false},  // 64-bit column positions
};

// Source columns from 32768 on have 16.16 positions of 2^31 or more, which is why the table
// includes a width of 40000.
TEST(ScalePlaneBilinearDown, MatchesTheStatedArithmetic) {
  for (const ScaleCase& c : kDownCases) {
    CheckScaler<uint8_t>(c, ScalePlaneBilinearDown, ExpectDown<uint8_t>);
  }
}

TEST(ScalePlaneBilinearDown_16, MatchesTheStatedArithmetic) {
  for (const ScaleCase& c : kDownCases) {
    CheckScaler<uint16_t>(c, ScalePlaneBilinearDown_16, ExpectDown<uint16_t>);
  }
}

// 100 rows to 30: y starts at FixedDiv(100, 30) / 2 - 32768 and the last row stays at or above
// row 99's position.
TEST(ScalePlaneBilinearDown, RowPositionsOf100To30) {
  SourcePlane<uint8_t> src(3, 100, 3, false, 1);
  // Every row holds one value and neighbouring rows differ by 2, so an output sample depends only
  // on the chosen row and fraction. The largest value, 198, still fits in a byte.
  for (int r = 0; r < 100; ++r) src.set_row(r, 2 * r);
  DestPlane<uint8_t> dst(3, 30);
  ScalePlaneBilinearDown(3, 100, 3, 30, src.stride(), dst.stride(), src.origin(), dst.origin(),
                         kScaleFilterBilinear);
  const int64_t dy = (int64_t{100} << 16) / 30;
  for (int j = 0; j < 30; ++j) {
    // With a step of 218453, output row 0 is at 76458, row 1 with weight 42, and output row 29 is
    // at 6411595, row 97 with weight 213.
    const int64_t y = std::min(dy / 2 - 32768 + j * dy, int64_t{99} << 16);
    const int r = static_cast<int>(y >> 16), f = static_cast<int>((y >> 8) & 255);
    EXPECT_EQ(Blend8(2 * r, 2 * r + 2, f), dst.at(j, 1)) << "row " << j;
  }
}

// ---- Bilinear enlarging ------------------------------------------------------------------------

const ScaleCase kUpCases[] = {
    {2, 2, 7, 100, kScaleFilterBilinear, false},
    {31, 7, 64, 100, kScaleFilterBilinear, false},  // whole SSSE3 and AVX2 steps
    {31, 7, 48, 61, kScaleFilterBilinear, true},
    {33, 20, 33, 50, kScaleFilterBilinear, false},   // unscaled columns end on the last sample
    {-33, 20, 33, 50, kScaleFilterBilinear, false},  // ... or start there mirrored
    {-45, 13, 70, 29, kScaleFilterBilinear, false},
    {10, 3, 30, 408, kScaleFilterLinear, false},     // a row position lands on the limit
    {50, 1, 70, 9, kScaleFilterLinear, false},
    {37, 11, 20, 40, kScaleFilterLinear, true},
    {20, 10, 40, 25, kScaleFilterPoint, false},   // doubled columns
    {-20, 10, 40, 25, kScaleFilterPoint, false},  // mirrored: point columns
    {17, 9, 31, 23, kScaleFilterPoint, true},
    {40000, 2, 40001, 3, kScaleFilterBilinear, false},  // 64-bit column positions
};

TEST(ScalePlaneBilinearUp, MatchesTheStatedArithmetic) {
  for (const ScaleCase& c : kUpCases) {
    CheckScaler<uint8_t>(c, ScalePlaneBilinearUp, ExpectUp<uint8_t>);
  }
}

TEST(ScalePlaneBilinearUp_16, MatchesTheStatedArithmetic) {
  for (const ScaleCase& c : kUpCases) {
    CheckScaler<uint16_t>(c, ScalePlaneBilinearUp_16, ExpectUp<uint16_t>);
  }
}

// Modes outside the four are filtered as bilinear, inside the image.
TEST(ScalePlaneBilinearUp, UnknownModeFiltersAsBilinear) {
  if (!kOutOfRangeModes) GTEST_SKIP() << "mode values outside the enumeration";
  // One case grows and one shrinks, so both drivers receive the unknown mode.
  for (const ScaleCase& c : {ScaleCase{13, 5, 40, 17, kUnknownMode, false},
                             ScaleCase{40, 17, 13, 5, kUnknownMode, false}}) {
    SCOPED_TRACE(Describe(c));
    SourcePlane<uint8_t> src(c.sw, c.sh, c.sw, false, 3);
    ScaleCase bilinear = c;
    // Only the expectation uses the named mode; the driver call below still passes the value from
    // `c`.
    bilinear.mode = kScaleFilterBilinear;
    const Image want = c.dh > c.sh ? ExpectUp(src, bilinear) : ExpectDown(src, bilinear);
    DestPlane<uint8_t> dst(c.dw, c.dh);
    (c.dh > c.sh ? ScalePlaneBilinearUp : ScalePlaneBilinearDown)(
        c.sw, c.sh, c.dw, c.dh, src.stride(), dst.stride(), src.origin(), dst.origin(), c.mode);
    ExpectImage(want, dst);
  }
}

// ---- Vertical-only scaling ---------------------------------------------------------------------

struct VerticalCase {
  // `x`, `y` and `dy` are 16.16 values, and only the whole part of `x` counts, in pixels. Columns
  // are copied or blended in place, never resampled.
  int sh, dw, dh, x, y, dy, pixel;  // pixel: bytes (8-bit) or samples (16-bit) a pixel
  FilterMode mode;
  bool flipped;
};

template <typename T>
Image ExpectVertical(const SourcePlane<T>& src, const VerticalCase& c) {
  int64_t limit = 0;
  if (c.sh > 1) {
    // Filtered modes stop one unit before the last row so that a row below always exists to blend
    // with. For a single row that formula would give -1, hence the separate limit of 0, which
    // keeps row 0 at fraction 0.
    limit = c.mode == kScaleFilterPoint ? static_cast<int64_t>(c.sh - 1) << 16
                                        : static_cast<int64_t>(c.sh) * 65536 - 65537;
  }
  const int offset = (c.x >> 16) * c.pixel;
  Image out(c.dh, std::vector<int>(c.dw * c.pixel));
  for (int j = 0; j < c.dh; ++j) {
    const int64_t y = std::min(c.y + static_cast<int64_t>(j) * c.dy, limit);
    const int r = static_cast<int>(y >> 16);
    // Point mode drops the fraction, so its limit can sit on the last row itself without a read
    // beyond it.
    const int f = c.mode == kScaleFilterPoint ? 0 : static_cast<int>((y >> 8) & 255);
    for (int i = 0; i < c.dw * c.pixel; ++i) {
      const int s = src.at(r, offset + i);
      out[j][i] = f == 0 ? s : Blend<T>(s, src.at(r + 1, offset + i), f);
    }
  }
  return out;
}

template <typename T, typename Scaler>
void CheckVertical(const VerticalCase& c, int src_pixels, Scaler scaler) {
  SCOPED_TRACE("rows " + std::to_string(c.sh) + " -> " + std::to_string(c.dh) + ", " +
               std::to_string(c.dw) + " x " + std::to_string(c.pixel) + ", mode " +
               std::to_string(c.mode));
  // The plane is measured in samples, while the scaler takes its width in pixels together with the
  // pixel size.
  const int width = src_pixels * c.pixel;
  SourcePlane<T> src(width, c.sh, width + (c.flipped ? 1 : 0), c.flipped,
                     static_cast<uint32_t>(c.sh * 131 + c.dh * 7 + c.pixel));
  const Image want = ExpectVertical(src, c);
  ForEachMask([&] {
    DestPlane<T> dst(c.dw * c.pixel, c.dh);
    scaler(c.sh, c.dw, c.dh, src.stride(), dst.stride(), src.origin(), dst.origin(), c.x, c.y,
           c.dy, c.pixel, c.mode);
    ExpectImage(want, dst);
  });
}

// Source widths are the destination width plus the column offset, so rows end at the guard.
const VerticalCase kVerticalCases[] = {
    {480, 16, 240, 0, 0, 131072, 1, kScaleFilterPoint, false},
    {480, 16, 240, 0, 0, 131072, 1, kScaleFilterBilinear, false},
    {2, 5, 4, 0, 0, 32768, 1, kScaleFilterPoint, false},
    {2, 5, 4, 0, 0, 32768, 1, kScaleFilterBilinear, false},
    {1, 9, 5, 0, 0, 13107, 1, kScaleFilterBilinear, false},
    {1, 9, 5, 0, 0, 13107, 1, kScaleFilterPoint, false},
    {37, 13, 50, 3 << 16, 24000, 48497, 4, kScaleFilterBilinear, false},
    {37, 13, 50, 3 << 16, 24000, 48497, 4, kScaleFilterPoint, true},
    {50, 8, 31, 1 << 16, 50000, 105700, 4, kScaleFilterLinear, false},  // 32-byte rows
    {20, 8, 45, 0, 0, 29127, 2, kScaleFilterBilinear, true},            // 16-byte rows
    {23, 11, 60, 2 << 16, 9000, 25000, 3, kScaleFilterPoint, false},
    {23, 11, 60, 2 << 16, 9000, 25000, 3, kScaleFilterLinear, false},
    {9, 33, 20, 0, 0, 29491, 1, kScaleFilterPoint, false},
};

TEST(ScalePlaneVertical, MatchesTheStatedArithmetic) {
  // For 480 rows to 240 the step of 131072 lands on rows 0, 2, up to 478 with fraction 0, so the
  // point and bilinear entries expect the same samples.
  for (const VerticalCase& c : kVerticalCases) {
    CheckVertical<uint8_t>(c, c.dw + (c.x >> 16), ScalePlaneVertical);
  }
}

// Any mode but point blends.
TEST(ScalePlaneVertical, UnknownModeBlends) {
  if (!kOutOfRangeModes) GTEST_SKIP() << "mode values outside the enumeration";
  const VerticalCase c = {23, 11, 60, 2 << 16, 9000, 25000, 3, kUnknownMode, false};
  CheckVertical<uint8_t>(c, c.dw + 2, ScalePlaneVertical);
}

TEST(ScalePlaneVertical_16, MatchesTheStatedArithmetic) {
  for (const VerticalCase& c : kVerticalCases) {
    // The 16-bit driver accepts one or two samples a pixel and asserts on more, so the wider cases
    // are left to the 8-bit test.
    if (c.pixel > 2) continue;
    CheckVertical<uint16_t>(c, c.dw + (c.x >> 16), ScalePlaneVertical_16);
  }
}

// Point sampling reaches the last source row: 2 rows to 4 give rows 0, 0, 1, 1. The filtered
// modes stop one unit short of it and blend the last pair at fraction 255.
TEST(ScalePlaneVertical, PointModeReachesTheLastRow) {
  SourcePlane<uint8_t> src(5, 2, 5, false, 1);
  src.set_row(0, 10);
  src.set_row(1, 210);
  SourcePlane<uint16_t> src16(5, 2, 5, false, 1);
  src16.set_row(0, 1000);
  src16.set_row(1, 61000);
  ForEachMask([&] {
    DestPlane<uint8_t> point(5, 4), bilinear(5, 4);
    ScalePlaneVertical(2, 5, 4, 5, point.stride(), src.origin(), point.origin(), 0, 0, 32768, 1,
                       kScaleFilterPoint);
    ScalePlaneVertical(2, 5, 4, 5, bilinear.stride(), src.origin(), bilinear.origin(), 0, 0,
                       32768, 1, kScaleFilterBilinear);
    const int want_point[] = {10, 10, 210, 210};
    // Positions 0 and 32768 give 10 and (10 + 210 + 1) >> 1 = 110. The next two, 65536 and 98304,
    // are both held at 65535: row 0 at weight 255, which gives 209 and not 210.
    const int want_bilinear[] = {10, 110, (10 * 1 + 210 * 255 + 128) >> 8,
                                 (10 * 1 + 210 * 255 + 128) >> 8};
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(want_point[j], point.at(j, 4)) << "row " << j;
      EXPECT_EQ(want_bilinear[j], bilinear.at(j, 4)) << "row " << j;
    }
    DestPlane<uint16_t> point16(5, 4);
    ScalePlaneVertical_16(2, 5, 4, 5, point16.stride(), src16.origin(), point16.origin(), 0, 0,
                          32768, 1, kScaleFilterPoint);
    EXPECT_EQ(1000, point16.at(1, 0));
    EXPECT_EQ(61000, point16.at(2, 0));
    EXPECT_EQ(61000, point16.at(3, 0));
  });
}

TEST(ScalePlaneVerticalDeathTest, AssertsItsLimitsInOrder) {
  uint8_t src[4] = {}, dst[4] = {};
  uint16_t src16[4] = {}, dst16[4] = {};
  const FilterMode p = kScaleFilterPoint;
  // Several arguments break a limit at once here, so the message matched shows which check comes
  // first. The calls below correct one argument at a time to reach the next check.
  EXPECT_DEATH(ScalePlaneVertical(0, 0, 0, 1, 1, src, dst, 0, 0, 0, 5, p), "bpp >= 1 && bpp <= 4");
  EXPECT_DEATH(ScalePlaneVertical(1, 1, 1, 1, 1, src, dst, 0, 0, 0, 0, p), "bpp >= 1 && bpp <= 4");
  EXPECT_DEATH(ScalePlaneVertical(0, 0, 0, 1, 1, src, dst, 0, 0, 0, 1, p), "src_height != 0");
  EXPECT_DEATH(ScalePlaneVertical(1, 0, 0, 1, 1, src, dst, 0, 0, 0, 1, p), "dst_width > 0");
  EXPECT_DEATH(ScalePlaneVertical(1, 1, 0, 1, 1, src, dst, 0, 0, 0, 1, p), "dst_height > 0");
  // Three units a pixel are within the 8-bit driver's limit but above the 16-bit one's. The calls
  // after it use 2, the largest value accepted, to reach the later checks.
  EXPECT_DEATH(ScalePlaneVertical_16(0, 0, 0, 1, 1, src16, dst16, 0, 0, 0, 3, p),
               "wpp >= 1 && wpp <= 2");
  EXPECT_DEATH(ScalePlaneVertical_16(0, 0, 0, 1, 1, src16, dst16, 0, 0, 0, 2, p),
               "src_height != 0");
  EXPECT_DEATH(ScalePlaneVertical_16(1, 0, 0, 1, 1, src16, dst16, 0, 0, 0, 2, p),
               "dst_width > 0");
  EXPECT_DEATH(ScalePlaneVertical_16(1, 1, 0, 1, 1, src16, dst16, 0, 0, 0, 2, p),
               "dst_height > 0");
}

}  // namespace
