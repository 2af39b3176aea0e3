// Layouts of tarvex-convert and the conversion steps between them.
#include "layouts.h"

#include <string.h>

#include "tarvex.h"

namespace {

constexpr const LayoutInfo kInfo[kLayoutCount] = {
    {"I420", "_I420.", Layout::kI420, "Y, then U and V at half width and half height"},
    {"I422", "_I422.", Layout::kI420, "Y, then U and V at half width, full height"},
    {"I444", "_I444.", Layout::kI420, "Y, then U and V at full size"},
    {"I400", "_I400.", Layout::kI420, "Y only (grey)"},
    {"NV12", "_NV12.", Layout::kI420, "Y, then U and V interleaved at half width and height"},
    {"NV21", "_NV21.", Layout::kI420, "Y, then V and U interleaved at half width and height"},
    {"YUY2", "_YUY2.", Layout::kARGB, "packed 4:2:2, bytes Y0 U Y1 V"},
    {"UYVY", "_UYVY.", Layout::kARGB, "packed 4:2:2, bytes U Y0 V Y1"},
    {"ARGB", "_ARGB.", Layout::kARGB, "4 bytes a pixel: B, G, R, A"},
    {"ABGR", "_ABGR.", Layout::kARGB, "4 bytes a pixel: R, G, B, A"},
    {"RGBA", "_RGBA.", Layout::kARGB, "4 bytes a pixel: A, B, G, R"},
    {"BGRA", "_BGRA.", Layout::kARGB, "4 bytes a pixel: A, R, G, B"},
    {"RGB24", "_RGB24.", Layout::kARGB, "3 bytes a pixel: B, G, R"},
    {"RAW", "_RAW.", Layout::kARGB, "3 bytes a pixel: R, G, B"},
    {"RGB565", "_RGB565.", Layout::kARGB, "16-bit words: 5 bits blue, 6 green, 5 red"},
    {"ARGB1555", "_ARGB1555.", Layout::kARGB, "16-bit words: 5 bits B, G, R, 1 bit alpha"},
    {"ARGB4444", "_ARGB4444.", Layout::kARGB, "16-bit words: 4 bits B, G, R, A"},
    {"AR30", "_AR30.", Layout::kARGB, "32-bit words: 10 bits B, G, R, 2 bits alpha"},
    {"I010", "_I010.", Layout::kI010, "I420 with 16-bit samples holding 10 bits"},
    {"P010", "_P010.", Layout::kI010, "NV12 with 16-bit samples, 10 bits at the top"},
};

constexpr int Index(Layout l) { return static_cast<int>(l); }

int64_t Mul(int64_t a, int64_t b) {
  int64_t r;
  return __builtin_mul_overflow(a, b, &r) ? -1 : r;
}

// ---- Steps ----------------------------------------------------------------------------------

using tarvex::FilterMode;
constexpr FilterMode kChromaFilter = tarvex::kScaleFilterBilinear;

int HalfUp(int v) { return (v + 1) / 2; }

uint16_t* Samples(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

// Planar YUV to planar YUV of other chroma sizes: luma copied, chroma scaled bilinearly.
bool Resample(const View& s, const View& d, const StepContext& c, int src_cw, int src_ch,
              int dst_cw, int dst_ch) {
  tarvex::CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], c.width, c.height);
  for (int p = 1; p < 3; ++p) {
    if (tarvex::ScalePlane(s.plane[p], s.stride[p], src_cw, src_ch, d.plane[p], d.stride[p],
                           dst_cw, dst_ch, kChromaFilter) != 0) {
      return false;
    }
  }
  return true;
}

bool I420ToI422(const View& s, const View& d, const StepContext& c) {
  return Resample(s, d, c, HalfUp(c.width), HalfUp(c.height), HalfUp(c.width), c.height);
}
bool I420ToI444(const View& s, const View& d, const StepContext& c) {
  return Resample(s, d, c, HalfUp(c.width), HalfUp(c.height), c.width, c.height);
}
using PlanarToI420Fn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                               uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
template <PlanarToI420Fn F>
bool PlanarToI420(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2],
           d.plane[0], d.stride[0], d.plane[1], d.stride[1], d.plane[2], d.stride[2], c.width,
           c.height) == 0;
}

using PlanarToSemiFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                               uint8_t*, int, uint8_t*, int, int, int);
template <PlanarToSemiFn F>
bool PlanarToSemi(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2],
           d.plane[0], d.stride[0], d.plane[1], d.stride[1], c.width, c.height) == 0;
}

