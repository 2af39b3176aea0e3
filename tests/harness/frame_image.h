// The test image model for frames of any layout: each plane its own buffer of rows with
// canary-filled padding and a spare canary row, or (guarded) rows that end at an inaccessible
// page. Sizes come from FrameSizes, so the model follows the library's plane shapes.
#ifndef TARVEX_TESTS_HARNESS_FRAME_IMAGE_H_
#define TARVEX_TESTS_HARNESS_FRAME_IMAGE_H_

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <memory>
#include <random>
#include <vector>

#include "harness/guarded_buffer.h"
#include "harness/image.h"
#include "tarvex/frame.h"

namespace tarvex_test {

enum class FrameMemory { kPacked, kPadded, kGuarded };

class TestFrame {
 public:
  // A frame of `layout` at width x height (a negative height: stored bottom-up) holding random
  // bytes from `seed`; padding and the spare row hold canaries.
  TestFrame(tarvex::FrameLayout layout, int width, int height, FrameMemory memory, uint32_t seed,
            tarvex::FrameColour colour = {tarvex::kFrameBt601, tarvex::kFrameLimited}) {
    frame_.layout = layout;
    frame_.colour = colour;
    frame_.width = width;
    frame_.height = height;
    if (tarvex::FrameSizes(layout, width, height, 1, &info_) != 0) abort();
    std::mt19937 rng(seed);
    for (int p = 0; p < info_.planes; ++p) {
      const int row = info_.row_bytes[p], rows = info_.rows[p];
      if (memory == FrameMemory::kGuarded) {
        guarded_[p].reset(new GuardedRows(static_cast<size_t>(row), rows, GuardSide::kAfter));
        frame_.plane[p] = guarded_[p]->row(0);
        frame_.stride[p] = static_cast<int>(guarded_[p]->stride());
      } else {
        const int stride = row + (memory == FrameMemory::kPadded ? 8 + 2 * p : 0);
        data_[p].assign(static_cast<size_t>(stride) * (rows + 1), Canary<uint8_t>());
        frame_.plane[p] = data_[p].data();
        frame_.stride[p] = stride;
      }
      for (int r = 0; r < rows; ++r) {
        uint8_t* bytes = frame_.plane[p] + static_cast<ptrdiff_t>(r) * frame_.stride[p];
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
    for (int p = 0; p < info_.planes; ++p) out.insert(out.end(), data_[p].begin(), data_[p].end());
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
  std::vector<uint8_t> data_[4];
  std::unique_ptr<GuardedRows> guarded_[4];
};

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_FRAME_IMAGE_H_
