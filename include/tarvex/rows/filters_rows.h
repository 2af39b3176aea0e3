/* Neighbourhood filters: every exported row kernel of the family. */
#ifndef TARVEX_ROWS_FILTERS_ROWS_H_
#define TARVEX_ROWS_FILTERS_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* cumsum[x] = previous_cumsum[x] + running sums of row's B, G, R, A up to pixel x, wrapping
 * 32-bit (previous_cumsum may be cumsum itself). */
TARVEX_API void ComputeCumulativeSumRow_C(const uint8_t* row, int32_t* cumsum,
                                          const int32_t* previous_cumsum, int width);
/* count pixels: (topleft[0] + botleft[width] - botleft[0] - topleft[width]) / area per channel,
 * width in 32-bit elements; both rows advance 4 elements a pixel. */
TARVEX_API void CumulativeSumToAverageRow_C(const int32_t* topleft, const int32_t* botleft,
                                            int width, int area, uint8_t* dst, int count);
/* Luma rows start one element left of the first output column (x - 1 .. x + 1 are read at
 * offsets x .. x + 2). Sobel X of three rows, Sobel Y of the upper and lower row. */
TARVEX_API void SobelXRow_C(const uint8_t* src_y0, const uint8_t* src_y1, const uint8_t* src_y2,
                            uint8_t* dst_sobelx, int width);
TARVEX_API void SobelYRow_C(const uint8_t* src_y0, const uint8_t* src_y1, uint8_t* dst_sobely,
                            int width);
/* Grey ARGB of min(255, X + Y); a plane of it; B = Y, G = min(255, X + Y), R = X. Alpha 255. */
TARVEX_API void SobelRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                           uint8_t* dst_argb, int width);
TARVEX_API void SobelToPlaneRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                  uint8_t* dst_y, int width);
TARVEX_API void SobelXYRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                             uint8_t* dst_argb, int width);
/* out[x] = (r[x] + 4 r[x+1] + 6 r[x+2] + 4 r[x+3] + r[x+4]) / 256 over a row padded by two
 * entries each side (src points at the first pad); the column pass sums five rows. */
TARVEX_API void GaussRow_F32_C(const float* src, float* dst, int width);
TARVEX_API void GaussCol_F32_C(const float* src0, const float* src1, const float* src2,
                               const float* src3, const float* src4, float* dst, int width);
/* Integer forms: (in[x] + 4 in[x+1] + 6 in[x+2] + 4 in[x+3] + in[x+4] + 128) >> 8 (width + 4
 * inputs), and the five-row column sum. */
TARVEX_API void GaussRow_C(const uint32_t* src, uint16_t* dst, int width);
TARVEX_API void GaussCol_C(const uint16_t* src0, const uint16_t* src1, const uint16_t* src2,
                           const uint16_t* src3, const uint16_t* src4, uint32_t* dst, int width);
/* Copies the source pixel at (trunc u, trunc v) for each output pixel, stepping u, v by du, dv
 * (uv_dudv = {u, v, du, dv}). */
TARVEX_API void ARGBAffineRow_C(const uint8_t* src_argb, int src_argb_stride, uint8_t* dst_argb,
                                const float* uv_dudv, int width);
/* dst = scale * src; the sum of the squares of src; the largest src value (at least 0). */
TARVEX_API void ScaleSamples_C(const float* src, float* dst, float scale, int width);
TARVEX_API float ScaleSumSamples_C(const float* src, float* dst, float scale, int width);
TARVEX_API float ScaleMaxSamples_C(const float* src, float* dst, float scale, int width);

#if TARVEX_HAS_X86
/* Any width; exact. */
TARVEX_API void ComputeCumulativeSumRow_SSE2(const uint8_t* row, int32_t* cumsum,
                                             const int32_t* previous_cumsum, int width);
/* Any count; approximates the reference through the processor's reciprocal estimate (results
 * can be one above or below it). */
TARVEX_API void CumulativeSumToAverageRow_SSE2(const int32_t* topleft, const int32_t* botleft,
                                               int width, int area, uint8_t* dst, int count);
/* Whole groups of 8 (no wrappers). */
TARVEX_API void SobelXRow_SSE2(const uint8_t* src_y0, const uint8_t* src_y1,
                               const uint8_t* src_y2, uint8_t* dst_sobelx, int width);
TARVEX_API void SobelYRow_SSE2(const uint8_t* src_y0, const uint8_t* src_y1, uint8_t* dst_sobely,
                               int width);
TARVEX_API void SobelRow_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                              uint8_t* dst_argb, int width);
TARVEX_API void SobelToPlaneRow_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                     uint8_t* dst_y, int width);
TARVEX_API void SobelXYRow_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                uint8_t* dst_argb, int width);
TARVEX_API void SobelRow_Any_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                  uint8_t* dst_argb, int width);
TARVEX_API void SobelToPlaneRow_Any_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                         uint8_t* dst_y, int width);
TARVEX_API void SobelXYRow_Any_SSE2(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                                    uint8_t* dst_argb, int width);
/* Any width; positions u + k du in single precision, coordinates and stride below 32768. */
TARVEX_API void ARGBAffineRow_SSE2(const uint8_t* src_argb, int src_argb_stride,
                                   uint8_t* dst_argb, const float* uv_dudv, int width);
/* dst = max(src, 0) (NaN gives 0), any count. */
TARVEX_API void ClampFloatToZero_SSE2(const float* src_x, float* dst_y, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_FILTERS_ROWS_H_ */
