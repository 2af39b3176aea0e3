/* Linkage helpers shared by every public header. */
#ifndef TARVEX_EXPORT_H_
#define TARVEX_EXPORT_H_

#if defined(__GNUC__) || defined(__clang__)
#define TARVEX_API __attribute__((visibility("default")))
#else
#define TARVEX_API
#endif

/* Declarations sit in namespace tarvex with C linkage, so symbols are plain names. */
#ifdef __cplusplus
#define TARVEX_BEGIN_DECLS \
  namespace tarvex {       \
  extern "C" {
#define TARVEX_END_DECLS \
  }                      \
  }
#else
#define TARVEX_BEGIN_DECLS
#define TARVEX_END_DECLS
#endif

/* x86 kernels exist only where the compiler targets x86. */
#if defined(__i386__) || defined(__x86_64__) || defined(_M_IX86) || defined(_M_X64)
#define TARVEX_HAS_X86 1
#else
#define TARVEX_HAS_X86 0
#endif

/* NEON kernels exist only where the compiler targets 64-bit Arm, where NEON is always present. */
#if defined(__aarch64__) || defined(_M_ARM64)
#define TARVEX_HAS_NEON 1
#else
#define TARVEX_HAS_NEON 0
#endif

#endif /* TARVEX_EXPORT_H_ */
