// YUV layout conversions: worked values, chroma sizes, flips, and refusals that write nothing.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>

#include <random>
#include <vector>

#include "harness/image.h"
#include "tarvex/planar.h"
#include "tarvex/scale.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using P8 = TestPlane<uint8_t>;
using P16 = TestPlane<uint16_t>;

// Rows start w + pad bytes apart. The default pad of 3 keeps the stride different from the width,
// so a conversion that stepped by width would read wrong bytes from row 1 on; pad 0 gives rows
// that follow one another without a gap. The generator comes by reference, so planes built in a
// row from one seed differ from one another.
P8 Random8(int w, int rows, std::mt19937& rng, int pad = 3) {
  P8 p(w, rows, w + pad);
  p.Randomize(rng);
  return p;
}

// A 5 x 3 picture rounds its chroma up to (5 + 1) / 2 = 3 samples by (3 + 1) / 2 = 2 rows, hence
// interleaved rows of 6 bytes. Both pair orders are tried on the same uv bytes, so U and V must
// come out exchanged.
TEST(NV12ToI420, SplitsHalfWidthPairsAndNV21Exchanges) {
  std::mt19937 rng(31);
  const P8 y = Random8(5, 3, rng), uv = Random8(6, 2, rng);
  // Strides 6, 4 and 5 differ from the widths and from one another, so a stride applied to the
  // wrong plane misplaces the second row.
  P8 dy(5, 3, 6), du(3, 2, 4), dv(3, 2, 5);
  ASSERT_EQ(NV12ToI420(y.row(0), y.stride, uv.row(0), uv.stride, dy.row(0), dy.stride,
                       du.row(0), du.stride, dv.row(0), dv.stride, 5, 3),
            0);
  EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return y.at(x, r); }));
  EXPECT_EQ(du, du.Expected([&](int x, int r) { return uv.at(2 * x, r); }));
  // Output sample 2 comes from bytes 4 and 5: U from the even one, V from the odd one.
  EXPECT_EQ(dv, dv.Expected([&](int x, int r) { return uv.at(2 * x + 1, r); }));
  P8 eu(3, 2, 4), ev(3, 2, 5);
  // A null luma destination means the luma is skipped: the call still succeeds and writes the
  // chroma. A null luma source is another matter, and LayoutRefusals expects -1 for it. The height
  // of -3 asks for a flip.
  ASSERT_EQ(NV21ToI420(y.row(0), y.stride, uv.row(0), uv.stride, nullptr, 0, eu.row(0),
                       eu.stride, ev.row(0), ev.stride, 5, -3),
            0);
  // The flip runs over the 2 chroma rows, not the 3 luma rows, so output row 0 comes from source
  // row 1.
  EXPECT_EQ(eu, eu.Expected([&](int x, int r) { return uv.at(2 * x + 1, 1 - r); }));
  EXPECT_EQ(ev, ev.Expected([&](int x, int r) { return uv.at(2 * x, 1 - r); }));
}

TEST(NV21ToNV12, SwapsPairs) {
  std::mt19937 rng(32);
  const P8 y = Random8(4, 2, rng), vu = Random8(4, 1, rng);
  P8 dy(4, 2, 4), duv(4, 1, 4);
  ASSERT_EQ(NV21ToNV12(y.row(0), y.stride, vu.row(0), vu.stride, dy.row(0), 4, duv.row(0), 4, 4,
                       2),
            0);
  // x ^ 1 exchanges the neighbours within a pair: 0 with 1, 2 with 3.
  EXPECT_EQ(duv, duv.Expected([&](int x, int) { return vu.at(x ^ 1, 0); }));
  P8 cy(4, 2, 4), cuv(4, 1, 4);
  // Asks for width 3 in planes 4 wide, bottom-up. The chroma still needs (3 + 1) / 2 = 2 pairs,
  // all 4 bytes, and its single row flips onto itself, so the expected cuv has no change of row.
  ASSERT_EQ(NV12Copy(y.row(0), y.stride, vu.row(0), vu.stride, cy.row(0), 4, cuv.row(0), 4, 3,
                     -2),
            0);
  EXPECT_EQ(cuv, cuv.Expected([&](int x, int) { return vu.at(x, 0); }));
  // Luma column 3 lies outside the requested width and must keep 0xA5, the byte an unwritten plane
  // is expected to hold.
  EXPECT_EQ(cy, cy.Expected([&](int x, int r) { return x < 3 ? y.at(x, 1 - r) : 0xA5; }));
}

