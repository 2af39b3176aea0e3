// RGB to YUV under a record: BT.601 limited and full range give today's entry points' bytes,
// every source order and destination layout agrees with a model built from ARGB to I420, the
// records hold the standards' colours, round trips keep a smooth picture, and refusals.
#include <gtest/gtest.h>
#include <limits.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "convert/rgb_to_yuv_matrix.h"
#include "harness/image.h"
#include "harness/rgb_to_yuv_records.h"
#include "tarvex/frame.h"
#include "tarvex/errors.h"
#include "tarvex/to_rgb.h"
#include "tarvex/to_yuv.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using Bytes = std::vector<uint8_t>;

// The standard fixes the output of mt19937, so a seed gives the same bytes on every platform and a
// failure can be repeated. Each byte is the low eight bits of one draw.
Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (uint8_t& x : b) x = static_cast<uint8_t>(rng());
  return b;
}

// The values index kSourceNames, kSourceBytes, the rows of `px` in InOrder and kEntries. A new
// order has to be added at the same position in all of them, and the loops that count to 6
// extended.
enum Source { kARGB, kABGR, kBGRA, kRGBA, kRGB24, kRAW };
const char* const kSourceNames[] = {"ARGB", "ABGR", "BGRA", "RGBA", "RGB24", "RAW"};
constexpr int kSourceBytes[] = {4, 4, 4, 4, 3, 3};

// An ARGB image (B, G, R, A bytes) rewritten in a source's byte order.
Bytes InOrder(const Bytes& argb, Source s) {
  const size_t n = argb.size() / 4;
  Bytes out(n * kSourceBytes[s]);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = argb[4 * i], g = argb[4 * i + 1], r = argb[4 * i + 2], a = argb[4 * i + 3];
    // One row for each Source, in enum order. ARGB bytes 1, 2, 3, 4 come out as 4, 3, 2, 1 for
    // BGRA and as 3, 2, 1 for RAW. The zero that ends the three-byte rows is padding: the memcpy
    // below stops at kSourceBytes and drops it, and alpha with it.
    const uint8_t px[6][4] = {{b, g, r, a}, {r, g, b, a}, {a, r, g, b},
                              {a, b, g, r}, {b, g, r, 0}, {r, g, b, 0}};
    memcpy(&out[i * kSourceBytes[s]], px[s], kSourceBytes[s]);
  }
  return out;
}

// The values index kLayoutNames and the frame layouts in Planes(), so the three lists must keep
// one order.
enum Layout { kI420, kI422, kI444, kNV12, kNV21, kI400 };
const char* const kLayoutNames[] = {"I420", "I422", "I444", "NV12", "NV21", "I400"};

// The planes of one conversion, rows end to end (stride = width).
using Yuv = TestImage<uint8_t>;
Yuv Planes(Layout l, int w, int rows) {
  const FrameLayout of[] = {kFrameI420, kFrameI422, kFrameI444,
                            kFrameNV12, kFrameNV21, kFrameI400};
  return Yuv(of[l], w, rows, 0);
}
// Compares all four planes whatever the layout, so both images should come from Planes() with the
// same layout and size.
bool Same(const Yuv& a, const Yuv& b) {
  return a.y == b.y && a.u == b.u && a.v == b.v && a.uv == b.uv;
}

using PlanarFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int,
                         const RgbToYuvConstants*, int, int);
using SemiFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int,
                       const RgbToYuvConstants*, int, int);
using GreyFn = int (*)(const uint8_t*, int, uint8_t*, int, const RgbToYuvConstants*, int, int);
struct Entries {
  PlanarFn i420, i422, i444;
  SemiFn nv12, nv21;
  GreyFn i400;
};
// Positional initialisation: the order of the names must match the fields of Entries. Swapping two
// of the same type, such as NV12 and NV21, would still compile.
#define TARVEX_ENTRIES(s)                                                                 \
  Entries {                                                                               \
    s##ToI420Matrix, s##ToI422Matrix, s##ToI444Matrix, s##ToNV12Matrix, s##ToNV21Matrix, \
        s##ToI400Matrix                                                                   \
  }
// Indexed by Source, so the rows follow that enum.
const Entries kEntries[] = {TARVEX_ENTRIES(ARGB),  TARVEX_ENTRIES(ABGR), TARVEX_ENTRIES(BGRA),
                            TARVEX_ENTRIES(RGBA),  TARVEX_ENTRIES(RGB24), TARVEX_ENTRIES(RAW)};

