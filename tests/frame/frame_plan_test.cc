// Plans give the bytes of the entry points their chains name: at one size, scaled, turned.
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/frame_image.h"
#include "tarvex.h"

namespace {

using namespace tarvex;
using tarvex_test::FrameMemory;
using tarvex_test::TestFrame;

// Compares the bytes a frame plan writes with those of the library's entry points called by hand
// for the same job. RunPlan creates, runs and destroys a plan on two test frames; a second
// destination, made from the same seed as the first, is filled by direct calls, and the memory of
// the two must then be equal. Tables drive the conversions at one size and the scaled ones, while
// separate tests cover turns, mirroring, alpha and the one-call form. The last test uses no entry
// point as its reference but a colour value worked out from the standard.
uint16_t* S16(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

// The expected result, computed on `dst` from `src` with the entry points (walking both
// top-down, as the plan does), at the destination's size.
using Expect = std::function<void(TestFrame& src, TestFrame& dst, int w, int h)>;

// Each macro expands to two arguments, a plane's first row from the top and the stride that walks
// down from it. For NV12 and its kin U is the whole interleaved chroma plane, and for packed
// layouts Y is the single plane. The parameter is not parenthesised, so an expression such as a
// dereference must bring its own parentheses.
#define Y(f) f.TopRow(0), f.TopStride(0)
#define U(f) f.TopRow(1), f.TopStride(1)
#define V(f) f.TopRow(2), f.TopStride(2)
// The 16-bit entry points count strides in samples, while TopStride counts bytes, hence the
// division by 2.
#define Y16(f) S16(f.TopRow(0)), f.TopStride(0) / 2
#define U16(f) S16(f.TopRow(1)), f.TopStride(1) / 2
#define V16(f) S16(f.TopRow(2)), f.TopStride(2) / 2

// One conversion at unchanged size. The colour is set on both frames, the chroma choice goes into
// the options, and expect must produce what the plan should write for that combination.
struct PairCase {
  FrameLayout src, dst;
  FrameColour colour;
  FrameChroma chroma;
  Expect expect;
};

// A matrix together with a range. An expectation has to use the constants of the same pair: k709
// goes with kYuvH709StdConstants, but the full-range kF709 with kYuvF709Constants.
const FrameColour k601 = {kFrameBt601, kFrameLimited};
const FrameColour k709 = {kFrameBt709, kFrameLimited};
const FrameColour kF709 = {kFrameBt709, kFrameFull};
const FrameColour k2020 = {kFrameBt2020, kFrameLimited};

// Builds the table of pairs. RGB to YUV in limited BT.601 is expected from the fixed functions
// such as ARGBToI420, other colours from the Matrix functions with explicit constants. RGB24 to
// RAW is expected from RAWToRGB24, because exchanging the first and third byte of a pixel is its
// own inverse.
std::vector<PairCase> SameSizePairs() {
  // Rounds up, so an odd last column or row still has chroma: 5 gives 3 and 1 gives 1. The lambdas
  // that need it capture a copy, since the returned table outlives this function.
  const auto half = [](int v) { return (v + 1) / 2; };
  return {
      {kFrameNV12, kFrameI420, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         NV12ToI420(Y(s), U(s), Y(d), U(d), V(d), w, h);
       }},
      {kFrameNV21, kFrameNV12, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { NV21ToNV12(Y(s), U(s), Y(d), U(d), w, h); }},
      {kFrameI420, kFrameNV12, k601, kFrameChromaRepeat,
       [half](TestFrame& s, TestFrame& d, int w, int h) {
         // Two calls make up this conversion: luma is copied as it is, and the two chroma planes
         // are interleaved at half size both ways.
         CopyPlane(Y(s), Y(d), w, h);
         MergeUVPlane(U(s), V(s), U(d), half(w), half(h));
       }},
      {kFrameI420, kFrameI420, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { I420Copy(Y(s), U(s), V(s), Y(d), U(d), V(d), w, h); }},
      {kFrameNV12, kFrameARGB, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         NV12ToARGBMatrix(Y(s), U(s), Y(d), &kYuvI601StdConstants, w, h);
       }},
      {kFrameNV12, kFrameARGB, k709, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         NV12ToARGBMatrix(Y(s), U(s), Y(d), &kYuvH709StdConstants, w, h);
       }},
      {kFrameI420, kFrameRGB24, kF709, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I420ToRGB24Matrix(Y(s), U(s), V(s), Y(d), &kYuvF709Constants, w, h);
       }},
      {kFrameI420, kFrameABGR, k2020, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         // V is passed before U together with the Yvu constants, which makes the ARGB converter
         // write red and blue exchanged, and that is ABGR.
         I420ToARGBMatrix(Y(s), V(s), U(s), Y(d), &kYvu2020StdConstants, w, h);
       }},
      {kFrameI422, kFrameARGB, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I422ToARGBMatrix(Y(s), U(s), V(s), Y(d), &kYuvI601StdConstants, w, h);
       }},
      {kFrameI444, kFrameARGB, k709, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I444ToARGBMatrix(Y(s), U(s), V(s), Y(d), &kYuvH709StdConstants, w, h);
       }},
      {kFrameI400, kFrameARGB, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I400ToARGBMatrix(Y(s), Y(d), &kYuvI601StdConstants, w, h);
       }},
      {kFrameI420, kFrameARGB, k709, kFrameChromaBilinear,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I420ToARGBMatrixFilter(Y(s), U(s), V(s), Y(d), &kYuvH709StdConstants, w, h,
                                kScaleFilterBilinear);
       }},
      {kFrameI422, kFrameARGB, k601, kFrameChromaLinear,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I422ToARGBMatrixFilter(Y(s), U(s), V(s), Y(d), &kYuvI601StdConstants, w, h,
                                kScaleFilterLinear);
       }},
      {kFrameARGB, kFrameI420, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { ARGBToI420(Y(s), Y(d), U(d), V(d), w, h); }},
      {kFrameRGB24, kFrameI420, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { RGB24ToI420(Y(s), Y(d), U(d), V(d), w, h); }},
      {kFrameRAW, kFrameI420, {kFrameBt601, kFrameFull}, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { RAWToJ420(Y(s), Y(d), U(d), V(d), w, h); }},
      {kFrameYUY2, kFrameI422, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { YUY2ToI422(Y(s), Y(d), U(d), V(d), w, h); }},
      {kFrameUYVY, kFrameNV12, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { UYVYToNV12(Y(s), Y(d), U(d), w, h); }},
      {kFrameRGB24, kFrameRAW, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { RAWToRGB24(Y(s), Y(d), w, h); }},
      {kFrameBGRA, kFrameARGB, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { BGRAToARGB(Y(s), Y(d), w, h); }},
      {kFrameRGB565, kFrameARGB, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { RGB565ToARGB(Y(s), Y(d), w, h); }},
      {kFrameAR30, kFrameAB30, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { AR30ToAB30(Y(s), Y(d), w, h); }},
      {kFrameAR64, kFrameAB64, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { AR64ToAB64(Y16(s), Y16(d), w, h); }},
      {kFrameI010, kFrameARGB, k709, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I010ToARGBMatrix(Y16(s), U16(s), V16(s), Y(d), &kYuvH709StdConstants, w, h);
       }},
      {kFrameP010, kFrameI010, k601, kFrameChromaRepeat,
       [half](TestFrame& s, TestFrame& d, int w, int h) {
         // P010 keeps its 10 bits at the top of each 16-bit word and I010 at the bottom, so
         // samples move down by 16 - 10 = 6 bits: 0xFFC0 becomes 0x03FF. The chroma call below
         // does the same while splitting.
         ConvertToLSBPlane_16(Y16(s), Y16(d), w, h, 10);
         SplitUVPlane_16(U16(s), U16(d), V16(d), half(w), half(h), 10);
       }},
      {kFrameI210, kFrameARGB, k2020, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         I210ToARGBMatrix(Y16(s), U16(s), V16(s), Y(d), &kYuv2020StdConstants, w, h);
       }},
      {kFrameNV16, kFrameI422, k601, kFrameChromaRepeat,
       [half](TestFrame& s, TestFrame& d, int w, int h) {
         CopyPlane(Y(s), Y(d), w, h);
         // 4:2:2 chroma is halved across but not down, so the width is halved and the height stays
         // h.
         SplitUVPlane(U(s), U(d), V(d), half(w), h);
       }},
      {kFrameAYUV, kFrameNV12, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { AYUVToNV12(Y(s), Y(d), U(d), w, h); }},
      {kFrameARGB, kFrameRGB24, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { ARGBToRGB24(Y(s), Y(d), w, h); }},
      {kFrameARGB, kFrameAR30, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { ARGBToAR30(Y(s), Y(d), w, h); }},
      {kFrameI422, kFrameUYVY, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { I422ToUYVY(Y(s), U(s), V(s), Y(d), w, h); }},
      {kFrameI420, kFrameYUY2, k601, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) { I420ToYUY2(Y(s), U(s), V(s), Y(d), w, h); }},
      {kFrameARGB, kFrameNV12, k709, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         ARGBToNV12Matrix(Y(s), Y(d), U(d), &kRgbToYuvH709Constants, w, h);
       }},
      {kFrameRAW, kFrameI444, kF709, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         RAWToI444Matrix(Y(s), Y(d), U(d), V(d), &kRgbToYuvF709Constants, w, h);
       }},
      {kFrameABGR, kFrameI420, k2020, kFrameChromaRepeat,
       [](TestFrame& s, TestFrame& d, int w, int h) {
         ABGRToI420Matrix(Y(s), Y(d), U(d), V(d), &kRgbToYuv2020Constants, w, h);
       }},
  };
}

