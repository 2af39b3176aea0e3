// Mirror, transpose and rotation entry points: worked examples, round trips, multi-plane
// rotations against their planes, Android chroma layouts and refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>

#include <random>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"
#include "tarvex/rotate.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using P8 = TestPlane<uint8_t>;

// The stride exceeds the width by `pad`, so code that steps by the width where it should step by
// the stride reads the wrong samples from the second row on.
P8 RandomPlane(int width, int rows, std::mt19937& rng, int pad = 3) {
  P8 p(width, rows, width + pad);
  p.Randomize(rng);
  return p;
}

// The expected turn of a plane by `mode` degrees clockwise, as a plane of the turned size.
P8 Turned(const P8& src, int mode) {
  // Walks the destination and looks up the source pixel that lands on each position, so each
  // destination pixel is written exactly once. This is the reference that the tests below compare
  // with.
  const int w = src.width, h = src.rows;
  const bool swap = mode == 90 || mode == 270;
  // The destination's padding of 2 differs from RandomPlane's default of 3, so source and
  // destination strides differ even for a square plane.
  P8 out(swap ? h : w, swap ? w : h, (swap ? h : w) + 2);
  for (int r = 0; r < out.rows; ++r) {
    for (int c = 0; c < out.width; ++c) {
      switch (mode) {
        case 0: out.at(c, r) = src.at(c, r); break;
        // For the 3 x 2 source 1 2 3 / 4 5 6, (0, 0) reads source (0, 1), which is 4, and (1, 0)
        // reads (0, 0), which is 1: the top row becomes 4 1.
        case 90: out.at(c, r) = src.at(r, h - 1 - c); break;
        case 180: out.at(c, r) = src.at(w - 1 - c, h - 1 - r); break;
        // This branch is the 270 turn, and any other value would land here too, so callers must
        // pass just the four modes. In the same 3 x 2 source, (0, 0) reads (2, 0), which is 3, and
        // (1, 0) reads (2, 1), which is 6.
        default: out.at(c, r) = src.at(w - 1 - r, c); break;
      }
    }
  }
  return out;
}

P8 Rotate(const P8& src, int mode) {
  // The reference turn is used only for its size and stride. The result goes into a fresh plane
  // and is returned uncompared, which leaves the comparison to the caller.
  P8 out = Turned(src, mode);
  P8 got(out.width, out.rows, out.stride);
  // EXPECT_EQ rather than ASSERT_EQ, because a fatal assertion cannot be used in a function that
  // returns a value.
  EXPECT_EQ(RotatePlane(src.row(0), src.stride, got.row(0), got.stride, src.width, src.rows, mode),
            0);
  return got;
}

// The expected bytes are written out by hand, so this test does not depend on the formulas in
// Turned.
TEST(RotatePlane, WorkedExample) {
  P8 src(3, 2, 3);
  const uint8_t values[] = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) src.at(i % 3, i / 3) = values[i];
  const P8 r90 = Rotate(src, 90), r270 = Rotate(src, 270), r180 = Rotate(src, 180);
  // Read row by row, the 2 x 3 result is 4 1 / 5 2 / 6 3: the source's left column, from the
  // bottom up, becomes the top row.
  EXPECT_EQ(std::vector<uint8_t>({r90.at(0, 0), r90.at(1, 0), r90.at(0, 1), r90.at(1, 1),
                                  r90.at(0, 2), r90.at(1, 2)}),
            std::vector<uint8_t>({4, 1, 5, 2, 6, 3}));
  // The opposite turn gives 3 6 / 2 5 / 1 4: the source's right column, from the top down, becomes
  // the top row.
  EXPECT_EQ(std::vector<uint8_t>({r270.at(0, 0), r270.at(1, 0), r270.at(0, 1), r270.at(1, 1),
                                  r270.at(0, 2), r270.at(1, 2)}),
            std::vector<uint8_t>({3, 6, 2, 5, 1, 4}));
  EXPECT_EQ(std::vector<uint8_t>({r180.at(0, 0), r180.at(1, 0), r180.at(2, 0), r180.at(0, 1),
                                  r180.at(1, 1), r180.at(2, 1)}),
            std::vector<uint8_t>({6, 5, 4, 3, 2, 1}));
}

