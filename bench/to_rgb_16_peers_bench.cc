// High-bit-depth YUV to RGB beside FFmpeg's libswscale doing the same job on the same buffers,
// single-threaded, and beside memcpy of the source plus destination bytes: I010 to AR30
// (libswscale: yuv420p10le to x2rgb10le) and P010 to ARGB (p010le to bgra), BT.601 limited
// range.
//
// tarvex runs under three flag masks (reference kernels only, up to SSSE3, everything). After
// Google Benchmark's report (stderr) a markdown table of the fastest run of each goes to
// stdout, with tarvex's best path against libswscale and against memcpy, and how closely
// libswscale's channels agree with tarvex's.
//
//   to_rgb_16_peers_bench --benchmark_repetitions=5 > table.md
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarvex.h"

#if TARVEX_BENCH_SWSCALE
extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/opt.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}
#endif

namespace {

using tarvex_bench::Buffer;

// The format decides the plane layout, the sample shift, the tarvex call, libswscale's pixel
// formats and how Channels unpacks a pixel. Those places test for one value and treat the other as
// the remaining case, so a third format needs a branch in each of them.
enum class Format { kI010ToAR30, kP010ToARGB };
const char* FormatName(Format f) {
  return f == Format::kI010ToAR30 ? "I010ToAR30" : "P010ToARGB";
}

// A smooth 10-bit picture with a little noise; P samples hold it in their top bits.
void Smooth(uint16_t* plane, int row_samples, int rows, int index, int step, int shift) {
  // The seed depends on the index alone, so a plane gets the same noise on every run while Y, U
  // and V differ.
  uint32_t seed = 12345u + static_cast<uint32_t>(index);
  for (int y = 0; y < rows; ++y) {
    for (int i = 0; i < row_samples; i += step) {
      seed = seed * 1664525u + 1013904223u;
      // The wave spans 152 to 872 and the top four bits of the seed add -8 to 7, so values stay
      // within 144 to 879 and the clamp below leaves them unchanged. With a step of 2, i still
      // counts samples of the interleaved row, so that wave is twice as tight per chroma sample.
      const double v = 512.0 + 360.0 * std::sin(0.021 * i + 1.3 * index) *
                                   std::cos(0.017 * y + 0.7 * index) +
                       static_cast<int>(seed >> 28) - 8;
      // With a shift of 6 a sample of 512 is stored as 32768, and the largest, 1023, as 65472,
      // which still fits 16 bits.
      plane[static_cast<ptrdiff_t>(y) * row_samples + i] =
          static_cast<uint16_t>(static_cast<int>(std::min(1023.0, std::max(0.0, v))) << shift);
    }
  }
}

struct Case {
  Format format;
  int width, height;
  Buffer y, u, v;  // P010: u holds the interleaved plane
  int stride[3] = {0, 0, 0};  // in samples
  // Zero until Allocate runs, so Traffic means nothing before that.
  size_t src_bytes = 0;
  Buffer dst;
  // Each holds half of Traffic, because a copy reads one buffer and writes the other and so
  // touches the same total as the conversion.
  Buffer copy_src, copy_dst;

  std::string Name() const {
    return std::string(FormatName(format)) + "/" + std::to_string(width) + "x" +
           std::to_string(height);
  }
  size_t DstBytes() const { return static_cast<size_t>(4) * width * height; }
  size_t Traffic() const { return src_bytes + DstBytes(); }
  // Buffers are sized in bytes, but indices and strides used with this pointer count 16-bit
  // samples.
  uint16_t* Plane(const Buffer& b) const { return reinterpret_cast<uint16_t*>(b.get()); }

