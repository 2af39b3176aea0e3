// Internal: the kernel forms of the plane copy, fill and bit-depth rows, one table per
// operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_PLANAR_COPY_FORMS_H_
#define TARVEX_SOURCE_PLANAR_COPY_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "tarvex/rows/planar_rows.h"

namespace tarvex {
namespace detail {

using CopyRowFn = void (*)(const uint8_t*, uint8_t*, int);
using SetRowFn = void (*)(uint8_t*, uint8_t, int);
using ARGBSetRowFn = void (*)(uint8_t*, uint32_t, int);
using Convert16To8RowFn = void (*)(const uint16_t*, uint8_t*, int, int);
using Convert8To16RowFn = void (*)(const uint8_t*, uint16_t*, int, int);
using Row16Fn = void (*)(const uint16_t*, uint16_t*, int, int);

// ERMS stays last: a contiguous plane merged into one long row copies faster with the string
// move than with 64-byte moves (docs/performance.md), so the AVX-512 form serves processors
// without fast string moves.
inline constexpr RowForm<CopyRowFn> kCopyRowForms[] = {
    TARVEX_REFERENCE_FORM(CopyRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSse2, 32, CopyRow, SSE2),
    TARVEX_ROW_FORM(kFeatureAvx, 64, CopyRow, AVX),
    TARVEX_ROW_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 128, CopyRow, AVX512BW),
    TARVEX_FULL_FORM(kFeatureErms, 0, CopyRow, ERMS),
#endif
};

inline constexpr RowForm<SetRowFn> kSetRowForms[] = {
    TARVEX_REFERENCE_FORM(SetRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureX86, 4, SetRow, X86),
    TARVEX_FULL_FORM(kFeatureErms, 0, SetRow, ERMS),
#endif
};

inline constexpr RowForm<ARGBSetRowFn> kARGBSetRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBSetRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureX86, 0, ARGBSetRow, X86),
#endif
};

inline constexpr RowForm<Convert16To8RowFn> kConvert16To8RowForms[] = {
    TARVEX_REFERENCE_FORM(Convert16To8Row),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 16, Convert16To8Row, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 32, Convert16To8Row, AVX2),
#endif
};

// The x86 forms take scales up to 32768 (a 16-bit multiplier); the driver passes that condition.
inline constexpr RowForm<Convert8To16RowFn> kConvert8To16RowForms[] = {
    TARVEX_REFERENCE_FORM(Convert8To16Row),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSse2, 16, Convert8To16Row, SSE2),
    TARVEX_ROW_FORM(kFeatureAvx2, 32, Convert8To16Row, AVX2),
#endif
};

inline constexpr RowForm<Row16Fn> kMultiplyRow16Forms[] = {
    TARVEX_REFERENCE_FORM(MultiplyRow_16),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureAvx2, 32, MultiplyRow_16, AVX2),
#endif
};

inline constexpr RowForm<Row16Fn> kDivideRow16Forms[] = {
    TARVEX_REFERENCE_FORM(DivideRow_16),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureAvx2, 32, DivideRow_16, AVX2),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_COPY_FORMS_H_
