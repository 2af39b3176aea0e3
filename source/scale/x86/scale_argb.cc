// x86 ARGB scaling kernels. The point, linear and column kernels equal the reference byte for
// byte; the 2 x 2 box kernels average the two rows first and then the two columns, each with
// rounding up, so they can exceed the reference by 1.
#include <string.h>

#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

namespace tarvex {
namespace {

TARVEX_TARGET_SSE2 inline __m128i LoadPixel(const uint8_t* p) {
  int32_t v;
  memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(v);
}

TARVEX_TARGET_SSE2 inline void StorePixel(uint8_t* p, __m128i v) {
  const int32_t value = _mm_cvtsi128_si32(v);
  memcpy(p, &value, 4);
}

// Pixels 0, 2 of a then 0, 2 of b (even), or 1, 3 of each (odd).
TARVEX_TARGET_SSE2 inline __m128i EvenPixels(__m128i a, __m128i b) {
  return _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), 0x88));
}
TARVEX_TARGET_SSE2 inline __m128i OddPixels(__m128i a, __m128i b) {
  return _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), 0xDD));
}

// Four pixels, one from each address.
TARVEX_TARGET_SSE2 inline __m128i GatherPixels(const uint8_t* p0, const uint8_t* p1,
                                               const uint8_t* p2, const uint8_t* p3) {
  const __m128i lo = _mm_unpacklo_epi32(LoadPixel(p0), LoadPixel(p1));
  const __m128i hi = _mm_unpacklo_epi32(LoadPixel(p2), LoadPixel(p3));
  return _mm_unpacklo_epi64(lo, hi);
}

// Two adjacent pixels from each of two addresses.
TARVEX_TARGET_SSE2 inline __m128i GatherPairs(const uint8_t* p0, const uint8_t* p1) {
  return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1)));
}

// Channels of pixel a and pixel b interleaved, ready for one multiply-add with the weights.
TARVEX_TARGET_SSSE3 inline __m128i FilterPair(const uint8_t* src, uint32_t position) {
  const uint32_t k = position >> 16;  // 16-bit unsigned index
  const int f = static_cast<int>((position >> 9) & 127);
  const uint8_t* a = src + static_cast<size_t>(k) * 4;
  // A whole position gives the right neighbour no weight; it is not read then.
  return _mm_unpacklo_epi8(LoadPixel(a), LoadPixel(f ? a + 4 : a));
}

TARVEX_TARGET_SSSE3 inline int FilterWeights(uint32_t position) {
  const int f = static_cast<int>((position >> 9) & 127);
  return (127 - f) | (f << 8);
}

// Eight pixels of a row from two loaded 8-pixel windows, the first starting at source pixel
// base0 and the second at base1 (base1 <= base0 + 8): lane i takes pixel base0 + rel0[i],
// which is pixel base1 + rel1[i]. Lanes with rel0 above 7 come from the second window.
TARVEX_TARGET_AVX2 inline __m256i PickPixels(__m256i window0, __m256i window1, __m256i rel0,
                                             __m256i rel1) {
  const __m256i from1 = _mm256_cmpgt_epi32(rel0, _mm256_set1_epi32(7));
  return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(window0, rel0),
                            _mm256_permutevar8x32_epi32(window1, rel1), from1);
}

// Positions x + i * dx of lanes 0 to 7.
TARVEX_TARGET_AVX2 inline __m256i WalkPositions(uint32_t x, uint32_t dx) {
  return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(x)),
                          _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(dx)),
                                             _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
}

// The walks the AVX2 window kernels serve: positions that rise by at most 2.0 a pixel and stay
// inside 32 bits over the row, so eight destination pixels span at most 16 source pixels.
// Outside it the narrower kernels run.
TARVEX_TARGET_AVX2 inline bool WindowWalk(int dst_width, int x, int dx, uint32_t* last_position) {
  if (dst_width < 8 || dx < 0 || dx > 0x20000) return false;
  const uint64_t last = static_cast<uint64_t>(static_cast<uint32_t>(x)) +
                        static_cast<uint64_t>(dx) * static_cast<uint64_t>(dst_width - 1);
  if (last > 0xFFFFFFFFu) return false;
  *last_position = static_cast<uint32_t>(last);
  return true;
}


