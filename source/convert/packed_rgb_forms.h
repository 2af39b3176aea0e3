// Internal: the kernel forms of the packed RGB unpacking and packing rows, one table per
// operation (see core/row_dispatch.h).
#ifndef TARVEX_SOURCE_CONVERT_PACKED_RGB_FORMS_H_
#define TARVEX_SOURCE_CONVERT_PACKED_RGB_FORMS_H_

#include <stdint.h>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/packed_rgb_rows.h"

namespace tarvex {
namespace detail {

using PackedRowFn = void (*)(const uint8_t*, uint8_t*, int);
using From64RowFn = void (*)(const uint16_t*, uint8_t*, int);
using To64RowFn = void (*)(const uint8_t*, uint16_t*, int);
using DitherRowFn = void (*)(const uint8_t*, uint8_t*, uint32_t, int);

// ---- Unpacking ----
inline constexpr RowForm<PackedRowFn> kRGB24ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB24ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RGB24ToARGBRow, SSSE3,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, RGB24ToARGBRow, AVX2,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vbmi, kFeatureAvx512Bw, 32, RGB24ToARGBRow, AVX512VBMI,
                             Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGB24ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
#endif
};
// The reference form stands outside both guards, so the table has an entry even in a build without
// SIMD. In the other rows the number is the pixel step and the two PixelRow sizes are source and
// destination bytes per pixel. The steps do not grow with register size: 24 pixels are three whole
// steps for AVX2 but leave 8 over for SSSE3. The AVX512VBMI row uses the ALSO macro because it
// names a second feature.
inline constexpr RowForm<PackedRowFn> kRAWToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RAWToARGBRow, SSSE3,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, RAWToARGBRow, AVX2,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Vbmi, kFeatureAvx512Bw, 32, RAWToARGBRow, AVX512VBMI,
                             Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToARGBRow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
#endif
};
// There is no AVX2 row, so on x86 the choice is between the reference and SSSE3, even on a CPU
// with AVX2. The sizes are those of RAW to ARGB; the kernel places the bytes differently.
inline constexpr RowForm<PackedRowFn> kRAWToRGBARowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToRGBARow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, RAWToRGBARow, SSSE3,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToRGBARow, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<4>>>),
#endif
};
// Both sizes are 3. An SSSE3 step covers 8 pixels, so it stands for 24 bytes on each side, and a
// width of 10 leaves 2 pixels, or 6 bytes, for the temporary.
inline constexpr RowForm<PackedRowFn> kRAWToRGB24RowForms[] = {
    TARVEX_REFERENCE_FORM(RAWToRGB24Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, RAWToRGB24Row, SSSE3,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<3>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RAWToRGB24Row, NEON,
                        Temporary<Planes<PixelRow<3>>, Planes<PixelRow<3>>>),
#endif
};
// Pixels double in size, from 2 bytes to 4: an AVX2 step of 16 pixels takes 32 bytes and gives 64.
// Here the AVX2 step is twice the SSE2 one.
inline constexpr RowForm<PackedRowFn> kRGB565ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(RGB565ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, RGB565ToARGBRow, SSE2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, RGB565ToARGBRow, AVX2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, RGB565ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
};
// Steps and shapes equal those of RGB565, since both formats use 2 bytes per pixel. Only the
// kernel names tell the tables apart, and the shared PackedRowFn type means the compiler will not
// notice a mix-up.
inline constexpr RowForm<PackedRowFn> kARGB1555ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGB1555ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ARGB1555ToARGBRow, SSE2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ARGB1555ToARGBRow, AVX2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGB1555ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
};
// On x86 this stops at SSE2, unlike the two other 2-byte sources above. The packing table for the
// same format, kARGBToARGB4444RowForms, does have an AVX2 row.
inline constexpr RowForm<PackedRowFn> kARGB4444ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGB4444ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ARGB4444ToARGBRow, SSE2,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGB4444ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<2>>, Planes<PixelRow<4>>>),
#endif
};
// Only NEON adds to the reference here, so AR30ToARGB runs the reference row on x86 at every
// width, multiple of 16 or not.
inline constexpr RowForm<PackedRowFn> kAR30ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(AR30ToARGBRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, AR30ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};
// The same sizes and step as AR30 to ARGB. Keeping a table per output order lets the driver choose
// the order once per image rather than for each pixel.
inline constexpr RowForm<PackedRowFn> kAR30ToABGRRowForms[] = {
    TARVEX_REFERENCE_FORM(AR30ToABGRRow),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, AR30ToABGRRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};
// Both formats pack a pixel into 4 bytes, so a NEON step of 16 pixels takes 64 bytes in and gives
// 64 out. On x86 only the reference applies.
inline constexpr RowForm<PackedRowFn> kAR30ToAB30RowForms[] = {
    TARVEX_REFERENCE_FORM(AR30ToAB30Row),
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, AR30ToAB30Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};
// From64RowFn takes uint16_t, yet PixelRow counts bytes: four 16-bit channels make the 8. An SSSE3
// step of 4 pixels therefore reads 32 bytes and writes 16, and an AVX2 step of 8 reads 64 and
// writes 32.
inline constexpr RowForm<From64RowFn> kAR64ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(AR64ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, AR64ToARGBRow, SSSE3,
                        Temporary<Planes<PixelRow<8>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, AR64ToARGBRow, AVX2,
                        Temporary<Planes<PixelRow<8>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, AR64ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<8>>, Planes<PixelRow<4>>>),
