// Conformance of the split, merge and tiled-plane x86 kernels and wrappers against the
// reference, every form from its table.
#include <gtest/gtest.h>

#include <vector>

#include "harness/conformance.h"
#include "harness/form_cases.h"
#include "planar/split_merge_forms.h"
#include "tarvex/row_kernels.h"

namespace tarvex_test {
namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the forms tables



// Shape of an 8-bit row holding per_pixel bytes for each pixel: Bytes(1) describes one plane,
// Bytes(2) an interleaved pair, Bytes(4) a four-byte pixel. The case builders below put these
// shapes next to a kernel call, so the count has to match what that kernel reads or writes for one
// pixel.
RowSpec Bytes(int per_pixel) { return RowSpec{PerPixel(per_pixel)}; }

// Fills in just the row layout and the name suffix of a case; the kernel comes from the forms
// table given to FormCases beside it. List order matters: the first output spec belongs to
// r.out[0], the second to r.out[1], and the lambdas index by those positions. Two entries over one
// table need different suffixes, as with "_Depth8" below, because GoogleTest rejects duplicate
// parameter names.
KernelCase Shape(std::vector<RowSpec> in, std::vector<RowSpec> out, const char* suffix = "") {
  KernelCase c;
  c.name = suffix;
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  return c;
}

// Depths of each kernel's range, drawn from the harness's random parameter.
int Depth(uint32_t p, int lo) { return lo + static_cast<int>(p % static_cast<uint32_t>(17 - lo)); }

std::vector<KernelCase> UVCases() {
  // Each entry ties a forms table to a row shape and to a lambda that unpacks the generic Rows
  // into the arguments of that function type. The lambda captures nothing, so one adapter serves
  // the whole table.
  return Join({
      FormCases<SplitUVRowFn>(kSplitUVRowForms, Shape({Bytes(2)}, {Bytes(1), Bytes(1)}),
                              [](SplitUVRowFn k, const Rows& r, int w) {
                                k(r.in[0], r.out[0], r.out[1], w);
                              }),
      FormCases<MergeUVRowFn>(kMergeUVRowForms, Shape({Bytes(1), Bytes(1)}, {Bytes(2)}),
                              [](MergeUVRowFn k, const Rows& r, int w) {
                                k(r.in[0], r.in[1], r.out[0], w);
                              }),
      FormCases<SplitUVRow16Fn>(kSplitUVRow16Forms,
                                Shape({Samples16(2)}, {Samples16(1), Samples16(1)}),
                                [](SplitUVRow16Fn k, const Rows& r, int w) {
                                  // Depth(r.param, 8) falls in 8..16: the modulus is 17 - 8 = 9,
                                  // so a param of 0 gives 8, 10 gives 9 and 17 gives 16. As16
                                  // views the harness's byte rows as 16-bit samples, matching the
                                  // Samples16 shapes above.
                                  k(As16(r.in[0]), As16(r.out[0]), As16(r.out[1]),
                                    Depth(r.param, 8), w);
                                }),
      FormCases<MergeUVRow16Fn>(kMergeUVRow16Forms,
                                Shape({Samples16(1), Samples16(1)}, {Samples16(2)}),
                                [](MergeUVRow16Fn k, const Rows& r, int w) {
                                  k(As16(r.in[0]), As16(r.in[1]), As16(r.out[0]),
                                    Depth(r.param, 8), w);
                                }),
      FormCases<SwapUVRowFn>(kSwapUVRowForms, Shape({Bytes(2)}, {Bytes(2)}),
                             [](SwapUVRowFn k, const Rows& r, int w) {
                               k(r.in[0], r.out[0], w);
                             }),
  });
}

// Covers the kernels that take two rows from each of two planes and write one interleaved row,
// with the width counted in source pixels.
std::vector<KernelCase> HalfMergeCases() {
  RowSpec pair = Bytes(1);
  // The kernel gets a pointer to the first row alone and finds the second through the stride, so
  // the spec has to provide both rows.
  pair.rows = 2;
  // The output holds two bytes for every two source pixels: width 6 gives three pairs, 6 bytes in
  // total. Bytes(2) would describe 12 bytes here.
  return FormCases<HalfMergeUVRowFn>(
      kHalfMergeUVRowForms, Shape({pair, pair}, {RowSpec{PerPixelPair(2)}}),
      [](HalfMergeUVRowFn k, const Rows& r, int w) {
        // Each plane passes its own stride, so the kernel must not reuse the first plane's stride
        // for the second. The casts are there because the kernels take strides as int.
        k(r.in[0], static_cast<int>(r.in_stride[0]), r.in[1], static_cast<int>(r.in_stride[1]),
          r.out[0], w);
      });
}

// Covers three- and four-byte pixels. The X variants reuse the three-plane function types with
// Bytes(4) on the packed side, so there the table and the shape tell them apart, not the type.
std::vector<KernelCase> RGBCases() {
  return Join({
      FormCases<SplitRGBRowFn>(kSplitRGBRowForms,
                               Shape({Bytes(3)}, {Bytes(1), Bytes(1), Bytes(1)}),
                               [](SplitRGBRowFn k, const Rows& r, int w) {
                                 k(r.in[0], r.out[0], r.out[1], r.out[2], w);
                               }),
      FormCases<MergeRGBRowFn>(kMergeRGBRowForms,
                               Shape({Bytes(1), Bytes(1), Bytes(1)}, {Bytes(3)}),
                               [](MergeRGBRowFn k, const Rows& r, int w) {
                                 k(r.in[0], r.in[1], r.in[2], r.out[0], w);
                               }),
      FormCases<SplitARGBRowFn>(kSplitARGBRowForms,
                                Shape({Bytes(4)}, {Bytes(1), Bytes(1), Bytes(1), Bytes(1)}),
                                [](SplitARGBRowFn k, const Rows& r, int w) {
                                  k(r.in[0], r.out[0], r.out[1], r.out[2], r.out[3], w);
                                }),
      FormCases<SplitRGBRowFn>(kSplitXRGBRowForms,
                               Shape({Bytes(4)}, {Bytes(1), Bytes(1), Bytes(1)}),
                               [](SplitRGBRowFn k, const Rows& r, int w) {
                                 // Pixels lie 4 bytes apart, but there are three output planes, so
                                 // the fourth byte of a pixel has nowhere to go. With Bytes(3) as
                                 // the input shape the row would be a quarter too short for this
                                 // kernel.
                                 k(r.in[0], r.out[0], r.out[1], r.out[2], w);
                               }),
      FormCases<MergeARGBRowFn>(kMergeARGBRowForms,
                                Shape({Bytes(1), Bytes(1), Bytes(1), Bytes(1)}, {Bytes(4)}),
                                [](MergeARGBRowFn k, const Rows& r, int w) {
                                  k(r.in[0], r.in[1], r.in[2], r.in[3], r.out[0], w);
                                }),
      FormCases<MergeRGBRowFn>(kMergeXRGBRowForms,
                               Shape({Bytes(1), Bytes(1), Bytes(1)}, {Bytes(4)}),
                               [](MergeRGBRowFn k, const Rows& r, int w) {
                                 // Three planes go in and four bytes a pixel come out, so the
                                 // kernel has to produce the fourth byte itself. The output shape
                                 // includes that byte.
                                 k(r.in[0], r.in[1], r.in[2], r.out[0], w);
                               }),
  });
}

// High-depth merges on every 16-bit input, including samples beyond the depth (clamped).
std::vector<KernelCase> HighDepthCases() {
  return Join({
      FormCases<MergeXR30RowFn>(kMergeXR30RowForms,
                                Shape({Samples16(1), Samples16(1), Samples16(1)}, {Bytes(4)}),
                                [](MergeXR30RowFn k, const Rows& r, int w) {
                                  // The lower bound of 10 gives depths 10..16: with a modulus of
                                  // 7, a param of 20 leaves 6 and yields 16.
                                  k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), r.out[0],
                                    Depth(r.param, 10), w);
                                }),
      FormCases<MergeAR64RowFn>(
          kMergeAR64RowForms,
          Shape({Samples16(1), Samples16(1), Samples16(1), Samples16(1)}, {Samples16(4)}),
          [](MergeAR64RowFn k, const Rows& r, int w) {
            // From a lower bound of 1 the modulus is 16, so all depths from 1 to 16 can occur; a
            // param of 31 leaves 15 and yields 16.
            k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), As16(r.in[3]), As16(r.out[0]),
              Depth(r.param, 1), w);
          }),
      FormCases<MergeXR64RowFn>(kMergeXR64RowForms,
                                Shape({Samples16(1), Samples16(1), Samples16(1)}, {Samples16(4)}),
                                [](MergeXR64RowFn k, const Rows& r, int w) {
                                  k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), As16(r.out[0]),
                                    Depth(r.param, 1), w);
                                }),
      FormCases<MergeARGB16To8RowFn>(
          kMergeARGB16To8RowForms,
          Shape({Samples16(1), Samples16(1), Samples16(1), Samples16(1)}, {Bytes(4)}),
          [](MergeARGB16To8RowFn k, const Rows& r, int w) {
            k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), As16(r.in[3]), r.out[0],
              Depth(r.param, 8), w);
          }),
      // Depth 8: every sample of 256 and above must give 255, 32768 and above included.
      FormCases<MergeARGB16To8RowFn>(
          kMergeARGB16To8RowForms,
          Shape({Samples16(1), Samples16(1), Samples16(1), Samples16(1)}, {Bytes(4)}, "_Depth8"),
          [](MergeARGB16To8RowFn k, const Rows& r, int w) {
            // The depth is fixed here, while the case above reaches 8 just when the param is a
            // multiple of 9.
            k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), As16(r.in[3]), r.out[0], 8, w);
          }),
      FormCases<MergeXRGB16To8RowFn>(kMergeXRGB16To8RowForms,
                                     Shape({Samples16(1), Samples16(1), Samples16(1)}, {Bytes(4)}),
                                     [](MergeXRGB16To8RowFn k, const Rows& r, int w) {
                                       k(As16(r.in[0]), As16(r.in[1]), As16(r.in[2]), r.out[0],
                                         Depth(r.param, 8), w);
                                     }),
  });
}

