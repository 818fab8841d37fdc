#pragma once
// The game program's end report. The editor names a local socket in the environment
// of the program it starts (kPlayReportVariable); the program connects and writes
// reports: int32 kind, uint32 payload size, the payload. Kind 0 ends the test play;
// kind 1 is read and ignored. The payload's first int32 is the program's own. (On
// Windows the same report arrives as a copy-data message to the main window.)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mn::app {

inline constexpr const char* kPlayReportVariable = "MILNESTA_PLAY_SOCKET";
inline constexpr std::int32_t kReportPlayEnded = 0;
inline constexpr std::int32_t kReportReserved = 1;
// A larger payload is no report of ours: the connection is dropped.
inline constexpr std::uint32_t kMaxReportPayload = 65536;

struct cPlayReport {
  std::int32_t m_nKind = 0;
  std::string m_payload;
};

std::string EncodePlayReport(std::int32_t kind, std::string_view payload);
// Moves the complete reports at the front of buffer to reports; the bytes of an
// unfinished one stay. False when the buffer cannot hold a report (oversized).
bool TakePlayReports(std::string& buffer, std::vector<cPlayReport>& reports);

// Writes a report to the socket the environment names. False (with the reason) when
// no socket is named or it cannot be reached: a program started by hand has no editor.
bool SendPlayReport(std::int32_t kind, std::string_view payload, std::string* error = nullptr);

}  // namespace mn::app
