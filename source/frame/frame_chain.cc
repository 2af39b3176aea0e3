// The chain rule of the frame layer.
#include "frame/frame_chain.h"

#include "frame/frame_layouts.h"

namespace tarvex {
namespace detail {
namespace {

bool StepTakes(const Step& s, FrameColour colour, bool chroma_filter) {
  if ((s.colours & ColourBit(colour.matrix, colour.range)) == 0) return false;
  // Asked to interpolate chroma, a YUV to RGB step without the filtered converter is left
  // out: the chain then goes where the filter is (NV12 through I420, say) or is refused.
  if (chroma_filter && !IsRgb(s.from) && IsRgb(s.to) && !s.run_filtered) return false;
  return true;
}

void AddConvert(const Step* s, int width, int height, bool chroma_filter,
                std::vector<Stage>* stages) {
  const bool filtered = chroma_filter && !IsRgb(s->from) && IsRgb(s->to);
  stages->push_back(
      Stage{StageKind::kConvert, s->from, s->to, width, height, width, height, s, filtered});
}

// Attenuation acts on the chain's first ARGB image: the source when it is ARGB (a stage of
// its own before all others), else right after the stage that makes it.
bool PlaceAlpha(const ChainRequest& r, std::vector<Stage>* stages) {
  if (r.alpha == kFrameAlphaKeep) return true;
  auto alpha_at = [](FrameLayout, int w, int h) {
    return Stage{StageKind::kAlpha, kFrameARGB, kFrameARGB, w, h, w, h, nullptr, false};
  };
  if (r.src == kFrameARGB) {
    stages->insert(stages->begin(), alpha_at(kFrameARGB, r.src_width, r.src_height));
    return true;
  }
  for (size_t i = 0; i < stages->size(); ++i) {
    const Stage& s = (*stages)[i];
    if (s.to == kFrameARGB) {
      const Stage a = alpha_at(kFrameARGB, s.to_width, s.to_height);
      stages->insert(stages->begin() + static_cast<ptrdiff_t>(i) + 1, a);
      return true;
    }
  }
  return false;
}

bool CanMirror(FrameLayout w) {
  return w == kFrameI420 || w == kFrameI422 || w == kFrameI444 || w == kFrameI400 ||
         w == kFrameARGB;
}
bool CanRotate(FrameLayout w, int rotation) {
  if (w == kFrameI420 || w == kFrameI444 || w == kFrameI400 || w == kFrameARGB) return true;
  // A half turn keeps 4:2:2 chroma 4:2:2; a quarter turn would not.
  return w == kFrameI422 && rotation == 180;
}

// The route from one layout to another; with `through_argb`, one that holds an ARGB image on
// the way (for attenuation), made of the routes to and from ARGB where the direct one has none.
bool Route(FrameLayout from, FrameLayout to, const ChainRequest& r, bool through_argb,
           std::vector<const Step*>* route) {
  if (!FindRoute(from, to, r.colour, r.chroma_filter, route)) return false;
  if (!through_argb || from == kFrameARGB) return true;
  for (const Step* s : *route) {
    if (s->to == kFrameARGB) return true;
  }
  // Only an RGB side makes ARGB part of the chain's colour; two YUV sides have none.
  if (!IsRgb(from) && !IsRgb(to)) return true;
  std::vector<const Step*> rest;
  if (!FindRoute(from, kFrameARGB, r.colour, r.chroma_filter, route) ||
      !FindRoute(kFrameARGB, to, r.colour, r.chroma_filter, &rest)) {
    return false;
  }
  route->insert(route->end(), rest.begin(), rest.end());
  return true;
}

}  // namespace

FrameLayout WorkingLayout(FrameLayout layout, int rotation) {
  const FrameLayout w = FormOf(layout).scaled_in;
  return (w == kFrameI422 && (rotation == 90 || rotation == 270)) ? kFrameI420 : w;
}

bool FindRoute(FrameLayout from, FrameLayout to, FrameColour colour, bool chroma_filter,
               std::vector<const Step*>* route) {
  constexpr int kNone = 1 << 30;
  int cost[kFrameLayoutCount];
  const Step* via[kFrameLayoutCount] = {};
  bool done[kFrameLayoutCount] = {};
  for (int& c : cost) c = kNone;
  cost[from] = 0;
  size_t count = 0;
  const Step* steps = AllSteps(&count);
  for (;;) {
    int next = -1;
    for (int i = 0; i < kFrameLayoutCount; ++i) {
      if (!done[i] && cost[i] < kNone && (next < 0 || cost[i] < cost[next])) next = i;
    }
    if (next < 0) break;
    done[next] = true;
    for (size_t k = 0; k < count; ++k) {
      const Step& s = steps[k];
      if (s.from != next || !StepTakes(s, colour, chroma_filter)) continue;
      // RGB to RGB never goes through YUV, nor YUV to YUV through RGB: that would lose colour
      // no destination asked to lose.
      if (s.to != to && IsRgb(s.to) != IsRgb(from) && IsRgb(s.to) != IsRgb(to)) continue;
      // One change of colour model at most: YUV to RGB never goes back through YUV.
      if (ChangesModel(s) && (IsRgb(s.from) != IsRgb(from) || IsRgb(s.to) != IsRgb(to))) continue;
      const int c = cost[next] + s.cost;
      if (c < cost[s.to]) {
        cost[s.to] = c;
        via[s.to] = &s;
      }
    }
  }
  if (cost[to] == kNone) return false;
  route->clear();
  for (FrameLayout at = to; at != from; at = via[at]->from) route->insert(route->begin(), via[at]);
  return true;
}

int PlanChain(const ChainRequest& r, std::vector<Stage>* stages) {
  stages->clear();
  const bool turned = r.rotation == 90 || r.rotation == 270;
  // The size the source is scaled to: the destination's before the quarter turn.
  const int scaled_w = turned ? r.dst_height : r.dst_width;
  const int scaled_h = turned ? r.dst_width : r.dst_height;
  const bool scaled = scaled_w != r.src_width || scaled_h != r.src_height;
  const bool moved = r.mirror || r.rotation != 0;
  std::vector<const Step*> route;

  if (!scaled && !moved) {
    if (r.src == r.dst) {
      stages->push_back(Stage{StageKind::kCopy, r.src, r.dst, r.src_width, r.src_height,
                              r.dst_width, r.dst_height, nullptr, false});
    } else {
      if (!Route(r.src, r.dst, r, r.alpha != kFrameAlphaKeep, &route)) {
        return kFrameErrorUnsupported;
      }
      for (const Step* s : route) AddConvert(s, r.src_width, r.src_height, r.chroma_filter, stages);
    }
    if (!PlaceAlpha(r, stages)) return kFrameErrorUnsupported;
    // Alpha on an ARGB to ARGB copy: the attenuation is the whole conversion.
    if (stages->size() == 2 && (*stages)[1].kind == StageKind::kCopy &&
        (*stages)[0].kind == StageKind::kAlpha) {
      stages->pop_back();
    }
    return kFrameOk;
  }

  const FrameLayout w = WorkingLayout(r.src, r.rotation);
  if ((r.mirror && !CanMirror(w)) || (r.rotation != 0 && !CanRotate(w, r.rotation))) {
    return kFrameErrorUnsupported;
  }
  if (!FindRoute(r.src, w, r.colour, r.chroma_filter, &route)) return kFrameErrorUnsupported;
  for (const Step* s : route) AddConvert(s, r.src_width, r.src_height, r.chroma_filter, stages);
  if (scaled) {
    stages->push_back(Stage{StageKind::kScale, w, w, r.src_width, r.src_height, scaled_w,
                            scaled_h, nullptr, false});
  }
  if (r.mirror) {
    stages->push_back(
        Stage{StageKind::kMirror, w, w, scaled_w, scaled_h, scaled_w, scaled_h, nullptr, false});
  }
  if (r.rotation != 0) {
    stages->push_back(Stage{StageKind::kRotate, w, w, scaled_w, scaled_h, r.dst_width,
                            r.dst_height, nullptr, false});
  }
  if (!Route(w, r.dst, r, r.alpha != kFrameAlphaKeep && w != kFrameARGB, &route)) {
    return kFrameErrorUnsupported;
  }
  for (const Step* s : route) AddConvert(s, r.dst_width, r.dst_height, r.chroma_filter, stages);
  if (!PlaceAlpha(r, stages)) return kFrameErrorUnsupported;
  return kFrameOk;
}

}  // namespace detail
}  // namespace tarvex