// Sizes around the 8-row strips and the kernels' steps (the sweep covers the flag masks).
TEST(RotatePlane, EveryModeMatchesTheTurnAndFourQuarterTurnsAreTheIdentity) {
  std::mt19937 rng(7);
  // 7, 8 and 9 surround a step of eight. Among the heights, 8 is one full strip, 11 leaves three
  // rows after one strip, and 19 leaves three after two.
  for (int w : {1, 7, 8, 9, 17, 33, 70}) {
    for (int h : {1, 3, 8, 11, 19}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      const P8 src = RandomPlane(w, h, rng);
      for (int mode : {0, 90, 180, 270}) EXPECT_EQ(Rotate(src, mode), Turned(src, mode)) << mode;
      P8 turned = src;
      // Each quarter turn exchanges the sides, so the size alternates between h x w and w x h and
      // is back to the source's after the fourth.
      for (int i = 0; i < 4; ++i) turned = Rotate(turned, 90);
      for (int r = 0; r < h; ++r) {
        // Compared pixel by pixel: the source has a stride of w + 3, while the last turned plane
        // has w + 2.
        for (int c = 0; c < w; ++c) ASSERT_EQ(turned.at(c, r), src.at(c, r));
      }
    }
  }
}

TEST(RotatePlane, NegativeHeightTurnsTheFlippedSource) {
  std::mt19937 rng(8);
  const P8 src = RandomPlane(13, 11, rng);
  // Row r of `flipped` is row rows - 1 - r of the source. The flip comes before the turn; for a
  // quarter turn, flipping afterwards would give a different picture.
  const P8 flipped = src.Expected([&](int x, int r) { return src.at(x, src.rows - 1 - r); });
  for (int mode : {0, 90, 180, 270}) {
    const P8 want = Turned(flipped, mode);
    P8 got(want.width, want.rows, want.stride);
    // The pointer is still to the first row in memory. Only the sign of the height asks for the
    // flip, and the destination has the size it would have for +11.
    ASSERT_EQ(RotatePlane(src.row(0), src.stride, got.row(0), got.stride, 13, -11, mode), 0);
    EXPECT_EQ(got, want) << mode;
  }
}

TEST(RotatePlane180, InPlaceOddHeightMirrorsTheMiddleRow) {
  std::mt19937 rng(9);
  for (int w : {5, 16, 37}) {
    P8 image = RandomPlane(w, 7, rng);
    // The expected image has to be made before the call, which overwrites its own source.
    const P8 want = Turned(image, 180);
    // With seven rows, 0 and 6, 1 and 5, and 2 and 4 trade places. Row 3 is its own partner, so it
    // has to be reversed within itself.
    RotatePlane180(image.row(0), image.stride, image.row(0), image.stride, w, 7);
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < w; ++c) ASSERT_EQ(image.at(c, r), want.at(c, r)) << c << "," << r;
    }
  }
}

TEST(TransposePlane, StripsAndTheRemainingRows) {
  std::mt19937 rng(10);
  const P8 src = RandomPlane(21, 11, rng);  // one 8-row strip, then 3 rows
  P8 got(11, 21, 14);
  TransposePlane(src.row(0), src.stride, got.row(0), got.stride, 21, 11);
  // A transpose alone, with no mirroring: destination (x, r) is source (r, x). `Expected` is
  // called on `got` because the result has the turned size, not the source's.
  EXPECT_EQ(got, got.Expected([&](int x, int r) { return src.at(r, x); }));
}

