/*
 * Creates and owns the stage window's six palette windows and its group window, and decides which
 * of them show. A window is wanted only when the hidden flag is clear and its open flag in the
 * project's edit config is set; palette windows also need their kind to equal the session's
 * palette type. UpdateVisibility applies that rule, and runs after every flag change, every type
 * change and any unexpected Show caught by the event filter. Session signals for brush, tool and
 * palette changes refresh all palette windows. The stage commands that toggle the open flags and
 * choose the palette type are registered in the stage window's command table.
 */
#include "palette/palette_windows.h"

#include <QEvent>

#include "app/project.h"
#include "palette/group_info_window.h"
#include "palette/palette_window.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_session.h"
#include "ui/command_table.h"
#include "ui/stored_placement.h"

namespace mn::editor {
namespace {

constexpr int kPalettes[] = {model::kPaletteCommon, model::kPaletteStage};
constexpr int kKinds[] = {model::kKindBlock, model::kKindChara, model::kKindItem};

// The placement slot of a palette window in the editor settings.
int PlacementOf(int palette, int kind) {
  static const int kSlots[3][2] = {{app::kPlaceCommonBlock, app::kPlaceStageBlock},
                                   {app::kPlaceCommonChara, app::kPlaceStageChara},
                                   {app::kPlaceCommonItem, app::kPlaceStageItem}};
  // Rows are indexed by kind and columns by palette (common 0, stage 1).
  return kSlots[kind][palette == model::kPaletteStage ? 1 : 0];
}

std::size_t SlotOf(int palette, int kind) {
  // Two slots per kind, the common one first. For example, kind 1 of the stage palette gives slot
  // 3.
  return static_cast<std::size_t>(kind * 2 + (palette == model::kPaletteStage ? 1 : 0));
}

// A stored placement, else beside the stage window: the common palette's windows at
// its right edge, the stage palette's below them, the group window under it.
void RestorePlacement(QWidget& window, const app::cWindowPlacement& placement, const QWidget& stage, int slot) {
  if (RestoreWindowPlacement(window, placement)) return;
  const QRect frame = stage.frameGeometry();
  if (slot < 0) window.move(frame.left(), frame.bottom() + 1);
  else window.move(frame.right() + 1, frame.top() + (slot % 2) * (window.frameGeometry().height() + 8));
}

}  // namespace

cPaletteWindows::cPaletteWindows(cStageSession& session, cCommandTable& commands, QWidget& owner)
    : QObject(&owner), m_session(session), m_commands(commands) {
  setObjectName(QStringLiteral("PaletteWindows"));
  app::cEditConfig& config = session.Project().m_editConfig;
  for (int kind : kKinds)
    for (int palette : kPalettes) {
      auto* window = new cPaletteWindow(*this, palette, kind, &owner);
      m_apWindows[SlotOf(palette, kind)] = window;
      // Each window is created before its placement is restored, and all windows are built hidden
      // until UpdateVisibility below.
      window->Create(0, false);
      RestorePlacement(*window, config.m_aPlacements[static_cast<std::size_t>(PlacementOf(palette, kind))], owner,
                       static_cast<int>(SlotOf(palette, kind)));
    }
  m_pGroup = new cGroupInfoWindow(session, commands, owner);
  m_pGroup->m_fnCloseRequested = [this] { SetGroupOpen(false); };
  m_pGroup->Create(0, false);
  RestorePlacement(*m_pGroup, config.m_aPlacements[app::kPlaceGroupInfo], owner, -1);

  // A type change only needs a visibility change, while brush, tool and palette changes need each
  // window to redraw.
  connect(&session, &cStageSession::PaletteTypeChanged, this, [this] { UpdateVisibility(); });
  connect(&session, &cStageSession::BrushChanged, this, [this] { RefreshAll(); });
  connect(&session, &cStageSession::ToolChanged, this, [this] { RefreshAll(); });
  connect(&session, &cStageSession::PalettesChanged, this, [this] { RefreshAll(); });
  // The filters catch a Show that no UpdateVisibility asked for.
  for (cPaletteWindow* window : m_apWindows) window->installEventFilter(this);
  m_pGroup->installEventFilter(this);
  RegisterStageCommands();
  UpdateVisibility();
}

cPaletteWindows::~cPaletteWindows() {
  // The windows go first, while this object and the stage window they call into still
  // exist; the stage window has stored their placements before.
  for (QObject* window : m_apWindows) window->removeEventFilter(this);
  m_pGroup->removeEventFilter(this);
  delete m_pGroup;
  for (cPaletteWindow*& window : m_apWindows) {
    delete window;
    window = nullptr;
  }
}

cPaletteWindow* cPaletteWindows::Window(int palette, int kind) const {
  // The range checks make an out-of-range kind or palette yield nullptr instead of indexing past
  // the array.
  if (kind < model::kKindBlock || kind > model::kKindItem) return nullptr;
  if (palette != model::kPaletteCommon && palette != model::kPaletteStage) return nullptr;
  return m_apWindows[SlotOf(palette, kind)];
}

stage::cGraphicSources cPaletteWindows::Sources() const { return app::GraphicSourcesOf(m_session.Project()); }

bool cPaletteWindows::PaletteOpen(int palette) const {
  // The block window's flag stands for the whole palette. SetPaletteOpen writes all three kinds
  // together, which keeps the three flags equal.
  const int slot = palette == model::kPaletteCommon ? app::kPlaceCommonBlock : app::kPlaceStageBlock;
  return m_session.Project().m_editConfig.m_aPlacements[static_cast<std::size_t>(slot)].m_nOpen != 0;
}

void cPaletteWindows::SetPaletteOpen(int palette, bool open) {
  app::cEditConfig& config = m_session.Project().m_editConfig;
  for (int kind : kKinds)
    config.m_aPlacements[static_cast<std::size_t>(PlacementOf(palette, kind))].m_nOpen = open ? 1 : 0;
  UpdateVisibility();
}

bool cPaletteWindows::GroupOpen() const {
  return m_session.Project().m_editConfig.m_aPlacements[app::kPlaceGroupInfo].m_nOpen != 0;
}

void cPaletteWindows::SetGroupOpen(bool open) {
  m_session.Project().m_editConfig.m_aPlacements[app::kPlaceGroupInfo].m_nOpen = open ? 1 : 0;
  UpdateVisibility();
}

bool cPaletteWindows::Wanted(const QWidget* window) const {
  // The hidden flag overrides every open flag.
  if (m_bHidden) return false;
  if (window == m_pGroup) return GroupOpen();
  const int type = m_session.PaletteType();
  for (int palette : kPalettes)
    if (window == Window(palette, type)) return PaletteOpen(palette);
  return false;
}

void cPaletteWindows::UpdateVisibility() {
  for (cPaletteWindow* window : m_apWindows) window->setVisible(Wanted(window));
  m_pGroup->setVisible(Wanted(m_pGroup));
}

void cPaletteWindows::SetHidden(bool hidden) {
  if (hidden == m_bHidden) return;
  m_bHidden = hidden;
  UpdateVisibility();
}

void cPaletteWindows::StorePlacements() {
  app::cEditConfig& config = m_session.Project().m_editConfig;
  for (int kind : kKinds)
    for (int palette : kPalettes)
      StoreWindowPlacement(*Window(palette, kind), config.m_aPlacements[static_cast<std::size_t>(PlacementOf(palette, kind))]);
  StoreWindowPlacement(*m_pGroup, config.m_aPlacements[app::kPlaceGroupInfo]);
}

void cPaletteWindows::RefreshAll() {
  // Only the palette windows refresh; the group window is not included.
  for (cPaletteWindow* window : m_apWindows) window->Refresh();
}

void cPaletteWindows::FocusPaletteWindow() {
  // The stage palette's window when it shows, else the common one.
  const int type = m_session.PaletteType();
  // The stage palette is tried first. If neither window shows, the focus stays where it is.
  for (int palette : {model::kPaletteStage, model::kPaletteCommon}) {
    cPaletteWindow* window = Window(palette, type);
    if (window->isVisible()) {
      window->activateWindow();
      window->setFocus();
      return;
    }
  }
}

void cPaletteWindows::RegisterStageCommands() {
  cCommandTable& commands = m_commands;
  commands.AddCheck(kCmdShowCommonPalette, [this] { SetPaletteOpen(model::kPaletteCommon, !PaletteOpen(model::kPaletteCommon)); },
                    [this] { return PaletteOpen(model::kPaletteCommon); });
  commands.AddCheck(kCmdShowStagePalette, [this] { SetPaletteOpen(model::kPaletteStage, !PaletteOpen(model::kPaletteStage)); },
                    [this] { return PaletteOpen(model::kPaletteStage); });
  commands.AddCheck(kCmdShowGroupInfo, [this] { SetGroupOpen(!GroupOpen()); }, [this] { return GroupOpen(); });
  // The palette type commands of the menu and the tool bar: the type changes and its
  // palette window comes forward (Space changes the type without moving the focus).
  const int typeCommands[][2] = {{kCmdPaletteBlock, model::kKindBlock},      {kCmdPaletteChara, model::kKindChara},
                                 {kCmdPaletteItem, model::kKindItem},        {kCmdToolPaletteBlock, model::kKindBlock},
                                 {kCmdToolPaletteChara, model::kKindChara}, {kCmdToolPaletteItem, model::kKindItem}};
  // The menu and tool bar commands for one type share the same action and check predicate.
  for (const auto& [command, type] : typeCommands) {
    commands.AddCheck(command,
                      [this, type = type] {
                        m_session.SetPaletteType(type);
                        FocusPaletteWindow();
                      },
                      [this, type = type] { return m_session.PaletteType() == type; });
  }
}

bool cPaletteWindows::eventFilter(QObject* watched, QEvent* event) {
  // A modal dialog that hid every registered window shows them all again when it
  // ends: the ones that should stay hidden are hidden again.
  if (event->type() == QEvent::Show && !Wanted(static_cast<QWidget*>(watched)))
    QMetaObject::invokeMethod(this, [this] { UpdateVisibility(); }, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

cPaletteWindows& CreatePaletteWindows(cStageSession& session, cCommandTable& commands, QWidget& owner) {
  // The QObject parent set by the constructor owns the object, so the returned reference needs no
  // delete.
  return *new cPaletteWindows(session, commands, owner);
}

}  // namespace mn::editor
