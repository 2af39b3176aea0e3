/* Why the last refused call on this thread refused. Entry points keep returning 0 or -1; a
 * refusal also records its reason here, per thread. A successful call leaves the record as it
 * was (as errno does): clear it before a call whose reason you want to read. */
#ifndef TARVEX_ERRORS_H_
#define TARVEX_ERRORS_H_

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

typedef enum TarvexError {
  kTarvexOk = 0,
  kTarvexErrorNullPointer = 1, /* a required plane, table or matrix pointer is null */
  kTarvexErrorSize = 2,        /* width or height <= 0, INT_MIN, or beyond the operation's limit */
  kTarvexErrorStride = 3,      /* a stride the operation cannot use (among them INT_MIN on a
                                * plane of more than one row that a negative height walks
                                * bottom-up: it has no negation) */
  kTarvexErrorMode = 4,        /* a filter, rotation, depth, tile or other mode value */
  kTarvexErrorMatrix = 5,      /* a colour-matrix record the operation cannot use */
  kTarvexErrorMemory = 6,      /* scratch memory could not be allocated */
  kTarvexErrorValue = 7        /* another parameter out of its range: a fill value, an interval,
                                  a blur radius, a shade of 0 */
} TarvexError;

/* The reason recorded by the last refusal on the calling thread, kTarvexOk if none since the
 * thread started or since TarvexClearError. */
TARVEX_API int TarvexLastError(void);
TARVEX_API void TarvexClearError(void);
/* A short English text for a reason ("null pointer", ...); unknown codes have a text too. */
TARVEX_API const char* TarvexErrorText(int code);

TARVEX_END_DECLS

#endif /* TARVEX_ERRORS_H_ */
