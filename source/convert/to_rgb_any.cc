// YUV to ARGB: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "convert/to_rgb_forms.h"
#include "core/row_tails_plane.h"
#include "tarvex/rows/to_rgb_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates and forms tables

namespace {

using M = const YuvMatrixConstants*;
using Y = Plane<1>;
using HalfChroma = Plane<1, 2>;  // one sample per two pixels
using HalfPairs = Plane<2, 2>;   // one interleaved pair per two pixels
using Packed422 = Plane<4, 2>;   // one 4-byte group per two pixels
using ARGB = Planes<Plane<4>>;

}  // namespace

extern "C" {

#define TARVEX_PLANAR_ANY(op, isa, table, chroma)                                          \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,  \
                      M m, int w) {                                                         \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa), Planes<Y, chroma, chroma>,         \
                  ARGB>::Run(y, u, v, argb, m, w);                                          \
  }
#define TARVEX_BIPLANAR_ANY(op, isa, table)                                                 \
  void op##_Any_##isa(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {     \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa), Planes<Y, HalfPairs>, ARGB>::Run(   \
        y, uv, argb, m, w);                                                                 \
  }
#define TARVEX_PACKED_ANY(op, isa, table, in)                                               \
  void op##_Any_##isa(const uint8_t* src, uint8_t* argb, M m, int w) {                     \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(table, op##_##isa), Planes<in>, ARGB>::Run(src, argb,  \
                                                                                m, w);      \
  }

// The whole steps of both rows, then the reference pair on the rest: Y, U, V and ARGB advance.
#define TARVEX_PLANAR_PAIR_ANY(op, isa, table)                                                \
  void op##_Any_##isa(const uint8_t* y, ptrdiff_t ys, const uint8_t* u, const uint8_t* v,      \
                      uint8_t* argb, ptrdiff_t as, M m, int w) {                               \
    ReferenceTail<op##_##isa, op##_C, TARVEX_STEP_OF(table, op##_##isa),                       \
                  AdvanceArgs<ArgBytes<0, 1>, ArgBytes<2, 1, 2>, ArgBytes<3, 1, 2>,            \
                              ArgBytes<4, 4>>>::Run(y, ys, u, v, argb, as, m, w);              \
  }

#if TARVEX_HAS_X86
TARVEX_PLANAR_ANY(I444ToARGBRow, SSSE3, kI444ToARGBRowForms, Y)
TARVEX_PLANAR_ANY(I444ToARGBRow, AVX2, kI444ToARGBRowForms, Y)
TARVEX_PLANAR_ANY(I422ToARGBRow, SSSE3, kI422ToARGBRowForms, HalfChroma)
TARVEX_PLANAR_ANY(I422ToARGBRow, AVX2, kI422ToARGBRowForms, HalfChroma)
TARVEX_PLANAR_PAIR_ANY(I420ToARGBRowPair, SSSE3, kI420ToARGBRowPairForms)
TARVEX_PLANAR_PAIR_ANY(I420ToARGBRowPair, AVX2, kI420ToARGBRowPairForms)
TARVEX_PLANAR_PAIR_ANY(I420ToARGBRowPair, AVX512BW, kI420ToARGBRowPairForms)
TARVEX_BIPLANAR_ANY(NV12ToARGBRow, SSSE3, kNV12ToARGBRowForms)
TARVEX_BIPLANAR_ANY(NV12ToARGBRow, AVX2, kNV12ToARGBRowForms)
TARVEX_BIPLANAR_ANY(NV21ToARGBRow, SSSE3, kNV21ToARGBRowForms)
TARVEX_BIPLANAR_ANY(NV21ToARGBRow, AVX2, kNV21ToARGBRowForms)
TARVEX_PLANAR_ANY(I444ToARGBRow, AVX512BW, kI444ToARGBRowForms, Y)
TARVEX_PLANAR_ANY(I422ToARGBRow, AVX512BW, kI422ToARGBRowForms, HalfChroma)
TARVEX_BIPLANAR_ANY(NV12ToARGBRow, AVX512BW, kNV12ToARGBRowForms)
TARVEX_BIPLANAR_ANY(NV21ToARGBRow, AVX512BW, kNV21ToARGBRowForms)
TARVEX_PACKED_ANY(YUY2ToARGBRow, SSSE3, kYUY2ToARGBRowForms, Packed422)
TARVEX_PACKED_ANY(YUY2ToARGBRow, AVX2, kYUY2ToARGBRowForms, Packed422)
TARVEX_PACKED_ANY(UYVYToARGBRow, SSSE3, kUYVYToARGBRowForms, Packed422)
TARVEX_PACKED_ANY(UYVYToARGBRow, AVX2, kUYVYToARGBRowForms, Packed422)
TARVEX_PACKED_ANY(I400ToARGBRow, SSE2, kI400ToARGBRowForms, Y)
TARVEX_PACKED_ANY(I400ToARGBRow, AVX2, kI400ToARGBRowForms, Y)

void J400ToARGBRow_Any_SSE2(const uint8_t* y, uint8_t* argb, int w) {
  TemporaryTail<J400ToARGBRow_SSE2, TARVEX_STEP_OF(kJ400ToARGBRowForms, J400ToARGBRow_SSE2),
                Planes<Y>, ARGB>::Run(y, argb, w);
}

#endif  // TARVEX_HAS_X86

#if TARVEX_HAS_NEON
TARVEX_PLANAR_ANY(I444ToARGBRow, NEON, kI444ToARGBRowForms, Y)
TARVEX_PLANAR_ANY(I422ToARGBRow, NEON, kI422ToARGBRowForms, HalfChroma)
TARVEX_BIPLANAR_ANY(NV12ToARGBRow, NEON, kNV12ToARGBRowForms)
TARVEX_BIPLANAR_ANY(NV21ToARGBRow, NEON, kNV21ToARGBRowForms)
TARVEX_PACKED_ANY(YUY2ToARGBRow, NEON, kYUY2ToARGBRowForms, Packed422)
TARVEX_PACKED_ANY(UYVYToARGBRow, NEON, kUYVYToARGBRowForms, Packed422)
TARVEX_PACKED_ANY(I400ToARGBRow, NEON, kI400ToARGBRowForms, Y)

void J400ToARGBRow_Any_NEON(const uint8_t* y, uint8_t* argb, int w) {
  TemporaryTail<J400ToARGBRow_NEON, TARVEX_STEP_OF(kJ400ToARGBRowForms, J400ToARGBRow_NEON),
                Planes<Y>, ARGB>::Run(y, argb, w);
}
#endif  // TARVEX_HAS_NEON

#undef TARVEX_PLANAR_ANY
#undef TARVEX_BIPLANAR_ANY
#undef TARVEX_PACKED_ANY
#undef TARVEX_PLANAR_PAIR_ANY

}  // extern "C"
}  // namespace tarvex
