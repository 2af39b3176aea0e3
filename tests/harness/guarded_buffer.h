// Test memory that faults on any access outside it: a PROT_NONE page right after the last byte
// (or right before the first), so a kernel that reads past its row crashes the test.
#ifndef TARVEX_TESTS_HARNESS_GUARDED_BUFFER_H_
#define TARVEX_TESTS_HARNESS_GUARDED_BUFFER_H_

#include <stddef.h>
#include <stdint.h>

namespace tarvex_test {

enum class GuardSide { kAfter, kBefore };

// `rows` rows of `row_bytes` each, `stride` bytes apart (a multiple of the page size, so every
// row can end exactly at a guard page). With kAfter each row ends at a guard page; with kBefore
// each row starts right after one.
class GuardedRows {
 public:
  GuardedRows(size_t row_bytes, int rows, GuardSide side);
  ~GuardedRows();
  GuardedRows(const GuardedRows&) = delete;
  GuardedRows& operator=(const GuardedRows&) = delete;

  uint8_t* row(int i) { return first_ + static_cast<ptrdiff_t>(i) * stride_; }
  const uint8_t* row(int i) const { return first_ + static_cast<ptrdiff_t>(i) * stride_; }
  ptrdiff_t stride() const { return stride_; }
  size_t row_bytes() const { return row_bytes_; }
  int rows() const { return rows_; }

 private:
  uint8_t* map_ = nullptr;
  size_t map_bytes_ = 0;
  uint8_t* first_ = nullptr;
  ptrdiff_t stride_ = 0;
  size_t row_bytes_ = 0;
  int rows_ = 0;
};

size_t PageSize();

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_GUARDED_BUFFER_H_
