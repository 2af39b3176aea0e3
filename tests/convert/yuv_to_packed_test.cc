// YUV to the other packed RGB layouts: every converter against the ARGB converters' colours
// packed by the layout's rules, flips, refusals with canary destinations, the twin tables,
// worked values, the dithered RGB565 converter, NV21 to YUV24 and the 4:2:2 packers.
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
#include "tarvex/cpu_features.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_rgb.h"

namespace {

using namespace tarvex;  // NOLINT

using M = const YuvMatrixConstants*;

// A source image on the shared image model: Y with U and V planes (4:2:0, 4:2:2) or one
// interleaved plane (NV12, NV21); rows padded by `pad` bytes.
struct Yuv : tarvex_test::TestImage<uint8_t> {
  // FrameLayoutOf uses these values as array indices, so a new kind needs its layout at the same
  // position in that array.
  enum Kind { k420, k422, kNV12, kNV21 } kind;
  int w, h;

  // It is static because the constructor calls it to build the base class, before any member of
  // Yuv exists.
  static tarvex::FrameLayout FrameLayoutOf(Kind k) {
    const tarvex::FrameLayout of[] = {kFrameI420, kFrameI422, kFrameNV12, kFrameNV21};
    return of[k];
  }
  // The samples come from the caller's generator. Images built one after another from the same
  // generator differ, yet a fixed seed repeats the whole sequence in each run.
  Yuv(Kind k, int w, int h, int pad, std::mt19937& rng)
      : TestImage(FrameLayoutOf(k), w, h, pad), kind(k), w(w), h(h) {
    Randomize(rng);
  }
  // The planes a converter takes after Y: U and V, or the interleaved plane alone.
  const tarvex_test::TestPlane<uint8_t>& first() const { return uv.width ? uv : u; }
  const uint8_t* c1() const { return first().row(0); }
  // Null for the interleaved kinds, which have no V plane. RefusalsWriteNothing relies on this to
  // skip the null test of a third plane, and the biplanar adapters ignore both this pointer and
  // its stride.
  const uint8_t* c2() const { return v.width ? v.row(0) : nullptr; }
  int s1() const { return first().stride; }
  int s2() const { return v.stride; }

