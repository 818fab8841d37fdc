/*
 * Binds each world map command number to what it does on the window and its editing session. Undo,
 * redo and the popup's cell commands also get an enable test, and the four mode numbers get a
 * check test. Save and the two clears go through the helpers below: save reports a failed write,
 * and each clear asks for a yes first. Key numbers and tool button numbers get the same handlers
 * as their menu numbers. The lambdas keep raw pointers to the window and its session, so the table
 * must not be used once the window is gone.
 */
#include "worldmap/world_map_commands.h"

#include <QStatusBar>
#include <QString>

#include "app/project.h"
#include "ui/message_box.h"
#include "worldmap/event_palette_window.h"
#include "worldmap/world_map_command_ids.h"
#include "worldmap/world_map_saving.h"
#include "worldmap/world_map_settings_dialog.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

constexpr const char* kClearCaption = "データクリアの確認";
constexpr const char* kWriteFailed = "ファイルの保存に失敗しました！";

// On a failed write, the saver's error text goes under the fixed failure line and the status bar
// is left as it was.
void Save(cWorldMapWindow& window) {
  std::string error;
  if (!worldmap::SaveWorldMapNow(window.Session(), error)) {
    ShowErrorFor(&window, "%s\n%s", kWriteFailed, error.c_str());
    return;
  }
  // A save asks nothing and changes nothing on screen: the status bar says it was done.
  window.statusBar()->showMessage(QString::fromUtf8(kSavedMessage));
}

// The session's clear method comes in as a member pointer, so one confirmation path serves both
// chips and events. A "no" leaves the map untouched.
void Clear(cWorldMapWindow& window, const char* question, void (worldmap::cWorldMapSession::*clear)()) {
  if (MessageBoxes().AskYesNo(&window, QString::fromUtf8(question), QString::fromUtf8(kClearCaption)))
    (window.Session().*clear)();
}

// Cut and copy also fill the template list's clipboard, so that a placed event can
// become a template.
void CopyToTemplates(cWorldMapWindow& window) {
  // With no event palette (null), the copied event stays only in the session's clipboard.
  if (cEventPaletteWindow* palette = window.EventPalette())
    palette->SetTemplateClipboard(window.Session().Clipboard().Event());
}

}  // namespace

// The window calls this before it builds its menu and bars, because building them reads enable and
// check state from this table.
void RegisterWorldMapCommands(cWorldMapWindow& window) {
  cCommandTable& commands = window.Commands();
  worldmap::cWorldMapSession& session = window.Session();
  cWorldMapWindow* w = &window;
  worldmap::cWorldMapSession* s = &session;

  // The menu's save number and the key's save number both reach the same Save.
  for (int id : {kWmCmdSave, kWmCmdSaveKey}) commands.Add(id, [w] { Save(*w); });
  commands.Add(kWmCmdExit, [w] { w->close(); });
  // These tests are shared, so the two undo numbers always grey out together, and so do the two
  // redo numbers.
  const auto canUndo = [s] { return s->History().CanUndo(); };
  const auto canRedo = [s] { return s->History().CanRedo(); };
  for (int id : {kWmCmdUndo, kWmCmdUndoKey}) commands.Add(id, [s] { s->Undo(); }, canUndo);
  for (int id : {kWmCmdRedo, kWmCmdRedoKey}) commands.Add(id, [s] { s->Redo(); }, canRedo);

  // Each row pairs a command number with the palette mode it selects. Menu entry and tool button
  // share a mode, so both are checked by the same comparison.
  const int modes[][2] = {{kWmCmdChipMode, worldmap::kModeChips},
                          {kWmCmdChipModeButton, worldmap::kModeChips},
                          {kWmCmdEventMode, worldmap::kModeEvents},
                          {kWmCmdEventModeButton, worldmap::kModeEvents}};
  // mode = mode copies the row's value into each lambda, so every handler keeps its own mode after
  // the loop ends.
  for (const auto& [id, mode] : modes)
    commands.AddCheck(id, [s, mode = mode] { s->SetMode(mode); }, [s, mode = mode] { return s->Mode() == mode; });

  commands.Add(kWmCmdClearChips, [w] {
    Clear(*w, "全てのマップチップをクリアしますか？", &worldmap::cWorldMapSession::ClearChips);
  });
  commands.Add(kWmCmdClearEvents, [w] {
    Clear(*w, "全てのイベントをクリアしますか？", &worldmap::cWorldMapSession::ClearEvents);
  });
  commands.Add(kWmCmdSettings, [w] { EditWorldMapSettings(*w); });

  // The popup menu's commands act on the cursor cell.
  const auto eventThere = [s] { return s->Map().EventAt(s->CursorX(), s->CursorY()) != nullptr; };
  // eventThere greys out edit, cut, copy and delete whenever the cursor cell holds no event.
  commands.Add(kWmCmdEditEvent, [w, s] { w->EditPlacedEvent(s->CursorX(), s->CursorY()); }, eventThere);
  // The template clipboard is filled only when the session reports that the cut happened; copy
  // below follows the same rule.
  commands.Add(kWmCmdCutEvent, [w, s] { if (s->CutEvent()) CopyToTemplates(*w); }, eventThere);
  commands.Add(kWmCmdCopyEvent, [w, s] { if (s->CopyEvent()) CopyToTemplates(*w); }, eventThere);
  // Paste needs a filled clipboard and a cursor inside the map. An event already on the cell does
  // not disable it.
  commands.Add(kWmCmdPasteEvent, [s] { s->PasteEvent(); },
               [s] { return s->Clipboard().Filled() && s->CursorInside(); });
  // The new event is edited in the dialog first and placed at the cursor cell only if
  // EditAndPlace's dialog accepts it.
  commands.Add(kWmCmdNewEvent, [w, s] { w->EditAndPlace(s->NewEvent(), s->CursorX(), s->CursorY()); },
               [s] { return s->CursorInside(); });
  commands.Add(kWmCmdDeleteEvent, [s] { s->DeleteEvent(); }, eventThere);
}

}  // namespace mn::editor
