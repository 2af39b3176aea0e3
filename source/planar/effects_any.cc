// ARGB pixel effects: the exported `_Any_` names. Most forward to the wrapper their table row
// builds; the others are written with the template of their shape, their step from their table.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "planar/effects_forms.h"
#include "tarvex/rows/effects_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

#define TARVEX_TWO_IMAGE_ANY(op, isa, forms)                                                  \
  void op##_Any_##isa(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {              \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(forms, op##_##isa), Planes<Plane<4>, Plane<4>>,          \
                  Planes<Plane<4>>>::Run(s0, s1, d, w);                                       \
  }
TARVEX_TWO_IMAGE_ANY(ARGBMultiplyRow, SSE2, kARGBMultiplyRowForms)
TARVEX_TWO_IMAGE_ANY(ARGBMultiplyRow, AVX2, kARGBMultiplyRowForms)
TARVEX_TWO_IMAGE_ANY(ARGBAddRow, SSE2, kARGBAddRowForms)
TARVEX_TWO_IMAGE_ANY(ARGBAddRow, AVX2, kARGBAddRowForms)
TARVEX_TWO_IMAGE_ANY(ARGBSubtractRow, SSE2, kARGBSubtractRowForms)
TARVEX_TWO_IMAGE_ANY(ARGBSubtractRow, AVX2, kARGBSubtractRowForms)
#undef TARVEX_TWO_IMAGE_ANY

void ARGBShuffleRow_Any_SSSE3(const uint8_t* s, uint8_t* d, const uint8_t* shuffler, int w) {
  TARVEX_TABLE_WRAPPER(kARGBShuffleRowForms, ARGBShuffleRow_Any_SSSE3)(s, d, shuffler, w);
}
void ARGBShuffleRow_Any_AVX2(const uint8_t* s, uint8_t* d, const uint8_t* shuffler, int w) {
  TARVEX_TABLE_WRAPPER(kARGBShuffleRowForms, ARGBShuffleRow_Any_AVX2)(s, d, shuffler, w);
}
void HalfFloatRow_Any_SSE2(const uint16_t* s, uint16_t* d, float scale, int w) {
  TARVEX_TABLE_WRAPPER(kHalfFloatRowForms, HalfFloatRow_Any_SSE2)(s, d, scale, w);
}
void HalfFloatRow_Any_AVX2(const uint16_t* s, uint16_t* d, float scale, int w) {
  TARVEX_TABLE_WRAPPER(kHalfFloatRowForms, HalfFloatRow_Any_AVX2)(s, d, scale, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
