// The exported forward colour records, the check that a record is usable, and reordering.
#include "convert/rgb_to_yuv_matrix.h"

#include <string.h>

#include <initializer_list>

#include "tarvex/to_yuv.h"

namespace tarvex {
namespace {

// Weights in ARGB memory order (B, G, R, then 0 for alpha) x 256.
struct Forward {
  int yb, yg, yr, ub, ug, ur, vb, vg, vr, y_offset, uv_offset;
};

constexpr RgbToYuvConstants MakeRecord(const Forward& f) {
  RgbToYuvConstants c{};
  const int y[4] = {f.yb, f.yg, f.yr, 0}, u[4] = {f.ub, f.ug, f.ur, 0};
  const int v[4] = {f.vb, f.vg, f.vr, 0};
  for (int i = 0; i < 32; ++i) {
    c.yCoef[i] = static_cast<uint8_t>(y[i % 4]);
    c.uCoef[i] = static_cast<int8_t>(u[i % 4]);
    c.vCoef[i] = static_cast<int8_t>(v[i % 4]);
  }
  for (int i = 0; i < 16; ++i) {
    c.yOffset[i] = static_cast<uint16_t>(f.y_offset);
    c.uvOffset[i] = static_cast<uint16_t>(f.uv_offset);
  }
  return c;
}
// Red and blue exchanged.
constexpr Forward Twin(const Forward& f) {
  return Forward{f.yr, f.yg, f.yb, f.ur, f.ug, f.ub, f.vr, f.vg, f.vb, f.y_offset, f.uv_offset};
}

// Kr, Kb: 0.299, 0.114 (BT.601); 0.2126, 0.0722 (BT.709); 0.2627, 0.0593 (BT.2020). Limited
// range scales luma by 219/255 and chroma by 224/255; each set is rounded to nearest, then the
// weight furthest from its exact value moves by one so luma sums to 220 (256 for full range)
// and chroma to 0. Limited range offsets luma by 16; chroma by 128, rounded except in
// BT.601's (kept as ARGBToI420 has it).
constexpr int kLimitedY = 16 * 256 + 128, kFullY = 128;
constexpr int kTruncatedUV = 128 * 256, kRoundedUV = 128 * 256 + 128;
constexpr Forward kI601{25, 129, 66, 112, -74, -38, -18, -94, 112, kLimitedY, kTruncatedUV};
constexpr Forward kJPEG{29, 150, 77, 127, -84, -43, -20, -107, 127, kFullY, kRoundedUV};
constexpr Forward kH709{16, 157, 47, 112, -86, -26, -10, -102, 112, kLimitedY, kRoundedUV};
constexpr Forward kF709{19, 183, 54, 127, -98, -29, -11, -116, 127, kFullY, kRoundedUV};
constexpr Forward k2020{13, 149, 58, 112, -81, -31, -9, -103, 112, kLimitedY, kRoundedUV};
constexpr Forward kV2020{15, 174, 67, 127, -92, -35, -10, -117, 127, kFullY, kRoundedUV};

}  // namespace

extern "C" {

const RgbToYuvConstants kRgbToYuvI601Constants = MakeRecord(kI601);
const RgbToYuvConstants kRgbToYuvJPEGConstants = MakeRecord(kJPEG);
const RgbToYuvConstants kRgbToYuvH709Constants = MakeRecord(kH709);
const RgbToYuvConstants kRgbToYuvF709Constants = MakeRecord(kF709);
const RgbToYuvConstants kRgbToYuv2020Constants = MakeRecord(k2020);
const RgbToYuvConstants kRgbToYuvV2020Constants = MakeRecord(kV2020);
const RgbToYuvConstants kBgrToYuvI601Constants = MakeRecord(Twin(kI601));
const RgbToYuvConstants kBgrToYuvJPEGConstants = MakeRecord(Twin(kJPEG));
const RgbToYuvConstants kBgrToYuvH709Constants = MakeRecord(Twin(kH709));
const RgbToYuvConstants kBgrToYuvF709Constants = MakeRecord(Twin(kF709));
const RgbToYuvConstants kBgrToYuv2020Constants = MakeRecord(Twin(k2020));
const RgbToYuvConstants kBgrToYuvV2020Constants = MakeRecord(Twin(kV2020));

}  // extern "C"

namespace detail {
namespace {

// The positive weights and the magnitudes of the negative ones of a chroma row.
bool ChromaUsable(const int (&w)[4], int offset) {
  int positive = 0, negative = 0;
  for (int x : w) (x > 0 ? positive : negative) += x > 0 ? x : -x;
  return positive <= 128 && negative <= 128 && 255 * negative <= offset &&
         offset <= 65535 - 255 * positive;
}

}  // namespace

bool RgbToYuvUsable(const RgbToYuvConstants* c) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(c);
  for (size_t field : {offsetof(RgbToYuvConstants, yCoef), offsetof(RgbToYuvConstants, uCoef),
                       offsetof(RgbToYuvConstants, vCoef)}) {
    for (int i = 4; i < 32; ++i) {
      if (p[field + i] != p[field + i % 4]) return false;
    }
  }
  for (size_t field : {offsetof(RgbToYuvConstants, yOffset), offsetof(RgbToYuvConstants, uvOffset)}) {
    for (int i = 2; i < 32; ++i) {
      if (p[field + i] != p[field + i % 2]) return false;
    }
  }
  const RgbToYuvWeights w = WeightsOf(c);
  int sum = 0;
  for (int i = 0; i < 4; ++i) {
    sum += w.y[i];
    for (int j = i + 1; j < 4; ++j) {
      if (w.y[i] + w.y[j] > 255) return false;
    }
  }
  return sum <= 256 && 255 * sum + w.y_offset <= 65535 && ChromaUsable(w.u, w.uv_offset) &&
         ChromaUsable(w.v, w.uv_offset);
}

RgbToYuvConstants ReorderedFor(const RgbToYuvConstants* c, RgbOrder order) {
  // Memory byte i of a pixel is record byte kFrom[order][i] (record order B, G, R, A).
  static constexpr int kFrom[4][4] = {{0, 1, 2, 3}, {2, 1, 0, 3}, {3, 2, 1, 0}, {3, 0, 1, 2}};
  const int* from = kFrom[static_cast<int>(order)];
  RgbToYuvConstants out;
  memcpy(&out, c, sizeof(out));
  const uint8_t* in = reinterpret_cast<const uint8_t*>(c);
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&out);
  for (size_t field : {offsetof(RgbToYuvConstants, yCoef), offsetof(RgbToYuvConstants, uCoef),
                       offsetof(RgbToYuvConstants, vCoef)}) {
    for (int i = 0; i < 32; ++i) bytes[field + i] = in[field + i / 4 * 4 + from[i % 4]];
  }
  return out;
}

}  // namespace detail
}  // namespace tarvex