struct Size {
  int width, height;
};
// 1x1 and the odd sizes exercise the rounding of chroma. 2051 is 2048 + 3, so a loop that takes 4,
// 8, 16 or 32 pixels at a time has 3 left over at the end of a row.
const Size kSizes[] = {{1, 1}, {2, 2}, {3, 5}, {5, 3}, {64, 36}, {2051, 3}};

// Runs a plan from `src` into `dst` (descriptions taken from the frames).
int RunPlan(TestFrame& src, TestFrame& dst, const FrameOptions& o, std::string* chain = nullptr) {
  int error = 0;
  // A refused plan comes back null with its reason in error, which then becomes the result. A test
  // therefore sees refusal and a failed run in the same way, as a nonzero code.
  FramePlan* plan = FramePlanCreate(&src.frame(), &dst.frame(), &o, &error);
  if (!plan) return error;
  // Copied into the caller's string before the plan is destroyed, so the text does not depend on
  // the plan's lifetime.
  if (chain) *chain = FramePlanDescribe(plan);
  error = FramePlanRun(plan, &src.frame(), &dst.frame());
  FramePlanDestroy(plan);
  return error;
}

TEST(FramePlan, SameSizePairsEqualTheirEntryPoints) {
  uint32_t seed = 1;
  for (const PairCase& c : SameSizePairs()) {
    for (const Size size : kSizes) {
      for (const FrameMemory memory : {FrameMemory::kPacked, FrameMemory::kPadded}) {
        // Top-down, the source bottom-up, the destination bottom-up.
        for (const int flip : {0, 1, 2}) {
          SCOPED_TRACE(std::string(FrameLayoutName(c.src)) + " to " + FrameLayoutName(c.dst) +
                       " " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                       " flip " + std::to_string(flip));
          // A negative height marks a bottom-up frame. The expectation still gets the positive
          // height, because TopRow and TopStride already walk either kind from the top.
          const int sh = flip == 1 ? -size.height : size.height;
          const int dh = flip == 2 ? -size.height : size.height;
          TestFrame src(c.src, size.width, sh, memory, ++seed, c.colour);
          TestFrame got(c.dst, size.width, dh, memory, ++seed, c.colour);
          // Uses the seed of got without advancing it, so both destinations start with the same
          // bytes. Without that, padding that neither side writes would differ and the memory
          // comparison would fail.
          TestFrame want(c.dst, size.width, dh, memory, seed, c.colour);
          FrameOptions o;
          FrameOptionsInit(&o);
          o.chroma = c.chroma;
          ASSERT_EQ(RunPlan(src, got, o), 0);
          c.expect(src, want, size.width, size.height);
          // The picture is compared first, so a wrong pixel fails here and a write outside the
          // picture fails on the next line.
          ASSERT_EQ(got.AllBytes(), want.AllBytes());
          ASSERT_EQ(got.Memory(), want.Memory());  // padding and the spare rows untouched
        }
      }
    }
  }
}

