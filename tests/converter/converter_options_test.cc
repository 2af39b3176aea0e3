// The converter's command line: the program is run as a process for its messages, help and
// exit status, and the parser is called in-process for the options it returns.
#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/process.h"
#include "options.h"

namespace tarvex_test {
namespace {

const char kProgram[] = "tarvex-convert";

// The usage text, as it must appear for the program name "tarvex-convert".
const char kHelp[] =
    "tarvex-convert [-options] src_argb.raw dst_yuv.raw\n"
    " -s <width> <height> .... specify source resolution.  Optional if name contains\n"
    "                          resolution (ie. name.1920x800_24Hz_P420.yuv)\n"
    "                          Negative value mirrors.\n"
    " -d <width> <height> .... specify destination resolution.\n"
    " -f <filter> ............ 0 = point, 1 = bilinear (default).\n"
    " -skip <src_argb> ....... Number of frame to skip of src_argb\n"
    " -frames <num> .......... Number of frames to convert\n"
    " -attenuate ............. Attenuate the ARGB image\n"
    " -unattenuate ........... Unattenuate the ARGB image\n"
    " -v ..................... verbose\n"
    " -h ..................... this help\n";

std::string Join(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += " '" + a + "'";
  return line;
}

// ---- The program as a process ----

struct ProcessCase {
  std::vector<std::string> args;
  int status;
  bool help;        // standard output holds the help (else it is empty)
  std::string err;  // standard error, exactly
};

const std::string kBig = "99999999999";

const ProcessCase kProcessCases[] = {
    // A usable line reaches the frame loop, which cannot open the (missing) input.
    {{"-s", "640", "360", "in_ARGB.raw", "out.320x180_P420.yuv"}, 1, false, "Cannot open in_ARGB.raw\n"},
    {{"in.1280x720_ARGB.raw", "out_P420.yuv"}, 1, false, "Cannot open in.1280x720_ARGB.raw\n"},

    // Help.
    {{}, 0, true, ""},
    {{"-h"}, 0, true, ""},
    {{"-help"}, 0, true, ""},
    {{"in_ARGB.raw", "out_P420.yuv", "-h"}, 0, true, ""},
    {{"-skip", "-1", "-h"}, 0, true, ""},                    // before any check
    {{"-s", kBig, "360", "-h", "in", "out"}, 0, true, ""},   // a later -h wins over a refusal
    {{"-x", "-h"}, 0, true, "Unknown option. -x\n"},
    {{"-help", "-x"}, 0, true, ""},                          // ends the scan at once

    // The messages that end with the help: the run converts nothing, so the status is 1.
    {{"in_ARGB.raw"}, 1, true, "Missing filenames\n"},
    {{"-v", "-s", "640", "360"}, 1, true, "Missing filenames\n"},
    {{"-skip", "-1", "in"}, 1, true, "Missing filenames\n"},  // names are checked first
    {{"in_ARGB.raw", "out_P420.yuv"}, 1, true, "Missing dimensions.\n"},
    {{"-s", "640", "0", "in_ARGB.raw", "out_P420.yuv"}, 1, true, "Missing dimensions.\n"},
    {{"clip_640X360_ARGB.raw", "out_P420.yuv"}, 1, true, "Missing dimensions.\n"},
    {{"-skip", "-1", "in.64x32_ARGB.raw", "out_P420.yuv"}, 1, true, "Skipped frames incorrect\n"},
    {{"-skip", "-1", "-frames", "-2", "in", "out"}, 1, true, "Skipped frames incorrect\n"},
    {{"-frames", "-2", "in.64x32_ARGB.raw", "out_P420.yuv"}, 1, true,
     "Number of frames incorrect\n"},
    {{"-frames", "-2", "in_ARGB.raw", "out_P420.yuv"}, 1, true, "Number of frames incorrect\n"},

    // Unknown options and options short of values are reported and passed over.
    {{"-x", "in.64x32_ARGB.raw", "out_P420.yuv"}, 1, false, "Unknown option. -x\nCannot open in.64x32_ARGB.raw\n"},
    // The stray option becomes an output name, whose layout is unknown.
    {{"in.64x32_ARGB.raw", "out_P420.yuv", "-s", "640"}, 1, false, "Unknown option. -s\nOutput format unknown -s\n"},
    {{"in.64x32_ARGB.raw", "out_P420.yuv", "-d", "320"}, 1, false, "Unknown option. -d\nOutput format unknown -d\n"},
    {{"in.64x32_ARGB.raw", "out_P420.yuv", "-f"}, 1, false, "Unknown option. -f\nCannot open in.64x32_ARGB.raw\n"},
    {{"in.64x32_ARGB.raw", "out_P420.yuv", "-skip"}, 1, false, "Unknown option. -skip\nCannot open in.64x32_ARGB.raw\n"},
    {{"-y", "-frames", "in.64x32_ARGB.raw"}, 1, false,
     "Unknown option. -y\nOption -frames needs a whole number: in.64x32_ARGB.raw\n"},
    {{"-s", "640"}, 1, true, "Unknown option. -s\nMissing filenames\n"},

    // Refusals: one line on standard error, status 1, no help.
    {{"-d", "-640", "480", "-s", "640", "360", "in", "out"}, 1, false,
     "Destination size must be positive: -640x480\n"},
    {{"-d", "640", "-1", "-s", "640", "360", "in", "out"}, 1, false,
     "Destination size must be positive: 640x-1\n"},
    {{"-s", "640", "480", "in_ARGB.raw", "out_640x-480_ARGB.raw"}, 1, false,
     "Destination size must be positive: 640x-480\n"},
    {{"in_ARGB.raw", "out_640x-480_ARGB.raw"}, 1, false,
     "Destination size must be positive: 640x-480\n"},
    {{"-s", "640", "480", "in_ARGB.raw", "out_0x480_ARGB.raw"}, 1, false,
     "Destination size must be positive: 0x480\n"},
    {{"-s", kBig, "360", "in", "out"}, 1, false, "Value out of range: 99999999999\n"},
    {{"-s", "640", "-2147483649", "in", "out"}, 1, false, "Value out of range: -2147483649\n"},
    {{"-d", "4294967296", "360", "-s", "1", "1", "in", "out"}, 1, false,
     "Value out of range: 4294967296\n"},
    {{"-skip", "4294967296", "in", "out"}, 1, false, "Value out of range: 4294967296\n"},
    {{"-frames", "-" + kBig, "in", "out"}, 1, false, "Value out of range: -99999999999\n"},
    {{"-f", " +" + kBig + "abc", "in", "out"}, 1, false,
     "Option -f needs a whole number:  +99999999999abc\n"},
    // Values that are not whole base-10 numbers, refused naming the option (after the scan:
    // a later -h still wins).
    {{"-s", "abc", "720", "in", "out"}, 1, false, "Option -s needs a whole number: abc\n"},
    {{"-s", "640", "36.5", "in", "out"}, 1, false, "Option -s needs a whole number: 36.5\n"},
    {{"-s", " 640", "360", "in", "out"}, 1, false, "Option -s needs a whole number:  640\n"},
    {{"-d", "", "360", "in", "out"}, 1, false, "Option -d needs a whole number: \n"},
    {{"-f", "2x", "in", "out"}, 1, false, "Option -f needs a whole number: 2x\n"},
    {{"-j", "x", "in", "out"}, 1, false, "Option -j needs a whole number: x\n"},
    {{"-frames", "abc", "in", "out"}, 1, false, "Option -frames needs a whole number: abc\n"},
    {{"-skip", "+", "in", "out"}, 1, false, "Option -skip needs a whole number: +\n"},
    {{"-skip", "1e3", "-skip", "2", "in", "out"}, 1, false,
     "Option -skip needs a whole number: 1e3\n"},
    {{"-f", "x", "-h"}, 0, true, ""},
    // A value that looks like a file name is still the option's value, and refused as one: a
    // word that names no filter, with the names.
    {{"-f", "in", "-skip", "out", "in.8x8_ARGB.raw", "out_P420.yuv"}, 1, false,
     "Unknown filter in (0 to 3, point, linear, bilinear, box, bicubic, catmull-rom, mitchell, "
     "lanczos, lanczos2, lanczos3, lanczos4, spline16, spline36, area)\n"},
    {{"-f", kBig, "-f", "1", "in"}, 1, false, "Value out of range: 99999999999\n"},  // before names
    {{"in_99999999999x360_ARGB.raw", "out_P420.yuv"}, 1, false,
     "Size out of range in file name: in_99999999999x360_ARGB.raw\n"},
    {{"in_ARGB.raw", "out_640x2147483648_P420.yuv"}, 1, false,
     "Size out of range in file name: out_640x2147483648_P420.yuv\n"},
    {{"-s", "640", "360", "in_ARGB.raw", "out_640x2147483648_P420.yuv"}, 1, false,
     "Size out of range in file name: out_640x2147483648_P420.yuv\n"},
    {{"in_0x360_ARGB.raw", "out_P420.yuv"}, 1, false, "Source size must not be zero: 0x360\n"},
    {{"-s", "-2147483648", "360", "-d", "64", "64", "in", "out"}, 1, false,
     "Source size out of range: -2147483648x360\n"},

    // Values at the edge of the range, and sizes in names that are not used, are accepted.
    {{"-s", "2147483647", "-2147483647", "in_ARGB.raw", "out_ARGB.raw"}, 1, false,
     "Frame size 2147483647x-2147483647 to 2147483647x2147483647 is too large\n"},
    {{"-s", "640", "360", "in_99999999999x1_ARGB.raw", "out_P420.yuv"}, 1, false,
     "Cannot open in_99999999999x1_ARGB.raw\n"},
    // Each output takes the size its name holds, so this one must fit.
    {{"-d", "64", "64", "in_32x32_ARGB.raw", "out_1x99999999999_P420.yuv"}, 1, false,
     "Size out of range in file name: out_1x99999999999_P420.yuv\n"},
    {{"in_99999999999Hz_640x360_ARGB.raw", "out_P420.yuv"}, 1, false,
     "Cannot open in_99999999999Hz_640x360_ARGB.raw\n"},
};

class ConverterProcess : public testing::TestWithParam<ProcessCase> {};

TEST_P(ConverterProcess, MessagesHelpAndStatus) {
  const ProcessCase& c = GetParam();
  const Outcome r = RunConverter(c.args);
  SCOPED_TRACE("tarvex-convert" + Join(c.args));
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(r.out, c.help ? std::string(kHelp) : std::string());
}

INSTANTIATE_TEST_SUITE_P(Table, ConverterProcess, testing::ValuesIn(kProcessCases));

// ---- The parser in-process ----

// Parses "tarvex-convert <args>"; the strings outlive the call so the stored indices can be
// looked up.
class ParsedLine {
 public:
  explicit ParsedLine(std::vector<std::string> args) : args_(std::move(args)) {
    argv_.push_back(kProgram);
    for (const std::string& a : args_) argv_.push_back(a.c_str());
    options = ParseOptions(static_cast<int>(argv_.size()), argv_.data());
  }
  std::string Arg(int index) const { return argv_.at(static_cast<size_t>(index)); }

