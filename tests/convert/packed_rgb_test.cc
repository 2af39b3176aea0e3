// Packed RGB conversion drivers: every driver against a per-pixel model written from the
// channel rules, under every flag mask, at odd sizes, flipped, merged and padded; the worked
// values of the layouts; refusals.
#include "tarvex/packed_rgb.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/cpu_probe.h"
#include "harness/flag_masks.h"
#include "tarvex/cpu_features.h"
#include "tarvex/errors.h"
#include "tarvex/row_kernels.h"

namespace {

using namespace tarvex;  // NOLINT

// A driver called with byte pointers; strides in the driver's own units.
using Driver = std::function<int(const uint8_t*, int, uint8_t*, int, int, int)>;
// One source pixel to one destination pixel, as the layout rules say.
using Model = std::function<void(const uint8_t* src, uint8_t* dst)>;

// Tests the packed RGB drivers against small per-pixel models. A PackedCase ties a driver, wrapped
// to take byte pointers, to its pixel sizes, its stride units and a model lambda; the
// parameterised tests fill random images, run the driver and compare each pixel, the row padding
// and the guard bytes with expectations. Separate tests pin refusal codes and worked values,
// partly by calling row kernels directly. Many of them change the process-wide CPU flag mask, so
// the fixtures put it back in TearDown.
struct PackedCase {
  std::string name;
  Driver run;
  // Bytes a pixel. They size the buffers and step the model through both images, so a wrong value
  // misaligns the comparison.
  int src_bytes, dst_bytes;
  int src_unit = 1;  // bytes a source stride unit: 2 for the 16-bit AR64 and AB64 samples
  Model model;
  int dst_unit = 1;  // bytes a destination stride unit: 2 for AR64 and AB64 destinations
};

// Widens 5 bits to 8 by repeating the top bits below: 31 gives 248 | 7 = 255 and 16 gives 128 | 4
// = 132, so both ends of the range are reached exactly.
int W5(int x) { return (x << 3) | (x >> 2); }
// The same for 6 bits: 63 gives 252 | 3 = 255, and 32 gives 128 | 2 = 130.
int W6(int x) { return (x << 2) | (x >> 4); }
// Reads byte by byte, so the pointer needs no alignment. The top byte is made unsigned first,
// because shifting a value of 128 or more by 24 would not fit an int.
uint32_t Le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
// Stores in memory order B, G, R, A. The casts keep the low 8 bits, so callers must pass values
// from 0 to 255.
void SetBgra(uint8_t* d, int b, int g, int r, int a) {
  d[0] = static_cast<uint8_t>(b);
  d[1] = static_cast<uint8_t>(g);
  d[2] = static_cast<uint8_t>(r);
  d[3] = static_cast<uint8_t>(a);
}

// Taking the driver as a template argument gives each one its own captureless lambda with the
// common byte signature. S is the driver's source sample type.
template <typename S, int (*F)(const S*, int, uint8_t*, int, int, int)>
Driver Call() {
  return [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
    // The strides pass through unchanged, so callers give them in units of S, not in bytes.
    return F(reinterpret_cast<const S*>(s), ss, d, ds, w, h);
  };
}

// Mirror of Call for drivers that write 16-bit samples: the destination is cast, and ds counts
// samples.
template <int (*F)(const uint8_t*, int, uint16_t*, int, int, int)>
Driver CallTo16() {
  return [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
    return F(s, ss, reinterpret_cast<uint16_t*>(d), ds, w, h);
  };
}

// Low byte first; bits above 15 are dropped. 0xF81F is stored as 1F, F8.
void SetLe16(uint8_t* d, int v) {
  d[0] = static_cast<uint8_t>(v);
  d[1] = static_cast<uint8_t>(v >> 8);
}
void SetLe32(uint8_t* d, uint32_t v) {
  for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}
// 8 bits widened to 10 by repeating the top bits: 0 to 0, 255 to 1023.
uint32_t To10(int v) { return static_cast<uint32_t>((v << 2) | (v >> 6)); }

// ARGB (B, G, R, A) packed into the smaller layouts and widened to the 10- and 16-bit ones.
std::vector<PackedCase> PackingCases() {
  // The initialisers are positional: name, driver, source bytes, destination bytes, source unit,
  // model, and an optional destination unit. The trailing 2 on the 64-bit layouts is that last
  // field.
  return {
      {"ARGBToRGB24", Call<uint8_t, ARGBToRGB24>(), 4, 3, 1,
       [](const uint8_t* s, uint8_t* d) { memcpy(d, s, 3); }},
      {"ARGBToRAW", Call<uint8_t, ARGBToRAW>(), 4, 3, 1,
       [](const uint8_t* s, uint8_t* d) {
         d[0] = s[2];
         d[1] = s[1];
         d[2] = s[0];
       }},
      {"ARGBToRGB565", Call<uint8_t, ARGBToRGB565>(), 4, 2, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Truncates to 5, 6 and 5 bits with blue lowest. Blue 255, green 0, red 255 gives 31 | 31
         // << 11 = 0xF81F.
         SetLe16(d, (s[0] >> 3) | ((s[1] >> 2) << 5) | ((s[2] >> 3) << 11));
       }},
      {"ARGBToARGB1555", Call<uint8_t, ARGBToARGB1555>(), 4, 2, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Alpha keeps its top bit alone: 127 leaves bit 15 clear and 128 sets it.
         SetLe16(d, (s[0] >> 3) | ((s[1] >> 3) << 5) | ((s[2] >> 3) << 10) | ((s[3] >> 7) << 15));
       }},
      {"ARGBToARGB4444", Call<uint8_t, ARGBToARGB4444>(), 4, 2, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Each channel keeps its high nibble, so 0x8F and 0x80 pack alike.
         SetLe16(d, (s[0] >> 4) | ((s[1] >> 4) << 4) | ((s[2] >> 4) << 8) | ((s[3] >> 4) << 12));
       }},
      {"ARGBToAR30", Call<uint8_t, ARGBToAR30>(), 4, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Blue is in bits 0 to 9, green in 10 to 19, red in 20 to 29. Alpha is truncated to two
         // bits, not rounded: 191 gives 2 and 192 gives 3.
         SetLe32(d, To10(s[0]) | (To10(s[1]) << 10) | (To10(s[2]) << 20) |
                        (static_cast<uint32_t>(s[3] >> 6) << 30));
       }},
      {"ARGBToAB30", Call<uint8_t, ARGBToAB30>(), 4, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Red and blue change places compared with AR30; green and alpha stay.
         SetLe32(d, To10(s[2]) | (To10(s[1]) << 10) | (To10(s[0]) << 20) |
                        (static_cast<uint32_t>(s[3] >> 6) << 30));
       }},
      {"ARGBToAR64", CallTo16<ARGBToAR64>(), 4, 8, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Multiplying by 257 repeats the byte in both halves: 0x12 becomes 0x1212, and 255
         // becomes 65535.
         for (int c = 0; c < 4; ++c) SetLe16(d + 2 * c, s[c] * 257);
       },
       2},
      {"ARGBToAB64", CallTo16<ARGBToAB64>(), 4, 8, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Source indices for R, G, B, A, in the order the destination stores them.
         const int order[4] = {2, 1, 0, 3};
         for (int c = 0; c < 4; ++c) SetLe16(d + 2 * c, s[order[c]] * 257);
       },
       2},
  };
}

