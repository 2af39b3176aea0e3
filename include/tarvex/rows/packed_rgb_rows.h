/* Packed RGB: every exported unpacking and packing row kernel and tail wrapper.
 * Row kernels take (source row, destination row, width) in pixels; the AR64 and AB64 rows are
 * 16-bit samples. ARGBToRGB565DitherRow adds byte (x mod 4) of dither4 (least significant
 * first) to B, G and R of pixel x, saturating, before packing. */
#ifndef TARVEX_ROWS_PACKED_RGB_ROWS_H_
#define TARVEX_ROWS_PACKED_RGB_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

/* Declares the row conversions between 8-bit ARGB and the packed RGB layouts, plus direct routes
   such as RAW to RGB24 and AR30 to AB30 that do not pass through ARGB. The _C rows are declared on
   every target, and the x86 and NEON blocks repeat conversions from that set with the same
   parameter types, so one function pointer per conversion can hold whichever form the processor
   supports. A kernel sees a single row: the caller steps both pointers from line to line. Nothing
   is returned, so buffer sizes and width have to be right before the call. */
TARVEX_BEGIN_DECLS

/* ---- Unpacking to ARGB, and the packing kernels --------------------------------------------- */
TARVEX_API void RGB24ToARGBRow_C(const uint8_t* src_rgb24, uint8_t* dst_argb, int width);
/* Three bytes come in and four go out for each pixel, so 10 pixels read 30 bytes and write 40.
   Written front to back in a shared buffer, pixel 0 would fill bytes 0 to 3 and destroy byte 3,
   the first byte of source pixel 1. */
TARVEX_API void RAWToARGBRow_C(const uint8_t* src_raw, uint8_t* dst_argb, int width);
TARVEX_API void RAWToRGBARow_C(const uint8_t* src_raw, uint8_t* dst_rgba, int width);
TARVEX_API void RAWToRGB24Row_C(const uint8_t* src_raw, uint8_t* dst_rgb24, int width);
/* Pixels of this layout are 16 bits wide but travel as byte pointers, so the type promises no
   alignment. A kernel that reads them as words has to use loads that accept odd addresses. */
TARVEX_API void RGB565ToARGBRow_C(const uint8_t* src_rgb565, uint8_t* dst_argb, int width);
TARVEX_API void ARGB1555ToARGBRow_C(const uint8_t* src_argb1555, uint8_t* dst_argb, int width);
TARVEX_API void ARGB4444ToARGBRow_C(const uint8_t* src_argb4444, uint8_t* dst_argb, int width);
TARVEX_API void AR30ToARGBRow_C(const uint8_t* src_ar30, uint8_t* dst_argb, int width);
TARVEX_API void AR30ToABGRRow_C(const uint8_t* src_ar30, uint8_t* dst_abgr, int width);
/* Both sides keep ten bits a colour, so this direct route preserves precision that a detour
   through 8-bit ARGB would lose. */
TARVEX_API void AR30ToAB30Row_C(const uint8_t* src_ar30, uint8_t* dst_ab30, int width);
/* The pointer counts 16-bit samples while width still counts pixels: 10 pixels are 40 samples, or
   80 bytes. Pointer arithmetic on such a row therefore advances 4 elements a pixel, not 8. */
TARVEX_API void AR64ToARGBRow_C(const uint16_t* src_ar64, uint8_t* dst_argb, int width);
TARVEX_API void AB64ToARGBRow_C(const uint16_t* src_ab64, uint8_t* dst_argb, int width);
TARVEX_API void ARGBToRGB24Row_C(const uint8_t* src_argb, uint8_t* dst_rgb24, int width);
TARVEX_API void ARGBToRAWRow_C(const uint8_t* src_argb, uint8_t* dst_raw, int width);
TARVEX_API void ARGBToRGB565Row_C(const uint8_t* src_argb, uint8_t* dst_rgb565, int width);
/* A single bit is left for alpha, so partial transparency cannot survive a round trip through this
   layout. ARGB4444 keeps 16 alpha levels. */