  // ARGB by the landed converters, rows of 4 x w bytes.
  std::vector<uint8_t> ARGB(M m) const {
    std::vector<uint8_t> out(static_cast<size_t>(4) * w * h);
    // The start value of -1 makes the check at the end fail for a kind that the switch does not
    // handle.
    int r = -1;
    switch (kind) {
      case k420:
        r = I420ToARGBMatrix(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride,
                             out.data(), 4 * w, m, w, h);
        break;
      case k422:
        r = I422ToARGBMatrix(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride,
                             out.data(), 4 * w, m, w, h);
        break;
      case kNV12:
        r = NV12ToARGBMatrix(y.row(0), y.stride, uv.row(0), uv.stride, out.data(), 4 * w, m, w, h);
        break;
      case kNV21:
        r = NV21ToARGBMatrix(y.row(0), y.stride, uv.row(0), uv.stride, out.data(), 4 * w, m, w, h);
        break;
    }
    // EXPECT is needed here because ASSERT returns without a value and cannot be used in a
    // function that returns a vector.
    EXPECT_EQ(r, 0);
    return out;
  }
  // Samples of pixel (x, r).
  void Sample(int x, int r, int* Y, int* U, int* V) const {
    // Only 4:2:2 has a chroma row for each luma row. Pixel (5, 3) takes chroma sample (2, 3) there
    // and (2, 1) in the other kinds; in NV12 that is U at byte 4 and V at byte 5 of the row, and
    // in NV21 the other way round.
    const int cr = kind == k422 ? r : r / 2, cx = x / 2;
    *Y = y.at(x, r);
    switch (kind) {
      case k420:
      case k422: *U = u.at(cx, cr), *V = v.at(cx, cr); return;
      case kNV12: *U = uv.at(2 * cx, cr), *V = uv.at(2 * cx + 1, cr); return;
      case kNV21: *V = uv.at(2 * cx, cr), *U = uv.at(2 * cx + 1, cr); return;
    }
  }
};

using Pack = std::function<void(const uint8_t* argb, uint8_t* out)>;

// The low byte is written first by hand, so the layout does not depend on the byte order of the
// host.
void Put16(uint8_t* p, int v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
// In memory the layout is alpha, blue, green, red: the ARGB colour bytes move up by one and a
// constant 255 goes in front.
const Pack kRgba = [](const uint8_t* a, uint8_t* o) { o[0] = 255, o[1] = a[0], o[2] = a[1], o[3] = a[2]; };
const Pack kRgb24 = [](const uint8_t* a, uint8_t* o) { memcpy(o, a, 3); };
const Pack kRgb565 = [](const uint8_t* a, uint8_t* o) {
  // Low bits are cut off, not rounded. Blue 255, green 128 and red 8 give 31 | 32 << 5 | 1 << 11 =
  // 0x0C1F.
  Put16(o, (a[0] >> 3) | (a[1] >> 2) << 5 | (a[2] >> 3) << 11);
};
const Pack k1555 = [](const uint8_t* a, uint8_t* o) {
  // Green keeps only 5 bits here, so red starts at bit 10 and the top bit is an alpha that is
  // always set.
  Put16(o, (a[0] >> 3) | (a[1] >> 3) << 5 | (a[2] >> 3) << 10 | 0x8000);
};
const Pack k4444 = [](const uint8_t* a, uint8_t* o) {
  Put16(o, (a[0] >> 4) | (a[1] >> 4) << 4 | (a[2] >> 4) << 8 | 0xF000);
};

int Clamp(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// AR30 from the published BT.601 limited-range factors: 10-bit channels are the sums >> 4.
void ModelAR30(int y, int u, int v, uint8_t* out) {
  // The multiplier 257 spreads a byte over 16 bits, so 255 becomes 65535. Luma 16 gives 4112 *
  // 18997 >> 16 = 1191, less 1160 = 31, and with neutral chroma each channel is 31 >> 4 = 1.
  const int ys = static_cast<int>((static_cast<uint32_t>(y) * 257u * 18997u) >> 16) - 1160;
  // The clamp must come before the fields are joined, because a negative value or one above 1023
  // would spill into the neighbouring fields.
  const uint32_t b = Clamp((ys + 128 * (u - 128)) >> 4, 1023);
  const uint32_t g = Clamp((ys - (25 * (u - 128) + 52 * (v - 128))) >> 4, 1023);
  const uint32_t r = Clamp((ys + 102 * (v - 128)) >> 4, 1023);
  const uint32_t word = b | g << 10 | r << 20 | 3u << 30;
  memcpy(out, &word, 4);
}

using Call = std::function<int(const uint8_t* y, int sy, const uint8_t* c1, int s1,
                               const uint8_t* c2, int s2, uint8_t* dst, int ds, M m, int w,
                               int h)>;

// `call` hides the difference between planar, biplanar, matrix and fixed-matrix converters behind
// one signature, so each test can loop over all cases. `takes_matrix` tells whether a null matrix
// must be refused; for the other converters the adapter drops the matrix and null has no effect.
struct Case {
  std::string name;
  Yuv::Kind kind;
  int bpp;
  bool takes_matrix;
  Call call;
  std::function<std::vector<uint8_t>(const Yuv&)> model;  // w x h pixels of bpp, no padding
};

// A model that packs the ARGB converter's colours under matrix m.
std::function<std::vector<uint8_t>(const Yuv&)> Packed(M m, int bpp, Pack pack) {
  // The expected pixels come from the ARGB converter of the same source kind, so this checks
  // packing and the choice of matrix, not the colour arithmetic itself. An error shared with the
  // ARGB converters would not show here.
  return [=](const Yuv& s) {
    const std::vector<uint8_t> argb = s.ARGB(m);
    std::vector<uint8_t> out(static_cast<size_t>(bpp) * s.w * s.h);
    for (size_t i = 0; i < static_cast<size_t>(s.w) * s.h; ++i) pack(&argb[4 * i], &out[bpp * i]);
    return out;
  };
}
// Ten-bit channels cannot be recovered from 8-bit ARGB, so this model computes them from the
// samples. It knows the BT.601 limited-range factors only, which is why the I420ToAR30Matrix case
// swaps any matrix that is not null for that table.
std::vector<uint8_t> AR30Model(const Yuv& s) {
  std::vector<uint8_t> out(static_cast<size_t>(4) * s.w * s.h);
  for (int r = 0; r < s.h; ++r) {
    for (int x = 0; x < s.w; ++x) {
      int Y = 0, U = 0, V = 0;
      s.Sample(x, r, &Y, &U, &V);
      ModelAR30(Y, U, V, &out[4 * (static_cast<size_t>(r) * s.w + x)]);
    }
  }
  return out;
}
std::vector<uint8_t> YUV24Model(const Yuv& s) {
  std::vector<uint8_t> out(static_cast<size_t>(3) * s.w * s.h);
  for (int r = 0; r < s.h; ++r) {
    for (int x = 0; x < s.w; ++x) {
      int Y = 0, U = 0, V = 0;
      s.Sample(x, r, &Y, &U, &V);
      uint8_t* o = &out[3 * (static_cast<size_t>(r) * s.w + x)];
      // No colour arithmetic takes place: the three samples are stored in the order V, U, Y, with
      // each chroma sample repeated for all the pixels it covers.
      o[0] = static_cast<uint8_t>(V), o[1] = static_cast<uint8_t>(U), o[2] = static_cast<uint8_t>(Y);
    }
  }
  return out;
}

using PlanarMatrix = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                             uint8_t*, int, M, int, int);
using Planar = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                       int, int, int);
using BiplanarMatrix = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, M, int,
                               int);
