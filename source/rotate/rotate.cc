// Mirror, transpose and rotation drivers.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "planar/copy_forms.h"
#include "rotate/rotate_forms.h"
#include "tarvex/planar.h"
#include "tarvex/rotate.h"
#include "tarvex/row_kernels.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::FlipPlanes;
using detail::Plane;
using detail::Subsampled;

namespace {

// Mirrors image planes left to right and turns them by 0, 90, 180 or 270 degrees, driving row and
// strip kernels picked by width. The int-returning entry points check pointers, sizes, mode and
// strides, and a negative height becomes a bottom-up walk of the source. Quarter turns are
// transposes with either the source or the destination walked upwards, while a half turn swaps
// mirrored rows through a scratch row. Interleaved UV is split into two planes as it is turned.
// Refusals made here come before the first write, so they leave the destination as it was.
bool BadMode(int mode) { return mode != 0 && mode != 90 && mode != 180 && mode != 270; }
// The sign of the height is not an error in itself, because a negative height asks for a bottom-up
// source; a width has no such meaning and must be positive.
bool BadSize(int width, int height) { return width <= 0 || BadHeight(height); }

// The mirror drivers' loop: a negative height reads the source bottom-up. -1, with nothing
// written, for a source the flip cannot walk.
int MirrorRows(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
               int height, detail::MirrorRowFn row) {
  // INT_MIN has no positive counterpart, so this must come before the negation below. MirrorPlane
  // and MirrorUVPlane pass their height on without a size check and rely on it.
  if (height == INT_MIN) return 0;
  // The row count handed over is |height| for a flip and 0 otherwise. After this step height is no
  // longer negative, and src and src_stride describe the walk from the row to be read first.
  if (!FlipPlanes(height, Plane(src, src_stride, height < 0 ? -height : 0))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The strides are signed, so a flipped source simply steps upwards. A height of 0 runs no turn
  // and still returns 0.
  for (int y = 0; y < height; ++y) {
    row(src, dst, width);
    src += src_stride;
    dst += dst_stride;
  }
  return 0;
}

// Runs `body` with the scratch row a half turn needs (width bytes, 64-byte aligned; null for the
// other modes, which need none). -1 when that row cannot be allocated, before anything is
// written.
template <typename Body>
int WithHalfTurnRow(int mode, int width, Body body, int pixel_bytes = 1) {
  // The body runs exactly once on success, with a null pointer unless the mode is 180, so it must
  // not touch the scratch row in the other modes.
  if (mode != 180) {
    body(nullptr);
    return 0;
  }
  // A negative width would become a huge size_t, so it counts as 0; RotatePlane180 passes its
  // width unchecked. The product is formed in size_t: 1920 pixels of 4 bytes ask for 7680 bytes.
  detail::AlignedBuffer row(static_cast<size_t>(width > 0 ? width : 0) *
                            static_cast<size_t>(pixel_bytes));
  if (!row.ok()) return detail::Refuse(kTarvexErrorMemory);
  // The buffer is a local, so the pointer is valid during this call and the body must not keep it.
  body(row.get<uint8_t>());
  return 0;
}

// Rows i and height - 1 - i trade places mirrored, through the scratch row, so that a call in
// place (dst == src) is correct, the middle row of an odd height included. Pixels of
// `pixel_bytes` bytes, mirrored by a kernel of `mirror_forms`.
template <size_t N>
void HalfTurnOf(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                int height, uint8_t* scratch,
                const detail::RowForm<detail::MirrorRowFn> (&mirror_forms)[N], int pixel_bytes) {
  // With no rows, height - 1 would place the bottom pointers outside the plane.
  if (height <= 0) return;
  auto mirror = ChooseRowKernel(mirror_forms, width);
  // This product is an int, so the caller must bound the width first; ARGBRotate does so with
  // INT_MAX / 4.
  const int row_bytes = width * pixel_bytes;
  auto copy = ChooseRowKernel(detail::kCopyRowForms, row_bytes);
  const uint8_t* src_bottom = src + static_cast<ptrdiff_t>(height - 1) * src_stride;
  uint8_t* dst_bottom = dst + static_cast<ptrdiff_t>(height - 1) * dst_stride;
  // Rounding up takes in the middle row. With height 5, i runs 0, 1, 2, and at i = 2 the top and
  // bottom pointers name the same row. In place, the first mirror then works on a row that is its
  // own source, and the second, from scratch, writes the row again with the right pixels.
  for (int i = 0; i < (height + 1) / 2; ++i) {
    // The top row must be saved before the next line writes dst, because in place that write
    // destroys it. The bottom row needs no copy, as it is read before dst_bottom is written.
    copy(src, scratch, row_bytes);
    mirror(src_bottom, dst, width);
    mirror(scratch, dst_bottom, width);
    src += src_stride;
    dst += dst_stride;
    src_bottom -= src_stride;
    dst_bottom -= dst_stride;
  }
}

// Half turn for planes of one byte per pixel. Scratch must hold at least width bytes, and its
// contents on return are of no use to the caller.
void HalfTurn(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
              int height, uint8_t* scratch) {
  HalfTurnOf(src, src_stride, dst, dst_stride, width, height, scratch, detail::kMirrorRowForms, 1);
}

// A transpose strip writes each of its columns to its own destination row. Across a whole wide
// plane, one strip touches a page per destination row and the first strips' destination lines
// are evicted before the next strips fill them in: the cost per pixel grew fourfold from 1080p
// to 8K. Tiles of 256 source rows by 256 source columns keep a tile's source and destination
// lines in the second-level cache and their pages in the TLB, and give each destination row
// runs of 256 pixels. The order of the writes changes, their bytes do not.
constexpr int kTransposeTileRows = 256;  // whole strips of eight rows
// Counted in pixels, not bytes: a full tile of 4-byte pixels spans 1024 bytes of each source row
// and 256 destination rows.
constexpr int kTransposeTileColumns = 256;

// Calls strip(row, column, columns) for every strip of eight source rows of the first
// rows - rows % 8, in tiles `tile_columns` wide: row and column are where the piece starts in
// the source.
template <typename Strip>
void ForEachTransposeTile(int width, int rows, int tile_columns, Strip strip) {
  // The leftover rows belong to the caller: of 1083 rows, 1080 are walked here and 3 remain. With
  // fewer than eight rows nothing is called.
  const int strip_rows = rows - rows % 8;
  for (int r0 = 0; r0 < strip_rows; r0 += kTransposeTileRows) {
    // The last tile down may be short. With 1080 strip rows, the tile at r0 = 1024 has 56 rows
    // left, so r1 is 1080 and it gets seven strips.
    const int r1 = strip_rows - r0 < kTransposeTileRows ? strip_rows : r0 + kTransposeTileRows;
    for (int c0 = 0; c0 < width; c0 += tile_columns) {
      // Width 1920 in tiles of 256 gives seven whole tiles and a last one at column 1792 with 128
      // columns.
      const int columns = width - c0 < tile_columns ? width - c0 : tile_columns;
      // All strips of one tile run before the next tile to the right starts; this order is what
      // keeps the tile's destination lines in cache while they are filled.
      for (int r = r0; r < r1; r += 8) strip(r, c0, columns);
    }
  }
}

// The strip kernels of a table for the tiles of a plane `width` wide: one for whole tiles,
// one for the last, narrower tile of a row.
struct TileStrips {
  // The kernels are looked up once per plane instead of once per strip. Width 1920 picks one for
  // 256 columns and one for 128. At width 100 both are picked for 100 columns, since no whole tile
  // exists. At width 512 the remainder is 0, so last is picked for 256, which avoids a lookup for
  // zero columns.
  template <size_t N>
  TileStrips(const detail::RowForm<detail::TransposeWx8Fn> (&forms)[N], int width,
             int tile_columns)
      : tile(tile_columns),
        whole(ChooseRowKernel(forms, width < tile_columns ? width : tile_columns)),
        last(ChooseRowKernel(forms, width % tile_columns == 0 ? tile_columns
                                                              : width % tile_columns)) {}
  // The argument must be a piece width from ForEachTransposeTile with the same tile size, since
  // any value other than a whole tile is taken for the last tile's width.
  detail::TransposeWx8Fn For(int columns) const { return columns == tile ? whole : last; }
  int tile;
  detail::TransposeWx8Fn whole, last;
};

// Destination row x = source column x, for pixels of `pixel_bytes` bytes, with the strips of
// `forms` and `rest` for the last height % 8 rows.
template <size_t N>
void TransposeTiled(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height, int pixel_bytes,
                    const detail::RowForm<detail::TransposeWx8Fn> (&forms)[N],
                    void (*rest)(const uint8_t*, int, uint8_t*, int, int, int)) {
  const int tile_columns = kTransposeTileColumns;
  const TileStrips strips(forms, width, tile_columns);
  // Widened so that the offsets in the lambda are products at pointer width; int products could
  // overflow on large planes.
  const ptrdiff_t ss = src_stride, ds = dst_stride, pb = pixel_bytes;
  ForEachTransposeTile(width, height, tile_columns, [&](int row, int column, int columns) {
    // The source position (row, column) becomes destination row `column`, pixel `row`. For 4-byte
    // pixels, the strip at row 8, column 256 reads from 8 * ss + 1024 and writes from 256 * ds +
    // 32.
    strips.For(columns)(src + row * ss + column * pb, src_stride, dst + column * ds + row * pb,
                        dst_stride, columns);
  });
  // For height 1083 this is 3, and `rest` fills pixels 1080 to 1082 of each destination row. A
  // negative height gives a remainder of zero or less and no strips above, so nothing is written.
  const int rows = height % 8;
  if (rows > 0) {
    const int done = height - rows;
    rest(src + done * ss, src_stride, dst + done * pb, dst_stride, width, rows);
  }
}

// Destination row x = source column x, for 4-byte pixels.
void TransposeARGBPlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                        int width, int height) {
  // The pixel size, the strip table and the function for the remaining rows must agree: the 4
  // scales the offsets, while the other two step by 4-byte pixels on their own.
  TransposeTiled(src, src_stride, dst, dst_stride, width, height, 4,
                 detail::kTransposeARGBWx8Forms, TransposeARGBWxH_C);
}

// One plane by a quarter-turn mode (0, 90, 270) or a half turn with the given scratch row.
void RotateWith(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                int height, int mode, uint8_t* scratch) {
  // The height must already be positive, with any flip applied. Scratch is read in mode 180 alone
  // and must then hold this plane's width in bytes.
  switch (mode) {
    case 0: CopyPlane(src, src_stride, dst, dst_stride, width, height); break;
    case 90: RotatePlane90(src, src_stride, dst, dst_stride, width, height); break;
    case 180: HalfTurn(src, src_stride, dst, dst_stride, width, height, scratch); break;
    // Stands for 270: the entry points have refused every mode other than 0, 90, 180 and 270
    // through BadMode.
    default: RotatePlane270(src, src_stride, dst, dst_stride, width, height); break;
  }
}

// Takes one interleaved plane and writes the first byte of each pair to dst_u and the second to
// dst_v. A caller whose pairs begin with V swaps the two destinations. No scratch row is needed,
// because the half turn writes mirrored rows straight from the source to other planes.
void SplitRotateWith(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                     uint8_t* dst_v, int dst_stride_v, int width, int height, int mode) {
  switch (mode) {
    case 0:
      SplitUVPlane(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
      break;
    case 90:
      SplitRotateUV90(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
      break;
    case 180:
      SplitRotateUV180(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
      break;
    default:
      SplitRotateUV270(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
      break;
  }
}

// Three planes (chroma cw x ch) rotated; sources already walked top-down, heights positive.
int RotateThreePlanes(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height, int chroma_width,
                      int chroma_height, int mode) {
  // One scratch row sized for the luma width serves all three planes in turn, because the chroma
  // width passed in is either that width or half of it rounded up. A failed allocation is known
  // before the first plane is touched.
  return WithHalfTurnRow(mode, width, [&](uint8_t* scratch) {
    RotateWith(src_y, src_stride_y, dst_y, dst_stride_y, width, height, mode, scratch);
    RotateWith(src_u, src_stride_u, dst_u, dst_stride_u, chroma_width, chroma_height, mode,
               scratch);
    RotateWith(src_v, src_stride_v, dst_v, dst_stride_v, chroma_width, chroma_height, mode,
               scratch);
  });
}

// The layouts of Android's chroma description.
enum class AndroidChroma { kPlanar, kInterleavedUFirst, kInterleavedVFirst, kOther };

// Decides from addresses and strides, without reading a sample. Two chroma pointers one byte apart
// with a pixel stride of 2 are one interleaved plane seen twice, and the lower pointer tells which
// channel comes first. Separate buffers with a pixel stride of 2 fall through to kOther.
AndroidChroma ClassifyAndroidChroma(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                                    int src_stride_v, int pixel_stride) {
  if (pixel_stride == 1) return AndroidChroma::kPlanar;
  // The split kernels walk both channels with a single row stride, so unequal strides rule out the
  // interleaved layouts even when the first samples are neighbours.
  if (pixel_stride == 2 && src_stride_u == src_stride_v) {
    if (src_v == src_u + 1) return AndroidChroma::kInterleavedUFirst;
    if (src_u == src_v + 1) return AndroidChroma::kInterleavedVFirst;
  }
  return AndroidChroma::kOther;
}

}  // namespace

extern "C" {

// Returns nothing, so an entry point that must report a stride the flip cannot walk checks it
// before calling, as I420Mirror does.
void MirrorPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                 int width, int height) {
  MirrorRows(src_y, src_stride_y, dst_y, dst_stride_y, width, height,
             ChooseRowKernel(detail::kMirrorRowForms, width));
}

// Width counts UV pairs, both for the choice of kernel and for the kernel itself; each row covers
// 2 * width bytes.
void MirrorUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_uv, int dst_stride_uv,
                   int width, int height) {
  MirrorRows(src_uv, src_stride_uv, dst_uv, dst_stride_uv, width, height,
             ChooseRowKernel(detail::kMirrorUVRowForms, width));
}

// Width and height are those of the source, so the destination has `width` rows of `height` bytes.
// The planes must not overlap: a strip writes to many destination rows while later source rows are
// still unread.
void TransposePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  TransposeTiled(src, src_stride, dst, dst_stride, width, height, 1, detail::kTransposeWx8Forms,
                 TransposeWxH_C);
}

// A clockwise quarter turn is a transpose of the source read from its last row upwards. The rows
// abc, def are read as def, abc, and their columns give da, eb, fc.
void RotatePlane90(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                   int height) {
  // Guards the offset below, which for an empty plane would point before its first row.
  if (height <= 0) return;
  TransposePlane(src + static_cast<ptrdiff_t>(height - 1) * src_stride, -src_stride, dst,
                 dst_stride, width, height);
}

// A counter-clockwise quarter turn is a transpose whose destination is filled from its last row
// upwards, so source column x lands in row width - 1 - x. The rows abc, def become cf, be, ad.
void RotatePlane270(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  if (width <= 0) return;
  TransposePlane(src, src_stride, dst + static_cast<ptrdiff_t>(width - 1) * dst_stride,
                 -dst_stride, width, height);
}

void RotatePlane180(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  // Allocates its own row, and writes nothing if that fails. RotateWith calls HalfTurn directly
  // instead, so that a call on several planes shares one row and learns of a failure before
  // writing.
  WithHalfTurnRow(180, width, [&](uint8_t* scratch) {
    HalfTurn(src, src_stride, dst, dst_stride, width, height, scratch);
  });
}

// Transposes interleaved pairs into two planes with the same tiles as TransposeTiled. Width counts
// pairs, and each destination has `width` rows of `height` bytes.
void SplitTransposeUV(const uint8_t* src, int src_stride, uint8_t* dst_a, int dst_stride_a,
                      uint8_t* dst_b, int dst_stride_b, int width, int height) {
  const ptrdiff_t ss = src_stride, dsa = dst_stride_a, dsb = dst_stride_b;
  const int tile = kTransposeTileColumns;
  // Same choice as in TileStrips, repeated here because these kernels have two destinations and so
  // another function type.
  const auto whole = ChooseRowKernel(detail::kTransposeUVWx8Forms, width < tile ? width : tile);
  const auto last =
      ChooseRowKernel(detail::kTransposeUVWx8Forms, width % tile == 0 ? tile : width % tile);
  // A column is two bytes wide in the source but one row in each destination: the strip at row 8,
  // column 256 reads from 8 * ss + 512 and writes from byte 8 of row 256 in both planes.
  ForEachTransposeTile(width, height, tile, [&](int row, int column, int columns) {
    (columns == tile ? whole : last)(src + row * ss + 2 * column, src_stride,
                                     dst_a + column * dsa + row, dst_stride_a,
                                     dst_b + column * dsb + row, dst_stride_b, columns);
  });
  const int rows = height % 8;
  if (rows > 0) {
    const int done = height - rows;
    // The last one to seven rows append their bytes after the `done` bytes that the strips wrote
    // to each destination row.
    TransposeUVWxH_C(src + done * ss, src_stride, dst_a + done, dst_stride_a, dst_b + done,
                     dst_stride_b, width, rows);
  }
}

void SplitRotateUV90(const uint8_t* src, int src_stride, uint8_t* dst_a, int dst_stride_a,
                     uint8_t* dst_b, int dst_stride_b, int width, int height) {
  if (height <= 0) return;
  // The source is read from the bottom row upwards, as in RotatePlane90; both destinations keep
  // their normal direction.
  SplitTransposeUV(src + static_cast<ptrdiff_t>(height - 1) * src_stride, -src_stride, dst_a,
                   dst_stride_a, dst_b, dst_stride_b, width, height);
}

void SplitRotateUV270(const uint8_t* src, int src_stride, uint8_t* dst_a, int dst_stride_a,
                      uint8_t* dst_b, int dst_stride_b, int width, int height) {
  if (width <= 0) return;
  // Both destinations must be walked upwards together, each by its own stride, so that U and V of
  // a pair land at the same place in their planes.
  SplitTransposeUV(src, src_stride, dst_a + static_cast<ptrdiff_t>(width - 1) * dst_stride_a,
                   -dst_stride_a, dst_b + static_cast<ptrdiff_t>(width - 1) * dst_stride_b,
                   -dst_stride_b, width, height);
}

void SplitRotateUV180(const uint8_t* src, int src_stride, uint8_t* dst_a, int dst_stride_a,
                      uint8_t* dst_b, int dst_stride_b, int width, int height) {
  if (height <= 0) return;
  auto row = ChooseRowKernel(detail::kMirrorSplitUVRowForms, width);
  // Source row 0 goes to the last destination row and the loop climbs from there; with 540 rows it
  // is written to row 539. The kernel mirrors each row, which completes the half turn.
  dst_a += static_cast<ptrdiff_t>(height - 1) * dst_stride_a;
  dst_b += static_cast<ptrdiff_t>(height - 1) * dst_stride_b;
  for (int y = 0; y < height; ++y) {
    row(src, dst_a, dst_b, width);
    src += src_stride;
    dst_a -= dst_stride_a;
    dst_b -= dst_stride_b;
  }
}

int I400Mirror(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  if (!src_y || !dst_y) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // A single plane needs no separate stride check: MirrorRows makes it before writing and its
  // result is passed on.
  return MirrorRows(src_y, src_stride_y, dst_y, dst_stride_y, width, height,
                    ChooseRowKernel(detail::kMirrorRowForms, width));
}

int I420Mirror(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  // dst_y is not in the list because a null one is allowed and means that luma is skipped. src_y
  // is required even then.
  if (!src_y || !src_u || !src_v || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  const int chroma_width = Subsampled(width, 1);
  // Keeps the sign of height, so that MirrorPlane flips each chroma plane by itself; the negations
  // below turn it into a row count.
  const int chroma_height = detail::ChromaHalf(height);
  // All planes are checked together before any is written, because the MirrorPlane calls below
  // cannot report a refusal and a late one would leave a half-written image. Luma that will not be
  // mirrored counts as 0 rows.
  if (detail::FlipUnwalkable(height, Plane(src_y, src_stride_y, dst_y ? -height : 0),
                             Plane(src_u, src_stride_u, -chroma_height),
                             Plane(src_v, src_stride_v, -chroma_height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) MirrorPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  MirrorPlane(src_u, src_stride_u, dst_u, dst_stride_u, chroma_width, chroma_height);
  MirrorPlane(src_v, src_stride_v, dst_v, dst_stride_v, chroma_width, chroma_height);
  return 0;
}

int NV12Mirror(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height) {
  // The mirror wrappers address rows in int bytes: 2 x (width + 1) / 2 must fit.
  if (!src_y || !src_uv || !dst_uv) return detail::Refuse(kTarvexErrorNullPointer);
  // The widest image accepted, 2147483646, has 1073741823 chroma pairs, or 2147483646 bytes, which
  // still fits an int; one pixel more would need 2147483648.
  if (BadSize(width, height) || width == INT_MAX) return detail::Refuse(kTarvexErrorSize);
  if (detail::FlipUnwalkable(height, Plane(src_y, src_stride_y, dst_y ? -height : 0),
                             Plane(src_uv, src_stride_uv, -detail::ChromaHalf(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) MirrorPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  // The chroma row is handed over as a count of pairs, and the signed height lets the callee do
  // the flip.
  MirrorUVPlane(src_uv, src_stride_uv, dst_uv, dst_stride_uv, Subsampled(width, 1),
                detail::ChromaHalf(height));
  return 0;
}

int ARGBMirror(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  // Keeps a row of 4-byte pixels within an int: the limit is 536870911 pixels, or 2147483644
  // bytes.
  if (BadSize(width, height) || width > INT_MAX / 4) return detail::Refuse(kTarvexErrorSize);
  return MirrorRows(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                    ChooseRowKernel(detail::kARGBMirrorRowForms, width));
}

int RGB24Mirror(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_rgb24,
                int dst_stride_rgb24, int width, int height) {
  if (!src_rgb24 || !dst_rgb24) return detail::Refuse(kTarvexErrorNullPointer);
  // The limit for 3-byte pixels is 715827882, or 2147483646 bytes a row.
  if (BadSize(width, height) || width > INT_MAX / 3) return detail::Refuse(kTarvexErrorSize);
  return MirrorRows(src_rgb24, src_stride_rgb24, dst_rgb24, dst_stride_rgb24, width, height,
                    ChooseRowKernel(detail::kRGB24MirrorRowForms, width));
}

int RotatePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                int height, int mode) {
  if (!src || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  // The flip comes before the turn, so a negative height means the upside-down image is what gets
  // rotated. From here on height is positive, as RotateWith requires.
  if (!FlipPlanes(height, Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  return WithHalfTurnRow(mode, width, [&](uint8_t* scratch) {
    RotateWith(src, src_stride, dst, dst_stride, width, height, mode, scratch);
  });
}

int SplitRotateUV(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u, int dst_stride_u,
                  uint8_t* dst_v, int dst_stride_v, int width, int height, int mode) {
  if (!src_uv || !dst_u || !dst_v) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  if (!FlipPlanes(height, Plane(src_uv, src_stride_uv, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // No step after the flip can fail, since the split half turn needs no scratch row, hence the
  // plain 0 below.
  SplitRotateWith(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v, dst_stride_v, width,
                  height, mode);
  return 0;
}

int I420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height, int mode) {
  if (!src_y || !src_u || !src_v || !dst_y || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  // The copy gets the pointers and the height with its sign, so this branch must stay ahead of the
  // flip below, which changes them.
  if (mode == 0) {
    return I420Copy(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                    dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
  }
  const int chroma_width = Subsampled(width, 1);
  // Taken from |height| before the flip, rounding up so that an odd last luma row keeps its
  // chroma: 1081 rows have 541 chroma rows.
  const int chroma_height = Subsampled(AbsHeight(height), 1);
  // The three sources are flipped in one call, so a stride that cannot be walked refuses the whole
  // image instead of a part of it.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_u, src_stride_u, chroma_height),
                  Plane(src_v, src_stride_v, chroma_height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  return RotateThreePlanes(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                           dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                           chroma_width, chroma_height, mode);
}

int I444Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height, int mode) {
  if (!src_y || !src_u || !src_v || !dst_y || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  // Chroma has the size of luma here, so one height describes all three planes. Mode 0 takes this
  // path too and ends in plain plane copies.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height), Plane(src_u, src_stride_u, -height),
                  Plane(src_v, src_stride_v, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  return RotateThreePlanes(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                           dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                           width, height, mode);
}

int NV12ToI420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                     int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                     int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height,
                     int mode) {
  if (!src_y || !src_uv || !dst_y || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  // A plain conversion, flip included, is left to NV12ToI420, which receives the height with its
  // sign.
  if (mode == 0) {
    return NV12ToI420(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y, dst_u,
                      dst_stride_u, dst_v, dst_stride_v, width, height);
  }
  const int chroma_width = Subsampled(width, 1);
  const int chroma_height = Subsampled(AbsHeight(height), 1);
  // Luma and the interleaved chroma are flipped by their own row counts: at height -1080 these are
  // 1080 and 540.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_uv, src_stride_uv, chroma_height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The scratch row serves luma alone; in a half turn the chroma goes straight from the UV source
  // to its two planes.
  return WithHalfTurnRow(mode, width, [&](uint8_t* scratch) {
    RotateWith(src_y, src_stride_y, dst_y, dst_stride_y, width, height, mode, scratch);
    SplitRotateWith(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v, dst_stride_v,
                    chroma_width, chroma_height, mode);
  });
}

int Android420ToI420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           int src_pixel_stride_uv, uint8_t* dst_y, int dst_stride_y,
                           uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                           int width, int height, int mode) {
  // Everything that can refuse is settled before the first byte is written.
  if (!src_u || !src_v || !dst_u || !dst_v || (dst_y && !src_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  // A zero or negative step between samples is refused before the layout is judged, so the sample
  // offsets below are not negative.
  if (src_pixel_stride_uv <= 0) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const AndroidChroma layout =
      ClassifyAndroidChroma(src_u, src_stride_u, src_v, src_stride_v, src_pixel_stride_uv);
  // Chroma of no layout that the rotators walk is copied only, never turned.
  if (layout == AndroidChroma::kOther && mode != 0) return detail::Refuse(kTarvexErrorMode);
  // Sample x of a chroma row sits at byte x * pixel stride.
  const int chroma_width = Subsampled(width, 1);
  // The offset of the last sample must fit a ptrdiff_t, the type that indexes the copy loop. The
  // product is taken in 64 bits, where a chroma width below 2^31 and an int stride cannot overflow
  // it; with 960 samples 4 bytes apart it is 3836.
  if (layout == AndroidChroma::kOther &&
      static_cast<int64_t>(chroma_width - 1) * src_pixel_stride_uv > PTRDIFF_MAX) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const int chroma_height = Subsampled(AbsHeight(height), 1);
  // This must follow the layout checks above, since it changes the source pointers, the strides
  // and the height. The chroma count is already positive.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_u, src_stride_u, chroma_height),
                  Plane(src_v, src_stride_v, chroma_height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The one remaining failure is the scratch allocation, which happens before the body runs. The
  // scratch row is sized for luma and is wide enough for planar chroma as well.
  return WithHalfTurnRow(mode, width, [&](uint8_t* scratch) {
    // A null dst_y asks for chroma alone.
    if (dst_y) {
      RotateWith(src_y, src_stride_y, dst_y, dst_stride_y, width, height, mode, scratch);
    }
    switch (layout) {
      case AndroidChroma::kPlanar:
        RotateWith(src_u, src_stride_u, dst_u, dst_stride_u, chroma_width, chroma_height, mode,
                   scratch);
        RotateWith(src_v, src_stride_v, dst_v, dst_stride_v, chroma_width, chroma_height, mode,
                   scratch);
        break;
      // The U pointer is the start of the interleaved plane, so passing it alone covers both
      // channels.
      case AndroidChroma::kInterleavedUFirst:
        SplitRotateWith(src_u, src_stride_u, dst_u, dst_stride_u, dst_v, dst_stride_v,
                        chroma_width, chroma_height, mode);
        break;
      // Pairs begin with V, so the walk starts at src_v and the destinations trade places: the
      // first byte of each pair goes to dst_v.
      case AndroidChroma::kInterleavedVFirst:
        SplitRotateWith(src_v, src_stride_v, dst_v, dst_stride_v, dst_u, dst_stride_u,
                        chroma_width, chroma_height, mode);
        break;
      case AndroidChroma::kOther:
        // Mode 0 is the only one that reaches this case, so rows and columns keep their places.
        // Each plane has its own row stride, and a flipped source has a negated one.
        for (int y = 0; y < chroma_height; ++y) {
          const uint8_t* u = src_u + static_cast<ptrdiff_t>(y) * src_stride_u;
          const uint8_t* v = src_v + static_cast<ptrdiff_t>(y) * src_stride_v;
          uint8_t* out_u = dst_u + static_cast<ptrdiff_t>(y) * dst_stride_u;
          uint8_t* out_v = dst_v + static_cast<ptrdiff_t>(y) * dst_stride_v;
          for (ptrdiff_t x = 0; x < chroma_width; ++x) {
            // Picks out single samples: with a pixel stride of 4, sample 3 is read from byte 12
            // and written to byte 3.
            out_u[x] = u[x * src_pixel_stride_uv];
            out_v[x] = v[x * src_pixel_stride_uv];
          }
        }
        break;
    }
  });
}

int Android420ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v,
                     int src_pixel_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                     int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height) {
  // Mode 0 also accepts the chroma layouts that the turning modes refuse, and it needs no scratch
  // row.
  return Android420ToI420Rotate(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                src_pixel_stride_uv, dst_y, dst_stride_y, dst_u, dst_stride_u,
                                dst_v, dst_stride_v, width, height, 0);
}

int ARGBRotate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height, int mode) {
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (BadMode(mode)) return detail::Refuse(kTarvexErrorMode);
  // Rows of 4-byte pixels must fit INT_MAX bytes: the source's, and the turned destination's
  // |height| pixels.
  const bool turned = mode == 90 || mode == 270;
  // Without a quarter turn the destination rows are as wide as the source's, so the height is not
  // limited here; a turn makes |height| the row length, up to 536870911 pixels.
  if (width > INT_MAX / 4 || (turned && AbsHeight(height) > INT_MAX / 4)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  // A stride walked backwards is negated (the source's by a flip or a quarter turn clockwise,
  // the destination's by a quarter turn counter-clockwise): INT_MIN has no negation.
  const bool src_backwards = AbsHeight(height) > 1 && mode == 90;
  const bool dst_backwards = width > 1 && mode == 270;
  // Tested on the stride as passed in, before the flip below replaces it.
  if ((src_backwards && src_stride_argb == INT_MIN) ||
      (dst_backwards && dst_stride_argb == INT_MIN) ||
      detail::FlipUnwalkable(height, Plane(src_argb, src_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (!FlipPlanes(height, Plane(src_argb, src_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const int result = WithHalfTurnRow(
      mode, width,
      [&](uint8_t* scratch) {
        switch (mode) {
          case 0:
            // The copy works in bytes, hence width * 4, which the size check above keeps within an
            // int.
            CopyPlane(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width * 4, height);
            break;
          case 90:
            // Starts at the last row and steps upwards. With one row the stride is unused, and 0
            // avoids negating an INT_MIN that the check above lets through in that case.
            TransposeARGBPlane(src_argb + static_cast<ptrdiff_t>(height - 1) * src_stride_argb,
                               height > 1 ? -src_stride_argb : 0, dst_argb, dst_stride_argb,
                               width, height);
            break;
          case 180:
            // The scratch row holds width * 4 bytes because of the 4 passed to WithHalfTurnRow at
            // the end; the two pixel sizes must stay equal.
            HalfTurnOf(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                       scratch, detail::kARGBMirrorRowForms, 4);
            break;
          default:
            // Fills the destination from its last row upwards. A one-pixel-wide source makes one
            // destination row, and the stride of 0 again spares negating INT_MIN.
            TransposeARGBPlane(src_argb, src_stride_argb,
                               dst_argb + static_cast<ptrdiff_t>(width - 1) * dst_stride_argb,
                               width > 1 ? -dst_stride_argb : 0, width, height);
            break;
        }
      },
      4);
  // A nonzero result can come only from the failed scratch allocation, so memory is the error to
  // report.
  return result == 0 ? 0 : detail::Refuse(kTarvexErrorMemory);
}

}  // extern "C"
}  // namespace tarvex
