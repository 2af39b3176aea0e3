// 10-bit, 12-bit and P-format YUV to ARGB and AR30 drivers and their named-matrix wrappers.
#include <stddef.h>
#include <stdint.h>

#include "convert/to_rgb_16_forms.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "tarvex/to_rgb.h"

namespace tarvex {

using detail::BadHeight;
using detail::ChooseRowKernel;

namespace {

using M = const YuvMatrixConstants*;

// Y, U and V planes of 16-bit samples (strides in samples) to 4-byte pixels. Chroma advances
// after every row, or after every odd row for 4:2:0; a negative height walks the destination
// bottom-up. No row merging: the rows are few and long enough as they are.
template <size_t N>
int Planar16ToRGB(const detail::RowForm<detail::Planar16ToRGBRowFn> (&forms)[N],
                  bool vertical_half, const uint16_t* src_y, int src_stride_y,
                  const uint16_t* src_u, int src_stride_u, const uint16_t* src_v,
                  int src_stride_v, uint8_t* dst, int dst_stride, M matrix, int width,
                  int height) {
  // Null pointers are tested before the sizes, so a call with both faults reports
  // kTarvexErrorNullPointer. Each refusal returns ahead of the row loop, so a refused call
  // converts no row.
  if (!src_y || !src_u || !src_v || !dst || !matrix) return detail::Refuse(kTarvexErrorNullPointer);
  // A zero or negative width is refused here, so kernel choice and the row calls below work with
  // at least one pixel. Unlike width, height may carry a sign, which asks for a bottom-up
  // destination.
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Only the destination is listed, so the sources are read top-down whatever the sign of height.
  // For a height of -4 the plane is described with 4 rows, and the loop below then needs a
  // positive height and a dst_stride that steps in the chosen direction.
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Chosen once, since width is the same for each row; the loop then pays only for an indirect
  // call.
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y, src_u, src_v, dst, matrix, width);
    // Source strides count 16-bit samples while dst_stride counts bytes, because dst is a uint8_t
    // pointer. A tightly packed 1920-pixel row therefore has a luma stride of 1920 but a
    // destination stride of 7680.
    src_y += src_stride_y;
    dst += dst_stride;
    // For 4:2:0, rows 0 and 1 share chroma row 0, and rows 2 and 3 share row 1. With an odd height
    // of 5, row 4 reads chroma row 2, so each chroma plane must hold 3 rows, the height halved and
    // rounded up.
    if (!vertical_half || (y & 1)) {
      src_u += src_stride_u;
      src_v += src_stride_v;
    }
  }
  return 0;
}

// Y and one interleaved (U, V) plane of 16-bit samples to 4-byte pixels.
template <size_t N>
int Biplanar16ToRGB(const detail::RowForm<detail::Biplanar16ToRGBRowFn> (&forms)[N],
                    bool vertical_half, const uint16_t* src_y, int src_stride_y,
                    const uint16_t* src_uv, int src_stride_uv, uint8_t* dst, int dst_stride,
                    M matrix, int width, int height) {
  // The checks keep the order used by the planar driver, so equal faults give equal error codes in
  // both.
  if (!src_y || !src_uv || !dst || !matrix) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // This must precede the loop, which relies on the adjusted dst, dst_stride and height.
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y, src_uv, dst, matrix, width);
    src_y += src_stride_y;
    dst += dst_stride;
    // One step moves U and V together, so src_stride_uv counts both samples of each pair: 960
    // packed pairs make a stride of 1920. The odd-row rule is the planar one.
    if (!vertical_half || (y & 1)) src_uv += src_stride_uv;
  }
  return 0;
}

}  // namespace

extern "C" {

// The table is given as a bare name because the macro puts detail:: in front of it. The matrix
// pointer is passed on unchecked, and the driver refuses it when null.
#define TARVEX_PLANAR16_MATRIX(name, forms, vertical_half)                                    \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,  \
           const uint16_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride,             \
           M yuvconstants, int width, int height) {                                           \
    return Planar16ToRGB(detail::forms, vertical_half, src_y, src_stride_y, src_u,            \
                         src_stride_u, src_v, src_stride_v, dst, dst_stride, yuvconstants,    \
                         width, height);                                                      \
  }