using Biplanar = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);

// The overload is chosen by the type of the function pointer. The four adapters differ only in
// what they leave out: the matrix, the second chroma plane, or both.
Call Of(PlanarMatrix f) {
  return [f](const uint8_t* y, int sy, const uint8_t* a, int sa, const uint8_t* b, int sb,
             uint8_t* d, int ds, M m, int w, int h) { return f(y, sy, a, sa, b, sb, d, ds, m, w, h); };
}
Call Of(Planar f) {
  return [f](const uint8_t* y, int sy, const uint8_t* a, int sa, const uint8_t* b, int sb,
             uint8_t* d, int ds, M, int w, int h) { return f(y, sy, a, sa, b, sb, d, ds, w, h); };
}
Call Of(BiplanarMatrix f) {
  return [f](const uint8_t* y, int sy, const uint8_t* a, int sa, const uint8_t*, int, uint8_t* d,
             int ds, M m, int w, int h) { return f(y, sy, a, sa, d, ds, m, w, h); };
}
Call Of(Biplanar f) {
  return [f](const uint8_t* y, int sy, const uint8_t* a, int sa, const uint8_t*, int, uint8_t* d,
             int ds, M, int w, int h) { return f(y, sy, a, sa, d, ds, w, h); };
}

std::vector<Case> Cases() {
  const M i601 = &kYuvI601Constants, jpeg = &kYuvJPEGConstants, h709 = &kYuvH709Constants;
  // This must be the same table as the default matrix of Convert. The models are built with this
  // one and the converters are called with that one, so changing either alone makes the matrix
  // cases fail.
  const M other = &kYuvV2020Constants;  // what the Matrix forms are given
  return {
      {"I420ToRGBAMatrix", Yuv::k420, 4, true, Of(I420ToRGBAMatrix), Packed(other, 4, kRgba)},
      {"I422ToRGBAMatrix", Yuv::k422, 4, true, Of(I422ToRGBAMatrix), Packed(other, 4, kRgba)},
      {"I420ToRGB24Matrix", Yuv::k420, 3, true, Of(I420ToRGB24Matrix), Packed(other, 3, kRgb24)},
      {"I420ToRGB565Matrix", Yuv::k420, 2, true, Of(I420ToRGB565Matrix), Packed(other, 2, kRgb565)},
      {"I420ToRGBA", Yuv::k420, 4, false, Of(I420ToRGBA), Packed(i601, 4, kRgba)},
      {"I422ToRGBA", Yuv::k422, 4, false, Of(I422ToRGBA), Packed(i601, 4, kRgba)},
      {"I420ToRGB24", Yuv::k420, 3, false, Of(I420ToRGB24), Packed(i601, 3, kRgb24)},
      {"J420ToRGB24", Yuv::k420, 3, false, Of(J420ToRGB24), Packed(jpeg, 3, kRgb24)},
      {"H420ToRGB24", Yuv::k420, 3, false, Of(H420ToRGB24), Packed(h709, 3, kRgb24)},
      {"I420ToRGB565", Yuv::k420, 2, false, Of(I420ToRGB565), Packed(i601, 2, kRgb565)},
      {"J420ToRGB565", Yuv::k420, 2, false, Of(J420ToRGB565), Packed(jpeg, 2, kRgb565)},
      {"H420ToRGB565", Yuv::k420, 2, false, Of(H420ToRGB565), Packed(h709, 2, kRgb565)},
      {"I422ToRGB565", Yuv::k422, 2, false, Of(I422ToRGB565), Packed(i601, 2, kRgb565)},
      {"I420ToARGB1555", Yuv::k420, 2, false, Of(I420ToARGB1555), Packed(i601, 2, k1555)},
      {"I420ToARGB4444", Yuv::k420, 2, false, Of(I420ToARGB4444), Packed(i601, 2, k4444)},
      {"I420ToAR30", Yuv::k420, 4, false, Of(I420ToAR30), AR30Model},
      {"I420ToAR30Matrix", Yuv::k420, 4, true,
       [](const uint8_t* y, int sy, const uint8_t* a, int sa, const uint8_t* b, int sb,
          uint8_t* d, int ds, M m, int w, int h) {
         // The model is BT.601; a null matrix still reaches the converter.
         return I420ToAR30Matrix(y, sy, a, sa, b, sb, d, ds, m ? &kYuvI601Constants : nullptr,
                                 w, h);
       },
       AR30Model},
      {"NV12ToRGB24Matrix", Yuv::kNV12, 3, true, Of(NV12ToRGB24Matrix), Packed(other, 3, kRgb24)},
      {"NV21ToRGB24Matrix", Yuv::kNV21, 3, true, Of(NV21ToRGB24Matrix), Packed(other, 3, kRgb24)},
      {"NV12ToRGB565Matrix", Yuv::kNV12, 2, true, Of(NV12ToRGB565Matrix),
       Packed(other, 2, kRgb565)},
      {"NV12ToRGB24", Yuv::kNV12, 3, false, Of(NV12ToRGB24), Packed(i601, 3, kRgb24)},
      {"NV21ToRGB24", Yuv::kNV21, 3, false, Of(NV21ToRGB24), Packed(i601, 3, kRgb24)},
      {"NV12ToRGB565", Yuv::kNV12, 2, false, Of(NV12ToRGB565), Packed(i601, 2, kRgb565)},
      {"NV21ToYUV24", Yuv::kNV21, 3, false, Of(NV21ToYUV24), YUV24Model},
  };
}

