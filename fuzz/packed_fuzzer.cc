// Fuzz target: conversions among packed RGB layouts and from RGB and packed YUV to planar YUV,
// with fuzzer-chosen sizes (refused values too), strides, flips and now and then a null plane.
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/image_fuzz.h"
#include "tarvex/packed_rgb.h"
#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

// An entry's lambda captures nothing: the source side arrives in Args and the destinations in d. A
// single static table can therefore hold the calls for every function, whatever their real
// signatures.
#define CALL [](const Args& a, std::vector<Plane>& d) -> int
// The S and D layouts are what the planes get built from, so they must match what fn reads and
// writes.
#define PK(fn, S, D) Entry{#fn, {S}, {D}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }}
#define PK16(fn) Entry{#fn, {kPx8_16}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }}
// Only the destination is 16-bit here, so d16 pairs with stride16(). PK16 is the reverse: s16 for
// the source and byte access for the destination.
#define TO64(fn) Entry{#fn, {kPx4}, {kPx8_16}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d16(d, 0), d[0].stride16(), a.w, a.h); }}
// The indices 0, 1 and 2 follow the order of the layout list: luma first, then the two subsampled
// chroma planes.
#define TO420(fn, S) Entry{#fn, {S}, {kY8, kC420, kC420}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h); }}

const std::vector<Entry>& Entries() {
  // Built on the first call and reused for later inputs. Entries are picked by position, so
  // inserting or reordering one makes saved corpus inputs exercise other functions.
  static const std::vector<Entry> kEntries = {
      PK(RGB24ToARGB, kPx3, kPx4), PK(RAWToARGB, kPx3, kPx4), PK(RAWToRGBA, kPx3, kPx4),
      PK(RAWToRGB24, kPx3, kPx3), PK(RGB565ToARGB, kPx2, kPx4), PK(ARGB1555ToARGB, kPx2, kPx4),
      PK(ARGB4444ToARGB, kPx2, kPx4), PK(AR30ToARGB, kPx4, kPx4), PK(AR30ToABGR, kPx4, kPx4),
      PK(AR30ToAB30, kPx4, kPx4), PK16(AR64ToARGB), PK16(AB64ToARGB),
      TO420(ARGBToI420, kPx4), TO420(BGRAToI420, kPx4), TO420(ABGRToI420, kPx4),
      TO420(RGBAToI420, kPx4), TO420(RGB24ToI420, kPx3), TO420(RAWToI420, kPx3),
      TO420(RGB565ToI420, kPx2), TO420(ARGB1555ToI420, kPx2), TO420(ARGB4444ToI420, kPx2),
      TO420(YUY2ToI420, kPacked422), TO420(UYVYToI420, kPacked422), TO420(RGB24ToJ420, kPx3),
      TO420(RAWToJ420, kPx3), PK(RGB24ToJ400, kPx3, kY8), PK(RAWToJ400, kPx3, kY8),
      PK(ARGBToRGB24, kPx4, kPx3), PK(ARGBToRAW, kPx4, kPx3), PK(ARGBToRGB565, kPx4, kPx2),
      PK(ARGBToARGB1555, kPx4, kPx2), PK(ARGBToARGB4444, kPx4, kPx2),
      PK(ARGBToAR30, kPx4, kPx4), PK(ARGBToAB30, kPx4, kPx4), TO64(ARGBToAR64), TO64(ARGBToAB64),
  };
  return kEntries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const std::vector<Entry>& entries = Entries();
  Args a;
  // Range includes both ends, hence the - 1. The entry is drawn before the sizes, and changing
  // that order changes what stored inputs mean.
  const Entry& e = entries[in.Range(0, static_cast<int>(entries.size()) - 1)];
  CheckedSizes(in, &a.w, &a.h);
  RunEntry(in, e, a, true);
  return 0;
}
