// Plane copy, fill and bit-depth drivers, and the image copies built on them.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include "core/image.h"
#include "core/last_error.h"
#include "core/merge_rows.h"
#include "core/row_dispatch.h"
#include "core/tarvex_assert.h"
#include "planar/copy_forms.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"

namespace tarvex {

using detail::AbsHeight;
using detail::BadHeight;
using detail::ChromaHalf;
using detail::ChooseRowKernel;
using detail::FlipPlanes;
using detail::MergeContiguousRows;
using detail::Plane;
using detail::Subsampled;

namespace {

// Row and column counts of a three-plane image whose chroma is subsampled by 2^sx x 2^sy.
struct ImageRows {
  int rows, chroma_width, chroma_rows;
};

// rows drops the sign of height, so callers still need the original height to decide on a flip.
ImageRows SizeOf(int width, int height, int sx, int sy) {
  const int rows = AbsHeight(height);
  return ImageRows{rows, Subsampled(width, sx), Subsampled(rows, sy)};
}

// Strides count elements of T, not bytes. CopyPlane and CopyPlane_16 both fit this signature,
// which lets the copy be chosen at compile time.
template <typename T>
using PlaneCopy = void (*)(const T*, int, T*, int, int, int);

// Three-plane copies with chroma shifts sx, sy; a negative height flips the sources.
template <typename T, PlaneCopy<T> Copy>
int CopyThreePlanes(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u,
                    const T* src_v, int src_stride_v, T* dst_y, int dst_stride_y, T* dst_u,
                    int dst_stride_u, T* dst_v, int dst_stride_v, int width, int height, int sx,
                    int sy) {
  // Luma is optional: a null dst_y skips that plane, but a dst_y without a src_y is refused. Both
  // chroma planes are always required.
  if (!src_u || !src_v || !dst_u || !dst_v || (dst_y && !src_y)) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  if (!dst_y) src_y = nullptr;  // not read
  const ImageRows size = SizeOf(width, height, sx, sy);
  // The flip is prepared for all three planes before any is copied, so a refused stride leaves
  // every destination untouched.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, size.rows),
                  Plane(src_u, src_stride_u, size.chroma_rows),
                  Plane(src_v, src_stride_v, size.chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The absolute row count is passed because the sources are already flipped. A negative height
  // would make CopyPlane flip the destination as well, and CopyPlane_16 would copy nothing.
  if (dst_y) Copy(src_y, src_stride_y, dst_y, dst_stride_y, width, size.rows);
  Copy(src_u, src_stride_u, dst_u, dst_stride_u, size.chroma_width, size.chroma_rows);
  Copy(src_v, src_stride_v, dst_v, dst_stride_v, size.chroma_width, size.chroma_rows);
  return 0;
}

// 16-bit images of `depth` significant low bits to 8 bits; a negative height flips the sources.
int Convert16To8Image(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height, int sx, int sy, int depth) {
  // Luma is required here, unlike in CopyThreePlanes.
  if (!src_y || !src_u || !src_v || !dst_y || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  const ImageRows size = SizeOf(width, height, sx, sy);
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, size.rows),
                  Plane(src_u, src_stride_u, size.chroma_rows),
                  Plane(src_v, src_stride_v, size.chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The row kernel computes sample * scale >> 16, so this amounts to a right shift by depth - 8.
  // Depth 10 gives 16384, and 1023 * 16384 >> 16 = 255. Depths 9 to 16 keep the scale within the
  // 256 to 32768 that Convert16To8Plane asserts.
  const int scale = 1 << (24 - depth);
  Convert16To8Plane(src_y, src_stride_y, dst_y, dst_stride_y, scale, width, size.rows);
  Convert16To8Plane(src_u, src_stride_u, dst_u, dst_stride_u, scale, size.chroma_width,
                    size.chroma_rows);
  Convert16To8Plane(src_v, src_stride_v, dst_v, dst_stride_v, scale, size.chroma_width,
                    size.chroma_rows);
  return 0;
}

// The single-plane drivers' common start: a negative height walks the destination bottom-up,
// then a contiguous image becomes one row. False, with nothing done, for a destination the flip
// cannot walk (the void drivers then write nothing).
template <typename T>
bool FlipDestinationAndMerge(int& width, int& height, int& src_stride, T*& dst, int& dst_stride) {
  // The flip comes before the merge because bottom-up rows no longer follow one another in memory;
  // merging first would turn the image into one row and lose the flip. The parameters are
  // references, so the caller's loop sees the new pointer, stride, size and height.
  if (!FlipPlanes(height, Plane(dst, dst_stride, AbsHeight(height)))) {
    detail::Refuse(kTarvexErrorStride);
    return false;
  }
  // With width 640, height 480 and both strides 640, the caller is left with a single row of
  // 307200 samples.
  MergeContiguousRows(width, width, height, src_stride, dst_stride);
  return true;
}

// Row loop of the bit-depth drivers.
template <typename S, typename D>
void ConvertRows(const S* src, int src_stride, D* dst, int dst_stride, int scale, int width,
                 int height, void (*row)(const S*, D*, int, int)) {
  // The strides advance typed pointers, so they count samples of S and D and not bytes. A height
  // of zero or less does nothing.
  for (int y = 0; y < height; ++y) {
    row(src, dst, scale, width);
    src += src_stride;
    dst += dst_stride;
  }
}

}  // namespace

extern "C" {

void CopyPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  if (!FlipDestinationAndMerge(width, height, src_stride_y, dst_y, dst_stride_y)) return;
  // Source and destination are the same rows, so there is nothing to copy. The test follows the
  // flip so that it compares where the rows really go: flipping several rows in place moves dst_y
  // to the last row and is not skipped.
  if (src_y == dst_y && src_stride_y == dst_stride_y) return;
  // The kernel is chosen after the merge because merging changes the width it has to serve.
  auto CopyRow = ChooseRowKernel(detail::kCopyRowForms, width);
  for (int y = 0; y < height; ++y) {
    CopyRow(src_y, dst_y, width);
    src_y += src_stride_y;
    dst_y += dst_stride_y;
  }
}

void CopyPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y, int dst_stride_y,
                  int width, int height) {
  // A negative height copies nothing here; it does not flip as it does in CopyPlane.
  // CopyThreePlanes flips the sources itself and passes a positive row count.
  if (height <= 0) return;
  MergeContiguousRows(width, width, height, src_stride_y, dst_stride_y);
  for (int y = 0; y < height; ++y) {
    CopyRow_16_C(src_y, dst_y, width);
    src_y += src_stride_y;
    dst_y += dst_stride_y;
  }
}

void SetPlane(uint8_t* dst_y, int dst_stride_y, int width, int height, uint32_t value) {
  if (!FlipPlanes(height, Plane(dst_y, dst_stride_y, AbsHeight(height)))) {
    detail::Refuse(kTarvexErrorStride);
    return;
  }
  MergeContiguousRows(width, width, height, dst_stride_y);
  auto SetRow = ChooseRowKernel(detail::kSetRowForms, width);
  // Only the low byte is used, so a value of 0x1FF fills with 0xFF.
  const uint8_t v8 = static_cast<uint8_t>(value);
  for (int y = 0; y < height; ++y) {
    SetRow(dst_y, v8, width);
    dst_y += dst_stride_y;
  }
}

void Convert16To8Plane(const uint16_t* src_y, int src_stride_y, uint8_t* dst_y,
                       int dst_stride_y, int scale, int width, int height) {
  // The x86 kernels do not check the range; checking here keeps every flag mask alike.
  TARVEX_ASSERT(scale >= 256);
  // The limits match the ends of the useful range: at 256 a full 16-bit sample gives 65535 * 256
  // >> 16 = 255, and at 32768 a 9-bit one gives 511 * 32768 >> 16 = 255.
  TARVEX_ASSERT(scale <= 32768);
  if (!FlipDestinationAndMerge(width, height, src_stride_y, dst_y, dst_stride_y)) return;
  auto Convert16To8Row = ChooseRowKernel(detail::kConvert16To8RowForms, width);
  ConvertRows(src_y, src_stride_y, dst_y, dst_stride_y, scale, width, height, Convert16To8Row);
}

// scale is 2 to the power of the wanted depth. The reference row first widens the byte by 257, so
// 255 becomes 65535, and a scale of 1024 then gives 65535 * 1024 >> 16 = 1023, full scale in 10
// bits.
void Convert8To16Plane(const uint8_t* src_y, int src_stride_y, uint16_t* dst_y,
                       int dst_stride_y, int scale, int width, int height) {
  if (!FlipDestinationAndMerge(width, height, src_stride_y, dst_y, dst_stride_y)) return;
  // Forms that hold the scale in 16 bits declare its limit; other factors take the reference.
  auto Convert8To16Row = ChooseRowKernel(detail::kConvert8To16RowForms, width,
                                         detail::Reach{scale < 0 ? detail::kAnyReach : scale});
  ConvertRows(src_y, src_stride_y, dst_y, dst_stride_y, scale, width, height, Convert8To16Row);
}

void ConvertToMSBPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                          int dst_stride_y, int width, int height, int depth) {
  if (depth < 1 || depth > 16) return;  // no shift to make
  if (!FlipDestinationAndMerge(width, height, src_stride_y, dst_y, dst_stride_y)) return;
  auto MultiplyRow = ChooseRowKernel(detail::kMultiplyRow16Forms, width);
  // Multiplying by 1 << (16 - depth) is the left shift: at depth 10, 1023 * 64 = 65472. The depth
  // check above keeps the factor at 32768 or less, which matters because MultiplyRow_16_C uses
  // only its low 16 bits; depth 0 would turn it into 0.
  ConvertRows(src_y, src_stride_y, dst_y, dst_stride_y, 1 << (16 - depth), width, height,
              MultiplyRow);
}

void ConvertToLSBPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                          int dst_stride_y, int width, int height, int depth) {
  if (depth < 1 || depth > 16) return;  // no shift to make
  if (!FlipDestinationAndMerge(width, height, src_stride_y, dst_y, dst_stride_y)) return;
  auto DivideRow = ChooseRowKernel(detail::kDivideRow16Forms, width);
  // The row takes the high half of sample * (1 << depth), which is a right shift by 16 - depth: at
  // depth 10, 65472 * 1024 >> 16 = 1023. Depth 16 multiplies by 65536 and returns the sample
  // unchanged.
  ConvertRows(src_y, src_stride_y, dst_y, dst_stride_y, 1 << depth, width, height, DivideRow);
}

