// tarvex-convert: converts a raw ARGB or I420 frame file to one or more raw files of another
// size and layout.
#include "options.h"
#include "pipeline.h"

int main(int argc, const char** argv) {
  ParseOptions(argc, argv);
  return RunConversion(argc, argv);
}
