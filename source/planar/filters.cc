// Neighbourhood filter drivers: the integral image, the box blur on running column sums, the
// Sobel family and the Gaussian on float planes.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "core/row_dispatch.h"
#include "convert/rgb_to_yuv_forms.h"
#include "planar/filters_forms.h"
#include "tarvex/planar.h"
#include "tarvex/rows/filters_rows.h"

namespace tarvex {

using detail::AbsHeight;
using detail::AlignedBuffer;
using detail::BadHeight;
using detail::ChooseRowKernel;
using detail::Plane;

namespace {

// The largest box whose sums (at most 255 per pixel and channel) stay below 2^32, so the
// wrapping integral differences are exact.
constexpr int64_t kMaxBoxArea = 0xFFFFFFFFu / 255;

inline int32_t* IntegralRow(int32_t* base, int stride32, int row) {
  return base + static_cast<ptrdiff_t>(row) * stride32;
}

// Whether two images of `rows` rows of `row_bytes` bytes, each walked by its own stride, share a
// byte of memory (by the address ranges they span).
bool ExtentsOverlap(const uint8_t* a, int a_stride, const uint8_t* b, int b_stride, int rows,
                    size_t row_bytes) {
  auto span = [&](const uint8_t* p, int stride, uintptr_t* lo, uintptr_t* hi) {
    const ptrdiff_t last = static_cast<ptrdiff_t>(rows - 1) * stride;
    *lo = reinterpret_cast<uintptr_t>(p) + static_cast<uintptr_t>(last < 0 ? last : 0);
    *hi = reinterpret_cast<uintptr_t>(p) + static_cast<uintptr_t>(last > 0 ? last : 0) +
          row_bytes;
  };
  uintptr_t a_lo, a_hi, b_lo, b_hi;
  span(a, a_stride, &a_lo, &a_hi);
  span(b, b_stride, &b_lo, &b_hi);
  return a_lo < b_hi && b_lo < a_hi;
}

// The Sobel worker: luma rows with replicated edges, then one pass of the Sobel row over each
// three of them.
int SobelWorker(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst, int dst_stride,
                int width, int height, detail::SobelFromLumaRowFn sobel_row) {
  if (!src_argb || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!detail::FlipPlanes(height, Plane(src_argb, src_stride_argb, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Three luma rows of at least width + 16 bytes, each with 16 spare bytes before element 0 (the
  // Sobel rows read elements -1 .. width only).
  const int64_t row_size = (static_cast<int64_t>(width) + 47) & ~int64_t{31};
  if (row_size * 3 + 32 > static_cast<int64_t>(PTRDIFF_MAX) - 64) {
    return detail::Refuse(kTarvexErrorSize);
  }
  AlignedBuffer scratch(static_cast<size_t>(row_size * 3 + 32));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* block = scratch.get<uint8_t>();
  memset(block, 0, static_cast<size_t>(row_size * 3 + 32));
  // Each luma row is addressed at its element 0; element -1 and element width are edge copies.
  uint8_t* rows[3] = {block + 16, block + row_size + 16, block + 2 * row_size + 16};

  auto luma_row = ChooseRowKernel(detail::kARGBToYJRowForms, width);
  auto convert = [&](int source_row, uint8_t* luma) {
    luma_row(src_argb + static_cast<ptrdiff_t>(source_row) * src_stride_argb, luma, width);
    luma[-1] = luma[0];
    luma[width] = luma[width - 1];
  };
  convert(0, rows[0]);
  memcpy(rows[1] - 1, rows[0] - 1, static_cast<size_t>(width) + 2);
  for (int y = 0; y < height; ++y) {
    // The next row, or the last one again at the bottom (a one-row image reuses row 0).
    if (y + 1 < height) {
      convert(y + 1, rows[2]);
    } else {
      memcpy(rows[2] - 1, rows[1] - 1, static_cast<size_t>(width) + 2);
    }
    sobel_row(rows[0] - 1, rows[1] - 1, rows[2] - 1, dst, width);
    uint8_t* oldest = rows[0];
    rows[0] = rows[1];
    rows[1] = rows[2];
    rows[2] = oldest;
    dst += dst_stride;
  }
  return 0;
}

}  // namespace

extern "C" {

int ARGBComputeCumulativeSum(const uint8_t* src_argb, int src_stride_argb, int32_t* dst_cumsum,
                             int dst_stride32_cumsum, int width, int height) {
  if (!src_argb || !dst_cumsum) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || height <= 0) return detail::Refuse(kTarvexErrorSize);
  if (dst_stride32_cumsum < 4 * static_cast<int64_t>(width)) {
    return detail::Refuse(kTarvexErrorStride);
  }
  auto row = ChooseRowKernel(detail::kComputeCumulativeSumRowForms, width);
  memset(dst_cumsum, 0, 16 * static_cast<size_t>(width));
  const int32_t* previous = dst_cumsum;
  for (int y = 0; y < height; ++y) {
    int32_t* cumsum = IntegralRow(dst_cumsum, dst_stride32_cumsum, y);
    row(src_argb, cumsum, previous, width);
    previous = cumsum;
    src_argb += src_stride_argb;
  }
  return 0;
}

int ARGBBlur(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
             int dst_stride_argb, int32_t* dst_cumsum, int dst_stride32_cumsum, int width,
             int height, int radius) {
  if (!src_argb || !dst_argb || !dst_cumsum) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (dst_stride32_cumsum < 4 * static_cast<int64_t>(width)) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const int rows = AbsHeight(height);
  if (radius > rows) radius = rows;
  if (radius >= width / 2) radius = width / 2 - 1;
  // No radius, a single row (every box would hold no row) or a box too large for 32-bit sums
  // has no average.
  if (rows == 1) return detail::Refuse(kTarvexErrorSize);
  if (radius <= 0 ||
      (2 * static_cast<int64_t>(radius) + 1) * (2 * static_cast<int64_t>(radius) + 1) >
          kMaxBoxArea) {
    return detail::Refuse(kTarvexErrorValue);
  }
  if (!detail::FlipPlanes(height, Plane(src_argb, src_stride_argb, rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // Running column sums: row 0 of the work buffer holds each column's sums over the box's
  // rows, row 1 their prefix along the row (the difference of the two integral rows the box
  // lies between, so every average sees the sums it would from the integral image), row 2 a
  // row of zero bytes for the rows with nothing to add or take away.
  auto column_row = ChooseRowKernel(detail::kBlurColumnSumsRowForms, width);
  auto average_row = ChooseRowKernel(detail::kBoxSumsToAverageRowForms, width);
  auto work_row = [&](int index) { return IntegralRow(dst_cumsum, dst_stride32_cumsum, index); };
  uint32_t* sums = reinterpret_cast<uint32_t*>(work_row(0));
  uint32_t* prefix = reinterpret_cast<uint32_t*>(work_row(1));
  const uint8_t* zeros = reinterpret_cast<const uint8_t*>(work_row(2));
  const size_t row_bytes = 4 * static_cast<size_t>(width);
  memset(sums, 0, 4 * row_bytes);
  memset(work_row(2), 0, row_bytes);
  // A destination that overlaps the source (a blur in place) overwrites rows the sums must
  // take away later: each source row is then copied when it is added, into a ring of 2 *
  // radius + 2 rows of 4 * width bytes packed four to a work row from row 3 on.
  const int ring = 2 * radius + 2;
  const bool copy_rows = ExtentsOverlap(src_argb, src_stride_argb, dst_argb, dst_stride_argb, rows,
                                        row_bytes);
  auto ring_slot = [&](int y) {
    const int slot = y % ring;
    return reinterpret_cast<uint8_t*>(work_row(3 + slot / 4)) + (slot % 4) * row_bytes;
  };
  auto added_row = [&](int y) {
    const uint8_t* source = src_argb + static_cast<ptrdiff_t>(y) * src_stride_argb;
    if (!copy_rows) return source;
    memcpy(ring_slot(y), source, row_bytes);
    return static_cast<const uint8_t*>(ring_slot(y));
  };
  auto taken_row = [&](int y) {
    return copy_rows ? static_cast<const uint8_t*>(ring_slot(y))
                     : src_argb + static_cast<ptrdiff_t>(y) * src_stride_argb;
  };

  // The box of output row y covers source rows top + 1 .. bottom: rows 1 .. radius for row 0
  // (source row 0 lies in no box).
  for (int y = 1; y <= radius && y < rows; ++y) {
    column_row(added_row(y), zeros, sums, prefix, width);
  }
  const int box = 2 * radius + 1;
  for (int y = 0; y < rows; ++y) {
    const int top = y - radius - 1 > 0 ? y - radius - 1 : 0;
    const int bottom = y + radius < rows - 1 ? y + radius : rows - 1;
    const int h = bottom - top;
    if (y > 0) {
      const bool adds = y + radius < rows, takes = top > 0;
      if (adds || takes) {
        column_row(adds ? added_row(y + radius) : zeros, takes ? taken_row(top) : zeros, sums,
                   prefix, width);
      }
    }
    for (int x = 0; x <= radius; ++x) {
      average_row(prefix, 4 * (x + radius), (x + radius) * h, dst_argb + 4 * x, 1);
    }
    const int middle = radius + 1;
    average_row(prefix + 4 * (middle - radius - 1), 4 * box, box * h,
                dst_argb + 4 * static_cast<ptrdiff_t>(middle), width - 2 * radius - 1);
    for (int x = width - radius; x < width; ++x) {
      const int left = x - radius - 1;
      const int columns = width - 1 - left;
      average_row(prefix + 4 * static_cast<ptrdiff_t>(left), 4 * columns, columns * h,
                  dst_argb + 4 * static_cast<ptrdiff_t>(x), 1);
    }
    dst_argb += dst_stride_argb;
  }
  return 0;
}

int ARGBSobel(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
              int dst_stride_argb, int width, int height) {
  return SobelWorker(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                     ChooseRowKernel(detail::kSobelFromLumaRowForms, width));
}

int ARGBSobelToPlane(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                     int dst_stride_y, int width, int height) {
  return SobelWorker(src_argb, src_stride_argb, dst_y, dst_stride_y, width, height,
                     ChooseRowKernel(detail::kSobelToPlaneFromLumaRowForms, width));
}

int ARGBSobelXY(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                int dst_stride_argb, int width, int height) {
  return SobelWorker(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                     ChooseRowKernel(detail::kSobelXYFromLumaRowForms, width));
}

int GaussPlane_F32(const float* src, int src_stride, float* dst, int dst_stride, int width,
                   int height) {
  if (!src || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // The padded scratch row must be addressable (a 32-bit size_t cannot hold every width).
  if ((static_cast<int64_t>(width) + 8) * 4 > static_cast<int64_t>(PTRDIFF_MAX) - 64) {
    return detail::Refuse(kTarvexErrorSize);
  }
  if (!detail::FlipPlanes(height, Plane(src, src_stride, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  AlignedBuffer scratch((static_cast<size_t>(width) + 8) * sizeof(float));
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  float* padded = scratch.get<float>();
  float* column = padded + 4;
  auto plane_row = ChooseRowKernel(detail::kGaussPlaneRowF32Forms, width);
  auto source_row = [&](int y) {
    y = y < 0 ? 0 : (y > height - 1 ? height - 1 : y);
    return src + static_cast<ptrdiff_t>(y) * src_stride;
  };
  for (int y = 0; y < height; ++y) {
    plane_row(source_row(y - 2), source_row(y - 1), source_row(y), source_row(y + 1),
              source_row(y + 2), column, dst, width);
    dst += dst_stride;
  }
  return 0;
}

}  // extern "C"
}  // namespace tarvex
