/*
 * Runs the world map settings form as a modal dialog, with a small colour swatch beside the
 * background colour field that is redrawn whenever a field changes. EditWorldMapSettings runs the
 * dialog over a copy of the session's map. It hands that copy to the settings applier only after
 * OK, so a cancel leaves the map untouched.
 */
#include "worldmap/world_map_settings_dialog.h"

#include <QVBoxLayout>

#include "app/project.h"
#include "ui/form_placement.h"
#include "ui/message_box.h"
#include "ui/surface_paint.h"
#include "worldmap/world_map_forms.h"
#include "worldmap/world_map_settings.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

// Width and height in pixels of both the swatch surface and the control that shows it.
constexpr int kPreviewSize = 32;

}  // namespace

cWorldMapSettingsDialog::cWorldMapSettingsDialog(QWidget* owner, cFormContext& context,
                                                 const record::iFieldRules& rules)
    : cFormDialog(owner, QStringLiteral("ワールドマップの設定"), worldmap::WorldMapSettingsForm(), rules, &context),
      m_pPreview(new cSurfaceWidget(this)) {
  // The colour the number stands for, beside it.
  AddBesideField(Form(), "m_nBackColor", m_pPreview);
}

// The hook only fires on later changes, so the closing UpdatePreview draws the swatch for the
// value the form was loaded with.
void cWorldMapSettingsDialog::OnInitDialog() {
  cFormDialog::OnInitDialog();
  m_preview.Attach(*this, m_pPreview, 0, kPreviewSize, kPreviewSize);
  AddChangeHook([this](cControl*) { UpdatePreview(); });
  UpdatePreview();
}

// Until the form is bound to values there is nothing to read, and the swatch keeps its last image.
void cWorldMapSettingsDialog::UpdatePreview() {
  if (!Form().Bound()) return;
  media::cSurface colour;
  colour.CreateSurface(kPreviewSize, kPreviewSize, 32, false);
  // The field holds a colour number, not an RGB value; FillColourNumber turns it into the fill.
  colour.FillColourNumber(static_cast<int>(Form().Values().Value("m_nBackColor")));
  m_preview.SetImage(ImageOf(colour));
}

void EditWorldMapSettings(cWorldMapWindow& window) {
  // A copy, so edits in the dialog touch only work until the settings are applied.
  worldmap::cWorldMap work = window.Session().Map();
  const bool ok = window.RunModal([&] {
    cWorldMapSettingsDialog dialog(&window, window.FormContext(), window.FieldRules());
    return dialog.Run(work);
  });
  if (!ok) return;
  std::string message;
  // A failed apply shows its message, but the window is refreshed either way.
  if (!worldmap::ApplyWorldMapSettings(window.Session(), work, *window.Project().m_images, message))
    ShowErrorFor(&window, "%s", message.c_str());
  window.Refresh();
}

}  // namespace mn::editor