// Unpacking cases, with the same positional fields. Where the source has no alpha the model writes
// 255, and the 64-bit sources use a source unit of 2.
std::vector<PackedCase> Cases() {
  return {
      {"RGB24ToARGB", Call<uint8_t, RGB24ToARGB>(), 3, 4, 1,
       [](const uint8_t* s, uint8_t* d) { SetBgra(d, s[0], s[1], s[2], 255); }},
      {"RAWToARGB", Call<uint8_t, RAWToARGB>(), 3, 4, 1,
       [](const uint8_t* s, uint8_t* d) { SetBgra(d, s[2], s[1], s[0], 255); }},
      {"RAWToRGBA", Call<uint8_t, RAWToRGBA>(), 3, 4, 1,
       [](const uint8_t* s, uint8_t* d) { SetBgra(d, 255, s[2], s[1], s[0]); }},
      {"RAWToRGB24", Call<uint8_t, RAWToRGB24>(), 3, 3, 1,
       [](const uint8_t* s, uint8_t* d) {
         d[0] = s[2];
         d[1] = s[1];
         d[2] = s[0];
       }},
      {"RGB565ToARGB", Call<uint8_t, RGB565ToARGB>(), 2, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         const int w = s[0] | (s[1] << 8);
         // The topmost field needs no mask, because w is at most 0xFFFF and w >> 11 is then at
         // most 31.
         SetBgra(d, W5(w & 31), W6((w >> 5) & 63), W5(w >> 11), 255);
       }},
      {"ARGB1555ToARGB", Call<uint8_t, ARGB1555ToARGB>(), 2, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         const int w = s[0] | (s[1] << 8);
         // The single alpha bit becomes 0 or 255, with nothing in between.
         SetBgra(d, W5(w & 31), W5((w >> 5) & 31), W5((w >> 10) & 31), (w >> 15) * 255);
       }},
      {"ARGB4444ToARGB", Call<uint8_t, ARGB4444ToARGB>(), 2, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         // Multiplying a nibble by 17 repeats it: 8 becomes 136, which is 0x88, and 15 becomes
         // 255.
         SetBgra(d, (s[0] & 15) * 17, (s[0] >> 4) * 17, (s[1] & 15) * 17, (s[1] >> 4) * 17);
       }},
      {"AR30ToARGB", Call<uint8_t, AR30ToARGB>(), 4, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         const uint32_t w = Le32(s);
         // Each 10-bit field loses its two lowest bits: 1023 gives 255 and 3 gives 0. Two alpha
         // bits times 85 give 0, 85, 170 or 255.
         SetBgra(d, (w >> 2) & 255, (w >> 12) & 255, (w >> 22) & 255, (w >> 30) * 85);
       }},
      {"AR30ToABGR", Call<uint8_t, AR30ToABGR>(), 4, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         const uint32_t w = Le32(s);
         // The same fields as above, with red written first and blue third.
         SetBgra(d, (w >> 22) & 255, (w >> 12) & 255, (w >> 2) & 255, (w >> 30) * 85);
       }},
      {"AR30ToAB30", Call<uint8_t, AR30ToAB30>(), 4, 4, 1,
       [](const uint8_t* s, uint8_t* d) {
         const uint32_t w = Le32(s);
         // The mask holds alpha (bits 30 and 31) and green (bits 10 to 19) in place, while the
         // lowest and the highest colour field trade positions.
         const uint32_t o = (w & 0xC00FFC00u) | ((w & 1023) << 20) | ((w >> 20) & 1023);
         memcpy(d, &o, 4);
       }},
      {"AR64ToARGB", Call<uint16_t, AR64ToARGB>(), 8, 4, 2,
       [](const uint8_t* s, uint8_t* d) { SetBgra(d, s[1], s[3], s[5], s[7]); }},
      {"AB64ToARGB", Call<uint16_t, AB64ToARGB>(), 8, 4, 2,
       [](const uint8_t* s, uint8_t* d) { SetBgra(d, s[5], s[3], s[1], s[7]); }},
  };
}

