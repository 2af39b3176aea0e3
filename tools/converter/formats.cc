// The -formats list of tarvex-convert, in the style of the help text.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "layouts.h"
#include "options.h"
#include "tarvex/frame.h"

namespace {

// Zero-based column where the text starts: the prefix fills columns 0 to 24 and the space in the
// final printf takes column 25.
constexpr size_t kTextColumn = 26;

// " <label> ...... <text>", the text starting where the help's does; continuation lines are
// indented to the same column.
void Line(const std::string& label, const char* text) {
  std::string prefix = " " + label + " ";
  // A prefix of up to 24 characters still leaves room for one dot; a longer one gets a line to
  // itself and the text starts on the next. This bound also keeps the unsigned subtraction below
  // from wrapping.
  if (prefix.size() + 2 > kTextColumn) {
    printf("%s\n", prefix.c_str());
    prefix.clear();
  }
  // "-f <filter>" makes a prefix of 13 characters, so 12 dots bring it to 25. A prefix cleared
  // above is filled with 25 spaces instead.
  prefix.append(kTextColumn - 1 - prefix.size(), prefix.empty() ? ' ' : '.');
  const std::string indent(kTextColumn, ' ');
  std::string body = text;
  // The search resumes inside the indent just inserted, which holds no newline, so each original
  // break is indented once.
  for (size_t at = body.find('\n'); at != std::string::npos; at = body.find('\n', at + 1)) {
    body.insert(at + 1, indent);
  }
  printf("%s %s\n", prefix.c_str(), body.c_str());
}

// True when the frame layer converts `from` frames to `to` frames of the same size.
bool Converts(Layout from, Layout to) {
  tarvex::Frame src = {}, dst = {};
  src.layout = FrameLayoutOf(from);
  dst.layout = FrameLayoutOf(to);
  // Equal sizes keep scaling out of the answer, and the planes stay unset because only the layouts
  // are being asked about.
  src.width = dst.width = src.height = dst.height = 64;
  return tarvex::FrameExplain(&src, &dst, nullptr, nullptr, 0) == 0;
}

}  // namespace

// Prints to standard output and ends the process with status 0, so nothing after a call to it
// runs. The input and output notes are worked out from the frame layer on each run; the option
// texts are fixed strings to be kept in step by hand.
void PrintFormats() {
  printf("Layouts, by a marker in the file name (input and output):\n");
  for (int i = 0; i < kLayoutCount; ++i) {
    const Layout layout = static_cast<Layout>(i);
    const LayoutInfo& info = InfoOf(layout);
    std::string label = info.marker;
    if (layout == Layout::kI420) label = "_P420. _I420.";
    // What the library converts: from this layout to any other, and into it from any other.
    bool in = false, out = false;
    for (int j = 0; j < kLayoutCount; ++j) {
      // Converting to itself doesn't count, so a layout with no other partner is listed as
      // "neither".
      if (j == i) continue;
      in = in || Converts(layout, static_cast<Layout>(j));
      out = out || Converts(static_cast<Layout>(j), layout);
    }
    const char* use = in && out ? "" : in ? "; input only" : out ? "; output only" : "; neither";
    const std::string text = std::string(info.name) + ": " + info.contents + "\nscaled as " +
                             InfoOf(info.working).name + use;
    Line(label, text.c_str());
  }
  // Line doesn't wrap: the breaks in these texts are placed by hand.
  Line("*.y4m",
       "YUV4MPEG2: a header, then FRAME and one frame, each time.\n"
       "Input chroma 420jpeg, 420mpeg2, 420paldv (I420), 422,\n"
       "444, mono (I400), 420p10 (I010); output one of these,\n"
       "from the marker in its name, else the input's layout,\n"
       "else I420. Frame rate, aspect, interlacing and X\n"
       "parameters pass to .y4m outputs where they still hold.");
  printf("Markers: \"_P420.\" decides, then \"_ARGB.\", then the others in this order; a name\n"
         "with \"_P420.\" or \"_ARGB.\" is a raw file whatever it ends with.\n");
  printf("Each output is written at the size its name holds, else the -d size, else the\n"
         "first output name's size, else the source's.\n");
  printf("More options:\n");
  Line("-matrix <name>",
       "Colours between YUV and RGB, both ways: bt601\n"
       "(default), bt601-full (or jpeg), bt709, bt709-full,\n"
       "bt2020, bt2020-full; limited ranges by the standards.");
  Line("-j <threads>",
       "Threads, 1 to 64 (default 1): frames converted at a\n"
       "time, or for frames of 1280x720 and more, bands of\n"
       "rows of one frame.");
  Line("-if <layout>",
       "Layout of a raw input \"-\" or of an input name\n"
       "without a marker (a name above: NV12, ARGB, ...).");
  Line("-of <layout>",
       "Layout of outputs whose names have no marker; an\n"
       "output \"-\" is then raw frames of it.");
  Line("-plan", "Print each output's chain of library calls; stop.");
  Line("-", "As the input: standard input, Y4M (raw with -s and\n"
            "-if). As an output: standard output, Y4M (raw with\n"
            "-of); the -v lines then go to standard error.");
  {  // a block of its own: the text is freed before exit ends the run
    std::string names =
        "Scaling filter: 0 = point, 1 = linear (default),\n2 = bilinear, 3 = box, or a name:";
    for (int i = 0; i < kFilterNameCount; ++i) {
      // Five names a row: indexes 0, 5, 10 and so on start a new one. The std::string makes the
      // plus a concatenation, not pointer arithmetic.
      names += (i % 5 == 0 ? "\n" : " ") + std::string(kFilterNames[i].name);
    }
    names += "\n(lanczos has 3 lobes; bicubic is Catmull-Rom).";
    Line("-f <filter>", names.c_str());
  }
  Line("-formats", "this list");
  printf("A terminal standard error shows progress (not with -v).\n");
  exit(0);
}
