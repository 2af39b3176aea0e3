// The frame loop of tarvex-convert: open the files, read raw frames, premultiply or undo it,
// scale each frame (I420 whole, ARGB in 32 x 32 tiles), convert, append to every output.
#include "pipeline.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

#include "options.h"
#include "tarvex.h"

namespace {

constexpr const char* kI420Marker = "_P420.";
constexpr const char* kArgbMarker = "_ARGB.";
constexpr int kTile = 32;
// The scalers refuse I420 sources beyond this size.
constexpr int kMaxScaleSource = 32768;

bool HasMarker(const char* name, const char* marker) { return strstr(name, marker) != nullptr; }

// Frame sizes in 64 bits (W x H overflows int long before memory runs out); -1 when even
// that does not hold them.
int64_t Product(int64_t a, int64_t b, int64_t c = 1) {
  int64_t ab, abc;
  if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc)) return -1;
  return abc;
}
int64_t I420FrameBytes(int64_t w, int64_t h) {
  const int64_t luma = Product(w, h), chroma = Product(2, (w + 1) / 2, (h + 1) / 2);
  return luma < 0 || chroma < 0 || luma > INT64_MAX - chroma ? -1 : luma + chroma;
}
int64_t ArgbFrameBytes(int64_t w, int64_t h) { return Product(4, w, h); }

struct Frame {
  int64_t input_bytes = 0;
  int64_t dst_argb_bytes = 0;
  int64_t dst_i420_bytes = 0;
};

// The library takes int strides and row offsets; buffers must also be addressable.
bool FitsTheLibrary(const Frame& f, int64_t src_w, int64_t dst_w) {
  auto fits = [](int64_t bytes) { return bytes >= 0 && bytes <= int64_t{PTRDIFF_MAX}; };
  return fits(f.input_bytes) && fits(f.dst_argb_bytes) && fits(f.dst_i420_bytes) &&
         4 * src_w <= INT32_MAX && 4 * dst_w <= INT32_MAX;
}

// Output files and buffers, released on every path.
struct Run {
  FILE* input = nullptr;
  FILE** outputs = nullptr;
  uint8_t* frame = nullptr;
  uint8_t* dst_argb = nullptr;
  uint8_t* dst_i420 = nullptr;
  bool* write_failed = nullptr;

  // Closes everything; reports outputs whose buffered data could not be written.
  bool Close(const char** argv) {
    bool ok = true;
    if (input) fclose(input);
    for (int i = 0; outputs && i < num_rec; ++i) {
      if (!outputs[i]) continue;
      if (fclose(outputs[i]) != 0 && !write_failed[i]) {
        fprintf(stderr, "Cannot write %s\n", argv[fileindex_rec + i]);
        ok = false;
      }
    }
    free(outputs);
    free(write_failed);
    free(frame);
    free(dst_argb);
    free(dst_i420);
    return ok;
  }
};

// One ARGB frame scaled into the destination in 32 x 32 tiles, each through ARGBScaleClip.
bool ScaleArgbTiles(const uint8_t* src, uint8_t* dst) {
  const int src_stride = 4 * abs(image_width);
  for (int y = 0; y < dst_height; y += kTile) {
    for (int x = 0; x < dst_width; x += kTile) {
      const int w = dst_width - x < kTile ? dst_width - x : kTile;
      const int h = dst_height - y < kTile ? dst_height - y : kTile;
      if (tarvex::ARGBScaleClip(src, src_stride, image_width, image_height, dst, 4 * dst_width,
                                dst_width, dst_height, x, y, w, h,
                                static_cast<tarvex::FilterMode>(filter)) != 0) {
        return false;
      }
    }
  }
  return true;
}

