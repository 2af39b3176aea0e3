// RGB and packed 4:2:2 to YUV: every `_Any_` wrapper, a one-line use of the template of its
// shape.
#include "core/row_tails.h"

#include "convert/rgb_to_yuv_forms.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void BGRAToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<BGRAToYRow_SSSE3, TARVEX_STEP_OF(kBGRAToYRowForms, BGRAToYRow_SSSE3), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ABGRToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ABGRToYRow_SSSE3, TARVEX_STEP_OF(kABGRToYRowForms, ABGRToYRow_SSSE3), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ABGRToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ABGRToYRow_AVX2, TARVEX_STEP_OF(kABGRToYRowForms, ABGRToYRow_AVX2), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ABGRToYRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ABGRToYRow_AVX512VNNI, TARVEX_STEP_OF(kABGRToYRowForms, ABGRToYRow_AVX512VNNI), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGBAToYRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGBAToYRow_SSSE3, TARVEX_STEP_OF(kRGBAToYRowForms, RGBAToYRow_SSSE3), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYJRow_SSSE3, TARVEX_STEP_OF(kARGBToYJRowForms, ARGBToYJRow_SSSE3), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYJRow_AVX2, TARVEX_STEP_OF(kARGBToYJRowForms, ARGBToYJRow_AVX2), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYJRow_Any_AVX512BW(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYJRow_AVX512BW, TARVEX_STEP_OF(kARGBToYJRowForms, ARGBToYJRow_AVX512BW), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void ARGBToYJRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<ARGBToYJRow_AVX512VNNI, TARVEX_STEP_OF(kARGBToYJRowForms, ARGBToYJRow_AVX512VNNI), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGBAToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGBAToYJRow_SSSE3, TARVEX_STEP_OF(kRGBAToYJRowForms, RGBAToYJRow_SSSE3), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGBAToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGBAToYJRow_AVX2, TARVEX_STEP_OF(kRGBAToYJRowForms, RGBAToYJRow_AVX2), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGBAToYJRow_Any_AVX512VNNI(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGBAToYJRow_AVX512VNNI, TARVEX_STEP_OF(kRGBAToYJRowForms, RGBAToYJRow_AVX512VNNI), Planes<Plane<4>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGB24ToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGB24ToYJRow_SSSE3, TARVEX_STEP_OF(kRGB24ToYJRowForms, RGB24ToYJRow_SSSE3), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void RGB24ToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RGB24ToYJRow_AVX2, TARVEX_STEP_OF(kRGB24ToYJRowForms, RGB24ToYJRow_AVX2), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void RAWToYJRow_Any_SSSE3(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RAWToYJRow_SSSE3, TARVEX_STEP_OF(kRAWToYJRowForms, RAWToYJRow_SSSE3), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void RAWToYJRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<RAWToYJRow_AVX2, TARVEX_STEP_OF(kRAWToYJRowForms, RAWToYJRow_AVX2), Planes<Plane<3>>, Planes<Plane<1>>>::Run(s, y, w); }
void YUY2ToYRow_Any_SSE2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<YUY2ToYRow_SSE2, TARVEX_STEP_OF(kYUY2ToYRowForms, YUY2ToYRow_SSE2), Planes<Plane<4, 2>>, Planes<Plane<1>>>::Run(s, y, w); }
void YUY2ToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<YUY2ToYRow_AVX2, TARVEX_STEP_OF(kYUY2ToYRowForms, YUY2ToYRow_AVX2), Planes<Plane<4, 2>>, Planes<Plane<1>>>::Run(s, y, w); }
void UYVYToYRow_Any_SSE2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<UYVYToYRow_SSE2, TARVEX_STEP_OF(kUYVYToYRowForms, UYVYToYRow_SSE2), Planes<Plane<4, 2>>, Planes<Plane<1>>>::Run(s, y, w); }
void UYVYToYRow_Any_AVX2(const uint8_t* s, uint8_t* y, int w) { TemporaryTail<UYVYToYRow_AVX2, TARVEX_STEP_OF(kUYVYToYRowForms, UYVYToYRow_AVX2), Planes<Plane<4, 2>>, Planes<Plane<1>>>::Run(s, y, w); }
void BGRAToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<BGRAToUVRow_SSSE3, TARVEX_STEP_OF(kBGRAToUVRowForms, BGRAToUVRow_SSSE3), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ABGRToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ABGRToUVRow_SSSE3, TARVEX_STEP_OF(kABGRToUVRowForms, ABGRToUVRow_SSSE3), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ABGRToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ABGRToUVRow_AVX2, TARVEX_STEP_OF(kABGRToUVRowForms, ABGRToUVRow_AVX2), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ABGRToUVRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ABGRToUVRow_AVX512VNNI, TARVEX_STEP_OF(kABGRToUVRowForms, ABGRToUVRow_AVX512VNNI), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void RGBAToUVRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<RGBAToUVRow_SSSE3, TARVEX_STEP_OF(kRGBAToUVRowForms, RGBAToUVRow_SSSE3), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVJRow_Any_SSSE3(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVJRow_SSSE3, TARVEX_STEP_OF(kARGBToUVJRowForms, ARGBToUVJRow_SSSE3), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVJRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVJRow_AVX2, TARVEX_STEP_OF(kARGBToUVJRowForms, ARGBToUVJRow_AVX2), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVJRow_Any_AVX512BW(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVJRow_AVX512BW, TARVEX_STEP_OF(kARGBToUVJRowForms, ARGBToUVJRow_AVX512BW), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void ARGBToUVJRow_Any_AVX512VNNI(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<ARGBToUVJRow_AVX512VNNI, TARVEX_STEP_OF(kARGBToUVJRowForms, ARGBToUVJRow_AVX512VNNI), Plane<4>, Planes<Plane<1, 2>, Plane<1, 2>>, true>::Run(s, ss, u, v, w); }
void YUY2ToUVRow_Any_SSE2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<YUY2ToUVRow_SSE2, TARVEX_STEP_OF(kYUY2ToUVRowForms, YUY2ToUVRow_SSE2), Plane<4, 2>, Planes<Plane<1, 2>, Plane<1, 2>>, false>::Run(s, ss, u, v, w); }
void YUY2ToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<YUY2ToUVRow_AVX2, TARVEX_STEP_OF(kYUY2ToUVRowForms, YUY2ToUVRow_AVX2), Plane<4, 2>, Planes<Plane<1, 2>, Plane<1, 2>>, false>::Run(s, ss, u, v, w); }
void UYVYToUVRow_Any_SSE2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<UYVYToUVRow_SSE2, TARVEX_STEP_OF(kUYVYToUVRowForms, UYVYToUVRow_SSE2), Plane<4, 2>, Planes<Plane<1, 2>, Plane<1, 2>>, false>::Run(s, ss, u, v, w); }
void UYVYToUVRow_Any_AVX2(const uint8_t* s, int ss, uint8_t* u, uint8_t* v, int w) { RowPairTail<UYVYToUVRow_AVX2, TARVEX_STEP_OF(kUYVYToUVRowForms, UYVYToUVRow_AVX2), Plane<4, 2>, Planes<Plane<1, 2>, Plane<1, 2>>, false>::Run(s, ss, u, v, w); }
void ARGBToUV444Row_Any_SSSE3(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<ARGBToUV444Row_SSSE3, TARVEX_STEP_OF(kARGBToUV444RowForms, ARGBToUV444Row_SSSE3), Planes<Plane<4>>, Planes<Plane<1>, Plane<1>>>::Run(s, u, v, w); }
void YUY2ToUV422Row_Any_SSE2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<YUY2ToUV422Row_SSE2, TARVEX_STEP_OF(kYUY2ToUV422RowForms, YUY2ToUV422Row_SSE2), Planes<Plane<4, 2>>, Planes<Plane<1, 2>, Plane<1, 2>>>::Run(s, u, v, w); }
void YUY2ToUV422Row_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<YUY2ToUV422Row_AVX2, TARVEX_STEP_OF(kYUY2ToUV422RowForms, YUY2ToUV422Row_AVX2), Planes<Plane<4, 2>>, Planes<Plane<1, 2>, Plane<1, 2>>>::Run(s, u, v, w); }
void UYVYToUV422Row_Any_SSE2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<UYVYToUV422Row_SSE2, TARVEX_STEP_OF(kUYVYToUV422RowForms, UYVYToUV422Row_SSE2), Planes<Plane<4, 2>>, Planes<Plane<1, 2>, Plane<1, 2>>>::Run(s, u, v, w); }
void UYVYToUV422Row_Any_AVX2(const uint8_t* s, uint8_t* u, uint8_t* v, int w) { TemporaryTail<UYVYToUV422Row_AVX2, TARVEX_STEP_OF(kUYVYToUV422RowForms, UYVYToUV422Row_AVX2), Planes<Plane<4, 2>>, Planes<Plane<1, 2>, Plane<1, 2>>>::Run(s, u, v, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
