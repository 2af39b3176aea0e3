// Internal: shared pieces of the x86 kernel files.
#ifndef TARVEX_SOURCE_ROW_X86_X86_TARGET_H_
#define TARVEX_SOURCE_ROW_X86_X86_TARGET_H_

#include "tarvex/export.h"

#if TARVEX_HAS_X86
// GCC 12 reports the deliberately undefined pass-through operand of some AVX-512 intrinsics
// (_mm512_undefined_epi32) as uninitialized wherever they are inlined; the warning points
// into the intrinsics header, so it is silenced for those lines only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Each kernel (and every helper it calls) carries its own instruction-set target, so the
// library is compiled for the baseline and still holds every kernel.
#define TARVEX_TARGET_SSE2 __attribute__((target("sse2")))
#define TARVEX_TARGET_SSSE3 __attribute__((target("ssse3")))
#define TARVEX_TARGET_SSE41 __attribute__((target("sse4.1")))
#define TARVEX_TARGET_AVX __attribute__((target("avx")))
#define TARVEX_TARGET_AVX2 __attribute__((target("avx2")))
// The AVX-512 forms use 512-bit byte and word operations (BW) and their 128/256-bit masked
// forms (VL); the tables ask for both flags.
#define TARVEX_TARGET_AVX512BW __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
// Forms that also use the byte dot product (VNNI) and byte permutes (VBMI). Their tables ask for
// those two flags; every processor that has both has BW and VL as well.
#define TARVEX_TARGET_AVX512VBMI \
  __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512vbmi")))
#define TARVEX_TARGET_AVX512VNNI \
  __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512vnni,avx512vbmi")))
#endif

#endif  // TARVEX_SOURCE_ROW_X86_X86_TARGET_H_