// Quarter turns of planes larger than the transposes' tiles (256 x 256 source pixels): widths
// and heights that leave a narrower last tile, a last strip of fewer than eight rows, or
// neither, for 1-, 2- (split into two planes) and 4-byte pixels under every flag mask.
TEST(QuarterTurns, PlanesOfManyTilesTurnEveryPixel) {
  struct Size {
    int width, height;
  };
  // 530 x 517 leaves a last tile 18 pixels wide and a last strip of 5 rows. 512 x 264 is two full
  // tiles across and 33 full strips. 9 x 600 is narrower than one tile but spans three in height.
  const Size sizes[] = {{530, 517}, {512, 264}, {9, 600}};
  std::mt19937 rng(11);
  for (int mask : kFlagMasks) {
    // The mask stays in force for the calls below until the next pass of the loop replaces it.
    MaskCpuFlags(mask);
    for (const Size& size : sizes) {
      const int w = size.width, h = size.height;
      for (int mode : {90, 270}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " mode " +
                     std::to_string(mode) + " mask " + std::to_string(mask));
        // Destination pixel (c, r) is source pixel (x, y) of the turn.
        auto source_of = [&](int c, int r, int* x, int* y) {
          *x = mode == 90 ? r : w - 1 - r;
          *y = mode == 90 ? h - 1 - c : c;
        };
        for (int bytes : {1, 2, 4}) {
          const P8 src = RandomPlane(bytes * w, h, rng, 5);
          // A split turn writes U to `got` and V to `second`.
          const int out_bytes = bytes == 2 ? h : bytes * h;
          // For h = 517 a row is 517 bytes when bytes is 1 or 2, and 2068 when it is 4. A split
          // turn needs no doubling, since its pairs are shared between two planes.
          P8 got(out_bytes, w, out_bytes + 3);
          // Only the split turn writes this plane. Its stride of h + 1 differs from the h + 3 of
          // `got`, so mixing up the two strides would show.
          P8 second(h, w, h + 1);
          if (bytes == 1) {
            ASSERT_EQ(RotatePlane(src.row(0), src.stride, got.row(0), got.stride, w, h, mode), 0);
          } else if (bytes == 2) {
            ASSERT_EQ(SplitRotateUV(src.row(0), src.stride, got.row(0), got.stride,
                                    second.row(0), second.stride, w, h, mode),
                      0);
          } else {
            ASSERT_EQ(ARGBRotate(src.row(0), src.stride, got.row(0), got.stride, w, h, mode), 0);
          }
          // The destination is h pixels wide and w rows tall, hence the swapped bounds.
          for (int r = 0; r < w; ++r) {
            for (int c = 0; c < h; ++c) {
              int x, y;
              source_of(c, r, &x, &y);
              if (bytes == 2) {
                // The pair's first byte goes to the first plane and its second byte to the second,
                // both from the same source pixel.
                ASSERT_EQ(got.at(c, r), src.at(2 * x, y)) << c << "," << r;
                ASSERT_EQ(second.at(c, r), src.at(2 * x + 1, y)) << c << "," << r;
              } else {
                // The bytes of a pixel are checked in their original order, so a turn that moved
                // pixels correctly but reordered their channels would still fail.
                for (int b = 0; b < bytes; ++b) {
                  ASSERT_EQ(got.at(bytes * c + b, r), src.at(bytes * x + b, y))
                      << bytes << " bytes, " << c << "," << r;
                }
              }
            }
          }
        }
      }
    }
  }
  // -1 has all bits set, so tests that run later do not inherit the last mask of the loop.
  MaskCpuFlags(-1);
}

