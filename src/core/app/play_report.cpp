/*
 * Frames test-play reports and carries them over a local stream socket. Each frame is an 8-byte
 * header followed by the payload: the kind, then the payload length, each a little-endian 32-bit
 * value. EncodePlayReport builds a frame and SendPlayReport sends it to the socket named in the
 * environment. On the reading side, TakePlayReports cuts complete frames off an accumulating
 * buffer and keeps any partial tail for the next call.
 */
#include "app/play_report.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace mn::app {
namespace {

void PutU32(std::string& out, std::uint32_t value) {
  // Little-endian: the low byte goes first, e.g. 2 gives 02 00 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Reads bytes at+3 down to at, so 02 00 00 00 gives 2; the caller must ensure four bytes exist
  // from at.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::string EncodePlayReport(std::int32_t kind, std::string_view payload) {
  std::string out;
  // Example: kind 0 with payload "ab" gives ten bytes, 00 00 00 00 02 00 00 00 'a' 'b'.
  PutU32(out, static_cast<std::uint32_t>(kind));
  PutU32(out, static_cast<std::uint32_t>(payload.size()));
  out.append(payload);
  return out;
}

bool TakePlayReports(std::string& buffer, std::vector<cPlayReport>& reports) {
  std::size_t at = 0;
  // Loops while a whole header is present; at marks the start of the first unconsumed frame.
  while (buffer.size() - at >= 8) {
    const std::uint32_t size = GetU32(buffer, at + 4);
    // The size is checked before waiting for the payload, so an oversized header is rejected at
    // once; returning here skips the erase and leaves buffer untrimmed.
    if (size > kMaxReportPayload) return false;
    // A payload that has not fully arrived stays in the buffer with its header for a later call.
    if (buffer.size() - at - 8 < size) break;
    cPlayReport report;
    report.m_nKind = static_cast<std::int32_t>(GetU32(buffer, at));
    report.m_payload = buffer.substr(at + 8, size);
    reports.push_back(std::move(report));
    at += 8 + size;
  }
  // One erase after the loop removes every consumed frame together.
  buffer.erase(0, at);
  return true;
}

bool SendPlayReport(std::int32_t kind, std::string_view payload, std::string* error) {
  const char* name = std::getenv(kPlayReportVariable);
  // An empty value counts as no editor, the same as an unset one.
  if (name == nullptr || *name == '\0') {
    SetError(error, "no editor to report to");
    return false;
  }
#ifdef _WIN32
  // On Windows this path always fails.
  SetError(error, "the report goes as a copy-data message on this system");
  return false;
#else
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path needs room for the terminating zero, so the name must be strictly shorter than the
  // field.
  if (std::strlen(name) >= sizeof(address.sun_path)) {
    SetError(error, "socket name too long");
    return false;
  }
  std::strcpy(address.sun_path, name);
  // SOCK_CLOEXEC keeps the socket from being inherited by programs this one starts.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    SetError(error, std::strerror(errno));
    return false;
  }
  // A failed connect skips the send loop, and its errno is the reason reported below.
  bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  const std::string bytes = EncodePlayReport(kind, payload);
  std::size_t sent = 0;
  while (ok && sent < bytes.size()) {
    // MSG_NOSIGNAL makes a peer that has gone away an EPIPE error instead of a signal that would
    // end the process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    // An interrupted send is retried with the same offset.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else sent += static_cast<std::size_t>(n);
  }
  // The descriptor is closed on success and failure alike.
  if (!ok) SetError(error, std::strerror(errno));
  ::close(fd);
  return ok;
#endif
}

}  // namespace mn::app
