// 8-bit YUV to ARGB with the chroma interpolated to full resolution (bilinear for 4:2:0,
// horizontal linear for 4:2:2) and each pixel converted with its own chroma. Without alpha the
// filtered-chroma rows interpolate inside the conversion, from the near and far chroma rows of
// each luma row; with alpha each chroma row (pair) is interpolated once into scratch rows that
// the 4:4:4 alpha rows convert.
#include <stddef.h>
#include <stdint.h>

#include "convert/to_rgb_forms.h"
#include "convert/to_rgb_packed_forms.h"
#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "scale/scale_up2_forms.h"
#include "planar/alpha_forms.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_rgb.h"

namespace tarvex {

using detail::BadHeight;
using detail::ChooseRowKernel;

namespace {

using M = const YuvMatrixConstants*;

// Filters 2 and 3 mean bilinear for 4:2:0; 1, 2 and 3 mean linear for 4:2:2.
bool Accepted(FilterMode filter, bool vertical_half) {
  // The comparison is made on the integer value, so a number outside the enumeration also ends up
  // refused. Filter 1 passes for 4:2:2 but not for 4:2:0, where the callers turn the refusal into
  // -1.
  const int f = static_cast<int>(filter);
  return f == 2 || f == 3 || (f == 1 && !vertical_half);
}

// Scratch rows of R = width rounded up to 32 samples, `rows` of them, in one 64-byte aligned
// block; sized in 64 bits so a wide image is refused rather than under-allocated.
class ChromaRows {
 public:
  // Rounding up takes a width of 33 to 64 and leaves 32 at 32. The width has to be positive,
  // because a negative one would become a huge unsigned value; both callers' entry checks ensure
  // that. On a 32-bit target a width of 2^30 with 4 rows needs 2^32 bytes, so fits_ is false and a
  // size of 0 is requested instead of a truncated one.
  ChromaRows(int width, int rows)
      : stride_((static_cast<uint64_t>(width) + 31) & ~uint64_t{31}),
        fits_(stride_ * static_cast<uint64_t>(rows) <= SIZE_MAX - 64),
        buffer_(fits_ ? static_cast<size_t>(stride_ * static_cast<uint64_t>(rows)) : 0) {}
  // Both parts are needed: when the size did not fit, the buffer was built with size 0, and its
  // own state says nothing about the size that was wanted.
  bool ok() const { return fits_ && buffer_.ok(); }
  // Valid only after ok() has returned true, for i from 0 to rows - 1. The product is taken in
  // size_t so that a wide row cannot overflow an int.
  uint8_t* row(int i) const { return buffer_.get<uint8_t>() + static_cast<size_t>(stride_) * i; }
  // Signed, because the bilinear kernels take the distance between their two output rows as a
  // ptrdiff_t.
  ptrdiff_t stride() const { return static_cast<ptrdiff_t>(stride_); }

