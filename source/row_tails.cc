// Every exported `_Any_` wrapper: a one-line use of the template of its shape (row_tails.h).
#include "row_tails.h"

#include "tarvex/row_kernels.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

// ---- ARGB to YUV ------------------------------------------------------------------------------
void ARGBToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_SSSE3, 16, Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_AVX2, 32, Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_SSSE3, 16, Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_AVX2, 32, Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }

// ---- Plane copy, fill and bit depth -----------------------------------------------------------

// ---- Scaling ----------------------------------------------------------------------------------
void ScaleRowDown2Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) { ReferenceTail<ScaleRowDown2Box_SSSE3, ScaleRowDown2Box_C, 16, AdvanceRows<2, 2, 1, 1>>::Run(s, ss, d, w); }
void ScaleRowDown2Box_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) { ReferenceTail<ScaleRowDown2Box_AVX2, ScaleRowDown2Box_C, 32, AdvanceRows<2, 2, 1, 1>>::Run(s, ss, d, w); }

// ---- ARGB scaling -----------------------------------------------------------------------------

// ---- Two-times enlargement --------------------------------------------------------------------

// ---- Interleaved UV scaling -------------------------------------------------------------------

// ---- ARGB alpha -------------------------------------------------------------------------------
void ARGBAttenuateRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBAttenuateRow_SSSE3, 4, Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBAttenuateRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBAttenuateRow_AVX2, 8, Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBUnattenuateRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBUnattenuateRow_SSE2, 4, Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBUnattenuateRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBUnattenuateRow_AVX2, 8, Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void BlendPlaneRow_Any_SSSE3(const uint8_t* s0, const uint8_t* s1, const uint8_t* a, uint8_t* d, int w) { TemporaryTail<BlendPlaneRow_SSSE3, 8, Planes<Plane<1>, Plane<1>, Plane<1>>, Planes<Plane<1>>>::Run(s0, s1, a, d, w); }
void BlendPlaneRow_Any_AVX2(const uint8_t* s0, const uint8_t* s1, const uint8_t* a, uint8_t* d, int w) { TemporaryTail<BlendPlaneRow_AVX2, 32, Planes<Plane<1>, Plane<1>, Plane<1>>, Planes<Plane<1>>>::Run(s0, s1, a, d, w); }
void ARGBCopyAlphaRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBCopyAlphaRow_SSE2, 8, Planes<Plane<4>>, Planes<Plane<4>>, true>::Run(s, d, w); }
void ARGBCopyAlphaRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBCopyAlphaRow_AVX2, 16, Planes<Plane<4>>, Planes<Plane<4>>, true>::Run(s, d, w); }
void ARGBExtractAlphaRow_Any_SSE2(const uint8_t* s, uint8_t* a, int w) { TemporaryTail<ARGBExtractAlphaRow_SSE2, 8, Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, a, w); }
void ARGBExtractAlphaRow_Any_AVX2(const uint8_t* s, uint8_t* a, int w) { TemporaryTail<ARGBExtractAlphaRow_AVX2, 32, Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, a, w); }
void ARGBCopyYToAlphaRow_Any_SSE2(const uint8_t* y, uint8_t* d, int w) { TemporaryTail<ARGBCopyYToAlphaRow_SSE2, 8, Planes<Plane<1>>, Planes<Plane<4>>, true>::Run(y, d, w); }
void ARGBCopyYToAlphaRow_Any_AVX2(const uint8_t* y, uint8_t* d, int w) { TemporaryTail<ARGBCopyYToAlphaRow_AVX2, 16, Planes<Plane<1>>, Planes<Plane<4>>, true>::Run(y, d, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
