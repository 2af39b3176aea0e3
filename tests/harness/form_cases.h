// Conformance cases built from a table of kernel forms (source/<family>/*_forms.h): every x86
// form's full kernel at whole steps (any width for step-0 forms) and its wrapper at every
// width, each against the table's reference. A form added to a table is tested without another
// line here.
#ifndef TARVEX_TESTS_HARNESS_FORM_CASES_H_
#define TARVEX_TESTS_HARNESS_FORM_CASES_H_

#include <stddef.h>

#include <functional>
#include <string>
#include <vector>

#include "core/row_dispatch.h"
#include "harness/conformance.h"

namespace tarvex_test {

// How one form of a signature is called on the harness's rows.
template <typename Fn>
using FormCall = std::function<void(Fn kernel, const Rows& rows, int width)>;

// `shape` carries the rows, tolerance and options of the operation; its name, when set, is a
// suffix for a variant of the same table ("_Scale32768"). `flag`, `step`, `any_width`, `kernel`
// and `reference` are filled in from each form.
template <typename Fn, size_t N>
std::vector<KernelCase> FormCases(const tarvex::detail::RowForm<Fn> (&forms)[N],
                                  const KernelCase& shape, FormCall<Fn> call) {
  std::vector<KernelCase> cases;
  const Fn reference = forms[0].full;
  for (size_t i = 1; i < N; ++i) {
    const tarvex::detail::RowForm<Fn>& form = forms[i];
    KernelCase c = shape;
    c.flag = form.flag;
    c.also_flag = form.also;
    c.step = form.step == 0 ? 1 : form.step;
    c.reference = [call, reference](const Rows& r, int w) { call(reference, r, w); };
    c.name = std::string(form.name) + shape.name;
    c.any_width = form.step == 0;
    const Fn full = form.full;
    c.kernel = [call, full](const Rows& r, int w) { call(full, r, w); };
    cases.push_back(c);
    if (form.any) {
      c.name = std::string(form.any_name) + shape.name;
      c.any_width = true;
      const Fn any = form.any;
      c.kernel = [call, any](const Rows& r, int w) { call(any, r, w); };
      cases.push_back(c);
    }
  }
  return cases;
}

// Joins case lists for one parameterised suite.
inline std::vector<KernelCase> Join(std::vector<std::vector<KernelCase>> lists) {
  std::vector<KernelCase> all;
  for (auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_FORM_CASES_H_
