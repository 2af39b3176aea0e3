/* YUV to the packed RGB layouts other than ARGB, YUV with an alpha plane to ARGB, and the
 * 4:2:2 packers: every exported row kernel and tail wrapper of these families.
 * Planar rows take (Y, U, V, destination, matrix, width) and semi-planar rows (Y, chroma,
 * destination, matrix, width); 4:2:2 chroma serves pixel pairs, the last pixel of an odd width
 * using the sample after the last pair. Alpha rows take (Y, U, V, A, ARGB, matrix, width); the
 * 10-bit forms read 16-bit samples and store min(A >> 2, 255). x86 and NEON forms and wrappers
 * give the reference's bytes. */
#ifndef TARVEX_ROWS_TO_RGB_PACKED_ROWS_H_
#define TARVEX_ROWS_TO_RGB_PACKED_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"
#include "tarvex/to_rgb.h"

TARVEX_BEGIN_DECLS

#define TARVEX_PLANAR_PACKED_ROW(name)                                                 \
  TARVEX_API void name(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v, \
                       uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width);
/* Pair rows: both rows of a 4:2:0 pair over one chroma row, Y and destination rows a stride
 * apart; each row's bytes are those of the one-row kernel. */
#define TARVEX_PLANAR_PAIR_PACKED_ROW(name)                                               \
  TARVEX_API void name(const uint8_t* src_y, ptrdiff_t src_stride_y, const uint8_t* src_u, \
                       const uint8_t* src_v, uint8_t* dst, ptrdiff_t dst_stride,           \
                       const YuvMatrixConstants* yuvconstants, int width);
#define TARVEX_BIPLANAR_PACKED_ROW(name)                                   \
  TARVEX_API void name(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst, \
                       const YuvMatrixConstants* yuvconstants, int width);
/* NV21ToYUV24Row: (Y, VU, YUV24, width); I422ToYUY2Row and I422ToUYVYRow: (Y, U, V, packed,
 * width), an odd width ending on a whole group whose second luma byte is 0. */
#define TARVEX_NV21_YUV24_ROW(name) \
  TARVEX_API void name(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_yuv24, int width);
#define TARVEX_I422_PACK_ROW(name)                                                       \
  TARVEX_API void name(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v, \
                       uint8_t* dst, int width);

TARVEX_PLANAR_PACKED_ROW(I422ToRGBARow_C)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_C)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_C)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB24RowPair_C)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB565RowPair_C)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB1555Row_C)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB4444Row_C)
TARVEX_PLANAR_PACKED_ROW(I422ToAR30Row_C)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB24Row_C)
TARVEX_BIPLANAR_PACKED_ROW(NV21ToRGB24Row_C)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_C)
TARVEX_NV21_YUV24_ROW(NV21ToYUV24Row_C)
TARVEX_I422_PACK_ROW(I422ToYUY2Row_C)
TARVEX_I422_PACK_ROW(I422ToUYVYRow_C)

TARVEX_API void I422AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u,
                                     const uint8_t* src_v, const uint8_t* src_a,
                                     uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                     int width);
TARVEX_API void I444AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u,
                                     const uint8_t* src_v, const uint8_t* src_a,
                                     uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                     int width);
TARVEX_API void I210AlphaToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u,
                                     const uint16_t* src_v, const uint16_t* src_a,
                                     uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                     int width);
TARVEX_API void I410AlphaToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u,
                                     const uint16_t* src_v, const uint16_t* src_a,
                                     uint8_t* dst_argb, const YuvMatrixConstants* yuvconstants,
                                     int width);

#if TARVEX_HAS_X86
TARVEX_PLANAR_PACKED_ROW(I422ToRGBARow_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToRGBARow_Any_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToRGBARow_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToRGBARow_Any_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_Any_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_Any_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_AVX512VBMI)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_Any_AVX512VBMI)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_Any_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_Any_AVX2)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB24RowPair_AVX2)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB24RowPair_Any_AVX2)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB565RowPair_AVX2)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB565RowPair_Any_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_AVX512BW)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_Any_AVX512BW)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB1555Row_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB1555Row_Any_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB1555Row_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB1555Row_Any_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB4444Row_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB4444Row_Any_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB4444Row_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB4444Row_Any_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToAR30Row_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToAR30Row_Any_SSSE3)
TARVEX_PLANAR_PACKED_ROW(I422ToAR30Row_AVX2)
TARVEX_PLANAR_PACKED_ROW(I422ToAR30Row_Any_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB24Row_SSSE3)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB24Row_Any_SSSE3)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB24Row_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB24Row_Any_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV21ToRGB24Row_SSSE3)
TARVEX_BIPLANAR_PACKED_ROW(NV21ToRGB24Row_Any_SSSE3)
TARVEX_BIPLANAR_PACKED_ROW(NV21ToRGB24Row_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV21ToRGB24Row_Any_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_SSSE3)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_Any_SSSE3)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_Any_AVX2)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_AVX512BW)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_Any_AVX512BW)
TARVEX_NV21_YUV24_ROW(NV21ToYUV24Row_SSSE3)
TARVEX_NV21_YUV24_ROW(NV21ToYUV24Row_Any_SSSE3)
TARVEX_NV21_YUV24_ROW(NV21ToYUV24Row_AVX2)
TARVEX_NV21_YUV24_ROW(NV21ToYUV24Row_Any_AVX2)
TARVEX_I422_PACK_ROW(I422ToYUY2Row_SSE2)
TARVEX_I422_PACK_ROW(I422ToYUY2Row_Any_SSE2)
TARVEX_I422_PACK_ROW(I422ToYUY2Row_AVX2)
TARVEX_I422_PACK_ROW(I422ToYUY2Row_Any_AVX2)
TARVEX_I422_PACK_ROW(I422ToUYVYRow_SSE2)
TARVEX_I422_PACK_ROW(I422ToUYVYRow_Any_SSE2)
TARVEX_I422_PACK_ROW(I422ToUYVYRow_AVX2)
TARVEX_I422_PACK_ROW(I422ToUYVYRow_Any_AVX2)
#endif

#if TARVEX_HAS_NEON
TARVEX_PLANAR_PACKED_ROW(I422ToRGBARow_NEON)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB24Row_NEON)
TARVEX_PLANAR_PACKED_ROW(I422ToRGB565Row_NEON)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB1555Row_NEON)
TARVEX_PLANAR_PACKED_ROW(I422ToARGB4444Row_NEON)
TARVEX_PLANAR_PACKED_ROW(I422ToAR30Row_NEON)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB24RowPair_NEON)
TARVEX_PLANAR_PAIR_PACKED_ROW(I420ToRGB565RowPair_NEON)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB24Row_NEON)
TARVEX_BIPLANAR_PACKED_ROW(NV21ToRGB24Row_NEON)
TARVEX_BIPLANAR_PACKED_ROW(NV12ToRGB565Row_NEON)
TARVEX_NV21_YUV24_ROW(NV21ToYUV24Row_NEON)
TARVEX_I422_PACK_ROW(I422ToYUY2Row_NEON)
TARVEX_I422_PACK_ROW(I422ToUYVYRow_NEON)
#endif

#undef TARVEX_PLANAR_PACKED_ROW
#undef TARVEX_PLANAR_PAIR_PACKED_ROW
#undef TARVEX_BIPLANAR_PACKED_ROW
#undef TARVEX_NV21_YUV24_ROW
#undef TARVEX_I422_PACK_ROW

TARVEX_END_DECLS

#endif /* TARVEX_ROWS_TO_RGB_PACKED_ROWS_H_ */
