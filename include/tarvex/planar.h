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

/* ---- Channel split and merge, tiled planes ---- */
/* Building blocks: no argument checks and no result. Interleaved UV rows hold width U, V pairs;
 * 16-bit strides count samples, AR30 and ARGB strides bytes, AR64 strides samples. A negative
 * height writes the destinations bottom-up; contiguous images run as one row. Depths outside
 * the stated ranges stop the process. */
TARVEX_API void SplitUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u,
                             int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                             int height);
TARVEX_API void MergeUVPlane(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                             int src_stride_v, uint8_t* dst_uv, int dst_stride_uv, int width,
                             int height);
/* sample >> (16 - depth) and sample << (16 - depth); 8 <= depth <= 16. */
TARVEX_API void SplitUVPlane_16(const uint16_t* src_uv, int src_stride_uv, uint16_t* dst_u,
                                int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int width,
                                int height, int depth);
TARVEX_API void MergeUVPlane_16(const uint16_t* src_u, int src_stride_u, const uint16_t* src_v,
                                int src_stride_v, uint16_t* dst_uv, int dst_stride_uv,
                                int width, int height, int depth);
TARVEX_API void SwapUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_vu,
                            int dst_stride_vu, int width, int height);
/* Halves full-size U and V planes (rounded 2x2 averages) into one interleaved plane of
 * (width + 1) / 2 pairs x (height + 1) / 2 rows. A negative height reads the sources bottom-up. */
TARVEX_API void HalfMergeUVPlane(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                                 int src_stride_v, uint8_t* dst_uv, int dst_stride_uv,
                                 int width, int height);
/* 3-byte pixels: byte 0 to the first plane, 1 to the second, 2 to the third, and back. */
TARVEX_API void SplitRGBPlane(const uint8_t* src_rgb, int src_stride_rgb, uint8_t* dst_r,
                              int dst_stride_r, uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b,
                              int dst_stride_b, int width, int height);
TARVEX_API void MergeRGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                              int src_stride_g, const uint8_t* src_b, int src_stride_b,
                              uint8_t* dst_rgb, int dst_stride_rgb, int width, int height);
/* ARGB to planes and back. A null alpha plane drops alpha (split) or writes 255 (merge); height
 * 0 does nothing. The Alpha and Opaque forms need height > 0. */
TARVEX_API void SplitARGBPlane(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_r,
                               int dst_stride_r, uint8_t* dst_g, int dst_stride_g,
                               uint8_t* dst_b, int dst_stride_b, uint8_t* dst_a,
                               int dst_stride_a, int width, int height);
TARVEX_API void SplitARGBPlaneAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_r,
                                    int dst_stride_r, uint8_t* dst_g, int dst_stride_g,
                                    uint8_t* dst_b, int dst_stride_b, uint8_t* dst_a,
                                    int dst_stride_a, int width, int height);
TARVEX_API void SplitARGBPlaneOpaque(const uint8_t* src_argb, int src_stride_argb,
                                     uint8_t* dst_r, int dst_stride_r, uint8_t* dst_g,
                                     int dst_stride_g, uint8_t* dst_b, int dst_stride_b,
                                     int width, int height);
TARVEX_API void MergeARGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                               int src_stride_g, const uint8_t* src_b, int src_stride_b,
                               const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                               int dst_stride_argb, int width, int height);
TARVEX_API void MergeARGBPlaneAlpha(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                                    int src_stride_g, const uint8_t* src_b, int src_stride_b,
                                    const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                                    int dst_stride_argb, int width, int height);
TARVEX_API void MergeARGBPlaneOpaque(const uint8_t* src_r, int src_stride_r,
                                     const uint8_t* src_g, int src_stride_g,
                                     const uint8_t* src_b, int src_stride_b, uint8_t* dst_argb,
                                     int dst_stride_argb, int width, int height);
