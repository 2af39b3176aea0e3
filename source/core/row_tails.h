// Internal: the templates behind every `_Any_` wrapper, one per shape. A wrapper lets a
// fixed-step kernel serve any width without touching a byte outside its rows.
//
// A table row names its kernel, step and shape (core/wrapped_forms.h) and the wrapper is
// instantiated from these; an exported wrapper name forwards to the table's. The layout of a
// shape's rows:
//   PixelRow<B>     B bytes a pixel (full resolution);
//   PixelRow<B, 2>  B bytes per two pixels: a chroma plane halved in width (B = 1, or 2 for
//                   interleaved UV / 16-bit samples), or packed 4:2:2 groups (B = 4).
// (Wrapper files may spell PixelRow as Plane: core/row_tails_plane.h.)
#ifndef TARVEX_SOURCE_ROW_TAILS_H_
#define TARVEX_SOURCE_ROW_TAILS_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <tuple>
#include <type_traits>
#include <utility>

namespace tarvex {
namespace detail {

template <int Bytes, int Pixels = 1>
struct PixelRow {
  static_assert(Pixels == 1 || Pixels == 2, "pixels per unit");
  // Bytes that hold `pixels` pixels: whole units, so an odd 4:2:2 tail gets its full group.
  static constexpr int Size(int pixels) { return (pixels + Pixels - 1) / Pixels * Bytes; }
  // Byte offset of pixel `n` (n is a whole number of units); wider than int for long rows.
  static constexpr ptrdiff_t Offset(int n) { return static_cast<ptrdiff_t>(n / Pixels) * Bytes; }
};

template <typename... P>
struct Planes {
  static constexpr size_t kCount = sizeof...(P);
};

// The temporary rows of a tail: at least 128 bytes each (what every x86 step needs, with room
// for the kernels that read a little past their step), and whole 64-byte lines beyond that, so a
// step of any width fits (64 ARGB pixels at 512 bits take 256 bytes).
constexpr int kTailRowBytes = 128;
constexpr int TailRowBytes(int step_bytes) {
  return step_bytes <= kTailRowBytes ? kTailRowBytes : (step_bytes + 63) / 64 * 64;
}
template <int Step, typename... P>
constexpr int TailRowBytesOf() {
  int widest = 0;
  ((widest = P::Size(Step) > widest ? P::Size(Step) : widest), ...);
  return TailRowBytes(widest);
}

// Byte view of a row pointer argument.
template <typename T>
inline const uint8_t* Bytes(T* p) {
  return reinterpret_cast<const uint8_t*>(p);
}
template <typename T>
inline uint8_t* MutableBytes(T* p) {
  return reinterpret_cast<uint8_t*>(const_cast<std::remove_const_t<T>*>(p));
}
// Replaces a row pointer argument (of whatever sample type) by a byte address.
template <typename T>
inline void Point(T*& arg, uint8_t* bytes) {
  arg = reinterpret_cast<T*>(bytes);
}

template <typename Tuple, typename Value>
inline void SetLast(Tuple& t, Value v) {
  std::get<std::tuple_size<Tuple>::value - 1>(t) = v;
}
template <typename Tuple>
inline int GetLast(const Tuple& t) {
  return static_cast<int>(std::get<std::tuple_size<Tuple>::value - 1>(t));
}

// ---------------------------------------------------------------------------------------------
// Shape 1, temporary tail: kernel(in..., out..., params..., width). The full kernel runs on the
// whole steps; the tail of every input goes into a zeroed temporary row, one step runs there, and
// the tail of every output is copied back. With ReadsOutputs the outputs' tails are copied in
// first as well (kernels that keep some bytes of their destination).
template <auto Kernel, int Step, typename Ins, typename Outs, bool ReadsOutputs = false>
struct TemporaryTail;

template <auto Kernel, int Step, typename... In, typename... Out, bool ReadsOutputs>
struct TemporaryTail<Kernel, Step, Planes<In...>, Planes<Out...>, ReadsOutputs> {
  static_assert((Step & (Step - 1)) == 0, "step is a power of two");
  static constexpr int kRow = TailRowBytesOf<Step, In..., Out...>();
  static constexpr size_t kIn = sizeof...(In);
  static constexpr size_t kOut = sizeof...(Out);

