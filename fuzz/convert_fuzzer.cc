// Fuzz target: ARGB to I420, and every source and layout of RGB to YUV under a record (an
// exported one or fuzzer-made, which is either refused or converted alike by every kernel),
// with fuzzer-chosen sizes, strides and heights.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "fuzz/fuzz_support.h"
#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT
using tarvex::RgbToYuvConstants;

// Drives the RGB to YUV converters with sizes, strides, coefficient records and pixel bytes drawn
// from the fuzzer input. One operation byte picks either plain ARGBToI420 or a source and layout
// from a table of function pointers. The target then makes one source and three destination
// planes, fills them from seeds, and hands the destinations to RunBoth with a lambda that does the
// conversion. Input is consumed in a fixed order, so moving a read changes what existing inputs
// mean.
int Half(int v) { return v > 0 ? static_cast<int>((static_cast<int64_t>(v) + 1) / 2) : v; }

using PlanarFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int,
                         const RgbToYuvConstants*, int, int);
using SemiFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int,
                       const RgbToYuvConstants*, int, int);
using GreyFn = int (*)(const uint8_t*, int, uint8_t*, int, const RgbToYuvConstants*, int, int);
// One row per RGB byte order, holding its converters grouped by signature: three planes, luma with
// interleaved chroma, and luma alone. The bytes field is the pixel size used to allocate the
// source plane.
struct Source {
  const char* name;
  int bytes;
  PlanarFn i420, i422, i444;
  SemiFn nv12, nv21;
  GreyFn i400;
};
// Pastes the name into each function name, so ARGB yields tarvex::ARGBToI420Matrix and its
// siblings. A new source therefore needs all six functions.
#define TARVEX_SOURCE(s, bytes)                                                               \
  Source {                                                                                    \
    #s, bytes, tarvex::s##ToI420Matrix, tarvex::s##ToI422Matrix, tarvex::s##ToI444Matrix,    \
        tarvex::s##ToNV12Matrix, tarvex::s##ToNV21Matrix, tarvex::s##ToI400Matrix             \
  }
const Source kSources[] = {TARVEX_SOURCE(ARGB, 4), TARVEX_SOURCE(ABGR, 4),
                           TARVEX_SOURCE(BGRA, 4), TARVEX_SOURCE(RGBA, 4),
                           TARVEX_SOURCE(RGB24, 3), TARVEX_SOURCE(RAW, 3)};
// Six entries, matching the literal 6 in RecordFrom; the modulus has to change along with the
// list.
const RgbToYuvConstants* const kRecords[] = {
    &tarvex::kRgbToYuvI601Constants, &tarvex::kRgbToYuvJPEGConstants,
    &tarvex::kRgbToYuvH709Constants, &tarvex::kRgbToYuvF709Constants,
    &tarvex::kRgbToYuv2020Constants, &tarvex::kRgbToYuvV2020Constants};

