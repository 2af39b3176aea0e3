// Internal: a Sobel row straight from three luma rows, built from separate Sobel X, Sobel Y and
// final row kernels through small stack rows, so the composed row gives those kernels' bytes.
#ifndef TARVEX_SOURCE_PLANAR_SOBEL_FROM_LUMA_H_
#define TARVEX_SOURCE_PLANAR_SOBEL_FROM_LUMA_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/rows/filters_rows.h"

namespace tarvex {
namespace detail {

// Luma rows are addressed at element -1 (as the Sobel X and Y kernels take them) and hold
// elements -1 .. width. `XRow` and `YRow` run whole groups of `XYStep` columns, the reference
// kernels the rest; `Final` takes any count.
template <void (*XRow)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int),
          void (*YRow)(const uint8_t*, const uint8_t*, uint8_t*, int),
          void (*Final)(const uint8_t*, const uint8_t*, uint8_t*, int), int XYStep,
          int OutBytes>
void ComposedSobelFromLuma(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                           uint8_t* dst, int width) {
  constexpr int kChunk = 64;
  static_assert(kChunk % XYStep == 0, "whole groups in a chunk");
  alignas(16) uint8_t sobelx[kChunk], sobely[kChunk];
  for (int x = 0; x < width; x += kChunk) {
    const int n = width - x < kChunk ? width - x : kChunk;
    const int whole = n / XYStep * XYStep;
    if (whole > 0) {
      XRow(luma0 + x, luma1 + x, luma2 + x, sobelx, whole);
      YRow(luma0 + x, luma2 + x, sobely, whole);
    }
    if (whole < n) {
      SobelXRow_C(luma0 + x + whole, luma1 + x + whole, luma2 + x + whole, sobelx + whole,
                  n - whole);
      SobelYRow_C(luma0 + x + whole, luma2 + x + whole, sobely + whole, n - whole);
    }
    Final(sobelx, sobely, dst + static_cast<ptrdiff_t>(x) * OutBytes, n);
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_SOBEL_FROM_LUMA_H_
