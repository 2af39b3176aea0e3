// The converter's layouts, YUV4MPEG2 files, matrices, threads and progress, end to end as a
// process: lossless round trips, lossy ones within a stated PSNR, headers in and out, refusals
// and the bytes FFmpeg reads back.
#include <gtest/gtest.h>
#include <math.h>
#include <pty.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "harness/process.h"
#include "harness/scratch_dir.h"
#include "layouts.h"
#include "tarvex.h"

namespace tarvex_test {
namespace {

class ConverterLayouts : public ScratchDirTest {
 protected:
  void WriteText(const std::string& name, const std::string& text) const {
    Write(name, Bytes(text.begin(), text.end()));
  }
  // Runs the converter; a failure to exit 0 fails the test with its messages.
  Outcome Convert(const std::vector<std::string>& args) const {
    const Outcome r = RunConverter(args, dir_);
    EXPECT_EQ(0, r.status) << r.err;
    return r;
  }

};

size_t Frame(Layout l, int w, int h) { return static_cast<size_t>(FrameBytes(l, w, h)); }

std::string Name(const std::string& stem, int w, int h, Layout l) {
  return stem + "." + std::to_string(w) + "x" + std::to_string(h) + InfoOf(l).marker + "raw";
}

// Any byte pattern of the outer layout survives a trip through the inner one and back at the
// same size (odd sizes exercise the rounded-up chroma and the last packed pair).
TEST_F(ConverterLayouts, LosslessRoundTrips) {
  struct {
    Layout outer, inner;
  } cases[] = {
      {Layout::kRGB24, Layout::kARGB},    {Layout::kRAW, Layout::kARGB},
      {Layout::kRAW, Layout::kRGB24},     {Layout::kRGB565, Layout::kARGB},
      {Layout::kARGB1555, Layout::kARGB}, {Layout::kARGB4444, Layout::kARGB},
      {Layout::kRGB24, Layout::kRAW},     {Layout::kI420, Layout::kI010},
      {Layout::kI400, Layout::kI420},     {Layout::kI420, Layout::kNV12},
      {Layout::kI420, Layout::kNV21},     {Layout::kNV12, Layout::kI420},
      {Layout::kNV21, Layout::kI420},     {Layout::kNV12, Layout::kNV21},
      {Layout::kI400, Layout::kNV21},     {Layout::kI010, Layout::kP010},
      {Layout::kABGR, Layout::kARGB},     {Layout::kRGBA, Layout::kARGB},
      {Layout::kBGRA, Layout::kARGB},     {Layout::kARGB, Layout::kABGR},
      {Layout::kARGB, Layout::kRGBA},     {Layout::kARGB, Layout::kBGRA},
      {Layout::kI422, Layout::kYUY2},     {Layout::kI422, Layout::kUYVY},
      {Layout::kYUY2, Layout::kI422},     {Layout::kUYVY, Layout::kI422},
  };
  for (auto [w, h] : {std::pair<int, int>{40, 22}, {33, 17}}) {
    for (const auto& c : cases) {
      // An odd width's last packed pair holds a luma sample no pixel shows.
      const bool packed = c.outer == Layout::kYUY2 || c.outer == Layout::kUYVY;
      if (packed && w % 2 != 0) continue;
      SCOPED_TRACE(std::string(InfoOf(c.outer).name) + " through " + InfoOf(c.inner).name +
                   " at " + std::to_string(w) + "x" + std::to_string(h));
      Bytes input = RandomBytes(2 * Frame(c.outer, w, h), 7);
      // I010 samples hold 10 bits.
      if (c.outer == Layout::kI010) {
        for (size_t i = 1; i < input.size(); i += 2) input[i] &= 3;
      }
      const std::string in = Name("in", w, h, c.outer), mid = Name("mid", w, h, c.inner),
                        back = Name("back", w, h, c.outer);
      Write(in, input);
      Convert({in, mid});
      EXPECT_EQ(2 * Frame(c.inner, w, h), Read(mid).size());
      Convert({mid, back});
      EXPECT_TRUE(input == Read(back));
    }
  }
}

TEST_F(ConverterLayouts, SameSizeCopiesEveryLayout) {
  for (int l = 0; l < kLayoutCount; ++l) {
    const Layout layout = static_cast<Layout>(l);
    SCOPED_TRACE(InfoOf(layout).name);
    const Bytes input = RandomBytes(3 * Frame(layout, 21, 9), l);
    Write(Name("in", 21, 9, layout), input);
    Convert({Name("in", 21, 9, layout), Name("out", 21, 9, layout)});
    EXPECT_TRUE(input == Read(Name("out", 21, 9, layout)));
  }
}

// A scaled frame is its working-layout twin scaled: every input layout reaches the scaler with
// its planes where they belong, mirrored and flipped too where the scaler does that.
TEST_F(ConverterLayouts, ScaledInputsAreTheirWorkingTwinsScaled) {
  for (int l = 0; l < kLayoutCount; ++l) {
    const Layout layout = static_cast<Layout>(l);
    const Layout working = InfoOf(layout).working;
    if (layout == working) continue;
    SCOPED_TRACE(InfoOf(layout).name);
    Bytes input = RandomBytes(2 * Frame(layout, 30, 18), l);
    if (layout == Layout::kP010) {
      for (size_t i = 0; i < input.size(); i += 2) input[i] &= 0xc0;  // 10 bits at the top
    }
    const std::string in = Name("in", 30, 18, layout), twin = Name("twin", 30, 18, working);
    Write(in, input);
    Convert({in, twin});
    std::vector<std::vector<std::string>> sizes = {{"-d", "20", "12"}, {"-d", "45", "7"}};
    if (working == Layout::kARGB) sizes.push_back({"-s", "-30", "-18", "-d", "30", "18"});
    for (const auto& size : sizes) {
      SCOPED_TRACE(size[size.size() - 2] + "x" + size.back());
      std::vector<std::string> a = size, b = size;
      const std::string a_name = std::string("a") + InfoOf(working).marker + "raw";
      const std::string b_name = std::string("b") + InfoOf(working).marker + "raw";
      a.insert(a.end(), {in, a_name});
      b.insert(b.end(), {twin, b_name});
      Convert(a);
      Convert(b);
      const Bytes got = Read(a_name);
      EXPECT_FALSE(got.empty());
      EXPECT_TRUE(got == Read(b_name));
    }
  }
}

// A smooth picture: colour ramps in both directions.
Bytes SmoothArgb(int w, int h) {
  Bytes b(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &b[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(20 + 200 * x / w);
      p[1] = static_cast<uint8_t>(30 + 180 * y / h);
      p[2] = static_cast<uint8_t>(240 - 200 * (x + y) / (w + h));
      p[3] = 255;
    }
  }
  return b;
}

double Psnr(const Bytes& a, const Bytes& b, size_t stride, size_t channels) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = 0; i < a.size(); i += stride) {
    for (size_t c = 0; c < channels; ++c, ++n) {
      const double d = static_cast<double>(a[i + c]) - b[i + c];
      sum += d * d;
    }
  }
  return sum == 0 ? 99.0 : 10 * log10(255.0 * 255.0 * n / sum);
}

