/*
 * Converts record text between CP932 bytes with "\r\n" line breaks and a QString with "\n" line
 * breaks. Offsets are measured with the same per-character encoding ToRecordText uses, so
 * positions stay in step.
 */
#include "ui/record_text.h"

#include "text/cp932.h"

namespace mn::editor {

QString FromRecordText(const std::string& cp932) {
  QString shown = QString::fromStdString(text::Cp932ToUtf8(cp932));
  // Drops every carriage return, including a lone one, which ToRecordText does not restore.
  shown.remove(QChar(u'\r'));
  return shown;
}

namespace {

// The CP932 bytes of the character at i; advances i past it.
std::string CharBytes(const QString& shown, qsizetype& i) {
  const QChar c = shown[i++];
  if (c == QChar(u'\n')) return "\r\n";
  if (c.unicode() < 0x80) return std::string(1, static_cast<char>(c.unicode()));
  QString one(c);
  if (c.isHighSurrogate() && i < shown.size()) one += shown[i++];
  std::string bytes;
  return text::Utf8ToCp932(one.toStdString(), bytes) ? bytes : std::string("?");
}

}  // namespace

std::string ToRecordText(const QString& shown) {
  std::string out;
  for (qsizetype i = 0; i < shown.size();) out += CharBytes(shown, i);
  return out;
}

std::size_t RecordOffset(const QString& shown, int position) {
  std::size_t offset = 0;
  for (qsizetype i = 0; i < position && i < shown.size();) offset += CharBytes(shown, i).size();
  return offset;
}

int ShownPosition(const QString& shown, std::size_t offset) {
  std::size_t bytes = 0;
  qsizetype i = 0;
  while (i < shown.size() && bytes < offset) bytes += CharBytes(shown, i).size();
  return static_cast<int>(i);
}

}  // namespace mn::editor
