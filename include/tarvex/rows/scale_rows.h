/* Scaling: every exported row kernel and tail wrapper of the family. */
#ifndef TARVEX_ROWS_SCALE_ROWS_H_
#define TARVEX_ROWS_SCALE_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* ---- Scaling ------------------------------------------------------------------------------ */
/* 2x2 box: dst[i] = (s[2i] + s[2i+1] + t[2i] + t[2i+1] + 2) >> 2, t one src_stride below s.
 * The odd form reads 2 * dst_width - 1 source columns; its last output averages the lone last
 * column of the two rows, rounded. */
TARVEX_API void ScaleRowDown2Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown2Box_Odd_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
#if TARVEX_HAS_X86
TARVEX_API void ScaleRowDown2Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                       int dst_width);
TARVEX_API void ScaleRowDown2Box_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                      int dst_width);
TARVEX_API void ScaleRowDown2Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Box_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
/* Any dst_width: x86 steps on the whole steps before the last output, reference on the rest. */
TARVEX_API void ScaleRowDown2Box_Odd_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Box_Odd_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
#endif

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
TARVEX_API void InterpolateRow_AVX512BW(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                        ptrdiff_t src_stride, int width, int source_y_fraction);
TARVEX_API void InterpolateRow_Any_AVX512BW(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                            ptrdiff_t src_stride, int width,
                                            int source_y_fraction);
/* Any width; the source row is at most 32767 samples wide. */
TARVEX_API void ScaleFilterCols_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                      int x, int dx);
TARVEX_API void ScaleFilterCols_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                     int x, int dx);
TARVEX_API void ScaleFilterCols_AVX512VBMI(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                           int dst_width, int x, int dx);
/* Point columns, any width and walk, equal to ScaleCols_C. */
TARVEX_API void ScaleCols_SSSE3(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                                int dx);
TARVEX_API void ScaleCols_AVX2(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                               int dx);
#endif

/* 16-bit plane scaler (multi-plane scaling): the fixed-ratio shrinkers above on 16-bit samples,
 * strides in samples, reference forms only; the box accumulator sums into 32-bit columns. */
TARVEX_API void ScaleRowDown2_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown2Linear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                         uint16_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                      uint16_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown4Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                      uint16_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                                    int dst_width);
TARVEX_API void ScaleRowDown34_0_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                          uint16_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_1_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                          uint16_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                                    int dst_width);
TARVEX_API void ScaleRowDown38_3_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                          uint16_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_2_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                          uint16_t* dst, int dst_width);
TARVEX_API void ScaleAddRow_16_C(const uint16_t* src_ptr, uint32_t* dst_ptr, int src_width);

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
/* Whole steps of 4 destination pixels; rounds exactly like the SSE2 box kernel. */
TARVEX_API void ScaleARGBRowDown2Box_AVX2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                          uint8_t* dst_argb, int dst_width);
/* Any width; source widths up to 32767 pixels. */
TARVEX_API void ScaleARGBCols_AVX2(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                   int x, int dx);
TARVEX_API void ScaleARGBFilterCols_AVX2(uint8_t* dst_argb, const uint8_t* src_argb,
                                         int dst_width, int x, int dx);
