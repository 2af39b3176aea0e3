// The frame loop of tarvex-convert.
#ifndef TARVEX_TOOLS_CONVERTER_PIPELINE_H_
#define TARVEX_TOOLS_CONVERTER_PIPELINE_H_

#include "options.h"

// Converts every frame as `options` say (file names are entries of `argv`); returns the
// process exit status.
int RunConversion(const Options& options, const char** argv);

#endif  // TARVEX_TOOLS_CONVERTER_PIPELINE_H_
