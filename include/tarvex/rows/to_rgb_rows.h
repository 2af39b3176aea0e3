/* YUV to RGB: every exported row kernel and tail wrapper of the 8-bit YUV to ARGB family.
 * Kernels take the colour matrix just before the width; x86 and NEON forms and wrappers
 * give the reference's bytes. */
#ifndef TARVEX_ROWS_TO_RGB_ROWS_H_
#define TARVEX_ROWS_TO_RGB_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"
#include "tarvex/to_rgb.h"

/* Declares the row kernels that turn one row of 8-bit YUV, or one 4:2:0 row pair, into 32-bit
   ARGB. A caller picks one entry point by source layout, instruction set and width, then calls it
   once per row or pair, moving the pointers on itself, since a one-row form takes no stride. Each
   SIMD kernel is followed by an _Any_ twin with the same parameters, so both fit one function
   pointer. The portable C forms are declared in every build, while the x86 and NEON groups depend
   on their TARVEX_HAS_ macros. No state passes between calls except through the caller's buffers
   and matrix. */
TARVEX_BEGIN_DECLS

TARVEX_API void I444ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                                uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                int width);
/* Has the same function type as the I444 form, so the compiler can't catch a mix-up. The
   difference is in the chroma: here one U and one V sample serve two pixels, so a width of 5 uses
   3 samples from each plane, where I444 uses 5. */
TARVEX_API void I422ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                                uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                int width);
/* Two rows of a 4:2:0 image that share one chroma row: Y rows src_stride_y bytes apart to ARGB
 * rows dst_stride_argb bytes apart; each row's bytes are I422ToARGBRow_C's. */
TARVEX_API void I420ToARGBRowPair_C(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                    const uint8_t* src_u, const uint8_t* src_v,
                                    uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                    const YuvMatrixConstants* yuvconstants, int width);
/* Chroma is one interleaved row with U before V, a pair of bytes for two pixels. A width of 5
   takes (5 + 1) / 2 = 3 pairs, which is 6 chroma bytes. */
TARVEX_API void NV12ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                                const YuvMatrixConstants* yuvconstants, int width);
/* Same function type as the NV12 form but with V first in each chroma pair. Passing one layout to
   the other's kernel compiles and exchanges U and V, which shows as wrong colours and not as an
   error. */
TARVEX_API void NV21ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                                const YuvMatrixConstants* yuvconstants, int width);
/* Luma and chroma share one pointer: four bytes Y0 U Y1 V hold two pixels. An odd width still ends
   on a whole group in this layout, so 5 pixels occupy 3 groups, or 12 source bytes, and give 20
   bytes of ARGB. */
TARVEX_API void YUY2ToARGBRow_C(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                const YuvMatrixConstants* yuvconstants, int width);
/* The group order is U Y0 V Y1, with luma in the odd bytes. The type matches the YUY2 form, so a
   swapped call compiles but takes luma for chroma. */
TARVEX_API void UYVYToARGBRow_C(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                const YuvMatrixConstants* yuvconstants, int width);
/* Grey source with no chroma pointer, yet it still takes the matrix. Its type equals that of the
   YUY2 and UYVY forms, though its source has one byte per pixel against their two; handing a luma
   row to one of those would read past its end. */
TARVEX_API void I400ToARGBRow_C(const uint8_t* src_y, uint8_t* dst_argb,
                                const YuvMatrixConstants* yuvconstants, int width);
/* Takes no matrix, so the output depends on the luma bytes alone. The shorter parameter list also
   means it can't share a function pointer type with the I400 forms. */
TARVEX_API void J400ToARGBRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width);
#if TARVEX_HAS_X86
/* TARVEX_HAS_X86 is settled when the code is built and says nothing about the processor it later
   runs on. The caller has to know that the CPU supports the instruction set in the suffix, or the
   call can stop on an illegal instruction. */
TARVEX_API void I444ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                    const uint8_t* src_v, uint8_t* dst_argb,
                                    const YuvMatrixConstants* yuvconstants, int width);
/* Tail wrapper for widths that don't fill whole SIMD steps. It keeps the kernel's parameters, so
   code that chooses by width need only change the pointer. */
TARVEX_API void I444ToARGBRow_Any_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                        const uint8_t* src_v, uint8_t* dst_argb,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I444ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                   const uint8_t* src_v, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I444ToARGBRow_Any_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Chroma pointers advance at half the luma rate. A caller that splits a row must therefore cut at
   an even pixel: a cut at pixel 16 moves src_y by 16, src_u and src_v by 8, and dst_argb by 64
   bytes. */
