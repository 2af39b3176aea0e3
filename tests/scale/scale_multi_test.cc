// Multi-plane scaling and the 16-bit plane scaler: every strategy of the plane scaler against the
// stated arithmetic (models computed here, per pixel), the chroma sizes of the entry points,
// refusals that write nothing, the size limits, and the 10-bit 4:4:4 / 4:2:2 to 4:2:0 paths.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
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

// Runs `body` once per flag mask, restoring every flag afterwards.
template <typename Body>
void ForEachMask(Body body) {
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    SCOPED_TRACE("flag mask " + std::to_string(mask));
    body();
  }
  MaskCpuFlags(-1);
}

// ---- Planes ------------------------------------------------------------------------------------

// A random source plane (values below 2^bits) whose last stored row ends at a guard page, with
// padding between rows. `flipped` hands the driver a negative height: it then sees the stored
// rows bottom-up.
template <typename T>
class Source {
 public:
  Source(int width, int height, bool flipped, uint32_t seed, int bits = 8 * sizeof(T))
      : flipped_(flipped), plane_(width, height, width + 3, GuardSide::kAfter, seed, bits) {}
  const T* data() const { return plane_.stored_top(); }
  int stride() const { return plane_.stride(); }
  int width() const { return plane_.width(); }
  int height() const { return plane_.rows(); }
  // The height argument that makes the driver see this plane.
  int height_arg() const { return flipped_ ? -height() : height(); }
  // Sample (row, col) as the driver sees it.
  int at(int64_t row, int64_t col) const {
    EXPECT_TRUE(row >= 0 && row < height() && col >= 0 && col < width()) << row << ", " << col;
    row = std::max<int64_t>(0, std::min<int64_t>(row, height() - 1));
    col = std::max<int64_t>(0, std::min<int64_t>(col, width() - 1));
    return plane_.stored_at(flipped_ ? height() - 1 - row : row, col);
  }
  void Fill(int value) { plane_.Fill(value); }

 private:
  bool flipped_;
  tarvex_test::GuardedPlane<T> plane_;
};

// A destination on the shared framed plane: canaries around it, rows `pad` samples apart beyond
// the width; samples are addressed (row, col).
template <typename T>
class Dest : public tarvex_test::FramedPlane<T> {
 public:
  Dest(int width, int height, int pad = 5) : tarvex_test::FramedPlane<T>(width, height, pad) {}
  T* data() { return this->base(); }
  int at(int row, int col) const { return tarvex_test::FramedPlane<T>::at(col, row); }
  bool CanariesIntact() const { return this->OnlyImageWritten(); }
  bool Untouched() const { return this->AllCanary(); }
};

using Image = std::vector<std::vector<int>>;

template <typename T>
void ExpectImage(const Image& want, const Dest<T>& got) {
  ASSERT_TRUE(got.CanariesIntact()) << "wrote outside the destination rows";
  for (size_t j = 0; j < want.size(); ++j) {
    for (size_t i = 0; i < want[j].size(); ++i) {
      ASSERT_EQ(want[j][i], got.at(static_cast<int>(j), static_cast<int>(i)))
          << "row " << j << " column " << i;
    }
  }
}

// ---- The stated arithmetic ---------------------------------------------------------------------

using At = std::function<int(int64_t, int64_t)>;  // (row, col) of the source as the driver sees it

int64_t FixedDiv(int64_t num, int64_t div) { return (num << 16) / div; }
int64_t FixedDiv1(int64_t num, int64_t div) { return (num * 65536 - 65537) / (div - 1); }

struct Axis {
  int64_t start, step;
  int64_t at(int64_t i) const { return start + i * step; }
};

// A single destination pixel from a source of 32768 or more takes the unscaled geometry.
int64_t Effective(int64_t src, int64_t dst) { return dst == 1 && src >= 32768 ? src : dst; }

Axis PointAxis(int64_t src, int64_t dst) {
  const int64_t step = FixedDiv(src, Effective(src, dst));
  return {step >> 1, step};
}
// Linear and bilinear columns, bilinear rows: half a pixel before the footprint's centre when
// shrinking, end to end when growing.
Axis FilteredAxis(int64_t src, int64_t dst) {
  dst = Effective(src, dst);
  if (dst <= src) {
    const int64_t step = FixedDiv(src, dst);
    return {(step >> 1) - 32768, step};
  }
  return {0, FixedDiv1(src, dst)};
}
// Rows in linear mode: centred, plain ratio.
Axis LinearRows(int64_t src, int64_t dst) {
  const int64_t step = FixedDiv(src, Effective(src, dst));
  return {step >> 1, step};
}
Axis Mirrored(Axis a, int dst) { return {a.at(dst - 1), -a.step}; }

int Blend16(int s, int t, int f) {
  if (f == 0) return s;
  if (f == 128) return (s + t + 1) >> 1;
  return (s * (256 - f) + t * f) >> 8;
}
// Two-tap column filter of 16-bit samples, full 16-bit fraction, floor of the signed result.
int Filter16(int64_t a, int64_t b, int64_t f) {
  const int64_t n = (b - a) * f + 32768;
  return static_cast<int>(a + (n >= 0 ? n / 65536 : -((-n + 65535) / 65536)));
}
int FilteredColumn(const std::function<int(int64_t)>& row, int64_t p) {
  const int64_t k = p >> 16, f = p & 65535;
  const int a = row(k);
  return f ? Filter16(a, row(k + 1), f) : a;
}

Image Blank(int dw, int dh) { return Image(dh, std::vector<int>(dw)); }

Image ModelCopy(const At& s, int dw, int dh) {
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j)
    for (int i = 0; i < dw; ++i) out[j][i] = s(j, i);
  return out;
}

// Same width: rows from y = 0 in steps of (sh << 16) / dh, clamped one unit short of the last
// row, blended with the row below unless point sampling.
Image ModelVertical(const At& s, int sh, int dw, int dh, FilterMode mode) {
  const int64_t dy = dh == 1 ? 0 : FixedDiv(sh, dh);
  const int64_t limit = sh > 1 ? static_cast<int64_t>(sh) * 65536 - 65537 : 0;
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const int64_t y = std::min(j * dy, limit);
    const int r = static_cast<int>(y >> 16);
    const int f = mode == kScaleFilterPoint ? 0 : static_cast<int>((y >> 8) & 255);
    for (int i = 0; i < dw; ++i) out[j][i] = f ? Blend16(s(r, i), s(r + 1, i), f) : s(r, i);
  }
  return out;
}

