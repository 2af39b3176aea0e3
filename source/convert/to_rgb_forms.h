// Internal: the kernel forms of the 8-bit YUV to ARGB rows, one table per operation (see
// core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_TO_RGB_FORMS_H_
#define TARVEX_SOURCE_CONVERT_TO_RGB_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_rows.h"

namespace tarvex {
namespace detail {

using PlanarToARGBRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*,
                                   const YuvMatrixConstants*, int);
using BiplanarToARGBRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*,
                                     const YuvMatrixConstants*, int);
using PackedToARGBRowFn = void (*)(const uint8_t*, uint8_t*, const YuvMatrixConstants*, int);
using GreyToARGBRowFn = void (*)(const uint8_t*, uint8_t*, int);

// The tail shapes of the YUV to RGB rows (core/wrapped_forms.h), by the layout of their rows:
// Y, then chroma (full, halved or interleaved pairs), then one packed row of OutBytes a pixel.
template <int OutBytes>
using Yuv444ToPacked =
    Temporary<Planes<PixelRow<1>, PixelRow<1>, PixelRow<1>>, Planes<PixelRow<OutBytes>>>;
// PixelRow<1, 2> means one byte for two pixels. With OutBytes 4, a tail of 6 pixels takes 6 bytes
// of Y, 3 of U and 3 of V, and yields 24 bytes.
template <int OutBytes>
using Yuv422ToPacked =
    Temporary<Planes<PixelRow<1>, PixelRow<1, 2>, PixelRow<1, 2>>, Planes<PixelRow<OutBytes>>>;
// Chroma is PixelRow<2, 2>, not PixelRow<1>, because a pair cannot be split: five pixels need
// three pairs, 6 bytes, where one byte a pixel would count 5.
template <int OutBytes>
using BiplanarToPacked = Temporary<Planes<PixelRow<1>, PixelRow<2, 2>>, Planes<PixelRow<OutBytes>>>;
using Packed422ToARGB = Temporary<PixelRow<4, 2>, PixelRow<4>>;  // a 4-byte group per two pixels
using GreyToARGB = Temporary<PixelRow<1>, PixelRow<4>>;
// A 4:2:0 row pair: the whole steps of both rows, then the reference pair on the rest (Y, U, V
// and the output advance).
template <auto Reference, int OutBytes>
using PairWithReference =
    WithReference<Reference, AdvanceArgs<ArgBytes<0, 1>, ArgBytes<2, 1, 2>, ArgBytes<3, 1, 2>,
                                         ArgBytes<4, OutBytes>>>;

// Forms run from the reference row to wider steps, 8, 16 and 32 pixels on x86. The exported names
// in to_rgb_any.cc look up their wrappers in this table, so dropping or renaming a row here breaks
// the function of that name there.
inline constexpr RowForm<PlanarToARGBRowFn> kI444ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I444ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I444ToARGBRow, SSSE3, Yuv444ToPacked<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I444ToARGBRow, AVX2, Yuv444ToPacked<4>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I444ToARGBRow, AVX512BW,
                             Yuv444ToPacked<4>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I444ToARGBRow, NEON, Yuv444ToPacked<4>),
#endif
};

// Has the same features and steps as the 4:4:4 table; only the shape differs. Giving these rows
// Yuv444ToPacked would make a tail take twice the chroma bytes that its pixels have.
inline constexpr RowForm<PlanarToARGBRowFn> kI422ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422ToARGBRow, SSSE3, Yuv422ToPacked<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422ToARGBRow, AVX2, Yuv422ToPacked<4>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I422ToARGBRow, AVX512BW,
                             Yuv422ToPacked<4>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToARGBRow, NEON, Yuv422ToPacked<4>),
#endif
};

// Both rows of a 4:2:0 pair at once, for the drivers' even rows.
using PlanarPairToARGBRowFn = void (*)(const uint8_t*, ptrdiff_t, const uint8_t*, const uint8_t*,
                                       uint8_t*, ptrdiff_t, const YuvMatrixConstants*, int);
