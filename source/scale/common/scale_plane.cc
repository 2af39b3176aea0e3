// Reference kernels of the plane scalers: the vertical blend of two rows and the column passes
// (two-tap filter and point sampling) over one row, for 8-bit and 16-bit samples.
#include <string.h>

#include "core/image.h"
#include "tarvex/row_kernels.h"

namespace tarvex {
namespace {

// Two-tap filter between src[k] and src[k + 1]. At fraction 0 the right neighbour does not
// count, and is not read: a walk may end (or, mirrored, start) exactly on the last sample.
inline uint8_t FilterPair(const uint8_t* src, ptrdiff_t k, int f) {
  const int a = src[k];
  const int b = f ? src[k + 1] : a;
  return static_cast<uint8_t>(a + (((b - a) * f + 64) >> 7));
}

inline uint16_t FilterPair16(const uint16_t* src, ptrdiff_t k, int f) {
  const int64_t a = src[k];
  const int64_t b = f ? src[k + 1] : a;
  return static_cast<uint16_t>(a + (((b - a) * f + detail::kFixedHalf) >> 16));
}

// Blend of row s with row t: `weight` 256ths of t (1 … 255), the 8-bit reference rounding.
template <typename T, int Round>
void BlendRows(T* dst, const T* s, const T* t, int width, int weight) {
  if (weight == 128) {
    for (int i = 0; i < width; ++i) dst[i] = static_cast<T>((s[i] + t[i] + 1) >> 1);
    return;
  }
  const int keep = 256 - weight;
  for (int i = 0; i < width; ++i) {
    dst[i] = static_cast<T>((s[i] * keep + t[i] * weight + Round) >> 8);
  }
}

}  // namespace

extern "C" {

void InterpolateRow_C(uint8_t* dst_ptr, const uint8_t* src_ptr, ptrdiff_t src_stride, int width,
                      int source_y_fraction) {
  if (width <= 0) return;
  if (source_y_fraction == 0) {
    memcpy(dst_ptr, src_ptr, static_cast<size_t>(width));
    return;
  }
  BlendRows<uint8_t, 128>(dst_ptr, src_ptr, src_ptr + src_stride, width, source_y_fraction);
}

void InterpolateRow_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, ptrdiff_t src_stride,
                         int width, int source_y_fraction) {
  if (width <= 0) return;
  if (source_y_fraction == 0) {
    memcpy(dst_ptr, src_ptr, static_cast<size_t>(width) * 2);
    return;
  }
  BlendRows<uint16_t, 0>(dst_ptr, src_ptr, src_ptr + src_stride, width, source_y_fraction);
}

// The 32-bit forms wrap like the hardware would once the walk has passed its last column.
void ScaleFilterCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  for (int i = 0; i < dst_width; ++i, p += static_cast<uint32_t>(dx)) {
    const int pos = static_cast<int32_t>(p);
    dst_ptr[i] = FilterPair(src_ptr, pos >> 16, (pos >> 9) & 127);
  }
}

void ScaleFilterCols64_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                         int dx) {
  int64_t pos = x;
  for (int i = 0; i < dst_width; ++i, pos += dx) {
    dst_ptr[i] = FilterPair(src_ptr, static_cast<ptrdiff_t>(pos >> 16),
                            static_cast<int>((pos >> 9) & 127));
  }
}

void ScaleCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  for (int i = 0; i < dst_width; ++i, p += static_cast<uint32_t>(dx)) {
    dst_ptr[i] = src_ptr[static_cast<int32_t>(p) >> 16];
  }
}

void ScaleColsUp2_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx) {
  (void)x;
  (void)dx;
  int i = 0;
  for (; i + 1 < dst_width; i += 2) dst_ptr[i] = dst_ptr[i + 1] = src_ptr[i / 2];
  if (i < dst_width) dst_ptr[i] = src_ptr[(dst_width - 1) / 2];
}

void ScaleFilterCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                          int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  for (int i = 0; i < dst_width; ++i, p += static_cast<uint32_t>(dx)) {
    const int pos = static_cast<int32_t>(p);
    dst_ptr[i] = FilterPair16(src_ptr, pos >> 16, pos & detail::kFixedFractionMask);
  }
}

void ScaleFilterCols64_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                            int dx) {
  int64_t pos = x;
  for (int i = 0; i < dst_width; ++i, pos += dx) {
    dst_ptr[i] = FilterPair16(src_ptr, static_cast<ptrdiff_t>(pos >> 16),
                              static_cast<int>(pos & detail::kFixedFractionMask));
  }
}

void ScaleCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x, int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  for (int i = 0; i < dst_width; ++i, p += static_cast<uint32_t>(dx)) {
    dst_ptr[i] = src_ptr[static_cast<int32_t>(p) >> 16];
  }
}

void ScaleColsUp2_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                       int dx) {
  (void)x;
  (void)dx;
  int i = 0;
  for (; i + 1 < dst_width; i += 2) dst_ptr[i] = dst_ptr[i + 1] = src_ptr[i / 2];
  if (i < dst_width) dst_ptr[i] = src_ptr[(dst_width - 1) / 2];
}

}  // extern "C"
}  // namespace tarvex
