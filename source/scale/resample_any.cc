// Tail wrappers of the resamplers' fixed-step x86 kernels (core/row_tails.h).
#include <stddef.h>
#include <stdint.h>

#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"
#include "scale/resample_forms.h"
#include "tarvex/rows/resample_rows.h"

#if TARVEX_HAS_X86

namespace tarvex {

using detail::kResampleARGBRowDown2BoxForms;
using detail::Plane;
using detail::Planes;
using detail::RowPairTail;

extern "C" {

// Two source pixels (8 bytes) a destination pixel, two rows.
void ResampleARGBRowDown2Box_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kResampleARGBRowDown2BoxForms, ResampleARGBRowDown2Box_Any_SSE2)(
      s, ss, d, w);
}
void ResampleARGBRowDown2Box_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kResampleARGBRowDown2BoxForms, ResampleARGBRowDown2Box_Any_AVX2)(
      s, ss, d, w);
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
