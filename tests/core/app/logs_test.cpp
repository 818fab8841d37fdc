#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "base/error_log.h"
#include "base/fatal_close.h"
#include "app/frame_clock.h"
#include "base/system_info.h"
#include "record/checked_container.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

TEST(ErrorLog, FreshLogHoldsVersionAndSevenMachineLines) {
  test::cTestFolder folder;
  test::WriteFile("Report_Editor.txt", "from the last run\n");
  ASSERT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  EXPECT_TRUE(fs::path(base::ErrorLogPath()).is_absolute());
  ASSERT_TRUE(base::LogError(base::Format("App : ver %d", 513)));
  ASSERT_TRUE(base::WriteSystemInfo());
  const std::vector<std::string> lines = Lines(test::ReadFile("Report_Editor.txt"));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "App : ver 513");
  const char* patterns[] = {
      R"(OS : .+)",
      R"(CPU : \S+ .* [0-9]+)",
      R"(Mem Total : [0-9]+\.[0-9]{3}MB)",
      R"(Mem Free : +[0-9]+MB)",
      R"(Vir Total : [0-9]+\.[0-9]{3}MB)",
      R"(Vir Free : +[0-9]+MB)",
      R"(HD Free : +[0-9]+MB)",
  };
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_TRUE(std::regex_match(lines[i + 1], std::regex(patterns[i]))) << lines[i + 1];
  // The processor's nominal clock is known on this machine (no busy-wait measures it).
  EXPECT_GT(base::ReadSystemInfo().m_nCpuMHz, 0);
}

TEST(ErrorLog, BadIndexesWriteOneLineEachAndRequestTheClose) {
  test::cTestFolder folder;
  ASSERT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  std::vector<base::eFatalClose> requests;
  base::SetFatalCloseHandler([&](base::eFatalClose kind) { requests.push_back(kind); });

  record::cCheckedVector<std::int64_t> vector = {10, 20, 30, 40};
  EXPECT_EQ(vector.At(-1), 10);
  EXPECT_EQ(vector.At(2), 30);
  record::cCheckedList<std::int32_t> list = {1, 2, 3};
  int& first = list.At(3);
  int& second = list.At(7);
  EXPECT_EQ(&first, &second);  // one default element for the process
  record::cCheckedVector<int> empty;
  EXPECT_THROW(empty.At(0), std::out_of_range);
  base::SetFatalCloseHandler({});

  const std::vector<std::string> lines = Lines(test::ReadFile("Report_Editor.txt"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "err V[-1] ( 4 , 8 )");
  EXPECT_EQ(lines[1], "err L[3] ( 3 , 4 )");
  EXPECT_EQ(lines[2], "err L[7] ( 3 , 4 )");
  EXPECT_EQ(lines[3], "err V[0] ( 0 , 4 )");
  EXPECT_EQ(requests.size(), 4u);
  // The trace log is switched off and never created.
  EXPECT_FALSE(fs::exists("EC_Editor.txt"));
}

TEST(FrameClock, SixtyFramesPerSecondAreSixteenMillisecondsApart) {
  std::int64_t now = 1000;
  cFrameClock clock([&now] { return now; });
  std::vector<std::int64_t> ticks;
  for (; now < 1100; ++now)
    if (clock.WaitFrame(60)) ticks.push_back(now);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 1016, 1032, 1048, 1064, 1080, 1096}));
}

TEST(FrameClock, FpsIsTheCountOfTheLastWholeSecond) {
  std::int64_t now = 0;
  cFrameClock clock([&now] { return now; });
  int result = -1;
  for (; now < 1000; now += 20) result = clock.CountFps();
  EXPECT_EQ(result, 0);  // no whole second yet
  EXPECT_EQ(clock.CountFps(), 50);
}

}  // namespace
}  // namespace mn::app