// ARGB -> YUV -> ARGB of a smooth picture. On ramps the 2x2 chroma averages differ from each
// pixel's own chroma by at most about one step of the ramp, and BT.601 limited range rounds
// each way to within about one code; both together keep every channel within a few codes,
// which is above 40 dB (measured: 43.5 through I420 and I010, 42.8 through I422, which is
// reached through I420, 46.3 through I444). Noise would not be: that is the subsampling, not
// a fault.
TEST_F(ConverterLayouts, LossyRoundTripsStayAbove40Db) {
  const int w = 96, h = 64;
  const Bytes argb = SmoothArgb(w, h);
  Write("in.96x64_ARGB.raw", argb);
  for (Layout via : {Layout::kI420, Layout::kI422, Layout::kI444, Layout::kI010}) {
    SCOPED_TRACE(InfoOf(via).name);
    const std::string mid = Name("mid", w, h, via);
    Convert({"in.96x64_ARGB.raw", mid});
    Convert({mid, "back.96x64_ARGB.raw"});
    const Bytes back = Read("back.96x64_ARGB.raw");
    ASSERT_EQ(argb.size(), back.size());
    EXPECT_GT(Psnr(argb, back, 4, 3), 40.0);
  }
  // Scaling in between (halved in ARGB, to I420, doubled in I420, to ARGB): bilinear halving
  // and doubling of a linear ramp give the ramp back but at its ends, so the loss stays close
  // to the colour conversions' (measured 39.5 dB); 36 dB leaves room for the filters' rounding.
  Convert({"-d", "48", "32", "in.96x64_ARGB.raw", "half.48x32_I420.yuv"});
  Convert({"-d", "96", "64", "half.48x32_I420.yuv", "up_ARGB.raw"});
  EXPECT_GT(Psnr(argb, Read("up_ARGB.raw"), 4, 3), 36.0);
}

