// The frame loop: frames are read in order, converted (side by side on the frame threads),
// and written in order, so the output is the same whatever the number of threads.
#include "frame_loop.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tarvex.h"

namespace {

struct FreeDeleter {
  void operator()(uint8_t* p) const { free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

Buffer Allocate(int64_t bytes) {
  return Buffer(static_cast<uint8_t*>(malloc(static_cast<size_t>(bytes > 0 ? bytes : 1))));
}

// What one frame in flight needs: its input frame, and each output's conversion and frame.
struct Worker {
  Buffer input;
  std::vector<std::unique_ptr<Conversion>> conversions;
  std::vector<Buffer> outputs;
  int frame_index = 0;
  std::string error;  // why this frame failed; printed in frame order
};

bool MakeWorker(const RunPlan& plan, Worker* w) {
  for (size_t i = 0; i < plan.outputs.size(); ++i) {
    std::string why;
    std::unique_ptr<Conversion> c = CreateConversion(plan, i, &why);
    if (!c) {
      fputs(why.c_str(), stderr);
      return false;
    }
    w->conversions.push_back(std::move(c));
  }
  w->input = Allocate(plan.input.frame_bytes);
  bool ok = w->input != nullptr;
  for (const OutputPlan& o : plan.outputs) {
    w->outputs.push_back(Allocate(o.frame_bytes));
    ok = ok && w->outputs.back() != nullptr;
  }
  if (!ok) {
    fprintf(stderr, "Out of memory for frames of %dx%d to %dx%d\n", plan.input.width,
            plan.input.height, plan.outputs[0].width, plan.outputs[0].height);
  }
  return ok;
}

bool ConvertFrame(const RunPlan& plan, Worker* w) {
  for (size_t i = 0; i < plan.outputs.size(); ++i) {
    if (!w->conversions[i]->Run(w->input.get(), w->outputs[i].get())) {
      w->error = "Cannot convert frame " + std::to_string(w->frame_index) + " for " +
                 plan.outputs[i].name + "\n";
      return false;
    }
  }
  return true;
}

bool WriteOutputs(const RunPlan& plan, const Worker& w, std::vector<OutputFile>* files) {
  for (size_t i = 0; i < plan.outputs.size(); ++i) {
    if (!WriteFrame(plan.outputs[i], w.outputs[i].get(), &(*files)[i])) return false;
    if (plan.verbose) fprintf(plan.verbose_stream, "%5d\t%s\n", w.frame_index, plan.outputs[i].name);
  }
  return true;
}

// "Size: 64x36 to 32x18", with each further destination size after a comma.
void PrintSizes(const RunPlan& plan) {
  std::string sizes;
  std::vector<std::pair<int, int>> seen;
  for (const OutputPlan& o : plan.outputs) {
    const std::pair<int, int> size(o.width, o.height);
    bool known = false;
    for (const auto& s : seen) known = known || s == size;
    if (known) continue;
    seen.push_back(size);
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(o.width) + "x" + std::to_string(o.height);
  }
  fprintf(plan.verbose_stream, "Size: %dx%d to %s\n", plan.input.width, plan.input.height,
          sizes.c_str());
}

// The self-updating line on a terminal's standard error.
class Progress {
 public:
  Progress(bool shown, int64_t total) : shown_(shown), total_(total) {}
  void Update(int frames, bool last) {
    if (!shown_) return;
    const double seconds = Elapsed();
    if (!last && seconds - printed_ < 0.25) return;
    printed_ = seconds;
    const double fps = seconds > 0 ? frames / seconds : 0;
    if (last) {
      fprintf(stderr, "\r%d frames in %.2f s, %.1f frames/s\033[K\n", frames, seconds, fps);
    } else if (total_ >= 0) {
      fprintf(stderr, "\rframe %d of %lld, %.1f frames/s, %.1f s\033[K", frames,
              static_cast<long long>(total_), fps, seconds);
    } else {
      fprintf(stderr, "\rframe %d, %.1f frames/s, %.1f s\033[K", frames, fps, seconds);
    }
    fflush(stderr);
  }

 private:
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  bool shown_;
  int64_t total_;
  double printed_ = -1;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Start-up up to the first frame; every refusal comes before the first output is touched.
// The first frame is read before the outputs are opened, so an input that cannot be read, or
// holds no frame, costs no file either.
bool StartUp(const RunPlan& plan, InputFile* in, std::vector<Worker>* workers) {
  const InputPlan& input = plan.input;
  // -j n keeps two batches of n frames: one converting while the other is written and refilled.
  workers->resize(static_cast<size_t>(plan.frame_threads > 1 ? 2 * plan.frame_threads : 1));
  if (input.layout != Layout::kUnknown && !MakeWorker(plan, &(*workers)[0])) return false;
  if (!in->file && !OpenInput(input.name, input.y4m, in)) return false;
  if (input.layout == Layout::kUnknown) {
    fprintf(stderr, "Original format unknown %s\n", input.name);
    return false;
  }
  for (size_t i = 1; i < workers->size(); ++i) {
    if (!MakeWorker(plan, &(*workers)[i])) return false;
  }
  return CheckOutputsAreNotInput(plan, *in);
}

}  // namespace

int RunFrames(const RunPlan& plan, InputFile* in) {
  std::vector<Worker> workers;
  if (!StartUp(plan, in, &workers)) {
    CloseInput(in);
    return 1;
  }
  if (plan.show_plan) {
    for (size_t i = 0; i < plan.outputs.size(); ++i) {
      printf("%s\n", plan.outputs[i].name);
      const std::string chain = workers[0].conversions[i]->Describe();
      for (size_t at = 0; at < chain.size();) {
        const size_t end = chain.find('\n', at);
        printf("  %s\n", chain.substr(at, end - at).c_str());
        at = end == std::string::npos ? chain.size() : end + 1;
      }
    }
    CloseInput(in);
    return 0;
  }
  ReadResult next = SkipFrames(plan.input, in, workers[0].input.get());
  if (next == ReadResult::kFrame) next = ReadFrame(plan.input, in, workers[0].input.get());
  if (next == ReadResult::kError || next == ReadResult::kBadFrameHeader) {
    ReportReadError(*in, next);
    CloseInput(in);
    return 1;
  }
  if (next == ReadResult::kEnd) {
    // An empty output with status 0 would pass for a conversion.
    fprintf(stderr, "No whole frame to convert in %s\n", in->name);
    CloseInput(in);
    return 1;
  }
  std::vector<OutputFile> files;
  if (!OpenOutputs(plan, &files)) {
    CloseInput(in);
    return 1;
  }
  bool failed = !WriteHeaders(plan, &files);
  if (plan.verbose) PrintSizes(plan);
  Progress progress(!plan.verbose && isatty(STDERR_FILENO), FramesAhead(plan.input, *in));
  // The processor is probed once, before any thread could race to do it.
  tarvex::InitCpuFlags();

  int frames_read = 0;
  // Reads up to `n` frames into `slots` (the first may be there already).
  auto read_batch = [&](Worker* slots, size_t n, bool first_ready) {
    size_t count = 0;
    while (count < n) {
      if (plan.input.frames > 0 && frames_read >= plan.input.frames) {
        next = ReadResult::kEnd;
        break;
      }
      if (count > 0 || !first_ready) {
        next = ReadFrame(plan.input, in, slots[count].input.get());
        if (next != ReadResult::kFrame) break;
      }
      slots[count++].frame_index = frames_read++;
    }
    return count;
  };
  int frames_written = 0;
  auto write_batch = [&](const Worker* slots, size_t count, const bool* converted) {
    for (size_t i = 0; i < count; ++i) {
      if (!converted[i]) {
        fputs(slots[i].error.c_str(), stderr);
        return false;
      }
      if (!WriteOutputs(plan, slots[i], &files)) return false;
      progress.Update(++frames_written, false);
    }
    return true;
  };

  const size_t n = static_cast<size_t>(plan.frame_threads);
  if (n == 1) {
    for (bool first = true; next == ReadResult::kFrame && !failed; first = false) {
      if (read_batch(&workers[0], 1, first) == 0) break;
      const bool converted = ConvertFrame(plan, &workers[0]);
      failed = !write_batch(&workers[0], 1, &converted);
    }
  } else {
    // While one batch converts, the one before it is written and the next one read.
    Worker* groups[2] = {&workers[0], &workers[n]};
    std::unique_ptr<bool[]> converted[2] = {std::unique_ptr<bool[]>(new bool[n]),
                                            std::unique_ptr<bool[]>(new bool[n])};
    size_t counts[2] = {read_batch(groups[0], n, true), 0};
    size_t previous = 0;  // frames of the other group waiting to be written
    for (int g = 0; !failed && (counts[g] > 0 || previous > 0); g = 1 - g) {
      std::vector<std::thread> threads;
      for (size_t i = 0; i < counts[g]; ++i) {
        threads.emplace_back([&, g, i] { converted[g][i] = ConvertFrame(plan, &groups[g][i]); });
      }
      if (previous > 0) failed = !write_batch(groups[1 - g], previous, converted[1 - g].get());
      counts[1 - g] = !failed && counts[g] == n && next == ReadResult::kFrame
                          ? read_batch(groups[1 - g], n, false)
                          : 0;
      for (std::thread& t : threads) t.join();
      previous = counts[g];
    }
  }
  if (next == ReadResult::kError || next == ReadResult::kBadFrameHeader) {
    ReportReadError(*in, next);
    failed = true;
  } else if (!failed && next == ReadResult::kEnd && in->partial_bytes > 0) {
    fprintf(stderr, "Dropped the last %lld bytes of %s: not a whole frame of %lld bytes\n",
            static_cast<long long>(in->partial_bytes), in->name,
            static_cast<long long>(plan.input.frame_bytes));
  }
  progress.Update(frames_written, true);

  CloseInput(in);
  const bool closed = CloseOutputs(plan, &files);
  return failed || !closed ? 1 : 0;
}