TARVEX_API void I422ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                    const uint8_t* src_v, uint8_t* dst_argb,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I422ToARGBRow_Any_SSSE3(const uint8_t* src_y, const uint8_t* src_u,
                                        const uint8_t* src_v, uint8_t* dst_argb,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I422ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                   const uint8_t* src_v, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I422ToARGBRow_Any_AVX2(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* Strides are signed byte counts, not pixels, and locate the second row from the first. There is
   no chroma stride because both rows read the same src_u and src_v. With a width of 6, each ARGB
   row fills 24 bytes, so a dst_stride_argb smaller than that in magnitude would make the two
   output rows overlap. */
TARVEX_API void I420ToARGBRowPair_SSSE3(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                        const uint8_t* src_u, const uint8_t* src_v,
                                        uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                        const YuvMatrixConstants* yuvconstants, int width);
/* Width tails are covered here, but an odd height is not, as two rows are written on every call.
   For a height of 5, rows 0-1 and 2-3 go as pairs and row 4 needs a one-row I422 form, which gives
   the same bytes. */
TARVEX_API void I420ToARGBRowPair_Any_SSSE3(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                            const uint8_t* src_u, const uint8_t* src_v,
                                            uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                            const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I420ToARGBRowPair_AVX2(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                       const uint8_t* src_u, const uint8_t* src_v,
                                       uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I420ToARGBRowPair_Any_AVX2(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                           const uint8_t* src_u, const uint8_t* src_v,
                                           uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                           const YuvMatrixConstants* yuvconstants, int width);
/* One chroma pointer replaces the two of the I422 forms, so the parameter lists differ and the two
   families need separate function pointers. */
TARVEX_API void NV12ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_uv,
                                    uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                    int width);
TARVEX_API void NV12ToARGBRow_Any_SSSE3(const uint8_t* src_y, const uint8_t* src_uv,
                                        uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                        int width);
TARVEX_API void NV12ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void NV12ToARGBRow_Any_AVX2(const uint8_t* src_y, const uint8_t* src_uv,
                                       uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                       int width);
/* Expects V first in each pair, as NV21ToARGBRow_C does; the chroma order is fixed by which
   function is called and not by an argument. */
TARVEX_API void NV21ToARGBRow_SSSE3(const uint8_t* src_y, const uint8_t* src_vu,
                                    uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                    int width);
TARVEX_API void NV21ToARGBRow_Any_SSSE3(const uint8_t* src_y, const uint8_t* src_vu,
                                        uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                        int width);
TARVEX_API void NV21ToARGBRow_AVX2(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void NV21ToARGBRow_Any_AVX2(const uint8_t* src_y, const uint8_t* src_vu,
                                       uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                       int width);
/* AVX-512BW/VL forms, 32 pixels a step. */
TARVEX_API void I444ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* With 32 pixels a step, a width of 70 is two full steps, 64 pixels, and a tail of 6; that tail is
   why this wrapper exists. The CPU check must cover both the BW and VL extensions, although the
   suffix names BW alone. */
TARVEX_API void I444ToARGBRow_Any_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I422ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* For a width of 70 the chroma rows hold 35 samples each: 32 go with the first 64 pixels and 3
   with the tail of 6. */
TARVEX_API void I422ToARGBRow_Any_AVX512BW(const uint8_t* src_y, const uint8_t* src_u,
                                           const uint8_t* src_v, uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I420ToARGBRowPair_AVX512BW(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                           const uint8_t* src_u, const uint8_t* src_v,
                                           uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                           const YuvMatrixConstants* yuvconstants, int width);
/* The tail occurs in both rows at the same column, since one width applies to the pair. */
TARVEX_API void I420ToARGBRowPair_Any_AVX512BW(const uint8_t* src_y, ptrdiff_t src_stride_y,
                                               const uint8_t* src_u, const uint8_t* src_v,
                                               uint8_t* dst_argb, ptrdiff_t dst_stride_argb,
                                               const YuvMatrixConstants* yuvconstants,
                                               int width);
TARVEX_API void NV12ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_uv,
                                       uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                       int width);
TARVEX_API void NV12ToARGBRow_Any_AVX512BW(const uint8_t* src_y, const uint8_t* src_uv,
                                           uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width);
/* The parameter is called src_uv, but the layout is still NV21, V before U. Parameter names have
   no effect on the function type or on linking. */
TARVEX_API void NV21ToARGBRow_AVX512BW(const uint8_t* src_y, const uint8_t* src_uv,
                                       uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                       int width);
TARVEX_API void NV21ToARGBRow_Any_AVX512BW(const uint8_t* src_y, const uint8_t* src_uv,
                                           uint8_t* dst_argb,
                                           const YuvMatrixConstants* yuvconstants, int width);
/* The packed 4:2:2 sources have x86 forms for SSSE3 and AVX2, so a selector that prefers AVX-512
   for planar input has to settle on AVX2 for these. */
TARVEX_API void YUY2ToARGBRow_SSSE3(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void YUY2ToARGBRow_Any_SSSE3(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void YUY2ToARGBRow_AVX2(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void YUY2ToARGBRow_Any_AVX2(const uint8_t* src_yuy2, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void UYVYToARGBRow_SSSE3(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                    const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void UYVYToARGBRow_Any_SSSE3(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                        const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void UYVYToARGBRow_AVX2(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void UYVYToARGBRow_Any_AVX2(const uint8_t* src_uyvy, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* The baseline here is SSE2, not SSSE3 as for the colour sources, so a CPU test for SSSE3 is
   stricter than this form needs. */
TARVEX_API void I400ToARGBRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I400ToARGBRow_Any_SSE2(const uint8_t* src_y, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I400ToARGBRow_AVX2(const uint8_t* src_y, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I400ToARGBRow_Any_AVX2(const uint8_t* src_y, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* SSE2 is the one x86 level declared for J400, so a selector shouldn't build the name of an AVX2
   form by analogy with I400. */
TARVEX_API void J400ToARGBRow_SSE2(const uint8_t* src_y, uint8_t* dst_argb, int width);
TARVEX_API void J400ToARGBRow_Any_SSE2(const uint8_t* src_y, uint8_t* dst_argb, int width);
#endif

#if TARVEX_HAS_NEON
/* Code that names these functions needs the same TARVEX_HAS_NEON guard, otherwise a build with the
   macro at 0 has no declaration for them. */
TARVEX_API void I444ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                                   uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                   int width);
/* NEON kernels have _Any_ twins just as the x86 ones do, so the choice by width applies on this
   architecture too. */
TARVEX_API void I444ToARGBRow_Any_NEON(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* A 4:2:0 row pair can be converted with two calls that pass the same src_u and src_v and
   successive Y rows, because the pair forms are defined to give this one-row result. */
TARVEX_API void I422ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                                   uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                   int width);
TARVEX_API void I422ToARGBRow_Any_NEON(const uint8_t* src_y, const uint8_t* src_u,
                                       const uint8_t* src_v, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void NV12ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void NV12ToARGBRow_Any_NEON(const uint8_t* src_y, const uint8_t* src_uv,
                                       uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                       int width);
/* Reads V before U despite the name src_uv, in line with the other NV21 forms. */
TARVEX_API void NV21ToARGBRow_NEON(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void NV21ToARGBRow_Any_NEON(const uint8_t* src_y, const uint8_t* src_uv,
                                       uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                       int width);
/* The source is named just src here, so the function name is the sole sign of the byte order
   expected. */
TARVEX_API void YUY2ToARGBRow_NEON(const uint8_t* src, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void YUY2ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void UYVYToARGBRow_NEON(const uint8_t* src, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void UYVYToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* src is a plain luma row, one byte per pixel, unlike the src of the YUY2 and UYVY forms above. */
TARVEX_API void I400ToARGBRow_NEON(const uint8_t* src, uint8_t* dst_argb,
                                   const YuvMatrixConstants* yuvconstants, int width);
TARVEX_API void I400ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* dst_argb,
                                       const YuvMatrixConstants* yuvconstants, int width);
/* As in the C and SSE2 forms there is no matrix argument, so the J400 pointer type stays the same
   across architectures. */
TARVEX_API void J400ToARGBRow_NEON(const uint8_t* src_y, uint8_t* dst_argb, int width);
TARVEX_API void J400ToARGBRow_Any_NEON(const uint8_t* src_y, uint8_t* dst_argb, int width);
#endif

/* Stays outside both architecture blocks so that it pairs with the opening macro whichever of them
   is compiled in. */
TARVEX_END_DECLS

#endif /* TARVEX_ROWS_TO_RGB_ROWS_H_ */
