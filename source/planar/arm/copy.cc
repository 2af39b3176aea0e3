// NEON row copy.
#include <stddef.h>

#include "core/arm_target.h"
#include "tarvex/rows/planar_rows.h"

#if TARVEX_HAS_NEON

namespace tarvex {

extern "C" {

// 32 bytes a step; the wrapper the row builds serves every other width.
TARVEX_TARGET_NEON void CopyRow_NEON(const uint8_t* src, uint8_t* dst, int width) {
  for (ptrdiff_t x = 0; x < width; x += 32) {
    vst1q_u8(dst + x, vld1q_u8(src + x));
    vst1q_u8(dst + x + 16, vld1q_u8(src + x + 16));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_NEON
