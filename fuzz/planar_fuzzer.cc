// Fuzz target: plane copy, fill and bit depth, the rectangle fills and the image copies, with
// fuzzer-chosen sizes, strides, heights (flips and refused values) and parameters.
#include <stddef.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "tarvex/planar.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

// The building blocks check nothing: sizes they are documented for (width > 0, a height whose
// magnitude is a row count), values of any kind.
struct BlockSizes {
  int w, h;
};
BlockSizes ChooseBlock(Input& in) {
  BlockSizes s;
  s.w = in.Range(1, in.Byte() < 224 ? 80 : 5000);
  s.h = in.Range(1, in.Byte() < 224 ? 24 : 600);
  if (in.Bool()) s.h = -s.h;
  return s;
}

template <typename S, typename D>
void FuzzPlaneToPlane(Input& in, const std::function<void(const S*, int, D*, int, int, int)>& f,
                      uint16_t mask16 = 0) {
  const BlockSizes s = ChooseBlock(in);
  const auto src = MakePlane(in, s.w, s.h, sizeof(S), sizeof(S));
  const auto dst = MakePlane(in, s.w, s.h, sizeof(D), sizeof(D));
  if (!src || !dst) return;
  src->Fill(in.Seed(), mask16);
  dst->Fill(in.Seed());
  Note("plane block %dx%d strides %d %d", s.w, s.h, src->stride(), dst->stride());
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    f(reinterpret_cast<const S*>(src->first()), src->stride() / static_cast<int>(sizeof(S)),
      reinterpret_cast<D*>(d[0].first()), d[0].stride() / static_cast<int>(sizeof(D)), s.w, s.h);
    return 0;
  });
}

void FuzzSetPlane(Input& in) {
  const BlockSizes s = ChooseBlock(in);
  const uint32_t value = in.U32();
  const auto dst = MakePlane(in, s.w, s.h, 1, 1);
  if (!dst) return;
  dst->Fill(in.Seed());
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    tarvex::SetPlane(d[0].first(), d[0].stride(), s.w, s.h, value);
    return 0;
  });
}

// The rectangle fills: a plane that holds exactly the rows and columns up to the rectangle.
void FuzzI420Rect(Input& in) {
  const int x = in.Bool() ? in.Range(0, 40) : in.Size(40, 2000);
  const int y = in.Bool() ? in.Range(0, 40) : in.Size(40, 2000);
  const int w = in.Size(60, 3000);
  const int h = in.Height(30, 600);
  const int vy = in.Byte() < 240 ? in.Byte() : in.Size(300, 300);
  const int vu = in.Byte() < 240 ? in.Byte() : in.Size(300, 300);
  const int vv = in.Byte() < 240 ? in.Byte() : in.Size(300, 300);
  // A rectangle the entry point must refuse gets a small plane; one it accepts but that
  // reaches past INT_MAX rows or columns is more memory than a run has.
  const bool valid = x >= 0 && y >= 0 && w > 0 && h != 0 && h != INT_MIN;
  if (valid && (static_cast<int64_t>(x) + w > INT_MAX ||
                static_cast<int64_t>(y) + RowsOf(h) > INT_MAX)) {
    return;
  }
  const int rows = valid ? y + RowsOf(h) : 1;
  const int cols = valid ? x + w : 1;
  const int crows = valid ? static_cast<int>(y / 2 + (int64_t{RowsOf(h)} + 1) / 2) : 1;
  const int ccols = valid ? static_cast<int>(x / 2 + (int64_t{w} + 1) / 2) : 1;
  const auto py = MakePlane(in, cols, rows, 1, 1), pu = MakePlane(in, ccols, crows, 1, 1),
             pv = MakePlane(in, ccols, crows, 1, 1);
  if (!py || !pu || !pv) return;
  for (Plane* p : {py.get(), pu.get(), pv.get()}) p->Fill(in.Seed());
  Note("I420Rect at %d,%d %dx%d values %d %d %d", x, y, w, h, vy, vu, vv);
  RunBoth({*py, *pu, *pv}, [&](std::vector<Plane>& d) {
    return tarvex::I420Rect(d[0].first(), d[0].stride(), d[1].first(), d[1].stride(),
                            d[2].first(), d[2].stride(), x, y, w, h, vy, vu, vv);
  });
}

