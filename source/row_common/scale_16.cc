// Reference kernels of the 16-bit plane scaler's fixed-ratio shrinkers (2:1, 4:1, 3/4, 3/8) and
// its box accumulator: the 8-bit arithmetic on 16-bit samples, with 32-bit unsigned sums.
#include "tarvex/row_kernels.h"
#include "tarvex_assert.h"

namespace tarvex {
namespace {

// 4 -> 3 horizontal filter of one row.
inline void Filter34(const uint16_t* s, uint32_t* h) {
  // Four samples become three with weights 3:1, 1:1 and 1:3, each rounded to nearest. Samples 10,
  // 20, 30, 40 give 13, 25 and 38.
  h[0] = (3u * s[0] + s[1] + 2) >> 2;
  h[1] = (static_cast<uint32_t>(s[1]) + s[2] + 1) >> 1;
  h[2] = (s[2] + 3u * s[3] + 2) >> 2;
}

// Filtered rows weighted upper:(4 - upper) toward the row at the pointer; upper 2 is the 1:1
// mean (h + h' + 1) >> 1.
inline void Down34Box(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                      int dst_width, uint32_t upper) {
  // Strides count 16-bit samples, not bytes, because they are added to uint16_t pointers.
  const uint16_t* t = src_ptr + src_stride;
  // Writes whole triples, so a dst_width that is not a multiple of 3 would store past it.
  for (int x = 0; x < dst_width; x += 3, src_ptr += 4, t += 4) {
    uint32_t hs[3], ht[3];
    Filter34(src_ptr, hs);
    Filter34(t, ht);
    for (int k = 0; k < 3; ++k) {
      // The weights add up to 4, so the result never exceeds 65535 and the cast drops nothing.
      // With upper 3, filtered values 13 and 21 give (39 + 21 + 2) >> 2 = 15.
      dst[x + k] = static_cast<uint16_t>((upper * hs[k] + (4 - upper) * ht[k] + 2) >> 2);
    }
  }
}

}  // namespace

extern "C" {

void ScaleRowDown2_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                        int dst_width) {
  (void)src_stride;
  // Keeps the odd sample of each pair: outputs 0, 1, 2 come from inputs 1, 3, 5.
  for (int x = 0; x < dst_width; ++x) dst[x] = src_ptr[2 * x + 1];
}

void ScaleRowDown2Linear_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                              int dst_width) {
  (void)src_stride;
  for (int x = 0; x < dst_width; ++x) {
    const uint32_t sum = static_cast<uint32_t>(src_ptr[2 * x]) + src_ptr[2 * x + 1];
    // Adding 1 before the shift rounds halves up: 4 and 5 give 5.
    dst[x] = static_cast<uint16_t>((sum + 1) >> 1);
  }
}

void ScaleRowDown2Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                           int dst_width) {
  const uint16_t* t = src_ptr + src_stride;
  for (int x = 0; x < dst_width; ++x) {
    // Four samples can reach 262140, beyond 16 bits, hence the 32-bit sum.
    const uint32_t sum = static_cast<uint32_t>(src_ptr[2 * x]) + src_ptr[2 * x + 1] + t[2 * x] +
                         t[2 * x + 1];
    dst[x] = static_cast<uint16_t>((sum + 2) >> 2);
  }
}

void ScaleRowDown4_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                        int dst_width) {
  (void)src_stride;
  // Takes the third sample of each group of four, without averaging.
  for (int x = 0; x < dst_width; ++x) dst[x] = src_ptr[4 * x + 2];
}

void ScaleRowDown4Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                           int dst_width) {
  for (int x = 0; x < dst_width; ++x) {
    // Starts at 8, half of the divisor 16, so that the final shift rounds to nearest. Sixteen
    // samples of 65535 give 1048568, which still shifts down to 65535.
    uint32_t sum = 8;
    for (int r = 0; r < 4; ++r) {
      const uint16_t* s = src_ptr + r * src_stride + 4 * x;
      sum += static_cast<uint32_t>(s[0]) + s[1] + s[2] + s[3];
    }
    dst[x] = static_cast<uint16_t>(sum >> 4);
  }
}

