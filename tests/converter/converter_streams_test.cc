// The converter on standard input and output, with layouts by option, and -plan: the bytes a
// pipe carries are the bytes the same conversion writes to files.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "harness/process.h"
#include "harness/scratch_dir.h"
#include "tarvex/frame.h"

namespace tarvex_test {
namespace {

class ConverterStreams : public ScratchDirTest {
 protected:
  Outcome Convert(const std::vector<std::string>& args) const {
    const Outcome r = RunConverter(args, dir_);
    EXPECT_EQ(0, r.status) << r.err;
    return r;
  }
  Outcome ConvertPipe(const std::vector<std::string>& args, const Bytes& input) const {
    const Outcome r = RunConverterOnPipe(args, dir_, input);
    EXPECT_EQ(0, r.status) << r.err;
    return r;
  }
  std::string ReadText(const std::string& name) const {
    const Bytes b = Read(name);
    return std::string(b.begin(), b.end());
  }
};

constexpr size_t kI420Frame = 16 * 8 + 2 * 8 * 4;  // 16x8

// Three I420 frames of 16x8 after a header.
Bytes Y4mClip(const std::string& header) {
  std::string s = header + "\n";
  const Bytes frames = RandomBytes(3 * kI420Frame, 21);
  for (size_t f = 0; f < 3; ++f) {
    s += "FRAME\n";
    s.append(frames.begin() + static_cast<ptrdiff_t>(f * kI420Frame),
             frames.begin() + static_cast<ptrdiff_t>((f + 1) * kI420Frame));
  }
  return Bytes(s.begin(), s.end());
}

TEST_F(ConverterStreams, Y4mThroughStandardInputAndOutput) {
  const Bytes clip = Y4mClip("YUV4MPEG2 W16 H8 F25:1 Ip A1:1 C420jpeg");
  Write("in.y4m", clip);
  Convert({"-d", "8", "4", "in.y4m", "file.y4m", "file_ARGB.raw"});

  // "-" as the input reads Y4M; the outputs are the file input's.
  ConvertPipe({"-d", "8", "4", "-", "pipe.y4m", "pipe_ARGB.raw"}, clip);
  EXPECT_TRUE(Read("file.y4m") == Read("pipe.y4m"));
  EXPECT_TRUE(Read("file_ARGB.raw") == Read("pipe_ARGB.raw"));

  // "-" as an output writes Y4M to standard output (nothing else goes there, -v included).
  const Outcome out = ConvertPipe({"-v", "-d", "8", "4", "-", "-"}, clip);
  EXPECT_EQ(ReadText("file.y4m"), out.out);
  EXPECT_EQ("Size: 16x8 to 8x4\n    0\t-\n    1\t-\n    2\t-\n", out.err);

  // -of gives standard output a raw layout.
  const Outcome raw = ConvertPipe({"-of", "ARGB", "-d", "8", "4", "-", "-"}, clip);
  EXPECT_EQ(ReadText("file_ARGB.raw"), raw.out);

  // Standard input that is no Y4M is refused, quoted, with nothing written.
  Bytes text(40, 'z');
  text.push_back('\n');
  const Outcome bad = RunConverterOnPipe({"-", "never.y4m"}, dir_, text);
  EXPECT_EQ(1, bad.status);
  EXPECT_EQ("Bad Y4M header in - (not a YUV4MPEG2 header): " + std::string(40, 'z') + "\n",
            bad.err);
  EXPECT_FALSE(Exists("never.y4m"));
}

TEST_F(ConverterStreams, RawLayoutsByOption) {
  const Bytes nv12 = RandomBytes(2 * kI420Frame, 5);
  Write("in.16x8_NV12.yuv", nv12);
  Convert({"in.16x8_NV12.yuv", "marked_ARGB.raw", "marked_I420.yuv"});

  // Raw standard input: the size from -s, the layout from -if.
  ConvertPipe({"-s", "16", "8", "-if", "NV12", "-", "piped_ARGB.raw"}, nv12);
  EXPECT_TRUE(Read("marked_ARGB.raw") == Read("piped_ARGB.raw"));

  // Names without a marker take -if and -of; names with one keep theirs.
  Write("in.16x8.bin", nv12);
  Convert({"-if", "NV12", "-of", "ARGB", "in.16x8.bin", "plain.bin", "other_I420.yuv"});
  EXPECT_TRUE(Read("marked_ARGB.raw") == Read("plain.bin"));
  EXPECT_TRUE(Read("marked_I420.yuv") == Read("other_I420.yuv"));
  Convert({"-if", "I420", "-of", "I420", "in.16x8_NV12.yuv", "nv12.bin"});
  EXPECT_TRUE(Read("marked_I420.yuv") == Read("nv12.bin")) << "the marker wins over -if";

  // Raw standard output.
  const Outcome out = ConvertPipe({"-s", "16", "8", "-if", "NV12", "-of", "I420", "-", "-"}, nv12);
  EXPECT_EQ(ReadText("marked_I420.yuv"), out.out);
}

TEST_F(ConverterStreams, PlanPrintsEachChainAndConvertsNothing) {
  Write("in.16x8_NV12.yuv", RandomBytes(kI420Frame, 3));
  const Outcome r = Convert({"-plan", "in.16x8_NV12.yuv", "a.8x4_ARGB.raw", "b_NV12.yuv"});
  EXPECT_EQ("", r.err);
  // One block an output: its name, then the frame layer's description of its plan indented.
  auto chain = [](int src_w, int src_h, tarvex::FrameLayout to, int w, int h) {
    tarvex::Frame src = {}, dst = {};
    src.layout = tarvex::kFrameNV12;
    src.width = src_w;
    src.height = src_h;
    dst.layout = to;
    dst.width = w;
    dst.height = h;
    tarvex::FrameOptions options;
    tarvex::FrameOptionsInit(&options);
    options.filter = tarvex::kScaleFilterLinear;  // the converter's default
    int error = 0;
    tarvex::FramePlan* plan = tarvex::FramePlanCreate(&src, &dst, &options, &error);
    EXPECT_NE(nullptr, plan) << error;
    std::string text, lines = plan ? tarvex::FramePlanDescribe(plan) : "";
    tarvex::FramePlanDestroy(plan);
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    for (size_t at = 0, end; at < lines.size(); at = end + 1) {
      end = lines.find('\n', at);
      text += "  " + lines.substr(at, end - at) + "\n";
    }
    return text;
  };
  EXPECT_EQ("a.8x4_ARGB.raw\n" + chain(16, 8, tarvex::kFrameARGB, 8, 4) + "b_NV12.yuv\n" +
                chain(16, 8, tarvex::kFrameNV12, 8, 4),
            r.out);
  EXPECT_NE(std::string::npos, r.out.find("  NV12 16x8 -> ")) << r.out;
  EXPECT_FALSE(Exists("a.8x4_ARGB.raw"));
  EXPECT_FALSE(Exists("b_NV12.yuv"));
  // A run that would be refused is refused by -plan too.
  const Outcome no = RunConverter({"-plan", "in.16x8_NV12.yuv", "x.y4m", "y.bin"}, dir_);
  EXPECT_EQ(1, no.status);
  EXPECT_EQ("Output format unknown y.bin\n", no.err);
  EXPECT_EQ("", no.out);
}

bool HaveFfmpeg() { return system("ffmpeg -version > /dev/null 2>&1") == 0; }

// The pipes a user builds: FFmpeg's Y4M into the converter, the converter's into FFmpeg.
TEST_F(ConverterStreams, SitsInAnFfmpegPipe) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed: pipes not checked with it";
  if (getenv("TARVEX_TEST_EMULATED")) GTEST_SKIP() << "the shell pipe runs the program natively";
  const std::string cd = "cd '" + dir_ + "' && ";
  const std::string convert = std::string("'") + TARVEX_CONVERT_PATH + "'";
  ASSERT_EQ(0, system((cd + "ffmpeg -v error -f lavfi -i testsrc=size=64x36:rate=25 -frames:v 3 "
                            "-pix_fmt yuv420p -f yuv4mpegpipe - | " + convert +
                       " - piped.32x18.y4m").c_str()));
  ASSERT_EQ(0, system((cd + "ffmpeg -v error -f lavfi -i testsrc=size=64x36:rate=25 -frames:v 3 "
                            "-pix_fmt yuv420p -f yuv4mpegpipe clip.y4m").c_str()));
  Convert({"clip.y4m", "file.32x18.y4m"});
  EXPECT_TRUE(Read("file.32x18.y4m") == Read("piped.32x18.y4m"));
  // FFmpeg decodes the converter's standard output as the frames the file holds.
  ASSERT_EQ(0, system((cd + convert + " clip.y4m - | ffmpeg -v error -y -i - -f rawvideo "
                                      "-pix_fmt yuv420p decoded.yuv").c_str()));
  Convert({"clip.y4m", "raw_I420.yuv"});
  EXPECT_TRUE(Read("raw_I420.yuv") == Read("decoded.yuv"));
  EXPECT_EQ(3u * (64 * 36 * 3 / 2), Read("decoded.yuv").size());
}

}  // namespace
}  // namespace tarvex_test
