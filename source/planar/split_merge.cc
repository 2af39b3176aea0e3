// Channel split and merge drivers, tiled planes and the MM21 converters.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "core/tarvex_assert.h"
#include "planar/split_merge_forms.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"

namespace tarvex {

using detail::ChooseRowKernel;

namespace {

// A stride and the units one pixel takes in it.
struct StrideOf {
  // A reference, so MergeRows can zero the caller's own stride even though StrideOf itself is
  // passed by value.
  int& stride;
  // Counted in elements of the plane, not bytes: an interleaved UV row has 2 per pixel, packed RGB
  // 3, ARGB 4, a single channel 1.
  int units;
};

// A contiguous image (every stride equal to its plane's packed row) becomes one row of
// width x height pixels with strides 0. The merged row stays addressable in int units: its
// widest plane's length must fit an int.
template <typename... S>
void MergeRows(int& width, int& height, S... strides) {
  // The comparison is done in 64 bits so width * units cannot overflow. One padded plane is enough
  // to keep the image row by row, and so is a negative stride, which cannot equal the packed row
  // of a positive width.
  if (!((static_cast<int64_t>(strides.stride) == static_cast<int64_t>(width) * strides.units) &&
        ...)) {
    return;
  }
  int widest = 1;
  ((widest = strides.units > widest ? strides.units : widest), ...);
  // A 640 x 480 UV split with strides 1280, 640 and 640 gives merged = 307200 and widest = 2. The
  // longest row is then 614400 elements, which fits, so the image runs as one row.
  const int64_t merged = static_cast<int64_t>(width) * height;
  // The product cannot overflow 64 bits: the test above has shown that width * widest equals a
  // stride and so fits an int, and height is an int too. When the merged row is too long, width,
  // height and strides are left untouched and the normal row walk applies.
  if (merged * widest > INT_MAX) return;
  // A height of 0 gives a merged width of 0, so the single row that remains holds no pixels.
  width = static_cast<int>(merged);
  height = 1;
  ((strides.stride = 0), ...);
}

// A negative height walks the destinations bottom-up; false for a height with no magnitude
// (INT_MIN) or a destination the flip cannot walk, which do nothing.
template <typename... P>
bool FlipDestinations(int& height, P... planes) {
  // -INT_MIN does not fit an int, so this value is turned away before any negation. It returns
  // quietly, while a stride that cannot be flipped is reported through Refuse.
  if (height == INT_MIN) return false;
  if (!detail::FlipPlanes(height, planes...)) {
    detail::Refuse(kTarvexErrorStride);
    return false;
  }
  return true;
}

using detail::Plane;

// The row count a flip walks: |height| for a negative height, else unused.
int FlipRows(int height) { return height < 0 && height != INT_MIN ? -height : 0; }

// A plane walked row by row.
template <typename T>
struct Walk {
  // The pointer is advanced in EachRow's own copy of the Walk, so the driver's pointers stay where
  // they were.
  T* row;
  // Added to a typed pointer, so it counts elements: a stride of 640 on a uint16_t plane moves
  // 1280 bytes.
  int stride;
};
// Deduces T from the pointer, which lets one EachRow call mix const sources with writable
// destinations, and 16-bit sources with 8-bit output.
template <typename T>
Walk<T> Rows(T* row, int stride) {
  return Walk<T>{row, stride};
}

// Calls `fn` with each row of every plane, top to bottom, `height` times.
template <typename Fn, typename... T>
void EachRow(int height, Fn fn, Walk<T>... planes) {
  // A height of 0 or less calls nothing, so drivers that don't test for an empty image still do no
  // work.
  for (int y = 0; y < height; ++y) {
    // The row pointers arrive in the order the planes were given, so the lambda's parameters must
    // be listed in the same order as the Rows arguments.
    fn(planes.row...);
    ((planes.row += planes.stride), ...);
  }
}

// Shared by the 16-bit drivers that accept 8 to 16 significant bits. The depth is only checked
// here; it goes on to the row kernel unchanged.
void CheckDepth8To16(int depth) {
  TARVEX_ASSERT(depth >= 8);
  TARVEX_ASSERT(depth <= 16);
}

// The tile walk shared by both detilers: a row kernel per destination row, the source moving
// down one row inside the tile, then to the next tile row.
template <typename Row>
void DetileRows(const uint8_t* src, int src_stride, int width, int height, int tile_height,
                Row row) {
  // The bytes in one tile, which is 16 bytes wide and tile_height rows tall. The row kernel is
  // handed this as the distance from a row in one tile to the same row in the tile to its right:
  // 512 for a height of 32, 256 for 16.
  const ptrdiff_t tile_stride = 16 * static_cast<ptrdiff_t>(tile_height);
  // By the end of a tile row src has already moved 16 * tile_height bytes, so that much is taken
  // off the jump. With a stride of 1920 and 32-row tiles the jump is 61440 - 512 = 60928, which
  // leaves src exactly 61440 bytes past the previous tile row. The cast comes first so the product
  // is not formed in int.
  const ptrdiff_t next_tile_row =
      static_cast<ptrdiff_t>(src_stride) * tile_height - tile_stride;
  for (int y = 0; y < height; ++y) {
    // Passes y rather than a destination pointer, so a caller with one output plane and a caller
    // with two can share this walk.
    row(src, tile_stride, y);
    src += 16;
    // True on the last row of a tile: y = 31, 63 and so on for 32-row tiles. The jump is added on
    // top of the 16 bytes just stepped.
    if (y % tile_height == tile_height - 1) src += next_tile_row;
  }
  (void)width;
}

// The chroma geometry of MM21: width rounded up to even bytes, |height| rounded up, the sign
// of height kept. False when the rounded width does not fit an int.
bool MM21ChromaSize(int width, int height, int* chroma_bytes, int* chroma_height) {
  // Widened before the addition so that INT_MAX + 1 is representable. A width of 1919 gives 1920,
  // and 1920 stays 1920, because a U byte and its V byte cover two luma columns.
  const int64_t bytes = (static_cast<int64_t>(width) + 1) & ~int64_t{1};
  // For positive widths this rejects just INT_MAX, which rounds up to 2^31. Both outputs are left
  // unset on this path, so callers must not read them after false.
  if (bytes > INT_MAX) return false;
  *chroma_bytes = static_cast<int>(bytes);
  *chroma_height = detail::ChromaHalf(height);
  // The sign of the height survives so that the chroma detiler flips its destination exactly when
  // the luma detiler does. Callers reject INT_MIN before they get here.
  return true;
}

}  // namespace

extern "C" {

// Splits interleaved pairs into two planes. Width counts pairs, so a source row holds 2 * width
// bytes and each destination row width bytes. The other drivers below follow the same sequence:
// flip, merge rows, choose a kernel, walk.
void SplitUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u, int dst_stride_u,
                  uint8_t* dst_v, int dst_stride_v, int width, int height) {
  // The flip must come before MergeRows. A packed destination turned bottom-up has a negative
  // stride and no longer matches its packed row, so the image is walked row by row; merging first
  // would lose the row order the flip has to reverse.
  if (!FlipDestinations(height, Plane(dst_u, dst_stride_u, FlipRows(height)),
                        Plane(dst_v, dst_stride_v, FlipRows(height)))) {
    return;
  }
  MergeRows(width, height, StrideOf{src_stride_uv, 2}, StrideOf{dst_stride_u, 1},
            StrideOf{dst_stride_v, 1});
  // Chosen after MergeRows because the choice depends on the width, and a contiguous image now has
  // a single much longer row.
  auto row = ChooseRowKernel(detail::kSplitUVRowForms, width);
  EachRow(
      height, [&](const uint8_t* uv, uint8_t* u, uint8_t* v) { row(uv, u, v, width); },
      Rows(src_uv, src_stride_uv), Rows(dst_u, dst_stride_u), Rows(dst_v, dst_stride_v));
}

// The inverse of SplitUVPlane: width again counts pairs, and each output row takes 2 * width
// bytes. Only the destination is flipped for a negative height; the sources are read top to
// bottom.
void MergeUVPlane(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v, int src_stride_v,
                  uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  if (!FlipDestinations(height, Plane(dst_uv, dst_stride_uv, FlipRows(height)))) return;
  MergeRows(width, height, StrideOf{src_stride_u, 1}, StrideOf{src_stride_v, 1},
            StrideOf{dst_stride_uv, 2});
  auto row = ChooseRowKernel(detail::kMergeUVRowForms, width);
  EachRow(
      height, [&](const uint8_t* u, const uint8_t* v, uint8_t* uv) { row(u, v, uv, width); },
      Rows(src_u, src_stride_u), Rows(src_v, src_stride_v), Rows(dst_uv, dst_stride_uv));
}

// Strides count uint16_t elements, not bytes, so the packed test for the source is src_stride_uv
// == 2 * width, just as in the 8-bit driver. The depth goes to the kernel with every row.
void SplitUVPlane_16(const uint16_t* src_uv, int src_stride_uv, uint16_t* dst_u,
                     int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int width, int height,
                     int depth) {
  CheckDepth8To16(depth);
  if (!FlipDestinations(height, Plane(dst_u, dst_stride_u, FlipRows(height)),
                        Plane(dst_v, dst_stride_v, FlipRows(height)))) {
    return;
  }
  MergeRows(width, height, StrideOf{src_stride_uv, 2}, StrideOf{dst_stride_u, 1},
            StrideOf{dst_stride_v, 1});
  auto row = ChooseRowKernel(detail::kSplitUVRow16Forms, width);
  EachRow(
      height,
      [&](const uint16_t* uv, uint16_t* u, uint16_t* v) { row(uv, u, v, depth, width); },
      Rows(src_uv, src_stride_uv), Rows(dst_u, dst_stride_u), Rows(dst_v, dst_stride_v));
}

// The 16-bit counterpart of MergeUVPlane, with strides in uint16_t elements and the depth handed
// to the kernel for each row.
void MergeUVPlane_16(const uint16_t* src_u, int src_stride_u, const uint16_t* src_v,
                     int src_stride_v, uint16_t* dst_uv, int dst_stride_uv, int width,
                     int height, int depth) {
  CheckDepth8To16(depth);
  if (!FlipDestinations(height, Plane(dst_uv, dst_stride_uv, FlipRows(height)))) return;
  MergeRows(width, height, StrideOf{src_stride_u, 1}, StrideOf{src_stride_v, 1},
            StrideOf{dst_stride_uv, 2});
  auto row = ChooseRowKernel(detail::kMergeUVRow16Forms, width);
  EachRow(
      height,
      [&](const uint16_t* u, const uint16_t* v, uint16_t* uv) { row(u, v, uv, depth, width); },
      Rows(src_u, src_stride_u), Rows(src_v, src_stride_v), Rows(dst_uv, dst_stride_uv));
}

void SwapUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_vu, int dst_stride_vu,
                 int width, int height) {
  if (!FlipDestinations(height, Plane(dst_vu, dst_stride_vu, FlipRows(height)))) return;
  // Both sides are interleaved, so each must have a stride of 2 * width for the rows to merge.
  MergeRows(width, height, StrideOf{src_stride_uv, 2}, StrideOf{dst_stride_vu, 2});
  auto row = ChooseRowKernel(detail::kSwapUVRowForms, width);
  EachRow(
      height, [&](const uint8_t* uv, uint8_t* vu) { row(uv, vu, width); },
      Rows(src_uv, src_stride_uv), Rows(dst_vu, dst_stride_vu));
}

