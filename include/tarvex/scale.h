/* Scaling: filter modes, geometry and every scaling entry point. */
#ifndef TARVEX_SCALE_H_
#define TARVEX_SCALE_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* In C++ every int is a valid mode (callers pass user input through unchecked). */
#ifdef __cplusplus
#define TARVEX_FILTER_MODE_BASE : int
#else
#define TARVEX_FILTER_MODE_BASE
#endif
typedef enum FilterMode TARVEX_FILTER_MODE_BASE {
  kScaleFilterPoint = 0,    /* nearest source pixel */
  kScaleFilterLinear = 1,   /* horizontal linear, rows point-sampled */
  kScaleFilterBilinear = 2, /* linear in both axes */
  kScaleFilterBox = 3       /* area average; kept only when both axes shrink by more than 2 */
} FilterMode;

/* ---- Geometry ----------------------------------------------------------------------------- */
/* The cheapest mode that gives the same result as `filtering` for these sizes. */
TARVEX_API FilterMode ScaleFilterReduce(int src_width, int src_height, int dst_width,
                                        int dst_height, FilterMode filtering);
/* 16.16 start positions and steps; a negative src_width mirrors horizontally. */
TARVEX_API void ScaleSlope(int src_width, int src_height, int dst_width, int dst_height,
                           FilterMode filtering, int* x, int* y, int* dx, int* dy);
/* (num << 16) / div and (num * 65536 - 65537) / (div - 1), truncated toward zero. */
TARVEX_API int FixedDiv_C(int num, int div);
TARVEX_API int FixedDiv1_C(int num, int div);
#if TARVEX_HAS_X86
TARVEX_API int FixedDiv_X86(int num, int div);
TARVEX_API int FixedDiv1_X86(int num, int div);
#endif

/* ---- Plane copy strategies and bilinear, point and vertical plane scaling ------------------ */

/* ---- Plane scaler dispatch ---------------------------------------------------------------- */

/* ---- ARGB scaling ------------------------------------------------------------------------- */
/* Scales a whole ARGB image. Sources up to 32768 pixels in each dimension; a negative
 * src_width mirrors, a negative src_height flips. Returns 0, or -1 when refused. */
TARVEX_API int ARGBScale(const uint8_t* src_argb, int src_stride_argb, int src_width,
                         int src_height, uint8_t* dst_argb, int dst_stride_argb, int dst_width,
                         int dst_height, FilterMode filtering);
/* Writes only the rectangle (rect_x, rect_y, rect_width, rect_height) of the dst_width x
 * dst_height scaled image, exactly as ARGBScale would; dst_argb addresses the full image. The
 * source is not bounded: keep its ratio to the destination below 32768 in each axis. */
TARVEX_API int ARGBScaleClip(const uint8_t* src_argb, int src_stride_argb, int src_width,
                             int src_height, uint8_t* dst_argb, int dst_stride_argb,
                             int dst_width, int dst_height, int rect_x, int rect_y,
                             int rect_width, int rect_height, FilterMode filtering);

/* ---- Two-times enlargement ---------------------------------------------------------------- */
/* Enlargement by two with fixed 3:1 weights. Linear: the width doubles
 * (src_width == (dst_width + 1) / 2), rows are point-sampled end to end. Bilinear: both axes
 * double. Sizes positive; 16-bit strides count samples; the _12 forms need samples below 4096. */
TARVEX_API void ScalePlaneUp2_Linear(int src_width, int src_height, int dst_width,
                                     int dst_height, int src_stride, int dst_stride,
                                     const uint8_t* src_ptr, uint8_t* dst_ptr);
TARVEX_API void ScalePlaneUp2_Bilinear(int src_width, int src_height, int dst_width,
                                       int dst_height, int src_stride, int dst_stride,
                                       const uint8_t* src_ptr, uint8_t* dst_ptr);
TARVEX_API void ScalePlaneUp2_12_Linear(int src_width, int src_height, int dst_width,
                                        int dst_height, int src_stride, int dst_stride,
                                        const uint16_t* src_ptr, uint16_t* dst_ptr);
TARVEX_API void ScalePlaneUp2_12_Bilinear(int src_width, int src_height, int dst_width,
                                          int dst_height, int src_stride, int dst_stride,
                                          const uint16_t* src_ptr, uint16_t* dst_ptr);
TARVEX_API void ScalePlaneUp2_16_Linear(int src_width, int src_height, int dst_width,
                                        int dst_height, int src_stride, int dst_stride,
                                        const uint16_t* src_ptr, uint16_t* dst_ptr);
TARVEX_API void ScalePlaneUp2_16_Bilinear(int src_width, int src_height, int dst_width,
                                          int dst_height, int src_stride, int dst_stride,
                                          const uint16_t* src_ptr, uint16_t* dst_ptr);


/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- Multi-plane scaling ------------------------------------------------------------------ */

TARVEX_END_DECLS

#endif /* TARVEX_SCALE_H_ */