// Runs one entry point, chosen by source and layout, on a tightly packed source. The planes are
// sized from the absolute height, while the entry point receives the signed one and does the
// flipping itself.
Yuv Convert(Source s, Layout l, const Bytes& src, const RgbToYuvConstants* c, int w, int h) {
  const int rows = h < 0 ? -h : h;
  Yuv out = Planes(l, w, rows);
  // The source stride is in bytes with no padding: 33 pixels of RGB24 give 99.
  const int ss = w * kSourceBytes[s];
  const Entries& e = kEntries[s];
  int result = -1;
  if (l == kNV12 || l == kNV21) {
    result = (l == kNV12 ? e.nv12 : e.nv21)(src.data(), ss, out.y.row(0), out.y.stride,
                                            out.uv.row(0), out.uv.stride, c, w, h);
  } else if (l == kI400) {
    result = e.i400(src.data(), ss, out.y.row(0), out.y.stride, c, w, h);
  } else {
    const PlanarFn fn = l == kI420 ? e.i420 : l == kI422 ? e.i422 : e.i444;
    result = fn(src.data(), ss, out.y.row(0), out.y.stride, out.u.row(0), out.u.stride,
                out.v.row(0), out.v.stride, c, w, h);
  }
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // an image. After a failure the caller goes on to compare whatever the planes hold.
  EXPECT_EQ(result, 0);
  return out;
}

// ARGB to I420 of any image under the record: the model every layout is built from.
Yuv I420Of(const Bytes& argb, const RgbToYuvConstants* c, int w, int h) {
  return Convert(kARGB, kI420, argb, c, w, h);
}

// ---- BT.601 records give today's bytes -------------------------------------------------------

using I420Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                       int);

// Compares each entry point that takes no record with its matrix counterpart given a fixed record:
// the I601 record for the ToI420 functions and the JPEG record for the ToJ420 ones. Equality is
// byte for byte, so a change to either record or to its rounding shows up here.
TEST(RgbToYuvMatrix, BT601RecordsGiveTodaysEntryPointsBytes) {
  const struct {
    Source source;
    I420Fn today;
    const RgbToYuvConstants* record;
    const char* name;
  } cases[] = {{kARGB, ARGBToI420, &kRgbToYuvI601Constants, "ARGBToI420"},
               {kABGR, ABGRToI420, &kRgbToYuvI601Constants, "ABGRToI420"},
               {kBGRA, BGRAToI420, &kRgbToYuvI601Constants, "BGRAToI420"},
               {kRGBA, RGBAToI420, &kRgbToYuvI601Constants, "RGBAToI420"},
               {kRGB24, RGB24ToI420, &kRgbToYuvI601Constants, "RGB24ToI420"},
               {kRAW, RAWToI420, &kRgbToYuvI601Constants, "RAWToI420"},
               {kRGB24, RGB24ToJ420, &kRgbToYuvJPEGConstants, "RGB24ToJ420"},
               {kRAW, RAWToJ420, &kRgbToYuvJPEGConstants, "RAWToJ420"}};
  for (const auto& c : cases) {
    for (int w : {1, 2, 17, 67}) {
      // Odd sizes leave a last column or row without a partner for chroma, and -5 reads five rows
      // bottom up.
      for (int h : {1, 4, 7, -5}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(w) + "x" + std::to_string(h));
        const int rows = h < 0 ? -h : h;
        // The random image is always made with four bytes a pixel and then reordered, so the
        // three-byte sources simply lose its alpha.
        const Bytes src = InOrder(RandomBytes(4u * w * rows, w * 31 + rows), c.source);
        Yuv want = Planes(kI420, w, rows);
        ASSERT_EQ(c.today(src.data(), w * kSourceBytes[c.source], want.y.row(0), want.y.stride,
                          want.u.row(0), want.u.stride, want.v.row(0), want.v.stride, w, h),
                  0);
        EXPECT_TRUE(Same(Convert(c.source, kI420, src, c.record, w, h), want));
      }
    }
  }
  using J400Fn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
  // The grey entry points have a shorter signature and write one plane, so they get a loop of
  // their own and only Y is compared.
  for (auto [source, today] : {std::pair<Source, J400Fn>{kRGB24, RGB24ToJ400},
                               std::pair<Source, J400Fn>{kRAW, RAWToJ400}}) {
    const int w = 37, h = 5;
    const Bytes src = InOrder(RandomBytes(4u * w * h, 7), source);
    TestPlane<uint8_t> want(w, h);
    ASSERT_EQ(today(src.data(), 3 * w, want.row(0), want.stride, w, h), 0);
    EXPECT_TRUE(Convert(source, kI400, src, &kRgbToYuvJPEGConstants, w, h).y == want);
  }
}

