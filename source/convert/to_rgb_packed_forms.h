// Internal: the kernel forms of the YUV to other packed RGB rows and the 4:2:2 packers, one
// table per operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_TO_RGB_PACKED_FORMS_H_
#define TARVEX_SOURCE_CONVERT_TO_RGB_PACKED_FORMS_H_

#include <stdint.h>

#include "convert/to_rgb_forms.h"
#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

namespace tarvex {
namespace detail {

using PlanarToPackedRowFn = PlanarToARGBRowFn;
using BiplanarToPackedRowFn = BiplanarToARGBRowFn;
using NV21ToYUV24RowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using I422PackRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);
using AlphaToARGBRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*,
                                  const uint8_t*, uint8_t*, const YuvMatrixConstants*, int);
using Alpha16ToARGBRowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*,
                                    const uint16_t*, uint8_t*, const YuvMatrixConstants*, int);

// The tail shapes are those of the YUV to ARGB rows (convert/to_rgb_forms.h); the 4:2:2 packers
// write one 4-byte group per two pixels.
using Yuv422ToPacked422 =
    Temporary<Planes<PixelRow<1>, PixelRow<1, 2>, PixelRow<1, 2>>, Planes<PixelRow<4, 2>>>;

// The planar rows with an alpha plane: each pixel's alpha where the plain rows put 255. The
// alpha row advances as the luma row does (Luma bytes a pixel).
template <typename Chroma, int Luma = 1>
using YuvAlphaToARGB = Temporary<Planes<PixelRow<Luma>, Chroma, Chroma, PixelRow<Luma>>,
                                 Planes<PixelRow<4>>>;
using Yuv422AlphaToARGB = YuvAlphaToARGB<PixelRow<1, 2>>;
using Yuv444AlphaToARGB = YuvAlphaToARGB<PixelRow<1>>;
using Yuv210AlphaToARGB = YuvAlphaToARGB<PixelRow<2, 2>, 2>;  // 16-bit samples
using Yuv410AlphaToARGB = YuvAlphaToARGB<PixelRow<2>, 2>;

// The reference form stands outside the platform guards, so the table has an entry on each build.
// A vector row lists the feature it needs, its step in pixels, the operation, the suffix and the
// tail shape; the ALSO variant lists a second feature that must be present too. With a step of 16,
// a width of 40 is two steps and a tail of 8.
inline constexpr RowForm<AlphaToARGBRowFn> kI422AlphaToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I422AlphaToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422AlphaToARGBRow, SSSE3, Yuv422AlphaToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422AlphaToARGBRow, AVX2, Yuv422AlphaToARGB),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I422AlphaToARGBRow, AVX512BW,
                             Yuv422AlphaToARGB),
#endif
};
// 10-bit samples (their luma and chroma below 1024, as the 10-bit rows take them).
inline constexpr RowForm<Alpha16ToARGBRowFn> kI210AlphaToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I210AlphaToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I210AlphaToARGBRow, SSSE3, Yuv210AlphaToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I210AlphaToARGBRow, AVX2, Yuv210AlphaToARGB),
#endif
};
// The shape has to match the chroma width: a tail of 6 pixels holds 12 bytes of each chroma plane
// here, while the I210 shape would count 6.
inline constexpr RowForm<Alpha16ToARGBRowFn> kI410AlphaToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I410AlphaToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I410AlphaToARGBRow, SSSE3, Yuv410AlphaToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I410AlphaToARGBRow, AVX2, Yuv410AlphaToARGB),
#endif
};
// AlphaToARGBRowFn serves this table and the I422 one, so the type cannot show that chroma is full
// width; only the shape does. A tail of 6 pixels has 6 bytes of each chroma plane here and 3
// there.
inline constexpr RowForm<AlphaToARGBRowFn> kI444AlphaToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I444AlphaToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I444AlphaToARGBRow, SSSE3, Yuv444AlphaToARGB),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I444AlphaToARGBRow, AVX2, Yuv444AlphaToARGB),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I444AlphaToARGBRow, AVX512BW,
                             Yuv444AlphaToARGB),
#endif
};

// Filtered chroma (see to_rgb_packed_rows.h): the inner kernels, each with its whole-row
// wrapper; the reference carries the reference whole-row form as its wrapper. Drivers choose
// among the wrappers only, as whole-row forms (WholeRowForms of scale/scale_up2_forms.h). The
// vector forms finish a row with one more whole step ending at its last interior pixel.
using FilteredChromaToARGBRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*,
                                           const uint8_t*, const uint8_t*, uint8_t*,
                                           const YuvMatrixConstants*, int);
