// ARGB alpha: the exported `_Any_` names, each forwarding to the wrapper its table row builds. A
// wrapper can still be written with the template of its shape and the row layouts named below.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "planar/alpha_forms.h"
#include "tarvex/rows/planar_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

// Gives the `_Any_` row functions C linkage, each passing its arguments unchanged to the wrapper
// held by its operation's kernel table. The table row fixes the kernel's step and the layout of
// the temporary rows, so an edit there also changes the function exported here. Which functions
// exist depends on the target the file is built for.
void ARGBAttenuateRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBAttenuateRowForms, ARGBAttenuateRow_Any_SSSE3)(s, d, w);
}
void ARGBAttenuateRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBAttenuateRowForms, ARGBAttenuateRow_Any_AVX2)(s, d, w);
}
void ARGBUnattenuateRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBUnattenuateRowForms, ARGBUnattenuateRow_Any_SSE2)(s, d, w);
}
void ARGBUnattenuateRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBUnattenuateRowForms, ARGBUnattenuateRow_Any_AVX2)(s, d, w);
}
// Takes three inputs of one byte a pixel; `a` weights s0 against s1, so swapping the sources
// inverts the blend.
void BlendPlaneRow_Any_SSSE3(const uint8_t* s0, const uint8_t* s1, const uint8_t* a, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kBlendPlaneRowForms, BlendPlaneRow_Any_SSSE3)(s0, s1, a, d, w);
}
void BlendPlaneRow_Any_AVX2(const uint8_t* s0, const uint8_t* s1, const uint8_t* a, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kBlendPlaneRowForms, BlendPlaneRow_Any_AVX2)(s0, s1, a, d, w);
}
// The destination is an input too: its colour bytes must be valid on entry, because they are kept.
void ARGBCopyAlphaRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBCopyAlphaRowForms, ARGBCopyAlphaRow_Any_SSE2)(s, d, w);
}
void ARGBCopyAlphaRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBCopyAlphaRowForms, ARGBCopyAlphaRow_Any_AVX2)(s, d, w);
}
void ARGBExtractAlphaRow_Any_SSE2(const uint8_t* s, uint8_t* a, int w) {
  TARVEX_TABLE_WRAPPER(kARGBExtractAlphaRowForms, ARGBExtractAlphaRow_Any_SSE2)(s, a, w);
}
void ARGBExtractAlphaRow_Any_AVX2(const uint8_t* s, uint8_t* a, int w) {
  TARVEX_TABLE_WRAPPER(kARGBExtractAlphaRowForms, ARGBExtractAlphaRow_Any_AVX2)(s, a, w);
}
// Here `y` has one byte a pixel and `d` four, and the colour bytes of `d` are kept.
void ARGBCopyYToAlphaRow_Any_SSE2(const uint8_t* y, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBCopyYToAlphaRowForms, ARGBCopyYToAlphaRow_Any_SSE2)(y, d, w);
}
void ARGBCopyYToAlphaRow_Any_AVX2(const uint8_t* y, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBCopyYToAlphaRowForms, ARGBCopyYToAlphaRow_Any_AVX2)(y, d, w);
}

#endif  // TARVEX_HAS_X86

#if TARVEX_HAS_NEON
// Wraps a kernel that steps 16 pixels, against 4 for SSSE3 and 8 for AVX2, so a width such as 24
// that suits both of those still needs the wrapper here.
void ARGBAttenuateRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBAttenuateRowForms, ARGBAttenuateRow_Any_NEON)(s, d, w);
}
#endif  // TARVEX_HAS_NEON

}  // extern "C"
}  // namespace tarvex
