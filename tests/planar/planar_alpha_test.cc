// ARGB alpha drivers against the per-pixel arithmetic they promise, computed here
// independently, under every flag mask that changes the kernels chosen.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"

namespace {

using namespace tarvex;  // NOLINT

// Fill byte of the refusal pools below. A byte that no longer holds it was written by a call that
// should have refused.
constexpr uint8_t kCanary = 0xA5;
constexpr int kSse2Mask = kFeatureReady | kFeatureX86 | kFeatureSse2;
// Adds one feature to the SSE2 mask, so a case that behaves differently under the two masks
// depends on SSSE3 alone.
constexpr int kSsse3Mask = kSse2Mask | kFeatureSsse3;

// ---- The arithmetic, written out again ---------------------------------------------------

int Reciprocal(int a) {
  // Alpha 0 has no reciprocal. Zero makes every product zero, so a fully transparent pixel
  // unattenuates to colour 0 in both forms below.
  if (a == 0) return 0;
  // 65536 would need 17 bits. The table keeps the reciprocal in its low 16, so the entry stops at
  // 65535.
  if (a == 1) return 65535;
  // Plain division would give 257. With 256 an opaque pixel keeps its colour in both forms; with
  // 257 the x86 form would turn 128 into 129, since 128 * 257 * 257 >> 16 is 129.
  if (a == 255) return 256;
  return 65536 / a;
}
// Multiplying by 257 repeats the byte in both halves of a 16-bit value, so 255 becomes 65535. The
// largest product, 65535 * 65535, still fits in 32 unsigned bits, and its top byte is the result:
// (200, 100) gives 51400 * 25700 = 1320980000, and >> 24 leaves 78.
uint8_t Attenuated(int v, int a) {
  const uint32_t wide_v = static_cast<uint32_t>(v) * 257, wide_a = static_cast<uint32_t>(a) * 257;
  return static_cast<uint8_t>((wide_v * wide_a) >> 24);
}
// The two forms truncate at different points, so they can differ by one. For (100, 200) the
// reciprocal is 327: the plain form takes 32700 >> 8 = 127, the x86 form 100 * 257 * 327 =
// 8403900, and >> 16 gives 128. Callers must pick the form that matches the kernel in use.
uint8_t Unattenuated(int v, int a, bool x86) {
  const uint32_t r = static_cast<uint32_t>(Reciprocal(a));
  if (x86) {
    const uint32_t x = (static_cast<uint32_t>(v) * 257u * r) >> 16;
    return static_cast<uint8_t>(x > 255 ? 255 : x);
  }
  const uint32_t x = static_cast<uint32_t>(v) * r;
  // 65280 is 255 * 256, the first product whose shifted value reaches 255. Clamping has to come
  // before the narrowing: (255, 128) gives 255 * 512 >> 8 = 510, which the cast alone would wrap
  // to 254.
  return static_cast<uint8_t>(x >= 65280 ? 255 : x >> 8);
}
// The foreground is added unscaled, so it counts as already multiplied by its alpha. Only the
// background is weighted, by 256 - fa: alpha 0 keeps it exactly and alpha 255 reduces it to 0. A
// bright foreground with a low alpha can pass 255, as 200 + (255 * 246 >> 8) = 445 does, hence the
// clamp.
uint8_t Blended(int f, int fa, int b) {
  const int x = f + ((b * (256 - fa)) >> 8);
  return static_cast<uint8_t>(x > 255 ? 255 : x);
}
// The weights a and 255 - a sum to 255 while the shift divides by 256. Adding 255 first makes up
// for that, so alpha 255 returns s0 exactly and alpha 0 returns s1 exactly. For (200, 100, 128):
// 25600 + 12700 + 255 = 38555, and >> 8 gives 150.
uint8_t PlaneBlended(int s0, int s1, int a) {
  return static_cast<uint8_t>((s0 * a + s1 * (255 - a) + 255) >> 8);
}

// ---- Images ------------------------------------------------------------------------------

using Plane8 = tarvex_test::TestPlane<uint8_t>;

// Rows of `row_bytes` random bytes, `pad` bytes apart (0: contiguous, merged into one row); the
// padding keeps its canaries.
Plane8 RandomPlane(int row_bytes, int rows, int pad, std::mt19937& rng) {
  Plane8 p(row_bytes, rows, row_bytes + pad);
  p.Randomize(rng);
  return p;
}

// The padding is counted in pixels. Tests on ARGB rows multiply it by 4 before they build a plane.
struct Geometry {
  int width, height, pad;  // pad 0: contiguous rows, merged into one
};
// Widths 16, 64 and 96 divide evenly into blocks of 16 pixels; the others leave a remainder.
// Merging changes the length of the run as well: 5x3 without padding is one row of 15 pixels.
const Geometry kGeometries[] = {{1, 1, 0},  {5, 3, 0},  {5, 3, 7},  {16, 4, 0}, {37, 5, 3},
                                {64, 3, 0}, {67, 2, 5}, {130, 3, 0}, {96, 2, 32}};

// The buffers are compared whole, so a mismatch does not say which shape was being run; this label
// does.
std::string Where(const Geometry& g, bool flip) {
  return std::to_string(g.width) + "x" + std::to_string(g.height) + " pad " +
         std::to_string(g.pad) + (flip ? " flipped" : "");
}

// ---- Flag masks --------------------------------------------------------------------------

class AlphaDrivers : public ::testing::TestWithParam<int> {
 protected:
  // Keeps the flags the call returns rather than the parameter. The parameter -1 has every bit
  // set, so testing it would claim each feature, including those of another architecture.
  void SetUp() override { flags_ = MaskCpuFlags(GetParam()); }
  // The mask is global state and would otherwise carry over into later tests.
  void TearDown() override { MaskCpuFlags(-1); }
  // Selects the rounding form the model must use, as SSE2 is enough to switch unattenuation to the
  // x86 arithmetic.
  bool X86Unattenuate() const { return TARVEX_HAS_X86 && (flags_ & kFeatureSse2); }
  int flags_ = 0;
};

using OneSourceDriver = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
// Updates one destination pixel from one source pixel; the destination holds its old bytes.
using PixelModel = std::function<void(const uint8_t* src, uint8_t* dst)>;

// A negative height reads the source bottom-up; padding bytes must stay as they were.
void CheckOneSource(OneSourceDriver driver, int src_bytes, int dst_bytes, const PixelModel& model) {
  // A fixed seed repeats the same images for each mask and each run, so a failure can be
  // reproduced.
  std::mt19937 rng(7);
  for (const Geometry& g : kGeometries) {
    for (bool flip : {false, true}) {
      Plane8 src = RandomPlane(g.width * src_bytes, g.height, g.pad * src_bytes, rng);
      Plane8 dst = RandomPlane(g.width * dst_bytes, g.height, g.pad * dst_bytes, rng);
      // Copied before the driver runs, so bytes the model leaves alone, padding included, are
      // expected to keep their old random or canary values.
      Plane8 want = dst;
      for (int y = 0; y < g.height; ++y) {
        // Only the source row is mirrored; the expected image is filled from the top in both
        // directions.
        const uint8_t* s = src.row(flip ? g.height - 1 - y : y);
        for (int x = 0; x < g.width; ++x) model(s + x * src_bytes, want.row(y) + x * dst_bytes);
      }
      // The first stored row is passed even when flipping. The driver has to find the last row
      // itself from the negative height.
      ASSERT_EQ(0, driver(src.row(0), src.stride, dst.row(0), dst.stride, g.width,
                          flip ? -g.height : g.height));
      // Compares the whole allocation, so a write into the padding fails just like a wrong pixel.
      ASSERT_EQ(dst.data, want.data) << Where(g, flip);
    }
  }
}

TEST_P(AlphaDrivers, Attenuate) {
  CheckOneSource(ARGBAttenuate, 4, 4, [](const uint8_t* s, uint8_t* d) {
    for (int c = 0; c < 3; ++c) d[c] = Attenuated(s[c], s[3]);
    d[3] = s[3];
  });
}

TEST_P(AlphaDrivers, Unattenuate) {
  const bool x86 = X86Unattenuate();
  CheckOneSource(ARGBUnattenuate, 4, 4, [x86](const uint8_t* s, uint8_t* d) {
    for (int c = 0; c < 3; ++c) d[c] = Unattenuated(s[c], s[3], x86);
    d[3] = s[3];
  });
}

// The model sets byte 3 only. The three colour bytes must therefore still equal the random ones
// the destination started with.
TEST_P(AlphaDrivers, CopyAlphaKeepsColour) {
  CheckOneSource(ARGBCopyAlpha, 4, 4, [](const uint8_t* s, uint8_t* d) { d[3] = s[3]; });
}

TEST_P(AlphaDrivers, ExtractAlpha) {
  CheckOneSource(ARGBExtractAlpha, 4, 1, [](const uint8_t* s, uint8_t* d) { d[0] = s[3]; });
}

// The source has one byte a pixel and the destination four, so the strides of the two planes
// differ.
TEST_P(AlphaDrivers, CopyYToAlphaKeepsColour) {
  CheckOneSource(ARGBCopyYToAlpha, 1, 4, [](const uint8_t* s, uint8_t* d) { d[3] = s[0]; });
}

// Listed values; unattenuation by the x86 kernels rounds (100, 200) and (50, 100) up.
TEST_P(AlphaDrivers, AttenuateAndUnattenuateValues) {
  struct Case {
    int v, a, attenuated, unattenuated, unattenuated_x86;
  };
  // The pair (2, 3) also separates the two forms: 2 * 21845 >> 8 is 170, while 2 * 257 * 21845 >>
  // 16 is 171. Alpha 1 saturates any colour but 0, and alpha 0 clears even colour 255.
  const Case cases[] = {{255, 128, 128, 255, 255}, {128, 128, 64, 255, 255},
                        {200, 100, 78, 255, 255},  {1, 255, 1, 1, 1},
                        {64, 128, 32, 128, 128},   {100, 200, 78, 127, 128},
                        {50, 100, 19, 127, 128},   {1, 1, 0, 255, 255},
                        {254, 255, 254, 254, 254}, {77, 0, 0, 0, 0},
                        {255, 0, 0, 0, 0},         {2, 3, 0, 170, 171}};
  const int n = sizeof(cases) / sizeof(cases[0]);
  std::vector<uint8_t> src(4 * n), att(4 * n), unatt(4 * n);
  for (int i = 0; i < n; ++i) {
    // All three colour channels get the same value, so one listed result serves for each of them.
    src[4 * i] = src[4 * i + 1] = src[4 * i + 2] = static_cast<uint8_t>(cases[i].v);
    src[4 * i + 3] = static_cast<uint8_t>(cases[i].a);
    // Sanity of the test's own arithmetic against the listed attenuation values.
    ASSERT_EQ(Attenuated(cases[i].v, cases[i].a), cases[i].attenuated) << i;
  }
  ASSERT_EQ(0, ARGBAttenuate(src.data(), 4 * n, att.data(), 4 * n, n, 1));
  ASSERT_EQ(0, ARGBUnattenuate(src.data(), 4 * n, unatt.data(), 4 * n, n, 1));
  for (int i = 0; i < n; ++i) {
    const Case& c = cases[i];
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_EQ(att[4 * i + ch], c.attenuated) << "attenuate " << c.v << ", " << c.a;
      // The expected value comes from the list, not from Unattenuated, which makes this a check
      // independent of the model above.
      EXPECT_EQ(unatt[4 * i + ch], X86Unattenuate() ? c.unattenuated_x86 : c.unattenuated)
          << "unattenuate " << c.v << ", " << c.a;
    }
    EXPECT_EQ(att[4 * i + 3], c.a);
    EXPECT_EQ(unatt[4 * i + 3], c.a);
  }
}

