/*
 * Lists the project's broken references in a modal window and returns the place of the one the
 * user picks. Recheck asks the index function for a fresh index, keeps it in m_index and derives
 * m_links from it. The list rows are added in the same order, so a row number indexes m_links
 * directly. Choose records the row and ends with 1, and Run turns that row back into a place;
 * "閉じる" ends with 0 and Run yields nothing.
 */
#include "references/broken_links_window.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mn::editor {
namespace {
// The list's starting width and the lower bound of its grown width; kListMaxWidth is the upper
// bound.
constexpr int kListWidth = 640;
constexpr int kListMaxWidth = 1100;
}  // namespace

cBrokenLinksWindow::cBrokenLinksWindow(QWidget* owner, std::function<refs::cProjectIndex()> index)
    : cDialog(dynamic_cast<cWindow*>(owner), true, kPlaceOverOwner), m_fnIndex(std::move(index)),
      m_pHeading(new QLabel(this)), m_pList(new QListWidget(this)) {
  setWindowTitle(QString::fromUtf8(kBrokenLinksTitle));
  setObjectName(QStringLiteral("BrokenLinksWindow"));
  m_pList->setMinimumSize(kListWidth, 280);
  m_pList->setUniformItemSizes(true);
  connect(m_pList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Choose(m_pList->row(item)); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pHeading);
  layout->addWidget(m_pList, 1);
  auto* buttons = new QHBoxLayout();
  auto* recheck = new QPushButton(QStringLiteral("再検査"), this);
  connect(recheck, &QPushButton::clicked, this, [this] { Recheck(); });
  buttons->addWidget(recheck);
  buttons->addStretch(1);
  auto* open = new QPushButton(QStringLiteral("開く"), this);
  connect(open, &QPushButton::clicked, this, [this] { Choose(m_pList->currentRow()); });
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  connect(close, &QPushButton::clicked, this, [this] { End(0); });
  buttons->addWidget(open);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Filled once here, so the window opens with the current results before Run is called.
  Recheck();
}

cBrokenLinksWindow::~cBrokenLinksWindow() = default;

void cBrokenLinksWindow::Recheck() {
  // The links are dropped before the index they point into is replaced.
  m_links.clear();
  m_index = m_fnIndex();
  m_links = refs::FindBrokenLinks(m_index);
  m_pList->clear();
  int widest = 0;
  for (const refs::cBrokenLink& link : m_links) {
    const QString line = QString::fromStdString(refs::BrokenLinkText(link));
    widest = std::max(widest, m_pList->fontMetrics().horizontalAdvance(line));
    m_pList->addItem(line);
  }
  // Wide enough for whole lines, as far as a window may reasonably grow.
  m_pList->setMinimumWidth(std::clamp(widest + 40, kListWidth, kListMaxWidth));
  // Selecting row 0 lets "開く" work without a click; on an empty list currentRow stays -1, which
  // Choose rejects.
  if (!m_links.empty()) m_pList->setCurrentRow(0);
  m_pHeading->setText(m_links.empty() ? QStringLiteral("リンク切れはありません。")
                                      : QStringLiteral("%1 箇所の参照が、ないものを指しています。").arg(m_links.size()));
}

int cBrokenLinksWindow::Rows() const { return m_pList->count(); }

QString cBrokenLinksWindow::RowText(int row) const {
  const QListWidgetItem* item = m_pList->item(row);
  return item ? item->text() : QString();
}

void cBrokenLinksWindow::Choose(int row) {
  // Rejects -1 from an empty list or no selection, so End(1) is reached only with a valid index
  // into m_links.
  if (row < 0 || row >= Rows()) return;
  m_nChosen = row;
  End(1);
}

std::optional<refs::cPlace> cBrokenLinksWindow::Run() {
  // Reset so that a choice from an earlier run cannot carry over; Run returns none when the window
  // is closed or nothing was chosen.
  m_nChosen = -1;
  if (DoModal() != 1 || m_nChosen < 0) return std::nullopt;
  return refs::PlaceOf(m_links[static_cast<std::size_t>(m_nChosen)].m_use);
}

}  // namespace mn::editor