int Convert(const Case& c, const Yuv& s, uint8_t* dst, int ds, int h, M m = &kYuvV2020Constants) {
  // The source geometry comes from the image, but the height is a parameter so that a test can
  // pass a negative one.
  return c.call(s.y.row(0), s.y.stride, s.c1(), s.s1(), s.c2(), s.s2(), dst, ds, m, s.w, h);
}

// Odd sizes leave a last column and row without a partner; padded rows keep their canary.
TEST(YuvToPacked, EveryConverterMatchesItsModel) {
  std::mt19937 rng(5);
  // Each entry is width, height and padding. The padding is applied to source and destination rows
  // alike.
  const int sizes[][3] = {{1, 1, 0}, {5, 3, 3}, {37, 13, 5}, {64, 4, 0}, {33, 2, 1}};
  for (const Case& c : Cases()) {
    for (const auto& size : sizes) {
      const Yuv s(c.kind, size[0], size[1], size[2], rng);
      SCOPED_TRACE(c.name + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
      // For RGB24 at 5 x 3 with padding 3, a row has 15 bytes and the stride is 18, so three bytes
      // after each row must stay untouched.
      const int row = c.bpp * s.w, ds = row + size[2];
      std::vector<uint8_t> got(static_cast<size_t>(ds) * s.h, 0xA5), want = got;
      const std::vector<uint8_t> model = c.model(s);
      // Only the pixel bytes are copied into the expected image. Its padding keeps the 0xA5 fill,
      // so comparing the whole buffers also catches a write past the end of a row.
      for (int r = 0; r < s.h; ++r) memcpy(&want[r * ds], &model[r * row], row);
      ASSERT_EQ(Convert(c, s, got.data(), ds, s.h), 0);
      ASSERT_EQ(got, want);
    }
  }
}

// Destination rows closer than their bytes overlap; each later row must win there as it does
// row by row with the reference kernels, whichever kernels (one-row or row-pair) the
// processor gets.
TEST(YuvToPacked, OverlappingDestinationRowsMatchTheReference) {
  std::mt19937 rng(11);
  const int w = 96, h = 5, cw = w / 2, ch = 3;
  tarvex_test::TestPlane<uint8_t> y(w, h), u(cw, ch), v(cw, ch);
  y.Randomize(rng);
  u.Randomize(rng);
  v.Randomize(rng);
  using Entry = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                        int, int, int);
  const struct {
    const char* name;
    Entry entry;
    int bpp;
  } entries[] = {{"I420ToARGB", I420ToARGB, 4}, {"I420ToRGB24", I420ToRGB24, 3},
                 {"I420ToRGB565", I420ToRGB565, 2},
                 {"I420ToARGBMatrixFilter",
                  [](const uint8_t* sy, int ys, const uint8_t* su, int us, const uint8_t* sv,
                     int vs, uint8_t* d, int ds, int width, int height) {
                    return I420ToARGBMatrixFilter(sy, ys, su, us, sv, vs, d, ds,
                                                  &kYuvI601Constants, width, height,
                                                  kScaleFilterBilinear);
                  },
                  4}};
  for (const auto& e : entries) {
    // The strides are half a row, one byte less than a row, and zero. For ARGB at width 96 they
    // are 192, 383 and 0; with 0 all five rows land on the same bytes and only the last one may
    // remain.
    for (int stride : {e.bpp * w / 2, e.bpp * w - 1, 0}) {
      SCOPED_TRACE(std::string(e.name) + " stride " + std::to_string(stride));
      // The last row still needs its full length although the earlier ones advance by the stride
      // only: ARGB at stride 192 takes 4 * 192 + 384 = 1152 bytes.
      const size_t bytes = static_cast<size_t>(stride) * (h - 1) + e.bpp * w;
      std::vector<uint8_t> want(bytes, 0), got(bytes, 0);
      // With only the ready flag left, the first call runs the reference kernels. The -1
      // afterwards allows every feature again, and it has to come before the second call or both
      // results would come from the same kernels.
      MaskCpuFlags(kFeatureReady);
      ASSERT_EQ(e.entry(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, want.data(), stride, w, h), 0);
      MaskCpuFlags(-1);
      ASSERT_EQ(e.entry(y.row(0), y.stride, u.row(0), u.stride, v.row(0), v.stride, got.data(), stride, w, h), 0);
      EXPECT_EQ(got, want);
    }
  }
}