void FuzzARGBRect(Input& in) {
  const int x = in.Bool() ? in.Range(0, 40) : in.Size(40, 2000);
  const int y = in.Bool() ? in.Range(0, 40) : in.Size(40, 2000);
  const int w = in.Size(60, 3000);
  const int h = in.Height(30, 600);
  const uint32_t value = in.U32();
  // A rectangle the entry point must refuse gets a small plane; one it accepts but that
  // reaches past INT_MAX rows or columns is more memory than a run has.
  const bool valid = x >= 0 && y >= 0 && w > 0 && h != 0 && h != INT_MIN;
  if (valid && (static_cast<int64_t>(x) + w > INT_MAX ||
                static_cast<int64_t>(y) + RowsOf(h) > INT_MAX)) {
    return;
  }
  const auto p = MakePlane(in, valid ? x + w : 1, valid ? y + RowsOf(h) : 1, 4, 4);
  if (!p) return;
  p->Fill(in.Seed());
  Note("ARGBRect at %d,%d %dx%d", x, y, w, h);
  RunBoth({*p}, [&](std::vector<Plane>& d) {
    return tarvex::ARGBRect(d[0].first(), d[0].stride(), x, y, w, h, value);
  });
}

// The image copies and depth conversions: any width and height, chroma subsampled by
// 2^sx x 2^sy; the Y destination may be absent where the entry point allows it.
template <typename S, typename D>
using ImageCall = int (*)(const S*, int, const S*, int, const S*, int, D*, int, D*, int, D*, int,
                          int, int);

int Sub(int v, int shift) {
  if (v <= 0) return v;
  return static_cast<int>((static_cast<int64_t>(v) + (1 << shift) - 1) >> shift);
}

template <typename S, typename D>
void FuzzImage(Input& in, ImageCall<S, D> f, int sx, int sy, bool y_optional, uint16_t mask16) {
  const int w = in.Size(80, 3000);
  const int h = in.Height(40, 400);
  const bool with_y = !y_optional || in.Byte() < 200;
  const int cw = Sub(w, sx);
  const int ch = h < 0 && h != INT_MIN ? -Sub(-h, sy) : Sub(h, sy);
  const int ks = sizeof(S), kd = sizeof(D);
  const auto sy_ = MakePlane(in, w, h, ks, ks), su = MakePlane(in, cw, ch, ks, ks),
             sv = MakePlane(in, cw, ch, ks, ks);
  const auto dy = MakePlane(in, w, h, kd, kd), du = MakePlane(in, cw, ch, kd, kd),
             dv = MakePlane(in, cw, ch, kd, kd);
  if (!sy_ || !su || !sv || !dy || !du || !dv) return;
  for (Plane* p : {sy_.get(), su.get(), sv.get()}) p->Fill(in.Seed(), mask16);
  for (Plane* p : {dy.get(), du.get(), dv.get()}) p->Fill(in.Seed());
  Note("image %dx%d (chroma shift %d,%d) with_y %d", w, h, sx, sy, int(with_y));
  RunBoth({*dy, *du, *dv}, [&](std::vector<Plane>& d) {
    return f(reinterpret_cast<const S*>(sy_->first()), sy_->stride() / ks,
             reinterpret_cast<const S*>(su->first()), su->stride() / ks,
             reinterpret_cast<const S*>(sv->first()), sv->stride() / ks,
             with_y ? reinterpret_cast<D*>(d[0].first()) : nullptr, d[0].stride() / kd,
             reinterpret_cast<D*>(d[1].first()), d[1].stride() / kd,
             reinterpret_cast<D*>(d[2].first()), d[2].stride() / kd, w, h);
  });
}

