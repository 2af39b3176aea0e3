// Internal: the wrapper files' short name for a tail's row layout. Kept apart from
// core/row_tails.h because drivers see that header through the forms tables, and their own
// Plane (core/image.h) is a different thing.
#ifndef TARVEX_SOURCE_CORE_ROW_TAILS_PLANE_H_
#define TARVEX_SOURCE_CORE_ROW_TAILS_PLANE_H_

#include "core/row_tails.h"

namespace tarvex {
namespace detail {

template <int Bytes, int Pixels = 1>
using Plane = PixelRow<Bytes, Pixels>;

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CORE_ROW_TAILS_PLANE_H_
