// Reference kernels of the ARGB pixel effects. Their integer arithmetic defines every result;
// products that could leave int are formed in wider or unsigned types.
#include <stdint.h>
#include <string.h>

#include "tarvex/rows/effects_rows.h"

namespace tarvex {
namespace {

inline uint8_t ClampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Truncation toward zero of a float that may be NaN or out of int range: NaN and negatives
// give 0, anything from 255 up gives 255.
inline uint8_t FloatToByte(float p) {
  // NaN fails p > 0, so the negated form catches it here along with zero and the negatives.
  if (!(p > 0.0f)) return 0;
  // Must come before the cast, since converting an out-of-range float to int is undefined.
  if (p >= 255.0f) return 255;
  return static_cast<uint8_t>(static_cast<int>(p));
}

}  // namespace

extern "C" {

void ARGBMultiplyRow_C(const uint8_t* src_argb, const uint8_t* src_argb1, uint8_t* dst_argb,
                       int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, src_argb1 += 4, dst_argb += 4) {
    for (int c = 0; c < 4; ++c) {
      // 257 * 255 is 65535, just short of the 65536 the shift divides by, and the result
      // truncates: 255 times 255 gives 254, 128 times 128 gives 64.
      dst_argb[c] = static_cast<uint8_t>((src_argb[c] * 257u * src_argb1[c]) >> 16);
    }
  }
}

void ARGBAddRow_C(const uint8_t* src_argb, const uint8_t* src_argb1, uint8_t* dst_argb,
                  int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, src_argb1 += 4, dst_argb += 4) {
    for (int c = 0; c < 4; ++c) dst_argb[c] = ClampByte(src_argb[c] + src_argb1[c]);
  }
}

void ARGBSubtractRow_C(const uint8_t* src_argb, const uint8_t* src_argb1, uint8_t* dst_argb,
                       int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, src_argb1 += 4, dst_argb += 4) {
    // Alpha is subtracted too, so two opaque pixels leave a transparent one.
    for (int c = 0; c < 4; ++c) dst_argb[c] = ClampByte(src_argb[c] - src_argb1[c]);
  }
}

void ARGBGrayRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, dst_argb += 4) {
    // The weights sum to 256 and 128 rounds, so white gives 255 and no clamp is needed.
    const uint8_t y =
        static_cast<uint8_t>((29 * src_argb[0] + 150 * src_argb[1] + 77 * src_argb[2] + 128) >> 8);
    dst_argb[0] = dst_argb[1] = dst_argb[2] = y;
    dst_argb[3] = src_argb[3];
  }
}

void ARGBSepiaRow_C(uint8_t* dst_argb, int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    // All three are read before the in-place writes, because each output mixes all of them.
    const int b = dst_argb[0], g = dst_argb[1], r = dst_argb[2];
    // Weights of 120 in 128ths cap this at 239, so it needs no clamp; the next two add up to 155
    // and 172 and can pass 255.
    dst_argb[0] = static_cast<uint8_t>((17 * b + 68 * g + 35 * r) >> 7);
    dst_argb[1] = ClampByte((22 * b + 88 * g + 45 * r) >> 7);
    dst_argb[2] = ClampByte((24 * b + 98 * g + 50 * r) >> 7);
  }
}

void ARGBColorMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const int8_t* matrix_argb,
                          int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, dst_argb += 4) {
    const int b = src_argb[0], g = src_argb[1], r = src_argb[2], a = src_argb[3];
    uint8_t out[4];
    // Row k of the matrix makes output byte k, with 64 standing for one. The results wait in out,
    // so dst_argb may be the same row as src_argb.
    for (int k = 0; k < 4; ++k) {
      const int8_t* m = matrix_argb + 4 * k;
      // The sum lies within +-4 * 128 * 255; >> on a negative int is an arithmetic shift.
      out[k] = ClampByte((m[0] * b + m[1] * g + m[2] * r + m[3] * a) >> 6);
    }
    memcpy(dst_argb, out, 4);
  }
}

void ARGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    // The table interleaves four 256-entry tables, 1024 bytes in all. Value 10 in byte 2 reads
    // entry 42.
    for (int c = 0; c < 4; ++c) dst_argb[c] = table_argb[4 * dst_argb[c] + c];
  }
}

void RGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    for (int c = 0; c < 3; ++c) dst_argb[c] = table_argb[4 * dst_argb[c] + c];
  }
}

