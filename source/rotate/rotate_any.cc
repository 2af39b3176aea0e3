// Mirror and transpose: the exported `_Any_` names, each forwarding to the wrapper its table row
// builds. A wrapper can still be written with the template of its shape and the row layouts named
// below.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "rotate/rotate_forms.h"
#include "tarvex/rows/rotate_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void MirrorRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMirrorRowForms, MirrorRow_Any_SSSE3)(s, d, w);
}
void MirrorRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMirrorRowForms, MirrorRow_Any_AVX2)(s, d, w);
}
void MirrorUVRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMirrorUVRowForms, MirrorUVRow_Any_SSSE3)(s, d, w);
}
void MirrorUVRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMirrorUVRowForms, MirrorUVRow_Any_AVX2)(s, d, w);
}
void ARGBMirrorRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBMirrorRowForms, ARGBMirrorRow_Any_SSE2)(s, d, w);
}
void ARGBMirrorRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBMirrorRowForms, ARGBMirrorRow_Any_AVX2)(s, d, w);
}
void RGB24MirrorRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24MirrorRowForms, RGB24MirrorRow_Any_SSSE3)(s, d, w);
}
void TransposeWx8_Any_SSSE3(const uint8_t* s, int ss, uint8_t* d, int ds, int w) {
  TARVEX_TABLE_WRAPPER(kTransposeWx8Forms, TransposeWx8_Any_SSSE3)(s, ss, d, ds, w);
}
void TransposeARGBWx8_Any_SSE2(const uint8_t* s, int ss, uint8_t* d, int ds, int w) {
  TARVEX_TABLE_WRAPPER(kTransposeARGBWx8Forms, TransposeARGBWx8_Any_SSE2)(s, ss, d, ds, w);
}
void TransposeARGBWx8_Any_AVX2(const uint8_t* s, int ss, uint8_t* d, int ds, int w) {
  TARVEX_TABLE_WRAPPER(kTransposeARGBWx8Forms, TransposeARGBWx8_Any_AVX2)(s, ss, d, ds, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
