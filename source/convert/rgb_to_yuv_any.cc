// RGB and packed 4:2:2 to YUV: the exported `_Any_` names, each forwarding to the wrapper its table
// row builds. A wrapper can still be written with the template of its shape and the row layouts
// named below.
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

#include "convert/rgb_to_yuv_forms.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

// Nothing in this body tests the CPU. ChooseRowKernel is not involved, so a direct caller must
// know that SSSE3 is present; the same holds for the names below and their own instruction sets.
void BGRAToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kBGRAToYRowForms, BGRAToYRow_Any_SSSE3)(s, y, w);
}
// The first of three x86 entries in the ABGR luma table. All three turn four bytes a pixel into
// one luma byte, so their wrappers share one shape.
void ABGRToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToYRowForms, ABGRToYRow_Any_SSSE3)(s, y, w);
}
void ABGRToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToYRowForms, ABGRToYRow_Any_AVX2)(s, y, w);
}
// The table entry lists kFeatureAvx512Vbmi beside kFeatureAvx512Vnni, so a direct caller has two
// features to check, not one.
void ABGRToYRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToYRowForms, ABGRToYRow_Any_AVX512VNNI)(s, y, w);
}
// The RGBA luma table has no x86 entry above SSSE3, so no AVX2 name follows, unlike for ABGR.
void RGBAToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYRowForms, RGBAToYRow_Any_SSSE3)(s, y, w);
}
// Four x86 names resolve in this YJ table. It is the one the J420 converters use for luma after
// unpacking to ARGB.
void ARGBToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_SSSE3)(s, y, w);
}
void ARGBToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_AVX2)(s, y, w);
}
// Its entry lists kFeatureAvx512Vl as well as kFeatureAvx512Bw.
void ARGBToYJRow_Any_AVX512BW(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_AVX512BW)(s, y, w);
}
void ARGBToYJRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_AVX512VNNI)(s, y, w);
}
// Same four-byte shape as the ARGB names above, but resolved in the RGBA table, whose kernels
// expect A first in memory.
void RGBAToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYJRowForms, RGBAToYJRow_Any_SSSE3)(s, y, w);
}
void RGBAToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYJRowForms, RGBAToYJRow_Any_AVX2)(s, y, w);
}
void RGBAToYJRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYJRowForms, RGBAToYJRow_Any_AVX512VNNI)(s, y, w);
}
// The source holds three bytes a pixel, so w = 10 covers 30 source bytes and 10 luma bytes.
void RGB24ToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToYJRowForms, RGB24ToYJRow_Any_SSSE3)(s, y, w);
}
// The table entry asks for SSSE3 as well as AVX2, because the pixels are unpacked by the SSSE3
// unpacker first.
void RGB24ToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToYJRowForms, RGB24ToYJRow_Any_AVX2)(s, y, w);
}
// Same three-byte shape as RGB24; the reversed channel order lives in the kernel, not in the
// wrapper's shape.
void RAWToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToYJRowForms, RAWToYJRow_Any_SSSE3)(s, y, w);
}
void RAWToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToYJRowForms, RAWToYJRow_Any_AVX2)(s, y, w);
}
// Two pixels share four source bytes, so w = 5 spans three groups, 12 bytes, yet yields 5 luma
// bytes.
void YUY2ToYRow_Any_SSE2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToYRowForms, YUY2ToYRow_Any_SSE2)(s, y, w);
}
void YUY2ToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToYRowForms, YUY2ToYRow_Any_AVX2)(s, y, w);
}
// The shape gives only the group size, four bytes for two pixels, so it matches YUY2 even though
// luma sits at other offsets.
void UYVYToYRow_Any_SSE2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToYRowForms, UYVYToYRow_Any_SSE2)(s, y, w);
}
void UYVYToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToYRowForms, UYVYToYRow_Any_AVX2)(s, y, w);
}
// ss is the byte distance from s to the second source row, and 0 uses the row at s twice. Each
// output holds one byte for two pixels, so w = 5 writes 3 to u and 3 to v.
void BGRAToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kBGRAToUVRowForms, BGRAToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
void ABGRToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToUVRowForms, ABGRToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
void ABGRToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToUVRowForms, ABGRToUVRow_Any_AVX2)(s, ss, u, v, w);
}
// Needs the same two features as the AVX512VNNI luma name for ABGR.
void ABGRToUVRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToUVRowForms, ABGRToUVRow_Any_AVX512VNNI)(s, ss, u, v, w);
}
void RGBAToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToUVRowForms, RGBAToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
// The chroma partner of ARGBToYJRow, with the same four x86 instruction sets.
void ARGBToUVJRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_SSSE3)(s, ss, u, v, w);
}
void ARGBToUVJRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_AVX2)(s, ss, u, v, w);
}
void ARGBToUVJRow_Any_AVX512BW(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_AVX512BW)(s, ss, u, v, w);
}
void ARGBToUVJRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_AVX512VNNI)(s, ss, u, v, w);
}
// Packed 4:2:2 already has one U and one V for two pixels, so the second row, at ss, serves to
// halve chroma vertically.
void YUY2ToUVRow_Any_SSE2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToUVRowForms, YUY2ToUVRow_Any_SSE2)(s, ss, u, v, w);
}
void YUY2ToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToUVRowForms, YUY2ToUVRow_Any_AVX2)(s, ss, u, v, w);
}
void UYVYToUVRow_Any_SSE2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToUVRowForms, UYVYToUVRow_Any_SSE2)(s, ss, u, v, w);
}
void UYVYToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToUVRowForms, UYVYToUVRow_Any_AVX2)(s, ss, u, v, w);
}
// No stride parameter: one row in, and a U and a V for every pixel, so w = 5 writes 5 of each.
void ARGBToUV444Row_Any_SSSE3(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444RowForms, ARGBToUV444Row_Any_SSSE3)(s, u, v, w);
}
// Reads a single row, so chroma is halved across but not down: w = 5 writes 3 of each, and each
// source row gives its own chroma row.
void YUY2ToUV422Row_Any_SSE2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToUV422RowForms, YUY2ToUV422Row_Any_SSE2)(s, u, v, w);
}
void YUY2ToUV422Row_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToUV422RowForms, YUY2ToUV422Row_Any_AVX2)(s, u, v, w);
}
void UYVYToUV422Row_Any_SSE2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToUV422RowForms, UYVYToUV422Row_Any_SSE2)(s, u, v, w);
}
void UYVYToUV422Row_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToUV422RowForms, UYVYToUV422Row_Any_AVX2)(s, u, v, w);
}

