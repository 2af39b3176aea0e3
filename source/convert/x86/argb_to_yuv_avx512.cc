// AVX-512 kernels: ARGB to Y, U and V (BT.601 limited and full range, and under a forward
// colour record), 32 pixels a step, byte-identical to the reference: BW/VL forms, and forms
// with the byte dot product (VNNI) and byte permutes (VBMI).
#include <stddef.h>

#include "convert/rgb_to_yuv_matrix.h"
#include "convert/x86/rgb_to_yuv_lanes_avx512.h"
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

using namespace detail::rgb_lanes;  // NOLINT: the rows

// The weights and offsets of the narrower forms (argb_to_yuv.cc, rgb_to_yuv.cc).
constexpr int kYWeights = 0x00428119;                      // 25, 129, 66, 0
// These sum to 256 rather than 220, so a gray pixel of value v weighs exactly v x 256 and comes
// out as v.
constexpr int kYJWeights = 0x004D961D;                     // 29, 150, 77, 0
constexpr int kUWeights = static_cast<int>(0x00DAB670u);   // 112, -74, -38, 0
constexpr int kVWeights = static_cast<int>(0x0070A2EEu);   // -18, -94, 112, 0
// Full-range weights peak at 127, the largest value a signed byte holds. They sum to 0, as do the
// V weights, so grays stay at the neutral 128.
constexpr int kUJWeights = static_cast<int>(0x00D5AC7Fu);  // 127, -84, -43, 0
constexpr int kVJWeights = static_cast<int>(0x007F95ECu);  // -20, -107, 127, 0
// kYWeights with bytes 0 and 2 exchanged: red now comes first in memory, so its 66 moves to the
// lowest byte.
constexpr int kYAbgrWeights = 0x00198142;                  // 66, 129, 25, 0 (R, G, B, A)
// Alpha is the first byte of this layout, so the zero weight sits in the lowest byte and the
// colour weights move up by one.
constexpr int kYJRgbaWeights = 0x4D961D00;                 // 0, 29, 150, 77 (A, B, G, R)
// kUWeights with bytes 0 and 2 exchanged; kVAbgrWeights stands in the same relation to kVWeights.
// An edit to one pair must be mirrored in the other or the byte orders stop agreeing.
constexpr int kUAbgrWeights = static_cast<int>(0x0070B6DAu);  // -38, -74, 112, 0
constexpr int kVAbgrWeights = static_cast<int>(0x00EEA270u);  // 112, -94, -18, 0
// 0x1080 + 128 x 220: 16.5 x 256 for the black level and rounding, plus the term that undoes a
// bias of 128 on the pixel bytes.
constexpr short kLimitedLumaOffset = 0x7E80;
// 128 x 256 + 128: the bias term for weights summing to 256, plus half a unit for rounding. White
// gives 256 x 127 + 0x8080 = 65408, high byte 255, so the sum still fits 16 unsigned bits.
constexpr short kFullLumaOffset = static_cast<short>(0x8080);
// 128 x 256 alone, so the result is rounded down. As a short this is -32768; only the bit pattern
// matters.
constexpr short kLimitedChromaOffset = static_cast<short>(0x8000);
// 128 x 256 + 128, so full-range chroma is rounded to nearest, unlike the limited-range form. The
// extremes +/-127 x 255 = +/-32385 give 65281 and 511, high bytes 255 and 1, so no clamp is
// needed.
constexpr short kFullChromaOffset = static_cast<short>(0x8080);

// A record's 32-byte replicated field, twice (unaligned: a caller's record need not be).
TARVEX_TARGET_AVX512BW inline __m512i Field512(const RgbToYuvConstants* c, size_t offset) {
  // `offset` counts bytes from the start of the record, as offsetof gives it, and 32 bytes are
  // read from there. The field must therefore span at least 32 bytes.
  const __m256i v = _mm256_loadu_si256(
      reinterpret_cast<const __m256i*>(reinterpret_cast<const uint8_t*>(c) + offset));
  // Copies the 256 bits into both halves. Since the field repeats one value throughout, each lane
  // of the wide register sees the same weights or offset as in a 32-byte register.
  return _mm512_broadcast_i64x4(v);
}

}  // namespace

