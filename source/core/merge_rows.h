// Internal: running a contiguous image as one long row.
#ifndef TARVEX_SOURCE_MERGE_ROWS_H_
#define TARVEX_SOURCE_MERGE_ROWS_H_

#include <limits.h>
#include <stdint.h>

namespace tarvex {
namespace detail {

// When every stride equals `row_size` (the packed row, in the strides' unit), the image is one
// row: width becomes width x height, height 1 and the strides 0, and the result is true. An
// image whose merged width would not fit an int keeps its rows.
template <typename... Strides>
inline bool MergeContiguousRows(int64_t row_size, int& width, int& height, Strides&... strides) {
  if (!((strides == row_size) && ...)) return false;
  const int64_t merged = static_cast<int64_t>(width) * height;
  if (merged > INT_MAX) return false;
  width = static_cast<int>(merged);
  height = 1;
  ((strides = 0), ...);
  return true;
}

// A plane's stride and the units (of that stride) one pixel takes in it, for images whose
// planes differ in pixel size (an ARGB source and its alpha plane).
template <typename Stride>
struct PixelStride {
  Stride& stride;
  int pixel_units;
};
template <typename Stride>
PixelStride<Stride> Packed(Stride& stride, int pixel_units) {
  return PixelStride<Stride>{stride, pixel_units};
}

// MergeContiguousRows for planes of different pixel sizes: when every stride equals width x its
// pixel size, width becomes width x height, height 1 and the strides 0.
template <typename... Strides>
inline bool MergeContiguousPlanes(int& width, int& height, PixelStride<Strides>... planes) {
  if (!((planes.stride == static_cast<int64_t>(width) * planes.pixel_units) && ...)) return false;
  const int64_t merged = static_cast<int64_t>(width) * height;
  if (merged > INT_MAX) return false;
  width = static_cast<int>(merged);
  height = 1;
  ((planes.stride = 0), ...);
  return true;
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_MERGE_ROWS_H_
