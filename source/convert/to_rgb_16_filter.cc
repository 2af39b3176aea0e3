// 10-bit and P-format YUV to ARGB and AR30 with interpolated chroma: the chroma planes are
// enlarged two times (3:1 weights) a row or row pair at a time into scratch rows, and every
// pixel is converted with its own chroma through the 4:4:4 row kernels.
#include <stddef.h>
#include <stdint.h>

#include "convert/to_rgb_16_forms.h"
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
using LinearFn = detail::Up2LinearRow<uint16_t>;
using BilinearFn = detail::Up2BilinearRow<uint16_t>;

// 4:2:0 sources take bilinear interpolation (2 and 3 alike), 4:2:2 sources horizontal linear
// (1, 2 and 3 alike); anything else is refused.
bool Accepted(FilterMode filter, bool vertical_half) {
  const int f = static_cast<int>(filter);
  return f >= (vertical_half ? 2 : 1) && f <= 3;
}

// The 10-bit groups enlarge with the 12-bit x86 kernels, exact for samples below 4096.
BilinearFn Bilinear10(int width) {
  return ChooseRowKernel(detail::kScaleRowUp2Bilinear12Rows.forms, width);
}
LinearFn Linear10(int width) {
  return ChooseRowKernel(detail::kScaleRowUp2Linear12Rows.forms, width);
}
BilinearFn BilinearUV16(int width) {
  return ChooseRowKernel(detail::kScaleUVRowUp2Bilinear16Rows.forms, width);
}
LinearFn LinearUV16(int width) {
  return ChooseRowKernel(detail::kScaleUVRowUp2Linear16Rows.forms, width);
}

// Scratch of `rows` rows of `row_samples` 16-bit samples each, the row length rounded up to 32
// samples. Sized in 64 bits and refused when it exceeds what size_t can hold.
struct ScratchRows {
  ScratchRows(int64_t row_samples, int rows)
      : stride((row_samples + 31) & ~int64_t{31}),
        buffer(Fits(stride, rows) ? static_cast<size_t>(stride) * rows * 2 : 0),
        ok(Fits(stride, rows) && buffer.ok()) {}
  static bool Fits(int64_t stride, int rows) {
    return static_cast<uint64_t>(stride) * rows * 2 <= SIZE_MAX - 63;
  }
  uint16_t* Row(int i) const { return buffer.get<uint16_t>() + static_cast<ptrdiff_t>(stride) * i; }
  int64_t stride;
  detail::AlignedBuffer buffer;
  bool ok;
};

// A 4:2:0 chroma plane (or pair of planes) walked for bilinear interpolation: row 0 alone, then
// each pair of chroma rows for two luma rows, then for an even height the last chroma row
// alone. `enlarge(source offset of the second row, upper scratch row index)` fills the upper
// and lower scratch rows; `convert(y row, dst row, lower)` converts one luma row with them.
template <typename Enlarge, typename Advance, typename Convert>
void BilinearRows(int height, Enlarge enlarge, Advance advance_chroma, Convert convert) {
  enlarge(false);
  convert(false);
  for (int i = 0; i < height - 2; i += 2) {
    enlarge(true);
    convert(false);
    convert(true);
    advance_chroma();
  }
  if ((height & 1) == 0) {
    enlarge(false);
    convert(false);
  }
}

// Planar 10-bit chroma, U and V planes enlarged separately, for `height` luma rows;
// `convert(u, v)` converts the next luma row with its interpolated chroma rows. False when the
// scratch rows cannot be had (nothing written then).
template <typename Convert>
bool Planar10Walk(bool vertical_half, const uint16_t* src_u, int src_stride_u,
                  const uint16_t* src_v, int src_stride_v, int width, int height,
                  Convert convert) {
  ScratchRows scratch(width, vertical_half ? 4 : 2);
  if (!scratch.ok) return false;
  const ptrdiff_t r = static_cast<ptrdiff_t>(scratch.stride);
  uint16_t* u1 = scratch.Row(0);
  uint16_t* v1 = scratch.Row(vertical_half ? 2 : 1);
  if (!vertical_half) {
    const LinearFn up = Linear10(width);
    for (int y = 0; y < height; ++y) {
      up(src_u, u1, width);
      up(src_v, v1, width);
      convert(u1, v1);
      src_u += src_stride_u;
      src_v += src_stride_v;
    }
    return true;
  }
  const BilinearFn up = Bilinear10(width);
  BilinearRows(
      height,
      [&](bool pair) {
        up(src_u, pair ? src_stride_u : 0, u1, r, width);
        up(src_v, pair ? src_stride_v : 0, v1, r, width);
      },
      [&] {
        src_u += src_stride_u;
        src_v += src_stride_v;
      },
      [&](bool lower) { convert(lower ? u1 + r : u1, lower ? v1 + r : v1); });
  return true;
}

