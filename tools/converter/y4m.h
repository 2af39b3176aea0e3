// YUV4MPEG2 stream headers for tarvex-convert: "YUV4MPEG2 W<w> H<h> F<n>:<d> I<i> A<n>:<d>
// C<chroma> X<any>" then, before every frame, "FRAME" and a newline.
#ifndef TARVEX_TOOLS_CONVERTER_Y4M_H_
#define TARVEX_TOOLS_CONVERTER_Y4M_H_

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "layouts.h"

// Longer header or FRAME lines are refused.
constexpr size_t kMaxY4mLine = 1024;

struct Y4mHeader {
  int width = 0;
  int height = 0;
  int rate_num = 0, rate_den = 0;      // 0:0 when absent
  int aspect_num = 0, aspect_den = 0;  // 0:0 when unknown
  char interlace = 0;                  // 'p', 't', 'b', 'm', or 0 when absent
  std::string chroma = "420jpeg";      // the C parameter; 420jpeg when absent
  std::vector<std::string> extras;     // X parameters, without the X
  Layout layout = Layout::kI420;
};

// Parses a header line (without its newline). False with the reason in *why.
bool ParseY4mHeader(const std::string& line, Y4mHeader* header, std::string* why);

// The layout a chroma tag names; kUnknown for tags the converter cannot hold.
Layout LayoutOfY4mChroma(const std::string& chroma);
// The chroma tag of a layout; nullptr when Y4M cannot hold it.
const char* Y4mChromaOf(Layout layout);

// The header line (with its newline) of an output of `layout` at width x height, with what of
// `input` still holds after scaling from in_width x in_height; `input` may be null (a raw
// input: 25 frames a second, nothing else known).
std::string FormatY4mHeader(const Y4mHeader* input, int in_width, int in_height, Layout layout,
                            int width, int height);

enum class LineResult { kLine, kEnd, kTooLong, kError };
// Reads one line, up to and without its newline. kEnd at the end of the input (a line cut off
// by the end counts as the end too).
LineResult ReadY4mLine(FILE* file, std::string* line);

#endif  // TARVEX_TOOLS_CONVERTER_Y4M_H_
