/* Resampling: the row kernels of the polyphase resamplers (tarvex/resample.h).
 *
 * Weights of 8-bit samples are signed 16-bit integers in 1/16384ths, `taps` a destination pixel, laid out pixel
 * after pixel (weights[i * taps + t]). starts[i] is the first source pixel of pixel i's window,
 * counted from `src`; the window is `taps` pixels and every one of them must be readable.
 *
 * Horizontal, 8-bit: each output sample is
 *   sat16((sum over t of weights[i * taps + t] * src[starts[i] + t] + 128) >> 8),
 * the sample times 64 in a signed 16-bit row (sat16 saturates to -32768 .. 32767). The UV and
 * ARGB forms do this per channel of 2- and 4-byte pixels (dst holds 2 and 4 samples a pixel).
 * Vertical, 8-bit: dst[x] = clamp((sum over t of weights[t] * rows[t][x] + 2^19) >> 20, 0, 255),
 * the sums in 32 bits.
 * 16-bit: the weights are 32-bit, in 1/2^22ths; the horizontal sum goes to 32-bit rows as
 * (sum + 2^17) >> 18 (the sample times 16), and the vertical one to
 * clamp((sum + 2^25) >> 26, 0, max_value), the sums in 64 bits.
 *
 * The x86 forms give the reference's bytes for any width, provided the weights' magnitudes of
 * one pixel sum to at most 32768 (the resamplers guarantee it); the plane forms need `taps` to
 * be a multiple of 4, the UV and ARGB forms a multiple of 2.
 * The 16-bit x86 and NEON forms give the reference's results for any width and any samples and
 * rows, provided the weights' magnitudes of one output sum to at most 2^23 (twice the unit, as
 * the resamplers guarantee); their horizontal forms need `taps` to be a multiple of 4. */
#ifndef TARVEX_ROWS_RESAMPLE_ROWS_H_
#define TARVEX_ROWS_RESAMPLE_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

TARVEX_API void ResampleRowH_C(const uint8_t* src, const int32_t* starts, const int16_t* weights,
                               int taps, int16_t* dst, int dst_width);
TARVEX_API void ResampleUVRowH_C(const uint8_t* src_uv, const int32_t* starts,
                                 const int16_t* weights, int taps, int16_t* dst, int dst_width);
TARVEX_API void ResampleARGBRowH_C(const uint8_t* src_argb, const int32_t* starts,
                                   const int16_t* weights, int taps, int16_t* dst,
                                   int dst_width);
TARVEX_API void ResampleRowV_C(const int16_t* const* rows, const int16_t* weights, int taps,
                               uint8_t* dst, int width);
TARVEX_API void ResampleRowH_16_C(const uint16_t* src, const int32_t* starts,
                                  const int32_t* weights, int taps, int32_t* dst, int dst_width);
TARVEX_API void ResampleRowV_16_C(const int32_t* const* rows, const int32_t* weights, int taps,
                                  uint16_t* dst, int width, int max_value);

#if TARVEX_HAS_X86
TARVEX_API void ResampleRowH_SSSE3(const uint8_t* src, const int32_t* starts,
                                   const int16_t* weights, int taps, int16_t* dst,
                                   int dst_width);
TARVEX_API void ResampleRowH_AVX2(const uint8_t* src, const int32_t* starts,
                                  const int16_t* weights, int taps, int16_t* dst, int dst_width);
TARVEX_API void ResampleUVRowH_SSSE3(const uint8_t* src_uv, const int32_t* starts,
                                     const int16_t* weights, int taps, int16_t* dst,
                                     int dst_width);
TARVEX_API void ResampleUVRowH_AVX2(const uint8_t* src_uv, const int32_t* starts,
                                    const int16_t* weights, int taps, int16_t* dst,
                                    int dst_width);
TARVEX_API void ResampleARGBRowH_SSSE3(const uint8_t* src_argb, const int32_t* starts,
                                       const int16_t* weights, int taps, int16_t* dst,
                                       int dst_width);
TARVEX_API void ResampleARGBRowH_AVX2(const uint8_t* src_argb, const int32_t* starts,
                                      const int16_t* weights, int taps, int16_t* dst,
                                      int dst_width);
TARVEX_API void ResampleRowV_SSE2(const int16_t* const* rows, const int16_t* weights, int taps,
                                  uint8_t* dst, int width);
TARVEX_API void ResampleRowV_AVX2(const int16_t* const* rows, const int16_t* weights, int taps,
                                  uint8_t* dst, int width);
