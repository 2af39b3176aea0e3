/* Scaling: filter modes, geometry and every scaling entry point. */
#ifndef TARVEX_SCALE_H_
#define TARVEX_SCALE_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* In C++ every int is a valid mode value (callers pass user input through unchecked); every
 * scaling entry point that returns int refuses a value outside the four with -1, writing
 * nothing. */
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
/* Plane-level building blocks: they check nothing (the callers have validated) and take a
 * filter mode already reduced by ScaleFilterReduce and a positive src_height. A negative
 * src_width mirrors horizontally. Strides of the _16 forms count samples. */
/* Shrinking (and equal heights with a growing width): blend two rows, then filter columns. */
TARVEX_API void ScalePlaneBilinearDown(int src_width, int src_height, int dst_width,
                                       int dst_height, int src_stride, int dst_stride,
                                       const uint8_t* src_ptr, uint8_t* dst_ptr,
                                       FilterMode filtering);
/* Growing height: filter columns of two source rows, then blend between them. */
TARVEX_API void ScalePlaneBilinearUp(int src_width, int src_height, int dst_width,
                                     int dst_height, int src_stride, int dst_stride,
                                     const uint8_t* src_ptr, uint8_t* dst_ptr,
                                     FilterMode filtering);
TARVEX_API void ScalePlaneBilinearDown_16(int src_width, int src_height, int dst_width,
                                          int dst_height, int src_stride, int dst_stride,
                                          const uint16_t* src_ptr, uint16_t* dst_ptr,
                                          FilterMode filtering);
TARVEX_API void ScalePlaneBilinearUp_16(int src_width, int src_height, int dst_width,
                                        int dst_height, int src_stride, int dst_stride,
                                        const uint16_t* src_ptr, uint16_t* dst_ptr,
                                        FilterMode filtering);
/* Rows only: destination row j is source row (y + j * dy) >> 16, blended with the row below
 * unless the mode is point; columns start at pixel x >> 16. bpp: bytes a pixel, 1 to 4. */
TARVEX_API void ScalePlaneVertical(int src_height, int dst_width, int dst_height,
                                   int src_stride, int dst_stride, const uint8_t* src_argb,
                                   uint8_t* dst_argb, int x, int y, int dy, int bpp,
                                   FilterMode filtering);
/* wpp: samples a pixel, 1 or 2. */
TARVEX_API void ScalePlaneVertical_16(int src_height, int dst_width, int dst_height,
                                      int src_stride, int dst_stride, const uint16_t* src_argb,
                                      uint16_t* dst_argb, int x, int y, int dy, int wpp,
                                      FilterMode filtering);

/* ---- Plane scaler dispatch ---------------------------------------------------------------- */
/* Scales one plane of 8-bit samples with the cheapest strategy that gives the requested
 * filter's result: a copy, a vertical-only scale, an exact 3/4, 1/2, 3/8 or 1/4 shrink, the
 * box average, the two-times enlargers, point sampling or the bilinear scalers. A negative
 * src_height reads the source bottom-up; a negative src_width mirrors (general ratios only).
 * Checks nothing else (sources up to 32768 a side), but refuses (-1, nothing written) a mode
 * outside the four, a source dimension of INT_MIN and a flipped source's stride of INT_MIN.
 * Returns 0, or -1 when scratch memory runs out. */
TARVEX_API int ScalePlane(const uint8_t* src, int src_stride, int src_width, int src_height,
                          uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                          FilterMode filtering);

/* ---- ARGB scaling ------------------------------------------------------------------------- */
/* Scales a whole ARGB image. Sources up to 32768 pixels in each dimension; a negative
 * src_width mirrors, a negative src_height flips. Returns 0, or -1 when refused. */
TARVEX_API int ARGBScale(const uint8_t* src_argb, int src_stride_argb, int src_width,
                         int src_height, uint8_t* dst_argb, int dst_stride_argb, int dst_width,
                         int dst_height, FilterMode filtering);
/* Writes only the rectangle (rect_x, rect_y, rect_width, rect_height) of the dst_width x
 * dst_height scaled image, exactly as ARGBScale would; dst_argb addresses the full image. The
 * source size is not bounded as such, but a geometry the 16.16 positions cannot hold is refused
 * (-1, nothing written): a source-to-destination ratio of 32768 or more in an axis whose
 * destination is more than one pixel, a source dimension of INT_MIN, and a mirrored source
 * whose last column's position passes 2^31. */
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
/* Scales an interleaved chroma plane (U, V byte pairs, as in NV12) with the ARGB scaler's
 * geometry. Strides count bytes; a negative src_height reads the source bottom-up. Returns 0,
 * or -1 with nothing written when a plane is missing, a size is not positive (src_height may
 * be negative), the source is larger than 32768 pixels in either axis, or scratch memory
 * cannot be had. */
TARVEX_API int UVScale(const uint8_t* src_uv, int src_stride_uv, int src_width, int src_height,
                       uint8_t* dst_uv, int dst_stride_uv, int dst_width, int dst_height,
                       FilterMode filtering);
/* The 16-bit form (strides in samples) supports only the 2x horizontal enlargement
 * (src_width == (dst_width + 1) / 2, any filtered mode) and, in point mode at equal width, row
 * subsampling by a whole factor; it returns -1 with nothing written for anything else. */