// Foreground and background pixels as B, G, R, A.
TEST_P(AlphaDrivers, BlendValues) {
  struct Case {
    uint8_t f, fa, b, want;
  };
  // For (100, 128, 100) the background keeps 100 * 128 >> 8 = 50, and adding the foreground gives
  // 150.
  const Case cases[] = {{0, 0, 200, 200}, {100, 128, 100, 150}, {60, 64, 200, 210},
                        {0, 255, 255, 0}, {200, 10, 255, 255},  {9, 255, 0, 9}};
  for (const Case& c : cases) {
    // The background alpha of 17 must have no effect: the result is opaque whatever it is.
    const uint8_t fg[4] = {c.f, c.f, c.f, c.fa}, bg[4] = {c.b, c.b, c.b, 17};
    uint8_t out[4] = {};
    ASSERT_EQ(0, ARGBBlend(fg, 4, bg, 4, out, 4, 1, 1));
    EXPECT_EQ(out[0], c.want);
    EXPECT_EQ(out[2], c.want);
    EXPECT_EQ(out[3], 255);
  }
  struct PlaneCase {
    uint8_t s0, s1, a, want;
  };
  // The case (1, 1, 128) depends on the bias: the weighted sum is 255, which >> 8 would drop to 0,
  // but 255 + 255 = 510 gives 1. For (10, 250, 1) the sum is 63510, and 63765 >> 8 is 249.
  const PlaneCase plane_cases[] = {{200, 100, 128, 150}, {10, 250, 1, 249}, {0, 0, 255, 0},
                                   {1, 1, 128, 1},       {77, 3, 255, 77},  {77, 3, 0, 3}};
  for (const PlaneCase& c : plane_cases) {
    uint8_t out = 0;
    ASSERT_EQ(0, BlendPlane(&c.s0, 1, &c.s1, 1, &c.a, 1, &out, 1, 1, 1));
    EXPECT_EQ(out, c.want) << int(c.s0) << " " << int(c.s1) << " " << int(c.a);
  }
}

