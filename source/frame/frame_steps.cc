// The conversion steps of the frame layer: each a call (or a few) of library entry points.
#include "frame/frame_steps.h"

#include "frame/frame_layouts.h"
#include "tarvex.h"

namespace tarvex {
namespace detail {
namespace {

// Adapts the library's conversion, scaling and plane functions to one signature, a source view, a
// destination view and a StepArgs, and lists them in a table of steps between frame formats. Most
// steps are templates that take an entry point as their argument and unpack planes, strides and
// colour record for it; a few combine several plane calls. A table row joins a pair of formats
// with its cost, its valid colours and its function, and for some YUV to RGB pairs a second
// function that takes a chroma filter. AllSteps hands the rows out in table order, which decides
// between chains of equal cost.
int HalfUp(int v) { return static_cast<int>((static_cast<int64_t>(v) + 1) / 2); }
// Views carry byte pointers for all formats, so planes of 16-bit samples are reinterpreted here,
// and their address must be even. Only the pointer changes: the view's stride stays in bytes,
// while the 16-bit entry points count in samples, so the callers below halve it.
uint16_t* Samples(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

// ---- YUV to YUV -----------------------------------------------------------------------------

using Planar3Fn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                          uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
// The entry point is a template argument, so an instantiation is an ordinary function whose
// address fits the table, with no extra pointer to carry at run time. An entry point with another
// parameter list does not compile here.
template <Planar3Fn F>
int Planar3(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Planes 0, 1 and 2 are Y, U and V on both sides. Width and height are those of the luma; the
  // entry point derives the chroma size itself, which lets I422ToI420 and I444ToI420 share this
  // wrapper.
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2],
           d.plane[0], d.stride[0], d.plane[1], d.stride[1], d.plane[2], d.stride[2], a.width,
           a.height);
}

using PlanarToSemiFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                               uint8_t*, int, uint8_t*, int, int, int);
// U and V go in as two planes and come out as one, so destination plane 2 is not touched. The
// order inside a pair is settled by the entry point alone: I420ToNV12 and I420ToNV21 have the same
// parameter list, so the compiler cannot tell a wrong choice in the table.
template <PlanarToSemiFn F>
int PlanarToSemi(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2],
           d.plane[0], d.stride[0], d.plane[1], d.stride[1], a.width, a.height);
}

using SemiToPlanarFn = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                               uint8_t*, int, uint8_t*, int, int, int);
// The reverse of PlanarToSemi: source plane 1 holds the pairs, and destination planes 1 and 2 are
// passed as U and V. NV21ToI420 gets them in that same order, as it knows itself that V comes
// first in its source.
template <SemiToPlanarFn F>
int SemiToPlanar(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0], d.stride[0],
           d.plane[1], d.stride[1], d.plane[2], d.stride[2], a.width, a.height);
}

using SemiToSemiFn = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, uint8_t*,
                             int, int, int);
// Chroma is in plane 1 on both sides. Swapping the bytes of a pair undoes itself, (U, V) to (V, U)
// and back, so one entry point can fill two rows of the table. NV12ToNV24 and NV16ToNV24 also fit
// this shape, though they enlarge the chroma plane.
template <SemiToSemiFn F>
int SemiToSemi(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0], d.stride[0],
           d.plane[1], d.stride[1], a.width, a.height);
}

using PackedToSemiFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
// No colour record is passed. That is harmless for YUY2, UYVY and AYUV, which are YUV already, but
// ARGBToNV12 and ARGBToNV21 work with fixed coefficients, so their rows must carry kBt601Only.
template <PackedToSemiFn F>
int PackedToSemi(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1], a.width,
           a.height);
}

using PackedToPlanarFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*,
                                 int, int, int);
// Serves packed YUV and packed RGB sources alike. As F gets no colour record, an RGB entry point
// used here needs a colour mask in its row: kBt601Only for ARGBToI420, kBt601FullOnly for
// RGB24ToJ420. RgbToPlanar is the wrapper for entry points that take the record.
template <PackedToPlanarFn F>
int PackedToPlanar(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1],
           d.plane[2], d.stride[2], a.width, a.height);
}

// Chroma rows of a plane subsampled vertically by `sy`.
int ChromaRows(int rows, int sy) { return sy ? HalfUp(rows) : rows; }

// Planar to semi-planar and back, 8-bit: luma copied, chroma interleaved or split. `kVu`
// puts V first in the interleaved plane.
template <int kSx, int kSy, bool kVu>
int Interleave(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Luma has the same size and sample format in both layouts, so it is only copied; the two
  // strides may differ.
  CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], a.width, a.height);
  // Planes are picked by index so that the merge below can keep its argument order: with `kVu` the
  // first input is plane 2, and V lands in the first byte of each pair.
  const int u = kVu ? 2 : 1, v = kVu ? 1 : 2;
  // The width counts pairs, not bytes. With kSx set and a frame 5 wide, HalfUp gives 3 pairs, so 6
  // bytes a row; rounding down would lose the chroma of the last column. With kSy clear, as for
  // NV16, 5 luma rows have 5 chroma rows.
  MergeUVPlane(s.plane[u], s.stride[u], s.plane[v], s.stride[v], d.plane[1], d.stride[1],
               kSx ? HalfUp(a.width) : a.width, ChromaRows(a.height, kSy));
  // The results of the plane calls are not looked at, so this step has no failure of its own to
  // report.
  return 0;
}
// There is no counterpart to `kVu` here: the first byte of each pair goes to plane 1 and the
// second to plane 2, so the source must keep U first, as NV16 and NV24 do.
template <int kSx, int kSy>
int Deinterleave(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Plane 0 is luma in both layouts and needs no change.
  CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], a.width, a.height);
  // The size is again in pairs, and it is the size of each output plane: a 7 by 5 NV16 frame has
  // chroma of 4 pairs by 5 rows, which makes two planes of 4 by 5 samples.
  SplitUVPlane(s.plane[1], s.stride[1], d.plane[1], d.stride[1], d.plane[2], d.stride[2],
               kSx ? HalfUp(a.width) : a.width, ChromaRows(a.height, kSy));
  return 0;
}

