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
/* 2x2 box: dst[i] = (s[2i] + s[2i+1] + t[2i] + t[2i+1] + 2) >> 2, t one src_stride below s.
 * The odd form reads 2 * dst_width - 1 source columns; its last output averages the lone last
 * column of the two rows, rounded. */
TARVEX_API void ScaleRowDown2Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                   int dst_width);
TARVEX_API void ScaleRowDown2Box_Odd_C(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                       uint8_t* dst, int dst_width);
#if TARVEX_HAS_X86
TARVEX_API void ScaleRowDown2Box_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                       int dst_width);
TARVEX_API void ScaleRowDown2Box_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                                      int dst_width);
TARVEX_API void ScaleRowDown2Box_Any_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Box_Any_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
/* Any dst_width: x86 steps on the whole steps before the last output, reference on the rest. */
TARVEX_API void ScaleRowDown2Box_Odd_SSSE3(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                           uint8_t* dst, int dst_width);
TARVEX_API void ScaleRowDown2Box_Odd_AVX2(const uint8_t* src_ptr, ptrdiff_t src_stride,
                                          uint8_t* dst, int dst_width);
#endif

/* ---- ARGB scaling ------------------------------------------------------------------------- */

/* ---- Two-times enlargement ---------------------------------------------------------------- */

/* ---- Interleaved UV scaling --------------------------------------------------------------- */

/* ---- ARGB alpha --------------------------------------------------------------------------- */
/* Unattenuation reciprocals: low half 65536 / a in 8.8 fixed point (0 for a = 0, 0xFFFF for
 * a = 1, 256 for a = 255), high half 256, the alpha channel's own multiplier. */
extern TARVEX_API const uint32_t fixed_invtbl8[256];

TARVEX_API void ARGBAttenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBUnattenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* Premultiplied foreground over background; destination alpha 255. */
TARVEX_API void ARGBBlendRow_C(const uint8_t* src_argb, const uint8_t* src_argb1,
                               uint8_t* dst_argb, int width);
/* dst = (src0 * a + src1 * (255 - a) + 255) >> 8. */
TARVEX_API void BlendPlaneRow_C(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha,
                                uint8_t* dst, int width);
/* The copy-alpha kernels keep the destination's colour bytes. */
TARVEX_API void ARGBCopyAlphaRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBExtractAlphaRow_C(const uint8_t* src_argb, uint8_t* dst_a, int width);
TARVEX_API void ARGBCopyYToAlphaRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width);
#if TARVEX_HAS_X86
TARVEX_API void ARGBAttenuateRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBAttenuateRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBAttenuateRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                           int width);
TARVEX_API void ARGBAttenuateRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* colour = min(255, ((v * 257) * r) >> 16): one above the reference for some (v, a) pairs. */
TARVEX_API void ARGBUnattenuateRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBUnattenuateRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBUnattenuateRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                            int width);
TARVEX_API void ARGBUnattenuateRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                            int width);
/* Any width: groups of four pixels, then single pixels. */
TARVEX_API void ARGBBlendRow_SSSE3(const uint8_t* src_argb, const uint8_t* src_argb1,
                                   uint8_t* dst_argb, int width);
TARVEX_API void BlendPlaneRow_SSSE3(const uint8_t* src0, const uint8_t* src1,
                                    const uint8_t* alpha, uint8_t* dst, int width);
TARVEX_API void BlendPlaneRow_AVX2(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha,
                                   uint8_t* dst, int width);
TARVEX_API void BlendPlaneRow_Any_SSSE3(const uint8_t* src0, const uint8_t* src1,
                                        const uint8_t* alpha, uint8_t* dst, int width);
TARVEX_API void BlendPlaneRow_Any_AVX2(const uint8_t* src0, const uint8_t* src1,
                                       const uint8_t* alpha, uint8_t* dst, int width);
TARVEX_API void ARGBCopyAlphaRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBCopyAlphaRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBCopyAlphaRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBCopyAlphaRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBExtractAlphaRow_SSE2(const uint8_t* src_argb, uint8_t* dst_a, int width);
TARVEX_API void ARGBExtractAlphaRow_AVX2(const uint8_t* src_argb, uint8_t* dst_a, int width);
TARVEX_API void ARGBExtractAlphaRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_a, int width);
TARVEX_API void ARGBExtractAlphaRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_a, int width);
TARVEX_API void ARGBCopyYToAlphaRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb, int width);
TARVEX_API void ARGBCopyYToAlphaRow_AVX2(const uint8_t* src_y, uint8_t* dst_argb, int width);
TARVEX_API void ARGBCopyYToAlphaRow_Any_SSE2(const uint8_t* src_y, uint8_t* dst_argb, int width);
TARVEX_API void ARGBCopyYToAlphaRow_Any_AVX2(const uint8_t* src_y, uint8_t* dst_argb, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROW_KERNELS_H_ */
