/*
 * Holds the installed iReferences service in a file-level pointer. The free helpers forward to it
 * and do nothing when it is null.
 */
#include "ui/references.h"

namespace mn::editor {
namespace {
iReferences* g_pReferences = nullptr;
}  // namespace

iReferences* References() { return g_pReferences; }
void SetReferences(iReferences* references) { g_pReferences = references; }

void ShowUses(QWidget* owner, const refs::cQuery& query) {
  if (g_pReferences) g_pReferences->ShowUses(owner, query);
}

bool ConfirmChange(QWidget* owner, const std::string& action, std::span<const refs::cQuery> queries, bool named) {
  return !g_pReferences || g_pReferences->ConfirmChange(owner, action, queries, named);
}

}  // namespace mn::editor