TEST(I400ToI420, NeutralChromaAndFlippedLuma) {
  std::mt19937 rng(33);
  const P8 y = Random8(5, 3, rng);
  P8 dy(5, 3, 5), du(3, 2, 4), dv(3, 2, 4), dvu(6, 2, 7);
  // The source has no chroma, so both planes get 128, the zero point of 8-bit chroma, which leaves
  // the picture grey. The negative height shows in the luma alone, since constant chroma looks the
  // same either way up.
  ASSERT_EQ(I400ToI420(y.row(0), y.stride, dy.row(0), 5, du.row(0), 4, dv.row(0), 4, 5, -3), 0);
  EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return y.at(x, 2 - r); }));
  EXPECT_EQ(du, du.Expected([](int, int) { return 128; }));
  EXPECT_EQ(dv, dv.Expected([](int, int) { return 128; }));
  // Three VU pairs make 6 bytes a row; the seventh byte of the stride is padding. The luma is
  // skipped here, yet its source is still passed.
  ASSERT_EQ(I400ToNV21(y.row(0), y.stride, nullptr, 0, dvu.row(0), 7, 5, 3), 0);
  EXPECT_EQ(dvu, dvu.Expected([](int, int) { return 128; }));
}

// Packed 4:2:2 rows: luma copied, chroma rows blended in pairs, an odd last row alone.
TEST(YUY2ToNV12, BlendsChromaOfRowPairs) {
  std::mt19937 rng(34);
  for (bool uyvy : {false, true}) {
    for (int w : {5, 40, 70}) {
      // Four bytes carry two pixels, so an odd width still takes a whole group: width 5 gives cw =
      // 3 and source rows of 12 bytes.
      const int cw = (w + 1) / 2;
      const P8 src = Random8(4 * cw, 3, rng);
      P8 dy(w, 3, w + 1), duv(2 * cw, 2, 2 * cw + 2);
      // Offset of the first luma byte in a group: 0 for Y U Y V, 1 for U Y V Y. Chroma sits on the
      // opposite parity, at 1 - luma, which lets the same formulas serve both formats.
      const int luma = uyvy ? 1 : 0;
      ASSERT_EQ((uyvy ? UYVYToNV12 : YUY2ToNV12)(src.row(0), src.stride, dy.row(0), dy.stride,
                                                 duv.row(0), duv.stride, w, 3),
                0);
      EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return src.at(2 * x + luma, r); }));
      EXPECT_EQ(duv, duv.Expected([&](int x, int r) {
        // Here x counts bytes of the interleaved row, so U and V need no separate cases: for YUY2,
        // x = 1 reads byte 3, the V of the first group.
        const int a = src.at(2 * x + 1 - luma, 2 * r);
        // Rows 0 and 1 blend with halves rounded up: 10 and 13 give (10 + 13 + 1) >> 1 = 12. Row 2
        // has no partner, so its chroma passes through unchanged.
        return r == 0 ? (a + src.at(2 * x + 1 - luma, 1) + 1) >> 1 : a;
      })) << (uyvy ? "UYVY " : "YUY2 ") << w;
    }
  }
}

