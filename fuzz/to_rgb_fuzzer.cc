// Fuzz target: the YUV to RGB converters (8-bit and high-bit-depth planar, biplanar and packed
// sources; ARGB, ABGR, RGBA, BGRA, RGB24, RAW, RGB565, ARGB1555, ARGB4444, AR30 outputs; alpha;
// filtered chroma; the flexible Android layout; the convert-and-scale clip), with fuzzer-chosen
// sizes, strides, matrices (null too), filters (outside the accepted ones too) and attenuation.
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/image_fuzz.h"
#include "tarvex/to_rgb.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT
using tarvex::FilterMode;
using tarvex::YuvMatrixConstants;

// a.table is untyped because it carries one of two things: a matrix for most entries, or the 16
// dither bytes for I420ToRGB565Dither. The cast checks nothing, so use this only in entries that
// expect a matrix, and expect null at times.
const YuvMatrixConstants* M(const Args& a) { return static_cast<const YuvMatrixConstants*>(a.table); }
// No range check here: whatever in.Mode() drew reaches the library, even a value that names no
// filter.
FilterMode F(const Args& a) { return static_cast<FilterMode>(a.mode); }

// Opens a lambda without captures, so a table entry holds no state of its own. Sources and
// settings must come in through a and destinations through d. The return type is spelled out so
// that each entry has the same signature.
#define CALL [](const Args& a, std::vector<Plane>& d) -> int
// Three 8-bit source planes, one destination.
#define P8M(fn, C, D) Entry{#fn, {kY8, C, C}, {D}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), d8(d, 0), d[0].stride(), M(a), a.w, a.h); }}
// Same call without the matrix, for converters whose name fixes the colour space; a matrix is
// still drawn for them but goes unused. C is the kind of both chroma planes, with kY8 standing for
// full-size 4:4:4 chroma. #fn and tarvex::fn come from one argument, so the reported name cannot
// drift from the function called.
#define P8(fn, C, D) Entry{#fn, {kY8, C, C}, {D}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), d8(d, 0), d[0].stride(), a.w, a.h); }}
// The filter goes last, after the height. The destination is fixed at kPx4, so a filtered
// converter to 2- or 3-byte pixels would need a macro with a D argument, as P8M has.
#define P8F(fn, C) Entry{#fn, {kY8, C, C}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), d8(d, 0), d[0].stride(), M(a), a.w, a.h, F(a)); }}
// The fourth plane is alpha, at luma size whatever the chroma kind C is. a.flag is the attenuation
// switch and may be any int, not just 0 or 1.
#define A8M(fn, C) Entry{#fn, {kY8, C, C, kY8}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), a.s8(3), a.ss(3), d8(d, 0), d[0].stride(), M(a), a.w, a.h, a.flag); }}
#define A8(fn, C) Entry{#fn, {kY8, C, C, kY8}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), a.s8(3), a.ss(3), d8(d, 0), d[0].stride(), a.w, a.h, a.flag); }}
// With both extras, the attenuation flag comes before the filter.
#define A8F(fn, C) Entry{#fn, {kY8, C, C, kY8}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2), a.s8(3), a.ss(3), d8(d, 0), d[0].stride(), M(a), a.w, a.h, a.flag, F(a)); }}
// Serves NV12 and NV21 alike: the interleaved chroma plane has the same size in both, and only the
// meaning of its byte order differs.
#define B8M(fn, D) Entry{#fn, {kY8, kUV420}, {D}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), M(a), a.w, a.h); }}
#define B8(fn, D) Entry{#fn, {kY8, kUV420}, {D}, CALL { return tarvex::fn(a.s8(0), a.ss(0), a.s8(1), a.ss(1), d8(d, 0), d[0].stride(), a.w, a.h); }}
// S is the kind of the single source plane: kPacked422 for YUY2 and UYVY, kY8 for the grey
// formats.
#define ONE(fn, S) Entry{#fn, {S}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), a.w, a.h); }}
#define ONEM(fn, S) Entry{#fn, {S}, {kPx4}, CALL { return tarvex::fn(a.s8(0), a.ss(0), d8(d, 0), d[0].stride(), M(a), a.w, a.h); }}
// 16-bit sources (strides in samples), 8-bit destinations (strides in bytes).
#define P16M(fn, Y, C) Entry{#fn, {Y, C, C}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), d8(d, 0), d[0].stride(), M(a), a.w, a.h); }}
// Luma and chroma kinds are separate arguments because both carry a depth mask: pass Y10 with a
// C10 kind, or Y12 with a C12 kind.
#define P16(fn, Y, C) Entry{#fn, {Y, C, C}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), d8(d, 0), d[0].stride(), a.w, a.h); }}
#define P16F(fn, Y, C) Entry{#fn, {Y, C, C}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), d8(d, 0), d[0].stride(), M(a), a.w, a.h, F(a)); }}
// Luma is plain kY16 with no mask, unlike the UVP kinds passed for chroma.
#define B16M(fn, UV) Entry{#fn, {kY16, UV}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), d8(d, 0), d[0].stride(), M(a), a.w, a.h); }}
#define B16F(fn, UV) Entry{#fn, {kY16, UV}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), d8(d, 0), d[0].stride(), M(a), a.w, a.h, F(a)); }}
// Y10 is fixed here for luma and alpha, so this suits 10-bit formats only; 12-bit alpha would need
// its own macro. Y10 is declared further down, which works because the macro is expanded only
// inside Entries().
#define A16M(fn, C) Entry{#fn, {Y10, C, C, Y10}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), a.s16(3), a.ss(3), d8(d, 0), d[0].stride(), M(a), a.w, a.h, a.flag); }}
#define A16F(fn, C) Entry{#fn, {Y10, C, C, Y10}, {kPx4}, CALL { return tarvex::fn(a.s16(0), a.ss(0), a.s16(1), a.ss(1), a.s16(2), a.ss(2), a.s16(3), a.ss(3), d8(d, 0), d[0].stride(), M(a), a.w, a.h, a.flag, F(a)); }}

