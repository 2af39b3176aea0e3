// One output's conversion on the frame layer: a FramePlan from the input's layout and size to
// the output's, made once, run on every frame. The alpha options go through ARGB at the
// source's size, a plan a step, where one plan cannot take them: both at once (the layer
// applies one), or a chain with no ARGB image of its own (ABGR to ABGR).
#include "conversion.h"

#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "messages.h"
#include "tarvex/frame.h"

namespace {

using namespace tarvex;  // the frame layer's names: Frame, FramePlan, kFrame...

// The scalers' largest source side, and the reduction they cannot make.
constexpr int kMaxScaleSide = 32768;

struct FreeDeleter {
  void operator()(uint8_t* p) const { free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

FrameColour ColourOf(Matrix m) {
  switch (m) {
    case Matrix::kBt601: return {kFrameBt601, kFrameLimited};
    case Matrix::kBt601Full: return {kFrameBt601, kFrameFull};
    case Matrix::kBt709: return {kFrameBt709, kFrameLimited};
    case Matrix::kBt709Full: return {kFrameBt709, kFrameFull};
    case Matrix::kBt2020: return {kFrameBt2020, kFrameLimited};
    default: return {kFrameBt2020, kFrameFull};
  }
}

Frame Description(Layout layout, Matrix m, int width, int height) {
  Frame f = {};
  f.layout = FrameLayoutOf(layout);
  f.colour = ColourOf(m);
  f.width = width;
  f.height = height;
  return f;
}

// One plan of the chain and the frame it writes (the last one writes the caller's).
struct Stage {
  FramePlan* plan = nullptr;
  Frame src = {}, dst = {};
  FrameSizeInfo src_info = {}, dst_info = {};
  Buffer scratch;
};

class PlanConversion : public Conversion {
 public:
  PlanConversion(const FrameShape& src, const FrameShape& dst, const ConversionOptions& o)
      : src_(src), dst_(dst), o_(o) {}
  ~PlanConversion() override {
    for (Stage& s : stages_) FramePlanDestroy(s.plan);
  }

  bool Prepare(const char* name, std::string* why);
  bool Run(const uint8_t* src, uint8_t* dst) override;
  std::string Describe() const override;

 private:
  // Adds a plan from `from` to `to`; false with the reason.
  bool AddStage(const Frame& from, const Frame& to, const FrameOptions& options,
                const char* name, std::string* why);
  // The frames between the stages; false with the reason.
  bool AllocateScratch(std::string* why);
  std::string Refusal(int code, const Frame& from, const Frame& to, const FrameOptions& options,
                      const char* name) const;

  FrameShape src_, dst_;
  ConversionOptions o_;
  std::vector<Stage> stages_;
};

std::string PlanConversion::Refusal(int code, const Frame& from, const Frame& to,
                                    const FrameOptions& options, const char* name) const {
  const char* in = FrameLayoutName(from.layout);
  const char* out = FrameLayoutName(to.layout);
  switch (code) {
    case kFrameErrorUnsupported: {
      if (options.mirror != 0) {
        FrameOptions plain = options;
        plain.mirror = 0;
        if (FrameExplain(&from, &to, &plain, nullptr, 0) == 0) {
          return Format("Mirroring (negative width %d) is not available from %s input to %s "
                        "output %s\n", src_.width, in, out, name);
        }
      }
      if (options.alpha != kFrameAlphaKeep) {
        FrameOptions plain = options;
        plain.alpha = kFrameAlphaKeep;
        if (FrameExplain(&from, &to, &plain, nullptr, 0) == 0) {
          return Format("%s is not available from %s input to %s output %s\n",
                        options.alpha == kFrameAttenuate ? "-attenuate" : "-unattenuate", in,
                        out, name);
        }
      }
      // Another matrix the pair has?
      for (int m = 0; m < kMatrixCount; ++m) {
        Frame a = from, b = to;
        a.colour = b.colour = ColourOf(static_cast<Matrix>(m));
        if (FrameExplain(&a, &b, &options, nullptr, 0) == 0) {
          return Format("Matrix %s is not available from %s input to %s output %s\n",
                        MatrixName(o_.matrix), in, out, name);
        }
      }
      return Format("%s input cannot be converted to %s output %s\n", in, out, name);
    }
    case kFrameErrorScaleLimit: {
      const int64_t sw = abs(src_.width), sh = abs(src_.height);
      if (sw >= int64_t{kMaxScaleSide} * dst_.width || sh >= int64_t{kMaxScaleSide} * dst_.height) {
        return Format("Source size %dx%d cannot be reduced to %dx%d (ratio %d or more)\n",
                      src_.width, src_.height, dst_.width, dst_.height, kMaxScaleSide);
      }
      const bool sides_fit = sw <= kMaxScaleSide && sh <= kMaxScaleSide &&
                             dst_.width <= kMaxScaleSide && dst_.height <= kMaxScaleSide;
      if (sides_fit && o_.filter >= kFrameFilterResample) {
        return Format("Source size %dx%d cannot be reduced to %dx%d with this filter (its window "
                      "would span more than 256 source pixels)\n",
                      src_.width, src_.height, dst_.width, dst_.height);
      }
      return Format("Source size %dx%d is too large to scale (at most %d)\n", src_.width,
                    src_.height, kMaxScaleSide);
    }
    case kFrameErrorSize:
      return Format("Frame size %dx%d to %dx%d is too large\n", src_.width, src_.height,
                    dst_.width, dst_.height);
    case kFrameErrorMemory:
      return Format("Out of memory for frames of %dx%d to %dx%d\n", src_.width, src_.height,
                    dst_.width, dst_.height);
    case kFrameErrorThreads:
      return Format("Cannot start %d threads for %s\n", options.threads, name);
    default: {
      char text[256];
      FrameExplain(&from, &to, &options, text, sizeof(text));
      return Format("Cannot convert %s input to %s output %s: %s\n", in, out, name,
                    text[0] != '\0' ? text : FrameErrorText(code));
    }
  }
}

bool PlanConversion::AddStage(const Frame& from, const Frame& to, const FrameOptions& options,
                              const char* name, std::string* why) {
  Stage s;
  s.src = from;
  s.dst = to;
  int code = FrameSizes(from.layout, from.width, from.height, 0, &s.src_info);
  if (code == 0) code = FrameSizes(to.layout, to.width, to.height, 0, &s.dst_info);
  if (code == 0) s.plan = FramePlanCreate(&from, &to, &options, &code);
  if (s.plan == nullptr) {
    *why = Refusal(code, from, to, options, name);
    return false;
  }
  stages_.push_back(std::move(s));
  return true;
}

bool PlanConversion::Prepare(const char* name, std::string* why) {
  FrameOptions options;
  FrameOptionsInit(&options);
  options.filter = static_cast<FilterMode>(o_.filter);
  options.resample.lobes = o_.lobes;
  options.threads = o_.threads;
  // A negative source width mirrors, a negative height flips (rows stored bottom-up).
  const Frame src = Description(src_.layout, o_.matrix, abs(src_.width), src_.height);
  const Frame dst = Description(dst_.layout, o_.matrix, dst_.width, dst_.height);
  options.mirror = src_.width < 0;
  options.alpha = o_.attenuate ? kFrameAttenuate : o_.unattenuate ? kFrameUnattenuate
                                                                  : kFrameAlphaKeep;
  if (!(o_.attenuate && o_.unattenuate)) {
    if (AddStage(src, dst, options, name, why)) return true;
    // A chain with no ARGB image of its own (ABGR to ABGR, say) cannot premultiply: it goes
    // through ARGB at the source's size below.
    FrameOptions plain = options;
    plain.alpha = kFrameAlphaKeep;
    if (options.alpha == kFrameAlphaKeep || FrameExplain(&src, &dst, &plain, nullptr, 0) != 0) {
      return false;
    }
  }
  // ARGB at the source's size, premultiplied (or the premultiplication undone, or both, one
  // plan each), mirrored and flipped there too; then the rest of the chain.
  const Frame argb = Description(Layout::kARGB, o_.matrix, abs(src_.width), abs(src_.height));
  FrameOptions first = options, undo = options, last = options;
  first.alpha = o_.attenuate ? kFrameAttenuate : kFrameUnattenuate;
  undo.alpha = kFrameUnattenuate;
  undo.mirror = last.mirror = 0;
  last.alpha = kFrameAlphaKeep;
  stages_.clear();
  if (!AddStage(src, argb, first, name, why) ||
      (o_.attenuate && o_.unattenuate && !AddStage(argb, argb, undo, name, why)) ||
      !AddStage(argb, dst, last, name, why)) {
    return false;
  }
  return AllocateScratch(why);
}

bool PlanConversion::AllocateScratch(std::string* why) {
  for (size_t i = 0; i + 1 < stages_.size(); ++i) {
    Stage& s = stages_[i];
    s.scratch.reset(static_cast<uint8_t*>(malloc(static_cast<size_t>(s.dst_info.bytes))));
    if (!s.scratch) {
      *why = Format("Out of memory for frames of %dx%d to %dx%d\n", src_.width, src_.height,
                    dst_.width, dst_.height);
      return false;
    }
  }
  return true;
}

bool PlanConversion::Run(const uint8_t* src, uint8_t* dst) {
  const uint8_t* from = src;
  for (size_t i = 0; i < stages_.size(); ++i) {
    Stage& s = stages_[i];
    uint8_t* to = i + 1 == stages_.size() ? dst : s.scratch.get();
    if (FrameSetPlanes(&s.src, &s.src_info, const_cast<uint8_t*>(from)) != 0 ||
        FrameSetPlanes(&s.dst, &s.dst_info, to) != 0 || FramePlanRun(s.plan, &s.src, &s.dst) != 0) {
      return false;
    }
    from = to;
  }
  return true;
}

std::string PlanConversion::Describe() const {
  std::string text;
  for (const Stage& s : stages_) {
    text += FramePlanDescribe(s.plan);
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  return text;
}

}  // namespace

bool ConversionSplitsFrames() { return true; }

std::unique_ptr<Conversion> Conversion::Create(const FrameShape& src, const FrameShape& dst,
                                               const ConversionOptions& options,
                                               const char* name, std::string* why) {
  std::unique_ptr<PlanConversion> c(new PlanConversion(src, dst, options));
  if (!c->Prepare(name, why)) return nullptr;
  return c;
}
