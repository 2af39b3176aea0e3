/* YUV to RGB: colour-matrix records and the 8-bit YUV to ARGB converters. */
#ifndef TARVEX_TO_RGB_H_
#define TARVEX_TO_RGB_H_

#include <stdint.h>

#include "tarvex/export.h"
#include "tarvex/scale.h"

TARVEX_BEGIN_DECLS

/* A colour matrix: B = ys + bu*u', G = ys - (gu*u' + gv*v'), R = ys + rv*v' with
 * ys = ((y*257 * gain) >> 16) + bias, u' = U - 128, v' = V - 128, all with 6 fraction bits.
 * uvCoefB holds 16 pairs (bu, 0), uvCoefG (gu, gv), uvCoefR (0, rv); yGain and yBias 16 equal
 * copies, so vector kernels load them directly. 160 bytes; records of any alignment work. */
typedef struct YuvMatrixConstants {
  uint8_t uvCoefB[32];
  uint8_t uvCoefG[32];
  uint8_t uvCoefR[32];
  int16_t yGain[16];
  int16_t yBias[16];
} __attribute__((aligned(32))) YuvMatrixConstants;

/* BT.601 limited, BT.601 full (JPEG), BT.709 limited and full, BT.2020 limited and full. The
 * kYvu twins exchange the roles of U and V and of blue and red: given V where U is expected
 * (and U for V), they produce ABGR-order bytes from the ARGB-order converters. */
TARVEX_API extern const YuvMatrixConstants kYuvI601Constants;
TARVEX_API extern const YuvMatrixConstants kYuvJPEGConstants;
TARVEX_API extern const YuvMatrixConstants kYuvH709Constants;
TARVEX_API extern const YuvMatrixConstants kYuvF709Constants;
TARVEX_API extern const YuvMatrixConstants kYuv2020Constants;
TARVEX_API extern const YuvMatrixConstants kYuvV2020Constants;
TARVEX_API extern const YuvMatrixConstants kYvuI601Constants;
TARVEX_API extern const YuvMatrixConstants kYvuJPEGConstants;
TARVEX_API extern const YuvMatrixConstants kYvuH709Constants;
TARVEX_API extern const YuvMatrixConstants kYvuF709Constants;
TARVEX_API extern const YuvMatrixConstants kYvu2020Constants;
TARVEX_API extern const YuvMatrixConstants kYvuV2020Constants;

/* Standard colour. The limited-range tables above keep a blue factor of 128 (2.0), where
 * BT.601, BT.709 and BT.2020 give 2.018, 2.112 and 2.142: their blues are up to 12 levels low.
 * These records are the same matrices with that factor rounded to nearest (129, 135 and 137;
 * every other factor, gain and bias as in the table of the same matrix), and their kYvu twins.
 * Use them for limited-range YUV as the standards define it; for full range use
 * kYuvJPEGConstants, kYuvF709Constants and kYuvV2020Constants, which already carry the
 * standards' factors rounded to nearest. Every kernel gives the reference's bytes with them. */
TARVEX_API extern const YuvMatrixConstants kYuvI601StdConstants;
TARVEX_API extern const YuvMatrixConstants kYuvH709StdConstants;
TARVEX_API extern const YuvMatrixConstants kYuv2020StdConstants;
TARVEX_API extern const YuvMatrixConstants kYvuI601StdConstants;
TARVEX_API extern const YuvMatrixConstants kYvuH709StdConstants;
TARVEX_API extern const YuvMatrixConstants kYvu2020StdConstants;

/* Frame converters to ARGB (bytes B, G, R, 255). Each returns 0, or -1 with nothing written
 * for a null plane or matrix, width <= 0, height == 0 or height == INT_MIN. A negative height
 * writes the image flipped vertically. Chroma of 4:2:0 and 4:2:2 images has (width + 1) / 2
 * samples a row; 4:2:0 chroma has (|height| + 1) / 2 rows. */
TARVEX_API int I420ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                uint8_t* dst_argb, int dst_stride_argb,
                                const YuvMatrixConstants* yuvconstants, int width, int height);
TARVEX_API int I422ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                uint8_t* dst_argb, int dst_stride_argb,
                                const YuvMatrixConstants* yuvconstants, int width, int height);
TARVEX_API int I444ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                uint8_t* dst_argb, int dst_stride_argb,
                                const YuvMatrixConstants* yuvconstants, int width, int height);
