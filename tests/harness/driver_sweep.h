// Driver sweeps: an entry point that chooses kernels runs on guarded planes at widths around each
// of its kernels' steps (k * step - 1, k * step, k * step + 1), several heights, padded and
// contiguous strides (so contiguous rows merge), positive and negative heights, under every flag
// mask of harness/flag_masks.h, and must give the reference-only mask's bytes (or stay within the
// case's tolerance) without touching a byte outside its planes.
//
// A case allocates its planes from the SweepFrame it is handed:
//
//   DriverCase{"CopyPlane", StepsOf(kCopyRowForms),
//              [](SweepFrame& f, int width, int height) {
//                int src_stride, dst_stride;
//                const uint8_t* src = f.Input(width, RowCount(height), &src_stride);
//                uint8_t* dst = f.Output(width, RowCount(height), &dst_stride);
//                CopyPlane(src, src_stride, dst, dst_stride, width, height);
//              }};
//
// Every plane ends at a guard page, so an over-read or over-write past the last row faults; the
// stride padding of padded frames must keep its canary bytes. The seed of harness/conformance.h
// (TARVEX_SEED) replays the inputs.
#ifndef TARVEX_TESTS_HARNESS_DRIVER_SWEEP_H_
#define TARVEX_TESTS_HARNESS_DRIVER_SWEEP_H_

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/row_dispatch.h"

namespace tarvex_test {

class GuardedRows;

// The planes of one call. Inputs hold the same bytes under every mask; outputs start filled with
// a canary.
class SweepFrame {
 public:
  SweepFrame(uint32_t seed, bool padded);
  ~SweepFrame();
  SweepFrame(const SweepFrame&) = delete;
  SweepFrame& operator=(const SweepFrame&) = delete;

  // `rows` rows of `row_units` units of `unit_bytes` each (a unit is a byte, a 16-bit sample or a
  // 4-byte pixel, whatever the entry point's stride counts); the stride, in units, is written to
  // `stride`. Padded frames leave a few units between rows.
  const uint8_t* Input(int64_t row_units, int rows, int* stride, int unit_bytes = 1);
  uint8_t* Output(int64_t row_units, int rows, int* stride, int unit_bytes = 1);
  template <typename T>
  const T* Input(int64_t row_units, int rows, int* stride) {
    return reinterpret_cast<const T*>(Input(row_units, rows, stride, sizeof(T)));
  }
  template <typename T>
  T* Output(int64_t row_units, int rows, int* stride) {
    return reinterpret_cast<T*>(Output(row_units, rows, stride, sizeof(T)));
  }
  // Inputs from here on have every sample below 2^bits (16-bit planes of `bits` significant bits).
  void LimitInputBits(int bits) { input_bits_ = bits; }

  struct Plane;
  const std::vector<std::unique_ptr<Plane>>& inputs() const { return inputs_; }
  const std::vector<std::unique_ptr<Plane>>& outputs() const { return outputs_; }

 private:
  Plane* Add(int64_t row_units, int rows, int unit_bytes, bool output);
  std::mt19937 rng_;
  bool padded_;
  int input_bits_ = 16;
  std::vector<std::unique_ptr<Plane>> inputs_;
  std::vector<std::unique_ptr<Plane>> outputs_;
};

struct DriverCase {
  using Run = std::function<void(SweepFrame& frame, int width, int height)>;
  DriverCase(std::string name, std::vector<int> steps, Run run)
      : name(std::move(name)), steps(std::move(steps)), run(std::move(run)) {}

  std::string name;
  std::vector<int> steps;  // the steps of the kernels the entry point may choose
  // Calls the entry point at `width` x `height` (a negative height flips, as the entry point
  // defines) on planes taken from the frame.
  Run run;
  int tolerance = 0;         // largest allowed difference per output byte against the reference
  std::vector<int> heights;  // replaces the default heights (1, 2, 3, 17) when not empty
  std::vector<int> extra_widths;  // tried as well (odd sizes the entry point cares about)
};

// Runs one case; reports failures through GoogleTest (non-fatal, first failure only).
void RunDriverSweep(const DriverCase& c);

// The widths a case is swept at.
std::vector<int> SweepWidths(const DriverCase& c);

// The steps of a table's x86 forms (step-0 forms contribute nothing), for DriverCase::steps.
template <typename Fn, size_t N>
std::vector<int> StepsOf(const tarvex::detail::RowForm<Fn> (&forms)[N]) {
  std::vector<int> steps;
  for (size_t i = 1; i < N; ++i) {
    if (forms[i].step > 1) steps.push_back(forms[i].step);
  }
  return steps;
}
// Several tables' steps together.
inline std::vector<int> Steps(std::initializer_list<std::vector<int>> lists) {
  std::vector<int> all;
  for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
  return all;
}

// |height|, the row count an entry point walks for a signed height.
inline int RowCount(int height) { return height < 0 ? -height : height; }
// ceil(n / 2): the chroma size of a dimension subsampled by two.
inline int Half(int n) { return (n + 1) / 2; }

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_DRIVER_SWEEP_H_
