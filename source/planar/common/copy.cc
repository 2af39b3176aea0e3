// Reference kernels: row copy and fill, and bit-depth changes of samples.
#include <string.h>

#include "tarvex/row_kernels.h"
#include "core/tarvex_assert.h"

namespace tarvex {

extern "C" {

void CopyRow_C(const uint8_t* src, uint8_t* dst, int width) {
  memcpy(dst, src, static_cast<size_t>(width));
}

void CopyRow_16_C(const uint16_t* src, uint16_t* dst, int width) {
  memcpy(dst, src, static_cast<size_t>(width) * sizeof(uint16_t));
}

void SetRow_C(uint8_t* dst, uint8_t v8, int width) {
  memset(dst, v8, static_cast<size_t>(width));
}

void ARGBSetRow_C(uint8_t* dst_argb, uint32_t v32, int width) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(v32), static_cast<uint8_t>(v32 >> 8),
                            static_cast<uint8_t>(v32 >> 16), static_cast<uint8_t>(v32 >> 24)};
  for (int x = 0; x < width; ++x) memcpy(dst_argb + 4 * static_cast<ptrdiff_t>(x), bytes, 4);
}

void Convert16To8Row_C(const uint16_t* src_y, uint8_t* dst_y, int scale, int width) {
  TARVEX_ASSERT(scale >= 256);
  TARVEX_ASSERT(scale <= 32768);
  for (int x = 0; x < width; ++x) {
    const uint32_t p = static_cast<uint32_t>(src_y[x]) * static_cast<uint32_t>(scale);
    const uint32_t v = p >> 16;
    dst_y[x] = static_cast<uint8_t>(v > 255 ? 255 : v);
  }
}

// Up to scale 65536 (a 16-bit result) the product is exact; larger factors saturate rather
// than wrap, and negative ones give 0.
void Convert8To16Row_C(const uint8_t* src_y, uint16_t* dst_y, int scale, int width) {
  for (int x = 0; x < width; ++x) {
    const int64_t v = (static_cast<int64_t>(src_y[x]) * scale * 257) >> 16;
    dst_y[x] = static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v);
  }
}

void MultiplyRow_16_C(const uint16_t* src_y, uint16_t* dst_y, int scale, int width) {
  const uint32_t factor = static_cast<uint32_t>(scale) & 0xFFFF;
  for (int x = 0; x < width; ++x) {
    dst_y[x] = static_cast<uint16_t>(src_y[x] * factor);
  }
}

// Unsigned: scale 65536 (depth 16) times a sample above 32767 does not fit an int.
void DivideRow_16_C(const uint16_t* src_y, uint16_t* dst_y, int scale, int width) {
  const uint32_t factor = static_cast<uint32_t>(scale);
  for (int x = 0; x < width; ++x) {
    dst_y[x] = static_cast<uint16_t>((src_y[x] * factor) >> 16);
  }
}

}  // extern "C"
}  // namespace tarvex