Image ModelHalve(const At& s, int dw, int dh, FilterMode mode) {
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    for (int i = 0; i < dw; ++i) {
      const int r = 2 * j, c = 2 * i;
      if (mode == kScaleFilterPoint) {
        out[j][i] = s(r + 1, c + 1);
      } else if (mode == kScaleFilterLinear) {
        out[j][i] = (s(r, c) + s(r, c + 1) + 1) >> 1;
      } else {
        out[j][i] = (s(r, c) + s(r, c + 1) + s(r + 1, c) + s(r + 1, c + 1) + 2) >> 2;
      }
    }
  }
  return out;
}

Image ModelQuarter(const At& s, int dw, int dh, FilterMode mode) {
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    for (int i = 0; i < dw; ++i) {
      if (mode == kScaleFilterPoint) {
        out[j][i] = s(4 * j + 2, 4 * i + 2);
      } else {
        int sum = 8;
        for (int r = 0; r < 4; ++r)
          for (int c = 0; c < 4; ++c) sum += s(4 * j + r, 4 * i + c);
        out[j][i] = sum >> 4;
      }
    }
  }
  return out;
}

// Which source rows a 3/4 or 3/8 destination row is made of: the row itself, the row it is
// combined with (offset in rows; 0 combines the row with itself) and the kernel kind.
struct RowPlan {
  int row, other, kind;
};
RowPlan Plan34(int j, int dh, bool linear) {
  const int fs = linear ? 0 : 1, g = j / 3, full = dh / 3;
  if (g < full) {
    if (j % 3 == 0) return {4 * g, fs, 0};
    if (j % 3 == 1) return {4 * g + 1, fs, 1};
    return {4 * g + 3, -fs, 0};
  }
  if (dh % 3 == 2) return j % 3 == 0 ? RowPlan{4 * g, fs, 0} : RowPlan{4 * g + 1, 0, 1};
  return {4 * g, 0, 0};
}
RowPlan Plan38(int j, int dh, bool linear) {
  const int fs = linear ? 0 : 1, g = j / 3, full = dh / 3;
  if (g < full) {
    if (j % 3 == 0) return {8 * g, fs, 3};
    if (j % 3 == 1) return {8 * g + 3, fs, 3};
    return {8 * g + 6, fs, 2};
  }
  if (dh % 3 == 2) return j % 3 == 0 ? RowPlan{8 * g, fs, 3} : RowPlan{8 * g + 3, 0, 3};
  return {8 * g, 0, 3};
}

Image ModelDown34(const At& s, int dw, int dh, FilterMode mode) {
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const RowPlan p = Plan34(j, dh, mode == kScaleFilterLinear);
    for (int i = 0; i < dw; ++i) {
      const int q = 4 * (i / 3), m = i % 3;
      if (mode == kScaleFilterPoint) {
        out[j][i] = s(p.row, q + (m == 2 ? 3 : m));
        continue;
      }
      auto h = [&](int r) {
        if (m == 0) return (3 * s(r, q) + s(r, q + 1) + 2) >> 2;
        if (m == 1) return (s(r, q + 1) + s(r, q + 2) + 1) >> 1;
        return (s(r, q + 2) + 3 * s(r, q + 3) + 2) >> 2;
      };
      const int a = h(p.row), b = h(p.row + p.other);
      out[j][i] = p.kind == 0 ? (3 * a + b + 2) >> 2 : (a + b + 1) >> 1;
    }
  }
  return out;
}

Image ModelDown38(const At& s, int dw, int dh, FilterMode mode) {
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const RowPlan p = Plan38(j, dh, mode == kScaleFilterLinear);
    const int rows = p.kind;  // kind 3 combines three rows, kind 2 two
    for (int i = 0; i < dw; ++i) {
      const int q = 8 * (i / 3), m = i % 3;
      if (mode == kScaleFilterPoint) {
        out[j][i] = s(p.row, q + 3 * m);
        continue;
      }
      const int first = q + 3 * m, cols = m == 2 ? 2 : 3;
      uint64_t sum = 0;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) sum += s(p.row + r * p.other, first + c);
      const int n = rows * cols;
      out[j][i] = static_cast<int>(n == 9 ? (sum * 7281) >> 16
                                   : n == 6 ? (sum * 10922) >> 16
                                            : sum >> 2);
    }
  }
  return out;
}

// Box: boxes from the top-left corner, steps (src << 16) / dst; each output is the box sum
// times the truncated reciprocal of its area, >> 16; boxes of more than 257 samples anywhere
// in the call make every box an exact mean.
Image ModelArea(const At& s, int sw, int sh, int dw, int dh) {
  const int w = abs(sw);
  const int64_t dx = FixedDiv(w, Effective(w, dw)), dy = FixedDiv(sh, Effective(sh, dh));
  const bool wide = ((dx + 65535) >> 16) * ((dy + 65535) >> 16) > 257;
  Image out = Blank(dw, dh);
  int64_t y = 0;
  for (int j = 0; j < dh; ++j) {
    const int64_t iy = y >> 16;
    y = std::min(y + dy, static_cast<int64_t>(sh) << 16);
    const int64_t n = std::max<int64_t>((y >> 16) - iy, 1);
    int64_t x = 0;
    for (int i = 0; i < dw; ++i) {
      const int64_t ix = x >> 16;
      x += dx;
      const int64_t b = std::max<int64_t>((x >> 16) - ix, 1);
      uint64_t sum = 0;
      for (int64_t r = iy; r < iy + n; ++r)
        for (int64_t c = ix; c < ix + b; ++c) sum += s(r, c);
      const int v = wide ? static_cast<int>(sum / (n * b))
                         : static_cast<int>((static_cast<uint32_t>(sum) *
                                             (65536u / static_cast<uint32_t>(n * b))) >>
                                            16);
      out[j][sw < 0 ? dw - 1 - i : i] = v;
    }
  }
  return out;
}

Image ModelPoint(const At& s, int sw, int sh, int dw, int dh) {
  Axis cols = PointAxis(abs(sw), dw);
  if (sw < 0) cols = Mirrored(cols, dw);
  const Axis rows = PointAxis(sh, dh);
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j)
    for (int i = 0; i < dw; ++i) out[j][i] = s(rows.at(j) >> 16, cols.at(i) >> 16);
  return out;
}

// Two-times enlargement. In a row of width w, column 0 and column w - 1 sit on source columns
// 0 and (w - 1) / 2; interior column i lies between source columns (i - 1) / 2 and the next,
// nearer the first when i is odd. Each output weighs near row/column 3:1 against far.
int Up2Value(const At& s, int near_row, int far_row, int i, int w) {
  if (i == 0 || i == w - 1) {
    const int c = i == 0 ? 0 : (w - 1) / 2;
    return (3 * s(near_row, c) + s(far_row, c) + 2) >> 2;
  }
  const int k = (i - 1) / 2;
  const int cn = i % 2 ? k : k + 1, cf = i % 2 ? k + 1 : k;
  return (9 * s(near_row, cn) + 3 * s(near_row, cf) + 3 * s(far_row, cn) + s(far_row, cf) + 8) >>
         4;
}

