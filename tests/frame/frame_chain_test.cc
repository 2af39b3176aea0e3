// The chain rule, decided from descriptions alone: no kernel runs here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/frame_chain.h"
#include "frame/frame_layouts.h"
#include "tarvex/frame.h"

namespace {

using namespace tarvex;
using detail::Stage;
using detail::StageKind;

Frame Desc(FrameLayout layout, int width, int height, FrameColour colour = {kFrameBt601,
                                                                              kFrameLimited}) {
  Frame f = {};
  f.layout = layout;
  f.colour = colour;
  f.width = width;
  f.height = height;
  return f;
}

// The plan's description, or the refusal code as text.
std::string Chain(const Frame& src, const Frame& dst, const FrameOptions* options = nullptr) {
  int error = -1;
  FramePlan* plan = FramePlanCreate(&src, &dst, options, &error);
  if (!plan) return "refused " + std::to_string(error);
  std::string text = FramePlanDescribe(plan);
  FramePlanDestroy(plan);
  return text;
}

TEST(FrameChain, NamesEachStepAndTheEntryPointItCalls) {
  struct Case {
    Frame src, dst;
    const char* chain;
  };
  const FrameColour bt709 = {kFrameBt709, kFrameLimited};
  const Case cases[] = {
      {Desc(kFrameNV12, 1920, 1080), Desc(kFrameI420, 1920, 1080),
       "NV12 1920x1080 -> I420 (NV12ToI420)\n"},
      {Desc(kFrameI420, 64, 36), Desc(kFrameI420, 64, 36), "I420 64x36 -> I420 (CopyPlane)\n"},
      // Scaled in the source's planar YUV, converted at the smaller size.
      {Desc(kFrameNV12, 1920, 1080, bt709), Desc(kFrameRGB24, 1280, 720),
       "NV12 1920x1080 -> I420 (NV12ToI420)\n"
       "I420 1920x1080 -> I420 1280x720 (I420Scale)\n"
       "I420 1280x720 -> RGB24 (I420ToRGB24Matrix)\n"},
      // Packed 4:2:2 scaled as I422 planes, not through ARGB.
      {Desc(kFrameYUY2, 64, 36), Desc(kFrameI422, 32, 18),
       "YUY2 64x36 -> I422 (YUY2ToI422)\nI422 64x36 -> I422 32x18 (ScalePlane)\n"},
      {Desc(kFrameNV16, 64, 36), Desc(kFrameI422, 32, 18),
       "NV16 64x36 -> I422 (SplitUVPlane)\nI422 64x36 -> I422 32x18 (ScalePlane)\n"},
      // RGB scaled as ARGB, then subsampled to YUV once.
      {Desc(kFrameRGB24, 64, 36), Desc(kFrameI420, 32, 18),
       "RGB24 64x36 -> ARGB (RGB24ToARGB)\nARGB 64x36 -> ARGB 32x18 (ARGBScaleClip)\n"
       "ARGB 32x18 -> I420 (ARGBToI420)\n"},
      // 10-bit scaled as 16-bit planes.
      {Desc(kFrameP010, 64, 36), Desc(kFrameI010, 32, 18),
       "P010 64x36 -> I010 (SplitUVPlane_16)\nI010 64x36 -> I010 32x18 (I420Scale_16)\n"},
      // Colour converted before chroma is subsampled: I444 to ARGB directly.
      {Desc(kFrameI444, 8, 8), Desc(kFrameARGB, 8, 8), "I444 8x8 -> ARGB (I444ToARGBMatrix)\n"},
      // The twin record gives ABGR from the ARGB converter.
      {Desc(kFrameNV12, 8, 8), Desc(kFrameABGR, 8, 8), "NV12 8x8 -> ABGR (NV21ToARGBMatrix)\n"},
      {Desc(kFrameRGB24, 8, 8), Desc(kFrameRAW, 8, 8), "RGB24 8x8 -> RAW (RAWToRGB24)\n"},
      // BT.601 limited keeps the fixed-matrix converter; other colours take the record.
      {Desc(kFrameARGB, 8, 8), Desc(kFrameNV12, 8, 8), "ARGB 8x8 -> NV12 (ARGBToNV12)\n"},
      {Desc(kFrameRAW, 8, 8), Desc(kFrameNV12, 8, 8, bt709),
       "RAW 8x8 -> NV12 (RAWToNV12Matrix)\n"},
      // Colour before subsampling: 4:4:4 straight from RGB.
      {Desc(kFrameBGRA, 8, 8), Desc(kFrameI444, 8, 8), "BGRA 8x8 -> I444 (BGRAToI444Matrix)\n"},
      // ARGB packed to the 16-bit layouts by the library's packers.
      {Desc(kFrameNV12, 8, 8), Desc(kFrameRGB565, 8, 8), "NV12 8x8 -> RGB565 (NV12ToRGB565Matrix)\n"},
      {Desc(kFrameBGRA, 8, 8), Desc(kFrameARGB1555, 8, 8),
       "BGRA 8x8 -> ARGB (BGRAToARGB)\nARGB 8x8 -> ARGB1555 (ARGBToARGB1555)\n"},
      {Desc(kFrameI422, 8, 8), Desc(kFrameYUY2, 8, 8), "I422 8x8 -> YUY2 (I422ToYUY2)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Chain(c.src, c.dst), c.chain)
        << FrameLayoutName(c.src.layout) << " to " << FrameLayoutName(c.dst.layout);
  }
}

TEST(FrameChain, OptionsChooseFilteredConvertersTurnsAndAlpha) {
  FrameOptions o;
  FrameOptionsInit(&o);
  o.chroma = kFrameChromaBilinear;
  // NV12 has no filtered converter: its chain goes through I420, which has.
  EXPECT_EQ(Chain(Desc(kFrameNV12, 8, 8), Desc(kFrameARGB, 8, 8), &o),
            "NV12 8x8 -> I420 (NV12ToI420)\nI420 8x8 -> ARGB (I420ToARGBMatrixFilter)\n");
  FrameOptionsInit(&o);
  o.rotation = 90;
  o.mirror = 1;
  EXPECT_EQ(Chain(Desc(kFrameNV12, 64, 36), Desc(kFrameARGB, 18, 32), &o),
            "NV12 64x36 -> I420 (NV12ToI420)\nI420 64x36 -> I420 32x18 (I420Scale)\n"
            "I420 32x18 -> I420 (I420Mirror)\nI420 32x18 -> I420 18x32 (I420Rotate)\n"
            "I420 18x32 -> ARGB (I420ToARGBMatrix)\n");
  FrameOptionsInit(&o);
  o.alpha = kFrameAttenuate;
  EXPECT_EQ(Chain(Desc(kFrameARGB, 8, 8), Desc(kFrameARGB, 8, 8), &o),
            "ARGB 8x8 -> ARGB (ARGBAttenuate)\n");
  EXPECT_EQ(Chain(Desc(kFrameRGB24, 8, 8), Desc(kFrameARGB, 4, 4), &o),
            "RGB24 8x8 -> ARGB (RGB24ToARGB)\nARGB 8x8 -> ARGB (ARGBAttenuate)\n"
            "ARGB 8x8 -> ARGB 4x4 (ARGBScaleClip)\n");
  // No ARGB image in an I420 to NV12 chain: nothing to attenuate.
  EXPECT_EQ(Chain(Desc(kFrameI420, 8, 8), Desc(kFrameNV12, 8, 8), &o),
            "refused " + std::to_string(kFrameErrorUnsupported));
}

// The rule over every pair of layouts, at one size and scaled.
TEST(FrameChain, EveryChainKeepsTheRule) {
  int planned = 0;
  for (int a = 1; a < kFrameLayoutCount; ++a) {
    for (int b = 1; b < kFrameLayoutCount; ++b) {
      const FrameLayout src = static_cast<FrameLayout>(a), dst = static_cast<FrameLayout>(b);
      for (int dst_width : {16, 8}) {
        detail::ChainRequest r = {src, dst, 16, 16, dst_width, 16, {kFrameBt601, kFrameLimited},
                                  false, 0, false, kFrameAlphaKeep};
        std::vector<Stage> stages;
        if (detail::FormOf(dst).source_only || src == kFrameMM21 ||
            detail::PlanChain(r, &stages) != kFrameOk) {
          continue;
        }
        ++planned;
        SCOPED_TRACE(std::string(FrameLayoutName(src)) + " to " + FrameLayoutName(dst));
        ASSERT_FALSE(stages.empty());
        EXPECT_EQ(stages.front().from, src);
        EXPECT_EQ(stages.back().to, dst);
        int model_changes = 0, scales = 0;
        for (size_t i = 0; i < stages.size(); ++i) {
          const Stage& s = stages[i];
          if (i > 0) {
            EXPECT_EQ(s.from, stages[i - 1].to);
          }
          // Never YUV between two RGB layouts, nor RGB between two YUV layouts.
          if (detail::IsRgb(src) == detail::IsRgb(dst)) {
            EXPECT_EQ(detail::IsRgb(s.to), detail::IsRgb(src)) << FrameLayoutName(s.to);
          }
          // Chroma is never dropped on the way (to I400) and made up again.
          if (s.to == kFrameI400 && i + 1 < stages.size()) {
            EXPECT_EQ(src, kFrameI400) << "through I400";
          }
          if (s.kind == StageKind::kScale) ++scales;
          if (s.kind != StageKind::kConvert) continue;
          if (detail::ChangesModel(*s.step)) ++model_changes;
        }
        EXPECT_LE(model_changes, 1);
        EXPECT_EQ(scales, dst_width == 16 ? 0 : 1);
        if (src == dst && dst_width == 16) {
          ASSERT_EQ(stages.size(), 1u);
          EXPECT_EQ(stages[0].kind, StageKind::kCopy);
        }
      }
    }
  }
  EXPECT_GT(planned, 300);
}

TEST(FrameChain, RefusesWhatNoChainConverts) {
  char text[80];
  const Frame ayuv = Desc(kFrameAYUV, 8, 8);
  EXPECT_EQ(FrameExplain(&ayuv, &ayuv, nullptr, text, sizeof(text)), kFrameErrorLayout);
  const Frame ar64 = Desc(kFrameAR64, 8, 8), i420 = Desc(kFrameI420, 8, 8);
  const Frame i420_709 = Desc(kFrameI420, 8, 8, {kFrameBt709, kFrameLimited});
  const Frame argb = Desc(kFrameARGB, 8, 8);
  EXPECT_EQ(FrameExplain(&argb, &i420_709, nullptr, text, sizeof(text)), kFrameOk);
  EXPECT_STREQ(text, "");
  // Nothing makes 16-bit RGB from YUV.
  EXPECT_EQ(FrameExplain(&i420, &ar64, nullptr, text, sizeof(text)), kFrameErrorUnsupported);
  EXPECT_STREQ(text, "no conversion from I420 to AR64");
  // Two YUV sides of different colour would need RGB between them.
  EXPECT_EQ(FrameExplain(&i420_709, &i420, nullptr, text, sizeof(text)), kFrameErrorColour);
}

}  // namespace
