// YUV-to-ARGB converters: chroma placement at odd sizes, flips, contiguous rows, the ABGR twins,
// the flexible 4:2:0 paths, grey, the convert-and-scale front end, and refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "harness/image.h"
#include "tarvex/frame.h"
#include "tarvex/scale.h"
#include "tarvex/to_rgb.h"

namespace {

using namespace tarvex;  // NOLINT

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// One pixel written out from the published BT.601 limited-range factors.
void ModelPixel(int y, int u, int v, uint8_t* out) {
  // Luma in fixed point with 6 fractional bits. y = 16 gives 1191 - 1160 = 31, which shifts down
  // to 0, and y = 235 gives 17506 - 1160 = 16346, which shifts down to 255. The largest product,
  // at y = 255, is 1244968395 and fits in 32 bits.
  const int ys = static_cast<int>((static_cast<uint32_t>(y) * 257u * 18997u) >> 16) - 1160;
  // Bytes are stored as blue, green, red, alpha, so U drives out[0] and V drives out[2]. Clamping
  // comes after the shift because sums can leave the byte range on both sides: y = 0 with neutral
  // chroma starts at -1160, and y = 255 reaches 17836 >> 6 = 278.
  out[0] = static_cast<uint8_t>(Clamp255((ys + 128 * (u - 128)) >> 6));
  out[1] = static_cast<uint8_t>(Clamp255((ys - (25 * (u - 128) + 52 * (v - 128))) >> 6));
  out[2] = static_cast<uint8_t>(Clamp255((ys + 102 * (v - 128)) >> 6));
  out[3] = 255;
}

// Keeps the low byte of each draw and advances the caller's generator, so with a fixed seed the
// contents depend on the order in which buffers are filled.
std::vector<uint8_t> Random(size_t n, std::mt19937& rng) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

// A source image in one of the layouts on the shared image model; `pad` extra bytes a row.
struct Source {
  // The order of these values is relied on elsewhere: they index the table in FrameLayoutOf and
  // kLayoutNames, and the tests loop from kI420 to kUYVY. A new layout has to be added at the same
  // position in all of them, and the loop bounds must still cover it.
  enum Layout { kI420, kI422, kI444, kNV12, kNV21, kYUY2, kUYVY } layout;
  int w, h, pad;
  tarvex_test::TestImage<uint8_t> img;  // NV12/NV21: Y and UV; packed: Y alone

  static tarvex::FrameLayout FrameLayoutOf(Layout l) {
    const tarvex::FrameLayout of[] = {kFrameI420, kFrameI422, kFrameI444, kFrameNV12,
                                      kFrameNV21, kFrameYUY2, kFrameUYVY};
    return of[l];
  }
  // The parameters shadow the members of the same name, so the initializers and the body read the
  // arguments. The image is filled with random samples here, and both Sample and Convert then read
  // that same content.
  Source(Layout l, int w, int h, int pad, std::mt19937& rng)
      : layout(l), w(w), h(h), pad(pad), img(FrameLayoutOf(l), w, h, pad) {
    img.Randomize(rng);
  }

  // The samples of pixel (x, r) by the layout's placement rules.
  void Sample(int x, int r, int* Y, int* U, int* V) const {
    // Division rounds down, so an unpaired last column or row uses the last chroma sample alone:
    // in a 5x3 image, pixel (4, 2) takes chroma (2, 1) of a 3x2 plane. Layouts with full vertical
    // chroma use r instead of cr.
    const int cx = x / 2, cr = r / 2;
    const auto& y = img.y;
    const auto& u = img.u;
    const auto& v = img.v;
    const auto& uv = img.uv;
    switch (layout) {
      case kI420: *Y = y.at(x, r), *U = u.at(cx, cr), *V = v.at(cx, cr); return;
      case kI422: *Y = y.at(x, r), *U = u.at(cx, r), *V = v.at(cx, r); return;
      case kI444: *Y = y.at(x, r), *U = u.at(x, r), *V = v.at(x, r); return;
      case kNV12: *Y = y.at(x, r), *U = uv.at(2 * cx, cr), *V = uv.at(2 * cx + 1, cr); return;
      case kNV21: *Y = y.at(x, r), *V = uv.at(2 * cx, cr), *U = uv.at(2 * cx + 1, cr); return;
      case kYUY2: {
        // Two pixels share a 4-byte group, and the low bit of x picks the luma byte. For x = 3 the
        // group starts at byte 4 and the luma is g[2], byte 6 of the row.
        const uint8_t* g = y.row(r) + 4 * cx;
        *Y = g[2 * (x & 1)], *U = g[1], *V = g[3];
        return;
      }
      case kUYVY: {
        // Same grouping with luma on the odd bytes: for x = 3 the group starts at byte 4 and the
        // luma is g[3], byte 7 of the row.
        const uint8_t* g = y.row(r) + 4 * cx;
        *Y = g[1 + 2 * (x & 1)], *U = g[0], *V = g[2];
        return;
      }
    }
  }

