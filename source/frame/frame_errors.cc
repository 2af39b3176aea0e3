// The frame layer's refusal codes and their texts.
#include "frame/frame_errors.h"

#include "core/last_error.h"

namespace tarvex {
namespace detail {

// A refusal is reported twice: the frame code goes back as the return value, so a caller can
// refuse in one return statement, and a coarser reason is recorded through Refuse. Several codes
// share a reason, for instance a bad size and a frame that does not match its plan. FrameErrorText
// works from the returned code, which keeps that difference.
int RefuseFrame(FrameError code) {
  TarvexError reason = kTarvexErrorMode;
  switch (code) {
    case kFrameErrorNull:
    case kFrameErrorNullPlane: reason = kTarvexErrorNullPointer; break;
    case kFrameErrorStride: reason = kTarvexErrorStride; break;
    case kFrameErrorSize:
    case kFrameErrorScaleLimit:
    case kFrameErrorMismatch: reason = kTarvexErrorSize; break;
    case kFrameErrorColour: reason = kTarvexErrorMatrix; break;
    case kFrameErrorMemory:
    case kFrameErrorThreads: reason = kTarvexErrorMemory; break;
    // Codes such as kFrameErrorLayout, kFrameErrorOption and kFrameErrorStep have no nearer reason
    // and keep the kTarvexErrorMode set above.
    default: break;
  }
  Refuse(reason);
  return code;
}

}  // namespace detail

// Takes a plain int, so a value outside the enum still gets a text. The result is a string
// literal, never null and not to be freed.
extern "C" const char* FrameErrorText(int code) {
  switch (code) {
    case kFrameOk: return "no error";
    case kFrameErrorNull: return "null plan, frame or description";
    case kFrameErrorNullPlane: return "null plane";
    case kFrameErrorStride: return "stride too small or odd for 16-bit samples";
    case kFrameErrorSize: return "size zero, negative width, INT_MIN or beyond int";
    case kFrameErrorLayout: return "unknown layout, or a source-only layout as destination";
    case kFrameErrorColour: return "bad colour, or YUV sides of different colour";
    case kFrameErrorUnsupported: return "no conversion for this pair and options";
    case kFrameErrorScaleLimit: return "beyond the scalers' limits";
    case kFrameErrorOption: return "bad option";
    case kFrameErrorMemory: return "out of memory";
    case kFrameErrorMismatch: return "frame does not match the plan";
    case kFrameErrorThreads: return "threads could not start";
    case kFrameErrorStep: return "a conversion step refused";
    default: return "unknown frame error";
  }
}

}  // namespace tarvex