void ARGBQuantizeRow_C(uint8_t* dst_argb, int scale, int interval_size, int interval_offset,
                       int width) {
  for (int i = 0; i < width; ++i, dst_argb += 4) {
    for (int c = 0; c < 3; ++c) {
      // 64-bit: v * scale and the product with the interval size can pass int.
      const int64_t q = (static_cast<int64_t>(dst_argb[c]) * scale) >> 16;
      // scale turns a value into its interval number. With scale 2048, size 32 and offset 16,
      // value 100 falls in interval 3 and becomes 112.
      const int64_t v = interval_offset + interval_size * q;
      // The low byte is kept without a clamp, so results above 255 wrap.
      dst_argb[c] = static_cast<uint8_t>(static_cast<uint64_t>(v) & 0xFF);
    }
  }
}

void ARGBShadeRow_C(const uint8_t* src_argb, uint8_t* dst_argb, uint32_t value, int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, dst_argb += 4) {
    for (int c = 0; c < 4; ++c) {
      // Byte c of value scales byte c of the pixel; 255 leaves it unchanged and 0 clears it.
      const uint32_t w = ((value >> (8 * c)) & 0xFF) * 257u;
      dst_argb[c] = static_cast<uint8_t>((src_argb[c] * 257u * w) >> 24);
    }
  }
}

void ARGBLumaColorTableRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const uint8_t* luma,
                             int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, dst_argb += 4) {
    const int b = src_argb[0], g = src_argb[1], r = src_argb[2];
    // The weights sum to 128, so the sum's high byte is a 7-bit luma, and the mask leaves the
    // offset of one of 128 tables of 256 bytes. Grey 200 gives 25600, which is table 100.
    const uint8_t* table = luma + ((15 * b + 75 * g + 38 * r) & 0x7F00);
    dst_argb[0] = table[b];
    dst_argb[1] = table[g];
    dst_argb[2] = table[r];
    dst_argb[3] = src_argb[3];
  }
}

void ARGBPolynomialRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const float* poly,
                         int width) {
  for (int i = 0; i < width; ++i, src_argb += 4, dst_argb += 4) {
    for (int c = 0; c < 4; ++c) {
      const float v = static_cast<float>(src_argb[c]);
      const float v2 = v * v;
      const float v3 = v2 * v;
      // poly holds four rows of four: constants, then the linear, square and cubic factors, with
      // one column per channel.
      const float p = poly[c] + poly[c + 4] * v + poly[c + 8] * v2 + poly[c + 12] * v3;
      dst_argb[c] = FloatToByte(p);
    }
  }
}

void ARGBShuffleRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const uint8_t* shuffler,
                      int width) {
  const int i0 = shuffler[0] & 3, i1 = shuffler[1] & 3, i2 = shuffler[2] & 3,
            i3 = shuffler[3] & 3;
  for (int i = 0; i < width; ++i, src_argb += 4, dst_argb += 4) {
    // The whole pixel is read first, so shuffling in place works. The shuffler 2, 1, 0, 3 swaps
    // bytes 0 and 2.
    const uint8_t b = src_argb[i0], g = src_argb[i1], r = src_argb[i2], a = src_argb[i3];
    dst_argb[0] = b;
    dst_argb[1] = g;
    dst_argb[2] = r;
    dst_argb[3] = a;
  }
}

void AR64ShuffleRow_C(const uint8_t* src_ar64, uint8_t* dst_ar64, const uint8_t* shuffler,
                      int width) {
  int index[4];
  // The shuffler names bytes, two per 16-bit sample, and the first of each pair settles the
  // sample: entries 4 and 5 pick sample 2.
  for (int k = 0; k < 4; ++k) index[k] = (shuffler[2 * k] & 7) / 2;
  for (int i = 0; i < width; ++i, src_ar64 += 8, dst_ar64 += 8) {
    uint16_t in[4], out[4];
    memcpy(in, src_ar64, 8);
    for (int k = 0; k < 4; ++k) out[k] = in[index[k]];
    memcpy(dst_ar64, out, 8);
  }
}

void HalfFloatRow_C(const uint16_t* src, uint16_t* dst, float scale, int width) {
  // 2^-112 moves the single-precision exponent bias (127) onto the half-float one (15).
  const float mult = scale * 1.9259299444e-34f;
  for (int i = 0; i < width; ++i) {
    // Sample 1 at scale 1 becomes 2^-112, whose exponent field is 15; shifted right by 13, its
    // bits read 0x3C00, the half-float 1.0.
    const float f = static_cast<float>(src[i]) * mult;
    uint32_t bits;
    memcpy(&bits, &f, 4);
    // Results past the half-float range (and negatives) saturate, as the x86 kernels do.
    const uint32_t h = bits >> 13;
    dst[i] = static_cast<uint16_t>(h > 0x7FFF ? 0x7FFF : h);
  }
}

}  // extern "C"
}  // namespace tarvex
