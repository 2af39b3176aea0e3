// The test image model: planes of samples with a stride and canary-filled padding, and
// three-plane images with subsampled chroma. Tests build inputs and expected outputs with it.
#ifndef TARVEX_TESTS_HARNESS_IMAGE_H_
#define TARVEX_TESTS_HARNESS_IMAGE_H_

#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tarvex_test {

// A value no correct output is expected to hold by chance in a whole row.
template <typename T>
constexpr T Canary() {
  return static_cast<T>(sizeof(T) == 1 ? 0xA5 : 0xA5A5);
}

// `rows` rows of `width` samples (a sample is a byte, a 16-bit value, or one channel byte of a
// packed pixel: an ARGB row of w pixels is a plane of width 4w), `stride` samples apart, with
// one spare row of canaries below the last so an over-write past the image shows.
template <typename T>
struct TestPlane {
  TestPlane() = default;
  TestPlane(int width, int rows, int stride = 0)
      : width(width),
        rows(rows),
        stride(stride > 0 ? stride : width),
        data(static_cast<size_t>(this->stride) * (rows + 1), Canary<T>()) {}

  T* row(int r) { return data.data() + static_cast<ptrdiff_t>(r) * stride; }
  const T* row(int r) const { return data.data() + static_cast<ptrdiff_t>(r) * stride; }
  T& at(int x, int r) { return row(r)[x]; }
  T at(int x, int r) const { return row(r)[x]; }

  // Random samples below mask + 1 in the image (padding keeps its canaries).
  void Randomize(std::mt19937& rng, uint32_t mask = sizeof(T) == 1 ? 0xFF : 0xFFFF) {
    for (int r = 0; r < rows; ++r) {
      for (int x = 0; x < width; ++x) at(x, r) = static_cast<T>(rng() & mask);
    }
  }
  void Fill(T value) {
    for (int r = 0; r < rows; ++r) std::fill(row(r), row(r) + width, value);
  }
  // A plane of the same shape holding `value(x, r)` in the image and canaries elsewhere: the
  // expected destination of an operation.
  template <typename F>
  TestPlane Expected(F value) const {
    TestPlane out(width, rows, stride);
    for (int r = 0; r < rows; ++r) {
      for (int x = 0; x < width; ++x) out.at(x, r) = static_cast<T>(value(x, r));
    }
    return out;
  }
  bool operator==(const TestPlane& o) const {
    return width == o.width && rows == o.rows && stride == o.stride && data == o.data;
  }

  int width = 0, rows = 0, stride = 0;
  std::vector<T> data;
};

// A planar image: luma `width` x `rows`, chroma subsampled by 2^sx x 2^sy (rounded up), each
// plane with a little stride padding of its own so mixed-up strides show.
template <typename T>
struct TestImage {
  TestImage(int width, int rows, int sx, int sy)
      : y(width, rows, width + 3),
        u((width + (1 << sx) - 1) >> sx, (rows + (1 << sy) - 1) >> sy,
          ((width + (1 << sx) - 1) >> sx) + 5),
        v((width + (1 << sx) - 1) >> sx, (rows + (1 << sy) - 1) >> sy,
          ((width + (1 << sx) - 1) >> sx) + 1) {}
  void Randomize(std::mt19937& rng, uint32_t mask = sizeof(T) == 1 ? 0xFF : 0xFFFF) {
    y.Randomize(rng, mask);
    u.Randomize(rng, mask);
    v.Randomize(rng, mask);
  }
  TestPlane<T> y, u, v;
};


// A destination-style plane on a TestPlane: `width` x `rows` samples with `pad` canary samples
// after each row and a canary row above and below, so a write past any edge of the image shows.
// With `flipped` the rows are stored bottom-up and the plane is passed by its logical first row
// and a negative stride.
template <typename T>
class FramedPlane {
 public:
  FramedPlane(int width, int rows, int pad = 5, bool flipped = false)
      : rows_(rows), flipped_(flipped), plane_(width + pad, rows + 2) {
    plane_.width = width;
  }

  T* base() { return &at(0, 0); }
  const T* base() const { return &at(0, 0); }
  int stride() const { return flipped_ ? -plane_.stride : plane_.stride; }
  // The row stored first and the stride from it to the next stored row.
  T* stored_top() { return plane_.row(1); }
  int stored_stride() const { return plane_.stride; }
  int width() const { return plane_.width; }
  int rows() const { return rows_; }
  T& at(int x, int y) { return plane_.at(x, Stored(y)); }
  T at(int x, int y) const { return plane_.at(x, Stored(y)); }

  // Every sample outside the image still holds the canary.
  bool OnlyImageWritten() const {
    for (int r = 0; r <= plane_.rows; ++r) {
      for (int x = 0; x < plane_.stride; ++x) {
        const bool in_image = r >= 1 && r <= rows_ && x < plane_.width;
        if (!in_image && plane_.row(r)[x] != Canary<T>()) return false;
      }
    }
    return true;
  }
  bool AllCanary() const {
    return std::all_of(plane_.data.begin(), plane_.data.end(),
                       [](T v) { return v == Canary<T>(); });
  }
  void FillCanary() { std::fill(plane_.data.begin(), plane_.data.end(), Canary<T>()); }

 private:
  int Stored(int y) const { return flipped_ ? rows_ - y : y + 1; }
  int rows_;
  bool flipped_;
  TestPlane<T> plane_;
};

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_IMAGE_H_
