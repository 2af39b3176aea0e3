/* Conversions among packed RGB layouts. Arguments: source, source stride, destination,
 * destination stride, width, height. Strides count bytes, except the AR64 and AB64 source
 * stride, which counts 16-bit samples. A negative height reads the source bottom-up. Each
 * returns 0, or -1 (nothing written) for a null pointer, width <= 0 or height == 0. */
#ifndef TARVEX_PACKED_RGB_H_
#define TARVEX_PACKED_RGB_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

TARVEX_API int RGB24ToARGB(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_argb,
                           int dst_stride_argb, int width, int height);
TARVEX_API int RAWToARGB(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height);
TARVEX_API int RAWToRGBA(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgba,
                         int dst_stride_rgba, int width, int height);
TARVEX_API int RAWToRGB24(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgb24,
                          int dst_stride_rgb24, int width, int height);
TARVEX_API int RGB565ToARGB(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_argb,
                            int dst_stride_argb, int width, int height);
TARVEX_API int ARGB1555ToARGB(const uint8_t* src_argb1555, int src_stride_argb1555,
                              uint8_t* dst_argb, int dst_stride_argb, int width, int height);
TARVEX_API int ARGB4444ToARGB(const uint8_t* src_argb4444, int src_stride_argb4444,
                              uint8_t* dst_argb, int dst_stride_argb, int width, int height);
TARVEX_API int AR30ToARGB(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int AR30ToABGR(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_abgr,
                          int dst_stride_abgr, int width, int height);
/* Exchanges red and blue: AR30 to AB30, and equally AB30 to AR30. */
TARVEX_API int AR30ToAB30(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_ab30,
                          int dst_stride_ab30, int width, int height);
TARVEX_API int AR64ToARGB(const uint16_t* src_ar64, int src_stride_ar64, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int AB64ToARGB(const uint16_t* src_ab64, int src_stride_ab64, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);

/* ARGB packed into the smaller layouts, row by row; a contiguous image runs as one row. The
 * channels are cut to their bits (RGB565, ARGB1555, ARGB4444: the top bits of each byte) or
 * widened exactly: AR30 and AB30 take v * 4 + v / 64 (0 to 0, 255 to 1023) for each colour and
 * the top two bits of alpha; AR64 and AB64 take v * 257 (0 to 0, 255 to 65535) for every
 * channel, their destination strides counting 16-bit samples. AB30 is AR30 with red and blue
 * exchanged; AB64 holds R, G, B, A. Refused (nothing written, reason recorded) as well when a
 * source or destination row would pass INT_MAX bytes. */
TARVEX_API int ARGBToRGB24(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb24,
                           int dst_stride_rgb24, int width, int height);
TARVEX_API int ARGBToRAW(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_raw,
                         int dst_stride_raw, int width, int height);
TARVEX_API int ARGBToRGB565(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                            int dst_stride_rgb565, int width, int height);
TARVEX_API int ARGBToARGB1555(const uint8_t* src_argb, int src_stride_argb,
                              uint8_t* dst_argb1555, int dst_stride_argb1555, int width,
                              int height);
TARVEX_API int ARGBToARGB4444(const uint8_t* src_argb, int src_stride_argb,
                              uint8_t* dst_argb4444, int dst_stride_argb4444, int width,
                              int height);
TARVEX_API int ARGBToAR30(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_ar30,
                          int dst_stride_ar30, int width, int height);
TARVEX_API int ARGBToAB30(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_ab30,
                          int dst_stride_ab30, int width, int height);
TARVEX_API int ARGBToAR64(const uint8_t* src_argb, int src_stride_argb, uint16_t* dst_ar64,
                          int dst_stride_ar64, int width, int height);
TARVEX_API int ARGBToAB64(const uint8_t* src_argb, int src_stride_argb, uint16_t* dst_ab64,
                          int dst_stride_ab64, int width, int height);

TARVEX_END_DECLS

#endif /* TARVEX_PACKED_RGB_H_ */