/* AVX-512 BW/VL: the plane's windows of 4, 8, 12 and 16 taps 16 pixels at a time (other tap
 * counts as the AVX2 form), reading for each 16 the pixels from the first window's start to the furthest
 * window's end (the row between them); the vertical pass 32 samples at a time. */
TARVEX_API void ResampleRowH_AVX512BW(const uint8_t* src, const int32_t* starts,
                                      const int16_t* weights, int taps, int16_t* dst,
                                      int dst_width);
TARVEX_API void ResampleRowV_AVX512BW(const int16_t* const* rows, const int16_t* weights,
                                      int taps, uint8_t* dst, int width);
/* AVX-512 BW/VL, UV and ARGB: four windows a register, reading exactly the windows' pixels;
 * windows of more than 16 taps (and UV windows of 2) as the AVX2 form. */
TARVEX_API void ResampleUVRowH_AVX512BW(const uint8_t* src_uv, const int32_t* starts,
                                        const int16_t* weights, int taps, int16_t* dst,
                                        int dst_width);
TARVEX_API void ResampleARGBRowH_AVX512BW(const uint8_t* src_argb, const int32_t* starts,
                                          const int16_t* weights, int taps, int16_t* dst,
                                          int dst_width);
/* Area at exactly 2:1 for ARGB: per channel (a + b + c + d + 2) >> 2 over pixels 2i and 2i + 1
 * of the row and the row src_stride bytes below, as ScaleARGBRowDown2Box_C computes it (the
 * resamplers' two passes give the same). Full forms take whole steps of 4 (SSE2) and 8 (AVX2)
 * destination pixels; the _Any_ forms any width. */
TARVEX_API void ResampleARGBRowDown2Box_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                             uint8_t* dst_argb, int dst_width);
TARVEX_API void ResampleARGBRowDown2Box_AVX2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                             uint8_t* dst_argb, int dst_width);
TARVEX_API void ResampleARGBRowDown2Box_Any_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                 uint8_t* dst_argb, int dst_width);
TARVEX_API void ResampleARGBRowDown2Box_Any_AVX2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                 uint8_t* dst_argb, int dst_width);
TARVEX_API void ResampleRowH_16_SSE41(const uint16_t* src, const int32_t* starts,
                                      const int32_t* weights, int taps, int32_t* dst,
                                      int dst_width);
TARVEX_API void ResampleRowH_16_AVX2(const uint16_t* src, const int32_t* starts,
                                     const int32_t* weights, int taps, int32_t* dst,
                                     int dst_width);
TARVEX_API void ResampleRowH_16_AVX512BW(const uint16_t* src, const int32_t* starts,
                                         const int32_t* weights, int taps, int32_t* dst,
                                         int dst_width);
TARVEX_API void ResampleRowV_16_SSE41(const int32_t* const* rows, const int32_t* weights,
                                      int taps, uint16_t* dst, int width, int max_value);
TARVEX_API void ResampleRowV_16_AVX2(const int32_t* const* rows, const int32_t* weights,
                                     int taps, uint16_t* dst, int width, int max_value);
TARVEX_API void ResampleRowV_16_AVX512BW(const int32_t* const* rows, const int32_t* weights,
                                         int taps, uint16_t* dst, int width, int max_value);
#endif

#if TARVEX_HAS_NEON
TARVEX_API void ResampleRowH_16_NEON(const uint16_t* src, const int32_t* starts,
                                     const int32_t* weights, int taps, int32_t* dst,
                                     int dst_width);
TARVEX_API void ResampleRowV_16_NEON(const int32_t* const* rows, const int32_t* weights,
                                     int taps, uint16_t* dst, int width, int max_value);
#endif

#if TARVEX_HAS_NEON
TARVEX_API void ResampleRowH_NEON(const uint8_t* src, const int32_t* starts,
                                  const int16_t* weights, int taps, int16_t* dst, int dst_width);
TARVEX_API void ResampleUVRowH_NEON(const uint8_t* src_uv, const int32_t* starts,
                                    const int16_t* weights, int taps, int16_t* dst,
                                    int dst_width);
TARVEX_API void ResampleARGBRowH_NEON(const uint8_t* src_argb, const int32_t* starts,
                                      const int16_t* weights, int taps, int16_t* dst,
                                      int dst_width);
TARVEX_API void ResampleRowV_NEON(const int16_t* const* rows, const int16_t* weights, int taps,
                                  uint8_t* dst, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_RESAMPLE_ROWS_H_ */
