// YUV with an alpha plane to ARGB: colours of the plain converters, alpha from the plane,
// premultiplication as ARGBAttenuate does it, the 10-bit alpha scale, the ABGR twins, flips and
// refusals with canary destinations.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "harness/image.h"
#include "tarvex/planar.h"
#include "tarvex/to_rgb.h"

namespace {

using namespace tarvex;  // NOLINT

using M = const YuvMatrixConstants*;

// Planes of one layout on the shared image model: chroma halved in width (sx) and in height
// (sy); padded rows (alpha's one sample more than the others').
template <typename T>
struct Planes : tarvex_test::TestImage<T> {
  using Image = tarvex_test::TestImage<T>;
  int w, h, sx, sy;
  // One stride, cs, stands for both chroma planes and is read from U, so U and V must be laid out
  // alike. The strides are copied after the base is built, which the language guarantees.
  int ys, cs, as;
  // Colour and alpha have separate masks, so a test can hold colours to 10 bits while alpha spans
  // 16. Members of the base are written with Image:: because the base depends on T and unqualified
  // names would not be looked up in it.
  Planes(int w, int h, int sx, int sy, int pad, std::mt19937& rng, uint32_t mask,
         uint32_t alpha_mask)
      : Image(w, h, sx, sy, tarvex_test::ChromaPlanes::kSeparate, pad, true),
        w(w), h(h), sx(sx), sy(sy),
        ys(Image::y.stride), cs(Image::u.stride), as(Image::a.stride) {
    Image::Randomize(rng, mask, alpha_mask);
  }
};

using Alpha8 = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                       const uint8_t*, int, uint8_t*, int, M, int, int, int);
using Plain8 = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                       int, M, int, int);

// sx and sy must agree with the converters on the same line, since they decide how large the
// chroma planes are: 1, 1 halves both directions, 0, 0 neither.
const struct Layout8 {
  const char* name;
  Alpha8 alpha;
  Plain8 plain;
  int sx, sy;
} kLayouts8[] = {
    {"I420", I420AlphaToARGBMatrix, I420ToARGBMatrix, 1, 1},
    {"I422", I422AlphaToARGBMatrix, I422ToARGBMatrix, 1, 0},
    {"I444", I444AlphaToARGBMatrix, I444ToARGBMatrix, 0, 0},
};

// Attenuate 0: the plain converter's colour bytes and the plane's alpha; nonzero: exactly
// ARGBAttenuate of that.
TEST(YuvAlphaToARGB, ColoursOfThePlainConverterAndAttenuation) {
  // One generator with a fixed seed runs through the whole test, so the data repeat from run to
  // run, but adding or moving a layout or size changes the samples of the cases after it.
  std::mt19937 rng(31);
  for (const Layout8& l : kLayouts8) {
    // The odd sizes exercise rounded-up chroma: 7x5 in 4:2:0 has chroma planes of 4 by 3, and 1x1
    // has a single sample.
    for (const auto& size : {std::pair<int, int>{1, 1}, {7, 5}, {40, 6}, {33, 3}}) {
      const Planes<uint8_t> p(size.first, size.second, l.sx, l.sy, 3, rng, 0xFF, 0xFF);
      SCOPED_TRACE(std::string(l.name) + " " + std::to_string(p.w) + "x" + std::to_string(p.h));
      // Each row carries 8 bytes beyond its pixels. They start as 0xA5 in all four buffers, so
      // comparing whole buffers also catches a write past the end of a row.
      const int ds = 4 * p.w + 8;
      const size_t n = static_cast<size_t>(ds) * p.h;
      std::vector<uint8_t> want(n, 0xA5), got(n, 0xA5), premul(n, 0xA5), got_premul(n, 0xA5);
      const M m = &kYuvH709Constants;
      ASSERT_EQ(l.plain(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, want.data(), ds, m,
                        p.w, p.h),
                0);
      // Byte 3 of each pixel is alpha. The plain converter's value there is replaced by the
      // plane's, which turns want into the expected result without attenuation.
      for (int r = 0; r < p.h; ++r) {
        for (int x = 0; x < p.w; ++x) want[r * ds + 4 * x + 3] = p.a.at(x, r);
      }
      ASSERT_EQ(l.alpha(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                        got.data(), ds, m, p.w, p.h, 0),
                0);
      EXPECT_EQ(got, want);
      // want must already hold the plane's alpha here, because ARGBAttenuate scales the colours by
      // the alpha found in its source.
      ASSERT_EQ(ARGBAttenuate(want.data(), ds, premul.data(), ds, p.w, p.h), 0);
      // Attenuation is requested with 7 rather than 1: any nonzero value has to switch it on.
      ASSERT_EQ(l.alpha(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                        got_premul.data(), ds, m, p.w, p.h, 7),
                0);
      EXPECT_EQ(got_premul, premul);
    }
  }
}

