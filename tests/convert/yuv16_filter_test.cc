// High-bit-depth YUV to ARGB and AR30 with interpolated chroma: the bilinear and linear row
// patterns against a model written from the 3:1 weights, the filter values, flat chroma, flips,
// refusals and the scratch failure path.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "harness/image.h"
#include "tarvex/planar.h"
#include "tarvex/row_kernels.h"
#include "tarvex/to_rgb.h"

namespace tarvex_test {
namespace {

using namespace tarvex;  // NOLINT

using PlanarFilter = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                             uint8_t*, int, const YuvMatrixConstants*, int, int, FilterMode);
using BiplanarFilter = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                               const YuvMatrixConstants*, int, int, FilterMode);
using PlanarPlain = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                            uint8_t*, int, const YuvMatrixConstants*, int, int);
using BiplanarPlain = int (*)(const uint16_t*, int, const uint16_t*, int, uint8_t*, int,
                              const YuvMatrixConstants*, int, int);
using Row444 = void (*)(const uint16_t*, const uint16_t*, const uint16_t*, uint8_t*,
                        const YuvMatrixConstants*, int);
using RowP410 = void (*)(const uint16_t*, const uint16_t*, uint8_t*, const YuvMatrixConstants*,
                         int);

const YuvMatrixConstants* const kM = &kYuvH709Constants;

// A source picture: 10-bit planar samples, and the same picture as P samples (x 64, chroma
// with noise in the low bits, which the interpolation carries) with the chroma interleaved.
// `half_rows`: 4:2:0.
struct Picture {
  Picture(int w, int h, bool half_rows, std::mt19937& rng, bool flat = false)
      : w(w),
        h(h),
        cw((w + 1) / 2),
        ch(half_rows ? (h + 1) / 2 : h),
        img(w, h, 1, half_rows),
        pimg(w, h, 1, half_rows, ChromaPlanes::kInterleaved, 0),
        pu(cw, ch),
        pv(cw, ch) {
    img.Randomize(rng, 0x3FF);
    if (flat) {
      img.u.Fill(static_cast<uint16_t>(rng() & 0x3FF));
      img.v.Fill(static_cast<uint16_t>(rng() & 0x3FF));
    }
    const uint32_t noise = flat ? 0 : 0x3F;
    for (int r = 0; r < h; ++r) {
      for (int x = 0; x < w; ++x) pimg.y.at(x, r) = static_cast<uint16_t>(img.y.at(x, r) << 6);
    }
    for (int r = 0; r < ch; ++r) {
      for (int x = 0; x < cw; ++x) {
        pu.at(x, r) = static_cast<uint16_t>(img.u.at(x, r) << 6 | (rng() & noise));
        pv.at(x, r) = static_cast<uint16_t>(img.v.at(x, r) << 6 | (rng() & noise));
        pimg.uv.at(2 * x, r) = pu.at(x, r);
        pimg.uv.at(2 * x + 1, r) = pv.at(x, r);
      }
    }
  }
  int w, h, cw, ch;
  TestImage<uint16_t> img;
  TestImage<uint16_t> pimg;    // the P picture: rows end to end, chroma interleaved
  TestPlane<uint16_t> pu, pv;  // the P chroma words, one plane each
};

// The chroma of luma row r and pixel x, from the 3:1 weights: a chroma sample lies halfway
// between pixels 2k and 2k + 1 (and, for 4:2:0, rows 2k and 2k + 1); the first and last column
// take their chroma column without horizontal weighting, the first row and (even heights) the
// last row take their chroma row alone.
int ModelChroma(const TestPlane<uint16_t>& c, int w, int h, bool half_rows, int x, int r) {
  int near_row = r, far_row = r;
  if (half_rows) {
    near_row = far_row = r / 2;
    const bool alone = r == 0 || (h % 2 == 0 && r == h - 1);
    if (!alone) far_row = r % 2 == 1 ? r / 2 + 1 : r / 2 - 1;
  }
  auto a = [&](int k) { return static_cast<int>(c.at(k, near_row)); };
  auto b = [&](int k) { return static_cast<int>(c.at(k, far_row)); };
  if (x == 0 || x == w - 1) {
    const int k = x / 2;
    return (3 * a(k) + b(k) + 2) >> 2;
  }
  const int k = (x - 1) / 2;
  if (x % 2 == 1) return (9 * a(k) + 3 * a(k + 1) + 3 * b(k) + b(k + 1) + 8) >> 4;
  return (3 * a(k) + 9 * a(k + 1) + b(k) + 3 * b(k + 1) + 8) >> 4;
}

