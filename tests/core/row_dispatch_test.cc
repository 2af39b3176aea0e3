// The kernel-choice rule: reference first, then each enabled form in order, the full kernel
// for whole steps and its wrapper otherwise; the last form taken wins.
#include <gtest/gtest.h>

#include "core/row_dispatch.h"

namespace {

using tarvex::detail::ChooseRowKernel;
using namespace tarvex;  // NOLINT

using Row = void (*)(int*);
// Each stub writes its own number, so the chosen function pointer can be identified by calling it.
void Ref(int* id) { *id = 0; }
void Sse2(int* id) { *id = 1; }
void Sse2Any(int* id) { *id = 2; }
void Avx2(int* id) { *id = 3; }
void Avx2Any(int* id) { *id = 4; }
void Erms(int* id) { *id = 5; }

// A row holds the required flag, the step, the full kernel and its wrapper. A null wrapper limits
// the form to whole steps.
constexpr tarvex::detail::RowForm<Row> kWithErms[] = {
    {0, 1, Ref, nullptr, "Ref", nullptr},
    {kFeatureSse2, 16, Sse2, Sse2Any, "Sse2", "Sse2Any"},
    {kFeatureAvx2, 32, Avx2, nullptr, "Avx2", nullptr},
    {kFeatureErms, 0, Erms, nullptr, "Erms", nullptr},
};
constexpr tarvex::detail::RowForm<Row> kWrapped[] = {
    {0, 1, Ref, nullptr, "Ref", nullptr},
    {kFeatureSse2, 16, Sse2, Sse2Any, "Sse2", "Sse2Any"},
    {kFeatureAvx2, 32, Avx2, Avx2Any, "Avx2", "Avx2Any"},
};

int Chosen(int mask, int width, bool with_erms = false, bool x86_allowed = true) {
  // The mask must be set before the choice, which reads the flag word, and is lifted again before
  // returning.
  MaskCpuFlags(mask);
  Row row = with_erms ? ChooseRowKernel(kWithErms, width, x86_allowed)
                      : ChooseRowKernel(kWrapped, width, x86_allowed);
  int id = -1;
  row(&id);
  MaskCpuFlags(-1);
  return id;
}

TEST(ChooseRowKernel, FollowsTheRule) {
  const int sse2 = kFeatureReady | kFeatureSse2;
  const int both = sse2 | kFeatureAvx2;
  // A mask can only remove flags, so a processor lacking these features could not show the later
  // choices.
  if (!(InitCpuFlags() & kFeatureAvx2) || !(InitCpuFlags() & kFeatureErms)) {
    GTEST_SKIP() << "needs a processor with SSE2, AVX2 and ERMS";
  }
  EXPECT_EQ(0, Chosen(kFeatureReady, 64));
  EXPECT_EQ(1, Chosen(sse2, 64));
  EXPECT_EQ(2, Chosen(sse2, 65));
  EXPECT_EQ(3, Chosen(both, 64));
  // 48 is three steps of 16 but 48 % 32 is 16, so AVX2 qualifies only through its wrapper and,
  // coming later, wins.
  EXPECT_EQ(4, Chosen(both, 48)) << "AVX2 wrapper replaces the SSE2 full kernel";
  EXPECT_EQ(0, Chosen(both, 48, false, false)) << "a driver condition keeps the x86 forms out";
  EXPECT_EQ(1, Chosen(both, 48, true)) << "a form without wrapper needs whole steps";
  // At width 7 SSE2 offers its wrapper and AVX2 is skipped; the ERMS step of 0 then takes the row.
  EXPECT_EQ(5, Chosen(both | kFeatureErms, 7, true)) << "a stepless form takes any width";
}

}  // namespace
