// Filtered chroma converters: the interpolated chroma of every row and column at small sizes
// (against a model of the 3:1 and 9:3:3:1 weights, converted by the landed 4:4:4 converters),
// filter 0 as the plain converter, flat chroma, equal filters, flips and refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "harness/image.h"
#include "tarvex/to_rgb.h"

namespace {

using namespace tarvex;  // NOLINT

using M = const YuvMatrixConstants*;

// A 4:2:0 or 4:2:2 (`half_rows` false) image with alpha on the shared image model; rows padded
// by `pad` bytes.
struct Image : tarvex_test::TestImage<uint8_t> {
  int w, h, cw, ch, pad;
  bool half_rows;
  int ys, cs;
  // Inside the initializers w, h and half_rows mean the parameters, not the members. That matters
  // for ch, which is set before the member half_rows, declared after it. The base is complete by
  // then, so the strides can be read from its planes.
  Image(int w, int h, bool half_rows, int pad, std::mt19937& rng)
      : TestImage(w, h, 1, half_rows ? 1 : 0, tarvex_test::ChromaPlanes::kSeparate, pad, true),
        w(w), h(h), cw((w + 1) / 2), ch(half_rows ? (h + 1) / 2 : h), pad(pad),
        half_rows(half_rows), ys(y.stride), cs(u.stride) {
    Randomize(rng);
  }
};

// Column x of a chroma row pair: near row weighted 3, far row 1 (equal rows: horizontal only).
// The first and last columns are not interpolated horizontally.
int Interpolate(const uint8_t* near, const uint8_t* far, int x, int w) {
  const int n = (w + 1) / 2;
  // The outer columns take the first or last sample and blend only vertically. For w 4 column 3
  // uses sample 1, for w 5 column 4 uses sample 2. With equal rows (3c + c + 2) >> 2 gives back c.
  if (x == 0 || x == w - 1) {
    const int c = x == 0 ? 0 : n - 1;
    return (3 * near[c] + far[c] + 2) >> 2;
  }
  // Columns 2k + 1 and 2k + 2 lie between samples k and k + 1, each nearer to one of them: column
  // 3 takes sample 1 as near and 2 as far, column 4 the reverse. Inner columns never reach past
  // sample n - 1.
  const int k = (x - 1) / 2;
  const int nc = (x & 1) ? k : k + 1, fc = (x & 1) ? k + 1 : k;
  // With both rows {100, 200}, column 1 sums to 2000 and gives 2008 >> 4 = 125, and column 2 sums
  // to 2800 and gives 175. Rounding happens once, on the full sum; rounding each direction
  // separately could give other values.
  return (9 * near[nc] + 3 * near[fc] + 3 * far[nc] + far[fc] + 8) >> 4;
}

// Full-resolution chroma by the model: 4:2:0 row i >= 1 lies 1:3 between chroma rows; the first
// row and (even heights) the last use their nearest chroma row alone.
std::vector<uint8_t> UpModel(const Image& im, const tarvex_test::TestPlane<uint8_t>& c) {
  std::vector<uint8_t> out(static_cast<size_t>(im.w) * im.h);
  for (int i = 0; i < im.h; ++i) {
    // For 4:2:2 both stay at row i, so the vertical weights cancel out and only the horizontal
    // blend remains.
    int near = i, far = i;
    if (im.half_rows && i > 0) {
      // For height 4 with two chroma rows, row 1 uses near 0 and far 1, row 2 near 1 and far 0,
      // and row 3 would need row 2, which does not exist, so far falls back to 1. For height 5 the
      // last row still blends rows 2 and 1.
      if (i & 1) {
        near = (i - 1) / 2;
        far = near + 1 < im.ch ? near + 1 : near;
      } else {
        near = i / 2;
        far = near - 1;
      }
    } else if (im.half_rows) {
      near = far = 0;
    }
    for (int x = 0; x < im.w; ++x) {
      out[static_cast<size_t>(i) * im.w + x] =
          static_cast<uint8_t>(Interpolate(c.row(near), c.row(far), x, im.w));
    }
  }
  // The result has no padding, so callers pass the image width as its stride.
  return out;
}

// Serves both layouts despite its name; half_rows picks the converter. The height is an argument
// apart from im.h so that tests can pass negative, zero or INT_MIN heights with the same planes.
int Filter420(const Image& im, uint8_t* d, int ds, M m, int h, FilterMode f) {
  return im.half_rows
             ? I420ToARGBMatrixFilter(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0),
                                      im.cs, d, ds, m, im.w, h, f)
             : I422ToARGBMatrixFilter(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0),
                                      im.cs, d, ds, m, im.w, h, f);
}
int FilterAlpha(const Image& im, uint8_t* d, int ds, M m, int h, int att, FilterMode f) {
  return im.half_rows
             ? I420AlphaToARGBMatrixFilter(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0),
                                           im.cs, im.a.row(0), im.a.stride, d, ds, m, im.w, h,
                                           att, f)
             : I422AlphaToARGBMatrixFilter(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0),
                                           im.cs, im.a.row(0), im.a.stride, d, ds, m, im.w, h,
                                           att, f);
}

