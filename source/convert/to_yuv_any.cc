// ARGB to YUV: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "core/row_tails.h"

#include "convert/to_yuv_forms.h"
#include "tarvex/rows/to_yuv_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void ARGBToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_SSSE3, TARVEX_STEP_OF(kARGBToYRowForms, ARGBToYRow_SSSE3), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_AVX2, TARVEX_STEP_OF(kARGBToYRowForms, ARGBToYRow_AVX2), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_SSSE3, TARVEX_STEP_OF(kARGBToUVRowForms, ARGBToUVRow_SSSE3), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_AVX2, TARVEX_STEP_OF(kARGBToUVRowForms, ARGBToUVRow_AVX2), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
