/* RGB and packed YUV to planar YUV. */
#ifndef TARVEX_TO_YUV_H_
#define TARVEX_TO_YUV_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* ARGB (B, G, R, A bytes) to I420 with BT.601 limited-range weights. Negative height reads the
 * source bottom-up. Returns 0, or -1 (nothing written) for a null pointer, width <= 0 or
 * height == 0. */
TARVEX_API int ARGBToI420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);

/* Other packed sources to I420 (BT.601 limited range) and to J420 and J400 (full range).
 * Arguments as ARGBToI420's: source and stride, then Y, U and V planes and strides (J400: one
 * plane), width, height. A negative height reads the source bottom-up. Each returns 0, or -1
 * (nothing written) for a null pointer, width <= 0, height == 0, or scratch rows that cannot be
 * allocated. */
TARVEX_API int BGRAToI420(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int ABGRToI420(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int RGBAToI420(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int RGB24ToI420(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, int width, int height);
TARVEX_API int RAWToI420(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                         int dst_stride_v, int width, int height);
TARVEX_API int RGB565ToI420(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, int width, int height);
TARVEX_API int ARGB1555ToI420(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_y,
                              int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                              int dst_stride_v, int width, int height);
TARVEX_API int ARGB4444ToI420(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_y,
                              int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                              int dst_stride_v, int width, int height);
TARVEX_API int YUY2ToI420(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int UYVYToI420(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int RGB24ToJ420(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, int width, int height);
TARVEX_API int RAWToJ420(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                         int dst_stride_v, int width, int height);
TARVEX_API int RGB24ToJ400(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_yj,
                           int dst_stride_yj, int width, int height);
TARVEX_API int RAWToJ400(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_yj,
                         int dst_stride_yj, int width, int height);

TARVEX_END_DECLS

#endif /* TARVEX_TO_YUV_H_ */