  // Runs the library entry for this layout. The height is a parameter rather than the member h so
  // that a caller can pass it negated to ask for a flipped result. The packed entries take no
  // matrix, yet they are held to the same model as those given the I601 constants.
  int Convert(uint8_t* dst, int dst_stride, int height) const {
    const YuvMatrixConstants* m = &kYuvI601Constants;
    const auto& y = img.y;
    const auto& u = img.u;
    const auto& v = img.v;
    const auto& uv = img.uv;
    switch (layout) {
      case kI420:
        return I420ToARGBMatrix(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, dst,
                                dst_stride, m, w, height);
      case kI422:
        return I422ToARGBMatrix(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, dst,
                                dst_stride, m, w, height);
      case kI444:
        return I444ToARGBMatrix(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, dst,
                                dst_stride, m, w, height);
      case kNV12:
        return NV12ToARGBMatrix(y.row(0), y.stride, uv.row(0), uv.stride, dst, dst_stride, m, w,
                                height);
      case kNV21:
        return NV21ToARGBMatrix(y.row(0), y.stride, uv.row(0), uv.stride, dst, dst_stride, m, w,
                                height);
      case kYUY2: return YUY2ToARGB(y.row(0), y.stride, dst, dst_stride, w, height);
      case kUYVY: return UYVYToARGB(y.row(0), y.stride, dst, dst_stride, w, height);
    }
    // Reached only if layout holds none of the enumerators. The value differs from both success
    // (0) and a refusal (-1), so a test expecting either would fail.
    return -2;
  }
};

const char* kLayoutNames[] = {"I420", "I422", "I444", "NV12", "NV21", "YUY2", "UYVY"};

// Every layout at sizes whose last column and row have no partner, contiguous and padded.
TEST(YuvToARGB, ChromaPlacementAtOddSizesAndContiguousRows) {
  std::mt19937 rng(7);
  // Covers a single pixel, sizes odd in both directions, a lone row of even width, and an even
  // 64x4 image in which every chroma sample has its full set of pixels.
  const int sizes[][2] = {{1, 1}, {5, 3}, {2, 1}, {33, 5}, {64, 4}};
  for (int l = Source::kI420; l <= Source::kUYVY; ++l) {
    for (const auto& size : sizes) {
      for (int pad : {0, 7}) {
        const Source src(static_cast<Source::Layout>(l), size[0], size[1], pad, rng);
        SCOPED_TRACE(std::string(kLayoutNames[l]) + " " + std::to_string(size[0]) + "x" +
                     std::to_string(size[1]) + " pad " + std::to_string(pad));
        // The destination gets pad extra pixels a row, not bytes: width 5 with pad 7 gives 20 + 28
        // = 48 bytes. With pad 0 its rows are contiguous.
        const int ds = 4 * src.w + pad * 4;
        // Both buffers start with the same fill, and the model writes only pixels into want.
        // Comparing whole buffers therefore also fails if the converter touches the padding
        // between rows.
        std::vector<uint8_t> got(static_cast<size_t>(ds) * src.h, 0xA5), want = got;
        for (int r = 0; r < src.h; ++r) {
          for (int x = 0; x < src.w; ++x) {
            int Y = 0, U = 0, V = 0;
            src.Sample(x, r, &Y, &U, &V);
            // Expected pixels come from Sample and ModelPixel, without calling the library's
            // converters, so chroma placement and colour arithmetic are checked together.
            ModelPixel(Y, U, V, &want[r * ds + 4 * x]);
          }
        }
        ASSERT_EQ(src.Convert(got.data(), ds, src.h), 0);
        ASSERT_EQ(got, want);
      }
    }
  }
}

TEST(YuvToARGB, NegativeHeightMirrorsRows) {
  std::mt19937 rng(11);
  for (int l = Source::kI420; l <= Source::kUYVY; ++l) {
    // Seven rows leave the last one without a vertical partner. A flipped 4:2:0 conversion must
    // still pair chroma by source row: source row 6 uses chroma row 3 even though it becomes the
    // first output row.
    const Source src(static_cast<Source::Layout>(l), 37, 7, 3, rng);
    SCOPED_TRACE(kLayoutNames[l]);
    const int ds = 4 * 37;
    std::vector<uint8_t> up(ds * 7), down(ds * 7);
    ASSERT_EQ(src.Convert(up.data(), ds, 7), 0);
    ASSERT_EQ(src.Convert(down.data(), ds, -7), 0);
    for (int r = 0; r < 7; ++r) {
      // Row 0 of the upright image must equal row 6 of the flipped one, and the middle row 3 must
      // equal itself in both.
      ASSERT_EQ(memcmp(&up[r * ds], &down[(6 - r) * ds], ds), 0) << "row " << r;
    }
  }
}

// Bytes 0 and 2 of every pixel exchanged.
std::vector<uint8_t> SwapRedBlue(std::vector<uint8_t> argb) {
  // Writing the bound as i + 3 < size avoids the unsigned wraparound that size - 3 would give for
  // an empty buffer. The argument is taken by value, so the caller's image is unchanged.
  for (size_t i = 0; i + 3 < argb.size(); i += 4) std::swap(argb[i], argb[i + 2]);
  return argb;
}

using PlanarEntry = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                            uint8_t*, int, int, int);

