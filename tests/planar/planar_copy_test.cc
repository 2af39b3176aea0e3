// Plane copy, fill and bit-depth drivers, under every flag mask that changes their kernels.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/merge_rows.h"
#include "harness/image.h"
#include "tarvex/cpu_features.h"
#include "tarvex/planar.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

// Each mask contains the whole of the one before it, as a CPU with a later extension also has the
// earlier ones. kAvx2, for example, still carries SSE2, SSSE3, SSE4.1, SSE4.2 and AVX, so a masked
// run resembles a real processor rather than one with AVX2 alone.
constexpr int kX86 = kFeatureReady | kFeatureX86;
constexpr int kSse2 = kX86 | kFeatureSse2;
constexpr int kSsse3 = kSse2 | kFeatureSsse3;
constexpr int kAvx = kSsse3 | kFeatureSse41 | kFeatureSse42 | kFeatureAvx;
constexpr int kAvx2 = kAvx | kFeatureAvx2;
// Reference only; SSE2 (and the X86 fills); SSSE3; AVX; AVX2, all without the string moves,
// which replace every other copy and fill kernel; then everything.
constexpr int kMasks[] = {1, kSse2, kSsse3, kAvx, kAvx2, -1};

// Runs `body` once per mask, then restores all flags.
void ForEachMask(const std::function<void()>& body) {
  // A gtest ASSERT inside `body` returns only from that one call, so the loop still goes on to the
  // later masks and reaches the restore below. Code that a test places outside this helper
  // therefore runs with all flags on.
  for (int mask : kMasks) {
    // The trace lasts for one iteration, so a failure inside `body` names the mask it ran under;
    // the last entry shows as -1.
    SCOPED_TRACE("flag mask " + std::to_string(mask));
    MaskCpuFlags(mask);
    body();
  }
  MaskCpuFlags(-1);
}

// Scans the whole buffer, padding between rows included, so it also catches stores that land
// outside the plane's visible width. It expects a freshly built plane, whose elements all start as
// the canary.
template <typename T>
bool Untouched(const TestPlane<T>& p) {
  for (T v : p.data) {
    if (v != Canary<T>()) return false;
  }
  return true;
}

// Strides count samples, not bytes: the same entries build both the 8-bit and the 16-bit planes.
// Each stride must be at least the width so that a row fits. Rows are contiguous when a stride
// equals the width, and {1920, 3, 2048, 1920} has that on the destination side only.
struct Geometry {
  int width, height, src_stride, dst_stride;
};

// Odd and exact multiples of every step (4, 32, 64), strided and contiguous.
constexpr Geometry kGeometries[] = {
    {1, 1, 1, 1},     {5, 3, 7, 9},      {31, 4, 40, 33},   {32, 3, 32, 32}, {33, 5, 64, 35},
    {64, 2, 64, 64},  {100, 7, 128, 101}, {257, 3, 300, 260}, {1920, 4, 1920, 1920},
    {1920, 3, 2048, 1920}};

TEST(CopyPlane, CopiesRowsAndFlipsForNegativeHeight) {
  // The fixed seed gives the same engine sequence on each run, so a failing geometry can be
  // reproduced.
  std::mt19937 rng(1);
  for (const Geometry& g : kGeometries) {
    for (int sign : {1, -1}) {
      SCOPED_TRACE(std::to_string(g.width) + "x" + std::to_string(sign * g.height));
      TestPlane<uint8_t> src(g.width, g.height, g.src_stride);
      src.Randomize(rng, 0xFF);
      // Built once per geometry and sign, outside the mask loop, so all kernels are judged against
      // one answer that does not come from CopyPlane. For height -3, destination row 0 expects
      // source row 2 and row 1 expects row 1. The temporary plane only lends its shape.
      const std::vector<uint8_t> want =
          TestPlane<uint8_t>(g.width, g.height, g.dst_stride)
              .Expected([&](int x, int r) { return src.at(x, sign > 0 ? r : g.height - 1 - r); })
              .data;
      ForEachMask([&] {
        // A new destination for each mask: with a shared one, the correct output of an earlier
        // mask would hide a kernel that writes nothing.
        TestPlane<uint8_t> dst(g.width, g.height, g.dst_stride);
        // Both pointers stay at the first row even for a negative height; the sign alone asks for
        // the flip.
        CopyPlane(src.row(0), g.src_stride, dst.row(0), g.dst_stride, g.width, sign * g.height);
        EXPECT_EQ(dst.data, want);
      });
    }
  }
}

// A copy onto itself returns at once: on read-only memory any store would fault.
TEST(CopyPlane, OntoItselfWritesNothing) {
  // mprotect works on whole pages from a page-aligned address, so the plane comes from mmap rather
  // than from a vector.
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* map = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  uint8_t* plane = static_cast<uint8_t*>(map);
  // The fill has to come before the mprotect below, since afterwards the page accepts no stores.
  memset(plane, 7, page);
  ASSERT_EQ(mprotect(map, page, PROT_READ), 0);
  ForEachMask([&] {
    CopyPlane(plane, 64, plane, 64, 64, 8);  // contiguous: one merged row
    // A width of 37 at stride 100 leaves gaps, so these rows cannot be merged and the row-by-row
    // path is covered as well. The call spans 4 * 100 + 37 = 437 bytes and the one above 64 * 8 =
    // 512, which both fit in a 4096-byte page.
    CopyPlane(plane, 100, plane, 100, 37, 5);
  });
  munmap(map, page);
}

