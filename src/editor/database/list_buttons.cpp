#include "database/list_buttons.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <utility>

#include "ui/ask_dialogs.h"
#include "ui/dialog.h"
#include "ui/list_editor.h"

namespace mn::editor {

bool RunListButton(cListEditor& list, eListButton button, int maxCount, const int* count) {
  cDialog* owner = list.Owner();
  if (!owner) return false;
  int result = 0;
  switch (button) {
    case eListButton::New: result = list.Append(); break;
    case eListButton::Clear: result = list.Clear(); break;
    case eListButton::Count: {
      int n = count ? *count : list.Logic().ShownRecords();
      if (!count && !AskValue(owner, QString::fromUtf8(kCountText), n, 1, maxCount)) return false;
      result = list.SetDataCount(n);
      break;
    }
  }
  if (result) owner->OnListEdited(list);
  return result != 0;
}

void AddListButtons(QWidget* parent, QBoxLayout* layout, cListEditor& list, int maxCount) {
  auto* row = new QHBoxLayout();
  const std::pair<eListButton, const char*> buttons[] = {
      {eListButton::New, kNewText}, {eListButton::Clear, kClearText}, {eListButton::Count, kCountText}};
  for (const auto& [button, text] : buttons) {
    auto* push = new QPushButton(QString::fromUtf8(text), parent);
    push->setAutoDefault(false);
    QObject::connect(push, &QPushButton::clicked, push,
                     [&list, button, maxCount] { RunListButton(list, button, maxCount); });
    row->addWidget(push);
  }
  layout->addLayout(row);
}

}  // namespace mn::editor