extern "C" {

TARVEX_TARGET_AVX512BW void ARGBToYRow_AVX512BW(const uint8_t* src_argb, uint8_t* dst_y,
                                                int width) {
  // The offset is given as 16-bit lanes here; the VNNI form of the same kernel needs it in 32-bit
  // lanes.
  LumaRow(src_argb, dst_y, width, _mm512_set1_epi32(kYWeights),
          _mm512_set1_epi16(kLimitedLumaOffset));
}

TARVEX_TARGET_AVX512BW void ARGBToYJRow_AVX512BW(const uint8_t* src_argb, uint8_t* dst_yj,
                                                 int width) {
  // Weights and offset belong together: the offset contains 128 x the weight sum, so the
  // full-range weights with the limited offset would shift the whole row.
  LumaRow(src_argb, dst_yj, width, _mm512_set1_epi32(kYJWeights),
          _mm512_set1_epi16(kFullLumaOffset));
}

TARVEX_TARGET_AVX512BW void ARGBToUVRow_AVX512BW(const uint8_t* src_argb, int src_stride_argb,
                                                 uint8_t* dst_u, uint8_t* dst_v, int width) {
  ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width, _mm512_set1_epi32(kUWeights),
            _mm512_set1_epi32(kVWeights), _mm512_set1_epi16(kLimitedChromaOffset));
}

TARVEX_TARGET_AVX512BW void ARGBToUVJRow_AVX512BW(const uint8_t* src_argb, int src_stride_argb,
                                                  uint8_t* dst_u, uint8_t* dst_v, int width) {
  // Must use the full-range offset, whose extra 128 supplies the rounding that
  // kLimitedChromaOffset leaves out.
  ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width, _mm512_set1_epi32(kUJWeights),
            _mm512_set1_epi32(kVJWeights), _mm512_set1_epi16(kFullChromaOffset));
}

TARVEX_TARGET_AVX512BW void ARGBToYMatrixRow_AVX512BW(const uint8_t* src_argb, uint8_t* dst_y,
                                                      const RgbToYuvConstants* rgbconstants,
                                                      int width) {
  // Only the weights are loaded straight from the record. The offset goes through
  // BiasedLumaOffset, and the cast to short keeps its low 16 bits, so a value such as 0x8080
  // survives as a bit pattern.
  LumaRow(src_argb, dst_y, width, Field512(rgbconstants, offsetof(RgbToYuvConstants, yCoef)),
          _mm512_set1_epi16(static_cast<short>(detail::BiasedLumaOffset(rgbconstants))));
}

