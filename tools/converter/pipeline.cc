// The frame loop of tarvex-convert: check the run, open the files, read frames (raw or
// YUV4MPEG2), premultiply or undo it, bring each frame to its working layout and scale it
// there (I420 and I010 whole, ARGB in 32 x 32 tiles), convert it to every output's layout,
// append it to every output.
//
// Everything that can refuse the run is checked before any output is created or truncated:
// a run that converts nothing must not cost the user a file.
#include "pipeline.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "layouts.h"
#include "tarvex.h"
#include "y4m.h"

namespace {

constexpr const char* kArgbMarker = "_ARGB.";
constexpr int kTile = 32;
// The I420 scaler's largest source side; no scaler reduces by this ratio or more.
constexpr int kMaxScaleSide = 32768;
// The filter modes run from point (0) to box.
constexpr int kLastFilter = tarvex::kScaleFilterBox;

bool HasMarker(const char* name, const char* marker) { return strstr(name, marker) != nullptr; }

// Frame sizes in 64 bits (W x H overflows int long before memory runs out); -1 when even
// that does not hold them.
int64_t Product(int64_t a, int64_t b) {
  int64_t ab;
  return __builtin_mul_overflow(a, b, &ab) ? -1 : ab;
}

const char* OutputName(const Options& o, const char** argv, int i) {
  return argv[o.fileindex_rec + i];
}

struct OutputPlan {
  const char* name = nullptr;
  Layout layout = Layout::kUnknown;  // unknown: "Output format unknown" every frame
  bool y4m = false;
  std::vector<const Step*> route;  // from the input (unscaled runs) or the working layout
  int64_t bytes = 0;               // one frame
  std::string y4m_header;
};

// What the options (and a YUV4MPEG2 input's header) fix about the run before any output is
// touched.
struct Plan {
  const char* input_name = nullptr;
  Layout input = Layout::kUnknown;
  bool input_y4m = false;
  Y4mHeader y4m;
  Layout working = Layout::kUnknown;
  // Frames go through the scaler unless source and destination are the same size and the
  // source is not mirrored or flipped (the scalers copy such frames anyway).
  bool scaled = false;
  bool alpha_steps = false;  // the alpha options follow the input's "_ARGB." marker alone
  int64_t input_bytes = 0;
  std::vector<const Step*> to_working;  // at the source size, on scaled runs
  std::vector<OutputPlan> outputs;
  // The layouts each size needs a frame of.
  bool at_source[kLayoutCount] = {};
  bool at_destination[kLayoutCount] = {};
};

// Reports why the run cannot go on; false, for the caller to return.
__attribute__((format(printf, 1, 2))) bool Refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  return false;
}

// The route between two layouts, or the refusal that names the input's layout, the output's
// and the working layout a scaled frame goes through (and the matrix when another matrix would
// have had a route).
bool Route(const Options& o, const Plan& plan, Layout to, const char* output,
           std::vector<const Step*>* route) {
  const Layout from = plan.scaled ? plan.working : plan.input;
  if (FindRoute(from, to, o.matrix, route)) return true;
  std::string through;
  if (from != plan.input) through = std::string(" (scaled as ") + InfoOf(from).name + ")";
  for (int m = 0; m < kMatrixCount; ++m) {
    std::vector<const Step*> other;
    if (FindRoute(from, to, static_cast<Matrix>(m), &other)) {
      return Refuse("Matrix %s is not available from %s input to %s output %s%s\n",
                    MatrixName(o.matrix), InfoOf(plan.input).name, InfoOf(to).name, output,
                    through.c_str());
    }
  }
  return Refuse("%s input cannot be converted to %s output %s%s\n", InfoOf(plan.input).name,
                InfoOf(to).name, output, through.c_str());
}

