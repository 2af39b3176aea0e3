/* Plane operations that keep the colour model. Strides of 8-bit planes and packed pixels count
 * bytes; strides of 16-bit planes count samples. A negative height flips the image vertically.
 * Functions returning int return 0, or -1 with nothing written when an argument is refused. */
#ifndef TARVEX_PLANAR_H_
#define TARVEX_PLANAR_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* ---- Copy, fill and bit depth ---- */

/* Building blocks: no argument checks (valid planes, width > 0). */
TARVEX_API void CopyPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                          int dst_stride_y, int width, int height);
/* No flip: a height <= 0 copies nothing. */
TARVEX_API void CopyPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                             int dst_stride_y, int width, int height);
/* Fills with the low byte of value. */
TARVEX_API void SetPlane(uint8_t* dst_y, int dst_stride_y, int width, int height, uint32_t value);
/* min(255, (sample * scale) >> 16), with 256 <= scale <= 32768 (16384 for 10-bit samples,
 * 4096 for 12-bit); a scale outside that range stops the process. */
TARVEX_API void Convert16To8Plane(const uint16_t* src_y, int src_stride_y, uint8_t* dst_y,
                                  int dst_stride_y, int scale, int width, int height);
/* (sample * scale * 257) >> 16 with scale = 2^depth (1024 for 10 bits); scale 65536 gives
 * full 16-bit samples, larger factors saturate at 65535. */
TARVEX_API void Convert8To16Plane(const uint8_t* src_y, int src_stride_y, uint16_t* dst_y,
                                  int dst_stride_y, int scale, int width, int height);
/* Moves depth-bit samples from the low bits to the top of the word, and back. A depth outside
 * 1..16 writes nothing. */
TARVEX_API void ConvertToMSBPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                                     int dst_stride_y, int width, int height, int depth);
TARVEX_API void ConvertToLSBPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                                     int dst_stride_y, int width, int height, int depth);

/* Fills the rectangle at (x, y) of width x height luma pixels, and the matching chroma
 * rectangle, with values 0..255. */
TARVEX_API int I420Rect(uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                        uint8_t* dst_v, int dst_stride_v, int x, int y, int width, int height,
                        int value_y, int value_u, int value_v);
/* Fills the rectangle at pixel (x, y) with the little-endian word value. */
TARVEX_API int ARGBRect(uint8_t* dst_argb, int dst_stride_argb, int x, int y, int width,
                        int height, uint32_t value);

/* Image copies. A null destination Y skips the Y plane. */
TARVEX_API int I420Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                        int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                        int dst_stride_v, int width, int height);
TARVEX_API int I422Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                        int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                        int dst_stride_v, int width, int height);
TARVEX_API int I444Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                        int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                        int dst_stride_v, int width, int height);
TARVEX_API int I010Copy(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                        int src_stride_u, const uint16_t* src_v, int src_stride_v,
                        uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u, int dst_stride_u,
                        uint16_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I400ToI400(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                          int dst_stride_y, int width, int height);
/* The chroma planes are ignored and may be null. */
TARVEX_API int I420ToI400(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, int width, int height);
TARVEX_API int ARGBCopy(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                        int dst_stride_argb, int width, int height);

/* 10- and 12-bit (low-bit aligned) images to 8 bits, saturating. */
TARVEX_API int I010ToI420(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I012ToI420(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I210ToI422(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I212ToI422(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I410ToI444(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I412ToI444(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);

/* ---- ARGB alpha ---- */
/* Every alpha entry point returns 0, or -1 (nothing written) when a required pointer is null,
 * width <= 0 or height == 0. Strides are in bytes and may be negative; a negative height flips
 * the result vertically. All of them may run in place (destination equal to source). */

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

#endif /* TARVEX_PLANAR_H_ */
