// 8-bit YUV to the packed RGB layouts other than ARGB: drivers, the dithered RGB565 converter,
// NV21 to YUV24, and the named-matrix wrappers. None merges rows: the chroma rows of 4:2:0
// input advance after every odd row.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "convert/packed_rgb_forms.h"
#include "convert/to_rgb_forms.h"
#include "convert/to_rgb_packed_forms.h"
#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "tarvex/to_rgb.h"

namespace tarvex {

using detail::BadHeight;
using detail::ChooseRowKernel;

namespace {

using M = const YuvMatrixConstants*;

// A width of zero or less is refused here, while a negative height goes on to BadHeight, because
// the drivers below take one as a request to flip the image.
bool BadSize(int width, int height) { return width <= 0 || BadHeight(height); }

// Y, U and V planes to a packed layout; chroma advances after every row (4:2:2) or after every
// odd row (4:2:0). A negative height walks the destination bottom-up.
template <size_t N>
int PlanarToPacked(const detail::RowForm<detail::PlanarToPackedRowFn> (&forms)[N],
                   bool vertical_half, const uint8_t* src_y, int src_stride_y,
                   const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                   int src_stride_v, uint8_t* dst, int dst_stride, M matrix, int width,
                   int height) {
  // Pointers are tested before sizes, so a call with a null plane and a zero width reports the
  // null pointer. Testing the matrix here too lets the macro-built entry points hand the caller's
  // pointer straight on.
  if (!src_y || !src_u || !src_v || !dst || !matrix) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // This has to run before the row loop, which needs a positive height as its count. Only the
  // destination is handed over: with a height of -4, source row 0 lands in destination row 3 and
  // dst then moves up one row at a time.
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    row(src_y, src_u, src_v, dst, matrix, width);
    src_y += src_stride_y;
    dst += dst_stride;
    // With vertical_half the chroma pointers move after rows 1, 3, 5 and so on, so a height of 5
    // reads chroma rows 0, 0, 1, 1 and 2. Each chroma plane therefore needs the height halved and
    // rounded up, three rows here.
    if (!vertical_half || (y & 1)) {
      src_u += src_stride_u;
      src_v += src_stride_v;
    }
  }
  return 0;
}

// Y and one interleaved 4:2:0 chroma plane; the matrix, when the kernel takes one, comes last.
template <typename Fn, size_t N, typename... Matrix>
int BiplanarToPacked(const detail::RowForm<Fn> (&forms)[N], const uint8_t* src_y,
                     int src_stride_y, const uint8_t* src_uv, int src_stride_uv, uint8_t* dst,
                     int dst_stride, int width, int height, Matrix... matrix) {
  if (!src_y || !src_uv || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    // The pack expands between dst and width. With one matrix the call has five arguments, and
    // with none it has four, as the NV21 to YUV24 rows take them, so one driver fits both kinds of
    // table.
    row(src_y, src_uv, dst, matrix..., width);
    src_y += src_stride_y;
    dst += dst_stride;
    if (y & 1) src_uv += src_stride_uv;
  }
  return 0;
}

}  // namespace

extern "C" {

// The 4 x 4 table is stored row by row, and each value from 0 to 7 appears twice. That range stays
// under 8, the distance between neighbouring levels once a channel is cut from 8 bits to 5.
const uint8_t kDither565Default[16] = {0, 4, 1, 5, 6, 2, 7, 3, 1, 5, 0, 4, 7, 3, 6, 2};

// Each expansion fixes the row table and the chroma rule and leaves the matrix to the caller. The
// macro adds detail:: to the table name itself and relies on PlanarToPacked for all checks.
#define TARVEX_PLANAR_MATRIX(name, forms, vertical_half)                                        \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,      \
           const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, M yuvconstants, \
           int width, int height) {                                                             \
    return PlanarToPacked(detail::forms, vertical_half, src_y, src_stride_y, src_u,             \
                          src_stride_u, src_v, src_stride_v, dst, dst_stride, yuvconstants,     \
                          width, height);                                                       \
  }
// The first two entries share a table and differ only in the flag, since 4:2:0 and 4:2:2 both have
// half-width chroma and only the vertical step changes.
TARVEX_PLANAR_MATRIX(I420ToRGBAMatrix, kI422ToRGBARowForms, true)
TARVEX_PLANAR_MATRIX(I422ToRGBAMatrix, kI422ToRGBARowForms, false)
TARVEX_PLANAR_MATRIX(I420ToRGB24Matrix, kI422ToRGB24RowForms, true)
TARVEX_PLANAR_MATRIX(I420ToRGB565Matrix, kI422ToRGB565RowForms, true)
TARVEX_PLANAR_MATRIX(I420ToAR30Matrix, kI422ToAR30RowForms, true)
#undef TARVEX_PLANAR_MATRIX

