// Internal: the image bookkeeping every family shares: flipping planes for a negative height,
// chroma sizes, the height check, and the size limits.
#ifndef TARVEX_SOURCE_CORE_IMAGE_H_
#define TARVEX_SOURCE_CORE_IMAGE_H_

#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "core/merge_rows.h"
#include "scale/column_limits.h"

namespace tarvex {
namespace detail {

// A width or row count subsampled by 2^shift, rounded up; 64-bit so INT_MAX does not overflow.
constexpr int Subsampled(int size, int shift) {
  return static_cast<int>((static_cast<int64_t>(size) + ((1 << shift) - 1)) >> shift);
}
// The chroma size of a dimension halved: ceil(size / 2), for any int size (negative ones keep
// their sign, so a flipped height's chroma height stays flipped).
constexpr int ChromaHalf(int size) {
  return size < 0 ? -Subsampled(-static_cast<int64_t>(size) > INT_MAX ? INT_MAX : -size, 1)
                  : Subsampled(size, 1);
}

// A height an entry point can walk: nonzero, and with an |height| (INT_MIN has none).
constexpr bool BadHeight(int height) { return height == 0 || height == INT_MIN; }
constexpr int AbsHeight(int height) { return height < 0 ? -height : height; }

// Points a plane at its last row and negates its stride, so its rows are walked bottom-up.
template <typename T, typename Stride>
inline void StartAtLastRow(T*& plane, Stride& stride, int rows) {
  if (plane) plane += static_cast<ptrdiff_t>(rows - 1) * stride;
  if (rows > 1) stride = -stride;  // one row never steps, and its stride may be INT_MIN
}

// A plane and its stride, as an entry point received them.
template <typename T, typename Stride = int>
struct PlaneRef {
  T*& data;
  Stride& stride;
  int rows;
};
template <typename T, typename Stride>
PlaneRef<T, Stride> Plane(T*& data, Stride& stride, int rows) {
  return PlaneRef<T, Stride>{data, stride, rows};
}

// Whether a negative height would walk a plane bottom-up whose stride has no negation: INT_MIN
// with more than one row. Drivers refuse that with kTarvexErrorStride before writing anything;
// the multi-plane ones ask before their first plane, FlipPlanes asks for the planes it is given.
template <typename... P>
constexpr bool FlipUnwalkable(int height, const P&... planes) {
  return height < 0 && ((planes.rows > 1 && planes.stride == INT_MIN) || ...);
}

// The negative-height rule for any number of planes: with height < 0 every plane is walked
// from its last row (`rows` each; null planes stay null), and height becomes |height|.
// False, with nothing changed, when a plane cannot be walked so (FlipUnwalkable).
template <typename... P>
[[nodiscard]] inline bool FlipPlanes(int& height, P... planes) {
  if (height >= 0) return true;
  if (FlipUnwalkable(height, planes...)) return false;
  height = -height;
  (StartAtLastRow(planes.data, planes.stride, planes.rows), ...);
  return true;
}

// Whether rows `stride` bytes apart, `row_bytes` long, do not overlap: the drivers that write
// two rows at once (interleaving their stores) need them apart to give the reference's bytes.
inline bool RowsApart(int stride, int64_t row_bytes) {
  return (stride < 0 ? -static_cast<int64_t>(stride) : stride) >= row_bytes;
}

// The scalers' largest source and destination dimension: their 16.16 positions and steps
// stay inside int for sizes up to this.
constexpr int kMaxScaleSize = 32768;
// The widest source the column kernels with 16-bit positions index.
constexpr int kMaxX86ColumnSource = kMax16BitColumnSource;
// The widest source whose column positions the 32-bit reference column kernels hold; wider
// ones take the 64-bit forms.
constexpr int kMax32BitColumnSource = 32767;

// 16.16 fixed point.
constexpr int kFixedOne = 1 << 16;       // 1.0
constexpr int kFixedHalf = 1 << 15;      // 0.5
constexpr int kFixedFractionMask = 0xFFFF;

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CORE_IMAGE_H_
