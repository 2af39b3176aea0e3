# Finds the Python interpreter the module is for: the first of Debian's /usr/bin/python3 and the
# python3 programs on PATH (or Python3_EXECUTABLE when given) that imports numpy and pybind11,
# has its C headers and whose pointers are the build's. A user-installed python3 earlier on PATH without numpy is
# passed over rather than taken for the one.
#
# Sets TARVEX_PYTHON_EXECUTABLE (empty when none fits), TARVEX_PYTHON_PYBIND11_DIR,
# TARVEX_PYTHON_SITE (the site-packages folder relative to the install prefix) and
# TARVEX_PYTHON_WHY_NOT (what the candidates lacked).
function(tarvex_find_python_for_module)
  set(candidates)
  if(Python3_EXECUTABLE)
    list(APPEND candidates "${Python3_EXECUTABLE}")
  else()
    list(APPEND candidates /usr/bin/python3)
    string(REPLACE ":" ";" path_dirs "$ENV{PATH}")
    foreach(dir IN LISTS path_dirs)
      if(dir AND EXISTS "${dir}/python3")
        list(APPEND candidates "${dir}/python3")
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES candidates)
  set(probe [=[
import os, re, struct, sysconfig
import numpy, pybind11
if not os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h")):
    raise ImportError("no Python.h (Debian: python3-dev)")
site = sysconfig.get_path("platlib")
match = re.search(r"/(lib[^/]*/python[^/]*/(site|dist)-packages)$", site)
print(pybind11.get_cmake_dir(), match.group(1) if match else "lib/python3/dist-packages",
      struct.calcsize("P"), sep=";", end="")
]=])
  set(why "")
  foreach(candidate IN LISTS candidates)
    if(NOT EXISTS "${candidate}")
      continue()
    endif()
    execute_process(COMMAND "${candidate}" -c "${probe}" RESULT_VARIABLE rc
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      string(REGEX MATCH "[A-Za-z]*Error: [^\n]*" reason "${err}")
      string(APPEND why " ${candidate}: ${reason};")
      continue()
    endif()
    list(GET out 0 pybind11_dir)
    list(GET out 1 site)
    list(GET out 2 pointer_bytes)
    if(NOT pointer_bytes EQUAL CMAKE_SIZEOF_VOID_P)
      string(APPEND why " ${candidate}: ${pointer_bytes}-byte pointers, the build has ${CMAKE_SIZEOF_VOID_P};")
      continue()
    endif()
    set(TARVEX_PYTHON_EXECUTABLE "${candidate}" PARENT_SCOPE)
    set(TARVEX_PYTHON_PYBIND11_DIR "${pybind11_dir}" PARENT_SCOPE)
    set(TARVEX_PYTHON_SITE "${site}" PARENT_SCOPE)
    set(TARVEX_PYTHON_WHY_NOT "" PARENT_SCOPE)
    return()
  endforeach()
  if(NOT candidates)
    set(why " no python3 found")
  endif()
  set(TARVEX_PYTHON_EXECUTABLE "" PARENT_SCOPE)
  set(TARVEX_PYTHON_WHY_NOT "${why}" PARENT_SCOPE)
endfunction()