#endif
};
// Matches the AR64 table in steps and sizes; the channel order lies in the kernels alone. A change
// to the source size has to be made in every row, because each row states its own shape.
inline constexpr RowForm<From64RowFn> kAB64ToARGBRowForms[] = {
    TARVEX_REFERENCE_FORM(AB64ToARGBRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, AB64ToARGBRow, SSSE3,
                        Temporary<Planes<PixelRow<8>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, AB64ToARGBRow, AVX2,
                        Temporary<Planes<PixelRow<8>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, AB64ToARGBRow, NEON,
                        Temporary<Planes<PixelRow<8>>, Planes<PixelRow<4>>>),
#endif
};

// ---- Packing ----
inline constexpr RowForm<PackedRowFn> kARGBToRGB24RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToRGB24Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToRGB24Row, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<3>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToRGB24Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<3>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToRGB24Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<3>>>),
#endif
};
// The AVX2 step is 32, four times the one for unpacking RAW. A step reads 128 bytes and writes 96.
// A width of 48 is three whole SSSE3 steps but leaves 16 pixels over for AVX2.
inline constexpr RowForm<PackedRowFn> kARGBToRAWRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToRAWRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ARGBToRAWRow, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<3>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ARGBToRAWRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<3>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToRAWRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<3>>>),
#endif
};
// The x86 steps, 4 and 8, are half those of the table that unpacks RGB565. An SSE2 step takes 16
// bytes and gives 8. The destination size of 2 has to equal the dst_bytes that ARGBToRGB565 passes
// to PackFromARGB.
inline constexpr RowForm<PackedRowFn> kARGBToRGB565RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToRGB565Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBToRGB565Row, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToRGB565Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToRGB565Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
};
// Each 2-byte packing format has its own table, because a RowForm names particular kernels,
// although steps and shapes are the same as for RGB565. Width 10 leaves 2 pixels over with either
// x86 step, 8 source bytes and 4 destination bytes.
inline constexpr RowForm<PackedRowFn> kARGBToARGB1555RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToARGB1555Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBToARGB1555Row, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToARGB1555Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToARGB1555Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
};
// Both x86 forms are present here. With AVX2, width 12 is one step of 8 and 4 pixels over; with
// SSE2 it is three whole steps.
inline constexpr RowForm<PackedRowFn> kARGBToARGB4444RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToARGB4444Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBToARGB4444Row, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToARGB4444Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToARGB4444Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
};
// The packed pixel is as large as the source pixel, so both sizes are 4. The x86 steps stay at 4
// and 8, while NEON takes 16 pixels, 64 bytes on each side.
inline constexpr RowForm<PackedRowFn> kARGBToAR30RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToAR30Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, ARGBToAR30Row, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToAR30Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToAR30Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};
// Besides its own row names, this table drives ARGBToAB30, which feeds ARGB bytes to these
// kernels. A change to how they place channels would therefore change the AB30 output as well.
inline constexpr RowForm<PackedRowFn> kABGRToAR30RowForms[] = {
    TARVEX_REFERENCE_FORM(ABGRToAR30Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, ABGRToAR30Row, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ABGRToAR30Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ABGRToAR30Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<4>>>),
#endif
};
// The destination size is 8 bytes although To64RowFn writes uint16_t samples, and it matches the 8
// that ARGBToAR64 passes as dst_bytes. Each step writes twice what it reads: 4 pixels take 16
// bytes and give 32.
inline constexpr RowForm<To64RowFn> kARGBToAR64RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToAR64Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, ARGBToAR64Row, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<8>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToAR64Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<8>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToAR64Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<8>>>),
#endif
};
// Steps and sizes repeat the AR64 table, and ARGBToAB64 is the driver that uses it. With NEON,
// width 20 is one step of 16 and 4 pixels over, which take 16 source bytes and 32 destination
// bytes in the temporary.
inline constexpr RowForm<To64RowFn> kARGBToAB64RowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToAB64Row),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 4, ARGBToAB64Row, SSSE3,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<8>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToAB64Row, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<8>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToAB64Row, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<8>>>),
#endif
};
// Steps are multiples of 4, so a wrapper's temporary starts at a pixel whose dither byte is 0,
// as in the row.
inline constexpr RowForm<DitherRowFn> kARGBToRGB565DitherRowForms[] = {
    TARVEX_REFERENCE_FORM(ARGBToRGB565DitherRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ARGBToRGB565DitherRow, SSE2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ARGBToRGB565DitherRow, AVX2,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ARGBToRGB565DitherRow, NEON,
                        Temporary<Planes<PixelRow<4>>, Planes<PixelRow<2>>>),
#endif
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CONVERT_PACKED_RGB_FORMS_H_
