/* Every exported row kernel and tail wrapper. All forms of one operation share one signature:
 * reference (_C), x86 (_SSE2, _SSSE3, _AVX, _AVX2, _ERMS, _X86) and wrappers (_Any_...), which
 * accept any width. Full x86 kernels take only positive multiples of their step. */
#ifndef TARVEX_ROW_KERNELS_H_
#define TARVEX_ROW_KERNELS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* ---- ARGB to YUV -------------------------------------------------------------------------- */
TARVEX_API void ARGBToYRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToUVRow_C(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
#if TARVEX_HAS_X86
TARVEX_API void ARGBToYRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_AVX2(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToUVRow_SSSE3(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_AVX2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_Any_SSSE3(const uint8_t* src_argb, int src_stride_argb,
                                      uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_Any_AVX2(const uint8_t* src_argb, int src_stride_argb,
                                     uint8_t* dst_u, uint8_t* dst_v, int width);
#endif

/* ---- Plane copy, fill and bit depth ------------------------------------------------------- */

/* ---- Scaling ------------------------------------------------------------------------------ */

/* Plane fixed-ratio shrinkers, box and point (plane scaler dispatch) */

/* ---- ARGB scaling ------------------------------------------------------------------------- */
/* Row shrinkers: source row, stride to the second source row (ignored by the point and linear
 * forms), destination row, destination width in pixels. */
TARVEX_API void ScaleARGBRowDown2_C(const uint8_t* src_argb, ptrdiff_t src_stride,
                                    uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Linear_C(const uint8_t* src_argb, ptrdiff_t src_stride,
                                          uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Box_C(const uint8_t* src_argb, ptrdiff_t src_stride,
                                       uint8_t* dst_argb, int dst_width);
/* Every src_stepx-th pixel (negative steps walk left); the box form averages a 2 x 2 block. */
TARVEX_API void ScaleARGBRowDownEven_C(const uint8_t* src_argb, ptrdiff_t src_stride,
                                       int src_stepx, uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDownEvenBox_C(const uint8_t* src_argb, ptrdiff_t src_stride,
                                          int src_stepx, uint8_t* dst_argb, int dst_width);
/* Column kernels: destination pixel i samples the source at the 16.16 position x + i * dx
 * (the ColsUp2 forms ignore x and dx and write every source pixel twice). */
TARVEX_API void ScaleARGBCols_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                int x, int dx);
TARVEX_API void ScaleARGBCols64_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                  int x, int dx);
TARVEX_API void ScaleARGBColsUp2_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                   int x, int dx);
TARVEX_API void ScaleARGBFilterCols_C(uint8_t* dst_argb, const uint8_t* src_argb,
                                      int dst_width, int x, int dx);
TARVEX_API void ScaleARGBFilterCols64_C(uint8_t* dst_argb, const uint8_t* src_argb,
                                        int dst_width, int x, int dx);
#if TARVEX_HAS_X86
TARVEX_API void ScaleARGBRowDown2_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                       uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Linear_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                             uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Box_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                          uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDownEven_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                          int src_stepx, uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDownEvenBox_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                             int src_stepx, uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2_Any_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                           uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Linear_Any_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                 uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Box_Any_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                              uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDownEven_Any_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                              int src_stepx, uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDownEvenBox_Any_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                 int src_stepx, uint8_t* dst_argb,
                                                 int dst_width);
/* Any width; source widths up to 32767 pixels. */
TARVEX_API void ScaleARGBCols_SSE2(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                   int x, int dx);
/* Whole steps of 8 destination pixels. */
TARVEX_API void ScaleARGBColsUp2_SSE2(uint8_t* dst_argb, const uint8_t* src_argb,
                                      int dst_width, int x, int dx);
/* Any width; source widths up to 32767 pixels. */
TARVEX_API void ScaleARGBFilterCols_SSSE3(uint8_t* dst_argb, const uint8_t* src_argb,
                                          int dst_width, int x, int dx);
#endif


/* ---- Two-times enlargement ---------------------------------------------------------------- */
/* Fixed 3:1 weights. Linear: (src, dst, dst_width). Bilinear: (src, src_stride, dst, dst_stride,
 * dst_width), reading two source rows and writing two destination rows; 8-bit strides count
 * bytes, 16-bit strides samples. Inner kernels (no _Any_) take an even width and write interior
 * samples only, reading dst_width / 2 + 1 source samples; the whole-row forms (_Any_) write a
 * whole row of any width, edges included, from (dst_width + 1) / 2 source samples. The _12
 * kernels are exact for samples below 4096 only. */
TARVEX_API void ScaleRowUp2_Linear_C(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_C(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                        int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst_ptr, ptrdiff_t dst_stride, int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                          uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                          int dst_width);
TARVEX_API void ScaleRowUp2_Linear_Any_C(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_Any_C(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                            int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_Any_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_16_Any_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                              uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                              int dst_width);
/* One row of the bilinear blend (the upper output row), any width; an odd last sample is
 * blended like the even ones, so the source rows hold (dst_width + 1) / 2 + 1 samples. */
TARVEX_API void ScaleRowUp2_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                                 int dst_width);
#if TARVEX_HAS_X86
TARVEX_API void ScaleRowUp2_Linear_SSE2(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width);
TARVEX_API void ScaleRowUp2_Linear_SSSE3(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                         int dst_width);
TARVEX_API void ScaleRowUp2_Linear_AVX2(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width);
TARVEX_API void ScaleRowUp2_Linear_12_SSSE3(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                            int dst_width);
TARVEX_API void ScaleRowUp2_Linear_12_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_SSE2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_SSE2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst_ptr, ptrdiff_t dst_stride, int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst_ptr, ptrdiff_t dst_stride, int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_12_SSSE3(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                              uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                              int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_12_AVX2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                             uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_16_SSE2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                             uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_16_AVX2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                             uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleRowUp2_Linear_Any_SSE2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                            int dst_width);
TARVEX_API void ScaleRowUp2_Linear_Any_SSSE3(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                             int dst_width);
TARVEX_API void ScaleRowUp2_Linear_Any_AVX2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                            int dst_width);
TARVEX_API void ScaleRowUp2_Linear_12_Any_SSSE3(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                int dst_width);
TARVEX_API void ScaleRowUp2_Linear_12_Any_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                               int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_Any_SSE2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                               int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_Any_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                               int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_Any_SSE2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                              int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                               uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                               int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                              int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_12_Any_SSSE3(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                  uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                  int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_12_Any_AVX2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                 uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                 int dst_width);
/* Wraps ScaleRowUp2_Bilinear_16_SSE2; chosen under the SSSE3 flag. */
TARVEX_API void ScaleRowUp2_Bilinear_16_Any_SSSE3(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                  uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                  int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_16_Any_AVX2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                 uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                 int dst_width);
#endif


/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- ARGB alpha --------------------------------------------------------------------------- */

TARVEX_END_DECLS

#endif /* TARVEX_ROW_KERNELS_H_ */
