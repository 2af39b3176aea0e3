// Fuzz target: every resampling entry point, with fuzzer-chosen sizes (flipped, at and past the
// limits, ratios whose windows pass 256 pixels), strides, filters (outside the enumeration too)
// and parameters (out of range, NaN, infinite). The reference and x86 passes must agree to the
// byte; a refusal must write nothing.
#include <math.h>
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "tarvex/resample.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT
using tarvex::ResampleFilter;
using tarvex::ResampleParams;

// Chroma size for a luma size, rounded away from zero so an odd edge keeps its sample: 5 gives 3,
// and -5 gives -3 with the flip preserved. 0 and INT_MIN pass through unchanged, so a size to be
// refused stays one. The 64-bit step matters for INT_MAX, where a + 1 would overflow an int.
int Half(int v) {
  if (v == INT_MIN || v == 0) return v;
  const int64_t a = std::llabs(v);
  const int h = static_cast<int>((a + 1) / 2);
  return v < 0 ? -h : h;
}

// One drawn call. A negative sh asks for a flip. params is filled in even when with_params is
// false; the callers then pass a null pointer instead.
struct Choice {
  int sw, sh, dw, dh;
  ResampleFilter filter;
  ResampleParams params;
  bool with_params;
};

double Parameter(Input& in) {
  const uint8_t b = in.Byte();
  // The second byte gives steps of 1/64: 0 becomes -1, 64 becomes 0, 128 becomes 1 and 255 about
  // 2.98.
  if (b < 200) return (static_cast<int>(in.Byte()) - 64) / 64.0;  // -1 .. 3
  static const double kOdd[] = {NAN, INFINITY, -INFINITY, -1.0000001, 2.0000001, 1e300};
  return kOdd[b % 6];
}

Choice Choose(Input& in) {
  Choice c;
  c.sw = in.Size(80, 33000);
  // About half the inputs then shrink this to sh / 64 plus one in the direction of its sign: 640
  // gives 11, -640 gives -11, 5 gives 1 and 0 stays 0. The flip and the zero case both survive the
  // shrinking.
  c.sh = in.Height(80, 33000);
  // Tall sources are mostly short, so large widths stay quick.
  if (in.Byte() < 128) c.sh = c.sh / 64 + (c.sh > 0 ? 1 : c.sh < 0 ? -1 : 0);
  c.dw = in.Size(100, 3000);
  c.dh = in.Size(100, 3000);
  // Now and then exactly half the source (area takes its 2 x 2 box rows there).
  if (in.Byte() < 32 && c.sw > 1 && c.sh != INT_MIN && std::abs(c.sh) > 1) {
    // The guards keep both halves at least 1 and keep INT_MIN away from std::abs, which cannot
    // represent its magnitude. Division truncates, so 640 and 641 both give 320. The destination
    // height loses the sign; the flip stays on the source.
    c.dw = c.sw / 2;
    c.dh = std::abs(c.sh) / 2;
  }
  const uint8_t f = in.Byte();
  // Below 240 this gives 0 to 6. Above, odd bytes give -1 and even ones 7 to 11: 240 gives 7 and
  // 244 gives 11.
  c.filter = static_cast<ResampleFilter>(f < 240 ? f % 7 : (f % 2 ? -1 : 7 + f % 5));
  c.with_params = in.Bool();
  c.params.b = Parameter(in);
  c.params.c = Parameter(in);
  c.params.lobes = in.Range(1, 5);
  return c;
}

void Describe(const char* what, const Choice& c) {
  Note("%s %dx%d -> %dx%d filter %d params %d (b %g c %g lobes %d)", what, c.sw, c.sh, c.dw, c.dh,
       int(c.filter), int(c.with_params), c.params.b, c.params.c, c.params.lobes);
}

