// Packed RGB conversion drivers: flip, merge contiguous rows, choose the row kernel, row loop.
#include "tarvex/packed_rgb.h"

#include <stddef.h>
#include <stdint.h>

#include <limits.h>

#include "convert/packed_rgb_forms.h"
#include "convert/packed_rows_driver.h"
#include "core/image.h"
#include "core/last_error.h"

namespace tarvex {

using detail::ConvertRows;

namespace {

// The packing drivers from ARGB: refused (nothing written) for a null plane, width <= 0, a
// height of 0 or INT_MIN, or rows whose bytes (source 4 a pixel, destination `dst_bytes`)
// pass INT_MAX; then rows as every packed conversion runs them.
template <typename D, typename Fn, size_t N>
int PackFromARGB(const uint8_t* src_argb, int src_stride_argb, D* dst, int dst_stride,
                 int width, int height, int dst_bytes, const detail::RowForm<Fn> (&forms)[N]) {
  // Pointers are tested before sizes, so a call with both a null plane and a bad width reports the
  // null pointer.
  if (!src_argb || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  // The wider side sets the width limit. RGB24 output has 3 bytes, so the 4-byte source decides;
  // AR64 output has 8, so the destination does.
  const int widest = dst_bytes > 4 ? dst_bytes : 4;
  // Dividing INT_MAX avoids the overflow that width * widest could cause. The limit is 536870911
  // pixels when widest is 4 and 268435455 when it is 8.
  if (width <= 0 || detail::BadHeight(height) || width > INT_MAX / widest) {
    return detail::Refuse(kTarvexErrorSize);
  }
  // The 16-bit destinations count their stride in samples; ConvertRows walks bytes.
  const int64_t stride_bytes = static_cast<int64_t>(dst_stride) * static_cast<int>(sizeof(D));
  // The product above is signed 64-bit, so a negative stride stays negative and a large one does
  // not wrap before this test. A stride of 1200000000 16-bit samples is 2400000000 bytes and is
  // refused; for 8-bit destinations the test cannot fail.
  if (stride_bytes < INT_MIN || stride_bytes > INT_MAX) return detail::Refuse(kTarvexErrorStride);
  // Must follow the size check, because -height would overflow for INT_MIN. The row loop counts y
  // up to height, so it relies on a negative height having been made positive here, with the
  // source set to be read from the other end.
  if (!detail::FlipPlanes(height, detail::Plane(src_argb, src_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Stepping through a byte pointer lets one loop serve 8-bit and 16-bit destinations; the pointer
  // is cast back to D for each row call.
  auto* out = reinterpret_cast<uint8_t*>(dst);
  int out_stride = static_cast<int>(stride_bytes);
  // Rows can be joined only if neither side has a gap. The destination is tested first, so the
  // merge, which may change width and height, is not tried when the output has padding. For
  // 640x480 to RGB24 with strides 2560 and 1920, the whole image can run as one row of 307200
  // pixels.
  if (out_stride == static_cast<int64_t>(width) * dst_bytes &&
      detail::MergeContiguousRows(static_cast<int64_t>(width) * 4, width, height,
                                  src_stride_argb)) {
    // After a merge a single row is left, so no step to a next output row is needed.
    out_stride = 0;
  }
  // The choice depends on the width, so it has to come after the merge: a kernel picked for 640
  // pixels might not be the one for 307200.
  const Fn row = detail::ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src_argb, reinterpret_cast<D*>(out), width);
    src_argb += src_stride_argb;
    out += out_stride;
  }
  return 0;
}

}  // namespace

extern "C" {

int RGB24ToARGB(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_argb,
                int dst_stride_argb, int width, int height) {
  // The trailing 3 and 4 are the source and destination bytes per pixel, and they have to agree
  // with the PixelRow sizes in the table passed after them.
  return ConvertRows(src_rgb24, src_stride_rgb24, dst_argb, dst_stride_argb, width, height, 3, 4,
                     detail::kRGB24ToARGBRowForms);
}

int RAWToARGB(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_argb, int dst_stride_argb,
              int width, int height) {
  // Sizes and kernel type are the same as for RGB24ToARGB, so the table alone sets the byte order.
  // Passing the other table would still compile and would give different colours.
  return ConvertRows(src_raw, src_stride_raw, dst_argb, dst_stride_argb, width, height, 3, 4,
                     detail::kRAWToARGBRowForms);
}

int RAWToRGBA(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgba, int dst_stride_rgba,
              int width, int height) {
  return ConvertRows(src_raw, src_stride_raw, dst_rgba, dst_stride_rgba, width, height, 3, 4,
                     detail::kRAWToRGBARowForms);
}

int RAWToRGB24(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgb24, int dst_stride_rgb24,
               int width, int height) {
  // Both sides use 3 bytes per pixel: a tight row of 640 pixels is 1920 bytes in and 1920 bytes
  // out.
  return ConvertRows(src_raw, src_stride_raw, dst_rgb24, dst_stride_rgb24, width, height, 3, 3,
                     detail::kRAWToRGB24RowForms);
}

int RGB565ToARGB(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_argb,
                 int dst_stride_argb, int width, int height) {
  // The source is a byte pointer although a pixel is a 16-bit unit, so its stride counts bytes:
  // 1280 for a tight row of 640 pixels.
  return ConvertRows(src_rgb565, src_stride_rgb565, dst_argb, dst_stride_argb, width, height, 2, 4,
                     detail::kRGB565ToARGBRowForms);
}

int ARGB1555ToARGB(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  return ConvertRows(src_argb1555, src_stride_argb1555, dst_argb, dst_stride_argb, width, height, 2,
                     4, detail::kARGB1555ToARGBRowForms);
}

int ARGB4444ToARGB(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  return ConvertRows(src_argb4444, src_stride_argb4444, dst_argb, dst_stride_argb, width, height, 2,
                     4, detail::kARGB4444ToARGBRowForms);
}

int AR30ToARGB(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  // The table has no x86 kernel, so x86 builds run the reference row at every width.
  return ConvertRows(src_ar30, src_stride_ar30, dst_argb, dst_stride_argb, width, height, 4, 4,
                     detail::kAR30ToARGBRowForms);
}

int AR30ToABGR(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_abgr, int dst_stride_abgr,
               int width, int height) {
  return ConvertRows(src_ar30, src_stride_ar30, dst_abgr, dst_stride_abgr, width, height, 4, 4,
                     detail::kAR30ToABGRRowForms);
}

int AR30ToAB30(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_ab30, int dst_stride_ab30,
               int width, int height) {
  return ConvertRows(src_ar30, src_stride_ar30, dst_ab30, dst_stride_ab30, width, height, 4, 4,
                     detail::kAR30ToAB30RowForms);
}

int AR64ToARGB(const uint16_t* src_ar64, int src_stride_ar64, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  // The uint16_t source pointer requires a table of From64RowFn kernels; the byte-to-byte tables
  // would not match its type.
  return ConvertRows(src_ar64, src_stride_ar64, dst_argb, dst_stride_argb, width, height, 4, 4,
                     detail::kAR64ToARGBRowForms);
}

int AB64ToARGB(const uint16_t* src_ab64, int src_stride_ab64, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  return ConvertRows(src_ab64, src_stride_ab64, dst_argb, dst_stride_argb, width, height, 4, 4,
                     detail::kAB64ToARGBRowForms);
}

int ARGBToRGB24(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb24,
                int dst_stride_rgb24, int width, int height) {
  // A 3-byte pixel leaves no slot for alpha, so the source's fourth byte is dropped.
  return PackFromARGB(src_argb, src_stride_argb, dst_rgb24, dst_stride_rgb24, width, height, 3,
                      detail::kARGBToRGB24RowForms);
}

int ARGBToRAW(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_raw, int dst_stride_raw,
              int width, int height) {
  return PackFromARGB(src_argb, src_stride_argb, dst_raw, dst_stride_raw, width, height, 3,
                      detail::kARGBToRAWRowForms);
}

int ARGBToRGB565(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                 int dst_stride_rgb565, int width, int height) {
  // D is uint8_t here, so the stride is in bytes even though each output pixel is a 16-bit unit.
  return PackFromARGB(src_argb, src_stride_argb, dst_rgb565, dst_stride_rgb565, width, height, 2,
                      detail::kARGBToRGB565RowForms);
}

int ARGBToARGB1555(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb1555,
                   int dst_stride_argb1555, int width, int height) {
  return PackFromARGB(src_argb, src_stride_argb, dst_argb1555, dst_stride_argb1555, width, height,
                      2, detail::kARGBToARGB1555RowForms);
}

int ARGBToARGB4444(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb4444,
                   int dst_stride_argb4444, int width, int height) {
  return PackFromARGB(src_argb, src_stride_argb, dst_argb4444, dst_stride_argb4444, width, height,
                      2, detail::kARGBToARGB4444RowForms);
}

int ARGBToAR30(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_ar30,
               int dst_stride_ar30, int width, int height) {
  // Source and destination pixels are both 4 bytes, so a tight stride is the same number on both
  // sides.
  return PackFromARGB(src_argb, src_stride_argb, dst_ar30, dst_stride_ar30, width, height, 4,
                      detail::kARGBToAR30RowForms);
}

// AB30 holds red where AR30 holds blue: the ABGR-to-AR30 row, which takes its low 10 bits from
// byte 2, packs ARGB bytes into AB30.
int ARGBToAB30(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_ab30,
               int dst_stride_ab30, int width, int height) {
  return PackFromARGB(src_argb, src_stride_argb, dst_ab30, dst_stride_ab30, width, height, 4,
                      detail::kABGRToAR30RowForms);
}

int ARGBToAR64(const uint8_t* src_argb, int src_stride_argb, uint16_t* dst_ar64,
               int dst_stride_ar64, int width, int height) {
  // D is uint16_t, so the caller's stride is in samples: a tight 640-pixel row is 2560 samples,
  // which PackFromARGB turns into 5120 bytes, equal to 640 * 8.
  return PackFromARGB(src_argb, src_stride_argb, dst_ar64, dst_stride_ar64, width, height, 8,
                      detail::kARGBToAR64RowForms);
}

int ARGBToAB64(const uint8_t* src_argb, int src_stride_argb, uint16_t* dst_ab64,
               int dst_stride_ab64, int width, int height) {
  // Shares the sample-based stride and the 8-byte pixel of ARGBToAR64; the kernel table is what
  // changes the channel order.
  return PackFromARGB(src_argb, src_stride_argb, dst_ab64, dst_stride_ab64, width, height, 8,
                      detail::kARGBToAB64RowForms);
}

}  // extern "C"
}  // namespace tarvex