// Samples inside their documented depth: 10 and 12 bits in the low bits, P forms in the top.
constexpr Kind Y10 = Masked(kY16, 0x3FF), C10_420 = Masked(kC16_420, 0x3FF),
               C10_422 = Masked(kC16_422, 0x3FF), C10_444 = Masked(kY16, 0x3FF);
// 0xFFF keeps 12 bits, so the largest sample is 4095, against 1023 for the 0x3FF kinds.
constexpr Kind Y12 = Masked(kY16, 0xFFF), C12_420 = Masked(kC16_420, 0xFFF);
// 0xFFC0 covers the top ten bits of the word: full scale is 1023 << 6 = 65472, and the low six
// bits are zero.
constexpr Kind UVP_420 = Masked(kUV16_420, 0xFFC0), UVP_422 = Masked(kUV16_422, 0xFFC0);

// Built on the first call and kept for the life of the process, so references into it stay valid
// between runs. The fuzzer picks an entry by index, so adding, removing or reordering entries
// changes which converter a saved input reaches.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> kEntries = {
      P8M(I420ToARGBMatrix, kC420, kPx4), P8M(I422ToARGBMatrix, kC422, kPx4),
      P8M(I444ToARGBMatrix, kY8, kPx4), P8M(I420ToRGBAMatrix, kC420, kPx4),
      P8M(I422ToRGBAMatrix, kC422, kPx4), P8M(I420ToRGB24Matrix, kC420, kPx3),
      P8M(I420ToRGB565Matrix, kC420, kPx2), P8M(I420ToAR30Matrix, kC420, kPx4),
      P8(I420ToARGB, kC420, kPx4), P8(I420ToABGR, kC420, kPx4), P8(J420ToARGB, kC420, kPx4),
      P8(J420ToABGR, kC420, kPx4), P8(H420ToARGB, kC420, kPx4), P8(H420ToABGR, kC420, kPx4),
      P8(U420ToARGB, kC420, kPx4), P8(U420ToABGR, kC420, kPx4), P8(I422ToARGB, kC422, kPx4),
      P8(I422ToABGR, kC422, kPx4), P8(J422ToARGB, kC422, kPx4), P8(J422ToABGR, kC422, kPx4),
      P8(H422ToARGB, kC422, kPx4), P8(H422ToABGR, kC422, kPx4), P8(U422ToARGB, kC422, kPx4),
      P8(U422ToABGR, kC422, kPx4), P8(I444ToARGB, kY8, kPx4), P8(I444ToABGR, kY8, kPx4),
      P8(J444ToARGB, kY8, kPx4), P8(J444ToABGR, kY8, kPx4), P8(H444ToARGB, kY8, kPx4),
      P8(H444ToABGR, kY8, kPx4), P8(U444ToARGB, kY8, kPx4), P8(U444ToABGR, kY8, kPx4),
      P8(I420ToRGBA, kC420, kPx4), P8(I420ToBGRA, kC420, kPx4), P8(I422ToRGBA, kC422, kPx4),
      P8(I422ToBGRA, kC422, kPx4), P8(I420ToRGB24, kC420, kPx3), P8(I420ToRAW, kC420, kPx3),
      P8(J420ToRGB24, kC420, kPx3), P8(J420ToRAW, kC420, kPx3), P8(H420ToRGB24, kC420, kPx3),
      P8(H420ToRAW, kC420, kPx3), P8(I420ToRGB565, kC420, kPx2), P8(J420ToRGB565, kC420, kPx2),
      P8(H420ToRGB565, kC420, kPx2), P8(I422ToRGB565, kC422, kPx2),
      P8(I420ToARGB1555, kC420, kPx2), P8(I420ToARGB4444, kC420, kPx2),
      P8(I420ToAR30, kC420, kPx4), P8(H420ToAR30, kC420, kPx4), P8(I420ToAB30, kC420, kPx4),
      P8(H420ToAB30, kC420, kPx4),
      Entry{"I420ToRGB565Dither", {kY8, kC420, kC420}, {kPx2}, CALL {
              return tarvex::I420ToRGB565Dither(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2),
                                                a.ss(2), d8(d, 0), d[0].stride(),
                                                a.flag ? static_cast<const uint8_t*>(a.table) : nullptr,
                                                a.w, a.h);
            }},
      P8F(I420ToARGBMatrixFilter, kC420), P8F(I422ToARGBMatrixFilter, kC422),
      A8M(I420AlphaToARGBMatrix, kC420), A8M(I422AlphaToARGBMatrix, kC422),
      A8M(I444AlphaToARGBMatrix, kY8), A8(I420AlphaToARGB, kC420), A8(I420AlphaToABGR, kC420),
      A8(I422AlphaToARGB, kC422), A8(I422AlphaToABGR, kC422), A8(I444AlphaToARGB, kY8),
      A8(I444AlphaToABGR, kY8), A8F(I420AlphaToARGBMatrixFilter, kC420),
      A8F(I422AlphaToARGBMatrixFilter, kC422),
      B8M(NV12ToARGBMatrix, kPx4), B8M(NV21ToARGBMatrix, kPx4), B8M(NV12ToRGB24Matrix, kPx3),
      B8M(NV21ToRGB24Matrix, kPx3), B8M(NV12ToRGB565Matrix, kPx2), B8(NV12ToARGB, kPx4),
      B8(NV21ToARGB, kPx4), B8(NV12ToABGR, kPx4), B8(NV21ToABGR, kPx4), B8(NV12ToRGB24, kPx3),
      B8(NV21ToRGB24, kPx3), B8(NV12ToRAW, kPx3), B8(NV21ToRAW, kPx3), B8(NV12ToRGB565, kPx2),
      B8(NV21ToYUV24, kPx3),
      ONE(YUY2ToARGB, kPacked422), ONE(UYVYToARGB, kPacked422), ONE(J400ToARGB, kY8),
      ONE(I400ToARGB, kY8), ONEM(I400ToARGBMatrix, kY8),
      P16M(I010ToARGBMatrix, Y10, C10_420), P16M(I012ToARGBMatrix, Y12, C12_420),
      P16M(I210ToARGBMatrix, Y10, C10_422), P16M(I410ToARGBMatrix, Y10, C10_444),
      P16M(I010ToAR30Matrix, Y10, C10_420), P16M(I012ToAR30Matrix, Y12, C12_420),
      P16M(I210ToAR30Matrix, Y10, C10_422), P16M(I410ToAR30Matrix, Y10, C10_444),
      B16M(P010ToARGBMatrix, UVP_420), B16M(P210ToARGBMatrix, UVP_422),
      B16M(P010ToAR30Matrix, UVP_420), B16M(P210ToAR30Matrix, UVP_422),
      P16(I010ToARGB, Y10, C10_420), P16(I010ToABGR, Y10, C10_420), P16(H010ToARGB, Y10, C10_420),
      P16(H010ToABGR, Y10, C10_420), P16(U010ToARGB, Y10, C10_420), P16(U010ToABGR, Y10, C10_420),
      P16(I010ToAR30, Y10, C10_420), P16(I010ToAB30, Y10, C10_420), P16(H010ToAR30, Y10, C10_420),
      P16(H010ToAB30, Y10, C10_420), P16(U010ToAR30, Y10, C10_420), P16(U010ToAB30, Y10, C10_420),
      P16(I210ToARGB, Y10, C10_422), P16(I210ToABGR, Y10, C10_422), P16(H210ToARGB, Y10, C10_422),
      P16(H210ToABGR, Y10, C10_422), P16(U210ToARGB, Y10, C10_422), P16(U210ToABGR, Y10, C10_422),
      P16(I210ToAR30, Y10, C10_422), P16(I210ToAB30, Y10, C10_422), P16(H210ToAR30, Y10, C10_422),
      P16(H210ToAB30, Y10, C10_422), P16(U210ToAR30, Y10, C10_422), P16(U210ToAB30, Y10, C10_422),
      P16F(I010ToARGBMatrixFilter, Y10, C10_420), P16F(I210ToARGBMatrixFilter, Y10, C10_422),
      P16F(I010ToAR30MatrixFilter, Y10, C10_420), P16F(I210ToAR30MatrixFilter, Y10, C10_422),
      B16F(P010ToARGBMatrixFilter, UVP_420), B16F(P210ToARGBMatrixFilter, UVP_422),
      B16F(P010ToAR30MatrixFilter, UVP_420), B16F(P210ToAR30MatrixFilter, UVP_422),
      A16M(I010AlphaToARGBMatrix, C10_420), A16M(I210AlphaToARGBMatrix, C10_422),
      A16M(I410AlphaToARGBMatrix, C10_444), A16F(I010AlphaToARGBMatrixFilter, C10_420),
      A16F(I210AlphaToARGBMatrixFilter, C10_422),
  };
  return kEntries;
}

