// The flag masks under which driver tests run: each changes the kernels a driver picks.
#ifndef TARVEX_TESTS_HARNESS_FLAG_MASKS_H_
#define TARVEX_TESTS_HARNESS_FLAG_MASKS_H_

#include "tarvex/cpu_features.h"

namespace tarvex_test {

constexpr int kFlagMasks[] = {
    tarvex::kFeatureReady,  // reference kernels only
    tarvex::kFeatureReady | tarvex::kFeatureX86 | tarvex::kFeatureSse2,
    tarvex::kFeatureReady | tarvex::kFeatureX86 | tarvex::kFeatureSse2 | tarvex::kFeatureSsse3,
    // everything but AVX-512, so the AVX2 forms run where the wider ones would replace them
    ~(tarvex::kFeatureAvx512Bw | tarvex::kFeatureAvx512Vl | tarvex::kFeatureAvx512Vnni |
      tarvex::kFeatureAvx512Vbmi | tarvex::kFeatureAvx512Vbmi2 | tarvex::kFeatureAvx512Bitalg |
      tarvex::kFeatureAvx512Vpopcntdq),
    // AVX-512 BW and VL without the dot-product and byte-permute forms that replace them
    ~(tarvex::kFeatureAvx512Vnni | tarvex::kFeatureAvx512Vbmi | tarvex::kFeatureAvx512Vbmi2),
    -1,  // everything the processor has
};

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_FLAG_MASKS_H_
