// Internal: the kernel forms of the 8-bit plane scaler's row operations, one table per
// operation (see core/row_dispatch.h). The 16-bit plane scaler runs reference kernels only.
#ifndef TARVEX_SOURCE_SCALE_PLANE_FORMS_H_
#define TARVEX_SOURCE_SCALE_PLANE_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include "scale/column_limits.h"
#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

using ScaleRowDownFn = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, int);
using ScaleAddRowFn = void (*)(const uint8_t*, uint16_t*, int);
using InterpolateRowFn = void (*)(uint8_t*, const uint8_t*, ptrdiff_t, int, int);
using ScaleColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);

// ---- 1/2 -------------------------------------------------------------------------------------
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown2Forms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown2),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowDown2, SSSE3,
                        WithReference<ScaleRowDown2_C, AdvanceRows<2, 2, 1, 1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleRowDown2, AVX2,
                        WithReference<ScaleRowDown2_C, AdvanceRows<2, 2, 1, 1>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, ScaleRowDown2, NEON,
                        WithReference<ScaleRowDown2_C, AdvanceRows<2, 2, 1, 1>>),
#endif
};

// Averages horizontal pairs within one source row, so 10 and 20 give 15; the row below does not
// enter. The second argument of each entry is the kernel's outputs per step. For a width of 50,
// the 16-wide form writes 48 outputs from 96 source bytes, and the reference kernel finishes the
// last two from byte 96. Steps belong to the individual kernel: NEON takes 32 here but 16 in the
// box table, so an entry cannot be copied across unchanged.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown2LinearForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown2Linear),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowDown2Linear, SSSE3,
                        WithReference<ScaleRowDown2Linear_C, AdvanceRows<2, 2, 1, 1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleRowDown2Linear, AVX2,
                        WithReference<ScaleRowDown2Linear_C, AdvanceRows<2, 2, 1, 1>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, ScaleRowDown2Linear, NEON,
                        WithReference<ScaleRowDown2Linear_C, AdvanceRows<2, 2, 1, 1>>),
#endif
};

// Also the alpha plane's 2:1 box.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown2BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown2Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowDown2Box, SSSE3,
                        WithReference<ScaleRowDown2Box_C, AdvanceRows<2, 2, 1, 1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleRowDown2Box, AVX2,
                        WithReference<ScaleRowDown2Box_C, AdvanceRows<2, 2, 1, 1>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleRowDown2Box, NEON,
                        WithReference<ScaleRowDown2Box_C, AdvanceRows<2, 2, 1, 1>>),
#endif
};

// A source of 2 * width - 1 columns; the x86 forms take any width.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown2BoxOddForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown2Box_Odd),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 0, ScaleRowDown2Box_Odd, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ScaleRowDown2Box_Odd, AVX2),
#endif
};

// ---- 1/4 -------------------------------------------------------------------------------------
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown4Forms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown4),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, ScaleRowDown4, SSSE3,
                        WithReference<ScaleRowDown4_C, AdvanceRows<2, 4, 1, 1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleRowDown4, AVX2,
                        WithReference<ScaleRowDown4_C, AdvanceRows<2, 4, 1, 1>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, ScaleRowDown4, NEON,
                        WithReference<ScaleRowDown4_C, AdvanceRows<2, 4, 1, 1>>),
#endif
};

// Each output is the mean of 16 samples, so the kernel reads four rows, reaching three strides
// below the source pointer; the caller must have those rows. The wrapper moves the source along
// the row by four bytes per output and leaves the stride as it is, so the tail averages the same
// four rows. With a width of 20 and the 8-wide form, 16 outputs use columns 0 to 63 and the
// reference kernel makes the last four from columns 64 to 79.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown4BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown4Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, ScaleRowDown4Box, SSSE3,
                        WithReference<ScaleRowDown4Box_C, AdvanceRows<2, 4, 1, 1>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleRowDown4Box, AVX2,
                        WithReference<ScaleRowDown4Box_C, AdvanceRows<2, 4, 1, 1>>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleRowDown4Box, NEON,
                        WithReference<ScaleRowDown4Box_C, AdvanceRows<2, 4, 1, 1>>),
#endif
};

// ---- 3/4 -------------------------------------------------------------------------------------
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown34Forms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown34),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 24, ScaleRowDown34, SSSE3,
                        WithReference<ScaleRowDown34_C, AdvanceRows<2, 4, 3, 1>>),
#endif
};

// Vertical weights are 3:1 in favour of the row at the source pointer: samples of 100 there and 20
// in the neighbouring row blend to 80 before the columns are reduced. The neighbour is found
// through the stride, so the last output row of a group, which leans on the row above it, needs a
// negative stride. A stride of 0 blends the row with itself and leaves column filtering alone,
// which is how linear mode is obtained.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown34_0_BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown34_0_Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 24, ScaleRowDown34_0_Box, SSSE3,
                        WithReference<ScaleRowDown34_0_Box_C, AdvanceRows<2, 4, 3, 1>>),
#endif
};

