// The colour records of the frame layer.
#include "frame/frame_colour.h"

namespace tarvex {
namespace detail {

// A colour serves as a pair of indexes into one table of constants, so IsColour must have accepted
// it before RecordsOf looks it up.
bool IsColour(FrameColour c) {
  return c.matrix >= kFrameBt601 && c.matrix <= kFrameBt2020 && c.range >= kFrameLimited &&
         c.range <= kFrameFull;
}

ColourRecords RecordsOf(FrameColour c) {
  static const ColourRecords kRecords[3][2] = {
      {{&kYuvI601StdConstants, &kYvuI601StdConstants, &kRgbToYuvI601Constants},
       {&kYuvJPEGConstants, &kYvuJPEGConstants, &kRgbToYuvJPEGConstants}},
      {{&kYuvH709StdConstants, &kYvuH709StdConstants, &kRgbToYuvH709Constants},
       {&kYuvF709Constants, &kYvuF709Constants, &kRgbToYuvF709Constants}},
      {{&kYuv2020StdConstants, &kYvu2020StdConstants, &kRgbToYuv2020Constants},
       {&kYuvV2020Constants, &kYvuV2020Constants, &kRgbToYuvV2020Constants}},
  };
  // Neither index is checked here. The row is the matrix and the column the range, limited before
  // full.
  return kRecords[c.matrix][c.range];
}

}  // namespace detail
}  // namespace tarvex