Image ModelUp2Linear(const At& s, int sh, int dw, int dh) {
  Image out = Blank(dw, dh);
  const int64_t dy = dh == 1 ? 0 : FixedDiv(sh - 1, dh - 1);
  for (int j = 0; j < dh; ++j) {
    const int r = dh == 1 ? (sh - 1) / 2 : static_cast<int>((32767 + j * dy) >> 16);
    for (int i = 0; i < dw; ++i) out[j][i] = Up2Value(s, r, r, i, dw);
  }
  return out;
}

Image ModelUp2Bilinear(const At& s, int sh, int dw, int dh) {
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    int near_row, far_row;
    if (j == 0) {
      near_row = far_row = 0;
    } else if (j == 2 * sh - 1) {  // the extra last row of an even height
      near_row = far_row = sh - 1;
    } else {
      const int k = (j - 1) / 2;  // rows 2k + 1 and 2k + 2 lie between source rows k, k + 1
      near_row = j % 2 ? k : k + 1;
      far_row = j % 2 ? k + 1 : k;
    }
    for (int i = 0; i < dw; ++i) out[j][i] = Up2Value(s, near_row, far_row, i, dw);
  }
  return out;
}

Axis BilinearCols(int sw, int dw) {
  const Axis a = FilteredAxis(abs(sw), dw);
  return sw < 0 ? Mirrored(a, dw) : a;
}

// Shrinking: blend two source rows (unless linear), then filter the columns of the blend.
Image ModelBilinearDown(const At& s, int sw, int sh, int dw, int dh, FilterMode mode) {
  const Axis cols = BilinearCols(sw, dw);
  const Axis rows = mode == kScaleFilterLinear ? LinearRows(sh, dh) : FilteredAxis(sh, dh);
  const int64_t limit = static_cast<int64_t>(sh - 1) << 16;
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const int64_t y = std::min(rows.at(j), limit);
    const int64_t r = y >> 16;
    const int f = static_cast<int>((y >> 8) & 255);
    auto blended = [&](int64_t c) {
      if (mode == kScaleFilterLinear || f == 0) return s(r, c);
      return Blend16(s(r, c), s(r + 1, c), f);
    };
    for (int i = 0; i < dw; ++i) out[j][i] = FilteredColumn(blended, cols.at(i));
  }
  return out;
}

// Enlarging rows: filter the columns of two source rows, then blend those (linear copies the
// upper one).
Image ModelBilinearUp(const At& s, int sw, int sh, int dw, int dh, FilterMode mode) {
  const Axis cols = BilinearCols(sw, dw);
  const Axis rows = mode == kScaleFilterLinear ? LinearRows(sh, dh) : FilteredAxis(sh, dh);
  const int64_t limit = static_cast<int64_t>(sh - 1) << 16;
  Image out = Blank(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const int64_t y = std::min(rows.at(j), limit);
    const int64_t r = y >> 16;
    const int f = static_cast<int>((y >> 8) & 255);
    for (int i = 0; i < dw; ++i) {
      const int upper = FilteredColumn([&](int64_t c) { return s(r, c); }, cols.at(i));
      out[j][i] = mode == kScaleFilterLinear || f == 0
                      ? upper
                      : Blend16(upper,
                                FilteredColumn([&](int64_t c) { return s(r + 1, c); },
                                               cols.at(i)),
                                f);
    }
  }
  return out;
}

enum class Path {
  kCopy, kVertical, kHalve, kQuarter, kDown34, kDown38, kArea, kPoint, kUp2Linear,
  kUp2Bilinear, kBilinearDown, kBilinearUp
};

// `mode` is the mode the path works in (after reduction).
Image Model(Path path, const At& s, int sw, int sh, int dw, int dh, FilterMode mode) {
  switch (path) {
    case Path::kCopy: return ModelCopy(s, dw, dh);
    case Path::kVertical: return ModelVertical(s, sh, dw, dh, mode);
    case Path::kHalve: return ModelHalve(s, dw, dh, mode);
    case Path::kQuarter: return ModelQuarter(s, dw, dh, mode);
    case Path::kDown34: return ModelDown34(s, dw, dh, mode);
    case Path::kDown38: return ModelDown38(s, dw, dh, mode);
    case Path::kArea: return ModelArea(s, sw, sh, dw, dh);
    case Path::kPoint: return ModelPoint(s, sw, sh, dw, dh);
    case Path::kUp2Linear: return ModelUp2Linear(s, sh, dw, dh);
    case Path::kUp2Bilinear: return ModelUp2Bilinear(s, sh, dw, dh);
    case Path::kBilinearDown: return ModelBilinearDown(s, sw, sh, dw, dh, mode);
    case Path::kBilinearUp: return ModelBilinearUp(s, sw, sh, dw, dh, mode);
  }
  return {};
}

template <typename T>
At View(const Source<T>& src) {
  return [&src](int64_t r, int64_t c) { return src.at(r, c); };
}

// ---- The 16-bit row kernels at full scale ------------------------------------------------------

// Sums of 16-bit samples near 65535 need more than 16 bits; the 3/8 products need all 32.
TEST(ScaleRows16, FullScaleSamplesDoNotOverflow) {
  std::vector<uint16_t> src(4 * 32, 65535), dst(12, 0);
  using Row = void (*)(const uint16_t*, ptrdiff_t, uint16_t*, int);
  struct {
    Row row;
    int width;
    std::vector<int> want;
  } cases[] = {
      {ScaleRowDown2Linear_16_C, 3, {65535, 65535, 65535}},
      {ScaleRowDown2Box_16_C, 3, {65535, 65535, 65535}},
      {ScaleRowDown4Box_16_C, 3, {65535, 65535, 65535}},
      {ScaleRowDown34_0_Box_16_C, 3, {65535, 65535, 65535}},
      {ScaleRowDown34_1_Box_16_C, 3, {65535, 65535, 65535}},
      // (9 * 65535 * 7281) >> 16 and (6 * 65535 * 10922) >> 16.
      {ScaleRowDown38_3_Box_16_C, 3, {65528, 65528, 65531}},
      {ScaleRowDown38_2_Box_16_C, 3, {65531, 65531, 65535}},
  };
  for (const auto& c : cases) {
    std::fill(dst.begin(), dst.end(), 0);
    c.row(src.data(), 32, dst.data(), c.width);
    for (int i = 0; i < c.width; ++i) EXPECT_EQ(c.want[i], dst[i]) << "column " << i;
  }
  std::vector<uint32_t> sums(5, 0xFFFF0000u);
  ScaleAddRow_16_C(src.data(), sums.data(), 5);
  for (uint32_t v : sums) EXPECT_EQ(0xFFFF0000u + 65535u, v);
}

