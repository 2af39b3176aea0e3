/* Split and merge of channels, tiled planes and packed AYUV rows: every exported row kernel and
 * tail wrapper. 16-bit samples are uint16_t; depth is the number of significant bits. */
#ifndef TARVEX_ROWS_SPLIT_MERGE_ROWS_H_
#define TARVEX_ROWS_SPLIT_MERGE_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

/* Rearranges samples between interleaved and planar layouts, one row per call: chroma pairs, RGB
   and ARGB pixels, high-depth planes, 16-byte-wide tiles and AYUV. The plain C forms set the
   reference result, and the vector forms take the same arguments behind a platform test. Names
   with Any are tail wrappers, for widths that do not fill whole steps of the kernel they are named
   after. The caller loops over the rows, moves the pointers and picks the form. Nothing is
   returned, so a depth or width outside its range is not reported. */
TARVEX_BEGIN_DECLS

/* U[i] = UV[2i], V[i] = UV[2i + 1], and back. */
TARVEX_API void SplitUVRow_C(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width);
/* Here width counts pairs: width bytes are read from each plane and 2 * width bytes are written. U
   = 1, 2 and V = 9, 8 give 1, 9, 2, 8. */
TARVEX_API void MergeUVRow_C(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv,
                             int width);
/* Split: sample >> (16 - depth); merge: sample << (16 - depth), kept to 16 bits. 8 <= depth
 * <= 16. */
TARVEX_API void SplitUVRow_16_C(const uint16_t* src_uv, uint16_t* dst_u, uint16_t* dst_v,
                                int depth, int width);
/* At depth 10 the shift is 6, so 1023 becomes 65472. Bits above depth are lost, not clamped: 1024
   << 6 is 65536, which is stored as 0. MergeAR64Row_C differs here, since it clamps before it
   shifts. At depth 16 the shift is 0 and samples pass unchanged. */
TARVEX_API void MergeUVRow_16_C(const uint16_t* src_u, const uint16_t* src_v, uint16_t* dst_uv,
                                int depth, int width);
/* Exchanges the two bytes of every pair. */
TARVEX_API void SwapUVRow_C(const uint8_t* src_uv, uint8_t* dst_vu, int width);
/* Rounded 2x2 averages of two U rows and two V rows (the second row one stride below),
 * interleaved; width counts full-size columns. */
TARVEX_API void HalfMergeUVRow_C(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                                 int src_stride_v, uint8_t* dst_uv, int width);
/* 3-byte pixels to three planes (byte 0 to the first) and back. */
TARVEX_API void SplitRGBRow_C(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g,
                              uint8_t* dst_b, int width);
/* Memory order follows argument order: R 10, G 20, B 30 is stored as 10, 20, 30, with src_r in
   byte 0. The ARGB merges put src_b in byte 0 instead, so the two families cannot share a plane
   order. Writes 3 * width bytes. */
TARVEX_API void MergeRGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                              uint8_t* dst_rgb, int width);
/* ARGB (bytes B, G, R, A) to planes and back; the X forms drop alpha or write 255. */
TARVEX_API void SplitARGBRow_C(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                               uint8_t* dst_b, uint8_t* dst_a, int width);
/* The plane arguments run opposite to the bytes in memory: a pixel stored as 10, 20, 30, 255 gives
   dst_b 10, dst_g 20 and dst_r 30. The fourth byte is skipped, but the source still advances four
   bytes per pixel. */
TARVEX_API void SplitXRGBRow_C(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                               uint8_t* dst_b, int width);
/* R 30, G 20, B 10, A 128 is stored as 10, 20, 30, 128. Writes 4 * width bytes. */
TARVEX_API void MergeARGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                               const uint8_t* src_a, uint8_t* dst_argb, int width);
/* Needs no alpha plane, but a trip through SplitXRGBRow_C and back does not keep alpha: a pixel
   that had 128 comes back with 255. */
TARVEX_API void MergeXRGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                               uint8_t* dst_argb, int width);
/* AR30 words from depth-bit planes: min(1023, sample >> (depth - 10)), alpha field 3.
 * 10 <= depth <= 16. */
TARVEX_API void MergeXR30Row_C(const uint16_t* src_r, const uint16_t* src_g,
                               const uint16_t* src_b, uint8_t* dst_ar30, int depth, int width);
/* AR64 pixels: min(sample, 2^depth - 1) << (16 - depth); X: alpha 65535. 1 <= depth <= 16. */
TARVEX_API void MergeAR64Row_C(const uint16_t* src_r, const uint16_t* src_g,
                               const uint16_t* src_b, const uint16_t* src_a, uint16_t* dst_ar64,
                               int depth, int width);
