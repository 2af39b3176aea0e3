// The layouts of the frame layer: names, planes, shapes and sizes.
#include "frame/frame_layouts.h"

#include <ctype.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include "core/last_error.h"
#include "frame/frame_errors.h"

namespace tarvex {
namespace detail {
namespace {

// Describes each layout by one table row and derives row lengths, row counts, buffer sizes and
// names from it. FrameSizes validates a request, then lays the planes one after another and
// records their offsets and strides; FrameSetPlanes turns that record into pointers within a
// caller's buffer. The table is indexed directly by the layout's value, so its rows must stay in
// enum order.
constexpr LayoutKind kYuv = LayoutKind::kYuv;
constexpr LayoutKind kRgb = LayoutKind::kRgb;
// The values are the bytes of one group, then the shifts from pixels to groups across and from
// rows to stored rows down. {2, 1, 1} is thus two bytes for each 2x2 block of pixels.
constexpr PlaneForm kFull1{1, 0, 0};
constexpr PlaneForm kFull2{2, 0, 0};
constexpr PlaneForm kNone{0, 0, 0};

// In FrameLayout order; the unknown layout first.
constexpr LayoutForm kForms[kFrameLayoutCount] = {
    {"unknown", kYuv, 0, {kNone, kNone, kNone}, 1, true, kFrameLayoutUnknown},
    {"I420", kYuv, 3, {kFull1, {1, 1, 1}, {1, 1, 1}}, 1, false, kFrameI420},
    {"I422", kYuv, 3, {kFull1, {1, 1, 0}, {1, 1, 0}}, 1, false, kFrameI422},
    {"I444", kYuv, 3, {kFull1, kFull1, kFull1}, 1, false, kFrameI444},
    {"I400", kYuv, 1, {kFull1, kNone, kNone}, 1, false, kFrameI400},
    {"NV12", kYuv, 2, {kFull1, {2, 1, 1}, kNone}, 1, false, kFrameI420},
    {"NV21", kYuv, 2, {kFull1, {2, 1, 1}, kNone}, 1, false, kFrameI420},
    {"NV16", kYuv, 2, {kFull1, {2, 1, 0}, kNone}, 1, false, kFrameI422},
    {"NV24", kYuv, 2, {kFull1, {2, 0, 0}, kNone}, 1, false, kFrameI444},
    {"YUY2", kYuv, 1, {{4, 1, 0}, kNone, kNone}, 1, false, kFrameI422},
    {"UYVY", kYuv, 1, {{4, 1, 0}, kNone, kNone}, 1, false, kFrameI422},
    {"ARGB", kRgb, 1, {{4, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"ABGR", kRgb, 1, {{4, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"RGBA", kRgb, 1, {{4, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"BGRA", kRgb, 1, {{4, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"RGB24", kRgb, 1, {{3, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"RAW", kRgb, 1, {{3, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"RGB565", kRgb, 1, {kFull2, kNone, kNone}, 1, false, kFrameARGB},
    {"ARGB1555", kRgb, 1, {kFull2, kNone, kNone}, 1, false, kFrameARGB},
    {"ARGB4444", kRgb, 1, {kFull2, kNone, kNone}, 1, false, kFrameARGB},
    {"AR30", kRgb, 1, {{4, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"AB30", kRgb, 1, {{4, 0, 0}, kNone, kNone}, 1, false, kFrameARGB},
    {"AR64", kRgb, 1, {{8, 0, 0}, kNone, kNone}, 2, false, kFrameARGB},
    {"AB64", kRgb, 1, {{8, 0, 0}, kNone, kNone}, 2, false, kFrameARGB},
    {"I010", kYuv, 3, {kFull2, {2, 1, 1}, {2, 1, 1}}, 2, false, kFrameI010},
    {"I210", kYuv, 3, {kFull2, {2, 1, 0}, {2, 1, 0}}, 2, false, kFrameI210},
    {"I410", kYuv, 3, {kFull2, kFull2, kFull2}, 2, false, kFrameI410},
    {"I012", kYuv, 3, {kFull2, {2, 1, 1}, {2, 1, 1}}, 2, false, kFrameI012},
    {"P010", kYuv, 2, {kFull2, {4, 1, 1}, kNone}, 2, false, kFrameI010},
    {"P210", kYuv, 2, {kFull2, {4, 1, 0}, kNone}, 2, false, kFrameI210},
    {"P410", kYuv, 2, {kFull2, {4, 0, 0}, kNone}, 2, false, kFrameI410},
    {"AYUV", kYuv, 1, {{4, 0, 0}, kNone, kNone}, 1, true, kFrameI420},
    // Tiled: no plane shape of rows; the layer has no chain for it yet.
    {"MM21", kYuv, 2, {kFull1, {2, 1, 1}, kNone}, 1, true, kFrameI420},
};

// Rounds up, so an odd edge still gets a whole group: 5 pixels at shift 1 give (5 + 1) >> 1 = 3.
// At shift 0 the size comes back unchanged.
int64_t Groups(int64_t size, int shift) { return (size + (int64_t{1} << shift) - 1) >> shift; }

}  // namespace

bool IsLayout(int layout) { return layout > kFrameLayoutUnknown && layout < kFrameLayoutCount; }

// A value outside the enum falls back to the unknown row, which has no planes, so the lookup stays
// within the table.
const LayoutForm& FormOf(FrameLayout layout) {
  return kForms[IsLayout(layout) ? layout : kFrameLayoutUnknown];
}

// Returns -1 when the row is longer than an int can hold, since strides are ints. A YUY2 row of 5
// pixels takes 3 groups of 4 bytes, 12 in all.
int64_t PlaneRowBytes(FrameLayout layout, int p, int64_t width) {
  const PlaneForm& f = FormOf(layout).plane[p];
  const int64_t bytes = Groups(width, f.sx) * f.group_bytes;
  return bytes > INT_MAX ? -1 : bytes;
}

// Expects a positive row count; callers drop the sign of a negative height first.
int64_t PlaneRows(FrameLayout layout, int p, int64_t rows) {
  return Groups(rows, FormOf(layout).plane[p].sy);
}

// Checks the unpadded size, plane by plane. A negative height is accepted and counted by its
// magnitude; INT_MIN is refused because its magnitude does not fit an int.
int CheckFrameSize(FrameLayout layout, int width, int height) {
  if (width <= 0 || height == 0 || height == INT_MIN) return kFrameErrorSize;
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  const LayoutForm& form = FormOf(layout);
  int64_t total = 0;
  for (int p = 0; p < form.planes; ++p) {
    const int64_t row = PlaneRowBytes(layout, p, width);
    if (row < 0) return kFrameErrorSize;
    const int64_t bytes = row * PlaneRows(layout, p, rows);  // < 2^62
    // Compared with the room left rather than added first, so the sum itself cannot overflow.
    if (bytes > static_cast<int64_t>(PTRDIFF_MAX) - total) return kFrameErrorSize;
    total += bytes;
  }
  return kFrameOk;
}

}  // namespace detail

extern "C" {

const char* FrameLayoutName(FrameLayout layout) { return detail::FormOf(layout).name; }

// Ignores case, "_" and ".", so "nv_12" finds NV12. "P420" is accepted as another name for I420.
FrameLayout FrameLayoutFromName(const char* name) {
  if (!name) return kFrameLayoutUnknown;
  // The name without the marker's "_" and ".", upper-cased.
  char key[16];
  size_t n = 0;
  for (const char* c = name; *c; ++c) {
    if (*c == '_' || *c == '.') continue;
    // Keeps one place for the terminator. A name with more than 15 kept characters is refused, not
    // cut short, so it cannot match by its beginning.
    if (n + 1 >= sizeof(key)) return kFrameLayoutUnknown;
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    key[n++] = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
  }
  key[n] = '\0';
  if (strcmp(key, "P420") == 0) return kFrameI420;
  for (int l = kFrameLayoutUnknown + 1; l < kFrameLayoutCount; ++l) {
    if (strcmp(key, detail::FormOf(static_cast<FrameLayout>(l)).name) == 0) {
      return static_cast<FrameLayout>(l);
    }
  }
  return kFrameLayoutUnknown;
}

int FrameSizes(FrameLayout layout, int width, int height, int row_align, FrameSizeInfo* out) {
  if (!out) return detail::RefuseFrame(kFrameErrorNull);
  if (!detail::IsLayout(layout)) return detail::RefuseFrame(kFrameErrorLayout);
  if (layout == kFrameMM21) return detail::RefuseFrame(kFrameErrorUnsupported);
  // A power of two shares no bit with the number below it. Zero passes as well and, like 1, means
  // no padding.
  if (row_align < 0 || row_align > 4096 || (row_align & (row_align - 1)) != 0) {
    return detail::RefuseFrame(kFrameErrorOption);
  }
  const int size_error = detail::CheckFrameSize(layout, width, height);
  if (size_error != kFrameOk) return detail::RefuseFrame(static_cast<FrameError>(size_error));
  const int64_t align = row_align > 1 ? row_align : 1;
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  // Filled aside and copied out at the end, so a refusal inside the loop leaves the caller's
  // struct as it was.
  FrameSizeInfo info;
  memset(&info, 0, sizeof(info));
  const detail::LayoutForm& form = detail::FormOf(layout);
  info.planes = form.planes;
  int64_t offset = 0;
  for (int p = 0; p < form.planes; ++p) {
    const int64_t row = detail::PlaneRowBytes(layout, p, width);
    // Rounds up to the alignment: an ARGB row of 5 pixels is 20 bytes, and at alignment 16 its
    // stride is 32.
    const int64_t stride = (row + align - 1) / align * align;
    const int64_t plane_rows = detail::PlaneRows(layout, p, rows);
    // The row alone fits an int, but padding can still push the stride past it.
    if (stride > INT_MAX) return detail::RefuseFrame(kFrameErrorSize);
    info.row_bytes[p] = static_cast<int>(row);
    info.rows[p] = static_cast<int>(plane_rows);
    info.stride[p] = static_cast<int>(stride);
    // Each plane starts where the padded one before it ends. I420 at 5x5 without padding puts 25
    // bytes of Y at 0, then 9 bytes of U at 25 and 9 of V at 34, 43 in total. Offsets are
    // multiples of the alignment, so rows are aligned in memory only if the buffer is.
    info.offset[p] = offset;
    const int64_t bytes = stride * plane_rows;  // < 2^62
    if (bytes > static_cast<int64_t>(PTRDIFF_MAX) - offset) {
      return detail::RefuseFrame(kFrameErrorSize);
    }
    offset += bytes;
  }
  info.bytes = offset;
  *out = info;
  return kFrameOk;
}

// The buffer must hold info->bytes bytes and outlive the frame's use of it, as the planes point
// into it and nothing is copied.
int FrameSetPlanes(Frame* frame, const FrameSizeInfo* info, uint8_t* buffer) {
  if (!frame || !info || !buffer) return detail::RefuseFrame(kFrameErrorNull);
  // Goes through all four slots so that unused ones are cleared, leaving no pointer from an
  // earlier use of the frame.
  for (int p = 0; p < 4; ++p) {
    const bool used = p < info->planes;
    frame->plane[p] = used ? buffer + info->offset[p] : nullptr;
    frame->stride[p] = used ? info->stride[p] : 0;
  }
  return kFrameOk;
}

}  // extern "C"
}  // namespace tarvex
