// Internal: table rows that build their own `_Any_` wrapper.
//
// A row names its kernel, flag, step and tail shape once:
//
//   TARVEX_WRAPPED_FORM(kFeatureAvx, 64, CopyRow, AVX, Temporary<PixelRow<1>, PixelRow<1>>),
//
// and the wrapper is the shape's template (core/row_tails.h) instantiated with that kernel and
// that step, with the table's signature. The shapes:
//   Temporary<Ins, Outs[, ReadsOutputs]>       kernel(in..., out..., params..., width)
//   RowPair<In, Outs[, DuplicateOddPixel]>     kernel(src, src_stride, out..., params..., width)
//   Mirrored<BytesPerPixel>                    kernel(src, dst, width), dst reversed
//   Filled                                     kernel(dst, value, width)
//   Interpolated<BytesPerPixel>                kernel(dst, src, src_stride, width, fraction)
//   Tiled<Outs>                                kernel(src, tile_stride, out..., width)
//   WithReference<Reference, Advance[, Steps]> the reference finishes the row after whole steps
//                                              (after whole groups of Steps steps)
//   LinearEdges<Reference, Channels[, Overlap]>    kernel(src, dst, dst_width), 2x enlargers:
//   BilinearEdges<Reference, Channels[, Overlap]>  kernel(src, src_stride, dst, dst_stride,
//                                              dst_width); the kernel writes interior pixels,
//                                              the reference the rest, the wrapper both edges
//   FilteredChromaEdges<Reference, DstBytes[, Overlap]>      kernel(y, u, u_far, v, v_far, dst,
//   FilteredChromaPairEdges<Reference, DstBytes[, Overlap]>  matrix, width) and its 4:2:0 pair:
//                                              the same split of interior pixels, the reference
//                                              (the inner kernel over one sample) both edges
// where Ins and Outs are Planes<...> of PixelRow<B> (B bytes a pixel) or PixelRow<B, 2> (B bytes
// per two pixels); a lone input and output row may be written without Planes<>. An exported
// wrapper name forwards to its table's wrapper:
//
//   void CopyRow_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
//     TARVEX_TABLE_WRAPPER(kCopyRowForms, CopyRow_Any_AVX2)(s, d, w);
//   }
//
// A form with no exported wrapper name (a NEON or AVX-512 form) needs nothing beyond its row.
#ifndef TARVEX_SOURCE_CORE_WRAPPED_FORMS_H_
#define TARVEX_SOURCE_CORE_WRAPPED_FORMS_H_

#include <stddef.h>

#include <type_traits>

#include "core/row_dispatch.h"
#include "core/row_tails.h"

