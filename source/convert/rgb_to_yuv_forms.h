// Internal: the kernel forms of the RGB and packed 4:2:2 to YUV rows, one table per operation
// (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_RGB_TO_YUV_FORMS_H_
#define TARVEX_SOURCE_CONVERT_RGB_TO_YUV_FORMS_H_

#include <stdint.h>

#include "convert/to_yuv_forms.h"
#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"
#include "tarvex/rows/to_yuv_rows.h"

namespace tarvex {
namespace detail {

using YRowFn = void (*)(const uint8_t*, uint8_t*, int);
using UVRowFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);
using UVOneRowFn = void (*)(const uint8_t*, uint8_t*, uint8_t*, int);

// The second stage of the two-stage converters is the ARGB luma and chroma kernels'
// tables (convert/to_yuv_forms.h).
// ---- Luma ----
inline constexpr RowForm<YRowFn> kBGRAToYRowForms[] = {
    TARVEX_REFERENCE_FORM(BGRAToYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, BGRAToYRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, BGRAToYRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};
// The reference form stands outside the platform guards, so the array has an element even in a
// build with neither x86 nor NEON. The AVX512VNNI entry names two features, the others one.
inline constexpr RowForm<YRowFn> kABGRToYRowForms[] = {
    TARVEX_REFERENCE_FORM(ABGRToYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ABGRToYRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ABGRToYRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ABGRToYRow, AVX512VNNI,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ABGRToYRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};
// On x86 this table ends at SSSE3, so a machine with AVX2 finds no wider kernel here, unlike for
// ABGR.
inline constexpr RowForm<YRowFn> kRGBAToYRowForms[] = {
    TARVEX_REFERENCE_FORM(RGBAToYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RGBAToYRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGBAToYRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};
// The luma stage of RGB24ToJ420 and RAWToJ420, which hand it rows already unpacked to ARGB. Of the
// luma tables here, it alone has an AVX512BW entry, which also names kFeatureAvx512Vl.
inline constexpr RowForm<YRowFn> kARGBToYJRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToYJRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToYJRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToYJRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToYJRow, AVX512BW,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToYJRow, AVX512VNNI,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToYJRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};
// The exported _Any_ names look up their wrappers in tables like this one, so dropping or renaming
// an entry takes away what the matching export forwards to.
inline constexpr RowForm<YRowFn> kRGBAToYJRowForms[] = {
    TARVEX_REFERENCE_FORM(RGBAToYJRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RGBAToYJRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, RGBAToYJRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, RGBAToYJRow, AVX512VNNI,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGBAToYJRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};
// Unpack through the SSSE3 unpacker into a stack row, 2048 pixels at a time.
inline constexpr RowForm<YRowFn> kRGB24ToYJRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB24ToYJRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RGB24ToYJRow, SSSE3,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx2, kFeatureSsse3, 32, RGB24ToYJRow, AVX2,
                             Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGB24ToYJRow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
#endif
};
// RAWToJ400 passes source rows straight to these kernels, with no scratch row of its own.
// PixelRow<3> stands for the three-byte pixel, and the AVX2 entry names SSSE3 too, as in the RGB24
// table.
inline constexpr RowForm<YRowFn> kRAWToYJRowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToYJRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RAWToYJRow, SSSE3,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx2, kFeatureSsse3, 32, RAWToYJRow, AVX2,
                             Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToYJRow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
#endif
};
// On x86 the only choice here is the reference form. RGB24ToI420 avoids that by unpacking to ARGB
// and using the ARGB tables, which its TwoStage call names.
inline constexpr RowForm<YRowFn> kRGB24ToYRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB24ToYRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGB24ToYRow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
#endif
};
// Same entries as the RGB24 table: NEON reads the three-byte pixels directly, and x86 has only the
// reference form. RAWToI420 goes through ARGB as well.
inline constexpr RowForm<YRowFn> kRAWToYRowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToYRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToYRow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<1>>>),
#endif
};
// Reference form on every platform, so no _Any_ name exists for this layout. By the shared
// widening rules a 6-bit green of 32 becomes 128 | 2 = 130, and a 5-bit 31 becomes 255.
inline constexpr RowForm<YRowFn> kRGB565ToYRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB565ToYRow),
};
// A one-entry table still fits ChooseRowKernel, which takes an array of any length. Here all three
// colours are 5 bits wide, so 16 widens to 128 | 4 = 132.
inline constexpr RowForm<YRowFn> kARGB1555ToYRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGB1555ToYRow),
};
// Each 4-bit channel widens by a factor of 17, so 8 becomes 136 and 15 becomes 255. ARGB4444ToI420
// does this in its unpack stage and then uses the ARGB luma table.
inline constexpr RowForm<YRowFn> kARGB4444ToYRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGB4444ToYRow),
};
// PixelRow<4, 2> is four bytes for two pixels, so a row of 7 pixels takes four groups, 16 bytes,
// while the output stays at one byte a pixel. Describing this source as PixelRow<2> would lose the
// fact that a group cannot be split at an odd width.
inline constexpr RowForm<YRowFn> kYUY2ToYRowForms[] = {
    TARVEX_REFERENCE_FORM(YUY2ToYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, YUY2ToYRow, SSE2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, YUY2ToYRow, AVX2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 64, YUY2ToYRow, NEON,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1>>>),
#endif
};
// Mirrors the YUY2 table entry for entry. Only the kernels differ, since the luma bytes come
// second and fourth in each group instead of first and third.
inline constexpr RowForm<YRowFn> kUYVYToYRowForms[] = {
    TARVEX_REFERENCE_FORM(UYVYToYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, UYVYToYRow, SSE2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, UYVYToYRow, AVX2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 64, UYVYToYRow, NEON,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1>>>),
#endif
};
// ---- Two-row chroma ----
inline constexpr RowForm<UVRowFn> kBGRAToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(BGRAToUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, BGRAToUVRow, SSSE3,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, BGRAToUVRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// RowPair describes two source rows of the same layout, and the two PixelRow<1, 2> outputs are U
// and V at one byte for two pixels: width 7 gives 4 bytes in each. The instruction sets match
// those of the ABGR luma table.
inline constexpr RowForm<UVRowFn> kABGRToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(ABGRToUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ABGRToUVRow, SSSE3,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ABGRToUVRow, AVX2,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ABGRToUVRow, AVX512VNNI,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ABGRToUVRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Like the RGBA luma table, this has SSSE3 but nothing wider on x86, so both halves of RGBAToI420
// have the same instruction sets to choose from.
inline constexpr RowForm<UVRowFn> kRGBAToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(RGBAToUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RGBAToUVRow, SSSE3,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGBAToUVRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Used with kARGBToYJRowForms by the J420 converters and listing the same instruction sets. The
// source rows are the two ARGB scratch rows, or one of them read twice for an odd last row.
inline constexpr RowForm<UVRowFn> kARGBToUVJRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToUVJRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToUVJRow, SSSE3,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToUVJRow, AVX2,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToUVJRow, AVX512BW,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToUVJRow, AVX512VNNI,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToUVJRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Only NEON has a wrapped entry, while the luma table for the same layout also has SSSE3, AVX2 and
// AVX512VNNI. On x86 the chroma of this layout therefore has just the reference form.
inline constexpr RowForm<UVRowFn> kRGBAToUVJRowForms[] = {
    TARVEX_REFERENCE_FORM(RGBAToUVJRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGBAToUVJRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// The source shape is a pair of rows of three-byte pixels, read without an ARGB stage. RGB24ToJ420
// uses kARGBToUVJRowForms instead, after unpacking.
inline constexpr RowForm<UVRowFn> kRGB24ToUVJRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB24ToUVJRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGB24ToUVJRow, NEON,
                        RowPair<PixelRow<3>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Same shape as the RGB24 table above. The swapped red and blue positions are the kernels'
// concern, so the wrapper needs no separate layout.
inline constexpr RowForm<UVRowFn> kRAWToUVJRowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToUVJRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToUVJRow, NEON,
                        RowPair<PixelRow<3>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// The chroma partner of kRGB24ToYRowForms, with NEON as its only wrapped entry. The row stride
// passed to these kernels counts bytes, not pixels.
inline constexpr RowForm<UVRowFn> kRGB24ToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB24ToUVRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGB24ToUVRow, NEON,
                        RowPair<PixelRow<3>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Has the same NEON-only pattern as its luma partner, kRAWToYRowForms.
inline constexpr RowForm<UVRowFn> kRAWToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToUVRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToUVRow, NEON,
                        RowPair<PixelRow<3>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Two source rows of two-byte pixels, with the reference form only. RGB565ToI420 takes its chroma
// from the ARGB table after unpacking.
inline constexpr RowForm<UVRowFn> kRGB565ToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB565ToUVRow),
};
// Matches kARGB1555ToYRowForms in having no wrapped form on either platform, so a lookup here
// gives the same kernel on each CPU.
inline constexpr RowForm<UVRowFn> kARGB1555ToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGB1555ToUVRow),
};
// The last of the reference-only chroma tables. A vector form added here would also need an
// exported _Any_ name if it is to be callable like the others.
inline constexpr RowForm<UVRowFn> kARGB4444ToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGB4444ToUVRow),
};
// The final RowPair argument is false for the packed 4:2:2 layouts and true for every RGB layout
// in these tables, so it must not be copied from an RGB entry. The NEON entry carries 32, where
// the YUY2 luma entry carries 64.
inline constexpr RowForm<UVRowFn> kYUY2ToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(YUY2ToUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, YUY2ToUVRow, SSE2,
                        RowPair<PixelRow<4, 2>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, false>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, YUY2ToUVRow, AVX2,
                        RowPair<PixelRow<4, 2>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, false>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, YUY2ToUVRow, NEON,
                        RowPair<PixelRow<4, 2>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, false>),
