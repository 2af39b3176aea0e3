// Names the module takes for the frame layer's enums, and how a layout's planes look as numpy
// arrays (sample size and channels), which the frame layer itself has no reason to know.
#ifndef TARVEX_PYTHON_NAMES_H_
#define TARVEX_PYTHON_NAMES_H_

#include <string>
#include <vector>

#include "tarvex/frame.h"

namespace tarvex_python {

using tarvex::FrameChroma;
using tarvex::FrameAlpha;
using tarvex::FrameLayout;
using tarvex::FrameMatrix;
using tarvex::FrameRange;
using tarvex::FilterMode;

// A scaling filter by name: the frame layer's filter value (a FilterMode or a FrameFilter)
// and, for "lanczos2" .. "lanczos4", the lobes the name fixes (0: the name fixes none).
struct NamedFilter {
  FilterMode mode;
  int lobes;
};

// Each of these throws ValueError naming the accepted values when `name` is not one of them.
FrameLayout LayoutFromName(const std::string& name);
NamedFilter FilterFromName(const std::string& name);
FrameMatrix MatrixFromName(const std::string& name);
FrameRange RangeFromName(const std::string& name);
FrameChroma ChromaFromName(const std::string& name);
FrameAlpha AlphaFromName(const std::string& name);

std::vector<std::string> LayoutNames();

// How one plane of a layout is held in numpy: samples of `sample_bytes` (1: uint8, 2: uint16,
// 4: uint32) and `channels` samples a pixel (a third array axis when above 1).
struct PlaneShape {
  int sample_bytes;
  int channels;
};
PlaneShape PlaneShapeOf(FrameLayout layout, int plane);

}  // namespace tarvex_python

#endif  // TARVEX_PYTHON_NAMES_H_
