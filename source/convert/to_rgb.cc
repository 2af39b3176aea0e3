// 8-bit YUV to ARGB drivers, their named-matrix wrappers and the convert-and-scale front end.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "convert/to_rgb_forms.h"
#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "tarvex/scale.h"
#include "tarvex/to_rgb.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChooseRowKernel;

namespace {

using M = const YuvMatrixConstants*;

// The width must be above zero. The height has its own test because a negative one is a request to
// flip, not an error.
bool BadSize(int width, int height) { return width <= 0 || BadHeight(height); }

// A contiguous image (tested by the caller, after any flip) runs as one row when the merged
// width fits an int.
void MergeRowsIf(bool contiguous, int& width, int& height) {
  // The height must already be positive here, so callers flip first. The product is taken in 64
  // bits because two valid ints can exceed an int: 65536 x 32768 is 2^31, one past INT_MAX, and
  // such an image stays row by row.
  const int64_t merged = static_cast<int64_t>(width) * height;
  if (!contiguous || merged > INT_MAX) return;
  // Both arguments are references, so the caller's loop then runs once over the whole image: 1920
  // x 1080 becomes one row of 2073600 pixels.
  width = static_cast<int>(merged);
  height = 1;
}

// The row size is 64-bit so that a caller's 4 x width cannot wrap before the comparison. Row sizes
// are positive, so a plane with a negative stride never counts as contiguous.
bool Is(int stride, int64_t row_size) { return stride == row_size; }

// Y, U and V planes to ARGB, one chroma row a row (4:2:2, 4:4:4). A negative height walks the
// destination bottom-up.
template <size_t N>
int PlanarToARGB(const detail::RowForm<detail::PlanarToARGBRowFn> (&forms)[N], int chroma_shift,
                 const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb, int dst_stride_argb,
                 M matrix, int width, int height) {
  // Null pointers are tested before sizes, so a call with both faults is refused with the null
  // pointer error.
  if (!src_y || !src_u || !src_v || !dst_argb || !matrix) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // The flip has to precede the merge, which needs a positive height and the destination stride as
  // the loop will use it.
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // A 64-bit copy of the width of one row, so that 4 * w below holds for widths above INT_MAX / 4.
  const int64_t w = width;
  // A shift of 1 gives 2 pixels a sample (4:2:2), a shift of 0 gives 1 (4:4:4).
  const int64_t per_chroma = int64_t{1} << chroma_shift;  // pixels a chroma sample
  // The chroma stride is multiplied up rather than the width halved, which keeps odd widths of
  // 4:2:2 apart. At width 5 a chroma row has 3 samples and 3 x 2 is not 5, so no merge; at width 6
  // a stride of 3 gives 6 and the rows merge. Joining odd rows would pair the last pixel of one
  // row with the first of the next.
  MergeRowsIf(Is(src_stride_y, w) && src_stride_u * per_chroma == w &&
                  src_stride_v * per_chroma == w && Is(dst_stride_argb, 4 * w),
              width, height);
  // Chosen after the merge, so the choice is made on the width the kernel will really be called
  // with.
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y, src_u, src_v, dst_argb, matrix, width);
    src_y += src_stride_y;
    dst_argb += dst_stride_argb;
    // Chroma moves on with every luma row, since neither layout shares a chroma row between rows.
    src_u += src_stride_u;
    src_v += src_stride_v;
  }
  return 0;
}

// Y and one interleaved 4:2:0 chroma plane to ARGB.
template <size_t N>
int BiplanarToARGB(const detail::RowForm<detail::BiplanarToARGBRowFn> (&forms)[N],
                   const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                   int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb, M matrix,
                   int width, int height) {
  if (!src_y || !src_uv || !dst_argb || !matrix) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Rows are not merged in this driver: each chroma row is read again for a second luma row, which
  // a single long row could not do.
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y, src_uv, dst_argb, matrix, width);
    src_y += src_stride_y;
    dst_argb += dst_stride_argb;
    // Chroma steps only after odd rows, so rows 0 and 1 read chroma row 0 and rows 2 and 3 read
    // row 1. A height of 5 ends with row 4 on chroma row 2, so the plane must hold the height
    // halved and rounded up.
    if (y & 1) src_uv += src_stride_uv;
  }
  return 0;
}

