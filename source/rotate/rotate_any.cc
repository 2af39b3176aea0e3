// Mirror and transpose: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "core/row_tails.h"

#include "rotate/rotate_forms.h"
#include "tarvex/rows/rotate_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void MirrorRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { MirrorTail<MirrorRow_SSSE3, TARVEX_STEP_OF(kMirrorRowForms, MirrorRow_SSSE3), 1>::Run(s, d, w); }
void MirrorRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { MirrorTail<MirrorRow_AVX2, TARVEX_STEP_OF(kMirrorRowForms, MirrorRow_AVX2), 1>::Run(s, d, w); }
void MirrorUVRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { MirrorTail<MirrorUVRow_SSSE3, TARVEX_STEP_OF(kMirrorUVRowForms, MirrorUVRow_SSSE3), 2>::Run(s, d, w); }
void MirrorUVRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { MirrorTail<MirrorUVRow_AVX2, TARVEX_STEP_OF(kMirrorUVRowForms, MirrorUVRow_AVX2), 2>::Run(s, d, w); }
void ARGBMirrorRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { MirrorTail<ARGBMirrorRow_SSE2, TARVEX_STEP_OF(kARGBMirrorRowForms, ARGBMirrorRow_SSE2), 4>::Run(s, d, w); }
void ARGBMirrorRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { MirrorTail<ARGBMirrorRow_AVX2, TARVEX_STEP_OF(kARGBMirrorRowForms, ARGBMirrorRow_AVX2), 4>::Run(s, d, w); }
void RGB24MirrorRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { MirrorTail<RGB24MirrorRow_SSSE3, TARVEX_STEP_OF(kRGB24MirrorRowForms, RGB24MirrorRow_SSSE3), 3>::Run(s, d, w); }
void TransposeWx8_Any_SSSE3(const uint8_t* s, int ss, uint8_t* d, int ds, int w) { ReferenceTail<TransposeWx8_SSSE3, TransposeWx8_C, TARVEX_STEP_OF(kTransposeWx8Forms, TransposeWx8_SSSE3), AdvanceTranspose>::Run(s, ss, d, ds, w); }
void TransposeARGBWx8_Any_SSE2(const uint8_t* s, int ss, uint8_t* d, int ds, int w) { ReferenceTail<TransposeARGBWx8_SSE2, TransposeARGBWx8_C, TARVEX_STEP_OF(kTransposeARGBWx8Forms, TransposeARGBWx8_SSE2), AdvanceTransposePixels<4>>::Run(s, ss, d, ds, w); }
void TransposeARGBWx8_Any_AVX2(const uint8_t* s, int ss, uint8_t* d, int ds, int w) { ReferenceTail<TransposeARGBWx8_AVX2, TransposeARGBWx8_C, TARVEX_STEP_OF(kTransposeARGBWx8Forms, TransposeARGBWx8_AVX2), AdvanceTransposePixels<4>>::Run(s, ss, d, ds, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
