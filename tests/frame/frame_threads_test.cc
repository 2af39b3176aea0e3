// Bands on worker threads give the bytes of one thread, and plans run side by side.
#include <stdint.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness/frame_image.h"
#include "tarvex.h"

namespace {

using namespace tarvex;
using tarvex_test::FrameMemory;
using tarvex_test::TestFrame;

struct ThreadCase {
  FrameLayout src, dst;
  int sw, sh, dw, dh;
  FilterMode filter;
  FrameChroma chroma;
  int rotation;
};

// Both frames are built afresh from `seed`, so two calls with the same case and seed differ in
// nothing but `threads` and their results can be compared directly. The target takes seed + 1,
// which is why callers advance their seed by 2. A conversion that fails is reported here but still
// returns the target's memory, so the caller's comparison goes ahead.
std::vector<uint8_t> Converted(const ThreadCase& c, int threads, uint32_t seed) {
  FrameOptions o;
  FrameOptionsInit(&o);
  o.filter = c.filter;
  o.chroma = c.chroma;
  o.rotation = c.rotation;
  o.threads = threads;
  TestFrame src(c.src, c.sw, c.sh, FrameMemory::kPadded, seed);
  TestFrame dst(c.dst, c.dw, c.dh, FrameMemory::kPadded, seed + 1);
  EXPECT_EQ(ConvertFrame(&src.frame(), &dst.frame(), &o), 0);
  return dst.Memory();
}

TEST(FrameThreads, OneToEightThreadsGiveTheSameBytes) {
  // 67 is prime, so those rows cannot be divided evenly among any of the 2 to 8 threads. The
  // second case hands its negative source height to TestFrame as it stands, against a positive
  // target height.
  const ThreadCase cases[] = {
      {kFrameNV12, kFrameARGB, 130, 67, 130, 67, kScaleFilterBilinear, kFrameChromaRepeat, 0},
      {kFrameI420, kFrameARGB, 130, -67, 130, 67, kScaleFilterBilinear, kFrameChromaBilinear, 0},
      {kFrameI422, kFrameABGR, 61, 33, 61, 33, kScaleFilterBilinear, kFrameChromaLinear, 0},
      {kFrameARGB, kFrameI420, 130, 67, 130, 67, kScaleFilterBilinear, kFrameChromaRepeat, 0},
      {kFrameBGRA, kFrameABGR, 200, 40, 77, 101, kScaleFilterBox, kFrameChromaRepeat, 0},
      {kFrameARGB, kFrameARGB, 2051, 3, 1000, 17, kScaleFilterBilinear, kFrameChromaRepeat, 0},
      {kFrameNV12, kFrameI420, 130, 67, 64, 36, kScaleFilterBox, kFrameChromaRepeat, 0},
      {kFrameYUY2, kFrameNV16, 64, 36, 30, 50, kScaleFilterLinear, kFrameChromaRepeat, 0},
      {kFrameI420, kFrameNV12, 64, 36, 36, 64, kScaleFilterBilinear, kFrameChromaRepeat, 90},
      {kFrameP010, kFrameARGB, 66, 35, 66, 35, kScaleFilterBilinear, kFrameChromaBilinear, 0},
      {kFrameI444, kFrameI420, 9, 9, 9, 9, kScaleFilterPoint, kFrameChromaRepeat, 180},
  };
  uint32_t seed = 1;
  for (const ThreadCase& c : cases) {
    SCOPED_TRACE(std::string(FrameLayoutName(c.src)) + " to " + FrameLayoutName(c.dst));
    // The first case runs with seeds 3 and 4, the second with 5 and 6, so no two cases share the
    // contents of a frame.
    seed += 2;
    const std::vector<uint8_t> one = Converted(c, 1, seed);
    for (int threads = 2; threads <= 8; ++threads) {
      EXPECT_EQ(Converted(c, threads, seed), one) << threads << " threads";
    }
  }
}

// Four runners each create, use and destroy their own plan, asking for 3 threads apiece, while all
// read the one source frame. The expected bytes come from a plain ConvertFrame made before any
// runner starts.
TEST(FrameThreads, PlansRunOnSeveralThreadsAtOnce) {
  FrameOptions o;
  FrameOptionsInit(&o);
  o.threads = 3;
  // These descriptors give layout, colour and size but leave the last two fields empty: a plan is
  // created from the description alone, and the real frames arrive with FramePlanRun.
  const Frame sd = {kFrameNV12, {kFrameBt709, kFrameLimited}, 96, 54, {}, {}};
  const Frame dd = {kFrameARGB, {kFrameBt709, kFrameLimited}, 64, 36, {}, {}};
  TestFrame src(kFrameNV12, 96, 54, FrameMemory::kPadded, 5, sd.colour);
  // The runners' targets are built with the same arguments, seed 6 included, so bytes a conversion
  // leaves alone also match.
  TestFrame want(kFrameARGB, 64, 36, FrameMemory::kPadded, 6);
  ASSERT_EQ(ConvertFrame(&src.frame(), &want.frame(), &o), 0);
  std::vector<std::thread> runners;
  // One int per runner lets each thread write its own element without a lock; a std::vector<bool>
  // would pack neighbours into shared storage. Starting at 0 makes a runner that gets no plan
  // count as failed.
  std::vector<int> ok(4, 0);
  for (int t = 0; t < 4; ++t) {
    // `t` is captured by value because the loop goes on changing it while the thread runs.
    // Everything else is captured by reference and must outlive the joins below.
    runners.emplace_back([&, t] {
      int error = 0;
      FramePlan* plan = FramePlanCreate(&sd, &dd, &o, &error);
      if (!plan) return;
      TestFrame dst(kFrameARGB, 64, 36, FrameMemory::kPadded, 6);
      bool same = true;
      for (int frame = 0; frame < 10; ++frame) {
        // The same target is reused for ten runs, so a run over earlier output must also give the
        // expected bytes. After the first mismatch the short circuit skips the remaining runs.
        same = same && FramePlanRun(plan, &src.frame(), &dst.frame()) == 0 &&
               dst.Memory() == want.Memory();
      }
      FramePlanDestroy(plan);
      ok[static_cast<size_t>(t)] = same;
    });
  }
  // Joining first makes the runners' writes to `ok` visible here and keeps the captured locals
  // alive until the last thread is done.
  for (std::thread& r : runners) r.join();
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(ok[static_cast<size_t>(t)]) << "runner " << t;
}

}  // namespace

