// Internal: the kernel forms of the RGB to YUV rows, one table per operation (see
// core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_TO_YUV_FORMS_H_
#define TARVEX_SOURCE_CONVERT_TO_YUV_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_yuv_rows.h"

namespace tarvex {
namespace detail {

using ARGBToYRowFn = void (*)(const uint8_t*, uint8_t*, int);
using ARGBToUVRowFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);

// Holds the candidate kernels for ARGB to luma and chroma rows, one compile-time table per
// operation, with a function-pointer type that its entries share. The drivers hand a table and a
// width to ChooseRowKernel and call what it returns, while the exported `_Any_` functions use the
// same tables to reach their wrappers, so a changed row affects both. The reference form stands
// first and outside the platform conditions, so no table is empty in any build. The last argument
// of a wrapped form describes its buffers: four bytes per source pixel, and one byte per output
// sample.
inline constexpr RowForm<ARGBToYRowFn> kARGBToYRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToYRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToYRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToYRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToYRow, AVX512BW,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToYRow,
                             AVX512VNNI, Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToYRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};

// Width counts luma pixels; the kernels write ceil(width / 2) chroma samples from a row pair.
inline constexpr RowForm<ARGBToUVRowFn> kARGBToUVRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToUVRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToUVRow, SSSE3,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToUVRow, AVX2,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToUVRow, AVX512BW,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToUVRow,
                             AVX512VNNI,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToUVRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};

// Under a forward colour record (the weights in the source's byte order).
using ARGBToYMatrixRowFn = void (*)(const uint8_t*, uint8_t*, const RgbToYuvConstants*, int);
using ARGBToUVMatrixRowFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*,
                                     const RgbToYuvConstants*, int);
using ARGBToUV444MatrixRowFn = void (*)(const uint8_t*, uint8_t*, uint8_t*,
                                        const RgbToYuvConstants*, int);

// The features, numbers and buffer shapes equal those of kARGBToYRowForms, because a colour record
// changes the arithmetic and not the memory touched: a width of 5 still reads 20 bytes and writes
// 5. Keep the two tables in step when a shape changes. The kernels do not learn the source's
// channel order; ToYuv gives them weights already arranged to fit the bytes. The AVX512 rows name
// two features each, BW with VL and VNNI with VBMI, since a processor may have one without the
// other.
inline constexpr RowForm<ARGBToYMatrixRowFn> kARGBToYMatrixRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToYMatrixRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToYMatrixRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToYMatrixRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToYMatrixRow, AVX512BW,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToYMatrixRow,
                             AVX512VNNI, Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToYMatrixRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>>>),
#endif
};
// Width counts luma pixels, as for kARGBToUVRowForms.
inline constexpr RowForm<ARGBToUVMatrixRowFn> kARGBToUVMatrixRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToUVMatrixRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToUVMatrixRow, SSSE3,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToUVMatrixRow, AVX2,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToUVMatrixRow, AVX512BW,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToUVMatrixRow,
                             AVX512VNNI,
                             RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToUVMatrixRow, NEON,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>, PixelRow<1, 2>>, true>),
#endif
};
// Chroma is not subsampled here, so both outputs are PixelRow<1> where the UV tables above have
// PixelRow<1, 2>. At width 5 each plane receives 5 bytes, against 3 from kARGBToUVMatrixRowForms.
// One source row is enough for that, which is why the function type has no source stride and the
// shape is the luma one, Temporary, with a second output plane, and not RowPair. Giving this table
// the subsampled shape would describe too few output bytes. ToYuv calls the chosen kernel only for
// the I444 layout.
inline constexpr RowForm<ARGBToUV444MatrixRowFn> kARGBToUV444MatrixRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToUV444MatrixRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToUV444MatrixRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToUV444MatrixRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, ARGBToUV444MatrixRow, AVX512BW,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vnni, kFeatureAvx512Vbmi, 32, ARGBToUV444MatrixRow,
                             AVX512VNNI,
                             Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToUV444MatrixRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<1>, PixelRow<1>>>),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_TO_YUV_FORMS_H_
