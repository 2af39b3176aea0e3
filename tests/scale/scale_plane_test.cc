// ScalePlane: each strategy of its decision order, reached through the public entry point
// under every flag mask, with upright and bottom-up sources, against values computed here from
// the arithmetic of each strategy (slopes, row and column filters, fixed-ratio patterns, box
// means). A table names, for each size pair and mode, the strategy expected.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT

constexpr auto& kMasks = tarvex_test::kFlagMasks;

const FilterMode kPoint = kScaleFilterPoint, kLinear = kScaleFilterLinear,
                 kBilinear = kScaleFilterBilinear, kBox = kScaleFilterBox;

class ScalePlaneTest : public ::testing::Test {
 protected:
  void TearDown() override { MaskCpuFlags(-1); }
};

using Image = tarvex_test::TestPlane<uint8_t>;

Image Random(int w, int h, uint32_t seed) {
  Image im(w, h);
  std::mt19937 rng(seed);
  im.Randomize(rng);
  return im;
}

Image Flat(int w, int h, uint8_t v) {
  Image im(w, h);
  im.Fill(v);
  return im;
}

// ---- The arithmetic, written out -----------------------------------------------------------

int FixedDivision(int64_t num, int64_t div) { return static_cast<int>(num * 65536 / div); }
int FixedDivision1(int64_t num, int64_t div) {
  return static_cast<int>((num * 65536 - 65537) / (div - 1));
}

struct Slope {
  int x, y, dx, dy;
};

// Start positions and steps of each mode; a negative source width mirrors.
Slope SlopeOf(int sw, int sh, int dw, int dh, FilterMode mode) {
  if (dw == 1 && sw >= 32768) dw = sw;
  if (dh == 1 && sh >= 32768) dh = sh;
  const int w = abs(sw);
  Slope s{};
  auto filtered = [](int src, int dst, int* pos, int* step) {
    if (dst <= src) {
      *step = FixedDivision(src, dst);
      *pos = (*step >> 1) - 32768;
    } else {
      *step = FixedDivision1(src, dst);
      *pos = 0;
    }
  };
  if (mode == kBox) {
    s = {0, 0, FixedDivision(w, dw), FixedDivision(sh, dh)};
  } else if (mode == kBilinear || mode == kLinear) {
    filtered(w, dw, &s.x, &s.dx);
    if (mode == kBilinear) {
      filtered(sh, dh, &s.y, &s.dy);
    } else {
      s.dy = FixedDivision(sh, dh);
      s.y = s.dy >> 1;
    }
  } else {
    s.dx = FixedDivision(w, dw);
    s.x = s.dx >> 1;
    s.dy = FixedDivision(sh, dh);
    s.y = s.dy >> 1;
  }
  if (sw < 0) {
    s.x += (dw - 1) * s.dx;
    s.dx = -s.dx;
  }
  return s;
}

// Vertical blend, fraction f of the second row.
int Blend(int s, int t, int f) {
  if (f == 0) return s;
  if (f == 128) return (s + t + 1) >> 1;
  return (s * (256 - f) + t * f + 128) >> 8;
}

std::vector<int> BlendRows(const Image& src, int row, int f) {
  std::vector<int> out(src.width);
  for (int x = 0; x < src.width; ++x) {
    out[x] = f == 0 ? src.at(x, row) : Blend(src.at(x, row), src.at(x, row + 1), f);
  }
  return out;
}

std::vector<int> RowOf(const Image& src, int row) { return BlendRows(src, row, 0); }

// Column filter with the 7-bit fraction.
std::vector<int> FilterColumns(const std::vector<int>& row, int dw, int x, int dx) {
  std::vector<int> out(dw);
  const int w = static_cast<int>(row.size());
  for (int i = 0; i < dw; ++i) {
    const int p = x + i * dx;
    const int k = p >> 16, f = (p >> 9) & 127;
    const int a = row[k], b = k + 1 < w ? row[k + 1] : a;
    out[i] = a + (((b - a) * f + 64) >> 7);
  }
  return out;
}

void PutRow(Image* dst, int y, const std::vector<int>& row) {
  for (int x = 0; x < dst->width; ++x) dst->at(x, y) = static_cast<uint8_t>(row[x]);
}

