// Packed RGB and packed 4:2:2 to I420, J420 and J400: every driver against a model written from
// the weights and the averaging rules, under every flag mask, at odd sizes, flipped, merged and
// padded; the reference colours in every layout; the reference-only row kernels; refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/packed_rgb.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex;  // NOLINT

// Tests conversion from packed RGB and packed 4:2:2 to planar YUV and to grey. Layout objects read
// and write single colours, integer formulas turn them into Y, U and V, and the Expected functions
// assemble whole planes from a list of row pointers. A YuvCase joins a driver to such a model, and
// the parameterised tests compare planes, padding and guard bytes under each flag mask. Fixed
// colours, a full-range ramp and small worked images check the formulas and drivers independently
// of random data, and the last test ties the direct row kernels to unpacking followed by the ARGB
// kernel.
struct Rgb {
  int r, g, b;
};

// Repeats the top bits to fill 8: 31 becomes 255 and 1 becomes 8.
int W5(int x) { return (x << 3) | (x >> 2); }
// Six bits to eight in the same way: 63 becomes 255 and 1 becomes 4.
int W6(int x) { return (x << 2) | (x >> 4); }

// ---- Layouts: bytes a pixel, reading one pixel's R, G, B, and writing a colour. ----
struct Layout {
  const char* name;
  int bytes;
  std::function<Rgb(const uint8_t*)> read;
  // The 16-bit layouts drop low bits here, so a written colour reads back unchanged only if
  // widening restores it, as it does for 0 and 255.
  std::function<void(Rgb, uint8_t*)> write;
};

// The indices are byte positions in memory. The lambdas outlive this call, so they copy the
// indices rather than refer to them.
Layout Four(const char* name, int ri, int gi, int bi) {
  return {name, 4,
          [=](const uint8_t* p) {
            return Rgb{p[ri], p[gi], p[bi]};
          },
          [=](Rgb c, uint8_t* p) {
            memset(p, 0x5A, 4);  // alpha takes no part
            p[ri] = static_cast<uint8_t>(c.r);
            p[gi] = static_cast<uint8_t>(c.g);
            p[bi] = static_cast<uint8_t>(c.b);
          }};
}
// Unlike Four, this writes three bytes and no filler; a fourth would land in the next pixel.
Layout Three(const char* name, int ri, int gi, int bi) {
  return {name, 3,
          [=](const uint8_t* p) {
            return Rgb{p[ri], p[gi], p[bi]};
          },
          [=](Rgb c, uint8_t* p) {
            p[ri] = static_cast<uint8_t>(c.r);
            p[gi] = static_cast<uint8_t>(c.g);
            p[bi] = static_cast<uint8_t>(c.b);
          }};
}
// Stores a 16-bit pixel low byte first, matching the readers below; higher bits are cut off.
void Word(uint8_t* p, int w) {
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
}
// The arguments are the byte positions of red, green and blue. In BGRA, for instance, byte 0 is
// the alpha and red follows at byte 1; RGB24 starts with blue and RAW with red.
const Layout kBGRA = Four("BGRA", 1, 2, 3), kABGR = Four("ABGR", 0, 1, 2),
             kRGBA = Four("RGBA", 3, 2, 1), kRGB24 = Three("RGB24", 2, 1, 0),
             kRAW = Three("RAW", 0, 1, 2);
