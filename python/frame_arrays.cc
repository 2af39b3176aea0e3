/*
 * Checks numpy arrays plane by plane and records their addresses and strides in a frame, with a
 * reference to each array so the addresses stay valid. Input goes through PlaneHandles to
 * TakeFrame, which asks SizesOf what each plane must measure and lets TakePlane compare the array
 * with that. Allocation and splitting go the other way: they start from one byte buffer, and
 * PlaneViews cuts it into arrays. The overlap test works on finished frames, so both sides have to
 * be taken first. These functions use Python objects and raise Python errors, so callers must hold
 * the GIL.
 */
#include "frame_arrays.h"

#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "errors.h"
#include "names.h"

namespace tarvex_python {
namespace py = pybind11;

namespace {

// Returns a std::string so that messages can be joined with + to string literals.
std::string LayoutText(tarvex::FrameLayout layout) { return tarvex::FrameLayoutName(layout); }

const char* DtypeName(int sample_bytes) {
  return sample_bytes == 1 ? "uint8" : sample_bytes == 2 ? "uint16" : "uint32";
}

// Kind 'u' rules out signed, float and bool types of the same size. numpy marks native order '='
// and one-byte types '|', so only the opposite order has to be refused: on a little-endian machine
// '<u2' passes and '>u2' does not.
bool IsNativeUnsigned(const py::dtype& dtype, int sample_bytes) {
  // numpy's descriptor fields directly: this runs for every plane of every call.
  const auto* descriptor = py::detail::array_descriptor_proxy(dtype.ptr());
  constexpr char kForeign = (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) ? '>' : '<';
  return descriptor->kind == 'u' && descriptor->elsize == sample_bytes &&
         descriptor->byteorder != kForeign;
}

// Follows Python's tuple notation: one axis gives "(5,)" with its trailing comma, two give "(4,
// 5)" and a zero-dimensional array gives "()".
std::string ShapeText(const py::array& array) {
  std::string text = "(";
  for (py::ssize_t axis = 0; axis < array.ndim(); ++axis) {
    text += (axis ? ", " : "") + std::to_string(array.shape(axis));
  }
  return text + (array.ndim() == 1 ? ",)" : ")");
}

// The natural shape of a plane: rows x pixels (x channels when above one).
std::string ExpectedShapeText(int rows, int row_bytes, PlaneShape shape) {
  // Two rows of 6 bytes, as uint8 in 2 channels, give "(2, 3, 2) or (2, 6)". When the samples do
  // not divide into whole pixels only the flat form is offered.
  const int samples = row_bytes / shape.sample_bytes;
  if (shape.channels > 1 && samples % shape.channels == 0) {
    return "(" + std::to_string(rows) + ", " + std::to_string(samples / shape.channels) + ", " +
           std::to_string(shape.channels) + ") or (" + std::to_string(rows) + ", " +
           std::to_string(samples) + ")";
  }
  return "(" + std::to_string(rows) + ", " + std::to_string(samples) + ")";
}

// A bare array counts as a list of one plane. The handles are borrowed, so `planes` must stay
// alive while they are used. Nested lists of numbers are refused rather than converted, because a
// converted copy would not share the caller's memory.
std::vector<py::handle> PlaneHandles(py::handle planes, tarvex::FrameLayout layout,
                                     const char* role) {
  std::vector<py::handle> handles;
  if (py::isinstance<py::tuple>(planes) || py::isinstance<py::list>(planes)) {
    for (py::handle plane : planes) handles.push_back(plane);
  } else {
    handles.push_back(planes);
  }
  for (size_t index = 0; index < handles.size(); ++index) {
    if (!py::isinstance<py::array>(handles[index])) {
      RaiseTypeError(std::string(role) + ": " + LayoutText(layout) + " plane " +
                     std::to_string(index) + " is a " +
                     std::string(py::str(py::type::handle_of(handles[index]).attr("__name__"))) +
                     ", not a numpy array");
    }
  }
  return handles;
}

// The width a first plane holds, in pixels; 0 when its shape cannot be one of the layout's.
int WidthOfFirstPlane(const py::array& array, PlaneShape shape) {
  if (array.ndim() != 2 && array.ndim() != 3) return 0;
  // Axis 1 counts samples in a 2-D array but pixels in a 3-D one, so the 3-D case multiplies by
  // its channels first. With 4 channels, (h, 20) and (h, 5, 4) both hold 5 pixels, while (h, 22)
  // gives 0.
  py::ssize_t samples = array.shape(1);
  if (array.ndim() == 3) {
    if (array.shape(2) != shape.channels || shape.channels == 1) return 0;
    samples *= array.shape(2);
  }
  if (samples % shape.channels != 0 || samples / shape.channels > INT_MAX) return 0;
  return static_cast<int>(samples / shape.channels);
}

// Points plane `index` of `out` at `array` after checking it is that plane at that size.
void TakePlane(const py::array& array, int index, const char* role, bool writable,
               FrameArrays* out) {
  const tarvex::FrameLayout layout = out->frame.layout;
  const PlaneShape shape = PlaneShapeOf(layout, index);
  const int rows = out->info.rows[index];
  const int row_bytes = out->info.row_bytes[index];
  const std::string name =
      std::string(role) + ": " + LayoutText(layout) + " plane " + std::to_string(index);
  // The type comes first because the shape tests below turn sample counts into bytes with the
  // layout's sample size.
  if (!IsNativeUnsigned(array.dtype(), shape.sample_bytes)) {
    RaiseTypeError(name + " must have dtype " + DtypeName(shape.sample_bytes) + ", not " +
                   std::string(py::str(array.dtype())));
  }
  if (writable && !array.writeable()) {
    RaiseTypeError(name + " is read-only");
  }
  const py::ssize_t sample = shape.sample_bytes;
  bool fits = array.ndim() >= 2 && array.shape(0) == rows;
  if (fits && array.ndim() == 2) {
    // numpy does not give the step of an axis of length 1 a meaning, so it is ignored there.
    // Otherwise neighbours must be one sample apart: for uint16 that is 2 bytes, and a view such
    // as a[:, ::2], with 4, fails.
    fits = array.shape(1) * sample == row_bytes && (array.shape(1) == 1 || array.strides(1) == sample);
  } else if (fits && array.ndim() == 3) {
    // Both inner steps must be packed: for four uint8 channels, 1 byte between samples and 4
    // between pixels. A view with its channels reversed has a step of -1 and fails here.
    fits = shape.channels > 1 && array.shape(2) == shape.channels &&
           array.shape(1) * shape.channels * sample == row_bytes &&
           array.strides(2) == sample &&
           (array.shape(1) == 1 || array.strides(1) == sample * shape.channels);
  } else {
    fits = false;
  }
  if (!fits) {
    // Tells an array with the right number of samples but gaps or a changed order from one of the
    // wrong size, so the message can suggest a copy instead of another shape.
    const bool shape_right =
        array.ndim() >= 2 && array.shape(0) == rows &&
        array.shape(1) * (array.ndim() == 3 ? array.shape(2) : 1) * sample == row_bytes;
    if (shape_right) {
      RaiseFrameError(tarvex::kFrameErrorStride,
                      name + ": the samples of a row must be contiguous (copy the array, or "
                             "take a crop of whole pixels)");
    }
    RaiseFrameError(tarvex::kFrameErrorMismatch,
                    name + " has shape " + ShapeText(array) + ", a " +
                        std::to_string(out->frame.width) + "x" +
                        std::to_string(out->frame.height) + " frame needs " +
                        ExpectedShapeText(rows, row_bytes, shape));
  }
  // A single row has no row step: give it its own length, which every check accepts.
  const py::ssize_t stride = rows == 1 ? row_bytes : array.strides(0);
  // The lower bound is -INT_MAX and not INT_MIN, so an accepted stride can also be negated within
  // an int.
  if (stride > INT_MAX || stride < -INT_MAX) {
    RaiseFrameError(tarvex::kFrameErrorStride, name + ": its row stride does not fit an int");
  }
  // Kernels read 16- and 32-bit samples as words: each row must start on a whole sample.
  const uintptr_t address = reinterpret_cast<uintptr_t>(array.data());
  // The remainder keeps the sign of the stride in C++ (-3 % 2 is -1), so comparing with 0 covers
  // flipped views too.
  if (address % static_cast<uintptr_t>(sample) != 0 || stride % sample != 0) {
    RaiseFrameError(tarvex::kFrameErrorStride,
                    name + ": its rows do not start on whole " + DtypeName(shape.sample_bytes) +
                        " samples (an unaligned view: copy it)");
  }
  // The frame's plane pointers are to mutable bytes for sources as well, hence the cast; a
  // destination has passed the writeable test above. The address is that of row 0, which in a
  // flipped view is the highest row in memory.
  out->frame.plane[index] =
      const_cast<uint8_t*>(static_cast<const uint8_t*>(array.data()));
  out->frame.stride[index] = static_cast<int>(stride);
  out->arrays.push_back(array);
}

FrameArrays TakeFrame(const std::vector<py::handle>& handles, tarvex::FrameLayout layout,
                      int width, int height, const char* role, bool writable) {
  FrameArrays out;
  out.frame.layout = layout;
  out.frame.width = width;
  out.frame.height = height;
  // Only rows and row_bytes of these packed sizes are compared with the arrays. The strides come
  // from the arrays themselves, which is what lets padded rows and crops through.
  out.info = SizesOf(layout, width, height, 0);
  // Must pass before the loop below, which uses the position of a handle as the index into the
  // per-plane fields.
  if (static_cast<int>(handles.size()) != out.info.planes) {
    const std::string count = std::to_string(out.info.planes);
    RaiseTypeError(std::string(role) + ": " + LayoutText(layout) + " takes " +
                   (out.info.planes == 1 ? std::string("one array")
                                         : "a tuple of " + count + " planes") +
                   ", not " + std::to_string(handles.size()) +
                   (out.info.planes == 1 ? "" : " (tarvex.split cuts one buffer into planes)"));
  }
  for (size_t index = 0; index < handles.size(); ++index) {
    TakePlane(py::reinterpret_borrow<py::array>(handles[index]), static_cast<int>(index), role,
              writable, &out);
  }
  return out;
}

// numpy.ndarray(shape, dtype, buffer, offset, strides) keeps a reference to `base` and is
// read-only when `base` is, so the memory lives as long as a view does. The offsets in `info`
// count from the start of the frame, which `base_offset` places inside `base`.
py::object PlaneViews(const py::array& base, py::ssize_t base_offset, tarvex::FrameLayout layout,
                      const tarvex::FrameSizeInfo& info) {
  py::object ndarray = py::module_::import("numpy").attr("ndarray");
  py::tuple views(info.planes);
  for (int index = 0; index < info.planes; ++index) {
    const PlaneShape shape = PlaneShapeOf(layout, index);
    const py::ssize_t sample = shape.sample_bytes;
    const py::ssize_t samples = info.row_bytes[index] / sample;
    py::tuple dims, steps;
    // Whole pixels get a channel axis: 10 pixels of four uint8 channels with a stride of 64 become
    // dims (rows, 10, 4) and steps (64, 4, 1). Other rows stay flat.
    if (shape.channels > 1 && samples % shape.channels == 0) {
      dims = py::make_tuple(info.rows[index], samples / shape.channels, shape.channels);
      steps = py::make_tuple(info.stride[index], sample * shape.channels, sample);
    } else {
      dims = py::make_tuple(info.rows[index], samples);
      steps = py::make_tuple(info.stride[index], sample);
    }
    py::dtype dtype = sample == 1   ? py::dtype::of<uint8_t>()
                      : sample == 2 ? py::dtype::of<uint16_t>()
                                    : py::dtype::of<uint32_t>();
    views[index] = ndarray(dims, dtype, base, base_offset + info.offset[index], steps);
  }
  if (info.planes == 1) return views[0];
  return std::move(views);
}

// Compares whole address ranges, gaps between rows included. The left and right halves of one
// array therefore count as overlapping when they have two or more rows, although they share no
// byte.
bool Overlaps(const tarvex::Frame& a, const tarvex::FrameSizeInfo& a_info, int a_plane,
              const tarvex::Frame& b, const tarvex::FrameSizeInfo& b_info, int b_plane) {
  auto span = [](const tarvex::Frame& frame, const tarvex::FrameSizeInfo& info, int plane) {
    const intptr_t start = reinterpret_cast<intptr_t>(frame.plane[plane]);
    // With a negative stride the last row lies lowest. Three rows of 8 bytes from address 100 with
    // stride -8 give last_row -16 and the half-open range 84 to 108.
    const intptr_t last_row = static_cast<intptr_t>(info.rows[plane] - 1) * frame.stride[plane];
    const intptr_t low = start + (last_row < 0 ? last_row : 0);
    const intptr_t high = start + (last_row > 0 ? last_row : 0) + info.row_bytes[plane];
    return std::make_pair(low, high);
  };
  const auto first = span(a, a_info, a_plane);
  const auto second = span(b, b_info, b_plane);
  return first.first < second.second && second.first < first.second;
}

}  // namespace

tarvex::FrameSizeInfo SizesOf(tarvex::FrameLayout layout, int width, int height, int row_align) {
  tarvex::FrameSizeInfo info{};
  const int code = tarvex::FrameSizes(layout, width, height, row_align, &info);
  if (code != 0) {
    RaiseFrameError(code, LayoutText(layout) + " " + std::to_string(width) + "x" +
                              std::to_string(height) +
                              (row_align > 1 ? " with rows aligned to " + std::to_string(row_align)
                                             : std::string()));
  }
  return info;
}

FrameArrays FrameFromArrays(py::handle planes, tarvex::FrameLayout layout, const char* role,
                            bool writable) {
  const std::vector<py::handle> handles = PlaneHandles(planes, layout, role);
  if (handles.empty()) {
    RaiseTypeError(std::string(role) + ": " + LayoutText(layout) + " takes at least one plane");
  }
  tarvex::FrameSizeInfo smallest{};
  // The plane count is read from a 2x2 frame, whose even sides also suit layouts that need an even
  // width. Checking it before the first plane's shape keeps a wrong count from being reported as a
  // wrong size.
  if (tarvex::FrameSizes(layout, 2, 2, 0, &smallest) == 0 &&
      static_cast<int>(handles.size()) != smallest.planes) {
    TakeFrame(handles, layout, 2, 2, role, writable);  // raises, naming the planes it takes
  }
  const py::array first = py::reinterpret_borrow<py::array>(handles[0]);
  const PlaneShape shape = PlaneShapeOf(layout, 0);
  // TakePlane repeats this test, but here it has to come before the width is derived, so that a
  // wrong dtype is a TypeError even when the shape is wrong as well.
  if (!IsNativeUnsigned(first.dtype(), shape.sample_bytes)) {
    RaiseTypeError(std::string(role) + ": " + LayoutText(layout) + " plane 0 must have dtype " +
                   DtypeName(shape.sample_bytes) + ", not " + std::string(py::str(first.dtype())));
  }
  const int width = WidthOfFirstPlane(first, shape);
  // The width test stands first because WidthOfFirstPlane gives 0 for arrays without 2 or 3 axes;
  // shape(0) is then not read on a zero-dimensional array, where it would throw.
  if (width == 0 || first.shape(0) > INT_MAX || first.shape(0) == 0) {
    RaiseFrameError(tarvex::kFrameErrorSize,
                    std::string(role) + ": " + LayoutText(layout) + " plane 0 has shape " +
                        ShapeText(first) + ", which holds no " + LayoutText(layout) + " image");
  }
  return TakeFrame(handles, layout, width, static_cast<int>(first.shape(0)), role, writable);
}

FrameArrays FrameFromArrays(py::handle planes, tarvex::FrameLayout layout, int width, int height,
                            const char* role, bool writable) {
  return TakeFrame(PlaneHandles(planes, layout, role), layout, width, height, role, writable);
}

py::object AllocateFrame(tarvex::FrameLayout layout, int width, int height, int row_align,
                         FrameArrays* frame) {
  const tarvex::FrameSizeInfo info = SizesOf(layout, width, height, row_align);
  const py::ssize_t align = row_align > 1 ? row_align : 1;
  // The limit is lowered by `align` instead of adding it to the byte count, so the comparison
  // itself cannot overflow. It leaves room for the extra align - 1 bytes.
  if (info.bytes > static_cast<int64_t>(PTRDIFF_MAX) - align) {
    RaiseFrameError(tarvex::kFrameErrorSize, LayoutText(layout) + " " + std::to_string(width) +
                                                 "x" + std::to_string(height));
  }
  py::array buffer;
  try {
    buffer = py::array(py::dtype::of<uint8_t>(),
                       std::vector<py::ssize_t>{static_cast<py::ssize_t>(info.bytes) + align - 1});
  } catch (py::error_already_set& error) {
    // Only a failed allocation becomes a tarvex.Error; other Python exceptions pass through
    // unchanged.
    if (!error.matches(PyExc_MemoryError)) throw;
    RaiseFrameError(tarvex::kFrameErrorMemory,
                    LayoutText(layout) + " " + std::to_string(width) + "x" +
                        std::to_string(height) + " (" + std::to_string(info.bytes) + " bytes)");
  }
  const uintptr_t start = reinterpret_cast<uintptr_t>(buffer.data());
  // Skips to the first aligned byte: with align 64 and a start of 16 past a boundary the offset is
  // 48. The outer remainder turns 64 into 0 for a buffer that is already aligned.
  const py::ssize_t offset =
      static_cast<py::ssize_t>((align - start % static_cast<uintptr_t>(align)) % align);
  py::object views = PlaneViews(buffer, offset, layout, info);
  if (frame != nullptr) {
    *frame = FrameFromArrays(views, layout, width, height, "out", true);
  }
  return views;
}

py::object SplitFrame(py::object buffer, tarvex::FrameLayout layout, int width, int height) {
  const tarvex::FrameSizeInfo info = SizesOf(layout, width, height, 0);
  py::array bytes;
  try {
    // frombuffer shares the memory and keeps the buffer object referenced, so the views made from
    // `bytes` keep it alive in turn.
    bytes = py::module_::import("numpy").attr("frombuffer")(buffer, py::dtype::of<uint8_t>());
  } catch (py::error_already_set& error) {
    if (!error.matches(PyExc_ValueError) && !error.matches(PyExc_TypeError)) throw;
    RaiseTypeError("split: the buffer must be one contiguous block of bytes (" +
                   std::string(py::str(error.value())) + ")");
  }
  if (bytes.size() != info.bytes) {
    RaiseFrameError(tarvex::kFrameErrorMismatch,
                    "split: a " + LayoutText(layout) + " " + std::to_string(width) + "x" +
                        std::to_string(height) + " frame is " + std::to_string(info.bytes) +
                        " bytes, the buffer holds " + std::to_string(bytes.size()));
  }
  // The start of the buffer is not tested for alignment here. Views of 16- or 32-bit samples at an
  // odd address are refused by TakePlane once they are used in a conversion.
  return PlaneViews(bytes, 0, layout, info);
}

void CheckNoOverlap(const FrameArrays& src, const FrameArrays& dst) {
  for (int d = 0; d < dst.info.planes; ++d) {
    for (int s = 0; s < src.info.planes; ++s) {
      if (Overlaps(dst.frame, dst.info, d, src.frame, src.info, s)) {
        RaiseFrameError(tarvex::kFrameErrorMismatch,
                        "out plane " + std::to_string(d) + " shares memory with src plane " +
                            std::to_string(s) + " (conversion in place is not possible)");
      }
    }
    // Looking only at earlier planes tests each pair once: for three planes 0-1, then 0-2 and 1-2.
    for (int other = 0; other < d; ++other) {
      if (Overlaps(dst.frame, dst.info, d, dst.frame, dst.info, other)) {
        RaiseFrameError(tarvex::kFrameErrorMismatch, "out planes " + std::to_string(other) +
                                                         " and " + std::to_string(d) +
                                                         " share memory");
      }
    }
  }
}

}  // namespace tarvex_python