TARVEX_API int NV12ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                                int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                                const YuvMatrixConstants* yuvconstants, int width, int height);
TARVEX_API int NV21ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                                int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb,
                                const YuvMatrixConstants* yuvconstants, int width, int height);
/* Packed 4:2:2 (Y0 U Y1 V, and U Y0 V Y1) with BT.601 limited range; (width + 1) / 2 groups a
 * row. */
TARVEX_API int YUY2ToARGB(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
TARVEX_API int UYVYToARGB(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
/* Flexible 4:2:0: U and V samples src_pixel_stride_uv bytes apart (1: planar, 2: interleaved);
 * a pixel stride <= 0 is refused, and so is a failure to obtain scratch memory. */
TARVEX_API int Android420ToARGBMatrix(const uint8_t* src_y, int src_stride_y,
                                      const uint8_t* src_u, int src_stride_u,
                                      const uint8_t* src_v, int src_stride_v,
                                      int src_pixel_stride_uv, uint8_t* dst_argb,
                                      int dst_stride_argb,
                                      const YuvMatrixConstants* yuvconstants, int width,
                                      int height);
/* Grey: I400 through the matrix's luma gain and bias; J400 copies luma to B, G and R. */
TARVEX_API int I400ToARGBMatrix(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                                int dst_stride_argb, const YuvMatrixConstants* yuvconstants,
                                int width, int height);
TARVEX_API int J400ToARGB(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);

/* Named-matrix forms: I = BT.601 limited, J = BT.601 full, H = BT.709 limited, U = BT.2020
 * limited. ABGR outputs are bytes R, G, B, 255. */
#define TARVEX_PLANAR_TO_RGB(name)                                                         \
  TARVEX_API int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,        \
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,            \
                      uint8_t* dst_argb, int dst_stride_argb, int width, int height);
TARVEX_PLANAR_TO_RGB(I420ToARGB)
TARVEX_PLANAR_TO_RGB(I420ToABGR)
TARVEX_PLANAR_TO_RGB(J420ToARGB)
TARVEX_PLANAR_TO_RGB(J420ToABGR)
TARVEX_PLANAR_TO_RGB(H420ToARGB)
TARVEX_PLANAR_TO_RGB(H420ToABGR)
TARVEX_PLANAR_TO_RGB(U420ToARGB)
TARVEX_PLANAR_TO_RGB(U420ToABGR)
TARVEX_PLANAR_TO_RGB(I422ToARGB)
TARVEX_PLANAR_TO_RGB(I422ToABGR)
TARVEX_PLANAR_TO_RGB(J422ToARGB)
TARVEX_PLANAR_TO_RGB(J422ToABGR)
TARVEX_PLANAR_TO_RGB(H422ToARGB)
TARVEX_PLANAR_TO_RGB(H422ToABGR)
TARVEX_PLANAR_TO_RGB(U422ToARGB)
TARVEX_PLANAR_TO_RGB(U422ToABGR)
TARVEX_PLANAR_TO_RGB(I444ToARGB)
TARVEX_PLANAR_TO_RGB(I444ToABGR)
TARVEX_PLANAR_TO_RGB(J444ToARGB)
TARVEX_PLANAR_TO_RGB(J444ToABGR)
TARVEX_PLANAR_TO_RGB(H444ToARGB)
TARVEX_PLANAR_TO_RGB(H444ToABGR)
TARVEX_PLANAR_TO_RGB(U444ToARGB)
TARVEX_PLANAR_TO_RGB(U444ToABGR)
#undef TARVEX_PLANAR_TO_RGB

TARVEX_API int NV12ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb, int width,
                          int height);
TARVEX_API int NV21ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                          int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb, int width,
                          int height);
TARVEX_API int NV12ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                          int src_stride_uv, uint8_t* dst_abgr, int dst_stride_abgr, int width,
                          int height);
TARVEX_API int NV21ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                          int src_stride_vu, uint8_t* dst_abgr, int dst_stride_abgr, int width,
                          int height);
TARVEX_API int Android420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                int src_pixel_stride_uv, uint8_t* dst_argb,
                                int dst_stride_argb, int width, int height);
TARVEX_API int Android420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                int src_pixel_stride_uv, uint8_t* dst_abgr,
                                int dst_stride_abgr, int width, int height);
TARVEX_API int I400ToARGB(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);