// Takes two source rows for each output row, so it has its own loop in place of MergeRows and
// EachRow: the kernel needs the source strides to reach the second row. An odd height yields a
// last output row made from one source row.
void HalfMergeUVPlane(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                      int src_stride_v, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height) {
  if (height == INT_MIN) return;
  // The sources are flipped here, not the destination, so the pairing starts from the bottom
  // source row. With height -5, output row 0 comes from source rows 4 and 3, row 1 from rows 2 and
  // 1, and row 2 from row 0 alone.
  if (!detail::FlipPlanes(height, Plane(src_u, src_stride_u, FlipRows(height)),
                          Plane(src_v, src_stride_v, FlipRows(height)))) {
    detail::Refuse(kTarvexErrorStride);
    return;
  }
  auto row = ChooseRowKernel(detail::kHalfMergeUVRowForms, width);
  int y = 0;
  // Runs while a full pair remains: for height 5, y is 0 and 2, and y = 4 is left for the line
  // after the loop.
  for (; y < height - 1; y += 2) {
    row(src_u, src_stride_u, src_v, src_stride_v, dst_uv, width);
    // Steps over both rows just used. The cast keeps the doubling out of int arithmetic.
    src_u += 2 * static_cast<ptrdiff_t>(src_stride_u);
    src_v += 2 * static_cast<ptrdiff_t>(src_stride_v);
    dst_uv += dst_stride_uv;
  }
  // A stride of 0 makes the second row of the pair the same as the first, so nothing below the
  // image is read.
  if (y < height) row(src_u, 0, src_v, 0, dst_uv, width);
}

