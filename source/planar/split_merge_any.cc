// Channel split and merge, tiled planes: the exported `_Any_` names, each forwarding to the wrapper
// its table row builds. A wrapper can still be written with the template of its shape and the row
// layouts named below.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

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

// The macro gets both the table and the exported name, so this name and the SplitUVRow/SSE2 row of
// kSplitUVRowForms have to stay in step when either is renamed. The width counts UV pairs: w = 5
// stands for 10 bytes of s and 5 bytes in each of u and v.
void SplitUVRow_Any_SSE2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kSplitUVRowForms, SplitUVRow_Any_SSE2)(s, u, v, w);
}
void SplitUVRow_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kSplitUVRowForms, SplitUVRow_Any_AVX2)(s, u, v, w);
}
// Mirrors the split: w = 5 takes 5 bytes from each of u and v and fills 10 bytes of d. Both
// sources have the same type, so exchanging them in the call would compile and swap the chroma
// order.
void MergeUVRow_Any_SSE2(const uint8_t* u, const uint8_t* v, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeUVRowForms, MergeUVRow_Any_SSE2)(u, v, d, w);
}
void MergeUVRow_Any_AVX2(const uint8_t* u, const uint8_t* v, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeUVRowForms, MergeUVRow_Any_AVX2)(u, v, d, w);
}
// The pointers are to 16-bit samples, so w = 5 stands for 10 samples, or 20 bytes, of s. depth and
// w are both int and must keep this order; the compiler would accept them swapped.
void SplitUVRow_16_Any_AVX2(const uint16_t* s, uint16_t* u, uint16_t* v, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kSplitUVRow16Forms, SplitUVRow_16_Any_AVX2)(s, u, v, depth, w);
}
void MergeUVRow_16_Any_AVX2(const uint16_t* u, const uint16_t* v, uint16_t* d, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kMergeUVRow16Forms, MergeUVRow_16_Any_AVX2)(u, v, d, depth, w);
}
// Source and destination both hold two bytes per unit of w, unlike the split and merge rows, where
// one side is planar.
void SwapUVRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kSwapUVRowForms, SwapUVRow_Any_SSSE3)(s, d, w);
}
void SwapUVRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kSwapUVRowForms, SwapUVRow_Any_AVX2)(s, d, w);
}
// Three source bytes go to each pixel, so w = 5 spans 15 bytes of s and 5 bytes in each plane.
void SplitRGBRow_Any_SSSE3(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) {
  TARVEX_TABLE_WRAPPER(kSplitRGBRowForms, SplitRGBRow_Any_SSSE3)(s, r, g, b, w);
}
void MergeRGBRow_Any_SSSE3(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeRGBRowForms, MergeRGBRow_Any_SSSE3)(r, g, b, d, w);
}
// Three exports share kSplitARGBRowForms, and just the name passed to the macro tells them apart.
// The four planes go through in the order r, g, b, a.
void SplitARGBRow_Any_SSE2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a, int w) {
  TARVEX_TABLE_WRAPPER(kSplitARGBRowForms, SplitARGBRow_Any_SSE2)(s, r, g, b, a, w);
}
void SplitARGBRow_Any_SSSE3(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a, int w) {
  TARVEX_TABLE_WRAPPER(kSplitARGBRowForms, SplitARGBRow_Any_SSSE3)(s, r, g, b, a, w);
}
void SplitARGBRow_Any_AVX2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a, int w) {
  TARVEX_TABLE_WRAPPER(kSplitARGBRowForms, SplitARGBRow_Any_AVX2)(s, r, g, b, a, w);
}
// There is no alpha plane to fill, yet the source pixel is still four bytes: w = 5 spans 20 bytes
// of s, not 15.
void SplitXRGBRow_Any_SSE2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) {
  TARVEX_TABLE_WRAPPER(kSplitXRGBRowForms, SplitXRGBRow_Any_SSE2)(s, r, g, b, w);
}
void SplitXRGBRow_Any_SSSE3(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) {
  TARVEX_TABLE_WRAPPER(kSplitXRGBRowForms, SplitXRGBRow_Any_SSSE3)(s, r, g, b, w);
}
void SplitXRGBRow_Any_AVX2(const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b, int w) {
  TARVEX_TABLE_WRAPPER(kSplitXRGBRowForms, SplitXRGBRow_Any_AVX2)(s, r, g, b, w);
}
void MergeARGBRow_Any_SSE2(const uint8_t* r, const uint8_t* g, const uint8_t* b, const uint8_t* a, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeARGBRowForms, MergeARGBRow_Any_SSE2)(r, g, b, a, d, w);
}
void MergeARGBRow_Any_AVX2(const uint8_t* r, const uint8_t* g, const uint8_t* b, const uint8_t* a, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeARGBRowForms, MergeARGBRow_Any_AVX2)(r, g, b, a, d, w);
}
// Three planes come in, but each pixel in d takes four bytes, so d needs 4 * w bytes.
void MergeXRGBRow_Any_SSE2(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeXRGBRowForms, MergeXRGBRow_Any_SSE2)(r, g, b, d, w);
}
void MergeXRGBRow_Any_AVX2(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kMergeXRGBRowForms, MergeXRGBRow_Any_AVX2)(r, g, b, d, w);
}
// The planes hold 16-bit samples while d is a byte pointer to 4-byte pixels, so w = 5 fills 20
// bytes.
void MergeXR30Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint8_t* d, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kMergeXR30RowForms, MergeXR30Row_Any_AVX2)(r, g, b, d, depth, w);
}
void MergeAR64Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, const uint16_t* a, uint16_t* d, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kMergeAR64RowForms, MergeAR64Row_Any_AVX2)(r, g, b, a, d, depth, w);
}
// Each output pixel is four 16-bit words although three planes are read: w = 5 fills 20 words, or
// 40 bytes.
void MergeXR64Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint16_t* d, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kMergeXR64RowForms, MergeXR64Row_Any_AVX2)(r, g, b, d, depth, w);
}
// Same sources as the AR64 merge, but d receives one byte per channel, so a pixel takes 4 bytes
// instead of 8.
void MergeARGB16To8Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, const uint16_t* a, uint8_t* d, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kMergeARGB16To8RowForms, MergeARGB16To8Row_Any_AVX2)(
      r, g, b, a, d, depth, w);
}
void MergeXRGB16To8Row_Any_AVX2(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint8_t* d, int depth, int w) {
  TARVEX_TABLE_WRAPPER(kMergeXRGB16To8RowForms, MergeXRGB16To8Row_Any_AVX2)(r, g, b, d, depth, w);
}
// ts is a signed pointer-sized distance that travels next to the source pointer, ahead of the
// destination, as in DetileRowFn.
void DetileRow_Any_SSE2(const uint8_t* s, ptrdiff_t ts, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kDetileRowForms, DetileRow_Any_SSE2)(s, ts, d, w);
}
// Each output plane takes one byte for every two units of w: w = 32 gives 16 bytes in u and 16 in
// v.
void DetileSplitUVRow_Any_SSSE3(const uint8_t* s, ptrdiff_t ts, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kDetileSplitUVRowForms, DetileSplitUVRow_Any_SSSE3)(s, ts, u, v, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
