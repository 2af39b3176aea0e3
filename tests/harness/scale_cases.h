// Conformance case builders for the scalers' row kernels, keyed by kernel signature: how a
// signature is called on the harness's rows (Call), the rows a family of kernels reads and
// writes (shapes), the column walks of the column kernels, and the cases of the 2x enlargers'
// tables, whose x86 kernels write interior pixels only (Up2FormCases).
#ifndef TARVEX_TESTS_HARNESS_SCALE_CASES_H_
#define TARVEX_TESTS_HARNESS_SCALE_CASES_H_

#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/row_dispatch.h"
#include "harness/conformance.h"
#include "harness/form_cases.h"

namespace tarvex_test {

// ---- Signatures --------------------------------------------------------------------------------
using RowDown8 = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using RowDownEven8 = void (*)(const uint8_t*, ptrdiff_t, int, uint8_t*, int);
using AddRow8 = void (*)(const uint8_t*, uint16_t*, int);
using Blend8 = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);
using Cols8 = void (*)(uint8_t*, const uint8_t*, int, int, int);
template <typename T>
using Up2LinearRow = void (*)(const T*, T*, int);
template <typename T>
using Up2BilinearRow = void (*)(const T*, ptrdiff_t, T*, ptrdiff_t, int);

template <typename T>
const T* In(const Rows& r) {
  return reinterpret_cast<const T*>(r.in[0]);
}
template <typename T>
T* Out(const Rows& r) {
  return reinterpret_cast<T*>(r.out[0]);
}

// One call of a kernel on the harness's rows. Strides are bytes in the harness and samples for
// the 16-bit kernels.
inline void Call(RowDown8 k, const Rows& r, int w) { k(r.in[0], r.in_stride[0], r.out[0], w); }
inline void Call(AddRow8 k, const Rows& r, int w) { k(r.in[0], Out<uint16_t>(r), w); }
template <typename T>
void Call(Up2LinearRow<T> k, const Rows& r, int w) {
  k(In<T>(r), Out<T>(r), w);
}
template <typename T>
void Call(Up2BilinearRow<T> k, const Rows& r, int w) {
  k(In<T>(r), r.in_stride[0] / static_cast<ptrdiff_t>(sizeof(T)), Out<T>(r),
    r.out_stride[0] / static_cast<ptrdiff_t>(sizeof(T)), w);
}

// Cases of a table whose signature has a Call.
template <typename Fn, size_t N>
std::vector<KernelCase> SignatureCases(const tarvex::detail::RowForm<Fn> (&forms)[N],
                                       const KernelCase& shape) {
  return FormCases<Fn>(forms, shape, [](Fn k, const Rows& r, int w) { Call(k, r, w); });
}

// ---- Shapes ------------------------------------------------------------------------------------
inline KernelCase Shape(std::vector<RowSpec> in, std::vector<RowSpec> out,
                        std::string suffix = "", int tolerance = 0) {
  KernelCase c;
  c.name = std::move(suffix);
  c.inputs = std::move(in);
  c.outputs = std::move(out);
  c.tolerance = tolerance;
  return c;
}

inline RowSpec RowsOf(RowBytes bytes, int rows = 1, int sample_bytes = 1,
                      uint32_t sample_mask = 0xFFFF) {
  RowSpec layout{std::move(bytes)};
  layout.rows = rows;
  layout.sample_bytes = sample_bytes;
  layout.sample_mask = sample_mask;
  return layout;
}

// The widths the harness tries for a kernel of `step` that takes any width: every width to
// three steps and a few large ones. Kernels of step 0 (any width) get the widths of the groups
// they work in.
inline std::vector<int> AnyWidths(int step) {
  std::vector<int> widths;
  for (int w = 1; w <= 3 * step; ++w) widths.push_back(w);
  for (int w : {640 + 1, 1280, 1920 + step - 1, 4096 + 3}) widths.push_back(w);
  return widths;
}

// The wrapper cases of a list (any width) take `widths`; the full kernels keep whole steps.
inline std::vector<KernelCase> WrapperWidths(std::vector<KernelCase> cases,
                                             const std::vector<int>& widths) {
  for (KernelCase& c : cases) {
    if (c.any_width) c.widths = widths;
  }
  return cases;
}

