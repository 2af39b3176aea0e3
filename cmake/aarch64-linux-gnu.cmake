# Cross build for 64-bit Arm Linux: clang targeting aarch64-linux-gnu over Debian's cross
# toolchain (binutils-aarch64-linux-gnu and the arm64-cross C and C++ libraries). Debian's
# g++-aarch64-linux-gnu cannot be installed next to g++-multilib, which the m32 variant needs;
# clang drives the same toolchain without that conflict. Programs run under qemu-user, which
# finds the target's libraries in the toolchain's sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
find_program(CMAKE_AR aarch64-linux-gnu-ar REQUIRED)
find_program(CMAKE_RANLIB aarch64-linux-gnu-ranlib REQUIRED)
find_program(CMAKE_NM aarch64-linux-gnu-nm REQUIRED)
set(TARVEX_AARCH64_SYSROOT /usr/aarch64-linux-gnu CACHE PATH "Target libraries for qemu")
set(CMAKE_FIND_ROOT_PATH ${TARVEX_AARCH64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(TARVEX_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVEX_QEMU_AARCH64} -L ${TARVEX_AARCH64_SYSROOT})
