// tarvex.Error: the frame layer's refusals as a Python exception (a ValueError) that carries
// the layer's code and its text.
#ifndef TARVEX_PYTHON_ERRORS_H_
#define TARVEX_PYTHON_ERRORS_H_

#include <pybind11/pybind11.h>

#include <string>

namespace tarvex_python {

// Creates tarvex.Error in `module`; call once, before anything can raise it.
void DefineErrorType(pybind11::module_& module);

// Raises tarvex.Error with `code`, its text from FrameErrorText and, when not empty, `detail`
// after a colon.
[[noreturn]] void RaiseFrameError(int code, const std::string& detail);

// Raises TypeError with `text`.
[[noreturn]] void RaiseTypeError(const std::string& text);

}  // namespace tarvex_python

#endif  // TARVEX_PYTHON_ERRORS_H_