// The layout of an output: its marker, and for a .y4m name without one the input's layout
// where Y4M holds it, else I420.
bool PlanOutput(const Options& o, const Plan& plan, const char* name, OutputPlan* out) {
  out->name = name;
  out->layout = LayoutOfName(name);
  out->y4m = !HasOriginalMarker(name) && IsY4mName(name);
  if (out->y4m && out->layout == Layout::kUnknown) {
    out->layout = Y4mChromaOf(plan.input) != nullptr ? plan.input : Layout::kI420;
  }
  if (out->y4m && Y4mChromaOf(out->layout) == nullptr) {
    return Refuse("Y4M output %s cannot hold %s\n", name, InfoOf(out->layout).name);
  }
  if (out->layout == Layout::kUnknown || plan.input == Layout::kUnknown) return true;
  if (!Route(o, plan, out->layout, name, &out->route)) return false;
  out->bytes = FrameBytes(out->layout, o.dst_width, o.dst_height);
  if (out->y4m) {
    out->y4m_header = FormatY4mHeader(plan.input_y4m ? &plan.y4m : nullptr, abs(o.image_width),
                                      abs(o.image_height), out->layout, o.dst_width,
                                      o.dst_height);
  }
  return true;
}

// The refusals that need nothing but the command line (and a YUV4MPEG2 input's header).
bool CheckArguments(const Options& o, const char** argv, Plan* plan) {
  plan->input_name = argv[o.fileindex_org];
  if (!plan->input_y4m) plan->input = LayoutOfName(plan->input_name);
  plan->alpha_steps = HasMarker(plan->input_name, kArgbMarker);
  const int64_t src_w = abs(o.image_width), src_h = abs(o.image_height);
  plan->scaled = !(o.image_width == o.dst_width && o.image_height == o.dst_height);
  if (plan->input != Layout::kUnknown) plan->working = InfoOf(plan->input).working;

  if (plan->input != Layout::kUnknown && plan->scaled &&
      !FindRoute(plan->input, plan->working, o.matrix, &plan->to_working)) {
    return Refuse("%s input cannot be scaled: no conversion to %s with matrix %s\n",
                  InfoOf(plan->input).name, InfoOf(plan->working).name, MatrixName(o.matrix));
  }
  plan->outputs.resize(static_cast<size_t>(o.num_rec));
  for (int i = 0; i < o.num_rec; ++i) {
    OutputPlan& out = plan->outputs[static_cast<size_t>(i)];
    if (!PlanOutput(o, *plan, OutputName(o, argv, i), &out)) return false;
  }
  if (plan->scaled && plan->working != Layout::kARGB && plan->input != Layout::kUnknown &&
      o.image_width < 0) {
    return Refuse("Mirroring (negative width %d) needs ARGB input\n", o.image_width);
  }
  // Other modes reach the filtered kernels with point-sampling positions, outside the frame.
  if (o.filter < 0 || o.filter > kLastFilter) {
    return Refuse("Filter must be 0 to %d: %d\n", kLastFilter, o.filter);
  }
  // The I420 scalers take sources up to this size; the ARGB scaler, tile by tile, any size.
  const bool planar_scale = plan->working == Layout::kI420 || plan->working == Layout::kI010;
  if (plan->scaled && planar_scale && (src_w > kMaxScaleSide || src_h > kMaxScaleSide)) {
    return Refuse("Source size %dx%d is too large to scale (at most %d)\n", o.image_width,
                  o.image_height, kMaxScaleSide);
  }
  // Neither scaler reduces by this ratio or more: its 16.16 step would leave 32 bits.
  if (src_w >= int64_t{kMaxScaleSide} * o.dst_width ||
      src_h >= int64_t{kMaxScaleSide} * o.dst_height) {
    return Refuse("Source size %dx%d cannot be reduced to %dx%d (ratio %d or more)\n",
                  o.image_width, o.image_height, o.dst_width, o.dst_height, kMaxScaleSide);
  }

  // Buffers must be addressable (a 32-bit process cannot hold a 4 GiB frame), and every
  // stride must fit an int.
  const Layout input = plan->input == Layout::kUnknown ? Layout::kARGB : plan->input;
  plan->input_bytes = FrameBytes(input, src_w, src_h);
  bool fits = true;
  auto check = [&fits](Layout l, int64_t w, int64_t h) {
    const int64_t bytes = FrameBytes(l, w, h);
    fits = fits && bytes >= 0 && bytes <= int64_t{PTRDIFF_MAX};
    for (int p = 0; p < PlaneCount(l); ++p) fits = fits && ShapeOf(l, p, w, h).row_bytes <= INT32_MAX;
  };
  check(input, src_w, src_h);
  if (plan->input != Layout::kUnknown) {
    bool* input_stage = plan->scaled ? plan->at_source : plan->at_destination;
    input_stage[static_cast<int>(plan->input)] = true;
    for (const Step* s : plan->to_working) plan->at_source[static_cast<int>(s->to)] = true;
    if (plan->scaled) plan->at_destination[static_cast<int>(plan->working)] = true;
    for (const OutputPlan& out : plan->outputs) {
      if (out.layout == Layout::kUnknown) continue;
      for (const Step* s : out.route) plan->at_destination[static_cast<int>(s->to)] = true;
    }
    for (int l = 0; l < kLayoutCount; ++l) {
      if (plan->at_source[l]) check(static_cast<Layout>(l), src_w, src_h);
      if (plan->at_destination[l]) check(static_cast<Layout>(l), o.dst_width, o.dst_height);
    }
  }
  // The original pipeline always held an ARGB and an I420 frame of the destination size.
  check(Layout::kARGB, o.dst_width, o.dst_height);
  check(Layout::kI420, o.dst_width, o.dst_height);
  if (!fits) {
    return Refuse("Frame size %dx%d to %dx%d is too large\n", o.image_width, o.image_height,
                  o.dst_width, o.dst_height);
  }
  return true;
}

