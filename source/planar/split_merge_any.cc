// Channel split and merge, tiled planes: every `_Any_` wrapper, a one-line use of the template
// of its shape.
#include "core/row_tails_plane.h"

#include "planar/split_merge_forms.h"
#include "tarvex/rows/split_merge_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

namespace {
using P1 = Plane<1>;
using P2 = Plane<2>;
using P3 = Plane<3>;
using P4 = Plane<4>;
using P8 = Plane<8>;
using PHalf = Plane<1, 2>;
}  // namespace

extern "C" {

#if TARVEX_HAS_X86

void SplitUVRow_Any_SSE2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<SplitUVRow_SSE2, TARVEX_STEP_OF(kSplitUVRowForms, SplitUVRow_SSE2), Planes<P2>, Planes<P1, P1>>::Run(s, u, v, w); }
void SplitUVRow_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<SplitUVRow_AVX2, TARVEX_STEP_OF(kSplitUVRowForms, SplitUVRow_AVX2), Planes<P2>, Planes<P1, P1>>::Run(s, u, v, w); }
void MergeUVRow_Any_SSE2(const uint8_t* u, const uint8_t* v, uint8_t* d, int w) { TemporaryTail<MergeUVRow_SSE2, TARVEX_STEP_OF(kMergeUVRowForms, MergeUVRow_SSE2), Planes<P1, P1>, Planes<P2>>::Run(u, v, d, w); }
void MergeUVRow_Any_AVX2(const uint8_t* u, const uint8_t* v, uint8_t* d, int w) { TemporaryTail<MergeUVRow_AVX2, TARVEX_STEP_OF(kMergeUVRowForms, MergeUVRow_AVX2), Planes<P1, P1>, Planes<P2>>::Run(u, v, d, w); }
void SplitUVRow_16_Any_AVX2(const uint16_t* s, uint16_t* u, uint16_t* v, int depth, int w) { TemporaryTail<SplitUVRow_16_AVX2, TARVEX_STEP_OF(kSplitUVRow16Forms, SplitUVRow_16_AVX2), Planes<P4>, Planes<P2, P2>>::Run(s, u, v, depth, w); }
void MergeUVRow_16_Any_AVX2(const uint16_t* u, const uint16_t* v, uint16_t* d, int depth, int w) { TemporaryTail<MergeUVRow_16_AVX2, TARVEX_STEP_OF(kMergeUVRow16Forms, MergeUVRow_16_AVX2), Planes<P2, P2>, Planes<P4>>::Run(u, v, d, depth, w); }
void SwapUVRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<SwapUVRow_SSSE3, TARVEX_STEP_OF(kSwapUVRowForms, SwapUVRow_SSSE3), Planes<P2>, Planes<P2>>::Run(s, d, w); }
void SwapUVRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<SwapUVRow_AVX2, TARVEX_STEP_OF(kSwapUVRowForms, SwapUVRow_AVX2), Planes<P2>, Planes<P2>>::Run(s, d, w); }
void SplitRGBRow_Any_SSSE3(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) { TemporaryTail<SplitRGBRow_SSSE3, TARVEX_STEP_OF(kSplitRGBRowForms, SplitRGBRow_SSSE3), Planes<P3>, Planes<P1, P1, P1>>::Run(s, r, g, b, w); }
void MergeRGBRow_Any_SSSE3(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* d, int w) { TemporaryTail<MergeRGBRow_SSSE3, TARVEX_STEP_OF(kMergeRGBRowForms, MergeRGBRow_SSSE3), Planes<P1, P1, P1>, Planes<P3>>::Run(r, g, b, d, w); }
void SplitARGBRow_Any_SSE2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a, int w) { TemporaryTail<SplitARGBRow_SSE2, TARVEX_STEP_OF(kSplitARGBRowForms, SplitARGBRow_SSE2), Planes<P4>, Planes<P1, P1, P1, P1>>::Run(s, r, g, b, a, w); }
void SplitARGBRow_Any_SSSE3(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a, int w) { TemporaryTail<SplitARGBRow_SSSE3, TARVEX_STEP_OF(kSplitARGBRowForms, SplitARGBRow_SSSE3), Planes<P4>, Planes<P1, P1, P1, P1>>::Run(s, r, g, b, a, w); }
void SplitARGBRow_Any_AVX2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a, int w) { TemporaryTail<SplitARGBRow_AVX2, TARVEX_STEP_OF(kSplitARGBRowForms, SplitARGBRow_AVX2), Planes<P4>, Planes<P1, P1, P1, P1>>::Run(s, r, g, b, a, w); }
void SplitXRGBRow_Any_SSE2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) { TemporaryTail<SplitXRGBRow_SSE2, TARVEX_STEP_OF(kSplitXRGBRowForms, SplitXRGBRow_SSE2), Planes<P4>, Planes<P1, P1, P1>>::Run(s, r, g, b, w); }
void SplitXRGBRow_Any_SSSE3(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) { TemporaryTail<SplitXRGBRow_SSSE3, TARVEX_STEP_OF(kSplitXRGBRowForms, SplitXRGBRow_SSSE3), Planes<P4>, Planes<P1, P1, P1>>::Run(s, r, g, b, w); }
void SplitXRGBRow_Any_AVX2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) { TemporaryTail<SplitXRGBRow_AVX2, TARVEX_STEP_OF(kSplitXRGBRowForms, SplitXRGBRow_AVX2), Planes<P4>, Planes<P1, P1, P1>>::Run(s, r, g, b, w); }
void MergeARGBRow_Any_SSE2(const uint8_t* r, const uint8_t* g, const uint8_t* b, const uint8_t* a, uint8_t* d, int w) { TemporaryTail<MergeARGBRow_SSE2, TARVEX_STEP_OF(kMergeARGBRowForms, MergeARGBRow_SSE2), Planes<P1, P1, P1, P1>, Planes<P4>>::Run(r, g, b, a, d, w); }
void MergeARGBRow_Any_AVX2(const uint8_t* r, const uint8_t* g, const uint8_t* b, const uint8_t* a, uint8_t* d, int w) { TemporaryTail<MergeARGBRow_AVX2, TARVEX_STEP_OF(kMergeARGBRowForms, MergeARGBRow_AVX2), Planes<P1, P1, P1, P1>, Planes<P4>>::Run(r, g, b, a, d, w); }
void MergeXRGBRow_Any_SSE2(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* d, int w) { TemporaryTail<MergeXRGBRow_SSE2, TARVEX_STEP_OF(kMergeXRGBRowForms, MergeXRGBRow_SSE2), Planes<P1, P1, P1>, Planes<P4>>::Run(r, g, b, d, w); }
void MergeXRGBRow_Any_AVX2(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* d, int w) { TemporaryTail<MergeXRGBRow_AVX2, TARVEX_STEP_OF(kMergeXRGBRowForms, MergeXRGBRow_AVX2), Planes<P1, P1, P1>, Planes<P4>>::Run(r, g, b, d, w); }
void MergeXR30Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint8_t* d, int depth, int w) { TemporaryTail<MergeXR30Row_AVX2, TARVEX_STEP_OF(kMergeXR30RowForms, MergeXR30Row_AVX2), Planes<P2, P2, P2>, Planes<P4>>::Run(r, g, b, d, depth, w); }
void MergeAR64Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, const uint16_t* a, uint16_t* d, int depth, int w) { TemporaryTail<MergeAR64Row_AVX2, TARVEX_STEP_OF(kMergeAR64RowForms, MergeAR64Row_AVX2), Planes<P2, P2, P2, P2>, Planes<P8>>::Run(r, g, b, a, d, depth, w); }
void MergeXR64Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint16_t* d, int depth, int w) { TemporaryTail<MergeXR64Row_AVX2, TARVEX_STEP_OF(kMergeXR64RowForms, MergeXR64Row_AVX2), Planes<P2, P2, P2>, Planes<P8>>::Run(r, g, b, d, depth, w); }
void MergeARGB16To8Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, const uint16_t* a, uint8_t* d, int depth, int w) { TemporaryTail<MergeARGB16To8Row_AVX2, TARVEX_STEP_OF(kMergeARGB16To8RowForms, MergeARGB16To8Row_AVX2), Planes<P2, P2, P2, P2>, Planes<P4>>::Run(r, g, b, a, d, depth, w); }
void MergeXRGB16To8Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint8_t* d, int depth, int w) { TemporaryTail<MergeXRGB16To8Row_AVX2, TARVEX_STEP_OF(kMergeXRGB16To8RowForms, MergeXRGB16To8Row_AVX2), Planes<P2, P2, P2>, Planes<P4>>::Run(r, g, b, d, depth, w); }
void DetileRow_Any_SSE2(const uint8_t* s, ptrdiff_t ts, uint8_t* d, int w) { TiledTail<DetileRow_SSE2, TARVEX_STEP_OF(kDetileRowForms, DetileRow_SSE2), Planes<P1>>::Run(s, ts, d, w); }
void DetileSplitUVRow_Any_SSSE3(const uint8_t* s, ptrdiff_t ts, uint8_t* u, uint8_t* v, int w) { TiledTail<DetileSplitUVRow_SSSE3, TARVEX_STEP_OF(kDetileSplitUVRowForms, DetileSplitUVRow_SSSE3), Planes<PHalf, PHalf>>::Run(s, ts, u, v, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
