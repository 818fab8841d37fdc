// milnesta-play: the game program of test play. With a stored stage path as its one
// argument it plays that stage, without one the whole game from the world map; the
// working folder is the project folder. When the play ends it reports to the editor.
//
// MILNESTA_PLAY_REPORT=FILE  writes a JSON report of the play when it ends
// MILNESTA_PLAY_SECONDS=N    ends the play after 60 x N frames
// MILNESTA_PLAY_INPUT=FILE   replays a key script ("FRAME KEY down|up" a line)
// Without a display (or on Qt's offscreen platform) it plays headless, by the same rules.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/play_report.h"
#include "audio/sdl_audio.h"
#include "play/key_script.h"
#include "play/play_session.h"

#ifdef MILNESTA_PLAY_WINDOW
#include <QApplication>

#include "play/play_window.h"
#endif

#ifdef _WIN32
#include <windows.h>
#endif

// The mark by which the editor finds this program among the project folder's programs.
#ifndef _WIN32
__attribute__((used, section(".milnesta.game"))) static const char kGameMarker[4] = {'G', 'A', 'M', 'E'};
#endif

namespace {

using namespace mn;

constexpr const char* kUsage =
    "usage: milnesta-play [STORED_STAGE_PATH]\n"
    "Plays the project in the current folder: the stage (for example .\\data\\stg4\\a.stg4_513)\n"
    "or, without one, the whole game.\n"
    "  MILNESTA_PLAY_SECONDS=N    ends the play after N seconds\n"
    "  MILNESTA_PLAY_REPORT=FILE  writes a JSON report of the play when it ends\n"
    "  MILNESTA_PLAY_INPUT=FILE   replays a key script (\"FRAME KEY down|up\" a line)\n";

int EnvironmentNumber(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : 0;
}

bool Headless() {
#ifdef MILNESTA_PLAY_WINDOW
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0)) return true;
#ifdef _WIN32
  return false;
#else
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
#endif
#else
  return true;
#endif
}

// The end report: kind 0 with one int32 the editor does not use.
void ReportEnd() {
  const std::string payload(4, '\0');
#ifdef _WIN32
  // The editor's main window takes the report as a copy-data message.
  COPYDATASTRUCT data{};
  data.dwData = static_cast<ULONG_PTR>(app::kReportPlayEnded);
  data.cbData = static_cast<DWORD>(payload.size());
  data.lpData = const_cast<char*>(payload.data());
  for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, L"ミルネスタ"); window != nullptr;
       window = FindWindowExW(nullptr, window, nullptr, L"ミルネスタ"))
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
#else
  std::string error;
  if (std::getenv(app::kPlayReportVariable) && !app::SendPlayReport(app::kReportPlayEnded, payload, &error))
    std::fprintf(stderr, "milnesta-play: the end report did not reach the editor: %s\n", error.c_str());
#endif
}

void WriteReport(const play::cPlaySession& session) {
  const char* path = std::getenv("MILNESTA_PLAY_REPORT");
  if (path == nullptr || *path == '\0') return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << session.ReportJson();
  if (!out) std::fprintf(stderr, "milnesta-play: cannot write the report %s\n", path);
}

long long EpochMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Headless: the same fixed steps, paced at the stage's frame rate.
void RunHeadless(play::cPlaySession& session, play::cKeyScript& script, int seconds) {
  media::cSurface view;
  play::cPlayInput input;
  auto next = std::chrono::steady_clock::now();
  for (long long n = 0; session.Ended() == play::ePlayEnd::None; ++n) {
    script.Apply(n, input);
    session.Step(input);
    session.Draw(view);
    if (n == 0) session.FirstFrameShown(EpochMs());
    if (seconds > 0 && n + 1 >= 60LL * seconds) session.End(play::ePlayEnd::Seconds);
    next += std::chrono::microseconds(1000000 / session.FrameRate());
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const int seconds = EnvironmentNumber("MILNESTA_PLAY_SECONDS");

  play::cKeyScript script;
  std::string error;
  if (const char* input = std::getenv("MILNESTA_PLAY_INPUT"); input && *input) {
    std::ifstream in(input, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !script.Parse(text.str(), error)) {
      std::fprintf(stderr, "milnesta-play: %s\n", in ? error.c_str() : "the key script cannot be read");
      return 2;
    }
  }

  // The window is heard through the machine's sound output; a headless play stays silent.
  // Made before the session, which plays through it until its end.
  std::unique_ptr<audio::cSdlAudio> sound;
  play::cPlaySession session;
  if (!Headless()) {
    sound = std::make_unique<audio::cSdlAudio>();
    session.UseAudio(*sound);
  }
  int code = 0;
  if (!session.Open(args, error)) {
    std::fprintf(stderr, "milnesta-play: %s\n", error.c_str());
    code = 1;
  } else if (Headless()) {
    RunHeadless(session, script, seconds);
  } else {
#ifdef MILNESTA_PLAY_WINDOW
    QApplication application(argc, argv);
    play::cPlayWindow window(session, script, seconds, [] { QApplication::quit(); });
    window.show();
    application.exec();
#endif
  }
  WriteReport(session);
  ReportEnd();
  return code;
}