struct FreeDeleter {
  void operator()(uint8_t* p) const { free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

Buffer Allocate(int64_t bytes) {
  return Buffer(static_cast<uint8_t*>(malloc(static_cast<size_t>(bytes > 0 ? bytes : 1))));
}

// The frames one conversion works on: one per layout and size the plan needs.
struct Worker {
  Buffer at_source[kLayoutCount];
  Buffer at_destination[kLayoutCount];
  bool ready_source[kLayoutCount] = {};
  bool ready_destination[kLayoutCount] = {};
  uint8_t* input = nullptr;  // where the input frame is read
  int frame_index = 0;
  std::string error;         // why this frame failed; printed in frame order
};

bool AllocateWorker(const Options& o, const Plan& plan, Worker* w) {
  const int64_t src_w = abs(o.image_width), src_h = abs(o.image_height);
  bool ok = true;
  for (int l = 0; l < kLayoutCount; ++l) {
    const Layout layout = static_cast<Layout>(l);
    if (plan.at_source[l]) {
      w->at_source[l] = Allocate(FrameBytes(layout, src_w, src_h));
      ok = ok && w->at_source[l];
    }
    if (plan.at_destination[l]) {
      w->at_destination[l] = Allocate(FrameBytes(layout, o.dst_width, o.dst_height));
      ok = ok && w->at_destination[l];
    }
  }
  if (plan.input == Layout::kUnknown) return ok;
  const int in = static_cast<int>(plan.input);
  w->input = plan.scaled ? w->at_source[in].get() : w->at_destination[in].get();
  return ok;
}

// -j n keeps two batches of n frames: one converting while the other is written and refilled.
bool AllocateWorkers(const Options& o, const Plan& plan, std::vector<Worker>* workers) {
  workers->resize(static_cast<size_t>(o.threads > 1 ? 2 * o.threads : 1));
  for (Worker& w : *workers) {
    if (!AllocateWorker(o, plan, &w)) {
      return Refuse("Out of memory for frames of %dx%d to %dx%d\n", o.image_width,
                    o.image_height, o.dst_width, o.dst_height);
    }
  }
  return true;
}

// An output that is the input file (under any name) would be truncated before it is read.
bool CheckOutputsAreNotInput(const Options& o, const char** argv, const Plan& plan,
                             FILE* input) {
  struct stat in;
  if (fstat(fileno(input), &in) != 0) return true;  // nothing to compare with
  for (int i = 0; i < o.num_rec; ++i) {
    const char* name = OutputName(o, argv, i);
    struct stat out;
    if (stat(name, &out) == 0 && out.st_dev == in.st_dev && out.st_ino == in.st_ino) {
      return Refuse("Output %s is the input file %s\n", name, plan.input_name);
    }
  }
  return true;
}

enum class ReadResult { kFrame, kEnd, kError, kBadFrameHeader };

struct Input {
  FILE* file = nullptr;
  int error = 0;            // errno of a failed read
  std::string frame_line;   // a FRAME line that is not one
};

// A short read at the end of the input drops the partial frame; a failed one is an error.
ReadResult ReadFrame(const Plan& plan, Input* in, uint8_t* frame) {
  errno = 0;
  if (plan.input_y4m) {
    switch (ReadY4mLine(in->file, &in->frame_line)) {
      case LineResult::kLine:
        if (in->frame_line.rfind("FRAME", 0) != 0 ||
            (in->frame_line.size() > 5 && in->frame_line[5] != ' ')) {
          return ReadResult::kBadFrameHeader;
        }
        break;
      case LineResult::kEnd: return ReadResult::kEnd;
      case LineResult::kTooLong: return ReadResult::kBadFrameHeader;
      case LineResult::kError:
        in->error = errno != 0 ? errno : EIO;
        return ReadResult::kError;
    }
  }
  const size_t n = static_cast<size_t>(plan.input_bytes);
  if (fread(frame, 1, n, in->file) == n) return ReadResult::kFrame;
  if (!ferror(in->file)) return ReadResult::kEnd;
  in->error = errno != 0 ? errno : EIO;
  return ReadResult::kError;
}

// Skips whole frames: by seeking where the input can, else (a pipe, or a Y4M input whose
// frames may carry parameters) by reading them.
ReadResult PositionInput(const Options& o, const Plan& plan, Input* in, uint8_t* frame) {
  if (o.num_skip_org == 0) return ReadResult::kFrame;
  if (!plan.input_y4m) {
    const int64_t offset = Product(o.num_skip_org, plan.input_bytes);
    if (offset >= 0 && fseeko(in->file, static_cast<off_t>(offset), SEEK_SET) == 0) {
      return ReadResult::kFrame;  // a position past the end simply yields no frames
    }
    clearerr(in->file);
  }
  for (int i = 0; i < o.num_skip_org; ++i) {
    const ReadResult r = ReadFrame(plan, in, frame);
    if (r != ReadResult::kFrame) return r;
  }
  return ReadResult::kFrame;
}

bool ReportReadError(const Plan& plan, const Input& in, ReadResult r) {
  if (r == ReadResult::kBadFrameHeader) {
    return Refuse("Bad Y4M frame header in %s: %s\n", plan.input_name, in.frame_line.c_str());
  }
  return Refuse("Cannot read %s: %s\n", plan.input_name, strerror(in.error));
}

struct Output {
  FILE* file = nullptr;
  bool write_failed = false;
};

void CloseInput(Input* in) {
  if (in->file) fclose(in->file);
  in->file = nullptr;
}

// Closes every output; false (with a message) when buffered data could not be written.
bool CloseOutputs(const Options& o, const char** argv, std::vector<Output>* outputs) {
  bool ok = true;
  for (size_t i = 0; i < outputs->size(); ++i) {
    Output& out = (*outputs)[i];
    if (!out.file) continue;
    if (fclose(out.file) != 0 && !out.write_failed) {
      fprintf(stderr, "Cannot write %s\n", OutputName(o, argv, static_cast<int>(i)));
      ok = false;
    }
    out.file = nullptr;
  }
  return ok;
}

// Opens every output as "wb" would, but truncates none until all are open: a name that cannot
// be opened leaves the others as they were (the ones this run created are removed).
bool OpenOutputs(const Options& o, const char** argv, std::vector<Output>* outputs) {
  std::vector<int> fds(static_cast<size_t>(o.num_rec), -1);
  std::vector<bool> created(static_cast<size_t>(o.num_rec), false);
  auto give_up = [&](int failed) {
    fprintf(stderr, "Cannot open %s\n", OutputName(o, argv, failed));
    for (int i = 0; i < o.num_rec; ++i) {
      if (fds[i] < 0) continue;
      close(fds[i]);
      if (created[i]) unlink(OutputName(o, argv, i));
    }
    return false;
  };
  for (int i = 0; i < o.num_rec; ++i) {
    const char* name = OutputName(o, argv, i);
    fds[i] = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created[i] = fds[i] >= 0;
    // An existing name (a file, a device, a link even to nothing yet).
    if (fds[i] < 0 && errno == EEXIST) fds[i] = open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fds[i] < 0) return give_up(i);
  }
  for (int i = 0; i < o.num_rec; ++i) {
    // Devices and pipes are not truncated ("wb" leaves them as they are too).
    struct stat st;
    const bool regular = fstat(fds[i], &st) == 0 && S_ISREG(st.st_mode);
    if (!created[i] && regular && ftruncate(fds[i], 0) != 0) return give_up(i);
  }
  outputs->resize(static_cast<size_t>(o.num_rec));
  for (int i = 0; i < o.num_rec; ++i) {
    (*outputs)[i].file = fdopen(fds[i], "wb");
    if (!(*outputs)[i].file) {
      close(fds[i]);
      for (int j = i + 1; j < o.num_rec; ++j) close(fds[j]);
      fprintf(stderr, "Cannot open %s\n", OutputName(o, argv, i));
      CloseOutputs(o, argv, outputs);
      return false;
    }
  }
  return true;
}

// One ARGB frame scaled into the destination in 32 x 32 tiles, each through ARGBScaleClip.
bool ScaleArgbTiles(const Options& o, const uint8_t* src, uint8_t* dst) {
  const int src_stride = 4 * abs(o.image_width);
  for (int y = 0; y < o.dst_height; y += kTile) {
    for (int x = 0; x < o.dst_width; x += kTile) {
      const int w = o.dst_width - x < kTile ? o.dst_width - x : kTile;
      const int h = o.dst_height - y < kTile ? o.dst_height - y : kTile;
      if (tarvex::ARGBScaleClip(src, src_stride, o.image_width, o.image_height, dst,
                                4 * o.dst_width, o.dst_width, o.dst_height, x, y, w, h,
                                static_cast<tarvex::FilterMode>(o.filter)) != 0) {
        return false;
      }
    }
  }
  return true;
}

bool ScalePlanar(const Options& o, Layout layout, uint8_t* src, uint8_t* dst) {
  const View s = ViewOf(layout, src, abs(o.image_width), abs(o.image_height));
  const View d = ViewOf(layout, dst, o.dst_width, o.dst_height);
  const auto filter = static_cast<tarvex::FilterMode>(o.filter);
  if (layout == Layout::kI010) {
    auto p16 = [](uint8_t* p) { return reinterpret_cast<uint16_t*>(p); };
    return tarvex::I420Scale_16(p16(s.plane[0]), s.stride[0] / 2, p16(s.plane[1]),
                                s.stride[1] / 2, p16(s.plane[2]), s.stride[2] / 2,
                                o.image_width, o.image_height, p16(d.plane[0]), d.stride[0] / 2,
                                p16(d.plane[1]), d.stride[1] / 2, p16(d.plane[2]),
                                d.stride[2] / 2, o.dst_width, o.dst_height, filter) == 0;
  }
  return tarvex::I420Scale(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2],
                           s.stride[2], o.image_width, o.image_height, d.plane[0], d.stride[0],
                           d.plane[1], d.stride[1], d.plane[2], d.stride[2], o.dst_width,
                           o.dst_height, filter) == 0;
}

