// Fuzz target: the converter's command line (ParseOptions) and its file-name size scan
// (ExtractResolutionFromFilename). The input is split at zero bytes into arguments. A parse
// that refuses the line ends the process in the program; here that exit returns to this
// target (the link wraps exit), and what the parser printed goes to /dev/null.
#include <setjmp.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

jmp_buf* g_parse_exit = nullptr;
int g_exit_status = 0;

// The last accepted parse (static: it is set between setjmp and a possible longjmp).
Options g_options;

[[noreturn]] void Fail(const char* what, const std::vector<std::string>& args) {
  fprintf(stderr, "tarvex fuzz: %s; arguments:", what);
  for (const std::string& a : args) fprintf(stderr, " [%s]", a.c_str());
  fprintf(stderr, "\n");
  abort();
}

}  // namespace

extern "C" {

[[noreturn]] void __real_exit(int status);
// Calls of exit from the parser come back to the target; every other exit is the real one.
[[noreturn]] void __wrap_exit(int status) {
  if (g_parse_exit != nullptr) {
    g_exit_status = status;
    longjmp(*g_parse_exit, 1);
  }
  __real_exit(status);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"tarvex-convert"};
  std::string current;
  for (size_t i = 0; i < size && args.size() < 24; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else if (current.size() < 80) {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (!current.empty()) args.push_back(current);

  // Every argument through the name scan.
  for (const std::string& a : args) {
    int w = -7, h = -7;
    if (ExtractResolutionFromFilename(a.c_str(), &w, &h)) {
      if (a.find('x') == std::string::npos) Fail("a size without an x", args);
    } else if (w != -7 || h != -7) {
      Fail("a failed scan stored a size", args);
    }
  }

  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  g_options = Options();
  FILE* out = stdout;
  FILE* err = stderr;
  FILE* sink = fopen("/dev/null", "w");
  if (sink) stdout = stderr = sink;
  jmp_buf env;
  g_exit_status = -1;
  if (setjmp(env) == 0) {
    g_parse_exit = &env;
    g_options = ParseOptions(static_cast<int>(argv.size()), argv.data());
  }
  g_parse_exit = nullptr;
  stdout = out;
  stderr = err;
  if (sink) fclose(sink);

  if (g_exit_status == -1) {
    // An accepted line: what the frame loop relies on.
    const Options& o = g_options;
    const int argc = static_cast<int>(argv.size());
    if (o.fileindex_org < 1 || o.fileindex_org >= argc || o.fileindex_rec < 1 ||
        o.fileindex_rec == o.fileindex_org || o.num_rec < 1 ||
        o.fileindex_rec + o.num_rec > argc) {
      Fail("accepted with file indices out of the line", args);
    }
    if (o.y4m_input) {
      // A YUV4MPEG2 header gives the sizes the line leaves at 0; the line's own must be usable.
      if (o.image_width == INT32_MIN || o.image_height == INT32_MIN) {
        Fail("accepted a source size without a magnitude", args);
      }
      if (o.dst_width < 0 || o.dst_height < 0) Fail("accepted a negative destination size", args);
    } else {
      if (o.image_width == 0 || o.image_height == 0 || o.image_width == INT32_MIN ||
          o.image_height == INT32_MIN) {
        Fail("accepted a source size without a magnitude", args);
      }
      if (o.dst_width <= 0 || o.dst_height <= 0) {
        Fail("accepted a destination size below 1", args);
      }
    }
    if (o.num_skip_org < 0 || o.num_frames < 0) Fail("accepted a negative count", args);
  } else if (g_exit_status != 0 && g_exit_status != 1) {
    Fail("ended with a status other than 0 or 1", args);
  }
  return 0;
}

}  // extern "C"
