// Plans: descriptions checked, the chain decided, scratch allocated and workers started once;
// then frames run stage by stage, each stage in bands of rows (or planes) on the workers.
#include <limits.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "frame/frame_chain.h"
#include "frame/frame_colour.h"
#include "frame/frame_errors.h"
#include "frame/frame_layouts.h"
#include "frame/frame_steps.h"
#include "frame/frame_workers.h"
#include "scale/resample_forms.h"
#include "scale/resample_range.h"
#include "scale/resample_weights.h"
#include "scale/scale_plane_range.h"
#include "tarvex.h"

namespace tarvex {
namespace detail {
namespace {

constexpr int kMaxThreads = 64;
constexpr int kScratchAlign = 64;

// One image a stage reads or writes: a layout at a size (positive), its planes.
struct Image {
  FrameLayout layout;
  int width, height;
  FrameView view;
};

}  // namespace
}  // namespace detail

struct FramePlan {
  Frame src_desc;
  Frame dst_desc;
  FrameOptions options;
  std::vector<detail::Stage> stages;
  detail::ColourRecords records;
  // Two scratch frames, each large enough for any image between stages; stages alternate.
  std::unique_ptr<detail::AlignedBuffer> scratch[2];
  std::string description;
  detail::FrameWorkers workers;
  int bands = 1;
};

namespace detail {
namespace {

bool IsResampling(int f) { return f >= kFrameFilterBicubic && f <= kFrameFilterArea; }
bool IsFilter(int f) { return (f >= kScaleFilterPoint && f <= kScaleFilterBox) || IsResampling(f); }
ResampleFilter ResamplerFilter(int f) {
  return static_cast<ResampleFilter>(f - kFrameFilterResample);
}

// A resampling filter's kernel; false when its parameters are out of range.
bool ResampleKernelOf(const FrameOptions& o, ResampleKernel* kernel) {
  return MakeResampleKernel(ResamplerFilter(o.filter), &o.resample, kernel);
}

// The options as this version reads them: version 1 lacks the resampling parameters, which
// then keep their defaults. A version this library does not know stays as it is, refused below.
FrameOptions ReadOptions(const FrameOptions* options) {
  FrameOptions o;
  FrameOptionsInitVersion(&o, TARVEX_FRAME_OPTIONS_VERSION);
  if (!options) return o;
  if (options->version == 1) {
    memcpy(&o, options, offsetof(FrameOptions, resample));
  } else {
    o = *options;
  }
  return o;
}

int CheckOptions(const FrameOptions& o) {
  ResampleKernel kernel;
  if ((o.version != TARVEX_FRAME_OPTIONS_VERSION && o.version != 1) || !IsFilter(o.filter) ||
      (IsResampling(o.filter) && !ResampleKernelOf(o, &kernel)) ||
      o.chroma < kFrameChromaRepeat || o.chroma > kFrameChromaBilinear ||
      (o.rotation != 0 && o.rotation != 90 && o.rotation != 180 && o.rotation != 270) ||
      o.alpha < kFrameAlphaKeep || o.alpha > kFrameUnattenuate || o.threads < 0 ||
      o.threads > kMaxThreads) {
    return kFrameErrorOption;
  }
  return kFrameOk;
}

int Rows(int height) { return height < 0 ? -height : height; }

// The checks of a description: its layout, colour and size.
int CheckDescription(const Frame& f, bool destination) {
  if (!IsLayout(f.layout)) return kFrameErrorLayout;
  if (f.layout == kFrameMM21) return kFrameErrorUnsupported;
  if (destination && FormOf(f.layout).source_only) return kFrameErrorLayout;
  if (!IsRgb(f.layout) && !IsColour(f.colour)) return kFrameErrorColour;
  return CheckFrameSize(f.layout, f.width, f.height);
}

bool SameColour(FrameColour a, FrameColour b) { return a.matrix == b.matrix && a.range == b.range; }

const char* ResampleEntry(FrameLayout w) {
  switch (w) {
    case kFrameARGB: return "ARGBResample";
    case kFrameI420: return "I420Resample";
    case kFrameI444: return "I444Resample";
    case kFrameI400:
    case kFrameI422: return "ResamplePlane";
    default: return "ResamplePlane_16";
  }
}
const char* ScaleEntry(FrameLayout w, int filter) {
  if (IsResampling(filter)) return ResampleEntry(w);
  switch (w) {
    case kFrameARGB: return "ARGBScaleClip";
    case kFrameI420: return "I420Scale";
    case kFrameI444: return "I444Scale";
    case kFrameI010: return "I420Scale_16";
    case kFrameI012: return "I420Scale_12";
    case kFrameI410: return "I444Scale_16";
    case kFrameI210: return "ScalePlane_16";
    default: return "ScalePlane";
  }
}
const char* MirrorEntry(FrameLayout w) {
  switch (w) {
    case kFrameARGB: return "ARGBMirror";
    case kFrameI420: return "I420Mirror";
    case kFrameI400: return "I400Mirror";
    default: return "MirrorPlane";
  }
}
const char* RotateEntry(FrameLayout w) {
  switch (w) {
    case kFrameARGB: return "ARGBRotate";
    case kFrameI420: return "I420Rotate";
    case kFrameI444: return "I444Rotate";
    default: return "RotatePlane";
  }
}

std::string Describe(const std::vector<Stage>& stages, const FrameOptions& o) {
  std::string text;
  char line[192];
  for (const Stage& s : stages) {
    const char* entry = "CopyPlane";
    switch (s.kind) {
      case StageKind::kCopy: break;
      case StageKind::kConvert: entry = s.filtered ? s.step->entry_filtered : s.step->entry; break;
      case StageKind::kScale: entry = ScaleEntry(s.from, o.filter); break;
      case StageKind::kMirror: entry = MirrorEntry(s.from); break;
      case StageKind::kRotate: entry = RotateEntry(s.from); break;
      case StageKind::kAlpha:
        entry = o.alpha == kFrameAttenuate ? "ARGBAttenuate" : "ARGBUnattenuate";
        break;
    }
    const bool resized = s.to_width != s.from_width || s.to_height != s.from_height;
    char size[32] = "";
    if (resized) snprintf(size, sizeof(size), " %dx%d", s.to_width, s.to_height);
    snprintf(line, sizeof(line), "%s %dx%d -> %s%s (%s)\n", FrameLayoutName(s.from),
             s.from_width, s.from_height, FrameLayoutName(s.to), size, entry);
    text += line;
  }
  return text;
}

// ---- Running stages -------------------------------------------------------------------------

// The image of a frame as the stages walk it: a bottom-up frame starts at its last rows.
Image ImageOf(const Frame& f) {
  Image image{f.layout, f.width, Rows(f.height), {}};
  const LayoutForm& form = FormOf(f.layout);
  for (int p = 0; p < form.planes; ++p) {
    uint8_t* plane = f.plane[p];
    int stride = f.stride[p];
    if (f.height < 0) {
      const int64_t rows = PlaneRows(f.layout, p, image.height);
      plane += static_cast<ptrdiff_t>(rows - 1) * stride;
      stride = -stride;
    }
    image.view.plane[p] = plane;
    image.view.stride[p] = stride;
  }
  return image;
}

// A scratch image packed into `buffer` with rows aligned for the kernels.
Image ScratchImage(FrameLayout layout, int width, int height, uint8_t* buffer) {
  Image image{layout, width, height, {}};
  FrameSizeInfo info;
  FrameSizes(layout, width, height, kScratchAlign, &info);
  for (int p = 0; p < info.planes; ++p) {
    image.view.plane[p] = buffer + info.offset[p];
    image.view.stride[p] = info.stride[p];
  }
  return image;
}

// The rows [y0, y1) of an image (y0 even, so subsampled planes start on a whole row).
FrameView BandOf(const Image& image, int y0) {
  FrameView band = image.view;
  const LayoutForm& form = FormOf(image.layout);
  for (int p = 0; p < form.planes; ++p) {
    band.plane[p] += static_cast<ptrdiff_t>(y0 >> form.plane[p].sy) * band.stride[p];
  }
  return band;
}

struct StageRun {
  const FramePlan* plan;
  const Stage* stage;
  Image in;
  Image out;
  int band_rows;  // rows a band, even
  int ratio = 0;        // a planar scale by a whole ratio, run in bands
  bool row_range = false;  // a planar scale whose scaler has a row-range form, run in bands
  std::atomic<int> failed{0};
};

int BandStart(const StageRun& r, int task) { return task * r.band_rows; }
int BandEnd(const StageRun& r, int task, int height) {
  const int64_t end = static_cast<int64_t>(task + 1) * r.band_rows;
  return end < height ? static_cast<int>(end) : height;
}

// Plane p's sizes in samples at a stage's source and destination sizes.
struct PlaneSizes {
  int sw, sh, dw, dh;
};
PlaneSizes SizesOf(const Stage& s, int p) {
  const PlaneForm& f = FormOf(s.from).plane[p];
  return PlaneSizes{static_cast<int>(PlaneRowBytes(s.from, p, s.from_width) / f.group_bytes),
                    static_cast<int>(PlaneRows(s.from, p, s.from_height)),
                    static_cast<int>(PlaneRowBytes(s.from, p, s.to_width) / f.group_bytes),
                    static_cast<int>(PlaneRows(s.from, p, s.to_height))};
}

// Scales source rows [s0, s0 + sh) of plane p into destination rows [d0, d0 + dh).
int ScalePlaneRows(const StageRun& r, int p, int s0, int sh, int d0, int dh) {
  const FrameLayout layout = r.stage->from;
  const int sw = SizesOf(*r.stage, p).sw, dw = SizesOf(*r.stage, p).dw;
  const int ss = r.in.view.stride[p], ds = r.out.view.stride[p];
  const uint8_t* src = r.in.view.plane[p] + static_cast<ptrdiff_t>(s0) * ss;
  uint8_t* dst = r.out.view.plane[p] + static_cast<ptrdiff_t>(d0) * ds;
  const FilterMode filter = r.plan->options.filter;
  if (FormOf(layout).sample_bytes == 1) {
    return ScalePlane(src, ss, sw, sh, dst, ds, dw, dh, filter);
  }
  auto scale = layout == kFrameI012 ? ScalePlane_12 : ScalePlane_16;
  return scale(reinterpret_cast<const uint16_t*>(src), ss / 2, sw, sh,
               reinterpret_cast<uint16_t*>(dst), ds / 2, dw, dh, filter);
}

// Destination rows [d0, d1) of plane p, scaled with the whole plane's geometry.
int ScalePlaneRange(const StageRun& r, int p, int d0, int d1) {
  const PlaneSizes z = SizesOf(*r.stage, p);
  const FilterMode filter = r.plan->options.filter;
  if (FormOf(r.stage->from).sample_bytes == 1) {
    return ScalePlaneRowRange(z.sw, z.sh, z.dw, z.dh, r.in.view.stride[p], r.out.view.stride[p],
                              r.in.view.plane[p], r.out.view.plane[p], filter, d0, d1);
  }
  return ScalePlaneRowRange_16(
      z.sw, z.sh, z.dw, z.dh, r.in.view.stride[p] / 2, r.out.view.stride[p] / 2,
      reinterpret_cast<const uint16_t*>(r.in.view.plane[p]),
      reinterpret_cast<uint16_t*>(r.out.view.plane[p]), filter, d0, d1);
}

// True when every plane's scale has a row-range form (the 12-bit scaler has none).
bool ScalesByRows(const Stage& s, FilterMode filter) {
  if (s.from == kFrameI012) return false;
  for (int p = 0; p < FormOf(s.from).planes; ++p) {
    const PlaneSizes z = SizesOf(s, p);
    if (!PlaneScaleHasRowRange(z.sw, z.sh, z.dw, z.dh, filter)) return false;
  }
  return true;
}

// The whole ratio (2 or 4) by which every plane of a scale shrinks in both directions, or 0.
int WholeRatio(const Stage& s) {
  for (const int k : {2, 4}) {
    bool all = true;
    for (int p = 0; p < FormOf(s.from).planes; ++p) {
      const PlaneSizes z = SizesOf(s, p);
      all = all && z.sw == int64_t{k} * z.dw && z.sh == int64_t{k} * z.dh;
    }
    if (all) return k;
  }
  return 0;
}

// Destination rows [y0, y1) of a resampling scale (y0 even), from the whole image's geometry:
// the layout's multi-plane resampler, or each plane's rows of that band.
int ResampleRows(const StageRun& r, int y0, int y1) {
  const Stage& s = *r.stage;
  const FrameOptions& o = r.plan->options;
  const ResampleFilter filter = ResamplerFilter(o.filter);
  const FrameView& in = r.in.view;
  const FrameView& out = r.out.view;
  switch (s.from) {
    case kFrameARGB:
      return ARGBResampleRowRange(in.plane[0], in.stride[0], r.in.width, r.in.height,
                                  out.plane[0], out.stride[0], r.out.width, r.out.height, filter,
                                  &o.resample, y0, y1);
    case kFrameI420:
    case kFrameI444:
      return YuvResampleRowRange(s.from == kFrameI420, in.plane[0], in.stride[0], in.plane[1],
                                 in.stride[1], in.plane[2], in.stride[2], r.in.width,
                                 r.in.height, out.plane[0], out.stride[0], out.plane[1],
                                 out.stride[1], out.plane[2], out.stride[2], r.out.width,
                                 r.out.height, filter, &o.resample, y0, y1);
    default: break;
  }
  for (int p = 0; p < FormOf(s.from).planes; ++p) {
    const PlaneSizes z = SizesOf(s, p);
    const int sy = FormOf(s.from).plane[p].sy;
    const int d0 = y0 >> sy, d1 = static_cast<int>(PlaneRows(s.from, p, y1));
    const int status =
        FormOf(s.from).sample_bytes == 1
            ? ResamplePlaneRowRange(in.plane[p], in.stride[p], z.sw, z.sh, out.plane[p],
                                    out.stride[p], z.dw, z.dh, filter, &o.resample, d0, d1)
            : ResamplePlaneRowRange_16(reinterpret_cast<const uint16_t*>(in.plane[p]),
                                       in.stride[p] / 2, z.sw, z.sh,
                                       reinterpret_cast<uint16_t*>(out.plane[p]),
                                       out.stride[p] / 2, z.dw, z.dh,
                                       s.from == kFrameI012 ? 12 : 10, filter, &o.resample, d0,
                                       d1);
    if (status != 0) return status;
  }
  return 0;
}

// Whether every plane's windows of a resampling scale fit the resampler's widest window.
bool ResampleWindowsFit(const Stage& s, const FrameOptions& o) {
  ResampleKernel kernel;
  if (!ResampleKernelOf(o, &kernel)) return false;
  const int across = s.from == kFrameARGB ? kResamplePackedTapMultiple : kResamplePlaneTapMultiple;
  for (int p = 0; p < FormOf(s.from).planes; ++p) {
    const PlaneSizes z = SizesOf(s, p);
    ResampleAxis h{z.sw, z.dw, z.sw, z.dw, 2}, v{z.sh, z.dh, z.sh, z.dh, 2};
    if (s.from == kFrameI420 && p > 0) {  // sited as I420Resample sites its chroma
      h = ResampleAxis{z.sw, z.dw, s.from_width, s.to_width, 1};
      v = ResampleAxis{z.sh, z.dh, s.from_height, s.to_height, 2};
    }
    if (ResampleTaps(kernel, h, across) == 0 || ResampleTaps(kernel, v, 1) == 0) return false;
  }
  return true;
}

void RunBand(void* context, int task) {
  StageRun& r = *static_cast<StageRun*>(context);
  const Stage& s = *r.stage;
  const FrameOptions& o = r.plan->options;
  int status = 0;
  if (s.kind == StageKind::kScale && IsResampling(o.filter)) {
    const int y0 = BandStart(r, task), y1 = BandEnd(r, task, r.out.height);
    if (y0 < y1) status = ResampleRows(r, y0, y1);
  } else if (s.kind == StageKind::kScale) {
    if (s.from == kFrameARGB) {
      const int y0 = BandStart(r, task), y1 = BandEnd(r, task, r.out.height);
      if (y0 < y1) {
        status = ARGBScaleClip(r.in.view.plane[0], r.in.view.stride[0], r.in.width, r.in.height,
                               r.out.view.plane[0], r.out.view.stride[0], r.out.width,
                               r.out.height, 0, y0, r.out.width, y1 - y0, o.filter);
      }
    } else if (r.ratio > 0) {
      // Every plane reduced by a whole ratio: a band of destination rows is the same scale of
      // its own source rows (the same kernels at the same widths and steps).
      const int y0 = BandStart(r, task), y1 = BandEnd(r, task, r.out.height);
      for (int p = 0; p < FormOf(s.from).planes && y0 < y1 && status == 0; ++p) {
        const int sy = FormOf(s.from).plane[p].sy;
        const int d0 = y0 >> sy, d1 = static_cast<int>(PlaneRows(s.from, p, y1));
        status = ScalePlaneRows(r, p, d0 * r.ratio, (d1 - d0) * r.ratio, d0, d1 - d0);
      }
    } else if (r.row_range) {
      // Each band's rows from the whole plane's geometry, plane by plane.
      const int y0 = BandStart(r, task), y1 = BandEnd(r, task, r.out.height);
      for (int p = 0; p < FormOf(s.from).planes && y0 < y1 && status == 0; ++p) {
        const int sy = FormOf(s.from).plane[p].sy;
        status = ScalePlaneRange(r, p, y0 >> sy, static_cast<int>(PlaneRows(s.from, p, y1)));
      }
    } else {
      // One plane a task: each is its own whole-image scale.
      const int p = task;
      status = ScalePlaneRows(r, p, 0, static_cast<int>(PlaneRows(s.from, p, r.in.height)), 0,
                              static_cast<int>(PlaneRows(s.from, p, r.out.height)));
    }
  } else if (s.kind == StageKind::kRotate && s.from == kFrameARGB) {
    status = ARGBRotate(r.in.view.plane[0], r.in.view.stride[0], r.out.view.plane[0],
                        r.out.view.stride[0], r.in.width, r.in.height, o.rotation);
  } else if (s.kind == StageKind::kRotate) {
    const int p = task;
    const PlaneForm& f = FormOf(s.from).plane[p];
    const int w = static_cast<int>(PlaneRowBytes(s.from, p, r.in.width) / f.group_bytes);
    const int h = static_cast<int>(PlaneRows(s.from, p, r.in.height));
    status = RotatePlane(r.in.view.plane[p], r.in.view.stride[p], r.out.view.plane[p],
                         r.out.view.stride[p], w, h, o.rotation);
  } else {
    const int y0 = BandStart(r, task), y1 = BandEnd(r, task, r.out.height);
    if (y0 >= y1) return;
    const int rows = y1 - y0;
    const FrameView in = BandOf(r.in, y0), out = BandOf(r.out, y0);
    const LayoutForm& form = FormOf(s.from);
    switch (s.kind) {
      case StageKind::kCopy:
        for (int p = 0; p < form.planes; ++p) {
          CopyPlane(in.plane[p], in.stride[p], out.plane[p], out.stride[p],
                    static_cast<int>(PlaneRowBytes(s.from, p, r.in.width)),
                    static_cast<int>(PlaneRows(s.from, p, rows)));
        }
        break;
      case StageKind::kMirror:
        if (s.from == kFrameARGB) {
          status = ARGBMirror(in.plane[0], in.stride[0], out.plane[0], out.stride[0], r.in.width,
                              rows);
        } else {
          for (int p = 0; p < form.planes; ++p) {
            MirrorPlane(in.plane[p], in.stride[p], out.plane[p], out.stride[p],
                        static_cast<int>(PlaneRowBytes(s.from, p, r.in.width)),
                        static_cast<int>(PlaneRows(s.from, p, rows)));
          }
        }
        break;
      case StageKind::kAlpha:
        status = (o.alpha == kFrameAttenuate ? ARGBAttenuate : ARGBUnattenuate)(
            in.plane[0], in.stride[0], out.plane[0], out.stride[0], r.in.width, rows);
        break;
      case StageKind::kConvert: {
        const StepArgs args{r.in.width, rows, r.plan->records.yuv, r.plan->records.yvu,
                            r.plan->records.rgb, static_cast<FilterMode>(o.chroma == kFrameChromaRepeat
                                                        ? kScaleFilterPoint
                                                        : o.chroma == kFrameChromaLinear
                                                              ? kScaleFilterLinear
                                                              : kScaleFilterBilinear)};
        StepArgs a = args;
        // 4:2:0 has no horizontal-only filter: both chroma options interpolate bilinearly.
        if (s.filtered && FormOf(s.from).plane[1].sy == 1) a.chroma = kScaleFilterBilinear;
        status = (s.filtered ? s.step->run_filtered : s.step->run)(in, out, a);
        break;
      }
      default: break;
    }
  }
  if (status != 0) r.failed.store(1);
}

// Tasks of a stage: one a plane for the plane-by-plane stages, one a band of rows for the
// others, or one for a step that must see the whole frame.
int TasksOf(const FramePlan& plan, const Stage& s, StageRun* r) {
  // Planar scales with the plane scaler go in bands where their strategy allows it; the
  // resampler always does.
  const bool plane_scaler = s.kind == StageKind::kScale && s.from != kFrameARGB &&
                            !IsResampling(plan.options.filter);
  if (plane_scaler) {
    r->ratio = WholeRatio(s);
    r->row_range = r->ratio == 0 && ScalesByRows(s, plan.options.filter);
  }
  const bool planes = (plane_scaler && r->ratio == 0 && !r->row_range) ||
                      s.kind == StageKind::kRotate;
  if (planes) return FormOf(s.from).planes;
  const bool whole = s.kind == StageKind::kConvert &&
                     (s.filtered ? s.step->whole_filtered : s.step->whole);
  const int height = r->out.height;
  const int bands = whole ? 1 : plan.bands;
  int rows = (height + bands - 1) / bands;
  rows += rows & 1;  // chroma pairs stay in one band
  r->band_rows = whole || rows <= 0 ? (height + 1) & ~1 : rows;
  if (r->band_rows <= 0) r->band_rows = 2;
  return (height + r->band_rows - 1) / r->band_rows;
}

int Execute(FramePlan* plan, const Frame& src, const Frame& dst) {
  Image current = ImageOf(src);
  const Image last = ImageOf(dst);
  int buffer = 0;
  const size_t count = plan->stages.size();
  for (size_t i = 0; i < count; ++i) {
    const Stage& s = plan->stages[i];
    Image out;
    if (i + 1 == count) {
      out = last;
    } else if (s.kind == StageKind::kAlpha && i > 0) {
      out = current;  // in place on a scratch image
    } else {
      out = ScratchImage(s.to, s.to_width, s.to_height, plan->scratch[buffer]->template get<uint8_t>());
      buffer ^= 1;
    }
    StageRun run;
    run.plan = plan;
    run.stage = &s;
    run.in = current;
    run.out = out;
    run.band_rows = 2;
    const int tasks = TasksOf(*plan, s, &run);
    plan->workers.Run(RunBand, &run, tasks);
    if (run.failed.load() != 0) return kFrameErrorStep;
    current = out;
  }
  return kFrameOk;
}

// ---- Checks of a frame at run time ----------------------------------------------------------

int CheckFrame(const Frame& f, const Frame& desc) {
  if (f.layout != desc.layout || f.width != desc.width || f.height != desc.height ||
      (!IsRgb(f.layout) && !SameColour(f.colour, desc.colour))) {
    return kFrameErrorMismatch;
  }
  const LayoutForm& form = FormOf(f.layout);
  const int rows = Rows(f.height);
  for (int p = 0; p < form.planes; ++p) {
    if (!f.plane[p]) return kFrameErrorNullPlane;
  }
  for (int p = 0; p < form.planes; ++p) {
    const int64_t row = PlaneRowBytes(f.layout, p, f.width);
    const int64_t plane_rows = PlaneRows(f.layout, p, rows);
    // INT_MIN has no negation: a bottom-up walk could not turn it round.
    if (f.stride[p] == INT_MIN) return kFrameErrorStride;
    const int64_t stride = f.stride[p] < 0 ? -static_cast<int64_t>(f.stride[p]) : f.stride[p];
    if (stride < row) return kFrameErrorStride;
    if (form.sample_bytes == 2 &&
        ((stride & 1) != 0 || (reinterpret_cast<uintptr_t>(f.plane[p]) & 1) != 0)) {
      return kFrameErrorStride;
    }
    // The bytes the plane spans must be addressable from its first row.
    if ((plane_rows - 1) * stride > static_cast<int64_t>(PTRDIFF_MAX) - row) {
      return kFrameErrorStride;
    }
  }
  return kFrameOk;
}

// Checks the descriptions and options and decides the chain; with `build`, also allocates
// the plan, its scratch and its workers.
int CreatePlan(const Frame* src_desc, const Frame* dst_desc, const FrameOptions* options,
               bool build, FramePlan** out) {
  *out = nullptr;
  if (!src_desc || !dst_desc) return kFrameErrorNull;
  const FrameOptions o = ReadOptions(options);
  const Frame& s = *src_desc;
  const Frame& d = *dst_desc;
  int error = CheckDescription(s, false);
  if (error == kFrameOk) error = CheckDescription(d, true);
  if (error == kFrameOk) error = CheckOptions(o);
  if (error != kFrameOk) return error;
  const bool src_rgb = IsRgb(s.layout), dst_rgb = IsRgb(d.layout);
  if (!src_rgb && !dst_rgb && !SameColour(s.colour, d.colour)) return kFrameErrorColour;

  ChainRequest request;
  request.src = s.layout;
  request.dst = d.layout;
  request.src_width = s.width;
  request.src_height = Rows(s.height);
  request.dst_width = d.width;
  request.dst_height = Rows(d.height);
  request.colour = !src_rgb ? s.colour : !dst_rgb ? d.colour : FrameColour{kFrameBt601, kFrameLimited};
  request.chroma_filter = o.chroma != kFrameChromaRepeat;
  request.rotation = o.rotation;
  request.mirror = o.mirror != 0;
  request.alpha = o.alpha;

  std::vector<Stage> stages;
  error = PlanChain(request, &stages);
  if (error != kFrameOk) return error;

  // Every size a stage works at: inside int, and for the scalers inside their limits.
  int64_t scratch_bytes = 0;
  for (size_t i = 0; i < stages.size(); ++i) {
    const Stage& st = stages[i];
    if (CheckFrameSize(st.to, st.to_width, st.to_height) != kFrameOk ||
        CheckFrameSize(st.from, st.from_width, st.from_height) != kFrameOk) {
      return kFrameErrorSize;
    }
    if (st.kind == StageKind::kScale) {
      const int64_t limit = kMaxScaleSize;
      if (st.from_width > limit || st.from_height > limit || st.to_width > limit ||
          st.to_height > limit || st.from_width >= limit * st.to_width ||
          st.from_height >= limit * st.to_height) {
        return kFrameErrorScaleLimit;
      }
      if (IsResampling(o.filter) && !ResampleWindowsFit(st, o)) return kFrameErrorScaleLimit;
    }
    if (i + 1 < stages.size()) {
      FrameSizeInfo info;
      if (FrameSizes(st.to, st.to_width, st.to_height, kScratchAlign, &info) != kFrameOk) {
        return kFrameErrorSize;
      }
      if (info.bytes > scratch_bytes) scratch_bytes = info.bytes;
    }
  }
  if (!build) return kFrameOk;

  FramePlan* plan = new (std::nothrow) FramePlan;
  if (!plan) return kFrameErrorMemory;
  plan->src_desc = s;
  plan->dst_desc = d;
  plan->options = o;
  plan->records = RecordsOf(request.colour);
  try {
    plan->stages = stages;
    plan->description = Describe(stages, o);
  } catch (const std::bad_alloc&) {
    delete plan;
    return kFrameErrorMemory;
  }
  if (scratch_bytes > 0) {
    for (std::unique_ptr<AlignedBuffer>& buffer : plan->scratch) {
      // Sizes were checked against ptrdiff_t: the buffer's alignment slack fits size_t.
      buffer.reset(new (std::nothrow) AlignedBuffer(static_cast<size_t>(scratch_bytes)));
      if (!buffer || !buffer->ok()) {
        delete plan;
        return kFrameErrorMemory;
      }
    }
  }
  plan->bands = o.threads > 1 ? o.threads : 1;
  if (plan->bands > 1 && !plan->workers.Start(plan->bands - 1)) {
    delete plan;
    return kFrameErrorThreads;
  }
  *out = plan;
  return kFrameOk;
}

}  // namespace
}  // namespace detail

extern "C" {

void FrameOptionsInitVersion(FrameOptions* options, int version) {
  if (!options) return;
  const bool first = version == 1;
  memset(options, 0, first ? offsetof(FrameOptions, resample) : sizeof(*options));
  options->version = first ? 1 : TARVEX_FRAME_OPTIONS_VERSION;
  options->filter = kScaleFilterBilinear;
  options->chroma = kFrameChromaRepeat;
  options->alpha = kFrameAlphaKeep;
  options->threads = 1;
  if (first) return;
  options->resample.b = 0.0;
  options->resample.c = 0.5;
  options->resample.lobes = 3;
}

// The symbol of programs built against options of version 1.
void(FrameOptionsInit)(FrameOptions* options) { FrameOptionsInitVersion(options, 1); }

FramePlan* FramePlanCreate(const Frame* src_desc, const Frame* dst_desc,
                           const FrameOptions* options, int* error) {
  FramePlan* plan = nullptr;
  const int code = detail::CreatePlan(src_desc, dst_desc, options, true, &plan);
  if (code != kFrameOk) detail::RefuseFrame(static_cast<FrameError>(code));
  if (error) *error = code;
  return plan;
}

int FramePlanRun(FramePlan* plan, const Frame* src, const Frame* dst) {
  if (!plan || !src || !dst) return detail::RefuseFrame(kFrameErrorNull);
  int error = detail::CheckFrame(*src, plan->src_desc);
  if (error == kFrameOk) error = detail::CheckFrame(*dst, plan->dst_desc);
  if (error != kFrameOk) return detail::RefuseFrame(static_cast<FrameError>(error));
  error = detail::Execute(plan, *src, *dst);
  if (error != kFrameOk) return detail::RefuseFrame(static_cast<FrameError>(error));
  return kFrameOk;
}

void FramePlanDestroy(FramePlan* plan) { delete plan; }

const char* FramePlanDescribe(const FramePlan* plan) {
  return plan ? plan->description.c_str() : nullptr;
}

int FrameExplain(const Frame* src_desc, const Frame* dst_desc, const FrameOptions* options,
                 char* text, size_t size) {
  FramePlan* plan = nullptr;
  const int code = detail::CreatePlan(src_desc, dst_desc, options, false, &plan);
  if (text && size > 0) {
    if (code == kFrameOk) {
      text[0] = '\0';
    } else if (code == kFrameErrorUnsupported && src_desc && dst_desc) {
      snprintf(text, size, "no conversion from %s to %s%s", FrameLayoutName(src_desc->layout),
               FrameLayoutName(dst_desc->layout),
               options && (options->rotation != 0 || options->mirror || options->alpha ||
                           options->chroma)
                   ? " with these options"
                   : "");
    } else {
      snprintf(text, size, "%s", FrameErrorText(code));
    }
  }
  return code;
}

int ConvertFrame(const Frame* src, const Frame* dst, const FrameOptions* options) {
  if (!src || !dst) return detail::RefuseFrame(kFrameErrorNull);
  int error = 0;
  FramePlan* plan = FramePlanCreate(src, dst, options, &error);
  if (!plan) return error;
  error = FramePlanRun(plan, src, dst);
  FramePlanDestroy(plan);
  return error;
}

}  // extern "C"
}  // namespace tarvex
