// YUV layout conversions that keep every chroma sample: I420 chroma interleaved (NV12, NV21) or
// enlarged (I422, I444), and I420 or I422 packed into 4:2:2 pixel pairs (YUY2, UYVY).
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "convert/to_rgb_packed_forms.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "planar/copy_forms.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::FlipPlanes;
using detail::Plane;
using detail::Refuse;
using detail::Subsampled;

namespace {

// Bytes of a packed 4:2:2 row: 4 a pixel pair, an odd width ending on a whole pair.
int64_t PackedPairBytes(int width) { return 2 * ((static_cast<int64_t>(width) + 1) & ~int64_t{1}); }

// The refusals every conversion here shares, as a reason (kTarvexOk: accepted). A null
// destination Y skips luma; a present one needs its source.
TarvexError CheckI420Like(const void* src_y, const void* src_u, const void* src_v,
                          const void* dst_y, int width, int height) {
  if (!src_u || !src_v || (dst_y && !src_y)) return kTarvexErrorNullPointer;
  // Width INT_MAX has an interleaved chroma row of INT_MAX + 1 bytes.
  if (width <= 0 || BadHeight(height) || width == INT_MAX) return kTarvexErrorSize;
  return kTarvexOk;
}

// I420 to NV12 (first = U) or NV21 (first = V): luma copied, chroma interleaved.
int I420ToSemiPlanar(const uint8_t* src_y, int src_stride_y, const uint8_t* src_first,
                     int src_stride_first, const uint8_t* src_second, int src_stride_second,
                     uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                     int width, int height) {
  if (!dst_uv) return Refuse(kTarvexErrorNullPointer);
  const TarvexError why =
      CheckI420Like(src_y, src_first, src_second, dst_y, width, height);
  if (why != kTarvexOk) return Refuse(why);
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_first, src_stride_first, chroma_rows),
                  Plane(src_second, src_stride_second, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  MergeUVPlane(src_first, src_stride_first, src_second, src_stride_second, dst_uv,
               dst_stride_uv, Subsampled(width, 1), chroma_rows);
  return 0;
}

// One chroma plane of `rows` rows enlarged to 2 x rows - (odd ? 1 : 0) rows with the 3:1
// weights of the 2x bilinear enlarger, vertically only: the first row (and for an even count
// the last) copies its source row; the rows between source rows i and i + 1 are
// (3 s_i + s_i+1 + 2) >> 2 and (s_i + 3 s_i+1 + 2) >> 2, which are InterpolateRow's blends by
// 64 and 192 256ths.
void DoubleRows(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                int rows, int dst_rows) {
  auto copy = ChooseRowKernel(detail::kCopyRowForms, width);
  auto blend = ChooseRowKernel(detail::kInterpolateRowForms, width);
  copy(src, dst, width);
  dst += dst_stride;
  for (int i = 0; i < rows - 1; ++i) {
    blend(dst, src, src_stride, width, 64);
    blend(dst + dst_stride, src, src_stride, width, 192);
    src += src_stride;
    dst += 2 * static_cast<ptrdiff_t>(dst_stride);
  }
  if ((dst_rows & 1) == 0) copy(src, dst, width);
}

// I420 to I422 or I444: luma copied (a null destination Y skips it), chroma enlarged.
template <bool kFullWidth>
int I420ToLarger(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height) {
  if (!dst_u || !dst_v) return Refuse(kTarvexErrorNullPointer);
  const TarvexError why = CheckI420Like(src_y, src_u, src_v, dst_y, width, height);
  if (why != kTarvexOk) return Refuse(why);
  const int chroma_width = Subsampled(width, 1);
  const int chroma_rows = Subsampled(AbsHeight(height), 1);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_u, src_stride_u, chroma_rows),
                  Plane(src_v, src_stride_v, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  if (kFullWidth) {
    ScalePlaneUp2_Bilinear(chroma_width, chroma_rows, width, height, src_stride_u, dst_stride_u,
                           src_u, dst_u);
    ScalePlaneUp2_Bilinear(chroma_width, chroma_rows, width, height, src_stride_v, dst_stride_v,
                           src_v, dst_v);
  } else {
    DoubleRows(src_u, src_stride_u, dst_u, dst_stride_u, chroma_width, chroma_rows, height);
    DoubleRows(src_v, src_stride_v, dst_v, dst_stride_v, chroma_width, chroma_rows, height);
  }
  return 0;
}

// I422 (`kRowsPerChroma` 1) or I420 (2: each chroma row serves two rows) packed into YUY2 or
// UYVY by a kernel of `forms`.
template <int kRowsPerChroma, size_t N>
int PackI4xx(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
             const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,
             int height, const detail::RowForm<detail::I422PackRowFn> (&forms)[N]) {
  if (!src_y || !dst) return Refuse(kTarvexErrorNullPointer);
  // Luma is always packed: its source was checked above.
  const TarvexError why = CheckI420Like(src_y, src_u, src_v, nullptr, width, height);
  if (why != kTarvexOk) return Refuse(why);
  if (PackedPairBytes(width) > INT_MAX) return Refuse(kTarvexErrorSize);
  const int rows = AbsHeight(height);
  const int chroma_rows = kRowsPerChroma == 2 ? Subsampled(rows, 1) : rows;
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, -height),
                  Plane(src_u, src_stride_u, chroma_rows),
                  Plane(src_v, src_stride_v, chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // A contiguous I422 image of even width is one long row.
  if (kRowsPerChroma == 1 && (width & 1) == 0 && src_stride_y == width &&
      src_stride_u == width / 2 && src_stride_v == width / 2 &&
      dst_stride == static_cast<int64_t>(width) * 2 &&
      static_cast<int64_t>(width) * height <= INT_MAX / 2) {
    width *= height;
    height = 1;
  }
  const detail::I422PackRowFn row = ChooseRowKernel(forms, width);
  for (int y = 0; y < height; ++y) {
    const ptrdiff_t chroma_row = y / kRowsPerChroma;
    row(src_y + static_cast<ptrdiff_t>(y) * src_stride_y, src_u + chroma_row * src_stride_u,
        src_v + chroma_row * src_stride_v, dst + static_cast<ptrdiff_t>(y) * dst_stride, width);
  }
  return 0;
}

}  // namespace