// Checks the two ends of premultiplication: alpha 255 must leave the colours exactly as they are,
// without a rounding loss, and alpha 0 must bring them to 0.
TEST(YuvAlphaToARGB, OpaqueAlphaKeepsColoursAndZeroAlphaClearsThem) {
  std::mt19937 rng(37);
  for (const Layout8& l : kLayouts8) {
    SCOPED_TRACE(l.name);
    Planes<uint8_t> p(19, 4, l.sx, l.sy, 0, rng, 0xFF, 0xFF);
    // 19 pixels of 4 bytes make the stride of 76 used below, with no padding, so the 304 bytes are
    // all pixel data.
    const size_t n = 4 * 19 * 4;
    std::vector<uint8_t> plain(n), opaque(n), clear(n);
    p.a.Fill(255);
    ASSERT_EQ(l.alpha(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                      plain.data(), 76, &kYuvI601Constants, 19, 4, 0),
              0);
    ASSERT_EQ(l.alpha(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                      opaque.data(), 76, &kYuvI601Constants, 19, 4, 1),
              0);
    EXPECT_EQ(opaque, plain);
    // Only alpha changes between the calls; the colour planes stay as randomized. The alpha byte
    // is 0 as well, so the check below can cover whole pixels.
    p.a.Fill(0);
    ASSERT_EQ(l.alpha(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                      clear.data(), 76, &kYuvI601Constants, 19, 4, 1),
              0);
    for (uint8_t b : clear) ASSERT_EQ(b, 0);
  }
}

// Takes the value after the shift by 6, which may be negative or above 255.
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

using Alpha16 = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                        const uint16_t*, int, uint8_t*, int, M, int, int, int);

// 10-bit: luma << 6 and min(chroma >> 2, 255) through the published BT.601 factors; alpha
// min(A >> 2, 255), so 1023 and 1020 give 255, 1019 gives 254, and out-of-range samples 255.
TEST(YuvAlphaToARGB, TenBitColoursAndAlphaScale) {
  std::mt19937 rng(41);
  const struct {
    const char* name;
    Alpha16 alpha;
    int sx, sy;
  } layouts[] = {{"I010", I010AlphaToARGBMatrix, 1, 1},
                 {"I210", I210AlphaToARGBMatrix, 1, 0},
                 {"I410", I410AlphaToARGBMatrix, 0, 0}};
  // The two arrays are parallel: alpha_bytes[i] is the expected output for alphas[i]. For instance
  // 512 >> 2 is 128, 3 >> 2 is 0, and 4095 >> 2 is 1023, which is then limited to 255.
  const uint16_t alphas[] = {1023, 1020, 1019, 4, 3, 0, 4095, 65535, 512};
  const uint8_t alpha_bytes[] = {255, 255, 254, 1, 0, 0, 255, 255, 128};
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.name);
    Planes<uint16_t> p(9, 5, l.sx, l.sy, 2, rng, 0x3FF, 0xFFFF);
    // With nine values and nine columns each row holds the complete set, shifted by one per row.
    // The check on px[3] must use the same index (x + r) % 9, and the width must stay equal to the
    // array length.
    for (int r = 0; r < 5; ++r) {
      for (int x = 0; x < 9; ++x) p.a.at(x, r) = alphas[(x + r) % 9];
    }
    std::vector<uint8_t> got(4 * 9 * 5);
    ASSERT_EQ(l.alpha(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                      got.data(), 36, &kYuvI601Constants, 9, 5, 0),
              0);
    for (int r = 0; r < 5; ++r) {
      for (int x = 0; x < 9; ++x) {
        // Chroma is not interpolated in these converters: columns 2k and 2k + 1 share sample k,
        // and in 4:2:0 rows pair up in the same way.
        const int cx = l.sx ? x / 2 : x, cr = l.sy ? r / 2 : r;
        const uint32_t y16 = static_cast<uint32_t>(p.y.at(x, r)) << 6;
        // Colour samples are masked to 0x3FF, so the shifted value is at most 255 and the centred
        // one lies in -128 to 127; a sample of 512 gives 0.
        const int u = std::min(p.u.at(cx, cr) >> 2, 255) - 128;
        const int v = std::min(p.v.at(cx, cr) >> 2, 255) - 128;
        // Luma 64 becomes 4096, then 1187 after the multiply and shift, and 27 after the offset;
        // with neutral chroma 27 >> 6 is 0. Luma 940 becomes 60160, 17438 and 16278, which gives
        // 254.
        const int ys = static_cast<int>((y16 * 18997u) >> 16) - 1160;
        const uint8_t* px = &got[r * 36 + 4 * x];
        // Bytes lie in memory as blue, green, red, alpha. The shift comes before the clamp: ys 27
        // with u -128 gives -16357, which shifts to -256 and is clamped to 0.
        ASSERT_EQ(px[0], Clamp255((ys + 128 * u) >> 6)) << x << "," << r;
        ASSERT_EQ(px[1], Clamp255((ys - (25 * u + 52 * v)) >> 6)) << x << "," << r;
        ASSERT_EQ(px[2], Clamp255((ys + 102 * v) >> 6)) << x << "," << r;
        ASSERT_EQ(px[3], alpha_bytes[(x + r) % 9]) << x << "," << r;
      }
    }
  }
}

