// Internal: the kernel forms of the plane copy, fill and bit-depth rows, one table per
// operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_PLANAR_COPY_FORMS_H_
#define TARVEX_SOURCE_PLANAR_COPY_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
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
    TARVEX_WRAPPED_FORM(kFeatureSse2, 32, CopyRow, SSE2, Temporary<PixelRow<1>, PixelRow<1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx, 64, CopyRow, AVX, Temporary<PixelRow<1>, PixelRow<1>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 128, CopyRow, AVX512BW,
                             Temporary<PixelRow<1>, PixelRow<1>>),
    TARVEX_FULL_FORM(kFeatureErms, 0, CopyRow, ERMS),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, CopyRow, NEON, Temporary<PixelRow<1>, PixelRow<1>>),
#endif
};

inline constexpr RowForm<SetRowFn> kSetRowForms[] = {
    TARVEX_REFERENCE_FORM(SetRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureX86, 4, SetRow, X86, Filled),
    TARVEX_FULL_FORM(kFeatureErms, 0, SetRow, ERMS),
#endif
};

// Its x86 entry is a full form, so this table needs no wrapper.
inline constexpr RowForm<ARGBSetRowFn> kARGBSetRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBSetRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureX86, 0, ARGBSetRow, X86),
#endif
};

inline constexpr RowForm<Convert16To8RowFn> kConvert16To8RowForms[] = {
    TARVEX_REFERENCE_FORM(Convert16To8Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, Convert16To8Row, SSSE3,
                        Temporary<PixelRow<2>, PixelRow<1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, Convert16To8Row, AVX2,
                        Temporary<PixelRow<2>, PixelRow<1>>),
#endif
};

// The largest scale the 16-bit multiplying forms hold; the driver passes its scale as the reach.
constexpr int kMaxConvert8To16Scale = 32768;
inline constexpr RowForm<Convert8To16RowFn> kConvert8To16RowForms[] = {
    TARVEX_REFERENCE_FORM(Convert8To16Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM_LIMIT(kFeatureSse2, 16, Convert8To16Row, SSE2, kMaxConvert8To16Scale,
                              Temporary<PixelRow<1>, PixelRow<2>>),
    TARVEX_WRAPPED_FORM_LIMIT(kFeatureAvx2, 32, Convert8To16Row, AVX2, kMaxConvert8To16Scale,
                              Temporary<PixelRow<1>, PixelRow<2>>),
#endif
};
static_assert(EveryFormLimitedTo(kConvert8To16RowForms, kMaxConvert8To16Scale),
              "every form of the table declares its limit");

inline constexpr RowForm<Row16Fn> kMultiplyRow16Forms[] = {
    TARVEX_REFERENCE_FORM(MultiplyRow_16),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, MultiplyRow_16, AVX2,
                        Temporary<PixelRow<2>, PixelRow<2>>),
#endif
};

inline constexpr RowForm<Row16Fn> kDivideRow16Forms[] = {
    TARVEX_REFERENCE_FORM(DivideRow_16),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, DivideRow_16, AVX2, Temporary<PixelRow<2>, PixelRow<2>>),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_COPY_FORMS_H_