// One plane of `unit` bytes a pixel (1: ResamplePlane, 4: ARGBResample, 2: 16-bit samples).
void FuzzPlane(Input& in, int unit) {
  const Choice c = Choose(in);
  // Drawn for every unit, though only the 16-bit call uses it, so the bytes that follow keep their
  // meaning across the variants.
  const int depth = in.Range(0, 17);
  // k is the size of one sample, not of one pixel: ARGB has 4-byte pixels made of 1-byte samples.
  const int k = unit == 2 ? 2 : 1;
  // INT_MIN is replaced before std::abs, which would overflow on it. Only the allocation uses this
  // width; the call still receives c.sw as drawn.
  const auto src = MakePlane(in, std::abs(c.sw == INT_MIN ? 1 : c.sw), c.sh, unit, k);
  const auto dst = MakePlane(in, c.dw, c.dh, unit, k);
  if (!src || !dst) return;
  // Keeps samples within the chosen depth: depth 10 gives the mask 0x3FF. Depths 0, 16 and 17, and
  // the byte formats, pass 0 instead.
  src->Fill(in.Seed(), unit == 2 && depth > 0 && depth < 16 ? static_cast<uint16_t>((1 << depth) - 1) : 0);
  dst->Fill(in.Seed());
  Describe(unit == 4 ? "ARGBResample" : unit == 2 ? "ResamplePlane_16" : "ResamplePlane", c);
  const ResampleParams* p = c.with_params ? &c.params : nullptr;
  // Only the destination goes through RunBoth. The lambda must write to d and never to dst, while
  // the sources are captured and shared by the passes.
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    if (unit == 2) {
      return tarvex::ResamplePlane_16(src->first16(), src->stride16(), c.sw, c.sh,
                                      d[0].first16(), d[0].stride16(), c.dw, c.dh, depth,
                                      c.filter, p);
    }
    if (unit == 4) {
      return tarvex::ARGBResample(src->first(), src->stride(), c.sw, c.sh, d[0].first(),
                                  d[0].stride(), c.dw, c.dh, c.filter, p);
    }
    return tarvex::ResamplePlane(src->first(), src->stride(), c.sw, c.sh, d[0].first(),
                                 d[0].stride(), c.dw, c.dh, c.filter, p);
  });
}

using ThreePlanes = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, int,
                            int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int,
                            ResampleFilter, const ResampleParams*);

// half must agree with the function passed in. True with a 4:4:4 call would make the chroma planes
// too small; false with a 4:2:0 call would make them larger than needed and could hide an overrun.
void FuzzThreePlanes(Input& in, ThreePlanes resample, bool half) {
  const Choice c = Choose(in);
  const int scw = half ? Half(c.sw) : c.sw, sch = half ? Half(c.sh) : c.sh;
  const int dcw = half ? Half(c.dw) : c.dw, dch = half ? Half(c.dh) : c.dh;
  const auto sy = MakePlane(in, c.sw, c.sh, 1, 1), su = MakePlane(in, scw, sch, 1, 1),
             sv = MakePlane(in, scw, sch, 1, 1);
  const auto dy = MakePlane(in, c.dw, c.dh, 1, 1), du = MakePlane(in, dcw, dch, 1, 1),
             dv = MakePlane(in, dcw, dch, 1, 1);
  if (!sy || !su || !sv || !dy || !du || !dv) return;
  for (Plane* p : {sy.get(), su.get(), sv.get(), dy.get(), du.get(), dv.get()}) p->Fill(in.Seed());
  Describe(half ? "I420Resample" : "I444Resample", c);
  const ResampleParams* p = c.with_params ? &c.params : nullptr;
  RunBoth({*dy, *du, *dv}, [&](std::vector<Plane>& d) {
    return resample(sy->first(), sy->stride(), su->first(), su->stride(), sv->first(),
                    sv->stride(), c.sw, c.sh, d[0].first(), d[0].stride(), d[1].first(),
                    d[1].stride(), d[2].first(), d[2].stride(), c.dw, c.dh, c.filter, p);
  });
}

void FuzzNV12(Input& in) {
  const Choice c = Choose(in);
  // Interleaved chroma takes 2 bytes a pixel made of 1-byte samples: a 5 x 5 image needs 3 pairs,
  // or 6 bytes, in each of 3 rows.
  const auto sy = MakePlane(in, c.sw, c.sh, 1, 1), suv = MakePlane(in, Half(c.sw), Half(c.sh), 2, 1);
  const auto dy = MakePlane(in, c.dw, c.dh, 1, 1), duv = MakePlane(in, Half(c.dw), Half(c.dh), 2, 1);
  if (!sy || !suv || !dy || !duv) return;
  for (Plane* p : {sy.get(), suv.get(), dy.get(), duv.get()}) p->Fill(in.Seed());
  Describe("NV12Resample", c);
  const ResampleParams* p = c.with_params ? &c.params : nullptr;
  RunBoth({*dy, *duv}, [&](std::vector<Plane>& d) {
    return tarvex::NV12Resample(sy->first(), sy->stride(), suv->first(), suv->stride(), c.sw,
                                c.sh, d[0].first(), d[0].stride(), d[1].first(), d[1].stride(),
                                c.dw, c.dh, c.filter, p);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // The first byte picks the entry point and the rest shape the call, so renumbering the cases
  // changes what saved inputs run.
  switch (in.Byte() % 6) {
    case 0: FuzzPlane(in, 1); break;
    case 1: FuzzPlane(in, 2); break;
    case 2: FuzzPlane(in, 4); break;
    case 3: FuzzThreePlanes(in, tarvex::I420Resample, true); break;
    case 4: FuzzThreePlanes(in, tarvex::I444Resample, false); break;
    default: FuzzNV12(in); break;
  }
  return 0;
}