// Premultiplies (or undoes it) in place, the frame taken as one row: the size checks keep its
// pixel count inside int.
void ApplyAlphaOptions(const Options& o, uint8_t* frame, int64_t frame_bytes) {
  const int pixels = static_cast<int>(frame_bytes / 4);
  if (o.attenuate) tarvex::ARGBAttenuate(frame, 0, frame, 0, pixels, 1);
  if (o.unattenuate) tarvex::ARGBUnattenuate(frame, 0, frame, 0, pixels, 1);
}

// Runs the steps of a route whose results are not at hand yet.
bool RunRoute(const std::vector<const Step*>& route, Buffer* frames, bool* ready,
              const StepContext& c) {
  for (const Step* s : route) {
    const int to = static_cast<int>(s->to);
    if (ready[to]) continue;
    const int from = static_cast<int>(s->from);
    const View src = ViewOf(s->from, frames[from].get(), c.width, c.height);
    const View dst = ViewOf(s->to, frames[to].get(), c.width, c.height);
    if (!s->run(src, dst, c)) return false;
    ready[to] = true;
  }
  return true;
}

// The frame read into w->input, in every layout the outputs need: alpha steps, then to the
// working layout and one scale (the outputs share the destination size), then each output's
// conversion.
bool ConvertFrame(const Options& o, const char** argv, const Plan& plan, Worker* w) {
  for (bool& r : w->ready_source) r = false;
  for (bool& r : w->ready_destination) r = false;
  const int in = static_cast<int>(plan.input);
  if (plan.alpha_steps) ApplyAlphaOptions(o, w->input, plan.input_bytes);
  if (plan.scaled) {
    w->ready_source[in] = true;
    const StepContext source{abs(o.image_width), abs(o.image_height), o.matrix};
    const int work = static_cast<int>(plan.working);
    bool scaled = RunRoute(plan.to_working, w->at_source, w->ready_source, source);
    if (scaled) {
      scaled = plan.working == Layout::kARGB
                   ? ScaleArgbTiles(o, w->at_source[work].get(), w->at_destination[work].get())
                   : ScalePlanar(o, plan.working, w->at_source[work].get(),
                                 w->at_destination[work].get());
    }
    if (!scaled) {
      w->error = "Cannot scale frame " + std::to_string(w->frame_index) + " for " +
                 OutputName(o, argv, 0) + "\n";
      return false;
    }
    w->ready_destination[work] = true;
  } else {
    w->ready_destination[in] = true;
  }
  const StepContext destination{o.dst_width, o.dst_height, o.matrix};
  for (const OutputPlan& out : plan.outputs) {
    if (out.layout == Layout::kUnknown) continue;
    if (!RunRoute(out.route, w->at_destination, w->ready_destination, destination)) {
      w->error = "Cannot convert frame " + std::to_string(w->frame_index) + " for " +
                 out.name + "\n";
      return false;
    }
  }
  return true;
}

