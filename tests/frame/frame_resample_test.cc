// Plans that scale with the resampling filters give the bytes of the resampler's entry points
// in the chain's scaling layout, on any number of threads (bands of rows, each from the whole
// image's geometry) and from bottom-up sources; the
// filters' parameters reach them; options of the first version are still taken.
#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/image.h"
#include "tarvex.h"

namespace {

using namespace tarvex;
using tarvex_test::FrameMemory;
using tarvex_test::TestFrame;

// The pointer must be suitably aligned for 16-bit samples.
uint16_t* S16(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

// Y, U and V each expand to two arguments, a pointer and its stride, for planes 0, 1 and 2
// whatever those hold. U of an NV12 frame is therefore the interleaved chroma plane, and Y of an
// ARGB frame is its only plane. The argument is evaluated twice.
#define Y(f) f.TopRow(0), f.TopStride(0)
#define U(f) f.TopRow(1), f.TopStride(1)
#define V(f) f.TopRow(2), f.TopStride(2)
// The 16-bit entry points count strides in samples, not bytes, hence the halving: a stride of 66
// bytes is passed as 33.
#define Y16(f) S16(f.TopRow(0)), f.TopStride(0) / 2
#define U16(f) S16(f.TopRow(1)), f.TopStride(1) / 2
#define V16(f) S16(f.TopRow(2)), f.TopStride(2) / 2

using Expect = std::function<void(TestFrame& s, TestFrame& d, ResampleFilter f,
                                  const ResampleParams* p)>;

// One conversion with its sizes, the scaling step its chain must name, and a function that builds
// the expected image by direct calls.
struct ResampleCase {
  FrameLayout src, dst;
  int sw, sh, dw, dh;
  const char* entry;  // the scale step FramePlanDescribe names
  Expect expect;
};

// The lambdas repeat the table's sizes as literals, so a size changed in one place must be changed
// in the other. Each lambda converts to the layout the chain scales in, resamples there, and
// converts on to the destination if that differs. Scaling in another layout would round
// differently and give other bytes.
const ResampleCase kCases[] = {
    {kFrameI420, kFrameI420, 64, 36, 41, 23, "I420Resample",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       I420Resample(Y(s), U(s), V(s), 64, 36, Y(d), U(d), V(d), 41, 23, f, p);
     }},
    {kFrameNV12, kFrameARGB, 64, 36, 96, 54, "I420Resample",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       TestFrame a(kFrameI420, 64, 36, FrameMemory::kPacked, 0);
       TestFrame b(kFrameI420, 96, 54, FrameMemory::kPacked, 0);
       // U(s) passes the interleaved chroma plane, which is split here so that the scaling works
       // on three separate planes.
       NV12ToI420(Y(s), U(s), Y(a), U(a), V(a), 64, 36);
       I420Resample(Y(a), U(a), V(a), 64, 36, Y(b), U(b), V(b), 96, 54, f, p);
       I420ToARGBMatrix(Y(b), U(b), V(b), Y(d), &kYuvI601StdConstants, 96, 54);
     }},
    {kFrameI444, kFrameI444, 30, 20, 45, 11, "I444Resample",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       I444Resample(Y(s), U(s), V(s), 30, 20, Y(d), U(d), V(d), 45, 11, f, p);
     }},
    {kFrameRGB24, kFrameARGB, 64, 36, 43, 24, "ARGBResample",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       TestFrame a(kFrameARGB, 64, 36, FrameMemory::kPacked, 0);
       RGB24ToARGB(Y(s), Y(a), 64, 36);
       ARGBResample(Y(a), 64, 36, Y(d), 43, 24, f, p);
     }},
    {kFrameYUY2, kFrameI422, 64, 36, 17, 40, "ResamplePlane",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       TestFrame m(kFrameI422, 64, 36, FrameMemory::kPacked, 0);
       YUY2ToI422(Y(s), Y(m), U(m), V(m), 64, 36);
       ResamplePlane(Y(m), 64, 36, Y(d), 17, 40, f, p);
       // I422 halves chroma in width only, rounding up: 64 gives 32 and 17 gives 9, while the
       // heights stay 36 and 40.
       ResamplePlane(U(m), 32, 36, U(d), 9, 40, f, p);
       ResamplePlane(V(m), 32, 36, V(d), 9, 40, f, p);
     }},
    {kFrameI400, kFrameI400, 50, 7, 20, 30, "ResamplePlane",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       ResamplePlane(Y(s), 50, 7, Y(d), 20, 30, f, p);
     }},
    {kFrameI010, kFrameI010, 33, 17, 70, 45, "ResamplePlane_16",
     [](TestFrame& s, TestFrame& d, ResampleFilter f, const ResampleParams* p) {
       ResamplePlane_16(Y16(s), 33, 17, Y16(d), 70, 45, 10, f, p);
       // I010 halves chroma both ways, rounding up: 33x17 becomes 17x9 and 70x45 becomes 35x23.
       ResamplePlane_16(U16(s), 17, 9, U16(d), 35, 23, 10, f, p);
       ResamplePlane_16(V16(s), 17, 9, V16(d), 35, 23, 10, f, p);
     }},
};

