// Every exported YUV-to-RGB record, for the kernel tests that must hold with each of them, and
// copies of them 4 bytes past a 32-byte boundary (the kernels must not need alignment).
#ifndef TARVEX_TESTS_HARNESS_YUV_MATRICES_H_
#define TARVEX_TESTS_HARNESS_YUV_MATRICES_H_

#include <stdint.h>
#include <string.h>

#include "tarvex/to_rgb.h"

namespace tarvex_test {

inline constexpr const tarvex::YuvMatrixConstants* kAllYuvMatrices[] = {
    &tarvex::kYuvI601Constants,    &tarvex::kYuvJPEGConstants,    &tarvex::kYuvH709Constants,
    &tarvex::kYuvF709Constants,    &tarvex::kYuv2020Constants,    &tarvex::kYuvV2020Constants,
    &tarvex::kYvuI601Constants,    &tarvex::kYvuJPEGConstants,    &tarvex::kYvuH709Constants,
    &tarvex::kYvuF709Constants,    &tarvex::kYvu2020Constants,    &tarvex::kYvuV2020Constants,
    &tarvex::kYuvI601StdConstants, &tarvex::kYuvH709StdConstants, &tarvex::kYuv2020StdConstants,
    &tarvex::kYvuI601StdConstants, &tarvex::kYvuH709StdConstants, &tarvex::kYvu2020StdConstants};
inline constexpr int kYuvMatrixCount =
    static_cast<int>(sizeof(kAllYuvMatrices) / sizeof(kAllYuvMatrices[0]));

// Record i of kAllYuvMatrices, copied to an address that is not 32-byte aligned.
inline const tarvex::YuvMatrixConstants* MisalignedYuvMatrix(int i) {
  alignas(32) static uint8_t storage[kYuvMatrixCount][160 + 32];
  static const bool filled = [] {
    for (int k = 0; k < kYuvMatrixCount; ++k) memcpy(storage[k] + 4, kAllYuvMatrices[k], 160);
    return true;
  }();
  (void)filled;
  return reinterpret_cast<const tarvex::YuvMatrixConstants*>(storage[i] + 4);
}

// The harness's random parameter picks one of the records or of their misaligned copies.
inline const tarvex::YuvMatrixConstants* YuvMatrixOf(uint32_t param) {
  const int i = static_cast<int>(param % (2 * kYuvMatrixCount));
  return i < kYuvMatrixCount ? kAllYuvMatrices[i] : MisalignedYuvMatrix(i - kYuvMatrixCount);
}

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_YUV_MATRICES_H_
