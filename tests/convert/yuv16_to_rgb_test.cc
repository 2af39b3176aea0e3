// High-bit-depth YUV to ARGB and AR30 converters: worked values, chroma placement at odd sizes,
// flips, the ABGR and AB30 twins, the depth and storage identities, and refusals.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "harness/image.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using PlanarMatrix = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                             uint8_t*, int, const YuvMatrixConstants*, int, int);
using BiplanarMatrix = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                               const YuvMatrixConstants*, int, int);
using PlanarNamed = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                            uint8_t*, int, int, int);
using Row444 = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint8_t*,
                        const YuvMatrixConstants*, int);

// Assembles the word from bytes in little-endian order, whatever the host's order: bytes 01 04 10
// C0 give 0xC0100401. The top byte is cast first because shifting a promoted int of 128 or more by
// 24 would reach the sign bit.
uint32_t Word(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// One planar converter: chroma halved in width (sx) and height (sy), and the 4:4:4 reference
// row that gives its bytes once each pixel's chroma sample is spread out.
struct PlanarConverter {
  const char* name;
  PlanarMatrix fn;
  // Used directly as shift counts, so they must be 0 or 1: pixel x reads chroma sample x >> sx.
  int sx, sy;
  // Null where the table offers no reference row; ChromaPlacementAtOddSizes skips those entries.
  Row444 row;
  // Sample depth, from which the largest random sample follows: 12 gives (1 << 12) - 1 = 4095.
  int bits;
};
// 4:2:0, 4:2:2 and 4:4:4 entries of one output format share a reference row, since the test
// spreads chroma to full width before calling it. The 12-bit entries have none and are covered by
// the flip, identity and refusal tests.
const PlanarConverter kPlanar[] = {
    {"I010ToARGBMatrix", I010ToARGBMatrix, 1, 1, I410ToARGBRow_C, 10},
    {"I012ToARGBMatrix", I012ToARGBMatrix, 1, 1, nullptr, 12},
    {"I210ToARGBMatrix", I210ToARGBMatrix, 1, 0, I410ToARGBRow_C, 10},
    {"I410ToARGBMatrix", I410ToARGBMatrix, 0, 0, I410ToARGBRow_C, 10},
    {"I010ToAR30Matrix", I010ToAR30Matrix, 1, 1, I410ToAR30Row_C, 10},
    {"I012ToAR30Matrix", I012ToAR30Matrix, 1, 1, nullptr, 12},
    {"I210ToAR30Matrix", I210ToAR30Matrix, 1, 0, I410ToAR30Row_C, 10},
    {"I410ToAR30Matrix", I410ToAR30Matrix, 0, 0, I410ToAR30Row_C, 10},
};

// The height is passed apart from the image so a caller can negate it; its magnitude must equal
// img.y.rows, which sizes the output. The check is EXPECT_EQ because ASSERT_EQ cannot be used in a
// function that returns a value.
TestPlane<uint8_t> ConvertImage(const PlanarConverter& c, const TestImage<uint16_t>& img,
                                int height, const YuvMatrixConstants* m = &kYuvH709Constants) {
  // The stride is 8 bytes longer than the pixels, so a converter that steps by row width instead
  // of by stride puts its rows in the wrong place.
  TestPlane<uint8_t> out(4 * img.y.width, img.y.rows, 4 * img.y.width + 8);
  EXPECT_EQ(c.fn(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                 img.v.stride, out.row(0), out.stride, m, img.y.width, height),
            0)
      << c.name;
  return out;
}

// Pixel (x, r) takes chroma (x >> sx, r >> sy): odd sizes give the last column and row their
// own chroma sample, the 4:2:0 forms advance chroma after odd rows only.
TEST(Yuv16ToRgb, ChromaPlacementAtOddSizes) {
  // A fixed seed makes a failure repeatable.
  std::mt19937 rng(7);
  for (const PlanarConverter& c : kPlanar) {
    if (!c.row) continue;
    for (int w : {1, 2, 5, 9}) {
      for (int h : {1, 2, 3, 5}) {
        TestImage<uint16_t> img(w, h, c.sx, c.sy);
        // 0x3FF is the right limit for the entries that get here, because those with a reference
        // row are all 10-bit.
        img.Randomize(rng, 0x3FF);
        const TestPlane<uint8_t> got = ConvertImage(c, img, h);
        TestPlane<uint8_t> want(4 * w, h, 4 * w + 8);
        std::vector<uint16_t> u(w), v(w);
        for (int r = 0; r < h; ++r) {
          for (int x = 0; x < w; ++x) {
            // With sx = 1 and w = 5, columns 0 to 4 read samples 0, 0, 1, 1, 2; rows follow the
            // same pattern through sy. With a shift of 0 each pixel has its own sample.
            u[x] = img.u.at(x >> c.sx, r >> c.sy);
            v[x] = img.v.at(x >> c.sx, r >> c.sy);
          }
          // The matrix must be the default one of ConvertImage, or the two results would differ in
          // colour rather than in placement.
          c.row(img.y.row(r), u.data(), v.data(), want.row(r), &kYuvH709Constants, w);
        }
        EXPECT_TRUE(got == want) << c.name << " " << w << "x" << h;
      }
    }
  }
}

TEST(Yuv16ToRgb, NegativeHeightMirrors) {
  std::mt19937 rng(8);
  for (const PlanarConverter& c : kPlanar) {
    // Five rows is odd on purpose. Bottom up, a 4:2:0 image needs chroma rows 2, 1, 1, 0, 0;
    // walking flipped chroma with the usual two-row cadence would give 2, 2, 1, 1, 0 and fail the
    // comparison.
    TestImage<uint16_t> img(7, 5, c.sx, c.sy);
    img.Randomize(rng, (1u << c.bits) - 1);
    const TestPlane<uint8_t> up = ConvertImage(c, img, 5), down = ConvertImage(c, img, -5);
    for (int r = 0; r < 5; ++r) {
      // 28 is 7 pixels of 4 bytes, which leaves the row padding out of the comparison. Row 2 is
      // the middle row and must match itself.
      EXPECT_EQ(memcmp(up.row(r), down.row(4 - r), 28), 0) << c.name << " row " << r;
    }
  }
}

// 10-bit luma is scaled by 64, so limited-range white 940 gives 254 and 1023 gives 255; AR30
// keeps two more bits: 64 -> 1, 940 -> 1017, 1023 -> 1023, alpha always 3.
TEST(Yuv16ToRgb, WorkedValues) {
  const uint16_t luma[4] = {64, 940, 1023, 0};
  // 512 is the midpoint of 10-bit chroma and adds no colour, so blue, green and red come out
  // equal. Two samples serve the four pixels.
  const uint16_t c10[2] = {512, 512};
  uint8_t argb[16], ar30[16];
  ASSERT_EQ(I010ToARGB(luma, 4, c10, 2, c10, 2, argb, 16, 4, 1), 0);
  ASSERT_EQ(I010ToAR30(luma, 4, c10, 2, c10, 2, ar30, 16, 4, 1), 0);
  const uint8_t grey[4] = {0, 254, 255, 0};
  // Each word holds 3 << 30 for alpha and the same 10-bit grey in three fields. For 940 that is
  // 1017 = 0x3F9 at bits 0, 10 and 20, giving 0xFF9FE7F9; its top eight bits, 1017 >> 2 = 254, are
  // the ARGB value.
  const uint32_t words[4] = {0xC0100401u, 0xFF9FE7F9u, 0xFFFFFFFFu, 0xC0000000u};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(argb[4 * i], grey[i]);
    EXPECT_EQ(argb[4 * i + 1], grey[i]);
    EXPECT_EQ(argb[4 * i + 2], grey[i]);
    EXPECT_EQ(argb[4 * i + 3], 255);
    EXPECT_EQ(Word(ar30 + 4 * i), words[i]) << i;
  }
  // The same through P010 (samples in the top bits) and I012 (12-bit samples).
  const uint16_t pluma[4] = {64 << 6, 940 << 6, 1023 << 6, 0};
  // 0x8000 is 512 << 6, the same neutral chroma in the top bits. The four entries are two U, V
  // pairs.
  const uint16_t puv[4] = {0x8000, 0x8000, 0x8000, 0x8000};
  uint8_t p[16];
  // The named I010 calls above take no matrix; matching their bytes here also ties them to
  // kYuvI601Constants.
  ASSERT_EQ(P010ToARGBMatrix(pluma, 4, puv, 4, p, 16, &kYuvI601Constants, 4, 1), 0);
  EXPECT_EQ(memcmp(p, argb, 16), 0);
  ASSERT_EQ(P010ToAR30Matrix(pluma, 4, puv, 4, p, 16, &kYuvI601Constants, 4, 1), 0);
  EXPECT_EQ(memcmp(p, ar30, 16), 0);
  // A saturated colour: luma 512, U 0, V 1020 -> blue 0, green 77, red 255.
  const uint16_t y1[1] = {512}, u1[1] = {0}, v1[1] = {1020};
  // In 8-bit terms this is Y 128, U 0, V 255. By the BT.601 formulas red is about 130 + 203 = 333
  // and blue about 130 - 258 = -128, so both clamp, while green is about 130 - 103 + 50 = 77. The
  // call overwrites the first pixel of argb, so it has to follow the comparisons that use argb.
  ASSERT_EQ(I410ToARGBMatrix(y1, 1, u1, 1, v1, 1, argb, 4, &kYuvI601Constants, 1, 1), 0);
  EXPECT_EQ(argb[0], 0);
  EXPECT_EQ(argb[1], 77);
  EXPECT_EQ(argb[2], 255);
}

