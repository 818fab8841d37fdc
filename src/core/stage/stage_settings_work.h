#pragma once
// The working copy "ステージの設定" edits: the stage's play settings, ranking flags,
// disappearance margins and backgrounds, with the size the user enters and the
// directions of its change. The pages bind to it; OK and Apply store it into the stage.
#include <array>
#include <cstdint>
#include <string>

#include "record/checked_container.h"
#include "stage/stage.h"

namespace mn::stage {

class cStageDocument;

class cStageSettingsWork : public cStageSettings {
 public:
  cStageSettingsWork() { m_anRanking.assign(kRankingCount, 1); }

  record::cCheckedVector<std::int32_t> m_anRanking;
  std::array<cStageMargin, kMarginCount> m_aMargins;
  record::cCheckedVector<cStageBackground> m_listBackgrounds;
  // Entered on the page; applied as at least one screen.
  std::int32_t m_nNewWidth = kScreenColumns;
  std::int32_t m_nNewHeight = kScreenRows;
  // 0 right (bottom), 1 left (top): where columns (rows) are added or removed. Kept
  // in the editor settings.
  std::int32_t m_nWidthDirection = 0;
  std::int32_t m_nHeightDirection = 0;

  // The stage's members, then the entered size and the directions (never stored).
  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // "m_aMargins[k]": the margins of one object kind; "m_anRanking[i]": a ranking flag.
  record::cFieldRecord* FieldChild(std::string_view name, int index) override;
  record::cFieldRef FieldExtra(std::string_view name, int index) override;
};

// The settings of stage as the pages show them at opening; the ranking flags are
// completed to five.
cStageSettingsWork StageSettingsOf(const cStage& stage, int widthDirection, int heightDirection);

// The pages' values into the stage: every play setting except the size and the undo
// levels (the size changes through ChangeStageSize), the derived hit members again,
// the ranking flags, margins and backgrounds. The stage is marked modified.
void StoreStageSettings(const cStageSettingsWork& work, cStage& stage, cStageDocument& document);

// The line of a background in the list (CP932): "○" shown from the start or "‐",
// then " 色番号%d" for a colour or " %s" with the image path.
std::string BackgroundLineText(const cStageBackground& background);

}  // namespace mn::stage
