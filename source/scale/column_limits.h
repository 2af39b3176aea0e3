// Internal: the source width up to which column kernels with 16-bit positions serve, the limit
// their forms declare (their drivers pass the source width as the reach).
#ifndef TARVEX_SOURCE_SCALE_COLUMN_LIMITS_H_
#define TARVEX_SOURCE_SCALE_COLUMN_LIMITS_H_

namespace tarvex {
namespace detail {

constexpr int kMax16BitColumnSource = 32767;

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_COLUMN_LIMITS_H_
