// The frame loop of tarvex-convert: check the run, open the files, read raw frames,
// premultiply or undo it, scale each frame once (I420 whole, ARGB in 32 x 32 tiles), convert,
// append to every output.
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

#include <memory>
#include <vector>

#include "tarvex.h"

namespace {

constexpr const char* kI420Marker = "_P420.";
constexpr const char* kArgbMarker = "_ARGB.";
constexpr int kTile = 32;
// The I420 scaler's largest source side; no scaler reduces by this ratio or more.
constexpr int kMaxScaleSide = 32768;
// The filter modes run from point (0) to box.
constexpr int kLastFilter = tarvex::kScaleFilterBox;

bool HasMarker(const char* name, const char* marker) { return strstr(name, marker) != nullptr; }

enum class Layout { kUnknown, kI420, kArgb };

// "_P420." decides when a name holds both markers.
Layout LayoutOf(const char* name) {
  if (HasMarker(name, kI420Marker)) return Layout::kI420;
  if (HasMarker(name, kArgbMarker)) return Layout::kArgb;
  return Layout::kUnknown;
}

// Frame sizes in 64 bits (W x H overflows int long before memory runs out); -1 when even
// that does not hold them.
int64_t Product(int64_t a, int64_t b, int64_t c = 1) {
  int64_t ab, abc;
  if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc)) return -1;
  return abc;
}
int64_t I420FrameBytes(int64_t w, int64_t h) {
  const int64_t luma = Product(w, h), chroma = Product(2, (w + 1) / 2, (h + 1) / 2);
  return luma < 0 || chroma < 0 || luma > INT64_MAX - chroma ? -1 : luma + chroma;
}
int64_t ArgbFrameBytes(int64_t w, int64_t h) { return Product(4, w, h); }

// What the options fix about the run before any file is touched.
struct Plan {
  const char* input_name = nullptr;
  Layout input = Layout::kUnknown;
  bool alpha_steps = false;  // the alpha options follow the input's "_ARGB." marker alone
  int64_t input_bytes = 0;
  int64_t dst_argb_bytes = 0;
  int64_t dst_i420_bytes = 0;
};

const char* OutputName(const Options& o, const char** argv, int i) {
  return argv[o.fileindex_rec + i];
}

// Reports why the run cannot go on; false, for the caller to return.
__attribute__((format(printf, 1, 2))) bool Refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  return false;
}

// The refusals that need nothing but the command line.
bool CheckArguments(const Options& o, const char** argv, Plan* plan) {
  plan->input_name = argv[o.fileindex_org];
  plan->input = LayoutOf(plan->input_name);
  plan->alpha_steps = HasMarker(plan->input_name, kArgbMarker);
  const int64_t src_w = abs(o.image_width), src_h = abs(o.image_height);

  if (plan->input == Layout::kI420) {
    for (int i = 0; i < o.num_rec; ++i) {
      const char* name = OutputName(o, argv, i);
      if (LayoutOf(name) == Layout::kArgb) {
        return Refuse("I420 input cannot be converted to ARGB output %s\n", name);
      }
    }
    if (o.image_width < 0) {
      return Refuse("Mirroring (negative width %d) needs ARGB input\n", o.image_width);
    }
  }
  // Other modes reach the filtered kernels with point-sampling positions, outside the frame.
  if (o.filter < 0 || o.filter > kLastFilter) {
    return Refuse("Filter must be 0 to %d: %d\n", kLastFilter, o.filter);
  }
  // The I420 scaler takes sources up to this size; the ARGB scaler, tile by tile, any size.
  if (plan->input == Layout::kI420 && (src_w > kMaxScaleSide || src_h > kMaxScaleSide)) {
    return Refuse("Source size %dx%d is too large to scale (at most %d)\n", o.image_width,
                  o.image_height, kMaxScaleSide);
  }
  // Neither scaler reduces by this ratio or more: its 16.16 step would leave 32 bits.
  if (src_w >= int64_t{kMaxScaleSide} * o.dst_width ||
      src_h >= int64_t{kMaxScaleSide} * o.dst_height) {
    return Refuse("Source size %dx%d cannot be reduced to %dx%d (ratio %d or more)\n",
                  o.image_width, o.image_height, o.dst_width, o.dst_height, kMaxScaleSide);
  }

  plan->input_bytes =
      plan->input == Layout::kI420 ? I420FrameBytes(src_w, src_h) : ArgbFrameBytes(src_w, src_h);
  plan->dst_argb_bytes = ArgbFrameBytes(o.dst_width, o.dst_height);
  plan->dst_i420_bytes = I420FrameBytes(o.dst_width, o.dst_height);
  // Buffers must be addressable (a 32-bit process cannot hold a 4 GiB frame).
  auto fits = [](int64_t bytes) { return bytes >= 0 && bytes <= int64_t{PTRDIFF_MAX}; };
  if (!fits(plan->input_bytes) || !fits(plan->dst_argb_bytes) || !fits(plan->dst_i420_bytes)) {
    return Refuse("Frame size %dx%d to %dx%d is too large\n", o.image_width, o.image_height,
                  o.dst_width, o.dst_height);
  }
  return true;
}