TARVEX_API void ScaleARGBFilterCols_AVX512BW(uint8_t* dst_argb, const uint8_t* src_argb,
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
/* A pixel is two channels (U, V): two bytes, or two samples in the _16 forms; each channel is
 * scaled on its own. Widths count destination pixels.
 * Row shrinkers: source row, stride to the second source row (ignored by the point and linear
 * forms), destination row, destination width. Down2: point takes pixel 2i + 1, linear and box
 * round the mean of pixels 2i, 2i + 1 (box also of the row below). */
TARVEX_API void ScaleUVRowDown2_C(const uint8_t* src_uv, ptrdiff_t src_stride, uint8_t* dst_uv,
                                  int dst_width);
TARVEX_API void ScaleUVRowDown2Linear_C(const uint8_t* src_uv, ptrdiff_t src_stride,
                                        uint8_t* dst_uv, int dst_width);
TARVEX_API void ScaleUVRowDown2Box_C(const uint8_t* src_uv, ptrdiff_t src_stride,
                                     uint8_t* dst_uv, int dst_width);
/* Every src_stepx-th pixel; the box form rounds the mean of the 2 x 2 block at each step. */
TARVEX_API void ScaleUVRowDownEven_C(const uint8_t* src_uv, ptrdiff_t src_stride, int src_stepx,
                                     uint8_t* dst_uv, int dst_width);
TARVEX_API void ScaleUVRowDownEvenBox_C(const uint8_t* src_uv, ptrdiff_t src_stride,
                                        int src_stepx, uint8_t* dst_uv, int dst_width);
/* Column kernels: destination pixel i samples the source at the 16.16 position x + i * dx
 * (32-bit position; the 64 forms carry it in 64 bits for sources of 32768 pixels). ColsUp2
 * ignores x and dx and writes every source pixel twice. The filter forms blend pixels k and
 * k + 1 with f = (p >> 9) & 127 as (a * (127 - f) + b * f) >> 7. */
TARVEX_API void ScaleUVCols_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                              int dx);
TARVEX_API void ScaleUVCols64_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                int dx);
TARVEX_API void ScaleUVColsUp2_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                 int dx);
TARVEX_API void ScaleUVFilterCols_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                    int x, int dx);
TARVEX_API void ScaleUVFilterCols64_C(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                      int x, int dx);
/* 2x enlargement with fixed 3:1 weights per channel. Linear: (src, dst, dst_width). Bilinear:
 * (src, src_stride, dst, dst_stride, dst_width), two source rows to two destination rows;
 * 8-bit strides count bytes, 16-bit strides samples. Inner kernels (no _Any_) take an even
 * width and write interior pixels only, reading dst_width / 2 + 1 source pixels; the
 * whole-row forms (_Any_) write a whole row of any width, edges included, from
 * (dst_width + 1) / 2 source pixels. */
TARVEX_API void ScaleUVRowUp2_Linear_C(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_C(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                          int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                         uint8_t* dst_ptr, ptrdiff_t dst_stride, int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                            uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                            int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_Any_C(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_Any_C(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                              int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_Any_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                             uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_Any_C(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                                uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                                int dst_width);
#if TARVEX_HAS_X86
/* Equal to ScaleUVFilterCols_C for any walk of 32-bit positions (sources up to 32767 pixels);
 * rightward steps up to 2.0 gather from windows inside the pixels the walk reads. Any width. */
TARVEX_API void ScaleUVFilterCols_SSSE3(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                        int x, int dx);
TARVEX_API void ScaleUVFilterCols_AVX2(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                       int x, int dx);
/* Equal to ScaleUVCols_C likewise; rightward steps up to 7/3 take the windows. */
TARVEX_API void ScaleUVCols_SSSE3(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                  int dx);
TARVEX_API void ScaleUVCols_AVX2(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                 int dx);
/* Equal to ScaleUVRowDown2Box_C; stride 0 gives the linear result. Steps 4 and 8. */
TARVEX_API void ScaleUVRowDown2Box_SSSE3(const uint8_t* src_uv, ptrdiff_t src_stride,
                                         uint8_t* dst_uv, int dst_width);
TARVEX_API void ScaleUVRowDown2Box_AVX2(const uint8_t* src_uv, ptrdiff_t src_stride,
                                        uint8_t* dst_uv, int dst_width);
TARVEX_API void ScaleUVRowDown2Box_Any_SSSE3(const uint8_t* src_uv, ptrdiff_t src_stride,
                                             uint8_t* dst_uv, int dst_width);
TARVEX_API void ScaleUVRowDown2Box_Any_AVX2(const uint8_t* src_uv, ptrdiff_t src_stride,
                                            uint8_t* dst_uv, int dst_width);
/* Inner 2x kernels, equal to the reference; steps (interior pixels) 8 and 16 for 8-bit,
 * 4 and 8 (linear) and 8 (bilinear) for 16-bit. */
TARVEX_API void ScaleUVRowUp2_Linear_SSSE3(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_AVX2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                          int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                             uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                            uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                            int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_SSE2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                             int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                             int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_SSE2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                               uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                               int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_AVX2(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                               uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                               int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_Any_SSSE3(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                               int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_Any_AVX2(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                              int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                 uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                 int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                                uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                                int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_Any_SSE2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                 int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_Any_AVX2(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                                 int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_Any_SSE2(const uint16_t* src_ptr,
                                                   ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                   ptrdiff_t dst_stride, int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_Any_AVX2(const uint16_t* src_ptr,
                                                   ptrdiff_t src_stride, uint16_t* dst_ptr,
                                                   ptrdiff_t dst_stride, int dst_width);
#endif

#if TARVEX_HAS_NEON
TARVEX_API void ScaleRowDown2_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown2_Any_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                       int dst_width);
TARVEX_API void ScaleRowDown2Linear_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                         int dst_width);
TARVEX_API void ScaleRowDown2Linear_Any_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                             uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                      int dst_width);
TARVEX_API void ScaleRowDown2Box_Any_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown4_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown4_Any_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                       int dst_width);
TARVEX_API void ScaleRowDown4Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                      int dst_width);
TARVEX_API void ScaleRowDown4Box_Any_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
TARVEX_API void InterpolateRow_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr, ptrdiff_t src_stride,
                                    int width, int source_y_fraction);
TARVEX_API void InterpolateRow_Any_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr,
                                        ptrdiff_t src_stride, int width, int source_y_fraction);
TARVEX_API void ScaleARGBRowDown2_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                       uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2_Any_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                           uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Linear_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                             uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Linear_Any_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                 uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Box_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                          uint8_t* dst_argb, int dst_width);
TARVEX_API void ScaleARGBRowDown2Box_Any_NEON(const uint8_t* src_argb, ptrdiff_t src_stride,
                                              uint8_t* dst_argb, int dst_width);
/* 3/4: 48 outputs a step; 3/8: 24. */
TARVEX_API void ScaleRowDown34_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                    int dst_width);
TARVEX_API void ScaleRowDown34_0_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown34_1_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                    int dst_width);
TARVEX_API void ScaleRowDown38_3_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown38_2_Box_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
/* Column filters, any width and walk; the source row is at most 32767 pixels wide. */
TARVEX_API void ScaleFilterCols_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width,
                                     int x, int dx);