void SplitRGBPlane(const uint8_t* src_rgb, int src_stride_rgb, uint8_t* dst_r, int dst_stride_r,
                   uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b, int dst_stride_b, int width,
                   int height) {
  if (!FlipDestinations(height, Plane(dst_r, dst_stride_r, FlipRows(height)),
                        Plane(dst_g, dst_stride_g, FlipRows(height)),
                        Plane(dst_b, dst_stride_b, FlipRows(height)))) {
    return;
  }
  // Four planes must be packed for a merge: the RGB side at 3 * width and each channel at width.
  MergeRows(width, height, StrideOf{src_stride_rgb, 3}, StrideOf{dst_stride_r, 1},
            StrideOf{dst_stride_g, 1}, StrideOf{dst_stride_b, 1});
  auto row = ChooseRowKernel(detail::kSplitRGBRowForms, width);
  EachRow(
      height,
      [&](const uint8_t* rgb, uint8_t* r, uint8_t* g, uint8_t* b) { row(rgb, r, g, b, width); },
      Rows(src_rgb, src_stride_rgb), Rows(dst_r, dst_stride_r), Rows(dst_g, dst_stride_g),
      Rows(dst_b, dst_stride_b));
}

void MergeRGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                   int src_stride_g, const uint8_t* src_b, int src_stride_b, uint8_t* dst_rgb,
                   int dst_stride_rgb, int width, int height) {
  if (!FlipDestinations(height, Plane(dst_rgb, dst_stride_rgb, FlipRows(height)))) return;
  MergeRows(width, height, StrideOf{src_stride_r, 1}, StrideOf{src_stride_g, 1},
            StrideOf{src_stride_b, 1}, StrideOf{dst_stride_rgb, 3});
  auto row = ChooseRowKernel(detail::kMergeRGBRowForms, width);
  EachRow(
      height,
      [&](const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* rgb) {
        row(r, g, b, rgb, width);
      },
      Rows(src_r, src_stride_r), Rows(src_g, src_stride_g), Rows(src_b, src_stride_b),
      Rows(dst_rgb, dst_stride_rgb));
}

