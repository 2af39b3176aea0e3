// A source plane against a guard page, for suites that check a driver reads nothing outside its
// source: `width` x `rows` samples `stride` samples apart (the padding between rows is random
// too), stored so that its last byte (GuardSide::kAfter) or its first (kBefore) touches an
// inaccessible page.
#ifndef TARVEX_TESTS_HARNESS_GUARDED_PLANE_H_
#define TARVEX_TESTS_HARNESS_GUARDED_PLANE_H_

#include <stddef.h>
#include <stdint.h>

#include <random>

#include "harness/guarded_buffer.h"

namespace tarvex_test {

template <typename T>
class GuardedPlane {
 public:
  // Samples below 2^bits, drawn in storage order from `seed`.
  GuardedPlane(int width, int rows, int stride, GuardSide side, uint32_t seed,
               int bits = 8 * sizeof(T))
      : width_(width), rows_(rows), stride_(stride), memory_(Bytes(), 1, side) {
    top_ = reinterpret_cast<T*>(memory_.row(0));
    std::mt19937 rng(seed);
    const uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    for (size_t i = 0; i < Samples(); ++i) top_[i] = static_cast<T>(rng() & mask);
  }

  // The row stored first; stored rows are `stride()` samples apart.
  T* stored_top() { return top_; }
  const T* stored_top() const { return top_; }
  // The last stored row, for passing the plane bottom-up with a negative stride.
  const T* stored_bottom() const { return top_ + static_cast<ptrdiff_t>(rows_ - 1) * stride_; }
  int stride() const { return stride_; }
  int width() const { return width_; }
  int rows() const { return rows_; }
  T stored_at(int64_t row, int64_t col) const {
    return top_[static_cast<ptrdiff_t>(row) * stride_ + static_cast<ptrdiff_t>(col)];
  }
  void Fill(int value) {
    for (size_t i = 0; i < Samples(); ++i) top_[i] = static_cast<T>(value);
  }

 private:
  size_t Samples() const { return static_cast<size_t>(rows_ - 1) * stride_ + width_; }
  size_t Bytes() const { return Samples() * sizeof(T); }
  int width_, rows_, stride_;
  GuardedRows memory_;
  T* top_ = nullptr;
};

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_GUARDED_PLANE_H_
