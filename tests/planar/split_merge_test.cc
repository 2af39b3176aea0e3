// Channel split and merge, tiled planes and MM21: round trips, worked values, flips, the
// assertion limits and the MM21 refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <random>
#include <vector>

#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using P8 = TestPlane<uint8_t>;
using P16 = TestPlane<uint16_t>;

// Reference only, then everything: the values below hold for every kernel.
void ForBothMasks(const std::function<void()>& body) {
  // A body that draws from a generator declared outside it gets new data in the second pass. Each
  // mask is therefore checked against the values the test expects, never against the other mask's
  // output.
  for (int mask : {1, -1}) {
    SCOPED_TRACE("mask " + std::to_string(mask));
    MaskCpuFlags(mask);
    body();
  }
  // The mask is global state, so it is put back to all features for whichever test runs next,
  // whatever order the loop uses.
  MaskCpuFlags(-1);
}

// The stride is w + pad, so by default rows are not contiguous. Each call moves rng on, which
// makes the order of calls part of what a seed reproduces.
P8 Random8(int w, int rows, std::mt19937& rng, int pad = 3) {
  P8 p(w, rows, w + pad);
  p.Randomize(rng);
  return p;
}

// Sizes across the kernels' steps, packed (rows merge) and padded.
struct Size {
  int w, h, pad;
};
// 33 and 129 are one past a power of two and leave a single pixel for the tail, 64 leaves none,
// and 1 and 5 are smaller than a 16-pixel step.
constexpr Size kSizes[] = {{1, 1, 0}, {5, 3, 0}, {33, 2, 0}, {47, 5, 7}, {64, 3, 1}, {129, 4, 0}};

