// Every wrapper shape, exercised with small fixed-step test kernels through the conformance
// harness: the wrapper must equal a plain loop for every width and never touch a byte outside
// its rows. The test kernels refuse widths that are not whole steps, as x86 kernels would
// misbehave on them.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "harness/conformance.h"
#include "core/row_tails_plane.h"
#include "core/wrapped_forms.h"

namespace tarvex_test {
namespace {

using namespace tarvex::detail;  // NOLINT

// The guard in front of each stepped kernel. It also refuses width 0, so a wrapper has to skip the
// kernel when no whole step is left. A refusal marks the test as failed and the kernel then leaves
// its output alone; the test itself runs on.
template <int Step>
bool WholeSteps(int width) {
  if (width > 0 && width % Step == 0) return true;
  ADD_FAILURE() << "kernel of step " << Step << " called with width " << width;
  return false;
}

// Shape 1: a full-resolution and a half-width input, a parameter, one output.
void PackRow_C(const uint8_t* y, const uint8_t* u, uint8_t* out, int add, int width) {
  // Each pixel gives two bytes, and two neighbours share one u. An odd width uses a last u of its
  // own: width 5 reads u[0] to u[2]. The sum wraps at 256 through the cast.
  for (int i = 0; i < width; ++i) {
    out[2 * i] = static_cast<uint8_t>(y[i] + add);
    out[2 * i + 1] = u[i / 2];
  }
}
// The stepped kernels share this pattern: check the width, then run the plain loop. Any difference
// from the reference therefore comes from the wrapper and not from the kernel's arithmetic.
void PackRow_Step8(const uint8_t* y, const uint8_t* u, uint8_t* out, int add, int width) {
  if (WholeSteps<8>(width)) PackRow_C(y, u, out, add, width);
}

// Shape 1 with a packed 4:2:2 output: an odd width receives a whole last group.
void GroupRow_C(const uint8_t* y, const uint8_t* u, uint8_t* out, int width) {
  // Counts groups of two pixels, rounding up: width 5 gives three groups, 12 bytes in all.
  for (int k = 0; 2 * k < width; ++k) {
    out[4 * k] = y[2 * k];
    out[4 * k + 1] = u[k];
    // The second luma of an odd last group is 0 and y is not read past its end. A stepped kernel
    // copies whatever it finds in that place, so the wrapper has to give it a zero there.
    out[4 * k + 2] = 2 * k + 1 < width ? y[2 * k + 1] : 0;
    out[4 * k + 3] = static_cast<uint8_t>(u[k] ^ 0xFF);
  }
}
void GroupRow_Step16(const uint8_t* y, const uint8_t* u, uint8_t* out, int width) {
  if (WholeSteps<16>(width)) GroupRow_C(y, u, out, width);
}

// Shape 1 with an output whose other bits must survive.
void NibbleRow_C(const uint8_t* src, uint8_t* dst, int width) {
  // Keeps the high four bits of the old output: 0xA5 with source 0x3C becomes 0xAC. A wrapper that
  // runs the kernel on a temporary must first load the old output into it.
  for (int i = 0; i < width; ++i) dst[i] = static_cast<uint8_t>((dst[i] & 0xF0) | (src[i] & 0x0F));
}
void NibbleRow_Step8(const uint8_t* src, uint8_t* dst, int width) {
  if (WholeSteps<8>(width)) NibbleRow_C(src, dst, width);
}

// Shape 2: 2x2 means of channel 0 of 4-byte pixels; a lone last column is averaged alone.
void BlockRow_C(const uint8_t* src, int stride, uint8_t* dst, int width) {
  // The second row starts stride bytes after the first. Both are read at every width, even in the
  // lone last column.
  const uint8_t* t = src + stride;
  for (int k = 0; 2 * k + 1 < width; ++k) {
    dst[k] = static_cast<uint8_t>((src[8 * k] + src[8 * k + 4] + t[8 * k] + t[8 * k + 4] + 2) >> 2);
  }
  // With width 5 the loop fills dst[0] and dst[1], and this fills dst[2] from pixel 4 of both
  // rows. The result equals a full block with that pixel doubled: for 10 and 13, (23 + 1) >> 1 and
  // (46 + 2) >> 2 are both 12.
  if (width & 1) dst[width / 2] = static_cast<uint8_t>((src[4 * (width - 1)] + t[4 * (width - 1)] + 1) >> 1);
}
void BlockRow_Step16(const uint8_t* src, int stride, uint8_t* dst, int width) {
  if (WholeSteps<16>(width)) BlockRow_C(src, stride, dst, width);
}

// Shape 2, blend form: destination first, fraction after the width.
void BlendRow_C(uint8_t* dst, const uint8_t* src, ptrdiff_t stride, int width, int fraction) {
  // The fraction stays in 0 to 255, so the second row never gets the full weight of 256. At 0 the
  // result is the first row exactly. With 100, 200 and fraction 64 it is (19200 + 12800 + 128) >>
  // 8 = 125.
  const int f = fraction & 255;
  for (int i = 0; i < width; ++i) {
    dst[i] = static_cast<uint8_t>((src[i] * (256 - f) + src[i + stride] * f + 128) >> 8);
  }
}
void BlendRow_Step16(uint8_t* dst, const uint8_t* src, ptrdiff_t stride, int width, int fraction) {
  if (WholeSteps<16>(width)) BlendRow_C(dst, src, stride, width, fraction);
}

// Shape 3: 2-byte pixels reversed.
void ReverseRow_C(const uint8_t* src, uint8_t* dst, int width) {
  // The last source pixel comes first, with its two bytes still in order. The end of the
  // destination thus comes from the start of the source, so a wrapper must walk the two rows in
  // opposite directions.
  for (int i = 0; i < width; ++i) {
    dst[2 * i] = src[2 * (width - 1 - i)];
    dst[2 * i + 1] = src[2 * (width - 1 - i) + 1];
  }
}
void ReverseRow_Step8(const uint8_t* src, uint8_t* dst, int width) {
  if (WholeSteps<8>(width)) ReverseRow_C(src, dst, width);
}

// Shape 4.
void FillRow_C(uint8_t* dst, uint8_t value, int width) {
  // There is no source to copy, so the value alone decides every byte.
  for (int i = 0; i < width; ++i) dst[i] = value;
}
void FillRow_Step4(uint8_t* dst, uint8_t value, int width) {
  if (WholeSteps<4>(width)) FillRow_C(dst, value, width);
}

// Shape 5: tiles 16 bytes wide, kTileStride bytes apart.
constexpr int kTileStride = 32;
void DetileRow_C(const uint8_t* src, ptrdiff_t tile_stride, uint8_t* dst, int width) {
  // Column 20 is column 4 of the second tile and so lies at 32 + 4 = 36. Bytes 16 to 31 are the
  // gap between the tiles and are not read.
  for (int i = 0; i < width; ++i) dst[i] = src[(i / 16) * tile_stride + i % 16];
}
void DetileRow_Step16(const uint8_t* src, ptrdiff_t tile_stride, uint8_t* dst, int width) {
  if (WholeSteps<16>(width)) DetileRow_C(src, tile_stride, dst, width);
}
void DetileSplitRow_C(const uint8_t* src, ptrdiff_t tile_stride, uint8_t* u, uint8_t* v,
                      int width) {
  // Steps by pairs, which never straddle two tiles because 16 is even. With width 17 the last pair
  // is half there: u[8] comes from src[32] and v[8] is 0.
  for (int i = 0; i < width; i += 2) {
    u[i / 2] = src[(i / 16) * tile_stride + i % 16];
    v[i / 2] = i + 1 < width ? src[(i / 16) * tile_stride + i % 16 + 1] : 0;
  }
}
void DetileSplitRow_Step16(const uint8_t* src, ptrdiff_t tile_stride, uint8_t* u, uint8_t* v,
                           int width) {
  if (WholeSteps<16>(width)) DetileSplitRow_C(src, tile_stride, u, v, width);
}
// Bytes from the start of the source to the last one a row of this width reads. Width 20 gives 32
// + 4 = 36. Width 32 gives 32 + 16 = 48, not 64: the gap after the last tile does not belong to
// the row, so reading it counts as going outside.
size_t TiledBytes(int width) {
  // Without this, width 0 would reach the last branch and turn a negative tile count into a huge
  // size.
  if (width == 0) return 0;
  const int r = width % 16;
  return r ? static_cast<size_t>(width / 16) * kTileStride + r
           : static_cast<size_t>(width / 16 - 1) * kTileStride + 16;
}

// Shape 6: halving, 4:3 reduction, even column steps, transposition.
void Down2Row_C(const uint8_t* src, ptrdiff_t, uint8_t* dst, int width) {
  // Keeps the second of each two source bytes, so a row of width bytes needs 2 * width bytes of
  // source. The stride has no name because only one row is read.
  for (int i = 0; i < width; ++i) dst[i] = src[2 * i + 1];
}
void Down2Row_Step16(const uint8_t* src, ptrdiff_t stride, uint8_t* dst, int width) {
  if (WholeSteps<16>(width)) Down2Row_C(src, stride, dst, width);
}
void Down34Row_C(const uint8_t* src, ptrdiff_t, uint8_t* dst, int width) {
  // The loop writes in threes, so another width would put bytes past the end of the row. A wrapper
  // has to keep its remainder a multiple of 3 as well.
  EXPECT_EQ(0, width % 3);
  for (int k = 0; 3 * k < width; ++k) {
    // Four source bytes give three: 0, 1 and 3 are kept and 2 is dropped. A step of 24 outputs
    // consumes 32 source bytes.
    dst[3 * k] = src[4 * k];
    dst[3 * k + 1] = src[4 * k + 1];
    dst[3 * k + 2] = src[4 * k + 3];
  }
}
void Down34Row_Step24(const uint8_t* src, ptrdiff_t stride, uint8_t* dst, int width) {
  if (WholeSteps<24>(width)) Down34Row_C(src, stride, dst, width);
}
constexpr int kColumnStep = 3;
void EvenRow_C(const uint8_t* src, ptrdiff_t, int stepx, uint8_t* dst, int width) {
  for (int i = 0; i < width; ++i) {
    // Output pixel i is source pixel i * stepx, copied whole. With a step of 3 and width 5 the
    // last one read is pixel 12.
    for (int c = 0; c < 4; ++c) dst[4 * i + c] = src[4 * i * stepx + c];
  }
}
void EvenRow_Step4(const uint8_t* src, ptrdiff_t stride, int stepx, uint8_t* dst, int width) {
  if (WholeSteps<4>(width)) EvenRow_C(src, stride, stepx, dst, width);
}
void TransposeRow_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width) {
  for (int i = 0; i < width; ++i) {
    // Source column i becomes destination row i, 8 bytes long. The width counts source columns, so
    // going on by one step moves right in the source but down by whole strides in the destination.
    for (int j = 0; j < 8; ++j) dst[i * dst_stride + j] = src[j * src_stride + i];
  }
}
void TransposeRow_Step8(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                        int width) {
  if (WholeSteps<8>(width)) TransposeRow_C(src, src_stride, dst, dst_stride, width);
}

// Shape 7: the interior of a 2x linear and bilinear enlargement, Channels samples a pixel.
template <int C>
void UpInner_C(const uint8_t* s, uint8_t* d, int dst_width) {
  // Takes an even number of output pixels and reads one source pixel more than half of them: 8
  // outputs need 5. Between 10 and 20 it writes (30 + 20 + 2) >> 2 = 13 and (10 + 60 + 2) >> 2 =
  // 18.
  for (int k = 0; k < dst_width / 2; ++k) {
    for (int c = 0; c < C; ++c) {
      const int a = s[k * C + c], b = s[(k + 1) * C + c];
      d[2 * k * C + c] = static_cast<uint8_t>((3 * a + b + 2) >> 2);
      d[(2 * k + 1) * C + c] = static_cast<uint8_t>((a + 3 * b + 2) >> 2);
    }
  }
}
template <int C>
void UpInner_Step8(const uint8_t* s, uint8_t* d, int dst_width) {
  // The step counts destination pixels, which are twice the source pixels consumed.
  if (WholeSteps<8>(dst_width)) UpInner_C<C>(s, d, dst_width);
}
// The whole row, straight from the arithmetic: edges copy, interior 3:1.
template <int C>
void UpWhole(const uint8_t* s, uint8_t* d, int w) {
  // Serves as the reference in place of UpInner_C, which leaves the edges out. Output pixel 1 here
  // is pixel 0 of the interior.
  for (int i = 0; i < w; ++i) {
    for (int c = 0; c < C; ++c) {
      int v;
      if (i == 0) {
        // Also covers width 1, where the first and the last pixel are the same.
        v = s[c];
      } else if (i == w - 1) {
        // The last source pixel for odd and even widths alike: index 2 for width 5 and also for
        // width 6.
        v = s[(w - 1) / 2 * C + c];
      } else {
        // Pixels 1 and 2 lie between source pixels 0 and 1. The odd one is nearer to the first of
        // the two, the even one to the second.
        const int k = (i - 1) / 2;
        const int a = s[k * C + c], b = s[(k + 1) * C + c];
        v = (i & 1) ? (3 * a + b + 2) >> 2 : (a + 3 * b + 2) >> 2;
      }
      d[i * C + c] = static_cast<uint8_t>(v);
    }
  }
}
void BiInner_C(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int dst_width) {
  const uint8_t* t = s + ss;
  uint8_t* e = d + ds;
  for (int k = 0; k < dst_width / 2; ++k) {
    // The weights 9, 3, 3 and 1 add up to 16, and the 8 rounds. The nearest sample gets 9: d lies
    // nearer to row s and e to row t. With s all 0 and t all 16, d gets (48 + 16 + 8) >> 4 = 4 and
    // e gets (144 + 48 + 8) >> 4 = 12.
    d[2 * k] = static_cast<uint8_t>((9 * s[k] + 3 * s[k + 1] + 3 * t[k] + t[k + 1] + 8) >> 4);
    d[2 * k + 1] = static_cast<uint8_t>((3 * s[k] + 9 * s[k + 1] + t[k] + 3 * t[k + 1] + 8) >> 4);
    e[2 * k] = static_cast<uint8_t>((3 * s[k] + s[k + 1] + 9 * t[k] + 3 * t[k + 1] + 8) >> 4);
    e[2 * k + 1] = static_cast<uint8_t>((s[k] + 3 * s[k + 1] + 3 * t[k] + 9 * t[k + 1] + 8) >> 4);
  }
}
void BiInner_Step16(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int dst_width) {
  if (WholeSteps<16>(dst_width)) BiInner_C(s, ss, d, ds, dst_width);
}
void BiWhole(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) {
  const uint8_t* t = s + ss;
  uint8_t* e = d + ds;
  for (int i = 0; i < w; ++i) {
    // An edge column has no neighbour to blend with sideways, so only the two rows are mixed, 3:1.
    // Width 1 is caught here too, with m = 0.
    if (i == 0 || i == w - 1) {
      const int m = i == 0 ? 0 : (w - 1) / 2;
      d[i] = static_cast<uint8_t>((3 * s[m] + t[m] + 2) >> 2);
      e[i] = static_cast<uint8_t>((s[m] + 3 * t[m] + 2) >> 2);
      continue;
    }
    const int k = (i - 1) / 2;
    // For i = 1 the near column is 0 and the far one 1; for i = 2 they change places.
    const int n = (i & 1) ? k : k + 1, f = (i & 1) ? k + 1 : k;  // near and far columns
    d[i] = static_cast<uint8_t>((9 * s[n] + 3 * s[f] + 3 * t[n] + t[f] + 8) >> 4);
    e[i] = static_cast<uint8_t>((3 * s[n] + s[f] + 9 * t[n] + 3 * t[f] + 8) >> 4);
  }
}

// Describes two rows of the same length. The distance between them comes from the harness, through
// in_stride or out_stride.
RowSpec Pair(RowBytes bytes) {
  RowSpec layout{bytes};
  layout.rows = 2;
  return layout;
}

// A 512-bit kernel's ARGB step, 64 pixels (256 bytes): wrappers built from table rows, whose
// temporaries must hold a whole step of every row.
void InvertRow_C(const uint8_t* src, uint8_t* dst, int width) {
  // The complement is computed as an int, and the cast keeps its low byte: 0x0F becomes 0xF0.
  for (int i = 0; i < 4 * width; ++i) dst[i] = static_cast<uint8_t>(~src[i]);
}
void InvertRow_Step64(const uint8_t* src, uint8_t* dst, int width) {
  if (WholeSteps<64>(width)) InvertRow_C(src, dst, width);
}
void ReverseARGBRow_C(const uint8_t* src, uint8_t* dst, int width) {
  // Moves whole pixels, so the four channels keep their order inside each one.
  for (int i = 0; i < width; ++i) memcpy(dst + 4 * i, src + 4 * (width - 1 - i), 4);
}
void ReverseARGBRow_Step64(const uint8_t* src, uint8_t* dst, int width) {
  if (WholeSteps<64>(width)) ReverseARGBRow_C(src, dst, width);
}
// Channel 0 of each 2x2 block of 4-byte pixels, as BlockRow, 64 pixels a step.
void BlockRow_Step64(const uint8_t* src, int stride, uint8_t* dst, int width) {
  // A step reads 256 bytes from each of two rows and writes 32.
  if (WholeSteps<64>(width)) BlockRow_C(src, stride, dst, width);
}
using InvertRowFn = void (*)(const uint8_t*, uint8_t*, int);
using BlockRowFn = void (*)(const uint8_t*, int, uint8_t*, int);
// The cases below take the wrapper straight from entry 1 of these tables. The feature flag is
// therefore not consulted, and the kernels, being plain C++, run on any processor.
constexpr RowForm<InvertRowFn> kInvertRowForms[] = {
    TARVEX_REFERENCE_FORM(InvertRow),
    TARVEX_WRAPPED_FORM(tarvex::kFeatureSse2, 64, InvertRow, Step64,
                        Temporary<PixelRow<4>, PixelRow<4>>),
};
constexpr RowForm<InvertRowFn> kReverseARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(ReverseARGBRow),
    TARVEX_WRAPPED_FORM(tarvex::kFeatureSse2, 64, ReverseARGBRow, Step64, Mirrored<4>),
};
// Takes the same final true as the direct RowPairTail case, since both wrap BlockRow with its lone
// last column.
constexpr RowForm<BlockRowFn> kBlockRowForms[] = {
    TARVEX_REFERENCE_FORM(BlockRow),
    TARVEX_WRAPPED_FORM(tarvex::kFeatureSse2, 64, BlockRow, Step64,
                        RowPair<PixelRow<4>, Planes<PixelRow<1, 2>>, true>),
};

