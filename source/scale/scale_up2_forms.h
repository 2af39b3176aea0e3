// Internal: the kernel forms of the 2x enlargers (planes and interleaved UV), one table per
// operation (see core/row_dispatch.h).
//
// The x86 kernels of a 2x operation write interior pixels only: each entry lists the inner
// kernel (whole steps, compared with the inner reference `_C`) and its edge-pixel wrapper
// (`_Any_`, the whole row at any width, compared with the reference whole-row form `_Any_C`,
// which the reference entry carries as its wrapper). The drivers choose among the wrappers only,
// from the whole-row table each inner table gives (WholeRowForms).
#ifndef TARVEX_SOURCE_SCALE_UP2_FORMS_H_
#define TARVEX_SOURCE_SCALE_UP2_FORMS_H_

#include <stddef.h>
#include <stdint.h>

#include <utility>

#include "core/row_dispatch.h"
#include "core/wrapped_forms.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {
namespace detail {

// One source row gives one output row. T is uint16_t for both the 12-bit and the 16-bit kernels,
// so the type does not tell them apart.
template <typename T>
using Up2LinearRow = void (*)(const T*, T*, int);
// The stride after each pointer lets one call reach a second source row and a second output row,
// where the linear form has one of each.
template <typename T>
using Up2BilinearRow = void (*)(const T*, ptrdiff_t, T*, ptrdiff_t, int);

// The inner reference kernel `ref_C` and the reference whole-row form `ref_Any_C`, built from
// the edges shape (LinearEdges, BilinearEdges) around the reference itself.
#define TARVEX_UP2_REFERENCE_FORM(ref, edges, channels) \
  TARVEX_REFERENCE_WRAPPED_FORM(ref, edges<ref##_C, channels>)

// A table of forms that take the whole row at any width.
template <typename Fn, size_t N>
struct FormTable {
  // The array sits in a struct because a function cannot return a plain array, and WholeRowForms
  // has to return one by value.
  RowForm<Fn> forms[N];
};

// The index pack I... walks the inner table in order, so the reference stays first and later
// entries keep their precedence over earlier ones.
template <typename Fn, size_t N, size_t... I>
constexpr FormTable<Fn, N> WholeRowFormsOf(const RowForm<Fn> (&inner)[N],
                                           std::index_sequence<I...>) {
  // The wrapper takes the place of the kernel, its name the place of the kernel's name, and the
  // step becomes 0. An entry {kFeatureSsse3, 8, SSE2 kernel, wrapper, kernel name, wrapper name}
  // turns into {kFeatureSsse3, 0, wrapper, wrapper, wrapper name, null}. The flag, `also` and
  // `limit` pass through unchanged, so a form is enabled under the same conditions in both tables.
  // An inner entry needs a wrapper, since `any` is all that is taken from it to run.
  return {{MakeRowForm(inner[I].flag, 0, inner[I].any, inner[I].any, inner[I].any_name, nullptr,
                       inner[I].also, inner[I].limit)...}};
}

// The wrappers of an inner table as whole-row forms (step 0, no wrapper of their own): the
// reference whole-row form, then each enabled form's wrapper, the last taken winning.
template <typename Fn, size_t N>
constexpr FormTable<Fn, N> WholeRowForms(const RowForm<Fn> (&inner)[N]) {
  // N comes from the array itself, so an entry added to an inner table appears in its whole-row
  // table with no other edit. In a build with neither x86 nor NEON forms, N is 1 and the reference
  // is the only choice.
  return WholeRowFormsOf(inner, std::make_index_sequence<N>());
}

// ---- Planes ------------------------------------------------------------------------------------
inline constexpr RowForm<Up2LinearRow<uint8_t>> kScaleRowUp2LinearForms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleRowUp2_Linear, LinearEdges, 1),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, ScaleRowUp2_Linear, SSE2,
                        LinearEdges<ScaleRowUp2_Linear_C, 1, kLastStepOverlaps>),
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowUp2_Linear, SSSE3,
                        LinearEdges<ScaleRowUp2_Linear_C, 1, kLastStepOverlaps>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleRowUp2_Linear, AVX2,
                        LinearEdges<ScaleRowUp2_Linear_C, 1, kLastStepOverlaps>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, ScaleRowUp2_Linear, NEON,
                        LinearEdges<ScaleRowUp2_Linear_C, 1, kLastStepOverlaps>),
#endif
};

// 12-bit samples; the remainders and the reference are the 16-bit kernels.
inline constexpr RowForm<Up2LinearRow<uint16_t>> kScaleRowUp2Linear12Forms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleRowUp2_Linear_16, LinearEdges, 1),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowUp2_Linear_12, SSSE3,
                        LinearEdges<ScaleRowUp2_Linear_16_C, 1>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleRowUp2_Linear_12, AVX2,
                        LinearEdges<ScaleRowUp2_Linear_16_C, 1>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleRowUp2_Linear_12, NEON,
                        LinearEdges<ScaleRowUp2_Linear_16_C, 1>),