// A negative height writes the destination bottom-up.
TEST_P(AlphaDrivers, ArgbBlend) {
  std::mt19937 rng(11);
  for (const Geometry& g : kGeometries) {
    for (bool flip : {false, true}) {
      const int rb = 4 * g.width, pad = 4 * g.pad;
      Plane8 fg = RandomPlane(rb, g.height, pad, rng);
      Plane8 bg = RandomPlane(rb, g.height, pad, rng);
      Plane8 dst = RandomPlane(rb, g.height, pad, rng);
      Plane8 want = dst;
      for (int y = 0; y < g.height; ++y) {
        // Here the destination row is mirrored and both sources are read from the top, the reverse
        // of CheckOneSource. The two only match because each keeps row pairing intact.
        uint8_t* d = want.row(flip ? g.height - 1 - y : y);
        for (int x = 0; x < g.width; ++x) {
          const uint8_t* f = fg.row(y) + 4 * x;
          for (int c = 0; c < 3; ++c) d[4 * x + c] = Blended(f[c], f[3], bg.row(y)[4 * x + c]);
          d[4 * x + 3] = 255;
        }
      }
      ASSERT_EQ(0, ARGBBlend(fg.row(0), fg.stride, bg.row(0), bg.stride, dst.row(0), dst.stride,
                             g.width, flip ? -g.height : g.height));
      ASSERT_EQ(dst.data, want.data) << Where(g, flip);
    }
  }
}

