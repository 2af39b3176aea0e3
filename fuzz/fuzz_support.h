// Shared by the fuzz targets: reading choices from the fuzzer's bytes, planes sized exactly to
// the rows a call may touch, and running a call under the reference kernels and under every
// kernel the processor has, comparing what each wrote.
#ifndef TARVEX_FUZZ_FUZZ_SUPPORT_H_
#define TARVEX_FUZZ_FUZZ_SUPPORT_H_

#include <limits.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <memory>
#include <vector>

#include "tarvex/cpu_features.h"
#include "tarvex/errors.h"

namespace tarvex_fuzz {

// The fuzzer's bytes as a stream of choices; zeros once they run out.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return v;
  }
  bool Bool() { return Byte() & 1; }
  // lo..hi inclusive.
  int Range(int lo, int hi) {
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(U32() % span));
  }
  // A size: mostly small, sometimes large, sometimes one of the values an entry point must
  // refuse or handle at its limits.
  int Size(int small_max, int large_max) {
    const uint8_t kind = Byte();
    if (kind < 200) return Range(1, small_max);
    if (kind < 230) return Range(1, large_max);
    static const int kEdges[] = {0, -1, INT_MIN, INT_MAX, INT_MIN + 1, 32767, 32768, 32769,
                                 65535, 65536, -32768, -32769};
    return kEdges[kind % (sizeof(kEdges) / sizeof(kEdges[0]))];
  }
  // A height: a size that is negative (a flip) half the time.
  int Height(int small_max, int large_max) {
    const int h = Size(small_max, large_max);
    return Bool() && h > 0 ? -h : h;
  }
  // A filter mode, now and then outside the four.
  int Mode() {
    const uint8_t b = Byte();
    if (b < 240) return b % 4;
    static const int kOutside[] = {-1, 4, 5, 6, 7, 255, INT_MIN, INT_MAX};
    return kOutside[b % 8];
  }
  // A seed for sample values.
  uint32_t Seed() { return U32() | 1; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The most memory one call may use, so a run stays fast and small.
constexpr size_t kMaxBytes = size_t{4} << 20;

// A plane of `rows` rows of `row_bytes` bytes, `stride` bytes apart (negative: the first row
// walked is the last stored), in a heap block of exactly the bytes the rows span, so a touch
// outside them is an AddressSanitizer report.
class Plane {
 public:
  Plane() = default;
  Plane(size_t row_bytes, int rows, ptrdiff_t stride) : row_bytes_(row_bytes), rows_(rows), stride_(stride) {
    const size_t step = static_cast<size_t>(stride < 0 ? -stride : stride);
    bytes_ = rows > 0 ? static_cast<size_t>(rows - 1) * step + row_bytes : 0;
    mem_.reset(static_cast<uint8_t*>(malloc(bytes_ == 0 ? 1 : bytes_)));
    first_ = mem_.get() + (stride < 0 && rows > 0 ? static_cast<size_t>(rows - 1) * step : 0);
  }
  Plane(const Plane& o) : Plane(o.row_bytes_, o.rows_, o.stride_) {
    if (bytes_) memcpy(mem_.get(), o.mem_.get(), bytes_);
  }
  Plane& operator=(const Plane&) = delete;

  uint8_t* first() const { return first_; }
  uint16_t* first16() const { return reinterpret_cast<uint16_t*>(first_); }
  int stride() const { return static_cast<int>(stride_); }
  int stride16() const { return static_cast<int>(stride_ / 2); }
  size_t bytes() const { return bytes_; }
  const uint8_t* mem() const { return mem_.get(); }

  // True when the bytes between rows (a padded stride's gaps) are as in `before`.
  bool GapsAsIn(const Plane& before) const {
    const size_t step = static_cast<size_t>(stride_ < 0 ? -stride_ : stride_);
    for (int r = 0; r + 1 < rows_; ++r) {
      const size_t gap = static_cast<size_t>(r) * step + row_bytes_;
      if (memcmp(mem_.get() + gap, before.mem_.get() + gap, step - row_bytes_) != 0) return false;
    }
    return true;
  }

  // Fills the whole block with a pattern from seed (gaps between rows included).
  void Fill(uint32_t seed, uint16_t mask16 = 0) {
    uint64_t x = seed * 0x9E3779B97F4A7C15ull;
    size_t i = 0;
    for (; i + 8 <= bytes_; i += 8) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      memcpy(mem_.get() + i, &x, 8);
    }
    for (; i < bytes_; ++i) mem_.get()[i] = static_cast<uint8_t>(x >> (8 * (i & 7)));
    if (mask16) {
      for (size_t i = 0; i + 1 < bytes_; i += 2) {
        uint16_t v;
        memcpy(&v, mem_.get() + i, 2);
        v &= mask16;
        memcpy(mem_.get() + i, &v, 2);
      }
    }
  }

 private:
  struct Free {
    void operator()(uint8_t* p) const { free(p); }
  };
  std::unique_ptr<uint8_t, Free> mem_;
  uint8_t* first_ = nullptr;
  size_t row_bytes_ = 0, bytes_ = 0;
  int rows_ = 0;
  ptrdiff_t stride_ = 0;
};

