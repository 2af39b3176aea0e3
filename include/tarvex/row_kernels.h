/* Every exported row kernel and tail wrapper. All forms of one operation share one signature:
 * reference (_C), x86 (_SSE2, _SSSE3, _AVX, _AVX2, _ERMS, _X86) and wrappers (_Any_...), which
 * accept any width. Full x86 kernels take only positive multiples of their step. */
#ifndef TARVEX_ROW_KERNELS_H_
#define TARVEX_ROW_KERNELS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* ---- ARGB to YUV -------------------------------------------------------------------------- */
TARVEX_API void ARGBToYRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width);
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

/* ---- Plane copy, fill and bit depth ------------------------------------------------------- */
/* CopyRow copies width bytes; CopyRow_16 width samples. */
TARVEX_API void CopyRow_C(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_16_C(const uint16_t* src, uint16_t* dst, int width);
/* SetRow stores v8 in width bytes; ARGBSetRow stores the word v32 in width 4-byte pixels. */
TARVEX_API void SetRow_C(uint8_t* dst, uint8_t v8, int width);
TARVEX_API void ARGBSetRow_C(uint8_t* dst_argb, uint32_t v32, int width);
/* min(255, (sample * scale) >> 16); 256 <= scale <= 32768. */
TARVEX_API void Convert16To8Row_C(const uint16_t* src_y, uint8_t* dst_y, int scale, int width);
/* (sample * scale * 257) >> 16, saturated to 16 bits. */
TARVEX_API void Convert8To16Row_C(const uint8_t* src_y, uint16_t* dst_y, int scale, int width);
/* Low 16 bits of sample * (scale & 0xFFFF). */
TARVEX_API void MultiplyRow_16_C(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
/* (sample * scale) >> 16; 1 <= scale <= 65536. */
TARVEX_API void DivideRow_16_C(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
#if TARVEX_HAS_X86
TARVEX_API void CopyRow_SSE2(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_AVX(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_ERMS(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_Any_SSE2(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_Any_AVX(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void SetRow_X86(uint8_t* dst, uint8_t v8, int width);
TARVEX_API void SetRow_ERMS(uint8_t* dst, uint8_t v8, int width);
TARVEX_API void SetRow_Any_X86(uint8_t* dst, uint8_t v8, int width);
TARVEX_API void ARGBSetRow_X86(uint8_t* dst_argb, uint32_t v32, int width);
TARVEX_API void Convert16To8Row_SSSE3(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                      int width);
TARVEX_API void Convert16To8Row_AVX2(const uint16_t* src_y, uint8_t* dst_y, int scale, int width);
TARVEX_API void Convert16To8Row_Any_SSSE3(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                          int width);
TARVEX_API void Convert16To8Row_Any_AVX2(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                         int width);
TARVEX_API void Convert8To16Row_SSE2(const uint8_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void Convert8To16Row_AVX2(const uint8_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void Convert8To16Row_Any_SSE2(const uint8_t* src_y, uint16_t* dst_y, int scale,
                                         int width);
TARVEX_API void Convert8To16Row_Any_AVX2(const uint8_t* src_y, uint16_t* dst_y, int scale,
                                         int width);
TARVEX_API void MultiplyRow_16_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void MultiplyRow_16_Any_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale,
                                        int width);
TARVEX_API void DivideRow_16_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void DivideRow_16_Any_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale,
                                      int width);
#endif

/* ---- Scaling ------------------------------------------------------------------------------ */

/* ---- ARGB scaling ------------------------------------------------------------------------- */

/* ---- Two-times enlargement ---------------------------------------------------------------- */

/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- ARGB alpha --------------------------------------------------------------------------- */

TARVEX_END_DECLS

#endif /* TARVEX_ROW_KERNELS_H_ */
