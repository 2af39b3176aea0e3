/* ARGB pixel effects: every exported row kernel and tail wrapper of the family. ARGB rows hold
 * bytes B, G, R, A per pixel; widths count pixels unless a kernel says otherwise. */
#ifndef TARVEX_ROWS_EFFECTS_ROWS_H_
#define TARVEX_ROWS_EFFECTS_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* Per channel: ((s * 257) * t) >> 16; min(255, s + t); max(0, s - t). */
TARVEX_API void ARGBMultiplyRow_C(const uint8_t* src_argb, const uint8_t* src_argb1,
                                  uint8_t* dst_argb, int width);
TARVEX_API void ARGBAddRow_C(const uint8_t* src_argb, const uint8_t* src_argb1,
                             uint8_t* dst_argb, int width);
TARVEX_API void ARGBSubtractRow_C(const uint8_t* src_argb, const uint8_t* src_argb1,
                                  uint8_t* dst_argb, int width);
/* B = G = R = (29 B + 150 G + 77 R + 128) >> 8; alpha kept. */
TARVEX_API void ARGBGrayRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* Sepia toning in place; alpha kept. */
TARVEX_API void ARGBSepiaRow_C(uint8_t* dst_argb, int width);
/* 16 signed weights in 1/64, four per output channel B, G, R, A; results clamped to 0..255. */
TARVEX_API void ARGBColorMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_argb,
                                     const int8_t* matrix_argb, int width);
/* In place: channel k = table[4 v + k] (all four channels; RGB leaves alpha). */
TARVEX_API void ARGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width);
TARVEX_API void RGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width);
/* In place, B, G, R: low 8 bits of offset + size * ((v * scale) >> 16); alpha kept. */
TARVEX_API void ARGBQuantizeRow_C(uint8_t* dst_argb, int scale, int interval_size,
                                  int interval_offset, int width);
/* Channel k: ((v * 257) * (w * 257)) >> 24, w byte k of value. */
TARVEX_API void ARGBShadeRow_C(const uint8_t* src_argb, uint8_t* dst_argb, uint32_t value,
                               int width);
/* B, G, R = luma[((15 B + 75 G + 38 R) & 0x7F00) + v]; alpha copied. */
TARVEX_API void ARGBLumaColorTableRow_C(const uint8_t* src_argb, uint8_t* dst_argb,
                                        const uint8_t* luma, int width);
/* Channel k: C0[k] + C1[k] v + C2[k] v^2 + C3[k] v^3 in single precision, truncated and clamped
 * to 0..255 (NaN gives 0). */
TARVEX_API void ARGBPolynomialRow_C(const uint8_t* src_argb, uint8_t* dst_argb,
                                    const float* poly, int width);
/* Output byte k of each pixel = input byte (shuffler[k] & 3) of the same pixel. */
TARVEX_API void ARGBShuffleRow_C(const uint8_t* src_argb, uint8_t* dst_argb,
                                 const uint8_t* shuffler, int width);
/* 8-byte pixels: output sample k = input sample (shuffler[2k] & 7) / 2 of the same pixel. */
TARVEX_API void AR64ShuffleRow_C(const uint8_t* src_ar64, uint8_t* dst_ar64,
                                 const uint8_t* shuffler, int width);
/* Half floats: (bits of v * (scale * 2^-112)) >> 13, at most 0x7FFF. */
TARVEX_API void HalfFloatRow_C(const uint16_t* src, uint16_t* dst, float scale, int width);

