// Plane enlargement by two with fixed 3:1 weights: linear (width only, rows point-sampled) and
// bilinear (both axes), for 8-bit, 12-bit and 16-bit samples.
#include "core/row_dispatch.h"
#include "scale/scale_up2_rows.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"

namespace tarvex {
namespace {

using detail::ChooseRowKernel;
using detail::Up2Bilinear;
using detail::Up2Linear;
using detail::WholeRow;
template <typename T>
using LinearRow = detail::Up2LinearRow<T>;
template <typename T>
using BilinearRow = detail::Up2BilinearRow<T>;

}  // namespace

extern "C" {

void ScalePlaneUp2_Linear(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint8_t* src_ptr,
                          uint8_t* dst_ptr) {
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