// Each ABGR (AB30) wrapper equals its ARGB (AR30) twin with red and blue exchanged.
TEST(Yuv16ToRgb, TwinsExchangeRedAndBlue) {
  struct Pair {
    const char* name;
    PlanarNamed argb, abgr;
    // Selects the field layout for the exchange: 10-bit fields when true, bytes when false.
    bool ar30;
    int sy;
  };
  const Pair pairs[] = {
      {"I010", I010ToARGB, I010ToABGR, false, 1}, {"H010", H010ToARGB, H010ToABGR, false, 1},
      {"U010", U010ToARGB, U010ToABGR, false, 1}, {"I210", I210ToARGB, I210ToABGR, false, 0},
      {"H210", H210ToARGB, H210ToABGR, false, 0}, {"U210", U210ToARGB, U210ToABGR, false, 0},
      {"I010_30", I010ToAR30, I010ToAB30, true, 1}, {"H010_30", H010ToAR30, H010ToAB30, true, 1},
      {"U010_30", U010ToAR30, U010ToAB30, true, 1}, {"I210_30", I210ToAR30, I210ToAB30, true, 0},
      {"H210_30", H210ToAR30, H210ToAB30, true, 0}, {"U210_30", U210ToAR30, U210ToAB30, true, 0},
  };
  std::mt19937 rng(9);
  // 19 is 16 + 3 and 5 is odd, so there are columns beyond a block of 16 and a last row with its
  // own 4:2:0 chroma.
  const int w = 19, h = 5;
  for (const Pair& p : pairs) {
    TestImage<uint16_t> img(w, h, 1, p.sy);
    img.Randomize(rng, 0x3FF);
    std::vector<uint8_t> a(4 * w * h), b(4 * w * h);
    ASSERT_EQ(p.argb(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                     img.v.stride, a.data(), 4 * w, w, h),
              0);
    ASSERT_EQ(p.abgr(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                     img.v.stride, b.data(), 4 * w, w, h),
              0);
    for (int i = 0; i < w * h; ++i) {
      const uint32_t x = Word(&a[4 * i]), y = Word(&b[4 * i]);
      // Red and blue trade places while green and alpha are masked through. In AR30 the fields are
      // bits 0-9 and 20-29, so 0xC0000001 becomes 0xC0100000; in ARGB they are bytes 0 and 2, so
      // 0xFF112233 becomes 0xFF332211.
      const uint32_t swapped =
          p.ar30 ? ((x & 0x3FF) << 20 | (x & 0xFFC00) | (x >> 20 & 0x3FF) | (x & 0xC0000000u))
                 : ((x & 0xFF) << 16 | (x & 0xFF00FF00u) | (x >> 16 & 0xFF));
      ASSERT_EQ(y, swapped) << p.name << " pixel " << i;
    }
  }
}