// Mirrors applied twice give the source back, and once they reverse each row's pixels.
TEST(Mirror, ReversesPixelsAndTwiceIsTheIdentity) {
  std::mt19937 rng(11);
  struct Case {
    const char* name;
    int bpp;
    int (*run)(const uint8_t*, int, uint8_t*, int, int, int);
  };
  // MirrorUVPlane returns nothing, so a lambda without captures wraps it to fit the function
  // pointer and reports 0.
  const Case cases[] = {
      {"I400Mirror", 1, I400Mirror},
      {"ARGBMirror", 4, ARGBMirror},
      {"RGB24Mirror", 3, RGB24Mirror},
      {"MirrorUVPlane", 2,
       [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
         MirrorUVPlane(s, ss, d, ds, w, h);
         return 0;
       }},
  };
  for (const Case& c : cases) {
    for (int w : {1, 3, 20, 47, 100}) {
      SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
      const P8 src = RandomPlane(w * c.bpp, 3, rng);
      // Widths are in bytes and all three planes share a stride, so `twice` can be compared with
      // the source as a whole plane.
      P8 once(w * c.bpp, 3, src.stride), twice(w * c.bpp, 3, src.stride);
      ASSERT_EQ(c.run(src.row(0), src.stride, once.row(0), once.stride, w, 3), 0);
      EXPECT_EQ(once, src.Expected([&](int x, int r) {
        // x / bpp is the pixel and x % bpp the byte within it; only the pixel is mirrored. For
        // RGB24 at width 20, byte 4 is byte 1 of pixel 1 and comes from pixel 18, byte 55.
        return src.at((w - 1 - x / c.bpp) * c.bpp + x % c.bpp, r);
      }));
      ASSERT_EQ(c.run(once.row(0), once.stride, twice.row(0), twice.stride, w, 3), 0);
      EXPECT_EQ(twice, src);
    }
  }
}

TEST(I420Mirror, OddWidthMirrorsHalfColumnsAndNegativeHeightFlips) {
  std::mt19937 rng(12);
  // At 5 x 3 with both chroma directions halved, the chroma planes are 3 x 2: odd sizes round up.
  TestImage<uint8_t> src(5, 3, 1, 1), dst(5, 3, 1, 1);
  src.Randomize(rng);
  ASSERT_EQ(I420Mirror(src.y.row(0), src.y.stride, src.u.row(0), src.u.stride, src.v.row(0),
                       src.v.stride, dst.y.row(0), dst.y.stride, dst.u.row(0), dst.u.stride,
                       dst.v.row(0), dst.v.stride, 5, -3),
            0);
  ASSERT_EQ(dst.u.width, 3);
  EXPECT_EQ(dst.y, src.y.Expected([&](int x, int r) { return src.y.at(4 - x, 2 - r); }));
  // The chroma is mirrored and flipped within its own 3 x 2 size, so the last column is 2 and the
  // last row 1, not values halved from the luma's.
  EXPECT_EQ(dst.u, src.u.Expected([&](int x, int r) { return src.u.at(2 - x, 1 - r); }));
  EXPECT_EQ(dst.v, src.v.Expected([&](int x, int r) { return src.v.at(2 - x, 1 - r); }));
}

TEST(NV12Mirror, MirrorsPairsInOrder) {
  std::mt19937 rng(13);
  // The six bytes of a chroma row are three pairs, covering a luma width of 5.
  const P8 y = RandomPlane(5, 3, rng), uv = RandomPlane(6, 2, rng);
  P8 dy(5, 3, 8), duv(6, 2, 9);
  ASSERT_EQ(NV12Mirror(y.row(0), y.stride, uv.row(0), uv.stride, dy.row(0), dy.stride,
                       duv.row(0), duv.stride, 5, 3),
            0);
  // Bytes 0 and 1 come from bytes 4 and 5: the last pair moves to the front with its two bytes
  // still in order.
  EXPECT_EQ(duv, duv.Expected([&](int x, int r) { return uv.at((2 - x / 2) * 2 + x % 2, r); }));
  EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return y.at(4 - x, r); }));
}

