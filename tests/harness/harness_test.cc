// The conformance harness must be able to fail: a wrong result, an over-read and an
// over-write are each caught.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "harness/conformance.h"
#include "harness/guarded_buffer.h"
#include "harness/image.h"
#include "tarvex/frame.h"
#include "tarvex/planar.h"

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

// The layout shapes are FrameSizes' (in samples of T), padding keeps its canaries through a
// random fill, and the Frame view has the planes in the layout's order with strides in bytes.
template <typename T>
void ExpectLayoutShapes(tarvex::FrameLayout layout, int w, int h) {
  SCOPED_TRACE(tarvex::FrameLayoutName(layout));
  tarvex::FrameSizeInfo info;
  ASSERT_EQ(0, tarvex::FrameSizes(layout, w, h, 1, &info));
  TestImage<T> img(layout, w, h);
  std::mt19937 rng(5);
  img.Randomize(rng);
  const TestPlane<T>* order[3][3] = {{&img.y}, {&img.y, &img.uv}, {&img.y, &img.u, &img.v}};
  const tarvex::Frame f = img.AsFrame(layout);
  EXPECT_EQ(f.layout, layout);
  EXPECT_EQ(f.width, w);
  EXPECT_EQ(f.height, h);
  for (int p = 0; p < info.planes; ++p) {
    const TestPlane<T>& plane = *order[info.planes - 1][p];
    EXPECT_EQ(plane.width * static_cast<int>(sizeof(T)), info.row_bytes[p]) << p;
    EXPECT_EQ(plane.rows, info.rows[p]) << p;
    EXPECT_GT(plane.stride, plane.width) << p;
    for (int r = 0; r < plane.rows; ++r) {
      for (int x = plane.width; x < plane.stride; ++x) ASSERT_EQ(plane.row(r)[x], Canary<T>());
    }
    EXPECT_EQ(f.plane[p], reinterpret_cast<const uint8_t*>(plane.row(0))) << p;
    EXPECT_EQ(f.stride[p], plane.stride * static_cast<int>(sizeof(T))) << p;
  }
  for (int p = info.planes; p < 4; ++p) EXPECT_EQ(f.plane[p], nullptr) << p;
}

TEST(TestImage, LayoutsTakeFrameSizesShapes) {
  ExpectLayoutShapes<uint8_t>(tarvex::kFrameI420, 7, 5);
  ExpectLayoutShapes<uint8_t>(tarvex::kFrameNV21, 7, 5);
  ExpectLayoutShapes<uint8_t>(tarvex::kFrameYUY2, 7, 3);
  ExpectLayoutShapes<uint8_t>(tarvex::kFrameARGB, 5, 2);
  ExpectLayoutShapes<uint16_t>(tarvex::kFrameI210, 9, 4);
  ExpectLayoutShapes<uint16_t>(tarvex::kFrameP010, 9, 3);
}

// A plan run on the Frame views gives the entry point's planes: the views are what the frame
// layer reads and writes.
TEST(TestImage, FrameViewsRunThroughAPlan) {
  std::mt19937 rng(9);
  TestImage<uint8_t> src(tarvex::kFrameI420, 11, 7), plan_out(tarvex::kFrameNV12, 11, 7),
      direct(tarvex::kFrameNV12, 11, 7);
  src.Randomize(rng);
  ASSERT_EQ(0, tarvex::I420ToNV12(src.y.row(0), src.y.stride, src.u.row(0), src.u.stride,
                                  src.v.row(0), src.v.stride, direct.y.row(0), direct.y.stride,
                                  direct.uv.row(0), direct.uv.stride, 11, 7));
  const tarvex::Frame in = src.AsFrame(tarvex::kFrameI420);
  const tarvex::Frame out = plan_out.AsFrame(tarvex::kFrameNV12);
  int error = 0;
  tarvex::FramePlan* plan = tarvex::FramePlanCreate(&in, &out, nullptr, &error);
  ASSERT_NE(plan, nullptr) << error;
  EXPECT_EQ(0, tarvex::FramePlanRun(plan, &in, &out));
  tarvex::FramePlanDestroy(plan);
  EXPECT_EQ(plan_out.y, direct.y);
  EXPECT_EQ(plan_out.uv, direct.uv);
}

}  // namespace
}  // namespace tarvex_test