TEST(YuvToPacked, NegativeHeightMirrorsRows) {
  std::mt19937 rng(9);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Seven rows leave a last luma row whose 4:2:0 chroma row has no second user. A converter that
    // flipped luma but paired chroma from the wrong end would fail here.
    const Yuv s(c.kind, 21, 7, 2, rng);
    const int ds = c.bpp * s.w;
    std::vector<uint8_t> up(ds * 7), down(ds * 7);
    ASSERT_EQ(Convert(c, s, up.data(), ds, 7), 0);
    ASSERT_EQ(Convert(c, s, down.data(), ds, -7), 0);
    for (int r = 0; r < 7; ++r) {
      // Both calls read the same source, so the upright result serves as the reference: row 0 must
      // equal flipped row 6, and row 3 must equal itself.
      ASSERT_EQ(memcmp(&up[r * ds], &down[(6 - r) * ds], ds), 0) << "row " << r;
    }
  }
}

TEST(YuvToPacked, RefusalsWriteNothing) {
  std::mt19937 rng(13);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Yuv s(c.kind, 8, 4, 0, rng);
    const int ds = c.bpp * s.w;
    std::vector<uint8_t> dst(ds * 4, 0xA5);
    const uint8_t* y = s.y.row(0);
    const uint8_t* c1 = s.c1();
    const uint8_t* c2 = s.c2();
    M m = &kYuvI601Constants;
    // Each call spoils exactly one argument and keeps the rest valid, so a -1 can only be due to
    // that argument.
    EXPECT_EQ(c.call(nullptr, s.y.stride, c1, s.s1(), c2, s.s2(), dst.data(), ds, m, 8, 4), -1);
    EXPECT_EQ(c.call(y, s.y.stride, nullptr, s.s1(), c2, s.s2(), dst.data(), ds, m, 8, 4), -1);
    if (c2) {
      EXPECT_EQ(c.call(y, s.y.stride, c1, s.s1(), nullptr, s.s2(), dst.data(), ds, m, 8, 4), -1);
    }
    EXPECT_EQ(c.call(y, s.y.stride, c1, s.s1(), c2, s.s2(), nullptr, ds, m, 8, 4), -1);
    if (c.takes_matrix) {
      EXPECT_EQ(c.call(y, s.y.stride, c1, s.s1(), c2, s.s2(), dst.data(), ds, nullptr, 8, 4), -1);
    }
    // A negative height means a flip, but a negative width is refused. INT_MIN is refused as a
    // height because its positive counterpart does not fit in an int.
    for (const auto& wh : {std::pair<int, int>{0, 4}, {-8, 4}, {8, 0}, {8, INT_MIN}}) {
      EXPECT_EQ(c.call(y, s.y.stride, c1, s.s1(), c2, s.s2(), dst.data(), ds, m, wh.first,
                       wh.second),
                -1);
    }
    // One check after all the calls is enough, since no valid call is made on this buffer and any
    // write by a refused one would remain in it.
    for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
  }
}

