/*
 * Maps one memfd block repeatedly into a PROT_NONE reservation that keeps an inaccessible page at
 * each end. data_ is set only once every mapping has succeeded, so ok() stays false after an early
 * return, while the destructor still releases what was obtained.
 */
#include "harness/aliased_row.h"

#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <sys/mman.h>
#include <unistd.h>

#include "harness/guarded_buffer.h"

namespace tarvex_test {

AliasedRow::AliasedRow(size_t bytes, size_t block) : bytes_(bytes), block_bytes_(block) {
  const size_t page = PageSize();
  const size_t blocks = (bytes + block - 1) / block;
  if (sizeof(void*) < 8 || blocks == 0) return;
  fd_ = memfd_create("tarvex-aliased-row", 0);
  if (fd_ < 0) return;
  if (ftruncate(fd_, static_cast<off_t>(block)) != 0) return;
  map_bytes_ = page + blocks * block + page;
  void* p = mmap(nullptr, map_bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                 -1, 0);
  if (p == MAP_FAILED) {
    map_bytes_ = 0;
    return;
  }
  map_ = static_cast<uint8_t*>(p);
  for (size_t k = 0; k < blocks; ++k) {
    if (mmap(map_ + page + k * block, block, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, fd_,
             0) == MAP_FAILED) {
      return;
    }
  }
  block_ = map_ + page;
  // The row is right-aligned: with 16 MiB blocks, 20 MiB takes two blocks and starts 12 MiB in.
  data_ = map_ + page + blocks * block - bytes;
}

AliasedRow::~AliasedRow() {
  if (map_) munmap(map_, map_bytes_);
  if (fd_ >= 0) close(fd_);
}

}  // namespace tarvex_test
