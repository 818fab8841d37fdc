#pragma once
// The stage window's tool windows: six palette windows (common and stage palette, each
// with a block, a character and an item window) and the group-information window.
// Only the windows of the current palette type show, each palette's pair only while its
// "open" flag in the editor settings is set; while the stage window is minimised or
// hidden (the editor-window rules say so through SetHidden) they all hide. The palette list operations run here, so that the
// clipboards (one per entry kind) and the refresh after every edit are shared.
#include <QObject>
#include <array>

#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "model/palette/palette_editing.h"
#include "stage/entry_graphic.h"

namespace mn::editor {

class cGroupInfoWindow;
class cCommandTable;
class cPaletteWindow;
class cStageSession;
class iBeeper;

// Calls f.template operator()<E>() with the entry type of kind (model::kKindBlock ...).
template <class F>
decltype(auto) WithEntryKind(int kind, F&& f) {
  if (kind == model::kKindChara) return f.template operator()<model::cEdChara>();
  if (kind == model::kKindItem) return f.template operator()<model::cEdItem>();
  return f.template operator()<model::cEdBlock>();
}

struct cPaletteClipboards {
  model::cPaletteClipboard<model::cEdBlock> m_block;
  model::cPaletteClipboard<model::cEdChara> m_chara;
  model::cPaletteClipboard<model::cEdItem> m_item;
  template <class E>
  model::cPaletteClipboard<E>& Of() {
    if constexpr (E::kKind == model::kKindBlock) return m_block;
    else if constexpr (E::kKind == model::kKindChara) return m_chara;
    else return m_item;
  }
};

// The choices of "データの移動".
struct cRangeChoice {
  int m_nFirst = 1;
  int m_nLast = 1;
  int m_nDest = 1;
  model::eRangeOp m_eOp = model::eRangeOp::Move;
};

class cPaletteWindows : public QObject {
  Q_OBJECT
 public:
  // session: what the stage window and its tool windows share; commands: the stage
  // window's command table; owner: the stage window.
  cPaletteWindows(cStageSession& session, cCommandTable& commands, QWidget& owner);
  ~cPaletteWindows() override;

  cStageSession& Session() { return m_session; }
  cCommandTable& Commands() { return m_commands; }
  cPaletteWindow* Window(int palette, int kind) const;
  cGroupInfoWindow* GroupWindow() const { return m_pGroup; }
  cPaletteClipboards& Clipboards() { return m_clipboards; }
  stage::cGraphicSources Sources() const;
  void SetBeeper(iBeeper* beeper) { m_pBeeper = beeper; }

  // The "open" flag of a palette's windows (model::kPaletteCommon / kPaletteStage).
  bool PaletteOpen(int palette) const;
  void SetPaletteOpen(int palette, bool open);
  bool GroupOpen() const;
  void SetGroupOpen(bool open);
  // Whether window (one of the tool windows) should show now.
  bool Wanted(const QWidget* window) const;
  // Shows exactly the windows that the palette type, the flags and the stage window's
  // state call for.
  void UpdateVisibility();
  // The tool windows hide with the stage window and come back with it.
  void SetHidden(bool hidden);
  void StorePlacements();

  // A palette window command (list operations, tools); false when refused (it beeped).
  bool RunCommand(cPaletteWindow& window, int command);
  // The range operation with the given choices, as "データの移動" applies it.
  bool ApplyRange(cPaletteWindow& window, const cRangeChoice& choice);
  // Every window redraws and shows the tool state again.
  void RefreshAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RegisterStageCommands();
  void FocusPaletteWindow();
  // What follows every successful edit of palette: refresh, normalise, redraw.
  void Edited(int palette);
  // The palette windows and the view show the palettes again.
  void Redraw();
  bool Refused();

  cStageSession& m_session;
  cCommandTable& m_commands;
  std::array<cPaletteWindow*, 6> m_apWindows{};
  cGroupInfoWindow* m_pGroup = nullptr;
  cPaletteClipboards m_clipboards;
  iBeeper* m_pBeeper = nullptr;
  bool m_bHidden = false;
};

// Creates the tool windows of the stage window and registers their commands.
cPaletteWindows& CreatePaletteWindows(cStageSession& session, cCommandTable& commands, QWidget& owner);

}  // namespace mn::editor
