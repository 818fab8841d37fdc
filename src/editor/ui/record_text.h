#pragma once
// Record texts (CP932 bytes, "\r\n" line breaks) to and from what a Qt text widget
// shows (QString, "\n" line breaks), and positions between the two.
#include <QString>
#include <string>

namespace mn::editor {

QString FromRecordText(const std::string& cp932);
// A character without a CP932 form becomes '?'.
std::string ToRecordText(const QString& shown);
// Byte offset in ToRecordText(shown) of character position `position` of shown.
std::size_t RecordOffset(const QString& shown, int position);
// The character position of shown whose byte offset is the first at or after `offset`.
int ShownPosition(const QString& shown, std::size_t offset);

}  // namespace mn::editor
