// The tarvex Python module: frame conversion and scaling on numpy arrays through the frame
// layer, without copies, with the GIL released while the library runs.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "errors.h"
#include "frame_arrays.h"
#include "names.h"
#include "tarvex/frame.h"

namespace tarvex_python {
namespace py = pybind11;
namespace {

// Lets unique_ptr release a plan through the library. unique_ptr skips its deleter for a null
// pointer, so a plan that could not be made needs no special case.
struct PlanDeleter {
  void operator()(tarvex::FramePlan* plan) const { tarvex::FramePlanDestroy(plan); }
};

// The options every call takes by name, as the frame layer's structs.
struct Settings {
  tarvex::FrameOptions options;
  // One colour serves both sides: it is copied into the source's and the destination's description
  // alike.
  tarvex::FrameColour colour;
};

// A number argument, or TypeError naming it.
template <typename T>
T NumberArgument(py::handle value, const char* name, const char* kind) {
  // The cast takes a Python int where T is double but refuses a float where T is int, so lobes=3.0
  // is a TypeError. RaiseTypeError does not return, which is why nothing follows the catch.
  try {
    return py::cast<T>(value);
  } catch (py::cast_error&) {
    RaiseTypeError(std::string(name) + " must be " + kind);
  }
}

// The filter by name and its parameters: b and c belong to "bicubic" (catmull-rom and mitchell
// are fixed pairs), lobes to "lanczos" (the other Lanczos names fix theirs). A parameter given
// to a filter that does not take it is refused rather than ignored; values out of range are
// the library's to refuse.
void SetFilter(const std::string& name, py::handle b, py::handle c, py::handle lobes,
               tarvex::FrameOptions* options) {
  const NamedFilter named = FilterFromName(name);
  options->filter = named.mode;
  const bool bicubic = named.mode == static_cast<tarvex::FilterMode>(tarvex::kFrameFilterBicubic);
  const bool lanczos = named.mode == static_cast<tarvex::FilterMode>(tarvex::kFrameFilterLanczos);
  // None alone means "not given": b=0 is a value, and is refused with another filter just as b=0.5
  // is.
  if ((!b.is_none() || !c.is_none()) && !bicubic) {
    throw py::value_error("b and c apply to filter 'bicubic' only, not '" + name + "'");
  }
  // A nonzero named.lobes marks a name that fixes its own count. Plain "lanczos" accepts lobes=4,
  // while "lanczos3" refuses the argument even when it is 3.
  if (!lobes.is_none() && (!lanczos || named.lobes != 0)) {
    throw py::value_error("lobes apply to filter 'lanczos' only, not '" + name + "'");
  }
  // A parameter left at None keeps what `options` already holds, so the defaults must have been
  // filled in before this function is called.
  if (!b.is_none()) options->resample.b = NumberArgument<double>(b, "b", "a number");
  if (!c.is_none()) options->resample.c = NumberArgument<double>(c, "c", "a number");
  if (named.lobes != 0) options->resample.lobes = named.lobes;
  if (!lobes.is_none()) options->resample.lobes = NumberArgument<int>(lobes, "lobes", "an int");
}

Settings MakeSettings(const std::string& filter, const std::string& matrix,
                      const std::string& range, const std::string& chroma, int rotate, bool mirror,
                      const std::string& alpha, int threads, py::handle b, py::handle c,
                      py::handle lobes) {
  Settings settings{};
  // Has to precede SetFilter and the assignments below, which replace single fields and would
  // otherwise be overwritten by the defaults.
  tarvex::FrameOptionsInit(&settings.options);
  SetFilter(filter, b, c, lobes, &settings.options);
  settings.options.chroma = ChromaFromName(chroma);
  // The turn and the thread count are copied as given, without a range check here. The names, by
  // contrast, go through lookups before they reach the options.
  settings.options.rotation = rotate;
  settings.options.mirror = mirror ? 1 : 0;
  settings.options.alpha = AlphaFromName(alpha);
  settings.options.threads = threads;
  settings.colour.matrix = MatrixFromName(matrix);
  settings.colour.range = RangeFromName(range);
  return settings;
}

// Gives text such as "I420 640x480", the fallback when the library has no explanation and the
// detail of a failed run.
std::string SizeText(const tarvex::Frame& frame) {
  return std::string(tarvex::FrameLayoutName(frame.layout)) + " " + std::to_string(frame.width) +
         "x" + std::to_string(frame.height);
}

// A plan with the descriptions it was made for. One frame at a time runs on it: a second
// Python thread calling the same plan waits for the first.
class Plan {
 public:
  // The descriptions are stored first and the plan is made from the stored copies, so what Run
  // later checks arrays against is what the library planned for. threads_ is only the number
  // reported to Python, with anything below 1 shown as 1; the library receives options.threads
  // unchanged.
  Plan(const tarvex::Frame& src, const tarvex::Frame& dst, const tarvex::FrameOptions& options)
      : src_(src), dst_(dst), threads_(options.threads > 1 ? options.threads : 1) {
    int code = 0;
    plan_.reset(tarvex::FramePlanCreate(&src_, &dst_, &options, &code));
    if (plan_ == nullptr) {
      // A code alone does not say which option or size was the trouble, so the library is asked
      // again for a text. The buffer starts as an empty string so that a call which writes nothing
      // can be told apart below.
      char why[256] = "";
      tarvex::FrameExplain(&src_, &dst_, &options, why, sizeof(why));
      // A null plan with code 0 is reported as a lack of memory, because an error with code 0
      // would not tell the caller what failed. Raising from the constructor means no Plan object
      // without a plan can exist.
      RaiseFrameError(code != 0 ? code : tarvex::kFrameErrorMemory,
                      why[0] != '\0' ? std::string(why) : SizeText(src_) + " to " + SizeText(dst_));
    }
  }