struct Group {
  const char* name;
  bool half_rows;
  bool p;
  PlanarFilter planar;
  PlanarPlain planar_plain;
  BiplanarFilter bi;
  BiplanarPlain bi_plain;
  Row444 row;
  RowP410 prow;
};
const Group kGroups[] = {
    {"I010ToARGB", true, false, I010ToARGBMatrixFilter, I010ToARGBMatrix, nullptr, nullptr,
     I410ToARGBRow_C, nullptr},
    {"I010ToAR30", true, false, I010ToAR30MatrixFilter, I010ToAR30Matrix, nullptr, nullptr,
     I410ToAR30Row_C, nullptr},
    {"I210ToARGB", false, false, I210ToARGBMatrixFilter, I210ToARGBMatrix, nullptr, nullptr,
     I410ToARGBRow_C, nullptr},
    {"I210ToAR30", false, false, I210ToAR30MatrixFilter, I210ToAR30Matrix, nullptr, nullptr,
     I410ToAR30Row_C, nullptr},
    {"P010ToARGB", true, true, nullptr, nullptr, P010ToARGBMatrixFilter, P010ToARGBMatrix,
     nullptr, P410ToARGBRow_C},
    {"P010ToAR30", true, true, nullptr, nullptr, P010ToAR30MatrixFilter, P010ToAR30Matrix,
     nullptr, P410ToAR30Row_C},
    {"P210ToARGB", false, true, nullptr, nullptr, P210ToARGBMatrixFilter, P210ToARGBMatrix,
     nullptr, P410ToARGBRow_C},
    {"P210ToAR30", false, true, nullptr, nullptr, P210ToAR30MatrixFilter, P210ToAR30Matrix,
     nullptr, P410ToAR30Row_C},
};

std::vector<FilterMode> AcceptedFilters(const Group& g) {
  if (g.half_rows) return {kScaleFilterBilinear, kScaleFilterBox};
  return {kScaleFilterLinear, kScaleFilterBilinear, kScaleFilterBox};
}

// Runs a group's filtered converter (or, with plain, its plain counterpart) into `out`.
int Convert(const Group& g, Picture& pic, uint8_t* out, int height, FilterMode f,
            bool plain = false, const YuvMatrixConstants* m = kM) {
  TestImage<uint16_t>& i = pic.img;
  if (!g.p) {
    return plain ? g.planar_plain(i.y.row(0), i.y.stride, i.u.row(0), i.u.stride, i.v.row(0),
                                  i.v.stride, out, 4 * pic.w, m, pic.w, height)
                 : g.planar(i.y.row(0), i.y.stride, i.u.row(0), i.u.stride, i.v.row(0),
                            i.v.stride, out, 4 * pic.w, m, pic.w, height, f);
  }
  const TestImage<uint16_t>& p = pic.pimg;
  return plain ? g.bi_plain(p.y.row(0), p.y.stride, p.uv.row(0), p.uv.stride, out, 4 * pic.w, m,
                            pic.w, height)
               : g.bi(p.y.row(0), p.y.stride, p.uv.row(0), p.uv.stride, out, 4 * pic.w, m, pic.w,
                      height, f);
}

