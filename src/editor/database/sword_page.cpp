/*
 * Builds the sword-type page. Its positions sub-list has no row form, so a position is edited in
 * "ソードの位置", opened by "編集" or by a double click. After an accepted edit the list is rebuilt, the
 * caret is put back and the change is reported as a list edit.
 */
#include "database/sword_page.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "model/database/database_forms.h"
#include "database/sword_position_dialog.h"

namespace mn::editor {
namespace {

std::string PositionRowText(int, const model::cSwordPos& pos) { return text::Cp932(model::SwordPosListText(pos)); }

}  // namespace

cSwordTypePage::cSwordTypePage(record::cCheckedVector<model::cSwordType>& table, const record::iFieldRules& rules,
                               cFormContext& context)
    : cRecordPage(table, model::SwordTypeForm(), rules, &context, false, model::kMaxSwordTypeRows),
      m_context(context) {
  // The empty field list means no form and no detail copy, so the dialog's changes are not
  // overwritten.
  m_pPositions = new cRecordSubList<model::cSwordPos>(
      this, QStringLiteral("ソードの位置"), kSubListId, 2, model::kMaxSwordPositions, {}, rules, &context,
      kSubFieldsId, [this]() -> auto& { return Detail().m_listPositions; }, PositionRowText);
  auto* edit = new QPushButton(QStringLiteral("編集"), m_pPositions);
  edit->setAutoDefault(false);
  m_pPositions->Buttons()->addWidget(edit);
  connect(edit, &QPushButton::clicked, this, [this] { EditPosition(); });
  connect(m_pPositions->Widget(), &QListWidget::itemDoubleClicked, this, [this] { EditPosition(); });
  AddSubList(m_pPositions);
}

bool cSwordTypePage::EditPosition() {
  const int index = m_pPositions->List().CurrentRecordIndex();
  record::cCheckedVector<model::cSwordPos>& positions = Detail().m_listPositions;
  // With no position under the caret (-1) or a stale index, nothing opens.
  if (index < 0 || index >= positions.Count()) return false;
  // The dialog gets the whole sword type, the record it shows the sword from.
  cSwordPositionDialog dialog(this, m_context, Detail());
  // The dialog edits the row in place; a cancel returns false and leaves the row as it was.
  if (!dialog.Edit(positions[static_cast<std::size_t>(index)])) return false;
  // The row texts are rebuilt from the changed data, the caret goes back to the edited row, and
  // the page hears of the edit like any other list change.
  m_pPositions->List().Rebuild();
  m_pPositions->List().RestoreSelection();
  OnListEdited(m_pPositions->List());
  return true;
}

}  // namespace mn::editor