// Failures name the case, not its bytes.
void PrintTo(const PackedCase& c, std::ostream* os) { *os << c.name; }

class PackedRgbDrivers : public ::testing::TestWithParam<PackedCase> {
 protected:
  // Runs even when an ASSERT ends the test early, so a mask set in one test does not leak into the
  // next.
  void TearDown() override { MaskCpuFlags(-1); }
};

// Under every mask, at widths around the kernels' steps, padded (row by row) and contiguous
// (merged into one row), upright and flipped: the model's bytes, and nothing beyond the rows.
TEST_P(PackedRgbDrivers, EveryPixelFollowsTheModel) {
  const PackedCase& c = GetParam();
  // The fixed seed makes the pixel bytes the same in each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    for (int w : {1, 3, 7, 8, 17, 33, 70}) {
      for (int h : {1, 2, 3, -1, -3}) {
        for (int pad : {0, 5}) {
          const int rows = h < 0 ? -h : h;
          // Padding is counted in stride units, which keeps the row a whole number of them. AR64
          // at width 3 with pad 5 takes 3 * 8 + 5 * 2 = 34 bytes, a stride of 17 samples.
          const int src_row = w * c.src_bytes + pad * c.src_unit;
          const int dst_row = w * c.dst_bytes + pad * c.dst_unit;
          std::vector<uint8_t> src(static_cast<size_t>(src_row) * rows);
          for (auto& b : src) b = static_cast<uint8_t>(rng());
          // The 16 bytes beyond the last row act as a guard. They and the padding must still read
          // 0xA5 after the call.
          std::vector<uint8_t> dst(static_cast<size_t>(dst_row) * rows + 16, 0xA5);
          // The buffers are measured in bytes, so both strides are divided back into the driver's
          // own units.
          ASSERT_EQ(0, c.run(src.data(), src_row / c.src_unit, dst.data(), dst_row / c.dst_unit,
                             w, h));
          for (int y = 0; y < rows; ++y) {
            // A negative height flips the image: with h = -3, destination row 0 comes from source
            // row 2.
            const int sy = h < 0 ? rows - 1 - y : y;
            for (int x = 0; x < w; ++x) {
              // Eight bytes hold the widest pixel, AR64 or AB64; narrower models fill the start,
              // and the comparison stops at dst_bytes.
              uint8_t want[8];
              c.model(&src[static_cast<size_t>(sy) * src_row + x * c.src_bytes], want);
              ASSERT_EQ(0, memcmp(want, &dst[static_cast<size_t>(y) * dst_row + x * c.dst_bytes],
                                  c.dst_bytes))
                  << "mask " << mask << " w " << w << " h " << h << " pad " << pad << " at " << x
                  << "," << y;
            }
            for (int x = w * c.dst_bytes; x < dst_row; ++x) {
              ASSERT_EQ(dst[static_cast<size_t>(y) * dst_row + x], 0xA5) << "padding written";
            }
          }
          for (size_t i = static_cast<size_t>(dst_row) * rows; i < dst.size(); ++i) {
            ASSERT_EQ(dst[i], 0xA5) << "written past the image";
          }
        }
      }
    }
  }
}