// Converts the same source through both members of each pair and compares the ABGR result with the
// ARGB result after a byte swap. This checks that the two agree with each other, not that the
// colours themselves are right.
TEST(YuvToARGB, ABGRFormsAreTheARGBFormsWithRedAndBlueExchanged) {
  std::mt19937 rng(3);
  const int w = 19, h = 5;
  const struct {
    const char* name;
    PlanarEntry argb, abgr;
    int chroma_w, chroma_h;
  } pairs[] = {
      {"I420", I420ToARGB, I420ToABGR, 10, 3}, {"J420", J420ToARGB, J420ToABGR, 10, 3},
      {"H420", H420ToARGB, H420ToABGR, 10, 3}, {"U420", U420ToARGB, U420ToABGR, 10, 3},
      {"I422", I422ToARGB, I422ToABGR, 10, 5}, {"J422", J422ToARGB, J422ToABGR, 10, 5},
      {"H422", H422ToARGB, H422ToABGR, 10, 5}, {"U422", U422ToARGB, U422ToABGR, 10, 5},
      {"I444", I444ToARGB, I444ToABGR, 19, 5}, {"J444", J444ToARGB, J444ToABGR, 19, 5},
      {"H444", H444ToARGB, H444ToABGR, 19, 5}, {"U444", U444ToARGB, U444ToABGR, 19, 5},
  };
  const std::vector<uint8_t> y = Random(w * h, rng);
  // Sized for the 4:4:4 pairs, the largest case. The subsampled pairs read the leading part of the
  // same buffers with a stride of 10.
  const std::vector<uint8_t> u = Random(19 * 5, rng), v = Random(19 * 5, rng);
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.name);
    std::vector<uint8_t> argb(4 * w * h), abgr(4 * w * h);
    ASSERT_EQ(p.argb(y.data(), w, u.data(), p.chroma_w, v.data(), p.chroma_w, argb.data(),
                     4 * w, w, h),
              0);
    ASSERT_EQ(p.abgr(y.data(), w, u.data(), p.chroma_w, v.data(), p.chroma_w, abgr.data(),
                     4 * w, w, h),
              0);
    EXPECT_EQ(abgr, SwapRedBlue(argb));
  }
  // The semi-planar and flexible forms, on an interleaved UV plane.
  const std::vector<uint8_t> uv = Random(20 * 3, rng);
  std::vector<uint8_t> argb(4 * w * h), abgr(4 * w * h);
  ASSERT_EQ(NV12ToARGB(y.data(), w, uv.data(), 20, argb.data(), 4 * w, w, h), 0);
  ASSERT_EQ(NV12ToABGR(y.data(), w, uv.data(), 20, abgr.data(), 4 * w, w, h), 0);
  EXPECT_EQ(abgr, SwapRedBlue(argb));
  ASSERT_EQ(NV21ToARGB(y.data(), w, uv.data(), 20, argb.data(), 4 * w, w, h), 0);
  ASSERT_EQ(NV21ToABGR(y.data(), w, uv.data(), 20, abgr.data(), 4 * w, w, h), 0);
  EXPECT_EQ(abgr, SwapRedBlue(argb));
  // U and V are given as pointers one byte apart into the same plane, with a pixel stride of 2,
  // which describes the NV12 arrangement.
  ASSERT_EQ(Android420ToARGB(y.data(), w, uv.data(), 20, uv.data() + 1, 20, 2, argb.data(),
                             4 * w, w, h),
            0);
  ASSERT_EQ(Android420ToABGR(y.data(), w, uv.data(), 20, uv.data() + 1, 20, 2, abgr.data(),
                             4 * w, w, h),
            0);
  EXPECT_EQ(abgr, SwapRedBlue(argb));
}