// What an AVX2 window column kernel does with its windows: whether each position also reads its
// right neighbour, the narrower kernel for the groups the windows do not serve, the last pixel a
// row reads, and how eight destination pixels come from two windows (lane i at pixel
// base0 + rel0[i], which is base1 + rel1[i]; `positions` are the lanes' positions).
struct PointWindows {
  static constexpr uint32_t kNeighbour = 0;
  static void Narrow(uint8_t* dst, const uint8_t* src, int width, int x, int dx) {
    ScaleARGBCols_SSE2(dst, src, width, x, dx);
  }
  static uint32_t LastPixel(uint32_t last_position) { return last_position >> 16; }
  TARVEX_TARGET_AVX2 static __m256i Group(__m256i window0, __m256i window1, __m256i rel0,
                                          __m256i rel1, __m256i) {
    return PickPixels(window0, window1, rel0, rel1);
  }
};

// The row reads the neighbour of its last position only when it has weight.
struct FilterWindows {
  static constexpr uint32_t kNeighbour = 1;
  static void Narrow(uint8_t* dst, const uint8_t* src, int width, int x, int dx) {
    ScaleARGBFilterCols_SSSE3(dst, src, width, x, dx);
  }
  static uint32_t LastPixel(uint32_t last_position) {
    return (last_position >> 16) + ((last_position >> 9) & 127 ? 1 : 0);
  }
  TARVEX_TARGET_AVX2 static __m256i Group(__m256i window0, __m256i window1, __m256i rel0,
                                          __m256i rel1, __m256i positions) {
    const __m256i spread01 = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,
                                              0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i spread23 =
        _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8,
                         9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m256i k127 = _mm256_set1_epi32(127);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i a = PickPixels(window0, window1, rel0, rel1);
    const __m256i b =
        PickPixels(window0, window1, _mm256_add_epi32(rel0, one), _mm256_add_epi32(rel1, one));
    const __m256i f = _mm256_and_si256(_mm256_srli_epi32(positions, 9), k127);
    const __m256i weights = _mm256_or_si256(_mm256_sub_epi32(k127, f), _mm256_slli_epi32(f, 8));
    // Pixels 0, 1 | 4, 5 and 2, 3 | 6, 7, channels of a and b interleaved.
    const __m256i s01 = _mm256_srli_epi16(
        _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), _mm256_shuffle_epi8(weights, spread01)),
        7);
    const __m256i s23 = _mm256_srli_epi16(
        _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), _mm256_shuffle_epi8(weights, spread23)),
        7);
    return _mm256_packus_epi16(s01, s23);
  }
};

