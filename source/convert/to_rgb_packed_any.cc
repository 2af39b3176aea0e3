// YUV to the other packed RGB layouts and the 4:2:2 packers: every `_Any_` wrapper, a one-line
// use of the template of its shape.
#include "convert/to_rgb_packed_forms.h"
#include "core/row_tails.h"
#include "core/row_tails_plane.h"
#include "tarvex/rows/to_rgb_packed_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates and forms tables

namespace {

using M = const YuvMatrixConstants*;
using Y = Plane<1>;
using HalfChroma = Plane<1, 2>;  // one sample per two pixels
using HalfPairs = Plane<2, 2>;   // one interleaved pair per two pixels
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

#define TARVEX_PLANAR_ANY(op, isa, table, out_bytes)                                          \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, M m, \
                      int w) {                                                                 \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa),                               \
                  Planes<Y, HalfChroma, HalfChroma>, Planes<Plane<out_bytes>>>::Run(y, u, v,   \
                                                                                    dst, m, w); \
  }
#define TARVEX_BIPLANAR_ANY(op, isa, table, out_bytes)                                        \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* uv, uint8_t* dst, M m, int w) {        \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa), Planes<Y, HalfPairs>,       \
                  Planes<Plane<out_bytes>>>::Run(y, uv, dst, m, w);                          \
  }
#define TARVEX_PACK422_ANY(op, isa, table)                                                    \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,     \
                      int w) {                                                                \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa),                              \
                  Planes<Y, HalfChroma, HalfChroma>, Planes<Plane<4, 2>>>::Run(y, u, v, dst, \
                                                                               w);           \
  }

TARVEX_PLANAR_ANY(I422ToRGBARow, SSSE3, kI422ToRGBARowForms, 4)
TARVEX_PLANAR_ANY(I422ToRGBARow, AVX2, kI422ToRGBARowForms, 4)
TARVEX_PLANAR_ANY(I422ToRGB24Row, SSSE3, kI422ToRGB24RowForms, 3)
TARVEX_PLANAR_ANY(I422ToRGB24Row, AVX2, kI422ToRGB24RowForms, 3)
TARVEX_PLANAR_ANY(I422ToRGB24Row, AVX512VBMI, kI422ToRGB24RowForms, 3)
TARVEX_PLANAR_ANY(I422ToRGB565Row, SSSE3, kI422ToRGB565RowForms, 2)
TARVEX_PLANAR_ANY(I422ToRGB565Row, AVX2, kI422ToRGB565RowForms, 2)
// The whole steps of both rows, then the reference pair on the rest.
#define TARVEX_PLANAR_PAIR_ANY(op, isa, table, out_bytes)                                      \
  void op##_Any_##isa(const uint8_t* y, ptrdiff_t ys, const uint8_t* u, const uint8_t* v,      \
                      uint8_t* dst, ptrdiff_t ds, M m, int w) {                                \
    ReferenceTail<op##_##isa, op##_C, TARVEX_STEP_OF(table, op##_##isa),                       \
                  AdvanceArgs<ArgBytes<0, 1>, ArgBytes<2, 1, 2>, ArgBytes<3, 1, 2>,            \
                              ArgBytes<4, out_bytes>>>::Run(y, ys, u, v, dst, ds, m, w);       \
  }
TARVEX_PLANAR_PAIR_ANY(I420ToRGB24RowPair, AVX2, kI420ToRGB24RowPairForms, 3)
TARVEX_PLANAR_PAIR_ANY(I420ToRGB565RowPair, AVX2, kI420ToRGB565RowPairForms, 2)
TARVEX_PLANAR_PAIR_ANY(I420ToRGB24RowPair, AVX512VBMI, kI420ToRGB24RowPairForms, 3)
TARVEX_PLANAR_PAIR_ANY(I420ToRGB565RowPair, AVX512BW, kI420ToRGB565RowPairForms, 2)
#undef TARVEX_PLANAR_PAIR_ANY
TARVEX_PLANAR_ANY(I422ToRGB565Row, AVX512BW, kI422ToRGB565RowForms, 2)
TARVEX_PLANAR_ANY(I422ToARGB1555Row, SSSE3, kI422ToARGB1555RowForms, 2)
TARVEX_PLANAR_ANY(I422ToARGB1555Row, AVX2, kI422ToARGB1555RowForms, 2)
TARVEX_PLANAR_ANY(I422ToARGB4444Row, SSSE3, kI422ToARGB4444RowForms, 2)
TARVEX_PLANAR_ANY(I422ToARGB4444Row, AVX2, kI422ToARGB4444RowForms, 2)
TARVEX_PLANAR_ANY(I422ToAR30Row, SSSE3, kI422ToAR30RowForms, 4)
TARVEX_PLANAR_ANY(I422ToAR30Row, AVX2, kI422ToAR30RowForms, 4)
TARVEX_BIPLANAR_ANY(NV12ToRGB24Row, SSSE3, kNV12ToRGB24RowForms, 3)
TARVEX_BIPLANAR_ANY(NV12ToRGB24Row, AVX2, kNV12ToRGB24RowForms, 3)
TARVEX_BIPLANAR_ANY(NV21ToRGB24Row, SSSE3, kNV21ToRGB24RowForms, 3)
TARVEX_BIPLANAR_ANY(NV21ToRGB24Row, AVX2, kNV21ToRGB24RowForms, 3)
TARVEX_BIPLANAR_ANY(NV12ToRGB565Row, SSSE3, kNV12ToRGB565RowForms, 2)
TARVEX_BIPLANAR_ANY(NV12ToRGB565Row, AVX2, kNV12ToRGB565RowForms, 2)
TARVEX_BIPLANAR_ANY(NV12ToRGB565Row, AVX512BW, kNV12ToRGB565RowForms, 2)
TARVEX_PACK422_ANY(I422ToYUY2Row, SSE2, kI422ToYUY2RowForms)
TARVEX_PACK422_ANY(I422ToYUY2Row, AVX2, kI422ToYUY2RowForms)
TARVEX_PACK422_ANY(I422ToUYVYRow, SSE2, kI422ToUYVYRowForms)
TARVEX_PACK422_ANY(I422ToUYVYRow, AVX2, kI422ToUYVYRowForms)

void NV21ToYUV24Row_Any_SSSE3(const uint8_t* y, const uint8_t* vu, uint8_t* dst, int w) {
  TemporaryTail<NV21ToYUV24Row_SSSE3, TARVEX_STEP_OF(kNV21ToYUV24RowForms, NV21ToYUV24Row_SSSE3),
                Planes<Y, HalfPairs>, Planes<Plane<3>>>::Run(y, vu, dst, w);
}
void NV21ToYUV24Row_Any_AVX2(const uint8_t* y, const uint8_t* vu, uint8_t* dst, int w) {
  TemporaryTail<NV21ToYUV24Row_AVX2, TARVEX_STEP_OF(kNV21ToYUV24RowForms, NV21ToYUV24Row_AVX2),
                Planes<Y, HalfPairs>, Planes<Plane<3>>>::Run(y, vu, dst, w);
}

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

#undef TARVEX_PLANAR_ANY
#undef TARVEX_BIPLANAR_ANY
#undef TARVEX_PACK422_ANY

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
