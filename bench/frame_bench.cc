// The frame layer's speed: its overhead over calling the entry points directly at 1920x1080,
// and at 3840x2160 and 7680x4320 five conversions at 1, 2, 4 and 8 threads beside libswscale
// (threads through sws_scale_frame) and OpenCV (cv::setNumThreads), and a memcpy of the
// output split over the same threads (the bandwidth bound). Prints markdown tables of the
// fastest of several runs, in milliseconds a frame.
//
//   frame_bench [--quick]      (--quick: 4K only, fewer runs)
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "tarvex.h"

#if TARVEX_BENCH_SWSCALE
extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}
#endif

#if TARVEX_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace tarvex;
using tarvex_bench::AllocateFilled;
using tarvex_bench::Buffer;
using Clock = std::chrono::steady_clock;

// Timed runs behind a reported figure. main lowers it to 5 for --quick before the first
// measurement, so one table never mixes two counts.
int g_runs = 15;

// The fastest of g_runs runs (after two warm-up runs), in ms.
double Fastest(const std::function<void()>& run) {
  // These two calls stay off the clock, so first-touch page faults and cold caches do not count
  // towards the minimum.
  run();
  run();
  // Larger than any real run, so the first timed run replaces it. With g_runs at 0 this value
  // itself would be returned.
  double best = 1e30;
  for (int i = 0; i < g_runs; ++i) {
    const auto t0 = Clock::now();
    run();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // The minimum is kept rather than a mean because interference from other work on the machine
    // only adds time.
    best = std::min(best, ms);
  }
  return best;
}

// A frame allocated with FrameSizes (64-byte rows), filled.
struct OwnedFrame {
  // The order matters: FrameSizes gives the byte total, the buffer is allocated from it, and only
  // then can FrameSetPlanes point the planes into that buffer.
  OwnedFrame(FrameLayout layout, int width, int height, FrameColour colour, uint32_t seed) {
    FrameSizeInfo info;
    FrameSizes(layout, width, height, 64, &info);
    buffer = AllocateFilled(static_cast<size_t>(info.bytes), seed);
    // Fields not assigned below start as zero. WrapFrame stops at the first null plane, so a plane
    // the layout does not use has to stay null.
    memset(&frame, 0, sizeof(frame));
    frame.layout = layout;
    frame.colour = colour;
    frame.width = width;
    frame.height = height;
    FrameSetPlanes(&frame, &info, buffer.get());
    bytes = static_cast<size_t>(info.bytes);
  }
  // Its plane pointers refer to memory owned by buffer, so the frame is usable only while this
  // object lives.
  Frame frame;
  Buffer buffer;
  size_t bytes = 0;
};