/* AR30 words from depth-bit planes (10 <= depth <= 16), alpha field 3. */
TARVEX_API void MergeXR30Plane(const uint16_t* src_r, int src_stride_r, const uint16_t* src_g,
                               int src_stride_g, const uint16_t* src_b, int src_stride_b,
                               uint8_t* dst_ar30, int dst_stride_ar30, int width, int height,
                               int depth);
/* AR64 pixels, samples clamped to depth bits and moved to the top (1 <= depth <= 16); a null
 * alpha plane writes 65535. */
TARVEX_API void MergeAR64Plane(const uint16_t* src_r, int src_stride_r, const uint16_t* src_g,
                               int src_stride_g, const uint16_t* src_b, int src_stride_b,
                               const uint16_t* src_a, int src_stride_a, uint16_t* dst_ar64,
                               int dst_stride_ar64, int width, int height, int depth);
/* ARGB bytes min(255, sample >> (depth - 8)) (8 <= depth <= 16); a null alpha writes 255. */
TARVEX_API void MergeARGB16To8Plane(const uint16_t* src_r, int src_stride_r,
                                    const uint16_t* src_g, int src_stride_g,
                                    const uint16_t* src_b, int src_stride_b,
                                    const uint16_t* src_a, int src_stride_a, uint8_t* dst_argb,
                                    int dst_stride_argb, int width, int height, int depth);
/* Linear rows from a plane stored in tiles 16 bytes wide and tile_height rows tall; the source
 * stride is the byte width of the linear image (> 0). Width counts bytes (for the split form,
 * bytes of the interleaved row, whose whole pairs give width / 2 samples to each plane). */
TARVEX_API void DetilePlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                            int dst_stride_y, int width, int height, int tile_height);
TARVEX_API void DetileSplitUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u,
                                   int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                                   int height, int tile_height);
/* MM21 (luma tiles 16 x 32, chroma tiles 16 x 16) to NV12 or I420. A null destination Y skips
 * luma; height 0 converts nothing. Refused: a null source UV or destination chroma, a null
 * source Y for a present destination Y, a source stride <= 0, width <= 0 or width = INT_MAX. */
TARVEX_API int MM21ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int MM21ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                          int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                          int height);

/* ---- YUV layout conversions ---- */
/* Each returns 0, or -1 with nothing written when a plane it needs is null, width <= 0 or
 * height == 0 (or INT_MIN). A negative height reads the sources bottom-up. Where noted a null
 * destination Y skips luma (its source Y may then be null too). Chroma sizes are
 * (width + 1) / 2 and (|height| + 1) / 2 as the layout needs. */
/* Chroma halved vertically (and horizontally from 4:4:4) by the bilinear scaler; sources up to
 * 32768 in every scaled dimension. Null destination Y skips luma. */
TARVEX_API int I422ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I444ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
/* Also -1 when the scratch chroma cannot be allocated. */
TARVEX_API int I422ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                          int width, int height);
/* Chroma by the rounded 2x2 average. Null destination Y skips luma. */
TARVEX_API int I444ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                          int width, int height);
TARVEX_API int I444ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                          int width, int height);
/* I420 to NV12 / NV21: luma copied, the chroma planes interleaved (U, V pairs for NV12, V, U
 * for NV21), nothing resampled. Null destination Y skips luma. Also refused for width INT_MAX
 * (its chroma row would pass INT_MAX bytes). */
TARVEX_API int I420ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                          int width, int height);
TARVEX_API int I420ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                          int width, int height);
/* I420 to I422 (chroma doubled in height) and I444 (doubled in both axes): luma copied, chroma
 * enlarged with the 2x enlarger's fixed 3:1 weights. Siting: each I420 chroma sample sits at the
 * centre of its 2x2 luma block, so every enlarged sample lies a quarter of a chroma sample from
 * its nearest source sample: I422 rows are (3 * near + far + 2) >> 2 of the two nearest chroma
 * rows, I444 samples (9 * near + 3 * horizontal + 3 * vertical + diagonal + 8) >> 4 (the
 * bilinear enlarger of ScalePlaneUp2_Bilinear), rounded to nearest with halves up. At the
 * edges the enlarger's rules hold: the first row and the first and last columns take their
 * nearest source row or column alone, as does the last row of an even height (an odd height's
 * last row blends its two nearest rows). Null destination Y skips luma. Also refused for width
 * INT_MAX. */
