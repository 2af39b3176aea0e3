// Reference kernels: 10-bit, 12-bit and P-format YUV rows to ARGB and to AR30.
#include <stddef.h>

#include "convert/yuv_pixel.h"
#include "tarvex/rows/to_rgb_16_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the pixel arithmetic

namespace {

// Sample scaling of each storage family: luma to the top bits of 16, chroma to a byte.
struct Low10 {
  static uint32_t Luma(uint16_t y) { return Luma16From10(y); }
  static int Chroma(uint16_t c) { return Chroma8From10(c); }
};
// 12-bit samples are read as signed 16-bit values.
struct Low12 {
  static uint32_t Luma(uint16_t y) { return Luma16From12(static_cast<int16_t>(y)); }
  static int Chroma(uint16_t c) { return Chroma8From12(static_cast<int16_t>(c)); }
};
struct Msb {
  static uint32_t Luma(uint16_t y) { return Luma16FromMsb(y); }
  static int Chroma(uint16_t c) { return Chroma8FromMsb(c); }
};

struct ToARGB {
  static void Store(const RgbSums& s, uint8_t* dst) { StoreARGB(s, dst); }
};
struct ToAR30 {
  static void Store(const RgbSums& s, uint8_t* dst) { StoreAR30(s, dst); }
};

// Planar rows; chroma sample x >> shift serves pixel x.
template <typename Depth, typename Out, int Shift>
void PlanarRow(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
               uint8_t* dst, const YuvMatrixConstants* m, int width) {
  const YuvFactors f = FactorsOf(m);
  for (int x = 0; x < width; ++x) {
    const int c = x >> Shift;
    Out::Store(YuvSums(Depth::Luma(src_y[x]), Depth::Chroma(src_u[c]), Depth::Chroma(src_v[c]), f),
               dst + static_cast<ptrdiff_t>(x) * 4);
  }
}

// P rows: (U, V) word pair x >> shift serves pixel x.
template <typename Out, int Shift>
void BiplanarRow(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,
                 const YuvMatrixConstants* m, int width) {
  const YuvFactors f = FactorsOf(m);
  for (int x = 0; x < width; ++x) {
    const uint16_t* c = src_uv + static_cast<ptrdiff_t>(x >> Shift) * 2;
    Out::Store(YuvSums(Msb::Luma(src_y[x]), Msb::Chroma(c[0]), Msb::Chroma(c[1]), f),
               dst + static_cast<ptrdiff_t>(x) * 4);
  }
}

}  // namespace

extern "C" {

#define TARVEX_PLANAR16_ROW(name, depth, out, shift)                                         \
  void name(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,             \
            uint8_t* dst, const YuvMatrixConstants* yuvconstants, int width) {               \
    PlanarRow<depth, out, shift>(src_y, src_u, src_v, dst, yuvconstants, width);             \
  }
TARVEX_PLANAR16_ROW(I210ToARGBRow_C, Low10, ToARGB, 1)
TARVEX_PLANAR16_ROW(I210ToAR30Row_C, Low10, ToAR30, 1)
TARVEX_PLANAR16_ROW(I212ToARGBRow_C, Low12, ToARGB, 1)
TARVEX_PLANAR16_ROW(I212ToAR30Row_C, Low12, ToAR30, 1)
TARVEX_PLANAR16_ROW(I410ToARGBRow_C, Low10, ToARGB, 0)
TARVEX_PLANAR16_ROW(I410ToAR30Row_C, Low10, ToAR30, 0)
#undef TARVEX_PLANAR16_ROW

#define TARVEX_BIPLANAR16_ROW(name, out, shift)                                               \
  void name(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst,                      \
            const YuvMatrixConstants* yuvconstants, int width) {                              \
    BiplanarRow<out, shift>(src_y, src_uv, dst, yuvconstants, width);                         \
  }
TARVEX_BIPLANAR16_ROW(P210ToARGBRow_C, ToARGB, 1)
TARVEX_BIPLANAR16_ROW(P210ToAR30Row_C, ToAR30, 1)
TARVEX_BIPLANAR16_ROW(P410ToARGBRow_C, ToARGB, 0)
TARVEX_BIPLANAR16_ROW(P410ToAR30Row_C, ToAR30, 0)
#undef TARVEX_BIPLANAR16_ROW

}  // extern "C"
}  // namespace tarvex
