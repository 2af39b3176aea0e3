// Fuzz target: every scaling entry point, with fuzzer-chosen sizes (mirrored, flipped, at and
// past the limits), strides, filter modes (outside the four too) and clip rectangles.
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT
using tarvex::FilterMode;

// The chroma size of a subsampled dimension; sizes an entry point refuses pass through.
int Half(int v) {
  // INT_MIN would otherwise halve to -1073741824 and no longer be the value the entry point is
  // meant to refuse.
  if (v == INT_MIN || v == 0) return v;
  const int64_t a = std::llabs(v);
  // Rounds away from zero, so an odd size keeps its last chroma sample: 5 gives 3 and -5 gives -3.
  // The 64-bit sum lets INT_MAX + 1 fit.
  const int h = static_cast<int>((a + 1) / 2);
  return v < 0 ? -h : h;
}

FilterMode ModeOf(int m) { return static_cast<FilterMode>(m); }

// One plane scaler: sizes inside what the plane-level scalers are documented for (they check
// nothing else), any mode.
template <typename T>
void FuzzPlane(Input& in, int (*scale)(const T*, int, int, int, T*, int, int, int, FilterMode),
               uint16_t mask16) {
  // Seven byte values in eight keep the width within 64, so most choices stay cheap; the rest
  // allow up to 32768. The range starts at 1 because zero is outside what these scalers accept.
  int sw = in.Range(1, in.Byte() < 224 ? 64 : 32768);
  if (in.Byte() < 40) sw = -sw;
  int sh = in.Range(1, in.Byte() < 224 ? 64 : 32768);
  if (in.Bool()) sh = -sh;
  const int dw = in.Range(1, in.Byte() < 224 ? 96 : 4096);
  const int dh = in.Range(1, in.Byte() < 224 ? 96 : 4096);
  const int mode = in.Mode();
  // A mirrored source has as many columns as a plain one, so the plane takes the magnitude of sw,
  // while sh keeps its sign. The scaler below still gets the signed sw.
  const auto src = MakePlane(in, std::abs(sw), sh, sizeof(T), sizeof(T));
  const auto dst = MakePlane(in, dw, dh, sizeof(T), sizeof(T));
  if (!src || !dst) return;
  // The mask is 0x0FFF for ScalePlane_12, the largest 12-bit sample (4095), and 0 for the other
  // two scalers.
  src->Fill(in.Seed(), mask16);
  dst->Fill(in.Seed());
  Note("plane scaler (%d-bit) %dx%d stride %d -> %dx%d stride %d mode %d", int(8 * sizeof(T)), sw,
       sh, src->stride(), dw, dh, dst->stride(), mode);
  const std::vector<Plane> dsts{*dst};
  // The call must write to the planes in d, which RunBoth supplies, and not to dst. Strides are
  // held in bytes but the scaler counts samples, so 128 bytes become 64 for uint16_t. The cast of
  // sizeof to int matters: dividing a negative stride by an unsigned size would give a huge
  // positive number.
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    return scale(reinterpret_cast<const T*>(src->first()), src->stride() / static_cast<int>(sizeof(T)), sw,
                 sh, reinterpret_cast<T*>(d[0].first()), d[0].stride() / static_cast<int>(sizeof(T)), dw, dh,
                 ModeOf(mode));
  }, sizeof(T) == 1 ? 2 : 0, sizeof(T));
}

// Whole images: the validating entry points, with sizes past their limits.
struct Sizes {
  // A negative sw asks for a mirrored source and a negative sh for a flipped one. Any size may
  // also be one that the entry point refuses, so code that does arithmetic on these must allow for
  // zero and INT_MIN.
  int sw, sh, dw, dh, mode;
};
Sizes ChooseSizes(Input& in) {
  Sizes s;
  s.sw = in.Size(80, 40000);
  // INT_MIN has no positive counterpart in an int, so negating it would overflow.
  if (in.Byte() < 30 && s.sw != INT_MIN) s.sw = -s.sw;
  s.sh = in.Height(80, 40000);
  // Half the byte values shrink the height about 64 times. The added 1 or -1 keeps a nonzero
  // height from becoming zero and keeps its sign: 40 gives 1, -200 gives -3 - 1 = -4, and 0 stays
  // 0.
  if (in.Byte() < 128) s.sh = s.sh / 64 + (s.sh > 0 ? 1 : s.sh < 0 ? -1 : 0);
  s.dw = in.Size(100, 3000);
  s.dh = in.Size(100, 3000);
  s.mode = in.Mode();
  return s;
}