// Rows only, from row 0 with the plain ratio. Blends are clamped one unit short of the last
// row (the last pair at fraction 255); point sampling may reach the last row itself.
Image Vertical(const Image& src, int dh, FilterMode mode) {
  Image dst(src.width, dh);
  const int64_t dy = (static_cast<int64_t>(src.rows) << 16) / dh;
  const int64_t last = static_cast<int64_t>(src.rows - 1) << 16;
  const int64_t limit = src.rows == 1 ? 0 : mode == kPoint ? last : last - 1;
  int64_t y = 0;
  for (int j = 0; j < dh; ++j, y += dy) {
    const int64_t p = std::min(y, limit);
    PutRow(&dst, j, BlendRows(src, static_cast<int>(p >> 16),
                              mode == kPoint ? 0 : static_cast<int>((p >> 8) & 255)));
  }
  return dst;
}

Image Halve(const Image& src, FilterMode mode) {
  Image dst(src.width / 2, src.rows / 2);
  for (int j = 0; j < dst.rows; ++j) {
    for (int i = 0; i < dst.width; ++i) {
      int v;
      if (mode == kPoint) {
        v = src.at(2 * i + 1, 2 * j + 1);
      } else if (mode == kLinear) {
        v = (src.at(2 * i, 2 * j) + src.at(2 * i + 1, 2 * j) + 1) >> 1;
      } else {
        v = (src.at(2 * i, 2 * j) + src.at(2 * i + 1, 2 * j) + src.at(2 * i, 2 * j + 1) +
             src.at(2 * i + 1, 2 * j + 1) + 2) >> 2;
      }
      dst.at(i, j) = static_cast<uint8_t>(v);
    }
  }
  return dst;
}

Image Quarter(const Image& src, FilterMode mode) {
  Image dst(src.width / 4, src.rows / 4);
  for (int j = 0; j < dst.rows; ++j) {
    for (int i = 0; i < dst.width; ++i) {
      int v = 8;
      for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) v += src.at(4 * i + c, 4 * j + r);
      }
      dst.at(i, j) = static_cast<uint8_t>(mode == kPoint ? src.at(4 * i + 2, 4 * j + 2) : v >> 4);
    }
  }
  return dst;
}

// Outputs of a row that an x86 kernel produces: all for a whole number of steps, else the
// wrapper's largest multiple; none without the flag.
int X86Outputs(bool enabled, int width, int step, int multiple) {
  if (!enabled) return 0;
  return width % step == 0 ? width : width / multiple * multiple;
}

int Avg(int a, int b) { return (a + b + 1) >> 1; }

// 4:3. Kind 0 weights the row pair 3:1, kind 1 1:1; the SSSE3 kernels blend rows first.
Image Down34(const Image& src, FilterMode mode, bool ssse3) {
  Image dst(src.width / 4 * 3, src.rows / 4 * 3);
  const int fs = mode == kLinear ? 0 : 1;
  const int x86 = X86Outputs(ssse3, dst.width, 24, 24);
  for (int j = 0; j < dst.rows; ++j) {
    const int g = j / 3, r = j % 3;
    const int row = 4 * g + (r == 0 ? 0 : r == 1 ? 1 : 3);
    const int other = r == 2 ? row - fs : row + fs;
    const bool kind0 = r != 1;
    for (int i = 0; i < dst.width; ++i) {
      const int c = 4 * (i / 3), k = i % 3;
      int v;
      if (mode == kPoint) {
        v = src.at(c + (k == 2 ? 3 : k), row);
      } else if (i < x86) {
        int b[4];
        for (int q = 0; q < 4; ++q) {
          const int s = src.at(c + q, row), t = src.at(c + q, other);
          b[q] = kind0 ? Avg(s, Avg(s, t)) : Avg(s, t);
        }
        v = k == 0 ? (3 * b[0] + b[1] + 2) >> 2
                   : k == 1 ? (2 * b[1] + 2 * b[2] + 2) >> 2 : (b[2] + 3 * b[3] + 2) >> 2;
      } else {
        auto h = [&](int y) {
          const int s0 = src.at(c, y), s1 = src.at(c + 1, y), s2 = src.at(c + 2, y),
                    s3 = src.at(c + 3, y);
          return k == 0 ? (3 * s0 + s1 + 2) >> 2
                        : k == 1 ? (s1 + s2 + 1) >> 1 : (s2 + 3 * s3 + 2) >> 2;
        };
        v = kind0 ? (3 * h(row) + h(other) + 2) >> 2 : (h(row) + h(other) + 1) >> 1;
      }
      dst.at(i, j) = static_cast<uint8_t>(v);
    }
  }
  return dst;
}