// ---- Column walks ------------------------------------------------------------------------------
// Column positions for a kernel width: an increasing walk, or (mirrored) the same positions
// walked from the right.
struct Walk {
  int x0, dx;
  bool mirrored;
  int Start(int w) const { return mirrored ? x0 + (w - 1) * dx : x0; }
  int Step() const { return mirrored ? -dx : dx; }
  // Source pixels the reference reads up to: the pixel under each position, and its right
  // neighbour where the filter gives it weight. The guard pages sit right after them.
  size_t SourcePixels(int w, bool filter) const {
    int64_t most = 0;
    for (int i = 0; i < w; ++i) {
      const int64_t p = static_cast<int64_t>(x0) + static_cast<int64_t>(i) * dx;
      most = std::max<int64_t>(most, (p >> 16) + ((filter && (p & 0xFE00)) ? 2 : 1));
    }
    return static_cast<size_t>(most);
  }
};

struct NamedWalk {
  const char* name;
  Walk walk;
};

// The cases of a column table on one walk of pixels of `pixel_bytes`, at the widths of kernels
// working in groups of `group` pixels; the case names end in "_" + the walk's name.
template <size_t N>
std::vector<KernelCase> WalkCases(const tarvex::detail::RowForm<Cols8> (&forms)[N],
                                  const NamedWalk& w, bool filter, int pixel_bytes, int group) {
  const Walk walk = w.walk;
  KernelCase shape = Shape({RowsOf([walk, filter, pixel_bytes](int width) {
                             return walk.SourcePixels(width, filter) * pixel_bytes;
                           })},
                           {RowsOf(PerPixel(pixel_bytes))}, std::string("_") + w.name);
  shape.widths = AnyWidths(group);
  return FormCases<Cols8>(forms, shape, [walk](Cols8 k, const Rows& r, int width) {
    k(r.out[0], r.in[0], width, walk.Start(width), walk.Step());
  });
}

// ---- 2x enlargers ------------------------------------------------------------------------------
// Rows of the 2x kernels: pixels of `channels` samples of `sample_bytes`; inner kernels read
// dst_width / 2 + 1 source pixels, whole-row forms (dst_width + 1) / 2; `rows` 2 for the
// bilinear forms.
inline KernelCase Up2Shape(int sample_bytes, int channels, bool whole_row, int rows,
                           uint32_t sample_mask = 0xFFFF) {
  const int bytes = sample_bytes * channels;
  const RowBytes inner = [bytes](int w) { return static_cast<size_t>(w / 2 + 1) * bytes; };
  return Shape({RowsOf(whole_row ? PerPixelPair(bytes) : inner, rows, sample_bytes, sample_mask)},
               {RowsOf(PerPixel(bytes), rows, sample_bytes)});
}

// The cases of a 2x table (source/scale/scale_up2_forms.h): each inner kernel at whole steps
// against the inner reference, each wrapper at every width against the reference whole-row
// form, which the table's first entry carries as its wrapper.
template <typename Fn, size_t N>
std::vector<KernelCase> Up2FormCases(const tarvex::detail::RowForm<Fn> (&forms)[N],
                                     int sample_bytes, int channels, int rows,
                                     uint32_t sample_mask = 0xFFFF) {
  std::vector<KernelCase> cases;
  const Fn inner_reference = forms[0].full, whole_reference = forms[0].any;
  for (size_t i = 1; i < N; ++i) {
    const auto& form = forms[i];
    const Fn full = form.full, any = form.any;
    KernelCase c = Up2Shape(sample_bytes, channels, false, rows, sample_mask);
    c.name = form.name;
    c.flag = form.flag;
    c.also_flag = form.also;
    c.step = form.step;
    c.any_width = false;
    c.kernel = [full](const Rows& r, int w) { Call(full, r, w); };
    c.reference = [inner_reference](const Rows& r, int w) { Call(inner_reference, r, w); };
    cases.push_back(c);
    KernelCase whole = Up2Shape(sample_bytes, channels, true, rows, sample_mask);
    whole.name = form.any_name;
    whole.flag = form.flag;
    whole.also_flag = form.also;
    whole.step = form.step;
    whole.any_width = true;
    whole.kernel = [any](const Rows& r, int w) { Call(any, r, w); };
    whole.reference = [whole_reference](const Rows& r, int w) { Call(whole_reference, r, w); };
    cases.push_back(whole);
  }
  return cases;
}

inline std::string CaseName(const ::testing::TestParamInfo<KernelCase>& info) {
  return info.param.name;
}

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_SCALE_CASES_H_