TEST(FramePlan, ScaledPairsEqualTheTwoStepChain) {
  struct ScaleCase {
    FrameLayout src, dst;
    Size from, to;
    // The expected result through the library's own entry points, with intermediates.
    std::function<void(TestFrame& s, TestFrame& d, FilterMode f)> expect;
  };
  // The expectations write 64 and 36 out instead of reading this, and the target sizes too, so a
  // changed size has to be changed in both places.
  const Size from = {64, 36};
  const std::vector<ScaleCase> cases = {
      {kFrameNV12, kFrameI420, from, {30, 17},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         // The seed of an intermediate frame does not matter, since the next call overwrites its
         // picture before anything reads it.
         TestFrame mid(kFrameI420, 64, 36, FrameMemory::kPacked, 0);
         NV12ToI420(Y(s), U(s), Y(mid), U(mid), V(mid), 64, 36);
         I420Scale(Y(mid), U(mid), V(mid), 64, 36, Y(d), U(d), V(d), 30, 17, f);
       }},
      {kFrameI420, kFrameARGB, from, {100, 50},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         TestFrame mid(kFrameI420, 100, 50, FrameMemory::kPacked, 0);
         // Scaling comes before conversion even though this case enlarges the picture. Converting
         // first and scaling the ARGB would round differently and give other bytes.
         I420Scale(Y(s), U(s), V(s), 64, 36, Y(mid), U(mid), V(mid), 100, 50, f);
         I420ToARGBMatrix(Y(mid), U(mid), V(mid), Y(d), &kYuvI601StdConstants, 100, 50);
       }},
      {kFrameARGB, kFrameARGB, from, {21, 13},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         // The plan's chain names ARGBScaleClip for this step. Its output must equal one whole
         // ARGBScale, also when the work is split into bands.
         ARGBScale(Y(s), 64, 36, Y(d), 21, 13, f);
       }},
      {kFrameRGB24, kFrameI420, from, {32, 18},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         TestFrame a(kFrameARGB, 64, 36, FrameMemory::kPacked, 0);
         TestFrame b(kFrameARGB, 32, 18, FrameMemory::kPacked, 0);
         // RGB is unpacked to ARGB and scaled there, and chroma is subsampled once, from the 32x18
         // result. Going through I420 before scaling would lose chroma detail earlier and change
         // the bytes.
         RGB24ToARGB(Y(s), Y(a), 64, 36);
         ARGBScale(Y(a), 64, 36, Y(b), 32, 18, f);
         ARGBToI420(Y(b), Y(d), U(d), V(d), 32, 18);
       }},
      {kFrameYUY2, kFrameI422, from, {17, 40},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         TestFrame mid(kFrameI422, 64, 36, FrameMemory::kPacked, 0);
         YUY2ToI422(Y(s), Y(mid), U(mid), V(mid), 64, 36);
         ScalePlane(Y(mid), 64, 36, Y(d), 17, 40, f);
         // I422 chroma is half as wide but as high as luma, so 64x36 has 32x36 planes, and 17x40
         // has 9x40 with the odd width rounded up.
         ScalePlane(U(mid), 32, 36, U(d), 9, 40, f);
         ScalePlane(V(mid), 32, 36, V(d), 9, 40, f);
       }},
      {kFrameI010, kFrameI010, from, {31, 19},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         I420Scale_16(Y16(s), U16(s), V16(s), 64, 36, Y16(d), U16(d), V16(d), 31, 19, f);
       }},
      {kFrameI444, kFrameI444, from, {16, 9},
       [](TestFrame& s, TestFrame& d, FilterMode f) {
         I444Scale(Y(s), U(s), V(s), 64, 36, Y(d), U(d), V(d), 16, 9, f);
       }},
  };
  uint32_t seed = 100;
  for (const ScaleCase& c : cases) {
    // Walks the filter modes as integers from point to box, so each mode in that range is tested
    // with each pair.
    for (int filter = kScaleFilterPoint; filter <= kScaleFilterBox; ++filter) {
      for (const int flip_threads : {0, 1, 2}) {
        // Top-down on one thread, bottom-up on one, top-down in bands on five.
        const bool flip = flip_threads == 1;
        SCOPED_TRACE(std::string(FrameLayoutName(c.src)) + " to " + FrameLayoutName(c.dst) +
                     " filter " + std::to_string(filter) + " case " +
                     std::to_string(flip_threads));
        TestFrame src(c.src, c.from.width, flip ? -c.from.height : c.from.height,
                      FrameMemory::kPadded, ++seed);
        // The frame is filled without regard to sample depth, so samples are cut to the low ten
        // bits, where I010 keeps them: 0xFFFF becomes 1023. The loop ends at row_bytes / 2 samples
        // and leaves the padding alone.
        if (c.src == kFrameI010) {
          for (int p = 0; p < 3; ++p) {  // 10-bit samples
            for (int r = 0; r < src.info().rows[p]; ++r) {
              uint16_t* row = S16(src.frame().plane[p] + r * src.frame().stride[p]);
              for (int x = 0; x < src.info().row_bytes[p] / 2; ++x) row[x] &= 1023;
            }
          }
        }
        TestFrame got(c.dst, c.to.width, c.to.height, FrameMemory::kPadded, ++seed);
        TestFrame want(c.dst, c.to.width, c.to.height, FrameMemory::kPadded, seed);
        FrameOptions o;
        FrameOptionsInit(&o);
        o.filter = static_cast<FilterMode>(filter);
        // The result must not depend on the number of threads. A height such as 17 does not divide
        // by five, so bands of unequal height have to join without a seam.
        o.threads = flip_threads == 2 ? 5 : 1;
        ASSERT_EQ(RunPlan(src, got, o), 0);
        c.expect(src, want, o.filter);
        ASSERT_EQ(got.Memory(), want.Memory());
      }
    }
  }
}