// Appends the converted frame to every output in order.
bool WriteOutputs(const Options& o, const Plan& plan, const Worker& w,
                  std::vector<Output>* outputs) {
  for (size_t i = 0; i < plan.outputs.size(); ++i) {
    const OutputPlan& p = plan.outputs[i];
    if (p.layout == Layout::kUnknown) {
      fprintf(stderr, "Output format unknown %s\n", p.name);
      continue;
    }
    const uint8_t* data = w.at_destination[static_cast<int>(p.layout)].get();
    const size_t bytes = static_cast<size_t>(p.bytes);
    // A short write means a full disk or an I/O error: the output would be silently
    // truncated, so the run stops and says so.
    Output& out = (*outputs)[i];
    if ((p.y4m && fputs("FRAME\n", out.file) == EOF) || fwrite(data, 1, bytes, out.file) != bytes) {
      fprintf(stderr, "Cannot write %s\n", p.name);
      out.write_failed = true;
      return false;
    }
    if (o.verbose) printf("%5d\t%s\n", w.frame_index, p.name);
  }
  return true;
}

bool WriteY4mHeaders(const Plan& plan, std::vector<Output>* outputs) {
  for (size_t i = 0; i < plan.outputs.size(); ++i) {
    const OutputPlan& p = plan.outputs[i];
    if (p.y4m && fputs(p.y4m_header.c_str(), (*outputs)[i].file) == EOF) {
      (*outputs)[i].write_failed = true;
      return Refuse("Cannot write %s\n", p.name);
    }
  }
  return true;
}