// Unlike CopyPlane, where a negative height flips, CopyPlane_16 must treat zero and negative
// heights as nothing to do. The test runs once with the flags as they stand, not once per mask.
TEST(CopyPlane16, CopiesRowsAndIgnoresNonPositiveHeight) {
  std::mt19937 rng(2);
  for (const Geometry& g : kGeometries) {
    SCOPED_TRACE(std::to_string(g.width) + "x" + std::to_string(g.height));
    TestPlane<uint16_t> src(g.width, g.height, g.src_stride);
    src.Randomize(rng, 0xFFFF);
    TestPlane<uint16_t> dst(g.width, g.height, g.dst_stride);
    CopyPlane_16(src.row(0), g.src_stride, dst.row(0), g.dst_stride, g.width, g.height);
    EXPECT_EQ(dst.data, dst.Expected([&](int x, int r) { return src.at(x, r); }).data);
    // Both no-op calls share this plane, so the single check after them covers height 0 and the
    // negative height together.
    TestPlane<uint16_t> untouched(g.width, g.height, g.dst_stride);
    CopyPlane_16(src.row(0), g.src_stride, untouched.row(0), g.dst_stride, g.width, 0);
    CopyPlane_16(src.row(0), g.src_stride, untouched.row(g.height - 1), g.dst_stride, g.width,
                 -g.height);
    EXPECT_TRUE(Untouched(untouched));
  }
}

// The value passed is 0x12AB and the expected byte 0xAB, so the upper bits must be dropped rather
// than refused or saturated. All rows of a fill are alike, so one expected buffer serves both
// height signs.
TEST(SetPlane, FillsWithTheLowByteEitherHeightSign) {
  for (const Geometry& g : kGeometries) {
    SCOPED_TRACE(std::to_string(g.width) + "x" + std::to_string(g.height));
    TestPlane<uint8_t> shape(g.width, g.height, g.dst_stride);
    const std::vector<uint8_t> want = shape.Expected([](int, int) { return 0xAB; }).data;
    ForEachMask([&] {
      for (int sign : {1, -1}) {
        TestPlane<uint8_t> dst(g.width, g.height, g.dst_stride);
        SetPlane(dst.row(0), g.dst_stride, g.width, sign * g.height, 0x12AB);
        EXPECT_EQ(dst.data, want);
      }
    });
  }
}

// A rectangle of a 20 x 11 I420 image (chroma 10 x 6).
struct Rect {
  // A negative height covers the same rows as its absolute value: y remains the top row in both
  // cases. For {3, 1, 7, -5} that is rows 1 to 5 and columns 3 to 9. I420Rect reads these as luma
  // samples, ARGBRect as pixels.
  int x, y, width, height;
};

TEST(I420Rect, FillsLumaAndChromaRectangles) {
  for (Rect rect : {Rect{3, 1, 7, 5}, Rect{3, 1, 7, -5}, Rect{0, 0, 20, 11}, Rect{4, 2, 1, 1},
                    Rect{1, 3, 2, -2}}) {
    SCOPED_TRACE(std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                 std::to_string(rect.width) + "x" + std::to_string(rect.height));
    const int rows = rect.height < 0 ? -rect.height : rect.height;
    // An 11-row image needs (11 + 1) / 2 = 6 chroma rows. Strides 24 and 13 exceed the widths 20
    // and 10, which leaves padding that a fill must not touch.
    TestPlane<uint8_t> y_shape(20, 11, 24), c_shape(10, 6, 13);
    // Luma: the rectangle itself; chroma: from (x / 2, y / 2), ceil-halved in both sizes.
    const std::vector<uint8_t> want_y = y_shape.Expected([&](int x, int r) {
      const bool in = x >= rect.x && x < rect.x + rect.width && r >= rect.y && r < rect.y + rows;
      return in ? uint8_t{16} : Canary<uint8_t>();
    }).data;
    // The origin rounds down while the size rounds up. {3, 1, 7, 5} starts at chroma (1, 0) and
    // covers (7 + 1) / 2 = 4 columns and (5 + 1) / 2 = 3 rows; {1, 3, 2, -2} becomes a single
    // sample at (0, 1).
    auto chroma = [&](uint8_t value) {
      return c_shape.Expected([&, value](int x, int r) {
        const bool in = x >= rect.x / 2 && x < rect.x / 2 + (rect.width + 1) / 2 &&
                        r >= rect.y / 2 && r < rect.y / 2 + (rows + 1) / 2;
        return in ? value : Canary<uint8_t>();
      }).data;
    };
    // 0 and 255 are the two ends of the accepted value range, and as U and V differ, swapped
    // chroma planes would fail the comparison.
    const std::vector<uint8_t> want_u = chroma(0), want_v = chroma(255);
    ForEachMask([&] {
      TestPlane<uint8_t> y(20, 11, 24), u(10, 6, 13), v(10, 6, 13);
      ASSERT_EQ(I420Rect(y.row(0), 24, u.row(0), 13, v.row(0), 13, rect.x, rect.y, rect.width,
                         rect.height, 16, 0, 255),
                0);
      EXPECT_EQ(y.data, want_y);
      EXPECT_EQ(u.data, want_u);
      EXPECT_EQ(v.data, want_v);
    });
  }
}

