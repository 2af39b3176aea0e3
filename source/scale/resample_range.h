// Internal: row-range forms of the resamplers, for callers that resample one image in bands of
// destination rows (the frame layer's threads). Each takes the arguments of its entry point, the
// destination planes at their first rows, and computes only destination rows [row_begin,
// row_end) from the whole image's geometry, so the bands of one image together give the bytes
// of one whole call. They refuse (-1, nothing written, the reason recorded) what the entry
// point refuses, and a range outside 0 .. dst_height; a subsampled layout's range begins on an
// even row, so that its chroma rows [row_begin / 2, (row_end + 1) / 2) are no other band's.
#ifndef TARVEX_SOURCE_SCALE_RESAMPLE_RANGE_H_
#define TARVEX_SOURCE_SCALE_RESAMPLE_RANGE_H_

#include <stdint.h>

#include "tarvex/resample.h"

namespace tarvex {
namespace detail {

int ResamplePlaneRowRange(const uint8_t* src, int src_stride, int src_width, int src_height,
                          uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                          ResampleFilter filter, const ResampleParams* params, int row_begin,
                          int row_end);
int ResamplePlaneRowRange_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                             uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                             int depth, ResampleFilter filter, const ResampleParams* params,
                             int row_begin, int row_end);
int ARGBResampleRowRange(const uint8_t* src_argb, int src_stride_argb, int src_width,
                         int src_height, uint8_t* dst_argb, int dst_stride_argb, int dst_width,
                         int dst_height, ResampleFilter filter, const ResampleParams* params,
                         int row_begin, int row_end);
// I420Resample (subsampled) or I444Resample; rows are luma rows.
int YuvResampleRowRange(bool subsampled, const uint8_t* src_y, int src_stride_y,
                        const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                        int src_stride_v, int src_width, int src_height, uint8_t* dst_y,
                        int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                        int dst_stride_v, int dst_width, int dst_height, ResampleFilter filter,
                        const ResampleParams* params, int row_begin, int row_end);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_RESAMPLE_RANGE_H_
