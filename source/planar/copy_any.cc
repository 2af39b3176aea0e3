// Plane copy, fill and bit depth: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "core/row_tails.h"

#include "planar/copy_forms.h"
#include "tarvex/rows/planar_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void CopyRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<CopyRow_SSE2, TARVEX_STEP_OF(kCopyRowForms, CopyRow_SSE2), Planes<Plane<1>>, Planes<Plane<1>>>::Run(s, d, w); }
void CopyRow_Any_AVX(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<CopyRow_AVX, TARVEX_STEP_OF(kCopyRowForms, CopyRow_AVX), Planes<Plane<1>>, Planes<Plane<1>>>::Run(s, d, w); }
void CopyRow_Any_AVX512BW(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<CopyRow_AVX512BW, TARVEX_STEP_OF(kCopyRowForms, CopyRow_AVX512BW), Planes<Plane<1>>, Planes<Plane<1>>>::Run(s, d, w); }
void SetRow_Any_X86(uint8_t* d, uint8_t v8, int w) { FillTail<SetRow_X86, TARVEX_STEP_OF(kSetRowForms, SetRow_X86)>::Run(d, v8, w); }
void Convert16To8Row_Any_SSSE3(const uint16_t* s, uint8_t* d, int scale, int w) { TemporaryTail<Convert16To8Row_SSSE3, TARVEX_STEP_OF(kConvert16To8RowForms, Convert16To8Row_SSSE3), Planes<Plane<2>>, Planes<Plane<1>>>::Run(s, d, scale, w); }
void Convert16To8Row_Any_AVX2(const uint16_t* s, uint8_t* d, int scale, int w) { TemporaryTail<Convert16To8Row_AVX2, TARVEX_STEP_OF(kConvert16To8RowForms, Convert16To8Row_AVX2), Planes<Plane<2>>, Planes<Plane<1>>>::Run(s, d, scale, w); }
void Convert8To16Row_Any_SSE2(const uint8_t* s, uint16_t* d, int scale, int w) { TemporaryTail<Convert8To16Row_SSE2, TARVEX_STEP_OF(kConvert8To16RowForms, Convert8To16Row_SSE2), Planes<Plane<1>>, Planes<Plane<2>>>::Run(s, d, scale, w); }
void Convert8To16Row_Any_AVX2(const uint8_t* s, uint16_t* d, int scale, int w) { TemporaryTail<Convert8To16Row_AVX2, TARVEX_STEP_OF(kConvert8To16RowForms, Convert8To16Row_AVX2), Planes<Plane<1>>, Planes<Plane<2>>>::Run(s, d, scale, w); }
void MultiplyRow_16_Any_AVX2(const uint16_t* s, uint16_t* d, int scale, int w) { TemporaryTail<MultiplyRow_16_AVX2, TARVEX_STEP_OF(kMultiplyRow16Forms, MultiplyRow_16_AVX2), Planes<Plane<2>>, Planes<Plane<2>>>::Run(s, d, scale, w); }
void DivideRow_16_Any_AVX2(const uint16_t* s, uint16_t* d, int scale, int w) { TemporaryTail<DivideRow_16_AVX2, TARVEX_STEP_OF(kDivideRow16Forms, DivideRow_16_AVX2), Planes<Plane<2>>, Planes<Plane<2>>>::Run(s, d, scale, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
