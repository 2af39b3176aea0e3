// Internal: the weights of the polyphase resamplers, one table per axis, computed by the
// library's own arithmetic (basic IEEE double operations only, compiled without contraction:
// no library sin or exp), so every processor and compiler gets the same integers.
#ifndef TARVEX_SOURCE_SCALE_RESAMPLE_WEIGHTS_H_
#define TARVEX_SOURCE_SCALE_RESAMPLE_WEIGHTS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/resample.h"

namespace tarvex {
namespace detail {

// The weights of one destination pixel sum to this: 8-bit samples take 16-bit weights,
// 16-bit samples 32-bit ones with eight more bits (their sums are 64-bit).
constexpr int kResampleUnit = 1 << 14;
constexpr int kResampleUnit16 = 1 << 22;
// The widest window, in source pixels, of any axis (a wider one is refused: the weights of a
// kernel spread that far would lose their precision).
constexpr int kMaxResampleTaps = 256;

// A filter with its parameters checked.
struct ResampleKernel {
  ResampleFilter filter;
  double b, c;  // cubic
  int lobes;    // Lanczos
};

// The kernel for a filter value and its optional parameters; false for a filter outside the
// enumeration or a parameter out of range.
bool MakeResampleKernel(int filter, const ResampleParams* params, ResampleKernel* kernel);

// The kernel's value at x (source pixels, unscaled; area: the unit box).
double ResampleKernelValue(const ResampleKernel& kernel, double x);
// sin(pi * x) from basic operations only.
double ResampleSinPi(double x);

// Where the destination samples of one axis sit. Destination sample j is centred on source
// position ((4j + quarters) * ratio_src - quarters * ratio_dst) / (4 * ratio_dst): quarters = 2
// for samples centred on their pixels ((j + 1/2) * ratio - 1/2), 1 for chroma sited on the even
// luma samples of a 2:1 subsampled axis ((j + 1/4) * ratio - 1/4). ratio_src : ratio_dst is the
// axis's scale (the luma sizes for chroma); src_count and dst_count are the samples of this
// plane.
struct ResampleAxis {
  int src_count;
  int dst_count;
  int ratio_src;
  int ratio_dst;
  int quarters;
};

// Taps a destination sample of the axis takes, rounded up to a multiple of `multiple`; 0 when
// the window would be wider than kMaxResampleTaps.
int ResampleTaps(const ResampleKernel& kernel, const ResampleAxis& axis, int multiple);

// The starts of the first and the last window of the axis (the windows move monotonically).
void ResampleWindowStarts(const ResampleKernel& kernel, const ResampleAxis& axis, int32_t* first,
                          int32_t* last);

// Fills starts[dst_count] (the first source sample of each window, which may lie before 0 or
// reach past src_count: the caller repeats the edge samples) and weights[dst_count * taps],
// in units of kResampleUnit (16-bit weights) or kResampleUnit16 (32-bit ones).
// Returns false when the weights cannot be had within the passes' range (a sum near zero, or
// magnitudes over twice the unit: only extreme cubic parameters).
bool BuildResampleAxis(const ResampleKernel& kernel, const ResampleAxis& axis, int taps,
                       int32_t* starts, int16_t* weights);
bool BuildResampleAxis(const ResampleKernel& kernel, const ResampleAxis& axis, int taps,
                       int32_t* starts, int32_t* weights);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_RESAMPLE_WEIGHTS_H_