// One source plane of `src_bytes` bytes a pixel (packed 4:2:2 counts 2) to ARGB; a negative
// height walks the source bottom-up.
template <typename Fn, size_t N, typename... Matrix>
int SinglePlaneToARGB(const detail::RowForm<Fn> (&forms)[N], bool flip_source, int src_bytes,
                      const uint8_t* src, int src_stride, uint8_t* dst_argb, int dst_stride_argb,
                      int width, int height, Matrix... matrix) {
  // The matrix is not tested here because the pack may be empty; a caller that takes one from
  // outside tests it first.
  if (!src || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // Turning either plane gives the same upside-down picture; what differs is the order in which
  // rows are read and written. With flip_source false it is the destination that is walked
  // bottom-up.
  const bool flipped =
      flip_source ? detail::FlipPlanes(height, detail::Plane(src, src_stride, -height))
                  : detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height));
  if (!flipped) return detail::Refuse(kTarvexErrorStride);
  // A packed 4:2:2 row of odd width holds a whole last group, so it is never contiguous.
  const int64_t w = width;
  // The parity test is needed beside the stride test. A packed 4:2:2 image 5 pixels wide with a
  // stride of 10 matches 2 x 5, yet its row is read as three 4-byte groups, 12 bytes, so merging
  // would misplace the groups of later rows. One-byte sources have no groups and may merge at odd
  // widths.
  MergeRowsIf(Is(src_stride, src_bytes * w) && Is(dst_stride_argb, 4 * w) &&
                  (src_bytes == 1 || (width & 1) == 0),
              width, height);
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    // The pack expands to one matrix pointer, or to nothing for a kernel whose signature has no
    // matrix.
    row(src, dst_argb, matrix..., width);
    src += src_stride;
    dst_argb += dst_stride_argb;
  }
  return 0;
}

}  // namespace

extern "C" {

// Each pair of rows that shares a chroma row goes through the pair kernel, which interleaves
// the two rows' stores; destination rows that overlap (a stride under the row's bytes) go row
// by row, so the later row wins as with the reference. An odd last row goes alone.
int I420ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v,
                     uint8_t* dst_argb, int dst_stride_argb, M yuvconstants, int width,
                     int height) {
  if (!src_y || !src_u || !src_v || !dst_argb || !yuvconstants) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // The flip comes before the overlap test and the loops, so both work with the destination stride
  // that is actually walked.
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Both kernels are picked once from the unmerged width. The single-row one is the 4:2:2 kernel,
  // because one row of 4:2:0 with its chroma row has the same layout as a row of 4:2:2.
  auto pair = ChooseRowKernel(detail::kI420ToARGBRowPairForms, width);
  auto row = ChooseRowKernel(detail::kI422ToARGBRowForms, width);
  int y = 0;
  const bool pairs = detail::RowsApart(dst_stride_argb, 4 * static_cast<int64_t>(width));
  // Two rows must remain for a pair: a height of 5 runs pairs at y = 0 and y = 2 and leaves row 4
  // to the loop below.
  for (; pairs && y + 1 < height; y += 2) {
    pair(src_y, src_stride_y, src_u, src_v, dst_argb, dst_stride_argb, yuvconstants, width);
    // The stride is widened before doubling, as twice an int stride above 2^30 would overflow.
    src_y += 2 * static_cast<ptrdiff_t>(src_stride_y);
    dst_argb += 2 * static_cast<ptrdiff_t>(dst_stride_argb);
    // The pair has used up one chroma row, so chroma moves a single stride while luma and
    // destination move two.
    src_u += src_stride_u;
    src_v += src_stride_v;
  }
  // Continues from the y that the pairs reached. After pairs that is an even row, at most one,
  // whose chroma pointers are already in place; without pairs it starts at 0 and converts the
  // whole image.
  for (; y < height; ++y) {
    row(src_y, src_u, src_v, dst_argb, yuvconstants, width);
    src_y += src_stride_y;
    dst_argb += dst_stride_argb;
    // Reached only when rows were not paired, where two successive rows still have to read the
    // same chroma row.
    if (y & 1) {
      src_u += src_stride_u;
      src_v += src_stride_v;
    }
  }
  return 0;
}

int I422ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v,
                     uint8_t* dst_argb, int dst_stride_argb, M yuvconstants, int width,
                     int height) {
  // The shift of 1 serves only the contiguity test in the driver; how chroma is spread over pixels
  // is up to the kernel.
  return PlanarToARGB(detail::kI422ToARGBRowForms, 1, src_y, src_stride_y, src_u,
                      src_stride_u, src_v, src_stride_v, dst_argb, dst_stride_argb,
                      yuvconstants, width, height);
}

