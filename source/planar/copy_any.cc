// Plane copy, fill and bit depth: the exported `_Any_` names, each forwarding to the wrapper its
// table row builds. A wrapper can still be written with the template of its shape and the row
// layouts named below.
#include "core/wrapped_forms.h"
#include "planar/copy_forms.h"
#include "tarvex/rows/planar_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

extern "C" {

#if TARVEX_HAS_X86

void CopyRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kCopyRowForms, CopyRow_Any_SSE2)(s, d, w);
}
void CopyRow_Any_AVX(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kCopyRowForms, CopyRow_Any_AVX)(s, d, w);
}
void CopyRow_Any_AVX512BW(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kCopyRowForms, CopyRow_Any_AVX512BW)(s, d, w);
}
void SetRow_Any_X86(uint8_t* d, uint8_t v8, int w) {
  TARVEX_TABLE_WRAPPER(kSetRowForms, SetRow_Any_X86)(d, v8, w);
}
void Convert16To8Row_Any_SSSE3(const uint16_t* s, uint8_t* d, int scale, int w) {
  TARVEX_TABLE_WRAPPER(kConvert16To8RowForms, Convert16To8Row_Any_SSSE3)(s, d, scale, w);
}
void Convert16To8Row_Any_AVX2(const uint16_t* s, uint8_t* d, int scale, int w) {
  TARVEX_TABLE_WRAPPER(kConvert16To8RowForms, Convert16To8Row_Any_AVX2)(s, d, scale, w);
}
void Convert8To16Row_Any_SSE2(const uint8_t* s, uint16_t* d, int scale, int w) {
  TARVEX_TABLE_WRAPPER(kConvert8To16RowForms, Convert8To16Row_Any_SSE2)(s, d, scale, w);
}
void Convert8To16Row_Any_AVX2(const uint8_t* s, uint16_t* d, int scale, int w) {
  TARVEX_TABLE_WRAPPER(kConvert8To16RowForms, Convert8To16Row_Any_AVX2)(s, d, scale, w);
}
void MultiplyRow_16_Any_AVX2(const uint16_t* s, uint16_t* d, int scale, int w) {
  TARVEX_TABLE_WRAPPER(kMultiplyRow16Forms, MultiplyRow_16_Any_AVX2)(s, d, scale, w);
}
void DivideRow_16_Any_AVX2(const uint16_t* s, uint16_t* d, int scale, int w) {
  TARVEX_TABLE_WRAPPER(kDivideRow16Forms, DivideRow_16_Any_AVX2)(s, d, scale, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
