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

TARVEX_END_DECLS

#endif /* TARVEX_TO_RGB_H_ */
