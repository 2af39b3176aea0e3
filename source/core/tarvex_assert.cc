/*
 * The failing end of TARVEX_ASSERT: prints one line to stderr, then aborts without returning.
 */
#include "core/tarvex_assert.h"

#include <stdio.h>
#include <stdlib.h>

namespace tarvex {
namespace detail {

void AssertFailed(const char* condition, const char* file, int line) {
  fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
  abort();
}

}  // namespace detail
}  // namespace tarvex