// Packed 4:2:2 rows split into planes, the chroma of each pair taken from its own row; a
// contiguous image (one long row) gives the bytes of the row-by-row walk, flipped or not.
TEST(YUY2ToI422, SplitsEveryRowAndMergesContiguousImages) {
  std::mt19937 rng(35);
  for (bool uyvy : {false, true}) {
    for (int w : {5, 40, 256}) {
      for (int h : {3, -3, 128, 129}) {
        const int rows = h < 0 ? -h : h, cw = (w + 1) / 2;
        // Even widths are contiguous (256 x 128 is one row of 32768 pixels, 256 x 129 is not).
        const P8 src = Random8(4 * cw, rows, rng, w % 2 == 0 ? 0 : 3);
        P8 dy(w, rows), du(cw, rows), dv(cw, rows);
        const int luma = uyvy ? 1 : 0;
        ASSERT_EQ((uyvy ? UYVYToI422 : YUY2ToI422)(src.row(0), src.stride, dy.row(0), dy.stride,
                                                   du.row(0), du.stride, dv.row(0), dv.stride, w,
                                                   h),
                  0);
        // Maps an output row to the source row it must come from: for h = -3, output row 0 reads
        // source row 2. Handling the flip here keeps it out of the plane formulas below.
        auto at = [&](int x, int r) { return src.at(x, h < 0 ? rows - 1 - r : r); };
        SCOPED_TRACE((uyvy ? "UYVY " : "YUY2 ") + std::to_string(w) + "x" + std::to_string(h));
        // At width 5 the last YUY2 pixel is byte 8 of 12; the second luma of that third group has
        // no place in the output.
        EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return at(2 * x + luma, r); }));
        // A group holds one U, with its V two bytes further on: sample 1 reads bytes 5 and 7 in
        // YUY2, bytes 4 and 6 in UYVY.
        EXPECT_EQ(du, du.Expected([&](int x, int r) { return at(4 * x + 1 - luma, r); }));
        EXPECT_EQ(dv, dv.Expected([&](int x, int r) { return at(4 * x + 3 - luma, r); }));
        // YUY2ToY must give the same luma as the full split. dy has just been checked against the
        // source, so it can serve as the reference, and passing the signed h covers the flip as
        // well.
        if (!uyvy) {
          P8 only(w, rows);
          ASSERT_EQ(YUY2ToY(src.row(0), src.stride, only.row(0), only.stride, w, h), 0);
          EXPECT_EQ(only, dy);
        }
      }
    }
  }
}

// 3 x 3 is the smallest size that has a full 2 x 2 block, a lone column, a lone row and a lone
// corner. Its chroma is two pairs by two rows.
TEST(AYUVToNV12, AveragesBlocksAndTheOddEdges) {
  // 3 x 3 AYUV: V, U, Y, A a pixel.
  P8 src(12, 3, 12);
  for (int r = 0; r < 3; ++r) {
    for (int x = 0; x < 3; ++x) {
      // V differs at each of the nine pixels, so an average taken over the wrong ones changes the
      // result.
      src.at(4 * x, r) = static_cast<uint8_t>(100 + 10 * r + x);  // V
      src.at(4 * x + 1, r) = 0;                                    // U
      src.at(4 * x + 2, r) = static_cast<uint8_t>(3 * r + x);      // Y
      src.at(4 * x + 3, r) = 255;
    }
  }
  // The four values sum to 101, or 25.25 on average, so rounding up instead of to the nearest
  // would give 26.
  const uint8_t u_block[4] = {10, 20, 30, 41};
  src.at(1, 0) = u_block[0], src.at(5, 0) = u_block[1], src.at(1, 1) = u_block[2],
  src.at(5, 1) = u_block[3];
  P8 y(3, 3, 3), uv(4, 2, 4), vu(4, 2, 4);
  ASSERT_EQ(AYUVToNV12(src.row(0), 12, y.row(0), 3, uv.row(0), 4, 3, 3), 0);
  EXPECT_EQ(y, y.Expected([](int x, int r) { return 3 * r + x; }));
  EXPECT_EQ(uv.at(0, 0), 25);                                    // (10+20+30+41+2) >> 2
  EXPECT_EQ(uv.at(1, 0), (100 + 101 + 110 + 111 + 2) >> 2);      // V of the block
  // Byte 3 is the V of the second pair. Column 2 has no right neighbour, so two samples are
  // averaged with a bias of 1: 215 >> 1 = 107.
  EXPECT_EQ(uv.at(3, 0), (102 + 112 + 1) >> 1);                  // odd last column
  EXPECT_EQ(uv.at(3, 1), 122);                                   // odd last row and column
  ASSERT_EQ(AYUVToNV21(src.row(0), 12, y.row(0), 3, vu.row(0), 4, 3, 3), 0);
  // The NV12 result checked above is the reference, so both orders must use the same averages.
  EXPECT_EQ(vu, uv.Expected([&](int x, int r) { return uv.at(x ^ 1, r); }));
}

