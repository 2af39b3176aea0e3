// The converter end to end, as a process on small files: frame sizes, skipping, counting,
// truncated input, several outputs, markers, messages and exit status, and the bytes where the
// conversion fixes them.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "harness/process.h"
#include "harness/scratch_dir.h"
#include "tarvex.h"

namespace tarvex_test {
namespace {

// Feeds generated frames through the converter program and checks exit status, messages and output
// bytes. A typical test builds input with NumberedFrames, writes it to the scratch directory,
// calls Run and reads the result back. Expected bytes come from slices of the input, from
// arithmetic written out here (ExpectedI420), or from calling the library directly on the same
// input. File names are part of the test data: the program takes size and layout from names like
// in.64x36_ARGB.raw, so renaming a file changes what is tested. Refusal tests compare Snapshot
// maps taken before and after the run.
class ConverterPipeline : public ScratchDirTest {
 protected:
  // Passes the fixture's directory along, so tests give the program the same bare file names that
  // they give to Write, Read and Exists.
  Outcome Run(const std::vector<std::string>& args) const { return RunConverter(args, dir_); }
};

// Frames whose every byte tells the frame it came from, so skipping and counting show.
Bytes NumberedFrames(size_t frame_bytes, int frames) {
  // Frame f is drawn with seed 100 + f, so a frame that is lost, repeated or out of order shows up
  // as a byte mismatch. Zero frames gives an empty buffer.
  Bytes b;
  for (int f = 0; f < frames; ++f) {
    Bytes frame = RandomBytes(frame_bytes, 100 + f);
    b.insert(b.end(), frame.begin(), frame.end());
  }
  return b;
}

// One luma byte per pixel plus two chroma planes whose sides are halved and rounded up. For 33x17
// that is 561 + 2 * 17 * 9 = 867 bytes, and for 1x1 it is 1 + 2 = 3. The casts come before the
// products, so these are computed in size_t.
size_t I420Bytes(int w, int h) {
  return static_cast<size_t>(w) * h + 2 * static_cast<size_t>((w + 1) / 2) * ((h + 1) / 2);
}

// I420 of an ARGB frame from the luma and chroma arithmetic, written out independently.
Bytes ExpectedI420(const Bytes& argb, int w, int h) {
  // Rounding up gives an odd last column or row a chroma sample of its own.
  const int cw = (w + 1) / 2, ch = (h + 1) / 2;
  Bytes out(I420Bytes(w, h));
  // Reads one channel of one pixel as an int. ARGB is stored here as bytes B, G, R, A, so c = 0 is
  // blue and c = 2 is red; swapping them would exchange the 25 and 66 weights below.
  auto px = [&](int x, int y, int c) { return static_cast<int>(argb[(y * w + x) * 4 + c]); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // 4224 is 16 * 256 + 128: the luma offset of 16 plus half a unit for rounding. Black gives
      // 4224 >> 8 = 16, and white gives (220 * 255 + 4224) >> 8 = 235.
      out[y * w + x] = static_cast<uint8_t>(
          (66 * px(x, y, 2) + 129 * px(x, y, 1) + 25 * px(x, y, 0) + 4224) >> 8);
    }
  }
  // Each chroma sample covers a 2x2 block of pixels. The blocks are averaged first and converted
  // afterwards.
  for (int j = 0; j < ch; ++j) {
    // On an odd height the last block has one row, so y1 falls back to y0 and the row is averaged
    // with itself, which leaves it unchanged. With h = 17 and j = 8, both are row 16.
    const int y0 = 2 * j, y1 = 2 * j + 1 < h ? 2 * j + 1 : 2 * j;
    for (int i = 0; i < cw; ++i) {
      int c[3];
      for (int k = 0; k < 3; ++k) {
        // The average is taken down the column first, then across, rounding up at both steps. This
        // order is part of the expected result: a left column of 0 and 1 gives 1, a right column
        // of 0 and 0 gives 0, and together they give 1, whereas rounding the mean of all four at
        // once would give 0.
        const int a = (px(2 * i, y0, k) + px(2 * i, y1, k) + 1) >> 1;
        if (2 * i + 1 < w) {
          const int b = (px(2 * i + 1, y0, k) + px(2 * i + 1, y1, k) + 1) >> 1;
          c[k] = (a + b + 1) >> 1;
        } else {
          // In an odd last column there is no right neighbour, so the column average stands alone.
          c[k] = a;
        }
      }
      // U goes right after the w * h luma bytes. The weights 112, -74 and -38 add up to 0, so any
      // grey gives exactly 32768 >> 8 = 128. The sum stays between 4208 and 61328, so the result
      // lies in 16 to 239 and fits a byte.
      out[w * h + j * cw + i] =
          static_cast<uint8_t>((112 * c[0] - 74 * c[1] - 38 * c[2] + 32768) >> 8);
      // V follows the cw * ch bytes of U, with red now carrying the weight of 112. These weights
      // add up to 0 as well.
      out[w * h + cw * ch + j * cw + i] =
          static_cast<uint8_t>((112 * c[2] - 94 * c[1] - 18 * c[0] + 32768) >> 8);
    }
  }
  // The planes are packed without padding, in the order Y, U, V, so the result can be compared
  // directly with one frame of a file.
  return out;
}

// Copies n bytes starting at from. The range is not checked: from + n must not exceed b.size(), so
// callers assert the size of a file they read before slicing it.
Bytes Slice(const Bytes& b, size_t from, size_t n) {
  return Bytes(b.begin() + static_cast<ptrdiff_t>(from),
               b.begin() + static_cast<ptrdiff_t>(from + n));
}

// The three sizes cover even sides, odd sides and a single pixel. In the 1x1 case the one pixel is
// both the odd last column and the odd last row.
TEST_F(ConverterPipeline, SameSizeArgbToI420IsTheConversionArithmetic) {
  for (auto [w, h] : {std::pair<int, int>{64, 36}, {33, 17}, {1, 1}}) {
    const size_t frame = static_cast<size_t>(w) * h * 4;
    const Bytes input = NumberedFrames(frame, 2);
    // The same two file names are reused for every size, so each run has to replace the output of
    // the previous one.
    Write("in_ARGB.raw", input);
    const std::string out = "out_P420.yuv";
    // Neither name holds a size, so -s has to supply it.
    const Outcome r = Run({"-s", std::to_string(w), std::to_string(h), "in_ARGB.raw", out});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.out);
    EXPECT_EQ("", r.err);
    const Bytes got = Read(out);
    // This has to be an ASSERT, because the slices below would read past the end of a short file.
    // It also shows that the output is truncated on reuse: 64x36 leaves 6912 bytes, and 33x17 must
    // then leave 1734.
    ASSERT_EQ(2 * I420Bytes(w, h), got.size()) << w << "x" << h;
    for (int f = 0; f < 2; ++f) {
      EXPECT_EQ(ExpectedI420(Slice(input, f * frame, frame), w, h),
                Slice(got, f * I420Bytes(w, h), I420Bytes(w, h)))
          << w << "x" << h << " frame " << f;
    }
  }
}