// ---- ScalePlane_16: each strategy --------------------------------------------------------------

struct PlaneCase {
  int sw, sh, dw, dh;
  FilterMode requested;
  Path path;
  FilterMode as;  // the mode the path runs in
  bool flipped;
};

std::string Describe(const PlaneCase& c) {
  return std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " + std::to_string(c.dw) +
         "x" + std::to_string(c.dh) + " mode " + std::to_string(c.requested) +
         (c.flipped ? " flipped" : "");
}

const PlaneCase kPlaneCases[] = {
    // Same size, any mode: a copy (rows, the strides differ).
    {37, 11, 37, 11, kScaleFilterBox, Path::kCopy, kScaleFilterPoint, false},
    {37, 11, 37, 11, kScaleFilterBilinear, Path::kCopy, kScaleFilterPoint, true},
    // Same width: rows only, from row 0 with the plain ratio.
    {33, 17, 33, 9, kScaleFilterBilinear, Path::kVertical, kScaleFilterBilinear, false},
    {33, 17, 33, 9, kScaleFilterPoint, Path::kVertical, kScaleFilterPoint, true},
    {20, 5, 20, 13, kScaleFilterBilinear, Path::kVertical, kScaleFilterBilinear, false},
    // Linear with equal widths reduces to point.
    {20, 40, 20, 13, kScaleFilterLinear, Path::kVertical, kScaleFilterPoint, false},
    // 4:3, 2:1, 8:3 and 4:1 in every mode (box reduces to bilinear unless both axes shrink by
    // more than two).
    {64, 48, 48, 36, kScaleFilterPoint, Path::kDown34, kScaleFilterPoint, false},
    {64, 52, 48, 39, kScaleFilterLinear, Path::kDown34, kScaleFilterLinear, true},
    {32, 20, 24, 15, kScaleFilterBilinear, Path::kDown34, kScaleFilterBilinear, false},
    {32, 16, 24, 12, kScaleFilterBilinear, Path::kDown34, kScaleFilterBilinear, true},
    {32, 28, 24, 21, kScaleFilterBox, Path::kDown34, kScaleFilterBilinear, false},
    {40, 30, 20, 15, kScaleFilterPoint, Path::kHalve, kScaleFilterPoint, false},
    {40, 30, 20, 15, kScaleFilterLinear, Path::kHalve, kScaleFilterLinear, true},
    {42, 30, 21, 15, kScaleFilterBilinear, Path::kHalve, kScaleFilterBilinear, false},
    {64, 48, 24, 18, kScaleFilterPoint, Path::kDown38, kScaleFilterPoint, false},
    {64, 56, 24, 21, kScaleFilterLinear, Path::kDown38, kScaleFilterLinear, false},
    {64, 40, 24, 15, kScaleFilterBilinear, Path::kDown38, kScaleFilterBilinear, true},
    {48, 64, 18, 24, kScaleFilterBox, Path::kDown38, kScaleFilterBox, false},
    {48, 56, 18, 21, kScaleFilterBox, Path::kDown38, kScaleFilterBox, true},
    {48, 32, 12, 8, kScaleFilterPoint, Path::kQuarter, kScaleFilterPoint, false},
    {48, 32, 12, 8, kScaleFilterBox, Path::kQuarter, kScaleFilterBox, true},
    {48, 32, 12, 8, kScaleFilterBilinear, Path::kBilinearDown, kScaleFilterBilinear, false},
    {48, 32, 12, 8, kScaleFilterLinear, Path::kBilinearDown, kScaleFilterLinear, false},
    // Box: fixed (3.0) and fractional (3.33) column steps, mirrored.
    {60, 60, 20, 20, kScaleFilterBox, Path::kArea, kScaleFilterBox, false},
    {100, 100, 30, 25, kScaleFilterBox, Path::kArea, kScaleFilterBox, true},
    {-100, 50, 30, 12, kScaleFilterBox, Path::kArea, kScaleFilterBox, false},
    // Two-times enlargers, even and odd destination sizes.
    {20, 7, 40, 11, kScaleFilterLinear, Path::kUp2Linear, kScaleFilterLinear, false},
    {20, 7, 39, 1, kScaleFilterLinear, Path::kUp2Linear, kScaleFilterLinear, true},
    {20, 7, 40, 14, kScaleFilterBilinear, Path::kUp2Bilinear, kScaleFilterBilinear, false},
    {21, 8, 41, 15, kScaleFilterBox, Path::kUp2Bilinear, kScaleFilterBilinear, true},
    // Point: general ratio, doubled columns, mirrored.
    {50, 40, 23, 17, kScaleFilterPoint, Path::kPoint, kScaleFilterPoint, false},
    {20, 10, 40, 25, kScaleFilterPoint, Path::kPoint, kScaleFilterPoint, true},
    {-50, 40, 23, 17, kScaleFilterPoint, Path::kPoint, kScaleFilterPoint, false},
    // General ratios.
    {50, 40, 23, 17, kScaleFilterBilinear, Path::kBilinearDown, kScaleFilterBilinear, false},
    {50, 40, 70, 17, kScaleFilterBilinear, Path::kBilinearDown, kScaleFilterBilinear, true},
    {50, 40, 23, 17, kScaleFilterLinear, Path::kBilinearDown, kScaleFilterLinear, false},
    {-50, 40, 23, 30, kScaleFilterBilinear, Path::kBilinearDown, kScaleFilterBilinear, false},
    {23, 17, 50, 40, kScaleFilterBilinear, Path::kBilinearUp, kScaleFilterBilinear, false},
    {23, 17, 19, 40, kScaleFilterBilinear, Path::kBilinearUp, kScaleFilterBilinear, true},
    {23, 17, 50, 40, kScaleFilterLinear, Path::kBilinearUp, kScaleFilterLinear, false},
};

TEST(ScalePlane16, EachStrategyFollowsItsArithmetic) {
  for (const PlaneCase& c : kPlaneCases) {
    SCOPED_TRACE(Describe(c));
    Source<uint16_t> src(abs(c.sw), c.sh, c.flipped, static_cast<uint32_t>(c.sw * 31 + c.dh));
    const Image want = Model(c.path, View(src), c.sw, c.sh, c.dw, c.dh, c.as);
    ForEachMask([&] {
      Dest<uint16_t> dst(c.dw, c.dh);
      EXPECT_EQ(0, ScalePlane_16(src.data(), src.stride(), c.sw, src.height_arg(), dst.data(),
                                 dst.stride(), c.dw, c.dh, c.requested));
      ExpectImage(want, dst);
    });
  }
}