// The tail runs the C pair on advanced pointers. After 16 of 22 pixels, Y moves 16 bytes, U and V
// 8 and the output 64, leaving 6 pixels. The two strides, arguments 1 and 5, are not in the
// advance list and reach the C pair unchanged. In a build without x86 the table holds the
// reference pair alone.
inline constexpr RowForm<PlanarPairToARGBRowFn> kI420ToARGBRowPairForms[] = {
    TARVEX_REFERENCE_FORM(I420ToARGBRowPair),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I420ToARGBRowPair, SSSE3,
                        PairWithReference<I420ToARGBRowPair_C, 4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I420ToARGBRowPair, AVX2,
                        PairWithReference<I420ToARGBRowPair_C, 4>),
#endif
};

// One chroma pointer replaces two, hence the biplanar row type. The steps match the planar tables:
// 8, 16 and 32 on x86, 16 on NEON.
inline constexpr RowForm<BiplanarToARGBRowFn> kNV12ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(NV12ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, NV12ToARGBRow, SSSE3, BiplanarToPacked<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, NV12ToARGBRow, AVX2, BiplanarToPacked<4>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, NV12ToARGBRow, AVX512BW,
                             BiplanarToPacked<4>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, NV12ToARGBRow, NEON, BiplanarToPacked<4>),
#endif
};

// Identical in layout to the NV12 table, since swapping the bytes within a chroma pair changes no
// byte count. The swap is left to the kernels, so pairing an NV12 kernel with this table would
// compile and exchange U and V.
inline constexpr RowForm<BiplanarToARGBRowFn> kNV21ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(NV21ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, NV21ToARGBRow, SSSE3, BiplanarToPacked<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, NV21ToARGBRow, AVX2, BiplanarToPacked<4>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, NV21ToARGBRow, AVX512BW,
                             BiplanarToPacked<4>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, NV21ToARGBRow, NEON, BiplanarToPacked<4>),
#endif
};

// The packed kernels convert 8 (16) pixels a pass but are chosen for multiples of 16 (32).
inline constexpr RowForm<PackedToARGBRowFn> kYUY2ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(YUY2ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, YUY2ToARGBRow, SSSE3, Packed422ToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, YUY2ToARGBRow, AVX2, Packed422ToARGB),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, YUY2ToARGBRow, NEON, Packed422ToARGB),
#endif
};

// Has the same steps and shape as YUY2: both store two pixels in a 4-byte group and differ in byte
// order inside it. With a step of 16, a width of 24 sends its last 8 pixels to the tail, although
// one kernel pass would cover them.
inline constexpr RowForm<PackedToARGBRowFn> kUYVYToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(UYVYToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, UYVYToARGBRow, SSSE3, Packed422ToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, UYVYToARGBRow, AVX2, Packed422ToARGB),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, UYVYToARGBRow, NEON, Packed422ToARGB),
#endif
};

// Borrows the packed row type because the arguments are the same: one source, one output, a matrix
// and a width. The shape must still be GreyToARGB, one source byte a pixel; Packed422ToARGB would
// count two.
inline constexpr RowForm<PackedToARGBRowFn> kI400ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I400ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, I400ToARGBRow, SSE2, GreyToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I400ToARGBRow, AVX2, GreyToARGB),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I400ToARGBRow, NEON, GreyToARGB),
#endif
};

// These rows take no matrix, so they need GreyToARGBRowFn and cannot share the I400 table. SSE2
// with a step of 8 is the one x86 kernel listed, so a width of 21 gives 16 pixels in whole steps
// and a tail of 5.
inline constexpr RowForm<GreyToARGBRowFn> kJ400ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(J400ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, J400ToARGBRow, SSE2, GreyToARGB),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, J400ToARGBRow, NEON, GreyToARGB),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_TO_RGB_FORMS_H_
