// What a run of tarvex-convert does, resolved from the command line (and a YUV4MPEG2 input's
// header) before any output is touched: the input, and each output's layout and size.
#ifndef TARVEX_TOOLS_CONVERTER_PLAN_H_
#define TARVEX_TOOLS_CONVERTER_PLAN_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "conversion.h"
#include "layouts.h"
#include "messages.h"
#include "options.h"
#include "y4m.h"

struct InputPlan {
  const char* name = nullptr;
  bool is_stdin = false;
  bool y4m = false;
  Y4mHeader header;                  // of a Y4M input
  Layout layout = Layout::kUnknown;  // unknown: refused once the input is open
  int width = 0;                     // signed as given: a negative side mirrors or flips
  int height = 0;
  int64_t frame_bytes = 0;
  int skip = 0;    // whole frames to skip
  int frames = 0;  // frames to convert; 0 = all
};

struct OutputPlan {
  const char* name = nullptr;
  bool is_stdout = false;
  bool y4m = false;
  Layout layout = Layout::kUnknown;
  int width = 0;
  int height = 0;
  int64_t frame_bytes = 0;
  std::string y4m_header;  // of a Y4M output, with its newline
};

struct RunPlan {
  InputPlan input;
  std::vector<OutputPlan> outputs;
  ConversionOptions conversion;  // its threads are the band threads inside a frame
  int frame_threads = 1;         // frames converted side by side
  bool verbose = false;
  bool show_plan = false;
  FILE* verbose_stream = nullptr;  // standard output, or standard error when an output is there
};

// Resolves the run; false after printing why it cannot go on. `input_header` is the header of
// a Y4M input (read already, for its size), else null.
bool ResolvePlan(const Options& options, const char** argv, const Y4mHeader* input_header,
                 RunPlan* plan);

// Output `i`'s conversion, or nullptr with the reason in *why.
std::unique_ptr<Conversion> CreateConversion(const RunPlan& plan, size_t i, std::string* why);

#endif  // TARVEX_TOOLS_CONVERTER_PLAN_H_
