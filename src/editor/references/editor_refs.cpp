/*
 * Connects the stage window to the reference index. The constructor starts the worker on m_refs
 * and registers itself as the current iReferences; the destructor unregisters only if it is still
 * the registered one. Each question goes through Scoped, then Index().Find, then a window. Index
 * lays the editor's live records over the files, and a place chosen in a window goes to OpenPlace.
 */
#include "references/editor_refs.h"

#include <QGuiApplication>

#include "app/project.h"
#include "references/broken_links_window.h"
#include "references/change_dialog.h"
#include "refs/change_warning.h"
#include "references/place_opener.h"
#include "references/uses_window.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "text/cp932.h"

namespace mn::editor {
namespace {

// A wait cursor while the first question waits for the worker.
class cWaitCursor {
 public:
  // The override cursor is pushed here and popped in the destructor, so every path out of Index
  // restores it.
  cWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~cWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

cEditorRefs::cEditorRefs(cStageWindow& window) : QObject(&window), m_window(window) {
  setObjectName(QStringLiteral("EditorRefs"));
  m_refs.Start();
  SetReferences(this);
}

cEditorRefs::~cEditorRefs() {
  if (References() == this) SetReferences(nullptr);
}

app::cLiveRecords cEditorRefs::Live() const { return app::LiveRecordsOf(m_window.Project()); }

const refs::cProjectIndex& cEditorRefs::Index() {
  // The wait cursor is shown only while the worker is still building, when Current may have to
  // wait for it.
  const bool waiting = m_refs.Building();
  std::optional<cWaitCursor> cursor;
  if (waiting) cursor.emplace();
  return m_refs.Current(Live());
}

refs::cQuery cEditorRefs::Scoped(refs::cQuery query) const {
  // A stage-scoped target with no stage named gets the open stage's part file; a query that
  // already names a stage is kept as it is.
  if (refs::IsStageScoped(query.m_nTarget) && query.m_strStage.empty())
    query.m_strStage = app::cProjectRefs::StagePartFile(Live());
  return query;
}

QString cEditorRefs::Heading(const refs::cQuery& query) const {
  // File targets are headed by the file alone; other targets get their number and, where one
  // exists, their CP932 name converted to UTF-8, as in "効果音 003 足音".
  if (refs::IsFileTarget(query.m_nTarget))
    return QString::fromStdString(refs::TargetText(query.m_nTarget, 0, query.m_strFile));
  QString heading = QString::fromStdString(refs::TargetText(query.m_nTarget, query.m_nFirst));
  const std::string name = app::TargetName(Live(), query.m_nTarget, query.m_nFirst);
  if (!name.empty()) heading += QStringLiteral(" ") + QString::fromStdString(text::Cp932ToUtf8(name));
  return heading;
}

void cEditorRefs::ShowUses(QWidget* owner, const refs::cQuery& query) {
  const refs::cQuery scoped = Scoped(query);
  cUsesWindow window(owner, Index().Find(scoped), Heading(scoped));
  if (const std::optional<refs::cPlace> place = window.Run()) OpenPlace(m_window, *place);
}

bool cEditorRefs::ConfirmChange(QWidget* owner, const std::string& action, std::span<const refs::cQuery> queries,
                                bool named) {
  std::vector<refs::cQuery> scoped;
  for (const refs::cQuery& query : queries) scoped.push_back(Scoped(query));
  refs::cUses uses = Index().Find(scoped);
  // With no uses there is nothing to warn about, so the change goes ahead without a dialog.
  if (uses.Count() == 0) return true;
  const QString question = QString::fromStdString(refs::ChangeQuestion(action, uses.Count(), uses.FileCount(), named));
  // The uses are moved into the dialog only after their counts have been read into the question.
  cChangeDialog dialog(owner, question, std::move(uses), QString::fromStdString(action));
  return dialog.Ask();
}

void cEditorRefs::StageWritten(const std::string& storedPath) { m_refs.StageSaved(m_window.Project().m_stage, storedPath); }

void cEditorRefs::ShowBrokenLinks(QWidget* owner) {
  // The lambda calls Index again on each "再検査", so the list reflects edits made since the window
  // opened.
  cBrokenLinksWindow window(owner, [this] { return Index(); });
  if (const std::optional<refs::cPlace> place = window.Run()) OpenPlace(m_window, *place);
}

void RegisterRefsCommands(cStageWindow& window) {
  // The service is a QObject child of the window, so the window owns it, and the captured raw
  // pointer is valid for as long as the window's commands exist.
  auto* service = new cEditorRefs(window);
  window.Commands().Add(kCmdBrokenLinks, [service, &window] { service->ShowBrokenLinks(&window); });
}

}  // namespace mn::editor
