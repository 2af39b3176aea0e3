// 10-bit, 12-bit and P-format YUV to ARGB and AR30: the exported `_Any_` names, each forwarding
// to the wrapper its table row builds.
#include "convert/to_rgb_16_forms.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_16_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

namespace {

using M = const YuvMatrixConstants*;

}  // namespace

extern "C" {

#if TARVEX_HAS_X86
// The table and the function's own name together select the wrapper, so the name inside the body
// must stay equal to the one being defined. Pointers and width are passed on untested here; the
// plane drivers check them beforehand.
void I210ToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210ToARGBRowForms, I210ToARGBRow_Any_SSSE3)(y, u, v, dst, m, w);
}
void I210ToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210ToARGBRowForms, I210ToARGBRow_Any_AVX2)(y, u, v, dst, m, w);
}
// AR30 pixels take four bytes, as ARGB ones do, so the signature is the same and only the table
// decides the packing. A wrong table here would still compile.
void I210ToAR30Row_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210ToAR30RowForms, I210ToAR30Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I210ToAR30Row_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210ToAR30RowForms, I210ToAR30Row_Any_AVX2)(y, u, v, dst, m, w);
}
// The 12-bit rows have their own table because the signature carries no sample depth. Full scale
// is 4095 here against 1023 for 10-bit, so 10-bit data sent this way would come out at about a
// quarter of its level.
void I212ToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI212ToARGBRowForms, I212ToARGBRow_Any_SSSE3)(y, u, v, dst, m, w);
}
void I212ToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI212ToARGBRowForms, I212ToARGBRow_Any_AVX2)(y, u, v, dst, m, w);
}
void I212ToAR30Row_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI212ToAR30RowForms, I212ToAR30Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I212ToAR30Row_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI212ToAR30RowForms, I212ToAR30Row_Any_AVX2)(y, u, v, dst, m, w);
}
// I410 rows take one U and one V sample for each pixel: 6 of each for 6 pixels, where I210 rows
// take 3. The filtering drivers use this table too, once chroma has been enlarged to full width.
void I410ToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410ToARGBRowForms, I410ToARGBRow_Any_SSSE3)(y, u, v, dst, m, w);
}
void I410ToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410ToARGBRowForms, I410ToARGBRow_Any_AVX2)(y, u, v, dst, m, w);
}
void I410ToAR30Row_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410ToAR30RowForms, I410ToAR30Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I410ToAR30Row_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410ToAR30RowForms, I410ToAR30Row_Any_AVX2)(y, u, v, dst, m, w);
}
// U and V arrive interleaved in one pointer, so the argument list is one shorter than the planar
// one. A 6-pixel row reads 3 pairs, or 6 chroma samples.
void P210ToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP210ToARGBRowForms, P210ToARGBRow_Any_SSSE3)(y, uv, dst, m, w);
}
void P210ToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP210ToARGBRowForms, P210ToARGBRow_Any_AVX2)(y, uv, dst, m, w);
}
// P-format samples hold their bits at the top of the 16-bit word, so a 10-bit 512 is stored as
// 32768. That is why these rows cannot share the I210 tables, quite apart from the interleaving.
void P210ToAR30Row_Any_SSSE3(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP210ToAR30RowForms, P210ToAR30Row_Any_SSSE3)(y, uv, dst, m, w);
}
void P210ToAR30Row_Any_AVX2(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP210ToAR30RowForms, P210ToAR30Row_Any_AVX2)(y, uv, dst, m, w);
}
// Each pixel has its own pair here, so 6 pixels need 12 chroma samples. The P010 and P210
// filtering drivers meet this by sizing each scratch row for twice the width.
void P410ToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP410ToARGBRowForms, P410ToARGBRow_Any_SSSE3)(y, uv, dst, m, w);
}
void P410ToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP410ToARGBRowForms, P410ToARGBRow_Any_AVX2)(y, uv, dst, m, w);
}
void P410ToAR30Row_Any_SSSE3(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP410ToAR30RowForms, P410ToAR30Row_Any_SSSE3)(y, uv, dst, m, w);
}
void P410ToAR30Row_Any_AVX2(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP410ToAR30RowForms, P410ToAR30Row_Any_AVX2)(y, uv, dst, m, w);
}
#elif TARVEX_HAS_NEON
// This branch is compiled only when the x86 one is not, so a build never holds both sets. Each
// format and output pair has one NEON name here, against an SSSE3 and an AVX2 name above.
void I210ToARGBRow_Any_NEON(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210ToARGBRowForms, I210ToARGBRow_Any_NEON)(y, u, v, dst, m, w);
}
void I210ToAR30Row_Any_NEON(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210ToAR30RowForms, I210ToAR30Row_Any_NEON)(y, u, v, dst, m, w);
}
void I212ToARGBRow_Any_NEON(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI212ToARGBRowForms, I212ToARGBRow_Any_NEON)(y, u, v, dst, m, w);
}
// Both the I212 prefix and the AR30 suffix must match the table name, since the compiler accepts
// any planar table in this place.
void I212ToAR30Row_Any_NEON(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI212ToAR30RowForms, I212ToAR30Row_Any_NEON)(y, u, v, dst, m, w);
}
void I410ToARGBRow_Any_NEON(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410ToARGBRowForms, I410ToARGBRow_Any_NEON)(y, u, v, dst, m, w);
}
void I410ToAR30Row_Any_NEON(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410ToAR30RowForms, I410ToAR30Row_Any_NEON)(y, u, v, dst, m, w);
}
// The same tables are named as in the x86 branch, so the drivers need no platform test of their
// own.
void P210ToARGBRow_Any_NEON(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP210ToARGBRowForms, P210ToARGBRow_Any_NEON)(y, uv, dst, m, w);
}
void P210ToAR30Row_Any_NEON(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP210ToAR30RowForms, P210ToAR30Row_Any_NEON)(y, uv, dst, m, w);
}
void P410ToARGBRow_Any_NEON(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP410ToARGBRowForms, P410ToARGBRow_Any_NEON)(y, uv, dst, m, w);
}
// P410 to AR30 serves the filtered P010 and P210 conversions; unfiltered ones go through the P210
// table instead.
void P410ToAR30Row_Any_NEON(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kP410ToAR30RowForms, P410ToAR30Row_Any_NEON)(y, uv, dst, m, w);
}
#endif

}  // extern "C"
}  // namespace tarvex