// I010 borrows the I210 table because both halve chroma across the row; only the vertical_half
// flag tells them apart. With false, I010 would step chroma after every luma row and run past the
// end of its half-height planes.
TARVEX_PLANAR16_MATRIX(I010ToARGBMatrix, kI210ToARGBRowForms, true)
TARVEX_PLANAR16_MATRIX(I012ToARGBMatrix, kI212ToARGBRowForms, true)
TARVEX_PLANAR16_MATRIX(I210ToARGBMatrix, kI210ToARGBRowForms, false)
TARVEX_PLANAR16_MATRIX(I410ToARGBMatrix, kI410ToARGBRowForms, false)
TARVEX_PLANAR16_MATRIX(I010ToAR30Matrix, kI210ToAR30RowForms, true)
TARVEX_PLANAR16_MATRIX(I012ToAR30Matrix, kI212ToAR30RowForms, true)
TARVEX_PLANAR16_MATRIX(I210ToAR30Matrix, kI210ToAR30RowForms, false)
TARVEX_PLANAR16_MATRIX(I410ToAR30Matrix, kI410ToAR30RowForms, false)
#undef TARVEX_PLANAR16_MATRIX

#define TARVEX_BIPLANAR16_MATRIX(name, forms, vertical_half)                                  \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv, int src_stride_uv, \
           uint8_t* dst, int dst_stride, M yuvconstants, int width, int height) {             \
    return Biplanar16ToRGB(detail::forms, vertical_half, src_y, src_stride_y, src_uv,         \
                           src_stride_uv, dst, dst_stride, yuvconstants, width, height);      \
  }
TARVEX_BIPLANAR16_MATRIX(P010ToARGBMatrix, kP210ToARGBRowForms, true)
TARVEX_BIPLANAR16_MATRIX(P210ToARGBMatrix, kP210ToARGBRowForms, false)
TARVEX_BIPLANAR16_MATRIX(P010ToAR30Matrix, kP210ToAR30RowForms, true)
TARVEX_BIPLANAR16_MATRIX(P210ToAR30Matrix, kP210ToAR30RowForms, false)
#undef TARVEX_BIPLANAR16_MATRIX

// Named-matrix wrappers: `out` is ARGB or AR30 with the kYuv table and chroma in order, `twin`
// the ABGR or AB30 form with the kYvu table and the U and V planes exchanged.
#define TARVEX_PLANAR16_WRAPPERS(prefix, layout, out, twin, table)                            \
  int prefix##layout##To##out(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,  \
                              int src_stride_u, const uint16_t* src_v, int src_stride_v,       \
                              uint8_t* dst, int dst_stride, int width, int height) {           \
    return I##layout##To##out##Matrix(src_y, src_stride_y, src_u, src_stride_u, src_v,         \
                                      src_stride_v, dst, dst_stride, &kYuv##table, width,      \
                                      height);                                                 \
  }                                                                                            \
  int prefix##layout##To##twin(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, \
                               int src_stride_u, const uint16_t* src_v, int src_stride_v,      \
                               uint8_t* dst, int dst_stride, int width, int height) {          \
    return I##layout##To##out##Matrix(src_y, src_stride_y, src_v, src_stride_v, src_u,         \
                                      src_stride_u, dst, dst_stride, &kYvu##table, width,      \
                                      height);                                                 \
  }
TARVEX_PLANAR16_WRAPPERS(I, 010, ARGB, ABGR, I601Constants)
TARVEX_PLANAR16_WRAPPERS(H, 010, ARGB, ABGR, H709Constants)
TARVEX_PLANAR16_WRAPPERS(U, 010, ARGB, ABGR, 2020Constants)
TARVEX_PLANAR16_WRAPPERS(I, 210, ARGB, ABGR, I601Constants)
TARVEX_PLANAR16_WRAPPERS(H, 210, ARGB, ABGR, H709Constants)
TARVEX_PLANAR16_WRAPPERS(U, 210, ARGB, ABGR, 2020Constants)
TARVEX_PLANAR16_WRAPPERS(I, 010, AR30, AB30, I601Constants)
TARVEX_PLANAR16_WRAPPERS(H, 010, AR30, AB30, H709Constants)
TARVEX_PLANAR16_WRAPPERS(U, 010, AR30, AB30, 2020Constants)
TARVEX_PLANAR16_WRAPPERS(I, 210, AR30, AB30, I601Constants)
TARVEX_PLANAR16_WRAPPERS(H, 210, AR30, AB30, H709Constants)
TARVEX_PLANAR16_WRAPPERS(U, 210, AR30, AB30, 2020Constants)
#undef TARVEX_PLANAR16_WRAPPERS

}  // extern "C"
}  // namespace tarvex