// Same size: one block copy when both strides equal the width, else row by row, the samples
// between rows left as they were.
TEST(ScalePlane16, SameSizeCopies) {
  const int w = 13, h = 7;
  std::vector<uint16_t> src(w * h), dst(w * h + 1, 7);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(60000 + i);
  EXPECT_EQ(0, ScalePlane_16(src.data(), w, w, h, dst.data(), w, w, h, kScaleFilterBilinear));
  EXPECT_TRUE(std::equal(src.begin(), src.end(), dst.begin()));
  EXPECT_EQ(7, dst.back());

  Dest<uint16_t> padded(w, h, 3);
  EXPECT_EQ(0, ScalePlane_16(src.data(), w, w, h, padded.data(), padded.stride(), w, h,
                             kScaleFilterPoint));
  ASSERT_TRUE(padded.CanariesIntact());
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) ASSERT_EQ(src[j * w + i], padded.at(j, i));
}

// The 8:3 box of a full-scale plane: 3 x 3 blocks give (9 * 65535 * 7281) >> 16, 3 x 2 blocks
// (6 * 65535 * 10922) >> 16, the 2 x 2 corner block 65535.
TEST(ScalePlane16, FullScaleEightToThreeBox) {
  Source<uint16_t> src(16, 16, false, 1);
  src.Fill(65535);
  Dest<uint16_t> dst(6, 6);
  ScalePlane_16(src.data(), src.stride(), 16, 16, dst.data(), dst.stride(), 6, 6,
                kScaleFilterBilinear);
  const int want[3][3] = {{65528, 65528, 65531}, {65528, 65528, 65531}, {65531, 65531, 65535}};
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(want[j % 3][i % 3], dst.at(j, i)) << j << ", " << i;
}

// Large boxes are exact means: a truncated reciprocal would take a flat full-scale plane far
// below full scale (to 0 beyond 65536 samples), and their sums need more than 32 bits.
TEST(ScalePlane16, BoxesOfMoreThan257SamplesAreExactMeans) {
  struct {
    int size, dst;
  } flat_cases[] = {{600, 2}, {300, 17}, {60, 3}};
  for (const auto& c : flat_cases) {
    SCOPED_TRACE(std::to_string(c.size) + " -> " + std::to_string(c.dst));
    Source<uint16_t> flat(c.size, c.size, false, 2);
    flat.Fill(65535);
    Dest<uint16_t> dst(c.dst, c.dst);
    ScalePlane_16(flat.data(), flat.stride(), c.size, c.size, dst.data(), dst.stride(), c.dst,
                  c.dst, kScaleFilterBox);
    ASSERT_TRUE(dst.CanariesIntact());
    for (int j = 0; j < c.dst; ++j)
      for (int i = 0; i < c.dst; ++i) ASSERT_EQ(65535, dst.at(j, i)) << j << ", " << i;
  }
  // Up to 257 samples the reciprocal stays: 17 x 15 boxes of 65535 give
  // (255 * 65535 * (65536 / 255)) >> 16 = 65534.
  Source<uint16_t> small(51, 45, false, 4);
  small.Fill(65535);
  Dest<uint16_t> low(3, 3);
  ScalePlane_16(small.data(), small.stride(), 51, 45, low.data(), low.stride(), 3, 3,
                kScaleFilterBox);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(65534, low.at(j, i)) << j << ", " << i;
  // Random samples, flipped: each output the truncated mean of its 200 x 150 box.
  Source<uint16_t> noise(600, 300, true, 3);
  const Image want = ModelArea(View(noise), 600, 300, 3, 2);
  Dest<uint16_t> out(3, 2);
  ScalePlane_16(noise.data(), noise.stride(), 600, -300, out.data(), out.stride(), 3, 2,
                kScaleFilterBox);
  ExpectImage(want, out);
}

// ---- ScalePlane_12 -----------------------------------------------------------------------------

TEST(ScalePlane12, TakesTheTwoTimesPathOnlyForExactDoubling) {
  const PlaneCase cases[] = {
      {100, 100, 200, 200, kScaleFilterBilinear, Path::kUp2Bilinear, kScaleFilterBilinear, false},
      {100, 100, 199, 199, kScaleFilterBilinear, Path::kUp2Bilinear, kScaleFilterBilinear, true},
      {100, 30, 200, 45, kScaleFilterLinear, Path::kUp2Linear, kScaleFilterLinear, false},
      // 101 != 100: not two times, general bilinear through the 16-bit scaler.
      {100, 100, 201, 200, kScaleFilterBilinear, Path::kBilinearUp, kScaleFilterBilinear, false},
      {100, 100, 200, 201, kScaleFilterBilinear, Path::kBilinearUp, kScaleFilterBilinear, true},
      {90, 60, 45, 30, kScaleFilterBilinear, Path::kHalve, kScaleFilterBilinear, false},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(Describe(c));
    Source<uint16_t> src(c.sw, c.sh, c.flipped, static_cast<uint32_t>(c.dw), 12);
    const Image want = Model(c.path, View(src), c.sw, c.sh, c.dw, c.dh, c.as);
    ForEachMask([&] {
      Dest<uint16_t> dst(c.dw, c.dh);
      EXPECT_EQ(0, ScalePlane_12(src.data(), src.stride(), c.sw, src.height_arg(), dst.data(),
                                 dst.stride(), c.dw, c.dh, c.requested));
      ExpectImage(want, dst);
    });
  }
}

// ---- Three-plane entry points ------------------------------------------------------------------

template <typename T>
using PlanarScale = int (*)(const T*, int, const T*, int, const T*, int, int, int, T*, int, T*,
                            int, T*, int, int, int, FilterMode);

template <typename T>
struct PlanarEntry {
  const char* name;
  PlanarScale<T> scale;
  bool subsampled;  // 4:2:0 chroma
  int bits;
};
using PlanarEntry16 = PlanarEntry<uint16_t>;
const PlanarEntry<uint8_t> kPlanar8[] = {
    {"I420Scale", I420Scale, true, 8},
    {"I444Scale", I444Scale, false, 8},
};
const PlanarEntry16 kPlanar16[] = {
    {"I420Scale_16", I420Scale_16, true, 16},
    {"I420Scale_12", I420Scale_12, true, 12},
    {"I444Scale_16", I444Scale_16, false, 16},
    {"I444Scale_12", I444Scale_12, false, 12},
};

int HalfUp(int v) { return v >= 0 ? (v + 1) / 2 : -((1 - v) / 2); }

struct ImageCase {
  int sw, sh, dw, dh;
  FilterMode requested;
  Path luma, chroma;
  FilterMode as;
};

