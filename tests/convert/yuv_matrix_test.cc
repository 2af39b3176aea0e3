// The colour-matrix records and the per-pixel YUV-to-RGB arithmetic: every table byte, the
// worked values for each input depth and both output forms, black and white per table.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "convert/yuv_pixel.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_rgb.h"

namespace {

using namespace tarvex;          // NOLINT
using namespace tarvex::detail;  // NOLINT: the pixel arithmetic

// One expected record: each pair is the two bytes that EveryTableByte repeats 16 times through a
// 32-byte field, while gain and bias are 16-bit values repeated the same way. Other tests use the
// rows too: TwinsExchangeFactors finds them by position, so a new row must go at the end or that
// index arithmetic must follow.
struct TableCase {
  const char* name;
  const YuvMatrixConstants* table;
  int b_pair[2], g_pair[2], r_pair[2];
  int gain, bias;
  // Not part of the record. It only tells BlackAndWhitePerTable which luma levels count as black
  // and white for this matrix.
  bool full_range;
};

// The published values, pair by pair.
const TableCase kTables[] = {
    {"kYuvI601Constants", &kYuvI601Constants, {128, 0}, {25, 52}, {0, 102}, 18997, -1160, false},
    {"kYuvJPEGConstants", &kYuvJPEGConstants, {113, 0}, {22, 46}, {0, 90}, 16320, 32, true},
    {"kYuvH709Constants", &kYuvH709Constants, {128, 0}, {14, 34}, {0, 115}, 18997, -1160, false},
    {"kYuvF709Constants", &kYuvF709Constants, {119, 0}, {12, 30}, {0, 101}, 16320, 32, true},
    {"kYuv2020Constants", &kYuv2020Constants, {128, 0}, {12, 42}, {0, 107}, 19003, -1160, false},
    {"kYuvV2020Constants", &kYuvV2020Constants, {120, 0}, {11, 37}, {0, 94}, 16320, 32, true},
    {"kYvuI601Constants", &kYvuI601Constants, {102, 0}, {52, 25}, {0, 128}, 18997, -1160, false},
    {"kYvuJPEGConstants", &kYvuJPEGConstants, {90, 0}, {46, 22}, {0, 113}, 16320, 32, true},
    {"kYvuH709Constants", &kYvuH709Constants, {115, 0}, {34, 14}, {0, 128}, 18997, -1160, false},
    {"kYvuF709Constants", &kYvuF709Constants, {101, 0}, {30, 12}, {0, 119}, 16320, 32, true},
    {"kYvu2020Constants", &kYvu2020Constants, {107, 0}, {42, 12}, {0, 128}, 19003, -1160, false},
    {"kYvuV2020Constants", &kYvuV2020Constants, {94, 0}, {37, 11}, {0, 120}, 16320, 32, true},
    // The standards' blue factors rounded to nearest: 2.018, 2.112 and 2.142 x 64.
    {"kYuvI601StdConstants", &kYuvI601StdConstants, {129, 0}, {25, 52}, {0, 102}, 18997, -1160,
     false},
    {"kYuvH709StdConstants", &kYuvH709StdConstants, {135, 0}, {14, 34}, {0, 115}, 18997, -1160,
     false},
    {"kYuv2020StdConstants", &kYuv2020StdConstants, {137, 0}, {12, 42}, {0, 107}, 19003, -1160,
     false},
    {"kYvuI601StdConstants", &kYvuI601StdConstants, {102, 0}, {52, 25}, {0, 129}, 18997, -1160,
     false},
    {"kYvuH709StdConstants", &kYvuH709StdConstants, {115, 0}, {34, 14}, {0, 135}, 18997, -1160,
     false},
    {"kYvu2020StdConstants", &kYvu2020StdConstants, {107, 0}, {42, 12}, {0, 137}, 19003, -1160,
     false},
};

// EveryTableByte addresses the record by raw byte offsets, so its expectations hold only while the
// five 32-byte fields sit back to back in this order.
TEST(YuvMatrix, RecordIs160BytesAligned32) {
  EXPECT_EQ(sizeof(YuvMatrixConstants), 160u);
  EXPECT_EQ(alignof(YuvMatrixConstants), 32u);
  EXPECT_EQ(offsetof(YuvMatrixConstants, uvCoefG), 32u);
  EXPECT_EQ(offsetof(YuvMatrixConstants, uvCoefR), 64u);
  EXPECT_EQ(offsetof(YuvMatrixConstants, yGain), 96u);
  EXPECT_EQ(offsetof(YuvMatrixConstants, yBias), 128u);
}

TEST(YuvMatrix, EveryTableByte) {
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(t.table) % 32, 0u);
    // The expected image is built byte by byte instead of through the struct, so a change in field
    // order, element width or byte order shows up as a mismatch.
    uint8_t want[160];
    for (int i = 0; i < 16; ++i) {
      for (int k = 0; k < 2; ++k) {
        want[2 * i + k] = static_cast<uint8_t>(t.b_pair[k]);
        want[32 + 2 * i + k] = static_cast<uint8_t>(t.g_pair[k]);
        want[64 + 2 * i + k] = static_cast<uint8_t>(t.r_pair[k]);
      }
      // The low byte goes first. Gain 18997 is 0x4A35, which gives 0x35 at offset 96 and 0x4A at
      // offset 97.
      want[96 + 2 * i] = static_cast<uint8_t>(t.gain & 0xFF);
      want[97 + 2 * i] = static_cast<uint8_t>((t.gain >> 8) & 0xFF);
      want[128 + 2 * i] = static_cast<uint8_t>(t.bias & 0xFF);
      want[129 + 2 * i] = static_cast<uint8_t>((t.bias >> 8) & 0xFF);
    }
    const uint8_t* got = reinterpret_cast<const uint8_t*>(t.table);
    for (int i = 0; i < 160; ++i) ASSERT_EQ(got[i], want[i]) << "byte " << i;
  }
  // The worked bytes: -1160 is 0x78, 0xFB little-endian.
  const uint8_t* i601 = reinterpret_cast<const uint8_t*>(&kYuvI601Constants);
  EXPECT_EQ(i601[128], 0x78);
  EXPECT_EQ(i601[129], 0xFB);
}