// Reads a YUV4MPEG2 input's header and completes the sizes the command line left open.
bool ReadInputHeader(Options* o, Plan* plan, Input* in) {
  std::string line, why;
  const LineResult r = ReadY4mLine(in->file, &line);
  if (r == LineResult::kError) {
    in->error = errno != 0 ? errno : EIO;
    return ReportReadError(*plan, *in, ReadResult::kError);
  }
  if (r != LineResult::kLine) why = r == LineResult::kTooLong ? "header too long" : "no header";
  if (!why.empty() || !ParseY4mHeader(line, &plan->y4m, &why)) {
    return Refuse("Bad Y4M header in %s (%s): %s\n", plan->input_name, why.c_str(),
                  line.c_str());
  }
  plan->input = plan->y4m.layout;
  const Y4mHeader& h = plan->y4m;
  if (o->image_width == 0 || o->image_height == 0) {
    o->image_width = h.width;
    o->image_height = h.height;
  } else if (abs(o->image_width) != h.width || abs(o->image_height) != h.height) {
    return Refuse("Size %dx%d does not match the Y4M header of %s: %s\n", o->image_width,
                  o->image_height, plan->input_name, line.c_str());
  }
  if (o->dst_width == 0 || o->dst_height == 0) {
    o->dst_width = h.width;
    o->dst_height = h.height;
  }
  return true;
}

