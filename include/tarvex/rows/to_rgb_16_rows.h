/* YUV to RGB: the row kernels and tail wrappers of 10-bit, 12-bit and P-format YUV to ARGB
 * and AR30. Planar rows hold the sample in the low bits of each 16-bit word (I210, I410: 10 bits;
 * I212: 12 bits); P rows in the top bits, chroma as (U, V) word pairs. 4:2:2 rows (I21x, P210)
 * give pixel x chroma sample x / 2, 4:4:4 rows (I410, P410) sample x. The x86
 * forms give the reference's bytes for every P input and for planar samples within their depth;
 * they drop luma bits shifted out of 16 bits and read chroma as signed (bit 15 set: chroma 0). */
#ifndef TARVEX_ROWS_TO_RGB_16_ROWS_H_
#define TARVEX_ROWS_TO_RGB_16_ROWS_H_

#include <stdint.h>

#include "tarvex/export.h"
#include "tarvex/to_rgb.h"

/* Converts one row of high-depth YUV to 4-byte RGB pixels, through the matrix passed in
   yuvconstants. Five input layouts are crossed with two outputs, and that same set of ten appears
   in C, SSSE3, AVX2 and NEON. Each vector kernel is followed by its Any tail wrapper, for widths
   that are not whole steps. The layout is fixed by the function name alone: the pointers are plain
   uint16_t, so the compiler cannot catch a row passed to the wrong kernel. The caller handles
   strides, row order and the choice of form. */
TARVEX_BEGIN_DECLS

TARVEX_API void I210ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                                uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
/* AR30 gives each colour 10 bits where ARGB gives 8, so it can hold finer steps from the same
   source. Both outputs take 4 * width bytes through a byte pointer, so a mix-up of the two shows
   only in the picture. */
TARVEX_API void I210ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                                uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
/* A sample here runs to 4095, against 1023 for I210. Mid-scale is 2048 here and 512 there, so a
   10-bit row passed to this form is read at a quarter of its level. */
TARVEX_API void I212ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                                uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
/* Chroma is 4:2:2, as in the I210 forms: width 5 reads U and V samples 0, 0, 1, 1, 2. An odd width
   therefore needs (width + 1) / 2 samples in each chroma row, which is 3 here. */
TARVEX_API void I212ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                                uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
/* Each pixel has its own chroma, so src_u and src_v must hold width samples, twice what I210
   needs. The signature is the same as that of I210ToARGBRow_C, and a 4:2:2 row passed here would
   be read past its end. */
TARVEX_API void I410ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                                uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                                uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
/* U and V share one row of pairs. Pixel 5 uses pair 5 / 2 = 2, which is words 4 (U) and 5 (V). A
   10-bit value of 512 is stored as 0x8000 here, but as 0x0200 in an I210 row. */
TARVEX_API void P210ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                const YuvMatrixConstants* yuvconstants, int width);
/* No depth is passed, because samples aligned to the top reach nearly the same full scale whatever
   their bit count: 0xFFC0 for 10 bits and 0xFFF0 for 12. */
TARVEX_API void P210ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                const YuvMatrixConstants* yuvconstants, int width);
/* Pixel 5 uses words 10 and 11 of src_uv, so the chroma row holds 2 * width words. That is about
   twice a P210 row, although the arguments look the same. */
TARVEX_API void P410ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                const YuvMatrixConstants* yuvconstants, int width);
#if TARVEX_HAS_X86
/* As with the other x86 kernels, the caller must know at run time that the CPU has SSSE3; the #if
   only proves that the target is x86. */
TARVEX_API void I210ToARGBRow_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                    const uint16_t* src_v, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
/* Takes widths that leave pixels over after the last whole step of I210ToARGBRow_SSSE3. Code that
   cuts a row by hand must cut at an even pixel: resuming at pixel 8 means src_y + 8, src_u + 4,
   src_v + 4 and dst + 32. A cut at pixel 5 would pair pixels 5 and 6, which take chroma samples 2
   and 3 in the full row. */
TARVEX_API void I210ToARGBRow_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                        const uint16_t* src_v, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* Keep luma within 10 bits. A shift by 6 brings a 10-bit sample to the top of its word, and 1024
   << 6 is 65536, which leaves nothing in 16 bits. The C form is the one to compare with, and
   equality is promised only within depth. */
TARVEX_API void I210ToAR30Row_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                    const uint16_t* src_v, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I210ToAR30Row_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                        const uint16_t* src_v, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* The shift that brings 12 bits to the top of a word is 4, so 4095 is the largest luma that keeps
   all its bits. Ten-bit data fits as well but comes out too dark, so the range check does not
   reveal a wrong format. */
