// Packed RGB and packed 4:2:2 YUV to I420, J420 and J400 drivers.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "convert/packed_rgb_forms.h"
#include "convert/packed_rows_driver.h"
#include "convert/rgb_to_yuv_forms.h"
#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "tarvex/to_yuv.h"

namespace tarvex {
namespace {

using detail::AlignedBuffer;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::RowForm;
using detail::UVRowFn;
using detail::YRowFn;

// Why a call is refused; kTarvexOk (false) when it is not.
TarvexError Refused(const uint8_t* src, const uint8_t* y, const uint8_t* u, const uint8_t* v,
                    int width, int height) {
  // Pointers are tested before sizes, so a call with a null pointer and a zero width reports the
  // null pointer.
  if (!src || !y || !u || !v) return kTarvexErrorNullPointer;
  // A negative height passes, since it asks for a flipped source; 0 and INT_MIN do not. INT_MIN
  // has to stop here because the drivers go on to compute -height, which an int cannot hold for
  // that value.
  if (width <= 0 || BadHeight(height)) return kTarvexErrorSize;
  return kTarvexOk;
}

// Sources read in place (four-byte orders, packed 4:2:2): as ARGBToI420.
template <size_t NY, size_t NUV>
int InPlace(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
            int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height,
            const RowForm<YRowFn> (&luma_forms)[NY], const RowForm<UVRowFn> (&chroma_forms)[NUV]) {
  // This has to come before the flip below, which negates the height and works on the source
  // pointer.
  if (const TarvexError why = Refused(src, dst_y, dst_u, dst_v, width, height)) {
    return detail::Refuse(why);
  }
  // The third argument is the row count when height is negative: -480 describes a plane of 480
  // rows. The loop below needs a positive height, and src_stride may be negative from here on.
  if (!detail::FlipPlanes(height, detail::Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Width is the same for every row, so one choice of kernel serves the whole image. Rows are not
  // merged as in ConvertRows, because each chroma row is made from two separate source rows.
  const YRowFn luma = ChooseRowKernel(luma_forms, width);
  const UVRowFn chroma = ChooseRowKernel(chroma_forms, width);
  // Stopping at height - 1 keeps src + src_stride inside the image. A height of 5 runs for y = 0
  // and 2 and leaves row 4 to the tail; a height of 1 skips the loop.
  for (int y = 0; y < height - 1; y += 2) {
    chroma(src, src_stride, dst_u, dst_v, width);
    luma(src, dst_y, width);
    luma(src + src_stride, dst_y + dst_stride_y, width);
    // The cast comes before the doubling, so a stride of 1,500,000,000 steps by 3,000,000,000
    // instead of overflowing an int.
    src += static_cast<ptrdiff_t>(src_stride) * 2;
    dst_y += static_cast<ptrdiff_t>(dst_stride_y) * 2;
    // Chroma moves one row for each two luma rows, so 5 luma rows need 3 rows in each chroma
    // plane.
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  // The last row has no partner. A stride of 0 makes the chroma kernel take the same row twice and
  // read nothing past the image.
  if (height & 1) {
    chroma(src, 0, dst_u, dst_v, width);
    luma(src, dst_y, width);
  }
  return 0;
}

// Sources unpacked to ARGB first: two scratch rows of 4 x width bytes rounded up to 32, in one
// block aligned to 64. A row the chroma kernel's int stride cannot span, or a block that cannot
// be allocated, refuses the call before anything is written.
template <size_t NP, size_t NY, size_t NUV>
int TwoStage(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
             int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height,
             const RowForm<detail::PackedRowFn> (&unpack_forms)[NP],
             const RowForm<YRowFn> (&luma_forms)[NY], const RowForm<UVRowFn> (&chroma_forms)[NUV]) {
  if (const TarvexError why = Refused(src, dst_y, dst_u, dst_v, width, height)) {
    return detail::Refuse(why);
  }
  // Width 10 needs 40 bytes: 40 + 31 = 71, and clearing the low five bits gives 64. Width 8 stays
  // at 32. The sum is done in 64 bits because 4 x width can exceed an int.
  const uint64_t row_bytes = (4 * static_cast<uint64_t>(width) + 31) & ~uint64_t{31};
  // Evaluated after the INT_MAX test, the second test can only fire where size_t is 32 bits wide.
  if (row_bytes > INT_MAX || 2 * row_bytes > SIZE_MAX - 64) return detail::Refuse(kTarvexErrorSize);
  if (!detail::FlipPlanes(height, detail::Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const detail::PackedRowFn unpack = ChooseRowKernel(unpack_forms, width);
  const YRowFn luma = ChooseRowKernel(luma_forms, width);
  const UVRowFn chroma = ChooseRowKernel(chroma_forms, width);
  // One pair of rows is reused for the whole image, so the memory needed depends on width and not
  // on height.
  AlignedBuffer scratch(static_cast<size_t>(2 * row_bytes));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  // The INT_MAX test above keeps this cast from losing bits.
  const int row = static_cast<int>(row_bytes);
  uint8_t* row0 = scratch.get<uint8_t>();
  // The second row starts exactly one stride after the first, which is how the chroma kernel,
  // given row0 and row, finds it.
  uint8_t* row1 = row0 + row;
  for (int y = 0; y < height - 1; y += 2) {
    // Both rows must be unpacked before the chroma call, which reads the pair.
    unpack(src, row0, width);
    unpack(src + src_stride, row1, width);
    chroma(row0, row, dst_u, dst_v, width);
    luma(row0, dst_y, width);
    luma(row1, dst_y + dst_stride_y, width);
    src += static_cast<ptrdiff_t>(src_stride) * 2;
    dst_y += static_cast<ptrdiff_t>(dst_stride_y) * 2;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  if (height & 1) {
    // Only row0 is refilled here. row1 still holds an earlier pair, or nothing yet when height is
    // 1, so the chroma stride must be 0.
    unpack(src, row0, width);
    chroma(row0, 0, dst_u, dst_v, width);
    luma(row0, dst_y, width);
  }
  return 0;
}

}  // namespace

extern "C" {

// The trailing arguments are the kernel tables in the order of the driver's parameters: luma and
// chroma for InPlace, with the unpack table ahead of them for TwoStage. The table sizes are
// deduced from the arrays.
#define TARVEX_TO_I420(name, driver, ...)                                                         \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,  \
           int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height) {           \
    return driver(src, src_stride, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, \
                  width, height, __VA_ARGS__);                                                    \
  }

// Each converter pairs a luma table with the chroma table of the same family: the J420 names take
// the YJ and UVJ tables together, the I420 names the Y and UV ones.
TARVEX_TO_I420(BGRAToI420, InPlace, detail::kBGRAToYRowForms, detail::kBGRAToUVRowForms)
TARVEX_TO_I420(ABGRToI420, InPlace, detail::kABGRToYRowForms, detail::kABGRToUVRowForms)
TARVEX_TO_I420(RGBAToI420, InPlace, detail::kRGBAToYRowForms, detail::kRGBAToUVRowForms)
TARVEX_TO_I420(YUY2ToI420, InPlace, detail::kYUY2ToYRowForms, detail::kYUY2ToUVRowForms)
TARVEX_TO_I420(UYVYToI420, InPlace, detail::kUYVYToYRowForms, detail::kUYVYToUVRowForms)
TARVEX_TO_I420(RGB24ToI420, TwoStage, detail::kRGB24ToARGBRowForms, detail::kARGBToYRowForms,
               detail::kARGBToUVRowForms)
TARVEX_TO_I420(RAWToI420, TwoStage, detail::kRAWToARGBRowForms, detail::kARGBToYRowForms,
               detail::kARGBToUVRowForms)
TARVEX_TO_I420(RGB565ToI420, TwoStage, detail::kRGB565ToARGBRowForms, detail::kARGBToYRowForms,
               detail::kARGBToUVRowForms)
TARVEX_TO_I420(ARGB1555ToI420, TwoStage, detail::kARGB1555ToARGBRowForms, detail::kARGBToYRowForms,
               detail::kARGBToUVRowForms)
TARVEX_TO_I420(ARGB4444ToI420, TwoStage, detail::kARGB4444ToARGBRowForms, detail::kARGBToYRowForms,
               detail::kARGBToUVRowForms)
TARVEX_TO_I420(RGB24ToJ420, TwoStage, detail::kRGB24ToARGBRowForms, detail::kARGBToYJRowForms,
               detail::kARGBToUVJRowForms)
TARVEX_TO_I420(RAWToJ420, TwoStage, detail::kRAWToARGBRowForms, detail::kARGBToYJRowForms,
               detail::kARGBToUVJRowForms)

#undef TARVEX_TO_I420

int RGB24ToJ400(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_yj, int dst_stride_yj,
                int width, int height) {
  // Three source bytes and one destination byte a pixel. At width 640, strides of 1920 and 640 are
  // packed, so ConvertRows may treat the rows as one run.
  return detail::ConvertRows(src_rgb24, src_stride_rgb24, dst_yj, dst_stride_yj, width, height, 3,
                             1, detail::kRGB24ToYJRowForms);
}

// Differs from RGB24ToJ400 only in its table, whose kernels read R, G, B instead of B, G, R.
int RAWToJ400(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_yj, int dst_stride_yj,
              int width, int height) {
  return detail::ConvertRows(src_raw, src_stride_raw, dst_yj, dst_stride_yj, width, height, 3, 1,
                             detail::kRAWToYJRowForms);
}

}  // extern "C"
}  // namespace tarvex