// Draws one byte and turns it into a matrix or null. Both the table entry path and FuzzAndroid use
// it.
const YuvMatrixConstants* ChooseMatrix(Input& in) {
  // Six Yuv matrices, then their six Yvu counterparts in the same order. The count must match the
  // modulus in the return statement below.
  static const YuvMatrixConstants* const kMatrices[] = {
      &tarvex::kYuvI601Constants, &tarvex::kYuvJPEGConstants, &tarvex::kYuvH709Constants,
      &tarvex::kYuvF709Constants, &tarvex::kYuv2020Constants, &tarvex::kYuvV2020Constants,
      &tarvex::kYvuI601Constants, &tarvex::kYvuJPEGConstants, &tarvex::kYvuH709Constants,
      &tarvex::kYvuF709Constants, &tarvex::kYvu2020Constants, &tarvex::kYvuV2020Constants};
  const uint8_t b = in.Byte();
  // Bytes 0 to 3 give null, 4 cases in 256, so the refusal path is tried without using up many
  // runs. Otherwise the remainder picks the entry: byte 4 gives kYuv2020Constants, 12 wraps to
  // kYuvI601Constants and 255 gives index 3, kYuvF709Constants.
  return b < 4 ? nullptr : kMatrices[b % 12];
}

// Android420ToARGBMatrix and its named forms: the chroma layout chosen by the pixel stride.
void FuzzAndroid(Input& in, int which) {
  Args a;
  CheckedSizes(in, &a.w, &a.h);
  const int ps = AndroidPixelStride(in);
  std::vector<Plane> dsts;
  const auto y = MakePlane(in, a.w, a.h, 1, 1);
  if (!y) return;
  // Filled before it is copied into a.src, so the copy carries the samples whether it shares the
  // pixels or duplicates them.
  y->Fill(in.Seed());
  a.src.push_back(*y);
  a.sample.push_back(1);
  // Indices into a.src rather than pointers, because the vector may still grow while the chroma is
  // being built.
  size_t u = 0, v = 0;
  ptrdiff_t v_offset = 0;
  if (!BuildAndroidChroma(in, a, ps, &u, &v, &v_offset)) return;
  // The sign of v_offset tells which chroma sample comes first. Positive moves V on by one byte,
  // negative moves U on by one, and zero leaves both at the start of their planes.
  const uint8_t* pu = a.src[u].first() + (v_offset < 0 ? 1 : 0);
  const uint8_t* pv = a.src[v].first() + (v_offset > 0 ? 1 : 0);
  const YuvMatrixConstants* m = ChooseMatrix(in);
  // Values 1, 2 and 3 null the Y, U or V pointer, one at a time; the other 253 values leave all
  // three valid. Only the pointer changes, so the strides passed along still belong to real
  // planes.
  const uint8_t nulls = in.Byte();
  const uint8_t* py = nulls == 1 ? nullptr : a.src[0].first();
  if (nulls == 2) pu = nullptr;
  if (nulls == 3) pv = nullptr;
  if (!BuildPlanes(in, {kPx4}, a.w, a.h, dsts, false, nullptr)) return;
  Note("Android420 (%d) %dx%d pixel stride %d v offset %d nulls %d", which, a.w, a.h, ps,
       static_cast<int>(v_offset), nulls);
  // The lambda writes to d, the planes RunBoth hands it, and not to dsts, so each run can have
  // destinations of its own.
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    // The dispatcher passes 0, 1 or 2, so default stands for 2. Only case 0 takes the matrix,
    // though one is drawn for all three.
    switch (which) {
      case 0:
        return tarvex::Android420ToARGBMatrix(py, a.ss(0), pu, a.ss(u), pv, a.ss(v), ps,
                                              d8(d, 0), d[0].stride(), m, a.w, a.h);
      case 1:
        return tarvex::Android420ToARGB(py, a.ss(0), pu, a.ss(u), pv, a.ss(v), ps, d8(d, 0),
                                        d[0].stride(), a.w, a.h);
      default:
        return tarvex::Android420ToABGR(py, a.ss(0), pu, a.ss(u), pv, a.ss(v), ps, d8(d, 0),
                                        d[0].stride(), a.w, a.h);
    }
  });
}

