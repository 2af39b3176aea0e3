// ARGB to YUV: the exported `_Any_` names. Most forward to the wrapper their table row builds; the
// others are written with the template of their shape, their step from their table.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "convert/to_yuv_forms.h"
#include "tarvex/rows/to_yuv_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void ARGBToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_SSSE3)(s, y, w);
}
void ARGBToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_AVX2)(s, y, w);
}
void ARGBToYRow_Any_AVX512BW(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_AVX512BW)(s, y, w);
}
void ARGBToYRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_AVX512VNNI)(s, y, w);
}
void ARGBToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVRowForms, ARGBToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
void ARGBToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVRowForms, ARGBToUVRow_Any_AVX2)(s, ss, u, v, w);
}
void ARGBToUVRow_Any_AVX512BW(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVRowForms, ARGBToUVRow_Any_AVX512BW)(s, ss, u, v, w);
}
void ARGBToUVRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVRowForms, ARGBToUVRow_Any_AVX512VNNI)(s, ss, u, v, w);
}

using M = const RgbToYuvConstants*;
#define TARVEX_MATRIX_ANY(isa)                                                                     \
  void ARGBToYMatrixRow_Any_##isa(const uint8_t* s, uint8_t* y, M m, int w) {                      \
    TemporaryTail<ARGBToYMatrixRow_##isa,                                                          \
                  TARVEX_STEP_OF(kARGBToYMatrixRowForms, ARGBToYMatrixRow_##isa),                  \
                  Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, m, w);                            \
  }                                                                                                \
  void ARGBToUVMatrixRow_Any_##isa(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, M m, int w) { \
    RowPairTail<ARGBToUVMatrixRow_##isa,                                                           \
                TARVEX_STEP_OF(kARGBToUVMatrixRowForms, ARGBToUVMatrixRow_##isa), Plane<4>,        \
                Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, m, w);                   \
  }                                                                                                \
  void ARGBToUV444MatrixRow_Any_##isa(const uint8_t* s, uint8_t* u, uint8_t* v, M m, int w) {      \
    TemporaryTail<ARGBToUV444MatrixRow_##isa,                                                      \
                  TARVEX_STEP_OF(kARGBToUV444MatrixRowForms, ARGBToUV444MatrixRow_##isa),          \
                  Planes<Plane<4>>, Planes<Plane<1>, Plane<1>>>::Run(s, u, v, m, w);               \
  }
TARVEX_MATRIX_ANY(SSSE3)
TARVEX_MATRIX_ANY(AVX2)
TARVEX_MATRIX_ANY(AVX512BW)
TARVEX_MATRIX_ANY(AVX512VNNI)
#undef TARVEX_MATRIX_ANY

#endif  // TARVEX_HAS_X86

#if TARVEX_HAS_NEON
void ARGBToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_NEON)(s, y, w);
}
void ARGBToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVRowForms, ARGBToUVRow_Any_NEON)(s, ss, u, v, w);
}
#endif  // TARVEX_HAS_NEON

}  // extern "C"
}  // namespace tarvex
