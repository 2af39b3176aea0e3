// What the scaling entry points refuse before writing anything: filter modes outside the four,
// source dimensions of INT_MIN, and clip geometries the 16.16 positions cannot hold. Also the
// box scaler at the widest source, whose last box ends at position 2^31.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/flag_masks.h"
#include "harness/guarded_buffer.h"
#include "tarvex/cpu_features.h"
#include "tarvex/scale.h"

namespace {

using namespace tarvex;  // NOLINT
using tarvex_test::GuardedRows;
using tarvex_test::GuardSide;

constexpr uint8_t kCanary = 0xA5;

// Buffers larger than any plane of the geometries below (64 x 64 pixels of up to 4 samples of
// up to 2 bytes): sources hold a pattern, destinations canaries.
struct Buffers {
  std::vector<uint8_t> src8 = Pattern<uint8_t>();
  std::vector<uint16_t> src16 = Pattern<uint16_t>();
  std::vector<uint8_t> dst8 = std::vector<uint8_t>(kSamples, kCanary);
  std::vector<uint16_t> dst16 = std::vector<uint16_t>(kSamples, kCanary);

  static constexpr size_t kSamples = 64 * 64 * 4;
  template <typename T>
  static std::vector<T> Pattern() {
    std::vector<T> v(kSamples);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 37) & 0x3FF);
    return v;
  }
  bool Untouched() const {
    for (uint8_t b : dst8) {
      if (b != kCanary) return false;
    }
    for (uint16_t s : dst16) {
      if (s != kCanary) return false;
    }
    return true;
  }
};

// One entry point on buffers b, with every plane's stride the plane's full 64-pixel row.
struct Entry {
  const char* name;
  std::function<int(Buffers& b, int sw, int sh, int dw, int dh, FilterMode f)> call;
};

const Entry kEntries[] = {
    {"ScalePlane", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return ScalePlane(b.src8.data(), 64, sw, sh, b.dst8.data(), 64, dw, dh, f);
     }},
    {"ScalePlane_16", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return ScalePlane_16(b.src16.data(), 64, sw, sh, b.dst16.data(), 64, dw, dh, f);
     }},
    {"ScalePlane_12", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return ScalePlane_12(b.src16.data(), 64, sw, sh, b.dst16.data(), 64, dw, dh, f);
     }},
    {"ARGBScale", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return ARGBScale(b.src8.data(), 256, sw, sh, b.dst8.data(), 256, dw, dh, f);
     }},
    {"ARGBScaleClip", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return ARGBScaleClip(b.src8.data(), 256, sw, sh, b.dst8.data(), 256, dw, dh, 0, 0, dw, dh,
                            f);
     }},
    {"UVScale", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return UVScale(b.src8.data(), 128, sw, sh, b.dst8.data(), 128, dw, dh, f);
     }},
    {"UVScale_16", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       return UVScale_16(b.src16.data(), 128, sw, sh, b.dst16.data(), 128, dw, dh, f);
     }},
    {"I420Scale", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint8_t *s = b.src8.data(), *d = b.dst8.data();
       return I420Scale(s, 64, s + 4096, 64, s + 8192, 64, sw, sh, d, 64, d + 4096, 64,
                        d + 8192, 64, dw, dh, f);
     }},
    {"I420Scale_16", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint16_t *s = b.src16.data(), *d = b.dst16.data();
       return I420Scale_16(s, 64, s + 4096, 64, s + 8192, 64, sw, sh, d, 64, d + 4096, 64,
                           d + 8192, 64, dw, dh, f);
     }},
    {"I420Scale_12", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint16_t *s = b.src16.data(), *d = b.dst16.data();
       return I420Scale_12(s, 64, s + 4096, 64, s + 8192, 64, sw, sh, d, 64, d + 4096, 64,
                           d + 8192, 64, dw, dh, f);
     }},
    {"I444Scale", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint8_t *s = b.src8.data(), *d = b.dst8.data();
       return I444Scale(s, 64, s + 4096, 64, s + 8192, 64, sw, sh, d, 64, d + 4096, 64,
                        d + 8192, 64, dw, dh, f);
     }},
    {"I444Scale_16", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint16_t *s = b.src16.data(), *d = b.dst16.data();
       return I444Scale_16(s, 64, s + 4096, 64, s + 8192, 64, sw, sh, d, 64, d + 4096, 64,
                           d + 8192, 64, dw, dh, f);
     }},
    {"I444Scale_12", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint16_t *s = b.src16.data(), *d = b.dst16.data();
       return I444Scale_12(s, 64, s + 4096, 64, s + 8192, 64, sw, sh, d, 64, d + 4096, 64,
                           d + 8192, 64, dw, dh, f);
     }},
    {"NV12Scale", [](Buffers& b, int sw, int sh, int dw, int dh, FilterMode f) {
       uint8_t *s = b.src8.data(), *d = b.dst8.data();
       return NV12Scale(s, 64, s + 4096, 128, sw, sh, d, 64, d + 4096, 128, dw, dh, f);
     }},
};