TEST(I420Rect, RefusesBadArgumentsWithoutWriting) {
  // Each case breaks exactly one argument and keeps the others valid, so a -1 can only be due to
  // the argument named in `what`.
  struct Bad {
    const char* what;
    bool null_y, null_u, null_v;
    int x, y, width, height, vy, vu, vv;
  };
  // INT_MIN has no positive counterpart in an int, so it cannot be negated like other negative
  // heights and must be refused. The value cases sit one step outside 0..255, at -1 and 256.
  const Bad cases[] = {
      {"null y", true, false, false, 0, 0, 4, 4, 1, 2, 3},
      {"null u", false, true, false, 0, 0, 4, 4, 1, 2, 3},
      {"null v", false, false, true, 0, 0, 4, 4, 1, 2, 3},
      {"width 0", false, false, false, 0, 0, 0, 4, 1, 2, 3},
      {"height 0", false, false, false, 0, 0, 4, 0, 1, 2, 3},
      {"height INT_MIN", false, false, false, 0, 0, 4, INT_MIN, 1, 2, 3},
      {"x < 0", false, false, false, -1, 0, 4, 4, 1, 2, 3},
      {"y < 0", false, false, false, 0, -1, 4, 4, 1, 2, 3},
      {"y value 256", false, false, false, 0, 0, 4, 4, 256, 2, 3},
      {"u value -1", false, false, false, 0, 0, 4, 4, 1, -1, 3},
      {"v value 256", false, false, false, 0, 0, 4, 4, 1, 2, 256},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlane<uint8_t> y(8, 8, 8), u(4, 4, 4), v(4, 4, 4);
    EXPECT_EQ(I420Rect(c.null_y ? nullptr : y.row(0), 8, c.null_u ? nullptr : u.row(0), 4,
                       c.null_v ? nullptr : v.row(0), 4, c.x, c.y, c.width, c.height, c.vy, c.vu,
                       c.vv),
              -1);
    // The planes whose pointers were passed as valid are checked too, so a call that fills Y
    // before it notices a null V would fail here.
    EXPECT_TRUE(Untouched(y) && Untouched(u) && Untouched(v));
  }
}

