// Forward colour records for the RGB-to-YUV tests: every exported one, the same weights moved
// to the alpha-first byte orders (as the entry points give them to the kernels), a record at
// the edge of the limits every kernel must meet, and copies that are not 32-byte aligned.
#ifndef TARVEX_TESTS_HARNESS_RGB_TO_YUV_RECORDS_H_
#define TARVEX_TESTS_HARNESS_RGB_TO_YUV_RECORDS_H_

#include <stdint.h>
#include <string.h>

#include <vector>

#include "convert/rgb_to_yuv_matrix.h"
#include "tarvex/to_yuv.h"

namespace tarvex_test {

inline constexpr const tarvex::RgbToYuvConstants* kExportedRgbToYuv[] = {
    &tarvex::kRgbToYuvI601Constants, &tarvex::kRgbToYuvJPEGConstants,
    &tarvex::kRgbToYuvH709Constants, &tarvex::kRgbToYuvF709Constants,
    &tarvex::kRgbToYuv2020Constants, &tarvex::kRgbToYuvV2020Constants,
    &tarvex::kBgrToYuvI601Constants, &tarvex::kBgrToYuvJPEGConstants,
    &tarvex::kBgrToYuvH709Constants, &tarvex::kBgrToYuvF709Constants,
    &tarvex::kBgrToYuv2020Constants, &tarvex::kBgrToYuvV2020Constants};

// A record with the given first-pixel weights and offsets, replicated as the layout asks.
inline tarvex::RgbToYuvConstants MakeRgbToYuv(const int (&y)[4], const int (&u)[4],
                                              const int (&v)[4], int y_offset, int uv_offset) {
  tarvex::RgbToYuvConstants c;
  for (int i = 0; i < 32; ++i) {
    c.yCoef[i] = static_cast<uint8_t>(y[i % 4]);
    c.uCoef[i] = static_cast<int8_t>(u[i % 4]);
    c.vCoef[i] = static_cast<int8_t>(v[i % 4]);
  }
  for (int i = 0; i < 16; ++i) {
    c.yOffset[i] = static_cast<uint16_t>(y_offset);
    c.uvOffset[i] = static_cast<uint16_t>(uv_offset);
  }
  return c;
}

// At the limits: luma weights summing to 256 with a pair at 255; chroma with 128 of positive
// and 128 of negative weight (a weight on the alpha byte too) and the offsets at their bounds.
inline tarvex::RgbToYuvConstants EdgeRgbToYuv() {
  return MakeRgbToYuv({127, 128, 1, 0}, {127, -128, 0, 1}, {-64, 64, 64, -64}, 128, 32640);
}

// Every record the kernel tests run with, the misaligned copies last.
inline const std::vector<const tarvex::RgbToYuvConstants*>& RgbToYuvRecords() {
  static const std::vector<const tarvex::RgbToYuvConstants*> records = [] {
    static std::vector<tarvex::RgbToYuvConstants> made;
    for (const tarvex::RgbToYuvConstants* c : kExportedRgbToYuv) {
      made.push_back(tarvex::detail::ReorderedFor(c, tarvex::detail::RgbOrder::kBgra));
      made.push_back(tarvex::detail::ReorderedFor(c, tarvex::detail::RgbOrder::kRgba));
    }
    made.push_back(EdgeRgbToYuv());
    std::vector<const tarvex::RgbToYuvConstants*> all(std::begin(kExportedRgbToYuv),
                                                      std::end(kExportedRgbToYuv));
    for (const tarvex::RgbToYuvConstants& c : made) all.push_back(&c);
    alignas(32) static uint8_t misaligned[64][sizeof(tarvex::RgbToYuvConstants) + 32];
    const size_t n = all.size();
    for (size_t i = 0; i < n && i < 64; ++i) {
      memcpy(misaligned[i] + 4, all[i], sizeof(tarvex::RgbToYuvConstants));
      all.push_back(reinterpret_cast<const tarvex::RgbToYuvConstants*>(misaligned[i] + 4));
    }
    return all;
  }();
  return records;
}

inline const tarvex::RgbToYuvConstants* RgbToYuvRecordOf(uint32_t param) {
  const auto& records = RgbToYuvRecords();
  return records[param % records.size()];
}

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_RGB_TO_YUV_RECORDS_H_
