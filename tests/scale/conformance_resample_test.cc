// Conformance of the resamplers' x86 and NEON passes against the reference passes, from the
// tables of forms: the horizontal forms on windows scattered over a source row (the first at
// its start, the last against its end, so the guard pages catch a read past a window), with
// several tap counts, the vertical forms over several row counts (the 16-bit ones clamping to
// several depths), and the ARGB 2:1 area rows. Weights are random within the passes' range
// (magnitudes of a window summing to at most twice the unit), extremes included.
#include <gtest/gtest.h>
#include <stdint.h>

#include <random>
#include <string>
#include <vector>

#include "harness/scale_cases.h"
#include "scale/resample_forms.h"
#include "scale/resample_weights.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT: the forms tables

class ResampleConformance : public ::testing::TestWithParam<KernelCase> {};

TEST_P(ResampleConformance, MatchesReference) { RunConformance(GetParam()); }
// A build without forms for its processor has no cases here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ResampleConformance);

// Source pixels a horizontal row of `width` outputs reads from.
int SourcePixels(int width) { return 2 * width + 40; }

// Weights of `count` windows of `taps`: random, or (every fourth call) the largest magnitudes
// the passes take, all of one sign.
std::vector<int16_t> Weights(std::mt19937& rng, int count, int taps) {
  std::vector<int16_t> w(static_cast<size_t>(count) * taps);
  const int limit = 2 * kResampleUnit;
  const bool extreme = rng() % 4 == 0;
  const int sign = rng() % 2 ? 1 : -1;
  for (int i = 0; i < count; ++i) {
    int left = limit;
    for (int t = 0; t < taps; ++t) {
      int v;
      if (extreme) {
        v = sign * (t + 1 == taps ? left : limit / taps);
      } else {
        const int reach = limit / taps;
        v = static_cast<int>(rng() % (2 * reach + 1)) - reach;
      }
      left -= v < 0 ? -v : v;
      w[static_cast<size_t>(i) * taps + t] = static_cast<int16_t>(v);
    }
  }
  return w;
}

// Horizontal cases with `taps` a window; `channels` bytes a pixel. Windows scattered at random,
// or (near) moving right by 0 to 4 pixels a window as a resampler's do, the last against the
// row's end.
template <size_t N>
std::vector<KernelCase> HorizontalCases(const RowForm<ResampleRowHFn> (&forms)[N], int channels,
                                        int taps, bool near = false) {
  KernelCase shape = Shape({RowsOf([channels](int w) { return size_t(SourcePixels(w)) * channels; })},
                           {RowsOf(PerPixel(2 * channels), 1, 2)},
                           "_Taps" + std::to_string(taps) + (near ? "_Near" : ""));
  for (int w = 1; w <= 35; ++w) shape.widths.push_back(w);
  for (int w : {64, 101, 641}) shape.widths.push_back(w);
  return FormCases<ResampleRowHFn>(forms, shape, [channels, taps, near](ResampleRowHFn k,
                                                                        const Rows& r,
                                                                        int width) {
    // The windows of the last seed and width are kept, so that the per-form timing (which
    // calls this again and again) times the kernels rather than the making of windows.
    struct Windows {
      uint32_t param = 0;
      int width = 0, channels = 0, taps = 0;
      bool near = false;
      std::vector<int32_t> starts;
      std::vector<int16_t> weights;
    };
    thread_local Windows kept;
    if (kept.starts.empty() || kept.param != r.param || kept.width != width ||
        kept.channels != channels || kept.taps != taps || kept.near != near) {
      std::mt19937 rng(r.param ^ static_cast<uint32_t>(width * 31 + taps));
      const int last = SourcePixels(width) - taps;
      std::vector<int32_t> starts(width);
      for (int i = 0; i < width; ++i) starts[i] = static_cast<int32_t>(rng() % (last + 1));
      starts[0] = 0;
      starts[width - 1] = last;
      if (near) {
        for (int i = width - 2; i >= 0; --i) {
          const int at = starts[i + 1] - static_cast<int>(rng() % 5);
          starts[i] = at > 0 ? at : 0;
        }
      }
      kept = Windows{r.param, width, channels, taps, near, std::move(starts),
                     Weights(rng, width, taps)};
    }
    k(r.in[0], kept.starts.data(), kept.weights.data(), taps,
      reinterpret_cast<int16_t*>(r.out[0]), width);
  });
}

// Vertical cases over `taps` rows of 16-bit samples, any values.
std::vector<KernelCase> VerticalCases(int taps) {
  std::vector<RowSpec> rows;
  for (int t = 0; t < taps; ++t) rows.push_back(RowsOf(PerPixel(2), 1, 2));
  KernelCase shape = Shape(rows, {RowsOf(PerPixel(1))}, "_Taps" + std::to_string(taps));
  for (int w = 1; w <= 40; ++w) shape.widths.push_back(w);
  for (int w : {64, 100, 641, 1920}) shape.widths.push_back(w);
  return FormCases<ResampleRowVFn>(kResampleRowVForms, shape, [taps](ResampleRowVFn k,
                                                                     const Rows& r, int width) {
    std::mt19937 rng(r.param ^ static_cast<uint32_t>(taps));
    std::vector<const int16_t*> in(taps);
    for (int t = 0; t < taps; ++t) in[t] = reinterpret_cast<const int16_t*>(r.in[t]);
    const std::vector<int16_t> w = Weights(rng, 1, taps);
    k(in.data(), w.data(), taps, r.out[0], width);
  });
}