// Assembles the word byte by byte, lowest address first, so the result depends neither on
// alignment nor on the host's byte order: 0x44, 0x33, 0x22, 0x11 gives 0x11223344. The last byte
// is cast before its shift because it would otherwise promote to int, and a value of 0x80 or more
// shifted by 24 does not fit one.
uint32_t ArgbWord(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

TEST(ARGBRect, FillsPixelsWithTheWordEitherHeightSign) {
  // 10 x 6 pixels; a stride of 40 bytes makes whole-width rectangles contiguous.
  for (int stride : {48, 40}) {
    for (Rect rect : {Rect{2, 1, 5, 3}, Rect{2, 1, 5, -3}, Rect{0, 2, 10, 4}, Rect{0, 2, 10, -4},
                      Rect{9, 5, 1, 1}}) {
      SCOPED_TRACE(std::to_string(stride) + ": " + std::to_string(rect.x) + "," +
                   std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
                   std::to_string(rect.height));
      const int rows = rect.height < 0 ? -rect.height : rect.height;
      const uint8_t value_bytes[4] = {0x44, 0x33, 0x22, 0x11};  // 0x11223344, little-endian
      const std::vector<uint8_t> want =
          TestPlane<uint8_t>(40, 6, stride)
              .Expected([&](int x, int r) {
                // The plane is 40 bytes wide, so x is a byte column: x / 4 gives the pixel and x %
                // 4 the byte inside it. With a rectangle starting at pixel 2, column 9 is byte 1
                // of that pixel and expects 0x33.
                const int px = x / 4;
                const bool in =
                    px >= rect.x && px < rect.x + rect.width && r >= rect.y && r < rect.y + rows;
                return in ? value_bytes[x % 4] : Canary<uint8_t>();
              })
              .data;
      ForEachMask([&] {
        TestPlane<uint8_t> dst(40, 6, stride);
        ASSERT_EQ(ARGBRect(dst.row(0), stride, rect.x, rect.y, rect.width, rect.height,
                           0x11223344u),
                  0);
        EXPECT_EQ(dst.data, want);
        // Reads the top-left pixel back as a word, which ties the argument to the byte order in
        // `value_bytes` by a second route.
        EXPECT_EQ(ArgbWord(&dst.at(4 * rect.x, rect.y)), 0x11223344u);
      });
    }
  }
}

TEST(ARGBRect, RefusesBadArgumentsWithoutWriting) {
  const Rect bad[] = {{0, 0, 0, 2}, {0, 0, 2, 0}, {-1, 0, 2, 2}, {0, -1, 2, 2}, {0, 0, 2, INT_MIN}};
  for (Rect r : bad) {
    TestPlane<uint8_t> dst(16, 4, 16);
    EXPECT_EQ(ARGBRect(dst.row(0), 16, r.x, r.y, r.width, r.height, 1), -1);
    EXPECT_TRUE(Untouched(dst));
  }
  // The null destination stands apart from the loop, as there is no plane to inspect afterwards.
  EXPECT_EQ(ARGBRect(nullptr, 16, 0, 0, 2, 2, 1), -1);
}

// ---- Three-plane copies ----------------------------------------------------------------------

template <typename T>
using ThreePlaneCopy = int (*)(const T*, int, const T*, int, const T*, int, T*, int, T*, int, T*,
                               int, int, int);

// sx and sy tell how often chroma is halved across and down: 1, 1 for I420, 1, 0 for I422 and 0, 0
// for I444. They go to TestImage, which sizes the U and V planes from them, so one check serves
// all layouts.
template <typename T>
struct CopyCase {
  const char* name;
  // Takes Y, U and V of the source as pointer and stride pairs, then those of the destination,
  // then width and height.
  ThreePlaneCopy<T> copy;
  int sx, sy;
};

// Plane `src` copied into `dst`'s shape (the same size), bottom-up when flipped.
template <typename T>
std::vector<T> CopyOf(const TestPlane<T>& src, const TestPlane<T>& dst, bool flip) {
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns void.
  EXPECT_TRUE(src.width == dst.width && src.rows == dst.rows);
  // The flip uses the plane's own row count. In a 5-row I420 image chroma has 3 rows, so flipped
  // chroma row 0 comes from row 2, while luma row 0 comes from row 4.
  return dst.Expected([&](int x, int r) { return src.at(x, flip ? src.rows - 1 - r : r); }).data;
}

template <typename T>
void CheckThreePlaneCopies(const std::vector<CopyCase<T>>& cases, uint32_t sample_mask) {
  std::mt19937 rng(3);
  for (const CopyCase<T>& c : cases) {
    // Widths 7 and 33 make halved chroma round up, to 4 and 17. Among the heights, 5 and -5 do the
    // same vertically, and -1 is a flip that leaves its only row in place.
    for (int width : {7, 33, 64}) {
      for (int height : {5, -5, 4, -1}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(width) + "x" +
                     std::to_string(height));
        // The images are allocated with the positive row count; only the copy call sees the signed
        // height.
        const int rows = height < 0 ? -height : height;
        TestImage<T> src(width, rows, c.sx, c.sy);
        src.Randomize(rng, sample_mask);
        ForEachMask([&] {
          TestImage<T> dst(width, rows, c.sx, c.sy);
          ASSERT_EQ(c.copy(src.y.row(0), src.y.stride, src.u.row(0), src.u.stride, src.v.row(0),
                           src.v.stride, dst.y.row(0), dst.y.stride, dst.u.row(0), dst.u.stride,
                           dst.v.row(0), dst.v.stride, width, height),
                    0);
          EXPECT_EQ(dst.y.data, CopyOf(src.y, dst.y, height < 0));
          EXPECT_EQ(dst.u.data, CopyOf(src.u, dst.u, height < 0));
          EXPECT_EQ(dst.v.data, CopyOf(src.v, dst.v, height < 0));
        });
        // Without a destination Y only the chroma planes are copied (and the source Y unread).
        TestImage<T> dst(width, rows, c.sx, c.sy);
        // This call sits outside the mask loop and so runs once, with all flags on. The chroma
        // planes must still flip when the luma copy is skipped.
        ASSERT_EQ(c.copy(nullptr, 0, src.u.row(0), src.u.stride, src.v.row(0), src.v.stride,
                         nullptr, dst.y.stride, dst.u.row(0), dst.u.stride, dst.v.row(0),
                         dst.v.stride, width, height),
                  0);
        EXPECT_TRUE(Untouched(dst.y));
        EXPECT_EQ(dst.u.data, CopyOf(src.u, dst.u, height < 0));
        EXPECT_EQ(dst.v.data, CopyOf(src.v, dst.v, height < 0));
      }
    }
  }
}

