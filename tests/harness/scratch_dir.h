// A fresh directory for each test, removed afterwards, with whole-file reads and writes: for
// the suites that run the converter on files.
#ifndef TARVEX_TESTS_HARNESS_SCRATCH_DIR_H_
#define TARVEX_TESTS_HARNESS_SCRATCH_DIR_H_

#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tarvex_test {

using Bytes = std::vector<uint8_t>;

// Fixture that gives each test its own directory. SetUp fills dir_ and the helpers build their
// file names on it, so they are usable from the test body on, and names are relative to it.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/tarvex_files_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override {
    const std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(0, system(cmd.c_str()));
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Write(const std::string& name, const Bytes& data) const {
    std::ofstream f(Path(name), std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  // A file that cannot be opened reads as an empty vector, just like an empty file; Exists tells
  // the two apart.
  Bytes Read(const std::string& name) const {
    std::ifstream f(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const {
    struct stat st;
    return stat(Path(name).c_str(), &st) == 0;
  }

  std::string dir_;
};

// The standard fixes mt19937's output, so one seed gives the same bytes on each platform.
inline Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (auto& v : b) v = static_cast<uint8_t>(rng());
  return b;
}

}  // namespace tarvex_test

#endif  // TARVEX_TESTS_HARNESS_SCRATCH_DIR_H_
