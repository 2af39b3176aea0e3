// Internal: the kernel forms of the interleaved UV scaler's row operations, one table per
// operation (see core/row_dispatch.h). Its vertical blend is kInterpolateRowForms
// (scale/scale_plane_forms.h); its 2x enlargers are in scale/scale_up2_forms.h.
#ifndef TARVEX_SOURCE_SCALE_UV_FORMS_H_
#define TARVEX_SOURCE_SCALE_UV_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "scale/column_limits.h"
#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

using ScaleUVRowDown2Fn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using ScaleUVColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);

// The 2:1 kernel of every filtered shrink. Read through a stride of 0 the box forms give the
// linear result, so linear mode takes them too (its reference stays ScaleUVRowDown2Linear_C).
inline constexpr RowForm<ScaleUVRowDown2Fn> kScaleUVRowDown2BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleUVRowDown2Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, ScaleUVRowDown2Box, SSSE3,
                        WithReference<ScaleUVRowDown2Box_C, AdvanceRows<2, 4, 1, 2>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ScaleUVRowDown2Box, AVX2,
                        WithReference<ScaleUVRowDown2Box_C, AdvanceRows<2, 4, 1, 2>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleUVRowDown2Box, NEON,
                        WithReference<ScaleUVRowDown2Box_C, AdvanceRows<2, 4, 1, 2>>),
#endif
};

// Any width and walk. The x86 forms take 32-bit positions as the reference does below 32768
// pixels and declare that limit (the driver passes the source width); wider sources take the
// 64-bit references, chosen before the tables.
inline constexpr RowForm<ScaleUVColsFn> kScaleUVColsForms[] = {
    TARVEX_REFERENCE_FORM(ScaleUVCols),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSsse3, 0, ScaleUVCols, SSSE3, kMax16BitColumnSource),
    TARVEX_FULL_FORM_LIMIT(kFeatureAvx2, 0, ScaleUVCols, AVX2, kMax16BitColumnSource),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM_LIMIT(kFeatureNeon, 0, ScaleUVCols, NEON, kMax16BitColumnSource),
#endif
};
static_assert(EveryFormLimitedTo(kScaleUVColsForms, kMax16BitColumnSource),
              "every form of the table declares its limit");

inline constexpr RowForm<ScaleUVColsFn> kScaleUVFilterColsForms[] = {
    TARVEX_REFERENCE_FORM(ScaleUVFilterCols),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSsse3, 0, ScaleUVFilterCols, SSSE3, kMax16BitColumnSource),
    TARVEX_FULL_FORM_LIMIT(kFeatureAvx2, 0, ScaleUVFilterCols, AVX2, kMax16BitColumnSource),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM_LIMIT(kFeatureNeon, 0, ScaleUVFilterCols, NEON, kMax16BitColumnSource),
#endif
};
static_assert(EveryFormLimitedTo(kScaleUVFilterColsForms, kMax16BitColumnSource),
              "every form of the table declares its limit");

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_UV_FORMS_H_