// The multi-plane rotations give each plane's own turn.
TEST(I420Rotate, EachPlaneTurned) {
  std::mt19937 rng(14);
  for (int mode : {0, 90, 180, 270}) {
    // The odd sizes make the chroma round up to 6 columns and to 3 or 5 rows; -5 adds the flip.
    for (int h : {5, -5, 9}) {
      const int w = 11, rows = h < 0 ? -h : h;
      SCOPED_TRACE("mode " + std::to_string(mode) + " height " + std::to_string(h));
      TestImage<uint8_t> src(w, rows, 1, 1);
      src.Randomize(rng);
      auto flip = [&](const P8& p) {
        // Flips a plane when the height is negative and otherwise returns it as it is, so the
        // reference can always be turned from an upright source.
        return h < 0 ? p.Expected([&](int x, int r) { return p.at(x, p.rows - 1 - r); }) : p;
      };
      // Each plane is flipped over its own rows and then turned. These three references serve all
      // the layouts tried below.
      const P8 wy = Turned(flip(src.y), mode), wu = Turned(flip(src.u), mode),
               wv = Turned(flip(src.v), mode);
      P8 gy(wy.width, wy.rows, wy.stride), gu(wu.width, wu.rows, wu.stride),
          gv(wv.width, wv.rows, wv.stride);
      ASSERT_EQ(I420Rotate(src.y.row(0), src.y.stride, src.u.row(0), src.u.stride, src.v.row(0),
                           src.v.stride, gy.row(0), gy.stride, gu.row(0), gu.stride, gv.row(0),
                           gv.stride, w, h, mode),
                0);
      EXPECT_EQ(gy, wy);
      EXPECT_EQ(gu, wu);
      EXPECT_EQ(gv, wv);

      // NV12 with the same chroma interleaved, and Android's interleaved layouts, agree.
      P8 uv(2 * src.u.width, src.u.rows, 2 * src.u.width + 4);
      // Interleaves the same chroma samples, U first, so that NV12 input must produce exactly the
      // planes I420 input does.
      for (int r = 0; r < uv.rows; ++r) {
        for (int x = 0; x < src.u.width; ++x) {
          uv.at(2 * x, r) = src.u.at(x, r);
          uv.at(2 * x + 1, r) = src.v.at(x, r);
        }
      }
      P8 ny(wy.width, wy.rows, wy.stride), nu(wu.width, wu.rows, wu.stride),
          nv(wv.width, wv.rows, wv.stride);
      ASSERT_EQ(NV12ToI420Rotate(src.y.row(0), src.y.stride, uv.row(0), uv.stride, ny.row(0),
                                 ny.stride, nu.row(0), nu.stride, nv.row(0), nv.stride, w, h,
                                 mode),
                0);
      EXPECT_EQ(ny, wy);
      EXPECT_EQ(nu, wu);
      EXPECT_EQ(nv, wv);
      P8 ay(wy.width, wy.rows, wy.stride), au(wu.width, wu.rows, wu.stride),
          av(wv.width, wv.rows, wv.stride);
      // U starts at the first byte of the pair and V at the second, with a pixel stride of 2: the
      // same layout as NV12.
      ASSERT_EQ(Android420ToI420Rotate(src.y.row(0), src.y.stride, uv.row(0), uv.stride,
                                       uv.row(0) + 1, uv.stride, 2, ay.row(0), ay.stride,
                                       au.row(0), au.stride, av.row(0), av.stride, w, h, mode),
                0);
      EXPECT_EQ(ay, wy);
      EXPECT_EQ(au, wu);
      EXPECT_EQ(av, wv);
      // V first: the pair's first byte is V.
      P8 bu(wu.width, wu.rows, wu.stride), bv(wv.width, wv.rows, wv.stride);
      // Null luma source and destination are accepted together here, and the chroma is still
      // turned.
      ASSERT_EQ(Android420ToI420Rotate(nullptr, 0, uv.row(0) + 1, uv.stride, uv.row(0),
                                       uv.stride, 2, nullptr, 0, bu.row(0), bu.stride,
                                       bv.row(0), bv.stride, w, h, mode),
                0);
      // The buffer still holds U first, but its pointers are passed the other way round. The U
      // output therefore receives the V samples, and the V output the U samples.
      EXPECT_EQ(bu, wv);
      EXPECT_EQ(bv, wu);
      // Planar chroma.
      P8 pu(wu.width, wu.rows, wu.stride), pv(wv.width, wv.rows, wv.stride);
      // A pixel stride of 1 means separate planes, so the original U and V planes are passed in
      // directly.
      ASSERT_EQ(Android420ToI420Rotate(nullptr, 0, src.u.row(0), src.u.stride, src.v.row(0),
                                       src.v.stride, 1, nullptr, 0, pu.row(0), pu.stride,
                                       pv.row(0), pv.stride, w, h, mode),
                0);
      EXPECT_EQ(pu, wu);
      EXPECT_EQ(pv, wv);
    }
  }
}