using FilteredChromaRow = FilteredChromaEdges<FilteredChromaToARGBRow_C, 4, kLastStepOverlaps>;
// With a step of 8, an interior of 20 pixels is covered by steps at 0, 8 and 12, and the last one
// writes pixels 12 to 15 a second time. Both writes are sure to agree only while the destination
// shares no memory with the sources. The reference row takes the same shape without
// kLastStepOverlaps.
inline constexpr RowForm<FilteredChromaToARGBRowFn> kFilteredChromaToARGBRowForms[] = {
    TARVEX_REFERENCE_WRAPPED_FORM(FilteredChromaToARGBRow,
                                  FilteredChromaEdges<FilteredChromaToARGBRow_C, 4>),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, FilteredChromaToARGBRow, SSSE3, FilteredChromaRow),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, FilteredChromaToARGBRow, AVX2, FilteredChromaRow),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, FilteredChromaToARGBRow,
                             AVX512BW, FilteredChromaRow),
#endif
};

// Both rows of a 4:2:0 pair with one set of chroma sums; the same layout of table.
using FilteredChromaToARGBRowPairFn = void (*)(const uint8_t*, ptrdiff_t, const uint8_t*,
                                               const uint8_t*, const uint8_t*, const uint8_t*,
                                               uint8_t*, ptrdiff_t, const YuvMatrixConstants*,
                                               int);
using FilteredChromaRowPair =
    FilteredChromaPairEdges<FilteredChromaToARGBRowPair_C, 4, kLastStepOverlaps>;
// The shape is given the pair's own reference kernel, not the single-row one, because the argument
// list differs by two row distances. The 4 is the output bytes a pixel and holds for both rows.
// Steps are 8, 16 and 32, as in the single-row table.
inline constexpr RowForm<FilteredChromaToARGBRowPairFn> kFilteredChromaToARGBRowPairForms[] = {
    TARVEX_REFERENCE_WRAPPED_FORM(FilteredChromaToARGBRowPair,
                                  FilteredChromaPairEdges<FilteredChromaToARGBRowPair_C, 4>),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, FilteredChromaToARGBRowPair, SSSE3,
                        FilteredChromaRowPair),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, FilteredChromaToARGBRowPair, AVX2,
                        FilteredChromaRowPair),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, FilteredChromaToARGBRowPair,
                             AVX512BW, FilteredChromaRowPair),
#endif
};

// The number in Yuv422ToPacked is the output bytes a pixel and must match the layout: with 3 in
// place of 4, a tail of 5 pixels would count 15 bytes where the kernel writes 20. BGRA output
// comes from this table as well, through exchanged chroma planes and the twin matrix.
inline constexpr RowForm<PlanarToPackedRowFn> kI422ToRGBARowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToRGBARow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422ToRGBARow, SSSE3, Yuv422ToPacked<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422ToRGBARow, AVX2, Yuv422ToPacked<4>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToRGBARow, NEON, Yuv422ToPacked<4>),
#endif
};
// RAW output has no table of its own; I420ToRAW reaches this one with V and U exchanged. The
// AVX-512 row needs VBMI and BW together, and its step of 32 equals that of the AVX2 row above it.
inline constexpr RowForm<PlanarToPackedRowFn> kI422ToRGB24RowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToRGB24Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, I422ToRGB24Row, SSSE3, Yuv422ToPacked<3>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, I422ToRGB24Row, AVX2, Yuv422ToPacked<3>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vbmi, kFeatureAvx512Bw, 32, I422ToRGB24Row, AVX512VBMI,
                             Yuv422ToPacked<3>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToRGB24Row, NEON, Yuv422ToPacked<3>),
#endif
};
// Steps follow the register size at two bytes a pixel: 8 pixels fill 16 bytes, 16 fill 32 and 32
// fill 64. The NEON row lists 16, which fills two of its 16-byte registers.
inline constexpr RowForm<PlanarToPackedRowFn> kI422ToRGB565RowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToRGB565Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422ToRGB565Row, SSSE3, Yuv422ToPacked<2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422ToRGB565Row, AVX2, Yuv422ToPacked<2>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I422ToRGB565Row, AVX512BW,
                             Yuv422ToPacked<2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToRGB565Row, NEON, Yuv422ToPacked<2>),
#endif
};
// Both rows of a 4:2:0 pair at once; drivers take them only when a vector form is chosen.
using PlanarPairToPackedRowFn = PlanarPairToARGBRowFn;
// PairWithReference is handed the reference pair kernel and the bytes a pixel, so each vector row
// here repeats the operation's name. When a row is copied for another layout, both the kernel and
// the 3 have to change with it, as the function type is the same and would not show the slip.
inline constexpr RowForm<PlanarPairToPackedRowFn> kI420ToRGB24RowPairForms[] = {
    TARVEX_REFERENCE_FORM(I420ToRGB24RowPair),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, I420ToRGB24RowPair, AVX2,
                        PairWithReference<I420ToRGB24RowPair_C, 3>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vbmi, kFeatureAvx512Bw, 32, I420ToRGB24RowPair,
                             AVX512VBMI, PairWithReference<I420ToRGB24RowPair_C, 3>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I420ToRGB24RowPair, NEON,
                        PairWithReference<I420ToRGB24RowPair_C, 3>),
