// Refusals record why they refused, per thread; successes leave the record alone.
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tarvex.h"

namespace tarvex {
namespace {

// Every plane of every call below fits in this pool (64 x 64 ARGB).
struct Pool {
  // Two halves of 64 x 64 x 4 = 16384 bytes each. Calls with separate buffers read from the first
  // half and write to the second; calls that work in place, such as ARGBGray, use the first.
  std::vector<uint8_t> bytes = std::vector<uint8_t>(64 * 64 * 4 * 2, 128);
  // The offset is not checked and must stay within the 32768 bytes.
  uint8_t* at(size_t offset) { return bytes.data() + offset; }
};

// One row of the table. The name labels a failure, expected is the code the record must hold
// afterwards, and call hands back the library's own return value so that the loop can compare it
// with -1.
struct RefusalCase {
  const char* name;
  int expected;
  std::function<int(Pool&)> call;
};

// A few refusals of each reason from each family, each with one argument wrong.
std::vector<RefusalCase> RefusalCases() {
  // 256 bytes is a row of 64 ARGB pixels. An 8-pixel row needs 32 of them, so this stride gives no
  // reason of its own to refuse.
  constexpr int kStride = 256;
  constexpr size_t kSecond = 64 * 64 * 4;  // start of the pool's second half
  return {
      // Null pointers.
      {"ARGBToI420 without a source", kTarvexErrorNullPointer,
       [](Pool& p) {
         // The three destinations may share one address because a refused call writes to none of
         // them.
         return ARGBToI420(nullptr, kStride, p.at(kSecond), 64, p.at(kSecond), 32,
                           p.at(kSecond), 32, 8, 8);
       }},
      {"I420ToARGBMatrix without a matrix", kTarvexErrorNullPointer,
       [](Pool& p) {
         return I420ToARGBMatrix(p.at(0), 8, p.at(0), 4, p.at(0), 4, p.at(kSecond), kStride,
                                 nullptr, 8, 8);
       }},
      {"ARGBScale without a destination", kTarvexErrorNullPointer,
       [](Pool& p) {
         return ARGBScale(p.at(0), kStride, 8, 8, nullptr, kStride, 4, 4, kScaleFilterBox);
       }},
      {"ARGBColorTable without a table", kTarvexErrorNullPointer,
       [](Pool& p) { return ARGBColorTable(p.at(0), kStride, nullptr, 0, 0, 8, 8); }},
      {"I420Rotate without a V destination", kTarvexErrorNullPointer,
       [](Pool& p) {
         return I420Rotate(p.at(0), 8, p.at(0), 4, p.at(0), 4, p.at(kSecond), 8, p.at(kSecond),
                           4, nullptr, 4, 8, 8, 90);
       }},
      // Sizes.
      {"ARGBToI420 of width 0", kTarvexErrorSize,
       [](Pool& p) {
         return ARGBToI420(p.at(0), kStride, p.at(kSecond), 64, p.at(kSecond), 32,
                           p.at(kSecond), 32, 0, 8);
       }},
      {"I420ToARGB of height INT_MIN", kTarvexErrorSize,
       [](Pool& p) {
         // INT_MIN is the one height whose negation does not fit in an int.
         return I420ToARGB(p.at(0), 8, p.at(0), 4, p.at(0), 4, p.at(kSecond), kStride, 8,
                           INT_MIN);
       }},
      {"ARGBScaleClip with a rectangle past the destination", kTarvexErrorSize,
       [](Pool& p) {
         // The rectangle starts at column 4 and is 8 wide, so it would end at column 12 of a
         // destination 8 wide.
         return ARGBScaleClip(p.at(0), kStride, 8, 8, p.at(kSecond), kStride, 8, 8, 4, 0, 8, 8,
                              kScaleFilterBilinear);
       }},
      {"ARGBGray at a negative column", kTarvexErrorSize,
       [](Pool& p) { return ARGBGray(p.at(0), kStride, -1, 0, 8, 8); }},
      {"ARGBMirror of a row over INT_MAX bytes", kTarvexErrorSize,
       [](Pool& p) {
         // INT_MAX / 4 + 1 is 536870912 pixels, and at 4 bytes each that is 2147483648, one more
         // than INT_MAX. The pool is far smaller, so the refusal has to come before any pixel is
         // touched.
         return ARGBMirror(p.at(0), 0, p.at(kSecond), 0, INT_MAX / 4 + 1, 1);
       }},
      // Strides.
      {"Android420ToARGB with chroma pixel stride 0", kTarvexErrorStride,
       [](Pool& p) {
         return Android420ToARGB(p.at(0), 8, p.at(0), 4, p.at(0), 4, 0, p.at(kSecond), kStride,
                                 8, 8);
       }},
      {"ARGBComputeCumulativeSum with a short integral row", kTarvexErrorStride,
       [](Pool& p) {
         // Eight pixels of four channels need 32 sums in a row. The stride counts int32_t
         // elements, so 31 is short by exactly one.
         return ARGBComputeCumulativeSum(p.at(0), kStride,
                                         reinterpret_cast<int32_t*>(p.at(kSecond)), 31, 8, 8);
       }},
      {"MM21ToNV12 with a chroma stride of 0", kTarvexErrorStride,
       [](Pool& p) {
         return MM21ToNV12(p.at(0), 32, p.at(0), 0, p.at(kSecond), 32, p.at(kSecond), 32, 32,
                           32);
       }},
      // Modes.
      {"RotatePlane by 45 degrees", kTarvexErrorMode,
       [](Pool& p) { return RotatePlane(p.at(0), 8, p.at(kSecond), 8, 8, 8, 45); }},
      {"ScalePlane with filter 7", kTarvexErrorMode,
       [](Pool& p) {
         // The cast carries a number into the enum type, which an int does not convert to by
         // itself.
         return ScalePlane(p.at(0), 8, 8, 8, p.at(kSecond), 4, 4, 4, static_cast<FilterMode>(7));
       }},
      {"UVScale with filter -1", kTarvexErrorMode,
       [](Pool& p) {
         return UVScale(p.at(0), 16, 8, 8, p.at(kSecond), 8, 4, 4, static_cast<FilterMode>(-1));
       }},
      {"I420ToARGBMatrixFilter linear for 4:2:0", kTarvexErrorMode,
       [](Pool& p) {
         // Linear is a named filter, unlike 7 and -1 above: what is refused here is its
         // combination with this conversion.
         return I420ToARGBMatrixFilter(p.at(0), 8, p.at(0), 4, p.at(0), 4, p.at(kSecond),
                                       kStride, &kYuvI601Constants, 8, 8, kScaleFilterLinear);
       }},
      // Other parameter values.
      {"I420Rect with a luma value of 256", kTarvexErrorValue,
       [](Pool& p) {
         // The planes lie apart in the first half: 64 bytes of luma from 0, then 16 bytes of
         // chroma from 64 and 16 from 96. The value 256 is one more than a byte can hold.
         return I420Rect(p.at(0), 8, p.at(64), 4, p.at(96), 4, 0, 0, 8, 8, 256, 128, 128);
       }},
      {"ARGBQuantize with an interval of 0", kTarvexErrorValue,
       [](Pool& p) { return ARGBQuantize(p.at(0), kStride, 1, 0, 0, 0, 0, 8, 8); }},
      {"ARGBShade by 0", kTarvexErrorValue,
       [](Pool& p) { return ARGBShade(p.at(0), kStride, p.at(kSecond), kStride, 8, 8, 0); }},
  };
}

// Runs the whole table, checking three things for each case: the return value, the recorded reason
// and the untouched pool.
TEST(LastError, EachRefusalRecordsItsReasonAndWritesNothing) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.name);
    Pool pool;
    // A new pool and copy for each case keep a stray write in one case from showing up in the
    // next.
    const std::vector<uint8_t> before = pool.bytes;
    // Without this, a call that refused but recorded nothing could pass on the code left by the
    // case before it.
    TarvexClearError();
    EXPECT_EQ(-1, c.call(pool));
    EXPECT_EQ(c.expected, TarvexLastError()) << TarvexErrorText(TarvexLastError());
    // Compares both halves, so a write to the source is caught as well as one to the destination.
    EXPECT_EQ(before, pool.bytes);
  }
}

