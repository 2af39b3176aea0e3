// Internal: the kernel forms of the mirror and transpose rows (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_ROTATE_ROTATE_FORMS_H_
#define TARVEX_SOURCE_ROTATE_ROTATE_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/rotate_rows.h"

namespace tarvex {
namespace detail {

using MirrorRowFn = void (*)(const uint8_t*, uint8_t*, int);
using MirrorSplitUVRowFn = void (*)(const uint8_t*, uint8_t*, uint8_t*, int);
using TransposeWx8Fn = void (*)(const uint8_t*, int, uint8_t*, int, int);
using TransposeUVWx8Fn = void (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int);

inline constexpr RowForm<MirrorRowFn> kMirrorRowForms[] = {
    TARVEX_REFERENCE_FORM(MirrorRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, MirrorRow, SSSE3, Mirrored<1>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, MirrorRow, AVX2, Mirrored<1>),
#endif
};

inline constexpr RowForm<MirrorRowFn> kMirrorUVRowForms[] = {
    TARVEX_REFERENCE_FORM(MirrorUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, MirrorUVRow, SSSE3, Mirrored<2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MirrorUVRow, AVX2, Mirrored<2>),
#endif
};

inline constexpr RowForm<MirrorRowFn> kARGBMirrorRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBMirrorRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBMirrorRow, SSE2, Mirrored<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBMirrorRow, AVX2, Mirrored<4>),
#endif
};

inline constexpr RowForm<MirrorRowFn> kRGB24MirrorRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB24MirrorRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RGB24MirrorRow, SSSE3, Mirrored<3>),
#endif
};

// Whole steps only: other widths take the reference.
inline constexpr RowForm<MirrorSplitUVRowFn> kMirrorSplitUVRowForms[] = {
    TARVEX_REFERENCE_FORM(MirrorSplitUVRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 16, MirrorSplitUVRow, SSSE3),
#endif
};

inline constexpr RowForm<TransposeWx8Fn> kTransposeWx8Forms[] = {
    TARVEX_REFERENCE_FORM(TransposeWx8),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, TransposeWx8, SSSE3,
                        WithReference<TransposeWx8_C, AdvanceTranspose>),
#endif
};

// Eight rows of 4-byte pixels a strip.
inline constexpr RowForm<TransposeWx8Fn> kTransposeARGBWx8Forms[] = {
    TARVEX_REFERENCE_FORM(TransposeARGBWx8),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, TransposeARGBWx8, SSE2,
                        WithReference<TransposeARGBWx8_C, AdvanceTransposePixels<4>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, TransposeARGBWx8, AVX2,
                        WithReference<TransposeARGBWx8_C, AdvanceTransposePixels<4>>),
#endif
};

// Eight rows of interleaved pairs a strip, split into two destinations. Whole steps only:
// other widths take the reference (the quarter turns pass whole tiles of 256 pairs).
inline constexpr RowForm<TransposeUVWx8Fn> kTransposeUVWx8Forms[] = {
    TARVEX_REFERENCE_FORM(TransposeUVWx8),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 8, TransposeUVWx8, SSSE3),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_ROTATE_ROTATE_FORMS_H_
