// ARGB alpha drivers: premultiplication, blending and moving alpha between images.
#include <limits.h>
#include <stdlib.h>

#include <initializer_list>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/row_dispatch.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"

namespace tarvex {
namespace {

using detail::ChooseRowKernel;

using UnaryRow = void (*)(const uint8_t* src, uint8_t* dst, int width);
using BlendPlaneRowFunction = void (*)(const uint8_t* src0, const uint8_t* src1,
                                       const uint8_t* alpha, uint8_t* dst, int width);
using BoxRowFunction = void (*)(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                                int dst_width);

struct PlaneStride {
  int stride;
  int pixel_bytes;
};

// A contiguous image (every stride equal to its row size) is walked as one row, as long as
// that row's width still fits an int.
bool MergeRows(int width, int height, std::initializer_list<PlaneStride> planes) {
  if (static_cast<int64_t>(width) * height > INT_MAX) return false;
  for (const PlaneStride& p : planes) {
    if (static_cast<int64_t>(width) * p.pixel_bytes != p.stride) return false;
  }
  return true;
}

// The walk shared by the one-source drivers: checks, a negative height read as a flipped
// source, merging, then the kernel `choose` picks for the final width, once a row.
template <typename Choose>
int ForEachRow(const uint8_t* src, int src_stride, int src_pixel_bytes, uint8_t* dst,
               int dst_stride, int dst_pixel_bytes, int width, int height, Choose choose) {
  if (!src || !dst || width <= 0 || detail::BadHeight(height)) return -1;
  if (height < 0) {
    height = -height;
    src += static_cast<ptrdiff_t>(height - 1) * src_stride;
    if (height > 1) src_stride = -src_stride;  // one row: unused, and may be INT_MIN
  }
  if (MergeRows(width, height, {{src_stride, src_pixel_bytes}, {dst_stride, dst_pixel_bytes}})) {
    width *= height;
    height = 1;
    src_stride = dst_stride = 0;
  }
  const UnaryRow row = choose(width);
  for (int y = 0; y < height; ++y) {
    row(src, dst, width);
    src += src_stride;
    dst += dst_stride;
  }
  return 0;
}

ARGBBlendRowFunction ChooseARGBBlendRow() {
  // The flag test initialises the flags on every processor, x86 or not.
  const bool ssse3 = CpuFeatureEnabled(kFeatureSsse3) != 0;
#if TARVEX_HAS_X86
  if (ssse3) return ARGBBlendRow_SSSE3;
#else
  (void)ssse3;
#endif
  return ARGBBlendRow_C;
}

BlendPlaneRowFunction ChooseBlendPlaneRow(int width) {
  return ChooseRowKernel<BlendPlaneRowFunction>(BlendPlaneRow_C, width, {
#if TARVEX_HAS_X86
    {kFeatureSsse3, 8, BlendPlaneRow_SSSE3, BlendPlaneRow_Any_SSSE3},
    {kFeatureAvx2, 32, BlendPlaneRow_AVX2, BlendPlaneRow_Any_AVX2},
#endif
  });
}

// Halves a row pair of the alpha plane; an odd source width ends in a lone column.
BoxRowFunction ChooseBoxRow(int src_width, int dst_width) {
  if (src_width & 1) {
    return ChooseRowKernel<BoxRowFunction>(ScaleRowDown2Box_Odd_C, dst_width, {
#if TARVEX_HAS_X86
      {kFeatureSsse3, 0, ScaleRowDown2Box_Odd_SSSE3, nullptr},
      {kFeatureAvx2, 0, ScaleRowDown2Box_Odd_AVX2, nullptr},
#endif
    });
  }
  return ChooseRowKernel<BoxRowFunction>(ScaleRowDown2Box_C, dst_width, {
#if TARVEX_HAS_X86
    {kFeatureSsse3, 16, ScaleRowDown2Box_SSSE3, ScaleRowDown2Box_Any_SSSE3},
    {kFeatureAvx2, 32, ScaleRowDown2Box_AVX2, ScaleRowDown2Box_Any_AVX2},
#endif
  });
}

}  // namespace

extern "C" {

int ARGBAttenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  return ForEachRow(src_argb, src_stride_argb, 4, dst_argb, dst_stride_argb, 4, width, height,
                    [](int w) {
                      return ChooseRowKernel<UnaryRow>(ARGBAttenuateRow_C, w, {
#if TARVEX_HAS_X86
                        {kFeatureSsse3, 4, ARGBAttenuateRow_SSSE3, ARGBAttenuateRow_Any_SSSE3},
                        {kFeatureAvx2, 8, ARGBAttenuateRow_AVX2, ARGBAttenuateRow_Any_AVX2},
#endif
                      });
                    });
}

int ARGBUnattenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, int width, int height) {
  return ForEachRow(src_argb, src_stride_argb, 4, dst_argb, dst_stride_argb, 4, width, height,
                    [](int w) {
                      return ChooseRowKernel<UnaryRow>(ARGBUnattenuateRow_C, w, {
#if TARVEX_HAS_X86
                        {kFeatureSse2, 4, ARGBUnattenuateRow_SSE2, ARGBUnattenuateRow_Any_SSE2},
                        {kFeatureAvx2, 8, ARGBUnattenuateRow_AVX2, ARGBUnattenuateRow_Any_AVX2},
#endif
                      });
                    });
}