using SemiToI420Fn = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, uint8_t*,
                             int, uint8_t*, int, int, int);
template <SemiToI420Fn F>
bool SemiToI420(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0], d.stride[0],
           d.plane[1], d.stride[1], d.plane[2], d.stride[2], c.width, c.height) == 0;
}

using SemiToSemiFn = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, uint8_t*,
                             int, int, int);
template <SemiToSemiFn F>
bool SemiToSemi(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0], d.stride[0],
           d.plane[1], d.stride[1], c.width, c.height) == 0;
}

// I420 to NV12 (or NV21): luma copied, the chroma planes interleaved.
template <bool kVu>
bool I420ToSemi(const View& s, const View& d, const StepContext& c) {
  tarvex::CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], c.width, c.height);
  const int u = kVu ? 2 : 1, v = kVu ? 1 : 2;
  tarvex::MergeUVPlane(s.plane[u], s.stride[u], s.plane[v], s.stride[v], d.plane[1],
                       d.stride[1], HalfUp(c.width), HalfUp(c.height));
  return true;
}

bool I400ToI420(const View& s, const View& d, const StepContext& c) {
  return tarvex::I400ToI420(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1],
                            d.stride[1], d.plane[2], d.stride[2], c.width, c.height) == 0;
}

using PackedToSemiFn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
template <PackedToSemiFn F>
bool PackedToSemi(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1], c.width,
           c.height) == 0;
}

// 10-bit planar and semi-planar: I010 samples at the bottom of their words, P010 at the top.
bool I010ToP010(const View& s, const View& d, const StepContext& c) {
  return tarvex::I010ToP010(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]),
                            s.stride[1] / 2, Samples(s.plane[2]), s.stride[2] / 2,
                            Samples(d.plane[0]), d.stride[0] / 2, Samples(d.plane[1]),
                            d.stride[1] / 2, c.width, c.height) == 0;
}
bool P010ToI010(const View& s, const View& d, const StepContext& c) {
  tarvex::ConvertToLSBPlane_16(Samples(s.plane[0]), s.stride[0] / 2, Samples(d.plane[0]),
                               d.stride[0] / 2, c.width, c.height, 10);
  tarvex::SplitUVPlane_16(Samples(s.plane[1]), s.stride[1] / 2, Samples(d.plane[1]),
                          d.stride[1] / 2, Samples(d.plane[2]), d.stride[2] / 2,
                          HalfUp(c.width), HalfUp(c.height), 10);
  return true;
}

bool I420ToI400(const View& s, const View& d, const StepContext& c) {
  return tarvex::I420ToI400(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2],
                            s.stride[2], d.plane[0], d.stride[0], c.width, c.height) == 0;
}

// 8 to 10 bits: v * 1023 / 255 rounded the library's way; I010ToI420 takes it back exactly.
bool I420ToI010(const View& s, const View& d, const StepContext& c) {
  for (int p = 0; p < 3; ++p) {
    const int w = p == 0 ? c.width : HalfUp(c.width);
    const int h = p == 0 ? c.height : HalfUp(c.height);
    tarvex::Convert8To16Plane(s.plane[p], s.stride[p], Samples(d.plane[p]), d.stride[p] / 2,
                              1024, w, h);
  }
  return true;
}
bool I010ToI420(const View& s, const View& d, const StepContext& c) {
  return tarvex::I010ToI420(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]),
                            s.stride[1] / 2, Samples(s.plane[2]), s.stride[2] / 2, d.plane[0],
                            d.stride[0], d.plane[1], d.stride[1], d.plane[2], d.stride[2],
                            c.width, c.height) == 0;
}

bool ARGBToI420(const View& s, const View& d, const StepContext& c) {
  return tarvex::ARGBToI420(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1],
                            d.stride[1], d.plane[2], d.stride[2], c.width, c.height) == 0;
}

// ---- YUV to RGB, with the chosen matrix ----

