// tarvex-convert entry point.
#include "options.h"

int main(int argc, const char** argv) {
  ParseOptions(argc, argv);
  return 0;
}