// The column walk of both AVX2 window kernels. Windows stay inside the pixels the row reads
// anyway, first through last; the groups at either end that would reach past them take the
// narrower kernel, as do walks outside WindowWalk.
template <typename W>
TARVEX_TARGET_AVX2 void WindowCols(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                   int x, int dx) {
  uint32_t last_position;
  if (!WindowWalk(dst_width, x, dx, &last_position)) {
    W::Narrow(dst_argb, src_argb, dst_width, x, dx);
    return;
  }
  const uint32_t first_pixel = static_cast<uint32_t>(x) >> 16;
  const uint32_t last_pixel = W::LastPixel(last_position);
  const uint32_t step = static_cast<uint32_t>(dx);
  uint32_t position = static_cast<uint32_t>(x);
  int i = 0;
  while (i + 8 <= dst_width && ((position + 7 * step) >> 16) + W::kNeighbour < first_pixel + 7) {
    i += 8;
    position += 8 * step;
  }
  if (i > 0) W::Narrow(dst_argb, src_argb, i, x, dx);
  if ((8 * step & 0xFFFF) == 0 && i + 8 <= dst_width) {
    // A whole step per group: every group picks (and weighs) the same way, only the windows
    // move.
    const uint32_t k0 = position >> 16;
    const uint32_t end = ((position + 7 * step) >> 16) + W::kNeighbour;
    const __m256i p = WalkPositions(position, step);
    const __m256i k = _mm256_srli_epi32(p, 16);
    const __m256i rel0 = _mm256_sub_epi32(k, _mm256_set1_epi32(static_cast<int>(k0)));
    const __m256i rel1 = _mm256_sub_epi32(k, _mm256_set1_epi32(static_cast<int>(end - 7)));
    const uint32_t advance = 8 * step >> 16;
    const uint32_t reach = end - k0;
    const uint8_t* window0 = src_argb + static_cast<size_t>(k0) * 4;
    const uint8_t* window1 = src_argb + static_cast<size_t>(end - 7) * 4;
    // Without a neighbour the second window ends on a position the row samples, so it cannot
    // pass the last pixel.
    for (uint32_t base = k0; i + 8 <= dst_width && base + 7 <= last_pixel &&
                             (W::kNeighbour == 0 || base + reach <= last_pixel);
         i += 8) {
      const __m256i v =
          W::Group(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(window0)),
                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window1)), rel0, rel1, p);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + i * 4), v);
      base += advance;
      window0 += advance * 4;
      window1 += advance * 4;
    }
    position = static_cast<uint32_t>(x) + static_cast<uint32_t>(i) * step;
  }
  __m256i positions = WalkPositions(position, step);
  const __m256i step8 = _mm256_set1_epi32(static_cast<int>(8 * step));
  for (; i + 8 <= dst_width; i += 8) {
    const uint32_t k0 = position >> 16;
    const uint32_t end = ((position + 7 * step) >> 16) + W::kNeighbour;
    if (k0 + 7 > last_pixel || (W::kNeighbour != 0 && end > last_pixel)) break;
    const __m256i window0 = _mm256_loadu_si256(
        reinterpret_cast<const __m256i*>(src_argb + static_cast<size_t>(k0) * 4));
    const __m256i window1 = _mm256_loadu_si256(
        reinterpret_cast<const __m256i*>(src_argb + static_cast<size_t>(end - 7) * 4));
    const __m256i k = _mm256_srli_epi32(positions, 16);
    const __m256i v = W::Group(
        window0, window1, _mm256_sub_epi32(k, _mm256_set1_epi32(static_cast<int>(k0))),
        _mm256_sub_epi32(k, _mm256_set1_epi32(static_cast<int>(end - 7))), positions);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + i * 4), v);
    position += 8 * step;
    positions = _mm256_add_epi32(positions, step8);
  }
  if (i < dst_width) {
    W::Narrow(dst_argb + i * 4, src_argb, dst_width - i, static_cast<int>(position), dx);
  }
}

}  // namespace

extern "C" {

TARVEX_TARGET_SSE2 void ScaleARGBRowDown2_SSE2(const uint8_t* src_argb, ptrdiff_t,
                                               uint8_t* dst_argb, int dst_width) {
  for (int i = 0; i < dst_width; i += 4) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_argb + i * 8);
    const __m128i v = OddPixels(_mm_loadu_si128(s), _mm_loadu_si128(s + 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4), v);
  }
}

TARVEX_TARGET_SSE2 void ScaleARGBRowDown2Linear_SSE2(const uint8_t* src_argb, ptrdiff_t,
                                                     uint8_t* dst_argb, int dst_width) {
  for (int i = 0; i < dst_width; i += 4) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_argb + i * 8);
    const __m128i a = _mm_loadu_si128(s), b = _mm_loadu_si128(s + 1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4),
                     _mm_avg_epu8(EvenPixels(a, b), OddPixels(a, b)));
  }
}

TARVEX_TARGET_SSE2 void ScaleARGBRowDown2Box_SSE2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                  uint8_t* dst_argb, int dst_width) {
  for (int i = 0; i < dst_width; i += 4) {
    const __m128i* s = reinterpret_cast<const __m128i*>(src_argb + i * 8);
    const __m128i* t = reinterpret_cast<const __m128i*>(src_argb + src_stride + i * 8);
    const __m128i a = _mm_avg_epu8(_mm_loadu_si128(s), _mm_loadu_si128(t));
    const __m128i b = _mm_avg_epu8(_mm_loadu_si128(s + 1), _mm_loadu_si128(t + 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4),
                     _mm_avg_epu8(EvenPixels(a, b), OddPixels(a, b)));
  }
}

