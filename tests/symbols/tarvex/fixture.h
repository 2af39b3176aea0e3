/* Declarations the exported-symbol reader must find (and the ones it must not). */
#ifndef TARVEX_FIXTURE_H_
#define TARVEX_FIXTURE_H_

#include "tarvex/export.h"

TARVEX_BEGIN_DECLS

enum { kFixtureValue = 1 };

TARVEX_API int FixtureOneLine(int a);
TARVEX_API void
FixtureSpanning(const unsigned char* src,
                int width);
extern TARVEX_API const unsigned int fixture_table[256];
extern TARVEX_API int fixture_word;
typedef void (*FixtureFn)(int value);
TARVEX_API FixtureFn FixtureReturnsTypedef(void);
TARVEX_API void (*FixtureReturnsPointer(int which))(int value);
extern TARVEX_API void (*fixture_hook)(int value);
/* TARVEX_API void FixtureInComment(void); */
void FixtureNotExported(void);
#if TARVEX_HAS_X86
TARVEX_API void FixtureX86Only(void);
#else
TARVEX_API void FixtureElsewhere(void);
#endif
TARVEX_API int FixtureOneLine(int a); /* declared again: listed once */
TARVEX_API void FixtureAfterCondition(
    int a, int b);

TARVEX_END_DECLS

#endif /* TARVEX_FIXTURE_H_ */
