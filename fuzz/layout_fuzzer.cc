// Fuzz target: channel split and merge, detiling and MM21, and the YUV layout conversions, with
// fuzzer-chosen sizes (refused values for the validating entry points), strides, flips, depths
// and tile geometries; a null destination Y where an entry point skips luma for it.
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/image_fuzz.h"
#include "tarvex/planar.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

// Opens the lambda every table entry uses as its call. It captures nothing, so an entry sees only
// the planes and parameters in a and d, and RunBoth can repeat it on fresh copies of the
// destinations. The int result is spelled out because RunBoth accepts only 0 or -1.
#define CALL [](const Args& a, std::vector<Plane>& d) -> int
// The destination Y pointer, or null when a.flag is set; the stride is passed either way. It reads
// a and d by name, so it works only inside a CALL body. Entries marked kChecked never get the
// flag, so for them this is always the real plane.
#define DY(i) (a.flag ? nullptr : d8(d, i))
#define DY16(i) (a.flag ? nullptr : d16(d, i))

// Sample kinds limited to the low 10 or 12 bits, so a filled 0xFFFF becomes 1023 or 4095. The mask
// acts only on sources, because RunEntry builds destinations with masking off and leaves their
// starting bytes arbitrary.
constexpr Kind Y10 = Masked(kY16, 0x3FF), C10_420 = Masked(kC16_420, 0x3FF),
               C10_422 = Masked(kC16_422, 0x3FF), Y12 = Masked(kY16, 0xFFF),
               C12_420 = Masked(kC16_420, 0xFFF), C12_422 = Masked(kC16_422, 0xFFF);

// How an entry is fuzzed: a building block (valid sizes, depth in a.mode), a validating entry
// point, or one whose destination Y may be null.
enum Use { kBlock, kChecked, kNullY };
// One row of the table. The use decides how sizes are drawn, whether a source may be null and
// whether a.flag may be set.
struct Layout {
  // Every row leaves the tolerance at its default of 0, so all kernel sets must agree byte for
  // byte.
  Entry e;
  Use use;
  // Both ends are inclusive. Rows with 0, 0 get mode 0, yet the draw still consumes four bytes of
  // input.
  int depth_lo, depth_hi;  // for the building blocks with a depth
  // Set for functions that are to be called without a flip; the target then drops the sign of the
  // chosen height.
  bool positive_height;
};

// Three planes in, three out. S1 and D1 are the kinds of both chroma planes, so the subsampling on
// each side is chosen at the point of use. The name is made from fn itself, so the report can't
// disagree with the function called.
#define P3TO3(fn, S1, D1) {Entry{#fn, {kY8, S1, S1}, {kY8, D1, D1}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), DY(0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); }}, kNullY, 0, 0, false}
// The interleaved chroma is fixed at 4:2:0: a 5 x 3 image gets 2 rows of 3 pairs, 6 bytes each.
// With kChecked as the use, DY never yields null.
#define P3TO2(fn, S1, use) {Entry{#fn, {kY8, S1, S1}, {kY8, kUV420}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), DY(0), d[0].stride(), d8(d, 1), d[1].stride(), a.w, a.h); }}, use, 0, 0, false}
#define P2TO3(fn) {Entry{#fn, {kY8, kUV420}, {kY8, kC420, kC420}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), DY(0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); }}, kNullY, 0, 0, false}
#define P2TO2(fn, S1, D1, use) {Entry{#fn, {kY8, S1}, {kY8, D1}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), DY(0), d[0].stride(), d8(d, 1), d[1].stride(), a.w, a.h); }}, use, 0, 0, false}
// The packed destination holds 4 bytes for two pixels, rounded up, so a width of 5 needs 12 bytes
// a row. C sets only the subsampling of the source chroma.
#define PACK422(fn, C) {Entry{#fn, {kY8, C, C}, {kPacked422}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), d8(d, 0), d[0].stride(), a.w, a.h); }}, kChecked, 0, 0, false}
#define PK2(fn, S) {Entry{#fn, {S}, {kY8, kUV420}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), a.w, a.h); }}, kChecked, 0, 0, false}
#define PK3(fn, S, C) {Entry{#fn, {S}, {kY8, C, C}, CALL { return tarvex::fn(a.s8(0), a.ss(0), DY(0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); }}, kNullY, 0, 0, false}
// 16-bit planes take strides counted in samples: ss() divides by the kind's sample size and
// stride16() halves the byte stride. Passing stride() here would walk twice as far as the plane
// allows.
#define B16TO2(fn, S1) {Entry{#fn, {kY16, S1}, {kY16, kUV16_444}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), DY16(0), d[0].stride16(), d16(d, 1), d[1].stride16(), a.w, a.h); }}, kNullY, 0, 0, false}
// Y and C carry the sample masks, so the sources stay within the depth the function's input is
// meant to have.
#define P16TO2(fn, Y, C, D1) {Entry{#fn, {Y, C, C}, {kY16, D1}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), d16(d, 0), d[0].stride16(), d16(d, 1), d[1].stride16(), a.w, a.h); }}, kChecked, 0, 0, false}