/* At depth 10, 1023 becomes 65472, and 2000 is first clamped to 1023 and so also gives 65472. The
   low bits are filled with zeros, so full-scale colour stays below the fixed alpha of 65535 unless
   depth is 16. */
TARVEX_API void MergeXR64Row_C(const uint16_t* src_r, const uint16_t* src_g,
                               const uint16_t* src_b, uint16_t* dst_ar64, int depth, int width);
/* ARGB bytes: min(255, sample >> (depth - 8)); X: alpha 255. 8 <= depth <= 16. */
TARVEX_API void MergeARGB16To8Row_C(const uint16_t* src_r, const uint16_t* src_g,
                                    const uint16_t* src_b, const uint16_t* src_a,
                                    uint8_t* dst_argb, int depth, int width);
/* At depth 10 the shift is 2: 514 gives 128, 1023 gives 255, and 1024 gives 256, which is clamped
   to 255. The shift truncates, so 515 also gives 128. The clamp comes after the shift, while the
   AR64 merges clamp first. A depth below 8 would make the shift count negative, which C leaves
   undefined. */
TARVEX_API void MergeXRGB16To8Row_C(const uint16_t* src_r, const uint16_t* src_g,
                                    const uint16_t* src_b, uint8_t* dst_argb, int depth,
                                    int width);
/* One linear row of width bytes from 16-byte-wide tiles src_tile_stride bytes apart; the split
 * form gives the even bytes to U and the odd bytes to V. */
TARVEX_API void DetileRow_C(const uint8_t* src, ptrdiff_t src_tile_stride, uint8_t* dst,
                            int width);
/* Here width counts bytes, not pairs as in SplitUVRow_C: width 32 takes 16 bytes from each of two
   tiles and gives 16 U and 16 V bytes. Byte 20 is read from src_uv + src_tile_stride + 4 and,
   being even, goes to dst_u[10]. */
TARVEX_API void DetileSplitUVRow_C(const uint8_t* src_uv, ptrdiff_t src_tile_stride,
                                   uint8_t* dst_u, uint8_t* dst_v, int width);
/* AYUV (bytes V, U, Y, A): rounded 2x2 chroma averages of two rows (UV or VU order), and the
 * luma bytes of one row. */
TARVEX_API void AYUVToUVRow_C(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_uv,
                              int width);
/* VU order matches the source, where V comes before U; the UV form exchanges them. The first U is
   the average of bytes 1, 5, stride + 1 and stride + 5, so 100, 101, 101, 102 give 101. The stride
   is in bytes, not pixels. */
TARVEX_API void AYUVToVURow_C(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_vu,
                              int width);
/* Takes byte 2 of each 4-byte pixel. There is no stride because luma is not subsampled: this runs
   once per row, while the chroma forms run once per two rows. */
TARVEX_API void AYUVToYRow_C(const uint8_t* src_ayuv, uint8_t* dst_y, int width);

#if TARVEX_HAS_X86
/* The platform test is made at compile time and says nothing about the CPU that runs the code.
   Pick an SSE2, SSSE3 or AVX2 form only after a run-time check, because an instruction the CPU
   lacks raises a fault. */