TEST(RgbToYuvMatrix, ARGBToNV12AndNV21InterleaveARGBToI420) {
  for (int w : {1, 5, 64, 71}) {
    for (int h : {1, 2, 5, -3}) {
      // Chroma sizes round up: a 5x5 image has 3x3 chroma samples, so its interleaved plane takes
      // 18 bytes, and height -3 gives two chroma rows.
      const int rows = h < 0 ? -h : h, cw = (w + 1) / 2, ch = (rows + 1) / 2;
      const Bytes argb = RandomBytes(4u * w * rows, w + 100 * rows);
      Yuv i420 = Planes(kI420, w, rows);
      ASSERT_EQ(ARGBToI420(argb.data(), 4 * w, i420.y.row(0), i420.y.stride, i420.u.row(0),
                           i420.u.stride, i420.v.row(0), i420.v.stride, w, h),
                0);
      // The expected chroma is taken out as plain sample arrays, so that index i means the same
      // sample here as pair i in the tightly packed `uv` and `vu`.
      const Bytes u = i420.u.Samples(), v = i420.v.Samples();
      Bytes y12(w * rows), y21(w * rows), uv(2 * cw * ch), vu(2 * cw * ch);
      ASSERT_EQ(ARGBToNV12(argb.data(), 4 * w, y12.data(), w, uv.data(), 2 * cw, w, h), 0);
      ASSERT_EQ(ARGBToNV21(argb.data(), 4 * w, y21.data(), w, vu.data(), 2 * cw, w, h), 0);
      EXPECT_EQ(y12, i420.y.Samples());
      EXPECT_EQ(y21, i420.y.Samples());
      // Pair i holds U then V in NV12 and V then U in NV21, both from sample i of the planar
      // result.
      for (int i = 0; i < cw * ch; ++i) {
        ASSERT_EQ(uv[2 * i], u[i]);
        ASSERT_EQ(uv[2 * i + 1], v[i]);
        ASSERT_EQ(vu[2 * i], v[i]);
        ASSERT_EQ(vu[2 * i + 1], u[i]);
      }
    }
  }
}

// ---- Every source order and layout against the I420 model -----------------------------------

// Layout l of an ARGB image, built from ARGB to I420: Y is I420's; I422's chroma row r is the
// chroma of row r alone, I444's sample (x, r) that of pixel (x, r) alone; NV12 and NV21
// interleave I420's chroma; a negative height is I420 of the rows flipped.
Yuv Model(Layout l, const Bytes& argb, const RgbToYuvConstants* c, int w, int h) {
  const int rows = h < 0 ? -h : h;
  // A negative height is turned into a flipped copy up front. Everything after this uses the
  // positive `rows`, so the model does not depend on the driver's own handling of the sign.
  Bytes top_down = argb;
  if (h < 0) {
    for (int r = 0; r < rows; ++r) {
      memcpy(&top_down[4u * w * r], &argb[4u * w * (rows - 1 - r)], 4u * w);
    }
  }
  // This one conversion supplies Y for every layout and the chroma for I420, NV12 and NV21. I422
  // and I444 need finer chroma and make further calls below.
  const Yuv i420 = I420Of(top_down, c, w, rows);
  if (l == kI420) return i420;
  Yuv out = Planes(l, w, rows);
  out.y = i420.y;
  if (l == kNV12 || l == kNV21) {
    for (int r = 0; r < i420.u.rows; ++r) {
      for (int x = 0; x < i420.u.width; ++x) {
        out.uv.at(2 * x, r) = l == kNV12 ? i420.u.at(x, r) : i420.v.at(x, r);
        out.uv.at(2 * x + 1, r) = l == kNV12 ? i420.v.at(x, r) : i420.u.at(x, r);
      }
    }
  }
  if (l == kI422 || l == kI444) {
    // A one-row image has no second row to mix into its chroma, and a one-pixel image no second
    // column either. So I422 converts each row as its own image and I444 each pixel as its own.
    // For a 3x3 picture that is three calls for I422 and nine for I444.
    const int units = l == kI422 ? w : 1;  // pixels a model call converts
    for (int r = 0; r < rows; ++r) {
      for (int x = 0; x < w; x += units) {
        const int n = units < w - x ? units : w - x;
        // Cuts out the n pixels from column x of row r, four bytes each. With w = 3, pixel (1, 2)
        // starts at byte 4 * (2 * 3 + 1) = 28.
        Bytes px(top_down.begin() + 4 * (r * w + x), top_down.begin() + 4 * (r * w + x + n));
        const Yuv one = I420Of(px, c, n, 1);
        // I422's one call covers the row from column 0; I444's covers column x alone.
        const int column = l == kI444 ? x : 0;
        // Copies as many samples as the small image has: (w + 1) / 2 for an I422 row, one for an
        // I444 pixel.
        std::copy(one.u.row(0), one.u.row(0) + one.u.width, out.u.row(r) + column);
        std::copy(one.v.row(0), one.v.row(0) + one.v.width, out.v.row(r) + column);
      }
    }
  }
  return out;
}