// memcpy of `bytes` split into `threads` parts on persistent threads.
class SplitCopy {
 public:
  // The calling thread copies part 0 itself, so only threads - 1 workers start and a count of 1
  // starts none. They start in the body, after every member is initialised, because workers_ is
  // declared ahead of the mutex and counters that Work uses.
  explicit SplitCopy(int threads) : threads_(threads) {
    for (int t = 1; t < threads; ++t) workers_.emplace_back([this, t] { Work(t); });
  }
  ~SplitCopy() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
      // Workers sleep until the generation changes, so it must move here too, or they would not
      // wake to see stop_ and the joins below would hang.
      ++generation_;
    }
    wake_.notify_all();
    for (std::thread& w : workers_) w.join();
  }
  // Runs one job and returns when all parts are done. The job fields are written without the lock
  // because no worker reads them between jobs: the previous call waited for pending_ to reach 0,
  // and workers look again only after seeing a new generation under the mutex. Two callers at once
  // would break this.
  void Copy(uint8_t* dst, const uint8_t* src, size_t bytes) {
    dst_ = dst;
    src_ = src;
    bytes_ = bytes;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the same lock as the generation, so a quick worker cannot decrement the count
      // before it holds this job's value.
      pending_ = threads_ - 1;
      ++generation_;
    }
    wake_.notify_all();
    Part(0);
    std::unique_lock<std::mutex> lock(mutex_);
    // With one thread pending_ is already 0 and this returns at once.
    done_.wait(lock, [&] { return pending_ == 0; });
  }

 private:
  void Part(int t) {
    const size_t part = (bytes_ / threads_ + 63) / 64 * 64;
    // The clamps leave late parts empty when the input is small: 100 bytes over 4 threads give a
    // part of 64, so part 1 copies 36 bytes and parts 2 and 3 begin at 100 and copy nothing.
    const size_t begin = std::min(bytes_, part * t), end = std::min(bytes_, begin + part);
    memcpy(dst_ + begin, src_ + begin, end - begin);
  }
  void Work(int t) {
    // Matches the initial generation_, so a new worker waits for the first job. If Copy ran before
    // this thread reached the wait, the generation is already 1 and the worker goes straight on,
    // so no wake-up is lost.
    unsigned seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // Comparing generations sends spurious wake-ups back to sleep and keeps a worker from
        // running the same job twice.
        wake_.wait(lock, [&] { return generation_ != seen; });
        seen = generation_;
        if (stop_) return;
      }
      // Runs outside the lock, otherwise the parts would be copied one after another.
      Part(t);
      std::lock_guard<std::mutex> lock(mutex_);
      // The last worker to finish wakes Copy, the only waiter on done_.
      if (--pending_ == 0) done_.notify_one();
    }
  }
  int threads_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  // Goes up once a job and once at shutdown. It is only tested for inequality, so wrapping round
  // does no harm.
  unsigned generation_ = 0;
  int pending_ = 0;
  bool stop_ = false;
  uint8_t* dst_ = nullptr;
  const uint8_t* src_ = nullptr;
  size_t bytes_ = 0;
};

struct Case {
  const char* name;
  FrameLayout src, dst;
  // Applied to both the source and the destination frame.
  FrameColour colour;
  bool scaled;  // to 1920x1080
#if TARVEX_BENCH_SWSCALE
  AVPixelFormat sws_src, sws_dst;
  int sws_colourspace;
#endif
};

const FrameColour k601 = {kFrameBt601, kFrameLimited};
const FrameColour k709 = {kFrameBt709, kFrameLimited};

#if TARVEX_BENCH_SWSCALE
// The leading comma is part of the expansion, so "false SWS(a, b, cs)" becomes "false, a, b, cs"
// here and plain "false" when the libswscale fields are not compiled into Case.
#define SWS(a, b, cs) , a, b, cs
#else
#define SWS(a, b, cs)
#endif

// tarvex's ARGB bytes are B, G, R, A (FFmpeg's and OpenCV's BGRA); its RGB24 bytes B, G, R.
const Case kCases[] = {
    {"NV12 to BGRA", kFrameNV12, kFrameARGB, k601, false SWS(AV_PIX_FMT_NV12, AV_PIX_FMT_BGRA, SWS_CS_ITU601)},
    {"I420 to BGR24, BT.709", kFrameI420, kFrameRGB24, k709, false SWS(AV_PIX_FMT_YUV420P, AV_PIX_FMT_BGR24, SWS_CS_ITU709)},
    {"BGRA to I420", kFrameARGB, kFrameI420, k601, false SWS(AV_PIX_FMT_BGRA, AV_PIX_FMT_YUV420P, SWS_CS_ITU601)},
    {"I420 scale to 1920x1080, bilinear", kFrameI420, kFrameI420, k601, true SWS(AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P, SWS_CS_ITU601)},
    {"BGRA scale to 1920x1080, bilinear", kFrameARGB, kFrameARGB, k601, true SWS(AV_PIX_FMT_BGRA, AV_PIX_FMT_BGRA, SWS_CS_ITU601)},
};