// The half of SplitARGBPlane that writes alpha. It does no flip of its own and expects a positive
// height, so a caller with a negative height has to go through SplitARGBPlane.
void SplitARGBPlaneAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_r,
                         int dst_stride_r, uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b,
                         int dst_stride_b, uint8_t* dst_a, int dst_stride_a, int width,
                         int height) {
  TARVEX_ASSERT(height > 0);
  MergeRows(width, height, StrideOf{src_stride_argb, 4}, StrideOf{dst_stride_r, 1},
            StrideOf{dst_stride_g, 1}, StrideOf{dst_stride_b, 1}, StrideOf{dst_stride_a, 1});
  auto row = ChooseRowKernel(detail::kSplitARGBRowForms, width);
  EachRow(
      height,
      [&](const uint8_t* argb, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) {
        row(argb, r, g, b, a, width);
      },
      Rows(src_argb, src_stride_argb), Rows(dst_r, dst_stride_r), Rows(dst_g, dst_stride_g),
      Rows(dst_b, dst_stride_b), Rows(dst_a, dst_stride_a));
}

// Writes three planes and has no alpha output, yet the source still takes 4 bytes per pixel, which
// is what the merge test must use.
void SplitARGBPlaneOpaque(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_r,
                          int dst_stride_r, uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b,
                          int dst_stride_b, int width, int height) {
  TARVEX_ASSERT(height > 0);
  MergeRows(width, height, StrideOf{src_stride_argb, 4}, StrideOf{dst_stride_r, 1},
            StrideOf{dst_stride_g, 1}, StrideOf{dst_stride_b, 1});
  auto row = ChooseRowKernel(detail::kSplitXRGBRowForms, width);
  EachRow(
      height,
      [&](const uint8_t* argb, uint8_t* r, uint8_t* g, uint8_t* b) { row(argb, r, g, b, width); },
      Rows(src_argb, src_stride_argb), Rows(dst_r, dst_stride_r), Rows(dst_g, dst_stride_g),
      Rows(dst_b, dst_stride_b));
}

