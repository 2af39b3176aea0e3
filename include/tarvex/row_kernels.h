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
/* Fixed-ratio row shrinkers: source row, source stride (to the next row combined; 0 combines a
 * row with itself, negative reaches upward), destination row, destination width.
 *   2:1  point dst[i] = s[2i + 1]; linear (s[2i] + s[2i+1] + 1) >> 1.
 *   4:1  point dst[i] = s[4i + 2]; box (4 x 4 sum over four rows + 8) >> 4.
 *   3/4  point keeps s0, s1, s3 of every 4; box kinds 0 (rows 3:1) and 1 (rows 1:1) of the
 *        horizontal filter (3s0 + s1 + 2) >> 2, (s1 + s2 + 1) >> 1, (s2 + 3s3 + 2) >> 2.
 *   3/8  point keeps s0, s3, s6 of every 8; box kinds 3 (three rows) and 2 (two rows) average
 *        3 + 3 + 2 columns with the truncated reciprocals 65536/9, 65536/6 (and >> 2).
 * The 3/4 and 3/8 kernels take a destination width that is a positive multiple of 3. */
TARVEX_API void ScaleRowDown2_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                int dst_width);
TARVEX_API void ScaleRowDown2Linear_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                      uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                int dst_width);
TARVEX_API void ScaleRowDown4Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown34_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                 int dst_width);
TARVEX_API void ScaleRowDown34_0_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_1_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                 int dst_width);
TARVEX_API void ScaleRowDown38_3_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_2_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
/* Adds each source sample into the 16-bit sum of its column (the reference wraps). */
TARVEX_API void ScaleAddRow_C(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width);
#if TARVEX_HAS_X86
TARVEX_API void ScaleRowDown2_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                    int dst_width);
TARVEX_API void ScaleRowDown2_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown2Linear_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Linear_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                         uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                    int dst_width);
TARVEX_API void ScaleRowDown4_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown4Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4Box_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                      uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                     int dst_width);
/* Blend the rows first with rounding byte averages (kind 0: avg(r0, avg(r0, r1)), kind 1:
 * avg(r0, r1)), then filter horizontally with weights 3:1, 2:2, 1:3, + 2 >> 2. */
TARVEX_API void ScaleRowDown34_0_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_1_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                     int dst_width);
TARVEX_API void ScaleRowDown38_3_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
/* Averages the two rows with rounding first, then (3 columns) * 21845 >> 16 and
 * (2 columns) * 32768 >> 16. */
TARVEX_API void ScaleRowDown38_2_Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
/* Saturate at 65535. */
TARVEX_API void ScaleAddRow_SSE2(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width);
TARVEX_API void ScaleAddRow_AVX2(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width);
/* dst[2k] = dst[2k+1] = src[k], 32 destination samples a step; x and dx are ignored. */
TARVEX_API void ScaleColsUp2_SSE2(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                                  int dx);

TARVEX_API void ScaleRowDown2_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                        uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Linear_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                              uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Linear_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                             uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                        uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4Box_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
/* 3/4: the x86 kernel on width / 24 * 24 outputs, the reference on the rest (source + 4n/3);
 * 3/8: width / 12 * 12 outputs, the rest from source + 8n/3. */
TARVEX_API void ScaleRowDown34_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                         uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_0_Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                               uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_1_Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                               uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                         uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_3_Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                               uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_2_Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                               uint8_t* dst, int dst_width);
TARVEX_API void ScaleAddRow_Any_SSE2(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width);
TARVEX_API void ScaleAddRow_Any_AVX2(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width);
#endif

/* ---- ARGB scaling ------------------------------------------------------------------------- */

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
