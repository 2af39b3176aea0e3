// Fuzz target: mirrors, transposes and rotations (building blocks and the validating entry
// points), with fuzzer-chosen sizes, strides, flips and rotation modes outside the four too.
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/image_fuzz.h"
#include "tarvex/rotate.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

#define CALL [](const Args& a, std::vector<Plane>& d) -> int
// Building blocks: no result.
#define BLK1(fn, S) Entry{#fn, {S}, {S}, CALL { tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); return 0; }}
// One interleaved source is split into two byte planes, both of the size chosen for the entry. The
// constant 0 stands in for a result, since the block returns none.
#define BLK2(fn) Entry{#fn, {kUV444}, {kY8, kY8}, CALL { tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), a.w, a.h); return 0; }}
// Same shape as BLK1, but the function's own result is returned, so a refusal reaches the caller.
#define MIR(fn, S) Entry{#fn, {S}, {S}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }}


// Entries whose destination is the transposed size (width and height exchanged).
struct Rot {
  Entry e;
  // How the destination size follows from the source: the same, always exchanged, or exchanged
  // only when the drawn mode is 90 or 270. A wrong value here gives the call a destination of the
  // wrong shape.
  enum { kSame, kTransposed, kByMode } dims;
  // True for functions that return no result. It selects BlockSizes over CheckedSizes and turns
  // off the flag that RunEntry gets for validating entry points.
  bool block;
};

const std::vector<Rot>& Entries() {
  // Position in this list is the selector drawn by the entry function, and the two Android cases
  // sit just past its end. Adding an entry therefore shifts them as well.
  static const std::vector<Rot> kEntries = {
      {BLK1(MirrorPlane, kY8), Rot::kSame, true},
      {BLK1(MirrorUVPlane, kUV444), Rot::kSame, true},
      {BLK1(RotatePlane180, kY8), Rot::kSame, true},
      {BLK1(TransposePlane, kY8), Rot::kTransposed, true},
      {BLK1(RotatePlane90, kY8), Rot::kTransposed, true},
      {BLK1(RotatePlane270, kY8), Rot::kTransposed, true},
      {BLK2(SplitRotateUV180), Rot::kSame, true},
      {BLK2(SplitTransposeUV), Rot::kTransposed, true},
      {BLK2(SplitRotateUV90), Rot::kTransposed, true},
      {BLK2(SplitRotateUV270), Rot::kTransposed, true},
      {MIR(I400Mirror, kY8), Rot::kSame, false},
      {MIR(ARGBMirror, kPx4), Rot::kSame, false},
      {MIR(RGB24Mirror, kPx3), Rot::kSame, false},
      {Entry{"I420Mirror", {kY8, kC420, kC420}, {kY8, kC420, kC420}, CALL {
               return tarvex::I420Mirror(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2),
                                         a.flag ? nullptr : d8(d, 0), d[0].stride(), d8(d, 1),
                                         d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h);
             }},
       Rot::kSame, false},
      {Entry{"NV12Mirror", {kY8, kUV420}, {kY8, kUV420}, CALL {
               return tarvex::NV12Mirror(a.s8(0), a.ss(0), a.s8(1), a.ss(1),
                                         a.flag ? nullptr : d8(d, 0), d[0].stride(), d8(d, 1),
                                         d[1].stride(), a.w, a.h);
             }},
       Rot::kSame, false},
      {Entry{"RotatePlane", {kY8}, {kY8}, CALL {
               return tarvex::RotatePlane(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h,
                                          a.mode);
             }},
       Rot::kByMode, false},
      {Entry{"ARGBRotate", {kPx4}, {kPx4}, CALL {
               return tarvex::ARGBRotate(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h,
                                         a.mode);
             }},
       Rot::kByMode, false},
      {Entry{"SplitRotateUV", {kUV444}, {kY8, kY8}, CALL {
               return tarvex::SplitRotateUV(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1),
                                            d[1].stride(), a.w, a.h, a.mode);
             }},
       Rot::kByMode, false},
      {Entry{"I420Rotate", {kY8, kC420, kC420}, {kY8, kC420, kC420}, CALL {
               return tarvex::I420Rotate(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2),
                                         d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(),
                                         d8(d, 2), d[2].stride(), a.w, a.h, a.mode);
             }},
       Rot::kByMode, false},
      {Entry{"I444Rotate", {kY8, kY8, kY8}, {kY8, kY8, kY8}, CALL {
               return tarvex::I444Rotate(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2),
                                         d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(),
                                         d8(d, 2), d[2].stride(), a.w, a.h, a.mode);
             }},
       Rot::kByMode, false},
      {Entry{"NV12ToI420Rotate", {kY8, kUV420}, {kY8, kC420, kC420}, CALL {
               return tarvex::NV12ToI420Rotate(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0),
                                               d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2),
                                               d[2].stride(), a.w, a.h, a.mode);
             }},
       Rot::kByMode, false},
  };
  return kEntries;
}

int ChooseRotation(Input& in) {
  const uint8_t b = in.Byte();
  // 240 is a multiple of 4, so 0, 90, 180 and 270 come up equally often. The 16 bytes left over
  // hit each value of kOutside twice.
  if (b < 240) return (b % 4) * 90;
  static const int kOutside[] = {-90, 1, 45, 360, 89, 271, INT_MIN, INT_MAX};
  return kOutside[b % 8];
}

