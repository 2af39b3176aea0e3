// Processor flag word: the x86 probe, NEON on 64-bit Arm, masking, and the Arm/MIPS cpuinfo
// readers.
#include <stdio.h>
#include <string.h>

#include "core/cpu_probe.h"
#include "tarvex/cpu_features.h"

#if TARVEX_HAS_X86
#include <cpuid.h>
#endif

namespace tarvex {

extern "C" {

// Works out which processor features may be used and keeps them as bits in one shared int, defined
// here. InitCpuFlags and MaskCpuFlags each probe afresh and store the result. The probe gathers
// CPUID words and, when permitted, XCR0, then a pure function turns them into flags. A stored 0
// means not probed yet, which makes CpuFeatureEnabled probe on first use. The Arm and MIPS readers
// instead scan a cpuinfo text file and return flags without storing them.
TARVEX_API int cpu_info_ = 0;

// cpu_info must have room for four ints, filled in the order EAX, EBX, ECX, EDX; builds without
// x86 get zeros.
TARVEX_API void CpuId(int info_eax, int info_ecx, int* cpu_info) {
#if TARVEX_HAS_X86
  unsigned int a = 0, b = 0, c = 0, d = 0;
  // <cpuid.h> keeps EBX safe on 32-bit PIC builds.
  __cpuid_count(static_cast<unsigned int>(info_eax), static_cast<unsigned int>(info_ecx), a, b, c,
                d);
  cpu_info[0] = static_cast<int>(a);
  cpu_info[1] = static_cast<int>(b);
  cpu_info[2] = static_cast<int>(c);
  cpu_info[3] = static_cast<int>(d);
#else
  (void)info_eax;
  (void)info_ecx;
  cpu_info[0] = cpu_info[1] = cpu_info[2] = cpu_info[3] = 0;
#endif
}

TARVEX_API int GetXCR0(void) {
#if TARVEX_HAS_X86
  uint32_t lo, hi;
  // Encoded as bytes so no -mxsave is needed; callers check OSXSAVE first.
  __asm__ volatile(".byte 0x0f, 0x01, 0xd0" : "=a"(lo), "=d"(hi) : "c"(0));
  (void)hi;
  // The flag tests look no higher than bit 7, so the low half is enough.
  return static_cast<int>(lo);
#else
  return 0;
#endif
}

TARVEX_API int InitCpuFlags(void) {
  int info = detail::ProbeCpuFeatures();
  __atomic_store_n(&cpu_info_, info, __ATOMIC_RELAXED);
  return info;
}

// Masks a new probe, not the stored word, so successive masks do not accumulate: masking with A,
// then B, leaves probe & B.
TARVEX_API int MaskCpuFlags(int enable_flags) {
  int info = detail::ProbeCpuFeatures() & enable_flags;
  __atomic_store_n(&cpu_info_, info, __ATOMIC_RELAXED);
  return info;
}

// Lines longer than the buffer arrive in pieces; each piece is examined as a line.
TARVEX_API int ArmCpuCaps(const char* cpuinfo_name) {
  FILE* f = fopen(cpuinfo_name, "r");
  if (!f) return kFeatureNeon;  // an unreadable description counts as NEON present
  char line[512];
  while (fgets(line, sizeof(line), f)) {
    if (memcmp(line, "Features", 8) != 0) continue;
    const char* neon = strstr(line, " neon");
    // The character after the five of " neon" must end the word, so a longer name starting with
    // neon does not match.
    if (neon && (neon[5] == ' ' || neon[5] == '\n')) {
      fclose(f);
      return kFeatureNeon;
    }
    if (strstr(line, " asimd")) {
      fclose(f);
      return kFeatureNeon;
    }
  }
  fclose(f);
  return 0;
}

TARVEX_API int MipsCpuCaps(const char* cpuinfo_name) {
  FILE* f = fopen(cpuinfo_name, "r");
  if (!f) return 0;
  int flags = 0;
  char line[512];
  while (fgets(line, sizeof(line), f)) {
    if (memcmp(line, "cpu model", 9) == 0) {
      // This stays set even if the ASE line read later lacks msa.
      if (strstr(line, "Loongson-2K")) flags = kFeatureMsa;
    }
    if (memcmp(line, "ASEs implemented", 16) == 0) {
      if (strstr(line, "msa")) flags = kFeatureMsa;
      break;  // the first ASE line decides
    }
  }
  fclose(f);
  return flags;
}

}  // extern "C"

namespace detail {

int FlagsFromCpuIdWords(const CpuIdWords& w) {
  const uint32_t ecx1 = w.leaf1_ecx, edx1 = w.leaf1_edx;
  // Without leaf 7 its words count as 0, so none of their features are reported.
  const uint32_t ebx7 = w.max_function >= 7 ? w.leaf7_ebx : 0;
  const uint32_t ecx7 = w.max_function >= 7 ? w.leaf7_ecx : 0;
  auto bit = [](uint32_t word, int n) { return (word >> n) & 1u; };

  int flags = kFeatureX86;
  if (bit(edx1, 26)) flags |= kFeatureSse2;
  if (bit(ecx1, 9)) flags |= kFeatureSsse3;
  if (bit(ecx1, 19)) flags |= kFeatureSse41;
  if (bit(ecx1, 20)) flags |= kFeatureSse42;
  if (bit(ebx7, 9)) flags |= kFeatureErms;

  const bool cpu_avx = bit(ecx1, 26) && bit(ecx1, 27) && bit(ecx1, 28);  // XSAVE, OSXSAVE, AVX
  // For example, xcr0 = 0x7 passes here but fails the ZMM test below; 0xE7 passes both.
  const bool os_avx = cpu_avx && bit(w.xcr0, 1) && bit(w.xcr0, 2);       // XMM and YMM state
  if (os_avx) {
    flags |= kFeatureAvx;
    if (bit(ecx1, 12)) flags |= kFeatureFma3;
    if (bit(ecx1, 29)) flags |= kFeatureF16c;
    if (bit(ebx7, 5)) flags |= kFeatureAvx2;
    if (bit(w.xcr0, 5) && bit(w.xcr0, 6) && bit(w.xcr0, 7)) {  // opmask and ZMM state
      if (bit(ecx7, 8)) flags |= kFeatureGfni;
      if (bit(ebx7, 30)) flags |= kFeatureAvx512Bw;
      if (bit(ebx7, 31)) flags |= kFeatureAvx512Vl;
      if (bit(ecx7, 11)) flags |= kFeatureAvx512Vnni;
      if (bit(ecx7, 1)) flags |= kFeatureAvx512Vbmi;
      if (bit(ecx7, 6)) flags |= kFeatureAvx512Vbmi2;
      if (bit(ecx7, 12)) flags |= kFeatureAvx512Bitalg;
      if (bit(ecx7, 14)) flags |= kFeatureAvx512Vpopcntdq;
    }
  }
  // The ready bit keeps a probed word distinct from the unprobed 0.
  return flags | kFeatureReady;
}

int ProbeCpuFeatures() {
#if TARVEX_HAS_X86
  int regs[4];
  CpuIdWords w = {};
  CpuId(0, 0, regs);
  w.max_function = static_cast<uint32_t>(regs[0]);
  CpuId(1, 0, regs);
  w.leaf1_ecx = static_cast<uint32_t>(regs[2]);
  w.leaf1_edx = static_cast<uint32_t>(regs[3]);
  if (w.max_function >= 7) {
    CpuId(7, 0, regs);
    w.leaf7_ebx = static_cast<uint32_t>(regs[1]);
    w.leaf7_ecx = static_cast<uint32_t>(regs[2]);
  }
  const uint32_t xsave_osxsave_avx = (1u << 26) | (1u << 27) | (1u << 28);
  if ((w.leaf1_ecx & xsave_osxsave_avx) == xsave_osxsave_avx) {
    w.xcr0 = static_cast<uint32_t>(GetXCR0());
  }
  return FlagsFromCpuIdWords(w);
#elif TARVEX_HAS_NEON
  // Advanced SIMD is part of the 64-bit Arm architecture: no probe can find it absent.
  return kFeatureNeon | kFeatureReady;
#else
  return kFeatureReady;
#endif
}

}  // namespace detail
}  // namespace tarvex