// The twin of each table holds its factors with U and V, blue and red exchanged.
TEST(YuvMatrix, TwinsExchangeFactors) {
  // These are the indices of the rows with U before V. The first six have their twin six rows
  // later; the three standard-colour rows 12 to 14 have theirs three rows later, at 15 to 17.
  for (int i : {0, 1, 2, 3, 4, 5, 12, 13, 14}) {
    const int twin = i < 12 ? i + 6 : i + 3;
    const YuvFactors a = FactorsOf(kTables[i].table), b = FactorsOf(kTables[twin].table);
    SCOPED_TRACE(kTables[i].name);
    EXPECT_EQ(b.bu, a.rv);
    EXPECT_EQ(b.rv, a.bu);
    EXPECT_EQ(b.gu, a.gv);
    EXPECT_EQ(b.gv, a.gu);
    EXPECT_EQ(b.gain, a.gain);
    EXPECT_EQ(b.bias, a.bias);
  }
}

// The standard-colour records differ from the specified tables of their matrix in the blue
// factor only, and give the standard's blue: BT.709 Y 17, U 247 is 252.5 there.
TEST(YuvMatrix, StandardRecordsChangeOnlyTheBlueFactor) {
  const struct {
    const YuvMatrixConstants *std_record, *table;
  } pairs[] = {{&kYuvI601StdConstants, &kYuvI601Constants},
               {&kYuvH709StdConstants, &kYuvH709Constants},
               {&kYuv2020StdConstants, &kYuv2020Constants}};
  for (const auto& p : pairs) {
    const YuvFactors s = FactorsOf(p.std_record), t = FactorsOf(p.table);
    EXPECT_NE(s.bu, t.bu);
    EXPECT_EQ(s.gu, t.gu);
    EXPECT_EQ(s.gv, t.gv);
    EXPECT_EQ(s.rv, t.rv);
    EXPECT_EQ(s.gain, t.gain);
    EXPECT_EQ(s.bias, t.bias);
  }
  // Luma 17 scales to 4369 * 18997 >> 16 = 1266, less 1160 = 106. The chroma offset is 247 - 128 =
  // 119, so blue is (106 + 135 * 119) >> 6 = 252 with the standard factor and (106 + 128 * 119) >>
  // 6 = 239 with the other one.
  const uint8_t y = 17, u = 247, v = 128;
  uint8_t argb[4];
  ASSERT_EQ(I420ToARGBMatrix(&y, 1, &u, 1, &v, 1, argb, 4, &kYuvH709StdConstants, 1, 1), 0);
  EXPECT_TRUE(argb[0] == 252 || argb[0] == 253) << int(argb[0]);
  // The specified table keeps its 2.0: blue 239.
  ASSERT_EQ(I420ToARGBMatrix(&y, 1, &u, 1, &v, 1, argb, 4, &kYuvH709Constants, 1, 1), 0);
  EXPECT_EQ(argb[0], 239);
}

TEST(YuvPixel, WorkedLumaValues) {
  const YuvFactors i601 = FactorsOf(&kYuvI601Constants);
  const struct {
    int y, ys, grey;
  } cases[] = {{16, 31, 0}, {235, 16346, 255}, {0, -1160, 0}, {255, 17836, 255}};
  for (const auto& c : cases) {
    // An 8-bit luma is widened by 257 before the gain. For 16 that is 4112 * 18997 >> 16 = 1191,
    // and the bias of -1160 leaves 31, which is still 0 after the shift by 6. Luma 0 goes negative
    // and 255 overshoots, so both ends of the clamp are covered.
    const int ys = ScaledLuma(Luma16From8(static_cast<uint8_t>(c.y)), i601);
    EXPECT_EQ(ys, c.ys) << "y " << c.y;
    EXPECT_EQ(Channel8(ys), c.grey) << "y " << c.y;
  }
  // Full-range luma must come back unchanged, and that depends on the bias of 32: luma 16 scales
  // to 1023, which alone would shift down to 15, but 1055 >> 6 is 16.
  const YuvFactors jpeg = FactorsOf(&kYuvJPEGConstants);
  for (int y : {0, 16, 128, 235, 255}) {
    EXPECT_EQ(Channel8(ScaledLuma(Luma16From8(static_cast<uint8_t>(y)), jpeg)), y);
  }
}

