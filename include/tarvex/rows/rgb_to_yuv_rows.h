/* Packed RGB and packed 4:2:2 YUV to Y, U and V: every exported row kernel and tail wrapper
 * beyond the ARGB ones. Luma kernels take (source row, Y row, width); two-row chroma kernels
 * (source row, source stride, U row, V row, width) and average 2x2 blocks (a stride of 0 pairs a
 * row with itself); the 4:2:2 and 4:4:4 chroma kernels take (source row, U row, V row, width).
 * "J" kernels use BT.601 full-range weights, the others limited range. */
#ifndef TARVEX_ROWS_RGB_TO_YUV_ROWS_H_
#define TARVEX_ROWS_RGB_TO_YUV_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

/* Supplies the per-row steps that turn packed pixels into separate Y, U and V planes: a caller
   runs a luma kernel once a row and, for 4:2:0 output, a two-row chroma kernel once a pair of
   rows. The _C forms are declared unconditionally, while the x86 and NEON forms appear only where
   the matching TARVEX_HAS_ macro is nonzero. Within one conversion the forms share their parameter
   types, so a caller can pick one by CPU and width, hold it in a function pointer and use it for a
   whole picture. The kernels return nothing, so a wrong width or pointer is not reported through a
   result. */
TARVEX_BEGIN_DECLS

/* ---- RGB and packed YUV to YUV ---------------------------------------------------------------- */
TARVEX_API void BGRAToYRow_C(const uint8_t* src_bgra, uint8_t* dst_y, int width);
/* Width counts pixels, not bytes: 8 four-byte pixels take 32 source bytes and give 8 Y bytes. */
TARVEX_API void ABGRToYRow_C(const uint8_t* src_abgr, uint8_t* dst_y, int width);
/* Has the same signature as the BGRA kernel, yet red and blue trade places, so the compiler cannot
   catch a mix-up. With limited-range weights pure red gives a Y of about 81 and pure blue about
   41; the wrong kernel exchanges the two. */
TARVEX_API void RGBAToYRow_C(const uint8_t* src_rgba, uint8_t* dst_y, int width);
/* The second row starts at src_bgra + src_stride_bgra, so both rows must be readable. Width counts
   source pixels: width 8 reads 8 pixels from each row and writes 4 U and 4 V samples, not 8. */