TEST_P(AlphaDrivers, PlaneBlend) {
  std::mt19937 rng(13);
  for (const Geometry& g : kGeometries) {
    for (bool flip : {false, true}) {
      Plane8 s0 = RandomPlane(g.width, g.height, g.pad, rng);
      Plane8 s1 = RandomPlane(g.width, g.height, g.pad, rng);
      Plane8 a = RandomPlane(g.width, g.height, g.pad, rng);
      Plane8 dst = RandomPlane(g.width, g.height, g.pad, rng);
      Plane8 want = dst;
      for (int y = 0; y < g.height; ++y) {
        uint8_t* d = want.row(flip ? g.height - 1 - y : y);
        for (int x = 0; x < g.width; ++x) {
          d[x] = PlaneBlended(s0.row(y)[x], s1.row(y)[x], a.row(y)[x]);
        }
      }
      ASSERT_EQ(0, BlendPlane(s0.row(0), s0.stride, s1.row(0), s1.stride, a.row(0), a.stride,
                              dst.row(0), dst.stride, g.width, flip ? -g.height : g.height));
      ASSERT_EQ(dst.data, want.data) << Where(g, flip);
    }
  }
}

// Chroma blends with the rounded 2x2 average of alpha; a lone last column or row is averaged
// with itself. A negative height writes every destination plane bottom-up.
TEST_P(AlphaDrivers, I420Blend) {
  // Odd widths and heights produce the lone last column and row. Width 34 is even but halves to
  // 17, so the chroma rows have an odd length there too.
  const Geometry geometries[] = {{1, 1, 0},  {2, 2, 0},  {5, 3, 0},  {33, 5, 2},  {34, 4, 0},
                                 {64, 2, 0}, {67, 3, 1}, {96, 2, 0}, {128, 3, 0}, {131, 5, 0}};
  std::mt19937 rng(17);
  for (const Geometry& g : geometries) {
    for (bool flip : {false, true}) {
      // Chroma sizes round up, so an odd last column or row still gets a sample of its own.
      const int w = g.width, h = g.height, cw = (w + 1) / 2, ch = (h + 1) / 2;
      Plane8 y0 = RandomPlane(w, h, g.pad, rng);
      Plane8 y1 = RandomPlane(w, h, g.pad, rng);
      Plane8 a = RandomPlane(w, h, g.pad, rng);
      Plane8 u0 = RandomPlane(cw, ch, g.pad, rng);
      Plane8 v0 = RandomPlane(cw, ch, g.pad, rng);
      Plane8 u1 = RandomPlane(cw, ch, g.pad, rng);
      Plane8 v1 = RandomPlane(cw, ch, g.pad, rng);
      Plane8 dy = RandomPlane(w, h, g.pad, rng);
      Plane8 du = RandomPlane(cw, ch, g.pad, rng);
      Plane8 dv = RandomPlane(cw, ch, g.pad, rng);
      Plane8 want_y = dy, want_u = du, want_v = dv;
      for (int y = 0; y < h; ++y) {
        uint8_t* d = want_y.row(flip ? h - 1 - y : y);
        for (int x = 0; x < w; ++x) d[x] = PlaneBlended(y0.row(y)[x], y1.row(y)[x], a.row(y)[x]);
      }
      for (int y = 0; y < ch; ++y) {
        const uint8_t* r0 = a.row(2 * y);
        // With an odd height the last pair has no second row, so the first is used twice: for
        // height 5, chroma row 2 reads alpha row 4 both times.
        const uint8_t* r1 = a.row(2 * y + 1 < h ? 2 * y + 1 : 2 * y);
        // Alpha rows are paired from the top of the source before flipping. With an odd height the
        // lone row therefore ends up in the first destination chroma row.
        uint8_t* du_row = want_u.row(flip ? ch - 1 - y : y);
        uint8_t* dv_row = want_v.row(flip ? ch - 1 - y : y);
        for (int x = 0; x < cw; ++x) {
          const int c0 = 2 * x, c1 = 2 * x + 1;
          // The two-sample form equals the four-sample one with the column repeated, as (2p + 2q +
          // 2) >> 2 is (p + q + 1) >> 1. For width 5, chroma column 2 covers column 4 alone.
          const int alpha = c1 < w ? (r0[c0] + r0[c1] + r1[c0] + r1[c1] + 2) >> 2
                                   : (r0[c0] + r1[c0] + 1) >> 1;
          du_row[x] = PlaneBlended(u0.row(y)[x], u1.row(y)[x], alpha);
          dv_row[x] = PlaneBlended(v0.row(y)[x], v1.row(y)[x], alpha);
        }
      }
      ASSERT_EQ(0, I420Blend(y0.row(0), y0.stride, u0.row(0), u0.stride, v0.row(0), v0.stride,
                             y1.row(0), y1.stride, u1.row(0), u1.stride, v1.row(0), v1.stride,
                             a.row(0), a.stride, dy.row(0), dy.stride, du.row(0), du.stride,
                             dv.row(0), dv.stride, w, flip ? -h : h));
      ASSERT_EQ(dy.data, want_y.data) << "Y " << Where(g, flip);
      ASSERT_EQ(du.data, want_u.data) << "U " << Where(g, flip);
      ASSERT_EQ(dv.data, want_v.data) << "V " << Where(g, flip);
    }
  }
}

