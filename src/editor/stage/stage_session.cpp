/*
 * Holds the editing state shared by the stage window and its tool windows, and turns each change
 * into Qt signals. Palette type and tool setters ignore out-of-range or unchanged values. A region
 * copy overrides the reported tool until it ends. Picking copies a palette entry into the brush
 * and remembers where it came from. StageReplaced rebuilds the undo history and then signals every
 * listener to start over.
 */
#include "stage/stage_session.h"

#include <QGuiApplication>

#include "app/project.h"

namespace mn::editor {
namespace {

template <class E>
bool PickFrom(app::cProject& project, stage::cBrush& brush, int palette, int index) {
  // The index is checked against the list of the chosen palette and kind before the entry is read.
  const auto& list = app::PaletteListsOf(project, palette).List<E>();
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  brush.SetSize(1, 1);
  brush.Pick(list[static_cast<std::size_t>(index)], palette, index, project.m_options, project.m_commonPalette,
             project.m_stage.m_palette);
  return true;
}

}  // namespace

cStageSession::cStageSession(app::cProject& project, QObject* parent) : QObject(parent), m_project(project) {}

void cStageSession::SetPaletteType(int paletteType) {
  if (paletteType < stage::kPaletteTypeBlock || paletteType > stage::kPaletteTypeItem) return;
  if (paletteType == m_nPaletteType) return;
  m_nPaletteType = paletteType;
  emit PaletteTypeChanged(paletteType);
  emit ViewNeedsRedraw();
}

void cStageSession::SetPaletteTool(int tool) {
  if (tool < stage::kToolPen || tool > stage::kToolEdit || tool == m_nPaletteTool) return;
  m_nPaletteTool = tool;
  // While a region copy runs, Tool() still reports the region tool, so no signal is sent now;
  // EndRegion reports the new tool.
  if (!m_bRegion) emit ToolChanged(Tool());
  emit ViewNeedsRedraw();
}

void cStageSession::BeginRegion() {
  if (m_bRegion) return;
  m_bRegion = true;
  emit ToolChanged(Tool());
}

void cStageSession::EndRegion() {
  if (!m_bRegion) return;
  m_bRegion = false;
  emit ToolChanged(Tool());
}

bool cStageSession::AllLayers() const {
  // -1 means no override: Shift is read live from the keyboard on every call.
  if (m_nForcedAllLayers >= 0) return m_nForcedAllLayers != 0;
  return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

stage::cEditState cStageSession::EditState() const {
  stage::cEditState state;
  state.m_nPaletteType = m_nPaletteType;
  state.m_bAllLayers = AllLayers();
  return state;
}

bool cStageSession::PickEntry(int palette, int kind, int index) {
  bool picked = false;
  switch (kind) {
    case stage::kPaletteTypeBlock: picked = PickFrom<model::cEdBlock>(m_project, m_brush, palette, index); break;
    case stage::kPaletteTypeChara: picked = PickFrom<model::cEdChara>(m_project, m_brush, palette, index); break;
    case stage::kPaletteTypeItem: picked = PickFrom<model::cEdItem>(m_project, m_brush, palette, index); break;
    default: break;
  }
  // A failed pick leaves the brush origin and m_picked as they were.
  if (!picked) return false;
  m_picked = cPickedEntry{palette, kind, index};
  emit BrushChanged();
  emit ViewNeedsRedraw();
  return true;
}

void cStageSession::BrushReplaced() {
  m_picked = cPickedEntry{};
  emit BrushChanged();
  emit ViewNeedsRedraw();
}

stage::cRecordUndo cStageSession::UndoHook() {
  // The hook captures this, so it must not outlive the session.
  return [this](int flags) { m_project.m_undo.RecordUndoStep(m_project.m_stage, flags); };
}

void cStageSession::StageEdited() {
  m_project.m_document.MarkStageModified();
  emit ViewNeedsRedraw();
}

void cStageSession::RefreshBrush() {
  if (m_brush.RefreshInheritance(m_project.m_commonPalette, m_project.m_stage.m_palette)) emit BrushChanged();
}

void cStageSession::PalettesEdited() {
  RefreshBrush();
  emit PalettesChanged();
}

std::string cStageSession::StageReplaced() {
  std::string notice = m_project.m_undo.SetupUndoHistory(m_project.m_stage);
  // The region is cleared before the signals, so listeners already see Tool() as the palette tool.
  m_bRegion = false;
  RefreshBrush();
  emit StageWasReplaced();
  emit PalettesChanged();
  emit TitleChanged();
  emit ViewNeedsRedraw();
  return notice;
}

}  // namespace mn::editor
