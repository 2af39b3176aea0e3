// Plane enlargement by two with fixed 3:1 weights: linear (width only, rows point-sampled) and
// bilinear (both axes), for 8-bit, 12-bit and 16-bit samples.
#include "row_dispatch.h"
#include "scale_geometry.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"
#include "tarvex_assert.h"

namespace tarvex {
namespace {

using detail::ChooseRowKernel;

// Arguments are source row, output row and output width. The drivers pass dst_width, so an int of
// 5 or 6 means that 3 source samples are read.
template <typename T>
using LinearRow = void (*)(const T*, T*, int);
// One call turns two source rows into two output rows. Each ptrdiff_t is the distance in samples
// from the first row of its pair to the second, and zero makes both the same row.
template <typename T>
using BilinearRow = void (*)(const T*, ptrdiff_t, T*, ptrdiff_t, int);

// The drivers choose among whole-row forms only: step 0, any width, each enabled form taken.
template <typename Fn>
detail::RowForm<Fn> WholeRow(int flag, Fn fn) {
  return {flag, 0, fn, fn};
}

// Strides count samples of T, not bytes, since they are added to typed pointers. Only the width is
// tied to a factor of two; any dst_height works because rows are picked by position.
template <typename T>
void Up2Linear(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
               int dst_stride, const T* src_ptr, T* dst_ptr, LinearRow<T> row) {
  TARVEX_ASSERT(src_width == ((dst_width + 1) / 2));
  // A single output row takes the middle source row, the upper one for an even count. Returning
  // here also keeps dst_height - 1 from being a zero divisor below.
  if (dst_height == 1) {
    row(src_ptr + static_cast<ptrdiff_t>((src_height - 1) / 2) * src_stride, dst_ptr, dst_width);
    return;
  }
  // Rows end to end; starting just under half a row sends ties to the upper row. 64 bits keep
  // the position exact for planes taller than 32767 rows.
  const int64_t dy = detail::FixedDiv(src_height - 1, dst_height - 1);
  // The position has 16 fraction bits. With 3 source and 5 output rows dy is 32768, y runs 32767,
  // 65535, 98303, 131071, 163839, and the rows taken are 0, 0, 1, 1, 2. Starting at 32768 would
  // give 0, 1, 1, 2, 2.
  int64_t y = 32767;
  for (int j = 0; j < dst_height; ++j) {
    row(src_ptr + static_cast<ptrdiff_t>(y >> 16) * src_stride, dst_ptr, dst_width);
    dst_ptr += dst_stride;
    y += dy;
  }
}

// Output row 0 comes from source row 0 alone, then source rows i and i + 1 give output rows 2i + 1
// and 2i + 2. Three source rows thus make 1 + 2 * 2 = 5 rows, and a sixth needs the closing call.
template <typename T>
void Up2Bilinear(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                 int dst_stride, const T* src_ptr, T* dst_ptr, BilinearRow<T> row) {
  TARVEX_ASSERT(src_width == ((dst_width + 1) / 2));
  TARVEX_ASSERT(src_height == ((dst_height + 1) / 2));
  // The first and (for an even height) last rows pair a source row with itself.
  row(src_ptr, 0, dst_ptr, 0, dst_width);
  dst_ptr += dst_stride;
  for (int i = 0; i < src_height - 1; ++i) {
    // The upper output row leans 3:1 towards the first source row and the lower one 3:1 towards
    // the second, so the two strides must be passed together.
    row(src_ptr, src_stride, dst_ptr, dst_stride, dst_width);
    src_ptr += src_stride;
    dst_ptr += static_cast<ptrdiff_t>(dst_stride) * 2;
  }
  // The loop has left src_ptr on the last source row and dst_ptr on the row still to be filled.
  // For an odd height that output row does not exist, so the call must be skipped.
  if ((dst_height & 1) == 0) row(src_ptr, 0, dst_ptr, 0, dst_width);
}

}  // namespace

extern "C" {

void ScalePlaneUp2_Linear(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint8_t* src_ptr,
                          uint8_t* dst_ptr) {
  // Entries run from the oldest instruction set to the newest; as each enabled form is taken in
  // turn, the last one enabled wins. Without x86 the list is empty and the C row stays.
  auto row = ChooseRowKernel<LinearRow<uint8_t>>(ScaleRowUp2_Linear_Any_C, dst_width, {
#if TARVEX_HAS_X86
    WholeRow(kFeatureSse2, ScaleRowUp2_Linear_Any_SSE2),
    WholeRow(kFeatureSsse3, ScaleRowUp2_Linear_Any_SSSE3),
    WholeRow(kFeatureAvx2, ScaleRowUp2_Linear_Any_AVX2),
#endif
  });
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
            dst_ptr, row);
}

void ScalePlaneUp2_12_Linear(int src_width, int src_height, int dst_width, int dst_height,
                             int src_stride, int dst_stride, const uint16_t* src_ptr,
                             uint16_t* dst_ptr) {
  // The C row is the 16-bit one, as the weights do not depend on depth. The x86 rows are specific
  // to 12 bits, so samples must not exceed 4095.
  auto row = ChooseRowKernel<LinearRow<uint16_t>>(ScaleRowUp2_Linear_16_Any_C, dst_width, {
#if TARVEX_HAS_X86
    WholeRow(kFeatureSsse3, ScaleRowUp2_Linear_12_Any_SSSE3),
    WholeRow(kFeatureAvx2, ScaleRowUp2_Linear_12_Any_AVX2),
#endif
  });
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
            dst_ptr, row);
}

