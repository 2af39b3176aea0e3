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

/* ---- Scaling ------------------------------------------------------------------------------ */

/* Plane fixed-ratio shrinkers, box and point (plane scaler dispatch) */

/* ---- ARGB scaling ------------------------------------------------------------------------- */

/* ---- Two-times enlargement ---------------------------------------------------------------- */

/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- ARGB alpha --------------------------------------------------------------------------- */

TARVEX_END_DECLS

#endif /* TARVEX_ROW_KERNELS_H_ */
