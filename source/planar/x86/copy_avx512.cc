// AVX-512 kernel of the plane copy: 128 bytes a step in two 64-byte moves.
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86
#include <stdint.h>

namespace tarvex {
extern "C" {

TARVEX_TARGET_AVX512BW void CopyRow_AVX512BW(const uint8_t* src, uint8_t* dst, int width) {
  for (int x = 0; x < width; x += 128) {
    const __m512i a = _mm512_loadu_si512(reinterpret_cast<const void*>(src + x));
    const __m512i b = _mm512_loadu_si512(reinterpret_cast<const void*>(src + x + 64));
    _mm512_storeu_si512(reinterpret_cast<void*>(dst + x), a);
    _mm512_storeu_si512(reinterpret_cast<void*>(dst + x + 64), b);
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