TEST_F(ConverterPipeline, SameSizeCopiesAndPointHalving) {
  const int w = 70, h = 38;
  // 70x38 halves exactly to 35x19, so each destination pixel has an exact source position, while
  // the odd halves avoid a convenient multiple of a block size.
  const Bytes input = NumberedFrames(static_cast<size_t>(w) * h * 4, 1);
  Write("in.70x38_ARGB.raw", input);
  ASSERT_EQ(0, Run({"in.70x38_ARGB.raw", "same_ARGB.raw"}).status);
  EXPECT_EQ(input, Read("same_ARGB.raw"));

  // 2:1 point sampling picks pixel (2i + 1, 2j + 1).
  ASSERT_EQ(0, Run({"-f", "0", "in.70x38_ARGB.raw", "half.35x19_ARGB.raw"}).status);
  const Bytes half = Read("half.35x19_ARGB.raw");
  ASSERT_EQ(35u * 19 * 4, half.size());
  for (int j = 0; j < 19; ++j) {
    for (int i = 0; i < 35; ++i) {
      for (int c = 0; c < 4; ++c) {
        // Destination (0, 0) comes from source (1, 1), and the last one, (34, 18), from (69, 37),
        // the source's bottom right corner. All four channels must come from that one pixel, with
        // no blending.
        ASSERT_EQ(input[((2 * j + 1) * w + 2 * i + 1) * 4 + c], half[(j * 35 + i) * 4 + c])
            << i << "," << j;
      }
    }
  }

  // I420 to I420 at the same size is a copy too.
  const Bytes yuv = NumberedFrames(I420Bytes(w, h), 2);
  // An I420 frame of this size is 2660 + 2 * 35 * 19 = 3990 bytes. Two frames also check that the
  // second one starts at the right offset.
  Write("in.70x38_P420.yuv", yuv);
  ASSERT_EQ(0, Run({"in.70x38_P420.yuv", "copy_P420.yuv"}).status);
  EXPECT_EQ(yuv, Read("copy_P420.yuv"));
}

