// Plane enlargement by two with fixed 3:1 weights: linear (width only, rows point-sampled) and
// bilinear (both axes), for 8-bit, 12-bit and 16-bit samples.
#include "core/row_dispatch.h"
#include "scale/scale_up2_forms.h"
#include "scale/scale_up2_rows.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace {

using detail::ChooseRowKernel;
using detail::Up2Bilinear;
using detail::Up2Linear;

}  // namespace

extern "C" {

// Each entry point takes the same two steps: it chooses one row kernel for the sample type and
// destination width, then hands it to the shared row loop, which calls it down the plane. The
// loops assert that src_width is dst_width / 2 rounded up, and the bilinear one asserts the same
// of the heights. Nothing is returned, so callers must check sizes and pointers beforehand.
void ScalePlaneUp2_Linear(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint8_t* src_ptr,
                          uint8_t* dst_ptr) {
  // The table holds whole-row forms, which also write the edge pixels; the inner x86 kernels it is
  // built from write interior pixels only.
  auto row = ChooseRowKernel(detail::kScaleRowUp2LinearRows.forms, dst_width);
  // Any height works, as rows are picked by position: 2 rows to 4 step by 21845 from 32767,
  // reading source rows 0, 0, 1, 1.
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
            dst_ptr, row);
}

void ScalePlaneUp2_12_Linear(int src_width, int src_height, int dst_width, int dst_height,
                             int src_stride, int dst_stride, const uint16_t* src_ptr,
                             uint16_t* dst_ptr) {
  // The reference form here is the 16-bit one; only the x86 forms are specific to 12 bits. Nothing
  // checks that samples stay in that range.
  auto row = ChooseRowKernel(detail::kScaleRowUp2Linear12Rows.forms, dst_width);
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
            dst_ptr, row);
}

void ScalePlaneUp2_16_Linear(int src_width, int src_height, int dst_width, int dst_height,
                             int src_stride, int dst_stride, const uint16_t* src_ptr,
                             uint16_t* dst_ptr) {
  auto row = ChooseRowKernel(detail::kScaleRowUp2Linear16Rows.forms, dst_width);
  // Strides advance uint16_t pointers, so they count samples, not bytes.
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
            dst_ptr, row);
}

void ScalePlaneUp2_Bilinear(int src_width, int src_height, int dst_width, int dst_height,
                            int src_stride, int dst_stride, const uint8_t* src_ptr,
                            uint8_t* dst_ptr) {
  auto row = ChooseRowKernel(detail::kScaleRowUp2BilinearRows.forms, dst_width);
  // The kernel writes two rows per source pair, with the first row made separately: 4 source rows
  // to 7 are 1 + 3 * 2, and an eighth would repeat the last source row.
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, row);
}

void ScalePlaneUp2_12_Bilinear(int src_width, int src_height, int dst_width, int dst_height,
                               int src_stride, int dst_stride, const uint16_t* src_ptr,
                               uint16_t* dst_ptr) {
  auto row = ChooseRowKernel(detail::kScaleRowUp2Bilinear12Rows.forms, dst_width);
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, row);
}

void ScalePlaneUp2_16_Bilinear(int src_width, int src_height, int dst_width, int dst_height,
                               int src_stride, int dst_stride, const uint16_t* src_ptr,
                               uint16_t* dst_ptr) {
  // The lowest x86 form needs the SSSE3 flag, so a CPU with only SSE2 runs the reference kernel
  // here, unlike in the 16-bit linear case.
  auto row = ChooseRowKernel(detail::kScaleRowUp2Bilinear16Rows.forms, dst_width);
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, row);
}

}  // extern "C"
}  // namespace tarvex
