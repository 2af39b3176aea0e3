// The flag masks under which driver tests run: each changes the kernels a driver picks on this
// processor (see BuildFlagMasks: the reference, each flag level the tables use added in turn,
// and every form's second flag cleared alone).
#ifndef TARVEX_TESTS_HARNESS_FLAG_MASKS_H_
#define TARVEX_TESTS_HARNESS_FLAG_MASKS_H_

#include <vector>

#include "harness/form_catalog.h"
#include "tarvex/cpu_features.h"

namespace tarvex_test {

// The first mask is always the reference kernels alone (kFeatureReady).
inline const std::vector<int> kFlagMasks = BuildFlagMasks();

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_FLAG_MASKS_H_
