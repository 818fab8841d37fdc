/*
 * Measures a record's stored field part without parsing the record. The constructor turns a sample
 * record's fields at one version into two things: a table of byte offsets after each prefix of
 * numeric members, and a text count. Scan then checks the stored counts N and M against these and
 * skips the bytes they cover.
 */
#include "stage/layer_io.h"

namespace mn::stage {

cFieldPartScanner::cFieldPartScanner(const record::cFieldRecord& sample, int version) {
  const record::cFieldRegistrar fields = sample.Fields(version);
  // Entry k is the byte size of the first k numeric members; entry 0 is 0, so a stored N of 0
  // skips no bytes.
  m_numericEnd.push_back(0);
  for (const record::cNumericField& field : fields.Numeric())
    m_numericEnd.push_back(m_numericEnd.back() + field.ByteSize());
  m_nTexts = fields.Strings().size();
}

bool cFieldPartScanner::Scan(std::string_view bytes, std::size_t& length) const {
  // Mirrors the record reader: N, N members, M, M texts of int32 L (+ L bytes if L > 1).
  std::size_t at = 0;
  auto int32 = [&](std::int32_t& value) {
    if (bytes.size() - at < 4) return false;
    std::memcpy(&value, bytes.data() + at, 4);
    at += 4;
    return true;
  };
  std::int32_t n = 0;
  if (!int32(n) || n < 0 || static_cast<std::size_t>(n) >= m_numericEnd.size()) return false;
  const std::size_t numeric = m_numericEnd[static_cast<std::size_t>(n)];
  if (bytes.size() - at < numeric) return false;
  at += numeric;
  std::int32_t m = 0;
  if (!int32(m) || m < 0 || static_cast<std::size_t>(m) > m_nTexts) return false;
  for (std::int32_t i = 0; i < m; ++i) {
    std::int32_t textLength = 0;
    if (!int32(textLength) || textLength < 0) return false;
    if (textLength > 1) {
      if (bytes.size() - at < static_cast<std::size_t>(textLength)) return false;
      at += static_cast<std::size_t>(textLength);
    }
  }
  length = at;
  return true;
}

}  // namespace mn::stage