// Destination equal to a source, contiguous and padded: the same bytes as a separate
// destination.
TEST_P(AlphaDrivers, InPlace) {
  std::mt19937 rng(19);
  for (const Geometry& g : {Geometry{37, 5, 0}, Geometry{67, 3, 5}}) {
    const int rb = 4 * g.width, pad = 4 * g.pad;
    // Only drivers with four bytes a pixel on both sides are listed, so source and destination can
    // share one stride.
    for (OneSourceDriver driver : {ARGBAttenuate, ARGBUnattenuate, ARGBCopyAlpha}) {
      Plane8 img = RandomPlane(rb, g.height, pad, rng);
      // Starting from a copy of the image gives both buffers the same padding, and for
      // ARGBCopyAlpha the same colours, so they can be compared whole.
      Plane8 out = img;
      ASSERT_EQ(0, driver(img.row(0), img.stride, out.row(0), out.stride, g.width, g.height));
      // The separate call has to run first, because this one overwrites the source it reads.
      ASSERT_EQ(0, driver(img.row(0), img.stride, img.row(0), img.stride, g.width, g.height));
      EXPECT_EQ(img.data, out.data) << Where(g, false);
    }
    Plane8 fg = RandomPlane(rb, g.height, pad, rng);
    Plane8 bg = RandomPlane(rb, g.height, pad, rng);
    Plane8 out = bg;
    ASSERT_EQ(0, ARGBBlend(fg.row(0), fg.stride, bg.row(0), bg.stride, out.row(0), out.stride,
                           g.width, g.height));
    // The background is the plane being overwritten here; the foreground stays separate.
    ASSERT_EQ(0, ARGBBlend(fg.row(0), fg.stride, bg.row(0), bg.stride, bg.row(0), bg.stride,
                           g.width, g.height));
    EXPECT_EQ(bg.data, out.data) << "blend " << Where(g, false);
    Plane8 s0 = RandomPlane(g.width, g.height, g.pad, rng);
    Plane8 s1 = RandomPlane(g.width, g.height, g.pad, rng);
    Plane8 a = RandomPlane(g.width, g.height, g.pad, rng);
    Plane8 plane_out = s0;
    ASSERT_EQ(0, BlendPlane(s0.row(0), s0.stride, s1.row(0), s1.stride, a.row(0), a.stride,
                            plane_out.row(0), plane_out.stride, g.width, g.height));
    // The first source doubles as the destination, and plane_out already holds the result from the
    // intact source.
    ASSERT_EQ(0, BlendPlane(s0.row(0), s0.stride, s1.row(0), s1.stride, a.row(0), a.stride,
                            s0.row(0), s0.stride, g.width, g.height));
    EXPECT_EQ(s0.data, plane_out.data) << "plane blend " << Where(g, false);
  }
}