// Each matrix's table, and its twin that, given V for U and U for V, gives ABGR bytes.
struct MatrixTables {
  const tarvex::YuvMatrixConstants* yuv;
  const tarvex::YuvMatrixConstants* yvu;
};
const MatrixTables& TablesOf(Matrix m) {
  static const MatrixTables kTables[kMatrixCount] = {
      {&tarvex::kYuvI601Constants, &tarvex::kYvuI601Constants},
      {&tarvex::kYuvJPEGConstants, &tarvex::kYvuJPEGConstants},
      {&tarvex::kYuvH709Constants, &tarvex::kYvuH709Constants},
      {&tarvex::kYuvF709Constants, &tarvex::kYvuF709Constants},
      {&tarvex::kYuv2020Constants, &tarvex::kYvu2020Constants},
      {&tarvex::kYuvV2020Constants, &tarvex::kYvuV2020Constants},
  };
  return kTables[static_cast<int>(m)];
}
const tarvex::YuvMatrixConstants* YuvOf(Matrix m) { return TablesOf(m).yuv; }
const tarvex::YuvMatrixConstants* YvuOf(Matrix m) { return TablesOf(m).yvu; }

using PlanarToRgb = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                            uint8_t*, int, const tarvex::YuvMatrixConstants*, int, int);
template <PlanarToRgb F, bool kAbgr>
bool PlanarRgb(const View& s, const View& d, const StepContext& c) {
  const int u = kAbgr ? 2 : 1, v = kAbgr ? 1 : 2;
  return F(s.plane[0], s.stride[0], s.plane[u], s.stride[u], s.plane[v], s.stride[v], d.plane[0],
           d.stride[0], kAbgr ? YvuOf(c.matrix) : YuvOf(c.matrix), c.width, c.height) == 0;
}

using SemiPlanarToRgb = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                                const tarvex::YuvMatrixConstants*, int, int);
// NV12 read as NV21 with the twin matrix gives ABGR, and the other way round.
template <SemiPlanarToRgb F, bool kAbgr>
bool SemiPlanarRgb(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], d.plane[0], d.stride[0],
           kAbgr ? YvuOf(c.matrix) : YuvOf(c.matrix), c.width, c.height) == 0;
}

bool I400ToARGB(const View& s, const View& d, const StepContext& c) {
  return tarvex::I400ToARGBMatrix(s.plane[0], s.stride[0], d.plane[0], d.stride[0],
                                  YuvOf(c.matrix), c.width, c.height) == 0;
}

using Planar16ToRgb = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                              uint8_t*, int, const tarvex::YuvMatrixConstants*, int, int);
template <Planar16ToRgb F>
bool Planar16Rgb(const View& s, const View& d, const StepContext& c) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           Samples(s.plane[2]), s.stride[2] / 2, d.plane[0], d.stride[0], YuvOf(c.matrix),
           c.width, c.height) == 0;
}
using SemiPlanar16ToRgb = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                                  const tarvex::YuvMatrixConstants*, int, int);
template <SemiPlanar16ToRgb F>
bool SemiPlanar16Rgb(const View& s, const View& d, const StepContext& c) {
  return F(Samples(s.plane[0]), s.stride[0] / 2, Samples(s.plane[1]), s.stride[1] / 2,
           d.plane[0], d.stride[0], YuvOf(c.matrix), c.width, c.height) == 0;
}

// ---- One plane to one plane: packed layouts, packed YUV to I420, RGB to I420 ----

using PackedFn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
template <PackedFn F>
bool Packed(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], c.width, c.height) == 0;
}

using ToI420Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                         int);
template <ToI420Fn F>
bool ToI420(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1],
           d.plane[2], d.stride[2], c.width, c.height) == 0;
}

// Row kernels of the library, the fastest this processor runs (each gives the reference's
// bytes at any width).
template <typename Fn>
struct RowForms {
  Fn reference;
  Fn sse;  // SSE2 or SSSE3 form; may be null
  int sse_flag;
  Fn avx2;  // may be null
};

template <typename Fn>
Fn Choose(const RowForms<Fn>& f) {
  static const int flags = tarvex::InitCpuFlags();
  if (f.avx2 != nullptr && (flags & tarvex::kFeatureAvx2) != 0) return f.avx2;
  if (f.sse != nullptr && (flags & f.sse_flag) != 0) return f.sse;
  return f.reference;
}