TEST(SplitMerge, UVRGBAndARGBRoundTrips) {
  std::mt19937 rng(21);
  ForBothMasks([&] {
    for (const Size& s : kSizes) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      const P8 uv = Random8(2 * s.w, s.h, rng, s.pad);
      P8 u(s.w, s.h, s.w + s.pad), v(s.w, s.h, s.w + s.pad), back(2 * s.w, s.h, 2 * s.w + s.pad);
      SplitUVPlane(uv.row(0), uv.stride, u.row(0), u.stride, v.row(0), v.stride, s.w, s.h);
      // The split is checked against the source by position first. A round trip alone would also
      // pass if split and merge both exchanged the channels.
      EXPECT_EQ(u, u.Expected([&](int x, int r) { return uv.at(2 * x, r); }));
      EXPECT_EQ(v, v.Expected([&](int x, int r) { return uv.at(2 * x + 1, r); }));
      MergeUVPlane(u.row(0), u.stride, v.row(0), v.stride, back.row(0), back.stride, s.w, s.h);
      EXPECT_EQ(back, uv);
      P8 vu(2 * s.w, s.h, uv.stride), again(2 * s.w, s.h, uv.stride);
      SwapUVPlane(uv.row(0), uv.stride, vu.row(0), vu.stride, s.w, s.h);
      // x ^ 1 flips the lowest bit of the byte index, so 0 and 1 trade places, then 2 and 3.
      // Swapping twice must give the source back, which is checked next.
      EXPECT_EQ(vu, vu.Expected([&](int x, int r) { return uv.at(x ^ 1, r); }));
      SwapUVPlane(vu.row(0), vu.stride, again.row(0), again.stride, s.w, s.h);
      EXPECT_EQ(again, uv);

      const P8 rgb = Random8(3 * s.w, s.h, rng, s.pad);
      // p1 and p2 are copies of p0, made before anything is written to it, so all three start with
      // the same size and contents.
      P8 p0(s.w, s.h, s.w + s.pad), p1 = p0, p2 = p0, rgb_back(3 * s.w, s.h, 3 * s.w + s.pad);
      SplitRGBPlane(rgb.row(0), rgb.stride, p0.row(0), p0.stride, p1.row(0), p1.stride,
                    p2.row(0), p2.stride, s.w, s.h);
      EXPECT_EQ(p1, p1.Expected([&](int x, int r) { return rgb.at(3 * x + 1, r); }));
      MergeRGBPlane(p0.row(0), p0.stride, p1.row(0), p1.stride, p2.row(0), p2.stride,
                    rgb_back.row(0), rgb_back.stride, s.w, s.h);
      EXPECT_EQ(rgb_back, rgb);

      const P8 argb = Random8(4 * s.w, s.h, rng, s.pad);
      P8 r(s.w, s.h, s.w + s.pad), g = r, b = r, a = r, argb_back(4 * s.w, s.h, 4 * s.w + s.pad);
      SplitARGBPlane(argb.row(0), argb.stride, r.row(0), r.stride, g.row(0), g.stride, b.row(0),
                     b.stride, a.row(0), a.stride, s.w, s.h);
      // The bytes of a pixel lie in memory as B, G, R, A, so r comes from offset 2 and b from
      // offset 0, although the parameters run r, g, b, a.
      EXPECT_EQ(r, r.Expected([&](int x, int y) { return argb.at(4 * x + 2, y); }));
      EXPECT_EQ(b, b.Expected([&](int x, int y) { return argb.at(4 * x, y); }));
      EXPECT_EQ(a, a.Expected([&](int x, int y) { return argb.at(4 * x + 3, y); }));
      MergeARGBPlane(r.row(0), r.stride, g.row(0), g.stride, b.row(0), b.stride, a.row(0),
                     a.stride, argb_back.row(0), argb_back.stride, s.w, s.h);
      EXPECT_EQ(argb_back, argb);
      // Without alpha: the split leaves no alpha, the merge writes 255.
      P8 opaque(4 * s.w, s.h, argb.stride);
      MergeARGBPlane(r.row(0), r.stride, g.row(0), g.stride, b.row(0), b.stride, nullptr, 0,
                     opaque.row(0), opaque.stride, s.w, s.h);
      EXPECT_EQ(opaque, argb.Expected([&](int x, int y) {
        return x % 4 == 3 ? 255 : argb.at(x, y);
      }));
      // Fresh planes are compared with the four-plane split above: leaving alpha out must not
      // change the other three channels.
      P8 r2(s.w, s.h, s.w + s.pad), g2 = r2, b2 = r2;
      SplitARGBPlane(argb.row(0), argb.stride, r2.row(0), r2.stride, g2.row(0), g2.stride,
                     b2.row(0), b2.stride, nullptr, 0, s.w, s.h);
      EXPECT_EQ(r2, r);
      EXPECT_EQ(g2, g);
      EXPECT_EQ(b2, b);
    }
  });
}

// A negative height writes the destination bottom-up; a null alpha stays null.
TEST(SplitMerge, NegativeHeightFlipsTheDestinations) {
  std::mt19937 rng(22);
  const P8 argb = Random8(4 * 9, 4, rng, 0);
  P8 r(9, 4, 9), g = r, b = r;
  // A flip moves each plane to its last row by (rows - 1) * stride. Applied to the null alpha, 3 *
  // 12345 would give a non-null pointer and the split would write through it; the odd stride makes
  // that mistake show.
  SplitARGBPlane(argb.row(0), argb.stride, r.row(0), r.stride, g.row(0), g.stride, b.row(0),
                 b.stride, nullptr, 12345, 9, -4);
  EXPECT_EQ(g, g.Expected([&](int x, int y) { return argb.at(4 * x + 1, 3 - y); }));
  P8 back(36, 4, 36);
  MergeARGBPlane(r.row(0), r.stride, g.row(0), g.stride, b.row(0), b.stride, nullptr, 777,
                 back.row(0), back.stride, 9, -4);
  // The planes were already upside down, so merging them with a negative height turns them upright
  // again, and the result equals the source apart from its alpha.
  EXPECT_EQ(back, argb.Expected([&](int x, int y) { return x % 4 == 3 ? 255 : argb.at(x, y); }));
  const P8 uv = Random8(10, 3, rng, 0);
  P8 u(5, 3, 5), v(5, 3, 5);
  SplitUVPlane(uv.row(0), uv.stride, u.row(0), u.stride, v.row(0), v.stride, 5, -3);
  EXPECT_EQ(v, v.Expected([&](int x, int y) { return uv.at(2 * x + 1, 2 - y); }));
}

