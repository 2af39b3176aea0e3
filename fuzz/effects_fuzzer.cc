// Fuzz target: the ARGB pixel effects, channel shuffles, interpolations, half floats and the
// neighbourhood filters, with fuzzer-chosen sizes (refused values too), strides, flips, weights,
// tables, rectangles and radii.
#include <math.h>
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/image_fuzz.h"
#include "tarvex/planar.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

// Parameters an entry reads, chosen once per input.
struct Params {
  int8_t matrix[16];
  uint8_t shuffler[16];
  uint8_t shuffler64[16];
  float poly[16];
  float scale;  // HalfFloatPlane and ByteToFloat
  std::vector<uint8_t> table;  // 1024 bytes (colour tables) or 32768 (luma)
};
// The entry calls capture nothing and sit in a table built once, so per-input values reach them
// through this global. ChooseParams must run before any call; until then the table is an empty
// vector with no bytes to read.
Params g_params;

constexpr Kind kF32{4, 0, 0, 4, 0};

#define CALL [](const Args& a, std::vector<Plane>& d) -> int
#define TWO(fn) Entry{#fn, {kPx4, kPx4}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), a.w, a.h); }}
#define ONE(fn) Entry{#fn, {kPx4}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }}

const uint8_t* Shuffler(const Args& a) { return a.flag ? nullptr : g_params.shuffler; }

