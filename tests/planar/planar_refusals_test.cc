// Arguments at the ends of int: a height of INT_MIN (no magnitude to flip by) is refused before
// writing, a one-row flip leaves an INT_MIN stride alone, and the bit-depth moves write nothing
// for a depth they cannot shift by.
#include <gtest/gtest.h>
#include <limits.h>

#include <functional>
#include <vector>

#include "tarvex/planar.h"

namespace {

using namespace tarvex;  // NOLINT

constexpr uint8_t kCanary = 0xA5;

// Every plane of the calls below: 8 pixels of up to 4 bytes, one row; sources hold a pattern.
struct Planes {
  std::vector<uint8_t> src0 = Pattern(3), src1 = Pattern(5), alpha = Pattern(11);
  std::vector<uint8_t> dst = std::vector<uint8_t>(32, kCanary);
  std::vector<uint8_t> dst_u = std::vector<uint8_t>(16, kCanary);
  std::vector<uint8_t> dst_v = std::vector<uint8_t>(16, kCanary);
  static std::vector<uint8_t> Pattern(int k) {
    std::vector<uint8_t> v(32);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * k * 29 + 7);
    return v;
  }
  bool Untouched() const {
    const std::vector<uint8_t> canaries(32, kCanary);
    return dst == canaries && dst_u == std::vector<uint8_t>(16, kCanary) &&
           dst_v == std::vector<uint8_t>(16, kCanary);
  }
};

// (planes, source stride, destination stride, height): 8 pixels wide. The stride that a
// negative height flips is the source's for the one-source calls and the destination's for
// the blends.
struct Call {
  const char* name;
  std::function<int(Planes&, int src_stride, int dst_stride, int height)> run;
};

const Call kCalls[] = {
    {"ARGBAttenuate", [](Planes& p, int ss, int ds, int h) {
       return ARGBAttenuate(p.src0.data(), ss, p.dst.data(), ds, 8, h);
     }},
    {"ARGBUnattenuate", [](Planes& p, int ss, int ds, int h) {
       return ARGBUnattenuate(p.src0.data(), ss, p.dst.data(), ds, 8, h);
     }},
    {"ARGBCopyAlpha", [](Planes& p, int ss, int ds, int h) {
       return ARGBCopyAlpha(p.src0.data(), ss, p.dst.data(), ds, 8, h);
     }},
    {"ARGBExtractAlpha", [](Planes& p, int ss, int ds, int h) {
       return ARGBExtractAlpha(p.src0.data(), ss, p.dst.data(), ds, 8, h);
     }},
    {"ARGBCopyYToAlpha", [](Planes& p, int ss, int ds, int h) {
       return ARGBCopyYToAlpha(p.src0.data(), ss, p.dst.data(), ds, 8, h);
     }},
    {"ARGBBlend", [](Planes& p, int ss, int ds, int h) {
       return ARGBBlend(p.src0.data(), ss, p.src1.data(), ss, p.dst.data(), ds, 8, h);
     }},
    {"BlendPlane", [](Planes& p, int ss, int ds, int h) {
       return BlendPlane(p.src0.data(), ss, p.src1.data(), ss, p.alpha.data(), ss, p.dst.data(),
                         ds, 8, h);
     }},
    {"I420Blend", [](Planes& p, int ss, int ds, int h) {
       return I420Blend(p.src0.data(), ss, p.src0.data() + 16, ss, p.src0.data() + 24, ss,
                        p.src1.data(), ss, p.src1.data() + 16, ss, p.src1.data() + 24, ss,
                        p.alpha.data(), ss, p.dst.data(), ds, p.dst_u.data(), ds,
                        p.dst_v.data(), ds, 8, h);
     }},
};

TEST(PlanarRefusals, HeightOfIntMinWritesNothing) {
  for (const Call& c : kCalls) {
    Planes p;
    EXPECT_EQ(-1, c.run(p, 32, 32, INT_MIN)) << c.name;
    EXPECT_TRUE(p.Untouched()) << c.name;
  }
}

// A one-row image never steps by its stride, so INT_MIN is as good as any there; a flip that
// negated it would overflow.
TEST(PlanarRefusals, OneRowFlipKeepsAnIntMinStride) {
  for (const Call& c : kCalls) {
    Planes want, got;
    ASSERT_EQ(0, c.run(want, 32, 32, 1)) << c.name;
    EXPECT_EQ(0, c.run(got, INT_MIN, INT_MIN, -1)) << c.name;
    EXPECT_EQ(want.dst, got.dst) << c.name;
    EXPECT_EQ(want.dst_u, got.dst_u) << c.name;
    EXPECT_EQ(want.dst_v, got.dst_v) << c.name;
  }
}

// A depth outside 1..16 has no shift: the plane is left as it was.
TEST(ConvertToMSBPlane_16, DepthOutsideOneToSixteenWritesNothing) {
  const std::vector<uint16_t> src(8 * 2, 0x3FF);
  for (int depth : {0, -1, 17, 32, INT_MIN, INT_MAX}) {
    std::vector<uint16_t> msb(src.size(), 0xA5A5), lsb(src.size(), 0xA5A5);
    ConvertToMSBPlane_16(src.data(), 8, msb.data(), 8, 8, 2, depth);
    ConvertToLSBPlane_16(src.data(), 8, lsb.data(), 8, 8, 2, depth);
    EXPECT_EQ(std::vector<uint16_t>(src.size(), 0xA5A5), msb) << "depth " << depth;
    EXPECT_EQ(std::vector<uint16_t>(src.size(), 0xA5A5), lsb) << "depth " << depth;
  }
  // The ends of the range still shift.
  std::vector<uint16_t> out(src.size());
  ConvertToMSBPlane_16(src.data(), 8, out.data(), 8, 8, 2, 16);
  EXPECT_EQ(std::vector<uint16_t>(src.size(), 0x3FF), out);
  ConvertToLSBPlane_16(src.data(), 8, out.data(), 8, 8, 2, 1);
  EXPECT_EQ(std::vector<uint16_t>(src.size(), 0x3FF >> 15), out);
}

}  // namespace
