// A negative height walks a plane bottom-up by negating its stride; INT_MIN has no negation. Every
// family's flipping drivers refuse such a plane with kTarvexErrorStride before they write a
// byte, the multi-plane ones also when only their last plane has it; the same calls with
// strides that can be negated convert.
#include <gtest/gtest.h>
#include <limits.h>

#include <functional>
#include <vector>

#include "tarvex/errors.h"
#include "tarvex/planar.h"
#include "tarvex/resample.h"
#include "tarvex/rotate.h"
#include "tarvex/scale.h"
#include "tarvex/to_rgb.h"
#include "tarvex/to_yuv.h"
#include "tarvex/packed_rgb.h"

namespace {

using namespace tarvex;  // NOLINT

// Runs one table of conversion, planar, mirror, rotation, scaling and resampling calls through two
// tests. Each run gets a fresh Io, which owns the buffers and decides through SS and DS which
// plane receives the special stride. The table entry passes those to its driver and returns the
// driver's result, or kNoResult for a void one. The tests then compare that result, the recorded
// error in the first test, and the canary bytes of the destinations.
constexpr int kStride = 64;    // bytes a row of every plane
// Twice the 4 rows an image uses, so that each plane has spare rows, which Untouched scans too.
constexpr int kRows = 8;       // rows of every plane
constexpr int kWidth = 4;      // pixels of the calls' images; 4 rows (2 chroma rows)
constexpr uint8_t kCanary = 0xA5;
// Must differ from 0 and -1, the results the tests expect from drivers that return a status.
constexpr int kNoResult = 1;   // what the void entry points' calls return

// Three source and three destination planes. One plane, on the side a call flips, gets the
// stride `bad_stride`; the others get kStride.
struct Io {
  std::vector<uint8_t> src[3], dst[3];
  bool flip_source = true;
  // Index within the flipped side only; the other side ignores it.
  int bad_plane = 0;
  // The default is the stride under test; the converting test replaces it with kStride, which
  // makes every stride ordinary.
  int bad_stride = INT_MIN;
  Io() {
    for (int p = 0; p < 3; ++p) {
      src[p].resize(kStride * kRows);
      // The pattern varies along a plane and between planes, modulo 256: byte 40 of plane 2 is 280
      // + 100 = 380, stored as 124.
      for (size_t i = 0; i < src[p].size(); ++i) src[p][i] = static_cast<uint8_t>(i * 7 + p * 50);
      dst[p].assign(kStride * kRows, kCanary);
    }
  }
  const uint8_t* S(int p) { return src[p].data(); }
  uint8_t* D(int p) { return dst[p].data(); }
  // With flip_source true and bad_plane 2, SS(0) and SS(1) give 64, SS(2) gives INT_MIN and every
  // DS gives 64.
  int SS(int p) const { return flip_source && p == bad_plane ? bad_stride : kStride; }
  int DS(int p) const { return !flip_source && p == bad_plane ? bad_stride : kStride; }
  // The 16-bit views share the byte buffers. Their strides count samples, so callers pass kStride
  // / 2 = 32 for the same 64-byte row.
  const uint16_t* S16(int p) { return reinterpret_cast<const uint16_t*>(src[p].data()); }
  uint16_t* D16(int p) { return reinterpret_cast<uint16_t*>(dst[p].data()); }
  // Scans all three destination planes in full, including planes and rows that a call does not
  // use, so a stray write anywhere in them is noticed.
  bool Untouched() const {
    for (const auto& d : dst) {
      for (uint8_t b : d) {
        if (b != kCanary) return false;
      }
    }
    return true;
  }
};

struct FlipCase {
  const char* name;
  bool flips_source;  // else the destination
  // Must equal the number of planes for which `run` takes its stride from SS or DS. With a larger
  // count the bad stride would reach no argument, the call would convert and the refusal test
  // would fail.
  int planes;         // the planes of the flipped side, each tried with the bad stride
  // Receives the height with its sign, so the caller decides whether the image is flipped.
  std::function<int(Io&, int height)> run;
};

// Representative entry points of each family, with a 4-pixel-wide image of `h` rows.
const FlipCase kCases[] = {
    // Conversions.
    {"ARGBToI420", true, 1, [](Io& io, int h) {
       return ARGBToI420(io.S(0), io.SS(0), io.D(0), kStride, io.D(1), kStride, io.D(2), kStride,
                         kWidth, h);
     }},
    {"ARGBToI420Matrix", true, 1, [](Io& io, int h) {
       return ARGBToI420Matrix(io.S(0), io.SS(0), io.D(0), kStride, io.D(1), kStride, io.D(2),
                               kStride, &kRgbToYuvI601Constants, kWidth, h);
     }},
    {"RGB24ToI420", true, 1, [](Io& io, int h) {
       return RGB24ToI420(io.S(0), io.SS(0), io.D(0), kStride, io.D(1), kStride, io.D(2),
                          kStride, kWidth, h);
     }},
    {"I420ToARGB", false, 1, [](Io& io, int h) {
       // The flipped side is the destination here: the three sources keep kStride and only the
       // ARGB plane asks DS.
       return I420ToARGB(io.S(0), kStride, io.S(1), kStride, io.S(2), kStride, io.D(0), io.DS(0),
                         kWidth, h);
     }},
    {"YUY2ToARGB", true, 1, [](Io& io, int h) {
       return YUY2ToARGB(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h);
     }},
    {"I420ToRGB565Dither", false, 1, [](Io& io, int h) {
       return I420ToRGB565Dither(io.S(0), kStride, io.S(1), kStride, io.S(2), kStride, io.D(0),
                                 io.DS(0), nullptr, kWidth, h);
     }},
    {"ARGBToRGB24", true, 1, [](Io& io, int h) {
       return ARGBToRGB24(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h);
     }},
    // Planar operations.
    {"CopyPlane", false, 1, [](Io& io, int h) {
       CopyPlane(io.S(0), kStride, io.D(0), io.DS(0), kWidth, h);
       // A void driver has no status to return, so only the recorded error and the canaries can
       // show the refusal.
       return kNoResult;
     }},
    {"I420Copy", true, 3, [](Io& io, int h) {
       return I420Copy(io.S(0), io.SS(0), io.S(1), io.SS(1), io.S(2), io.SS(2), io.D(0), kStride,
                       io.D(1), kStride, io.D(2), kStride, kWidth, h);
     }},
    {"I420Rect", false, 3, [](Io& io, int h) {
       // There is no source; the fill values 16 and 128 both differ from the canary 0xA5 (165), so
       // a fill that happens is visible.
       return I420Rect(io.D(0), io.DS(0), io.D(1), io.DS(1), io.D(2), io.DS(2), 0, 0, kWidth, h,
                       16, 128, 128);
     }},
    {"I420Interpolate", false, 3, [](Io& io, int h) {
       // The two images to blend reuse the same three buffers in a different order, planes 0, 1, 2
       // against 1, 2, 0, so they differ in content.
       return I420Interpolate(io.S(0), kStride, io.S(1), kStride, io.S(2), kStride, io.S(1),
                              kStride, io.S(2), kStride, io.S(0), kStride, io.D(0), io.DS(0),
                              io.D(1), io.DS(1), io.D(2), io.DS(2), kWidth, h, 100);
     }},
    {"ARGBAttenuate", true, 1, [](Io& io, int h) {
       return ARGBAttenuate(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h);
     }},
    {"ARGBBlur", true, 1, [](Io& io, int h) {
       // Destination plane 1 serves as the int32_t work table. Its stride counts elements: 64 / 4
       // = 16, which is 4 pixels of 4 channels. Untouched covers this plane too, so a refused call
       // must leave the table unwritten as well.
       return ARGBBlur(io.S(0), io.SS(0), io.D(0), kStride, reinterpret_cast<int32_t*>(io.D(1)),
                       kStride / 4, kWidth, h, 1);
     }},
    {"ARGBSobel", true, 1, [](Io& io, int h) {
       return ARGBSobel(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h);
     }},
    {"SplitUVPlane", false, 2, [](Io& io, int h) {
       SplitUVPlane(io.S(0), kStride, io.D(0), io.DS(0), io.D(1), io.DS(1), kWidth, h);
       return kNoResult;
     }},
    {"NV12ToI420", true, 2, [](Io& io, int h) {
       return NV12ToI420(io.S(0), io.SS(0), io.S(1), io.SS(1), io.D(0), kStride, io.D(1), kStride,
                         io.D(2), kStride, kWidth, h);
     }},
    {"I422ToI420", true, 3, [](Io& io, int h) {
       return I422ToI420(io.S(0), io.SS(0), io.S(1), io.SS(1), io.S(2), io.SS(2), io.D(0),
                         kStride, io.D(1), kStride, io.D(2), kStride, kWidth, h);
     }},
    // Mirror and rotation.
    {"I420Mirror", true, 3, [](Io& io, int h) {
       return I420Mirror(io.S(0), io.SS(0), io.S(1), io.SS(1), io.S(2), io.SS(2), io.D(0),
                         kStride, io.D(1), kStride, io.D(2), kStride, kWidth, h);
     }},
    {"NV12Mirror", true, 2, [](Io& io, int h) {
       return NV12Mirror(io.S(0), io.SS(0), io.S(1), io.SS(1), io.D(0), kStride, io.D(1),
                         kStride, kWidth, h);
     }},
    {"I400Mirror", true, 1, [](Io& io, int h) {
       return I400Mirror(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h);
     }},
    {"ARGBMirror", true, 1, [](Io& io, int h) {
       return ARGBMirror(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h);
     }},
    {"RotatePlane 90", true, 1, [](Io& io, int h) {
       // The image is 4 x 4, so a quarter turn keeps its size and fits the same destination.
       return RotatePlane(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h, 90);
     }},
    {"I420Rotate 180", true, 3, [](Io& io, int h) {
       return I420Rotate(io.S(0), io.SS(0), io.S(1), io.SS(1), io.S(2), io.SS(2), io.D(0),
                         kStride, io.D(1), kStride, io.D(2), kStride, kWidth, h, 180);
     }},
    {"ARGBRotate 0", true, 1, [](Io& io, int h) {
       // No turn is asked for, yet a negative height still flips, so the stride rule applies to
       // this angle too.
       return ARGBRotate(io.S(0), io.SS(0), io.D(0), kStride, kWidth, h, 0);
     }},
    // Scaling and resampling (to 2 x 2).
    {"ScalePlane", true, 1, [](Io& io, int h) {
       // The sign of the source height asks for the flip; the destination size stays positive at 2
       // x 2.
       return ScalePlane(io.S(0), io.SS(0), kWidth, h, io.D(0), kStride, 2, 2,
                         kScaleFilterBilinear);
     }},
    {"I420Scale", true, 3, [](Io& io, int h) {
       return I420Scale(io.S(0), io.SS(0), io.S(1), io.SS(1), io.S(2), io.SS(2), kWidth, h,
                        io.D(0), kStride, io.D(1), kStride, io.D(2), kStride, 2, 2,
                        kScaleFilterBox);
     }},
    {"I420Scale_16", true, 3, [](Io& io, int h) {
       // INT_MIN is passed on unhalved: INT_MIN / 2 is -1073741824, which can be negated, and the
       // call would no longer test the refusal. Any other value becomes 32 samples.
       return I420Scale_16(io.S16(0), io.SS(0) == INT_MIN ? INT_MIN : kStride / 2, io.S16(1),
                           io.SS(1) == INT_MIN ? INT_MIN : kStride / 2, io.S16(2),
                           io.SS(2) == INT_MIN ? INT_MIN : kStride / 2, kWidth, h, io.D16(0),
                           kStride / 2, io.D16(1), kStride / 2, io.D16(2), kStride / 2, 2, 2,
                           kScaleFilterBilinear);
     }},
    {"NV12Scale", true, 2, [](Io& io, int h) {
       return NV12Scale(io.S(0), io.SS(0), io.S(1), io.SS(1), kWidth, h, io.D(0), kStride,
                        io.D(1), kStride, 2, 2, kScaleFilterBilinear);
     }},
    {"ARGBScale", true, 1, [](Io& io, int h) {
       return ARGBScale(io.S(0), io.SS(0), kWidth, h, io.D(0), kStride, 2, 2,
                        kScaleFilterBilinear);
     }},
    {"UVScale", true, 1, [](Io& io, int h) {
       return UVScale(io.S(0), io.SS(0), kWidth, h, io.D(0), kStride, 2, 2, kScaleFilterPoint);
     }},
    {"I210ToI010", true, 3, [](Io& io, int h) {
       // Strides are in samples, with INT_MIN kept whole as in I420Scale_16.
       return I210ToI010(io.S16(0), io.SS(0) == INT_MIN ? INT_MIN : kStride / 2, io.S16(1),
                         io.SS(1) == INT_MIN ? INT_MIN : kStride / 2, io.S16(2),
                         io.SS(2) == INT_MIN ? INT_MIN : kStride / 2, io.D16(0), kStride / 2,
                         io.D16(1), kStride / 2, io.D16(2), kStride / 2, kWidth, h);
     }},
    {"ResamplePlane", true, 1, [](Io& io, int h) {
       return ResamplePlane(io.S(0), io.SS(0), kWidth, h, io.D(0), kStride, 2, 2,
                            kResampleLanczos, nullptr);
     }},
    {"I420Resample", true, 3, [](Io& io, int h) {
       return I420Resample(io.S(0), io.SS(0), io.S(1), io.SS(1), io.S(2), io.SS(2), kWidth, h,
                           io.D(0), kStride, io.D(1), kStride, io.D(2), kStride, 2, 2,
                           kResampleCatmullRom, nullptr);
     }},
};

class FlipStride : public ::testing::TestWithParam<FlipCase> {};

TEST_P(FlipStride, IntMinOnAFlippedPlaneIsRefusedBeforeWriting) {
  const FlipCase& c = GetParam();
  for (int plane = 0; plane < c.planes; ++plane) {
    // A new Io for each plane gives fresh canaries, so a write in one pass cannot be blamed on the
    // next.
    Io io;
    io.flip_source = c.flips_source;
    io.bad_plane = plane;
    // Clears what an earlier call recorded; otherwise a driver that recorded nothing could pass on
    // the previous plane's error.
    TarvexClearError();
    // The negative height is what makes the driver negate a stride.
    const int result = c.run(io, -4);
    if (result != kNoResult) {
      EXPECT_EQ(result, -1) << c.name << " plane " << plane;
    }
    // Checked for void drivers as well, since this is their only report of the refusal.
    EXPECT_EQ(TarvexLastError(), kTarvexErrorStride) << c.name << " plane " << plane;
    EXPECT_TRUE(io.Untouched()) << c.name << " plane " << plane;
  }
}

// The same flip with strides that can be negated converts: the refusal above is the stride's.
TEST_P(FlipStride, TheSameFlipWithOtherStridesConverts) {
  const FlipCase& c = GetParam();
  Io io;
  // SS and DS now return 64 for every plane, so flip_source and bad_plane can keep their defaults
  // whichever side the case flips.
  io.bad_stride = kStride;
  const int result = c.run(io, -4);
  EXPECT_TRUE(result == 0 || result == kNoResult) << c.name;
  // Shows that the call really writes to these buffers, which gives the Untouched check of the
  // refusal test its meaning.
  EXPECT_FALSE(io.Untouched()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FlipStride, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FlipCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "RotatePlane 90" becomes "RotatePlane_90". The results must
                           // also be unique within the table.
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

}  // namespace
