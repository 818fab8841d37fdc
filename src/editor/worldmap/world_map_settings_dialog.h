#pragma once
// "ワールドマップの設定": the settings form over a copy of the map, with a preview of
// the background colour that follows every change.
#include <QImage>

#include "ui/form_dialog.h"
#include "ui/surface_ctrl.h"

namespace mn::editor {

class cWorldMapWindow;

class cWorldMapSettingsDialog : public cFormDialog {
 public:
  cWorldMapSettingsDialog(QWidget* owner, cFormContext& context, const record::iFieldRules& rules);
  void OnInitDialog() override;
  const QImage& ColourPreview() const { return m_pPreview->m_image; }

 private:
  void UpdatePreview();
  cSurfaceWidget* m_pPreview;
  cSurfaceCtrl m_preview;
};

// The settings command of the window: the dialog (window hidden), applied on OK.
void EditWorldMapSettings(cWorldMapWindow& window);

}  // namespace mn::editor