#if TARVEX_HAS_X86
#define TARVEX_FORMS(Fn, name, sse, flag, avx2) \
  RowForms<Fn> { tarvex::name##_C, tarvex::name##_Any_##sse, tarvex::flag, avx2 }
#define TARVEX_AVX2(name) tarvex::name##_Any_AVX2
#else
#define TARVEX_FORMS(Fn, name, sse, flag, avx2) RowForms<Fn> { tarvex::name##_C, nullptr, 0, nullptr }
#define TARVEX_AVX2(name) nullptr
#endif

// ARGB packed into the smaller layouts row by row.
using PackRowFn = void (*)(const uint8_t*, uint8_t*, int);
const RowForms<PackRowFn>& PackerOf(Layout to) {
  static const auto kRgb24 =
      TARVEX_FORMS(PackRowFn, ARGBToRGB24Row, SSSE3, kFeatureSsse3, TARVEX_AVX2(ARGBToRGB24Row));
  static const auto kRaw =
      TARVEX_FORMS(PackRowFn, ARGBToRAWRow, SSSE3, kFeatureSsse3, TARVEX_AVX2(ARGBToRAWRow));
  static const auto kRgb565 = TARVEX_FORMS(PackRowFn, ARGBToRGB565Row, SSE2, kFeatureSse2, nullptr);
  static const auto k1555 = TARVEX_FORMS(PackRowFn, ARGBToARGB1555Row, SSE2, kFeatureSse2, nullptr);
  static const auto k4444 = TARVEX_FORMS(PackRowFn, ARGBToARGB4444Row, SSE2, kFeatureSse2, nullptr);
  static const auto kAr30 =
      TARVEX_FORMS(PackRowFn, ARGBToAR30Row, SSSE3, kFeatureSsse3, TARVEX_AVX2(ARGBToAR30Row));
  switch (to) {
    case Layout::kRGB24: return kRgb24;
    case Layout::kRAW: return kRaw;
    case Layout::kRGB565: return kRgb565;
    case Layout::kARGB1555: return k1555;
    case Layout::kARGB4444: return k4444;
    default: return kAr30;
  }
}

template <Layout kTo>
bool PackArgb(const View& s, const View& d, const StepContext& c) {
  const PackRowFn row = Choose(PackerOf(kTo));
  for (int y = 0; y < c.height; ++y) {
    row(s.plane[0] + static_cast<ptrdiff_t>(y) * s.stride[0],
        d.plane[0] + static_cast<ptrdiff_t>(y) * d.stride[0], c.width);
  }
  return true;
}

// ARGB (B, G, R, A) to RGBA (A, B, G, R): each destination byte names its source byte.
bool ARGBToRGBA(const View& s, const View& d, const StepContext& c) {
  static const uint8_t kShuffle[16] = {3, 0, 1, 2, 7, 4, 5, 6, 11, 8, 9, 10, 15, 12, 13, 14};
  return tarvex::ARGBShuffle(s.plane[0], s.stride[0], d.plane[0], d.stride[0], kShuffle, c.width,
                             c.height) == 0;
}

using Planar601Fn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                            uint8_t*, int, int, int);
template <Planar601Fn F>
bool Planar601(const View& s, const View& d, const StepContext& c) {
  return F(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2], s.stride[2], d.plane[0],
           d.stride[0], c.width, c.height) == 0;
}

// I422 (or I420, each chroma row serving two rows) packed into YUY2 or UYVY row by row.
using PackI422RowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);
template <bool kUyvy, bool kI420>
bool I422ToPacked(const View& s, const View& d, const StepContext& c) {
  static const auto kYuy2 =
      TARVEX_FORMS(PackI422RowFn, I422ToYUY2Row, SSE2, kFeatureSse2, TARVEX_AVX2(I422ToYUY2Row));
  static const auto kUyvyRow =
      TARVEX_FORMS(PackI422RowFn, I422ToUYVYRow, SSE2, kFeatureSse2, TARVEX_AVX2(I422ToUYVYRow));
  const PackI422RowFn row = Choose(kUyvy ? kUyvyRow : kYuy2);
  for (int y = 0; y < c.height; ++y) {
    const ptrdiff_t cy = kI420 ? y / 2 : y;
    row(s.plane[0] + static_cast<ptrdiff_t>(y) * s.stride[0], s.plane[1] + cy * s.stride[1],
        s.plane[2] + cy * s.stride[2], d.plane[0] + static_cast<ptrdiff_t>(y) * d.stride[0],
        c.width);
  }
  return true;
}

constexpr int kBt601Only = MatrixBit(Matrix::kBt601);
constexpr int kBt601FullOnly = MatrixBit(Matrix::kBt601Full);

