// ARGB pixel effects: the exported `_Any_` names, each forwarding to the wrapper its table row
// builds.
#include "core/wrapped_forms.h"

#include "planar/effects_forms.h"
#include "tarvex/rows/effects_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

extern "C" {

#if TARVEX_HAS_X86

// The macro takes the table and this function's own name, so the name must keep matching the
// operation and instruction set of a wrapped row in kARGBMultiplyRowForms.
void ARGBMultiplyRow_Any_SSE2(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBMultiplyRowForms, ARGBMultiplyRow_Any_SSE2)(s0, s1, d, w);
}
// The table steps this form by 8 pixels and the SSE2 one by 4: a width of 13 is one step with 5
// pixels left over here, but three steps with 1 left over there.
void ARGBMultiplyRow_Any_AVX2(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBMultiplyRowForms, ARGBMultiplyRow_Any_AVX2)(s0, s1, d, w);
}
void ARGBAddRow_Any_SSE2(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBAddRowForms, ARGBAddRow_Any_SSE2)(s0, s1, d, w);
}
void ARGBAddRow_Any_AVX2(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBAddRowForms, ARGBAddRow_Any_AVX2)(s0, s1, d, w);
}
// s0 and s1 are passed on in the order received; unlike in an addition, exchanging them would
// change the result.
void ARGBSubtractRow_Any_SSE2(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBSubtractRowForms, ARGBSubtractRow_Any_SSE2)(s0, s1, d, w);
}
void ARGBSubtractRow_Any_AVX2(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBSubtractRowForms, ARGBSubtractRow_Any_AVX2)(s0, s1, d, w);
}

// The table ties this form to a condition, and this body passes the shuffler on without testing
// it.
void ARGBShuffleRow_Any_SSSE3(const uint8_t* s, uint8_t* d, const uint8_t* shuffler, int w) {
  TARVEX_TABLE_WRAPPER(kARGBShuffleRowForms, ARGBShuffleRow_Any_SSSE3)(s, d, shuffler, w);
}
void ARGBShuffleRow_Any_AVX2(const uint8_t* s, uint8_t* d, const uint8_t* shuffler, int w) {
  TARVEX_TABLE_WRAPPER(kARGBShuffleRowForms, ARGBShuffleRow_Any_AVX2)(s, d, shuffler, w);
}
// w counts 16-bit values, not ARGB pixels, in line with the table's two-byte row layout.
void HalfFloatRow_Any_SSE2(const uint16_t* s, uint16_t* d, float scale, int w) {
  TARVEX_TABLE_WRAPPER(kHalfFloatRowForms, HalfFloatRow_Any_SSE2)(s, d, scale, w);
}
void HalfFloatRow_Any_AVX2(const uint16_t* s, uint16_t* d, float scale, int w) {
  TARVEX_TABLE_WRAPPER(kHalfFloatRowForms, HalfFloatRow_Any_AVX2)(s, d, scale, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
