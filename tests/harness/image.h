// The test image model: planes of samples with a stride and canary-filled padding; YUV images
// of any chroma shape (U and V planes, one interleaved plane, none; optional alpha) or of any
// frame layout, with a view as a Frame; source planes against a guard page; and frames of any
// layout at byte level, padded, packed or against guard pages. Tests build inputs and expected
// outputs with it.
#ifndef TARVEX_TESTS_HARNESS_IMAGE_H_
#define TARVEX_TESTS_HARNESS_IMAGE_H_

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "harness/guarded_buffer.h"
#include "tarvex/frame.h"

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
  // The samples of the image row after row, padding left out.
  std::vector<T> Samples() const {
    std::vector<T> out;
    for (int r = 0; r < rows; ++r) out.insert(out.end(), row(r), row(r) + width);
    return out;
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

// How a YUV image holds its chroma: U and V planes, one interleaved plane (U V or V U pairs,
// two samples a chroma pixel), or none (grey).
enum class ChromaPlanes { kSeparate, kInterleaved, kNone };

// Stride padding of a TestImage: kMixedPad gives each plane a different few samples, so
// mixed-up strides show; a count >= 0 gives every plane that many (0: rows end to end), alpha
// one more so luma's and alpha's strides still differ.
constexpr int kMixedPad = -1;

// A YUV image: luma `width` x `rows`, chroma subsampled by 2^sx x 2^sy (rounded up) in the
// planes `chroma` says, and an alpha plane the size of luma when asked for. Planes the image
// does not have are empty (width 0). Packed layouts (YUY2, ARGB, ...) hold their one plane in y.
template <typename T>
struct TestImage {
  TestImage() = default;
  TestImage(int width, int rows, int sx, int sy, ChromaPlanes chroma = ChromaPlanes::kSeparate,
            int pad = kMixedPad, bool alpha = false)
      : width(width), rows(rows) {
    const int cw = (width + (1 << sx) - 1) >> sx, ch = (rows + (1 << sy) - 1) >> sy;
    y = Padded(width, rows, pad, 3);
    if (chroma == ChromaPlanes::kSeparate) {
      u = Padded(cw, ch, pad, 5);
      v = Padded(cw, ch, pad, 1);
    } else if (chroma == ChromaPlanes::kInterleaved) {
      uv = Padded(2 * cw, ch, pad, 5);
    }
    if (alpha) a = Padded(width, rows, pad < 0 ? pad : pad + 1, 7);
  }
  // The planes of `layout` at width x rows, shaped as FrameSizes shapes them: one plane in y,
  // two in y and uv, three in y, u and v (samples of T: 16-bit layouts take uint16_t). Mixed
  // padding is 8, 10 and 12 bytes for planes 0, 1 and 2, so strides in bytes stay even.
  TestImage(tarvex::FrameLayout layout, int width, int rows, int pad = kMixedPad)
      : width(width), rows(rows) {
    tarvex::FrameSizeInfo info;
    if (tarvex::FrameSizes(layout, width, rows, 1, &info) != 0) abort();
    TestPlane<T>* planes[3][3] = {{&y}, {&y, &uv}, {&y, &u, &v}};
    const int sample = static_cast<int>(sizeof(T));
    for (int p = 0; p < info.planes; ++p) {
      *planes[info.planes - 1][p] =
          Padded(info.row_bytes[p] / sample, info.rows[p], pad, (8 + 2 * p) / sample);
    }
  }

  // Random samples below mask + 1 in every plane the image has, plane by plane in the order
  // y, u, v, uv, a (alpha below alpha_mask + 1).
  void Randomize(std::mt19937& rng, uint32_t mask = sizeof(T) == 1 ? 0xFF : 0xFFFF) {
    Randomize(rng, mask, mask);
  }
  void Randomize(std::mt19937& rng, uint32_t mask, uint32_t alpha_mask) {
    y.Randomize(rng, mask);
    u.Randomize(rng, mask);
    v.Randomize(rng, mask);
    uv.Randomize(rng, mask);
    a.Randomize(rng, alpha_mask);
  }

  // The image as a Frame of `layout` (planes in the layout's order, strides in bytes); the
  // frame points into this image.
  tarvex::Frame AsFrame(tarvex::FrameLayout layout,
                        tarvex::FrameColour colour = {tarvex::kFrameBt601, tarvex::kFrameLimited}) {
    tarvex::Frame f = {};
    f.layout = layout;
    f.colour = colour;
    f.width = width;
    f.height = rows;
    int p = 0;
    for (TestPlane<T>* plane : LayoutPlanes()) {
      f.plane[p] = reinterpret_cast<uint8_t*>(plane->row(0));
      f.stride[p++] = plane->stride * static_cast<int>(sizeof(T));
    }
    return f;
  }
  // The planes the image has, alpha aside, in the layout's order.
  std::vector<TestPlane<T>*> LayoutPlanes() {
    std::vector<TestPlane<T>*> out;
    for (TestPlane<T>* plane : {&y, &u, &v, &uv}) {
      if (plane->width > 0) out.push_back(plane);
    }
    return out;
  }
  std::vector<const TestPlane<T>*> LayoutPlanes() const {
    std::vector<const TestPlane<T>*> out;
    for (const TestPlane<T>* plane : {&y, &u, &v, &uv}) {
      if (plane->width > 0) out.push_back(plane);
    }
    return out;
  }

  int width = 0, rows = 0;  // of the image, in pixels
  TestPlane<T> y, u, v, uv, a;

 private:
  static TestPlane<T> Padded(int width, int rows, int pad, int mixed) {
    return TestPlane<T>(width, rows, width + (pad < 0 ? mixed : pad));
  }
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

// A source plane against a guard page, for suites that check a driver reads nothing outside its
// source: `width` x `rows` samples `stride` samples apart (the padding between rows is random
// too), stored so that its last byte (GuardSide::kAfter) or its first (kBefore) touches an
// inaccessible page.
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

// A frame of any layout at byte level: a TestImage of bytes in the layout's shapes (packed rows,
// or padded ones with a few canary bytes after each row), or (guarded) rows that end at an
// inaccessible page, sized by FrameSizes too.
enum class FrameMemory { kPacked, kPadded, kGuarded };

class TestFrame {
 public:
  // A frame of `layout` at width x height (a negative height: stored bottom-up) holding random
  // bytes from `seed`; padding and the spare row hold canaries.
  TestFrame(tarvex::FrameLayout layout, int width, int height, FrameMemory memory, uint32_t seed,
            tarvex::FrameColour colour = {tarvex::kFrameBt601, tarvex::kFrameLimited}) {
    if (tarvex::FrameSizes(layout, width, height, 1, &info_) != 0) abort();
    std::mt19937 rng(seed);
    if (memory != FrameMemory::kGuarded) {
      image_ = TestImage<uint8_t>(layout, width, height < 0 ? -height : height,
                                  memory == FrameMemory::kPadded ? kMixedPad : 0);
      image_.Randomize(rng);
      frame_ = image_.AsFrame(layout, colour);
      frame_.height = height;
      return;
    }
    frame_.layout = layout;
    frame_.colour = colour;
    frame_.width = width;
    frame_.height = height;
    for (int p = 0; p < info_.planes; ++p) {
      const int row = info_.row_bytes[p], rows = info_.rows[p];
      guarded_[p].reset(new GuardedRows(static_cast<size_t>(row), rows, GuardSide::kAfter));
      frame_.plane[p] = guarded_[p]->row(0);
      frame_.stride[p] = static_cast<int>(guarded_[p]->stride());
      for (int r = 0; r < rows; ++r) {
        uint8_t* bytes = guarded_[p]->row(r);
        for (int x = 0; x < row; ++x) bytes[x] = static_cast<uint8_t>(rng());
      }
    }
  }

  tarvex::Frame& frame() { return frame_; }
  const tarvex::FrameSizeInfo& info() const { return info_; }
  int planes() const { return info_.planes; }

  // The image bytes of plane p, row by row as stored (padding left out).
  std::vector<uint8_t> Bytes(int p) const {
    std::vector<uint8_t> out;
    for (int r = 0; r < info_.rows[p]; ++r) {
      const uint8_t* row = frame_.plane[p] + static_cast<ptrdiff_t>(r) * frame_.stride[p];
      out.insert(out.end(), row, row + info_.row_bytes[p]);
    }
    return out;
  }
  // Everything the frame owns, padding and spare row included (empty for guarded memory).
  std::vector<uint8_t> Memory() const {
    std::vector<uint8_t> out;
    for (const TestPlane<uint8_t>* plane : image_.LayoutPlanes()) {
      out.insert(out.end(), plane->data.begin(), plane->data.end());
    }
    return out;
  }
  std::vector<uint8_t> AllBytes() const {
    std::vector<uint8_t> out;
    for (int p = 0; p < info_.planes; ++p) {
      const std::vector<uint8_t> b = Bytes(p);
      out.insert(out.end(), b.begin(), b.end());
    }
    return out;
  }

  // The planes walked top-down: for a bottom-up frame, the last stored row first with a
  // negated stride, as an entry point given a negative height walks them.
  uint8_t* TopRow(int p) const {
    if (frame_.height >= 0) return frame_.plane[p];
    return frame_.plane[p] + static_cast<ptrdiff_t>(info_.rows[p] - 1) * frame_.stride[p];
  }
  int TopStride(int p) const { return frame_.height >= 0 ? frame_.stride[p] : -frame_.stride[p]; }

 private:
  tarvex::Frame frame_ = {};
  tarvex::FrameSizeInfo info_ = {};
  TestImage<uint8_t> image_;
  std::unique_ptr<GuardedRows> guarded_[4];
};

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_IMAGE_H_