// Planar 10-bit sources through a 4:4:4 row kernel of `forms`.
template <size_t N>
int Planar10Filter(const detail::RowForm<detail::Planar16ToRGBRowFn> (&forms)[N],
                   bool vertical_half, const uint16_t* src_y, int src_stride_y,
                   const uint16_t* src_u, int src_stride_u, const uint16_t* src_v,
                   int src_stride_v, uint8_t* dst, int dst_stride, M matrix, int width,
                   int height, FilterMode filter) {
  if (!src_y || !src_u || !src_v || !dst || !matrix) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!Accepted(filter, vertical_half)) return detail::Refuse(kTarvexErrorMode);
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(forms, width);
  const bool done = Planar10Walk(vertical_half, src_u, src_stride_u, src_v, src_stride_v, width,
                                 height, [&](const uint16_t* u, const uint16_t* v) {
                                   row(src_y, u, v, dst, matrix, width);
                                   src_y += src_stride_y;
                                   dst += dst_stride;
                                 });
  return done ? 0 : detail::Refuse(kTarvexErrorMemory);
}

// Planar 10-bit sources with an alpha plane: the reference 4:4:4 alpha row, then attenuation of
// each destination row in place when asked.
int Planar10AlphaFilter(bool vertical_half, const uint16_t* src_y, int src_stride_y,
                        const uint16_t* src_u, int src_stride_u, const uint16_t* src_v,
                        int src_stride_v, const uint16_t* src_a, int src_stride_a,
                        uint8_t* dst, int dst_stride, M matrix, int width, int height,
                        int attenuate, FilterMode filter) {
  if (!src_y || !src_u || !src_v || !src_a || !dst || !matrix) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!Accepted(filter, vertical_half)) return detail::Refuse(kTarvexErrorMode);
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const auto attenuate_row = ChooseRowKernel(detail::kARGBAttenuateRowForms, width);
  const bool done = Planar10Walk(vertical_half, src_u, src_stride_u, src_v, src_stride_v, width,
                                 height, [&](const uint16_t* u, const uint16_t* v) {
                                   I410AlphaToARGBRow_C(src_y, u, v, src_a, dst, matrix, width);
                                   if (attenuate) attenuate_row(dst, dst, width);
                                   src_y += src_stride_y;
                                   src_a += src_stride_a;
                                   dst += dst_stride;
                                 });
  return done ? 0 : detail::Refuse(kTarvexErrorMemory);
}

