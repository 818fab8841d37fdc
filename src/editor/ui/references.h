#pragma once
// What the windows ask of the project's reference index: "使用箇所" of a row, entry,
// variable or stage file, and the question before a change that would make references
// name something else. The stage window's reference service answers (refs/); without
// one (a window tested alone) nothing is shown and every change goes ahead. Tests put
// a recorder of their own in its place.
#include <span>
#include <string>

#include "refs/project_index.h"

class QWidget;

namespace mn::editor {

class iReferences {
 public:
  virtual ~iReferences() = default;
  // The window "使用箇所" listing every use of the target. A stage palette entry or a
  // stage variable asked for without a stage means the open stage's.
  virtual void ShowUses(QWidget* owner, const refs::cQuery& query) = 0;
  // Before a change: when targets of queries are in use, the question of
  // refs::ChangeQuestion with "使用箇所" one click away. True to go on (also when
  // nothing is in use). named: as in refs::ChangeQuestion.
  virtual bool ConfirmChange(QWidget* owner, const std::string& action, std::span<const refs::cQuery> queries,
                             bool named = false) = 0;
  // A stage file was written (its part of the index is rebuilt).
  virtual void StageWritten(const std::string& storedPath) = 0;
};

// The running service, or null.
iReferences* References();
void SetReferences(iReferences* references);

// The calls the windows make: nothing happens, and the change goes ahead, without a
// service.
void ShowUses(QWidget* owner, const refs::cQuery& query);
bool ConfirmChange(QWidget* owner, const std::string& action, std::span<const refs::cQuery> queries,
                   bool named = false);
inline bool ConfirmChange(QWidget* owner, const std::string& action, const refs::cQuery& query, bool named = false) {
  return ConfirmChange(owner, action, std::span<const refs::cQuery>(&query, 1), named);
}

}  // namespace mn::editor
