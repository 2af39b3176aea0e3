// The frame loop of tarvex-convert: read each frame, convert it for every output, append it
// to every output, show progress.
#ifndef TARVEX_TOOLS_CONVERTER_FRAME_LOOP_H_
#define TARVEX_TOOLS_CONVERTER_FRAME_LOOP_H_

#include "frame_io.h"
#include "plan.h"

// Runs the plan on the input (opened already for a Y4M input; opened here otherwise) and
// returns the exit status. Every refusal comes before the first output is touched.
int RunFrames(const RunPlan& plan, InputFile* in);

#endif  // TARVEX_TOOLS_CONVERTER_FRAME_LOOP_H_
