// Internal: the interior of a reference 2x row with fixed 3:1 weights, for planes (one channel)
// and interleaved UV (two channels, each scaled on its own). Output pair k of each channel
// blends source pixels k and k + 1; `dst_width` counts output pixels.
#ifndef TARVEX_SOURCE_ROW_COMMON_UP2_INNER_H_
#define TARVEX_SOURCE_ROW_COMMON_UP2_INNER_H_

#include <stddef.h>

namespace tarvex {
namespace detail {

template <int Channels, typename T>
void Up2LinearInner(const T* src, T* dst, int dst_width) {
  for (int k = 0; k < dst_width / 2; ++k) {
    for (int c = 0; c < Channels; ++c) {
      const int a = src[Channels * k + c], b = src[Channels * (k + 1) + c];
      dst[2 * Channels * k + c] = static_cast<T>((3 * a + b + 2) >> 2);
      dst[2 * Channels * k + Channels + c] = static_cast<T>((a + 3 * b + 2) >> 2);
    }
  }
}

// Weights 9:3:3:1 toward the nearest source sample of each output; the lower output row is the
// upper one with the source rows exchanged.
template <int Channels, typename T>
void Up2BilinearInner(const T* src, ptrdiff_t src_stride, T* dst, ptrdiff_t dst_stride,
                      int dst_width) {
  const T* s = src;
  const T* t = src + src_stride;
  T* d = dst;
  T* e = dst + dst_stride;
  for (int k = 0; k < dst_width / 2; ++k) {
    for (int c = 0; c < Channels; ++c) {
      const int i0 = Channels * k + c, i1 = Channels * (k + 1) + c;
      const int s0 = s[i0], s1 = s[i1], t0 = t[i0], t1 = t[i1];
      d[2 * Channels * k + c] = static_cast<T>((9 * s0 + 3 * s1 + 3 * t0 + t1 + 8) >> 4);
      d[2 * Channels * k + Channels + c] =
          static_cast<T>((3 * s0 + 9 * s1 + t0 + 3 * t1 + 8) >> 4);
      e[2 * Channels * k + c] = static_cast<T>((9 * t0 + 3 * t1 + 3 * s0 + s1 + 8) >> 4);
      e[2 * Channels * k + Channels + c] =
          static_cast<T>((3 * t0 + 9 * t1 + s0 + 3 * s1 + 8) >> 4);
    }
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_ROW_COMMON_UP2_INNER_H_