// Each path of the flexible description gives the pixels of the layout it describes.
TEST(Android420ToARGB, EveryPathMatchesItsLayout) {
  std::mt19937 rng(5);
  const int w = 21, h = 7, cw = 11, ch = 4;
  const YuvMatrixConstants* m = &kYuvH709Constants;
  const std::vector<uint8_t> y = Random(w * h, rng);
  const std::vector<uint8_t> uv = Random(2 * cw * ch, rng);
  std::vector<uint8_t> u(cw * ch), v(cw * ch);
  // Splits the interleaved plane into U and V, so every layout below carries the same chroma
  // samples and can be compared with one expected image.
  for (int i = 0; i < cw * ch; ++i) u[i] = uv[2 * i], v[i] = uv[2 * i + 1];
  const size_t bytes = 4 * w * h;
  std::vector<uint8_t> want(bytes), got(bytes);

  // The NV12 conversion supplies the reference for the whole test. The calls that follow must
  // reproduce it from planar, interleaved and spread-out chroma.
  ASSERT_EQ(NV12ToARGBMatrix(y.data(), w, uv.data(), 2 * cw, want.data(), 4 * w, m, w, h), 0);
  ASSERT_EQ(Android420ToARGBMatrix(y.data(), w, uv.data(), 2 * cw, uv.data() + 1, 2 * cw, 2,
                                   got.data(), 4 * w, m, w, h),
            0);
  EXPECT_EQ(got, want) << "interleaved U first";
  ASSERT_EQ(I420ToARGBMatrix(y.data(), w, u.data(), cw, v.data(), cw, got.data(), 4 * w, m, w,
                             h),
            0);
  EXPECT_EQ(got, want) << "planar";
  ASSERT_EQ(Android420ToARGBMatrix(y.data(), w, u.data(), cw, v.data(), cw, 1, got.data(),
                                   4 * w, m, w, h),
            0);
  EXPECT_EQ(got, want) << "pixel stride 1";

  // Pixel stride 2 with U and V strides that differ: the gathering path, same pixels.
  std::vector<uint8_t> u2(2 * cw * ch + 2 * cw), v2(2 * (cw + 3) * ch);
  // Row strides are 22 bytes for U and 28 for V, with samples on the even offsets. For k = 1 and j
  // = 2, U lands at 22 + 4 = 26 and V at 28 + 4 = 32. The bytes between samples stay zero, so
  // reading one as chroma would generally change the pixels.
  for (int k = 0; k < ch; ++k) {
    for (int j = 0; j < cw; ++j) {
      u2[k * 2 * cw + 2 * j] = u[k * cw + j];
      v2[k * 2 * (cw + 3) + 2 * j] = v[k * cw + j];
    }
  }
  ASSERT_EQ(Android420ToARGBMatrix(y.data(), w, u2.data(), 2 * cw, v2.data(), 2 * (cw + 3), 2,
                                   got.data(), 4 * w, m, w, h),
            0);
  EXPECT_EQ(got, want) << "gathered";

  // V first: the VU plane is NV21.
  std::vector<uint8_t> vu(uv.size());
  // Here V sits on the even bytes, so the call passes vu + 1 as U and vu as V. Exchanging those
  // two pointers would exchange the chroma channels.
  for (int i = 0; i < cw * ch; ++i) vu[2 * i] = v[i], vu[2 * i + 1] = u[i];
  ASSERT_EQ(Android420ToARGBMatrix(y.data(), w, vu.data() + 1, 2 * cw, vu.data(), 2 * cw, 2,
                                   got.data(), 4 * w, m, w, h),
            0);
  EXPECT_EQ(got, want) << "interleaved V first";
}

