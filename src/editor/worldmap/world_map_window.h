#pragma once
// The world map editor: a modeless window with the map view, its menu, tool bar and
// status bar, and two tool windows, the chip palette and the event palette, of which
// the one of the current palette mode shows. Its commands live in the window's command
// table; the menu, the tool bar, the keys, the popup menu and the palettes send them
// through SendCommand. While a modal dialog of its own runs, the window hides with its
// palettes. Closing it asks about unsaved changes and reads the map again from its file.
#include <QMainWindow>
#include <functional>

#include "ui/command_table.h"
#include "ui/form_context.h"
#include "worldmap/world_map_forms.h"
#include "worldmap/world_map_session.h"

class QLabel;
class QMenu;

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cChipPaletteWindow;
class cEventPaletteWindow;
class cWorldMapViewArea;

class cWorldMapWindow : public QMainWindow {
  Q_OBJECT
 public:
  cWorldMapWindow(app::cProject& project, QWidget* owner = nullptr);
  // A window that goes without its close (the editor ends) still stores its placement.
  ~cWorldMapWindow() override;

  app::cProject& Project() { return m_project; }
  worldmap::cWorldMapSession& Session() { return m_session; }
  cCommandTable& Commands() { return m_commands; }
  cFormContext& FormContext() { return m_context; }
  const worldmap::cWorldMapFieldRules& FieldRules() const { return m_rules; }
  cWorldMapViewArea* ViewArea() const { return m_pArea; }
  cChipPaletteWindow* ChipPalette() const { return m_pChipPalette; }
  cEventPaletteWindow* EventPalette() const { return m_pEventPalette; }
  QMenu* Popup() const { return m_pPopup; }

  // Runs a command unless another one is running; true when it ran.
  bool SendCommand(int command);
  // After the map or the editing state changed: view, ranges, palettes, tool bar.
  void Refresh();
  // After a mouse sample: the tool bar, the palettes' visibility and the chip palette.
  void RefreshState();

  // Runs run (a modal dialog of this editor) with the window and its palettes hidden;
  // they come back as they were. Returns run's result.
  bool RunModal(const std::function<bool()>& run);
  // The event dialog on event (modal, window hidden); true for OK with event edited.
  bool EditEvent(worldmap::cWorldEvent& event);
  // The event dialog on the event placed at (x, y), committed on OK with an undo step.
  void EditPlacedEvent(int x, int y);
  // The event dialog on work, which is placed at (x, y) on OK with an undo step.
  void EditAndPlace(worldmap::cWorldEvent work, int x, int y);

  // For the rules of which editor is in front: hides the window with its palettes, or
  // shows it again as it was.
  void ShowWithPalettes(bool show);
  bool Minimised() const { return m_bMinimised; }
  // The close was allowed; the window only waits for its deletion.
  bool IsClosed() const { return m_bClosingStateStored; }

 signals:
  // The close was allowed: the placement is stored and the window goes.
  void Closed();
  // The window became the active one.
  void Activated();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The owner's close (the stage window's, which ends the editor) asks this window's
  // questions first; a Cancel here keeps both open. A palette shown out of turn hides.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenuAndBars();
  void OpenEventDialog(const worldmap::cLeftSample& sample);
  void ShowPopup(const QPoint& global);
  // Which palette shows: the one of the current mode, while the window shows.
  bool PaletteWanted(const QObject* palette) const;
  void UpdatePalettes();
  void StoreClosingState();

  app::cProject& m_project;
  worldmap::cWorldMapSession m_session;
  cCommandTable m_commands;
  cFormContext m_context;
  worldmap::cWorldMapFieldRules m_rules;
  cWorldMapViewArea* m_pArea = nullptr;
  cChipPaletteWindow* m_pChipPalette = nullptr;
  cEventPaletteWindow* m_pEventPalette = nullptr;
  QMenu* m_pPopup = nullptr;
  QLabel* m_pCursorLabel = nullptr;
  std::function<void()> m_fnRefreshBar;
  bool m_bHidden = false;     // hidden by a modal dialog or the front rules
  bool m_bMinimised = false;  // minimised by the user
  bool m_bClosingStateStored = false;
  bool m_bCloseAfterCommand = false;  // a close asked for while a command ran
};

}  // namespace mn::editor
