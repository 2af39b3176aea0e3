// ARGB alpha drivers: premultiplication, blending and moving alpha between images.
#include <stddef.h>
#include <stdint.h>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/merge_rows.h"
#include "core/row_dispatch.h"
#include "planar/alpha_forms.h"
#include "tarvex/planar.h"

namespace tarvex {
namespace {

using detail::AbsHeight;
using detail::AlphaRowFn;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::ChromaHalf;
using detail::FlipPlanes;
using detail::MergeContiguousPlanes;
using detail::MergeContiguousRows;
using detail::Packed;
using detail::Plane;
using detail::RowForm;

// The walk shared by the one-source drivers: checks, a negative height read as a flipped
// source, merging, then the table's kernel for the final width, once a row.
template <size_t N>
int ForEachRow(const RowForm<AlphaRowFn> (&forms)[N], const uint8_t* src, int src_stride,
               int src_pixel_bytes, uint8_t* dst, int dst_stride, int dst_pixel_bytes, int width,
               int height) {
  if (!src || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipPlanes(height, Plane(src, src_stride, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Each side is measured with its own pixel size. For example, a 640x480 ARGB image with strides
  // of 2560 on both sides can be walked as one row of 307200 pixels.
  MergeContiguousPlanes(width, height, Packed(src_stride, src_pixel_bytes),
                        Packed(dst_stride, dst_pixel_bytes));
  // Chosen only now because merging can change the width, and the choice depends on it: two packed
  // rows of 8 pixels become one of 16, which fills a whole 16-pixel step.
  const AlphaRowFn row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src, dst, width);
    src += src_stride;
    dst += dst_stride;
  }
  return 0;
}

// Halves a row pair of the alpha plane; an odd source width ends in a lone column.
detail::BoxRowFn ChooseBoxRow(int src_width, int dst_width) {
  // The destination width cannot tell the cases apart: source widths of 5 and 6 both halve to 3,
  // but with 5 the third output has a single column to average.
  if (src_width & 1) return ChooseRowKernel(detail::kAlphaBoxOddRowForms, dst_width);
  return ChooseRowKernel(detail::kAlphaBoxRowForms, dst_width);
}

}  // namespace

extern "C" {

// Scales the three colour bytes by the pixel's alpha and keeps alpha itself: at alpha 128 a colour
// of 200 becomes 100, the fraction being dropped.
int ARGBAttenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  return ForEachRow(detail::kARGBAttenuateRowForms, src_argb, src_stride_argb, 4, dst_argb,
                    dst_stride_argb, 4, width, height);
}

// Multiplies each colour by an 8.8 reciprocal looked up by alpha and holds the result at 255.
// ARGBAttenuate drops fractions, so the pair need not give back the original bytes, and results
// can differ by one between processors because the x86 kernels round some pairs up.
int ARGBUnattenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, int width, int height) {
  return ForEachRow(detail::kARGBUnattenuateRowForms, src_argb, src_stride_argb, 4, dst_argb,
                    dst_stride_argb, 4, width, height);
}

// The blend kernels take any width.
ARGBBlendRowFunction GetARGBBlend(void) {
  // A flag test first: it initialises the flags on every processor, x86 or not.
  (void)CpuFeatureEnabled(kFeatureReady);
  // The caller may use the returned row at any width, so no real width is known here; 1 stands in
  // for it.
  return ChooseRowKernel(detail::kARGBBlendRowForms, 1);
}

int ARGBBlend(const uint8_t* src_argb, int src_stride_argb, const uint8_t* src_argb1,
              int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
              int height) {
  // Chosen before the checks, so even a refused call has probed the processor.
  const ARGBBlendRowFunction row = GetARGBBlend();
  if (!src_argb || !src_argb1 || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // With two sources, a negative height turns the destination over instead of a source as in
  // ForEachRow, so both sources are still read from their first row down.
  if (!FlipPlanes(height, Plane(dst_argb, dst_stride_argb, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The row size is computed in 64 bits because 4 * width passes INT_MAX from 536870912 pixels on.
  // The kernel chosen above stays valid when merging widens the row, since blend kernels take any
  // width.
  MergeContiguousRows(4 * static_cast<int64_t>(width), width, height, src_stride_argb,
                      src_stride_argb1, dst_stride_argb);
  for (int y = 0; y < height; ++y) {
    row(src_argb, src_argb1, dst_argb, width);
    src_argb += src_stride_argb;
    src_argb1 += src_stride_argb1;
    dst_argb += dst_stride_argb;
  }
  return 0;
}

// Each output is (y0 * a + y1 * (255 - a) + 255) >> 8. With samples 200 and 100 and alpha 128 that
// is 38555 >> 8 = 150; the added 255 makes alpha 255 give exactly the first source and alpha 0
// exactly the second.
int BlendPlane(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_y1,
               int src_stride_y1, const uint8_t* alpha, int alpha_stride, uint8_t* dst_y,
               int dst_stride_y, int width, int height) {
  if (!src_y0 || !src_y1 || !alpha || !dst_y) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!FlipPlanes(height, Plane(dst_y, dst_stride_y, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  MergeContiguousRows(width, width, height, src_stride_y0, src_stride_y1, alpha_stride,
                      dst_stride_y);
  const detail::BlendPlaneRowFn row = ChooseRowKernel(detail::kBlendPlaneRowForms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y0, src_y1, alpha, dst_y, width);
    src_y0 += src_stride_y0;
    src_y1 += src_stride_y1;
    alpha += alpha_stride;
    dst_y += dst_stride_y;
  }
  return 0;
}

// Luma uses the alpha plane as it is, while chroma needs one alpha for each 2x2 block. Each pair
// of alpha rows is therefore halved into the scratch row, which then weights both the U and the V
// row.
int I420Blend(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0, int src_stride_u0,
              const uint8_t* src_v0, int src_stride_v0, const uint8_t* src_y1, int src_stride_y1,
              const uint8_t* src_u1, int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
              const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y,
              uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
              int height) {
  if (!src_y0 || !src_u0 || !src_v0 || !src_y1 || !src_u1 || !src_v1 || !alpha || !dst_y ||
      !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  const int halfwidth = ChromaHalf(width);
  // The scratch row comes first, so a failed allocation leaves every plane untouched.
  detail::AlignedBuffer scratch_row(static_cast<size_t>(halfwidth));
  if (!scratch_row.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* scratch = scratch_row.get<uint8_t>();

  // Receives the height with its sign, so it flips dst_y itself; the U and V planes are flipped
  // separately below.
  BlendPlane(src_y0, src_stride_y0, src_y1, src_stride_y1, alpha, alpha_stride, dst_y,
             dst_stride_y, width, height);

  const detail::BlendPlaneRowFn blend_row =
      ChooseRowKernel(detail::kBlendPlaneRowForms, halfwidth);
  const detail::BoxRowFn box_row = ChooseBoxRow(width, halfwidth);
  const int rows = AbsHeight(height);
  // The chroma planes are flipped by their own row count: a height of -5 has 3 chroma rows, so
  // writing starts at the third, not the fifth.
  if (!FlipPlanes(height, Plane(dst_u, dst_stride_u, ChromaHalf(rows)),
                  Plane(dst_v, dst_stride_v, ChromaHalf(rows)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  for (int64_t y = 0; y < rows; y += 2) {  // 64-bit: y + 2 passes INT_MAX on the tallest
    // The last row of an odd height is averaged with itself.
    const ptrdiff_t pair_stride = y + 1 < rows ? alpha_stride : 0;
    box_row(alpha, pair_stride, scratch, halfwidth);
    blend_row(src_u0, src_u1, scratch, dst_u, halfwidth);
    blend_row(src_v0, src_v1, scratch, dst_v, halfwidth);
    // Widened before doubling, as twice a large stride would overflow int.
    alpha += 2 * static_cast<ptrdiff_t>(alpha_stride);
    src_u0 += src_stride_u0;
    src_u1 += src_stride_u1;
    src_v0 += src_stride_v0;
    src_v1 += src_stride_v1;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  return 0;
}

// Only the alpha bytes of the destination change, so its colours must already be in place before
// the call.
int ARGBCopyAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  return ForEachRow(detail::kARGBCopyAlphaRowForms, src_argb, src_stride_argb, 4, dst_argb,
                    dst_stride_argb, 4, width, height);
}

// The destination holds one byte a pixel, so it counts as packed when its stride equals the width,
// while the source needs four times that.
int ARGBExtractAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_a,
                     int dst_stride_a, int width, int height) {
  return ForEachRow(detail::kARGBExtractAlphaRowForms, src_argb, src_stride_argb, 4, dst_a,
                    dst_stride_a, 1, width, height);
}

// The reverse of ARGBExtractAlpha: one source byte goes into the fourth byte of each destination
// pixel, and the other three are kept.
int ARGBCopyYToAlpha(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                     int dst_stride_argb, int width, int height) {
  return ForEachRow(detail::kARGBCopyYToAlphaRowForms, src_y, src_stride_y, 1, dst_argb,
                    dst_stride_argb, 4, width, height);
}

}  // extern "C"
}  // namespace tarvex
