#pragma once
// A combo box bound to an integer: the selected position is the value minus an offset,
// or the position of the value in a conversion table.
#include <QComboBox>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/combo_map.h"
#include "ui/control.h"

namespace mn::editor {

class cComboCtrl : public cControl {
 public:
  // texts are UTF-8 item texts.
  template <class T>
  void Attach(cDialog& owner, QComboBox* combo, int id, T* variable, int offset,
              std::optional<std::vector<std::uint8_t>> table, const std::vector<std::string>& texts) {
    m_fnGet = [variable] { return static_cast<int>(*variable); };
    m_fnSet = [variable](int v) { *variable = static_cast<T>(v); };
    AttachCombo(owner, combo, id, cComboMap(offset, std::move(table)), texts);
  }

  void Load() override;
  void Store() override;
  void SetItems(const std::vector<std::string>& texts);
  void SetMin(int offset);
  void Adjust();
  QComboBox* Combo() const { return m_pCombo; }
  const cComboMap& Map() const { return m_map; }

 private:
  void AttachCombo(cDialog& owner, QComboBox* combo, int id, cComboMap map,
                   const std::vector<std::string>& texts);
  void Fill(const std::vector<std::string>& texts);
  int DataAt(int position) const;

  QComboBox* m_pCombo = nullptr;
  cComboMap m_map;
  std::function<int()> m_fnGet;
  std::function<void(int)> m_fnSet;
};

}  // namespace mn::editor