template <typename T>
void CheckThreePlaneRefusals(const std::vector<CopyCase<T>>& cases) {
  for (const CopyCase<T>& c : cases) {
    TestImage<T> src(8, 4, c.sx, c.sy);
    // Which pointer is null (0 src U, 1 src V, 2 dst U, 3 dst V, 4 src Y with a dst Y), or a
    // bad size.
    struct Bad {
      const char* what;
      int null_index, width, height;
    };
    // Size cases carry null_index -1, which matches no call of `pick`, so all their pointers stay
    // valid. A null source Y is an error here because the destination Y is present; with both null
    // the copy is accepted, as CheckThreePlaneCopies expects.
    const Bad bad[] = {{"src u", 0, 8, 4},  {"src v", 1, 8, 4},    {"dst u", 2, 8, 4},
                       {"dst v", 3, 8, 4},  {"src y", 4, 8, 4},    {"width 0", -1, 0, 4},
                       {"height 0", -1, 8, 0}, {"height INT_MIN", -1, 8, INT_MIN}};
    for (const Bad& b : bad) {
      SCOPED_TRACE(std::string(c.name) + ": " + b.what);
      TestImage<T> dst(8, 4, c.sx, c.sy);
      // The generic parameter lets one lambda serve const source and mutable destination pointers:
      // the conditional converts nullptr to the type of `p`.
      auto pick = [&](int index, auto* p) { return b.null_index == index ? nullptr : p; };
      EXPECT_EQ(c.copy(pick(4, src.y.row(0)), src.y.stride, pick(0, src.u.row(0)), src.u.stride,
                       pick(1, src.v.row(0)), src.v.stride, dst.y.row(0), dst.y.stride,
                       pick(2, dst.u.row(0)), dst.u.stride, pick(3, dst.v.row(0)), dst.v.stride,
                       b.width, b.height),
                -1);
      EXPECT_TRUE(Untouched(dst.y) && Untouched(dst.u) && Untouched(dst.v));
    }
  }
}

const std::vector<CopyCase<uint8_t>> kCopies8 = {
    {"I420Copy", I420Copy, 1, 1}, {"I422Copy", I422Copy, 1, 0}, {"I444Copy", I444Copy, 0, 0}};
const std::vector<CopyCase<uint16_t>> kCopies16 = {{"I010Copy", I010Copy, 1, 1}};

TEST(ImageCopy, CopiesEveryPlaneAndFlipsForNegativeHeight) {
  CheckThreePlaneCopies(kCopies8, 0xFF);
  // Samples use all 16 bits although I010 holds 10-bit video, so the copy must pass values through
  // without masking or clamping them.
  CheckThreePlaneCopies(kCopies16, 0xFFFF);
}

TEST(ImageCopy, RefusesBadArgumentsWithoutWriting) {
  CheckThreePlaneRefusals(kCopies8);
  CheckThreePlaneRefusals(kCopies16);
}

TEST(I400ToI400, CopiesAndFlipsTheLumaPlane) {
  std::mt19937 rng(4);
  TestPlane<uint8_t> src(37, 6, 40);
  src.Randomize(rng, 0xFF);
  ForEachMask([&] {
    for (int height : {6, -6}) {
      // Separate destinations let both entry points run on the same source; `a` is checked against
      // the source, and `b` only has to equal `a`.
      TestPlane<uint8_t> a(37, 6, 39), b(37, 6, 39);
      ASSERT_EQ(I400ToI400(src.row(0), 40, a.row(0), 39, 37, height), 0);
      // The chroma planes are ignored, null or not.
      ASSERT_EQ(I420ToI400(src.row(0), 40, nullptr, 0, nullptr, 0, b.row(0), 39, 37, height), 0);
      EXPECT_EQ(a.data, CopyOf(src, a, height < 0));
      EXPECT_EQ(b.data, a.data);
    }
  });
}

TEST(I400ToI400, RefusesBadArgumentsWithoutWriting) {
  TestPlane<uint8_t> src(8, 2, 8), dst(8, 2, 8);
  EXPECT_EQ(I400ToI400(nullptr, 8, dst.row(0), 8, 8, 2), -1);
  EXPECT_EQ(I400ToI400(src.row(0), 8, nullptr, 8, 8, 2), -1);
  EXPECT_EQ(I400ToI400(src.row(0), 8, dst.row(0), 8, 0, 2), -1);
  EXPECT_EQ(I400ToI400(src.row(0), 8, dst.row(0), 8, 8, 0), -1);
  EXPECT_EQ(I420ToI400(src.row(0), 8, nullptr, 0, nullptr, 0, dst.row(0), 8, 8, INT_MIN), -1);
  // Valid chroma pointers do not make up for a null luma plane.
  EXPECT_EQ(I420ToI400(nullptr, 8, src.row(0), 8, src.row(0), 8, dst.row(0), 8, 8, 2), -1);
  EXPECT_TRUE(Untouched(dst));
}

TEST(ARGBCopy, CopiesPixelRowsAndFlipsTheSource) {
  std::mt19937 rng(5);
  for (int width : {1, 9, 16, 100}) {
    for (int height : {4, -4}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      // Strided, and contiguous on both sides.
      for (int pad : {12, 0}) {
        // For width 1 and pad 12 the strides are 16 and 10 bytes. The destination stride is then
        // no multiple of 4, so its rows do not all start on a pixel-aligned address.
        const int src_stride = 4 * width + pad, dst_stride = 4 * width + pad / 2;
        TestPlane<uint8_t> src(4 * width, 4, src_stride);
        src.Randomize(rng, 0xFF);
        const std::vector<uint8_t> want =
            CopyOf(src, TestPlane<uint8_t>(4 * width, 4, dst_stride), height < 0);
        ForEachMask([&] {
          TestPlane<uint8_t> dst(4 * width, 4, dst_stride);
          ASSERT_EQ(ARGBCopy(src.row(0), src_stride, dst.row(0), dst_stride, width, height), 0);
          EXPECT_EQ(dst.data, want);
        });
      }
    }
  }
}

