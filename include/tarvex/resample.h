/* Resampling with the filters chosen for picture quality: bicubic (B/C, Catmull-Rom and
 * Mitchell-Netravali), Lanczos with 2, 3 or 4 lobes, spline16, spline36 and exact area.
 *
 * Every resampler is separable and polyphase. Pixel centres are aligned: destination column x
 * is filtered around source position (x + 0.5) * src_width / dst_width - 0.5, and rows the same
 * way. When an axis shrinks, the kernel is widened by the shrink ratio (anti-aliasing); pixels
 * beyond the edges repeat the edge pixel. Area averages the source area each destination pixel
 * covers, fractions of pixels included (1920 to 1280 averages 1.5 x 1.5 source pixels).
 *
 * The results are the same bytes on every processor and compiler: the weights are integers in
 * 1/16384ths, computed once per call by the library's own arithmetic and summing to exactly
 * 16384 for every destination pixel. 8-bit images are filtered horizontally into 16-bit rows
 * that hold each sample times 64 (rounded half up), then vertically with rounding half up and
 * clamping to 0..255. 16-bit planes go through 32-bit rows holding each sample times 16 and
 * are clamped to their bit depth. Every 8-bit result is within 1 of the exact (real-number)
 * filter result rounded.
 *
 * Every entry point returns 0, or -1 with nothing written and the reason recorded
 * (TarvexLastError) when it refuses: a missing plane, a width <= 0, a height of 0, a size above
 * 32768, a filter or parameter out of range, a shrink so strong that a kernel would span more
 * than 256 source pixels, or scratch memory that cannot be had. A negative src_height reads the
 * source bottom-up. */
#ifndef TARVEX_RESAMPLE_H_
#define TARVEX_RESAMPLE_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

#ifdef __cplusplus
#define TARVEX_RESAMPLE_FILTER_BASE : int
#else
#define TARVEX_RESAMPLE_FILTER_BASE
#endif
typedef enum ResampleFilter TARVEX_RESAMPLE_FILTER_BASE {
  kResampleBicubic = 0,    /* cubic with params->b, params->c; without params Catmull-Rom */
  kResampleCatmullRom = 1, /* cubic, B = 0, C = 1/2: sharp, interpolating */
  kResampleMitchell = 2,   /* cubic, B = C = 1/3 (Mitchell-Netravali): softer, less ringing */
  kResampleLanczos = 3,    /* windowed sinc with params->lobes (2, 3 or 4); without params 3 */
  kResampleSpline16 = 4,   /* cubic spline through 4 pixels */
  kResampleSpline36 = 5,   /* cubic spline through 6 pixels */
  kResampleArea = 6        /* exact area average, fractional footprints */
} ResampleFilter;

/* Parameters of the filters that take them; a null pointer means each filter's default.
 * Bicubic: b and c finite, each in -1 .. 2 (Catmull-Rom 0, 0.5; Mitchell-Netravali 1/3, 1/3;
 * B-spline 1, 0); a pair whose weights for the requested sizes would exceed twice the unit in
 * magnitude (only far from the usual pairs) is refused as a mode. Lanczos: lobes 2, 3 or 4.
 * Other filters ignore the parameters. */
typedef struct ResampleParams {
  double b;
  double c;
  int lobes;
} ResampleParams;

/* One plane of 8-bit samples. Strides count bytes. */
TARVEX_API int ResamplePlane(const uint8_t* src, int src_stride, int src_width, int src_height,
                             uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                             ResampleFilter filter, const ResampleParams* params);

/* One plane of 16-bit samples holding `depth` significant bits (1 to 16) in the low bits.
 * Strides count samples. Results are clamped to 0 .. 2^depth - 1. */
TARVEX_API int ResamplePlane_16(const uint16_t* src, int src_stride, int src_width,
                                int src_height, uint16_t* dst, int dst_stride, int dst_width,
                                int dst_height, int depth, ResampleFilter filter,
                                const ResampleParams* params);

/* ARGB (B, G, R, A bytes). The four channels are filtered independently with the same weights,
 * alpha as any other channel: give premultiplied pixels (ARGBAttenuate) when alpha varies, so
 * that transparent pixels do not bleed their colour into their neighbours, and ARGBUnattenuate
 * the result. Strides count bytes. */
TARVEX_API int ARGBResample(const uint8_t* src_argb, int src_stride_argb, int src_width,
                            int src_height, uint8_t* dst_argb, int dst_stride_argb,
                            int dst_width, int dst_height, ResampleFilter filter,
                            const ResampleParams* params);

/* I420: chroma planes of (width + 1) / 2 x (height + 1) / 2. Chroma is sited as MPEG-2 places
 * it: horizontally on the even luma columns (left), vertically between the two luma rows
 * (centred); the resampled chroma keeps that siting, its positions following the luma geometry. */
TARVEX_API int I420Resample(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            int src_width, int src_height, uint8_t* dst_y, int dst_stride_y,
                            uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                            int dst_width, int dst_height, ResampleFilter filter,
                            const ResampleParams* params);

/* I444: three full-size planes, each resampled as a plane. */
TARVEX_API int I444Resample(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            int src_width, int src_height, uint8_t* dst_y, int dst_stride_y,
                            uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                            int dst_width, int dst_height, ResampleFilter filter,
                            const ResampleParams* params);

/* NV12: the Y plane and one plane of interleaved U, V pairs, (width + 1) / 2 pairs by
 * (height + 1) / 2 rows, sited as in I420Resample. Strides count bytes. */
TARVEX_API int NV12Resample(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, int src_width, int src_height, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int dst_width,
                            int dst_height, ResampleFilter filter,
                            const ResampleParams* params);

TARVEX_END_DECLS

#endif /* TARVEX_RESAMPLE_H_ */
