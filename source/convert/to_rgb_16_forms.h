// Internal: the kernel forms of the 10-bit, 12-bit and P-format YUV rows to ARGB and AR30, one
// table per operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_TO_RGB_16_FORMS_H_
#define TARVEX_SOURCE_CONVERT_TO_RGB_16_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "tarvex/rows/to_rgb_16_rows.h"

namespace tarvex {
namespace detail {

using Planar16ToRGBRowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint8_t*,
                                    const YuvMatrixConstants*, int);
using Biplanar16ToRGBRowFn = void (*)(const uint16_t*, const uint16_t*, uint8_t*,
                                      const YuvMatrixConstants*, int);

#if TARVEX_HAS_X86
#define TARVEX_YUV16_FORMS(type, op)                        \
  inline constexpr RowForm<type> k##op##Forms[] = {         \
      TARVEX_REFERENCE_FORM(op),                            \
      TARVEX_ROW_FORM(kFeatureSsse3, 8, op, SSSE3),         \
      TARVEX_ROW_FORM(kFeatureAvx2, 16, op, AVX2),          \
  };
#elif TARVEX_HAS_NEON
#define TARVEX_YUV16_FORMS(type, op)                        \
  inline constexpr RowForm<type> k##op##Forms[] = {         \
      TARVEX_REFERENCE_FORM(op),                            \
      TARVEX_ROW_FORM(kFeatureNeon, 16, op, NEON),          \
  };
#else
#define TARVEX_YUV16_FORMS(type, op) \
  inline constexpr RowForm<type> k##op##Forms[] = {TARVEX_REFERENCE_FORM(op)};
#endif

TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I210ToARGBRow)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I210ToAR30Row)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I212ToARGBRow)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I212ToAR30Row)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I410ToARGBRow)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I410ToAR30Row)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P210ToARGBRow)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P210ToAR30Row)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P410ToARGBRow)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P410ToAR30Row)
#undef TARVEX_YUV16_FORMS

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_TO_RGB_16_FORMS_H_