void ScaleRowDown34_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                         int dst_width) {
  (void)src_stride;
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 3, src_ptr += 4) {
    // Of every four samples the third is dropped.
    dst[x] = src_ptr[0];
    dst[x + 1] = src_ptr[1];
    dst[x + 2] = src_ptr[3];
  }
}

void ScaleRowDown34_0_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                               int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  // The row at src_ptr weighs 3 and the one a stride away weighs 1. As the stride is signed,
  // pointing at the lower row with a negative stride leans the blend the other way.
  Down34Box(src_ptr, src_stride, dst, dst_width, 3);
}

void ScaleRowDown34_1_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                               int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  // Both rows weigh the same, so it does not matter which one src_ptr points at.
  Down34Box(src_ptr, src_stride, dst, dst_width, 2);
}

void ScaleRowDown38_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                         int dst_width) {
  (void)src_stride;
  // Unlike the box forms, this accepts a width of 0 and then writes nothing.
  TARVEX_ASSERT(dst_width % 3 == 0);
  for (int x = 0; x < dst_width; x += 3, src_ptr += 8) {
    // Samples 0, 3 and 6 are the first columns of the 3, 3 and 2 wide blocks that the box forms
    // average.
    dst[x] = src_ptr[0];
    dst[x + 1] = src_ptr[3];
    dst[x + 2] = src_ptr[6];
  }
}

// 3 x 3, 3 x 3 and 2 x 3 blocks of three rows; 7281 = 65536 / 9 and 10922 = 65536 / 6,
// truncated. Nine samples of 65535 times 7281 (and six times 10922) still fit in 32 bits.
void ScaleRowDown38_3_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                               int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 3, src_ptr += 8) {
    uint32_t c[8];
    for (int k = 0; k < 8; ++k) {
      // Sums each column over the three rows first, so the blocks below only add column totals.
      c[k] = static_cast<uint32_t>(src_ptr[k]) + src_ptr[src_stride + k] +
             src_ptr[2 * src_stride + k];
    }
    // Multiplying and shifting replaces the division by 9 and rounds down: nine samples of 100
    // give 900 * 7281 >> 16 = 99.
    dst[x] = static_cast<uint16_t>(((c[0] + c[1] + c[2]) * 7281u) >> 16);
    dst[x + 1] = static_cast<uint16_t>(((c[3] + c[4] + c[5]) * 7281u) >> 16);
    dst[x + 2] = static_cast<uint16_t>(((c[6] + c[7]) * 10922u) >> 16);
  }
}

void ScaleRowDown38_2_Box_16_C(const uint16_t* src_ptr, ptrdiff_t src_stride, uint16_t* dst,
                               int dst_width) {
  TARVEX_ASSERT((dst_width % 3 == 0) && (dst_width > 0));
  for (int x = 0; x < dst_width; x += 3, src_ptr += 8) {
    uint32_t c[8];
    for (int k = 0; k < 8; ++k) c[k] = static_cast<uint32_t>(src_ptr[k]) + src_ptr[src_stride + k];
    // Three columns of two rows make six samples, so the factor for a sixth applies here to the
    // wide blocks.
    dst[x] = static_cast<uint16_t>(((c[0] + c[1] + c[2]) * 10922u) >> 16);
    dst[x + 1] = static_cast<uint16_t>(((c[3] + c[4] + c[5]) * 10922u) >> 16);
    // The last block has only 2 x 2 samples, so a shift divides by 4 exactly, rounding down: a sum
    // of 7 gives 1.
    dst[x + 2] = static_cast<uint16_t>((c[6] + c[7]) >> 2);
  }
}

void ScaleAddRow_16_C(const uint16_t* src_ptr, uint32_t* dst_ptr, int src_width) {
  TARVEX_ASSERT(src_width > 0);
  // Adds to what dst_ptr already holds, so the caller must clear it before the first row of a box.
  // A 32-bit total has room for 65537 rows of 65535.
  for (int x = 0; x < src_width; ++x) dst_ptr[x] += src_ptr[x];
}

}  // extern "C"
}  // namespace tarvex
