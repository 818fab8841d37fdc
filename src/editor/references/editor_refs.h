#pragma once
// The stage window's reference service: it reads the project's files into the index on
// a worker when the window opens, rebuilds a stage's part when the stage is written, and
// answers the windows' questions (ui/references.h) with the records the editor holds
// laid over the files. "ツール" → "リンク切れ" lists what points at nothing. A place
// chosen in either window is opened (refs/place_opener.h).
#include <QObject>
#include <string>

#include "app/project_refs.h"
#include "ui/references.h"

namespace mn::editor {

class cStageWindow;

class cEditorRefs : public QObject, public iReferences {
 public:
  // A child of window; the service of the windows while it lives.
  explicit cEditorRefs(cStageWindow& window);
  ~cEditorRefs() override;

  // The index, up to date with the editor's records (waits for the worker at first).
  const refs::cProjectIndex& Index();
  // The query with the open stage filled in for a stage palette entry or variable.
  refs::cQuery Scoped(refs::cQuery query) const;
  // "使用箇所"'s heading: the target in words, with its name where it has one.
  QString Heading(const refs::cQuery& query) const;

  void ShowUses(QWidget* owner, const refs::cQuery& query) override;
  bool ConfirmChange(QWidget* owner, const std::string& action, std::span<const refs::cQuery> queries,
                     bool named) override;
  void StageWritten(const std::string& storedPath) override;
  // "リンク切れ".
  void ShowBrokenLinks(QWidget* owner);

 private:
  app::cLiveRecords Live() const;

  cStageWindow& m_window;
  app::cProjectRefs m_refs;
};

// Adds the service and the command "リンク切れ" to the stage window.
void RegisterRefsCommands(cStageWindow& window);

}  // namespace mn::editor