TEST(SplitMerge, HeightZeroDoesNothing) {
  uint8_t src[16] = {1, 2, 3}, dst[16];
  memset(dst, 0xA5, sizeof(dst));
  // The four 4-byte destinations fill dst exactly, so any write by either call would replace an
  // 0xA5 byte.
  SplitARGBPlane(src, 16, dst, 4, dst + 4, 4, dst + 8, 4, dst + 12, 4, 4, 0);
  MergeARGBPlane(src, 4, src, 4, src, 4, nullptr, 0, dst, 16, 4, 0);
  for (uint8_t byte : dst) ASSERT_EQ(byte, 0xA5);
}

TEST(SplitMerge16, ShiftsByDepth) {
  ForBothMasks([] {
    P16 u(19, 2, 19), v(19, 2, 19), uv(38, 2, 38);
    u.Fill(1023);
    v.Fill(1);
    MergeUVPlane_16(u.row(0), u.stride, v.row(0), v.stride, uv.row(0), uv.stride, 19, 2, 10);
    // At depth 10 samples move up by 6 bits: 1023 becomes 65472 in the even U places and 1 becomes
    // 64 in the odd V places.
    EXPECT_EQ(uv, uv.Expected([](int x, int) { return x % 2 ? 64 : 65472; }));
    P16 su(19, 2, 19), sv(19, 2, 19);
    // The split uses depth 12 on data merged at depth 10, so it does not simply undo the merge:
    // 65472 >> 4 is 4092 and 64 >> 4 is 4.
    SplitUVPlane_16(uv.row(0), uv.stride, su.row(0), su.stride, sv.row(0), sv.stride, 19, 2, 12);
    EXPECT_EQ(su, su.Expected([](int, int) { return 65472 >> 4; }));
    EXPECT_EQ(sv, sv.Expected([](int, int) { return 4; }));
  });
}

TEST(HighDepthMerges, ClampAndPlaceEachChannel) {
  ForBothMasks([] {
    const int w = 21;
    P16 r(w, 1, w), g(w, 1, w), b(w, 1, w), a(w, 1, w);
    r.Fill(1023);
    g.Fill(2000);  // beyond 10 bits: clamps
    b.Fill(512);
    a.Fill(1023);
    P8 ar30(4 * w, 1, 4 * w);
    MergeXR30Plane(r.row(0), w, g.row(0), w, b.row(0), w, ar30.row(0), 4 * w, w, 1, 10);
    // Pixel 20, the last one, is read because a width of 21 is no multiple of 8 or 16, so it falls
    // to the tail. memcpy avoids a misaligned or aliased read of the bytes.
    uint32_t word;
    memcpy(&word, ar30.row(0) + 4 * (w - 1), 4);
    // The top two bits are opaque alpha, followed by r, g and b in 10 bits each. The 2000 in g has
    // become 1023; without the clamp it would spill into r.
    EXPECT_EQ(word, 0xC0000000u | 1023u << 20 | 1023u << 10 | 512u);
    g.Fill(4095);
    // At depth 12 samples drop 2 bits, so 4095 becomes 1023 in all three fields and, with alpha,
    // every bit of the word is set.
    MergeXR30Plane(g.row(0), w, g.row(0), w, g.row(0), w, ar30.row(0), 4 * w, w, 1, 12);
    memcpy(&word, ar30.row(0), 4);
    EXPECT_EQ(word, 0xFFFFFFFFu);

    P16 ar64(4 * w, 1, 4 * w), xr64(4 * w, 1, 4 * w);
    b.Fill(5000);
    MergeAR64Plane(r.row(0), w, r.row(0), w, b.row(0), w, a.row(0), w, ar64.row(0), 4 * w, w, 1,
                   10);
    // 5000 in b clamps to 1023 before the shift, so all four channels come out as 1023 << 6 =
    // 65472. The missing alpha below is 65535 instead, as it is not a shifted sample.
    EXPECT_EQ(ar64, ar64.Expected([](int, int) { return 65472; }));
    MergeAR64Plane(r.row(0), w, r.row(0), w, b.row(0), w, nullptr, 0, xr64.row(0), 4 * w, w, 1,
                   10);
    EXPECT_EQ(xr64, xr64.Expected([](int x, int) { return x % 4 == 3 ? 65535 : 65472; }));

    P8 argb(4 * w, 1, 4 * w);
    b.Fill(512);
    MergeARGB16To8Plane(r.row(0), w, r.row(0), w, b.row(0), w, a.row(0), w, argb.row(0), 4 * w,
                        w, 1, 10);
    // Depth 10 drops 2 bits: 512 >> 2 is 128 in the blue byte, and 1023 >> 2 is 255 in the others.
    EXPECT_EQ(argb, argb.Expected([](int x, int) { return x % 4 == 0 ? 128 : 255; }));
    // Depth 8: samples of 32768 and more saturate to 255 like any other out-of-range sample.
    b.Fill(40000);
    // 7 passes unchanged because depth 8 needs no shift. The 40000 in b would be -25536 as a
    // signed 16-bit value, and a signed minimum would leave it unclamped.
    r.Fill(7);
    MergeARGB16To8Plane(r.row(0), w, r.row(0), w, b.row(0), w, nullptr, 0, argb.row(0), 4 * w,
                        w, 1, 8);
    EXPECT_EQ(argb, argb.Expected([](int x, int) { return x % 4 == 0 || x % 4 == 3 ? 255 : 7; }));
  });
}