void SplitARGBPlane(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_r,
                    int dst_stride_r, uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b,
                    int dst_stride_b, uint8_t* dst_a, int dst_stride_a, int width, int height) {
  // Height 0 is an empty image, not a broken invariant.
  if (height == 0) return;
  // A null alpha plane stays null (and unmoved) whatever the sign of height.
  if (!FlipDestinations(height, Plane(dst_r, dst_stride_r, FlipRows(height)),
                        Plane(dst_g, dst_stride_g, FlipRows(height)),
                        Plane(dst_b, dst_stride_b, FlipRows(height)),
                        Plane(dst_a, dst_stride_a, FlipRows(height)))) {
    return;
  }
  // Tested after the flip, which leaves a null plane null, so the pointer still tells whether the
  // caller asked for alpha.
  if (dst_a) {
    SplitARGBPlaneAlpha(src_argb, src_stride_argb, dst_r, dst_stride_r, dst_g, dst_stride_g,
                        dst_b, dst_stride_b, dst_a, dst_stride_a, width, height);
  } else {
    SplitARGBPlaneOpaque(src_argb, src_stride_argb, dst_r, dst_stride_r, dst_g, dst_stride_g,
                         dst_b, dst_stride_b, width, height);
  }
}

// Expects a positive height and a destination already flipped, as MergeARGBPlane provides. The
// alpha stride takes part in the merge test, so a padded alpha plane alone keeps the walk row by
// row.
void MergeARGBPlaneAlpha(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                         int src_stride_g, const uint8_t* src_b, int src_stride_b,
                         const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height) {
  TARVEX_ASSERT(height > 0);
  MergeRows(width, height, StrideOf{src_stride_r, 1}, StrideOf{src_stride_g, 1},
            StrideOf{src_stride_b, 1}, StrideOf{src_stride_a, 1}, StrideOf{dst_stride_argb, 4});
  auto row = ChooseRowKernel(detail::kMergeARGBRowForms, width);
  EachRow(
      height,
      [&](const uint8_t* r, const uint8_t* g, const uint8_t* b, const uint8_t* a, uint8_t* argb) {
        row(r, g, b, a, argb, width);
      },
      Rows(src_r, src_stride_r), Rows(src_g, src_stride_g), Rows(src_b, src_stride_b),
      Rows(src_a, src_stride_a), Rows(dst_argb, dst_stride_argb));
}

