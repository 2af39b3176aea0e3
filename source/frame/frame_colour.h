// Internal: the colour records of a frame colour (YUV to RGB and RGB to YUV), chosen in one
// place: the standards' factors for limited range, the full-range tables for full range.
#ifndef TARVEX_SOURCE_FRAME_FRAME_COLOUR_H_
#define TARVEX_SOURCE_FRAME_FRAME_COLOUR_H_

#include "tarvex/frame.h"
#include "tarvex/to_rgb.h"
#include "tarvex/to_yuv.h"

namespace tarvex {
namespace detail {

struct ColourRecords {
  const YuvMatrixConstants* yuv;  // U, V to ARGB
  const YuvMatrixConstants* yvu;  // its twin: V, U read as U, V give ABGR
  const RgbToYuvConstants* rgb;   // RGB to YUV
};

bool IsColour(FrameColour colour);
ColourRecords RecordsOf(FrameColour colour);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_COLOUR_H_