TEST(I010ToP010, MovesSamplesToTheTopBits) {
  // Strides of 16-bit planes count samples, not bytes: rows of 5 samples have stride 5.
  P16 y(5, 3, 5), u(3, 2, 3), v(3, 2, 3);
  y.Fill(1023);
  u.Fill(1023);
  v.Fill(1);
  P16 dy(5, 3, 5), duv(6, 2, 6);
  ASSERT_EQ(I010ToP010(y.row(0), 5, u.row(0), 3, v.row(0), 3, dy.row(0), 5, duv.row(0), 6, 5, 3),
            0);
  // 1023 << 6 = 65472: a 10-bit sample fills the top ten bits and leaves the low six zero.
  EXPECT_EQ(dy, dy.Expected([](int, int) { return 65472; }));
  EXPECT_EQ(duv, duv.Expected([](int x, int) { return x % 2 ? 64 : 65472; }));
  P16 ty(5, 3, 5), tuv(6, 3, 6);
  u.Fill(4095);
  ASSERT_EQ(I212ToP212(y.row(0), 5, u.row(0), 3, v.row(0), 3, ty.row(0), 5, tuv.row(0), 6, 5, 2),
            0);
  // With halved chroma a height of 2 would fill row 0 alone, so the value in row 1 shows that the
  // chroma rows were not halved.
  EXPECT_EQ(tuv.at(0, 1), 65520);  // 4095 << 4, full-height chroma
}

// The scaler compositions on a constant image stay constant, at the converted sizes.
TEST(ScalerCompositions, KeepConstantPlanesAtTheirSizes) {
  // 4:2:2 chroma halves the width, 7 to 4, and keeps all 5 rows; u444 keeps both. The constants
  // differ between Y, U and V so that exchanged planes show.
  P8 y(7, 5, 7), u(4, 5, 4), v(4, 5, 4), u444(7, 5, 7);
  y.Fill(16);
  u.Fill(90);
  v.Fill(200);
  u444.Fill(90);
  P8 dy(7, 5, 7), du(4, 3, 4), dv(4, 3, 4), dvu(8, 3, 8);
  ASSERT_EQ(I422ToI420(y.row(0), 7, u.row(0), 4, v.row(0), 4, dy.row(0), 7, du.row(0), 4,
                       dv.row(0), 4, 7, -5),
            0);
  EXPECT_EQ(du, du.Expected([](int, int) { return 90; }));
  EXPECT_EQ(dy, dy.Expected([](int, int) { return 16; }));
  // u444 is passed as both U and V, so dv must go from the 200 of the previous call to 90, which
  // proves that this call wrote it.
  ASSERT_EQ(I444ToI420(y.row(0), 7, u444.row(0), 7, u444.row(0), 7, nullptr, 0, du.row(0), 4,
                       dv.row(0), 4, 7, 5),
            0);
  EXPECT_EQ(dv, dv.Expected([](int, int) { return 90; }));
  ASSERT_EQ(I422ToNV21(y.row(0), 7, u.row(0), 4, v.row(0), 4, dy.row(0), 7, dvu.row(0), 8, 7, 5),
            0);
  EXPECT_EQ(dvu, dvu.Expected([](int x, int) { return x % 2 ? 90 : 200; }));

  // At 7 x 5 the halved chroma is 4 pairs by 3 rows, and the full-size chroma is 7 pairs, 14
  // bytes, by 5 rows.
  P8 uv(8, 3, 8), duv24(14, 5, 14);
  for (int r = 0; r < 3; ++r) {
    for (int x = 0; x < 8; ++x) uv.at(x, r) = x % 2 ? 200 : 90;
  }
  ASSERT_EQ(NV12ToNV24(y.row(0), 7, uv.row(0), 8, dy.row(0), 7, duv24.row(0), 14, 7, 5), 0);
  // U and V must be scaled apart: mixing them would give values between 90 and 200.
  EXPECT_EQ(duv24, duv24.Expected([](int x, int) { return x % 2 ? 200 : 90; }));
  P16 y16(7, 5, 7), uv16(8, 3, 8), dy16(7, 5, 7), duv16(14, 5, 14);
  y16.Fill(1000);
  for (int r = 0; r < 3; ++r) {
    // 40000 is above 32767, so arithmetic on signed 16-bit samples would show.
    for (int x = 0; x < 8; ++x) uv16.at(x, r) = x % 2 ? 40000 : 1000;
  }
  ASSERT_EQ(P010ToP410(y16.row(0), 7, uv16.row(0), 8, dy16.row(0), 7, duv16.row(0), 14, 7, -5),
            0);
  EXPECT_EQ(duv16, duv16.Expected([](int x, int) { return x % 2 ? 40000 : 1000; }));
  EXPECT_EQ(dy16, dy16.Expected([](int, int) { return 1000; }));
}