// 8:3. Kind 3 averages three rows, kind 2 two; the SSSE3 two-row kernel averages rows first.
Image Down38(const Image& src, FilterMode mode, bool ssse3) {
  Image dst(src.width / 8 * 3, src.rows / 8 * 3);
  const int fs = mode == kLinear ? 0 : 1;
  const int x86 = X86Outputs(ssse3, dst.width, 6, 12);
  for (int j = 0; j < dst.rows; ++j) {
    const int row = 8 * (j / 3) + 3 * (j % 3);
    const bool three = j % 3 != 2;
    for (int i = 0; i < dst.width; ++i) {
      const int k = i % 3, c = 8 * (i / 3) + 3 * k, cols = k == 2 ? 2 : 3;
      int v;
      if (mode == kPoint) {
        v = src.at(c, row);
      } else if (three) {
        int sum = 0;
        for (int r = 0; r < 3; ++r) {
          for (int q = 0; q < cols; ++q) sum += src.at(c + q, row + r * fs);
        }
        v = (sum * (cols == 3 ? 7281 : 10922)) >> 16;
      } else if (i < x86) {
        int sum = 0;
        for (int q = 0; q < cols; ++q) sum += Avg(src.at(c + q, row), src.at(c + q, row + fs));
        v = (sum * (cols == 3 ? 21845 : 32768)) >> 16;
      } else {
        int sum = 0;
        for (int q = 0; q < cols; ++q) sum += src.at(c + q, row) + src.at(c + q, row + fs);
        v = cols == 3 ? (sum * 10922) >> 16 : sum >> 2;
      }
      dst.at(i, j) = static_cast<uint8_t>(v);
    }
  }
  return dst;
}

// Box means from the top-left corner. Boxes of at most 257 rows and 65536 samples divide by a
// truncated 16-bit reciprocal of the area; larger ones exactly.
Image Area(const Image& src, int sw, int dw, int dh) {
  const Slope s = SlopeOf(src.width, src.rows, dw, dh, kBox);
  const int64_t max_rows = (static_cast<int64_t>(s.dy) + 65535) >> 16;
  const int64_t max_cols = (static_cast<int64_t>(s.dx) + 65535) >> 16;
  // Boxes of more than 257 samples are divided exactly (a truncated reciprocal would drift).
  const bool exact = max_rows * max_cols > 257;
  Image dst(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const int64_t y0 = static_cast<int64_t>(j) * s.dy;
    const int64_t y1 = std::min(y0 + s.dy, static_cast<int64_t>(src.rows) << 16);
    const int iy = static_cast<int>(y0 >> 16), n = std::max(static_cast<int>(y1 >> 16) - iy, 1);
    for (int i = 0; i < dw; ++i) {
      const int ix = static_cast<int>((static_cast<int64_t>(i) * s.dx) >> 16);
      const int b = std::max(static_cast<int>((static_cast<int64_t>(i + 1) * s.dx) >> 16) - ix, 1);
      uint64_t sum = 0;
      for (int r = 0; r < n; ++r) {
        for (int q = 0; q < b; ++q) sum += src.at(ix + q, iy + r);
      }
      const uint64_t v = exact ? sum / (static_cast<uint64_t>(n) * b)
                               : (sum * (65536 / (static_cast<uint64_t>(n) * b))) >> 16;
      dst.at(sw < 0 ? dw - 1 - i : i, j) = static_cast<uint8_t>(v);
    }
  }
  return dst;
}