// I420 to ARGB into the clip rectangle of a scaled destination.
void FuzzScaleClip(Input& in) {
  Args a;
  CheckedSizes(in, &a.w, &a.h);
  const int dw = in.Size(100, 2000), dh = in.Size(100, 1000);
  // Half of the draws aim at the destination and half range freely, so both overlapping and
  // far-off rectangles turn up. The test on dw keeps the upper bound of Range at 1 or more when
  // the destination width is zero or negative. rx may equal dw, which leaves no column inside.
  const int rx = in.Bool() ? in.Range(0, dw > 0 ? dw : 1) : in.Size(64, 4000);
  const int ry = in.Bool() ? in.Range(0, dh > 0 ? dh : 1) : in.Size(64, 4000);
  const int rw = in.Bool() ? in.Range(0, 40) : in.Size(64, 40000);
  const int rh = in.Bool() ? in.Range(0, 40) : in.Size(64, 40000);
  const int mode = in.Mode();
  // Arbitrary 32-bit codes, unrelated to the planes: the sources are built as I420 and the
  // destination as 4-byte pixels whatever these say.
  const uint32_t src_fourcc = in.U32(), dst_fourcc = in.U32();
  std::vector<Plane> dsts;
  if (!BuildPlanes(in, {kY8, kC420, kC420}, a.w, a.h, a.src, true, &a.sample)) return;
  if (!BuildPlanes(in, {kPx4}, dw, dh, dsts, false, nullptr)) return;
  Note("YUVToARGBScaleClip %dx%d -> %dx%d rect %d,%d %dx%d mode %d", a.w, a.h, dw, dh, rx, ry,
       rw, rh, mode);
  RunBoth(dsts, [&](std::vector<Plane>& d) {
    return tarvex::YUVToARGBScaleClip(a.s8(0), a.ss(0), a.s8(1), a.ss(1), a.s8(2), a.ss(2),
                                      src_fourcc, a.w, a.h, d8(d, 0), d[0].stride(), dst_fourcc,
                                      dw, dh, rx, ry, rw, rh, static_cast<FilterMode>(mode));
  }, 2);
}