TEST(I444Rotate, EachPlaneTurned) {
  std::mt19937 rng(15);
  const P8 y = RandomPlane(9, 6, rng), u = RandomPlane(9, 6, rng), v = RandomPlane(9, 6, rng);
  for (int mode : {90, 180, 270}) {
    // Chroma is as large as luma here, so the three references have the same size and no halving
    // is involved.
    const P8 wy = Turned(y, mode), wu = Turned(u, mode), wv = Turned(v, mode);
    P8 gy(wy.width, wy.rows, wy.stride), gu(wu.width, wu.rows, wu.stride),
        gv(wv.width, wv.rows, wv.stride);
    ASSERT_EQ(I444Rotate(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, gy.row(0),
                         gy.stride, gu.row(0), gu.stride, gv.row(0), gv.stride, 9, 6, mode),
              0);
    EXPECT_EQ(gy, wy);
    EXPECT_EQ(gu, wu);
    EXPECT_EQ(gv, wv);
  }
}

TEST(Android420ToI420, OtherPixelStridesCopySampleBySampleOnlyUnturned) {
  std::mt19937 rng(16);
  const int w = 7, h = 4, cw = 4, ch = 2;
  // At a pixel stride of 3, a row of cw = 4 samples sits at bytes 0, 3, 6 and 9, with the bytes
  // between them random so that copying one would be noticed.
  const P8 y = RandomPlane(w, h, rng), u = RandomPlane(3 * cw, ch, rng),
           v = RandomPlane(3 * cw, ch, rng);
  P8 dy(w, h, w), du(cw, ch, cw), dv(cw, ch, cw);
  ASSERT_EQ(Android420ToI420(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, 3,
                             dy.row(0), dy.stride, du.row(0), du.stride, dv.row(0), dv.stride, w,
                             h),
            0);
  // Sample 2 of a row must come from byte 6. The output is packed, one byte after another.
  EXPECT_EQ(du, du.Expected([&](int x, int r) { return u.at(3 * x, r); }));
  EXPECT_EQ(dv, dv.Expected([&](int x, int r) { return v.at(3 * x, r); }));
  EXPECT_EQ(dy, dy.Expected([&](int x, int r) { return y.at(x, r); }));
}

