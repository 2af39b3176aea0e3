// Shared by the targets that call many entry points of one shape: an entry is a list of source
// and destination plane kinds and a call; the runner chooses the sizes, strides, parameters and
// now and then a null plane, builds every plane to exactly the rows the call may touch, and runs
// the call under both kernel sets.
#ifndef TARVEX_FUZZ_IMAGE_FUZZ_H_
#define TARVEX_FUZZ_IMAGE_FUZZ_H_

#include <limits.h>
#include <stdint.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace tarvex_fuzz {

// A plane of an image: `unit` bytes per element, elements = width >> sx (rounded up), rows =
// |height| >> sy (rounded up); `sample` bytes per sample (strides are passed in samples);
// `mask` limits 16-bit sample values (0: any).
struct Kind {
  int unit, sx, sy, sample;
  uint16_t mask;
};

constexpr Kind kY8{1, 0, 0, 1, 0};
constexpr Kind kC420{1, 1, 1, 1, 0};
constexpr Kind kC422{1, 1, 0, 1, 0};
constexpr Kind kUV420{2, 1, 1, 1, 0};
constexpr Kind kUV422{2, 1, 0, 1, 0};
constexpr Kind kUV444{2, 0, 0, 1, 0};
constexpr Kind kPx2{2, 0, 0, 1, 0};
constexpr Kind kPx3{3, 0, 0, 1, 0};
constexpr Kind kPx4{4, 0, 0, 1, 0};
constexpr Kind kPacked422{4, 1, 0, 1, 0};
constexpr Kind kY16{2, 0, 0, 2, 0};
constexpr Kind kC16_420{2, 1, 1, 2, 0};
constexpr Kind kC16_422{2, 1, 0, 2, 0};
constexpr Kind kUV16_420{4, 1, 1, 2, 0};
constexpr Kind kUV16_422{4, 1, 0, 2, 0};
constexpr Kind kUV16_444{4, 0, 0, 2, 0};
constexpr Kind kPx8_16{8, 0, 0, 2, 0};

constexpr Kind Masked(Kind k, uint16_t mask) { return Kind{k.unit, k.sx, k.sy, k.sample, mask}; }

// A subsampled size; sizes an entry point refuses pass through.
inline int SubSize(int v, int shift) {
  if (v <= 0) return v;
  return static_cast<int>((static_cast<int64_t>(v) + (1 << shift) - 1) >> shift);
}
inline int SubHeight(int h, int shift) {
  if (h == INT_MIN || h == 0) return h;
  return h < 0 ? -SubSize(-h, shift) : SubSize(h, shift);
}

// What a call sees: the source planes (one may be null), the parameters chosen for it.
struct Args {
  std::vector<Plane> src;
  std::vector<int> sample;
  int null_src = -1;
  int w = 0, h = 0;
  int mode = 0;    // a filter mode, rotation or depth, as the entry reads it
  int flag = 0;    // attenuate and the like
  uint32_t value = 0;
  const void* table = nullptr;  // a matrix or a table the entry reads

  const uint8_t* s8(size_t i) const {
    return static_cast<int>(i) == null_src ? nullptr : src[i].first();
  }
  const uint16_t* s16(size_t i) const {
    return static_cast<int>(i) == null_src ? nullptr : src[i].first16();
  }
  int ss(size_t i) const { return src[i].stride() / sample[i]; }
};
inline uint8_t* d8(std::vector<Plane>& d, size_t i) { return d[i].first(); }
inline uint16_t* d16(std::vector<Plane>& d, size_t i) { return d[i].first16(); }

using EntryCall = std::function<int(const Args& a, std::vector<Plane>& d)>;

struct Entry {
  const char* name;
  std::vector<Kind> src, dst;
  EntryCall call;
  int tolerance = 0;
  int sample_bytes = 1;
};