// Position in this list is part of how an input is decoded: the target reduces four input bytes
// modulo a count taken from the list's length, so adding, removing or reordering entries can make
// a saved input select another call.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> kEntries = {
      TWO(ARGBMultiply), TWO(ARGBAdd), TWO(ARGBSubtract), ONE(ARGBGrayTo), ONE(BGRAToARGB),
      ONE(ARGBToBGRA), ONE(ABGRToARGB), ONE(ARGBToABGR), ONE(RGBAToARGB),
      Entry{"AR64ToAB64", {kPx8_16}, {kPx8_16}, CALL { return tarvex::AR64ToAB64(a.s16(0), a.ss(0), d16(d, 0), d[0].stride16(), a.w, a.h); }},
      Entry{"ARGBColorMatrix", {kPx4}, {kPx4}, CALL { return tarvex::ARGBColorMatrix(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.flag ? nullptr : g_params.matrix, a.w, a.h); }},
      Entry{"ARGBShade", {kPx4}, {kPx4}, CALL { return tarvex::ARGBShade(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h, a.value); }},
      Entry{"ARGBLumaColorTable", {kPx4}, {kPx4}, CALL { return tarvex::ARGBLumaColorTable(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.flag ? nullptr : g_params.table.data(), a.w, a.h); }},
      Entry{"ARGBShuffle", {kPx4}, {kPx4}, CALL { return tarvex::ARGBShuffle(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), Shuffler(a), a.w, a.h); }},
      Entry{"AR64Shuffle", {kPx8_16}, {kPx8_16}, CALL { return tarvex::AR64Shuffle(a.s16(0), a.ss(0), d16(d, 0), d[0].stride16(), a.flag ? nullptr : g_params.shuffler64, a.w, a.h); }},
      Entry{"InterpolatePlane", {kY8, kY8}, {kY8}, CALL { return tarvex::InterpolatePlane(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), a.w, a.h, a.mode); }},
      Entry{"ARGBInterpolate", {kPx4, kPx4}, {kPx4}, CALL { return tarvex::ARGBInterpolate(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), a.w, a.h, a.mode); }},
      Entry{"I420Interpolate", {kY8, kC420, kC420, kY8, kC420, kC420}, {kY8, kC420, kC420}, CALL {
              return tarvex::I420Interpolate(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), a.s8(3), a.ss(3), a.s8(4), a.ss(4), a.s8(5), a.ss(5),
                                             d8(d, 0), d[0].stride(), d8(d, 1), d[1].stride(), d8(d, 2), d[2].stride(), a.w, a.h, a.mode);
            }},
      // Strides in bytes for the half floats.
      Entry{"HalfFloatPlane", {kY16}, {kY16}, CALL { return tarvex::HalfFloatPlane(a.s16(0), a.src[0].stride(), d16(d, 0), d[0].stride(), g_params.scale, a.w, a.h); }},
      Entry{"ARGBSobel", {kPx4}, {kPx4}, CALL { return tarvex::ARGBSobel(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }},
      Entry{"ARGBSobelXY", {kPx4}, {kPx4}, CALL { return tarvex::ARGBSobelXY(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }},
      Entry{"ARGBSobelToPlane", {kPx4}, {kY8}, CALL { return tarvex::ARGBSobelToPlane(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }},
      Entry{"ARGBComputeCumulativeSum", {kPx4}, {Kind{16, 0, 0, 4, 0}}, CALL { return tarvex::ARGBComputeCumulativeSum(a.s8(0), a.ss(0), reinterpret_cast<int32_t*>(d8(d, 0)), a.flag && a.w > 0 && a.w <= INT_MAX / 4 ? 4 * a.w - 1 : d[0].stride() / 4, a.w, a.h); }},
  };
  return kEntries;
}

// A polynomial entry: the x86 kernels agree up to floating-point rounding (one step).
Entry PolynomialEntry() {
  // The trailing 1 is the tolerance. sample_bytes stays 1, so the allowance holds for each channel
  // byte by itself: 100 against 101 passes, 100 against 102 fails.
  return Entry{"ARGBPolynomial", {kPx4}, {kPx4}, CALL {
                 return tarvex::ARGBPolynomial(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(),
                                               a.flag ? nullptr : g_params.poly, a.w, a.h);
               }, 1};
}

void ChooseParams(Input& in) {
  for (int8_t& m : g_params.matrix) m = static_cast<int8_t>(in.Byte());
  // A shuffler over four pixels: entries 4..15 repeat 0..3 plus 4, 8 and 12.
  for (int i = 0; i < 4; ++i) g_params.shuffler[i] = in.Byte() & 3;
  // With 2, 1, 0, 3 in the first four entries, entries 4 to 7 become 6, 5, 4, 7 and the last four
  // 14, 13, 12, 15, so each pixel is reordered within its own four bytes.
  for (int i = 4; i < 16; ++i) g_params.shuffler[i] = g_params.shuffler[i % 4] + 4 * (i / 4);
  // Over two 8-byte pixels, moving whole 16-bit samples.
  for (int c = 0; c < 4; ++c) {
    const int from = in.Byte() & 3;
    g_params.shuffler64[2 * c] = static_cast<uint8_t>(2 * from);
    g_params.shuffler64[2 * c + 1] = static_cast<uint8_t>(2 * from + 1);
  }
  for (int i = 8; i < 16; ++i) g_params.shuffler64[i] = g_params.shuffler64[i - 8] + 8;
  // Polynomial terms scaled by their power of the sample, so no term is large enough for the
  // kernels' different rounding to exceed one step; now and then a NaN, an infinity or a term
  // that saturates alone.
  static const float kSpecial[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f};
  for (int i = 0; i < 16; ++i) {
    // Four coefficients share each power, 0 to 3. For power 3 the divisor is 2^24 to 2^30, so the
    // largest ordinary term is 128 / 2^24 times 255^3, about 126.5. The shift stays at 30 or
    // below, which keeps 1 << n within int.
    const int power = i / 4;
    const uint8_t b = in.Byte();
    if (b < 248) {
      g_params.poly[i] = static_cast<float>(static_cast<int8_t>(in.Byte())) /
                         static_cast<float>(1 << (in.Range(0, 6) + 8 * power));
    } else {
      g_params.poly[i] = kSpecial[b % 5];
    }
  }
  static const float kScales[] = {1.0f / 1023, 1.0f / 4095, 1.0f / 65535, 1.0f, 2.0f, 0.0f,
                                  -1.0f, 1e-9f, 65504.0f, NAN, INFINITY};
  const uint8_t sb = in.Byte();
  g_params.scale = sb < 200 ? kScales[sb % 11]
                            : static_cast<float>(static_cast<int8_t>(in.Byte())) / (1 << in.Range(0, 16));
  // The larger size is used for every input, since the luma table and the 1024-byte colour tables
  // share this buffer.
  g_params.table.resize(32768);
  const uint32_t seed = in.Seed();
  uint32_t x = seed;
  for (uint8_t& b : g_params.table) {
    x = x * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of a generator modulo 2^32 repeat after short
    // cycles; bit 0 merely alternates. Four input bytes thus decide the whole table.
    b = static_cast<uint8_t>(x >> 24);
  }
}

// The in-place rectangle effects: a plane holding exactly the rows and columns up to the
// rectangle at (x, y).
void FuzzRect(Input& in, int which) {
  const int x = in.Bool() ? in.Range(0, 40) : in.Size(40, 2000);
  const int y = in.Bool() ? in.Range(0, 40) : in.Size(40, 2000);
  const int w = in.Size(60, 2000);
  const int h = in.Height(30, 400);
  const int scale = in.Range(INT_MIN, INT_MAX), size = in.Bool() ? in.Range(1, 255) : in.Range(-2, 300),
            offset = in.Range(INT_MIN, INT_MAX);
  const bool null_table = in.Byte() < 8;
  // A negative height is not a flip here but counts as refused, as do negative origins. Such a
  // call gets a minimal plane, and RunBoth checks that a result of -1 left it untouched.
  const bool valid = x >= 0 && y >= 0 && w > 0 && h > 0;
  // The sums are taken in 64 bits because x + w as an int would overflow below for an edge such as
  // x = INT_MAX, w = 1.
  if (valid && (int64_t{x} + w > INT_MAX || int64_t{y} + h > INT_MAX)) return;
  // The rectangle ends at the last pixel of the last row: x = 3, w = 5 gives rows of 8 pixels, 32
  // bytes. With a padded stride, a write just past the right edge lands in a gap that RunBoth
  // compares.
  const auto p = MakePlane(in, valid ? x + w : 1, valid ? y + h : 1, 4, 1);
  if (!p) return;
  p->Fill(in.Seed());
  Note("rect effect %d at %d,%d %dx%d quantize %d %d %d null table %d", which, x, y, w, h, scale,
       size, offset, int(null_table));
  const int8_t* matrix = null_table ? nullptr : g_params.matrix;
  const uint8_t* table = null_table ? nullptr : g_params.table.data();
  RunBoth({*p}, [&](std::vector<Plane>& d) {
    switch (which) {
      case 0: return tarvex::ARGBGray(d8(d, 0), d[0].stride(), x, y, w, h);
      case 1: return tarvex::ARGBSepia(d8(d, 0), d[0].stride(), x, y, w, h);
      case 2: return tarvex::RGBColorMatrix(d8(d, 0), d[0].stride(), matrix, x, y, w, h);
      case 3: return tarvex::ARGBColorTable(d8(d, 0), d[0].stride(), table, x, y, w, h);
      case 4: return tarvex::RGBColorTable(d8(d, 0), d[0].stride(), table, x, y, w, h);
      default:
        return tarvex::ARGBQuantize(d8(d, 0), d[0].stride(), scale, size, offset, x, y, w, h);
    }
  });
}

// ARGBBlur: the work buffer holds exactly the integral rows the clamped radius needs.
void FuzzBlur(Input& in) {
  int w, h;
  CheckedSizes(in, &w, &h);
  const int radius = in.Byte() < 200 ? in.Range(0, 12) : in.Size(100, 100000);
  const int small_stride = in.Byte() < 8;
  // Works out the radius the call is expected to use: at most the row count, then below half the
  // width. For w = 20, 30 rows and radius 12, r becomes 9 and the ring 2 * 9 + 2 = 20 rows. Widths
  // 2 and 3 end at r = 0, which counts as refused.
  int r = radius;
  const int rows = RowsOf(h);
  if (r > rows) r = rows;
  if (w > 0 && r >= w / 2) r = w / 2 - 1;
  const bool valid = w > 0 && h != 0 && h != INT_MIN && r > 0 && rows > 1;
  if (valid && static_cast<int64_t>(w) * 16 > static_cast<int64_t>(kMaxBytes)) return;
  const int ring = valid ? 2 * r + 2 : 1;
  std::vector<Plane> dsts;
  if (!BuildPlanes(in, {kPx4}, w, h, dsts, false, nullptr)) return;
  const auto src = MakePlane(in, w, h, 4, 1);
  const auto sums = MakePlane(in, valid ? w : 1, ring, 16, 4);
  if (!src || !sums) return;
  src->Fill(in.Seed());
  sums->Fill(in.Seed());
  // As a second destination the work buffer is copied for each run, must stay unchanged on refusal
  // and is compared between the kernel sets, with the same tolerance of one per byte.
  dsts.push_back(*sums);
  Note("ARGBBlur %dx%d radius %d (ring %d) small stride %d", w, h, radius, ring, small_stride);
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    // A small stride is one int under the four a pixel needs: w = 10 gives 39. The bound on w
    // keeps 4 * w from overflowing. The radius passed is the unclamped one.
    return tarvex::ARGBBlur(src->first(), src->stride(), d8(d, 0), d[0].stride(),
                            reinterpret_cast<int32_t*>(d8(d, 1)), small_stride && w > 0 && w <= INT_MAX / 4 ? 4 * w - 1 : d[1].stride() / 4,
                            w, h, radius);
  }, 1);
}

