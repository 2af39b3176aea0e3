// One output's conversion: the input frame to its working layout at the source size, scaled
// there (I420 and I010 whole, ARGB in 32 x 32 tiles), then to the output's layout at the
// output's size, each step one of the library's converters.
#include "conversion.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "tarvex.h"

namespace {

constexpr int kTile = 32;
// The I420 scaler's largest source side; no scaler reduces by this ratio or more.
constexpr int kMaxScaleSide = 32768;

struct FreeDeleter {
  void operator()(uint8_t* p) const { free(p); }
};
using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  return text;
}

class RouteConversion : public Conversion {
 public:
  RouteConversion(const FrameSpec& src, const FrameSpec& dst, const ConversionOptions& o)
      : src_(src), dst_(dst), o_(o) {}

  // The checks and the buffers; false with the reason.
  bool Prepare(const char* name, std::string* why);
  bool Run(const uint8_t* src, uint8_t* dst) override;
  std::string Describe() const override;

 private:
  int SrcWidth() const { return abs(src_.width); }
  int SrcHeight() const { return abs(src_.height); }
  bool Route(Layout from, Layout to, const char* name, std::vector<const Step*>* route,
             std::string* why) const;
  uint8_t* Frame(bool at_source, Layout l) {
    return (at_source ? at_source_ : at_destination_)[static_cast<int>(l)].get();
  }
  bool RunRoute(const std::vector<const Step*>& route, bool at_source, const uint8_t* first,
                uint8_t* last);
  bool ScaleArgbTiles(const uint8_t* src, uint8_t* dst) const;
  bool ScalePlanar(const uint8_t* src, uint8_t* dst) const;

  FrameSpec src_, dst_;
  ConversionOptions o_;
  Layout working_ = Layout::kUnknown;
  bool scaled_ = false;
  bool alpha_ = false;        // the alpha steps run, on the ARGB frame at the source size
  bool via_working_ = false;  // the frame goes through the working layout at the source size
  std::vector<const Step*> to_working_, to_output_;
  Buffer at_source_[kLayoutCount];
  Buffer at_destination_[kLayoutCount];
};

bool RouteConversion::Route(Layout from, Layout to, const char* name,
                            std::vector<const Step*>* route, std::string* why) const {
  if (FindRoute(from, to, o_.matrix, route)) return true;
  std::string through;
  if (from != src_.layout) through = std::string(" (scaled as ") + InfoOf(from).name + ")";
  for (int m = 0; m < kMatrixCount; ++m) {
    std::vector<const Step*> other;
    if (FindRoute(from, to, static_cast<Matrix>(m), &other)) {
      *why = Format("Matrix %s is not available from %s input to %s output %s%s\n",
                    MatrixName(o_.matrix), InfoOf(src_.layout).name, InfoOf(to).name, name,
                    through.c_str());
      return false;
    }
  }
  *why = Format("%s input cannot be converted to %s output %s%s\n", InfoOf(src_.layout).name,
                InfoOf(to).name, name, through.c_str());
  return false;
}

Buffer Allocate(int64_t bytes) {
  return Buffer(static_cast<uint8_t*>(malloc(static_cast<size_t>(bytes > 0 ? bytes : 1))));
}

