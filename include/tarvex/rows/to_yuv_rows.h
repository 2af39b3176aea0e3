/* RGB to YUV: every exported row kernel and tail wrapper of the family. */
#ifndef TARVEX_ROWS_TO_YUV_ROWS_H_
#define TARVEX_ROWS_TO_YUV_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"
#include "tarvex/to_yuv.h"

/* Splits one row of ARGB pixels into luma and chroma, with C forms always declared and x86 forms
   only under TARVEX_HAS_X86. Luma and chroma are separate calls, so a caller can run them at
   different row rates. No matrix is passed, so unlike the YUV to RGB rows the caller cannot choose
   the coefficients. */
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
TARVEX_API void ARGBToYRow_AVX512BW(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_AVX512BW(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToUVRow_AVX512BW(const uint8_t* src_argb, int src_stride_argb,
                                     uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_Any_AVX512BW(const uint8_t* src_argb, int src_stride_argb,
                                         uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToYRow_AVX512VNNI(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_AVX512VNNI(const uint8_t* src_argb, uint8_t* dst_y, int width);
TARVEX_API void ARGBToUVRow_AVX512VNNI(const uint8_t* src_argb, int src_stride_argb,
                                       uint8_t* dst_u, uint8_t* dst_v, int width);
TARVEX_API void ARGBToUVRow_Any_AVX512VNNI(const uint8_t* src_argb, int src_stride_argb,
                                           uint8_t* dst_u, uint8_t* dst_v, int width);
#endif
#if TARVEX_HAS_NEON
TARVEX_API void ARGBToYRow_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void ARGBToYRow_Any_NEON(const uint8_t* src, uint8_t* dst_y, int width);
TARVEX_API void ARGBToUVRow_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u, uint8_t* dst_v,
                                 int width);
TARVEX_API void ARGBToUVRow_Any_NEON(const uint8_t* src, int src_stride, uint8_t* dst_u,
                                     uint8_t* dst_v, int width);
#endif

/* ---- Four-byte pixels to YUV under a record (tarvex/to_yuv.h) -------------------------------
 * The weights apply to the bytes of a pixel in memory order, so one kernel serves every byte
 * order given a record reordered to match (ARGB order: the kRgbToYuv records; R, G, B, A:
 * the kBgrToYuv twins). Luma: one Y a pixel; chroma: two rows averaged in 2x2 blocks (a
 * stride of 0 pairs a row with itself: the 4:2:2 chroma), or every pixel's own (UV444). The
 * vector forms give the reference's bytes for the records the Matrix entry points accept (see
 * tarvex/to_yuv.h); these kernels do not check the record. */
TARVEX_API void ARGBToYMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_y,
                                   const RgbToYuvConstants* rgbconstants, int width);
TARVEX_API void ARGBToUVMatrixRow_C(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_u,
                                    uint8_t* dst_v, const RgbToYuvConstants* rgbconstants,
                                    int width);
TARVEX_API void ARGBToUV444MatrixRow_C(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                       const RgbToYuvConstants* rgbconstants, int width);
#if TARVEX_HAS_X86
#define TARVEX_MATRIX_ROWS(isa)                                                                 \
  TARVEX_API void ARGBToYMatrixRow_##isa(const uint8_t* src_argb, uint8_t* dst_y,               \
                                         const RgbToYuvConstants* rgbconstants, int width);     \
  TARVEX_API void ARGBToUVMatrixRow_##isa(const uint8_t* src_argb, int src_stride_argb,         \
                                          uint8_t* dst_u, uint8_t* dst_v,                       \
                                          const RgbToYuvConstants* rgbconstants, int width);    \
  TARVEX_API void ARGBToUV444MatrixRow_##isa(const uint8_t* src_argb, uint8_t* dst_u,           \
                                             uint8_t* dst_v,                                    \
                                             const RgbToYuvConstants* rgbconstants, int width);
TARVEX_MATRIX_ROWS(SSSE3)
TARVEX_MATRIX_ROWS(AVX2)
TARVEX_MATRIX_ROWS(Any_SSSE3)
TARVEX_MATRIX_ROWS(Any_AVX2)
TARVEX_MATRIX_ROWS(AVX512BW)
TARVEX_MATRIX_ROWS(Any_AVX512BW)
TARVEX_MATRIX_ROWS(AVX512VNNI)
TARVEX_MATRIX_ROWS(Any_AVX512VNNI)
#undef TARVEX_MATRIX_ROWS
#endif
#if TARVEX_HAS_NEON
TARVEX_API void ARGBToYMatrixRow_NEON(const uint8_t* src_argb, uint8_t* dst_y,
                                      const RgbToYuvConstants* rgbconstants, int width);
TARVEX_API void ARGBToUVMatrixRow_NEON(const uint8_t* src_argb, int src_stride_argb,
                                       uint8_t* dst_u, uint8_t* dst_v,
                                       const RgbToYuvConstants* rgbconstants, int width);
TARVEX_API void ARGBToUV444MatrixRow_NEON(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
                                          const RgbToYuvConstants* rgbconstants, int width);
#endif

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_TO_YUV_ROWS_H_ */