TARVEX_TARGET_SSE2 void ScaleARGBRowDownEven_SSE2(const uint8_t* src_argb, ptrdiff_t,
                                                  int src_stepx, uint8_t* dst_argb,
                                                  int dst_width) {
  const ptrdiff_t step = static_cast<ptrdiff_t>(src_stepx) * 4;
  for (int i = 0; i < dst_width; i += 4) {
    const __m128i v = GatherPixels(src_argb, src_argb + step, src_argb + 2 * step,
                                   src_argb + 3 * step);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4), v);
    src_argb += 4 * step;
  }
}

TARVEX_TARGET_SSE2 void ScaleARGBRowDownEvenBox_SSE2(const uint8_t* src_argb,
                                                     ptrdiff_t src_stride, int src_stepx,
                                                     uint8_t* dst_argb, int dst_width) {
  const ptrdiff_t step = static_cast<ptrdiff_t>(src_stepx) * 4;
  for (int i = 0; i < dst_width; i += 4) {
    const uint8_t* s = src_argb;
    const uint8_t* t = src_argb + src_stride;
    const __m128i a = _mm_avg_epu8(GatherPairs(s, s + step), GatherPairs(t, t + step));
    const __m128i b = _mm_avg_epu8(GatherPairs(s + 2 * step, s + 3 * step),
                                   GatherPairs(t + 2 * step, t + 3 * step));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4),
                     _mm_avg_epu8(EvenPixels(a, b), OddPixels(a, b)));
    src_argb += 4 * step;
  }
}

TARVEX_TARGET_SSE2 void ScaleARGBCols_SSE2(uint8_t* dst_argb, const uint8_t* src_argb,
                                           int dst_width, int x, int dx) {
  // Four positions, one a lane; their high halves are the 16-bit unsigned source indices.
  const uint32_t ux = static_cast<uint32_t>(x), udx = static_cast<uint32_t>(dx);
  __m128i position = _mm_setr_epi32(static_cast<int>(ux), static_cast<int>(ux + udx),
                                    static_cast<int>(ux + 2 * udx), static_cast<int>(ux + 3 * udx));
  const __m128i step4 = _mm_set1_epi32(static_cast<int>(4 * udx));
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const __m128i v = GatherPixels(src_argb + _mm_extract_epi16(position, 1) * 4,
                                   src_argb + _mm_extract_epi16(position, 3) * 4,
                                   src_argb + _mm_extract_epi16(position, 5) * 4,
                                   src_argb + _mm_extract_epi16(position, 7) * 4);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4), v);
    position = _mm_add_epi32(position, step4);
  }
  if (i + 2 <= dst_width) {
    const __m128i v = _mm_unpacklo_epi32(LoadPixel(src_argb + _mm_extract_epi16(position, 1) * 4),
                                         LoadPixel(src_argb + _mm_extract_epi16(position, 3) * 4));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst_argb + i * 4), v);
    position = _mm_shuffle_epi32(position, 0xEE);  // lanes 2, 3 come next
    i += 2;
  }
  if (i < dst_width) {
    StorePixel(dst_argb + i * 4, LoadPixel(src_argb + _mm_extract_epi16(position, 1) * 4));
  }
}

TARVEX_TARGET_SSE2 void ScaleARGBColsUp2_SSE2(uint8_t* dst_argb, const uint8_t* src_argb,
                                              int dst_width, int, int) {
  for (int i = 0; i < dst_width; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_argb + i * 2));
    __m128i* d = reinterpret_cast<__m128i*>(dst_argb + i * 4);
    _mm_storeu_si128(d, _mm_unpacklo_epi32(v, v));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi32(v, v));
  }
}