// Tests each quarter turn with and without mirroring, on chroma planes and on grey. The reference
// mirrors first and turns second; for 90 and 270 degrees the other order gives a different
// picture.
TEST(FramePlan, TurnsAndMirrorsEqualTheRotationEntryPoints) {
  uint32_t seed = 500;
  for (const Size size : {Size{1, 1}, Size{5, 3}, Size{64, 36}, Size{33, 70}}) {
    const int w = size.width, h = size.height;
    for (const int rotation : {0, 90, 180, 270}) {
      for (const bool mirror : {false, true}) {
        // With neither a turn nor a mirror this would be a plain conversion, which the same-size
        // test covers.
        if (rotation == 0 && !mirror) continue;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " rotation " +
                     std::to_string(rotation) + (mirror ? " mirrored" : ""));
        const bool turned = rotation == 90 || rotation == 270;
        // A quarter turn exchanges the sides, so 5x3 needs a 3x5 destination. The caller has to
        // size the destination for the turned picture.
        const int dw = turned ? h : w, dh = turned ? w : h;
        FrameOptions o;
        FrameOptionsInit(&o);
        o.rotation = rotation;
        o.mirror = mirror;
        // I420 to I420: I420Mirror, then I420Rotate.
        TestFrame src(kFrameNV12, w, h, FrameMemory::kPadded, ++seed);
        TestFrame got(kFrameI420, dw, dh, FrameMemory::kPadded, ++seed);
        TestFrame want(kFrameI420, dw, dh, FrameMemory::kPadded, seed);
        ASSERT_EQ(RunPlan(src, got, o), 0);
        TestFrame planar(kFrameI420, w, h, FrameMemory::kPacked, 0);
        TestFrame mirrored(kFrameI420, w, h, FrameMemory::kPacked, 0);
        NV12ToI420(Y(src), U(src), Y(planar), U(planar), V(planar), w, h);
        // Points at whichever intermediate holds the picture to be turned, so a single rotation
        // call serves both cases.
        TestFrame* turn_from = &planar;
        if (mirror) {
          I420Mirror(Y(planar), U(planar), V(planar), Y(mirrored), U(mirrored), V(mirrored), w, h);
          turn_from = &mirrored;
        }
        // The inner parentheses are needed: the macro puts its argument straight before the dot,
        // and the dot binds tighter than the star. At rotation 0 this call simply copies the
        // mirrored picture.
        I420Rotate(Y((*turn_from)), U((*turn_from)), V((*turn_from)), Y(want), U(want), V(want),
                   w, h, rotation);
        ASSERT_EQ(got.Memory(), want.Memory());
        if (!mirror) {
          // The library's one-call form gives the same bytes.
          TestFrame direct(kFrameI420, dw, dh, FrameMemory::kPadded, seed);
          // Compared for unmirrored cases alone, as this call takes a rotation but no mirror
          // choice.
          NV12ToI420Rotate(Y(src), U(src), Y(direct), U(direct), V(direct), w, h, rotation);
          ASSERT_EQ(got.Memory(), direct.Memory());
        }
        // Grey: RotatePlane.
        TestFrame grey(kFrameI400, w, h, FrameMemory::kPadded, ++seed);
        TestFrame grey_got(kFrameI400, dw, dh, FrameMemory::kPadded, ++seed);
        TestFrame grey_want(kFrameI400, dw, dh, FrameMemory::kPadded, seed);
        ASSERT_EQ(RunPlan(grey, grey_got, o), 0);
        TestFrame grey_mirrored(kFrameI400, w, h, FrameMemory::kPacked, 0);
        if (mirror) MirrorPlane(Y(grey), Y(grey_mirrored), w, h);
        // Pointer and stride are chosen separately because the macro supplies both at once. They
        // must follow the same condition; without mirroring, grey_mirrored holds just its initial
        // fill and must not be read.
        RotatePlane(mirror ? grey_mirrored.TopRow(0) : grey.TopRow(0),
                    mirror ? grey_mirrored.TopStride(0) : grey.TopStride(0), Y(grey_want), w, h,
                    rotation);
        ASSERT_EQ(grey_got.Memory(), grey_want.Memory());
      }
    }
  }
}