TEST_P(AlphaDrivers, GetARGBBlendFollowsTheFlags) {
  const ARGBBlendRowFunction row = GetARGBBlend();
#if TARVEX_HAS_X86
  // Under the SSE2-only mask this bit is clear, so the C row is expected even though the x86
  // kernels are compiled in.
  if (flags_ & kFeatureSsse3) {
    EXPECT_EQ(row, ARGBBlendRow_SSSE3);
    return;
  }
#endif
#if TARVEX_HAS_NEON
  if (flags_ & kFeatureNeon) {
    EXPECT_EQ(row, ARGBBlendRow_NEON);
    return;
  }
#endif
  EXPECT_EQ(row, ARGBBlendRow_C);
}

// Runs every AlphaDrivers test once per mask. The value -1 restricts nothing and takes the default
// branch of the naming function.
INSTANTIATE_TEST_SUITE_P(Masks, AlphaDrivers,
                         ::testing::Values(1, kSse2Mask, kSsse3Mask, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           switch (info.param) {
                             case 1: return std::string("Reference");
                             case kSse2Mask: return std::string("Sse2");
                             case kSsse3Mask: return std::string("Ssse3");
                             default: return std::string("All");
                           }
                         });

// ---- The reciprocal table --------------------------------------------------------------

TEST(FixedInvTbl8, ReciprocalsAndAlphaMultiplier) {
  for (int a = 0; a < 256; ++a) {
    // The upper half is the multiplier for alpha itself. At 256 it is undone by the shift that
    // follows, so unattenuation leaves alpha unchanged.
    EXPECT_EQ(fixed_invtbl8[a] >> 16, 256u) << a;
    EXPECT_EQ(static_cast<int>(fixed_invtbl8[a] & 0xFFFF), Reciprocal(a)) << a;
  }
  // Literal values, so an error shared by the table and Reciprocal would still show. For example
  // 65536 / 127 truncates to 516.
  const int samples[][2] = {{0, 0},     {1, 65535},  {2, 32768}, {3, 21845}, {4, 16384},
                            {5, 13107}, {7, 9362},   {16, 4096}, {64, 1024}, {127, 516},
                            {128, 512}, {129, 508},  {200, 327}, {254, 258}, {255, 256}};
  for (const auto& s : samples) {
    // 0x01000000 is the multiplier 256 placed in the upper 16 bits.
    EXPECT_EQ(fixed_invtbl8[s[0]], 0x01000000u + static_cast<uint32_t>(s[1])) << s[0];
  }
}