constexpr Step kSteps[] = {
    {Layout::kI420, Layout::kI422, kLossy, kAnyMatrix, I420ToI422},
    {Layout::kI420, Layout::kI444, kLossy, kAnyMatrix, I420ToI444},
    {Layout::kI422, Layout::kI420, kSubsampling, kAnyMatrix, PlanarToI420<tarvex::I422ToI420>},
    {Layout::kI444, Layout::kI420, kSubsampling, kAnyMatrix, PlanarToI420<tarvex::I444ToI420>},
    {Layout::kI420, Layout::kNV12, kExact, kAnyMatrix, I420ToSemi<false>},
    {Layout::kI420, Layout::kNV21, kExact, kAnyMatrix, I420ToSemi<true>},
    {Layout::kNV12, Layout::kI420, kExact, kAnyMatrix, SemiToI420<tarvex::NV12ToI420>},
    {Layout::kNV21, Layout::kI420, kExact, kAnyMatrix, SemiToI420<tarvex::NV21ToI420>},
    {Layout::kNV21, Layout::kNV12, kExact, kAnyMatrix, SemiToSemi<tarvex::NV21ToNV12>},
    // The same exchange takes NV12 to NV21.
    {Layout::kNV12, Layout::kNV21, kExact, kAnyMatrix, SemiToSemi<tarvex::NV21ToNV12>},
    {Layout::kI422, Layout::kNV21, kSubsampling, kAnyMatrix, PlanarToSemi<tarvex::I422ToNV21>},
    {Layout::kI444, Layout::kNV12, kSubsampling, kAnyMatrix, PlanarToSemi<tarvex::I444ToNV12>},
    {Layout::kI444, Layout::kNV21, kSubsampling, kAnyMatrix, PlanarToSemi<tarvex::I444ToNV21>},
    {Layout::kYUY2, Layout::kNV12, kSubsampling, kAnyMatrix, PackedToSemi<tarvex::YUY2ToNV12>},
    {Layout::kUYVY, Layout::kNV12, kSubsampling, kAnyMatrix, PackedToSemi<tarvex::UYVYToNV12>},
    {Layout::kI400, Layout::kNV21, kExact, kAnyMatrix, PackedToSemi<tarvex::I400ToNV21>},
    {Layout::kI010, Layout::kARGB, kLossy, kAnyMatrix, Planar16Rgb<tarvex::I010ToARGBMatrix>},
    {Layout::kI010, Layout::kAR30, kLossy, kAnyMatrix, Planar16Rgb<tarvex::I010ToAR30Matrix>},
    {Layout::kP010, Layout::kARGB, kLossy, kAnyMatrix, SemiPlanar16Rgb<tarvex::P010ToARGBMatrix>},
    {Layout::kP010, Layout::kAR30, kLossy, kAnyMatrix, SemiPlanar16Rgb<tarvex::P010ToAR30Matrix>},
    {Layout::kI420, Layout::kRGBA, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToRGBAMatrix, false>},
    {Layout::kI420, Layout::kBGRA, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToRGBAMatrix, true>},
    {Layout::kI422, Layout::kRGBA, kLossy, kAnyMatrix, PlanarRgb<tarvex::I422ToRGBAMatrix, false>},
    {Layout::kI422, Layout::kBGRA, kLossy, kAnyMatrix, PlanarRgb<tarvex::I422ToRGBAMatrix, true>},
    {Layout::kI420, Layout::kRGB24, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToRGB24Matrix, false>},
    {Layout::kI420, Layout::kRAW, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToRGB24Matrix, true>},
    {Layout::kI420, Layout::kRGB565, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToRGB565Matrix, false>},
    {Layout::kI420, Layout::kAR30, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToAR30Matrix, false>},
    {Layout::kI420, Layout::kARGB1555, kLossy, kBt601Only, Planar601<tarvex::I420ToARGB1555>},
    {Layout::kI420, Layout::kARGB4444, kLossy, kBt601Only, Planar601<tarvex::I420ToARGB4444>},
    {Layout::kNV12, Layout::kRGB24, kLossy, kAnyMatrix, SemiPlanarRgb<tarvex::NV12ToRGB24Matrix, false>},
    {Layout::kNV12, Layout::kRAW, kLossy, kAnyMatrix, SemiPlanarRgb<tarvex::NV21ToRGB24Matrix, true>},
    {Layout::kNV21, Layout::kRGB24, kLossy, kAnyMatrix, SemiPlanarRgb<tarvex::NV21ToRGB24Matrix, false>},
    {Layout::kNV21, Layout::kRAW, kLossy, kAnyMatrix, SemiPlanarRgb<tarvex::NV12ToRGB24Matrix, true>},
    {Layout::kNV12, Layout::kRGB565, kLossy, kAnyMatrix, SemiPlanarRgb<tarvex::NV12ToRGB565Matrix, false>},
    {Layout::kI422, Layout::kYUY2, kExact, kAnyMatrix, I422ToPacked<false, false>},
    {Layout::kI422, Layout::kUYVY, kExact, kAnyMatrix, I422ToPacked<true, false>},
    {Layout::kI420, Layout::kYUY2, kLossy, kAnyMatrix, I422ToPacked<false, true>},
    {Layout::kI420, Layout::kUYVY, kLossy, kAnyMatrix, I422ToPacked<true, true>},
    {Layout::kI010, Layout::kP010, kExact, kAnyMatrix, I010ToP010},
    {Layout::kP010, Layout::kI010, kLossy, kAnyMatrix, P010ToI010},
    {Layout::kI420, Layout::kI400, kLossy, kAnyMatrix, I420ToI400},
    {Layout::kI400, Layout::kI420, kExact, kAnyMatrix, I400ToI420},
    {Layout::kI420, Layout::kI010, kExact, kAnyMatrix, I420ToI010},
    {Layout::kI010, Layout::kI420, kLossy, kAnyMatrix, I010ToI420},
    {Layout::kARGB, Layout::kI420, kSubsampling, kBt601Only, ARGBToI420},

    {Layout::kI420, Layout::kARGB, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToARGBMatrix, false>},
    {Layout::kI420, Layout::kABGR, kLossy, kAnyMatrix, PlanarRgb<tarvex::I420ToARGBMatrix, true>},
    {Layout::kI422, Layout::kARGB, kLossy, kAnyMatrix, PlanarRgb<tarvex::I422ToARGBMatrix, false>},
    {Layout::kI422, Layout::kABGR, kLossy, kAnyMatrix, PlanarRgb<tarvex::I422ToARGBMatrix, true>},
    {Layout::kI444, Layout::kARGB, kLossy, kAnyMatrix, PlanarRgb<tarvex::I444ToARGBMatrix, false>},
    {Layout::kI444, Layout::kABGR, kLossy, kAnyMatrix, PlanarRgb<tarvex::I444ToARGBMatrix, true>},
    {Layout::kNV12, Layout::kARGB, kLossy, kAnyMatrix,
     SemiPlanarRgb<tarvex::NV12ToARGBMatrix, false>},
    {Layout::kNV12, Layout::kABGR, kLossy, kAnyMatrix,
     SemiPlanarRgb<tarvex::NV21ToARGBMatrix, true>},
    {Layout::kNV21, Layout::kARGB, kLossy, kAnyMatrix,
     SemiPlanarRgb<tarvex::NV21ToARGBMatrix, false>},
    {Layout::kNV21, Layout::kABGR, kLossy, kAnyMatrix,
     SemiPlanarRgb<tarvex::NV12ToARGBMatrix, true>},
    {Layout::kI400, Layout::kARGB, kLossy, kAnyMatrix, I400ToARGB},
    {Layout::kYUY2, Layout::kARGB, kLossy, kBt601Only, Packed<tarvex::YUY2ToARGB>},
    {Layout::kUYVY, Layout::kARGB, kLossy, kBt601Only, Packed<tarvex::UYVYToARGB>},
    {Layout::kYUY2, Layout::kI420, kSubsampling, kAnyMatrix, ToI420<tarvex::YUY2ToI420>},
    {Layout::kYUY2, Layout::kI422, kExact, kAnyMatrix, ToI420<tarvex::YUY2ToI422>},
    {Layout::kUYVY, Layout::kI422, kExact, kAnyMatrix, ToI420<tarvex::UYVYToI422>},
    {Layout::kUYVY, Layout::kI420, kSubsampling, kAnyMatrix, ToI420<tarvex::UYVYToI420>},

    {Layout::kRGB24, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::RGB24ToARGB>},
    {Layout::kRAW, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::RAWToARGB>},
    {Layout::kRAW, Layout::kRGBA, kExact, kAnyMatrix, Packed<tarvex::RAWToRGBA>},
    {Layout::kRAW, Layout::kRGB24, kExact, kAnyMatrix, Packed<tarvex::RAWToRGB24>},
    // The same byte exchange takes RGB24 to RAW.
    {Layout::kRGB24, Layout::kRAW, kExact, kAnyMatrix, Packed<tarvex::RAWToRGB24>},
    {Layout::kRGB565, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::RGB565ToARGB>},
    {Layout::kARGB1555, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::ARGB1555ToARGB>},
    {Layout::kARGB4444, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::ARGB4444ToARGB>},
    {Layout::kABGR, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::ABGRToARGB>},
    {Layout::kARGB, Layout::kABGR, kExact, kAnyMatrix, Packed<tarvex::ARGBToABGR>},
    {Layout::kBGRA, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::BGRAToARGB>},
    {Layout::kARGB, Layout::kBGRA, kExact, kAnyMatrix, Packed<tarvex::ARGBToBGRA>},
    {Layout::kRGBA, Layout::kARGB, kExact, kAnyMatrix, Packed<tarvex::RGBAToARGB>},
    {Layout::kARGB, Layout::kRGBA, kExact, kAnyMatrix, ARGBToRGBA},
    {Layout::kAR30, Layout::kARGB, kLossy, kAnyMatrix, Packed<tarvex::AR30ToARGB>},
    {Layout::kAR30, Layout::kABGR, kLossy, kAnyMatrix, Packed<tarvex::AR30ToABGR>},
    {Layout::kARGB, Layout::kRGB24, kLossy, kAnyMatrix, PackArgb<Layout::kRGB24>},
    {Layout::kARGB, Layout::kRAW, kLossy, kAnyMatrix, PackArgb<Layout::kRAW>},
    {Layout::kARGB, Layout::kRGB565, kLossy, kAnyMatrix, PackArgb<Layout::kRGB565>},
    {Layout::kARGB, Layout::kARGB1555, kLossy, kAnyMatrix, PackArgb<Layout::kARGB1555>},
    {Layout::kARGB, Layout::kARGB4444, kLossy, kAnyMatrix, PackArgb<Layout::kARGB4444>},
    {Layout::kARGB, Layout::kAR30, kLossy, kAnyMatrix, PackArgb<Layout::kAR30>},

    {Layout::kABGR, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::ABGRToI420>},
    {Layout::kBGRA, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::BGRAToI420>},
    {Layout::kRGBA, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::RGBAToI420>},
    {Layout::kRGB24, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::RGB24ToI420>},
    {Layout::kRAW, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::RAWToI420>},
    {Layout::kRGB565, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::RGB565ToI420>},
    {Layout::kARGB1555, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::ARGB1555ToI420>},
    {Layout::kARGB4444, Layout::kI420, kSubsampling, kBt601Only, ToI420<tarvex::ARGB4444ToI420>},
    {Layout::kRGB24, Layout::kI420, kSubsampling, kBt601FullOnly, ToI420<tarvex::RGB24ToJ420>},
    {Layout::kRAW, Layout::kI420, kSubsampling, kBt601FullOnly, ToI420<tarvex::RAWToJ420>},
};

}  // namespace

