/*
 * Drives the error log, the machine report, the checked containers and the frame clock without
 * touching the real machine or clock. cFakeSystem implements cSystemSource from two maps: file
 * texts by path and processor leaves by number. Tests change those maps to pick which source the
 * reader uses. The checked containers report through the log that OpenErrorLog opened and through
 * the handler that SetFatalCloseHandler installed, so both must be set before the bad index.
 * cFrameClock reads time from a lambda over a local counter, so the test decides each instant.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

#include "base/error_log.h"
#include "base/fatal_close.h"
#include "app/frame_clock.h"
#include "base/system_info.h"
#include "record/checked_container.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;

// Only text followed by '\n' becomes a line, so an unterminated last line is dropped; each
// comparison therefore also checks that every log line ends with a newline.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A machine of known values: files by path, processor leaves by number.
class cFakeSystem : public base::cSystemSource {
 public:
  // Any path not in m_files gives empty text; this is how a case "lacks" a file such as the
  // kernel's base frequency.
  std::string ReadText(const char* path) const override {
    const auto it = m_files.find(path);
    return it == m_files.end() ? std::string() : it->second;
  }
  // A missing leaf returns false and leaves regs as they were; with no leaves at all the vendor
  // has to come from /proc/cpuinfo.
  bool CpuLeaf(unsigned leaf, std::array<unsigned, 4>& regs) const override {
    const auto it = m_leaves.find(leaf);
    if (it == m_leaves.end()) return false;
    regs = it->second;
    return true;
  }
  std::string Kernel() const override { return "Linux 6.1.0"; }
  // 4 GiB is 4096 MB; with VmSize at 1048576 kB (1024 MB), the report shows Vir Free 3072MB.
  double AddressSpaceLimit() const override { return 4.0 * 1048576 * 1024; }
  double FreeDiskBytes() const override { return 300.0 * 1048576; }

  // MemTotal 2097152 kB / 1024 gives "2048.000MB". Mem Free comes from MemAvailable (1048576 kB =
  // 1024MB), not MemFree. The cpu MHz 1795.6 is rounded to 1796.
  std::map<std::string, std::string> m_files = {
      {"/etc/os-release", "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"},
      {"/proc/meminfo", "MemTotal:        2097152 kB\nMemFree:          100 kB\nMemAvailable:    1048576 kB\n"},
      {"/proc/self/status", "Name:\tcore_tests\nVmSize:\t  1048576 kB\n"},
      {"/proc/cpuinfo", "vendor_id\t: AuthenticAMD\nmodel name\t: Test Processor\ncpu MHz\t\t: 1795.6\n"},
  };
  std::map<unsigned, std::array<unsigned, 4>> m_leaves;
};

// The registers of leaf 0 that spell "GenuineIntel" (b, d, c) for the highest leaf max.
std::array<unsigned, 4> VendorLeaf(unsigned max) { return {max, 0x756e6547, 0x6c65746e, 0x49656e69}; }

// The expected lines lack "from the last run", so opening the log truncates the previous report.
TEST(ErrorLog, FreshLogHoldsVersionAndSevenMachineLines) {
  test::cTestFolder folder;
  test::WriteFile("Report_Editor.txt", "from the last run\n");
  ASSERT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  EXPECT_TRUE(fs::path(base::ErrorLogPath()).is_absolute());
  ASSERT_TRUE(base::LogError(base::Format("App : ver %d", 513)));
  ASSERT_TRUE(base::WriteSystemInfo(cFakeSystem()));
  EXPECT_EQ(Lines(test::ReadFile("Report_Editor.txt")), (std::vector<std::string>{
                                                            "App : ver 513",
                                                            "OS : Debian GNU/Linux 12 (bookworm) Linux 6.1.0",
                                                            "CPU : AuthenticAMD Test Processor 1796",
                                                            "Mem Total : 2048.000MB",
                                                            "Mem Free : 1024MB",
                                                            "Vir Total : 4096.000MB",
                                                            "Vir Free : 3072MB",
                                                            "HD Free : 300MB",
                                                        }));
}

// Each case takes away the source the case before it used. Leaf 0x16 needs leaf 0 to report at
// least 0x16. Base frequency is in kHz (2100000 / 1000 = 2100). The "@ 2.20GHz" brand text gives
// 2200. The cpuinfo MHz is last.
TEST(SystemInfo, TheNominalClockComesFromTheFirstSourceThatKnowsIt) {
  struct Case {
    const char* what;
    std::map<unsigned, std::array<unsigned, 4>> leaves;
    const char* baseKhz;   // the kernel's base frequency file, or null
    const char* modelName;
    int mhz;
  } cases[] = {
      {"processor leaf 0x16", {{0, VendorLeaf(0x16)}, {0x16, {2900, 0, 0, 0}}}, "2100000", "X @ 2.20GHz", 2900},
      {"no leaf 0x16: the kernel's base frequency", {{0, VendorLeaf(0x0d)}}, "2100000", "X @ 2.20GHz", 2100},
      {"then the brand text", {{0, VendorLeaf(0x0d)}}, nullptr, "X CPU @ 2.20GHz", 2200},
      {"then /proc/cpuinfo", {}, nullptr, "Test Processor", 1796},
  };
  // A fresh fake per case, so files and leaves set for one case do not leak into the next.
  for (const Case& c : cases) {
    cFakeSystem machine;
    machine.m_leaves = c.leaves;
    if (c.baseKhz) machine.m_files["/sys/devices/system/cpu/cpu0/cpufreq/base_frequency"] = c.baseKhz;
    machine.m_files["/proc/cpuinfo"] =
        std::string("vendor_id\t: AuthenticAMD\nmodel name\t: ") + c.modelName + "\ncpu MHz\t\t: 1795.6\n";
    const base::cSystemInfo info = base::ReadSystemInfo(machine);
    EXPECT_EQ(info.m_nCpuMHz, c.mhz) << c.what;
    EXPECT_EQ(info.m_strCpuVendor, c.leaves.empty() ? "AuthenticAMD" : "GenuineIntel") << c.what;
    EXPECT_EQ(info.m_strCpuBrand, c.modelName) << c.what;
  }
}

// Each log line gives the bad index, the size and a second number that matches the element size
// here. Examples: 8 for the int64 vector, 4 for the int32 list and the int vector.
TEST(ErrorLog, BadIndexesWriteOneLineEachAndRequestTheClose) {
  test::cTestFolder folder;
  ASSERT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  std::vector<base::eFatalClose> requests;
  base::SetFatalCloseHandler([&](base::eFatalClose kind) { requests.push_back(kind); });

  record::cCheckedVector<std::int64_t> vector = {10, 20, 30, 40};
  // At(-1) logs and falls back to element 0 instead of throwing; At(2) is in range and logs
  // nothing.
  EXPECT_EQ(vector.At(-1), 10);
  EXPECT_EQ(vector.At(2), 30);
  record::cCheckedList<std::int32_t> list = {1, 2, 3};
  int& first = list.At(3);
  int& second = list.At(7);
  EXPECT_EQ(&first, &second);  // one default element for the process
  // An empty vector has no element to fall back on, so it throws. It still logs and requests the
  // close, making four of each.
  record::cCheckedVector<int> empty;
  EXPECT_THROW(empty.At(0), std::out_of_range);
  // The handler captured `requests` by reference, so it is cleared before that vector goes out of
  // scope.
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

// 1000 / 60 is taken as 16 ms: ticks at 1000, 1016 … 1096, seven within [1000, 1100).
TEST(FrameClock, SixtyFramesPerSecondAreSixteenMillisecondsApart) {
  std::int64_t now = 1000;
  cFrameClock clock([&now] { return now; });
  std::vector<std::int64_t> ticks;
  for (; now < 1100; ++now)
    if (clock.WaitFrame(60)) ticks.push_back(now);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 1016, 1032, 1048, 1064, 1080, 1096}));
}

// Calls at 0, 20 … 980 are 50 calls with no second completed, so 0. The call at 1000 reports those
// 50.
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
