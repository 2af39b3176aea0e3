// Every refusal of the frame layer has its code and writes nothing.
#include <limits.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/frame_image.h"
#include "tarvex.h"

namespace {

using namespace tarvex;
using tarvex_test::FrameMemory;
using tarvex_test::TestFrame;

// Planes and strides stay null and zero, so the result can describe one side of a plan at creation
// but has no pixels to run on.
Frame Desc(FrameLayout layout, int width, int height) {
  Frame f = {};
  f.layout = layout;
  f.width = width;
  f.height = height;
  return f;
}

// Returns 0 when creation accepts the pair and otherwise the code it stored. The error starts at
// -1, so a refusal that stored nothing would come back as -1.
int CreateCode(const Frame& src, const Frame& dst, const FrameOptions* o) {
  int error = -1;
  FramePlan* plan = FramePlanCreate(&src, &dst, o, &error);
  FramePlanDestroy(plan);
  return plan ? 0 : error;
}

TEST(FrameRefusal, PlanCreationNamesWhatIsWrong) {
  FrameOptions defaults;
  FrameOptionsInit(&defaults);
  const Frame i420 = Desc(kFrameI420, 64, 36), argb = Desc(kFrameARGB, 64, 36);
  // Each call changes a fresh copy of the defaults, so one case's option cannot leak into the
  // next.
  auto with = [&](auto change) {
    FrameOptions o = defaults;
    change(o);
    return o;
  };
  // The frame is taken by value, which leaves i420 and argb intact. The casts let numbers outside
  // the enums through.
  auto bad_colour = [](Frame f, int matrix, int range) {
    f.colour.matrix = static_cast<FrameMatrix>(matrix);
    f.colour.range = static_cast<FrameRange>(range);
    return f;
  };
  struct Case {
    const char* what;
    Frame src, dst;
    FrameOptions options;
    int code;
  };
  // Each entry is meant to trip one check. For the row beyond int, INT_MAX / 2 is 1073741823
  // pixels, and at 4 bytes each that is 4294967292, past the int limit of 2147483647. Height
  // INT_MIN matters because a negative height is otherwise legal, yet this one has no positive
  // counterpart in int. The two scaler cases sit on either side of a width of 32768: one pixel
  // more is refused for the source alone, while 32768 itself is refused when reduced to 1.
  const Case cases[] = {
      {"no layout", Desc(kFrameLayoutUnknown, 8, 8), i420, defaults, kFrameErrorLayout},
      {"layout out of range", Desc(static_cast<FrameLayout>(99), 8, 8), i420, defaults,
       kFrameErrorLayout},
      {"a source-only destination", i420, Desc(kFrameAYUV, 64, 36), defaults, kFrameErrorLayout},
      {"tiled source", Desc(kFrameMM21, 64, 32), i420, defaults, kFrameErrorUnsupported},
      {"width 0", Desc(kFrameI420, 0, 8), i420, defaults, kFrameErrorSize},
      {"negative width", Desc(kFrameI420, -8, 8), i420, defaults, kFrameErrorSize},
      {"height 0", i420, Desc(kFrameI420, 8, 0), defaults, kFrameErrorSize},
      {"height INT_MIN", Desc(kFrameI420, 8, INT_MIN), i420, defaults, kFrameErrorSize},
      {"a row beyond int", Desc(kFrameARGB, INT_MAX / 2, 1), argb, defaults, kFrameErrorSize},
      // The I420 is fine, its ARGB intermediate (for ARGB1555 at BT.601) would not be.
      {"matrix out of range", bad_colour(i420, 3, 0), argb, defaults, kFrameErrorColour},
      {"range out of range", argb, bad_colour(i420, 0, -1), defaults, kFrameErrorColour},
      {"YUV sides of different colour", bad_colour(i420, kFrameBt709, 0),
       Desc(kFrameNV12, 64, 36), defaults, kFrameErrorColour},
      {"no chain", i420, Desc(kFrameAR64, 64, 36), defaults, kFrameErrorUnsupported},
      {"no 16-bit turn", Desc(kFrameI010, 64, 36), Desc(kFrameI010, 36, 64),
       with([](FrameOptions& o) { o.rotation = 90; }), kFrameErrorUnsupported},
      {"source beyond the scalers", Desc(kFrameI420, 32769, 4), Desc(kFrameI420, 100, 4),
       defaults, kFrameErrorScaleLimit},
      {"reduction beyond the scalers", Desc(kFrameI420, 32768, 2), Desc(kFrameI420, 1, 2),
       defaults, kFrameErrorScaleLimit},
      {"options not initialised", i420, i420, FrameOptions{}, kFrameErrorOption},
      {"filter", i420, i420, with([](FrameOptions& o) { o.filter = static_cast<FilterMode>(4); }),
       kFrameErrorOption},
      {"chroma", i420, argb, with([](FrameOptions& o) { o.chroma = static_cast<FrameChroma>(3); }),
       kFrameErrorOption},
      {"rotation", i420, i420, with([](FrameOptions& o) { o.rotation = 45; }), kFrameErrorOption},
      {"alpha", argb, argb, with([](FrameOptions& o) { o.alpha = static_cast<FrameAlpha>(-1); }),
       kFrameErrorOption},
      {"threads", i420, i420, with([](FrameOptions& o) { o.threads = 65; }), kFrameErrorOption},
      {"negative threads", i420, i420, with([](FrameOptions& o) { o.threads = -1; }),
       kFrameErrorOption},
  };
  for (const Case& c : cases) {
    // Without this, an error left by the previous case would satisfy the TarvexLastError check
    // below.
    TarvexClearError();
    EXPECT_EQ(CreateCode(c.src, c.dst, &c.options), c.code) << c.what;
    EXPECT_NE(TarvexLastError(), kTarvexOk) << c.what;
  }
  int error = 0;
  // Null options are accepted in general, as the last check of this test shows, so the code here
  // comes from the null source.
  EXPECT_EQ(FramePlanCreate(nullptr, &i420, nullptr, &error), nullptr);
  EXPECT_EQ(error, kFrameErrorNull);
  // The error pointer is optional: a refusal without one still returns null.
  EXPECT_EQ(FramePlanCreate(&i420, nullptr, nullptr, nullptr), nullptr);
  // An RGB side's colour is not read.
  EXPECT_EQ(CreateCode(bad_colour(argb, 7, 7), argb, nullptr), 0);
}

// A run refused after the plan was made: the destination keeps every byte.
TEST(FrameRefusal, RunChecksEveryFrameBeforeWriting) {
  FrameOptions o;
  FrameOptionsInit(&o);
  TestFrame src(kFrameNV12, 33, 9, FrameMemory::kPadded, 1);
  TestFrame dst(kFrameP010, 33, 9, FrameMemory::kPadded, 2);
  int error = 0;
  // NV12 to P010 goes through I420 and I010: scratch between.
  FramePlan* plan = FramePlanCreate(&src.frame(), &dst.frame(), &o, &error);
  ASSERT_NE(plan, nullptr) << error;
  // Taken after the plan is made and before any run, this is the image every refused run must
  // leave behind.
  const std::vector<uint8_t> before = dst.Memory();

  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture and work only on the
    // two descriptors handed to them.
    void (*spoil)(Frame& src, Frame& dst);
    int code;
  };
  // Width 33 sets the limits. NV12 chroma has 17 pairs, 34 bytes a row, so stride 33 is one short.
  // P010 luma takes 66 bytes, so -65 is short too: a negative stride counts by its magnitude.
  // Adding 1 to a stride or plane keeps the row long enough but breaks 16-bit alignment. Height -9
  // has the planned size but the opposite row order, and that already counts as a mismatch.
  const Case cases[] = {
      {"null destination plane", [](Frame&, Frame& d) { d.plane[1] = nullptr; },
       kFrameErrorNullPlane},
      {"null source plane", [](Frame& s, Frame&) { s.plane[0] = nullptr; }, kFrameErrorNullPlane},
      {"source stride under a row", [](Frame& s, Frame&) { s.stride[1] = 33; }, kFrameErrorStride},
      {"destination stride under a row", [](Frame&, Frame& d) { d.stride[0] = -65; },
       kFrameErrorStride},
      {"odd 16-bit stride", [](Frame&, Frame& d) { d.stride[0] += 1; }, kFrameErrorStride},
      {"odd 16-bit plane", [](Frame&, Frame& d) { d.plane[1] += 1; }, kFrameErrorStride},
      {"INT_MIN stride", [](Frame&, Frame& d) { d.stride[1] = INT_MIN; }, kFrameErrorStride},
      {"other layout", [](Frame& s, Frame&) { s.layout = kFrameNV21; }, kFrameErrorMismatch},
      {"other width", [](Frame&, Frame& d) { d.width = 32; }, kFrameErrorMismatch},
      {"other height", [](Frame& s, Frame&) { s.height = 8; }, kFrameErrorMismatch},
      {"flipped height", [](Frame& s, Frame&) { s.height = -9; }, kFrameErrorMismatch},
      {"other colour", [](Frame&, Frame& d) { d.colour.matrix = kFrameBt709; },
       kFrameErrorMismatch},
  };
  for (const Case& c : cases) {
    // Only the descriptors are copied. Their planes still point into src and dst, so a write made
    // before the refusal would show up in dst.Memory().
    Frame s = src.frame(), d = dst.frame();
    c.spoil(s, d);
    EXPECT_EQ(FramePlanRun(plan, &s, &d), c.code) << c.what;
    EXPECT_EQ(dst.Memory(), before) << c.what;
  }
  EXPECT_EQ(FramePlanRun(plan, nullptr, &dst.frame()), kFrameErrorNull);
  EXPECT_EQ(FramePlanRun(nullptr, &src.frame(), &dst.frame()), kFrameErrorNull);
  EXPECT_EQ(FramePlanDescribe(nullptr), nullptr);
  EXPECT_EQ(dst.Memory(), before);
  // And the plan still runs.
  EXPECT_EQ(FramePlanRun(plan, &src.frame(), &dst.frame()), 0);
  // Shows that the snapshot can tell a run that wrote from one that did not, which gives the
  // equality checks above their meaning.
  EXPECT_NE(dst.Memory(), before);
  FramePlanDestroy(plan);
  FramePlanDestroy(nullptr);
}

