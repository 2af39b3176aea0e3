// Internal: the kernel forms of the ARGB pixel effects, one table per operation (see
// core/row_dispatch.h). Forms without a wrapper serve only whole steps; their drivers run the
// reference on any other width.
#ifndef TARVEX_SOURCE_PLANAR_EFFECTS_FORMS_H_
#define TARVEX_SOURCE_PLANAR_EFFECTS_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/rows/effects_rows.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

using ARGBTwoImageRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using ARGBToARGBRowFn = void (*)(const uint8_t*, uint8_t*, int);
using ARGBInPlaceRowFn = void (*)(uint8_t*, int);
using ARGBColorMatrixRowFn = void (*)(const uint8_t*, uint8_t*, const int8_t*, int);
using ARGBColorTableRowFn = void (*)(uint8_t*, const uint8_t*, int);
using ARGBQuantizeRowFn = void (*)(uint8_t*, int, int, int, int);
using ARGBShadeRowFn = void (*)(const uint8_t*, uint8_t*, uint32_t, int);
using ARGBLumaColorTableRowFn = void (*)(const uint8_t*, uint8_t*, const uint8_t*, int);
using ARGBPolynomialRowFn = void (*)(const uint8_t*, uint8_t*, const float*, int);
using ARGBShuffleRowFn = void (*)(const uint8_t*, uint8_t*, const uint8_t*, int);
using HalfFloatRowFn = void (*)(const uint16_t*, uint16_t*, float, int);
using InterpolateRowFn = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);

// The wrapper's layout names two sources and one destination of 4 bytes per pixel, so it must
// change together with ARGBTwoImageRowFn. A step of 4 pixels is 16 bytes, one SSE2 register, and 8
// pixels fill an AVX2 register. Without TARVEX_HAS_X86 the reference is the sole row.
inline constexpr RowForm<ARGBTwoImageRowFn> kARGBMultiplyRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBMultiplyRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBMultiplyRow, SSE2,
                        Temporary<Planes<PixelRow<4>, PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBMultiplyRow, AVX2,
                        Temporary<Planes<PixelRow<4>, PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};

inline constexpr RowForm<ARGBTwoImageRowFn> kARGBAddRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBAddRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBAddRow, SSE2,
                        Temporary<Planes<PixelRow<4>, PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBAddRow, AVX2,
                        Temporary<Planes<PixelRow<4>, PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};

// This table shares its function type with the multiply and add tables, so the compiler would not
// notice a kernel of one operation placed in another's table.
inline constexpr RowForm<ARGBTwoImageRowFn> kARGBSubtractRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBSubtractRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBSubtractRow, SSE2,
                        Temporary<Planes<PixelRow<4>, PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBSubtractRow, AVX2,
                        Temporary<Planes<PixelRow<4>, PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};

// Full forms have no wrapper, so the width decides: 32 pixels suit both x86 steps, 24 suit the
// SSSE3 step alone, and 20 suit neither and go to the reference for the whole row.
inline constexpr RowForm<ARGBToARGBRowFn> kARGBGrayRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBGrayRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 8, ARGBGrayRow, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 16, ARGBGrayRow, AVX2),
#endif
};

// The row type has a single pixel pointer, so the kernel overwrites its own input; a caller that
// still needs the source must copy it first.
inline constexpr RowForm<ARGBInPlaceRowFn> kARGBSepiaRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBSepiaRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 8, ARGBSepiaRow, SSSE3),
#endif
};

// The SSSE3 form's byte products saturate in pairs past weights of -64..64.
constexpr int kMaxPairedColorMatrixWeight = 64;
// The limit follows from adding two byte products in a signed 16-bit lane: 2 * 255 * 64 = 32640
// still fits below 32767, while 2 * 255 * 65 = 33150 would saturate and differ from the reference.
inline constexpr RowForm<ARGBColorMatrixRowFn> kARGBColorMatrixRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBColorMatrixRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSsse3, 8, ARGBColorMatrixRow, SSSE3,
                           kMaxPairedColorMatrixWeight),