const LayoutInfo& InfoOf(Layout layout) { return kInfo[Index(layout)]; }

tarvex::FrameLayout FrameLayoutOf(Layout layout) {
  using namespace tarvex;  // the layouts' names
  static constexpr FrameLayout kFrameLayouts[kLayoutCount] = {
      kFrameI420,   kFrameI422,  kFrameI444,   kFrameI400,     kFrameNV12,
      kFrameNV21,   kFrameYUY2,  kFrameUYVY,   kFrameARGB,     kFrameABGR,
      kFrameRGBA,   kFrameBGRA,  kFrameRGB24,  kFrameRAW,      kFrameRGB565,
      kFrameARGB1555, kFrameARGB4444, kFrameAR30, kFrameI010, kFrameP010};
  return layout == Layout::kUnknown ? kFrameLayoutUnknown : kFrameLayouts[Index(layout)];
}

bool HasOriginalMarker(const char* name) {
  return strstr(name, "_P420.") != nullptr || strstr(name, "_ARGB.") != nullptr;
}

Layout LayoutOfName(const char* name) {
  if (strstr(name, "_P420.") != nullptr) return Layout::kI420;
  if (strstr(name, "_ARGB.") != nullptr) return Layout::kARGB;
  for (int i = 0; i < kLayoutCount; ++i) {
    if (strstr(name, kInfo[i].marker) != nullptr) return static_cast<Layout>(i);
  }
  return Layout::kUnknown;
}