extern "C" {

int I420ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return I420ToSemiPlanar(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                          dst_stride_y, dst_uv, dst_stride_uv, width, height);
}

int I420ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return I420ToSemiPlanar(src_y, src_stride_y, src_v, src_stride_v, src_u, src_stride_u, dst_y,
                          dst_stride_y, dst_vu, dst_stride_vu, width, height);
}

int I420ToI422(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return I420ToLarger<false>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                             dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width,
                             height);
}

int I420ToI444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return I420ToLarger<true>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                            dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width,
                            height);
}

int I422ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_yuy2, int dst_stride_yuy2,
               int width, int height) {
  return PackI4xx<1>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_yuy2,
                     dst_stride_yuy2, width, height, detail::kI422ToYUY2RowForms);
}

int I422ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_uyvy, int dst_stride_uyvy,
               int width, int height) {
  return PackI4xx<1>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_uyvy,
                     dst_stride_uyvy, width, height, detail::kI422ToUYVYRowForms);
}

int I420ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_yuy2, int dst_stride_yuy2,
               int width, int height) {
  return PackI4xx<2>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_yuy2,
                     dst_stride_yuy2, width, height, detail::kI422ToYUY2RowForms);
}

int I420ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_uyvy, int dst_stride_uyvy,
               int width, int height) {
  return PackI4xx<2>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_uyvy,
                     dst_stride_uyvy, width, height, detail::kI422ToUYVYRowForms);
}

}  // extern "C"
}  // namespace tarvex