TEST(GreyToARGB, I400MapsLimitedRangeAndJ400Copies) {
  const uint8_t y[4] = {16, 235, 0, 128};
  uint8_t i400[16], j400[16];
  ASSERT_EQ(I400ToARGB(y, 4, i400, 16, 4, 1), 0);
  ASSERT_EQ(J400ToARGB(y, 4, j400, 16, 4, 1), 0);
  // The limited-range values follow ModelPixel's arithmetic with neutral chroma: 16 and 235 map to
  // the ends, 0 clamps to 0, and 128 gives (9535 - 1160) >> 6 = 130.
  const uint8_t grey[4] = {0, 255, 0, 130};
  for (int x = 0; x < 4; ++x) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(i400[4 * x + c], grey[x]) << "I400 pixel " << x;
      EXPECT_EQ(j400[4 * x + c], y[x]) << "J400 pixel " << x;
    }
    EXPECT_EQ(i400[4 * x + 3], 255);
    EXPECT_EQ(j400[4 * x + 3], 255);
  }
}

// Compares the combined call with doing the two steps by hand: a full-size I420 conversion
// followed by ARGBScaleClip with the same clip and filter.
TEST(YUVToARGBScaleClip, ConvertsThenScalesTheClip) {
  std::mt19937 rng(9);
  const int w = 31, h = 17, cw = 16, ch = 9, dw = 20, dh = 12;
  const std::vector<uint8_t> y = Random(w * h, rng), u = Random(cw * ch, rng),
                             v = Random(cw * ch, rng);
  std::vector<uint8_t> argb(4 * w * h);
  ASSERT_EQ(I420ToARGB(y.data(), w, u.data(), cw, v.data(), cw, argb.data(), 4 * w, w, h), 0);
  // Both destinations begin with the same fill, so bytes outside the 9x7 clip at (3, 2) are
  // compared as well as those inside.
  std::vector<uint8_t> want(4 * dw * dh, 0xA5), got = want;
  ASSERT_EQ(ARGBScaleClip(argb.data(), 4 * w, w, h, want.data(), 4 * dw, dw, dh, 3, 2, 9, 7,
                          kScaleFilterBilinear),
            0);
  ASSERT_EQ(YUVToARGBScaleClip(y.data(), w, u.data(), cw, v.data(), cw, 0, w, h, got.data(),
                               4 * dw, 0, dw, dh, 3, 2, 9, 7, kScaleFilterBilinear),
            0);
  EXPECT_EQ(got, want);
}

