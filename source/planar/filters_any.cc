// Neighbourhood filters: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "core/row_tails_plane.h"

#include "planar/filters_forms.h"
#include "tarvex/rows/filters_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

#if TARVEX_HAS_X86

namespace detail {
}  // namespace detail

extern "C" {
void SobelRow_Any_SSE2(const uint8_t* x, const uint8_t* y, uint8_t* d, int w) { TemporaryTail<SobelRow_SSE2, TARVEX_STEP_OF(kSobelRowForms, SobelRow_SSE2), Planes<Plane<1>, Plane<1>>, Planes<Plane<4>>>::Run(x, y, d, w); }
void SobelToPlaneRow_Any_SSE2(const uint8_t* x, const uint8_t* y, uint8_t* d, int w) { TemporaryTail<SobelToPlaneRow_SSE2, TARVEX_STEP_OF(kSobelToPlaneRowForms, SobelToPlaneRow_SSE2), Planes<Plane<1>, Plane<1>>, Planes<Plane<1>>>::Run(x, y, d, w); }
void SobelXYRow_Any_SSE2(const uint8_t* x, const uint8_t* y, uint8_t* d, int w) { TemporaryTail<SobelXYRow_SSE2, TARVEX_STEP_OF(kSobelXYRowForms, SobelXYRow_SSE2), Planes<Plane<1>, Plane<1>>, Planes<Plane<4>>>::Run(x, y, d, w); }
}  // extern "C"

#endif  // TARVEX_HAS_X86

}  // namespace tarvex
