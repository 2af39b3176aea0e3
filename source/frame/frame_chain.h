// Internal: the chain rule. Which stages (conversions, one scale, mirror, a quarter turn,
// alpha) take a frame of one layout and size to another, decided from the descriptions alone.
#ifndef TARVEX_SOURCE_FRAME_FRAME_CHAIN_H_
#define TARVEX_SOURCE_FRAME_FRAME_CHAIN_H_

#include <vector>

#include "frame/frame_steps.h"
#include "tarvex/frame.h"

namespace tarvex {
namespace detail {

// What a plan is asked for: layouts, sizes (positive), the YUV side's colour, and the options.
struct ChainRequest {
  FrameLayout src;
  FrameLayout dst;
  int src_width, src_height;
  int dst_width, dst_height;
  FrameColour colour;  // of the YUV side (either, when both are YUV and equal)
  bool chroma_filter;  // YUV to RGB interpolates chroma
  int rotation;        // 0, 90, 180, 270
  bool mirror;
  FrameAlpha alpha;
};

enum class StageKind { kCopy, kConvert, kScale, kMirror, kRotate, kAlpha };

// One stage: `from` at from_width x from_height to `to` at to_width x to_height.
struct Stage {
  StageKind kind;
  FrameLayout from;
  FrameLayout to;
  int from_width, from_height;
  int to_width, to_height;
  const Step* step;  // kConvert
  bool filtered;     // kConvert: the step's filtered converter
};

// The cheapest chain of steps from one layout to another whose every step takes `colour`
// (and, for YUV to RGB with `chroma_filter`, has a filtered converter), never through YUV
// between two RGB layouts nor through RGB between two YUV layouts. Empty when from is to.
// False when there is none.
bool FindRoute(FrameLayout from, FrameLayout to, FrameColour colour, bool chroma_filter,
               std::vector<const Step*>* route);

// The stages for `request`, or the FrameError why there are none (kFrameErrorUnsupported).
// The request's layouts, sizes, colour and options are already checked.
int PlanChain(const ChainRequest& request, std::vector<Stage>* stages);

// The layout a frame is scaled, mirrored and turned in.
FrameLayout WorkingLayout(FrameLayout layout, int rotation);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_CHAIN_H_