int I422ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride,
                 int width, int height) {
  return PlanarToPacked(detail::kI422ToRGB565RowForms, false, src_y, src_stride_y, src_u,
                        src_stride_u, src_v, src_stride_v, dst, dst_stride, &kYuvI601Constants,
                        width, height);
}
int I420ToARGB1555(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                   int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst,
                   int dst_stride, int width, int height) {
  return PlanarToPacked(detail::kI422ToARGB1555RowForms, true, src_y, src_stride_y, src_u,
                        src_stride_u, src_v, src_stride_v, dst, dst_stride, &kYuvI601Constants,
                        width, height);
}
int I420ToARGB4444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                   int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst,
                   int dst_stride, int width, int height) {
  return PlanarToPacked(detail::kI422ToARGB4444RowForms, true, src_y, src_stride_y, src_u,
                        src_stride_u, src_v, src_stride_v, dst, dst_stride, &kYuvI601Constants,
                        width, height);
}

// Works a row at a time in two stages, YUV to a scratch ARGB row and then ARGB to RGB565, because
// the dithering kernel takes ARGB. The scratch row is reused, so its size depends on the width
// alone.
int I420ToRGB565Dither(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v,
                       uint8_t* dst_rgb565, int dst_stride_rgb565, const uint8_t* dither4x4,
                       int width, int height) {
  if (!src_y || !src_u || !src_v || !dst_rgb565) return detail::Refuse(kTarvexErrorNullPointer);
  if (BadSize(width, height)) return detail::Refuse(kTarvexErrorSize);
  // One ARGB row of 4 x width bytes, counted in 64 bits so no int width overflows it.
  const uint64_t row_bytes = static_cast<uint64_t>(width) * 4;
  // The largest int width needs 8589934588 bytes, which a 32-bit size_t cannot hold. There the
  // limit is 4294967231, so a width of 1073741808, needing 4294967232, is refused before the cast
  // below could drop high bits.
  if (row_bytes > SIZE_MAX - 64) return detail::Refuse(kTarvexErrorSize);
  detail::AlignedBuffer scratch(static_cast<size_t>(row_bytes));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* argb = scratch.get<uint8_t>();
  if (!detail::FlipPlanes(height, detail::Plane(dst_rgb565, dst_stride_rgb565, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // A caller's table must hold 16 bytes: the loop reads four at each of the offsets 0, 4, 8 and
  // 12.
  const uint8_t* table = dither4x4 ? dither4x4 : kDither565Default;
  auto to_argb = ChooseRowKernel(detail::kI422ToARGBRowForms, width);
  auto pack = ChooseRowKernel(detail::kARGBToRGB565DitherRowForms, width);
  for (int y = 0; y < height; ++y) {
    to_argb(src_y, src_u, src_v, argb, &kYuvI601Constants, width);
    // y = 5 gives row 1 of the table, bytes 4 to 7. y counts source rows, so with a flipped image
    // the pattern starts at the bottom row of the destination.
    const uint8_t* d = table + (y & 3) * 4;
    // The four bytes are packed with the first one lowest, whatever the byte order of the machine:
    // default row {0, 4, 1, 5} becomes 0x05010400. The cast on d[3] matters because a value of 128
    // or more shifted left by 24 would not fit in an int.
    const uint32_t dither4 = d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24;
    pack(argb, dst_rgb565, dither4, width);
    src_y += src_stride_y;
    dst_rgb565 += dst_stride_rgb565;
    if (y & 1) {
      src_u += src_stride_u;
      src_v += src_stride_v;
    }
  }
  return 0;
}

int NV12ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst, int dst_stride, M yuvconstants,
                      int width, int height) {
  // BiplanarToPacked does not test its matrix argument, so a null one has to be stopped here
  // before it reaches the kernel.
  if (!yuvconstants) return detail::Refuse(kTarvexErrorNullPointer);
  return BiplanarToPacked(detail::kNV12ToRGB24RowForms, src_y, src_stride_y, src_uv,
                          src_stride_uv, dst, dst_stride, width, height, yuvconstants);
}
int NV21ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst, int dst_stride, M yuvconstants,
                      int width, int height) {
  if (!yuvconstants) return detail::Refuse(kTarvexErrorNullPointer);
  return BiplanarToPacked(detail::kNV21ToRGB24RowForms, src_y, src_stride_y, src_vu,
                          src_stride_vu, dst, dst_stride, width, height, yuvconstants);
}
int NV12ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                       int src_stride_uv, uint8_t* dst, int dst_stride, M yuvconstants,
                       int width, int height) {
  if (!yuvconstants) return detail::Refuse(kTarvexErrorNullPointer);
  return BiplanarToPacked(detail::kNV12ToRGB565RowForms, src_y, src_stride_y, src_uv,
                          src_stride_uv, dst, dst_stride, width, height, yuvconstants);
}
int NV21ToYUV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
                uint8_t* dst_yuv24, int dst_stride_yuv24, int width, int height) {
  // With no matrix in the call the samples stay YUV and are only regrouped, three bytes a pixel,
  // with one chroma pair shared by a 2 x 2 block.
  return BiplanarToPacked(detail::kNV21ToYUV24RowForms, src_y, src_stride_y, src_vu,
                          src_stride_vu, dst_yuv24, dst_stride_yuv24, width, height);
}