int I420Rect(uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
             int dst_stride_v, int x, int y, int width, int height, int value_y, int value_u,
             int value_v) {
  if (!dst_y || !dst_u || !dst_v) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height) || x < 0 || y < 0) return detail::Refuse(kTarvexErrorSize);
  if (value_y < 0 || value_y > 255 || value_u < 0 || value_u > 255 || value_v < 0 ||
      value_v > 255) {
    return detail::Refuse(kTarvexErrorValue);
  }
  const int chroma_width = ChromaHalf(width);
  const int chroma_height = ChromaHalf(height);  // keeps a flip
  // SetPlane returns nothing, so a stride it refused would go unreported after other planes had
  // been filled. Testing all three first means a refusal writes nothing. For a negative height,
  // the negated values are the row counts.
  if (detail::FlipUnwalkable(height, Plane(dst_y, dst_stride_y, -height),
                             Plane(dst_u, dst_stride_u, -chroma_height),
                             Plane(dst_v, dst_stride_v, -chroma_height))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  SetPlane(dst_y + static_cast<ptrdiff_t>(y) * dst_stride_y + x, dst_stride_y, width, height,
           static_cast<uint32_t>(value_y));
  // The chroma start rounds down, so a rectangle at x = 5 begins in chroma column 2, the one that
  // column 4 shares.
  SetPlane(dst_u + static_cast<ptrdiff_t>(y / 2) * dst_stride_u + x / 2, dst_stride_u,
           chroma_width, chroma_height, static_cast<uint32_t>(value_u));
  SetPlane(dst_v + static_cast<ptrdiff_t>(y / 2) * dst_stride_v + x / 2, dst_stride_v,
           chroma_width, chroma_height, static_cast<uint32_t>(value_v));
  return 0;
}