TARVEX_API void ARGBToARGB1555Row_C(const uint8_t* src_argb, uint8_t* dst_argb1555, int width);
TARVEX_API void ARGBToARGB4444Row_C(const uint8_t* src_argb, uint8_t* dst_argb4444, int width);
TARVEX_API void ARGBToAR30Row_C(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
TARVEX_API void ABGRToAR30Row_C(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
TARVEX_API void ARGBToAR64Row_C(const uint8_t* src_argb, uint16_t* dst_ar64, int width);
TARVEX_API void ARGBToAB64Row_C(const uint8_t* src_argb, uint16_t* dst_ab64, int width);
/* With dither4 = 0x03010200, pixels 0 to 3 add 0, 2, 1 and 3, and pixel 4 starts again at 0.
   Saturation matters near white: 254 + 3 stays at 255, where a wrapping add would give 1 and turn
   a bright pixel dark. The offsets break up the bands that 5-bit and 6-bit channels show in smooth
   gradients. */
TARVEX_API void ARGBToRGB565DitherRow_C(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                        uint32_t dither4, int width);
#if TARVEX_HAS_X86
/* The suffix names the instruction set the processor must have; running a kernel without it can
   end in an illegal instruction, so the choice has to follow a run-time check. The _Any_ partner
   covers widths that leave a tail. If a plain form stepped 8 pixels, for example, a row of 21
   would be 16 pixels in whole steps and a tail of 5. Steps differ between kernels, so do not
   assume one form's step for another. */
TARVEX_API void RGB24ToARGBRow_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_argb, int width);
TARVEX_API void RGB24ToARGBRow_Any_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_argb, int width);
/* VBMI is a separate feature from the AVX-512 base and from BW, and needs its own check. It adds
   byte permutes across the whole 64-byte register, which suits 3-byte pixels: 16 of them are 48
   bytes and become exactly 64 bytes of ARGB. */
TARVEX_API void RGB24ToARGBRow_AVX512VBMI(const uint8_t* src_rgb24, uint8_t* dst_argb,
                                          int width);
TARVEX_API void RGB24ToARGBRow_Any_AVX512VBMI(const uint8_t* src_rgb24, uint8_t* dst_argb,
                                              int width);
TARVEX_API void RAWToARGBRow_AVX512VBMI(const uint8_t* src_raw, uint8_t* dst_argb, int width);
TARVEX_API void RAWToARGBRow_Any_AVX512VBMI(const uint8_t* src_raw, uint8_t* dst_argb,
                                            int width);
TARVEX_API void RAWToARGBRow_SSSE3(const uint8_t* src_raw, uint8_t* dst_argb, int width);
TARVEX_API void RAWToARGBRow_Any_SSSE3(const uint8_t* src_raw, uint8_t* dst_argb, int width);
TARVEX_API void RGB24ToARGBRow_AVX2(const uint8_t* src_rgb24, uint8_t* dst_argb, int width);
TARVEX_API void RGB24ToARGBRow_Any_AVX2(const uint8_t* src_rgb24, uint8_t* dst_argb, int width);
TARVEX_API void RAWToARGBRow_AVX2(const uint8_t* src_raw, uint8_t* dst_argb, int width);
TARVEX_API void RAWToARGBRow_Any_AVX2(const uint8_t* src_raw, uint8_t* dst_argb, int width);
TARVEX_API void RAWToRGBARow_SSSE3(const uint8_t* src_raw, uint8_t* dst_rgba, int width);
TARVEX_API void RAWToRGBARow_Any_SSSE3(const uint8_t* src_raw, uint8_t* dst_rgba, int width);
TARVEX_API void RAWToRGB24Row_SSSE3(const uint8_t* src_raw, uint8_t* dst_rgb24, int width);
TARVEX_API void RAWToRGB24Row_Any_SSSE3(const uint8_t* src_raw, uint8_t* dst_rgb24, int width);
TARVEX_API void RGB565ToARGBRow_SSE2(const uint8_t* src_rgb565, uint8_t* dst_argb, int width);
TARVEX_API void RGB565ToARGBRow_Any_SSE2(const uint8_t* src_rgb565, uint8_t* dst_argb, int width);
TARVEX_API void RGB565ToARGBRow_AVX2(const uint8_t* src_rgb565, uint8_t* dst_argb, int width);
TARVEX_API void RGB565ToARGBRow_Any_AVX2(const uint8_t* src_rgb565, uint8_t* dst_argb,
                                          int width);
TARVEX_API void ARGB1555ToARGBRow_SSE2(const uint8_t* src_argb1555, uint8_t* dst_argb, int width);
TARVEX_API void ARGB1555ToARGBRow_Any_SSE2(const uint8_t* src_argb1555, uint8_t* dst_argb,
                                           int width);
