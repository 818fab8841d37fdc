/*
 * Shows a modal list of uses through a model that builds each line's text only when the view asks
 * for it, so no strings are made up front. The model keeps a reference to the window's m_uses.
 * Because m_uses is declared before m_pModel, it is moved into place before the model binds to it.
 * Choose records a row and ends with 1, Run maps it back to a place, and SetOpenable(false) hides
 * "開く" and makes Choose ignore every row.
 */
#include "references/uses_window.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace mn::editor {

class cUsesWindow::cModel : public QAbstractListModel {
 public:
  cModel(const refs::cUses& uses, QObject* parent) : QAbstractListModel(parent), m_uses(uses) {}
  int rowCount(const QModelIndex& parent) const override {
    // Qt counts rows as int, so the count is capped at INT32_MAX; a valid parent has no children
    // in a flat list.
    return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(m_uses.Count(), INT32_MAX));
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Only the display role is answered; any other role or an invalid index gets an empty
    // QVariant.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(refs::PlaceText(m_uses.At(static_cast<std::size_t>(index.row()))));
  }

 private:
  // A reference, not a copy: it stays valid because the model is a child of the window that owns
  // m_uses.
  const refs::cUses& m_uses;
};

QString UseCountText(const refs::cUses& uses) {
  return QStringLiteral("%1 箇所（%2 ファイル）").arg(uses.Count()).arg(uses.FileCount());
}

cUsesWindow::cUsesWindow(QWidget* owner, refs::cUses uses, const QString& heading)
    : cDialog(dynamic_cast<cWindow*>(owner), true, kPlaceOverOwner), m_uses(std::move(uses)),
      m_pModel(new cModel(m_uses, this)), m_pHeading(new QLabel(this)), m_pList(new QListView(this)),
      m_pOpen(new QPushButton(QStringLiteral("開く"), this)) {
  setWindowTitle(QString::fromUtf8(kUsesTitle));
  setObjectName(QStringLiteral("UsesWindow"));
  m_pHeading->setText(heading + QStringLiteral("　") + UseCountText(m_uses));
  m_pList->setModel(m_pModel);
  m_pList->setUniformItemSizes(true);
  m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pList->setMinimumSize(560, 280);
  // Selecting the first row lets "開く" work at once.
  if (Rows() > 0) m_pList->setCurrentIndex(m_pModel->index(0));
  connect(m_pList, &QListView::doubleClicked, this, [this](const QModelIndex& index) { Choose(index.row()); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pHeading);
  layout->addWidget(m_pList, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  // With no rows there is nothing to open, so the button starts disabled.
  m_pOpen->setEnabled(Rows() > 0);
  connect(m_pOpen, &QPushButton::clicked, this, [this] { Choose(m_pList->currentIndex().row()); });
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  connect(close, &QPushButton::clicked, this, [this] { End(0); });
  buttons->addWidget(m_pOpen);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

cUsesWindow::~cUsesWindow() = default;

// An invalid index stands for the root, which is where the model's rows are.
int cUsesWindow::Rows() const { return m_pModel->rowCount({}); }

QString cUsesWindow::RowText(int row) const { return m_pModel->data(m_pModel->index(row), Qt::DisplayRole).toString(); }

void cUsesWindow::SetOpenable(bool openable) {
  m_bOpenable = openable;
  m_pOpen->setVisible(openable);
}

void cUsesWindow::Choose(int row) {
  // The openable flag is checked here, so a double click is ignored as well as the hidden button.
  if (!m_bOpenable || row < 0 || row >= Rows()) return;
  m_nChosen = row;
  End(1);
}

std::optional<refs::cPlace> cUsesWindow::Run() {
  m_nChosen = -1;
  if (DoModal() != 1 || m_nChosen < 0) return std::nullopt;
  return refs::PlaceOf(m_uses.At(static_cast<std::size_t>(m_nChosen)));
}

}  // namespace mn::editor
