// The kernel-conformance harness. Each x86 kernel or wrapper is listed with its reference form:
// the harness runs both on the same rows for every width from 1 to 3 x step (whole steps only
// for full kernels) and a few large widths, with random and pathological inputs placed against
// guard pages (after the last byte, then before the first), and checks that the outputs agree
// within the stated tolerance and that no byte around an output changed.
//
// The random seed is printed; set TARVEX_SEED to replay a run. With TARVEX_BENCH=1 each case
// that passed is also timed against its reference on the same rows at a few widths, and the
// nanoseconds per pixel of both are printed ("bench <form> width <w>: ...").
#ifndef TARVEX_TESTS_HARNESS_CONFORMANCE_H_
#define TARVEX_TESTS_HARNESS_CONFORMANCE_H_

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvex_test {

// Bytes a row needs for a kernel width.
using RowBytes = std::function<size_t(int width)>;

// Common row sizes.
RowBytes PerPixel(int bytes);         // bytes x width
RowBytes PerPixelPair(int bytes);     // bytes x ceil(width / 2): halved chroma, 4:2:2 groups
RowBytes Scaled(int num, int den);    // ceil(width x num / den)

struct RowSpec {
  RowBytes bytes;
  int rows = 1;               // 2 for kernels that read or write a row pair through a stride
  int sample_bytes = 1;       // 2 for 16-bit samples (masking and tolerance work per sample)
  uint32_t sample_mask = 0xFFFF;  // inputs: bits a sample may have (0x0FFF for 12-bit data)
};

// A row of 16-bit samples, `per_pixel` of them a pixel, any 16-bit value.
RowSpec Samples16(int per_pixel = 1);

// The harness's byte rows seen as the 16-bit samples a kernel takes.
inline const uint16_t* As16(const uint8_t* p) { return reinterpret_cast<const uint16_t*>(p); }
inline uint16_t* As16(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

// What one kernel call sees. Strides are in bytes.
struct Rows {
  std::vector<const uint8_t*> in;
  std::vector<ptrdiff_t> in_stride;
  std::vector<uint8_t*> out;
  std::vector<ptrdiff_t> out_stride;
  uint32_t param = 0;  // random, the same for the kernel and its reference (fractions, values)
};

using KernelCall = std::function<void(const Rows& rows, int width)>;

struct KernelCase {
  std::string name;
  int flag = 0;            // required processor flag; the case is skipped without it
  int also_flag = 0;       // a second required flag (0: none)
  int step = 1;            // pixels per kernel step (wrappers: the step of the kernel they wrap)
  bool any_width = true;   // false for full kernels: only whole steps are tried
  std::vector<RowSpec> inputs;
  std::vector<RowSpec> outputs;
  KernelCall kernel;
  KernelCall reference;
  int tolerance = 0;       // largest allowed difference per output sample
  std::vector<int> widths; // replaces the default widths when not empty
  bool outputs_are_read = false;  // outputs start with random bytes that the kernel may keep
};

// Runs one case; reports failures through GoogleTest (non-fatal, first failure only).
void RunConformance(const KernelCase& c);

// The widths the harness tries for a case.
std::vector<int> ConformanceWidths(const KernelCase& c);

// The seed in use (TARVEX_SEED or a fresh one, printed once).
uint32_t ConformanceSeed();

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_CONFORMANCE_H_
