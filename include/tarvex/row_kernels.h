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
/* Plane bilinear, point and vertical */
/* Vertical blend: dst = src * (256 - f) / 256 + src[stride] * f / 256 with f = source_y_fraction
 * (0 copies the first row and does not read the second). Stride and width in bytes; for _16 in
 * samples. */
TARVEX_API void InterpolateRow_C(uint8_t* dst_ptr, const uint8_t* src_ptr, ptrdiff_t src_stride,
                                 int width, int source_y_fraction);
TARVEX_API void InterpolateRow_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr,
                                    ptrdiff_t src_stride, int width, int source_y_fraction);
/* Column passes: destination column i samples the source at 16.16 position x + i * dx. */
TARVEX_API void ScaleFilterCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                                  int dx);
TARVEX_API void ScaleFilterCols64_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                    int x, int dx);
TARVEX_API void ScaleCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                            int dx);
TARVEX_API void ScaleColsUp2_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                               int dx);
TARVEX_API void ScaleFilterCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width,
                                     int x, int dx);
TARVEX_API void ScaleFilterCols64_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width,
                                       int x, int dx);
TARVEX_API void ScaleCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                               int dx);
TARVEX_API void ScaleColsUp2_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width,
                                  int x, int dx);
#if TARVEX_HAS_X86
TARVEX_API void InterpolateRow_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                     ptrdiff_t src_stride, int width, int source_y_fraction);
TARVEX_API void InterpolateRow_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                    ptrdiff_t src_stride, int width, int source_y_fraction);
TARVEX_API void InterpolateRow_Any_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                         ptrdiff_t src_stride, int width, int source_y_fraction);
TARVEX_API void InterpolateRow_Any_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                        ptrdiff_t src_stride, int width, int source_y_fraction);
/* Any width; the source row is at most 32767 samples wide. */
TARVEX_API void ScaleFilterCols_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                      int x, int dx);
#endif

/* ---- ARGB scaling ------------------------------------------------------------------------- */

/* ---- Two-times enlargement ---------------------------------------------------------------- */

/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- ARGB alpha --------------------------------------------------------------------------- */

TARVEX_END_DECLS

#endif /* TARVEX_ROW_KERNELS_H_ */