// Each matrix name reaches its own table (and ABGR its twin), so the bytes are the library's
// conversion with that table.
TEST_F(ConverterLayouts, MatricesChooseTheirTables) {
  const int w = 34, h = 10;
  const Bytes yuv = RandomBytes(Frame(Layout::kI420, w, h), 3);
  Write("in.34x10_I420.yuv", yuv);
  const uint8_t* y = yuv.data();
  const uint8_t* u = y + w * h;
  const uint8_t* v = u + 17 * 5;
  struct {
    const char* name;
    const tarvex::YuvMatrixConstants* table;
  } cases[] = {
      // Limited ranges take the standard's records.
      {"bt601", &tarvex::kYuvI601StdConstants},   {"bt601-full", &tarvex::kYuvJPEGConstants},
      {"jpeg", &tarvex::kYuvJPEGConstants},       {"bt709", &tarvex::kYuvH709StdConstants},
      {"bt709-full", &tarvex::kYuvF709Constants}, {"bt2020", &tarvex::kYuv2020StdConstants},
      {"bt2020-full", &tarvex::kYuvV2020Constants},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Convert({"-matrix", c.name, "in.34x10_I420.yuv", "o_ARGB.raw", "o_ABGR.raw"});
    Bytes expected(static_cast<size_t>(w) * h * 4);
    ASSERT_EQ(0, tarvex::I420ToARGBMatrix(y, w, u, 17, v, 17, expected.data(), w * 4, c.table,
                                          w, h));
    EXPECT_TRUE(expected == Read("o_ARGB.raw"));
    Bytes abgr = Read("o_ABGR.raw");
    ASSERT_EQ(expected.size(), abgr.size());
    for (size_t i = 0; i < abgr.size(); i += 4) std::swap(abgr[i], abgr[i + 2]);
    EXPECT_TRUE(expected == abgr) << "ABGR is ARGB with red and blue exchanged";
  }
  // The default is BT.601 limited.
  Convert({"in.34x10_I420.yuv", "d_ARGB.raw"});
  Convert({"-matrix", "bt601", "in.34x10_I420.yuv", "e_ARGB.raw"});
  EXPECT_TRUE(Read("d_ARGB.raw") == Read("e_ARGB.raw"));
  // Full-range RGB to YUV exists from RGB24 (J420): luma of white is 255, not 235.
  Write("white.2x2_RGB24.rgb", Bytes(12, 255));
  Convert({"-matrix", "jpeg", "white.2x2_RGB24.rgb", "j_I420.yuv"});
  Convert({"white.2x2_RGB24.rgb", "i_I420.yuv"});
  EXPECT_EQ(255, Read("j_I420.yuv")[0]);
  EXPECT_EQ(235, Read("i_I420.yuv")[0]);
}

