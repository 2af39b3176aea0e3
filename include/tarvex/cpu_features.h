/* Processor feature flags: the flag word, its bits, the probe and the mask. */
#ifndef TARVEX_CPU_FEATURES_H_
#define TARVEX_CPU_FEATURES_H_

#include <stdint.h>

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

enum {
  kFeatureReady = 0x1,
  kFeatureNeon = 0x4,
  kFeatureX86 = 0x10,
  kFeatureSse2 = 0x20,
  kFeatureSsse3 = 0x40,
  kFeatureSse41 = 0x80,
  kFeatureSse42 = 0x100,
  kFeatureAvx = 0x200,
  kFeatureAvx2 = 0x400,
  kFeatureErms = 0x800,
  kFeatureFma3 = 0x1000,
  kFeatureF16c = 0x2000,
  kFeatureGfni = 0x4000,
  kFeatureAvx512Bw = 0x8000,
  kFeatureAvx512Vl = 0x10000,
  kFeatureAvx512Vnni = 0x20000,
  kFeatureAvx512Vbmi = 0x40000,
  kFeatureAvx512Vbmi2 = 0x80000,
  kFeatureAvx512Bitalg = 0x100000,
  kFeatureAvx512Vpopcntdq = 0x200000,
  kFeatureMsa = 0x800000
};

/* 0 until first probed; afterwards the flag word. */
extern TARVEX_API int cpu_info_;

/* Runs CPUID with the given function and sub-function; stores EAX, EBX, ECX, EDX. */
TARVEX_API void CpuId(int info_eax, int info_ecx, int* cpu_info);
/* Extended control register 0 (XGETBV index 0). */
TARVEX_API int GetXCR0(void);
/* Probes the processor, stores the flag word and returns it. */
TARVEX_API int InitCpuFlags(void);
/* Probes afresh and stores probe & mask: 0 re-probes on next use, 1 forces reference kernels, -1 all. */
TARVEX_API int MaskCpuFlags(int enable_flags);
/* Feature readers of a cpuinfo-style text file. */
TARVEX_API int ArmCpuCaps(const char* cpuinfo_name);
TARVEX_API int MipsCpuCaps(const char* cpuinfo_name);

TARVEX_END_DECLS

#endif /* TARVEX_CPU_FEATURES_H_ */
