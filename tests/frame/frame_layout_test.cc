// Layout names and frame sizes.
#include <limits.h>
#include <stdint.h>

#include <vector>

#include <gtest/gtest.h>

#include "tarvex/frame.h"

namespace {

using namespace tarvex;

// Checks layout names, frame size arithmetic and error texts without converting a picture. Names
// go to text and back. Sizes are compared with figures worked out by hand, and the same info then
// goes with a real buffer to FrameSetPlanes, so the plane pointers are tested against the offsets
// they come from. The refusal cases share one info whose plane count is a marker, which shows
// whether a refused call wrote to it.
TEST(FrameLayout, NamesGoBothWays) {
  for (int l = 1; l < kFrameLayoutCount; ++l) {
    const FrameLayout layout = static_cast<FrameLayout>(l);
    EXPECT_EQ(FrameLayoutFromName(FrameLayoutName(layout)), layout) << FrameLayoutName(layout);
  }
  EXPECT_EQ(FrameLayoutFromName("nv12"), kFrameNV12);
  // Lookup ignores letter case, one underscore before the name and one full stop after it, and
  // takes P420 as another name for I420. The rest has to match whole: NV1 is only the start of a
  // name and I420x runs past one, so both are unknown.
  EXPECT_EQ(FrameLayoutFromName("_ARGB1555."), kFrameARGB1555);
  EXPECT_EQ(FrameLayoutFromName("P420"), kFrameI420);
  EXPECT_EQ(FrameLayoutFromName("_p420."), kFrameI420);
  EXPECT_EQ(FrameLayoutFromName("NV1"), kFrameLayoutUnknown);
  EXPECT_EQ(FrameLayoutFromName("I420x"), kFrameLayoutUnknown);
  EXPECT_EQ(FrameLayoutFromName("a_very_long_name_that_is_no_layout"), kFrameLayoutUnknown);
  EXPECT_EQ(FrameLayoutFromName(""), kFrameLayoutUnknown);
  EXPECT_EQ(FrameLayoutFromName(nullptr), kFrameLayoutUnknown);
  EXPECT_STREQ(FrameLayoutName(kFrameLayoutUnknown), "unknown");
  // Values outside the enum, below it or equal to the count, still give printable text, so a
  // message can name a bad layout.
  EXPECT_STREQ(FrameLayoutName(static_cast<FrameLayout>(-3)), "unknown");
  EXPECT_STREQ(FrameLayoutName(kFrameLayoutCount), "unknown");
}

TEST(FrameSizes, GivesPlanesRowsStridesAndOffsets) {
  struct Case {
    FrameLayout layout;
    int width, height, align;
    int planes;
    int row_bytes[3], rows[3], stride[3];
    int64_t bytes;
  };
  // Odd sizes round chroma up: I420 at 5x3 has 3x2 chroma planes. A negative height counts the
  // same rows, so 5x-3 at alignment 64 has 3 + 2 + 2 rows of 64 bytes, 448 in all. YUY2 stores
  // pixels in pairs of 4 bytes, so width 3 takes 8.
  const Case cases[] = {
      {kFrameI420, 5, 3, 0, 3, {5, 3, 3}, {3, 2, 2}, {5, 3, 3}, 15 + 6 + 6},
      {kFrameI420, 5, -3, 64, 3, {5, 3, 3}, {3, 2, 2}, {64, 64, 64}, 64 * 7},
      {kFrameNV12, 1, 1, 1, 2, {1, 2, 0}, {1, 1, 0}, {1, 2, 0}, 3},
      {kFrameNV16, 3, 2, 1, 2, {3, 4, 0}, {2, 2, 0}, {3, 4, 0}, 6 + 8},
      {kFrameYUY2, 3, 2, 1, 1, {8, 0, 0}, {2, 0, 0}, {8, 0, 0}, 16},
      {kFrameRGB24, 3, 2, 16, 1, {9, 0, 0}, {2, 0, 0}, {16, 0, 0}, 32},
      {kFrameP010, 3, 3, 1, 2, {6, 8, 0}, {3, 2, 0}, {6, 8, 0}, 18 + 16},
      {kFrameI210, 3, 3, 1, 3, {6, 4, 4}, {3, 3, 3}, {6, 4, 4}, 18 + 24},
      {kFrameAR64, 2, 1, 1, 1, {16, 0, 0}, {1, 0, 0}, {16, 0, 0}, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FrameLayoutName(c.layout));
    FrameSizeInfo info;
    ASSERT_EQ(FrameSizes(c.layout, c.width, c.height, c.align, &info), 0);
    EXPECT_EQ(info.planes, c.planes);
    // Planes follow one another without a gap, and the last row of each counts its full stride.
    int64_t offset = 0;
    for (int p = 0; p < c.planes; ++p) {
      EXPECT_EQ(info.row_bytes[p], c.row_bytes[p]);
      EXPECT_EQ(info.rows[p], c.rows[p]);
      EXPECT_EQ(info.stride[p], c.stride[p]);
      EXPECT_EQ(info.offset[p], offset);
      offset += int64_t{c.stride[p]} * c.rows[p];
    }
    EXPECT_EQ(info.bytes, c.bytes);

    std::vector<uint8_t> buffer(static_cast<size_t>(info.bytes));
    Frame f = {};
    ASSERT_EQ(FrameSetPlanes(&f, &info, buffer.data()), 0);
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(f.plane[p], p < c.planes ? buffer.data() + info.offset[p] : nullptr);
      EXPECT_EQ(f.stride[p], p < c.planes ? c.stride[p] : 0);
    }
  }
}

