// A stand-in game program for the test-play tests, built three ways: carrying the game
// marker "GAME", carrying "game" (which must not be taken for it), and carrying none.
// Each run writes what it was given to decoy_run.txt in its working folder (a line
// "cwd=..." and a line "arg=..." per argument); with MILNESTA_DECOY_REPORT=1 it sends
// the end report before it ends, and MILNESTA_DECOY_MS=N keeps it running N ms first.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/play_report.h"

#ifdef DECOY_MARKER
__attribute__((used, section(".milnesta.game"))) static const char kMarker[4] = {
    DECOY_MARKER[0], DECOY_MARKER[1], DECOY_MARKER[2], DECOY_MARKER[3]};
#endif

int main(int argc, char** argv) {
  {
    std::ofstream out("decoy_run.txt", std::ios::app);
    out << "cwd=" << std::filesystem::current_path().string() << '\n';
    for (int i = 1; i < argc; ++i) out << "arg=" << argv[i] << '\n';
  }
  if (const char* ms = std::getenv("MILNESTA_DECOY_MS"))
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
  const char* report = std::getenv("MILNESTA_DECOY_REPORT");
  if (report != nullptr && std::string(report) == "1") {
    const std::string payload(4, '\0');
    if (!mn::app::SendPlayReport(mn::app::kReportPlayEnded, payload)) return 2;
  }
  return 0;
}