void ScaleI420(const uint8_t* src, uint8_t* dst) {
  const int64_t w = abs(image_width), h = abs(image_height);
  const int src_half = static_cast<int>((w + 1) / 2);
  const uint8_t* src_u = src + w * h;
  const uint8_t* src_v = src_u + static_cast<int64_t>(src_half) * ((h + 1) / 2);
  const int dst_half = (dst_width + 1) / 2;
  uint8_t* dst_u = dst + static_cast<int64_t>(dst_width) * dst_height;
  uint8_t* dst_v = dst_u + static_cast<int64_t>(dst_half) * ((dst_height + 1) / 2);
  tarvex::I420Scale(src, static_cast<int>(w), src_u, src_half, src_v, src_half, image_width,
                    image_height, dst, dst_width, dst_u, dst_half, dst_v, dst_half, dst_width,
                    dst_height, static_cast<tarvex::FilterMode>(filter));
}

void ArgbToI420(const uint8_t* argb, uint8_t* dst) {
  const int dst_half = (dst_width + 1) / 2;
  uint8_t* dst_u = dst + static_cast<int64_t>(dst_width) * dst_height;
  uint8_t* dst_v = dst_u + static_cast<int64_t>(dst_half) * ((dst_height + 1) / 2);
  tarvex::ARGBToI420(argb, 4 * dst_width, dst, dst_width, dst_u, dst_half, dst_v, dst_half,
                     dst_width, dst_height);
}

// Premultiplies (or undoes it) in place; one long row when the pixel count fits an int.
void ApplyAlphaOptions(uint8_t* frame, int64_t frame_bytes) {
  const int64_t pixels = frame_bytes / 4;
  const bool one_row = pixels <= INT32_MAX;
  const int width = one_row ? static_cast<int>(pixels) : abs(image_width);
  const int height = one_row ? 1 : abs(image_height);
  const int stride = one_row ? 0 : 4 * abs(image_width);
  if (attenuate) tarvex::ARGBAttenuate(frame, stride, frame, stride, width, height);
  if (unattenuate) tarvex::ARGBUnattenuate(frame, stride, frame, stride, width, height);
}

void Seek(FILE* f, int64_t offset) { fseeko(f, static_cast<off_t>(offset), SEEK_SET); }

}  // namespace

