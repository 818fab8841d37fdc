/*
 * Converts between combo positions and stored data, either by adding or subtracting the offset or
 * by indexing and searching the table.
 */
#include "ui/combo_map.h"

#include <algorithm>

namespace mn::editor {

std::optional<int> cComboMap::PosToData(int position) const {
  if (!m_table) return position + m_nOffset;
  if (position < 0 || position >= static_cast<int>(m_table->size())) return std::nullopt;
  return (*m_table)[static_cast<std::size_t>(position)];
}

int cComboMap::DataToPos(int data) const {
  // Example: with offset 2, data 5 gives position 3; with table {4, 9}, data 9 gives 1 and data 7
  // gives -1.
  if (!m_table) return data - m_nOffset;
  const auto it = std::find(m_table->begin(), m_table->end(), data);
  return it == m_table->end() ? -1 : static_cast<int>(it - m_table->begin());
}

}  // namespace mn::editor