 private:
  // The declaration order matters: members are initialised in this order, and fits_ reads stride_
  // while buffer_ reads both.
  uint64_t stride_;
  bool fits_;
  detail::AlignedBuffer buffer_;
};

using LinearUp = void (*)(const uint8_t*, uint8_t*, int);
using BilinearUp = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, ptrdiff_t, int);

// The width given here, and to the kernel itself, is the output width in pixels, not the number of
// chroma samples read.
LinearUp ChooseLinear(int width) {
  return ChooseRowKernel(detail::kScaleRowUp2LinearRows.forms, width);
}
// A bilinear kernel reads two source rows and writes two output rows, each pair given as a pointer
// and a stride.
BilinearUp ChooseBilinear(int width) {
  return ChooseRowKernel(detail::kScaleRowUp2BilinearRows.forms, width);
}

// The row loops. convert(i, u, v) converts luma row i with full-resolution chroma rows u, v.
// 4:2:0: chroma row k lies between luma rows 2k and 2k + 1; the first row, and the last of an
// even height, use their nearest chroma row alone.
template <typename Convert>
int Bilinear(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v, int src_stride_v,
             int width, int height, Convert convert) {
  ChromaRows rows(width, 4);  // U1, U2, V1, V2
  if (!rows.ok()) return detail::Refuse(kTarvexErrorMemory);
  const BilinearUp up = ChooseBilinear(width);
  const ptrdiff_t r = rows.stride();
  uint8_t* u1 = rows.row(0);
  uint8_t* v1 = rows.row(2);
  up(src_u, 0, u1, r, width);
  up(src_v, 0, v1, r, width);
  convert(0, u1, v1);
  int i = 0;
  for (; i < height - 2; i += 2) {
    up(src_u, src_stride_u, u1, r, width);
    up(src_v, src_stride_v, v1, r, width);
    convert(i + 1, u1, v1);
    convert(i + 2, u1 + r, v1 + r);
    src_u += src_stride_u;
    src_v += src_stride_v;
  }
  if ((height & 1) == 0) {
    up(src_u, 0, u1, r, width);
    up(src_v, 0, v1, r, width);
    convert(i + 1, u1, v1);
  }
  return 0;
}

template <typename Convert>
int Linear(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v, int src_stride_v,
           int width, int height, Convert convert) {
  ChromaRows rows(width, 2);  // U, V
  if (!rows.ok()) return detail::Refuse(kTarvexErrorMemory);
  const LinearUp up = ChooseLinear(width);
  uint8_t* u = rows.row(0);
  uint8_t* v = rows.row(1);
  for (int i = 0; i < height; ++i) {
    up(src_u, u, width);
    up(src_v, v, width);
    convert(i, u, v);
    src_u += src_stride_u;
    src_v += src_stride_v;
  }
  return 0;
}

// The filtered-chroma rows and row pairs as whole-row forms.
inline constexpr auto kFilteredChromaRows =
    detail::WholeRowForms(detail::kFilteredChromaToARGBRowForms);
inline constexpr auto kFilteredChromaPairRows =
    detail::WholeRowForms(detail::kFilteredChromaToARGBRowPairForms);

int Filtered(bool vertical_half, const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
             int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
             int dst_stride_argb, M matrix, int width, int height, FilterMode filter) {
  if (!src_y || !src_u || !src_v || !dst_argb || !matrix) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!Accepted(filter, vertical_half)) return detail::Refuse(kTarvexErrorMode);
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const auto row = ChooseRowKernel(kFilteredChromaRows.forms, width);
  // Luma row i with chroma rows `near` (weight 3) and `far` (weight 1); the far rows equal the
  // near ones where the chroma is not interpolated vertically.
  auto convert = [&](int i, int near, int far) {
    const ptrdiff_t n = near, f = far;
    row(src_y + static_cast<ptrdiff_t>(i) * src_stride_y, src_u + n * src_stride_u,
        src_u + f * src_stride_u, src_v + n * src_stride_v, src_v + f * src_stride_v,
        dst_argb + static_cast<ptrdiff_t>(i) * dst_stride_argb, matrix, width);
  };
  if (!vertical_half) {
    for (int i = 0; i < height; ++i) convert(i, i, i);
    return 0;
  }
  // 4:2:0: chroma row k lies between luma rows 2k and 2k + 1; the first row, and the last of an
  // even height, use their nearest chroma row alone. Rows 2k + 1 and 2k + 2, between chroma
  // rows k and k + 1, go through the pair rows, which interleave the two rows' stores: rows
  // that overlap (a stride under the row's bytes) go one by one, so the later row wins.
  const auto pair = ChooseRowKernel(kFilteredChromaPairRows.forms, width);
  const bool pairs = detail::RowsApart(dst_stride_argb, 4 * static_cast<int64_t>(width));
  convert(0, 0, 0);
  int i = 0, k = 0;
  for (; i < height - 2; i += 2, ++k) {
    if (!pairs) {
      convert(i + 1, k, k + 1);
      convert(i + 2, k + 1, k);
      continue;
    }
    const ptrdiff_t a = k, b = k + 1, y = i + 1;
    pair(src_y + y * src_stride_y, src_stride_y, src_u + a * src_stride_u,
         src_u + b * src_stride_u, src_v + a * src_stride_v, src_v + b * src_stride_v,
         dst_argb + y * dst_stride_argb, dst_stride_argb, matrix, width);
  }
  if ((height & 1) == 0) convert(i + 1, k, k);
  return 0;
}