// Builds the plan once, outside the timing, so the figure covers FramePlanRun alone. A refused
// plan gives -1, which Cell prints as a dash.
double TarvexMs(const Case& c, OwnedFrame& src, OwnedFrame& dst, int threads) {
  FrameOptions o;
  FrameOptionsInit(&o);
  o.threads = threads;
  o.filter = kScaleFilterBilinear;
  int error = 0;
  FramePlan* plan = FramePlanCreate(&src.frame, &dst.frame, &o, &error);
  if (!plan) {
    fprintf(stderr, "%s: plan refused: %s\n", c.name, FrameErrorText(error));
    return -1;
  }
  const double ms = Fastest([&] { FramePlanRun(plan, &src.frame, &dst.frame); });
  FramePlanDestroy(plan);
  return ms;
}

#if TARVEX_BENCH_SWSCALE
// Does nothing because the pixels belong to the OwnedFrame; dropping the AVFrame's reference must
// not release them.
void NoFree(void*, uint8_t*) {}

// An AVFrame over a tarvex frame's planes (a buffer reference of its own, so that
// sws_scale_frame neither allocates nor copies).
AVFrame* WrapFrame(OwnedFrame& f, AVPixelFormat format) {
  AVFrame* frame = av_frame_alloc();
  frame->format = format;
  frame->width = f.frame.width;
  frame->height = f.frame.height;
  for (int p = 0; p < 4 && f.frame.plane[p]; ++p) {
    frame->data[p] = f.frame.plane[p];
    frame->linesize[p] = f.frame.stride[p];
  }
  // The clamp keeps the size within an int. The largest frame here, 7680x4320 at 4 bytes a pixel,
  // is 132710400 bytes and is not affected.
  frame->buf[0] = av_buffer_create(f.buffer.get(), static_cast<int>(std::min<size_t>(f.bytes, INT32_MAX)),
                                   NoFree, nullptr, 0);
  return frame;
}

// The options have to be set before sws_init_context, which builds the scaler and its threads from
// them. A failed initialisation gives -1, shown as a dash.
double SwscaleMs(const Case& c, OwnedFrame& src, OwnedFrame& dst, int threads) {
  SwsContext* ctx = sws_alloc_context();
  av_opt_set_int(ctx, "srcw", src.frame.width, 0);
  av_opt_set_int(ctx, "srch", src.frame.height, 0);
  av_opt_set_int(ctx, "src_format", c.sws_src, 0);
  av_opt_set_int(ctx, "dstw", dst.frame.width, 0);
  av_opt_set_int(ctx, "dsth", dst.frame.height, 0);
  av_opt_set_int(ctx, "dst_format", c.sws_dst, 0);
  av_opt_set_int(ctx, "sws_flags", SWS_BILINEAR, 0);
  av_opt_set_int(ctx, "threads", threads, 0);
  if (sws_init_context(ctx, nullptr, nullptr) < 0) {
    sws_freeContext(ctx);
    return -1;
  }
  const int* coefficients = sws_getCoefficients(c.sws_colourspace);
  // The same matrix serves both sides. The two range arguments of 0 mean limited range, matching
  // k601 and k709; brightness 0 and 1 << 16 (1.0 in 16.16 fixed point) for contrast and saturation
  // leave the picture unadjusted.
  sws_setColorspaceDetails(ctx, coefficients, 0, coefficients, 0, 0, 1 << 16, 1 << 16);
  AVFrame* in = WrapFrame(src, c.sws_src);
  AVFrame* out = WrapFrame(dst, c.sws_dst);
  const double ms = Fastest([&] { sws_scale_frame(ctx, out, in); });
  av_frame_free(&in);
  av_frame_free(&out);
  sws_freeContext(ctx);
  return ms;
}
#endif