const Layout kRGB565{
    "RGB565", 2,
    [](const uint8_t* p) {
      const int w = p[0] | (p[1] << 8);
      // Red is the top field, blue the lowest. 0xF81F reads as (255, 0, 255).
      return Rgb{W5(w >> 11), W6((w >> 5) & 63), W5(w & 31)};
    },
    [](Rgb c, uint8_t* p) { Word(p, (c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3); }};
const Layout kARGB1555{
    "ARGB1555", 2,
    [](const uint8_t* p) {
      const int w = p[0] | (p[1] << 8);
      // Bit 15, the alpha, is masked away and does not reach the colour.
      return Rgb{W5((w >> 10) & 31), W5((w >> 5) & 31), W5(w & 31)};
    },
    [](Rgb c, uint8_t* p) { Word(p, 0x8000 | (c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3); }};
const Layout kARGB4444{
    "ARGB4444", 2,
    [](const uint8_t* p) {
      // A nibble times 17 fills the byte: 15 gives 255. The high nibble of the second byte is
      // alpha and is not read.
      return Rgb{(p[1] & 15) * 17, (p[0] >> 4) * 17, (p[0] & 15) * 17};
    },
    [](Rgb c, uint8_t* p) { Word(p, 0xF000 | (c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4); }};

// ---- The arithmetic ----
int Y(Rgb c) { return (66 * c.r + 129 * c.g + 25 * c.b + 4224) >> 8; }
// The weights cancel (112 - 74 - 38 = 0), so any grey gives 32768 >> 8 = 128. Blue 255 gives
// (28560 + 32768) >> 8 = 239. The offset keeps the sum positive before the shift.
int U(Rgb c) { return (112 * c.b - 74 * c.g - 38 * c.r + 32768) >> 8; }
// These weights cancel too: 112 - 94 - 18 = 0. Pure green gives (32768 - 23970) >> 8 = 34.
int V(Rgb c) { return (112 * c.r - 94 * c.g - 18 * c.b + 32768) >> 8; }
// Full range: the weights add up to 256, so white stays 255 and black 0. The 128 rounds to
// nearest.
int YJ(Rgb c) { return (77 * c.r + 150 * c.g + 29 * c.b + 128) >> 8; }
// 32896 is 128 * 256 plus 128 for rounding. The extremes stay inside a byte: blue 255 gives 65281
// >> 8 = 255, and yellow gives 511 >> 8 = 1.
int UJ(Rgb c) { return (127 * c.b - 84 * c.g - 43 * c.r + 32896) >> 8; }
// Weights 127, 107 and 20 also cancel for greys; pure green gives 5611 >> 8 = 21.
int VJ(Rgb c) { return (127 * c.r - 107 * c.g - 20 * c.b + 32896) >> 8; }
// Halves round up: 20 and 23 give 22. Averaging a value with itself returns it.
int Avg(int a, int b) { return (a + b + 1) >> 1; }
Rgb Avg(Rgb a, Rgb b) { return {Avg(a.r, b.r), Avg(a.g, b.g), Avg(a.b, b.b)}; }

// Expected I420 planes, rows end to end.
using Planes = tarvex_test::TestImage<uint8_t>;

// The expected planes of a w x rows source (rows top-down as the driver reads them).
Planes ExpectedRgb(const Layout& l, bool full, const std::vector<const uint8_t*>& rows, int w) {
  // Chroma sizes round up, so an odd last column or row still has a sample: 3 x 3 pixels give 2 x
  // 2 chroma.
  const int h = static_cast<int>(rows.size()), cw = (w + 1) / 2, ch = (h + 1) / 2;
  Planes p(w, h, 1, 1, tarvex_test::ChromaPlanes::kSeparate, 0);
  // Pixels are reached through the row pointers, so stride and flipping are settled by whoever
  // built the list.
  auto at = [&](int x, int y) { return l.read(rows[y] + x * l.bytes); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      p.y.at(x, y) = static_cast<uint8_t>(full ? YJ(at(x, y)) : Y(at(x, y)));
  }
  for (int j = 0; j < ch; ++j) {
    // With an odd height the last row is paired with itself: for h = 3, chroma row 1 averages row
    // 2 with row 2.
    const int y0 = 2 * j, y1 = 2 * j + 1 < h ? 2 * j + 1 : 2 * j;
    for (int i = 0; i < cw; ++i) {
      // Each column is averaged vertically first, then the two results horizontally, and the order
      // and double rounding matter. A block with 0 over 1 on the left and zeros on the right gives
      // 1, whereas a single rounded mean of the four would give 0.
      Rgb c = Avg(at(2 * i, y0), at(2 * i, y1));
      // At an odd width the last column has no neighbour, and its vertical average stands alone.
      if (2 * i + 1 < w) c = Avg(c, Avg(at(2 * i + 1, y0), at(2 * i + 1, y1)));
      p.u.at(i, j) = static_cast<uint8_t>(full ? UJ(c) : U(c));
      p.v.at(i, j) = static_cast<uint8_t>(full ? VJ(c) : V(c));
    }
  }
  return p;
}

// Packed 4:2:2 with luma at byte `y0` of each group and U at byte `u0`.
Planes ExpectedPacked(int y0, int u0, const std::vector<const uint8_t*>& rows, int w) {
  const int h = static_cast<int>(rows.size()), cw = (w + 1) / 2, ch = (h + 1) / 2;
  Planes p(w, h, 1, 1, tarvex_test::ChromaPlanes::kSeparate, 0);
  for (int y = 0; y < h; ++y) {
    // Each 4-byte group holds two lumas two bytes apart. For x = 3 and y0 = 0 the index is 4 + 0 +
    // 2 = 6.
    for (int x = 0; x < w; ++x) p.y.at(x, y) = rows[y][(x / 2) * 4 + y0 + (x & 1) * 2];
  }
  for (int j = 0; j < ch; ++j) {
    const uint8_t* r0 = rows[2 * j];
    // The last row of an odd height is averaged with itself, which leaves its chroma as it is.
    const uint8_t* r1 = rows[2 * j + 1 < h ? 2 * j + 1 : 2 * j];
    for (int i = 0; i < cw; ++i) {
      // Pixels of a pair already share their chroma, so the averaging is vertical only.
      p.u.at(i, j) = static_cast<uint8_t>(Avg(r0[4 * i + u0], r1[4 * i + u0]));
      // V lies two bytes after U in both layouts: bytes 1 and 3 in YUY2, 0 and 2 in UYVY.
      p.v.at(i, j) = static_cast<uint8_t>(Avg(r0[4 * i + u0 + 2], r1[4 * i + u0 + 2]));
    }
  }
  return p;
}

using I420Driver = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                           int);
using J400Driver = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

// One of the two driver pointers is set and the other is null; the tests branch on i420 to choose
// the call and the planes to check.
struct YuvCase {
  std::string name;
  I420Driver i420;  // or
  J400Driver j400;
  int src_bytes;  // per pixel; 0 for packed 4:2:2 (4 bytes a pair)
  // Takes the source rows in the order the driver should read them, and the width in pixels.
  std::function<Planes(const std::vector<const uint8_t*>&, int)> expected;
};

std::function<Planes(const std::vector<const uint8_t*>&, int)> RgbModel(const Layout& l,
                                                                        bool full) {
  // The layout is captured by copy, so the model does not depend on the lifetime of its argument.
  return [l, full](const std::vector<const uint8_t*>& rows, int w) {
    return ExpectedRgb(l, full, rows, w);
  };
}

std::vector<YuvCase> Cases() {
  // Returns a model for one byte order. The inner lambda copies y0 and u0, since it is called long
  // after this function has returned.
  auto packed = [](int y0, int u0) {
    return [=](const std::vector<const uint8_t*>& rows, int w) {
      return ExpectedPacked(y0, u0, rows, w);
    };
  };
  return {
      {"BGRAToI420", BGRAToI420, nullptr, 4, RgbModel(kBGRA, false)},
      {"ABGRToI420", ABGRToI420, nullptr, 4, RgbModel(kABGR, false)},
      {"RGBAToI420", RGBAToI420, nullptr, 4, RgbModel(kRGBA, false)},
      {"RGB24ToI420", RGB24ToI420, nullptr, 3, RgbModel(kRGB24, false)},
      {"RAWToI420", RAWToI420, nullptr, 3, RgbModel(kRAW, false)},
      {"RGB565ToI420", RGB565ToI420, nullptr, 2, RgbModel(kRGB565, false)},
      {"ARGB1555ToI420", ARGB1555ToI420, nullptr, 2, RgbModel(kARGB1555, false)},
      {"ARGB4444ToI420", ARGB4444ToI420, nullptr, 2, RgbModel(kARGB4444, false)},
      {"YUY2ToI420", YUY2ToI420, nullptr, 0, packed(0, 1)},
      {"UYVYToI420", UYVYToI420, nullptr, 0, packed(1, 0)},
      {"RGB24ToJ420", RGB24ToJ420, nullptr, 3, RgbModel(kRGB24, true)},
      {"RAWToJ420", RAWToJ420, nullptr, 3, RgbModel(kRAW, true)},
      {"RGB24ToJ400", nullptr, RGB24ToJ400, 3, RgbModel(kRGB24, true)},
      {"RAWToJ400", nullptr, RAWToJ400, 3, RgbModel(kRAW, true)},
  };
}

// Failures name the case, not its bytes.
void PrintTo(const YuvCase& c, std::ostream* os) { *os << c.name; }

// Packed 4:2:2 rows consist of whole pairs, so an odd width rounds up: width 3 takes 8 bytes.
int SourceRowBytes(int src_bytes, int w) { return src_bytes ? src_bytes * w : 4 * ((w + 1) / 2); }

class ToYuvDrivers : public ::testing::TestWithParam<YuvCase> {
 protected:
  // Lifts the mask after each case, including those stopped by an assertion.
  void TearDown() override { MaskCpuFlags(-1); }
};

// Under every mask, at odd and step-sized widths, padded and contiguous, upright and flipped:
// the model's planes, and no byte of padding or past the planes written.
TEST_P(ToYuvDrivers, EveryPlaneFollowsTheModel) {
  const YuvCase& c = GetParam();
  std::mt19937 rng(11);
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    for (int w : {1, 2, 3, 7, 16, 17, 33, 66}) {
      for (int h : {1, 2, 3, 4, -1, -2, -3}) {
        for (int pad : {0, 3}) {
          const int rows = h < 0 ? -h : h, cw = (w + 1) / 2, ch = (rows + 1) / 2;
          // Padding is added in bytes and may leave rows at odd addresses, as with 16-bit pixels
          // at width 1 and pad 3.
          const int ss = SourceRowBytes(c.src_bytes, w) + pad;
          std::vector<uint8_t> src(static_cast<size_t>(ss) * rows);
          for (auto& b : src) b = static_cast<uint8_t>(rng());
          // Contiguous destinations when pad is 0 (the J400 drivers merge rows then).
          const int ys = w + pad, cs = cw + pad;
          std::vector<uint8_t> y(static_cast<size_t>(ys) * rows + 8, 0xA5);
          // v is declared after u in the same statement and copies its size and fill.
          std::vector<uint8_t> u(static_cast<size_t>(cs) * ch + 8, 0xA5), v = u;
          if (c.i420) {
            ASSERT_EQ(0, c.i420(src.data(), ss, y.data(), ys, u.data(), cs, v.data(), cs, w, h));
          } else {
            ASSERT_EQ(0, c.j400(src.data(), ss, y.data(), ys, w, h));
          }
          std::vector<const uint8_t*> order;
          // For a negative height the row pointers are listed bottom-up, so the model needs no
          // notion of flipping.
          for (int r = 0; r < rows; ++r) order.push_back(&src[(h < 0 ? rows - 1 - r : r) * ss]);
          const Planes want = c.expected(order, w);
          // Walks the full stride rather than the plane width, so one loop checks both the pixels
          // and the padding, which must still hold 0xA5.
          auto check = [&](const std::vector<uint8_t>& got,
                           const tarvex_test::TestPlane<uint8_t>& exp, int pw, int ph, int stride,
                           const char* plane) {
            for (int r = 0; r < ph; ++r) {
              for (int x = 0; x < stride; ++x) {
                // Held as int so that a failure prints numbers and not characters.
                const int g = got[r * stride + x];
                const int e = x < pw ? exp.at(x, r) : 0xA5;
                ASSERT_EQ(g, e) << plane << " mask " << mask << " w " << w << " h " << h << " pad "
                                << pad << " at " << x << "," << r;
              }
            }
            for (size_t i = static_cast<size_t>(stride) * ph; i < got.size(); ++i) {
              ASSERT_EQ(got[i], 0xA5) << plane << " written past the plane";
            }
          };
          check(y, want.y, w, rows, ys, "Y");
          if (c.i420) {
            check(u, want.u, cw, ch, cs, "U");
            check(v, want.v, cw, ch, cs, "V");
          }
        }
      }
    }
  }
}

// A null plane, width <= 0, height 0 or INT_MIN, or scratch rows beyond an int stride: -1 and
// every destination byte untouched.
TEST_P(ToYuvDrivers, RefusalsWriteNothing) {
  const YuvCase& c = GetParam();
  std::vector<uint8_t> src(256, 0x11), y(64, 0xA5), u(16, 0xA5), v(16, 0xA5);
  // Gives both driver kinds one signature; the grey drivers ignore the chroma pointers, which is
  // why null chroma is tried on I420 drivers alone.
  auto run = [&](const uint8_t* s, uint8_t* py, uint8_t* pu, uint8_t* pv, int w, int h) {
    return c.i420 ? c.i420(s, 64, py, 8, pu, 4, pv, 4, w, h) : c.j400(s, 64, py, 8, w, h);
  };
  EXPECT_EQ(-1, run(nullptr, y.data(), u.data(), v.data(), 4, 4));
  EXPECT_EQ(-1, run(src.data(), nullptr, u.data(), v.data(), 4, 4));
  if (c.i420) {
    EXPECT_EQ(-1, run(src.data(), y.data(), nullptr, v.data(), 4, 4));
    EXPECT_EQ(-1, run(src.data(), y.data(), u.data(), nullptr, 4, 4));
  }
  EXPECT_EQ(-1, run(src.data(), y.data(), u.data(), v.data(), 0, 4));
  EXPECT_EQ(-1, run(src.data(), y.data(), u.data(), v.data(), -4, 4));
  EXPECT_EQ(-1, run(src.data(), y.data(), u.data(), v.data(), 4, 0));
  EXPECT_EQ(-1, run(src.data(), y.data(), u.data(), v.data(), 4, INT_MIN));
  // The two-stage drivers' ARGB rows would exceed an int stride at this width.
  if (c.i420 && (c.src_bytes == 3 || c.src_bytes == 2)) {
    // INT_MAX / 4 + 1 pixels need 2^31 bytes as an ARGB row, one more than an int holds. Refusal
    // must come before any pixel is read, as the source has only 256 bytes.
    EXPECT_EQ(-1, run(src.data(), y.data(), u.data(), v.data(), INT_MAX / 4 + 1, 2));
  }
  for (uint8_t b : y) ASSERT_EQ(b, 0xA5);
  for (uint8_t b : u) ASSERT_EQ(b, 0xA5);
  for (uint8_t b : v) ASSERT_EQ(b, 0xA5);
}

INSTANTIATE_TEST_SUITE_P(Drivers, ToYuvDrivers, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<YuvCase>& info) {
                           return info.param.name;
                         });

