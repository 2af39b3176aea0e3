/*
 * Forks a child whose standard streams feed two pipes, drains both until end of file, then reaps
 * the child for its status. The converter runners pass a body that replaces that child through
 * exec, so control comes back to them only as an Outcome. Piped input adds a second process that
 * writes while the converter reads.
 */
#include "harness/process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvex_test {

Outcome RunInChild(const std::function<void()>& body) {
  Outcome result;
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
    ADD_FAILURE() << "pipe failed";
    return result;
  }
  // Text still buffered here would be copied into the child and flushed again into the captured
  // output.
  fflush(stdout);
  fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return result;
  }
  if (pid == 0) {
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    close(out_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[0]);
    close(err_pipe[1]);
    body();
    fflush(stdout);
    fflush(stderr);
    _exit(99);  // the body was expected to end the process itself
  }
  // While the parent held these write ends, read would never report end of file and the loop below
  // would not finish.
  close(out_pipe[1]);
  close(err_pipe[1]);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_fds = 2;
  // Both pipes are polled together because a child blocked on one full pipe would never close the
  // other.
  while (open_fds > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof(buf));
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  int wstatus = 0;
  // Reaping comes after draining, since a child stuck on a full pipe could not exit.
  waitpid(pid, &wstatus, 0);
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return result;
}

[[noreturn]] void ExecConverter(const std::vector<std::string>& args, const std::string& dir) {
  if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
  // Cross builds name an emulator ("|" between its words); qemu's -0 keeps argv[0].
  std::vector<std::string> emulator;
  // Splits at each bar: "a|b" yields "a", then "b".
  for (std::string words = TARVEX_CONVERT_EMULATOR; !words.empty();) {
    const size_t bar = words.find('|');
    emulator.push_back(words.substr(0, bar));
    words = bar == std::string::npos ? "" : words.substr(bar + 1);
  }
  std::vector<char*> argv;
  if (!emulator.empty()) {
    for (std::string& w : emulator) argv.push_back(const_cast<char*>(w.c_str()));
    if (emulator[0].find("qemu") != std::string::npos) {
      argv.push_back(const_cast<char*>("-0"));
      argv.push_back(const_cast<char*>("tarvex-convert"));
    }
    argv.push_back(const_cast<char*>(TARVEX_CONVERT_PATH));
  } else {
    argv.push_back(const_cast<char*>("tarvex-convert"));
  }
  // These pointers borrow from args and emulator, which must stay unchanged until execv.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(emulator.empty() ? TARVEX_CONVERT_PATH : argv[0], argv.data());
  _exit(127);
}

Outcome RunConverter(const std::vector<std::string>& args, const std::string& dir) {
  return RunInChild([&args, &dir] { ExecConverter(args, dir); });
}

Outcome RunConverterOnPipe(const std::vector<std::string>& args, const std::string& dir,
                           const std::vector<uint8_t>& input) {
  return RunInChild([&] {
    int p[2];
    if (pipe(p) != 0) _exit(126);
    // The writer ends when all is written or the converter stops reading.
    if (fork() == 0) {
      close(p[0]);
      for (size_t off = 0; off < input.size();) {
        const ssize_t n = write(p[1], input.data() + off, input.size() - off);
        if (n <= 0) _exit(0);
        off += static_cast<size_t>(n);
      }
      _exit(0);
    }
    // Otherwise the converter would hold its own input open and never see it end.
    close(p[1]);
    if (dup2(p[0], STDIN_FILENO) < 0) _exit(126);
    close(p[0]);
    ExecConverter(args, dir);
  });
}

}  // namespace tarvex_test
