// Internal: the kernel forms of the channel split and merge rows and the tiled-plane rows, one
// table per operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_PLANAR_SPLIT_MERGE_FORMS_H_
#define TARVEX_SOURCE_PLANAR_SPLIT_MERGE_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/rows/scale_rows.h"
#include "tarvex/rows/split_merge_rows.h"

namespace tarvex {
namespace detail {

using SplitUVRowFn = void (*)(const uint8_t*, uint8_t*, uint8_t*, int);
using MergeUVRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using SplitUVRow16Fn = void (*)(const uint16_t*, uint16_t*, uint16_t*, int, int);
using MergeUVRow16Fn = void (*)(const uint16_t*, const uint16_t*, uint16_t*, int, int);
using SwapUVRowFn = void (*)(const uint8_t*, uint8_t*, int);
using HalfMergeUVRowFn = void (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int);
using SplitRGBRowFn = void (*)(const uint8_t*, uint8_t*, uint8_t*, uint8_t*, int);
using MergeRGBRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);
using SplitARGBRowFn = void (*)(const uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*, int);
using MergeARGBRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*,
                                uint8_t*, int);
using MergeXR30RowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint8_t*, int,
                                int);
using MergeAR64RowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*,
                                const uint16_t*, uint16_t*, int, int);
using MergeXR64RowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint16_t*, int,
                                int);
using MergeARGB16To8RowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*,
                                     const uint16_t*, uint8_t*, int, int);
using MergeXRGB16To8RowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint8_t*,
                                     int, int);
using DetileRowFn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using DetileSplitUVRowFn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, uint8_t*, int);
using InterpolateRowFn = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);

// The reference row stands outside the #if blocks, so the array has an element even on a target
// with neither x86 nor NEON. Layouts list the source planes first and the destination planes
// second, in bytes per pixel: a block of 16 reads 16 * 2 = 32 bytes and writes 16 to each plane.
// Being inline constexpr, the table can be included by several source files without duplicate
// definitions.
inline constexpr RowForm<SplitUVRowFn> kSplitUVRowForms[] = {
    TARVEX_REFERENCE_FORM(SplitUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, SplitUVRow, SSE2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, SplitUVRow, AVX2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<1>, PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, SplitUVRow, NEON,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<1>, PixelRow<1>>>),
#endif
};

// The split's layout turned round: two one-byte sources, one two-byte destination. The order of
// the plane lists has to follow the parameters of MergeUVRowFn, where u and v come before the
// merged row. A block of 32 takes 32 bytes from each source and writes 64.
inline constexpr RowForm<MergeUVRowFn> kMergeUVRowForms[] = {
    TARVEX_REFERENCE_FORM(MergeUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, MergeUVRow, SSE2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, MergeUVRow, AVX2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>>, Planes<PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, MergeUVRow, NEON,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>>, Planes<PixelRow<2>>>),
#endif
};

// PixelRow counts bytes although the function type takes uint16_t pointers. An interleaved pair is
// two 16-bit samples, hence 4, and each output sample is 2. A block of 16 therefore reads 64 bytes
// and writes 32 to each plane. Using the sample counts 2 and 1 here would describe just half of
// each row. On x86 the table has an AVX2 form and no narrower one.
inline constexpr RowForm<SplitUVRow16Fn> kSplitUVRow16Forms[] = {
    TARVEX_REFERENCE_FORM(SplitUVRow_16),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, SplitUVRow_16, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>, PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, SplitUVRow_16, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>, PixelRow<2>>>),
#endif
};

// Byte sizes again, with the sources now 2 bytes each and the merged pair 4. The depth argument
// has no place in the layout, since samples take two bytes whatever the depth is.
inline constexpr RowForm<MergeUVRow16Fn> kMergeUVRow16Forms[] = {
    TARVEX_REFERENCE_FORM(MergeUVRow_16),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeUVRow_16, AVX2,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeUVRow_16, NEON,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
};

