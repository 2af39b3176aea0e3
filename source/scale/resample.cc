// The polyphase resamplers: argument checks, the weight tables of each plane's two axes, and
// the two passes. Source rows are filtered horizontally into a ring of intermediate rows, one
// slot per vertical tap (row r in slot r % taps: the rows of one window are consecutive, so they
// never share a slot, and windows only move down, so each source row is filtered once); each
// destination row is then one vertical pass over its window's slots. Area at exactly 2:1 takes
// 2 x 2 box rows (the plane scalers' for planes, exact ARGB ones), which give the same bytes.
// Every destination row depends on the source and the geometry alone, so a range of rows (a band
// of the frame layer's) is computed as the whole call computes it.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/aligned_buffer.h"
#include "core/image.h"
#include "core/last_error.h"
#include "scale/resample_forms.h"
#include "scale/resample_range.h"
#include "scale/resample_weights.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/resample.h"

namespace tarvex {
namespace {

using detail::AlignedBuffer;
using detail::ResampleAxis;
using detail::ResampleKernel;

// One limit for source and destination extents alike. SizesAccepted applies it before any table is
// sized, so the counts used below stay within it.
constexpr int kMaxSize = detail::kMaxScaleSize;

// A source height may be negative but not zero, while destination sizes must be positive. The
// lower bound is compared without negating src_height, so even the most negative int is refused
// here, before a caller passes the height to AbsHeight.
bool SizesAccepted(int src_width, int src_height, int dst_width, int dst_height) {
  return src_width > 0 && src_width <= kMaxSize && src_height != 0 && src_height >= -kMaxSize &&
         src_height <= kMaxSize && dst_width > 0 && dst_width <= kMaxSize && dst_height > 0 &&
         dst_height <= kMaxSize;
}

// Destination rows [begin, end) of an image; a whole call takes all of them.
struct RowRange {
  // Half-open and counted from the top of the whole destination, never from the top of a band.
  int begin, end;
  // An empty range (begin == end) passes: the row loops then run zero times and the call still
  // succeeds.
  bool Inside(int height) const { return 0 <= begin && begin <= end && end <= height; }
  // The rows of a plane subsampled 2:1 vertically (begin even, so no row is shared).
  RowRange Halved() const { return RowRange{begin / 2, (end + 1) / 2}; }
};
RowRange AllRows(int height) { return RowRange{0, height}; }

// Offsets of the pieces of one scratch block, each on a 64-byte boundary, reserved before the
// block is allocated.
class ScratchLayout {
 public:
  // Returns the old end and moves the end up to the next multiple of 64: after a first piece of
  // 100 bytes the next one starts at 128. Offsets are handed out instead of pointers because the
  // block can only be allocated once every piece has been counted.
  size_t Reserve(size_t bytes) {
    const size_t at = size_;
    size_ += (bytes + 63) & ~size_t{63};
    return at;
  }
  size_t size() const { return size_; }