#endif
};
// A later row added without the limit stops the build here, rather than being offered matrices
// whose weights it would saturate on.
static_assert(EveryFormLimitedTo(kARGBColorMatrixRowForms, kMaxPairedColorMatrixWeight),
              "every form of the table declares its limit");

// A step of 0 marks a form that takes any width, so no remainder is left for the reference.
inline constexpr RowForm<ARGBColorTableRowFn> kARGBColorTableRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBColorTableRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureX86, 0, ARGBColorTableRow, X86),
#endif
};

// The function type is the same as for kARGBColorTableRowForms, so choosing the wrong one of the
// two tables still compiles.
inline constexpr RowForm<ARGBColorTableRowFn> kRGBColorTableRowForms[] = {
    TARVEX_REFERENCE_FORM(RGBColorTableRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureX86, 0, RGBColorTableRow, X86),
#endif
};

// The 16-bit form is taken only where its arithmetic gives the reference (the driver's
// condition, see ARGBQuantize).
inline constexpr RowForm<ARGBQuantizeRowFn> kARGBQuantizeRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBQuantizeRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSse2, 4, ARGBQuantizeRow, SSE2, kWhereTheConditionHolds),
#endif
};
// The limit stands for a test the driver makes, not for a number a kernel could be compared with,
// so a new x86 row must carry the same mark.
static_assert(EveryFormLimitedTo(kARGBQuantizeRowForms, kWhereTheConditionHolds),
              "every form of the table declares its limit");

inline constexpr RowForm<ARGBShadeRowFn> kARGBShadeRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBShadeRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 4, ARGBShadeRow, SSE2),
#endif
};

// Steps are 4 pixels, half those of the other SSSE3 rows in this header: a width of 12 is served
// here but not by the SSSE3 gray form.
inline constexpr RowForm<ARGBLumaColorTableRowFn> kARGBLumaColorTableRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBLumaColorTableRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 4, ARGBLumaColorTableRow, SSSE3),
#endif
};

// The AVX2 row names FMA3 as a second required feature, because a processor can report one without
// the other. Both x86 forms step by 2 pixels, so odd widths go to the reference; two pixels are
// eight channels, which as floats fill one 256-bit register.
inline constexpr RowForm<ARGBPolynomialRowFn> kARGBPolynomialRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBPolynomialRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSse2, 2, ARGBPolynomialRow, SSE2),
    TARVEX_FULL_FORM_ALSO(kFeatureAvx2, kFeatureFma3, 2, ARGBPolynomialRow, AVX2),
#endif
};

// These rows have both a wrapper and a condition: the wrapper deals with widths that are not whole
// steps, but does not lift the condition. The layout names one source and one destination; the
// shuffler is not a pixel row and so is not listed.
inline constexpr RowForm<ARGBShuffleRowFn> kARGBShuffleRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBShuffleRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM_LIMIT(kFeatureSsse3, 8, ARGBShuffleRow, SSSE3, kWhereTheConditionHolds,
                              Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM_LIMIT(kFeatureAvx2, 16, ARGBShuffleRow, AVX2, kWhereTheConditionHolds,
                              Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};
static_assert(EveryFormLimitedTo(kARGBShuffleRowForms, kWhereTheConditionHolds),
              "every form of the table declares its limit");

// Elements are single 16-bit values, hence two bytes in the layout: a step of 8 is 16 bytes for
// SSE2 and 16 is 32 bytes for AVX2. An ARGB layout here would make the wrapper count twice the
// bytes per element.
inline constexpr RowForm<HalfFloatRowFn> kHalfFloatRowForms[] = {
    TARVEX_REFERENCE_FORM(HalfFloatRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, HalfFloatRow, SSE2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, HalfFloatRow, AVX2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<2>>>),
#endif
};

// The scalers' vertical blend (scale/scale_plane_forms.h), as the interpolation drivers choose it.
inline constexpr auto& kInterpolatePlaneRowForms = kInterpolateRowForms;

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_EFFECTS_FORMS_H_
