/*
 * Lays out a sub-list panel, with the list and its buttons on the left and, when the rows have
 * fields, the row's form on the right. Finish does the shared work after a subclass attaches the
 * list. At an opening it sets the list's accelerators and popup and binds the form to the detail
 * record. At a later attach it reloads the form.
 */
#include "database/sub_list_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "database/list_buttons.h"
#include "ui/dialog.h"

namespace mn::editor {

cSubListPanel::cSubListPanel(QWidget* parent, const QString& title, int listId, int set, int maxCount,
                             std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules,
                             cFormContext* context, int firstFieldId)
    : QGroupBox(title, parent), m_nListId(listId), m_nSet(set), m_nMaxCount(maxCount),
      m_pWidget(new QListWidget(this)) {
  // A sub-list always keeps at least one row.
  m_options.m_nMinCount = 1;
  m_options.m_nMaxCount = maxCount;
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout();
  m_pWidget->setMinimumWidth(150);
  left->addWidget(m_pWidget, 1);
  // Set 0 means a list of fixed rows, so it gets no buttons.
  if (set > 0) AddListButtons(this, left, m_list, maxCount);
  m_pButtons = new QVBoxLayout();
  left->addLayout(m_pButtons);
  columns->addLayout(left, 1);
  // With no fields, m_pForm stays null, so cRecordSubList attaches with no detail record.
  if (!fields.empty()) {
    m_pForm = std::make_unique<cFieldForm>(fields, rules, context, firstFieldId);
    auto* right = new QVBoxLayout();
    right->addWidget(m_pForm->Build(this));
    right->addStretch(1);
    columns->addLayout(right);
  }
}

cSubListPanel::~cSubListPanel() = default;

void cSubListPanel::Finish(cDialog& owner, bool opening, record::cFieldRecord& detail) {
  if (opening) {
    if (m_nSet > 0) {
      // Gives the list the variable-list commands of its own set number, distinct from the
      // dialog's other lists.
      m_list.SetListAccelerators(kListVariable, m_nSet);
      m_list.SetListPopup(kListVariable, m_nSet);
    }
    if (m_pForm) m_pForm->Bind(owner, detail);
  } else if (m_pForm) {
    // Later attaches follow a replaced record, so the form already bound is only reloaded.
    m_pForm->Reload();
  }
}

}  // namespace mn::editor
