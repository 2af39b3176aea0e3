// Packed RGB: the exported `_Any_` names, each forwarding to the wrapper its table row builds. A
// wrapper can still be written with the template of its shape and the row layouts named below.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "convert/packed_rgb_forms.h"
#include "tarvex/rows/packed_rgb_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

// Exports C-linkage row functions that take widths a SIMD kernel's step does not divide. Each body
// passes its arguments on to the wrapper that TARVEX_TABLE_WRAPPER finds from a kernel table and
// the function's own name. The kernel, its step and its pixel sizes are set in that table row in
// convert/packed_rgb_forms.h, so a change to them is made there and takes effect here. The
// functions keep no state. The x86 and NEON guards have to match those in the tables, because a
// name can be looked up only where its row is compiled in.
void RGB24ToARGBRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToARGBRowForms, RGB24ToARGBRow_Any_SSSE3)(s, d, w);
}
// The body makes no CPU test; it is the table row that ties this kernel to its features, and it
// names AVX512BW beside AVX512VBMI. The step is 32 pixels, so a width of 40 leaves 8 for the
// temporary.
void RGB24ToARGBRow_Any_AVX512VBMI(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToARGBRowForms, RGB24ToARGBRow_Any_AVX512VBMI)(s, d, w);
}
void RAWToARGBRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToARGBRowForms, RAWToARGBRow_Any_SSSE3)(s, d, w);
}
// The step here is 8, smaller than the 16 of the SSSE3 form. At width 28 the temporary starts at
// pixel 24, against pixel 16 for SSSE3.
void RGB24ToARGBRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToARGBRowForms, RGB24ToARGBRow_Any_AVX2)(s, d, w);
}
void RAWToARGBRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToARGBRowForms, RAWToARGBRow_Any_AVX2)(s, d, w);
}
void RAWToARGBRow_Any_AVX512VBMI(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToARGBRowForms, RAWToARGBRow_Any_AVX512VBMI)(s, d, w);
}
// This is the one x86 wrapper for RAW to RGBA, as its table has no AVX2 row.
void RAWToRGBARow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToRGBARowForms, RAWToRGBARow_Any_SSSE3)(s, d, w);
}
// Source and destination advance by the same 3 bytes per pixel. With a step of 8 and width 20, the
// last 4 pixels start at byte 48 on both sides.
void RAWToRGB24Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToRGB24RowForms, RAWToRGB24Row_Any_SSSE3)(s, d, w);
}
void RGB565ToARGBRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB565ToARGBRowForms, RGB565ToARGBRow_Any_SSE2)(s, d, w);
}
// Step 16, twice that of the SSE2 form: a width of 24 is a whole number of steps there but leaves
// 8 pixels here.
void RGB565ToARGBRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB565ToARGBRowForms, RGB565ToARGBRow_Any_AVX2)(s, d, w);
}
void ARGB1555ToARGBRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGB1555ToARGBRowForms, ARGB1555ToARGBRow_Any_SSE2)(s, d, w);
}
void ARGB1555ToARGBRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGB1555ToARGBRowForms, ARGB1555ToARGBRow_Any_AVX2)(s, d, w);
}
void ARGB4444ToARGBRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGB4444ToARGBRowForms, ARGB4444ToARGBRow_Any_SSE2)(s, d, w);
}
// s counts 16-bit samples, four to a pixel. With a step of 4 and width 10, the temporary starts at
// pixel 8, which is source sample 32 and destination byte 32.
void AR64ToARGBRow_Any_SSSE3(const uint16_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kAR64ToARGBRowForms, AR64ToARGBRow_Any_SSSE3)(s, d, w);
}
void AR64ToARGBRow_Any_AVX2(const uint16_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kAR64ToARGBRowForms, AR64ToARGBRow_Any_AVX2)(s, d, w);
}
void AB64ToARGBRow_Any_SSSE3(const uint16_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kAB64ToARGBRowForms, AB64ToARGBRow_Any_SSSE3)(s, d, w);
}
void AB64ToARGBRow_Any_AVX2(const uint16_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kAB64ToARGBRowForms, AB64ToARGBRow_Any_AVX2)(s, d, w);
}
void ARGBToRGB24Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB24RowForms, ARGBToRGB24Row_Any_SSSE3)(s, d, w);
}
// With a step of 32, width 40 leaves 8 pixels, which start at source byte 128 and destination byte
// 96.
void ARGBToRGB24Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB24RowForms, ARGBToRGB24Row_Any_AVX2)(s, d, w);
}
void ARGBToRAWRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRAWRowForms, ARGBToRAWRow_Any_SSSE3)(s, d, w);
}
void ARGBToRAWRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRAWRowForms, ARGBToRAWRow_Any_AVX2)(s, d, w);
}
// The step is only 4, so at most 3 pixels are left for the temporary.
void ARGBToRGB565Row_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB565RowForms, ARGBToRGB565Row_Any_SSE2)(s, d, w);
}
void ARGBToARGB1555Row_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToARGB1555RowForms, ARGBToARGB1555Row_Any_SSE2)(s, d, w);
}
void ARGBToARGB4444Row_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToARGB4444RowForms, ARGBToARGB4444Row_Any_SSE2)(s, d, w);
}
void ARGBToRGB565Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB565RowForms, ARGBToRGB565Row_Any_AVX2)(s, d, w);
}
void ARGBToARGB1555Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToARGB1555RowForms, ARGBToARGB1555Row_Any_AVX2)(s, d, w);
}
void ARGBToARGB4444Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToARGB4444RowForms, ARGBToARGB4444Row_Any_AVX2)(s, d, w);
}
void ARGBToAR30Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToAR30RowForms, ARGBToAR30Row_Any_SSSE3)(s, d, w);
}
void ARGBToAR30Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToAR30RowForms, ARGBToAR30Row_Any_AVX2)(s, d, w);
}
// The same table serves ARGBToAB30 in packed_rgb.cc, so a change to its row alters that conversion
// too.
void ABGRToAR30Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToAR30RowForms, ABGRToAR30Row_Any_SSSE3)(s, d, w);
}
void ABGRToAR30Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToAR30RowForms, ABGRToAR30Row_Any_AVX2)(s, d, w);
}
// Here the destination is the 16-bit side, so d moves by four samples for each pixel while s moves
// by four bytes.
void ARGBToAR64Row_Any_SSSE3(const uint8_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToAR64RowForms, ARGBToAR64Row_Any_SSSE3)(s, d, w);
}
void ARGBToAR64Row_Any_AVX2(const uint8_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToAR64RowForms, ARGBToAR64Row_Any_AVX2)(s, d, w);
}
void ARGBToAB64Row_Any_SSSE3(const uint8_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToAB64RowForms, ARGBToAB64Row_Any_SSSE3)(s, d, w);
}
void ARGBToAB64Row_Any_AVX2(const uint8_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToAB64RowForms, ARGBToAB64Row_Any_AVX2)(s, d, w);
}
// dither4 sits before the width, as in DitherRowFn, and is passed on unchanged. The step is a
// multiple of 4, so the leftover pixels begin again at dither byte 0: at width 10 they start at
// pixel 8.
void ARGBToRGB565DitherRow_Any_SSE2(const uint8_t* s, uint8_t* d, uint32_t dither4, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB565DitherRowForms, ARGBToRGB565DitherRow_Any_SSE2)(
      s, d, dither4, w);
}
void ARGBToRGB565DitherRow_Any_AVX2(const uint8_t* s, uint8_t* d, uint32_t dither4, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB565DitherRowForms, ARGBToRGB565DitherRow_Any_AVX2)(
      s, d, dither4, w);
}

