// Internal: per-call heap scratch, its address rounded up to a multiple of 64, released when it
// goes out of scope.
#ifndef TARVEX_SOURCE_ALIGNED_SCRATCH_H_
#define TARVEX_SOURCE_ALIGNED_SCRATCH_H_

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

namespace tarvex {
namespace detail {

class AlignedScratch {
 public:
  explicit AlignedScratch(size_t bytes) : block_(malloc(bytes + 63)) {}
  ~AlignedScratch() { free(block_); }
  AlignedScratch(const AlignedScratch&) = delete;
  AlignedScratch& operator=(const AlignedScratch&) = delete;
  bool ok() const { return block_ != nullptr; }
  template <typename T>
  T* get() const {
    return reinterpret_cast<T*>((reinterpret_cast<uintptr_t>(block_) + 63) & ~uintptr_t{63});
  }

 private:
  void* block_;
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_ALIGNED_SCRATCH_H_
