/*
 * Checks a kernel against its reference by running both on identical rows and comparing the
 * results. RunConformance tests the processor flags, then sends each width, input pattern and
 * guard side through RunOnce and stops at the first failure. Inputs lie against guard pages, so an
 * overread faults, while outputs sit between canary margins that are inspected afterwards. One
 * random generator is threaded through the whole case, so the data of a run depends on the runs
 * before it, and a replay needs the same seed and the same order. A case that passes can then be
 * timed by BenchCase.
 */
#include "harness/conformance.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "harness/guarded_buffer.h"
#include "core/cpu_probe.h"

namespace tarvex_test {
namespace {

// Used both to lay out the output rows and as the distance MarginsIntact looks to each side of a
// row.
constexpr size_t kMargin = 64;
// Differs from 0x00, 0xFF, 0xAA and 0x55, so a fixed input pattern spilled into a margin shows up.
constexpr uint8_t kCanary = 0xA5;

// The alternation is between the bits of a byte: before masking, a row of either alternating
// pattern repeats one byte value.
enum class Pattern { kRandom, kZero, kMax, kAlternate, kAlternateInverse };
constexpr Pattern kPatterns[] = {Pattern::kRandom, Pattern::kZero, Pattern::kMax,
                                 Pattern::kAlternate, Pattern::kAlternateInverse};

const char* PatternName(Pattern p) {
  switch (p) {
    case Pattern::kRandom: return "random";
    case Pattern::kZero: return "all 0";
    case Pattern::kMax: return "all 255";
    case Pattern::kAlternate: return "alternating 0xAA";
    case Pattern::kAlternateInverse: return "alternating 0x55";
  }
  return "?";
}

// Writes whole bytes first and then clears the bits a sample may not have. With 2-byte samples and
// mask 0x0FFF, the all-255 pattern becomes 0x0FFF and 0xAAAA becomes 0x0AAA. For byte samples the
// default mask 0xFFFF changes nothing, so that pass is skipped.
void Fill(uint8_t* p, size_t bytes, Pattern pattern, const RowSpec& layout, std::mt19937& rng) {
  for (size_t i = 0; i < bytes; ++i) {
    switch (pattern) {
      case Pattern::kRandom: p[i] = static_cast<uint8_t>(rng()); break;
      case Pattern::kZero: p[i] = 0; break;
      case Pattern::kMax: p[i] = 0xFF; break;
      case Pattern::kAlternate: p[i] = 0xAA; break;
      case Pattern::kAlternateInverse: p[i] = 0x55; break;
    }
  }
  if (layout.sample_bytes == 2) {
    for (size_t i = 0; i + 1 < bytes; i += 2) {
      uint16_t v;
      // Copying through `v` works at any alignment of `p`, which a uint16_t pointer would not.
      memcpy(&v, p + i, 2);
      v = static_cast<uint16_t>(v & layout.sample_mask);
      memcpy(p + i, &v, 2);
    }
  } else if (layout.sample_mask < 0xFF) {
    for (size_t i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(p[i] & layout.sample_mask);
  }
}

// An output row pair with canary margins around each row.
struct OutputRows {
  // Two rows of 10 bytes give a stride of 10 + 128 = 138 and a buffer of 64 + 276 + 64 = 404
  // bytes. Row 0 then covers bytes 128 to 137 and row 1 bytes 266 to 275, which leaves a full
  // margin on both sides of each.
  OutputRows(const RowSpec& layout, size_t row_bytes)
      : row_bytes(row_bytes),
        stride(row_bytes + 2 * kMargin),
        data(kMargin + stride * layout.rows + kMargin, kCanary) {}
  uint8_t* row(int i) { return data.data() + kMargin + kMargin + stride * i; }
  size_t row_bytes;
  // Must stay declared before `data`, whose size is computed from it during construction.
  size_t stride;
  std::vector<uint8_t> data;
};

bool MarginsIntact(OutputRows& o, int rows, std::string* where) {
  for (int r = 0; r < rows; ++r) {
    const uint8_t* row = o.row(r);
    // Distances before a row count from 1 and those after it from 0, so "byte 0 after" is the
    // first byte past the end.
    for (size_t i = 1; i <= kMargin; ++i) {
      if (row[-static_cast<ptrdiff_t>(i)] != kCanary) {
        *where = "byte " + std::to_string(i) + " before output row " + std::to_string(r);
        return false;
      }
      if (row[o.row_bytes + i - 1] != kCanary) {
        *where = "byte " + std::to_string(i - 1) + " after output row " + std::to_string(r);
        return false;
      }
    }
  }
  return true;
}

// Largest difference of two rows, per sample; first index where it exceeds `tolerance`.
bool RowsAgree(const uint8_t* a, const uint8_t* b, size_t bytes, int sample_bytes,
               int tolerance, size_t* at, int* got, int* want) {
  // `at` is a sample index, not a byte offset, and the three results are set only when false is
  // returned.
  if (sample_bytes == 2) {
    for (size_t i = 0; i + 1 < bytes; i += 2) {
      uint16_t x, y;
      memcpy(&x, a + i, 2);
      memcpy(&y, b + i, 2);
      // The subtraction is done in int, so 3 against 5 gives a distance of 2 rather than a wrapped
      // unsigned value.
      if (abs(static_cast<int>(x) - static_cast<int>(y)) > tolerance) {
        *at = i / 2, *got = x, *want = y;
        return false;
      }
    }
    return true;
  }
  for (size_t i = 0; i < bytes; ++i) {
    if (abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tolerance) {
      *at = i, *got = a[i], *want = b[i];
      return false;
    }
  }
  return true;
}

// One width, one pattern, one guard side. Returns false after reporting a failure.
bool RunOnce(const KernelCase& c, int width, Pattern pattern, GuardSide side, std::mt19937& rng) {
  // Held by pointer, so the row addresses collected in `rows` stay valid as the vector grows.
  std::vector<std::unique_ptr<GuardedRows>> inputs;
  Rows rows;
  rows.param = static_cast<uint32_t>(rng());
  for (const RowSpec& layout : c.inputs) {
    const size_t bytes = layout.bytes(width);
    inputs.emplace_back(new GuardedRows(bytes, layout.rows, side));
    for (int r = 0; r < layout.rows; ++r) Fill(inputs.back()->row(r), bytes, pattern, layout, rng);
    // Only the first row's address is passed on; a kernel reaches the second through the stride.
    rows.in.push_back(inputs.back()->row(0));
    rows.in_stride.push_back(inputs.back()->stride());
  }
  std::vector<OutputRows> test_out, ref_out;
  for (const RowSpec& layout : c.outputs) {
    const size_t bytes = layout.bytes(width);
    test_out.emplace_back(layout, bytes);
    ref_out.emplace_back(layout, bytes);
    for (int r = 0; r < layout.rows; ++r) {
      if (c.outputs_are_read) {
        Fill(test_out.back().row(r), bytes, Pattern::kRandom, layout, rng);
      } else {
        memset(test_out.back().row(r), 0, bytes);
      }
      // Kernel and reference start from the same output bytes, so bytes that both leave alone
      // compare equal, and for a case whose outputs are read both see the same old contents.
      memcpy(ref_out.back().row(r), test_out.back().row(r), bytes);
    }
  }
  // Copied after the inputs and `param` are set but before any output is added, so the two calls
  // share their inputs and each list of outputs stays separate.
  Rows ref_rows = rows;
  for (size_t i = 0; i < c.outputs.size(); ++i) {
    rows.out.push_back(test_out[i].row(0));
    rows.out_stride.push_back(static_cast<ptrdiff_t>(test_out[i].stride));
    ref_rows.out.push_back(ref_out[i].row(0));
    ref_rows.out_stride.push_back(static_cast<ptrdiff_t>(ref_out[i].stride));
  }

  c.kernel(rows, width);
  c.reference(ref_rows, width);

  const std::string context = c.name + " at width " + std::to_string(width) + ", " +
                              PatternName(pattern) + " input, guard " +
                              (side == GuardSide::kAfter ? "after" : "before") +
                              " the rows, seed " + std::to_string(ConformanceSeed());
  for (size_t i = 0; i < c.outputs.size(); ++i) {
    std::string where;
    // Margins are checked before samples, and only for the kernel; the reference's own margins are
    // not examined.
    if (!MarginsIntact(test_out[i], c.outputs[i].rows, &where)) {
      ADD_FAILURE() << context << ": output " << i << " wrote " << where;
      return false;
    }
    for (int r = 0; r < c.outputs[i].rows; ++r) {
      size_t at;
      int got, want;
      if (!RowsAgree(test_out[i].row(r), ref_out[i].row(r), test_out[i].row_bytes,
                     c.outputs[i].sample_bytes, c.tolerance, &at, &got, &want)) {
        ADD_FAILURE() << context << ": output " << i << " row " << r << " sample " << at
                      << " is " << got << ", reference " << want << " (tolerance "
                      << c.tolerance << ")";
        return false;
      }
    }
  }
  return true;
}

// ---- Per-form timing (TARVEX_BENCH=1) -----------------------------------------------------

bool BenchRequested() {
  static const bool requested = [] {
    const char* env = getenv("TARVEX_BENCH");
    // Unset, empty and exactly "0" mean off; any other value turns timing on.
    return env != nullptr && env[0] != '\0' && strcmp(env, "0") != 0;
  }();
  return requested;
}

// Fastest nanoseconds per call of `call` over a few batches of about a millisecond each: the
// least disturbed by other work on the machine.
double BestNanosecondsPerCall(const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  call();  // warm the caches and the branch predictors
  int calls = 1;
  // A call of 100 ns takes about 0.82 ms at 8192 calls, so the batch settles at 16384. The cap of
  // 2^20 calls ends the growth for very cheap calls.
  for (;;) {  // grow the batch until it takes about a millisecond
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) call();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (ns > 1e6 || calls >= (1 << 20)) break;
    calls *= 2;
  }
  double best = 1e300;
  for (int batch = 0; batch < 7; ++batch) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) call();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    best = std::min(best, ns / calls);
  }
  return best;
}

