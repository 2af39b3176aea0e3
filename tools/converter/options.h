// Command line of tarvex-convert: the options, parsing and help.
#ifndef TARVEX_TOOLS_CONVERTER_OPTIONS_H_
#define TARVEX_TOOLS_CONVERTER_OPTIONS_H_

#include <string>

// Colour matrices for conversions between YUV and RGB.
enum class Matrix { kBt601, kBt601Full, kBt709, kBt709Full, kBt2020, kBt2020Full };
constexpr int kMatrixCount = 6;
const char* MatrixName(Matrix matrix);

// Everything the command line sets. Sizes are signed as given (a negative source side
// mirrors or flips); the output names are the `num_rec` consecutive argument entries that
// start at `fileindex_rec`.
struct Options {
  int image_width = 0;    // source; 0 until known
  int image_height = 0;
  int dst_width = 0;      // destination: -d, else the first output name's, else the source's
  int dst_height = 0;
  int num_skip_org = 0;   // input frames to skip
  int num_frames = 0;     // frames to convert; 0 = all
  int filter = 1;         // -f: a FilterMode as a number, passed on unchecked by the parser,
                          // or a named filter (FilterMode or FrameFilter value)
  bool filter_named = false;  // -f gave a name
  int lobes = 3;          // Lanczos lobes of a named filter
  bool attenuate = false;
  bool unattenuate = false;
  bool verbose = false;
  int num_rec = 0;        // number of outputs
  int fileindex_org = 0;  // argument index of the input name; 0 = none
  int fileindex_rec = 0;  // argument index of the first output name; 0 = none
  Matrix matrix = Matrix::kBt601;  // -matrix
  bool matrix_given = false;
  int threads = 1;        // -j: threads (frames side by side, or bands of a large frame)
  bool dst_given = false; // -d gave both sides: outputs whose names hold no size take it
  bool show_plan = false; // -plan: print each output's chain and stop
  const char* input_layout = nullptr;   // -if: layout of "-" and of an input name without marker
  const char* output_layout = nullptr;  // -of: layout of "-" and of output names without marker
  // A YUV4MPEG2 input (a .y4m name, or "-" without -if) gives its size in its header: the
  // sizes the parser could not complete stay 0 until the header is read.
  bool y4m_input = false;
};

// The names -f takes: the frame layer's filter value (a FilterMode or a FrameFilter) and, for
// Lanczos, its lobes.
struct FilterName {
  const char* name;
  int filter;
  int lobes;
};
extern const FilterName kFilterNames[];
extern const int kFilterNameCount;

// The largest -j.
constexpr int kMaxThreads = 64;

// The name that stands for standard input (as the input) or standard output (as an output).
bool IsStdioName(const char* name);

// True when the name is a YUV4MPEG2 file: it ends in ".y4m" and holds neither "_P420." nor
// "_ARGB." (those keep their raw layouts whatever the name ends with).
bool IsY4mName(const char* name);

// Reads the command line and completes the sizes; ends the process (with the help, or with a
// message) unless the line is usable: status 0 for the help asked for, 1 for a refused line.
Options ParseOptions(int argc, const char** argv);
// Prints the layouts, Y4M support and the options beyond -h to standard output; exits with 0.
[[noreturn]] void PrintFormats();
// Prints the usage text to standard output and exits with status 0 (or `status`).
[[noreturn]] void PrintHelp(const char* program, int status = 0);
// True when `name` holds a size such as "_640x360" or ".1920x800"; stores it.
bool ExtractResolutionFromFilename(const char* name, int* width, int* height);
// The same scan, telling a size that does not fit an int from none.
enum class NameSize { kNone, kFound, kOutOfRange };
NameSize ScanNameSize(const char* name, int* width, int* height);

#endif  // TARVEX_TOOLS_CONVERTER_OPTIONS_H_