// One plane on each side, both two bytes per pair, because swapping changes the order within a
// pair and not its size. The NEON block is 16 here against 32 in the split and merge tables, so a
// block size can't be copied from one operation to another.
inline constexpr RowForm<SwapUVRowFn> kSwapUVRowForms[] = {
    TARVEX_REFERENCE_FORM(SwapUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, SwapUVRow, SSSE3,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, SwapUVRow, AVX2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, SwapUVRow, NEON,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<2>>>),
#endif
};

// No wrappers: other widths take the reference.
inline constexpr RowForm<HalfMergeUVRowFn> kHalfMergeUVRowForms[] = {
    TARVEX_REFERENCE_FORM(HalfMergeUVRow),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 16, HalfMergeUVRow, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 32, HalfMergeUVRow, AVX2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_FULL_FORM(kFeatureNeon, 16, HalfMergeUVRow, NEON),
#endif
};

// A packed pixel is three bytes, so a block of 16 is 48 source bytes, which fills three 16-byte
// registers exactly, and 16 bytes go to each of the three planes. On x86 there is a single SSSE3
// form.
inline constexpr RowForm<SplitRGBRowFn> kSplitRGBRowForms[] = {
    TARVEX_REFERENCE_FORM(SplitRGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, SplitRGBRow, SSSE3,
                        Temporary<Planes<PixelRow<3>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, SplitRGBRow, NEON,
                        Temporary<Planes<PixelRow<3>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
#endif
};

// Mirrors the RGB split: 16 bytes from each of three planes make 48 packed bytes. MergeRGBRowFn is
// also the type of the XRGB merge table, so the compiler can't tell a row put in the wrong one;
// the destination size of 3 is what differs.
inline constexpr RowForm<MergeRGBRowFn> kMergeRGBRowForms[] = {
    TARVEX_REFERENCE_FORM(MergeRGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, MergeRGBRow, SSSE3,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<3>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeRGBRow, NEON,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<3>>>),
#endif
};

// The SSE2 and SSSE3 forms have the same block of 8 and the same layout, and differ in the
// required feature and the kernel. A block of 8 reads 32 bytes and writes 8 to each of four
// planes; the AVX2 and NEON blocks double that.
inline constexpr RowForm<SplitARGBRowFn> kSplitARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(SplitARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, SplitARGBRow, SSE2,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, SplitARGBRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, SplitARGBRow, AVX2,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, SplitARGBRow, NEON,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
#endif
};

// Shares SplitRGBRowFn with the packed RGB split because both fill three planes, but the source
// pixel is four bytes wide. With PixelRow<3> copied from that table, the pixel after a block of 8
// would be looked for at byte 24 instead of byte 32.
inline constexpr RowForm<SplitRGBRowFn> kSplitXRGBRowForms[] = {
    TARVEX_REFERENCE_FORM(SplitXRGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, SplitXRGBRow, SSE2,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, SplitXRGBRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, SplitXRGBRow, AVX2,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, SplitXRGBRow, NEON,
                        Temporary<Planes<PixelRow<4>>,
                                  Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>>),
#endif
};

// Four one-byte planes feed one four-byte pixel, so a block of 8 takes 8 bytes from each plane and
// writes 32. The NEON block is 32, twice that of the NEON split.
inline constexpr RowForm<MergeARGBRowFn> kMergeARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(MergeARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, MergeARGBRow, SSE2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeARGBRow, AVX2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, MergeARGBRow, NEON,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<4>>>),
#endif
};

// The destination stays at four bytes per pixel with just three sources listed, since the function
// has no alpha parameter. The blocks match kMergeARGBRowForms; the number of source planes and the
// function type are what separate the two.
inline constexpr RowForm<MergeRGBRowFn> kMergeXRGBRowForms[] = {
    TARVEX_REFERENCE_FORM(MergeXRGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, MergeXRGBRow, SSE2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeXRGBRow, AVX2,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, MergeXRGBRow, NEON,
                        Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>,
                                  Planes<PixelRow<4>>>),
#endif
};

