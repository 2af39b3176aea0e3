/*
 * One inaccessible mapping is reserved for all rows, then only each row's own pages are opened, so
 * whatever stays closed forms the guards.
 */
#include "harness/guarded_buffer.h"

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace tarvex_test {

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// Layout: [guard][row 0 pages][guard][row 1 pages][guard]...; a row sits at the end (kAfter) or
// the start (kBefore) of its pages.
GuardedRows::GuardedRows(size_t row_bytes, int rows, GuardSide side)
    : row_bytes_(row_bytes), rows_(rows) {
  const size_t page = PageSize();
  // An empty row still takes one page. With 4096-byte pages, a 100-byte row gives row_pages 1 and
  // stride_ 8192, and kAfter starts it 3996 bytes into its page.
  const size_t row_pages = row_bytes == 0 ? 1 : (row_bytes + page - 1) / page;
  stride_ = static_cast<ptrdiff_t>((row_pages + 1) * page);
  // The extra leading page guards row 0 under kBefore.
  map_bytes_ = page + static_cast<size_t>(rows) * static_cast<size_t>(stride_);
  void* p = mmap(nullptr, map_bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) {
    perror("mmap");
    abort();
  }
  map_ = static_cast<uint8_t*>(p);
  for (int i = 0; i < rows; ++i) {
    uint8_t* pages = map_ + page + static_cast<size_t>(i) * static_cast<size_t>(stride_);
    if (mprotect(pages, row_pages * page, PROT_READ | PROT_WRITE) != 0) {
      perror("mprotect");
      abort();
    }
  }
  const size_t offset = side == GuardSide::kAfter ? row_pages * page - row_bytes : 0;
  first_ = map_ + page + offset;
}

GuardedRows::~GuardedRows() { munmap(map_, map_bytes_); }

}  // namespace tarvex_test
