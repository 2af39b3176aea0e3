// Internal: the kernel forms of the neighbourhood filters, one table per operation (see
// core/row_dispatch.h), and the full-range luma row the Sobel drivers convert with.
#ifndef TARVEX_SOURCE_PLANAR_FILTERS_FORMS_H_
#define TARVEX_SOURCE_PLANAR_FILTERS_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/filters_rows.h"

namespace tarvex {
namespace detail {

// The float Gaussian rows with AVX2 (internal): the reference's operations in its order, eight
// columns at a time, so the results are the same bits; any width.
#if TARVEX_HAS_X86
void GaussCol_F32_AVX2(const float* src0, const float* src1, const float* src2, const float* src3,
                       const float* src4, float* dst, int width);
void GaussRow_F32_AVX2(const float* src, float* dst, int width);
#endif

using GaussColF32Fn = void (*)(const float*, const float*, const float*, const float*,
                               const float*, float*, int);
using GaussRowF32Fn = void (*)(const float*, float*, int);
using CumulativeSumRowFn = void (*)(const uint8_t*, int32_t*, const int32_t*, int);
using CumulativeSumToAverageRowFn = void (*)(const int32_t*, const int32_t*, int, int, uint8_t*,
                                             int);
using SobelXRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);
using SobelYRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using SobelFinalRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using ARGBAffineRowFn = void (*)(const uint8_t*, int, uint8_t*, const float*, int);

inline constexpr RowForm<GaussColF32Fn> kGaussColF32Forms[] = {
    TARVEX_REFERENCE_FORM(GaussCol_F32),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureAvx2, 0, GaussCol_F32, AVX2),
#endif
};

inline constexpr RowForm<GaussRowF32Fn> kGaussRowF32Forms[] = {
    TARVEX_REFERENCE_FORM(GaussRow_F32),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureAvx2, 0, GaussRow_F32, AVX2),
#endif
};

inline constexpr RowForm<CumulativeSumRowFn> kComputeCumulativeSumRowForms[] = {
    TARVEX_REFERENCE_FORM(ComputeCumulativeSumRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, ComputeCumulativeSumRow, SSE2),
#endif
};

// The SSE2 average rounds through a reciprocal estimate: within 1 of the reference.
inline constexpr RowForm<CumulativeSumToAverageRowFn> kCumulativeSumToAverageRowForms[] = {
    TARVEX_REFERENCE_FORM(CumulativeSumToAverageRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, CumulativeSumToAverageRow, SSE2),
#endif
};

// Whole groups of 8: the drivers run them on the width rounded up, into padded rows.
inline constexpr RowForm<SobelXRowFn> kSobelXRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelXRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 8, SobelXRow, SSE2),
#endif
};

inline constexpr RowForm<SobelYRowFn> kSobelYRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelYRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 8, SobelYRow, SSE2),
#endif
};

inline constexpr RowForm<SobelFinalRowFn> kSobelRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, SobelRow, SSE2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>>, Planes<PixelRow<4>>>),
#endif
};

inline constexpr RowForm<SobelFinalRowFn> kSobelToPlaneRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelToPlaneRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, SobelToPlaneRow, SSE2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>>, Planes<PixelRow<1>>>),
#endif
};

inline constexpr RowForm<SobelFinalRowFn> kSobelXYRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelXYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, SobelXYRow, SSE2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>>, Planes<PixelRow<4>>>),
#endif
};

inline constexpr RowForm<ARGBAffineRowFn> kARGBAffineRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBAffineRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, ARGBAffineRow, SSE2),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_FILTERS_FORMS_H_
