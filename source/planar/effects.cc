// ARGB pixel effect drivers: check, flip, merge contiguous rows, choose the kernel once, run it
// per row.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "core/image.h"
#include "core/last_error.h"
#include "core/merge_rows.h"
#include "core/row_dispatch.h"
#include "planar/effects_forms.h"
#include "tarvex/planar.h"
#include "tarvex/rows/effects_rows.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::MergeContiguousRows;
using detail::Plane;
using detail::RowForm;

namespace {

// Widens before multiplying, so a merged or very wide row cannot overflow an int: a width of
// 600,000,000 gives 2,400,000,000. Callers pass the result as the row length that strides are
// compared with, so it must be in the same unit as those strides. That is bytes for ARGB and
// 16-bit samples for AR64, where a pixel is also four units.
constexpr int64_t ARGBRowBytes(int width) { return 4 * static_cast<int64_t>(width); }

// A rectangle at pixel (x, y) of an ARGB image, walked in place.
struct Rect {
  // Points at the rectangle's own first pixel, not at the start of the image.
  uint8_t* data;
  // The stride is in bytes, the width in pixels. After merging, width and height describe the
  // merged rows, so loops must use these fields and not the caller's arguments.
  int stride, width, height;
};

// Checks a rectangle's geometry and moves to its first pixel; a stride of exactly 4 * width
// runs it as one row. Returns why the rectangle is refused, kTarvexOk (false) when it is taken.
TarvexError RectRefusal(uint8_t* image, int stride, int x, int y, int width, int height,
                        Rect* rect) {
  // The checks come before the first write to rect, so a refused rectangle leaves it unset and
  // callers must return without reading it.
  if (!image) return kTarvexErrorNullPointer;
  // A negative height is refused here, unlike in the two-image and source-to-destination drivers:
  // an in-place effect has no second image to flip against.
  if (width <= 0 || height <= 0 || x < 0 || y < 0) return kTarvexErrorSize;
  // Both products are formed in ptrdiff_t, so a large y times the stride is not cut to int on
  // 64-bit targets. With a stride of 400, x = 3 and y = 2 the offset is 2 * 400 + 4 * 3 = 812
  // bytes.
  rect->data = image + static_cast<ptrdiff_t>(y) * stride + 4 * static_cast<ptrdiff_t>(x);
  rect->stride = stride;
  rect->width = width;
  rect->height = height;
  // The row length comes from the untouched width argument, while the fields of rect are what the
  // merge may rewrite.
  MergeContiguousRows(ARGBRowBytes(width), rect->width, rect->height, rect->stride);
  return kTarvexOk;
}

// Source-to-destination ARGB drivers: a negative height walks the source bottom-up, then a
// contiguous image becomes one row.
// False, with nothing done, for a source the flip cannot walk.
template <typename S>
[[nodiscard]] bool FlipSourceAndMerge(S*& src, int& src_stride, int& dst_stride, int& width,
                                      int& height, int64_t row_units) {
  // The flip has to come before the merge, because a merged image no longer has separate rows to
  // reverse. The pointer, stride and height are taken by reference, so the caller's loop simply
  // continues with the adjusted values.
  if (!detail::FlipPlanes(height, Plane(src, src_stride, AbsHeight(height)))) return false;
  // Both strides must match row_units for rows to merge; padding in either image keeps the walk
  // row by row. row_units is counted in elements of S, the same unit as the strides.
  MergeContiguousRows(row_units, width, height, src_stride, dst_stride);
  return true;
}

using TwoImageRow = detail::ARGBTwoImageRowFn;

// Shared body of the multiply, add and subtract entry points, which differ only in the table they
// pass. It does all the argument checks itself, so those entry points have none. The table is
// taken by array reference so that its length N is deduced.
template <size_t N>
int TwoImageDriver(const RowForm<TwoImageRow> (&forms)[N], const uint8_t* src0, int stride0,
                   const uint8_t* src1, int stride1, uint8_t* dst, int dst_stride, int width,
                   int height) {
  if (!src0 || !src1 || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // For a negative height the destination is flipped rather than the sources. Writing the rows in
  // reverse order gives the same picture as reading both sources in reverse, with one plane to
  // adjust instead of two.
  if (!detail::FlipPlanes(height, Plane(dst, dst_stride, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // All three images need contiguous rows before they can run as one.
  MergeContiguousRows(ARGBRowBytes(width), width, height, stride0, stride1, dst_stride);
  // The choice depends on the row width, so it must follow the merge, which can make the row much
  // longer.
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src0, src1, dst, width);
    src0 += stride0;
    src1 += stride1;
    dst += dst_stride;
  }
  return 0;
}

// In-place rows over a rectangle: row(data, extra..., width).
template <typename Fn, size_t N, typename... Extra>
void RunRect(const RowForm<Fn> (&forms)[N], const Rect& r, detail::Reach reach, Extra... extra) {
  // The reach is the value the call needs a form to cover; forms that declare a smaller limit are
  // passed over. Rows without such a limit pass Reach{0}.
  auto row = ChooseRowKernel(forms, r.width, reach);
  uint8_t* p = r.data;
  // The extra arguments go to each row unchanged, between the data pointer and the width, so
  // callers must list them in the order of the row's signature.
  for (int y = 0; y < r.height; ++y, p += r.stride) row(p, extra..., r.width);
}

// Source-to-destination ARGB rows with one parameter before the width: row(src, dst, p, w).
template <typename Fn, size_t N, typename Param>
int ParamDriver(const RowForm<Fn> (&forms)[N], const uint8_t* src, int src_stride, uint8_t* dst,
                int dst_stride, Param param, int width, int height,
                detail::Reach reach = detail::Reach{0}) {
  // Null pointers and sizes are not checked here: each caller does that first, and only the stride
  // refusal is left to this driver.
  if (!FlipSourceAndMerge(src, src_stride, dst_stride, width, height, ARGBRowBytes(width))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Uses the merged width together with the reach, so a parameter the fast forms cannot serve
  // falls back to the reference for the whole image.
  auto row = ChooseRowKernel(forms, width, reach);
  for (int y = 0; y < height; ++y) {
    row(src, dst, param, width);
    src += src_stride;
    dst += dst_stride;
  }
  return 0;
}

// Masks the x86 byte shuffles serve like the reference: every 16-byte group repeats the first
// pixel's entries (one pixel of `pixel_bytes`) moved by the pixel's offset, and each of those
// entries names a byte of that first pixel (a 16-bit sample whole for 8-byte pixels). Other
// masks take the reference, so every processor writes the same image.
bool PixelShuffle(const uint8_t* shuffler, int pixel_bytes) {
  // All 16 entries are read, so the mask must hold 16 bytes even though one pixel's entries would
  // describe the shuffle. Repeats within a pixel are accepted: 0,0,0,3 followed by 4,4,4,7 and so
  // on passes for 4-byte pixels.
  for (int j = 0; j < 16; ++j) {
    const int first = shuffler[j % pixel_bytes];
    // For the 4-byte mask 2,1,0,3,6,5,4,7..., j = 5 has first = shuffler[1] = 1 and must hold 1 +
    // 4 = 5, which it does. A second group that repeats 2,1,0,3 without the offset fails at j = 4.
    if (first >= pixel_bytes || shuffler[j] != first + (j - j % pixel_bytes)) return false;
    // The upper byte of a 16-bit sample must directly follow its lower byte, as in 4,5.
    if (pixel_bytes == 8 && (j & 1) && shuffler[j] != shuffler[j - 1] + 1) return false;
    // A pair must also start on an even byte: 1,2 is consecutive but would join halves of two
    // samples.
    if (pixel_bytes == 8 && !(j & 1) && (shuffler[j] & 1)) return false;
  }
  return true;
}

}  // namespace

extern "C" {

// Strides are in bytes, and a negative height writes the result upside down.
int ARGBMultiply(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                 int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                 int height) {
  return TwoImageDriver(detail::kARGBMultiplyRowForms, src_argb0, src_stride_argb0, src_argb1,
                        src_stride_argb1, dst_argb, dst_stride_argb, width, height);
}

int ARGBAdd(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
            int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return TwoImageDriver(detail::kARGBAddRowForms, src_argb0, src_stride_argb0, src_argb1,
                        src_stride_argb1, dst_argb, dst_stride_argb, width, height);
}

// The order of the sources matters here, unlike in a sum: src_argb0 is handed to the row first.
int ARGBSubtract(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                 int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                 int height) {
  return TwoImageDriver(detail::kARGBSubtractRowForms, src_argb0, src_stride_argb0, src_argb1,
                        src_stride_argb1, dst_argb, dst_stride_argb, width, height);
}

// Has its own loop because the gray row takes no parameter between the destination and the width,
// which ParamDriver would pass.
int ARGBGrayTo(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipSourceAndMerge(src_argb, src_stride_argb, dst_stride_argb, width, height,
                          ARGBRowBytes(width))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(detail::kARGBGrayRowForms, width);
  for (int y = 0; y < height; ++y) {
    row(src_argb, dst_argb, width);
    src_argb += src_stride_argb;
    dst_argb += dst_stride_argb;
  }
  return 0;
}

// Runs the same rows as ARGBGrayTo with source and destination equal, so every form in that table
// must work in place.
int ARGBGray(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width,
             int height) {
  Rect r;
  if (const TarvexError why =
          RectRefusal(dst_argb, dst_stride_argb, dst_x, dst_y, width, height, &r)) {
    return detail::Refuse(why);
  }
  // Selects by r.width, which may cover the whole rectangle after merging.
  auto row = ChooseRowKernel(detail::kARGBGrayRowForms, r.width);
  uint8_t* p = r.data;
  for (int y = 0; y < r.height; ++y, p += r.stride) row(p, p, r.width);
  return 0;
}

// The sepia row takes only the data and the width, so RunRect is called with no extra arguments.
int ARGBSepia(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width,
              int height) {
  Rect r;
  if (const TarvexError why =
          RectRefusal(dst_argb, dst_stride_argb, dst_x, dst_y, width, height, &r)) {
    return detail::Refuse(why);
  }
  RunRect(detail::kARGBSepiaRowForms, r, detail::Reach{0});
  return 0;
}

// Reads 16 signed weights. Their largest magnitude decides which forms may run, so the same image
// can take a different kernel when only the matrix changes.
int ARGBColorMatrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, const int8_t* matrix_argb, int width, int height) {
  if (!src_argb || !dst_argb || !matrix_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Forms whose byte products saturate in pairs declare the largest weight they serve: larger
  // weights take the reference, so every processor writes the same image.
  int largest_weight = 0;
  for (int i = 0; i < 16; ++i) {
    // The weight is promoted to int before it is negated, so -128 becomes 128 instead of
    // overflowing int8_t.
    const int weight = matrix_argb[i] < 0 ? -matrix_argb[i] : matrix_argb[i];
    if (weight > largest_weight) largest_weight = weight;
  }
  // The matrix pointer goes to the row as it is; only the kernel choice uses the largest weight.
  return ParamDriver(detail::kARGBColorMatrixRowForms, src_argb, src_stride_argb, dst_argb,
                     dst_stride_argb, matrix_argb, width, height, detail::Reach{largest_weight});
}

// Applies a 12-weight matrix in place through the same rows as ARGBColorMatrix, by building the
// 16-weight matrix they expect.
int RGBColorMatrix(uint8_t* dst_argb, int dst_stride_argb, const int8_t* matrix_rgb, int dst_x,
                   int dst_y, int width, int height) {
  if (!matrix_rgb) return detail::Refuse(kTarvexErrorNullPointer);
  Rect r;
  if (const TarvexError why =
          RectRefusal(dst_argb, dst_stride_argb, dst_x, dst_y, width, height, &r)) {
    return detail::Refuse(why);
  }
  // The last four weights are fixed here; the caller's 12 fill the entries before them. Integer
  // division truncates toward zero, so 127 becomes 63, -127 becomes -63 and -128 becomes -64.
  int8_t matrix[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64};
  // Halved weights lie within -64..64, where the x86 kernel is exact.
  for (int i = 0; i < 12; ++i) matrix[i] = static_cast<int8_t>(matrix_rgb[i] / 2);
  // No reach is computed, unlike in ARGBColorMatrix, because the halving already bounds the
  // weights.
  auto row = ChooseRowKernel(detail::kARGBColorMatrixRowForms, r.width);
  uint8_t* p = r.data;
  for (int y = 0; y < r.height; ++y, p += r.stride) row(p, p, matrix, r.width);
  return 0;
}

// The table is passed to each row as the extra argument and is only read through a const pointer.
int ARGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb, int dst_x,
                   int dst_y, int width, int height) {
  if (!table_argb) return detail::Refuse(kTarvexErrorNullPointer);
  Rect r;
  if (const TarvexError why =
          RectRefusal(dst_argb, dst_stride_argb, dst_x, dst_y, width, height, &r)) {
    return detail::Refuse(why);
  }
  RunRect(detail::kARGBColorTableRowForms, r, detail::Reach{0}, table_argb);
  return 0;
}

// Same path as ARGBColorTable, with a different table of row forms.
int RGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb, int dst_x,
                  int dst_y, int width, int height) {
  if (!table_argb) return detail::Refuse(kTarvexErrorNullPointer);
  Rect r;
  if (const TarvexError why =
          RectRefusal(dst_argb, dst_stride_argb, dst_x, dst_y, width, height, &r)) {
    return detail::Refuse(why);
  }
  RunRect(detail::kRGBColorTableRowForms, r, detail::Reach{0}, table_argb);
  return 0;
}

int ARGBQuantize(uint8_t* dst_argb, int dst_stride_argb, int scale, int interval_size,
                 int interval_offset, int dst_x, int dst_y, int width, int height) {
  // Checked before the rectangle, so a bad interval is reported even when the image pointer is
  // null too.
  if (interval_size < 1 || interval_size > 255) return detail::Refuse(kTarvexErrorValue);
  Rect r;
  if (const TarvexError why =
          RectRefusal(dst_argb, dst_stride_argb, dst_x, dst_y, width, height, &r)) {
    return detail::Refuse(why);
  }
  // The quantize forms multiply in 16 bits and saturate: they are used only where that gives
  // the reference's bytes, so every processor writes the same image.
  const bool in_range =
      scale >= 0 && scale < 65536 && interval_offset >= 0 &&
      interval_offset + interval_size * static_cast<int64_t>((255 * scale) >> 16) <= 255;
  // The scale is tested first, which keeps 255 * scale within an int. For scale 4096, (255 * 4096)
  // >> 16 is 15; with interval_size 16 and interval_offset 8 the largest result is 8 + 16 * 15 =
  // 248, so the fast forms may run. An offset of 16 gives 256, and the reference runs instead.
  RunRect(detail::kARGBQuantizeRowForms, r, detail::ReachOfCondition(in_range), scale,
          interval_size, interval_offset);
  return 0;
}

int ARGBShade(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
              int dst_stride_argb, int width, int height, uint32_t value) {
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Zero is refused as a value error, not treated as a request for a black image.
  if (value == 0) return detail::Refuse(kTarvexErrorValue);
  return ParamDriver(detail::kARGBShadeRowForms, src_argb, src_stride_argb, dst_argb,
                     dst_stride_argb, value, width, height);
}

int ARGBLumaColorTable(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                       int dst_stride_argb, const uint8_t* luma, int width, int height) {
  if (!src_argb || !dst_argb || !luma) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Uses the default reach: the luma table's contents play no part in choosing the form.
  return ParamDriver(detail::kARGBLumaColorTableRowForms, src_argb, src_stride_argb, dst_argb,
                     dst_stride_argb, luma, width, height);
}

int ARGBPolynomial(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                   int dst_stride_argb, const float* poly, int width, int height) {
  if (!src_argb || !dst_argb || !poly) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  return ParamDriver(detail::kARGBPolynomialRowForms, src_argb, src_stride_argb, dst_argb,
                     dst_stride_argb, poly, width, height);
}

// The mask must hold 16 entries, since PixelShuffle reads them all. An irregular mask is not an
// error: it only restricts the choice to the reference.
int ARGBShuffle(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                int dst_stride_argb, const uint8_t* shuffler, int width, int height) {
  if (!src_bgra || !dst_argb || !shuffler) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  return ParamDriver(detail::kARGBShuffleRowForms, src_bgra, src_stride_bgra, dst_argb,
                     dst_stride_argb, shuffler, width, height,
                     detail::ReachOfCondition(PixelShuffle(shuffler, 4)));
}

// Strides count 16-bit samples, not bytes, while the mask still names bytes.
int AR64Shuffle(const uint16_t* src_ar64, int src_stride_ar64, uint16_t* dst_ar64,
                int dst_stride_ar64, const uint8_t* shuffler, int width, int height) {
  if (!src_ar64 || !dst_ar64 || !shuffler) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // A row is 4 * width samples, so the ARGB byte formula gives the right length in this function's
  // stride unit. Merging comes before the width test below because it can raise the width past
  // that limit.
  if (!FlipSourceAndMerge(src_ar64, src_stride_ar64, dst_stride_ar64, width, height,
                          ARGBRowBytes(width))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The byte shuffles serve 8-byte pixels as pairs of 4-byte ones; rows too long for that
  // count, masks that split samples, and the reference choice take the 8-byte reference.
  const bool pairs_fit = width <= INT_MAX / 2 && PixelShuffle(shuffler, 8);
  // When the pairs do not fit, the width passed is a harmless 1, so 2 * width is never computed
  // where it would overflow, and the failed condition leads to the reference.
  auto row = ChooseRowKernel(detail::kARGBShuffleRowForms, pairs_fit ? 2 * width : 1,
                             detail::ReachOfCondition(pairs_fit));
  // A row of 10 pixels is 80 bytes: the byte shuffles see it as 20 pixels of 4 bytes, the
  // reference as 10 of 8.
  const int row_width = row == ARGBShuffleRow_C ? width : 2 * width;
  // Must follow the row_width line, which recognises the reference by the pointer replaced here.
  if (row == ARGBShuffleRow_C) row = AR64ShuffleRow_C;
  for (int y = 0; y < height; ++y) {
    row(reinterpret_cast<const uint8_t*>(src_ar64), reinterpret_cast<uint8_t*>(dst_ar64),
        shuffler, row_width);
    // The pointers are still uint16_t here, so the strides advance by samples; only the row call
    // sees bytes.
    src_ar64 += src_stride_ar64;
    dst_ar64 += dst_stride_ar64;
  }
  return 0;
}

// Defines a whole exported function around one constant mask. The mask is variadic because its 16
// entries are separated by commas. Checks, flipping and kernel choice are left to the shuffle
// function it calls.
#define TARVEX_FIXED_SHUFFLE(name, shuffle, T, ...)                                       \
  int name(const T* src, int src_stride, T* dst, int dst_stride, int width, int height) { \
    static const uint8_t kShuffler[16] = {__VA_ARGS__};                                   \
    return shuffle(src, src_stride, dst, dst_stride, kShuffler, width, height);           \
  }
// Reversing four bytes, or swapping bytes 0 and 2, undoes itself, so both directions of those
// pairs share a mask. The rotation 1,2,3,0 does not undo itself and cannot serve its opposite
// direction. The AR64 mask repeats every 8 entries and moves bytes in twos, which keeps samples
// whole; all these masks pass PixelShuffle.
TARVEX_FIXED_SHUFFLE(BGRAToARGB, ARGBShuffle, uint8_t, 3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15,
                     14, 13, 12)
TARVEX_FIXED_SHUFFLE(ARGBToBGRA, ARGBShuffle, uint8_t, 3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15,
                     14, 13, 12)
TARVEX_FIXED_SHUFFLE(ABGRToARGB, ARGBShuffle, uint8_t, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14,
                     13, 12, 15)
TARVEX_FIXED_SHUFFLE(ARGBToABGR, ARGBShuffle, uint8_t, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14,
                     13, 12, 15)
TARVEX_FIXED_SHUFFLE(RGBAToARGB, ARGBShuffle, uint8_t, 1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13,
                     14, 15, 12)
TARVEX_FIXED_SHUFFLE(AR64ToAB64, AR64Shuffle, uint16_t, 4, 5, 2, 3, 0, 1, 6, 7, 12, 13, 10, 11,
                     8, 9, 14, 15)
#undef TARVEX_FIXED_SHUFFLE

int InterpolatePlane(const uint8_t* src0, int src_stride0, const uint8_t* src1, int src_stride1,
                     uint8_t* dst, int dst_stride, int width, int height, int interpolation) {
  if (!src0 || !src1 || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Flips the destination, as TwoImageDriver does, so both sources keep their row order.
  if (!detail::FlipPlanes(height, Plane(dst, dst_stride, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The samples are single bytes, so the width is itself the row length compared with the strides.
  MergeContiguousRows(width, width, height, src_stride0, src_stride1, dst_stride);
  // The blend kernels take fractions 0..255: the second plane's full weight is a copy of it.
  int fraction = interpolation < 0 ? 0 : (interpolation > 256 ? 256 : interpolation);
  // Out-of-range values are clamped first: 300 becomes 256 and is served as a copy of src1, -5
  // becomes 0 and copies src0. Pointer and stride must be replaced together, or later rows would
  // be read from the wrong places.
  if (fraction == 256) {
    src0 = src1;
    src_stride0 = src_stride1;
    fraction = 0;
  }
  auto row = ChooseRowKernel(detail::kInterpolatePlaneRowForms, width);
  for (int y = 0; y < height; ++y) {
    // Unsigned, so planes far apart in a 32-bit address space do not overflow the difference.
    const ptrdiff_t distance =
        fraction == 0 ? 0
                      : static_cast<ptrdiff_t>(reinterpret_cast<uintptr_t>(src1) -
                                               reinterpret_cast<uintptr_t>(src0));
    // The row finds the second plane as an offset from src0. The offset is worked out for every
    // row because the two strides may differ; at fraction 0 it is 0, so src1 is not used for the
    // result.
    row(dst, src0, distance, width, fraction);
    src0 += src_stride0;
    src1 += src_stride1;
    dst += dst_stride;
  }
  return 0;
}

int ARGBInterpolate(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                    int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                    int height, int interpolation) {
  // The byte row of 4 * width must fit an int.
  if (width > INT_MAX / 4) return detail::Refuse(kTarvexErrorSize);
  // The data is blended as a plane of bytes, four per pixel. A width of zero or less is passed on
  // unmultiplied, so a very negative one cannot overflow and InterpolatePlane refuses it.
  return InterpolatePlane(src_argb0, src_stride_argb0, src_argb1, src_stride_argb1, dst_argb,
                          dst_stride_argb, width <= 0 ? width : 4 * width, height,
                          interpolation);
}

int I420Interpolate(const uint8_t* src0_y, int src0_stride_y, const uint8_t* src0_u,
                    int src0_stride_u, const uint8_t* src0_v, int src0_stride_v,
                    const uint8_t* src1_y, int src1_stride_y, const uint8_t* src1_u,
                    int src1_stride_u, const uint8_t* src1_v, int src1_stride_v, uint8_t* dst_y,
                    int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                    int dst_stride_v, int width, int height, int interpolation) {
  // All nine pointers are checked before any plane is written, so a missing chroma plane does not
  // leave a finished luma plane behind.
  if (!src0_y || !src0_u || !src0_v || !src1_y || !src1_u || !src1_v || !dst_y || !dst_u ||
      !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  const int chroma_width = detail::Subsampled(width, 1);
  // Keeps the sign of height: the negations below rely on it, and the chroma planes must flip
  // together with the luma plane.
  const int chroma_height = detail::ChromaHalf(height);
  // Tests all three destinations before the first write. InterpolatePlane would find a bad stride
  // too, but only after earlier planes had been changed.
  if (detail::FlipUnwalkable(height, Plane(dst_y, dst_stride_y, -height),
                             Plane(dst_u, dst_stride_u, -chroma_height),
                             Plane(dst_v, dst_stride_v, -chroma_height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The results of the three calls are dropped because their refusals were ruled out above. Each
  // call clamps the interpolation in the same way, so the planes get equal weights.
  InterpolatePlane(src0_y, src0_stride_y, src1_y, src1_stride_y, dst_y, dst_stride_y, width,
                   height, interpolation);
  InterpolatePlane(src0_u, src0_stride_u, src1_u, src1_stride_u, dst_u, dst_stride_u,
                   chroma_width, chroma_height, interpolation);
  InterpolatePlane(src0_v, src0_stride_v, src1_v, src1_stride_v, dst_v, dst_stride_v,
                   chroma_width, chroma_height, interpolation);
  return 0;
}

// Takes strides in bytes although both planes hold 16-bit samples, unlike AR64Shuffle.
int HalfFloatPlane(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y, int dst_stride_y,
                   float scale, int width, int height) {
  if (!src_y || !dst_y) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Byte strides, rounded down to whole samples.
  src_stride_y = (src_stride_y & ~1) / 2;
  // Clearing the low bit first makes the division exact, also for negative strides: 1281 becomes
  // 1280 and then 640, -1281 becomes -1282 and then -641.
  dst_stride_y = (dst_stride_y & ~1) / 2;
  // Must follow the stride conversion, since the row length passed here is the width in samples.
  if (!FlipSourceAndMerge(src_y, src_stride_y, dst_stride_y, width, height, width)) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(detail::kHalfFloatRowForms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y, dst_y, scale, width);
    src_y += src_stride_y;
    dst_y += dst_stride_y;
  }
  return 0;
}

// Converts one run of count samples, with no strides and no flipping, so a negative count is
// refused rather than given a meaning.
int ByteToFloat(const uint8_t* src_y, float* dst_y, float scale, int count) {
  if (!src_y || !dst_y) return detail::Refuse(kTarvexErrorNullPointer);
  if (count <= 0) return detail::Refuse(kTarvexErrorSize);
  // Each byte is converted to float before scaling, so nothing is rounded to an integer or
  // clamped: 200 with a scale of 0.5 gives 100.0.
  for (int i = 0; i < count; ++i) dst_y[i] = scale * static_cast<float>(src_y[i]);
  return 0;
}

}  // extern "C"
}  // namespace tarvex