// ---- Refusals ----------------------------------------------------------------------------

// Each call gets its row pointers from `p` (one of them may be null), all into one
// canary-filled pool, so any write shows.
struct RefusalCase {
  const char* name;
  // How many plane pointers the call takes. It sets the size of the pool and how many null cases
  // are tried.
  int pointers;
  std::function<int(uint8_t* const* p, int width, int height)> call;
};

using Pointers = uint8_t* const*;
// Strides fit images 8 pixels wide: 32 bytes for ARGB, 8 for full-size planes and 4 for chroma.
const RefusalCase kRefusals[] = {
    {"ARGBAttenuate", 2,
     [](Pointers p, int w, int h) { return ARGBAttenuate(p[0], 32, p[1], 32, w, h); }},
    {"ARGBUnattenuate", 2,
     [](Pointers p, int w, int h) { return ARGBUnattenuate(p[0], 32, p[1], 32, w, h); }},
    {"ARGBCopyAlpha", 2,
     [](Pointers p, int w, int h) { return ARGBCopyAlpha(p[0], 32, p[1], 32, w, h); }},
    {"ARGBExtractAlpha", 2,
     [](Pointers p, int w, int h) { return ARGBExtractAlpha(p[0], 32, p[1], 8, w, h); }},
    {"ARGBCopyYToAlpha", 2,
     [](Pointers p, int w, int h) { return ARGBCopyYToAlpha(p[0], 8, p[1], 32, w, h); }},
    {"ARGBBlend", 3,
     [](Pointers p, int w, int h) { return ARGBBlend(p[0], 32, p[1], 32, p[2], 32, w, h); }},
    {"BlendPlane", 4,
     [](Pointers p, int w, int h) {
       return BlendPlane(p[0], 8, p[1], 8, p[2], 8, p[3], 8, w, h);
     }},
    {"I420Blend", 10,
     [](Pointers p, int w, int h) {
       // Pointers 0 to 2 are the first image, 3 to 5 the second, 6 is alpha and 7 to 9 are the
       // destination.
       return I420Blend(p[0], 8, p[1], 4, p[2], 4, p[3], 8, p[4], 4, p[5], 4, p[6], 8, p[7], 8,
                        p[8], 4, p[9], 4, w, h);
     }},
};