// Built on the first call and kept for the life of the process, so later inputs only index it.
// Both the order and the count matter to saved inputs: the choice is a remainder by the count plus
// four, so adding or moving a row makes old inputs select other functions.
const std::vector<Layout>& Entries() {
  // Building blocks whose result is not used return 0 here, which RunBoth treats as success and so
  // also requires that no error was recorded. Their last numbers are the depth range passed as
  // a.mode.
  static const std::vector<Layout> kEntries = {
      {Entry{"SplitUVPlane", {kUV444}, {kY8, kY8}, CALL { tarvex::SplitUVPlane(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"MergeUVPlane", {kY8, kY8}, {kUV444}, CALL { tarvex::MergeUVPlane(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"SplitUVPlane_16", {kUV16_444}, {kY16, kY16}, CALL { tarvex::SplitUVPlane_16(a.s16(0), a.ss(0), d16(d, 0), d[0].stride16(), d16(d, 1), d[1].stride16(), a.w, a.h, a.mode); return 0; }}, kBlock, 8, 16, false},
      {Entry{"MergeUVPlane_16", {kY16, kY16}, {kUV16_444}, CALL { tarvex::MergeUVPlane_16(a.s16(0), a.ss(0), a.s16(1), a.ss(1), d16(d, 0), d[0].stride16(), a.w, a.h, a.mode); return 0; }}, kBlock, 8, 16, false},
      {Entry{"SwapUVPlane", {kUV444}, {kUV444}, CALL { tarvex::SwapUVPlane(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"HalfMergeUVPlane", {kY8, kY8}, {kUV420}, CALL { tarvex::HalfMergeUVPlane(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"SplitRGBPlane", {kPx3}, {kY8, kY8, kY8}, CALL { tarvex::SplitRGBPlane(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"MergeRGBPlane", {kY8, kY8, kY8}, {kPx3}, CALL { tarvex::MergeRGBPlane(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"SplitARGBPlane", {kPx4}, {kY8, kY8, kY8, kY8}, CALL { tarvex::SplitARGBPlane(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.flag ? nullptr : d8(d, 3), d[3].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"SplitARGBPlaneAlpha", {kPx4}, {kY8, kY8, kY8, kY8}, CALL { tarvex::SplitARGBPlaneAlpha(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), d8(d, 3), d[3].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, true},
      {Entry{"SplitARGBPlaneOpaque", {kPx4}, {kY8, kY8, kY8}, CALL { tarvex::SplitARGBPlaneOpaque(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, true},
      {Entry{"MergeARGBPlane", {kY8, kY8, kY8, kY8}, {kPx4}, CALL { tarvex::MergeARGBPlane(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), a.flag ? nullptr : a.s8(3), a.ss(3), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, false},
      {Entry{"MergeARGBPlaneAlpha", {kY8, kY8, kY8, kY8}, {kPx4}, CALL { tarvex::MergeARGBPlaneAlpha(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), a.s8(3), a.ss(3), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, true},
      {Entry{"MergeARGBPlaneOpaque", {kY8, kY8, kY8}, {kPx4}, CALL { tarvex::MergeARGBPlaneOpaque(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}, kBlock, 0, 0, true},
      {Entry{"MergeXR30Plane", {kY16, kY16, kY16}, {kPx4}, CALL { tarvex::MergeXR30Plane(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), d8(d, 0), d[0].stride(), a.w, a.h, a.mode); return 0; }}, kBlock, 10, 16, false},
      {Entry{"MergeAR64Plane", {kY16, kY16, kY16, kY16}, {kPx8_16}, CALL { tarvex::MergeAR64Plane(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), a.flag ? nullptr : a.s16(3), a.ss(3), d16(d, 0), d[0].stride16(), a.w, a.h, a.mode); return 0; }}, kBlock, 1, 16, false},
      {Entry{"MergeARGB16To8Plane", {kY16, kY16, kY16, kY16}, {kPx4}, CALL { tarvex::MergeARGB16To8Plane(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), a.flag ? nullptr : a.s16(3), a.ss(3), d8(d, 0), d[0].stride(), a.w, a.h, a.mode); return 0; }}, kBlock, 8, 16, false},
      P3TO3(I422ToI420, kC422, kC420), P3TO3(I444ToI420, kY8, kC420),
      P3TO2(I422ToNV21, kC422, kChecked), P3TO2(I444ToNV12, kY8, kNullY),
      P3TO2(I444ToNV21, kY8, kNullY), P2TO3(NV12ToI420), P2TO3(NV21ToI420),
      P3TO2(I420ToNV12, kC420, kNullY), P3TO2(I420ToNV21, kC420, kNullY),
      P3TO3(I420ToI422, kC420, kC422), P3TO3(I420ToI444, kC420, kY8),
      PACK422(I422ToYUY2, kC422), PACK422(I422ToUYVY, kC422), PACK422(I420ToYUY2, kC420),
      PACK422(I420ToUYVY, kC420),
      P2TO2(NV12Copy, kUV420, kUV420, kChecked), P2TO2(NV21Copy, kUV420, kUV420, kChecked),
      P2TO2(NV21ToNV12, kUV420, kUV420, kNullY), P2TO2(NV12ToNV24, kUV420, kUV444, kNullY),
      P2TO2(NV16ToNV24, kUV422, kUV444, kNullY),
      PK2(YUY2ToNV12, kPacked422), PK2(UYVYToNV12, kPacked422), PK2(AYUVToNV12, kPx4),
      PK2(AYUVToNV21, kPx4),
      {Entry{"YUY2ToI422", {kPacked422}, {kY8, kC422, kC422}, CALL { return tarvex::YUY2ToI422(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); }}, kChecked, 0, 0, false},
      {Entry{"UYVYToI422", {kPacked422}, {kY8, kC422, kC422}, CALL { return tarvex::UYVYToI422(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); }}, kChecked, 0, 0, false},
      {Entry{"YUY2ToY", {kPacked422}, {kY8}, CALL { return tarvex::YUY2ToY(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }}, kChecked, 0, 0, false},
      B16TO2(P010ToP410, kUV16_420), B16TO2(P210ToP410, kUV16_422),
      P16TO2(I010ToP010, Y10, C10_420, kUV16_420), P16TO2(I012ToP012, Y12, C12_420, kUV16_420),
      P16TO2(I210ToP210, Y10, C10_422, kUV16_422), P16TO2(I212ToP212, Y12, C12_422, kUV16_422),
      PK3(I400ToI420, kY8, kC420),
      {Entry{"I400ToNV21", {kY8}, {kY8, kUV420}, CALL { return tarvex::I400ToNV21(a.s8(0), a.ss(0), DY(0), d[0].stride(), d8(d, 1), d[1].stride(), a.w, a.h); }}, kNullY, 0, 0, false},
  };
  return kEntries;
}

// A tiled source: tiles 16 bytes wide and `tile_height` rows tall, tile rows `stride` *
// tile_height bytes apart, holding exactly the tile rows a `width` x `rows` image reads.
std::unique_ptr<Plane> TiledPlane(int width, int rows, int stride, int tile_height) {
  // Rounded up, so a width of 17 takes two tiles. The 64-bit sums keep sizes near INT_MAX from
  // overflowing before the limit below rejects them.
  const int64_t tiles = (int64_t{width} + 15) / 16;
  const int64_t tile_rows = (int64_t{rows} + tile_height - 1) / tile_height;
  // The last row of each tile row reads furthest; with a stride under 16 an earlier tile row
  // may reach further than the last.
  int64_t end = 0;
  // Looking at the last two tile rows is enough, since all before them are full and start earlier.
  // With stride 1, tile height 16 and 17 rows, the first tile row ends at 15 * 16 = 240 while the
  // second starts at 16, so the first one sets the size.
  for (int64_t r = tile_rows > 2 ? tile_rows - 2 : 0; r < tile_rows; ++r) {
    const int64_t in_row = std::min<int64_t>(tile_height, rows - r * tile_height);
    end = std::max(end, r * stride * tile_height + (in_row - 1) * 16);
  }
  // end is the offset of the furthest row in the first tile; the remaining tiles follow it at 16 *
  // tile_height bytes each, and the final 16 covers that row in the last tile. For width 40, 20
  // rows, stride 48 and tile height 16: end is 768 + 48 = 816, and the total 816 + 512 + 16 =
  // 1344.
  const int64_t bytes = end + (tiles - 1) * 16 * tile_height + 16;
  if (bytes <= 0 || static_cast<size_t>(bytes) > kMaxBytes) return nullptr;
  // The whole tiled area is one row of the Plane, so it has no gaps and Fill covers it all. Calls
  // must be given the tile stride separately, since this plane's own stride is just its length.
  return std::unique_ptr<Plane>(new Plane(static_cast<size_t>(bytes), 1, bytes));
}

int TiledStride(Input& in, int width) {
  // Mostly the width rounded up to whole tiles plus up to three spare ones: 40 gives 48 to 96.
  // Otherwise any value from the width up, so the stride may not be a multiple of 16 and
  // neighbouring tile rows may overlap.
  if (in.Byte() < 200) return ((width + 15) & ~15) + 16 * in.Range(0, 3);
  return in.Range(width, width + 64);
}

// DetilePlane and DetileSplitUVPlane (building blocks: valid sizes, any tile height).
void FuzzDetile(Input& in, bool split) {
  int w, h;
  BlockSizes(in, &w, &h);
  const int tile_height = in.Byte() < 200 ? (in.Bool() ? 16 : 32) : in.Range(1, 40);
  const int stride = TiledStride(in, w);
  // The height may be negative for a flip, but the source is sized by its row count alone. It
  // stays outside dsts, so all runs read the same block.
  const auto src = TiledPlane(w, RowsOf(h), stride, tile_height);
  if (!src) return;
  src->Fill(in.Seed());
  std::vector<Plane> dsts;
  // When splitting, w counts interleaved bytes, so each destination row holds w / 2 of them: 7
  // gives 3.
  if (!BuildPlanes(in, split ? std::vector<Kind>{kY8, kY8} : std::vector<Kind>{kY8},
                   split ? w / 2 : w, h, dsts, false, nullptr)) {
    return;
  }
  // A width of 1 has no complete pair to split.
  if (split && w < 2) return;
  Note("Detile%s %dx%d stride %d tile height %d", split ? "SplitUV" : "Plane", w, h, stride,
       tile_height);
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    if (split) {
      tarvex::DetileSplitUVPlane(src->first(), stride, d8(d, 0), d[0].stride(), d8(d, 1),
                                 d[1].stride(), w, h, tile_height);
    } else {
      tarvex::DetilePlane(src->first(), stride, d8(d, 0), d[0].stride(), w, h, tile_height);
    }
    return 0;
  });
}

// MM21ToNV12 and MM21ToI420: luma tiles 16 x 32, chroma 16 x 16.
void FuzzMM21(Input& in, bool i420) {
  int w, h;
  CheckedSizes(in, &w, &h);
  // Sizes for which the tiled planes can be worked out: INT_MAX would overflow the rounding to
  // even below, and INT_MIN has no positive counterpart. A height of 0 passes, as RowsOf gives it
  // one row. Other sizes still reach the call, with small stand-by planes behind them.
  const bool valid = w > 0 && w < INT_MAX && h != INT_MIN;
  if (valid && w > 65536) return;  // more memory than a run has
  const int rows = valid ? RowsOf(h) : 1;
  // One U and V pair covers two pixels, so a chroma row is the luma width rounded up to even: 5
  // gives 6 bytes.
  const int cbytes = valid ? ((w + 1) & ~1) : 16;
  // Widened before adding 1 because rows can be INT_MAX.
  const int crows = valid ? static_cast<int>((int64_t{rows} + 1) / 2) : 1;
  const int ww = valid ? w : 16;
  int sy = TiledStride(in, ww), suv = TiledStride(in, cbytes);
  // About one input in 32 gets a zero or negative stride, chosen separately for luma and chroma.
  if (in.Byte() < 8) sy = in.Bool() ? 0 : -sy;
  if (in.Byte() < 8) suv = in.Bool() ? 0 : -suv;
  // A stride that isn't positive can't size a plane, so 16 stands in for it here; the call below
  // still receives the real sy and suv.
  const auto ty = TiledPlane(ww, rows, sy > 0 ? sy : 16, 32);
  const auto tuv = TiledPlane(cbytes, crows, suv > 0 ? suv : 16, 16);
  if (!ty || !tuv) return;
  ty->Fill(in.Seed());
  tuv->Fill(in.Seed());
  // Only 1, 2 and 3 have an effect, each making one pointer null in the call, so at most one is
  // null in a run.
  const uint8_t nulls = in.Byte();
  std::vector<Plane> dsts;
  const bool ok = i420 ? BuildPlanes(in, {kY8, kC420, kC420}, w, h, dsts, false, nullptr)
                       : BuildPlanes(in, {kY8, kUV420}, w, h, dsts, false, nullptr);
  if (!ok) return;
  Note("MM21To%s %dx%d strides %d %d nulls %d", i420 ? "I420" : "NV12", w, h, sy, suv, nulls);
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    const uint8_t* py = nulls == 1 ? nullptr : ty->first();
    const uint8_t* puv = nulls == 2 ? nullptr : tuv->first();
    uint8_t* dy = nulls == 3 ? nullptr : d8(d, 0);
    if (i420) {
      return tarvex::MM21ToI420(py, sy, puv, suv, dy, d[0].stride(), d8(d, 1), d[1].stride(),
                                d8(d, 2), d[2].stride(), w, h);
    }
    return tarvex::MM21ToNV12(py, sy, puv, suv, dy, d[0].stride(), d8(d, 1), d[1].stride(), w, h);
  });
}

}  // namespace

// Each input makes one choice and runs it at most once per kernel set. An input too short for its
// choices reads as zeros: an empty one runs the first table row at 1 x 1. Planes over the memory
// limit end the run quietly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const std::vector<Layout>& entries = Entries();
  const int n = static_cast<int>(entries.size());
  // Range includes both ends, so the four values past the table select DetilePlane,
  // DetileSplitUVPlane, MM21ToNV12 and MM21ToI420, in that order.
  const int which = in.Range(0, n + 3);
  if (which >= n) {
    if (which < n + 2) {
      FuzzDetile(in, which == n + 1);
    } else {
      FuzzMM21(in, which == n + 3);
    }
    return 0;
  }
  const Layout& l = entries[which];
  Args a;
  if (l.use == kBlock) {
    BlockSizes(in, &a.w, &a.h);
    // BlockSizes keeps the height within 300 either way, so abs can't overflow.
    if (l.positive_height) a.h = std::abs(a.h);
    a.mode = in.Range(l.depth_lo, l.depth_hi);
  } else {
    CheckedSizes(in, &a.w, &a.h);
  }
  // Makes luma null for kNullY rows and the alpha plane null for the blocks that read the flag,
  // about one time in six. The test on use comes first, so kChecked rows don't consume a byte
  // here.
  a.flag = l.use != kChecked && in.Byte() < 40;
  // Passing false for blocks keeps their sources from being null, since they check nothing; kNullY
  // rows count as validating.
  RunEntry(in, l.e, a, l.use != kBlock);
  return 0;
}