TARVEX_TARGET_SSSE3 void ScaleARGBFilterCols_SSSE3(uint8_t* dst_argb, const uint8_t* src_argb,
                                                   int dst_width, int x, int dx) {
  // Weights (127 - f, f) a 32-bit lane, spread over the four channels of two pixels.
  const __m128i spread01 = _mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
  const __m128i spread23 = _mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
  const __m128i k127 = _mm_set1_epi32(127);
  const uint32_t step = static_cast<uint32_t>(dx);
  uint32_t position = static_cast<uint32_t>(x);
  __m128i positions = _mm_setr_epi32(static_cast<int>(position), static_cast<int>(position + step),
                                     static_cast<int>(position + 2 * step),
                                     static_cast<int>(position + 3 * step));
  const __m128i step4 = _mm_set1_epi32(static_cast<int>(4 * step));
  int i = 0;
  for (; i + 4 <= dst_width; i += 4) {
    const __m128i f = _mm_and_si128(_mm_srli_epi32(positions, 9), k127);
    const __m128i weights = _mm_or_si128(_mm_sub_epi32(k127, f), _mm_slli_epi32(f, 8));
    const __m128i p01 = _mm_unpacklo_epi64(FilterPair(src_argb, position),
                                           FilterPair(src_argb, position + step));
    const __m128i p23 = _mm_unpacklo_epi64(FilterPair(src_argb, position + 2 * step),
                                           FilterPair(src_argb, position + 3 * step));
    const __m128i s01 =
        _mm_srli_epi16(_mm_maddubs_epi16(p01, _mm_shuffle_epi8(weights, spread01)), 7);
    const __m128i s23 =
        _mm_srli_epi16(_mm_maddubs_epi16(p23, _mm_shuffle_epi8(weights, spread23)), 7);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_argb + i * 4), _mm_packus_epi16(s01, s23));
    position += 4 * step;
    positions = _mm_add_epi32(positions, step4);
  }
  for (; i < dst_width; ++i) {
    const __m128i weights = _mm_shuffle_epi8(_mm_cvtsi32_si128(FilterWeights(position)), spread01);
    const __m128i sums =
        _mm_srli_epi16(_mm_maddubs_epi16(FilterPair(src_argb, position), weights), 7);
    StorePixel(dst_argb + i * 4, _mm_packus_epi16(sums, sums));
    position += step;
  }
}

TARVEX_TARGET_AVX2 void ScaleARGBRowDown2Box_AVX2(const uint8_t* src_argb, ptrdiff_t src_stride,
                                                  uint8_t* dst_argb, int dst_width) {
  int i = 0;
  for (; i + 8 <= dst_width; i += 8) {
    const __m256i* s = reinterpret_cast<const __m256i*>(src_argb + i * 8);
    const __m256i* t = reinterpret_cast<const __m256i*>(src_argb + src_stride + i * 8);
    const __m256 a = _mm256_castsi256_ps(
        _mm256_avg_epu8(_mm256_loadu_si256(s), _mm256_loadu_si256(t)));
    const __m256 b = _mm256_castsi256_ps(
        _mm256_avg_epu8(_mm256_loadu_si256(s + 1), _mm256_loadu_si256(t + 1)));
    // Per 128-bit lane: destination pixels 0, 1, 4, 5 and then 2, 3, 6, 7; put them in order.
    const __m256i v = _mm256_avg_epu8(_mm256_castps_si256(_mm256_shuffle_ps(a, b, 0x88)),
                                      _mm256_castps_si256(_mm256_shuffle_ps(a, b, 0xDD)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_argb + i * 4),
                        _mm256_permute4x64_epi64(v, 0xD8));
  }
  if (i < dst_width) {
    ScaleARGBRowDown2Box_SSE2(src_argb + i * 8, src_stride, dst_argb + i * 4, dst_width - i);
  }
}

TARVEX_TARGET_AVX2 void ScaleARGBCols_AVX2(uint8_t* dst_argb, const uint8_t* src_argb,
                                           int dst_width, int x, int dx) {
  WindowCols<PointWindows>(dst_argb, src_argb, dst_width, x, dx);
}

TARVEX_TARGET_AVX2 void ScaleARGBFilterCols_AVX2(uint8_t* dst_argb, const uint8_t* src_argb,
                                                 int dst_width, int x, int dx) {
  WindowCols<FilterWindows>(dst_argb, src_argb, dst_width, x, dx);
}

}  // extern "C"

}  // namespace tarvex

#endif  // TARVEX_HAS_X86
