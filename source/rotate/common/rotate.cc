// Reference kernels: row mirrors and transposes.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "tarvex/row_kernels.h"

namespace tarvex {

extern "C" {

// Plain one-pixel-at-a-time mirrors and transposes that work at any positive width, with no step
// size to respect. A mirror fills output pixel i from source pixel width - 1 - i, keeping the
// bytes inside a pixel in order. A transpose makes source column x into destination row x, and the
// eight-row forms call the general ones with a height of 8. A width or height of zero or less
// writes nothing.
void MirrorRow_C(const uint8_t* src, uint8_t* dst, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) dst[i] = src[width - 1 - i];
}

void MirrorUVRow_C(const uint8_t* src_uv, uint8_t* dst_uv, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    // Offset of the whole pair, so U stays ahead of V: at width 4, output pair 0 comes from bytes
    // 6 and 7.
    const ptrdiff_t from = 2 * (width - 1 - i);
    dst_uv[2 * i] = src_uv[from];
    dst_uv[2 * i + 1] = src_uv[from + 1];
  }
}

void MirrorSplitUVRow_C(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    const ptrdiff_t from = 2 * (width - 1 - i);
    dst_u[i] = src_uv[from];
    dst_v[i] = src_uv[from + 1];
  }
}

void ARGBMirrorRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) memcpy(dst_argb + 4 * i, src_argb + 4 * (width - 1 - i), 4);
}

void RGB24MirrorRow_C(const uint8_t* src_rgb24, uint8_t* dst_rgb24, int width) {
  for (ptrdiff_t i = 0; i < width; ++i) {
    memcpy(dst_rgb24 + 3 * i, src_rgb24 + 3 * (width - 1 - i), 3);
  }
}

void TransposeWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    // x is a ptrdiff_t, so the product is formed at pointer width, and a negative stride walks the
    // destination upwards.
    uint8_t* out = dst + x * dst_stride;
    for (ptrdiff_t j = 0; j < height; ++j) out[j] = src[j * src_stride + x];
  }
}

void TransposeWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                    int width) {
  TransposeWxH_C(src, src_stride, dst, dst_stride, width, 8);
}

void TransposeARGBWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                        int width, int height) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    uint8_t* out = dst + x * dst_stride;
    for (ptrdiff_t j = 0; j < height; ++j) memcpy(out + 4 * j, src + j * src_stride + 4 * x, 4);
  }
}

void TransposeARGBWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                        int width) {
  TransposeARGBWxH_C(src, src_stride, dst, dst_stride, width, 8);
}

void TransposeUVWxH_C(const uint8_t* src, int src_stride, uint8_t* dst_a, int dst_stride_a,
                      uint8_t* dst_b, int dst_stride_b, int width, int height) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    uint8_t* a = dst_a + x * dst_stride_a;
    uint8_t* b = dst_b + x * dst_stride_b;
    // Width counts UV pairs, so column x sits at bytes 2x and 2x + 1: column 3 reads byte 6 into a
    // and byte 7 into b.
    for (ptrdiff_t j = 0; j < height; ++j) {
      a[j] = src[j * src_stride + 2 * x];
      b[j] = src[j * src_stride + 2 * x + 1];
    }
  }
}

void TransposeUVWx8_C(const uint8_t* src, int src_stride, uint8_t* dst_a, int dst_stride_a,
                      uint8_t* dst_b, int dst_stride_b, int width) {
  TransposeUVWxH_C(src, src_stride, dst_a, dst_stride_a, dst_b, dst_stride_b, width, 8);
}

}  // extern "C"
}  // namespace tarvex