void FuzzARGB(Input& in, bool clip) {
  const Sizes s = ChooseSizes(in);
  // Without clipping, the rectangle is the whole destination and serves only the note below.
  int rx = 0, ry = 0, rw = s.dw, rh = s.dh;
  if (clip) {
    // The upper bound is the destination width itself, so the rectangle may start just past the
    // last column. A width of zero or less falls back to 1 to keep the range's bounds in order.
    rx = in.Bool() ? in.Range(0, s.dw > 0 ? s.dw : 1) : in.Size(64, 4000);
    ry = in.Bool() ? in.Range(0, s.dh > 0 ? s.dh : 1) : in.Size(64, 4000);
    // The extent is chosen without regard to the start, so the rectangle can run over the edge:
    // with dw 50, rx 45 and rw 40 it ends at column 85.
    rw = in.Bool() ? in.Range(0, 40) : in.Size(64, 40000);
    rh = in.Bool() ? in.Range(0, 40) : in.Size(64, 40000);
  }
  // std::abs(INT_MIN) overflows, so that width gets a one-column plane. The scaler still receives
  // INT_MIN itself.
  const auto src = MakePlane(in, std::abs(s.sw == INT_MIN ? 1 : s.sw), s.sh, 4, 4);
  const auto dst = MakePlane(in, s.dw, s.dh, 4, 4);
  if (!src || !dst) return;
  src->Fill(in.Seed());
  dst->Fill(in.Seed());
  Note("%s %dx%d stride %d -> %dx%d stride %d rect %d,%d %dx%d mode %d",
       clip ? "ARGBScaleClip" : "ARGBScale", s.sw, s.sh, src->stride(), s.dw, s.dh,
       dst->stride(), rx, ry, rw, rh, s.mode);
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    if (!clip) {
      return tarvex::ARGBScale(src->first(), src->stride(), s.sw, s.sh, d[0].first(),
                               d[0].stride(), s.dw, s.dh, ModeOf(s.mode));
    }
    // The destination pointer is that of the whole image, not of the rectangle's corner; rx and ry
    // are passed separately.
    return tarvex::ARGBScaleClip(src->first(), src->stride(), s.sw, s.sh, d[0].first(),
                                 d[0].stride(), s.dw, s.dh, rx, ry, rw, rh, ModeOf(s.mode));
  }, 2);
}

// T sets the size of the planes' samples and sixteen picks the function, so the two must agree:
// uint8_t planes with sixteen true would have half the bytes per pixel that UVScale_16 works on.
template <typename T>
void FuzzUV(Input& in, bool sixteen) {
  const Sizes s = ChooseSizes(in);
  const auto src = MakePlane(in, s.sw, s.sh, 2 * sizeof(T), sizeof(T));
  const auto dst = MakePlane(in, s.dw, s.dh, 2 * sizeof(T), sizeof(T));
  if (!src || !dst) return;
  src->Fill(in.Seed());
  dst->Fill(in.Seed());
  // A signed int, so that a negative stride divides correctly.
  const int k = sizeof(T);
  Note("UVScale%s %dx%d stride %d -> %dx%d stride %d mode %d", sixteen ? "_16" : "", s.sw, s.sh,
       src->stride(), s.dw, s.dh, dst->stride(), s.mode);
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    if (sixteen) {
      return tarvex::UVScale_16(src->first16(), src->stride() / k, s.sw, s.sh, d[0].first16(),
                                d[0].stride() / k, s.dw, s.dh, ModeOf(s.mode));
    }
    return tarvex::UVScale(src->first(), src->stride(), s.sw, s.sh, d[0].first(), d[0].stride(),
                           s.dw, s.dh, ModeOf(s.mode));
  }, sixteen ? 0 : 2, k);
}

// The common signature of the 4:2:0 and 4:4:4 scalers: three source planes with strides, the
// source size, three destination planes with strides, the destination size and the mode. Strides
// count samples of T.
template <typename T>
using ThreePlaneScaler = int (*)(const T*, int, const T*, int, const T*, int, int, int, T*, int,
                                 T*, int, T*, int, int, int, FilterMode);