// The expected bytes: every pixel converted by the 4:4:4 reference with the model's chroma.
std::vector<uint8_t> Model(const Group& g, Picture& pic) {
  std::vector<uint8_t> out(4 * static_cast<size_t>(pic.w) * pic.h);
  std::vector<uint16_t> u(pic.w), v(pic.w), uv(2 * pic.w);
  for (int r = 0; r < pic.h; ++r) {
    for (int x = 0; x < pic.w; ++x) {
      u[x] = static_cast<uint16_t>(ModelChroma(pic.img.u, pic.w, pic.h, g.half_rows, x, r));
      v[x] = static_cast<uint16_t>(ModelChroma(pic.img.v, pic.w, pic.h, g.half_rows, x, r));
      uv[2 * x] = static_cast<uint16_t>(ModelChroma(pic.pu, pic.w, pic.h, g.half_rows, x, r));
      uv[2 * x + 1] = static_cast<uint16_t>(ModelChroma(pic.pv, pic.w, pic.h, g.half_rows, x, r));
    }
    uint8_t* d = out.data() + 4 * static_cast<size_t>(pic.w) * r;
    if (g.p) {
      g.prow(pic.pimg.y.row(r), uv.data(), d, kM, pic.w);
    } else {
      g.row(pic.img.y.row(r), u.data(), v.data(), d, kM, pic.w);
    }
  }
  return out;
}

// Every accepted filter value gives the model's bytes, so 2 and 3 (and for 4:2:2 also 1) agree.
TEST(Yuv16Filter, RowPatternsMatchTheModel) {
  std::mt19937 rng(11);
  for (const Group& g : kGroups) {
    for (int w : {1, 2, 3, 5, 8, 33}) {
      for (int h : {1, 2, 3, 4, 5, 8}) {
        Picture pic(w, h, g.half_rows, rng);
        const std::vector<uint8_t> want = Model(g, pic);
        for (FilterMode f : AcceptedFilters(g)) {
          std::vector<uint8_t> got(want.size(), 0xA5);
          ASSERT_EQ(Convert(g, pic, got.data(), h, f), 0);
          EXPECT_EQ(got, want) << g.name << " " << w << "x" << h << " filter " << f;
        }
      }
    }
  }
}

TEST(Yuv16Filter, FilterZeroAndFlatChromaGiveThePlainConverter) {
  std::mt19937 rng(12);
  for (const Group& g : kGroups) {
    for (bool flat : {false, true}) {
      Picture pic(37, 7, g.half_rows, rng, flat);
      std::vector<uint8_t> plain(4 * 37 * 7), got(plain.size());
      ASSERT_EQ(Convert(g, pic, plain.data(), 7, kScaleFilterPoint, true), 0);
      ASSERT_EQ(Convert(g, pic, got.data(), 7, kScaleFilterPoint), 0);
      EXPECT_EQ(got, plain) << g.name << " filter 0";
      if (!flat) continue;
      for (FilterMode f : AcceptedFilters(g)) {
        ASSERT_EQ(Convert(g, pic, got.data(), 7, f), 0);
        EXPECT_EQ(got, plain) << g.name << " flat chroma, filter " << f;
      }
    }
  }
}

TEST(Yuv16Filter, NegativeHeightMirrors) {
  std::mt19937 rng(13);
  for (const Group& g : kGroups) {
    for (int h : {4, 5}) {
      Picture pic(9, h, g.half_rows, rng);
      const FilterMode f = kScaleFilterBox;
      std::vector<uint8_t> up(4 * 9 * h), down(up.size());
      ASSERT_EQ(Convert(g, pic, up.data(), h, f), 0);
      ASSERT_EQ(Convert(g, pic, down.data(), -h, f), 0);
      for (int r = 0; r < h; ++r) {
        EXPECT_EQ(memcmp(&up[36 * r], &down[36 * (h - 1 - r)], 36), 0) << g.name << " row " << r;
      }
    }
  }
}