// Rows and bytes a row of a plane of `width` units of `unit` bytes covers; a size an entry
// point must refuse (0, negative, INT_MIN) still gets one small row so the call has a plane.
inline size_t RowBytes(int width, int unit) {
  return width > 0 ? static_cast<size_t>(width) * unit : 16;
}
inline int RowsOf(int height) {
  if (height == 0 || height == INT_MIN) return 1;
  return height < 0 ? -height : height;
}

// Chooses a stride for rows of `row_bytes`: tight or padded, upward or downward, a multiple of
// `align` (the sample size). Returns 0 when the plane would be too large.
inline ptrdiff_t ChooseStride(Input& in, size_t row_bytes, int rows, int align) {
  const size_t pad = in.Bool() ? 0 : static_cast<size_t>(in.Range(1, 40)) * align;
  const size_t step = row_bytes + pad;
  if (step > static_cast<size_t>(INT_MAX) || step * static_cast<size_t>(rows) > kMaxBytes) {
    return 0;
  }
  return in.Byte() < 64 ? -static_cast<ptrdiff_t>(step) : static_cast<ptrdiff_t>(step);
}

// A source or destination plane for `width` x `height` (the sign of height is the caller's
// business: the plane holds |height| rows). Null when too large.
inline std::unique_ptr<Plane> MakePlane(Input& in, int width, int height, int unit, int align) {
  const size_t row_bytes = RowBytes(width, unit);
  const int rows = RowsOf(height);
  if (row_bytes > kMaxBytes) return nullptr;
  const ptrdiff_t stride = ChooseStride(in, row_bytes, rows, align);
  if (stride == 0) return nullptr;
  return std::unique_ptr<Plane>(new Plane(row_bytes, rows, stride));
}

// What the current call is, for the report of a failure.
inline char g_context[512];
inline void Note(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(g_context, sizeof(g_context), format, args);
  va_end(args);
  // TARVEX_FUZZ_TRACE=1 prints every call, for a report that ends in a sanitizer's abort.
  static const bool trace = getenv("TARVEX_FUZZ_TRACE") != nullptr;
  if (trace) fprintf(stderr, "tarvex fuzz: %s\n", g_context);
}

inline void Fail(const char* what) {
  fprintf(stderr, "tarvex fuzz: %s\n  in %s\n", what, g_context);
  abort();
}

// On a processor with AVX-512, calls also run without it and with BW and VL alone, so the forms
// the wider ones replace are fuzzed as well.
constexpr int kAvx512ExtraFlags = tarvex::kFeatureAvx512Vnni | tarvex::kFeatureAvx512Vbmi |
                                  tarvex::kFeatureAvx512Vbmi2;