// Named-matrix wrappers; the twin-table forms pass V for U and U for V.
#define TARVEX_WRAPPER(name, target, table, first, second)                                     \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,     \
           const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,    \
           int height) {                                                                       \
    return target(src_y, src_stride_y, src_##first, src_stride_##first, src_##second,          \
                  src_stride_##second, dst, dst_stride, &table, width, height);                \
  }
// The last two arguments are pasted onto src_ and src_stride_, so v, u puts src_v with its own
// stride in the U position. In this list v, u goes with a kYvu table and u, v with a kYuv one;
// changing only one of the two would weight each chroma sample with the other's coefficients.
TARVEX_WRAPPER(I420ToRGBA, I420ToRGBAMatrix, kYuvI601Constants, u, v)
TARVEX_WRAPPER(I420ToBGRA, I420ToRGBAMatrix, kYvuI601Constants, v, u)
TARVEX_WRAPPER(I422ToRGBA, I422ToRGBAMatrix, kYuvI601Constants, u, v)
TARVEX_WRAPPER(I422ToBGRA, I422ToRGBAMatrix, kYvuI601Constants, v, u)
TARVEX_WRAPPER(I420ToRGB24, I420ToRGB24Matrix, kYuvI601Constants, u, v)
TARVEX_WRAPPER(I420ToRAW, I420ToRGB24Matrix, kYvuI601Constants, v, u)
TARVEX_WRAPPER(J420ToRGB24, I420ToRGB24Matrix, kYuvJPEGConstants, u, v)
TARVEX_WRAPPER(J420ToRAW, I420ToRGB24Matrix, kYvuJPEGConstants, v, u)
TARVEX_WRAPPER(H420ToRGB24, I420ToRGB24Matrix, kYuvH709Constants, u, v)
TARVEX_WRAPPER(H420ToRAW, I420ToRGB24Matrix, kYvuH709Constants, v, u)
TARVEX_WRAPPER(I420ToRGB565, I420ToRGB565Matrix, kYuvI601Constants, u, v)
TARVEX_WRAPPER(J420ToRGB565, I420ToRGB565Matrix, kYuvJPEGConstants, u, v)
TARVEX_WRAPPER(H420ToRGB565, I420ToRGB565Matrix, kYuvH709Constants, u, v)
TARVEX_WRAPPER(I420ToAR30, I420ToAR30Matrix, kYuvI601Constants, u, v)
TARVEX_WRAPPER(H420ToAR30, I420ToAR30Matrix, kYuvH709Constants, u, v)
TARVEX_WRAPPER(I420ToAB30, I420ToAR30Matrix, kYvuI601Constants, v, u)
TARVEX_WRAPPER(H420ToAB30, I420ToAR30Matrix, kYvuH709Constants, v, u)
#undef TARVEX_WRAPPER

int NV12ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                 int src_stride_uv, uint8_t* dst, int dst_stride, int width, int height) {
  return NV12ToRGB565Matrix(src_y, src_stride_y, src_uv, src_stride_uv, dst, dst_stride,
                            &kYuvI601Constants, width, height);
}
int NV12ToRGB24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                int src_stride_uv, uint8_t* dst, int dst_stride, int width, int height) {
  return NV12ToRGB24Matrix(src_y, src_stride_y, src_uv, src_stride_uv, dst, dst_stride,
                           &kYuvI601Constants, width, height);
}
int NV21ToRGB24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                int src_stride_vu, uint8_t* dst, int dst_stride, int width, int height) {
  return NV21ToRGB24Matrix(src_y, src_stride_y, src_vu, src_stride_vu, dst, dst_stride,
                           &kYuvI601Constants, width, height);
}
// A UV plane read as VU with the twin table gives RAW, and the other way round.
int NV12ToRAW(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
              uint8_t* dst, int dst_stride, int width, int height) {
  return NV21ToRGB24Matrix(src_y, src_stride_y, src_uv, src_stride_uv, dst, dst_stride,
                           &kYvuI601Constants, width, height);
}
int NV21ToRAW(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
              uint8_t* dst, int dst_stride, int width, int height) {
  // VU bytes go through the NV12 kernel here. Sending them to the NV21 one with this table would
  // leave the bytes in their right places and the weights swapped.
  return NV12ToRGB24Matrix(src_y, src_stride_y, src_vu, src_stride_vu, dst, dst_stride,
                           &kYvuI601Constants, width, height);
}

}  // extern "C"
}  // namespace tarvex
