/*
 * Builds the effect pages. cEffectPage adds a frame sub-list to a plain record page.
 * cTypedEffectPage adds a note box under the form and a colour swatch beside the fourth
 * parameter's field. Each time a record's detail is shown, DetailShown takes the note from the
 * type's descriptor and shows or hides the swatch. The typed page is compiled here for the
 * character and screen effect records only.
 */
#include "database/effect_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "media/editor_colours.h"
#include "model/database/database_field_rules.h"
#include "model/database/database_forms.h"

namespace mn::editor {
namespace {

// A frame's row shows its cell and time, converted to CP932. The row index is not used.
std::string EffectFrameRowText(int, const model::cEffectFrame& frame) {
  return text::Cp932(model::FrameListText(frame.m_nCell, frame.m_nTime));
}

// Puts widget at the end of the form row that holds control.
void AddBeside(QWidget* control, QWidget* widget) {
  // Looks for the grid of control's parent, then for the row layout among its items that holds
  // control. With no control, no grid or no such row, widget stays where it was.
  auto* grid = control ? qobject_cast<QGridLayout*>(control->parentWidget()->layout()) : nullptr;
  if (!grid) return;
  for (int i = 0; i < grid->count(); ++i) {
    auto* row = qobject_cast<QHBoxLayout*>(grid->itemAt(i)->layout());
    if (row && row->indexOf(control) >= 0) {
      widget->setParent(control->parentWidget());
      row->addWidget(widget);
      return;
    }
  }
}

}  // namespace

cEffectPage::cEffectPage(record::cCheckedVector<model::cEffect>& table, const record::iFieldRules& rules,
                         cFormContext& context)
    : cRecordPage(table, model::EffectForm(), rules, &context, true, model::kMaxTableRows) {
  // Command set 2 with at most kMaxFrames rows. The lambda fetches the frames of the current
  // detail on each call, so the list follows whichever record is shown.
  m_pFrames = new cRecordSubList<model::cEffectFrame>(
      this, QStringLiteral("コマ"), kSubListId, 2, model::kMaxFrames, model::EffectFrameForm(), rules, &context,
      kSubFieldsId, [this]() -> auto& { return Detail().m_listFrames; }, EffectFrameRowText);
  AddSubList(m_pFrames);
}

template <class R>
cTypedEffectPage<R>::cTypedEffectPage(record::cCheckedVector<R>& table, const record::iFieldRules& rules,
                                      cFormContext& context)
    : cRecordPage<R>(table, model::TypedEffectForm(), rules, &context, true, model::kMaxTableRows),
      m_pNote(new QLabel(this)), m_pSwatch(new QLabel(this)) {
  auto* group = new QGroupBox(QStringLiteral("補足"), this);
  auto* layout = new QVBoxLayout(group);
  // The label is built with the page as its parent and is moved into the group here. Plain text
  // keeps the note from being read as markup.
  m_pNote->setParent(group);
  m_pNote->setTextFormat(Qt::PlainText);
  layout->addWidget(m_pNote);
  this->FormColumn()->addWidget(group);
  this->FormColumn()->addStretch(1);
  // The swatch is a fixed 40×20 box, hidden until DetailShown finds a type that shows it.
  m_pSwatch->setFixedSize(40, 20);
  m_pSwatch->setFrameShape(QFrame::Box);
  m_pSwatch->setAutoFillBackground(true);
  m_pSwatch->hide();
  cFieldForm& form = this->Form();
  // The field is found by its name, and the swatch goes at the end of that field's row.
  AddBeside(form.Widgets(form.IndexOf("m_anParam[3]")).m_pMain, m_pSwatch);
}

template <class R>
void cTypedEffectPage<R>::DetailShown() {
  const R& effect = this->Detail();
  m_pNote->setText(QString::fromUtf8(model::TypeDescOf(effect).m_szNote));
  const bool swatch = model::ShowsColourSwatch(effect);
  m_pSwatch->setVisible(swatch);
  // A hidden swatch keeps its old colour; only a shown one is recoloured.
  if (!swatch) return;
  // The fourth parameter is read as a colour number of the editor's palette.
  const media::cColour colour = media::EditorColours().ColourNumber(effect.m_anParam[3]);
  QPalette palette = m_pSwatch->palette();
  palette.setColor(QPalette::Window, QColor(colour.m_nRed, colour.m_nGreen, colour.m_nBlue));
  m_pSwatch->setPalette(palette);
}

// Explicit instantiations, matching the extern declarations that let other files use these two
// types.
template class cTypedEffectPage<model::cCharaEffect>;
template class cTypedEffectPage<model::cScrEffect>;

}  // namespace mn::editor
