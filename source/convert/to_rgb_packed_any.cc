// YUV to the other packed RGB layouts and the 4:2:2 packers: the exported `_Any_` names, each
// forwarding to the wrapper its table row builds.
#include "convert/to_rgb_packed_forms.h"
#include "core/row_tails.h"
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

namespace {

using M = const YuvMatrixConstants*;
using Y = Plane<1>;
using HalfChroma = Plane<1, 2>;     // one sample per two pixels
using HalfSamples16 = Plane<2, 2>;  // one 16-bit sample per two pixels

}  // namespace

extern "C" {

// Filtered chroma: the whole row around the inner kernels; the reference form is the same
// wrapper around the inner reference.
#define TARVEX_FILTERED_CHROMA_ANY(op, isa, full, table, overlap)                              \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* u, const uint8_t* uf, const uint8_t* v, \
                      const uint8_t* vf, uint8_t* dst, M m, int w) {                           \
    FilteredChromaTail<full, op##_C, TARVEX_STEP_OF(table, full), 4, overlap>::Run(            \
        y, u, uf, v, vf, dst, m, w);                                                           \
  }
TARVEX_FILTERED_CHROMA_ANY(FilteredChromaToARGBRow, C, FilteredChromaToARGBRow_C,
                           kFilteredChromaToARGBRowForms, false)
#if TARVEX_HAS_X86
TARVEX_FILTERED_CHROMA_ANY(FilteredChromaToARGBRow, SSSE3, FilteredChromaToARGBRow_SSSE3,
                           kFilteredChromaToARGBRowForms, true)
TARVEX_FILTERED_CHROMA_ANY(FilteredChromaToARGBRow, AVX2, FilteredChromaToARGBRow_AVX2,
                           kFilteredChromaToARGBRowForms, true)
TARVEX_FILTERED_CHROMA_ANY(FilteredChromaToARGBRow, AVX512BW, FilteredChromaToARGBRow_AVX512BW,
                           kFilteredChromaToARGBRowForms, true)
#endif
#undef TARVEX_FILTERED_CHROMA_ANY
#define TARVEX_FILTERED_CHROMA_PAIR_ANY(op, isa, full, table, overlap)                         \
  void op##_Any_##isa(const uint8_t* y, ptrdiff_t ys, const uint8_t* ua, const uint8_t* ub,    \
                      const uint8_t* va, const uint8_t* vb, uint8_t* dst, ptrdiff_t ds, M m,   \
                      int w) {                                                                 \
    FilteredChromaPairTail<full, op##_C, TARVEX_STEP_OF(table, full), 4, overlap>::Run(        \
        y, ys, ua, ub, va, vb, dst, ds, m, w);                                                 \
  }
TARVEX_FILTERED_CHROMA_PAIR_ANY(FilteredChromaToARGBRowPair, C, FilteredChromaToARGBRowPair_C,
                                kFilteredChromaToARGBRowPairForms, false)
#if TARVEX_HAS_X86
TARVEX_FILTERED_CHROMA_PAIR_ANY(FilteredChromaToARGBRowPair, SSSE3,
                                FilteredChromaToARGBRowPair_SSSE3,
                                kFilteredChromaToARGBRowPairForms, true)
TARVEX_FILTERED_CHROMA_PAIR_ANY(FilteredChromaToARGBRowPair, AVX2,
                                FilteredChromaToARGBRowPair_AVX2,
                                kFilteredChromaToARGBRowPairForms, true)
TARVEX_FILTERED_CHROMA_PAIR_ANY(FilteredChromaToARGBRowPair, AVX512BW,
                                FilteredChromaToARGBRowPair_AVX512BW,
                                kFilteredChromaToARGBRowPairForms, true)
#endif
#undef TARVEX_FILTERED_CHROMA_PAIR_ANY

#if TARVEX_HAS_X86

// The alpha plane advances as the luma does.
#define TARVEX_ALPHA_ANY(op, isa, table, chroma)                                              \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* u, const uint8_t* v, const uint8_t* a, \
                      uint8_t* dst, M m, int w) {                                             \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa),                              \
                  Planes<Y, chroma, chroma, Y>, Planes<Plane<4>>>::Run(y, u, v, a, dst, m, w); \
  }