  // Converts `src` into `out` (new arrays when None) and returns the destination object.
  py::object Run(py::handle src, py::object out) {
    // The size is fixed by the plan, so this overload requires it instead of deriving it from the
    // first plane. `source` also holds references to the arrays, which keeps their memory in place
    // while Execute runs without the GIL.
    FrameArrays source =
        FrameFromArrays(src, src_.layout, src_.width, src_.height, "src", false);
    FrameArrays destination;
    if (out.is_none()) {
      // Fresh arrays cannot share memory with the source, so the overlap check is needed only for
      // arrays the caller brings. `out` is replaced by the new object, so both branches end by
      // returning the destination.
      out = AllocateFrame(dst_.layout, dst_.width, dst_.height, 0, &destination);
    } else {
      destination = FrameFromArrays(out, dst_.layout, dst_.width, dst_.height, "out", true);
      // Comes before Execute so that a refused pair of arrays leaves the destination untouched.
      CheckNoOverlap(source, destination);
    }
    Execute(&source, &destination, 1);
    return out;
  }

  // Runs `repeats` conversions in one call without the module's per-call work and returns
  // the seconds they took: the library's own time, for measuring the module's overhead.
  double TimeRepeated(py::handle src, py::handle out, int repeats) {
    FrameArrays source =
        FrameFromArrays(src, src_.layout, src_.width, src_.height, "src", false);
    FrameArrays destination =
        FrameFromArrays(out, dst_.layout, dst_.width, dst_.height, "out", true);
    CheckNoOverlap(source, destination);
    // The clock starts after the arrays are checked, so that work is left out. Execute's own steps
    // are included: releasing and retaking the GIL, and any wait for another thread's run on this
    // plan. With repeats of 0 or less no conversion runs and the result is close to zero.
    const auto start = std::chrono::steady_clock::now();
    Execute(&source, &destination, repeats);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  std::string Describe() const { return tarvex::FramePlanDescribe(plan_.get()); }
  py::tuple Src() const { return Description(src_); }
  py::tuple Dst() const { return Description(dst_); }
  int Threads() const { return threads_; }

 private:
  // Turns a stored frame into the (layout, width, height) form that the constructor takes, so
  // plan.src can be passed back in to make another plan. The colour is not part of the tuple.
  static py::tuple Description(const tarvex::Frame& frame) {
    return py::make_tuple(tarvex::FrameLayoutName(frame.layout), frame.width, frame.height);
  }

  void Execute(FrameArrays* source, FrameArrays* destination, int repeats) {
    // Frames built from arrays carry no colour of their own, since the arrays cannot tell it. The
    // plan's colour is filled in so the frame passed to a run matches the description it was made
    // for.
    source->frame.colour = src_.colour;
    destination->frame.colour = dst_.colour;
    int code = 0;
    {
      // The GIL is released before the mutex is taken, so a thread waiting its turn does not stop
      // other Python threads. The order also matters on the way out: the mutex is unlocked first
      // and the GIL retaken after. The other way round, one thread could hold the mutex while
      // waiting for the GIL and another hold the GIL while waiting for the mutex, and neither
      // would go on.
      py::gil_scoped_release unlocked;
      std::lock_guard<std::mutex> one_frame_at_a_time(running_);
      // Stops at the first failing run, so the code raised below is that run's and is not replaced
      // by a later one.
      for (int run = 0; run < repeats && code == 0; ++run) {
        code = tarvex::FramePlanRun(plan_.get(), &source->frame, &destination->frame);
      }
    }
    // Stands outside the block because raising creates Python objects, which needs the GIL back.
    if (code != 0) RaiseFrameError(code, SizeText(src_) + " to " + SizeText(dst_));
  }

  // Both hold layout, size and colour only; their plane pointers stay null. The pixels come with
  // each call, in frames built for that call.
  tarvex::Frame src_;
  tarvex::Frame dst_;
  int threads_;
  std::unique_ptr<tarvex::FramePlan, PlanDeleter> plan_;
  // Serialises runs on plan_, which FramePlanRun works through. A std::mutex can be neither copied
  // nor moved, and so neither can a Plan.
  std::mutex running_;
};

// Leaves the plane pointers null and the strides 0: enough to make a plan, not to run one. Inside
// Plan the name means the static member, which goes the other way and returns a tuple.
tarvex::Frame Description(tarvex::FrameLayout layout, int width, int height,
                          const tarvex::FrameColour& colour) {
  tarvex::Frame frame{};
  frame.layout = layout;
  frame.colour = colour;
  frame.width = width;
  frame.height = height;
  return frame;
}

tarvex::Frame DescriptionFromTuple(py::handle desc, const tarvex::FrameColour& colour,
                                   const char* role) {
  // Tested by type and not by length alone, because a three-letter string is also a sequence of
  // three items. Lists are accepted as well as tuples.
  if (!py::isinstance<py::tuple>(desc) && !py::isinstance<py::list>(desc)) {
    RaiseTypeError(std::string(role) + " must be a (layout, width, height) tuple");
  }
  py::sequence items = py::reinterpret_borrow<py::sequence>(desc);
  if (items.size() != 3) {
    RaiseTypeError(std::string(role) + " must be a (layout, width, height) tuple");
  }
  return Description(LayoutFromName(py::cast<std::string>(items[0])), py::cast<int>(items[1]),
                     py::cast<int>(items[2]), colour);
}

py::object Convert(py::object src, const std::string& src_layout, const std::string& dst_layout,
                   py::object size, const std::string& filter, const std::string& matrix,
                   const std::string& range, const std::string& chroma, int rotate, bool mirror,
                   int threads, py::object out, const std::string& alpha, py::object b,
                   py::object c, py::object lobes) {
  // The option names are looked up before the arrays are read, so a misspelt name is reported
  // ahead of a problem with the arrays.
  const Settings settings =
      MakeSettings(filter, matrix, range, chroma, rotate, mirror, alpha, threads, b, c, lobes);
  const tarvex::FrameLayout from = LayoutFromName(src_layout);
  const tarvex::FrameLayout to = LayoutFromName(dst_layout);
  // Taken here only to learn the source's size, which the caller does not pass. Plan::Run takes
  // the arrays again against that size.
  const FrameArrays source = FrameFromArrays(src, from, "src", false);
  int width = 0;
  int height = 0;
  // The result's size comes from `size` first, then from `out`, then from the source. When both
  // `size` and `out` are given, `size` decides, and Run refuses arrays that do not measure exactly
  // that.
  if (!size.is_none()) {
    std::pair<int, int> wanted;
    try {
      wanted = py::cast<std::pair<int, int>>(size);
    } catch (py::cast_error&) {
      RaiseTypeError("size must be a (width, height) pair of ints");
    }
    width = wanted.first;
    height = wanted.second;
  } else if (!out.is_none()) {
    // Used for its size only and dropped at the end of this branch. The check that it shares no
    // memory with the source is made in Run.
    const FrameArrays given = FrameFromArrays(out, to, "out", true);
    width = given.frame.width;
    height = given.frame.height;
  } else {
    // A quarter turn swaps the sides: a 640x480 source with rotate=90 gives a 480x640 result,
    // while 180 keeps 640x480. Other values keep the source's size too and travel on in the
    // options.
    const bool turned = rotate == 90 || rotate == 270;
    width = turned ? source.frame.height : source.frame.width;
    height = turned ? source.frame.width : source.frame.height;
  }
  // The plan lives for this one call, so its setup is paid each time. Making it before Run means a
  // conversion the library refuses is reported before new arrays are allocated or `out` is
  // written.
  Plan plan(Description(from, source.frame.width, source.frame.height, settings.colour),
            Description(to, width, height, settings.colour), settings.options);
  return plan.Run(src, out);
}

// The shape table has to agree with what TakePlane accepts: for layouts with several channels both
// a channel axis and flat rows, for the others two axes only.
const char kModuleDoc[] = R"doc(Frame conversion and scaling on numpy arrays, exact and the same on every processor.

A frame is one numpy array for a packed layout (ARGB, RGB24, YUY2, RGB565 ...) or a tuple of
planes for planar and semi-planar layouts (I420: Y, U, V; NV12: Y, UV). Arrays are used in
place, never copied: rows may be strided (a crop of a larger frame, a flipped view), while the
samples within a row must be contiguous.

Shapes, for a width x height frame (chroma sizes round up):
  ARGB, ABGR, RGBA, BGRA, AYUV   uint8  (height, width, 4) or (height, width * 4)
  RGB24, RAW                     uint8  (height, width, 3) or (height, width * 3)
  YUY2, UYVY                     uint8  (height, width, 2) or (height, width * 2), even width
  RGB565, ARGB1555, ARGB4444     uint16 (height, width)
  AR30, AB30                     uint32 (height, width)
  AR64, AB64                     uint16 (height, width, 4) or (height, width * 4)
  I420 (I422, I444, I400)        uint8 planes (height, width), chroma (ch, cw)
  NV12 (NV21, NV16, NV24)        uint8 Y (height, width), UV (ch, cw, 2) or (ch, cw * 2)
  I010, I210, I410, I012         uint16 planes as I420, I422, I444, I420
  P010, P210, P410               uint16 planes as NV12, NV16, NV24

Byte orders are as in memory: ARGB is B, G, R, A bytes (OpenCV's BGRA), RAW is R, G, B (OpenCV's
RGB), RGB24 is B, G, R (OpenCV's BGR).

Names: filters "point", "linear", "bilinear", "box", and the resampler's "bicubic", "catmull-rom",
"mitchell", "lanczos", "lanczos2", "lanczos3", "lanczos4", "spline16", "spline36", "area";
matrices "bt601", "bt709", "bt2020"; ranges "limited", "full"; chroma upsampling "repeat",
"linear", "bilinear"; alpha "keep", "attenuate", "unattenuate". Refusals raise tarvex.Error (a
ValueError) with the library's text, wrong types and dtypes TypeError; nothing is written to a
destination then. The GIL is released while a frame converts, so Python threads convert frames
in parallel.)doc";

// The defaults given for b, c and lobes are not set in this module: the arguments default to None,
// which leaves the library's own values in the options. A change to those has to be repeated in
// this text.
const char kConvertDoc[] = R"doc(Converts (and scales, turns, mirrors) one frame and returns the result: a new array or tuple of
planes, or `out` filled in place. The arguments after `size` are keywords only.

src         the source frame: an array, or a tuple of planes
src_layout  its layout by name ("I420", "NV12", "ARGB", "RAW", "P010", ...)
dst_layout  the result's layout
size        (width, height) of the result, after any turn; default: out's size, else the
            source's (with width and height swapped for rotate 90 and 270)
filter      the scaling filter by name ("bilinear", "lanczos3", "spline36", "area" ...)
b, c        "bicubic"'s B and C (default 0 and 0.5: Catmull-Rom; 1/3, 1/3 is "mitchell")
lobes       "lanczos"'s lobes, 2, 3 (the default) or 4 ("lanczos2" .. "lanczos4" fix them)
matrix, range  the colour of the YUV side (both sides when both are YUV)
chroma      chroma upsampling where YUV becomes RGB
rotate      clockwise quarter turn in degrees: 0, 90, 180, 270
mirror      mirror left to right (before the turn)
threads     bands of rows converted on that many threads (1 to 64)
out         arrays to write the result into (checked first; not the source's memory)
alpha       "attenuate" premultiplies colour by alpha, "unattenuate" undoes it

For frame after frame, make a tarvex.Plan once and call it: a plan keeps its scratch and its
threads.)doc";

// The first line spells out the signature with its defaults by hand. They repeat the py::arg
// values of the class registration below, so the two have to be changed together.
const char kPlanDoc[] = R"doc(Plan(src, dst, *, filter="bilinear", matrix="bt601", range="limited", chroma="repeat", rotate=0, mirror=False, threads=1, alpha="keep", b=None, c=None, lobes=None)

A conversion made once and run on frame after frame. `src` and `dst` are (layout, width,
height) tuples; the options are those of tarvex.convert. Raises tarvex.Error naming the reason
when the library cannot convert the pair with these options.

plan(src, out=None) converts one frame and returns `out`, or new arrays when it is None.
plan.describe() is the chain of library entry points, one step a line. A plan runs one frame
at a time: Python threads sharing a plan take turns, threads with their own plans run at once.)doc";

}  // namespace
}  // namespace tarvex_python