// 32-bit weights of `count` windows of `taps` for the 16-bit passes, as Weights makes them.
std::vector<int32_t> Weights16(std::mt19937& rng, int count, int taps) {
  std::vector<int32_t> w(static_cast<size_t>(count) * taps);
  const int limit = 2 * kResampleUnit16;
  const bool extreme = rng() % 4 == 0;
  const int sign = rng() % 2 ? 1 : -1;
  for (int i = 0; i < count; ++i) {
    int left = limit;
    for (int t = 0; t < taps; ++t) {
      int v;
      if (extreme) {
        v = sign * (t + 1 == taps ? left : limit / taps);
      } else {
        const int reach = limit / taps;
        v = static_cast<int>(rng() % (2 * static_cast<uint32_t>(reach) + 1)) - reach;
      }
      left -= v < 0 ? -v : v;
      w[static_cast<size_t>(i) * taps + t] = v;
    }
  }
  return w;
}

// 16-bit horizontal cases: any samples, `taps` a window, 32-bit outputs.
std::vector<KernelCase> Horizontal16Cases(int taps) {
  KernelCase shape = Shape({RowsOf([](int w) { return size_t(SourcePixels(w)) * 2; }, 1, 2)},
                           {RowsOf(PerPixel(4), 1, 2)}, "_Taps" + std::to_string(taps));
  for (int w = 1; w <= 19; ++w) shape.widths.push_back(w);
  for (int w : {64, 101, 641}) shape.widths.push_back(w);
  return FormCases<ResampleRowH16Fn>(
      kResampleRowH16Forms, shape, [taps](ResampleRowH16Fn k, const Rows& r, int width) {
        std::mt19937 rng(r.param ^ static_cast<uint32_t>(width * 31 + taps));
        const int last = SourcePixels(width) - taps;
        std::vector<int32_t> starts(width);
        for (int i = 0; i < width; ++i) starts[i] = static_cast<int32_t>(rng() % (last + 1));
        starts[0] = 0;
        starts[width - 1] = last;
        const std::vector<int32_t> w = Weights16(rng, width, taps);
        k(As16(r.in[0]), starts.data(), w.data(), taps, reinterpret_cast<int32_t*>(r.out[0]),
          width);
      });
}

// 16-bit vertical cases over `taps` rows of any 32-bit values, clamped to a depth of 1, 10, 12
// or 16 bits.
std::vector<KernelCase> Vertical16Cases(int taps) {
  std::vector<RowSpec> rows;
  for (int t = 0; t < taps; ++t) rows.push_back(RowsOf(PerPixel(4), 1, 2));
  KernelCase shape = Shape(rows, {RowsOf(PerPixel(2), 1, 2)}, "_Taps" + std::to_string(taps));
  for (int w = 1; w <= 40; ++w) shape.widths.push_back(w);
  for (int w : {64, 100, 641, 1920}) shape.widths.push_back(w);
  return FormCases<ResampleRowV16Fn>(
      kResampleRowV16Forms, shape, [taps](ResampleRowV16Fn k, const Rows& r, int width) {
        std::mt19937 rng(r.param ^ static_cast<uint32_t>(taps));
        std::vector<const int32_t*> in(taps);
        for (int t = 0; t < taps; ++t) in[t] = reinterpret_cast<const int32_t*>(r.in[t]);
        const std::vector<int32_t> w = Weights16(rng, 1, taps);
        static const int kDepths[] = {1, 10, 12, 16};
        k(in.data(), w.data(), taps, As16(r.out[0]), width, (1 << kDepths[r.param % 4]) - 1);
      });
}

std::vector<KernelCase> Cases() {
  std::vector<KernelCase> cases;
  for (int taps : {4, 8, 12, 16, 20}) {  // 20: wider than the AVX-512 form takes
    cases = Join({cases, HorizontalCases(kResampleRowHForms, 1, taps),
                  HorizontalCases(kResampleRowHForms, 1, taps, true)});
  }
  for (int taps : {2, 4, 6, 8, 10, 14, 16, 18}) {  // 18: wider than the AVX-512 forms take
    cases = Join({cases, HorizontalCases(kResampleARGBRowHForms, 4, taps),
                   HorizontalCases(kResampleUVRowHForms, 2, taps)});
  }
  for (int taps : {1, 2, 3, 4, 7}) cases = Join({cases, VerticalCases(taps)});
  for (int taps : {4, 8, 12, 16, 20, 36}) cases = Join({cases, Horizontal16Cases(taps)});
  for (int taps : {1, 2, 3, 4, 7, 13}) cases = Join({cases, Vertical16Cases(taps)});
  // ARGB area at 2:1: two source pixels of two rows per destination pixel.
  cases = Join({cases, SignatureCases(kResampleARGBRowDown2BoxForms,
                                      Shape({RowsOf(PerPixel(8), 2)}, {RowsOf(PerPixel(4))}))});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kernels, ResampleConformance, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace tarvex_test
