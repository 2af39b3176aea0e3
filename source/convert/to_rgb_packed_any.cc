// YUV to the other packed RGB layouts and the 4:2:2 packers: the exported `_Any_` names, each
// forwarding to the wrapper its table row builds.
#include "convert/to_rgb_packed_forms.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

namespace {

using M = const YuvMatrixConstants*;

}  // namespace

extern "C" {

// Filtered chroma: the whole row around the inner kernels; the reference form's wrapper is the
// same shape around the inner reference.
void FilteredChromaToARGBRow_Any_C(const uint8_t* y, const uint8_t* u, const uint8_t* uf,
                                   const uint8_t* v, const uint8_t* vf, uint8_t* dst, M m, int w) {
  // The reference row of the table is compiled on every platform, so this definition and the next
  // stay outside the x86 guard. Its wrapper uses the edge shape without the overlapping last step
  // that the vector rows add.
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowForms, FilteredChromaToARGBRow_Any_C)(
      y, u, uf, v, vf, dst, m, w);
}
// Converts two luma rows in one call. The two ptrdiff_t distances are signed, so an image walked
// bottom-up can pass a negative one. The four chroma pointers have one type, so the compiler
// cannot catch two of them in the wrong order; they must follow FilteredChromaToARGBRowPairFn.
void FilteredChromaToARGBRowPair_Any_C(const uint8_t* y, ptrdiff_t ys, const uint8_t* ua,
                                       const uint8_t* ub, const uint8_t* va, const uint8_t* vb,
                                       uint8_t* dst, ptrdiff_t ds, M m, int w) {
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowPairForms, FilteredChromaToARGBRowPair_Any_C)(
      y, ys, ua, ub, va, vb, dst, ds, m, w);
}
#if TARVEX_HAS_X86
// The body needs a table row that builds a wrapper of exactly this name. Both stand under the same
// platform guard, so taking the SSSE3 row out of the table means taking this function out too.
void FilteredChromaToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* uf,
                                       const uint8_t* v, const uint8_t* vf, uint8_t* dst, M m,
                                       int w) {
  // No CPU test is made on the way, so a direct caller must already know that SSSE3 is present.
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowForms, FilteredChromaToARGBRow_Any_SSSE3)(
      y, u, uf, v, vf, dst, m, w);
}
void FilteredChromaToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* uf,
                                      const uint8_t* v, const uint8_t* vf, uint8_t* dst, M m,
                                      int w) {
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowForms, FilteredChromaToARGBRow_Any_AVX2)(
      y, u, uf, v, vf, dst, m, w);
}
// The table asks for AVX512VL beside AVX512BW for this form, and for the other AVX512BW forms
// here, though the name shows only one of them. Code that calls it directly has to test both.
void FilteredChromaToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* u, const uint8_t* uf,
                                          const uint8_t* v, const uint8_t* vf, uint8_t* dst, M m,
                                          int w) {
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowForms, FilteredChromaToARGBRow_Any_AVX512BW)(
      y, u, uf, v, vf, dst, m, w);
}
void FilteredChromaToARGBRowPair_Any_SSSE3(const uint8_t* y, ptrdiff_t ys, const uint8_t* ua,
                                           const uint8_t* ub, const uint8_t* va, const uint8_t* vb,
                                           uint8_t* dst, ptrdiff_t ds, M m, int w) {
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowPairForms, FilteredChromaToARGBRowPair_Any_SSSE3)(
      y, ys, ua, ub, va, vb, dst, ds, m, w);
}
void FilteredChromaToARGBRowPair_Any_AVX2(const uint8_t* y, ptrdiff_t ys, const uint8_t* ua,
                                          const uint8_t* ub, const uint8_t* va, const uint8_t* vb,
                                          uint8_t* dst, ptrdiff_t ds, M m, int w) {
  // The three vector pair forms share the FilteredChromaRowPair shape, so a change to its edge
  // handling reaches each of them; only the inner kernel and the step differ.
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowPairForms, FilteredChromaToARGBRowPair_Any_AVX2)(
      y, ys, ua, ub, va, vb, dst, ds, m, w);
}
void FilteredChromaToARGBRowPair_Any_AVX512BW(const uint8_t* y, ptrdiff_t ys, const uint8_t* ua,
                                              const uint8_t* ub, const uint8_t* va,
                                              const uint8_t* vb, uint8_t* dst, ptrdiff_t ds, M m,
                                              int w) {
  TARVEX_TABLE_WRAPPER(kFilteredChromaToARGBRowPairForms, FilteredChromaToARGBRowPair_Any_AVX512BW)(
      y, ys, ua, ub, va, vb, dst, ds, m, w);
}