TEST(FramePlan, TurnsArgbWithARGBRotate) {
  uint32_t seed = 700;
  for (const int rotation : {90, 180, 270}) {
    const bool turned = rotation != 180;
    // The source is bottom-up, so this also checks that the plan sets the picture upright before
    // turning it. The odd 37x5 size leaves uneven work for the three threads.
    TestFrame src(kFrameRGB24, 37, -5, FrameMemory::kPadded, ++seed);
    TestFrame got(kFrameARGB, turned ? 5 : 37, turned ? 37 : 5, FrameMemory::kPadded, ++seed);
    TestFrame want(kFrameARGB, turned ? 5 : 37, turned ? 37 : 5, FrameMemory::kPadded, seed);
    FrameOptions o;
    FrameOptionsInit(&o);
    o.rotation = rotation;
    o.threads = 3;
    ASSERT_EQ(RunPlan(src, got, o), 0);
    TestFrame argb(kFrameARGB, 37, 5, FrameMemory::kPacked, 0);
    // Reading through TopRow makes the intermediate top-down, so the rotation below takes the
    // positive height 5.
    RGB24ToARGB(Y(src), Y(argb), 37, 5);
    ARGBRotate(Y(argb), Y(want), 37, 5, rotation);
    EXPECT_EQ(got.Memory(), want.Memory()) << rotation;
  }
}