Layout LayoutOfLayoutName(const char* name) {
  if (strcmp(name, "P420") == 0) return Layout::kI420;
  for (int i = 0; i < kLayoutCount; ++i) {
    if (strcmp(name, kInfo[i].name) == 0) return static_cast<Layout>(i);
  }
  return Layout::kUnknown;
}

int PlaneCount(Layout layout) {
  switch (layout) {
    case Layout::kI420:
    case Layout::kI422:
    case Layout::kI444:
    case Layout::kI010:
      return 3;
    case Layout::kNV12:
    case Layout::kNV21:
    case Layout::kP010:
      return 2;
    default:
      return 1;
  }
}

PlaneShape ShapeOf(Layout layout, int plane, int64_t w, int64_t h) {
  const int64_t cw = (w + 1) / 2, ch = (h + 1) / 2;
  const bool luma = plane == 0;
  switch (layout) {
    case Layout::kI420: return luma ? PlaneShape{w, h} : PlaneShape{cw, ch};
    case Layout::kI422: return luma ? PlaneShape{w, h} : PlaneShape{cw, h};
    case Layout::kI444: return PlaneShape{w, h};
    case Layout::kI400: return PlaneShape{w, h};
    case Layout::kNV12:
    case Layout::kNV21: return luma ? PlaneShape{w, h} : PlaneShape{2 * cw, ch};
    case Layout::kYUY2:
    case Layout::kUYVY: return PlaneShape{Mul(4, cw), h};
    case Layout::kRGB24:
    case Layout::kRAW: return PlaneShape{Mul(3, w), h};
    case Layout::kRGB565:
    case Layout::kARGB1555:
    case Layout::kARGB4444: return PlaneShape{Mul(2, w), h};
    case Layout::kI010: return luma ? PlaneShape{Mul(2, w), h} : PlaneShape{Mul(2, cw), ch};
    case Layout::kP010: return luma ? PlaneShape{Mul(2, w), h} : PlaneShape{Mul(4, cw), ch};
    default: return PlaneShape{Mul(4, w), h};  // the 4-byte RGB layouts
  }
}

