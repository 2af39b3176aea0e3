// Layouts of tarvex-convert.
#include "layouts.h"

#include <string.h>

namespace {

using namespace tarvex;  // the frame layer's layouts

// Ties each layout to its file-name marker, its description and the frame layer's own layout in
// one table. Lookups by name or marker search the rows and cast the row number back to Layout,
// while lookups by Layout use its value as the row number. Rows must therefore stand in the order
// of the enum.
struct Entry {
  LayoutInfo info;
  FrameLayout frame_layout;
};

// A row left out still compiles: the rows after it shift by one and the last becomes zeros, with
// null strings that strstr must not be given.
constexpr Entry kLayouts[kLayoutCount] = {
    {{"I420", "_I420.", Layout::kI420, "Y, then U and V at half width and half height"}, kFrameI420},
    {{"I422", "_I422.", Layout::kI422, "Y, then U and V at half width, full height"}, kFrameI422},
    {{"I444", "_I444.", Layout::kI444, "Y, then U and V at full size"}, kFrameI444},
    {{"I400", "_I400.", Layout::kI400, "Y only (grey)"}, kFrameI400},
    {{"NV12", "_NV12.", Layout::kNV12, "Y, then U and V interleaved at half width and height"},
     kFrameNV12},
    {{"NV21", "_NV21.", Layout::kNV21, "Y, then V and U interleaved at half width and height"},
     kFrameNV21},
    {{"YUY2", "_YUY2.", Layout::kI422, "packed 4:2:2, bytes Y0 U Y1 V"}, kFrameYUY2},
    {{"UYVY", "_UYVY.", Layout::kI422, "packed 4:2:2, bytes U Y0 V Y1"}, kFrameUYVY},
    {{"ARGB", "_ARGB.", Layout::kARGB, "4 bytes a pixel: B, G, R, A"}, kFrameARGB},
    {{"ABGR", "_ABGR.", Layout::kARGB, "4 bytes a pixel: R, G, B, A"}, kFrameABGR},
    {{"RGBA", "_RGBA.", Layout::kARGB, "4 bytes a pixel: A, B, G, R"}, kFrameRGBA},
    {{"BGRA", "_BGRA.", Layout::kARGB, "4 bytes a pixel: A, R, G, B"}, kFrameBGRA},
    {{"RGB24", "_RGB24.", Layout::kARGB, "3 bytes a pixel: B, G, R"}, kFrameRGB24},
    {{"RAW", "_RAW.", Layout::kARGB, "3 bytes a pixel: R, G, B"}, kFrameRAW},
    {{"RGB565", "_RGB565.", Layout::kARGB, "16-bit words: 5 bits blue, 6 green, 5 red"},
     kFrameRGB565},
    {{"ARGB1555", "_ARGB1555.", Layout::kARGB, "16-bit words: 5 bits B, G, R, 1 bit alpha"},
     kFrameARGB1555},
    {{"ARGB4444", "_ARGB4444.", Layout::kARGB, "16-bit words: 4 bits B, G, R, A"},
     kFrameARGB4444},
    {{"AR30", "_AR30.", Layout::kARGB, "32-bit words: 10 bits B, G, R, 2 bits alpha"}, kFrameAR30},
    {{"I010", "_I010.", Layout::kI010, "I420 with 16-bit samples holding 10 bits"}, kFrameI010},
    {{"P010", "_P010.", Layout::kI010, "NV12 with 16-bit samples, 10 bits at the top"}, kFrameP010},
};

constexpr int Index(Layout l) { return static_cast<int>(l); }

}  // namespace

// The layout must be a real one: kUnknown equals kCount, which is one past the last row.
const LayoutInfo& InfoOf(Layout layout) { return kLayouts[Index(layout)].info; }

FrameLayout FrameLayoutOf(Layout layout) {
  return layout == Layout::kUnknown ? kFrameLayoutUnknown : kLayouts[Index(layout)].frame_layout;
}

// Must test the same two markers that LayoutOfName tries first. The dot is part of the marker, so
// "a_P420.yuv" matches and "a_P420_2.yuv" does not.
bool HasOriginalMarker(const char* name) {
  return strstr(name, "_P420.") != nullptr || strstr(name, "_ARGB.") != nullptr;
}

Layout LayoutOfName(const char* name) {
  if (strstr(name, "_P420.") != nullptr) return Layout::kI420;
  if (strstr(name, "_ARGB.") != nullptr) return Layout::kARGB;
  // Table order decides, not the position in the name: "a_NV12.b_I420.yuv" gives kI420.
  for (int i = 0; i < kLayoutCount; ++i) {
    if (strstr(name, kLayouts[i].info.marker) != nullptr) return static_cast<Layout>(i);
  }
  return Layout::kUnknown;
}

Layout LayoutOfLayoutName(const char* name) {
  const FrameLayout wanted = FrameLayoutFromName(name);
  for (int i = 0; i < kLayoutCount; ++i) {
    // Without the test for unknown, a name the frame layer does not know could be compared with
    // the rows as if it were a layout.
    if (wanted != kFrameLayoutUnknown && kLayouts[i].frame_layout == wanted) {
      return static_cast<Layout>(i);
    }
  }
  return Layout::kUnknown;
}

int64_t FrameBytes(Layout layout, int width, int height) {
  FrameSizeInfo info;
  // kUnknown is passed on as kFrameLayoutUnknown without touching the table, and info is read only
  // after success.
  if (FrameSizes(FrameLayoutOf(layout), width, height, 0, &info) != 0) return -1;
  return info.bytes;
}