// Refusals return -1 with nothing written: filter 1 for 4:2:0, values above 3 or below 0, null
// planes or matrix, width <= 0, height 0. Filter 0 refuses as the plain converter does.
TEST(Yuv16Filter, RefusalsWriteNothing) {
  std::mt19937 rng(14);
  for (const Group& g : kGroups) {
    Picture pic(6, 4, g.half_rows, rng);
    std::vector<uint8_t> out(4 * 6 * 4, 0xA5);
    std::vector<FilterMode> bad = {static_cast<FilterMode>(4), static_cast<FilterMode>(-1)};
    if (g.half_rows) bad.push_back(kScaleFilterLinear);
    for (FilterMode f : bad) EXPECT_EQ(Convert(g, pic, out.data(), 4, f), -1) << g.name << f;
    for (FilterMode f : {kScaleFilterPoint, kScaleFilterBox}) {
      EXPECT_EQ(Convert(g, pic, out.data(), 4, f, false, nullptr), -1) << g.name;
      EXPECT_EQ(Convert(g, pic, out.data(), 0, f), -1) << g.name;
      const uint16_t* s = pic.pimg.y.row(0);
      if (g.p) {
        EXPECT_EQ(g.bi(nullptr, 6, s, 6, out.data(), 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.bi(s, 6, nullptr, 6, out.data(), 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.bi(s, 6, s, 6, nullptr, 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.bi(s, 6, s, 6, out.data(), 24, kM, 0, 4, f), -1);
        EXPECT_EQ(g.bi(s, 6, s, 6, out.data(), 24, kM, -6, 4, f), -1);
      } else {
        EXPECT_EQ(g.planar(nullptr, 6, s, 3, s, 3, out.data(), 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.planar(s, 6, nullptr, 3, s, 3, out.data(), 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.planar(s, 6, s, 3, nullptr, 3, out.data(), 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.planar(s, 6, s, 3, s, 3, nullptr, 24, kM, 6, 4, f), -1);
        EXPECT_EQ(g.planar(s, 6, s, 3, s, 3, out.data(), 24, kM, 0, 4, f), -1);
      }
    }
    for (uint8_t b : out) ASSERT_EQ(b, 0xA5) << g.name;
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define TARVEX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEX_TEST_ASAN 1
#endif
#endif

#ifndef TARVEX_TEST_ASAN
// Runs in a child process: the address-space limit must not reach the rest of the suite.
[[noreturn]] void ConvertUnderAddressLimit() {
  const rlim_t bytes = rlim_t{256} << 20;
  struct rlimit limit = {bytes, bytes};
  setrlimit(RLIMIT_AS, &limit);
  uint16_t src[64] = {0};
  uint8_t dst[64];
  memset(dst, 0xA5, sizeof(dst));
  bool ok = true;
  const int wide = 1 << 28;
  ok &= I010ToARGBMatrixFilter(src, wide, src, wide, src, wide, dst, 4, kM, wide, 2,
                               kScaleFilterBilinear) == -1;
  ok &= I210ToAR30MatrixFilter(src, wide, src, wide, src, wide, dst, 4, kM, wide, 2,
                               kScaleFilterLinear) == -1;
  ok &= P010ToARGBMatrixFilter(src, wide, src, wide, dst, 4, kM, wide, 2,
                               kScaleFilterBox) == -1;
  ok &= P210ToAR30MatrixFilter(src, wide, src, wide, dst, 4, kM, wide, 2,
                               kScaleFilterLinear) == -1;
  if (sizeof(size_t) == 4) {
    ok &= I010ToAR30MatrixFilter(src, 0, src, 0, src, 0, dst, 0, kM, INT_MAX, 1,
                                 kScaleFilterBilinear) == -1;
  }
  for (uint8_t b : dst) ok &= b == 0xA5;
  _exit(ok ? 0 : 1);
}

#endif

// Scratch that cannot be had (an address-space limit far below the rows a 2^28-pixel-wide
// image needs) is refused with -1 before anything is read or written; on 32-bit builds a
// width whose scratch exceeds size_t is refused without asking. The planes given are tiny: a
// driver that went on would fault.
TEST(Yuv16Filter, ScratchFailureIsRefusedBeforeTheFirstRow) {
#ifdef TARVEX_TEST_ASAN
  GTEST_SKIP() << "address-space limits do not mix with the address sanitizer";
#else
  // qemu-user keeps address-space limits to itself, so the cap would not hold.
  if (getenv("TARVEX_TEST_EMULATED")) GTEST_SKIP() << "no address-space cap under an emulator";
  EXPECT_EXIT(ConvertUnderAddressLimit(), ::testing::ExitedWithCode(0), "");
#endif
}

// The 10-bit alpha forms: the colours of the plain filtered converter, the alpha plane in the
// fourth byte, and with the switch on the attenuation of exactly those pixels; filter 0 is the
// plain alpha converter.
TEST(Yuv16Filter, AlphaFormsAddTheAlphaPlaneToTheFilteredColours) {
  using AlphaFilter = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                              const uint16_t*, int, uint8_t*, int, const YuvMatrixConstants*,
                              int, int, int, FilterMode);
  using AlphaPlain = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                             const uint16_t*, int, uint8_t*, int, const YuvMatrixConstants*,
                             int, int, int);
  struct {
    AlphaFilter alpha;
    AlphaPlain plain;
    PlanarFilter colours;
    bool half_rows;
  } forms[] = {{I010AlphaToARGBMatrixFilter, I010AlphaToARGBMatrix, I010ToARGBMatrixFilter, true},
               {I210AlphaToARGBMatrixFilter, I210AlphaToARGBMatrix, I210ToARGBMatrixFilter, false}};
  std::mt19937 rng(77);
  for (const auto& f : forms) {
    for (int h : {1, 2, 5, -4}) {
      const int w = 19, rows = h < 0 ? -h : h;
      TestImage<uint16_t> img(w, rows, 1, f.half_rows);
      img.Randomize(rng, 0x3FF);
      TestPlane<uint16_t> a(w, rows);
      a.Randomize(rng, 0x3FF);
      const size_t bytes = static_cast<size_t>(4 * w) * rows;
      std::vector<uint8_t> colours(bytes), got(bytes), attenuated(bytes), want(bytes);
      for (FilterMode filter : {kScaleFilterBilinear, kScaleFilterBox}) {
        SCOPED_TRACE(std::to_string(h) + " filter " + std::to_string(filter));
        ASSERT_EQ(f.colours(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                            img.v.stride, colours.data(), 4 * w, kM, w, h, filter),
                  0);
        ASSERT_EQ(f.alpha(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                          img.v.stride, a.row(0), a.stride, got.data(), 4 * w, kM, w, h, 0,
                          filter),
                  0);
        for (int r = 0; r < rows; ++r) {
          for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(r) * 4 * w + 4 * x;
            const int src_row = h < 0 ? rows - 1 - r : r;
            ASSERT_EQ(0, memcmp(&got[i], &colours[i], 3)) << x << "," << r;
            ASSERT_EQ(got[i + 3], a.at(x, src_row) >> 2) << x << "," << r;
          }
        }
        ASSERT_EQ(f.alpha(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                          img.v.stride, a.row(0), a.stride, attenuated.data(), 4 * w, kM, w, h,
                          1, filter),
                  0);
        ASSERT_EQ(ARGBAttenuate(got.data(), 4 * w, want.data(), 4 * w, w, rows), 0);
        EXPECT_EQ(want, attenuated);
      }
      ASSERT_EQ(f.alpha(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                        img.v.stride, a.row(0), a.stride, got.data(), 4 * w, kM, w, h, 1,
                        kScaleFilterPoint),
                0);
      ASSERT_EQ(f.plain(img.y.row(0), img.y.stride, img.u.row(0), img.u.stride, img.v.row(0),
                        img.v.stride, a.row(0), a.stride, want.data(), 4 * w, kM, w, h, 1),
                0);
      EXPECT_EQ(want, got);
    }
  }
  // Refusals: a null alpha plane, and linear for 4:2:0.
  std::vector<uint16_t> p(64, 512);
  std::vector<uint8_t> dst(64 * 4, 0xA5);
  EXPECT_EQ(-1, I010AlphaToARGBMatrixFilter(p.data(), 8, p.data(), 4, p.data(), 4, nullptr, 8,
                                            dst.data(), 32, kM, 8, 2, 0, kScaleFilterBilinear));
  EXPECT_EQ(-1, I010AlphaToARGBMatrixFilter(p.data(), 8, p.data(), 4, p.data(), 4, p.data(), 8,
                                            dst.data(), 32, kM, 8, 2, 0, kScaleFilterLinear));
  EXPECT_EQ(std::vector<uint8_t>(64 * 4, 0xA5), dst);
}

}  // namespace
}  // namespace tarvex_test
