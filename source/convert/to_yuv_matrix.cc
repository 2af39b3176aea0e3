// RGB to I420, I422, I444, NV12, NV21 and I400 under a forward colour record, from every
// four-byte order in place and from RGB24 and RAW through ARGB scratch rows.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include <optional>

#include "convert/packed_rgb_forms.h"
#include "convert/rgb_to_yuv_matrix.h"
#include "convert/to_yuv_forms.h"
#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "planar/split_merge_forms.h"
#include "tarvex/to_yuv.h"

namespace tarvex {
namespace {

using detail::AlignedBuffer;
using detail::ChooseRowKernel;
using detail::PackedRowFn;
using detail::Refuse;
using detail::RgbOrder;

// Funnels every exported conversion into ToYuv, which takes the output layout, the source byte
// order and an optional unpacker as parameters. ToYuv checks its arguments, reserves scratch,
// arranges the weights for the bytes the kernels will see, applies a negative height, and picks
// the row kernels once. Layouts with vertically halved chroma then go through the rows in pairs,
// the others row by row. Scratch belongs to a single call and is released on every return.
enum class Layout { kI420, kI422, kI444, kNV12, kNV21, kI400 };

// The unpacker of a three-byte source for rows of a width, or null for four-byte sources.
using ChooseUnpack = PackedRowFn (*)(int width);
PackedRowFn ChooseRGB24(int width) { return ChooseRowKernel(detail::kRGB24ToARGBRowForms, width); }
PackedRowFn ChooseRAW(int width) { return ChooseRowKernel(detail::kRAWToARGBRowForms, width); }

// Rounds up to a multiple of 32, leaving exact multiples alone: 20 gives (20 + 31) & ~31 = 32, and
// 64 stays 64.
constexpr uint64_t RoundUp32(uint64_t bytes) { return (bytes + 31) & ~uint64_t{31}; }

// For NV12 and NV21, `u` is the interleaved plane and `v` unused.
int ToYuv(const uint8_t* src, int src_stride, RgbOrder order, ChooseUnpack choose_unpack,
          Layout layout, uint8_t* y, int y_stride, uint8_t* u, int u_stride, uint8_t* v,
          int v_stride, const RgbToYuvConstants* rgbconstants, int width, int height) {
  const bool semi = layout == Layout::kNV12 || layout == Layout::kNV21;
  const bool planar = layout != Layout::kI400 && !semi;
  // The pointers needed depend on the layout: I400 needs neither `u` nor `v`, NV12 and NV21 need
  // only `u`, and the planar layouts need both.
  if (!src || !y || !rgbconstants || ((planar || semi) && !u) || (planar && !v)) {
    return Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || detail::BadHeight(height)) return Refuse(kTarvexErrorSize);
  // Read bottom-up, the source's stride is negated.
  if (detail::FlipUnwalkable(height, detail::Plane(src, src_stride, -height))) {
    return Refuse(kTarvexErrorStride);
  }
  if (!detail::RgbToYuvUsable(rgbconstants)) return Refuse(kTarvexErrorMatrix);

  // Scratch: two ARGB rows for a three-byte source, a U and a V row to interleave for NV12/NV21.
  const uint64_t argb_row = choose_unpack ? RoundUp32(4 * static_cast<uint64_t>(width)) : 0;
  // Adding 1 before halving keeps the last column of an odd width: 5 pixels need 3 chroma samples.
  // The sum is 64-bit, so it cannot overflow at the largest int width.
  const uint64_t chroma_row = semi ? RoundUp32((static_cast<uint64_t>(width) + 1) / 2) : 0;
  const uint64_t scratch_bytes = 2 * argb_row + 2 * chroma_row;
  // `argb_row` is later cast to an int stride, so it must fit one. The second test matters where
  // size_t is 32 bits, as the sizes are computed in 64.
  if (argb_row > INT_MAX || scratch_bytes > SIZE_MAX - 64) return Refuse(kTarvexErrorSize);
  std::optional<AlignedBuffer> scratch;
  // Four-byte sources going to I420, I422, I444 or I400 need no scratch, so nothing is allocated
  // and the optional stays empty.
  if (scratch_bytes > 0) {
    scratch.emplace(static_cast<size_t>(scratch_bytes));
    if (!scratch->ok()) return Refuse(kTarvexErrorMemory);
  }

  // The weights in the byte order the kernels read: the source's, or ARGB after unpacking.
  const RgbToYuvConstants m = detail::ReorderedFor(rgbconstants, order);
  // The flip waits until the other checks and the allocation have passed. Code below must use
  // `src`, `src_stride` and `height` as they stand after it.
  if (!detail::FlipPlanes(height, detail::Plane(src, src_stride, -height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const PackedRowFn unpack = choose_unpack ? choose_unpack(width) : nullptr;
  const auto luma = ChooseRowKernel(detail::kARGBToYMatrixRowForms, width);
  const auto chroma = ChooseRowKernel(detail::kARGBToUVMatrixRowForms, width);
  const auto chroma444 = ChooseRowKernel(detail::kARGBToUV444MatrixRowForms, width);
  // The merge kernel counts chroma samples, not source pixels, so it is both chosen and run with
  // the halved width.
  const int chroma_width = detail::Subsampled(width, 1);
  const auto merge = ChooseRowKernel(detail::kMergeUVRowForms, chroma_width);

  // One block is cut in order into two ARGB rows and two chroma rows. Parts that are not needed
  // have size 0, so for NV12 from a four-byte source `first` is the start of the block. With no
  // scratch at all, the pointers stay null and are not read.
  uint8_t* argb0 = scratch ? scratch->get<uint8_t>() : nullptr;
  uint8_t* argb1 = argb0 + argb_row;
  uint8_t* first = argb1 + argb_row;  // NV12: U, NV21: V
  uint8_t* second = first + chroma_row;
  const int argb_stride = static_cast<int>(argb_row);
  // The ARGB-order pixels of a source row: the row itself, or unpacked into `buffer`.
  auto pixels = [&](const uint8_t* row, uint8_t* buffer) -> const uint8_t* {
    if (!unpack) return row;
    unpack(row, buffer, width);
    return buffer;
  };
  // Chroma of a row pair (`pair_stride` 0: one row) into the current chroma row.
  auto chroma_pair = [&](const uint8_t* p, int pair_stride) {
    if (!semi) {
      chroma(p, pair_stride, u, v, &m, width);
    } else if (layout == Layout::kNV12) {
      chroma(p, pair_stride, first, second, &m, width);
      merge(first, second, u, chroma_width);
    } else {
      // The chroma kernel writes U, then V, so swapping the targets puts V in `first`. The merge
      // then gives V0 U0 V1 U1, the NV21 order, without a kernel of its own.
      chroma(p, pair_stride, second, first, &m, width);
      merge(first, second, u, chroma_width);
    }
  };
  // Taken after the flip so that it carries the final sign, and widened so that `2 * step` is not
  // computed in int.
  const ptrdiff_t step = src_stride;

  if (layout == Layout::kI420 || semi) {
    int row = 0;
    for (; row < height - 1; row += 2) {
      const uint8_t* p0 = pixels(src, argb0);
      const uint8_t* p1 = pixels(src + step, argb1);
      // The chroma kernel finds the second row through this stride. Unpacked rows lie `argb_row`
      // bytes apart, 32 at width 5, while rows read in place are still a source stride apart. Both
      // rows must be unpacked before this call.
      chroma_pair(p0, unpack ? argb_stride : src_stride);
      luma(p0, y, &m, width);
      luma(p1, y + y_stride, &m, width);
      src += 2 * step;
      y += 2 * static_cast<ptrdiff_t>(y_stride);
      u += u_stride;
      // `v` is null for NV12 and NV21, whose single chroma plane advances through `u`.
      if (planar) v += v_stride;
    }
    if (height & 1) {
      const uint8_t* p = pixels(src, argb0);
      chroma_pair(p, 0);
      luma(p, y, &m, width);
    }
    return 0;
  }
  for (int row = 0; row < height; ++row) {
    const uint8_t* p = pixels(src, argb0);
    // Stride 0 pairs the row with itself, so chroma is halved across but not down, and each source
    // row gets its own chroma row.
    if (layout == Layout::kI422) chroma(p, 0, u, v, &m, width);
    if (layout == Layout::kI444) chroma444(p, u, v, &m, width);
    luma(p, y, &m, width);
    src += step;
    y += y_stride;
    if (planar) {
      u += u_stride;
      v += v_stride;
    }
  }
  return 0;
}

}  // namespace

extern "C" {

// Each use defines six exported functions, with `source` pasted in as the name's prefix. Layouts
// without a separate V plane pass null and stride 0 for it, and I400 does so for U as well.
#define TARVEX_TO_YUV_MATRIX(source, order, unpack)                                               \
  int source##ToI420Matrix(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, \
                           uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,   \
                           const RgbToYuvConstants* rgbconstants, int width, int height) {       \
    return ToYuv(src, src_stride, order, unpack, Layout::kI420, dst_y, dst_stride_y, dst_u,      \
                 dst_stride_u, dst_v, dst_stride_v, rgbconstants, width, height);                \
  }                                                                                              \
  int source##ToI422Matrix(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, \
                           uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,   \
                           const RgbToYuvConstants* rgbconstants, int width, int height) {       \
    return ToYuv(src, src_stride, order, unpack, Layout::kI422, dst_y, dst_stride_y, dst_u,      \
                 dst_stride_u, dst_v, dst_stride_v, rgbconstants, width, height);                \
  }                                                                                              \
  int source##ToI444Matrix(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, \
                           uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,   \
                           const RgbToYuvConstants* rgbconstants, int width, int height) {       \
    return ToYuv(src, src_stride, order, unpack, Layout::kI444, dst_y, dst_stride_y, dst_u,      \
                 dst_stride_u, dst_v, dst_stride_v, rgbconstants, width, height);                \
  }                                                                                              \
  int source##ToNV12Matrix(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, \
                           uint8_t* dst_uv, int dst_stride_uv,                                   \
                           const RgbToYuvConstants* rgbconstants, int width, int height) {       \
    return ToYuv(src, src_stride, order, unpack, Layout::kNV12, dst_y, dst_stride_y, dst_uv,     \
                 dst_stride_uv, nullptr, 0, rgbconstants, width, height);                        \
  }                                                                                              \
  int source##ToNV21Matrix(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, \
                           uint8_t* dst_vu, int dst_stride_vu,                                   \
                           const RgbToYuvConstants* rgbconstants, int width, int height) {       \
    return ToYuv(src, src_stride, order, unpack, Layout::kNV21, dst_y, dst_stride_y, dst_vu,     \
                 dst_stride_vu, nullptr, 0, rgbconstants, width, height);                        \
  }                                                                                              \
  int source##ToI400Matrix(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, \
                           const RgbToYuvConstants* rgbconstants, int width, int height) {       \
    return ToYuv(src, src_stride, order, unpack, Layout::kI400, dst_y, dst_stride_y, nullptr, 0, \
                 nullptr, 0, rgbconstants, width, height);                                       \
  }