// The twin tables with exchanged chroma: red and blue change places, nothing else moves.
TEST(YuvToPacked, TwinFormsExchangeRedAndBlue) {
  std::mt19937 rng(17);
  const Yuv s(Yuv::k420, 23, 5, 1, rng), s422(Yuv::k422, 23, 5, 1, rng);
  const Yuv nv(Yuv::kNV12, 23, 5, 1, rng);
  const int n = 23 * 5;
  // The matrix is passed as null because every converter in this test has a fixed one and its
  // adapter drops the argument.
  auto run = [&](const Yuv& src, const Call& call, int bpp) {
    std::vector<uint8_t> out(static_cast<size_t>(bpp) * n);
    EXPECT_EQ(call(src.y.row(0), src.y.stride, src.c1(), src.s1(), src.c2(), src.s2(), out.data(),
                   bpp * src.w, nullptr, src.w, src.h),
              0);
    return out;
  };
  // The vector is taken by value, so the exchange happens on a private copy. Positions a and b
  // count bytes within a pixel: 0 and 2 for RGB24, but 1 and 3 for RGBA, where alpha comes first.
  auto swap_bytes = [](std::vector<uint8_t> v, int bpp, int a, int b) {
    for (size_t i = 0; i < v.size(); i += bpp) std::swap(v[i + a], v[i + b]);
    return v;
  };
  const struct {
    const char* name;
    const Yuv& src;
    Call plain, twin;
    int bpp, a, b;
  } bytes[] = {
      {"I420ToRAW", s, Of(I420ToRGB24), Of(I420ToRAW), 3, 0, 2},
      {"J420ToRAW", s, Of(J420ToRGB24), Of(J420ToRAW), 3, 0, 2},
      {"H420ToRAW", s, Of(H420ToRGB24), Of(H420ToRAW), 3, 0, 2},
      {"I420ToBGRA", s, Of(I420ToRGBA), Of(I420ToBGRA), 4, 1, 3},
      {"I422ToBGRA", s422, Of(I422ToRGBA), Of(I422ToBGRA), 4, 1, 3},
      {"NV12ToRAW", nv, Of(NV12ToRGB24), Of(NV12ToRAW), 3, 0, 2},
  };
  for (const auto& t : bytes) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(run(t.src, t.twin, t.bpp), swap_bytes(run(t.src, t.plain, t.bpp), t.bpp, t.a, t.b));
  }
  // NV21ToRAW reads the same plane as VU: RGB24 of that reading with bytes exchanged.
  EXPECT_EQ(run(nv, Of(NV21ToRAW), 3), swap_bytes(run(nv, Of(NV21ToRGB24), 3), 3, 0, 2));
  // AB30: the 10-bit fields 0-9 and 20-29 exchanged.
  auto swap_fields = [](std::vector<uint8_t> v) {
    for (size_t i = 0; i < v.size(); i += 4) {
      uint32_t w;
      memcpy(&w, &v[i], 4);
      // The mask keeps the alpha bits 30-31 and green in bits 10-19. Blue 1 and red 2 with green
      // 0, the word 0xC0200001, become 0xC0100002.
      w = (w & 0xC00FFC00u) | (w & 0x3FFu) << 20 | (w >> 20 & 0x3FFu);
      memcpy(&v[i], &w, 4);
    }
    return v;
  };
  EXPECT_EQ(run(s, Of(I420ToAB30), 4), swap_fields(run(s, Of(I420ToAR30), 4)));
  EXPECT_EQ(run(s, Of(H420ToAB30), 4), swap_fields(run(s, Of(H420ToAR30), 4)));
}