TARVEX_API void BGRAToUVRow_C(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
/* dst_u and dst_v have the same type, so passing them in the wrong order compiles and simply
   exchanges the planes. A caller writing a V-before-U layout passes its plane pointers accordingly
   rather than needing another kernel. */
TARVEX_API void ABGRToUVRow_C(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
/* A stride of 0 suits the last row of a picture with odd height, which has no row below. A pair
   with values 100 and 110 then averages as (100 + 110 + 100 + 110) / 4 = 105, the plain horizontal
   mean, and nothing past the row is touched. */
TARVEX_API void RGBAToUVRow_C(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
/* Full range maps black to 0 and white to 255, where limited range gives 16 and 235. A grey of 128
   stays 128 here but becomes about 126 in a limited-range kernel, so the reader of the plane has
   to know which family wrote it. */
TARVEX_API void ARGBToYJRow_C(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void RGBAToYJRow_C(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
/* Belongs with the YJ luma kernels. Grey gives U = V = 128 in both ranges, so mixing families
   looks right on grey and goes wrong on colour: limited-range chroma spans 224 steps (16 to 240)
   against 255 here, about 12 percent less saturation. */
TARVEX_API void ARGBToUVJRow_C(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                               uint8_t* dst_v, int width);
TARVEX_API void RGBAToUVJRow_C(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_u,
                               uint8_t* dst_v, int width);
/* Three bytes a pixel, and the stride steps a byte pointer: a tightly packed row of 640 pixels
   needs 1920, plus any padding at the row's end. */
TARVEX_API void RGB24ToUVJRow_C(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_u,
                                uint8_t* dst_v, int width);
TARVEX_API void RAWToUVJRow_C(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
TARVEX_API void RGB24ToYJRow_C(const uint8_t* src_rgb24, uint8_t* dst_yj, int width);
TARVEX_API void RAWToYJRow_C(const uint8_t* src_raw, uint8_t* dst_yj, int width);
/* Limited-range counterpart of RGB24ToYJRow_C. The two differ by a single letter and have
   identical parameters, so check the J when pairing luma with chroma. */
TARVEX_API void RGB24ToYRow_C(const uint8_t* src_rgb24, uint8_t* dst_y, int width);
TARVEX_API void RAWToYRow_C(const uint8_t* src_raw, uint8_t* dst_y, int width);
/* A pixel is 16 bits, but the source is passed as bytes: width 8 covers 16 bytes, and the pointer
   type itself promises no 2-byte alignment. The 565, 1555 and 4444 conversions have only _C forms
   in this header, so a dispatcher has no vector choice for them. */
TARVEX_API void RGB565ToYRow_C(const uint8_t* src_rgb565, uint8_t* dst_y, int width);
/* Five bits each of red, green and blue; the remaining bit is alpha, which has no part in luma. */
TARVEX_API void ARGB1555ToYRow_C(const uint8_t* src_argb1555, uint8_t* dst_y, int width);
/* Four bits a channel, so each colour has just 16 levels before it is weighted into Y. */
TARVEX_API void ARGB4444ToYRow_C(const uint8_t* src_argb4444, uint8_t* dst_y, int width);
TARVEX_API void RGB24ToUVRow_C(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_u,
                               uint8_t* dst_v, int width);
TARVEX_API void RAWToUVRow_C(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_u,
                             uint8_t* dst_v, int width);
/* The stride is still in bytes although a pixel is two of them: a packed row of 640 pixels has a
   stride of 1280, not 640. */
TARVEX_API void RGB565ToUVRow_C(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_u,
                                uint8_t* dst_v, int width);
TARVEX_API void ARGB1555ToUVRow_C(const uint8_t* src_argb1555, int src_stride_argb1555,
                                  uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGB4444ToUVRow_C(const uint8_t* src_argb4444, int src_stride_argb4444,
                                  uint8_t* dst_u, uint8_t* dst_v, int width);
/* Chroma at full resolution: one U and one V for each pixel, so width 8 fills 8 bytes in both
   outputs, twice what the two-row kernels write. It works on one row and therefore takes no
   stride. */
TARVEX_API void ARGBToUV444Row_C(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
/* YUY2 stores two pixels in four bytes as Y0 U Y1 V, so luma sits at the even offsets. Bytes 50 90
   60 160 give Y samples 50 and 60; width 6 spans 12 source bytes. */
TARVEX_API void YUY2ToYRow_C(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
/* UYVY holds the same samples with luma at the odd offsets. The two pixels of the YUY2 example are
   stored as 90 50 160 60, so feeding one format to the other's kernel would return chroma as luma. */
TARVEX_API void UYVYToYRow_C(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
/* Each horizontal pair already shares one U and one V, so a 2x2 block holds only two samples of
   each and the averaging is vertical: U of 90 above 100 gives 95. With stride 0 both samples are
   the same, so the row's own chroma comes out unchanged. */
TARVEX_API void YUY2ToUVRow_C(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
TARVEX_API void UYVYToUVRow_C(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
/* Keeps the vertical resolution by taking chroma from a single row, with no second row to blend.
   Width 8 gives 4 U and 4 V samples, and the kernel is called for each picture row instead of each
   second one. */
TARVEX_API void YUY2ToUV422Row_C(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
/* Chroma is at offsets 0 (U) and 2 (V) of each four-byte group, against 1 and 3 in YUY2. */
TARVEX_API void UYVYToUV422Row_C(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
#if TARVEX_HAS_X86
/* The guard tests the build target, not the machine running the code. A caller must still check at
   run time that the CPU has the instruction set in the suffix, because an unsupported instruction
   faults. Calls to these names need the same #if around them, as the declarations vanish when the
   macro is 0 or undefined. */
TARVEX_API void BGRAToYRow_SSSE3(const uint8_t* src_bgra, uint8_t* dst_y, int width);
/* The _Any_ form is the tail wrapper, meant for widths that do not divide into whole vector steps.
   It shares the plain kernel's signature, so a dispatcher can switch between them on width alone. */
TARVEX_API void BGRAToYRow_Any_SSSE3(const uint8_t* src_bgra, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_SSSE3(const uint8_t* src_abgr, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_Any_SSSE3(const uint8_t* src_abgr, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_AVX2(const uint8_t* src_abgr, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_Any_AVX2(const uint8_t* src_abgr, uint8_t* dst_y, int width);
/* AVX-512 VNNI is a CPU feature of its own, separate from AVX-512 BW. This conversion has no BW
   form, so a CPU with BW but without VNNI uses the AVX2 kernel. */
TARVEX_API void ABGRToYRow_AVX512VNNI(const uint8_t* src_abgr, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_Any_AVX512VNNI(const uint8_t* src_abgr, uint8_t* dst_y, int width);
/* SSSE3 is the widest x86 choice for RGBA and BGRA limited-range luma and chroma; only ABGR goes
   on to AVX2 and VNNI in that group. */
TARVEX_API void RGBAToYRow_SSSE3(const uint8_t* src_rgba, uint8_t* dst_y, int width);
TARVEX_API void RGBAToYRow_Any_SSSE3(const uint8_t* src_rgba, uint8_t* dst_y, int width);
TARVEX_API void BGRAToUVRow_SSSE3(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void BGRAToUVRow_Any_SSSE3(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
TARVEX_API void ABGRToUVRow_SSSE3(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void ABGRToUVRow_Any_SSSE3(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
TARVEX_API void ABGRToUVRow_AVX2(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void ABGRToUVRow_Any_AVX2(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
/* Luma and chroma for ABGR offer the same set of x86 forms, so one CPU check can select both. */
TARVEX_API void ABGRToUVRow_AVX512VNNI(const uint8_t* src_abgr, int src_stride_abgr,
                                       uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ABGRToUVRow_Any_AVX512VNNI(const uint8_t* src_abgr, int src_stride_abgr,
                                           uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void RGBAToUVRow_SSSE3(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void RGBAToUVRow_Any_SSSE3(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
TARVEX_API void ARGBToYJRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToYJRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToYJRow_AVX2(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToYJRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_yj, int width);
/* ARGB full-range luma has both a BW and a VNNI form. Test for each feature separately, since
   having BW does not imply VNNI. */
TARVEX_API void ARGBToYJRow_AVX512BW(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToYJRow_Any_AVX512BW(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToYJRow_AVX512VNNI(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToYJRow_Any_AVX512VNNI(const uint8_t* src_argb, uint8_t* dst_yj, int width);
TARVEX_API void RGBAToYJRow_SSSE3(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
TARVEX_API void RGBAToYJRow_Any_SSSE3(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
TARVEX_API void RGBAToYJRow_AVX2(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
TARVEX_API void RGBAToYJRow_Any_AVX2(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
/* Unlike the ARGB version, this goes from AVX2 straight to VNNI with no BW form between them. */
TARVEX_API void RGBAToYJRow_AVX512VNNI(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
TARVEX_API void RGBAToYJRow_Any_AVX512VNNI(const uint8_t* src_rgba, uint8_t* dst_yj, int width);
TARVEX_API void ARGBToUVJRow_SSSE3(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                   uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_Any_SSSE3(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                       uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_AVX2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_Any_AVX2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
/* Takes the same two source rows as the _C form, so the stride 0 convention still applies when a
   dispatcher selects it. */
TARVEX_API void ARGBToUVJRow_AVX512BW(const uint8_t* src_argb, int src_stride_argb,
                                      uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_Any_AVX512BW(const uint8_t* src_argb, int src_stride_argb,
                                          uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_AVX512VNNI(const uint8_t* src_argb, int src_stride_argb,
                                        uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_Any_AVX512VNNI(const uint8_t* src_argb, int src_stride_argb,
                                            uint8_t* dst_u, uint8_t* dst_v, int width);
/* For three-byte pixels the x86 section covers full-range luma only. Their limited-range luma and
   both kinds of chroma have no x86 kernel here, so a caller has to keep the _C pointer for those. */
TARVEX_API void RGB24ToYJRow_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_yj, int width);
TARVEX_API void RGB24ToYJRow_Any_SSSE3(const uint8_t* src_rgb24, uint8_t* dst_yj, int width);
TARVEX_API void RGB24ToYJRow_AVX2(const uint8_t* src_rgb24, uint8_t* dst_yj, int width);
TARVEX_API void RGB24ToYJRow_Any_AVX2(const uint8_t* src_rgb24, uint8_t* dst_yj, int width);
TARVEX_API void RAWToYJRow_SSSE3(const uint8_t* src_raw, uint8_t* dst_yj, int width);
TARVEX_API void RAWToYJRow_Any_SSSE3(const uint8_t* src_raw, uint8_t* dst_yj, int width);
TARVEX_API void RAWToYJRow_AVX2(const uint8_t* src_raw, uint8_t* dst_yj, int width);
TARVEX_API void RAWToYJRow_Any_AVX2(const uint8_t* src_raw, uint8_t* dst_yj, int width);
/* Stops at SSSE3; a dispatcher that finds AVX2 keeps this kernel for 4:4:4 chroma. */
TARVEX_API void ARGBToUV444Row_SSSE3(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                     int width);
TARVEX_API void ARGBToUV444Row_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                         int width);
/* The packed 4:2:2 kernels begin at SSE2 rather than SSSE3, so test for the lower feature here.
   SSE2 is part of the x86-64 baseline. */
TARVEX_API void YUY2ToYRow_SSE2(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
TARVEX_API void YUY2ToYRow_Any_SSE2(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
TARVEX_API void YUY2ToYRow_AVX2(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
TARVEX_API void YUY2ToYRow_Any_AVX2(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
TARVEX_API void UYVYToYRow_SSE2(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
TARVEX_API void UYVYToYRow_Any_SSE2(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
TARVEX_API void UYVYToYRow_AVX2(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
TARVEX_API void UYVYToYRow_Any_AVX2(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
TARVEX_API void YUY2ToUVRow_SSE2(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void YUY2ToUVRow_Any_SSE2(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
TARVEX_API void YUY2ToUVRow_AVX2(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void YUY2ToUVRow_Any_AVX2(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
TARVEX_API void UYVYToUVRow_SSE2(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void UYVYToUVRow_Any_SSE2(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
TARVEX_API void UYVYToUVRow_AVX2(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void UYVYToUVRow_Any_AVX2(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
/* A one-row form beside the two-row YUY2ToUVRow_SSE2. The missing stride changes the function
   type, so the two cannot share a function pointer. */
TARVEX_API void YUY2ToUV422Row_SSE2(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void YUY2ToUV422Row_Any_SSE2(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                                        int width);
TARVEX_API void YUY2ToUV422Row_AVX2(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void YUY2ToUV422Row_Any_AVX2(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                                        int width);
TARVEX_API void UYVYToUV422Row_SSE2(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void UYVYToUV422Row_Any_SSE2(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                                        int width);
TARVEX_API void UYVYToUV422Row_AVX2(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void UYVYToUV422Row_Any_AVX2(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                                        int width);
#endif
#if TARVEX_HAS_NEON
/* Most names in this section use a plain src and dst_y, so the pixel format and range are visible
   only in the function name. */
TARVEX_API void BGRAToYRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void BGRAToYRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void ABGRToYRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGBAToYRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGBAToYRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
/* Limited-range RGB24 and RAW luma have vector forms only on NEON; x86 builds have just the _C
   versions. */
TARVEX_API void RGB24ToYRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGB24ToYRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RAWToYRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RAWToYRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
/* The output is full range even though the parameter is called dst_y here and dst_yj in the x86
   and _C declarations. */
TARVEX_API void ARGBToYJRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYJRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGBAToYJRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGBAToYJRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGB24ToYJRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RGB24ToYJRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RAWToYJRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void RAWToYJRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void BGRAToUVRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
TARVEX_API void BGRAToUVRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
TARVEX_API void ABGRToUVRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
TARVEX_API void ABGRToUVRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
TARVEX_API void RGBAToUVRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
TARVEX_API void RGBAToUVRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
/* With RGB24ToYRow_NEON this lets NEON handle both luma and chroma for limited-range RGB24. */
TARVEX_API void RGB24ToUVRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void RGB24ToUVRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
TARVEX_API void RAWToUVRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v,
                                int width);
TARVEX_API void RAWToUVRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                    uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVJRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
/* Full-range chroma from RGBA, RGB24 and RAW is vectorised only here; on x86 only the ARGB source
   has such kernels. */
TARVEX_API void RGBAToUVJRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                  uint8_t* dst_v, int width);
TARVEX_API void RGBAToUVJRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                      uint8_t* dst_v, int width);
TARVEX_API void RGB24ToUVJRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                   uint8_t* dst_v, int width);
TARVEX_API void RGB24ToUVJRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                       uint8_t* dst_v, int width);
TARVEX_API void RAWToUVJRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
TARVEX_API void RAWToUVJRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
TARVEX_API void ARGBToUV444Row_NEON(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void ARGBToUV444Row_Any_NEON(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                        int width);
/* The packed 4:2:2 kernels have no _Any_NEON partners, unlike the others in this section. Dispatch
   code that forms names by adding _Any_ cannot be applied to these six. */
TARVEX_API void YUY2ToYRow_NEON(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
TARVEX_API void UYVYToYRow_NEON(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
TARVEX_API void YUY2ToUVRow_NEON(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void UYVYToUVRow_NEON(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_u,
                                 uint8_t* dst_v, int width);
TARVEX_API void YUY2ToUV422Row_NEON(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void UYVYToUV422Row_NEON(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
#endif

/* Stays outside both #if blocks, because the opening macro is unconditional; inside one, a build
   without that instruction set would lose the closing half. */
TARVEX_END_DECLS

#endif /* TARVEX_ROWS_RGB_TO_YUV_ROWS_H_ */