#if TARVEX_HAS_X86
TARVEX_API void ARGBMultiplyRow_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                     uint8_t* dst_argb, int width);
TARVEX_API void ARGBMultiplyRow_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                     uint8_t* dst_argb, int width);
TARVEX_API void ARGBMultiplyRow_Any_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                         uint8_t* dst_argb, int width);
TARVEX_API void ARGBMultiplyRow_Any_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                         uint8_t* dst_argb, int width);
TARVEX_API void ARGBAddRow_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                uint8_t* dst_argb, int width);
TARVEX_API void ARGBAddRow_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                uint8_t* dst_argb, int width);
TARVEX_API void ARGBAddRow_Any_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                    uint8_t* dst_argb, int width);
TARVEX_API void ARGBAddRow_Any_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                    uint8_t* dst_argb, int width);
TARVEX_API void ARGBSubtractRow_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                     uint8_t* dst_argb, int width);
TARVEX_API void ARGBSubtractRow_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                     uint8_t* dst_argb, int width);
TARVEX_API void ARGBSubtractRow_Any_SSE2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                         uint8_t* dst_argb, int width);
TARVEX_API void ARGBSubtractRow_Any_AVX2(const uint8_t* src_argb, const uint8_t* src_argb1,
                                         uint8_t* dst_argb, int width);
/* Whole groups of 8 pixels (no wrappers). The colour matrix form equals the reference for
 * weights within -64..64; beyond, its pairwise byte products saturate at the 16-bit limits. */
TARVEX_API void ARGBGrayRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBGrayRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBSepiaRow_SSSE3(uint8_t* dst_argb, int width);
TARVEX_API void ARGBColorMatrixRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                         const int8_t* matrix_argb, int width);
/* Whole groups of 16 pixels, the SSSE3 rows' arithmetic (and the colour matrix's limit). */
TARVEX_API void ARGBSepiaRow_AVX2(uint8_t* dst_argb, int width);
TARVEX_API void ARGBColorMatrixRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                        const int8_t* matrix_argb, int width);
/* Any width. */
TARVEX_API void ARGBColorTableRow_X86(uint8_t* dst_argb, const uint8_t* table_argb, int width);
TARVEX_API void RGBColorTableRow_X86(uint8_t* dst_argb, const uint8_t* table_argb, int width);
/* Whole groups of 4 pixels; equal to the reference for 0 <= scale < 65536 and results within
 * 0..255, saturating beyond. */
TARVEX_API void ARGBQuantizeRow_SSE2(uint8_t* dst_argb, int scale, int interval_size,
                                     int interval_offset, int width);
TARVEX_API void ARGBShadeRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb, uint32_t value,
                                  int width);
/* Whole groups of 8 pixels, the SSE2 rows' arithmetic. */
TARVEX_API void ARGBQuantizeRow_AVX2(uint8_t* dst_argb, int scale, int interval_size,
                                     int interval_offset, int width);
TARVEX_API void ARGBShadeRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, uint32_t value,
                                  int width);
TARVEX_API void ARGBLumaColorTableRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                            const uint8_t* luma, int width);
/* Even widths; equal to the reference up to floating-point rounding. */
TARVEX_API void ARGBPolynomialRow_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                       const float* poly, int width);
TARVEX_API void ARGBPolynomialRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                       const float* poly, int width);
/* The 16-byte shuffler applies to each group of four pixels. */
TARVEX_API void ARGBShuffleRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                     const uint8_t* shuffler, int width);
TARVEX_API void ARGBShuffleRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                    const uint8_t* shuffler, int width);
TARVEX_API void ARGBShuffleRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_argb,
                                         const uint8_t* shuffler, int width);
TARVEX_API void ARGBShuffleRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                        const uint8_t* shuffler, int width);
TARVEX_API void HalfFloatRow_SSE2(const uint16_t* src, uint16_t* dst, float scale, int width);
TARVEX_API void HalfFloatRow_AVX2(const uint16_t* src, uint16_t* dst, float scale, int width);
TARVEX_API void HalfFloatRow_Any_SSE2(const uint16_t* src, uint16_t* dst, float scale,
                                      int width);
TARVEX_API void HalfFloatRow_Any_AVX2(const uint16_t* src, uint16_t* dst, float scale,
                                      int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_EFFECTS_ROWS_H_ */