/* Converts an I420 image (BT.601 limited) to ARGB in scratch memory, then scales it into the
 * clip rectangle of the destination as ARGBScaleClip does. The format codes are ignored.
 * Returns -1, with nothing written, when an argument would be refused by either step (a
 * negative source height included) or scratch memory cannot be had; else ARGBScaleClip's
 * result. */
TARVEX_API int YUVToARGBScaleClip(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                  int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                  uint32_t src_fourcc, int src_width, int src_height,
                                  uint8_t* dst_argb, int dst_stride_argb, uint32_t dst_fourcc,
                                  int dst_width, int dst_height, int clip_x, int clip_y,
                                  int clip_width, int clip_height, FilterMode filtering);

/* ---- High-bit-depth YUV to ARGB and AR30 ------------------------------------------------ */
/* 16-bit source planes, strides counted in 16-bit samples; destination strides in bytes. I0x0
 * and P010 are 4:2:0, I2x0 and P210 4:2:2, I410 4:4:4. I010, I210, I410 hold 10-bit samples in
 * the low bits of each word, I012 12-bit ones; P010 and P210 hold the sample in the top bits,
 * chroma as (U, V) word pairs. AR30 is the word B | G << 10 | R << 20 | 3 << 30 (AB30: R and B
 * exchanged). Returns 0, or -1 with nothing written for a null plane or matrix, width <= 0 or
 * height 0; a negative height flips the output. */
#define TARVEX_PLANAR16_TO_RGB_MATRIX(name)                                                   \
  TARVEX_API int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,         \
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst, \
                      int dst_stride, const YuvMatrixConstants* yuvconstants, int width,      \
                      int height);
#define TARVEX_BIPLANAR16_TO_RGB_MATRIX(name)                                                 \
  TARVEX_API int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,        \
                      int src_stride_uv, uint8_t* dst, int dst_stride,                        \
                      const YuvMatrixConstants* yuvconstants, int width, int height);
TARVEX_PLANAR16_TO_RGB_MATRIX(I010ToARGBMatrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I012ToARGBMatrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I210ToARGBMatrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I410ToARGBMatrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I010ToAR30Matrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I012ToAR30Matrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I210ToAR30Matrix)
TARVEX_PLANAR16_TO_RGB_MATRIX(I410ToAR30Matrix)
TARVEX_BIPLANAR16_TO_RGB_MATRIX(P010ToARGBMatrix)
TARVEX_BIPLANAR16_TO_RGB_MATRIX(P210ToARGBMatrix)
TARVEX_BIPLANAR16_TO_RGB_MATRIX(P010ToAR30Matrix)
TARVEX_BIPLANAR16_TO_RGB_MATRIX(P210ToAR30Matrix)

/* Named-matrix forms (I = BT.601, H = BT.709, U = BT.2020, all limited range); the ABGR and
 * AB30 forms call the Matrix converter with the twin table and the U and V planes exchanged. */
#define TARVEX_PLANAR16_TO_RGB(name)                                                          \
  TARVEX_API int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,         \
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst, \
                      int dst_stride, int width, int height);
TARVEX_PLANAR16_TO_RGB(I010ToARGB)
TARVEX_PLANAR16_TO_RGB(I010ToABGR)
TARVEX_PLANAR16_TO_RGB(H010ToARGB)
TARVEX_PLANAR16_TO_RGB(H010ToABGR)
TARVEX_PLANAR16_TO_RGB(U010ToARGB)
TARVEX_PLANAR16_TO_RGB(U010ToABGR)
TARVEX_PLANAR16_TO_RGB(I010ToAR30)
TARVEX_PLANAR16_TO_RGB(I010ToAB30)
TARVEX_PLANAR16_TO_RGB(H010ToAR30)
TARVEX_PLANAR16_TO_RGB(H010ToAB30)
TARVEX_PLANAR16_TO_RGB(U010ToAR30)
TARVEX_PLANAR16_TO_RGB(U010ToAB30)
TARVEX_PLANAR16_TO_RGB(I210ToARGB)
TARVEX_PLANAR16_TO_RGB(I210ToABGR)
TARVEX_PLANAR16_TO_RGB(H210ToARGB)
TARVEX_PLANAR16_TO_RGB(H210ToABGR)
TARVEX_PLANAR16_TO_RGB(U210ToARGB)
TARVEX_PLANAR16_TO_RGB(U210ToABGR)
TARVEX_PLANAR16_TO_RGB(I210ToAR30)
TARVEX_PLANAR16_TO_RGB(I210ToAB30)
TARVEX_PLANAR16_TO_RGB(H210ToAR30)
TARVEX_PLANAR16_TO_RGB(H210ToAB30)
TARVEX_PLANAR16_TO_RGB(U210ToAR30)
TARVEX_PLANAR16_TO_RGB(U210ToAB30)