// Static storage, so the pointer left in a.table stays valid for the whole of RunEntry. Each
// dither run overwrites all 16 bytes before use.
uint8_t g_dither[16];

}  // namespace

// Picks one target from the input, then draws that target's settings from the same Input. Draw
// order is part of the input format: moving, adding or dropping a draw gives saved inputs a
// different meaning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const std::vector<Entry>& entries = Entries();
  // Indices past the table select the special targets. With 100 entries, 0 to 99 are table
  // entries, 100 to 102 the Android forms 0 to 2, and 103 the scale clip, so Range must be able to
  // return its upper bound.
  const int which = in.Range(0, static_cast<int>(entries.size()) + 3);
  if (which == static_cast<int>(entries.size()) + 3) {
    FuzzScaleClip(in);
    return 0;
  }
  if (which >= static_cast<int>(entries.size())) {
    FuzzAndroid(in, which - static_cast<int>(entries.size()));
    return 0;
  }
  Args a;
  CheckedSizes(in, &a.w, &a.h);
  a.table = ChooseMatrix(in);
  a.mode = in.Mode();
  // Half the time attenuation is off; otherwise it is any int, so negative and large values must
  // count as on just as 1 does.
  a.flag = in.Byte() < 128 ? 0 : in.Range(INT_MIN, INT_MAX);
  // Matched by name, so this string must stay equal to the one in Entries(). If they differed, the
  // dither converter would be given a matrix pointer as its dither table.
  if (entries[which].name == std::string("I420ToRGB565Dither")) {
    // Braces evaluate the four draws from left to right, so the same input always gives the same
    // dither bytes.
    const uint32_t words[4] = {in.U32(), in.U32(), in.U32(), in.U32()};
    memcpy(g_dither, words, sizeof(g_dither));
    a.table = g_dither;
    // The flag takes on another meaning for this entry: 1 passes the dither table and 0 passes
    // null. It replaces the attenuation value drawn above.
    a.flag = in.Bool();
  }
  // a.src is still empty here, unlike in the two special targets, which build their own planes;
  // the kinds listed in the entry say which ones this call needs.
  RunEntry(in, entries[which], a, true);
  return 0;
}