// I444 to NV12: the rounded 2x2 average; NV21 exchanges the pair.
TEST(I444ToNV12, HalvesAndInterleaves) {
  std::mt19937 rng(35);
  const P8 y = Random8(3, 2, rng), u = Random8(3, 2, rng), v = Random8(3, 2, rng);
  P8 dy(3, 2, 3), duv(4, 1, 4), dvu(4, 1, 4);
  ASSERT_EQ(I444ToNV12(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, dy.row(0), 3,
                       duv.row(0), 4, 3, 2),
            0);
  // Samples 10, 11, 12 and 14 would give (47 + 2) >> 2 = 12.
  EXPECT_EQ(duv.at(0, 0), (u.at(0, 0) + u.at(1, 0) + u.at(0, 1) + u.at(1, 1) + 2) >> 2);
  // V of the second pair, whose block has column 2 alone: two samples, so the bias and the shift
  // are both 1.
  EXPECT_EQ(duv.at(3, 0), (v.at(2, 0) + v.at(2, 1) + 1) >> 1);
  ASSERT_EQ(I444ToNV21(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, nullptr, 0,
                       dvu.row(0), 4, 3, 2),
            0);
  EXPECT_EQ(dvu, duv.Expected([&](int x, int) { return duv.at(x ^ 1, 0); }));
}

