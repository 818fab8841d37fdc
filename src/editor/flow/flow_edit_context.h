#pragma once
// What the flow, condition and command editors of one owner work with: the
// project (the names the selectors list, the variable renames) and the scope of
// the lists being edited (a character's flows, an item's effects, an entry's
// appearance conditions...), which decides the subject's label, the distance
// condition and the palettes offered.
#include "flow/edit_scope.h"
#include "ui/form_context.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cFlowEditContext {
 public:
  cFlowEditContext(app::cProject& project, const flow::cEditScope& scope)
      : m_scope(scope), m_form(project, scope.m_bSubjectIsHero) {}

  app::cProject& Project() const { return m_form.Project(); }
  const flow::cEditScope& Scope() const { return m_scope; }
  cFormContext& Form() { return m_form; }
  const flow::cListTextContext& Names() const { return m_form.Names(); }

 private:
  flow::cEditScope m_scope;
  cFormContext m_form;
};

}  // namespace mn::editor