#if TARVEX_BENCH_OPENCV
// The thread count is process-wide OpenCV state, so it is set again on each call. The Mats are
// headers over the frames' own memory and copy no pixels.
double OpenCvMs(const Case& c, OwnedFrame& src, OwnedFrame& dst, int threads) {
  cv::setNumThreads(threads);
  const int w = src.frame.width, h = src.frame.height;
  auto plane = [](OwnedFrame& f, int p, int rows, int cols, int type) {
    return cv::Mat(rows, cols, type, f.frame.plane[p], static_cast<size_t>(f.frame.stride[p]));
  };
  std::function<void()> run;
  // The order of the tests matters: unscaled I420 and ARGB are taken first, so the later I420
  // branch and the final else see only the scaled cases.
  if (c.src == kFrameNV12) {
    // OpenCV takes NV12 as one buffer: Y rows then UV rows at the same stride.
    cv::Mat in(h * 3 / 2, w, CV_8UC1, src.frame.plane[0], static_cast<size_t>(src.frame.stride[0]));
    cv::Mat out = plane(dst, 0, h, w, CV_8UC4);
    // The output Mat already has the size and type cvtColor wants, so its pixels go into the
    // frame's buffer with no new allocation.
    run = [in, out]() mutable { cv::cvtColor(in, out, cv::COLOR_YUV2BGRA_NV12); };
  } else if (c.src == kFrameI420 && !c.scaled) {
    // One Mat covers all three planes. At widths of 3840 and 7680 the chroma rows are 1920 and
    // 3840 bytes, multiples of 64, so they need no padding and two of them fill one luma row.
    // Another width needs checking against this.
    cv::Mat in(h * 3 / 2, w, CV_8UC1, src.frame.plane[0], static_cast<size_t>(src.frame.stride[0]));
    cv::Mat out = plane(dst, 0, h, w, CV_8UC3);
    run = [in, out]() mutable { cv::cvtColor(in, out, cv::COLOR_YUV2BGR_I420); };
  } else if (c.src == kFrameARGB && !c.scaled) {
    cv::Mat in = plane(src, 0, h, w, CV_8UC4);
    cv::Mat out(h * 3 / 2, w, CV_8UC1, dst.frame.plane[0], static_cast<size_t>(dst.frame.stride[0]));
    run = [in, out]() mutable { cv::cvtColor(in, out, cv::COLOR_BGRA2YUV_I420); };
  } else if (c.src == kFrameI420) {
    const int dw = dst.frame.width, dh = dst.frame.height;
    std::vector<cv::Mat> in, out;
    // I420 planes differ in size, so they are resized separately, with chroma dimensions rounded
    // up.
    for (int p = 0; p < 3; ++p) {
      in.push_back(plane(src, p, p ? (h + 1) / 2 : h, p ? (w + 1) / 2 : w, CV_8UC1));
      out.push_back(plane(dst, p, p ? (dh + 1) / 2 : dh, p ? (dw + 1) / 2 : dw, CV_8UC1));
    }
    run = [in, out]() mutable {
      for (int p = 0; p < 3; ++p) cv::resize(in[p], out[p], out[p].size(), 0, 0, cv::INTER_LINEAR);
    };
  } else {
    cv::Mat in = plane(src, 0, h, w, CV_8UC4);
    cv::Mat out = plane(dst, 0, dst.frame.height, dst.frame.width, CV_8UC4);
    run = [in, out]() mutable { cv::resize(in, out, out.size(), 0, 0, cv::INTER_LINEAR); };
  }
  return Fastest(run);
}
#endif

std::string Cell(double ms) {
  if (ms < 0) return "-";
  char text[32];
  snprintf(text, sizeof(text), "%.2f", ms);
  return text;
}

