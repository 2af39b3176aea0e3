// The frame loop of tarvex-convert.
#ifndef TARVEX_TOOLS_CONVERTER_PIPELINE_H_
#define TARVEX_TOOLS_CONVERTER_PIPELINE_H_

// Converts every frame as the parsed options say; returns the process exit status.
int RunConversion(int argc, const char** argv);

#endif  // TARVEX_TOOLS_CONVERTER_PIPELINE_H_
