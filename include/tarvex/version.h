/* The library's version. The macros give the version of the headers a program was compiled
 * with, TarvexVersion() and TarvexVersionString() the version of the library it runs with; a
 * program can compare the two. The three numbers below are the only place the version is
 * written: the build reads them from here. */
#ifndef TARVEX_VERSION_H_
#define TARVEX_VERSION_H_

#include "tarvex/export.h"

#define TARVEX_VERSION_MAJOR 0
#define TARVEX_VERSION_MINOR 2
#define TARVEX_VERSION_PATCH 0

/* One comparable integer, MAJOR * 1000000 + MINOR * 1000 + PATCH (0.2.0 is 2000), for tests
 * such as #if TARVEX_VERSION >= 2000. */
#define TARVEX_VERSION \
  (TARVEX_VERSION_MAJOR * 1000000 + TARVEX_VERSION_MINOR * 1000 + TARVEX_VERSION_PATCH)

#define TARVEX_VERSION_TEXT_(x) #x
#define TARVEX_VERSION_TEXT(x) TARVEX_VERSION_TEXT_(x)
/* "MAJOR.MINOR.PATCH" */
#define TARVEX_VERSION_STRING                                                  \
  TARVEX_VERSION_TEXT(TARVEX_VERSION_MAJOR) "." TARVEX_VERSION_TEXT(TARVEX_VERSION_MINOR) "." \
      TARVEX_VERSION_TEXT(TARVEX_VERSION_PATCH)

TARVEX_BEGIN_DECLS

/* The library's TARVEX_VERSION and TARVEX_VERSION_STRING, as it was built. */
TARVEX_API int TarvexVersion(void);
TARVEX_API const char* TarvexVersionString(void);

TARVEX_END_DECLS

#endif /* TARVEX_VERSION_H_ */
