/* Plane operations (copy, fill, depth, alpha): every exported row kernel and tail wrapper of the family. */
#ifndef TARVEX_ROWS_PLANAR_ROWS_H_
#define TARVEX_ROWS_PLANAR_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

/* Declares the row kernels that copy, fill and rescale single planes, and those that apply,
   remove, blend or move the alpha of ARGB rows. Portable _C forms come first in each group,
   followed by x86 forms and, for alpha, NEON forms with matching parameters, so a caller can
   choose one at run time and loop over the lines itself. Depth conversions are driven by a
   fixed-point scale that the caller must keep within the stated range. Unattenuation relies on a
   shared read-only table of reciprocals instead of dividing per pixel. */
TARVEX_BEGIN_DECLS

/* ---- Plane copy, fill and bit depth ------------------------------------------------------- */
/* CopyRow copies width bytes; CopyRow_16 width samples. */
TARVEX_API void CopyRow_C(const uint8_t* src, uint8_t* dst, int width);
/* A width of 10 moves 20 bytes here; passing a byte count would run twice as far as intended. */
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
/* ERMS is the processor feature for fast rep movsb and rep stosb. Those instructions count single
   bytes, so they have no vector step that would leave a tail. */
TARVEX_API void CopyRow_ERMS(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_Any_SSE2(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_Any_AVX(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_AVX512BW(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void CopyRow_Any_AVX512BW(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void SetRow_X86(uint8_t* dst, uint8_t v8, int width);
TARVEX_API void SetRow_ERMS(uint8_t* dst, uint8_t v8, int width);
TARVEX_API void SetRow_Any_X86(uint8_t* dst, uint8_t v8, int width);
/* x86 stores the low byte first, so v32 = 0xFF112233 lands in memory as 33 22 11 FF, that is B, G,
   R, A. */
TARVEX_API void ARGBSetRow_X86(uint8_t* dst_argb, uint32_t v32, int width);
TARVEX_API void Convert16To8Row_SSSE3(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                      int width);
/* For 10-bit input the scale is 16384: 1023 * 16384 >> 16 is 255 and 512 gives 128. A stray sample
   above the nominal range, such as 2000, gives 500 and is held at 255. Scale and width are
   neighbouring ints, so swapping them compiles silently. */
TARVEX_API void Convert16To8Row_AVX2(const uint16_t* src_y, uint8_t* dst_y, int scale, int width);
TARVEX_API void Convert16To8Row_Any_SSSE3(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                          int width);
TARVEX_API void Convert16To8Row_Any_AVX2(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                         int width);
/* Multiplying by 257 repeats the byte in both halves of a 16-bit word, so 255 becomes 65535 and
   reaches the top of the target range. With scale 1024, 255 gives 1023 and 128 gives 514. */
TARVEX_API void Convert8To16Row_SSE2(const uint8_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void Convert8To16Row_AVX2(const uint8_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void Convert8To16Row_Any_SSE2(const uint8_t* src_y, uint16_t* dst_y, int scale,
                                         int width);
TARVEX_API void Convert8To16Row_Any_AVX2(const uint8_t* src_y, uint16_t* dst_y, int scale,
                                         int width);
/* Scale 64 moves 10-bit samples to the top of the word: 1023 becomes 65472. Larger products wrap
   instead of saturating, so 2000 would give 62464. */
TARVEX_API void MultiplyRow_16_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void MultiplyRow_16_Any_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale,
                                        int width);
/* Scale 1024 undoes a multiplication by 64: 65472 * 1024 >> 16 is 1023. Scale 65536 leaves samples
   unchanged but does not fit in a 16-bit lane, and 65535 * 65536 exceeds a signed 32-bit int, so
   both limits matter when changing the arithmetic. */
TARVEX_API void DivideRow_16_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
TARVEX_API void DivideRow_16_Any_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale,
                                      int width);
#endif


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
/* Traced through the formula above, alpha 128 has r = 512, and v = 64 gives 64 * 257 * 512 >> 16 =
   128. Alpha 0 has r = 0 and yields colour 0 without a division. The multiplier 256 returns the
   alpha byte itself unchanged. */
TARVEX_API void ARGBUnattenuateRow_AVX2(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBUnattenuateRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_argb,
                                            int width);
TARVEX_API void ARGBUnattenuateRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb,
                                            int width);
/* Any width: groups of four pixels, then single pixels. */
TARVEX_API void ARGBBlendRow_SSSE3(const uint8_t* src_argb, const uint8_t* src_argb1,
                                   uint8_t* dst_argb, int width);
/* Adding 255 before the shift keeps the end points exact: 200 at alpha 255 gives 51255 >> 8 = 200,
   where 51000 >> 8 would be 199. At alpha 0 the second source comes through unchanged in the same
   way. */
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
/* The destination is an input too, so it must hold valid colours before the call. A wrapper that
   runs its tail through a temporary block has to load the destination pixels into that block
   first, or the tail's colours are lost. */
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

#if TARVEX_HAS_NEON
TARVEX_API void ARGBAttenuateRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBAttenuateRow_Any_NEON(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBUnattenuateRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* The order of the sources matters: src_argb is the foreground. One with straight alpha has to be
   attenuated first, otherwise its colours enter the sum at full strength. */
TARVEX_API void ARGBBlendRow_NEON(const uint8_t* src_argb, const uint8_t* src_argb1,
                                  uint8_t* dst_argb, int width);
TARVEX_API void BlendPlaneRow_NEON(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha,
                                   uint8_t* dst, int width);
TARVEX_API void ARGBCopyAlphaRow_NEON(const uint8_t* src_argb, uint8_t* dst_argb, int width);
TARVEX_API void ARGBExtractAlphaRow_NEON(const uint8_t* src_argb, uint8_t* dst_a, int width);
TARVEX_API void ARGBCopyYToAlphaRow_NEON(const uint8_t* src_y, uint8_t* dst_argb, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_PLANAR_ROWS_H_ */