// The widths a form is timed at: a short, a 640 and a 1920 row, whole steps for a full kernel;
// a case that names its own widths (a kernel with a restricted width) at the widest of them.
std::vector<int> BenchWidths(const KernelCase& c) {
  if (!c.widths.empty()) {
    const int widest = *std::max_element(c.widths.begin(), c.widths.end());
    // With no positive width among those named, the empty list makes BenchCase time nothing.
    return widest > 0 ? std::vector<int>{widest} : std::vector<int>{};
  }
  std::vector<int> widths;
  for (int w : {64, 640, 1920}) {
    // Rounds up to whole steps: with a step of 48 the widths become 96, 672 and 1920.
    if (!c.any_width) w = (w + c.step - 1) / c.step * c.step;
    widths.push_back(w);
  }
  return widths;
}

// Times the case's kernel and its reference on the same rows (random input, cache resident)
// and prints nanoseconds per pixel of each: pixels are the width times the rows the widest
// output spans, so a two-row kernel counts both rows.
void BenchCase(const KernelCase& c, std::mt19937& rng) {
  int rows_out = 1;
  for (const RowSpec& layout : c.outputs) rows_out = std::max(rows_out, layout.rows);
  for (int width : BenchWidths(c)) {
    std::vector<std::unique_ptr<GuardedRows>> inputs;
    Rows rows;
    rows.param = static_cast<uint32_t>(rng());
    for (const RowSpec& layout : c.inputs) {
      const size_t bytes = layout.bytes(width);
      inputs.emplace_back(new GuardedRows(bytes, layout.rows, GuardSide::kAfter));
      for (int r = 0; r < layout.rows; ++r) {
        Fill(inputs.back()->row(r), bytes, Pattern::kRandom, layout, rng);
      }
      rows.in.push_back(inputs.back()->row(0));
      rows.in_stride.push_back(inputs.back()->stride());
    }
    std::vector<OutputRows> outputs;
    for (const RowSpec& layout : c.outputs) {
      outputs.emplace_back(layout, layout.bytes(width));
      for (int r = 0; r < layout.rows; ++r) {
        Fill(outputs.back().row(r), layout.bytes(width), Pattern::kRandom, layout, rng);
      }
    }
    for (OutputRows& o : outputs) {
      rows.out.push_back(o.row(0));
      rows.out_stride.push_back(static_cast<ptrdiff_t>(o.stride));
    }
    const double pixels = static_cast<double>(width) * rows_out;
    const double form_ns = BestNanosecondsPerCall([&] { c.kernel(rows, width); }) / pixels;
    // The reference writes over the same output rows as the kernel; results are not compared here,
    // since RunOnce has already done that.
    const double ref_ns = BestNanosecondsPerCall([&] { c.reference(rows, width); }) / pixels;
    // The last figure is reference time over kernel time, so above 1 the kernel is the faster.
    printf("bench %-44s width %5d: %8.3f ns/px, reference %8.3f ns/px, %6.2fx\n",
           c.name.c_str(), width, form_ns, ref_ns, ref_ns / form_ns);
  }
  fflush(stdout);
}

}  // namespace

