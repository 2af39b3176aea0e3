// tarvex-convert: converts a raw or YUV4MPEG2 frame file to one or more files of another size
// and layout.
#include "frame_io.h"
#include "frame_loop.h"
#include "options.h"
#include "plan.h"

int main(int argc, const char** argv) {
  const Options options = ParseOptions(argc, argv);
  InputFile in;
  Y4mHeader header;
  // A Y4M input's header gives the size the plan needs.
  if (options.y4m_input && (!OpenInput(argv[options.fileindex_org], true, &in) ||
                            !ReadInputHeader(options, &in, &header))) {
    CloseInput(&in);
    return 1;
  }
  RunPlan plan;
  if (!ResolvePlan(options, argv, options.y4m_input ? &header : nullptr, &plan)) {
    CloseInput(&in);
    return 1;
  }
  return RunFrames(plan, &in);
}