// The modes that interpolate for each layout. Point is absent because it gives the plain
// converter's result, and Linear is listed for 4:2:2 only. Tests expect the listed modes to agree
// with each other byte for byte.
std::vector<FilterMode> Accepted(bool half_rows) {
  if (half_rows) return {kScaleFilterBilinear, kScaleFilterBox};
  return {kScaleFilterLinear, kScaleFilterBilinear, kScaleFilterBox};
}

// Widths and heights 1 to 5, 8 and 33: every row pattern (heights 1, 2, odd, even) and every
// column pattern (one column, odd and even last columns), plain and with alpha.
TEST(YuvFilterToARGB, InterpolatedChromaAtEveryRowAndColumn) {
  std::mt19937 rng(53);
  const M m = &kYuvF709Constants;
  for (bool half_rows : {true, false}) {
    for (int w : {1, 2, 3, 4, 5, 8, 33}) {
      for (int h : {1, 2, 3, 4, 5, 8, 33}) {
        const Image im(w, h, half_rows, 3, rng);
        SCOPED_TRACE(std::string(half_rows ? "420 " : "422 ") + std::to_string(w) + "x" +
                     std::to_string(h));
        // The expected image is made by enlarging chroma with the model and handing it to the
        // 4:4:4 converter, so a mismatch points at the interpolation or its row choice rather than
        // at the colour arithmetic.
        const std::vector<uint8_t> u = UpModel(im, im.u), v = UpModel(im, im.v);
        // One spare pixel per row keeps its 0xA5 in both buffers, so the full comparison also
        // shows writes beyond the width.
        const int ds = 4 * w + 4;
        const size_t n = static_cast<size_t>(ds) * h;
        std::vector<uint8_t> want(n, 0xA5), got(n, 0xA5);
        ASSERT_EQ(I444ToARGBMatrix(im.y.row(0), im.ys, u.data(), w, v.data(), w, want.data(), ds,
                                   m, w, h),
                  0);
        for (FilterMode f : Accepted(half_rows)) {
          ASSERT_EQ(Filter420(im, got.data(), ds, m, h, f), 0) << f;
          ASSERT_EQ(got, want) << f;
        }
        // The alpha pass repeats the comparison with attenuation on, using the same enlarged
        // chroma; alpha itself is read at full size and is not filtered.
        std::vector<uint8_t> want_a(n, 0xA5), got_a(n, 0xA5);
        ASSERT_EQ(I444AlphaToARGBMatrix(im.y.row(0), im.ys, u.data(), w, v.data(), w,
                                        im.a.row(0), im.a.stride, want_a.data(), ds, m, w, h, 1),
                  0);
        for (FilterMode f : Accepted(half_rows)) {
          ASSERT_EQ(FilterAlpha(im, got_a.data(), ds, m, h, 1, f), 0) << f;
          ASSERT_EQ(got_a, want_a) << f;
        }
      }
    }
  }
}