#endif
};

// The reference and the edge pixels come from the same 16-bit kernel as in the 12-bit table, but
// the x86 steps are half as long: 8 and 16 against 16 and 32. Here plain SSE2 is enough for a
// vector form, while the 12-bit table starts at SSSE3.
inline constexpr RowForm<Up2LinearRow<uint16_t>> kScaleRowUp2Linear16Forms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleRowUp2_Linear_16, LinearEdges, 1),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ScaleRowUp2_Linear_16, SSE2,
                        LinearEdges<ScaleRowUp2_Linear_16_C, 1>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleRowUp2_Linear_16, AVX2,
                        LinearEdges<ScaleRowUp2_Linear_16_C, 1>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleRowUp2_Linear_16, NEON,
                        LinearEdges<ScaleRowUp2_Linear_16_C, 1>),
#endif
};

// Entries run from the oldest instruction set to the newest because the last enabled one wins. A
// CPU with AVX2 also reports SSE2 and SSSE3, so moving the AVX2 entry up would hand its rows to a
// 16-wide kernel instead of the 32-wide one.
inline constexpr RowForm<Up2BilinearRow<uint8_t>> kScaleRowUp2BilinearForms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleRowUp2_Bilinear, BilinearEdges, 1),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 16, ScaleRowUp2_Bilinear, SSE2,
                        BilinearEdges<ScaleRowUp2_Bilinear_C, 1, kLastStepOverlaps>),
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowUp2_Bilinear, SSSE3,
                        BilinearEdges<ScaleRowUp2_Bilinear_C, 1, kLastStepOverlaps>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, ScaleRowUp2_Bilinear, AVX2,
                        BilinearEdges<ScaleRowUp2_Bilinear_C, 1, kLastStepOverlaps>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 32, ScaleRowUp2_Bilinear, NEON,
                        BilinearEdges<ScaleRowUp2_Bilinear_C, 1, kLastStepOverlaps>),
#endif
};

// As in the 12-bit linear table, the reference and the edges are the 16-bit kernel. The AVX2 step
// is 16 here, not the 32 of the linear form, so steps cannot be copied from one table to the
// other.
inline constexpr RowForm<Up2BilinearRow<uint16_t>> kScaleRowUp2Bilinear12Forms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleRowUp2_Bilinear_16, BilinearEdges, 1),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, ScaleRowUp2_Bilinear_12, SSSE3,
                        BilinearEdges<ScaleRowUp2_Bilinear_16_C, 1>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleRowUp2_Bilinear_12, AVX2,
                        BilinearEdges<ScaleRowUp2_Bilinear_16_C, 1>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleRowUp2_Bilinear_12, NEON,
                        BilinearEdges<ScaleRowUp2_Bilinear_16_C, 1>),
#endif
};

// The SSSE3 flag selects the wrapper around the SSE2 kernel.
inline constexpr RowForm<Up2BilinearRow<uint16_t>> kScaleRowUp2Bilinear16Forms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleRowUp2_Bilinear_16, BilinearEdges, 1),
#if TARVEX_HAS_X86
    MakeRowForm(kFeatureSsse3, 8, ScaleRowUp2_Bilinear_16_SSE2,
                TARVEX_WRAPPER_OF(8, ScaleRowUp2_Bilinear_16, SSE2,
                                  BilinearEdges<ScaleRowUp2_Bilinear_16_C, 1>),
                "ScaleRowUp2_Bilinear_16_SSE2", "ScaleRowUp2_Bilinear_16_Any_SSSE3"),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleRowUp2_Bilinear_16, AVX2,
                        BilinearEdges<ScaleRowUp2_Bilinear_16_C, 1>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleRowUp2_Bilinear_16, NEON,
                        BilinearEdges<ScaleRowUp2_Bilinear_16_C, 1>),
#endif
};

// ---- Interleaved UV ----------------------------------------------------------------------------
inline constexpr RowForm<Up2LinearRow<uint8_t>> kScaleUVRowUp2LinearForms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleUVRowUp2_Linear, LinearEdges, 2),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, ScaleUVRowUp2_Linear, SSSE3,
                        LinearEdges<ScaleUVRowUp2_Linear_C, 2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleUVRowUp2_Linear, AVX2,
                        LinearEdges<ScaleUVRowUp2_Linear_C, 2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleUVRowUp2_Linear, NEON,
                        LinearEdges<ScaleUVRowUp2_Linear_C, 2>),
#endif
};

