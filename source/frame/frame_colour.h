// Internal: the YUV to RGB records of a frame colour, chosen in one place.
#ifndef TARVEX_SOURCE_FRAME_FRAME_COLOUR_H_
#define TARVEX_SOURCE_FRAME_FRAME_COLOUR_H_

#include "tarvex/frame.h"
#include "tarvex/to_rgb.h"

namespace tarvex {
namespace detail {

struct ColourRecords {
  const YuvMatrixConstants* yuv;  // U, V to ARGB
  const YuvMatrixConstants* yvu;  // its twin: V, U read as U, V give ABGR
};

bool IsColour(FrameColour colour);
ColourRecords RecordsOf(FrameColour colour);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_COLOUR_H_
