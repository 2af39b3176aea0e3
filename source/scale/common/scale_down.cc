// Reference kernels of the fixed-ratio plane shrinkers (2:1, 4:1, 3/4, 3/8) and the box
// scaler's row accumulator.
#include "scale/common/scale_down_rows.h"
#include "tarvex/row_kernels.h"

namespace tarvex {

extern "C" {

// Point sampling reads a single row, so the stride goes unused; it stays in the signature so that
// the parameters match those of ScaleRowDown2Box_C.
void ScaleRowDown2_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                     int dst_width) {
  (void)src_stride;
  detail::RowDown2(src_ptr, dst, dst_width);
}

void ScaleRowDown2Linear_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                           int dst_width) {
  (void)src_stride;
  detail::RowDown2Linear(src_ptr, dst, dst_width);
}

void ScaleRowDown4_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                     int dst_width) {
  (void)src_stride;
  detail::RowDown4(src_ptr, dst, dst_width);
}

// Reads four rows, from src_ptr to src_ptr + 3 * src_stride, with 4 * dst_width samples in each.
void ScaleRowDown4Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                        int dst_width) {
  detail::RowDown4Box(src_ptr, src_stride, dst, dst_width);
}

void ScaleRowDown34_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                      int dst_width) {
  (void)src_stride;
  detail::RowDown34(src_ptr, dst, dst_width);
}

// Weights the row at src_ptr 3:1 against the row one stride away, so swapping the two rows changes
// the result.
void ScaleRowDown34_0_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                            int dst_width) {
  detail::RowDown34Box<3>(src_ptr, src_stride, dst, dst_width);
}

// Equal weights for the two rows, for an output row that lies midway between them.
void ScaleRowDown34_1_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                            int dst_width) {
  detail::RowDown34Box<2>(src_ptr, src_stride, dst, dst_width);
}

void ScaleRowDown38_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                      int dst_width) {
  (void)src_stride;
  detail::RowDown38(src_ptr, dst, dst_width);
}

// Needs three readable source rows; the _2_ variant below needs two.
void ScaleRowDown38_3_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                            int dst_width) {
  detail::RowDown38_3_Box(src_ptr, src_stride, dst, dst_width);
}

void ScaleRowDown38_2_Box_C(const uint8_t* src_ptr, ptrdiff_t src_stride, uint8_t* dst,
                            int dst_width) {
  detail::RowDown38_2_Box(src_ptr, src_stride, dst, dst_width);
}

// dst_ptr is both read and written, so it must hold valid sums, or zeros before the first row. A
// 16-bit sum takes 257 rows of 255 (65535) before it can wrap.
void ScaleAddRow_C(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width) {
  detail::AddRow(src_ptr, dst_ptr, src_width);
}

}  // extern "C"
}  // namespace tarvex
