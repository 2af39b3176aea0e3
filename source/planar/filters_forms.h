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
// The same sixteen columns at a time, any width (the last columns under a mask).
void GaussCol_F32_AVX512BW(const float* src0, const float* src1, const float* src2,
                           const float* src3, const float* src4, float* dst, int width);
void GaussRow_F32_AVX512BW(const float* src, float* dst, int width);
#endif

// One output row of the float Gaussian from its five source rows: the column pass into
// `column` (width entries, with two spare entries on either side), the edge columns repeated,
// then the row pass; forms that keep the columns in registers do not touch `column`.
using GaussPlaneRowF32Fn = void (*)(const float*, const float*, const float*, const float*,
                                    const float*, float*, float*, int);
void GaussPlaneRow_F32_C(const float* src0, const float* src1, const float* src2,
                         const float* src3, const float* src4, float* column, float* dst,
                         int width);
#if TARVEX_HAS_X86
void GaussPlaneRow_F32_AVX2(const float* src0, const float* src1, const float* src2,
                            const float* src3, const float* src4, float* column, float* dst,
                            int width);
void GaussPlaneRow_F32_AVX512BW(const float* src0, const float* src1, const float* src2,
                                const float* src3, const float* src4, float* column, float* dst,
                                int width);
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

// The box blur's running column sums: sums[i] += add[i] - sub[i] for the 4 * width channel
// values, then prefix[i] = the wrapping 32-bit sum of sums over columns 0 .. i, per channel.
// Exact in every form.
using BlurColumnSumsRowFn = void (*)(const uint8_t*, const uint8_t*, uint32_t*, uint32_t*, int);
void BlurColumnSumsRow_C(const uint8_t* add_argb, const uint8_t* sub_argb, uint32_t* sums,
                         uint32_t* prefix, int width);
// A box average from a prefix row: sum = prefix[box + c] - prefix[c] per channel, then the
// arithmetic of CumulativeSumToAverageRow of the same form (the reference's exactly, the x86
// forms' that of CumulativeSumToAverageRow_SSE2, whose result depends on a pixel's place in the
// call: whole groups of four from the first pixel take its 16-bit path when area <= 128).
using BoxSumsToAverageRowFn = void (*)(const uint32_t*, int, int, uint8_t*, int);
void BoxSumsToAverageRow_C(const uint32_t* prefix, int box, int area, uint8_t* dst_argb,
                           int count);
#if TARVEX_HAS_X86
void BlurColumnSumsRow_SSE2(const uint8_t* add_argb, const uint8_t* sub_argb, uint32_t* sums,
                            uint32_t* prefix, int width);
void BlurColumnSumsRow_AVX2(const uint8_t* add_argb, const uint8_t* sub_argb, uint32_t* sums,
                            uint32_t* prefix, int width);
void BoxSumsToAverageRow_SSE2(const uint32_t* prefix, int box, int area, uint8_t* dst_argb,
                              int count);
void BoxSumsToAverageRow_AVX2(const uint32_t* prefix, int box, int area, uint8_t* dst_argb,
                              int count);
void BlurColumnSumsRow_AVX512BW(const uint8_t* add_argb, const uint8_t* sub_argb,
                                uint32_t* sums, uint32_t* prefix, int width);
void BoxSumsToAverageRow_AVX512BW(const uint32_t* prefix, int box, int area, uint8_t* dst_argb,
                                  int count);
#endif

// Sobel rows straight from three luma rows (addressed at element -1, elements -1 .. width),
// one pass each; any width. Each equals its Sobel X, Sobel Y and final reference kernels.
using SobelFromLumaRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*,
                                    int);
void SobelFromLumaRow_C(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                        uint8_t* dst_argb, int width);
void SobelToPlaneFromLumaRow_C(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                               uint8_t* dst_y, int width);
void SobelXYFromLumaRow_C(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                          uint8_t* dst_argb, int width);
#if TARVEX_HAS_X86
// The SSE2 X, Y and final kernels through stack rows; the AVX2 rows keep everything in
// registers, 32 columns a pass.
void SobelFromLumaRow_SSE2(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                           uint8_t* dst_argb, int width);
void SobelToPlaneFromLumaRow_SSE2(const uint8_t* luma0, const uint8_t* luma1,
                                  const uint8_t* luma2, uint8_t* dst_y, int width);
void SobelXYFromLumaRow_SSE2(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                             uint8_t* dst_argb, int width);
void SobelFromLumaRow_AVX2(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                           uint8_t* dst_argb, int width);
void SobelToPlaneFromLumaRow_AVX2(const uint8_t* luma0, const uint8_t* luma1,
                                  const uint8_t* luma2, uint8_t* dst_y, int width);
void SobelXYFromLumaRow_AVX2(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* luma2,
                             uint8_t* dst_argb, int width);
#endif

inline constexpr RowForm<GaussPlaneRowF32Fn> kGaussPlaneRowF32Forms[] = {
    TARVEX_REFERENCE_FORM(GaussPlaneRow_F32),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureAvx2, 0, GaussPlaneRow_F32, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, GaussPlaneRow_F32, AVX512BW),
#endif
};

inline constexpr RowForm<GaussColF32Fn> kGaussColF32Forms[] = {
    TARVEX_REFERENCE_FORM(GaussCol_F32),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureAvx2, 0, GaussCol_F32, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, GaussCol_F32, AVX512BW),
#endif
};

inline constexpr RowForm<GaussRowF32Fn> kGaussRowF32Forms[] = {
    TARVEX_REFERENCE_FORM(GaussRow_F32),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureAvx2, 0, GaussRow_F32, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, GaussRow_F32, AVX512BW),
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

inline constexpr RowForm<BlurColumnSumsRowFn> kBlurColumnSumsRowForms[] = {
    TARVEX_REFERENCE_FORM(BlurColumnSumsRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, BlurColumnSumsRow, SSE2),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, BlurColumnSumsRow, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, BlurColumnSumsRow, AVX512BW),
#endif
};

// The x86 forms give CumulativeSumToAverageRow_SSE2's bytes: within 1 of the reference.
inline constexpr RowForm<BoxSumsToAverageRowFn> kBoxSumsToAverageRowForms[] = {
    TARVEX_REFERENCE_FORM(BoxSumsToAverageRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, BoxSumsToAverageRow, SSE2),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, BoxSumsToAverageRow, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, BoxSumsToAverageRow, AVX512BW),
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

inline constexpr RowForm<SobelFromLumaRowFn> kSobelFromLumaRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelFromLumaRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, SobelFromLumaRow, SSE2),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, SobelFromLumaRow, AVX2),
#endif
};

inline constexpr RowForm<SobelFromLumaRowFn> kSobelToPlaneFromLumaRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelToPlaneFromLumaRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, SobelToPlaneFromLumaRow, SSE2),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, SobelToPlaneFromLumaRow, AVX2),
#endif
};

inline constexpr RowForm<SobelFromLumaRowFn> kSobelXYFromLumaRowForms[] = {
    TARVEX_REFERENCE_FORM(SobelXYFromLumaRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, SobelXYFromLumaRow, SSE2),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, SobelXYFromLumaRow, AVX2),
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
