// 10-bit, 12-bit and P-format YUV to ARGB and AR30: every `_Any_` wrapper, a one-line use of
// the template of its shape.
#include "convert/to_rgb_16_forms.h"
#include "core/row_tails_plane.h"
#include "tarvex/rows/to_rgb_16_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates and forms tables

namespace {

using M = const YuvMatrixConstants*;
using Samples = Plane<2>;         // one 16-bit sample a pixel
using HalfSamples = Plane<2, 2>;  // one 16-bit sample per two pixels
using HalfPairs = Plane<4, 2>;    // one (U, V) word pair per two pixels
using Pairs = Plane<4>;           // one (U, V) word pair a pixel
using Out = Planes<Plane<4>>;

}  // namespace

extern "C" {

#define TARVEX_PLANAR16_ANY(op, isa, chroma)                                                  \
  void op##_Any_##isa(const uint16_t* y, const uint16_t* u, const uint16_t* v, uint8_t* dst,   \
                      M m, int w) {                                                            \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(k##op##Forms, op##_##isa),                        \
                  Planes<Samples, chroma, chroma>, Out>::Run(y, u, v, dst, m, w);              \
  }
#define TARVEX_BIPLANAR16_ANY(op, isa, chroma)                                                \
  void op##_Any_##isa(const uint16_t* y, const uint16_t* uv, uint8_t* dst, M m, int w) {       \
    TemporaryTail<op##_##isa, TARVEX_STEP_OF(k##op##Forms, op##_##isa), Planes<Samples, chroma>, \
                  Out>::Run(y, uv, dst, m, w);                                                 \
  }

#if TARVEX_HAS_X86
#define TARVEX_EACH_FORM(macro, op, chroma) \
  macro(op, SSSE3, chroma)                  \
  macro(op, AVX2, chroma)
#elif TARVEX_HAS_NEON
#define TARVEX_EACH_FORM(macro, op, chroma) macro(op, NEON, chroma)
#else
#define TARVEX_EACH_FORM(macro, op, chroma)
#endif

TARVEX_EACH_FORM(TARVEX_PLANAR16_ANY, I210ToARGBRow, HalfSamples)
TARVEX_EACH_FORM(TARVEX_PLANAR16_ANY, I210ToAR30Row, HalfSamples)
TARVEX_EACH_FORM(TARVEX_PLANAR16_ANY, I212ToARGBRow, HalfSamples)
TARVEX_EACH_FORM(TARVEX_PLANAR16_ANY, I212ToAR30Row, HalfSamples)
TARVEX_EACH_FORM(TARVEX_PLANAR16_ANY, I410ToARGBRow, Samples)
TARVEX_EACH_FORM(TARVEX_PLANAR16_ANY, I410ToAR30Row, Samples)
TARVEX_EACH_FORM(TARVEX_BIPLANAR16_ANY, P210ToARGBRow, HalfPairs)
TARVEX_EACH_FORM(TARVEX_BIPLANAR16_ANY, P210ToAR30Row, HalfPairs)
TARVEX_EACH_FORM(TARVEX_BIPLANAR16_ANY, P410ToARGBRow, Pairs)
TARVEX_EACH_FORM(TARVEX_BIPLANAR16_ANY, P410ToAR30Row, Pairs)

#undef TARVEX_EACH_FORM
#undef TARVEX_PLANAR16_ANY
#undef TARVEX_BIPLANAR16_ANY

}  // extern "C"
}  // namespace tarvex
