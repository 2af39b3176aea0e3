// Reference row kernels of the polyphase resamplers: the integer arithmetic that defines their
// results (tarvex/rows/resample_rows.h).
#include <stddef.h>
#include <stdint.h>

#include "tarvex/rows/resample_rows.h"

namespace tarvex {
namespace {

// Scales 8-bit and 16-bit samples in two passes. The horizontal kernels weigh a window of source
// pixels per output pixel and keep the result signed with extra fraction bits; the vertical
// kernels then blend several such rows, remove the remaining scale and clamp to the sample range.
// The two passes of each depth must therefore be used together, horizontal first.
int16_t Saturate16(int32_t v) {
  return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// The horizontal pass on pixels of `Channels` bytes.
template <int Channels>
void HorizontalRow(const uint8_t* src, const int32_t* starts, const int16_t* weights, int taps,
                   int16_t* dst, int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    // starts counts pixels, not bytes. Nothing is clamped here, so all taps pixels from that start
    // must be readable.
    const uint8_t* window = src + static_cast<int64_t>(starts[i]) * Channels;
    const int16_t* w = weights + static_cast<int64_t>(i) * taps;
    for (int c = 0; c < Channels; ++c) {
      int32_t sum = 0;
      for (int t = 0; t < taps; ++t) sum += w[t] * window[t * Channels + c];
      // With weights summing to 16384, a source value of 255 becomes 16320, which leaves headroom
      // for overshoot before saturation.
      dst[i * Channels + c] = Saturate16((sum + 128) >> 8);
    }
  }
}

}  // namespace

extern "C" {

void ResampleRowH_C(const uint8_t* src, const int32_t* starts, const int16_t* weights, int taps,
                    int16_t* dst, int dst_width) {
  HorizontalRow<1>(src, starts, weights, taps, dst, dst_width);
}

void ResampleUVRowH_C(const uint8_t* src_uv, const int32_t* starts, const int16_t* weights,
                      int taps, int16_t* dst, int dst_width) {
  HorizontalRow<2>(src_uv, starts, weights, taps, dst, dst_width);
}

void ResampleARGBRowH_C(const uint8_t* src_argb, const int32_t* starts, const int16_t* weights,
                        int taps, int16_t* dst, int dst_width) {
  HorizontalRow<4>(src_argb, starts, weights, taps, dst, dst_width);
}

void ResampleRowV_C(const int16_t* const* rows, const int16_t* weights, int taps, uint8_t* dst,
                    int width) {
  for (int x = 0; x < width; ++x) {
    int32_t sum = 0;
    for (int t = 0; t < taps; ++t) sum += weights[t] * rows[t][x];
    // The shifts of 8 and 20 cancel two 14-bit weight scales: 16320 x 16384 >> 20 is 255 again.
    // Negative weights can push the result outside 0 to 255, hence the clamp.
    const int32_t v = (sum + (1 << 19)) >> 20;
    dst[x] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
}

void ResampleRowH_16_C(const uint16_t* src, const int32_t* starts, const int32_t* weights,
                       int taps, int32_t* dst, int dst_width) {
  for (int i = 0; i < dst_width; ++i) {
    const uint16_t* window = src + starts[i];
    const int32_t* w = weights + static_cast<int64_t>(i) * taps;
    int64_t sum = 0;
    for (int t = 0; t < taps; ++t) sum += static_cast<int64_t>(w[t]) * window[t];
    // Narrowed without saturation, so the shifted sum must fit 32 bits.
    dst[i] = static_cast<int32_t>((sum + (1 << 17)) >> 18);
  }
}

void ResampleRowV_16_C(const int32_t* const* rows, const int32_t* weights, int taps,
                       uint16_t* dst, int width, int max_value) {
  for (int x = 0; x < width; ++x) {
    int64_t sum = 0;
    for (int t = 0; t < taps; ++t) sum += static_cast<int64_t>(weights[t]) * rows[t][x];
    const int64_t v = (sum + (int64_t{1} << 25)) >> 26;
    dst[x] = static_cast<uint16_t>(v < 0 ? 0 : v > max_value ? max_value : v);
  }
}

}  // extern "C"
}  // namespace tarvex
