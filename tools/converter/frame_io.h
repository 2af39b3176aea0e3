// Frame files of tarvex-convert: reading raw and YUV4MPEG2 input (a file or standard input),
// and opening, writing and closing the outputs (files or standard output).
#ifndef TARVEX_TOOLS_CONVERTER_FRAME_IO_H_
#define TARVEX_TOOLS_CONVERTER_FRAME_IO_H_

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "options.h"
#include "plan.h"
#include "y4m.h"

struct InputFile {
  const char* name = nullptr;
  FILE* file = nullptr;
  bool y4m = false;
  int64_t header_bytes = 0;  // of a Y4M header, with its newline
  int error = 0;             // errno of a failed read
  std::string frame_line;    // a FRAME line that is not one
  int64_t partial_bytes = 0; // bytes of a frame cut off by the end of the input
};

enum class ReadResult { kFrame, kEnd, kError, kBadFrameHeader };

// Opens the input ("-" is standard input); false after printing why.
bool OpenInput(const char* name, bool y4m, InputFile* in);
// Reads a Y4M input's header and checks it against the size the command line gave (if any);
// false after printing why.
bool ReadInputHeader(const Options& options, InputFile* in, Y4mHeader* header);
// Reads one frame. At the end of the input a partial frame is dropped (its bytes counted in
// partial_bytes); a failed read is an error.
ReadResult ReadFrame(const InputPlan& plan, InputFile* in, uint8_t* frame);
// Skips plan.skip whole frames: by seeking where the input can, else by reading them.
ReadResult SkipFrames(const InputPlan& plan, InputFile* in, uint8_t* frame);
// Prints why reading stopped (kError or kBadFrameHeader); false.
bool ReportReadError(const InputFile& in, ReadResult r);
// Frames the input holds after the skipped ones, when its size tells (-1 otherwise).
int64_t FramesAhead(const InputPlan& plan, const InputFile& in);
void CloseInput(InputFile* in);
// False (after printing why) when an output is the input file under another name.
bool CheckOutputsAreNotInput(const RunPlan& plan, const InputFile& in);

struct OutputFile {
  FILE* file = nullptr;
  bool write_failed = false;
};

// Opens every output as "wb" would, but truncates none until all are open: a name that cannot
// be opened leaves the others as they were (the ones this run created are removed).
bool OpenOutputs(const RunPlan& plan, std::vector<OutputFile>* outputs);
// Writes the Y4M headers; false after printing why.
bool WriteHeaders(const RunPlan& plan, std::vector<OutputFile>* outputs);
// Appends one frame (after "FRAME" on a Y4M output); false after printing why.
bool WriteFrame(const OutputPlan& plan, const uint8_t* frame, OutputFile* out);
// Closes every output; false (with a message) when buffered data could not be written.
bool CloseOutputs(const RunPlan& plan, std::vector<OutputFile>* outputs);

// A line of text from a file for a message: bytes that do not print are escaped (\xNN) and a
// long one is cut.
std::string QuoteLine(const std::string& text);

#endif  // TARVEX_TOOLS_CONVERTER_FRAME_IO_H_
