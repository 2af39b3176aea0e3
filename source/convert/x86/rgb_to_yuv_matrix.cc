// x86 kernels: four-byte pixels to Y, U and V under a forward colour record, byte-identical to
// the reference for every record the entry points accept. The record's replicated fields are
// loaded as they are (unaligned loads: a caller's record need not be aligned); only the luma
// offset is derived, once a call.
#include <stddef.h>

#include "convert/rgb_to_yuv_matrix.h"
#include "convert/x86/rgb_to_yuv_lanes.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

using namespace detail::rgb_lanes;  // NOLINT: the rows

// The record is walked as raw bytes because offsetof counts bytes; adding the same number to the
// typed pointer would step over whole records.
inline const uint8_t* Field(const RgbToYuvConstants* c, size_t offset) {
  return reinterpret_cast<const uint8_t*>(c) + offset;
}
// Reads 16 bytes from the start of the field, so the field must hold its values repeated at least
// that far.
TARVEX_TARGET_SSSE3 inline __m128i Load128(const RgbToYuvConstants* c, size_t offset) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Field(c, offset)));
}
// Takes 32 bytes from the same fields as the 128-bit loader, so a field with only 16 bytes of
// repeats would let its neighbour into the upper lane.
TARVEX_TARGET_AVX2 inline __m256i Load256(const RgbToYuvConstants* c, size_t offset) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Field(c, offset)));
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void ARGBToYMatrixRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_y,
                                                const RgbToYuvConstants* rgbconstants,
                                                int width) {
  // The row turns pixel bytes into signed ones by subtracting 128, which lowers each sum by 128
  // times the sum of the weights. That is why luma takes a derived offset, while chroma can use
  // the record's own. The cast to short only fixes the bit pattern: the lane additions wrap at 16
  // bits, so a value of 0x8000 or more works the same as its negative twin.
  LumaRow(src_argb, dst_y, width, Load128(rgbconstants, offsetof(RgbToYuvConstants, yCoef)),
          _mm_set1_epi16(static_cast<short>(detail::BiasedLumaOffset(rgbconstants))));
}
TARVEX_TARGET_AVX2 void ARGBToYMatrixRow_AVX2(const uint8_t* src_argb, uint8_t* dst_y,
                                              const RgbToYuvConstants* rgbconstants, int width) {
  // The vector type of the weights and offset picks the 256-bit overload of the row; both must
  // therefore be the same width.
  LumaRow(src_argb, dst_y, width, Load256(rgbconstants, offsetof(RgbToYuvConstants, yCoef)),
          _mm256_set1_epi16(static_cast<short>(detail::BiasedLumaOffset(rgbconstants))));
}

// The stride is a signed byte distance from the first row to the second, and both rows are read. A
// stride of 0 averages the row with itself, which leaves its values unchanged vertically.
TARVEX_TARGET_SSSE3 void ARGBToUVMatrixRow_SSSE3(const uint8_t* src_argb, int src_stride_argb,
                                                 uint8_t* dst_u, uint8_t* dst_v,
                                                 const RgbToYuvConstants* rgbconstants,
                                                 int width) {
  // Chroma bytes stay unsigned and the weights carry the sign, so no bias has to be made up for
  // and uvOffset goes in untouched, shared by U and V.
  ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width,
            Load128(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
            Load128(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
            Load128(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}
TARVEX_TARGET_AVX2 void ARGBToUVMatrixRow_AVX2(const uint8_t* src_argb, int src_stride_argb,
                                               uint8_t* dst_u, uint8_t* dst_v,
                                               const RgbToYuvConstants* rgbconstants, int width) {
  // Argument order matters here: U weights come before V weights, and swapping them would compile
  // and exchange the planes.
  ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width,
            Load256(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
            Load256(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
            Load256(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}

// There is no stride because nothing is averaged: each pixel yields its own U and V, so both
// destinations need a byte per pixel, twice what the 2x2 rows write.
TARVEX_TARGET_SSSE3 void ARGBToUV444MatrixRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_u,
                                                    uint8_t* dst_v,
                                                    const RgbToYuvConstants* rgbconstants,
                                                    int width) {
  Chroma444Row(src_argb, dst_u, dst_v, width,
               Load128(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
               Load128(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
               Load128(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}
TARVEX_TARGET_AVX2 void ARGBToUV444MatrixRow_AVX2(const uint8_t* src_argb, uint8_t* dst_u,
                                                  uint8_t* dst_v,
                                                  const RgbToYuvConstants* rgbconstants,
                                                  int width) {
  // Same fields as the subsampled row, so the two differ only in which pixels feed the weights.
  Chroma444Row(src_argb, dst_u, dst_v, width,
               Load256(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
               Load256(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
               Load256(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