// Alpha has a sample for each pixel while chroma has one for two: 16 pixels take 16 bytes of luma
// and of alpha, 8 of each chroma plane, and write 64.
void I422AlphaToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                  const uint8_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422AlphaToARGBRowForms, I422AlphaToARGBRow_Any_SSSE3)(
      y, u, v, a, dst, m, w);
}
void I422AlphaToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                 const uint8_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422AlphaToARGBRowForms, I422AlphaToARGBRow_Any_AVX2)(
      y, u, v, a, dst, m, w);
}
void I422AlphaToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                     const uint8_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422AlphaToARGBRowForms, I422AlphaToARGBRow_Any_AVX512BW)(
      y, u, v, a, dst, m, w);
}
// Chroma is full width here, so 16 pixels take 16 bytes from each of the four planes. The function
// type is that of the I422 form, so half-width planes passed by mistake would compile and be read
// past their end.
void I444AlphaToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                  const uint8_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444AlphaToARGBRowForms, I444AlphaToARGBRow_Any_SSSE3)(
      y, u, v, a, dst, m, w);
}
void I444AlphaToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                 const uint8_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444AlphaToARGBRowForms, I444AlphaToARGBRow_Any_AVX2)(
      y, u, v, a, dst, m, w);
}
void I444AlphaToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                     const uint8_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444AlphaToARGBRowForms, I444AlphaToARGBRow_Any_AVX512BW)(
      y, u, v, a, dst, m, w);
}
// Pointers step in 16-bit samples, not bytes: 16 pixels take 32 bytes of luma and of alpha and 16
// bytes of each chroma plane, while the output stays at 64 bytes.
void I210AlphaToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v,
                                  const uint16_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210AlphaToARGBRowForms, I210AlphaToARGBRow_Any_SSSE3)(
      y, u, v, a, dst, m, w);
}
void I210AlphaToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v,
                                 const uint16_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI210AlphaToARGBRowForms, I210AlphaToARGBRow_Any_AVX2)(
      y, u, v, a, dst, m, w);
}
// Only the chroma width differs from the I210 form: 16 pixels take 32 bytes from each chroma
// plane, where I210 takes 16.
void I410AlphaToARGBRow_Any_SSSE3(const uint16_t* y, const uint16_t* u, const uint16_t* v,
                                  const uint16_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410AlphaToARGBRowForms, I410AlphaToARGBRow_Any_SSSE3)(
      y, u, v, a, dst, m, w);
}
void I410AlphaToARGBRow_Any_AVX2(const uint16_t* y, const uint16_t* u, const uint16_t* v,
                                 const uint16_t* a, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI410AlphaToARGBRowForms, I410AlphaToARGBRow_Any_AVX2)(
      y, u, v, a, dst, m, w);
}

