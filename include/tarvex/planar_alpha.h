/* ARGB alpha operations: premultiplication, blending and moving alpha between images.
 * Every entry point returns 0, or -1 (nothing written) when a required pointer is null,
 * width <= 0 or height == 0. Strides are in bytes and may be negative; a negative height flips
 * the result vertically. All of them may run in place (destination equal to source). */
#ifndef TARVEX_PLANAR_ALPHA_H_
#define TARVEX_PLANAR_ALPHA_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* Premultiplies colour by alpha: ((v * 257) * (a * 257)) >> 24; alpha unchanged. */
TARVEX_API int ARGBAttenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                             int dst_stride_argb, int width, int height);

/* Undoes premultiplication with the reciprocals of fixed_invtbl8; colours above their alpha
 * saturate to 255. The x86 kernels round up by one for some (colour, alpha) pairs. */
TARVEX_API int ARGBUnattenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                               int dst_stride_argb, int width, int height);

/* The row kernel of ARGBBlend: (foreground, background, destination, width). */
typedef void (*ARGBBlendRowFunction)(const uint8_t* src_argb, const uint8_t* src_argb1,
                                     uint8_t* dst_argb, int width);

/* The blend row kernel ARGBBlend uses on this processor. */
TARVEX_API ARGBBlendRowFunction GetARGBBlend(void);

/* Premultiplied foreground over background: min(255, f + ((b * (256 - fa)) >> 8)), alpha 255.
 * A negative height writes the destination bottom-up. */
TARVEX_API int ARGBBlend(const uint8_t* src_argb, int src_stride_argb, const uint8_t* src_argb1,
                         int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb,
                         int width, int height);

/* dst = (src0 * a + src1 * (255 - a) + 255) >> 8 per byte. A negative height writes the
 * destination bottom-up. */
TARVEX_API int BlendPlane(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_y1,
                          int src_stride_y1, const uint8_t* alpha, int alpha_stride,
                          uint8_t* dst_y, int dst_stride_y, int width, int height);

/* BlendPlane on three I420 planes; chroma uses the 2x2 rounded average of the full-resolution
 * alpha plane. Returns -1 without writing when its scratch row cannot be allocated. */
TARVEX_API int I420Blend(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0,
                         int src_stride_u0, const uint8_t* src_v0, int src_stride_v0,
                         const uint8_t* src_y1, int src_stride_y1, const uint8_t* src_u1,
                         int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
                         const uint8_t* alpha, int alpha_stride, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                         int dst_stride_v, int width, int height);

/* Copies the source's alpha into the destination's alpha bytes; colour bytes kept. */
TARVEX_API int ARGBCopyAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                             int dst_stride_argb, int width, int height);

/* Writes the source's alpha bytes into a single plane. */
TARVEX_API int ARGBExtractAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_a,
                                int dst_stride_a, int width, int height);

/* Writes a single plane into the destination's alpha bytes; colour bytes kept. */
TARVEX_API int ARGBCopyYToAlpha(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                                int dst_stride_argb, int width, int height);

TARVEX_END_DECLS

#endif /* TARVEX_PLANAR_ALPHA_H_ */
