#pragma once
// "イベント": the event dialog on a copy of one event (placed, about to be placed, or a
// template). The event's name, the page list ("ワールド番号 %d" per page) with insert
// and delete, the fields of the chosen page, and its graphic as the map shows it. OK
// hands the edited copy back; the caller commits it with an undo step. Cancel changes
// nothing.
#include <QString>

#include "ui/ask_dialogs.h"
#include "ui/field_form.h"
#include "ui/list_editor.h"
#include "ui/surface_ctrl.h"
#include "worldmap/world_event.h"
#include "worldmap/world_map_forms.h"

class QListWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cFormContext;

class cWorldEventDialog : public cOkCancelDialog {
 public:
  // Control IDs of the page list and its buttons.
  enum : int { kPageList = 1254, kInsertPage = 1066, kDeletePage = 1067 };

  cWorldEventDialog(QWidget* owner, app::cProject& project, cFormContext& context,
                    const worldmap::cWorldMapFieldRules& rules);
  // Runs the dialog on event; true for OK, event then holds the edited copy.
  bool Run(worldmap::cWorldEvent& event);

  void OnInitDialog() override;
  void OnCommand(int command) override;

  cFieldForm& EventForm() { return m_eventForm; }
  cFieldForm& PageForm() { return m_pageForm; }
  cListEditor& Pages() { return m_pages; }
  const worldmap::cWorldEvent& Work() const { return m_work; }
  const QImage& Preview() const { return m_pPreview->m_image; }

 private:
  void UpdatePreview();

  app::cProject& m_project;
  cFieldForm m_eventForm;
  cFieldForm m_pageForm;
  QListWidget* m_pPageList;
  cSurfaceWidget* m_pPreview;
  cListEditor m_pages;
  cSurfaceCtrl m_preview;
  worldmap::cWorldEvent m_work;
  worldmap::cWorldEventPage m_page;  // the page chosen in the list
};

}  // namespace mn::editor
