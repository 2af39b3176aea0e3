// Packed RGB: every `_Any_` wrapper, a one-line use of the template of its shape.
#include "core/row_tails.h"

#include "convert/packed_rgb_forms.h"
#include "tarvex/rows/packed_rgb_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the shape templates

extern "C" {

#if TARVEX_HAS_X86

void RGB24ToARGBRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RGB24ToARGBRow_SSSE3, TARVEX_STEP_OF(kRGB24ToARGBRowForms, RGB24ToARGBRow_SSSE3), Planes<Plane<3>>, Planes<Plane<4>>>::Run(s, d, w); }
void RGB24ToARGBRow_Any_AVX512VBMI(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RGB24ToARGBRow_AVX512VBMI, TARVEX_STEP_OF(kRGB24ToARGBRowForms, RGB24ToARGBRow_AVX512VBMI), Planes<Plane<3>>, Planes<Plane<4>>>::Run(s, d, w); }
void RAWToARGBRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RAWToARGBRow_SSSE3, TARVEX_STEP_OF(kRAWToARGBRowForms, RAWToARGBRow_SSSE3), Planes<Plane<3>>, Planes<Plane<4>>>::Run(s, d, w); }
void RAWToARGBRow_Any_AVX512VBMI(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RAWToARGBRow_AVX512VBMI, TARVEX_STEP_OF(kRAWToARGBRowForms, RAWToARGBRow_AVX512VBMI), Planes<Plane<3>>, Planes<Plane<4>>>::Run(s, d, w); }
void RAWToRGBARow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RAWToRGBARow_SSSE3, TARVEX_STEP_OF(kRAWToRGBARowForms, RAWToRGBARow_SSSE3), Planes<Plane<3>>, Planes<Plane<4>>>::Run(s, d, w); }
void RAWToRGB24Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RAWToRGB24Row_SSSE3, TARVEX_STEP_OF(kRAWToRGB24RowForms, RAWToRGB24Row_SSSE3), Planes<Plane<3>>, Planes<Plane<3>>>::Run(s, d, w); }
void RGB565ToARGBRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RGB565ToARGBRow_SSE2, TARVEX_STEP_OF(kRGB565ToARGBRowForms, RGB565ToARGBRow_SSE2), Planes<Plane<2>>, Planes<Plane<4>>>::Run(s, d, w); }
void RGB565ToARGBRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<RGB565ToARGBRow_AVX2, TARVEX_STEP_OF(kRGB565ToARGBRowForms, RGB565ToARGBRow_AVX2), Planes<Plane<2>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGB1555ToARGBRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGB1555ToARGBRow_SSE2, TARVEX_STEP_OF(kARGB1555ToARGBRowForms, ARGB1555ToARGBRow_SSE2), Planes<Plane<2>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGB1555ToARGBRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGB1555ToARGBRow_AVX2, TARVEX_STEP_OF(kARGB1555ToARGBRowForms, ARGB1555ToARGBRow_AVX2), Planes<Plane<2>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGB4444ToARGBRow_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGB4444ToARGBRow_SSE2, TARVEX_STEP_OF(kARGB4444ToARGBRowForms, ARGB4444ToARGBRow_SSE2), Planes<Plane<2>>, Planes<Plane<4>>>::Run(s, d, w); }
void AR64ToARGBRow_Any_SSSE3(const uint16_t* s, uint8_t* d, int w) { TemporaryTail<AR64ToARGBRow_SSSE3, TARVEX_STEP_OF(kAR64ToARGBRowForms, AR64ToARGBRow_SSSE3), Planes<Plane<8>>, Planes<Plane<4>>>::Run(s, d, w); }
void AR64ToARGBRow_Any_AVX2(const uint16_t* s, uint8_t* d, int w) { TemporaryTail<AR64ToARGBRow_AVX2, TARVEX_STEP_OF(kAR64ToARGBRowForms, AR64ToARGBRow_AVX2), Planes<Plane<8>>, Planes<Plane<4>>>::Run(s, d, w); }
void AB64ToARGBRow_Any_SSSE3(const uint16_t* s, uint8_t* d, int w) { TemporaryTail<AB64ToARGBRow_SSSE3, TARVEX_STEP_OF(kAB64ToARGBRowForms, AB64ToARGBRow_SSSE3), Planes<Plane<8>>, Planes<Plane<4>>>::Run(s, d, w); }
void AB64ToARGBRow_Any_AVX2(const uint16_t* s, uint8_t* d, int w) { TemporaryTail<AB64ToARGBRow_AVX2, TARVEX_STEP_OF(kAB64ToARGBRowForms, AB64ToARGBRow_AVX2), Planes<Plane<8>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBToRGB24Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToRGB24Row_SSSE3, TARVEX_STEP_OF(kARGBToRGB24RowForms, ARGBToRGB24Row_SSSE3), Planes<Plane<4>>, Planes<Plane<3>>>::Run(s, d, w); }
void ARGBToRGB24Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToRGB24Row_AVX2, TARVEX_STEP_OF(kARGBToRGB24RowForms, ARGBToRGB24Row_AVX2), Planes<Plane<4>>, Planes<Plane<3>>>::Run(s, d, w); }
void ARGBToRAWRow_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToRAWRow_SSSE3, TARVEX_STEP_OF(kARGBToRAWRowForms, ARGBToRAWRow_SSSE3), Planes<Plane<4>>, Planes<Plane<3>>>::Run(s, d, w); }
void ARGBToRAWRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToRAWRow_AVX2, TARVEX_STEP_OF(kARGBToRAWRowForms, ARGBToRAWRow_AVX2), Planes<Plane<4>>, Planes<Plane<3>>>::Run(s, d, w); }
void ARGBToRGB565Row_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToRGB565Row_SSE2, TARVEX_STEP_OF(kARGBToRGB565RowForms, ARGBToRGB565Row_SSE2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, w); }
void ARGBToARGB1555Row_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToARGB1555Row_SSE2, TARVEX_STEP_OF(kARGBToARGB1555RowForms, ARGBToARGB1555Row_SSE2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, w); }
void ARGBToARGB4444Row_Any_SSE2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToARGB4444Row_SSE2, TARVEX_STEP_OF(kARGBToARGB4444RowForms, ARGBToARGB4444Row_SSE2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, w); }
void ARGBToRGB565Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToRGB565Row_AVX2, TARVEX_STEP_OF(kARGBToRGB565RowForms, ARGBToRGB565Row_AVX2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, w); }
void ARGBToARGB1555Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToARGB1555Row_AVX2, TARVEX_STEP_OF(kARGBToARGB1555RowForms, ARGBToARGB1555Row_AVX2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, w); }
void ARGBToARGB4444Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToARGB4444Row_AVX2, TARVEX_STEP_OF(kARGBToARGB4444RowForms, ARGBToARGB4444Row_AVX2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, w); }
void ARGBToAR30Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToAR30Row_SSSE3, TARVEX_STEP_OF(kARGBToAR30RowForms, ARGBToAR30Row_SSSE3), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBToAR30Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ARGBToAR30Row_AVX2, TARVEX_STEP_OF(kARGBToAR30RowForms, ARGBToAR30Row_AVX2), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ABGRToAR30Row_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ABGRToAR30Row_SSSE3, TARVEX_STEP_OF(kABGRToAR30RowForms, ABGRToAR30Row_SSSE3), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ABGRToAR30Row_Any_AVX2(const uint8_t* s, uint8_t* d, int w) { TemporaryTail<ABGRToAR30Row_AVX2, TARVEX_STEP_OF(kABGRToAR30RowForms, ABGRToAR30Row_AVX2), Planes<Plane<4>>, Planes<Plane<4>>>::Run(s, d, w); }
void ARGBToAR64Row_Any_SSSE3(const uint8_t* s, uint16_t* d, int w) { TemporaryTail<ARGBToAR64Row_SSSE3, TARVEX_STEP_OF(kARGBToAR64RowForms, ARGBToAR64Row_SSSE3), Planes<Plane<4>>, Planes<Plane<8>>>::Run(s, d, w); }
void ARGBToAR64Row_Any_AVX2(const uint8_t* s, uint16_t* d, int w) { TemporaryTail<ARGBToAR64Row_AVX2, TARVEX_STEP_OF(kARGBToAR64RowForms, ARGBToAR64Row_AVX2), Planes<Plane<4>>, Planes<Plane<8>>>::Run(s, d, w); }
void ARGBToAB64Row_Any_SSSE3(const uint8_t* s, uint16_t* d, int w) { TemporaryTail<ARGBToAB64Row_SSSE3, TARVEX_STEP_OF(kARGBToAB64RowForms, ARGBToAB64Row_SSSE3), Planes<Plane<4>>, Planes<Plane<8>>>::Run(s, d, w); }
void ARGBToAB64Row_Any_AVX2(const uint8_t* s, uint16_t* d, int w) { TemporaryTail<ARGBToAB64Row_AVX2, TARVEX_STEP_OF(kARGBToAB64RowForms, ARGBToAB64Row_AVX2), Planes<Plane<4>>, Planes<Plane<8>>>::Run(s, d, w); }
void ARGBToRGB565DitherRow_Any_SSE2(const uint8_t* s, uint8_t* d, uint32_t dither4, int w) { TemporaryTail<ARGBToRGB565DitherRow_SSE2, TARVEX_STEP_OF(kARGBToRGB565DitherRowForms, ARGBToRGB565DitherRow_SSE2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, dither4, w); }
void ARGBToRGB565DitherRow_Any_AVX2(const uint8_t* s, uint8_t* d, uint32_t dither4, int w) { TemporaryTail<ARGBToRGB565DitherRow_AVX2, TARVEX_STEP_OF(kARGBToRGB565DitherRowForms, ARGBToRGB565DitherRow_AVX2), Planes<Plane<4>>, Planes<Plane<2>>>::Run(s, d, dither4, w); }

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
