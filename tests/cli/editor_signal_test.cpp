// The editor program ends in order on SIGTERM at any moment, even while start-up holds
// a box open: the box goes, shutdown writes its files and the exit code is 0.
#include <gtest/gtest.h>

#ifdef MILNESTA_EDITOR

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t StartEditor() {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("MILNESTA_INSTANCE", ("signal-test-" + std::to_string(getpid())).c_str(), 1);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
  execl(MILNESTA_EDITOR, MILNESTA_EDITOR, static_cast<char*>(nullptr));
  _exit(127);
}

// Waits up to limit for the process to end; its wait status, or nothing.
std::optional<int> WaitFor(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(50ms);
  }
  return std::nullopt;
}

TEST(EditorSignal, SigtermWhileTheStartupRepairsBoxIsOpenEndsTheEditorInOrder) {
  cTestFolder folder;
  ASSERT_TRUE(MakeFactoryProject(true));
  WriteFile("data/System.dat", "\x01\x02\x03");  // start-up replaces it and says so in a box
  fs::remove("e_data/EditConfig.dat");
  const pid_t pid = StartEditor();
  ASSERT_GT(pid, 0);
  // The error log names the repairs just before the box shows them.
  bool told = false;
  for (int i = 0; i < 1200 && !told; ++i) {
    told = ReadFile("Report_Editor.txt").find("起動時の修復") != std::string::npos;
    if (!told) std::this_thread::sleep_for(50ms);
  }
  if (!told) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    FAIL() << "the editor did not reach its start-up repairs box";
  }
  std::this_thread::sleep_for(500ms);  // the box is up
  kill(pid, SIGTERM);
  const std::optional<int> status = WaitFor(pid, 60s);
  if (!status) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    FAIL() << "SIGTERM did not end the editor";
  }
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  // Shutdown ran: the editor's settings were written.
  EXPECT_TRUE(fs::exists("e_data/EditConfig.dat"));
}

}  // namespace
}  // namespace mn::test

#endif