TEST(YuvPixel, SaturatedColourClampsWithoutWrapping) {
  // The scaled luma is 8375. Blue is 8375 - 128 * 128, green is 8375 - (25 * -128 + 52 * 127) and
  // red is 8375 + 102 * 127, so one pixel has a channel below range, one inside it and one above
  // it.
  const RgbSums s = YuvSums(Luma16From8(128), 0, 255, FactorsOf(&kYuvI601Constants));
  EXPECT_EQ(s.b, -8009);
  EXPECT_EQ(s.g, 4971);
  EXPECT_EQ(s.r, 21329);
  uint8_t px[4];
  StoreARGB(s, px);
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 77);
  EXPECT_EQ(px[2], 255);
  EXPECT_EQ(px[3], 255);
}

// Ten-bit channels are the same sums shifted by 4 instead of 6. Luma 16 therefore gives 31 >> 4 =
// 1 in each field rather than 0, and luma 235 gives 16346 >> 4 = 1021 rather than 1023.
TEST(YuvPixel, AR30Words) {
  const YuvFactors f = FactorsOf(&kYuvI601Constants);
  const struct {
    int y;
    uint32_t word;
  } cases[] = {{16, 0xC0100401u}, {235, 0xFFDFF7FDu}, {255, 0xFFFFFFFFu}};
  for (const auto& c : cases) {
    EXPECT_EQ(AR30Word(YuvSums(Luma16From8(static_cast<uint8_t>(c.y)), 128, 128, f)), c.word)
        << "y " << c.y;
  }
  // Alpha bits stay set even for black; 1023 needs a sum of 16368.
  EXPECT_EQ(AR30Word(RgbSums{-5000, -5000, -5000}) >> 30, 3u);
  EXPECT_EQ(Channel10(16367), 1022u);
  EXPECT_EQ(Channel10(16368), 1023u);
  uint8_t bytes[4];
  StoreAR30(RgbSums{16, 1024, 0}, bytes);  // B 1, G 64: the word 0xC0010001
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0x01);
  EXPECT_EQ(bytes[3], 0xC0);
}

TEST(YuvPixel, HighDepthNormalisation) {
  const YuvFactors f = FactorsOf(&kYuvI601Constants);
  // Ten-bit luma is shifted up by 6, not replicated as 8-bit luma is. So 940 becomes 60160 where
  // 8-bit 235 becomes 60395, and the lower value ends at 16278 >> 6 = 254.
  auto grey10 = [&](int y) {
    return Channel8(ScaledLuma(Luma16From10(static_cast<uint16_t>(y)), f));
  };
  EXPECT_EQ(grey10(64), 0);
  EXPECT_EQ(grey10(940), 254);  // the low bits are not filled in
  EXPECT_EQ(grey10(1023), 255);
  EXPECT_EQ(Luma16From10(1023), 65472u);
  EXPECT_EQ(Luma16From12(4095), 65520u);
  EXPECT_EQ(Luma16FromMsb(0xFFC0), 0xFFC0u);
  EXPECT_EQ(Chroma8From10(512), 128);
  EXPECT_EQ(Chroma8From10(1023), 255);
  EXPECT_EQ(Chroma8From10(0xFFFF), 255);  // bits above the depth clamp
  EXPECT_EQ(Chroma8From12(2048), 128);
  // A negative sample must clamp to 0. Plain narrowing of -16 >> 4 = -1 to a byte would give 255
  // instead.
  EXPECT_EQ(Chroma8From12(-16), 0);
  EXPECT_EQ(Chroma8FromMsb(0x80FF), 0x80);
}

// Black and white through a row kernel: each limited-range table maps 16 and 235, each
// full-range table 0 and 255, onto 0 and 255 in every channel.
TEST(YuvPixel, BlackAndWhitePerTable) {
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.name);
    const uint8_t y[2] = {static_cast<uint8_t>(t.full_range ? 0 : 16),
                          static_cast<uint8_t>(t.full_range ? 255 : 235)};
    // Chroma 128 is the zero point, so all three colour terms vanish and only gain and bias decide
    // the result.
    const uint8_t u[2] = {128, 128}, v[2] = {128, 128};
    uint8_t argb[8];
    I444ToARGBRow_C(y, u, v, argb, t.table, 2);
    const uint8_t want[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    EXPECT_EQ(memcmp(argb, want, 8), 0);
  }
}

}  // namespace