TARVEX_API void ARGB1555ToARGBRow_AVX2(const uint8_t* src_argb1555, uint8_t* dst_argb, int width);
TARVEX_API void ARGB1555ToARGBRow_Any_AVX2(const uint8_t* src_argb1555, uint8_t* dst_argb,
                                          int width);
/* The forms offered differ by direction: unpacking ARGB4444 has SSE2 here, while packing to it has
   SSE2 and AVX2. Selection code has to name the forms of each conversion separately. */
TARVEX_API void ARGB4444ToARGBRow_SSE2(const uint8_t* src_argb4444, uint8_t* dst_argb, int width);
TARVEX_API void ARGB4444ToARGBRow_Any_SSE2(const uint8_t* src_argb4444, uint8_t* dst_argb,
                                           int width);
TARVEX_API void AR64ToARGBRow_SSSE3(const uint16_t* src_ar64, uint8_t* dst_argb, int width);
TARVEX_API void AR64ToARGBRow_Any_SSSE3(const uint16_t* src_ar64, uint8_t* dst_argb, int width);
TARVEX_API void AR64ToARGBRow_AVX2(const uint16_t* src_ar64, uint8_t* dst_argb, int width);
TARVEX_API void AR64ToARGBRow_Any_AVX2(const uint16_t* src_ar64, uint8_t* dst_argb, int width);
TARVEX_API void AB64ToARGBRow_SSSE3(const uint16_t* src_ab64, uint8_t* dst_argb, int width);
TARVEX_API void AB64ToARGBRow_Any_SSSE3(const uint16_t* src_ab64, uint8_t* dst_argb, int width);
TARVEX_API void AB64ToARGBRow_AVX2(const uint16_t* src_ab64, uint8_t* dst_argb, int width);
TARVEX_API void AB64ToARGBRow_Any_AVX2(const uint16_t* src_ab64, uint8_t* dst_argb, int width);
/* Four bytes shrink to three, so alpha is dropped and cannot be recovered from the result. The
   destination needs 3 * width bytes, and a vector store that writes a full register at the end of
   the row would run past that. */
TARVEX_API void ARGBToRGB24Row_SSSE3(const uint8_t* src_argb, uint8_t* dst_rgb24, int width);
TARVEX_API void ARGBToRGB24Row_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_rgb24, int width);
TARVEX_API void ARGBToRGB24Row_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb24, int width);
TARVEX_API void ARGBToRGB24Row_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb24, int width);
TARVEX_API void ARGBToRAWRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_raw, int width);
TARVEX_API void ARGBToRAWRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_raw, int width);
TARVEX_API void ARGBToRAWRow_AVX2(const uint8_t* src_argb, uint8_t* dst_raw, int width);
TARVEX_API void ARGBToRAWRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_raw, int width);
TARVEX_API void ARGBToRGB565Row_SSE2(const uint8_t* src_argb, uint8_t* dst_rgb565, int width);
TARVEX_API void ARGBToRGB565Row_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_rgb565, int width);
TARVEX_API void ARGBToARGB1555Row_SSE2(const uint8_t* src_argb, uint8_t* dst_argb1555, int width);
TARVEX_API void ARGBToARGB1555Row_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_argb1555,
                                           int width);
TARVEX_API void ARGBToARGB4444Row_SSE2(const uint8_t* src_argb, uint8_t* dst_argb4444, int width);
TARVEX_API void ARGBToRGB565Row_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb565, int width);
TARVEX_API void ARGBToRGB565Row_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb565, int width);
TARVEX_API void ARGBToARGB1555Row_AVX2(const uint8_t* src_argb, uint8_t* dst_argb1555, int width);
TARVEX_API void ARGBToARGB1555Row_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb1555,
                                           int width);
TARVEX_API void ARGBToARGB4444Row_AVX2(const uint8_t* src_argb, uint8_t* dst_argb4444, int width);
TARVEX_API void ARGBToARGB4444Row_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_argb4444,
                                           int width);
TARVEX_API void ARGBToARGB4444Row_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_argb4444,
                                           int width);
