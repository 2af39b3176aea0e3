// Internal: what the frame layer knows of each layout: its name, kind, planes and their
// shapes, and the layout it is scaled in.
#ifndef TARVEX_SOURCE_FRAME_FRAME_LAYOUTS_H_
#define TARVEX_SOURCE_FRAME_FRAME_LAYOUTS_H_

#include <stdint.h>

#include "tarvex/frame.h"

namespace tarvex {
namespace detail {

enum class LayoutKind { kYuv, kRgb };

// One plane of a layout: bytes per sample group and the subsampling of its columns and rows.
// A plane of a width x height frame holds ceil(width / 2^sx) groups of `group_bytes` a row and
// ceil(height / 2^sy) rows.
struct PlaneForm {
  int group_bytes;
  int sx;
  int sy;
};

struct LayoutForm {
  const char* name;
  LayoutKind kind;
  int planes;
  PlaneForm plane[3];
  int sample_bytes;     // 2 for layouts of 16-bit samples (their strides must be even)
  bool source_only;     // the library reads it but makes nothing in it
  FrameLayout scaled_in;  // where a frame of this layout is scaled
};

bool IsLayout(int layout);
const LayoutForm& FormOf(FrameLayout layout);
inline bool IsRgb(FrameLayout layout) { return FormOf(layout).kind == LayoutKind::kRgb; }

// Bytes of one row and rows of plane `p` at width x rows (rows > 0); -1 for a row beyond int.
int64_t PlaneRowBytes(FrameLayout layout, int p, int64_t width);
int64_t PlaneRows(FrameLayout layout, int p, int64_t rows);

// The checks a frame size passes for `layout`: width and height nonzero, not INT_MIN, every
// row inside int, and the bytes of a packed frame inside ptrdiff_t. Gives the FrameError.
int CheckFrameSize(FrameLayout layout, int width, int height);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_LAYOUTS_H_
