// Internal: the kernel forms of the resamplers' passes, one table per operation (see
// core/row_dispatch.h). The x86 and NEON forms of the passes take any width (step 0): their
// last pixels go through the same arithmetic one at a time, inside the kernel, since a window
// cannot be moved into a temporary row the way a tail wrapper moves a plain row.
#ifndef TARVEX_SOURCE_SCALE_RESAMPLE_FORMS_H_
#define TARVEX_SOURCE_SCALE_RESAMPLE_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/resample_rows.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

using ResampleRowHFn = void (*)(const uint8_t*, const int32_t*, const int16_t*, int, int16_t*,
                                int);
using ResampleRowVFn = void (*)(const int16_t* const*, const int16_t*, int, uint8_t*, int);
using ResampleRowH16Fn = void (*)(const uint16_t*, const int32_t*, const int32_t*, int,
                                  int32_t*, int);
using ResampleRowV16Fn = void (*)(const int32_t* const*, const int32_t*, int, uint16_t*, int,
                                  int);

// The taps of a window are a multiple of these for the x86 forms of each table.
constexpr int kResamplePlaneTapMultiple = 4;
constexpr int kResamplePackedTapMultiple = 2;

inline constexpr RowForm<ResampleRowHFn> kResampleRowHForms[] = {
    TARVEX_REFERENCE_FORM(ResampleRowH),
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ResampleRowH, NEON),
#endif
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 0, ResampleRowH, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ResampleRowH, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ResampleRowH, AVX512BW),
#endif
};

inline constexpr RowForm<ResampleRowHFn> kResampleUVRowHForms[] = {
    TARVEX_REFERENCE_FORM(ResampleUVRowH),
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ResampleUVRowH, NEON),
#endif
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 0, ResampleUVRowH, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ResampleUVRowH, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ResampleUVRowH, AVX512BW),
#endif
};

inline constexpr RowForm<ResampleRowHFn> kResampleARGBRowHForms[] = {
    TARVEX_REFERENCE_FORM(ResampleARGBRowH),
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ResampleARGBRowH, NEON),
#endif
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 0, ResampleARGBRowH, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ResampleARGBRowH, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ResampleARGBRowH, AVX512BW),
#endif
};

inline constexpr RowForm<ResampleRowVFn> kResampleRowVForms[] = {
    TARVEX_REFERENCE_FORM(ResampleRowV),
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ResampleRowV, NEON),
#endif
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 0, ResampleRowV, SSE2),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ResampleRowV, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ResampleRowV, AVX512BW),
#endif
};

// ARGB area at 2:1: the ARGB scaler's reference 2 x 2 box, with x86 forms that round exactly as
// it does (the ARGB scaler's own x86 box forms round in two stages).
using ResampleARGBRowDown2Fn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
inline constexpr RowForm<ResampleARGBRowDown2Fn> kResampleARGBRowDown2BoxForms[] = {
    MakeRowForm<ResampleARGBRowDown2Fn>(0, 1, ScaleARGBRowDown2Box_C, nullptr,
                                        "ScaleARGBRowDown2Box_C", nullptr),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ResampleARGBRowDown2Box, SSE2,
                        RowPair<PixelRow<8>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ResampleARGBRowDown2Box, AVX2,
                        RowPair<PixelRow<8>, Planes<PixelRow<4>>>),
#endif
};

// 16-bit samples: exact 64-bit sums of 32-bit products (pmuldq, smlal).
inline constexpr RowForm<ResampleRowH16Fn> kResampleRowH16Forms[] = {
    TARVEX_REFERENCE_FORM(ResampleRowH_16),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse41, 0, ResampleRowH_16, SSE41),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ResampleRowH_16, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ResampleRowH_16, AVX512BW),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ResampleRowH_16, NEON),
#endif
};
inline constexpr RowForm<ResampleRowV16Fn> kResampleRowV16Forms[] = {
    TARVEX_REFERENCE_FORM(ResampleRowV_16),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse41, 0, ResampleRowV_16, SSE41),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ResampleRowV_16, AVX2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ResampleRowV_16, AVX512BW),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ResampleRowV_16, NEON),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_RESAMPLE_FORMS_H_