int I444ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v,
                     uint8_t* dst_argb, int dst_stride_argb, M yuvconstants, int width,
                     int height) {
  // With a shift of 0 the chroma strides must equal the width for the rows to merge, and odd
  // widths may merge too.
  return PlanarToARGB(detail::kI444ToARGBRowForms, 0, src_y, src_stride_y, src_u,
                      src_stride_u, src_v, src_stride_v, dst_argb, dst_stride_argb,
                      yuvconstants, width, height);
}

int NV12ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                     int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                     M yuvconstants, int width, int height) {
  // NV12 and NV21 differ only in the kernel table passed; the driver steps through the interleaved
  // plane without regard to which chroma byte comes first.
  return BiplanarToARGB(detail::kNV12ToARGBRowForms, src_y, src_stride_y, src_uv,
                        src_stride_uv, dst_argb, dst_stride_argb, yuvconstants, width, height);
}

int NV21ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                     int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb,
                     M yuvconstants, int width, int height) {
  return BiplanarToARGB(detail::kNV21ToARGBRowForms, src_y, src_stride_y, src_vu,
                        src_stride_vu, dst_argb, dst_stride_argb, yuvconstants, width, height);
}

int YUY2ToARGB(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  // There is no matrix parameter, so the conversion is fixed to the BT.601 table. The 2 is bytes a
  // pixel, and true makes a negative height flip the source.
  return SinglePlaneToARGB(detail::kYUY2ToARGBRowForms, true, 2, src_yuy2, src_stride_yuy2,
                           dst_argb, dst_stride_argb, width, height, &kYuvI601Constants);
}

int UYVYToARGB(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  return SinglePlaneToARGB(detail::kUYVYToARGBRowForms, true, 2, src_uyvy, src_stride_uyvy,
                           dst_argb, dst_stride_argb, width, height, &kYuvI601Constants);
}

int I400ToARGBMatrix(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                     int dst_stride_argb, M yuvconstants, int width, int height) {
  // The shared driver cannot see a null matrix inside its pack, so it is refused here before
  // anything is dereferenced.
  if (!yuvconstants) return detail::Refuse(kTarvexErrorNullPointer);
  return SinglePlaneToARGB(detail::kI400ToARGBRowForms, false, 1, src_y, src_stride_y,
                           dst_argb, dst_stride_argb, width, height, yuvconstants);
}

int J400ToARGB(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  // No matrix follows the height, so the pack is empty and the kernel is called with source,
  // destination and width alone.
  return SinglePlaneToARGB(detail::kJ400ToARGBRowForms, true, 1, src_y, src_stride_y, dst_argb,
                           dst_stride_argb, width, height);
}