// Two-times enlargers: edge samples copied (linear) or 3:1 (bilinear), interior 3:1 / 9:3:3:1.
std::vector<int> Up2Row(const Image& src, int upper, int lower, int w, bool second) {
  std::vector<int> d(w);
  auto s = [&](int k) { return src.at(k, upper); };
  auto t = [&](int k) { return src.at(k, lower); };
  auto edge = [&](int k) { return second ? (s(k) + 3 * t(k) + 2) >> 2 : (3 * s(k) + t(k) + 2) >> 2; };
  d[0] = edge(0);
  const int interior = (w - 1) & ~1;
  for (int k = 0; 2 * k < interior; ++k) {
    const int a = s(k), b = s(k + 1), c = t(k), e = t(k + 1);
    if (!second) {
      d[1 + 2 * k] = (9 * a + 3 * b + 3 * c + e + 8) >> 4;
      d[2 + 2 * k] = (3 * a + 9 * b + c + 3 * e + 8) >> 4;
    } else {
      d[1 + 2 * k] = (3 * a + b + 9 * c + 3 * e + 8) >> 4;
      d[2 + 2 * k] = (a + 3 * b + 3 * c + 9 * e + 8) >> 4;
    }
  }
  d[w - 1] = edge((w - 1) / 2);
  return d;
}

Image Up2Linear(const Image& src, int dw, int dh) {
  Image dst(dw, dh);
  const int64_t dy = dh == 1 ? 0 : FixedDivision(src.rows - 1, dh - 1);
  int64_t y = 32767;
  for (int j = 0; j < dh; ++j, y += dy) {
    const int row = dh == 1 ? (src.rows - 1) / 2 : static_cast<int>(y >> 16);
    PutRow(&dst, j, Up2Row(src, row, row, dw, false));
  }
  return dst;
}

Image Up2Bilinear(const Image& src, int dw, int dh) {
  Image dst(dw, dh);
  PutRow(&dst, 0, Up2Row(src, 0, 0, dw, false));
  for (int i = 0; i + 1 < src.rows; ++i) {
    PutRow(&dst, 2 * i + 1, Up2Row(src, i, i + 1, dw, false));
    PutRow(&dst, 2 * i + 2, Up2Row(src, i, i + 1, dw, true));
  }
  if (dh % 2 == 0) PutRow(&dst, dh - 1, Up2Row(src, src.rows - 1, src.rows - 1, dw, false));
  return dst;
}

Image Point(const Image& src, int sw, int dw, int dh) {
  const Slope s = SlopeOf(sw, src.rows, dw, dh, kPoint);
  Image dst(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const int row = static_cast<int>((s.y + static_cast<int64_t>(j) * s.dy) >> 16);
    for (int i = 0; i < dw; ++i) dst.at(i, j) = static_cast<uint8_t>(src.at((s.x + i * s.dx) >> 16, row));
  }
  return dst;
}

// Shrinking: blend two source rows (unless linear), then filter columns.
Image BilinearDown(const Image& src, int sw, int dw, int dh, FilterMode mode) {
  const Slope s = SlopeOf(sw, src.rows, dw, dh, mode);
  const int64_t limit = static_cast<int64_t>(src.rows - 1) << 16;
  Image dst(dw, dh);
  int64_t y = std::min<int64_t>(s.y, limit);
  for (int j = 0; j < dh; ++j) {
    const int row = static_cast<int>(y >> 16);
    const std::vector<int> r =
        mode == kLinear ? RowOf(src, row) : BlendRows(src, row, static_cast<int>((y >> 8) & 255));
    PutRow(&dst, j, FilterColumns(r, dw, s.x, s.dx));
    y = std::min(y + s.dy, limit);
  }
  return dst;
}

// Growing height: a pair of column-filtered source rows, advanced as the position moves on.
Image BilinearUp(const Image& src, int sw, int dw, int dh, FilterMode mode) {
  const Slope s = SlopeOf(sw, src.rows, dw, dh, mode);
  const int64_t limit = static_cast<int64_t>(src.rows - 1) << 16;
  auto cols = [&](int row) { return FilterColumns(RowOf(src, row), dw, s.x, s.dx); };
  Image dst(dw, dh);
  int64_t y = std::min<int64_t>(s.y, limit);
  int upper = static_cast<int>(y >> 16), lower = src.rows > 1 ? upper + 1 : upper;
  int next = lower + 1, last = upper;
  for (int j = 0; j < dh; ++j, y += s.dy) {
    if ((y >> 16) != last) {
      if (y > limit) {
        y = limit;
        next = src.rows - 1;
      }
      if ((y >> 16) != last) {
        upper = lower;
        lower = next++;
        last = static_cast<int>(y >> 16);
      }
    }
    std::vector<int> out = cols(upper);
    if (mode != kLinear) {
      const std::vector<int> b = cols(lower);
      const int f = static_cast<int>((y >> 8) & 255);
      for (int i = 0; i < dw; ++i) out[i] = Blend(out[i], b[i], f);
    }
    PutRow(&dst, j, out);
  }
  return dst;
}

