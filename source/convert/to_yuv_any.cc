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
void ARGBToYRow_Any_AVX512BW(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_AVX512BW, TARVEX_STEP_OF(kARGBToYRowForms, ARGBToYRow_AVX512BW), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_AVX512VNNI, TARVEX_STEP_OF(kARGBToYRowForms, ARGBToYRow_AVX512VNNI), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToUVRow_Any_AVX512BW(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_AVX512BW, TARVEX_STEP_OF(kARGBToUVRowForms, ARGBToUVRow_AVX512BW), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_AVX512VNNI, TARVEX_STEP_OF(kARGBToUVRowForms, ARGBToUVRow_AVX512VNNI), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }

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

}  // extern "C"
}  // namespace tarvex