TARVEX_API void I212ToARGBRow_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                    const uint16_t* src_v, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToARGBRow_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                        const uint16_t* src_v, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToAR30Row_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                    const uint16_t* src_v, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToAR30Row_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                        const uint16_t* src_v, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* Matches the 4:2:2 kernels in signature but not in chroma advance: after 8 pixels src_u and src_v
   move by 8 words, not 4. */
TARVEX_API void I410ToARGBRow_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                    const uint16_t* src_v, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
/* With one chroma sample per pixel, a row can be cut at odd pixels too: resuming at pixel 5 means
   src_y + 5, src_u + 5, src_v + 5 and dst + 20. */
TARVEX_API void I410ToARGBRow_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                        const uint16_t* src_v, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                    const uint16_t* src_v, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_u,
                                        const uint16_t* src_v, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* The limits on planar samples do not apply to P rows, which match the C form for every input.
   Chroma of 512 and above has bit 15 set here, as in 0x8000, and that is ordinary data. */
TARVEX_API void P210ToARGBRow_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToARGBRow_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToAR30Row_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToAR30Row_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* After n pixels src_uv moves by 2 * n words. In the P210 kernels it moves by n words, because one
   pair serves two pixels. */
TARVEX_API void P410ToARGBRow_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToARGBRow_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToAR30Row_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToAR30Row_Any_SSSE3(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* The AVX2 group repeats the SSSE3 group name for name and argument for argument, so selection
   code can first set the SSSE3 pointer and then replace it when the CPU has AVX2. */
TARVEX_API void I210ToARGBRow_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
/* The choice between kernel and wrapper must be made again for each tier: a width that fills whole
   steps of one vector size need not fill those of a larger one. */
TARVEX_API void I210ToARGBRow_Any_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I210ToAR30Row_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I210ToAR30Row_Any_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Depth is part of the name rather than an argument, unlike in the high-depth merges, so 10-bit
   and 12-bit rows need separate entries in a selection table. */
TARVEX_API void I212ToARGBRow_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToARGBRow_Any_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToAR30Row_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToAR30Row_Any_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Chroma words with bit 15 set count as negative and end up as 0, not as a large value. That can
   happen only when a planar row holds data outside its 10 bits, such as a P row passed by mistake. */
TARVEX_API void I410ToARGBRow_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToARGBRow_Any_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_Any_AVX2(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Resuming at pixel 8 means src_y + 8, src_uv + 8 and dst + 32: four pairs are eight words, so the
   luma and chroma pointers move equally. The cut must still fall on an even pixel to stay on a
   pair boundary. */
TARVEX_API void P210ToARGBRow_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToARGBRow_Any_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToAR30Row_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToAR30Row_Any_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToARGBRow_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToARGBRow_Any_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Each AR30 pixel is a single 32-bit word, so pixel n begins at dst + 4 * n, the same offset as in
   the ARGB form. */
TARVEX_API void P410ToAR30Row_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToAR30Row_Any_AVX2(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
#endif
#if TARVEX_HAS_NEON
/* The promise about matching the C form is worded for the x86 kernels, so do not read the same
   out-of-range behaviour into the NEON ones. Keep planar samples within their depth. */
TARVEX_API void I210ToARGBRow_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
/* NEON has wrappers in this family, unlike the split and merge rows, so the choice between kernel
   and Any form works here as it does on x86. */
TARVEX_API void I210ToARGBRow_Any_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I210ToAR30Row_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I210ToAR30Row_Any_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToARGBRow_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToARGBRow_Any_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToAR30Row_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I212ToAR30Row_Any_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* The chroma rows must be full width, as for I410ToARGBRow_C: width 16 reads 16 U and 16 V
   samples, where the I210 form reads 8 of each. */
TARVEX_API void I410ToARGBRow_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToARGBRow_Any_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                   const uint16_t* src_v, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I410ToAR30Row_Any_NEON(const uint16_t* src_y, const uint16_t* src_u,
                                       const uint16_t* src_v, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Chroma arrives as one pointer to (U, V) pairs. Rows stored as (V, U) would need their words
   exchanged first, since no argument states the order. */
TARVEX_API void P210ToARGBRow_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToARGBRow_Any_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToAR30Row_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P210ToAR30Row_Any_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToARGBRow_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToARGBRow_Any_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void P410ToAR30Row_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                   const YuvMatrixConstants* yuvconstants, int width);
/* Even for a width of 1, a 4:4:4 P row supplies one luma word and two chroma words, and 4 bytes
   are written. */
TARVEX_API void P410ToAR30Row_Any_NEON(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                                       const YuvMatrixConstants* yuvconstants, int width);
#endif

/* Must stay after the last #endif, so that the block opened above is closed whether the x86, the
   NEON or neither group is compiled. */
TARVEX_END_DECLS

#endif /* TARVEX_ROWS_TO_RGB_16_ROWS_H_ */
