// ARGB pixel effects: worked values, the mended edge cases, rectangles and refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <math.h>
#include <string.h>

#include <functional>
#include <vector>

#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

// Filler for destination bytes that a call must leave alone. A stray write shows up as a byte that
// no longer equals this value.
constexpr uint8_t kCanary = 0xA5;

// One ARGB pixel (B, G, R, A) through a source-to-destination effect.
using Pixel = std::vector<uint8_t>;

// Runs a test body once per CPU feature mask, so the same expected bytes are demanded of whichever
// row kernels that mask selects. The mask outlives a call, so TearDown puts it back to -1;
// otherwise a later test would run under the narrowed one.
class EffectsTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { MaskCpuFlags(GetParam()); }
  void TearDown() override { MaskCpuFlags(-1); }
};

// Rows of 8 identical pixels, so the x86 kernels (steps up to 8) see them too.
std::vector<uint8_t> Repeat(const Pixel& p, int n = 8) {
  // Eight pixels of 4 bytes make a 32-byte row, which is where the stride of 32 in the calls below
  // comes from. A different n would need the strides changed with it.
  std::vector<uint8_t> row;
  for (int i = 0; i < n; ++i) row.insert(row.end(), p.begin(), p.end());
  return row;
}
// Looks at the first pixel alone; tests that must vouch for the whole row compare against Repeat
// instead.
Pixel First(const std::vector<uint8_t>& row) { return Pixel(row.begin(), row.begin() + 4); }