struct Geometry {
  int sw, sh, dw, dh;
};

// A mode value outside the four reached the two-tap filters with point positions: reads past
// the source (21x1 to 10x2) or before it (1x18 to 2x36).
TEST(ScaleRefusals, ModesOutsideTheFourWriteNothing) {
  const Geometry geometries[] = {{21, 1, 10, 2}, {1, 18, 2, 36}, {40, 30, 13, 7},
                                 {16, 16, 32, 16}, {20, 20, 20, 20}};
  for (const Entry& e : kEntries) {
    for (const Geometry& g : geometries) {
      for (int mode : {-1, 4, 6, 7, INT_MIN, INT_MAX}) {
        Buffers b;
        EXPECT_EQ(-1, e.call(b, g.sw, g.sh, g.dw, g.dh, static_cast<FilterMode>(mode)))
            << e.name << " " << g.sw << "x" << g.sh << " -> " << g.dw << "x" << g.dh << " mode "
            << mode;
        EXPECT_TRUE(b.Untouched()) << e.name << " mode " << mode;
      }
    }
  }
}

// INT_MIN has no magnitude to flip or mirror by; the planes are never reached.
TEST(ScaleRefusals, SourceDimensionOfIntMinWritesNothing) {
  for (const Entry& e : kEntries) {
    for (const Geometry& g : {Geometry{8, INT_MIN, 4, 4}, Geometry{INT_MIN, 8, 4, 4}}) {
      for (int mode = 0; mode < 4; ++mode) {
        Buffers b;
        EXPECT_EQ(-1, e.call(b, g.sw, g.sh, g.dw, g.dh, static_cast<FilterMode>(mode)))
            << e.name << " " << g.sw << "x" << g.sh << " mode " << mode;
        EXPECT_TRUE(b.Untouched()) << e.name;
      }
    }
  }
  Buffers b;
  uint16_t *s = b.src16.data(), *d = b.dst16.data();
  EXPECT_EQ(-1, I410ToI010(s, 64, s + 4096, 64, s + 8192, 64, d, 64, d + 4096, 64, d + 8192, 64,
                           8, INT_MIN));
  EXPECT_EQ(-1, I210ToI010(s, 64, s + 4096, 64, s + 8192, 64, d, 64, d + 4096, 64, d + 8192, 64,
                           8, INT_MIN));
  EXPECT_TRUE(b.Untouched());
}

// ---- ARGBScaleClip's unbounded source -------------------------------------------------------

struct ClipCase {
  int sw, sh, dw, dh;
};

// A source of one colour that ends at a guard page, so any filter gives that colour back and a
// read past the image faults.
class FlatSource {
 public:
  FlatSource(int w, int h)
      : width_(abs(w)), height_(abs(h)),
        image_(static_cast<size_t>(width_) * 4 * height_, 1, GuardSide::kAfter) {
    uint8_t* p = image_.row(0);
    for (size_t i = 0; i < image_.row_bytes(); i += 4) {
      p[i + 0] = 10;
      p[i + 1] = 120;
      p[i + 2] = 230;
      p[i + 3] = 255;
    }
  }
  // The first row to read: the last one stored when the height is negative (bottom-up).
  const uint8_t* top(int h) const {
    return image_.row(0) + (h < 0 ? static_cast<ptrdiff_t>(height_ - 1) * width_ * 4 : 0);
  }
  int stride(int h) const { return h < 0 ? -width_ * 4 : width_ * 4; }

 private:
  int width_, height_;
  GuardedRows image_;
};