void Overhead() {
  printf("\n### Plan overhead at 1920x1080 (one thread)\n\n");
  printf("| Conversion | entry points (ms) | plan (ms) | overhead |\n|---|---|---|---|\n");
  struct Row {
    const char* name;
    FrameLayout src, dst;
    int dw, dh;
  };
  const Row rows[] = {{"NV12 to ARGB", kFrameNV12, kFrameARGB, 1920, 1080},
                      {"I420 scale to 1280x720, then ARGB", kFrameI420, kFrameARGB, 1280, 720},
                      {"ARGB to I420", kFrameARGB, kFrameI420, 1920, 1080}};
  for (const Row& r : rows) {
    OwnedFrame src(r.src, 1920, 1080, k601, 1), dst(r.dst, r.dw, r.dh, k601, 2);
    // Holds the scaled picture between the two direct calls of the I420 row; the other rows do not
    // use it.
    OwnedFrame mid(kFrameI420, 1280, 720, k601, 3);
    const Frame& s = src.frame;
    const Frame& d = dst.frame;
    const Frame& m = mid.frame;
    std::function<void()> direct;
    if (r.src == kFrameNV12) {
      direct = [&] {
        NV12ToARGBMatrix(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0],
                         d.stride[0], &kYuvI601StdConstants, 1920, 1080);
      };
    } else if (r.src == kFrameI420) {
      direct = [&] {
        I420Scale(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2],
                  1920, 1080, m.plane[0], m.stride[0], m.plane[1], m.stride[1], m.plane[2],
                  m.stride[2], 1280, 720, kScaleFilterBilinear);
        I420ToARGBMatrix(m.plane[0], m.stride[0], m.plane[1], m.stride[1], m.plane[2],
                         m.stride[2], d.plane[0], d.stride[0], &kYuvI601StdConstants, 1280, 720);
      };
    } else {
      direct = [&] {
        ARGBToI420(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1],
                   d.plane[2], d.stride[2], 1920, 1080);
      };
    }
    const double a = Fastest(direct);
    // TarvexMs reads only the name from this, for its error message, so the libswscale fields are
    // placeholders.
    const Case c = {r.name, r.src, r.dst, k601, false SWS(AV_PIX_FMT_NONE, AV_PIX_FMT_NONE, 0)};
    const double b = TarvexMs(c, src, dst, 1);
    // For example, 2.00 ms direct and 2.10 ms through the plan print as +5.0 %.
    printf("| %s | %s | %s | %+.1f %% |\n", r.name, Cell(a).c_str(), Cell(b).c_str(),
           (b / a - 1) * 100);
  }
}

void Threads(int width, int height) {
  printf("\n### %dx%d: ms a frame at 1 / 2 / 4 / 8 threads\n\n", width, height);
  printf("| Conversion | threads | tarvex | libswscale | OpenCV | memcpy of the output |\n");
  printf("|---|---|---|---|---|---|\n");
  for (const Case& c : kCases) {
    const int dw = c.scaled ? 1920 : width, dh = c.scaled ? 1080 : height;
    OwnedFrame src(c.src, width, height, c.colour, 1), dst(c.dst, dw, dh, c.colour, 2);
    Buffer copy = AllocateFilled(dst.bytes, 3);
    for (int threads : {1, 2, 4, 8}) {
      const double t = TarvexMs(c, src, dst, threads);
      // Stays at -1, printed as a dash, for a peer that is not built in.
      double s = -1, o = -1;
#if TARVEX_BENCH_SWSCALE
      s = SwscaleMs(c, src, dst, threads);
#endif
#if TARVEX_BENCH_OPENCV
      o = OpenCvMs(c, src, dst, threads);
#endif
      // Lives for one pass of the loop, so its workers are joined before the next thread count is
      // measured.
      SplitCopy split(threads);
      const double m = Fastest([&] { split.Copy(copy.get(), dst.buffer.get(), dst.bytes); });
      printf("| %s | %d | %s | %s | %s | %s |\n", c.name, threads, Cell(t).c_str(),
             Cell(s).c_str(), Cell(o).c_str(), Cell(m).c_str());
      // Shows finished rows during a long run even when stdout is a pipe or a file.
      fflush(stdout);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && strcmp(argv[1], "--quick") == 0;
  // Has to come before the banner below, which prints the count.
  if (quick) g_runs = 5;
  printf("tarvex frame layer: fastest of %d runs, %u processors online\n", g_runs,
         std::thread::hardware_concurrency());
#if TARVEX_BENCH_SWSCALE
  printf("libswscale %s: sws_scale_frame, option threads = n, SWS_BILINEAR\n",
         AV_STRINGIFY(LIBSWSCALE_VERSION));
#endif
#if TARVEX_BENCH_OPENCV
  printf("OpenCV %s: cvtColor / resize INTER_LINEAR, setNumThreads(n); its I420 to BGR is "
         "BT.601 only\n", cv::getVersionString().c_str());
#endif
  Overhead();
  Threads(3840, 2160);
  if (!quick) Threads(7680, 4320);
  return 0;
}