  template <typename... Args>
  static void Run(Args... args) {
    static_assert(sizeof...(Args) >= kIn + kOut + 1, "rows and width");
    std::tuple<Args...> t(args...);
    const int width = GetLast(t);
    const int r = width & (Step - 1);
    const int n = width - r;
    if (n > 0) {
      SetLast(t, n);
      std::apply(Kernel, t);
    }
    if (r == 0) return;
    alignas(64) uint8_t temp[(kIn + kOut) * kRow];
    memset(temp, 0, sizeof(temp));
    Prepare(t, temp, n, r, std::make_index_sequence<kIn>(), std::make_index_sequence<kOut>());
    SetLast(t, Step);
    std::apply(Kernel, t);
    const std::tuple<Args...> original(args...);
    CopyBack(original, temp, n, r, std::make_index_sequence<kOut>());
  }

 private:
  template <typename Tuple, size_t... I, size_t... O>
  static void Prepare(Tuple& t, uint8_t* temp, int n, int r, std::index_sequence<I...>,
                      std::index_sequence<O...>) {
    (CopyIn<In>(std::get<I>(t), temp + I * kRow, n, r), ...);
    if (ReadsOutputs) (CopyIn<Out>(std::get<kIn + O>(t), temp + (kIn + O) * kRow, n, r), ...);
    (Point(std::get<I>(t), temp + I * kRow), ...);
    (Point(std::get<kIn + O>(t), temp + (kIn + O) * kRow), ...);
  }
  template <typename P, typename T>
  static void CopyIn(T* row, uint8_t* temp_row, int n, int r) {
    memcpy(temp_row, Bytes(row) + P::Offset(n), P::Size(r));
  }
  template <typename Tuple, size_t... O>
  static void CopyBack(const Tuple& t, uint8_t* temp, int n, int r, std::index_sequence<O...>) {
    (memcpy(MutableBytes(std::get<kIn + O>(t)) + Out::Offset(n),
            temp + (kIn + O) * kRow, Out::Size(r)),
     ...);
  }
};

// ---------------------------------------------------------------------------------------------
// Shape 2, row-pair tail: kernel(src, src_stride, out..., params..., width), reading two source
// rows one stride apart. The tails of both rows go into two temporary rows (at least 128 bytes
// apart) and
// the kernel gets that stride. With DuplicateOddPixel (the RGB-to-chroma kernels) an odd width
// also copies the last pixel of each temporary row into the slot after it, so the last column
// pair averages that column with itself, as the reference does.
template <auto Kernel, int Step, typename InRow, typename Outs, bool DuplicateOddPixel = false>
struct RowPairTail;

template <auto Kernel, int Step, typename InRow, typename... Out, bool DuplicateOddPixel>
struct RowPairTail<Kernel, Step, InRow, Planes<Out...>, DuplicateOddPixel> {
  static_assert((Step & (Step - 1)) == 0, "step is a power of two");
  static constexpr int kRow = TailRowBytesOf<Step, InRow, Out...>();
  static constexpr size_t kOut = sizeof...(Out);

  template <typename Src, typename Stride, typename... Rest>
  static void Run(Src* src, Stride src_stride, Rest... rest) {
    std::tuple<Src*, Stride, Rest...> t(src, src_stride, rest...);
    const int width = GetLast(t);
    const int r = width & (Step - 1);
    const int n = width - r;
    if (n > 0) {
      SetLast(t, n);
      std::apply(Kernel, t);
    }
    if (r == 0) return;
    alignas(64) uint8_t temp[(2 + kOut) * kRow];
    memset(temp, 0, sizeof(temp));
    const uint8_t* row0 = Bytes(src) + InRow::Offset(n);
    memcpy(temp, row0, InRow::Size(r));
    memcpy(temp + kRow, row0 + src_stride * static_cast<ptrdiff_t>(sizeof(Src)),
           InRow::Size(r));
    if (DuplicateOddPixel && (width & 1)) {
      const int bpp = InRow::Size(1);
      memcpy(temp + r * bpp, temp + (r - 1) * bpp, bpp);
      memcpy(temp + kRow + r * bpp, temp + kRow + (r - 1) * bpp, bpp);
    }
    Point(std::get<0>(t), temp);
    std::get<1>(t) = static_cast<Stride>(kRow / sizeof(Src));
    PointOutputs(t, temp + 2 * kRow, std::make_index_sequence<kOut>());
    SetLast(t, Step);
    std::apply(Kernel, t);
    std::tuple<Src*, Stride, Rest...> original(src, src_stride, rest...);
    CopyBack(original, temp + 2 * kRow, n, r, std::make_index_sequence<kOut>());
  }