using Wrapper = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                        const uint8_t*, int, uint8_t*, int, int, int, int);

// The ARGB wrapper is tied to the matrix form with the I601 record, and the ABGR one to the ARGB
// wrapper, so a mistake shows which of the two links broke.
TEST(YuvAlphaToARGB, WrappersAndTheirABGRTwins) {
  std::mt19937 rng(43);
  const struct {
    const char* name;
    Wrapper argb, abgr;
    Alpha8 matrix;
    int sx, sy;
  } pairs[] = {{"I420", I420AlphaToARGB, I420AlphaToABGR, I420AlphaToARGBMatrix, 1, 1},
               {"I422", I422AlphaToARGB, I422AlphaToABGR, I422AlphaToARGBMatrix, 1, 0},
               {"I444", I444AlphaToARGB, I444AlphaToABGR, I444AlphaToARGBMatrix, 0, 0}};
  for (const auto& t : pairs) {
    for (int attenuate : {0, 1}) {
      SCOPED_TRACE(std::string(t.name) + " attenuate " + std::to_string(attenuate));
      const Planes<uint8_t> p(15, 5, t.sx, t.sy, 1, rng, 0xFF, 0xFF);
      const size_t n = 4 * 15 * 5;
      std::vector<uint8_t> argb(n), abgr(n), direct(n);
      ASSERT_EQ(t.argb(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                       argb.data(), 60, 15, 5, attenuate),
                0);
      ASSERT_EQ(t.matrix(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                         direct.data(), 60, &kYuvI601Constants, 15, 5, attenuate),
                0);
      EXPECT_EQ(argb, direct);
      ASSERT_EQ(t.abgr(p.y.row(0), p.ys, p.u.row(0), p.cs, p.v.row(0), p.cs, p.a.row(0), p.as,
                       abgr.data(), 60, 15, 5, attenuate),
                0);
      // The swap of bytes 0 and 2 alters argb in place, so it must follow the comparison with
      // direct. It also holds for attenuated output, because the same alpha scales each colour
      // channel.
      for (size_t i = 0; i < n; i += 4) std::swap(argb[i], argb[i + 2]);
      EXPECT_EQ(abgr, argb);
    }
  }
}