const FrameFilter kFilters[] = {kFrameFilterBicubic,  kFrameFilterCatmullRom,
                                kFrameFilterMitchell, kFrameFilterLanczos,
                                kFrameFilterSpline16, kFrameFilterSpline36,
                                kFrameFilterArea};

// 10-bit layouts hold samples of 10 bits.
void KeepTenBits(TestFrame& f) {
  if (f.frame().layout != kFrameI010) return;
  for (int p = 0; p < 3; ++p) {
    for (int r = 0; r < f.info().rows[p]; ++r) {
      uint16_t* row = S16(f.frame().plane[p] + static_cast<ptrdiff_t>(r) * f.frame().stride[p]);
      // Clears the upper six bits, so 5000 becomes 904. Only the row's own samples are touched;
      // row_bytes is halved because it counts bytes.
      for (int x = 0; x < f.info().row_bytes[p] / 2; ++x) row[x] &= 1023;
    }
  }
}

// Returns 0 or the code of whichever step failed, creation or run. The chain is filled in only
// once a plan exists, and it is copied before the plan is destroyed, so the caller's string does
// not depend on the plan.
int RunPlan(TestFrame& src, TestFrame& dst, const FrameOptions& o, std::string* chain) {
  int error = 0;
  FramePlan* plan = FramePlanCreate(&src.frame(), &dst.frame(), &o, &error);
  if (!plan) return error;
  *chain = FramePlanDescribe(plan);
  error = FramePlanRun(plan, &src.frame(), &dst.frame());
  FramePlanDestroy(plan);
  return error;
}

TEST(FrameResample, PlansEqualTheResamplersEntryPoints) {
  uint32_t seed = 7;
  for (const ResampleCase& c : kCases) {
    for (const FrameFilter filter : kFilters) {
      // Top-down on one thread, bottom-up on one, then top-down in bands on 2, 3, 5 and 8
      // threads (bands of unequal sizes, the last one short).
      for (const int variant : {0, 1, 2, 3, 5, 8}) {
        SCOPED_TRACE(std::string(FrameLayoutName(c.src)) + " to " + FrameLayoutName(c.dst) +
                     " filter " + std::to_string(filter) + " variant " +
                     std::to_string(variant));
        // Variants 0 and 1 both use one thread and differ in row order; from 2 on the variant is
        // the thread count.
        const int threads = variant < 2 ? 1 : variant;
        TestFrame src(c.src, c.sw, variant == 1 ? -c.sh : c.sh, FrameMemory::kPadded, ++seed);
        // Has to come before both the plan and the direct calls, since they read the same source.
        KeepTenBits(src);
        TestFrame got(c.dst, c.dw, c.dh, FrameMemory::kPadded, ++seed);
        // The same seed as got, not a new one. Both start with equal bytes, so comparing the whole
        // memory also catches a write into the padding between rows.
        TestFrame want(c.dst, c.dw, c.dh, FrameMemory::kPadded, seed);
        FrameOptions o;
        FrameOptionsInit(&o);
        o.filter = static_cast<FilterMode>(filter);
        o.threads = threads;
        std::string chain;
        ASSERT_EQ(RunPlan(src, got, o, &chain), 0);
        // The opening parenthesis pins the start of the name, so a longer name that merely ends in
        // the entry does not match.
        EXPECT_NE(chain.find(std::string("(") + c.entry), std::string::npos) << chain;
        // Subtracting the first resampling filter turns the frame layer's number into the
        // resampler's own, which needs both enums to list the filters in the same order.
        c.expect(src, want, static_cast<ResampleFilter>(filter - kFrameFilterResample),
                 &o.resample);
        ASSERT_EQ(got.Memory(), want.Memory());
      }
    }
  }
}