// Alpha goes through the same arithmetic as the colours. Products are cut, not rounded, and land a
// little under a * b / 255: 255 * 255 gives 254, 128 * 255 gives 127 and 200 * 100 gives 78. Sums
// stop at 255 (200 + 100) and differences stop at 0 (10 - 20), so neither may wrap.
TEST_P(EffectsTest, ArithmeticWorkedValues) {
  struct Case {
    Pixel a, b, product, sum, difference;
  } cases[] = {
      {{255, 128, 7, 255}, {255, 255, 0, 255}, {254, 127, 0, 254}, {255, 255, 7, 255},
       {0, 0, 7, 0}},
      {{10, 200, 100, 0}, {20, 100, 1, 9}, {0, 78, 0, 0}, {30, 255, 101, 9}, {0, 100, 99, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> a = Repeat(c.a), b = Repeat(c.b);
    std::vector<uint8_t> out(a.size());
    ASSERT_EQ(ARGBMultiply(a.data(), 32, b.data(), 32, out.data(), 32, 8, 1), 0);
    EXPECT_EQ(out, Repeat(c.product));
    ASSERT_EQ(ARGBAdd(a.data(), 32, b.data(), 32, out.data(), 32, 8, 1), 0);
    EXPECT_EQ(out, Repeat(c.sum));
    ASSERT_EQ(ARGBSubtract(a.data(), 32, b.data(), 32, out.data(), 32, 8, 1), 0);
    EXPECT_EQ(out, Repeat(c.difference));
  }
}

// The grey values follow (29 B + 150 G + 77 R + 128) >> 8. Pure red gives (77 * 255 + 128) >> 8 =
// 77 and pure green (150 * 255 + 128) >> 8 = 149. The weights add up to 256, which is why white
// stays exactly 255.
TEST_P(EffectsTest, GreySepiaAndMatrixWorkedValues) {
  struct Case {
    Pixel in, grey;
  } greys[] = {{{255, 255, 255, 9}, {255, 255, 255, 9}},
               {{0, 0, 255, 1}, {77, 77, 77, 1}},
               {{0, 255, 0, 2}, {149, 149, 149, 2}}};
  for (const Case& c : greys) {
    // ARGBGrayTo has to run first: it reads img, which the in-place ARGBGray then overwrites with
    // its own result.
    std::vector<uint8_t> img = Repeat(c.in), out(img.size());
    ASSERT_EQ(ARGBGrayTo(img.data(), 32, out.data(), 32, 8, 1), 0);
    EXPECT_EQ(out, Repeat(c.grey));
    ASSERT_EQ(ARGBGray(img.data(), 32, 0, 0, 8, 1), 0);
    EXPECT_EQ(img, Repeat(c.grey));
  }
  // White comes out with blue lowered to 239 while green and red sit at 255. The alpha of 200
  // differs from all of these, so a kernel that tinted alpha would be caught.
  std::vector<uint8_t> white = Repeat({255, 255, 255, 200});
  ASSERT_EQ(ARGBSepia(white.data(), 32, 0, 0, 8, 1), 0);
  EXPECT_EQ(white, Repeat({239, 255, 255, 200}));

  // Four weights per output channel, in the order B, G, R, A, with 64 standing for 1.0. The
  // diagonal of 64s therefore has to return the input unchanged, alpha included.
  const int8_t identity[16] = {64, 0, 0, 0, 0, 64, 0, 0, 0, 0, 64, 0, 0, 0, 0, 64};
  const std::vector<uint8_t> in = Repeat({1, 128, 254, 77});
  std::vector<uint8_t> out(in.size());
  ASSERT_EQ(ARGBColorMatrix(in.data(), 32, out.data(), 32, identity, 8, 1), 0);
  EXPECT_EQ(out, in);
  // 127 / 64 of 128 is 254; of 129 it passes 255 and saturates. Negative sums clamp to 0.
  const int8_t strong[16] = {127, 0, 0, 0, 127, 0, 0, 0, -128, 0, 0, 0, 0, 0, 0, 64};
  // Blue feeds three outputs. For 128, blue and green get 128 * 127 / 64 = 254 and red gets 128 *
  // -128 / 64 = -256, clamped to 0. For 255 the sum is 506 before the clamp to 255. The last row
  // of the matrix carries alpha 3 through.
  for (int b : {128, 129, 255}) {
    const std::vector<uint8_t> src = Repeat({static_cast<uint8_t>(b), 0, 0, 3});
    ASSERT_EQ(ARGBColorMatrix(src.data(), 32, out.data(), 32, strong, 8, 1), 0);
    const uint8_t want = b == 128 ? 254 : 255;
    EXPECT_EQ(First(out), (Pixel{want, want, 0, 3})) << b;
  }
  // Weights are halved toward zero: -3 becomes -1 (62), not -2 (61).
  const int8_t rgb[12] = {126, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Here 128 stands for 1.0, because the weights are halved before use: 126 becomes 63 and -3
  // becomes -1, so blue is (64 * 63 - 64) / 64 = 62. The green input of 9 has weight 0. The matrix
  // has three rows and none for alpha, which must stay 17.
  std::vector<uint8_t> img = Repeat({64, 9, 64, 17});
  ASSERT_EQ(RGBColorMatrix(img.data(), 32, rgb, 0, 0, 8, 1), 0);
  EXPECT_EQ(First(img), (Pixel{62, 0, 0, 17}));
}

TEST_P(EffectsTest, TablesQuantizeAndShade) {
  // Quantize to 8 levels: 0..7 -> 4, 248..255 -> 252; alpha kept.
  for (int v : {0, 7, 248, 255}) {
    // The tested value is put in alpha as well as blue, so that quantizing alpha by mistake would
    // change it to 4 or 252.
    std::vector<uint8_t> img = Repeat({static_cast<uint8_t>(v), 0, 0, static_cast<uint8_t>(v)});
    // The steps are v * 8192 >> 16, which is v / 8, then times 8, plus 4. So 7 gives 0 and then 4,
    // and 255 gives 31 and then 31 * 8 + 4 = 252. The two zero channels become the bare offset, 4.
    ASSERT_EQ(ARGBQuantize(img.data(), 32, 8192, 8, 4, 0, 0, 8, 1), 0);
    EXPECT_EQ(First(img), (Pixel{static_cast<uint8_t>(v < 8 ? 4 : 252), 4, 4,
                                 static_cast<uint8_t>(v)}));
  }
  // A scale far past 16 bits, whose products pass int: 200 * (2^30 + 12345) >> 16 is 3276837,
  // and 5 + 3 * 3276837 = 9830516 keeps 116 in its low byte; 1 gives 5 + 3 * 16384 -> 5.
  std::vector<uint8_t> big = Repeat({200, 1, 0, 0});
  ASSERT_EQ(ARGBQuantize(big.data(), 32, (1 << 30) + 12345, 3, 5, 0, 0, 8, 1), 0);
  EXPECT_EQ(First(big), (Pixel{116, 5, 5, 0}));

  // Shade: all bits set keeps the pixel; half weights halve it.
  const std::vector<uint8_t> src = Repeat({255, 100, 1, 200});
  std::vector<uint8_t> out(src.size());
  ASSERT_EQ(ARGBShade(src.data(), 32, out.data(), 32, 8, 1, 0xFFFFFFFFu), 0);
  EXPECT_EQ(out, src);
  // A weight byte of 0x80 acts as 128 / 255, slightly more than one half, with the fraction cut:
  // 255 becomes 128 and not 127, 100 becomes 50, 200 becomes 100 and 1 drops to 0.
  ASSERT_EQ(ARGBShade(src.data(), 32, out.data(), 32, 8, 1, 0x80808080u), 0);
  EXPECT_EQ(First(out), (Pixel{128, 50, 0, 100}));

  // Colour tables: entry v holds the replacement of channel k at byte k.
  std::vector<uint8_t> table(1024);
  // Byte k of entry v is 255 - v + k, so reading the wrong channel's column is off by at least
  // one. For example green 10 gives 255 - 10 + 1 = 246 and red 20 gives 255 - 20 + 2 = 237.
  for (int i = 0; i < 1024; ++i) table[i] = static_cast<uint8_t>(255 - i / 4 + i % 4);
  std::vector<uint8_t> img = Repeat({0, 10, 20, 30});
  ASSERT_EQ(RGBColorTable(img.data(), 32, table.data(), 0, 0, 8, 1), 0);
  EXPECT_EQ(First(img), (Pixel{255, 246, 237, 30}));
  // Works on the output of the call above, so the colours pass through the table twice and come
  // back: 246 gives 255 - 246 + 1 = 10. Alpha, which RGBColorTable left at 30, is looked up this
  // time: 255 - 30 + 3 = 228.
  ASSERT_EQ(ARGBColorTable(img.data(), 32, table.data(), 0, 0, 8, 1), 0);
  EXPECT_EQ(First(img), (Pixel{0, 10, 20, 228}));

  // Luma tables: black reads sub-table 0, white the one at 0x7F00.
  std::vector<uint8_t> luma(32768);
  // 128 sub-tables of 256 bytes, each filled with its own number. The output byte thus tells which
  // sub-table was chosen, whatever the channel value used inside it.
  for (int i = 0; i < 32768; ++i) luma[i] = static_cast<uint8_t>(i >> 8);
  for (uint8_t v : {0, 255}) {
    const std::vector<uint8_t> in = Repeat({v, v, v, 42});
    ASSERT_EQ(ARGBLumaColorTable(in.data(), 32, out.data(), 32, luma.data(), 8, 1), 0);
    const uint8_t sub = v == 0 ? 0 : 0x7F;
    EXPECT_EQ(First(out), (Pixel{sub, sub, sub, 42}));
  }
}

TEST_P(EffectsTest, PolynomialClampsNaNAndOverflow) {
  // B: NaN constant -> 0; G: cube of 1e38 -> 255; R: -1e38 -> 0; A: v exactly.
  const float poly[16] = {NAN, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1e38f, -1e38f, 0};
  // The coefficients lie in groups of four (B, G, R, A): constants, then the factors of v, v^2 and
  // v^3. Green computes 60^3 * 1e38, which overflows float to infinity and must still end at 255;
  // red is the same with the sign reversed. Alpha has the single linear factor 1.
  const std::vector<uint8_t> in = Repeat({50, 60, 70, 80});
  std::vector<uint8_t> out(in.size());
  ASSERT_EQ(ARGBPolynomial(in.data(), 32, out.data(), 32, poly, 8, 1), 0);
  EXPECT_EQ(out, Repeat({0, 255, 0, 80}));
  // 10 + 0.5 v + 0.01 v^2 at v = 100: 160 (exact in every evaluation order).
  const float quadratic[16] = {10, 10, 10, 10, 0.5f, 0.5f, 0.5f, 0.5f,
                               0.015625f, 0, 0, 0, 0, 0, 0, 0};
  // The v^2 factor, 0.015625, is set for blue alone. Blue is 10 + 50 + 156.25 = 216.25, cut to
  // 216; the other channels, alpha included, stop at 10 + 50 = 60. The factors are exact binary
  // fractions, so the order of the additions can't change the result.
  const std::vector<uint8_t> hundred = Repeat({100, 100, 100, 100});
  ASSERT_EQ(ARGBPolynomial(hundred.data(), 32, out.data(), 32, quadratic, 8, 1), 0);
  EXPECT_EQ(First(out), (Pixel{216, 60, 60, 60}));
}

TEST_P(EffectsTest, ShufflesAndFixedSwaps) {
  const std::vector<uint8_t> in = Repeat({1, 2, 3, 4});
  std::vector<uint8_t> out(in.size());
  struct Swap {
    // These conversions share one signature, so a table can drive them. Reversing four bytes, or
    // exchanging the first and third, undoes itself, which is why both directions of a pair expect
    // the same bytes. RGBAToARGB is a rotation: the first byte moves to the end.
    int (*fn)(const uint8_t*, int, uint8_t*, int, int, int);
    Pixel want;
  } swaps[] = {{BGRAToARGB, {4, 3, 2, 1}}, {ARGBToBGRA, {4, 3, 2, 1}},
               {ABGRToARGB, {3, 2, 1, 4}}, {ARGBToABGR, {3, 2, 1, 4}},
               {RGBAToARGB, {2, 3, 4, 1}}};
  for (const Swap& s : swaps) {
    ASSERT_EQ(s.fn(in.data(), 32, out.data(), 32, 8, 1), 0);
    EXPECT_EQ(out, Repeat(s.want));
  }
  // Two pixels of four 16-bit samples. The first has equal high and low bytes, so it can't reveal
  // bytes swapped inside a sample; the small values 5 to 8 in the second can.
  const uint16_t ar64[8] = {0x1111, 0x2222, 0x3333, 0x4444, 5, 6, 7, 8};
  uint16_t ab64[8];
  ASSERT_EQ(AR64ToAB64(ar64, 8, ab64, 8, 2, 1), 0);
  const uint16_t want64[8] = {0x3333, 0x2222, 0x1111, 0x4444, 7, 6, 5, 8};
  EXPECT_EQ(memcmp(ab64, want64, 16), 0);
}

// Every driver under the reference mask, SSE2 and SSSE3, and everything.
INSTANTIATE_TEST_SUITE_P(Masks, EffectsTest,
                         ::testing::Values(kFeatureReady,
                                           kFeatureReady | kFeatureX86 | kFeatureSse2,
                                           kFeatureReady | kFeatureX86 | kFeatureSse2 |
                                               kFeatureSsse3,
                                           -1));

// The reference shuffles read each entry within its own pixel: a last pixel at the end of its
// buffer never reads past it, whatever the mask's high entries are.
TEST(ShuffleReference, EntriesStayWithinThePixel) {
  std::vector<uint8_t> px = {1, 2, 3, 4};
  // For one pixel the first four entries matter. Taken modulo 4, 7 6 5 4 becomes 3 2 1 0 and
  // reverses the pixel; taken literally, they would index beyond the 4 bytes of px.
  const uint8_t high[16] = {7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0};
  uint8_t out[4];
  ARGBShuffleRow_C(px.data(), out, high, 1);
  EXPECT_EQ(Pixel(out, out + 4), (Pixel{4, 3, 2, 1}));
  std::vector<uint8_t> ar64 = {1, 0, 2, 0, 3, 0, 4, 0};
  // The entries are byte positions within an 8-byte pixel, taken modulo 8: 12 13 10 11 8 9 14 15
  // becomes 4 5 2 3 0 1 6 7. That exchanges the first and third samples and keeps each sample's
  // two bytes in order.
  const uint8_t swap_high[16] = {12, 13, 10, 11, 8, 9, 14, 15, 4, 5, 2, 3, 0, 1, 6, 7};
  uint8_t out64[8];
  AR64ShuffleRow_C(ar64.data(), out64, swap_high, 1);
  EXPECT_EQ(std::vector<uint8_t>(out64, out64 + 8), (std::vector<uint8_t>{3, 0, 2, 0, 1, 0, 4, 0}));
}

// Each sample is multiplied by scale and stored as a 16-bit half float, with surplus mantissa bits
// cut. For 1023, which is 1.998 * 2^9, the biased exponent is 24 and the mantissa 1022, together
// 0x63FE.
TEST(HalfFloat, WorkedValuesAndSaturation) {
  struct Case {
    float scale;
    uint16_t in, want;
  } cases[] = {{1.0f, 1, 0x3C00},           {1.0f, 2, 0x4000},
               {1.0f, 1023, 0x63FE},        {1.0f / 65535.0f, 65535, 0x3C00},
               {1.0f / 65535.0f, 1023, 0x23FE}, {1.0f, 0, 0},
               // Past the half range and negative: 0x7FFF, never the sign bit.
               {65536.0f, 65535, 0x7FFF},    {-1.0f, 1, 0x7FFF}};
  for (int mask : {static_cast<int>(kFeatureReady), -1}) {
    MaskCpuFlags(mask);
    for (const Case& c : cases) {
      // 17 samples leave one over after groups of 8 or 16, so a vector kernel's tail has to agree
      // with its main loop.
      std::vector<uint16_t> src(17, c.in), dst(17, 0);
      // Strides are in bytes although the pointers are to 16-bit samples: 17 * 2 = 34.
      ASSERT_EQ(HalfFloatPlane(src.data(), 34, dst.data(), 34, c.scale, 17, 1), 0);
      EXPECT_EQ(dst, std::vector<uint16_t>(17, c.want)) << c.scale << " " << c.in << " mask " << mask;
    }
  }
  MaskCpuFlags(-1);
  // Odd byte strides are used rounded down: 2 x 3 samples in rows 7 bytes apart are 6 apart.
  const uint16_t src[6] = {1, 1, 1, 2, 2, 2};
  // Two rows of 3 fill six samples; the seventh is a guard that must keep 0xA5A5.
  uint16_t dst[7];
  for (uint16_t& d : dst) d = 0xA5A5;
  ASSERT_EQ(HalfFloatPlane(src, 7, dst, 7, 1.0f, 3, 2), 0);
  const uint16_t want[7] = {0x3C00, 0x3C00, 0x3C00, 0x4000, 0x4000, 0x4000, 0xA5A5};
  EXPECT_EQ(memcmp(dst, want, sizeof(want)), 0);
}

TEST(ByteToFloat, ScalesEachByte) {
  const uint8_t src[3] = {0, 2, 255};
  // The fourth float lies past the width of 3 and must keep its 9. Halves of bytes are exact in
  // float, so the results can be compared with plain equality.
  float dst[4] = {9, 9, 9, 9};
  ASSERT_EQ(ByteToFloat(src, dst, 0.5f, 3), 0);
  EXPECT_EQ(dst[0], 0.0f);
  EXPECT_EQ(dst[1], 1.0f);
  EXPECT_EQ(dst[2], 127.5f);
  EXPECT_EQ(dst[3], 9.0f);
  EXPECT_EQ(ByteToFloat(src, dst, 0.5f, 0), -1);
  EXPECT_EQ(ByteToFloat(nullptr, dst, 0.5f, 3), -1);
  EXPECT_EQ(ByteToFloat(src, nullptr, 0.5f, 3), -1);
}

TEST(Interpolate, FullWeightCopiesTheSecondPlaneAndChromaFlips) {
  // Two rows of 20 bytes, with both ramps staying inside 0 to 255. ARGBInterpolate sees the same
  // bytes as 5 pixels a row.
  std::vector<uint8_t> a(40), b(40), out(40);
  for (int i = 0; i < 40; ++i) {
    a[i] = static_cast<uint8_t>(i * 5);
    b[i] = static_cast<uint8_t>(255 - i * 3);
  }
  for (int mask : {static_cast<int>(kFeatureReady), -1}) {
    MaskCpuFlags(mask);
    // The last argument weighs the second plane out of 256: 256 must give b exactly, 0 must give a
    // exactly, and 128 the average with halves rounded up. At i = 1 that is (5 + 252 + 1) / 2 =
    // 129.
    ASSERT_EQ(InterpolatePlane(a.data(), 20, b.data(), 20, out.data(), 20, 20, 2, 256), 0);
    EXPECT_EQ(out, b);
    ASSERT_EQ(InterpolatePlane(a.data(), 20, b.data(), 20, out.data(), 20, 20, 2, 0), 0);
    EXPECT_EQ(out, a);
    ASSERT_EQ(ARGBInterpolate(a.data(), 20, b.data(), 20, out.data(), 20, 5, 2, 128), 0);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(out[i], (a[i] + b[i] + 1) / 2) << i;
  }
  MaskCpuFlags(-1);

  // Height -5 blends 5 luma rows and 3 chroma rows, each written bottom-up.
  const int w = 4, rows = 5;
  std::vector<uint8_t> y0(w * rows), y1(w * rows, 0), u0(2 * 3), u1(2 * 3, 0), oy(w * rows),
      ou(2 * 3 + 2, kCanary), ov(2 * 3 + 2, kCanary);
  // Source luma rows hold 10, 20, 30, 40, 50 and the second image is zero, so the blend is half
  // the first image. Flipped, output row 0 comes from the row of 50: (50 + 1) / 2 = 25. Chroma
  // rows hold 10, 110, 210, so the first one out is 105.
  for (int i = 0; i < w * rows; ++i) y0[i] = static_cast<uint8_t>(10 * (i / w) + 10);
  for (int i = 0; i < 6; ++i) u0[i] = static_cast<uint8_t>(100 * (i / 2) + 10);
  ASSERT_EQ(I420Interpolate(y0.data(), w, u0.data(), 2, u0.data(), 2, y1.data(), w, u1.data(), 2,
                            u1.data(), 2, oy.data(), w, ou.data(), 2, ov.data(), 2, w, -rows, 128),
            0);
  for (int r = 0; r < rows; ++r) EXPECT_EQ(oy[r * w], (10 * (rows - r) + 1) / 2) << r;
  for (int r = 0; r < 3; ++r) EXPECT_EQ(ou[r * 2], (100 * (2 - r) + 10 + 1) / 2) << r;
  // The chroma buffers have two spare bytes after their 3 rows of 2. Writing a fourth row would
  // overwrite them.
  EXPECT_EQ(ou[6], kCanary);
  EXPECT_EQ(ov[7], kCanary);
}

TEST(Rectangles, TouchOnlyTheirPixels) {
  // A 3 x 2 rectangle at (1, 2) of a 5 x 4 image with 4 bytes of padding per row.
  const int stride = 5 * 4 + 4;
  std::vector<uint8_t> img(stride * 4);
  for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(i * 37);
  const std::vector<uint8_t> before = img;
  ASSERT_EQ(ARGBGray(img.data(), stride, 1, 2, 3, 2), 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < stride; ++x) {
      // Coordinates here are bytes: pixels 1 to 3 occupy bytes 4 to 15. Row padding, at bytes 20
      // to 23, counts as outside.
      const bool inside = y >= 2 && x >= 4 && x < 16;
      const size_t i = static_cast<size_t>(y) * stride + x;
      if (!inside) {
        ASSERT_EQ(img[i], before[i]) << "byte " << x << " of row " << y;
      } else if (x % 4 == 3) {
        ASSERT_EQ(img[i], before[i]) << "alpha at byte " << x << " of row " << y;
      } else {
        // Steps back to the blue byte of this pixel, in the saved copy, because img already holds
        // the grey result.
        const uint8_t* p = before.data() + i - x % 4;
        ASSERT_EQ(img[i], (29 * p[0] + 150 * p[1] + 77 * p[2] + 128) >> 8);
      }
    }
  }
}

// Each refusal returns -1 before writing a byte.
struct Refusal {
  const char* name;
  std::function<int(uint8_t* image, uint8_t* other, uint8_t* dst)> call;
};

TEST(EffectsRefusals, ReturnMinusOneAndWriteNothing) {
  // These arrays are static so that the lambdas below can name them without a capture. The helper
  // u16 is a local, so the lambdas that use it capture a copy.
  static const int8_t matrix[16] = {64};
  static const uint8_t table[32768] = {0};
  static const float poly[16] = {0};
  static const uint8_t mask[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
  auto u16 = [](uint8_t* p) { return reinterpret_cast<uint16_t*>(p); };
  // Some entries guard the arithmetic on sizes: INT_MIN can't be negated in an int, and a width of
  // INT_MAX / 4 + 1 = 536870912 pixels needs 2147483648 bytes, one more than INT_MAX.
  const Refusal refusals[] = {
      {"ARGBMultiply null", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBMultiply(a, 32, nullptr, 32, d, 32, 8, 2); }},
      {"ARGBAdd height 0", [](uint8_t* a, uint8_t* b, uint8_t* d) { return ARGBAdd(a, 32, b, 32, d, 32, 8, 0); }},
      {"ARGBSubtract width 0", [](uint8_t* a, uint8_t* b, uint8_t* d) { return ARGBSubtract(a, 32, b, 32, d, 32, 0, 2); }},
      {"ARGBGrayTo null", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBGrayTo(nullptr, 32, d, 32, 8, 2); }},
      {"ARGBGray x < 0", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBGray(d, 32, -1, 0, 4, 2); }},
      {"ARGBGray height < 0", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBGray(d, 32, 0, 0, 4, -2); }},
      {"ARGBSepia y < 0", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBSepia(d, 32, 0, -1, 4, 2); }},
      {"ARGBColorMatrix null matrix", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBColorMatrix(a, 32, d, 32, nullptr, 8, 2); }},
      {"RGBColorMatrix null matrix", [](uint8_t*, uint8_t*, uint8_t* d) { return RGBColorMatrix(d, 32, nullptr, 0, 0, 8, 2); }},
      {"RGBColorMatrix height 0", [](uint8_t*, uint8_t*, uint8_t* d) { return RGBColorMatrix(d, 32, matrix, 0, 0, 8, 0); }},
      {"ARGBColorTable null table", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBColorTable(d, 32, nullptr, 0, 0, 8, 2); }},
      {"RGBColorTable width 0", [](uint8_t*, uint8_t*, uint8_t* d) { return RGBColorTable(d, 32, table, 0, 0, 0, 2); }},
      {"ARGBQuantize size 0", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBQuantize(d, 32, 8192, 0, 4, 0, 0, 8, 2); }},
      {"ARGBQuantize size 256", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBQuantize(d, 32, 8192, 256, 4, 0, 0, 8, 2); }},
      {"ARGBShade value 0", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBShade(a, 32, d, 32, 8, 2, 0); }},
      {"ARGBLumaColorTable null table", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBLumaColorTable(a, 32, d, 32, nullptr, 8, 2); }},
      {"ARGBPolynomial null", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBPolynomial(a, 32, d, 32, nullptr, 8, 2); }},
      {"ARGBPolynomial height INT_MIN", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBPolynomial(a, 32, d, 32, poly, 8, INT_MIN); }},
      {"ARGBShuffle null shuffler", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBShuffle(a, 32, d, 32, nullptr, 8, 2); }},
      {"ARGBShuffle null source", [](uint8_t*, uint8_t*, uint8_t* d) { return ARGBShuffle(nullptr, 32, d, 32, mask, 8, 2); }},
      {"AR64Shuffle null shuffler", [u16](uint8_t* a, uint8_t*, uint8_t* d) { return AR64Shuffle(u16(a), 16, u16(d), 16, nullptr, 4, 2); }},
      {"ARGBToABGR width 0", [](uint8_t* a, uint8_t*, uint8_t* d) { return ARGBToABGR(a, 32, d, 32, 0, 2); }},
      {"AR64ToAB64 null", [u16](uint8_t*, uint8_t*, uint8_t* d) { return AR64ToAB64(nullptr, 16, u16(d), 16, 4, 2); }},
      {"InterpolatePlane null", [](uint8_t* a, uint8_t*, uint8_t* d) { return InterpolatePlane(a, 32, nullptr, 32, d, 32, 32, 2, 128); }},
      {"ARGBInterpolate height 0", [](uint8_t* a, uint8_t* b, uint8_t* d) { return ARGBInterpolate(a, 32, b, 32, d, 32, 8, 0, 128); }},
      {"ARGBInterpolate too wide", [](uint8_t* a, uint8_t* b, uint8_t* d) { return ARGBInterpolate(a, 32, b, 32, d, 32, INT_MAX / 4 + 1, 1, 128); }},
      {"I420Interpolate null V", [](uint8_t* a, uint8_t* b, uint8_t* d) {
         // The three output planes share dst: luma in bytes 0 to 15, U from 16 and V from 24. The
         // single canary check therefore covers them together.
         return I420Interpolate(a, 8, a, 4, a, 4, b, 8, b, 4, nullptr, 4, d, 8, d + 16, 4, d + 24, 4, 8, 2, 128); }},
      {"HalfFloatPlane width 0", [u16](uint8_t* a, uint8_t*, uint8_t* d) { return HalfFloatPlane(u16(a), 32, u16(d), 32, 1.0f, 0, 2); }},
  };
  std::vector<uint8_t> a(64, 1), b(64, 2);
  for (const Refusal& r : refusals) {
    // A fresh buffer per case, so one faulty refusal doesn't make the following ones fail.
    std::vector<uint8_t> dst(64, kCanary);
    EXPECT_EQ(r.call(a.data(), b.data(), dst.data()), -1) << r.name;
    EXPECT_EQ(dst, std::vector<uint8_t>(64, kCanary)) << r.name;
  }
}

}  // namespace
}  // namespace tarvex_test