/* Chroma interpolated to full resolution before conversion. filter 0 (kScaleFilterPoint) is the
 * plain converter above; 4:2:0 sources (I010, P010) take 2 and 3 (bilinear), 4:2:2 sources
 * (I210, P210) 1, 2 and 3 (horizontal linear); any other value is refused with -1, as is a
 * failure to obtain the scratch rows. */
#define TARVEX_PLANAR16_TO_RGB_FILTER(name)                                                   \
  TARVEX_API int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,         \
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst, \
                      int dst_stride, const YuvMatrixConstants* yuvconstants, int width,      \
                      int height, FilterMode filter);
#define TARVEX_BIPLANAR16_TO_RGB_FILTER(name)                                                 \
  TARVEX_API int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,        \
                      int src_stride_uv, uint8_t* dst, int dst_stride,                        \
                      const YuvMatrixConstants* yuvconstants, int width, int height,          \
                      FilterMode filter);
TARVEX_PLANAR16_TO_RGB_FILTER(I010ToARGBMatrixFilter)
TARVEX_PLANAR16_TO_RGB_FILTER(I210ToARGBMatrixFilter)
TARVEX_PLANAR16_TO_RGB_FILTER(I010ToAR30MatrixFilter)
TARVEX_PLANAR16_TO_RGB_FILTER(I210ToAR30MatrixFilter)
TARVEX_BIPLANAR16_TO_RGB_FILTER(P010ToARGBMatrixFilter)
TARVEX_BIPLANAR16_TO_RGB_FILTER(P210ToARGBMatrixFilter)
TARVEX_BIPLANAR16_TO_RGB_FILTER(P010ToAR30MatrixFilter)
TARVEX_BIPLANAR16_TO_RGB_FILTER(P210ToAR30MatrixFilter)
#undef TARVEX_PLANAR16_TO_RGB_MATRIX
#undef TARVEX_BIPLANAR16_TO_RGB_MATRIX
#undef TARVEX_PLANAR16_TO_RGB
#undef TARVEX_PLANAR16_TO_RGB_FILTER
#undef TARVEX_BIPLANAR16_TO_RGB_FILTER
/* ---- End of high-bit-depth YUV to ARGB and AR30 ----------------------------------------- */
/* ---- YUV to the other packed RGB layouts, YUV with alpha, filtered chroma ------------------ */
/* Converters to RGBA (bytes A, B, G, R), BGRA (A, R, G, B), RGB24 (B, G, R), RAW (R, G, B),
 * RGB565, ARGB1555 and ARGB4444 (little-endian words, alpha bits set), AR30 and AB30 (10 bits a
 * channel, alpha 3). Each returns 0, or -1 with nothing written for a null plane or matrix,
 * width <= 0, height == 0 or height == INT_MIN; a negative height writes the image flipped. */
#define TARVEX_PLANAR_TO_PACKED_MATRIX(name)                                               \
  TARVEX_API int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,        \
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,            \
                      uint8_t* dst, int dst_stride, const YuvMatrixConstants* yuvconstants, \
                      int width, int height);
TARVEX_PLANAR_TO_PACKED_MATRIX(I420ToRGBAMatrix)
TARVEX_PLANAR_TO_PACKED_MATRIX(I422ToRGBAMatrix)
TARVEX_PLANAR_TO_PACKED_MATRIX(I420ToRGB24Matrix)
TARVEX_PLANAR_TO_PACKED_MATRIX(I420ToRGB565Matrix)
TARVEX_PLANAR_TO_PACKED_MATRIX(I420ToAR30Matrix)
#undef TARVEX_PLANAR_TO_PACKED_MATRIX

/* BT.601 limited unless the name's prefix says otherwise (J: full range, H: BT.709). */
#define TARVEX_PLANAR_TO_PACKED(name)                                                      \
  TARVEX_API int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,        \
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,            \
                      uint8_t* dst, int dst_stride, int width, int height);