// A null unpacker means the rows are read in place, with `order` telling how to arrange the
// weights. RGB24 and RAW pass kArgb because their pixels are already in ARGB order when the
// kernels see them.
TARVEX_TO_YUV_MATRIX(ARGB, RgbOrder::kArgb, nullptr)
TARVEX_TO_YUV_MATRIX(ABGR, RgbOrder::kAbgr, nullptr)
TARVEX_TO_YUV_MATRIX(BGRA, RgbOrder::kBgra, nullptr)
TARVEX_TO_YUV_MATRIX(RGBA, RgbOrder::kRgba, nullptr)
TARVEX_TO_YUV_MATRIX(RGB24, RgbOrder::kArgb, ChooseRGB24)
TARVEX_TO_YUV_MATRIX(RAW, RgbOrder::kArgb, ChooseRAW)

#undef TARVEX_TO_YUV_MATRIX

int ARGBToNV12(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return ARGBToNV12Matrix(src_argb, src_stride_argb, dst_y, dst_stride_y, dst_uv, dst_stride_uv,
                          &kRgbToYuvI601Constants, width, height);
}

// Differs from ARGBToNV12 only in the chroma order, V before U in each pair; the weights are the
// same fixed record.
int ARGBToNV21(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return ARGBToNV21Matrix(src_argb, src_stride_argb, dst_y, dst_stride_y, dst_vu, dst_stride_vu,
                          &kRgbToYuvI601Constants, width, height);
}

}  // extern "C"
}  // namespace tarvex