// A null plane, width <= 0, height 0 or INT_MIN: -1 and the destination untouched.
TEST_P(PackedRgbDrivers, RefusalsWriteNothing) {
  const PackedCase& c = GetParam();
  std::vector<uint8_t> src(64 * c.src_bytes, 0x11);
  std::vector<uint8_t> dst(64 * c.dst_bytes, 0xA5);
  // Strides of four pixels, in the driver's units: 4 * 8 / 2 = 16 samples for an AR64 source, 12
  // bytes for RGB24. They are valid for the 4 x 4 calls, so a refusal must come from the one bad
  // argument.
  const int ss = 4 * c.src_bytes / c.src_unit, ds = 4 * c.dst_bytes / c.dst_unit;
  EXPECT_EQ(-1, c.run(nullptr, ss, dst.data(), ds, 4, 4));
  EXPECT_EQ(-1, c.run(src.data(), ss, nullptr, ds, 4, 4));
  EXPECT_EQ(-1, c.run(src.data(), ss, dst.data(), ds, 0, 4));
  EXPECT_EQ(-1, c.run(src.data(), ss, dst.data(), ds, -4, 4));
  EXPECT_EQ(-1, c.run(src.data(), ss, dst.data(), ds, 4, 0));
  // INT_MIN cannot be negated in an int, so it cannot stand for a flipped image.
  EXPECT_EQ(-1, c.run(src.data(), ss, dst.data(), ds, 4, INT_MIN));
  for (uint8_t b : dst) ASSERT_EQ(b, 0xA5);
}

INSTANTIATE_TEST_SUITE_P(Drivers, PackedRgbDrivers, ::testing::ValuesIn([] {
                           std::vector<PackedCase> all = Cases();
                           for (PackedCase& c : PackingCases()) all.push_back(c);
                           return all;
                         }()),
                         [](const ::testing::TestParamInfo<PackedCase>& info) {
                           return info.param.name;
                         });