  Options options;

 private:
  std::vector<std::string> args_;
  std::vector<const char*> argv_;
};

struct SizeCase {
  std::vector<std::string> args;
  int image_width, image_height, dst_width, dst_height;
};

const SizeCase kSizeCases[] = {
    {{"-s", "640", "360", "in_ARGB.raw", "out.320x180_P420.yuv"}, 640, 360, 320, 180},
    {{"in.1280x720_ARGB.raw", "out_P420.yuv"}, 1280, 720, 1280, 720},
    {{"in_ARGB.raw", "out.320x240_ARGB.raw"}, 320, 240, 320, 240},
    {{"in.1280x720_ARGB.raw", "out.320x240_ARGB.raw"}, 1280, 720, 320, 240},
    {{"-s", "-640", "360", "in_ARGB.raw", "out_P420.yuv"}, -640, 360, 640, 360},
    {{"-s", "640", "-360", "in_ARGB.raw", "out_P420.yuv"}, 640, -360, 640, 360},
    {{"in_640x-360_ARGB.raw", "out_P420.yuv"}, 640, -360, 640, 360},
    {{"-s", "640", "360", "-d", "320", "0", "in_ARGB.raw", "out_P420.yuv"}, 640, 360, 640, 360},
    {{"-s", "640", "360", "-d", "0", "180", "in_ARGB.raw", "out.160x90_P420.yuv"},
     640, 360, 160, 90},
    {{"-s", "640", "360", "-d", "320", "180", "in.64x32_ARGB.raw", "out.160x90_P420.yuv"},
     640, 360, 320, 180},
    // One zero value drops both "-s" values; the input name comes before the output name.
    {{"-s", "640", "0", "in.1280x720_ARGB.raw", "out.320x240_P420.yuv"}, 1280, 720, 320, 240},
    {{"-s", "0", "360", "in_ARGB.raw", "out.320x240_P420.yuv"}, 320, 240, 320, 240},
    {{"-s", "640", "360", "-s", "64", "32", "in", "out"}, 64, 32, 64, 32},
    {{"-d", "100", "50", "-s", "640", "360", "in", "out"}, 640, 360, 100, 50},
    // Whole numbers with a sign or leading zeros.
    {{"-s", "+640", "+360", "in", "out"}, 640, 360, 640, 360},
    {{"-s", "-64", "0032", "in", "out"}, -64, 32, 64, 32},
    {{"-s", "2147483647", "-2147483647", "in", "out"}, INT_MAX, -INT_MAX, INT_MAX, INT_MAX},
};

TEST(ConverterParse, CompletesSizes) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(Join(c.args));
    ParsedLine line(c.args);
    EXPECT_EQ(line.options.image_width, c.image_width);
    EXPECT_EQ(line.options.image_height, c.image_height);
    EXPECT_EQ(line.options.dst_width, c.dst_width);
    EXPECT_EQ(line.options.dst_height, c.dst_height);
  }
}