// Used when there is no alpha plane. The kernel receives no alpha input, and the destination pixel
// is still 4 bytes.
void MergeARGBPlaneOpaque(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                          int src_stride_g, const uint8_t* src_b, int src_stride_b,
                          uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  TARVEX_ASSERT(height > 0);
  MergeRows(width, height, StrideOf{src_stride_r, 1}, StrideOf{src_stride_g, 1},
            StrideOf{src_stride_b, 1}, StrideOf{dst_stride_argb, 4});
  auto row = ChooseRowKernel(detail::kMergeXRGBRowForms, width);
  EachRow(
      height,
      [&](const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* argb) {
        row(r, g, b, argb, width);
      },
      Rows(src_r, src_stride_r), Rows(src_g, src_stride_g), Rows(src_b, src_stride_b),
      Rows(dst_argb, dst_stride_argb));
}

void MergeARGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                    int src_stride_g, const uint8_t* src_b, int src_stride_b,
                    const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                    int dst_stride_argb, int width, int height) {
  // Both workers assert height > 0, so an empty image has to leave before either is called.
  if (height == 0) return;
  if (!FlipDestinations(height, Plane(dst_argb, dst_stride_argb, FlipRows(height)))) return;
  // Only the destination goes through the flip, so src_a is still exactly what the caller passed.
  if (src_a) {
    MergeARGBPlaneAlpha(src_r, src_stride_r, src_g, src_stride_g, src_b, src_stride_b, src_a,
                        src_stride_a, dst_argb, dst_stride_argb, width, height);
  } else {
    MergeARGBPlaneOpaque(src_r, src_stride_r, src_g, src_stride_g, src_b, src_stride_b,
                         dst_argb, dst_stride_argb, width, height);
  }
}

// The sources are uint16_t planes with strides in elements, while the destination is addressed in
// bytes at 4 per pixel. Unlike the 8 to 16 bit drivers, this one needs a depth of at least 10.
void MergeXR30Plane(const uint16_t* src_r, int src_stride_r, const uint16_t* src_g,
                    int src_stride_g, const uint16_t* src_b, int src_stride_b, uint8_t* dst_ar30,
                    int dst_stride_ar30, int width, int height, int depth) {
  TARVEX_ASSERT(depth >= 10);
  TARVEX_ASSERT(depth <= 16);
  if (!FlipDestinations(height, Plane(dst_ar30, dst_stride_ar30, FlipRows(height)))) return;
  MergeRows(width, height, StrideOf{src_stride_r, 1}, StrideOf{src_stride_g, 1},
            StrideOf{src_stride_b, 1}, StrideOf{dst_stride_ar30, 4});
  auto row = ChooseRowKernel(detail::kMergeXR30RowForms, width);
  EachRow(
      height,
      [&](const uint16_t* r, const uint16_t* g, const uint16_t* b, uint8_t* ar30) {
        row(r, g, b, ar30, depth, width);
      },
      Rows(src_r, src_stride_r), Rows(src_g, src_stride_g), Rows(src_b, src_stride_b),
      Rows(dst_ar30, dst_stride_ar30));
}

}  // extern "C"

