// x86 kernels: ARGB to BT.601 limited-range Y, U and V, byte-identical to the reference.
#include "convert/x86/rgb_to_yuv_lanes.h"
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

// 25, 129, 66, 0 (B, G, R, A); 0x7E80 = 0x1080 + 128 x 220 (see rgb_to_yuv_lanes.h).
constexpr int kYWeights = 0x00428119;
// White gives 220 x 127 + 0x7E80 = 60324, whose high byte is 235; black gives 220 x -128 + 0x7E80
// = 4224, high byte 16. The first sum exceeds 32767, so it has to be read as unsigned 16 bits.
constexpr short kYOffset = 0x7E80;
// The lowest byte weighs the first byte in memory. The weights sum to 0, so a gray pixel gives S =
// 0 and U = 128.
constexpr int kUWeights = static_cast<int>(0x00DAB670u);  // 112, -74, -38, 0
constexpr int kVWeights = static_cast<int>(0x0070A2EEu);  // -18, -94, 112, 0
// 128 x 256 with no rounding half. The extremes S = +/-112 x 255 = +/-28560 give 239 and 16.
constexpr short kUVOffset = static_cast<short>(0x8000);   // floor(S / 256) + 128

}  // namespace

extern "C" {

TARVEX_TARGET_SSSE3 void ARGBToYRow_SSSE3(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  detail::rgb_lanes::LumaRow(src_argb, dst_y, width, _mm_set1_epi32(kYWeights),
                             _mm_set1_epi16(kYOffset));
}

// Same constants as the SSSE3 form, so both widths give the same bytes; only the register type
// passed to LumaRow differs.
TARVEX_TARGET_AVX2 void ARGBToYRow_AVX2(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  detail::rgb_lanes::LumaRow(src_argb, dst_y, width, _mm256_set1_epi32(kYWeights),
                             _mm256_set1_epi16(kYOffset));
}

TARVEX_TARGET_SSSE3 void ARGBToUVRow_SSSE3(const uint8_t* src_argb, int src_stride_argb,
                                           uint8_t* dst_u, uint8_t* dst_v, int width) {
  detail::rgb_lanes::ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width,
                               _mm_set1_epi32(kUWeights), _mm_set1_epi32(kVWeights),
                               _mm_set1_epi16(kUVOffset));
}

TARVEX_TARGET_AVX2 void ARGBToUVRow_AVX2(const uint8_t* src_argb, int src_stride_argb,
                                         uint8_t* dst_u, uint8_t* dst_v, int width) {
  detail::rgb_lanes::ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width,
                               _mm256_set1_epi32(kUWeights), _mm256_set1_epi32(kVWeights),
                               _mm256_set1_epi16(kUVOffset));
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
