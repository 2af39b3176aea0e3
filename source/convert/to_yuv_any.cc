// ARGB to YUV: the exported `_Any_` names, each forwarding to the wrapper its table row builds.
#include "core/wrapped_forms.h"

#include "convert/to_yuv_forms.h"
#include "tarvex/rows/to_yuv_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

extern "C" {

#if TARVEX_HAS_X86

// Gives C-linkage names to the wrappers described in the kernel tables, so that a caller can reach
// one particular SIMD form directly. Each body passes its arguments on unchanged and holds no
// pixel logic, so behaviour is altered in the table row and not here. The macro takes the table
// and the function's own name, and the two must belong to the same operation. The platform
// conditions are those around the table rows, so a name exists only in builds that have its row.
void ARGBToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_SSSE3)(s, y, w);
}
void ARGBToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_AVX2)(s, y, w);
}
void ARGBToYRow_Any_AVX512BW(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_AVX512BW)(s, y, w);
}
// The table ties this form to two CPU features, VNNI and VBMI. A direct call bypasses
// ChooseRowKernel, so the caller must know that the processor has both.
void ARGBToYRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYRowForms, ARGBToYRow_Any_AVX512VNNI)(s, y, w);
}
// `ss` is the byte distance to the second source row. ARGBToI420 passes 0 for an unpaired last
// row, so the value has to reach the wrapper untouched.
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
// `m` stands just before the width, as in the table's function type, and only the pointer is
// handed on, so the record must stay alive during the call.
void ARGBToYMatrixRow_Any_SSSE3(const uint8_t* s, uint8_t* y, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYMatrixRowForms, ARGBToYMatrixRow_Any_SSSE3)(s, y, m, w);
}
void ARGBToUVMatrixRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVMatrixRowForms, ARGBToUVMatrixRow_Any_SSSE3)(s, ss, u, v, m, w);
}
// There is no source stride here because the 4:4:4 form reads a single row and writes one U and
// one V sample per pixel.
void ARGBToUV444MatrixRow_Any_SSSE3(const uint8_t* s, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444MatrixRowForms, ARGBToUV444MatrixRow_Any_SSSE3)(s, u, v, m, w);
}
void ARGBToYMatrixRow_Any_AVX2(const uint8_t* s, uint8_t* y, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYMatrixRowForms, ARGBToYMatrixRow_Any_AVX2)(s, y, m, w);
}
void ARGBToUVMatrixRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVMatrixRowForms, ARGBToUVMatrixRow_Any_AVX2)(s, ss, u, v, m, w);
}
void ARGBToUV444MatrixRow_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444MatrixRowForms, ARGBToUV444MatrixRow_Any_AVX2)(s, u, v, m, w);
}
void ARGBToYMatrixRow_Any_AVX512BW(const uint8_t* s, uint8_t* y, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYMatrixRowForms, ARGBToYMatrixRow_Any_AVX512BW)(s, y, m, w);
}
// `w` counts source pixels and not chroma samples: a width of 5 yields 3 bytes in each of `u` and
// `v`.
void ARGBToUVMatrixRow_Any_AVX512BW(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVMatrixRowForms, ARGBToUVMatrixRow_Any_AVX512BW)(s, ss, u, v, m, w);
}
void ARGBToUV444MatrixRow_Any_AVX512BW(const uint8_t* s, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444MatrixRowForms, ARGBToUV444MatrixRow_Any_AVX512BW)(
      s, u, v, m, w);
}
void ARGBToYMatrixRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYMatrixRowForms, ARGBToYMatrixRow_Any_AVX512VNNI)(s, y, m, w);
}
void ARGBToUVMatrixRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, M m,
                                      int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVMatrixRowForms, ARGBToUVMatrixRow_Any_AVX512VNNI)(
      s, ss, u, v, m, w);
}
void ARGBToUV444MatrixRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* u, uint8_t* v, M m, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444MatrixRowForms, ARGBToUV444MatrixRow_Any_AVX512VNNI)(
      s, u, v, m, w);
}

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