// The same for 10-bit samples: planar holds them in the low bits, semi-planar in the high.
template <int kSx, int kSy>
int Interleave10(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Luma cannot be copied as in Interleave, since the samples must move up by 16 - 10 = 6 bits:
  // 1023 becomes 65472. Strides are halved because this call counts them in samples.
  ConvertToMSBPlane_16(Samples(s.plane[0]), s.stride[0] / 2, Samples(d.plane[0]),
                       d.stride[0] / 2, a.width, a.height, 10);
  // The merge takes the depth too and shifts the chroma in the same pass. Both calls must be given
  // the same depth, or luma and chroma would end up on different scales.
  MergeUVPlane_16(Samples(s.plane[1]), s.stride[1] / 2, Samples(s.plane[2]), s.stride[2] / 2,
                  Samples(d.plane[1]), d.stride[1] / 2, kSx ? HalfUp(a.width) : a.width,
                  ChromaRows(a.height, kSy), 10);
  return 0;
}
// Moving samples down drops whatever the low six bits of the source held. So the rows that use
// this are marked kLossy, while the way up, such as I410 to P410, is kExact.
template <int kSx, int kSy>
int Deinterleave10(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // The shift is 6 bits down: 65472 gives 1023, and 65535 gives 1023 as well, which is where the
  // loss comes from.
  ConvertToLSBPlane_16(Samples(s.plane[0]), s.stride[0] / 2, Samples(d.plane[0]),
                       d.stride[0] / 2, a.width, a.height, 10);
  // Splits the pairs and shifts them down in one pass, with the depth used for luma. The width is
  // in pairs, and each output plane gets that many 16-bit samples per row.
  SplitUVPlane_16(Samples(s.plane[1]), s.stride[1] / 2, Samples(d.plane[1]), d.stride[1] / 2,
                  Samples(d.plane[2]), d.stride[2] / 2, kSx ? HalfUp(a.width) : a.width,
                  ChromaRows(a.height, kSy), 10);
  return 0;
}

// 4:2:0 chroma enlarged bilinearly to 4:2:2 or 4:4:4 (every output row depends on two chroma
// rows: a whole-frame step).
template <bool kFullWidth>
int Enlarge420(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Only chroma changes size between these layouts, so luma is copied before the scaling starts.
  CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], a.width, a.height);
  // Chroma of 4:2:2 is already as wide as that of 4:2:0, so without kFullWidth the scaler only
  // stretches rows. For a 5 by 5 frame the source chroma is 3 by 3, and the result is 3 by 5 for
  // I422 or 5 by 5 for I444.
  const int dw = kFullWidth ? a.width : HalfUp(a.width);
  // Planes 1 and 2 are scaled alike, one after the other.
  for (int p = 1; p < 3; ++p) {
    // Unlike the plane copies, the scaler's result is checked, as it can report that it did not do
    // its work. The source size must be rounded up in both directions to match how 4:2:0 planes
    // are laid out for odd frames.
    if (ScalePlane(s.plane[p], s.stride[p], HalfUp(a.width), HalfUp(a.height), d.plane[p],
                   d.stride[p], dw, a.height, kScaleFilterBilinear) != 0) {
      // Luma, and perhaps U, has been written by now, so after -1 the destination holds a partial
      // frame and must not be used.
      return -1;
    }
  }
  return 0;
}

// Grey frames have plane 0 only, so the interleaved chroma plane written here must come from the
// entry point itself; nothing in the source supplies it.
int I400ToNV21Step(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return I400ToNV21(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1],
                    a.width, a.height);
}
// As with NV21, the two chroma planes are made by the entry point, not read. The grey values
// survive unchanged, so the row is kExact.
int I400ToI420Step(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return I400ToI420(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1],
                    d.plane[2], d.stride[2], a.width, a.height);
}
// The entry point takes all three source planes, though only luma has a place in the destination.
// The loss is recorded in the row's cost, kDropsChroma.
int I420ToI400Step(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return I420ToI400(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2],
                    d.plane[0], d.stride[0], a.width, a.height);
}

// ---- 16-bit samples -------------------------------------------------------------------------

using Planar16To8Fn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                              uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
// Narrows planar 16-bit samples to bytes. The bit depth is not passed: it is part of the entry
// point, so I010ToI420 and I012ToI420 fit the same wrapper but must not be exchanged.
template <Planar16To8Fn F>
int Planar16To8(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Only the source strides are halved. A row of 8-bit output has one byte per sample, so the
  // destination stride in bytes is already the count the call wants.
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(s.plane[2]), s.stride[2] / 2, d.plane[0], d.stride[0], d.plane[1],
           d.stride[1], d.plane[2], d.stride[2], a.width, a.height);
}
using Planar16Fn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                           uint16_t*, int, uint16_t*, int, uint16_t*, int, int, int);
// Both sides have 16-bit samples. The table uses it to reduce I210 and I410 to I010, where the
// chroma size changes and the depth stays.
template <Planar16Fn F>
int Planar16(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // All six strides become sample counts: a stride of 128 bytes is passed as 64. A byte stride of
  // a 16-bit plane has to be even, as the division would otherwise move each next row off its
  // place.
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(s.plane[2]), s.stride[2] / 2, Samples(d.plane[0]), d.stride[0] / 2,
           Samples(d.plane[1]), d.stride[1] / 2, Samples(d.plane[2]), d.stride[2] / 2, a.width,
           a.height);
}
using Planar16ToSemiFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*,
                                 int, uint16_t*, int, uint16_t*, int, int, int);
// The 16-bit form of PlanarToSemi, for library functions that merge and shift in one call. I410 to
// P410 goes through Interleave10 instead.
template <Planar16ToSemiFn F>
int Planar16ToSemi(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(s.plane[2]), s.stride[2] / 2, Samples(d.plane[0]), d.stride[0] / 2,
           Samples(d.plane[1]), d.stride[1] / 2, a.width, a.height);
}
using Semi16Fn = int (*)(const uint16_t*, int, const uint16_t*, int, uint16_t*, int, uint16_t*,
                         int, int, int);
template <Semi16Fn F>
int Semi16(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(d.plane[0]), d.stride[0] / 2, Samples(d.plane[1]), d.stride[1] / 2, a.width,
           a.height);
}

