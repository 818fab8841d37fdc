/*
 * Places an extra widget into a form that cFieldForm has built, locating it through a field's key.
 * Both functions find the field's main widget and require that widget's parent to be laid out by a
 * QGridLayout. AddToGroupOf appends a row below that grid; AddBesideField appends to the
 * box-layout row that holds the field.
 */
#include "ui/form_placement.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

#include "ui/field_form.h"

namespace mn::editor {

bool AddToGroupOf(cFieldForm& form, const char* key, QWidget* widget) {
  const int index = form.IndexOf(key);
  if (index < 0) return false;
  QWidget* host = form.Widgets(index).m_pMain->parentWidget();
  auto* grid = host ? qobject_cast<QGridLayout*>(host->layout()) : nullptr;
  if (!grid) return false;
  widget->setParent(host);
  // rowCount() is one past the last used row, so the widget lands below every existing row and
  // spans both columns.
  grid->addWidget(widget, grid->rowCount(), 0, 1, 2);
  return true;
}

bool AddBesideField(cFieldForm& form, const char* key, QWidget* widget) {
  const int index = form.IndexOf(key);
  if (index < 0) return false;
  QWidget* field = form.Widgets(index).m_pMain;
  QWidget* host = field->parentWidget();
  auto* grid = host ? qobject_cast<QGridLayout*>(host->layout()) : nullptr;
  if (!grid) return false;
  // Only rows that were added to the grid as nested box layouts are searched; a field placed
  // directly in a grid cell gives false.
  for (int i = 0; i < grid->count(); ++i) {
    auto* row = qobject_cast<QBoxLayout*>(grid->itemAt(i)->layout());
    if (!row || row->indexOf(field) < 0) continue;
    widget->setParent(host);
    row->addWidget(widget);
    return true;
  }
  return false;
}

}  // namespace mn::editor