#endif
};
// There is no SSSE3 row, so on x86 without AVX2 the reference is the one entry left, and two calls
// through the single-row RGB565 table are the vector route.
inline constexpr RowForm<PlanarPairToPackedRowFn> kI420ToRGB565RowPairForms[] = {
    TARVEX_REFERENCE_FORM(I420ToRGB565RowPair),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I420ToRGB565RowPair, AVX2,
                        PairWithReference<I420ToRGB565RowPair_C, 2>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I420ToRGB565RowPair,
                             AVX512BW, PairWithReference<I420ToRGB565RowPair_C, 2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I420ToRGB565RowPair, NEON,
                        PairWithReference<I420ToRGB565RowPair_C, 2>),
#endif
};
// No AVX-512 row exists, so the AVX2 one is the widest x86 form. I420ToARGB1555 uses this 4:2:2
// table for 4:2:0 input by giving each chroma row to two luma rows.
inline constexpr RowForm<PlanarToPackedRowFn> kI422ToARGB1555RowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToARGB1555Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422ToARGB1555Row, SSSE3, Yuv422ToPacked<2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422ToARGB1555Row, AVX2, Yuv422ToPacked<2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToARGB1555Row, NEON, Yuv422ToPacked<2>),
#endif
};
inline constexpr RowForm<PlanarToPackedRowFn> kI422ToARGB4444RowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToARGB4444Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422ToARGB4444Row, SSSE3, Yuv422ToPacked<2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422ToARGB4444Row, AVX2, Yuv422ToPacked<2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToARGB4444Row, NEON, Yuv422ToPacked<2>),
#endif
};
inline constexpr RowForm<PlanarToPackedRowFn> kI422ToAR30RowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToAR30Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, I422ToAR30Row, SSSE3, Yuv422ToPacked<4>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, I422ToAR30Row, AVX2, Yuv422ToPacked<4>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToAR30Row, NEON, Yuv422ToPacked<4>),
#endif
};
// BiplanarToPacked names a tail shape here, while to_rgb_packed.cc has a driver template of the
// same name in its unnamed namespace. The two stay apart because that file does not open the whole
// detail namespace; a using directive for it there would make the name ambiguous.
inline constexpr RowForm<BiplanarToPackedRowFn> kNV12ToRGB24RowForms[] = {
    TARVEX_REFERENCE_FORM(NV12ToRGB24Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, NV12ToRGB24Row, SSSE3, BiplanarToPacked<3>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, NV12ToRGB24Row, AVX2, BiplanarToPacked<3>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, NV12ToRGB24Row, NEON, BiplanarToPacked<3>),
#endif
};
// The shape is the NV12 one, since a tail only counts chroma bytes in pairs and their order
// matters to the kernel alone. NV12ToRAW also comes here, with the twin matrix.
inline constexpr RowForm<BiplanarToPackedRowFn> kNV21ToRGB24RowForms[] = {
    TARVEX_REFERENCE_FORM(NV21ToRGB24Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, NV21ToRGB24Row, SSSE3, BiplanarToPacked<3>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, NV21ToRGB24Row, AVX2, BiplanarToPacked<3>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, NV21ToRGB24Row, NEON, BiplanarToPacked<3>),
#endif
};
inline constexpr RowForm<BiplanarToPackedRowFn> kNV12ToRGB565RowForms[] = {
    TARVEX_REFERENCE_FORM(NV12ToRGB565Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, NV12ToRGB565Row, SSSE3, BiplanarToPacked<2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, NV12ToRGB565Row, AVX2, BiplanarToPacked<2>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, NV12ToRGB565Row, AVX512BW,
                             BiplanarToPacked<2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, NV12ToRGB565Row, NEON, BiplanarToPacked<2>),
#endif
};
// The function type has no matrix, so this table cannot be typed as BiplanarToPackedRowFn, and the
// driver is called with an empty pack. The tail shape is still that of RGB24, because the byte
// counts in and out are the same.
inline constexpr RowForm<NV21ToYUV24RowFn> kNV21ToYUV24RowForms[] = {
    TARVEX_REFERENCE_FORM(NV21ToYUV24Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, NV21ToYUV24Row, SSSE3, BiplanarToPacked<3>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, NV21ToYUV24Row, AVX2, BiplanarToPacked<3>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, NV21ToYUV24Row, NEON, BiplanarToPacked<3>),
#endif
};
// Output comes in whole 4-byte groups: a tail of 6 pixels takes 6 bytes of luma and 3 of each
// chroma plane and writes three groups, 12 bytes.
inline constexpr RowForm<I422PackRowFn> kI422ToYUY2RowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToYUY2Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, I422ToYUY2Row, SSE2, Yuv422ToPacked422),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, I422ToYUY2Row, AVX2, Yuv422ToPacked422),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToYUY2Row, NEON, Yuv422ToPacked422),
#endif
};
// The shape counts bytes and says nothing of their order, so it serves YUY2 and UYVY alike.
inline constexpr RowForm<I422PackRowFn> kI422ToUYVYRowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToUYVYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, I422ToUYVYRow, SSE2, Yuv422ToPacked422),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, I422ToUYVYRow, AVX2, Yuv422ToPacked422),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, I422ToUYVYRow, NEON, Yuv422ToPacked422),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_TO_RGB_PACKED_FORMS_H_
