// Every exported `_Any_` wrapper: a one-line use of the template of its shape (row_tails.h).
#include "row_tails.h"

#include "tarvex/row_kernels.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

// ---- ARGB to YUV ------------------------------------------------------------------------------
void ARGBToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_SSSE3, 16, Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
// The step counts pixels: 32 of them are 128 ARGB bytes in and 32 Y bytes out, matching Plane<4>
// and Plane<1>.
void ARGBToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYRow_AVX2, 32, Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
// Takes a stride because the kernel is given a pair of source rows. The two Plane<1, 2> entries
// stand in the order of the u and v pointers.
void ARGBToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_SSSE3, 16, Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVRow_AVX2, 32, Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }

// ---- Plane copy, fill and bit depth -----------------------------------------------------------

// ---- Scaling ----------------------------------------------------------------------------------

// Plane fixed-ratio shrinkers, box and point (plane scaler dispatch)

// ---- ARGB scaling -----------------------------------------------------------------------------
void ScaleARGBRowDown2_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) { ReferenceTail<ScaleARGBRowDown2_SSE2, ScaleARGBRowDown2_C, 4, AdvanceRows<2, 8, 1, 4>>::Run(s, ss, d, w); }
// Here w counts destination pixels. One output takes 4 bytes and covers two source pixels, 8
// bytes, so with w = 7 the 3 pixels left after one step of 4 start at s + 32 and d + 16.
void ScaleARGBRowDown2Linear_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) { ReferenceTail<ScaleARGBRowDown2Linear_SSE2, ScaleARGBRowDown2Linear_C, 4, AdvanceRows<2, 8, 1, 4>>::Run(s, ss, d, w); }
void ScaleARGBRowDown2Box_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) { ReferenceTail<ScaleARGBRowDown2Box_SSE2, ScaleARGBRowDown2Box_C, 4, AdvanceRows<2, 8, 1, 4>>::Run(s, ss, d, w); }
// The horizontal step sx is known only at run time, so the source distance per output pixel cannot
// be a template constant as in the 2:1 forms above.
void ScaleARGBRowDownEven_Any_SSE2(const uint8_t* s, ptrdiff_t ss, int sx, uint8_t* d, int w) { ReferenceTail<ScaleARGBRowDownEven_SSE2, ScaleARGBRowDownEven_C, 4, AdvanceEven<4>>::Run(s, ss, sx, d, w); }
void ScaleARGBRowDownEvenBox_Any_SSE2(const uint8_t* s, ptrdiff_t ss, int sx, uint8_t* d, int w) { ReferenceTail<ScaleARGBRowDownEvenBox_SSE2, ScaleARGBRowDownEvenBox_C, 4, AdvanceEven<4>>::Run(s, ss, sx, d, w); }

