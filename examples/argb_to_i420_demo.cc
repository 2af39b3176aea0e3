// Converts a generated 640x360 ARGB test pattern (colour bars over a grey ramp) to I420 with
// ARGBToI420 and writes the three planes, Y then U then V, to the file named on the command line.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tarvex.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Bar {
  const char* name;
  uint8_t r, g, b;
};

constexpr Bar kBars[] = {
    {"white", 255, 255, 255}, {"yellow", 255, 255, 0}, {"cyan", 0, 255, 255},
    {"green", 0, 255, 0},     {"magenta", 255, 0, 255}, {"red", 255, 0, 0},
    {"blue", 0, 0, 255},      {"black", 0, 0, 0},
};
constexpr int kBarCount = sizeof(kBars) / sizeof(kBars[0]);
// 640 / 8 = 80 with no remainder, so x / kBarWidth runs from 0 to 7 and stays inside kBars. A
// width that left a remainder could index past the end.
constexpr int kBarWidth = kWidth / kBarCount;
constexpr int kBarsHeight = kHeight * 2 / 3;

// ARGB pixels are stored as B, G, R, A bytes.
std::vector<uint8_t> MakePattern() {
  std::vector<uint8_t> argb(static_cast<size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &argb[(static_cast<size_t>(y) * kWidth + x) * 4];
      if (y < kBarsHeight) {
        const Bar& bar = kBars[x / kBarWidth];
        p[0] = bar.b, p[1] = bar.g, p[2] = bar.r;
      } else {
        // Dividing by kWidth - 1 makes the ramp reach both ends: x = 0 gives 0, 320 gives 127 and
        // 639 gives 255.
        p[0] = p[1] = p[2] = static_cast<uint8_t>(x * 255 / (kWidth - 1));
      }
      p[3] = 255;
    }
  }
  return argb;
}

const char* KernelName(int flags) {
  // AVX2 is tested first because processors that have it also have SSSE3.
  if (flags & tarvex::kFeatureAvx2) return "AVX2";
  if (flags & tarvex::kFeatureSsse3) return "SSSE3";
  return "reference";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.yuv\n", argv[0]);
    return 2;
  }
  const char* path = argv[1];
  // Rounds up as I420 requires for odd sizes; here the chroma planes are 320x180.
  const int chroma_width = (kWidth + 1) / 2;
  const int chroma_height = (kHeight + 1) / 2;
  const std::vector<uint8_t> argb = MakePattern();
  // 230400 luma bytes plus twice 57600 chroma bytes, 345600 in all. The planes are packed without
  // row padding, so one fwrite can store the frame.
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight +
                             2 * static_cast<size_t>(chroma_width) * chroma_height);
  // The three pointers reach into frame, which must not be resized while they are in use.
  uint8_t* y_plane = frame.data();
  uint8_t* u_plane = y_plane + static_cast<size_t>(kWidth) * kHeight;
  uint8_t* v_plane = u_plane + static_cast<size_t>(chroma_width) * chroma_height;

  if (tarvex::ARGBToI420(argb.data(), kWidth * 4, y_plane, kWidth, u_plane, chroma_width,
                         v_plane, chroma_width, kWidth, kHeight) != 0) {
    std::fprintf(stderr, "ARGBToI420 refused the frame\n");
    return 1;
  }

  FILE* out = std::fopen(path, "wb");
  if (out == nullptr) {
    std::perror(path);
    return 1;
  }
  const bool written = std::fwrite(frame.data(), 1, frame.size(), out) == frame.size();
  // fclose comes first in the condition so that the file is closed even after a short write. Its
  // result counts too, since buffered bytes may fail only when flushed.
  if (std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "%s: write failed\n", path);
    return 1;
  }

  std::printf("converted a %dx%d ARGB test pattern to I420 with %s kernels\n", kWidth, kHeight,
              KernelName(tarvex::cpu_info_));
  std::printf("wrote %s: %zu bytes (Y %dx%d, then U and V %dx%d each)\n", path, frame.size(),
              kWidth, kHeight, chroma_width, chroma_height);
  std::printf("  %-8s %4s %4s %4s\n", "sample", "Y", "U", "V");
  // Row 120 is halfway down the bars, and each x is the middle of a bar, so chroma averaging does
  // not mix neighbouring colours. The first bar is read at x = 40, chroma column 20, row 60.
  const int bar_row = kBarsHeight / 2;
  for (int i = 0; i < kBarCount; ++i) {
    const int x = i * kBarWidth + kBarWidth / 2;
    std::printf("  %-8s %4d %4d %4d\n", kBars[i].name, y_plane[bar_row * kWidth + x],
                u_plane[(bar_row / 2) * chroma_width + x / 2],
                v_plane[(bar_row / 2) * chroma_width + x / 2]);
  }
  // Row 358 is even, so its chroma row 179 covers rows 358 and 359, both in the ramp.
  const int ramp_row = kHeight - 2;
  // Even positions match the first pixel of a chroma pair; 638 maps to 319, the last chroma
  // column.
  for (int x : {0, kWidth / 2, kWidth - 2}) {
    std::printf("  ramp@%-3d %4d %4d %4d\n", x, y_plane[ramp_row * kWidth + x],
                u_plane[(ramp_row / 2) * chroma_width + x / 2],
                v_plane[(ramp_row / 2) * chroma_width + x / 2]);
  }
  std::printf("view it with: ffplay -f rawvideo -pixel_format yuv420p -video_size %dx%d %s\n",
              kWidth, kHeight, path);
  return EXIT_SUCCESS;
}
