// Internal: how the frame layer refuses: the FrameError it returns, with the nearest reason
// recorded for TarvexLastError.
#ifndef TARVEX_SOURCE_FRAME_FRAME_ERRORS_H_
#define TARVEX_SOURCE_FRAME_FRAME_ERRORS_H_

#include "tarvex/frame.h"

namespace tarvex {
namespace detail {

int RefuseFrame(FrameError code);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_ERRORS_H_