class ToYuvValues : public ::testing::Test {
 protected:
  // The mask is process-wide, so it is reset for whatever test runs next.
  void TearDown() override { MaskCpuFlags(-1); }
};

// The reference colours through every RGB layout, as 2x2 blocks at widths that reach the x86
// forms and their tails, under every mask.
TEST_F(ToYuvValues, ReferenceColoursInEveryLayout) {
  // Expected values in studio range, then in full range. Red, for example, gives Y = (66 * 255 +
  // 4224) >> 8 = 82 and YJ = (77 * 255 + 128) >> 8 = 77.
  struct {
    Rgb c;
    int y, u, v, yj, uj, vj;
  } colours[] = {{{255, 255, 255}, 235, 128, 128, 255, 128, 128},
                 {{0, 0, 0}, 16, 128, 128, 0, 128, 128},
                 {{255, 0, 0}, 82, 90, 239, 77, 85, 255},
                 {{0, 255, 0}, 144, 54, 34, 149, 44, 21},
                 {{0, 0, 255}, 41, 239, 110, 29, 255, 108}};
  // A null j420 means that the layout has no full-range drivers in this table; j420 and j400 are
  // set together, so testing one is enough below.
  struct {
    const Layout* layout;
    I420Driver i420, j420;
    J400Driver j400;
  } drivers[] = {{&kBGRA, BGRAToI420, nullptr, nullptr},
                 {&kABGR, ABGRToI420, nullptr, nullptr},
                 {&kRGBA, RGBAToI420, nullptr, nullptr},
                 {&kRGB24, RGB24ToI420, RGB24ToJ420, RGB24ToJ400},
                 {&kRAW, RAWToI420, RAWToJ420, RAWToJ400},
                 {&kRGB565, RGB565ToI420, nullptr, nullptr},
                 {&kARGB1555, ARGB1555ToI420, nullptr, nullptr},
                 {&kARGB4444, ARGB4444ToI420, nullptr, nullptr}};
  // An odd width leaves a remainder after any even step and an unpaired last column; 35 pixels
  // give 18 chroma samples, in one row because h is 2.
  const int w = 35, h = 2, cw = 18;
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    for (const auto& d : drivers) {
      for (const auto& col : colours) {
        const int bpp = d.layout->bytes;
        std::vector<uint8_t> src(bpp * w * h);
        // The image is one flat colour, so averaging cannot change it and each output byte has a
        // single expected value. Channels of 0 and 255 also survive the 16-bit layouts exactly.
        for (int i = 0; i < w * h; ++i) d.layout->write(col.c, &src[i * bpp]);
        std::vector<uint8_t> y(w * h), u(cw), v(cw);
        const std::string what = std::string(d.layout->name) + " mask " + std::to_string(mask);
        ASSERT_EQ(0, d.i420(src.data(), bpp * w, y.data(), w, u.data(), cw, v.data(), cw, w, h));
        for (uint8_t b : y) ASSERT_EQ(b, col.y) << what;
        for (int i = 0; i < cw; ++i) ASSERT_EQ(u[i], col.u) << what;
        for (int i = 0; i < cw; ++i) ASSERT_EQ(v[i], col.v) << what;
        // Reuses the same planes; the driver overwrites the studio-range values, so the checks
        // that follow see the full-range result.
        if (d.j420) {
          ASSERT_EQ(0, d.j420(src.data(), bpp * w, y.data(), w, u.data(), cw, v.data(), cw, w, h));
          for (uint8_t b : y) ASSERT_EQ(b, col.yj) << what;
          for (int i = 0; i < cw; ++i) ASSERT_EQ(u[i], col.uj) << what;
          for (int i = 0; i < cw; ++i) ASSERT_EQ(v[i], col.vj) << what;
          std::vector<uint8_t> grey(w * h);
          ASSERT_EQ(0, d.j400(src.data(), bpp * w, grey.data(), w, w, h));
          for (uint8_t b : grey) ASSERT_EQ(b, col.yj) << what;
        }
      }
    }
  }
}