// Every converter through one signature; 16-bit planes are reinterpreted by the 10-bit ones.
struct Entry {
  const char* name;
  int sx, sy, bytes;
  // The signature has one chroma stride for both planes and no attenuate argument; Make supplies
  // that.
  std::function<int(const void* y, int ys, const void* u, const void* v, int cs, const void* a,
                    int as, uint8_t* d, int ds, M m, int w, int h)>
      call;
};
// T is given explicitly and F is deduced from the converter. T sets both the pointer casts and the
// recorded sample size, so it must match the converter's own sample type. The final 1 in the call
// switches attenuation on for these checks.
template <typename T, typename F>
Entry Make(const char* name, int sx, int sy, F f) {
  return {name, sx, sy, static_cast<int>(sizeof(T)),
          [f](const void* y, int ys, const void* u, const void* v, int cs, const void* a, int as,
              uint8_t* d, int ds, M m, int w, int h) {
            return f(static_cast<const T*>(y), ys, static_cast<const T*>(u), cs,
                     static_cast<const T*>(v), cs, static_cast<const T*>(a), as, d, ds, m, w, h,
                     1);
          }};
}
std::vector<Entry> Entries() {
  return {Make<uint8_t>("I420", 1, 1, I420AlphaToARGBMatrix),
          Make<uint8_t>("I422", 1, 0, I422AlphaToARGBMatrix),
          Make<uint8_t>("I444", 0, 0, I444AlphaToARGBMatrix),
          Make<uint16_t>("I010", 1, 1, I010AlphaToARGBMatrix),
          Make<uint16_t>("I210", 1, 0, I210AlphaToARGBMatrix),
          Make<uint16_t>("I410", 0, 0, I410AlphaToARGBMatrix)};
}

TEST(YuvAlphaToARGB, NegativeHeightMirrorsAndRefusalsWriteNothing) {
  std::mt19937 rng(47);
  for (const Entry& e : Entries()) {
    SCOPED_TRACE(e.name);
    // Byte planes big enough for either sample size; 10-bit values masked in range.
    const int w = 11, h = 7;
    // One buffer serves as Y, U, V and alpha at once. It holds 77 16-bit samples, enough for the
    // 11x7 planes at either size; the byte converters read just its first half.
    std::vector<uint16_t> plane(w * h);
    for (auto& s : plane) s = static_cast<uint16_t>(rng() & (e.bytes == 1 ? 0xFFFF : 0x3FF));
    const void* y = plane.data();
    // The chroma stride is (11 + 1) / 2 = 6 when the width is halved. It is a number of samples,
    // as the other source strides here are.
    const int cw = e.sx ? 6 : w;
    std::vector<uint8_t> up(4 * w * h), down(4 * w * h);
    ASSERT_EQ(e.call(y, w, y, y, cw, y, w, up.data(), 4 * w, &kYuvI601Constants, w, h), 0);
    ASSERT_EQ(e.call(y, w, y, y, cw, y, w, down.data(), 4 * w, &kYuvI601Constants, w, -h), 0);
    for (int r = 0; r < h; ++r) {
      // Row r of the upright image must equal row h - 1 - r of the flipped one; with 7 rows the
      // middle one, row 3, is compared with itself.
      ASSERT_EQ(memcmp(&up[r * 4 * w], &down[(h - 1 - r) * 4 * w], 4 * w), 0) << r;
    }
    std::vector<uint8_t> dst(4 * w * h, 0xA5);
    uint8_t* d = dst.data();
    const M m = &kYuvI601Constants;
    // Each call spoils one argument and leaves the others usable, so -1 can only come from the
    // check for that argument.
    EXPECT_EQ(e.call(nullptr, w, y, y, cw, y, w, d, 4 * w, m, w, h), -1);
    EXPECT_EQ(e.call(y, w, nullptr, y, cw, y, w, d, 4 * w, m, w, h), -1);
    EXPECT_EQ(e.call(y, w, y, nullptr, cw, y, w, d, 4 * w, m, w, h), -1);
    EXPECT_EQ(e.call(y, w, y, y, cw, nullptr, w, d, 4 * w, m, w, h), -1);
    EXPECT_EQ(e.call(y, w, y, y, cw, y, w, nullptr, 4 * w, m, w, h), -1);
    EXPECT_EQ(e.call(y, w, y, y, cw, y, w, d, 4 * w, nullptr, w, h), -1);
    EXPECT_EQ(e.call(y, w, y, y, cw, y, w, d, 4 * w, m, 0, h), -1);
    EXPECT_EQ(e.call(y, w, y, y, cw, y, w, d, 4 * w, m, w, 0), -1);
    // INT_MIN needs a refusal of its own kind: its negation does not fit an int, so it cannot be
    // turned into a row count like other negative heights.
    EXPECT_EQ(e.call(y, w, y, y, cw, y, w, d, 4 * w, m, w, INT_MIN), -1);
    // One look at the destination after the last call covers the preceding refusals together,
    // since nothing resets it in between.
    for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
  }
}

}  // namespace
