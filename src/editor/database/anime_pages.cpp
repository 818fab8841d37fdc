/*
 * Builds the two animation pages and the frame editor dialog around a shared frame sub-list and
 * preview box. Each page and the dialog register with cWindowManager through SetPreviewTicking
 * while shown, and their OnFrame steps the preview only then. The set page edits one pattern at a
 * time: EditPattern hands a copy of its frames to the dialog's m_work, and only OK writes them
 * back. DetailShown feeds each page's preview the frames of the record now shown.
 */
#include "database/anime_pages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/project.h"
#include "model/database/database_forms.h"
#include "ui/form_context.h"
#include "ui/window_manager.h"

namespace mn::editor {
namespace {

// The row index is unused; the row shows the frame's cell, time and command flag, passed through
// text::Cp932.
std::string FrameRowText(int, const model::cAnimeFrame& frame) {
  return text::Cp932(model::FrameListText(frame.m_nCell, frame.m_nTime, frame.m_bRunCommands != 0));
}

// A preview ticks once per idle frame while its page or dialog shows: registered with
// the window manager, which keeps the idle loop animating; otherwise it takes no time.
void SetPreviewTicking(cDialog* owner, bool& ticking, bool wanted) {
  // A repeated request changes nothing, so each owner is registered at most once and unregistered
  // only after registering.
  if (wanted == ticking) return;
  ticking = wanted;
  cWindowManager& manager = cWindowManager::Instance();
  if (wanted) manager.Register(owner);
  else manager.Unregister(owner);
  manager.SetAnimating(owner, wanted);
}

// A pattern's row shows only the fixed name for its index, none of its content.
std::string PatternRowText(int index, const model::cAnime&) { return text::Cp932(model::AnimePatternName(index)); }

// Beside the form: the preview under its title.
cAnimePreviewBox* AddPreview(QWidget* page, QVBoxLayout* column, cFormContext& context) {
  // The box keeps the project's graphic sources as they are when the page is built.
  auto* box = new cAnimePreviewBox(page, app::GraphicSourcesOf(context.Project()));
  column->addWidget(new QLabel(QStringLiteral("プレビュー"), page));
  column->addWidget(box);
  column->addStretch(1);
  return box;
}

}  // namespace

template <class R>
void cAnimePreviewPage<R>::SetTicking(bool ticking) {
  SetPreviewTicking(this, m_bTicking, ticking);
}

// The header declares these instantiations extern, so SetTicking, defined only here, is compiled
// once per record type.
template class cAnimePreviewPage<model::cAnimeSet>;
template class cAnimePreviewPage<model::cAnime>;

cSubListPanel* NewFramePanel(QWidget* parent, const record::iFieldRules& rules, cFormContext* context, int set,
                             std::function<record::cCheckedVector<model::cAnimeFrame>&()> frames) {
  // Rows are capped at model::kMaxFrames. frames is a getter rather than a vector, so the page can
  // point it at its detail record and the dialog at m_work.
  return new cRecordSubList<model::cAnimeFrame>(parent, QStringLiteral("コマ"), kSubListId, set, model::kMaxFrames,
                                                model::AnimeFrameForm(), rules, context, kSubFieldsId,
                                                std::move(frames), FrameRowText);
}

cAnimeSetPage::cAnimeSetPage(record::cCheckedVector<model::cAnimeSet>& table, const record::iFieldRules& rules,
                             cFormContext& context)
    : cAnimePreviewPage(table, model::AnimeSetForm(), rules, &context, false, model::kMaxTableRows),
      m_rules(rules), m_context(context) {
  // The pattern list has a fixed count and an empty form, so a pattern's content is edited only
  // through EditPattern.
  m_pPatterns = new cRecordSubList<model::cAnime>(this, QStringLiteral("パターン"), kSubListId, 0,
                                                  model::kAnimePatternCount, {}, rules, &context, kSubFieldsId,
                                                  [this]() -> auto& { return Detail().m_listPatterns; },
                                                  PatternRowText);
  auto* edit = new QPushButton(QStringLiteral("編集"), m_pPatterns);
  // With autoDefault off, Enter in the page does not press 編集.
  edit->setAutoDefault(false);
  m_pPatterns->Buttons()->addWidget(edit);
  connect(edit, &QPushButton::clicked, this, [this] { EditPattern(); });
  connect(m_pPatterns->Widget(), &QListWidget::itemDoubleClicked, this, [this] { EditPattern(); });
  AddSubList(m_pPatterns);
  m_pPreview = AddPreview(this, Side(), context);
}

bool cAnimeSetPage::EditPattern() {
  const int pattern = m_pPatterns->List().CurrentRecordIndex();
  model::cAnimeSet& set = Detail();
  // With no selection the index is -1, which ends here with false.
  if (pattern < 0 || pattern >= set.m_listPatterns.Count()) return false;
  // The pattern previews the standing pattern's sample from now on, also when the
  // edit is cancelled.
  const bool sampleChanged = model::CopyStandSample(set, pattern);
  const QString title = QStringLiteral("コマの編集 - %1").arg(QString::fromUtf8(model::AnimePatternName(pattern)));
  cFrameEditorDialog dialog(this, title, m_rules, &m_context);
  dialog.SetSample(set.m_listPatterns[static_cast<std::size_t>(pattern)], &set, pattern);
  // The dialog edits this copy, so Cancel leaves the pattern's frames as they were.
  record::cCheckedVector<model::cAnimeFrame> frames = set.m_listPatterns[static_cast<std::size_t>(pattern)].m_listFrames;
  const bool ok = dialog.Edit(frames);
  if (ok) set.m_listPatterns[static_cast<std::size_t>(pattern)].m_listFrames = std::move(frames);
  // The list is refreshed whenever the set changed: its frames on OK, or the copied sample even on
  // Cancel.
  if (ok || sampleChanged) OnListEdited(m_pPatterns->List());
  return ok;
}

void cAnimeSetPage::DetailShown() {
  const model::cAnimeSet& set = Detail();
  // With no selection (-1) the preview shows pattern 0; the standing pattern is passed for every
  // pattern as the sample source.
  const int pattern = std::max(0, m_pPatterns->List().CurrentRecordIndex());
  // An index past the set's patterns leaves the preview as it was.
  if (pattern >= set.m_listPatterns.Count()) return;
  m_pPreview->Show(set.m_listPatterns[static_cast<std::size_t>(pattern)].m_listFrames,
                   set.m_listPatterns[model::kPatternStand], &set, pattern);
}

cAnimePage::cAnimePage(record::cCheckedVector<model::cAnime>& table, const record::iFieldRules& rules,
                       cFormContext& context)
    : cAnimePreviewPage(table, model::AnimeForm(), rules, &context, true, model::kMaxTableRows) {
  // The page's frames come from the record in the detail form.
  m_pFrames = NewFramePanel(this, rules, &context, 2, [this]() -> auto& { return Detail().m_listFrames; });
  AddSubList(m_pFrames);
  m_pPreview = AddPreview(this, FormColumn(), context);
}

// A lone animation is its own sample; no set or pattern is passed.
void cAnimePage::DetailShown() { m_pPreview->Show(Detail().m_listFrames, Detail()); }

cFrameEditorDialog::cFrameEditorDialog(QWidget* owner, const QString& title, const record::iFieldRules& rules,
                                       cFormContext* context)
    : cOkCancelDialog(nullptr, true) {
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  m_pFrames = NewFramePanel(this, rules, context, 1, [this]() -> auto& { return m_work; });
  row->addWidget(m_pFrames, 1);
  // Beside the frames: the frame being edited and the pattern as it runs.
  const stage::cGraphicSources sources = context ? app::GraphicSourcesOf(context->Project()) : stage::cGraphicSources{};
  auto* pictures = new QVBoxLayout();
  pictures->addWidget(new QLabel(QStringLiteral("コマ"), this));
  m_pFrameBox = new cAnimePreviewBox(this, sources);
  pictures->addWidget(m_pFrameBox);
  pictures->addWidget(new QLabel(QStringLiteral("プレビュー"), this));
  m_pRunningBox = new cAnimePreviewBox(this, sources);
  pictures->addWidget(m_pRunningBox);
  pictures->addStretch(1);
  row->addLayout(pictures);
  layout->addLayout(row, 1);
  AddOkCancel(*this, layout);
}

// This unregisters from the window manager even when the dialog is destroyed without a hide event.
cFrameEditorDialog::~cFrameEditorDialog() { SetTicking(false); }

void cFrameEditorDialog::SetSample(const model::cAnime& sample, const model::cAnimeSet* set, int pattern) {
  // Only the three sample fields are taken; the rest of m_sample keeps its defaults.
  m_sample.m_nSampleKind = sample.m_nSampleKind;
  m_sample.m_nSampleNo = sample.m_nSampleNo;
  m_sample.m_nSampleStart = sample.m_nSampleStart;
  m_pSet = set;
  m_nPattern = pattern;
}

bool cFrameEditorDialog::Edit(record::cCheckedVector<model::cAnimeFrame>& frames) {
  // frames is overwritten only when DoModal returns 1, the OK result.
  m_work = frames;
  if (DoModal() != 1) return false;
  frames = m_work;
  return true;
}

void cFrameEditorDialog::OnInitDialog() {
  cOkCancelDialog::OnInitDialog();
  m_pFrames->Attach(*this, true);
  // Every change of a frame, of the selection or of the list shows in both pictures.
  AddChangeHook([this](cControl*) { ShowPictures(); });
  ShowPictures();
}

void cFrameEditorDialog::ShowPictures() {
  const int current = m_pFrames->List().CurrentRecordIndex();
  // The frame picture gets a one-element vector: the selected frame, else the first, else a
  // default frame when the list is empty.
  record::cCheckedVector<model::cAnimeFrame> shown(1);
  if (current >= 0 && current < m_work.Count()) shown[0] = m_work[static_cast<std::size_t>(current)];
  else if (!m_work.empty()) shown[0] = m_work[0];
  m_pFrameBox->Show(shown, m_sample, m_pSet, m_nPattern);
  m_pRunningBox->Show(m_work, m_sample, m_pSet, m_nPattern);
}

void cFrameEditorDialog::OnFrame() {
  // Only the running box steps; the frame box keeps its single frame.
  if (m_bTicking) m_pRunningBox->Tick();
}

void cFrameEditorDialog::showEvent(QShowEvent* event) {
  cOkCancelDialog::showEvent(event);
  // Ticking starts after the base show and stops before the base hide.
  SetTicking(true);
}

void cFrameEditorDialog::hideEvent(QHideEvent* event) {
  SetTicking(false);
  cOkCancelDialog::hideEvent(event);
}

void cFrameEditorDialog::SetTicking(bool ticking) {
  SetPreviewTicking(this, m_bTicking, ticking);
}

}  // namespace mn::editor