// P sources: the interleaved (U, V) plane enlarged as pairs.
template <size_t N>
int Biplanar16Filter(const detail::RowForm<detail::Biplanar16ToRGBRowFn> (&forms)[N],
                     bool vertical_half, const uint16_t* src_y, int src_stride_y,
                     const uint16_t* src_uv, int src_stride_uv, uint8_t* dst, int dst_stride,
                     M matrix, int width, int height, FilterMode filter) {
  if (!src_y || !src_uv || !dst || !matrix) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!Accepted(filter, vertical_half)) return detail::Refuse(kTarvexErrorMode);
  if (!detail::FlipPlanes(height, detail::Plane(dst, dst_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(forms, width);
  ScratchRows scratch(2 * static_cast<int64_t>(width), vertical_half ? 2 : 1);
  if (!scratch.ok) return detail::Refuse(kTarvexErrorMemory);
  const ptrdiff_t r = static_cast<ptrdiff_t>(scratch.stride);
  uint16_t* uv1 = scratch.Row(0);
  auto convert = [&](bool lower) {
    row(src_y, lower ? uv1 + r : uv1, dst, matrix, width);
    src_y += src_stride_y;
    dst += dst_stride;
  };
  if (!vertical_half) {
    const LinearFn up = LinearUV16(width);
    for (int y = 0; y < height; ++y) {
      up(src_uv, uv1, width);
      convert(false);
      src_uv += src_stride_uv;
    }
    return 0;
  }
  const BilinearFn up = BilinearUV16(width);
  BilinearRows(
      height, [&](bool pair) { up(src_uv, pair ? src_stride_uv : 0, uv1, r, width); },
      [&] { src_uv += src_stride_uv; }, convert);
  return 0;
}

}  // namespace

extern "C" {

#define TARVEX_PLANAR10_FILTER(name, plain, forms, vertical_half)                             \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,  \
           const uint16_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride,             \
           M yuvconstants, int width, int height, FilterMode filter) {                        \
    if (filter == kScaleFilterPoint) {                                                        \
      return plain(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst,        \
                   dst_stride, yuvconstants, width, height);                                  \
    }                                                                                         \
    return Planar10Filter(detail::forms, vertical_half, src_y, src_stride_y, src_u,           \
                          src_stride_u, src_v, src_stride_v, dst, dst_stride, yuvconstants,   \
                          width, height, filter);                                             \
  }
TARVEX_PLANAR10_FILTER(I010ToARGBMatrixFilter, I010ToARGBMatrix, kI410ToARGBRowForms, true)
TARVEX_PLANAR10_FILTER(I210ToARGBMatrixFilter, I210ToARGBMatrix, kI410ToARGBRowForms, false)
TARVEX_PLANAR10_FILTER(I010ToAR30MatrixFilter, I010ToAR30Matrix, kI410ToAR30RowForms, true)
TARVEX_PLANAR10_FILTER(I210ToAR30MatrixFilter, I210ToAR30Matrix, kI410ToAR30RowForms, false)

#define TARVEX_PLANAR10_ALPHA_FILTER(name, plain, vertical_half)                              \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,  \
           const uint16_t* src_v, int src_stride_v, const uint16_t* src_a, int src_stride_a,  \
           uint8_t* dst, int dst_stride, M yuvconstants, int width, int height,               \
           int attenuate, FilterMode filter) {                                                \
    if (filter == kScaleFilterPoint) {                                                        \
      return plain(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, src_a,     \
                   src_stride_a, dst, dst_stride, yuvconstants, width, height, attenuate);    \
    }                                                                                         \
    return Planar10AlphaFilter(vertical_half, src_y, src_stride_y, src_u, src_stride_u,       \
                               src_v, src_stride_v, src_a, src_stride_a, dst, dst_stride,     \
                               yuvconstants, width, height, attenuate, filter);               \
  }
TARVEX_PLANAR10_ALPHA_FILTER(I010AlphaToARGBMatrixFilter, I010AlphaToARGBMatrix, true)
TARVEX_PLANAR10_ALPHA_FILTER(I210AlphaToARGBMatrixFilter, I210AlphaToARGBMatrix, false)
#undef TARVEX_PLANAR10_ALPHA_FILTER
#undef TARVEX_PLANAR10_FILTER

#define TARVEX_BIPLANAR16_FILTER(name, plain, forms, vertical_half)                           \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv, int src_stride_uv, \
           uint8_t* dst, int dst_stride, M yuvconstants, int width, int height,               \
           FilterMode filter) {                                                               \
    if (filter == kScaleFilterPoint) {                                                        \
      return plain(src_y, src_stride_y, src_uv, src_stride_uv, dst, dst_stride, yuvconstants, \
                   width, height);                                                            \
    }                                                                                         \
    return Biplanar16Filter(detail::forms, vertical_half, src_y, src_stride_y, src_uv,        \
                            src_stride_uv, dst, dst_stride, yuvconstants, width, height,      \
                            filter);                                                          \
  }
TARVEX_BIPLANAR16_FILTER(P010ToARGBMatrixFilter, P010ToARGBMatrix, kP410ToARGBRowForms, true)
TARVEX_BIPLANAR16_FILTER(P210ToARGBMatrixFilter, P210ToARGBMatrix, kP410ToARGBRowForms, false)
TARVEX_BIPLANAR16_FILTER(P010ToAR30MatrixFilter, P010ToAR30Matrix, kP410ToAR30RowForms, true)
TARVEX_BIPLANAR16_FILTER(P210ToAR30MatrixFilter, P210ToAR30Matrix, kP410ToAR30RowForms, false)
#undef TARVEX_BIPLANAR16_FILTER

}  // extern "C"
}  // namespace tarvex