TEST(YuvFilterToARGB, PointIsThePlainConverterAndFlatChromaChangesNothing) {
  std::mt19937 rng(59);
  const M m = &kYuvI601Constants;
  for (bool half_rows : {true, false}) {
    SCOPED_TRACE(half_rows ? "420" : "422");
    Image im(37, 9, half_rows, 2, rng);
    const int ds = 4 * 37;
    // got starts as 1 while the plain buffers start as 0, so the buffers differ until the
    // converters have filled them.
    std::vector<uint8_t> plain(ds * 9), plain_a(ds * 9), got(ds * 9, 1);
    // The planes and buffers are captured by reference, so a second call after the chroma has been
    // changed refreshes both expected images.
    auto run_plain = [&]() {
      if (half_rows) {
        I420ToARGBMatrix(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0), im.cs,
                         plain.data(), ds, m, 37, 9);
        I420AlphaToARGBMatrix(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0), im.cs,
                              im.a.row(0), im.a.stride, plain_a.data(), ds, m, 37, 9, 1);
      } else {
        I422ToARGBMatrix(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0), im.cs,
                         plain.data(), ds, m, 37, 9);
        I422AlphaToARGBMatrix(im.y.row(0), im.ys, im.u.row(0), im.cs, im.v.row(0), im.cs,
                              im.a.row(0), im.a.stride, plain_a.data(), ds, m, 37, 9, 1);
      }
    };
    run_plain();
    ASSERT_EQ(Filter420(im, got.data(), ds, m, 9, kScaleFilterPoint), 0);
    EXPECT_EQ(got, plain);
    ASSERT_EQ(FilterAlpha(im, got.data(), ds, m, 9, 1, kScaleFilterPoint), 0);
    EXPECT_EQ(got, plain_a);
    // Flat chroma survives the blend because the weights add up to 4 or 16 and the rounding term
    // is too small to carry: (16 * 90 + 8) >> 4 is 90. The expected images must be rebuilt after
    // this, before the comparison.
    im.u.Fill(90);
    im.v.Fill(200);
    run_plain();
    for (FilterMode f : Accepted(half_rows)) {
      ASSERT_EQ(Filter420(im, got.data(), ds, m, 9, f), 0);
      EXPECT_EQ(got, plain) << f;
      ASSERT_EQ(FilterAlpha(im, got.data(), ds, m, 9, 1, f), 0);
      EXPECT_EQ(got, plain_a) << f;
    }
  }
}

TEST(YuvFilterToARGB, NegativeHeightMirrors) {
  std::mt19937 rng(61);
  for (bool half_rows : {true, false}) {
    // Heights 1 and 2 and a larger odd and even one cover the different treatment of the last row.
    // A flip must mirror the finished picture: each source row keeps its own chroma pairing and
    // only its destination changes.
    for (int h : {1, 2, 7, 8}) {
      SCOPED_TRACE(std::string(half_rows ? "420 " : "422 ") + std::to_string(h));
      const Image im(13, h, half_rows, 0, rng);
      const int ds = 52;
      std::vector<uint8_t> up(ds * h), down(ds * h), up_a(ds * h), down_a(ds * h);
      ASSERT_EQ(Filter420(im, up.data(), ds, &kYuvI601Constants, h, kScaleFilterBilinear), 0);
      ASSERT_EQ(Filter420(im, down.data(), ds, &kYuvI601Constants, -h, kScaleFilterBilinear), 0);
      // The alpha form runs unattenuated and with Box here, while the plain form uses Bilinear.
      ASSERT_EQ(FilterAlpha(im, up_a.data(), ds, &kYuvI601Constants, h, 0, kScaleFilterBox), 0);
      ASSERT_EQ(FilterAlpha(im, down_a.data(), ds, &kYuvI601Constants, -h, 0, kScaleFilterBox),
                0);
      for (int r = 0; r < h; ++r) {
        ASSERT_EQ(memcmp(&up[r * ds], &down[(h - 1 - r) * ds], ds), 0) << r;
        ASSERT_EQ(memcmp(&up_a[r * ds], &down_a[(h - 1 - r) * ds], ds), 0) << r;
      }
    }
  }
}

