/*
 * Puts an extra widget under the grid group that holds a named field.
 */
#include "settings/settings_layout.h"

#include <QGridLayout>
#include <QWidget>

#include "ui/field_form.h"

namespace mn::editor {

bool AddToGroupOf(cFieldForm& form, const char* key, QWidget* widget) {
  const int index = form.IndexOf(key);
  if (index < 0) return false;
  // The parent of the field's main widget is taken as the group; without a grid layout nothing is
  // added.
  QWidget* host = form.Widgets(index).m_pMain->parentWidget();
  auto* grid = host ? qobject_cast<QGridLayout*>(host->layout()) : nullptr;
  if (!grid) return false;
  widget->setParent(host);
  grid->addWidget(widget, grid->rowCount(), 0, 1, 2);
  return true;
}

}  // namespace mn::editor
