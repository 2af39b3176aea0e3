// Frame layouts of tarvex-convert: the markers that name them, their planes, and the steps
// that convert a frame from one layout to another at one size.
#ifndef TARVEX_TOOLS_CONVERTER_LAYOUTS_H_
#define TARVEX_TOOLS_CONVERTER_LAYOUTS_H_

#include <stdint.h>

#include <vector>

#include "tarvex/frame.h"

#include "options.h"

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
  Layout working;        // where frames of this layout are scaled
  const char* contents;  // one line for -formats
};
const LayoutInfo& InfoOf(Layout layout);
// The frame layer's layout of the same bytes.
tarvex::FrameLayout FrameLayoutOf(Layout layout);

// The layout a file name asks for: "_P420." first, then "_ARGB.", then the other markers in
// table order; kUnknown when none is there.
Layout LayoutOfName(const char* name);
// The layout a name such as "NV12" gives (the names -formats lists; "P420" is I420);
// kUnknown for others.
Layout LayoutOfLayoutName(const char* name);
// True when the layout comes from one of the two original markers (so the original rules for
// the alpha options and messages apply).
bool HasOriginalMarker(const char* name);

// One plane of a frame: bytes a row and rows.
struct PlaneShape {
  int64_t row_bytes;
  int64_t rows;
};
int PlaneCount(Layout layout);
PlaneShape ShapeOf(Layout layout, int plane, int64_t width, int64_t height);
// Bytes of one frame of width x height (planes one after the other, rows packed); -1 when it
// does not fit 64 bits.
int64_t FrameBytes(Layout layout, int64_t width, int64_t height);

// The planes of a frame stored as FrameBytes lays it out. Strides count bytes.
struct View {
  uint8_t* plane[3] = {nullptr, nullptr, nullptr};
  int stride[3] = {0, 0, 0};
};
View ViewOf(Layout layout, uint8_t* frame, int width, int height);

// What a conversion step needs besides its planes.
struct StepContext {
  int width;
  int height;
  Matrix matrix;
};

// One conversion between two layouts at the same size, made by the library's converters.
// Returns false when a converter refuses.
using StepFn = bool (*)(const View& src, const View& dst, const StepContext& c);
struct Step {
  Layout from;
  Layout to;
  int cost;      // kExact, kLossy or kSubsampling: routes take the cheapest chain
  int matrices;   // the colour matrices the step can use, a mask of MatrixBit()
  StepFn run;
};
// What a step costs a route: exact steps (the source can be had back) cost least; steps that
// drop chroma resolution cost more than those that round samples or change colour model, so a
// route converts before it subsamples where it can.
constexpr int kExact = 1;
constexpr int kLossy = 64;
constexpr int kSubsampling = 96;
constexpr int MatrixBit(Matrix m) { return 1 << static_cast<int>(m); }
// The mask of a step that does not depend on a colour matrix.
constexpr int kAnyMatrix = (1 << kMatrixCount) - 1;

// The cheapest chain of steps from one layout to another that every step of can use `matrix`
// (lossy steps cost more than any chain of exact ones), never through YUV between two RGB
// layouts nor through RGB between two YUV layouts. Empty when `from` is `to`. False when there
// is none.
bool FindRoute(Layout from, Layout to, Matrix matrix, std::vector<const Step*>* route);

#endif  // TARVEX_TOOLS_CONVERTER_LAYOUTS_H_