ARGBBlendRowFunction GetARGBBlend(void) { return ChooseARGBBlendRow(); }

int ARGBBlend(const uint8_t* src_argb, int src_stride_argb, const uint8_t* src_argb1,
              int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
              int height) {
  // Chosen before the checks, so even a refused call has probed the processor.
  const ARGBBlendRowFunction row = ChooseARGBBlendRow();
  if (!src_argb || !src_argb1 || !dst_argb || width <= 0 || detail::BadHeight(height)) return -1;
  if (height < 0) {
    height = -height;
    dst_argb += static_cast<ptrdiff_t>(height - 1) * dst_stride_argb;
    if (height > 1) dst_stride_argb = -dst_stride_argb;
  }
  if (MergeRows(width, height,
                {{src_stride_argb, 4}, {src_stride_argb1, 4}, {dst_stride_argb, 4}})) {
    width *= height;
    height = 1;
    src_stride_argb = src_stride_argb1 = dst_stride_argb = 0;
  }
  for (int y = 0; y < height; ++y) {
    row(src_argb, src_argb1, dst_argb, width);
    src_argb += src_stride_argb;
    src_argb1 += src_stride_argb1;
    dst_argb += dst_stride_argb;
  }
  return 0;
}

int BlendPlane(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_y1,
               int src_stride_y1, const uint8_t* alpha, int alpha_stride, uint8_t* dst_y,
               int dst_stride_y, int width, int height) {
  if (!src_y0 || !src_y1 || !alpha || !dst_y || width <= 0 || detail::BadHeight(height)) return -1;
  if (height < 0) {
    height = -height;
    dst_y += static_cast<ptrdiff_t>(height - 1) * dst_stride_y;
    if (height > 1) dst_stride_y = -dst_stride_y;
  }
  if (MergeRows(width, height,
                {{src_stride_y0, 1}, {src_stride_y1, 1}, {alpha_stride, 1}, {dst_stride_y, 1}})) {
    width *= height;
    height = 1;
    src_stride_y0 = src_stride_y1 = alpha_stride = dst_stride_y = 0;
  }
  const BlendPlaneRowFunction row = ChooseBlendPlaneRow(width);
  for (int y = 0; y < height; ++y) {
    row(src_y0, src_y1, alpha, dst_y, width);
    src_y0 += src_stride_y0;
    src_y1 += src_stride_y1;
    alpha += alpha_stride;
    dst_y += dst_stride_y;
  }
  return 0;
}

