/*
 * Keeps the error log path, the trace log path and the trace switch in one mutex-guarded state.
 * Each write opens the file, appends and closes it while holding that mutex. OpenErrorLog must run
 * first: before it the path is empty and LogError fails.
 */
#include "base/error_log.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

namespace mn::base {
namespace {

struct cLogState {
  std::mutex m_mutex;
  std::string m_strErrorLog;
  std::string m_strTraceLog = "EC_Editor.txt";
  int m_nTrace = 0;
  bool m_bTraceWritten = false;
};

cLogState& State() {
  static cLogState state;
  return state;
}

bool AppendLine(const std::string& path, const std::string& text, bool create) {
  if (path.empty()) return false;
  // "r+" fails on a missing file, so an append never creates one; only create truncates the file,
  // with "w".
  std::FILE* file = std::fopen(path.c_str(), create ? "w" : "r+");
  if (!file) return false;
  // "r+" starts at the beginning, so the seek makes the write an append.
  std::fseek(file, 0, SEEK_END);
  bool ok = std::fputs(text.c_str(), file) >= 0 && std::fputs("\n", file) >= 0;
  return std::fclose(file) == 0 && ok;
}

}  // namespace

bool OpenErrorLog(const std::string& name) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(name, ec);
  if (ec) return false;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  std::fclose(file);
  std::lock_guard lock(State().m_mutex);
  State().m_strErrorLog = path.string();
  return true;
}

const std::string& ErrorLogPath() { return State().m_strErrorLog; }

bool LogError(const std::string& text) {
  std::lock_guard lock(State().m_mutex);
  return AppendLine(State().m_strErrorLog, text, false);
}

bool LogErrorAndTrace(const std::string& text) {
  bool ok = LogError(text);
  // The trace gets the line even when the write to the error log failed.
  TraceText(text);
  return ok;
}

void SetTrace(int onOff, const std::string& name) {
  std::lock_guard lock(State().m_mutex);
  State().m_nTrace = onOff;
  State().m_strTraceLog = name;
}

bool TraceEnabled() {
  std::lock_guard lock(State().m_mutex);
  return State().m_nTrace != 0;
}

void TraceText(const std::string& text) {
  std::lock_guard lock(State().m_mutex);
  cLogState& state = State();
  if (state.m_nTrace == 0) return;
  // The first trace write of the process creates or truncates the trace file, and later writes
  // append to it.
  AppendLine(state.m_strTraceLog, text, !state.m_bTraceWritten);
  state.m_bTraceWritten = true;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A first vsnprintf into a null buffer measures the length, and it uses a copy because it
  // consumes its va_list. Example: "%d" with 123 gives 3, so a buffer of 4 is filled and 3
  // characters are kept.
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  // A size of 0, or a negative size from an encoding error, leaves the result empty.
  if (size > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    out.assign(buffer.data(), static_cast<std::size_t>(size));
  }
  va_end(args);
  return out;
}

}  // namespace mn::base
