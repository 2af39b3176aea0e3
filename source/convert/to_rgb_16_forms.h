// Internal: the kernel forms of the 10-bit, 12-bit and P-format YUV rows to ARGB and AR30, one
// table per operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_TO_RGB_16_FORMS_H_
#define TARVEX_SOURCE_CONVERT_TO_RGB_16_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_16_rows.h"

namespace tarvex {
namespace detail {

using Planar16ToRGBRowFn = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint8_t*,
                                    const YuvMatrixConstants*, int);
using Biplanar16ToRGBRowFn = void (*)(const uint16_t*, const uint16_t*, uint8_t*,
                                      const YuvMatrixConstants*, int);

// The tail shapes of the rows (core/wrapped_forms.h): 16-bit Y, then chroma samples or (U, V)
// word pairs, full or halved in width, then 4 bytes a pixel.
using Yuv16422To4Bytes =
    Temporary<Planes<PixelRow<2>, PixelRow<2, 2>, PixelRow<2, 2>>, Planes<PixelRow<4>>>;
using Yuv16444To4Bytes =
    Temporary<Planes<PixelRow<2>, PixelRow<2>, PixelRow<2>>, Planes<PixelRow<4>>>;
using P16422To4Bytes = Temporary<Planes<PixelRow<2>, PixelRow<4, 2>>, Planes<PixelRow<4>>>;
using P16444To4Bytes = Temporary<Planes<PixelRow<2>, PixelRow<4>>, Planes<PixelRow<4>>>;

#if TARVEX_HAS_X86
#define TARVEX_YUV16_FORMS(type, op, shape)                    \
  inline constexpr RowForm<type> k##op##Forms[] = {            \
      TARVEX_REFERENCE_FORM(op),                               \
      TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, op, SSSE3, shape), \
      TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, op, AVX2, shape),  \
  };
#elif TARVEX_HAS_NEON
#define TARVEX_YUV16_FORMS(type, op, shape)                    \
  inline constexpr RowForm<type> k##op##Forms[] = {            \
      TARVEX_REFERENCE_FORM(op),                               \
      TARVEX_WRAPPED_FORM(kFeatureNeon, 16, op, NEON, shape),  \
  };
#else
#define TARVEX_YUV16_FORMS(type, op, shape) \
  inline constexpr RowForm<type> k##op##Forms[] = {TARVEX_REFERENCE_FORM(op)};
#endif

TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I210ToARGBRow, Yuv16422To4Bytes)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I210ToAR30Row, Yuv16422To4Bytes)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I212ToARGBRow, Yuv16422To4Bytes)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I212ToAR30Row, Yuv16422To4Bytes)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I410ToARGBRow, Yuv16444To4Bytes)
TARVEX_YUV16_FORMS(Planar16ToRGBRowFn, I410ToAR30Row, Yuv16444To4Bytes)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P210ToARGBRow, P16422To4Bytes)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P210ToAR30Row, P16422To4Bytes)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P410ToARGBRow, P16444To4Bytes)
TARVEX_YUV16_FORMS(Biplanar16ToRGBRowFn, P410ToAR30Row, P16444To4Bytes)
#undef TARVEX_YUV16_FORMS

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_TO_RGB_16_FORMS_H_
