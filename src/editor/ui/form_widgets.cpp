/*
 * Builds the widgets of one form row in a grid: the main widget for the field's kind and, for most
 * kinds, a label in column 0. A slider with a buddy gets a box holding the slider and a numeric
 * edit. Every widget is parented to the grid's widget.
 */
#include "ui/form_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "ui/spin_edit.h"

namespace mn::editor {

cFieldWidgets AddFieldRow(QGridLayout& grid, int row, eFieldKind kind, const QString& label,
                          bool buddy) {
  QWidget* parent = grid.parentWidget();
  cFieldWidgets w;
  switch (kind) {
    case eFieldKind::Number: w.m_pMain = new cSpinEdit(parent); break;
    case eFieldKind::Combo: w.m_pMain = new QComboBox(parent); break;
    case eFieldKind::Text: w.m_pMain = new QPlainTextEdit(parent); break;
    case eFieldKind::Line: w.m_pMain = new QLineEdit(parent); break;
    case eFieldKind::Check: w.m_pMain = new QCheckBox(label, parent); break;
    case eFieldKind::Slider: w.m_pMain = new QSlider(Qt::Horizontal, parent); break;
    case eFieldKind::Label: w.m_pMain = new QLabel(label, parent); break;
  }
  // Check boxes and labels show their own text, so they span both columns and m_pLabel stays null.
  if (kind == eFieldKind::Check || kind == eFieldKind::Label) {
    grid.addWidget(w.m_pMain, row, 0, 1, 2);
    return w;
  }
  w.m_pLabel = new QLabel(label, parent);
  grid.addWidget(w.m_pLabel, row, 0);
  // The slider takes the box's stretch (factor 1), so the buddy edit keeps its natural width. The
  // box, not the slider, sits in column 1 and becomes the slider's parent.
  if (kind == eFieldKind::Slider && buddy) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(w.m_pMain, 1);
    w.m_pBuddy = new cSpinEdit(box);
    layout->addWidget(w.m_pBuddy);
    grid.addWidget(box, row, 1);
    return w;
  }
  grid.addWidget(w.m_pMain, row, 1);
  return w;
}

}  // namespace mn::editor
