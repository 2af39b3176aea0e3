// The per-thread record of the last refusal.
#include "core/last_error.h"

namespace tarvex {
namespace {

// Each thread starts at kTarvexOk and needs no lock; a recorded reason stays until the same thread
// refuses again or clears it, so read it only after a call has failed.
thread_local int last_error = kTarvexOk;

}  // namespace

namespace detail {

int Refuse(TarvexError reason) {
  last_error = reason;
  return -1;
}

}  // namespace detail

extern "C" {

int TarvexLastError(void) { return last_error; }

void TarvexClearError(void) { last_error = kTarvexOk; }

// Takes a plain int, so values outside the enum reach the default text; the result is never null
// and is a string literal the caller must not free.
const char* TarvexErrorText(int code) {
  switch (code) {
    case kTarvexOk: return "no error";
    case kTarvexErrorNullPointer: return "null pointer";
    case kTarvexErrorSize: return "size out of range";
    case kTarvexErrorStride: return "stride out of range";
    case kTarvexErrorMode: return "mode out of range";
    case kTarvexErrorMatrix: return "unusable colour matrix";
    case kTarvexErrorMemory: return "out of memory";
    case kTarvexErrorValue: return "parameter value out of range";
    default: return "unknown error";
  }
}

}  // extern "C"
}  // namespace tarvex
