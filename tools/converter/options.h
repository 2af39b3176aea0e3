// Command line of tarvex-convert: option globals, parsing and help.
#ifndef TARVEX_TOOLS_CONVERTER_OPTIONS_H_
#define TARVEX_TOOLS_CONVERTER_OPTIONS_H_

extern int image_width;
extern int image_height;
extern int dst_width;
extern int dst_height;
extern int num_skip_org;
extern int num_frames;
extern int filter;
extern bool attenuate;
extern bool unattenuate;
extern bool verbose;
extern int num_rec;
extern int fileindex_org;
extern int fileindex_rec;

// Fills the globals from the command line; ends the process (through PrintHelp) unless the
// line is usable.
void ParseOptions(int argc, const char** argv);
// Prints the usage text to standard output and exits with status 0.
[[noreturn]] void PrintHelp(const char* program);
// True when `name` holds a size such as "_640x360" or ".1920x800"; stores it.
bool ExtractResolutionFromFilename(const char* name, int* width, int* height);

#endif  // TARVEX_TOOLS_CONVERTER_OPTIONS_H_
