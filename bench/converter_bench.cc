// The whole converter: a 1920x1080 ARGB clip of 30 frames to one 1280x720 I420 output, run as
// a process (file reading and writing included), reported in frames per second. The clip is
// made once by tarvex-make-clip in a temporary directory and the output written beside it, so
// the page cache rather than the disk is what the file traffic meets.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kFrames = 30;

int Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& ClipDir() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/tarvex_converter_bench_XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made ? made : "/tmp");
  }();
  return dir;
}

void BM_Converter1080pToI420_720p(benchmark::State& state) {
  const std::string clip = ClipDir() + "/clip.1920x1080_ARGB.raw";
  const std::string out = ClipDir() + "/out.1280x720_P420.yuv";
  if (Spawn({TARVEX_MAKE_CLIP_PATH, clip, "1920", "1080", std::to_string(kFrames)}) != 0) {
    state.SkipWithError("tarvex-make-clip failed");
    return;
  }
  const std::vector<std::string> args = {TARVEX_CONVERT_PATH, clip, out};
  for (auto _ : state) {
    if (Spawn(args) != 0) {
      state.SkipWithError("tarvex-convert failed");
      break;
    }
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
  remove(clip.c_str());
  remove(out.c_str());
}
BENCHMARK(BM_Converter1080pToI420_720p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rmdir(ClipDir().c_str());
  return 0;
}