// Every accepted pair runs on frames whose rows end at guard pages, one size and scaled.
TEST(FrameRefusal, AcceptedPairsTouchNothingOutsideTheirFrames) {
  int ran = 0;
  uint32_t seed = 0;
  for (int a = 1; a < kFrameLayoutCount; ++a) {
    for (int b = 1; b < kFrameLayoutCount; ++b) {
      // 7x5 repeats the source size, so nothing is scaled. 3x-4 scales in both directions and has
      // a negative height. Only the width and height of these two are used; the layout comes from
      // the loops.
      for (const Frame& sizes : {Desc(kFrameLayoutUnknown, 7, 5), Desc(kFrameLayoutUnknown, 3, -4)}) {
        const FrameLayout from = static_cast<FrameLayout>(a), to = static_cast<FrameLayout>(b);
        Frame sd = Desc(from, 7, 5), dd = Desc(to, sizes.width, sizes.height);
        int error = 0;
        FramePlan* plan = FramePlanCreate(&sd, &dd, nullptr, &error);
        // Pairs without a chain are passed over here; the count at the end keeps the test from
        // passing with too few pairs run.
        if (!plan) continue;
        SCOPED_TRACE(FramePlanDescribe(plan));
        // Layout and size must repeat those of sd, and dst those of dd, or the run would return a
        // mismatch.
        TestFrame src(from, 7, 5, FrameMemory::kGuarded, ++seed);
        TestFrame dst(to, sizes.width, sizes.height, FrameMemory::kGuarded, ++seed);
        EXPECT_EQ(FramePlanRun(plan, &src.frame(), &dst.frame()), 0);
        FramePlanDestroy(plan);
        ++ran;
      }
    }
  }
  EXPECT_GT(ran, 500);
}

}  // namespace