TEST(LastError, SuccessLeavesTheRecordAndClearErases) {
  // The destination needs no initial values, since the test looks at return values and the record,
  // not at pixels. A square of 8 x 8 keeps stride 8 valid for the rotated result too.
  uint8_t src[8 * 8], dst[8 * 8];
  memset(src, 7, sizeof src);
  TarvexClearError();
  EXPECT_EQ(kTarvexOk, TarvexLastError());
  EXPECT_EQ(-1, RotatePlane(src, 8, dst, 8, 8, 8, 45));
  EXPECT_EQ(kTarvexErrorMode, TarvexLastError());
  // Differs from the refused call in the angle alone, so its success shows that the other
  // arguments were good.
  EXPECT_EQ(0, RotatePlane(src, 8, dst, 8, 8, 8, 90));
  EXPECT_EQ(0, I400ToI400(src, 8, dst, 8, 8, 8));
  // Still the 45-degree refusal, after two successful calls that neither cleared nor replaced it.
  EXPECT_EQ(kTarvexErrorMode, TarvexLastError());
  // A later refusal replaces the record.
  EXPECT_EQ(-1, I400ToI400(nullptr, 8, dst, 8, 8, 8));
  EXPECT_EQ(kTarvexErrorNullPointer, TarvexLastError());
  // Clearing is what brings the record back to kTarvexOk; the successes above did not.
  TarvexClearError();
  EXPECT_EQ(kTarvexOk, TarvexLastError());
}

