// The version the library was built as.
#include "tarvex/version.h"

namespace tarvex {
extern "C" {

int TarvexVersion(void) { return TARVEX_VERSION; }

const char* TarvexVersionString(void) { return TARVEX_VERSION_STRING; }

}  // extern "C"
}  // namespace tarvex
