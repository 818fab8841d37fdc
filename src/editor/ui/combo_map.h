#pragma once
// How a combo box position maps to the byte it stores: position + offset, or through a
// table of data values (one per item).
#include <cstdint>
#include <optional>
#include <vector>

namespace mn::editor {

class cComboMap {
 public:
  cComboMap() = default;
  cComboMap(int offset, std::optional<std::vector<std::uint8_t>> table)
      : m_nOffset(offset), m_table(std::move(table)) {}

  bool HasTable() const { return m_table.has_value(); }
  int Offset() const { return m_nOffset; }
  void SetOffset(int offset) { m_nOffset = offset; }
  // The data of a position; empty for a position outside the table.
  std::optional<int> PosToData(int position) const;
  // The position of a data value: data - offset, or the first table entry equal to it
  // (-1 when none).
  int DataToPos(int data) const;

 private:
  int m_nOffset = 0;
  std::optional<std::vector<std::uint8_t>> m_table;
};

}  // namespace mn::editor