int I420Blend(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0, int src_stride_u0,
              const uint8_t* src_v0, int src_stride_v0, const uint8_t* src_y1, int src_stride_y1,
              const uint8_t* src_u1, int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
              const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y,
              uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
              int height) {
  if (!src_y0 || !src_u0 || !src_v0 || !src_y1 || !src_u1 || !src_v1 || !alpha || !dst_y ||
      !dst_u || !dst_v || width <= 0 || detail::BadHeight(height)) {
    return -1;
  }
  const int rows = height < 0 ? -height : height;
  const int halfwidth = detail::Subsampled(width, 1);
  // The scratch row comes first, so a failed allocation leaves every plane untouched.
  detail::AlignedBuffer scratch_row(static_cast<size_t>(halfwidth));
  if (!scratch_row.ok()) return -1;
  uint8_t* scratch = scratch_row.get<uint8_t>();

  BlendPlane(src_y0, src_stride_y0, src_y1, src_stride_y1, alpha, alpha_stride, dst_y,
             dst_stride_y, width, height);

  const BlendPlaneRowFunction blend_row = ChooseBlendPlaneRow(halfwidth);
  const BoxRowFunction box_row = ChooseBoxRow(width, halfwidth);
  if (height < 0) {
    const ptrdiff_t last = detail::Subsampled(rows, 1) - 1;
    dst_u += last * dst_stride_u;
    dst_v += last * dst_stride_v;
    if (last > 0) {
      dst_stride_u = -dst_stride_u;
      dst_stride_v = -dst_stride_v;
    }
  }
  for (int64_t y = 0; y < rows; y += 2) {  // 64-bit: y + 2 passes INT_MAX on the tallest
    // The last row of an odd height is averaged with itself.
    const ptrdiff_t pair_stride = y + 1 < rows ? alpha_stride : 0;
    box_row(alpha, pair_stride, scratch, halfwidth);
    blend_row(src_u0, src_u1, scratch, dst_u, halfwidth);
    blend_row(src_v0, src_v1, scratch, dst_v, halfwidth);
    alpha += 2 * static_cast<ptrdiff_t>(alpha_stride);
    src_u0 += src_stride_u0;
    src_u1 += src_stride_u1;
    src_v0 += src_stride_v0;
    src_v1 += src_stride_v1;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  return 0;
}

int ARGBCopyAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  return ForEachRow(src_argb, src_stride_argb, 4, dst_argb, dst_stride_argb, 4, width, height,
                    [](int w) {
                      return ChooseRowKernel<UnaryRow>(ARGBCopyAlphaRow_C, w, {
#if TARVEX_HAS_X86
                        {kFeatureSse2, 8, ARGBCopyAlphaRow_SSE2, ARGBCopyAlphaRow_Any_SSE2},
                        {kFeatureAvx2, 16, ARGBCopyAlphaRow_AVX2, ARGBCopyAlphaRow_Any_AVX2},
#endif
                      });
                    });
}

int ARGBExtractAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_a,
                     int dst_stride_a, int width, int height) {
  return ForEachRow(src_argb, src_stride_argb, 4, dst_a, dst_stride_a, 1, width, height,
                    [](int w) {
                      return ChooseRowKernel<UnaryRow>(ARGBExtractAlphaRow_C, w, {
#if TARVEX_HAS_X86
                        {kFeatureSse2, 8, ARGBExtractAlphaRow_SSE2, ARGBExtractAlphaRow_Any_SSE2},
                        {kFeatureAvx2, 32, ARGBExtractAlphaRow_AVX2, ARGBExtractAlphaRow_Any_AVX2},
#endif
                      });
                    });
}

int ARGBCopyYToAlpha(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                     int dst_stride_argb, int width, int height) {
  return ForEachRow(src_y, src_stride_y, 1, dst_argb, dst_stride_argb, 4, width, height,
                    [](int w) {
                      return ChooseRowKernel<UnaryRow>(ARGBCopyYToAlphaRow_C, w, {
#if TARVEX_HAS_X86
                        {kFeatureSse2, 8, ARGBCopyYToAlphaRow_SSE2, ARGBCopyYToAlphaRow_Any_SSE2},
                        {kFeatureAvx2, 16, ARGBCopyYToAlphaRow_AVX2, ARGBCopyYToAlphaRow_Any_AVX2},
#endif
                      });
                    });
}

}  // extern "C"
}  // namespace tarvex