// Steps are half those of the 16-bit plane table, 4, 8 and 8 against 8, 16 and 16, as each UV
// pixel holds two samples. The channel count of 2 makes the edges shape treat U and V as one
// pixel.
inline constexpr RowForm<Up2LinearRow<uint16_t>> kScaleUVRowUp2Linear16Forms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleUVRowUp2_Linear_16, LinearEdges, 2),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 4, ScaleUVRowUp2_Linear_16, SSE2,
                        LinearEdges<ScaleUVRowUp2_Linear_16_C, 2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ScaleUVRowUp2_Linear_16, AVX2,
                        LinearEdges<ScaleUVRowUp2_Linear_16_C, 2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 8, ScaleUVRowUp2_Linear_16, NEON,
                        LinearEdges<ScaleUVRowUp2_Linear_16_C, 2>),
#endif
};

// There is no plain SSE2 entry, so an x86 CPU without SSSE3 runs the reference whole-row form.
// Flags and steps match the 8-bit UV linear table.
inline constexpr RowForm<Up2BilinearRow<uint8_t>> kScaleUVRowUp2BilinearForms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleUVRowUp2_Bilinear, BilinearEdges, 2),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSsse3, 8, ScaleUVRowUp2_Bilinear, SSSE3,
                        BilinearEdges<ScaleUVRowUp2_Bilinear_C, 2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 16, ScaleUVRowUp2_Bilinear, AVX2,
                        BilinearEdges<ScaleUVRowUp2_Bilinear_C, 2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 16, ScaleUVRowUp2_Bilinear, NEON,
                        BilinearEdges<ScaleUVRowUp2_Bilinear_C, 2>),
#endif
};

// The SSE2 step is 8, twice that of the 16-bit UV linear form and equal to the AVX2 step. Both x86
// entries therefore differ only in flag and kernel, and AVX2 wins by coming later.
inline constexpr RowForm<Up2BilinearRow<uint16_t>> kScaleUVRowUp2Bilinear16Forms[] = {
    TARVEX_UP2_REFERENCE_FORM(ScaleUVRowUp2_Bilinear_16, BilinearEdges, 2),
#if TARVEX_HAS_X86
    TARVEX_WRAPPED_FORM(kFeatureSse2, 8, ScaleUVRowUp2_Bilinear_16, SSE2,
                        BilinearEdges<ScaleUVRowUp2_Bilinear_16_C, 2>),
    TARVEX_WRAPPED_FORM(kFeatureAvx2, 8, ScaleUVRowUp2_Bilinear_16, AVX2,
                        BilinearEdges<ScaleUVRowUp2_Bilinear_16_C, 2>),
#endif
#if TARVEX_HAS_NEON
    TARVEX_WRAPPED_FORM(kFeatureNeon, 8, ScaleUVRowUp2_Bilinear_16, NEON,
                        BilinearEdges<ScaleUVRowUp2_Bilinear_16_C, 2>),
#endif
};

// ---- What the drivers choose from ------------------------------------------------------------
inline constexpr auto kScaleRowUp2LinearRows = WholeRowForms(kScaleRowUp2LinearForms);
// This table has the same type as the 16-bit one below, so the compiler cannot catch a mix-up: the
// caller has to choose by the depth of the samples. These kernels are for 12-bit samples, values
// up to 4095.
inline constexpr auto kScaleRowUp2Linear12Rows = WholeRowForms(kScaleRowUp2Linear12Forms);
// Takes the full 16-bit range. Its first entry is the same reference form as in the 12-bit table.
inline constexpr auto kScaleRowUp2Linear16Rows = WholeRowForms(kScaleRowUp2Linear16Forms);
// With x86 forms built in, this holds four entries: the reference, SSE2, SSSE3 and AVX2.
inline constexpr auto kScaleRowUp2BilinearRows = WholeRowForms(kScaleRowUp2BilinearForms);
// Shares its type with the 16-bit bilinear table, so the same care over sample depth applies.
inline constexpr auto kScaleRowUp2Bilinear12Rows = WholeRowForms(kScaleRowUp2Bilinear12Forms);
// The SSSE3 entry appears here under its wrapper's name, ScaleRowUp2_Bilinear_16_Any_SSSE3,
// although the kernel inside is the SSE2 one.
inline constexpr auto kScaleRowUp2Bilinear16Rows = WholeRowForms(kScaleRowUp2Bilinear16Forms);
// The UV tables have the same types as the plane tables, yet the two are not interchangeable: a
// plane kernel would blend each U with the V beside it.
inline constexpr auto kScaleUVRowUp2LinearRows = WholeRowForms(kScaleUVRowUp2LinearForms);
inline constexpr auto kScaleUVRowUp2Linear16Rows = WholeRowForms(kScaleUVRowUp2Linear16Forms);
// Being constexpr, these tables are built at compile time, and `inline` gives all the sources that
// include this header one shared copy.
inline constexpr auto kScaleUVRowUp2BilinearRows = WholeRowForms(kScaleUVRowUp2BilinearForms);
// Both x86 inner steps of 8 become 0 here, since a wrapper takes any width.
inline constexpr auto kScaleUVRowUp2Bilinear16Rows = WholeRowForms(kScaleUVRowUp2Bilinear16Forms);

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_SCALE_UP2_FORMS_H_