// Full-range chroma of 128 and above survives every path (an unsigned pack of the offset sums
// would zero it): a blue-to-red ramp covers UJ and VJ from 1 to 255.
TEST_F(ToYuvValues, FullRangeChromaAbove128) {
  const int w = 64;
  std::vector<uint8_t> rgb24(3 * w * 2);
  for (int x = 0; x < w; ++x) {
    for (int r = 0; r < 2; ++r) {
      // Red climbs from 0 to 252 while blue falls from 255 to 3. Both rows are identical, so
      // vertical averaging has no effect.
      kRGB24.write(Rgb{x * 4, 0, 255 - x * 4}, &rgb24[(r * w + x) * 3]);
    }
  }
  std::vector<uint8_t> y(2 * w), u(w / 2), v(w / 2);
  bool high_u = false, high_v = false;
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    ASSERT_EQ(
        0, RGB24ToJ420(rgb24.data(), 3 * w, y.data(), w, u.data(), w / 2, v.data(), w / 2, w, 2));
    for (int i = 0; i < w / 2; ++i) {
      // Sample i covers columns 2i and 2i + 1, whose reds are 8i and 8i + 4. For i = 0 the average
      // is red 2 and blue 253.
      const Rgb c = Avg(Rgb{8 * i, 0, 255 - 8 * i}, Rgb{8 * i + 4, 0, 255 - 8 * i - 4});
      ASSERT_EQ(u[i], UJ(c)) << i;
      ASSERT_EQ(v[i], VJ(c)) << i;
      high_u |= u[i] >= 128;
      high_v |= v[i] >= 128;
    }
  }
  // Confirms that the ramp really reached the upper half in both planes; without this, the
  // equality checks could pass without exercising it.
  EXPECT_TRUE(high_u && high_v);
}