// half must match the scaler: true for 4:2:0, where chroma is halved both ways, and false for
// 4:4:4, where all planes share one size.
template <typename T>
void FuzzThreePlanes(Input& in, ThreePlaneScaler<T> scale, bool half, uint16_t mask16) {
  const Sizes s = ChooseSizes(in);
  const int k = sizeof(T);
  // Half keeps the sign, so a mirrored or flipped image has chroma sizes of the same sign: -5
  // gives -3.
  const int scw = half ? Half(s.sw) : s.sw, sch = half ? Half(s.sh) : s.sh;
  const int dcw = half ? Half(s.dw) : s.dw, dch = half ? Half(s.dh) : s.dh;
  const auto sy = MakePlane(in, s.sw, s.sh, k, k), su = MakePlane(in, scw, sch, k, k),
             sv = MakePlane(in, scw, sch, k, k);
  const auto dy = MakePlane(in, s.dw, s.dh, k, k), du = MakePlane(in, dcw, dch, k, k),
             dv = MakePlane(in, dcw, dch, k, k);
  if (!sy || !su || !sv || !dy || !du || !dv) return;
  // Each plane takes its own seed from the input. The order of these reads decides what the input
  // bytes mean, so changing it changes what a saved input tests.
  for (Plane* p : {sy.get(), su.get(), sv.get()}) p->Fill(in.Seed(), mask16);
  for (Plane* p : {dy.get(), du.get(), dv.get()}) p->Fill(in.Seed());
  Note("three planes (%d-bit, %s) %dx%d strides %d %d %d -> %dx%d strides %d %d %d mode %d",
       8 * k, half ? "4:2:0" : "4:4:4", s.sw, s.sh, sy->stride(), su->stride(), sv->stride(),
       s.dw, s.dh, dy->stride(), du->stride(), dv->stride(), s.mode);
  RunBoth({*dy, *du, *dv}, [&](std::vector<Plane>& d) {
    return scale(reinterpret_cast<const T*>(sy->first()), sy->stride() / k,
                 reinterpret_cast<const T*>(su->first()), su->stride() / k,
                 reinterpret_cast<const T*>(sv->first()), sv->stride() / k, s.sw, s.sh,
                 reinterpret_cast<T*>(d[0].first()), d[0].stride() / k,
                 reinterpret_cast<T*>(d[1].first()), d[1].stride() / k,
                 reinterpret_cast<T*>(d[2].first()), d[2].stride() / k, s.dw, s.dh,
                 ModeOf(s.mode));
  }, k == 1 ? 2 : 0, k);
}

void FuzzNV12(Input& in) {
  const Sizes s = ChooseSizes(in);
  // A chroma pixel is a U and V byte pair, hence 2 bytes for each of Half(sw) columns: a width of
  // 5 gives 3 pairs, or 6 bytes.
  const auto sy = MakePlane(in, s.sw, s.sh, 1, 1), suv = MakePlane(in, Half(s.sw), Half(s.sh), 2, 1);
  const auto dy = MakePlane(in, s.dw, s.dh, 1, 1), duv = MakePlane(in, Half(s.dw), Half(s.dh), 2, 1);
  if (!sy || !suv || !dy || !duv) return;
  sy->Fill(in.Seed());
  suv->Fill(in.Seed());
  dy->Fill(in.Seed());
  duv->Fill(in.Seed());
  Note("NV12Scale %dx%d strides %d %d -> %dx%d strides %d %d mode %d", s.sw, s.sh, sy->stride(),
       suv->stride(), s.dw, s.dh, dy->stride(), duv->stride(), s.mode);
  RunBoth({*dy, *duv}, [&](std::vector<Plane>& d) {
    return tarvex::NV12Scale(sy->first(), sy->stride(), suv->first(), suv->stride(), s.sw, s.sh,
                             d[0].first(), d[0].stride(), d[1].first(), d[1].stride(), s.dw, s.dh,
                             ModeOf(s.mode));
  }, 2);
}

