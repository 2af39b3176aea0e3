/*
 * Creates one Python exception type at import, keeps it in a namespace-wide pointer and throws
 * frame layer codes as instances of it through pybind11, so creation has to come before the first
 * raise.
 */
#include "errors.h"

#include "tarvex/frame.h"

namespace tarvex_python {
namespace {

// Owned by the module for the life of the interpreter.
PyObject* g_error_type = nullptr;

}  // namespace

void DefineErrorType(pybind11::module_& module) {
  pybind11::dict attributes;
  attributes["__doc__"] = pybind11::str(
      "A refusal of the frame layer (a ValueError). `code` is the layer's FrameError code, "
      "the message starts with its text.");
  attributes["code"] = pybind11::int_(0);
  g_error_type = PyErr_NewException("tarvex.Error", PyExc_ValueError, attributes.ptr());
  if (g_error_type == nullptr) throw pybind11::error_already_set();
  module.add_object("Error", pybind11::handle(g_error_type));
}

void RaiseFrameError(int code, const std::string& detail) {
  std::string text = tarvex::FrameErrorText(code);
  if (!detail.empty()) text += ": " + detail;
  // The instance is built here rather than by PyErr_SetString because `code` has to be set on this
  // one object, where it shadows the 0 on the class.
  pybind11::object error = pybind11::reinterpret_borrow<pybind11::object>(g_error_type)(text);
  error.attr("code") = code;
  PyErr_SetObject(g_error_type, error.ptr());
  throw pybind11::error_already_set();
}

void RaiseTypeError(const std::string& text) { throw pybind11::type_error(text); }

}  // namespace tarvex_python