TEST(FramePlan, MirrorsArgbAndAttenuates) {
  TestFrame src(kFrameARGB, 37, 5, FrameMemory::kPadded, 7);
  TestFrame got(kFrameARGB, 37, 5, FrameMemory::kPadded, 8);
  TestFrame want(kFrameARGB, 37, 5, FrameMemory::kPadded, 8);
  FrameOptions o;
  FrameOptionsInit(&o);
  o.mirror = 1;
  ASSERT_EQ(RunPlan(src, got, o), 0);
  ARGBMirror(Y(src), Y(want), 37, 5);
  EXPECT_EQ(got.Memory(), want.Memory());

  // Resets the options so that the mirror choice does not carry over. Both destinations are
  // reused: their padding still matches, and the new run overwrites the whole picture.
  FrameOptionsInit(&o);
  o.alpha = kFrameUnattenuate;
  ASSERT_EQ(RunPlan(src, got, o), 0);
  ARGBUnattenuate(Y(src), Y(want), 37, 5);
  EXPECT_EQ(got.Memory(), want.Memory());

  // Attenuated where the chain has its ARGB image: I420 to BGRA has a direct converter, but
  // then there would be no ARGB to attenuate.
  TestFrame yuv(kFrameI420, 37, 5, FrameMemory::kPadded, 9);
  TestFrame bgra(kFrameBGRA, 37, 5, FrameMemory::kPadded, 10);
  TestFrame bgra_want(kFrameBGRA, 37, 5, FrameMemory::kPadded, 10);
  o.alpha = kFrameAttenuate;
  // The chain text is checked as well as the bytes, because I420 has no alpha and converts to
  // opaque pixels. Attenuating those changes little if anything, so the bytes alone could hardly
  // show that the step ran.
  std::string chain;
  ASSERT_EQ(RunPlan(yuv, bgra, o, &chain), 0);
  EXPECT_EQ(chain, "I420 37x5 -> ARGB (I420ToARGBMatrix)\nARGB 37x5 -> ARGB (ARGBAttenuate)\n"
                   "ARGB 37x5 -> BGRA (ARGBToBGRA)\n");
  TestFrame argb(kFrameARGB, 37, 5, FrameMemory::kPacked, 0);
  I420ToARGBMatrix(Y(yuv), U(yuv), V(yuv), Y(argb), &kYuvI601StdConstants, 37, 5);
  // Source and destination are the same frame here, so the attenuation works in place.
  ARGBAttenuate(Y(argb), Y(argb), 37, 5);
  ARGBToBGRA(Y(argb), Y(bgra_want), 37, 5);
  EXPECT_EQ(bgra.Memory(), bgra_want.Memory());
}