RowBytes PerPixel(int bytes) {
  return [bytes](int w) { return static_cast<size_t>(w) * bytes; };
}
RowBytes PerPixelPair(int bytes) {
  // An odd width still needs its last group: width 5 with 4 bytes a pair gives 3 x 4 = 12 bytes.
  return [bytes](int w) { return static_cast<size_t>((w + 1) / 2) * bytes; };
}
RowBytes Scaled(int num, int den) {
  // Adding den - 1 rounds up: width 5 at 3/2 gives (15 + 1) / 2 = 8 bytes.
  return [num, den](int w) { return (static_cast<size_t>(w) * num + den - 1) / den; };
}

uint32_t ConformanceSeed() {
  // Being static, the seed is chosen and printed once, and every later caller gets the same value
  // even when it came from the clock.
  static const uint32_t seed = [] {
    const char* env = getenv("TARVEX_SEED");
    // Base 0 lets the variable be decimal, hexadecimal with 0x, or octal with a leading 0.
    uint32_t s = env ? static_cast<uint32_t>(strtoul(env, nullptr, 0))
                     : static_cast<uint32_t>(time(nullptr));
    printf("conformance seed %u (set TARVEX_SEED=%u to replay)\n", s, s);
    return s;
  }();
  return seed;
}

RowSpec Samples16(int per_pixel) {
  RowSpec row{PerPixel(2 * per_pixel)};
  row.sample_bytes = 2;
  return row;
}

