/*
 * Asks the prepared question before a change that affects references in use, and ends with 1 for
 * "続ける" or 0 for "キャンセル". The "使用箇所" button opens a nested uses window over m_uses and the heading
 * without ending this dialog, so the question is still there afterwards.
 */
#include "references/change_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "refs/change_warning.h"
#include "references/uses_window.h"

namespace mn::editor {

cChangeDialog::cChangeDialog(QWidget* owner, const QString& question, refs::cUses uses, const QString& heading)
    : cDialog(dynamic_cast<cWindow*>(owner), true, kPlaceOverOwner), m_uses(std::move(uses)), m_strHeading(heading),
      m_pQuestion(new QLabel(question, this)) {
  setWindowTitle(QString::fromUtf8(refs::kChangeCaption));
  setObjectName(QStringLiteral("ChangeDialog"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pQuestion);
  auto* buttons = new QHBoxLayout();
  auto* usesButton = new QPushButton(QString::fromUtf8(refs::kUsesText), this);
  connect(usesButton, &QPushButton::clicked, this, [this] { ShowUses(); });
  buttons->addWidget(usesButton);
  buttons->addStretch(1);
  auto* goOn = new QPushButton(QString::fromUtf8(refs::kGoOnText), this);
  connect(goOn, &QPushButton::clicked, this, [this] { End(1); });
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  // Cancel is the default button, so pressing Enter does not go on with the change.
  cancel->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, [this] { End(0); });
  buttons->addWidget(goOn);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

bool cChangeDialog::Ask() { return DoModal() == 1; }

void cChangeDialog::ShowUses() {
  cUsesWindow window(this, m_uses, m_strHeading);
  // SetOpenable(false) hides "開く" and makes Choose ignore rows, so Run returns none and nothing is
  // opened in the middle of a change.
  window.SetOpenable(false);
  window.Run();
}

}  // namespace mn::editor