// The packing drivers record why they refuse, and refuse rows whose bytes pass INT_MAX (a width
// the row kernels would address past int) before touching the destination.
TEST(PackedRgbPacking, RefusalReasons) {
  for (const PackedCase& c : PackingCases()) {
    uint8_t src[64] = {}, dst[64];
    memset(dst, 0xA5, sizeof(dst));
    // Four pixels in the destination's stride units. The source stride of 16 passed below is the
    // matching tight ARGB row.
    const int ds = 4 * c.dst_bytes / c.dst_unit;
    // The last two rows probe the byte limit. INT_MAX / 4 + 1 is 536870912, whose ARGB row is 2^31
    // bytes, one more than an int holds. INT_MAX / dst_bytes + 1 does the same for the
    // destination; with 8 bytes a pixel it is 268435456, where the source row still fits.
    struct {
      const uint8_t* s;
      uint8_t* d;
      int w, h, reason;
    } refusals[] = {
        {nullptr, dst, 4, 1, kTarvexErrorNullPointer},
        {src, nullptr, 4, 1, kTarvexErrorNullPointer},
        {src, dst, 0, 1, kTarvexErrorSize},
        {src, dst, 4, 0, kTarvexErrorSize},
        {src, dst, 4, INT_MIN, kTarvexErrorSize},
        {src, dst, INT_MAX / 4 + 1, 1, kTarvexErrorSize},
        {src, dst, INT_MAX / c.dst_bytes + 1, 1, kTarvexErrorSize},
    };
    for (const auto& r : refusals) {
      // Clearing first ensures that the code read below was set by this call and not left by the
      // previous row.
      TarvexClearError();
      EXPECT_EQ(-1, c.run(r.s, 16, r.d, ds, r.w, r.h)) << c.name << " w " << r.w;
      EXPECT_EQ(TarvexLastError(), r.reason) << c.name << " w " << r.w << " h " << r.h;
    }
    for (uint8_t b : dst) ASSERT_EQ(b, 0xA5) << c.name;
  }
}

class PackedRgbValues : public ::testing::Test {
 protected:
  // Restores the unrestricted mask after each value test, also when an assertion has cut it short.
  void TearDown() override { MaskCpuFlags(-1); }
};

// The layouts' telling values, in a row long enough for every x86 form and its tail.
TEST_F(PackedRgbValues, UnpackedChannels) {
  // Expected pixels are written as 0xAARRGGBB, which is B, G, R, A in little-endian memory. 0xF81F
  // has full red and blue and no green, hence 0xFFFF00FF.
  struct {
    const char* name;
    int (*run)(const uint8_t*, int, uint8_t*, int, int, int);
    uint16_t word;
    uint32_t argb;
  } values[] = {
      {"RGB565 F81F", RGB565ToARGB, 0xF81F, 0xFFFF00FFu},
      {"RGB565 07E0", RGB565ToARGB, 0x07E0, 0xFF00FF00u},
      {"ARGB1555 alpha set", ARGB1555ToARGB, 0x8000, 0xFF000000u},
      {"ARGB1555 alpha clear", ARGB1555ToARGB, 0x7FFF, 0x00FFFFFFu},
      {"ARGB4444 alpha 8", ARGB4444ToARGB, 0x8000, 0x88000000u},
  };
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    for (const auto& v : values) {
      // 19 is odd, so a step of 2, 4, 8 or 16 pixels leaves a remainder. The strides passed are
      // the tight ones: 38 source bytes and 76 destination bytes.
      std::vector<uint16_t> src(19, v.word);
      std::vector<uint32_t> dst(19, 0);
      ASSERT_EQ(0, v.run(reinterpret_cast<const uint8_t*>(src.data()), 38,
                         reinterpret_cast<uint8_t*>(dst.data()), 76, 19, 1));
      for (uint32_t p : dst) ASSERT_EQ(p, v.argb) << v.name << " mask " << mask;
    }
  }
}

TEST_F(PackedRgbValues, AR30AlphaBothWays) {
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    uint32_t ar30[4], argb[4];
    // Alpha occupies the top two bits and the colour fields are zero, so the four pixels run
    // through each alpha value once.
    for (uint32_t a = 0; a < 4; ++a) ar30[a] = a << 30;
    ASSERT_EQ(0, AR30ToARGB(reinterpret_cast<uint8_t*>(ar30), 16, reinterpret_cast<uint8_t*>(argb),
                            16, 4, 1));
    for (uint32_t a = 0; a < 4; ++a) EXPECT_EQ(argb[a] >> 24, a * 85);
  }
  // Packing: alpha 63 to 0, 64 to 1, 255 to 3, and red at its place, by every form.
  using Pack = void (*)(const uint8_t*, uint8_t*, int);
  // One row kernel to try. A flag of 0 marks a C kernel, which runs on any processor.
  struct Packer {
    Pack pack;
    int flag;
    bool abgr;  // the source is R, G, B, A
  };
  std::vector<Packer> packers = {{ARGBToAR30Row_C, 0, false}, {ABGRToAR30Row_C, 0, true}};
