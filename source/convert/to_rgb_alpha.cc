// YUV with an alpha plane to ARGB, optionally premultiplied in the same pass: the drivers and
// their named-matrix wrappers. The rows come from their forms tables; premultiplication runs
// the chosen attenuation kernel on each freshly written row. No row merging.
#include <stddef.h>
#include <stdint.h>

#include "convert/to_rgb_packed_forms.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "planar/alpha_forms.h"
#include "tarvex/to_rgb.h"

namespace tarvex {

using detail::BadHeight;
using detail::ChooseRowKernel;

namespace {

using M = const YuvMatrixConstants*;

// The row for a width: one form of a table, or the one reference row.
template <size_t N>
struct FromTable {
  // The table is held by reference, not copied, so it must outlive this object. N is part of the
  // type, so tables of different lengths give different FromTable types.
  const detail::RowForm<detail::AlphaToARGBRowFn> (&forms)[N];
  // The answer depends on the width, so one call serves a whole image: AlphaToARGB calls this
  // once, after it has refused widths of zero or less.
  detail::AlphaToARGBRowFn operator()(int width) const { return ChooseRowKernel(forms, width); }
};
// Deduces N from the table. The row type inside RowForm picks between this overload and the 16-bit
// one below, so the entry points write Forms(table) for either sample size.
template <size_t N>
FromTable<N> Forms(const detail::RowForm<detail::AlphaToARGBRowFn> (&forms)[N]) {
  return FromTable<N>{forms};
}
// The 16-bit twin of FromTable. It is a separate type because its call returns a row that takes
// uint16_t planes; AlphaToARGB accepts either one through its ChooseRow parameter.
template <size_t N>
struct FromTable16 {
  const detail::RowForm<detail::Alpha16ToARGBRowFn> (&forms)[N];
  detail::Alpha16ToARGBRowFn operator()(int width) const { return ChooseRowKernel(forms, width); }
};
template <size_t N>
FromTable16<N> Forms(const detail::RowForm<detail::Alpha16ToARGBRowFn> (&forms)[N]) {
  return FromTable16<N>{forms};
}

// Strides count samples of T. chroma_rows_halved: 4:2:0 chroma advances after odd rows only.
template <typename T, typename ChooseRow>
int AlphaToARGB(ChooseRow choose_row, bool chroma_rows_halved, const T* src_y, int src_stride_y,
                const T* src_u, int src_stride_u, const T* src_v, int src_stride_v,
                const T* src_a, int src_stride_a, uint8_t* dst_argb, int dst_stride_argb,
                M matrix, int width, int height, int attenuate) {
  // Pointers are tested before the size, so a call with both a null plane and a bad width reports
  // the null pointer. No output has been written at this point.
  if (!src_y || !src_u || !src_v || !src_a || !dst_argb || !matrix) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  // Must come before the kernel choice below, which then sees only positive widths.
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // Chosen whether or not attenuate is set; the flag is tested for each row in the loop.
  auto attenuate_row = ChooseRowKernel(detail::kARGBAttenuateRowForms, width);
  // The argument -height is evaluated before the call, so for a negative height the plane is
  // described with a positive row count. The loop below counts up to height: one still negative
  // after this line would convert nothing and yet return 0.
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const auto row = choose_row(width);
  for (int y = 0; y < height; ++y) {
    // Writes a full row of ARGB, alpha included, which the attenuation on the next line then reads
    // back.
    row(src_y, src_u, src_v, src_a, dst_argb, matrix, width);
    // Source and destination are the same row, so the kernel has to work in place. It must follow
    // the conversion, since it multiplies colours by the alpha just stored. Any nonzero attenuate
    // turns it on.
    if (attenuate) attenuate_row(dst_argb, dst_argb, width);
    // Pointer arithmetic scales by T: with uint16_t a stride of 100 moves 200 bytes. The
    // destination is uint8_t, so its stride counts bytes for both sample sizes.
    src_y += src_stride_y;
    src_a += src_stride_a;
    dst_argb += dst_stride_argb;
    // With halved chroma and height 5, U and V advance after rows 1 and 3: luma rows 0 and 1 read
    // chroma row 0, rows 2 and 3 read row 1, and row 4 reads row 2. Without halving they advance
    // after every row.
    if (!chroma_rows_halved || (y & 1)) {
      src_u += src_stride_u;
      src_v += src_stride_v;
    }
  }
  return 0;
}

}  // namespace

extern "C" {

// Each use defines one exported function that adds only a row chooser and the halving flag;
// argument checks, flipping and the loop stay in AlphaToARGB. T sets the sample type of the source
// planes and has to match the row type of the table given in choose.
#define TARVEX_ALPHA_MATRIX(name, T, choose, halved)                                            \
  int name(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v,  \
           int src_stride_v, const T* src_a, int src_stride_a, uint8_t* dst_argb,               \
           int dst_stride_argb, M yuvconstants, int width, int height, int attenuate) {         \
    return AlphaToARGB(choose, halved, src_y, src_stride_y, src_u, src_stride_u, src_v,         \
                       src_stride_v, src_a, src_stride_a, dst_argb, dst_stride_argb,            \
                       yuvconstants, width, height, attenuate);                                 \
  }
// I420 shares the I422 table because both halve chroma in width; the last argument alone tells
// them apart, making each chroma row serve two luma rows. I010 and I210 are paired in the same
// way.
TARVEX_ALPHA_MATRIX(I420AlphaToARGBMatrix, uint8_t, Forms(detail::kI422AlphaToARGBRowForms), true)
TARVEX_ALPHA_MATRIX(I422AlphaToARGBMatrix, uint8_t, Forms(detail::kI422AlphaToARGBRowForms), false)
TARVEX_ALPHA_MATRIX(I444AlphaToARGBMatrix, uint8_t, Forms(detail::kI444AlphaToARGBRowForms), false)
TARVEX_ALPHA_MATRIX(I010AlphaToARGBMatrix, uint16_t, Forms(detail::kI210AlphaToARGBRowForms), true)
TARVEX_ALPHA_MATRIX(I210AlphaToARGBMatrix, uint16_t, Forms(detail::kI210AlphaToARGBRowForms), false)
TARVEX_ALPHA_MATRIX(I410AlphaToARGBMatrix, uint16_t, Forms(detail::kI410AlphaToARGBRowForms), false)
#undef TARVEX_ALPHA_MATRIX

// The ABGR forms pass V for U and U for V with the twin table.
#define TARVEX_ALPHA_WRAPPERS(layout)                                                          \
  int I##layout##AlphaToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,     \
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,         \
                             const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,        \
                             int dst_stride_argb, int width, int height, int attenuate) {      \
    return I##layout##AlphaToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v,       \
                                        src_stride_v, src_a, src_stride_a, dst_argb,           \
                                        dst_stride_argb, &kYuvI601Constants, width, height,    \
                                        attenuate);                                            \
  }                                                                                            \
  int I##layout##AlphaToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,     \
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,         \
                             const uint8_t* src_a, int src_stride_a, uint8_t* dst_abgr,        \
                             int dst_stride_abgr, int width, int height, int attenuate) {      \
    return I##layout##AlphaToARGBMatrix(src_y, src_stride_y, src_v, src_stride_v, src_u,       \
                                        src_stride_u, src_a, src_stride_a, dst_abgr,           \
                                        dst_stride_abgr, &kYvuI601Constants, width, height,    \
                                        attenuate);                                            \
  }
TARVEX_ALPHA_WRAPPERS(420)
TARVEX_ALPHA_WRAPPERS(422)
TARVEX_ALPHA_WRAPPERS(444)
#undef TARVEX_ALPHA_WRAPPERS

}  // extern "C"
}  // namespace tarvex
