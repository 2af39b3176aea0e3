// Internal: the reference fixed-ratio row shrinkers (2:1, 4:1, 3/4, 3/8) and the box row
// accumulator, written once for 8-bit and 16-bit samples. Sums are 32-bit unsigned: nine
// samples of 65535 times 7281 (and six times 10922) still fit.
#ifndef TARVEX_SOURCE_ROW_COMMON_SCALE_DOWN_ROWS_H_
#define TARVEX_SOURCE_ROW_COMMON_SCALE_DOWN_ROWS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/tarvex_assert.h"

namespace tarvex {
namespace detail {

// Keeps the odd column of each pair, so 2 * dst_width source samples must be readable.
template <typename T>
void RowDown2(const T* src_ptr, T* dst, int dst_width) {
  for (int x = 0; x < dst_width; ++x) dst[x] = src_ptr[2 * x + 1];
}

template <typename T>
void RowDown2Linear(const T* src_ptr, T* dst, int dst_width) {
  for (int x = 0; x < dst_width; ++x) {
    const uint32_t sum = static_cast<uint32_t>(src_ptr[2 * x]) + src_ptr[2 * x + 1];
    // The + 1 rounds halves up: samples 1 and 2 sum to 3 and give 2.
    dst[x] = static_cast<T>((sum + 1) >> 1);
  }
}

template <typename T>
void RowDown2Box(const T* src_ptr, ptrdiff_t src_stride, T* dst, int dst_width) {
  const T* t = src_ptr + src_stride;
  for (int x = 0; x < dst_width; ++x) {
    const uint32_t sum = static_cast<uint32_t>(src_ptr[2 * x]) + src_ptr[2 * x + 1] + t[2 * x] +
                         t[2 * x + 1];
    // Adding half the divisor rounds to nearest: 1, 2, 2, 2 sum to 7 and give 9 >> 2 = 2.
    dst[x] = static_cast<T>((sum + 2) >> 2);
  }
}

template <typename T>
void RowDown4(const T* src_ptr, T* dst, int dst_width) {
  for (int x = 0; x < dst_width; ++x) dst[x] = src_ptr[4 * x + 2];
}

template <typename T>
void RowDown4Box(const T* src_ptr, ptrdiff_t src_stride, T* dst, int dst_width) {
  for (int x = 0; x < dst_width; ++x) {
    // Starts at 8, half of the 16 samples averaged, so that the final shift by 4 rounds to
    // nearest.
    uint32_t sum = 8;
    for (int r = 0; r < 4; ++r) {
      const T* s = src_ptr + r * src_stride + 4 * x;
      sum += static_cast<uint32_t>(s[0]) + s[1] + s[2] + s[3];
    }
    dst[x] = static_cast<T>(sum >> 4);
  }
}

template <typename T>
void RowDown34(const T* src_ptr, T* dst, int dst_width) {
  // Each pass writes three outputs and consumes four inputs; a width that is not a multiple of 3
  // would run past the end of dst.
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 3, src_ptr += 4) {
    dst[x] = src_ptr[0];
    dst[x + 1] = src_ptr[1];
    dst[x + 2] = src_ptr[3];
  }
}

// 4 -> 3 horizontal filter of one row.
template <typename T>
void Filter34(const T* s, uint32_t* h) {
  // Weights 3:1, 1:1 and 1:3 over neighbouring columns: 10, 20, 30, 40 become 13, 25, 38.
  h[0] = (3u * s[0] + s[1] + 2) >> 2;
  h[1] = (static_cast<uint32_t>(s[1]) + s[2] + 1) >> 1;
  h[2] = (s[2] + 3u * s[3] + 2) >> 2;
}

// Filtered rows weighted Upper:(4 - Upper) toward the row at the pointer; Upper 2 is the 1:1
// mean (h + h' + 1) >> 1.
template <uint32_t Upper, typename T>
void RowDown34Box(const T* src_ptr, ptrdiff_t src_stride, T* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  const T* t = src_ptr + src_stride;
  for (int x = 0; x < dst_width; x += 3, src_ptr += 4, t += 4) {
    uint32_t hs[3], ht[3];
    Filter34(src_ptr, hs);
    Filter34(t, ht);
    for (int k = 0; k < 3; ++k) {
      // The inputs were already rounded by Filter34, so folding both passes into one sum could
      // change output bytes. With Upper 3, 13 over 25 gives (39 + 25 + 2) >> 2 = 16.
      dst[x + k] = static_cast<T>((Upper * hs[k] + (4 - Upper) * ht[k] + 2) >> 2);
    }
  }
}

template <typename T>
void RowDown38(const T* src_ptr, T* dst, int dst_width) {
  // Zero width is accepted here, unlike in the box variants, and writes nothing.
  TARVEX_ASSERT(dst_width % 3 == 0);
  for (int x = 0; x < dst_width; x += 3, src_ptr += 8) {
    dst[x] = src_ptr[0];
    dst[x + 1] = src_ptr[3];
    dst[x + 2] = src_ptr[6];
  }
}

// 3 x 3, 3 x 3 and 2 x 3 blocks of three rows; 7281 = 65536 / 9 and 10922 = 65536 / 6,
// truncated.
template <typename T>
void RowDown38_3_Box(const T* src_ptr, ptrdiff_t src_stride, T* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 3, src_ptr += 8) {
    // Column sums over the three rows; the outputs then combine columns 0-2, 3-5 and 6-7.
    uint32_t c[8];
    for (int k = 0; k < 8; ++k) {
      c[k] = static_cast<uint32_t>(src_ptr[k]) + src_ptr[src_stride + k] +
             src_ptr[2 * src_stride + k];
    }
    // No rounding term, and the reciprocal is itself truncated, so results lean low: nine samples
    // of 255 sum to 2295 and yield 254, not 255. An exact division would not match this output.
    dst[x] = static_cast<T>(((c[0] + c[1] + c[2]) * 7281u) >> 16);
    dst[x + 1] = static_cast<T>(((c[3] + c[4] + c[5]) * 7281u) >> 16);
    dst[x + 2] = static_cast<T>(((c[6] + c[7]) * 10922u) >> 16);
  }
}

template <typename T>
void RowDown38_2_Box(const T* src_ptr, ptrdiff_t src_stride, T* dst, int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 3, src_ptr += 8) {
    uint32_t c[8];
    for (int k = 0; k < 8; ++k) c[k] = static_cast<uint32_t>(src_ptr[k]) + src_ptr[src_stride + k];
    dst[x] = static_cast<T>(((c[0] + c[1] + c[2]) * 10922u) >> 16);
    dst[x + 1] = static_cast<T>(((c[3] + c[4] + c[5]) * 10922u) >> 16);
    // The last block is 2 x 2, so a shift divides exactly by four but drops the remainder: a sum
    // of 7 gives 1, where RowDown2Box would give 2.
    dst[x + 2] = static_cast<T>((c[6] + c[7]) >> 2);
  }
}

// Adds a row into the accumulator, which wraps at its own width.
template <typename T, typename Sum>
void AddRow(const T* src_ptr, Sum* dst_ptr, int src_width) {
  TARVEX_ASSERT(src_width > 0);
  // The cast back to Sum makes the wrap explicit, since the addition itself may be done in a wider
  // type.
  for (int x = 0; x < src_width; ++x) dst_ptr[x] = static_cast<Sum>(dst_ptr[x] + src_ptr[x]);
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_ROW_COMMON_SCALE_DOWN_ROWS_H_