// Scales three random planes and compares each with its model; the chroma sizes are derived
// here independently.
template <typename T, typename Entry>
void CheckPlanar(const Entry& entry, const ImageCase& c) {
  SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(c.sw) + "x" +
               std::to_string(c.sh) + " -> " + std::to_string(c.dw) + "x" +
               std::to_string(c.dh));
  const bool flipped = c.sh < 0;
  const int sh = abs(c.sh);
  const int scw = entry.subsampled ? HalfUp(c.sw) : c.sw;
  const int sch = entry.subsampled ? HalfUp(sh) : sh;
  const int dcw = entry.subsampled ? HalfUp(c.dw) : c.dw;
  const int dch = entry.subsampled ? HalfUp(c.dh) : c.dh;
  Source<T> y(c.sw, sh, flipped, 11, entry.bits), u(scw, sch, flipped, 12, entry.bits),
      v(scw, sch, flipped, 13, entry.bits);
  const Image want_y = Model(c.luma, View(y), c.sw, sh, c.dw, c.dh, c.as);
  const Image want_u = Model(c.chroma, View(u), scw, sch, dcw, dch, c.as);
  const Image want_v = Model(c.chroma, View(v), scw, sch, dcw, dch, c.as);
  ForEachMask([&] {
    Dest<T> dy(c.dw, c.dh, 3), du(dcw, dch, 1), dv(dcw, dch, 7);
    ASSERT_EQ(0, entry.scale(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                             c.sw, c.sh, dy.data(), dy.stride(), du.data(), du.stride(),
                             dv.data(), dv.stride(), c.dw, c.dh, c.requested));
    {
      SCOPED_TRACE("Y");
      ExpectImage(want_y, dy);
    }
    {
      SCOPED_TRACE("U");
      ExpectImage(want_u, du);
    }
    {
      SCOPED_TRACE("V");
      ExpectImage(want_v, dv);
    }
  });
}

TEST(PlanarScale16, EveryPlaneAtItsOwnSize) {
  // 641 x 481 -> 320 x 240 point: chroma 321 x 241 -> 160 x 120, both general point sampling.
  const ImageCase odd = {641, 481, 320, 240, kScaleFilterPoint, Path::kPoint, Path::kPoint,
                         kScaleFilterPoint};
  // Negative height: every plane read bottom-up (chroma height -240), output upright.
  const ImageCase flipped = {640, -480, 320, 240, kScaleFilterBilinear, Path::kHalve,
                             Path::kHalve, kScaleFilterBilinear};
  // An odd flipped height: chroma -241 rows.
  const ImageCase odd_flipped = {641, -481, 320, 240, kScaleFilterPoint, Path::kPoint,
                                 Path::kPoint, kScaleFilterPoint};
  // 13 x 11 from 7 x 5: luma is not an exact doubling in height, chroma (4 x 3 -> 7 x 6) is.
  const ImageCase up = {7, 5, 13, 11, kScaleFilterBilinear, Path::kBilinearUp,
                        Path::kUp2Bilinear, kScaleFilterBilinear};
  const ImageCase box = {300, 300, 100, 100, kScaleFilterBox, Path::kArea, Path::kArea,
                         kScaleFilterBox};
  for (const PlanarEntry16& e : kPlanar16) {
    if (e.subsampled) {
      CheckPlanar<uint16_t>(e, odd);
      CheckPlanar<uint16_t>(e, flipped);
      CheckPlanar<uint16_t>(e, odd_flipped);
      CheckPlanar<uint16_t>(e, up);
      CheckPlanar<uint16_t>(e, box);
    } else {
      CheckPlanar<uint16_t>(e, {641, 481, 320, 240, kScaleFilterPoint, Path::kPoint,
                                Path::kPoint, kScaleFilterPoint});
      CheckPlanar<uint16_t>(e, {64, -48, 48, 36, kScaleFilterLinear, Path::kDown34,
                                Path::kDown34, kScaleFilterLinear});
      CheckPlanar<uint16_t>(e, {33, 17, 33, 9, kScaleFilterBilinear, Path::kVertical,
                                Path::kVertical, kScaleFilterBilinear});
      CheckPlanar<uint16_t>(e, {50, 50, 100, 100, kScaleFilterBilinear, Path::kUp2Bilinear,
                                Path::kUp2Bilinear, kScaleFilterBilinear});
    }
  }
}

// The 8-bit scaler's paths whose arithmetic equals the 16-bit one in every kernel form: point,
// 2:1 and 4:1, box, the two-times enlargers and whole-row vertical steps.
TEST(PlanarScale8, EveryPlaneAtItsOwnSize) {
  const ImageCase i420[] = {
      {641, 481, 320, 240, kScaleFilterPoint, Path::kPoint, Path::kPoint, kScaleFilterPoint},
      {640, -480, 320, 240, kScaleFilterBilinear, Path::kHalve, Path::kHalve,
       kScaleFilterBilinear},
      {641, -481, 320, 240, kScaleFilterPoint, Path::kPoint, Path::kPoint, kScaleFilterPoint},
      {7, 5, 13, 9, kScaleFilterBilinear, Path::kUp2Bilinear, Path::kUp2Bilinear,
       kScaleFilterBilinear},
      {300, 300, 100, 100, kScaleFilterBox, Path::kArea, Path::kArea, kScaleFilterBox},
      {64, -64, 16, 16, kScaleFilterBox, Path::kQuarter, Path::kQuarter, kScaleFilterBox},
  };
  const ImageCase i444[] = {
      {641, 481, 320, 240, kScaleFilterPoint, Path::kPoint, Path::kPoint, kScaleFilterPoint},
      {40, -30, 20, 15, kScaleFilterLinear, Path::kHalve, Path::kHalve, kScaleFilterLinear},
      {50, 50, 100, 100, kScaleFilterBilinear, Path::kUp2Bilinear, Path::kUp2Bilinear,
       kScaleFilterBilinear},
      {33, 18, 33, 9, kScaleFilterPoint, Path::kVertical, Path::kVertical, kScaleFilterPoint},
  };
  for (const ImageCase& c : i420) CheckPlanar<uint8_t>(kPlanar8[0], c);
  for (const ImageCase& c : i444) CheckPlanar<uint8_t>(kPlanar8[1], c);
}

// Scale pairs each plane with its own stride; any non-zero flag is box filtering, zero point
// sampling (64 x 64 to 16 x 16: the 4 x 4 mean, or sample (4j + 2, 4i + 2)).
TEST(Scale, FlagSelectsBoxOrPoint) {
  Source<uint8_t> y(64, 64, false, 31), u(32, 32, false, 32), v(32, 32, false, 33);
  for (int flag : {0, 1, 2, -1}) {
    SCOPED_TRACE("flag " + std::to_string(flag));
    const FilterMode mode = flag ? kScaleFilterBox : kScaleFilterPoint;
    Dest<uint8_t> dy(16, 16, 2), du(8, 8, 6), dv(8, 8, 9);
    ASSERT_EQ(0, Scale(y.data(), u.data(), v.data(), y.stride(), u.stride(), v.stride(), 64, 64,
                       dy.data(), du.data(), dv.data(), dy.stride(), du.stride(), dv.stride(), 16,
                       16, flag));
    ExpectImage(ModelQuarter(View(y), 16, 16, mode), dy);
    ExpectImage(ModelQuarter(View(u), 8, 8, mode), du);
    ExpectImage(ModelQuarter(View(v), 8, 8, mode), dv);
  }
}