// Fills in what every case needs and leaves widths and outputs_are_read at their defaults, to be
// changed on the returned object where a shape calls for it.
KernelCase Case(const char* name, int step, std::vector<RowSpec> in, std::vector<RowSpec> out,
                KernelCall kernel, KernelCall reference) {
  KernelCase c;
  c.name = name;
  c.step = step;
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  c.kernel = std::move(kernel);
  c.reference = std::move(reference);
  return c;
}

// Each case pairs a call through the wrapper with a plain loop over the same rows and parameter.
// The step and the row sizes must agree with the template arguments of the wrapper, since the
// harness judges stray reads and writes by those sizes. The names become test names, so they must
// be unique and use only letters, digits and underscores.
std::vector<KernelCase> ShapeCases() {
  std::vector<KernelCase> cases;
  cases.push_back(Case(
      "TemporaryTail_TwoInputsAndParameter", 8, {{PerPixel(1)}, {PerPixelPair(1)}},
      {{PerPixel(2)}},
      [](const Rows& r, int w) {
        // The mask keeps the added value in 0 to 63. The reference has to use the same mask, or
        // the two would differ for larger parameters.
        TemporaryTail<PackRow_Step8, 8, Planes<Plane<1>, Plane<1, 2>>, Planes<Plane<2>>>::Run(
            r.in[0], r.in[1], r.out[0], static_cast<int>(r.param & 63), w);
      },
      [](const Rows& r, int w) { PackRow_C(r.in[0], r.in[1], r.out[0], r.param & 63, w); }));
  cases.push_back(Case(
      "TemporaryTail_PackedGroupOutput", 16, {{PerPixel(1)}, {PerPixelPair(1)}},
      {{PerPixelPair(4)}},
      [](const Rows& r, int w) {
        // Plane<4, 2> stands for 4 bytes per two pixels, matching PerPixelPair(4) in the output:
        // width 5 takes 12 bytes, the incomplete group included.
        TemporaryTail<GroupRow_Step16, 16, Planes<Plane<1>, Plane<1, 2>>,
                      Planes<Plane<4, 2>>>::Run(r.in[0], r.in[1], r.out[0], w);
      },
      [](const Rows& r, int w) { GroupRow_C(r.in[0], r.in[1], r.out[0], w); }));
  KernelCase nibble = Case(
      "TemporaryTail_ReadsItsOutput", 8, {{PerPixel(1)}}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        // The final true is for kernels that read their output, as NibbleRow does for the high
        // bits.
        TemporaryTail<NibbleRow_Step8, 8, Planes<Plane<1>>, Planes<Plane<1>>, true>::Run(
            r.in[0], r.out[0], w);
      },
      [](const Rows& r, int w) { NibbleRow_C(r.in[0], r.out[0], w); });
  // The result depends on the bytes already in the output, so wrapper and reference can agree only
  // if both start from the same ones.
  nibble.outputs_are_read = true;
  cases.push_back(nibble);
  cases.push_back(Case(
      "RowPairTail_OddColumnAveragedAlone", 16, {Pair(PerPixel(4))}, {{PerPixelPair(1)}},
      [](const Rows& r, int w) {
        RowPairTail<BlockRow_Step16, 16, Plane<4>, Planes<Plane<1, 2>>, true>::Run(
            r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], w);
      },
      [](const Rows& r, int w) {
        BlockRow_C(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], w);
      }));
  cases.push_back(Case(
      "InterpolateTail", 16, {Pair(PerPixel(1))}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        // The blend form passes the destination first and the fraction last, an order of its own
        // among these shapes.
        InterpolateTail<BlendRow_Step16, 16, 1>::Run(r.out[0], r.in[0], r.in_stride[0], w,
                                                     static_cast<int>(r.param & 255));
      },
      [](const Rows& r, int w) {
        BlendRow_C(r.out[0], r.in[0], r.in_stride[0], w, static_cast<int>(r.param & 255));
      }));
  cases.push_back(Case(
      "MirrorTail", 8, {{PerPixel(2)}}, {{PerPixel(2)}},
      [](const Rows& r, int w) { MirrorTail<ReverseRow_Step8, 8, 2>::Run(r.in[0], r.out[0], w); },
      [](const Rows& r, int w) { ReverseRow_C(r.in[0], r.out[0], w); }));
  cases.push_back(Case(
      "FillTail", 4, {}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        FillTail<FillRow_Step4, 4>::Run(r.out[0], static_cast<uint8_t>(r.param), w);
      },
      [](const Rows& r, int w) { FillRow_C(r.out[0], static_cast<uint8_t>(r.param), w); }));
  cases.push_back(Case(
      "TableRow_TemporaryTail_64ARGBPixels", 64, {{PerPixel(4)}}, {{PerPixel(4)}},
      [](const Rows& r, int w) { kInvertRowForms[1].any(r.in[0], r.out[0], w); },
      [](const Rows& r, int w) { InvertRow_C(r.in[0], r.out[0], w); }));
  cases.push_back(Case(
      "TableRow_MirrorTail_64ARGBPixels", 64, {{PerPixel(4)}}, {{PerPixel(4)}},
      [](const Rows& r, int w) { kReverseARGBRowForms[1].any(r.in[0], r.out[0], w); },
      [](const Rows& r, int w) { ReverseARGBRow_C(r.in[0], r.out[0], w); }));
  cases.push_back(Case(
      "TableRow_RowPairTail_64ARGBPixels", 64, {Pair(PerPixel(4))}, {{PerPixelPair(1)}},
      [](const Rows& r, int w) {
        kBlockRowForms[1].any(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], w);
      },
      [](const Rows& r, int w) {
        BlockRow_C(r.in[0], static_cast<int>(r.in_stride[0]), r.out[0], w);
      }));
  cases.push_back(Case(
      "TiledTail", 16, {{TiledBytes}}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        // The source size comes from TiledBytes, because it does not grow evenly with the width:
        // it jumps by the gap at each new tile.
        TiledTail<DetileRow_Step16, 16, Planes<Plane<1>>>::Run(r.in[0], ptrdiff_t{kTileStride},
                                                               r.out[0], w);
      },
      [](const Rows& r, int w) { DetileRow_C(r.in[0], kTileStride, r.out[0], w); }));
  cases.push_back(Case(
      "TiledTail_Split", 16, {{TiledBytes}}, {{PerPixelPair(1)}, {PerPixelPair(1)}},
      [](const Rows& r, int w) {
        TiledTail<DetileSplitRow_Step16, 16, Planes<Plane<1, 2>, Plane<1, 2>>>::Run(
            r.in[0], ptrdiff_t{kTileStride}, r.out[0], r.out[1], w);
      },
      [](const Rows& r, int w) {
        DetileSplitRow_C(r.in[0], kTileStride, r.out[0], r.out[1], w);
      }));
  cases.push_back(Case(
      "ReferenceTail_Halving", 16, {{PerPixel(2)}}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        ReferenceTail<Down2Row_Step16, Down2Row_C, 16, AdvanceRows<2, 2, 1, 1>>::Run(
            r.in[0], ptrdiff_t{0}, r.out[0], w);
      },
      [](const Rows& r, int w) { Down2Row_C(r.in[0], 0, r.out[0], w); }));
  KernelCase down34 = Case(
      "ReferenceTail_ThreeQuarters", 24, {{Scaled(4, 3)}}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        ReferenceTail<Down34Row_Step24, Down34Row_C, 24, AdvanceRows<2, 4, 3, 1>>::Run(
            r.in[0], ptrdiff_t{0}, r.out[0], w);
      },
      [](const Rows& r, int w) { Down34Row_C(r.in[0], 0, r.out[0], w); });
  // Multiples of 3 from 3 to 219, the only widths Down34Row_C accepts. They include lengths below
  // one step of 24, whole steps, and steps with a remainder.
  for (int w = 3; w <= 3 * 72 + 3; w += 3) down34.widths.push_back(w);
  cases.push_back(down34);
  cases.push_back(Case(
      "ReferenceTail_EvenColumns", 4,
      {{[](int w) { return w ? static_cast<size_t>((w - 1) * kColumnStep + 1) * 4 : 0; }}},
      {{PerPixel(4)}},
      [](const Rows& r, int w) {
        ReferenceTail<EvenRow_Step4, EvenRow_C, 4, AdvanceEven<4>>::Run(
            r.in[0], ptrdiff_t{0}, kColumnStep, r.out[0], w);
      },
      [](const Rows& r, int w) { EvenRow_C(r.in[0], 0, kColumnStep, r.out[0], w); }));
  cases.push_back(Case(
      "LinearUpTail", 8, {{PerPixelPair(1)}}, {{PerPixel(1)}},
      [](const Rows& r, int w) {
        // The wrapper gets the stepped and the plain interior kernel, and must add the edge pixels
        // itself to match UpWhole.
        LinearUpTail<UpInner_Step8<1>, UpInner_C<1>, 8, 1>::Run(r.in[0], r.out[0], w);
      },
      [](const Rows& r, int w) { UpWhole<1>(r.in[0], r.out[0], w); }));
  cases.push_back(Case(
      "LinearUpTail_TwoChannels", 8, {{PerPixelPair(2)}}, {{PerPixel(2)}},
      [](const Rows& r, int w) {
        // Checks that edges and offsets are counted in pixels of two samples; a mix-up of samples
        // and pixels would not show with one channel.
        LinearUpTail<UpInner_Step8<2>, UpInner_C<2>, 8, 2>::Run(r.in[0], r.out[0], w);
      },
      [](const Rows& r, int w) { UpWhole<2>(r.in[0], r.out[0], w); }));
  cases.push_back(Case(
      "BilinearUpTail", 16, {Pair(PerPixelPair(1))}, {Pair(PerPixel(1))},
      [](const Rows& r, int w) {
        // Both sides are row pairs, each with its own stride, and one call fills both output rows.
        BilinearUpTail<BiInner_Step16, BiInner_C, 16, 1>::Run(r.in[0], r.in_stride[0], r.out[0],
                                                              r.out_stride[0], w);
      },
      [](const Rows& r, int w) { BiWhole(r.in[0], r.in_stride[0], r.out[0], r.out_stride[0], w); }));
  return cases;
}

