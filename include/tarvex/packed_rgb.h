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

TARVEX_END_DECLS

#endif /* TARVEX_PACKED_RGB_H_ */