TARVEX_API void ScaleARGBFilterCols_NEON(uint8_t* dst_argb, const uint8_t* src_argb,
                                         int dst_width, int x, int dx);
TARVEX_API void ScaleUVFilterCols_NEON(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width,
                                       int x, int dx);
/* Point columns, any width and walk (the plane form any source width, the UV form up to 32767
 * pixels). */
TARVEX_API void ScaleCols_NEON(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                               int dx);
TARVEX_API void ScaleUVCols_NEON(uint8_t* dst_uv, const uint8_t* src_uv, int dst_width, int x,
                                 int dx);
/* Each source pixel twice, whole steps of 16 destination pixels. */
TARVEX_API void ScaleARGBColsUp2_NEON(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                      int x, int dx);
/* Equal to ScaleUVRowDown2Box_C, 16 pixels a step. */
TARVEX_API void ScaleUVRowDown2Box_NEON(const uint8_t* src_uv, ptrdiff_t src_stride,
                                        uint8_t* dst_uv, int dst_width);
/* Inner 2x kernels, 32 interior samples (16 UV pixels) a step; their tables build the edge
 * wrappers. */
TARVEX_API void ScaleRowUp2_Linear_NEON(const uint8_t* src_ptr, uint8_t* dst_ptr, int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst_ptr, ptrdiff_t dst_stride, int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_NEON(const uint8_t* src_ptr, uint8_t* dst_ptr,
                                          int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_NEON(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                            uint8_t* dst_ptr, ptrdiff_t dst_stride,
                                            int dst_width);
/* 16-bit: 16 interior samples (8 UV pixels) a step; the _12 kernels as the x86 ones. */
TARVEX_API void ScaleRowUp2_Linear_12_NEON(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Linear_16_NEON(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                           int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_12_NEON(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                             uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleRowUp2_Bilinear_16_NEON(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                             uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                             int dst_width);
TARVEX_API void ScaleUVRowUp2_Linear_16_NEON(const uint16_t* src_ptr, uint16_t* dst_ptr,
                                             int dst_width);
TARVEX_API void ScaleUVRowUp2_Bilinear_16_NEON(const uint16_t* src_ptr, ptrdiff_t src_stride,
                                               uint16_t* dst_ptr, ptrdiff_t dst_stride,
                                               int dst_width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_SCALE_ROWS_H_ */