TEST(HalfMergeUVPlane, AveragesPairsAndTakesAnOddLastRowAlone) {
  std::mt19937 rng(23);
  ForBothMasks([&] {
    for (int w : {5, 32, 64}) {
      const P8 u = Random8(w, 3, rng), v = Random8(w, 3, rng);
      const int cw = (w + 1) / 2;
      P8 uv(2 * cw, 2, 2 * cw + 1);
      HalfMergeUVPlane(u.row(0), u.stride, v.row(0), v.stride, uv.row(0), uv.stride, w, 3);
      EXPECT_EQ(uv, uv.Expected([&](int x, int r) {
        const P8& p = x % 2 ? v : u;
        // x counts bytes of the output, so x / 2 is the chroma pixel and c the left column of its
        // pair. With w = 5, x = 5 takes V at c = 4.
        const int c = x / 2 * 2;
        const int r1 = r == 0 ? 1 : 2;  // the third row is averaged with itself
        // An odd width has no right neighbour for its last column, so that column counts twice.
        // The 2 added to the four-sample sum rounds the average to nearest.
        const int c1 = c + 1 < w ? c + 1 : c;
        return (p.at(c, 2 * r) + p.at(c1, 2 * r) + p.at(c, r1) + p.at(c1, r1) + 2) >> 2;
      })) << w;
    }
  });
}

// Builds the tiled form of a linear plane: tiles 16 wide and `th` tall, stride = tiled width.
P8 Tile(const P8& linear, int stride, int th) {
  const int tile_rows = (linear.rows + th - 1) / th;
  // The tiled data is one long row, since its bytes are not in image order and are reached by
  // offset alone. stride must be a multiple of 16 and no less than the linear width.
  P8 tiled(stride * th * tile_rows, 1, stride * th * tile_rows);
  tiled.Fill(0);
  for (int r = 0; r < linear.rows; ++r) {
    for (int x = 0; x < linear.width; ++x) {
      // The terms are whole rows of tiles, whole tiles to the left, rows within the tile and bytes
      // within its row. With stride 32 and th 32, x = 18 and r = 33 give 1024 + 512 + 16 + 2 =
      // 1554.
      const int offset = (r / th) * stride * th + (x / 16) * 16 * th + (r % th) * 16 + x % 16;
      tiled.at(offset, 0) = linear.at(x, r);
    }
  }
  return tiled;
}