// 8 to 10 bits: v * 1023 / 255 rounded the library's way; I010ToI420 takes it back exactly.
int I420ToI010Step(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Each plane is widened separately, as the call handles one plane at a time.
  for (int p = 0; p < 3; ++p) {
    // Chroma of I420 is halved with rounding up, here and in the height: a 5 by 3 frame has luma
    // of 5 by 3 and chroma of 3 by 2.
    const int w = p == 0 ? a.width : HalfUp(a.width);
    const int h = p == 0 ? a.height : HalfUp(a.height);
    // The scale of 1024 is the number of 10-bit levels. The ends of the range map to each other: 0
    // stays 0 and 255 becomes 1023. Only the destination stride is halved, since the source is
    // still bytes.
    Convert8To16Plane(s.plane[p], s.stride[p], Samples(d.plane[p]), d.stride[p] / 2, 1024, w, h);
  }
  return 0;
}

// ---- YUV to RGB, with the frame's colour ----------------------------------------------------

using PlanarRgbFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                            uint8_t*, int, const YuvMatrixConstants*, int, int);
// Read with U and V exchanged and the twin record, a converter to ARGB gives ABGR (and RGB24
// gives RAW, RGBA gives BGRA).
template <PlanarRgbFn F, bool kSwap>
int PlanarRgb(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // The converter writes the colour it computes as blue to the first byte. Fed with V in place of
  // U, it computes red there, so B, G, R, A in memory turns into R, G, B, A, which is ABGR.
  const int u = kSwap ? 2 : 1, v = kSwap ? 1 : 2;
  // The plane exchange and the choice of record belong together: the yvu record has its chroma
  // coefficients in exchanged order as well. Changing one without the other gives wrong colours,
  // not a different byte order.
  return F(s.plane[0], s.stride[0], s.plane[u], s.stride[u], s.plane[v], s.stride[v],
           d.plane[0], d.stride[0], kSwap ? a.yvu : a.yuv, a.width, a.height);
}
using PlanarRgbFilterFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                                  uint8_t*, int, const YuvMatrixConstants*, int, int,
                                  FilterMode);
// Same exchange as in PlanarRgb, for converters that also take a filter. It fills the second
// function slot of a row, next to the unfiltered one, so both must be instantiated with the same
// kSwap.
template <PlanarRgbFilterFn F, bool kSwap>
int PlanarRgbFilter(const FrameView& s, const FrameView& d, const StepArgs& a) {
  const int u = kSwap ? 2 : 1, v = kSwap ? 1 : 2;
  // The last argument, `a.chroma`, selects how chroma is interpolated; the unfiltered wrappers do
  // not read it.
  return F(s.plane[0], s.stride[0], s.plane[u], s.stride[u], s.plane[v], s.stride[v],
           d.plane[0], d.stride[0], kSwap ? a.yvu : a.yuv, a.width, a.height, a.chroma);
}

using SemiRgbFn = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                          const YuvMatrixConstants*, int, int);
// NV12 read as NV21 with the twin record gives ABGR, and the other way round.
template <SemiRgbFn F, bool kTwin>
int SemiRgb(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // With U and V in one plane there are no plane indices to exchange, so the choice of F does it:
  // NV12 to ABGR uses NV21ToARGBMatrix, which takes the first byte of each pair for V. kTwin must
  // be set exactly when F reads the other chroma order.
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0], d.stride[0],
           kTwin ? a.yvu : a.yuv, a.width, a.height);
}

// Written out instead of using a template, because it has a single source plane and still needs a
// YUV record.
int I400ToARGBStep(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // The record matters even without chroma, since it also says how luma is scaled to RGB, which
  // differs between limited and full range.
  return I400ToARGBMatrix(s.plane[0], s.stride[0], d.plane[0], d.stride[0], a.yuv, a.width,
                          a.height);
}

using Planar16RgbFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                              uint8_t*, int, const YuvMatrixConstants*, int, int);
// There is no exchanged form here, so `a.yuv` is the record for all instances, and the table
// reaches ARGB and AR30 directly. ABGR follows by a further step from either of them.
template <Planar16RgbFn F>
int Planar16Rgb(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Source strides are in samples, the destination stride in bytes. That holds for AR30 too: its
  // pixels are 4 bytes wide but are handled through a byte pointer.
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(s.plane[2]), s.stride[2] / 2, d.plane[0], d.stride[0], a.yuv, a.width,
           a.height);
}
using Planar16RgbFilterFn = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*,
                                    int, uint8_t*, int, const YuvMatrixConstants*, int, int,
                                    FilterMode);
// The filtered partner of Planar16Rgb. The table pairs the two for I010 and I210; I410 has
// full-size chroma with nothing to interpolate, so its rows are plain steps.
template <Planar16RgbFilterFn F>
int Planar16RgbFilter(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(s.plane[2]), s.stride[2] / 2, d.plane[0], d.stride[0], a.yuv, a.width,
           a.height, a.chroma);
}
using Semi16RgbFn = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                            const YuvMatrixConstants*, int, int);
// For P010 and P210, whose samples sit in the high bits. The entry point has to be one made for
// that position, as nothing in the arguments tells it apart from the low-bit layouts.
template <Semi16RgbFn F>
int Semi16Rgb(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           d.plane[0], d.stride[0], a.yuv, a.width, a.height);
}
using Semi16RgbFilterFn = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                                  const YuvMatrixConstants*, int, int, FilterMode);
// Adds `a.chroma` to the arguments of Semi16Rgb. Rows for P010 mark the filtered form as vertical
// and rows for P210 do not, since 4:2:2 has a chroma row for each luma row.
template <Semi16RgbFilterFn F>
int Semi16RgbFilter(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           d.plane[0], d.stride[0], a.yuv, a.width, a.height, a.chroma);
}

// ---- One plane to one plane -----------------------------------------------------------------