int RunConversion(int argc, const char** argv) {
  (void)argc;
  Run run;
  const char* input_name = argv[fileindex_org];
  const bool input_i420 = HasMarker(input_name, kI420Marker);
  const bool input_argb = !input_i420 && HasMarker(input_name, kArgbMarker);

  // Refusals that must come before any output is created or truncated.
  if (input_i420) {
    for (int i = 0; i < num_rec; ++i) {
      const char* name = argv[fileindex_rec + i];
      if (!HasMarker(name, kI420Marker) && HasMarker(name, kArgbMarker)) {
        fprintf(stderr, "I420 input cannot be converted to ARGB output %s\n", name);
        return 1;
      }
    }
    if (image_width < 0) {
      fprintf(stderr, "Mirroring (negative width %d) needs ARGB input\n", image_width);
      return 1;
    }
    if (image_width > kMaxScaleSource || abs(image_height) > kMaxScaleSource) {
      fprintf(stderr, "Source size %dx%d is too large to scale (at most %d)\n", image_width,
              image_height, kMaxScaleSource);
      return 1;
    }
  }
  const int64_t src_w = abs(image_width), src_h = abs(image_height);
  Frame sizes;
  sizes.input_bytes = input_i420 ? I420FrameBytes(src_w, src_h) : ArgbFrameBytes(src_w, src_h);
  sizes.dst_argb_bytes = ArgbFrameBytes(dst_width, dst_height);
  sizes.dst_i420_bytes = I420FrameBytes(dst_width, dst_height);
  if (!FitsTheLibrary(sizes, src_w, dst_width)) {
    fprintf(stderr, "Frame size %dx%d to %dx%d is too large\n", image_width, image_height,
            dst_width, dst_height);
    return 1;
  }

  run.input = fopen(input_name, "rb");
  if (!run.input) {
    fprintf(stderr, "Cannot open %s\n", input_name);
    return 1;
  }
  run.outputs = static_cast<FILE**>(calloc(num_rec, sizeof(FILE*)));
  run.write_failed = static_cast<bool*>(calloc(num_rec, sizeof(bool)));
  if (!run.outputs || !run.write_failed) {
    fprintf(stderr, "Out of memory\n");
    run.Close(argv);
    return 1;
  }
  for (int i = 0; i < num_rec; ++i) {
    run.outputs[i] = fopen(argv[fileindex_rec + i], "wb");
    if (!run.outputs[i]) {
      fprintf(stderr, "Cannot open %s\n", argv[fileindex_rec + i]);
      run.Close(argv);
      return 1;
    }
  }
  if (!input_i420 && !input_argb) {
    fprintf(stderr, "Original format unknown %s\n", input_name);
    run.Close(argv);
    return 1;
  }

  // A position past the end simply yields no frames (as does one beyond any file offset).
  const int64_t skip_bytes = Product(num_skip_org, sizes.input_bytes);
  const bool past_any_end = skip_bytes < 0;
  if (!past_any_end) Seek(run.input, skip_bytes);  // a pipe cannot seek; it is read from its start

  run.frame = static_cast<uint8_t*>(malloc(static_cast<size_t>(sizes.input_bytes)));
  run.dst_argb = static_cast<uint8_t*>(malloc(static_cast<size_t>(sizes.dst_argb_bytes)));
  run.dst_i420 = static_cast<uint8_t*>(malloc(static_cast<size_t>(sizes.dst_i420_bytes)));
  if (!run.frame || !run.dst_argb || !run.dst_i420) {
    fprintf(stderr, "Out of memory for frames of %dx%d to %dx%d\n", image_width, image_height,
            dst_width, dst_height);
    run.Close(argv);
    return 1;
  }
  if (verbose) {
    printf("Size: %dx%d to %dx%d\n", image_width, image_height, dst_width, dst_height);
  }

  bool failed = false;
  for (int frame_index = 0; !failed && !past_any_end; ++frame_index) {
    if (fread(run.frame, 1, static_cast<size_t>(sizes.input_bytes), run.input) !=
        static_cast<size_t>(sizes.input_bytes)) {
      break;  // end of input; a partial last frame is dropped
    }
    if (HasMarker(input_name, kArgbMarker)) ApplyAlphaOptions(run.frame, sizes.input_bytes);

    for (int i = 0; i < num_rec && !failed; ++i) {
      const char* name = argv[fileindex_rec + i];
      if (input_i420) {
        ScaleI420(run.frame, run.dst_i420);
      } else if (!ScaleArgbTiles(run.frame, run.dst_argb)) {
        fprintf(stderr, "Cannot scale frame %d for %s\n", frame_index, name);
        failed = true;
        break;
      }
      const bool out_i420 = HasMarker(name, kI420Marker);
      if (!out_i420 && !HasMarker(name, kArgbMarker)) {
        fprintf(stderr, "Output format unknown %s\n", name);
        continue;
      }
      if (out_i420 && !input_i420) ArgbToI420(run.dst_argb, run.dst_i420);
      const uint8_t* data = out_i420 ? run.dst_i420 : run.dst_argb;
      const size_t bytes =
          static_cast<size_t>(out_i420 ? sizes.dst_i420_bytes : sizes.dst_argb_bytes);
      // A short write means a full disk or an I/O error: the output would be silently
      // truncated, so the run stops and says so.
      if (fwrite(data, 1, bytes, run.outputs[i]) != bytes) {
        fprintf(stderr, "Cannot write %s\n", name);
        run.write_failed[i] = true;
        failed = true;
        break;
      }
      if (verbose) printf("%5d\t%s\n", frame_index, name);
    }
    if (num_frames > 0 && frame_index + 1 >= num_frames) break;
  }

  const bool closed = run.Close(argv);
  return failed || !closed ? 1 : 0;
}