int64_t FrameBytes(Layout layout, int64_t w, int64_t h) {
  int64_t total = 0;
  for (int p = 0; p < PlaneCount(layout); ++p) {
    const PlaneShape s = ShapeOf(layout, p, w, h);
    const int64_t bytes = s.row_bytes < 0 ? -1 : Mul(s.row_bytes, s.rows);
    if (bytes < 0 || total > INT64_MAX - bytes) return -1;
    total += bytes;
  }
  return total;
}

View ViewOf(Layout layout, uint8_t* frame, int w, int h) {
  View v;
  uint8_t* p = frame;
  for (int i = 0; i < PlaneCount(layout); ++i) {
    const PlaneShape s = ShapeOf(layout, i, w, h);
    v.plane[i] = p;
    v.stride[i] = static_cast<int>(s.row_bytes);
    p += s.row_bytes * s.rows;
  }
  return v;
}

namespace {

bool IsRgb(Layout l) { return l >= Layout::kARGB && l <= Layout::kAR30; }

}  // namespace

bool FindRoute(Layout from, Layout to, Matrix matrix, std::vector<const Step*>* route) {
  constexpr int kNone = 1 << 30;
  int cost[kLayoutCount];
  const Step* via[kLayoutCount] = {};
  bool done[kLayoutCount] = {};
  for (int& c : cost) c = kNone;
  cost[Index(from)] = 0;
  for (;;) {
    int next = -1;
    for (int i = 0; i < kLayoutCount; ++i) {
      if (!done[i] && cost[i] < kNone && (next < 0 || cost[i] < cost[next])) next = i;
    }
    if (next < 0) break;
    done[next] = true;
    for (const Step& s : kSteps) {
      if (Index(s.from) != next || (s.matrices & MatrixBit(matrix)) == 0) continue;
      // RGB to RGB never goes through YUV, nor YUV to YUV through RGB: that would lose
      // colour no output asked to lose.
      if (s.to != to && IsRgb(s.to) != IsRgb(from) && IsRgb(s.to) != IsRgb(to)) continue;
      const int c = cost[next] + s.cost;
      if (c < cost[Index(s.to)]) {
        cost[Index(s.to)] = c;
        via[Index(s.to)] = &s;
      }
    }
  }
  if (cost[Index(to)] == kNone) return false;
  route->clear();
  for (Layout at = to; at != from; at = via[Index(at)]->from) route->insert(route->begin(), via[Index(at)]);
  return true;
}