// Frames the input holds after the skipped ones, when its size tells (-1 otherwise).
int64_t FramesAhead(const Options& o, const Plan& plan, FILE* file, int64_t header_bytes) {
  struct stat st;
  if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  const int64_t frame = plan.input_bytes + (plan.input_y4m ? 6 : 0);  // "FRAME\n"
  const int64_t body = st.st_size - header_bytes;
  // FRAME lines with parameters make the count a guess: give none then.
  if (frame <= 0 || (plan.input_y4m && body % frame != 0)) return -1;
  int64_t frames = body / frame - o.num_skip_org;
  if (frames < 0) frames = 0;
  if (o.num_frames > 0 && frames > o.num_frames) frames = o.num_frames;
  return frames;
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
// The first frame is read before the outputs are opened, so an input that cannot be read
// costs no file either.
bool StartUp(Options* o, const char** argv, Plan* plan, Input* in,
             std::vector<Worker>* workers, ReadResult* first, int64_t* header_bytes) {
  plan->input_name = argv[o->fileindex_org];
  plan->input_y4m = o->y4m_input;
  if (plan->input_y4m) {
    // The header gives the size the other checks need.
    in->file = fopen(plan->input_name, "rb");
    if (!in->file) return Refuse("Cannot open %s\n", plan->input_name);
    if (!ReadInputHeader(o, plan, in)) return false;
    *header_bytes = ftello(in->file);
  }
  if (!CheckArguments(*o, argv, plan)) return false;
  if (!in->file) in->file = fopen(plan->input_name, "rb");
  if (!in->file) return Refuse("Cannot open %s\n", plan->input_name);
  if (plan->input == Layout::kUnknown) {
    return Refuse("Original format unknown %s\n", plan->input_name);
  }
  if (!AllocateWorkers(*o, *plan, workers)) return false;
  if (!CheckOutputsAreNotInput(*o, argv, *plan, in->file)) return false;
  Worker& w = (*workers)[0];
  *first = PositionInput(*o, *plan, in, w.input);
  if (*first == ReadResult::kFrame) *first = ReadFrame(*plan, in, w.input);
  if (*first == ReadResult::kError || *first == ReadResult::kBadFrameHeader) {
    return ReportReadError(*plan, *in, *first);
  }
  return true;
}

}  // namespace

