/*
 * Runs a driver under each processor-flag mask in turn and requires the outputs to match those of
 * the first mask. For each width, signed height and stride choice, RunDriverSweep calls RunOne,
 * which hands the driver a fresh SweepFrame and collects its output planes and any stray write.
 * Input bytes are drawn from the frame's generator as planes are requested, so the comparison
 * holds only if a driver asks for the same planes in the same order under every mask. The flag
 * mask is shared state and is put back after each group of runs.
 */
#include "harness/driver_sweep.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "harness/conformance.h"
#include "harness/flag_masks.h"
#include "harness/guarded_buffer.h"
#include "tarvex/cpu_features.h"

namespace tarvex_test {

namespace {
constexpr uint8_t kCanary = 0xA5;
constexpr int kPadUnits = 3;  // odd, so padded rows start at every alignment
}  // namespace

// The last row carries no padding, so the plane ends right at the guard: 3 rows of 10 bytes at
// stride 13 take 2 x 13 + 10 = 36 bytes.
struct SweepFrame::Plane {
  Plane(size_t row_bytes, int rows, ptrdiff_t stride)
      : row_bytes(row_bytes),
        rows(rows),
        stride(stride),
        bytes(rows > 0 ? static_cast<size_t>(rows - 1) * stride + row_bytes : 0),
        memory(std::max<size_t>(bytes, 1), 1, GuardSide::kAfter) {
    // An empty plane still allocates one byte, and `data` is moved past it onto the guard, so
    // touching the plane faults.
    data = memory.row(0) + (std::max<size_t>(bytes, 1) - bytes);
  }
  size_t row_bytes;
  int rows;
  ptrdiff_t stride;
  // Must stay declared before `memory`, whose size is computed from it during construction.
  size_t bytes;
  GuardedRows memory;
  uint8_t* data;
  std::vector<uint8_t> original;  // inputs: the bytes given, to check they stay
};

SweepFrame::SweepFrame(uint32_t seed, bool padded) : rng_(seed), padded_(padded) {}
// Defined here because destroying the owned planes needs the complete Plane type.
SweepFrame::~SweepFrame() = default;

SweepFrame::Plane* SweepFrame::Add(int64_t row_units, int rows, int unit_bytes, bool output) {
  // Padding is counted in units: 10 units of 2 bytes make a 20-byte row and, when padded, a
  // 26-byte stride.
  const int64_t stride_units = row_units + (padded_ ? kPadUnits : 0);
  EXPECT_LE(stride_units, INT32_MAX) << "sweep planes are small";
  auto plane = std::make_unique<Plane>(static_cast<size_t>(row_units) * unit_bytes, rows,
                                       static_cast<ptrdiff_t>(stride_units) * unit_bytes);
  Plane* p = plane.get();
  if (output) {
    // Fills rows and padding alike, so output bytes a driver skips hold the same value under every
    // mask.
    memset(p->data, kCanary, p->bytes);
    outputs_.push_back(std::move(plane));
  } else {
    for (size_t i = 0; i < p->bytes; ++i) p->data[i] = static_cast<uint8_t>(rng_());
    // Keeps the low `input_bits_` bits of each 2-byte unit; with 10 bits the mask is 0x3FF.
    if (unit_bytes == 2 && input_bits_ < 16) {
      for (size_t i = 0; i + 1 < p->bytes; i += 2) {
        uint16_t v;
        memcpy(&v, p->data + i, 2);
        v = static_cast<uint16_t>(v & ((1u << input_bits_) - 1));
        memcpy(p->data + i, &v, 2);
      }
    }
    p->original.assign(p->data, p->data + p->bytes);
    inputs_.push_back(std::move(plane));
  }
  return p;
}

// The returned pointer belongs to the frame and ends with it; `stride` comes back in units, not
// bytes.
const uint8_t* SweepFrame::Input(int64_t row_units, int rows, int* stride, int unit_bytes) {
  Plane* p = Add(row_units, rows, unit_bytes, false);
  *stride = static_cast<int>(p->stride / unit_bytes);
  return p->data;
}

uint8_t* SweepFrame::Output(int64_t row_units, int rows, int* stride, int unit_bytes) {
  Plane* p = Add(row_units, rows, unit_bytes, true);
  *stride = static_cast<int>(p->stride / unit_bytes);
  return p->data;
}

namespace {

struct Outcome {
  std::vector<std::vector<uint8_t>> planes;
  std::string fault;  // padding or input changed
};

Outcome RunOne(const DriverCase& c, uint32_t seed, bool padded, int width, int height) {
  SweepFrame frame(seed, padded);
  c.run(frame, width, height);
  Outcome out;
  for (size_t i = 0; i < frame.inputs().size(); ++i) {
    const auto& p = frame.inputs()[i];
    if (memcmp(p->data, p->original.data(), p->bytes) != 0) {
      out.fault = "input plane " + std::to_string(i) + " changed";
    }
  }
  for (const auto& p : frame.outputs()) {
    // Copied, since the frame and its planes are gone once this function returns; the padding
    // between rows is included.
    out.planes.emplace_back(p->data, p->data + p->bytes);
    // Stops before the last row, which has no padding. An input fault already found suppresses
    // this check.
    for (int r = 0; r + 1 < p->rows && out.fault.empty(); ++r) {
      for (ptrdiff_t i = static_cast<ptrdiff_t>(p->row_bytes); i < p->stride; ++i) {
        if (p->data[r * p->stride + i] != kCanary) {
          out.fault = "stride padding written after output row " + std::to_string(r) + " of plane " +
                      std::to_string(out.planes.size() - 1);
          break;
        }
      }
    }
  }
  return out;
}

std::string Where(const DriverCase& c, int width, int height, bool padded, int mask) {
  return c.name + " at " + std::to_string(width) + "x" + std::to_string(height) +
         (padded ? " (padded strides)" : " (contiguous)") + " under mask 0x" +
         [&] {
           char buf[16];
           snprintf(buf, sizeof(buf), "%x", static_cast<unsigned>(mask));
           return std::string(buf);
         }() +
         ", seed " + std::to_string(ConformanceSeed());
}

// False (and one failure reported) when `got` differs from `want` beyond the tolerance.
bool Compare(const Outcome& want, const Outcome& got, int tolerance, const std::string& where) {
  if (!got.fault.empty()) {
    ADD_FAILURE() << where << ": " << got.fault;
    return false;
  }
  // Indexes both outcomes alike, so `got` needs at least as many planes as `want`, of at least the
  // same sizes.
  for (size_t p = 0; p < want.planes.size(); ++p) {
    const auto& a = want.planes[p];
    const auto& b = got.planes[p];
    for (size_t i = 0; i < a.size(); ++i) {
      if (abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tolerance) {
        ADD_FAILURE() << where << ": output plane " << p << " byte " << i << " is "
                      << static_cast<int>(b[i]) << ", the reference gives " << static_cast<int>(a[i]);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// A step of 16 adds 15 to 17, 31 to 33 and 47 to 49, around the points where whole steps end. The
// set sorts the widths and drops repeats, and a width of 0, as from step 1, is left out.
std::vector<int> SweepWidths(const DriverCase& c) {
  std::set<int> widths = {1, 2, 3};
  for (int step : c.steps) {
    for (int k = 1; k <= 3; ++k) {
      for (int d = -1; d <= 1; ++d) {
        if (k * step + d > 0) widths.insert(k * step + d);
      }
    }
  }
  widths.insert(c.extra_widths.begin(), c.extra_widths.end());
  return std::vector<int>(widths.begin(), widths.end());
}

void RunDriverSweep(const DriverCase& c) {
  const std::vector<int> heights = c.heights.empty() ? std::vector<int>{1, 2, 3, 17} : c.heights;
  const uint32_t base = ConformanceSeed() ^ static_cast<uint32_t>(std::hash<std::string>()(c.name));
  for (int width : SweepWidths(c)) {
    for (int rows : heights) {
      for (int height : {rows, -rows}) {
        for (bool padded : {false, true}) {
          // The seed leaves the mask out, so all masks see the same input for one size and
          // padding.
          const uint32_t seed = base ^ static_cast<uint32_t>(width * 7919 + height * 104729 + padded);
          tarvex::MaskCpuFlags(kFlagMasks[0]);
          const Outcome want = RunOne(c, seed, padded, width, height);
          bool ok = want.fault.empty();
          if (!ok) ADD_FAILURE() << Where(c, width, height, padded, kFlagMasks[0]) << ": " << want.fault;
          // If the first run already shows a fault, no other mask is tried.
          for (size_t m = 1; ok && m < kFlagMasks.size(); ++m) {
            tarvex::MaskCpuFlags(kFlagMasks[m]);
            const Outcome got = RunOne(c, seed, padded, width, height);
            ok = Compare(want, got, c.tolerance, Where(c, width, height, padded, kFlagMasks[m]));
          }
          // Restores all flags before the possible return, so a failing case does not leave its
          // mask to later tests.
          tarvex::MaskCpuFlags(-1);
          if (!ok) return;
        }
      }
    }
  }
}

}  // namespace tarvex_test