// The oversized width is INT_MAX / 4 + 1 = 536870912, and four times that is 2147483648, one more
// than an int holds. The buffers have only 16 bytes per row, so the refusal must come before any
// pixel is touched.
TEST(ARGBCopy, RefusesBadArgumentsWithoutWriting) {
  TestPlane<uint8_t> src(16, 2, 16), dst(16, 2, 16);
  EXPECT_EQ(ARGBCopy(nullptr, 16, dst.row(0), 16, 4, 2), -1);
  EXPECT_EQ(ARGBCopy(src.row(0), 16, nullptr, 16, 4, 2), -1);
  EXPECT_EQ(ARGBCopy(src.row(0), 16, dst.row(0), 16, 0, 2), -1);
  EXPECT_EQ(ARGBCopy(src.row(0), 16, dst.row(0), 16, 4, 0), -1);
  EXPECT_EQ(ARGBCopy(src.row(0), 16, dst.row(0), 16, 4, INT_MIN), -1);
  // 4 x width bytes would not fit the row width.
  EXPECT_EQ(ARGBCopy(src.row(0), 16, dst.row(0), 16, INT_MAX / 4 + 1, 1), -1);
  EXPECT_TRUE(Untouched(dst));
}

// ---- Bit depth -------------------------------------------------------------------------------

TEST(Convert16To8Plane, SaturatesScaledSamples) {
  // Scale 16384 (10 bits): (s * 16384) >> 16 = s / 4, at most 255.
  const uint16_t samples[] = {1023, 1020, 1019, 4, 3, 1024, 65535, 0, 512};
  // Pairs with `samples` by index. 1019 / 4 truncates to 254, the highest result here that needs
  // no limit, while 1024 / 4 = 256 is the first value that must saturate instead of wrapping to 0.
  const uint8_t results[] = {255, 255, 254, 1, 0, 255, 255, 0, 128};
  // 45 samples: whole steps of 16 and 32 and a tail, on two rows of a strided plane.
  constexpr int kWidth = 45;
  TestPlane<uint16_t> src(kWidth, 2, 50);
  for (int r = 0; r < 2; ++r) {
    // The pattern moves by one sample per row, so the two rows differ and a missed flip shows. As
    // 45 is 5 * 9, each sample value turns up five times in a row, at different positions within a
    // vector step.
    for (int x = 0; x < kWidth; ++x) src.at(x, r) = samples[(x + r) % 9];
  }
  ForEachMask([&] {
    for (int height : {2, -2}) {
      TestPlane<uint8_t> dst(kWidth, 2, 47);
      Convert16To8Plane(src.row(0), 50, dst.row(0), 47, 16384, kWidth, height);
      EXPECT_EQ(dst.data, dst.Expected([&](int x, int r) {
                             return results[(x + (height < 0 ? 1 - r : r)) % 9];
                           }).data);
    }
  });
}

// EXPECT_DEATH runs each call in a child process and matches its error output, so the texts here
// must follow the wording of the check in Convert16To8Plane. 255 and 32769 lie just outside the
// inclusive range 256..32768.
TEST(Convert16To8PlaneDeathTest, StopsOnScaleOutsideItsRange) {
  uint16_t src[4] = {1, 2, 3, 4};
  uint8_t dst[4];
  EXPECT_DEATH(Convert16To8Plane(src, 4, dst, 4, 255, 4, 1), "scale >= 256");
  EXPECT_DEATH(Convert16To8Plane(src, 4, dst, 4, 32769, 4, 1), "scale <= 32768");
}

// Sources are 16-bit and destinations 8-bit, with strides counted in samples on both sides.
// `depth` sets both the range of the random samples and the expected scale.
struct DepthCase {
  const char* name;
  int (*convert)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                 uint8_t*, int, uint8_t*, int, int, int);
  int sx, sy, depth;
};

