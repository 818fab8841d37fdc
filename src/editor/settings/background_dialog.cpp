/*
 * Edits one stage background in a form dialog with a colour swatch added under the form. The
 * swatch shows the editor colour for the background's colour number. OnInitDialog paints it once
 * and adds a change hook that repaints it after every control change. EditBackground runs the
 * dialog's Edit on the caller's background.
 */
#include "settings/background_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "media/editor_colours.h"
#include "stage/stage_background.h"
#include "stage/stage_settings_pages.h"
#include "ui/form_dialog.h"

namespace mn::editor {
namespace {

class cBackgroundDialog : public cFormDialog {
 public:
  cBackgroundDialog(QWidget* owner, cFormContext& context)
      : cFormDialog(owner, QStringLiteral("背景"), stage::BackgroundForm(), record::PlainRules(), &context),
        m_pColour(new QLabel(this)) {
    m_pColour->setObjectName(QStringLiteral("BackgroundColour"));
    m_pColour->setFixedSize(64, 24);
    m_pColour->setFrameShape(QFrame::Box);
    m_pColour->setAutoFillBackground(true);
    // The swatch is inserted at position 1 of the dialog's layout, right after its first item.
    Layout()->insertWidget(1, m_pColour);
  }
  void OnInitDialog() override {
    cFormDialog::OnInitDialog();
    ShowColour();
    AddChangeHook([this](cControl*) { ShowColour(); });
  }

 private:
  // The colour of the number being edited (the working copy the form is bound to).
  void ShowColour() {
    const record::cFieldRef ref = Form().Ref(Form().IndexOf(stage::kBackgroundColourKey));
    // If the form has no colour field, the swatch is left as it is.
    if (!ref) return;
    const media::cColour colour = media::EditorColours().ColourNumber(static_cast<int>(ref.Int()));
    QPalette palette = m_pColour->palette();
    palette.setColor(QPalette::Window, QColor(colour.m_nRed, colour.m_nGreen, colour.m_nBlue));
    m_pColour->setPalette(palette);
    // The swatch follows the colour field's enabled state, so it greys out whenever that field
    // does.
    m_pColour->setEnabled(Form().State(Form().IndexOf(stage::kBackgroundColourKey)).m_bEnabled);
  }

  QLabel* m_pColour;
};

}  // namespace

bool EditBackground(QWidget* owner, cFormContext& context, stage::cStageBackground& background) {
  cBackgroundDialog dialog(owner, context);
  return dialog.Edit(background);
}

}  // namespace mn::editor