TEST(DetilePlane, ReadsEachRowAcrossTiles) {
  std::mt19937 rng(24);
  ForBothMasks([&] {
    const P8 linear = Random8(20, 40, rng);  // 16 bytes from one tile, 4 from the next
    const P8 tiled = Tile(linear, 32, 32);
    P8 out(20, 40, 23);
    DetilePlane(tiled.row(0), 32, out.row(0), out.stride, 20, 40, 32);
    EXPECT_EQ(out, linear.Expected([&](int x, int r) { return linear.at(x, r); }));
    P8 u(10, 40, 10), v(10, 40, 10);
    // The width is in bytes, so 20 means 10 pairs. Row 32 and those after it come from the second
    // row of tiles.
    DetileSplitUVPlane(tiled.row(0), 32, u.row(0), 10, v.row(0), 10, 20, 40, 32);
    EXPECT_EQ(v, v.Expected([&](int x, int r) { return linear.at(2 * x + 1, r); }));
    // An odd width splits its whole pairs only: 9 samples each, the 10th untouched.
    P8 odd_u(10, 40, 10), odd_v(10, 40, 10);
    DetileSplitUVPlane(tiled.row(0), 32, odd_u.row(0), 10, odd_v.row(0), 10, 19, 40, 32);
    EXPECT_EQ(odd_u, odd_u.Expected([&](int x, int r) {
      return x < 9 ? linear.at(2 * x, r) : Canary<uint8_t>();
    }));
  });
}

TEST(MM21ToNV12, NegativeHeightConvertsFlipped) {
  std::mt19937 rng(25);
  const P8 y = Random8(18, 5, rng), uv = Random8(18, 3, rng);
  // Chroma tiles are 16 rows tall against 32 for luma, though both have the same tiled width of 32
  // bytes.
  const P8 ty = Tile(y, 32, 32), tuv = Tile(uv, 32, 16);
  P8 dy(18, 5, 18), duv(18, 3, 18);
  ASSERT_EQ(MM21ToNV12(ty.row(0), 32, tuv.row(0), 32, dy.row(0), 18, duv.row(0), 18, 18, -5), 0);
  EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return y.at(x, 4 - r); }));
  // Five luma rows have three chroma rows, so the chroma flip runs over its own count: row 0 comes
  // from chroma row 2.
  EXPECT_EQ(duv, duv.Expected([&](int x, int r) { return uv.at(x, 2 - r); }));
  P8 du(9, 3, 9), dv(9, 3, 9);
  // With both luma pointers null, chroma alone is converted. A width of 17 yields 9 pairs, because
  // this entry point rounds up where DetileSplitUVPlane drops the odd byte.
  ASSERT_EQ(MM21ToI420(nullptr, 0, tuv.row(0), 32, nullptr, 0, du.row(0), 9, dv.row(0), 9, 17, 5),
            0);
  EXPECT_EQ(du, du.Expected([&](int x, int r) { return uv.at(2 * x, r); }));
}