// The alpha bit of ARGB1555 takes no part; F81F in RGB565 is magenta before conversion.
TEST_F(ToYuvValues, SixteenBitWorkedValues) {
  // The two words differ in bit 15 alone; the colour bits are full blue in both, so the planes
  // must match.
  const uint16_t opaque[2] = {0x801F, 0x801F}, clear[2] = {0x001F, 0x001F};
  uint8_t y1[2], u1, v1, y2[2], u2, v2;
  ASSERT_EQ(
      0, ARGB1555ToI420(reinterpret_cast<const uint8_t*>(opaque), 4, y1, 2, &u1, 1, &v1, 1, 2, 1));
  ASSERT_EQ(
      0, ARGB1555ToI420(reinterpret_cast<const uint8_t*>(clear), 4, y2, 2, &u2, 1, &v2, 1, 2, 1));
  EXPECT_EQ(0, memcmp(y1, y2, 2));
  EXPECT_EQ(u1, u2);
  EXPECT_EQ(v1, v2);
  // A single pixel has no neighbours to average with, so Y, U and V follow directly from the
  // widened colour (255, 0, 255).
  const uint16_t magenta = 0xF81F;
  uint8_t y, u, v;
  ASSERT_EQ(0,
            RGB565ToI420(reinterpret_cast<const uint8_t*>(&magenta), 2, &y, 1, &u, 1, &v, 1, 1, 1));
  const Rgb m{255, 0, 255};
  EXPECT_EQ(y, Y(m));
  EXPECT_EQ(u, U(m));
  EXPECT_EQ(v, V(m));
}