TEST_F(ConverterPipeline, AttenuateMatchesThePremultiplyArithmetic) {
  const int w = 20, h = 10;
  const Bytes input = NumberedFrames(static_cast<size_t>(w) * h * 4, 1);
  Write("in.20x10_ARGB.raw", input);
  ASSERT_EQ(0, Run({"-attenuate", "in.20x10_ARGB.raw", "out_ARGB.raw"}).status);
  const Bytes got = Read("out_ARGB.raw");
  ASSERT_EQ(input.size(), got.size());
  for (size_t p = 0; p < input.size(); p += 4) {
    const uint32_t a = input[p + 3];
    for (int c = 0; c < 3; ++c) {
      // Multiplying by 257 widens a byte to 16 bits (255 becomes 65535), and the shift keeps the
      // top byte of the 32-bit product. Colour 200 with alpha 128 gives 51400 * 32896 >> 24 = 100,
      // and 255 with 255 gives 255. The unsigned operands matter: 65535 * 65535 fits 32 unsigned
      // bits but overflows an int.
      EXPECT_EQ((input[p + c] * 257u) * (a * 257u) >> 24, got[p + c]) << p;
    }
    // Alpha itself passes through unchanged.
    EXPECT_EQ(a, got[p + 3]);
  }
  // Every RGB input is premultiplied, whatever its layout: ABGR's red and blue trade places.
  Bytes abgr = input;
  // Exchanging bytes 0 and 2 gives the same picture in ABGR order, so converting it to ARGB must
  // give exactly the bytes already in got.
  for (size_t p = 0; p < abgr.size(); p += 4) std::swap(abgr[p], abgr[p + 2]);
  Write("in.20x10_ABGR.raw", abgr);
  ASSERT_EQ(0, Run({"-attenuate", "in.20x10_ABGR.raw", "abgr_ARGB.raw"}).status);
  EXPECT_EQ(got, Read("abgr_ARGB.raw"));
  // ABGR to ABGR has no ARGB image of its own to premultiply: it goes through one.
  ASSERT_EQ(0, Run({"-attenuate", "in.20x10_ABGR.raw", "same_ABGR.raw"}).status);
  Bytes same = Read("same_ABGR.raw");
  ASSERT_EQ(got.size(), same.size());
  // Swaps the output back to ARGB order, so that it can be compared with the same reference.
  for (size_t p = 0; p < same.size(); p += 4) std::swap(same[p], same[p + 2]);
  EXPECT_EQ(got, same);
  // Both options: premultiplied, then undone, as the library's two calls give it.
  Bytes both = input;
  // Both calls work in place. The reference is computed instead of reusing the input, because
  // premultiplying rounds and undoing it does not restore every colour.
  tarvex::ARGBAttenuate(both.data(), w * 4, both.data(), w * 4, w, h);
  tarvex::ARGBUnattenuate(both.data(), w * 4, both.data(), w * 4, w, h);
  // The options are given in the opposite order to the library calls above, which shows that their
  // order on the command line does not decide the order of the work.
  ASSERT_EQ(0, Run({"-unattenuate", "-attenuate", "in.20x10_ABGR.raw", "both_ARGB.raw"}).status);
  EXPECT_EQ(both, Read("both_ARGB.raw"));
  // A YUV input has no alpha to apply: refused, not passed through as if premultiplied.
  Write("in.20x10_P420.yuv", NumberedFrames(I420Bytes(w, h), 1));
  // With both options given, the message names -attenuate.
  Outcome r = Run({"-attenuate", "-unattenuate", "in.20x10_P420.yuv", "o_P420.yuv"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("-attenuate needs an RGB input: in.20x10_P420.yuv is I420\n", r.err);
  EXPECT_FALSE(Exists("o_P420.yuv"));
  // A 20x10 I420 frame takes 200 + 2 * 50 = 300 bytes. The header has no chroma parameter, and the
  // message below shows that it is then taken as I420.
  const std::string y4m = "YUV4MPEG2 W20 H10\nFRAME\n" + std::string(I420Bytes(w, h), 'x');
  Write("in.y4m", Bytes(y4m.begin(), y4m.end()));
  r = Run({"-unattenuate", "in.y4m", "o_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("-unattenuate needs an RGB input: in.y4m is I420\n", r.err);
}

TEST_F(ConverterPipeline, FrameSizesSkipCountAndTruncation) {
  const int w = 64, h = 36;
  const size_t frame = static_cast<size_t>(w) * h * 4;
  // A frame is 64 * 36 * 4 = 9216 bytes, so the partial sixth one adds 4608.
  Bytes input = NumberedFrames(frame, 5);
  input.resize(input.size() + frame / 2);  // a partial sixth frame
  Write("in_ARGB.raw", input);
  const std::vector<std::string> size = {"-s", "64", "36"};
  // Runs with the common -s plus the extra options and returns the output's bytes. The status
  // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  auto run = [&](std::vector<std::string> extra, const std::string& out) {
    std::vector<std::string> args = size;
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("in_ARGB.raw");
    args.push_back(out);
    const Outcome r = Run(args);
    EXPECT_EQ(0, r.status) << r.err;
    return Read(out);
  };
  EXPECT_EQ(Slice(input, 0, 5 * frame), run({}, "all_ARGB.raw")) << "partial frame dropped";
  // ... and said so.
  const Outcome told = Run({"-s", "64", "36", "in_ARGB.raw", "told_ARGB.raw"});
  // The message is checked in a separate run because the helper returns just the file's bytes.
  EXPECT_EQ("Dropped the last 4608 bytes of in_ARGB.raw: not a whole frame of 9216 bytes\n",
            told.err);
  EXPECT_EQ(Slice(input, 2 * frame, 3 * frame), run({"-skip", "2"}, "skip_ARGB.raw"));
  EXPECT_EQ(Slice(input, 0, 3 * frame), run({"-frames", "3"}, "three_ARGB.raw"));
  // A count of 0 means no limit, the same as leaving -frames out.
  EXPECT_EQ(Slice(input, 0, 5 * frame), run({"-frames", "0"}, "zero_ARGB.raw"));
  // Asking for more frames than remain is not an error: after skipping 4 of the 5 whole frames one
  // is left, and -frames 3 yields that one.
  EXPECT_EQ(Slice(input, 4 * frame, frame), run({"-skip", "4", "-frames", "3"}, "tail_ARGB.raw"));

  // Odd destination sizes: chroma planes of (w + 1) / 2 by (h + 1) / 2.
  EXPECT_EQ(5 * I420Bytes(41, 23), run({"-d", "41", "23"}, "odd_P420.yuv").size());
  // Checks the size helper itself against written-out numbers: 41 * 23 + 2 * 21 * 12 = 1447 bytes
  // a frame.
  EXPECT_EQ(5u * (41 * 23 + 2 * 21 * 12), I420Bytes(41, 23) * 5);
  // Destinations narrower and shorter than one 32-pixel tile, and several tiles with a rest.
  EXPECT_EQ(5u * 7 * 5 * 4, run({"-d", "7", "5"}, "tiny_ARGB.raw").size());
  // 100 is three tiles of 32 and a rest of 4, and 70 is two tiles and a rest of 6.
  EXPECT_EQ(5u * 100 * 70 * 4, run({"-d", "100", "70"}, "big_ARGB.raw").size());
}

TEST_F(ConverterPipeline, SkipsPastTwoGibibytes) {
  // A sparse input whose two real frames lie beyond 2^31 bytes.
  const size_t frame = 64 * 64 * 4;
  // A frame is 16384 bytes, so 2^31 bytes hold 131072 frames, and skip becomes 131082. The byte
  // offset is then 2147647488, which no longer fits a signed 32-bit integer.
  const int64_t skip = (int64_t{1} << 31) / static_cast<int64_t>(frame) + 10;
  const Bytes tail = NumberedFrames(frame, 2);
  {
    FILE* f = fopen(Path("big.64x64_ARGB.raw").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    // Seeking past the end and then writing leaves a hole that reads as zeros, so the file need
    // not take two gibibytes of disk where the file system supports holes. fseeko takes an off_t,
    // where fseek would take a long.
    ASSERT_EQ(0, fseeko(f, static_cast<off_t>(skip * static_cast<int64_t>(frame)), SEEK_SET));
    ASSERT_EQ(tail.size(), fwrite(tail.data(), 1, tail.size(), f));
    ASSERT_EQ(0, fclose(f));
  }
  const Outcome r = Run({"-skip", std::to_string(skip), "big.64x64_ARGB.raw", "o_ARGB.raw"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(tail, Read("o_ARGB.raw"));
  // The checks just above are EXPECTs, so this removal still runs when the conversion fails.
  remove(Path("big.64x64_ARGB.raw").c_str());
}

TEST_F(ConverterPipeline, TiledScalingEqualsOneWholeScale) {
  // Every 32 x 32 tile is the same part of the whole-image scale, whatever the filter, and the
  // I420 output is the conversion of the ARGB one.
  const int sw = 16, sh = 12;
  const Bytes input = NumberedFrames(sw * sh * 4, 1);
  Write("in.16x12_ARGB.raw", input);
  // 64x48 is an exact 4x enlargement made of whole tiles across; 45x37 has a fractional ratio and
  // leaves rests of 13 and 5 pixels beside and below the first tile.
  for (int dw : {64, 45}) {
    const int dh = dw == 64 ? 48 : 37;
    const std::string size = std::to_string(dw) + "x" + std::to_string(dh);
    for (int f = 0; f < 4; ++f) {
      // Both outputs are made in one run, so the I420 file can be checked against the ARGB file
      // from the same scale.
      const Outcome r = Run({"-f", std::to_string(f), "in.16x12_ARGB.raw", "big." + size + "_ARGB.raw",
                             "big." + size + "_P420.yuv"});
      ASSERT_EQ(0, r.status) << r.err;
      Bytes whole(static_cast<size_t>(dw) * dh * 4);
      // The reference scales the whole image in a single call. A tile that started from its own
      // origin, or filtered without its neighbours, would differ from it at the tile edges.
      ASSERT_EQ(0, tarvex::ARGBScale(input.data(), sw * 4, sw, sh, whole.data(), dw * 4, dw, dh,
                                     static_cast<tarvex::FilterMode>(f)));
      const Bytes argb = Read("big." + size + "_ARGB.raw");
      EXPECT_EQ(whole, argb) << size << " filter " << f;
      EXPECT_EQ(ExpectedI420(argb, dw, dh), Read("big." + size + "_P420.yuv")) << "filter " << f;
    }
  }
  // A 4x point enlargement repeats each source pixel in a 4 x 4 block.
  ASSERT_EQ(0, Run({"-f", "0", "in.16x12_ARGB.raw", "p.64x48_ARGB.raw"}).status);
  const Bytes point = Read("p.64x48_ARGB.raw");
  ASSERT_EQ(64u * 48 * 4, point.size());
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      for (int c = 0; c < 4; ++c) {
        // Integer division finds the source pixel: destination (5, 9) comes from source (1, 2).
        ASSERT_EQ(input[((y / 4) * 16 + x / 4) * 4 + c], point[(y * 64 + x) * 4 + c])
            << x << "," << y;
      }
    }
  }
}

// -f takes the resampler's filters by name: each output is the resampler's scale of the
// input (I420 ones from planar 4:2:0 scaled by I420Resample), and a word that names no filter
// is refused with the names before any output is touched.
TEST_F(ConverterPipeline, FilterNamesScaleWithTheResampler) {
  // The odd 25x17 destination needs 13x9 chroma planes, while the source's are 20x15, so the
  // chroma ratio is not quite the luma ratio.
  const int sw = 40, sh = 30, dw = 25, dh = 17;
  const Bytes input = NumberedFrames(sw * sh * 4, 1);
  Write("in.40x30_ARGB.raw", input);
  const Bytes i420 = ExpectedI420(input, sw, sh);
  Write("in.40x30_P420.yuv", i420);
  struct Name {
    const char* name;
    tarvex::ResampleFilter filter;
    int lobes;
  };
  // Several names share a filter: bicubic is catmull-rom, and lanczos without a number is
  // lanczos3. The names other than lanczos2 and lanczos4 are compared with a lobe count of 3.
  const Name names[] = {{"bicubic", tarvex::kResampleCatmullRom, 3},
                        {"catmull-rom", tarvex::kResampleCatmullRom, 3},
                        {"mitchell", tarvex::kResampleMitchell, 3},
                        {"lanczos", tarvex::kResampleLanczos, 3},
                        {"lanczos2", tarvex::kResampleLanczos, 2},
                        {"lanczos3", tarvex::kResampleLanczos, 3},
                        {"lanczos4", tarvex::kResampleLanczos, 4},
                        {"spline16", tarvex::kResampleSpline16, 3},
                        {"spline36", tarvex::kResampleSpline36, 3},
                        {"area", tarvex::kResampleArea, 3}};
  for (const Name& n : names) {
    SCOPED_TRACE(n.name);
    const Outcome r = Run({"-f", n.name, "in.40x30_ARGB.raw", "o.25x17_ARGB.raw"});
    ASSERT_EQ(0, r.status) << r.err;
    // The reference must use the same parameters as the program, or the byte comparison below
    // would fail for a reason other than the filter's name.
    const tarvex::ResampleParams params = {0.0, 0.5, n.lobes};
    Bytes want(static_cast<size_t>(dw) * dh * 4);
    ASSERT_EQ(0, tarvex::ARGBResample(input.data(), sw * 4, sw, sh, want.data(), dw * 4, dw, dh,
                                      n.filter, &params));
    EXPECT_EQ(want, Read("o.25x17_ARGB.raw"));

    ASSERT_EQ(0, Run({"-f", n.name, "in.40x30_P420.yuv", "o.25x17_P420.yuv"}).status);
    Bytes yuv(I420Bytes(dw, dh));
    const int scw = (sw + 1) / 2, sch = (sh + 1) / 2, dcw = (dw + 1) / 2, dch = (dh + 1) / 2;
    // Source U starts at byte 40 * 30 = 1200 and V follows 20 * 15 = 300 bytes later.
    const uint8_t* su = i420.data() + sw * sh;
    // Destination U starts at byte 25 * 17 = 425 and V 13 * 9 = 117 bytes after it, which makes
    // 659 bytes in all.
    uint8_t* du = yuv.data() + dw * dh;
    ASSERT_EQ(0, tarvex::I420Resample(i420.data(), sw, su, scw, su + scw * sch, scw, sw, sh,
                                      yuv.data(), dw, du, dcw, du + dcw * dch, dcw, dw, dh,
                                      n.filter, &params));
    EXPECT_EQ(yuv, Read("o.25x17_P420.yuv"));
  }
  // -plan names the resampler; the numbers keep their filters.
  Outcome r = Run({"-plan", "-f", "spline36", "in.40x30_P420.yuv", "p.25x17_P420.yuv"});
  EXPECT_NE(std::string::npos, r.out.find("(I420Resample)")) << r.out;
  // The same sizes with a number instead of a name must still go to the scaler.
  r = Run({"-plan", "-f", "3", "in.40x30_P420.yuv", "p.25x17_P420.yuv"});
  EXPECT_NE(std::string::npos, r.out.find("(I420Scale)")) << r.out;

  // The three bytes are not a valid frame; they are a marker. If the refused run had opened this
  // output for writing, they would be gone.
  Write("keep.25x17_ARGB.raw", {1, 2, 3});
  r = Run({"-f", "sinc", "in.40x30_ARGB.raw", "keep.25x17_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Unknown filter sinc (0 to 3, point, linear, bilinear, box, bicubic, catmull-rom, "
            "mitchell, lanczos, lanczos2, lanczos3, lanczos4, spline16, spline36, area)\n",
            r.err);
  EXPECT_EQ(Bytes({1, 2, 3}), Read("keep.25x17_ARGB.raw"));
  // The names of the four modes are their numbers.
  ASSERT_EQ(0, Run({"-f", "box", "in.40x30_ARGB.raw", "box.25x17_ARGB.raw"}).status);
  ASSERT_EQ(0, Run({"-f", "3", "in.40x30_ARGB.raw", "three.25x17_ARGB.raw"}).status);
  EXPECT_EQ(Read("three.25x17_ARGB.raw"), Read("box.25x17_ARGB.raw"));
}

TEST_F(ConverterPipeline, TwoOutputsAndVerboseLines) {
  const Bytes input = NumberedFrames(64 * 36 * 4, 2);
  Write("in.64x36_ARGB.raw", input);
  const Outcome r = Run({"-v", "in.64x36_ARGB.raw", "a.32x18_ARGB.raw", "b.32x18_P420.yuv"});
  ASSERT_EQ(0, r.status) << r.err;
  // Progress is printed frame by frame, with the outputs in command-line order within each frame,
  // and frames count from 0. The two outputs share one size, which the first line lists once.
  EXPECT_EQ(
      "Size: 64x36 to 32x18\n"
      "    0\ta.32x18_ARGB.raw\n"
      "    0\tb.32x18_P420.yuv\n"
      "    1\ta.32x18_ARGB.raw\n"
      "    1\tb.32x18_P420.yuv\n",
      r.out);
  const Bytes argb = Read("a.32x18_ARGB.raw");
  ASSERT_EQ(2u * 32 * 18 * 4, argb.size());
  const Bytes yuv = Read("b.32x18_P420.yuv");
  ASSERT_EQ(2 * I420Bytes(32, 18), yuv.size());
  for (int f = 0; f < 2; ++f) {
    // Checks each frame separately, at 2304 bytes of ARGB and 864 of I420, so it also catches an
    // I420 output made from the wrong frame.
    EXPECT_EQ(ExpectedI420(Slice(argb, f * 32 * 18 * 4, 32 * 18 * 4), 32, 18),
              Slice(yuv, f * I420Bytes(32, 18), I420Bytes(32, 18)));
  }
}

TEST_F(ConverterPipeline, EachOutputTakesTheSizeItsNameHolds) {
  const Bytes input = NumberedFrames(64 * 36 * 4, 2);
  Write("in.64x36_ARGB.raw", input);
  // These two single-output runs are the references: an output made alongside others must be
  // identical to the one made alone.
  ASSERT_EQ(0, Run({"in.64x36_ARGB.raw", "alone.32x18_ARGB.raw"}).status);
  ASSERT_EQ(0, Run({"-d", "16", "8", "in.64x36_ARGB.raw", "alone_P420.yuv"}).status);

  // Outputs of several sizes in one run; one without a size takes the first output name's
  // size, and only when that holds none, the source's.
  Outcome r = Run({"-v", "in.64x36_ARGB.raw", "a.32x18_ARGB.raw", "b_ARGB.raw", "c.16x8_P420.yuv"});
  ASSERT_EQ(0, r.status) << r.err;
  // The first line lists each distinct size once, so b_ARGB.raw, which borrows 32x18, adds no
  // entry.
  EXPECT_EQ("Size: 64x36 to 32x18, 16x8\n"
            "    0\ta.32x18_ARGB.raw\n    0\tb_ARGB.raw\n    0\tc.16x8_P420.yuv\n"
            "    1\ta.32x18_ARGB.raw\n    1\tb_ARGB.raw\n    1\tc.16x8_P420.yuv\n",
            r.out);
  EXPECT_EQ(Read("alone.32x18_ARGB.raw"), Read("a.32x18_ARGB.raw"));
  EXPECT_EQ(Read("alone.32x18_ARGB.raw"), Read("b_ARGB.raw"));
  EXPECT_EQ(2 * I420Bytes(16, 8), Read("c.16x8_P420.yuv").size());
  // The first output's name holds no size, so it takes the source's 64x36 and comes out as a plain
  // copy. The size in the second name is not borrowed for it.
  r = Run({"in.64x36_ARGB.raw", "g_ARGB.raw", "h.32x18_ARGB.raw"});
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(input, Read("g_ARGB.raw"));
  EXPECT_EQ(Read("alone.32x18_ARGB.raw"), Read("h.32x18_ARGB.raw"));

  // -d sizes the outputs whose names hold none; a name that agrees with it is fine.
  r = Run({"-d", "16", "8", "in.64x36_ARGB.raw", "d_P420.yuv", "e.16x8_P420.yuv", "f.32x18_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Output f.32x18_ARGB.raw holds the size 32x18, not the -d size 16x8\n", r.err);
  EXPECT_FALSE(Exists("d_P420.yuv"));
  ASSERT_EQ(0, Run({"-d", "16", "8", "in.64x36_ARGB.raw", "d_P420.yuv", "e.16x8_P420.yuv"}).status);
  EXPECT_EQ(Read("alone_P420.yuv"), Read("d_P420.yuv"));
  EXPECT_EQ(Read("alone_P420.yuv"), Read("e.16x8_P420.yuv"));
}

TEST_F(ConverterPipeline, MessagesAndStatuses) {
  Write("in.8x8_ARGB.raw", NumberedFrames(8 * 8 * 4, 3));
  Write("in.8x8_raw.bin", NumberedFrames(8 * 8 * 4, 1));

  // An output of unknown layout is refused at start-up, once, before any output is made.
  Outcome r = Run({"in.8x8_ARGB.raw", "a_ARGB.raw", "plain.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Output format unknown plain.raw\n", r.err);
  EXPECT_FALSE(Exists("plain.raw"));
  EXPECT_FALSE(Exists("a_ARGB.raw"));

  r = Run({"missing.8x8_ARGB.raw", "x_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Cannot open missing.8x8_ARGB.raw\n", r.err);
  EXPECT_FALSE(Exists("x_ARGB.raw"));

  r = Run({"in.8x8_ARGB.raw", "y_ARGB.raw", "no/such/dir_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Cannot open no/such/dir_ARGB.raw\n", r.err);

  r = Run({"in.8x8_raw.bin", "z_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Original format unknown in.8x8_raw.bin\n", r.err);
}

// Every regular file in the directory with its bytes.
std::map<std::string, Bytes> Snapshot(const std::string& dir) {
  // Keyed by name, so comparing two maps shows a file that was added, removed or changed.
  // Subdirectories are not entered.
  std::map<std::string, Bytes> files;
  DIR* d = opendir(dir.c_str());
  if (!d) return files;
  while (const dirent* e = readdir(d)) {
    const std::string path = dir + "/" + e->d_name;
    struct stat st;
    // lstat does not follow links, so a symbolic link is left out while its target is recorded
    // under its own name. This test also drops the directories, "." and ".." among them. A hard
    // link counts as a regular file and is recorded.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::ifstream f(path, std::ios::binary);
    files[e->d_name] = Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  closedir(d);
  return files;
}

TEST_F(ConverterPipeline, RefusalsComeBeforeAnyOutputIsTouched) {
  // Inputs that fault or that the scalers cannot take, and outputs that exist ("keep") or not
  // ("new"): a refused run leaves every file as it was and creates none. Each case runs in a
  // directory of its own.
  auto prepare = [](const std::string& d) {
    // Stands in for the fixture's Write, because each case has its own directory d.
    auto write = [&d](const std::string& name, const Bytes& data) {
      std::ofstream f(d + "/" + name, std::ios::binary);
      f.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    };
    // mkdir fails if the directory already exists, so a case cannot start with files left by
    // another. An ASSERT in this lambda ends the lambda, not the test that calls it.
    ASSERT_EQ(0, mkdir(d.c_str(), 0755));
    write("in.8x8_P420.yuv", NumberedFrames(I420Bytes(8, 8), 1));
    write("in.8x8_ARGB.raw", NumberedFrames(8 * 8 * 4, 2));
    write("in.8x8_raw.bin", NumberedFrames(8 * 8 * 4, 1));
    write("t.1x18_P420.yuv", NumberedFrames(I420Bytes(1, 18), 1));
    write("wide.100000x1_ARGB.raw", NumberedFrames(100000 * 4, 1));
    write("tall.4x70000_ARGB.raw", NumberedFrames(4 * 70000 * 4, 1));
    write("r.32768x2_ARGB.raw", NumberedFrames(32768 * 2 * 4, 1));
    // The keep files are a few marker bytes, far shorter than a converted frame, so any write or
    // truncation shows in the snapshot.
    write("keep_ARGB.raw", {1, 2, 3});
    write("keep_P420.yuv", {4, 5, 6});
    auto text = [&write](const std::string& name, const std::string& t) {
      write(name, Bytes(t.begin(), t.end()));
    };
    // 96 bytes is one 8x8 I420 frame, 64 + 2 * 16, so this file is refused just for the -s size
    // that contradicts it.
    text("good.y4m", "YUV4MPEG2 W8 H8 F25:1\nFRAME\n" + std::string(96, 'x'));
    text("magic.y4m", "YUV4MPEG3 W8 H8\nFRAME\n");
    text("chroma.y4m", "YUV4MPEG2 W8 H8 C411\nFRAME\n");
    text("nosize.y4m", "YUV4MPEG2 H8 F25:1\n");
    text("rate.y4m", "YUV4MPEG2 W8 H8 F25:0\n");
    text("empty.y4m", "");
    // The size and the 6 data bytes fit a 2x2 frame; the misspelt FRAME marker is the one thing
    // wrong.
    text("frame.y4m", "YUV4MPEG2 W2 H2\nFRAMX\n" + std::string(6, 'x'));
    text("bare.y4m", "YUV4MPEG2 W8 H8 F25:1\n");
    // The length 22 counts the header up to and including the tab. The tab does not end the chroma
    // parameter, so the 200 letters belong to it. The expected message quotes 22 + 58 = 80 bytes
    // of the header and 5 + 56 = 61 of the chroma value before cutting, counted before escaping.
    text("binary.y4m", std::string("YUV4MPEG2 W8 H8 C4\x01\x7f\\\t", 22) + std::string(200, 'y') +
                           "\nFRAME\n");
    write("empty.8x8_ARGB.raw", {});
    // 255 bytes, one short of a whole 8x8 ARGB frame.
    write("short.8x8_ARGB.raw", NumberedFrames(8 * 8 * 4 - 1, 1));
    // A directory whose name looks like a valid input. It also serves as a step in the dir/../in
    // path, which reaches the input by another spelling.
    ASSERT_EQ(0, mkdir((d + "/dir.8x8_ARGB.raw").c_str(), 0755));
    // The hard link and the symbolic link below lead to the input file under other names, so
    // comparing path strings would not notice that an output is the input.
    ASSERT_EQ(0, link((d + "/in.8x8_ARGB.raw").c_str(), (d + "/hard.8x8_ARGB.raw").c_str()));
    ASSERT_EQ(0, symlink("in.8x8_ARGB.raw", (d + "/sym_P420.yuv").c_str()));
  };
  // Some cases name an input that does not exist, such as in_ARGB.raw with a 2000000000 square
  // size. Their message is about the size and not about opening, so the size checks must come
  // before the input is opened.
  struct {
    // The numbers sit on the limits. 32768 to 1 is refused for its ratio, and 40000 to 2 is a
    // ratio of 20000 and is refused for its side instead. At 1073741823 wide, a P010 luma row is
    // 2147483646 bytes and still fits an int, while a chroma row is 536870912 * 4 = 2147483648 and
    // does not.
    std::vector<std::string> args;
    // The whole of standard error, so a second message or a changed word fails the case.
    std::string err;
  } cases[] = {
      // Filters outside 0..3 (this I420 one faulted), whatever the input.
      {{"-f", "6", "-d", "2", "36", "t.1x18_P420.yuv", "new_P420.yuv", "keep_P420.yuv"},
       "Filter must be 0 to 3: 6\n"},
      {{"-f", "-1", "in.8x8_P420.yuv", "keep_P420.yuv"}, "Filter must be 0 to 3: -1\n"},
      {{"-f", "4", "in.8x8_ARGB.raw", "new_ARGB.raw", "keep_ARGB.raw"},
       "Filter must be 0 to 3: 4\n"},
      // Geometries the scalers cannot compute (the first two faulted).
      {{"-d", "2", "1", "wide.100000x1_ARGB.raw", "new_ARGB.raw", "keep_ARGB.raw"},
       "Source size 100000x1 cannot be reduced to 2x1 (ratio 32768 or more)\n"},
      {{"-d", "2", "2", "tall.4x70000_ARGB.raw", "new_P420.yuv", "keep_ARGB.raw"},
       "Source size 4x70000 cannot be reduced to 2x2 (ratio 32768 or more)\n"},
      {{"-s", "-100000", "1", "-d", "2", "1", "wide.100000x1_ARGB.raw", "keep_ARGB.raw"},
       "Source size -100000x1 cannot be reduced to 2x1 (ratio 32768 or more)\n"},
      {{"-d", "1", "1", "r.32768x2_ARGB.raw", "new_ARGB.raw", "keep_ARGB.raw"},
       "Source size 32768x2 cannot be reduced to 1x1 (ratio 32768 or more)\n"},
      {{"-s", "40000", "1", "-d", "2", "1", "in.8x8_P420.yuv", "new_P420.yuv"},
       "Source size 40000x1 is too large to scale (at most 32768)\n"},
      {{"-s", "2000000000", "2000000000", "in_ARGB.raw", "new_P420.yuv", "keep_ARGB.raw"},
       "Frame size 2000000000x2000000000 to 2000000000x2000000000 is too large\n"},
      // Refusals that need the input file.
      {{"in.8x8_raw.bin", "new_ARGB.raw", "keep_ARGB.raw"},
       "Original format unknown in.8x8_raw.bin\n"},
      {{"dir.8x8_ARGB.raw", "new_ARGB.raw", "keep_ARGB.raw"},
       "Cannot read dir.8x8_ARGB.raw: Is a directory\n"},
      // An output that is the input, under any name.
      {{"in.8x8_ARGB.raw", "new_ARGB.raw", "in.8x8_ARGB.raw"},
       "Output in.8x8_ARGB.raw is the input file in.8x8_ARGB.raw\n"},
      {{"in.8x8_ARGB.raw", "hard.8x8_ARGB.raw", "keep_ARGB.raw"},
       "Output hard.8x8_ARGB.raw is the input file in.8x8_ARGB.raw\n"},
      {{"in.8x8_ARGB.raw", "keep_P420.yuv", "sym_P420.yuv"},
       "Output sym_P420.yuv is the input file in.8x8_ARGB.raw\n"},
      {{"hard.8x8_ARGB.raw", "new_ARGB.raw", "dir.8x8_ARGB.raw/../in.8x8_ARGB.raw"},
       "Output dir.8x8_ARGB.raw/../in.8x8_ARGB.raw is the input file hard.8x8_ARGB.raw\n"},
      // Layouts and Y4M files.
      {{"in.8x8_ARGB.raw", "new_I420.yuv", "new_NV12.y4m"},
       "Y4M output new_NV12.y4m cannot hold NV12\n"},
      {{"magic.y4m", "new_P420.yuv"},
       "Bad Y4M header in magic.y4m (not a YUV4MPEG2 header): YUV4MPEG3 W8 H8\n"},
      {{"chroma.y4m", "keep_P420.yuv"},
       "Bad Y4M header in chroma.y4m (unsupported chroma 411): YUV4MPEG2 W8 H8 C411\n"},
      {{"nosize.y4m", "keep_P420.yuv"},
       "Bad Y4M header in nosize.y4m (no size): YUV4MPEG2 H8 F25:1\n"},
      {{"rate.y4m", "keep_P420.yuv"},
       "Bad Y4M header in rate.y4m (bad parameter F25:0): YUV4MPEG2 W8 H8 F25:0\n"},
      {{"empty.y4m", "keep_P420.yuv"}, "Bad Y4M header in empty.y4m (no header): \n"},
      {{"frame.y4m", "new_P420.yuv"}, "Bad Y4M frame header in frame.y4m: FRAMX\n"},
      {{"-s", "4", "4", "good.y4m", "keep_P420.yuv"},
       "Size 4x4 does not match the Y4M header of good.y4m: YUV4MPEG2 W8 H8 F25:1\n"},
      {{"-j", "0", "in.8x8_ARGB.raw", "new_ARGB.raw"}, "Threads must be 1 to 64: 0\n"},
      // A header's bytes are quoted escaped, and a long one cut.
      {{"binary.y4m", "new_P420.yuv"},
       "Bad Y4M header in binary.y4m (unsupported chroma 4\\x01\\x7f\\\\\\x09" +
           std::string(56, 'y') + "...): YUV4MPEG2 W8 H8 C4\\x01\\x7f\\\\\\x09" +
           std::string(58, 'y') + "...\n"},
      // Inputs with no whole frame to convert.
      {{"empty.8x8_ARGB.raw", "new_ARGB.raw", "keep_ARGB.raw"},
       "No whole frame to convert in empty.8x8_ARGB.raw\n"},
      {{"short.8x8_ARGB.raw", "keep_P420.yuv"}, "No whole frame to convert in short.8x8_ARGB.raw\n"},
      {{"-skip", "2", "in.8x8_ARGB.raw", "keep_ARGB.raw"},
       "No whole frame to convert in in.8x8_ARGB.raw\n"},
      {{"bare.y4m", "new_P420.yuv", "keep_P420.yuv"}, "No whole frame to convert in bare.y4m\n"},
      // Each output's size: from its name, else -d; a name and -d that disagree are refused.
      {{"-d", "4", "4", "in.8x8_ARGB.raw", "new_ARGB.raw", "keep.2x2_ARGB.raw"},
       "Output keep.2x2_ARGB.raw holds the size 2x2, not the -d size 4x4\n"},
      {{"in.8x8_ARGB.raw", "new_ARGB.raw", "b.2x-2_ARGB.raw"},
       "Destination size must be positive: 2x-2\n"},
      {{"in.8x8_ARGB.raw", "new_ARGB.raw", "b.2x99999999999_ARGB.raw"},
       "Size out of range in file name: b.2x99999999999_ARGB.raw\n"},
      // Layouts by option, and standard output once at most.
      {{"-if", "NV13", "in.8x8_raw.bin", "new_ARGB.raw"},
       "Unknown layout for -if: NV13 (tarvex-convert -formats lists them)\n"},
      {{"-of", "ARGBX", "in.8x8_ARGB.raw", "new.bin"},
       "Unknown layout for -of: ARGBX (tarvex-convert -formats lists them)\n"},
      {{"-of", "NV12", "in.8x8_ARGB.raw", "new.y4m"}, "Y4M output new.y4m cannot hold NV12\n"},
      {{"in.8x8_ARGB.raw", "-", "new_ARGB.raw", "-"},
       "Only one output can be standard output (-)\n"},
      // P010 chroma rows are a little longer than its luma rows: both strides must fit an int.
      {{"-s", "1073741823", "1", "x_P010.yuv", "new_P010.yuv"},
       "Frame size 1073741823x1 to 1073741823x1 is too large\n"},
      {{"-matrix", "bt999", "in.8x8_ARGB.raw", "new_ARGB.raw"},
       "Unknown matrix bt999 (bt601, bt601-full or jpeg, bt709, bt709-full, bt2020, "
       "bt2020-full)\n"},
      // An output that cannot be opened leaves the ones before it as they were.
      {{"in.8x8_ARGB.raw", "new_ARGB.raw", "keep_ARGB.raw", "no/such/dir_ARGB.raw"},
       "Cannot open no/such/dir_ARGB.raw\n"},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const std::string d = Path("case" + std::to_string(index++));
    prepare(d);
    // Taken after prepare, so it holds the starting files and nothing from the run.
    const auto before = Snapshot(d);
    const Outcome r = RunConverter(c.args, d);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ("", r.out);
    // Comparing inside EXPECT_TRUE keeps the files' bytes out of the failure message; SCOPED_TRACE
    // names the case.
    EXPECT_TRUE(before == Snapshot(d)) << "a file was created, changed or removed";
  }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. The code below tests
// whether TARVEX_ASAN is defined, not its value.
#define TARVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has its own nested #if because a compiler without __has_feature could not parse
// the call, even after a defined() test on the same line.
#define TARVEX_ASAN 1
#endif
#endif

TEST_F(ConverterPipeline, BuffersThatCannotBeAllocatedTouchNoOutput) {
#ifdef TARVEX_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run with a capped address space";
#else
  // qemu-user keeps address-space limits to itself, and the program runs only through it.
  if (getenv("TARVEX_TEST_EMULATED")) GTEST_SKIP() << "no address-space cap under an emulator";
  // The name claims 16384 * 16384 * 4 bytes, one gibibyte a frame, but the file holds 64 bytes.
  // The expected message is about memory and not about a missing whole frame, so the buffers are
  // allocated before the frames are looked for.
  Write("big.16384x16384_ARGB.raw", NumberedFrames(64, 1));
  Write("keep_ARGB.raw", {1, 2, 3});
  const auto before = Snapshot(dir_);
  // A gibibyte a frame, in a process capped at a quarter of that.
  const Outcome r = RunInChild([this] {
    const rlimit cap = {256 << 20, 256 << 20};
    // 126 marks a failed setup and 127 below a failed exec. Both differ from the expected 1, so
    // neither can pass for the program's refusal. _exit leaves without running the exit handlers
    // inherited from the test process.
    if (setrlimit(RLIMIT_AS, &cap) != 0 || chdir(dir_.c_str()) != 0) _exit(126);
    const char* argv[] = {"tarvex-convert", "big.16384x16384_ARGB.raw", "new_P420.yuv",
                          "keep_ARGB.raw", nullptr};
    // Replaces the child with the converter and returns just on failure. The cast is needed
    // because execv takes pointers to non-const characters; the array must end with a null
    // pointer.
    execv(TARVEX_CONVERT_PATH, const_cast<char**>(argv));
    _exit(127);
  });
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Out of memory for frames of 16384x16384 to 16384x16384\n", r.err);
  EXPECT_TRUE(before == Snapshot(dir_)) << "a file was created, changed or removed";
#endif
}

TEST_F(ConverterPipeline, SkipOnAPipeReadsPastTheSkippedFrames) {
  const size_t frame = 8 * 8 * 4;
  const Bytes input = NumberedFrames(frame, 5);
  // The link gives standard input a name that holds a size and a layout. A pipe cannot be seeked,
  // so skipped frames have to be read and discarded.
  ASSERT_EQ(0, symlink("/dev/stdin", Path("pipe.8x8_ARGB.raw").c_str()));
  struct {
    std::vector<std::string> options;
    // The frames expected in the output, as a position and a count within the five of the input. A
    // count of 0 means that the run is refused.
    size_t first, count;
  } cases[] = {
      {{"-skip", "2"}, 2, 3},
      {{"-skip", "1", "-frames", "2"}, 1, 2},
      {{"-skip", "5"}, 0, 0},
      {{"-skip", "9"}, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"pipe.8x8_ARGB.raw", "out_ARGB.raw"});
    // Removes the previous case's output, so that the Exists check below speaks about this run. In
    // the first case there is nothing to remove, and the result is ignored.
    remove(Path("out_ARGB.raw").c_str());
    const Outcome r = RunConverterOnPipe(args, dir_, input);
    SCOPED_TRACE(c.options[1]);
    if (c.count == 0) {
      // Skipped past the end: nothing to convert.
      EXPECT_EQ(1, r.status);
      // Skipping exactly to the end (5) and beyond it (9) give the same message.
      EXPECT_EQ("No whole frame to convert in pipe.8x8_ARGB.raw\n", r.err);
      EXPECT_FALSE(Exists("out_ARGB.raw"));
      continue;
    }
    EXPECT_EQ(0, r.status) << r.err;
    // Any miscount while discarding would shift every byte after it, so comparing the frames also
    // checks the skip.
    EXPECT_EQ(Slice(input, c.first * frame, c.count * frame), Read("out_ARGB.raw"));
  }
}

TEST_F(ConverterPipeline, TheLargestGeometriesStillScale) {
  // A 32768-wide source (the largest side) reduced 16384 times.
  const Bytes input = NumberedFrames(32768 * 2 * 4, 1);
  Write("r.32768x2_ARGB.raw", input);
  // 32768 / 2 = 16384, below the refused ratio of 32768, and the source side is exactly at its
  // limit.
  const Outcome r = Run({"-d", "2", "1", "r.32768x2_ARGB.raw", "o_ARGB.raw"});
  ASSERT_EQ(0, r.status) << r.err;
  Bytes whole(2 * 4);
  // The run gives no -f, so the reference has to name the filter that the program uses by default.
  ASSERT_EQ(0, tarvex::ARGBScale(input.data(), 32768 * 4, 32768, 2, whole.data(), 2 * 4, 2, 1,
                                 tarvex::kScaleFilterLinear));
  EXPECT_EQ(whole, Read("o_ARGB.raw"));

  // Beyond the scalers' largest side the run is refused at start-up, ARGB too, touching no file.
  Write("w.40000x2_ARGB.raw", NumberedFrames(40000 * 2 * 4, 1));
  // The ratio here is just 2, so the refusal comes from the 40000-pixel side alone.
  const Outcome down = Run({"-f", "2", "-d", "20000", "1", "w.40000x2_ARGB.raw", "d_ARGB.raw"});
  EXPECT_EQ(1, down.status);
  EXPECT_EQ("Source size 40000x2 is too large to scale (at most 32768)\n", down.err);
  EXPECT_FALSE(Exists("d_ARGB.raw"));
  // The source is within the limit and the destination is not: enlarging past 32768 is refused as
  // well.
  const Outcome up = Run({"-d", "40000", "1", "r.32768x2_ARGB.raw", "u_ARGB.raw"});
  EXPECT_EQ(1, up.status);
  EXPECT_FALSE(Exists("u_ARGB.raw"));
}

TEST_F(ConverterPipeline, WriteErrorsAreReportedOnce) {
  Write("in.64x64_ARGB.raw", NumberedFrames(64 * 64 * 4, 4));
  // /dev/full can be opened, but writing to it fails as if the disk were full, so the error
  // appears after the start-up checks have passed.
  ASSERT_EQ(0, symlink("/dev/full", Path("full_ARGB.raw").c_str()));
  const Outcome r = Run({"in.64x64_ARGB.raw", "good_P420.yuv", "full_ARGB.raw"});
  EXPECT_EQ(1, r.status);
  // The input has four frames, but the failure is reported once and not once per frame. The output
  // that can be written gets no message.
  EXPECT_EQ("Cannot write full_ARGB.raw\n", r.err);
}

}  // namespace
}  // namespace tarvex_test
