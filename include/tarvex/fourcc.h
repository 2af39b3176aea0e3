/* FourCC codes for the layouts the library reads and writes: four characters packed into a
 * 32-bit word, the first character in the lowest byte, as V4L2's v4l2_fourcc, FFmpeg's MKTAG
 * and Microsoft's MAKEFOURCC build them (so the code's bytes in memory spell its name on any
 * little-endian machine). The code names a layout of the pixel table in tarvex.h's family
 * headers; memory order below is lowest address first.
 *
 * Where the field has several codes for one layout, the first is this library's name for it
 * and the others are aliases of the same value's layout (distinct values, same bytes). */
#ifndef TARVEX_FOURCC_H_
#define TARVEX_FOURCC_H_

#include <stdint.h>

#include "tarvex/export.h"

/* The code of the four characters a, b, c, d (a in the low byte). */
#define TARVEX_FOURCC(a, b, c, d)                                          \
  ((uint32_t)(uint8_t)(a) | ((uint32_t)(uint8_t)(b) << 8) |                \
   ((uint32_t)(uint8_t)(c) << 16) | ((uint32_t)(uint8_t)(d) << 24))

TARVEX_BEGIN_DECLS

/* Every code is printable ASCII, so each value fits an int and the constants are an enum. */
typedef enum TarvexFourCC {
  /* 8-bit planar YUV: a Y plane, then U, then V (YV12: V, then U). */
  FOURCC_I420 = TARVEX_FOURCC('I', '4', '2', '0'), /* 4:2:0, chroma halved both ways */
  FOURCC_IYUV = TARVEX_FOURCC('I', 'Y', 'U', 'V'), /* alias of I420 (Microsoft) */
  FOURCC_YU12 = TARVEX_FOURCC('Y', 'U', '1', '2'), /* alias of I420 (V4L2 YUV420) */
  FOURCC_YV12 = TARVEX_FOURCC('Y', 'V', '1', '2'), /* 4:2:0 with the V plane before U */
  FOURCC_I422 = TARVEX_FOURCC('I', '4', '2', '2'), /* 4:2:2, chroma halved in width */
  FOURCC_Y42B = TARVEX_FOURCC('Y', '4', '2', 'B'), /* alias of I422 (FFmpeg, GStreamer) */
  FOURCC_I444 = TARVEX_FOURCC('I', '4', '4', '4'), /* 4:4:4, full-size chroma */
  FOURCC_Y444 = TARVEX_FOURCC('Y', '4', '4', '4'), /* alias of I444 (GStreamer) */
  FOURCC_I400 = TARVEX_FOURCC('I', '4', '0', '0'), /* Y plane only, limited range */
  FOURCC_Y800 = TARVEX_FOURCC('Y', '8', '0', '0'), /* alias of I400 (Microsoft, FFmpeg) */
  FOURCC_GREY = TARVEX_FOURCC('G', 'R', 'E', 'Y'), /* alias of I400 (V4L2) */
  FOURCC_J420 = TARVEX_FOURCC('J', '4', '2', '0'), /* I420 in BT.601 full range */
  FOURCC_J400 = TARVEX_FOURCC('J', '4', '0', '0'), /* I400 in full range */
  FOURCC_H420 = TARVEX_FOURCC('H', '4', '2', '0'), /* I420 in BT.709 limited range */
  FOURCC_U420 = TARVEX_FOURCC('U', '4', '2', '0'), /* I420 in BT.2020 limited range */

  /* 8-bit semi-planar YUV: a Y plane, then one plane of interleaved chroma pairs. */
  FOURCC_NV12 = TARVEX_FOURCC('N', 'V', '1', '2'), /* 4:2:0, pairs U, V */
  FOURCC_NV21 = TARVEX_FOURCC('N', 'V', '2', '1'), /* 4:2:0, pairs V, U */
  FOURCC_NV16 = TARVEX_FOURCC('N', 'V', '1', '6'), /* 4:2:2, pairs U, V */
  FOURCC_NV24 = TARVEX_FOURCC('N', 'V', '2', '4'), /* 4:4:4, pairs U, V */
  FOURCC_MM21 = TARVEX_FOURCC('M', 'M', '2', '1'), /* NV12 in tiles 16 bytes wide, 32 rows
                                                      (luma) or 16 rows (chroma) tall */

  /* 8-bit packed YUV. */
  FOURCC_YUY2 = TARVEX_FOURCC('Y', 'U', 'Y', '2'), /* 4:2:2, bytes Y0, U, Y1, V */
  FOURCC_YUYV = TARVEX_FOURCC('Y', 'U', 'Y', 'V'), /* alias of YUY2 (V4L2) */
  FOURCC_UYVY = TARVEX_FOURCC('U', 'Y', 'V', 'Y'), /* 4:2:2, bytes U, Y0, V, Y1 */
  FOURCC_AYUV = TARVEX_FOURCC('A', 'Y', 'U', 'V'), /* 4:4:4, bytes V, U, Y, A */

  /* 8-bit RGB, named by the library's layouts (ARGB is the word 0xAARRGGBB: bytes B, G, R,
   * A). */
  FOURCC_ARGB = TARVEX_FOURCC('A', 'R', 'G', 'B'), /* bytes B, G, R, A */
  FOURCC_ABGR = TARVEX_FOURCC('A', 'B', 'G', 'R'), /* bytes R, G, B, A */
  FOURCC_BGRA = TARVEX_FOURCC('B', 'G', 'R', 'A'), /* bytes A, R, G, B */
  FOURCC_RGBA = TARVEX_FOURCC('R', 'G', 'B', 'A'), /* bytes A, B, G, R */
  FOURCC_24BG = TARVEX_FOURCC('2', '4', 'B', 'G'), /* RGB24: bytes B, G, R */
  FOURCC_RAW = TARVEX_FOURCC('r', 'a', 'w', ' '),  /* RAW: bytes R, G, B */
  FOURCC_RGBP = TARVEX_FOURCC('R', 'G', 'B', 'P'), /* RGB565 (V4L2): blue bits 0-4 */
  FOURCC_RGBO = TARVEX_FOURCC('R', 'G', 'B', 'O'), /* ARGB1555 (V4L2): alpha bit 15 */
  FOURCC_R444 = TARVEX_FOURCC('R', '4', '4', '4'), /* ARGB4444 (V4L2): alpha bits 12-15 */

  /* 10-bit RGB in 32-bit words, and 16-bit RGB in four 16-bit words. */
  FOURCC_AR30 = TARVEX_FOURCC('A', 'R', '3', '0'), /* blue bits 0-9, red 20-29, alpha 30-31 */
  FOURCC_AB30 = TARVEX_FOURCC('A', 'B', '3', '0'), /* red bits 0-9, blue 20-29, alpha 30-31 */
  FOURCC_AR64 = TARVEX_FOURCC('A', 'R', '6', '4'), /* words B, G, R, A */
  FOURCC_AB64 = TARVEX_FOURCC('A', 'B', '6', '4'), /* words R, G, B, A */

  /* High bit depth YUV in 16-bit little-endian samples. I0xx: the value in the low bits of
   * planar samples; P0xx: the value in the top bits, semi-planar (pairs U, V). */
  FOURCC_I010 = TARVEX_FOURCC('I', '0', '1', '0'), /* 10-bit 4:2:0 planar */
  FOURCC_I210 = TARVEX_FOURCC('I', '2', '1', '0'), /* 10-bit 4:2:2 planar */
  FOURCC_I410 = TARVEX_FOURCC('I', '4', '1', '0'), /* 10-bit 4:4:4 planar */
  FOURCC_I012 = TARVEX_FOURCC('I', '0', '1', '2'), /* 12-bit 4:2:0 planar */
  FOURCC_I212 = TARVEX_FOURCC('I', '2', '1', '2'), /* 12-bit 4:2:2 planar */
  FOURCC_P010 = TARVEX_FOURCC('P', '0', '1', '0'), /* 10-bit 4:2:0 semi-planar (Microsoft) */
  FOURCC_P210 = TARVEX_FOURCC('P', '2', '1', '0'), /* 10-bit 4:2:2 semi-planar (Microsoft) */
  FOURCC_P410 = TARVEX_FOURCC('P', '4', '1', '0')  /* 10-bit 4:4:4 semi-planar */
} TarvexFourCC;

TARVEX_END_DECLS

#endif /* TARVEX_FOURCC_H_ */