TARVEX_API int UVScale_16(const uint16_t* src_uv, int src_stride_uv, int src_width,
                          int src_height, uint16_t* dst_uv, int dst_stride_uv, int dst_width,
                          int dst_height, FilterMode filtering);
/* 2x enlargement of UV pixels with fixed 3:1 weights. Linear: the width doubles
 * (src_width == (dst_width + 1) / 2), rows are point-sampled end to end. Bilinear: both axes
 * double. Sizes positive; 16-bit strides count samples. */
TARVEX_API void ScaleUVLinearUp2(int src_width, int src_height, int dst_width, int dst_height,
                                 int src_stride, int dst_stride, const uint8_t* src_uv,
                                 uint8_t* dst_uv);
TARVEX_API void ScaleUVBilinearUp2(int src_width, int src_height, int dst_width,
                                   int dst_height, int src_stride, int dst_stride,
                                   const uint8_t* src_uv, uint8_t* dst_uv);
TARVEX_API void ScaleUVLinearUp2_16(int src_width, int src_height, int dst_width,
                                    int dst_height, int src_stride, int dst_stride,
                                    const uint16_t* src_uv, uint16_t* dst_uv);
TARVEX_API void ScaleUVBilinearUp2_16(int src_width, int src_height, int dst_width,
                                      int dst_height, int src_stride, int dst_stride,
                                      const uint16_t* src_uv, uint16_t* dst_uv);

/* ---- Multi-plane scaling ------------------------------------------------------------------ */
/* The 16-bit plane scaler: ScalePlane's strategies on 16-bit samples (any bit depth), strides
 * in samples, reference kernels only. Refuses what ScalePlane refuses and checks nothing else.
 * Returns 0, or -1 when scratch memory runs out. ScalePlane_12 takes the 12-bit two-times enlargers (samples below 4096) where they apply
 * and ScalePlane_16 otherwise. */
TARVEX_API int ScalePlane_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                             uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                             FilterMode filtering);
TARVEX_API int ScalePlane_12(const uint16_t* src, int src_stride, int src_width, int src_height,
                             uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                             FilterMode filtering);

/* Whole planar images, each plane scaled on its own. I420 chroma planes are half the size,
 * rounded up: (w + 1) / 2 columns and (h + 1) / 2 rows (a negative height stays negative). A
 * negative src_height reads every source plane bottom-up. Refused (-1, nothing written): a null
 * plane, src_width <= 0 (no mirroring here), src_height == 0, a source wider or taller than
 * 32768, dst_width <= 0, dst_height <= 0. The _12 and _16 forms take 16-bit samples with strides
 * in samples; the _12 forms need samples below 4096. */
TARVEX_API int I420Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                         int src_stride_u, const uint8_t* src_v, int src_stride_v, int src_width,
                         int src_height, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                         int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int dst_width,
                         int dst_height, FilterMode filtering);
TARVEX_API int I420Scale_16(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            int src_width, int src_height, uint16_t* dst_y, int dst_stride_y,
                            uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v, int dst_stride_v,
                            int dst_width, int dst_height, FilterMode filtering);
TARVEX_API int I420Scale_12(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            int src_width, int src_height, uint16_t* dst_y, int dst_stride_y,
                            uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v, int dst_stride_v,
                            int dst_width, int dst_height, FilterMode filtering);
TARVEX_API int I444Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                         int src_stride_u, const uint8_t* src_v, int src_stride_v, int src_width,
                         int src_height, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                         int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int dst_width,
                         int dst_height, FilterMode filtering);
TARVEX_API int I444Scale_16(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            int src_width, int src_height, uint16_t* dst_y, int dst_stride_y,
                            uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v, int dst_stride_v,
                            int dst_width, int dst_height, FilterMode filtering);
TARVEX_API int I444Scale_12(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            int src_width, int src_height, uint16_t* dst_y, int dst_stride_y,
                            uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v, int dst_stride_v,
                            int dst_width, int dst_height, FilterMode filtering);
/* Y plane plus one interleaved UV plane of (w + 1) / 2 pairs by (h + 1) / 2 rows. */
TARVEX_API int NV12Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                         int src_stride_uv, int src_width, int src_height, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int dst_width,
                         int dst_height, FilterMode filtering);
/* I420Scale in the older argument order: box filtering when `interpolate` is non-zero, point
 * sampling when it is zero. */
TARVEX_API int Scale(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     int src_stride_y, int src_stride_u, int src_stride_v, int src_width,
                     int src_height, uint8_t* dst_y, uint8_t* dst_u, uint8_t* dst_v,
                     int dst_stride_y, int dst_stride_u, int dst_stride_v, int dst_width,
                     int dst_height, int interpolate);

/* 10-bit 4:4:4 (I410) and 4:2:2 (I210) to 10-bit 4:2:0 (I010): Y copied (flipped when height is
 * negative), chroma scaled bilinearly to ((width + 1) / 2) x ((|height| + 1) / 2). Samples in
 * 16-bit words, strides in samples. dst_y may be null: the Y plane is then skipped. Refused
 * (-1, nothing written): width <= 0, height == 0, a null chroma plane, or a null src_y when
 * dst_y is given. */
TARVEX_API int I410ToI010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u, int dst_stride_u,
                          uint16_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I210ToI010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u, int dst_stride_u,
                          uint16_t* dst_v, int dst_stride_v, int width, int height);

TARVEX_END_DECLS

#endif /* TARVEX_SCALE_H_ */
