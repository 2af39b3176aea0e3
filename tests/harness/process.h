// Runs code or the converter in a child process, capturing its output streams and status.
#ifndef TARVEX_TESTS_HARNESS_PROCESS_H_
#define TARVEX_TESTS_HARNESS_PROCESS_H_

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvex_test {

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when the child did not exit normally
};

// Runs `body` in a child process with its standard output and error captured separately.
Outcome RunInChild(const std::function<void()>& body);

// Replaces the calling (child) process by the converter with `args`, in `dir` when not empty,
// through the build's emulator in a cross build; exits with 126 or 127 when it cannot.
[[noreturn]] void ExecConverter(const std::vector<std::string>& args, const std::string& dir);

// Runs tarvex-convert (argv[0] "tarvex-convert") with the given arguments, in `dir` if given.
Outcome RunConverter(const std::vector<std::string>& args, const std::string& dir = "");

// The same with `input` arriving through a pipe on its standard input (which the converter can
// open by a name that links to /dev/stdin).
Outcome RunConverterOnPipe(const std::vector<std::string>& args, const std::string& dir,
                           const std::vector<uint8_t>& input);

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_PROCESS_H_