// The older argument order, box or point.
void FuzzScale(Input& in) {
  const Sizes s = ChooseSizes(in);
  const int interpolate = in.Bool();
  const auto sy = MakePlane(in, s.sw, s.sh, 1, 1), su = MakePlane(in, Half(s.sw), Half(s.sh), 1, 1),
             sv = MakePlane(in, Half(s.sw), Half(s.sh), 1, 1);
  const auto dy = MakePlane(in, s.dw, s.dh, 1, 1), du = MakePlane(in, Half(s.dw), Half(s.dh), 1, 1),
             dv = MakePlane(in, Half(s.dw), Half(s.dh), 1, 1);
  if (!sy || !su || !sv || !dy || !du || !dv) return;
  for (Plane* p : {sy.get(), su.get(), sv.get(), dy.get(), du.get(), dv.get()}) p->Fill(in.Seed());
  Note("Scale %dx%d -> %dx%d interpolate %d", s.sw, s.sh, s.dw, s.dh, interpolate);
  RunBoth({*dy, *du, *dv}, [&](std::vector<Plane>& d) {
    // All three pointers come before the three strides here, whereas I420Scale takes them in
    // pairs.
    return tarvex::Scale(sy->first(), su->first(), sv->first(), sy->stride(), su->stride(),
                         sv->stride(), s.sw, s.sh, d[0].first(), d[1].first(), d[2].first(),
                         d[0].stride(), d[1].stride(), d[2].stride(), s.dw, s.dh, interpolate);
  }, 2);
}

// 10-bit 4:4:4 or 4:2:2 to 4:2:0; the Y plane is optional.
void FuzzTo010(Input& in, bool from444) {
  const int w = in.Size(80, 3000);
  const int h = in.Height(80, 3000);
  const bool with_y = in.Byte() < 200;
  // A 4:2:2 source halves only the chroma width, while the 4:2:0 destination halves both. For a
  // 5x7 image, source chroma is 3x7 (5x7 from 4:4:4) and destination chroma is 3x4.
  const int scw = from444 ? w : Half(w);
  const auto sy = MakePlane(in, w, h, 2, 2), su = MakePlane(in, scw, h, 2, 2),
             sv = MakePlane(in, scw, h, 2, 2);
  const auto dy = MakePlane(in, w, h, 2, 2), du = MakePlane(in, Half(w), Half(h), 2, 2),
             dv = MakePlane(in, Half(w), Half(h), 2, 2);
  if (!sy || !su || !sv || !dy || !du || !dv) return;
  // 0x3FF is 1023, the largest 10-bit sample. The destinations are filled without a mask.
  for (Plane* p : {sy.get(), su.get(), sv.get()}) p->Fill(in.Seed(), 0x3FF);
  for (Plane* p : {dy.get(), du.get(), dv.get()}) p->Fill(in.Seed());
  Note("%s %dx%d with_y %d", from444 ? "I410ToI010" : "I210ToI010", w, h, int(with_y));
  RunBoth({*dy, *du, *dv}, [&](std::vector<Plane>& d) {
    auto f = from444 ? tarvex::I410ToI010 : tarvex::I210ToI010;
    // Without Y only the pointer becomes null; the plane and its stride are still supplied.
    return f(sy->first16(), sy->stride16(), su->first16(), su->stride16(), sv->first16(),
             sv->stride16(), with_y ? d[0].first16() : nullptr, d[0].stride16(), d[1].first16(),
             d[1].stride16(), d[2].first16(), d[2].stride16(), w, h);
  }, 0, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // The first byte picks the scaler. Changing the number of cases remaps the saved inputs.
  switch (in.Byte() % 17) {
    case 0: FuzzPlane<uint8_t>(in, tarvex::ScalePlane, 0); break;
    case 1: FuzzPlane<uint16_t>(in, tarvex::ScalePlane_16, 0); break;
    case 2: FuzzPlane<uint16_t>(in, tarvex::ScalePlane_12, 0x0FFF); break;
    case 3: FuzzARGB(in, false); break;
    case 4: FuzzARGB(in, true); break;
    case 5: FuzzUV<uint8_t>(in, false); break;
    case 6: FuzzUV<uint16_t>(in, true); break;
    case 7: FuzzThreePlanes<uint8_t>(in, tarvex::I420Scale, true, 0); break;
    case 8: FuzzThreePlanes<uint16_t>(in, tarvex::I420Scale_16, true, 0); break;
    case 9: FuzzThreePlanes<uint16_t>(in, tarvex::I420Scale_12, true, 0x0FFF); break;
    case 10: FuzzThreePlanes<uint8_t>(in, tarvex::I444Scale, false, 0); break;
    case 11: FuzzThreePlanes<uint16_t>(in, tarvex::I444Scale_16, false, 0); break;
    case 12: FuzzThreePlanes<uint16_t>(in, tarvex::I444Scale_12, false, 0x0FFF); break;
    case 13: FuzzNV12(in); break;
    case 14: FuzzScale(in); break;
    case 15: FuzzTo010(in, true); break;
    default: FuzzTo010(in, false); break;
  }
  return 0;
}
