// ARGB alpha: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "core/row_tails_plane.h"

#include "planar/alpha_forms.h"
#include "tarvex/rows/planar_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void ARGBAttenuateRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBAttenuateRow_SSSE3, TARVEX_STEP_OF(kARGBAttenuateRowForms, ARGBAttenuateRow_SSSE3), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBAttenuateRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBAttenuateRow_AVX2, TARVEX_STEP_OF(kARGBAttenuateRowForms, ARGBAttenuateRow_AVX2), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBUnattenuateRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBUnattenuateRow_SSE2, TARVEX_STEP_OF(kARGBUnattenuateRowForms, ARGBUnattenuateRow_SSE2), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBUnattenuateRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBUnattenuateRow_AVX2, TARVEX_STEP_OF(kARGBUnattenuateRowForms, ARGBUnattenuateRow_AVX2), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void BlendPlaneRow_Any_SSSE3(const uint8_t* s0, const uint8_t* s1, const uint8_t* a, uint8_t* d, int w) { TemporaryTail<BlendPlaneRow_SSSE3, TARVEX_STEP_OF(kBlendPlaneRowForms, BlendPlaneRow_SSSE3), Planes<Plane<1>, Plane<1>, Plane<1>>, Planes<Plane<1>>>::Run(s0, s1, a, d, w); }
void BlendPlaneRow_Any_AVX2(const uint8_t* s0, const uint8_t* s1, const uint8_t* a, uint8_t* d, int w) { TemporaryTail<BlendPlaneRow_AVX2, TARVEX_STEP_OF(kBlendPlaneRowForms, BlendPlaneRow_AVX2), Planes<Plane<1>, Plane<1>, Plane<1>>, Planes<Plane<1>>>::Run(s0, s1, a, d, w); }
void ARGBCopyAlphaRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBCopyAlphaRow_SSE2, TARVEX_STEP_OF(kARGBCopyAlphaRowForms, ARGBCopyAlphaRow_SSE2), Planes<Plane<4>>, Planes<Plane<4>>, true>::Run(s, d, w); }
void ARGBCopyAlphaRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBCopyAlphaRow_AVX2, TARVEX_STEP_OF(kARGBCopyAlphaRowForms, ARGBCopyAlphaRow_AVX2), Planes<Plane<4>>, Planes<Plane<4>>, true>::Run(s, d, w); }
void ARGBExtractAlphaRow_Any_SSE2(const uint8_t* s, uint8_t* a, int w) { TemporaryTail<ARGBExtractAlphaRow_SSE2, TARVEX_STEP_OF(kARGBExtractAlphaRowForms, ARGBExtractAlphaRow_SSE2), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, a, w); }
void ARGBExtractAlphaRow_Any_AVX2(const uint8_t* s, uint8_t* a, int w) { TemporaryTail<ARGBExtractAlphaRow_AVX2, TARVEX_STEP_OF(kARGBExtractAlphaRowForms, ARGBExtractAlphaRow_AVX2), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, a, w); }
void ARGBCopyYToAlphaRow_Any_SSE2(const uint8_t* y, uint8_t* d, int w) { TemporaryTail<ARGBCopyYToAlphaRow_SSE2, TARVEX_STEP_OF(kARGBCopyYToAlphaRowForms, ARGBCopyYToAlphaRow_SSE2), Planes<Plane<1>>, Planes<Plane<4>>, true>::Run(y, d, w); }
void ARGBCopyYToAlphaRow_Any_AVX2(const uint8_t* y, uint8_t* d, int w) { TemporaryTail<ARGBCopyYToAlphaRow_AVX2, TARVEX_STEP_OF(kARGBCopyYToAlphaRowForms, ARGBCopyYToAlphaRow_AVX2), Planes<Plane<1>>, Planes<Plane<4>>, true>::Run(y, d, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
