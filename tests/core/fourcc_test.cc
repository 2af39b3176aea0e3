// FourCC constants hold their four characters, the first in the lowest byte.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "tarvex.h"

namespace tarvex {
namespace {

std::string CharactersOf(uint32_t code) {
  std::string text;
  for (int shift = 0; shift < 32; shift += 8) text += static_cast<char>((code >> shift) & 0xff);
  return text;
}

TEST(FourCC, CodesSpellTheirNames) {
  const struct {
    uint32_t code;
    const char* text;
  } cases[] = {
      {FOURCC_I420, "I420"}, {FOURCC_IYUV, "IYUV"}, {FOURCC_YU12, "YU12"},
      {FOURCC_NV12, "NV12"}, {FOURCC_YUY2, "YUY2"}, {FOURCC_UYVY, "UYVY"},
      {FOURCC_ARGB, "ARGB"}, {FOURCC_24BG, "24BG"}, {FOURCC_RAW, "raw "},
      {FOURCC_RGBP, "RGBP"}, {FOURCC_AR30, "AR30"}, {FOURCC_P010, "P010"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, CharactersOf(c.code));
  // The numbers V4L2 and FFmpeg use for the same codes.
  EXPECT_EQ(0x30323449u, static_cast<uint32_t>(FOURCC_I420));
  EXPECT_EQ(0x3231564Eu, static_cast<uint32_t>(FOURCC_NV12));
  EXPECT_EQ(0x32595559u, static_cast<uint32_t>(FOURCC_YUY2));
  EXPECT_EQ(TARVEX_FOURCC('Y', 'U', 'Y', 'V'), static_cast<uint32_t>(FOURCC_YUYV));
}

TEST(FourCC, InMemoryTheBytesAreTheCharactersInOrder) {
  const uint32_t code = FOURCC_YV12;
  unsigned char bytes[4];
  memcpy(bytes, &code, 4);
  // Every target the library builds for is little-endian.
  EXPECT_EQ('Y', bytes[0]);
  EXPECT_EQ('V', bytes[1]);
  EXPECT_EQ('1', bytes[2]);
  EXPECT_EQ('2', bytes[3]);
}

}  // namespace
}  // namespace tarvex