// Lanczos's lobes and bicubic's B and C are the options' own; the defaults are Lanczos 3 and
// Catmull-Rom, which options of version 1 (without the parameters) get too.
TEST(FrameResample, ParametersReachTheResampler) {
  struct ParamCase {
    FrameFilter filter;
    ResampleParams params;
    ResampleFilter same_as;  // the resampler's filter giving the same bytes without params
  };
  // Bicubic with B and C both 1/3 is the Mitchell filter, and with B 0 and C 0.5 it is
  // Catmull-Rom, so the named filters can stand as the expected result.
  const ParamCase cases[] = {
      {kFrameFilterBicubic, {1.0 / 3, 1.0 / 3, 3}, kResampleMitchell},
      {kFrameFilterBicubic, {0.0, 0.5, 3}, kResampleCatmullRom},
      {kFrameFilterLanczos, {0.0, 0.5, 3}, kResampleLanczos},
  };
  TestFrame src(kFrameI400, 40, 30, FrameMemory::kPacked, 3);
  for (const ParamCase& c : cases) {
    TestFrame got(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
    TestFrame want(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
    FrameOptions o;
    FrameOptionsInit(&o);
    o.filter = static_cast<FilterMode>(c.filter);
    o.resample = c.params;
    ASSERT_EQ(ConvertFrame(&src.frame(), &got.frame(), &o), 0);
    // Null parameters leave the named filter to its own values, so equality shows that the ones
    // set in the options reached the resampler.
    ResamplePlane(Y(src), 40, 30, Y(want), 25, 19, c.same_as, nullptr);
    EXPECT_EQ(got.Memory(), want.Memory()) << c.filter;
  }
  // Lobes 2 and 4 differ from the default 3, and equal the resampler given them.
  for (const int lobes : {2, 4}) {
    TestFrame got(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
    TestFrame want(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
    TestFrame three(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
    FrameOptions o;
    FrameOptionsInit(&o);
    o.filter = static_cast<FilterMode>(kFrameFilterLanczos);
    o.resample.lobes = lobes;
    ASSERT_EQ(ConvertFrame(&src.frame(), &got.frame(), &o), 0);
    // C is 0 here but 0.5 in the default options, and the bytes must still agree: for Lanczos only
    // the lobes count.
    const ResampleParams p = {0.0, 0.0, lobes};
    ResamplePlane(Y(src), 40, 30, Y(want), 25, 19, kResampleLanczos, &p);
    ResamplePlane(Y(src), 40, 30, Y(three), 25, 19, kResampleLanczos, nullptr);
    EXPECT_EQ(got.Memory(), want.Memory()) << lobes;
    // Guards against the lobes being ignored on both paths, which the equality alone would not
    // reveal.
    EXPECT_NE(got.Memory(), three.Memory()) << lobes;
  }
  // Options of version 1 end before `resample`: only that prefix is read, and it is all
  // FrameOptionsInit's own symbol writes.
  struct {
    FrameOptions options;
  } old;
  // The fill makes any byte the initialiser writes past its prefix visible. The parentheses around
  // FrameOptionsInit in the call below keep a function-like macro of that name from expanding, so
  // the function itself is called.
  memset(&old, 0x5A, sizeof(old));
  (FrameOptionsInit)(&old.options);
  EXPECT_EQ(old.options.version, 1);
  const unsigned char* tail = reinterpret_cast<const unsigned char*>(&old.options.resample);
  for (size_t i = 0; i < sizeof(ResampleParams); ++i) ASSERT_EQ(tail[i], 0x5A) << i;
  // Bicubic depends on B and C. If the leftover 0x5A bytes were read as parameters, B would be a
  // huge number, so matching Catmull-Rom shows that the defaults were used instead.
  old.options.filter = static_cast<FilterMode>(kFrameFilterBicubic);
  TestFrame got(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
  TestFrame want(kFrameI400, 25, 19, FrameMemory::kPacked, 4);
  ASSERT_EQ(ConvertFrame(&src.frame(), &got.frame(), &old.options), 0);
  ResamplePlane(Y(src), 40, 30, Y(want), 25, 19, kResampleCatmullRom, nullptr);
  EXPECT_EQ(got.Memory(), want.Memory());
}

TEST(FrameResample, RefusalsBeforeAnythingIsWritten) {
  const Frame src = {kFrameI420, {}, 640, 48, {}, {}};
  // An even 2:1 shrink that the filters can handle, so the refusals using it come from the
  // options. For tiny, the width is what breaks the limit: its height shrinks 24:1, which needs
  // only 144 source rows for Lanczos 3.
  const Frame small = {kFrameI420, {}, 320, 24, {}, {}};
  const Frame tiny = {kFrameI420, {}, 10, 2, {}, {}};  // Lanczos 3 at 64:1: 384 source pixels
  struct Refusal {
    const char* name;
    const Frame* dst;
    std::function<void(FrameOptions&)> change;
    int code;
  };
  // Both arguments are captured by value because the returned function outlives this call. The
  // filter is set first, then the extra change is applied.
  auto with = [](FrameFilter filter, std::function<void(FrameOptions&)> more) {
    return [filter, more](FrameOptions& o) {
      o.filter = static_cast<FilterMode>(filter);
      more(o);
    };
  };
  // These mark the edges of what is accepted: lobes 2 and 4 and version 1 pass in the test above,
  // while lobes 5 and version 3 do not. The two cast filters lie just past the last resampling
  // filter and just before the first.
  const Refusal refusals[] = {
      {"lobes 5", &small, with(kFrameFilterLanczos, [](FrameOptions& o) { o.resample.lobes = 5; }),
       kFrameErrorOption},
      {"B beyond 2", &small, with(kFrameFilterBicubic, [](FrameOptions& o) { o.resample.b = 2.5; }),
       kFrameErrorOption},
      {"past the filters", &small,
       with(static_cast<FrameFilter>(kFrameFilterArea + 1), [](FrameOptions&) {}),
       kFrameErrorOption},
      {"between the modes and the filters", &small,
       with(static_cast<FrameFilter>(kFrameFilterResample - 1), [](FrameOptions&) {}),
       kFrameErrorOption},
      {"window past 256 pixels", &tiny, with(kFrameFilterLanczos, [](FrameOptions&) {}),
       kFrameErrorScaleLimit},
      {"version 3", &small, with(kFrameFilterArea, [](FrameOptions& o) { o.version = 3; }),
       kFrameErrorOption},
  };
  for (const Refusal& r : refusals) {
    FrameOptions o;
    FrameOptionsInit(&o);
    // Runs after the initialiser, which would otherwise overwrite the change.
    r.change(o);
    int error = 0;
    FramePlan* plan = FramePlanCreate(&src, r.dst, &o, &error);
    EXPECT_EQ(plan, nullptr) << r.name;
    EXPECT_EQ(error, r.code) << r.name;
    // Does nothing for the expected null, and releases the plan if one was made after all.
    FramePlanDestroy(plan);
  }
  // The same shrink by area fits: its window is the footprint.
  FrameOptions o;
  FrameOptionsInit(&o);
  // At 64:1 an area window spans about 64 source pixels, well inside the limit of 256 that Lanczos
  // 3 passes with 384.
  o.filter = static_cast<FilterMode>(kFrameFilterArea);
  int error = 0;
  FramePlan* plan = FramePlanCreate(&src, &tiny, &o, &error);
  EXPECT_NE(plan, nullptr) << error;
  FramePlanDestroy(plan);
}

}  // namespace