// Finds the cheapest route for planes described by a pixel stride: separate planes go to the I420
// path, adjacent interleaved bytes to the NV12 or NV21 path, and other layouts are first gathered
// into a scratch UV plane.
int Android420ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           int src_pixel_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                           M yuvconstants, int width, int height) {
  // A pixel stride <= 0 would walk the chroma off its rows.
  if (!src_y || !src_u || !src_v || !dst_argb || !yuvconstants) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (src_pixel_stride_uv <= 0) return detail::Refuse(kTarvexErrorStride);
  // Flipping here leaves the height positive for the chroma row count below and for the functions
  // called later, so none of them flips a second time.
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const uintptr_t u = reinterpret_cast<uintptr_t>(src_u);
  const uintptr_t v = reinterpret_cast<uintptr_t>(src_v);
  if (src_pixel_stride_uv == 1) {
    return I420ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                            dst_argb, dst_stride_argb, yuvconstants, width, height);
  }
  // An interleaved plane is walked with a single stride, so differing U and V strides rule out the
  // direct paths even when the bytes are adjacent.
  if (src_pixel_stride_uv == 2 && src_stride_u == src_stride_v) {
    // V one byte before U means VU order, so the plane starts at src_v: with V at 1000 and U at
    // 1001, NV21 reads from 1000.
    if (v + 1 == u) {
      return NV21ToARGBMatrix(src_y, src_stride_y, src_v, src_stride_u, dst_argb,
                              dst_stride_argb, yuvconstants, width, height);
    }
    if (u + 1 == v) {
      return NV12ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, dst_argb,
                              dst_stride_argb, yuvconstants, width, height);
    }
  }
  // Any other layout: gather the chroma into one interleaved plane, whose row of
  // 2 x ceil(width / 2) bytes must fit an int stride.
  if (width == INT_MAX) return detail::Refuse(kTarvexErrorSize);
  // Both counts round up so that an odd last column or row keeps its chroma. A 5 x 5 image needs 3
  // samples by 3 rows, a stride of 6 and 18 scratch bytes.
  const int chroma_width = detail::Subsampled(width, 1);
  const int chroma_rows = detail::Subsampled(height, 1);
  // The largest width let through, INT_MAX - 1, gives 2 x (2^30 - 1) = 2^31 - 2, which still fits
  // an int.
  const int uv_stride = 2 * chroma_width;
  detail::AlignedBuffer scratch(static_cast<size_t>(uv_stride) * chroma_rows);
  // Nothing has been written to the destination yet, so a failed allocation leaves it untouched.
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* uv = scratch.get<uint8_t>();
  for (int k = 0; k < chroma_rows; ++k) {
    // Row offsets are worked out from the plane's start in ptrdiff_t, so large row numbers do not
    // overflow an int and negative chroma strides work.
    const uint8_t* su = src_u + static_cast<ptrdiff_t>(k) * src_stride_u;
    const uint8_t* sv = src_v + static_cast<ptrdiff_t>(k) * src_stride_v;
    uint8_t* d = uv + static_cast<ptrdiff_t>(k) * uv_stride;
    for (int j = 0; j < chroma_width; ++j) {
      // With a pixel stride of 4, sample j = 2 is read at byte 8 of each source row and stored at
      // bytes 4 (U) and 5 (V).
      d[2 * static_cast<ptrdiff_t>(j)] = su[static_cast<ptrdiff_t>(j) * src_pixel_stride_uv];
      d[2 * static_cast<ptrdiff_t>(j) + 1] = sv[static_cast<ptrdiff_t>(j) * src_pixel_stride_uv];
    }
  }
  // The scratch plane was written U first, hence the NV12 form whichever layout the source had.
  NV12ToARGBMatrix(src_y, src_stride_y, uv, uv_stride, dst_argb, dst_stride_argb, yuvconstants,
                   width, height);
  return 0;
}

// Named-matrix wrappers; the ABGR forms pass V for U and U for V with the twin table.
#define TARVEX_PLANAR_WRAPPERS(prefix, layout, table)                                          \
  int prefix##layout##ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,     \
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,         \
                             uint8_t* dst_argb, int dst_stride_argb, int width, int height) {  \
    return I##layout##ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v,            \
                                   src_stride_v, dst_argb, dst_stride_argb, &kYuv##table,      \
                                   width, height);                                             \
  }                                                                                            \
  int prefix##layout##ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,     \
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,         \
                             uint8_t* dst_abgr, int dst_stride_abgr, int width, int height) {  \
    return I##layout##ToARGBMatrix(src_y, src_stride_y, src_v, src_stride_v, src_u,            \
                                   src_stride_u, dst_abgr, dst_stride_abgr, &kYvu##table,      \
                                   width, height);                                             \
  }
// Each line defines two functions. This one makes I420ToARGB with kYuvI601Constants and I420ToABGR
// with kYvuI601Constants; the J line makes J420ToARGB, which still calls I420ToARGBMatrix, so the
// prefix selects only the table.
TARVEX_PLANAR_WRAPPERS(I, 420, I601Constants)
TARVEX_PLANAR_WRAPPERS(J, 420, JPEGConstants)
TARVEX_PLANAR_WRAPPERS(H, 420, H709Constants)
TARVEX_PLANAR_WRAPPERS(U, 420, 2020Constants)
TARVEX_PLANAR_WRAPPERS(I, 422, I601Constants)
TARVEX_PLANAR_WRAPPERS(J, 422, JPEGConstants)
TARVEX_PLANAR_WRAPPERS(H, 422, H709Constants)
TARVEX_PLANAR_WRAPPERS(U, 422, 2020Constants)
TARVEX_PLANAR_WRAPPERS(I, 444, I601Constants)
TARVEX_PLANAR_WRAPPERS(J, 444, JPEGConstants)
TARVEX_PLANAR_WRAPPERS(H, 444, H709Constants)
TARVEX_PLANAR_WRAPPERS(U, 444, 2020Constants)
#undef TARVEX_PLANAR_WRAPPERS

int NV12ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return NV12ToARGBMatrix(src_y, src_stride_y, src_uv, src_stride_uv, dst_argb,
                          dst_stride_argb, &kYuvI601Constants, width, height);
}

