// Command line of tarvex-convert: the options, parsing and help.
#ifndef TARVEX_TOOLS_CONVERTER_OPTIONS_H_
#define TARVEX_TOOLS_CONVERTER_OPTIONS_H_

// Everything the command line sets. Sizes are signed as given (a negative source side
// mirrors or flips); the output names are the `num_rec` consecutive argument entries that
// start at `fileindex_rec`.
struct Options {
  int image_width = 0;    // source; 0 until known
  int image_height = 0;
  int dst_width = 0;      // destination; 0 until known
  int dst_height = 0;
  int num_skip_org = 0;   // input frames to skip
  int num_frames = 0;     // frames to convert; 0 = all
  int filter = 1;         // FilterMode, passed on unchecked by the parser
  bool attenuate = false;
  bool unattenuate = false;
  bool verbose = false;
  int num_rec = 0;        // number of outputs
  int fileindex_org = 0;  // argument index of the input name; 0 = none
  int fileindex_rec = 0;  // argument index of the first output name; 0 = none
};

// Reads the command line and completes the sizes; ends the process (through PrintHelp, or
// with status 1 on a value out of range) unless the line is usable.
Options ParseOptions(int argc, const char** argv);
// Prints the usage text to standard output and exits with status 0.
[[noreturn]] void PrintHelp(const char* program);
// True when `name` holds a size such as "_640x360" or ".1920x800"; stores it.
bool ExtractResolutionFromFilename(const char* name, int* width, int* height);

#endif  // TARVEX_TOOLS_CONVERTER_OPTIONS_H_
