// YUV to ARGB: the exported `_Any_` names, each forwarding to the wrapper its table row builds.
#include "convert/to_rgb_forms.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/to_rgb_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

namespace {

using M = const YuvMatrixConstants*;

}  // namespace

extern "C" {

#if TARVEX_HAS_X86
// The step and the tail shape come from the row of kI444ToARGBRowForms with this name, so they are
// changed there, not here. Its step is 8: a width of 21 splits into 16 pixels in whole steps and a
// tail of 5.
void I444ToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444ToARGBRowForms, I444ToARGBRow_Any_SSSE3)(y, u, v, argb, m, w);
}
// The step is 16 here, so the same width of 21 leaves a tail of 5 after one step, while a width of
// 30 leaves 14.
void I444ToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444ToARGBRowForms, I444ToARGBRow_Any_AVX2)(y, u, v, argb, m, w);
}
// U and V hold one byte for two pixels, and the tail shape follows that: a tail of 6 pixels takes
// 6 bytes of Y but 3 each of U and V.
void I422ToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                             M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGBRowForms, I422ToARGBRow_Any_SSSE3)(y, u, v, argb, m, w);
}
void I422ToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGBRowForms, I422ToARGBRow_Any_AVX2)(y, u, v, argb, m, w);
}
// Converts two luma rows that share one row of U and of V; ys and as lead from the first row to
// the second in Y and in the output. The rest of the width goes to I420ToARGBRowPair_C rather than
// through temporary rows.
void I420ToARGBRowPair_Any_SSSE3(const uint8_t* y, ptrdiff_t ys, const uint8_t* u, const uint8_t* v,
                                 uint8_t* argb, ptrdiff_t as, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI420ToARGBRowPairForms, I420ToARGBRowPair_Any_SSSE3)(
      y, ys, u, v, argb, as, m, w);
}
// For a width of 38 the kernel covers 32 pixels and the C pair the last 6, starting 32 bytes on in
// Y, 16 in U and V, and 128 in the output.
void I420ToARGBRowPair_Any_AVX2(const uint8_t* y, ptrdiff_t ys, const uint8_t* u, const uint8_t* v,
                                uint8_t* argb, ptrdiff_t as, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI420ToARGBRowPairForms, I420ToARGBRowPair_Any_AVX2)(
      y, ys, u, v, argb, as, m, w);
}
// Chroma comes as one row of interleaved pairs, two bytes for two pixels, so a tail of 6 pixels
// takes 6 bytes from each source row.
void NV12ToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToARGBRowForms, NV12ToARGBRow_Any_SSSE3)(y, uv, argb, m, w);
}
void NV12ToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToARGBRowForms, NV12ToARGBRow_Any_AVX2)(y, uv, argb, m, w);
}
// Takes the same tail shape as NV12: the order of the two chroma bytes matters to the kernel, not
// to how many bytes a tail covers.
void NV21ToARGBRow_Any_SSSE3(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToARGBRowForms, NV21ToARGBRow_Any_SSSE3)(y, uv, argb, m, w);
}
void NV21ToARGBRow_Any_AVX2(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToARGBRowForms, NV21ToARGBRow_Any_AVX2)(y, uv, argb, m, w);
}
// The table row names two features, AVX-512BW and AVX-512VL, and a step of 32 pixels: a width of
// 70 gives 64 in whole steps and a tail of 6.
void I444ToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                                M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444ToARGBRowForms, I444ToARGBRow_Any_AVX512BW)(y, u, v, argb, m, w);
}
void I422ToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                                M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGBRowForms, I422ToARGBRow_Any_AVX512BW)(y, u, v, argb, m, w);
}
void NV12ToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToARGBRowForms, NV12ToARGBRow_Any_AVX512BW)(y, uv, argb, m, w);
}
void NV21ToARGBRow_Any_AVX512BW(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToARGBRowForms, NV21ToARGBRow_Any_AVX512BW)(y, uv, argb, m, w);
}
// One source row carries both luma and chroma, 4 bytes for two pixels. With a step of 16, a width
// of 40 leaves 8 pixels, which are 16 source bytes and 32 output bytes.
void YUY2ToARGBRow_Any_SSSE3(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToARGBRowForms, YUY2ToARGBRow_Any_SSSE3)(src, argb, m, w);
}
void YUY2ToARGBRow_Any_AVX2(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToARGBRowForms, YUY2ToARGBRow_Any_AVX2)(src, argb, m, w);
}
void UYVYToARGBRow_Any_SSSE3(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToARGBRowForms, UYVYToARGBRow_Any_SSSE3)(src, argb, m, w);
}
void UYVYToARGBRow_Any_AVX2(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToARGBRowForms, UYVYToARGBRow_Any_AVX2)(src, argb, m, w);
}
// Grey input has no chroma planes, yet the row still takes the matrix. The kernel needs only SSE2,
// with a step of 8.
void I400ToARGBRow_Any_SSE2(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI400ToARGBRowForms, I400ToARGBRow_Any_SSE2)(src, argb, m, w);
}
void I400ToARGBRow_Any_AVX2(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI400ToARGBRowForms, I400ToARGBRow_Any_AVX2)(src, argb, m, w);
}

// Unlike the I400 rows this one takes no matrix, so its table has a function type of its own.
void J400ToARGBRow_Any_SSE2(const uint8_t* y, uint8_t* argb, int w) {
  TARVEX_TABLE_WRAPPER(kJ400ToARGBRowForms, J400ToARGBRow_Any_SSE2)(y, argb, w);
}

#endif  // TARVEX_HAS_X86

#if TARVEX_HAS_NEON
// The NEON rows exist in the tables only under this same condition, so the guard here and the
// guards there have to agree. Its step is 16 pixels.
void I444ToARGBRow_Any_NEON(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI444ToARGBRowForms, I444ToARGBRow_Any_NEON)(y, u, v, argb, m, w);
}
void I422ToARGBRow_Any_NEON(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* argb,
                            M m, int w) {
  TARVEX_TABLE_WRAPPER(kI422ToARGBRowForms, I422ToARGBRow_Any_NEON)(y, u, v, argb, m, w);
}
void NV12ToARGBRow_Any_NEON(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV12ToARGBRowForms, NV12ToARGBRow_Any_NEON)(y, uv, argb, m, w);
}
void NV21ToARGBRow_Any_NEON(const uint8_t* y, const uint8_t* uv, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kNV21ToARGBRowForms, NV21ToARGBRow_Any_NEON)(y, uv, argb, m, w);
}
// The step is 16 as for the planar NEON rows, so a width of 40 leaves a tail of 8 pixels, read as
// four 4-byte groups.
void YUY2ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToARGBRowForms, YUY2ToARGBRow_Any_NEON)(src, argb, m, w);
}
void UYVYToARGBRow_Any_NEON(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToARGBRowForms, UYVYToARGBRow_Any_NEON)(src, argb, m, w);
}
void I400ToARGBRow_Any_NEON(const uint8_t* src, uint8_t* argb, M m, int w) {
  TARVEX_TABLE_WRAPPER(kI400ToARGBRowForms, I400ToARGBRow_Any_NEON)(src, argb, m, w);
}

// Shares the grey tail shape with I400: one byte in and four out for each pixel of the tail.
void J400ToARGBRow_Any_NEON(const uint8_t* y, uint8_t* argb, int w) {
  TARVEX_TABLE_WRAPPER(kJ400ToARGBRowForms, J400ToARGBRow_Any_NEON)(y, argb, w);
}
#endif  // TARVEX_HAS_NEON

}  // extern "C"
}  // namespace tarvex
