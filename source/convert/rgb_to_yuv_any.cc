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

void BGRAToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kBGRAToYRowForms, BGRAToYRow_Any_SSSE3)(s, y, w);
}
void ABGRToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToYRowForms, ABGRToYRow_Any_SSSE3)(s, y, w);
}
void ABGRToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToYRowForms, ABGRToYRow_Any_AVX2)(s, y, w);
}
void RGBAToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYRowForms, RGBAToYRow_Any_SSSE3)(s, y, w);
}
void ARGBToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_SSSE3)(s, y, w);
}
void ARGBToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToYJRowForms, ARGBToYJRow_Any_AVX2)(s, y, w);
}
void RGBAToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYJRowForms, RGBAToYJRow_Any_SSSE3)(s, y, w);
}
void RGBAToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToYJRowForms, RGBAToYJRow_Any_AVX2)(s, y, w);
}
void RGB24ToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToYJRowForms, RGB24ToYJRow_Any_SSSE3)(s, y, w);
}
void RGB24ToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRGB24ToYJRowForms, RGB24ToYJRow_Any_AVX2)(s, y, w);
}
void RAWToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToYJRowForms, RAWToYJRow_Any_SSSE3)(s, y, w);
}
void RAWToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kRAWToYJRowForms, RAWToYJRow_Any_AVX2)(s, y, w);
}
void YUY2ToYRow_Any_SSE2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToYRowForms, YUY2ToYRow_Any_SSE2)(s, y, w);
}
void YUY2ToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kYUY2ToYRowForms, YUY2ToYRow_Any_AVX2)(s, y, w);
}
void UYVYToYRow_Any_SSE2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToYRowForms, UYVYToYRow_Any_SSE2)(s, y, w);
}
void UYVYToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) {
  TARVEX_TABLE_WRAPPER(kUYVYToYRowForms, UYVYToYRow_Any_AVX2)(s, y, w);
}
void BGRAToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kBGRAToUVRowForms, BGRAToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
void ABGRToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToUVRowForms, ABGRToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
void ABGRToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kABGRToUVRowForms, ABGRToUVRow_Any_AVX2)(s, ss, u, v, w);
}
void RGBAToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kRGBAToUVRowForms, RGBAToUVRow_Any_SSSE3)(s, ss, u, v, w);
}
void ARGBToUVJRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_SSSE3)(s, ss, u, v, w);
}
void ARGBToUVJRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUVJRowForms, ARGBToUVJRow_Any_AVX2)(s, ss, u, v, w);
}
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
void ARGBToUV444Row_Any_SSSE3(const uint8_t* s, uint8_t* u, uint8_t* v, int w) {
  TARVEX_TABLE_WRAPPER(kARGBToUV444RowForms, ARGBToUV444Row_Any_SSSE3)(s, u, v, w);
}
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
void BGRAToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<BGRAToYRow_NEON, TARVEX_STEP_OF(kBGRAToYRowForms, BGRAToYRow_NEON), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ABGRToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ABGRToYRow_NEON, TARVEX_STEP_OF(kABGRToYRowForms, ABGRToYRow_NEON), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGBAToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGBAToYRow_NEON, TARVEX_STEP_OF(kRGBAToYRowForms, RGBAToYRow_NEON), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGB24ToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGB24ToYRow_NEON, TARVEX_STEP_OF(kRGB24ToYRowForms, RGB24ToYRow_NEON), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void RAWToYRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RAWToYRow_NEON, TARVEX_STEP_OF(kRAWToYRowForms, RAWToYRow_NEON), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYJRow_NEON, TARVEX_STEP_OF(kARGBToYJRowForms, ARGBToYJRow_NEON), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGBAToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGBAToYJRow_NEON, TARVEX_STEP_OF(kRGBAToYJRowForms, RGBAToYJRow_NEON), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGB24ToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGB24ToYJRow_NEON, TARVEX_STEP_OF(kRGB24ToYJRowForms, RGB24ToYJRow_NEON), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void RAWToYJRow_Any_NEON(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RAWToYJRow_NEON, TARVEX_STEP_OF(kRAWToYJRowForms, RAWToYJRow_NEON), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void BGRAToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<BGRAToUVRow_NEON, TARVEX_STEP_OF(kBGRAToUVRowForms, BGRAToUVRow_NEON), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ABGRToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ABGRToUVRow_NEON, TARVEX_STEP_OF(kABGRToUVRowForms, ABGRToUVRow_NEON), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RGBAToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RGBAToUVRow_NEON, TARVEX_STEP_OF(kRGBAToUVRowForms, RGBAToUVRow_NEON), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RGB24ToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RGB24ToUVRow_NEON, TARVEX_STEP_OF(kRGB24ToUVRowForms, RGB24ToUVRow_NEON), Plane<3>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RAWToUVRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RAWToUVRow_NEON, TARVEX_STEP_OF(kRAWToUVRowForms, RAWToUVRow_NEON), Plane<3>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVJRow_NEON, TARVEX_STEP_OF(kARGBToUVJRowForms, ARGBToUVJRow_NEON), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RGBAToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RGBAToUVJRow_NEON, TARVEX_STEP_OF(kRGBAToUVJRowForms, RGBAToUVJRow_NEON), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RGB24ToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RGB24ToUVJRow_NEON, TARVEX_STEP_OF(kRGB24ToUVJRowForms, RGB24ToUVJRow_NEON), Plane<3>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RAWToUVJRow_Any_NEON(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RAWToUVJRow_NEON, TARVEX_STEP_OF(kRAWToUVJRowForms, RAWToUVJRow_NEON), Plane<3>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUV444Row_Any_NEON(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<ARGBToUV444Row_NEON, TARVEX_STEP_OF(kARGBToUV444RowForms, ARGBToUV444Row_NEON), Planes<Plane<4>>, Planes<Plane<1>, Plane<1>>>::Run(s, u, v, w); }
#endif  // TARVEX_HAS_NEON

}  // extern "C"
}  // namespace tarvex