// Sweeps 6 sources by 6 layouts over 5 sizes, 180 conversions in all. Testing against a model, and
// not against stored bytes, lets every combination run with random input and any record.
TEST(RgbToYuvMatrix, EverySourceAndLayoutMatchesTheModel) {
  static const RgbToYuvConstants edge = EdgeRgbToYuv();
  // Seven records, matching the `% 7` below. A record added here needs both moduli changed or it
  // will not be reached.
  const RgbToYuvConstants* records[] = {&kRgbToYuvI601Constants, &kRgbToYuvJPEGConstants,
                                        &kRgbToYuvH709Constants, &kRgbToYuvF709Constants,
                                        &kRgbToYuv2020Constants, &kRgbToYuvV2020Constants,
                                        &edge};
  // From a single pixel through odd sizes to a width one past 32, with one height that is
  // negative.
  const int sizes[][2] = {{1, 1}, {3, 3}, {33, 2}, {19, -5}, {70, 3}};
  int k = 0;
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1], rows = h < 0 ? -h : h;
    // Alpha takes no part unless a record weighs it (the edge record does): RGB24 and RAW
    // sources have alpha 255 once unpacked, so their image carries 255.
    Bytes argb = RandomBytes(4u * w * rows, 1000 + w * rows);
    for (int s = 0; s < 6; ++s) {
      Bytes image = argb;
      if (kSourceBytes[s] == 3) {
        for (size_t i = 3; i < image.size(); i += 4) image[i] = 255;
      }
      // The source under test is the same picture in another byte order. The model gets `image`,
      // still in ARGB order, so an error in reading the source order cannot cancel out.
      const Bytes src = InOrder(image, static_cast<Source>(s));
      for (int l = 0; l < 6; ++l) {
        // The counter runs on across sizes. A size uses 36 records and 36 % 7 is 1, so each
        // combination moves to the next record at the next size: ARGBToI420 meets records 0, 1, 2,
        // 3 and 4. This gives a mix of records without running all seven on every combination.
        const RgbToYuvConstants* c = records[k++ % 7];
        // `k` has already advanced, so the record in use is (k - 1) % 7.
        SCOPED_TRACE(std::string(kSourceNames[s]) + "To" + kLayoutNames[l] + " " +
                     std::to_string(w) + "x" + std::to_string(h) + " record " +
                     std::to_string((k - 1) % 7));
        const Yuv want = Model(static_cast<Layout>(l), image, c, w, h);
        EXPECT_TRUE(
            Same(Convert(static_cast<Source>(s), static_cast<Layout>(l), src, c, w, h), want));
      }
    }
  }
}

// ---- The records ------------------------------------------------------------------------------