TARVEX_ALPHA_ANY(I422AlphaToARGBRow, SSSE3, kI422AlphaToARGBRowForms, HalfChroma)
TARVEX_ALPHA_ANY(I422AlphaToARGBRow, AVX2, kI422AlphaToARGBRowForms, HalfChroma)
TARVEX_ALPHA_ANY(I422AlphaToARGBRow, AVX512BW, kI422AlphaToARGBRowForms, HalfChroma)
TARVEX_ALPHA_ANY(I444AlphaToARGBRow, SSSE3, kI444AlphaToARGBRowForms, Y)
TARVEX_ALPHA_ANY(I444AlphaToARGBRow, AVX2, kI444AlphaToARGBRowForms, Y)
TARVEX_ALPHA_ANY(I444AlphaToARGBRow, AVX512BW, kI444AlphaToARGBRowForms, Y)
#undef TARVEX_ALPHA_ANY
#define TARVEX_ALPHA16_ANY(op, isa, table, chroma)                                              \
  void op##_Any_##isa(const uint16_t* y, const uint16_t* u, const uint16_t* v,                  \
                      const uint16_t* a, uint8_t* dst, M m, int w) {                            \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa),                                \
                  Planes<Plane<2>, chroma, chroma, Plane<2>>, Planes<Plane<4>>>::Run(y, u, v, a, \
                                                                                     dst, m, w); \
  }
TARVEX_ALPHA16_ANY(I210AlphaToARGBRow, SSSE3, kI210AlphaToARGBRowForms, HalfSamples16)
TARVEX_ALPHA16_ANY(I210AlphaToARGBRow, AVX2, kI210AlphaToARGBRowForms, HalfSamples16)
TARVEX_ALPHA16_ANY(I410AlphaToARGBRow, SSSE3, kI410AlphaToARGBRowForms, Plane<2>)
TARVEX_ALPHA16_ANY(I410AlphaToARGBRow, AVX2, kI410AlphaToARGBRowForms, Plane<2>)
#undef TARVEX_ALPHA16_ANY


void I422ToRGBARow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGBARowForms, I422ToRGBARow_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToRGBARow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGBARowForms, I422ToRGBARow_Any_AVX2)(y, u, v, dst, m, w);
}
void I422ToRGB24Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                              M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB24RowForms, I422ToRGB24Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToRGB24Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToRGB24RowForms, I422ToRGB24Row_Any_AVX2)(y, u, v, dst, m, w);
}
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
void I422ToAR30Row_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToAR30RowForms, I422ToAR30Row_Any_SSSE3)(y, u, v, dst, m, w);
}
void I422ToAR30Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToAR30RowForms, I422ToAR30Row_Any_AVX2)(y, u, v, dst, m, w);
}
void NV12ToRGB24Row_Any_SSSE3(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB24RowForms, NV12ToRGB24Row_Any_SSSE3)(y, uv, dst, m, w);
}
void NV12ToRGB24Row_Any_AVX2(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToRGB24RowForms, NV12ToRGB24Row_Any_AVX2)(y, uv, dst, m, w);
}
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
void I422ToYUY2Row_Any_SSE2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToYUY2RowForms, I422ToYUY2Row_Any_SSE2)(y, u, v, dst, w);
}
void I422ToYUY2Row_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToYUY2RowForms, I422ToYUY2Row_Any_AVX2)(y, u, v, dst, w);
}
void I422ToUYVYRow_Any_SSE2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToUYVYRowForms, I422ToUYVYRow_Any_SSE2)(y, u, v, dst, w);
}
void I422ToUYVYRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                            int w) {
  TARVEX_TABLE_WRAPPER(kI422ToUYVYRowForms, I422ToUYVYRow_Any_AVX2)(y, u, v, dst, w);
}

void NV21ToYUV24Row_Any_SSSE3(const uint8_t* y, const uint8_t* vu, uint8_t* dst, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToYUV24RowForms, NV21ToYUV24Row_Any_SSSE3)(y, vu, dst, w);
}
void NV21ToYUV24Row_Any_AVX2(const uint8_t* y, const uint8_t* vu, uint8_t* dst, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToYUV24RowForms, NV21ToYUV24Row_Any_AVX2)(y, vu, dst, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