// The middle row of each group of three weighs its two source rows equally, so 100 and 20 blend to
// 60. A step must stay a multiple of 3 outputs, because the column pattern repeats every 4 source
// bytes and the reference tail has to start on a fresh group. At a width of 30 the kernel writes
// 24 outputs from 32 bytes, and the tail makes 6 from bytes 32 to 39. Without SSSE3 the reference
// kernel does the whole row.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown34_1_BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown34_1_Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 24, ScaleRowDown34_1_Box, SSSE3,
                        WithReference<ScaleRowDown34_1_Box_C, AdvanceRows<2, 4, 3, 1>>),
#endif
};

// ---- 3/8 -------------------------------------------------------------------------------------
// The box kernels take 6 outputs a step; their wrappers split at two steps, as the point
// wrapper does at one.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown38Forms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown38),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 12, ScaleRowDown38, SSSE3,
                        WithReference<ScaleRowDown38_C, AdvanceRows<2, 8, 3, 1>>),
#endif
};

// Serves the output rows that cover three source rows. The trailing 2 in the wrapper is the
// two-step split: with 6 outputs a step, the kernel's share is a multiple of 12. A width of 18
// therefore gives 12 outputs to the kernel, from 32 source bytes, and 6 to the reference kernel,
// although those 6 would fill one more step. A width below 12 leaves nothing for the kernel.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown38_3_BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown38_3_Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 6, ScaleRowDown38_3_Box, SSSE3,
                        WithReference<ScaleRowDown38_3_Box_C, AdvanceRows<2, 8, 3, 1>, 2>),
#endif
};

// Serves the last output row of each group, which covers two source rows instead of three. The
// divisor differs with the number of rows, hence a kernel of its own. Its step, split and advance
// match the three-row table, so both kinds of row change over to the reference kernel at the same
// column.
inline constexpr RowForm<ScaleRowDownFn> kScaleRowDown38_2_BoxForms[] = {
    TARVEX_REFERENCE_FORM(ScaleRowDown38_2_Box),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 6, ScaleRowDown38_2_Box, SSSE3,
                        WithReference<ScaleRowDown38_2_Box_C, AdvanceRows<2, 8, 3, 1>, 2>),
#endif
};

// ---- Box accumulation ------------------------------------------------------------------------
inline constexpr RowForm<ScaleAddRowFn> kScaleAddRowForms[] = {
    TARVEX_REFERENCE_FORM(ScaleAddRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, ScaleAddRow, SSE2,
                        WithReference<ScaleAddRow_C, AdvanceRows<1, 1, 1, 2>>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleAddRow, AVX2,
                        WithReference<ScaleAddRow_C, AdvanceRows<1, 1, 1, 2>>),
#endif
};

// ---- Vertical blend, shared by the plane, ARGB and UV scalers (widths in bytes) ---------------
inline constexpr RowForm<InterpolateRowFn> kInterpolateRowForms[] = {
    TARVEX_REFERENCE_FORM(InterpolateRow),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, InterpolateRow, SSSE3, Interpolated<1>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, InterpolateRow, AVX2, Interpolated<1>),
    TARVEX_WRAPPED_FORM_ALSO(kFeatureAvx512Bw, kFeatureAvx512Vl, 64, InterpolateRow, AVX512BW,
                             Interpolated<1>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, InterpolateRow, NEON,
                        Interpolated<1>),
#endif
};

// ---- Columns ---------------------------------------------------------------------------------
// Any width and walk.
inline constexpr RowForm<ScaleColsFn> kScaleColsForms[] = {
    TARVEX_REFERENCE_FORM(ScaleCols),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM(kFeatureSsse3, 0, ScaleCols, SSSE3),
    TARVEX_FULL_FORM(kFeatureAvx2, 0, ScaleCols, AVX2),
#endif
};

// Any width; forms that index the source with 16 bits declare that limit (the driver passes
// the source width), and sources wider still take ScaleFilterCols64_C, chosen before the table.
inline constexpr RowForm<ScaleColsFn> kScaleFilterColsForms[] = {
    TARVEX_REFERENCE_FORM(ScaleFilterCols),
#if TARVEX_HAS_X86
    TARVEX_FULL_FORM_LIMIT(kFeatureSsse3, 0, ScaleFilterCols, SSSE3, kMax16BitColumnSource),
    TARVEX_FULL_FORM_LIMIT(kFeatureAvx2, 0, ScaleFilterCols, AVX2, kMax16BitColumnSource),
    TARVEX_FULL_FORM_ALSO_LIMIT(kFeatureAvx512Vbmi, kFeatureAvx512Bw, 0, ScaleFilterCols,
                                AVX512VBMI, kMax16BitColumnSource),
#endif
};
// Stops the build if a form is added without the limit. A signed 16-bit index cannot hold a column
// past 32767: column 40000 would wrap to -25536 and read before the row. ChooseFilterCols passes
// the source width as the reach, so a source of 32768 columns passes over the x86 forms and takes
// the reference kernel.
static_assert(EveryFormLimitedTo(kScaleFilterColsForms, kMax16BitColumnSource),
              "every form of the table declares its limit");

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_PLANE_FORMS_H_
