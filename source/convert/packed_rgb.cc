// Packed RGB conversion drivers: flip, merge contiguous rows, choose the row kernel, row loop.
#include "tarvex/packed_rgb.h"

#include <stddef.h>
#include <stdint.h>

#include "convert/packed_rgb_forms.h"
#include "convert/packed_rows_driver.h"

namespace tarvex {

using detail::ConvertRows;

extern "C" {

// The 3 and 4 are the source and destination elements per pixel, and they have to agree with what
// the kernels in the table read and write. At width 640 a row is 1920 bytes in and 2560 out; rows
// are contiguous only if the strides equal those sizes. The result of ConvertRows is returned
// unchanged.
int RGB24ToARGB(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_argb,
                int dst_stride_argb, int width, int height) {
  return ConvertRows(src_rgb24, src_stride_rgb24, dst_argb, dst_stride_argb, width, height, 3, 4,
                     detail::kRGB24ToARGBRowForms);
}

// Same sizes as RGB24ToARGB; the channel order is settled by the table alone, so a wrong table
// would swap colours without any size being wrong.
int RAWToARGB(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_argb, int dst_stride_argb,
              int width, int height) {
  return ConvertRows(src_raw, src_stride_raw, dst_argb, dst_stride_argb, width, height, 3, 4,
                     detail::kRAWToARGBRowForms);
}

// The destination is still 4 bytes a pixel, and the table decides where alpha goes.
int RAWToRGBA(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgba, int dst_stride_rgba,
              int width, int height) {
  return ConvertRows(src_raw, src_stride_raw, dst_rgba, dst_stride_rgba, width, height, 3, 4,
                     detail::kRAWToRGBARowForms);
}

// Neither side has alpha, so both sizes are 3.
int RAWToRGB24(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgb24, int dst_stride_rgb24,
               int width, int height) {
  return ConvertRows(src_raw, src_stride_raw, dst_rgb24, dst_stride_rgb24, width, height, 3, 3,
                     detail::kRAWToRGB24RowForms);
}

// A source pixel is one 16-bit value, counted here as 2 bytes because the pointer is to bytes.
// Width 5 reads 10 bytes and writes 20.
int RGB565ToARGB(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_argb,
                 int dst_stride_argb, int width, int height) {
  return ConvertRows(src_rgb565, src_stride_rgb565, dst_argb, dst_stride_argb, width, height, 2, 4,
                     detail::kRGB565ToARGBRowForms);
}

// Same sizes as RGB565; how the 16 bits are split is left to the kernels.
int ARGB1555ToARGB(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  return ConvertRows(src_argb1555, src_stride_argb1555, dst_argb, dst_stride_argb, width, height, 2,
                     4, detail::kARGB1555ToARGBRowForms);
}

// Again 2 bytes in and 4 out, with a table of its own.
int ARGB4444ToARGB(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  return ConvertRows(src_argb4444, src_stride_argb4444, dst_argb, dst_stride_argb, width, height, 2,
                     4, detail::kARGB4444ToARGBRowForms);
}

// Both pixels fill 32 bits, so a row keeps its size though the bit layout changes.
int AR30ToARGB(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return ConvertRows(src_ar30, src_stride_ar30, dst_argb, dst_stride_argb, width, height, 4, 4,
                     detail::kAR30ToARGBRowForms);
}

int AR30ToABGR(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_abgr, int dst_stride_abgr,
               int width, int height) {
  return ConvertRows(src_ar30, src_stride_ar30, dst_abgr, dst_stride_abgr, width, height, 4, 4,
                     detail::kAR30ToABGRRowForms);
}

// Both formats pack a pixel into 32 bits, so the sizes are 4 and 4 here too.
int AR30ToAB30(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_ab30, int dst_stride_ab30,
               int width, int height) {
  return ConvertRows(src_ar30, src_stride_ar30, dst_ab30, dst_stride_ab30, width, height, 4, 4,
                     detail::kAR30ToAB30RowForms);
}

// The source pointer is to uint16_t, so this first 4 counts 16-bit elements, which make 8 bytes a
// pixel. The destination's 4 counts bytes.
int AR64ToARGB(const uint16_t* src_ar64, int src_stride_ar64, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  return ConvertRows(src_ar64, src_stride_ar64, dst_argb, dst_stride_argb, width, height, 4, 4,
                     detail::kAR64ToARGBRowForms);
}

// Sized like AR64ToARGB, four 16-bit elements in and 4 bytes out; only the table differs.
int AB64ToARGB(const uint16_t* src_ab64, int src_stride_ab64, uint8_t* dst_argb,
               int dst_stride_argb, int width, int height) {
  return ConvertRows(src_ab64, src_stride_ab64, dst_argb, dst_stride_argb, width, height, 4, 4,
                     detail::kAB64ToARGBRowForms);
}

}  // extern "C"
}  // namespace tarvex