TEST(YuvFilterToARGB, RefusalsWriteNothing) {
  std::mt19937 rng(67);
  for (bool half_rows : {true, false}) {
    SCOPED_TRACE(half_rows ? "420" : "422");
    const Image im(8, 4, half_rows, 0, rng);
    std::vector<uint8_t> dst(32 * 4, 0xA5);
    uint8_t* d = dst.data();
    const M m = &kYuvI601Constants;
    const FilterMode bad[] = {static_cast<FilterMode>(4), static_cast<FilterMode>(-1)};
    for (FilterMode f : bad) {
      EXPECT_EQ(Filter420(im, d, 32, m, 4, f), -1);
      EXPECT_EQ(FilterAlpha(im, d, 32, m, 4, 1, f), -1);
    }
    // Only 4:2:0 refuses Linear; for 4:2:2 it is one of the modes in Accepted().
    if (half_rows) {
      EXPECT_EQ(Filter420(im, d, 32, m, 4, kScaleFilterLinear), -1);
      EXPECT_EQ(FilterAlpha(im, d, 32, m, 4, 0, kScaleFilterLinear), -1);
    }
    // Point and an interpolating mode are both tried, so the argument checks must hold whichever
    // way the filter sends the call.
    for (FilterMode f : {kScaleFilterPoint, kScaleFilterBilinear}) {
      EXPECT_EQ(Filter420(im, d, 32, nullptr, 4, f), -1);
      EXPECT_EQ(FilterAlpha(im, d, 32, nullptr, 4, 0, f), -1);
      EXPECT_EQ(Filter420(im, d, 32, m, 0, f), -1);
      EXPECT_EQ(Filter420(im, d, 32, m, INT_MIN, f), -1);
      EXPECT_EQ(FilterAlpha(im, d, 32, m, 0, 0, f), -1);
    }
    // The converters are called through pointers here because the two helpers take their planes
    // from an Image and cannot pass a null one. half_rows selects functions of the same signature.
    auto (*plain)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                  M, int, int, FilterMode) -> int =
        half_rows ? I420ToARGBMatrixFilter : I422ToARGBMatrixFilter;
    auto (*alpha)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, const uint8_t*,
                  int, uint8_t*, int, M, int, int, int, FilterMode) -> int =
        half_rows ? I420AlphaToARGBMatrixFilter : I422AlphaToARGBMatrixFilter;
    const uint8_t* y = im.y.row(0);
    const uint8_t* u = im.u.row(0);
    const uint8_t* v = im.v.row(0);
    const uint8_t* a = im.a.row(0);
    const FilterMode f = kScaleFilterBox;
    // Strides 8, 4 and 32 fit the unpadded 8x4 image, so the null pointer or zero width is the
    // only thing wrong in each call.
    EXPECT_EQ(plain(nullptr, 8, u, 4, v, 4, d, 32, m, 8, 4, f), -1);
    EXPECT_EQ(plain(y, 8, nullptr, 4, v, 4, d, 32, m, 8, 4, f), -1);
    EXPECT_EQ(plain(y, 8, u, 4, nullptr, 4, d, 32, m, 8, 4, f), -1);
    EXPECT_EQ(plain(y, 8, u, 4, v, 4, nullptr, 32, m, 8, 4, f), -1);
    EXPECT_EQ(plain(y, 8, u, 4, v, 4, d, 32, m, 0, 4, f), -1);
    EXPECT_EQ(alpha(y, 8, u, 4, v, 4, nullptr, 8, d, 32, m, 8, 4, 0, f), -1);
    EXPECT_EQ(alpha(y, 8, u, 4, v, 4, a, 8, nullptr, 32, m, 8, 4, 0, f), -1);
    EXPECT_EQ(alpha(nullptr, 8, u, 4, v, 4, a, 8, d, 32, m, 8, 4, 0, f), -1);
    // On 32-bit targets the alpha converters' scratch rows of INT_MAX pixels cannot be sized:
    // refused unwritten. (The plain converters interpolate inside the row and need none.)
    if (sizeof(size_t) == 4) {
      // The planes hold just 8 samples per row, so the refusal has to come before a row is read or
      // written.
      EXPECT_EQ(alpha(y, 8, u, 4, v, 4, a, 8, d, 32, m, INT_MAX, 1, 0, f), -1);
    }
    for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
  }
}

}  // namespace