TEST(FramePlan, ConvertFrameIsOnePlanOneRun) {
  TestFrame src(kFrameNV12, 64, 36, FrameMemory::kPadded, 11);
  TestFrame got(kFrameARGB, 32, 18, FrameMemory::kPadded, 12);
  TestFrame want(kFrameARGB, 32, 18, FrameMemory::kPadded, 12);
  // Null options must mean the same as the values FrameOptionsInit sets, which the plan below uses
  // explicitly. Both destinations start from seed 12, so their padding can be compared too.
  ASSERT_EQ(ConvertFrame(&src.frame(), &got.frame(), nullptr), 0);
  FrameOptions o;
  FrameOptionsInit(&o);
  ASSERT_EQ(RunPlan(src, want, o), 0);
  EXPECT_EQ(got.Memory(), want.Memory());
}

}  // namespace

namespace {

// The default colours are the standards': BT.709 limited-range Y 17, U 247 is blue 252.5.
TEST(FramePlan, DefaultColoursFollowTheStandards) {
  // By BT.709, blue is 1.164 * (17 - 16) + 2.112 * (247 - 128), about 1.2 + 251.3 = 252.5. The
  // picture is one flat colour, so the way chroma is spread over the pixels cannot alter the
  // result, and four different chroma arrangements must agree.
  for (const FrameLayout layout : {kFrameI444, kFrameI420, kFrameNV12, kFrameYUY2}) {
    TestFrame src(layout, 2, 2, FrameMemory::kPacked, 1, {kFrameBt709, kFrameLimited});
    Frame& f = src.frame();
    for (int p = 0; p < src.planes(); ++p) {
      for (int r = 0; r < src.info().rows[p]; ++r) {
        uint8_t* row = f.plane[p] + r * f.stride[p];
        for (int x = 0; x < src.info().row_bytes[p]; ++x) {
          // Y 17 everywhere, U 247, V 128, whatever the interleaving.
          const bool packed = layout == kFrameYUY2;
          // Kind 0 is Y, 1 is U and 2 is V. YUY2 repeats Y U Y V, so byte 1 of each four is U and
          // byte 3 is V. NV12 alternates U and V in plane 1, and the planar layouts have a plane
          // for each.
          const int kind = packed ? (x % 4 == 1 ? 1 : x % 4 == 3 ? 2 : 0)
                                  : p == 0 ? 0 : (layout == kFrameNV12 ? 1 + x % 2 : p);
          row[x] = static_cast<uint8_t>(kind == 0 ? 17 : kind == 1 ? 247 : 128);
        }
      }
    }
    TestFrame dst(kFrameARGB, 2, 2, FrameMemory::kPacked, 2, {kFrameBt709, kFrameLimited});
    ASSERT_EQ(ConvertFrame(&src.frame(), &dst.frame(), nullptr), 0);
    // ARGB pixels lie in memory with blue first, so byte 0 is the blue of the first pixel.
    const int blue = dst.frame().plane[0][0];
    // The exact value lies about halfway between two integers, so either neighbour is accepted.
    EXPECT_TRUE(blue == 252 || blue == 253) << FrameLayoutName(layout) << " blue " << blue;
  }
}

}  // namespace
