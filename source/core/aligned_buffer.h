// Internal: heap scratch memory aligned to 64 bytes, released when its owner leaves scope.
#ifndef TARVEX_SOURCE_ALIGNED_BUFFER_H_
#define TARVEX_SOURCE_ALIGNED_BUFFER_H_

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

namespace tarvex {
namespace detail {

class AlignedBuffer {
 public:
  explicit AlignedBuffer(size_t bytes) : block_(malloc(bytes + 63)) {}
  ~AlignedBuffer() { free(block_); }
  AlignedBuffer(const AlignedBuffer&) = delete;
  AlignedBuffer& operator=(const AlignedBuffer&) = delete;

  // False when the allocation failed: the caller returns without writing.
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

#endif  // TARVEX_SOURCE_ALIGNED_BUFFER_H_