// The same picture as 12-bit samples (10-bit x 4), as P samples (10-bit x 64, with noise in
// the ignored low byte of chroma) and as I010 gives the same bytes.
TEST(Yuv16ToRgb, DepthAndStorageIdentities) {
  std::mt19937 rng(10);
  const int w = 13, h = 7;
  for (int sy : {1, 0}) {
    TestImage<uint16_t> i10(w, h, 1, sy);
    i10.Randomize(rng, 0x3FF);
    TestImage<uint16_t> i12 = i10;
    // The largest sample becomes 1023 * 4 = 4092, still within 12 bits. Only the copy is scaled;
    // i10 stays as it was for the reference conversion.
    for (auto* p : {&i12.y, &i12.u, &i12.v}) {
      for (auto& s : p->data) s = static_cast<uint16_t>(s * 4);
    }
    // Width 13 gives 7 chroma columns. The row count is taken from the image, so the same code
    // serves both values of sy.
    const int cw = (w + 1) / 2, ch = i10.u.rows;
    std::vector<uint16_t> py(w * h), puv(2 * cw * ch);
    for (int r = 0; r < h; ++r) {
      // Luma keeps zeros in its low six bits, unlike chroma below; 1023 << 6 = 65472 still fits in
      // 16 bits.
      for (int x = 0; x < w; ++x) py[r * w + x] = static_cast<uint16_t>(i10.y.at(x, r) << 6);
    }
    for (int r = 0; r < ch; ++r) {
      for (int x = 0; x < cw; ++x) {
        // U goes to even positions and V to odd ones. The noise fills the six bits below the
        // 10-bit sample, so a converter that let them affect the result would no longer match
        // I010.
        puv[2 * (r * cw + x)] = static_cast<uint16_t>(i10.u.at(x, r) << 6 | (rng() & 0x3F));
        puv[2 * (r * cw + x) + 1] = static_cast<uint16_t>(i10.v.at(x, r) << 6 | (rng() & 0x3F));
      }
    }
    for (bool ar30 : {false, true}) {
      // sy picks the 4:2:0 or 4:2:2 function and ar30 the output format, so both converters read
      // the same picture in the same layout.
      const PlanarMatrix i10fn = sy ? (ar30 ? I010ToAR30Matrix : I010ToARGBMatrix)
                                    : (ar30 ? I210ToAR30Matrix : I210ToARGBMatrix);
      const BiplanarMatrix pfn = sy ? (ar30 ? P010ToAR30Matrix : P010ToARGBMatrix)
                                    : (ar30 ? P210ToAR30Matrix : P210ToARGBMatrix);
      std::vector<uint8_t> want(4 * w * h), got(4 * w * h);
      ASSERT_EQ(i10fn(i10.y.row(0), i10.y.stride, i10.u.row(0), i10.u.stride, i10.v.row(0),
                      i10.v.stride, want.data(), 4 * w, &kYuv2020Constants, w, h),
                0);
      ASSERT_EQ(pfn(py.data(), w, puv.data(), 2 * cw, got.data(), 4 * w, &kYuv2020Constants, w,
                    h),
                0);
      EXPECT_EQ(got, want) << "P vs I, 4:2:" << (sy ? 0 : 2) << " ar30 " << ar30;
      // I012 is a 4:2:0 format, so it can share the picture only when sy is 1. It reuses got,
      // which is why the P comparison comes first.
      if (sy) {
        const PlanarMatrix i12fn = ar30 ? I012ToAR30Matrix : I012ToARGBMatrix;
        ASSERT_EQ(i12fn(i12.y.row(0), i12.y.stride, i12.u.row(0), i12.u.stride, i12.v.row(0),
                        i12.v.stride, got.data(), 4 * w, &kYuv2020Constants, w, h),
                  0);
        EXPECT_EQ(got, want) << "I012 vs I010, ar30 " << ar30;
      }
    }
  }
}

