// Internal: the kernel forms of the ARGB scaler's row operations, one table per operation (see
// core/row_dispatch.h). Its vertical blend is kInterpolateRowForms (scale/scale_plane_forms.h).
#ifndef TARVEX_SOURCE_SCALE_ARGB_FORMS_H_
#define TARVEX_SOURCE_SCALE_ARGB_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "scale/column_limits.h"
#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

using ScaleARGBRowDown2Fn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using ScaleARGBRowDownEvenFn = void (*)(const uint8_t*, ptrdiff_t, int, uint8_t*, int);
using ScaleARGBColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);

inline constexpr RowForm<ScaleARGBRowDown2Fn> kScaleARGBRowDown2Forms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBRowDown2),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ScaleARGBRowDown2, SSE2,
                        WithReference<ScaleARGBRowDown2_C, AdvanceRows<2, 8, 1, 4>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 8, ScaleARGBRowDown2, NEON,
                        WithReference<ScaleARGBRowDown2_C, AdvanceRows<2, 8, 1, 4>>),
#endif
};

inline constexpr RowForm<ScaleARGBRowDown2Fn> kScaleARGBRowDown2LinearForms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBRowDown2Linear),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ScaleARGBRowDown2Linear, SSE2,
                        WithReference<ScaleARGBRowDown2Linear_C, AdvanceRows<2, 8, 1, 4>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 8, ScaleARGBRowDown2Linear, NEON,
                        WithReference<ScaleARGBRowDown2Linear_C, AdvanceRows<2, 8, 1, 4>>),
#endif
};

// The AVX2 box rounds like the SSE2 one and ends its rows with it; it needs SSE2 on as well, so
// that each mask keeps its bytes.
inline constexpr RowForm<ScaleARGBRowDown2Fn> kScaleARGBRowDown2BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBRowDown2Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ScaleARGBRowDown2Box, SSE2,
                        WithReference<ScaleARGBRowDown2Box_C, AdvanceRows<2, 8, 1, 4>>),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx2, kFeatureSse2, 4, ScaleARGBRowDown2Box, AVX2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 8, ScaleARGBRowDown2Box, NEON,
                        WithReference<ScaleARGBRowDown2Box_C, AdvanceRows<2, 8, 1, 4>>),
#endif
};

inline constexpr RowForm<ScaleARGBRowDownEvenFn> kScaleARGBRowDownEvenForms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBRowDownEven),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ScaleARGBRowDownEven, SSE2,
                        WithReference<ScaleARGBRowDownEven_C, AdvanceEven<4>>),
#endif
};

inline constexpr RowForm<ScaleARGBRowDownEvenFn> kScaleARGBRowDownEvenBoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBRowDownEvenBox),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ScaleARGBRowDownEvenBox, SSE2,
                        WithReference<ScaleARGBRowDownEvenBox_C, AdvanceEven<4>>),
#endif
};

// The column kernels take any width. Forms that index the source with 16 bits declare that
// limit (the driver passes the source width); wider sources than the 32-bit references hold
// take the 64-bit ones, chosen before the tables.
inline constexpr RowForm<ScaleARGBColsFn> kScaleARGBColsForms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBCols),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSse2, 0, ScaleARGBCols, SSE2, kMax16BitColumnSource),
    TARVEX_FULL_FORM_LIMIT(kFeatureAvx2, 0, ScaleARGBCols, AVX2, kMax16BitColumnSource),
#endif
};
static_assert(EveryFormLimitedTo(kScaleARGBColsForms, kMax16BitColumnSource),
              "every form of the table declares its limit");

inline constexpr RowForm<ScaleARGBColsFn> kScaleARGBFilterColsForms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBFilterCols),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSsse3, 0, ScaleARGBFilterCols, SSSE3, kMax16BitColumnSource),
    TARVEX_FULL_FORM_LIMIT(kFeatureAvx2, 0, ScaleARGBFilterCols, AVX2, kMax16BitColumnSource),
    TARVEX_FULL_FORM_ALSO_LIMIT(kFeatureAvx512Bw, kFeatureAvx512Vl, 0, ScaleARGBFilterCols,
                                AVX512BW, kMax16BitColumnSource),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM_LIMIT(kFeatureNeon, 0, ScaleARGBFilterCols, NEON, kMax16BitColumnSource),
#endif
};
static_assert(EveryFormLimitedTo(kScaleARGBFilterColsForms, kMax16BitColumnSource),
              "every form of the table declares its limit");

// Each source pixel twice; the SSE2 form writes 8 pixels a step.
inline constexpr RowForm<ScaleARGBColsFn> kScaleARGBColsUp2Forms[] = {
    TARVEX_REFERENCE_FORM(ScaleARGBColsUp2),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 8, ScaleARGBColsUp2, SSE2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 16, ScaleARGBColsUp2, NEON),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_ARGB_FORMS_H_
