#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "record/atomic_file.h"
#include "record/record_file.h"
#include "support/test_folder.h"

namespace mn::record {
namespace {
namespace fs = std::filesystem;

// A child process saves two large contents in turn, forever; the test kills it at a
// random moment, many times. The target must always hold one whole content, and the
// next save must leave no temporary file behind.
TEST(AtomicSave, KilledSavesLeaveTheOldFileOrTheNewOne) {
  test::cTestFolder folder;
  constexpr std::size_t kSize = 4 << 20;
  const std::string contentA(kSize, 'A');
  const std::string contentB(kSize, 'B');
  ASSERT_TRUE(SaveFileBytes("big.dat", contentA, nullptr));

  std::mt19937 random(12345);
  int sawTemporary = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) SaveFileBytes("big.dat", i % 2 ? contentA : contentB, nullptr);
    }
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 40000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const std::string now = test::ReadFile("big.dat");
    ASSERT_EQ(now.size(), kSize) << "round " << round;
    ASSERT_TRUE(now == contentA || now == contentB) << "round " << round;
    if (fs::exists(std::string("big.dat") + kSavingSuffix)) ++sawTemporary;

    // The next save replaces the file and removes what the killed one left.
    ASSERT_TRUE(SaveFileBytes("big.dat", round % 2 ? contentA : contentB, nullptr));
    ASSERT_FALSE(fs::exists(std::string("big.dat") + kSavingSuffix));
  }
  // The kills did land in the middle of writes, or the test would prove nothing.
  EXPECT_GT(sawTemporary, 0);
  RecordProperty("killed_during_write", sawTemporary);
}

TEST(AtomicSave, StartSweepRemovesOnlyTemporaryFiles) {
  test::cTestFolder folder;
  test::WriteFile("a.dat", "keep");
  test::WriteFile("a.dat.saving", "torn");
  test::WriteFile("saving", "keep too");
  EXPECT_EQ(RemoveStraySaves("."), 1);
  EXPECT_TRUE(fs::exists("a.dat"));
  EXPECT_TRUE(fs::exists("saving"));
  EXPECT_FALSE(fs::exists("a.dat.saving"));
}

TEST(AtomicSave, FailedSaveKeepsTheOldFile) {
  test::cTestFolder folder;
  ASSERT_TRUE(SaveFileBytes("x.dat", "old", nullptr));
  std::string error;
  EXPECT_FALSE(SaveFileBytes("missing\\x.dat", "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(test::ReadFile("x.dat"), "old");
}

}  // namespace
}  // namespace mn::record