enum class Path {
  kCopy, kVertical, kDown34, kHalve, kDown38, kQuarter, kArea, kUp2Linear, kUp2Bilinear,
  kPoint, kBilinearUp, kBilinearDown
};

// The expected result for a strategy and the mode it runs with.
Image Expected(Path path, const Image& src, int sw, int dw, int dh, FilterMode mode, bool ssse3) {
  switch (path) {
    case Path::kCopy: return src;
    case Path::kVertical: return Vertical(src, dh, mode);
    case Path::kDown34: return Down34(src, mode, ssse3);
    case Path::kHalve: return Halve(src, mode);
    case Path::kDown38: return Down38(src, mode, ssse3);
    case Path::kQuarter: return Quarter(src, mode);
    case Path::kArea: return Area(src, sw, dw, dh);
    case Path::kUp2Linear: return Up2Linear(src, dw, dh);
    case Path::kUp2Bilinear: return Up2Bilinear(src, dw, dh);
    case Path::kPoint: return Point(src, sw, dw, dh);
    case Path::kBilinearUp: return BilinearUp(src, sw, dw, dh, mode);
    case Path::kBilinearDown: return BilinearDown(src, sw, dw, dh, mode);
  }
  return Image();
}

// ---- Running the scaler --------------------------------------------------------------------

constexpr uint8_t kCanary = 0xA5;
constexpr int kMargin = 48;

// Scales `src` (stored bottom-up when `flipped`, passed with a negative height) into a
// canary-filled destination with padded rows; checks that nothing outside the image changed.
Image Scale(const Image& src, int sw, int dw, int dh, FilterMode mode, bool flipped) {
  const int src_stride = src.width + 5;
  std::vector<uint8_t> in(static_cast<size_t>(src_stride) * src.rows, 0x5A);
  for (int y = 0; y < src.rows; ++y) {
    memcpy(&in[static_cast<size_t>(flipped ? src.rows - 1 - y : y) * src_stride],
           src.row(y), src.width);
  }
  const int dst_stride = dw + 7;
  std::vector<uint8_t> out(2 * kMargin + static_cast<size_t>(dst_stride) * dh, kCanary);
  uint8_t* dst = out.data() + kMargin;
  EXPECT_EQ(0, ScalePlane(in.data(), src_stride, sw, flipped ? -src.rows : src.rows, dst, dst_stride,
                          dw, dh, mode));
  Image got(dw, dh);
  for (size_t k = 0; k < out.size(); ++k) {
    const ptrdiff_t off = static_cast<ptrdiff_t>(k) - kMargin;
    const bool inside = off >= 0 && off / dst_stride < dh && off % dst_stride < dw;
    if (inside) {
      got.at(static_cast<int>(off % dst_stride), static_cast<int>(off / dst_stride)) = out[k];
    } else if (out[k] != kCanary) {
      ADD_FAILURE() << "byte at offset " << off << " outside the destination was written";
      break;
    }
  }
  return got;
}

bool HasSsse3(int mask) {
  MaskCpuFlags(-1);
  const bool has = (cpu_info_ & kFeatureSsse3) && (mask & kFeatureSsse3);
  return has;
}

void ExpectImage(const Image& want, const Image& got, const std::string& what) {
  ASSERT_EQ(want.width, got.width) << what;
  ASSERT_EQ(want.rows, got.rows) << what;
  for (int y = 0; y < want.rows; ++y) {
    for (int x = 0; x < want.width; ++x) {
      if (want.at(x, y) != got.at(x, y)) {
        FAIL() << what << ": pixel (" << x << ", " << y << ") is " << got.at(x, y)
               << ", expected " << want.at(x, y);
      }
    }
  }
}

