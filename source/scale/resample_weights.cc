// The weights of the polyphase resamplers. Positions are exact integers (quarters of a
// destination sample over the axis's sizes); only the kernel values are floating point, from
// additions, multiplications and divisions of doubles in a fixed order. This file is compiled
// without floating-point contraction, and 32-bit x86 builds use SSE arithmetic, so the
// integers come out the same on every processor and compiler.
#include "scale/resample_weights.h"

#include <math.h>
#include <stdint.h>

namespace tarvex {
namespace detail {
namespace {

constexpr double kPi = 3.14159265358979323846;

// floor(a / b) for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

double Cubic(double b, double c, double x) {
  const double ax = x < 0 ? -x : x;
  if (ax < 1) {
    return ((12 - 9 * b - 6 * c) * ax * ax * ax + (-18 + 12 * b + 6 * c) * ax * ax + (6 - 2 * b)) /
           6;
  }
  if (ax < 2) {
    return ((-b - 6 * c) * ax * ax * ax + (6 * b + 30 * c) * ax * ax + (-12 * b - 48 * c) * ax +
            (8 * b + 24 * c)) /
           6;
  }
  return 0;
}

double Lanczos(int lobes, double x) {
  const double ax = x < 0 ? -x : x;
  if (ax >= lobes) return 0;
  if (ax == 0) return 1;
  return lobes * ResampleSinPi(ax) * ResampleSinPi(ax / lobes) / (kPi * kPi * ax * ax);
}

double Spline16(double x) {
  const double ax = x < 0 ? -x : x;
  if (ax < 1) return ((ax - 9.0 / 5.0) * ax - 1.0 / 5.0) * ax + 1.0;
  if (ax < 2) {
    const double t = ax - 1;
    return ((-1.0 / 3.0 * t + 4.0 / 5.0) * t - 7.0 / 15.0) * t;
  }
  return 0;
}

double Spline36(double x) {
  const double ax = x < 0 ? -x : x;
  if (ax < 1) return ((13.0 / 11.0 * ax - 453.0 / 209.0) * ax - 3.0 / 209.0) * ax + 1.0;
  if (ax < 2) {
    const double t = ax - 1;
    return ((-6.0 / 11.0 * t + 270.0 / 209.0) * t - 156.0 / 209.0) * t;
  }
  if (ax < 3) {
    const double t = ax - 2;
    return ((1.0 / 11.0 * t - 45.0 / 209.0) * t + 26.0 / 209.0) * t;
  }
  return 0;
}

// Half the kernel's support in source pixels, unscaled.
int Radius(const ResampleKernel& kernel) {
  switch (kernel.filter) {
    case kResampleLanczos: return kernel.lobes;
    case kResampleSpline36: return 3;
    default: return 2;  // cubic, spline16
  }
}

// Quantises real weights (summing to 1) to integers summing to exactly `unit`: each rounded
// half up, then the difference given one unit at a time to the weight whose rounding lost
// (or, for a negative difference, gained) the most, the lowest tap first among equals. False
// when the magnitudes would sum to more than twice the unit (the passes' range).
template <typename Weight>
bool Quantise(const double* real, int taps, int32_t unit, Weight* out) {
  double residue[kMaxResampleTaps];
  int64_t sum = 0;
  for (int t = 0; t < taps; ++t) {
    const double scaled = real[t] * unit;
    if (!(scaled > -2.0 * unit && scaled < 2.0 * unit)) return false;
    const double q = floor(scaled + 0.5);
    out[t] = static_cast<Weight>(q);
    residue[t] = scaled - q;
    sum += out[t];
  }
  for (int64_t left = unit - sum; left != 0;) {
    // Only weights inside the support take a share: a tap outside it stays 0.
    int pick = 0;
    while (real[pick] == 0) ++pick;
    for (int t = pick + 1; t < taps; ++t) {
      if (real[t] == 0) continue;
      if (left > 0 ? residue[t] > residue[pick] : residue[t] < residue[pick]) pick = t;
    }
    const int step = left > 0 ? 1 : -1;
    out[pick] = static_cast<Weight>(out[pick] + step);
    residue[pick] -= step;
    left -= step;
  }
  int64_t total = 0;
  for (int t = 0; t < taps; ++t) total += out[t] < 0 ? -static_cast<int64_t>(out[t]) : out[t];
  return total <= 2 * static_cast<int64_t>(unit);
}

// The centre of destination sample j in units of 1 / (4 ratio_dst) source samples.
int64_t Centre(const ResampleAxis& axis, int j) {
  return (4 * static_cast<int64_t>(j) + axis.quarters) * axis.ratio_src -
         static_cast<int64_t>(axis.quarters) * axis.ratio_dst;
}

// The first source sample of destination sample j's window: the first whose pixel overlaps the
// footprint (area), or the first strictly inside the kernel's support.
int64_t WindowStart(const ResampleKernel& kernel, const ResampleAxis& axis, int j) {
  const int64_t s = axis.ratio_src, d = axis.ratio_dst, n = Centre(axis, j);
  if (kernel.filter == kResampleArea) return FloorDiv(n - 2 * s - 2 * d, 4 * d) + 1;
  const int64_t m = s > d ? s : d;
  return FloorDiv(n - 4 * Radius(kernel) * m, 4 * d) + 1;
}

// How many destination samples the phases take to repeat, and the source samples the windows
// have moved by then: the centre of j + period is that of j plus 4 * period * s = 4 * d * shift.
int64_t Period(const ResampleAxis& axis, int64_t* shift) {
  int64_t g = axis.ratio_src, r = axis.ratio_dst;
  while (r != 0) {
    const int64_t t = g % r;
    g = r;
    r = t;
  }
  *shift = axis.ratio_src / g;
  return axis.ratio_dst / g;
}

}  // namespace

void ResampleWindowStarts(const ResampleKernel& kernel, const ResampleAxis& axis, int32_t* first,
                          int32_t* last) {
  *first = static_cast<int32_t>(WindowStart(kernel, axis, 0));
  *last = static_cast<int32_t>(WindowStart(kernel, axis, axis.dst_count - 1));
}

double ResampleSinPi(double x) {
  const double k = floor(x + 0.5);
  const double f = x - k;  // exact: |f| <= 1/2
  const double y = kPi * f;
  const double y2 = y * y;
  // sin y = y (1 - y^2/(2*3) (1 - y^2/(4*5) (1 - ...))): 12 terms are exact to the last bit
  // for |y| <= pi/2.
  double s = 1;
  for (int n = 24; n >= 2; n -= 2) s = 1 - y2 / (n * (n + 1)) * s;
  const double v = y * s;
  return (static_cast<int64_t>(k) & 1) ? -v : v;
}

double ResampleKernelValue(const ResampleKernel& kernel, double x) {
  switch (kernel.filter) {
    case kResampleLanczos: return Lanczos(kernel.lobes, x);
    case kResampleSpline16: return Spline16(x);
    case kResampleSpline36: return Spline36(x);
    case kResampleArea: return (x > -0.5 && x < 0.5) ? 1 : (x == 0.5 || x == -0.5) ? 0.5 : 0;
    default: return Cubic(kernel.b, kernel.c, x);
  }
}

bool MakeResampleKernel(int filter, const ResampleParams* params, ResampleKernel* kernel) {
  ResampleKernel k{kResampleBicubic, 0.0, 0.5, 3};
  switch (filter) {
    case kResampleBicubic:
      if (params) {
        // The comparisons fail for NaN as well.
        if (!(params->b >= -1 && params->b <= 2 && params->c >= -1 && params->c <= 2)) return false;
        k.b = params->b;
        k.c = params->c;
      }
      break;
    case kResampleCatmullRom: break;
    case kResampleMitchell:
      k.b = 1.0 / 3.0;
      k.c = 1.0 / 3.0;
      break;
    case kResampleLanczos:
      if (params) {
        if (params->lobes < 2 || params->lobes > 4) return false;
        k.lobes = params->lobes;
      }
      break;
    case kResampleSpline16:
    case kResampleSpline36:
    case kResampleArea: break;
    default: return false;
  }
  k.filter = filter == kResampleCatmullRom || filter == kResampleMitchell
                 ? kResampleBicubic
                 : static_cast<ResampleFilter>(filter);
  *kernel = k;
  return true;
}

int ResampleTaps(const ResampleKernel& kernel, const ResampleAxis& axis, int multiple) {
  const int64_t s = axis.ratio_src, d = axis.ratio_dst;
  const int64_t m = s > d ? s : d;
  // A bound first (every window fits in it), so a ratio far past the limit is refused at once.
  const int64_t bound = kernel.filter == kResampleArea ? (s + d - 1) / d + 1
                                                       : (2 * Radius(kernel) * m + d - 1) / d;
  if (bound > kMaxResampleTaps + multiple) return 0;
  // Then the widest window of any phase: from its first sample to the last inside the support
  // (the footprint for area).
  int64_t shift;
  const int64_t phases = Period(axis, &shift);
  int64_t taps = 1;
  for (int j = 0; j < axis.dst_count && j < phases; ++j) {
    const int64_t n = Centre(axis, j);
    const int64_t end = kernel.filter == kResampleArea ? n + 2 * s + 2 * d
                                                       : n + 4 * Radius(kernel) * m;
    const int64_t last = -FloorDiv(-end, 4 * d) - 1;  // the last i with 4 d i < end
    const int64_t count = last - WindowStart(kernel, axis, j) + 1;
    if (count > taps) taps = count;
  }
  taps = (taps + multiple - 1) / multiple * multiple;
  return taps > kMaxResampleTaps ? 0 : static_cast<int>(taps);
}

namespace {

template <typename Weight>
bool BuildAxis(const ResampleKernel& kernel, const ResampleAxis& axis, int taps, int32_t unit,
               int32_t* starts, Weight* weights) {
  const int64_t s = axis.ratio_src, d = axis.ratio_dst;
  const int64_t m = s > d ? s : d;
  const bool area = kernel.filter == kResampleArea;
  double real[kMaxResampleTaps];
  // The phases repeat: destination sample j + period is sample j moved by `shift` whole source
  // samples, so its weights are the same numbers and are copied.
  int64_t shift;
  const int64_t period = Period(axis, &shift);
  for (int j = 0; j < axis.dst_count; ++j) {
    if (j >= period) {
      const int64_t from = j - period;
      for (int t = 0; t < taps; ++t) weights[j * static_cast<int64_t>(taps) + t] = weights[from * taps + t];
      starts[j] = static_cast<int32_t>(starts[from] + shift);
      continue;
    }
    const int64_t n = Centre(axis, j);
    const int64_t start = WindowStart(kernel, axis, j);
    double sum = 0;
    for (int t = 0; t < taps; ++t) {
      const int64_t at = 4 * d * (start + t);
      double v;
      if (area) {
        // The overlap of the source sample [at - 2d, at + 2d] with the footprint [n - 2s, n + 2s].
        const int64_t lo = at - 2 * d > n - 2 * s ? at - 2 * d : n - 2 * s;
        const int64_t hi = at + 2 * d < n + 2 * s ? at + 2 * d : n + 2 * s;
        v = hi > lo ? static_cast<double>(hi - lo) / static_cast<double>(4 * s) : 0.0;
      } else {
        v = ResampleKernelValue(kernel, static_cast<double>(at - n) / static_cast<double>(4 * m));
      }
      real[t] = v;
      sum += v;
    }
    if (!(sum > 0.25)) return false;
    for (int t = 0; t < taps; ++t) real[t] /= sum;
    if (!Quantise(real, taps, unit, weights + static_cast<int64_t>(j) * taps)) return false;
    starts[j] = static_cast<int32_t>(start);
  }
  return true;
}

}  // namespace

bool BuildResampleAxis(const ResampleKernel& kernel, const ResampleAxis& axis, int taps,
                       int32_t* starts, int16_t* weights) {
  return BuildAxis(kernel, axis, taps, kResampleUnit, starts, weights);
}

bool BuildResampleAxis(const ResampleKernel& kernel, const ResampleAxis& axis, int taps,
                       int32_t* starts, int32_t* weights) {
  return BuildAxis(kernel, axis, taps, kResampleUnit16, starts, weights);
}

}  // namespace detail
}  // namespace tarvex
