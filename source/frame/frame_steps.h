// Internal: the conversions between two layouts at one size that the frame layer chains, each
// made by library entry points, with what it costs a chain and which colours it can use.
#ifndef TARVEX_SOURCE_FRAME_FRAME_STEPS_H_
#define TARVEX_SOURCE_FRAME_FRAME_STEPS_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/frame.h"
#include "tarvex/to_rgb.h"
#include "tarvex/to_yuv.h"

namespace tarvex {
namespace detail {

// The planes of one frame (or one band of it); strides count bytes.
struct FrameView {
  uint8_t* plane[3];
  int stride[3];
};

// What a step needs besides its planes: the size (of the band), the colour records of the
// YUV side (the twin swaps U and V to give ABGR order; `rgb` the other way) and the chroma
// upsampling filter.
struct StepArgs {
  int width;
  int height;
  const YuvMatrixConstants* yuv;
  const YuvMatrixConstants* yvu;
  const RgbToYuvConstants* rgb;
  FilterMode chroma;
};

using StepFn = int (*)(const FrameView& src, const FrameView& dst, const StepArgs& args);

// What a step costs a chain: exact steps (the source can be had back) cost least; steps that
// drop chroma resolution cost more than those that round samples or change colour model, so a
// chain converts before it subsamples where it can.
constexpr int kExact = 1;
constexpr int kLossy = 64;
constexpr int kSubsampling = 96;
// Dropping chroma altogether (to I400) costs more than any chain that keeps some of it.
constexpr int kDropsChroma = 160;

// A colour's bit in a step's mask: matrix * 2 + range.
constexpr int ColourBit(int matrix, int range) { return 1 << (matrix * 2 + range); }
constexpr int kAnyColour = (1 << 6) - 1;

struct Step {
  FrameLayout from;
  FrameLayout to;
  int cost;
  int colours;          // the YUV colours the step can use, a mask of ColourBit
  StepFn run;
  const char* entry;    // the entry point it calls, for the plan's description
  // With chroma upsampling asked for: the filtered converter, or null when there is none.
  StepFn run_filtered;
  const char* entry_filtered;
  // Rows of the output depend on rows beyond their own pair of source rows (a vertical
  // filter): the step runs on the whole frame, never in bands.
  bool whole;
  bool whole_filtered;
};

// Every step; `count` receives their number.
const Step* AllSteps(size_t* count);

// True when a step converts between YUV and RGB (it needs colour records).
bool ChangesModel(const Step& step);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_STEPS_H_