int ARGBRect(uint8_t* dst_argb, int dst_stride_argb, int x, int y, int width, int height,
             uint32_t value) {
  if (!dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height) || x < 0 || y < 0) return detail::Refuse(kTarvexErrorSize);
  // The pointer moves to the rectangle's corner before the flip, so a negative height walks the
  // rectangle bottom-up and not the whole image.
  dst_argb += static_cast<ptrdiff_t>(y) * dst_stride_argb + 4 * static_cast<ptrdiff_t>(x);
  if (!FlipPlanes(height, Plane(dst_argb, dst_stride_argb, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The merge needs the row length in bytes to compare with the stride, while width stays in
  // pixels for the kernel. The product is 64-bit because four times a large width can exceed an
  // int.
  MergeContiguousRows(4 * static_cast<int64_t>(width), width, height, dst_stride_argb);
  auto ARGBSetRow = ChooseRowKernel(detail::kARGBSetRowForms, width);
  for (int row = 0; row < height; ++row) {
    ARGBSetRow(dst_argb, value, width);
    dst_argb += dst_stride_argb;
  }
  return 0;
}

#define TARVEX_THREE_PLANE_COPY(name, T, copy, sx, sy)                                        \
  int name(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v, \
           int src_stride_v, T* dst_y, int dst_stride_y, T* dst_u, int dst_stride_u, T* dst_v, \
           int dst_stride_v, int width, int height) {                                         \
    return CopyThreePlanes<T, copy>(src_y, src_stride_y, src_u, src_stride_u, src_v,          \
                                    src_stride_v, dst_y, dst_stride_y, dst_u, dst_stride_u,   \
                                    dst_v, dst_stride_v, width, height, sx, sy);              \
  }
// The last two arguments are the chroma shifts: 1, 1 halves chroma both ways, 1, 0 halves only its
// width and 0, 0 keeps it at full size.
TARVEX_THREE_PLANE_COPY(I420Copy, uint8_t, CopyPlane, 1, 1)
TARVEX_THREE_PLANE_COPY(I422Copy, uint8_t, CopyPlane, 1, 0)
TARVEX_THREE_PLANE_COPY(I444Copy, uint8_t, CopyPlane, 0, 0)
TARVEX_THREE_PLANE_COPY(I010Copy, uint16_t, CopyPlane_16, 1, 1)
#undef TARVEX_THREE_PLANE_COPY

int I400ToI400(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  if (!src_y || !dst_y) return detail::Refuse(kTarvexErrorNullPointer);
  if (width <= 0 || BadHeight(height)) return detail::Refuse(kTarvexErrorSize);
  // The source is flipped here and height comes back positive, so CopyPlane does not flip the
  // destination a second time.
  if (!FlipPlanes(height, Plane(src_y, src_stride_y, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  return 0;
}

int I420ToI400(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  (void)src_u;
  (void)src_stride_u;
  (void)src_v;
  (void)src_stride_v;
  // The chroma arguments are ignored, so null chroma pointers are accepted.
  return I400ToI400(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
}

int ARGBCopy(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
             int dst_stride_argb, int width, int height) {
  // A row of more than INT_MAX bytes cannot be handed to the byte copy.
  if (!src_argb || !dst_argb) return detail::Refuse(kTarvexErrorNullPointer);
  // INT_MAX / 4 is 536870911, and four times that is 2147483644, so the width * 4 passed on below
  // cannot overflow.
  if (width <= 0 || width > INT_MAX / 4 || BadHeight(height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  if (!FlipPlanes(height, Plane(src_argb, src_stride_argb, AbsHeight(height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // CopyPlane works in bytes, so a pixel counts as four columns.
  CopyPlane(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width * 4, height);
  return 0;
}

#define TARVEX_16_TO_8(name, sx, sy, depth)                                                   \
  int name(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,  \
           const uint16_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,         \
           uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,     \
           int height) {                                                                      \
    return Convert16To8Image(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,   \
                             dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,   \
                             width, height, sx, sy, depth);                                   \
  }
// The last argument is the source depth, from which Convert16To8Image derives its scale: 16384 for
// depth 10 and 4096 for depth 12.
TARVEX_16_TO_8(I010ToI420, 1, 1, 10)
TARVEX_16_TO_8(I210ToI422, 1, 0, 10)
TARVEX_16_TO_8(I410ToI444, 0, 0, 10)
TARVEX_16_TO_8(I012ToI420, 1, 1, 12)
TARVEX_16_TO_8(I212ToI422, 1, 0, 12)
TARVEX_16_TO_8(I412ToI444, 0, 0, 12)
#undef TARVEX_16_TO_8

}  // extern "C"
}  // namespace tarvex