namespace {

// The high-depth merges with and without alpha: a null alpha plane takes the X kernel.
template <typename Out, typename AlphaRow, typename OpaqueRow, size_t NA, size_t NO>
void MergeHighDepth(const uint16_t* src_r, int src_stride_r, const uint16_t* src_g,
                    int src_stride_g, const uint16_t* src_b, int src_stride_b,
                    const uint16_t* src_a, int src_stride_a, Out* dst, int dst_stride,
                    int width, int height, int depth,
                    const detail::RowForm<AlphaRow> (&alpha_forms)[NA],
                    const detail::RowForm<OpaqueRow> (&opaque_forms)[NO]) {
  // Unlike the 8-bit ARGB merges, the flip and both kernel paths sit in one function, and height 0
  // needs no early return because nothing here asserts a positive height.
  if (!FlipDestinations(height, Plane(dst, dst_stride, FlipRows(height)))) return;
  if (src_a) {
    // The destination takes 4 units of Out per pixel: four uint16_t for the 64-bit format, four
    // bytes for the 8-bit one. The same test therefore serves both output types.
    MergeRows(width, height, StrideOf{src_stride_r, 1}, StrideOf{src_stride_g, 1},
              StrideOf{src_stride_b, 1}, StrideOf{src_stride_a, 1}, StrideOf{dst_stride, 4});
    auto row = ChooseRowKernel(alpha_forms, width);
    EachRow(
        height,
        [&](const uint16_t* rr, const uint16_t* gg, const uint16_t* bb, const uint16_t* aa,
            Out* out) { row(rr, gg, bb, aa, out, depth, width); },
        Rows(src_r, src_stride_r), Rows(src_g, src_stride_g), Rows(src_b, src_stride_b),
        Rows(src_a, src_stride_a), Rows(dst, dst_stride));
  } else {
    // The alpha stride is left out here. It has no meaning without a plane, and an arbitrary value
    // would stop a contiguous image from merging.
    MergeRows(width, height, StrideOf{src_stride_r, 1}, StrideOf{src_stride_g, 1},
              StrideOf{src_stride_b, 1}, StrideOf{dst_stride, 4});
    // The two form tables are separate template parameters with their own kernel types and
    // lengths, so each branch has to choose and call its own kernel.
    auto row = ChooseRowKernel(opaque_forms, width);
    EachRow(
        height,
        [&](const uint16_t* rr, const uint16_t* gg, const uint16_t* bb, Out* out) {
          row(rr, gg, bb, out, depth, width);
        },
        Rows(src_r, src_stride_r), Rows(src_g, src_stride_g), Rows(src_b, src_stride_b),
        Rows(dst, dst_stride));
  }
}

}  // namespace

extern "C" {

void MergeAR64Plane(const uint16_t* src_r, int src_stride_r, const uint16_t* src_g,
                    int src_stride_g, const uint16_t* src_b, int src_stride_b,
                    const uint16_t* src_a, int src_stride_a, uint16_t* dst_ar64,
                    int dst_stride_ar64, int width, int height, int depth) {
  // Any depth from 1 to 16 is accepted here, a wider range than the 8-bit output of
  // MergeARGB16To8Plane allows.
  TARVEX_ASSERT(depth >= 1);
  TARVEX_ASSERT(depth <= 16);
  MergeHighDepth(src_r, src_stride_r, src_g, src_stride_g, src_b, src_stride_b, src_a,
                 src_stride_a, dst_ar64, dst_stride_ar64, width, height, depth,
                 detail::kMergeAR64RowForms, detail::kMergeXR64RowForms);
}

void MergeARGB16To8Plane(const uint16_t* src_r, int src_stride_r, const uint16_t* src_g,
                         int src_stride_g, const uint16_t* src_b, int src_stride_b,
                         const uint16_t* src_a, int src_stride_a, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height, int depth) {
  CheckDepth8To16(depth);
  MergeHighDepth(src_r, src_stride_r, src_g, src_stride_g, src_b, src_stride_b, src_a,
                 src_stride_a, dst_argb, dst_stride_argb, width, height, depth,
                 detail::kMergeARGB16To8RowForms, detail::kMergeXRGB16To8RowForms);
}

// Turns a plane of 16-byte-wide tiles into ordinary rows. There is no MergeRows, because
// consecutive rows of a tile are 16 bytes apart and not a stride apart.
void DetilePlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                 int width, int height, int tile_height) {
  TARVEX_ASSERT(src_stride_y >= 0);
  TARVEX_ASSERT(tile_height > 0);
  TARVEX_ASSERT(src_stride_y > 0);
  // Only the destination can be reversed: DetileRows moves the source forward through its tiles,
  // so a negative height is met by writing the rows bottom-up.
  if (!FlipDestinations(height, Plane(dst_y, dst_stride_y, FlipRows(height)))) return;
  auto row = ChooseRowKernel(detail::kDetileRowForms, width);
  DetileRows(src_y, src_stride_y, width, height, tile_height,
             [&](const uint8_t* src, ptrdiff_t tile_stride, int y) {
               // The destination row is computed from y, which also works for a negative stride
               // after a flip. The cast keeps y * stride out of int.
               row(src, tile_stride, dst_y + static_cast<ptrdiff_t>(y) * dst_stride_y, width);
             });
}

