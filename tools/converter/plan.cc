// Resolving a run: the input's layout and size, each output's layout and size, the threads.
#include "plan.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The filter modes run from point (0) to box.
constexpr int kLastFilter = 3;
// From this many pixels a frame is split into bands, one a thread, rather than converted
// side by side with other frames: a large frame's buffers no longer fit the caches, and
// -j frames in flight would each hold their own.
constexpr int64_t kBandPixels = int64_t{1280} * 720;

// The layout an -if or -of value names.
bool OptionLayout(const char* option, const char* value, Layout* layout) {
  if (value == nullptr) return true;
  *layout = LayoutOfLayoutName(value);
  if (*layout != Layout::kUnknown) return true;
  return Refuse("Unknown layout for %s: %s (tarvex-convert -formats lists them)\n", option,
                value);
}

bool ResolveInput(const Options& o, const char** argv, const Y4mHeader* header, InputPlan* in) {
  in->name = argv[o.fileindex_org];
  in->is_stdin = IsStdioName(in->name);
  in->y4m = o.y4m_input;
  in->skip = o.num_skip_org;
  in->frames = o.num_frames;
  in->width = o.image_width;
  in->height = o.image_height;
  if (in->y4m) {
    in->header = *header;
    in->layout = header->layout;
    if (in->width == 0 || in->height == 0) {
      in->width = header->width;
      in->height = header->height;
    }
  } else {
    Layout by_option = Layout::kUnknown;
    if (!OptionLayout("-if", o.input_layout, &by_option)) return false;
    in->layout = in->is_stdin ? Layout::kUnknown : LayoutOfName(in->name);
    if (in->layout == Layout::kUnknown) in->layout = by_option;
  }
  const Layout sized = in->layout == Layout::kUnknown ? Layout::kARGB : in->layout;
  in->frame_bytes = FrameBytes(sized, abs(in->width), abs(in->height));
  return true;
}

bool ResolveOutput(const Options& o, const InputPlan& in, Layout by_option, const char* name,
                   OutputPlan* out) {
  out->name = name;
  out->is_stdout = IsStdioName(name);
  // Standard output carries Y4M unless -of names a raw layout for it.
  out->y4m = out->is_stdout ? by_option == Layout::kUnknown
                            : !HasOriginalMarker(name) && IsY4mName(name);
  out->layout = out->is_stdout ? Layout::kUnknown : LayoutOfName(name);
  if (out->layout == Layout::kUnknown) out->layout = by_option;
  if (out->y4m && out->layout == Layout::kUnknown) {
    out->layout = Y4mChromaOf(in.layout) != nullptr ? in.layout : Layout::kI420;
  }
  if (out->layout == Layout::kUnknown) return Refuse("Output format unknown %s\n", name);
  if (out->y4m && Y4mChromaOf(out->layout) == nullptr) {
    return Refuse("Y4M output %s cannot hold %s\n", name, InfoOf(out->layout).name);
  }

  // The size its name holds, else -d's, else the first output name's (both completed by the
  // parser into dst_width, dst_height), else the source's.
  int w = 0, h = 0;
  const NameSize named = out->is_stdout ? NameSize::kNone : ScanNameSize(name, &w, &h);
  if (named == NameSize::kOutOfRange) return Refuse("Size out of range in file name: %s\n", name);
  if (named == NameSize::kFound && o.dst_given && (w != o.dst_width || h != o.dst_height)) {
    return Refuse("Output %s holds the size %dx%d, not the -d size %dx%d\n", name, w, h,
                  o.dst_width, o.dst_height);
  }
  if (named != NameSize::kFound) {
    const bool completed = o.dst_width > 0 && o.dst_height > 0;
    w = completed ? o.dst_width : abs(in.width);
    h = completed ? o.dst_height : abs(in.height);
  }
  if (w <= 0 || h <= 0) return Refuse("Destination size must be positive: %dx%d\n", w, h);
  out->width = w;
  out->height = h;
  out->frame_bytes = FrameBytes(out->layout, w, h);
  if (out->y4m) {
    out->y4m_header = FormatY4mHeader(in.y4m ? &in.header : nullptr, abs(in.width),
                                      abs(in.height), out->layout, w, h);
  }
  return true;
}

}  // namespace

bool ResolvePlan(const Options& o, const char** argv, const Y4mHeader* input_header,
                 RunPlan* plan) {
  if (!ResolveInput(o, argv, input_header, &plan->input)) return false;
  const InputPlan& in = plan->input;
  Layout by_option = Layout::kUnknown;
  if (!OptionLayout("-of", o.output_layout, &by_option)) return false;

  // Other modes reach the filtered kernels with point-sampling positions, outside the frame.
  if (!o.filter_named && (o.filter < 0 || o.filter > kLastFilter)) {
    return Refuse("Filter must be 0 to %d: %d\n", kLastFilter, o.filter);
  }
  // Premultiplying works on ARGB: a YUV frame has no alpha to apply.
  if ((o.attenuate || o.unattenuate) && in.layout != Layout::kUnknown &&
      InfoOf(in.layout).working != Layout::kARGB) {
    return Refuse("%s needs an RGB input: %s is %s\n",
                  o.attenuate ? "-attenuate" : "-unattenuate", in.name, InfoOf(in.layout).name);
  }

  plan->outputs.resize(static_cast<size_t>(o.num_rec));
  int on_stdout = 0;
  for (int i = 0; i < o.num_rec; ++i) {
    OutputPlan& out = plan->outputs[static_cast<size_t>(i)];
    if (!ResolveOutput(o, in, by_option, argv[o.fileindex_rec + i], &out)) return false;
    on_stdout += out.is_stdout ? 1 : 0;
  }
  if (on_stdout > 1) return Refuse("Only one output can be standard output (-)\n");

  plan->conversion.filter = o.filter;
  plan->conversion.lobes = o.lobes;
  plan->conversion.matrix = o.matrix;
  plan->conversion.attenuate = o.attenuate;
  plan->conversion.unattenuate = o.unattenuate;
  int64_t largest = int64_t{abs(in.width)} * abs(in.height);
  for (const OutputPlan& out : plan->outputs) {
    if (int64_t{out.width} * out.height > largest) largest = int64_t{out.width} * out.height;
  }
  const bool bands = ConversionSplitsFrames() && o.threads > 1 && largest >= kBandPixels;
  plan->conversion.threads = bands ? o.threads : 1;
  plan->frame_threads = bands ? 1 : o.threads;
  plan->verbose = o.verbose;
  plan->show_plan = o.show_plan;
  // The -v lines must not mix with frames on standard output.
  plan->verbose_stream = on_stdout > 0 ? stderr : stdout;
  return true;
}

std::unique_ptr<Conversion> CreateConversion(const RunPlan& plan, size_t i, std::string* why) {
  const InputPlan& in = plan.input;
  const OutputPlan& out = plan.outputs[i];
  return Conversion::Create({in.layout, in.width, in.height},
                            {out.layout, out.width, out.height}, plan.conversion, out.name, why);
}
