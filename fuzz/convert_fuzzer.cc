// Fuzz target: ARGB to I420, with fuzzer-chosen sizes, strides and heights.
#include <stddef.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "tarvex/to_yuv.h"

namespace {

using namespace tarvex_fuzz;  // NOLINT

// Rounds up, so 5 gives 3, using 64 bits to keep INT_MAX from overflowing. Zero and negative
// values come back unchanged.
int Half(int v) { return v > 0 ? static_cast<int>((static_cast<int64_t>(v) + 1) / 2) : v; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const int w = in.Size(96, 4000);
  const int h = in.Height(40, 400);
  // The source plane is made from the signed height, while the outputs are sized from this row
  // count.
  const int rows = RowsOf(h);
  const auto src = MakePlane(in, w, h, 4, 1);
  const auto y = MakePlane(in, w, rows, 1, 1);
  const auto u = MakePlane(in, Half(w), Half(rows), 1, 1);
  const auto v = MakePlane(in, Half(w), Half(rows), 1, 1);
  if (!src || !y || !u || !v) return 0;
  Note("ARGBToI420 %dx%d stride %d", w, h, src->stride());
  src->Fill(in.Seed());
  y->Fill(in.Seed());
  u->Fill(in.Seed());
  v->Fill(in.Seed());
  // The list order makes d[0], d[1] and d[2] the Y, U and V outputs; the call still receives the
  // signed h.
  RunBoth({*y, *u, *v}, [&](std::vector<Plane>& d) {
    return tarvex::ARGBToI420(src->first(), src->stride(), d[0].first(), d[0].stride(),
                              d[1].first(), d[1].stride(), d[2].first(), d[2].stride(), w, h);
  });
  return 0;
}
