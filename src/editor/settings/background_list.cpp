/*
 * Lists the stage's backgrounds on a settings page. The constructor wires the insert, edit and
 * delete buttons, and Attach binds the list editor to m_backgrounds. Insert and Edit run
 * EditBackground on a local copy and write it into m_backgrounds only on OK. Each successful
 * change calls Edited, which rebuilds the lines, restores the selection and tells the page.
 */
#include "settings/background_list.h"

#include "settings/background_dialog.h"
#include "ui/form_placement.h"
#include "stage/stage_settings_pages.h"
#include "stage/stage_settings_work.h"
#include "ui/beeper.h"
#include "ui/form_dialog.h"

namespace mn::editor {
namespace {

constexpr int kBackgroundListId = 1900;

}  // namespace

cBackgroundList::cBackgroundList(cFormPageDialog& page, record::cCheckedVector<stage::cStageBackground>& backgrounds,
                                 cFormContext& context)
    : m_page(page), m_backgrounds(backgrounds), m_context(context), m_pList(new QListWidget(&page)) {
  m_pList->setObjectName(QStringLiteral("BackgroundList"));
  m_pList->setMinimumHeight(120);
  AddToGroupOf(page.Form(), stage::kInsertBackground, m_pList);
  QObject::connect(m_pList, &QListWidget::itemDoubleClicked, m_pList, [this] { Edit(); });
  cFieldForm& form = page.Form();
  form.SetButton(stage::kInsertBackground, [this] { Insert(); });
  form.SetButton(stage::kEditBackground, [this] { Edit(); });
  form.SetButton(stage::kDeleteBackground, [this] { Delete(); });
}

void cBackgroundList::Attach() {
  cListOptions options;
  options.m_nMaxCount = stage::kMaxBackgrounds;
  options.m_bEndLine = true;  // "挿入" on the end line appends
  // Each line's text comes from BackgroundLineText, and the row number passed to the lambda is not
  // used.
  m_editor.Attach<stage::cStageBackground>(
      m_page, m_pList, kBackgroundListId, nullptr, &m_backgrounds, nullptr,
      [](int, const stage::cStageBackground& background) { return stage::BackgroundLineText(background); },
      options);
}

bool cBackgroundList::Insert() {
  // A full list beeps instead of opening the dialog.
  if (static_cast<int>(m_backgrounds.size()) >= stage::kMaxBackgrounds) {
    SystemBeeper().Beep();
    return false;
  }
  stage::cStageBackground background;
  // The dialog runs before anything is inserted, so Cancel leaves the list unchanged.
  if (!EditBackground(&m_page, m_context, background)) return false;
  if (!m_editor.Insert()) return false;
  // The inserted record's index is read back and filled with the edited values; a negative index
  // leaves the inserted default record in place.
  const int index = m_editor.CurrentRecordIndex();
  if (index < 0) return false;
  m_backgrounds[static_cast<std::size_t>(index)] = background;
  Edited();
  return true;
}

bool cBackgroundList::Edit() {
  const int index = m_editor.CurrentRecordIndex();
  if (index < 0) {
    SystemBeeper().Beep();
    return false;
  }
  // The dialog edits a copy, so Cancel leaves the stored record untouched.
  stage::cStageBackground background = m_backgrounds[static_cast<std::size_t>(index)];
  if (!EditBackground(&m_page, m_context, background)) return false;
  m_backgrounds[static_cast<std::size_t>(index)] = background;
  Edited();
  return true;
}

bool cBackgroundList::Delete() {
  // Edited runs only when the editor reports that it deleted a record.
  if (!m_editor.Delete(-1, true)) return false;
  Edited();
  return true;
}

void cBackgroundList::Edited() {
  m_editor.Rebuild();
  m_editor.RestoreSelection();
  m_page.OnListEdited(m_editor);
}

}  // namespace mn::editor
