// Internal: the kernel forms of the ARGB alpha rows, one table per operation (see
// core/row_dispatch.h).
#ifndef TARVEX_SOURCE_PLANAR_ALPHA_FORMS_H_
#define TARVEX_SOURCE_PLANAR_ALPHA_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/rows/planar_rows.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

// One source row to one destination row (the pixel sizes differ by operation).
using AlphaRowFn = void (*)(const uint8_t*, uint8_t*, int);
using ARGBBlendRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using BlendPlaneRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);
using BoxRowFn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);

// The number in each row is the pixels the kernel handles in one step and must match its loop. The
// NEON loop, for one, stores 16 pixels even when fewer remain, so a width of 20 given to it
// directly would write 32. The Temporary type describes the source rows first and then the
// destination row, here both 4 bytes a pixel.
inline constexpr RowForm<AlphaRowFn> kARGBAttenuateRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBAttenuateRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, ARGBAttenuateRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBAttenuateRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBAttenuateRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};

// The x86 forms round up by one for some (colour, alpha) pairs; the NEON form gives the
// reference's bytes.
inline constexpr RowForm<AlphaRowFn> kARGBUnattenuateRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBUnattenuateRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBUnattenuateRow, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBUnattenuateRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBUnattenuateRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};

// These are full forms with a step of 0 and no wrapper, because GetARGBBlend hands the kernel
// itself to callers who may use any width. A form added here must finish odd widths on its own, as
// the NEON one does: of 20 pixels it blends 16 and leaves 4 to ARGBBlendRow_C.
inline constexpr RowForm<ARGBBlendRowFn> kARGBBlendRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBBlendRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 0, ARGBBlendRow, SSSE3),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 0, ARGBBlendRow, NEON),
#endif
};

// Three source rows, the two images and then alpha, and one destination row, all of one byte a
// pixel. I420Blend also picks from this table by its halved width: a 32-pixel picture has 16-pixel
// chroma rows, a whole step for SSSE3 and NEON but only half of one for AVX2.
inline constexpr RowForm<BlendPlaneRowFn> kBlendPlaneRowForms[] = {
    TARVEX_REFERENCE_FORM(BlendPlaneRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, BlendPlaneRow, SSSE3,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, BlendPlaneRow, AVX2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, BlendPlaneRow, NEON,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<1>>>),
#endif
};

// The 2x2 box of I420Blend's chroma alpha, by destination width: even source widths, and odd
// ones, whose last column averages one source column. They are the scaler's 2:1 box tables.
inline constexpr auto& kAlphaBoxRowForms = kScaleRowDown2BoxForms;
// ChooseBoxRow picks between the two by the source width. Four outputs may come from 8 alpha
// columns or from 7, and the even form would read an eighth byte that a 7-pixel row does not have.
// Both names are references to the scaler's tables, so a change made there reaches the chroma
// blend as well.
inline constexpr auto& kAlphaBoxOddRowForms = kScaleRowDown2BoxOddForms;

// The copy-alpha forms keep their destination's colour bytes.
inline constexpr RowForm<AlphaRowFn> kARGBCopyAlphaRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBCopyAlphaRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ARGBCopyAlphaRow, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>, true>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ARGBCopyAlphaRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBCopyAlphaRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>, true>),
#endif
};

// Four bytes a pixel go in and one comes out. The NEON step is 32 because its loop makes two
// 16-pixel loads each time, reading 128 bytes and writing 32. Every destination byte is
// overwritten, so the trailing `true` of the copying forms is not needed.
inline constexpr RowForm<AlphaRowFn> kARGBExtractAlphaRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBExtractAlphaRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ARGBExtractAlphaRow, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBExtractAlphaRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, ARGBExtractAlphaRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};

// The source has one byte a pixel and the destination four. As with the copy-alpha forms, the
// trailing `true` marks a destination whose old bytes matter: the kernels store whole pixels,
// putting back the colours they loaded, so a temporary row must hold the real colours before the
// kernel runs on it.
inline constexpr RowForm<AlphaRowFn> kARGBCopyYToAlphaRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBCopyYToAlphaRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ARGBCopyYToAlphaRow, SSE2,
                        Temporary<Planes<PixelRow<1>>, Planes<PixelRow<4>>, true>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ARGBCopyYToAlphaRow, AVX2,
                        Temporary<Planes<PixelRow<1>>, Planes<PixelRow<4>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBCopyYToAlphaRow, NEON,
                        Temporary<Planes<PixelRow<1>>, Planes<PixelRow<4>>, true>),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_ALPHA_FORMS_H_
