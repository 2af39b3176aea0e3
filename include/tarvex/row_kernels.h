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

/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- ARGB alpha --------------------------------------------------------------------------- */

TARVEX_END_DECLS

#endif /* TARVEX_ROW_KERNELS_H_ */