using PackedFn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
// The width is in pixels, so one wrapper serves formats of 2, 3 and 4 bytes a pixel, even where
// the two sides differ, as in RGB24ToARGB. Each stride covers its own side's pixel size.
template <PackedFn F>
int Packed(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], a.width, a.height);
}
using Packed16Fn = int (*)(const uint16_t*, int, uint16_t*, int, int, int);
// Used for AR64 and AB64, with four 16-bit channels a pixel. The stride is halved to samples, not
// divided down to pixels, while the width stays in pixels.
template <Packed16Fn F>
int Packed16(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(d.plane[0]), d.stride[0] / 2, a.width,
           a.height);
}
using Packed16To8Fn = int (*)(const uint16_t*, int, uint8_t*, int, int, int);
// Brings 64-bit pixels down to 32-bit ones. A row 10 pixels wide takes at least 80 bytes, passed
// as a stride of 40 samples, and gives 40 bytes, passed as they are.
template <Packed16To8Fn F>
int Packed16To8(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, d.plane[0], d.stride[0], a.width, a.height);
}

// RGB to YUV under the frame's colour.
using RgbToPlanarFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int,
                              const RgbToYuvConstants*, int, int);
// Here the coefficients come from `a.rgb`, so one entry point covers all matrices and ranges, and
// its rows can say kAnyColour, unlike the RGB rows built on PackedToPlanar.
template <RgbToPlanarFn F>
int RgbToPlanar(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1], d.plane[2],
           d.stride[2], a.rgb, a.width, a.height);
}
using RgbToSemiFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int,
                            const RgbToYuvConstants*, int, int);
// The same as RgbToPlanar with chroma merged into plane 1. Which of U and V comes first is again
// decided by F, as in ARGBToNV12Matrix and ARGBToNV21Matrix.
template <RgbToSemiFn F>
int RgbToSemi(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1], a.rgb,
           a.width, a.height);
}
using RgbToGreyFn = int (*)(const uint8_t*, int, uint8_t*, int, const RgbToYuvConstants*, int,
                            int);
// Only plane 0 is written. The colour record is still needed, as the weights of red, green and
// blue in luma depend on the matrix.
template <RgbToGreyFn F>
int RgbToGrey(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], a.rgb, a.width, a.height);
}

using PlanarToPackedFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                                 uint8_t*, int, int, int);
// The way from planes to YUY2 or UYVY. From I422 the samples are only rearranged, hence kExact;
// from I420 the chroma has half the rows the result needs, and the row is kLossy.
template <PlanarToPackedFn F>
int PlanarToPacked(const FrameView& s, const FrameView& d, const StepArgs& a) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2], d.plane[0],
           d.stride[0], a.width, a.height);
}

// ARGB (B, G, R, A) to RGBA (A, B, G, R): each destination byte names its source byte.
int ARGBToRGBAStep(const FrameView& s, const FrameView& d, const StepArgs& a) {
  // Entry i is the source position of output byte i. The first four, 3, 0, 1, 2, take a pixel
  // stored as 10, 20, 30, 255 to 255, 10, 20, 30. The next groups repeat this with 4, 8 and 12
  // added, one for each of the four pixels the table spans.
  static const uint8_t kShuffle[16] = {3, 0, 1, 2, 7, 4, 5, 6, 11, 8, 9, 10, 15, 12, 13, 14};
  return ARGBShuffle(s.plane[0], s.stride[0], d.plane[0], d.stride[0], kShuffle, a.width,
                     a.height);
}

// Mask for RGB to YUV functions that have their coefficients built in. ARGB to I420 has such a row
// and a later one for any colour; under limited BT.601 both apply at the same cost, and the
// earlier one is found first.
constexpr int kBt601Only = ColourBit(kFrameBt601, kFrameLimited);
// For the J420 entry points, which write full-range values. The destination is still listed as
// I420, because the range belongs to the frame's colour and not to the layout; this mask keeps
// them away from limited-range frames.
constexpr int kBt601FullOnly = ColourBit(kFrameBt601, kFrameFull);