// Builds planes of `kinds` for a w x h image into `out`; false when one would be too large.
inline bool BuildPlanes(Input& in, const std::vector<Kind>& kinds, int w, int h,
                        std::vector<Plane>& out, bool fill_masked, std::vector<int>* samples) {
  out.reserve(kinds.size());
  for (const Kind& k : kinds) {
    const auto p = MakePlane(in, SubSize(w, k.sx), SubHeight(h, k.sy), k.unit, k.sample);
    if (!p) return false;
    p->Fill(in.Seed(), fill_masked ? k.mask : 0);
    out.push_back(*p);
    if (samples) samples->push_back(k.sample);
  }
  return true;
}

// Sizes for a validating entry point: edges and refused values included.
inline void CheckedSizes(Input& in, int* w, int* h) {
  *w = in.Size(80, 3000);
  *h = in.Height(40, 400);
}
// Sizes for a building block, which checks nothing: width > 0, height a row count.
inline void BlockSizes(Input& in, int* w, int* h) {
  *w = in.Range(1, in.Byte() < 224 ? 80 : 3000);
  *h = in.Range(1, in.Byte() < 224 ? 24 : 300);
  if (in.Bool()) *h = -*h;
}

// Runs one entry. `checked`: the entry validates its arguments (sizes may be refused values,
// a source may be null). `dst_w`/`dst_h` override the destination size (rotations).
inline void RunEntry(Input& in, const Entry& e, Args& a, bool checked, int dst_w, int dst_h) {
  std::vector<Plane> dsts;
  if (!BuildPlanes(in, e.src, a.w, a.h, a.src, true, &a.sample)) return;
  if (!BuildPlanes(in, e.dst, dst_w, dst_h, dsts, false, nullptr)) return;
  if (checked && in.Byte() < 8 && !a.src.empty()) a.null_src = in.Range(0, a.src.size() - 1);
  Note("%s %dx%d mode %d flag %d value %u null source %d", e.name, a.w, a.h, a.mode, a.flag,
       a.value, a.null_src);
  RunBoth(dsts, [&](std::vector<Plane>& d) { return e.call(a, d); }, e.tolerance,
          e.sample_bytes);
}

inline void RunEntry(Input& in, const Entry& e, Args& a, bool checked) {
  RunEntry(in, e, a, checked, a.w, a.h);
}


// Android's flexible 4:2:0 chroma: U and V samples `pixel_stride` bytes apart. A stride of 2
// shares one interleaved plane (U first or V first); any other positive stride gets planes of
// exactly the bytes its samples span; a refused stride gets small planes. Appends the planes to
// a.src and returns the U and V pointers through u and v (null when too large).
inline bool BuildAndroidChroma(Input& in, Args& a, int pixel_stride, size_t* u, size_t* v,
                               ptrdiff_t* v_offset) {
  const int cw = SubSize(a.w, 1), ch = SubHeight(a.h, 1);
  *v_offset = 0;
  if (pixel_stride == 2 && cw > 0) {
    const auto p = MakePlane(in, cw, ch, 2, 1);
    if (!p) return false;
    p->Fill(in.Seed());
    a.src.push_back(*p);
    a.sample.push_back(1);
    *u = *v = a.src.size() - 1;
    *v_offset = in.Bool() ? 1 : -1;  // V after U, or U after V
    return true;
  }
  const int bytes = pixel_stride > 0 && cw > 0
                        ? static_cast<int>(std::min<int64_t>(int64_t{cw - 1} * pixel_stride + 1, INT_MAX))
                        : 16;
  for (size_t* which : {u, v}) {
    const auto p = MakePlane(in, bytes, ch, 1, 1);
    if (!p) return false;
    p->Fill(in.Seed());
    a.src.push_back(*p);
    a.sample.push_back(1);
    *which = a.src.size() - 1;
  }
  return true;
}

// A pixel stride for the flexible layout: mostly 1 or 2, sometimes wider or refused.
inline int AndroidPixelStride(Input& in) {
  const uint8_t b = in.Byte();
  if (b < 100) return 1;
  if (b < 220) return 2;
  static const int kOther[] = {3, 4, 5, 0, -1, -2, INT_MIN, 7};
  return kOther[b % 8];
}

}  // namespace tarvex_fuzz

#endif  // TARVEX_FUZZ_IMAGE_FUZZ_H_
