// Neighbourhood filters: the exported `_Any_` names, each forwarding to the wrapper its table row
// builds. A wrapper can still be written with the template of its shape and the row layouts named
// below.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "planar/filters_forms.h"
#include "tarvex/rows/filters_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

#if TARVEX_HAS_X86

namespace detail {
}  // namespace detail

extern "C" {
void SobelRow_Any_SSE2(const uint8_t* x, const uint8_t* y, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kSobelRowForms, SobelRow_Any_SSE2)(x, y, d, w);
}
void SobelToPlaneRow_Any_SSE2(const uint8_t* x, const uint8_t* y, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kSobelToPlaneRowForms, SobelToPlaneRow_Any_SSE2)(x, y, d, w);
}
void SobelXYRow_Any_SSE2(const uint8_t* x, const uint8_t* y, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kSobelXYRowForms, SobelXYRow_Any_SSE2)(x, y, d, w);
}
}  // extern "C"

#endif  // TARVEX_HAS_X86

}  // namespace tarvex