void ScalePlaneUp2_16_Linear(int src_width, int src_height, int dst_width, int dst_height,
                             int src_stride, int dst_stride, const uint16_t* src_ptr,
                             uint16_t* dst_ptr) {
  // Full-range samples give sums up to 4 * 65535 = 262140, too large for a 16-bit lane, hence rows
  // separate from the 12-bit ones.
  auto row = ChooseRowKernel<LinearRow<uint16_t>>(ScaleRowUp2_Linear_16_Any_C, dst_width, {
#if TARVEX_HAS_X86
    WholeRow(kFeatureSse2, ScaleRowUp2_Linear_16_Any_SSE2),
    WholeRow(kFeatureAvx2, ScaleRowUp2_Linear_16_Any_AVX2),
#endif
  });
  Up2Linear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
            dst_ptr, row);
}

void ScalePlaneUp2_Bilinear(int src_width, int src_height, int dst_width, int dst_height,
                            int src_stride, int dst_stride, const uint8_t* src_ptr,
                            uint8_t* dst_ptr) {
  auto row = ChooseRowKernel<BilinearRow<uint8_t>>(ScaleRowUp2_Bilinear_Any_C, dst_width, {
#if TARVEX_HAS_X86
    WholeRow(kFeatureSse2, ScaleRowUp2_Bilinear_Any_SSE2),
    WholeRow(kFeatureSsse3, ScaleRowUp2_Bilinear_Any_SSSE3),
    WholeRow(kFeatureAvx2, ScaleRowUp2_Bilinear_Any_AVX2),
#endif
  });
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, row);
}

void ScalePlaneUp2_12_Bilinear(int src_width, int src_height, int dst_width, int dst_height,
                               int src_stride, int dst_stride, const uint16_t* src_ptr,
                               uint16_t* dst_ptr) {
  // Both passes together weigh 16, so 12-bit input peaks at 16 * 4095 + 8 = 65528, which just fits
  // an unsigned 16-bit lane. A sample of 4096 could reach 65544 and wrap.
  auto row = ChooseRowKernel<BilinearRow<uint16_t>>(ScaleRowUp2_Bilinear_16_Any_C, dst_width, {
#if TARVEX_HAS_X86
    WholeRow(kFeatureSsse3, ScaleRowUp2_Bilinear_12_Any_SSSE3),
    WholeRow(kFeatureAvx2, ScaleRowUp2_Bilinear_12_Any_AVX2),
#endif
  });
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, row);
}

void ScalePlaneUp2_16_Bilinear(int src_width, int src_height, int dst_width, int dst_height,
                               int src_stride, int dst_stride, const uint16_t* src_ptr,
                               uint16_t* dst_ptr) {
  // The SSSE3 flag selects the wrapper around the SSE2 kernel.
  auto row = ChooseRowKernel<BilinearRow<uint16_t>>(ScaleRowUp2_Bilinear_16_Any_C, dst_width, {
#if TARVEX_HAS_X86
    WholeRow(kFeatureSsse3, ScaleRowUp2_Bilinear_16_Any_SSSE3),
    WholeRow(kFeatureAvx2, ScaleRowUp2_Bilinear_16_Any_AVX2),
#endif
  });
  Up2Bilinear(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, row);
}

}  // extern "C"
}  // namespace tarvex
