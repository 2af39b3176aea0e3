// Internal: shared pieces of the x86 kernel files.
#ifndef TARVEX_SOURCE_ROW_X86_X86_TARGET_H_
#define TARVEX_SOURCE_ROW_X86_X86_TARGET_H_

#include "tarvex/export.h"

#if TARVEX_HAS_X86
#include <immintrin.h>

// Each kernel (and every helper it calls) carries its own instruction-set target, so the
// library is compiled for the baseline and still holds every kernel.
#define TARVEX_TARGET_SSE2 __attribute__((target("sse2")))
#define TARVEX_TARGET_SSSE3 __attribute__((target("ssse3")))
#define TARVEX_TARGET_AVX __attribute__((target("avx")))
#define TARVEX_TARGET_AVX2 __attribute__((target("avx2")))
#endif

#endif  // TARVEX_SOURCE_ROW_X86_X86_TARGET_H_