// Width is in bytes of interleaved UV, not pairs, unlike SplitUVPlane: a width of 1920 writes 960
// samples to each destination.
void DetileSplitUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u,
                        int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                        int height, int tile_height) {
  TARVEX_ASSERT(src_stride_uv >= 0);
  TARVEX_ASSERT(tile_height > 0);
  TARVEX_ASSERT(src_stride_uv > 0);
  if (!FlipDestinations(height, Plane(dst_u, dst_stride_u, FlipRows(height)),
                        Plane(dst_v, dst_stride_v, FlipRows(height)))) {
    return;
  }
  // Whole pairs only: an odd last byte (a U without its V) is left out, so every kernel writes
  // width / 2 samples to each destination.
  width &= ~1;
  auto row = ChooseRowKernel(detail::kDetileSplitUVRowForms, width);
  DetileRows(src_uv, src_stride_uv, width, height, tile_height,
             [&](const uint8_t* src, ptrdiff_t tile_stride, int y) {
               row(src, tile_stride, dst_u + static_cast<ptrdiff_t>(y) * dst_stride_u,
                   dst_v + static_cast<ptrdiff_t>(y) * dst_stride_v, width);
             });
}

// Luma is optional: with a null dst_y only chroma is converted, and src_y and its stride are not
// checked. The arguments are tested in the order pointers, strides, size, so the first failing
// group decides the error returned.
int MM21ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height) {
  int chroma_bytes, chroma_height;
  // Every source the detilers read must exist and be walkable (their strides positive).
  if (!src_uv || !dst_uv || (dst_y && !src_y)) return detail::Refuse(kTarvexErrorNullPointer);
  if (src_stride_uv <= 0 || (dst_y && src_stride_y <= 0)) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The order matters: INT_MIN is ruled out before MM21ChromaSize halves the height, and that call
  // fills the chroma sizes used below.
  if (width <= 0 || height == INT_MIN ||
      !MM21ChromaSize(width, height, &chroma_bytes, &chroma_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  // Placed after the checks, so an empty image with bad pointers or strides is still refused.
  if (height == 0) return 0;
  // Luma tiles are 32 rows tall and chroma tiles 16, since chroma has half the rows; both are 16
  // bytes wide.
  if (dst_y) DetilePlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height, 32);
  // Works in bytes, so the interleaved pairs are copied whole and stay interleaved. For 1919 x
  // 1079 this is 1920 bytes by 540 rows.
  DetilePlane(src_uv, src_stride_uv, dst_uv, dst_stride_uv, chroma_bytes, chroma_height, 16);
  return 0;
}

int MM21ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
               uint8_t* dst_v, int dst_stride_v, int width, int height) {
  int chroma_bytes, chroma_height;
  // Both chroma outputs are required, and dst_y alone may be null. A null src_y matters only when
  // luma is wanted.
  if (!src_uv || !dst_u || !dst_v || (dst_y && !src_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (src_stride_uv <= 0 || (dst_y && src_stride_y <= 0)) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (width <= 0 || height == INT_MIN ||
      !MM21ChromaSize(width, height, &chroma_bytes, &chroma_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  if (height == 0) return 0;
  if (dst_y) DetilePlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height, 32);
  // chroma_bytes is even by construction, so the rounding down inside DetileSplitUVPlane drops
  // nothing: a width of 1919 becomes 1920 bytes, then 960 U and 960 V samples.
  DetileSplitUVPlane(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v, dst_stride_v,
                     chroma_bytes, chroma_height, 16);
  return 0;
}

}  // extern "C"
}  // namespace tarvex