TEST(FrameSizes, RefusesSizesThatDoNotFitAndLeavesTheInfo) {
  FrameSizeInfo info;
  // 99 is no real plane count, so finding it again later proves that the refused calls wrote
  // nothing here.
  info.planes = 99;
  EXPECT_EQ(FrameSizes(kFrameI420, 0, 8, 0, &info), kFrameErrorSize);
  EXPECT_EQ(FrameSizes(kFrameI420, -8, 8, 0, &info), kFrameErrorSize);
  EXPECT_EQ(FrameSizes(kFrameI420, 8, 0, 0, &info), kFrameErrorSize);
  // INT_MIN has no positive counterpart in int, so it cannot be negated like other bottom-up
  // heights.
  EXPECT_EQ(FrameSizes(kFrameI420, 8, INT_MIN, 0, &info), kFrameErrorSize);
  // A row of ARGB beyond int.
  EXPECT_EQ(FrameSizes(kFrameARGB, INT_MAX / 4 + 1, 1, 0, &info), kFrameErrorSize);
  // A row that fits int until it is rounded up to the alignment.
  EXPECT_EQ(FrameSizes(kFrameI400, INT_MAX - 10, 1, 64, &info), kFrameErrorSize);
  // Bytes beyond what a pointer addresses (on 64-bit too: 2^31 rows of 2^31 bytes, thrice).
  EXPECT_EQ(FrameSizes(kFrameI444, INT_MAX, INT_MAX, 0, &info), kFrameErrorSize);
  // The next call asks for 65536 * 4 * 65536 bytes, which is 2^34: it fits a 64-bit address space
  // and fills the info, but is refused on 32-bit.
  info.planes = 99;
  EXPECT_EQ(FrameSizes(kFrameARGB, 65536, 65536, 0, &info),
            sizeof(void*) == 8 ? kFrameOk : kFrameErrorSize);
  if (sizeof(void*) == 4) {
    EXPECT_EQ(info.planes, 99);
  }
  info.planes = 99;
  EXPECT_EQ(FrameSizes(kFrameLayoutUnknown, 8, 8, 0, &info), kFrameErrorLayout);
  EXPECT_EQ(FrameSizes(kFrameLayoutCount, 8, 8, 0, &info), kFrameErrorLayout);
  // 3 is no power of two, -64 is negative, and 8192 is refused although it is a power of two.
  EXPECT_EQ(FrameSizes(kFrameI420, 8, 8, 3, &info), kFrameErrorOption);
  EXPECT_EQ(FrameSizes(kFrameI420, 8, 8, -64, &info), kFrameErrorOption);
  EXPECT_EQ(FrameSizes(kFrameI420, 8, 8, 8192, &info), kFrameErrorOption);
  EXPECT_EQ(info.planes, 99);
  EXPECT_EQ(FrameSizes(kFrameI420, 8, 8, 0, nullptr), kFrameErrorNull);
  EXPECT_EQ(FrameSetPlanes(nullptr, &info, nullptr), kFrameErrorNull);
}

TEST(FrameErrors, EveryCodeHasItsOwnText) {
  std::vector<std::string> texts;
  for (int code = kFrameOk; code <= kFrameErrorStep; ++code) {
    const std::string text = FrameErrorText(code);
    EXPECT_FALSE(text.empty());
    // Each text is compared with those of all lower codes, so two codes sharing one message fail
    // here.
    for (const std::string& t : texts) EXPECT_NE(t, text) << code;
    texts.push_back(text);
  }
  EXPECT_STREQ(FrameErrorText(-1), "unknown frame error");
}

}  // namespace
