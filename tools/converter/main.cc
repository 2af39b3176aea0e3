// tarvex-convert: converts a raw or YUV4MPEG2 frame file to one or more files of another size
// and layout.
#include "options.h"
#include "pipeline.h"

int main(int argc, const char** argv) {
  const Options options = ParseOptions(argc, argv);
  return RunConversion(options, argv);
}