// Every argument the entry points refuse; `Args` starts as a valid call.
struct Args {
  bool null_src[3] = {false, false, false};
  bool null_dst[3] = {false, false, false};
  int sw = 8, sh = 6, dw = 4, dh = 3;
};
struct Refusal {
  const char* what;
  void (*apply)(Args&);
};
const Refusal kRefusals[] = {
    {"null source Y", [](Args& a) { a.null_src[0] = true; }},
    {"null source U", [](Args& a) { a.null_src[1] = true; }},
    {"null source V", [](Args& a) { a.null_src[2] = true; }},
    {"null destination Y", [](Args& a) { a.null_dst[0] = true; }},
    {"null destination U", [](Args& a) { a.null_dst[1] = true; }},
    {"null destination V", [](Args& a) { a.null_dst[2] = true; }},
    {"source width 0", [](Args& a) { a.sw = 0; }},
    {"source width -8 (no mirroring)", [](Args& a) { a.sw = -8; }},
    {"source height 0", [](Args& a) { a.sh = 0; }},
    {"source width 32769", [](Args& a) { a.sw = 32769; }},
    {"source height 32769", [](Args& a) { a.sh = 32769; }},
    {"source height -32769", [](Args& a) { a.sh = -32769; }},
    {"source height INT_MIN", [](Args& a) { a.sh = -2147483647 - 1; }},
    {"destination width 0", [](Args& a) { a.dw = 0; }},
    {"destination width -4", [](Args& a) { a.dw = -4; }},
    {"destination height 0", [](Args& a) { a.dh = 0; }},
    {"destination height -3", [](Args& a) { a.dh = -3; }},
};

// A refused call returns -1 and leaves every destination plane as it was.
template <typename T, typename Call>
void CheckRefusals(const char* name, int planes, Call call) {
  for (const Refusal& r : kRefusals) {
    Args a;
    r.apply(a);
    if ((a.null_src[2] || a.null_dst[2]) && planes < 3) continue;
    SCOPED_TRACE(std::string(name) + ": " + r.what);
    std::vector<T> src(4096, 1);
    Dest<T> d[3] = {Dest<T>(8, 6), Dest<T>(8, 6), Dest<T>(8, 6)};
    const T* s[3];
    T* o[3];
    for (int p = 0; p < 3; ++p) {
      s[p] = a.null_src[p] ? nullptr : src.data();
      o[p] = a.null_dst[p] ? nullptr : d[p].data();
    }
    EXPECT_EQ(-1, call(a, s, o));
    for (const Dest<T>& plane : d) EXPECT_TRUE(plane.Untouched());
  }
}

TEST(PlanarScale, RefusalsWriteNothing) {
  for (const auto& e : kPlanar8) {
    CheckRefusals<uint8_t>(e.name, 3, [&](const Args& a, const uint8_t* const* s,
                                          uint8_t* const* o) {
      return e.scale(s[0], 8, s[1], 8, s[2], 8, a.sw, a.sh, o[0], 8, o[1], 8, o[2], 8, a.dw,
                     a.dh, kScaleFilterBilinear);
    });
  }
  CheckRefusals<uint8_t>("Scale", 3, [](const Args& a, const uint8_t* const* s,
                                        uint8_t* const* o) {
    return Scale(s[0], s[1], s[2], 8, 8, 8, a.sw, a.sh, o[0], o[1], o[2], 8, 8, 8, a.dw, a.dh,
                 1);
  });
  for (const PlanarEntry16& e : kPlanar16) {
    CheckRefusals<uint16_t>(e.name, 3, [&](const Args& a, const uint16_t* const* s,
                                           uint16_t* const* o) {
      return e.scale(s[0], 8, s[1], 8, s[2], 8, a.sw, a.sh, o[0], 8, o[1], 8, o[2], 8, a.dw,
                     a.dh, kScaleFilterBilinear);
    });
  }
}

// Sources of 32768 either way (flipped too) are accepted and scaled.
TEST(PlanarScale, AcceptsSourcesOf32768) {
  const ImageCase cases[] = {
      {32768, 2, 16, 2, kScaleFilterPoint, Path::kPoint, Path::kPoint, kScaleFilterPoint},
      {2, 32768, 2, 4, kScaleFilterPoint, Path::kVertical, Path::kVertical, kScaleFilterPoint},
      {2, -32768, 2, 4, kScaleFilterBilinear, Path::kVertical, Path::kVertical,
       kScaleFilterBilinear},
      // One row from 32768: rows only, the step never used.
      {2, 32768, 2, 1, kScaleFilterBilinear, Path::kVertical, Path::kVertical,
       kScaleFilterBilinear},
  };
  for (const ImageCase& c : cases) {
    for (const auto& e : kPlanar8) CheckPlanar<uint8_t>(e, c);
    for (const PlanarEntry16& e : kPlanar16) CheckPlanar<uint16_t>(e, c);
  }
}

// ---- NV12 --------------------------------------------------------------------------------------

// The two channels of an interleaved UV plane, each seen as a plane of its own.
At Channel(const Source<uint8_t>& uv, int channel) {
  return [&uv, channel](int64_t r, int64_t c) { return uv.at(r, 2 * c + channel); };
}

Image Interleave(const Image& u, const Image& v) {
  Image out(u.size());
  for (size_t j = 0; j < u.size(); ++j) {
    for (size_t i = 0; i < u[j].size(); ++i) {
      out[j].push_back(u[j][i]);
      out[j].push_back(v[j][i]);
    }
  }
  return out;
}