TARVEX_API void ARGBToAR30Row_SSSE3(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
TARVEX_API void ARGBToAR30Row_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
TARVEX_API void ARGBToAR30Row_AVX2(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
TARVEX_API void ARGBToAR30Row_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
/* Takes the same 4-byte pixels as ARGBToAR30Row but with red and blue in each other's place. The
   signatures are identical, so picking the wrong one compiles and shows up only as swapped
   colours. */
TARVEX_API void ABGRToAR30Row_SSSE3(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
TARVEX_API void ABGRToAR30Row_Any_SSSE3(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
TARVEX_API void ABGRToAR30Row_AVX2(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
TARVEX_API void ABGRToAR30Row_Any_AVX2(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
TARVEX_API void ARGBToAR64Row_SSSE3(const uint8_t* src_argb, uint16_t* dst_ar64, int width);
TARVEX_API void ARGBToAR64Row_Any_SSSE3(const uint8_t* src_argb, uint16_t* dst_ar64, int width);
TARVEX_API void ARGBToAR64Row_AVX2(const uint8_t* src_argb, uint16_t* dst_ar64, int width);
TARVEX_API void ARGBToAR64Row_Any_AVX2(const uint8_t* src_argb, uint16_t* dst_ar64, int width);
TARVEX_API void ARGBToAB64Row_SSSE3(const uint8_t* src_argb, uint16_t* dst_ab64, int width);
TARVEX_API void ARGBToAB64Row_Any_SSSE3(const uint8_t* src_argb, uint16_t* dst_ab64, int width);
TARVEX_API void ARGBToAB64Row_AVX2(const uint8_t* src_argb, uint16_t* dst_ab64, int width);
TARVEX_API void ARGBToAB64Row_Any_AVX2(const uint8_t* src_argb, uint16_t* dst_ab64, int width);
TARVEX_API void ARGBToRGB565DitherRow_SSE2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                           uint32_t dither4, int width);
/* The pattern is counted from the first pixel of each call. A tail handed on with the same dither4
   keeps its phase only if it starts at a multiple of 4 pixels; starting at pixel 6 would use byte
   0 where byte 2 is due. */
TARVEX_API void ARGBToRGB565DitherRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                               uint32_t dither4, int width);
TARVEX_API void ARGBToRGB565DitherRow_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                           uint32_t dither4, int width);
TARVEX_API void ARGBToRGB565DitherRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                               uint32_t dither4, int width);
#endif
#if TARVEX_HAS_NEON
/* These names exist only where TARVEX_HAS_NEON is nonzero, so callers need the same guard. An
   undefined macro counts as 0 in #if, which is why the export header has to be included before
   this test. */
TARVEX_API void RGB24ToARGBRow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RGB24ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RAWToARGBRow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RAWToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RAWToRGBARow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RAWToRGBARow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RAWToRGB24Row_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RAWToRGB24Row_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RGB565ToARGBRow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void RGB565ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGB1555ToARGBRow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGB1555ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGB4444ToARGBRow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGB4444ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToRGB24Row_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToRGB24Row_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToRAWRow_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToRAWRow_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToRGB565Row_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToRGB565Row_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToARGB1555Row_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToARGB1555Row_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToARGB4444Row_NEON(const uint8_t* src, uint8_t* dst, int width);
TARVEX_API void ARGBToARGB4444Row_Any_NEON(const uint8_t* src, uint8_t* dst, int width);
/* From here to the end of the block the kernels are declared without an _Any_ partner, so code
   that builds names by pattern cannot assume one. */
TARVEX_API void ARGBToAR30Row_NEON(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
TARVEX_API void ABGRToAR30Row_NEON(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
TARVEX_API void AR30ToARGBRow_NEON(const uint8_t* src_ar30, uint8_t* dst_argb, int width);
TARVEX_API void AR30ToABGRRow_NEON(const uint8_t* src_ar30, uint8_t* dst_abgr, int width);
TARVEX_API void AR30ToAB30Row_NEON(const uint8_t* src_ar30, uint8_t* dst_ab30, int width);
TARVEX_API void AR64ToARGBRow_NEON(const uint16_t* src_ar64, uint8_t* dst_argb, int width);
TARVEX_API void AB64ToARGBRow_NEON(const uint16_t* src_ab64, uint8_t* dst_argb, int width);
TARVEX_API void ARGBToAR64Row_NEON(const uint8_t* src_argb, uint16_t* dst_ar64, int width);
TARVEX_API void ARGBToAB64Row_NEON(const uint8_t* src_argb, uint16_t* dst_ab64, int width);
TARVEX_API void ARGBToRGB565DitherRow_NEON(const uint8_t* src_argb, uint8_t* dst_rgb565,
                                           uint32_t dither4, int width);
#endif

/* Closes the block opened by TARVEX_BEGIN_DECLS; new kernels belong above this line and inside the
   guard of their instruction set. */
TARVEX_END_DECLS

#endif /* TARVEX_ROWS_PACKED_RGB_ROWS_H_ */
