// The exported colour-matrix records. Each factor is repeated for the vector kernels, which
// multiply 8 or 16 pixels at a time straight from the record.
#include "tarvex/to_rgb.h"

namespace tarvex {
namespace {

// bu, gu, gv, rv: the chroma factors x 64; gain: the luma factor x 64 x 65536 / 257; bias:
// -16 x luma factor x 64 for limited range, plus 32 so the final shift rounds.
constexpr YuvMatrixConstants MakeMatrix(int bu, int gu, int gv, int rv, int gain, int bias) {
  YuvMatrixConstants m{};
  for (int i = 0; i < 16; ++i) {
    m.uvCoefB[2 * i] = static_cast<uint8_t>(bu);
    m.uvCoefB[2 * i + 1] = 0;
    m.uvCoefG[2 * i] = static_cast<uint8_t>(gu);
    m.uvCoefG[2 * i + 1] = static_cast<uint8_t>(gv);
    m.uvCoefR[2 * i] = 0;
    m.uvCoefR[2 * i + 1] = static_cast<uint8_t>(rv);
    m.yGain[i] = static_cast<int16_t>(gain);
    m.yBias[i] = static_cast<int16_t>(bias);
  }
  return m;
}

// The twin reads V where U was and writes red where blue was: U and V factors trade places.
constexpr YuvMatrixConstants MakeTwin(int bu, int gu, int gv, int rv, int gain, int bias) {
  return MakeMatrix(rv, gv, gu, bu, gain, bias);
}

// The limited-range tables store a blue factor of 128, not the rounded 129, 135 and 137.
#define TARVEX_BT601_LIMITED 128, 25, 52, 102, 18997, -1160
#define TARVEX_BT601_FULL 113, 22, 46, 90, 16320, 32
#define TARVEX_BT709_LIMITED 128, 14, 34, 115, 18997, -1160
#define TARVEX_BT709_FULL 119, 12, 30, 101, 16320, 32
#define TARVEX_BT2020_LIMITED 128, 12, 42, 107, 19003, -1160
#define TARVEX_BT2020_FULL 120, 11, 37, 94, 16320, 32
// The same limited-range matrices with the standards' blue factors rounded to nearest (2.018,
// 2.112 and 2.142 x 64). The full-range tables above already carry rounded factors.
#define TARVEX_BT601_LIMITED_STD 129, 25, 52, 102, 18997, -1160
#define TARVEX_BT709_LIMITED_STD 135, 14, 34, 115, 18997, -1160
#define TARVEX_BT2020_LIMITED_STD 137, 12, 42, 107, 19003, -1160

}  // namespace

extern "C" {

const YuvMatrixConstants kYuvI601Constants = MakeMatrix(TARVEX_BT601_LIMITED);
const YuvMatrixConstants kYuvJPEGConstants = MakeMatrix(TARVEX_BT601_FULL);
const YuvMatrixConstants kYuvH709Constants = MakeMatrix(TARVEX_BT709_LIMITED);
const YuvMatrixConstants kYuvF709Constants = MakeMatrix(TARVEX_BT709_FULL);
const YuvMatrixConstants kYuv2020Constants = MakeMatrix(TARVEX_BT2020_LIMITED);
const YuvMatrixConstants kYuvV2020Constants = MakeMatrix(TARVEX_BT2020_FULL);
const YuvMatrixConstants kYvuI601Constants = MakeTwin(TARVEX_BT601_LIMITED);
const YuvMatrixConstants kYvuJPEGConstants = MakeTwin(TARVEX_BT601_FULL);
const YuvMatrixConstants kYvuH709Constants = MakeTwin(TARVEX_BT709_LIMITED);
const YuvMatrixConstants kYvuF709Constants = MakeTwin(TARVEX_BT709_FULL);
const YuvMatrixConstants kYvu2020Constants = MakeTwin(TARVEX_BT2020_LIMITED);
const YuvMatrixConstants kYvuV2020Constants = MakeTwin(TARVEX_BT2020_FULL);
const YuvMatrixConstants kYuvI601StdConstants = MakeMatrix(TARVEX_BT601_LIMITED_STD);
const YuvMatrixConstants kYuvH709StdConstants = MakeMatrix(TARVEX_BT709_LIMITED_STD);
const YuvMatrixConstants kYuv2020StdConstants = MakeMatrix(TARVEX_BT2020_LIMITED_STD);
const YuvMatrixConstants kYvuI601StdConstants = MakeTwin(TARVEX_BT601_LIMITED_STD);
const YuvMatrixConstants kYvuH709StdConstants = MakeTwin(TARVEX_BT709_LIMITED_STD);
const YuvMatrixConstants kYvu2020StdConstants = MakeTwin(TARVEX_BT2020_LIMITED_STD);

}  // extern "C"
}  // namespace tarvex