#endif
};
// Same shapes, numbers and flag as the YUY2 table, so a change to one layout's entries most likely
// belongs in both. UYVYToI420 uses it with a stride of 0 for an odd last row.
inline constexpr RowForm<UVRowFn> kUYVYToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(UYVYToUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, UYVYToUVRow, SSE2,
                        RowPair<PixelRow<4, 2>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, false>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, UYVYToUVRow, AVX2,
                        RowPair<PixelRow<4, 2>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, false>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, UYVYToUVRow, NEON,
                        RowPair<PixelRow<4, 2>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, false>),
#endif
};
// ---- One-row chroma ----
inline constexpr RowForm<UVOneRowFn> kARGBToUV444RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToUV444Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToUV444Row, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToUV444Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
#endif
};
// Takes one source row, so the shape is Temporary and not RowPair, and an image of 4 rows yields 4
// chroma rows where the two-row table yields 2. Across the row chroma is still one byte for two
// pixels. The NEON entry carries 64, not the 32 of the two-row form.
inline constexpr RowForm<UVOneRowFn> kYUY2ToUV422RowForms[] = {
    TARVEX_REFERENCE_FORM(YUY2ToUV422Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, YUY2ToUV422Row, SSE2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, YUY2ToUV422Row, AVX2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 64, YUY2ToUV422Row, NEON,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
#endif
};
// The UYVY counterpart, with the same shapes and instruction sets as the YUY2 table. Its function
// type has no stride, so these kernels cannot stand in for the two-row ones.
inline constexpr RowForm<UVOneRowFn> kUYVYToUV422RowForms[] = {
    TARVEX_REFERENCE_FORM(UYVYToUV422Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, UYVYToUV422Row, SSE2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, UYVYToUV422Row, AVX2,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 64, UYVYToUV422Row, NEON,
                        Temporary<Planes<PixelRow<4, 2>>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_RGB_TO_YUV_FORMS_H_
