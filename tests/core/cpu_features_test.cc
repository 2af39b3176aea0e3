// The flag word: probe bit logic, masking, first-use probing and the cpuinfo readers.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "core/cpu_probe.h"
#include "tarvex/cpu_features.h"

namespace {

using tarvex::detail::CpuIdWords;
using tarvex::detail::FlagsFromCpuIdWords;
using namespace tarvex;  // NOLINT

// Checks how CPU feature flags are derived, masked and read from cpuinfo text. The probe tests
// fill CpuIdWords by hand and pass them to FlagsFromCpuIdWords, so no particular processor is
// needed. The CpuMask test works on the live cpu_info_ word, which the process shares, and
// restores it afterwards. The ARM and MIPS readers are given small files written by Fixture, one
// for each table row.
constexpr uint32_t Bit(int n) { return 1u << n; }
constexpr uint32_t kAvxCpuBits = Bit(26) | Bit(27) | Bit(28);  // XSAVE, OSXSAVE, AVX
constexpr uint32_t kXcr0Avx = Bit(1) | Bit(2);
// All five state bits together: 0x06 for AVX plus 0xE0 gives 0xE6.
constexpr uint32_t kXcr0Avx512 = kXcr0Avx | Bit(5) | Bit(6) | Bit(7);

// A processor that has every instruction bit the probe knows.
CpuIdWords Everything() {
  CpuIdWords w = {};
  // Leaf-7 words count only when the highest function reaches 7; a test below lowers this to 6.
  w.max_function = 7;
  w.leaf1_edx = Bit(26);
  w.leaf1_ecx = Bit(9) | Bit(19) | Bit(20) | Bit(12) | Bit(29) | kAvxCpuBits;
  w.leaf7_ebx = Bit(5) | Bit(9) | Bit(30) | Bit(31);
  // In the order of kAvx512Family after GFNI at bit 8: VNNI 11, VBMI 1, VBMI2 6, BITALG 12,
  // VPOPCNTDQ 14. BW and VL come from EBX bits 30 and 31 above.
  w.leaf7_ecx = Bit(8) | Bit(11) | Bit(1) | Bit(6) | Bit(12) | Bit(14);
  w.xcr0 = kXcr0Avx512;
  return w;
}

// Flags are grouped by the operating-system state they depend on, so that a test can expect a
// whole group to vanish at once.
constexpr int kAvxFamily = kFeatureAvx | kFeatureAvx2 | kFeatureFma3 | kFeatureF16c;
constexpr int kAvx512Family = kFeatureGfni | kFeatureAvx512Bw | kFeatureAvx512Vl |
                              kFeatureAvx512Vnni | kFeatureAvx512Vbmi | kFeatureAvx512Vbmi2 |
                              kFeatureAvx512Bitalg | kFeatureAvx512Vpopcntdq;
constexpr int kBase = kFeatureReady | kFeatureX86 | kFeatureSse2 | kFeatureSsse3 |
                      kFeatureSse41 | kFeatureSse42 | kFeatureErms;

TEST(CpuProbe, EveryBitFromItsSource) {
  // Exact equality catches an extra flag as well as a missing one.
  EXPECT_EQ(kBase | kAvxFamily | kAvx512Family, FlagsFromCpuIdWords(Everything()));
  const CpuIdWords none = {};
  EXPECT_EQ(kFeatureReady | kFeatureX86, FlagsFromCpuIdWords(none));
}

TEST(CpuProbe, SingleInstructionBits) {
  struct {
    // A pointer to member lets each row name the word its bit lives in.
    uint32_t CpuIdWords::*word;
    int bit;
    int flag;
  } cases[] = {
      {&CpuIdWords::leaf1_edx, 26, kFeatureSse2},  {&CpuIdWords::leaf1_ecx, 9, kFeatureSsse3},
      {&CpuIdWords::leaf1_ecx, 19, kFeatureSse41}, {&CpuIdWords::leaf1_ecx, 20, kFeatureSse42},
      {&CpuIdWords::leaf7_ebx, 9, kFeatureErms},
  };
  for (const auto& c : cases) {
    CpuIdWords w = {};
    w.max_function = 7;
    // One bit is set and all other words stay 0, so a flag cannot borrow from a neighbouring bit.
    // max_function must be 7 for the ERMS row, which reads leaf 7.
    w.*(c.word) = Bit(c.bit);
    EXPECT_EQ(kFeatureReady | kFeatureX86 | c.flag, FlagsFromCpuIdWords(w)) << c.bit;
  }
}

TEST(CpuProbe, AvxNeedsOperatingSystemState) {
  CpuIdWords w = Everything();
  w.xcr0 = Bit(1);  // YMM state not enabled
  const int flags = FlagsFromCpuIdWords(w);
  EXPECT_EQ(0, flags & (kAvxFamily | kAvx512Family));
  EXPECT_TRUE(flags & kFeatureErms) << "ERMS has no operating-system condition";
  EXPECT_TRUE(flags & kFeatureSsse3);

  w = Everything();
  // xcr0 still holds the full mask here, so the zero result can come only from the OSXSAVE check.
  w.leaf1_ecx &= ~Bit(27);  // OSXSAVE clear: XCR0 is never consulted
  EXPECT_EQ(0, FlagsFromCpuIdWords(w) & (kAvxFamily | kAvx512Family));
}

TEST(CpuProbe, Avx512NeedsOpmaskAndZmmState) {
  CpuIdWords w = Everything();
  // 0x66 instead of 0xE6: one missing state bit drops the whole AVX-512 group, while the AVX group
  // needs just 0x06 and stays.
  w.xcr0 = kXcr0Avx | Bit(5) | Bit(6);  // Hi16_ZMM missing
  const int flags = FlagsFromCpuIdWords(w);
  EXPECT_EQ(kAvxFamily, flags & kAvxFamily);
  EXPECT_EQ(0, flags & kAvx512Family);
}

TEST(CpuProbe, LowHighestFunctionIgnoresLeaf7) {
  CpuIdWords w = Everything();
  // The leaf-7 words are still filled in, so this checks that they are ignored, not that they are
  // empty.
  w.max_function = 6;
  const int flags = FlagsFromCpuIdWords(w);
  EXPECT_EQ(0, flags & (kFeatureAvx2 | kFeatureErms | kAvx512Family));
  EXPECT_TRUE(flags & kFeatureAvx) << "leaf-1 AVX bits still count";
}

TEST(CpuProbe, NeverSetsForeignBits) {
  const int flags = FlagsFromCpuIdWords(Everything());
  EXPECT_EQ(0, flags & (kFeatureNeon | kFeatureMsa | 0x2 | 0x8 | 0x400000 | ~0xFFFFFF));
}

class CpuMask : public ::testing::Test {
 protected:
  // A mask left in cpu_info_ would carry over into later tests of the same process; -1 probes
  // again and keeps every bit.
  void TearDown() override { MaskCpuFlags(-1); }
};

TEST_F(CpuMask, Rules) {
  const int probed = InitCpuFlags();
  EXPECT_EQ(probed, cpu_info_);
  EXPECT_TRUE(probed & kFeatureReady);
  // Exactly one instruction-set family is reported: the one this build targets.
  EXPECT_EQ(TARVEX_HAS_X86 ? kFeatureX86 : 0, probed & kFeatureX86);
  EXPECT_EQ(TARVEX_HAS_NEON ? kFeatureNeon : 0, probed & kFeatureNeon);
  // Keeping the ready bit alone leaves the word nonzero, so the flag tests below report no
  // features without starting a new probe.
  EXPECT_EQ(kFeatureReady, MaskCpuFlags(1));
  EXPECT_EQ(kFeatureReady, cpu_info_);
  EXPECT_EQ(0, CpuFeatureEnabled(kFeatureSse2 | kFeatureSsse3 | kFeatureAvx2 | kFeatureNeon));

  // A new mask is applied to a fresh probe, not to the previous mask.
  EXPECT_EQ(probed, MaskCpuFlags(-1));
  EXPECT_EQ(probed & (kFeatureReady | kFeatureSse2), MaskCpuFlags(kFeatureReady | kFeatureSse2));

  // 0 returns the word to "not probed": the next flag test probes again.
  EXPECT_EQ(0, MaskCpuFlags(0));
  EXPECT_EQ(0, cpu_info_);
  // This call does the probing, so the zero in cpu_info_ has to be checked before it and the full
  // word after it.
  EXPECT_EQ(probed & kFeatureX86, CpuFeatureEnabled(kFeatureX86));
  EXPECT_EQ(probed, cpu_info_);

  // A word without the ready bit is used as it is (where the mask leaves a bit: a word of 0
  // is "not probed").
  if (probed & kFeatureSsse3) {
    MaskCpuFlags(kFeatureSsse3);
    EXPECT_EQ(kFeatureSsse3, CpuFeatureEnabled(kFeatureSsse3));
    // If a missing ready bit caused a new probe, that probe would bring the bit back and this
    // would not be 0.
    EXPECT_EQ(0, CpuFeatureEnabled(kFeatureReady));
  }
}

TEST(CpuId, LeafZeroNamesTheVendor) {
#if TARVEX_HAS_X86
  int regs[4] = {0, 0, 0, 0};
  CpuId(0, 0, regs);
  // Leaf 0 returns the highest function in EAX and the vendor's letters in the other three
  // registers.
  EXPECT_GE(regs[0], 1);
  EXPECT_NE(0, regs[1] | regs[2] | regs[3]);
  CpuId(1, 0, regs);
  // XGETBV faults unless OSXSAVE is set, so GetXCR0 may be called only under this condition.
  if (regs[2] & static_cast<int>(Bit(27))) {
    EXPECT_EQ(0x2, GetXCR0() & 0x2) << "SSE state is on whenever OSXSAVE is";
  }
#else
  GTEST_SKIP() << "not an x86 build";
#endif
}

// Writes `text` to a temporary file and returns its path.
std::string Fixture(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + "/" + name;
  FILE* f = fopen(path.c_str(), "w");
  EXPECT_TRUE(f != nullptr);
  fputs(text.c_str(), f);
  fclose(f);
  return path;
}

TEST(ArmCpuCaps, FeaturesLine) {
  struct {
    const char* name;
    const char* text;
    int expected;
  } cases[] = {
      {"neon_eol", "processor\t: 0\nFeatures\t: half thumb fastmult vfp edsp neon\n", kFeatureNeon},
      {"neon_mid", "Features\t: half neon vfpv3 tls\n", kFeatureNeon},
      {"neonx", "Features\t: half neonx vfp\n", 0},
      {"asimd", "Features\t: fp asimdhp cpuid\n", kFeatureNeon},
      {"no_features", "processor\t: 0\nmodel name\t: ARMv7 neon \n", 0},
      {"lower_case", "features\t: neon \n", 0},
      // Only the first " neon" of a line decides; " asimd" still counts afterwards.
      {"neonx_then_neon", "Features\t: neonx neon \n", 0},
      {"neonx_then_asimd", "Features\t: neonx asimd\n", kFeatureNeon},
      {"second_line", "Features\t: vfp\nFeatures\t: neon\n", kFeatureNeon},
  };
  for (const auto& c : cases) {
    // " neon" counts only before a space or the line end, so "neonx" fails, while " asimd" matches
    // as a prefix and "asimdhp" passes.
    EXPECT_EQ(c.expected, ArmCpuCaps(Fixture(std::string("arm_") + c.name, c.text).c_str()))
        << c.name;
  }
  // A file that cannot be opened yields NEON here, whereas the MIPS reader below yields 0.
  EXPECT_EQ(kFeatureNeon, ArmCpuCaps("/nonexistent/cpuinfo"));
}

TEST(ArmCpuCaps, LongLinesArriveInPieces) {
  // A 600-character line: the second piece does not start with "Features".
  std::string line = "Features\t:" + std::string(590, 'x') + " neon\n";
  EXPECT_EQ(0, ArmCpuCaps(Fixture("arm_long", line).c_str()));
  std::string early = "Features\t: neon" + std::string(590, 'x') + "\n";
  EXPECT_EQ(0, ArmCpuCaps(Fixture("arm_long_early", early).c_str())) << "neonx... in piece 1";
  std::string ok = "Features\t: neon " + std::string(590, 'x') + "\n";
  // The space after "neon" completes the word within the first piece, so the rest of the line does
  // not matter.
  EXPECT_EQ(kFeatureNeon, ArmCpuCaps(Fixture("arm_long_ok", ok).c_str()));
}

TEST(MipsCpuCaps, ModelAndAseLines) {
  struct {
    const char* name;
    const char* text;
    int expected;
  } cases[] = {
      {"loongson", "cpu model\t\t: Loongson-2K V0.3  FPU V0.1\n", kFeatureMsa},
      {"ases_msa", "cpu model\t\t: MIPS P5600\nASEs implemented\t: vz msa\n", kFeatureMsa},
      {"ases_without", "cpu model\t\t: Loongson-2K\nASEs implemented\t: vz\n", kFeatureMsa},
      {"ases_first_decides", "ASEs implemented\t: vz\nASEs implemented\t: msa\n", 0},
      {"model_after_ases", "ASEs implemented\t: vz\ncpu model\t\t: Loongson-2K\n", 0},
      {"nothing", "system type\t\t: generic\n", 0},
  };
  for (const auto& c : cases) {
    // The first ASEs line ends the decision: a later model line or second ASEs line is ignored. A
    // Loongson-2K model line before it is enough, even when the list lacks msa.
    EXPECT_EQ(c.expected, MipsCpuCaps(Fixture(std::string("mips_") + c.name, c.text).c_str()))
        << c.name;
  }
  EXPECT_EQ(0, MipsCpuCaps("/nonexistent/cpuinfo"));
}

}  // namespace