TEST(HighDepthTo8Bit, ScalesEveryPlaneBy2To24MinusDepth) {
  const DepthCase cases[] = {{"I010ToI420", I010ToI420, 1, 1, 10},
                             {"I210ToI422", I210ToI422, 1, 0, 10},
                             {"I410ToI444", I410ToI444, 0, 0, 10},
                             {"I012ToI420", I012ToI420, 1, 1, 12},
                             {"I212ToI422", I212ToI422, 1, 0, 12},
                             {"I412ToI444", I412ToI444, 0, 0, 12}};
  std::mt19937 rng(6);
  for (const DepthCase& c : cases) {
    for (int height : {5, -5}) {
      SCOPED_TRACE(std::string(c.name) + " height " + std::to_string(height));
      constexpr int kWidth = 35;
      // One bit above the depth, so out-of-range samples saturate.
      const uint32_t mask = (1u << (c.depth + 1)) - 1;
      TestImage<uint16_t> src(kWidth, 5, c.sx, c.sy);
      src.Randomize(rng, mask);
      // Depth 10 gives 1 << 14 = 16384, a division by 4 after the shift by 16; depth 12 gives
      // 4096, a division by 16. In both cases the largest in-range sample, 1023 or 4095, becomes
      // 255.
      const uint32_t scale = 1u << (24 - c.depth);
      auto expect = [&](const TestPlane<uint16_t>& from, const TestPlane<uint8_t>& into) {
        EXPECT_TRUE(from.width == into.width && from.rows == into.rows);
        return into.Expected([&](int x, int r) {
          // The arithmetic is unsigned 32-bit and cannot overflow: the largest products, 2047 *
          // 16384 and 8191 * 4096, both stay below 2^26. The limit of 255 is applied before the
          // narrowing cast, which would otherwise keep just the low byte.
          const uint32_t v = (from.at(x, height < 0 ? from.rows - 1 - r : r) * scale) >> 16;
          return static_cast<uint8_t>(v > 255 ? 255 : v);
        }).data;
      };
      ForEachMask([&] {
        TestImage<uint8_t> dst(kWidth, 5, c.sx, c.sy);
        ASSERT_EQ(c.convert(src.y.row(0), src.y.stride, src.u.row(0), src.u.stride,
                            src.v.row(0), src.v.stride, dst.y.row(0), dst.y.stride, dst.u.row(0),
                            dst.u.stride, dst.v.row(0), dst.v.stride, kWidth, height),
                  0);
        EXPECT_EQ(dst.y.data, expect(src.y, dst.y));
        EXPECT_EQ(dst.u.data, expect(src.u, dst.u));
        EXPECT_EQ(dst.v.data, expect(src.v, dst.v));
      });
    }
    // Y is always converted, so both Y planes are required; so are U, V and a real size.
    TestImage<uint16_t> src(8, 4, c.sx, c.sy);
    // Values 0 to 5 null one pointer each, in argument order; 6 is width 0, 7 is height 0 and 8 is
    // height INT_MIN. For the last three `pick` matches nothing, so the pointers stay valid.
    for (int bad = 0; bad < 9; ++bad) {
      SCOPED_TRACE(std::string(c.name) + " refusal " + std::to_string(bad));
      TestImage<uint8_t> dst(8, 4, c.sx, c.sy);
      auto pick = [&](int index, auto* p) { return bad == index ? nullptr : p; };
      EXPECT_EQ(c.convert(pick(0, src.y.row(0)), src.y.stride, pick(1, src.u.row(0)),
                          src.u.stride, pick(2, src.v.row(0)), src.v.stride,
                          pick(3, dst.y.row(0)), dst.y.stride, pick(4, dst.u.row(0)),
                          dst.u.stride, pick(5, dst.v.row(0)), dst.v.stride, bad == 6 ? 0 : 8,
                          bad == 7 ? 0 : bad == 8 ? INT_MIN : 4),
                -1);
      EXPECT_TRUE(Untouched(dst.y) && Untouched(dst.u) && Untouched(dst.v));
    }
  }
}

// The result is (sample * 257 * scale) >> 16, limited to 65535. Multiplying by 257 repeats the
// byte in both halves, so 255 becomes 65535 and full white reaches the top of the target range: at
// scale 1024, 65535 / 64 = 1023, and 128 gives 32896 / 64 = 514. At scale 131072, sample 128 would
// give 65792 and saturates.
TEST(Convert8To16Plane, ScalesBySampleTimes257) {
  struct Case {
    int scale;
    uint8_t sample;
    uint16_t result;
  };
  const Case cases[] = {
      {1024, 255, 1023}, {1024, 128, 514}, {1024, 1, 4}, {1024, 0, 0},  // 10 bits
      {4096, 255, 4095}, {32768, 255, 32767},
      {65536, 255, 65535}, {65536, 1, 257},                  // full 16 bits
      {131072, 128, 65535}, {131072, 1, 514}, {131072, 0, 0}};  // saturates
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + " sample " + std::to_string(c.sample));
    constexpr int kWidth = 37;
    TestPlane<uint8_t> src(kWidth, 3, 40);
    for (int r = 0; r < 3; ++r) {
      for (int x = 0; x < kWidth; ++x) src.at(x, r) = c.sample;
    }
    // Zero converts to zero at any scale, so the marker needs no expected value of its own. In the
    // cases whose sample is already 0 it does not stand out, and they check the value only.
    src.at(5, 0) = 0;  // marks the first row, to see the flip
    ForEachMask([&] {
      for (int height : {3, -3}) {
        TestPlane<uint16_t> dst(kWidth, 3, 39);
        Convert8To16Plane(src.row(0), 40, dst.row(0), 39, c.scale, kWidth, height);
        const int marked_row = height < 0 ? 2 : 0;
        EXPECT_EQ(dst.data, dst.Expected([&](int x, int r) {
                               return x == 5 && r == marked_row ? uint16_t{0} : c.result;
                             }).data);
      }
    });
  }
}