TEST(RgbToYuvRecords, LayoutTwinsAndLimits) {
  // The record is five blocks of 32 bytes, which gives offsets 32, 64, 96 and 128 and the total of
  // 160. Code that reads the blocks by fixed offset depends on these numbers, so a reordered or
  // resized field has to fail here.
  EXPECT_EQ(sizeof(RgbToYuvConstants), 160u);
  EXPECT_EQ(alignof(RgbToYuvConstants), 32u);
  EXPECT_EQ(offsetof(RgbToYuvConstants, uCoef), 32u);
  EXPECT_EQ(offsetof(RgbToYuvConstants, vCoef), 64u);
  EXPECT_EQ(offsetof(RgbToYuvConstants, yOffset), 96u);
  EXPECT_EQ(offsetof(RgbToYuvConstants, uvOffset), 128u);
  // The exported table holds six records followed by their twins for the ABGR order, six places
  // further on. Comparing with memcmp checks each twin in full, repeated copies included.
  for (int i = 0; i < 6; ++i) {
    const RgbToYuvConstants twin =
        detail::ReorderedFor(kExportedRgbToYuv[i], detail::RgbOrder::kAbgr);
    EXPECT_EQ(memcmp(&twin, kExportedRgbToYuv[i + 6], sizeof(twin)), 0) << i;
  }
  // The other half of the limit check: the records offered for use must pass the same test that
  // the ones below fail.
  for (const RgbToYuvConstants* c : RgbToYuvRecords()) EXPECT_TRUE(detail::RgbToYuvUsable(c));
  // Just beyond each limit.
  const RgbToYuvConstants beyond[] = {
      MakeRgbToYuv({1, 128, 128, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 32768),    // pair 256
      MakeRgbToYuv({2, 127, 128, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 32768),    // sum 257
      MakeRgbToYuv({29, 150, 77, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 128 + 128, 32768),  // 65536
      MakeRgbToYuv({29, 150, 77, 0}, {127, -127, 2, 0}, {0, 0, 0, 0}, 128, 32896),  // P 129
      MakeRgbToYuv({29, 150, 77, 0}, {127, -84, -43, 0}, {0, 0, 0, 0}, 128, 32384),  // offset
      MakeRgbToYuv({29, 150, 77, 0}, {0, 0, 0, 0}, {127, -84, -43, 0}, 128, 33151),  // offset
  };
  // Pixels reach 255, which puts the last cases one step out of 16 bits. The Y coefficients 29 +
  // 150 + 77 make 256, and 256 * 255 + 256 = 65536, one above 65535. For U, the negative
  // coefficients sum to -127, and 32384 - 127 * 255 = -1, below zero. For V, 33151 + 127 * 255 =
  // 65536 again. Where the trailing note says P, the positive coefficients 127 + 2 add up to 129.
  for (const RgbToYuvConstants& c : beyond) EXPECT_FALSE(detail::RgbToYuvUsable(&c));
  // A record repeats its values across each block, and the copies must agree. The altered entry
  // lies near the end of the block, so a check that read only the first copy would miss it.
  RgbToYuvConstants uneven = kRgbToYuvH709Constants;
  uneven.vCoef[30] = 0;  // one copy differs
  EXPECT_FALSE(detail::RgbToYuvUsable(&uneven));
  // Starts again from a good record, so that the refusal below can only come from the offset.
  uneven = kRgbToYuvH709Constants;
  uneven.yOffset[9] = 0;
  EXPECT_FALSE(detail::RgbToYuvUsable(&uneven));
}

// Each record against the standard's equations in floating point: within one level on a set
// of colours, black, white and grey exact. And the published BT.601 bytes.
TEST(RgbToYuvRecords, StandardColours) {
  // `kr` and `kb` are the standard's luma weights for red and blue; green takes the rest, 1 - kr -
  // kb. `full` selects the range of the output.
  const struct {
    const RgbToYuvConstants* c;
    double kr, kb;
    bool full;
  } records[] = {{&kRgbToYuvI601Constants, 0.299, 0.114, false},
                 {&kRgbToYuvJPEGConstants, 0.299, 0.114, true},
                 {&kRgbToYuvH709Constants, 0.2126, 0.0722, false},
                 {&kRgbToYuvF709Constants, 0.2126, 0.0722, true},
                 {&kRgbToYuv2020Constants, 0.2627, 0.0593, false},
                 {&kRgbToYuvV2020Constants, 0.2627, 0.0593, true}};
  const int colours[][3] = {{255, 255, 255}, {0, 0, 0},     {128, 128, 128}, {255, 0, 0},
                            {0, 255, 0},     {0, 0, 255},   {255, 255, 0},   {0, 255, 255},
                            {255, 0, 255},   {200, 100, 50}, {10, 60, 240}};
  for (const auto& m : records) {
    for (const auto& rgb : colours) {
      // The colours are listed as red, green, blue, while an ARGB pixel is stored as B, G, R, A,
      // hence the reversed indices.
      const Bytes px = {static_cast<uint8_t>(rgb[2]), static_cast<uint8_t>(rgb[1]),
                        static_cast<uint8_t>(rgb[0]), 255};
      // With a single pixel there is nothing to average, so the chroma is that colour's own.
      const Yuv got = I420Of(px, m.c, 1, 1);
      const double r = rgb[0] / 255.0, g = rgb[1] / 255.0, b = rgb[2] / 255.0;
      const double ey = m.kr * r + (1 - m.kr - m.kb) * g + m.kb * b;
      // Limited range puts luma at 16 to 235 and chroma in a span of 224 around 128; full range
      // uses 255 for both.
      const double y = m.full ? 255 * ey : 16 + 219 * ey;
      const double cs = m.full ? 255 : 224;
      // Dividing by 2 * (1 - kb) scales the blue difference to plus or minus one half. Pure blue
      // has ey = kb, so it gives exactly 0.5: 128 + 112 = 240 in limited range and 128 + 127.5 =
      // 255.5 in full range.
      const double u = 128 + cs * (b - ey) / (2 * (1 - m.kb));
      const double v = 128 + cs * (r - ey) / (2 * (1 - m.kr));
      SCOPED_TRACE(std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
                   std::to_string(rgb[2]) + " kr " + std::to_string(m.kr) +
                   (m.full ? " full" : " limited"));
      EXPECT_LE(fabs(got.y.at(0, 0) - y), 1.0);
      // BT.601 limited keeps ARGBToI420's chroma, which truncates: up to half a level more.
      const double chroma_tolerance = m.c == &kRgbToYuvI601Constants ? 1.5 : 1.0;
      // The equation can reach 255.5 in full range, which a byte cannot hold, so the expected
      // value is capped at 255 before the comparison.
      EXPECT_LE(fabs(got.u.at(0, 0) - (u > 255 ? 255 : u)), chroma_tolerance);
      EXPECT_LE(fabs(got.v.at(0, 0) - (v > 255 ? 255 : v)), chroma_tolerance);
      // For greys the tolerance is dropped. Both colour differences vanish, so chroma must be 128
      // exactly, and luma must be the rounded value: grey 128 in limited range is 16 + 219 * 128 /
      // 255 = 125.93, so 126.
      if (rgb[0] == rgb[1] && rgb[1] == rgb[2]) {
        EXPECT_EQ(got.y.at(0, 0), static_cast<int>(lround(y)));
        EXPECT_EQ(got.u.at(0, 0), 128);
        EXPECT_EQ(got.v.at(0, 0), 128);
      }
    }
  }
  // The published BT.601 values: red, green, blue limited (82, 90, 239 ...) and full range.
  const int published[][7] = {{255, 0, 0, 82, 90, 239, 0},  {0, 255, 0, 144, 54, 34, 0},
                              {0, 0, 255, 41, 239, 110, 0}, {255, 0, 0, 77, 85, 255, 1},
                              {0, 255, 0, 149, 44, 21, 1},  {0, 0, 255, 29, 255, 108, 1}};
  for (const auto& p : published) {
    const Bytes px = {static_cast<uint8_t>(p[2]), static_cast<uint8_t>(p[1]),
                      static_cast<uint8_t>(p[0]), 255};
    const Yuv got = I420Of(px, p[6] ? &kRgbToYuvJPEGConstants : &kRgbToYuvI601Constants, 1, 1);
    EXPECT_EQ(got.y.at(0, 0), p[3]);
    EXPECT_EQ(got.u.at(0, 0), p[4]);
    EXPECT_EQ(got.v.at(0, 0), p[5]);
  }
}

// ---- Round trips -------------------------------------------------------------------------------

double Psnr(const Bytes& a, const Bytes& b) {
  // Peak signal-to-noise ratio over the colour bytes, for two images of equal size. The bytes are
  // promoted to int before the subtraction, so a negative difference is kept.
  double sum = 0;
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (i % 4 == 3) continue;  // alpha
    const double d = a[i] - b[i];
    sum += d * d;
    ++n;
  }
  // Identical images make the sum zero and the result infinite, which still passes a greater-than
  // test. 45 dB corresponds to a mean squared error of about 2.06, so a typical error of less than
  // one and a half levels.
  return 10 * log10(255.0 * 255.0 / (sum / n));
}

// A smooth picture: gentle colour gradients well inside the gamut of every matrix.
Bytes SmoothPicture(int w, int h) {
  // Blue rises along x, green along y, and red falls along the diagonal. At 96x64 that keeps blue
  // within 40 to 198, green within 60 to 178 and red within 52 to 200, so no channel clips on the
  // way back. Neighbouring pixels differ by only a few levels, which matters because I420 keeps
  // one chroma sample for four pixels and sharp colour edges would lose far more than the matrices
  // do.
  Bytes argb(4u * w * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &argb[4u * (y * w + x)];
      p[0] = static_cast<uint8_t>(40 + 160 * x / w);
      p[1] = static_cast<uint8_t>(60 + 120 * y / h);
      p[2] = static_cast<uint8_t>(200 - 150 * (x + y) / (w + h));
      p[3] = 255;
    }
  }
  return argb;
}

TEST(RgbToYuvMatrix, RoundTripsKeepASmoothPictureAbove45dB) {
  const int w = 96, h = 64;
  const Bytes argb = SmoothPicture(w, h);
  // Each forward record is paired with the inverse constants for the same standard and range. A
  // mismatched pair would shift the colours and fall below the threshold.
  const struct {
    const RgbToYuvConstants* forward;
    const YuvMatrixConstants* back;
    const char* name;
  } pairs[] = {{&kRgbToYuvH709Constants, &kYuvH709StdConstants, "BT.709 limited"},
               {&kRgbToYuvF709Constants, &kYuvF709Constants, "BT.709 full"},
               {&kRgbToYuvI601Constants, &kYuvI601StdConstants, "BT.601 limited"},
               {&kRgbToYuvJPEGConstants, &kYuvJPEGConstants, "BT.601 full"},
               {&kRgbToYuv2020Constants, &kYuv2020StdConstants, "BT.2020 limited"},
               {&kRgbToYuvV2020Constants, &kYuvV2020Constants, "BT.2020 full"}};
  for (const auto& p : pairs) {
    const Yuv yuv = I420Of(argb, p.forward, w, h);
    Bytes back(argb.size());
    ASSERT_EQ(I420ToARGBMatrix(yuv.y.row(0), yuv.y.stride, yuv.u.row(0), yuv.u.stride,
                               yuv.v.row(0), yuv.v.stride, back.data(), 4 * w, p.back, w, h),
              0);
    EXPECT_GT(Psnr(argb, back), 45.0) << p.name;
  }
}

// ---- Refusals ---------------------------------------------------------------------------------

TEST(RgbToYuvMatrix, RefusesBeforeWritingAndSaysWhy) {
  const int w = 4, h = 4;
  const Bytes src = RandomBytes(4 * w * h, 3);
  // The fill value marks the planes as untouched; the loops at the end of the test look for it.
  Bytes y(w * h, 0xA5), u(w * h, 0xA5), v(w * h, 0xA5);
  const RgbToYuvConstants* c = &kRgbToYuvH709Constants;
  // The luma coefficients sum to 257, so this record fails only the limit check and is otherwise
  // well formed.
  const RgbToYuvConstants bad =
      MakeRgbToYuv({2, 127, 128, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 32768);
  const struct {
    int result;
    int reason;
    const char* what;
  } cases[] = {
      {ARGBToI420Matrix(nullptr, 16, y.data(), w, u.data(), 2, v.data(), 2, c, w, h),
       kTarvexErrorNullPointer, "null source"},
      {ABGRToI422Matrix(src.data(), 16, nullptr, w, u.data(), 2, v.data(), 2, c, w, h),
       kTarvexErrorNullPointer, "null Y"},
      {BGRAToI444Matrix(src.data(), 16, y.data(), w, u.data(), 4, nullptr, 4, c, w, h),
       kTarvexErrorNullPointer, "null V"},
      {RGBAToNV12Matrix(src.data(), 16, y.data(), w, nullptr, 4, c, w, h),
       kTarvexErrorNullPointer, "null UV"},
      {RGB24ToNV21Matrix(src.data(), 12, y.data(), w, u.data(), 4, nullptr, w, h),
       kTarvexErrorNullPointer, "null record"},
      {RAWToI400Matrix(src.data(), 12, y.data(), w, c, 0, h), kTarvexErrorSize, "width 0"},
      {ARGBToI420Matrix(src.data(), 16, y.data(), w, u.data(), 2, v.data(), 2, c, -1, h),
       kTarvexErrorSize, "width -1"},
      {ARGBToI422Matrix(src.data(), 16, y.data(), w, u.data(), 2, v.data(), 2, c, w, 0),
       kTarvexErrorSize, "height 0"},
      {RGB24ToI420Matrix(src.data(), 12, y.data(), w, u.data(), 2, v.data(), 2, c, w, INT_MIN),
       kTarvexErrorSize, "height INT_MIN"},
      {ARGBToI444Matrix(src.data(), INT_MIN, y.data(), w, u.data(), 4, v.data(), 4, c, w, -2),
       kTarvexErrorStride, "INT_MIN stride read bottom-up"},
      {ARGBToNV12Matrix(src.data(), 16, y.data(), w, u.data(), 4, &bad, w, h), kTarvexErrorMatrix,
       "record beyond the limits"},
      {ARGBToNV12(src.data(), 16, y.data(), w, nullptr, 4, w, h), kTarvexErrorNullPointer,
       "ARGBToNV12 null UV"},
      {ARGBToNV21(src.data(), 16, y.data(), w, u.data(), 4, w, 0), kTarvexErrorSize,
       "ARGBToNV21 height 0"},
  };
  // The calls ran while the array was being initialised, so by now every refusal has happened and
  // the planes can be inspected once for all of them.
  for (const auto& k : cases) {
    EXPECT_EQ(k.result, -1) << k.what;
  }
  // Each reason, call by call (the record keeps only the last).
  auto reason = [](int (*call)()) {
    // Cleared first, so that a reason left by an earlier call cannot be taken for this one's.
    TarvexClearError();
    EXPECT_EQ(call(), -1);
    return TarvexLastError();
  };
  // Separate planes for these calls, zero-filled by the vector constructor; the final checks
  // expect zero here and not 0xA5.
  static Bytes sy(16), su(16), sv(16);
  static const Bytes ssrc = RandomBytes(64, 4);
  static const RgbToYuvConstants sbad = bad;
  // Only the last plane is null. The source and the other two planes are usable, so a driver that
  // wrote Y before checking V would be caught by the checks on `sy`.
  EXPECT_EQ(reason([] {
              return ARGBToI420Matrix(ssrc.data(), 16, sy.data(), 4, su.data(), 2, nullptr, 2,
                                      &kRgbToYuvI601Constants, 4, 4);
            }),
            kTarvexErrorNullPointer);
  // INT_MIN has no positive counterpart in int, so this height cannot be turned into a row count
  // and counts as a bad size.
  EXPECT_EQ(reason([] {
              return RAWToI400Matrix(ssrc.data(), 12, sy.data(), 4, &kRgbToYuvI601Constants, 4,
                                     INT_MIN);
            }),
            kTarvexErrorSize);
  // The height of -3 is valid here, and reading bottom up means stepping the source backwards. The
  // INT_MIN stride cannot be negated, so the refusal names the stride and not the size.
  EXPECT_EQ(reason([] {
              return ARGBToI400Matrix(ssrc.data(), INT_MIN, sy.data(), 4, &kRgbToYuvI601Constants,
                                      4, -3);
            }),
            kTarvexErrorStride);
  // All pointers and sizes are good, so the record is the only thing left to refuse.
  EXPECT_EQ(reason([] {
              return BGRAToI420Matrix(ssrc.data(), 16, sy.data(), 4, su.data(), 2, sv.data(), 2,
                                      &sbad, 4, 4);
            }),
            kTarvexErrorMatrix);
  // Several of the refused calls had a usable Y plane and failed on a later argument. Finding the
  // fill intact shows that the arguments are checked before the first row is written.
  for (uint8_t b : y) ASSERT_EQ(b, 0xA5);
  for (uint8_t b : u) ASSERT_EQ(b, 0xA5);
  for (uint8_t b : v) ASSERT_EQ(b, 0xA5);
  for (uint8_t b : sy) ASSERT_EQ(b, 0);
  for (uint8_t b : su) ASSERT_EQ(b, 0);
}

}  // namespace
}  // namespace tarvex_test
