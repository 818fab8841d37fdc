/*
 * Builds the modal event dialog and runs it on a copy: Run copies the event into m_work, and only
 * a result of 1 from DoModal copies m_work back. OnInitDialog binds the event form to m_work and
 * attaches the page list to m_work's pages, with m_page as the chosen page's detail. It then binds
 * the page form to m_page and hooks every control change to redraw the preview. The page buttons
 * and OK reach OnCommand through RunCommand.
 */
#include "worldmap/world_event_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/project.h"
#include "ui/references.h"
#include "ui/surface_paint.h"
#include "worldmap/world_map_view.h"

namespace mn::editor {
namespace {

constexpr int kPreviewSize = 64;  // the graphic at twice its size

QPushButton* CommandButton(cDialog& dialog, const char* text, int command) {
  auto* button = new QPushButton(QString::fromUtf8(text), &dialog);
  button->setAutoDefault(false);
  // The dialog is captured by reference. It is also the connection's context, so the connection
  // ends when the dialog is destroyed.
  QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, command] { dialog.RunCommand(command); });
  return button;
}

}  // namespace

cWorldEventDialog::cWorldEventDialog(QWidget* owner, app::cProject& project, cFormContext& context,
                                     const worldmap::cWorldMapFieldRules& rules)
    : cOkCancelDialog(nullptr, true),
      m_project(project),
      m_eventForm(worldmap::WorldEventForm(), rules, &context, 1002),
      m_pageForm(worldmap::WorldEventPageForm(), rules, &context, 2000),
      m_pPageList(new QListWidget(this)),
      m_pPreview(new cSurfaceWidget(this)) {
  // Keeping the dialog's own window flags while reparenting leaves it a separate window over the
  // owner.
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(QStringLiteral("イベント"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_eventForm.Build(this));

  auto* columns = new QHBoxLayout;
  auto* pages = new QVBoxLayout;
  pages->addWidget(new QLabel(QStringLiteral("ページ"), this));
  m_pPageList->setMinimumWidth(160);
  pages->addWidget(m_pPageList, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandButton(*this, "挿入", kInsertPage));
  buttons->addWidget(CommandButton(*this, "削除", kDeletePage));
  pages->addLayout(buttons);
  columns->addLayout(pages);

  auto* detail = new QVBoxLayout;
  detail->addWidget(m_pageForm.Build(this));
  auto* preview = new QHBoxLayout;
  preview->addWidget(new QLabel(QStringLiteral("グラフィック"), this));
  preview->addWidget(m_pPreview);
  preview->addStretch(1);
  detail->addLayout(preview);
  detail->addStretch(1);
  columns->addLayout(detail, 1);
  layout->addLayout(columns, 1);
  AddOkCancel(*this, layout);
}

bool cWorldEventDialog::Run(worldmap::cWorldEvent& event) {
  m_work = event;
  // Any result other than 1 leaves the caller's event untouched.
  if (DoModal() != 1) return false;
  event = m_work;
  return true;
}

void cWorldEventDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  m_eventForm.Bind(*this, m_work);
  cListOptions options;
  options.m_bNumbering = true;
  options.m_bEndLine = true;
  options.m_nMinCount = 1;
  options.m_nMaxCount = 99;
  // m_page holds the chosen page while it is edited. Each row's text is built from that page's
  // world number.
  m_pages.Attach<worldmap::cWorldEventPage>(
      *this, m_pPageList, kPageList, nullptr, &m_work.m_aPages, &m_page,
      [](int, const worldmap::cWorldEventPage& page) { return worldmap::PageLineText(page.m_nWorldNumber); }, options);
  m_pages.SetListAccelerators(kListVariable, 1);
  m_pages.SetListPopup(kListVariable, 1);
  // Before the binding: a button without its action is shown disabled.
  m_pageForm.SetButton(worldmap::kStageUsesButton, [this] {
    // With an empty stage file name, the button shows nothing.
    if (!m_page.m_strStageFile.empty())
      ShowUses(this, refs::cQuery::File(refs::kTargetStageFile, m_page.m_strStageFile));
  });
  m_pageForm.Bind(*this, m_page);
  m_preview.Attach(*this, m_pPreview, 0, kPreviewSize, kPreviewSize);
  // The graphic depends on the page fields, so any control change redraws the preview.
  AddChangeHook([this](cControl*) { UpdatePreview(); });
  UpdatePreview();
}

void cWorldEventDialog::OnCommand(int command) {
  if (command == kInsertPage) {
    // Insert and delete mark the pages edited only when they succeed, and return without reaching
    // the base handler.
    if (m_pages.Insert()) OnListEdited(m_pages);
    return;
  }
  if (command == kDeletePage) {
    if (m_pages.Delete(-1, false)) OnListEdited(m_pages);
    return;
  }
  // OK keeps the page being edited in the list before the copy goes back.
  if (command == kAskOk) m_pages.CommitDetail();
  cOkCancelDialog::OnCommand(command);
}

void cWorldEventDialog::UpdatePreview() {
  media::cSurface surface;
  // A fresh surface at preview size on each call. The event graphics image and the chosen page are
  // drawn into it.
  surface.CreateSurface(kPreviewSize, kPreviewSize, 32, false);
  const media::cSurface& pictures = m_project.m_images->m_aSurfaces[media::kImageWorldEvent];
  worldmap::DrawEventPreview(surface, &pictures, m_page);
  m_preview.SetImage(ImageOf(surface));
}

}  // namespace mn::editor
