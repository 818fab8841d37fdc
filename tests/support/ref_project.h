#pragma once
// A small project for the reference index, written into the current folder:
//  - sound row 3 ("足音", wave\step.wav, which exists) is played by the command
//    "効果音の再生" in flow 2 of the character "歩く敵" placed at (12,5) of StageA, and
//    by the effect "効果音の再生" of item 1 of StageB's own palette;
//  - music row 1 names bgm\missing.mid, which does not exist;
//  - the world map has an event at (4,2) whose world starts the missing stage
//    Missing.stg4_513 and one at (6,2) that starts StageA.
#include <string>

#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "model/system/system_data.h"
#include "stage/stage.h"
#include "worldmap/world_map.h"

namespace mn::test {

struct cRefProject {
  static constexpr const char* kStageA = "data\\stg4\\StageA.stg4_513";
  static constexpr const char* kStageB = "data\\stg4\\StageB.stg4_513";
  static constexpr const char* kMissingStage = ".\\data\\stg4\\Missing.stg4_513";
  static constexpr const char* kMissingMusic = "bgm\\missing.mid";
  static constexpr const char* kStepSound = "wave\\step.wav";
  static constexpr int kSoundRow = 3;
  static constexpr int kEnemyX = 12;
  static constexpr int kEnemyY = 5;

  model::cGameDatabase m_database;
  model::cCommonPalette m_common;
  model::cProjectOption m_options;
  model::cSystemData m_system;
  worldmap::cWorldMap m_worldMap;
  stage::cStage m_stageA;
  stage::cStage m_stageB;

  cRefProject();
  // Writes every file of the project into the current folder; false with the message.
  bool Write(std::string& error);
  // Writes one stage file as the editor saves it.
  bool SaveStage(stage::cStage& stage, const std::string& storedPath, std::string& error);
};

}  // namespace mn::test