// GaussPlane_F32 on samples that keep every sum exact in float.
void FuzzGauss(Input& in) {
  int w, h;
  CheckedSizes(in, &w, &h);
  const auto src = MakePlane(in, w, h, 4, 4);
  std::vector<Plane> dsts;
  if (!src || !BuildPlanes(in, {kF32}, w, h, dsts, false, nullptr)) return;
  const uint32_t seed = in.Seed();
  uint32_t x = seed;
  float* f = reinterpret_cast<float*>(const_cast<uint8_t*>(src->mem()));
  for (size_t i = 0; i < src->bytes() / 4; ++i) {
    x = x * 1664525u + 1013904223u;
    // Values run from 0 to 63.75 in quarters, which takes 8 of float's 24 significant bits and
    // leaves 16 for weights and sums. Without rounding the order of additions cannot matter, and
    // the zero tolerance below relies on that.
    f[i] = static_cast<float>(x >> 24) / 4;
  }
  Note("GaussPlane_F32 %dx%d", w, h);
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    return tarvex::GaussPlane_F32(reinterpret_cast<const float*>(src->first()), src->stride() / 4,
                                  reinterpret_cast<float*>(d8(d, 0)), d[0].stride() / 4, w, h);
  });
}

// ByteToFloat: one row of count values.
void FuzzByteToFloat(Input& in) {
  // Zero and negative counts come through here too. RowBytes then gives both planes a 16-byte row,
  // so the call still receives real pointers.
  const int count = in.Size(100, 5000);
  const float scale = g_params.scale;
  const auto src = MakePlane(in, count, 1, 1, 1);
  std::vector<Plane> dsts;
  if (!src || !BuildPlanes(in, {kF32}, count, 1, dsts, false, nullptr)) return;
  src->Fill(in.Seed());
  Note("ByteToFloat %d scale %g", count, static_cast<double>(scale));
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    return tarvex::ByteToFloat(src->first(), reinterpret_cast<float*>(d8(d, 0)), scale, count);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const std::vector<Entry>& entries = Entries();
  const int n = static_cast<int>(entries.size());
  // Numbers below n index the list, n is the polynomial, n + 1 to n + 6 are FuzzRect's effects 0
  // to 5, and the last three are blur, Gauss and ByteToFloat. Another special case needs this
  // upper bound raised with it.
  const int which = in.Range(0, n + 9);
  ChooseParams(in);
  if (which >= n + 1) {
    const int k = which - n - 1;
    if (k < 6) FuzzRect(in, k);
    else if (k == 6) FuzzBlur(in);
    else if (k == 7) FuzzGauss(in);
    else FuzzByteToFloat(in);
    return 0;
  }
  static const Entry kPolynomial = PolynomialEntry();
  const Entry& e = which == n ? kPolynomial : entries[which];
  Args a;
  CheckedSizes(in, &a.w, &a.h);
  // Set for about 1 input in 32, and also once the input has run out, since Byte() then returns 0.
  // Entries that read it pass a null table or shuffler, or a cumulative-sum stride one int short.
  a.flag = in.Byte() < 8;
  a.value = in.U32();
  a.mode = in.Byte() < 200 ? in.Range(-8, 264) : in.Range(INT_MIN, INT_MAX);
  RunEntry(in, e, a, true);
  return 0;
}