// The arguments fill Step by position, so their order must follow its fields. `entry` names the
// function called, not the pair: NV12 to NV21 carries "NV21ToNV12". A function with a comma in its
// template arguments must stand in parentheses, as in (PlanarRgb<I420ToRGBAMatrix, false>),
// because the preprocessor would split it into two macro arguments.
#define STEP(from, to, cost, colours, fn, entry) \
  {kFrame##from, kFrame##to, cost, colours, fn, entry, nullptr, nullptr, false, false}
// Differs from STEP only in the last two flags, which mark the step as needing the whole frame.
// The mark depends on how the entry point reads rows and not on the formats alone: I422 to NV21
// has it, I444 to NV12 does not. Check this for a new row.
#define WHOLE_STEP(from, to, cost, colours, fn, entry) \
  {kFrame##from, kFrame##to, cost, colours, fn, entry, nullptr, nullptr, true, true}
// A YUV to RGB step with a filtered converter; 4:2:0 chroma is interpolated vertically too.
#define FILTER_STEP(from, to, fn, entry, filtered, entry_filtered, vertical)                    \
  {kFrame##from, kFrame##to, kLossy, kAnyColour, fn, entry, filtered, entry_filtered, false, \
   vertical}

// Steps that scale chroma with the plane scaler (4:2:2 and 4:4:4 to 4:2:0, odd heights among
// them) read beyond their row pairs: they are whole-frame steps.
// The converter's steps come first, in its order: a chain is the cheapest path, and among
// paths of one cost the first found, so the order keeps its chains.
const Step kSteps[] = {
    // YUV to RGB always takes the frame colour's record: the fixed-table converters
    // (YUY2ToARGB, I420ToARGB1555 ...) are no steps, their pairs go through I422 or ARGB.
    WHOLE_STEP(I420, I422, kLossy, kAnyColour, Enlarge420<false>, "ScalePlane"),
    WHOLE_STEP(I420, I444, kLossy, kAnyColour, Enlarge420<true>, "ScalePlane"),
    WHOLE_STEP(I422, I420, kSubsampling, kAnyColour, Planar3<I422ToI420>, "I422ToI420"),
    WHOLE_STEP(I444, I420, kSubsampling, kAnyColour, Planar3<I444ToI420>, "I444ToI420"),
    STEP(I420, NV12, kExact, kAnyColour, PlanarToSemi<I420ToNV12>, "I420ToNV12"),
    STEP(I420, NV21, kExact, kAnyColour, PlanarToSemi<I420ToNV21>, "I420ToNV21"),
    STEP(NV12, I420, kExact, kAnyColour, SemiToPlanar<NV12ToI420>, "NV12ToI420"),
    STEP(NV21, I420, kExact, kAnyColour, SemiToPlanar<NV21ToI420>, "NV21ToI420"),
    STEP(NV21, NV12, kExact, kAnyColour, SemiToSemi<NV21ToNV12>, "NV21ToNV12"),
    // The same exchange takes NV12 to NV21.
    STEP(NV12, NV21, kExact, kAnyColour, SemiToSemi<NV21ToNV12>, "NV21ToNV12"),
    WHOLE_STEP(I422, NV21, kSubsampling, kAnyColour, PlanarToSemi<I422ToNV21>, "I422ToNV21"),
    STEP(I444, NV12, kSubsampling, kAnyColour, PlanarToSemi<I444ToNV12>, "I444ToNV12"),
    STEP(I444, NV21, kSubsampling, kAnyColour, PlanarToSemi<I444ToNV21>, "I444ToNV21"),
    STEP(YUY2, NV12, kSubsampling, kAnyColour, PackedToSemi<YUY2ToNV12>, "YUY2ToNV12"),
    STEP(UYVY, NV12, kSubsampling, kAnyColour, PackedToSemi<UYVYToNV12>, "UYVYToNV12"),
    STEP(I400, NV21, kExact, kAnyColour, I400ToNV21Step, "I400ToNV21"),
    FILTER_STEP(I010, ARGB, Planar16Rgb<I010ToARGBMatrix>, "I010ToARGBMatrix",
                Planar16RgbFilter<I010ToARGBMatrixFilter>, "I010ToARGBMatrixFilter", true),
    FILTER_STEP(I010, AR30, Planar16Rgb<I010ToAR30Matrix>, "I010ToAR30Matrix",
                Planar16RgbFilter<I010ToAR30MatrixFilter>, "I010ToAR30MatrixFilter", true),
    FILTER_STEP(P010, ARGB, Semi16Rgb<P010ToARGBMatrix>, "P010ToARGBMatrix",
                Semi16RgbFilter<P010ToARGBMatrixFilter>, "P010ToARGBMatrixFilter", true),
    FILTER_STEP(P010, AR30, Semi16Rgb<P010ToAR30Matrix>, "P010ToAR30Matrix",
                Semi16RgbFilter<P010ToAR30MatrixFilter>, "P010ToAR30MatrixFilter", true),
    STEP(I420, RGBA, kLossy, kAnyColour, (PlanarRgb<I420ToRGBAMatrix, false>), "I420ToRGBAMatrix"),
    STEP(I420, BGRA, kLossy, kAnyColour, (PlanarRgb<I420ToRGBAMatrix, true>), "I420ToRGBAMatrix"),
    STEP(I422, RGBA, kLossy, kAnyColour, (PlanarRgb<I422ToRGBAMatrix, false>), "I422ToRGBAMatrix"),
    STEP(I422, BGRA, kLossy, kAnyColour, (PlanarRgb<I422ToRGBAMatrix, true>), "I422ToRGBAMatrix"),
    STEP(I420, RGB24, kLossy, kAnyColour, (PlanarRgb<I420ToRGB24Matrix, false>),
         "I420ToRGB24Matrix"),
    STEP(I420, RAW, kLossy, kAnyColour, (PlanarRgb<I420ToRGB24Matrix, true>), "I420ToRGB24Matrix"),
    STEP(I420, RGB565, kLossy, kAnyColour, (PlanarRgb<I420ToRGB565Matrix, false>),
         "I420ToRGB565Matrix"),
    STEP(I420, AR30, kLossy, kAnyColour, (PlanarRgb<I420ToAR30Matrix, false>), "I420ToAR30Matrix"),
    STEP(NV12, RGB24, kLossy, kAnyColour, (SemiRgb<NV12ToRGB24Matrix, false>), "NV12ToRGB24Matrix"),
    STEP(NV12, RAW, kLossy, kAnyColour, (SemiRgb<NV21ToRGB24Matrix, true>), "NV21ToRGB24Matrix"),
    STEP(NV21, RGB24, kLossy, kAnyColour, (SemiRgb<NV21ToRGB24Matrix, false>), "NV21ToRGB24Matrix"),
    STEP(NV21, RAW, kLossy, kAnyColour, (SemiRgb<NV12ToRGB24Matrix, true>), "NV12ToRGB24Matrix"),
    STEP(NV12, RGB565, kLossy, kAnyColour, (SemiRgb<NV12ToRGB565Matrix, false>),
         "NV12ToRGB565Matrix"),
    STEP(I422, YUY2, kExact, kAnyColour, PlanarToPacked<I422ToYUY2>, "I422ToYUY2"),
    STEP(I422, UYVY, kExact, kAnyColour, PlanarToPacked<I422ToUYVY>, "I422ToUYVY"),
    STEP(I420, YUY2, kLossy, kAnyColour, PlanarToPacked<I420ToYUY2>, "I420ToYUY2"),
    STEP(I420, UYVY, kLossy, kAnyColour, PlanarToPacked<I420ToUYVY>, "I420ToUYVY"),
    STEP(I010, P010, kExact, kAnyColour, Planar16ToSemi<I010ToP010>, "I010ToP010"),
    STEP(P010, I010, kLossy, kAnyColour, (Deinterleave10<1, 1>), "SplitUVPlane_16"),
    STEP(I420, I400, kDropsChroma, kAnyColour, I420ToI400Step, "I420ToI400"),
    STEP(I400, I420, kExact, kAnyColour, I400ToI420Step, "I400ToI420"),
    STEP(I420, I010, kExact, kAnyColour, I420ToI010Step, "Convert8To16Plane"),
    STEP(I010, I420, kLossy, kAnyColour, Planar16To8<I010ToI420>, "I010ToI420"),
    STEP(ARGB, I420, kSubsampling, kBt601Only, PackedToPlanar<ARGBToI420>, "ARGBToI420"),

    FILTER_STEP(I420, ARGB, (PlanarRgb<I420ToARGBMatrix, false>), "I420ToARGBMatrix",
                (PlanarRgbFilter<I420ToARGBMatrixFilter, false>), "I420ToARGBMatrixFilter", true),
    FILTER_STEP(I420, ABGR, (PlanarRgb<I420ToARGBMatrix, true>), "I420ToARGBMatrix",
                (PlanarRgbFilter<I420ToARGBMatrixFilter, true>), "I420ToARGBMatrixFilter", true),
    FILTER_STEP(I422, ARGB, (PlanarRgb<I422ToARGBMatrix, false>), "I422ToARGBMatrix",
                (PlanarRgbFilter<I422ToARGBMatrixFilter, false>), "I422ToARGBMatrixFilter",
                false),
    FILTER_STEP(I422, ABGR, (PlanarRgb<I422ToARGBMatrix, true>), "I422ToARGBMatrix",
                (PlanarRgbFilter<I422ToARGBMatrixFilter, true>), "I422ToARGBMatrixFilter", false),
    STEP(I444, ARGB, kLossy, kAnyColour, (PlanarRgb<I444ToARGBMatrix, false>), "I444ToARGBMatrix"),
    STEP(I444, ABGR, kLossy, kAnyColour, (PlanarRgb<I444ToARGBMatrix, true>), "I444ToARGBMatrix"),
    STEP(NV12, ARGB, kLossy, kAnyColour, (SemiRgb<NV12ToARGBMatrix, false>), "NV12ToARGBMatrix"),
    STEP(NV12, ABGR, kLossy, kAnyColour, (SemiRgb<NV21ToARGBMatrix, true>), "NV21ToARGBMatrix"),
    STEP(NV21, ARGB, kLossy, kAnyColour, (SemiRgb<NV21ToARGBMatrix, false>), "NV21ToARGBMatrix"),
    STEP(NV21, ABGR, kLossy, kAnyColour, (SemiRgb<NV12ToARGBMatrix, true>), "NV12ToARGBMatrix"),
    STEP(I400, ARGB, kLossy, kAnyColour, I400ToARGBStep, "I400ToARGBMatrix"),
    STEP(YUY2, I420, kSubsampling, kAnyColour, PackedToPlanar<YUY2ToI420>, "YUY2ToI420"),
    STEP(YUY2, I422, kExact, kAnyColour, PackedToPlanar<YUY2ToI422>, "YUY2ToI422"),
    STEP(UYVY, I422, kExact, kAnyColour, PackedToPlanar<UYVYToI422>, "UYVYToI422"),
    STEP(UYVY, I420, kSubsampling, kAnyColour, PackedToPlanar<UYVYToI420>, "UYVYToI420"),

    STEP(RGB24, ARGB, kExact, kAnyColour, Packed<RGB24ToARGB>, "RGB24ToARGB"),
    STEP(RAW, ARGB, kExact, kAnyColour, Packed<RAWToARGB>, "RAWToARGB"),
    STEP(RAW, RGBA, kExact, kAnyColour, Packed<RAWToRGBA>, "RAWToRGBA"),
    STEP(RAW, RGB24, kExact, kAnyColour, Packed<RAWToRGB24>, "RAWToRGB24"),
    // The same byte exchange takes RGB24 to RAW.
    STEP(RGB24, RAW, kExact, kAnyColour, Packed<RAWToRGB24>, "RAWToRGB24"),
    STEP(RGB565, ARGB, kExact, kAnyColour, Packed<RGB565ToARGB>, "RGB565ToARGB"),
    STEP(ARGB1555, ARGB, kExact, kAnyColour, Packed<ARGB1555ToARGB>, "ARGB1555ToARGB"),
    STEP(ARGB4444, ARGB, kExact, kAnyColour, Packed<ARGB4444ToARGB>, "ARGB4444ToARGB"),
    STEP(ABGR, ARGB, kExact, kAnyColour, Packed<ABGRToARGB>, "ABGRToARGB"),
    STEP(ARGB, ABGR, kExact, kAnyColour, Packed<ARGBToABGR>, "ARGBToABGR"),
    STEP(BGRA, ARGB, kExact, kAnyColour, Packed<BGRAToARGB>, "BGRAToARGB"),
    STEP(ARGB, BGRA, kExact, kAnyColour, Packed<ARGBToBGRA>, "ARGBToBGRA"),
    STEP(RGBA, ARGB, kExact, kAnyColour, Packed<RGBAToARGB>, "RGBAToARGB"),
    STEP(ARGB, RGBA, kExact, kAnyColour, ARGBToRGBAStep, "ARGBShuffle"),
    STEP(AR30, ARGB, kLossy, kAnyColour, Packed<AR30ToARGB>, "AR30ToARGB"),
    STEP(AR30, ABGR, kLossy, kAnyColour, Packed<AR30ToABGR>, "AR30ToABGR"),
    STEP(ARGB, RGB24, kLossy, kAnyColour, Packed<ARGBToRGB24>, "ARGBToRGB24"),
    STEP(ARGB, RAW, kLossy, kAnyColour, Packed<ARGBToRAW>, "ARGBToRAW"),
    STEP(ARGB, RGB565, kLossy, kAnyColour, Packed<ARGBToRGB565>, "ARGBToRGB565"),
    STEP(ARGB, ARGB1555, kLossy, kAnyColour, Packed<ARGBToARGB1555>, "ARGBToARGB1555"),
    STEP(ARGB, ARGB4444, kLossy, kAnyColour, Packed<ARGBToARGB4444>, "ARGBToARGB4444"),
    STEP(ARGB, AR30, kLossy, kAnyColour, Packed<ARGBToAR30>, "ARGBToAR30"),

    STEP(ABGR, I420, kSubsampling, kBt601Only, PackedToPlanar<ABGRToI420>, "ABGRToI420"),
    STEP(BGRA, I420, kSubsampling, kBt601Only, PackedToPlanar<BGRAToI420>, "BGRAToI420"),
    STEP(RGBA, I420, kSubsampling, kBt601Only, PackedToPlanar<RGBAToI420>, "RGBAToI420"),
    STEP(RGB24, I420, kSubsampling, kBt601Only, PackedToPlanar<RGB24ToI420>, "RGB24ToI420"),
    STEP(RAW, I420, kSubsampling, kBt601Only, PackedToPlanar<RAWToI420>, "RAWToI420"),
    STEP(RGB565, I420, kSubsampling, kBt601Only, PackedToPlanar<RGB565ToI420>, "RGB565ToI420"),
    STEP(ARGB1555, I420, kSubsampling, kBt601Only, PackedToPlanar<ARGB1555ToI420>,
         "ARGB1555ToI420"),
    STEP(ARGB4444, I420, kSubsampling, kBt601Only, PackedToPlanar<ARGB4444ToI420>,
         "ARGB4444ToI420"),
    STEP(RGB24, I420, kSubsampling, kBt601FullOnly, PackedToPlanar<RGB24ToJ420>, "RGB24ToJ420"),
    STEP(RAW, I420, kSubsampling, kBt601FullOnly, PackedToPlanar<RAWToJ420>, "RAWToJ420"),

    // Layouts the converter does not write.
    STEP(NV16, I422, kExact, kAnyColour, (Deinterleave<1, 0>), "SplitUVPlane"),
    STEP(I422, NV16, kExact, kAnyColour, (Interleave<1, 0, false>), "MergeUVPlane"),
    STEP(NV24, I444, kExact, kAnyColour, (Deinterleave<0, 0>), "SplitUVPlane"),
    STEP(I444, NV24, kExact, kAnyColour, (Interleave<0, 0, false>), "MergeUVPlane"),
    WHOLE_STEP(NV12, NV24, kLossy, kAnyColour, SemiToSemi<NV12ToNV24>, "NV12ToNV24"),
    WHOLE_STEP(NV16, NV24, kLossy, kAnyColour, SemiToSemi<NV16ToNV24>, "NV16ToNV24"),
    STEP(AYUV, NV12, kSubsampling, kAnyColour, PackedToSemi<AYUVToNV12>, "AYUVToNV12"),
    STEP(AYUV, NV21, kSubsampling, kAnyColour, PackedToSemi<AYUVToNV21>, "AYUVToNV21"),
    STEP(AR30, AB30, kExact, kAnyColour, Packed<AR30ToAB30>, "AR30ToAB30"),
    // The same exchange of red and blue takes AB30 to AR30.
    STEP(AB30, AR30, kExact, kAnyColour, Packed<AR30ToAB30>, "AR30ToAB30"),
    STEP(AR64, AB64, kExact, kAnyColour, Packed16<AR64ToAB64>, "AR64ToAB64"),
    STEP(AB64, AR64, kExact, kAnyColour, Packed16<AR64ToAB64>, "AR64ToAB64"),
    STEP(AR64, ARGB, kLossy, kAnyColour, Packed16To8<AR64ToARGB>, "AR64ToARGB"),
    STEP(AB64, ARGB, kLossy, kAnyColour, Packed16To8<AB64ToARGB>, "AB64ToARGB"),
    STEP(I210, I422, kLossy, kAnyColour, Planar16To8<I210ToI422>, "I210ToI422"),
    STEP(I410, I444, kLossy, kAnyColour, Planar16To8<I410ToI444>, "I410ToI444"),
    STEP(I012, I420, kLossy, kAnyColour, Planar16To8<I012ToI420>, "I012ToI420"),
    WHOLE_STEP(I210, I010, kSubsampling, kAnyColour, Planar16<I210ToI010>, "I210ToI010"),
    WHOLE_STEP(I410, I010, kSubsampling, kAnyColour, Planar16<I410ToI010>, "I410ToI010"),
    STEP(I210, P210, kExact, kAnyColour, Planar16ToSemi<I210ToP210>, "I210ToP210"),
    STEP(P210, I210, kLossy, kAnyColour, (Deinterleave10<1, 0>), "SplitUVPlane_16"),
    STEP(I410, P410, kExact, kAnyColour, (Interleave10<0, 0>), "MergeUVPlane_16"),
    STEP(P410, I410, kLossy, kAnyColour, (Deinterleave10<0, 0>), "SplitUVPlane_16"),
    // P010ToP410 and P210ToP410 refuse some sizes their 16-bit chroma scaler cannot take: a
    // plan could then fail after it started writing, so they are not steps.
    FILTER_STEP(I210, ARGB, Planar16Rgb<I210ToARGBMatrix>, "I210ToARGBMatrix",
                Planar16RgbFilter<I210ToARGBMatrixFilter>, "I210ToARGBMatrixFilter", false),
    FILTER_STEP(I210, AR30, Planar16Rgb<I210ToAR30Matrix>, "I210ToAR30Matrix",
                Planar16RgbFilter<I210ToAR30MatrixFilter>, "I210ToAR30MatrixFilter", false),
    STEP(I410, ARGB, kLossy, kAnyColour, Planar16Rgb<I410ToARGBMatrix>, "I410ToARGBMatrix"),
    STEP(I410, AR30, kLossy, kAnyColour, Planar16Rgb<I410ToAR30Matrix>, "I410ToAR30Matrix"),
    STEP(I012, ARGB, kLossy, kAnyColour, Planar16Rgb<I012ToARGBMatrix>, "I012ToARGBMatrix"),
    STEP(I012, AR30, kLossy, kAnyColour, Planar16Rgb<I012ToAR30Matrix>, "I012ToAR30Matrix"),
    FILTER_STEP(P210, ARGB, Semi16Rgb<P210ToARGBMatrix>, "P210ToARGBMatrix",
                Semi16RgbFilter<P210ToARGBMatrixFilter>, "P210ToARGBMatrixFilter", false),
    FILTER_STEP(P210, AR30, Semi16Rgb<P210ToAR30Matrix>, "P210ToAR30Matrix",
                Semi16RgbFilter<P210ToAR30MatrixFilter>, "P210ToAR30MatrixFilter", false),
    // RGB to YUV under every colour; after the BT.601 entry points above, which keep their
    // chains for BT.601 limited range.
    STEP(ARGB, NV12, kSubsampling, kBt601Only, PackedToSemi<ARGBToNV12>, "ARGBToNV12"),
    STEP(ARGB, NV21, kSubsampling, kBt601Only, PackedToSemi<ARGBToNV21>, "ARGBToNV21"),
    STEP(ARGB, I420, kSubsampling, kAnyColour, RgbToPlanar<ARGBToI420Matrix>, "ARGBToI420Matrix"),
    STEP(ARGB, I422, kSubsampling, kAnyColour, RgbToPlanar<ARGBToI422Matrix>, "ARGBToI422Matrix"),
    STEP(ARGB, I444, kLossy, kAnyColour, RgbToPlanar<ARGBToI444Matrix>, "ARGBToI444Matrix"),
    STEP(ARGB, NV12, kSubsampling, kAnyColour, RgbToSemi<ARGBToNV12Matrix>, "ARGBToNV12Matrix"),
    STEP(ARGB, NV21, kSubsampling, kAnyColour, RgbToSemi<ARGBToNV21Matrix>, "ARGBToNV21Matrix"),
    STEP(ARGB, I400, kDropsChroma, kAnyColour, RgbToGrey<ARGBToI400Matrix>, "ARGBToI400Matrix"),
    STEP(ABGR, I420, kSubsampling, kAnyColour, RgbToPlanar<ABGRToI420Matrix>, "ABGRToI420Matrix"),
    STEP(ABGR, I422, kSubsampling, kAnyColour, RgbToPlanar<ABGRToI422Matrix>, "ABGRToI422Matrix"),
    STEP(ABGR, I444, kLossy, kAnyColour, RgbToPlanar<ABGRToI444Matrix>, "ABGRToI444Matrix"),
    STEP(ABGR, NV12, kSubsampling, kAnyColour, RgbToSemi<ABGRToNV12Matrix>, "ABGRToNV12Matrix"),
    STEP(ABGR, NV21, kSubsampling, kAnyColour, RgbToSemi<ABGRToNV21Matrix>, "ABGRToNV21Matrix"),
    STEP(ABGR, I400, kDropsChroma, kAnyColour, RgbToGrey<ABGRToI400Matrix>, "ABGRToI400Matrix"),
    STEP(BGRA, I420, kSubsampling, kAnyColour, RgbToPlanar<BGRAToI420Matrix>, "BGRAToI420Matrix"),
    STEP(BGRA, I422, kSubsampling, kAnyColour, RgbToPlanar<BGRAToI422Matrix>, "BGRAToI422Matrix"),
    STEP(BGRA, I444, kLossy, kAnyColour, RgbToPlanar<BGRAToI444Matrix>, "BGRAToI444Matrix"),
    STEP(BGRA, NV12, kSubsampling, kAnyColour, RgbToSemi<BGRAToNV12Matrix>, "BGRAToNV12Matrix"),
    STEP(BGRA, NV21, kSubsampling, kAnyColour, RgbToSemi<BGRAToNV21Matrix>, "BGRAToNV21Matrix"),
    STEP(BGRA, I400, kDropsChroma, kAnyColour, RgbToGrey<BGRAToI400Matrix>, "BGRAToI400Matrix"),
    STEP(RGBA, I420, kSubsampling, kAnyColour, RgbToPlanar<RGBAToI420Matrix>, "RGBAToI420Matrix"),
    STEP(RGBA, I422, kSubsampling, kAnyColour, RgbToPlanar<RGBAToI422Matrix>, "RGBAToI422Matrix"),
    STEP(RGBA, I444, kLossy, kAnyColour, RgbToPlanar<RGBAToI444Matrix>, "RGBAToI444Matrix"),
    STEP(RGBA, NV12, kSubsampling, kAnyColour, RgbToSemi<RGBAToNV12Matrix>, "RGBAToNV12Matrix"),
    STEP(RGBA, NV21, kSubsampling, kAnyColour, RgbToSemi<RGBAToNV21Matrix>, "RGBAToNV21Matrix"),
    STEP(RGBA, I400, kDropsChroma, kAnyColour, RgbToGrey<RGBAToI400Matrix>, "RGBAToI400Matrix"),
    STEP(RGB24, I420, kSubsampling, kAnyColour, RgbToPlanar<RGB24ToI420Matrix>, "RGB24ToI420Matrix"),
    STEP(RGB24, I422, kSubsampling, kAnyColour, RgbToPlanar<RGB24ToI422Matrix>, "RGB24ToI422Matrix"),
    STEP(RGB24, I444, kLossy, kAnyColour, RgbToPlanar<RGB24ToI444Matrix>, "RGB24ToI444Matrix"),
    STEP(RGB24, NV12, kSubsampling, kAnyColour, RgbToSemi<RGB24ToNV12Matrix>, "RGB24ToNV12Matrix"),
    STEP(RGB24, NV21, kSubsampling, kAnyColour, RgbToSemi<RGB24ToNV21Matrix>, "RGB24ToNV21Matrix"),
    STEP(RGB24, I400, kDropsChroma, kAnyColour, RgbToGrey<RGB24ToI400Matrix>, "RGB24ToI400Matrix"),
    STEP(RAW, I420, kSubsampling, kAnyColour, RgbToPlanar<RAWToI420Matrix>, "RAWToI420Matrix"),
    STEP(RAW, I422, kSubsampling, kAnyColour, RgbToPlanar<RAWToI422Matrix>, "RAWToI422Matrix"),
    STEP(RAW, I444, kLossy, kAnyColour, RgbToPlanar<RAWToI444Matrix>, "RAWToI444Matrix"),
    STEP(RAW, NV12, kSubsampling, kAnyColour, RgbToSemi<RAWToNV12Matrix>, "RAWToNV12Matrix"),
    STEP(RAW, NV21, kSubsampling, kAnyColour, RgbToSemi<RAWToNV21Matrix>, "RAWToNV21Matrix"),
    STEP(RAW, I400, kDropsChroma, kAnyColour, RgbToGrey<RAWToI400Matrix>, "RAWToI400Matrix"),
};

#undef STEP
#undef WHOLE_STEP
#undef FILTER_STEP

}  // namespace

// A pair of formats can occur more than once: RGB24 to I420 has a row for limited BT.601, one for
// full range and one for any colour. A search must therefore test the colour mask as well as the
// formats, and go through the rows from the front. `count` is written without a check, so it must
// point to a valid size_t.
const Step* AllSteps(size_t* count) {
  *count = sizeof(kSteps) / sizeof(kSteps[0]);
  // The table is constant and has static lifetime, so the pointer stays valid, needs no release
  // and can be read by several threads at once.
  return kSteps;
}

// True when exactly one end is RGB, in either direction: I420 to ARGB and ARGB to I420 both count,
// while RAW to RGB24 and NV12 to I420 do not. The test looks at the formats only, not at the cost
// or the colour mask.
bool ChangesModel(const Step& step) { return IsRgb(step.from) != IsRgb(step.to); }

}  // namespace detail
}  // namespace tarvex