// Refusals write nothing: not the luma either, which is converted first.
TEST(RotateRefusals, ReturnMinusOneAndLeaveDestinationsUntouched) {
  std::mt19937 rng(17);
  const P8 y = RandomPlane(8, 8, rng), u = RandomPlane(8, 4, rng), v = RandomPlane(8, 4, rng);
  P8 dy(8, 8, 8), du(8, 4, 8), dv(8, 4, 8);
  // Copies taken before any call, to show at the end that the destinations are unchanged.
  const P8 dy0 = dy, du0 = du, dv0 = dv;
  // Leaves open only the arguments the cases vary; the valid luma pointers let a call that refused
  // too late leave a trace in `dy`.
  auto android = [&](const uint8_t* su, const uint8_t* sv, int ps, int w, int h, int mode) {
    return Android420ToI420Rotate(y.row(0), y.stride, su, u.stride, sv, v.stride, ps, dy.row(0),
                                  dy.stride, du.row(0), du.stride, dv.row(0), dv.stride, w, h,
                                  mode);
  };
  auto rotate = [&](const uint8_t* s, uint8_t* d, int w, int h, int mode) {
    return RotatePlane(s, y.stride, d, dy.stride, w, h, mode);
  };
  auto i420 = [&](uint8_t* d, int w, int h, int mode) {
    return I420Rotate(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, d, dy.stride,
                      du.row(0), du.stride, dv.row(0), dv.stride, w, h, mode);
  };
  // The calls run while this array is initialised, before any result is checked. INT_MIN is tried
  // as a height because its magnitude does not fit an int. The widths INT_MAX / 4 + 1 and INT_MAX
  // / 3 + 1 are the smallest whose rows pass INT_MAX bytes: 536870912 * 4 is 2147483648, and
  // 715827883 * 3 is 2147483649.
  const struct {
    const char* what;
    int result;
  } cases[] = {
      {"pixel stride 3, mode 90", android(u.row(0), v.row(0), 3, 8, 8, 90)},
      {"pixel stride 0", android(u.row(0), v.row(0), 0, 8, 8, 0)},
      {"pixel stride -2", android(u.row(0) + 1, u.row(0), -2, 8, 8, 0)},
      {"Android mode 45", android(u.row(0), v.row(0), 1, 8, 8, 45)},
      {"Android null U", android(nullptr, v.row(0), 1, 8, 8, 0)},
      {"Android width 0", android(u.row(0), v.row(0), 1, 0, 8, 0)},
      {"Android height INT_MIN", android(u.row(0), v.row(0), 1, 8, INT_MIN, 0)},
      {"RotatePlane mode 45", rotate(y.row(0), dy.row(0), 8, 8, 45)},
      {"RotatePlane mode -90", rotate(y.row(0), dy.row(0), 8, 8, -90)},
      {"RotatePlane null source", rotate(nullptr, dy.row(0), 8, 8, 90)},
      {"RotatePlane null destination", rotate(y.row(0), nullptr, 8, 8, 90)},
      {"RotatePlane height 0", rotate(y.row(0), dy.row(0), 8, 0, 90)},
      {"RotatePlane width -1", rotate(y.row(0), dy.row(0), -1, 8, 90)},
      {"I420Rotate null destination Y", i420(nullptr, 8, 8, 90)},
      {"I420Rotate mode 1", i420(dy.row(0), 8, 8, 1)},
      {"I420Rotate height INT_MIN", i420(dy.row(0), 8, INT_MIN, 180)},
      {"SplitRotateUV mode 45",
       SplitRotateUV(u.row(0), u.stride, du.row(0), du.stride, dv.row(0), dv.stride, 4, 4, 45)},
      {"NV12ToI420Rotate null UV",
       NV12ToI420Rotate(y.row(0), y.stride, nullptr, 8, dy.row(0), 8, du.row(0), 8, dv.row(0),
                        8, 8, 8, 90)},
      {"I400Mirror height 0", I400Mirror(y.row(0), y.stride, dy.row(0), dy.stride, 8, 0)},
      {"ARGBMirror null destination", ARGBMirror(y.row(0), y.stride, nullptr, 8, 2, 8)},
      {"RGB24Mirror width 0", RGB24Mirror(y.row(0), y.stride, dy.row(0), 8, 0, 8)},
      // Rows past INT_MAX bytes.
      {"ARGBMirror width INT_MAX / 4 + 1",
       ARGBMirror(y.row(0), y.stride, dy.row(0), 8, INT_MAX / 4 + 1, 1)},
      {"RGB24Mirror width INT_MAX / 3 + 1",
       RGB24Mirror(y.row(0), y.stride, dy.row(0), 8, INT_MAX / 3 + 1, 1)},
      {"NV12Mirror width INT_MAX",
       NV12Mirror(y.row(0), y.stride, u.row(0), 8, dy.row(0), 8, du.row(0), 8, INT_MAX, 1)},
      {"I420Mirror null U",
       I420Mirror(y.row(0), y.stride, nullptr, 8, v.row(0), 8, dy.row(0), 8, du.row(0), 8,
                  dv.row(0), 8, 8, 8)},
      {"NV12Mirror null destination UV",
       NV12Mirror(y.row(0), y.stride, u.row(0), 8, dy.row(0), 8, nullptr, 8, 8, 8)},
  };
  // EXPECT_EQ lets the loop go on, so one run names each call that was not refused.
  for (const auto& c : cases) EXPECT_EQ(c.result, -1) << c.what;
  // Checked once after all the calls, so a difference shows that some call wrote, but not which
  // one.
  EXPECT_EQ(dy, dy0);
  EXPECT_EQ(du, du0);
  EXPECT_EQ(dv, dv0);
}

}  // namespace
}  // namespace tarvex_test