// This signature is shared by the three-plane forms of each RGB layout, so the destination size
// rests on the caller alone: 16 pixels fill 64 bytes here, 48 as RGB24 and 32 as RGB565.
void I422ToRGBARow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGBARowForms, I422ToRGBARow_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToRGBARow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGBARowForms, I422ToRGBARow_Any_AVX2)(y, u, v, dst, m, w);
}
// The step is 16, twice that of the SSSE3 RGBA form, and its 48 output bytes fill three 16-byte
// registers exactly; 8 pixels would end in the middle of one.
void I422ToRGB24Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                              M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB24RowForms, I422ToRGB24Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToRGB24Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB24RowForms, I422ToRGB24Row_Any_AVX2)(y, u, v, dst, m, w);
}
// This form needs AVX512BW as well as AVX512VBMI. Its step is 32, no longer than that of the AVX2
// form, so a width that is a multiple of 32 leaves no tail in either.
void I422ToRGB24Row_Any_AVX512VBMI(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                   uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB24RowForms, I422ToRGB24Row_Any_AVX512VBMI)(y, u, v, dst, m, w);
}
void I422ToRGB565Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                               M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB565RowForms, I422ToRGB565Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToRGB565Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                              M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB565RowForms, I422ToRGB565Row_Any_AVX2)(y, u, v, dst, m, w);
}
// Two luma rows share one chroma row, so u and v carry no distance of their own. The table has no
// SSSE3 row for this operation, which makes AVX2 its lowest x86 form.
void I420ToRGB24RowPair_Any_AVX2(const uint8_t* y, ptrdiff_t ys, const uint8_t* u, const uint8_t* v,
                                 uint8_t* dst, ptrdiff_t ds, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI420ToRGB24RowPairForms, I420ToRGB24RowPair_Any_AVX2)(
      y, ys, u, v, dst, ds, m, w);
}
void I420ToRGB24RowPair_Any_AVX512VBMI(const uint8_t* y, ptrdiff_t ys, const uint8_t* u,
                                       const uint8_t* v, uint8_t* dst, ptrdiff_t ds, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI420ToRGB24RowPairForms, I420ToRGB24RowPair_Any_AVX512VBMI)(
      y, ys, u, v, dst, ds, m, w);
}
void I420ToRGB565RowPair_Any_AVX512BW(const uint8_t* y, ptrdiff_t ys, const uint8_t* u,
                                      const uint8_t* v, uint8_t* dst, ptrdiff_t ds, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI420ToRGB565RowPairForms, I420ToRGB565RowPair_Any_AVX512BW)(
      y, ys, u, v, dst, ds, m, w);
}
void I420ToRGB565RowPair_Any_AVX2(const uint8_t* y, ptrdiff_t ys, const uint8_t* u,
                                  const uint8_t* v, uint8_t* dst, ptrdiff_t ds, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI420ToRGB565RowPairForms, I420ToRGB565RowPair_Any_AVX2)(
      y, ys, u, v, dst, ds, m, w);
}
void I422ToRGB565Row_Any_AVX512BW(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                  uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB565RowForms, I422ToRGB565Row_Any_AVX512BW)(y, u, v, dst, m, w);
}
void I422ToARGB1555Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                                 M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGB1555RowForms, I422ToARGB1555Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToARGB1555Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                                M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGB1555RowForms, I422ToARGB1555Row_Any_AVX2)(y, u, v, dst, m, w);
}
void I422ToARGB4444Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                                 M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGB4444RowForms, I422ToARGB4444Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToARGB4444Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                                M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGB4444RowForms, I422ToARGB4444Row_Any_AVX2)(y, u, v, dst, m, w);
}
// The colour channels are wider than 8 bits but the pixel is still four bytes, so the tail shape
// is the one RGBA uses.
void I422ToAR30Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToAR30RowForms, I422ToAR30Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToAR30Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToAR30RowForms, I422ToAR30Row_Any_AVX2)(y, u, v, dst, m, w);
}
// One interleaved pointer replaces the two chroma planes: 16 pixels take 16 bytes of luma and 16
// of chroma, as each pair of bytes serves two pixels, and write 48.
void NV12ToRGB24Row_Any_SSSE3(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB24RowForms, NV12ToRGB24Row_Any_SSSE3)(y, uv, dst, m, w);
}
void NV12ToRGB24Row_Any_AVX2(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB24RowForms, NV12ToRGB24Row_Any_AVX2)(y, uv, dst, m, w);
}
// The parameter is called uv, yet V comes first in the bytes it points to. The type is the same as
// the NV12 form's, so only the table named in the body keeps the two orders apart.
void NV21ToRGB24Row_Any_SSSE3(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToRGB24RowForms, NV21ToRGB24Row_Any_SSSE3)(y, uv, dst, m, w);
}
void NV21ToRGB24Row_Any_AVX2(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToRGB24RowForms, NV21ToRGB24Row_Any_AVX2)(y, uv, dst, m, w);
}
void NV12ToRGB565Row_Any_SSSE3(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB565RowForms, NV12ToRGB565Row_Any_SSSE3)(y, uv, dst, m, w);
}
void NV12ToRGB565Row_Any_AVX2(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB565RowForms, NV12ToRGB565Row_Any_AVX2)(y, uv, dst, m, w);
}
void NV12ToRGB565Row_Any_AVX512BW(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB565RowForms, NV12ToRGB565Row_Any_AVX512BW)(y, uv, dst, m, w);
}
// No matrix is taken, because the samples are only interleaved: 16 pixels take 16 bytes of luma
// and 8 of each chroma plane and give 32. SSE2 is enough for that, while the x86 conversions above
// start at SSSE3 or higher.
void I422ToYUY2Row_Any_SSE2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToYUY2RowForms, I422ToYUY2Row_Any_SSE2)(y, u, v, dst, w);
}
void I422ToYUY2Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToYUY2RowForms, I422ToYUY2Row_Any_AVX2)(y, u, v, dst, w);
}
// Same shape and step as YUY2; the difference is inside the 4-byte group, which starts with U here
// and with luma there.
void I422ToUYVYRow_Any_SSE2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToUYVYRowForms, I422ToUYVYRow_Any_SSE2)(y, u, v, dst, w);
}
void I422ToUYVYRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToUYVYRowForms, I422ToUYVYRow_Any_AVX2)(y, u, v, dst, w);
}

// Three bytes come out for each pixel, so the 16-pixel step writes 48, the same count as the RGB24
// forms, though no matrix is applied.
void NV21ToYUV24Row_Any_SSSE3(const uint8_t* y, const uint8_t* vu, uint8_t* dst, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToYUV24RowForms, NV21ToYUV24Row_Any_SSSE3)(y, vu, dst, w);
}
void NV21ToYUV24Row_Any_AVX2(const uint8_t* y, const uint8_t* vu, uint8_t* dst, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToYUV24RowForms, NV21ToYUV24Row_Any_AVX2)(y, vu, dst, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