TEST(ConvertToMSBAndLSB, MovesSamplesBetweenLowAndHighBits) {
  struct Case {
    bool to_msb;
    int depth;
    uint16_t in, out;
  };
  // To MSB shifts left by 16 - depth and to LSB shifts right by the same amount. At depth 10, 1023
  // << 6 = 65472 and back again; 63 >> 6 = 0 shows that the low bits are dropped without rounding.
  const Case cases[] = {{true, 10, 1023, 65472}, {true, 10, 1, 64},     {true, 12, 4095, 65520},
                        {false, 10, 65472, 1023}, {false, 10, 65535, 1023}, {false, 10, 63, 0},
                        {false, 12, 65535, 4095},
                        // Depth 16 leaves samples as they are, both ways.
                        {true, 16, 65535, 65535}, {false, 16, 65535, 65535},
                        {false, 16, 32768, 32768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.to_msb ? "MSB" : "LSB") + " depth " + std::to_string(c.depth) +
                 " sample " + std::to_string(c.in));
    constexpr int kWidth = 70;  // two AVX2 steps and a tail
    // The source is contiguous in all runs, so the destination stride alone decides whether the
    // two rows can be merged.
    TestPlane<uint16_t> src(kWidth, 2, kWidth);
    for (int r = 0; r < 2; ++r) {
      for (int x = 0; x < kWidth; ++x) src.at(x, r) = c.in;
    }
    src.at(69, 1) = 0;  // marks the last row, to see the flip
    ForEachMask([&] {
      for (int height : {2, -2}) {
        // Contiguous (merged into one row) and strided destinations.
        for (int dst_stride : {kWidth, kWidth + 9}) {
          TestPlane<uint16_t> dst(kWidth, 2, dst_stride);
          // Both converters share one signature, so the direction is a choice of function pointer.
          auto convert = c.to_msb ? ConvertToMSBPlane_16 : ConvertToLSBPlane_16;
          convert(src.row(0), kWidth, dst.row(0), dst_stride, kWidth, height, c.depth);
          // The marker sits in source row 1, so a flip moves it to row 0. This also guards the
          // contiguous case: merging the rows before the flip was applied would leave it in row 1.
          const int marked_row = height < 0 ? 0 : 1;
          EXPECT_EQ(dst.data, dst.Expected([&](int x, int r) {
                                 return x == 69 && r == marked_row ? uint16_t{0} : c.out;
                               }).data);
        }
      }
    });
  }
}

// ---- Row merging -----------------------------------------------------------------------------

TEST(MergeContiguousRows, MergesOnlyContiguousImagesThatFitAnInt) {
  // The variables are passed by reference and rewritten on success: 1000 x 500 becomes one row of
  // 500000 samples, and the strides become 0 because there is no next row to step to.
  int width = 1000, height = 500, a = 1000, b = 1000;
  EXPECT_TRUE(detail::MergeContiguousRows(1000, width, height, a, b));
  EXPECT_EQ(width, 500000);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);

  width = 1000, height = 500, a = 1000, b = 1001;
  // One stride that does not match is enough to refuse, even though `a` equals the row length. A
  // refusal must leave the arguments as they were, since the caller goes on to use them row by
  // row.
  EXPECT_FALSE(detail::MergeContiguousRows(1000, width, height, a, b));
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(b, 1001);

  // 65536 x 32768 samples is 2^31: one more than an int holds.
  width = 65536, height = 32768, a = 65536;
  EXPECT_FALSE(detail::MergeContiguousRows(65536, width, height, a));
  EXPECT_EQ(width, 65536);
  EXPECT_EQ(height, 32768);
  EXPECT_EQ(a, 65536);
}

// Planes of different pixel sizes (an ARGB source and its alpha plane) merge when each stride is
// width x its own pixel size.
TEST(MergeContiguousPlanes, ComparesEachStrideWithItsOwnPixelSize) {
  int width = 100, height = 30, argb = 400, alpha = 100;
  // Packed pairs a stride with its bytes per pixel: 400 = 100 * 4 and 100 = 100 * 1, so both
  // planes are contiguous. The merged width of 3000 counts pixels, not bytes, which lets one width
  // describe both planes.
  EXPECT_TRUE(detail::MergeContiguousPlanes(width, height, detail::Packed(argb, 4),
                                            detail::Packed(alpha, 1)));
  EXPECT_EQ(width, 3000);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(argb, 0);
  EXPECT_EQ(alpha, 0);

  // Equal strides are not contiguous when the pixel sizes differ.
  width = 100, height = 30, argb = 400, alpha = 400;
  // The ARGB stride still matches, but alpha would need 100 and has 400, so 300 bytes of padding
  // follow each alpha row.
  EXPECT_FALSE(detail::MergeContiguousPlanes(width, height, detail::Packed(argb, 4),
                                             detail::Packed(alpha, 1)));
  EXPECT_EQ(width, 100);
  EXPECT_EQ(alpha, 400);

  // 2^31 pixels do not fit an int, whatever the strides.
  width = 65536, height = 32768, argb = 4 * 65536, alpha = 65536;
  // Both strides are contiguous here, 262144 = 65536 * 4 and 65536 = 65536 * 1, so the pixel count
  // is the only ground for refusal.
  EXPECT_FALSE(detail::MergeContiguousPlanes(width, height, detail::Packed(argb, 4),
                                             detail::Packed(alpha, 1)));
  EXPECT_EQ(height, 32768);
  EXPECT_EQ(argb, 4 * 65536);
}

}  // namespace
}  // namespace tarvex_test