 private:
  template <typename Tuple, size_t... O>
  static void PointOutputs(Tuple& t, uint8_t* out_rows, std::index_sequence<O...>) {
    (Point(std::get<2 + O>(t), out_rows + O * kRow), ...);
  }
  template <typename Tuple, size_t... O>
  static void CopyBack(const Tuple& t, const uint8_t* out_rows, int n, int r,
                       std::index_sequence<O...>) {
    (memcpy(MutableBytes(std::get<2 + O>(t)) + Out::Offset(n), out_rows + O * kRow,
            Out::Size(r)),
     ...);
  }
};

// Shape 2 for the vertical blend, whose destination comes first and whose fraction follows the
// width: kernel(dst, src, src_stride, width, fraction). Temporary rows are sized from the step;
// at fraction 0 only the first row is read.
template <auto Kernel, int Step, int BytesPerPixel>
struct InterpolateTail {
  static_assert((Step & (Step - 1)) == 0, "step is a power of two");
  static constexpr int kRow = TailRowBytes(Step * BytesPerPixel);

  template <typename T, typename Stride, typename Fraction>
  static void Run(T* dst, const T* src, Stride src_stride, int width, Fraction fraction) {
    const int r = width & (Step - 1);
    const int n = width - r;
    if (n > 0) Kernel(dst, src, src_stride, n, fraction);
    if (r == 0) return;
    alignas(64) uint8_t temp[3 * kRow];
    memset(temp, 0, sizeof(temp));
    const uint8_t* row0 = Bytes(src) + n * BytesPerPixel;
    memcpy(temp, row0, r * BytesPerPixel);
    // Fraction 0 copies the first row and must not touch the second: it may not exist.
    if (fraction != 0) {
      memcpy(temp + kRow, row0 + src_stride * static_cast<ptrdiff_t>(sizeof(T)),
             r * BytesPerPixel);
    }
    Kernel(reinterpret_cast<T*>(temp + 2 * kRow), reinterpret_cast<const T*>(temp),
           static_cast<Stride>(kRow / sizeof(T)), Step, fraction);
    memcpy(MutableBytes(dst) + n * BytesPerPixel, temp + 2 * kRow, r * BytesPerPixel);
  }
};

// ---------------------------------------------------------------------------------------------
// Shape 3, mirrored tail: kernel(src, dst, width) writes the source reversed. The full kernel
// mirrors source pixels r … width-1 into output 0 … n-1; the first r source pixels are mirrored
// through a temporary whose last r result pixels become output n … width-1.
template <auto Kernel, int Step, int BytesPerPixel>
struct MirrorTail {
  static_assert((Step & (Step - 1)) == 0, "step is a power of two");
  static constexpr int kRow = TailRowBytes(Step * BytesPerPixel);

  template <typename T, typename U>
  static void Run(const T* src, U* dst, int width) {
    const int r = width & (Step - 1);
    const int n = width - r;
    if (n > 0) {
      Kernel(reinterpret_cast<const T*>(Bytes(src) + r * BytesPerPixel), dst, n);
    }
    if (r == 0) return;
    alignas(64) uint8_t temp[2 * kRow];
    memset(temp, 0, sizeof(temp));
    memcpy(temp, src, r * BytesPerPixel);
    Kernel(reinterpret_cast<const T*>(temp), reinterpret_cast<U*>(temp + kRow), Step);
    memcpy(MutableBytes(dst) + n * BytesPerPixel,
           temp + kRow + (Step - r) * BytesPerPixel, r * BytesPerPixel);
  }
};

// ---------------------------------------------------------------------------------------------
// Shape 4, fill: kernel(dst, value, width). The full kernel fills the whole steps; one step is
// filled in a temporary and its first r bytes are copied to the output.
template <auto Kernel, int Step>
struct FillTail {
  static_assert((Step & (Step - 1)) == 0, "step is a power of two");
  static constexpr int kRow = TailRowBytes(Step);

