// Internal: shared pieces of the Arm kernel files.
#ifndef TARVEX_SOURCE_CORE_ARM_TARGET_H_
#define TARVEX_SOURCE_CORE_ARM_TARGET_H_

#include "tarvex/export.h"

#if TARVEX_HAS_NEON
#include <arm_neon.h>

// NEON is part of the 64-bit Arm baseline, so its kernels need no target of their own; the
// attribute is spelled out so a NEON kernel reads like its x86 neighbours and stays correct if
// the library is ever built for a baseline without Advanced SIMD.
#if defined(__clang__)
#define TARVEX_TARGET_NEON __attribute__((target("neon")))
#else
#define TARVEX_TARGET_NEON __attribute__((target("+simd")))
#endif
#endif

#endif  // TARVEX_SOURCE_CORE_ARM_TARGET_H_