// Every refusal returns -1 and leaves the destination's canaries.
TEST(YuvToARGB, RefusalsWriteNothing) {
  uint8_t y[64] = {0}, u[64] = {0}, v[64] = {0};
  uint8_t dst[256];
  const YuvMatrixConstants* m = &kYuvI601Constants;
  // Each entry defers its call so the canaries can be refilled first. The lambdas capture the
  // local buffers by reference and must run within this test. INT_MIN is listed separately from
  // other heights because its negation does not fit in int, and the negative pixel stride case
  // starts 40 bytes in so that stepping backwards would stay inside the arrays.
  const std::vector<std::pair<const char*, std::function<int()>>> calls = {
      {"I420 null Y", [&] { return I420ToARGBMatrix(nullptr, 4, u, 2, v, 2, dst, 16, m, 4, 4); }},
      {"I420 null U", [&] { return I420ToARGBMatrix(y, 4, nullptr, 2, v, 2, dst, 16, m, 4, 4); }},
      {"I420 null V", [&] { return I420ToARGBMatrix(y, 4, u, 2, nullptr, 2, dst, 16, m, 4, 4); }},
      {"I420 null dst", [&] { return I420ToARGBMatrix(y, 4, u, 2, v, 2, nullptr, 16, m, 4, 4); }},
      {"I420 null matrix",
       [&] { return I420ToARGBMatrix(y, 4, u, 2, v, 2, dst, 16, nullptr, 4, 4); }},
      {"I420 width 0", [&] { return I420ToARGBMatrix(y, 4, u, 2, v, 2, dst, 16, m, 0, 4); }},
      {"I420 width -1", [&] { return I420ToARGBMatrix(y, 4, u, 2, v, 2, dst, 16, m, -1, 4); }},
      {"I420 height 0", [&] { return I420ToARGBMatrix(y, 4, u, 2, v, 2, dst, 16, m, 4, 0); }},
      {"I420 height INT_MIN",
       [&] { return I420ToARGBMatrix(y, 4, u, 2, v, 2, dst, 16, m, 4, INT_MIN); }},
      {"I422 null matrix",
       [&] { return I422ToARGBMatrix(y, 4, u, 2, v, 2, dst, 16, nullptr, 4, 4); }},
      {"I444 null matrix",
       [&] { return I444ToARGBMatrix(y, 4, u, 4, v, 4, dst, 16, nullptr, 4, 4); }},
      {"NV12 null UV", [&] { return NV12ToARGBMatrix(y, 4, nullptr, 4, dst, 16, m, 4, 4); }},
      {"NV12 null matrix", [&] { return NV12ToARGBMatrix(y, 4, u, 4, dst, 16, nullptr, 4, 4); }},
      {"NV21 null matrix", [&] { return NV21ToARGBMatrix(y, 4, u, 4, dst, 16, nullptr, 4, 4); }},
      {"YUY2 null", [&] { return YUY2ToARGB(nullptr, 8, dst, 16, 4, 4); }},
      {"UYVY height 0", [&] { return UYVYToARGB(y, 8, dst, 16, 4, 0); }},
      {"I400 null matrix", [&] { return I400ToARGBMatrix(y, 4, dst, 16, nullptr, 4, 4); }},
      {"J400 null dst", [&] { return J400ToARGB(y, 4, nullptr, 16, 4, 4); }},
      {"Android420 null matrix",
       [&] { return Android420ToARGBMatrix(y, 4, u, 2, v, 2, 1, dst, 16, nullptr, 4, 4); }},
      {"Android420 pixel stride 0",
       [&] { return Android420ToARGBMatrix(y, 4, u, 2, v, 2, 0, dst, 16, m, 4, 4); }},
      {"Android420 pixel stride -2",
       [&] { return Android420ToARGBMatrix(y, 4, u + 40, 2, v + 40, 2, -2, dst, 16, m, 4, 4); }},
      {"ScaleClip negative source height",
       [&] {
         // A negative height means a flip for the plain converters, but this front end must refuse
         // it for the source.
         return YUVToARGBScaleClip(y, 4, u, 2, v, 2, 0, 4, -4, dst, 16, 0, 4, 4, 0, 0, 4, 4,
                                   kScaleFilterPoint);
       }},
      {"ScaleClip null V",
       [&] {
         return YUVToARGBScaleClip(y, 4, u, 2, nullptr, 2, 0, 4, 4, dst, 16, 0, 4, 4, 0, 0, 4,
                                   4, kScaleFilterPoint);
       }},
      {"ScaleClip clip outside destination",
       [&] {
         // A clip 4 wide starting at x = 1 ends at column 5, one past the 4-pixel destination.
         return YUVToARGBScaleClip(y, 4, u, 2, v, 2, 0, 4, 4, dst, 16, 0, 4, 4, 1, 0, 4, 4,
                                   kScaleFilterPoint);
       }},
      {"ScaleClip source row beyond int",
       [&] {
         // INT_MAX / 4 + 1 is 536870912, and four bytes per pixel make a row of 2^31 bytes, one
         // more than int can hold. The source arrays are tiny, so the refusal has to come before
         // any pixel is read.
         return YUVToARGBScaleClip(y, 4, u, 2, v, 2, 0, INT_MAX / 4 + 1, 1, dst, 16, 0, 4, 4, 0,
                                   0, 4, 4, kScaleFilterPoint);
       }},
#if SIZE_MAX <= UINT32_MAX
      // 2^31 x 2^31 bytes: more than the address space, refused before any allocation.
      {"ScaleClip scratch beyond memory",
       [&] {
         // This width still gives a row of 2147483644 bytes, which fits in int, so the row limit
         // does not apply and the total size is what has to be refused.
         return YUVToARGBScaleClip(y, 4, u, 2, v, 2, 0, INT_MAX / 4, INT_MAX, dst, 16, 0, 4, 4,
                                   0, 0, 4, 4, kScaleFilterPoint);
       }},
#endif
  };
  for (const auto& call : calls) {
    // Refilled before every call, so a write made by one call cannot be blamed on the next.
    memset(dst, 0xA5, sizeof(dst));
    EXPECT_EQ(call.second(), -1) << call.first;
    // A wrong return value lets the remaining calls run, while the first changed byte ends the
    // test. The label names the call responsible in either case.
    for (uint8_t b : dst) ASSERT_EQ(b, 0xA5) << call.first;
  }
}

}  // namespace