// Grey images (U = V = 128) of one luma value, 9 x 3 pixels.
template <typename F>
std::vector<uint8_t> Grey(uint8_t luma, int bpp, F convert) {
  // Nine pixels need five chroma samples a row, hence the stride of 5. One buffer serves as both U
  // and V because the converter only reads them.
  std::vector<uint8_t> y(27, luma), c(15, 128), out(27 * bpp);
  EXPECT_EQ(convert(y.data(), 9, c.data(), 5, c.data(), 5, out.data(), 9 * bpp, 9, 3), 0);
  return out;
}
uint32_t Word(const std::vector<uint8_t>& v, int bpp, int i) {
  // The word starts at zero because a 2-byte pixel fills only its lower half, and the comparison
  // is made on all 32 bits.
  uint32_t w = 0;
  memcpy(&w, &v[static_cast<size_t>(i) * bpp], bpp);
  return w;
}

TEST(YuvToPacked, WorkedValues) {
  // The pixel indices reach different places: 8 is the last pixel of the first row and 26 the last
  // of the image, both in the odd ninth column. In the black 16-bit words only the alpha bits
  // remain.
  EXPECT_EQ(Word(Grey(235, 2, I420ToRGB565), 2, 8), 0xFFFFu);
  EXPECT_EQ(Word(Grey(16, 2, I420ToARGB1555), 2, 26), 0x8000u);
  EXPECT_EQ(Word(Grey(16, 2, I420ToARGB4444), 2, 0), 0xF000u);
  EXPECT_EQ(Word(Grey(16, 4, I420ToAR30), 4, 3), 0xC0100401u);
  EXPECT_EQ(Word(Grey(235, 4, I420ToAR30), 4, 3), 0xFFDFF7FDu);
  EXPECT_EQ(Word(Grey(255, 4, I420ToAR30), 4, 3), 0xFFFFFFFFu);
}

// ---- Dithered RGB565 ----

int Dither(const Yuv& s, uint8_t* dst, int ds, const uint8_t* table, int h) {
  return I420ToRGB565Dither(s.y.row(0), s.y.stride, s.u.row(0), s.s1(), s.v.row(0), s.s2(), dst, ds,
                            table, s.w, h);
}

TEST(YuvToRGB565Dither, AddsTheTableRowOfEachOutputRow) {
  std::mt19937 rng(19);
  // All sixteen entries differ, so a wrong row or column of the table changes the expected sums.
  // The larger ones also push bright channels over 255.
  const uint8_t table[16] = {1, 9, 17, 25, 33, 41, 49, 57, 65, 73, 81, 89, 97, 105, 113, 121};
  for (int h : {7, -7}) {
    const Yuv s(Yuv::k420, 13, 7, 2, rng);
    SCOPED_TRACE(h);
    const std::vector<uint8_t> argb = s.ARGB(&kYuvI601Constants);
    const int ds = 2 * 13;
    std::vector<uint8_t> got(ds * 7), want(ds * 7);
    // The table row follows r, the order of production, and not the position in memory. With
    // height -7 the source row 0 uses table row 0 and is written to destination row 6.
    for (int r = 0; r < 7; ++r) {
      // Output row r (in the order rows are produced) lands on row r, or 6 - r when flipped.
      const int row = h > 0 ? r : 6 - r;
      for (int x = 0; x < 13; ++x) {
        const uint8_t* p = &argb[4 * (r * 13 + x)];
        // The table repeats every four pixels both ways. Row 5, column 6 uses entry 1 * 4 + 2 = 6,
        // which is 49.
        const int d = table[(r & 3) * 4 + (x & 3)];
        // The sum is limited before it is narrowed. A channel of 250 plus 49 is 299 and must
        // become 255; as a plain byte it would wrap to 43, and a bright pixel would turn dark.
        const uint8_t q[3] = {static_cast<uint8_t>(Clamp(p[0] + d, 255)),
                              static_cast<uint8_t>(Clamp(p[1] + d, 255)),
                              static_cast<uint8_t>(Clamp(p[2] + d, 255))};
        kRgb565(q, &want[row * ds + 2 * x]);
      }
    }
    ASSERT_EQ(Dither(s, got.data(), ds, table, h), 0);
    EXPECT_EQ(got, want);
  }
}