// Y through the plane scaler, the UV plane through the UV scaler at half the sizes (rounded up;
// -481 rows give -241).
TEST(NV12Scale, LumaAndInterleavedChroma) {
  const ImageCase cases[] = {
      {640, 480, 320, 240, kScaleFilterBilinear, Path::kHalve, Path::kHalve,
       kScaleFilterBilinear},
      {640, -480, 320, 240, kScaleFilterPoint, Path::kHalve, Path::kHalve, kScaleFilterPoint},
      {641, -481, 320, 240, kScaleFilterPoint, Path::kPoint, Path::kPoint, kScaleFilterPoint},
      {32768, 2, 16, 2, kScaleFilterPoint, Path::kPoint, Path::kPoint, kScaleFilterPoint},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " +
                 std::to_string(c.dw) + "x" + std::to_string(c.dh));
    const bool flipped = c.sh < 0;
    const int sh = abs(c.sh);
    const int scw = HalfUp(c.sw), sch = HalfUp(sh), dcw = HalfUp(c.dw), dch = HalfUp(c.dh);
    Source<uint8_t> y(c.sw, sh, flipped, 41), uv(2 * scw, sch, flipped, 42);
    const Image want_y = Model(c.luma, View(y), c.sw, sh, c.dw, c.dh, c.as);
    const Image want_uv =
        Interleave(Model(c.chroma, Channel(uv, 0), scw, sch, dcw, dch, c.as),
                   Model(c.chroma, Channel(uv, 1), scw, sch, dcw, dch, c.as));
    ForEachMask([&] {
      Dest<uint8_t> dy(c.dw, c.dh, 3), duv(2 * dcw, dch, 4);
      ASSERT_EQ(0, NV12Scale(y.data(), y.stride(), uv.data(), uv.stride(), c.sw, c.sh,
                             dy.data(), dy.stride(), duv.data(), duv.stride(), c.dw, c.dh,
                             c.as));
      {
        SCOPED_TRACE("Y");
        ExpectImage(want_y, dy);
      }
      {
        SCOPED_TRACE("UV");
        ExpectImage(want_uv, duv);
      }
    });
  }
}

TEST(NV12Scale, RefusalsWriteNothing) {
  CheckRefusals<uint8_t>("NV12Scale", 2, [](const Args& a, const uint8_t* const* s,
                                            uint8_t* const* o) {
    return NV12Scale(s[0], 8, s[1], 8, a.sw, a.sh, o[0], 8, o[1], 8, a.dw, a.dh,
                     kScaleFilterBilinear);
  });
}
// ---- 10-bit 4:4:4 and 4:2:2 to 4:2:0 -----------------------------------------------------------

using ToI010 = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                       uint16_t*, int, uint16_t*, int, uint16_t*, int, int, int);

struct LayoutCase {
  int width, height;
  Path chroma;
  FilterMode as;
};

void CheckToI010(ToI010 convert, int shift, const LayoutCase& c, bool with_y) {
  SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
               (with_y ? "" : " without Y"));
  const int h = abs(c.height);
  const int scw = (c.width + shift) >> shift;
  const int dcw = (c.width + 1) >> 1, dch = (h + 1) >> 1;
  Source<uint16_t> y(c.width, h, c.height < 0, 21, 10), u(scw, h, c.height < 0, 22, 10),
      v(scw, h, c.height < 0, 23, 10);
  const Image want_y = ModelCopy(View(y), c.width, h);
  const Image want_u = Model(c.chroma, View(u), scw, h, dcw, dch, c.as);
  const Image want_v = Model(c.chroma, View(v), scw, h, dcw, dch, c.as);
  ForEachMask([&] {
    Dest<uint16_t> dy(c.width, h), du(dcw, dch, 2), dv(dcw, dch, 4);
    ASSERT_EQ(0, convert(with_y ? y.data() : nullptr, y.stride(), u.data(), u.stride(),
                         v.data(), v.stride(), with_y ? dy.data() : nullptr, dy.stride(),
                         du.data(), du.stride(), dv.data(), dv.stride(), c.width, c.height));
    if (with_y) {
      SCOPED_TRACE("Y");
      ExpectImage(want_y, dy);
    } else {
      EXPECT_TRUE(dy.Untouched());
    }
    {
      SCOPED_TRACE("U");
      ExpectImage(want_u, du);
    }
    {
      SCOPED_TRACE("V");
      ExpectImage(want_v, dv);
    }
  });
}

TEST(ToI010, I410HalvesChromaBothWays) {
  // 8 x 6 chroma to 4 x 3: the 2 x 2 mean; 7 x 5 to 4 x 3: general bilinear.
  CheckToI010(I410ToI010, 0, {8, 6, Path::kHalve, kScaleFilterBilinear}, true);
  CheckToI010(I410ToI010, 0, {8, -6, Path::kHalve, kScaleFilterBilinear}, true);
  CheckToI010(I410ToI010, 0, {7, 5, Path::kBilinearDown, kScaleFilterBilinear}, true);
  CheckToI010(I410ToI010, 0, {7, -5, Path::kBilinearDown, kScaleFilterBilinear}, false);
  CheckToI010(I410ToI010, 0, {1, 1, Path::kCopy, kScaleFilterPoint}, true);
}

TEST(ToI010, I210HalvesChromaRows) {
  // Chroma keeps its width: rows only (8 x 6: rows 0, 2, 4; 7 x 5: 4 x 5 -> 4 x 3, blended).
  CheckToI010(I210ToI010, 1, {8, 6, Path::kVertical, kScaleFilterBilinear}, true);
  CheckToI010(I210ToI010, 1, {7, 5, Path::kVertical, kScaleFilterBilinear}, true);
  CheckToI010(I210ToI010, 1, {7, -5, Path::kVertical, kScaleFilterBilinear}, true);
  CheckToI010(I210ToI010, 1, {9, 1, Path::kCopy, kScaleFilterPoint}, false);
}

TEST(ToI010, RefusalsWriteNothing) {
  struct Entry {
    const char* name;
    ToI010 convert;
  } entries[] = {{"I410ToI010", I410ToI010}, {"I210ToI010", I210ToI010}};
  struct {
    const char* what;
    int width, height;
    int null_src, null_dst;  // plane index, -1 for none
  } cases[] = {
      {"width 0", 0, 6, -1, -1},      {"width -8", -8, 6, -1, -1},
      {"height 0", 8, 0, -1, -1},     {"null source Y with a destination Y", 8, 6, 0, -1},
      {"null source U", 8, 6, 1, -1}, {"null source V", 8, 6, 2, -1},
      {"null destination U", 8, 6, -1, 1}, {"null destination V", 8, 6, -1, 2},
  };
  std::vector<uint16_t> src(256, 3);
  for (const Entry& e : entries) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(e.name) + ": " + c.what);
      Dest<uint16_t> d[3] = {Dest<uint16_t>(8, 6), Dest<uint16_t>(4, 3), Dest<uint16_t>(4, 3)};
      const uint16_t* s[3];
      uint16_t* o[3];
      for (int p = 0; p < 3; ++p) {
        s[p] = p == c.null_src ? nullptr : src.data();
        o[p] = p == c.null_dst ? nullptr : d[p].data();
      }
      EXPECT_EQ(-1, e.convert(s[0], 8, s[1], 8, s[2], 8, o[0], d[0].stride(), o[1],
                              d[1].stride(), o[2], d[2].stride(), c.width, c.height));
      for (const auto& plane : d) EXPECT_TRUE(plane.Untouched());
    }
  }
}

}  // namespace