 private:
  size_t size_ = 0;
};

// One axis's table: where it lives in the scratch block, then its contents.
struct AxisTable {
  // RunPlane takes its loop limits and clamping bounds from the src_count and dst_count kept here.
  ResampleAxis axis;
  // Source samples per destination sample, zero until ReserveAxis has run. The weights lie in
  // groups of this many, one group for each destination position.
  int taps = 0;
  // Set by ReservePlane for the horizontal axis only. The vertical axis has no use for them, since
  // RunPlane clamps each source row number as it meets it.
  int lo = 0, hi = 0;  // source samples the windows span, before clamping to the edges
  // Offsets from ScratchLayout, which BuildAxis turns into the two pointers below. The pointers
  // lead into the scratch block and are valid only as long as it lives.
  size_t starts_at = 0, weights_at = 0;
  int32_t* starts = nullptr;
  void* weights = nullptr;  // 16-bit weights for 8-bit samples, 32-bit ones for 16-bit samples
};

// The tables and working rows of planes of one geometry (U and V share theirs).
struct PlaneGeometry {
  // Windows are counted in pixels horizontally and in rows vertically, whatever the channel count.
  AxisTable h, v;
  int channels = 1;
  // Places of the working pieces: one source row with its edges extended, the ring of filtered
  // rows, a pointer to each slot, the source row number each slot holds, and the slot pointers in
  // tap order for the current window.
  size_t edge_row_at = 0, ring_at = 0, ring_rows_at = 0, ring_keys_at = 0, window_at = 0;
  size_t ring_stride = 0;  // intermediate samples a slot
};

// Reserves an axis table; false when its windows would be too wide.
bool ReserveAxis(const ResampleKernel& kernel, const ResampleAxis& axis, int multiple,
                 size_t weight_bytes, ScratchLayout& layout, AxisTable& table) {
  table.axis = axis;
  table.taps = detail::ResampleTaps(kernel, axis, multiple);
  // Taps must be known before the weights are reserved, as they set the size of that piece.
  // Callers report a zero as a size error.
  if (table.taps == 0) return false;
  table.starts_at = layout.Reserve(sizeof(int32_t) * static_cast<size_t>(axis.dst_count));
  // Holds dst_count groups of taps weights, so 1280 outputs with 8 taps of 16-bit weights take
  // 20480 bytes. The product is formed in size_t to keep it out of int range.
  table.weights_at = layout.Reserve(weight_bytes * static_cast<size_t>(axis.dst_count) *
                                    static_cast<size_t>(table.taps));
  return true;
}

// The passes of one sample type: 8-bit samples through 16-bit rows, 16-bit through 32-bit.
template <typename Sample>
struct Passes;

// The function pointers have no default, so whoever creates a Passes object must fill in both
// before RunPlane uses it. Vertical gives both sample types one signature, which lets RunPlane
// stay a single template.
template <>
struct Passes<uint8_t> {
  using Inter = int16_t;
  using Weight = int16_t;
  detail::ResampleRowHFn h;
  detail::ResampleRowVFn v;
  void Vertical(const Inter* const* rows, const int16_t* w, int taps, uint8_t* dst,
                int width) const {
    v(rows, w, taps, dst, width);
  }
  int max_value = 255;
};

template <>
struct Passes<uint16_t> {
  using Inter = int32_t;
  using Weight = int32_t;
  detail::ResampleRowH16Fn h;
  detail::ResampleRowV16Fn v;
  void Vertical(const Inter* const* rows, const int32_t* w, int taps, uint16_t* dst,
                int width) const {
    // The 16-bit kernel is told the largest sample value because it depends on the bit depth of
    // the call, not on the type.
    v(rows, w, taps, dst, width, max_value);
  }
  // Default for full 16-bit samples; ResampleSixteen replaces it with the limit for its depth.
  int max_value = 65535;
};

// Works out every size a plane needs without touching memory. The order matters: the axes come
// first because their tap counts fix the width of the edge row and the number of ring slots. After
// a false return the layout may be partly filled, so the whole call has to be given up.
template <typename Sample>
bool ReservePlane(const ResampleKernel& kernel, const ResampleAxis& h, const ResampleAxis& v,
                  int channels, ScratchLayout& layout, PlaneGeometry& g) {
  using Inter = typename Passes<Sample>::Inter;
  using Weight = typename Passes<Sample>::Weight;
  g.channels = channels;
  const int multiple =
      channels == 1 ? detail::kResamplePlaneTapMultiple : detail::kResamplePackedTapMultiple;
  // Only the horizontal tap count follows the channel layout; the vertical pass asks for a
  // multiple of 1.
  if (!ReserveAxis(kernel, h, multiple, sizeof(Weight), layout, g.h) ||
      !ReserveAxis(kernel, v, 1, sizeof(Weight), layout, g.v)) {
    return false;
  }
  // The horizontal windows span from the first one's start to the last one's end.
  int32_t first, last;
  // Only the two outermost starts are needed for sizing, and the full starts table cannot exist
  // yet because the block has not been allocated.
  detail::ResampleWindowStarts(kernel, h, &first, &last);
  g.h.lo = first;
  // One past the last sample read. With 8 source pixels, 4 taps, a first start of -1 and a last
  // start of 5, the span is [-1, 9): one pixel beyond either edge.
  g.h.hi = last + g.h.taps;
  // Reserved even when the windows turn out to lie inside the row; RunPlane makes that choice
  // later.
  g.edge_row_at = layout.Reserve(sizeof(Sample) * static_cast<size_t>(g.h.hi - g.h.lo) *
                                 static_cast<size_t>(channels));
  // Rounded up to 32 samples, so 100 ARGB pixels (400 samples) get a stride of 416. That is a
  // multiple of 64 bytes for both intermediate types, which keeps each slot on the same boundary
  // as the ring itself.
  g.ring_stride = (static_cast<size_t>(h.dst_count) * channels + 31) & ~size_t{31};
  g.ring_at = layout.Reserve(sizeof(Inter) * g.ring_stride * static_cast<size_t>(g.v.taps));
  g.ring_rows_at = layout.Reserve(sizeof(Inter*) * static_cast<size_t>(g.v.taps));
  g.ring_keys_at = layout.Reserve(sizeof(int) * static_cast<size_t>(g.v.taps));
  g.window_at = layout.Reserve(sizeof(Inter*) * static_cast<size_t>(g.v.taps));
  return true;
}

// The Weight type must be the one whose size was given to ReserveAxis, or the table would not fit
// its piece.
template <typename Weight>
bool BuildAxis(const ResampleKernel& kernel, uint8_t* block, AxisTable& t) {
  t.starts = reinterpret_cast<int32_t*>(block + t.starts_at);
  Weight* weights = reinterpret_cast<Weight*>(block + t.weights_at);
  t.weights = weights;
  return detail::BuildResampleAxis(kernel, t.axis, t.taps, t.starts, weights);
}

// Needs a geometry filled by ReservePlane and a block allocated from the finished layout. Only the
// horizontal starts are rebased: with lo = -1, starts of -1 and 5 become 0 and 6. Vertical starts
// stay absolute, may lie outside the image, and are clamped in RunPlane.
template <typename Sample>
bool BuildPlane(const ResampleKernel& kernel, uint8_t* block, PlaneGeometry& g) {
  using Weight = typename Passes<Sample>::Weight;
  if (!BuildAxis<Weight>(kernel, block, g.h) || !BuildAxis<Weight>(kernel, block, g.v)) {
    return false;
  }
  // The horizontal windows are read from a row that begins at source sample lo.
  for (int i = 0; i < g.h.axis.dst_count; ++i) g.h.starts[i] -= g.h.lo;
  return true;
}

// Both bounds are inclusive, so callers pass the last valid index, not the count.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Destination rows [rows.begin, rows.end) of one plane.
template <typename Sample>
void RunPlane(const PlaneGeometry& g, const Passes<Sample>& passes, uint8_t* block,
              const Sample* src, ptrdiff_t src_stride, Sample* dst, ptrdiff_t dst_stride,
              RowRange rows) {
  using Inter = typename Passes<Sample>::Inter;
  using Weight = typename Passes<Sample>::Weight;
  // The tables are stored untyped, so Sample here must be the type the geometry was reserved and
  // built with.
  const Weight* hweights = static_cast<const Weight*>(g.h.weights);
  const Weight* vweights = static_cast<const Weight*>(g.v.weights);
  const int channels = g.channels;
  const int src_width = g.h.axis.src_count, src_height = g.v.axis.src_count;
  const int dst_width = g.h.axis.dst_count;
  const int lo = g.h.lo, hi = g.h.hi;
  // Windows inside the row are read in place; others from a copy with the edges repeated.
  const bool in_place = lo >= 0 && hi <= src_width;
  Sample* edge_row = reinterpret_cast<Sample*>(block + g.edge_row_at);
  Inter* ring = reinterpret_cast<Inter*>(block + g.ring_at);
  Inter** ring_rows = reinterpret_cast<Inter**>(block + g.ring_rows_at);
  int* ring_keys = reinterpret_cast<int*>(block + g.ring_keys_at);
  const Inter** window = reinterpret_cast<const Inter**>(block + g.window_at);
  const int vtaps = g.v.taps;
  // Every slot starts out empty: -1 can never equal a clamped row number. The reset on each call
  // is essential because U and V run one after the other through the same block, and V would
  // otherwise pick up filtered rows of U.
  for (int s = 0; s < vtaps; ++s) {
    ring_rows[s] = ring + g.ring_stride * s;
    ring_keys[s] = -1;
  }
  // The part of the span that exists in the source row. For the span [-1, 9) over 8 pixels it is
  // [0, 8): the first loop below writes x = -1 from pixel 0, the block copy moves eight pixels,
  // and the last loop writes x = 8 from pixel 7.
  const int inner_lo = lo > 0 ? lo : 0, inner_hi = hi < src_width ? hi : src_width;
  for (int j = rows.begin; j < rows.end; ++j) {
    for (int t = 0; t < vtaps; ++t) {
      // Rows above or below the image repeat the first or last one. A window starting at -1 with 4
      // taps uses rows 0, 0, 1 and 2; the repeated row finds its key already set and is not
      // filtered again.
      const int r = Clamp(g.v.starts[j] + t, 0, src_height - 1);
      // With 4 taps, rows 5 to 8 occupy slots 1, 2, 3 and 0. If the next window is rows 7 to 10,
      // slots 3 and 0 are reused as they are and rows 9 and 10 replace the contents of slots 1 and
      // 2.
      const int slot = r % vtaps;
      if (ring_keys[slot] != r) {
        // The product is formed in ptrdiff_t, so a negative stride walks upwards and a large image
        // does not overflow int.
        const Sample* row = src + src_stride * r;
        const Sample* from;
        if (in_place) {
          // The starts were rebased to lo, so the pointer handed over has to begin at that pixel
          // and not at column 0.
          from = row + static_cast<ptrdiff_t>(lo) * channels;
        } else {
          // Does nothing when lo is not negative. The test against hi keeps the writes inside
          // edge_row should the whole span end left of column 0.
          for (int x = lo; x < hi && x < inner_lo; ++x) {
            memcpy(edge_row + (x - lo) * channels, row + Clamp(x, 0, src_width - 1) * channels,
                   sizeof(Sample) * channels);
          }
          // Without this guard a span lying wholly outside the row would give a negative count,
          // which turns into a huge size in memcpy.
          if (inner_hi > inner_lo) {
            memcpy(edge_row + (inner_lo - lo) * channels, row + inner_lo * channels,
                   sizeof(Sample) * channels * (inner_hi - inner_lo));
          }
          // Starting from the larger of inner_hi and lo keeps x - lo from going negative when the
          // span begins beyond the right edge.
          for (int x = inner_hi > lo ? inner_hi : lo; x < hi; ++x) {
            memcpy(edge_row + (x - lo) * channels, row + Clamp(x, 0, src_width - 1) * channels,
                   sizeof(Sample) * channels);
          }
          from = edge_row;
        }
        // The width here counts pixels; the kernel was chosen for the channel count and writes all
        // channels of each pixel.
        passes.h(from, g.h.starts, hweights, g.h.taps, ring_rows[slot], dst_width);
        ring_keys[slot] = r;
      }
      // Puts the slots back into tap order, so weight t meets source row start + t however the
      // ring is rotated.
      window[t] = ring_rows[slot];
    }
    // Weights and destination are both indexed by the absolute row j, so dst must point at row 0
    // of the whole plane even for a band. The width is in samples because this pass treats
    // interleaved channels alike.
    passes.Vertical(window, vweights + static_cast<ptrdiff_t>(j) * vtaps, vtaps,
                    dst + dst_stride * j, dst_width * channels);
  }
}

// Up to three planes of one sample type: the first with its own geometry, the others sharing
// the second geometry.
template <typename Sample>
struct PlaneJob {
  // Borrowed pointers to row 0 of whole planes. The source pointer and stride are taken after
  // FlipPlanes has run.
  const Sample* src;
  ptrdiff_t src_stride;
  Sample* dst;
  ptrdiff_t dst_stride;
  int geometry;  // 0 or 1
  // In this plane's own rows: a subsampled chroma plane carries the halved range.
  RowRange rows;
};

// Reserves all geometries, allocates once, builds the tables and only then runs the jobs. Every
// refusal therefore comes before the first write to a destination. axes[i][0] is the horizontal
// axis of geometry i and axes[i][1] the vertical one. Jobs share the working rows in the block, so
// they have to run one after another.
template <typename Sample>
int Resample(const ResampleKernel& kernel, const Passes<Sample>& passes, int channels,
             const ResampleAxis (&axes)[2][2], int geometries, const PlaneJob<Sample>* jobs,
             int job_count) {
  ScratchLayout layout;
  PlaneGeometry g[2];
  for (int i = 0; i < geometries; ++i) {
    if (!ReservePlane<Sample>(kernel, axes[i][0], axes[i][1], channels, layout, g[i])) {
      return detail::Refuse(kTarvexErrorSize);
    }
  }
  AlignedBuffer scratch(layout.size());
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* block = scratch.get<uint8_t>();
  for (int i = 0; i < geometries; ++i) {
    if (!BuildPlane<Sample>(kernel, block, g[i])) return detail::Refuse(kTarvexErrorMode);
  }
  for (int k = 0; k < job_count; ++k) {
    const PlaneJob<Sample>& job = jobs[k];
    RunPlane(g[job.geometry], passes, block, job.src, job.src_stride, job.dst, job.dst_stride,
             job.rows);
  }
  return 0;
}

// Area at exactly 2:1 in both axes is the rounded 2 x 2 mean, (a + b + c + d + 2) >> 2: the two
// passes give 32 (a + b) per row pair and then (2^18 (a + b + c + d) + 2^19) >> 20. The plane
// scalers' 2:1 box rows compute it directly.
bool IsHalvingArea(const ResampleKernel& kernel, int src_width, int src_height, int dst_width,
                   int dst_height) {
  // The ratio must be exact: 1920x1080 to 960x540 qualifies, 1919 to 960 does not. Because
  // dst_height is positive a negative src_height can never match, so callers test this after
  // FlipPlanes.
  return kernel.filter == kResampleArea && src_width == 2 * dst_width &&
         src_height == 2 * dst_height;
}

void HalvePlane(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                int dst_width, RowRange rows) {
  const auto row = detail::ChooseRowKernel(detail::kScaleRowDown2BoxForms, dst_width);
  for (int j = rows.begin; j < rows.end; ++j) {
    // Destination row j averages source rows 2j and 2j + 1, for example rows 6 and 7 for j = 3. No
    // state passes between rows, so a band needs nothing from its neighbours.
    row(src + 2 * j * src_stride, src_stride, dst + j * dst_stride, dst_width);
  }
}

// A plane's axis with its samples centred.
ResampleAxis Centred(int src, int dst) { return ResampleAxis{src, dst, src, dst, 2}; }

// Only the horizontal kernel depends on how channels are interleaved. Any count other than 4 or 2
// gets the single-channel one.
Passes<uint8_t> EightBitPasses(int channels) {
  Passes<uint8_t> p;
  p.h = channels == 4   ? detail::ChooseRowKernel(detail::kResampleARGBRowHForms, 0)
        : channels == 2 ? detail::ChooseRowKernel(detail::kResampleUVRowHForms, 0)
                        : detail::ChooseRowKernel(detail::kResampleRowHForms, 0);
  p.v = detail::ChooseRowKernel(detail::kResampleRowVForms, 0);
  return p;
}

// One plane of `channels` interleaved 8-bit samples a pixel.
int ResamplePacked(const uint8_t* src, int src_stride, int src_width, int src_height,
                   uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                   ResampleFilter filter, const ResampleParams* params, int channels,
                   RowRange rows) {
  if (!src || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  // Must come before AbsHeight and the table setup, which rely on bounded, non-zero sizes. The row
  // range is checked against the destination height in the same step.
  if (!SizesAccepted(src_width, src_height, dst_width, dst_height) || !rows.Inside(dst_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  ResampleKernel kernel;
  if (!detail::MakeResampleKernel(filter, params, &kernel)) {
    return detail::Refuse(kTarvexErrorMode);
  }
  // Runs before src_height is used as a row count by the halving test and the vertical axis below.
  if (!detail::FlipPlanes(src_height,
                          detail::Plane(src, src_stride, detail::AbsHeight(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  if (IsHalvingArea(kernel, src_width, src_height, dst_width, dst_height)) {
    // The entry points pass 1 or 4 channels. The other branch takes an ARGB kernel, so a
    // two-channel image must not be sent through here.
    if (channels == 1) {
      HalvePlane(src, src_stride, dst, dst_stride, dst_width, rows);
    } else {
      const auto row = detail::ChooseRowKernel(detail::kResampleARGBRowDown2BoxForms, dst_width);
      for (int j = rows.begin; j < rows.end; ++j) {
        row(src + 2 * j * static_cast<ptrdiff_t>(src_stride), src_stride,
            dst + j * static_cast<ptrdiff_t>(dst_stride), dst_width);
      }
    }
    return 0;
  }
  // The second geometry stays empty and is never read, since Resample is told to use one.
  const ResampleAxis axes[2][2] = {
      {Centred(src_width, dst_width), Centred(src_height, dst_height)}, {}};
  const PlaneJob<uint8_t> job{src, src_stride, dst, dst_stride, 0, rows};
  return Resample(kernel, EightBitPasses(channels), channels, axes, 1, &job, 1);
}

// The chroma axes of 4:2:0 (subsampled) or 4:4:4 planes: sited on the even luma columns and
// between the luma rows of each pair, positioned by the luma scale.
void ChromaAxes(bool subsampled, int src_width, int src_height, int dst_width, int dst_height,
                ResampleAxis (&axes)[2]) {
  if (!subsampled) {
    axes[0] = Centred(src_width, dst_width);
    axes[1] = Centred(src_height, dst_height);
    return;
  }
  // The sample counts are the chroma ones, but the scale comes from the luma lengths: with an odd
  // length the halved counts can have a different ratio, and chroma would drift against luma. The
  // last value carries the siting, 1 for columns on the even luma columns and 2, as in Centred,
  // for rows between a pair.
  axes[0] = ResampleAxis{detail::ChromaHalf(src_width), detail::ChromaHalf(dst_width), src_width,
                         dst_width, 1};
  axes[1] = ResampleAxis{detail::ChromaHalf(src_height), detail::ChromaHalf(dst_height),
                         src_height, dst_height, 2};
}

int ResampleYuv(bool subsampled, const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                int src_stride_u, const uint8_t* src_v, int src_stride_v, int src_width,
                int src_height, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int dst_width,
                int dst_height, ResampleFilter filter, const ResampleParams* params,
                RowRange rows) {
  if (!src_y || !src_u || !src_v || !dst_y || !dst_u || !dst_v) {
    return detail::Refuse(kTarvexErrorNullPointer);
  }
  // A subsampled band must begin on an even row because two luma rows share a chroma row. If one
  // band ended at 5 and the next began there, the first would write chroma rows up to 2 and the
  // second would start at 2 again.
  if (!SizesAccepted(src_width, src_height, dst_width, dst_height) || !rows.Inside(dst_height) ||
      (subsampled && rows.begin % 2 != 0)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  ResampleKernel kernel;
  if (!detail::MakeResampleKernel(filter, params, &kernel)) {
    return detail::Refuse(kTarvexErrorMode);
  }
  const int src_rows = detail::AbsHeight(src_height);
  // Each plane is described with its own row count, as chroma may have fewer rows than luma.
  const int src_chroma_rows = subsampled ? detail::ChromaHalf(src_rows) : src_rows;
  if (!detail::FlipPlanes(src_height, detail::Plane(src_y, src_stride_y, src_rows),
                          detail::Plane(src_u, src_stride_u, src_chroma_rows),
                          detail::Plane(src_v, src_stride_v, src_chroma_rows))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  // The first index is the geometry number used in the jobs: 0 for luma, 1 for the chroma shared
  // by U and V.
  ResampleAxis axes[2][2] = {{Centred(src_width, dst_width), Centred(src_height, dst_height)}};
  ChromaAxes(subsampled, src_width, src_height, dst_width, dst_height, axes[1]);
  // Luma rows [4, 7) become chroma rows [2, 4): the end is rounded up so that an odd last luma row
  // still gets its chroma.
  const RowRange chroma_rows_out = subsampled ? rows.Halved() : rows;
  const PlaneJob<uint8_t> jobs[3] = {
      {src_y, src_stride_y, dst_y, dst_stride_y, 0, rows},
      {src_u, src_stride_u, dst_u, dst_stride_u, 1, chroma_rows_out},
      {src_v, src_stride_v, dst_v, dst_stride_v, 1, chroma_rows_out}};
  if (!IsHalvingArea(kernel, src_width, src_height, dst_width, dst_height)) {
    return Resample(kernel, EightBitPasses(1), 1, axes, 2, jobs, 3);
  }
  // Luma (and 4:4:4 chroma) halved by the box rows; left-sited chroma is no 2 x 2 box and is
  // resampled first, since only it can still refuse.
  if (subsampled) {
    // With luma left out, chroma is the only geometry, so its jobs refer to number 0 here instead
    // of 1.
    const ResampleAxis chroma[2][2] = {{axes[1][0], axes[1][1]}, {}};
    const PlaneJob<uint8_t> chroma_jobs[2] = {
        {src_u, src_stride_u, dst_u, dst_stride_u, 0, chroma_rows_out},
        {src_v, src_stride_v, dst_v, dst_stride_v, 0, chroma_rows_out}};
    // Resample has already reported the reason through Refuse. Luma has not been written at this
    // point.
    if (Resample(kernel, EightBitPasses(1), 1, chroma, 1, chroma_jobs, 2) != 0) return -1;
  } else {
    // Full-size chroma has the same width and rows as luma, so the same box and the unhalved range
    // apply.
    HalvePlane(src_u, src_stride_u, dst_u, dst_stride_u, dst_width, rows);
    HalvePlane(src_v, src_stride_v, dst_v, dst_stride_v, dst_width, rows);
  }
  HalvePlane(src_y, src_stride_y, dst_y, dst_stride_y, dst_width, rows);
  return 0;
}

// The single-plane path for 16-bit samples. It has no box shortcut, so exact 2:1 area also goes
// through the two passes.
int ResampleSixteen(const uint16_t* src, int src_stride, int src_width, int src_height,
                    uint16_t* dst, int dst_stride, int dst_width, int dst_height, int depth,
                    ResampleFilter filter, const ResampleParams* params, RowRange rows) {
  if (!src || !dst) return detail::Refuse(kTarvexErrorNullPointer);
  if (!SizesAccepted(src_width, src_height, dst_width, dst_height) || !rows.Inside(dst_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  ResampleKernel kernel;
  // The depth is tested first, which keeps the shift that forms max_value within 1 to 16.
  if (depth < 1 || depth > 16 || !detail::MakeResampleKernel(filter, params, &kernel)) {
    return detail::Refuse(kTarvexErrorMode);
  }
  if (!detail::FlipPlanes(src_height,
                          detail::Plane(src, src_stride, detail::AbsHeight(src_height)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  const ResampleAxis axes[2][2] = {
      {Centred(src_width, dst_width), Centred(src_height, dst_height)}, {}};
  Passes<uint16_t> passes;
  passes.h = detail::ChooseRowKernel(detail::kResampleRowH16Forms, 0);
  passes.v = detail::ChooseRowKernel(detail::kResampleRowV16Forms, 0);
  // A depth of 10 gives 1023, and 16 gives 65535.
  passes.max_value = (1 << depth) - 1;
  const PlaneJob<uint16_t> job{src, src_stride, dst, dst_stride, 0, rows};
  return Resample(kernel, passes, 1, axes, 1, &job, 1);
}

}  // namespace

extern "C" {

// AllRows is formed before any check, but a destination height of zero or less is still refused by
// SizesAccepted before a row is touched.
int ResamplePlane(const uint8_t* src, int src_stride, int src_width, int src_height,
                  uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                  ResampleFilter filter, const ResampleParams* params) {
  return ResamplePacked(src, src_stride, src_width, src_height, dst, dst_stride, dst_width,
                        dst_height, filter, params, 1, AllRows(dst_height));
}

// Strides count 16-bit samples, not bytes, since they are added to uint16_t pointers.
int ResamplePlane_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                     uint16_t* dst, int dst_stride, int dst_width, int dst_height, int depth,
                     ResampleFilter filter, const ResampleParams* params) {
  return ResampleSixteen(src, src_stride, src_width, src_height, dst, dst_stride, dst_width,
                         dst_height, depth, filter, params, AllRows(dst_height));
}

// Widths count pixels of four bytes, while the strides count bytes.
int ARGBResample(const uint8_t* src_argb, int src_stride_argb, int src_width, int src_height,
                 uint8_t* dst_argb, int dst_stride_argb, int dst_width, int dst_height,
                 ResampleFilter filter, const ResampleParams* params) {
  return ResamplePacked(src_argb, src_stride_argb, src_width, src_height, dst_argb,
                        dst_stride_argb, dst_width, dst_height, filter, params, 4,
                        AllRows(dst_height));
}

int I420Resample(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, int src_width, int src_height,
                 uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                 uint8_t* dst_v, int dst_stride_v, int dst_width, int dst_height,
                 ResampleFilter filter, const ResampleParams* params) {
  return ResampleYuv(true, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                     src_width, src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                     dst_stride_v, dst_width, dst_height, filter, params, AllRows(dst_height));
}

// Chroma planes have the full luma size here, so they use the same centred axes as luma.
int I444Resample(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, int src_width, int src_height,
                 uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                 uint8_t* dst_v, int dst_stride_v, int dst_width, int dst_height,
                 ResampleFilter filter, const ResampleParams* params) {
  return ResampleYuv(false, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                     src_width, src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                     dst_stride_v, dst_width, dst_height, filter, params, AllRows(dst_height));
}

// Follows the same steps as Resample but spells them out, because luma has one channel and the UV
// plane two, and Resample takes one channel count for all its jobs. Both geometries share one
// scratch block.
int NV12Resample(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                 int src_stride_uv, int src_width, int src_height, uint8_t* dst_y,
                 int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int dst_width,
                 int dst_height, ResampleFilter filter, const ResampleParams* params) {
  if (!src_y || !src_uv || !dst_y || !dst_uv) return detail::Refuse(kTarvexErrorNullPointer);
  if (!SizesAccepted(src_width, src_height, dst_width, dst_height)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  ResampleKernel kernel;
  if (!detail::MakeResampleKernel(filter, params, &kernel)) {
    return detail::Refuse(kTarvexErrorMode);
  }
  const int rows = detail::AbsHeight(src_height);
  if (!detail::FlipPlanes(src_height, detail::Plane(src_y, src_stride_y, rows),
                          detail::Plane(src_uv, src_stride_uv, detail::ChromaHalf(rows)))) {
    return detail::Refuse(kTarvexErrorStride);
  }
  ScratchLayout layout;
  PlaneGeometry luma, chroma;
  ResampleAxis chroma_axes[2];
  ChromaAxes(true, src_width, src_height, dst_width, dst_height, chroma_axes);
  const bool halve = IsHalvingArea(kernel, src_width, src_height, dst_width, dst_height);
  // When luma is halved by box rows its geometry is never reserved, so the build and run steps
  // below have to skip it under the same condition. Chroma is always reserved.
  if ((!halve && !ReservePlane<uint8_t>(kernel, Centred(src_width, dst_width),
                                        Centred(src_height, dst_height), 1, layout, luma)) ||
      !ReservePlane<uint8_t>(kernel, chroma_axes[0], chroma_axes[1], 2, layout, chroma)) {
    return detail::Refuse(kTarvexErrorSize);
  }
  AlignedBuffer scratch(layout.size());
  if (!scratch.ok()) return detail::Refuse(kTarvexErrorMemory);
  uint8_t* block = scratch.get<uint8_t>();
  // The last step that can refuse; neither destination plane has been written before it.
  if ((!halve && !BuildPlane<uint8_t>(kernel, block, luma)) ||
      !BuildPlane<uint8_t>(kernel, block, chroma)) {
    return detail::Refuse(kTarvexErrorMode);
  }
  if (halve) {
    HalvePlane(src_y, src_stride_y, dst_y, dst_stride_y, dst_width, AllRows(dst_height));
  } else {
    RunPlane(luma, EightBitPasses(1), block, src_y, src_stride_y, dst_y, dst_stride_y,
             AllRows(dst_height));
  }
  // Chroma takes the two passes even at exactly 2:1, because its columns are sited on the even
  // luma columns and a 2 x 2 box would shift them.
  RunPlane(chroma, EightBitPasses(2), block, src_uv, src_stride_uv, dst_uv, dst_stride_uv,
           AllRows(detail::ChromaHalf(dst_height)));
  return 0;
}

}  // extern "C"

namespace detail {

// Source, destination and sizes describe the whole image; only the rows are limited. Calls for [0,
// 270) and [270, 540) together write what ResamplePlane writes for 540 rows, and each call
// allocates its own working memory.
int ResamplePlaneRowRange(const uint8_t* src, int src_stride, int src_width, int src_height,
                          uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                          ResampleFilter filter, const ResampleParams* params, int row_begin,
                          int row_end) {
  return ResamplePacked(src, src_stride, src_width, src_height, dst, dst_stride, dst_width,
                        dst_height, filter, params, 1, RowRange{row_begin, row_end});
}

int ARGBResampleRowRange(const uint8_t* src_argb, int src_stride_argb, int src_width,
                         int src_height, uint8_t* dst_argb, int dst_stride_argb, int dst_width,
                         int dst_height, ResampleFilter filter, const ResampleParams* params,
                         int row_begin, int row_end) {
  return ResamplePacked(src_argb, src_stride_argb, src_width, src_height, dst_argb,
                        dst_stride_argb, dst_width, dst_height, filter, params, 4,
                        RowRange{row_begin, row_end});
}

// Takes the same arguments as ResamplePlane_16 plus the band, and a band outside the destination
// is refused as a size error.
int ResamplePlaneRowRange_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                             uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                             int depth, ResampleFilter filter, const ResampleParams* params,
                             int row_begin, int row_end) {
  return ResampleSixteen(src, src_stride, src_width, src_height, dst, dst_stride, dst_width,
                         dst_height, depth, filter, params, RowRange{row_begin, row_end});
}

// row_begin and row_end are luma rows. For subsampled planes row_begin must be even, so an image
// has to be cut at even rows: 541 rows may be split into [0, 270) and [270, 541), but not at 271.
int YuvResampleRowRange(bool subsampled, const uint8_t* src_y, int src_stride_y,
                        const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                        int src_stride_v, int src_width, int src_height, uint8_t* dst_y,
                        int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                        int dst_stride_v, int dst_width, int dst_height, ResampleFilter filter,
                        const ResampleParams* params, int row_begin, int row_end) {
  return ResampleYuv(subsampled, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                     src_width, src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                     dst_stride_v, dst_width, dst_height, filter, params,
                     RowRange{row_begin, row_end});
}

}  // namespace detail
}  // namespace tarvex