// ---- Two-times enlargement --------------------------------------------------------------------
#endif  // TARVEX_HAS_X86: the whole-row reference forms exist on every target
// The `_C` kernel asserts an even width and computes only outputs lying between two source
// samples, so the two ends of a whole row are outside its work. For w = 8 with samples s[0] to
// s[3], it can supply the six inner values from the pairs (0,1), (1,2) and (2,3). It fills both
// the kernel and the reference slot, with the smallest step, 2.
void ScaleRowUp2_Linear_Any_C(const uint8_t* s, uint8_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_C, ScaleRowUp2_Linear_C, 2, 1>::Run(s, d, w); }
void ScaleRowUp2_Linear_16_Any_C(const uint16_t* s, uint16_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_16_C, ScaleRowUp2_Linear_16_C, 2, 1>::Run(s, d, w); }
// One call produces two destination rows, d and d + ds, from the source rows s and s + ss. The
// lower output is the upper one with the source rows exchanged.
void ScaleRowUp2_Bilinear_Any_C(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_C, ScaleRowUp2_Bilinear_C, 2, 1>::Run(s, ss, d, ds, w); }
// Both strides count uint16_t samples, since the kernel adds them to uint16_t pointers.
void ScaleRowUp2_Bilinear_16_Any_C(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_16_C, ScaleRowUp2_Bilinear_16_C, 2, 1>::Run(s, ss, d, ds, w); }
#if TARVEX_HAS_X86
// The third argument is the kernel's step in destination samples. The reference takes one source
// sample more than half its output count: for 16 outputs, BilinearInner and LinearInner read s[0]
// to s[8].
void ScaleRowUp2_Linear_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_SSE2, ScaleRowUp2_Linear_C, 16, 1>::Run(s, d, w); }
void ScaleRowUp2_Linear_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_SSSE3, ScaleRowUp2_Linear_C, 16, 1>::Run(s, d, w); }
void ScaleRowUp2_Linear_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_AVX2, ScaleRowUp2_Linear_C, 32, 1>::Run(s, d, w); }
// The 12 forms share the 16-bit reference, as both work on uint16_t samples and the 3:1 formula
// does not depend on depth. Their steps differ, though: 16 here against 8 for the SSE2 kernel of
// the 16 form.
void ScaleRowUp2_Linear_12_Any_SSSE3(const uint16_t* s, uint16_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_12_SSSE3, ScaleRowUp2_Linear_16_C, 16, 1>::Run(s, d, w); }
void ScaleRowUp2_Linear_12_Any_AVX2(const uint16_t* s, uint16_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_12_AVX2, ScaleRowUp2_Linear_16_C, 32, 1>::Run(s, d, w); }
void ScaleRowUp2_Linear_16_Any_SSE2(const uint16_t* s, uint16_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_16_SSE2, ScaleRowUp2_Linear_16_C, 8, 1>::Run(s, d, w); }
void ScaleRowUp2_Linear_16_Any_AVX2(const uint16_t* s, uint16_t* d, int w) { LinearUpTail<ScaleRowUp2_Linear_16_AVX2, ScaleRowUp2_Linear_16_C, 16, 1>::Run(s, d, w); }
// The reference blends with weights 9, 3, 3, 1, adds 8 and shifts by 4. A flat area of value 100
// gives 1608 >> 4 = 100.
void ScaleRowUp2_Bilinear_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_SSE2, ScaleRowUp2_Bilinear_C, 16, 1>::Run(s, ss, d, ds, w); }
void ScaleRowUp2_Bilinear_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_SSSE3, ScaleRowUp2_Bilinear_C, 16, 1>::Run(s, ss, d, ds, w); }
void ScaleRowUp2_Bilinear_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_AVX2, ScaleRowUp2_Bilinear_C, 32, 1>::Run(s, ss, d, ds, w); }
void ScaleRowUp2_Bilinear_12_Any_SSSE3(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_12_SSSE3, ScaleRowUp2_Bilinear_16_C, 16, 1>::Run(s, ss, d, ds, w); }
// The step belongs to the kernel, not to the instruction set: this AVX2 kernel is registered with
// 16, while the linear 12 form for AVX2 has 32. Copying a step from a neighbouring line can
// therefore be wrong.
void ScaleRowUp2_Bilinear_12_Any_AVX2(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_12_AVX2, ScaleRowUp2_Bilinear_16_C, 16, 1>::Run(s, ss, d, ds, w); }
// Named for SSSE3 but runs the SSE2 kernel, which a CPU with SSSE3 can execute too. A search for
// the kernel by the wrapper's suffix will miss it.
void ScaleRowUp2_Bilinear_16_Any_SSSE3(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_16_SSE2, ScaleRowUp2_Bilinear_16_C, 8, 1>::Run(s, ss, d, ds, w); }
// Sixteen outputs of 16 bits are 32 bytes per destination row, one full AVX2 register.
void ScaleRowUp2_Bilinear_16_Any_AVX2(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds, int w) { BilinearUpTail<ScaleRowUp2_Bilinear_16_AVX2, ScaleRowUp2_Bilinear_16_C, 16, 1>::Run(s, ss, d, ds, w); }

// ---- Interleaved UV scaling -------------------------------------------------------------------

// ---- ARGB alpha -------------------------------------------------------------------------------

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