// Tiles 32 bytes apart (16 bytes of a tile row, then 16 of the next row of the same tile), so a
// kernel that ignores the tile stride reads the wrong bytes.
constexpr int kTileStride = 32;
// Bytes from the start of the row to the last one used, without the gap behind the last tile.
// Width 16 gives last_tile 0 and 16 bytes; width 20 gives last_tile 1 and 32 + 4 = 36 bytes.
// Subtracting 1 before the division keeps an exact multiple of 16 from counting one tile too many.
RowSpec TiledSource() {
  return RowSpec{[](int w) {
    const int last_tile = (w - 1) / 16;
    return static_cast<size_t>(last_tile) * kTileStride + (w - 16 * last_tile);
  }};
}

std::vector<KernelCase> DetileCases() {
  // The width counts source bytes, and each output plane takes one byte from every two: width 16
  // fills 8 bytes in each plane.
  std::vector<KernelCase> split = FormCases<DetileSplitUVRowFn>(
      kDetileSplitUVRowForms, Shape({TiledSource()}, {RowSpec{PerPixelPair(1)}, RowSpec{PerPixelPair(1)}}),
      [](DetileSplitUVRowFn k, const Rows& r, int w) {
        // This must be the same stride that TiledSource sizes the row with; a larger one would
        // take the kernel past the end of the source.
        k(r.in[0], kTileStride, r.out[0], r.out[1], w);
      });
  // The split kernels agree on even widths (interleaved rows hold whole pairs).
  for (KernelCase& c : split) {
    // Forms not marked any_width keep the widths they already have, since these additions follow
    // no form's step.
    if (!c.any_width) continue;
    // The even widths 2 to 48 cross three 16-byte tiles and meet each even remainder three times,
    // including the exact tile ends 16, 32 and 48.
    for (int w = 2; w <= 48; w += 2) c.widths.push_back(w);
    // Long rows with different tails: 642 is 40 tiles and 2 bytes, 1280 is exactly 80 tiles, and
    // 1934 is 120 tiles and 14 bytes.
    for (int w : {642, 1280, 1934}) c.widths.push_back(w);
  }
  // The split cases are joined after the loop, so their added widths go along. The plain detile
  // writes one byte a pixel and has no pairs to keep whole, so it needs no such additions.
  return Join({FormCases<DetileRowFn>(kDetileRowForms, Shape({TiledSource()}, {Bytes(1)}),
                                      [](DetileRowFn k, const Rows& r, int w) {
                                        k(r.in[0], kTileStride, r.out[0], w);
                                      }),
               split});
}

// The fixture holds no state; what differs between tests travels in the KernelCase parameter.
class SplitMergeConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(SplitMergeConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SplitMergeConformance);

// Adding a builder to this Join is enough to register its cases. The case name becomes the test
// name, so it must be unique in the joined list and consist of letters, digits and underscores, or
// GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(
    Kernels, SplitMergeConformance,
    ::testing::ValuesIn(
        Join({UVCases(), HalfMergeCases(), RGBCases(), HighDepthCases(), DetileCases()})),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });


}  // namespace
}  // namespace tarvex_test
