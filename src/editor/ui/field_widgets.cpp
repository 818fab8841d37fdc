#include "ui/field_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "ui/spin_edit.h"

namespace mn::editor {
namespace {

using record::cFieldDesc;
using K = record::eFieldKind;

// Labels with a line longer than this many characters are notes that wrap.
constexpr int kLongLabel = 24;

}  // namespace

QString DisplayLabel(const std::string& utf8) {
  // A table's Windows line breaks ("\r\n", and the "\n\r" some notes were written with)
  // are one line break on screen, never a stray character at a line's start.
  QString text = QString::fromStdString(utf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

namespace {

QString Text(const char* utf8) { return DisplayLabel(utf8 ? utf8 : ""); }

QWidget* MainWidget(const cFieldDesc& field, QWidget* parent, cFieldWidgets& w) {
  switch (field.m_eKind) {
    case K::Number:
    case K::Decimal:
    case K::Graphic:
    case K::FormationParam:
    case K::MoveTypeParam:
      return new cSpinEdit(parent);
    case K::Check:
      return new QCheckBox(Text(field.m_szLabel), parent);
    case K::Options:
    case K::DatabaseRow:
    case K::PaletteEntry:
    case K::Variable:
    case K::StatusRow:
    case K::SettingRow:
    case K::SettingValue: {
      auto* combo = new QComboBox(parent);
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      return combo;
    }
    case K::Line:
    case K::Code:
    case K::Path: {
      // Wide enough for what it holds: about one average character per byte, within reason.
      auto* edit = new QLineEdit(parent);
      const int bytes = field.m_nMaxBytes > 0 ? field.m_nMaxBytes : 40;
      edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * std::clamp(bytes, 12, 48));
      return edit;
    }
    case K::Text: {
      auto* edit = new QPlainTextEdit(parent);
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      return edit;
    }
    case K::Slider: {
      auto* slider = new QSlider(Qt::Horizontal, parent);
      w.m_pBuddy = new cSpinEdit(parent);
      return slider;
    }
    case K::Button:
      return new QPushButton(Text(field.m_szLabel), parent);
    case K::Label:
    case K::Group:
    case K::Column:
      break;
  }
  // A note wraps within its column; a short label (a row or column heading) keeps its
  // one line, so that the layout gives it the room it needs instead of cutting it.
  const QString text = Text(field.m_szLabel);
  auto* label = new QLabel(text, parent);
  qsizetype longest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) longest = std::max(longest, line.size());
  label->setWordWrap(longest > kLongLabel);
  return label;
}

// Whether the kind shows its label in a column of its own before the control.
bool HasLabelColumn(K kind) {
  return kind != K::Check && kind != K::Button && kind != K::Label && kind != K::Text;
}

// Kinds whose label the rules give (from the chosen formation or move type): the table
// leaves it empty, yet the label stands there to be filled.
bool LabelFromRules(K kind) { return kind == K::FormationParam || kind == K::MoveTypeParam; }

}  // namespace

const char* SideButtonText(record::eFieldKind kind) {
  switch (kind) {
    case K::Path: return "参照";
    case K::Graphic: return "一覧";
    case K::Variable: return "_";
    default: return nullptr;
  }
}

QWidget* BuildFieldWidgets(QWidget* parent, std::span<const cFieldDesc> fields, std::vector<cFieldWidgets>& widgets) {
  auto* box = new QWidget(parent);
  auto* columns = new QHBoxLayout(box);
  columns->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* column = nullptr;
  QWidget* groupHost = nullptr;
  QGridLayout* grid = nullptr;
  QHBoxLayout* lastRow = nullptr;
  int row = 0;
  // Rows that start with a heading and go on with controls beside it (the check boxes of
  // a flag table under their column titles) share a grid of their own, so that the
  // controls of one column stand under each other and under their title.
  QGridLayout* table = nullptr;
  int tableRow = -1;
  int tableColumn = 0;

  auto newColumn = [&] {
    column = new QVBoxLayout();
    columns->addLayout(column, 1);
    grid = nullptr;
  };
  auto newGrid = [&](QWidget* host) {
    table = nullptr;
    grid = new QGridLayout(host);
    grid->setColumnStretch(1, 1);
    groupHost = host;
    row = 0;
    lastRow = nullptr;
  };
  auto ensureGrid = [&] {
    if (!column) newColumn();
    if (grid) return;
    auto* plain = new QWidget(box);
    newGrid(plain);
    grid->setContentsMargins(0, 0, 0, 0);
    column->addWidget(plain);
  };

  widgets.assign(fields.size(), cFieldWidgets{});
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const cFieldDesc& field = fields[i];
    cFieldWidgets& w = widgets[i];
    if (field.m_eKind == K::Column) {
      if (column) column->addStretch(1);
      newColumn();
      continue;
    }
    if (field.m_eKind == K::Group) {
      if (!column) newColumn();
      auto* group = new QGroupBox(Text(field.m_szLabel), box);
      w.m_pMain = group;
      newGrid(group);
      column->addWidget(group);
      continue;
    }
    ensureGrid();
    w.m_pMain = MainWidget(field, groupHost, w);
    // Inline beside a control of the same label (a kind and its number) it needs none.
    const bool repeated = field.m_bInline && i > 0 && fields[i - 1].m_szLabel && field.m_szLabel &&
                          std::string_view(fields[i - 1].m_szLabel) == field.m_szLabel;
    const bool labelled = HasLabelColumn(field.m_eKind) &&
                          (LabelFromRules(field.m_eKind) || (field.m_szLabel && *field.m_szLabel && !repeated));
    if (labelled) w.m_pLabel = new QLabel(Text(field.m_szLabel), groupHost);
    if (const char* side = SideButtonText(field.m_eKind)) {
      w.m_pSide = new QPushButton(QString::fromUtf8(side), groupHost);
      w.m_pSide->setAutoDefault(false);
    }
    // A box without a text of its own (its note follows beside it) takes no more room
    // than the box.
    const bool bare = (field.m_eKind == K::Check || field.m_eKind == K::Label) && !(field.m_szLabel && *field.m_szLabel);
    const int stretch = field.m_eKind == K::Check && bare ? 0 : 1;
    const bool heading = field.m_eKind == K::Label && !field.m_bInline && i + 1 < fields.size() &&
                         fields[i + 1].m_bInline && fields[i + 1].m_eKind != K::Column &&
                         fields[i + 1].m_eKind != K::Group;
    if (!field.m_bInline) {
      if (!heading) table = nullptr;
      else if (!table) {
        table = new QGridLayout();
        grid->addLayout(table, row++, 0, 1, 2);
        tableRow = -1;
      }
    }
    if (table && (heading || field.m_bInline)) {
      auto* cell = new QHBoxLayout();
      if (w.m_pLabel) cell->addWidget(w.m_pLabel);
      cell->addWidget(w.m_pMain, stretch);
      if (w.m_pBuddy) cell->addWidget(w.m_pBuddy);
      if (w.m_pSide) cell->addWidget(w.m_pSide);
      if (heading) {
        tableRow++;
        tableColumn = 0;
      }
      // Titles and bare boxes stand centred in their column; the heading at the left.
      const bool centred = !heading && (field.m_eKind == K::Label || (field.m_eKind == K::Check && bare));
      table->addLayout(cell, tableRow, tableColumn++, centred ? Qt::AlignHCenter : Qt::Alignment());
      lastRow = cell;
      continue;
    }
    if (field.m_bInline && lastRow) {
      // Beside the control before it, with its own label in front.
      if (w.m_pLabel) lastRow->addWidget(w.m_pLabel);
      lastRow->addWidget(w.m_pMain, stretch);
    } else {
      lastRow = new QHBoxLayout();
      lastRow->addWidget(w.m_pMain, stretch);
      if (HasLabelColumn(field.m_eKind)) {
        if (w.m_pLabel) grid->addWidget(w.m_pLabel, row, 0);
        grid->addLayout(lastRow, row, 1);
      } else {
        grid->addLayout(lastRow, row, 0, 1, 2);
      }
      ++row;
    }
    if (w.m_pBuddy) lastRow->addWidget(w.m_pBuddy);
    if (w.m_pSide) lastRow->addWidget(w.m_pSide);
  }
  if (column) column->addStretch(1);
  return box;
}

}  // namespace mn::editor