struct Case {
  int sw, sh, dw, dh;
  FilterMode requested;
  Path path;
  FilterMode runs_as;  // the mode after reduction
};

const char* ModeName(FilterMode m) {
  return m == kPoint ? "point" : m == kLinear ? "linear" : m == kBilinear ? "bilinear" : "box";
}

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Image src = Random(abs(c.sw), c.sh, static_cast<uint32_t>(c.sw * 131 + c.sh * 7 + c.dw));
    for (int mask : kMasks) {
      const bool ssse3 = HasSsse3(mask);
      const Image want = Expected(c.path, src, c.sw, c.dw, c.dh, c.runs_as, ssse3);
      for (bool flipped : {false, true}) {
        MaskCpuFlags(mask);
        const Image got = Scale(src, c.sw, c.dw, c.dh, c.requested, flipped);
        ExpectImage(want, got,
                    std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " +
                        std::to_string(c.dw) + "x" + std::to_string(c.dh) + " " +
                        ModeName(c.requested) + ", mask " + std::to_string(mask) +
                        (flipped ? ", bottom-up source" : ""));
      }
    }
  }
}

// ---- The decision order --------------------------------------------------------------------

TEST_F(ScalePlaneTest, SameSizeIsACopy) {
  RunCases({{37, 21, 37, 21, kBilinear, Path::kCopy, kPoint},
            {64, 48, 64, 48, kBox, Path::kCopy, kPoint},
            {5, 3, 5, 3, kPoint, Path::kCopy, kPoint}});
}

TEST_F(ScalePlaneTest, SameWidthScalesRowsOnlyFromRowZero) {
  RunCases({// bilinear stays bilinear: rows blended with the fraction of y = j * dy
            {33, 40, 33, 17, kBilinear, Path::kVertical, kBilinear},
            {32, 17, 32, 40, kBilinear, Path::kVertical, kBilinear},
            // box on an axis that does not shrink by more than 2 is bilinear
            {16, 30, 16, 13, kBox, Path::kVertical, kBilinear},
            // equal widths reduce linear to point: whole rows
            {20, 30, 20, 45, kLinear, Path::kVertical, kPoint},
            // a 3:1 height makes bilinear linear, then point
            {31, 9, 31, 3, kBilinear, Path::kVertical, kPoint},
            {17, 1, 17, 5, kBilinear, Path::kVertical, kPoint}});
}

TEST_F(ScalePlaneTest, ThreeQuarters) {
  RunCases({{48, 32, 36, 24, kPoint, Path::kDown34, kPoint},
            {48, 32, 36, 24, kLinear, Path::kDown34, kLinear},
            {48, 32, 36, 24, kBilinear, Path::kDown34, kBilinear},
            {48, 32, 36, 24, kBox, Path::kDown34, kBilinear},
            // whole x86 steps (72 = 3 x 24) and a wrapper remainder (27 = 24 + 3)
            {96, 8, 72, 6, kBilinear, Path::kDown34, kBilinear},
            {96, 8, 72, 6, kPoint, Path::kDown34, kPoint},
            {36, 12, 27, 9, kBilinear, Path::kDown34, kBilinear},
            {36, 12, 27, 9, kPoint, Path::kDown34, kPoint},
            {100, 4, 75, 3, kLinear, Path::kDown34, kLinear},
            // one row short of 4:3 takes the general shrinker
            {64, 48, 48, 35, kBilinear, Path::kBilinearDown, kBilinear}});
}

TEST_F(ScalePlaneTest, Halves) {
  RunCases({{40, 30, 20, 15, kPoint, Path::kHalve, kPoint},
            {40, 30, 20, 15, kLinear, Path::kHalve, kLinear},
            {40, 30, 20, 15, kBilinear, Path::kHalve, kBilinear},
            {40, 30, 20, 15, kBox, Path::kHalve, kBilinear},
            {66, 10, 33, 5, kPoint, Path::kHalve, kPoint},
            {66, 10, 33, 5, kLinear, Path::kHalve, kLinear},
            {66, 10, 33, 5, kBilinear, Path::kHalve, kBilinear},
            {128, 4, 64, 2, kBilinear, Path::kHalve, kBilinear},
            // a mirrored source never takes a fixed ratio
            {-40, 30, 20, 15, kBilinear, Path::kBilinearDown, kBilinear},
            {-40, 30, 20, 15, kPoint, Path::kPoint, kPoint}});
}

