// The resamplers' row-range forms: each range writes exactly its destination rows (chroma rows
// of 4:2:0 from half its luma rows), with the bytes of one whole call, on the general passes
// and the 2:1 area rows alike; ranges outside the image, and odd starts of 4:2:0, are refused
// with nothing written.
#include <stdint.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scale/resample_range.h"
#include "tarvex/errors.h"
#include "tarvex/resample.h"

namespace {

using namespace tarvex;  // NOLINT

// Fills each destination before a call, so a byte that still holds it afterwards counts as not
// written.
constexpr uint8_t kCanary = 0xA7;

// One destination plane: its rows, bytes a row, and which destination rows it holds.
struct PlaneShape {
  // The row size is in bytes, with channels and sample size multiplied in: an ARGB row 32 pixels
  // wide is 128.
  int row_bytes, rows;
  bool halved;  // 4:2:0 chroma: rows [begin / 2, (end + 1) / 2) of a range
};

// One pixel format under test. Resample picks the entry point from these numbers, testing chroma
// first, then sample_bytes, then channels.
struct Layout {
  const char* name;
  int sample_bytes, channels, chroma;  // chroma: 0 none, 1 halved planes, 2 full planes
};
const Layout kLayouts[] = {
    {"Plane", 1, 1, 0}, {"ARGB", 1, 4, 0}, {"I420", 1, 1, 1}, {"I444", 1, 1, 2}, {"Plane16", 2, 1, 0}};

// Source width and height, then destination width and height, in pixels of the first plane.
struct Geometry {
  int sw, sh, dw, dh;
};
// A shrink, an enlargement, a mixed one, 2:1 (area's box rows), a single destination row.
const Geometry kGeometries[] = {
    {48, 37, 32, 25}, {13, 11, 37, 29}, {31, 17, 19, 40}, {34, 26, 17, 13}, {9, 6, 5, 1}};

const ResampleFilter kFilters[] = {kResampleCatmullRom, kResampleLanczos, kResampleArea};

// Rounds up, so an odd size keeps its last half-covered chroma sample: 25 luma rows have 13 chroma
// rows.
int Half(int n) { return (n + 1) / 2; }

struct Images {
  std::vector<std::vector<uint8_t>> src;
  std::vector<PlaneShape> shapes;
};

// Builds tightly packed random source planes, together with the shapes that Canvas uses to
// allocate matching destinations. The same seed gives the same image, so a failure can be
// repeated.
Images Make(const Layout& l, const Geometry& g, uint32_t seed) {
  std::mt19937 rng(seed);
  Images im;
  const int planes = l.chroma ? 3 : 1;
  for (int p = 0; p < planes; ++p) {
    // Plane 0 is luma or the whole image and keeps full size; planes 1 and 2 shrink only in the
    // 4:2:0 layout.
    const bool half = p > 0 && l.chroma == 1;
    const int w = half ? Half(g.sw) : g.sw, h = half ? Half(g.sh) : g.sh;
    std::vector<uint8_t> s(static_cast<size_t>(w) * h * l.channels * l.sample_bytes);
    for (uint8_t& b : s) b = static_cast<uint8_t>(rng());
    if (l.sample_bytes == 2) {
      // The odd bytes are the high halves of little-endian samples; keeping two bits of each
      // limits samples to 0..1023, which fits the depth of 10 that Resample passes.
      for (size_t i = 1; i < s.size(); i += 2) s[i] &= 3;  // 10-bit samples
    }
    im.src.push_back(std::move(s));
    const int dw = half ? Half(g.dw) : g.dw, dh = half ? Half(g.dh) : g.dh;
    im.shapes.push_back(PlaneShape{dw * l.channels * l.sample_bytes, dh, half});
  }
  return im;
}

// Runs rows [begin, end) (all of them when whole) into `dst` (packed planes).
int Resample(const Layout& l, const Geometry& g, ResampleFilter f, const Images& im,
             std::vector<std::vector<uint8_t>>& dst, bool whole, int begin, int end) {
  // These strides count bytes and serve the 8-bit calls; the 16-bit calls below use widths
  // instead.
  const int ss = g.sw * l.channels * l.sample_bytes, ds = im.shapes[0].row_bytes;
  const uint8_t* s0 = im.src[0].data();
  uint8_t* d0 = dst[0].data();
  if (l.chroma) {
    const int cs = l.chroma == 1 ? Half(g.sw) : g.sw, cd = im.shapes[1].row_bytes;
    const uint8_t *su = im.src[1].data(), *sv = im.src[2].data();
    uint8_t *du = dst[1].data(), *dv = dst[2].data();
    if (whole) {
      // Both functions have the same signature, so the conditional picks a function and one
      // argument list serves both.
      return (l.chroma == 1 ? I420Resample : I444Resample)(s0, ss, su, cs, sv, cs, g.sw, g.sh, d0,
                                                           ds, du, cd, dv, cd, g.dw, g.dh, f,
                                                           nullptr);
    }
    // The range is given in luma rows even for 4:2:0; the first argument says whether the chroma
    // planes are halved.
    return detail::YuvResampleRowRange(l.chroma == 1, s0, ss, su, cs, sv, cs, g.sw, g.sh, d0, ds,
                                       du, cd, dv, cd, g.dw, g.dh, f, nullptr, begin, end);
  }
  if (l.sample_bytes == 2) {
    const uint16_t* s = reinterpret_cast<const uint16_t*>(s0);
    uint16_t* d = reinterpret_cast<uint16_t*>(d0);
    // Strides here count 16-bit samples, not bytes, so the tightly packed planes pass their
    // widths.
    return whole ? ResamplePlane_16(s, g.sw, g.sw, g.sh, d, g.dw, g.dw, g.dh, 10, f, nullptr)
                 : detail::ResamplePlaneRowRange_16(s, g.sw, g.sw, g.sh, d, g.dw, g.dw, g.dh, 10,
                                                    f, nullptr, begin, end);
  }
  if (l.channels == 4) {
    return whole ? ARGBResample(s0, ss, g.sw, g.sh, d0, ds, g.dw, g.dh, f, nullptr)
                 : detail::ARGBResampleRowRange(s0, ss, g.sw, g.sh, d0, ds, g.dw, g.dh, f,
                                                nullptr, begin, end);
  }
  return whole ? ResamplePlane(s0, ss, g.sw, g.sh, d0, ds, g.dw, g.dh, f, nullptr)
               : detail::ResamplePlaneRowRange(s0, ss, g.sw, g.sh, d0, ds, g.dw, g.dh, f, nullptr,
                                               begin, end);
}

// Allocates one buffer per destination plane, filled with the canary. The refusal test also uses a
// fresh one as the expected result.
std::vector<std::vector<uint8_t>> Canvas(const Images& im) {
  std::vector<std::vector<uint8_t>> d;
  for (const PlaneShape& s : im.shapes) {
    d.emplace_back(static_cast<size_t>(s.row_bytes) * s.rows, kCanary);
  }
  return d;
}

// Compares range calls with one whole call in two ways: each range alone, byte by byte, and then
// the stitched copy of them all.
TEST(ResampleRange, EachRangeWritesItsRowsWithTheWholeCallsBytes) {
  uint32_t seed = 11;
  for (const Layout& l : kLayouts) {
    for (const Geometry& g : kGeometries) {
      for (const ResampleFilter f : kFilters) {
        const std::string name = std::string(l.name) + " " + std::to_string(g.sw) + "x" +
                                 std::to_string(g.sh) + "->" + std::to_string(g.dw) + "x" +
                                 std::to_string(g.dh) + " filter " + std::to_string(f);
        SCOPED_TRACE(name);
        const Images im = Make(l, g, ++seed);
        auto whole = Canvas(im);
        // The whole call ignores the last two arguments, so the zeros stand for no range.
        ASSERT_EQ(Resample(l, g, f, im, whole, true, 0, 0), 0);
        // Cuts at every even row (so 4:2:0 ranges start on a chroma row), and empty ranges.
        std::mt19937 rng(seed);
        // Steps are 0, 2, 4 or 6 rows and the last cut is clamped to the height: with 25 rows, a
        // cut at 24 is followed by 24 again or by 25. A step of 0 gives an empty range, which must
        // succeed and write nothing.
        std::vector<int> cuts = {0};
        while (cuts.back() < g.dh) {
          const int next = cuts.back() + 2 * static_cast<int>(rng() % 4);
          cuts.push_back(next < g.dh ? next : g.dh);
        }
        auto bands = Canvas(im);
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
          const int begin = cuts[k], end = cuts[k + 1];
          // A new canvas for each range, so rows written by an earlier range cannot hide a stray
          // write by this one.
          auto got = Canvas(im);
          ASSERT_EQ(Resample(l, g, f, im, got, false, begin, end), 0) << begin << ".." << end;
          for (size_t p = 0; p < got.size(); ++p) {
            const PlaneShape& s = im.shapes[p];
            // Rows 4..10 of luma map to chroma rows 2..5, and the last range 24..25 maps to
            // 12..13. Because starts are even, neighbouring ranges meet in chroma without overlap
            // or gap.
            const int r0 = s.halved ? begin / 2 : begin, r1 = s.halved ? Half(end) : end;
            for (int r = 0; r < s.rows; ++r) {
              const size_t at = static_cast<size_t>(r) * s.row_bytes;
              const bool inside = r >= r0 && r < r1;
              for (int x = 0; x < s.row_bytes; ++x) {
                const uint8_t want = inside ? whole[p][at + x] : kCanary;
                ASSERT_EQ(got[p][at + x], want)
                    << "plane " << p << " row " << r << " byte " << x << " range " << begin
                    << ".." << end;
              }
              // Only rows belonging to the range are collected, so the stitched planes show
              // whether the ranges together cover the image.
              if (inside) {
                std::copy(got[p].begin() + at, got[p].begin() + at + s.row_bytes,
                          bands[p].begin() + at);
              }
            }
          }
        }
        // A row that no range covered would still hold the canary here and differ from the whole
        // call.
        EXPECT_EQ(bands, whole);
      }
    }
  }
}

TEST(ResampleRange, RangesOutsideTheImageAreRefused) {
  const Geometry g{48, 37, 32, 25};
  for (const Layout& l : kLayouts) {
    const Images im = Make(l, g, 5);
    struct Bad {
      int begin, end;
    };
    // Before the first row, one row past the 25, end before begin, and an empty range beyond the
    // image. The starts are all even, so the 4:2:0 rule on odd starts is not what rejects them.
    std::vector<Bad> bad = {{-2, 4}, {0, 26}, {6, 4}, {26, 26}};
    if (l.chroma == 1) bad.push_back({3, 9});  // would share chroma row 1 with rows 2..3
    for (const Bad& b : bad) {
      auto got = Canvas(im);
      // Clears the last error first, so the reason checked below comes from this call and not from
      // an earlier refusal.
      TarvexClearError();
      EXPECT_EQ(Resample(l, g, kResampleLanczos, im, got, false, b.begin, b.end), -1)
          << l.name << " " << b.begin << ".." << b.end;
      EXPECT_EQ(TarvexLastError(), kTarvexErrorSize);
      EXPECT_EQ(got, Canvas(im)) << l.name;
    }
  }
}

}  // namespace