TARVEX_API int I420ToI422(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
TARVEX_API int I420ToI444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                          uint8_t* dst_v, int dst_stride_v, int width, int height);
/* I422 and I420 packed into YUY2 (bytes Y0 U Y1 V) or UYVY (U Y0 V Y1), 4 bytes a pixel pair;
 * an odd width ends on a whole pair whose second luma byte is 0. I420 repeats each chroma row
 * for the two rows it covers (no interpolation). A contiguous I422 image of even width runs as
 * one row. Every plane required; also refused when a packed row would pass INT_MAX bytes. */
TARVEX_API int I422ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_yuy2, int dst_stride_yuy2, int width, int height);
TARVEX_API int I422ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_uyvy, int dst_stride_uyvy, int width, int height);
TARVEX_API int I420ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_yuy2, int dst_stride_yuy2, int width, int height);
TARVEX_API int I420ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_uyvy, int dst_stride_uyvy, int width, int height);
/* Null destination Y skips luma. */
TARVEX_API int NV12ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                          int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                          int height);
TARVEX_API int NV21ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                          int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                          int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                          int height);
/* Every plane required. */
TARVEX_API int NV12Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                        int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                        int dst_stride_uv, int width, int height);
TARVEX_API int NV21Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                        int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_vu,
                        int dst_stride_vu, int width, int height);
/* Null destination Y skips luma. */
TARVEX_API int NV21ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                          int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                          int dst_stride_uv, int width, int height);
/* Packed 4:2:2 to NV12: each chroma row is the 50 % blend of two source rows (an odd last row
 * alone). Every plane required; -1 as well when scratch memory cannot be had. */
TARVEX_API int YUY2ToNV12(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                          int height);
TARVEX_API int UYVYToNV12(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                          int height);
/* Packed 4:2:2 to I422 (luma, and the chroma of each pair); every plane required. A contiguous
 * image of even width and at most 32768 pixels runs as one row. */