#endif  // TARVEX_HAS_X86

#if TARVEX_HAS_NEON
// The NEON rows behind this block all have a step of 16, so up to 15 pixels can be left over,
// whatever the pixel format.
void RGB24ToARGBRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToARGBRowForms, RGB24ToARGBRow_Any_NEON)(s, d, w);
}
void RAWToARGBRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToARGBRowForms, RAWToARGBRow_Any_NEON)(s, d, w);
}
void RAWToRGBARow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToRGBARowForms, RAWToRGBARow_Any_NEON)(s, d, w);
}
// Step 16 here against 8 for SSSE3: a width of 24 has 8 pixels left over with NEON and none with
// SSSE3.
void RAWToRGB24Row_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToRGB24RowForms, RAWToRGB24Row_Any_NEON)(s, d, w);
}
void RGB565ToARGBRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kRGB565ToARGBRowForms, RGB565ToARGBRow_Any_NEON)(s, d, w);
}
void ARGB1555ToARGBRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGB1555ToARGBRowForms, ARGB1555ToARGBRow_Any_NEON)(s, d, w);
}
void ARGB4444ToARGBRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGB4444ToARGBRowForms, ARGB4444ToARGBRow_Any_NEON)(s, d, w);
}
// One step of 16 pixels reads 64 bytes and writes 48, so source and destination offsets of the
// leftover pixels differ.
void ARGBToRGB24Row_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB24RowForms, ARGBToRGB24Row_Any_NEON)(s, d, w);
}
void ARGBToRAWRow_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRAWRowForms, ARGBToRAWRow_Any_NEON)(s, d, w);
}
void ARGBToRGB565Row_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToRGB565RowForms, ARGBToRGB565Row_Any_NEON)(s, d, w);
}
void ARGBToARGB1555Row_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToARGB1555RowForms, ARGBToARGB1555Row_Any_NEON)(s, d, w);
}
void ARGBToARGB4444Row_Any_NEON(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToARGB4444RowForms, ARGBToARGB4444Row_Any_NEON)(s, d, w);
}
#endif  // TARVEX_HAS_NEON

}  // extern "C"
}  // namespace tarvex