TARVEX_API void SplitUVRow_SSE2(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void SplitUVRow_AVX2(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width);
/* Serves widths that leave pairs over after the last whole step of SplitUVRow_SSE2. The signature
   is the same, so one function pointer can hold either form, chosen once from the width before the
   row loop. */
TARVEX_API void SplitUVRow_Any_SSE2(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void SplitUVRow_Any_AVX2(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v,
                                    int width);
TARVEX_API void MergeUVRow_SSE2(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv,
                                int width);
TARVEX_API void MergeUVRow_AVX2(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv,
                                int width);
TARVEX_API void MergeUVRow_Any_SSE2(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv,
                                    int width);
/* Width keeps its meaning whatever the kernel's step: 33 means 33 bytes from each plane and 66
   bytes into dst_uv. */
TARVEX_API void MergeUVRow_Any_AVX2(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv,
                                    int width);
/* Pointers and width count 16-bit words, so width 10 reads 20 words, or 40 bytes. At depth 12 the
   shift is 4 and 0xABC0 becomes 0x0ABC. The 16-bit forms have AVX2 as their one x86 tier, so a CPU
   without it uses the C form. */
TARVEX_API void SplitUVRow_16_AVX2(const uint16_t* src_uv, uint16_t* dst_u, uint16_t* dst_v,
                                   int depth, int width);
TARVEX_API void SplitUVRow_16_Any_AVX2(const uint16_t* src_uv, uint16_t* dst_u, uint16_t* dst_v,
                                       int depth, int width);
/* Undoes SplitUVRow_16_AVX2 only for samples within depth: at depth 12 both 0x0ABC and 0x1ABC are
   stored as 0xABC0, because the extra bit falls off the top. */
TARVEX_API void MergeUVRow_16_AVX2(const uint16_t* src_u, const uint16_t* src_v,
                                   uint16_t* dst_uv, int depth, int width);
TARVEX_API void MergeUVRow_16_Any_AVX2(const uint16_t* src_u, const uint16_t* src_v,
                                       uint16_t* dst_uv, int depth, int width);
/* Width counts pairs: width 3 turns 1, 2, 3, 4, 5, 6 into 2, 1, 4, 3, 6, 5. The exchange is its
   own inverse, so the same call serves UV to VU and VU to UV. */
TARVEX_API void SwapUVRow_SSSE3(const uint8_t* src_uv, uint8_t* dst_vu, int width);
TARVEX_API void SwapUVRow_AVX2(const uint8_t* src_uv, uint8_t* dst_vu, int width);
TARVEX_API void SwapUVRow_Any_SSSE3(const uint8_t* src_uv, uint8_t* dst_vu, int width);
TARVEX_API void SwapUVRow_Any_AVX2(const uint8_t* src_uv, uint8_t* dst_vu, int width);
/* Whole steps only (no wrapper): width a multiple of 16 (SSSE3) or 32 (AVX2). */
TARVEX_API void HalfMergeUVRow_SSSE3(const uint8_t* src_u, int src_stride_u,
                                     const uint8_t* src_v, int src_stride_v, uint8_t* dst_uv,
                                     int width);
/* Width 48 is three steps of the SSSE3 form but not a multiple of 32, so it does not fit here. To
   finish such a row with another form after 32 columns, move src_u, src_v and dst_uv on by 32
   bytes each: 32 columns give 16 pairs, which are 32 output bytes. The strides stay the same. */
TARVEX_API void HalfMergeUVRow_AVX2(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                                    int src_stride_v, uint8_t* dst_uv, int width);
/* SSSE3 is the one x86 tier for 3-byte pixels, so selection code has no AVX2 name to look for.
   Skipping n pixels moves the source by 3n bytes and each plane by n. */
TARVEX_API void SplitRGBRow_SSSE3(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, int width);
TARVEX_API void SplitRGBRow_Any_SSSE3(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g,
                                      uint8_t* dst_b, int width);
TARVEX_API void MergeRGBRow_SSSE3(const uint8_t* src_r, const uint8_t* src_g,
                                  const uint8_t* src_b, uint8_t* dst_rgb, int width);
TARVEX_API void MergeRGBRow_Any_SSSE3(const uint8_t* src_r, const uint8_t* src_g,
                                      const uint8_t* src_b, uint8_t* dst_rgb, int width);
/* Three tiers share this signature, each with its own wrapper. A wrapper belongs to the tier in
   its name, so check the CPU for it just as for the kernel. */
TARVEX_API void SplitARGBRow_SSE2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, uint8_t* dst_a, int width);
TARVEX_API void SplitARGBRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                   uint8_t* dst_b, uint8_t* dst_a, int width);
TARVEX_API void SplitARGBRow_AVX2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, uint8_t* dst_a, int width);
TARVEX_API void SplitARGBRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                      uint8_t* dst_b, uint8_t* dst_a, int width);
TARVEX_API void SplitARGBRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                       uint8_t* dst_b, uint8_t* dst_a, int width);
TARVEX_API void SplitARGBRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                      uint8_t* dst_b, uint8_t* dst_a, int width);
/* Use this when the caller has no alpha plane; SplitARGBRow_SSE2 has a dst_a that must have room
   for width bytes. */
TARVEX_API void SplitXRGBRow_SSE2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, int width);
TARVEX_API void SplitXRGBRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                   uint8_t* dst_b, int width);
TARVEX_API void SplitXRGBRow_AVX2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, int width);
TARVEX_API void SplitXRGBRow_Any_SSE2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                      uint8_t* dst_b, int width);
TARVEX_API void SplitXRGBRow_Any_SSSE3(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                       uint8_t* dst_b, int width);
TARVEX_API void SplitXRGBRow_Any_AVX2(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                      uint8_t* dst_b, int width);
/* Merging has two x86 tiers where splitting has three, so a CPU with SSSE3 but no AVX2 takes this
   form. */