TEST(ConverterParse, SizeOnlyFromFirstOutputName) {
  // Ends the process, so it runs in a child.
  const Outcome r = RunInChild([] {
    ParsedLine line({"in_ARGB.raw", "out_P420.yuv", "out.320x240_P420.yuv"});
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Missing dimensions.\n");
  EXPECT_EQ(r.out, kHelp);
}

TEST(ConverterParse, FileNamesWhereverTheyStand) {
  {
    ParsedLine line({"-s", "64", "32", "in", "out1", "out2", "out3"});
    EXPECT_EQ(line.Arg(line.options.fileindex_org), "in");
    EXPECT_EQ(line.options.fileindex_org, 4);
    EXPECT_EQ(line.options.fileindex_rec, 5);
    EXPECT_EQ(line.options.num_rec, 3);
  }
  {
    // Outputs are counted wherever they stand, but taken as consecutive entries.
    ParsedLine line({"-s", "64", "32", "in", "out1", "-v", "out2"});
    EXPECT_EQ(line.options.fileindex_rec, 5);
    EXPECT_EQ(line.options.num_rec, 2);
    EXPECT_EQ(line.Arg(line.options.fileindex_rec + 1), "-v");
    EXPECT_TRUE(line.options.verbose);
  }
  {
    // "-s" short of values: reported, and its value becomes a file name.
    ParsedLine line({"in.64x32_ARGB.raw", "out_P420.yuv", "-s", "640"});
    EXPECT_EQ(line.options.num_rec, 2);
    EXPECT_EQ(line.Arg(line.options.fileindex_rec + 1), "-s");
    EXPECT_EQ(line.options.image_width, 64);
    EXPECT_EQ(line.options.image_height, 32);
  }
}

TEST(ConverterParse, CountsFilterAndFlags) {
  {
    ParsedLine line({"-s", "64", "32", "in", "out"});
    EXPECT_EQ(line.options.filter, 1);
    EXPECT_EQ(line.options.num_skip_org, 0);
    EXPECT_EQ(line.options.num_frames, 0);
    EXPECT_FALSE(line.options.attenuate);
    EXPECT_FALSE(line.options.unattenuate);
    EXPECT_FALSE(line.options.verbose);
  }
  {
    ParsedLine line({"-f", "0", "-skip", "2", "-frames", "3", "-attenuate", "-unattenuate", "-v",
                     "-f", "2", "-s", "64", "32", "in", "out", "-x"});
    EXPECT_EQ(line.options.filter, 2);  // the later value wins
    EXPECT_EQ(line.options.num_skip_org, 2);
    EXPECT_EQ(line.options.num_frames, 3);
    EXPECT_TRUE(line.options.attenuate);
    EXPECT_TRUE(line.options.unattenuate);
    EXPECT_TRUE(line.options.verbose);
  }
  {
    // No range test on the filter here: the plan makes it.
    ParsedLine line({"-f", "-7", "-frames", "+0", "-skip", "-0", "-s", "64", "32", "in", "out"});
    EXPECT_EQ(line.options.filter, -7);
    EXPECT_EQ(line.options.num_frames, 0);
    EXPECT_EQ(line.options.num_skip_org, 0);
  }
}

TEST(ConverterParse, HelpInProcess) {
  // An empty argument vector (argc 0) still prints the help, under the program's own name.
  const Outcome empty = RunInChild([] {
    const char* argv[] = {nullptr};
    ParseOptions(0, argv);
  });
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.err, "");
  EXPECT_EQ(empty.out, kHelp);

  const Outcome named = RunInChild([] { PrintHelp("./bin/conv"); });
  EXPECT_EQ(named.status, 0);
  EXPECT_EQ(named.out, "./bin/conv" + std::string(kHelp).substr(sizeof(kProgram) - 1));
}

// ---- Sizes in file names ----

struct NameCase {
  const char* name;
  bool found;
  int width, height;
};

const NameCase kNameCases[] = {
    {"name.1920x800_24Hz_P420.yuv", true, 1920, 800},
    {"clip_24Hz_640x360.raw", true, 640, 360},
    {"clip_640X360.raw", false, 0, 0},
    {"clip_640x-360.raw", true, 640, -360},
    {"clip_640x+360.raw", true, 640, 360},
    {"clip_640x \t360.raw", true, 640, 360},
    {"clip_640x- 360.raw", false, 0, 0},
    {"clip_640x.raw", false, 0, 0},
    {"clip_640 x360.raw", false, 0, 0},
    {"clip_640x360x480.raw", true, 640, 360},
    {"clip_0640x00360.raw", true, 640, 360},
    {"clip_00000000000000000000640x360.raw", true, 640, 360},
    {"clip_1x2", true, 1, 2},
    {"clip__64x32", true, 64, 32},
    {"clip_-64x32", false, 0, 0},  // a sign after the separator is no digit
    {"640x360.raw", false, 0, 0},  // no separator before the digits
    {"clip-640x360.raw", false, 0, 0},
    {"dir_320x240/clip.raw", true, 320, 240},  // directories are part of the name
    {"clip_12_640x360", true, 640, 360},
    {"clip_640x360_320x240", true, 640, 360},
    {"", false, 0, 0},
    {"_", false, 0, 0},
    {"clip_2147483647x-2147483648.raw", true, INT_MAX, INT_MIN},
    {"clip_99999999999Hz_640x360.raw", true, 640, 360},  // only the first integer: passed over
    {"clip_99999999999x360.raw", false, 0, 0},           // the match does not fit
    {"clip_640x2147483648.raw", false, 0, 0},
    {"clip_640x-2147483649_1x1.raw", false, 0, 0},
};

TEST(ConverterFileName, ExtractsResolution) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.name);
    int width = -12345, height = -12345;
    const bool found = ExtractResolutionFromFilename(c.name, &width, &height);
    EXPECT_EQ(found, c.found);
    if (found && c.found) {
      EXPECT_EQ(width, c.width);
      EXPECT_EQ(height, c.height);
    }
  }
}

}  // namespace
}  // namespace tarvex_test
