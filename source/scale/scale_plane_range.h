// Internal: row-range forms of the plane scalers, for callers that scale one image in bands of
// destination rows (the frame layer's threads). Each computes its rows from the whole image's
// geometry, so the bands of one image together give the bytes of one whole call.
#ifndef TARVEX_SOURCE_SCALE_PLANE_RANGE_H_
#define TARVEX_SOURCE_SCALE_PLANE_RANGE_H_

#include <stdint.h>

#include "tarvex/scale.h"

namespace tarvex {
namespace detail {

// True when ScalePlane and ScalePlane_16 scale a src_width x src_height plane (both positive) to
// dst_width x dst_height under `filtering` with a strategy that has a row-range form: the
// general bilinear reduction or enlargement.
bool PlaneScaleHasRowRange(int src_width, int src_height, int dst_width, int dst_height,
                           FilterMode filtering);

// Destination rows [row_begin, row_end) of ScalePlane / ScalePlane_16 of the whole plane (`src`
// and `dst` point at the planes' first rows, strides in samples) where PlaneScaleHasRowRange
// holds; -1 otherwise, and -1, nothing written, when the scratch rows cannot be allocated.
int ScalePlaneRowRange(int src_width, int src_height, int dst_width, int dst_height,
                       int src_stride, int dst_stride, const uint8_t* src, uint8_t* dst,
                       FilterMode filtering, int row_begin, int row_end);
int ScalePlaneRowRange_16(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint16_t* src, uint16_t* dst,
                          FilterMode filtering, int row_begin, int row_end);

// The strategies' own row-range forms, under an already reduced mode.
int ScalePlaneBilinearDownRange(int src_width, int src_height, int dst_width, int dst_height,
                                int src_stride, int dst_stride, const uint8_t* src,
                                uint8_t* dst, FilterMode filtering, int row_begin, int row_end);
int ScalePlaneBilinearDownRange_16(int src_width, int src_height, int dst_width, int dst_height,
                                   int src_stride, int dst_stride, const uint16_t* src,
                                   uint16_t* dst, FilterMode filtering, int row_begin,
                                   int row_end);
int ScalePlaneBilinearUpRange(int src_width, int src_height, int dst_width, int dst_height,
                              int src_stride, int dst_stride, const uint8_t* src, uint8_t* dst,
                              FilterMode filtering, int row_begin, int row_end);
int ScalePlaneBilinearUpRange_16(int src_width, int src_height, int dst_width, int dst_height,
                                 int src_stride, int dst_stride, const uint16_t* src,
                                 uint16_t* dst, FilterMode filtering, int row_begin,
                                 int row_end);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_PLANE_RANGE_H_