int AlphaFiltered(bool vertical_half, const uint8_t* src_y, int src_stride_y,
                  const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                  int src_stride_v, const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                  int dst_stride_argb, M matrix, int width, int height, int attenuate,
                  FilterMode filter) {
  if (!src_y || !src_u || !src_v || !src_a || !dst_argb || !matrix) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!Accepted(filter, vertical_half)) return detail::Refuse(kTarvexErrorMode);
  if (!detail::FlipPlanes(height, detail::Plane(dst_argb, dst_stride_argb, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const auto attenuate_row = ChooseRowKernel(detail::kARGBAttenuateRowForms, width);
  const auto alpha_row = ChooseRowKernel(detail::kI444AlphaToARGBRowForms, width);
  auto convert = [&](int i, const uint8_t* u, const uint8_t* v) {
    uint8_t* dst = dst_argb + static_cast<ptrdiff_t>(i) * dst_stride_argb;
    alpha_row(src_y + static_cast<ptrdiff_t>(i) * src_stride_y, u, v,
              src_a + static_cast<ptrdiff_t>(i) * src_stride_a, dst, matrix, width);
    if (attenuate) attenuate_row(dst, dst, width);
  };
  return vertical_half
             ? Bilinear(src_u, src_stride_u, src_v, src_stride_v, width, height, convert)
             : Linear(src_u, src_stride_u, src_v, src_stride_v, width, height, convert);
}

}  // namespace

extern "C" {

// The filter decides between two routes: point sampling goes to the plain converter, and anything
// else goes to the interpolating driver, which refuses values it does not know.
int I420ToARGBMatrixFilter(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           uint8_t* dst_argb, int dst_stride_argb, M yuvconstants, int width,
                           int height, FilterMode filter) {
  // Point sampling needs no scratch memory, so it cannot fail for lack of it. This test has to
  // come first, and argument checks on this route are left to the converter being called.
  if (filter == kScaleFilterPoint) {
    return I420ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                            dst_argb, dst_stride_argb, yuvconstants, width, height);
  }
  return Filtered(true, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_argb,
                  dst_stride_argb, yuvconstants, width, height, filter);
}

int I422ToARGBMatrixFilter(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           uint8_t* dst_argb, int dst_stride_argb, M yuvconstants, int width,
                           int height, FilterMode filter) {
  // The same early exit for 4:2:2. The call below differs from the 4:2:0 one in its first
  // argument, false, which selects the linear loop and lets filter 1 through.
  if (filter == kScaleFilterPoint) {
    return I422ToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                            dst_argb, dst_stride_argb, yuvconstants, width, height);
  }
  return Filtered(false, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                  dst_argb, dst_stride_argb, yuvconstants, width, height, filter);
}

int I420AlphaToARGBMatrixFilter(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                                int dst_stride_argb, M yuvconstants, int width, int height,
                                int attenuate, FilterMode filter) {
  // The plain alpha converter performs the same premultiplication, so attenuate has to be passed
  // on by both routes.
  if (filter == kScaleFilterPoint) {
    return I420AlphaToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                 src_a, src_stride_a, dst_argb, dst_stride_argb, yuvconstants,
                                 width, height, attenuate);
  }
  return AlphaFiltered(true, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                       src_a, src_stride_a, dst_argb, dst_stride_argb, yuvconstants, width,
                       height, attenuate, filter);
}

int I422AlphaToARGBMatrixFilter(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                                int dst_stride_argb, M yuvconstants, int width, int height,
                                int attenuate, FilterMode filter) {
  // On the other route, 4:2:2 with alpha interpolates horizontally only, and filters 1, 2 and 3
  // give the same result.
  if (filter == kScaleFilterPoint) {
    return I422AlphaToARGBMatrix(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                 src_a, src_stride_a, dst_argb, dst_stride_argb, yuvconstants,
                                 width, height, attenuate);
  }
  return AlphaFiltered(false, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                       src_a, src_stride_a, dst_argb, dst_stride_argb, yuvconstants, width,
                       height, attenuate, filter);
}

}  // extern "C"
}  // namespace tarvex