TARVEX_TARGET_AVX512BW void ARGBToUVMatrixRow_AVX512BW(const uint8_t* src_argb,
                                                       int src_stride_argb, uint8_t* dst_u,
                                                       uint8_t* dst_v,
                                                       const RgbToYuvConstants* rgbconstants,
                                                       int width) {
  // The chroma offset is taken from the record as stored, with no biasing step like the one for
  // luma, and is used here as 16-bit lanes.
  ChromaRow(src_argb, src_stride_argb, dst_u, dst_v, width,
            Field512(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
            Field512(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
            Field512(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}

TARVEX_TARGET_AVX512BW void ARGBToUV444MatrixRow_AVX512BW(const uint8_t* src_argb,
                                                          uint8_t* dst_u, uint8_t* dst_v,
                                                          const RgbToYuvConstants* rgbconstants,
                                                          int width) {
  // There is no stride parameter: chroma is made from this one row, with the same three record
  // fields as the subsampled form above.
  Chroma444Row(src_argb, dst_u, dst_v, width,
               Field512(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
               Field512(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
               Field512(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}

// With the byte dot product: the offsets as dwords, only their low 16 bits count.
TARVEX_TARGET_AVX512VNNI void ARGBToYRow_AVX512VNNI(const uint8_t* src_argb, uint8_t* dst_y,
                                                    int width) {
  // The cast to uint16_t comes before the widening to int, so the upper half of each dword is
  // zero.
  LumaRowVnni(src_argb, dst_y, width, _mm512_set1_epi32(kYWeights),
              _mm512_set1_epi32(static_cast<uint16_t>(kLimitedLumaOffset)));
}

TARVEX_TARGET_AVX512VNNI void ARGBToYJRow_AVX512VNNI(const uint8_t* src_argb, uint8_t* dst_yj,
                                                     int width) {
  // Here the cast changes the value: kFullLumaOffset is negative as a short and would widen to
  // 0xFFFF8080, while through uint16_t it becomes 0x00008080.
  LumaRowVnni(src_argb, dst_yj, width, _mm512_set1_epi32(kYJWeights),
              _mm512_set1_epi32(static_cast<uint16_t>(kFullLumaOffset)));
}

TARVEX_TARGET_AVX512VNNI void ARGBToUVRow_AVX512VNNI(const uint8_t* src_argb,
                                                     int src_stride_argb, uint8_t* dst_u,
                                                     uint8_t* dst_v, int width) {
  // kLimitedChromaOffset is also negative as a short; the cast gives 0x00008000 in each dword.
  ChromaRowVnni(src_argb, src_stride_argb, dst_u, dst_v, width, _mm512_set1_epi32(kUWeights),
                _mm512_set1_epi32(kVWeights),
                _mm512_set1_epi32(static_cast<uint16_t>(kLimitedChromaOffset)));
}

TARVEX_TARGET_AVX512VNNI void ARGBToUVJRow_AVX512VNNI(const uint8_t* src_argb,
                                                      int src_stride_argb, uint8_t* dst_u,
                                                      uint8_t* dst_v, int width) {
  ChromaRowVnni(src_argb, src_stride_argb, dst_u, dst_v, width, _mm512_set1_epi32(kUJWeights),
                _mm512_set1_epi32(kVJWeights),
                _mm512_set1_epi32(static_cast<uint16_t>(kFullChromaOffset)));
}

TARVEX_TARGET_AVX512VNNI void ARGBToYMatrixRow_AVX512VNNI(const uint8_t* src_argb,
                                                          uint8_t* dst_y,
                                                          const RgbToYuvConstants* rgbconstants,
                                                          int width) {
  // Same biased offset as in the BW form, but spread as dwords, so the narrowing to short is not
  // needed.
  LumaRowVnni(src_argb, dst_y, width, Field512(rgbconstants, offsetof(RgbToYuvConstants, yCoef)),
              _mm512_set1_epi32(detail::BiasedLumaOffset(rgbconstants)));
}

// The record's replicated 16-bit chroma offset, read as dwords, is offset x 65537: its low 16
// bits are the offset.
TARVEX_TARGET_AVX512VNNI void ARGBToUVMatrixRow_AVX512VNNI(const uint8_t* src_argb,
                                                           int src_stride_argb, uint8_t* dst_u,
                                                           uint8_t* dst_v,
                                                           const RgbToYuvConstants* rgbconstants,
                                                           int width) {
  // For an offset of 0x8000 each dword reads 0x80008000. No mask is applied, because the upper
  // half does not reach the result.
  ChromaRowVnni(src_argb, src_stride_argb, dst_u, dst_v, width,
                Field512(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
                Field512(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
                Field512(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}

TARVEX_TARGET_AVX512VNNI void ARGBToUV444MatrixRow_AVX512VNNI(
    const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v,
    const RgbToYuvConstants* rgbconstants, int width) {
  // The offset field is passed unmasked for the same reason as in ARGBToUVMatrixRow_AVX512VNNI.
  Chroma444RowVnni(src_argb, dst_u, dst_v, width,
                   Field512(rgbconstants, offsetof(RgbToYuvConstants, uCoef)),
                   Field512(rgbconstants, offsetof(RgbToYuvConstants, vCoef)),
                   Field512(rgbconstants, offsetof(RgbToYuvConstants, uvOffset)));
}

// The other byte orders with AVX2 forms, with the byte dot product.
TARVEX_TARGET_AVX512VNNI void ABGRToYRow_AVX512VNNI(const uint8_t* src_abgr, uint8_t* dst_y,
                                                    int width) {
  // Reordering the weights replaces a byte shuffle of the pixels. The weight sum is still 220, so
  // the limited offset holds unchanged.
  LumaRowVnni(src_abgr, dst_y, width, _mm512_set1_epi32(kYAbgrWeights),
              _mm512_set1_epi32(static_cast<uint16_t>(kLimitedLumaOffset)));
}

TARVEX_TARGET_AVX512VNNI void RGBAToYJRow_AVX512VNNI(const uint8_t* src_rgba, uint8_t* dst_yj,
                                                     int width) {
  // The zero weight on byte 0 keeps alpha out of the sum, and the other weights still add up to
  // 256, as kFullLumaOffset requires.
  LumaRowVnni(src_rgba, dst_yj, width, _mm512_set1_epi32(kYJRgbaWeights),
              _mm512_set1_epi32(static_cast<uint16_t>(kFullLumaOffset)));
}

TARVEX_TARGET_AVX512VNNI void ABGRToUVRow_AVX512VNNI(const uint8_t* src_abgr,
                                                     int src_stride_abgr, uint8_t* dst_u,
                                                     uint8_t* dst_v, int width) {
  // Both weight sets are the reordered ones. With the ARGB sets, red and blue would trade places
  // in U and V.
  ChromaRowVnni(src_abgr, src_stride_abgr, dst_u, dst_v, width,
                _mm512_set1_epi32(kUAbgrWeights), _mm512_set1_epi32(kVAbgrWeights),
                _mm512_set1_epi32(static_cast<uint16_t>(kLimitedChromaOffset)));
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
