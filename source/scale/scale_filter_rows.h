// Internal: the row loops of the general-ratio filtered scale of interleaved byte pixels,
// shared by the ARGB and UV scalers (the callers choose the kernels and own the scratch rows).
// A filtered scale is separable: a vertical blend of two rows and a two-tap column pass.
#ifndef TARVEX_SOURCE_SCALE_FILTER_ROWS_H_
#define TARVEX_SOURCE_SCALE_FILTER_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <utility>

#include "core/image.h"

namespace tarvex {
namespace detail {

using FilterColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);
using BlendRowsFn = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);

struct FilterRows {
  const uint8_t* src;  // source row 0 as the column pass indexes it
  ptrdiff_t src_stride;
  int last_row;  // the last source row a position may reach
  uint8_t* dst;
  ptrdiff_t dst_stride;
  int width, height;  // output pixels a row, output rows
  int x, dx, y, dy;
  FilterColsFn cols;
  BlendRowsFn interpolate;
};

// Rows at least one source row apart: each output row blends two fresh source rows of
// `blend_bytes` into `blended`, then the column pass writes it. Without `blended` (linear mode)
// the column pass reads the source row itself.
inline void FilterDownRows(const FilterRows& f, int blend_bytes, uint8_t* blended) {
  const int64_t y_limit = static_cast<int64_t>(f.last_row) * kFixedOne;
  int64_t y = std::min<int64_t>(f.y, y_limit);
  uint8_t* dst = f.dst;
  for (int j = 0; j < f.height; ++j) {
    const uint8_t* s = f.src + static_cast<ptrdiff_t>(y >> 16) * f.src_stride;
    if (blended) {
      f.interpolate(blended, s, f.src_stride, blend_bytes, static_cast<int>((y >> 8) & 255));
      s = blended;
    }
    f.cols(dst, s, f.width, f.x, f.dx);
    dst += f.dst_stride;
    y = std::min(y + f.dy, y_limit);
  }
}

// Rows closer than one source row: keep two column-filtered source rows of `row_bytes` in
// `upper` and `lower` and blend between them, filtering a new source row only when the
// position crosses into it. Linear mode copies the upper row.
inline void FilterUpRows(const FilterRows& f, int row_bytes, uint8_t* upper, uint8_t* lower,
                         bool linear) {
  const int64_t y_limit = static_cast<int64_t>(f.last_row) * kFixedOne;
  auto source_row = [&f](int index) {
    return f.src + static_cast<ptrdiff_t>(index) * f.src_stride;
  };
  int64_t y = std::min<int64_t>(f.y, y_limit);
  int last_y = static_cast<int>(y >> 16);
  int fetched = std::min(last_y + 1, f.last_row);
  f.cols(upper, source_row(last_y), f.width, f.x, f.dx);
  f.cols(lower, source_row(fetched), f.width, f.x, f.dx);
  uint8_t* dst = f.dst;
  for (int j = 0; j < f.height; ++j) {
    if ((y >> 16) != last_y) {
      if (y > y_limit) y = y_limit;
      if ((y >> 16) != last_y) {
        // The older row of the pair takes the next source row below the newer one.
        fetched = std::min(fetched + 1, f.last_row);
        f.cols(upper, source_row(fetched), f.width, f.x, f.dx);
        std::swap(upper, lower);
        last_y = static_cast<int>(y >> 16);
      }
    }
    if (linear) {
      f.interpolate(dst, upper, 0, row_bytes, 0);
    } else {
      f.interpolate(dst, upper, lower - upper, row_bytes, static_cast<int>((y >> 8) & 255));
    }
    dst += f.dst_stride;
    y += f.dy;
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_FILTER_ROWS_H_
