// Internal: how an entry point records why it refuses. `return Refuse(kTarvexErrorSize);`
// stores the reason for the calling thread and gives the -1 the entry point returns.
#ifndef TARVEX_SOURCE_CORE_LAST_ERROR_H_
#define TARVEX_SOURCE_CORE_LAST_ERROR_H_

#include "tarvex/errors.h"

namespace tarvex {
namespace detail {

int Refuse(TarvexError reason);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CORE_LAST_ERROR_H_
