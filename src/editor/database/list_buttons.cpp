/*
 * Runs and builds the buttons under a record list. Each button's click calls RunListButton with no
 * preset count, so "データ数" asks for one. A button that changes the list reports to the list's
 * dialog through OnListEdited.
 */
#include "database/list_buttons.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <utility>

#include "ui/ask_dialogs.h"
#include "ui/dialog.h"
#include "ui/list_editor.h"

namespace mn::editor {

bool RunListButton(cListEditor& list, eListButton button, int maxCount, const int* count,
                   const cListButtonHooks* hooks) {
  cDialog* owner = list.Owner();
  // A list with no owner dialog does nothing.
  if (!owner) return false;
  int result = 0;
  switch (button) {
    case eListButton::New: result = list.Append(); break;
    case eListButton::Clear: result = list.Clear(); break;
    case eListButton::Count: {
      // The question starts at the current number of shown records and is bounded 1..maxCount. A
      // preset count skips the question and is taken as given.
      int n = count ? *count : list.Logic().ShownRecords();
      if (!count && !AskValue(owner, QString::fromUtf8(kCountText), n, 1, maxCount)) return false;
      // The hook can veto the count before anything changes.
      if (hooks && hooks->m_fnBeforeCount && !hooks->m_fnBeforeCount(n)) return false;
      result = list.SetDataCount(n);
      break;
    }
    // "使用箇所" only shows uses, so it never counts as a change.
    case eListButton::Uses:
      if (hooks && hooks->m_fnUses) hooks->m_fnUses();
      return false;
  }
  // Only a nonzero result from the list is reported as an edit.
  if (result) owner->OnListEdited(list);
  return result != 0;
}

void AddListButtons(QWidget* parent, QBoxLayout* layout, cListEditor& list, int maxCount,
                    const cListButtonHooks* hooks) {
  auto* row = new QHBoxLayout();
  const std::pair<eListButton, const char*> buttons[] = {{eListButton::New, kNewText},
                                                          {eListButton::Clear, kClearText},
                                                          {eListButton::Count, kCountText},
                                                          {eListButton::Uses, kListUsesText}};
  for (const auto& [button, text] : buttons) {
    // Without hooks there is no "使用箇所" button.
    if (button == eListButton::Uses && !hooks) continue;
    auto* push = new QPushButton(QString::fromUtf8(text), parent);
    push->setAutoDefault(false);
    // The list is captured by reference, so it must outlive the buttons.
    QObject::connect(push, &QPushButton::clicked, push,
                     [&list, button, maxCount, hooks] { RunListButton(list, button, maxCount, nullptr, hooks); });
    row->addWidget(push);
  }
  layout->addLayout(row);
}

}  // namespace mn::editor