  template <typename Value>
  static void Run(uint8_t* dst, Value value, int width) {
    const int r = width & (Step - 1);
    const int n = width - r;
    if (n > 0) Kernel(dst, value, n);
    if (r == 0) return;
    alignas(64) uint8_t temp[kRow];
    Kernel(temp, value, Step);
    memcpy(dst + n, temp, r);
  }
};

// ---------------------------------------------------------------------------------------------
// Shape 5, tiled tail: kernel(src, src_tile_stride, out..., width) reads a row stored in tiles
// 16 bytes wide, `src_tile_stride` bytes between horizontally adjacent tiles. The tail starts
// at tile n / 16 and is converted through a zeroed 16-byte temporary.
template <auto Kernel, int Step, typename Outs>
struct TiledTail;

template <auto Kernel, int Step, typename... Out>
struct TiledTail<Kernel, Step, Planes<Out...>> {
  static_assert(Step == 16, "tiles are 16 bytes wide");
  static constexpr int kRow = TailRowBytesOf<Step, PixelRow<1>, Out...>();
  static constexpr size_t kOut = sizeof...(Out);

  template <typename Stride, typename... Rest>
  static void Run(const uint8_t* src, Stride src_tile_stride, Rest... rest) {
    std::tuple<const uint8_t*, Stride, Rest...> t(src, src_tile_stride, rest...);
    const int width = GetLast(t);
    const int r = width & (Step - 1);
    const int n = width - r;
    if (n > 0) {
      SetLast(t, n);
      std::apply(Kernel, t);
    }
    if (r == 0) return;
    alignas(64) uint8_t temp[(1 + kOut) * kRow];
    memset(temp, 0, sizeof(temp));
    memcpy(temp, src + static_cast<ptrdiff_t>(width / 16) * src_tile_stride, r);
    std::get<0>(t) = temp;
    PointOutputs(t, temp + kRow, std::make_index_sequence<kOut>());
    SetLast(t, Step);
    std::apply(Kernel, t);
    std::tuple<const uint8_t*, Stride, Rest...> original(src, src_tile_stride, rest...);
    CopyBack(original, temp + kRow, n, r, std::make_index_sequence<kOut>());
  }