int RunConversion(const Options& options, const char** argv) {
  Options o = options;
  Plan plan;
  Input in;
  std::vector<Worker> workers;
  ReadResult next = ReadResult::kEnd;
  int64_t header_bytes = 0;
  std::vector<Output> outputs;
  if (!StartUp(&o, argv, &plan, &in, &workers, &next, &header_bytes) ||
      !OpenOutputs(o, argv, &outputs)) {
    CloseInput(&in);
    return 1;
  }
  bool failed = !WriteY4mHeaders(plan, &outputs);
  if (o.verbose) {
    printf("Size: %dx%d to %dx%d\n", o.image_width, o.image_height, o.dst_width, o.dst_height);
  }
  Progress progress(!o.verbose && isatty(STDERR_FILENO),
                    FramesAhead(o, plan, in.file, header_bytes));
  // The processor is probed once, before any thread could race to do it.
  tarvex::InitCpuFlags();

  // Frames go in batches of n: read in order, converted side by side on n threads, written in
  // order, so the output is the same whatever the number of threads. While one batch converts,
  // the one before it is written and the next one read.
  int frames_read = 0;
  // Reads up to `n` frames into `slots` (the first may be there already).
  auto read_batch = [&](Worker* slots, size_t n, bool first_ready) {
    size_t count = 0;
    while (count < n) {
      if (o.num_frames > 0 && frames_read >= o.num_frames) {
        next = ReadResult::kEnd;
        break;
      }
      if (count > 0 || !first_ready) {
        next = ReadFrame(plan, &in, slots[count].input);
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
      if (!WriteOutputs(o, plan, slots[i], &outputs)) return false;
      progress.Update(++frames_written, false);
    }
    return true;
  };

  const size_t n = static_cast<size_t>(o.threads);
  if (n == 1) {
    bool converted = false;
    for (bool first = true; next == ReadResult::kFrame && !failed; first = false) {
      if (read_batch(&workers[0], 1, first) == 0) break;
      converted = ConvertFrame(o, argv, plan, &workers[0]);
      failed = !write_batch(&workers[0], 1, &converted);
    }
  } else {
    Worker* groups[2] = {&workers[0], &workers[n]};
    std::unique_ptr<bool[]> converted[2] = {std::unique_ptr<bool[]>(new bool[n]),
                                            std::unique_ptr<bool[]>(new bool[n])};
    size_t counts[2] = {next == ReadResult::kFrame ? read_batch(groups[0], n, true) : 0, 0};
    size_t previous = 0;  // frames of the other group waiting to be written
    for (int g = 0; !failed && (counts[g] > 0 || previous > 0); g = 1 - g) {
      std::vector<std::thread> threads;
      for (size_t i = 0; i < counts[g]; ++i) {
        threads.emplace_back([&, g, i] {
          converted[g][i] = ConvertFrame(o, argv, plan, &groups[g][i]);
        });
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
    ReportReadError(plan, in, next);
    failed = true;
  }
  progress.Update(frames_written, true);

  CloseInput(&in);
  const bool closed = CloseOutputs(o, argv, &outputs);
  return failed || !closed ? 1 : 0;
}
