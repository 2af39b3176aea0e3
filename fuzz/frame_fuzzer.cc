// Fuzz target: plans made from fuzzed descriptions and options (any layout values, sizes at
// and beyond the limits, flips, turns, filters, threads), run on planes allocated to exactly
// the bytes they span with fuzzed strides. A plan made must run; a run with more threads must
// give the bytes of one.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tarvex/frame.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT
using namespace tarvex;       // NOLINT

// Planes exactly as large as a frame's rows and strides reach (a negative stride walks up
// from the plane's last stored row, which is the pointer then).
struct FrameMemory {
  std::vector<std::unique_ptr<uint8_t[]>> planes;
  std::vector<size_t> bytes;
};

bool Allocate(Input& in, Frame* f, FrameMemory* m) {
  FrameSizeInfo info;
  if (FrameSizes(f->layout, f->width, f->height, 1, &info) != 0) return false;
  const int sample = (f->layout >= kFrameAR64 && f->layout <= kFrameAB64) ||
                             (f->layout >= kFrameI010 && f->layout <= kFrameP410)
                         ? 2
                         : 1;
  for (int p = 0; p < info.planes; ++p) {
    const int64_t pad = in.Range(0, 3) * sample;
    int64_t stride = info.row_bytes[p] + pad;
    const int64_t bytes = (info.rows[p] - 1) * stride + info.row_bytes[p];
    if (bytes > (int64_t{1} << 26)) return false;  // keep runs small
    m->planes.emplace_back(new uint8_t[static_cast<size_t>(bytes)]);
    m->bytes.push_back(static_cast<size_t>(bytes));
    uint8_t* base = m->planes.back().get();
    for (int64_t i = 0; i < bytes; ++i) base[i] = in.Byte();
    const bool upward = in.Byte() < 32;
    f->plane[p] = upward ? base + (info.rows[p] - 1) * stride : base;
    f->stride[p] = static_cast<int>(upward ? -stride : stride);
  }
  return true;
}

FrameLayout AnyLayout(Input& in) {
  const uint8_t b = in.Byte();
  if (b < 250) return static_cast<FrameLayout>(b % kFrameLayoutCount);
  return static_cast<FrameLayout>(b == 250 ? -1 : b);
}

Frame Description(Input& in) {
  Frame f;
  memset(&f, 0, sizeof(f));
  f.layout = AnyLayout(in);
  f.colour.matrix = static_cast<FrameMatrix>(in.Byte() % 4);
  f.colour.range = static_cast<FrameRange>(in.Byte() % 3);
  f.width = in.Size(40, 70000);
  f.height = in.Height(40, 70000);
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  Frame src = Description(in), dst = Description(in);
  FrameOptions o;
  FrameOptionsInit(&o);
  // The four modes (and values beyond them), or now and then a resampling filter (the last
  // value past them), with lobes in and out of range.
  const uint8_t resample = in.Byte();
  o.filter = static_cast<FilterMode>(resample < 48 ? kFrameFilterResample + resample % 8
                                                   : in.Mode());
  if (resample < 8) o.resample.lobes = in.Byte() % 6;
  o.chroma = static_cast<FrameChroma>(in.Byte() % 4);
  static const int kRotations[] = {0, 90, 180, 270, 0, 0, 45, -90};
  o.rotation = kRotations[in.Byte() % 8];
  o.mirror = in.Byte() & 1;
  o.alpha = static_cast<FrameAlpha>(in.Byte() % 4);
  const int threads = 1 + in.Byte() % 5;
  if (in.Byte() == 255) o.version = 0;

  // Large frames are only planned on paper: their scratch would be allocated at creation.
  const auto area = [](const Frame& f) {
    return static_cast<int64_t>(f.width) * (f.height < 0 ? -int64_t{f.height} : f.height);
  };
  char text[96];
  const int explained = FrameExplain(&src, &dst, &o, text, sizeof(text));
  if (area(src) > (1 << 20) || area(dst) > (1 << 20)) return 0;
  int error = 0;
  FramePlan* plan = FramePlanCreate(&src, &dst, &o, &error);
  if (error != explained) abort();
  if (!plan) {
    if (error == 0) abort();
    return 0;
  }
  if (!FramePlanDescribe(plan) || FramePlanDescribe(plan)[0] == '\0') abort();
  FrameMemory src_memory, dst_memory;
  if (!Allocate(in, &src, &src_memory) || !Allocate(in, &dst, &dst_memory)) {
    FramePlanDestroy(plan);
    return 0;
  }
  const int ran = FramePlanRun(plan, &src, &dst);
  if (getenv("TARVEX_FUZZ_TRACE")) {
    fprintf(stderr, "%s%dx%d -> %dx%d, run %d\n", FramePlanDescribe(plan), src.width, src.height,
            dst.width, dst.height, ran);
  }
  if (ran != 0) abort();
  FramePlanDestroy(plan);
  if (threads > 1) {
    std::vector<std::vector<uint8_t>> one;
    for (size_t p = 0; p < dst_memory.planes.size(); ++p) {
      one.emplace_back(dst_memory.planes[p].get(), dst_memory.planes[p].get() + dst_memory.bytes[p]);
    }
    o.threads = threads;
    plan = FramePlanCreate(&src, &dst, &o, &error);
    if (!plan) abort();
    if (FramePlanRun(plan, &src, &dst) != 0) abort();
    FramePlanDestroy(plan);
    for (size_t p = 0; p < one.size(); ++p) {
      if (memcmp(one[p].data(), dst_memory.planes[p].get(), one[p].size()) != 0) abort();
    }
  }
  return 0;
}
