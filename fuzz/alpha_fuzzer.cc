// Fuzz target: the ARGB alpha entry points (premultiplication, the blends, moving alpha between
// images), with fuzzer-chosen sizes, strides and heights, in place now and then.
#include <stddef.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "tarvex/planar.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

// One source and one destination: (source bytes a pixel, destination bytes a pixel).
void FuzzOneSource(Input& in, int which) {
  // Both tables are indexed by which, 0 to 4, and must stay in step with the switch below. Entry 3
  // writes one byte a pixel and entry 4 reads one.
  static const int kSrcBytes[] = {4, 4, 4, 4, 1};
  static const int kDstBytes[] = {4, 4, 4, 1, 4};
  const int w = in.Size(80, 3000);
  const int h = in.Height(40, 400);
  // In place only without a flip: a flipped copy onto itself overwrites rows it has yet to read.
  const bool in_place = which < 2 && h > 0 && in.Byte() < 40;
  const auto src = MakePlane(in, w, h, kSrcBytes[which], 1);
  const auto dst = MakePlane(in, w, h, kDstBytes[which], 1);
  if (!src || !dst) return;
  src->Fill(in.Seed());
  // The destination is filled as well, so bytes that an entry leaves alone have a defined value.
  dst->Fill(in.Seed());
  Note("alpha entry %d %dx%d strides %d %d in place %d", which, w, h, src->stride(), dst->stride(),
       int(in_place));
  // The x86 unpremultiply may round up by one.
  const int tolerance = which == 1 ? 1 : 0;
  // In place, the working plane starts as a copy of the source and the lambda reads from d[0]
  // itself. Reading from src there would give two separate buffers and no overlap.
  RunBoth({in_place ? *src : *dst}, [&](std::vector<Plane>& d) {
    const uint8_t* s = in_place ? d[0].first() : src->first();
    const int ss = in_place ? d[0].stride() : src->stride();
    switch (which) {
      case 0: return tarvex::ARGBAttenuate(s, ss, d[0].first(), d[0].stride(), w, h);
      case 1: return tarvex::ARGBUnattenuate(s, ss, d[0].first(), d[0].stride(), w, h);
      case 2: return tarvex::ARGBCopyAlpha(s, ss, d[0].first(), d[0].stride(), w, h);
      case 3: return tarvex::ARGBExtractAlpha(s, ss, d[0].first(), d[0].stride(), w, h);
      default: return tarvex::ARGBCopyYToAlpha(s, ss, d[0].first(), d[0].stride(), w, h);
    }
  }, tolerance);
}

// The two inputs are read straight from their planes; only the destination goes through d.
void FuzzARGBBlend(Input& in) {
  const int w = in.Size(80, 3000);
  const int h = in.Height(40, 400);
  const auto fg = MakePlane(in, w, h, 4, 1), bg = MakePlane(in, w, h, 4, 1),
             dst = MakePlane(in, w, h, 4, 1);
  if (!fg || !bg || !dst) return;
  fg->Fill(in.Seed());
  bg->Fill(in.Seed());
  dst->Fill(in.Seed());
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    return tarvex::ARGBBlend(fg->first(), fg->stride(), bg->first(), bg->stride(), d[0].first(),
                             d[0].stride(), w, h);
  });
}

void FuzzBlendPlane(Input& in) {
  const int w = in.Size(80, 3000);
  const int h = in.Height(40, 400);
  const auto a = MakePlane(in, w, h, 1, 1), b = MakePlane(in, w, h, 1, 1),
             alpha = MakePlane(in, w, h, 1, 1), dst = MakePlane(in, w, h, 1, 1);
  if (!a || !b || !alpha || !dst) return;
  for (Plane* p : {a.get(), b.get(), alpha.get(), dst.get()}) p->Fill(in.Seed());
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    return tarvex::BlendPlane(a->first(), a->stride(), b->first(), b->stride(), alpha->first(),
                              alpha->stride(), d[0].first(), d[0].stride(), w, h);
  });
}

// Halves rounding up: 5 gives 3. The sum is done in 64 bits so that INT_MAX does not overflow, and
// zero or negative values pass through unchanged.
int Half(int v) { return v > 0 ? static_cast<int>((static_cast<int64_t>(v) + 1) / 2) : v; }

void FuzzI420Blend(Input& in) {
  const int w = in.Size(80, 3000);
  const int h = in.Height(40, 400);
  const int cw = Half(w);
  // A negative height keeps its sign while its magnitude is halved: -5 gives -3. INT_MIN has no
  // positive counterpart in int, so it goes to Half, which returns it unchanged.
  const int ch = h < 0 && h != INT_MIN ? -Half(-h) : Half(h);
  std::unique_ptr<Plane> p[10];
  // y0 u0 v0 y1 u1 v1 alpha dst_y dst_u dst_v
  for (int i = 0; i < 10; ++i) {
    // The luma and alpha planes have full size; the other six are chroma and take the halved
    // sizes.
    const bool luma = i == 0 || i == 3 || i == 6 || i == 7;
    p[i] = MakePlane(in, luma ? w : cw, luma ? h : ch, 1, 1);
    // Returning early releases the planes already made, as the array owns them.
    if (!p[i]) return;
    p[i]->Fill(in.Seed());
  }
  // The order here fixes d[0], d[1] and d[2] as the Y, U and V destinations.
  RunBoth({*p[7], *p[8], *p[9]}, [&](std::vector<Plane>& d) {
    return tarvex::I420Blend(p[0]->first(), p[0]->stride(), p[1]->first(), p[1]->stride(),
                             p[2]->first(), p[2]->stride(), p[3]->first(), p[3]->stride(),
                             p[4]->first(), p[4]->stride(), p[5]->first(), p[5]->stride(),
                             p[6]->first(), p[6]->stride(), d[0].first(), d[0].stride(),
                             d[1].first(), d[1].stride(), d[2].first(), d[2].stride(), w, h);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // Values 0 to 4 pick a single-source entry; 5, 6 and 7 each pick one of the blends.
  const uint8_t which = in.Byte() % 8;
  Note("entry %d", which);
  if (which < 5) {
    FuzzOneSource(in, which);
  } else if (which == 5) {
    FuzzARGBBlend(in);
  } else if (which == 6) {
    FuzzBlendPlane(in);
  } else {
    FuzzI420Blend(in);
  }
  return 0;
}