TEST(MM21ToNV12, RefusesMissingPlanesAndBadStridesWithoutWriting) {
  std::vector<uint8_t> src(32 * 32 * 2, 1);
  P8 dy(16, 4, 16), duv(16, 2, 16);
  // Copies taken before any call; comparing with them at the end covers all the refusals at once.
  const P8 dy0 = dy, duv0 = duv;
  const uint8_t* s = src.data();
  EXPECT_EQ(MM21ToNV12(nullptr, 32, s, 32, dy.row(0), 16, duv.row(0), 16, 16, 4), -1);
  EXPECT_EQ(MM21ToNV12(s, 0, s, 32, dy.row(0), 16, duv.row(0), 16, 16, 4), -1);
  EXPECT_EQ(MM21ToNV12(s, -32, s, 32, dy.row(0), 16, duv.row(0), 16, 16, 4), -1);
  EXPECT_EQ(MM21ToNV12(s, 32, s, 0, dy.row(0), 16, duv.row(0), 16, 16, 4), -1);
  EXPECT_EQ(MM21ToNV12(s, 32, nullptr, 32, dy.row(0), 16, duv.row(0), 16, 16, 4), -1);
  EXPECT_EQ(MM21ToNV12(s, 32, s, 32, dy.row(0), 16, duv.row(0), 16, 0, 4), -1);
  // INT_MAX leaves no room to round the width up to an even number, and INT_MIN in the next call
  // has no positive counterpart to flip by.
  EXPECT_EQ(MM21ToNV12(s, 32, s, 32, dy.row(0), 16, duv.row(0), 16, INT_MAX, 4), -1);
  EXPECT_EQ(MM21ToNV12(s, 32, s, 32, dy.row(0), 16, duv.row(0), 16, 16, INT_MIN), -1);
  EXPECT_EQ(MM21ToI420(nullptr, 32, s, 32, dy.row(0), 16, duv.row(0), 8, duv.row(1), 8, 16, 4),
            -1);
  EXPECT_EQ(MM21ToI420(s, 32, s, 32, dy.row(0), 16, duv.row(0), 8, nullptr, 8, 16, 4), -1);
  // A height of zero is an empty image and succeeds, whereas the width of zero above is refused;
  // neither writes anything.
  EXPECT_EQ(MM21ToNV12(s, 32, s, 32, dy.row(0), 16, duv.row(0), 16, 16, 0), 0);
  EXPECT_EQ(dy, dy0);
  EXPECT_EQ(duv, duv0);
}

// The limits hold at every entry point under every mask, before a kernel is chosen.
TEST(SplitMergeDeathTest, StopsOnLimitsWithTheirConditions) {
  uint16_t s16[64] = {};
  uint16_t d16[64];
  uint8_t s8[64] = {}, d8[64];
  // EXPECT_DEATH runs the call in a child process and matches the text it prints, so the failed
  // condition has to appear there as written. Here 7 is one below the lowest depth.
  EXPECT_DEATH(MergeUVPlane_16(s16, 16, s16, 16, d16, 32, 16, 1, 7), "depth >= 8");
  EXPECT_DEATH(SplitUVPlane_16(s16, 32, d16, 16, d16 + 16, 16, 16, 1, 17), "depth <= 16");
  EXPECT_DEATH(MergeXR30Plane(s16, 16, s16, 16, s16, 16, d8, 64, 16, 1, 9), "depth >= 10");
  EXPECT_DEATH(MergeAR64Plane(s16, 16, s16, 16, s16, 16, nullptr, 0, d16, 64, 16, 1, 0),
               "depth >= 1");
  EXPECT_DEATH(MergeARGB16To8Plane(s16, 16, s16, 16, s16, 16, s16, 16, d8, 64, 16, 1, 20),
               "depth <= 16");
  // Unlike SplitARGBPlane, which returns quietly at height 0, this form stops.
  EXPECT_DEATH(SplitARGBPlaneAlpha(s8, 64, d8, 16, d8, 16, d8, 16, d8, 16, 16, 0), "height > 0");
  EXPECT_DEATH(MergeARGBPlaneOpaque(s8, 16, s8, 16, s8, 16, d8, 64, 16, 0), "height > 0");
  EXPECT_DEATH(DetilePlane(s8, -16, d8, 16, 16, 1, 16), "src_stride_y >= 0");
  EXPECT_DEATH(DetilePlane(s8, 16, d8, 16, 16, 1, 0), "tile_height > 0");
  // Zero and negative strides fail on different conditions: -16 breaks the >= 0 check above, while
  // 0 passes that one and is stopped by the stricter one.
  EXPECT_DEATH(DetilePlane(s8, 0, d8, 16, 16, 1, 16), "src_stride_y > 0");
  EXPECT_DEATH(DetileSplitUVPlane(s8, 0, d8, 8, d8, 8, 16, 1, 16), "src_stride_uv > 0");
}

}  // namespace
}  // namespace tarvex_test