// Exact matches only: -90 and 360 count as not swapping, so calls with such modes get a
// destination of the source's size.
bool Swaps(int mode) { return mode == 90 || mode == 270; }

// The destination of a transposing call: |height| wide, width tall; refused sizes get a small
// plane.
void TransposedSize(const Args& a, int* dw, int* dh) {
  *dw = a.h == 0 || a.h == INT_MIN ? 1 : (a.h < 0 ? -a.h : a.h);
  *dh = a.w > 0 ? a.w : 1;
}

// Android420ToI420Rotate and Android420ToI420: the chroma layout chosen by the pixel stride.
void FuzzAndroid(Input& in, bool rotate) {
  Args a;
  CheckedSizes(in, &a.w, &a.h);
  // Mode 0 keeps Swaps false below, so the plain conversion gets a destination of the source's own
  // size.
  a.mode = rotate ? ChooseRotation(in) : 0;
  const int ps = AndroidPixelStride(in);
  const auto y = MakePlane(in, a.w, a.h, 1, 1);
  if (!y) return;
  y->Fill(in.Seed());
  // src and sample run in parallel, so each plane pushed needs its sample size as well. Luma must
  // go in first, because py and a.ss(0) below take index 0.
  a.src.push_back(*y);
  a.sample.push_back(1);
  size_t u = 0, v = 0;
  ptrdiff_t v_offset = 0;
  // Reports through u and v which entries of a.src hold the chroma. On failure there is nothing to
  // call, so the input is dropped.
  if (!BuildAndroidChroma(in, a, ps, &u, &v, &v_offset)) return;
  // The sign of v_offset tells which chroma sample comes first. With +1, pu is the plane's start
  // and pv the byte after it, the NV12 order; with -1 the roles swap, as in NV21. With 0 both
  // pointers stay at the start of their planes.
  const uint8_t* pu = a.src[u].first() + (v_offset < 0 ? 1 : 0);
  const uint8_t* pv = a.src[v].first() + (v_offset > 0 ? 1 : 0);
  // Values 1 to 3 each null one source pointer and 4 nulls the luma destination; the other 252
  // leave all pointers in place. At most one pointer is null in a call, so each case is tried
  // alone.
  const uint8_t nulls = in.Byte();
  const uint8_t* py = nulls == 1 ? nullptr : a.src[0].first();
  if (nulls == 2) pu = nullptr;
  if (nulls == 3) pv = nullptr;
  const bool skip_y = nulls == 4;
  int dw = a.w, dh = a.h;
  // A 640 x -480 source turned by 90 needs a destination 480 wide and 640 tall. The sign of the
  // height is dropped here, but the call still gets a.h with its flip.
  if (Swaps(a.mode)) TransposedSize(a, &dw, &dh);
  std::vector<Plane> dsts;
  if (!BuildPlanes(in, {kY8, kC420, kC420}, dw, dh, dsts, false, nullptr)) return;
  Note("Android420ToI420%s %dx%d mode %d pixel stride %d v offset %d nulls %d",
       rotate ? "Rotate" : "", a.w, a.h, a.mode, ps, static_cast<int>(v_offset), nulls);
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    // Worked out inside the lambda because d holds the planes of the current pass.
    uint8_t* dy = skip_y ? nullptr : d8(d, 0);
    if (rotate) {
      return tarvex::Android420ToI420Rotate(py, a.ss(0), pu, a.ss(u), pv, a.ss(v), ps, dy,
                                            d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2),
                                            d[2].stride(), a.w, a.h, a.mode);
    }
    return tarvex::Android420ToI420(py, a.ss(0), pu, a.ss(u), pv, a.ss(v), ps, dy,
                                    d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2),
                                    d[2].stride(), a.w, a.h);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const std::vector<Rot>& entries = Entries();
  const int n = static_cast<int>(entries.size());
  // The range runs two past the last table index: n selects the rotating Android call and n + 1
  // the plain one. Both must leave before entries is indexed.
  const int which = in.Range(0, n + 1);
  if (which >= n) {
    FuzzAndroid(in, which == n);
    return 0;
  }
  const Rot& r = entries[which];
  Args a;
  // The building blocks do not report a refusal, so they get sizes from their own chooser; the
  // validating calls also get sizes they should turn down.
  if (r.block) {
    BlockSizes(in, &a.w, &a.h);
  } else {
    CheckedSizes(in, &a.w, &a.h);
  }
  a.mode = ChooseRotation(in);
  // One input in eight. I420Mirror and NV12Mirror then pass a null luma destination; the other
  // entries do not look at the flag.
  a.flag = in.Byte() < 32;
  int dw = a.w, dh = a.h;
  // The destination planes are sized from dw and dh while the call still receives a.w and a.h, so
  // this test must match what the function does with the mode.
  if (r.dims == Rot::kTransposed || (r.dims == Rot::kByMode && Swaps(a.mode))) {
    TransposedSize(a, &dw, &dh);
  }
  RunEntry(in, r.e, a, !r.block, dw, dh);
  return 0;
}