// The one-plane validated copies: I400ToI400, I420ToI400 (chroma ignored, null here) and
// ARGBCopy.
void FuzzOnePlaneCopy(Input& in, int which) {
  const int w = in.Size(80, 3000);
  const int h = in.Height(40, 400);
  const int unit = which == 2 ? 4 : 1;
  const auto src = MakePlane(in, w, h, unit, 1), dst = MakePlane(in, w, h, unit, 1);
  if (!src || !dst) return;
  src->Fill(in.Seed());
  dst->Fill(in.Seed());
  RunBoth({*dst}, [&](std::vector<Plane>& d) {
    switch (which) {
      case 0: return tarvex::I400ToI400(src->first(), src->stride(), d[0].first(), d[0].stride(), w, h);
      case 1:
        return tarvex::I420ToI400(src->first(), src->stride(), nullptr, 0, nullptr, 0,
                                  d[0].first(), d[0].stride(), w, h);
      default: return tarvex::ARGBCopy(src->first(), src->stride(), d[0].first(), d[0].stride(), w, h);
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const uint8_t which = in.Byte() % 24;
  Note("entry %d", which);
  switch (which) {
    case 0: FuzzPlaneToPlane<uint8_t, uint8_t>(in, tarvex::CopyPlane); break;
    case 1: FuzzPlaneToPlane<uint16_t, uint16_t>(in, tarvex::CopyPlane_16); break;
    case 2: FuzzSetPlane(in); break;
    case 3: {
      // Scales outside 256..32768 stop the process by design; 10- and 12-bit samples keep
      // to their documented scales.
      const int depth = in.Range(8, 16);
      const int scale = in.Range(256, depth <= 10 ? 16384 : depth <= 12 ? 4096 : 32768);
      const uint16_t mask = static_cast<uint16_t>((1u << depth) - 1);
      FuzzPlaneToPlane<uint16_t, uint8_t>(in, [scale](const uint16_t* s, int ss, uint8_t* d, int ds, int w, int h) {
        tarvex::Convert16To8Plane(s, ss, d, ds, scale, w, h);
      }, mask);
      break;
    }
    case 4: {
      const int scale = in.Bool() ? 1 << in.Range(0, 16) : in.Range(0, 1 << 20);
      FuzzPlaneToPlane<uint8_t, uint16_t>(in, [scale](const uint8_t* s, int ss, uint16_t* d, int ds, int w, int h) {
        tarvex::Convert8To16Plane(s, ss, d, ds, scale, w, h);
      });
      break;
    }
    case 5:
    case 6: {
      const int depth = in.Byte() < 200 ? in.Range(1, 16) : in.Size(20, 40);
      const bool msb = which == 5;
      FuzzPlaneToPlane<uint16_t, uint16_t>(in, [depth, msb](const uint16_t* s, int ss, uint16_t* d, int ds, int w, int h) {
        (msb ? tarvex::ConvertToMSBPlane_16 : tarvex::ConvertToLSBPlane_16)(s, ss, d, ds, w, h, depth);
      });
      break;
    }
    case 7: FuzzI420Rect(in); break;
    case 8: FuzzARGBRect(in); break;
    case 9: FuzzImage<uint8_t, uint8_t>(in, tarvex::I420Copy, 1, 1, true, 0); break;
    case 10: FuzzImage<uint8_t, uint8_t>(in, tarvex::I422Copy, 1, 0, true, 0); break;
    case 11: FuzzImage<uint8_t, uint8_t>(in, tarvex::I444Copy, 0, 0, true, 0); break;
    case 12: FuzzImage<uint16_t, uint16_t>(in, tarvex::I010Copy, 1, 1, true, 0); break;
    case 13: FuzzImage<uint16_t, uint8_t>(in, tarvex::I010ToI420, 1, 1, false, 0x3FF); break;
    case 14: FuzzImage<uint16_t, uint8_t>(in, tarvex::I210ToI422, 1, 0, false, 0x3FF); break;
    case 15: FuzzImage<uint16_t, uint8_t>(in, tarvex::I410ToI444, 0, 0, false, 0x3FF); break;
    case 16: FuzzImage<uint16_t, uint8_t>(in, tarvex::I012ToI420, 1, 1, false, 0xFFF); break;
    case 17: FuzzImage<uint16_t, uint8_t>(in, tarvex::I212ToI422, 1, 0, false, 0xFFF); break;
    case 18: FuzzImage<uint16_t, uint8_t>(in, tarvex::I412ToI444, 0, 0, false, 0xFFF); break;
    case 19:
    case 20:
    case 21: FuzzOnePlaneCopy(in, which - 19); break;
    default: {
      // Any 16-bit samples through the depth conversions too (they saturate).
      const int which_image = in.Range(0, 2);
      static const ImageCall<uint16_t, uint8_t> kCalls[] = {tarvex::I010ToI420, tarvex::I210ToI422,
                                                            tarvex::I410ToI444};
      FuzzImage<uint16_t, uint8_t>(in, kCalls[which_image], which_image == 2 ? 0 : 1,
                                   which_image == 0 ? 1 : 0, false, 0);
      break;
    }
  }
  return 0;
}