constexpr int kAvx512Flags = tarvex::kFeatureAvx512Bw | tarvex::kFeatureAvx512Vl |
                             kAvx512ExtraFlags | tarvex::kFeatureAvx512Bitalg |
                             tarvex::kFeatureAvx512Vpopcntdq;

// Runs `call` on copies of `dsts` with the reference kernels only and with every kernel (and,
// where the processor has AVX-512, the two narrower sets above), and checks: the same result;
// a refusal (-1) records a reason, the same under every set, and leaves every destination as
// it was; a success records none; accepted results agree within `tolerance` per sample of
// `sample_bytes` bytes.
using Call = std::function<int(std::vector<Plane>& dsts)>;

// One run of `call` under `mask` against the reference run (`ref`, its result and reason).
inline void CheckUnderMask(const std::vector<Plane>& dsts, const Call& call, int mask,
                           const std::vector<Plane>& ref, int r_ref, int why_ref, int tolerance,
                           int sample_bytes, bool may_fail) {
  std::vector<Plane> all(dsts);
  tarvex::MaskCpuFlags(mask);
  tarvex::TarvexClearError();
  const int r_all = call(all);
  const int why_all = tarvex::TarvexLastError();
  tarvex::MaskCpuFlags(-1);
  if (r_ref != r_all) Fail("results differ between kernel sets");
  if (why_ref != why_all) Fail("reasons differ between kernel sets");
  for (size_t p = 0; p < dsts.size(); ++p) {
    const uint8_t* a = ref[p].mem();
    const uint8_t* b = all[p].mem();
    const size_t n = dsts[p].bytes();
    if (r_ref != 0) {
      if (!may_fail && (memcmp(a, dsts[p].mem(), n) != 0 || memcmp(b, dsts[p].mem(), n) != 0)) {
        Fail("a refused call wrote");
      }
      continue;
    }
    if (!ref[p].GapsAsIn(dsts[p]) || !all[p].GapsAsIn(dsts[p])) Fail("wrote between rows");
    if (tolerance == 0) {
      if (memcmp(a, b, n) != 0) Fail("reference and x86 kernels differ");
      continue;
    }
    for (size_t i = 0; i + sample_bytes <= n; i += sample_bytes) {
      int va = a[i], vb = b[i];
      if (sample_bytes == 2) {
        uint16_t x, y;
        memcpy(&x, a + i, 2);
        memcpy(&y, b + i, 2);
        va = x;
        vb = y;
      }
      if (abs(va - vb) > tolerance) Fail("reference and x86 kernels differ beyond the tolerance");
    }
  }
}

inline void RunBoth(const std::vector<Plane>& dsts, const Call& call, int tolerance = 0,
                    int sample_bytes = 1, bool may_fail = false) {
  std::vector<Plane> ref(dsts);
  tarvex::MaskCpuFlags(tarvex::kFeatureReady);
  tarvex::TarvexClearError();
  const int r_ref = call(ref);
  const int why_ref = tarvex::TarvexLastError();
  if (r_ref != 0 && r_ref != -1) Fail("result neither 0 nor -1");
  if (r_ref == -1 && why_ref == tarvex::kTarvexOk) Fail("a refusal recorded no reason");
  if (r_ref == 0 && why_ref != tarvex::kTarvexOk) Fail("a success recorded a reason");
  const int every = tarvex::MaskCpuFlags(-1);
  CheckUnderMask(dsts, call, -1, ref, r_ref, why_ref, tolerance, sample_bytes, may_fail);
  if ((every & kAvx512Flags) != 0) {
    CheckUnderMask(dsts, call, ~kAvx512Flags, ref, r_ref, why_ref, tolerance, sample_bytes,
                   may_fail);
  }
  if ((every & kAvx512ExtraFlags) != 0) {
    CheckUnderMask(dsts, call, ~kAvx512ExtraFlags, ref, r_ref, why_ref, tolerance, sample_bytes,
                   may_fail);
  }
}

}  // namespace tarvex_fuzz

#endif  // TARVEX_FUZZ_FUZZ_SUPPORT_H_