namespace {

// Every accepted pair, at one size and scaled, in bands of 2 and 4 rows: a step whose rows
// read beyond their own pair would differ from one thread.
TEST(FrameThreads, EveryPairGivesOneThreadsBytesInBands) {
  // Counts combinations of a pair and a width, so one pair can add 2.
  int compared = 0;
  uint32_t seed = 900;
  for (int a = 1; a < kFrameLayoutCount; ++a) {
    for (int b = 1; b < kFrameLayoutCount; ++b) {
      for (const int dw : {13, 7}) {
        // Width 13 gets height 9 + 2 = 11, the source size, so nothing is scaled; width 7 gets
        // height 9, a reduction from 13x11.
        const ThreadCase c = {static_cast<FrameLayout>(a), static_cast<FrameLayout>(b), 13, 11,
                              dw, 9 + (dw == 13 ? 2 : 0), kScaleFilterBilinear,
                              kFrameChromaRepeat, 0};
        const Frame sd = {c.src, {kFrameBt601, kFrameLimited}, c.sw, c.sh, {}, {}};
        const Frame dd = {c.dst, {kFrameBt601, kFrameLimited}, c.dw, c.dh, {}, {}};
        int error = 0;
        // This plan is only a probe: a null result means the pair is not accepted at this size,
        // and the combination is passed over without a failure.
        FramePlan* plan = FramePlanCreate(&sd, &dd, nullptr, &error);
        if (!plan) continue;
        FramePlanDestroy(plan);
        SCOPED_TRACE(std::string(FrameLayoutName(c.src)) + " to " + FrameLayoutName(c.dst));
        seed += 2;
        const std::vector<uint8_t> one = Converted(c, 1, seed);
        // Rounded up, 11 rows over 6 threads come to 2 each, and over 3 threads to 4.
        EXPECT_EQ(Converted(c, 6, seed), one);
        EXPECT_EQ(Converted(c, 3, seed), one);
        ++compared;
      }
    }
  }
  // Without this floor the test would pass even if every plan were refused and nothing compared.
  EXPECT_GT(compared, 500);
}

}  // namespace