  // The luma buffer doubles as the "already done" mark, so every column of a case works on the
  // same memory and later calls cost nothing.
  void Allocate() {
    if (y) return;
    // Chroma dimensions round up, so an odd width of 1919 would still get 960 chroma samples to
    // cover its last column.
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    const size_t luma = static_cast<size_t>(width) * height * 2;
    y = tarvex_bench::AllocateFilled(luma, 1);
    stride[0] = width;
    const int shift = format == Format::kP010ToARGB ? 6 : 0;
    Smooth(Plane(y), width, height, 0, 1, shift);
    if (format == Format::kI010ToAR30) {
      const size_t chroma = static_cast<size_t>(cw) * ch * 2;
      u = tarvex_bench::AllocateFilled(chroma, 2);
      v = tarvex_bench::AllocateFilled(chroma, 3);
      stride[1] = stride[2] = cw;
      Smooth(Plane(u), cw, ch, 1, 1, 0);
      Smooth(Plane(v), cw, ch, 2, 1, 0);
      src_bytes = luma + 2 * chroma;
    } else {
      // Each row holds cw pairs of two 16-bit samples: at 1920x1080 that is 1920 * 540 * 2 =
      // 2073600 bytes, the same as the two planar chroma planes together.
      const size_t chroma = static_cast<size_t>(2 * cw) * ch * 2;
      u = tarvex_bench::AllocateFilled(chroma, 2);
      stride[1] = 2 * cw;
      // U takes the even samples and V, starting one sample later, the odd ones. The row length is
      // even, so the last V write lands on the row's final sample.
      Smooth(Plane(u), 2 * cw, ch, 1, 2, 6);
      Smooth(Plane(u) + 1, 2 * cw, ch, 2, 2, 6);
      src_bytes = luma + chroma;
    }
    dst = tarvex_bench::AllocateFilled(DstBytes(), 8);
    // Traffic needs src_bytes, so this must follow the branch above. At 1920x1080 the source is
    // 6220800 bytes and the destination 8294400, which makes each copy buffer 7257600 bytes.
    copy_src = tarvex_bench::AllocateFilled(Traffic() / 2, 9);
    copy_dst = tarvex_bench::AllocateFilled(Traffic() / 2, 10);
  }
};

// Built once and not resized afterwards: main registers benchmarks with pointers to these elements
// and the runners hold references to them, so they must not move.
std::vector<Case>& Cases() {
  static std::vector<Case> cases = [] {
    std::vector<Case> list;
    for (Format f : {Format::kI010ToAR30, Format::kP010ToARGB}) {
      Case c;
      c.format = f;
      c.width = 1920;
      c.height = 1080;
      list.push_back(std::move(c));
    }
    return list;
  }();
  return cases;
}

using Runner = std::function<void()>;

// The closure reads the case when it runs, not when it is built. It knows nothing of the flag
// mask, so one and the same call serves each of the tarvex columns.
Runner TarvexRunner(Case& c) {
  return [&c] {
    if (c.format == Format::kI010ToAR30) {
      // Source strides are given in samples, but the destination stride is in bytes: 4 * 1920 =
      // 7680.
      tarvex::I010ToAR30(c.Plane(c.y), c.stride[0], c.Plane(c.u), c.stride[1], c.Plane(c.v),
                         c.stride[2], c.dst.get(), 4 * c.width, c.width, c.height);
    } else {
      tarvex::P010ToARGBMatrix(c.Plane(c.y), c.stride[0], c.Plane(c.u), c.stride[1],
                               c.dst.get(), 4 * c.width, &tarvex::kYuvI601Constants, c.width,
                               c.height);
    }
  };
}

#if TARVEX_BENCH_SWSCALE
// The context is built here, outside the returned closure, so a call of the runner costs the
// conversion and not the setup. An empty runner reports that libswscale could not be set up.
Runner SwscaleRunner(Case& c) {
  SwsContext* raw = sws_alloc_context();
  if (!raw) return nullptr;
  // std::function needs a copyable callable, hence shared ownership. The deleter also frees the
  // context on the early return below.
  std::shared_ptr<SwsContext> ctx(raw, [](SwsContext* s) { sws_freeContext(s); });
  const bool ar30 = c.format == Format::kI010ToAR30;
  // The options have to be in place before sws_init_context, which builds the conversion from
  // them.
  av_opt_set_int(raw, "srcw", c.width, 0);
  av_opt_set_int(raw, "srch", c.height, 0);
  av_opt_set_int(raw, "src_format", ar30 ? AV_PIX_FMT_YUV420P10LE : AV_PIX_FMT_P010LE, 0);
  av_opt_set_int(raw, "dstw", c.width, 0);
  av_opt_set_int(raw, "dsth", c.height, 0);
  av_opt_set_int(raw, "dst_format", ar30 ? AV_PIX_FMT_X2RGB10LE : AV_PIX_FMT_BGRA, 0);
  av_opt_set_int(raw, "sws_flags", SWS_BILINEAR, 0);
  av_opt_set_int(raw, "threads", 1, 0);
  if (sws_init_context(raw, nullptr, nullptr) < 0) return nullptr;
  const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
  // The 0 marks the source as limited range and the 1 the destination as full range. Brightness 0
  // with contrast and saturation at 1 << 16, which is 1.0 in 16.16 fixed point, leaves the picture
  // unadjusted.
  sws_setColorspaceDetails(raw, bt601, 0, bt601, 1, 0, 1 << 16, 1 << 16);
  return [ctx, &c] {
    uint8_t* dst[4] = {c.dst.get(), nullptr, nullptr, nullptr};
    int dst_stride[4] = {4 * c.width, 0, 0, 0};
    // P010 has no third plane, so its pointer is null and its stride stays 0.
    const uint8_t* src[4] = {c.y.get(), c.u.get(), c.v ? c.v.get() : nullptr, nullptr};
    // libswscale takes strides in bytes, hence the doubling: 1920 samples become 3840.
    int src_stride[4] = {2 * c.stride[0], 2 * c.stride[1], 2 * c.stride[2], 0};
    sws_scale(ctx.get(), src, src_stride, 0, c.height, dst, dst_stride);
  };
}
#endif

// tarvex under each path, the peers this program was built with, memcpy.
const std::vector<tarvex_bench::Column>& Columns() {
  // The benchmarks keep pointers to these columns too, so the vector has to live as long as the
  // program and stay unchanged.
  static const std::vector<tarvex_bench::Column> columns = [] {
    std::vector<tarvex_bench::Column> c = tarvex_bench::TarvexColumns();
    for (const tarvex_bench::Column& peer : tarvex_bench::PeerColumns()) c.push_back(peer);
    c.push_back({"memcpy", "memcpy", tarvex_bench::Column::kMemcpy, 0});
    return c;
  }();
  return columns;
}

// Gives for example "I010ToAR30/1920x1080/memcpy". Registration, timing and PrintTable all build
// their keys here, so a change of form stays consistent between them.
std::string Key(const Case& c, const char* impl) { return c.Name() + "/" + impl; }

Runner RunnerFor(Case& c, const std::string& impl) {
  // rfind with position 0 can match only at the start, so this is a prefix test that takes in all
  // the tarvex columns.
  if (impl.rfind("tarvex", 0) == 0) return TarvexRunner(c);
#if TARVEX_BENCH_SWSCALE
  if (impl == "swscale") return SwscaleRunner(c);
#endif
  return [&c] {
    std::memcpy(c.copy_dst.get(), c.copy_src.get(), c.Traffic() / 2);
    benchmark::DoNotOptimize(c.copy_dst.get());
  };
}

void RunBenchmark(benchmark::State& state, Case* c, const tarvex_bench::Column* column) {
  // The buffers are created on first use and before RunColumn is entered, so a filtered-out case
  // need not allocate for its benchmarks.
  c->Allocate();
  tarvex_bench::RunColumn(state, *column, RunnerFor(*c, column->key),
                          {Key(*c, column->key.c_str()), Key(*c, "tarvex_reference"),
                           Key(*c, "memcpy")},
                          c->Traffic(), "the peer refused the conversion");
}

// The three colour channels of a pixel (B, G, R), 10-bit for AR30 and 8-bit for ARGB.
void Channels(const Case& c, const uint8_t* p, int out[3]) {
  if (c.format == Format::kI010ToAR30) {
    // The top byte is widened to unsigned before the shift, since a value of 128 or more moved up
    // 24 places would not fit a signed int.
    const uint32_t w = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    // Shifts bind tighter than &, so each field is moved down and then cut to 10 bits. The two
    // alpha bits at the top are ignored.
    out[0] = w & 1023, out[1] = w >> 10 & 1023, out[2] = w >> 20 & 1023;
  } else {
    out[0] = p[0], out[1] = p[1], out[2] = p[2];
  }
}

#if TARVEX_BENCH_SWSCALE
std::string Agreement(Case& c) {
  c.Allocate();
  const Runner run = SwscaleRunner(c);
  if (!run) return "";
  TarvexRunner(c)();
  // Both converters write to the same destination, so tarvex's output has to be copied out before
  // the peer overwrites it.
  std::vector<uint8_t> mine(c.dst.get(), c.dst.get() + c.DstBytes());
  run();
  int worst = 0;
  double sum = 0;
  size_t n = 0;
  for (size_t i = 0; i < c.DstBytes(); i += 4) {
    int a[3], b[3];
    Channels(c, &mine[i], a);
    Channels(c, c.dst.get() + i, b);
    for (int k = 0; k < 3; ++k) {
      const int d = std::abs(a[k] - b[k]);
      worst = std::max(worst, d);
      sum += d;
      ++n;
    }
  }
  char line[160];
  std::snprintf(line, sizeof(line), "%s swscale: largest difference %d, mean %.2f (%s steps)",
                c.Name().c_str(), worst, sum / static_cast<double>(n),
                c.format == Format::kI010ToAR30 ? "10-bit" : "8-bit");
  return line;
}
#endif

void PrintTable(const std::vector<std::string>& agreement) {
  std::printf("### High-bit-depth YUV to RGB, single thread (fastest of the repetitions, "
              "microseconds)\n\n");
  std::printf("| Conversion | tarvex C | tarvex SSSE3 | tarvex all | libswscale | memcpy | "
              "all vs libswscale | all vs memcpy |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Case& c : Cases()) {
    auto cell = [&](const char* impl) {
      const double s = tarvex_bench::BestSeconds(Key(c, impl));
      // Adding 0.5 before the cut to int rounds to the nearest microsecond: 0.0012346 s prints as
      // 1235. A column with no time recorded shows a dash.
      return s > 0 ? std::to_string(static_cast<int>(s * 1e6 + 0.5)) : std::string("—");
    };
    const double all = tarvex_bench::BestSeconds(Key(c, "tarvex_all"));
    const double peer = tarvex_bench::BestSeconds(Key(c, "swscale"));
    const double copy = tarvex_bench::BestSeconds(Key(c, "memcpy"));
    char ratio[32] = "—", vs_copy[32] = "—";
    // Above 1 means tarvex is faster: a peer at 2000 microseconds against 500 gives 4.00x. The
    // dash stays when either side was not measured.
    if (all > 0 && peer > 0) std::snprintf(ratio, sizeof(ratio), "%.2fx", peer / all);
    if (all > 0 && copy > 0) std::snprintf(vs_copy, sizeof(vs_copy), "%.2fx", copy / all);
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", c.Name().c_str(),
                cell("tarvex_reference").c_str(), cell("tarvex_ssse3").c_str(),
                cell("tarvex_all").c_str(), cell("swscale").c_str(), cell("memcpy").c_str(),
                ratio, vs_copy);
  }
  std::printf("\nKernels: %s. libswscale: sws_scale, threads=1, SWS_BILINEAR, BT.601 "
              "limited-range source; yuv420p10le to x2rgb10le, p010le to bgra. memcpy moves "
              "half the source plus destination bytes each way.\n",
              tarvex_bench::KernelName(tarvex::MaskCpuFlags(-1)));
  if (!agreement.empty()) {
    std::printf("\nAgreement with tarvex's channels:\n\n");
    for (const std::string& line : agreement) std::printf("- %s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (Case& c : Cases()) {
    for (const tarvex_bench::Column& column : Columns()) {
      // Pointers to the case and column are passed on, which is why both lists are function-local
      // statics.
      tarvex_bench::RegisterTimed(Key(c, column.key.c_str()), RunBenchmark, &c, &column);
    }
  }
  std::vector<std::string> agreement;
#if TARVEX_BENCH_SWSCALE
  // This runs before any benchmark does, so no timing column has yet had a say in which kernels
  // tarvex uses.
  for (Case& c : Cases()) agreement.push_back(Agreement(c));
#endif
  benchmark::ConsoleReporter reporter;
  // The report goes to stderr so that a redirected stdout holds only the markdown.
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stderr);
  PrintTable(agreement);
  benchmark::Shutdown();
  return 0;
}