int NV21ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
               uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return NV21ToARGBMatrix(src_y, src_stride_y, src_vu, src_stride_vu, dst_argb,
                          dst_stride_argb, &kYuvI601Constants, width, height);
}

// A UV plane read as VU with the twin table gives ABGR, and the other way round.
int NV12ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_abgr, int dst_stride_abgr, int width, int height) {
  return NV21ToARGBMatrix(src_y, src_stride_y, src_uv, src_stride_uv, dst_abgr,
                          dst_stride_abgr, &kYvuI601Constants, width, height);
}

int NV21ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
               uint8_t* dst_abgr, int dst_stride_abgr, int width, int height) {
  return NV12ToARGBMatrix(src_y, src_stride_y, src_vu, src_stride_vu, dst_abgr,
                          dst_stride_abgr, &kYvuI601Constants, width, height);
}

int Android420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v,
                     int src_pixel_stride_uv, uint8_t* dst_argb, int dst_stride_argb, int width,
                     int height) {
  return Android420ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                src_pixel_stride_uv, dst_argb, dst_stride_argb,
                                &kYuvI601Constants, width, height);
}

int Android420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v,
                     int src_pixel_stride_uv, uint8_t* dst_abgr, int dst_stride_abgr, int width,
                     int height) {
  // The exchange also steers the layout test. For UV bytes with U at 1000 and V at 1001, the
  // callee sees its V just before its U and takes the NV21 path with the twin table, exactly what
  // NV12ToABGR does.
  return Android420ToARGBMatrix(src_y, src_stride_y, src_v, src_stride_v, src_u, src_stride_u,
                                src_pixel_stride_uv, dst_abgr, dst_stride_abgr,
                                &kYvuI601Constants, width, height);
}

int I400ToARGB(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return I400ToARGBMatrix(src_y, src_stride_y, dst_argb, dst_stride_argb, &kYuvI601Constants,
                          width, height);
}

// Converts the entire source to a scratch ARGB image with the BT.601 table, then scales it and
// writes the clip rectangle. The two format codes are ignored, so the source is always read as
// I420.
int YUVToARGBScaleClip(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v,
                       uint32_t src_fourcc, int src_width, int src_height, uint8_t* dst_argb,
                       int dst_stride_argb, uint32_t dst_fourcc, int dst_width, int dst_height,
                       int clip_x, int clip_y, int clip_width, int clip_height,
                       FilterMode filtering) {
  (void)src_fourcc;
  (void)dst_fourcc;
  // Everything either step would refuse is refused before the scratch image is made; its
  // stride, 4 x src_width bytes, must fit an int.
  if (!src_y || !src_u || !src_v || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  // Unlike the converters, this takes no negative height. Clip ends are summed in 64 bits, so a
  // large clip_x plus clip_width cannot wrap and pass as inside the destination. A clip of zero
  // width or height is not refused here.
  if (src_width <= 0 || src_width > INT_MAX / 4 ||
      src_height <= 0 || dst_width <= 0 || dst_height <= 0 || clip_x < 0 || clip_y < 0 ||
      clip_width < 0 || clip_height < 0 || clip_width > detail::kMaxScaleSize ||
      clip_height > detail::kMaxScaleSize ||
      static_cast<int64_t>(clip_x) + clip_width > dst_width ||
      static_cast<int64_t>(clip_y) + clip_height > dst_height) {
    return detail::Refuse(kTarvexErrorSize);
  }
  // With the width at most INT_MAX / 4 the product stays below 2^62, so it cannot wrap in 64 bits;
  // the next test matters where size_t is narrower.
  const uint64_t bytes = static_cast<uint64_t>(src_width) * 4 * static_cast<uint64_t>(src_height);
  if (bytes > SIZE_MAX - 64) return detail::Refuse(kTarvexErrorSize);
  detail::AlignedBuffer argb(static_cast<size_t>(bytes));
  if (!argb.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* image = argb.get<uint8_t>();
  // A non-zero result comes only through Refuse in that call, so the error is already recorded and
  // is not replaced here.
  if (I420ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, image,
                       src_width * 4, &kYuvI601Constants, src_width, src_height) != 0) {
    return -1;
  }
  // The scratch image is tightly packed, so its stride is again src_width * 4; it stays alive
  // until the scaler has returned.
  return ARGBScaleClip(image, src_width * 4, src_width, src_height, dst_argb, dst_stride_argb,
                       dst_width, dst_height, clip_x, clip_y, clip_width, clip_height,
                       filtering);
}

}  // extern "C"
}  // namespace tarvex