TARVEX_API void MergeARGBRow_SSE2(const uint8_t* src_r, const uint8_t* src_g,
                                  const uint8_t* src_b, const uint8_t* src_a, uint8_t* dst_argb,
                                  int width);
TARVEX_API void MergeARGBRow_AVX2(const uint8_t* src_r, const uint8_t* src_g,
                                  const uint8_t* src_b, const uint8_t* src_a, uint8_t* dst_argb,
                                  int width);
TARVEX_API void MergeARGBRow_Any_SSE2(const uint8_t* src_r, const uint8_t* src_g,
                                      const uint8_t* src_b, const uint8_t* src_a,
                                      uint8_t* dst_argb, int width);
TARVEX_API void MergeARGBRow_Any_AVX2(const uint8_t* src_r, const uint8_t* src_g,
                                      const uint8_t* src_b, const uint8_t* src_a,
                                      uint8_t* dst_argb, int width);
TARVEX_API void MergeXRGBRow_SSE2(const uint8_t* src_r, const uint8_t* src_g,
                                  const uint8_t* src_b, uint8_t* dst_argb, int width);
TARVEX_API void MergeXRGBRow_AVX2(const uint8_t* src_r, const uint8_t* src_g,
                                  const uint8_t* src_b, uint8_t* dst_argb, int width);
TARVEX_API void MergeXRGBRow_Any_SSE2(const uint8_t* src_r, const uint8_t* src_g,
                                      const uint8_t* src_b, uint8_t* dst_argb, int width);
TARVEX_API void MergeXRGBRow_Any_AVX2(const uint8_t* src_r, const uint8_t* src_g,
                                      const uint8_t* src_b, uint8_t* dst_argb, int width);
/* Under the rule of MergeXR30Row_C, depth 12 shifts by 2: 2050 gives 512, 4095 gives 1023, and
   4096 gives 1024, which is held at 1023 so that it cannot spill into the next field. Each pixel
   is one 32-bit word, so width 8 fills 32 bytes although dst_ar30 is a byte pointer. */
TARVEX_API void MergeXR30Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                  const uint16_t* src_b, uint8_t* dst_ar30, int depth, int width);
TARVEX_API void MergeXR30Row_Any_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                      const uint16_t* src_b, uint8_t* dst_ar30, int depth,
                                      int width);
/* dst_ar64 counts 16-bit words, so pixel n starts at dst_ar64 + 4 * n. Alpha is clamped and
   shifted like the colours: at depth 10 a full alpha of 1023 becomes 65472, not the 65535 that the
   X form writes. */
TARVEX_API void MergeAR64Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                  const uint16_t* src_b, const uint16_t* src_a,
                                  uint16_t* dst_ar64, int depth, int width);
TARVEX_API void MergeAR64Row_Any_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                      const uint16_t* src_b, const uint16_t* src_a,
                                      uint16_t* dst_ar64, int depth, int width);
TARVEX_API void MergeXR64Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                  const uint16_t* src_b, uint16_t* dst_ar64, int depth,
                                  int width);
TARVEX_API void MergeXR64Row_Any_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                      const uint16_t* src_b, uint16_t* dst_ar64, int depth,
                                      int width);
/* Equal to the reference for every sample, including those beyond depth bits. */
TARVEX_API void MergeARGB16To8Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                       const uint16_t* src_b, const uint16_t* src_a,
                                       uint8_t* dst_argb, int depth, int width);
/* One depth covers all four planes, so alpha must have the same depth as the colours: at depth 10,
   alpha 1023 becomes 255. */
TARVEX_API void MergeARGB16To8Row_Any_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                           const uint16_t* src_b, const uint16_t* src_a,
                                           uint8_t* dst_argb, int depth, int width);
/* At depth 16 the shift is 8 and no sample can exceed 255. At depth 8 the shift is 0 and the clamp
   does all the work: 300 becomes 255. */
TARVEX_API void MergeXRGB16To8Row_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                       const uint16_t* src_b, uint8_t* dst_argb, int depth,
                                       int width);
TARVEX_API void MergeXRGB16To8Row_Any_AVX2(const uint16_t* src_r, const uint16_t* src_g,
                                           const uint16_t* src_b, uint8_t* dst_argb, int depth,
                                           int width);
