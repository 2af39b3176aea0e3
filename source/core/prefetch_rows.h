// Internal: asking the memory system for source rows ahead of the kernels that read them.
// Drivers that skip rows (large reductions) or walk columns across rows (quarter turns) leave
// the hardware prefetchers nothing to follow: each new row is a cold stream, and the kernels
// wait on memory latency instead of bandwidth. A prefetch only hints; it never faults and
// changes no result, but callers still name only bytes of the image.
#ifndef TARVEX_SOURCE_CORE_PREFETCH_ROWS_H_
#define TARVEX_SOURCE_CORE_PREFETCH_ROWS_H_

#include <stddef.h>
#include <stdint.h>

namespace tarvex {
namespace detail {

constexpr ptrdiff_t kCacheLineBytes = 64;

// Every cache line of the `bytes` bytes from `row` (any alignment), for reading soon.
inline void PrefetchRow(const void* row, ptrdiff_t bytes) {
  if (bytes <= 0) return;
  const uintptr_t first = reinterpret_cast<uintptr_t>(row) & ~uintptr_t{kCacheLineBytes - 1};
  const uintptr_t last = reinterpret_cast<uintptr_t>(row) + static_cast<uintptr_t>(bytes - 1);
  for (uintptr_t line = first; line <= last; line += kCacheLineBytes) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(reinterpret_cast<const void*>(line), 0, 3);
#endif
  }
}

// The same for writing soon: the lines are fetched for ownership, so the stores that follow
// find them in the cache instead of each waiting on its own fetch.
inline void PrefetchRowForWrite(void* row, ptrdiff_t bytes) {
  if (bytes <= 0) return;
  const uintptr_t first = reinterpret_cast<uintptr_t>(row) & ~uintptr_t{kCacheLineBytes - 1};
  const uintptr_t last = reinterpret_cast<uintptr_t>(row) + static_cast<uintptr_t>(bytes - 1);
  for (uintptr_t line = first; line <= last; line += kCacheLineBytes) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(reinterpret_cast<void*>(line), 1, 3);
#endif
  }
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CORE_PREFETCH_ROWS_H_
