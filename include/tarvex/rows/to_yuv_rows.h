/* RGB to YUV: every exported row kernel and tail wrapper of the family. */
#ifndef TARVEX_ROWS_TO_YUV_ROWS_H_
#define TARVEX_ROWS_TO_YUV_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

/* Splits one row of ARGB pixels into luma and chroma, with C forms always declared and x86 forms
   only under TARVEX_HAS_X86. Luma and chroma are separate calls, so a caller can run them at
   different row rates. No matrix is passed, so unlike the YUV to RGB rows the caller cannot choose
   the coefficients. */
TARVEX_BEGIN_DECLS

/* ---- ARGB to YUV -------------------------------------------------------------------------- */
TARVEX_API void ARGBToYRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width);
/* The stride lets a chroma row draw on a second source row, which ARGBToYRow_C has no need of; a
   stride of 0 makes both rows the same one. U and V go to separate planes. */
TARVEX_API void ARGBToUVRow_C(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
#if TARVEX_HAS_X86
TARVEX_API void ARGBToYRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_AVX2(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToUVRow_SSSE3(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_AVX2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_Any_SSSE3(const uint8_t* src_argb, int src_stride_argb,
                                      uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_Any_AVX2(const uint8_t* src_argb, int src_stride_argb,
                                     uint8_t* dst_u, uint8_t* dst_v, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_TO_YUV_ROWS_H_ */
