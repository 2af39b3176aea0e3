// Internal: the one rule by which every driver picks a row kernel.
//
//   auto row = ChooseRowKernel(FooRow_C, width, {
//   #if TARVEX_HAS_X86
//       {kFeatureSsse3, 16, FooRow_SSSE3, FooRow_Any_SSSE3},
//       {kFeatureAvx2, 32, FooRow_AVX2, FooRow_Any_AVX2},
//   #endif
//   });
//
// Forms are listed in the fixed order SSE2, SSSE3, AVX, AVX2, ERMS; for each enabled one the
// full kernel is taken when the width is a multiple of its step, else its wrapper; the last
// form taken wins. Step 0 means "any width" (string forms); a null wrapper means the form is
// taken only for whole steps. `allowed` carries a driver's extra condition for a form.
#ifndef TARVEX_SOURCE_ROW_DISPATCH_H_
#define TARVEX_SOURCE_ROW_DISPATCH_H_

#include <initializer_list>

#include "core/cpu_probe.h"

namespace tarvex {
namespace detail {

template <typename T>
struct Identity {
  using type = T;
};

template <typename Fn>
struct RowForm {
  int flag;
  int step;
  Fn full;
  Fn any;
  bool allowed = true;
};

template <typename Fn>
Fn ChooseRowKernel(Fn reference, int width,
                   std::initializer_list<RowForm<typename Identity<Fn>::type>> forms) {
  Fn chosen = reference;
  for (const RowForm<Fn>& form : forms) {
    if (!form.allowed || !CpuFeatureEnabled(form.flag)) continue;
    if (form.step == 0 || width % form.step == 0) {
      chosen = form.full;
    } else if (form.any) {
      chosen = form.any;
    }
  }
  return chosen;
}

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_ROW_DISPATCH_H_
