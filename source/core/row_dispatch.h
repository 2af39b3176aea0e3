// Internal: the one rule by which every driver picks a row kernel, and the tables of kernel
// forms it picks from.
//
// Each row operation lists its forms once, in its family's internal header:
//
//   inline constexpr RowForm<FooRowFn> kFooRowForms[] = {
//       TARVEX_REFERENCE_FORM(FooRow),
//   #if TARVEX_HAS_X86
//       TARVEX_WRAPPED_FORM(kFeatureSsse3, 16, FooRow, SSSE3, Temporary<PixelRow<4>, PixelRow<1>>),
//       TARVEX_WRAPPED_FORM(kFeatureAvx2, 32, FooRow, AVX2, Temporary<PixelRow<4>, PixelRow<1>>),
//   #endif
//   };
//
// The driver calls ChooseRowKernel(kFooRowForms, width); each row builds its wrapper from its
// kernel, step and tail shape (core/wrapped_forms.h); the conformance harness and the driver sweep
// build their cases from the same table. A form added to the table is then chosen, wrapped and
// tested. Every wrapper comes from a shape: a row has no hand-written FooRow_Any_SSSE3 (a wrapper
// no shape expresses gets a shape in core/wrapped_forms.h).
//
// The rule: the reference (the first entry); then, in table order (SSE2, SSSE3, AVX, AVX2,
// ERMS; NEON), each form whose flags are enabled and whose limit the request stays within: the
// full kernel when the width is a multiple of its step, else its wrapper; the last form taken
// wins. Step 0 means "any width" (string forms); a
// form without a wrapper is taken only for whole steps.
#ifndef TARVEX_SOURCE_CORE_ROW_DISPATCH_H_
#define TARVEX_SOURCE_CORE_ROW_DISPATCH_H_

#include <stddef.h>

#include "core/cpu_probe.h"

namespace tarvex {
namespace detail {

template <typename T>
struct Identity {
  using type = T;
};

// A form may serve only part of what its operation accepts: a column filter with 16-bit source
// indices, a kernel whose products are exact only for small factors. Such a form declares a
// limit in its row, and the driver passes the reach of the request in the same measure (a source
// width, a factor); the form is taken only when reach <= limit. A yes/no condition (a shuffle
// mask that repeats per pixel) is the reach ReachOfCondition(holds) against the limit
// kWhereTheConditionHolds. The reference has no limit.
constexpr int kAnyReach = 0x7FFFFFFF;
constexpr int kWhereTheConditionHolds = 0;
struct Reach {
  int value;
};
constexpr Reach ReachOfCondition(bool holds) { return Reach{holds ? 0 : 1}; }

template <typename Fn>
struct RowForm {
  int flag;                     // processor flag the form needs; 0 for the reference
  int step;                     // pixels a kernel step; 0: any width
  Fn full;                      // the kernel
  Fn any;                       // its wrapper for any width, or null
  const char* name = nullptr;   // "FooRow_SSSE3"
  const char* any_name = nullptr;  // "FooRow_Any_SSSE3", or null
  int also = 0;                 // a second flag the form needs (0: none)
  int limit = kAnyReach;        // the largest reach the form serves (see Reach)
};

template <typename Fn>
constexpr RowForm<Fn> MakeRowForm(int flag, int step, Fn full, typename Identity<Fn>::type any,
                                  const char* name, const char* any_name, int also = 0,
                                  int limit = kAnyReach) {
  return RowForm<Fn>{flag, step, full, any, name, any_name, also, limit};
}

#define TARVEX_REFERENCE_FORM(op) \
  ::tarvex::detail::MakeRowForm(0, 1, op##_C, nullptr, #op "_C", nullptr)
// A form taken only for whole steps (or any width with step 0): no wrapper.
#define TARVEX_FULL_FORM(flag, step, op, isa) \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa, nullptr, #op "_" #isa, nullptr)
// A form that needs a second flag as well (for example an AVX2 form that relies on SSE2 state).
#define TARVEX_FULL_FORM_ALSO(flag, also, step, op, isa) \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa, nullptr, #op "_" #isa, nullptr, also)
// Forms that serve requests up to `limit` only (see Reach).
#define TARVEX_FULL_FORM_LIMIT(flag, step, op, isa, limit) \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa, nullptr, #op "_" #isa, nullptr, 0, limit)
#define TARVEX_FULL_FORM_ALSO_LIMIT(flag, also, step, op, isa, limit)                        \
  ::tarvex::detail::MakeRowForm(flag, step, op##_##isa, nullptr, #op "_" #isa, nullptr, also, \
                                limit)

template <typename Fn>
inline bool FormEnabled(const RowForm<Fn>& form) {
  return form.flag == 0 ||
         (CpuFeatureEnabled(form.flag) && (form.also == 0 || CpuFeatureEnabled(form.also)));
}

template <typename Fn>
inline void TakeForm(const RowForm<Fn>& form, int width, Fn& chosen) {
  if (form.step == 0 || width % form.step == 0) {
    chosen = form.full;
  } else if (form.any) {
    chosen = form.any;
  }
}

// The kernel for rows of `width` from a table whose first entry is the reference, for a
// request of the given reach: a form whose limit is below it is passed over.
template <typename Fn, size_t N>
Fn ChooseRowKernel(const RowForm<Fn> (&forms)[N], int width, Reach reach = Reach{0}) {
  static_assert(N >= 1, "a table starts with its reference");
  Fn chosen = forms[0].full;
  for (size_t i = 1; i < N; ++i) {
    if (FormEnabled(forms[i]) && reach.value <= forms[i].limit) TakeForm(forms[i], width, chosen);
  }
  return chosen;
}

// True when every form after the reference declares `limit`: a table whose driver passes a
// reach asserts it, so a row added without its limit does not compile.
template <typename Fn, size_t N>
constexpr bool EveryFormLimitedTo(const RowForm<Fn> (&forms)[N], int limit) {
  for (size_t i = 1; i < N; ++i) {
    if (forms[i].limit != limit) return false;
  }
  return true;
}

constexpr bool SameName(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// The step of a table's form, by the name of its full kernel; -1 when the kernel is not in the
// table (the wrapper templates refuse such a step at compile time). Names, not addresses:
// comparing two functions' addresses is not a constant expression in every build (sanitizers).
template <typename Fn, size_t N>
constexpr int StepOfName(const RowForm<Fn> (&forms)[N], const char* name) {
  for (size_t i = 0; i < N; ++i) {
    if (SameName(forms[i].name, name)) return forms[i].step;
  }
  return -1;
}
#define TARVEX_STEP_OF(forms, kernel) ::tarvex::detail::StepOfName(forms, #kernel)

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_CORE_ROW_DISPATCH_H_