namespace tarvex {
namespace detail {

template <typename Ins, typename Outs, bool ReadsOutputs = false>
struct Temporary {
  template <auto Kernel, int Step>
  using Tail = TemporaryTail<Kernel, Step, Ins, Outs, ReadsOutputs>;
};
// A lone row on each side may be written without Planes<>.
template <int InBytes, int InPixels, int OutBytes, int OutPixels>
struct Temporary<PixelRow<InBytes, InPixels>, PixelRow<OutBytes, OutPixels>, false> {
  template <auto Kernel, int Step>
  using Tail = TemporaryTail<Kernel, Step, Planes<PixelRow<InBytes, InPixels>>,
                             Planes<PixelRow<OutBytes, OutPixels>>>;
};
template <typename In, typename Outs, bool DuplicateOddPixel = false>
struct RowPair {
  template <auto Kernel, int Step>
  using Tail = RowPairTail<Kernel, Step, In, Outs, DuplicateOddPixel>;
};
template <int BytesPerPixel>
struct Mirrored {
  template <auto Kernel, int Step>
  using Tail = MirrorTail<Kernel, Step, BytesPerPixel>;
};
struct Filled {
  template <auto Kernel, int Step>
  using Tail = FillTail<Kernel, Step>;
};
template <int BytesPerPixel>
struct Interpolated {
  template <auto Kernel, int Step>
  using Tail = InterpolateTail<Kernel, Step, BytesPerPixel>;
};
template <typename Outs>
struct Tiled {
  template <auto Kernel, int Step>
  using Tail = TiledTail<Kernel, Step, Outs>;
};
template <auto Reference, typename Advance, int Steps = 1>
struct WithReference {
  static_assert(Steps > 0, "whole steps");
  template <auto Kernel, int Step>
  using Tail = ReferenceTail<Kernel, Reference, Step * Steps, Advance>;
};
// The 2x enlargers' whole rows around an inner kernel (the reference finishes the interior).
// A reference row builds its own whole-row form with its reference as the kernel.
constexpr bool kLastStepOverlaps = true;
template <auto Reference, int Channels, bool Overlap = false>
struct LinearEdges {
  template <auto Kernel, int Step>
  using Tail = LinearUpTail<Kernel, Reference, Step, Channels, Overlap>;
};
template <auto Reference, int Channels, bool Overlap = false>
struct BilinearEdges {
  template <auto Kernel, int Step>
  using Tail = BilinearUpTail<Kernel, Reference, Step, Channels, Overlap>;
};

// The filtered-chroma rows' whole rows around an inner kernel, split as the 2x enlargers'.
template <auto Reference, int DstBytes, bool Overlap = false>
struct FilteredChromaEdges {
  template <auto Kernel, int Step>
  using Tail = FilteredChromaTail<Kernel, Reference, Step, DstBytes, Overlap>;
};
template <auto Reference, int DstBytes, bool Overlap = false>
struct FilteredChromaPairEdges {
  template <auto Kernel, int Step>
  using Tail = FilteredChromaPairTail<Kernel, Reference, Step, DstBytes, Overlap>;
};

// The wrapper as a function of the table's signature. Kept out of line, so that an exported
// name forwarding to it jumps to the one copy the drivers call rather than carrying another.
template <typename Fn, typename Tail>
struct WrapperOf;
template <typename... Args, typename Tail>
struct WrapperOf<void (*)(Args...), Tail> {
  __attribute__((noinline)) static void Call(Args... args) { Tail::Run(args...); }
};

// The index of a table's form by its wrapper's name, -1 when no form of the table has that
// wrapper. An index, not the address: comparing function addresses is not a constant
// expression in every build (sanitizers).
template <typename Fn, size_t N>
constexpr int IndexOfWrapperName(const RowForm<Fn> (&forms)[N], const char* any_name) {
  for (size_t i = 0; i < N; ++i) {
    if (forms[i].any_name != nullptr && SameName(forms[i].any_name, any_name)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}
// The wrapper of form `Index`; refuses at compile time a name the table lacks and an exported
// signature that is not the table's.
template <typename Exported, int Index, typename Fn, size_t N>
constexpr Fn TableWrapperFor(const RowForm<Fn> (&forms)[N]) {
  static_assert(Index >= 0, "a form of the table has this wrapper");
  static_assert(std::is_same<Exported, Fn>::value, "the table's signature");
  return forms[Index].any;
}

}  // namespace detail
}  // namespace tarvex

// The shape is written last, as it is (its commas are the macro's remaining arguments).
#define TARVEX_WRAPPER_OF(step, op, isa, ...) \
  &::tarvex::detail::WrapperOf<decltype(&op##_##isa), \
                               __VA_ARGS__::template Tail<op##_##isa, step>>::Call
#define TARVEX_WRAPPED_FORM(flag, step, op, isa, ...)                                    \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa,                                  \
                                TARVEX_WRAPPER_OF(step, op, isa, __VA_ARGS__), #op "_" #isa, \
                                #op "_Any_" #isa)
// With a second flag, or a limit (see Reach in core/row_dispatch.h).
#define TARVEX_WRAPPED_FORM_ALSO(flag, also, step, op, isa, ...)                         \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa,                                  \
                                TARVEX_WRAPPER_OF(step, op, isa, __VA_ARGS__), #op "_" #isa, \
                                #op "_Any_" #isa, also)
#define TARVEX_WRAPPED_FORM_LIMIT(flag, step, op, isa, limit, ...)                       \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa,                                  \
                                TARVEX_WRAPPER_OF(step, op, isa, __VA_ARGS__), #op "_" #isa, \
                                #op "_Any_" #isa, 0, limit)
// A reference form whose wrapper is a whole-row shape around the reference itself (inner
// kernels that leave the edges to their wrapper): `op_C` and its wrapper `op_Any_C`.
#define TARVEX_REFERENCE_WRAPPED_FORM(op, ...)                                  \
  ::tarvex::detail::MakeRowForm(0, 1, op##_C, TARVEX_WRAPPER_OF(1, op, C, __VA_ARGS__), \
                                #op "_C", #op "_Any_C")
// The table's wrapper behind an exported wrapper name, called in its body.
#define TARVEX_TABLE_WRAPPER(forms, exported)                                                  \
  ::tarvex::detail::TableWrapperFor<decltype(&exported),                                       \
                                    ::tarvex::detail::IndexOfWrapperName(forms, #exported)>( \
      forms)

#endif  // TARVEX_SOURCE_CORE_WRAPPED_FORMS_H_
