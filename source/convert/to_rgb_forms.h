// Internal: the kernel forms of the 8-bit YUV to ARGB rows, one table per operation (see
// core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_TO_RGB_FORMS_H_
#define TARVEX_SOURCE_CONVERT_TO_RGB_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "core/row_dispatch.h"
#include "tarvex/rows/to_rgb_rows.h"

namespace tarvex {
namespace detail {

using PlanarToARGBRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*,
                                   const YuvMatrixConstants*, int);
using BiplanarToARGBRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*,
                                     const YuvMatrixConstants*, int);
using PackedToARGBRowFn = void (*)(const uint8_t*, uint8_t*, const YuvMatrixConstants*, int);
using GreyToARGBRowFn = void (*)(const uint8_t*, uint8_t*, int);

inline constexpr RowForm<PlanarToARGBRowFn> kI444ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I444ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 8, I444ToARGBRow, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 16, I444ToARGBRow, AVX2),
    TARVEX_ROW_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I444ToARGBRow, AVX512BW),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, I444ToARGBRow, NEON),
#endif
};

inline constexpr RowForm<PlanarToARGBRowFn> kI422ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I422ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 8, I422ToARGBRow, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 16, I422ToARGBRow, AVX2),
    TARVEX_ROW_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I422ToARGBRow, AVX512BW),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, I422ToARGBRow, NEON),
#endif
};

// Both rows of a 4:2:0 pair at once, for the drivers' even rows.
using PlanarPairToARGBRowFn = void (*)(const uint8_t*, ptrdiff_t, const uint8_t*, const uint8_t*,
                                       uint8_t*, ptrdiff_t, const YuvMatrixConstants*, int);
inline constexpr RowForm<PlanarPairToARGBRowFn> kI420ToARGBRowPairForms[] = {
    TARVEX_REFERENCE_FORM(I420ToARGBRowPair),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 8, I420ToARGBRowPair, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 16, I420ToARGBRowPair, AVX2),
    TARVEX_ROW_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, I420ToARGBRowPair, AVX512BW),
#endif
};

inline constexpr RowForm<BiplanarToARGBRowFn> kNV12ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(NV12ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 8, NV12ToARGBRow, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 16, NV12ToARGBRow, AVX2),
    TARVEX_ROW_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, NV12ToARGBRow, AVX512BW),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, NV12ToARGBRow, NEON),
#endif
};

inline constexpr RowForm<BiplanarToARGBRowFn> kNV21ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(NV21ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 8, NV21ToARGBRow, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 16, NV21ToARGBRow, AVX2),
    TARVEX_ROW_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 32, NV21ToARGBRow, AVX512BW),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, NV21ToARGBRow, NEON),
#endif
};

// The packed kernels convert 8 (16) pixels a pass but are chosen for multiples of 16 (32).
inline constexpr RowForm<PackedToARGBRowFn> kYUY2ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(YUY2ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 16, YUY2ToARGBRow, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 32, YUY2ToARGBRow, AVX2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, YUY2ToARGBRow, NEON),
#endif
};

inline constexpr RowForm<PackedToARGBRowFn> kUYVYToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(UYVYToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSsse3, 16, UYVYToARGBRow, SSSE3),
    TARVEX_ROW_FORM(kFeatureAvx2, 32, UYVYToARGBRow, AVX2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, UYVYToARGBRow, NEON),
#endif
};

inline constexpr RowForm<PackedToARGBRowFn> kI400ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(I400ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSse2, 8, I400ToARGBRow, SSE2),
    TARVEX_ROW_FORM(kFeatureAvx2, 16, I400ToARGBRow, AVX2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, I400ToARGBRow, NEON),
#endif
};

inline constexpr RowForm<GreyToARGBRowFn> kJ400ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(J400ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_ROW_FORM(kFeatureSse2, 8, J400ToARGBRow, SSE2),
#endif
#if TARVEX_HAS_NEON
    TARVEX_ROW_FORM(kFeatureNeon, 16, J400ToARGBRow, NEON),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_TO_RGB_FORMS_H_
