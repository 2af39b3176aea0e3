/* Mirror (left to right), transpose and rotation by quarter turns clockwise. Strides count bytes
 * and may be negative. A rotation by 90 or 270 swaps the dimensions: a width x height source
 * gives a height-wide, width-tall destination, whose stride the caller sizes. Functions
 * returning int return 0, or -1 with nothing written when an argument is refused (a null
 * plane, width <= 0, height == 0 or INT_MIN, a mode other than 0, 90, 180, 270). A negative
 * height reads the sources bottom-up. */
#ifndef TARVEX_ROTATE_H_
#define TARVEX_ROTATE_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* Building blocks: no checks, no result. Widths count pixels (UV pairs for the UV forms). */
TARVEX_API void MirrorPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                            int dst_stride_y, int width, int height);
TARVEX_API void MirrorUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_uv,
                              int dst_stride_uv, int width, int height);
/* Destination row x = source column x. */
TARVEX_API void TransposePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                               int width, int height);
TARVEX_API void RotatePlane90(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                              int width, int height);
/* May run in place (dst == src, equal strides); does nothing when its scratch row cannot be
 * allocated (RotatePlane reports that). */
TARVEX_API void RotatePlane180(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                               int width, int height);
TARVEX_API void RotatePlane270(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                               int width, int height);
/* An interleaved UV source to separate U and V destinations, transposed or rotated. */
TARVEX_API void SplitTransposeUV(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                 int dst_stride_a, uint8_t* dst_b, int dst_stride_b, int width,
                                 int height);
TARVEX_API void SplitRotateUV90(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                int dst_stride_a, uint8_t* dst_b, int dst_stride_b, int width,
                                int height);
TARVEX_API void SplitRotateUV180(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                 int dst_stride_a, uint8_t* dst_b, int dst_stride_b, int width,
                                 int height);
TARVEX_API void SplitRotateUV270(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                 int dst_stride_a, uint8_t* dst_b, int dst_stride_b, int width,
                                 int height);

/* Mirrors. I420Mirror and NV12Mirror skip luma for a null destination Y. Rows must fit INT_MAX
 * bytes: ARGBMirror refuses width > INT_MAX / 4, RGB24Mirror width > INT_MAX / 3, NV12Mirror
 * width INT_MAX. */
TARVEX_API int I400Mirror(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                          int dst_stride_y, int width, int height);
TARVEX_API int I420Mirror(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int NV12Mirror(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int ARGBMirror(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int RGB24Mirror(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_rgb24,
                           int dst_stride_rgb24, int width, int height);

/* Rotations by mode degrees clockwise. Also -1 (nothing written) when the scratch row of a
 * 180-degree turn cannot be allocated. */
TARVEX_API int RotatePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int height, int mode);
TARVEX_API int SplitRotateUV(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u,
                             int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                             int height, int mode);
TARVEX_API int I420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height, int mode);
TARVEX_API int I444Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height, int mode);
TARVEX_API int NV12ToI420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                                int src_stride_uv, uint8_t* dst_y, int dst_stride_y,
                                uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, int width, int height, int mode);
/* Android's flexible 4:2:0: chroma samples src_pixel_stride_uv bytes apart (1: planar; 2: U and
 * V interleaved in either order with equal strides). Other layouts are copied sample by sample
 * for mode 0 and refused for the others; a pixel stride <= 0 is refused. A null destination Y
 * skips luma. */
TARVEX_API int Android420ToI420Rotate(const uint8_t* src_y, int src_stride_y,
                                      const uint8_t* src_u, int src_stride_u,
                                      const uint8_t* src_v, int src_stride_v,
                                      int src_pixel_stride_uv, uint8_t* dst_y, int dst_stride_y,
                                      uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                      int dst_stride_v, int width, int height, int mode);
TARVEX_API int Android420ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                int src_pixel_stride_uv, uint8_t* dst_y, int dst_stride_y,
                                uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, int width, int height);

/* An ARGB image (4-byte pixels, any channel order) turned by mode degrees clockwise, as
 * RotatePlane turns a plane: 90 and 270 give a height-wide, width-tall destination, a negative
 * height reads the source bottom-up, and 180 may run in place (dst == src, equal strides).
 * Refused (nothing written, reason recorded) for a null plane, width <= 0, height == 0 or
 * INT_MIN, a mode other than 0, 90, 180, 270, rows beyond INT_MAX bytes (width, and for 90 and
 * 270 |height|, above INT_MAX / 4), a stride of INT_MIN that would be walked backwards (the
 * source's when flipped or turned by 90 with more than one row, the destination's when turned by
 * 270 with more than one column), or a half turn's scratch row that cannot be allocated. */
TARVEX_API int ARGBRotate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height, int mode);

TARVEX_END_DECLS

#endif /* TARVEX_ROTATE_H_ */