TARVEX_PLANAR_TO_PACKED(I420ToRGBA)
TARVEX_PLANAR_TO_PACKED(I420ToBGRA)
TARVEX_PLANAR_TO_PACKED(I422ToRGBA)
TARVEX_PLANAR_TO_PACKED(I422ToBGRA)
TARVEX_PLANAR_TO_PACKED(I420ToRGB24)
TARVEX_PLANAR_TO_PACKED(I420ToRAW)
TARVEX_PLANAR_TO_PACKED(J420ToRGB24)
TARVEX_PLANAR_TO_PACKED(J420ToRAW)
TARVEX_PLANAR_TO_PACKED(H420ToRGB24)
TARVEX_PLANAR_TO_PACKED(H420ToRAW)
TARVEX_PLANAR_TO_PACKED(I420ToRGB565)
TARVEX_PLANAR_TO_PACKED(J420ToRGB565)
TARVEX_PLANAR_TO_PACKED(H420ToRGB565)
TARVEX_PLANAR_TO_PACKED(I422ToRGB565)
TARVEX_PLANAR_TO_PACKED(I420ToARGB1555)
TARVEX_PLANAR_TO_PACKED(I420ToARGB4444)
TARVEX_PLANAR_TO_PACKED(I420ToAR30)
TARVEX_PLANAR_TO_PACKED(H420ToAR30)
TARVEX_PLANAR_TO_PACKED(I420ToAB30)
TARVEX_PLANAR_TO_PACKED(H420ToAB30)
#undef TARVEX_PLANAR_TO_PACKED

/* RGB565 with ordered dithering: row y of the output adds byte x mod 4 of row y mod 4 of the
 * 16-byte table to the channels of pixel x before truncating; a null table selects
 * kDither565Default. Also -1 when its one scratch row cannot be allocated. */
TARVEX_API extern const uint8_t kDither565Default[16];
TARVEX_API int I420ToRGB565Dither(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                  int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                  uint8_t* dst_rgb565, int dst_stride_rgb565,
                                  const uint8_t* dither4x4, int width, int height);

#define TARVEX_BIPLANAR_TO_PACKED_MATRIX(name)                                                 \
  TARVEX_API int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,           \
                      int src_stride_uv, uint8_t* dst, int dst_stride,                         \
                      const YuvMatrixConstants* yuvconstants, int width, int height);
#define TARVEX_BIPLANAR_TO_PACKED(name)                                                        \
  TARVEX_API int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,           \
                      int src_stride_uv, uint8_t* dst, int dst_stride, int width, int height);
TARVEX_BIPLANAR_TO_PACKED_MATRIX(NV12ToRGB24Matrix)
TARVEX_BIPLANAR_TO_PACKED_MATRIX(NV21ToRGB24Matrix)
TARVEX_BIPLANAR_TO_PACKED_MATRIX(NV12ToRGB565Matrix)
TARVEX_BIPLANAR_TO_PACKED(NV12ToRGB24)
TARVEX_BIPLANAR_TO_PACKED(NV21ToRGB24)
TARVEX_BIPLANAR_TO_PACKED(NV12ToRAW)
TARVEX_BIPLANAR_TO_PACKED(NV21ToRAW)
TARVEX_BIPLANAR_TO_PACKED(NV12ToRGB565)
/* NV21 to packed V, U, Y bytes a pixel. */
TARVEX_BIPLANAR_TO_PACKED(NV21ToYUV24)
#undef TARVEX_BIPLANAR_TO_PACKED_MATRIX
#undef TARVEX_BIPLANAR_TO_PACKED

/* YUV with a full-resolution alpha plane to ARGB; the alpha byte is A (8-bit) or
 * min(A >> 2, 255) (10-bit, 16-bit samples whose strides count samples). A nonzero attenuate
 * premultiplies the colour by alpha. -1 for a null plane (alpha included) or matrix, or a size
 * refused as above. */
#define TARVEX_ALPHA_TO_ARGB_MATRIX(name, T)                                                 \
  TARVEX_API int name(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u,    \
                      const T* src_v, int src_stride_v, const T* src_a, int src_stride_a,    \
                      uint8_t* dst_argb, int dst_stride_argb,                                \
                      const YuvMatrixConstants* yuvconstants, int width, int height,         \
                      int attenuate);