TEST(ARGBScaleClipSource, RefusesWhatThePositionsCannotHold) {
  const ClipCase refused[] = {
      {100000, 1, 2, 1},  // read far outside
      {65536, 1, 2, 1},   // step 2^31
      {4, 70000, 4, 2},   // the same down the rows
      {4, -70000, 4, 2},
      {-40000, 1, 3, 1},  // mirrored: the last column's position passes 2^31
      {-65536, 1, 20000, 1},
  };
  for (const ClipCase& c : refused) {
    const FlatSource src(c.sw, c.sh);
    for (int mode = 0; mode < 4; ++mode) {
      std::vector<uint8_t> dst(static_cast<size_t>(c.dw) * c.dh * 4, kCanary);
      EXPECT_EQ(-1, ARGBScaleClip(src.top(c.sh), src.stride(c.sh), c.sw, c.sh, dst.data(),
                                  c.dw * 4, c.dw, c.dh, 0, 0, c.dw, c.dh,
                                  static_cast<FilterMode>(mode)))
          << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " mode " << mode;
      EXPECT_EQ(std::vector<uint8_t>(dst.size(), kCanary), dst);
    }
  }
  // INT_MIN dimensions, with a source that is never read.
  std::vector<uint8_t> tiny(64, 1), dst(64, kCanary);
  EXPECT_EQ(-1, ARGBScaleClip(tiny.data(), 16, INT_MIN, 2, dst.data(), 16, 4, 4, 0, 0, 4, 4,
                              kScaleFilterBilinear));
  EXPECT_EQ(-1, ARGBScaleClip(tiny.data(), 16, 4, INT_MIN, dst.data(), 16, 4, 4, 0, 0, 4, 4,
                              kScaleFilterBilinear));
  EXPECT_EQ(std::vector<uint8_t>(64, kCanary), dst);
}

TEST(ARGBScaleClipSource, KeepsEveryGeometryThePositionsHold) {
  const ClipCase kept[] = {
      {40000, 1, 20000, 1}, {100000, 1, 1, 1}, {65535, 1, 2, 1}, {-40000, 1, 2, 1},
      {-32768, 2, 3, 1},    {4, 40000, 4, 2},  {3, -65535, 2, 2}, {2, 100000, 2, 1},
  };
  for (const ClipCase& c : kept) {
    const FlatSource src(c.sw, c.sh);
    for (int mode = 0; mode < 4; ++mode) {
      std::vector<uint8_t> dst(static_cast<size_t>(c.dw) * c.dh * 4, kCanary);
      ASSERT_EQ(0, ARGBScaleClip(src.top(c.sh), src.stride(c.sh), c.sw, c.sh, dst.data(),
                                 c.dw * 4, c.dw, c.dh, 0, 0, c.dw, c.dh,
                                 static_cast<FilterMode>(mode)))
          << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " mode " << mode;
      // The ARGB column filter's weights sum to 127/128, so filtered pixels may come out a
      // little darker.
      const uint8_t colour[4] = {10, 120, 230, 255};
      for (size_t i = 0; i < dst.size(); ++i) {
        ASSERT_LE(abs(dst[i] - colour[i % 4]), 2)
            << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " mode " << mode
            << " byte " << i;
      }
    }
  }
}

// ---- The box scaler at the widest source ---------------------------------------------------

// 32768 columns to 4: boxes of 8192 x 4, the last ending at 16.16 position 2^31. Each column's
// value depends on its box and its place, so a box of the wrong width shows.
template <typename T, typename Scale>
void CheckWidestBox(Scale scale, int max_value) {
  const int sw = 32768, sh = 8, dw = 4, dh = 2;
  std::vector<T> src(static_cast<size_t>(sw) * sh);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < sw; ++x) {
      src[static_cast<size_t>(y) * sw + x] =
          static_cast<T>(((x >> 13) * 50 + (x & 63) + y * 3) % (max_value + 1));
    }
  }
  for (int mask : tarvex_test::kFlagMasks) {
    MaskCpuFlags(mask);
    std::vector<T> dst(dw * dh, 0);
    ASSERT_EQ(0, scale(src.data(), sw, sw, sh, dst.data(), dw, dw, dh, kScaleFilterBox));
    for (int j = 0; j < dh; ++j) {
      for (int i = 0; i < dw; ++i) {
        uint64_t sum = 0;
        for (int y = j * 4; y < j * 4 + 4; ++y) {
          for (int x = i * 8192; x < (i + 1) * 8192; ++x) sum += src[static_cast<size_t>(y) * sw + x];
        }
        EXPECT_EQ(sum / (8192 * 4), dst[j * dw + i]) << "column " << i << " row " << j
                                                      << " mask " << mask;
      }
    }
  }
  MaskCpuFlags(-1);
}

TEST(ScalePlaneBox, WidestSourceAveragesTheLastBox) {
  CheckWidestBox<uint8_t>(ScalePlane, 255);
  CheckWidestBox<uint16_t>(ScalePlane_16, 65535);
}

}  // namespace
