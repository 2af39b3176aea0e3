// tarvex-make-clip: writes a short raw ARGB clip of a moving test pattern, the converter's
// default input.
//
//   tarvex-make-clip OUTPUT WIDTH HEIGHT FRAMES
//
// Each frame: colour bars that scroll one bar width per second of 30 frames, a grey ramp
// below them, and a white square that bounces across; alpha falls from 255 at the top to 64 at
// the bottom so premultiplication has something to do. Pixels are B, G, R, A bytes.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

namespace {

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kBars[] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                         {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
constexpr int kBarCount = sizeof(kBars) / sizeof(kBars[0]);

bool ParseSize(const char* text, long max, long* value) {
  char* end = nullptr;
  *value = strtol(text, &end, 10);
  return end != text && *end == '\0' && *value > 0 && *value <= max;
}

void DrawFrame(std::vector<uint8_t>& frame, int width, int height, int index) {
  const int bar_width = width / kBarCount > 0 ? width / kBarCount : 1;
  const int bars_height = height * 2 / 3;
  const int shift = index * bar_width / 30;
  const int side = height / 6 > 1 ? height / 6 : 1;
  const int travel = width - side > 1 ? width - side : 1;
  const int phase = (index * 8) % (2 * travel);
  const int square_x = phase < travel ? phase : 2 * travel - phase;
  const int square_y = bars_height - side / 2;
  for (int y = 0; y < height; ++y) {
    const uint8_t alpha = static_cast<uint8_t>(255 - (191 * y) / (height > 1 ? height - 1 : 1));
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
      Rgb c;
      if (x >= square_x && x < square_x + side && y >= square_y && y < square_y + side) {
        c = {255, 255, 255};
      } else if (y < bars_height) {
        c = kBars[((x + shift) / bar_width) % kBarCount];
      } else {
        const uint8_t v = static_cast<uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
        c = {v, v, v};
      }
      p[0] = c.b, p[1] = c.g, p[2] = c.r, p[3] = alpha;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  long width, height, frames;
  if (argc != 5 || !ParseSize(argv[2], 16384, &width) || !ParseSize(argv[3], 16384, &height) ||
      !ParseSize(argv[4], 100000, &frames)) {
    fprintf(stderr, "usage: %s OUTPUT WIDTH HEIGHT FRAMES (sizes 1..16384)\n", argv[0]);
    return 2;
  }
  FILE* out = fopen(argv[1], "wb");
  if (!out) {
    fprintf(stderr, "Cannot open %s\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> frame(static_cast<size_t>(width) * height * 4);
  for (long i = 0; i < frames; ++i) {
    DrawFrame(frame, static_cast<int>(width), static_cast<int>(height), static_cast<int>(i));
    if (fwrite(frame.data(), 1, frame.size(), out) != frame.size()) {
      fprintf(stderr, "Cannot write %s\n", argv[1]);
      fclose(out);
      return 1;
    }
  }
  if (fclose(out) != 0) {
    fprintf(stderr, "Cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
