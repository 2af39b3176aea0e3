// The headers, the library and the build agree on one version.
#include <stdio.h>

#include <string>

#include <gtest/gtest.h>

#include "tarvex.h"

namespace tarvex {
namespace {

TEST(Version, LibraryAgreesWithHeader) {
  EXPECT_EQ(TARVEX_VERSION, TarvexVersion());
  EXPECT_STREQ(TARVEX_VERSION_STRING, TarvexVersionString());
}

TEST(Version, NumberAndTextSayTheSame) {
  int major = -1, minor = -1, patch = -1;
  char rest = 0;
  ASSERT_EQ(3, sscanf(TarvexVersionString(), "%d.%d.%d%c", &major, &minor, &patch, &rest))
      << TarvexVersionString();
  EXPECT_EQ(TARVEX_VERSION_MAJOR, major);
  EXPECT_EQ(TARVEX_VERSION_MINOR, minor);
  EXPECT_EQ(TARVEX_VERSION_PATCH, patch);
  EXPECT_EQ(major * 1000000 + minor * 1000 + patch, TarvexVersion());
  // Later versions compare greater.
  static_assert(TARVEX_VERSION_MINOR < 1000 && TARVEX_VERSION_PATCH < 1000,
                "minor and patch each fit three digits of TARVEX_VERSION");
}

// The project, and so the shared library's file name and the packages, read the header.
TEST(Version, BuildTakesItFromTheHeader) {
  EXPECT_EQ(std::string(TARVEX_PROJECT_VERSION), TarvexVersionString());
}

}  // namespace
}  // namespace tarvex