TARVEX_API int YUY2ToI422(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int UYVYToI422(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
/* The luma plane of a YUY2 image. */
TARVEX_API int YUY2ToY(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                       int dst_stride_y, int width, int height);
/* AYUV (bytes V, U, Y, A) to NV12 / NV21; chroma by the rounded 2x2 average. Every plane
 * required. */
TARVEX_API int AYUVToNV12(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                          int height);
TARVEX_API int AYUVToNV21(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                          int height);
/* Chroma enlarged to full size by the bilinear UV scaler (sources up to 32768 a side). Null
 * destination Y skips luma. The 16-bit forms count strides in samples. */
TARVEX_API int NV12ToNV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int NV16ToNV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int P010ToP410(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                          int src_stride_uv, uint16_t* dst_y, int dst_stride_y,
                          uint16_t* dst_uv, int dst_stride_uv, int width, int height);
TARVEX_API int P210ToP410(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                          int src_stride_uv, uint16_t* dst_y, int dst_stride_y,
                          uint16_t* dst_uv, int dst_stride_uv, int width, int height);
/* Low-bit 10- and 12-bit planar to MSB-aligned semi-planar. Every plane required. */
TARVEX_API int I010ToP010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int I012ToP012(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int I210ToP210(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv,
                          int dst_stride_uv, int width, int height);
TARVEX_API int I212ToP212(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                          int src_stride_u, const uint16_t* src_v, int src_stride_v,
                          uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv,
                          int dst_stride_uv, int width, int height);
/* Grey to I420 / NV21 with neutral chroma (128). Null destination Y skips luma. */
TARVEX_API int I400ToI420(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int I400ToNV21(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                          int height);
/* ---- ARGB pixel effects ---- */
/* Every effect returns 0, or -1 (nothing written) when a required pointer is null, width <= 0
 * or height == 0. Source-to-destination effects flip the source for a negative height (the
 * two-image ones and the interpolations the destination). Rectangle effects work in place on
 * the width x height pixels at (x, y), and refuse x < 0, y < 0 and height <= 0 as well. */

/* Per channel: ((a * 257) * b) >> 16; min(255, a + b); max(0, a - b). */
TARVEX_API int ARGBMultiply(const uint8_t* src_argb0, int src_stride_argb0,
                            const uint8_t* src_argb1, int src_stride_argb1, uint8_t* dst_argb,
                            int dst_stride_argb, int width, int height);
TARVEX_API int ARGBAdd(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                       int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                       int height);
TARVEX_API int ARGBSubtract(const uint8_t* src_argb0, int src_stride_argb0,
                            const uint8_t* src_argb1, int src_stride_argb1, uint8_t* dst_argb,
                            int dst_stride_argb, int width, int height);
/* B = G = R = (29 B + 150 G + 77 R + 128) >> 8; alpha kept. */
TARVEX_API int ARGBGrayTo(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int ARGBGray(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width,
                        int height);
TARVEX_API int ARGBSepia(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width,
                         int height);
/* 16 signed weights in 1/64, four per output channel (B, G, R, A), each group weighting the
 * input B, G, R, A; results clamped to 0..255. */
TARVEX_API int ARGBColorMatrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                               int dst_stride_argb, const int8_t* matrix_argb, int width,
                               int height);
/* 12 weights in 1/128 (B, G, R groups); alpha unchanged. */
TARVEX_API int RGBColorMatrix(uint8_t* dst_argb, int dst_stride_argb, const int8_t* matrix_rgb,
                              int dst_x, int dst_y, int width, int height);
/* 256 entries of 4 bytes: channel k of value v becomes table[4 v + k] (RGB: alpha kept). */
TARVEX_API int ARGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb,
                              int dst_x, int dst_y, int width, int height);
TARVEX_API int RGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb,
                             int dst_x, int dst_y, int width, int height);
/* B, G, R: low 8 bits of offset + size * ((v * scale) >> 16); size 1..255. */
TARVEX_API int ARGBQuantize(uint8_t* dst_argb, int dst_stride_argb, int scale, int interval_size,
                            int interval_offset, int dst_x, int dst_y, int width, int height);
/* Channel k: ((v * 257) * (w * 257)) >> 24, w byte k of value; value 0 is refused. */
TARVEX_API int ARGBShade(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height, uint32_t value);
/* 128 sub-tables of 256 bytes chosen by (15 B + 75 G + 38 R) & 0x7F00; alpha copied. */
TARVEX_API int ARGBLumaColorTable(const uint8_t* src_argb, int src_stride_argb,
                                  uint8_t* dst_argb, int dst_stride_argb, const uint8_t* luma,
                                  int width, int height);
/* 16 floats: constant, linear, square and cube terms for B, G, R, A; results truncated and
 * clamped to 0..255 (NaN gives 0). The x86 kernels agree up to floating-point rounding. */
TARVEX_API int ARGBPolynomial(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                              int dst_stride_argb, const float* poly, int width, int height);
/* A 16-byte shuffler over groups of four pixels whose entries 4..15 repeat entries 0..3 plus 4,
 * 8 and 12; a null shuffler is refused. AR64Shuffle: strides in 16-bit samples, the mask over
 * groups of two 8-byte pixels, keeping 16-bit samples together. */
TARVEX_API int ARGBShuffle(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                           int dst_stride_argb, const uint8_t* shuffler, int width, int height);
TARVEX_API int AR64Shuffle(const uint16_t* src_ar64, int src_stride_ar64, uint16_t* dst_ar64,
                           int dst_stride_ar64, const uint8_t* shuffler, int width, int height);
/* Fixed channel-order swaps. */
TARVEX_API int BGRAToARGB(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int ARGBToBGRA(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_bgra,
                          int dst_stride_bgra, int width, int height);
TARVEX_API int ABGRToARGB(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int ARGBToABGR(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_abgr,
                          int dst_stride_abgr, int width, int height);
TARVEX_API int RGBAToARGB(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int AR64ToAB64(const uint16_t* src_ar64, int src_stride_ar64, uint16_t* dst_ab64,
                          int dst_stride_ab64, int width, int height);
/* Blends two planes: interpolation 0..256 is the second plane's weight (256 gives its bytes,
 * values outside are clamped). Width in bytes; ARGBInterpolate in pixels. */
TARVEX_API int InterpolatePlane(const uint8_t* src0, int src_stride0, const uint8_t* src1,
                                int src_stride1, uint8_t* dst, int dst_stride, int width,
                                int height, int interpolation);
TARVEX_API int ARGBInterpolate(const uint8_t* src_argb0, int src_stride_argb0,
                               const uint8_t* src_argb1, int src_stride_argb1, uint8_t* dst_argb,
                               int dst_stride_argb, int width, int height, int interpolation);
TARVEX_API int I420Interpolate(const uint8_t* src0_y, int src0_stride_y, const uint8_t* src0_u,
                               int src0_stride_u, const uint8_t* src0_v, int src0_stride_v,
                               const uint8_t* src1_y, int src1_stride_y, const uint8_t* src1_u,
                               int src1_stride_u, const uint8_t* src1_v, int src1_stride_v,
                               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                               int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                               int height, int interpolation);
/* 16-bit samples times scale to IEEE half floats (results past the half range give 0x7FFF).
 * Strides in bytes, used rounded down to even. */
TARVEX_API int HalfFloatPlane(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                              int dst_stride_y, float scale, int width, int height);
/* dst[i] = scale * src[i] for count values. */
TARVEX_API int ByteToFloat(const uint8_t* src_y, float* dst_y, float scale, int count);

/* ---- Neighbourhood filters ---- */
/* Integral image: four sums (B, G, R, A) per pixel over columns 0..x and rows 0..y, as 32-bit
 * values that wrap (their four-corner differences stay exact). Stride in 32-bit elements, at
 * least 4 * width; a smaller one is refused. */
TARVEX_API int ARGBComputeCumulativeSum(const uint8_t* src_argb, int src_stride_argb,
                                        int32_t* dst_cumsum, int dst_stride32_cumsum, int width,
                                        int height);
/* Box blur of the given radius (clamped to the image) through a caller's work buffer of at
 * least 2 * radius + 2 integral rows. Refuses (-1) a null buffer, a stride below 4 * width, and
 * geometries without a box: a clamped radius <= 0 (width < 4, radius 0) or a single row. The
 * SSE2 averages round where the reference truncates: results may differ by 1. */
TARVEX_API int ARGBBlur(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                        int dst_stride_argb, int32_t* dst_cumsum, int dst_stride32_cumsum,
                        int width, int height, int radius);
/* Sobel edges of the full-range luma, edges replicated: grey (X + Y), a plane of X + Y, or
 * B = Y, G = X + Y, R = X (all saturated), alpha 255. Return -1 if scratch cannot be had. */
TARVEX_API int ARGBSobel(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height);
TARVEX_API int ARGBSobelToPlane(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, int width, int height);
TARVEX_API int ARGBSobelXY(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                           int dst_stride_argb, int width, int height);
/* 5 x 5 Gaussian (1 4 6 4 1 squared, / 256) on a float plane, edges replicated. Strides in
 * floats. Returns -1 if scratch cannot be had. */
TARVEX_API int GaussPlane_F32(const float* src, int src_stride, float* dst, int dst_stride,
                              int width, int height);

TARVEX_END_DECLS

#endif /* TARVEX_PLANAR_H_ */
