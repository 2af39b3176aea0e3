/* RGB and packed YUV to planar YUV. */
#ifndef TARVEX_TO_YUV_H_
#define TARVEX_TO_YUV_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

/* ARGB (B, G, R, A bytes) to I420 with BT.601 limited-range weights. Negative height reads the
 * source bottom-up. Returns 0, or -1 (nothing written) for a null pointer, width <= 0 or
 * height == 0. */
TARVEX_API int ARGBToI420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);

/* Other packed sources to I420 (BT.601 limited range) and to J420 and J400 (full range).
 * Arguments as ARGBToI420's: source and stride, then Y, U and V planes and strides (J400: one
 * plane), width, height. A negative height reads the source bottom-up. Each returns 0, or -1
 * (nothing written) for a null pointer, width <= 0, height == 0, or scratch rows that cannot be
 * allocated. */
TARVEX_API int BGRAToI420(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int ABGRToI420(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int RGBAToI420(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int RGB24ToI420(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, int width, int height);
TARVEX_API int RAWToI420(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                         int dst_stride_v, int width, int height);
TARVEX_API int RGB565ToI420(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, int width, int height);
TARVEX_API int ARGB1555ToI420(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_y,
                              int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                              int dst_stride_v, int width, int height);
TARVEX_API int ARGB4444ToI420(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_y,
                              int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                              int dst_stride_v, int width, int height);
TARVEX_API int YUY2ToI420(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int UYVYToI420(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
TARVEX_API int RGB24ToJ420(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, int width, int height);
TARVEX_API int RAWToJ420(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                         int dst_stride_v, int width, int height);
TARVEX_API int RGB24ToJ400(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_yj,
                           int dst_stride_yj, int width, int height);
TARVEX_API int RAWToJ400(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_yj,
                         int dst_stride_yj, int width, int height);

/* ---- RGB to YUV under any colour matrix and range ----------------------------------------
 *
 * A forward colour matrix, laid out for the vector kernels, which load its fields directly:
 *   Y = (yCoef[0]*p0 + yCoef[1]*p1 + yCoef[2]*p2 + yCoef[3]*p3 + yOffset) >> 8
 *   U = (uCoef[0]*q0 + uCoef[1]*q1 + uCoef[2]*q2 + uCoef[3]*q3 + uvOffset) >> 8, V alike
 * where p0..p3 are the bytes of a pixel in memory order (B, G, R, A for ARGB) and q0..q3 those
 * of its 2x2 average (vertical averages first, each rounded up, then the horizontal one, as
 * ARGBToI420) or, for 4:4:4, of the pixel itself. Weights are the matrix's coefficients x 256:
 * unsigned for luma, signed for chroma, 0 for the alpha byte. Each field holds 8 copies of the
 * 4 weights of a pixel (or 16 copies of an offset). yOffset is 16 x 256 + 128 for limited
 * range and 128 for full range (rounding); uvOffset is 128 x 256, plus 128 to round.
 * 160 bytes; records of any alignment work.
 *
 * A record the Matrix entry points accept (they refuse others with kTarvexErrorMatrix, so
 * that every processor gives the same bytes): the copies equal; luma weights summing to at
 * most 256, any two of them to at most 255, and 255 x their sum + yOffset <= 65535; for U and
 * for V, the positive weights and the magnitudes of the negative ones each summing to at most
 * 128 (N and P), and 255 x N <= uvOffset <= 65535 - 255 x P. */
typedef struct RgbToYuvConstants {
  uint8_t yCoef[32];
  int8_t uCoef[32];
  int8_t vCoef[32];
  uint16_t yOffset[16];
  uint16_t uvOffset[16];
} __attribute__((aligned(32))) RgbToYuvConstants;

/* The standard matrices, coefficients rounded to nearest with luma weights summing to 220
 * (limited range) or 256 (full range) and chroma weights to 0, so white, black and grey are
 * exact. BT.601 limited (I601: weights 66, 129, 25; today's ARGBToI420 bytes, its chroma
 * offset without rounding), BT.601 full (JPEG: today's J420 and J400 bytes), BT.709 limited
 * (H709) and full (F709), BT.2020 limited (2020) and full (V2020). The limited-range BT.709
 * and BT.2020 records round their chroma (uvOffset 128 x 256 + 128). */
TARVEX_API extern const RgbToYuvConstants kRgbToYuvI601Constants;
TARVEX_API extern const RgbToYuvConstants kRgbToYuvJPEGConstants;
TARVEX_API extern const RgbToYuvConstants kRgbToYuvH709Constants;
TARVEX_API extern const RgbToYuvConstants kRgbToYuvF709Constants;
TARVEX_API extern const RgbToYuvConstants kRgbToYuv2020Constants;
TARVEX_API extern const RgbToYuvConstants kRgbToYuvV2020Constants;
/* Twins with the red and blue weights exchanged: for rows whose pixels are R, G, B, A in
 * memory (ABGR) or R, G, B (RAW unpacked as if RGB24), given to the ARGB-order row kernels.
 * The entry points below take the kRgbToYuv records for every source order. */
TARVEX_API extern const RgbToYuvConstants kBgrToYuvI601Constants;
TARVEX_API extern const RgbToYuvConstants kBgrToYuvJPEGConstants;
TARVEX_API extern const RgbToYuvConstants kBgrToYuvH709Constants;
TARVEX_API extern const RgbToYuvConstants kBgrToYuvF709Constants;
TARVEX_API extern const RgbToYuvConstants kBgrToYuv2020Constants;
TARVEX_API extern const RgbToYuvConstants kBgrToYuvV2020Constants;

/* RGB to I420, I422, I444, NV12 (U first), NV21 (V first) and I400 under a record. Sources
 * ARGB, ABGR, BGRA, RGBA (four bytes a pixel, alpha ignored), RGB24 and RAW (three); the record
 * is always given in RGB terms (a kRgbToYuv record), whatever the source's byte order. Chroma
 * of I420, NV12 and NV21 averages 2x2 blocks and of I422 pairs of pixels (as ARGBToI420 does,
 * clipped at the right and bottom edges); I444 keeps every pixel's own. A negative height reads
 * the source bottom-up. Each returns 0, or -1 with nothing written for a null plane or record,
 * width <= 0, height 0 or INT_MIN, a record outside the limits above, a source stride that
 * cannot be walked bottom-up (INT_MIN), or scratch rows that cannot be allocated. */
TARVEX_API int ARGBToI420Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ARGBToI422Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ARGBToI444Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ARGBToNV12Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int ARGBToNV21Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int ARGBToI400Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                                int dst_stride_y, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ABGRToI420Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ABGRToI422Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ABGRToI444Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int ABGRToNV12Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int ABGRToNV21Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int ABGRToI400Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                                int dst_stride_y, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int BGRAToI420Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int BGRAToI422Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int BGRAToI444Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int BGRAToNV12Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int BGRAToNV21Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int BGRAToI400Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                                int dst_stride_y, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int RGBAToI420Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int RGBAToI422Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int RGBAToI444Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int RGBAToNV12Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int RGBAToNV21Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                                int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                                const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int RGBAToI400Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                                int dst_stride_y, const RgbToYuvConstants* rgbconstants, int width,
                                int height);
TARVEX_API int RGB24ToI420Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                                 int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                 int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                 int height);
TARVEX_API int RGB24ToI422Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                                 int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                 int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                 int height);
TARVEX_API int RGB24ToI444Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                                 int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                                 int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                                 int height);
TARVEX_API int RGB24ToNV12Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                                 int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                                 const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int RGB24ToNV21Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                                 int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                                 const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int RGB24ToI400Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                                 int dst_stride_y, const RgbToYuvConstants* rgbconstants, int width,
                                 int height);
TARVEX_API int RAWToI420Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                               int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                               int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                               int height);
TARVEX_API int RAWToI422Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                               int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                               int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                               int height);
TARVEX_API int RAWToI444Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                               int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                               int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                               int height);
TARVEX_API int RAWToNV12Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                               int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                               const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int RAWToNV21Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                               int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                               const RgbToYuvConstants* rgbconstants, int width, int height);
TARVEX_API int RAWToI400Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                               int dst_stride_y, const RgbToYuvConstants* rgbconstants, int width,
                               int height);

/* ARGB to NV12 (U first) and NV21 (V first) with BT.601 limited-range weights: the bytes of
 * ARGBToI420, chroma interleaved. Refusals as the Matrix forms'. */
TARVEX_API int ARGBToNV12(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                          int height);
TARVEX_API int ARGBToNV21(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                          int height);

TARVEX_END_DECLS

#endif /* TARVEX_TO_YUV_H_ */
