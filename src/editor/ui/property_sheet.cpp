/*
 * Builds a dialog with one tab per page and an OK / Cancel / Apply row, and drives the pages
 * through it. Run gives each page the sheet and its mode, then initialises it. Apply runs every
 * page's OnApply and then the commit function. Close either hides a modeless sheet and unregisters
 * it, or ends the modal loop. m_bRunning decides whether Close or the destructor must unregister
 * the sheet.
 */
#include "ui/property_sheet.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/window_manager.h"

namespace mn::editor {

cPropertySheet::cPropertySheet(QWidget* owner, bool modeless, const QString& caption)
    : QDialog(owner), m_bModeless(modeless), m_pTabs(new QTabWidget(this)),
      m_pButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                          QDialogButtonBox::Apply,
                                      this)) {
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  m_pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  m_pButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  m_pButtons->button(QDialogButtonBox::Apply)->setText(QStringLiteral("適用"));
  m_pButtons->button(QDialogButtonBox::Apply)->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pTabs);
  layout->addWidget(m_pButtons);
  connect(m_pButtons, &QDialogButtonBox::accepted, this, &cPropertySheet::accept);
  connect(m_pButtons, &QDialogButtonBox::rejected, this, &cPropertySheet::reject);
  // The clicked flag is dropped and Apply's result is ignored; a failed commit just leaves Apply
  // enabled.
  connect(m_pButtons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
          [this] { Apply(); });
}

cPropertySheet::~cPropertySheet() {
  if (m_bRunning && m_bModeless && !cWindowManager::Instance().UnregisterSheet(this))
    ShowError("ウインドウの破棄に失敗！");
  // The pages belong to their owners, not to the tab widget.
  for (cDialog* page : m_apPages) page->setParent(nullptr);
}

void cPropertySheet::AddPage(cDialog* page, const QString& title) {
  m_apPages.push_back(page);
  page->setWindowFlags(Qt::Widget);
  m_pTabs->addTab(page, title);
}

int cPropertySheet::Run() {
  for (cDialog* page : m_apPages) {
    page->m_bModeless = m_bModeless;
    page->m_pSheet = this;
    page->SetModified(false);
    page->OnInitDialog();
  }
  // Whatever the page initialisation did to the button, the sheet always opens with Apply
  // disabled.
  m_pButtons->button(QDialogButtonBox::Apply)->setEnabled(false);
  m_bRunning = true;
  if (m_bModeless) {
    cWindowManager::Instance().RegisterSheet(this);
    show();
    return 0;
  }
  const int result = exec();
  m_bRunning = false;
  // Cancel (0) leaves each page's m_nResult as it was.
  if (result != 0)
    for (cDialog* page : m_apPages) page->m_nResult = result;
  return result;
}

cDialog* cPropertySheet::CurrentPage() const {
  const int index = m_pTabs->currentIndex();
  // QTabWidget gives -1 when there are no tabs. Tab order matches m_apPages because AddPage
  // appends to both.
  if (index < 0 || index >= static_cast<int>(m_apPages.size())) return nullptr;
  return m_apPages[static_cast<std::size_t>(index)];
}

int cPropertySheet::CurrentIndex() const { return m_pTabs->currentIndex(); }

void cPropertySheet::SetCurSel(int index) { m_pTabs->setCurrentIndex(index); }

void cPropertySheet::SetHeader(QWidget* header) {
  header->setParent(this);
  // Index 0 places the header above the tab widget. The cast relies on the layout made in the
  // constructor.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, header);
}

void cPropertySheet::RedrawCurrentPage() {
  if (cDialog* page = CurrentPage()) page->update();
}

void cPropertySheet::PageChanged(cDialog* /*page*/) {
  m_pButtons->button(QDialogButtonBox::Apply)->setEnabled(true);
}

bool cPropertySheet::ApplyEnabled() const {
  return m_pButtons->button(QDialogButtonBox::Apply)->isEnabled();
}

bool cPropertySheet::Apply() {
  for (cDialog* page : m_apPages) page->OnApply();
  // When a commit returns false, the pages have already run OnApply, and Apply stays enabled for
  // another try.
  if (m_fnCommit && !m_fnCommit()) return false;
  m_pButtons->button(QDialogButtonBox::Apply)->setEnabled(false);
  return true;
}

void cPropertySheet::accept() {
  if (Apply()) Close(1);
}

void cPropertySheet::reject() { Close(0); }

void cPropertySheet::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    reject();
    return;
  }
  // Keypad Enter carries the keypad modifier, so it still counts as a plain Enter. Any other
  // modifier passes the key on to QDialog.
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    // A focused, visible and enabled push button takes Enter; otherwise accept runs, but only
    // while OK is enabled.
    if (button && button->isVisible() && button->isEnabled()) button->click();
    else if (m_pButtons->button(QDialogButtonBox::Ok)->isEnabled()) accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void cPropertySheet::Close(int result) {
  // A running modeless sheet is only unregistered and hidden, never ended with done(); every other
  // case ends with done(result).
  if (m_bModeless && m_bRunning) {
    m_bRunning = false;
    if (!cWindowManager::Instance().UnregisterSheet(this)) ShowError("ウインドウの破棄に失敗！");
    hide();
    return;
  }
  done(result);
}

}  // namespace mn::editor