// YUY2 of width 1: Y from byte 0, U from byte 1 and V from byte 3, averaged with the next row.
TEST_F(ToYuvValues, YUY2WidthOne) {
  // Two rows of one 4-byte group each. Bytes 2 and 6 (30 and 34) are the second luma of the pair,
  // outside a width of 1, and must not appear in the output.
  const uint8_t yuy2[8] = {10, 20, 30, 41, 12, 23, 34, 44};
  uint8_t y[2], u = 0, v = 0;
  ASSERT_EQ(0, YUY2ToI420(yuy2, 4, y, 1, &u, 1, &v, 1, 1, 2));
  EXPECT_EQ(y[0], 10);
  EXPECT_EQ(y[1], 12);
  EXPECT_EQ(u, 22);  // (20 + 23 + 1) >> 1
  EXPECT_EQ(v, 43);  // (41 + 44 + 1) >> 1
}

// The reference-only kernels give the bytes of the layout's unpacker followed by the ARGB
// kernel of the same range.
TEST(ReferenceOnlyKernels, EqualUnpackThenARGBKernel) {
  using Unpack = void (*)(const uint8_t*, uint8_t*, int);
  using YRow = void (*)(const uint8_t*, uint8_t*, int);
  using UVRow = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);
  // Each row gives the direct kernels and the ARGB kernels they should agree with; the J rows use
  // the full-range pair.
  struct {
    const char* name;
    int bytes;
    Unpack unpack;
    YRow y, argb_y;
    UVRow uv, argb_uv;
  } cases[] = {
      {"RGB24", 3, RGB24ToARGBRow_C, RGB24ToYRow_C, ARGBToYRow_C, RGB24ToUVRow_C, ARGBToUVRow_C},
      {"RAW", 3, RAWToARGBRow_C, RAWToYRow_C, ARGBToYRow_C, RAWToUVRow_C, ARGBToUVRow_C},
      {"RGB565", 2, RGB565ToARGBRow_C, RGB565ToYRow_C, ARGBToYRow_C, RGB565ToUVRow_C,
       ARGBToUVRow_C},
      {"ARGB1555", 2, ARGB1555ToARGBRow_C, ARGB1555ToYRow_C, ARGBToYRow_C, ARGB1555ToUVRow_C,
       ARGBToUVRow_C},
      {"ARGB4444", 2, ARGB4444ToARGBRow_C, ARGB4444ToYRow_C, ARGBToYRow_C, ARGB4444ToUVRow_C,
       ARGBToUVRow_C},
      {"RGB24 J", 3, RGB24ToARGBRow_C, RGB24ToYJRow_C, ARGBToYJRow_C, RGB24ToUVJRow_C,
       ARGBToUVJRow_C},
      {"RAW J", 3, RAWToARGBRow_C, RAWToYJRow_C, ARGBToYJRow_C, RAWToUVJRow_C, ARGBToUVJRow_C},
  };
  std::mt19937 rng(5);
  for (const auto& c : cases) {
    // Widths 1, 5, 9 and so on up to 41 are all odd, so the unpaired last chroma column is
    // exercised each time.
    for (int w = 1; w <= 41; w += 4) {
      std::vector<uint8_t> src(2 * c.bytes * w), argb(8 * w);
      for (auto& b : src) b = static_cast<uint8_t>(rng());
      c.unpack(src.data(), argb.data(), w);
      // The second row is unpacked right behind the first, because the chroma kernels read two
      // rows; its offset is the stride of 4 * w passed below.
      c.unpack(src.data() + c.bytes * w, argb.data() + 4 * w, w);
      std::vector<uint8_t> y(w), wy(w), u((w + 1) / 2), v(u.size()), wu(u.size()), wv(u.size());
      c.y(src.data(), y.data(), w);
      c.argb_y(argb.data(), wy.data(), w);
      EXPECT_EQ(y, wy) << c.name << " w " << w;
      c.uv(src.data(), c.bytes * w, u.data(), v.data(), w);
      c.argb_uv(argb.data(), 4 * w, wu.data(), wv.data(), w);
      EXPECT_EQ(u, wu) << c.name << " w " << w;
      EXPECT_EQ(v, wv) << c.name << " w " << w;
    }
  }
  // RGBA full range against RGBA luma's full-range model, and ARGBToUV444 per pixel.
  std::vector<uint8_t> rgba(2 * 4 * 9);
  for (auto& b : rgba) b = static_cast<uint8_t>(rng());
  uint8_t u[5], v[5];
  // The stride of 36 is nine pixels of four bytes, the tight row.
  RGBAToUVJRow_C(rgba.data(), 36, u, v, 9);
  for (int i = 0; i < 5; ++i) {
    auto at = [&](int x, int r) { return kRGBA.read(&rgba[r * 36 + 4 * x]); };
    Rgb c = Avg(at(2 * i, 0), at(2 * i, 1));
    // For i = 4 the neighbour would be column 9, outside the row, so the vertical average is used
    // alone.
    if (2 * i + 1 < 9) c = Avg(c, Avg(at(2 * i + 1, 0), at(2 * i + 1, 1)));
    EXPECT_EQ(u[i], UJ(c));
    EXPECT_EQ(v[i], VJ(c));
  }
  uint8_t u4[9], v4[9];
  ARGBToUV444Row_C(rgba.data(), u4, v4, 9);
  for (int x = 0; x < 9; ++x) {
    // The same random bytes are now read as B, G, R, A. There is one chroma sample a pixel here
    // and no averaging, so the formulas apply to each colour directly.
    const Rgb c{rgba[4 * x + 2], rgba[4 * x + 1], rgba[4 * x]};
    EXPECT_EQ(u4[x], U(c));
    EXPECT_EQ(v4[x], V(c));
  }
}

}  // namespace
