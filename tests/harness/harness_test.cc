// The conformance harness must be able to fail: a wrong result, an over-read and an
// over-write are each caught.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "harness/conformance.h"
#include "harness/guarded_buffer.h"

namespace tarvex_test {
namespace {

void Copy_C(const uint8_t* src, uint8_t* dst, int width) {
  for (int i = 0; i < width; ++i) dst[i] = src[i];
}
// Differs from the reference on one pixel of wide rows only.
void CopyWrongLate(const uint8_t* src, uint8_t* dst, int width) {
  Copy_C(src, dst, width);
  if (width > 600) dst[577] ^= 1;
}
// Reads one byte past its row.
void CopyOverRead(const uint8_t* src, uint8_t* dst, int width) {
  Copy_C(src, dst, width);
  volatile uint8_t past = src[width];
  (void)past;
}
// Reads one byte before its row.
void CopyUnderRead(const uint8_t* src, uint8_t* dst, int width) {
  Copy_C(src, dst, width);
  volatile uint8_t before = src[-1];
  (void)before;
}
// Writes one byte past its row.
void CopyOverWrite(const uint8_t* src, uint8_t* dst, int width) {
  Copy_C(src, dst, width);
  dst[width] = 0;
}

KernelCase CopyCase(void (*kernel)(const uint8_t*, uint8_t*, int)) {
  KernelCase c;
  c.name = "copy";
  c.step = 4;
  c.inputs = {{PerPixel(1)}};
  c.outputs = {{PerPixel(1)}};
  c.kernel = [kernel](const Rows& r, int w) { kernel(r.in[0], r.out[0], w); };
  c.reference = [](const Rows& r, int w) { Copy_C(r.in[0], r.out[0], w); };
  return c;
}

TEST(ConformanceHarness, AcceptsAnEqualKernel) { RunConformance(CopyCase(Copy_C)); }

TEST(ConformanceHarness, CatchesAWrongResult) {
  EXPECT_NONFATAL_FAILURE(RunConformance(CopyCase(CopyWrongLate)), "sample 577");
}

TEST(ConformanceHarness, HoldsAToleranceExactly) {
  KernelCase c = CopyCase(CopyWrongLate);  // off by at most 1
  c.tolerance = 1;
  RunConformance(c);
}

TEST(ConformanceHarness, CatchesAnOverWrite) {
  EXPECT_NONFATAL_FAILURE(RunConformance(CopyCase(CopyOverWrite)), "after output row 0");
}

TEST(ConformanceHarnessDeathTest, CatchesAnOverRead) {
  EXPECT_DEATH(RunConformance(CopyCase(CopyOverRead)), "");
}

TEST(ConformanceHarnessDeathTest, CatchesAReadBeforeTheRow) {
  EXPECT_DEATH(RunConformance(CopyCase(CopyUnderRead)), "");
}

TEST(ConformanceHarness, WidthsCoverEveryTailAndWholeSteps) {
  KernelCase c = CopyCase(Copy_C);
  c.step = 16;
  const std::vector<int> any = ConformanceWidths(c);
  for (int w = 1; w <= 48; ++w) EXPECT_EQ(w, any[w - 1]);
  c.any_width = false;
  for (int w : ConformanceWidths(c)) EXPECT_EQ(0, w % 16) << w;
}

TEST(GuardedRows, RowsEndAndStartAtTheGuard) {
  const size_t page = PageSize();
  GuardedRows after(100, 2, GuardSide::kAfter);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(after.row(0) + 100) % page);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(after.row(1) + 100) % page);
  GuardedRows before(100, 1, GuardSide::kBefore);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(before.row(0)) % page);
}

}  // namespace
}  // namespace tarvex_test
