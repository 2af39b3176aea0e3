// Internal: the pure flag computation behind the probe, and the first-use flag test.
#ifndef TARVEX_SOURCE_CPU_PROBE_H_
#define TARVEX_SOURCE_CPU_PROBE_H_

#include <stdint.h>

#include "tarvex/cpu_features.h"

namespace tarvex {
namespace detail {

// The identification words the probe looks at.
struct CpuIdWords {
  uint32_t max_function;  // leaf 0 EAX
  uint32_t leaf1_ecx;
  uint32_t leaf1_edx;
  uint32_t leaf7_ebx;  // ignored when max_function < 7
  uint32_t leaf7_ecx;  // ignored when max_function < 7
  uint32_t xcr0;       // consulted only when XSAVE, OSXSAVE and AVX are all set
};

// Flag word for the given identification words (kFeatureReady included).
int FlagsFromCpuIdWords(const CpuIdWords& words);

// Reads this processor's words and returns its flag word without storing it.
int ProbeCpuFeatures();

}  // namespace detail

// Nonzero when `flag` is enabled; probes and stores the word on first use.
inline int CpuFeatureEnabled(int flag) {
  int info = __atomic_load_n(&cpu_info_, __ATOMIC_RELAXED);
  if (info == 0) {
    info = detail::ProbeCpuFeatures();
    __atomic_store_n(&cpu_info_, info, __ATOMIC_RELAXED);
  }
  return info & flag;
}

}  // namespace tarvex

#endif  // TARVEX_SOURCE_CPU_PROBE_H_
