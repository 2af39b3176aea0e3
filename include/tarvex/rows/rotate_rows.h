/* Mirror and transpose: every exported row kernel and tail wrapper of the family. */
#ifndef TARVEX_ROWS_ROTATE_ROWS_H_
#define TARVEX_ROWS_ROTATE_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* dst pixel i = src pixel width - 1 - i (bytes, UV pairs, 4-byte and 3-byte pixels). */
TARVEX_API void MirrorRow_C(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void MirrorUVRow_C(const uint8_t* src_uv, uint8_t* dst_uv, int width);
/* U[i] and V[i] from source pair width - 1 - i. */
TARVEX_API void MirrorSplitUVRow_C(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                   int width);
TARVEX_API void ARGBMirrorRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void RGB24MirrorRow_C(const uint8_t* src_rgb24, uint8_t* dst_rgb24, int width);
/* Destination row x, bytes 0..7 = source rows 0..7 of column x (width columns). */
TARVEX_API void TransposeWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                               int width);
/* Destination [x][j] = source [j][x] for width columns and height rows. */
TARVEX_API void TransposeWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                               int width, int height);
/* The transposes of 4-byte (ARGB) pixels: destination row x, pixels 0..7 (0..height - 1) = source
 * rows 0..7 (0..height - 1) of pixel column x. Strides count bytes. */
TARVEX_API void TransposeARGBWx8_C(const uint8_t* src, int src_stride, uint8_t* dst,
                                   int dst_stride, int width);
TARVEX_API void TransposeARGBWxH_C(const uint8_t* src, int src_stride, uint8_t* dst,
                                   int dst_stride, int width, int height);
/* As the plain transposes on an interleaved UV source: U samples to dst_a, V to dst_b. */
TARVEX_API void TransposeUVWx8_C(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                 int dst_stride_a, uint8_t* dst_b, int dst_stride_b, int width);
TARVEX_API void TransposeUVWxH_C(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                 int dst_stride_a, uint8_t* dst_b, int dst_stride_b, int width,
                                 int height);

#if TARVEX_HAS_X86
TARVEX_API void MirrorRow_SSSE3(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void MirrorRow_AVX2(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void MirrorRow_Any_SSSE3(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void MirrorRow_Any_AVX2(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void MirrorUVRow_SSSE3(const uint8_t* src_uv, uint8_t* dst_uv, int width);
TARVEX_API void MirrorUVRow_AVX2(const uint8_t* src_uv, uint8_t* dst_uv, int width);
TARVEX_API void MirrorUVRow_Any_SSSE3(const uint8_t* src_uv, uint8_t* dst_uv, int width);
TARVEX_API void MirrorUVRow_Any_AVX2(const uint8_t* src_uv, uint8_t* dst_uv, int width);
/* Whole steps of 16 pairs only (no wrapper). */
TARVEX_API void MirrorSplitUVRow_SSSE3(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                       int width);
TARVEX_API void ARGBMirrorRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBMirrorRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBMirrorRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBMirrorRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void RGB24MirrorRow_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_rgb24, int width);
TARVEX_API void RGB24MirrorRow_Any_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_rgb24,
                                         int width);
/* 8 x 8 byte blocks; the wrapper transposes the last width mod 8 columns with TransposeWx8_C. */
TARVEX_API void TransposeWx8_SSSE3(const uint8_t* src, int src_stride, uint8_t* dst,
                                   int dst_stride, int width);
/* Eight pairs a step from eight rows of interleaved UV: U to dst_a, V to dst_b. */
TARVEX_API void TransposeUVWx8_SSSE3(const uint8_t* src, int src_stride, uint8_t* dst_a,
                                     int dst_stride_a, uint8_t* dst_b, int dst_stride_b,
                                     int width);
TARVEX_API void TransposeWx8_Any_SSSE3(const uint8_t* src, int src_stride, uint8_t* dst,
                                       int dst_stride, int width);
/* 4 x 4 (SSE2) and 8 x 8 (AVX2) blocks of 4-byte pixels; the wrappers transpose the last columns
 * with TransposeARGBWx8_C. */
TARVEX_API void TransposeARGBWx8_SSE2(const uint8_t* src, int src_stride, uint8_t* dst,
                                      int dst_stride, int width);
TARVEX_API void TransposeARGBWx8_Any_SSE2(const uint8_t* src, int src_stride, uint8_t* dst,
                                          int dst_stride, int width);
TARVEX_API void TransposeARGBWx8_AVX2(const uint8_t* src, int src_stride, uint8_t* dst,
                                      int dst_stride, int width);
TARVEX_API void TransposeARGBWx8_Any_AVX2(const uint8_t* src, int src_stride, uint8_t* dst,
                                          int dst_stride, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_ROTATE_ROWS_H_ */