#if TARVEX_HAS_X86
  packers.insert(packers.end(), {{ARGBToAR30Row_Any_SSSE3, kFeatureSsse3, false},
                                 {ABGRToAR30Row_Any_SSSE3, kFeatureSsse3, true},
                                 {ARGBToAR30Row_Any_AVX2, kFeatureAvx2, false},
                                 {ABGRToAR30Row_Any_AVX2, kFeatureAvx2, true}});
#endif
  const uint8_t alphas[3] = {63, 64, 255};
  const uint32_t packed_alpha[3] = {0, 1, 3};
  // The loop above leaves its last mask in place, so it is lifted before the features are queried.
  MaskCpuFlags(-1);
  for (const Packer& p : packers) {
    if (p.flag && !tarvex::CpuFeatureEnabled(p.flag)) continue;
    // Nine pixels are one more than a multiple of 8, so wrappers must handle a remainder; the
    // three alphas come round three times.
    uint8_t src[4 * 9];
    for (int x = 0; x < 9; ++x) {
      // Red 255 and blue 1: 1023 and 4 in their 10-bit fields.
      if (p.abgr) {
        // SetBgra fills bytes in order, so passing red first and blue third produces an R, G, B, A
        // pixel.
        SetBgra(src + 4 * x, 255, 0, 1, alphas[x % 3]);
      } else {
        SetBgra(src + 4 * x, 1, 0, 255, alphas[x % 3]);
      }
    }
    uint32_t out[9];
    p.pack(src, reinterpret_cast<uint8_t*>(out), 9);
    for (int x = 0; x < 9; ++x) {
      // Both source orders must give the same word: red 255 widens to 1023 in bits 20 to 29, and
      // blue 1 to 1 << 2 = 4 in the lowest field.
      EXPECT_EQ(out[x], (packed_alpha[x % 3] << 30) | (1023u << 20) | 4u) << x;
    }
  }
}

// ARGB (1, 2, 3, 4) packs to all-zero fields, channels of 255 to full fields.
TEST_F(PackedRgbValues, PackedFieldsTruncate) {
  using Pack = void (*)(const uint8_t*, uint8_t*, int);
  struct {
    const char* name;
    Pack pack;
    // Expected words for the dark and for the white pixels.
    uint16_t low, full;
  } packers[] = {
    {"RGB565", ARGBToRGB565Row_C, 0, 0xFFFF},
    {"ARGB1555", ARGBToARGB1555Row_C, 0, 0xFFFF},
    {"ARGB4444", ARGBToARGB4444Row_C, 0, 0xFFFF},
#if TARVEX_HAS_X86
    {"RGB565 SSE2", ARGBToRGB565Row_Any_SSE2, 0, 0xFFFF},
    {"ARGB1555 SSE2", ARGBToARGB1555Row_Any_SSE2, 0, 0xFFFF},
    {"ARGB4444 SSE2", ARGBToARGB4444Row_Any_SSE2, 0, 0xFFFF},
#endif
  };
  uint8_t src[4 * 6];
  for (int x = 0; x < 6; ++x) {
    // Dark and white pixels alternate, so a kernel that mixes up neighbouring pixels fails on both
    // values.
    if (x & 1) {
      SetBgra(src + 4 * x, 255, 255, 255, 255);
    } else {
      SetBgra(src + 4 * x, 1, 2, 3, 4);
    }
  }
  for (const auto& p : packers) {
    // The name decides which entries need SSE2, so a new SSE2 entry must carry that text.
    if (strstr(p.name, "SSE2") && !tarvex::CpuFeatureEnabled(kFeatureSse2)) continue;
    uint16_t out[6];
    p.pack(src, reinterpret_cast<uint8_t*>(out), 6);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(out[x], (x & 1) ? p.full : p.low) << p.name << " " << x;
  }
}

