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

TARVEX_END_DECLS

#endif /* TARVEX_TO_YUV_H_ */
