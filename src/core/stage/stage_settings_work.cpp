#include "stage/stage_settings_work.h"

#include "stage/stage_document.h"
#include "text/cp932.h"

namespace mn::stage {

void cStageSettingsWork::RegisterFields(int version, record::cFieldRegistrar& r) {
  cStageSettings::RegisterFields(version, r);
  r.Add(m_nNewWidth, "m_nNewWidth");
  r.Add(m_nNewHeight, "m_nNewHeight");
  r.Add(m_nWidthDirection, "m_nWidthDirection");
  r.Add(m_nHeightDirection, "m_nHeightDirection");
}

record::cFieldRecord* cStageSettingsWork::FieldChild(std::string_view name, int index) {
  if (name != "m_aMargins" || index < 0 || index >= kMarginCount) return nullptr;
  return &m_aMargins[static_cast<std::size_t>(index)];
}

record::cFieldRef cStageSettingsWork::FieldExtra(std::string_view name, int index) {
  if (name != "m_anRanking" || index < 0 || static_cast<std::size_t>(index) >= m_anRanking.size()) return {};
  return record::cFieldRef::Of(m_anRanking[static_cast<std::size_t>(index)]);
}

cStageSettingsWork StageSettingsOf(const cStage& stage, int widthDirection, int heightDirection) {
  cStageSettingsWork work;
  static_cast<cStageSettings&>(work) = stage;
  work.m_anRanking = stage.m_anRanking;
  if (work.m_anRanking.size() < kRankingCount) work.m_anRanking.resize(kRankingCount, 0);
  work.m_aMargins = stage.m_aMargins;
  work.m_listBackgrounds = stage.m_listBackgrounds;
  work.m_nNewWidth = stage.m_nWidth;
  work.m_nNewHeight = stage.m_nHeight;
  work.m_nWidthDirection = widthDirection == 1 ? 1 : 0;
  work.m_nHeightDirection = heightDirection == 1 ? 1 : 0;
  return work;
}

void StoreStageSettings(const cStageSettingsWork& work, cStage& stage, cStageDocument& document) {
  // What the pages do not edit stays the stage's own: its size and the members that
  // follow it, the undo levels and the window's wheel direction.
  const cStageSettings kept = stage;
  static_cast<cStageSettings&>(stage) = work;
  stage.m_nWidth = kept.m_nWidth;
  stage.m_nPitch = kept.m_nPitch;
  stage.m_nPitchShift = kept.m_nPitchShift;
  stage.m_nHeight = kept.m_nHeight;
  stage.m_nWidthDots = kept.m_nWidthDots;
  stage.m_nHeightDots = kept.m_nHeightDots;
  stage.m_nUndoLevels = kept.m_nUndoLevels;
  stage.m_nWheelDirection = kept.m_nWheelDirection;
  stage.ApplyHitLevel(stage.m_nHitLevel);
  stage.m_anRanking = work.m_anRanking;
  stage.m_aMargins = work.m_aMargins;
  stage.m_listBackgrounds = work.m_listBackgrounds;
  document.MarkStageModified();
}

std::string BackgroundLineText(const cStageBackground& background) {
  std::string line = text::Cp932(background.m_bShowAtStart ? "○" : "‐");
  if (background.m_bUseColor) return line + " " + text::Cp932("色番号") + std::to_string(background.m_nColor);
  return line + " " + background.m_strPath;
}

}  // namespace mn::stage
