// Destination rows at the ends of int: more than 2^31 bytes of ARGB or UV pixels, and nearly
// INT_MAX plane samples, written by the column kernels of every kernel set. The rows are aliased
// (a few MiB of memory repeated over the address span, between guards), and the sources are of
// one colour, so every byte of the row is known and a write outside it faults.
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <string>
#include <vector>

#include "harness/aliased_row.h"
#include "tarvex/cpu_features.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT
using tarvex_test::AliasedRow;

// The reference kernels, then everything the processor has.
constexpr int kMasks[] = {kFeatureReady, -1};

// One colour of `bpp` bytes, repeated.
std::vector<uint8_t> Flat(int pixels, int bpp) {
  const uint8_t colour[4] = {17, 99, 181, 250};
  std::vector<uint8_t> v(static_cast<size_t>(pixels) * bpp);
  for (size_t i = 0; i < v.size(); ++i) v[i] = colour[i % bpp];
  return v;
}

// Every byte the row shows is the colour's byte for its place in the row, as the column filter
// gives it back: its two weights sum to `weights` / 128 (127 for the ARGB and UV filters).
std::string CheckRow(const AliasedRow& row, int bpp, int weights) {
  std::vector<uint8_t> colour = Flat(1, bpp);
  for (uint8_t& c : colour) c = static_cast<uint8_t>((c * weights) >> 7);
  const size_t offset = static_cast<size_t>(row.data() - row.block());
  for (size_t i = 0; i < row.block_bytes(); ++i) {
    // Block byte i is row byte i - offset (mod the block), a multiple-of-bpp shift away.
    const size_t in_row = (i + row.block_bytes() - offset % row.block_bytes());
    if (row.block()[i] != colour[in_row % bpp]) return "block byte " + std::to_string(i);
  }
  return "";
}

struct WideCase {
  const char* name;
  int64_t dst_bytes;
  int bpp;
  int (*scale)(const std::vector<uint8_t>& src, uint8_t* dst, int dst_width);
  int src_width;
  int weights;
};

const WideCase kCases[] = {
    {"ARGB point", (int64_t{1} << 31) + 20, 4,
     [](const std::vector<uint8_t>& s, uint8_t* d, int w) {
       return ARGBScale(s.data(), static_cast<int>(s.size()), 1, 1, d, 0, w, 1,
                        kScaleFilterPoint);
     },
     1, 128},
    // 8200 source pixels give a column step of 1/65536: filtered columns.
    {"ARGB linear", (int64_t{1} << 31) + 20, 4,
     [](const std::vector<uint8_t>& s, uint8_t* d, int w) {
       return ARGBScale(s.data(), static_cast<int>(s.size()), 8200, 1, d, 0, w, 1,
                        kScaleFilterLinear);
     },
     8200, 127},
    {"UV point", (int64_t{1} << 31) + 10, 2,
     [](const std::vector<uint8_t>& s, uint8_t* d, int w) {
       return UVScale(s.data(), static_cast<int>(s.size()), 1, 1, d, 0, w, 1, kScaleFilterPoint);
     },
     1, 128},
    {"UV bilinear", (int64_t{1} << 31) + 10, 2,
     [](const std::vector<uint8_t>& s, uint8_t* d, int w) {
       return UVScale(s.data(), static_cast<int>(s.size()), 16400, 1, d, 0, w, 1,
                      kScaleFilterBilinear);
     },
     16400, 127},
    {"plane point", INT_MAX - 2, 1,
     [](const std::vector<uint8_t>& s, uint8_t* d, int w) {
       return ScalePlane(s.data(), static_cast<int>(s.size()), 2, 1, d, 0, w, 1,
                         kScaleFilterPoint);
     },
     2, 128},
    {"plane linear", INT_MAX - 2, 1,
     [](const std::vector<uint8_t>& s, uint8_t* d, int w) {
       return ScalePlane(s.data(), static_cast<int>(s.size()), 2, 1, d, 0, w, 1,
                         kScaleFilterLinear);
     },
     2, 128},
};

TEST(ScaleWideRows, ColumnKernelsWriteExactlyTheRow) {
  for (const WideCase& c : kCases) {
    AliasedRow row(static_cast<size_t>(c.dst_bytes));
    if (!row.ok()) GTEST_SKIP() << "no address space for a row of over 2 GiB";
    const std::vector<uint8_t> src = Flat(c.src_width, c.bpp);
    for (int mask : kMasks) {
      MaskCpuFlags(mask);
      memset(row.block(), 0, row.block_bytes());
      EXPECT_EQ(0, c.scale(src, row.data(), static_cast<int>(c.dst_bytes / c.bpp)))
          << c.name << " mask " << mask;
      EXPECT_EQ("", CheckRow(row, c.bpp, c.weights)) << c.name << " mask " << mask;
    }
    MaskCpuFlags(-1);
  }
}

// ARGBScaleClip bounds only the ratio, so one source row can pass 2^31 bytes: its span of
// columns and its positions must stay defined (one row, so no blend and an unused stride).
TEST(ScaleWideRows, ClipOfASourceRowOverTwoGiB) {
  const int src_width = (1 << 29) + 1024, dst_width = 20000;
  AliasedRow row(static_cast<size_t>(src_width) * 4);
  if (!row.ok()) GTEST_SKIP() << "no address space for a row of over 2 GiB";
  const std::vector<uint8_t> colour = Flat(1, 4);
  for (size_t i = 0; i < row.block_bytes(); i += 4) memcpy(row.block() + i, colour.data(), 4);
  for (int mode = 0; mode < 4; ++mode) {
    for (int mask : kMasks) {
      MaskCpuFlags(mask);
      std::vector<uint8_t> dst(static_cast<size_t>(dst_width) * 4, 0);
      ASSERT_EQ(0, ARGBScaleClip(row.data(), 0, src_width, 1, dst.data(), dst_width * 4,
                                 dst_width, 1, 0, 0, dst_width, 1, static_cast<FilterMode>(mode)))
          << "mode " << mode << " mask " << mask;
      // Point sampling copies the colour; the column filter's weights sum to 127/128.
      for (size_t i = 0; i < dst.size(); ++i) {
        const int want = mode == 0 ? colour[i % 4] : (colour[i % 4] * 127) >> 7;
        ASSERT_EQ(want, dst[i]) << "byte " << i << " mode " << mode << " mask " << mask;
      }
    }
    MaskCpuFlags(-1);
  }
}

}  // namespace