// Every refusal returns -1 before anything is written, later steps' refusals included.
TEST(LayoutRefusals, ReturnMinusOneWithoutWriting) {
  std::vector<uint8_t> s8(4096, 7);
  std::vector<uint16_t> s16(4096, 7);
  // Non-null sources for the arguments a case does not aim at, so that its refusal comes from the
  // bad argument.
  const uint8_t* s = s8.data();
  const uint16_t* t = s16.data();
  P8 d0(64, 8, 64), d1(64, 8, 64), d2(64, 8, 64);
  P16 e0(64, 8, 64), e1(64, 8, 64);
  // The copies must be taken before the table below, because building that table is what runs the
  // calls.
  const P8 c0 = d0, c1 = d1, c2 = d2;
  const P16 f0 = e0, f1 = e1;
  uint8_t* y = d0.row(0);
  uint8_t* u = d1.row(0);
  uint8_t* v = d2.row(0);
  uint16_t* y16 = e0.row(0);
  uint16_t* uv16 = e1.row(0);
  // The initializers make the calls, top to bottom, so all of them have run before the loop looks
  // at a result. A case added here is therefore also covered by the plane comparisons at the end.
  const struct {
    const char* what;
    int result;
  } cases[] = {
      {"I422ToI420 null source U", I422ToI420(s, 8, nullptr, 4, s, 4, y, 8, u, 4, v, 4, 8, 8)},
      {"I422ToI420 null source Y", I422ToI420(nullptr, 8, s, 4, s, 4, y, 8, u, 4, v, 4, 8, 8)},
      {"I422ToI420 width INT_MAX", I422ToI420(s, 8, s, 4, s, 4, y, 8, u, 4, v, 4, INT_MAX, 2)},
      {"I422ToI420 height beyond the scaler",
       I422ToI420(s, 8, s, 4, s, 4, y, 8, u, 4, v, 4, 8, 40000)},
      {"I444ToI420 null destination V", I444ToI420(s, 8, s, 8, s, 8, y, 8, u, 4, nullptr, 4, 8, 8)},
      {"I444ToI420 height 0", I444ToI420(s, 8, s, 8, s, 8, y, 8, u, 4, v, 4, 8, 0)},
      {"I422ToNV21 width 0", I422ToNV21(s, 8, s, 4, s, 4, y, 8, u, 8, 0, 8)},
      {"I422ToNV21 null source V", I422ToNV21(s, 8, s, 4, nullptr, 4, y, 8, u, 8, 8, 8)},
      {"I444ToNV12 null source U", I444ToNV12(s, 8, nullptr, 8, s, 8, y, 8, u, 8, 8, 8)},
      {"I444ToNV21 null destination", I444ToNV21(s, 8, s, 8, s, 8, y, 8, nullptr, 8, 8, 8)},
      {"NV12ToI420 null source Y", NV12ToI420(nullptr, 8, s, 8, y, 8, u, 4, v, 4, 8, 8)},
      {"NV21ToI420 null source VU", NV21ToI420(s, 8, nullptr, 8, y, 8, u, 4, v, 4, 8, 8)},
      {"NV12Copy null destination UV", NV12Copy(s, 8, s, 8, y, 8, nullptr, 8, 8, 8)},
      {"NV21Copy width INT_MAX", NV21Copy(s, 8, s, 8, y, 8, u, 8, INT_MAX, 1)},
      {"NV21ToNV12 null source Y", NV21ToNV12(nullptr, 8, s, 8, y, 8, u, 8, 8, 8)},
      {"NV21ToNV12 height INT_MIN", NV21ToNV12(s, 8, s, 8, y, 8, u, 8, 8, INT_MIN)},
      {"YUY2ToNV12 null destination Y", YUY2ToNV12(s, 16, nullptr, 8, u, 8, 8, 8)},
      {"UYVYToNV12 width 0", UYVYToNV12(s, 16, y, 8, u, 8, 0, 8)},
      {"YUY2ToI422 null destination V", YUY2ToI422(s, 16, y, 8, u, 4, nullptr, 4, 8, 8)},
      {"UYVYToI422 height INT_MIN", UYVYToI422(s, 16, y, 8, u, 4, v, 4, 8, INT_MIN)},
      {"YUY2ToY null source", YUY2ToY(nullptr, 16, y, 8, 8, 8)},
      {"YUY2ToY width 0", YUY2ToY(s, 16, y, 8, 0, 8)},
      {"AYUVToNV12 null source", AYUVToNV12(nullptr, 32, y, 8, u, 8, 8, 8)},
      {"AYUVToNV21 null destination VU", AYUVToNV21(s, 32, y, 8, nullptr, 8, 8, 8)},
      {"AYUVToNV12 height 0", AYUVToNV12(s, 32, y, 8, u, 8, 8, 0)},
      {"NV12ToNV24 null source Y", NV12ToNV24(nullptr, 8, s, 8, y, 8, u, 16, 8, 8)},
      {"NV16ToNV24 null destination UV", NV16ToNV24(s, 8, s, 8, y, 8, nullptr, 16, 8, 8)},
      // The UV scaler would refuse this chroma after the luma was written.
      {"NV16ToNV24 chroma beyond the scaler", NV16ToNV24(s, 8, s, 8, y, 8, u, 16, 8, 40000)},
      {"NV12ToNV24 chroma beyond the scaler", NV12ToNV24(s, 8, s, 8, y, 8, u, 16, 70000, 2)},
      {"P010ToP410 null source UV", P010ToP410(t, 8, nullptr, 8, y16, 8, uv16, 16, 8, 8)},
      {"P210ToP410 null source Y", P210ToP410(nullptr, 8, t, 8, y16, 8, uv16, 16, 8, 8)},
      {"I010ToP010 null source V", I010ToP010(t, 8, t, 4, nullptr, 4, y16, 8, uv16, 8, 8, 8)},
      {"I012ToP012 null destination Y", I012ToP012(t, 8, t, 4, t, 4, nullptr, 8, uv16, 8, 8, 8)},
      {"I210ToP210 null source U", I210ToP210(t, 8, nullptr, 4, t, 4, y16, 8, uv16, 8, 8, 8)},
      {"I212ToP212 width 0", I212ToP212(t, 8, t, 4, t, 4, y16, 8, uv16, 8, 0, 8)},
      {"I400ToI420 null source Y", I400ToI420(nullptr, 8, y, 8, u, 4, v, 4, 8, 8)},
      {"I400ToI420 null destination U", I400ToI420(s, 8, y, 8, nullptr, 4, v, 4, 8, 8)},
      {"I400ToNV21 null source Y", I400ToNV21(nullptr, 8, y, 8, u, 8, 8, 8)},
      {"I400ToNV21 width INT_MAX", I400ToNV21(s, 8, y, 8, u, 8, INT_MAX, 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, -1) << c.what;
  // Compared once, after all the calls: a stray write by one of them shows here, but not which one
  // made it.
  EXPECT_EQ(d0, c0);
  EXPECT_EQ(d1, c1);
  EXPECT_EQ(d2, c2);
  EXPECT_EQ(e0, f0);
  EXPECT_EQ(e1, f1);
}

}  // namespace
}  // namespace tarvex_test