TEST(AlphaRefusals, ReturnMinusOneAndWriteNothing) {
  const int kRegion = 32 * 4;  // 8 x 4 ARGB pixels
  for (const RefusalCase& c : kRefusals) {
    std::vector<uint8_t> pool(kRegion * c.pointers, kCanary);
    // Ten is the largest pointer count in kRefusals, that of I420Blend. A driver with more planes
    // needs larger arrays here and below.
    uint8_t* p[10];
    for (int i = 0; i < c.pointers; ++i) p[i] = pool.data() + i * kRegion;
    struct Bad {
      // An index of -1 matches no pointer, so all of them are valid and only the size is at fault.
      int null_index, width, height;
    };
    // |INT_MIN| has no int: refused rather than flipped.
    std::vector<Bad> bad = {{-1, 0, 4}, {-1, -1, 4}, {-1, -8, 4}, {-1, 8, 0}, {-1, 8, INT_MIN}};
    // Nulls each pointer in turn with a valid 8x4 size, so the null is the only reason to refuse.
    for (int i = 0; i < c.pointers; ++i) bad.push_back({i, 8, 4});
    for (const Bad& b : bad) {
      uint8_t* args[10];
      for (int i = 0; i < c.pointers; ++i) args[i] = i == b.null_index ? nullptr : p[i];
      EXPECT_EQ(-1, c.call(args, b.width, b.height))
          << c.name << " null " << b.null_index << " size " << b.width << "x" << b.height;
      // Checked after every call and never refilled: the first stray write stops the test and is
      // reported with the case that made it.
      for (size_t i = 0; i < pool.size(); ++i) {
        ASSERT_EQ(pool[i], kCanary) << c.name << " wrote byte " << i << " with null "
                                    << b.null_index << " size " << b.width << "x" << b.height;
      }
    }
  }
}

TEST(AlphaRefusals, RefusedBlendStillProbesTheProcessor) {
  MaskCpuFlags(0);  // unknown: the next flag test probes
  ASSERT_EQ(cpu_info_, 0);
  uint8_t px[4] = {};
  EXPECT_EQ(-1, ARGBBlend(nullptr, 4, px, 4, px, 4, 1, 1));
  // A nonzero value shows that the flags were read although the null foreground made the call
  // fail.
  EXPECT_NE(cpu_info_, 0);
  MaskCpuFlags(-1);
}

#if defined(__SANITIZE_ADDRESS__)
#define TARVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature. The test is nested because a preprocessor
// without that operator could not parse the expression.
#define TARVEX_ASAN 1
#endif
#endif

// Without memory for its scratch row I420Blend refuses before touching any plane, the
// luma plane included. Runs in a child process whose address space is capped.
#ifndef TARVEX_ASAN
[[noreturn]] void BlendWithCappedMemory() {
  // The first field of statm is the total size of the address space in pages, the same quantity
  // RLIMIT_AS limits.
  long pages = 0;
  FILE* statm = fopen("/proc/self/statm", "r");
  // Each failure has its own exit code: 2 for reading the size, 3 for setting the limit, 4 for a
  // written byte and 5 for a call that did not return -1.
  if (!statm || fscanf(statm, "%ld", &pages) != 1) _exit(2);
  fclose(statm);
  // Allows 64 MiB beyond current use: enough for the small pool, far too little for the 1 GiB
  // scratch row.
  const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
  const rlimit rl = {limit, limit};
  if (setrlimit(RLIMIT_AS, &rl) != 0) _exit(3);
  std::vector<uint8_t> pool(3 * 64, kCanary);
  uint8_t* d = pool.data();
  // Half a row of INT_MAX pixels is 1 GiB of scratch; the planes are far too small to be
  // touched.
  const int r = I420Blend(d, 0, d, 0, d, 0, d, 0, d, 0, d, 0, d, 0, d + 64, 0, d + 128, 0,
                          d + 128, 0, INT_MAX, 1);
  // The pool is checked before the return value, so a write is reported even if the call also
  // returned the wrong result.
  for (uint8_t b : pool) {
    if (b != kCanary) _exit(4);
  }
  _exit(r == -1 ? 0 : 5);
}
#endif

TEST(AlphaRefusals, I420BlendWithoutScratchWritesNothing) {
#ifdef TARVEX_ASAN
  GTEST_SKIP() << "the address sanitizer aborts on allocation failure";
#else
  // qemu-user keeps address-space limits to itself, so the cap would not hold.
  if (getenv("TARVEX_TEST_EMULATED")) GTEST_SKIP() << "no address-space cap under an emulator";
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // The limit is set in the child only, so the test process keeps its memory. Exit code 0 requires
  // both the refusal and an untouched pool.
  EXPECT_EXIT(BlendWithCappedMemory(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
