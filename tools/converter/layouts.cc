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
bool I422ToI420(const View& s, const View& d, const StepContext& c) {
  return Resample(s, d, c, HalfUp(c.width), c.height, HalfUp(c.width), HalfUp(c.height));
}
bool I444ToI420(const View& s, const View& d, const StepContext& c) {
  return Resample(s, d, c, c.width, c.height, HalfUp(c.width), HalfUp(c.height));
}

bool I420ToI400(const View& s, const View& d, const StepContext& c) {
  return tarvex::I420ToI400(s.plane[0], s.stride[0], s.plane[1], s.stride[1], s.plane[2],
                            s.stride[2], d.plane[0], d.stride[0], c.width, c.height) == 0;
}
// Grey with neutral chroma.
bool I400ToI420(const View& s, const View& d, const StepContext& c) {
  tarvex::CopyPlane(s.plane[0], s.stride[0], d.plane[0], d.stride[0], c.width, c.height);
  tarvex::SetPlane(d.plane[1], d.stride[1], HalfUp(c.width), HalfUp(c.height), 128);
  tarvex::SetPlane(d.plane[2], d.stride[2], HalfUp(c.width), HalfUp(c.height), 128);
  return true;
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

constexpr int kBt601Only = MatrixBit(Matrix::kBt601);

constexpr Step kSteps[] = {
    {Layout::kI420, Layout::kI422, false, kAnyMatrix, I420ToI422},
    {Layout::kI420, Layout::kI444, false, kAnyMatrix, I420ToI444},
    {Layout::kI422, Layout::kI420, false, kAnyMatrix, I422ToI420},
    {Layout::kI444, Layout::kI420, false, kAnyMatrix, I444ToI420},
    {Layout::kI420, Layout::kI400, false, kAnyMatrix, I420ToI400},
    {Layout::kI400, Layout::kI420, true, kAnyMatrix, I400ToI420},
    {Layout::kI420, Layout::kI010, true, kAnyMatrix, I420ToI010},
    {Layout::kI010, Layout::kI420, false, kAnyMatrix, I010ToI420},
    {Layout::kARGB, Layout::kI420, false, kBt601Only, ARGBToI420},
};

}  // namespace

const LayoutInfo& InfoOf(Layout layout) { return kInfo[Index(layout)]; }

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

bool FindRoute(Layout from, Layout to, Matrix matrix, std::vector<const Step*>* route) {
  // Lossy steps cost more than any chain of lossless ones.
  constexpr int kLossless = 1, kLossy = 64, kNone = 1 << 30;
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
      const int c = cost[next] + (s.lossless ? kLossless : kLossy);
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