TEST_F(ScalePlaneTest, ThreeEighths) {
  RunCases({{48, 24, 18, 9, kPoint, Path::kDown38, kPoint},
            {48, 24, 18, 9, kLinear, Path::kDown38, kLinear},
            {48, 24, 18, 9, kBilinear, Path::kDown38, kBilinear},
            {48, 24, 18, 9, kBox, Path::kDown38, kBox},
            {96, 16, 36, 6, kBox, Path::kDown38, kBox},
            {96, 16, 36, 6, kPoint, Path::kDown38, kPoint},
            // 27 = 24 + 3: wrappers hand 3 outputs to the reference kernels
            {72, 8, 27, 3, kBilinear, Path::kDown38, kBilinear},
            {72, 8, 27, 3, kPoint, Path::kDown38, kPoint},
            {40, 16, 15, 6, kLinear, Path::kDown38, kLinear}});
}

TEST_F(ScalePlaneTest, Quarters) {
  RunCases({{40, 40, 10, 10, kPoint, Path::kQuarter, kPoint},
            {40, 40, 10, 10, kBox, Path::kQuarter, kBox},
            {36, 20, 9, 5, kBox, Path::kQuarter, kBox},
            {36, 20, 9, 5, kPoint, Path::kQuarter, kPoint},
            {128, 8, 32, 2, kBox, Path::kQuarter, kBox},
            {132, 8, 33, 2, kPoint, Path::kQuarter, kPoint},
            // filtered 4:1 goes to the general shrinker
            {40, 40, 10, 10, kBilinear, Path::kBilinearDown, kBilinear},
            {44, 36, 11, 9, kLinear, Path::kBilinearDown, kLinear}});
}

TEST_F(ScalePlaneTest, BoxAveragesAreas) {
  RunCases({{30, 30, 10, 10, kBox, Path::kArea, kBox},    // 3 x 3 boxes
            {40, 40, 12, 10, kBox, Path::kArea, kBox},    // widths 3 and 4 alternate
            {41, 33, 7, 5, kBox, Path::kArea, kBox},
            {100, 9, 20, 3, kBox, Path::kArea, kBox},     // 5 x 3 boxes
            {-30, 30, 10, 10, kBox, Path::kArea, kBox},   // mirrored
            {-41, 33, 7, 5, kBox, Path::kArea, kBox}});
}

TEST_F(ScalePlaneTest, TwoTimesEnlargers) {
  RunCases({{20, 10, 39, 10, kLinear, Path::kUp2Linear, kLinear},
            {20, 10, 40, 10, kLinear, Path::kUp2Linear, kLinear},
            {20, 10, 40, 15, kLinear, Path::kUp2Linear, kLinear},
            {20, 10, 40, 10, kBilinear, Path::kUp2Linear, kLinear},  // equal heights: linear
            {20, 10, 40, 20, kBilinear, Path::kUp2Bilinear, kBilinear},
            {21, 11, 41, 21, kBilinear, Path::kUp2Bilinear, kBilinear},
            {33, 7, 66, 13, kBox, Path::kUp2Bilinear, kBilinear},
            // doubled width but not doubled height: the general enlarger
            {20, 10, 40, 21, kBilinear, Path::kBilinearUp, kBilinear}});
}

TEST_F(ScalePlaneTest, PointSamples) {
  RunCases({{50, 40, 23, 17, kPoint, Path::kPoint, kPoint},
            {13, 7, 29, 31, kPoint, Path::kPoint, kPoint},
            {20, 10, 40, 20, kPoint, Path::kPoint, kPoint},  // columns doubled
            {-50, 40, 23, 17, kPoint, Path::kPoint, kPoint},
            {-20, 10, 40, 20, kPoint, Path::kPoint, kPoint},
            // a source one pixel wide is never filtered
            {1, 30, 5, 7, kBilinear, Path::kPoint, kPoint},
            // equal heights and a 3:1 width make linear point
            {60, 11, 20, 11, kBilinear, Path::kPoint, kPoint}});
}