#define TARVEX_ALPHA_TO_ARGB(name)                                                           \
  TARVEX_API int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,          \
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,              \
                      const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,             \
                      int dst_stride_argb, int width, int height, int attenuate);
TARVEX_ALPHA_TO_ARGB_MATRIX(I420AlphaToARGBMatrix, uint8_t)
TARVEX_ALPHA_TO_ARGB_MATRIX(I422AlphaToARGBMatrix, uint8_t)
TARVEX_ALPHA_TO_ARGB_MATRIX(I444AlphaToARGBMatrix, uint8_t)
TARVEX_ALPHA_TO_ARGB_MATRIX(I010AlphaToARGBMatrix, uint16_t)
TARVEX_ALPHA_TO_ARGB_MATRIX(I210AlphaToARGBMatrix, uint16_t)
TARVEX_ALPHA_TO_ARGB_MATRIX(I410AlphaToARGBMatrix, uint16_t)
TARVEX_ALPHA_TO_ARGB(I420AlphaToARGB)
TARVEX_ALPHA_TO_ARGB(I420AlphaToABGR)
TARVEX_ALPHA_TO_ARGB(I422AlphaToARGB)
TARVEX_ALPHA_TO_ARGB(I422AlphaToABGR)
TARVEX_ALPHA_TO_ARGB(I444AlphaToARGB)
TARVEX_ALPHA_TO_ARGB(I444AlphaToABGR)
#undef TARVEX_ALPHA_TO_ARGB
#undef TARVEX_ALPHA_TO_ARGB_MATRIX

/* Chroma interpolated to full resolution before conversion: bilinear for 4:2:0 (filters
 * kScaleFilterBilinear and kScaleFilterBox), horizontal linear for 4:2:2 (kScaleFilterLinear,
 * Bilinear or Box). kScaleFilterPoint returns the plain converter's result; any other filter,
 * and kScaleFilterLinear for 4:2:0, gives -1, as do the plain converter's refusals and a failure
 * to allocate the scratch rows. */
TARVEX_API int I420ToARGBMatrixFilter(const uint8_t* src_y, int src_stride_y,
                                      const uint8_t* src_u, int src_stride_u,
                                      const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                                      int dst_stride_argb,
                                      const YuvMatrixConstants* yuvconstants, int width,
                                      int height, FilterMode filter);
TARVEX_API int I422ToARGBMatrixFilter(const uint8_t* src_y, int src_stride_y,
                                      const uint8_t* src_u, int src_stride_u,
                                      const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                                      int dst_stride_argb,
                                      const YuvMatrixConstants* yuvconstants, int width,
                                      int height, FilterMode filter);
TARVEX_API int I420AlphaToARGBMatrixFilter(
    const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
    const uint8_t* src_v, int src_stride_v, const uint8_t* src_a, int src_stride_a,
    uint8_t* dst_argb, int dst_stride_argb, const YuvMatrixConstants* yuvconstants, int width,
    int height, int attenuate, FilterMode filter);
TARVEX_API int I422AlphaToARGBMatrixFilter(
    const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
    const uint8_t* src_v, int src_stride_v, const uint8_t* src_a, int src_stride_a,
    uint8_t* dst_argb, int dst_stride_argb, const YuvMatrixConstants* yuvconstants, int width,
    int height, int attenuate, FilterMode filter);
/* 10-bit alpha forms: 16-bit Y, U, V and A planes (strides in samples), as the 8-bit ones. */
TARVEX_API int I010AlphaToARGBMatrixFilter(
    const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,
    const uint16_t* src_v, int src_stride_v, const uint16_t* src_a, int src_stride_a,
    uint8_t* dst_argb, int dst_stride_argb, const YuvMatrixConstants* yuvconstants, int width,
    int height, int attenuate, FilterMode filter);
TARVEX_API int I210AlphaToARGBMatrixFilter(
    const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,
    const uint16_t* src_v, int src_stride_v, const uint16_t* src_a, int src_stride_a,
    uint8_t* dst_argb, int dst_stride_argb, const YuvMatrixConstants* yuvconstants, int width,
    int height, int attenuate, FilterMode filter);
/* ---- end of the other packed layouts, alpha and filtered chroma --------------------------- */

TARVEX_END_DECLS

#endif /* TARVEX_TO_RGB_H_ */