PYBIND11_MODULE(tarvex, module) {
  namespace py = pybind11;
  using namespace tarvex_python;
  module.doc() = kModuleDoc;
  // Comes first so the exception exists before a function that may raise it can be called. If the
  // type cannot be created, the exception leaves this block and the import fails.
  DefineErrorType(module);

  // pybind11 matches the py::arg entries to Convert's parameters by position, so both lists must
  // keep the same order. A swap of two strings, such as matrix and range, would still compile and
  // send each value to the wrong lookup.
  module.def("convert", &Convert, kConvertDoc, py::arg("src"), py::arg("src_layout"),
             py::arg("dst_layout"), py::arg("size") = py::none(), py::kw_only(),
             py::arg("filter") = "bilinear", py::arg("matrix") = "bt601",
             py::arg("range") = "limited", py::arg("chroma") = "repeat", py::arg("rotate") = 0,
             py::arg("mirror") = false, py::arg("threads") = 1, py::arg("out") = py::none(),
             py::arg("alpha") = "keep", py::arg("b") = py::none(), py::arg("c") = py::none(),
             py::arg("lobes") = py::none());

  // The argument order here follows the constructor lambda and differs from convert's: there is no
  // size and no out, and alpha comes directly after threads.
  py::class_<Plan>(module, "Plan", kPlanDoc)
      .def(py::init([](py::handle src, py::handle dst, const std::string& filter,
                       const std::string& matrix, const std::string& range,
                       const std::string& chroma, int rotate, bool mirror, int threads,
                       const std::string& alpha, py::object b, py::object c, py::object lobes) {
             // Made once and used for both descriptions, so the source and the destination get the
             // same colour.
             const Settings settings = MakeSettings(filter, matrix, range, chroma, rotate,
                                                    mirror, alpha, threads, b, c, lobes);
             // Returned by pointer because a Plan cannot be moved; pybind11 takes over the
             // unique_ptr as the Python object's holder.
             return std::make_unique<Plan>(DescriptionFromTuple(src, settings.colour, "src"),
                                           DescriptionFromTuple(dst, settings.colour, "dst"),
                                           settings.options);
           }),
           py::arg("src"), py::arg("dst"), py::kw_only(), py::arg("filter") = "bilinear",
           py::arg("matrix") = "bt601", py::arg("range") = "limited",
           py::arg("chroma") = "repeat", py::arg("rotate") = 0, py::arg("mirror") = false,
           py::arg("threads") = 1, py::arg("alpha") = "keep", py::arg("b") = py::none(),
           py::arg("c") = py::none(), py::arg("lobes") = py::none())
      .def("__call__", &Plan::Run, "Converts one frame; returns out, or new arrays.",
           py::arg("src"), py::arg("out") = py::none())
      .def("describe", &Plan::Describe,
           "The chain of entry points the plan calls, one step a line.")
      .def_property_readonly("src", &Plan::Src, "(layout, width, height) of the source")
      .def_property_readonly("dst", &Plan::Dst, "(layout, width, height) of the result")
      .def_property_readonly("threads", &Plan::Threads, "threads a frame is converted on")
      .def("__repr__", [](const Plan& plan) {
        // Uses Python's repr of the two tuples, giving text such as tarvex.Plan(('I420', 640,
        // 480), ('ARGB', 640, 480)). Options that differ from the defaults are not shown.
        return "tarvex.Plan(" + std::string(py::repr(plan.Src())) + ", " +
               std::string(py::repr(plan.Dst())) + ")";
      })
      .def("_time_repeated", &Plan::TimeRepeated,
           "Seconds for `repeats` conversions of src into out in one call (for benchmarks).",
           py::arg("src"), py::arg("out"), py::arg("repeats"));

  module.def(
      "allocate",
      [](const std::string& layout, int width, int height, int align) {
        // No conversion follows, so no frame is asked for: the null pointer skips the step that
        // would take the new arrays as a destination.
        return AllocateFrame(LayoutFromName(layout), width, height, align, nullptr);
      },
      R"doc(allocate(layout, width, height, align=0)

New uninitialised arrays for a width x height frame of `layout`: one array, or a tuple of plane
views into one buffer. align=64 starts the buffer and every row on a 64-byte boundary.)doc",
      py::arg("layout"), py::arg("width"), py::arg("height"), py::arg("align") = 0);

  module.def(
      "split",
      [](py::object buffer, const std::string& layout, int width, int height) {
        // The returned views hold on to the buffer themselves, so the caller may drop its own
        // reference to it.
        return SplitFrame(std::move(buffer), LayoutFromName(layout), width, height);
      },
      R"doc(split(buffer, layout, width, height)

Views of the planes of one contiguous frame (planes back to back, rows packed: as a raw file
or an encoder holds it) in `buffer`, which holds exactly that frame's bytes: bytes, bytearray,
memoryview or a contiguous numpy array. The views share its memory (read-only for bytes). A
packed layout gives one array.

  y, uv = tarvex.split(numpy.fromfile("cam.nv12", numpy.uint8, count=w * h * 3 // 2), "NV12", w, h))doc",
      py::arg("buffer"), py::arg("layout"), py::arg("width"), py::arg("height"));

  module.def(
      "sizes",
      [](const std::string& layout, int width, int height, int align) {
        // For "I420" at 5x3 the chroma planes round up to 3x2, so row_bytes is (5, 3, 3), rows (3,
        // 2, 2), offset (0, 15, 21) and bytes 15 + 6 + 6 = 27.
        const tarvex::FrameSizeInfo info = SizesOf(LayoutFromName(layout), width, height, align);
        // Copies the first info.planes entries only, so the tuples are as long as the layout has
        // planes: one entry for "ARGB", three for "I420".
        auto four = [&](const int* values) {
          py::list list;
          for (int plane = 0; plane < info.planes; ++plane) list.append(values[plane]);
          return py::tuple(list);
        };
        py::list offsets;
        for (int plane = 0; plane < info.planes; ++plane) offsets.append(info.offset[plane]);
        py::dict result;
        result["planes"] = info.planes;
        result["row_bytes"] = four(info.row_bytes);
        result["rows"] = four(info.rows);
        result["stride"] = four(info.stride);
        result["offset"] = py::tuple(offsets);
        result["bytes"] = info.bytes;
        return result;
      },
      R"doc(sizes(layout, width, height, align=0)

The planes of a contiguous width x height frame of `layout` as a dict: planes, row_bytes, rows,
stride (row_bytes rounded up to `align`), offset (of each plane) and bytes (of the frame).)doc",
      py::arg("layout"), py::arg("width"), py::arg("height"), py::arg("align") = 0);

  module.def("layouts", &LayoutNames, "The names of the layouts, as convert and Plan take them.");
  module.attr("__version__") = TARVEX_PYTHON_VERSION;
}