class WrapperShape : public ::testing::TestWithParam<KernelCase> {};

TEST_P(WrapperShape, EqualsThePlainLoopAtEveryWidth) { RunConformance(GetParam()); }

TEST_P(WrapperShape, WidthZeroWritesNothing) {
  // A copy, because the parameter is shared and constant. Its list of widths is replaced,
  // including the one set for the 4:3 case. A stepped kernel called here at all would fail in
  // WholeSteps.
  KernelCase c = GetParam();
  c.widths = {0};
  RunConformance(c);
}

// Runs every case under both tests above, with the case name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Shapes, WrapperShape, ::testing::ValuesIn(ShapeCases()),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                           return info.param.name;
                         });

// Stands apart from the table because this output grows by rows of 8 bytes and not along one row.
TEST(WrapperShape, TransposeTailGoesDownTheDestination) {
  // Widths 1 to 25: less than a step, one to three whole steps, and each remainder between them.
  for (int width = 1; width <= 3 * 8 + 1; ++width) {
    std::vector<uint8_t> src(8 * width);
    // At most 200 bytes are filled, and multiples of 7 repeat only after 256, so all values differ
    // and a misplaced byte cannot go unnoticed.
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 7 + 3);
    // Three bytes more than the 8 written to each row. They keep the filler 0xEE, and the
    // comparison of the whole buffers shows a write into them.
    const int dst_stride = 11;
    std::vector<uint8_t> got(width * dst_stride, 0xEE), want(width * dst_stride, 0xEE);
    ReferenceTail<TransposeRow_Step8, TransposeRow_C, 8, AdvanceTranspose>::Run(
        src.data(), width, got.data(), dst_stride, width);
    TransposeRow_C(src.data(), width, want.data(), dst_stride, width);
    EXPECT_EQ(want, got) << "width " << width;
  }
}

}  // namespace
}  // namespace tarvex_test
