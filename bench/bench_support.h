// Support shared by the benchmark programs: aligned filled buffers, the processor-flag masks
// the kernels are timed under, the fastest-run bookkeeping behind the vs_ref / vs_memcpy
// counters and the closing ratio summaries, and the columns and median report of the peers
// tables.
#ifndef TARVEX_BENCH_BENCH_SUPPORT_H_
#define TARVEX_BENCH_BENCH_SUPPORT_H_

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarvex/cpu_features.h"

namespace tarvex_bench {

// ---- Buffers ------------------------------------------------------------------------------

struct FreeDeleter {
  void operator()(uint8_t* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

// The bytes AllocateAligned provides for `size`: whole 64-byte blocks.
inline size_t AlignedSize(size_t size) { return (size + 63) / 64 * 64; }

// 64-byte aligned, AlignedSize(size) bytes; leaves the program when memory is short.
inline Buffer AllocateAligned(size_t size) {
  Buffer buffer(static_cast<uint8_t*>(std::aligned_alloc(64, AlignedSize(size))));
  if (!buffer) {
    std::fprintf(stderr, "out of memory\n");
    std::exit(1);
  }
  return buffer;
}

// Every byte written (so no run pays for first-touch faults) with a sequence set by `seed`.
inline Buffer AllocateFilled(size_t size, uint32_t seed) {
  Buffer buffer = AllocateAligned(size);
  for (size_t i = 0; i < AlignedSize(size); ++i) {
    seed = seed * 1664525u + 1013904223u;
    buffer[i] = static_cast<uint8_t>(seed >> 24);
  }
  return buffer;
}

// The source and destination of one case, beside a memcpy pair that moves half their sum each
// way: as many bytes read plus written as the operation moves.
struct CaseBuffers {
  CaseBuffers(size_t src_bytes, size_t dst_bytes)
      : copy_bytes((src_bytes + dst_bytes) / 2),
        src(AllocateFilled(src_bytes, 1)),
        dst(AllocateFilled(dst_bytes, 2)),
        copy_src(AllocateFilled(copy_bytes, 3)),
        copy_dst(AllocateFilled(copy_bytes, 4)) {}
  size_t copy_bytes;
  Buffer src, dst, copy_src, copy_dst;
};

// The buffers of the named case, allocated on first use and kept for the program's life.
inline CaseBuffers& BuffersFor(const std::string& name, size_t src_bytes, size_t dst_bytes) {
  static std::map<std::string, std::unique_ptr<CaseBuffers>> buffers;
  std::unique_ptr<CaseBuffers>& b = buffers[name];
  if (!b) b.reset(new CaseBuffers(src_bytes, dst_bytes));
  return *b;
}

// ---- Processor-flag masks -----------------------------------------------------------------

constexpr int kMaskReference = 1;  // kFeatureReady alone: reference kernels only
constexpr int kMaskSse2 = tarvex::kFeatureReady | tarvex::kFeatureX86 | tarvex::kFeatureSse2;
constexpr int kMaskSsse3 = kMaskSse2 | tarvex::kFeatureSsse3;
constexpr int kMaskAll = -1;
// Everything but AVX-512: the AVX2 forms, beside which the AVX-512 ones are measured.
constexpr int kMaskNoAvx512 =
    ~(tarvex::kFeatureAvx512Bw | tarvex::kFeatureAvx512Vl | tarvex::kFeatureAvx512Vnni |
      tarvex::kFeatureAvx512Vbmi | tarvex::kFeatureAvx512Vbmi2 | tarvex::kFeatureAvx512Bitalg |
      tarvex::kFeatureAvx512Vpopcntdq);

// A set of kernels to time, by the mask that selects it.
struct Path {
  const char* name;
  int mask;
};

// Reference first: the vs_ref counters and summaries take kPaths[0] as their baseline.
inline constexpr Path kPaths[] = {
    {"reference", kMaskReference},
#if TARVEX_HAS_X86
    {"ssse3", kMaskSsse3},
    {"avx2", kMaskNoAvx512},
#endif
    {"all", kMaskAll},
};

// The widest kernel family the flags returned by MaskCpuFlags allow.
inline const char* KernelName(int flags) {
  if (flags & tarvex::kFeatureNeon) return "NEON";
  if ((flags & tarvex::kFeatureAvx512Bw) && (flags & tarvex::kFeatureAvx512Vl)) return "AVX-512";
  if (flags & tarvex::kFeatureAvx2) return "AVX2";
  if (flags & tarvex::kFeatureSsse3) return "SSSE3";
  return "C";
}

// ---- Timing and ratios --------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Registers a benchmark reported in microseconds of wall time.
template <typename... Args>
void RegisterTimed(const std::string& name, Args&&... args) {
  benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
}

// Runs `body` once per iteration; returns the wall seconds the whole loop took.
template <typename Body>
double TimeIterations(benchmark::State& state, Body body) {
  const auto start = Clock::now();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Fastest seconds per iteration seen for each benchmark, by name: the least disturbed by other
// work on the machine.
inline std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

// A run's benchmark name and the names of the baselines it is compared with.
struct RatioKeys {
  std::string run, reference, memcpy;
};

// Keeps the run's time if it is the fastest so far, sets vs_ref and vs_memcpy (baseline time /
// this time, against the fastest baseline runs so far) and the bytes moved.
inline void Record(benchmark::State& state, const RatioKeys& keys, double seconds,
                   size_t traffic) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(traffic));
  if (state.iterations() == 0) return;
  const double per_iteration = seconds / static_cast<double>(state.iterations());
  std::map<std::string, double>& t = Timings();
  const auto best = t.find(keys.run);
  if (best == t.end() || per_iteration < best->second) t[keys.run] = per_iteration;
  const auto memcpy_time = t.find(keys.memcpy);
  if (memcpy_time != t.end()) state.counters["vs_memcpy"] = memcpy_time->second / per_iteration;
  const auto ref_time = t.find(keys.reference);
  if (ref_time != t.end()) state.counters["vs_ref"] = ref_time->second / per_iteration;
}

// The fastest seconds per iteration recorded under `key`; 0 when that run did not take place.
inline double BestSeconds(const std::string& key) {
  const std::map<std::string, double>& t = Timings();
  const auto it = t.find(key);
  return it == t.end() ? 0.0 : it->second;
}

// Times `run` (warmed once) with the processor flags limited to `mask` (kMaskAll when 0: the
// peers and memcpy) and records it; an empty `run` (a peer without the case) skips with
// `missing` instead.
inline void RunUnderMask(benchmark::State& state, const std::function<void()>& run, int mask,
                         const RatioKeys& keys, size_t traffic, const char* missing) {
  if (!run) {
    state.SkipWithError(missing);
    return;
  }
  tarvex::MaskCpuFlags(mask != 0 ? mask : kMaskAll);
  run();
  const double seconds = TimeIterations(state, run);
  tarvex::MaskCpuFlags(-1);
  Record(state, keys, seconds, traffic);
}

// The memory-bandwidth baseline of a case: memcpy of its copy buffers, reported as moving the
// case's `traffic` bytes.
inline void RunMemcpy(benchmark::State& state, CaseBuffers& b, const RatioKeys& keys,
                      size_t traffic) {
  const double seconds = TimeIterations(state, [&b] {
    std::memcpy(b.copy_dst.get(), b.copy_src.get(), b.copy_bytes);
    benchmark::DoNotOptimize(b.copy_dst.get());
  });
  Record(state, keys, seconds, traffic);
}

// One line of a closing summary: the run's fastest time against the fastest reference and
// memcpy runs; nothing when the run did not take place. `with_time` adds the time itself.
inline void PrintRatioLine(int name_width, const std::string& name, const char* path,
                           const RatioKeys& keys, bool with_time) {
  const std::map<std::string, double>& t = Timings();
  const auto mine = t.find(keys.run);
  if (mine == t.end()) return;
  std::fprintf(stderr, "  %-*s %-9s", name_width, name.c_str(), path);
  if (with_time) std::fprintf(stderr, " %9.1f us", mine->second * 1e6);
  const auto ref_time = t.find(keys.reference);
  if (ref_time != t.end()) {
    std::fprintf(stderr, "  %5.2fx reference", ref_time->second / mine->second);
  }
  const auto memcpy_time = t.find(keys.memcpy);
  if (memcpy_time != t.end()) {
    std::fprintf(stderr, "  %5.2fx memcpy", memcpy_time->second / mine->second);
  }
  std::fprintf(stderr, "\n");
}

// ---- Peers tables ---------------------------------------------------------------------------

// One column of a peers table: tarvex under one of kPaths, a peer, or a memcpy baseline. `key`
// names the benchmark ("<case>/<key>"), `title` heads the table's column.
struct Column {
  enum Kind { kTarvex, kPeer, kMemcpy };
  std::string key, title;
  Kind kind;
  int mask;  // tarvex's flag mask; 0 for peers and memcpy
};

// tarvex under each path of kPaths, reference first.
inline std::vector<Column> TarvexColumns() {
  std::vector<Column> columns;
  for (const Path& path : kPaths) {
    std::string title = std::string("tarvex ") +
                        (path.mask == kMaskReference ? "C"
                         : path.mask == kMaskSsse3   ? "SSSE3"
                         : path.mask == kMaskNoAvx512 ? "AVX2"
                                                      : "all");
    columns.push_back({std::string("tarvex_") + path.name, title, Column::kTarvex, path.mask});
  }
  return columns;
}

// The peers this program was built with (libswscale, OpenCV), under the keys "swscale" and
// "opencv"; the missing ones are named on stderr once.
inline std::vector<Column> PeerColumns() {
  std::vector<Column> columns;
#if TARVEX_BENCH_SWSCALE
  columns.push_back({"swscale", "libswscale", Column::kPeer, 0});
#else
  std::fprintf(stderr, "peers: libswscale not found when this program was built: skipped\n");
#endif
#if TARVEX_BENCH_OPENCV
  columns.push_back({"opencv", "OpenCV", Column::kPeer, 0});
#else
  std::fprintf(stderr, "peers: OpenCV not found when this program was built: skipped\n");
#endif
  return columns;
}

// Times one column's call: tarvex under its mask, the others as they are (RunUnderMask).
inline void RunColumn(benchmark::State& state, const Column& column,
                      const std::function<void()>& run, const RatioKeys& keys, size_t traffic,
                      const char* missing) {
  RunUnderMask(state, run, column.kind == Column::kTarvex ? column.mask : 0, keys, traffic,
               missing);
}

// Google Benchmark's console report, keeping each run's median (the median aggregate with
// repetitions, else the median of the runs seen) for a closing table.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = seconds;
      } else {
        samples_[name].push_back(seconds);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Seconds per call; -1 when the benchmark did not run.
  double Median(const std::string& name) const {
    const auto median = medians_.find(name);
    if (median != medians_.end()) return median->second;
    const auto s = samples_.find(name);
    if (s == samples_.end() || s->second.empty()) return -1;
    std::vector<double> v = s->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

 private:
  std::map<std::string, double> medians_;
  std::map<std::string, std::vector<double>> samples_;
};

}  // namespace tarvex_bench

#endif  // TARVEX_BENCH_BENCH_SUPPORT_H_