bool RouteConversion::Prepare(const char* name, std::string* why) {
  working_ = InfoOf(src_.layout).working;
  scaled_ = !(src_.width == dst_.width && src_.height == dst_.height);
  alpha_ = (o_.attenuate || o_.unattenuate) && working_ == Layout::kARGB;
  via_working_ = scaled_ || alpha_;
  if (via_working_ && !FindRoute(src_.layout, working_, o_.matrix, &to_working_)) {
    *why = Format("%s input cannot be scaled: no conversion to %s with matrix %s\n",
                  InfoOf(src_.layout).name, InfoOf(working_).name, MatrixName(o_.matrix));
    return false;
  }
  if (!Route(via_working_ ? working_ : src_.layout, dst_.layout, name, &to_output_, why)) {
    return false;
  }
  if (scaled_ && working_ != Layout::kARGB && src_.width < 0) {
    *why = Format("Mirroring (negative width %d) needs ARGB input\n", src_.width);
    return false;
  }
  const int64_t src_w = SrcWidth(), src_h = SrcHeight();
  // The I420 scalers take sources up to this size; the ARGB scaler, tile by tile, any size.
  if (scaled_ && working_ != Layout::kARGB && (src_w > kMaxScaleSide || src_h > kMaxScaleSide)) {
    *why = Format("Source size %dx%d is too large to scale (at most %d)\n", src_.width,
                  src_.height, kMaxScaleSide);
    return false;
  }
  // Neither scaler reduces by this ratio or more: its 16.16 step would leave 32 bits.
  if (src_w >= int64_t{kMaxScaleSide} * dst_.width ||
      src_h >= int64_t{kMaxScaleSide} * dst_.height) {
    *why = Format("Source size %dx%d cannot be reduced to %dx%d (ratio %d or more)\n",
                  src_.width, src_.height, dst_.width, dst_.height, kMaxScaleSide);
    return false;
  }

  // The layouts each size needs a frame of: the input's and the output's are the caller's.
  bool at_source[kLayoutCount] = {}, at_destination[kLayoutCount] = {};
  bool* input_stage = via_working_ ? at_source : at_destination;
  input_stage[static_cast<int>(src_.layout)] = true;
  for (const Step* s : to_working_) at_source[static_cast<int>(s->to)] = true;
  if (alpha_) at_source[static_cast<int>(Layout::kARGB)] = true;
  if (via_working_) at_destination[static_cast<int>(working_)] = true;
  for (const Step* s : to_output_) at_destination[static_cast<int>(s->to)] = true;
  // Buffers must be addressable (a 32-bit process cannot hold a 4 GiB frame), and every
  // stride must fit an int.
  bool fits = true;
  auto check = [&fits](Layout l, int64_t w, int64_t h) {
    const int64_t bytes = FrameBytes(l, w, h);
    fits = fits && bytes >= 0 && bytes <= int64_t{PTRDIFF_MAX};
    for (int p = 0; p < PlaneCount(l); ++p) {
      fits = fits && ShapeOf(l, p, w, h).row_bytes <= INT32_MAX;
    }
  };
  check(src_.layout, src_w, src_h);
  check(dst_.layout, dst_.width, dst_.height);
  for (int l = 0; l < kLayoutCount; ++l) {
    if (at_source[l]) check(static_cast<Layout>(l), src_w, src_h);
    if (at_destination[l]) check(static_cast<Layout>(l), dst_.width, dst_.height);
  }
  // The pipeline always held an ARGB and an I420 frame of the destination size.
  check(Layout::kARGB, dst_.width, dst_.height);
  check(Layout::kI420, dst_.width, dst_.height);
  if (!fits) {
    *why = Format("Frame size %dx%d to %dx%d is too large\n", src_.width, src_.height,
                  dst_.width, dst_.height);
    return false;
  }
  bool ok = true;
  for (int l = 0; l < kLayoutCount; ++l) {
    const Layout layout = static_cast<Layout>(l);
    // The source frame is read where it is, unless the alpha steps change it.
    if (at_source[l] && !(layout == src_.layout && !alpha_)) {
      at_source_[l] = Allocate(FrameBytes(layout, src_w, src_h));
      ok = ok && at_source_[l];
    }
    if (at_destination[l] && !(layout == src_.layout && !via_working_)) {
      at_destination_[l] = Allocate(FrameBytes(layout, dst_.width, dst_.height));
      ok = ok && at_destination_[l];
    }
  }
  if (!ok) {
    *why = Format("Out of memory for frames of %dx%d to %dx%d\n", src_.width, src_.height,
                  dst_.width, dst_.height);
  }
  return ok;
}

bool RouteConversion::RunRoute(const std::vector<const Step*>& route, bool at_source,
                               const uint8_t* first, uint8_t* last) {
  const int w = at_source ? SrcWidth() : dst_.width;
  const int h = at_source ? SrcHeight() : dst_.height;
  const StepContext c{w, h, o_.matrix};
  const uint8_t* from = first;
  for (size_t i = 0; i < route.size(); ++i) {
    const Step* s = route[i];
    uint8_t* to = i + 1 == route.size() && last != nullptr ? last : Frame(at_source, s->to);
    const View src = ViewOf(s->from, const_cast<uint8_t*>(from), w, h);
    const View dst = ViewOf(s->to, to, w, h);
    if (!s->run(src, dst, c)) return false;
    from = to;
  }
  return true;
}

bool RouteConversion::ScaleArgbTiles(const uint8_t* src, uint8_t* dst) const {
  const int src_stride = 4 * SrcWidth();
  for (int y = 0; y < dst_.height; y += kTile) {
    for (int x = 0; x < dst_.width; x += kTile) {
      const int w = dst_.width - x < kTile ? dst_.width - x : kTile;
      const int h = dst_.height - y < kTile ? dst_.height - y : kTile;
      if (tarvex::ARGBScaleClip(src, src_stride, src_.width, src_.height, dst, 4 * dst_.width,
                                dst_.width, dst_.height, x, y, w, h,
                                static_cast<tarvex::FilterMode>(o_.filter)) != 0) {
        return false;
      }
    }
  }
  return true;
}