 private:
  template <typename Tuple, size_t... O>
  static void PointOutputs(Tuple& t, uint8_t* rows, std::index_sequence<O...>) {
    (Point(std::get<2 + O>(t), rows + O * kRow), ...);
  }
  template <typename Tuple, size_t... O>
  static void CopyBack(const Tuple& t, const uint8_t* rows, int n, int r,
                       std::index_sequence<O...>) {
    (memcpy(MutableBytes(std::get<2 + O>(t)) + Out::Offset(n), rows + O * kRow,
            Out::Size(r)),
     ...);
  }
};

// ---------------------------------------------------------------------------------------------
// Shape 6, reference tail: the full kernel produces n = width / Multiple * Multiple outputs and
// the reference kernel the rest, with the row pointers advanced by `Advance`. No temporary.
template <auto Full, auto Reference, int Multiple, typename Advance>
struct ReferenceTail {
  template <typename... Args>
  static void Run(Args... args) {
    std::tuple<Args...> t(args...);
    const int width = GetLast(t);
    const int n = width / Multiple * Multiple;
    if (n > 0) {
      SetLast(t, n);
      std::apply(Full, t);
    }
    if (width == n) return;
    Advance::Apply(t, n);
    SetLast(t, width - n);
    std::apply(Reference, t);
  }
};

// Advances the source (argument 0) by n * SrcNum / SrcDen bytes and the destination (argument
// DstIndex) by n * DstBytes bytes.
template <size_t DstIndex, int SrcNum, int SrcDen, int DstBytes>
struct AdvanceRows {
  template <typename Tuple>
  static void Apply(Tuple& t, int n) {
    Point(std::get<0>(t), MutableBytes(std::get<0>(t)) + static_cast<ptrdiff_t>(n) * SrcNum / SrcDen);
    Point(std::get<DstIndex>(t),
          MutableBytes(std::get<DstIndex>(t)) + static_cast<ptrdiff_t>(n) * DstBytes);
  }
};

// Advances row-pointer argument Index by n * Num / Den bytes.
template <size_t Index, int Num, int Den = 1>
struct ArgBytes {
  template <typename Tuple>
  static void Apply(Tuple& t, int n) {
    Point(std::get<Index>(t),
          MutableBytes(std::get<Index>(t)) + static_cast<ptrdiff_t>(n) * Num / Den);
  }
};
// Advances several row-pointer arguments, each by its ArgBytes.
template <typename... Args>
struct AdvanceArgs {
  template <typename Tuple>
  static void Apply(Tuple& t, int n) {
    (Args::Apply(t, n), ...);
  }
};

// kernel(src, src_stride, src_stepx, dst, width): the source advances by n * stepx pixels.
template <int BytesPerPixel>
struct AdvanceEven {
  template <typename Tuple>
  static void Apply(Tuple& t, int n) {
    const ptrdiff_t stepx = std::get<2>(t);
    Point(std::get<0>(t), MutableBytes(std::get<0>(t)) + n * stepx * BytesPerPixel);
    Point(std::get<3>(t), MutableBytes(std::get<3>(t)) + static_cast<ptrdiff_t>(n) * BytesPerPixel);
  }
};

// kernel(src, src_stride, dst, dst_stride, width): n source columns of BytesPerPixel bytes
// become n destination rows.
template <int BytesPerPixel>
struct AdvanceTransposePixels {
  static_assert(BytesPerPixel > 0, "a pixel has bytes");
  template <typename Tuple>
  static void Apply(Tuple& t, int n) {
    Point(std::get<0>(t), MutableBytes(std::get<0>(t)) + static_cast<ptrdiff_t>(n) * BytesPerPixel);
    Point(std::get<2>(t), MutableBytes(std::get<2>(t)) + n * static_cast<ptrdiff_t>(std::get<3>(t)));
  }
};
using AdvanceTranspose = AdvanceTransposePixels<1>;

// ---------------------------------------------------------------------------------------------
// Shape 7, edge pixels, for the 2x enlargers. The width is the destination width w; the source
// holds (w + 1) / 2 pixels of Channels samples. The inner kernels write interior pixels only:
// the x86 kernel the largest multiple of Step of the (w - 1) rounded down to even pixels from
// output 1, the reference kernel the rest; then the wrapper writes both edge pixels.
// `Full` may equal `Inner` (the reference whole-row forms). With `Overlap`, a rest after at
// least one whole step is instead one more whole step ending at the last interior pixel: it
// rewrites some pixels with the same values (every output depends on its position only), and
// reads no source column the reference would not.
template <auto Full, auto Inner, int Step, int Channels, bool Overlap = false>
struct LinearUpTail {
  template <typename T>
  static void Run(const T* src, T* dst, int dst_width) {
    if (dst_width <= 0) return;
    const int e = (dst_width - 1) & ~1;
    const int n = e / Step * Step;
    if (n > 0) Full(src, dst + Channels, n);
    if (Overlap && e > n && n > 0) {
      Full(src + (e - Step) / 2 * Channels, dst + (1 + e - Step) * Channels, Step);
    } else if (e > n) {
      Inner(src + n / 2 * Channels, dst + (1 + n) * Channels, e - n);
    }
    const int last = (dst_width - 1) / 2;
    for (int c = 0; c < Channels; ++c) {
      dst[c] = src[c];
      dst[(dst_width - 1) * Channels + c] = src[last * Channels + c];
    }
  }
};

template <auto Full, auto Inner, int Step, int Channels, bool Overlap = false>
struct BilinearUpTail {
  template <typename T, typename Stride>
  static void Run(const T* src, Stride src_stride, T* dst, Stride dst_stride, int dst_width) {
    if (dst_width <= 0) return;
    const int e = (dst_width - 1) & ~1;
    const int n = e / Step * Step;
    if (n > 0) Full(src, src_stride, dst + Channels, dst_stride, n);
    if (Overlap && e > n && n > 0) {
      Full(src + (e - Step) / 2 * Channels, src_stride, dst + (1 + e - Step) * Channels,
           dst_stride, Step);
    } else if (e > n) {
      Inner(src + n / 2 * Channels, src_stride, dst + (1 + n) * Channels, dst_stride, e - n);
    }
    const T* s = src;
    const T* t = src + src_stride;
    T* d = dst;
    T* o = dst + dst_stride;
    const int last = (dst_width - 1) / 2;
    for (int c = 0; c < Channels; ++c) {
      const int first = c, end = last * Channels + c, out_end = (dst_width - 1) * Channels + c;
      const int s0 = s[first], t0 = t[first], s1 = s[end], t1 = t[end];
      d[first] = static_cast<T>((3 * s0 + t0 + 2) >> 2);
      o[first] = static_cast<T>((s0 + 3 * t0 + 2) >> 2);
      d[out_end] = static_cast<T>((3 * s1 + t1 + 2) >> 2);
      o[out_end] = static_cast<T>((s1 + 3 * t1 + 2) >> 2);
    }
  }
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_ROW_TAILS_H_