struct FreeDeleter {
  void operator()(uint8_t* p) const { free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

struct Buffers {
  Buffer frame;     // one input frame
  Buffer dst_argb;  // the scaled ARGB frame, stride 4 x dst_width
  Buffer dst_i420;  // the scaled or converted I420 frame: Y, then U, then V
};

Buffer Allocate(int64_t bytes) {
  return Buffer(static_cast<uint8_t*>(malloc(static_cast<size_t>(bytes))));
}

bool AllocateBuffers(const Options& o, const Plan& plan, Buffers* b) {
  b->frame = Allocate(plan.input_bytes);
  b->dst_argb = Allocate(plan.dst_argb_bytes);
  b->dst_i420 = Allocate(plan.dst_i420_bytes);
  if (!b->frame || !b->dst_argb || !b->dst_i420) {
    return Refuse("Out of memory for frames of %dx%d to %dx%d\n", o.image_width, o.image_height,
                  o.dst_width, o.dst_height);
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

enum class ReadResult { kFrame, kEnd, kError };

struct Input {
  FILE* file = nullptr;
  int error = 0;  // errno of a failed read
};

// A short read at the end of the input drops the partial frame; a failed one is an error.
ReadResult ReadFrame(Input* in, uint8_t* frame, int64_t bytes) {
  const size_t n = static_cast<size_t>(bytes);
  errno = 0;
  if (fread(frame, 1, n, in->file) == n) return ReadResult::kFrame;
  if (!ferror(in->file)) return ReadResult::kEnd;
  in->error = errno != 0 ? errno : EIO;
  return ReadResult::kError;
}

// Skips whole frames: by seeking where the input can, else (a pipe) by reading them.
ReadResult PositionInput(const Options& o, const Plan& plan, Input* in, uint8_t* frame) {
  if (o.num_skip_org == 0) return ReadResult::kFrame;
  const int64_t offset = Product(o.num_skip_org, plan.input_bytes);
  if (offset >= 0 && fseeko(in->file, static_cast<off_t>(offset), SEEK_SET) == 0) {
    return ReadResult::kFrame;  // a position past the end simply yields no frames
  }
  clearerr(in->file);
  for (int i = 0; i < o.num_skip_org; ++i) {
    const ReadResult r = ReadFrame(in, frame, plan.input_bytes);
    if (r != ReadResult::kFrame) return r;
  }
  return ReadResult::kFrame;
}

bool ReportReadError(const Plan& plan, const Input& in) {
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

struct I420Planes {
  uint8_t* y;
  uint8_t* u;
  uint8_t* v;
  int luma_stride;
  int chroma_stride;
};

// The planes of an I420 frame of w x h stored as Y, U, V one after the other.
I420Planes PlanesOf(uint8_t* frame, int64_t w, int64_t h) {
  const int64_t half_w = (w + 1) / 2;
  uint8_t* u = frame + w * h;
  return I420Planes{frame, u, u + half_w * ((h + 1) / 2), static_cast<int>(w),
                    static_cast<int>(half_w)};
}

bool ScaleI420(const Options& o, uint8_t* src, uint8_t* dst) {
  const I420Planes s = PlanesOf(src, abs(o.image_width), abs(o.image_height));
  const I420Planes d = PlanesOf(dst, o.dst_width, o.dst_height);
  return tarvex::I420Scale(s.y, s.luma_stride, s.u, s.chroma_stride, s.v, s.chroma_stride,
                           o.image_width, o.image_height, d.y, d.luma_stride, d.u,
                           d.chroma_stride, d.v, d.chroma_stride, o.dst_width, o.dst_height,
                           static_cast<tarvex::FilterMode>(o.filter)) == 0;
}

void ArgbToI420(const Options& o, const uint8_t* argb, uint8_t* dst) {
  const I420Planes d = PlanesOf(dst, o.dst_width, o.dst_height);
  tarvex::ARGBToI420(argb, 4 * o.dst_width, d.y, d.luma_stride, d.u, d.chroma_stride, d.v,
                     d.chroma_stride, o.dst_width, o.dst_height);
}

// Premultiplies (or undoes it) in place, the frame taken as one row: the size checks keep its
// pixel count inside int.
void ApplyAlphaOptions(const Options& o, uint8_t* frame, int64_t frame_bytes) {
  const int pixels = static_cast<int>(frame_bytes / 4);
  if (o.attenuate) tarvex::ARGBAttenuate(frame, 0, frame, 0, pixels, 1);
  if (o.unattenuate) tarvex::ARGBUnattenuate(frame, 0, frame, 0, pixels, 1);
}

// The frame as every output starts from it: alpha steps, then one scale (the outputs share the
// destination size).
bool ScaleFrame(const Options& o, const char** argv, const Plan& plan, const Buffers& b,
                int frame_index) {
  if (plan.alpha_steps) ApplyAlphaOptions(o, b.frame.get(), plan.input_bytes);
  const bool scaled = plan.input == Layout::kI420
                            ? ScaleI420(o, b.frame.get(), b.dst_i420.get())
                            : ScaleArgbTiles(o, b.frame.get(), b.dst_argb.get());
  if (!scaled) {
    fprintf(stderr, "Cannot scale frame %d for %s\n", frame_index, OutputName(o, argv, 0));
  }
  return scaled;
}

// Appends the scaled frame to every output in order, converting ARGB to I420 once, for the
// first I420 output that needs it.
bool WriteOutputs(const Options& o, const char** argv, const Plan& plan, const Buffers& b,
                  int frame_index, std::vector<Output>* outputs) {
  bool converted = plan.input == Layout::kI420;
  for (int i = 0; i < o.num_rec; ++i) {
    const char* name = OutputName(o, argv, i);
    const Layout layout = LayoutOf(name);
    if (layout == Layout::kUnknown) {
      fprintf(stderr, "Output format unknown %s\n", name);
      continue;
    }
    if (layout == Layout::kI420 && !converted) {
      ArgbToI420(o, b.dst_argb.get(), b.dst_i420.get());
      converted = true;
    }
    const uint8_t* data = layout == Layout::kI420 ? b.dst_i420.get() : b.dst_argb.get();
    const size_t bytes =
        static_cast<size_t>(layout == Layout::kI420 ? plan.dst_i420_bytes : plan.dst_argb_bytes);
    // A short write means a full disk or an I/O error: the output would be silently
    // truncated, so the run stops and says so.
    Output& out = (*outputs)[static_cast<size_t>(i)];
    if (fwrite(data, 1, bytes, out.file) != bytes) {
      fprintf(stderr, "Cannot write %s\n", name);
      out.write_failed = true;
      return false;
    }
    if (o.verbose) printf("%5d\t%s\n", frame_index, name);
  }
  return true;
}

// Start-up up to the first frame; every refusal comes before the first output is touched.
// The first frame is read before the outputs are opened, so an input that cannot be read
// costs no file either.
bool StartUp(const Options& o, const char** argv, Plan* plan, Input* in, Buffers* b,
             ReadResult* first) {
  if (!CheckArguments(o, argv, plan)) return false;
  in->file = fopen(plan->input_name, "rb");
  if (!in->file) return Refuse("Cannot open %s\n", plan->input_name);
  if (plan->input == Layout::kUnknown) {
    return Refuse("Original format unknown %s\n", plan->input_name);
  }
  if (!AllocateBuffers(o, *plan, b)) return false;
  if (!CheckOutputsAreNotInput(o, argv, *plan, in->file)) return false;
  *first = PositionInput(o, *plan, in, b->frame.get());
  if (*first == ReadResult::kFrame) *first = ReadFrame(in, b->frame.get(), plan->input_bytes);
  if (*first == ReadResult::kError) return ReportReadError(*plan, *in);
  return true;
}

}  // namespace

int RunConversion(const Options& o, const char** argv) {
  Plan plan;
  Input in;
  Buffers buffers;
  ReadResult next = ReadResult::kEnd;
  std::vector<Output> outputs;
  if (!StartUp(o, argv, &plan, &in, &buffers, &next) || !OpenOutputs(o, argv, &outputs)) {
    CloseInput(&in);
    return 1;
  }
  if (o.verbose) {
    printf("Size: %dx%d to %dx%d\n", o.image_width, o.image_height, o.dst_width, o.dst_height);
  }

  bool failed = false;
  for (int frame_index = 0; next == ReadResult::kFrame; ++frame_index) {
    if (!ScaleFrame(o, argv, plan, buffers, frame_index) ||
        !WriteOutputs(o, argv, plan, buffers, frame_index, &outputs)) {
      failed = true;
      break;
    }
    if (o.num_frames > 0 && frame_index + 1 >= o.num_frames) break;
    next = ReadFrame(&in, buffers.frame.get(), plan.input_bytes);
  }
  if (next == ReadResult::kError) {
    ReportReadError(plan, in);
    failed = true;
  }

  CloseInput(&in);
  const bool closed = CloseOutputs(o, argv, &outputs);
  return failed || !closed ? 1 : 0;
}