// A record from the input: mostly an exported one; else first-pixel weights and offsets
// from the input, replicated (or, rarely, raw bytes, copies and all), at an odd address.
const RgbToYuvConstants* RecordFrom(Input& in) {
  const uint8_t kind = in.Byte();
  // Kinds 0 to 159 choose an exported record, for example 100 % 6 = 4 for kRgbToYuv2020Constants.
  // Of the rest, 160 to 240 build a replicated record, 241 to 254 take raw bytes and 255 passes
  // null.
  if (kind < 160) return kRecords[kind % 6];
  if (kind == 255) return nullptr;
  // Static so the returned pointer stays valid after the return; the next made record overwrites
  // it. The 32 spare bytes leave room for the shift by one from an aligned start.
  alignas(32) static uint8_t storage[sizeof(RgbToYuvConstants) + 32];
  uint8_t* r = storage + 1;
  if (kind > 240) {
    for (size_t i = 0; i < sizeof(RgbToYuvConstants); ++i) r[i] = in.Byte();
  } else {
    uint8_t weights[12];
    for (uint8_t& w : weights) w = in.Byte();
    const uint8_t offsets[4] = {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
    // Fills three 32-byte groups, each repeating its own four weights: byte 37 takes weights[1 * 4
    // + 1], which is weights[5].
    for (int i = 0; i < 96; ++i) r[i] = weights[i / 32 * 4 + i % 4];
    // Two more 32-byte groups repeat a pair of offsets each: byte 131 takes offsets[1 * 2 + 1],
    // which is offsets[3].
    for (int i = 96; i < 160; ++i) r[i] = offsets[(i - 96) / 32 * 2 + i % 2];
  }
  return reinterpret_cast<const RgbToYuvConstants*>(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const int w = in.Size(96, 4000);
  const int h = in.Height(40, 400);
  // Destination planes are sized by rows, while h itself goes to the source plane and the
  // converter.
  const int rows = RowsOf(h);
  const uint8_t op = in.Byte();
  if (op < 64) {
    const auto src = MakePlane(in, w, h, 4, 1);
    const auto y = MakePlane(in, w, rows, 1, 1);
    // Half rounds up, so 5 columns need 3 chroma samples, and it adds in 64 bits so the largest
    // int does not overflow.
    const auto u = MakePlane(in, Half(w), Half(rows), 1, 1);
    const auto v = MakePlane(in, Half(w), Half(rows), 1, 1);
    if (!src || !y || !u || !v) return 0;
    Note("ARGBToI420 %dx%d stride %d", w, h, src->stride());
    src->Fill(in.Seed());
    y->Fill(in.Seed());
    u->Fill(in.Seed());
    v->Fill(in.Seed());
    // The lambda writes through d, whose order follows the list given here, and not through y, u
    // and v directly.
    RunBoth({*y, *u, *v}, [&](std::vector<Plane>& d) {
      return tarvex::ARGBToI420(src->first(), src->stride(), d[0].first(), d[0].stride(),
                                d[1].first(), d[1].stride(), d[2].first(), d[2].stride(), w, h);
    });
    return 0;
  }
  // Remainder and quotient of one byte choose independently: op 100 gives source 4 (RGB24) and
  // layout 16 % 7 = 2, so RGB24ToI444Matrix runs.
  const Source& s = kSources[op % 6];
  const int layout = (op / 6) % 7;  // I420, I422, I444, NV12, NV21, I400, ARGBToNV12/NV21
  const RgbToYuvConstants* record = RecordFrom(in);
  const bool half_rows = layout == 0 || layout == 3 || layout == 4 || layout == 6;
  // For 5 columns and 4 rows the chroma is 3x2 in I420, 3x4 in I422 and 5x4 in I444.
  const int cw = layout == 2 ? w : Half(w), ch = half_rows ? Half(rows) : rows;
  // Layouts 3, 4 and 6 interleave U and V in the second plane, so each of its samples takes two
  // bytes.
  const int chroma_unit = layout >= 3 && layout != 5 ? 2 : 1;
  // Layout 6 calls functions that read ARGB, so its source needs four bytes per pixel whatever
  // table row was chosen.
  const auto src = MakePlane(in, w, h, layout == 6 ? 4 : s.bytes, 1);
  const auto y = MakePlane(in, w, rows, 1, 1);
  const auto u = MakePlane(in, cw, ch, chroma_unit, 1);
  // Made for each layout, even those that do not write it, so the plane list keeps three entries
  // and d[2] exists.
  const auto v = MakePlane(in, cw, ch, 1, 1);
  if (!src || !y || !u || !v) return 0;
  Note("%sTo layout %d %dx%d stride %d", layout == 6 ? "ARGB" : s.name, layout, w, h,
       src->stride());
  src->Fill(in.Seed());
  y->Fill(in.Seed());
  u->Fill(in.Seed());
  v->Fill(in.Seed());
  const uint8_t* p = src->first();
  const int ss = src->stride();
  RunBoth({*y, *u, *v}, [&](std::vector<Plane>& d) {
    uint8_t *dy = d[0].first(), *du = d[1].first(), *dv = d[2].first();
    const int ys = d[0].stride(), us = d[1].stride(), vs = d[2].stride();
    switch (layout) {
      case 0: return s.i420(p, ss, dy, ys, du, us, dv, vs, record, w, h);
      case 1: return s.i422(p, ss, dy, ys, du, us, dv, vs, record, w, h);
      case 2: return s.i444(p, ss, dy, ys, du, us, dv, vs, record, w, h);
      case 3: return s.nv12(p, ss, dy, ys, du, us, record, w, h);
      case 4: return s.nv21(p, ss, dy, ys, du, us, record, w, h);
      case 5: return s.i400(p, ss, dy, ys, record, w, h);
      default:
        // The low bit of op chooses the order of the chroma pair: 78 and 79 both give layout 6,
        // with 78 running ARGBToNV12 and 79 ARGBToNV21. Neither takes the record.
        return (op & 1 ? tarvex::ARGBToNV21 : tarvex::ARGBToNV12)(p, ss, dy, ys, du, us, w, h);
    }
  });
  return 0;
}
