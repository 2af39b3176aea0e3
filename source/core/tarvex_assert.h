// Internal: the library's one assertion. It guards per-call invariants (never per-pixel work),
// stays on in release builds, and stops the process with the condition's text.
#ifndef TARVEX_SOURCE_TARVEX_ASSERT_H_
#define TARVEX_SOURCE_TARVEX_ASSERT_H_

namespace tarvex {
namespace detail {
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);
}  // namespace detail
}  // namespace tarvex

#define TARVEX_ASSERT(condition) \
  ((condition) ? (void)0 : ::tarvex::detail::AssertFailed(#condition, __FILE__, __LINE__))

#endif  // TARVEX_SOURCE_TARVEX_ASSERT_H_