// The dither worked values: blue 250 with 7, 3, 0 and blue 247 with 0, 1.
TEST_F(PackedRgbValues, DitherSaturatesThenTruncates) {
  // The sum is capped at 255 and then cut to 5 bits. 250 + 7 would be 257, caps at 255 and gives
  // 31; wrapping would give 0. 247 >> 3 is 30, while 247 + 1 = 248 reaches 31.
  struct {
    uint8_t blue, dither, field;
  } values[] = {{250, 7, 31}, {250, 3, 31}, {250, 0, 31}, {247, 0, 30}, {247, 1, 31}};
  using Dither = void (*)(const uint8_t*, uint8_t*, uint32_t, int);
  std::vector<std::pair<Dither, int>> forms = {{ARGBToRGB565DitherRow_C, 0}};
#if TARVEX_HAS_X86
  forms.push_back({ARGBToRGB565DitherRow_Any_SSE2, kFeatureSse2});
  forms.push_back({ARGBToRGB565DitherRow_Any_AVX2, kFeatureAvx2});
#endif
  for (const auto& f : forms) {
    if (f.second && !tarvex::CpuFeatureEnabled(f.second)) continue;
    for (const auto& v : values) {
      // Pixel 2 of 11 takes dither byte 2; the others get 0.
      uint8_t src[4 * 11];
      for (int x = 0; x < 11; ++x) SetBgra(src + 4 * x, v.blue, 0, 0, 255);
      uint16_t out[11];
      // The shift by 16 puts the dither value in byte 2 of the pattern. The four bytes repeat
      // along the row, so pixel 6 takes it as well and pixel 3 sees a zero.
      f.first(src, reinterpret_cast<uint8_t*>(out), static_cast<uint32_t>(v.dither) << 16, 11);
      EXPECT_EQ(out[2] & 31, v.field) << int(v.blue) << " + " << int(v.dither);
      EXPECT_EQ(out[6] & 31, v.field) << int(v.blue) << " + " << int(v.dither);
      EXPECT_EQ(out[3] & 31, v.blue >> 3);
    }
  }
}

// AR64 strides count 16-bit samples: 4 x width merges; 8 x width (a stride taken for bytes)
// reads each row 8 x width samples after the previous one.
TEST_F(PackedRgbValues, AR64StrideCountsSamples) {
  const int w = 5, h = 3;
  // Sized for the wider of the two strides, 40 samples a row, so both passes stay inside the
  // buffer.
  std::vector<uint16_t> src(8 * w * h);
  // Each sample's index sits in its high byte, which is the byte that narrowing keeps. With 120
  // samples the index does not wrap.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i << 8);
  for (int stride : {4 * w, 8 * w}) {
    std::vector<uint8_t> dst(4 * w * h, 0xA5);
    ASSERT_EQ(0, AR64ToARGB(src.data(), stride, dst.data(), 4 * w, w, h));
    for (int y = 0; y < h; ++y) {
      for (int i = 0; i < 4 * w; ++i) {
        // The output byte names the sample it came from: with stride 40, row 2 must begin with 80,
        // and with stride 20 it begins with 40.
        ASSERT_EQ(dst[y * 4 * w + i], static_cast<uint8_t>(y * stride + i)) << stride;
      }
    }
  }
}

TEST_F(PackedRgbValues, AR30ToAB30TwiceRestores) {
  std::mt19937 rng(3);
  std::vector<uint32_t> src(37 * 3), once(src.size()), twice(src.size());
  for (auto& v : src) v = rng();
  ASSERT_EQ(0, AR30ToAB30(reinterpret_cast<uint8_t*>(src.data()), 37 * 4,
                          reinterpret_cast<uint8_t*>(once.data()), 37 * 4, 37, 3));
  ASSERT_EQ(0, AR30ToAB30(reinterpret_cast<uint8_t*>(once.data()), 37 * 4,
                          reinterpret_cast<uint8_t*>(twice.data()), 37 * 4, 37, 3));
  // Guards against a driver that merely copies: that would also pass the round-trip check below.
  EXPECT_NE(src, once);
  // Exchanging two fields twice brings them back, and no bit is lost on the way, so equality is
  // exact.
  EXPECT_EQ(src, twice);
}

}  // namespace
