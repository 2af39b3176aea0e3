// The kernel-choice rule: reference first, then each enabled form in order, the full kernel
// for whole steps and its wrapper otherwise; a form needs both its flags and passes requests
// beyond its limit to the forms before it; the last form taken wins.
//
// The rule only reads the flag word, so these tests write the word directly (as a processor
// with exactly those flags would report it) and choose among kernels that only record their
// name: they run the same on every processor.
#include <gtest/gtest.h>

#include "core/row_dispatch.h"

namespace {

using tarvex::detail::ChooseRowKernel;
using tarvex::detail::kWhereTheConditionHolds;
using tarvex::detail::Reach;
using namespace tarvex;  // NOLINT

using Row = void (*)(int*);
void Ref(int* id) { *id = 0; }
void Sse2(int* id) { *id = 1; }
void Sse2Any(int* id) { *id = 2; }
void Avx2(int* id) { *id = 3; }
void Avx2Any(int* id) { *id = 4; }
void Erms(int* id) { *id = 5; }
void Fma(int* id) { *id = 6; }
void Sse2_Conditional(int* id) { *id = 1; }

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
// The AVX2 form also needs FMA3; the SSE2 form serves reaches up to 100, the AVX2 form up to 10.
constexpr tarvex::detail::RowForm<Row> kLimitedAndPaired[] = {
    {0, 1, Ref, nullptr, "Ref", nullptr},
    tarvex::detail::MakeRowForm<Row>(kFeatureSse2, 0, Sse2, nullptr, "Sse2", nullptr, 0, 100),
    tarvex::detail::MakeRowForm<Row>(kFeatureAvx2, 0, Fma, nullptr, "Fma", nullptr, kFeatureFma3,
                                     10),
};

class ChooseRowKernelTest : public ::testing::Test {
 protected:
  void TearDown() override { MaskCpuFlags(-1); }

  template <size_t N>
  static int Chosen(const tarvex::detail::RowForm<Row> (&forms)[N], int flags, int width,
                    Reach reach = Reach{0}) {
    __atomic_store_n(&cpu_info_, kFeatureReady | flags, __ATOMIC_RELAXED);
    Row row = ChooseRowKernel(forms, width, reach);
    int id = -1;
    row(&id);
    return id;
  }
};

TEST_F(ChooseRowKernelTest, FollowsTheRule) {
  const int sse2 = kFeatureSse2;
  const int both = sse2 | kFeatureAvx2;
  EXPECT_EQ(0, Chosen(kWrapped, 0, 64));
  EXPECT_EQ(1, Chosen(kWrapped, sse2, 64));
  EXPECT_EQ(2, Chosen(kWrapped, sse2, 65));
  EXPECT_EQ(3, Chosen(kWrapped, both, 64));
  EXPECT_EQ(4, Chosen(kWrapped, both, 48)) << "AVX2 wrapper replaces the SSE2 full kernel";
  EXPECT_EQ(1, Chosen(kWithErms, both, 48)) << "a form without wrapper needs whole steps";
  EXPECT_EQ(5, Chosen(kWithErms, both | kFeatureErms, 7)) << "a stepless form takes any width";
}

TEST_F(ChooseRowKernelTest, AFormNeedsItsSecondFlag) {
  const int avx2_fma = kFeatureSse2 | kFeatureAvx2 | kFeatureFma3;
  EXPECT_EQ(6, Chosen(kLimitedAndPaired, avx2_fma, 64));
  // Without FMA3 the AVX2+FMA form would be an illegal instruction: the SSE2 form serves.
  EXPECT_EQ(1, Chosen(kLimitedAndPaired, avx2_fma & ~kFeatureFma3, 64));
  EXPECT_EQ(0, Chosen(kLimitedAndPaired, kFeatureFma3, 64)) << "the second flag alone";
}

TEST_F(ChooseRowKernelTest, AFormServesReachesUpToItsLimit) {
  const int all = kFeatureSse2 | kFeatureAvx2 | kFeatureFma3;
  EXPECT_EQ(6, Chosen(kLimitedAndPaired, all, 64, Reach{10}));
  EXPECT_EQ(1, Chosen(kLimitedAndPaired, all, 64, Reach{11})) << "beyond the AVX2 form's limit";
  EXPECT_EQ(1, Chosen(kLimitedAndPaired, all, 64, Reach{100}));
  EXPECT_EQ(0, Chosen(kLimitedAndPaired, all, 64, Reach{101})) << "beyond every limit";
  EXPECT_EQ(0, Chosen(kLimitedAndPaired, all, 64, Reach{tarvex::detail::kAnyReach}));
  // A yes/no condition: a form limited to where it holds is passed over where it does not.
  constexpr tarvex::detail::RowForm<Row> kConditional[] = {
      {0, 1, Ref, nullptr, "Ref", nullptr},
      TARVEX_FULL_FORM_LIMIT(kFeatureSse2, 0, Sse2, Conditional, kWhereTheConditionHolds),
  };
  EXPECT_EQ(1, Chosen(kConditional, all, 64, tarvex::detail::ReachOfCondition(true)));
  EXPECT_EQ(0, Chosen(kConditional, all, 64, tarvex::detail::ReachOfCondition(false)));
}

}  // namespace
