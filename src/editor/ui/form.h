#pragma once
// The form builder: a table of field descriptors becomes a grid of labelled widgets,
// each bound to its member of one record. Build once; Bind at every opening of the
// dialog (in OnInitDialog) to the record the dialog edits (its working copy or a
// list's detail record). Enable rules are checked after every change.
//
//   class cEffectDialog : public cDialog {
//     cEffect m_work;
//     cForm<cEffect> m_form{{
//         ComboField(&cEffect::m_nKind, "種類", {"なし", "あり"}),
//         NumberField<cEffect, double>(&cEffect::m_dSpeed, "速度", 0, 10, 0.25)
//             .EnableIf([](const cEffect& e) { return e.m_nKind != 0; }),
//     }};
//     cEffectDialog() : cDialog(nullptr, false) { m_form.Build(this); }
//     void OnInitDialog() override { cDialog::OnInitDialog(); m_form.Bind(*this, m_work); }
//   };
#include <QGridLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/dialog.h"
#include "ui/form_field.h"

namespace mn::editor {

template <class R>
class cForm {
 public:
  // Fields get control IDs firstId, firstId + 1, ... in table order.
  explicit cForm(std::vector<cFieldDesc<R>> fields, int firstId = 2000)
      : m_aFields(std::move(fields)), m_nFirstId(firstId) {}

  // Creates the widgets in a new child of parent and returns it.
  QWidget* Build(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    m_aWidgets.clear();
    for (std::size_t i = 0; i < m_aFields.size(); ++i) {
      const cFieldDesc<R>& f = m_aFields[i];
      m_aWidgets.push_back(AddFieldRow(*grid, static_cast<int>(i), f.m_eKind,
                                       QString::fromStdString(f.m_strLabel), f.m_bBuddy));
    }
    grid->setRowStretch(static_cast<int>(m_aFields.size()), 1);
    return box;
  }

  // Binds every field to record and registers the controls with dialog.
  void Bind(cDialog& dialog, R& record) {
    m_pRecord = &record;
    m_aControls.clear();
    for (std::size_t i = 0; i < m_aFields.size(); ++i) {
      const cFieldDesc<R>& f = m_aFields[i];
      m_aControls.push_back(f.m_fnBind ? f.m_fnBind(dialog, m_aWidgets[i], IdOf(static_cast<int>(i)), record)
                                       : nullptr);
    }
    dialog.AddChangeHook([this] { UpdateEnables(); });
    UpdateEnables();
  }

  void UpdateEnables() {
    if (!m_pRecord) return;
    for (std::size_t i = 0; i < m_aFields.size(); ++i) {
      if (!m_aFields[i].m_fnEnable) continue;
      const bool on = m_aFields[i].m_fnEnable(*m_pRecord);
      if (m_aControls[i]) m_aControls[i]->Enable(on);
      if (m_aWidgets[i].m_pLabel) m_aWidgets[i].m_pLabel->setEnabled(on);
    }
  }

  int IdOf(int field) const { return m_nFirstId + field; }
  const cFieldWidgets& Widgets(int field) const { return m_aWidgets[static_cast<std::size_t>(field)]; }
  cControl* Control(int field) const { return m_aControls[static_cast<std::size_t>(field)].get(); }
  int FieldCount() const { return static_cast<int>(m_aFields.size()); }

 private:
  std::vector<cFieldDesc<R>> m_aFields;
  int m_nFirstId;
  std::vector<cFieldWidgets> m_aWidgets;
  std::vector<std::unique_ptr<cControl>> m_aControls;
  R* m_pRecord = nullptr;
};

}  // namespace mn::editor