#endif  // TARVEX_HAS_X86

#if TARVEX_HAS_NEON
// The NEON names resolve in the same tables as the x86 ones; the platform guard decides which
// entries those tables contain.
void BGRAToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kBGRAToYRowForms, BGRAToYRow_Any_NEON)(s, y, w);
}
void ABGRToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToYRowForms, ABGRToYRow_Any_NEON)(s, y, w);
}
void RGBAToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYRowForms, RGBAToYRow_Any_NEON)(s, y, w);
}
// The RGB24 and RAW tables for Y have a wrapped entry for NEON only, which is why these two names
// have no x86 counterpart above.
void RGB24ToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToYRowForms, RGB24ToYRow_Any_NEON)(s, y, w);
}
void RAWToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToYRowForms, RAWToYRow_Any_NEON)(s, y, w);
}
void ARGBToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_NEON)(s, y, w);
}
void RGBAToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYJRowForms, RGBAToYJRow_Any_NEON)(s, y, w);
}
void RGB24ToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToYJRowForms, RGB24ToYJRow_Any_NEON)(s, y, w);
}
void RAWToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToYJRowForms, RAWToYJRow_Any_NEON)(s, y, w);
}
// Takes the same arguments as the x86 chroma wrappers, including a stride of 0 for an unpaired
// last row.
void BGRAToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kBGRAToUVRowForms, BGRAToUVRow_Any_NEON)(s, ss, u, v, w);
}
void ABGRToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToUVRowForms, ABGRToUVRow_Any_NEON)(s, ss, u, v, w);
}
void RGBAToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToUVRowForms, RGBAToUVRow_Any_NEON)(s, ss, u, v, w);
}
// Makes chroma straight from three-byte pixels; RGB24ToI420 does not come this way, as it unpacks
// to ARGB first.
void RGB24ToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToUVRowForms, RGB24ToUVRow_Any_NEON)(s, ss, u, v, w);
}
void RAWToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToUVRowForms, RAWToUVRow_Any_NEON)(s, ss, u, v, w);
}
void ARGBToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_NEON)(s, ss, u, v, w);
}
// This name and the RGB24 and RAW ones after it have no x86 versions, because their UVJ tables
// hold only the reference form there.
void RGBAToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToUVJRowForms, RGBAToUVJRow_Any_NEON)(s, ss, u, v, w);
}
void RGB24ToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToUVJRowForms, RGB24ToUVJRow_Any_NEON)(s, ss, u, v, w);
}
void RAWToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToUVJRowForms, RAWToUVJRow_Any_NEON)(s, ss, u, v, w);
}
// One source row and full-width chroma, as in the SSSE3 version.
void ARGBToUV444Row_Any_NEON(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444RowForms, ARGBToUV444Row_Any_NEON)(s, u, v, w);
}
#endif  // TARVEX_HAS_NEON

}  // extern "C"
}  // namespace tarvex
