// numpy arrays as the frame layer's frames: each plane an array whose rows may sit anywhere
// (any row stride, negative too, as in a crop or a flipped view) but whose pixels within a row
// are contiguous, of the layout's sample type, and exactly as wide and tall as the layout's
// plane at the frame's size. Nothing here copies pixels.
#ifndef TARVEX_PYTHON_FRAME_ARRAYS_H_
#define TARVEX_PYTHON_FRAME_ARRAYS_H_

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <vector>

#include "tarvex/frame.h"

namespace tarvex_python {

// A frame over numpy arrays; `arrays` keeps them alive while `frame` points into them.
struct FrameArrays {
  tarvex::Frame frame{};
  tarvex::FrameSizeInfo info{};
  std::vector<pybind11::array> arrays;
};

// `planes` (one array, or a tuple or list of one array a plane) as a frame of `layout`, its
// size taken from the first plane. `role` ("src", "out") names the argument in messages.
// Raises TypeError for a wrong type or dtype, tarvex.Error for wrong shapes or strides.
FrameArrays FrameFromArrays(pybind11::handle planes, tarvex::FrameLayout layout,
                            const char* role, bool writable);

// The same, also requiring the size width x height.
FrameArrays FrameFromArrays(pybind11::handle planes, tarvex::FrameLayout layout, int width,
                            int height, const char* role, bool writable);

// New uninitialised arrays for a frame of `layout` at width x height: one buffer with the
// planes as views into it, rows aligned to `row_align` bytes (0: packed rows). Returns the
// array (packed layouts) or the tuple of planes, and fills `frame` when it is not null.
pybind11::object AllocateFrame(tarvex::FrameLayout layout, int width, int height, int row_align,
                               FrameArrays* frame);

// Views of the planes of one contiguous frame in `buffer` (anything with the buffer protocol
// that holds exactly the frame's bytes); read-only when the buffer is.
pybind11::object SplitFrame(pybind11::object buffer, tarvex::FrameLayout layout, int width,
                            int height);

// FrameSizes, raising tarvex.Error on refusal.
tarvex::FrameSizeInfo SizesOf(tarvex::FrameLayout layout, int width, int height, int row_align);

// Raises tarvex.Error when any byte the destination's planes span could be one of the source's
// or of another destination plane (a conversion in place is not one the kernels can do).
void CheckNoOverlap(const FrameArrays& src, const FrameArrays& dst);

}  // namespace tarvex_python

#endif  // TARVEX_PYTHON_FRAME_ARRAYS_H_