// 10-bit frames go to RGB from their own bits: I010 and its P010 twin give the same ARGB and
// AR30, and AR30 keeps more than ARGB's 8 bits (I010 values 4 apart that ARGB cannot tell).
TEST_F(ConverterLayouts, TenBitFramesKeepTheirBits) {
  const int w = 16, h = 8;
  Bytes i010(Frame(Layout::kI010, w, h));
  for (size_t i = 0; i < i010.size() / 2; ++i) {
    // Luma steps of one 10-bit code, neutral chroma.
    const int v = i < static_cast<size_t>(w * h) ? 400 + static_cast<int>(i % 4) : 512;
    i010[2 * i] = static_cast<uint8_t>(v);
    i010[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  Write("in.16x8_I010.yuv", i010);
  Convert({"in.16x8_I010.yuv", "twin_P010.yuv"});
  for (const char* out : {"_ARGB.raw", "_AR30.raw"}) {
    SCOPED_TRACE(out);
    Convert({"-matrix", "bt709", "in.16x8_I010.yuv", std::string("a") + out});
    Convert({"-matrix", "bt709", "-s", "16", "8", "twin_P010.yuv", std::string("b") + out});
    EXPECT_TRUE(Read(std::string("a") + out) == Read(std::string("b") + out));
  }
  const Bytes ar30 = Read("a_AR30.raw"), argb = Read("a_ARGB.raw");
  ASSERT_EQ(ar30.size(), argb.size());
  bool finer = false;
  for (size_t p = 0; p + 4 < ar30.size(); p += 4) {
    uint32_t a, b;
    memcpy(&a, &ar30[p], 4);
    memcpy(&b, &ar30[p + 4], 4);
    const bool same_argb = memcmp(&argb[p], &argb[p + 4], 3) == 0;
    finer = finer || (same_argb && (a & 0x3fffffff) != (b & 0x3fffffff));
  }
  EXPECT_TRUE(finer) << "AR30 made from 8-bit samples";
}

// The library's direct YUV to packed RGB converters give what YUV to ARGB and the ARGB packers
// give (AR30 aside: its direct converters keep 10 bits), whatever the planes and matrix.
TEST_F(ConverterLayouts, DirectConvertersAgreeWithTheChainThroughArgb) {
  const Layout outputs[] = {Layout::kRGB24,    Layout::kRAW,      Layout::kRGB565,
                            Layout::kARGB1555, Layout::kARGB4444, Layout::kRGBA,
                            Layout::kBGRA,     Layout::kABGR};
  for (Layout input : {Layout::kI420, Layout::kI422, Layout::kNV12, Layout::kNV21}) {
    const std::string in = Name("in", 34, 10, input);
    Write(in, RandomBytes(Frame(input, 34, 10), static_cast<uint32_t>(input)));
    for (const char* matrix : {"bt601", "bt709"}) {
      Convert({"-matrix", matrix, in, "chain.34x10_ARGB.raw"});
      for (Layout out : outputs) {
        SCOPED_TRACE(std::string(InfoOf(input).name) + " to " + InfoOf(out).name + " " + matrix);
        Convert({"-matrix", matrix, in, Name("direct", 34, 10, out)});
        Convert({"-matrix", matrix, "chain.34x10_ARGB.raw", Name("packed", 34, 10, out)});
        EXPECT_TRUE(Read(Name("direct", 34, 10, out)) == Read(Name("packed", 34, 10, out)));
      }
    }
  }
  // I420 to YUY2 repeats each chroma row for the two rows it serves, as I422 from I420 would
  // not (that one interpolates): the YUY2 frame's chroma is the I420 chroma, row by row.
  const Bytes i420 = RandomBytes(Frame(Layout::kI420, 6, 4), 5);
  Write("s.6x4_I420.yuv", i420);
  Convert({"s.6x4_I420.yuv", "s_YUY2.yuv"});
  const Bytes yuy2 = Read("s_YUY2.yuv");
  ASSERT_EQ(Frame(Layout::kYUY2, 6, 4), yuy2.size());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 3; ++x) {
      const uint8_t* g = &yuy2[static_cast<size_t>(y) * 12 + x * 4];
      EXPECT_EQ(i420[y * 6 + 2 * x], g[0]);
      EXPECT_EQ(i420[24 + (y / 2) * 3 + x], g[1]);
      EXPECT_EQ(i420[y * 6 + 2 * x + 1], g[2]);
      EXPECT_EQ(i420[30 + (y / 2) * 3 + x], g[3]);
    }
  }
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A Y4M file of `frames` frames of the given header and layout; returns the frame bytes.
Bytes Y4mFrames(Layout layout, int w, int h, int frames, uint32_t seed) {
  return RandomBytes(frames * Frame(layout, w, h), seed);
}
std::string Y4m(const std::string& header, Layout layout, int w, int h, const Bytes& frames) {
  std::string s = header + "\n";
  const size_t frame = Frame(layout, w, h);
  for (size_t at = 0; at < frames.size(); at += frame) {
    s += "FRAME\n";
    s.append(frames.begin() + static_cast<ptrdiff_t>(at),
             frames.begin() + static_cast<ptrdiff_t>(at + frame));
  }
  return s;
}

TEST_F(ConverterLayouts, Y4mHeadersInAndOut) {
  const Bytes frames = Y4mFrames(Layout::kI420, 64, 36, 3, 11);
  const std::string header =
      "YUV4MPEG2 W64 H36 F30000:1001 It A10:11 C420mpeg2 XYSCSS=420MPEG2 XCOLORRANGE=LIMITED";
  WriteText("in.y4m", Y4m(header, Layout::kI420, 64, 36, frames));

  // Same size: the header and the frames pass through as they are.
  Outcome r = Convert({"-v", "in.y4m", "copy.y4m", "raw_P420.yuv"});
  EXPECT_EQ("Size: 64x36 to 64x36\n    0\tcopy.y4m\n    0\traw_P420.yuv\n"
            "    1\tcopy.y4m\n    1\traw_P420.yuv\n    2\tcopy.y4m\n    2\traw_P420.yuv\n",
            r.out);
  EXPECT_EQ(Y4m(header, Layout::kI420, 64, 36, frames), Text(Read("copy.y4m")));
  EXPECT_TRUE(frames == Read("raw_P420.yuv"));

  // Half the width: fields survive (same height), each pixel twice as wide.
  Convert({"in.y4m", "narrow.32x36.y4m"});
  const std::string narrow = Text(Read("narrow.32x36.y4m"));
  EXPECT_EQ("YUV4MPEG2 W32 H36 F30000:1001 It A20:11 C420mpeg2 XYSCSS=420MPEG2 "
            "XCOLORRANGE=LIMITED\nFRAME\n",
            narrow.substr(0, narrow.find("FRAME\n") + 6));
  EXPECT_EQ(narrow.find('\n') + 1 + 3 * (6 + Frame(Layout::kI420, 32, 36)), narrow.size());

  // Half the height: no fields; 4:4:4 output (from its marker): its own chroma, no XYSCSS.
  Convert({"-d", "64", "18", "in.y4m", "flat_I444.y4m"});
  const std::string flat = Text(Read("flat_I444.y4m"));
  EXPECT_EQ("YUV4MPEG2 W64 H18 F30000:1001 A5:11 C444 XCOLORRANGE=LIMITED\n",
            flat.substr(0, flat.find('\n') + 1));

  // A raw input gets 25 frames a second and its layout's chroma.
  Write("g.8x4_I400.yuv", RandomBytes(32, 2));
  Convert({"g.8x4_I400.yuv", "g.y4m"});
  const std::string grey = Text(Read("g.y4m"));
  EXPECT_EQ("YUV4MPEG2 W8 H4 F25:1 Cmono\nFRAME\n", grey.substr(0, grey.find("FRAME") + 6));
}

// What a Y4M header does not know stays unknown, and what still holds after scaling is kept.
TEST_F(ConverterLayouts, Y4mUnknownAspectAndProgressiveFrames) {
  struct {
    const char* tags;      // of the input
    const char* expected;  // the header of a 32x18 output
  } cases[] = {
      // ffmpeg writes A0:0 for an unknown aspect; no A tag means unknown too.
      {" A0:0", "YUV4MPEG2 W32 H18 F25:1 C420jpeg\n"},
      {"", "YUV4MPEG2 W32 H18 F25:1 C420jpeg\n"},
      // A progressive input scaled in height is still progressive.
      {" Ip A1:1", "YUV4MPEG2 W32 H18 F25:1 Ip A1:1 C420jpeg\n"},
      {" Ip A0:0", "YUV4MPEG2 W32 H18 F25:1 Ip C420jpeg\n"},
      // Fields do not survive a new height.
      {" Ib", "YUV4MPEG2 W32 H18 F25:1 C420jpeg\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags);
    const Bytes frames = Y4mFrames(Layout::kI420, 64, 36, 1, 2);
    WriteText("in.y4m", Y4m(std::string("YUV4MPEG2 W64 H36 F25:1") + c.tags, Layout::kI420, 64,
                            36, frames));
    Convert({"in.y4m", "out.32x18.y4m"});
    const std::string out = Text(Read("out.32x18.y4m"));
    EXPECT_EQ(c.expected, out.substr(0, out.find('\n') + 1));
  }
}

TEST_F(ConverterLayouts, Y4mChromaTagsGiveTheirLayouts) {
  struct {
    const char* chroma;
    Layout layout;
  } cases[] = {
      {"", Layout::kI420},         {" C420jpeg", Layout::kI420}, {" C420paldv", Layout::kI420},
      {" C420", Layout::kI420},    {" C422", Layout::kI422},     {" C444", Layout::kI444},
      {" Cmono", Layout::kI400},   {" C420p10", Layout::kI010},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chroma);
    const Bytes frames = Y4mFrames(c.layout, 10, 6, 2, 5);
    WriteText("in.y4m", Y4m(std::string("YUV4MPEG2 W10 H6 F24:1") + c.chroma, c.layout, 10, 6,
                            frames));
    const std::string raw = Name("raw", 10, 6, c.layout);
    Convert({"in.y4m", raw});
    EXPECT_TRUE(frames == Read(raw));
  }
}

TEST_F(ConverterLayouts, SkipAndCountOnY4mInput) {
  const Bytes frames = Y4mFrames(Layout::kI420, 8, 8, 5, 9);
  std::string file = Y4m("YUV4MPEG2 W8 H8 F25:1", Layout::kI420, 8, 8, frames);
  // A FRAME line may carry parameters.
  file.insert(file.find("FRAME\n", 30), "FRAME Ixyz\n");
  file.erase(file.find("FRAME\n", file.find("FRAME Ixyz") + 11), 6);
  WriteText("in.y4m", file);
  Convert({"-skip", "1", "-frames", "3", "in.y4m", "o_P420.yuv"});
  const size_t f = Frame(Layout::kI420, 8, 8);
  EXPECT_TRUE(Bytes(frames.begin() + f, frames.begin() + 4 * f) == Read("o_P420.yuv"));
  // A last frame cut off is dropped and reported, its FRAME line counted.
  WriteText("cut.y4m", file + "FRAME\n" + std::string(10, 'c'));
  const Outcome r = Convert({"cut.y4m", "c_P420.yuv"});
  EXPECT_EQ("Dropped the last 16 bytes of cut.y4m: not a whole frame of 96 bytes\n", r.err);
  EXPECT_EQ(5 * f, Read("c_P420.yuv").size());
}

// -j converts frames side by side and still writes them, and the -v lines, in input order:
// the same bytes as one thread, whatever the number of frames left for the last batch.
TEST_F(ConverterLayouts, ThreadsWriteTheSameBytes) {
  Write("in.40x24_ARGB.raw", RandomBytes(40 * 24 * 4 * 7, 8));
  const std::vector<std::string> outputs = {"a.60x30_ARGB.raw", "b_I420.yuv", "c_RGB565.rgb",
                                            "d.y4m"};
  auto run = [&](const std::string& threads, const std::string& tag) {
    std::vector<std::string> args = {"-v", "-j", threads, "in.40x24_ARGB.raw"};
    for (const std::string& o : outputs) args.push_back(tag + o);
    const Outcome r = RunConverter(args, dir_);
    EXPECT_EQ(0, r.status) << r.err;
    // The lines name the outputs; without their tags the runs must print the same.
    auto untagged = [&tag](std::string s) {
      for (size_t at; (at = s.find(tag)) != std::string::npos;) s.erase(at, tag.size());
      return s;
    };
    return std::make_pair(untagged(r.out), untagged(r.err));
  };
  const auto one = run("1", "one.");
  // 64, the most, is accepted too.
  for (const char* threads : {"2", "3", "4", "8", "64"}) {
    SCOPED_TRACE(threads);
    const std::string tag = std::string("j") + threads + ".";
    EXPECT_EQ(one, run(threads, tag));
    for (const std::string& o : outputs) {
      EXPECT_TRUE(Read("one." + o) == Read(tag + o)) << o;
    }
  }
  EXPECT_EQ(7u * 60 * 30 * 4, Read("one.a.60x30_ARGB.raw").size());
  EXPECT_EQ(7u * 60 * 30 * 2, Read("one.c_RGB565.rgb").size()) << "the first output's size";
  EXPECT_EQ(std::string::npos, one.first.find("    7\t")) << one.first;
  EXPECT_EQ("", one.second);
}

// Frames of 1280x720 and more are split into bands of rows, one a thread: the same bytes too.
TEST_F(ConverterLayouts, LargeFramesInBandsWriteTheSameBytes) {
  Write("in.1280x720_NV12.yuv", RandomBytes(2 * Frame(Layout::kNV12, 1280, 720), 12));
  const std::vector<std::string> outputs = {"a.640x360_ARGB.raw", "b_I420.yuv", "c.1280x721_RGB24.rgb"};
  auto run = [&](const std::string& threads) {
    std::vector<std::string> args = {"-j", threads, "in.1280x720_NV12.yuv"};
    for (const std::string& o : outputs) args.push_back(threads + o);
    Convert(args);
  };
  run("1");
  for (const char* threads : {"2", "3", "8"}) {
    SCOPED_TRACE(threads);
    run(threads);
    for (const std::string& o : outputs) EXPECT_TRUE(Read("1" + o) == Read(threads + o)) << o;
  }
  EXPECT_EQ(2 * Frame(Layout::kRGB24, 1280, 721), Read("1c.1280x721_RGB24.rgb").size());
}

// On a terminal (and without -v) standard error shows one self-updating line and a summary;
// every other test runs with standard error on a pipe and sees none of it.
TEST_F(ConverterLayouts, ProgressOnATerminalOnly) {
  Write("in.16x16_ARGB.raw", RandomBytes(16 * 16 * 4 * 3, 1));
  int master = -1, slave = -1;
  ASSERT_EQ(0, openpty(&master, &slave, nullptr, nullptr, nullptr));
  const std::string dir = dir_;
  const Outcome r = RunInChild([&] {
    if (dup2(slave, STDERR_FILENO) < 0) _exit(126);
    close(master);
    close(slave);
    ExecConverter({"in.16x16_ARGB.raw", "o_I420.yuv"}, dir);
  });
  close(slave);
  std::string terminal;
  char buf[1024];
  for (ssize_t n; (n = read(master, buf, sizeof(buf))) > 0;) terminal.append(buf, static_cast<size_t>(n));
  close(master);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_NE(std::string::npos, terminal.find("frame 1 of 3")) << terminal;
  EXPECT_NE(std::string::npos, terminal.find("\r3 frames in ")) << terminal;
  EXPECT_NE(std::string::npos, terminal.find(" frames/s")) << terminal;

  const Outcome piped = Convert({"in.16x16_ARGB.raw", "p_I420.yuv"});
  EXPECT_EQ("", piped.err);
}

TEST_F(ConverterLayouts, FormatsListsEveryMarkerAndOption) {
  const Outcome r = Convert({"-formats"});
  EXPECT_EQ("", r.err);
  for (int l = 0; l < kLayoutCount; ++l) {
    EXPECT_NE(std::string::npos, r.out.find(std::string(" ") + InfoOf(static_cast<Layout>(l)).marker))
        << InfoOf(static_cast<Layout>(l)).name;
  }
  for (const char* text : {" _P420. ", " *.y4m ", " -matrix <name> ", " -j <threads> ",
                           "420paldv", "420p10", "bt2020-full"}) {
    EXPECT_NE(std::string::npos, r.out.find(text)) << text;
  }
  // -formats ends the run wherever it stands, as -h does; -h still prints the original help.
  EXPECT_EQ(r.out, Convert({"in_ARGB.raw", "-formats", "out_P420.yuv"}).out);
  EXPECT_EQ(std::string::npos, Convert({"-h"}).out.find("-matrix"));
}

bool HaveFfmpeg() { return system("ffmpeg -version > /dev/null 2>&1") == 0; }

// What FFmpeg decodes from the converter's .y4m files is the converter's own raw output.
TEST_F(ConverterLayouts, FfmpegReadsY4mOutputs) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed: Y4M outputs not checked by it";
  Write("in.50x30_ARGB.raw", RandomBytes(50 * 30 * 4 * 2, 4));
  struct {
    Layout layout;
    const char* pix_fmt;
  } cases[] = {{Layout::kI420, "yuv420p"}, {Layout::kI422, "yuv422p"},
               {Layout::kI444, "yuv444p"}, {Layout::kI400, "gray"},
               {Layout::kI010, "yuv420p10le"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(InfoOf(c.layout).name);
    const std::string y4m = std::string("o") + InfoOf(c.layout).marker + "y4m";
    const std::string raw = std::string("o") + InfoOf(c.layout).marker + "raw";
    Convert({"in.50x30_ARGB.raw", y4m, raw});
    const std::string cmd = "cd '" + dir_ + "' && ffmpeg -v error -y -i " + y4m +
                            " -f rawvideo -pix_fmt " + c.pix_fmt + " decoded.bin";
    ASSERT_EQ(0, system(cmd.c_str()));
    EXPECT_TRUE(Read(raw) == Read("decoded.bin"));
  }
}

}  // namespace
}  // namespace tarvex_test
