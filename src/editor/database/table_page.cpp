/*
 * A database page: a list with its buttons on the left, the form of the detail record in the
 * middle, and a stretching side column for sub-lists and previews. OnInitDialog lets the subclass
 * attach the list to its table, binds the form to the detail record and attaches the sub-lists.
 * The change, selection and edit overrides keep data flowing in one order: a sub-list row into the
 * record, then the record into the table. After a new record is selected or the table is edited,
 * the sub-lists are attached to that record's lists again.
 */
#include "database/table_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "database/list_buttons.h"

namespace mn::editor {

cTablePage::cTablePage(std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules,
                       cFormContext* context, bool reserved, int maxRows)
    : cDialog(nullptr, false), m_pList(new QListWidget(this)), m_form(fields, rules, context, kTableFieldsId) {
  // The table keeps at least one row and at most maxRows. An offset of 1 keeps the reserved row 0
  // out of the list.
  m_options.m_nMinCount = 1;
  m_options.m_nMaxCount = maxRows;
  m_options.m_nOffset = reserved ? 1 : 0;
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout();
  m_pList->setMinimumWidth(180);
  left->addWidget(m_pList, 1);
  // The buttons act on m_list and take the hooks the owning window sets.
  AddListButtons(this, left, m_list, maxRows, &m_hooks);
  columns->addLayout(left);
  m_pFormColumn = new QVBoxLayout();
  m_pFormColumn->addWidget(m_form.Build(this));
  columns->addLayout(m_pFormColumn);
  m_pSide = new QVBoxLayout();
  // The side column alone takes stretch 1, so extra width goes to it.
  columns->addLayout(m_pSide, 1);
}

cTablePage::~cTablePage() = default;

void cTablePage::AddSubList(cSubListPanel* panel) {
  m_apSubLists.push_back(panel);
  m_pSide->addWidget(panel, 1);
}

void cTablePage::OnInitDialog() {
  cDialog::OnInitDialog();
  // The subclass binds the list to its table and to the detail record.
  AttachTable(m_options);
  m_list.SetListAccelerators(kListVariable, 1);
  m_list.SetListPopup(kListVariable, 1);
  m_form.Bind(*this, DetailRecord());
  // true marks this first attach as the page's opening.
  AttachSubLists(true);
  AddChangeHook([this](cControl*) { DetailShown(); });
  // Runs once at once so the side matches the first detail record before any change.
  DetailShown();
}

void cTablePage::AttachSubLists(bool opening) {
  for (cSubListPanel* panel : m_apSubLists) panel->Attach(*this, opening);
}

void cTablePage::OnControlChanged(cControl& control) {
  // The form's rules run in the change hooks and may change the record further (a name
  // that follows its file, a new type's defaults): the record goes into the table after
  // them, a row of a sub-list into the record first.
  cDialog::OnControlChanged(control);
  // Sub-lists are committed before the table: in the other order the table would get the record
  // without its latest sub-list row.
  for (cSubListPanel* panel : m_apSubLists) panel->List().CommitDetail();
  m_list.CommitDetail();
}

void cTablePage::OnListSelectionChanged(cListEditor& list) {
  // Only a selection in the table list re-attaches the sub-lists, before the base reacts, so they
  // show the newly selected record.
  if (&list == &m_list) AttachSubLists(false);
  cDialog::OnListSelectionChanged(list);
}

void cTablePage::OnListEdited(cListEditor& list) {
  const bool sub = std::any_of(m_apSubLists.begin(), m_apSubLists.end(),
                               [&list](cSubListPanel* panel) { return &panel->List() == &list; });
  // A sub-list edit changed the record, so the record goes into the table. An edit of the table
  // itself may replace the detail record, so the sub-lists are attached again.
  if (sub) m_list.CommitDetail();
  else if (&list == &m_list) AttachSubLists(false);
  cDialog::OnListEdited(list);
}

}  // namespace mn::editor