/* Width 40 takes 16 bytes at src, 16 at src + src_tile_stride and the last 8 at src + 2 *
   src_tile_stride. The stride is the distance from one tile to the next along the row, not from
   one row to the next. */
TARVEX_API void DetileRow_SSE2(const uint8_t* src, ptrdiff_t src_tile_stride, uint8_t* dst,
                               int width);
TARVEX_API void DetileRow_Any_SSE2(const uint8_t* src, ptrdiff_t src_tile_stride, uint8_t* dst,
                                   int width);
/* Equal to the reference for even widths. */
TARVEX_API void DetileSplitUVRow_SSSE3(const uint8_t* src_uv, ptrdiff_t src_tile_stride,
                                       uint8_t* dst_u, uint8_t* dst_v, int width);
/* Accepting leftover widths does not lift the even-width condition. With width 33, byte 32 is a U
   byte without a V partner, and equality with the C form is not promised there. */
TARVEX_API void DetileSplitUVRow_Any_SSSE3(const uint8_t* src_uv, ptrdiff_t src_tile_stride,
                                           uint8_t* dst_u, uint8_t* dst_v, int width);
#endif

#if TARVEX_HAS_NEON
/* No NEON form in this group has an Any partner, so code that picks between kernel and wrapper on
   x86 cannot be carried over name by name. */
TARVEX_API void SplitUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void MergeUVRow_NEON(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv,
                                int width);
TARVEX_API void SplitUVRow_16_NEON(const uint16_t* src_uv, uint16_t* dst_u, uint16_t* dst_v,
                                   int depth, int width);
TARVEX_API void MergeUVRow_16_NEON(const uint16_t* src_u, const uint16_t* src_v, uint16_t* dst_uv,
                                   int depth, int width);
TARVEX_API void SwapUVRow_NEON(const uint8_t* src_uv, uint8_t* dst_vu, int width);
/* The second row is found by adding the stride, so a stride of 0 averages a row with itself. That
   suits the last row of a plane with an odd height, where no row lies below. */
TARVEX_API void HalfMergeUVRow_NEON(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                                    int src_stride_v, uint8_t* dst_uv, int width);
TARVEX_API void SplitRGBRow_NEON(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g,
                                 uint8_t* dst_b, int width);
TARVEX_API void MergeRGBRow_NEON(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                                 uint8_t* dst_rgb, int width);
TARVEX_API void SplitARGBRow_NEON(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, uint8_t* dst_a, int width);
TARVEX_API void SplitXRGBRow_NEON(const uint8_t* src_argb, uint8_t* dst_r, uint8_t* dst_g,
                                  uint8_t* dst_b, int width);
TARVEX_API void MergeARGBRow_NEON(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                                  const uint8_t* src_a, uint8_t* dst_argb, int width);
TARVEX_API void MergeXRGBRow_NEON(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                                  uint8_t* dst_argb, int width);
/* Depth must be at least 10 here, against 8 for the 8-bit ARGB merge, because the shift count is
   depth - 10. */
TARVEX_API void MergeXR30Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                  const uint16_t* src_b, uint8_t* dst_ar30, int depth, int width);
TARVEX_API void MergeAR64Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                  const uint16_t* src_b, const uint16_t* src_a, uint16_t* dst_ar64,
                                  int depth, int width);
TARVEX_API void MergeXR64Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                  const uint16_t* src_b, uint16_t* dst_ar64, int depth, int width);
TARVEX_API void MergeARGB16To8Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                       const uint16_t* src_b, const uint16_t* src_a,
                                       uint8_t* dst_argb, int depth, int width);
TARVEX_API void MergeXRGB16To8Row_NEON(const uint16_t* src_r, const uint16_t* src_g,
                                       const uint16_t* src_b, uint8_t* dst_argb, int depth,
                                       int width);
TARVEX_API void DetileRow_NEON(const uint8_t* src, ptrdiff_t src_tile_stride, uint8_t* dst,
                               int width);
/* Each 16-byte tile piece fills 8 bytes in each plane, so after n tiles dst_u and dst_v have both
   moved on by 8 * n. */
TARVEX_API void DetileSplitUVRow_NEON(const uint8_t* src_uv, ptrdiff_t src_tile_stride,
                                      uint8_t* dst_u, uint8_t* dst_v, int width);
#endif

/* Stands outside both platform blocks so that it closes TARVEX_BEGIN_DECLS in every build. Inside
   one of them, it would vanish on other targets and leave the pair unbalanced. */
TARVEX_END_DECLS

#endif /* TARVEX_ROWS_SPLIT_MERGE_ROWS_H_ */