namespace {

// Expands to two arguments, pointer and stride, so it fits only inside an argument list; `f` and
// `p` are each evaluated twice.
#define PLANE(f, p) f.TopRow(p), f.TopStride(p)

// Planar scales in bands of rows (whole ratios, and the bilinear reductions and enlargements
// through their row-range forms) equal the whole-plane scaler, for every filter; the others
// run one plane a worker.
TEST(FrameThreads, PlanarScalesInBandsEqualTheWholePlaneScaler) {
  struct Ratio {
    FrameLayout layout;
    int sw, sh, dw, dh;
  };
  const Ratio ratios[] = {{kFrameI420, 128, 72, 64, 36},  {kFrameI420, 256, 144, 64, 36},
                          {kFrameI420, 132, 70, 66, 35},  {kFrameI444, 96, 40, 24, 10},
                          {kFrameI010, 128, 64, 64, 32},  {kFrameI400, 200, 6, 50, 3},
                          {kFrameI420, 64, 36, 41, 23},   {kFrameI420, 41, 23, 100, 71},
                          {kFrameI010, 33, 17, 70, 45},   {kFrameI010, 70, 45, 33, 17},
                          {kFrameI444, 20, 3, 21, 40},    {kFrameI400, 7, 2, 9, 33}};
  uint32_t seed = 40;
  for (const Ratio& c : ratios) {
    // Stepping an int through the filters relies on the enumerators from point to box having
    // consecutive values.
    for (int filter = kScaleFilterPoint; filter <= kScaleFilterBox; ++filter) {
      for (const int threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(std::string(FrameLayoutName(c.layout)) + " " + std::to_string(c.sw) +
                     " filter " + std::to_string(filter) + " threads " +
                     std::to_string(threads));
        TestFrame src(c.layout, c.sw, c.sh, FrameMemory::kPadded, ++seed);
        TestFrame got(c.layout, c.dw, c.dh, FrameMemory::kPadded, ++seed);
        // Takes the seed `got` has just used, without advancing it, so both targets start alike
        // and their whole memory can be compared below.
        TestFrame want(c.layout, c.dw, c.dh, FrameMemory::kPadded, seed);
        FrameOptions o;
        FrameOptionsInit(&o);
        o.filter = static_cast<FilterMode>(filter);
        o.threads = threads;
        ASSERT_EQ(ConvertFrame(&src.frame(), &got.frame(), &o), 0);
        const int planes = c.layout == kFrameI400 ? 1 : 3;
        for (int p = 0; p < planes; ++p) {
          // Planes 1 and 2 of the I420 and I010 layouts are halved in both directions, rounding
          // up: a 33x17 frame has (33 + 1) >> 1 = 17 by (17 + 1) >> 1 = 9 there. Other planes keep
          // the full size.
          const int sx = c.layout == kFrameI420 || c.layout == kFrameI010 ? (p ? 1 : 0) : 0;
          const int sw = (c.sw + sx) >> sx, sh = (c.sh + sx) >> sx;
          const int dw = (c.dw + sx) >> sx, dh = (c.dh + sx) >> sx;
          if (c.layout == kFrameI010) {
            // TopStride counts bytes while the 16-bit scaler takes strides in samples, hence the
            // division by 2.
            ScalePlane_16(reinterpret_cast<uint16_t*>(src.TopRow(p)), src.TopStride(p) / 2, sw,
                          sh, reinterpret_cast<uint16_t*>(want.TopRow(p)), want.TopStride(p) / 2,
                          dw, dh, o.filter);
          } else {
            ScalePlane(PLANE(src, p), sw, sh, PLANE(want, p), dw, dh, o.filter);
          }
        }
        ASSERT_EQ(got.Memory(), want.Memory());
      }
    }
  }
}

}  // namespace
