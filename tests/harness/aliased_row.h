// A row of several GiB for a few MiB of memory: one block mapped again and again over a span of
// address space, between PROT_NONE guards. Every block of the row shows the same bytes, so it
// suits outputs that repeat one value; a write before or after the row faults.
#ifndef TARVEX_TESTS_HARNESS_ALIASED_ROW_H_
#define TARVEX_TESTS_HARNESS_ALIASED_ROW_H_

#include <stddef.h>
#include <stdint.h>

namespace tarvex_test {

class AliasedRow {
 public:
  // `bytes` bytes ending right at the guard after them; `block` a multiple of the page size.
  explicit AliasedRow(size_t bytes, size_t block = size_t{16} << 20);
  ~AliasedRow();
  AliasedRow(const AliasedRow&) = delete;
  AliasedRow& operator=(const AliasedRow&) = delete;

  // False when the system would not map it (a 32-bit address space, no memfd).
  bool ok() const { return data_ != nullptr; }
  uint8_t* data() const { return data_; }
  size_t size() const { return bytes_; }
  // The block every part of the row shows.
  uint8_t* block() const { return block_; }
  size_t block_bytes() const { return block_bytes_; }

 private:
  uint8_t* map_ = nullptr;
  size_t map_bytes_ = 0;
  uint8_t* data_ = nullptr;
  uint8_t* block_ = nullptr;
  size_t bytes_ = 0, block_bytes_ = 0;
  int fd_ = -1;
};

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_ALIASED_ROW_H_