// For a step of 16, an any-width case gets 1 to 48, then 641, 1280, 1935 and 4099. A full kernel
// gets 16, 32, 48, 640, 1024 and 1936, all whole steps.
std::vector<int> ConformanceWidths(const KernelCase& c) {
  if (!c.widths.empty()) return c.widths;
  std::vector<int> widths;
  const int step = c.step;
  if (c.any_width) {
    for (int w = 1; w <= 3 * step; ++w) widths.push_back(w);
    for (int w : {640 + 1, 1280, 1920 + step - 1, 4096 + 3}) widths.push_back(w);
  } else {
    for (int k = 1; k <= 3; ++k) widths.push_back(k * step);
    for (int k : {40, 64, 121}) widths.push_back(k * step);
  }
  return widths;
}

void RunConformance(const KernelCase& c) {
  const int needed = c.flag | c.also_flag;
  // Every needed flag must be present, not just one of them. A case that names no flags is never
  // skipped, and a skipped case prints a line but does not fail.
  if (needed && (tarvex::detail::ProbeCpuFeatures() & needed) != needed) {
    printf("%s: skipped, the processor lacks the flags 0x%x\n", c.name.c_str(), needed);
    return;
  }
  // Mixing in the name gives each case its own stream, whichever cases ran before it.
  std::mt19937 rng(ConformanceSeed() ^ static_cast<uint32_t>(std::hash<std::string>()(c.name)));
  for (int width : ConformanceWidths(c)) {
    for (Pattern p : kPatterns) {
      for (GuardSide side : {GuardSide::kAfter, GuardSide::kBefore}) {
        // The first failure ends the case, timing included.
        if (!RunOnce(c, width, p, side, rng)) return;
      }
    }
  }
  if (BenchRequested()) BenchCase(c, rng);
}

}  // namespace tarvex_test