// Every refusal returns -1 before writing: null planes or matrix, width <= 0, height 0.
TEST(Yuv16ToRgb, RefusalsWriteNothing) {
  const uint16_t src[64] = {512};
  // The fill pattern marks untouched bytes. A 4 x 2 conversion at stride 16 would write 32 bytes,
  // well inside the 256, so a mistaken write would show up in the final loop.
  std::vector<uint8_t> dst(256, 0xA5);
  const YuvMatrixConstants* m = &kYuvI601Constants;
  for (const PlanarConverter& c : kPlanar) {
    const uint16_t* s = src;
    struct Args {
      const uint16_t *y, *u, *v;
      uint8_t* d;
      const YuvMatrixConstants* m;
      int w, h;
    };
    // Each entry spoils exactly one argument and leaves the others valid, so a refusal can be
    // traced to that argument. Width is tried at 0 and -4, but height only at 0, because a
    // negative height is a valid request to flip.
    const Args bad[] = {{nullptr, s, s, dst.data(), m, 4, 2}, {s, nullptr, s, dst.data(), m, 4, 2},
                        {s, s, nullptr, dst.data(), m, 4, 2}, {s, s, s, nullptr, m, 4, 2},
                        {s, s, s, dst.data(), nullptr, 4, 2}, {s, s, s, dst.data(), m, 0, 2},
                        {s, s, s, dst.data(), m, -4, 2},      {s, s, s, dst.data(), m, 4, 0}};
    for (const Args& a : bad) {
      EXPECT_EQ(c.fn(a.y, 4, a.u, 2, a.v, 2, a.d, 16, a.m, a.w, a.h), -1) << c.name;
    }
  }
  const BiplanarMatrix bi[] = {P010ToARGBMatrix, P210ToARGBMatrix, P010ToAR30Matrix,
                               P210ToAR30Matrix};
  for (BiplanarMatrix f : bi) {
    EXPECT_EQ(f(nullptr, 4, src, 4, dst.data(), 16, m, 4, 2), -1);
    EXPECT_EQ(f(src, 4, nullptr, 4, dst.data(), 16, m, 4, 2), -1);
    EXPECT_EQ(f(src, 4, src, 4, nullptr, 16, m, 4, 2), -1);
    EXPECT_EQ(f(src, 4, src, 4, dst.data(), 16, nullptr, 4, 2), -1);
    EXPECT_EQ(f(src, 4, src, 4, dst.data(), 16, m, 0, 2), -1);
    EXPECT_EQ(f(src, 4, src, 4, dst.data(), 16, m, 4, 0), -1);
  }
  // Named wrappers have no matrix argument to spoil, so one is tried with a null V plane and
  // another with a null U plane.
  EXPECT_EQ(I010ToARGB(src, 4, src, 2, nullptr, 2, dst.data(), 16, 4, 2), -1);
  EXPECT_EQ(U210ToAB30(src, 4, nullptr, 2, src, 2, dst.data(), 16, 4, 2), -1);
  // One pass at the end covers all the refused calls above, since they share dst.
  for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
}

}  // namespace
}  // namespace tarvex_test