TEST_F(ScalePlaneTest, GeneralBilinear) {
  RunCases({{50, 40, 23, 17, kBilinear, Path::kBilinearDown, kBilinear},
            {-50, 40, 23, 17, kBilinear, Path::kBilinearDown, kBilinear},
            {50, 40, 60, 40, kBilinear, Path::kBilinearDown, kLinear},  // equal heights
            {50, 40, 23, 17, kLinear, Path::kBilinearDown, kLinear},
            {23, 17, 50, 40, kBilinear, Path::kBilinearUp, kBilinear},
            {-23, 17, 50, 40, kBilinear, Path::kBilinearUp, kBilinear},
            {17, 13, 40, 31, kLinear, Path::kBilinearUp, kLinear},
            {30, 30, 12, 10, kBilinear, Path::kBilinearDown, kBilinear},
            {40, 12, 17, 6, kBox, Path::kBilinearDown, kBilinear}});  // height halves only
}

// ---- Box details ---------------------------------------------------------------------------

// A flat plane comes out slightly low where the box area is not a power of two.
TEST_F(ScalePlaneTest, BoxOfFlat255) {
  struct {
    int sw, sh, dw, dh, want;
  } cases[] = {
      {300, 300, 100, 100, 254},  // 3 x 3: 2295 * 7281 >> 16
      {40, 40, 10, 10, 255},      // 4:1 box kernel, (4080 + 8) >> 4
      {48, 24, 18, 9, 0},         // 8:3: checked per column below
  };
  for (int mask : kMasks) {
    for (const auto& c : cases) {
      MaskCpuFlags(mask);
      const Image got = Scale(Flat(c.sw, c.sh, 255), c.sw, c.dw, c.dh, kBox, false);
      for (int y = 0; y < c.dh; ++y) {
        for (int x = 0; x < c.dw; ++x) {
          // 8:3: 3 x 3 and 3 x 2 blocks give 254; the 2 x 2 block of the last row kind 255.
          const int want = c.want ? c.want : (y % 3 == 2 && x % 3 == 2) ? 255 : 254;
          ASSERT_EQ(want, got.at(x, y)) << c.sw << " -> " << c.dw << " at " << x << "," << y;
        }
      }
    }
  }
}

// Boxes of more than 257 samples (or rows) keep the exact mean.
TEST_F(ScalePlaneTest, LargeBoxesKeepTheMean) {
  struct {
    int sw, sh, dw, dh;
  } cases[] = {
      {3, 600, 1, 2},     // 300 rows a box
      {2000, 200, 2, 2},  // 1000 x 100 samples a box
      {5, 4000, 1, 7},    // 571 or 572 rows
      {600, 600, 3, 3},   // 200 x 200: a truncated reciprocal would give 155 for 255
      {85, 80, 4, 4},     // 21 or 22 x 20 samples
  };
  for (int mask : kMasks) {
    for (const auto& c : cases) {
      MaskCpuFlags(mask);
      const Image flat = Scale(Flat(c.sw, c.sh, 255), c.sw, c.dw, c.dh, kBox, false);
      ASSERT_EQ(flat.Expected([](int, int) { return 255; }), flat) << c.sw << "x" << c.sh;
      const Image src = Random(c.sw, c.sh, 99);
      ExpectImage(Area(src, c.sw, c.dw, c.dh), Scale(src, c.sw, c.dw, c.dh, kBox, true),
                  "large box from a bottom-up source");
    }
  }
}

// One output column from a source 32768 wide: a step of exactly one column, so the box is the
// first column only, divided by its height.
TEST_F(ScalePlaneTest, BoxOfOneColumnFromTheWidestSource) {
  Image src = Random(32768, 9, 5);
  for (int mask : kMasks) {
    MaskCpuFlags(mask);
    const Image got = Scale(src, 32768, 1, 3, kBox, false);
    for (int j = 0; j < 3; ++j) {
      const int sum = src.at(0, 3 * j) + src.at(0, 3 * j + 1) + src.at(0, 3 * j + 2);
      EXPECT_EQ((sum * (65536 / 3)) >> 16, got.at(0, j)) << "row " << j;
    }
  }
}

}  // namespace