// Three 16-bit planes become one 4-byte pixel. The destination pointer is uint8_t*, so the pointer
// type doesn't show the pixel size and the layout has to: a block of 16 reads 32 bytes from each
// plane and writes 64.
inline constexpr RowForm<MergeXR30RowFn> kMergeXR30RowForms[] = {
    TARVEX_REFERENCE_FORM(MergeXR30Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeXR30Row, AVX2,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeXR30Row, NEON,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<4>>>),
#endif
};

// Both sides use 16-bit channels: four 2-byte sources make an 8-byte pixel. A block of 16 reads 32
// bytes from each plane and writes 128, which is 64 elements through the uint16_t destination
// pointer.
inline constexpr RowForm<MergeAR64RowFn> kMergeAR64RowForms[] = {
    TARVEX_REFERENCE_FORM(MergeAR64Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeAR64Row, AVX2,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<8>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeAR64Row, NEON,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<8>>>),
#endif
};

// The output pixel remains 8 bytes although three planes supply 6 bytes of input for it; the
// fourth channel has no source plane. Listing the destination as 6 would put every pixel after the
// first at the wrong offset.
inline constexpr RowForm<MergeXR64RowFn> kMergeXR64RowForms[] = {
    TARVEX_REFERENCE_FORM(MergeXR64Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeXR64Row, AVX2,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<8>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeXR64Row, NEON,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<8>>>),
#endif
};

// Channels shrink from two bytes to one, so the sources match kMergeAR64RowForms while the
// destination is 4 instead of 8. A block of 16 reads 32 bytes from each of four planes and writes
// 64.
inline constexpr RowForm<MergeARGB16To8RowFn> kMergeARGB16To8RowForms[] = {
    TARVEX_REFERENCE_FORM(MergeARGB16To8Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeARGB16To8Row, AVX2,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeARGB16To8Row, NEON,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<4>>>),
#endif
};

// MergeXRGB16To8RowFn and MergeXR30RowFn name the same signature, and the layouts and blocks of
// the two tables agree as well. Neither the compiler nor the sizes would reveal a row placed in
// the wrong one, so the operation name in each row has to be checked by eye.
inline constexpr RowForm<MergeXRGB16To8RowFn> kMergeXRGB16To8RowForms[] = {
    TARVEX_REFERENCE_FORM(MergeXRGB16To8Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, MergeXRGB16To8Row, AVX2,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, MergeXRGB16To8Row, NEON,
                        Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>,
                                  Planes<PixelRow<4>>>),
#endif
};

// Uses Tiled instead of Temporary, in keeping with DetileRowFn, which has a ptrdiff_t between
// source and destination that the split and merge types lack. One plane list is given, with one
// byte per pixel: a block of 16 yields 16 bytes.
inline constexpr RowForm<DetileRowFn> kDetileRowForms[] = {
    TARVEX_REFERENCE_FORM(DetileRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, DetileRow, SSE2, Tiled<Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, DetileRow, NEON,
                        Tiled<Planes<PixelRow<1>>>),
#endif
};

// The two entries describe the u and v outputs. PixelRow<1, 2> is one byte for every two units of
// width, so a block of 16 writes 8 bytes to each plane, 16 together. Plain PixelRow<1> would count
// twice the bytes each plane receives.
inline constexpr RowForm<DetileSplitUVRowFn> kDetileSplitUVRowForms[] = {
    TARVEX_REFERENCE_FORM(DetileSplitUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, DetileSplitUVRow, SSSE3,
                        Tiled<Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, DetileSplitUVRow, NEON,
                        Tiled<Planes<PixelRow<1, 2>, PixelRow<1, 2>>>),
#endif
};

// The packed-4:2:2 converters blend rows with the scalers' vertical blend, kInterpolateRowForms
// (scale/scale_plane_forms.h).

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_PLANAR_SPLIT_MERGE_FORMS_H_
