#pragma once
// The two logs of the project folder. The error log "Report_Editor.txt" is created
// afresh at every start and receives the lines of faults that end the editor; every
// write opens, appends and closes it, so the log survives a crash. The trace log
// "EC_Editor.txt" is a development aid behind a switch that stays off.
#include <string>

namespace mn::base {

// Makes name absolute against the current folder and creates the file empty.
bool OpenErrorLog(const std::string& name);
// The absolute path of the error log, empty before OpenErrorLog.
const std::string& ErrorLogPath();
// Appends text and "\n"; false when the log cannot be opened.
bool LogError(const std::string& text);
// Appends to the error log and gives the line to the trace log.
bool LogErrorAndTrace(const std::string& text);

void SetTrace(int onOff, const std::string& name);
bool TraceEnabled();
void TraceText(const std::string& text);

// printf-style formatting into a std::string, for the log lines of the Parts.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace mn::base