TEST(LastError, EveryCodeHasItsOwnText) {
  const int codes[] = {kTarvexOk,          kTarvexErrorNullPointer, kTarvexErrorSize,
                       kTarvexErrorStride, kTarvexErrorMode,        kTarvexErrorMatrix,
                       kTarvexErrorMemory, kTarvexErrorValue};
  // Holds the texts already seen. Each new one is compared with all of them, so every pair of
  // codes is compared once, by content and not by address.
  std::vector<std::string> texts;
  for (int code : codes) {
    // ASSERT stops the test here, because building a std::string from a null pointer below would
    // be undefined.
    ASSERT_NE(TarvexErrorText(code), nullptr);
    for (const std::string& other : texts) EXPECT_NE(other, TarvexErrorText(code));
    texts.push_back(TarvexErrorText(code));
  }
  // One number below the listed codes and one far above them: both ends of the range must give the
  // fallback text and not read past a table.
  EXPECT_STREQ("unknown error", TarvexErrorText(-5));
  EXPECT_STREQ("unknown error", TarvexErrorText(1000));
}

// A refusal on one thread is seen on that thread only: each thread refuses for its own reason
// at the same time and reads back its own.
TEST(LastError, TheRecordIsPerThread) {
  // Gives the main thread a null-pointer record, a reason none of the four threads uses, so that a
  // leak in either direction would be visible.
  TarvexClearError();
  EXPECT_EQ(-1, RotatePlane(nullptr, 8, nullptr, 8, 8, 8, 0));
  const int reasons[] = {kTarvexErrorSize, kTarvexErrorMode, kTarvexErrorStride, kTarvexOk};
  // No thread can finish with -1 here unless it failed to store its result. Each writes its own
  // element, so the array needs no lock.
  int seen[4] = {-1, -1, -1, -1};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The index is captured by value because the loop goes on changing it; the two arrays outlive
    // the threads, which are joined below.
    threads.emplace_back([t, &reasons, &seen] {
      uint8_t src[64] = {}, dst[64];
      int32_t sums[64 * 4];
      bool same = true;
      // Many rounds make the threads overlap. The loop stops at the first foreign code, so that
      // seen keeps it for the message.
      for (int i = 0; i < 2000 && same; ++i) {
        switch (reasons[t]) {
          case kTarvexErrorSize: RotatePlane(src, 8, dst, 8, 0, 8, 0); break;
          case kTarvexErrorMode: RotatePlane(src, 8, dst, 8, 8, 8, 1); break;
          // Four pixels need 16 sums a row, and the stride offers 3.
          case kTarvexErrorStride: ARGBComputeCumulativeSum(src, 16, sums, 3, 4, 4); break;
          // This thread never refuses, so its record must stay at the kTarvexOk a new thread
          // starts with.
          default: RotatePlane(src, 8, dst, 8, 8, 8, 0); break;  // succeeds
        }
        same = TarvexLastError() == reasons[t];
      }
      seen[t] = TarvexLastError();
    });
  }
  // Joining comes first: it makes the writes to seen visible here and ends the use of the captured
  // references.
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(reasons[t], seen[t]) << "thread " << t;
  // The threads' refusals left this thread's record as it was.
  EXPECT_EQ(kTarvexErrorNullPointer, TarvexLastError());
}

#if defined(__SANITIZE_ADDRESS__)
#define TARVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The inner test stands on its own line because a compiler without __has_feature could not parse
// it as part of the outer condition.
#define TARVEX_ASAN 1
#endif
#endif

// Without memory for its scratch row I420Blend refuses and says so. Runs in a child process
// whose address space is capped near what it already uses.
#ifndef TARVEX_ASAN
[[noreturn]] void BlendWithCappedMemory() {
  // The first field of statm is the total size of the process's address space in pages.
  long pages = 0;
  FILE* statm = fopen("/proc/self/statm", "r");
  if (!statm || fscanf(statm, "%ld", &pages) != 1) _exit(2);
  fclose(statm);
  // 64 MiB above the present size: room for the small vector below, but not for the 1 GiB scratch.
  const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
  const rlimit rl = {limit, limit};
  if (setrlimit(RLIMIT_AS, &rl) != 0) _exit(3);
  // Three areas of 64 bytes, tiny beside a row of INT_MAX pixels, so the call must refuse before
  // it reads or writes a row.
  std::vector<uint8_t> pool(3 * 64);
  uint8_t* d = pool.data();
  TarvexClearError();
  // Half a row of INT_MAX pixels is 1 GiB of scratch.
  const int r = I420Blend(d, 0, d, 0, d, 0, d, 0, d, 0, d, 0, d, 0, d + 64, 0, d + 128, 0,
                          d + 128, 0, INT_MAX, 1);
  // Exit code 0 needs both the -1 and the memory code. The codes 2 and 3 mark a failed setup and 5
  // a wrong answer, which the parent's failure message tells apart.
  _exit(r == -1 && TarvexLastError() == kTarvexErrorMemory ? 0 : 5);
}
#endif

TEST(LastError, AFailedAllocationIsRecorded) {
#ifdef TARVEX_ASAN
  GTEST_SKIP() << "the address sanitizer aborts on allocation failure";
#else
  // qemu-user keeps address-space limits to itself, so the cap would not hold.
  if (getenv("TARVEX_TEST_EMULATED")) GTEST_SKIP() << "no address-space cap under an emulator";
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // The cap is set in the child alone, so the other tests keep their memory.
  EXPECT_EXIT(BlendWithCappedMemory(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace tarvex
