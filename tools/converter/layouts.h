// Frame layouts of tarvex-convert: the markers in file names that name them, what -formats says
// of them, and the frame layer's layout of each.
#ifndef TARVEX_TOOLS_CONVERTER_LAYOUTS_H_
#define TARVEX_TOOLS_CONVERTER_LAYOUTS_H_

#include <stdint.h>

#include "tarvex/frame.h"

enum class Layout {
  kI420,
  kI422,
  kI444,
  kI400,
  kNV12,
  kNV21,
  kYUY2,
  kUYVY,
  kARGB,
  kABGR,
  kRGBA,
  kBGRA,
  kRGB24,
  kRAW,
  kRGB565,
  kARGB1555,
  kARGB4444,
  kAR30,
  kI010,
  kP010,
  kCount,
  kUnknown = kCount,
};
constexpr int kLayoutCount = static_cast<int>(Layout::kCount);

struct LayoutInfo {
  const char* name;      // "I420"
  const char* marker;    // "_I420." (the raw I420 layout also answers to "_P420.")
  Layout working;        // where the frame layer scales frames of this layout
  const char* contents;  // one line for -formats
};
const LayoutInfo& InfoOf(Layout layout);
// The frame layer's layout of the same bytes.
tarvex::FrameLayout FrameLayoutOf(Layout layout);

// The layout a file name asks for: "_P420." first, then "_ARGB.", then the other markers in
// table order; kUnknown when none is there.
Layout LayoutOfName(const char* name);
// The layout a name such as "NV12" gives (the names -formats lists, in any case; "P420" is
// I420); kUnknown for others.
Layout LayoutOfLayoutName(const char* name);
// True when the layout comes from one of the two original markers (so the original rules for
// the alpha options and messages apply).
bool HasOriginalMarker(const char* name);

// Bytes of one frame of width x height, planes one after the other and rows packed, as the
// frame layer lays it out; -1 when the frame layer refuses the size.
int64_t FrameBytes(Layout layout, int width, int height);

#endif  // TARVEX_TOOLS_CONVERTER_LAYOUTS_H_
