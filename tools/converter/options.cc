#include "options.h"
int image_width = 0, image_height = 0, dst_width = 0, dst_height = 0, num_skip_org = 0,
    num_frames = 0, filter = 1, num_rec = 0, fileindex_org = 0, fileindex_rec = 0;
bool attenuate = false, unattenuate = false, verbose = false;
void ParseOptions(int, const char**) {}