bool RouteConversion::ScalePlanar(const uint8_t* src, uint8_t* dst) const {
  const View s = ViewOf(working_, const_cast<uint8_t*>(src), SrcWidth(), SrcHeight());
  const View d = ViewOf(working_, dst, dst_.width, dst_.height);
  const auto filter = static_cast<tarvex::FilterMode>(o_.filter);
  if (working_ == Layout::kI010) {
    auto p16 = [](uint8_t* p) { return reinterpret_cast<uint16_t*>(p); };
    return tarvex::I420Scale_16(p16(s.plane[0]), s.stride[0] / 2, p16(s.plane[1]),
                                s.stride[1] / 2, p16(s.plane[2]), s.stride[2] / 2, src_.width,
                                src_.height, p16(d.plane[0]), d.stride[0] / 2, p16(d.plane[1]),
                                d.stride[1] / 2, p16(d.plane[2]), d.stride[2] / 2, dst_.width,
                                dst_.height, filter) == 0;
  }
  return tarvex::I420Scale(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2],
                           s.stride[2], src_.width, src_.height, d.plane[0], d.stride[0],
                           d.plane[1], d.stride[1], d.plane[2], d.stride[2], dst_.width,
                           dst_.height, filter) == 0;
}

bool RouteConversion::Run(const uint8_t* src, uint8_t* dst) {
  if (!via_working_) {
    if (to_output_.empty()) {
      memcpy(dst, src, static_cast<size_t>(FrameBytes(dst_.layout, dst_.width, dst_.height)));
      return true;
    }
    return RunRoute(to_output_, false, src, dst);
  }
  const uint8_t* working = src;
  if (!to_working_.empty()) {
    if (!RunRoute(to_working_, true, src, nullptr)) return false;
    working = Frame(true, working_);
  }
  if (alpha_) {
    uint8_t* argb = Frame(true, Layout::kARGB);
    if (working != argb) {
      memcpy(argb, working, static_cast<size_t>(FrameBytes(Layout::kARGB, SrcWidth(), SrcHeight())));
    }
    // The frame taken as one row: the size checks keep its pixel count inside int.
    const int pixels = SrcWidth() * SrcHeight();
    if (o_.attenuate) tarvex::ARGBAttenuate(argb, 0, argb, 0, pixels, 1);
    if (o_.unattenuate) tarvex::ARGBUnattenuate(argb, 0, argb, 0, pixels, 1);
    working = argb;
  }
  uint8_t* scaled = to_output_.empty() ? dst : Frame(false, working_);
  if (!scaled_) {
    memcpy(scaled, working, static_cast<size_t>(FrameBytes(working_, dst_.width, dst_.height)));
  } else if (!(working_ == Layout::kARGB ? ScaleArgbTiles(working, scaled)
                                         : ScalePlanar(working, scaled))) {
    return false;
  }
  return to_output_.empty() || RunRoute(to_output_, false, scaled, dst);
}

std::string RouteConversion::Describe() const {
  std::string text;
  auto line = [&text](Layout from, int w, int h, Layout to, int tw, int th, const char* what) {
    text += Format("%s %dx%d -> %s %dx%d (%s)\n", InfoOf(from).name, w, h, InfoOf(to).name, tw,
                   th, what);
  };
  const int sw = SrcWidth(), sh = SrcHeight();
  for (const Step* s : to_working_) line(s->from, sw, sh, s->to, sw, sh, "convert");
  if (alpha_) {
    line(Layout::kARGB, sw, sh, Layout::kARGB, sw, sh,
         o_.attenuate && o_.unattenuate ? "attenuate, unattenuate"
                                        : o_.attenuate ? "attenuate" : "unattenuate");
  }
  if (scaled_) line(working_, sw, sh, working_, dst_.width, dst_.height, "scale");
  for (const Step* s : to_output_) {
    line(s->from, dst_.width, dst_.height, s->to, dst_.width, dst_.height, "convert");
  }
  if (text.empty()) line(src_.layout, sw, sh, dst_.layout, dst_.width, dst_.height, "copy");
  return text;
}

}  // namespace

bool ConversionSplitsFrames() { return false; }

std::unique_ptr<Conversion> Conversion::Create(const FrameSpec& src, const FrameSpec& dst,
                                               const ConversionOptions& options,
                                               const char* name, std::string* why) {
  std::unique_ptr<RouteConversion> c(new RouteConversion(src, dst, options));
  if (!c->Prepare(name, why)) return nullptr;
  return c;
}