TEST(YuvToRGB565Dither, DefaultTableAndZeroTable) {
  std::mt19937 rng(23);
  const Yuv s(Yuv::k420, 35, 9, 0, rng);
  const int ds = 70;
  std::vector<uint8_t> by_null(ds * 9), by_copy(ds * 9), zero(ds * 9), plain(ds * 9);
  const uint8_t copy[16] = {0, 4, 1, 5, 6, 2, 7, 3, 1, 5, 0, 4, 7, 3, 6, 2};
  // This ties the written-out copy to the library's table, so that the comparison below shows null
  // to mean exactly these values.
  EXPECT_EQ(memcmp(copy, kDither565Default, 16), 0);
  const uint8_t zeros[16] = {};
  ASSERT_EQ(Dither(s, by_null.data(), ds, nullptr, 9), 0);
  ASSERT_EQ(Dither(s, by_copy.data(), ds, copy, 9), 0);
  ASSERT_EQ(Dither(s, zero.data(), ds, zeros, 9), 0);
  ASSERT_EQ(I420ToRGB565(s.y.row(0), s.y.stride, s.u.row(0), s.s1(), s.v.row(0), s.s2(),
                         plain.data(), ds, 35, 9),
            0);
  EXPECT_EQ(by_null, by_copy);
  EXPECT_EQ(zero, plain);
  // Without this check the test would also pass if a null table meant no dithering while the copy
  // had no effect on this image.
  EXPECT_NE(by_null, plain);
}

TEST(YuvToRGB565Dither, RefusalsWriteNothing) {
  std::mt19937 rng(29);
  const Yuv s(Yuv::k420, 8, 4, 0, rng);
  // The buffer holds exactly 8 x 4 pixels of 2 bytes, the size the valid arguments describe.
  std::vector<uint8_t> dst(64, 0xA5);
  const uint8_t* y = s.y.row(0);
  const uint8_t* u = s.u.row(0);
  const uint8_t* v = s.v.row(0);
  EXPECT_EQ(I420ToRGB565Dither(nullptr, 8, u, 4, v, 4, dst.data(), 16, nullptr, 8, 4), -1);
  EXPECT_EQ(I420ToRGB565Dither(y, 8, nullptr, 4, v, 4, dst.data(), 16, nullptr, 8, 4), -1);
  EXPECT_EQ(I420ToRGB565Dither(y, 8, u, 4, nullptr, 4, dst.data(), 16, nullptr, 8, 4), -1);
  EXPECT_EQ(I420ToRGB565Dither(y, 8, u, 4, v, 4, nullptr, 16, nullptr, 8, 4), -1);
  EXPECT_EQ(I420ToRGB565Dither(y, 8, u, 4, v, 4, dst.data(), 16, nullptr, 0, 4), -1);
  EXPECT_EQ(I420ToRGB565Dither(y, 8, u, 4, v, 4, dst.data(), 16, nullptr, 8, 0), -1);
  EXPECT_EQ(I420ToRGB565Dither(y, 8, u, 4, v, 4, dst.data(), 16, nullptr, 8, INT_MIN), -1);
  // Where size_t has 32 bits, the scratch row of INT_MAX pixels (8 GiB) cannot be sized.
  if (sizeof(size_t) == 4) {
    EXPECT_EQ(I420ToRGB565Dither(y, 8, u, 4, v, 4, dst.data(), 16, nullptr, INT_MAX, 1), -1);
  }
  for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
}

// ---- The 4:2:2 packers ----

TEST(I422Packers, GroupsAndOddWidth) {
  // Five pixels need three chroma pairs, so the output is three groups of 4 bytes. The thirteenth
  // byte is a canary just behind them.
  const uint8_t y[5] = {10, 11, 12, 13, 14}, u[3] = {20, 21, 22}, v[3] = {30, 31, 32};
  uint8_t yuy2[13], uyvy[13];
  memset(yuy2, 0xA5, sizeof(yuy2));
  memset(uyvy, 0xA5, sizeof(uyvy));
  I422ToYUY2Row_C(y, u, v, yuy2, 5);
  I422ToUYVYRow_C(y, u, v, uyvy, 5);
  // The last group is written in full although it has one pixel only: luma 14 and the chroma pair
  // 22, 32 are stored, and the luma of the absent sixth pixel is 0.
  const uint8_t want_yuy2[13] = {10, 20, 11, 30, 12, 21, 13, 31, 14, 22, 0, 32, 0xA5};
  const uint8_t want_uyvy[13] = {20, 10, 30, 11, 21, 12, 31, 13, 22, 14, 32, 0, 0xA5};
  EXPECT_EQ(memcmp(yuy2, want_yuy2, 13), 0);
  EXPECT_EQ(memcmp(uyvy, want_uyvy, 13), 0);
}

}  // namespace
